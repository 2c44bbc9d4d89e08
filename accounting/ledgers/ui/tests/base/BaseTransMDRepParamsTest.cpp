// The parameters every report of voucher lines under a master shares: the
// print options kept in the user's settings, the lines' row source and
// ledger order, the header values, and the conditions other reports add
// for a line's details and tags.
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "reports/BooksFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

#include <memory>

namespace {

class TProbeParams : public TBaseTransMDRepParams {
 public:
  TProbeParams() : TBaseTransMDRepParams(nullptr, nullptr, false, 0, 0) {}
  void StepMaster(bool) override {}
};

// A report that prints its masters even without lines, whatever the user's
// setting (as the set reports do).
class TForcedProbeParams : public TProbeParams {
 public:
  TForcedProbeParams() { ForcePrintEmptyMasters(); }
};

}  // namespace

class BaseTransMDRepParamsTest : public BooksTest {
 protected:
  TDataSetDef* linesDef() {
    if (!holder)
      holder = Create<TComponent>(nullptr);
    auto* d = Create<TDataSetDef>(holder);
    d->TableName = QStringLiteral("_Transes");
    return d;
  }
  void TearDown() override {
    if (holder)
      holder->Free();
    BooksTest::TearDown();
  }
  TComponent* holder = nullptr;
};

TEST_P(BaseTransMDRepParamsTest, PrintOptionsLiveInTheUsersSettings) {
  TSettings* s = app->GetSettings();
  s->MDPrnForceNewPage = true;
  s->MDPrnResetPageNum = false;
  s->MDPrnHideEmpty = true;
  s->MDPrnCreIndent = 7.5;
  TProbeParams p;
  EXPECT_TRUE(p.EachMasterInNewPage());
  EXPECT_FALSE(p.ResetPageNum());
  EXPECT_FALSE(p.PrintEmptyMasters());
  EXPECT_EQ(p.CreLineIndent(), 7.5);
  EXPECT_EQ(p.DetFilter()->Kind, TransFilterGroup);
  // Another report takes them over, and the settings hold them for the next.
  TProbeParams q;
  p.SetResetPageNum(true);
  p.SetPrintEmptyMasters(true);
  p.SetCreLineIndent(3);
  p.DetFilter()->Desc = QStringLiteral("شرط");
  p.ArtParams().AccKey = 42;
  q.AssignParams(p);
  EXPECT_TRUE(q.ResetPageNum());
  EXPECT_TRUE(q.PrintEmptyMasters());
  EXPECT_EQ(q.CreLineIndent(), 3);
  EXPECT_EQ(q.DetFilter()->Desc, QStringLiteral("شرط"));
  EXPECT_EQ(q.ArtParams().AccKey, 42);
  EXPECT_TRUE(s->MDPrnResetPageNum);
  EXPECT_FALSE(s->MDPrnHideEmpty);
  EXPECT_EQ(s->MDPrnCreIndent, 3);
  EXPECT_TRUE(TProbeParams().PrintEmptyMasters());
}

// A copy is no choice of the user's: parameters copied, into a report of
// either kind, carry the source's options (a forced option stays forced,
// into a copy of the copy too) and leave every setting as the user last
// chose it, even where the source's options differ from it. A user's own
// choice on a forced report is stored.
TEST_P(BaseTransMDRepParamsTest, CopiedParametersLeaveTheUsersSettings) {
  TSettings* s = app->GetSettings();
  struct Case {
    const char* what;
    bool sourceForced, targetForced;
  } cases[] = {{"plain into plain", false, false},
               {"forced into plain", true, false},
               {"forced into forced", true, true},
               {"plain into forced", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s->MDPrnHideEmpty = true;
    std::unique_ptr<TProbeParams> source = c.sourceForced ? std::make_unique<TForcedProbeParams>() : std::make_unique<TProbeParams>();
    std::unique_ptr<TProbeParams> target = c.targetForced ? std::make_unique<TForcedProbeParams>() : std::make_unique<TProbeParams>();
    EXPECT_EQ(source->PrintEmptyMasters(), c.sourceForced);
    source->SetEachMasterInNewPage(true);
    source->SetResetPageNum(true);
    source->SetCreLineIndent(4);
    // The user changes every option elsewhere before the copy.
    s->MDPrnHideEmpty = false;
    s->MDPrnForceNewPage = false;
    s->MDPrnResetPageNum = false;
    s->MDPrnCreIndent = 2;
    const bool printEmpty = c.sourceForced || c.targetForced;
    target->AssignParams(*source);
    TProbeParams again;
    again.AssignParams(*target);
    for (const TProbeParams* p : {target.get(), &again}) {
      EXPECT_EQ(p->PrintEmptyMasters(), printEmpty);
      EXPECT_TRUE(p->EachMasterInNewPage());
      EXPECT_TRUE(p->ResetPageNum());
      EXPECT_EQ(p->CreLineIndent(), 4);
    }
    EXPECT_FALSE(s->MDPrnHideEmpty);
    EXPECT_FALSE(s->MDPrnForceNewPage);
    EXPECT_FALSE(s->MDPrnResetPageNum);
    EXPECT_EQ(s->MDPrnCreIndent, 2);
  }
  // The user's own choice on a forced report is stored, and copied as the
  // value it is.
  s->MDPrnHideEmpty = true;
  TForcedProbeParams chosen;
  chosen.SetPrintEmptyMasters(false);
  EXPECT_FALSE(chosen.PrintEmptyMasters());
  EXPECT_TRUE(s->MDPrnHideEmpty);
  chosen.SetPrintEmptyMasters(true);
  EXPECT_FALSE(s->MDPrnHideEmpty);
  s->MDPrnHideEmpty = true;
  TProbeParams plain;
  plain.AssignParams(chosen);
  EXPECT_TRUE(plain.PrintEmptyMasters());
  EXPECT_TRUE(s->MDPrnHideEmpty);
}

TEST_P(BaseTransMDRepParamsTest, LinesComeFromTheModulesRowSourceInLedgerOrder) {
  TProbeParams p;
  TDataSetDef* lines = linesDef();
  p.SetDetailTableSQL(lines);
  EXPECT_EQ(lines->TableSQL, p.ArtParams().GetTransesBySWSource());
  EXPECT_TRUE(lines->TableSQL.startsWith(QStringLiteral("zsf_TransesBySW(")));
  p.SetDetailOrderBy(lines);
  EXPECT_EQ(lines->OrderByClause, QStringLiteral("art_Date,art_OwnerSW,art_Num,tr_Order"));
}

TEST_P(BaseTransMDRepParamsTest, HeaderValuesByContentId) {
  TProbeParams p;
  p.ArtParams().DetLevels = 1 | 4 | 16;
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = 0;
  p.ArtParams().ToDate = 0;
  p.PrepareCaptions(nullptr, linesDef());
  struct Case {
    int id;
    QVariant expected;
  } cases[] = {
      {tmcDetLevels, QStringLiteral("1 - 3 - 5")},
      {tmcPeriod, p.ArtParams().GetPeriodText()},
      {tmcDepts, p.ArtParams().GetDeptText()},
      {tmcSWSummary, p.ArtParams().GetSWSummaryText()},
      {tmcDetFilter, QString()},
  };
  for (const Case& c : cases) {
    QVariant v;
    p.GetVirtualValue(c.id, v);
    EXPECT_EQ(v, c.expected) << c.id;
  }
  QVariant start;
  p.GetVirtualValue(tmcStartDate, start);
  EXPECT_EQ(start, p.ArtParams().GetStartDate() == 0 ? QVariant() : QVariant(double(p.ArtParams().GetStartDate())));
  // Before any captions the dates are zero, which reads as Null.
  TProbeParams fresh;
  for (int id : {int(tmcStartDate), int(tmcEndDate)}) {
    QVariant v = 1;
    fresh.GetVirtualValue(id, v);
    EXPECT_TRUE(v.isNull()) << id;
  }
  // An id of no header value leaves the value.
  QVariant kept = QStringLiteral("x");
  p.GetVirtualValue(150, kept);
  EXPECT_EQ(kept, QStringLiteral("x"));
}

// A detail's code: none, exactly, or it and the codes under it with the
// code's own wildcards matching only themselves.
TEST_P(BaseTransMDRepParamsTest, DetailCodeConditions) {
  struct Case {
    QString code;
    bool exact;
    TFilterOperator op;
    QString shown;
  } cases[] = {
      {QString(), false, foIsNull, QString()},
      {QStringLiteral("101"), true, foEQ, QChar(RLMChar) + QStringLiteral("101")},
      {QStringLiteral("1_%"), false, foStartsWith, QChar(RLMChar) + QStringLiteral("1_%*")},
  };
  for (const Case& c : cases) {
    auto* f = Create<TFilterDef>(nullptr);
    AddDetCodeCond(3, c.code, c.exact, f);
    ASSERT_EQ(f->Conds()->Count(), 1);
    const TFilterCond* k = f->Conds()->Items(0);
    EXPECT_EQ(k->FieldName, QStringLiteral("tr_Det3Code"));
    EXPECT_EQ(k->InfFieldDesc, QStringLiteral("كد تفصيلي 3"));
    EXPECT_EQ(k->Operator, c.op) << c.code.toStdString();
    EXPECT_EQ(k->InfStr, c.shown);
    f->Free();
  }
}

// Bit i of the mask stands for line tag i; only enabled tags count.
TEST_P(BaseTransMDRepParamsTest, RowTagsByBitOfTheirNumber) {
  TATTags* tags = app->TagsDef()->TransTags();
  tags->SetFixedCount(TransTagCount);
  for (int i = 1; i <= 3; ++i) {
    tags->GetTag(i)->Enabled = i != 3;
    tags->GetTag(i)->IncludePickList = false;
    tags->GetTag(i)->Desc = QStringLiteral("ب%1").arg(i);
  }
  TClientDataSet ds;
  for (int i = 1; i <= 3; ++i)
    ds.FieldDefs().Add(QStringLiteral("tr_Tag%1").arg(i), TFieldType::ftInteger);
  ds.CreateDataSet();
  ds.AppendRecord({10, 20, 30});
  auto* f = Create<TFilterDef>(nullptr);
  AddRowTagConds(&ds, (1 << 1) | (1 << 3), f, 0);
  ASSERT_EQ(f->Conds()->Count(), 1);
  EXPECT_EQ(f->Conds()->Items(0)->FieldName, QStringLiteral("tr_Tag1"));
  EXPECT_EQ(f->Conds()->Items(0)->CondInt, 10);
  EXPECT_EQ(f->Conds()->Items(0)->InfFieldDesc, QStringLiteral("شماره ب1 رخداد"));
  f->Free();
}

// A line's combination: no detail at level 1, a parent detail and what lies
// under it at level 2, a leaf exactly at level 4, and an enabled tag's value;
// the filter is named after both kinds.
TEST_P(BaseTransMDRepParamsTest, ComboConditionsOfALine) {
  TATTags* tags = app->TagsDef()->TransTags();
  tags->SetFixedCount(TransTagCount);
  tags->GetTag(2)->Enabled = true;
  tags->GetTag(2)->IncludePickList = false;
  tags->GetTag(5)->Enabled = false;
  const int dets[5] = {-1, Dets["10"], 0, Dets["1001"], 0};
  int tagValues[15] = {};
  tagValues[1] = 5;
  tagValues[4] = 7;  // a tag not in use adds nothing
  auto* f = Create<TFilterDef>(nullptr);
  AddComboConds(dets, tagValues, f);
  struct Expected {
    const char* field;
    TFilterOperator op;
    QString value;
  } expected[] = {
      {"tr_Det1Code", foIsNull, QString()},
      {"tr_Det2Code", foStartsWith, QStringLiteral("10")},
      {"tr_Det4Code", foEQ, QStringLiteral("1001")},
      {"tr_Tag2", foEQ, QString()},
  };
  ASSERT_EQ(f->Conds()->Count(), 4);
  for (int i = 0; i < 4; ++i) {
    const TFilterCond* c = f->Conds()->Items(i);
    EXPECT_EQ(c->FieldName, QString::fromLatin1(expected[i].field)) << i;
    EXPECT_EQ(c->Operator, expected[i].op) << i;
    if (!expected[i].value.isEmpty()) {
      EXPECT_EQ(c->CondStr, expected[i].value) << i;
    }
  }
  EXPECT_EQ(f->Conds()->Items(3)->CondInt, 5);
  EXPECT_TRUE(f->Desc.contains(QStringLiteral("تركيب حساب، تفصيلي(ها) و برچسب(ها)"))) << f->Desc.toStdString();
  f->Free();
}

VIVUR_CDSFRAME_ROADS(BaseTransMDRepParamsTest);
