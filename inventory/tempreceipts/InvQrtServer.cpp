#include "inventory/tempreceipts/InvQrtServer.h"

#include "inventory/tempreceipts/InvQrtRules.h"
#include "server/ModuleSeam.h"

void RegisterInvQrtServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("inventory/tempreceipts");
  d.Accounting = [](TModuleSeam& seam) { InvQrtRules::AddRules(seam.RowRules()); };
  AddServerModule(std::move(d));
}
