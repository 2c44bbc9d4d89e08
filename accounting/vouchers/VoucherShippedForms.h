// The form definitions the vouchers ship: the accounting voucher's header
// (number, date, description) over its lines grid, in the voucher dialog
// and in the editor frame, and the line dialog (account and details with
// their pickers, description, debit and credit). The parts are resource
// files (shipped/) read by ShippedResourceForms; the module's server
// registration hands them over under the module name "vouchers".
#pragma once

#include "server/ShippedDefinitions.h"

TShippedDefinitions VoucherShippedForms();
