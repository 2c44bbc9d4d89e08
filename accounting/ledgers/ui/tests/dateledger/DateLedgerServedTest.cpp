// The day totals of the date ledgers read from the server on every road
// (both backends, in process and over HTTP) through the definitions and the
// parameters' clauses, and the period rows the calculator makes of them:
// one row per date and line kind, opening vouchers apart or in their
// period, the first year's closing and the later years' opening vouchers
// left out across fiscal years, the header texts.
#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"

namespace {

QString fa(const char* s) { return QString::fromUtf8(s); }

// A period row: caption, debit, credit and debit-positive remainder, in
// whole units.
struct TPeriodRow {
  QString desc;
  qint64 deb, cre, remDebPos;
  bool operator==(const TPeriodRow&) const = default;
  friend void PrintTo(const TPeriodRow& r, std::ostream* os) {
    *os << "{" << r.desc.toStdString() << ", " << r.deb << ", " << r.cre << ", " << r.remDebPos << "}";
  }
};

TClientDataSet* nested(TDataSet& ds, const char* name) {
  auto* f = dynamic_cast<TDataSetField*>(ds.FindField(QString::fromLatin1(name)));
  return f ? f->NestedDataSet() : nullptr;
}

qint64 units(TClientDataSet* ds, const char* field) {
  return ServerSumAmount(ds->FieldByName(QString::fromLatin1(field))).raw() / 10000;
}

}  // namespace

class DateLedgerServedTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterDateLedgerDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    params = std::make_unique<TAccDateLedgerMDRepParams>();
    params->DateLedgerKind = dlkFiscalYears;
    params->DateLedgerAppCtrl = dlaAll;
    params->DateLedgerShowDates = false;
    // Accounting vouchers of every state from 1403 into 1404.
    TArtParams& a = params->ArtParams();
    a.SetupForSW(0, false, 15, ArtKindAll, D1, true, FY1403(), EncodeDate(2025, 6, 1), 0, 0);
    for (int n = 1; n < ArtSWSlotCount; ++n)
      a.SWParams(n).StateSet = 0;
    static_cast<TMstAccParams&>(params->MasterParams()).SetAccKey(Accs.at(QStringLiteral("101")));
  }
  void TearDown() override {
    params.reset();
    ds.reset();
    LedgerReportTest::TearDown();
  }
  // Reads the master with its day totals and calculates its period rows.
  TDataSetDef* makeDataSet() {
    ds = std::make_unique<TDynamicCDS>();
    ds->SetDataDef(AccDateLedgerDD_DM->dd_AccDateLedger);
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds->Host = app;
    return ds->GetDataSetDef(AccDateLedgerDD_DM->dsd_DayLedger);
  }
  void read() {
    makeDataSet();
    TDataSetDef* master = ds->GetDataSetDef(nullptr);
    TDataSetDef* day = ds->GetDataSetDef(AccDateLedgerDD_DM->dsd_DayLedger);
    TDataSetDef* ledger = ds->GetDataSetDef(AccDateLedgerDD_DM->dsd_Ledger);
    for (QString f : {"acc_Key", "acc_Code", "acc_Name"})
      master->UseField(f, nullptr, QString());
    for (QString f : {"tr_RepOrder", "bal_Deb", "bal_Cre", "tr_RemDeb", "tr_RemCre", "tr_AmountNeg", "tr_Amount",
                      "tr_RemDebPos", "tr_RemCrePos", "tr_Desc", "tr_OtherDesc"})
      ledger->UseField(f, nullptr, QString());
    params->SetDetailTableSQL(day);
    params->PrepareCaptions(master, day);
    params->SetScreenMasterWhere(master);
    params->SetDetailWhere(day);
    params->SetDetailOrderBy(day);
    ds->OpenOrCreate();
    ASSERT_EQ(ds->RecordCount(), 1);
    days = nested(*ds, "DayLedgerDS");
    rows = nested(*ds, "LedgerDS");
    ASSERT_NE(days, nullptr);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->RecordCount(), 0);  // the server returns the period rows empty
    params->Calculate(nullptr, ds.get(), rows, days);
  }
  std::vector<TPeriodRow> periodRows() {
    std::vector<TPeriodRow> out;
    for (rows->First(); !rows->Eof(); rows->Next())
      out.push_back({rows->FieldByName(QStringLiteral("tr_Desc"))->AsString(), units(rows, "bal_Deb"),
                     units(rows, "bal_Cre"), units(rows, "tr_RemDebPos")});
    return out;
  }
  std::unique_ptr<TAccDateLedgerMDRepParams> params;
  std::unique_ptr<TDynamicCDS> ds;
  TClientDataSet* days = nullptr;
  TClientDataSet* rows = nullptr;
};

TEST_P(DateLedgerServedTest, AcrossFiscalYearsTheRemainderRunsOnWithoutClosingAndLaterOpenings) {
  // On 101: L1 opens 1403, L3 on 1403/02/21, L6 closes 1403, L9 opens 1404.
  read();
  ASSERT_FALSE(HasFatalFailure());
  // One day total per date: the opening of 1403 and L3.
  EXPECT_EQ(days->RecordCount(), 2);
  EXPECT_EQ(periodRows(), (std::vector<TPeriodRow>{{fa("سال مالي 1403"), 2, 0, 2}, {fa("سال مالي 1404"), 0, 0, 2}}));
  // The choice the report was built from is unchanged.
  EXPECT_EQ(params->ArtParams().SWParams(0).KindSet, ArtKindAll);
}

TEST_P(DateLedgerServedTest, OpeningVouchersApartMakeTheFirstRow) {
  params->ArtParams().OpeningSpecial = true;
  params->DateLedgerKind = dlkSolarMonths;
  params->DateLedgerAppCtrl = dlaWithMovement;
  read();
  ASSERT_FALSE(HasFatalFailure());
  // Ordered by line kind first: the opening day before the others.
  days->First();
  EXPECT_EQ(days->FieldByName(QStringLiteral("tr_LineKind"))->AsInteger(), 0);
  EXPECT_EQ(periodRows(), (std::vector<TPeriodRow>{{fa(SDateLedgerOpening), 1, 0, 1}, {fa("ارديبهشت 1403"), 1, 0, 2}}));
  rows->First();
  EXPECT_EQ(rows->FieldByName(QStringLiteral("tr_Key"))->AsInteger(), DateLedgerOpeningKey);
}

TEST_P(DateLedgerServedTest, TheLinesFilterNamesTheVoucherLineListsFields) {
  // L1 has detail 1001 on level 1, L3 none.
  auto* c = params->DetFilter()->Conds()->Add();
  c->Kind = fkAccurate;
  c->FieldName = QStringLiteral("tr_Det1Code");
  c->Operator = foIsNull;
  read();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(periodRows(), (std::vector<TPeriodRow>{{fa("سال مالي 1403"), 1, 0, 1}, {fa("سال مالي 1404"), 0, 0, 1}}));
  EXPECT_TRUE(ds->GetDataSetDef(AccDateLedgerDD_DM->dsd_DayLedger)->FindJoinTable(QStringLiteral("_Dets d1"))->AlwaysJoint);
}

TEST_P(DateLedgerServedTest, TheHeaderTextsNameTheKindAndTheRemainderFilter) {
  params->DateLedgerKind = dlkSolarMonths;
  params->DateLedgerAppCtrl = dlaWithRemainder;
  read();
  ASSERT_FALSE(HasFatalFailure());
  QVariant v;
  params->GetVirtualValue(dlcKind, v);
  EXPECT_EQ(v.toString(), fa("سرجمع برحسب ماههاي سال شمسي"));
  params->GetVirtualValue(dlcDetFilter, v);
  EXPECT_TRUE(v.toString().startsWith(fa(SDateLedgerRemainderOnly))) << v.toString().toStdString();
  params->GetVirtualValue(tmcStartDate, v);
  EXPECT_EQ(v.toDouble(), FY1403());
  params->GetVirtualValue(tmcEndDate, v);
  EXPECT_EQ(v.toDouble(), EncodeDate(2025, 6, 1));
}

TEST_P(DateLedgerServedTest, TheJoinsFollowTheLinesFilterAndTheMasterMode) {
  TDataSetDef* copy = makeDataSet();
  auto joint = [&](const char* t) { return copy->FindJoinTable(QString::fromLatin1(t))->AlwaysJoint; };
  params->SetDetailTableSQL(copy);
  EXPECT_FALSE(joint("_Accs ac"));
  EXPECT_FALSE(joint("_Dets d2"));
  EXPECT_TRUE(joint("_Arts"));
  EXPECT_EQ(copy->TableSQL, params->ArtParams().GetTransesBySWSource());
  auto* c = params->DetFilter()->Conds()->Add();
  c->FieldName = QStringLiteral("tr_Det2Code");
  c->Operator = foIsNull;
  static_cast<TMstAccParams&>(params->MasterParams()).LevelMode = 1;
  params->SetDetailTableSQL(copy);
  EXPECT_TRUE(joint("_Accs ac"));
  EXPECT_TRUE(joint("_Dets d2"));
  EXPECT_FALSE(joint("_Dets d1"));
  // A filter that no longer needs a join leaves it out again.
  params->DetFilter()->Conds()->Clear();
  static_cast<TMstAccParams&>(params->MasterParams()).LevelMode = 0;
  params->SetDetailTableSQL(copy);
  EXPECT_FALSE(joint("_Dets d2"));
}

VIVUR_CDSFRAME_ROADS(DateLedgerServedTest);

// The calculated period rows are linked to their master's account or detail
// key; rows under other masters (a set's members) keep their own link.
TEST(CalculatedRowsLink, OnlyRowsUnderTheirAccountOrDetailAreRelinked) {
  struct Case {
    const char* masterKey;
    bool detail;
    const char* linkColumn;  // null: left as defined
  } cases[] = {
      {"acc_Key", false, "tr_AccKey"},
      {"det_Key", true, "tr_Det1Key"},
      {"acc_Key", true, nullptr},
      {"sm_Key", false, nullptr},
      {nullptr, false, nullptr},  // no master at all
  };
  for (const Case& c : cases) {
    TDataSetDef* master = Create<TDataSetDef>(nullptr);
    TDataSetDef* rows = Create<TDataSetDef>(nullptr);
    if (c.masterKey) {
      master->Fields()->Add()->FieldName = QString::fromLatin1(c.masterKey);
      rows->SetMasterDataSetDef(master);
    }
    rows->TableName = QStringLiteral("_Transes");
    rows->TableSQL = QStringLiteral("own source");
    rows->WhereClause = QStringLiteral("own condition");
    LinkCalculatedRows(rows, c.detail);
    const QString what = QStringLiteral("%1 %2").arg(QString::fromLatin1(c.masterKey)).arg(c.detail);
    if (c.linkColumn) {
      TDDField* link = rows->FindField(QString::fromLatin1(c.linkColumn));
      ASSERT_TRUE(link) << qPrintable(what);
      EXPECT_EQ(link->MasterFieldName, QString::fromLatin1(c.masterKey)) << qPrintable(what);
      EXPECT_EQ(rows->TableSQL, QStringLiteral("(select top 0 * from _Transes) _Transes")) << qPrintable(what);
      EXPECT_EQ(rows->WhereClause, QStringLiteral("tr_Key < 0")) << qPrintable(what);
    } else {
      EXPECT_EQ(rows->Fields()->Count(), 0) << qPrintable(what);
      EXPECT_EQ(rows->TableSQL, QStringLiteral("own source")) << qPrintable(what);
      EXPECT_EQ(rows->WhereClause, QStringLiteral("own condition")) << qPrintable(what);
    }
    // The master first: it lets go of its rows.
    master->Free();
    rows->Free();
  }
}
