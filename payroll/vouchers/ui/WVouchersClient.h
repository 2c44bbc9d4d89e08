// The payroll vouchers' registration with the main window: module 4 of the
// voucher dispatcher, so that the voucher menus open payroll vouchers.
#pragma once

void RegisterPayrollVouchersClient();
