/*
 * Checks solar calendar day numbers against Christian TDateTime values, then the arithmetic,
 * formatting and parsing built on them, and durations. In a solar number the whole part is the day
 * and the fraction the time; day 1 is 1/1/1, day -1 is the last day of year -1, and neither a day
 * 0 nor a year 0 exists. Most tests turn a number into a YMD through decode and compare whole
 * dates. The fixture sets up the date formats before each test, as texts and messages depend on
 * them.
 */
#include "core/SolarDate.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// A plain date whose defaulted comparison goes field by field. Inside the test macros a YMD{...}
// needs its own parentheses, because the preprocessor would otherwise split it at the commas.
struct YMD {
  int y, m, d;
  bool operator==(const YMD&) const = default;
};

YMD decode(double s) {
  YMD r;
  DecodeSolarDate(s, r.y, r.m, r.d);
  return r;
}

// Lets googletest print a date such as 1403/1/1 in a failure message instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const YMD& v) { return os << v.y << '/' << v.m << '/' << v.d; }

double solarOf(int y, int m, int d) { return DateTimeToSolar(EncodeDate(y, m, d)); }

class SolarDateTest : public ::testing::Test {
 protected:
  void SetUp() override { InitDateFormats(); }
};

TEST_F(SolarDateTest, FixedPoints) {
  // TDateTime 0 is 30 December 1899.
  EXPECT_EQ(decode(DateTimeToSolar(0)), (YMD{1278, 10, 9}));
  EXPECT_EQ(decode(solarOf(2024, 3, 20)), (YMD{1403, 1, 1}));
  EXPECT_EQ(decode(solarOf(2024, 3, 19)), (YMD{1402, 12, 29}));
  EXPECT_EQ(EncodeDate(1753, 1, 1), EarliestDate);
  EXPECT_EQ(decode(EarliestSolarDate), (YMD{1131, 10, 12}));
  EXPECT_EQ(decode(1), (YMD{1, 1, 1}));
  // Day -1 directly precedes day 1, and year -1 is a common year, so its last month ends on the
  // 29th.
  EXPECT_EQ(decode(-1), (YMD{-1, 12, 29}));
  EXPECT_EQ(decode(0), (YMD{0, 0, 0}));
  // Day 0 is no date, and a time of day added to it does not make it one: all parts stay zero.
  EXPECT_EQ(decode(0.75), (YMD{0, 0, 0}));
  // 22 years of 365 days make 8030, and the 6 leap years among them bring 8036.
  EXPECT_EQ(SolarDaysThroughYear(22), 8036);
  EXPECT_EQ(SolarToDateTime(EncodeSolarDate(1403, 1, 1)), EncodeDate(2024, 3, 20));
}

TEST_F(SolarDateTest, LeapYears) {
  // Leap years are mostly four years apart, but 1370 to 1375 and 1403 to 1408 take five, so a
  // plain division by four would not do.
  const int leaps[] = {1370, 1375, 1379, 1383, 1387, 1391, 1395, 1399, 1403, 1408, 1412, 1416};
  int count = 0;
  for (int y = 1370; y <= 1416; ++y) {
    const bool expected = std::find(std::begin(leaps), std::end(leaps), y) != std::end(leaps);
    EXPECT_EQ(IsSolarLeapYear(y), expected) << y;
    EXPECT_EQ(EndOfSolarYear(y) - StartOfSolarYear(y) + 1, expected ? 366 : 365) << y;
    count += expected;
  }
  EXPECT_EQ(count, 12);
  // Eight leap years in every 33, on both sides of year 1.
  for (int start : {-200, -33, -16, 1, 23, 1300}) {
    int n = 0;
    // A window that spans year 1 gets one more number to make up for the missing year 0: from -16
    // it runs to 17, which is 34 numbers and 33 real years. From -33 it ends at -1 and needs none.
    for (int y = start; y < start + 33 + (start < 0 && start + 33 > 0 ? 1 : 0); ++y)
      if (y != 0)
        n += IsSolarLeapYear(y);
    EXPECT_EQ(n, 8) << start;
  }
  double s;
  // The 30th of month 12 exists in leap years alone: 1403 has it, 1402 does not.
  EXPECT_TRUE(TryEncodeSolarDate(1403, 12, 30, s));
  EXPECT_FALSE(TryEncodeSolarDate(1402, 12, 30, s));
  EXPECT_EQ(decode(EndOfSolarYear(1402)), (YMD{1402, 12, 29}));
  EXPECT_EQ(decode(EndOfSolarYear(1403)), (YMD{1403, 12, 30}));
}

TEST_F(SolarDateTest, EncodeRefusesImpossibleDates) {
  // Months 1 to 6 have 31 days, 7 to 11 have 30, and month 12 has 29 or 30. The list breaks each
  // limit once or more, and also asks for year 0.
  const YMD bad[] = {{0, 1, 1}, {1403, 0, 1}, {1403, 13, 1}, {1403, 1, 0}, {1403, 1, 32},
                     {1403, 7, 31}, {1402, 12, 30}, {-1, 12, 30}};
  for (const YMD& v : bad) {
    // The marker value must survive: a refused date leaves the output untouched.
    double s = 12345;
    EXPECT_FALSE(TryEncodeSolarDate(v.y, v.m, v.d, s)) << v;
    EXPECT_EQ(s, 12345) << v;
    try {
      EncodeSolarDate(v.y, v.m, v.d);
      ADD_FAILURE() << v;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Invalid argument to date encode"));
    }
  }
}

// Every day number decodes to a valid date that encodes back to it, and
// consecutive days are consecutive dates.
void checkRange(long long from, long long to) {
  // Takes the day before the range as the first predecessor. A range that starts at 1 steps back
  // by two, to -1, because day 0 is no date.
  YMD prev = decode(double(from == 0 ? 1 : from) - (from == 1 ? 2 : 1));
  for (long long n = from; n <= to; ++n) {
    if (n == 0)
      continue;
    const YMD v = decode(double(n));
    double back = 0;
    // A fatal check ends the sweep at its first bad day instead of reporting thousands of
    // followers. Such checks need a function that returns void.
    ASSERT_TRUE(TryEncodeSolarDate(v.y, v.m, v.d, back)) << n << " " << v;
    ASSERT_EQ((long long)back, n) << v;
    // Successor of prev.
    YMD next = prev;
    // Builds the expected next date independently of decode. After 1402/12/29 the day becomes 30,
    // over the 29 allowed, so day and month wrap and 1403/1/1 results. Year -1 is followed by year
    // 1.
    if (++next.d > SolarDaysInMonth(next.y, next.m)) {
      next.d = 1;
      if (++next.m > 12) {
        next.m = 1;
        next.y = next.y == -1 ? 1 : next.y + 1;
      }
    }
    ASSERT_EQ(v, next) << n;
    prev = v;
  }
}

// 20000 days are nearly 55 years on either side of the missing day and year 0.
TEST_F(SolarDateTest, EveryDayBothWaysAroundYearOne) { checkRange(-20000, 20000); }

TEST_F(SolarDateTest, EveryDayBothWaysFarOut) {
  checkRange(-1000000, -900000);
  checkRange(400000, 1200000);
}

TEST_F(SolarDateTest, CycleBorders) {
  // Cycles begin with year 23 + 33k and hold 12053 days, before year 1 too.
  auto yearOf = [](int continuous) { return continuous < 1 ? continuous - 1 : continuous; };
  for (int k = -40; k <= 50; ++k) {
    // The formula counts years without a gap, and yearOf maps 0 and below one further down: k = -1
    // gives -10, which is year -11.
    const int y = yearOf(23 + 33 * k);
    const double first = EncodeSolarDate(y, 1, 1);
    EXPECT_EQ(decode(first), (YMD{y, 1, 1}));
    const int prevYear = y - 1 == 0 ? -1 : y - 1;
    // No cycle starts on day 1, so first - 1 never lands on the missing day 0.
    EXPECT_EQ(decode(first - 1), (YMD{prevYear, 12, IsSolarLeapYear(prevYear) ? 30 : 29}));
    const int nextCycle = yearOf(23 + 33 * (k + 1));
    const double next = EncodeSolarDate(nextCycle, 1, 1);
    // 33 years of 365 days and 8 leap days make 12053. The cycle from year -11 to year 23 crosses
    // the unused number 0, so its two ends lie 12054 apart.
    EXPECT_EQ(next - first, 12053 + (first < 0 && next > 0 ? 1 : 0)) << y;  // no day 0
  }
}

// Every Christian day from 1753 to 2199 to solar and back.
TEST_F(SolarDateTest, SweepChristianRange) {
  const TDateTime from = EncodeDate(1753, 1, 1), to = EncodeDate(2199, 12, 31);
  // Starts from 31 December 1752, so the first day of the sweep has a predecessor to compare with.
  YMD prev = decode(DateTimeToSolar(from - 1));
  for (TDateTime x = from; x <= to; x += 1) {
    const double s = DateTimeToSolar(x);
    const YMD v = decode(s);
    double back;
    ASSERT_TRUE(TryEncodeSolarDate(v.y, v.m, v.d, back)) << x;
    ASSERT_EQ(SolarToDateTime(back), x) << v;
    const bool nextDay = v.d == prev.d + 1 && v.m == prev.m && v.y == prev.y;
    // A new month must begin on day 1 and follow the previous month, or be month 1 after month 12
    // with the year one higher.
    const bool nextMonth = v.d == 1 && ((v.m == prev.m + 1 && v.y == prev.y) || (v.m == 1 && prev.m == 12 && v.y == prev.y + 1));
    ASSERT_TRUE(nextDay || nextMonth) << prev << " -> " << v;
    prev = v;
  }
  // Three fixed points within the sweep: Nowruz of a few years.
  EXPECT_EQ(decode(solarOf(1979, 3, 21)), (YMD{1358, 1, 1}));
  EXPECT_EQ(decode(solarOf(2000, 3, 20)), (YMD{1379, 1, 1}));
  EXPECT_EQ(decode(solarOf(2025, 3, 21)), (YMD{1404, 1, 1}));
}

TEST_F(SolarDateTest, TimeOfDayIsCarriedBothWays) {
  // After 1899-12-30 and before it (a negative TDateTime counts its time
  // forward from midnight of its whole day).
  for (TDateTime x : {45371.75, 0.25, -1.25, -53688.5}) {
    const double s = DateTimeToSolar(x);
    EXPECT_DOUBLE_EQ(SolarToDateTime(s), x);
    // The fractions are read differently: -1.25 is 06:00 on day -1, so its time is the 0.25 behind
    // the sign, while a solar value counts up from its floor.
    EXPECT_NEAR(s - std::floor(s), std::fabs(x - std::trunc(x)), 1e-9) << x;
  }
  EXPECT_EQ(decode(DateTimeToSolar(-1.25)), decode(DateTimeToSolar(-1)));
}

TEST_F(SolarDateTest, WeekDaysAndParts) {
  const double nowruz = EncodeSolarDate(1403, 1, 1);
  // Solar week days run from 1 for Saturday to 7 for Friday; 20 March 2024 was a Wednesday, hence
  // 5.
  EXPECT_EQ(SolarDayOfWeek(nowruz), 5);
  EXPECT_EQ(SolarDayOfWeek(nowruz + 3), 1);  // Saturday
  // Agrees with the Christian week day (1 Sunday .. 7 Saturday).
  for (int i = -10; i < 30; ++i) {
    // 37 leaves 2 when divided by 7, so the steps visit every day of the week.
    const double s = EncodeSolarDate(1300, 1, 1) + i * 37;
    // Sunday is 1 in the Christian count and 2 in the solar one, so one is added. The remainder
    // makes Saturday (7 + 1) equal 1 and turns Friday into 0 on both sides.
    EXPECT_EQ(SolarDayOfWeek(s) % 7, (DayOfWeek(SolarToDateTime(s)) + 1) % 7) << i;
  }
  // Numbers before day 1 must not produce a zero or negative week day.
  for (double v : {1.0, -1.0, 2.5, -700.0}) {
    EXPECT_GE(SolarDayOfWeek(v), 1);
    EXPECT_LE(SolarDayOfWeek(v), 7);
  }
  // Noon is added so that each part is seen to ignore the time of day.
  const double s = EncodeSolarDate(1403, 5, 17) + 0.5;
  EXPECT_EQ(SolarYearOf(s), 1403);
  EXPECT_EQ(SolarMonthOf(s), 5);
  EXPECT_EQ(SolarDayOf(s), 17);
  // Four months of 31 days come before month 5, which makes this day 141.
  EXPECT_EQ(SolarDayOfYear(s), 4 * 31 + 17);
  EXPECT_EQ(StartOfTheSolarYear(s), EncodeSolarDate(1403, 1, 1));
  EXPECT_EQ(EndOfTheSolarYear(s), EncodeSolarDate(1403, 12, 30));
  EXPECT_EQ(CurrentSolarYear(), SolarYearOf(DateTimeToSolar(Date())));
}

TEST_F(SolarDateTest, IncMonth) {
  struct Case {
    int n;
    YMD from, to;
  } cases[] = {
      {1, {1403, 6, 31}, {1403, 7, 30}},   {-1, {1403, 1, 15}, {1402, 12, 15}},
      {12, {1403, 12, 30}, {1404, 12, 29}}, {-13, {1403, 1, 31}, {1401, 12, 29}},
      {25, {1400, 11, 30}, {1402, 12, 29}}, {0, {1403, 3, 3}, {1403, 3, 3}},
      {11, {1403, 2, 1}, {1404, 1, 1}},     {-12, {-1, 5, 5}, {-2, 5, 5}},
  };
  // The day is cut to the length of the target month: 1403/6/31 plus one month gives 1403/7/30,
  // and 1403/1/31 less 13 months gives 1401/12/29, as 1401 is a common year.
  for (const Case& c : cases) {
    // The quarter day must come through the month shift unchanged.
    const double s = EncodeSolarDate(c.from.y, c.from.m, c.from.d) + 0.25;
    const double r = IncSolarMonth(c.n, s);
    EXPECT_EQ(decode(r), c.to) << c.n << " " << c.from;
    EXPECT_DOUBLE_EQ(r - std::floor(r), 0.25);
  }
  EXPECT_EQ(decode(IncSolarYear(-2, EncodeSolarDate(1403, 12, 30))), (YMD{1401, 12, 29}));
  // Moving into year 0 raises, as encoding a date of year 0 does.
  EXPECT_THROW(IncSolarMonth(-1, EncodeSolarDate(1, 1, 5)), EConvertError);
  // Month arithmetic does not jump over year 0, although the day numbers do: twelve months after
  // -1/1/5 raises instead of giving 1/1/5.
  EXPECT_THROW(IncSolarMonth(12, EncodeSolarDate(-1, 1, 5)), EConvertError);
}

TEST_F(SolarDateTest, Format) {
  const double nowruz = EncodeSolarDate(1403, 1, 1);
  const double t = nowruz + (10 * 3600 + 5 * 60 + 7) / 86400.0;
  // "c" writes the time before the date.
  EXPECT_EQ(FormatSolarDateTime("c", t), QStringLiteral("10:5:7 صبح 1403/01/01"));
  // At exact midnight "c" leaves the time out, and an empty format behaves like "c".
  EXPECT_EQ(FormatSolarDateTime("c", nowruz), QStringLiteral("1403/01/01"));
  EXPECT_EQ(FormatSolarDateTime("", nowruz), QStringLiteral("1403/01/01"));
  EXPECT_EQ(SolarDateTimeToStr(t), FormatSolarDateTime("c", t));
  EXPECT_EQ(FormatSolarDateTime(SolarFormatSettings().LongDateFormat, nowruz),
            QStringLiteral("چهارشنبه 1 فروردين 1403"));
  EXPECT_EQ(FormatSolarDateTime("yy/m/d", EncodeSolarDate(1390, 1, 1)), QStringLiteral("90/1/1"));
  EXPECT_EQ(SolarDateToStr(EncodeSolarDate(1131, 10, 12)), QStringLiteral("1131/10/12"));
  const double pm = nowruz + (14 * 3600 + 30 * 60) / 86400.0;
  // An am/pm mark switches the hours to the 12-hour clock, so 14:30 becomes 2:30 and midnight
  // 12:00. Quoted text and unknown letters are copied, and capitals work like small letters.
  struct Case {
    const char* fmt;
    double v;
    const char* out;
  } cases[] = {
      {"hh:nn", pm, "14:30"},
      {"h:mm", pm, "14:30"},        // m after h is minutes
      {"h:mm am/pm", pm, "2:30 عصر"},
      {"hh a/p", t, "10 ص"},
      {"h ampm", pm, "2 عصر"},
      {"h:nn ampm", nowruz, "12:00 صبح"},
      {"mmm mm m", pm, "فروردين 01 1"},
      {"ddd dddd aaa aaaa", nowruz, "چ چهارشنبه چ چهارشنبه"},
      {"ddddd", nowruz, "1403/01/01"},
      {"t", pm, "14:30"},
      {"tt", pm, "2:30:0 عصر"},
      {"yyyy'y'\"m\"", nowruz, "1403ym"},
      {"yy", EncodeSolarDate(1405, 1, 1), "05"},
      {"s ss", t, "7 07"},
      {"Z x", nowruz, "Z x"},
      {"YYYY/MM/DD", nowruz, "1403/01/01"},
  };
  // The table holds UTF-8 bytes because of the Persian words, so both texts are converted
  // explicitly.
  for (const Case& c : cases)
    EXPECT_EQ(FormatSolarDateTime(QString::fromUtf8(c.fmt), c.v), QString::fromUtf8(c.out)) << c.fmt;
  EXPECT_EQ(SolarTimeToStr(pm), QStringLiteral("2:30:0 عصر"));
  // 300 literal characters would give 300 back, but the output is limited to 256.
  EXPECT_LE(FormatSolarDateTime(QString(300, QLatin1Char('x')), nowruz).size(), 256);
}

TEST_F(SolarDateTest, ParseDates) {
  const double target = EncodeSolarDate(1403, 1, 5);
  // Blanks around the parts and one closing slash are accepted.
  for (const char* text : {"1403/1/5", "1403/01/05", " 1403 / 01 / 05 ", "1403/01/05/", "1403/01/05 / "}) {
    double s = 0;
    EXPECT_TRUE(TryStrToSolarDate(QString::fromUtf8(text), s)) << text;
    EXPECT_EQ(s, target) << text;
  }
  // Short dates are completed from the current date, so the expected values are computed from it
  // and not written down.
  const int year = CurrentSolarYear();
  double s;
  ASSERT_TRUE(TryStrToSolarDate("03/01/05", s));
  // A two-digit year falls in the current century: any year from 1400 to 1499 turns 03 into 1403.
  EXPECT_EQ(decode(s), (YMD{year / 100 * 100 + 3, 1, 5}));
  ASSERT_TRUE(TryStrToSolarDate("01/05", s));
  // Two parts are read as month and day of the current year.
  EXPECT_EQ(decode(s), (YMD{year, 1, 5}));
  ASSERT_TRUE(TryStrToSolarDate("1131/10/12", s));
  // The earliest date is itself accepted; the day before it, 1131/10/11, is among the refused
  // texts below.
  EXPECT_EQ(s, EarliestSolarDate);
  for (const char* text : {"14030/01/05", "1131/10/11", "1402/12/30", "1403", "1403/", "1403/01/", "1403/01/05/x",
                           "", "1403-01-05", "1403/01/05 10:00", "1403//01"}) {
    // Set again for each text, so a parser that writes to its output before refusing would be
    // caught.
    s = 42;
    EXPECT_FALSE(TryStrToSolarDate(QString::fromUtf8(text), s)) << text;
    EXPECT_EQ(s, 42) << text;
  }
  try {
    StrToSolarDate("1403/13/01");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("'1403/13/01' به عنوان تاريخ قابل قبول نيست"));
  }
}

TEST_F(SolarDateTest, ParseTimes) {
  // Minutes since midnight over the 1440 of a day: 870 / 1440.
  const double t1430 = (14 * 60 + 30) / 1440.0;
  // The half-day word may stand before or after the time, even without a blank, and changes 2:30
  // to 14:30.
  for (const char* text : {"عصر 2:30", "2:30 عصر", "14:30", " 14 : 30 : 00 ", "عصر2:30"}) {
    double t = -1;
    EXPECT_TRUE(TryStrToSolarTime(QString::fromUtf8(text), t)) << text;
    EXPECT_NEAR(t, t1430, 1e-12) << text;
  }
  double t;
  ASSERT_TRUE(TryStrToSolarTime(QString::fromUtf8("12:05 صبح"), t));
  // Hour 12 with the morning word is the hour after midnight, so 12:05 is five minutes into the
  // day.
  EXPECT_NEAR(t, 5 / 1440.0, 1e-12);
  ASSERT_TRUE(TryStrToSolarTime(QString::fromUtf8("12 عصر"), t));
  // With the afternoon word 12 stays noon, and an hour without minutes is enough.
  EXPECT_NEAR(t, 0.5, 1e-12);
  // With a half-day word the hour must lie in 1 to 12, so 13:00 and 0:10 are refused, as is a word
  // given twice.
  for (const char* text : {"عصر 13:00", "13:00 عصر", "صبح 0:10", "24:00", "10:60", "10:", "عصر 2:30 عصر", "", "x"})
    EXPECT_FALSE(TryStrToSolarTime(QString::fromUtf8(text), t)) << text;
  EXPECT_THROW(StrToSolarTime("25:00"), EConvertError);
  try {
    StrToSolarTime("x");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("'x' به عنوان زمان قابل قبول نيست"));
  }
}

TEST_F(SolarDateTest, ParseDateTimes) {
  double s;
  ASSERT_TRUE(TryStrToSolarDateTime(QString::fromUtf8("1403/01/05 عصر 2:30"), s));
  EXPECT_NEAR(s, EncodeSolarDate(1403, 1, 5) + (14 * 60 + 30) / 1440.0, 1e-9);
  ASSERT_TRUE(TryStrToSolarDateTime("1403/01/05", s));
  EXPECT_EQ(s, EncodeSolarDate(1403, 1, 5));
  // A formatted value reads back.
  const double v = EncodeSolarDate(1399, 12, 30) + (23 * 3600 + 59 * 60 + 58) / 86400.0;
  // 1399 is a leap year, so this also takes the 30th of month 12 through both directions.
  ASSERT_TRUE(TryStrToSolarDateTime(FormatSolarDateTime("yyyy/mm/dd hh:nn:ss", v), s));
  EXPECT_NEAR(s, v, 1e-9);
  // A valid date does not rescue a bad time, and the lower date limit holds with a time attached
  // too.
  EXPECT_FALSE(TryStrToSolarDateTime("1403/01/05 25:00", s));
  EXPECT_FALSE(TryStrToSolarDateTime("1131/10/11 10:00", s));
  try {
    StrToSolarDateTime("bad");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("'bad' به عنوان تركيب تاريخ و زمان قابل قبول نيست"));
  }
}

TEST_F(SolarDateTest, ChristianTextAndSettings) {
  const TFormatSettings& fs = FormatSettings();
  EXPECT_EQ(fs.DecimalSeparator, QLatin1Char('.'));
  EXPECT_EQ(fs.ShortDateFormat, QStringLiteral("yyyy/mm/dd"));
  EXPECT_EQ(fs.TimeAMString, QStringLiteral("am"));
  // The name lists count from 0, so index 11 is the twelfth month and index 0 is Sunday.
  EXPECT_EQ(fs.LongMonthNames.value(11), QStringLiteral("December"));
  EXPECT_EQ(fs.ShortDayNames.value(0), QStringLiteral("Sun"));
  TDateTime x;
  ASSERT_TRUE(TryTextToDate("1753/01/01", x));
  EXPECT_EQ(x, EarliestDate);
  EXPECT_FALSE(TryTextToDate("1752/12/31", x));
  // Well-formed text still fails when the day does not exist: February 2024 has 29 days.
  EXPECT_FALSE(TryTextToDate("2024/02/30", x));
  ASSERT_TRUE(TryTextToDateTime("2024/03/20 10:30", x));
  EXPECT_NEAR(x, EncodeDate(2024, 3, 20) + 10.5 / 24, 1e-9);
  EXPECT_FALSE(TryTextToDateTime("1752/12/31 10:30", x));
  EXPECT_THROW(TextToDate("1700/01/01"), EConvertError);
  try {
    TextToDateTime("z");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("'z' به عنوان تركيب تاريخ و زمان قابل قبول نيست"));
  }
  EXPECT_EQ(LunarMonthNames().size(), 12);
  // Index 8 is the ninth lunar month.
  EXPECT_EQ(LunarMonthNames().value(8), QStringLiteral("رمضان"));
  EXPECT_EQ(SolarFormatSettings().LongDayNames.size(), 7);
}

TEST_F(SolarDateTest, Durations) {
  TFormatSettings fs = SolarFormatSettings();
  // Without a d in the format the hours take in whole days: 1.5 days is 36:00, but 1 12:00 with d.
  // A quoted d is plain text and leaves 36. The last case lies a hair under one hour and must
  // round to 1:00, not show 0:59.
  struct Case {
    const char* fmt;
    double x;
    const char* out;
  } cases[] = {
      {"h:nn", 1.5, "36:00"},
      {"d h:nn", 1.5, "1 12:00"},
      {"h:nn", -0.25, "-6:00"},
      {"hh:mm:ss.zzz", 1.0 / 86400000 * 3723004, "01:02:03.004"},
      {"h:nn am/pm", 0.75, "18:00 "},
      {"t", 2.25, "54:00"},
      {"'d' h", 1.5, "d 36"},
      {"h:nn", 1.0 / 24 - 1e-12, "1:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatDuration(QString::fromUtf8(c.fmt), fs, c.x), QString::fromUtf8(c.out)) << c.fmt;
  // The long time format loses its am/pm word, not the blank before it.
  EXPECT_EQ(DurationToStr(fs, 1.5), QStringLiteral("36:0:0 "));
  long long h;
  int m, s, z;
  DecodeDuration(-2.5, h, m, s, z);
  // The parts carry no sign: -2.5 days gives 60 hours.
  EXPECT_EQ(h, 60);
  double x;
  ASSERT_TRUE(TryStrToDuration("-2:30", x, fs));
  EXPECT_NEAR(x, -2.5 / 24, 1e-12);
  ASSERT_TRUE(TryStrToDuration(" 36 : 00 : 05 . 250 ", x, fs));
  // 36 hours are 1.5 days, and 5 seconds with 250 milliseconds add 5.25 / 86400.
  EXPECT_NEAR(x, 1.5 + 5.25 / 86400, 1e-12);
  // A lone number means hours, with up to nine digits; the ten-digit one below is refused.
  ASSERT_TRUE(TryStrToDuration("123456789", x, fs));
  EXPECT_NEAR(x, 123456789 / 24.0, 1e-6);
  // A separator must be followed by its part, minutes stay below 60, and a sign alone or decimal
  // hours are no duration.
  for (const char* text : {"2:", "2:30:", "2:30:00.", "1234567890", "2:60", "-", "", "2:30 x", "2.5"})
    EXPECT_FALSE(TryStrToDuration(text, x, fs)) << text;
  try {
    StrToDuration("2:", fs);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("'2:' به عنوان \"مدت\" قابل قبول نيست"));
  }
  // Round trip of a formatted duration.
  const double d = 3.0 + (7 * 3600 + 8 * 60 + 9) / 86400.0;
  // Three days and 7 hours are written as 79:08:09, so reading back depends on hours beyond 24
  // being accepted.
  ASSERT_TRUE(TryStrToDuration(FormatDuration("h:nn:ss", fs, d), x, fs));
  EXPECT_NEAR(x, d, 1e-9);
}

}  // namespace
