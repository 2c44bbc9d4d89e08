// The server's rules for receipt categories and receipts: a category prints
// with a column set of its own nature; a receipt is numbered by the server,
// 1 + the highest number of its category and series, in the insert's
// transaction and under the category's row lock, so two sessions never draw
// the same number; a typed number is not used twice; a stored receipt keeps
// its category, series and number.
//
//   RctRules::AddRules(seam.RowRules());
#pragma once

class TRowRules;

namespace RctRules {

void AddRules(TRowRules& rules);

}  // namespace RctRules
