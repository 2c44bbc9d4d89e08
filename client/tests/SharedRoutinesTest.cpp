#include "client/NumberWords.h"
#include "client/SysRoutines.h"
#include "client/TextFilters.h"
#include "client/VQParams.h"

#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QVariant>
#include <cerrno>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TEST(NumberWordsTest, IntegersInBothLanguages) {
  struct Case {
    int64_t v;
    const char *fa, *en;
  } cases[] = {
      {0, "صفر", "Zero"},
      {5, "پنج", "Five"},
      {10, "ده", "Ten"},
      {12, "دوازده", "Twelve"},
      {20, "بيست", "Twenty"},
      {21, "بيست و يك", "Twenty One"},
      {105, "يكصد و پنج", "One Hundred and Five"},
      {110, "يكصد و ده", "One Hundred and Ten"},
      {1000, "يك هزار ", "One Thousand "},
      {1234, "يك هزار و دويست و سي و چهار", "One Thousand Two Hundred and Thirty Four"},
      {1000005, "يك ميليون و پنج", "One Million Five"},
      {1000000000, "يك ميليارد ", "One Billion "},
      {999999999999LL,
       "نهصد و نود و نه ميليارد و نهصد و نود و نه ميليون و نهصد و نود و نه هزار و نهصد و نود و نه",
       "Nine Hundred and Ninety Nine Billion Nine Hundred and Ninety Nine Million Nine Hundred and Ninety Nine "
       "Thousand Nine Hundred and Ninety Nine"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntToWords(true, c.v), u(c.fa)) << c.v;
    EXPECT_EQ(IntToWords(false, c.v), u(c.en)) << c.v;
  }
  EXPECT_THROW(IntToWords(true, -1), ERangeError);
  EXPECT_THROW(IntToWords(true, 1000000000000LL), ERangeError);
}

TEST(NumberWordsTest, RealNumbers) {
  struct Case {
    int digits;
    bool drop;
    long double v;
    const char* fa;
  } cases[] = {
      {1, false, -0.5L, "منفي صفر مميز پنج"},
      {2, false, 12.5L, "دوازده مميز پنجاه"},
      {2, true, 12.5L, "دوازده مميز پنج"},
      {2, true, 12.05L, "دوازده مميز صفر پنج"},
      {2, false, 12.05L, "دوازده مميز صفر پنج"},
      {3, false, 12.005L, "دوازده مميز صفر صفر پنج"},
      {3, false, 12.05L, "دوازده مميز صفر پنجاه"},
      {2, false, 7, "هفت"},
      {0, false, 7.9L, "هفت"},  // no fraction digits: the whole part alone
      {2, false, 2.999L, "سه"},  // the fraction rounds up into the whole part
      {2, false, 1000000000.25L, "يك ميليارد مميز بيست و پنج"},
      {2, false, 2000000003, "دو ميليارد و سه"},
      {12, false, 0.1234567891L, "صفر مميز يكصد و بيست و سه ميليون و چهارصد و پنجاه و شش هزار و هفتصد و هشتاد و نه"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FloatToWords(true, c.digits, c.drop, c.v), u(c.fa)) << double(c.v) << " " << c.digits;
  EXPECT_EQ(FloatToWords(false, 2, true, 12.05L), u("Twelve point Zero Five"));
  EXPECT_EQ(FloatToWords(false, 2, true, -1234.5L), u("Minus One Thousand Two Hundred and Thirty Four point Five"));
  // 12.05 and 12.5 never read alike.
  EXPECT_NE(FloatToWords(true, 2, true, 12.05L), FloatToWords(true, 2, true, 12.5L));
  EXPECT_NE(FloatToWords(true, 2, false, 12.05L), FloatToWords(true, 2, false, 12.5L));
}

TEST(NumberWordsTest, RomanAndAbjad) {
  EXPECT_EQ(NumberToRoman(1994), u("MCMXCIV"));
  EXPECT_EQ(NumberToRoman(2000), u("MM"));
  EXPECT_EQ(NumberToRoman(3888), u("MMMDCCCLXXXVIII"));
  EXPECT_EQ(NumberToRoman(12000), QString(12, QLatin1Char('M')));
  EXPECT_EQ(NumberToRoman(60001), u("larger then 60000"));
  EXPECT_EQ(NumberToRoman(-4), u("Minus IV"));
  EXPECT_EQ(NumberToRoman(4.5L), u("IV"));  // ties to even
  EXPECT_EQ(NumberToRoman(60000), QString(60, QLatin1Char('M')));
  EXPECT_EQ(NumberToAbjad(1995), u("غظصه"));
  EXPECT_EQ(NumberToAbjad(66), u("سو"));
  EXPECT_EQ(NumberToAbjad(2024), u("غغكد"));
  EXPECT_EQ(NumberToAbjad(-12), u("منفي يب"));
  EXPECT_EQ(NumberToAbjad(60001), u("بزرگتر از 60000"));
  EXPECT_EQ(PowerOfTen(0), 1);
  EXPECT_EQ(PowerOfTen(18), 1000000000000000000LL);
  EXPECT_THROW(PowerOfTen(19), ERangeError);
}

TEST(TextFiltersTest, PersianForms) {
  const QString text = QStringLiteral("\u06A9\u06CC \u06F1\u06F2\u06F3\u200E\u0643");
  EXPECT_EQ(NormalizePersianChars(text), QStringLiteral("\u0643\u06CC 123\u0643"));
  EXPECT_EQ(ArabicizeKafYeh(text), QStringLiteral("\u0643\u064A \u06F1\u06F2\u06F3\u200E\u0643"));
  EXPECT_EQ(PrepareForDOSCodePage(QStringLiteral("\u061B\u0623\u0624\u0629\u0628")),
            QStringLiteral("\u060C\u0627\u0648\u0647\u0628"));
  EXPECT_EQ(FixDOSCodePageByte(QByteArray("a\xD6" "b\xD6")), QByteArray("a\x8F" "b\x8F"));
}

TEST(TextFiltersTest, CharacterFilters) {
  InitDateFormats();
  EXPECT_EQ(KeepCodeChars("12/3*4", false), QStringLiteral("12/34"));
  EXPECT_EQ(KeepCodeChars("12/3*4%?_x", true), QStringLiteral("12/3*4%?_"));
  EXPECT_EQ(KeepDateTimeChars(u("1403/01/05 10:30 صبح")), QStringLiteral("1403/01/05 10:30 "));
  EXPECT_EQ(KeepTimeChars("-10:30 x/"), QStringLiteral("-10:30"));
  EXPECT_EQ(KeepDateChars("1403/01/05 10:30"), QStringLiteral("1403/01/051030"));
  EXPECT_EQ(KeepIdentChars(u("_VivUR$1 ش-x")), QStringLiteral("_VivUR$1x"));
  EXPECT_EQ(KeepCharsInSet(u("aĀbش"), u("aĀش")), QStringLiteral("a"));
  EXPECT_TRUE(IsIdentText("_VivUR_2024"));
  EXPECT_FALSE(IsIdentText(""));
  EXPECT_FALSE(IsIdentText("a b"));
  EXPECT_FALSE(IsIdentText(u("شركت")));
  EXPECT_EQ(DigitsToInt("a1b2c3"), 123);
  EXPECT_EQ(DigitsToInt("none"), 0);
  EXPECT_EQ(DigitsToInt("2147483647"), 2147483647);
  EXPECT_EQ(DigitsToInt("2147483648"), 0);
}

TEST(TextFiltersTest, AmountsAndPatterns) {
  EXPECT_EQ(ParseAmountDiv100("12345"), Currency::fromString("123.45"));
  EXPECT_EQ(ParseAmountDiv100(" 1/5 ریال"), Currency::fromString("0.015"));
  EXPECT_EQ(ParseAmountDiv100("-250"), Currency::fromString("-2.5"));
  EXPECT_EQ(ParseAmountDiv100("0.015"), Currency::fromString("0.0002"));  // 0.00015, ties to even
  EXPECT_EQ(ParseAmountDiv100("0.025"), Currency::fromString("0.0002"));
  EXPECT_EQ(ParseAmountDiv100("1.2.3"), Currency());
  EXPECT_EQ(ParseAmountDiv100("abc"), Currency());
  EXPECT_EQ(HundredthsToCurr(12345), Currency::fromString("123.45"));
  EXPECT_THROW(HundredthsToCurr(INT64_MAX), EOverflow);
  EXPECT_EQ(FillNumberPattern("?\?-??", 7), QStringLiteral("00-07"));
  EXPECT_EQ(FillNumberPattern("?\?-??", 123456), QStringLiteral("12-34"));
  EXPECT_EQ(FillNumberPattern(u("A_؟?"), 42), u("A042"));
  EXPECT_EQ(FillNumberPattern("no digits", 42), QStringLiteral("no digits"));
  EXPECT_THROW(FillNumberPattern("??", -1), EConvertError);
}

TEST(TextFiltersTest, Wildcards) {
  EXPECT_EQ(WildcardsToSQL("a*b?c"), QStringLiteral("a%b_c"));
  EXPECT_EQ(SQLToWildcards("a%b_c"), QStringLiteral("a*b?c"));
  EXPECT_EQ(EscapeSQLQuotes("it's 'x'"), QStringLiteral("it''s ''x''"));
  struct Case {
    const char *text, *mask;
    bool match;
  } cases[] = {
      {"abc", "a*", true},   {"abc", "*", true},     {"abc", "a?c", true},  {"ab", "ab**", true},
      {"ab", "ab*", true},   {"", "*", true},        {"", "**", true},      {"", "?", false},
      {"", "", true},        {"abc", "abc", true},   {"abc", "ABC", false}, {"abc", "a*c*", true},
      {"abc", "*b", false},  {"aXbXc", "a*b*c", true}, {"abc", "a*d", false}, {"abc", "??", false},
      {"abc", "????", false}, {"mississippi", "m*iss*ppi", true}, {"ab", "a", false}, {"a", "ab*", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchWildcard(c.text, c.mask, QLatin1Char('?'), QLatin1Char('*')), c.match)
        << c.text << " ~ " << c.mask;
    EXPECT_EQ(MatchWildcard(c.text, WildcardsToSQL(c.mask), QLatin1Char('_'), QLatin1Char('%')), c.match)
        << c.text << " ~ " << c.mask;
  }
  // No exponential blow-up on long runs of wildcards.
  EXPECT_FALSE(MatchWildcard(QString(60, QLatin1Char('a')), QStringLiteral("*a*a*a*a*a*a*a*a*a*a*b"),
                             QLatin1Char('?'), QLatin1Char('*')));
}

TEST(VQParamsTest, ConditionsAndRanges) {
  QString where;
  TOrvaVQParams::AddAndCondition(where, "a=1");
  EXPECT_EQ(where, QStringLiteral("(a=1)"));
  TOrvaVQParams::AddAndCondition(where, "b=2");
  EXPECT_EQ(where, QStringLiteral("(a=1) AND (b=2)"));
  TOrvaVQParams::AddAndCondition(where, "");
  EXPECT_EQ(where, QStringLiteral("(a=1) AND (b=2)"));
  TOrvaVQParams::AddOrCondition(where, "c=3");
  EXPECT_EQ(where, QStringLiteral("(a=1) AND (b=2) OR (c=3)"));
  const TDateTime d = EncodeDate(2024, 3, 20);
  EXPECT_EQ(TOrvaVQParams::FormatDateRangeText(d, 0), u("از \u200F1403/01/01 تا انتها"));
  EXPECT_EQ(TOrvaVQParams::FormatDateRangeText(0, d), u("از ابتدا تا \u200F1403/01/01"));
  EXPECT_EQ(TOrvaVQParams::FormatNumRangeText(5, 0), u("از \u200F5 تا انتها"));
  EXPECT_EQ(TOrvaVQParams::FormatNumRangeText(0, 0), u("از ابتدا تا انتها"));
}

TEST(SysRoutinesTest, ErrorsNamesAndResources) {
  errno = 13;
  try {
    RaiseLastErrorText("Opening");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Opening - LastError: 13 (D)"));
  }
  EXPECT_TRUE(GetModulePath().endsWith(QStringLiteral("_tests")) || !GetModulePath().isEmpty());
  EXPECT_FALSE(GetComputerNameText().isEmpty());
  EXPECT_LE(GetComputerNameText().size(), 15);
  const char bytes[] = {1, 2, 0, 4};
  const QVariant v = BytesToVariantArray(bytes, 4);
  EXPECT_EQ(v.toByteArray(), QByteArray(bytes, 4));
  EXPECT_THROW(BytesToVariantArray(bytes, -1), ERangeError);
  EXPECT_EQ(AppKindName(99), QStringLiteral("Unknown Application"));
  EXPECT_NE(AppKindName(1), AppKindName(99));
  const QString target = testkit::tempDir() + QStringLiteral("/out.bin");
  EXPECT_THROW(SaveResourceToFile("missing", "NONE", target), EInOutError);
  EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
