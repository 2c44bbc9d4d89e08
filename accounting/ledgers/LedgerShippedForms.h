// The form definitions the ledgers ship: for each transaction report kind
// the row its settings preset names (the maker id), holding the master's
// header (code, name, period) and the lines grid; a list of one dataset
// (the journals, the voucher lines list and search) has its grid alone. The parts are resource
// files (shipped/); start-up registers them with the shipped definitions
// (server/ShippedDefinitions.h) under the module name "ledgers".
#pragma once

#include "server/ShippedResourceForms.h"

using TLedgerShippedForm = TShippedResourceForm;

// One row per shipped form, in registration order.
const QVector<TLedgerShippedForm>& LedgerShippedFormTable();
TShippedDefinitions LedgerShippedForms();
