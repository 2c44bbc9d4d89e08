#include "payroll/vouchers/ui/WVouchersClient.h"

#include "payroll/vouchers/ui/WageUpdateArtFrame.h"
#include "ui/main/ClientModule.h"

void RegisterPayrollVouchersClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/vouchers");
  d.Requires = {QStringLiteral("vouchers")};
  d.Definitions = [] { RegisterWageArtEditor(); };
  AddClientModule(std::move(d));
}
