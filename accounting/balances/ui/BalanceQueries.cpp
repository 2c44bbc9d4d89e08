/*
 * Assembles the SQL text of the balance window: a column list, then joins, conditions and
 * grouping. The filter first becomes a WHERE and a set of join flags, and the two must travel
 * together, because the conditions may name tables that only those flags bring in. Four-column
 * sums take a faster form when the WHERE splits into voucher and line terms; otherwise the general
 * joins serve. A count of vouchers by state feeds the question asked before a summary voucher. No
 * statement is run here.
 */
#include "accounting/balances/ui/BalanceQueries.h"

#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/VoucherConds_p.h"
#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"

#include <QStringList>

namespace {

TDataSetDef* transListDef() {
  if (!TransListBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: TTransListBaseDD_DM is not made"));
  return TransListBaseDD_DM->dsd_TransList;
}

// Zero gives an empty text, so the question's table shows a blank cell where there are no
// vouchers.
QString count(int n) { return n ? QString::number(n) : QString(); }

}  // namespace

QString BuildBalanceFrom(const QString& command, const QString& where, int joinFlags, const TArtParams& params) {
  QString sql = command;
  sql += QStringLiteral(
             "from _Accs ac inner join %1 on (acc_Key = tr_AccKey) inner join _Arts on (tr_EffArtKey = art_Key) ")
             .arg(params.GetTransesBySWSource());
  // Detail n has the bit tjDet1 << (n - 1): n = 3 tests tjDet1 << 2 and joins _Dets as d3 on
  // tr_Det3Key. The join is outer so that a line with no detail in that place keeps its amounts in
  // the sums.
  for (int n = 1; n <= 5; ++n)
    if (joinFlags & (tjDet1 << (n - 1)))
      sql += QStringLiteral("left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key ").arg(n);
  sql += ArtJoinsSQL(joinFlags);
  if (!where.isEmpty())
    sql += QStringLiteral("where ") + where;
  return sql;
}

QString BalanceWhere(TArtParams& params, const TFilterDef* conds, bool eightColumns, int& joinFlags) {
  joinFlags = TTransListBaseDD_DM::JoinFlagsOfFilter(conds);
  // The joins come from the flags above; the shared definition stays as it is.
  QString where = conds ? conds->AsWhereStr(transListDef(), true) : QString();
  // Both calls extend the filter's text in place, so it must be built before them. The choice has
  // to match the columns, as the eight-column form also sums opening and earlier amounts.
  if (eightColumns)
    params.AddUpToEndWhere(where);
  else
    params.AddArtWhere(where);
  return where;
}

namespace {

// The four-column sums by account with the accounts leading, in code order:
// each account's lines of no total line are read from
// IX__Transes_AccParentArtSums alone and their vouchers are tested against
// the chosen ones, which are read once. Joined to _Arts instead, SQLite
// reads the lines voucher by voucher from the table and sorts them all by
// code. The plus keeps the list of vouchers from leading into the lines.
QString fourColumnsByAccount(const QString& command, const QString& voucherTerms, const QString& lineTerms,
                             int joinFlags, const TArtParams& params) {
  // SQLite keeps the written order of a cross join, so _Accs stays the outer table; the key
  // equality stands in the WHERE instead.
  QString sql = command + QStringLiteral("from _Accs ac cross join %1 ").arg(params.GetTransesBySWSource());
  for (int n = 1; n <= 5; ++n)
    if (joinFlags & (tjDet1 << (n - 1)))
      sql += QStringLiteral("left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key ").arg(n);
  sql += QStringLiteral("where (acc_Key = tr_AccKey) and (+tr_EffArtKey in (select art_Key from _Arts where %1))")
             .arg(voucherTerms);
  if (!lineTerms.isEmpty())
    sql += QStringLiteral(" and ") + lineTerms;
  return sql;
}

}  // namespace

QString BalanceCommand(TArtParams& params, const TFilterDef* conds, bool eightColumns) {
  int flags = 0;
  const QString where = BalanceWhere(params, conds, eightColumns, flags);
  QString command;
  if (eightColumns) {
    const TArtParams::TAmountSumExprs e = params.GetAmountSumExprs();
    command = QStringLiteral(
                  "acc_Code, bal_Deb1 = %1, bal_Cre1 = %2, bal_Deb2 = %3, bal_Cre2 = %4, bal_Deb4 = %5, "
                  "bal_Cre4 = %6 ")
                  .arg(e.OpeningDeb, e.OpeningCre, e.BeforeDeb, e.BeforeCre, e.PeriodDeb, e.PeriodCre);
  } else {
    command = QStringLiteral("acc_Code, bal_Deb = Sum(tr_Deb), bal_Cre = Sum(tr_Cre) ");
    // The joins of ArtJoinsSQL (users, departments, units) stand on the
    // voucher row: with one of them the vouchers stay joined.
    constexpr int kVoucherRowJoins = ~((tjDet1 << 5) - 1);
    QString voucherTerms, lineTerms;
    // The fast form needs no join bits above the five details, a WHERE that can be split, and at
    // least one voucher term, since an empty one would leave a bare "where" in the subquery.
    // Otherwise the general form below returns the same columns in the same order.
    if (!(flags & kVoucherRowJoins) && SplitVoucherAndLineTerms(where, voucherTerms, lineTerms) &&
        !voucherTerms.isEmpty())
      return fourColumnsByAccount(command, voucherTerms, lineTerms, flags, params) +
             QStringLiteral(" group by acc_Code order by acc_Code");
  }
  return BuildBalanceFrom(command, where, flags, params) + QStringLiteral(" group by acc_Code order by acc_Code");
}

QString VoucherStateCountCommand(TArtParams& params, const TFilterDef* conds) {
  int flags = 0;
  const QString where = BalanceWhere(params, conds, false, flags);
  // A voucher is joined to its lines, so its key is counted distinct: one with five chosen lines
  // counts once, and one with no chosen line is left out.
  return BuildBalanceFrom(QStringLiteral("art_State, art_OwnerSW, Count(distinct art_Key) "), where, flags, params) +
         QStringLiteral(" group by art_State, art_OwnerSW");
}

QString SummaryVoucherStatesQuestion(const TVoucherStateCounts& counts) {
  bool open = false, otherUnverified = false, otherVerified = false;
  std::array<int, 4> totals{};
  for (int sw = 0; sw < VoucherModuleCount; ++sw) {
    const auto& c = counts[size_t(sw)];
    // States 0 to 2 come before final, and one such voucher in any module raises the question.
    // Module 0 takes no part in the two extra warnings.
    open = open || c[0] || c[1] || c[2];
    if (sw != 0) {
      otherUnverified = otherUnverified || c[0] || c[1];
      otherVerified = otherVerified || c[2];
    }
    for (size_t s = 0; s < 4; ++s)
      totals[s] += c[s];
  }
  if (!open)
    return {};
  QString text = QString::fromUtf8(
      "درخواست اخذ سند خلاصه عمليات جهت درج در دفاتر قانوني.\r\rتوجه: برخي از اسناد دخيل در اين گزارش، هنوز "
      "\"نهايي\" نشدهاند. بنابراين ممكن است در آينده اصلاح شوند. اگر قصد داريد حاصل اين گزارش را در دفاتر قانوني "
      "درج نماييد، لطفا دقت مضاعف به عمل آوريد.\r\r");
  if (otherUnverified)
    text += QString::fromUtf8("توجه: برخي از اسناد ساير نرمافزارها به صورت تاييد نشده باقي ماندهاند.\r\r");
  if (otherVerified)
    text +=
        QString::fromUtf8("توجه: اسناد تاييد شده ساير نرمافزارها به صورت اسناد حسابداري در گزارش ديده نشدهاند.\r\r");
  QString table;
  TAccCltApp* app = AccCltApp();
  for (int sw = 0; sw < VoucherModuleCount; ++sw) {
    const auto& c = counts[size_t(sw)];
    if (!(c[0] || c[1] || c[2] || c[3]))
      continue;
    const QString tabs = sw == 1              ? QStringLiteral("\t")
                         : sw == 2 || sw == 3 ? QStringLiteral("\t\t\t")
                                              : QStringLiteral("\t\t");
    table += (app ? app->GetSWName(sw) : QString::number(sw)) + tabs +
             QStringLiteral("%1\t\t%2\t\t%3\t\t%4\r").arg(count(c[0]), count(c[1]), count(c[2]), count(c[3]));
  }
  // One arg call fills all five places together, so a percent sign inside the table's module names
  // is not taken for a place marker.
  return text + QString::fromUtf8(
                    "تعداد اسناد\t\tپيش نويس\tعملياتي\tتاييد شده\tنهايي شده\r\r%1\rجمع\t\t\t%2\t\t%3\t\t%"
                    "4\t\t%5\r\rآيا تاييد ميكنيد؟")
                    .arg(table, count(totals[0]), count(totals[1]), count(totals[2]), count(totals[3]));
}
