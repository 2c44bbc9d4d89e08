// The frame of the aggregated transaction parameters: it saves what it
// loaded, and of the options of the kinds not chosen nothing; its choices
// enable and show what they allow; it refuses a level outside 1..20 of
// the chosen tree and date ranges without a day count.
#include "controls/ZfdBaseEdit.h"
#include "inventory/reports/ui/InvAggedTransParamsFrame.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The refusal messages are UTF-8 literals, so they are decoded here before being compared with the
// QString that the exception from Validate carries.
QString apfFa(const char* s) { return QString::fromUtf8(s); }

// Frames made with Create are released through Free(), so the unique_ptr gets this deleter in
// place of its default delete.
struct FrameFree {
  void operator()(TInvAggedTransParamsFrame* f) const { f->Free(); }
};
using FramePtr = std::unique_ptr<TInvAggedTransParamsFrame, FrameFree>;

// The frame is created without an owner, so the returned pointer alone owns it and frees it when
// the caller lets go. Loading happens here, which lets a test read the controls at once.
FramePtr loaded(TInvAggedTransParams& p) {
  FramePtr f(Create<TInvAggedTransParamsFrame>(nullptr));
  f->LoadFromParams(p);
  return f;
}

// Validate reports a refusal by throwing, so the message is turned into a return value and an
// empty string means the frame accepted its input. An exception of another type passes through and
// fails the test.
QString refusal(TInvAggedTransParamsFrame* f) {
  try {
    f->Validate();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// Joins the sixteen options with bars, so one comparison covers them and a mismatch shows by its
// position which option differs. An option added to the parameters has to be added here as well,
// or the save test cannot notice it.
std::string dump(const TInvAggedTransParams& p) {
  QStringList v;
  for (const QVariant& x :
       QVariantList{p.PrePeriod, double(p.PrePeriodStDate), p.AggKind, p.GroupByUnit, p.HideNoRemains, p.HideNoBatches,
                    p.MatLevelMode, p.MatLevel, p.MatIPL, p.ICLevelMode, p.ICLevel, p.ICIPL, p.HideNoCenters,
                    p.DateKind, p.DayCount, p.ShowDates})
    v << x.toString();
  return v.join(QLatin1Char('|')).toStdString();
}

// Every option of a kind set apart from the defaults, so that a saved
// option shows.
void otherThanDefaults(TInvAggedTransParams& p) {
  p.PrePeriod = true;
  p.PrePeriodStDate = 45000;
  p.GroupByUnit = p.HideNoRemains = p.HideNoBatches = true;
  p.MatLevelMode = 1;
  // Both levels, 3 here and 2 for the centres, lie within 1..20, because the save test also
  // expects Validate to accept these values.
  p.MatLevel = 3;
  p.MatIPL = true;
  p.ICLevelMode = 1;
  p.ICLevel = 2;
  p.ICIPL = true;
  p.HideNoCenters = true;
  // Date kind 8 is used because its day count is both demanded and saved; with 10 days beside it,
  // aggregate kind 4 passes Validate and has a count to write.
  p.DateKind = 8;
  p.DayCount = 10;
  p.ShowDates = true;
}

// saved and expected both start from the defaults, so an option the frame has to leave alone keeps
// its default in the dump. For kind 2, MatLevel becomes 3 while ICLevel must not take the loaded
// 2.
TEST(AggedParamsFrame, SavesTheChosenKindsOptionsAndLeavesTheOthers) {
  struct Case {
    int aggKind;
    // The options of the kind a save writes, beside those always written.
    std::function<void(TInvAggedTransParams& expected, const TInvAggedTransParams& given)> written;
  } cases[] = {
      {0, [](auto&, const auto&) {}},
      {1,
       [](auto& e, const auto& g) {
         e.ICLevelMode = g.ICLevelMode;
         e.ICLevel = g.ICLevel;
         e.ICIPL = g.ICIPL;
         e.HideNoCenters = g.HideNoCenters;
       }},
      {2,
       [](auto& e, const auto& g) {
         e.MatLevelMode = g.MatLevelMode;
         e.MatLevel = g.MatLevel;
         e.MatIPL = g.MatIPL;
       }},
      {3, [](auto&, const auto&) {}},
      {4,
       [](auto& e, const auto& g) {
         e.ShowDates = g.ShowDates;
         e.DateKind = g.DateKind;
         e.DayCount = g.DayCount;
       }},
  };
  for (const Case& c : cases) {
    TInvAggedTransParams given, saved, expected;
    otherThanDefaults(given);
    given.AggKind = c.aggKind;
    auto f = loaded(given);
    EXPECT_EQ(refusal(f.get()), QString()) << c.aggKind;
    f->SaveToParams(saved);
    // These six are expected for all five kinds, even where a control is disabled: kind 0 disables
    // the quantities' totals, yet the loaded GroupByUnit and HideNoRemains still come back.
    expected.PrePeriod = given.PrePeriod;
    expected.PrePeriodStDate = given.PrePeriodStDate;
    expected.AggKind = given.AggKind;
    expected.GroupByUnit = given.GroupByUnit;
    expected.HideNoRemains = given.HideNoRemains;
    expected.HideNoBatches = given.HideNoBatches;
    c.written(expected, given);
    EXPECT_EQ(dump(saved), dump(expected)) << c.aggKind;
  }
  // A day count is kept unless the ranges are of a chosen length.
  TInvAggedTransParams given, saved;
  given.AggKind = 4;
  given.DateKind = 2;
  given.DayCount = 9;
  // The target starts at 4 and the frame holds 9, so a count written for date kind 2 would show as
  // 9.
  saved.DayCount = 4;
  // The temporary frame lives to the end of this statement, so the save finishes before it is
  // freed.
  loaded(given)->SaveToParams(saved);
  EXPECT_EQ(saved.DateKind, 2);
  EXPECT_EQ(saved.DayCount, 4);
}

// The totals by unit are enabled for kinds other than 0, and the remainder choice needs them
// ticked as well. The level controls follow the mode, 1 enabling them. The dates' box is off for
// date kinds 4 and 8, and the day count is on in the row with 8.
TEST(AggedParamsFrame, ChoicesShowAndEnableWhatTheyAllow) {
  struct Case {
    int aggKind;
    bool groupByUnit;
    int mode, dateKind;
    bool center, mat, batch, day, groupEnabled, hideNoRemainsEnabled, levelEnabled, showDatesEnabled, dayCountEnabled;
  } cases[] = {
      {0, true, 1, 0, false, false, false, false, false, false, true, true, false},
      {1, true, 0, 0, true, false, false, false, true, true, false, true, false},
      {1, false, 1, 0, true, false, false, false, true, false, true, true, false},
      {2, true, 1, 0, false, true, false, false, true, true, true, true, false},
      {3, true, 0, 0, false, false, true, false, true, true, false, true, false},
      {4, true, 0, 4, false, false, false, true, true, true, false, false, false},
      {4, false, 0, 8, false, false, false, true, true, false, false, false, true},
      {4, true, 0, 5, false, false, false, true, true, true, false, true, false},
  };
  for (const Case& c : cases) {
    TInvAggedTransParams p;
    p.AggKind = c.aggKind;
    p.GroupByUnit = c.groupByUnit;
    // Both trees get the same mode, so one expected value covers six controls. They follow it even
    // when their panel is hidden, as the first row shows with kind 0 and mode 1.
    p.MatLevelMode = p.ICLevelMode = c.mode;
    p.DateKind = c.dateKind;
    // Odd kinds turn the earlier period on, so the history date's edit is checked both enabled and
    // disabled.
    p.PrePeriod = c.aggKind % 2 == 1;
    auto f = loaded(p);
    const std::string at = std::to_string(c.aggKind) + "/" + std::to_string(c.dateKind);
    EXPECT_EQ(f->pnl_Center->Visible(), c.center) << at;
    EXPECT_EQ(f->pnl_Mat->Visible(), c.mat) << at;
    EXPECT_EQ(f->pnl_Batch->Visible(), c.batch) << at;
    EXPECT_EQ(f->pnl_Day->Visible(), c.day) << at;
    EXPECT_EQ(f->cb_GroupByUnit->Enabled(), c.groupEnabled) << at;
    EXPECT_EQ(f->cb_HideNoRemains->Enabled(), c.hideNoRemainsEnabled) << at;
    for (TControl* level : std::initializer_list<TControl*>{f->lbl_ICLevel, f->edt_ICLevel, f->cb_ICIPL,
                                                            f->lbl_MatLevel, f->edt_MatLevel, f->cb_MatIPL})
      EXPECT_EQ(level->Enabled(), c.levelEnabled) << at << " " << level->Name().toStdString();
    EXPECT_EQ(f->cb_ShowDates->Enabled(), c.showDatesEnabled) << at;
    EXPECT_EQ(f->edt_DayCount->Enabled(), c.dayCountEnabled) << at;
    EXPECT_EQ(f->lbl_DayCount->Enabled(), c.dayCountEnabled) << at;
    EXPECT_EQ(f->edt_HistoryStDate->Enabled(), p.PrePeriod) << at;
  }
  // Ticking the quantities' totals enables the remainder choice, and
  // changing the kind follows.
  TInvAggedTransParams p;
  p.AggKind = 2;
  auto f = loaded(p);
  EXPECT_FALSE(f->cb_HideNoRemains->Enabled());
  f->cb_GroupByUnit->SetChecked(true);
  // The handler is called directly, so the check does not depend on SetChecked raising the event;
  // the kind's change below is done the same way.
  f->cb_GroupByUnitClick(f->cb_GroupByUnit);
  EXPECT_TRUE(f->cb_HideNoRemains->Enabled());
  f->cb_AggKind->SetItemIndex(0);
  f->cb_AggKindChange(f->cb_AggKind);
  EXPECT_FALSE(f->cb_GroupByUnit->Enabled());
  EXPECT_FALSE(f->cb_HideNoRemains->Enabled());
  EXPECT_FALSE(f->pnl_Mat->Visible());
}

// A level is judged for its own kind: with kind 1 a centre level of 20 passes beside a goods level
// of 0. Likewise a day count of 0 is refused for kind 4 with date kind 8 but accepted for kind 3.
TEST(AggedParamsFrame, RefusesALevelOutOfTheTreeAndRangesWithoutDays) {
  const QString level = apfFa(SInvAggLevelRange), days = apfFa(SInvAggNoDayCount);
  struct Case {
    int aggKind, mode, icLevel, matLevel, dateKind, dayCount;
    QString refusal;
  } cases[] = {
      {1, 1, 0, 5, 0, 0, level},
      {1, 1, 21, 5, 0, 0, level},
      {1, 1, 20, 0, 0, 0, QString()},
      {1, 1, 1, 0, 0, 0, QString()},
      {2, 1, 0, 0, 0, 0, level},
      {2, 1, 5, 21, 0, 0, level},
      {2, 1, 0, 20, 0, 0, QString()},
      {3, 1, 0, 0, 8, 0, QString()},
      {4, 1, 0, 0, 8, 0, days},
      {4, 1, 0, 0, 8, 7, QString()},
      {4, 1, 0, 0, 3, 0, QString()},
      // The operational items choose no level: a level out of reach is not
      // judged.
      {1, 0, 0, 0, 0, 0, QString()},
      {2, 0, 0, 0, 0, 0, QString()},
  };
  for (const Case& c : cases) {
    TInvAggedTransParams p;
    p.AggKind = c.aggKind;
    p.ICLevelMode = p.MatLevelMode = c.mode;
    p.ICLevel = c.icLevel;
    p.MatLevel = c.matLevel;
    p.DateKind = c.dateKind;
    p.DayCount = c.dayCount;
    // The values go in through the controls, so 0 and 21 have to reach Validate as they are, not
    // clamped by the edits.
    auto f = loaded(p);
    EXPECT_EQ(refusal(f.get()), c.refusal) << c.aggKind << " " << c.icLevel << " " << c.matLevel << " " << c.dayCount;
  }
}

}  // namespace
