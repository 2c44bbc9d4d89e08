// Numbers in words, Roman and abjad numerals; amounts in words as they are
// printed and shown: no stray space at either end or between words,
// whatever scale word the number ends on.
#include "core/NumberWords.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

// Checks number readings against fixed tables: integers and fractions in Persian and English, then
// Roman and abjad numerals and powers of ten. IntToWords reads whole numbers and keeps a space
// after a closing scale word, while FloatToWords joins a whole part and a rounded fraction and
// leaves no such space. The tests share no state but this helper, which turns the UTF-8 literals
// into the QString that the readings are compared with.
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
  // In this table Persian puts its "and" between the thousands groups too, while English has it
  // just after the hundreds: 1234 is One Thousand Two Hundred and Thirty Four, and 1000005 is One
  // Million Five.
  for (const Case& c : cases) {
    EXPECT_EQ(IntToWords(true, c.v), u(c.fa)) << c.v;
    EXPECT_EQ(IntToWords(false, c.v), u(c.en)) << c.v;
  }
  // The range is 0 to 999,999,999,999; these are the nearest values outside it on either side.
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
  // The fraction is rounded to the given digits and read as a whole number after its leading
  // zeros. So 12.05 gives 05, "zero five", at two digits and 050, "zero fifty", at three, unless
  // drop takes the closing zeros away. The last row asks for twelve digits, but the reading stops
  // at nine: 123456789.
  for (const Case& c : cases)
    EXPECT_EQ(FloatToWords(true, c.digits, c.drop, c.v), u(c.fa)) << double(c.v) << " " << c.digits;
  EXPECT_EQ(FloatToWords(false, 2, true, 12.05L), u("Twelve point Zero Five"));
  EXPECT_EQ(FloatToWords(false, 2, true, -1234.5L), u("Minus One Thousand Two Hundred and Thirty Four point Five"));
  // 12.05 and 12.5 never read alike.
  EXPECT_NE(FloatToWords(true, 2, true, 12.05L), FloatToWords(true, 2, true, 12.5L));
  // Without dropping, the pair reads as zero five against fifty.
  EXPECT_NE(FloatToWords(true, 2, false, 12.05L), FloatToWords(true, 2, false, 12.5L));
}

TEST(NumberWordsTest, RomanAndAbjad) {
  EXPECT_EQ(NumberToRoman(1994), u("MCMXCIV"));
  EXPECT_EQ(NumberToRoman(2000), u("MM"));
  EXPECT_EQ(NumberToRoman(3888), u("MMMDCCCLXXXVIII"));
  // Thousands are written by repeating M: 12 times for 12000 and 60 times at the limit of 60000.
  // The value 60001 gives a message text, not an exception.
  EXPECT_EQ(NumberToRoman(12000), QString(12, QLatin1Char('M')));
  EXPECT_EQ(NumberToRoman(60001), u("larger then 60000"));
  EXPECT_EQ(NumberToRoman(-4), u("Minus IV"));
  EXPECT_EQ(NumberToRoman(4.5L), u("IV"));  // ties to even
  EXPECT_EQ(NumberToRoman(60000), QString(60, QLatin1Char('M')));
  // The letters add up: 1000 + 900 + 90 + 5.
  EXPECT_EQ(NumberToAbjad(1995), u("غظصه"));
  EXPECT_EQ(NumberToAbjad(66), u("سو"));
  EXPECT_EQ(NumberToAbjad(2024), u("غغكد"));
  EXPECT_EQ(NumberToAbjad(-12), u("منفي يب"));
  EXPECT_EQ(NumberToAbjad(60001), u("بزرگتر از 60000"));
  EXPECT_EQ(PowerOfTen(0), 1);
  EXPECT_EQ(PowerOfTen(18), 1000000000000000000LL);
  // 10 to the 19th is beyond a signed 64-bit integer, whose largest value is about 9.22 times 10
  // to the 18th.
  EXPECT_THROW(PowerOfTen(19), ERangeError);
}

TEST(FloatToWordsTest, ReadsWithoutStraySpaces) {
  struct Case {
    int digits;
    bool drop;
    long double v;
    const char *fa, *en;
  } cases[] = {
      {2, true, 0, "صفر", "Zero"},
      {2, true, 1, "يك", "One"},
      {2, true, 10, "ده", "Ten"},
      {2, true, 1000, "يك هزار", "One Thousand"},
      {2, true, 1000000, "يك ميليون", "One Million"},
      {2, true, 1001000, "يك ميليون و يك هزار", "One Million One Thousand"},
      {2, true, 2000000000, "دو ميليارد", "Two Billion"},
      {2, true, 1000001000, "يك ميليارد و يك هزار", "One Billion and One Thousand"},
      {2, true, 1000000000000.0L, "يك هزار ميليارد", "One Thousand Billion"},
      // The whole part ending on a scale word, then the fraction.
      {1, false, 1000.5L, "يك هزار مميز پنج", "One Thousand point Five"},
      {2, true, 3.75L, "سه مميز هفتاد و پنج", "Three point Seventy Five"},
      // A fraction that itself ends on a scale word.
      {4, false, 0.1L, "صفر مميز يك هزار", "Zero point One Thousand"},
      {4, true, 0.1L, "صفر مميز يك", "Zero point One"},
      // Negatives: the minus word and a space in front of the positive reading.
      {2, true, -1000, "منفي يك هزار", "Minus One Thousand"},
      {2, true, -0.25L, "منفي صفر مميز بيست و پنج", "Minus Zero point Twenty Five"},
      {0, true, -7.9L, "منفي هفت", "Minus Seven"},
  };
  // The fraction 0.1 at four digits is 1000 and so reads as One Thousand; with drop its zeros go
  // and One is left. A whole part of a million millions is accepted here, though IntToWords throws
  // for it.
  for (const Case& c : cases) {
    const QString fa = FloatToWords(true, c.digits, c.drop, c.v);
    const QString en = FloatToWords(false, c.digits, c.drop, c.v);
    EXPECT_EQ(fa, u(c.fa)) << double(c.v) << " digits " << c.digits;
    EXPECT_EQ(en, u(c.en)) << double(c.v) << " digits " << c.digits;
  }
}

TEST(FloatToWordsTest, IntToWordsKeepsTheScaleWordsSpace) {
  // The whole-number reading is unchanged: its callers add the next word.
  EXPECT_EQ(IntToWords(true, 1000), u("يك هزار "));
  EXPECT_EQ(IntToWords(false, 1000000), u("One Million "));
}

}  // namespace
