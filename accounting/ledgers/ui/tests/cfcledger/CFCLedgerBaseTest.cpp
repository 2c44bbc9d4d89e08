// The base of the ledgers split by due date, through a test ledger of one
// account on both backends, in process and over HTTP: the lines condition
// the parameters build (read back from the tables), the running columns of
// the lines in arrival order, the three summary rows under every hide option
// and range, a master with summary rows only, three zero rows, a null
// amount, the list cut at the read limit (the after-range row from the
// server's sums, the cut reported) and the drill-down conditions of the
// summary rows; and the report frame of that ledger opened over the
// account's lines: the rows shown in due-date order between the summary
// rows, equal due dates by voucher date, module and number, the summary
// rows green in a spreadsheet and on screen, the grid's lines handed out as
// drag objects of kind 101, the cut list told under the grid, the view
// action on a line opening its voucher at that line, and on a summary row
// handing a copy of the lines filter with that row's due-date condition to
// the drill-down.
#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/CFCLedgerBase.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ParentForm.h"

namespace {

TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
Currency units(qint64 n) { return Currency::fromRaw(n * 10000); }
qint64 unitsOf(TField* f) { return f->IsNull() ? -999 : f->AsCurrency().raw() / 10000; }

class TTestCFCLedgerParams : public TCFCLedgerBaseParams {
 public:
  TTestCFCLedgerParams() : TCFCLedgerBaseParams(AccTransDD_DM->dd_AccBase, AccTransDD_DM->dsd_Transes, 0, 0) {}
  std::unique_ptr<TBaseMstParams> CreateMstParams() override { return std::make_unique<TMstAccParams>(); }
};

// The account ledger of the test: the master's lines by its key.
class TTestCFCLedgerCalcer : public TCFCLedgerBaseCalcer {
 public:
  using TCFCLedgerBaseCalcer::TCFCLedgerBaseCalcer;
  void BindFields() override {
    TCFCLedgerBaseCalcer::BindFields();
    key_ = Masters->FieldByName(QStringLiteral("acc_Key"));
  }
  void OpeningSumSQL(QString& fromWhere, QVariantList& params) override {
    fromWhere = QStringLiteral("from %1 inner join _Arts on tr_EffArtKey = art_Key where (tr_AccKey = ?)")
                    .arg(LinesSource());
    params << key_->AsInteger();
    ++OwnSums;
  }
  void OpeningSumsByKeySQL(QString& from, QString& keyColumn, QString& masterKeyField) override {
    if (!ByKey)
      return;
    from = QStringLiteral("from %1 inner join _Arts on tr_EffArtKey = art_Key").arg(LinesSource());
    keyColumn = QStringLiteral("tr_AccKey");
    masterKeyField = QStringLiteral("acc_Key");
  }
  // Whether the masters' sums are read by key; how often one master's were
  // read alone.
  bool ByKey = true;
  int OwnSums = 0;

 private:
  TField* key_ = nullptr;
};

// Kind, debit, credit, running debit, running credit, description.
struct TSplitRow {
  int kind;
  qint64 deb, cre, floatDeb, floatCre;
  QString desc;
  bool operator==(const TSplitRow&) const = default;
  friend void PrintTo(const TSplitRow& r, std::ostream* os) {
    *os << "{" << r.kind << ", " << r.deb << ", " << r.cre << ", " << r.floatDeb << ", " << r.floatCre << ", "
        << r.desc.toStdString() << "}";
  }
};

struct TSample {
  const char* label;
  qint64 deb, cre;
  TDateTime due;
};

// The test ledger on screen: the account ledger's lines read in due-date
// order, as a concrete ledger's definition orders them.
class TTestCFCFrameParams : public TCFCLedgerBaseParams {
 public:
  TTestCFCFrameParams()
      : TCFCLedgerBaseParams(LedgerDD(false, 0).DataDef, LedgerDD(false, 0).dsd_Transes, 0, 0) {}
  std::unique_ptr<TBaseMstParams> CreateMstParams() override { return std::make_unique<TMstAccParams>(); }
  void SetDetailOrderBy(TDataSetDef* linesDef) override {
    linesDef->OrderByClause = QStringLiteral("tr_DueDate, art_Date, art_OwnerSW, art_Num, tr_Order");
  }
};

// The drill-downs asked: the voucher parameters passed and the conditions
// of the filter as (field, operator, date).
struct TDrill {
  const TArtParams* art;
  std::vector<std::tuple<QString, TFilterOperator, TDateTime>> conds;
};

class TTestCFCFrame : public TCFCLedgerBaseCDSFrame {
 public:
  TTestCFCFrame() : TCFCLedgerBaseCDSFrame(std::make_unique<TTestCFCFrameParams>()) {}
  void DoCreate() override {
    DynCDS->RegisterFrame(this);
    TCFCLedgerBaseCDSFrame::DoCreate();
  }
  TReportDlg* CreateReportDlg() override { throw Exception(QStringLiteral("no dialog in this test")); }
  // The lines' grid, as a stored screen form would give it.
  TZfdDBGrid* GetDetGrid() override {
    if (!Grid && !DesignInstance) {
      Grid = Create<TZfdDBGrid>(this);
      Grid->SetParent(this);
      Grid->SetBounds(0, 0, 800, 480);
    }
    return Grid;
  }
  std::unique_ptr<TCFCLedgerBaseCalcer> CreateCalcer() override {
    return std::make_unique<TTestCFCLedgerCalcer>(WaitForm, LinesCDS(), DynCDS.get(), CFCParams(), DynCDS.get());
  }
  void DrillDown(const TArtParams& artParams, const TFilterDef* filter) override {
    TDrill d{&artParams, {}};
    for (int i = 0; i < filter->Conds()->Count(); ++i) {
      const auto* c = filter->Conds()->Items(i);
      d.conds.emplace_back(c->FieldName, c->Operator, c->CondDateTime);
    }
    Drills.push_back(d);
  }
  std::vector<TDrill> Drills;
  TZfdDBGrid* Grid = nullptr;
};

}  // namespace

class CFCLedgerBaseTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    art = std::make_unique<TArtParams>();
    art->SetupForSW(0, true, 15, ArtKindAll, D1, true, 0, 0, 0, 0);
    art->PeriodKind = 4;
    art->FromDate = FY1403();
    art->ToDate = FY1404() - 1;
    sums = std::make_unique<TDynamicCDS>();
    sums->ProviderName = QString::fromLatin1(TheDSPName);
    sums->SetDataDef(AccTransDD_DM->dd_AccBase);
    sums->AppServer = app->DCOMConn();
    const int a = addArt("A20", 20, 20, D(2024, 5, 1), D1, 0, 1, 0);
    addAcc(QStringLiteral("3"), 1, 0, QStringLiteral("سرمايه"));
    for (const TSample& s : samples) {
      const int key = addTrans(s.label, a, QStringLiteral("2"), 0, 0, 0, 0, 0, s.deb * 10000);
      conn->execute(QStringLiteral("update _Transes set tr_Cre = ?, tr_DueDate = ? where tr_Key = ?"),
                    {DbValue(units(s.cre)), s.due == 0 ? DbValue() : DbValue::fromDateTime(s.due), key});
    }
  }
  void TearDown() override {
    sums.reset();
    art.reset();
    LedgerReportTest::TearDown();
  }
  std::unique_ptr<TTestCFCLedgerParams> params(TDateTime st, TDateTime end) {
    auto p = std::make_unique<TTestCFCLedgerParams>();
    p->ArtParams().Assign(*art);
    p->ArtParams().OpeningSpecial = true;
    p->ArtParams().Untotalize = true;
    p->StDueDate = st;
    p->EndDueDate = end;
    p->HideNoDue = p->HideOldDue = p->HideWillDue = false;
    return p;
  }
  // The lines of the account the parameters' condition reads, in due order
  // (one voucher: then line order), the first `limit` of them.
  void fillLines(TTestCFCLedgerParams& p, const char* acc, int limit = 1000) {
    const int key = Accs.at(QString::fromLatin1(acc));
    static_cast<TMstAccParams&>(p.MasterParams()).SetAccKey(key);
    auto* def = Create<TDataSetDef>(nullptr);
    p.SetDetailWhere(def);
    const QString where = def->WhereClause;
    def->Free();
    const QStringList labels = select(QString(where).replace(QLatin1String(":acc_Key"), QString::number(key)));
    std::vector<const TSample*> in;
    for (const TSample& s : samples)
      if (labels.contains(QString::fromLatin1(s.label)))
        in.push_back(&s);
    std::stable_sort(in.begin(), in.end(), [](const TSample* a, const TSample* b) { return a->due < b->due; });
    master.AppendRecord({key});
    for (const TSample* s : in) {
      if (limit-- <= 0)
        break;
      lines.Append();
      lines.FieldByName(QStringLiteral("acc_Key"))->SetAsInteger(key);
      lines.FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(units(s->deb));
      if (s->cre)
        lines.FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(units(s->cre));
      lines.FieldByName(QStringLiteral("tr_DueDate"))->SetAsDateTime(s->due);
      lines.FieldByName(QStringLiteral("art_Num"))->SetAsInteger(20);
      lines.FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QString::fromLatin1(s->label));
      lines.Post();
    }
  }
  std::vector<TSplitRow> run(TTestCFCLedgerParams& p, bool* cut = nullptr) {
    TTestCFCLedgerCalcer c(nullptr, &lines, &master, p, sums.get());
    c.Run();
    if (cut)
      *cut = c.LinesCut();
    return rows();
  }
  std::vector<TSplitRow> rows() {
    std::vector<TSplitRow> out;
    for (lines.First(); !lines.Eof(); lines.Next())
      out.push_back({lines.FieldByName(QStringLiteral("tr_LineKind"))->AsInteger(),
                     unitsOf(lines.FieldByName(QStringLiteral("tr_Deb"))),
                     lines.FieldByName(QStringLiteral("tr_Cre"))->IsNull()
                         ? 0
                         : unitsOf(lines.FieldByName(QStringLiteral("tr_Cre"))),
                     unitsOf(lines.FieldByName(QStringLiteral("tr_FloatDeb"))),
                     unitsOf(lines.FieldByName(QStringLiteral("tr_FloatCre"))),
                     lines.FieldByName(QStringLiteral("tr_Desc"))->AsString()});
    return out;
  }
  // Account 2's rows due from 2024-05-01 to 2024-07-31, every category
  // shown.
  static std::vector<TSplitRow> everyCategory() {
    const QString noDue = u(SDueNoDue), oldDue = u(SDueOldDue), willDue = u(SDueWillDue);
    return {{0, 4, 0, 7, 0, "M1"},
            {0, 0, 8, 7, 8, "M2"},
            {0, 16, 0, 23, 8, "M3"},
            {0, 64, 0, 87, 8, "E1"},
            {0, 0, 64, 87, 72, "E2"},
            {-2, 1, 0, 1, 0, noDue},
            {-1, 2, 0, 3, 0, oldDue},
            {1, 32, 0, 119, 72, willDue}};
  }
  void makeDataSets() {
    master.FieldDefs().Add(QStringLiteral("acc_Key"), TFieldType::ftInteger);
    master.CreateDataSet();
    for (const char* n : {"acc_Key", "tr_LineKind", "tr_RepOrder", "art_Num", "art_NumInDept", "art_CalcNum"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n :
         {"tr_Deb", "tr_Cre", "tr_Amount", "tr_AmountNeg", "tr_RemDebPos", "tr_RemCrePos", "tr_FloatDeb", "tr_FloatCre"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
    lines.FieldDefs().Add(QStringLiteral("tr_DueDate"), TFieldType::ftDateTime);
    lines.FieldDefs().Add(QStringLiteral("tr_Desc"), TFieldType::ftWideString, 200);
    lines.FieldDefs().Add(QStringLiteral("tr_OtherDesc"), TFieldType::ftWideString, 200);
    lines.CreateDataSet();
  }

  // One voucher of 1403/02/12 on account 2, each amount a bit of its own.
  const std::vector<TSample> samples{
      {"N1", 1, 0, 0},
      {"O1", 2, 0, D(2024, 4, 1)},
      {"M1", 4, 0, D(2024, 5, 5)},
      {"M2", 0, 8, D(2024, 5, 25)},
      {"M3", 16, 0, D(2024, 6, 10)},
      {"E1", 64, 0, D(2024, 7, 5)},
      {"E2", 0, 64, D(2024, 7, 6)},
      {"W1", 32, 0, D(2024, 8, 1)},
  };
  std::unique_ptr<TArtParams> art;
  std::unique_ptr<TDynamicCDS> sums;
  TClientDataSet master, lines;
};

TEST_P(CFCLedgerBaseTest, LinesRunFromTheShownSumsAndTheSummaryRowsFollow) {
  const QString noDue = u(SDueNoDue), oldDue = u(SDueOldDue), willDue = u(SDueWillDue);
  struct Case {
    const char* what;
    const char* acc;
    TDateTime st, end;
    bool hideNoDue, hideOldDue, hideWillDue;
    std::vector<TSplitRow> want;
  };
  const Case cases[] = {
      {"every category", "2", D(2024, 5, 1), D(2024, 7, 31), false, false, false, everyCategory()},
      {"no due date hidden: the running sums start without it",
       "2", D(2024, 5, 1), D(2024, 7, 31), true, false, false,
       {{0, 4, 0, 6, 0, "M1"},
        {0, 0, 8, 6, 8, "M2"},
        {0, 16, 0, 22, 8, "M3"},
        {0, 64, 0, 86, 8, "E1"},
        {0, 0, 64, 86, 72, "E2"},
        {-1, 2, 0, 2, 0, oldDue},
        {1, 32, 0, 118, 72, willDue}}},
      {"before the range hidden: in no total",
       "2", D(2024, 5, 1), D(2024, 6, 30), false, true, false,
       {{0, 4, 0, 5, 0, "M1"},
        {0, 0, 8, 5, 8, "M2"},
        {0, 16, 0, 21, 8, "M3"},
        {-2, 1, 0, 1, 0, noDue},
        {1, 96, 64, 117, 72, willDue}}},
      {"no start: no before-range row, every due date up to the end",
       "2", 0, D(2024, 5, 31), false, false, true,
       {{0, 2, 0, 3, 0, "O1"}, {0, 4, 0, 7, 0, "M1"}, {0, 0, 8, 7, 8, "M2"}, {-2, 1, 0, 1, 0, noDue}}},
      {"no lines in the range: the summary rows alone",
       "2", D(2024, 9, 1), D(2024, 12, 31), false, false, false,
       {{-2, 1, 0, 1, 0, noDue}, {-1, 118, 72, 119, 72, oldDue}, {1, 0, 0, 119, 72, willDue}}},
      {"no lines at all: three zero rows",
       "3", D(2024, 5, 1), D(2024, 7, 31), false, false, false,
       {{-2, 0, 0, 0, 0, noDue}, {-1, 0, 0, 0, 0, oldDue}, {1, 0, 0, 0, 0, willDue}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeDataSets();
    auto p = params(c.st, c.end);
    p->HideNoDue = c.hideNoDue;
    p->HideOldDue = c.hideOldDue;
    p->HideWillDue = c.hideWillDue;
    fillLines(*p, c.acc);
    bool cut = true;
    EXPECT_EQ(run(*p, &cut), c.want);
    EXPECT_FALSE(cut);
    master.Close();
    lines.Close();
    master.FieldDefs().Clear();
    lines.FieldDefs().Clear();
  }
}

TEST_P(CFCLedgerBaseTest, TheLinesGetTheirOrderNumbersRemaindersAndAmountsAndANullCountsAsZero) {
  makeDataSets();
  auto p = params(D(2024, 5, 1), D(2024, 5, 31));
  fillLines(*p, "2");
  run(*p);
  lines.First();
  // M1, then M2 with no debit at all.
  EXPECT_EQ(lines.FieldByName(QStringLiteral("tr_RepOrder"))->AsInteger(), 1);
  EXPECT_EQ(lines.FieldByName(QStringLiteral("art_CalcNum"))->AsInteger(), 20);
  EXPECT_EQ(unitsOf(lines.FieldByName(QStringLiteral("tr_RemDebPos"))), 7);
  lines.Next();
  EXPECT_EQ(lines.FieldByName(QStringLiteral("tr_RepOrder"))->AsInteger(), 2);
  EXPECT_EQ(unitsOf(lines.FieldByName(QStringLiteral("tr_RemDebPos"))), -1);
  EXPECT_EQ(unitsOf(lines.FieldByName(QStringLiteral("tr_RemCrePos"))), 1);
  // The after-range row: its own amount both ways, its running remainder.
  lines.Last();
  EXPECT_EQ(lines.FieldByName(QStringLiteral("tr_LineKind"))->AsInteger(), 1);
  EXPECT_TRUE(lines.FieldByName(QStringLiteral("tr_RepOrder"))->IsNull());
  EXPECT_EQ(unitsOf(lines.FieldByName(QStringLiteral("tr_AmountNeg"))), 112 - 64);
  EXPECT_EQ(unitsOf(lines.FieldByName(QStringLiteral("tr_Amount"))), 64 - 112);
  EXPECT_EQ(unitsOf(lines.FieldByName(QStringLiteral("tr_RemDebPos"))), 119 - 72);
  EXPECT_EQ(lines.FieldByName(QStringLiteral("tr_OtherDesc"))->AsString(), QString::fromLatin1(SDueWillDueEn));
}

// Two of the five lines in the range read: the list is reported cut, the
// lines run as read, and the after-range row runs on from the server's sums.
TEST_P(CFCLedgerBaseTest, ACutListIsReportedAndTheAfterRangeRowComesFromTheServersSums) {
  makeDataSets();
  auto p = params(D(2024, 5, 1), D(2024, 7, 31));
  fillLines(*p, "2", 2);
  bool cut = false;
  const std::vector<TSplitRow> rows = run(*p, &cut);
  EXPECT_TRUE(cut);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1], (TSplitRow{0, 0, 8, 7, 8, "M2"}));
  EXPECT_EQ(rows.back(), (TSplitRow{1, 32, 0, 119, 72, u(SDueWillDue)}));
}

// A run over accounts 2 and 3 (a print over a code range), each master's
// lines in view while it is current: the sums of both come in one
// statement grouped by account, and each account's rows are those it gets
// with its sums read alone.
TEST_P(CFCLedgerBaseTest, TheSumsOfManyMastersComeInOneStatementByMaster) {
  const QString noDue = u(SDueNoDue), oldDue = u(SDueOldDue), willDue = u(SDueWillDue);
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey);
    makeDataSets();
    auto p = params(D(2024, 5, 1), D(2024, 7, 31));
    fillLines(*p, "2");
    fillLines(*p, "3");
    lines.SetOnFilterRecord([this](TDataSet* ds, bool& accept) {
      accept = ds->FieldByName(QStringLiteral("acc_Key"))->AsInteger() ==
               master.FieldByName(QStringLiteral("acc_Key"))->AsInteger();
    });
    master.AfterScroll = [this](TDataSet*) {
      lines.SetFiltered(false);
      lines.SetFiltered(true);
    };
    master.First();
    lines.SetFiltered(true);
    TTestCFCLedgerCalcer c(nullptr, &lines, &master, *p, sums.get());
    c.ByKey = byKey;
    c.Run();
    EXPECT_EQ(c.OwnSums, byKey ? 0 : 2);
    master.AfterScroll = nullptr;
    lines.SetFiltered(false);
    // The lines as read, then the summary rows of each account in turn.
    std::vector<TSplitRow> want = everyCategory();
    want.insert(want.end(), {{-2, 0, 0, 0, 0, noDue}, {-1, 0, 0, 0, 0, oldDue}, {1, 0, 0, 0, 0, willDue}});
    EXPECT_EQ(rows(), want);
    master.Close();
    lines.Close();
    master.FieldDefs().Clear();
    lines.FieldDefs().Clear();
  }
}

TEST_P(CFCLedgerBaseTest, TheParametersConditionsAndTheSummaryRowsDrillDown) {
  auto p = params(D(2024, 5, 1), D(2024, 7, 31));
  p->MasterParams();
  static_cast<TMstAccParams&>(p->MasterParams()).SetAccKey(Accs.at(QStringLiteral("2")));
  auto* def = Create<TDataSetDef>(nullptr);
  p->SetDetailWhere(def);
  EXPECT_TRUE(def->WhereClause.startsWith(QStringLiteral("tr_DueDate is not null AND (tr_DueDate >= ")))
      << def->WhereClause.toStdString();
  def->Free();
  struct Case {
    int kind;
    TFilterOperator op;
    TDateTime date;
  };
  for (const Case& c : {Case{-2, foIsNull, 0}, Case{-1, foLT, D(2024, 5, 1)}, Case{1, foGT, D(2024, 7, 31)}}) {
    SCOPED_TRACE(c.kind);
    auto* f = Create<TFilterDef>(nullptr);
    p->AddDrillDownCondition(c.kind, f);
    ASSERT_EQ(f->Conds()->Count(), 1);
    EXPECT_EQ(f->Conds()->Items(0)->FieldName, QStringLiteral("tr_DueDate"));
    EXPECT_EQ(f->Conds()->Items(0)->Operator, c.op);
    EXPECT_EQ(f->Conds()->Items(0)->CondDateTime, c.date);
    f->Free();
  }
  // No start: the before-range row adds no condition.
  p->StDueDate = 0;
  auto* f = Create<TFilterDef>(nullptr);
  p->AddDrillDownCondition(-1, f);
  EXPECT_EQ(f->Conds()->Count(), 0);
  f->Free();
  QVariant range;
  p->PrepareCaptions(AccTransDD_DM->dsd_AccBase, AccTransDD_DM->dsd_Transes);
  p->GetVirtualValue(DueRangeContent, range);
  EXPECT_EQ(range.toString(), u("از ابتدا تا %1").arg(SolarDateText(D(2024, 7, 31))));
}

VIVUR_CDSFRAME_ROADS(CFCLedgerBaseTest);

// The frame over account 2's lines of the sample, with two more lines due
// with M3 on 2024-06-10: Q1 on an earlier voucher of a higher number, Q2 on
// a voucher of M3's date and a lower number.
class CFCLedgerFrameTest : public CFCLedgerBaseTest {
 protected:
  void SetUp() override {
    CFCLedgerBaseTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    for (const auto& [label, voucher, num, date, deb] :
         {std::tuple{"Q1", "A30", 30, D(2024, 4, 20), 128}, std::tuple{"Q2", "A19", 19, D(2024, 5, 1), 256}}) {
      const int a = addArt(voucher, num, num, date, D1, 0, 1, 0);
      const int key = addTrans(label, a, QStringLiteral("2"), 0, 0, 0, 0, 0, deb * 10000LL);
      conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_Key = ?"),
                    {DbValue::fromDateTime(D(2024, 6, 10)), key});
    }
  }
  void TearDown() override {
    if (frame)
      frame->Free();
    CFCLedgerBaseTest::TearDown();
  }
  // The report of account 2 due from 2024-05-01 to 2024-07-31, its lines
  // read up to `limit`.
  TTestCFCFrame* open(int limit = 0) {
    frame = Create<TTestCFCFrame>();
    EXPECT_EQ(frame->DetDSD->TopRecCount, CFCLedgerTopRecCount);
    if (limit > 0)
      frame->DetDSD->TopRecCount = limit;
    // The account ledger's lines carry the line's amounts as running
    // columns of their own: a split ledger reads the plain ones.
    for (const char* plain : {"tr_Deb", "tr_Cre"})
      if (!frame->DetDSD->FindField(QString::fromLatin1(plain))) {
        TDDField* f = frame->DetDSD->Fields()->Add();
        f->FieldName = QString::fromLatin1(plain);
        f->SetDataType(dftCurrency);
        f->SetKind(dfkData);
        f->ProviderFlags = TProviderFlags();
      }
    for (QString name :
         {"tr_Key",      "tr_EffArtKey", "tr_Deb",        "tr_Cre",    "tr_Desc",      "tr_OtherDesc", "tr_DueDate",
          "tr_Order",    "art_Num",      "art_NumInDept", "art_Date",  "art_OwnerSW",  "tr_RepOrder",  "tr_FloatDeb",
          "tr_FloatCre", "tr_RemDebPos", "tr_RemCrePos",  "tr_Amount", "tr_AmountNeg", "tr_LineKind"})
      frame->DetDSD->UseField(name, nullptr, QString());
    TCFCLedgerBaseParams& p = frame->CFCParams();
    p.ArtParams().Assign(*art);
    p.ArtParams().OpeningSpecial = true;
    p.ArtParams().Untotalize = true;
    p.StDueDate = D(2024, 5, 1);
    p.EndDueDate = D(2024, 7, 31);
    p.HideNoDue = p.HideOldDue = p.HideWillDue = false;
    static_cast<TMstAccParams&>(p.MasterParams()).SetAccKey(Accs.at(QStringLiteral("2")));
    frame->RunReport(false, false);
    return frame;
  }
  // Kind, debit, credit, running debit, running credit and description of
  // each row as shown.
  std::vector<TSplitRow> shown() {
    std::vector<TSplitRow> out;
    TOrvaCDS* l = frame->LinesCDS();
    auto amount = [l](const char* name) {
      const TField* f = l->FieldByName(QString::fromLatin1(name));
      return f->IsNull() ? 0 : f->AsCurrency().raw() / 10000;
    };
    for (l->First(); !l->Eof(); l->Next())
      out.push_back({l->GetFieldInt(QStringLiteral("tr_LineKind")), amount("tr_Deb"), amount("tr_Cre"),
                     amount("tr_FloatDeb"), amount("tr_FloatCre"), l->GetFieldStr(QStringLiteral("tr_Desc"))});
    return out;
  }
  bool locateKind(int kind) { return frame->LinesCDS()->Locate(QStringLiteral("tr_LineKind"), kind); }
  TTestCFCFrame* frame = nullptr;
};

TEST_P(CFCLedgerFrameTest, TheRowsShowInDueOrderBetweenTheSummaryRowsAndRunDownConsistently) {
  open();
  const QString noDue = u(SDueNoDue), oldDue = u(SDueOldDue), willDue = u(SDueWillDue);
  EXPECT_EQ(shown(), (std::vector<TSplitRow>{{-2, 1, 0, 1, 0, noDue},
                                             {-1, 2, 0, 3, 0, oldDue},
                                             {0, 4, 0, 7, 0, "M1"},
                                             {0, 0, 8, 7, 8, "M2"},
                                             {0, 128, 0, 135, 8, "Q1"},
                                             {0, 256, 0, 391, 8, "Q2"},
                                             {0, 16, 0, 407, 8, "M3"},
                                             {0, 64, 0, 471, 8, "E1"},
                                             {0, 0, 64, 471, 72, "E2"},
                                             {1, 32, 0, 503, 72, willDue}}));
  EXPECT_EQ(frame->LinesCDS()->IndexFieldNames(),
            QStringLiteral("tr_LineKind;tr_DueDate;art_Date;art_OwnerSW;art_Num;tr_Order"));
  ASSERT_NE(frame->pnl_LimitedRead, nullptr);
  EXPECT_FALSE(frame->pnl_LimitedRead->Visible());
  // Summary rows go to a spreadsheet green, the lines in their own colour.
  for (const auto& [kind, green] : {std::pair{-2, true}, std::pair{-1, true}, std::pair{0, false}, std::pair{1, true}}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(locateKind(kind));
    EXPECT_EQ(frame->IsSummaryRow(), green);
    bool exported = true;
    TColor color = 0;
    frame->GridToExcelRow(exported, color);
    EXPECT_TRUE(exported);
    EXPECT_EQ(color, green ? TColor(DateLedgerOpeningRowColor) : TColor(0));
  }
}

// On screen the summary rows are drawn money green and the lines are not
// (the current line keeps its highlight); the grid hands out its drag
// object of kind 101 for a worksheet.
TEST_P(CFCLedgerFrameTest, TheSummaryRowsShowGreenAndTheLinesDragAsKind101) {
  open();
  TZfdDBGrid* grid = frame->GetDetGrid();
  ASSERT_NE(grid, nullptr);
  TOrvaCDS* l = frame->LinesCDS();
  auto* source = Create<TDataSource>(frame);
  source->SetDataSet(l);
  grid->SetDataSource(source);
  std::vector<int> kinds;
  for (l->First(); !l->Eof(); l->Next())
    kinds.push_back(l->GetFieldInt(QStringLiteral("tr_LineKind")));
  // The current row: the first line.
  ASSERT_TRUE(locateKind(0));
  const int current = int(std::find(kinds.begin(), kinds.end(), 0) - kinds.begin());
  const QImage shot = grid->grab().toImage();
  const QColor moneyGreen(192, 220, 192);
  for (int row = 0; row < int(kinds.size()); ++row) {
    SCOPED_TRACE(row);
    const QRect r = grid->visualRect(grid->model()->index(row, 0)).translated(grid->viewport()->pos());
    ASSERT_TRUE(shot.rect().contains(r.center()));
    const QColor seen = shot.pixelColor(r.center().x(), r.top() + 1);
    if (row == current)
      EXPECT_NE(seen, moneyGreen);
    else
      EXPECT_EQ(seen == moneyGreen, kinds[row] != 0) << seen.name().toStdString();
  }
  TDragObject* handed = nullptr;
  ASSERT_TRUE(bool(grid->OnStartDrag));
  grid->OnStartDrag(grid, handed);
  auto* drag = dynamic_cast<TOrvaDragDBGridObject*>(handed);
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->Kind, 101);
  EXPECT_EQ(drag->Frame, frame);
}

// The view action on a line opens its voucher positioned on that line, and
// drills down nowhere.
TEST_P(CFCLedgerFrameTest, TheViewActionOnALineOpensItsVoucherAtThatLine) {
  open();
  TSingleArtFrame* opened = nullptr;
  int openedFor = 0;
  TArtModule m;
  m.CreateUpdateFrame = [&](TParentForm* main, bool overall, bool, int dept, TDateTime date) {
    ++openedFor;
    opened = Create<TSingleArtFrame>(main, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, date, overall, dept, 0, main);
    QString desc = QStringLiteral("tr_Desc");
    opened->LinesDef()->UseField(desc, nullptr, QString());
    return opened;
  };
  TArtDispatcher::RegisterModule(0, m);
  TArtDispatcher::MainWindow = host;
  struct Restore {
    ~Restore() {
      TArtDispatcher::UnregisterModule(0);
      TArtDispatcher::MainWindow = nullptr;
    }
  } restore;
  TOrvaCDS* l = frame->LinesCDS();
  ASSERT_TRUE(l->Locate(QStringLiteral("tr_Desc"), QStringLiteral("M3")));
  const int line = l->GetFieldInt(QStringLiteral("tr_Key"));
  frame->btn_DetViewClick(nullptr);
  EXPECT_TRUE(frame->Drills.empty());
  ASSERT_EQ(openedFor, 1);
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(opened->TransCDS(), nullptr);
  EXPECT_EQ(opened->TransCDS()->FieldByName(QStringLiteral("tr_Key"))->AsInteger(), line);
  EXPECT_EQ(opened->TransCDS()->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("M3"));
  opened->Free();
}

// Three of the seven lines in the range read: the list is told cut under
// the grid, and the after-range row still runs on from the server's sums.
TEST_P(CFCLedgerFrameTest, ACutListIsToldUnderTheGrid) {
  open(3);
  const std::vector<TSplitRow> rows = shown();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[4], (TSplitRow{0, 128, 0, 135, 8, "Q1"}));
  EXPECT_EQ(rows[5], (TSplitRow{1, 32, 0, 503, 72, u(SDueWillDue)}));
  EXPECT_TRUE(frame->pnl_LimitedRead->Visible());
  EXPECT_EQ(frame->pnl_LimitedRead->Caption(), u(SCFCLedgerLinesCut).arg(CFCLedgerTopRecCount));
}

// A summary row drills down with a copy of the lines filter and its due-date
// condition, by the view button and by Enter; the report's own filter stays
// as it was.
TEST_P(CFCLedgerFrameTest, ASummaryRowDrillsDownWithItsDueDateCondition) {
  open();
  TFilterDef* own = frame->CFCParams().DetFilter();
  auto* kept = own->Conds()->Add();
  kept->FieldName = QStringLiteral("tr_Desc");
  kept->Operator = foIsNull;
  struct Case {
    int kind;
    bool byEnter;
    TFilterOperator op;
    TDateTime date;
  };
  for (const Case& c : {Case{-2, false, foIsNull, 0}, Case{-1, true, foLT, D(2024, 5, 1)},
                        Case{1, false, foGT, D(2024, 7, 31)}}) {
    SCOPED_TRACE(c.kind);
    frame->Drills.clear();
    ASSERT_TRUE(locateKind(c.kind));
    if (c.byEnter) {
      quint16 enter = 13;
      frame->FrameKeyDown(enter, 0);
      EXPECT_EQ(enter, 0);
    } else {
      frame->btn_DetViewClick(nullptr);
    }
    ASSERT_EQ(frame->Drills.size(), 1u);
    EXPECT_EQ(frame->Drills[0].art, &frame->CFCParams().ArtParams());
    using Cond = std::tuple<QString, TFilterOperator, TDateTime>;
    EXPECT_EQ(frame->Drills[0].conds, (std::vector<Cond>{Cond{QStringLiteral("tr_Desc"), foIsNull, 0},
                                                         Cond{QStringLiteral("tr_DueDate"), c.op, c.date}}));
    EXPECT_EQ(own->Conds()->Count(), 1);
  }
}

VIVUR_CDSFRAME_ROADS(CFCLedgerFrameTest);
