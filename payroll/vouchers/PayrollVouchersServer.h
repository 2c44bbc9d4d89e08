// The payroll vouchers' server side: the voucher maker's requests 278 and
// 279 (WArtRequests.h) on the accounting server module.
#pragma once

void RegisterPayrollVouchersServer();
