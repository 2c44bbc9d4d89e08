/*
 * Fills one module definition with WPrgsShippedForms and a callback that attaches the store's row
 * rules, then hands it to AddServerModule.
 */
#include "payroll/programs/PayrollProgramsServer.h"

#include "payroll/programs/WPrgStore.h"
#include "payroll/programs/WPrgsShippedForms.h"
#include "server/ModuleSeam.h"

void RegisterPayrollProgramsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("payroll/programs");
  d.Shipped = WPrgsShippedForms;
  d.General = [](TModuleSeam& seam) { WPrgStore::Attach(seam); };
  AddServerModule(std::move(d));
}
