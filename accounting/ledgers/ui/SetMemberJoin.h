// The join of voucher lines to the members of an account set or a detail
// set, shared by the set reports. A member covers its own lines and those
// of every account (detail) whose code begins with the member's code; a
// line under two members is joined to both. The member's code is a code
// prefix, never a LIKE pattern: written as a range over the code index
// (the member's code up to the same code followed by the highest
// character), with an exact prefix test that keeps the answer right under
// any collation and whatever characters the code holds ("%", "_").
//
//   SetMemberCodeJoin("ac.acc_Code", "ast.acc_Code")
//   DetSetMemberJoin(art.DetLevels, "dst.det_Code")   // "(d1 ...) or (d3 ...)"
#pragma once

#include <QString>

class TDataSetDef;

// "codeColumn begins with memberColumn", both columns of the statement.
QString SetMemberCodeJoin(const QString& codeColumn, const QString& memberColumn);
// The member detail on any chosen level (bit n-1 of levels for level n):
// one alternative per level; "1 = 0" without a level.
QString DetSetMemberJoin(int levels, const QString& memberColumn);
// Sets the join expression of the join table named table ("_Dets dst").
void SetJoinExpression(TDataSetDef* def, const QString& table, const QString& expression);

// The set's lines as the join table of the set lines ("_AccSetLines" or
// "_DetSetLines") reads them: each member once however often the set lists
// it, so that its lines are not counted again for each listing; with
// places, once for each place it holds in the set (the member's order among
// the columns).
void SetDistinctSetLines(TDataSetDef* def, bool detail, bool places);

class TFilterDef;
// The always-joined flags of a set report's lines over the voucher-line
// list's joins: each table exactly when the lines filter uses it; the
// accounts also when accounts is set, detail level n also when bit n-1 of
// detLevels is; the vouchers always.
void SetSetReportJoinFlags(TDataSetDef* def, const TFilterDef* filter, bool accounts, int detLevels);
class TArtParams;
// The joins of a set's day totals to its members: the flags above (the
// accounts always for an account set, for a group-account restriction for
// a detail set; the details of the chosen levels) and the member join of
// "_Accs ast" (account sets) or "_Dets dst" (detail sets, on every chosen
// level), each member joined once however often the set lists it.
void SetSetMemberJoins(TDataSetDef* def, const TFilterDef* filter, const TArtParams& art, bool detail);
// The lines filter as a condition over the voucher-line list's fields,
// whose join aliases the set reports' lines share.
QString SetReportFilterWhere(const TFilterDef* filter);
