// The form definitions the vouchers ship: the accounting voucher's header
// (number, date, description) over its lines grid, in the voucher dialog
// and in the editor frame. The parts are
// resource files (shipped/); the module's server registration hands
// them to the shipped definitions (server/ShippedDefinitions.h) under the module name
// "vouchers".
#pragma once

#include "server/ShippedDefinitions.h"

TShippedDefinitions VoucherShippedForms();
