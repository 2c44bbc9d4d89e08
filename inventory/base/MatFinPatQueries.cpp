/*
 * Finds which account and details a posting pattern gives, for a warehouse or for a line's
 * counterparty. FindStockRel reads one stock row, and StockRelSql builds the same choice as SQL
 * fragments to be placed in a larger statement, so a change to the choice must be made in both.
 * FindOppRule turns the transaction kind into a bit and lets the database pick the first matching
 * rule. The readers copy columns by position, so the select lists and the indexes must change
 * together.
 */
#include "inventory/base/MatFinPatQueries.h"

#include "inventory/base/InvKindMaps.h"
#include "platform/db/DbConnection.h"

namespace MatFinPats {

namespace {

// A null account or detail key becomes 0, which the row structures use for an empty one.
int intOf(const DbCursor& c, int i) { return c.isNull(i) ? 0 : c.value(i).toInt(); }
bool boolOf(const DbCursor& c, int i) { return !c.isNull(i) && c.value(i).toBool(); }

}  // namespace

std::optional<TStockRelRow> FindStockRel(DbConnection& conn, int patKey, int stockKey, int kind) {
  // The warehouse's own row first.
  auto cur = conn.query(
      QStringLiteral("select mfpst_AccKey, mfpst_Det1Key, mfpst_Det2Key, mfpst_Det3Key, mfpst_Det4Key, mfpst_Det5Key, "
                     "mfpst_UseStockDet, mfpst_StockDetNum, mfpst_ErrorOnNoStockDet, mfpst_UseCenterDet, "
                     "mfpst_CenterDetNum, mfpst_ErrorOnNoCenterDet from _MatFinPatStock where (mfpst_MatFinPatKey = ?) "
                     "and ((mfpst_StockKey is null) or (mfpst_StockKey = ?)) and (mfpst_Kind = ?)") +
          QLatin1String(StockRelRowOrder),
      {DbValue(patKey), DbValue(stockKey), DbValue(kind)});
  // Only the first row counts. With rows for warehouse 7 and for all warehouses, a request for 7
  // gets its own row and one for 8 gets the general row.
  if (!cur->next())
    return std::nullopt;
  TStockRelRow r;
  r.AccKey = intOf(*cur, 0);
  for (int i = 0; i < 5; ++i)
    r.DetKeys[size_t(i)] = intOf(*cur, 1 + i);
  r.UseStockDet = boolOf(*cur, 6);
  r.StockDetNum = intOf(*cur, 7);
  r.ErrorOnNoStockDet = boolOf(*cur, 8);
  r.UseCenterDet = boolOf(*cur, 9);
  r.CenterDetNum = intOf(*cur, 10);
  r.ErrorOnNoCenterDet = boolOf(*cur, 11);
  return r;
}

TStockRelSql StockRelSql(const QString& patternExpr, const QString& alias, int stockKey, int stockDet, int kind) {
  // Keys are the server's own integers, never a caller's text.
  const QString a = alias, stock = QString::number(stockKey), k = QString::number(kind);
  TStockRelSql s;
  // The general row joins only when no row of the warehouse itself exists, so the two are never
  // joined together. The outer join keeps goods without either row, which NoRow then detects by
  // the null key. The inner alias is the outer one with an x added.
  s.Join = QStringLiteral(
               " left outer join _MatFinPatStock %1 on %1.mfpst_MatFinPatKey = %2 and %1.mfpst_Kind = %4 and "
               "(%1.mfpst_StockKey = %3 or (%1.mfpst_StockKey is null and not exists (select 1 from _MatFinPatStock "
               "%1x where %1x.mfpst_MatFinPatKey = %2 and %1x.mfpst_Kind = %4 and %1x.mfpst_StockKey = %3)))")
               .arg(a, patternExpr, stock, k);
  s.Acc = a + QStringLiteral(".mfpst_AccKey");
  // With alias s and detail 55, the first level reads: case when s.mfpst_UseStockDet = 1 and
  // s.mfpst_StockDetNum = 1 then 55 else s.mfpst_Det1Key end.
  for (int i = 0; i < 5; ++i)
    s.Dets[size_t(i)] = stockDet > 0
                            ? QStringLiteral(
                                  "case when %1.mfpst_UseStockDet = 1 and %1.mfpst_StockDetNum = %2 then %3 else "
                                  "%1.mfpst_Det%2Key end")
                                  .arg(a)
                                  .arg(i + 1)
                                  .arg(stockDet)
                            : QStringLiteral("%1.mfpst_Det%2Key").arg(a).arg(i + 1);
  s.NoRow = a + QStringLiteral(".mfpst_Key is null");
  // When the warehouse has a detail this fault cannot occur; the constant false condition lets the
  // caller use the field in both cases.
  s.NoStockDet = stockDet > 0 ? QStringLiteral("1 = 0")
                              : QStringLiteral("(%1.mfpst_UseStockDet = 1 and %1.mfpst_ErrorOnNoStockDet = 1)").arg(a);
  return s;
}

std::optional<TOppRuleRow> FindOppRule(DbConnection& conn, int patKey, int transKind, int stockCode,
                                       const QString& centerCode, bool estimated) {
  const int item = InvKindMaps::TransKindRuleBit(transKind);
  // Leaving here also keeps a negative item out of the shift below.
  if (item < 0)
    return std::nullopt;
  // Item 3 gives the mask 8, so a rule whose mfpor_TransKinds is 10 (bits 1 and 3) matches. Items
  // end at 30, so the mask still fits an int. The warehouse code is bound twice, once per bound: a
  // range of 100 to 0 takes codes from 100 up. Rules with the same mfpor_Order are taken by key.
  auto cur = conn.query(
      QStringLiteral(
          "select mfpor_UseLastTrans, mfpor_AccKey, mfpor_Det1Key, mfpor_Det2Key, mfpor_Det3Key, mfpor_Det4Key, "
          "mfpor_Det5Key, mfpor_UseCenterDet, mfpor_CenterDetNum, mfpor_ErrorOnNoCenterDet, mfpor_TransDesc, acc_Code, "
          "acc_Name from _MatFinPatOppRules left outer join _Accs on mfpor_AccKey = acc_Key "
          "where (mfpor_MatFinPatKey = ?) and ((mfpor_TransKinds & ?) <> 0) "
          "and ((coalesce(mfpor_StStockCode, 0) = 0) or (mfpor_StStockCode <= ?)) "
          "and ((coalesce(mfpor_EndStockCode, 0) = 0) or (mfpor_EndStockCode >= ?)) "
          "and ((coalesce(mfpor_CenterCodePat, '') = '') or (cast(? as varchar(255)) like mfpor_CenterCodePat)) "
          "and (mfpor_Estimated = ?) order by mfpor_Order, mfpor_Key"),
      {DbValue(patKey), DbValue(int(1u << item)), DbValue(stockCode), DbValue(stockCode), DbValue(centerCode),
       DbValue(estimated ? 1 : 0)});
  if (!cur->next())
    return std::nullopt;
  TOppRuleRow r;
  r.UseLastTrans = boolOf(*cur, 0);
  r.AccKey = intOf(*cur, 1);
  for (int i = 0; i < 5; ++i)
    r.DetKeys[size_t(i)] = intOf(*cur, 2 + i);
  r.UseCenterDet = boolOf(*cur, 7);
  r.CenterDetNum = intOf(*cur, 8);
  r.ErrorOnNoCenterDet = boolOf(*cur, 9);
  r.TransDesc = cur->value(10).toString();
  // The outer join keeps a rule that has no account; its code and name columns are then null.
  r.AccCode = cur->value(11).toString();
  r.AccName = cur->value(12).toString();
  return r;
}

}  // namespace MatFinPats
