// Damaged and hostile input, generated from a fixed seed: the reader and the
// converters must refuse or read it, never crash, hang or allocate without
// bound.
#include "fileio/BaseDBFMngr.h"
#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"
#include "fileio/tests/DbfFixture.h"

#include "core/SolarDate.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <random>

namespace {

using Rng = std::mt19937;

// Both bounds are included, so an index into an array of 13 entries is pick(rng, 0, 12). lo must
// not exceed hi.
int pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

QByteArray randomBytes(Rng& rng, int n) {
  QByteArray b(n, '\0');
  for (char& c : b)
    c = char(pick(rng, 0, 255));
  return b;
}

// Starting shapes to damage: mixed types with the second record marked deleted, five one-digit
// records, and one record given 300 bytes for fields of 254 + 19 + 1 = 274.
std::vector<QByteArray> baseImages() {
  return {
      dbfImage({{"NAME", 'C', 20, 0}, {"AMT", 'N', 12, 2}, {"D", 'D', 8, 0}},
               {"abc         1250.50 20240320", "\x90\x91\x92\x93         -7 14020512", "x"}, {' ', '*', ' '}),
      dbfImage({{"A", 'N', 1, 0}}, {"1", "2", "3", "4", "5"}),
      dbfImage({{"T", 'C', 254, 0}, {"F", 'F', 19, 9}, {"L", 'L', 1, 0}}, {QByteArray(300, '\xA8')}),
  };
}

void mutate(Rng& rng, QByteArray& img) {
  // The values sit around the reader's limits. For example 8225 is 32 + 256 * 32 + 1, the header
  // length for 256 descriptors, one more than the reader takes.
  static const int kU16[] = {0, 1, 31, 32, 33, 64, 65, 97, 8225, 8226, 65000, 65001, 65535};
  static const quint32 kU32[] = {0, 1, 2, 5, 100, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
  switch (pick(rng, 0, 5)) {
    case 0:
      if (!img.isEmpty())
        img[pick(rng, 0, std::min<int>(int(img.size()) - 1, 200))] = char(pick(rng, 0, 255));
      break;
    case 1:
      // The header length is at offset 8 and the record length at 10, so a two-byte write needs 12
      // bytes to be there.
      if (img.size() >= 12)
        qToLittleEndian<quint16>(quint16(kU16[pick(rng, 0, 12)]),
                                 reinterpret_cast<uchar*>(img.data()) + (pick(rng, 0, 1) ? 8 : 10));
      break;
    case 2:
      if (img.size() >= 8)
        qToLittleEndian<quint32>(kU32[pick(rng, 0, 7)], reinterpret_cast<uchar*>(img.data()) + 4);
      break;
    case 3:
      img.truncate(pick(rng, 0, int(img.size())));
      break;
    case 4:
      img += randomBytes(rng, pick(rng, 1, 300));
      break;
    case 5:  // a field length or decimal count
      // Below 64 bytes the upper bound of the pick would be negative. At exactly 64 the index is 0
      // and byte 48 or 49 is hit; in longer images the pick can also land in record data.
      if (img.size() >= 64)
        img[32 + 32 * pick(rng, 0, int(img.size()) / 32 - 2) + pick(rng, 16, 17)] = char(pick(rng, 0, 255));
      break;
  }
}

// Reads everything the manager offers; only the program's own exceptions
// may come out of a read.
void readAll(Rng& rng, TBaseDBFMngr& m) {
  // With up to 20 records, r runs from 0 to one past the last, so both out-of-range reads are
  // tried. A larger count stops at 21, which bounds the time spent on a huge one.
  const int records = std::min(m.GetRecordCount(), 20) + 1;
  for (int r = 0; r <= records; ++r) {
    bool deleted;
    m.ReadRecord(r, deleted);
    for (int f = 0; f <= m.FieldCount() + 1; ++f) {
      (void)m.GetFieldName(f);
      (void)m.GetFieldAsString(f, pick(rng, 0, 1) == 1);
      const std::function<void()> reads[] = {
          [&] { (void)m.GetFieldAsInteger(f, true); },
          [&] { (void)m.GetFieldAsInt64(f, false); },
          [&] { (void)m.GetFieldAsCurrency(f, true); },
          [&] { (void)m.GetFieldAsFloat(f, false); },
          [&] { (void)m.GetFieldAsDate(f, pick(rng, 0, 5), TDateCalendar::Solar, pick(rng, 0, 1), pick(rng, 0, 1)); },
          [&] { (void)m.GetFieldAsDateTime(f, pick(rng, 0, 5), TDateCalendar::Christian, pick(rng, 0, 1), false); },
          [&] { (void)m.GetFieldAsTime(f); },
          [&] { (void)m.GetFieldAsDuration(f); },
      };
      // Each read has its own try, so one refusal does not skip the rest. Something like
      // std::bad_alloc passes this catch and the caller's, and fails the test.
      for (const auto& read : reads) {
        try {
          read();
        } catch (const Exception&) {
        }
      }
    }
  }
}

}  // namespace

TEST(DBFFuzz, MutatedFilesNeverCrash) {
  InitDateFormats();
  Rng rng(20240320);
  const std::vector<QByteArray> bases = baseImages();
  const QString path = writeDbf({}, QStringLiteral("fuzz.dbf"));
  int opened = 0, refused = 0;
  for (int i = 0; i < 3000; ++i) {
    // Every tenth file is random from the start; the others are a base image. All then take one to
    // four mutations.
    QByteArray img = i % 10 == 9 ? randomBytes(rng, pick(rng, 0, 400)) : bases[size_t(pick(rng, 0, 2))];
    for (int k = pick(rng, 1, 4); k > 0; --k)
      mutate(rng, img);
    {
      // The inner scope closes the file, which flushes it, before the manager opens the same path.
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(img);
    }
    try {
      TBaseDBFMngr m(path, pick(rng, 0, 3));
      // Reached only when the constructor accepted the file; its refusals go to the outer catch.
      ++opened;
      m.OnMessage = [](const QString&) {};
      readAll(rng, m);
      // Rounds with i % 10 == 9 never meet this condition, so the wholly random files are read but
      // not written to.
      if (i % 5 == 0) {
        // Writes stay within the header and the records they add.
        TDBFRecList list;
        list.push_back(std::make_unique<TDBFRec>(m));
        for (int f = 1; f <= m.FieldCount(); ++f) {
          try {
            list.back()->SetFieldText(f, QString::fromUtf8("۱۲۳ حساب 45"), pick(rng, 0, 1), pick(rng, 0, 1));
          } catch (const EDBFError&) {
          }
        }
        const qint64 before = QFileInfo(path).size();
        try {
          m.AppendRecords(list);
        } catch (const EDBFError&) {
        }
        // One appended record and the end byte are the most that may be added, whether or not the
        // append was refused.
        EXPECT_LE(QFileInfo(path).size(), std::max<qint64>(before, m.HeaderLength()) + m.RecordLength() + 1);
        m.ClearRecords();
        EXPECT_EQ(QFileInfo(path).size(), m.HeaderLength() + 1);
      }
    } catch (const EDBFError&) {
      ++refused;
    }
  }
  // Both sides were reached: the test is not all refusals or all reads.
  EXPECT_GT(opened, 300);
  // The 300 wholly random files cannot satisfy this alone: at least one mutated base image has to
  // be refused too.
  EXPECT_GT(refused, 300);
}

TEST(DBFFuzz, RandomTextThroughTheConverters) {
  Rng rng(1402);
  // One converter serves all rounds, with its slash class set anew each time, so state left by one
  // text would meet the next.
  TUnicodeCnv cnv;
  for (int i = 0; i < 3000; ++i) {
    const QByteArray dos = randomBytes(rng, pick(rng, 0, 80));
    const TTextBase base = pick(rng, 0, 1) ? TTextBase::RightToLeft : TTextBase::LeftToRight;
    cnv.SetSlashClass(pick(rng, 0, 1) ? TSlashClass::CommonSeparator : TSlashClass::NumberSeparator);
    const QByteArray is = TCodeConvertor(pick(rng, 1, 3)).DecodeText(dos);
    ASSERT_LE(is.size(), dos.size());
    const QString text = cnv.ToUnicode(base, is);
    // Marks and split ligatures at most double the text, plus a mark per byte.
    ASSERT_LE(text.size(), 3 * is.size() + 1);
    // About a quarter of the units come from the whole 16-bit range, lone surrogates included; the
    // rest are from the Arabic block.
    QString unicode;
    for (int k = pick(rng, 0, 60); k > 0; --k)
      unicode += QChar(char16_t(pick(rng, 0, 3) == 0 ? pick(rng, 0, 0xFFFF) : pick(rng, 0x0600, 0x06FF)));
    const QByteArray back = cnv.FromUnicode(base, unicode);
    ASSERT_LE(back.size(), unicode.size());
    ASSERT_LE(TCodeConvertor(pick(rng, 1, 3)).EncodeText(back).size(), 2 * back.size());
  }
}
