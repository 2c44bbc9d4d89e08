// Damaged saved reports generated from a fixed seed: loading and reading
// every page must end in the damaged-file error or succeed, never crash,
// hang or allocate without bound.
#include "report/ui/BRPrinter.h"
#include "report/ui/tests/PrintFixture.h"

#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <random>

namespace {

using Rng = std::mt19937;
int pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

QByteArray savedReport(bool compressed) {
  TBRPrinter p;
  RecordRun(p, 3, compressed, 2);
  const QString path = testkit::tempDir() + QStringLiteral("/base.brp");
  p.SavePages(path);
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

void mutate(Rng& rng, QByteArray& b) {
  static const qint32 kInts[] = {0, 1, -1, 3, 24, 127, 128, 129, 0x7FFFFFFF, qint32(0x80000000), 1 << 20};
  switch (pick(rng, 0, 4)) {
    case 0:  // one bit anywhere
      if (!b.isEmpty()) b[pick(rng, 0, int(b.size()) - 1)] ^= char(1 << pick(rng, 0, 7));
      break;
    case 1:  // a number where the header, a record or a page header keeps one
      if (b.size() > 200) {
        const int at = pick(rng, 0, 3) == 0 ? pick(rng, 0, 31) * 4 : pick(rng, 128, int(b.size()) - 4);
        qToLittleEndian(kInts[pick(rng, 0, 10)], b.data() + at);
      }
      break;
    case 2:
      b.truncate(pick(rng, 0, int(b.size())));
      break;
    case 3:
      b += QByteArray(pick(rng, 1, 400), char(pick(rng, 0, 255)));
      break;
    case 4:  // a run of random bytes inside
      if (b.size() > 20) {
        const int at = pick(rng, 0, int(b.size()) - 16);
        for (int i = 0; i < 16; ++i) b[at + i] = char(pick(rng, 0, 255));
      }
      break;
  }
}

TEST(BRPFuzz, MutatedSavedReportsNeverCrash) {
  Rng rng(20240613);
  const QByteArray bases[] = {savedReport(false), savedReport(true)};
  const QString path = testkit::tempDir() + QStringLiteral("/fuzz.brp");
  int refused = 0, loaded = 0;
  for (int i = 0; i < 400; ++i) {
    QByteArray b = bases[i % 2];
    for (int k = pick(rng, 1, 3); k > 0; --k) mutate(rng, b);
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(b);
    }
    TBRPrinter p;
    try {
      p.LoadPages(path);
      ++loaded;
      for (int n = p.PageCount(); n >= 1; --n) {
        const std::unique_ptr<TPagePicture> page = p.FetchPage(n);
        if (page) (void)page->ToImage(QSize(80, 110));
      }
    } catch (const EBRError& e) {
      ++refused;
      EXPECT_TRUE(e.Message.endsWith(path)) << e.Message.toStdString();
    }
  }
  EXPECT_GT(refused, 200);
  EXPECT_GT(loaded, 0);
}

}  // namespace
