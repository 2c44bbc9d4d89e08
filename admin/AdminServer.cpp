#include "admin/AdminServer.h"

#include "admin/AdminRequests.h"
#include "server/ModuleSeam.h"

void RegisterAdminServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("admin");
  d.Accounting = [](TModuleSeam& seam) { RegisterAdminRequests(seam.Module()); };
  AddServerModule(std::move(d));
}
