// The vouchers' screens in the program (ui/main/ClientModule.h): the
// voucher data definitions of every owning module, the inventory and sales
// voucher frames, the accounting voucher editor and prints in the
// dispatcher, the voucher list and the commands of the voucher dates.
#pragma once

void RegisterVouchersClient();
