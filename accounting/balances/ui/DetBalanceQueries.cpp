/*
 * Writes the detail balance statement in two layers. A branch is made for each chosen detail
 * number, all with the same amount columns and WHERE text, and an outer statement sums their union
 * by detail code. The WHERE text has to be built first, because that step sets the flags telling
 * the branches which tables to join.
 */
#include "accounting/balances/ui/DetBalanceQueries.h"

#include "accounting/balances/ui/BalanceQueries.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/AccHU.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"

#include <QStringList>

namespace {

// One detail number's pairs of line and detail, with the line's amounts:
// the lines whose detail n is an operational detail, under the WHERE text.
QString detNumBranch(int n, const QString& amounts, const QString& where, int joinFlags, const TArtParams& params) {
  // The second arg call fills %3, the lowest marker the first one leaves.
  QString sql = QStringLiteral(
                    "select tr_Key as bl_TrKey, d.det_Key as bl_DetKey, %1 from _Dets d inner join %2 on "
                    "(d.det_Key = tr_Det%3Key) inner join _Arts on (tr_EffArtKey = art_Key) ")
                    .arg(amounts, params.GetTransesBySWSource())
                    .arg(n);
  if (params.IsGroupAcc() || (joinFlags & tjAccs))
    sql += QStringLiteral("inner join _Accs ac on (tr_AccKey = acc_Key) ");
  // Alias d is the detail being counted; d1 to d5 are outer joins, so an empty detail number does
  // not drop the line.
  for (int k = 1; k <= 5; ++k)
    if (joinFlags & (tjDet1 << (k - 1)))
      sql += QStringLiteral("left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key ").arg(k);
  sql += ArtJoinsSQL(joinFlags);
  if (!where.isEmpty())
    sql += QStringLiteral("where ") + where;
  return sql;
}

}  // namespace

QString DetBalanceCommand(TArtParams& params, const TFilterDef* conds, bool eightColumns) {
  if (!(params.DetLevels & 31))
    throw Exception(QString::fromLatin1(SNoDetNumMarked));
  int flags = 0;
  QString where = BalanceWhere(params, conds, eightColumns, flags);
  params.AddAccWhere(where);

  // The branches carry each line's amounts unsummed: UNION then keeps one
  // row per line and detail, and the outer statement sums them.
  QStringList columns, outer;
  if (eightColumns) {
    const TArtParams::TAmountSumExprs e = params.GetAmountLineExprs();
    const QString exprs[] = {e.OpeningDeb, e.OpeningCre, e.BeforeDeb, e.BeforeCre, e.PeriodDeb, e.PeriodCre};
    const char* names[] = {"Deb1", "Cre1", "Deb2", "Cre2", "Deb4", "Cre4"};
    for (int i = 0; i < 6; ++i) {
      columns << QStringLiteral("%1 as bl_%2").arg(exprs[i], QLatin1String(names[i]));
      outer << QStringLiteral("bal_%1 = Sum(bl_%1)").arg(QLatin1String(names[i]));
    }
  } else {
    columns << QStringLiteral("tr_Deb as bl_Deb") << QStringLiteral("tr_Cre as bl_Cre");
    outer << QStringLiteral("bal_Deb = Sum(bl_Deb)") << QStringLiteral("bal_Cre = Sum(bl_Cre)");
  }
  QStringList branches;
  // Bit n-1 stands for detail number n: mask 5 gives branches 1 and 3. If a line with debit 100
  // holds the same detail in both, UNION leaves one row and the sum is 100; UNION ALL would make
  // it 200.
  for (int n = 1; n <= 5; ++n)
    if (params.DetLevels & (1 << (n - 1)))
      branches << detNumBranch(n, columns.join(QStringLiteral(", ")), where, flags, params);
  // The text starts at the column list, without the outer select word.
  return QStringLiteral(
             "det_Code = d.det_Code, %1 from (%2) bl inner join _Dets d on (d.det_Key = bl_DetKey) "
             "group by d.det_Code order by d.det_Code")
      .arg(outer.join(QStringLiteral(", ")), branches.join(QStringLiteral(" union ")));
}
