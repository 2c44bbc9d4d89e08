// The transaction reports' definition module on both backends, in process
// and over vivur-server: the fifteen reports open from the server with a
// row per master (one for the account-detail combination, whatever the
// data); a date ledger's rows never come from the server; a goods card's
// lines carry the remainders, which the server leaves empty; the change
// sums and remainders of amounts carry the monetary tag, those of
// quantities their unit.
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/reports/ui/InvTransMDCalcers.h"
#include "inventory/reports/ui/InvTransMDRepParams.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "inventory/reports/ui/tests/InvRepDefModules.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "server/AccTreeProcs.h"
#include "server/ServerSchema.h"
#include "ui/framework/FilterDef.h"

#include <mutex>

namespace {

// Parameters that restrict nothing, whatever the user's settings say.
void restrictNoTrans(TInvTransParams& p) {
  p.AllDepts = true;
  p.SingleFY = false;
  p.ProcessOpenning = false;
  p.HideNoRemains = p.HideSolds = false;
  p.MergeRets = p.MergeAdjPrices = p.MergeAdjAmounts = p.UseArtRangeInDiffs = false;
  p.EstPriceCtrl = 15;
}

TClientDataSet* nested(TDataSet& from, const QString& name) {
  auto* f = dynamic_cast<TDataSetField*>(from.FindField(name));
  return f ? f->NestedDataSet() : nullptr;
}

class RepDefs : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() { MakeInvRepDefModules(); }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    int st12 = 0, st15 = 0;
    insertSheetPlaces(st12, st15, center);
    insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('4', 4, 'store') returning ic_Key");
    const int unit = insertKey("insert into _Units (ut_Code, ut_Name) values (5, 'kilo') returning ut_Num");
    const int pat = insertKey(
        "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'fifo', 3) returning mfp_Key");
    for (const char* code : {"01", "02", "03"})
      mats << insertKey(
          "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values (?, 'g', ?, ?) returning mat_Key",
          {DbValue(QString::fromLatin1(code)), DbValue(unit), DbValue(pat)});
    const int set = insertKey("insert into _MatSets (ms_Order, ms_Name) values (1, 'set') returning ms_Key");
    insertKey("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?) returning msl_Key",
              {DbValue(set), DbValue(mats[0])});
    for (int code : {3, 7})
      insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                {DbValue(code), DbValue::fromDateTime(45000)});
    const int kind =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'k', 0) returning iak_Key");
    const int sheet = insertSheet({kind, 45010, int(kUserDept), st12, center, 1, 1, 1, 1, 0});
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)}).toInt();
    const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    for (int i = 0; i < 2; ++i) {
      const int trans = insertKey(
          "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
          "tr_OrgArtKey) values (?, ?, ?, ?, 0, 2, 1, ?) returning tr_Key",
          {DbValue(art), DbValue(i + 1), DbValue(acc), DbValue(Currency(100)), DbValue(art)});
      insertKey(
          "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, "
          "itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) values (?, ?, ?, 0, ?, ?, "
          "?, ?, ?, ?, 2) returning itr_Key",
          {DbValue(trans), DbValue(art), DbValue::fromDateTime(45010), DbValue(st12), DbValue(center), DbValue(mats[0]),
           DbValue(i + 1), DbValue(Currency(2)), DbValue(Currency(100))});
    }
  }
  int count(const char* sql) { return conn->scalar(QString::fromUtf8(sql)).toInt(); }
  void bind(TDynamicCDS& ds, TDataDef* dd) {
    ds.SetDataDef(dd);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
  }
  // What the report screen gives a family's details before it reads them:
  // the link of the lines to their master, the summed rows' statement
  // (here by goods) and the run-time expressions of the line definition.
  struct TFamily {
    TDataDef* dd;
    const char* lineColumn;  // the lines' column of the master's key
    const char* keyParam;    // the master's key as a parameter
  };
  void prepareAsReport(TDynamicCDS& ds, const TFamily& f) {
    TInvTransRepDD_DM& dm = RequireInvTransRepDD();
    const QString link = QStringLiteral("%1 = %2").arg(QLatin1String(f.lineColumn), QLatin1String(f.keyParam));
    for (TDataSetDef* def :
         {dm.dsd_MTTranses, dm.dsd_ICTTranses, dm.dsd_MSTTranses, dm.dsd_IADTTranses, dm.dsd_BTTranses}) {
      if (def->MasterDataSetDef() != f.dd->_DataSetDef())
        continue;
      TDataSetDef* copy = ds.GetDataSetDef(def);
      TInvTransParams p;
      p.AddJoins(copy, false);
      copy->WhereClause = QStringLiteral("(tr_InvKind = 1) and (%1)").arg(link);
      if (def == dm.dsd_MSTTranses) {
        TMstMatSetParams set;
        set.PrepareMasterJoins(copy);
        copy->WhereClause = QStringLiteral("(tr_InvKind = 1) and (%1)").arg(set.GetDetailLinkCond());
      }
    }
    QString cols;
    for (int k = 0; k < InvAggedAmountKinds; ++k)
      cols += QStringLiteral("ColNum%1 = 0, ").arg(k);
    const QString summed =
        QStringLiteral(
            "(select LinkKey = %1, AggCode = mat_Code, AggDate = art_Date, EffUnit = mat_Unit, %2DebAmount = "
            "itr_Amount, CreAmount = cast(0 as money), DebPrice = itr_Price, CrePrice = cast(0 as money), "
            "DebSUAmount = cast(NULL as money), CreSUAmount = cast(NULL as money), DebInHand = itr_Price, CreInHand "
            "= cast(0 as money), DebInDev = cast(0 as money), CreInDev = cast(0 as money), RcvInDev = cast(0 as "
            "money), ExtInDev = cast(0 as money) from _InvTranses inner join _Mats on mat_Key = itr_MatKey inner "
            "join _Arts on art_Key = itr_ArtKey inner join _Transes on tr_Key = itr_TransKey) _TSQ")
            .arg(QLatin1String(f.lineColumn), cols);
    for (TDataSetDef* def : {dm.dsd_MATTranses, dm.dsd_ICATTranses, dm.dsd_MSATTranses, dm.dsd_IADATTranses,
                             dm.dsd_BATTranses, dm.dsd_MDLDayLedger, dm.dsd_ICDLDayLedger, dm.dsd_MSDLDayLedger,
                             dm.dsd_IADDLDayLedger, dm.dsd_BDLDayLedger}) {
      if (def->MasterDataSetDef() != f.dd->_DataSetDef())
        continue;
      TDataSetDef* copy = ds.GetDataSetDef(def);
      copy->TableSQL = summed;
      copy->WhereClause = QStringLiteral("LinkKey = %1").arg(QLatin1String(f.keyParam));
      TInvAggedTransParams p;
      p.AggKind = 2;
      p.MatLevelMode = 0;
      p.SetAggSource(copy);
    }
  }
  std::vector<TFamily> families() const {
    TInvTransRepDD_DM& dm = RequireInvTransRepDD();
    std::vector<TFamily> out;
    const std::pair<int, std::pair<const char*, const char*>> links[] = {{220, {"itr_MatKey", ":mat_Key"}},
                                                                         {223, {"itr_InvCenterKey", ":ic_Key"}},
                                                                         {226, {"itr_MatKey", ":ms_Key"}},
                                                                         {229, {"tr_AccKey", ":acd_AccKey"}},
                                                                         {232, {"itr_InvBatchKey", ":ib_Key"}}};
    for (const auto& [first, l] : links)
      for (int id = first; id < first + 3; ++id)
        out.push_back({dm.ReportByDDId(id), l.first, l.second});
    return out;
  }
  int center = 0;
  QList<int> mats;
};

TEST_P(RepDefs, EveryReportOpensWithARowPerMaster) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  struct Family {
    int firstId;
    const char* key;
    int rows;
  } rowsOf[] = {
      {220, "mat_Key", count("select count(*) from _Mats")},
      {223, "ic_Key", count("select count(*) from _InvCenters")},
      {226, "ms_Key", count("select count(*) from _MatSets")},
      // One combination, the one the parameters choose.
      {229, "acd_AccName", 1},
      {232, "ib_Key", count("select count(*) from _InvBatches")},
  };
  const std::vector<TFamily> prepared = families();
  for (const Family& f : rowsOf)
    for (int id = f.firstId; id < f.firstId + 3; ++id) {
      TDataDef* dd = dm.ReportByDDId(id);
      ASSERT_NE(dd, nullptr) << id;
      EXPECT_EQ(dd->DDId, id);
      TDynamicCDS ds;
      bind(ds, dd);
      prepareAsReport(ds, prepared[size_t(id - 220)]);
      QString key = QString::fromLatin1(f.key);
      ds.GetDataSetDef()->UseField(key, nullptr, QString());
      ds.OpenOrCreate();
      EXPECT_EQ(ds.RecordCount(), f.rows) << id;
    }
}

// The date ledger's structure comes from the server, its rows from the
// client.
TEST_P(RepDefs, ADateLedgerFromTheServerHasNoRows) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const std::pair<TDataDef*, TDataSetDef*> ledgers[] = {
      {dm.dd_MatDateLedger, dm.dsd_MDLDateLedger},     {dm.dd_InvCenterDateLedger, dm.dsd_ICDLDateLedger},
      {dm.dd_MatSetDateLedger, dm.dsd_MSDLDateLedger}, {dm.dd_InvAccDetDateLedger, dm.dsd_IADDLDateLedger},
      {dm.dd_BatchDateLedger, dm.dsd_BDLDateLedger},
  };
  const std::vector<TFamily> prepared = families();
  for (const auto& [dd, ledger] : ledgers) {
    TDynamicCDS ds;
    bind(ds, dd);
    prepareAsReport(ds, prepared[size_t(dd->DDId - 220)]);
    TDataSetDef* copy = ds.GetDataSetDef(ledger);
    for (QString name : {QStringLiteral("dl_StDate"), QStringLiteral("itr_DebAmount"), QStringLiteral("tr_Desc")})
      copy->UseField(name, nullptr, QString());
    ds.OpenOrCreate();
    ASSERT_GT(ds.RecordCount(), 0) << dd->DDId;
    int masters = 0;
    for (ds.First(); !ds.Eof(); ds.Next(), ++masters) {
      TClientDataSet* rows = nested(ds, ledger->DSName);
      ASSERT_NE(rows, nullptr) << dd->DDId;
      EXPECT_EQ(rows->RecordCount(), 0) << dd->DDId;
      // Its fields are the client's to fill.
      for (const char* name : {"dl_StDate", "itr_DebAmount", "tr_Desc"})
        EXPECT_NE(rows->FindField(QString::fromLatin1(name)), nullptr) << dd->DDId << name;
    }
    EXPECT_EQ(masters, ds.RecordCount());
  }
}

// The goods card's lines: every remainder is there, empty until the
// client's calculator runs.
TEST_P(RepDefs, AGoodsCardsLinesCarryEmptyRemainders) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  TDynamicCDS ds;
  bind(ds, dm.dd_MatTranses);
  TDataSetDef* master = ds.GetDataSetDef();
  master->WhereClause = QStringLiteral("mat_Key = %1").arg(mats[0]);
  TDataSetDef* lines = ds.GetDataSetDef(dm.dsd_MTTranses);
  prepareAsReport(ds, families().front());
  const QStringList rems = {"itr_DebRemAmount",   "itr_CreRemAmount",   "itr_DebRemPrice",  "itr_CreRemPrice",
                            "itr_DebRemSUAmount", "itr_CreRemSUAmount", "itr_DebRemInHand", "itr_CreRemInHand",
                            "itr_DebRemInDev",    "itr_CreRemInDev"};
  for (QString name : QStringList{QStringLiteral("itr_Key")} + rems)
    lines->UseField(name, nullptr, QString());
  ds.OpenOrCreate();
  ASSERT_EQ(ds.RecordCount(), 1);
  TClientDataSet* rows = nested(ds, dm.dsd_MTTranses->DSName);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->RecordCount(), 2);
  for (rows->First(); !rows->Eof(); rows->Next())
    for (const QString& name : rems) {
      TField* f = rows->FindField(name);
      ASSERT_NE(f, nullptr) << name.toStdString();
      EXPECT_TRUE(f->IsNull()) << name.toStdString();
    }
}

// A goods item's lines summed by goods: one row of the operational goods,
// found by its code's range.
TEST_P(RepDefs, TheSummedRowsOfAGoodsItemAreItsLinesTotals) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  TDynamicCDS ds;
  bind(ds, dm.dd_MatAggedTranses);
  ds.GetDataSetDef()->WhereClause = QStringLiteral("mat_Key = %1").arg(mats[0]);
  prepareAsReport(ds, families()[1]);
  TDataSetDef* summed = ds.GetDataSetDef(dm.dsd_MATTranses);
  for (QString name : {QStringLiteral("itr_AggCode"), QStringLiteral("itr_DebAmount"), QStringLiteral("itr_DebPrice")})
    summed->UseField(name, nullptr, QString());
  ds.OpenOrCreate();
  ASSERT_EQ(ds.RecordCount(), 1);
  TClientDataSet* rows = nested(ds, dm.dsd_MATTranses->DSName);
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->RecordCount(), 1);
  rows->First();
  EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_AggCode"))->AsString(), QStringLiteral("01"));
  EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebAmount"))->AsCurrency(), Currency(4));
  EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebPrice"))->AsCurrency(), Currency(200));
}

// What a client writes into an inventory report's request, doctored or
// not: a user without facility 378 reads its quantities, and null for
// every amount, however the statement reaches the sheets' values (their
// table or view, with a schema, an alias, in a subquery, behind a star, or
// in a condition, which then finds nothing); with 378 he reads them. A
// definition outside the reports (the sheet list) is read as before.
TEST_P(RepDefs, AQuantityOnlyUserReadsNoAmountsFromTheReports) {
  TInvTransRepDD_DM& trans = RequireInvTransRepDD();
  struct Report {
    const char* name;
    TDataDef* dd;
  } reports[] = {
      {"the transaction report", trans.dd_MatTranses},
      {"the goods summed by centre", trans.ReportByDDId(221)},
      {"the batches' report", trans.ReportByDDId(234)},
      {"the goods balance", RequireInvBalDD().dd_MatBal},
  };
  struct Case {
    const char* sql;
    const char* withAmounts;
    const char* without;
  } cases[] = {
      {"select sum(itr_Amount) as q, sum(itr_Price) as v from _InvTranses", "4 200", "4 -"},
      {"select sum(i.itr_Amount) as q, sum(i.itr_Price) as v from dbo.nv_InvTranses as i", "4 200", "4 -"},
      {"select sum(x.q) as q, sum(x.v) as v from (select itr_Amount as q, tr_Deb - tr_Cre as v from _InvTranses "
       "inner join [_Transes] t on t.tr_Key = itr_TransKey) x",
       "4 200", "4 -"},
      {"select sum(itr_Amount) as q, max(itr_Price) as v from _InvTranses where itr_Price > 0", "4 100", "- -"},
      {"select sum(itr_Amount) as q, (select max(tr_Deb) from _Transes) as v from _InvTranses", "4 100", "4 -"},
  };
  // otherId: the request names another definition and its table.
  auto read = [&](TDataDef* dd, const char* sql, int otherId = 0, const char* otherTable = "") {
    TDynamicCDS ds;
    bind(ds, dd);
    if (otherId > 0) {
      ds.SetDDId(otherId);
      ds.GetDataSetDef()->TableName = QString::fromLatin1(otherTable);
    }
    TClientDataSet out;
    ds.ExecStaticSQL(QString::fromLatin1(sql), &out, nullptr, {QStringLiteral("q"), QStringLiteral("v")});
    out.First();
    const auto shown = [&](const char* name) {
      TField* f = out.FieldByName(QString::fromLatin1(name));
      return f->IsNull() ? QStringLiteral("-") : f->AsCurrency().toString();
    };
    return (shown("q") + QLatin1Char(' ') + shown("v")).toStdString();
  };
  for (bool money : {true, false}) {
    SCOPED_TRACE(money ? "with 378" : "without 378");
    withoutFacilities(money ? std::vector<int>{} : std::vector<int>{378});
    for (const Report& r : reports)
      for (const Case& c : cases)
        EXPECT_EQ(read(r.dd, c.sql), money ? c.withAmounts : c.without) << r.name << ": " << c.sql;
    // Every column of the lines behind a star: the value alone is empty.
    TDynamicCDS ds;
    bind(ds, trans.dd_MatTranses);
    TClientDataSet lines;
    ds.ExecStaticSQL(QStringLiteral("select * from _InvTranses order by itr_Key"), &lines, nullptr,
                     {QStringLiteral("itr_Price"), QStringLiteral("itr_Amount")});
    ASSERT_EQ(lines.RecordCount(), 2);
    for (lines.First(); !lines.Eof(); lines.Next()) {
      EXPECT_EQ(lines.FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency(2));
      EXPECT_EQ(lines.FieldByName(QStringLiteral("itr_MatKey"))->AsInteger(), mats[0]);
      EXPECT_EQ(lines.FieldByName(QStringLiteral("itr_Price"))->IsNull(), !money);
    }
    // The sheet list is no inventory report: its reader sees the values.
    EXPECT_EQ(read(trans.dd_MatTranses, cases[0].sql, 215, "_InvArts"), cases[0].withAmounts);
  }
}

VIVUR_ACC_ROADS(RepDefs);

// The calculators over the served datasets of a report: the date ledger
// of a centre from its day totals, the running remainders of a goods
// card's lines.
class RepCalcers : public RepDefs {
 protected:
  void SetUp() override {
    RepDefs::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    F = TDateTime(std::max(int(app->SysInf().StartDate), 45010) + 30);
    c9 = insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('9', 9, 'c9') returning ic_Key");
    const int pat = insertKey(
        "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (9, 'avg', 3) returning mfp_Key");
    unitA = insertKey("insert into _Units (ut_Code, ut_Name, ut_Abbrev) values (6, 'box', 'bx') returning ut_Num");
    unitB = insertKey("insert into _Units (ut_Code, ut_Name, ut_Abbrev) values (7, 'can', 'cn') returning ut_Num");
    gA = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values ('71', 'a', ?, ?) returning mat_Key",
        {DbValue(unitA), DbValue(pat)});
    gB = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values ('72', 'b', ?, ?) returning mat_Key",
        {DbValue(unitB), DbValue(pat)});
    kind = insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (901, 'k', 0) returning iak_Key");
    stock = conn->scalar(QStringLiteral("select min(st_Key) from _Stocks")).toInt();
    // The units the session read before the fixture's.
    app->UnitsDS()->Close();
    acc = conn->scalar(QStringLiteral("select min(acc_Key) from _Accs")).toInt();
  }
  // A receipt (kind 0) or an issue (kind 6) of the centre on a day after F.
  void line(int day, int mat, int transKind, int amount, int center = 0) {
    if (center <= 0)
      center = c9;
    const int sheet =
        insertSheet({kind, F + day, int(kUserDept), stock, center, 1, 100 + day, 100 + day, 100 + day, 0});
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)}).toInt();
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OrgArtKey) "
        "values (?, 1, ?, ?, 0, 2, 1, ?) returning tr_Key",
        {DbValue(art), DbValue(acc), DbValue(Currency(amount * 10)), DbValue(art)});
    insertKey(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) values (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 2) "
        "returning itr_Key",
        {DbValue(trans), DbValue(art), DbValue::fromDateTime(F + day), DbValue(transKind), DbValue(stock),
         DbValue(center), DbValue(mat), DbValue(Currency(amount)), DbValue(Currency(amount * 10))});
  }
  // The centre's date ledger read as the report reads it, then calculated.
  QStringList ledger(bool hide) {
    TInvTransRepDD_DM& dm = RequireInvTransRepDD();
    TDynamicCDS ds;
    bind(ds, dm.dd_InvCenterDateLedger);
    ds.GetDataSetDef()->WhereClause = QStringLiteral("ic_Key = %1").arg(c9);
    TInvAggedTransParams p;
    p.AggKind = 4;
    // A designed column of the receipts' increases, as a grid column
    // registers it through the report's field-use handler.
    TDataSetDef* rows = ds.GetDataSetDef(dm.dsd_ICDLDateLedger);
    rows->OnUseField = [&p](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                            bool& changed) { p.UseField(name, sql, changed, xml); };
    QString receipts = QStringLiteral("itr_DebAmount_");
    rows->UseField(receipts, nullptr, QStringLiteral("<_VQXML InvTransKinds=\"1\"/>"));
    EXPECT_EQ(receipts, QStringLiteral("itr_DebAmount_0"));
    QString cols;
    for (int k = 0; k < InvAggedAmountKinds; ++k)
      cols += p.ColConds(k).GetColNumExpr() + QStringLiteral(", ");
    TDataSetDef* days = ds.GetDataSetDef(dm.dsd_ICDLDayLedger);
    days->TableSQL =
        QStringLiteral(
            "(select LinkKey = itr_InvCenterKey, AggDate = art_Date, EffUnit = mat_Unit, %1DebAmount = case when "
            "itr_TransKind = 0 then itr_Amount else cast(0 as money) end, CreAmount = case when itr_TransKind = 6 "
            "then itr_Amount else cast(0 as money) end, DebPrice = cast(0 as money), CrePrice = cast(0 as money), "
            "DebSUAmount = cast(0 as money), CreSUAmount = cast(0 as money), DebInHand = cast(0 as money), "
            "CreInHand = cast(0 as money), DebInDev = cast(0 as money), CreInDev = cast(0 as money), RcvInDev = "
            "cast(0 as money), ExtInDev = cast(0 as money) from _InvTranses inner join _Mats on mat_Key = "
            "itr_MatKey inner join _Arts on art_Key = itr_ArtKey) _TSQ")
            .arg(cols);
    days->WhereClause = QStringLiteral("LinkKey = :ic_Key");
    for (QString n : {QStringLiteral("tr_Desc"), QStringLiteral("itr_UnitCode"), QStringLiteral("itr_DebAmount"),
                      QStringLiteral("itr_CreAmount"), QStringLiteral("itr_DebPosAmount")})
      rows->UseField(n, nullptr, QString());
    ds.OpenOrCreate();
    EXPECT_EQ(ds.RecordCount(), 1);
    p.DateKind = 8;  // runs of a chosen number of days
    p.DayCount = 10;
    p.SingleFY = false;
    p.AllDepts = true;
    p.StDate = F;
    p.EndDate = 0;
    p.GroupByUnit = p.HideNoRemains = hide;
    TInvTransMDCalcParams cp{&p, {}};
    TClientDataSet* ledgerRows = nested(ds, dm.dsd_ICDLDateLedger->DSName);
    TClientDataSet* dayRows = nested(ds, dm.dsd_ICDLDayLedger->DSName);
    EXPECT_NE(ledgerRows, nullptr);
    EXPECT_NE(dayRows, nullptr);
    if (!ledgerRows || !dayRows)
      return {};
    TInvDateLedgerCalcer::Execute(cp, &ds, nullptr, ledgerRows, dayRows);
    QStringList out;
    for (ledgerRows->First(); !ledgerRows->Eof(); ledgerRows->Next()) {
      auto f = [&](const char* n) { return ledgerRows->FieldByName(QString::fromLatin1(n)); };
      TField* part = f("itr_DebAmount_0");
      out << QStringLiteral("%1 %2..%3 u%4 %5 +%6 -%7 =%8 r%9")
                 .arg(f("tr_Key")->AsInteger())
                 .arg(int(f("dl_StDate")->AsDateTime()) - int(F))
                 .arg(int(f("dl_EndDate")->AsDateTime()) - int(F))
                 .arg(f("itr_UnitCode")->AsString())
                 .arg(f("tr_Desc")->AsString().isEmpty() ? QStringLiteral("-") : QStringLiteral("d"))
                 .arg(f("itr_DebAmount")->AsCurrency().toString())
                 .arg(f("itr_CreAmount")->AsCurrency().toString())
                 .arg(f("itr_DebPosAmount")->AsCurrency().toString())
                 .arg(part->IsNull() ? QStringLiteral("-") : part->AsCurrency().toString());
    }
    return out;
  }
  TDateTime F = 0;
  int c9 = 0, unitA = 0, unitB = 0, gA = 0, gB = 0, kind = 0, stock = 0, acc = 0;
};

// Periods of ten days from the range's start, a run for each unit numbered
// from 1, the last cut at the latest sheet's date; with both hiding
// options a period whose changes cancel out goes, its number with it.
TEST_P(RepCalcers, TheDateLedgerCutsPeriodsPerUnitWithinTheRange) {
  line(1, gA, 0, 5);
  line(3, gA, 0, 2);
  line(15, gA, 6, 3);
  line(2, gB, 0, 4);
  line(12, gB, 0, 1);
  line(13, gB, 6, 1);
  line(25, gB, 0, 6);
  // The designed column counts the receipts alone.
  EXPECT_EQ(ledger(true), (QStringList{"1 0..9 u6 d +7 -0 =7 r7", "3 0..9 u7 d +4 -0 =4 r4",
                                       "2 10..19 u6 d +0 -3 =-3 r-", "5 20..25 u7 d +6 -0 =6 r6"}));
  EXPECT_EQ(ledger(false),
            (QStringList{"1 0..9 u6 d +7 -0 =7 r7", "3 0..9 u7 d +4 -0 =4 r4", "2 10..19 u6 d +0 -3 =-3 r-",
                         "4 10..19 u7 d +1 -1 =0 r1", "5 20..25 u7 d +6 -0 =6 r6"}));
}

// Every remainder includes its row; a master that is no single goods item
// has no quantity remainder.
TEST_P(RepCalcers, TheRemaindersAreTheRunningSumsOfTheRows) {
  line(1, mats[0], 0, 5);
  line(2, mats[0], 6, 3);
  line(3, mats[0], 0, 1);
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  for (bool single : {true, false}) {
    TDynamicCDS ds;
    bind(ds, dm.dd_MatTranses);
    ds.GetDataSetDef()->WhereClause = QStringLiteral("mat_Key = %1").arg(mats[0]);
    prepareAsReport(ds, families().front());
    TDataSetDef* lines = ds.GetDataSetDef(dm.dsd_MTTranses);
    lines->OrderByClause = QStringLiteral("itr_Date, itr_Key");
    for (QString n : {QStringLiteral("itr_DebRemAmount"), QStringLiteral("itr_CreRemAmount"),
                      QStringLiteral("itr_DebRemPrice"), QStringLiteral("itr_CreRemPrice")})
      lines->UseField(n, nullptr, QString());
    ds.OpenOrCreate();
    TClientDataSet* rows = nested(ds, dm.dsd_MTTranses->DSName);
    ASSERT_NE(rows, nullptr);
    TInvAggedTransParams p;
    TInvTransMDCalcParams cp{&p, [single](TDataSet*) { return single; }};
    TRemFieldsCalcer::Execute(cp, &ds, nullptr, rows);
    // The fixture's two receipts of 2 first, then 5 in, 3 out, 1 in.
    QStringList got;
    Currency qty, price;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      qty += rows->FieldByName(QStringLiteral("itr_DebPosAmount"))->AsCurrency();
      price += rows->FieldByName(QStringLiteral("itr_DebPosPrice"))->AsCurrency();
      EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemPrice"))->AsCurrency(), price);
      EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_CreRemPrice"))->AsCurrency(), -price);
      TField* rem = rows->FieldByName(QStringLiteral("itr_DebRemAmount"));
      got << (rem->IsNull() ? QStringLiteral("null") : rem->AsCurrency().toString());
      if (single)
        EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_CreRemAmount"))->AsCurrency(), -qty);
    }
    const QStringList expected =
        single ? QStringList{"2", "4", "9", "6", "7"} : QStringList{"null", "null", "null", "null", "null"};
    EXPECT_EQ(got, expected);
  }
}

// The row before the range: the lines before the report's start, summed by
// unit, first among the master's rows, the others numbered after it; one
// statement grouped by master gives every master what its own statement
// gives; without a start there is no such row; a master of several goods
// has no quantities in it.
TEST_P(RepCalcers, TheBeforeRangeRowSumsTheLinesBeforeTheStart) {
  line(1, mats[0], 0, 5);
  line(2, mats[0], 6, 3);
  line(3, mats[0], 0, 1);
  line(1, gA, 0, 4);
  line(4, gA, 6, 1);
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const QStringList changes = {"itr_DebAmount",   "itr_CreAmount", "itr_DebPosAmount", "itr_CrePosAmount",
                               "itr_DebPrice",    "itr_CrePrice",  "itr_DebPosPrice",  "itr_CrePosPrice",
                               "itr_DebSUAmount", "itr_DebInHand", "itr_CrePosInHand", "itr_DebInDev",
                               "itr_RcvInDev",    "itr_ExtInDev",  "itr_LineKind",     "tr_Desc"};
  // Each master's rows as "kind: changes" texts, after the calculator ran.
  auto run = [&](TDataDef* dd, TDataSetDef* linesDef, const QString& masters, TDateTime start,
                 const std::function<void(TInvTransMDCalcParams&)>& how) {
    TDynamicCDS ds;
    bind(ds, dd);
    ds.GetDataSetDef()->WhereClause = masters;
    ds.GetDataSetDef()->OrderByClause = QStringLiteral("%1").arg(dd == dm.dd_MatTranses ? "mat_Code" : "ic_Code");
    prepareAsReport(ds, dd == dm.dd_MatTranses ? families()[0] : families()[3]);
    TDataSetDef* lines = ds.GetDataSetDef(linesDef);
    for (QString n : changes)
      lines->UseField(n, nullptr, QString());
    ds.OpenOrCreate();
    TClientDataSet* rows = nested(ds, linesDef->DSName);
    EXPECT_NE(rows, nullptr);
    if (!rows)
      return QStringList();
    TInvAggedTransParams p;
    restrictNoTrans(p);
    p.StDate = start;
    TInvTransMDCalcParams cp;
    cp.Trans = &p;
    how(cp);
    THistoryRecCalcer::Execute(cp, &ds, nullptr, rows);
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next())
      for (rows->First(); !rows->Eof(); rows->Next()) {
        QStringList cells;
        for (const QString& n : changes)
          cells << rows->FieldByName(n)->AsString();
        out << cells.join(QLatin1Char('|'));
      }
    return out;
  };
  const QString both = QStringLiteral("mat_Key in (%1, %2)").arg(mats[0]).arg(gA);
  auto single = [](TDataSet*) { return true; };
  const QStringList grouped = run(dm.dd_MatTranses, dm.dsd_MTTranses, both, F + 2, [&](TInvTransMDCalcParams& c) {
    c.IsSingleGoodsMaster = single;
    c.MasterKeyColumn = QStringLiteral("itr_MatKey");
    c.MasterKeyField = QStringLiteral("mat_Key");
  });
  const QStringList each = run(dm.dd_MatTranses, dm.dsd_MTTranses, both, F + 2, [&](TInvTransMDCalcParams& c) {
    c.IsSingleGoodsMaster = single;
    c.MasterLinkCond = [](TDataSet* m) {
      return QStringLiteral("itr_MatKey = %1").arg(m->FieldByName(QStringLiteral("mat_Key"))->AsInteger());
    };
  });
  EXPECT_EQ(grouped, each);
  // Goods 01: the fixture's two receipts of 2 and the receipt of 5 before
  // the start; goods 71: its receipt of 4. Then the rows numbered.
  ASSERT_EQ(grouped.size(), 6 + 3);
  const QString desc = QString::fromUtf8(SInvHistoryRowDesc);
  EXPECT_TRUE(grouped[0].startsWith(QStringLiteral("9|0|9|-9|"))) << grouped[0].toStdString();
  EXPECT_TRUE(grouped[0].endsWith(QStringLiteral("|-1|") + desc));
  for (int i = 1; i <= 5; ++i)
    EXPECT_TRUE(grouped[i].endsWith(QStringLiteral("|%1|").arg(i))) << grouped[i].toStdString();
  EXPECT_TRUE(grouped[6].startsWith(QStringLiteral("4|0|4|-4|"))) << grouped[6].toStdString();
  EXPECT_TRUE(grouped[6].endsWith(QStringLiteral("|-1|") + desc));

  // No start: no row before it, the rows numbered all the same.
  const QStringList noStart = run(dm.dd_MatTranses, dm.dsd_MTTranses, both, 0, [&](TInvTransMDCalcParams& c) {
    c.IsSingleGoodsMaster = single;
    c.MasterKeyColumn = QStringLiteral("itr_MatKey");
    c.MasterKeyField = QStringLiteral("mat_Key");
  });
  ASSERT_EQ(noStart.size(), 7);
  EXPECT_TRUE(noStart[0].endsWith(QStringLiteral("|1|")));

  // A centre's lines are of several goods: values, no quantities.
  const QStringList centre =
      run(dm.dd_InvCenterTranses, dm.dsd_ICTTranses, QStringLiteral("ic_Key = %1").arg(c9), F + 2,
          [&](TInvTransMDCalcParams& c) {
            c.IsSingleGoodsMaster = [](TDataSet*) { return false; };
            c.MasterLinkCond = [this](TDataSet*) { return QStringLiteral("itr_InvCenterKey = %1").arg(c9); };
          });
  ASSERT_FALSE(centre.isEmpty());
  const QStringList first = centre[0].split(QLatin1Char('|'));
  EXPECT_EQ(first.mid(0, 4), (QStringList{"", "", "", ""}));
  EXPECT_NE(first[4], QString());
  EXPECT_EQ(first[14], QStringLiteral("-1"));
}

// A master of a tree level links the lines of the goods under its code: a
// range over the codes, in which "_" and "%" are only characters.
TEST_P(RepCalcers, ALevelsLinkIsTheRangeOfItsCode) {
  const int pat = conn->scalar(QStringLiteral("select min(mfp_Key) from _MatFinPats")).toInt();
  std::map<QString, int> goods;
  for (const char* code : {"8_1", "8x1", "8%2", "812"})
    goods[QString::fromLatin1(code)] = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values (?, 'g', ?, ?) returning mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(unitA), DbValue(pat)});
  int amount = 1;
  for (const auto& [code, key] : goods)
    line(1, key, 0, amount *= 2);  // 2, 4, 8, 16 in code order: 8%2, 812, 8_1, 8x1
  struct Case {
    const char* prefix;
    const char* sum;
  } cases[] = {{"8_", "8"}, {"8%", "2"}, {"81", "4"}, {"8", "30"}, {"9", ""}};
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  for (const Case& c : cases) {
    TDynamicCDS ds;
    bind(ds, dm.dd_InvCenterTranses);
    ds.GetDataSetDef()->WhereClause = QStringLiteral("ic_Key = %1").arg(c9);
    prepareAsReport(ds, families()[3]);
    TDataSetDef* lines = ds.GetDataSetDef(dm.dsd_ICTTranses);
    for (QString n : {QStringLiteral("itr_DebPrice"), QStringLiteral("itr_LineKind")})
      lines->UseField(n, nullptr, QString());
    ds.OpenOrCreate();
    TClientDataSet* rows = nested(ds, dm.dsd_ICTTranses->DSName);
    ASSERT_NE(rows, nullptr);
    TInvAggedTransParams p;
    restrictNoTrans(p);
    p.StDate = F + 2;
    TInvTransMDCalcParams cp;
    cp.Trans = &p;
    cp.IsSingleGoodsMaster = [](TDataSet*) { return false; };
    const QString prefix = QString::fromLatin1(c.prefix);
    cp.MasterLinkCond = [&](TDataSet*) {
      return QStringLiteral("(itr_InvCenterKey = %1) and %2")
          .arg(c9)
          .arg(THistoryRecCalcer::CodePrefixLink(QStringLiteral("mat_Code"), prefix));
    };
    THistoryRecCalcer::Execute(cp, &ds, nullptr, rows);
    rows->First();
    const bool before = !rows->Eof() && rows->FieldByName(QStringLiteral("itr_LineKind"))->AsInteger() == -1;
    // The prices are ten times the amounts.
    const QString got = before ? rows->FieldByName(QStringLiteral("itr_DebPrice"))->AsCurrency().toString() : QString();
    const QString want =
        *c.sum ? (Currency::fromString(QString::fromLatin1(c.sum)) * int64_t(10)).toString() : QString();
    EXPECT_EQ(got, want) << c.prefix;
  }
}

// The summed rows as the report builds them: the lines' statement from the
// aggregated parameters' select list over the line group, summed by the
// operational goods found by their code's range; a designed column sums
// the share of its condition, the first column met taking a line.
TEST_P(RepCalcers, TheSummedRowsTakeTheirDesignedColumnsShares) {
  line(1, mats[0], 0, 5);
  line(2, mats[0], 6, 3);
  line(3, mats[0], 0, 1);
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  TDynamicCDS ds;
  bind(ds, dm.dd_MatAggedTranses);
  ds.GetDataSetDef()->WhereClause = QStringLiteral("mat_Key = %1").arg(mats[0]);
  TInvAggedTransParams p;
  restrictNoTrans(p);
  p.AggKind = 2;
  p.MatLevelMode = 0;
  p.GroupByUnit = true;
  TDataSetDef* summed = ds.GetDataSetDef(dm.dsd_MATTranses);
  summed->OnUseField = [&p](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                            bool& changed) { p.UseField(name, sql, changed, xml); };
  const QString receipts = QStringLiteral("<_VQXML InvTransKinds=\"1\"/>");
  const QString issues = QStringLiteral("<_VQXML InvTransKinds=\"64\"/>");
  const QString all = QString();
  struct Column {
    const char* field;
    QString xml;
    const char* name;
  } columns[] = {{"itr_DebAmount_", receipts, "itr_DebAmount_0"},
                 {"itr_CreAmount_", issues, "itr_CreAmount_0"},
                 {"itr_CreAmount_", receipts, "itr_CreAmount_1"},
                 {"itr_DebPrice_", all, "itr_DebPrice_Null"}};
  for (const Column& c : columns) {
    QString name = QString::fromLatin1(c.field);
    summed->UseField(name, nullptr, c.xml);
    EXPECT_EQ(name, QString::fromLatin1(c.name));
  }
  for (QString n : {QStringLiteral("itr_AggCode"), QStringLiteral("itr_DebAmount"), QStringLiteral("itr_CreAmount")})
    summed->UseField(n, nullptr, QString());
  // The lines' statement over a copy of the line group.
  TDataSetDef* lines = RequireInvCommonDD().dsd_InvTransesComplete->NewDataSetDef(nullptr);
  lines->Assign(RequireInvCommonDD().dsd_InvTransesComplete);
  p.AddJoins(lines, false);
  QString where = QStringLiteral("itr_MatKey = :mat_Key");
  ASSERT_TRUE(p.BuildWhere(where, iapRange));
  summed->TableSQL =
      QStringLiteral("(select %1 %2 where %3) _TSQ").arg(p.GetAggSelectList(lines), lines->GetFromClause(), where);
  lines->Free();
  p.SetAggSource(summed);
  ds.OpenOrCreate();
  ASSERT_EQ(ds.RecordCount(), 1);
  TClientDataSet* rows = nested(ds, dm.dsd_MATTranses->DSName);
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->RecordCount(), 1);
  rows->First();
  auto value = [&](const char* n) {
    TField* f = rows->FieldByName(QString::fromLatin1(n));
    return f->IsNull() ? QStringLiteral("null") : f->AsString();
  };
  // The fixture's two receipts of 2, then 5 in, 3 out, 1 in.
  EXPECT_EQ(value("itr_AggCode"), QStringLiteral("01"));
  EXPECT_EQ(value("itr_DebAmount"), QStringLiteral("10"));
  EXPECT_EQ(value("itr_CreAmount"), QStringLiteral("3"));
  EXPECT_EQ(value("itr_DebAmount_0"), QStringLiteral("10"));
  EXPECT_EQ(value("itr_CreAmount_0"), QStringLiteral("3"));
  EXPECT_EQ(value("itr_CreAmount_1"), QStringLiteral("0"));
  EXPECT_EQ(value("itr_DebPrice_Null"), QStringLiteral("null"));
}

VIVUR_ACC_ROADS(RepCalcers);

TEST(RepCalcersShape, ColumnNumbersNameTheirComponentBases) {
  // The column numbers are those of the parameters' amount kinds.
  for (int k = 0; k < InvAggedAmountKinds; ++k)
    EXPECT_EQ(TInvAggedTransParams::AmountKindOf(TInvTransMDBaseCalcer::DetFieldName(k)), k);
  for (int bad : {-1, InvAggedAmountKinds}) {
    try {
      TInvTransMDBaseCalcer::DetFieldName(bad);
      ADD_FAILURE() << bad;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, QStringLiteral("TInvTransMDBaseCalcer.FindDetCDSField: InValid ColNum"));
    }
  }
}

// The amounts of money carry the monetary tag that the facility of
// monetary reports decides; quantities are of their unit.
TEST(RepDefsShape, AmountsCarryTheMonetaryTagAndQuantitiesTheirUnit) {
  MakeInvRepDefModules();
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  struct Case {
    const char* field;
    bool monetary;
    const char* unit;
  } cases[] = {
      {"itr_DebAmount", false, "itr_Unit"},
      {"itr_DebPosSUAmount", false, "itr_SU"},
      {"itr_DebPrice", true, ""},
      {"itr_CrePosInHand", true, ""},
      {"itr_RcvInDev", true, ""},
      {"itr_DebPosInDev_", true, ""},
      {"itr_CreAmount_", false, "itr_Unit"},
      {"itr_DebRemPrice", true, ""},
      {"itr_CreRemSUAmount", false, "itr_SU"},
      {"itr_DebRemInDev", true, ""},
  };
  for (TDataSetDef* def : {dm.dsd_MATTranses, dm.dsd_BATTranses, dm.dsd_MDLDateLedger})
    for (const Case& c : cases) {
      const TDDField* f = def->FindField(QString::fromLatin1(c.field));
      ASSERT_NE(f, nullptr) << def->Name().toStdString() << " " << c.field;
      EXPECT_EQ(f->Tag == 65536, c.monetary) << c.field;
      EXPECT_EQ(f->UnitRelation() == urMainCurrBased, c.monetary) << c.field;
      EXPECT_EQ(f->UnitIdFieldName(), QString::fromLatin1(c.unit)) << c.field;
    }
  // The date ledger's copy is the client's: no SQL, no join, no sum.
  for (int i = 0; i < dm.dsd_MDLDateLedger->Fields()->Count(); ++i) {
    const TDDField* f = dm.dsd_MDLDateLedger->Fields()->GetItem(i);
    if (f->FieldName.startsWith(QLatin1String("itr_Deb")) || f->FieldName.startsWith(QLatin1String("itr_Cre"))) {
      EXPECT_EQ(f->Kind(), dfkCltIntCalc) << f->FieldName.toStdString();
      EXPECT_TRUE(f->SQLExpr.isEmpty()) << f->FieldName.toStdString();
      EXPECT_FALSE(f->IsAggregate) << f->FieldName.toStdString();
    }
  }
  EXPECT_EQ(dm.dsd_MDLDateLedger->FindJoinTable(QStringLiteral("_Units")), nullptr);
  // Each pattern field of the parameters is a component of the summed rows.
  for (int k = 0; k < InvAggedAmountKinds; ++k) {
    int found = 0;
    for (int i = 0; i < dm.dsd_MATTranses->Fields()->Count(); ++i)
      if (TInvAggedTransParams::AmountKindOf(dm.dsd_MATTranses->Fields()->GetItem(i)->FieldName) == k)
        ++found;
    EXPECT_EQ(found, 1) << k;
  }
  // The goods set's lines are of the set's goods: that join comes last.
  const TDSDJoinTables* joins = dm.dsd_MSTTranses->JoinTables();
  EXPECT_EQ(joins->GetItem(joins->Count() - 1)->TableName, QStringLiteral("_MSLines"));
}

// The goods card's statements as its parameters write them, read against
// statements of their own over the same lines.
class MDRepParams : public RepCalcers {
 protected:
  void SetUp() override {
    RepCalcers::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    c4 = conn->scalar(QStringLiteral("select ic_Key from _InvCenters where ic_Code = '4'")).toInt();
    // Out of date order, two centres, a second goods item on the same days.
    line(5, gA, 6, 3);
    line(1, gA, 0, 5);
    line(3, gA, 0, 2, c4);
    line(2, gB, 0, 4);
    line(4, gA, 6, 1, c4);
    line(6, gB, 6, 2, c4);
  }
  void choose(TMatTransParams& p, int aggKind) {
    restrictNoTrans(p.TransParams);
    p.TransParams.StDate = p.TransParams.EndDate = 0;
    p.TransParams.PrePeriod = false;
    p.TransParams.AggKind = aggKind;
    p.MatMaster().SetMat(gA);
  }
  QList<int> keys(const QString& sql, const QVector<DbValue>& params) {
    QList<int> out;
    auto cur = conn->query(sql, params);
    while (cur->next())
      out << cur->value(0).toInt();
    return out;
  }
  // The keys of the lines the condition selects, in date order after the
  // leading order.
  QList<int> dateOrdered(const char* cond, const QVector<DbValue>& params, const char* lead = "") {
    return keys(QStringLiteral("select itr_Key from _InvTranses inner join _Arts on art_Key = itr_ArtKey inner join "
                               "_InvCenters on ic_Key = itr_InvCenterKey where %1 order by %2art_Date, art_Num, "
                               "itr_Order")
                    .arg(QLatin1String(cond), QLatin1String(lead)),
                params);
  }
  // The goods item's lines as the card reads them: their keys in order.
  QList<int> cardLines(TMatTransParams& p, bool single = true, const QString& printOrder = QString()) {
    TInvTransRepDD_DM& dm = RequireInvTransRepDD();
    TDynamicCDS ds;
    bind(ds, dm.dd_MatTranses);
    TDataSetDef* lines = ds.GetDataSetDef(dm.dsd_MTTranses);
    lines->OrderByClause = printOrder;
    p.PrepareQuery(ds.GetDataSetDef(), lines, !printOrder.isEmpty());
    QString key = QStringLiteral("itr_Key"), code = QStringLiteral("mat_Code");
    lines->UseField(key, nullptr, QString());
    ds.GetDataSetDef()->UseField(code, nullptr, QString());
    ds.OpenOrCreate();
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(p.IsSingleGoodsMaster(&ds), single);
    QList<int> out;
    TClientDataSet* rows = nested(ds, dm.dsd_MTTranses->DSName);
    EXPECT_NE(rows, nullptr);
    if (rows)
      for (rows->First(); !rows->Eof(); rows->Next())
        out << rows->FieldByName(key)->AsInteger();
    return out;
  }
  int c4 = 0;
};

// The master's lines only, by sheet date, number and line order.
TEST_P(MDRepParams, TheCardReadsTheMastersLinesInDateOrder) {
  TMatTransParams p;
  choose(p, 0);
  const QList<int> expected = dateOrdered("itr_MatKey = ?", {DbValue(gA)});
  ASSERT_EQ(expected.size(), 4);
  EXPECT_EQ(cardLines(p), expected);
}

// A filter of alternatives stays one part of the condition: the link to
// the master holds for each of them.
TEST_P(MDRepParams, AFilterOfAlternativesKeepsTheMastersLink) {
  TMatTransParams p;
  choose(p, 0);
  for (const char* code : {"9", "4"}) {
    TFilterCond* c = p.LinesFilter->Conds()->Add();
    c->FieldName = QStringLiteral("itr_InvCenterCode");
    c->CondExists = true;
    c->Operator = foEQ;
    c->CondStr = QString::fromLatin1(code);
    c->CondOp = coOr;
  }
  const QList<int> expected =
      dateOrdered("itr_MatKey = ? and itr_InvCenterKey in (?, ?)", {DbValue(gA), DbValue(c9), DbValue(c4)});
  EXPECT_EQ(cardLines(p), expected);
}

// Totals by centre: a row per centre whose sums are a grouping of the
// master's lines.
TEST_P(MDRepParams, TotalsByCentreAreTheMastersLinesGrouped) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  TMatTransParams p;
  choose(p, 1);
  TDynamicCDS ds;
  bind(ds, dm.dd_MatAggedTranses);
  TDataSetDef* summed = ds.GetDataSetDef(dm.dsd_MATTranses);
  p.PrepareQuery(ds.GetDataSetDef(), summed, false);
  for (QString name : {QStringLiteral("itr_AggCode"), QStringLiteral("itr_DebAmount"), QStringLiteral("itr_CreAmount"),
                       QStringLiteral("itr_DebPrice")})
    summed->UseField(name, nullptr, QString());
  ds.OpenOrCreate();
  ASSERT_EQ(ds.RecordCount(), 1);
  TClientDataSet* rows = nested(ds, dm.dsd_MATTranses->DSName);
  ASSERT_NE(rows, nullptr);
  QStringList got;
  for (rows->First(); !rows->Eof(); rows->Next())
    got << QStringLiteral("%1 +%2 -%3 %4")
               .arg(rows->FieldByName(QStringLiteral("itr_AggCode"))->AsString(),
                    rows->FieldByName(QStringLiteral("itr_DebAmount"))->AsCurrency().toString(),
                    rows->FieldByName(QStringLiteral("itr_CreAmount"))->AsCurrency().toString(),
                    rows->FieldByName(QStringLiteral("itr_DebPrice"))->AsCurrency().toString());
  QStringList expected;
  auto q = conn->query(QStringLiteral("select ic_Code, sum(case when itr_TransKind = 0 then itr_Amount else 0 end), "
                                      "sum(case when itr_TransKind = 6 then itr_Amount else 0 end), sum(case when "
                                      "itr_TransKind = 0 then itr_Price else 0 end) from _InvTranses inner join "
                                      "_InvCenters on ic_Key = itr_InvCenterKey where itr_MatKey = ? group by ic_Code "
                                      "order by ic_Code"),
                       {DbValue(gA)});
  while (q->next())
    expected << QStringLiteral("%1 +%2 -%3 %4")
                    .arg(q->value(0).toString(), q->value(1).toCurrency().toString(),
                         q->value(2).toCurrency().toString(), q->value(3).toCurrency().toString());
  ASSERT_EQ(expected.size(), 2);
  EXPECT_EQ(got, expected);
}

// Printing a range: every goods item of the codes a master, in code
// order, each over its own lines.
TEST_P(MDRepParams, APrintedRangeHasEachGoodsOverItsLines) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  TMatTransParams p;
  choose(p, 0);
  p.MatMaster().MstKey = 0;
  p.MatMaster().ByLevel = false;
  p.MatMaster().StCode = QStringLiteral("71");
  p.MatMaster().EndCode = QStringLiteral("72");
  TDynamicCDS ds;
  bind(ds, dm.dd_MatTranses);
  TDataSetDef* lines = ds.GetDataSetDef(dm.dsd_MTTranses);
  p.PrepareQuery(ds.GetDataSetDef(), lines, true);
  for (QString name : {QStringLiteral("itr_Key"), QStringLiteral("mat_Key")})
    (name == QLatin1String("itr_Key") ? lines : ds.GetDataSetDef())->UseField(name, nullptr, QString());
  ds.OpenOrCreate();
  QList<int> masters;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int mat = ds.FieldByName(QStringLiteral("mat_Key"))->AsInteger();
    masters << mat;
    QList<int> got;
    TClientDataSet* rows = nested(ds, dm.dsd_MTTranses->DSName);
    ASSERT_NE(rows, nullptr);
    for (rows->First(); !rows->Eof(); rows->Next())
      got << rows->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
    EXPECT_EQ(got, dateOrdered("itr_MatKey = ?", {DbValue(mat)}));
  }
  EXPECT_EQ(masters, (QList<int>{gA, gB}));
}

// Totals by unit with hiding leave out the centres whose quantities
// cancel out; either option alone keeps them.
TEST_P(MDRepParams, HidingDropsTheCentresThatCancelOut) {
  line(7, gA, 6, 1, c4);  // the centre "4" now takes in 2 and gives out 2
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const struct {
    bool byUnit, hide;
    QStringList codes;
  } cases[] = {{true, true, {"9"}}, {true, false, {"4", "9"}}, {false, true, {"4", "9"}}};
  for (const auto& c : cases) {
    TMatTransParams p;
    choose(p, 1);
    p.TransParams.GroupByUnit = c.byUnit;
    p.TransParams.HideNoRemains = c.hide;
    TDynamicCDS ds;
    bind(ds, dm.dd_MatAggedTranses);
    TDataSetDef* summed = ds.GetDataSetDef(dm.dsd_MATTranses);
    p.PrepareQuery(ds.GetDataSetDef(), summed, false);
    QString code = QStringLiteral("itr_AggCode");
    summed->UseField(code, nullptr, QString());
    ds.OpenOrCreate();
    TClientDataSet* rows = nested(ds, dm.dsd_MATTranses->DSName);
    ASSERT_NE(rows, nullptr);
    QStringList got;
    for (rows->First(); !rows->Eof(); rows->Next())
      got << rows->FieldByName(code)->AsString();
    EXPECT_EQ(got, c.codes) << c.byUnit << c.hide;
  }
}

// A summed row drills down into its own lines: those of its centre (and
// of its unit, when totalled by unit) among the master's.
TEST_P(MDRepParams, ACentresRowDrillsDownIntoItsLines) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  for (bool byUnit : {false, true}) {
    TMatTransParams p;
    choose(p, 1);
    p.TransParams.GroupByUnit = byUnit;
    TDynamicCDS ds;
    bind(ds, dm.dd_MatAggedTranses);
    TDataSetDef* summed = ds.GetDataSetDef(dm.dsd_MATTranses);
    p.PrepareQuery(ds.GetDataSetDef(), summed, false);
    for (QString name : {QStringLiteral("itr_AggCode"), QStringLiteral("itr_UnitCode")})
      summed->UseField(name, nullptr, QString());
    ds.OpenOrCreate();
    TClientDataSet* rows = nested(ds, dm.dsd_MATTranses->DSName);
    ASSERT_NE(rows, nullptr);
    int drilled = 0;
    for (rows->First(); !rows->Eof(); rows->Next(), ++drilled) {
      TMatTransParams lines;
      lines.Assign(p);
      lines.TransParams.AggKind = 0;
      AddDrillDownConds(p.TransParams, rows, lines.LinesFilter);
      const QString code = rows->FieldByName(QStringLiteral("itr_AggCode"))->AsString();
      EXPECT_EQ(cardLines(lines), dateOrdered("itr_MatKey = ? and ic_Code = ?", {DbValue(gA), DbValue(code)}))
          << code.toStdString() << byUnit;
    }
    EXPECT_EQ(drilled, 2);
  }
}

// A printed card keeps its form's order first; the date order follows.
TEST_P(MDRepParams, APrintedCardKeepsItsFormsOrderFirst) {
  TMatTransParams p;
  choose(p, 0);
  const QList<int> expected = dateOrdered("itr_MatKey = ?", {DbValue(gA)}, "itr_InvCenterKey desc, ");
  QString order = QStringLiteral("itr_InvCenterKey DESC");
  EXPECT_EQ(cardLines(p, true, order), expected);
}

// A group's card by level takes the lines of the goods under its code,
// whose "_" is a character like any other.
TEST_P(MDRepParams, AGroupsCardTakesTheGoodsUnderItsCode) {
  const int pat = conn->scalar(QStringLiteral("select min(mfp_Key) from _MatFinPats")).toInt();
  auto goods = [&](const char* code, int cdc, int level) {
    return insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_CDC, mat_Level) values (?, 'g', ?, ?, "
        "?, ?) returning mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(unitA), DbValue(pat), DbValue(cdc), DbValue(level)});
  };
  const int group = goods("8_", 1, 1);
  const int under = goods("8_1", 0, 2);
  const int sibling = goods("801", 0, 2);
  line(8, under, 0, 1);
  line(9, sibling, 0, 1);
  TMatTransParams p;
  choose(p, 0);
  p.MatMaster().MstKey = group;
  p.MatMaster().ByLevel = true;
  p.MatMaster().Level = 1;
  EXPECT_EQ(cardLines(p, false),
            keys(QStringLiteral("select itr_Key from _InvTranses where itr_MatKey = ?"), {DbValue(under)}));
}

// A centre's card: the centre's lines of every goods item, by date.
TEST_P(MDRepParams, ACentresCardReadsItsLinesOfEveryGoods) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  TICTransParams p;
  restrictNoTrans(p.TransParams);
  p.TransParams.StDate = p.TransParams.EndDate = 0;
  p.TransParams.PrePeriod = false;
  p.ICMaster().SetIC(c4);
  TDynamicCDS ds;
  bind(ds, dm.dd_InvCenterTranses);
  TDataSetDef* lines = ds.GetDataSetDef(dm.dsd_ICTTranses);
  p.PrepareQuery(ds.GetDataSetDef(), lines, false);
  QString key = QStringLiteral("itr_Key"), code = QStringLiteral("ic_Code");
  lines->UseField(key, nullptr, QString());
  ds.GetDataSetDef()->UseField(code, nullptr, QString());
  ds.OpenOrCreate();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_FALSE(p.IsSingleGoodsMaster(&ds));
  TClientDataSet* rows = nested(ds, dm.dsd_ICTTranses->DSName);
  ASSERT_NE(rows, nullptr);
  QList<int> got;
  for (rows->First(); !rows->Eof(); rows->Next())
    got << rows->FieldByName(key)->AsInteger();
  const QList<int> expected = dateOrdered("itr_InvCenterKey = ?", {DbValue(c4)});
  ASSERT_EQ(expected.size(), 3);
  EXPECT_EQ(got, expected);
}

VIVUR_ACC_ROADS(MDRepParams);

}  // namespace
