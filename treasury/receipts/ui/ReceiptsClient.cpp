#include "treasury/receipts/ui/ReceiptsClient.h"

#include "treasury/receipts/ui/ReceiptsModules.h"
#include "ui/main/ClientModule.h"

void RegisterReceiptsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("treasury/receipts");
  // The voucher screens' centre hooks are theirs; the centres fill them.
  d.Requires = {QStringLiteral("accounts"), QStringLiteral("vouchers")};
  d.Definitions = [] {
    RegisterReceiptsDDModules();
    RegisterReceiptsDefKinds();
  };
  d.Commands = [](TMainForm*) { RegisterReceiptsCommands(); };
  AddClientModule(std::move(d));
}
