// Damaged and hostile files generated from a fixed seed, fed to the fuzz
// entry: the layer refuses or reads them, never crashes, hangs or allocates
// without bound.
#include "platform/access/MdbFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <random>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Rng = std::mt19937;

int pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

QByteArray baseImage(const QString& dir, const TMdbTableSpec& spec, int rows) {
  const QString p = dir + QStringLiteral("/base.mdb");
  QFile::remove(p);
  TMdbFile::Create(p, {spec});
  {
    TMdbFile f(p, TMdbFile::TMode::Write);
    std::vector<TMdbRow> all;
    for (int r = 0; r < rows; ++r)
      all.push_back({r, QStringLiteral("نام %1").arg(r), QStringLiteral("x").repeated(r % 7 * 100), qlonglong(r) * 10000,
                     r % 2 == 0});
    f.AppendRows(spec.Name, all);
  }
  QFile f(p);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void mutate(Rng& rng, QByteArray& img) {
  static const quint32 k32[] = {0, 1, 2, 3, 255, 256, 4095, 4096, 0x1FFF, 0x7FFF, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFFu};
  const int pages = int(img.size() / 4096);
  // Most changes hit the structures: the row table, the definition header,
  // column entries and map rows near a page's start or end.
  const int page = pick(rng, 0, std::max(0, pages - 1));
  const int at = page * 4096 + (pick(rng, 0, 1) ? pick(rng, 0, 200) : 4096 - pick(rng, 1, 600));
  switch (pick(rng, 0, 4)) {
    case 0:
      if (at < img.size())
        img[at] = char(pick(rng, 0, 255));
      break;
    case 1:
      if (at + 4 <= img.size())
        qToLittleEndian<quint32>(k32[pick(rng, 0, 12)], img.data() + at);
      break;
    case 2:
      if (at + 2 <= img.size())
        qToLittleEndian<quint16>(quint16(k32[pick(rng, 0, 12)]), img.data() + at);
      break;
    case 3:
      img.truncate(pick(rng, 0, int(img.size())));
      break;
    case 4:
      if (pages > 0)
        img.replace(page * 4096, 4096, img.mid(pick(rng, 0, pages - 1) * 4096, 4096));
      break;
  }
}

TEST(MdbFuzz, MutatedFilesNeverCrash) {
  // The entry's files live in memory where it can: every write it makes
  // waits for the disk otherwise.
  if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
    qputenv("TMPDIR", "/dev/shm");
  QTemporaryDir dir;
  const TMdbTableSpec spec{QStringLiteral("T"),
                           {{"N", TMdbType::Long, 0},
                            {"Name", TMdbType::Text, 40},
                            {"Note", TMdbType::Memo, 0},
                            {"Amount", TMdbType::Currency, 0},
                            {"Flag", TMdbType::Bool, 0}}};
  const std::vector<QByteArray> bases = {baseImage(dir.path(), spec, 3), baseImage(dir.path(), spec, 60)};
  Rng rng(20240320);
  int opened = 0, refused = 0;
  for (int i = 0; i < 1500; ++i) {
    QByteArray img = bases[size_t(pick(rng, 0, 1))];
    for (int k = pick(rng, 1, 3); k > 0; --k)
      mutate(rng, img);
    {
      // Both sides are reached: not every file is refused, not every one opens.
      const QString p = dir.filePath(QStringLiteral("probe.mdb"));
      QFile f(p);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(img);
      f.close();
      try {
        TMdbFile m(p);
        ++opened;
      } catch (const EMdbError&) {
        ++refused;
      }
    }
    img.append(char(pick(rng, 0, 1)));
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(img.constData()), size_t(img.size()));
  }
  EXPECT_GT(opened, 500);
  EXPECT_GT(refused, 400);
}

}  // namespace
