/*
 * Checks the text and system helpers shared across the client: character filters, amount parsing,
 * wildcard matching, the building of SQL conditions and range captions, and a few operating system
 * calls. Most are plain functions from input to output, so a test is a list of pairs in which the
 * odd input matters most: overflow, ties, empty text and characters outside the accepted set. The
 * condition builders differ in that they append to a string passed in, so the order of calls
 * shapes the result.
 */
#include "client/SysRoutines.h"
#include "client/TextFilters.h"
#include "client/VQParams.h"

#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QVariant>
#include <cerrno>

namespace {

TEST(TextFiltersTest, PersianForms) {
  const QString text = QStringLiteral("\u06A9\u06CC \u06F1\u06F2\u06F3\u200E\u0643");
  // Keheh becomes the Arabic kaf, Persian digits become ASCII and the left-to-right mark is
  // dropped, while the Persian yeh stays. The next function is the reverse on the last points: it
  // changes yeh as well but leaves digits and mark alone.
  EXPECT_EQ(NormalizePersianChars(text), QStringLiteral("\u0643\u06CC 123\u0643"));
  EXPECT_EQ(ArabicizeKafYeh(text), QStringLiteral("\u0643\u064A \u06F1\u06F2\u06F3\u200E\u0643"));
  EXPECT_EQ(PrepareForDOSCodePage(QStringLiteral("\u061B\u0623\u0624\u0629\u0628")),
            QStringLiteral("\u060C\u0627\u0648\u0647\u0628"));
  // The literal is split after \xD6 because a hex escape takes in as many hex digits as follow,
  // and "b" is one.
  EXPECT_EQ(FixDOSCodePageByte(QByteArray("a\xD6" "b\xD6")), QByteArray("a\x8F" "b\x8F"));
}

TEST(TextFiltersTest, CharacterFilters) {
  InitDateFormats();
  // The flag decides whether the wildcards *, %, ? and _ survive; the letter x is dropped either
  // way.
  EXPECT_EQ(KeepCodeChars("12/3*4", false), QStringLiteral("12/34"));
  EXPECT_EQ(KeepCodeChars("12/3*4%?_x", true), QStringLiteral("12/3*4%?_"));
  EXPECT_EQ(KeepDateTimeChars(u("1403/01/05 10:30 صبح")), QStringLiteral("1403/01/05 10:30 "));
  EXPECT_EQ(KeepTimeChars("-10:30 x/"), QStringLiteral("-10:30"));
  // Space and colon are removed without a substitute, so the time digits run on from the day.
  EXPECT_EQ(KeepDateChars("1403/01/05 10:30"), QStringLiteral("1403/01/051030"));
  EXPECT_EQ(KeepIdentChars(u("_VivUR$1 ش-x")), QStringLiteral("_VivUR$1x"));
  // Characters above U+00FF are dropped even when the set lists them, so just the "a" is left.
  EXPECT_EQ(KeepCharsInSet(u("aĀbش"), u("aĀش")), QStringLiteral("a"));
  EXPECT_TRUE(IsIdentText("_VivUR_2024"));
  EXPECT_FALSE(IsIdentText(""));
  EXPECT_FALSE(IsIdentText("a b"));
  EXPECT_FALSE(IsIdentText(u("شركت")));
  EXPECT_EQ(DigitsToInt("a1b2c3"), 123);
  EXPECT_EQ(DigitsToInt("none"), 0);
  EXPECT_EQ(DigitsToInt("2147483647"), 2147483647);
  // One more than the largest int gives 0 instead of wrapping round.
  EXPECT_EQ(DigitsToInt("2147483648"), 0);
}

TEST(TextFiltersTest, AmountsAndPatterns) {
  EXPECT_EQ(ParseAmountDiv100("12345"), Currency::fromString("123.45"));
  // The slash counts as a decimal point and the trailing word is ignored: 1.5 / 100 = 0.015.
  EXPECT_EQ(ParseAmountDiv100(" 1/5 ریال"), Currency::fromString("0.015"));
  EXPECT_EQ(ParseAmountDiv100("-250"), Currency::fromString("-2.5"));
  // Four decimals are kept, so 0.00015 lies halfway between 0.0001 and 0.0002 and goes to the even
  // 2. 0.00025 below also goes to 2, which rounding half up would have made 3.
  EXPECT_EQ(ParseAmountDiv100("0.015"), Currency::fromString("0.0002"));  // 0.00015, ties to even
  EXPECT_EQ(ParseAmountDiv100("0.025"), Currency::fromString("0.0002"));
  EXPECT_EQ(ParseAmountDiv100("1.2.3"), Currency());
  EXPECT_EQ(ParseAmountDiv100("abc"), Currency());
  EXPECT_EQ(HundredthsToCurr(12345), Currency::fromString("123.45"));
  // Currency counts ten-thousandths, so a hundredth is 100 units and the largest 64-bit value no
  // longer fits.
  EXPECT_THROW(HundredthsToCurr(INT64_MAX), EOverflow);
  EXPECT_EQ(FillNumberPattern("?\?-??", 7), QStringLiteral("00-07"));
  // With more digits than places the leading ones are kept and the rest is cut off.
  EXPECT_EQ(FillNumberPattern("?\?-??", 123456), QStringLiteral("12-34"));
  // The underscore and the Arabic question mark are places too, so 42 is padded to three digits.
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
    // Runs the same table through the SQL form of the mask, so the conversion and the matcher must
    // agree on each case.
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
  // An empty condition adds neither parentheses nor an AND.
  TOrvaVQParams::AddAndCondition(where, "");
  EXPECT_EQ(where, QStringLiteral("(a=1) AND (b=2)"));
  TOrvaVQParams::AddOrCondition(where, "c=3");
  // The earlier conditions are not wrapped as a group. AND binds tighter in SQL, so this reads as
  // (a=1 and b=2) or c=3.
  EXPECT_EQ(where, QStringLiteral("(a=1) AND (b=2) OR (c=3)"));
  const TDateTime d = EncodeDate(2024, 3, 20);
  EXPECT_EQ(TOrvaVQParams::FormatDateRangeText(d, 0), u("از \u200F1403/01/01 تا انتها"));
  // A zero bound means open on that side, for dates and numbers alike, so 0 cannot be shown as a
  // real limit. U+200F before the value is a right-to-left mark.
  EXPECT_EQ(TOrvaVQParams::FormatDateRangeText(0, d), u("از ابتدا تا \u200F1403/01/01"));
  EXPECT_EQ(TOrvaVQParams::FormatNumRangeText(5, 0), u("از \u200F5 تا انتها"));
  EXPECT_EQ(TOrvaVQParams::FormatNumRangeText(0, 0), u("از ابتدا تا انتها"));
  EXPECT_EQ(TOrvaVQParams::CodeRangeCaption(QStringLiteral("101"), QString()), u("از 101 تا انتها"));
  EXPECT_EQ(TOrvaVQParams::CodeRangeCaption(QString(), QStringLiteral("305/012")), u("از ابتدا تا 305/012"));
}

// A code range and pattern become conditions whose codes are only texts:
// quotes doubled, the escape character escaped, "*" and "?" the wildcards
// beside "%" and "_".
TEST(VQParamsTest, CodeRangeConditionsQuoteTheirCodes) {
  QString where;
  TOrvaVQParams::AddCodeRangeCond(where, QStringLiteral("c.code"), QString(), QString(), QString());
  EXPECT_EQ(where, QString());
  // After the column come the pattern, the upper bound and the lower bound, while the conditions
  // are written lower, upper, pattern. In the pattern "1*0?!" the wildcards become % and _, and
  // the "!" is doubled because it is the escape character.
  TOrvaVQParams::AddCodeRangeCond(where, QStringLiteral("c.code"), QStringLiteral("1*0?!"),
                                  QStringLiteral("2' or '1'='1"), QStringLiteral("10"));
  EXPECT_EQ(where, QStringLiteral("(c.code >= '10') AND (c.code <= '2'' or ''1''=''1') AND "
                                  "(c.code like '1%0_!!' escape '!')"));
  QString only;
  TOrvaVQParams::AddCodeRangeCond(only, QStringLiteral("x"), QString(), QStringLiteral("9"), QString());
  EXPECT_EQ(only, QStringLiteral("(x <= '9')"));
}

TEST(SysRoutinesTest, ErrorsNamesAndResources) {
  // Set directly before the call, since other library calls in between could change errno. The
  // message shows it in decimal and hex, 13 and D.
  errno = 13;
  try {
    RaiseLastErrorText("Opening");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Opening - LastError: 13 (D)"));
  }
  EXPECT_TRUE(GetModulePath().endsWith(QStringLiteral("_tests")) || !GetModulePath().isEmpty());
  EXPECT_FALSE(GetComputerNameText().isEmpty());
  // 15 characters is the limit of a NetBIOS computer name.
  EXPECT_LE(GetComputerNameText().size(), 15);
  // The zero in the middle shows that the length argument counts, not a terminator.
  const char bytes[] = {1, 2, 0, 4};
  const QVariant v = BytesToVariantArray(bytes, 4);
  EXPECT_EQ(v.toByteArray(), QByteArray(bytes, 4));
  EXPECT_THROW(BytesToVariantArray(bytes, -1), ERangeError);
  EXPECT_EQ(AppKindName(99), QStringLiteral("Unknown Application"));
  EXPECT_NE(AppKindName(1), AppKindName(99));
  const QString target = testkit::tempDir() + QStringLiteral("/out.bin");
  EXPECT_THROW(SaveResourceToFile("missing", "NONE", target), EInOutError);
  // A failed save must not leave an empty file behind.
  EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
