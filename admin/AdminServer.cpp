/*
 * Adds the administration tool to the server modules, with its shipped definitions and a hook that
 * registers its request handlers.
 */
#include "admin/AdminServer.h"

#include "admin/AdminRequests.h"
#include "admin/AdminShippedForms.h"
#include "server/ModuleSeam.h"

void RegisterAdminServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("admin");
  // The users' screens.
  d.Shipped = AdminShippedForms;
  d.Accounting = [](TModuleSeam& seam) { RegisterAdminRequests(seam.Module()); };
  AddServerModule(std::move(d));
}
