// The goods-set card's screen on both backends, in process and over
// vivur-server, on the goods card's fixture with a set for each goods
// item: a set's lines are its goods' lines (an independent statement),
// with the running value and never a row before the range; stepping
// between sets and past the last; the dialog's checks and its locked
// before-range option; facility 399.
#include "inventory/reports/ui/MatSetTransReport.h"
#include "inventory/reports/ui/tests/mattrans/MatTransFixture.h"
#include "ui/framework/MstParams.h"

namespace {

class MatSetTransScreen : public MatTransScreen {
 protected:
  void SetUp() override {
    MatTransScreen::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    s1 = insertKey("insert into _MatSets (ms_Order, ms_Name) values (1, 'set-a') returning ms_Key");
    s2 = insertKey("insert into _MatSets (ms_Order, ms_Name) values (2, 'set-b') returning ms_Key");
    insertKey("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?) returning msl_Key",
              {DbValue(s1), DbValue(gA)});
    insertKey("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?) returning msl_Key",
              {DbValue(s2), DbValue(gB)});
  }
  TMatSetTransCDSFrame* openSet(int set, int aggKind, bool before) {
    auto* f = Create<TMatSetTransCDSFrame>();
    frames.push_back(f);
    f->SetMode(aggKind);
    f->MatSetParams().MatSetMaster().SetMatSet(set);
    range(f->GetParams().TransParams, 3, before);
    f->GetParams().TransParams.AggKind = aggKind;
    f->RunReport(false, false);
    return f;
  }
  int s1 = 0, s2 = 0;
};

// The set's lines are its goods item's lines of the range in date order
// (once, however many lines of the set name it),
// each with the running value from the range's start: the option of the
// row before the range is not honoured.
TEST_P(MatSetTransScreen, ASetsCardListsItsGoodsLinesWithoutARowBeforeTheRange) {
  // The goods item named by two lines of the set still gives each of its
  // lines once.
  insertKey("insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Order) values (?, ?, 1) returning msl_Key",
            {DbValue(s1), DbValue(gA)});
  for (bool before : {false, true}) {
    SCOPED_TRACE(before ? "the row before asked for" : "plain");
    TMatSetTransCDSFrame* f = openSet(s1, 0, before);
    EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("set-a"));
    EXPECT_EQ(f->GetParams().FormIndex, 418);
    EXPECT_EQ(f->Caption(), mtFa(SMatSetTransCaption));
    const std::vector<TLine> lines = linesOf(gA, "art_Date >= ?");
    TOrvaCDS* rows = f->RowsCDS();
    ASSERT_EQ(rows->RecordCount(), int(lines.size()));
    Currency value;
    rows->First();
    EXPECT_FALSE(f->IsHistoryRow());
    for (const TLine& l : lines) {
      value += l.value;
      EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_Key"))->AsInteger(), l.key);
      EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemPrice"))->AsCurrency(), value) << l.key;
      rows->Next();
    }
  }
}

// The page buttons step by the sets' order; past the last the sets'
// message and the card stays.
TEST_P(MatSetTransScreen, SteppingGoesToTheNextSetAndStopsAtTheLast) {
  TMatSetTransCDSFrame* f = openSet(s1, 0, false);
  EXPECT_EQ(f->btn_NextPage->Hint(), QStringLiteral("مجموعه بعدي (Ctrl+PgDn)"));
  EXPECT_EQ(f->btn_PrevPage->Hint(), QStringLiteral("مجموعه قبلي (Ctrl+PgUp)"));
  f->btn_NextPage->Click();
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("set-b"));
  EXPECT_EQ(f->RowsCDS()->RecordCount(), int(linesOf(gB, "art_Date >= ?").size()));
  {
    ModalSteps said;
    said.Answer(mrOk);
    EXPECT_EQ(mtRaised([f] { f->btn_NextPage->Click(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(said.Messages, QStringList{mtFa(SNoNextSet)});
  }
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("set-b"));
}

// The dialog: the before-range option off and locked; a set must be
// chosen and the indent lie from 0 to 50 millimetres; the chosen set
// becomes the master.
TEST_P(MatSetTransScreen, TheDialogNeedsASetAndKeepsTheRowBeforeTheRangeOff) {
  auto* f = Create<TMatSetTransCDSFrame>();
  frames.push_back(f);
  f->SetMode(0);
  f->GetParams().TransParams.PrePeriod = true;
  auto* d = Create<TMatSetTransDlg>(nullptr);
  EXPECT_EQ(d->Caption(), mtFa("عمليات مجموعه كالا"));
  d->ParamsToControls(f);
  EXPECT_FALSE(d->AggedTransFrame->cb_IncludeHistory->Checked());
  EXPECT_FALSE(d->AggedTransFrame->cb_IncludeHistory->Enabled());
  auto* content = dynamic_cast<TMatSetMDRepContentFrame*>(d->ContentFrame);
  ASSERT_NE(content, nullptr);
  ASSERT_EQ(content->cb_Set->Items()->Count(), 2);
  content->cb_Set->SetItemIndex(-1);
  EXPECT_EQ(mtRaised([content] { content->Check(); }), mtFa(SMatSetNotChosen));
  content->cb_Set->SetItemIndex(1);
  const struct {
    double indent;
    bool ok;
  } indents[] = {{0, true}, {50, true}, {50.1, false}, {60, false}, {12, true}};
  for (const auto& c : indents) {
    content->edt_CreLineIndent->SetAsFloat(c.indent);
    EXPECT_EQ(mtRaised([content] { content->Check(); }).isEmpty(), c.ok) << c.indent;
  }
  d->ControlsToParams(f);
  d->Free();
  EXPECT_EQ(f->MatSetParams().MatSetMaster().MstKey, s2);
  EXPECT_FALSE(f->GetParams().TransParams.PrePeriod);
}

// Without facility 399 nothing opens.
TEST_P(MatSetTransScreen, TheOpenerNeedsTheGoodsSetReportFacility) {
  withoutFacilities({FacMatSetTrans});
  ModalSteps refused;
  refused.Answer(mrOk);
  EXPECT_NE(mtRaised([] { NewMatSetTransReport(); }), QString());
  for (QWidget* w : host->findChildren<QWidget*>())
    EXPECT_EQ(dynamic_cast<TMatSetTransCDSFrame*>(w), nullptr);
}

VIVUR_ACC_ROADS(MatSetTransScreen);

}  // namespace
