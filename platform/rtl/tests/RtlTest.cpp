/*
 * Checks the runtime helpers against fixed expected results: dates, number formats, integer
 * parsing, file names, string lists, code page 1256 and the kept downcast. Most cases are tables
 * run through one loop, with the input printed on failure. The tests share process-wide state:
 * those that print dates or formatted numbers set the program's format settings first, and the
 * clock test changes TZ and puts it back at its end.
 */
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Downcast.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>
#include <time.h>
#include <QDateTime>
#include <QThread>

TEST(DateTime, EncodeDecodeFixedPoints) {
  // A date is a count of days from 1899-12-30, so that day is 0 and earlier days are negative.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(2024, 3, 20), 45371.0);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593.0);
  EXPECT_EQ(EncodeDate(1753, 1, 1), -53688.0);
  int y, m, d;
  DecodeDate(-693593.0, y, m, d);
  EXPECT_EQ(QList<int>({y, m, d}), QList<int>({1, 1, 1}));
  // Time part of a negative date counts forward from midnight.
  TDateTime t = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
  // The whole part is the day (-1) and the size of the fraction is the time (0.25 of a day, 6:00),
  // so the sum is -1 - 0.25 and not -0.75.
  EXPECT_DOUBLE_EQ(t, -1.25);
  int h, n, s, z;
  DecodeDateTime(t, y, m, d, h, n, s, z);
  EXPECT_EQ(QList<int>({y, m, d, h, n, s, z}), QList<int>({1899, 12, 29, 6, 0, 0, 0}));
  // Days count from Sunday as 1.
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 20)), 4);  // Wednesday
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_TRUE(IsLeapYear(2000));
  // A century year is a leap year only when 400 divides it, which holds for 2000 but not for 1900.
  EXPECT_FALSE(IsLeapYear(1900));
}

TEST(DateTime, FormatAndParse) {
  // The separators expected below come from the process format settings, so these are set before
  // anything is printed.
  SetProgramFormatSettings();
  TDateTime dt = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
  EXPECT_EQ(DateToStr(dt), "2024/03/05");
  EXPECT_EQ(FormatDateTime("yy-m-d h:nn:ss.zzz", dt), "24-3-5 14:07:09.045");
  // "mm" directly after the hours means minutes (07), while "m" after the year in the case above
  // means the month.
  EXPECT_EQ(FormatDateTime("hh:mm am/pm", dt), "02:07 pm");
  EXPECT_EQ(FormatDateTime("\"day\" dd", dt), "day 05");
  EXPECT_EQ(DateTimeToISO(dt), "2024-03-05 14:07:09.045");
  TDateTime back;
  ASSERT_TRUE(TryISOToDateTime("2024-03-05 14:07:09.045", back));
  EXPECT_EQ(DateTimeToISO(back), "2024-03-05 14:07:09.045");
  EXPECT_EQ(StrToDate("2024/3/5"), EncodeDate(2024, 3, 5));
  EXPECT_EQ(DateTimeToISO(StrToDateTime("2024/03/05 14:07:09")), "2024-03-05 14:07:09.000");
  for (const char* bad : {"2024/13/01", "2024/02/30", "abc", "2024//01", ""})
    EXPECT_FALSE(TryStrToDate(QString::fromLatin1(bad), back)) << bad;
}

// The wall clock in the zone the process runs in, a changed zone seen
// within the second it changed in (the zones are rules, not zone files).
TEST(DateTime, NowIsTheLocalClockOfTheCurrentZone) {
  const QByteArray kept = qgetenv("TZ");
  // Asked separately because the value alone does not tell an empty TZ from an unset one, and the
  // two are restored in different ways.
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  // The reference clock is read through Qt, apart from the function under test.
  const auto wall = [] {
    const QDateTime t = QDateTime::currentDateTime();
    return EncodeDateTime(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                          t.time().second(), t.time().msec());
  };
  // A POSIX zone text gives what is added to local time to reach UTC, so its sign is the reverse
  // of hoursAhead: "IRST-3:30" runs 3.5 hours ahead.
  const struct {
    const char* zone;
    double hoursAhead;
  } zones[] = {{"UTC0", 0}, {"IRST-3:30", 3.5}, {"XST+11", -11}};
  for (const auto& z : zones) {
    qputenv("TZ", z.zone);
    // Waits just over a second, the time within which a new zone has to be noticed.
    QThread::msleep(1001);
    const TDateTime before = wall();
    // The reading lies between two readings of the reference clock, so the check needs no
    // tolerance for the time that passes.
    const TDateTime now = Now();
    const TDateTime after = wall();
    EXPECT_LE(before, now) << z.zone;
    EXPECT_LE(now, after) << z.zone;
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const TDateTime utcNow = EncodeDateTime(utc.date().year(), utc.date().month(), utc.date().day(),
                                            utc.time().hour(), utc.time().minute(), utc.time().second(),
                                            utc.time().msec());
    // The difference is in days, so times 24 gives hours. The tolerance of 0.01 hours is 36
    // seconds, ample for the gap between the two readings.
    EXPECT_NEAR((now - utcNow) * 24, z.hoursAhead, 0.01) << z.zone;
  }
  if (hadZone)
    qputenv("TZ", kept);
  else
    qunsetenv("TZ");
  // The C library keeps the zone it has read, so it is told to read the restored TZ again.
  tzset();
}

TEST(SysUtils, FormatFloatTable) {
  SetProgramFormatSettings();
  // The double nearest 2.675 lies slightly below it, yet "2.68" is expected because rounding works
  // on the decimal digits. "#" prints nothing for a zero, so "#.##" of 0 is empty, and an empty
  // format falls back to the general one.
  struct Case {
    const char* fmt;
    double value;
    const char* out;
  } cases[] = {
      {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"#,##0", -1234.5, "-1,235"},
      {"0.00", 0.005, "0.01"},  // half away from zero on the decimal digits
      {"0.00", 2.675, "2.68"},
      {"#.##", 0, ""},
      {"0.##", 1.5, "1.5"},
      {"000", 7, "007"},
      {"0", 12345, "12345"},
      {"#,##0;(#,##0)", -1500, "(1,500)"},
      {"#,##0;(#,##0);\"zero\"", 0, "zero"},
      {"0.00E+00", 12345, "1.23E+04"},
      {"0.0E-0", 0.00012, "1.2E-4"},
      {"'Rl '#,##0", 2500, "Rl 2,500"},
      {"000-000", 123456, "123-456"},
      {"", 0.1, "0.1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloat(QString::fromLatin1(c.fmt), c.value), QString::fromLatin1(c.out))
        << c.fmt << " " << c.value;
  // The value has 19 significant digits, more than a double can carry, so it must reach the text
  // without passing through one.
  EXPECT_EQ(FormatCurr("#,##0.0000", Currency::max()), "922,337,203,685,477.5807");
  EXPECT_EQ(FloatToStr(1e20), "1E20");
  // The sum is slightly more than 0.3 in binary, but the difference lies beyond the 15 digits
  // printed.
  EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
}

TEST(SysUtils, FormatAndIntegers) {
  EXPECT_EQ(Format("%d items of %s", {3, QStringLiteral("x")}), "3 items of x");
  // Width 5 pads on the left, "-4" pads on the right, a precision on "d" fills with zeros and "x"
  // prints capitals.
  EXPECT_EQ(Format("[%5d|%-4s|%.3d|%x|%%]", {42, QStringLiteral("ab"), 7, 255}), "[   42|ab  |007|FF|%]");
  EXPECT_EQ(Format("%1:s %0:s", {QStringLiteral("a"), QStringLiteral("b")}), "b a");
  EXPECT_EQ(Format("%.2f", {2.5}), "2.50");
  // The lowest 64-bit value cannot be negated within its type, which a digit loop working on the
  // absolute value has to allow for.
  EXPECT_EQ(Format("%d", {qint64(INT64_MIN)}), "-9223372036854775808");
  EXPECT_THROW(Format("%d", {QStringLiteral("x")}), EConvertError);
  // Two specifiers with one argument raise instead of printing a gap.
  EXPECT_THROW(Format("%d %d", {1}), EConvertError);
  EXPECT_EQ(StrToInt(" 42 "), 42);
  EXPECT_EQ(StrToInt("$FF"), 255);
  EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
  EXPECT_THROW(StrToInt("2147483648"), EConvertError);
  EXPECT_THROW(StrToInt("12a"), EConvertError);
  EXPECT_EQ(StrToIntDef("", -1), -1);
}

TEST(SysUtils, IntegerTextsReadAsTheirValueOrNot) {
  // A hexadecimal text up to 32 bits gives the bit pattern, a decimal one
  // must fit the range; surrounding spaces are allowed, inner ones not.
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"7", true, 7},
      {" -12\t", true, -12},
      {"+5", true, 5},
      {"0x1f", true, 31},
      {"0X1F", true, 31},
      {"$ff", true, 255},
      {"-$10", true, -16},
      {"$FFFFFFFF", true, -1},
      {" 0xFFFFFFFF ", true, -1},
      {"0x80000000", true, INT32_MIN},
      {"-0x80000001", false, 0},
      {"$100000000", false, 0},
      {"4294967295", false, 0},
      {"-2147483649", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"0x", false, 0},
      {"1 2", false, 0},
      {"0y5", false, 0},
  };
  for (const auto& c : cases) {
    // A successful parse has to replace this starting value, which equals none of the expected
    // results. After a failure the output is not looked at.
    int v = 12345;
    EXPECT_EQ(TryStrToInt(QString::fromLatin1(c.text), v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(SysUtils, CleanFileNamePartKeepsAFileInItsFolder) {
  // In "../../etc/passwd" the slashes turn into "-" first and then the leading dots go, which
  // leaves "-..-etc-passwd". The 300 Arabic letters take 600 bytes, and the 200 allowed hold 100
  // of them.
  const struct {
    QString in;
    int maxBytes;
    QString out;
  } cases[] = {
      {QStringLiteral("a/b:c"), 200, QStringLiteral("a-b-c")},
      {QStringLiteral("\"*/:<>?\\|"), 200, QStringLiteral("---------")},
      {QStringLiteral("x\ny\tz\x7f"), 200, QStringLiteral("xyz")},
      {QStringLiteral(".."), 200, QStringLiteral("-")},
      {QStringLiteral("."), 200, QStringLiteral("-")},
      {QStringLiteral("..hidden"), 200, QStringLiteral("hidden")},
      {QStringLiteral("../../etc/passwd"), 200, QStringLiteral("-..-etc-passwd")},
      {QStringLiteral("0102 - نام/فرعي"), 200, QStringLiteral("0102 - نام-فرعي")},
      {QString(300, QChar(0x0628)), 200, QString(100, QChar(0x0628))},  // 2 bytes each
      {QStringLiteral("abc"), 2, QStringLiteral("ab")},
      {QString(), 200, QString()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CleanFileNamePart(c.in, c.maxBytes), c.out) << c.in.toStdString();
}

TEST(StringList, ValuesTextAndSorting) {
  TStringList l;
  // All three line ends are accepted, and the one at the end of the text does not start a fourth
  // line.
  l.SetText("b=2\r\na=1\nc=3\r");
  ASSERT_EQ(l.Count(), 3);
  // Names are matched without regard to case.
  EXPECT_EQ(l.Values("A"), "1");
  l.SetValue("a", "9");
  EXPECT_EQ(l.Strings(1), "a=9");
  // Setting an empty value removes the line instead of leaving "b=".
  l.SetValue("b", "");
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l.Text(), "a=9\r\nc=3\r\n");
  l.SetSorted(true);
  l.Add("B=0");
  // Sorting ignores case too: by character code "B" would come before "a".
  EXPECT_EQ(l.toQStringList(), QStringList({"a=9", "B=0", "c=3"}));
  int idx;
  EXPECT_TRUE(l.Find("b=0", idx));
  EXPECT_EQ(idx, 1);
  l.Duplicates = TDuplicates::dupError;
  // In a sorted list set to dupError, adding a text it already holds raises.
  EXPECT_THROW(l.Add("B=0"), EStringListError);
  EXPECT_THROW(l.Strings(5), EStringListError);

  TStringList c;
  // The space after a comma is skipped, a doubled quote inside quotes stands for one, and two
  // commas in a row give an empty item.
  c.SetCommaText("one, \"two words\",\"q\"\"x\",,last");
  EXPECT_EQ(c.toQStringList(), QStringList({"one", "two words", "q\"x", "", "last"}));
  EXPECT_EQ(c.CommaText(), "one,\"two words\",\"q\"\"x\",,last");
}

TEST(StringList, OwnsObjectsFreesThem) {
  // Static because a local class cannot use the ordinary local variables of the function around
  // it.
  static int alive = 0;
  struct Obj : TObject {
    Obj() { ++alive; }
    ~Obj() override { --alive; }
  };
  {
    TStringList l;
    l.OwnsObjects = true;
    l.AddObject("a", new Obj);
    l.AddObject("b", new Obj);
    // Deleting an entry frees its object at once; the other one goes when the list leaves its
    // scope.
    l.Delete(0);
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

TEST(AnsiString, CodePage1256RoundTrip) {
  ASSERT_TRUE(CodePageSupported(1256));
  // Arabic-form kaf and yeh, digits and Latin survive; the Farsi-only forms
  // that 1256 lacks become "?".
  QString text = QString::fromUtf8("\u0633\u0644\u0627\u0645 \u0643\u064A abc 123 \u067E\u0686\u0698\u06AF");
  AnsiString a = UnicodeToAnsi(text, 1256);
  EXPECT_EQ(a.size(), text.size());
  // The four Persian letters at the end of the text have places of their own in 1256, so they come
  // back unchanged as well.
  EXPECT_EQ(AnsiToUnicode(a, 1256), text);
  EXPECT_EQ(UnicodeToAnsi(QString::fromUtf8("\u4E2D"), 1256), QByteArray("?"));
  EXPECT_THROW(UnicodeToAnsi("x", 99999), EConvertError);
}

TEST(AnsiString, CodePage1256BestFit) {
  // Farsi yeh as the Arabic one, Persian and Arabic-Indic digits as ASCII.
  EXPECT_EQ(UnicodeToAnsi(QString::fromUtf8("\u06CC \u06F1\u06F4\u06F0\u0662"), 1256),
            UnicodeToAnsi(QString::fromUtf8("\u064A 1402"), 1256));
  // The best fit loses information: a Farsi yeh returns as the Arabic one.
  EXPECT_EQ(AnsiToUnicode(UnicodeToAnsi(QString::fromUtf8("\u0645\u06CC"), 1256), 1256),
            QString::fromUtf8("\u0645\u064A"));
  // Other code pages keep their own rules.
  EXPECT_EQ(UnicodeToAnsi(QString::fromUtf8("\u06CC"), 1252), QByteArray("?"));
}

namespace {
struct Shape {
  virtual ~Shape() = default;
  int shape = 0;
};
struct Polygon : Shape {
  int sides = 0;
};
struct Square : Polygon {
  int side = 0;
};
struct Circle : Shape {};
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 0;
};
// Its Shape sits after another base, and it holds a second Shape besides.
struct TaggedSquare : Tagged, Square, Circle {};
}  // namespace

TEST(KeptDowncast, AnswersAsDynamicCastWhateverObjectsComeInTurn) {
  Square square;
  Circle circle;
  Polygon polygon;
  TaggedSquare tagged;
  // TaggedSquare holds two Shape parts, so the way up must be named; a direct conversion to Shape*
  // would be ambiguous.
  Shape* const ofSquare = static_cast<Square*>(&tagged);
  Shape* const ofCircle = static_cast<Circle*>(&tagged);
  // The order repeats a type, switches away and returns, passes null, and gives both Shape parts
  // of one object, so an answer wrongly carried over from an earlier turn would show.
  Shape* const turns[] = {&square,  &square,  &circle, &square, &polygon, ofSquare, ofSquare,
                          ofCircle, ofSquare, nullptr, &circle, ofCircle, &square};
  for (Shape* p : turns) {
    EXPECT_EQ(KeptDowncast<Polygon>(p), dynamic_cast<Polygon*>(p));
    EXPECT_EQ(KeptDowncast<Square>(p), dynamic_cast<Square*>(p));
    EXPECT_EQ(KeptDowncast<Tagged>(p), dynamic_cast<Tagged*>(p));
    const Shape* c = p;
    EXPECT_EQ(KeptDowncast<const Square>(c), dynamic_cast<const Square*>(c));
  }
  EXPECT_NE(KeptDowncast<Square>(ofCircle), nullptr) << "across to the other base of the same object";
  EXPECT_EQ(KeptDowncast<Square>(ofCircle), static_cast<Square*>(&tagged));
}
