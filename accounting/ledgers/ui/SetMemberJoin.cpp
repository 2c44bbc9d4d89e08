/*
 * Writes the run-time parts of the set reports' SQL: which joins are forced, how a code is matched
 * to a set's members, and the filter's where text. SetSetMemberJoins switches the joins on,
 * reduces the set's lines to distinct ones, then writes the member condition over those joins.
 * Definitions are changed in place and keep the result after the call.
 */
#include "accounting/ledgers/ui/SetMemberJoin.h"

#include "accounting/ledgers/ui/TransList.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"

#include <QStringList>

namespace {

// Above every character a code can hold, in the order of code points (the
// order of the binary and C collations the code index is kept in).
const QString& highestChar() {
  static const QString c = QString::fromUcs4(U"\U0010FFFF", 1);
  return c;
}

}  // namespace

// The bounds suit an index on the code, while left() tests the prefix itself. For member 12, codes
// 12 and 123 match, 13 fails the upper bound and 1 the lower. Both arguments are pasted in as SQL
// expressions, not as quoted values.
QString SetMemberCodeJoin(const QString& code, const QString& member) {
  return QStringLiteral("(%1 >= %2 and %1 < %2 + '%3' and left(%1, len(%2)) = %2)").arg(code, member, highestChar());
}

// Bit n-1 stands for level n: 5 (binary 101) tests d1 or d3. With none of the five bits set, 1 = 0
// matches no member.
QString DetSetMemberJoin(int levels, const QString& member) {
  QStringList any;
  for (int n = 1; n <= 5; ++n)
    if (levels & (1 << (n - 1)))
      any << SetMemberCodeJoin(QStringLiteral("d%1.det_Code").arg(n), member);
  return any.isEmpty() ? QStringLiteral("1 = 0") : QLatin1Char('(') + any.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

void SetJoinExpression(TDataSetDef* def, const QString& table, const QString& expression) {
  if (TDSDJoinTable* j = def ? def->FindJoinTable(table) : nullptr)
    j->JoinExp = expression;
}

// Distinct rows keep a member entered twice in a set from counting its lines twice. With places
// the order column is kept too, so one member at two places stays two rows.
void SetDistinctSetLines(TDataSetDef* def, bool detail, bool places) {
  const QString table = QString::fromLatin1(detail ? "_DetSetLines" : "_AccSetLines");
  TDSDJoinTable* j = def ? def->FindJoinTable(table) : nullptr;
  if (!j)
    return;
  QString columns = QString::fromLatin1(detail ? "dsl_SetKey, dsl_DetKey" : "asl_SetKey, asl_AccKey");
  if (places)
    columns += QString::fromLatin1(detail ? ", dsl_Order" : ", asl_Order");
  j->TableSQL = QStringLiteral("(select distinct %1 from %2) %3").arg(columns, table, QLatin1String(detail ? "dsl" : "asl"));
}

// Flags are written both on and off, so a join forced for an earlier filter does not linger. def
// must not be null.
void SetSetReportJoinFlags(TDataSetDef* def, const TFilterDef* filter, bool accounts, int detLevels) {
  const int flags = TTransListBaseDD_DM::JoinFlagsOfFilter(filter);
  auto flag = [def](const QString& table, bool on) {
    if (TDSDJoinTable* j = def->FindJoinTable(table))
      j->AlwaysJoint = on;
  };
  flag(QStringLiteral("_Accs ac"), accounts || (flags & tjAccs) != 0);
  // A level is joined when the caller asks for it or the filter reads it; the shift relies on
  // consecutive tjDet bits.
  for (int n = 1; n <= 5; ++n)
    flag(QStringLiteral("_Dets d%1").arg(n), (detLevels & (1 << (n - 1))) != 0 || (flags & (tjDet1 << (n - 1))) != 0);
  const std::pair<const char*, int> others[] = {
      {"_Users ui", tjInserter}, {"_Users uv", tjVerifier}, {"_Users up", tjPoster},     {"_Users um", tjModifier},
      {"_Users uc", tjChecker},  {"_Depts", tjDepts},       {"_CurrUnits", tjCurrUnits}, {"_Units", tjUnits}};
  for (const auto& [table, bit] : others)
    flag(QString::fromLatin1(table), (flags & bit) != 0);
  flag(QStringLiteral("_Arts"), true);
}

void SetSetMemberJoins(TDataSetDef* def, const TFilterDef* filter, const TArtParams& a, bool detail) {
  // The same DetLevels goes to the flags and to the condition, so the condition names no d alias
  // left unjoined. An account set's condition reads ac.acc_Code, hence the forced _Accs.
  SetSetReportJoinFlags(def, filter, !detail || a.IsGroupAcc(), detail ? a.DetLevels : 0);
  SetDistinctSetLines(def, detail, false);
  if (detail)
    SetJoinExpression(def, QStringLiteral("_Dets dst"), DetSetMemberJoin(a.DetLevels, QStringLiteral("dst.det_Code")));
  else
    SetJoinExpression(def, QStringLiteral("_Accs ast"),
                      SetMemberCodeJoin(QStringLiteral("ac.acc_Code"), QStringLiteral("ast.acc_Code")));
}

QString SetReportFilterWhere(const TFilterDef* filter) {
  TDataSetDef* listDef = TransListBaseDD_DM ? TransListBaseDD_DM->dsd_TransList : nullptr;
  // Conditions that cannot be turned into SQL raise, as dropping them would silently widen the
  // report.
  if (!listDef && filter->Conds()->Count() > 0)
    throw Exception(QStringLiteral("Sys Error: the voucher-line list's definitions are not created"));
  return listDef ? filter->AsWhereStr(listDef, true) : QString();
}
