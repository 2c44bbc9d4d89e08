// The balance row conditions: the content frames laid out per report kind,
// the values written with their clamps and read back per kind, the checks
// with their messages, the detail classes, the conditions dialogs' pages
// and the range dialogs' closing rule, against the accounting server on
// both backends, in process and over vivur-server.
#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/balances/ui/Bal4Dlg.h"
#include "accounting/balances/ui/BalCondDlg.h"
#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/tests/ranges/RangeFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFileInfo>

namespace {

// Fixture for the frame and dialog tests. A test takes a laid-out frame from frame(), loads it
// with WriteControls, sometimes edits a control by hand, then reads it back with ReadControls or
// turns its check into a comparable string with failure().
class BalConds : public RangeTest {
 protected:
  static void SetUpTestSuite() {
    // This static hides RangeTest's own SetUpTestSuite, so googletest calls only this one and the
    // base set-up has to be called by hand.
    RegisterTransListDDModule();
    RangeTest::SetUpTestSuite();
  }
  // Builds a frame of the given report kind on its own right-to-left form. cols8 is 0 for the
  // four-column report and 1 for the eight-column one. Setup runs last, once the frame has its
  // parent.
  template <class F>
  F* frame(int kind, int cols8 = 0) {
    auto* form = make<TForm>();
    form->SetBounds(0, 0, 560, 460);
    form->SetBiDiMode(bdRightToLeft);
    auto* f = Create<F>(form);
    f->SetParent(form);
    f->Setup(false, kind, cols8, 1);
    return f;
  }
  // The message a check raises; empty when it passes.
  static QString failure(TBalContentFrame* f) {
    // ValidateContent reports by throwing, so a frame with several faults yields just the first
    // one. Something thrown that is not an Exception passes through and fails the test.
    try {
      f->ValidateContent();
      return {};
    } catch (const Exception& e) {
      return e.message();
    }
  }
  void shoot(TControl* c, const char* name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    SaveScreenshot(c, path);
    // QFileInfo gives size 0 for a missing file, so this one bound catches both an unwritten
    // picture and a nearly empty one.
    EXPECT_GT(QFileInfo(path).size(), 1000);
  }
  // The general-account level of the fixture's books.
  static constexpr int kAccML = 1;
};

}  // namespace

// Each case builds a fresh frame, so no panel state carries over from one kind to the next. The
// row for kind 3, for example, expects the range and search panels, leaves the tree item
// unchecked, and wants the tree line both shown and enabled.
TEST_P(BalConds, EachKindLaysOutItsControls) {
  // kind, visible panels (MD, MDD, FMD, range, set, code set, search),
  // tree item after layout (-1 kept), tree line shown, tree control enabled
  struct Case {
    int kind;
    bool md, mdd, fmd, range, set, codeSet, srch;
    int tree;
    bool treeLine, treeEnabled;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0},  {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},  {2, 0, 0, 0, 1, 0, 0, 0, 2, 1, 0},
      {3, 0, 0, 0, 1, 0, 0, 1, -1, 1, 1}, {4, 0, 0, 0, 0, 1, 0, 0, 3, 1, 0},  {5, 0, 0, 0, 0, 0, 1, 0, 3, 1, 0},
      {6, 0, 0, 0, 0, 0, 0, 0, 3, 1, 0},  {7, 1, 0, 0, 1, 0, 0, 0, 3, 1, 0},  {8, 0, 1, 0, 1, 0, 0, 0, 3, 1, 0},
      {9, 0, 0, 1, 1, 0, 0, 0, 3, 1, 0},  {10, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}, {11, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    auto* f = frame<TBalContentFrame>(c.kind);
    EXPECT_EQ(f->ReportKind(), c.kind) << "a new frame is laid out, kind " << c.kind;
    EXPECT_EQ(f->pnl_MDLevel->Visible(), c.md) << c.kind;
    EXPECT_EQ(f->pnl_MDDLevel->Visible(), c.mdd) << c.kind;
    EXPECT_EQ(f->pnl_FMDLevel->Visible(), c.fmd) << c.kind;
    EXPECT_EQ(f->pnl_CodeRange->Visible(), c.range) << c.kind;
    EXPECT_EQ(f->pnl_Set->Visible(), c.set) << c.kind;
    EXPECT_EQ(f->pnl_CodeSet->Visible(), c.codeSet) << c.kind;
    EXPECT_EQ(f->pnl_Srch->Visible(), c.srch) << c.kind;
    EXPECT_TRUE(f->pnl_AppCtrl->Visible()) << c.kind;
    // Kinds 3 and 11 carry -1: their item index is not compared.
    if (c.tree >= 0) {
      EXPECT_EQ(f->cb_TreeCtrl->ItemIndex(), c.tree) << c.kind;
    }
    EXPECT_EQ(f->cb_TreeCtrl->Visible(), c.treeLine) << c.kind;
    EXPECT_EQ(f->edt_LevelNum->Visible(), c.treeLine) << c.kind;
    EXPECT_EQ(f->cb_IncludePrevLeaves->Visible(), c.treeLine) << c.kind;
    // Kind 3 alone leaves the tree item to the user. On the other kinds with a tree line the
    // control is visible but disabled, because the kind decides the item.
    EXPECT_EQ(f->cb_TreeCtrl->Enabled(), c.treeEnabled) << c.kind;
    // The remainder controls: kind 3 of four columns only.
    EXPECT_EQ(f->pnl_RemCtrl->Visible(), c.kind == 3) << c.kind;
    // The same kind with eight columns: the remainder panel stays hidden even for kind 3.
    EXPECT_FALSE(frame<TBalContentFrame>(c.kind, 1)->pnl_RemCtrl->Visible()) << c.kind;
  }
}

// The detail list is one item shorter than the account list, so the same kind lands on a lower
// index after the first item: kind 2 expects 1 here against 2 on the account frame, and kind 4
// expects 2 against 3. Code that passes item indexes between the two frames has to allow for this.
TEST_P(BalConds, TheDetailFrameHasItsClassLineAndThreeTreeItems) {
  struct Case {
    int kind, tree;
    bool rootDet;
  } cases[] = {{1, 0, true}, {2, 1, true}, {3, -1, true}, {4, 2, false}, {6, 2, false}, {9, 2, false}, {11, -1, false}};
  for (const Case& c : cases) {
    auto* f = frame<TDBalContentFrame>(c.kind);
    EXPECT_EQ(f->cb_TreeCtrl->Items()->Count(), 3);
    EXPECT_EQ(f->pnl_RootDet->Visible(), c.rootDet) << c.kind;
    if (c.tree >= 0) {
      EXPECT_EQ(f->cb_TreeCtrl->ItemIndex(), c.tree) << c.kind;
    }
  }
  // Kind 2 fixes the tree line on its one-level item, which enables the level.
  auto* f = frame<TDBalContentFrame>(2);
  f->WriteControls({});
  EXPECT_TRUE(f->edt_LevelNum->Enabled());
  EXPECT_TRUE(f->cb_IncludePrevLeaves->Enabled());
}

TEST_P(BalConds, LevelsOutsideTheirRangeTakeTheDefault) {
  // level in, shown on the account frame, shown on the detail frame
  struct Level {
    // A level outside 1..20 is replaced by the frame's default, not pulled to the nearest bound:
    // 25 shows 1 on the account frame and 2 on the detail frame, never 20. The bounds 1 and 20
    // themselves are kept.
    int in, acc, det;
  } levels[] = {{0, kAccML, 2}, {-1, kAccML, 2}, {25, kAccML, 2}, {20, 20, 20}, {1, 1, 1}};
  for (const Level& l : levels) {
    TBalRowConds c;
    c.Level = l.in;
    auto* a = frame<TBalContentFrame>(2);
    a->WriteControls(c);
    EXPECT_EQ(a->edt_LevelNum->GetAsInteger(), l.acc) << l.in;
    auto* d = frame<TDBalContentFrame>(2);
    d->WriteControls(c);
    EXPECT_EQ(d->edt_LevelNum->GetAsInteger(), l.det) << l.in;
  }
  // Print levels keep their own bounds: 19 two levels, 18 three levels.
  struct Print {
    // The start level needs room for the levels printed below it: 19 + 1 and 18 + 2 both end at
    // 20. So 19 is kept for two levels but falls back to 1 for three, and 20 falls back for two.
    int two, three, twoShown, threeShown;
  } prints[] = {{19, 19, 19, kAccML}, {20, 18, kAccML, 18}, {0, 0, kAccML, kAccML}};
  for (const Print& p : prints) {
    TBalRowConds c;
    c.TwoLevelStart = p.two;
    c.ThreeLevelStart = p.three;
    // Kind 7 shows only the two-level panel, yet WriteControls fills the three-level box as well,
    // so one frame serves both checks.
    auto* f = frame<TBalContentFrame>(7);
    f->WriteControls(c);
    EXPECT_EQ(f->edt_MDLevel->GetAsInteger(), p.twoShown) << p.two;
    EXPECT_EQ(f->edt_MDDLevel->GetAsInteger(), p.threeShown) << p.three;
  }
  // Free levels: the second follows the first when not above it or past 20.
  struct Free {
    // The first level is settled before the second is compared with it. With 20 and 5, the first
    // falls back to 1, as no level is left below 20, and 5 then stands because it is above 1. With
    // 5 and 30, the second becomes 5 + 1 = 6.
    int first, second, firstShown, secondShown;
  } frees[] = {{3, 3, 3, 4}, {5, 30, 5, 6}, {4, 9, 4, 9}, {20, 5, kAccML, 5}, {0, 0, kAccML, kAccML + 1}};
  for (const Free& v : frees) {
    TBalRowConds c;
    c.FirstLevel = v.first;
    c.SecondLevel = v.second;
    auto* f = frame<TBalContentFrame>(9);
    f->WriteControls(c);
    EXPECT_EQ(f->edt_FMDLevel1->GetAsInteger(), v.firstShown) << v.first << "," << v.second;
    EXPECT_EQ(f->edt_FMDLevel2->GetAsInteger(), v.secondShown) << v.first << "," << v.second;
  }
}

TEST_P(BalConds, LevelLabelsNameTheLevelsBelow) {
  auto* f = frame<TBalContentFrame>(7);
  f->WriteControls({});
  // The captions come from the typed text: 18 gives 19 for two levels and 19 with 20 for three,
  // while 19 leaves no third level and shows "!!" there. Empty text, 0 and 20 show "!!" on both
  // labels.
  struct Case {
    const char *text, *two, *three;
  } cases[] = {{"19", "و 20", "!!"}, {"20", "!!", "!!"},      {"", "!!", "!!"},
               {"0", "!!", "!!"},    {"5", "و 6", "و 6 و 7"}, {"18", "و 19", "و 19 و 20"}};
  for (const Case& c : cases) {
    f->edt_MDLevel->SetText(u(c.text));
    f->edt_MDDLevel->SetText(u(c.text));
    // The change handlers are called directly, so the test does not depend on SetText raising
    // them.
    f->edt_MDLevelChange(nullptr);
    f->edt_MDDLevelChange(nullptr);
    EXPECT_EQ(f->lbl_Level2->Caption(), u(c.two)) << c.text;
    EXPECT_EQ(f->lbl_Level2_3->Caption(), u(c.three)) << c.text;
  }
  // 20 names no level below, yet passes the check.
  f->edt_MDLevel->SetText(QStringLiteral("20"));
  EXPECT_EQ(failure(f), QString());
  // The check on typed text allows up to 20, one more than the 19 that WriteControls keeps for
  // this box.
  f->edt_MDLevel->SetText(QStringLiteral("21"));
  EXPECT_EQ(failure(f), u(SBalBadLevel));
}

TEST_P(BalConds, ChecksRaiseTheFirstFaultOfTheKind) {
  const QString badAcc = u(SBalBadAccRange), badLevel = u(SBalBadLevel);
  struct Case {
    // Text order puts "2" after "10", so 2-10 is a fault and 10-2 is not. An empty end leaves the
    // range open on that side, and equal codes pass. Kinds 0, 6 and 11 accept both the reversed
    // range and level 0, since they check neither.
    int kind;
    const char *st, *end;
    int level;
    QString expected;
  } cases[] = {
      {1, "2", "10", 1, badAcc},  // codes compare as text
      {1, "10", "2", 1, {}},       {1, "11", "11", 1, {}},     {1, "", "0", 1, {}},
      {1, "9", "", 1, {}},         {2, "2", "10", 0, badAcc},  // the range before the level
      {2, "1", "2", 21, badLevel}, {3, "1", "2", 0, badLevel}, {0, "2", "10", 0, {}},
      {6, "2", "10", 0, {}},       {11, "2", "10", 0, {}},     {7, "2", "10", 1, badAcc},
  };
  for (const Case& c : cases) {
    auto* f = frame<TBalContentFrame>(c.kind);
    TBalRowConds v;
    v.StartCode = u(c.st);
    v.EndCode = u(c.end);
    // Item 2 is the one-level item. Kind 3 takes the item from the written values, and its level
    // counts only on that item, so its level 0 case needs this.
    v.TreeCtrl = 2;
    f->WriteControls(v);
    // Set after WriteControls, which would have replaced 0 or 21 with the default level and left
    // nothing for the check to find.
    f->edt_LevelNum->SetText(QString::number(c.level));
    EXPECT_EQ(failure(f), c.expected) << c.kind << " " << c.st << "-" << c.end;
  }
  // The detail side words the range its own way.
  auto* d = frame<TDBalContentFrame>(1);
  TBalRowConds v;
  v.StartCode = QStringLiteral("2");
  v.EndCode = QStringLiteral("10");
  d->WriteControls(v);
  EXPECT_EQ(failure(d), u(SBalBadDetRange));

  // Sets: none chosen.
  EXPECT_EQ(failure(frame<TBalContentFrame>(4)), u(SBalNoSet));
  EXPECT_EQ(failure(frame<TBalContentFrame>(5)), u(SBalNoCodeSet));
  // Free levels: each in 1..20, then their order, then the range.
  struct Free {
    int first, second;
    QString expected;
  } frees[] = {{4, 4, u(SBalBadLevelOrder)}, {5, 3, u(SBalBadLevelOrder)}, {3, 21, badLevel}, {3, 4, {}}};
  for (const Free& fr : frees) {
    auto* f = frame<TBalContentFrame>(9);
    // Empty conditions leave the code range open, so only the two levels can fail below.
    f->WriteControls({});
    // The levels go straight into the boxes because WriteControls would mend them first, turning 4
    // and 4 into 4 and 5.
    f->edt_FMDLevel1->SetAsInteger(fr.first);
    f->edt_FMDLevel2->SetAsInteger(fr.second);
    EXPECT_EQ(failure(f), fr.expected) << fr.first << "," << fr.second;
  }
}

TEST_P(BalConds, OnlyTheKindsValuesAreReadBack) {
  TBalRowConds in;
  in.StartCode = QStringLiteral("1");
  in.EndCode = QStringLiteral("2");
  in.NameSearch = u("بانك");
  in.CodePattern = QStringLiteral("1_0%");
  in.AppCtrl = 1;
  in.KeepZeroedSum = true;
  in.TreeCtrl = 0;
  in.Level = 3;
  in.RemCtrl = brcMaxDebRem | brcCreRemCtrl;
  in.IncludePrevLeaves = true;

  // Kind 3 reads its range, searches, remainder bits; the level only on the
  // one-level item.
  auto* f = frame<TBalContentFrame>(3);
  f->WriteControls(in);
  EXPECT_FALSE(f->cb_KeepZeroedSum->Enabled()) << "turnover rows keep no zeroed sum";
  EXPECT_FALSE(f->edt_LevelNum->Enabled());
  TBalRowConds out;
  // A marker unlike the 3 in the written values, so a level left alone by ReadControls can be told
  // from one it copied.
  out.Level = 9;
  f->ReadControls(out);
  EXPECT_EQ(out.StartCode, in.StartCode);
  EXPECT_EQ(out.EndCode, in.EndCode);
  EXPECT_EQ(out.NameSearch, in.NameSearch);
  EXPECT_EQ(out.CodePattern, in.CodePattern);
  EXPECT_EQ(out.AppCtrl, 1);
  // Disabling the box does not clear it: the written value is still read back.
  EXPECT_TRUE(out.KeepZeroedSum);
  EXPECT_EQ(out.TreeCtrl, 0);
  EXPECT_EQ(out.Level, 9) << "not on the one-level item";
  EXPECT_EQ(out.RemCtrl, in.RemCtrl);
  EXPECT_TRUE(out.IncludePrevLeaves);
  // Kind 3 lets the user choose: the level follows the choice.
  f->cb_TreeCtrl->SetItemIndex(2);
  f->cb_TreeCtrlChange(nullptr);
  EXPECT_TRUE(f->edt_LevelNum->Enabled());
  f->ReadControls(out);
  // The written 3 stayed in the box while it was disabled, so choosing the one-level item brings
  // it back.
  EXPECT_EQ(out.Level, 3);

  // Kind 0 keeps the caller's range, searches and tree item fixed on the
  // general accounts.
  auto* g = frame<TBalContentFrame>(0);
  g->WriteControls(in);
  TBalRowConds kept;
  // Another marker: the frame was loaded with "1", so finding "keep" afterwards shows that kind 0
  // does not touch the caller's code.
  kept.StartCode = QStringLiteral("keep");
  g->ReadControls(kept);
  EXPECT_EQ(kept.StartCode, QStringLiteral("keep"));
  EXPECT_TRUE(kept.NameSearch.isEmpty());
  // The written item was 0. Kind 0 reads back its own fixed item instead.
  EXPECT_EQ(kept.TreeCtrl, 1);

  // The eight-column frame hides the remainder controls; a caller that loads
  // 0 reads 0.
  auto* e = frame<TBalContentFrame>(3, 1);
  TBalRowConds eight = in;
  eight.RemCtrl = 0;
  e->WriteControls(eight);
  // out still holds the remainder bits from the kind 3 read above, so the 0 below proves that the
  // field is written and not skipped.
  e->ReadControls(out);
  EXPECT_EQ(out.RemCtrl, 0);
}

TEST_P(BalConds, SetsAndDetailClassesAreListedFromTheBooks) {
  conn->execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values ('first', 1), ('second', 2)"));
  // The key is looked up by name instead of assumed, since the insert does not set it.
  const int second = number(QStringLiteral("select as_Key from _AccSets where as_Name = 'second'"));
  auto* f = frame<TBalContentFrame>(4);
  TBalRowConds c;
  c.SetKey = second;
  f->WriteControls(c);
  // An assertion, because the lines below rely on the list. The count of 2 also requires that the
  // fixture's books start without sets.
  ASSERT_EQ(f->cb_Set->Items()->Count(), 2);
  EXPECT_EQ(f->cb_Set->GetText(), QStringLiteral("second"));
  EXPECT_EQ(failure(f), QString());
  TBalRowConds out;
  f->ReadControls(out);
  EXPECT_EQ(out.SetKey, second);
  EXPECT_TRUE(f->btn_Set->Enabled()) << "every module is fully usable";

  // Detail classes: the first-level details, "all classes" first; a class
  // that no longer exists shows all classes.
  detail({{"det_num", 12}, {"det_name", "اشخاص"}});
  detail({{"det_num", 30}, {"det_name", "پروژه"}});
  auto* d = frame<TDBalContentFrame>(1);
  // 30 is a class inserted above and 77 is not in the books. The class is matched by its number,
  // not by its row key.
  for (int cls : {30, 77}) {
    TBalRowConds dc;
    dc.RootDet = cls;
    d->WriteControls(dc);
    EXPECT_EQ(d->cb_RootDet->Items()->Strings(0), u(SBalAllDetClasses));
    // Counted from the books, so first-level details that the fixture brings along do not upset
    // the test. The extra 1 is the "all classes" line.
    EXPECT_EQ(d->cb_RootDet->Items()->Count(),
              1 + number(QStringLiteral("select count(*) from _Dets where det_ParentKey is null")));
    TBalRowConds out2;
    d->ReadControls(out2);
    // -2 stands for all classes. An unknown class is therefore not kept: 77 goes in and -2 comes
    // back.
    EXPECT_EQ(out2.RootDet, cls == 30 ? 30 : -2) << cls;
    EXPECT_EQ(out2.RootDetCaption, cls == 30 ? u("پروژه") : u(SBalAllDetClasses)) << cls;
  }
}

TEST_P(BalConds, TheDialogKeepsThePagesOfItsKind) {
  TArtParams p;
  p.AllDepts = true;
  struct Case {
    int kind;
    bool order, filter, accFilter;
  } cases[] = {{1, true, false, false}, {3, true, true, true}, {6, true, true, false}, {10, false, false, false}};
  for (const Case& c : cases) {
    TBalCondDlg* d = TBalCondDlg::Create(c.kind, p, 0);
    EXPECT_EQ(d->ts_Order != nullptr, c.order) << c.kind;
    EXPECT_EQ(d->ts_Filter != nullptr, c.filter) << c.kind;
    EXPECT_EQ(d->AccFilterFrame != nullptr, c.accFilter) << c.kind;
    // The contents page is always there; order and filter add one each. Kind 3 has 1 + 1 + 1 = 3
    // pages and kind 10 only the first.
    EXPECT_EQ(d->pc_Main->PageCount(), 1 + int(c.order) + int(c.filter)) << c.kind;
    if (c.kind == 6) {
      // One conditions page holding the amount conditions alone.
      EXPECT_EQ(d->pc_Filter, nullptr);
      EXPECT_EQ(d->AmountFilterFrame->Parent(), d->ts_Filter);
    }
    EXPECT_TRUE(d->ContentFrame->AllDepts);
    d->Free();
  }
  TBalCondDlg* d = TBalCondDlg::Create(6, p, 0);
  EXPECT_EQ(d->Caption(), u("درخت حسابها - چهار ستوني"));
  d->Free();
  TDBalCondDlg* dd = TDBalCondDlg::Create(10, p, 1);
  EXPECT_NE(dd->ts_Order, nullptr) << "the detail dialog keeps its order page";
  dd->Free();
  dd = TDBalCondDlg::Create(3, p, 1);
  EXPECT_EQ(dd->Caption(), u("گزارش دلخواه (آماري - تلفيقي) - هشت ستوني"));
  // The detail dialog reuses the AccFilterFrame member for its own frame, which can be told apart
  // by its name.
  EXPECT_EQ(dd->AccFilterFrame->Name(), QStringLiteral("DetFilterFrame"));
  dd->Free();
}

// The field kind and the searchability must both fit: other kinds are refused even when always
// searchable, and a calculated amount is refused when never searchable.
TEST_P(BalConds, AmountConditionsOfferSearchableCalculatedAmountsOnly) {
  struct Case {
    TDDFieldKind kind;
    TDDSearchability search;
    bool offered;
  } cases[] = {{dfkCltIntCalc, dsByUsageCtrl, true}, {dfkCltIntCalc, dsAlways, true}, {dfkCltIntCalc, dsNever, false},
               {dfkData, dsAlways, false},           {dfkCltCalc, dsAlways, false},   {dfkLookUp, dsAlways, false}};
  TDataSetDef* def = AccBaseDD_DM->dsd_AccBase;
  for (const Case& c : cases) {
    TDDFields fields(def);
    TDDField* fd = fields.Add();
    fd->SetKind(c.kind);
    fd->Searchability = c.search;
    // The flag starts as true, so the refused rows pass only if the filter actively clears it.
    bool accept = true;
    BalAmountFieldFilter(def, fd, accept);
    EXPECT_EQ(accept, c.offered) << int(c.kind) << " " << int(c.search);
  }
}

TEST_P(BalConds, OnlyOkChecksTheConditionsAndAFaultKeepsTheDialogOpen) {
  TArtParams p;
  auto* accFilter = make<TFilterDef>();
  auto* amountFilter = make<TFilterDef>();
  auto* sort = make<TSortDef>();
  TBalRowConds c;
  c.StartCode = QStringLiteral("2");
  c.EndCode = QStringLiteral("10");
  TBalCondDlg* d = TBalCondDlg::Create(3, p, 0);
  d->LoadConditions(c, accFilter, amountFilter, sort, AccBaseDD_DM->dsd_AccBase);
  {
    ModalSteps steps;
    // The steps are queued before ShowModal because that call blocks. The first presses OK, the
    // check fails and shows its message, the answer dismisses it, and the last step cancels the
    // dialog, which must still be open. Had OK closed it, ShowModal would have returned mrOk.
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); }).Answer(mrOk).Then([](TCustomForm* f) {
      f->SetModalResult(mrCancel);
    });
    EXPECT_EQ(d->ShowModal(), mrCancel);
    EXPECT_EQ(steps.Messages, QStringList{u(SBalBadAccRange)});
  }
  // Mended, OK closes and the values read back.
  d->ContentFrame->edt_EndCode->SetCode(QStringLiteral("3"));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    EXPECT_EQ(d->ShowModal(), mrOk);
  }
  // The controls outlive the modal run, so the values are read after ShowModal returns and before
  // Free.
  const TBalRowConds out = d->ReadConditions(c);
  EXPECT_EQ(out.EndCode, QStringLiteral("3"));
  shoot(d, "BalCondDlg.png");
  d->Free();
}

TEST_P(BalConds, TheRangeDialogsCheckOnEveryCloseButCancel) {
  TArtParams p;
  auto* filter = make<TFilterDef>();
  struct Case {
    // All three dialogs are handled through the TBal4Dlg pointer, which is why the frame types are
    // checked with casts below. They have no owner and are freed at the end.
    TBal4Dlg* dlg;
    const char* caption;
  } cases[] = {{Create<TBal4Dlg>(nullptr), "تراز و گزارشهاي 4 ستوني حسابها"},
               {Create<TBal8Dlg>(nullptr), "تراز و گزارشهاي 8 ستوني حسابها"},
               {Create<TDBal4Dlg>(nullptr), "تراز و گزارشهاي 4 ستوني تفصيليها"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.dlg->Caption(), u(c.caption));
    c.dlg->LoadRange(p, filter);
  }
  EXPECT_NE(dynamic_cast<TBal8RangeFrame*>(cases[1].dlg->RangeFrame), nullptr);
  EXPECT_NE(dynamic_cast<TDBal4RangeFrame*>(cases[2].dlg->RangeFrame), nullptr);
  // A date range outside the fiscal year fails its check on any close but
  // Cancel.
  TBal4Dlg* d = cases[0].dlg;
  // The range is switched to dates before the bad date is entered, so that the check looks at the
  // dates.
  d->RangeFrame->SetRangeKind(TBal4RangeFrame::rkDates);
  d->RangeFrame->edt_StDateFY->SetDate(EncodeDate(2019, 1, 1));
  EXPECT_THROW(d->ValidateRange(), Exception);
  ModalSteps steps;
  // Two answers for three closes: OK and Yes each show the fault and are refused, while Cancel
  // skips the check and shows nothing. ValidateRange throws when called directly, but CloseQuery
  // turns the fault into a message and a false result.
  steps.Answer(mrOk).Answer(mrOk);
  for (TModalResult r : {mrOk, mrYes, mrCancel}) {
    d->SetModalResult(r);
    EXPECT_EQ(d->CloseQuery(), r == mrCancel) << r;
  }
  EXPECT_EQ(steps.Messages.size(), 2);
  shoot(cases[1].dlg, "Bal8Dlg.png");
  for (const Case& c : cases)
    c.dlg->Free();
}

// TEST_P bodies run only for the parameters a suite is given, and this line supplies them.
VIVUR_ACC_ROADS(BalConds);
