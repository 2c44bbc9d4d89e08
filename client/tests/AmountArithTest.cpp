#include "client/AmountArith.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

Currency amt(const char* text) { return Currency::fromString(QString::fromLatin1(text)); }

struct MulDivCase {
  int frac;
  const char *a, *b, *c, *expected;
};

TEST(VQMulDivTest, RoundingTable) {
  const MulDivCase cases[] = {
      {4, "1", "3", "2", "0.6667"},     {2, "1", "3", "2", "0.67"},     {4, "10", "3", "1", "3.3333"},
      {0, "5", "2", "1", "2"},          {0, "7", "2", "1", "4"},        {2, "0.015", "1", "1", "0.02"},
      {2, "0.025", "1", "1", "0.02"},   {-1, "125", "1", "1", "120"},   {-1, "135", "1", "1", "140"},
      {-2, "250", "1", "1", "200"},     {3, "0.0155", "1", "1", "0.015"}, {3, "0.0245", "1", "1", "0.025"},
      {0, "-2.5", "1", "1", "-2"},      {0, "-3.5", "1", "1", "-4"},    {2, "-1", "3", "2", "-0.67"},
      {4, "1", "-3", "2", "-0.6667"},   {4, "0.0001", "3", "1", "0"},   {4, "0.0002", "4", "1", "0"},
      {4, "0.0006", "4", "1", "0.0002"}, {1, "2.25", "1", "1", "2.2"}, {1, "2.35", "1", "1", "2.4"},
      {2, "1000000", "7", "3", "428571.43"}, {4, "123456.7891", "1", "1", "123456.7891"},
      {-10, "15000000000", "1", "1", "20000000000"}, {-3, "1500", "1", "1", "2000"},
  };
  for (const MulDivCase& c : cases)
    EXPECT_EQ(VQMulDiv(c.frac, amt(c.a), amt(c.b), amt(c.c)), amt(c.expected))
        << c.frac << " " << c.a << " " << c.b << " " << c.c;
}

TEST(VQMulDivTest, ConvertsByRatesBothWays) {
  // X by a rate R is (X, 1, R); back is (X, R, 1).
  const Currency x = amt("1234.56"), rate = amt("42000");
  const Currency there = VQMulDiv(0, x, Currency(1), rate);
  EXPECT_EQ(there, amt("51851520"));
  EXPECT_EQ(VQMulDiv(2, there, rate, Currency(1)), x);
  // Large counts keep their last digit (no double rounding beyond the x87 format).
  const Currency big = Currency::fromRaw(922337203685477LL * 1000);  // near the top of the range
  EXPECT_EQ(VQMulDiv(4, big, Currency(3), Currency(3)), big);
  EXPECT_THROW(VQMulDiv(4, big, amt("0.01"), Currency(1)), EOverflow);
}

TEST(VQMulDivTest, ZeroOperandsComeFirst) {
  // A zero divisor is no error and no division; the FracCount test comes after.
  EXPECT_EQ(VQMulDiv(2, Currency(5), Currency(0), Currency(3)), Currency());
  EXPECT_EQ(VQMulDiv(5, Currency(0), Currency(1), Currency(1)), Currency());
  EXPECT_EQ(VQMulDiv(5, Currency(1), Currency(0), Currency(1)), Currency());
  EXPECT_EQ(VQMulDiv(5, Currency(1), Currency(1), Currency(0)), Currency());
  try {
    VQMulDiv(5, Currency(1), Currency(1), Currency(1));
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Sys Error: Wrong FracCount in VQMulDiv."));
  }
  EXPECT_THROW(VQMulDiv(-11, Currency(1), Currency(1), Currency(1)), Exception);
}

TEST(VQMulDivTest, SalesVariantChecksFirst) {
  EXPECT_EQ(VQSalesMulDiv(0, Currency(1), Currency(3), Currency(2)), amt("0.67"));
  EXPECT_EQ(VQSalesMulDiv(2, Currency(1), Currency(3), Currency(2)), amt("0.6667"));
  try {
    VQSalesMulDiv(3, Currency(0), Currency(1), Currency(1));
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Sys Error: Wrong PriceFracCount in VQSalesMulDiv."));
  }
}

TEST(VQInvMulDivTest, Shares) {
  Currency r;
  // The last event takes the whole remainder, whatever else.
  VQInvMulDiv(7, Currency(0), Currency(3), Currency(3), true, r);
  EXPECT_EQ(r, Currency(0));
  VQInvMulDiv(7, amt("5.5"), Currency(3), Currency(3), true, r);
  EXPECT_EQ(r, amt("5.5"));
  VQInvMulDiv(2, Currency(0), Currency(3), Currency(1), true, r);
  EXPECT_EQ(r, Currency(0));
  VQInvMulDiv(2, Currency(10), Currency(3), Currency(1), true, r);
  EXPECT_EQ(r, amt("3.3333"));
  VQInvMulDiv(0, Currency(10), Currency(3), Currency(2), true, r);
  EXPECT_EQ(r, amt("6.67"));
  // Two units over three: q = 2 gets one unit.
  VQInvMulDiv(0, amt("0.02"), Currency(3), Currency(2), true, r);
  EXPECT_EQ(r, amt("0.01"));
  // Over the total without RefuseOver: the plain share.
  VQInvMulDiv(0, Currency(3), Currency(3), Currency(4), false, r);
  EXPECT_EQ(r, Currency(4));
}

TEST(VQInvMulDivTest, Errors) {
  const QString prefix = QStringLiteral("خطا حين تقسيم بها به نسبت مقدار: ");
  auto message = [&](int frac, Currency p, Currency q, Currency e, bool refuse, Currency& r) {
    try {
      VQInvMulDiv(frac, p, q, e, refuse, r);
    } catch (const Exception& ex) {
      return ex.Message;
    }
    return QString();
  };
  Currency r;
  EXPECT_EQ(message(0, Currency(3), Currency(3), Currency(4), true, r),
            prefix + QStringLiteral("مقدار رخداد بيشتر از مقدار كل (مانده) است."));
  EXPECT_EQ(message(3, Currency(3), Currency(3), Currency(1), true, r),
            QStringLiteral("Sys Error: Wrong PriceFracCount in VQInvMulDiv."));
  // One unit over three: q = 2 rounds to one unit, leaving nothing, so it
  // drops to zero; q = 1 rounds to zero, is raised to one, leaving nothing.
  EXPECT_EQ(message(0, amt("0.01"), Currency(3), Currency(2), true, r),
            prefix + QStringLiteral("با توجه به مقدار و بهاي كل، تعيين بها براي رخداد ميسر نيست (مقدار رخداد منجر به بهاي صفر ميشود)."));
  EXPECT_EQ(r, Currency(0));
  EXPECT_EQ(message(0, amt("0.01"), Currency(3), Currency(1), true, r),
            prefix + QStringLiteral("با توجه به مقدار و بهاي كل، تعيين بها براي رخداد ميسر نيست (مقدار رخداد منجر به بهاي مانده صفر ميشود)."));
  EXPECT_EQ(r, amt("0.01"));
}

TEST(StepCountTest, Modes) {
  struct Case {
    int mode;
    const char *n, *s, *expected;
  } cases[] = {
      {2, "10", "3", "4"}, {1, "10", "3", "3"},   {0, "10", "4", "2"}, {0, "14", "4", "4"},
      {2, "-10", "3", "-3"}, {1, "-10", "3", "-3"}, {0, "-10", "4", "-2"}, {2, "9", "3", "3"},
      {5, "1", "3", "0"}, {2, "0", "3", "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepCount(c.mode, amt(c.n), amt(c.s)), amt(c.expected)) << c.mode << " " << c.n << "/" << c.s;
  EXPECT_THROW(StepCount(0, Currency(1), Currency(0)), EZeroDivide);
}

TEST(BaseNumTest, Boundaries) {
  EXPECT_EQ(ArtKeyToBaseNum(0), 0);
  EXPECT_EQ(BaseNumToArtKey(0), 0);
  EXPECT_EQ(ArtKeyToBaseNum(0x7FFFFFFF), 0x7FFFFFFF);
  // Bit 31 is never carried over.
  EXPECT_EQ(ArtKeyToBaseNum(int(0x80000000u)), 0);
  EXPECT_EQ(ArtKeyToBaseNum(-1), 0x7FFFFFFF);
  // Each single bit goes to a distinct single bit, not the same one.
  int seen = 0, moved = 0;
  for (int i = 0; i < 31; ++i) {
    const int b = ArtKeyToBaseNum(1 << i);
    ASSERT_EQ(__builtin_popcount(unsigned(b)), 1) << i;
    EXPECT_EQ(seen & b, 0) << i;
    seen |= b;
    moved += b != (1 << i);
    EXPECT_EQ(BaseNumToArtKey(b), 1 << i);
  }
  EXPECT_EQ(seen, 0x7FFFFFFF);
  EXPECT_GT(moved, 0);
}

// Every 31-bit key goes to a base number and back; as the range maps into
// itself, this also makes ArtKeyToBaseNum a bijection.
TEST(BaseNumTest, InversesOverAllKeys) {
  constexpr int parts = 4;
  std::atomic<long long> bad{-1};
  std::vector<std::thread> threads;
  for (int p = 0; p < parts; ++p)
    threads.emplace_back([p, &bad] {
      const uint32_t step = 0x80000000u / parts;
      for (uint32_t k = p * step, end = k + step; k < end; ++k) {
        const int b = ArtKeyToBaseNum(int(k));
        if (b < 0 || BaseNumToArtKey(b) != int(k)) {
          bad = k;
          return;
        }
      }
    });
  for (std::thread& t : threads)
    t.join();
  EXPECT_EQ(bad.load(), -1);
}

}  // namespace
