// The eight-column range page and the range page with the opening-voucher
// option, each in a host dialog beside its voucher-parameter frame: the
// parameters read back as loaded, the period kinds the eight-column page
// has no item for, the locks of the opening, closing and profit-and-loss
// kinds, the question before the opening option goes, and the modules a
// change of vouchers may not use.
#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/ledgers/ui/tests/ranges/RangeFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFileInfo>

namespace {

class Bal8Range : public RangeTest {
 protected:
  // The frame on a dialog of its own, as the report dialogs hold it.
  template <class F>
  F* host(const TArtParams& p) {
    auto* form = make<TForm>();
    form->SetBounds(0, 0, 500, 520);
    form->SetBiDiMode(bdRightToLeft);
    auto* f = Create<F>(form);
    f->SetParent(form);
    f->LoadRange(p);
    return f;
  }
  static bool checked(TSWArtParamsFrame* s, int module, int kind) {
    return s->Pages[size_t(module)].cb_ArtKind->Checked(kind);
  }
  static bool enabled(TSWArtParamsFrame* s, int module, int kind) {
    return s->Pages[size_t(module)].cb_ArtKind->ItemEnabled(kind);
  }
  void shoot(TControl* c, const char* name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    SaveScreenshot(c, path);
    EXPECT_GT(QFileInfo(path).size(), 1000);
  }
};

}  // namespace

TEST_P(Bal8Range, TheEightColumnPageReadsBackWhatItLoaded) {
  TArtParams p;
  p.SingleFY = false;
  p.FirstFY = 1;
  p.PeriodKind = 1;
  p.OpeningSpecial = true;
  p.AllDepts = true;
  p.FromDate = EncodeDate(2023, 3, 1);
  auto* f = host<TBal8RangeFrame>(p);
  shoot(static_cast<TControl*>(f->Parent()), "Bal8RangeFrame.png");
  // Books from 2022: the years 2022, 2023 and 2024.
  ASSERT_EQ(f->cb_FY->Items()->Count(), 3);
  EXPECT_EQ(f->cb_FY->ItemIndex(), 1);
  EXPECT_TRUE(f->cb_FY->Enabled());
  EXPECT_EQ(f->cb_RangeKind->Items()->Count(), 3);
  EXPECT_EQ(f->GetDefaultStartDate(), EncodeDate(2023, 1, 1));
  f->ValidateRange();
  TArtParams back;
  f->SaveRange(back);
  EXPECT_FALSE(back.SingleFY);
  EXPECT_EQ(back.FirstFY, 1);
  EXPECT_EQ(back.MultiYearStart, 1);
  EXPECT_TRUE(back.OpeningSpecial);
  EXPECT_EQ(back.PeriodKind, 1);
  EXPECT_EQ(back.FromDate, p.FromDate);

  // A date before the chosen first year is refused with that year's start.
  f->edt_StDate->SetDate(EncodeDate(2022, 6, 1));
  EXPECT_THROW(f->ValidateRange(), Exception);

  // An index beyond the list selects the first year; one fiscal year
  // stores no first year.
  p.FirstFY = 7;
  p.SingleFY = true;
  f = host<TBal8RangeFrame>(p);
  EXPECT_EQ(f->cb_FY->ItemIndex(), 0);
  EXPECT_FALSE(f->cb_FY->Enabled());
  f->SaveRange(back);
  EXPECT_EQ(back.FirstFY, -1);
}

TEST_P(Bal8Range, PeriodKindsWithoutAnItemAreSavedAsADateRange) {
  struct Case {
    int stored, item, saved;
  } cases[] = {{0, 2, 4}, {1, 1, 1}, {2, 0, 2}, {3, 2, 4}, {4, 2, 4}};
  for (const Case& c : cases) {
    TArtParams p;
    p.PeriodKind = c.stored;
    auto* f = host<TBal8RangeFrame>(p);
    EXPECT_EQ(f->cb_RangeKind->ItemIndex(), c.item) << c.stored;
    EXPECT_EQ(f->cb_Month->Visible(), c.saved == 2) << c.stored;
    TArtParams back;
    f->SaveRange(back);
    EXPECT_EQ(back.PeriodKind, c.saved) << c.stored;
  }
}

TEST_P(Bal8Range, TheOpeningOptionLocksAndAsksBeforeItGoes) {
  TArtParams p;
  p.SingleFY = false;
  p.OpeningSpecial = false;
  TBal8RangeFrame* f = nullptr;
  {
    ModalSteps none;
    f = host<TBal8RangeFrame>(p);
    EXPECT_TRUE(none.Messages.isEmpty()) << "loading asks nothing";
  }
  // All years: closing and profit-and-loss out and locked, the option off
  // notwithstanding; the opening kind free.
  for (int m = 0; m < 5; ++m) {
    EXPECT_FALSE(checked(f->SWsFrame, m, TSWArtParamsFrame::KindClosing));
    EXPECT_FALSE(enabled(f->SWsFrame, m, TSWArtParamsFrame::KindProfitLoss));
    EXPECT_TRUE(enabled(f->SWsFrame, m, TSWArtParamsFrame::KindOpening));
  }
  f->SWsFrame->Pages[0].cb_ArtKind->SetChecked(TSWArtParamsFrame::KindOpening, false);
  {
    ModalSteps none;
    f->cb_ProcessInitArts->SetChecked(true);
    EXPECT_TRUE(none.Messages.isEmpty()) << "ticking asks nothing";
  }
  for (int m = 0; m < 5; ++m) {
    EXPECT_TRUE(checked(f->SWsFrame, m, TSWArtParamsFrame::KindOpening));
    EXPECT_FALSE(enabled(f->SWsFrame, m, TSWArtParamsFrame::KindOpening));
  }
  {
    // Declined: the box is ticked again and the lock stays.
    ModalSteps no;
    no.Answer(mrNo);
    f->cb_ProcessInitArts->SetChecked(false);
    EXPECT_EQ(no.Messages, QStringList{u(SBal8DropInitArts)});
  }
  EXPECT_TRUE(f->cb_ProcessInitArts->Checked());
  EXPECT_FALSE(enabled(f->SWsFrame, 0, TSWArtParamsFrame::KindOpening));
  {
    // Confirmed: the opening kind is free again, still checked.
    ModalSteps yes;
    yes.Answer(mrYes);
    f->cb_ProcessInitArts->SetChecked(false);
    EXPECT_EQ(yes.Messages.size(), 1);
  }
  EXPECT_FALSE(f->cb_ProcessInitArts->Checked());
  EXPECT_TRUE(enabled(f->SWsFrame, 0, TSWArtParamsFrame::KindOpening));
  EXPECT_TRUE(checked(f->SWsFrame, 0, TSWArtParamsFrame::KindOpening));
  // One fiscal year: the closing kinds come back to the user.
  p.SingleFY = true;
  f = host<TBal8RangeFrame>(p);
  EXPECT_TRUE(enabled(f->SWsFrame, 0, TSWArtParamsFrame::KindClosing));
}

TEST_P(Bal8Range, TheOpeningOptionOfTheOtherPageAppliesAcrossYearsOnly) {
  TArtParams p;
  p.SingleFY = true;
  p.OpeningSpecial = true;
  auto* f = host<TPOBArtParamsFrame>(p);
  shoot(static_cast<TControl*>(f->Parent()), "POBArtParamsFrame.png");
  EXPECT_EQ(f->cb_RangeKind->Items()->Count(), 5);
  // One year: ticked but disabled, nothing locked, saved as ticked.
  EXPECT_TRUE(f->cb_ProcessInitArts->Checked());
  EXPECT_FALSE(f->cb_ProcessInitArts->Enabled());
  EXPECT_TRUE(enabled(f->SWsFrame, 1, TSWArtParamsFrame::KindOpening));
  EXPECT_TRUE(checked(f->SWsFrame, 1, TSWArtParamsFrame::KindClosing));
  TArtParams back;
  f->SaveRange(back);
  EXPECT_TRUE(back.OpeningSpecial);
  EXPECT_EQ(back.MultiYearStart, 0);
  // All years: the option applies, without a question when it goes.
  f->rb_AllFYs->SetChecked(true);
  EXPECT_TRUE(f->cb_ProcessInitArts->Enabled());
  EXPECT_FALSE(enabled(f->SWsFrame, 1, TSWArtParamsFrame::KindOpening));
  EXPECT_FALSE(checked(f->SWsFrame, 1, TSWArtParamsFrame::KindClosing));
  {
    ModalSteps none;
    f->cb_ProcessInitArts->SetChecked(false);
    EXPECT_TRUE(none.Messages.isEmpty());
  }
  EXPECT_TRUE(enabled(f->SWsFrame, 1, TSWArtParamsFrame::KindOpening));
  EXPECT_TRUE(enabled(f->SWsFrame, 1, TSWArtParamsFrame::KindClosing));
}

TEST_P(Bal8Range, StatesAndModulesAsTheVoucherFrameJudgesThem) {
  // Verified alone with the non-native box ticked is no state at all.
  TArtParams p;
  for (int m = 0; m < 5; ++m)
    p.SWParams(m).StateSet = 0;
  p.SWParams(2).StateSet = 1 << TSWArtParamsFrame::StateVerified;
  p.SWParams(2).VerifiedAsOwn = false;
  auto* f = host<TBal8RangeFrame>(p);
  EXPECT_TRUE(f->SWsFrame->NonNativeBox(2)->Checked());
  EXPECT_FALSE(f->SWsFrame->HasAnyState());
  EXPECT_THROW(f->ValidateRange(), Exception);
  f->SWsFrame->NonNativeBox(2)->SetChecked(false);
  EXPECT_TRUE(f->SWsFrame->HasAnyState());

  // For a change of vouchers, a module usable for reports only is off.
  app->RequestEval()->SetSWLevel(3, 2);
  TArtParams change(TArtParams::LimitToUsable);
  auto* g = host<TPOBArtParamsFrame>(change);
  EXPECT_FALSE(g->SWsFrame->Pages[3].cb_ArtKind->Enabled());
  EXPECT_TRUE(g->SWsFrame->Pages[1].cb_ArtKind->Enabled());
  TArtParams report;
  auto* h = host<TPOBArtParamsFrame>(report);
  EXPECT_TRUE(h->SWsFrame->Pages[3].cb_ArtKind->Enabled());
}

VIVUR_ACC_ROADS(Bal8Range);
