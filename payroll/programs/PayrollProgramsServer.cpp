#include "payroll/programs/PayrollProgramsServer.h"

#include "payroll/programs/WPrgStore.h"
#include "server/ModuleSeam.h"

void RegisterPayrollProgramsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("payroll/programs");
  d.General = [](TModuleSeam& seam) { WPrgStore::Attach(seam); };
  AddServerModule(std::move(d));
}
