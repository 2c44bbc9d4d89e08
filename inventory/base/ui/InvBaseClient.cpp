#include "inventory/base/ui/InvBaseClient.h"

#include "inventory/base/InvKindMaps.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"
#include "ui/main/settings/SettingsProviders.h"
#include "ui/main/users/UserListsDD_DM.h"

namespace {

// The warehouse picker from a typed code ("" or text that is no number
// starts at the top).
bool pickStock(const QString& text, int& key, QString& code) {
  int c = text.trimmed().toInt();
  int k = 0;
  if (!SelectStockByDlg(k, c))
    return false;
  key = k;
  code = QString::number(c);
  return true;
}

void registerCommands(TMainForm*) {
  RegisterMainCommand(QStringLiteral("mi_Stocks"), [] { OpenStocksList(-1); });
  // The receipt kinds are class 0, the issue kinds class 1.
  RegisterKindBySender({"mi_InvArtKindsRcv", "mi_InvArtKindsExt"}, [](int cls) { OpenInvArtKindsList(cls, -1); });
  RegisterMainCommand(QStringLiteral("mi_InvPreArtKinds"), [] { OpenInvPreArtKindsList(-1); });
  RegisterMainCommand(QStringLiteral("mi_MatFinPats"), [] { OpenMatFinPatsList(-1); });
}

}  // namespace

void RegisterInvBaseClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/base");
  d.Requires = {QStringLiteral("accounts")};
  d.Definitions = [] {
    RegisterInvBaseDDModules();
    RegisterSettingsPicker(QString::fromLatin1(SPickStock), pickStock);
    SetMatFinPatPicker(SelectMatFinPatByDlg);
    RegisterSettingsMapping(QString::fromLatin1(SMapIssueKindIndex), InvKindMaps::ExtKindIndex);
    RegisterUserListPicker(TUserListObject::Stocks, TUserListPicker{[](QVariant& code, int& key) {
                                                                      int c = code.toInt();
                                                                      if (!SelectStockByDlg(key, c))
                                                                        return false;
                                                                      code = c;
                                                                      return true;
                                                                    },
                                                                    nullptr});
  };
  d.Commands = registerCommands;
  AddClientModule(std::move(d));
}
