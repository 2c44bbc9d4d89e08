// The date ledger calculator: the period tables of every kind against
// dates computed by hand from the calendars (solar months of 31, 31, 31 ...
// days from 1 Farvardin 1401 = 21 March 2022, fiscal years 1402 to 1404 of
// the books), the captions, the row appearance filters, the opening row, the
// day rows past the range, and the refusal of a run of no days.
#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/ArtParams.h"

#include <QDate>

namespace {

// Currency holds ten-thousandths of a unit, so c(5) has a raw value of 50000; units below turns it
// back.
Currency c(qint64 units) { return Currency::fromInt64(units); }
TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
// The captions put a right-to-left mark (U+200F) before each solar date. It is invisible in a
// failure message, yet an expected text without it would not match.
QString rlm(const char* date) { return QChar(0x200F) + QString::fromLatin1(date); }

// A period as first date, last date and Persian caption.
struct TPeriod {
  // Both ends belong to the period, so a single day has first equal to last and a full week has
  // last - first = 6.
  TDateTime first, last;
  QString caption;
  bool operator==(const TPeriod&) const = default;
  friend void PrintTo(const TPeriod& p, std::ostream* os) {
    *os << "{" << DateTimeToISO(p.first).toStdString() << ", " << DateTimeToISO(p.last).toStdString() << ", "
        << p.caption.toStdString() << "}";
  }
};

// The periods of a range as the class operations cut them.
std::vector<TPeriod> periods(int kind, int n, TDateTime from, TDateTime to, bool showDates = false) {
  std::vector<TPeriod> out;
  // The calendar end of the first period may lie past the range and is cut to it. Solar months
  // from 4 April to 31 May 2022 give 20 April, the end of Farvardin.
  TDateTime first = from, last = std::min(TDateLedgerCalcer::GetFirstPeriodEnd(kind, n, from), to);
  // The number matters to the week kinds, whose captions count from the start of the range;
  // months, quarters, seasons and years are named from their dates.
  for (int number = 1;; ++number) {
    QString fa, en;
    TDateLedgerCalcer::GetPeriodCaptions(kind, number, first, last, showDates, fa, en);
    out.push_back({first, last, fa});
    // The test comes after the push, so a range inside one period still gives one entry. The loop
    // ends only because GetNextPeriod moves last forward, and from must not lie after to.
    if (last >= to)
      break;
    // The end of the period just stored goes in as the starting point, and first and last come
    // back as the whole next period. Its end is still uncut, which is why the range limit is
    // applied again below.
    TDateLedgerCalcer::GetNextPeriod(kind, n, last, first, last);
    last = std::min(last, to);
  }
  return out;
}

// The day totals and the ledger rows of one master.
struct TDateLedgerData {
  TClientDataSet master, days, rows;
  TDateLedgerData() {
    master.FieldDefs().Add(QStringLiteral("acc_Key"), TFieldType::ftInteger);
    master.CreateDataSet();
    master.AppendRecord({1});
    // AppendRecord in day() fills the fields by position, so these four definitions and the values
    // there must keep the same order: line kind, date, debit, credit.
    days.FieldDefs().Add(QStringLiteral("tr_LineKind"), TFieldType::ftInteger);
    days.FieldDefs().Add(QStringLiteral("art_Date"), TFieldType::ftDateTime);
    days.FieldDefs().Add(QStringLiteral("bal_Deb"), TFieldType::ftBCD);
    days.FieldDefs().Add(QStringLiteral("bal_Cre"), TFieldType::ftBCD);
    days.CreateDataSet();
    for (const char* n : {"tr_Key", "tr_RepOrder"})
      rows.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n :
         {"bal_Deb", "bal_Cre", "tr_AmountNeg", "tr_Amount", "tr_RemDeb", "tr_RemCre", "tr_RemDebPos", "tr_RemCrePos"})
      rows.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
    for (const char* n : {"dl_StDate", "dl_EndDate"})
      rows.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftDateTime);
    rows.FieldDefs().Add(QStringLiteral("tr_Desc"), TFieldType::ftWideString, 150);
    rows.FieldDefs().Add(QStringLiteral("tr_OtherDesc"), TFieldType::ftWideString, 150);
    rows.CreateDataSet();
  }
  // lineKind 0: lines of opening vouchers.
  void day(TDateTime date, qint64 deb, qint64 cre, int lineKind = 1) {
    // Rows stay in the order of the calls, as nothing sorts them here. A test with opening lines
    // must add those first.
    days.AppendRecord({lineKind, date, QVariant::fromValue(c(deb)), QVariant::fromValue(c(cre))});
  }
};

// A written row: key, order, caption, debit, credit, debit-positive
// remainder up to its end, and the period's own debit remainder.
struct TRow {
  int key, order;
  QString desc;
  qint64 deb, cre, remDebPos;
  // A QVariant keeps null apart from 0: the own debit remainder is null for a period that is
  // balanced or in credit. Expected rows hold an int and read rows a qint64, which QVariant
  // compares by value.
  QVariant remDeb;
  bool operator==(const TRow&) const = default;
  friend void PrintTo(const TRow& r, std::ostream* os) {
    *os << "{" << r.key << ", " << r.order << ", " << r.desc.toStdString() << ", " << r.deb << ", " << r.cre << ", "
        << r.remDebPos << ", " << r.remDeb.toString().toStdString() << "}";
  }
};

// Integer division drops any part of a unit, so the tests keep to whole amounts: raw 1000000 reads
// as 100.
qint64 units(TField* f) { return f->AsCurrency().raw() / 10000; }

std::vector<TRow> rowsOf(TClientDataSet& rows) {
  std::vector<TRow> out;
  // The rows are taken in the dataset's own order, so comparing the result also checks the order
  // in which they were written. The cursor ends past the last row.
  for (rows.First(); !rows.Eof(); rows.Next()) {
    TField* remDeb = rows.FieldByName(QStringLiteral("tr_RemDeb"));
    // A null key or order reads as 0, so the expected key 0 of a period row also stands for no key
    // at all. The own debit remainder alone keeps its null.
    out.push_back(
        {rows.FieldByName(QStringLiteral("tr_Key"))->IsNull() ? 0
                                                              : rows.FieldByName(QStringLiteral("tr_Key"))->AsInteger(),
         rows.FieldByName(QStringLiteral("tr_RepOrder"))->IsNull()
             ? 0
             : rows.FieldByName(QStringLiteral("tr_RepOrder"))->AsInteger(),
         rows.FieldByName(QStringLiteral("tr_Desc"))->AsString(), units(rows.FieldByName(QStringLiteral("bal_Deb"))),
         units(rows.FieldByName(QStringLiteral("bal_Cre"))), units(rows.FieldByName(QStringLiteral("tr_RemDebPos"))),
         remDeb->IsNull() ? QVariant() : QVariant(units(remDeb))});
  }
  return out;
}

}  // namespace

class DateLedgerCalcerTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    // When the base setup fails or skips, gtest does not run the test body but still calls
    // TearDown; art is then null and its reset does nothing.
    if (HasFatalFailure() || IsSkipped())
      return;
    art = std::make_unique<TArtParams>();
  }
  void TearDown() override {
    art.reset();
    LedgerReportTest::TearDown();
  }
  // Vouchers of every fiscal year between the two dates.
  void range(TDateTime from, TDateTime to, bool openingApart = false) {
    // A test calls this before run(), which hands *art to the calculator; the dates given here are
    // the range that gets cut into periods.
    art->SetupForSW(0, false, 15, 15, D1, true, from, to, 0, 0);
    art->OpeningSpecial = openingApart;
  }
  std::vector<TRow> run(TDateLedgerData& d, int kind, int appearance, int n = 0, bool showDates = false) {
    // The calculator writes into d.rows, so each run gets its own TDateLedgerData; otherwise the
    // rows of two cases would mix. The day count n may stay 0 for kinds other than day runs.
    TDateLedgerCalcer calc(nullptr, &d.rows, &d.days, &d.master, appearance, showDates, n, kind, *art);
    calc.Calculate();
    return rowsOf(d.rows);
  }
  std::unique_ptr<TArtParams> art;
};

TEST_P(DateLedgerCalcerTest, SolarMonthsAreCutAtTheRangeAndNamed) {
  // 1401/01/15 .. 1401/03/10.
  EXPECT_EQ(periods(dlkSolarMonths, 0, D(2022, 4, 4), D(2022, 5, 31)),
            (std::vector<TPeriod>{{D(2022, 4, 4), D(2022, 4, 20), u("فروردين 1401")},
                                  {D(2022, 4, 21), D(2022, 5, 21), u("ارديبهشت 1401")},
                                  {D(2022, 5, 22), D(2022, 5, 31), u("خرداد 1401")}}));
}

TEST_P(DateLedgerCalcerTest, SaturdayWeeksStartWithTheDaysUpToFriday) {
  // From Wednesday 1401/01/17 to Saturday 1401/02/10.
  ASSERT_EQ(QDate(2022, 4, 6).dayOfWeek(), 3);
  // The range starts on a Wednesday, so week 1 has three days (6 to 8 April). Full weeks start on
  // 9, 16 and 23 April, and the 30th, a Saturday, is left alone as week 5.
  const auto p = periods(dlkSaturdayWeeks, 0, D(2022, 4, 6), D(2022, 4, 30));
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0], (TPeriod{D(2022, 4, 6), D(2022, 4, 8), u("هفته 1")}));
  for (size_t i = 1; i < 4; ++i) {
    // TDateTime counts days from 30 December 1899, and QDate numbers Monday as 1, which makes
    // Saturday 6.
    EXPECT_EQ(QDate(1899, 12, 30).addDays(qint64(p[i].first)).dayOfWeek(), 6) << i;  // Saturday
    EXPECT_EQ(p[i].last - p[i].first, 6) << i;
  }
  EXPECT_EQ(p[4], (TPeriod{D(2022, 4, 30), D(2022, 4, 30), u("هفته 5")}));
}

// Apart from days and day runs, the ranges begin and end inside a period, so both the short first
// one and the cut last one are checked. The solar year starts on 21 March in 2022 but on 20 March
// in 2024, hence a second season from 22 June 2022 and a second quarter from 21 June 2024.
TEST_P(DateLedgerCalcerTest, EveryKindFollowsItsCalendar) {
  struct Case {
    int kind, n;
    TDateTime from, to;
    std::vector<TPeriod> expected;
  } cases[] = {
      // Runs of ten days over 25 days: 10, 10, 5; the caption is the range.
      {dlkDayRuns,
       10,
       D(2022, 4, 4),
       D(2022, 4, 28),
       {{D(2022, 4, 4), D(2022, 4, 13), u("از %1 تا %2").arg(rlm("1401/01/15"), rlm("1401/01/24"))},
        {D(2022, 4, 14), D(2022, 4, 23), u("از %1 تا %2").arg(rlm("1401/01/25"), rlm("1401/02/03"))},
        {D(2022, 4, 24), D(2022, 4, 28), u("از %1 تا %2").arg(rlm("1401/02/04"), rlm("1401/02/08"))}}},
      // Quarters of fiscal year 1403 (from 1403/01/01 = 20 March 2024):
      // 1403/02/10 .. 1403/08/05.
      {dlkQuarters,
       0,
       D(2024, 4, 29),
       D(2024, 10, 26),
       {{D(2024, 4, 29), D(2024, 6, 20), u("سه ماهه اول 1403")},
        {D(2024, 6, 21), D(2024, 9, 21), u("سه ماهه دوم 1403")},
        {D(2024, 9, 22), D(2024, 10, 26), u("سه ماهه سوم 1403")}}},
      // Fiscal years: 1402/06/01 .. 1403/02/10.
      {dlkFiscalYears,
       0,
       D(2023, 8, 23),
       D(2024, 4, 29),
       {{D(2023, 8, 23), D(2024, 3, 19), u("سال مالي 1402")}, {D(2024, 3, 20), D(2024, 4, 29), u("سال مالي 1403")}}},
      // Seasons: 1401/02/10 .. 1401/07/05.
      {dlkSeasons,
       0,
       D(2022, 4, 30),
       D(2022, 9, 27),
       {{D(2022, 4, 30), D(2022, 6, 21), u("بهار 1401")},
        {D(2022, 6, 22), D(2022, 9, 22), u("تابستان 1401")},
        {D(2022, 9, 23), D(2022, 9, 27), u("پاييز 1401")}}},
      // Christian months, Monday weeks and days.
      {dlkChristianMonths,
       0,
       D(2024, 1, 30),
       D(2024, 3, 2),
       {{D(2024, 1, 30), D(2024, 1, 31), QStringLiteral("January 2024")},
        {D(2024, 2, 1), D(2024, 2, 29), QStringLiteral("February 2024")},
        {D(2024, 3, 1), D(2024, 3, 2), QStringLiteral("March 2024")}}},
      {dlkMondayWeeks,
       0,
       D(2024, 5, 1),
       D(2024, 5, 14),
       {{D(2024, 5, 1), D(2024, 5, 5), u("هفته 1")},
        {D(2024, 5, 6), D(2024, 5, 12), u("هفته 2")},
        {D(2024, 5, 13), D(2024, 5, 14), u("هفته 3")}}},
      {dlkDays,
       0,
       D(2022, 4, 4),
       D(2022, 4, 5),
       {{D(2022, 4, 4), D(2022, 4, 4), rlm("1401/01/15")}, {D(2022, 4, 5), D(2022, 4, 5), rlm("1401/01/16")}}},
  };
  // Whole lists are compared, so a period too many or too few fails as well as a wrong date or
  // caption.
  for (const Case& k : cases)
    EXPECT_EQ(periods(k.kind, k.n, k.from, k.to), k.expected) << "kind " << k.kind;
}

TEST_P(DateLedgerCalcerTest, DatesAreAppendedToTheCaptionsExceptForDaysAndRuns) {
  QString fa, en;
  // The dates follow the name after a dash: solar ones in the Persian caption, those of DateToStr
  // in the English one, which still names the fiscal year 1403.
  TDateLedgerCalcer::GetPeriodCaptions(dlkQuarters, 1, D(2024, 4, 29), D(2024, 6, 20), true, fa, en);
  EXPECT_EQ(fa, u("سه ماهه اول 1403 - از %1 تا %2").arg(rlm("1403/02/10"), rlm("1403/03/31")));
  EXPECT_EQ(
      en,
      QStringLiteral("First Quarter 1403 - From %1 to %2").arg(DateToStr(D(2024, 4, 29)), DateToStr(D(2024, 6, 20))));
  // The caption of a day or a run already consists of its dates, so asking for dates must change
  // nothing. The English text is received but not compared.
  for (int kind : {dlkDays, dlkDayRuns}) {
    QString with, without, latin;
    TDateLedgerCalcer::GetPeriodCaptions(kind, 1, D(2024, 4, 29), D(2024, 5, 8), true, with, latin);
    TDateLedgerCalcer::GetPeriodCaptions(kind, 1, D(2024, 4, 29), D(2024, 5, 8), false, without, latin);
    EXPECT_EQ(with, without) << kind;
  }
}

TEST_P(DateLedgerCalcerTest, RunsOfNoDaysAreRefusedAndNothingHangs) {
  // A run of 0 or -3 days would never carry the end of a period past the end of the range, so a
  // loop like the one in periods() would not stop. Both class operations and the whole calculation
  // must raise instead.
  for (int n : {0, -3}) {
    EXPECT_THROW(TDateLedgerCalcer::GetFirstPeriodEnd(dlkDayRuns, n, D(2024, 5, 1)), Exception) << n;
    TDateTime first, last;
    EXPECT_THROW(TDateLedgerCalcer::GetNextPeriod(dlkDayRuns, n, D(2024, 5, 1), first, last), Exception) << n;
    range(D(2024, 5, 1), D(2024, 5, 31));
    TDateLedgerData d;
    d.day(D(2024, 5, 2), 10, 0);
    // A try block is used rather than EXPECT_THROW because the message is compared too; reaching
    // the line after run() counts as a failure.
    try {
      run(d, dlkDayRuns, dlaAll, n);
      ADD_FAILURE() << "a run of " << n << " days was calculated";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(SDateLedgerNoDayCount));
    }
    // The refusal has to come before anything is written, although the range holds a day with an
    // amount.
    EXPECT_EQ(d.rows.RecordCount(), 0);
  }
  // The day count of 5 is a valid one, so here it is the kind that is refused.
  EXPECT_THROW(TDateLedgerCalcer::GetFirstPeriodEnd(9, 5, D(2024, 5, 1)), Exception);
}

TEST_P(DateLedgerCalcerTest, AppearanceFiltersPeriodsWhileTheRemainderRunsOn) {
  // Months of 1403/02/01 .. 1403/05/31 (21 April .. 21 August 2024):
  // Ordibehesht 100 debit, Khordad balanced by 30 and 30, Tir empty,
  // Mordad 20 credit.
  range(D(2024, 4, 20), D(2024, 8, 21));
  // The own remainders are 100, 0, 0 and -20, and the running ones 100, 100, 100 and 80. Khordad
  // tells the first two filters apart, since it has movement but no remainder; Tir shows only with
  // every row.
  auto fill = [](TDateLedgerData& d) {
    d.day(D(2024, 4, 25), 100, 0);
    d.day(D(2024, 5, 25), 30, 0);
    d.day(D(2024, 6, 10), 0, 30);
    d.day(D(2024, 8, 1), 0, 20);
  };
  const QString m2 = u("ارديبهشت 1403"), m3 = u("خرداد 1403"), m4 = u("تير 1403"), m5 = u("مرداد 1403");
  struct Case {
    int appearance;
    std::vector<TRow> rows;
  } cases[] = {
      {dlaWithRemainder, {{0, 1, m2, 100, 0, 100, 100}, {0, 2, m5, 0, 20, 80, QVariant()}}},
      {dlaWithMovement,
       {{0, 1, m2, 100, 0, 100, 100}, {0, 2, m3, 30, 30, 100, QVariant()}, {0, 3, m5, 0, 20, 80, QVariant()}}},
      {dlaAll,
       {{0, 1, m2, 100, 0, 100, 100},
        {0, 2, m3, 30, 30, 100, QVariant()},
        {0, 3, m4, 0, 0, 100, QVariant()},
        {0, 4, m5, 0, 20, 80, QVariant()}}},
  };
  // The last row ends at 80 in every case while its order is 2, 3 or 4: a hidden period still
  // counts in the running remainder but takes no order number.
  for (const Case& k : cases) {
    TDateLedgerData d;
    fill(d);
    EXPECT_EQ(run(d, dlkSolarMonths, k.appearance), k.rows) << "appearance " << k.appearance;
  }
}

TEST_P(DateLedgerCalcerTest, WeekCaptionsCountLeftOutWeeksWhileTheOrderHasNoGaps) {
  range(D(2022, 4, 6), D(2022, 4, 30));
  TDateLedgerData d;
  d.day(D(2022, 4, 7), 5, 0);
  d.day(D(2022, 4, 20), 7, 0);
  d.day(D(2022, 4, 30), 1, 0);
  // 7, 20 and 30 April fall in weeks 1, 3 and 5. The captions keep those numbers, the order runs
  // 1, 2, 3, and the remainder adds up to 5, 12 and 13.
  EXPECT_EQ(run(d, dlkSaturdayWeeks, dlaWithMovement),
            (std::vector<TRow>{
                {0, 1, u("هفته 1"), 5, 0, 5, 5}, {0, 2, u("هفته 3"), 7, 0, 12, 7}, {0, 3, u("هفته 5"), 1, 0, 13, 1}}));
  // The period's dates are written with it.
  d.rows.Locate(QStringLiteral("tr_RepOrder"), 2);
  // Order 2 is the third week, Saturday 16 to Friday 22 April, so the dates follow the calendar
  // week and not the order.
  EXPECT_EQ(d.rows.FieldByName(QStringLiteral("dl_StDate"))->AsDateTime(), D(2022, 4, 16));
  EXPECT_EQ(d.rows.FieldByName(QStringLiteral("dl_EndDate"))->AsDateTime(), D(2022, 4, 22));
}

TEST_P(DateLedgerCalcerTest, OpeningLinesApartComeFirstAndCarryIntoTheRemainder) {
  range(D(2024, 3, 20), D(2024, 5, 20), true);
  TDateLedgerData d;
  // Ordered by line kind, then date: the opening lines first.
  d.day(D(2024, 3, 20), 500, 0, 0);
  // This line has the same date as the opening line, so the line kind alone decides that it counts
  // in Farvardin and not in the opening row.
  d.day(D(2024, 3, 20), 0, 50);
  d.day(D(2024, 4, 25), 10, 0);
  d.day(D(2024, 6, 1), 999, 0);  // after the range: left out
  const auto rows = run(d, dlkSolarMonths, dlaWithRemainder);
  // The opening row has order 0 and the periods start at 1. The remainder goes 500, 500 - 50 =
  // 450, 450 + 10 = 460; Farvardin itself is 50 in credit and so has no own debit remainder.
  EXPECT_EQ(rows, (std::vector<TRow>{{DateLedgerOpeningKey, 0, u(SDateLedgerOpening), 500, 0, 500, 500},
                                     {0, 1, u("فروردين 1403"), 0, 50, 450, QVariant()},
                                     {0, 2, u("ارديبهشت 1403"), 10, 0, 460, 10}}));
  // rowsOf left the cursor past the end, so it is moved back to the opening row. That row belongs
  // to no period, which is why its date is null.
  d.rows.First();
  EXPECT_EQ(d.rows.FieldByName(QStringLiteral("tr_OtherDesc"))->AsString(), QString::fromLatin1(SDateLedgerOpeningEn));
  EXPECT_TRUE(d.rows.FieldByName(QStringLiteral("dl_StDate"))->IsNull());
}

TEST_P(DateLedgerCalcerTest, AnOpeningRowWithoutOpeningLinesShowsOnlyWithEveryRow) {
  range(D(2024, 3, 20), D(2024, 4, 19), true);
  for (int appearance : {dlaWithRemainder, dlaWithMovement, dlaAll}) {
    TDateLedgerData d;
    d.day(D(2024, 3, 25), 10, 0);
    const auto rows = run(d, dlkSolarMonths, appearance);
    ASSERT_FALSE(rows.empty());
    // Comparing the two truths checks both directions: the row must be there with dlaAll and must
    // be missing with the other filters, where its zero amounts hide it.
    EXPECT_EQ(rows.front().key == DateLedgerOpeningKey, appearance == dlaAll) << appearance;
    if (appearance == dlaAll) {
      EXPECT_EQ(rows.front(), (TRow{DateLedgerOpeningKey, 0, u(SDateLedgerOpening), 0, 0, 0, QVariant()}));
    }
  }
}

TEST_P(DateLedgerCalcerTest, OpeningLinesCountInTheirPeriodWhenNotApart) {
  range(D(2024, 3, 20), D(2024, 4, 19));
  TDateLedgerData d;
  d.day(D(2024, 3, 20), 500, 0, 0);
  d.day(D(2024, 3, 21), 0, 50);
  // Without the separate row, the opening 500 and the 50 in credit meet in Farvardin, giving 500 -
  // 50 = 450 both as own and as running remainder.
  EXPECT_EQ(run(d, dlkSolarMonths, dlaWithRemainder),
            (std::vector<TRow>{{0, 1, u("فروردين 1403"), 500, 50, 450, 450}}));
}

TEST_P(DateLedgerCalcerTest, AMissingDayTotalFieldRaisesBeforeAnyRow) {
  range(D(2024, 3, 20), D(2024, 4, 19));
  // The datasets are built by hand because TDateLedgerData would add bal_Cre, the field left out
  // of the day totals here. No day row is needed for the exception.
  TClientDataSet master, days, rows;
  master.FieldDefs().Add(QStringLiteral("acc_Key"), TFieldType::ftInteger);
  master.CreateDataSet();
  master.AppendRecord({1});
  days.FieldDefs().Add(QStringLiteral("art_Date"), TFieldType::ftDateTime);
  days.FieldDefs().Add(QStringLiteral("bal_Deb"), TFieldType::ftBCD);
  days.FieldDefs().Add(QStringLiteral("tr_LineKind"), TFieldType::ftInteger);
  days.CreateDataSet();
  rows.FieldDefs().Add(QStringLiteral("tr_Desc"), TFieldType::ftWideString, 150);
  rows.CreateDataSet();
  TDateLedgerCalcer calc(nullptr, &rows, &days, &master, dlaAll, false, 0, dlkSolarMonths, *art);
  EXPECT_THROW(calc.Calculate(), Exception);
  EXPECT_EQ(rows.RecordCount(), 0);
}

// gtest runs TEST_P bodies only for a suite that is instantiated with parameters, so the suite has
// to be named here.
VIVUR_BOOKS_BACKENDS(DateLedgerCalcerTest);
