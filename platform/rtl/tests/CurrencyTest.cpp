/*
 * Pins down Currency as a 64-bit count of ten-thousandths: how text maps to that count and back,
 * how ties round to even, and that leaving the range raises an error.
 */
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

TEST(Currency, TextRoundTripAndRounding) {
  struct Case {
    const char* text;
    // The stored count is the value times 10000: 12.5 gives 125000. "2.5E-4" is 2.5 units, a tie,
    // so it becomes 2.
    int64_t raw;
    const char* shown;
  } cases[] = {
      {"0", 0, "0"},
      {"12.5", 125000, "12.5"},
      {"-3", -30000, "-3"},
      {"0.0001", 1, "0.0001"},
      {"  7.25  ", 72500, "7.25"},
      {"1.00005", 10000, "1"},        // tie: to even
      {"1.00015", 10002, "1.0002"},   // tie: to even
      {"1.000051", 10001, "1.0001"},  // above the tie
      {"-1.00005", -10000, "-1"},
      {"1e3", 10000000, "1000"},
      {"2.5E-4", 2, "0.0002"},
      {"922337203685477.5807", INT64_MAX, "922337203685477.5807"},
      {"-922337203685477.5808", INT64_MIN, "-922337203685477.5808"},
  };
  for (const Case& c : cases) {
    Currency v = Currency::fromString(QString::fromLatin1(c.text));
    EXPECT_EQ(v.raw(), c.raw) << c.text;
    EXPECT_EQ(v.toString(), QString::fromLatin1(c.shown)) << c.text;
  }
  // "922337203685477.5808" is one unit above the maximum, and a comma does not stand for the
  // decimal point.
  for (const char* bad : {"", "abc", "1.2.3", "922337203685477.5808", "1e30", "--1", "1,5"})
    EXPECT_THROW(Currency::fromString(QString::fromLatin1(bad)), EConvertError) << bad;
}

TEST(Currency, OverflowIsAnErrorNeverAWrap) {
  Currency max = Currency::max();
  EXPECT_THROW(max + Currency::fromRaw(1), EOverflow);
  EXPECT_THROW(Currency::min() - Currency::fromRaw(1), EOverflow);
  // INT64_MIN has no positive counterpart in 64 bits.
  EXPECT_THROW(-Currency::min(), EOverflow);
  EXPECT_THROW(max * Currency(2), EOverflow);
  EXPECT_THROW(max * int64_t(3), EOverflow);
  EXPECT_THROW(Currency::fromInt64(int64_t(1) << 62), EOverflow);
  EXPECT_THROW(Currency::fromDouble(1e20), EOverflow);
  EXPECT_THROW(Currency(1) / Currency(), EZeroDivide);
}

TEST(Currency, ExactArithmetic) {
  EXPECT_EQ((Currency::fromString("0.1") + Currency::fromString("0.2")).toString(), "0.3");
  EXPECT_EQ((Currency::fromString("1.5") * Currency::fromString("1.5")).toString(), "2.25");
  // 0.0001 * 0.5 = 0.00005: tie, to even (0)
  EXPECT_EQ((Currency::fromRaw(1) * Currency::fromString("0.5")).raw(), 0);
  // Three units times 0.5 is 1.5 units, a tie that goes up to the even 2.
  EXPECT_EQ((Currency::fromRaw(3) * Currency::fromString("0.5")).raw(), 2);
  EXPECT_EQ((Currency(10) / Currency(3)).toString(), "3.3333");
  EXPECT_EQ((Currency(2) / Currency(3)).toString(), "0.6667");
  // The double nearest 0.00005 lies just above the tie.
  EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 1);
  EXPECT_EQ(Currency::fromDouble(0.25 / 10000).raw(), 0);
  EXPECT_EQ(Currency::fromDouble(2.675).toString(), "2.675");
  EXPECT_EQ(Currency::fromString("2.5").round(), 2);
  EXPECT_EQ(Currency::fromString("3.5").round(), 4);
  EXPECT_EQ(Currency::fromString("-2.5").round(), -2);
  // Rounding to tens: 1234.5 is 123.45 tens and gives 1230, while 1235 is 123.5 tens, a tie, and
  // gives 1240.
  EXPECT_EQ(Currency::fromString("1234.5").roundTo(-1).toString(), "1230");
  EXPECT_EQ(Currency::fromString("1235").roundTo(-1).toString(), "1240");
  EXPECT_EQ(Currency::fromString("1.25").toFixed(1), "1.2");
  // The text already rounds to a count of 0 when read, so no minus sign is left to print.
  EXPECT_EQ(Currency::fromString("-0.00004").toFixed(4), "0.0000");
}
