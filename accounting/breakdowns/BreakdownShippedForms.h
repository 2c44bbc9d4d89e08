// The form definitions the breakdown reports and the voucher split ship:
// for each kind the row its settings preset names (the maker id). A
// breakdown's form holds the subject's header (code, name, period, the
// items' grouping) and the grid of its items or grouped lines; the voucher
// split's holds its grid alone, whose debit and credit columns take every
// line of the voucher. The parts are resource files (shipped/); start-up
// registers them with the shipped definitions (server/ShippedDefinitions.h)
// under the module name "breakdowns".
#pragma once

#include "server/ShippedResourceForms.h"

// One row per shipped form, in registration order.
const QVector<TShippedResourceForm>& BreakdownShippedFormTable();
TShippedDefinitions BreakdownShippedForms();
