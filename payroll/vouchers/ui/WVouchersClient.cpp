#include "payroll/vouchers/ui/WVouchersClient.h"

#include "payroll/vouchers/ui/WArtListCDSFrame.h"
#include "payroll/vouchers/ui/WageUpdateArtFrame.h"
#include "ui/main/ClientModule.h"

void RegisterPayrollVouchersClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/vouchers");
  d.Requires = {QStringLiteral("vouchers")};
  d.Definitions = [] {
    RegisterWageArtEditor();
    RegisterWArtListKinds();
  };
  AddClientModule(std::move(d));
}
