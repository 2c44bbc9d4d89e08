#include "inventory/documents/ui/InvDocumentsClient.h"

#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"

namespace {

// A new sheet of the item's class, of a kind the user picks; the sheet
// takes its date from the kind's year (date 0).
void newSheetOfPickedKind(int cls) {
  int code = 0, key = 0;
  if (!SelectInvArtKindByDlg(cls, code, true, key))
    return;
  NewInvArt(cls, key, false, 0);
}

void registerInvDocumentsCommands(TMainForm*) {
  // The classes whose editors this program has; the others' items wait
  // for their editors.
  RegisterKindBySender({"mi_NewInvExtArt_Custom"}, newSheetOfPickedKind);
}

}  // namespace

void RegisterInvDocumentsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/documents");
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("vouchers")};
  d.Definitions = [] {
    RegisterInvArtsDDModule();
    RegisterExtInvArtsDDModule();
    RegisterExtInvArtFrame();
    RegisterInvArtOpeners();
  };
  d.Commands = registerInvDocumentsCommands;
  AddClientModule(std::move(d));
}
