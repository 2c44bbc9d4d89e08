/*
 * Hands the application one client module whose callback registers WFieldDefDD first, then
 * WDataPatDD, which builds on it.
 */
#include "payroll/screens/ui/WScreensClient.h"

#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "ui/main/ClientModule.h"

void RegisterPayrollScreensClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/screens");
  d.Definitions = [] {
    RegisterWFieldDefDDModule();
    RegisterWDataPatDDModule();
  };
  AddClientModule(std::move(d));
}
