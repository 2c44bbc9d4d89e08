// The voucher-range page and its account variant: the checks in their order
// with their messages, the rights that narrow the choice whatever the
// parameters held, the account code resolved through the picker, and the
// choices read back as they were loaded.
#include "RangeFixture.h"

#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseTreeFrame.h"

#include <functional>

namespace {

// Every test takes the same path: fill a TArtParams, load it into a frame, change the controls,
// call ValidateRange, and save into a second TArtParams to compare. ValidateRange reports a fault
// by throwing and may open the account picker. Each load makes another frame, so control changes
// from one case do not carry into the next.
class Bal4Range : public RangeTest {
 protected:
  // Vouchers 3 to 8 of the fiscal year, all departments, kind 1.
  void numbersRange(TArtParams& p) {
    p.SingleFY = true;
    // Kind 1 is the range by voucher numbers, the one for which reversed numbers are refused.
    // Further down, kind 3 shows the month list and kind 4 the date edits.
    p.PeriodKind = 1;
    p.AllDepts = true;
    p.SWParams(0).FromNum = 3;
    p.SWParams(0).ToNum = 8;
  }
  TDBal4RangeFrame* load(const TArtParams& p) {
    auto* f = make<TDBal4RangeFrame>();
    f->LoadRange(p);
    return f;
  }
  static void uncheckAll(TCheckListBox* list) {
    for (int i = 0; i < list->Items()->Count(); ++i)
      list->SetChecked(i, false);
  }
};

}  // namespace

// Each row changes one loaded range and names the message it must raise. Where a row holds two
// faults, the expected message fixes which check comes first.
TEST_P(Bal4Range, ValidationRaisesTheFirstFaultWithItsMessage) {
  using F = TDBal4RangeFrame;
  // The books start on 1 January 2022; the message carries that day as a solar date, so the
  // expected text is built the same way.
  const QString beforeFirst = FormatV(u(SRangeBeforeFirstFY), SolarDateToStr(EncodeDate(2022, 1, 1)));
  struct Case {
    const char* what;
    std::function<void(F*)> change;
    QString message;  // empty: accepted
  } cases[] = {
      {"the loaded range", [](F*) {}, {}},
      {"one department, none chosen",
       [](F* f) {
         f->rb_SingleDept->SetChecked(true);
         // Index -1 leaves the list without a selection while the single-department button is on.
         f->cb_Depts->SetItemIndex(-1);
       },
       u(SRangeNoDept)},
      {"no kind in any module",
       [](F* f) {
         for (auto& p : f->SWsFrame->Pages)
           uncheckAll(p.cb_ArtKind);
       },
       u(SRangeNoKind)},
      {"a kind only in payroll",
       [](F* f) {
         for (auto& p : f->SWsFrame->Pages)
           uncheckAll(p.cb_ArtKind);
         // One checked kind on any page is enough: page 4 alone turns the refusal of the row above
         // into acceptance.
         f->SWsFrame->Pages[4].cb_ArtKind->SetChecked(0, true);
       },
       {}},
      {"no state in any module",
       [](F* f) {
         for (auto& p : f->SWsFrame->Pages)
           uncheckAll(p.cb_ArtState);
       },
       u(SRangeNoState)},
      {"only verified vouchers of inventory seen as accounting vouchers",
       [](F* f) {
         for (auto& p : f->SWsFrame->Pages)
           uncheckAll(p.cb_ArtState);
         // Verified does not count as a state once page 2 is seen as accounting vouchers, so the
         // outcome is the same as with every state unchecked.
         f->SWsFrame->Pages[2].cb_ArtState->SetChecked(TSWArtParamsFrame::StateVerified, true);
         f->SWsFrame->NonNativeBox(2)->SetChecked(true);
       },
       u(SRangeNoState)},
      {"numbers reversed in receipts and payments",
       [](F* f) {
         // The order is checked on the other pages too, not just on page 0, which numbersRange
         // fills.
         f->SWsFrame->Pages[1].edt_StNum->SetAsInteger(9);
         f->SWsFrame->Pages[1].edt_EndNum->SetAsInteger(2);
       },
       u(SRangeNumOrder)},
      {"an open end", [](F* f) { f->SWsFrame->Pages[0].edt_EndNum->SetText(QString()); }, {}},
      {"numbers reversed count only for a range of numbers",
       [](F* f) {
         // The loaded end is 8, so a start of 9 is reversed; switching to months takes the numbers
         // out of the check.
         f->SWsFrame->Pages[0].edt_StNum->SetAsInteger(9);
         f->SetRangeKind(TBal4RangeFrame::rkMonth);
       },
       {}},
      {"dates of the year reversed",
       [](F* f) {
         f->SetRangeKind(TBal4RangeFrame::rkDates);
         f->edt_StDateFY->SetDate(EncodeDate(2024, 5, 2));
         f->edt_EndDateFY->SetDate(EncodeDate(2024, 5, 1));
       },
       u(SRangeDateOrder)},
      {"a date after the fiscal year",
       [](F* f) {
         f->SetRangeKind(TBal4RangeFrame::rkDates);
         // The first day past the fiscal year, which runs from 1 January to 31 December 2024.
         f->edt_EndDateFY->SetDate(EncodeDate(2025, 1, 1));
       },
       u(SRangeOutsideFY)},
      {"a date before the fiscal year",
       [](F* f) {
         f->SetRangeKind(TBal4RangeFrame::rkDates);
         f->edt_StDateFY->SetDate(EncodeDate(2023, 12, 31));
       },
       u(SRangeOutsideFY)},
      {"the year's own bounds",
       [](F* f) {
         f->SetRangeKind(TBal4RangeFrame::rkDates);
         // Both bounds belong to the year, so its first and last day are accepted together.
         f->edt_StDateFY->SetDate(EncodeDate(2024, 1, 1));
         f->edt_EndDateFY->SetDate(EncodeDate(2024, 12, 31));
       },
       {}},
      {"all years, both dates empty", [](F* f) { f->rb_AllFYs->SetChecked(true); }, {}},
      {"all years, a date before the books start",
       [](F* f) {
         f->rb_AllFYs->SetChecked(true);
         // Only the end date is set, one day before the books start.
         f->edt_EndDate->SetDate(EncodeDate(2021, 12, 31));
       },
       beforeFirst},
      {"all years, dates reversed",
       [](F* f) {
         f->rb_AllFYs->SetChecked(true);
         // Both dates lie after the start of the books, so that check passes and the order check
         // is the one to answer.
         f->edt_StDate->SetDate(EncodeDate(2023, 2, 1));
         f->edt_EndDate->SetDate(EncodeDate(2022, 2, 1));
       },
       u(SRangeDateOrder)},
      {"one account, no code",
       [](F* f) {
         f->rb_SingleAcc->SetChecked(true);
         f->edt_AccCode->SetText(QString());
       },
       u(SAccNotSelected)},
      {"no detail level, before the range's own checks",
       [](F* f) {
         // Two faults at once: the missing department alone would give SRangeNoDept, so this
         // message shows that the detail levels are checked earlier.
         uncheckAll(f->cb_DetNum);
         f->rb_SingleDept->SetChecked(true);
         f->cb_Depts->SetItemIndex(-1);
       },
       u(SRangeNoDetLevel)},
  };
  TArtParams p;
  numbersRange(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    F* f = load(p);
    c.change(f);
    try {
      f->ValidateRange();
      // Reached only when nothing was thrown, so a row that expects a message fails here.
      EXPECT_TRUE(c.message.isEmpty()) << "accepted";
    } catch (const EAbort&) {
      // EAbort derives from Exception and has to be caught first; otherwise a silent abort would
      // be compared as if it were a message.
      ADD_FAILURE() << "aborted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), c.message);
    }
  }
  // The reversed range shows its module's page.
  F* f = load(p);
  f->SWsFrame->Pages[1].edt_StNum->SetAsInteger(9);
  f->SWsFrame->Pages[1].edt_EndNum->SetAsInteger(2);
  EXPECT_THROW(f->ValidateRange(), Exception);
  EXPECT_EQ(f->SWsFrame->pc_SW->ActivePage(), f->SWsFrame->Pages[1].Sheet);
}

// Facility 215 keeps the user in the current fiscal year and 216 in the
// own department, even when the parameters were saved with more.
TEST_P(Bal4Range, RightsNarrowTheChoiceWhateverTheParametersHeld) {
  const int other = number(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 2"));
  const int own = app->GetUserInf().Dept;
  // With equal departments the rows that expect the own one could not be told from those that keep
  // the loaded one.
  ASSERT_NE(other, own);
  const struct {
    std::vector<int> without;
    bool singleFY, allDepts;
    // The department is saved even when all are chosen: the first two rows expect the loaded one
    // back beside allDepts.
    int dept;
    bool fyChoice, deptChoice;  // whether the buttons stay enabled
  } cases[] = {
      {{}, false, true, other, true, true},
      {{FacAllFYReports}, true, true, other, false, true},
      {{FacOtherDeptReports}, false, false, own, true, false},
      {{FacAllFYReports, FacOtherDeptReports}, true, false, own, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.without.empty() ? std::string("all rights") : std::to_string(c.without.front()));
    // Each call must replace the set withdrawn before it: the third row expects the choice of
    // years back after the second row took it away.
    withoutRights(c.without);
    TArtParams p;
    p.SingleFY = false;
    p.AllDepts = true;
    p.Dept = other;
    TDBal4RangeFrame* f = load(p);
    EXPECT_EQ(f->rb_AllFYs->Enabled(), c.fyChoice);
    EXPECT_EQ(f->rb_AllDepts->Enabled(), c.deptChoice);
    EXPECT_EQ(f->cb_Depts->Enabled(), false) << "all departments or none to choose";
    f->ValidateRange();
    TArtParams back;
    f->SaveRange(back);
    EXPECT_EQ(back.SingleFY, c.singleFY);
    EXPECT_EQ(back.AllDepts, c.allDepts);
    EXPECT_EQ(back.Dept, c.dept);
  }
}

// "/" at the end of a code opens the account picker there; the code picked
// is written back and saved with the account.
TEST_P(Bal4Range, SlashOpensTheAccountPickerAndTheChoiceIsSaved) {
  TArtParams p;
  numbersRange(p);
  p.HasAcc = false;
  TDBal4RangeFrame* f = load(p);
  EXPECT_FALSE(f->edt_AccCode->Enabled());
  f->rb_SingleAcc->SetChecked(true);
  EXPECT_TRUE(f->edt_AccCode->Enabled());
  f->edt_AccCode->SetText(QStringLiteral("1/"));
  {
    // The steps are queued before ValidateRange because the picker is modal and the call does not
    // return until it is closed.
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* dlg = dynamic_cast<TSelectAccByTreeDlg*>(form);
      // A failed ASSERT leaves only this lambda; the test body goes on after it.
      ASSERT_TRUE(dlg);
      ASSERT_TRUE(dlg->TreeFrame()->SelectedNode());
      // The picker opens on the code in front of the slash.
      EXPECT_EQ(dlg->TreeFrame()->SelectedNode()->Code, QStringLiteral("1"));
      dlg->TreeFrame()->JumpToCode(QStringLiteral("102"), false);
      dlg->btn_OK->Click();
    });
    f->ValidateRange();
  }
  EXPECT_EQ(f->edt_AccCode->GetText(), QStringLiteral("102"));
  TArtParams back;
  f->SaveRange(back);
  EXPECT_TRUE(back.HasAcc);
  EXPECT_EQ(back.AccKey, bank);
  EXPECT_EQ(back.AccCode, QStringLiteral("102"));
  EXPECT_EQ(back.AccName, QStringLiteral("بانك"));
  EXPECT_FALSE(back.AccIsGroup);

  // A group is taken as typed, with its sub-accounts.
  f->edt_AccCode->SetText(QStringLiteral("1"));
  // No slash, so no picker step is queued. The same back is saved into again, so the key and the
  // group flag of 102 must both be overwritten.
  f->ValidateRange();
  f->SaveRange(back);
  EXPECT_EQ(back.AccKey, group);
  EXPECT_TRUE(back.AccIsGroup);

  // Cancelling the picker, or declining to pick for an unknown code,
  // aborts silently and leaves the code as typed.
  for (const char* typed : {"10/", "9"}) {
    SCOPED_TRACE(typed);
    ModalSteps steps;
    if (QString::fromLatin1(typed).endsWith(QLatin1Char('/')))
      steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    else
      steps.Answer(mrNo);
    f->edt_AccCode->SetText(QString::fromLatin1(typed));
    // An ordinary Exception with a message would fail here; only the silent EAbort is accepted.
    EXPECT_THROW(f->ValidateRange(), EAbort);
    EXPECT_EQ(f->edt_AccCode->GetText(), QString::fromLatin1(typed));
    if (!steps.Messages.isEmpty()) {
      EXPECT_EQ(steps.Messages[0], FormatV(u(SAccCodeMissingAsk), QStringLiteral("9")));
    }
  }
}

// The code button's picker is limited to the chosen department, to none
// with all departments; the voucher-parameter frame's changes reach the
// range's owner.
TEST_P(Bal4Range, TheCodeButtonPicksInTheChosenDepartment) {
  const int other = number(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 2"));
  TArtParams p;
  p.HasAcc = true;
  p.AllDepts = false;
  p.Dept = other;
  TDBal4RangeFrame* f = load(p);
  int changes = 0;
  f->OnChange = [&](TObject* s) {
    // The sender is the range frame itself, although the change began in the frame nested in it.
    EXPECT_EQ(s, f);
    ++changes;
  };
  f->SWsFrame->SetDefaultStates();
  EXPECT_EQ(changes, 1);
  for (bool allDepts : {false, true}) {
    SCOPED_TRACE(allDepts);
    (allDepts ? f->rb_AllDepts : f->rb_SingleDept)->SetChecked(true);
    EXPECT_EQ(f->SWsFrame->PickerAllDepts(), allDepts);
    // The department stays set under all departments; PickerAllDepts is what lifts the limit, and
    // the dialog then gets a filter of -1.
    EXPECT_EQ(f->SWsFrame->PickerDept(), other);
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TSelectAccByTreeDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->DeptFilter, allDepts ? -1 : other);
      // The two passes pick different codes, 102 and then 101, so text left from the first pass
      // cannot satisfy the second.
      dlg->TreeFrame()->JumpToCode(allDepts ? QStringLiteral("101") : QStringLiteral("102"), false);
      dlg->btn_OK->Click();
    });
    f->edt_AccCode->EllipsisBtn()->Click();
    EXPECT_EQ(f->edt_AccCode->GetText(), allDepts ? QStringLiteral("101") : QStringLiteral("102"));
  }
}

TEST_P(Bal4Range, ChoicesComeBackAsTheyWereLoaded) {
  const int other = number(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 2"));
  TArtParams p;
  p.SingleFY = true;
  p.PeriodKind = 4;
  p.FromDate = EncodeDate(2024, 2, 1);
  p.ToDate = EncodeDate(2024, 6, 30);
  // The month is hidden under kind 4 but must still come back as 5.
  p.Month = 5;
  p.AllDepts = false;
  p.Dept = other;
  p.HasAcc = true;
  p.AccKey = cash;
  p.AccCode = QStringLiteral("101");
  p.AccName = QStringLiteral("صندوق");
  // Bits 0, 2 and 4 are set; the alternating pattern would expose a shifted or inverted mask.
  p.DetLevels = 0b10101;
  // This and MultiYearStart are loaded with values the frame must not hand back: the save is
  // expected to give false and 0.
  p.OpeningSpecial = true;
  p.MultiYearStart = 1;
  TDBal4RangeFrame* f = load(p);
  EXPECT_TRUE(f->edt_StDateFY->Visible());
  EXPECT_FALSE(f->cb_Month->Visible());
  EXPECT_FALSE(f->SWsFrame->Pages[0].edt_StNum->Visible());
  EXPECT_TRUE(f->cb_Depts->Enabled());
  EXPECT_FALSE(f->edt_StDate->Enabled());
  EXPECT_EQ(f->cb_Month->Items()->Count(), 12);
  EXPECT_TRUE(f->rb_SingleFY->Caption().contains(QStringLiteral("2024")));
  f->ValidateRange();
  TArtParams back;
  // A date unlike the loaded one, so the comparison passes only if SaveRange really writes the
  // field.
  back.FromDate = EncodeDate(2020, 1, 1);
  f->SaveRange(back);
  EXPECT_TRUE(back.SingleFY);
  EXPECT_EQ(back.PeriodKind, 4);
  EXPECT_EQ(back.FromDate, p.FromDate);
  EXPECT_EQ(back.ToDate, p.ToDate);
  EXPECT_EQ(back.Month, 5);
  EXPECT_FALSE(back.AllDepts);
  EXPECT_EQ(back.Dept, other);
  EXPECT_EQ(back.AccKey, cash);
  EXPECT_EQ(back.DetLevels, 0b10101);
  EXPECT_FALSE(back.OpeningSpecial) << "the base range never treats opening vouchers apart";
  EXPECT_EQ(back.MultiYearStart, 0);
  EXPECT_EQ(back.FirstFY, -1);
  EXPECT_EQ(back.FYDate, EncodeDate(2024, 1, 1));

  // A month index outside the year selects its first month; the kind's
  // controls follow it.
  for (int month : {-1, 12, 99}) {
    p.Month = month;
    p.PeriodKind = 3;
    f = load(p);
    EXPECT_EQ(f->cb_Month->ItemIndex(), 0) << month;
    EXPECT_TRUE(f->cb_Month->Visible());
    EXPECT_FALSE(f->edt_StDateFY->Visible());
  }
  // Across the years the dates go into the all-years edits.
  p.SingleFY = false;
  // p still holds kind 3 and month 99 from the loop; across the years the kind list is disabled
  // and the dates alone count.
  f = load(p);
  EXPECT_EQ(f->edt_StDateFY->GetText().trimmed(), QString());
  EXPECT_TRUE(f->edt_StDate->Enabled());
  EXPECT_FALSE(f->cb_RangeKind->Enabled());
  f->SaveRange(back);
  EXPECT_FALSE(back.SingleFY);
  EXPECT_EQ(back.FromDate, p.FromDate);
  EXPECT_EQ(back.ToDate, p.ToDate);
}

// Supplies the parameters for the TEST_P bodies above; without an instantiation GoogleTest runs
// none of them.
VIVUR_ACC_ROADS(Bal4Range);
