#include "treasury/receipts/ui/ReceiptsClient.h"

#include "treasury/receipts/ui/CFCDocFollowDlgs.h"
#include "treasury/receipts/ui/RcvPayInhDefDlgs.h"
#include "treasury/receipts/ui/ReceiptsModules.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainForm.h"

void RegisterReceiptsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("treasury/receipts");
  // The voucher screens' centre hooks are theirs; the centres fill them.
  d.Requires = {QStringLiteral("accounts"), QStringLiteral("vouchers"), QStringLiteral("balances")};
  d.Definitions = [] {
    RegisterReceiptsDDModules();
    RegisterReceiptsDefKinds();
  };
  d.Commands = [](TMainForm* form) {
    RegisterReceiptsCommands();
    if (!form)
      return;
    // The follow-up definitions' items, built with the login-state menus.
    SetCFCDocFollowMenu([form] { return form->MenuItem(QStringLiteral("mi_CFCDocFollow")); });
    // The receipts, payments and balance summary's definitions (kind 531).
    RegisterRcvPayInhDefKinds(form);
    form->MenuBuilders.push_back([form] { TCDFMenuMngr::Rebuild(form->MenuItem(QStringLiteral("mi_CFCDocFollow"))); });
  };
  AddClientModule(std::move(d));
}
