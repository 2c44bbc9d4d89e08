// The form definitions the trial balances ship: for the four- and
// eight-column balances of accounts the row their settings preset names
// (the maker id): the report's header (period, voucher states, the time it
// was made) over the screen's own grid of accounts and their amounts. The
// parts are resource files (shipped/) read by ShippedResourceForms; the
// module's server registration hands them over under the module name
// "balances".
#pragma once

#include "server/ShippedResourceForms.h"

const QVector<TShippedResourceForm>& BalanceShippedFormTable();
TShippedDefinitions BalanceShippedForms();
