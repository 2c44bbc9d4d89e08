// The form definitions the vouchers ship: the accounting voucher's header
// (number, date, description) over its lines grid, in the voucher dialog
// and in the editor frame. The parts are
// resource files (shipped/); start-up registers them with the shipped
// definitions (admin/ShippedDefinitions.h) under the module name
// "vouchers".
#pragma once

#include "admin/ShippedDefinitions.h"

TShippedDefinitions VoucherShippedForms();
