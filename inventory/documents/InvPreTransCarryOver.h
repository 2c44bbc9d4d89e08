// The carry-over of the previous fiscal year's open goods requests and
// temporary receipts into sheets of the current year (request 207):
//
//   <Req PreDate="45292" QrtDate="45292" QrtSeries="1" PreDesc=".." QrtDesc=".."
//        Unconfirmed="-1" Close="-1" Limit="1000" KeepPreDept="-1" KeepQrtDept="0"
//        QrtDept="2" PFYEndDate=".." PFYStDate=".." CFYEndDate=".."/>
//
// Dates are day numbers, booleans -1 and 0. The server takes the years from
// the dates themselves: the current one holds PreDate (and must hold
// QrtDate, after the protected and finally posted periods), the previous
// one ends the day before it; the books' first year has none. Facility 571
// as an independent user; keeping the sheets' departments, or a department
// not the caller's, needs 625 (requests) or 1141 (temporary receipts).
//
// A request line of the previous year still open (state 0; confirmed, or
// any with Unconfirmed) whose amount is more than what inventory lines and
// pending temporary-receipt lines took from it goes, with that remainder,
// into a new request of its kind and department (kept, or the one given)
// dated PreDate, Limit lines a sheet (0: no limit), in the old order; it
// names the old line as its source, and with Close the old line is finished
// (state 2). A confirmed reservation the current year's stock of its goods
// and warehouse at PreDate, less the reservations already there, cannot
// hold moves unconfirmed and is counted in ShortReserves. A temporary
// receipt line of the previous year neither returned, rejected, received
// into a sheet nor moved before goes into a new temporary receipt of its
// department (kept or given), centre and warehouse, dated QrtDate, in series
// QrtSeries; the old one is marked moved. A line carried once is never
// carried again. All in the request's one transaction; the reply:
//
//   <Rep ShortReserves="1"><_PAI Kind=".." Series="1" Num="4"/>..<_QAI Series="1" Num="9"/>..</Rep>
#pragma once

class DbConnection;
class TDOMNode;
class TModuleSeam;
class TRowRules;

namespace InvPreTransCarryOver {

enum : int {
  InvPreTransCarryOverReqNo = 207,
  FacInvPreTransCarryOver = 571,
  FacCarryOverPreDepts = 625,
  FacCarryOverQrtDepts = 1141,
};

inline constexpr char SCarryOverFirstFY[] =
    "سال مالي جاري، نخستين سال مالي سيستم است. انتقال درخواستها و رسيدهاي موقت سال مالي قبل ميسر نيست.";
inline constexpr char SCarryOverBadAttr[] = "Sys Error - Invalid %1";
inline constexpr char SCarryOverOtherFY[] = "تاريخ برگههاي درخواست و رسيد موقت بايد در يك سال مالي باشد.";

// The sheets of one request, its rights judged: the sheets' headers through
// the rules found in rules (numbering), the lines by the caller (-1: each
// keeps its inserter); the reply's attributes and elements into rep.
void MakeCarryOverSheets(DbConnection& conn, TRowRules& rules, const TDOMNode& req, int callerNum, const TDOMNode& rep);

// Registers the request on the accounting server module.
void Register(TModuleSeam& seam);

}  // namespace InvPreTransCarryOver
