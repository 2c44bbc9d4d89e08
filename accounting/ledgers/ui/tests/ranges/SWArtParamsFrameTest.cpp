// The voucher-parameter frame: each module's choices into the controls and
// back, the modules the user may not use, the number-range check, and the
// default, adjust, lock and restriction operations as a table of the kind
// and state marks they leave.
#include "RangeFixture.h"

#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <functional>

namespace {

// The suite's fixture joins two helpers: one writes recognisable choices into a parameter object,
// the other loads such an object into a new frame. The tests then operate the frame's pages, boxes
// and menu items and read the result from the controls or from a second parameter object. Frames
// are made under the range fixture's holder, which its teardown frees, so a test may load several
// without freeing them. Module levels and rights are set before the load, so that the frame meets
// them from the start.
class SWArtParams : public RangeTest {
 protected:
  TSWArtParamsFrame* load(const TArtParams& p) {
    auto* f = make<TSWArtParamsFrame>();
    f->LoadFromParams(p);
    return f;
  }
  // A distinct choice in every module.
  static void fill(TArtParams& p) {
    for (int m = 0; m < TSWArtParamsFrame::ModuleCount; ++m) {
      TSWArtParams& s = p.SWParams(m);
      s.FromNum = m + 1;
      // The bounds differ from module to module, so a page saved into the wrong module shows up:
      // module 0 has 1 to 20, module 2 has 3 to 40, module 4 has 5 to 60.
      s.ToNum = m * 10 + 20;
      // Modulo binds as tightly as the multiplication and runs first, so the modules 0 to 4 get
      // the sets 1, 5, 9, 1 and 5. Bit 0 is always in, which keeps every set non-empty.
      s.KindSet = 1 + m % 3 * 4;
      // Accounting alone has a fourth state, so only its set may use bit 3. The others stay within
      // three bits: odd modules take the lower two, even ones the upper two.
      s.StateSet = m == 0 ? 0b1010 : (m % 2 ? 0b011 : 0b110);
      // Module 3 is the one exception, so its non-native box must come up ticked while the others
      // stay clear.
      s.VerifiedAsOwn = m != 3;
    }
    p.Untotalize = true;
  }
};

}  // namespace

// One filled object is loaded once, then saved three times into fresh objects that differ in year
// and period kind. Kinds, states and the verified choice must come back each time, the numbers
// only for a single year with period kind 1.
TEST_P(SWArtParams, ChoicesComeBackAndNumbersOnlyForARangeOfVouchers) {
  TArtParams p;
  fill(p);
  TSWArtParamsFrame* f = load(p);
  EXPECT_EQ(f->Pages[0].Sheet->Caption(), app->GetSWName(0));
  EXPECT_EQ(f->Pages[4].cb_ArtState->Items()->Count(), 3);
  EXPECT_EQ(f->Pages[0].cb_ArtState->Items()->Count(), 4);
  EXPECT_TRUE(f->NonNativeBox(3)->Checked());
  // The box and the flag are opposites: VerifiedAsOwn false ticks the box, and a ticked box takes
  // the verified item away from that module's own states.
  EXPECT_FALSE(f->Pages[3].cb_ArtState->ItemEnabled(TSWArtParamsFrame::StateVerified));
  EXPECT_TRUE(f->Pages[2].cb_ArtState->ItemEnabled(TSWArtParamsFrame::StateVerified));
  EXPECT_TRUE(f->cb_Untotalize->Checked());
  EXPECT_EQ(f->mi_SWAdjustments->Count(), TSWArtParamsFrame::ModuleCount);
  EXPECT_TRUE(f->mi_SWAdjustments->Items(0)->Checked());
  // The adjust item follows the non-native box in reverse, so module 3, whose box is ticked, shows
  // unchecked.
  EXPECT_FALSE(f->mi_SWAdjustments->Items(3)->Checked());

  for (const auto& [singleFY, kind, numbersTaken] :
       {std::tuple{true, 1, true}, std::tuple{true, 4, false}, std::tuple{false, 1, false}}) {
    SCOPED_TRACE(kind);
    TArtParams back;
    back.SingleFY = singleFY;
    back.PeriodKind = kind;
    // A marker that the frame does not hold, as module 2 was loaded with 3. If the numbers are not
    // to be saved, 77 must survive the call, which shows that the old value is left alone and not
    // cleared.
    back.SWParams(2).FromNum = 77;
    f->SaveToParams(back);
    for (int m = 0; m < TSWArtParamsFrame::ModuleCount; ++m) {
      const TSWArtParams &in = p.SWParams(m), &out = back.SWParams(m);
      EXPECT_EQ(out.KindSet, in.KindSet) << m;
      EXPECT_EQ(out.StateSet, in.StateSet) << m;
      EXPECT_EQ(out.VerifiedAsOwn, in.VerifiedAsOwn) << m;
      if (numbersTaken) {
        EXPECT_EQ(out.FromNum, in.FromNum) << m;
        EXPECT_EQ(out.ToNum, in.ToNum) << m;
      }
    }
    if (!numbersTaken) {
      EXPECT_EQ(back.SWParams(2).FromNum, 77);
    }
    EXPECT_TRUE(back.Untotalize);
  }

  // An empty field is 0, an open end; the first reversed range raises.
  f->Pages[1].edt_EndNum->SetText(QString());
  // Module 1 now runs from 2 to an empty end. Compared as plain numbers, 2 to 0 would be reversed,
  // so the check has to let a zero end pass.
  f->ValidateNumberRanges();
  TArtParams back;
  back.SingleFY = true;
  back.PeriodKind = 1;
  f->SaveToParams(back);
  EXPECT_EQ(back.SWParams(1).ToNum, 0);
  // Two ranges are reversed at once, 41 to 40 in module 2 and 99 to 60 in module 4, so that the
  // page shown afterwards tells which one was reported.
  f->Pages[2].edt_StNum->SetAsInteger(41);
  f->Pages[4].edt_StNum->SetAsInteger(99);
  try {
    f->ValidateNumberRanges();
    ADD_FAILURE() << "a reversed range passed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), u(SRangeNumOrder));
  }
  // The check turns to the offending page before it raises, so the user sees the field that the
  // message is about.
  EXPECT_EQ(f->pc_SW->ActivePage(), f->Pages[2].Sheet);
}

// Modules the user may not use, and the breakdown without its facility.
TEST_P(SWArtParams, UnusableModulesAndTheBreakdownRightAreDisabled) {
  // Level 2 counts as available until the parameters are limited to usable modules. The last two
  // rows share the same levels and differ only in that limit.
  const struct {
    const char* what;
    std::array<unsigned char, 5> levels;
    bool limitToFullUse;
    std::array<bool, 5> available;
  } cases[] = {
      {"every module", {3, 3, 3, 3, 3}, false, {true, true, true, true, true}},
      {"inventory unusable", {3, 3, 0, 3, 3}, false, {true, true, false, true, true}},
      {"sales for reports only", {3, 3, 3, 2, 3}, false, {true, true, true, true, true}},
      {"sales for reports only, for a change of vouchers", {3, 3, 3, 2, 3}, true, {true, true, true, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int m = 0; m < 5; ++m)
      app->RequestEval()->SetSWLevel(m, c.levels[size_t(m)]);
    TArtParams p(c.limitToFullUse ? TArtParams::LimitToUsable : TArtParams::NoLimit);
    TSWArtParamsFrame* f = load(p);
    // The number fields are opened for all modules, so that one still disabled below is closed by
    // its module's level.
    f->EnableNumberRanges(true);
    for (int m = 0; m < 5; ++m) {
      SCOPED_TRACE(m);
      const auto& page = f->Pages[size_t(m)];
      EXPECT_EQ(f->ModuleAvailable(m), c.available[size_t(m)]);
      EXPECT_EQ(f->mi_SWAdjustments->Items(m)->Enabled(), c.available[size_t(m)]);
      EXPECT_EQ(page.cb_ArtKind->Enabled(), c.available[size_t(m)]);
      // Numbers depend on the level alone, not on availability. In the last row sales has level 2,
      // so its kinds are disabled while its start number stays enabled.
      EXPECT_EQ(page.edt_StNum->Enabled(), c.levels[size_t(m)] >= 2);
    }
  }
  // Without accounting the others' vouchers cannot be seen as accounting ones.
  allModules(3);
  app->RequestEval()->SetSWLevel(0, 0);
  TSWArtParamsFrame* f = load(TArtParams());
  EXPECT_FALSE(f->NonNativeBox(1)->Enabled());

  allModules(3);
  withoutRights({286});
  TArtParams p;
  // The parameters ask for the breakdown, so an unticked box can only come from the missing
  // facility overriding them.
  p.Untotalize = true;
  f = load(p);
  EXPECT_FALSE(f->cb_Untotalize->Checked());
  EXPECT_FALSE(f->cb_Untotalize->Enabled());
}

// What each operation leaves: the kind and state marks of every module
// (bit n for item n), the non-native boxes, the items it disables, and
// whether it told the owner.
TEST_P(SWArtParams, OperationsLeaveTheirMarks) {
  using F = TSWArtParamsFrame;
  // A snapshot of all five modules, so a case also proves that the modules it did not address kept
  // their marks. As an example, nonNative 0b11100 means that the boxes of modules 2, 3 and 4 are
  // ticked.
  struct Marks {
    std::array<int, 5> kinds, states;
    int nonNative;  // bit m for module m's box checked
  };
  // Loaded: every kind, all four accounting states, operational and
  // verified elsewhere, every box unchecked.
  const Marks start{{15, 15, 15, 15, 15}, {15, 7, 7, 7, 7}, 0};
  // The marks and the firing are compared before check runs, so check may switch a lock back
  // without disturbing the expected values.
  struct Case {
    const char* what;
    std::function<void(F*)> run;
    Marks after;
    bool fires;
    std::function<void(F*)> check;  // the enabled items, when it changes them
  } cases[] = {
      {"lock the opening kind",
       [](F* f) {
         // Dropping the drafts turns 15 into 14 and 7 into 6. The opening kind is then unticked on
         // every page, so the expected 15 proves that locking ticks it again.
         f->mi_OmitDraftsClick(nullptr);
         for (auto& p : f->Pages)
           p.cb_ArtKind->SetChecked(F::KindOpening, false);
         f->LockOpeningKind(true);
       },
       {{15, 15, 15, 15, 15}, {14, 6, 6, 6, 6}, 0},
       false,
       [](F* f) {
         EXPECT_FALSE(f->Pages[3].cb_ArtKind->ItemEnabled(F::KindOpening));
         f->LockOpeningKind(false);
         EXPECT_TRUE(f->Pages[3].cb_ArtKind->ItemEnabled(F::KindOpening));
         EXPECT_TRUE(f->Pages[3].cb_ArtKind->Checked(F::KindOpening)) << "unlocking keeps the mark";
       }},
      {"disable the closing kinds",
       [](F* f) { f->EnableClosingKinds(false); },
       {{3, 3, 3, 3, 3}, {15, 7, 7, 7, 7}, 0},
       false,
       [](F* f) {
         EXPECT_FALSE(f->Pages[0].cb_ArtKind->ItemEnabled(F::KindProfitLoss));
         f->EnableClosingKinds(true);
         EXPECT_TRUE(f->Pages[4].cb_ArtKind->ItemEnabled(F::KindClosing));
       }},
      {"omit closing and profit-and-loss vouchers",
       [](F* f) {
         // The handlers get a null sender and must work from the frame alone. Together they take
         // the upper two kinds, 15 becoming 3.
         f->mi_OmitCloseArtsClick(nullptr);
         f->mi_OmitProfitLossClick(nullptr);
       },
       {{3, 3, 3, 3, 3}, {15, 7, 7, 7, 7}, 0},
       false,
       nullptr},
      {"restrict to editable states",
       [](F* f) { f->RestrictToEditableStates(); },
       {{15, 15, 15, 15, 15}, {3, 3, 3, 3, 3}, 0},
       false,
       [](F* f) {
         EXPECT_FALSE(f->Pages[0].cb_ArtState->ItemEnabled(F::StateFinal));
         EXPECT_FALSE(f->Pages[2].cb_ArtState->ItemEnabled(F::StateVerified));
         EXPECT_TRUE(f->Pages[2].cb_ArtState->ItemEnabled(F::StateOperational));
       }},
      {"default states",
       [](F* f) { f->SetDefaultStates(); },
       {{15, 15, 15, 15, 15}, {14, 6, 6, 6, 6}, 0},
       true,
       nullptr},
      {"accounting off",
       [](F* f) { f->AdjustForSW(0, false); },
       {{15, 15, 15, 15, 15}, {0, 7, 7, 7, 7}, 0},
       true,
       nullptr},
      {"inventory off, then on",
       [](F* f) {
         f->AdjustForSW(2, false);
         // Off and on again is not a round trip: the states go from 7 to 4, where verified stays
         // marked but disabled, and then to 6, without the draft mark.
         EXPECT_EQ(int(f->Pages[2].cb_ArtState->GetCheckedBits()), 4);
         EXPECT_FALSE(f->Pages[2].cb_ArtState->ItemEnabled(F::StateVerified));
         f->AdjustForSW(2, true);
       },
       {{15, 15, 15, 15, 15}, {15, 7, 6, 7, 7}, 0},
       true,
       nullptr},
      {"payroll on, with verified vouchers seen as accounting ones by the user's setting",
       [this](F* f) {
         // The setting decides whether switching a module on also ticks its non-native box. It
         // outlives this case, so the loop resets it before each one.
         app->GetSettings()->ArtParamsNonNative = true;
         f->AdjustForSW(4, true);
       },
       {{15, 15, 15, 15, 15}, {15, 7, 7, 7, 7}, 0b10000},
       true,
       nullptr},
      {"only receipts and payments",
       [](F* f) { f->AdjustForSingleSW(1); },
       {{15, 15, 15, 15, 15}, {0, 6, 4, 4, 4}, 0b11100},
       true,
       nullptr},
      {"the adjust item of sales",
       [](F* f) {
         TMenuItem* item = f->mi_SWAdjustments->Items(3);
         // A failed assertion leaves only this lambda; the loop still compares the marks and goes
         // on to the next case.
         ASSERT_TRUE(item->Checked());
         item->Click();
         EXPECT_FALSE(item->Checked());
       },
       {{15, 15, 15, 15, 15}, {15, 7, 7, 4, 7}, 0b01000},
       true,
       nullptr},
      {"clear the non-native options",
       [](F* f) {
         // Ticked first so that there is something to clear. Afterwards the box itself is
         // disabled, and the verified item is enabled again.
         f->NonNativeBox(4)->SetChecked(true);
         f->ClearNonNativeOptions();
       },
       {{15, 15, 15, 15, 15}, {15, 7, 7, 7, 7}, 0},
       false,
       [](F* f) {
         EXPECT_FALSE(f->NonNativeBox(4)->Enabled());
         EXPECT_TRUE(f->Pages[4].cb_ArtState->ItemEnabled(F::StateVerified));
       }},
      {"disable the states of inventory, sales and payroll",
       [](F* f) {
         f->DisableInvArtStates();
         f->DisableSalesArtStates();
         f->DisableWageArtStates();
         f->DisableBreakdownOption();
       },
       {{15, 15, 15, 15, 15}, {15, 7, 0, 0, 0}, 0},
       false,
       [](F* f) {
         EXPECT_FALSE(f->Pages[3].cb_ArtState->ItemEnabled(F::StateDraft));
         EXPECT_TRUE(f->Pages[1].cb_ArtState->ItemEnabled(F::StateDraft));
         EXPECT_FALSE(f->cb_Untotalize->Enabled());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app->GetSettings()->ArtParamsNonNative = false;
    TArtParams p;
    for (int m = 0; m < F::ModuleCount; ++m) {
      p.SWParams(m).KindSet = start.kinds[size_t(m)];
      p.SWParams(m).StateSet = start.states[size_t(m)];
      p.SWParams(m).VerifiedAsOwn = true;
    }
    F* f = load(p);
    int fired = 0;
    // Attached after the load, so only the operation under test is counted.
    f->OnChange = [&](TObject* s) {
      EXPECT_EQ(s, f);
      ++fired;
    };
    c.run(f);
    Marks got{};
    for (int m = 0; m < F::ModuleCount; ++m) {
      got.kinds[size_t(m)] = int(f->Pages[size_t(m)].cb_ArtKind->GetCheckedBits());
      got.states[size_t(m)] = int(f->Pages[size_t(m)].cb_ArtState->GetCheckedBits());
      // Accounting is not asked for a box, so bit 0 of nonNative stays 0.
      if (m > 0 && f->NonNativeBox(m)->Checked())
        got.nonNative |= 1 << m;
    }
    EXPECT_EQ(got.kinds, c.after.kinds);
    EXPECT_EQ(got.states, c.after.states);
    EXPECT_EQ(got.nonNative, c.after.nonNative);
    // Only whether it fired matters, not how often, as a case may adjust the frame more than once.
    EXPECT_EQ(fired > 0, c.fires);
    if (c.check)
      c.check(f);
  }
}

// The ellipsis buttons open the voucher picker on their module, the
// current year and the frame's department scope, searching from the first
// voucher of a date for the start and the last for the end.
TEST_P(SWArtParams, NumberButtonsPickAVoucherOfTheirModule) {
  const int dept = number(QStringLiteral("select min(dpt_Num) from _Depts"));
  for (int n = 1; n <= 3; ++n)
    voucher(n, n, dept, 4);
  TSWArtParamsFrame* f = load(TArtParams());
  f->SetPickerScope(true, 0);
  auto& page = f->Pages[4];
  // Both fields start at 1 and the dialog picks 3, so an accepted choice can be told from a
  // cancelled one.
  page.edt_StNum->SetAsInteger(1);
  page.edt_EndNum->SetAsInteger(1);
  for (const auto& [edit, search, accept] : {std::tuple{page.edt_EndNum, "آخرين سند در تاريخ->", true},
                                             std::tuple{page.edt_StNum, "اولين سند در تاريخ->", false}}) {
    SCOPED_TRACE(search);
    ModalSteps steps;
    // The step is queued before the click, since the click does not return until the dialog
    // closes. The init captures copy search and accept because C++17 lambdas cannot capture
    // structured bindings directly.
    steps.Then([&, search = search, accept = accept](TCustomForm* form) {
      auto* dlg = dynamic_cast<TArtSelectDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->Module(), 4);
      EXPECT_TRUE(dlg->Overall());
      EXPECT_FALSE(dlg->rb_SingleDept->Enabled()) << "the frame's scope is fixed";
      EXPECT_FALSE(dlg->cb_SWs->Enabled());
      EXPECT_FALSE(dlg->cb_FY->Enabled());
      EXPECT_EQ(dlg->FYStart, EncodeDate(2024, 1, 1));
      EXPECT_EQ(dlg->cb_DateSrchKind->Items()->Strings(dlg->cb_DateSrchKind->ItemIndex()), u(search));
      dlg->edt_ArtNum->SetAsInteger(3);
      EXPECT_TRUE(dlg->LookupNum());
      (accept ? dlg->btn_OK : dlg->btn_Cancel)->Click();
    });
    edit->EllipsisBtn()->Click();
    // OK writes the picked 3 into the end field, while Cancel must leave the start field at 1.
    EXPECT_EQ(edit->GetAsInteger(), accept ? 3 : 1);
  }
}

VIVUR_ACC_ROADS(SWArtParams);
