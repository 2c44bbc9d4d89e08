#include "payroll/programs/ui/WPrgsClient.h"

#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "ui/main/ClientModule.h"

void RegisterPayrollProgramsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/programs");
  d.Definitions = [] { RegisterWPrgsDDModules(); };
  AddClientModule(std::move(d));
}
