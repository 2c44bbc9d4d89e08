// The request picker and the request sheet range frame on both backends,
// in process and over vivur-server: the picker's lookups by series/number
// and date, its steps and its limits without 215 and 216; the frame's
// checks in their order and its line-filter mode.
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/requests/ui/InvPreArtParamsFrame.h"
#include "inventory/requests/ui/InvPreArtSelectDlg.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Runs the picker's parameters without a window, then the picker dialog and the range frame with
// their controls set from code and never shown modally. params() builds a filter, dialog() loads
// it into a picker, and frame() creates a bare frame that the test loads itself. Both keep what
// they create in owned, which TearDown empties, so a test must not free these objects.
class RequestPick : public RequestScreens {
 protected:
  std::unique_ptr<TInvPreArtSelectParams> params(bool allDepts = true) {
    auto p = std::make_unique<TInvPreArtSelectParams>();
    p->SetArtKind(kind);
    p->AllDepts = allDepts;
    p->Dept = kUserDept;
    p->SetFiscalYear(2);  // 2024: the years run from 2022
    return p;
  }
  // A picker filled as SelectInvPreArt fills it, not yet shown.
  TInvPreArtSelectDlg* dialog(const TInvPreArtSelectParams& p) {
    // The raw pointer goes into owned before anything is loaded, so a fatal assertion later in the
    // test still leaves it to be freed.
    auto* d = Create<TInvPreArtSelectDlg>(nullptr);
    owned.push_back(d);
    // The dialog works on its own parameters from here on. A caller may pass a temporary, as the
    // focus test does, and must read results from d->Params(), not from the object it passed.
    d->Params().Assign(p);
    d->LoadParams();
    return d;
  }
  template <class T>
  T* frame() {
    auto* f = Create<T>(nullptr);
    owned.push_back(f);
    return f;
  }
  void TearDown() override {
    // The screens are freed before the base fixture is taken down beneath them. When a test
    // created none, the loop does nothing.
    for (TComponent* c : owned)
      c->Free();
    owned.clear();
    RequestScreens::TearDown();
  }
  std::vector<TComponent*> owned;
};

TEST_P(RequestPick, TheLookupsFindTheSheetsOfTheYearKindAndDepartment) {
  struct Case {
    const char* what;
    bool allDepts;
    bool lastInDate;
    std::function<bool(TInvPreArtSelectParams&)> find;
    // Compared with the key only after a successful lookup; a failed one is checked by its return
    // value alone.
    int want;  // 0: none
  };
  const Case cases[] = {
      {"series/number", true, false, [](auto& p) { return p.FindBySeriesNum(QStringLiteral("3/2")); }, r2},
      {"of this year only", true, false, [](auto& p) { return p.FindBySeriesNum(QStringLiteral("3/1")); }, r1},
      {"a series without a number", true, false, [](auto& p) { return p.FindBySeriesNum(QStringLiteral("3/")); }, 0},
      {"no slash", true, false, [](auto& p) { return p.FindBySeriesNum(QStringLiteral("3")); }, 0},
      {"a series that is no number", true, false, [](auto& p) { return p.FindBySeriesNum(QStringLiteral("x/1")); }, 0},
      {"another department's sheet", false, false, [](auto& p) { return p.FindBySeriesNum(QStringLiteral("3/3")); }, 0},
      {"first of a date", true, false, [](auto& p) { return p.FindByDate(EncodeDate(2024, 3, 1)); }, r1},
      {"last of a date", true, true, [](auto& p) { return p.FindByDate(EncodeDate(2024, 3, 1)); }, r2},
      {"a date without sheets", true, false, [](auto& p) { return p.FindByDate(EncodeDate(2024, 3, 2)); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = params(c.allDepts);
    p->LastInDate = c.lastInDate;
    const bool found = c.find(*p);
    EXPECT_EQ(found, c.want != 0);
    if (found)
      EXPECT_EQ(p->InvPreArtKey, c.want);
  }
  // Steps in the sheet order; next on the last keeps the choice.
  auto p = params();
  ASSERT_TRUE(p->FindBySeriesNum(QStringLiteral("4/1")));
  // True steps forward and false steps back. At 4/1 nothing follows, so the call returns false and
  // the key stays r4.
  EXPECT_FALSE(p->FindNeighbour(true));
  EXPECT_EQ(p->InvPreArtKey, r4);
  ASSERT_TRUE(p->FindNeighbour(false));
  EXPECT_EQ(p->InvPreArtKey, r3);
  // The same step back from 4/1, limited to the user's department: r3 is passed over and r2 is
  // reached. The series/number text then follows the sheet stepped to, not the 4/1 that was looked
  // up.
  auto own = params(false);
  ASSERT_TRUE(own->FindBySeriesNum(QStringLiteral("4/1")));
  ASSERT_TRUE(own->FindNeighbour(false));
  EXPECT_EQ(own->InvPreArtKey, r2);
  EXPECT_EQ(own->GetSeriesNumText(), QStringLiteral("3/2"));
  TInvPreArtSelectParams::TRangeEnd first, last;
  // Asked while the choice stands on r3, between the two ends, so a range query that moved the
  // choice would show in the key check below.
  ASSERT_TRUE(p->GetRange(first, last));
  EXPECT_EQ(std::make_pair(first.SeriesNum, last.SeriesNum),
            std::make_pair(QStringLiteral("3/1"), QStringLiteral("4/1")));
  EXPECT_EQ(p->InvPreArtKey, r3) << "the range leaves the choice";
}

TEST_P(RequestPick, ThePickerKeepsAUserWithout215And216ToHisYearAndDepartment) {
  withoutFacilities({215, 216});
  auto p = params();
  // The date lies in 2025 while params() chose 2024. The start expected below, 1 January 2024,
  // shows that the date does not pull the year along.
  p->ArtDate = EncodeDate(2025, 1, 10);
  TInvPreArtSelectDlg* d = dialog(*p);
  EXPECT_TRUE(d->Params().FixedFY);
  EXPECT_FALSE(d->cb_FY->Enabled());
  EXPECT_EQ(d->Params().FYStart, EncodeDate(2024, 1, 1));
  EXPECT_TRUE(d->Params().FixedDept);
  // params() asked for all departments, so loading must have turned the flag off, not merely
  // disabled the buttons.
  EXPECT_FALSE(d->Params().AllDepts);
  EXPECT_FALSE(d->rb_AllDepts->Enabled());
  EXPECT_FALSE(d->cb_Depts->Enabled());
  // The first sheet of the own department is proposed; the range is the
  // department's.
  EXPECT_EQ(d->Params().InvPreArtKey, r1);
  const TSysInf& inf = app->SysInf();
  EXPECT_EQ(d->lbl_ArtRange->Caption(), rqFa(SInvPreArtRangeText)
                                            .arg(QStringLiteral("3/1"), inf.DateToText(EncodeDate(2024, 3, 1)),
                                                 QStringLiteral("4/1"), inf.DateToText(EncodeDate(2024, 4, 10))));
  EXPECT_TRUE(d->btn_OK->Enabled());
  // A typed number that is not found is shown and keeps the dialog open.
  d->edt_ArtNum->SetText(QStringLiteral("3/"));
  {
    ModalSteps answers;
    // The failed search shows a message, so its answer has to be queued before the call.
    answers.Answer(mrOk);
    EXPECT_FALSE(d->SearchBySeriesNum());
  }
  EXPECT_EQ(d->lbl_ArtDesc->Caption(), rqFa(SInvPreArtSeriesNumMissing).arg(QStringLiteral("3/")));
  // The refusal repeats the text on the label, so the failed search also blocks acceptance
  // although r1 was proposed earlier.
  EXPECT_EQ(rqRaised([&] { d->CheckSelection(); }), d->lbl_ArtDesc->Caption());

  // A year without sheets of the kind: no choice, OK disabled.
  withoutFacilities({});
  auto none = std::make_unique<TInvPreArtSelectParams>();
  none->SetArtKind(emptyKind);
  TInvPreArtSelectDlg* e = dialog(*none);
  EXPECT_TRUE(e->NoSheets);
  EXPECT_EQ(e->lbl_ArtRange->Caption(), rqFa(SNoInvPreArtInFY));
  EXPECT_FALSE(e->btn_OK->Enabled());
  EXPECT_FALSE(e->btn_Next->Enabled());
  // With no sheets at all the refusal is about the year, not about a missing number.
  EXPECT_EQ(rqRaised([&] { e->CheckSelection(); }), rqFa(SNoInvPreArtInFY));
}

TEST_P(RequestPick, TheRangeFramesChecksComeInTheirOrder) {
  auto* f = frame<TInvPreArtParamsFrame>();
  TInvPreArtsParams p;
  p.SingleFY = true;
  p.FYDate = EncodeDate(2024, 1, 1);
  f->LoadFromParams(p);
  ASSERT_EQ(f->clb_ArtKinds->Items()->Count(), number(QStringLiteral("select count(*) from _InvPreArtKinds")));
  EXPECT_TRUE(f->cb_AllArtKinds->Checked());
  // The item is found by its key, so the test does not depend on the list's order; -1 survives
  // only if the kind is not listed.
  int emptyItem = -1;
  for (int i = 0; i < f->clb_ArtKinds->Items()->Count(); ++i)
    if (LookupKeyOf(f->clb_ArtKinds->Items(), i) == emptyKind)
      emptyItem = i;
  ASSERT_GE(emptyItem, 0);
  struct Case {
    const char* what;
    std::function<void()> change;
    QString refusal;  // empty: accepted
  };
  const auto fy = [f](int index) { f->cb_FYs->SetItemIndex(index); };
  // The cases share one frame and build on each other: each change is made on top of the earlier
  // ones, so reordering or removing a case alters what the later ones test. Each accepted or
  // repaired step lets validation reach the next check.
  const Case cases[] = {
      {"the loaded filter", [] {}, QString()},
      {"3/10 to 3/9",
       [f] {
         // The parts compare as numbers: 10 is above 9, so the range is refused, whereas as plain
         // text 3/10 would sort before 3/9. In the next two cases 3/ is accepted as an open start
         // within series 3, and 4/1 is refused because the series decides first, although 1 is
         // below 9.
         f->edt_StSeriesNum->SetText(QStringLiteral("3/10"));
         f->edt_EndSeriesNum->SetText(QStringLiteral("3/9"));
       },
       rqFa(SInvPreSeriesNumRange)},
      {"3/ to 3/9", [f] { f->edt_StSeriesNum->SetText(QStringLiteral("3/")); }, QString()},
      {"4/1 to 3/9", [f] { f->edt_StSeriesNum->SetText(QStringLiteral("4/1")); }, rqFa(SInvPreSeriesNumRange)},
      {"a start after the end",
       [f] {
         // Clearing the start removes the refused number range, so the dates are what is judged.
         // Both lie in 2024 and only their order is wrong; the next case moves the start to 2023,
         // which mends the order but leaves the year.
         f->edt_StSeriesNum->SetText(QString());
         f->edt_StDate->SetDate(EncodeDate(2024, 5, 2));
         f->edt_EndDate->SetDate(EncodeDate(2024, 5, 1));
       },
       rqFa(SInvPreDateRange)},
      {"a date outside the year", [f] { f->edt_StDate->SetDate(EncodeDate(2023, 5, 2)); }, rqFa(SInvPreDateOutOfFY)},
      {"all years leave the dates alone", [f, fy] { fy(f->cb_FYs->Items()->Count() - 1); }, QString()},
      {"no kind",
       [f] {
         // The handler is called directly so that the list follows the cleared box, leaving no
         // kind ticked.
         f->cb_AllArtKinds->SetChecked(false);
         f->cb_AllArtKindsClick(nullptr);
       },
       rqFa(SInvPreNoKinds)},
      {"one kind", [f, emptyItem] { f->clb_ArtKinds->SetChecked(emptyItem, true); }, QString()},
      {"a department not chosen",
       [f] {
         f->rb_SingleDept->SetChecked(true);
         f->cb_Depts->SetItemIndex(-1);
       },
       rqFa(SInvPreNoDept)},
      {"no warehouse bit",
       [f] {
         // Going back to all departments lifts the previous refusal before both warehouse boxes
         // are cleared.
         f->rb_AllDepts->SetChecked(true);
         f->clb_StockCtrl->SetChecked(0, false);
         f->clb_StockCtrl->SetChecked(1, false);
       },
       rqFa(SInvPreNoneOfTwoArts).arg(rqFa("داراي انبار"), rqFa("فاقد انبار"))},
      {"centre codes reversed",
       [f] {
         // Ticking the second box again satisfies the warehouse check, so the reversed codes 5 to
         // 4 are reached.
         f->clb_StockCtrl->SetChecked(1, true);
         f->edt_ICStCode->SetText(QStringLiteral("5"));
         f->edt_ICEndCode->SetText(QStringLiteral("4"));
       },
       rqFa(SInvICCodeRange)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // rqRaised gives an empty text when nothing is raised, which is how an empty refusal means
    // accepted.
    EXPECT_EQ(rqRaised([&] { f->ValidateInput(); }), c.refusal);
  }
  // What the frame saves: one kind of the two, the all-years item.
  f->edt_ICEndCode->SetText(QStringLiteral("6"));
  f->SaveToParams(p);
  EXPECT_FALSE(p.SingleFY);
  EXPECT_EQ(p.PreArtKindKeys, QString::number(emptyKind));
  // Box 0 stayed clear and box 1 was ticked again, so only the second bit is set: 1 shifted left
  // by 1 is 2.
  EXPECT_EQ(p.StockCtrl, 2);
  EXPECT_EQ(std::make_pair(p.ICStCode, p.ICEndCode), std::make_pair(QStringLiteral("5"), QStringLiteral("6")));

  // A line filter hides and skips the sheet-only choices; without 216 the
  // department is the user's and fixed.
  withoutFacilities({216});
  auto* lines = frame<TInvPreArtParamsFrame>();
  TInvPreTransParams lp;
  // Set to true on purpose: the frame must override it for a user without 216.
  lp.AllDepts = true;
  lines->LoadFromParams(lp);
  EXPECT_TRUE(lines->LineMode);
  for (TControl* c : std::initializer_list<TControl*>{lines->clb_StockCtrl, lines->gb_Stock, lines->edt_ICStCode,
                                                      lines->cb_HideClosedArts, lines->cb_FactoredCtrl})
    EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
  EXPECT_TRUE(lines->rb_SingleDept->Checked());
  EXPECT_FALSE(lines->rb_AllDepts->Enabled());
  // The same two clearings were refused on the sheet frame; here the boxes are hidden and their
  // check is skipped.
  lines->clb_StockCtrl->SetChecked(0, false);
  lines->clb_StockCtrl->SetChecked(1, false);
  EXPECT_EQ(rqRaised([&] { lines->ValidateInput(); }), QString());
  // A fixed invoicing choice is shown, not offered.
  auto* fixed = frame<TInvPreArtParamsFrame>();
  TInvPreArtsParams fp;
  fp.FactoredCtrlFixed = true;
  fp.FactoredCtrl = 2;
  fixed->LoadFromParams(fp);
  EXPECT_FALSE(fixed->cb_FactoredCtrl->Visible());
  EXPECT_EQ(fixed->lbl_FactoredCtrl->Caption(), rqFa("فقط برگههاي قابل فاكتور شدن"));
}

// Leaving an edited field looks it up, unless the focus goes to cancel: the
// user who types a number and then cancels sees no search and no message.
TEST_P(RequestPick, LeavingAnEditedFieldSearchesItExceptTowardsCancel) {
  struct Case {
    const char* towards;
    std::function<TWinControl*(TInvPreArtSelectDlg*)> target;
    bool searched;
  };
  const Case cases[] = {
      {"cancel", [](TInvPreArtSelectDlg* d) -> TWinControl* { return d->btn_Cancel; }, false},
      {"OK", [](TInvPreArtSelectDlg* d) -> TWinControl* { return d->btn_OK; }, true},
      {"the year list", [](TInvPreArtSelectDlg* d) -> TWinControl* { return d->cb_FY; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.towards);
    TInvPreArtSelectDlg* d = dialog(*params());
    ASSERT_EQ(d->Params().InvPreArtKey, r1) << "the year's first sheet proposed";
    // Focus enters the number field first, so that the second call below counts as leaving it.
    d->FocusChanged(d->edt_ArtNum);
    d->edt_ArtNum->SetText(QStringLiteral("4/1"));
    // The flag is set by hand to stand for typing, since the text was set from code. The search
    // clears it, while leaving towards cancel keeps both the flag and the proposed r1.
    d->edt_ArtNum->setModified(true);
    d->FocusChanged(c.target(d));
    EXPECT_EQ(d->Params().InvPreArtKey, c.searched ? r4 : r1);
    EXPECT_EQ(d->edt_ArtNum->isModified(), !c.searched);
  }
}

// The TEST_P bodies above run only for the parameters given to their suite here.
VIVUR_ACC_ROADS(RequestPick);

}  // namespace
