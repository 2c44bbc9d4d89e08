/*
 * Registers a server module whose accounting hook adds the proforma write rules to the seam's rule
 * set.
 */
#include "sales/proformas/ProformasServer.h"

#include "sales/proformas/ProformaRules.h"
#include "server/ModuleSeam.h"

void RegisterProformasServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("sales/proformas");
  d.Accounting = [](TModuleSeam& seam) { ProformaRules::AddRules(seam.RowRules()); };
  AddServerModule(std::move(d));
}
