// The report header texts of the voucher choice, with solar dates behind a
// right-to-left mark.
#include "BooksFixture.h"
#include "ui/framework/ArtLastDates.h"
#include "ui/framework/ArtParams.h"

#include <functional>

namespace {

// U+200F prints as nothing, so the expected texts name it through this constant. A comparison that
// fails on the mark alone shows two strings that look alike.
const QString RLM = QString(QChar(0x200F));

// One row of a text table. `setup` works on a fresh TArtParams in which AllDepts alone was set, so
// a row states just what differs from the defaults and cannot leak into the next one.
struct TextCase {
  const char* name;
  std::function<void(TArtParams&)> setup;
  QString expected;
};

}  // namespace

class ArtParamsTextsTest : public BooksTest {};

// An open end is shown by the date of the last voucher, not by the last day of the year: the whole
// year 1403 ends at 1403/12/25 because A6 is dated 2025-03-15. Vouchers added to insertBooks can
// therefore move these texts.
TEST_P(ArtParamsTextsTest, PeriodTextOfEachKind) {
  const QString sw0 = app->GetSWName(0);
  const QString month1 = app->SysInf().GetMonthText(1, FY1403());
  QStringList active;
  for (int sw = 0; sw < 5; ++sw)
    active << app->GetSWName(sw);
  const std::vector<TextCase> cases = {
      {"whole year", [](TArtParams& p) { p.PeriodKind = 0; },
       "كليه عمليات سال مالي 1403 از ابتدا تا انتها (" + RLM + "1403/12/25)"},
      {"numbers of one software kind",
       [](TArtParams& p) {
         p.PeriodKind = 1;
         // A StateSet of 0 takes a slot out of the choice. With slot 0 alone left, the text can
         // name one software kind and show its number range.
         for (int n = 1; n < ArtSWSlotCount; ++n)
           p.SWParams(n).StateSet = 0;
         // Number 2 is A2 of 2024-04-25, or 1403/02/06. The open upper end becomes 6, the highest
         // number of software kind 0 in 1403; number 7 belongs to kind 1.
         p.SWParams(0).FromNum = 2;
       },
       "اسناد \"" + sw0 + "\" سال مالي 1403 از شماره 2 تاريخ " + RLM + "1403/02/06 تا شماره 6 تاريخ " + RLM +
           "1403/12/25"},
      {"a number not found",
       [](TArtParams& p) {
         p.PeriodKind = 1;
         for (int n = 1; n < ArtSWSlotCount; ++n)
           p.SWParams(n).StateSet = 0;
         // No voucher has this number. The text says so in place of the date and still resolves
         // the other end.
         p.SWParams(0).FromNum = 99;
       },
       "اسناد \"" + sw0 + "\" سال مالي 1403 از شماره 99 (يافت نشد) تا شماره 6 تاريخ " + RLM + "1403/12/25"},
      {"numbers of several software kinds", [](TArtParams& p) { p.PeriodKind = 1; },
       "اسناد سال مالي 1403 (نرمافزارهاي " + active.join("، ") + ")"},
      {"a month",
       [](TArtParams& p) {
         p.PeriodKind = 2;
         // Months count from 0, so 1 is the second solar month, the same index that GetMonthText
         // got above.
         p.Month = 1;
       },
       "اسناد ماه " + month1},
      {"up to a month's end",
       [](TArtParams& p) {
         p.PeriodKind = 3;
         p.Month = 1;
       },
       "اسناد از ابتداي سال مالي 1403 تا انتهاي " + month1},
      {"dates with an open end", [](TArtParams& p) { p.FromDate = EncodeDate(2024, 4, 1); },
       "عمليات سال مالي 1403 از " + RLM + "1403/01/13 تا انتها (" + RLM + "1403/12/25)"},
      {"several years from a fiscal year",
       [](TArtParams& p) {
         p.SingleFY = false;
         p.MultiYearStart = 1;
         p.FirstFY = 1;
       },
       "اسناد چند سال مالي از ابتدا (" + RLM + "1403/01/01) تا انتها (" + RLM +
           "1404/01/12) - با شروع از سال مالي 1403"},
      {"several years between dates",
       [](TArtParams& p) {
         p.SingleFY = false;
         // 1 May is 1402/02/11 in this year and 1403/02/12 in the next, because 1402 began on 21
         // March and 1403 on 20 March.
         p.FromDate = EncodeDate(2023, 5, 1);
         p.ToDate = EncodeDate(2024, 5, 1);
       },
       "اسناد چند سال مالي از " + RLM + "1402/02/11 تا " + RLM + "1403/02/12"},
  };
  for (const TextCase& c : cases) {
    TArtParams p;
    p.AllDepts = true;
    c.setup(p);
    EXPECT_EQ(p.GetPeriodText(), c.expected) << c.name;
  }
}

TEST_P(ArtParamsTextsTest, SummaryAndOtherTexts) {
  QStringList names;
  for (int sw = 0; sw < 5; ++sw)
    names << app->GetSWName(sw);
  const std::vector<TextCase> cases = {
      {"the user's defaults", [](TArtParams&) {},
       "(" + names[0] + ": [ع، ت، ن] - [ع، ف، خ، س]) + (" + names[1] + ": [ع، ت] - [ع، ف، خ، س]) + (" + names[2] +
           ": [ع، ت] - [ع، ف، خ، س]) + (" + names[3] + ": [ع، ت] - [ع، ف، خ، س]) + (" + names[4] +
           ": [ع، ت] - [ع، ف، خ، س])"},
      {"verified not as its own, numbers in one year",
       [](TArtParams& p) {
         for (int n = 2; n < ArtSWSlotCount; ++n)
           p.SWParams(n).StateSet = 0;
         p.SWParams(0).StateSet = 15;
         p.SWParams(0).KindSet = 3;
         p.SWParams(1).VerifiedAsOwn = false;
         p.PeriodKind = 1;
         // Slot 0 shows 1 to 3, its open lower end filled by A1. Slot 1 has no numbers set and
         // shows 4 to 7, taken from A4 and A10.
         p.SWParams(0).ToNum = 3;
       },
       "(" + names[0] + ": [پ، ع، ت، ن] - [ع، ف] - [از 1 تا 3]) + (" + names[1] +
           ": [ع، ت (ح)] - [ع، ف، خ، س] - [از 4 تا 7])"},
  };
  for (const TextCase& c : cases) {
    TArtParams p;
    p.AllDepts = true;
    c.setup(p);
    EXPECT_EQ(p.GetSWSummaryText(), c.expected) << c.name;
  }
  TArtParams p;
  p.SWParams(2).KindSet = 16;
  EXPECT_THROW(
      try { p.GetSWSummaryText(); } catch (const Exception& e) {
        // The message is checked inside the catch and the exception thrown on, because
        // EXPECT_THROW tests the type alone and has to see it leave the statement.
        EXPECT_EQ(e.message(), SBadBalBriefKinds);
        throw;
      },
      Exception);
  // The kinds are made valid again first, so that the exception below can come from the states
  // alone, where bit 5 is the bad one.
  p.SWParams(2).KindSet = 1;
  p.SWParams(2).StateSet = 2 | (1 << 5);
  EXPECT_THROW(
      try { p.GetSWSummaryText(); } catch (const Exception& e) {
        EXPECT_EQ(e.message(), SBadBalBriefStates);
        throw;
      },
      Exception);

  TArtParams q;
  q.Dept = D2;
  EXPECT_EQ(q.GetDeptText(), "اسناد بخش \"شعبه\"");
  q.AllDepts = true;
  EXPECT_EQ(q.GetDeptText(), "اسناد تمام بخشها");
  q.SetAccKey(Accs["101"]);
  EXPECT_EQ(q.GetAccText(), "عمليات حساب 101 صندوق");
  EXPECT_FALSE(q.IsGroupAcc());
  q.SetAccKey(987654);
  EXPECT_FALSE(q.HasAcc);
  EXPECT_EQ(q.GetAccText(), "عمليات تمام حسابها");
  // Bit n stands for level n + 1: the sum 21 has bits 0, 2 and 4 set, which gives levels 1, 3 and
  // 5.
  q.DetLevels = 1 | 4 | 16;
  EXPECT_EQ(q.GetDetLevelsText(), "1 - 3 - 5");
  EXPECT_EQ(q.GetBreakdownText(), "");
  q.Untotalize = true;
  EXPECT_EQ(q.GetBreakdownText(), "رخدادهاي سرجمع، به رخدادهاي جزيي تفكيك شدهاند");
  q.ReportTime = EncodeDate(2024, 3, 20) + 0.5;
  EXPECT_EQ(q.GetReportTimeText(), SolarDateToStr(DateTimeToSolar(q.ReportTime)) + " - " +
                                       SolarTimeToStr(DateTimeToSolar(q.ReportTime)));
  EXPECT_TRUE(q.GetReportTimeText().startsWith("1403/01/01 - "));
  EXPECT_EQ(q.GetFYText(), "1403");
  for (int n = 1; n < ArtSWSlotCount; ++n)
    q.SWParams(n).StateSet = 0;
  q.SWParams(0).StateSet = 6;
  q.SWParams(0).KindSet = 3;
  EXPECT_EQ(q.GetSWKindsText(), "عادي + افتتاحيه");
  EXPECT_EQ(q.GetSWStatesText(), "عملياتي + تاييد شده");
  EXPECT_EQ(q.GetSWNamesText(), names[0]);
  // Number 0 means an open end, and the second argument then picks the word for the end or for the
  // beginning.
  EXPECT_EQ(TVivURParams::FormatArtNumDate(0, true, 0), "انتها");
  EXPECT_EQ(TVivURParams::FormatArtNumDate(0, false, 0), "ابتدا");
  EXPECT_EQ(TVivURParams::FormatArtNumDate(12, false, FY1403()), "شماره 12 تاريخ " + RLM + "1403/01/01");
}

TEST_P(ArtParamsTextsTest, DatesOfThePeriod) {
  TArtParams p;
  p.AllDepts = true;
  p.PeriodKind = 2;
  p.Month = 1;
  EXPECT_EQ(p.GetStartDate(), EncodeDate(2024, 4, 20));
  EXPECT_EQ(p.GetEndDate(), EncodeDate(2024, 5, 20));
  EXPECT_EQ(p.GetDayBeforeStart(), EncodeDate(2024, 4, 19));
  TDateTime s, e;
  p.GetEffectiveDates(s, e);
  EXPECT_EQ(s, EncodeDate(2024, 4, 20));
  EXPECT_EQ(e, EncodeDate(2024, 5, 20));
  p.PeriodKind = 1;
  p.SWParams(0).FromNum = 2;
  p.SWParams(0).ToNum = 6;
  for (int n = 1; n < ArtSWSlotCount; ++n)
    p.SWParams(n).StateSet = 0;
  p.GetNumRangeDates(s, e);
  EXPECT_EQ(s, EncodeDate(2024, 4, 25));
  EXPECT_EQ(e, EncodeDate(2025, 3, 15));
  // PeriodKind is still 1, but over several years the number range no longer counts: the period
  // runs from the books' first day to A9.
  p.SingleFY = false;
  EXPECT_EQ(p.GetStartDate(), FY1402());
  EXPECT_EQ(p.GetEndDate(), EncodeDate(2025, 4, 1));
  p.MultiYearStart = 1;
  p.FirstFY = 1;
  EXPECT_EQ(p.GetFirstFYStart(), FY1403());

  // Drill-down set-ups.
  TArtParams q;
  q.SetupForSW(1, true, 15, 1, D1, false, 0, 0, 3, 8);
  EXPECT_EQ(q.PeriodKind, 1);
  EXPECT_EQ(q.SWParams(1).StateSet, 7);
  EXPECT_EQ(q.SWParams(1).FromNum, 3);
  // Bit n stands for slot n, so slot 1 alone gives 2.
  EXPECT_EQ(q.ActiveSWMask(), 2);
  int single;
  EXPECT_TRUE(q.GetSingleSW(single));
  EXPECT_EQ(single, 1);
  TArtParams c;
  c.Assign(q);
  c.PeriodKind = 2;
  TArtParams cum;
  cum.AssignCumulative(c);
  EXPECT_EQ(cum.PeriodKind, 3);
  EXPECT_EQ(cum.SWParams(1).ToNum, 8);
  TArtParams part;
  q.SingleFY = false;
  q.FromDate = FY1402();
  part.AssignPart(q, true, 0, 0);
  EXPECT_EQ(part.SWParams(1).KindSet, 2);
  // TDateTime counts days, so this is 2024-03-19, the last day of 1402: the part stops right
  // before the current fiscal year.
  EXPECT_EQ(part.ToDate, FY1403() - 1);
}

TEST_P(ArtParamsTextsTest, TheLastVoucherDateIsSharedOnlyWhileOneHeaderIsRead) {
  // Over several years without an end date the period ends at the last
  // voucher (A9). A voucher made while a header is read leaves the header's
  // texts on one day; the next header sees it.
  TArtParams p;
  p.AllDepts = true;
  p.SingleFY = false;
  {
    const TArtLastDatesOnce once;
    EXPECT_EQ(p.GetEndDate(), EncodeDate(2025, 4, 1));
    // A11 is later than A9 and would move the open end to 2025-05-01, yet the date read under the
    // guard has to stay.
    addArt("A11", 8, 7, EncodeDate(2025, 5, 1), D1, 0, 1, 0);
    {
      // An inner guard joins the outer one: it neither reads the date afresh nor, when it goes,
      // ends the sharing, which the period text after this block checks.
      const TArtLastDatesOnce nested;
      EXPECT_EQ(p.GetEndDate(), EncodeDate(2025, 4, 1));
    }
    EXPECT_TRUE(p.GetPeriodText().contains(SolarDateText(EncodeDate(2025, 4, 1)))) << p.GetPeriodText().toStdString();
  }
  EXPECT_EQ(p.GetEndDate(), EncodeDate(2025, 5, 1));
}

VIVUR_BOOKS_BACKENDS(ArtParamsTextsTest);
