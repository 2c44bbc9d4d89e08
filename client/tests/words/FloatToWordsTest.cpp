// Amounts in words as they are printed and shown: no stray space at either
// end or between words, whatever scale word the number ends on.
#include "client/NumberWords.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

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
