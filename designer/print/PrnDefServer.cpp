#include "designer/print/PrnDefServer.h"

#include "designer/print/PrnDefRules.h"
#include "server/ModuleSeam.h"

void RegisterPrnDefServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("print designer");
  // These also give a new row its order.
  d.General = [](TModuleSeam& seam) { AddPrnDefRules(seam.RowRules()); };
  AddServerModule(std::move(d));
}
