#include "report/ui/BRCompress.h"

#include <gtest/gtest.h>

#include <QString>
#include <random>

namespace {

QByteArray decode(const QByteArray& bits, qint64 count, bool* ok = nullptr) {
  QByteArray out;
  const bool done = TBRCompress().Decode(bits.constData(), bits.size(), count, out);
  if (ok) *ok = done;
  return out;
}

TEST(BRCompress, ThreeEqualBytesStartWithTheInitialPathOfTheirLeaf) {
  const QByteArray aaa("AAA");
  const QByteArray bits = TBRCompress().Encode(aaa);
  ASSERT_FALSE(bits.isEmpty());
  // Leaf 321 ('A' + 256) in the initial tree: left, right, left x4, right,
  // left from the root; packed from the lowest bit: 0b01000010.
  EXPECT_EQ(quint8(bits[0]), 0x42);
  bool ok = false;
  EXPECT_EQ(decode(bits, 3, &ok), aaa);
  EXPECT_TRUE(ok);
}

TEST(BRCompress, RoundTripsOfAssortedData) {
  std::mt19937 rng(7);
  QByteArray random(5000, '\0');
  for (char& c : random) c = char(rng());
  QByteArray text;
  for (int i = 0; i < 200; ++i) text += QStringLiteral("سطر %1 مبلغ ۱۲۳٬۴۵۶ ").arg(i).toUtf8();
  const QByteArray cases[] = {QByteArray(), QByteArray(1, '\0'), QByteArray(1, '\xff'), QByteArray(10000, 'x'),
                              random, text};
  for (const QByteArray& data : cases) {
    const QByteArray bits = TBRCompress().Encode(data);
    bool ok = false;
    EXPECT_EQ(decode(bits, data.size(), &ok), data) << data.size();
    EXPECT_TRUE(ok);
  }
  EXPECT_LT(TBRCompress().Encode(QByteArray(10000, 'x')).size(), 2000);
}

TEST(BRCompress, DecodingNeverReadsPastTheBits) {
  const QByteArray data(1000, 'q');
  const QByteArray bits = TBRCompress().Encode(data);
  bool ok = true;
  decode(bits.left(bits.size() / 2), data.size(), &ok);
  EXPECT_FALSE(ok);
  // A count no bit stream of that length can code is refused outright.
  decode(QByteArray(4, '\0'), 33, &ok);
  EXPECT_FALSE(ok);
  decode(QByteArray(4, '\0'), -1, &ok);
  EXPECT_FALSE(ok);
}

}  // namespace
