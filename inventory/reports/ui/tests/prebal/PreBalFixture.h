// The goods-request balance tests' fixture: the inventory balance's goods
// (codes "A_1" and "AB1" that a like pattern confuses), two centres, and
// request sheets of two kinds whose lines name their own centre, only the
// sheet's or none at all, partly delivered by inventory lines and by open
// temporary receipts; on both backends, in process and over vivur-server,
// with the independent statement the tests compare the report with.
#pragma once

#include "inventory/reports/ui/InvPreBalCDSFrame.h"
#include "inventory/reports/ui/tests/invbal/InvBalFixture.h"

// Request parameters that restrict nothing, whatever the user's settings
// say.
inline void restrictNoPreBalance(TInvPreBalParams& p) {
  p.AllDepts = true;
  p.SingleFY = false;
  p.StDate = p.EndDate = p.PrePeriodStDate = 0;
  p.PreArtKindKeys.clear();
  p.StockCtrl = 3;
  p.AllStocks = true;
  p.HideClosedArts = false;
  p.FactoredCtrl = 0;
  p.States = InvPreAllStates;
  p.ReservedCtrl = p.ConfirmedCtrl = 3;
  p.HasRemain = p.NotInvoiced = p.LineIncQrtArts = p.SingleUnit = false;
  p.LeftJoin = p.RightJoin = false;
}

// A request line's totals.
struct TPreSums {
  Currency amount, delivered, withQrt;
};

class PreBalServed : public InvBalServed {
 protected:
  void SetUp() override {
    InvBalServed::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    c1 = center;
    conn->execute(QStringLiteral("update _InvCenters set ic_Code = '71', ic_Name = 'K1' where ic_Key = ?"),
                  {DbValue(c1)});
    c2 = insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('72', 4, 'K2') returning ic_Key");
    k1 = insertKey("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (7, 'k1') returning ipak_Key");
    k2 = insertKey("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (8, 'k2') returning ipak_Key");
    const int r1 = request(k1, 1, c1), r2 = request(k2, 5, 0), r3 = request(k1, 10, 0);
    // The line's centre, else the sheet's: L1 is K1's, L3 and L4 nobody's.
    L1 = preLine(r1, gA1, 10, 0, 0);
    L2 = preLine(r1, gB1, 4, c2, 1);
    L3 = preLine(r2, gA1, 7, 0, 0);
    L4 = preLine(r3, gC, 5, 0, 2);
    L5 = preLine(r3, gB1, 3, c1, 0);
    deliver(2, gA1, 6, L1);
    deliver(3, gB1, 4, L2);
    deliver(6, gA1, 2, L3);
    // An open temporary receipt of L1, and a rejected one that counts not.
    qrt(L1, gA1, 3, 0);
    qrt(L3, gA1, 1, 2);
  }
  int request(int kind, int day, int centre) {
    ++requests;
    return insertKey(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_InvCenterKey, ipart_Desc) values (?, 1, ?, ?, ?, ?, 'request') returning ipart_Key",
        {DbValue(kind), DbValue(requests), DbValue::fromDateTime(F + day), DbValue(int(kUserDept)),
         centre > 0 ? DbValue(centre) : DbValue::fromVariant(QVariant())});
  }
  int preLine(int sheet, int m, int amount, int centre, int state) {
    const int me = app->GetUserInf().Num;
    return insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_InvCenterKey, iptr_State, iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_Desc) values (?, 6, 1, ?, "
        "?, ?, ?, ?, 1, ?, 'l') returning iptr_Key",
        {DbValue(sheet), DbValue(m), DbValue(Currency(amount)),
         centre > 0 ? DbValue(centre) : DbValue::fromVariant(QVariant()), DbValue(state), DbValue(me), DbValue(me)});
  }
  // An issue of `amount` that takes over the request line.
  void deliver(int day, int m, int amount, int preTrans) {
    line(day, m, 6, amount, amount * 100);
    conn->execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = ? where itr_Key = (select max(itr_Key) "
                                 "from _InvTranses)"),
                  {DbValue(preTrans)});
  }
  void qrt(int preTrans, int m, int amount, int state) {
    ++qrts;
    const int s = insertKey(
        "insert into _InvQrtArts (iqart_Date, iqart_Dept, iqart_Series, iqart_Num, iqart_StockKey, "
        "iqart_InvCenterKey) values (?, ?, 1, ?, ?, ?) returning iqart_Key",
        {DbValue::fromDateTime(F + 4), DbValue(int(kUserDept)), DbValue(qrts), DbValue(stock), DbValue(c1)});
    insertKey(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_StockKey, "
        "iqtr_InvCenterKey, iqtr_Amount, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Returned, "
        "iqtr_InvPreTransKey, iqtr_Inserter) values (?, 1, 1, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?) returning iqtr_Key",
        {DbValue(s), DbValue(m), DbValue(stock), DbValue(c1), DbValue(Currency(amount)), DbValue(state),
         state > 0 ? DbValue(app->GetUserInf().Num) : DbValue(), state > 0 ? DbValue::fromDateTime(F + 4) : DbValue(),
         DbValue(preTrans), DbValue(app->GetUserInf().Num)});
  }
  // The request lines' totals grouped by `key` (a column of the lines and
  // their sheets, a key; 0 for none): an independent statement.
  std::map<int, TPreSums> sumsBy(const char* key) {
    std::map<int, TPreSums> out;
    auto q = conn->query(
        QStringLiteral(
            "select %1, sum(iptr_Amount), sum(coalesce(d.amt, 0)), sum(coalesce(d.amt, 0) + coalesce(q.amt, 0)) "
            "from _InvPreTranses inner join _InvPreArts on ipart_Key = iptr_InvPreArtKey left outer join (select "
            "itr_InvPreTransKey as k, sum(itr_Amount) as amt from _InvTranses where itr_InvPreTransKey is not null "
            "group by itr_InvPreTransKey) d on d.k = iptr_Key left outer join (select iqtr_InvPreTransKey as k, "
            "sum(iqtr_Amount) as amt from _InvQrtTranses where iqtr_State < 2 and iqtr_Returned = 0 group by "
            "iqtr_InvPreTransKey) q on q.k = iptr_Key group by %1")
            .arg(QLatin1String(key)));
    while (q->next())
      out[q->value(0).isNull() ? 0 : q->value(0).toInt()] = {q->value(1).toCurrency(), q->value(2).toCurrency(),
                                                             q->value(3).toCurrency()};
    return out;
  }
  void openPre(TDynamicCDS& ds, TInvPreBalParams& p, const std::vector<std::pair<QString, QString>>& fields) {
    bind(ds, RequireInvBalDD().PreReportOfKind(p.Kind));
    TDataSetDef* d = ds.GetDataSetDef();
    d->OnUseField = [&p](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                         bool& changed) { p.UseField(name, sql, xml, changed); };
    for (auto [name, xml] : fields)
      d->UseField(name, nullptr, xml);
    p.BuildPreBalanceQuery(d, nullptr);
    QString where;
    p.BuildMasterWhere(where);
    d->WhereClause = where;
    ds.OpenOrCreate();
  }
  // The open row of a centre by code ("" for the row without one).
  static bool locateCentre(TDataSet& ds, const QString& code) {
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName(QStringLiteral("ic_Code"))->AsString() == code)
        return true;
    return false;
  }

  int c1 = 0, c2 = 0, k1 = 0, k2 = 0, requests = 0, qrts = 0;
  int L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0;
};
