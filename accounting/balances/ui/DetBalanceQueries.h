// The balance statement of the detail balance window: the sums of the
// chosen voucher lines per operational detail, four or eight columns. A
// line counts for every detail that stands in one of the chosen detail
// numbers, once per detail however many of those numbers hold it.
//
//   QString sql = DetBalanceCommand(params, filter, false);
//   app->OpenReqSQL(sql);   // det_Code, bal_Deb, bal_Cre
//
// Built on the client like the account balance and run on the server as
// one read-only statement under the caller's read scope. The detail numbers
// are not joined with "det_Key in (tr_Det1Key, ...)", which no index
// serves: each number is its own keyed join, the pairs of line and detail
// are made distinct by UNION, and the sums are grouped once.
#pragma once

#include <QString>

class TArtParams;
class TFilterDef;

inline constexpr char SNoDetNumMarked[] = "No detail num is marked!";

// Four columns det_Code, bal_Deb, bal_Cre; eight det_Code, bal_Deb1,
// bal_Cre1, bal_Deb2, bal_Cre2, bal_Deb4, bal_Cre4. The detail numbers are
// the parameters' DetLevels mask; an empty mask raises "No detail num is
// marked!".
QString DetBalanceCommand(TArtParams& params, const TFilterDef* conds, bool eightColumns);
