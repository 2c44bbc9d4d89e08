// The inventory balance tests' fixture: five goods in two groups whose
// codes a like pattern confuses ("A_" and "AB"), their receipts and issues
// on both backends, in process and over vivur-server, with the
// independent statements the tests compare the balance with.
#pragma once

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/reports/ui/InvBalDD_DM.h"
#include "inventory/reports/ui/InvBalParams.h"
#include "inventory/reports/ui/tests/InvRepDefModules.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "server/AccTreeProcs.h"

#include <map>

// Parameters that restrict nothing, whatever the user's settings say.
inline void restrictNoBalance(TInvBalParams& p) {
  p.AllDepts = true;
  p.SingleFY = false;
  p.ProcessOpenning = false;
  p.TInvTransParams::HideNoRemains = false;
  p.HideSolds = false;
  p.MergeRets = p.MergeAdjPrices = p.MergeAdjAmounts = p.UseArtRangeInDiffs = false;
  p.EstPriceCtrl = 15;
  p.StDate = p.EndDate = p.PrePeriodStDate = 0;
  p.GroupByUnit = true;
  p.HideNoRemains = false;
  p.ActivityCtrl = p.CritCtrl = 0;
  p.IncludePreTranses = p.ReservedOnly = false;
  p.LeftJoin = false;
}

struct TSums {
  Currency deb, cre, debPrice, crePrice, debInHand, creInHand;
};

class InvBalServed : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() {
    InvSheetServedTest::SetUpTestSuite();
    MakeInvRepDefModules();
  }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Inside the current fiscal year, which the dialog offers first.
    const int year = int(app->SysInf().CurFYStart);
    F = TDateTime((year > 0 ? year : std::max(int(app->SysInf().StartDate), 45010)) + 30);
    int st15 = 0;
    insertSheetPlaces(stock, st15, center);
    const int pat = insertKey(
        "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (9, 'avg', 3) returning mfp_Key");
    unit = insertKey("insert into _Units (ut_Code, ut_Name) values (6, 'box') returning ut_Num");
    // Two groups whose codes a like pattern confuses: "A_%" is also "AB...".
    gA = mat("A_", 0, 1, 1, pat);
    gA1 = mat("A_1", gA, 2, 0, pat);
    gB = mat("AB", 0, 1, 1, pat);
    gB1 = mat("AB1", gB, 2, 0, pat);
    gC = mat("C", 0, 1, 0, pat);
    kind = insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (901, 'k', 0) returning iak_Key");
    app->UnitsDS()->Close();
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    line(1, gA1, 0, 12, 12000);
    line(4, gA1, 6, 2, 2000);
    line(2, gB1, 0, 5, 500);
    line(4, gB1, 0, 2, 300);
    line(5, gB1, 6, 1, 100);
    // Ten thousand over three.
    line(3, gC, 0, 3, 10000);
  }
  int mat(const char* code, int parent, int level, int cdc, int pat) {
    return insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_ParentKey, mat_Level, mat_CDC) values "
        "(?, ?, ?, ?, ?, ?, ?) returning mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code)), DbValue(unit), DbValue(pat),
         parent > 0 ? DbValue(parent) : DbValue::fromVariant(QVariant()), DbValue(level), DbValue(cdc)});
  }
  // A registered receipt (kind 0) or issue (kind 6) of `amount` worth
  // `price`, its voucher line on the inventory account's side; a return
  // names the line it returns (`diffRef`). Its key.
  int line(int day, int m, int transKind, int amount, int price, int diffRef = 0) {
    ++sheets;
    const int sheet = insertSheet({kind, F + day, int(kUserDept), stock, center, 1, sheets, sheets, sheets, 0});
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)}).toInt();
    conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(art)});
    // A negative value is the voucher line's other side.
    const bool deb = (transKind == 0) == (price >= 0);
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OrgArtKey) "
        "values (?, 1, ?, ?, ?, 2, 1, ?) returning tr_Key",
        {DbValue(art), DbValue(acc), DbValue(Currency(deb ? std::abs(price) : 0)),
         DbValue(Currency(deb ? 0 : std::abs(price))),
         DbValue(art)});
    return insertKey(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_DiffRefKey) values (?, ?, ?, ?, ?, ?, ?, 1, ?, "
        "?, 2, ?) returning itr_Key",
        {DbValue(trans), DbValue(art), DbValue::fromDateTime(F + day), DbValue(transKind), DbValue(stock),
         DbValue(center), DbValue(m), DbValue(Currency(amount)), DbValue(Currency(price)),
         diffRef > 0 ? DbValue(diffRef) : DbValue::fromVariant(QVariant())});
  }
  void bind(TDynamicCDS& ds, TDataDef* dd) {
    ds.SetDataDef(dd);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
  }
  // The report's run-time definition as the report applies its
  // parameters, with the fields given used (designed columns with their
  // XML), opened; `having` and `order`, when given, a condition on the
  // totals and an order of the user's.
  void open(TDynamicCDS& ds, TInvBalParams& p, const std::vector<std::pair<QString, QString>>& fields,
            const QString& having = QString(), const QString& order = QString()) {
    bind(ds, RequireInvBalDD().ReportOfKind(p.Kind));
    TDataSetDef* d = ds.GetDataSetDef();
    d->OnUseField = [&p](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                         bool& changed) { p.UseField(name, sql, xml, changed); };
    for (auto [name, xml] : fields)
      d->UseField(name, nullptr, xml);
    p.BuildBalanceQuery(d, nullptr);
    QString where, built;
    p.BuildMasterWhere(where);
    p.BuildHaving(built);
    d->WhereClause = where;
    if (!having.isEmpty())
      TOrvaVQParams::AddAndCondition(built, having);
    d->HavingClause = built;
    d->OrderByClause = order;
    ds.OpenOrCreate();
  }
  static std::vector<std::pair<QString, QString>> plain(std::initializer_list<const char*> names) {
    std::vector<std::pair<QString, QString>> out;
    for (const char* n : names)
      out.push_back({QString::fromLatin1(n), QString()});
    return out;
  }
  // The lines' totals by goods: an independent statement; a "?" in the
  // condition is the date of `day`.
  std::map<int, TSums> sumsByGoods(const char* cond = "1 = 1", int day = 3) {
    std::map<int, TSums> out;
    auto q = conn->query(
        QStringLiteral(
            "select itr_MatKey, sum(case when itr_TransKind = 0 then itr_Amount else 0 end), sum(case when "
            "itr_TransKind = 6 then itr_Amount else 0 end), sum(case when itr_TransKind = 0 then itr_Price else 0 "
            "end), sum(case when itr_TransKind = 6 then itr_Price else 0 end), sum(tr_Deb), sum(tr_Cre) from "
            "_InvTranses inner join _Transes on tr_Key = itr_TransKey inner join _Arts on art_Key = itr_ArtKey "
            "where %1 group by itr_MatKey")
            .arg(QLatin1String(cond)),
        QLatin1String(cond).contains(QLatin1Char('?')) ? QVector<DbValue>{DbValue::fromDateTime(F + day)}
                                                       : QVector<DbValue>{});
    while (q->next())
      out[q->value(0).toInt()] = {q->value(1).toCurrency(), q->value(2).toCurrency(), q->value(3).toCurrency(),
                                  q->value(4).toCurrency(), q->value(5).toCurrency(), q->value(6).toCurrency()};
    return out;
  }
  QString code(int key) {
    return conn->scalar(QStringLiteral("select mat_Code from _Mats where mat_Key = ?"), {DbValue(key)}).toString();
  }
  static Currency cur(TDataSet& ds, const char* name) {
    TField* f = ds.FindField(QString::fromLatin1(name));
    EXPECT_NE(f, nullptr) << name;
    return f ? f->AsCurrency() : Currency();
  }
  static bool isNull(TDataSet& ds, const char* name) {
    TField* f = ds.FindField(QString::fromLatin1(name));
    EXPECT_NE(f, nullptr) << name;
    return !f || f->IsNull();
  }
  // The open row of a goods item by code, false when it is not listed.
  static bool locate(TDataSet& ds, const QString& code) {
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName(QStringLiteral("mat_Code"))->AsString() == code)
        return true;
    return false;
  }

  TDateTime F = 0;
  int stock = 0, center = 0, unit = 0, kind = 0, acc = 0, sheets = 0;
  int gA = 0, gA1 = 0, gB = 0, gB1 = 0, gC = 0;
};
