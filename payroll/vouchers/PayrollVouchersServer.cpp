#include "payroll/vouchers/PayrollVouchersServer.h"

#include "payroll/vouchers/WArtRequests.h"
#include "server/ModuleSeam.h"

void RegisterPayrollVouchersServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("payroll/vouchers");
  // 278 and 279 are the accounting server module's alone (279 judges the
  // voucher's date by the vouchers module's rules, which only it carries),
  // so they stay on the waiting list of the general module.
  d.Accounting = WArtRequests::Attach;
  AddServerModule(std::move(d));
}
