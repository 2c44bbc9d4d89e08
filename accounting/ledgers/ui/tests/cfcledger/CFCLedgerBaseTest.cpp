// The base of the ledgers split by due date, through a test ledger of one
// account on both backends, in process and over HTTP: the lines condition
// the parameters build (read back from the tables), the running columns of
// the lines in arrival order, the three summary rows under every hide option
// and range, a master with summary rows only, three zero rows, a null
// amount, the list cut at the read limit (the after-range row from the
// server's sums, the cut reported) and the drill-down conditions of the
// summary rows.
#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/CFCLedgerBase.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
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
  }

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
  void makeDataSets() {
    master.FieldDefs().Add(QStringLiteral("acc_Key"), TFieldType::ftInteger);
    master.CreateDataSet();
    for (const char* n : {"tr_LineKind", "tr_RepOrder", "art_Num", "art_NumInDept", "art_CalcNum"})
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
      {"every category",
       "2", D(2024, 5, 1), D(2024, 7, 31), false, false, false,
       {{0, 4, 0, 7, 0, "M1"},
        {0, 0, 8, 7, 8, "M2"},
        {0, 16, 0, 23, 8, "M3"},
        {0, 64, 0, 87, 8, "E1"},
        {0, 0, 64, 87, 72, "E2"},
        {-2, 1, 0, 1, 0, noDue},
        {-1, 2, 0, 3, 0, oldDue},
        {1, 32, 0, 119, 72, willDue}}},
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
