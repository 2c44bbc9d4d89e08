#include "payroll/vouchers/PayrollVouchersServer.h"

#include "payroll/vouchers/WArtRequests.h"
#include "server/ModuleSeam.h"

void RegisterPayrollVouchersServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("payroll/vouchers");
  d.Answers = {WArtRequests::ResolveReqNo, WArtRequests::MakeArtReqNo};
  // 279 judges the voucher's date by the vouchers module's rules, which
  // only the accounting server module carries.
  d.Accounting = WArtRequests::Attach;
  AddServerModule(std::move(d));
}
