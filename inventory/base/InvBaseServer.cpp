#include "inventory/base/InvBaseServer.h"

#include "inventory/base/InvBaseRules.h"
#include "inventory/base/InvTreeRules.h"
#include "server/ModuleSeam.h"

void RegisterInvBaseServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("inventory/base");
  d.Accounting = [](TModuleSeam& seam) {
    InvBaseRules::AddRules(seam.RowRules());
    InvTrees::AddRules(seam.RowRules());
  };
  AddServerModule(std::move(d));
}
