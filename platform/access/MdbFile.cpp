/*
 * Reads and writes Access databases of the 2000 to 2003 mdb format directly as 4096-byte pages.
 * Opening takes the lock, checks the header page and lists the user tables from the catalog at
 * page 2; a table's definition is parsed on first use and kept. Reading goes from a table's usage
 * map to its data pages, their row slots and the decoded column values. Writing encodes rows into
 * page copies held in memory, which go to the file at the end of a change or are dropped when it
 * throws. Creating builds the file in memory with the same page and row routines.
 */
#include "platform/access/MdbFile.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kPage = 4096;
constexpr int kRowStart = 14;              // first row slot of a data page
constexpr int kMaxRowsPerPage = 255;       // row numbers are one byte in pointers
// The longest row an empty page takes: 4096 less the 14 header bytes and the row's own 2-byte
// slot, so 4080. storeLong cuts its chunks to fit this and encodeRow refuses longer rows.
constexpr int kMaxRow = kPage - kRowStart - 2;
constexpr quint32 kMaxPages = 0x80000000u / kPage;  // the format's 2 GB
constexpr int kBitmapPages = (kPage - 4) * 8;        // pages one map page covers
// One map page covers 4092 * 8 = 32736 pages, so 17 entries reach 556512 pages, beyond the 524288
// of kMaxPages, while 16 would stop at 523776.
constexpr int kMapEntries = 17;            // map pages a created table's map can name
constexpr int kTdefHeader = 63;
constexpr int kColEntry = 25;
constexpr int kMaxColumns = 255;
constexpr qint64 kMaxLong = 64 * 1024 * 1024;  // largest memo or OLE value read
// A memo or OLE value up to this many bytes starts out inside its row, and encodeRow moves it out
// if the row becomes too long. Longer values go to long-value pages at once.
constexpr int kInlineMemo = 256;
// Flags in the top bits of a slot word, above the 13 bits of the row's start. An overflow slot
// holds a 4-byte pointer to its row. A deleted slot is skipped by scans but keeps its place, so
// the numbers of later slots do not shift.
constexpr quint16 kDeleted = 0x8000;
constexpr quint16 kOverflow = 0x4000;
// The masked stretch runs from 0x18 to 0x97. The magic text and version before it can be read at
// once, but the fields open() tests at 0x3E, 0x42 and 0x72 mean something only after unmasking.
constexpr int kHeaderMasked = 0x18;
constexpr int kHeaderMaskLen = 128;
const char kJetMagic[] = "Standard Jet DB";
const char kAceMagic[] = "Standard ACE DB";

const QString kMsgNotAccess = QStringLiteral("فايل \"%1\" يک فايل Access نيست.");
const QString kMsgDamaged = QStringLiteral("فايل Access \"%1\" آسيب ديده است (صفحه %2).");

quint16 rd16(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
quint32 rd32(const uchar* p) { return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24); }
void wr16(uchar* p, quint32 v) {
  p[0] = uchar(v);
  p[1] = uchar(v >> 8);
}
void wr32(uchar* p, quint32 v) {
  for (int i = 0; i < 4; ++i)
    p[i] = uchar(v >> (8 * i));
}
void put16(QByteArray& b, quint32 v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& b, quint32 v) {
  for (int i = 0; i < 4; ++i)
    b.append(char((v >> (8 * i)) & 0xFF));
}
uchar* bytes(QByteArray& b) { return reinterpret_cast<uchar*>(b.data()); }
const uchar* bytes(const QByteArray& b) { return reinterpret_cast<const uchar*>(b.constData()); }

// The key stream that masks the header's second part.
QByteArray headerMask() {
  const uchar key[4] = {0xC7, 0xDA, 0x39, 0x6B};
  // This is RC4: the key first shuffles the 256-entry state, then each round yields one output
  // byte. The result depends on nothing but the key, so the caller computes it once.
  uchar s[256];
  for (int i = 0; i < 256; ++i)
    s[i] = uchar(i);
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + key[i % 4]) & 0xFF;
    std::swap(s[i], s[j]);
  }
  QByteArray out(kHeaderMaskLen, '\0');
  for (int n = 0, i = 0, j = 0; n < kHeaderMaskLen; ++n) {
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
    out[n] = char(s[(s[i] + s[j]) & 0xFF]);
  }
  return out;
}

// XOR is its own inverse, so the same call unmasks a page just read and masks one about to be
// written.
void applyHeaderMask(QByteArray& page) {
  static const QByteArray mask = headerMask();
  for (int i = 0; i < kHeaderMaskLen; ++i)
    page[kHeaderMasked + i] = char(page[kHeaderMasked + i] ^ mask[i]);
}

const QDate kOleEpoch(1899, 12, 30);

// An OLE date counts days from 1899-12-30 with the time of day as the fraction, and before that
// day the fraction still counts away from zero. Thus 1899-12-29 06:00 is -1.25, not -0.75. Date
// and time are taken as they stand, with no time zone conversion.
double toOleDate(const QDateTime& dt) {
  const qint64 days = kOleEpoch.daysTo(dt.date());
  const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
  return days >= 0 ? double(days) + frac : double(days) - frac;
}

// Splits the number by truncation to match toOleDate: -1.25 gives day -1 and, from the absolute
// remainder, 06:00. Returns false and leaves out untouched when the value is not finite or is too
// large.
bool fromOleDate(double v, QDateTime& out) {
  if (!std::isfinite(v) || std::fabs(v) > 2958466.0)
    return false;
  const double day = std::trunc(v);
  qint64 ms = std::llround(std::fabs(v - day) * 86400000.0);
  // Rounding can bring a time just under midnight up to 86400000 ms, which is no valid time of
  // day, so it is held at 23:59:59.999 of the same day.
  ms = std::min<qint64>(ms, 86399999);
  out = QDateTime(kOleEpoch.addDays(qint64(day)), QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::UTC);
  return true;
}

// Bytes a value takes in the fixed part of a row; -1 marks the types kept in the variable part.
// Bool takes none because its value is its bit in the null mask. Callers go by the sign, so 0
// still counts as fixed.
int fixedSize(TMdbType t) {
  switch (t) {
    case TMdbType::Bool: return 0;
    case TMdbType::Byte: return 1;
    case TMdbType::Integer: return 2;
    case TMdbType::Long: return 4;
    case TMdbType::Single: return 4;
    case TMdbType::Currency:
    case TMdbType::Double:
    case TMdbType::DateTime: return 8;
    case TMdbType::Guid: return 16;
    case TMdbType::Numeric: return 17;
    default: return -1;
  }
}

// The codes 0x0D and 0x0E fall in the gap and are unknown. Columns() reports an unknown type as
// Binary, and decodeRow hands out its raw bytes.
bool knownType(int t) {
  return (t >= 0x01 && t <= 0x0C) || t == 0x0F || t == 0x10;
}

// Text is little-endian UTF-16 unless it starts with FF FE, which marks compressed text of one
// byte per character. In that form a zero byte switches between one-byte and two-byte stretches:
// FF FE 41 00 28 06 00 42 reads as A, U+0628, B.
QString decodeText(const uchar* p, int n) {
  QString out;
  if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
    bool compressed = true;
    out.reserve(n);
    for (int i = 2; i < n;) {
      if (p[i] == 0) {
        compressed = !compressed;
        ++i;
      } else if (compressed) {
        out.append(QChar(char16_t(p[i++])));
      } else {
        if (i + 1 >= n)
          break;
        out.append(QChar(char16_t(p[i] | (p[i + 1] << 8))));
        i += 2;
      }
    }
    return out;
  }
  out.resize(n / 2);
  for (int i = 0; i < n / 2; ++i)
    out[i] = QChar(char16_t(p[2 * i] | (p[2 * i + 1] << 8)));
  return out;
}

// Compresses the whole text or none of it. One character above 0xFF, or a zero, which decodeText
// would take for a switch, makes the whole text two-byte. "ab" gives FF FE 61 62, and an empty
// text gives no bytes.
QByteArray encodeText(const QString& s, bool compress) {
  QByteArray out;
  bool narrow = compress && !s.isEmpty();
  for (QChar c : s)
    if (c.unicode() == 0 || c.unicode() > 0xFF) {
      narrow = false;
      break;
    }
  if (narrow) {
    out.reserve(s.size() + 2);
    out.append(char(0xFF));
    out.append(char(0xFE));
    for (QChar c : s)
      out.append(char(c.unicode()));
    return out;
  }
  out.reserve(s.size() * 2);
  for (QChar c : s)
    put16(out, c.unicode());
  return out;
}

// The value is a sign byte and 128 bits in four groups, the highest group first and each group
// little endian. Zeros are put in front until a digit stands before the point: 5 with scale 2
// becomes 005 and then 0.05.
QString numericText(const uchar* p, int scale) {
  unsigned __int128 v = 0;
  for (int g = 0; g < 4; ++g)
    v = (v << 32) | rd32(p + 1 + 4 * g);
  QString digits;
  do {
    digits.prepend(QChar(char16_t(u'0' + int(v % 10))));
    v /= 10;
  } while (v != 0);
  scale = std::clamp(scale, 0, 28);
  while (digits.size() <= scale)
    digits.prepend(u'0');
  if (scale > 0)
    digits.insert(digits.size() - scale, u'.');
  return (p[0] & 0x80) ? u'-' + digits : digits;
}

// A decimal text in whole units as ten-thousandths ("-12.5" -> -125000).
bool parseAmount(QString s, qint64& out) {
  s = s.trimmed();
  bool neg = false;
  if (s.startsWith(u'-')) {
    neg = true;
    s.remove(0, 1);
  }
  const qsizetype dot = s.indexOf(u'.');
  const QString whole = dot < 0 ? s : s.left(dot);
  QString frac = dot < 0 ? QString() : s.mid(dot + 1);
  // Either side of the point may be missing, so ".5" gives 5000, but not both. A fifth decimal is
  // refused, not rounded away.
  if ((whole.isEmpty() && frac.isEmpty()) || frac.size() > 4 || whole.size() > 15)
    return false;
  // isDigit also accepts Persian and Arabic digits; the bound at 9 leaves the ASCII ones.
  for (QChar c : whole + frac)
    if (!c.isDigit() || c.unicode() > u'9')
      return false;
  frac = frac.leftJustified(4, u'0');
  const qint64 v = (whole.isEmpty() ? 0 : whole.toLongLong()) * 10000 + frac.toLongLong();
  out = neg ? -v : v;
  return true;
}

// One column as the table definition describes it. Number picks the bit in the null mask and the
// order in Table::Cols. FixedOffset serves fixed columns, counted from just after the row's 2-byte
// column count, and VarIndex serves the others as the position in the row's offset list.
struct Col {
  QString Name;
  int Type = 0;
  int Number = 0;     // bit in the null mask
  int VarIndex = 0;
  int FixedOffset = 0;
  int Size = 0;       // bytes
  int Scale = 0;
  bool Fixed = false;
  bool Compressed = false;
  bool Auto = false;  // an automatic number (Long) or identifier (Guid)
};

// A parsed definition, cached in Impl::tables under its definition page. encodeRow sizes the null
// mask by MaxCols even when fewer columns are listed. Indexes above zero makes requireWritable
// refuse the table.
struct Table {
  QString Name;
  quint32 Tdef = 0;
  std::vector<Col> Cols;
  int MaxCols = 0;
  int NumVar = 0;
  quint32 Indexes = 0;
  quint32 UsedMap = 0;  // row | page << 8
  quint32 AppendPage = 0;  // the page new rows go to, once known
};

// Rows are stacked from the page's end downwards, so a row ends where the previous slot's row
// starts. Start equal to End is an empty slot, as a moved row leaves behind. Flags keeps its bits
// in place, ready to be or-ed back into the slot word.
struct Slot {
  int Start = 0;
  int End = 0;
  quint16 Flags = 0;
};

// A column's value ready to be placed in a row.
struct Cell {
  bool Null = true;
  bool Bit = false;
  QByteArray Data;
  bool Long = false;  // memo or OLE: Data is the value, the row gets a reference
};

}  // namespace

// State and page work behind TMdbFile. Create uses one without opening a file, so its pages must
// then come from changed alone. References to a Table or a changed page stay good while others are
// added, since both live in a std::map, but a failed change clears both maps and a flush clears
// changed.
struct TMdbFile::Impl {
  QString path;
  TMode mode = TMode::Read;
  QFile file;
  int fd = -1;
  QString lockPath;
  // Set once this object has created the lock file, so that unlock does not remove one made by
  // another program.
  bool ownsLockFile = false;
  quint32 filePages = 0;   // pages in the file on disk
  quint32 totalPages = 0;  // with the pages added in memory
  // Whole-page copies that shadow the file. readPage looks here first, so later steps of a change
  // see the earlier ones.
  std::map<quint32, QByteArray> changed;
  std::vector<std::pair<QString, quint32>> catalog;
  std::map<quint32, Table> tables;
  // The page that last took a long value, 0 for none yet. It starts at 0 for an opened file, so
  // the first long value stored there begins a new page.
  quint32 lvalPage = 0;

  [[noreturn]] void damaged(quint32 page) const {
    throw EMdbError(kMsgDamaged.arg(QDir::toNativeSeparators(path)).arg(page));
  }

  // Returns a copy, which keeps its contents when the page is changed later. A page number beyond
  // the end or a short read counts as damage.
  QByteArray readPage(quint32 n) {
    if (n >= totalPages)
      damaged(n);
    const auto it = changed.find(n);
    if (it != changed.end())
      return it->second;
    QByteArray page(kPage, '\0');
    if (!file.seek(qint64(n) * kPage) || file.read(page.data(), kPage) != kPage)
      damaged(n);
    return page;
  }

  QByteArray& writablePage(quint32 n) {
    auto it = changed.find(n);
    if (it == changed.end())
      it = changed.emplace(n, readPage(n)).first;
    return it->second;
  }

  quint32 newPage() {
    if (totalPages >= kMaxPages)
      throw EMdbError(QStringLiteral("فايل Access \"%1\" به بيشترين اندازه مجاز (2 گيگابايت) رسيده است.")
                          .arg(QDir::toNativeSeparators(path)));
    const quint32 n = totalPages++;
    changed[n] = QByteArray(kPage, '\0');
    return n;
  }

  // Parses and checks a page's row directory: each row must start after the directory and no later
  // than the point where the previous row starts. The code that slices and rewrites rows relies on
  // these bounds. Slot words 3996 and 3900 give the rows 3996 to 4096 and 3900 to 3996.
  std::vector<Slot> slots(const QByteArray& page, quint32 n) const {
    const uchar* p = bytes(page);
    const int count = rd16(p + 12);
    if (count > kMaxRowsPerPage + 1 || kRowStart + 2 * count > kPage)
      damaged(n);
    std::vector<Slot> out(static_cast<size_t>(count));
    int end = kPage;
    for (int i = 0; i < count; ++i) {
      const quint16 raw = rd16(p + kRowStart + 2 * i);
      const int start = raw & 0x1FFF;
      if (start < kRowStart + 2 * count || start > end)
        damaged(n);
      out[size_t(i)] = {start, end, quint16(raw & 0xE000)};
      end = start;
    }
    return out;
  }

  // The bytes of the row a pointer (row | page << 8) names.
  QByteArray rowAt(quint32 ptr, Slot* slot = nullptr) {
    // The low byte is the slot and the rest the page: 0x000305 is slot 5 of page 3. Flags are not
    // judged here, so a slot marked deleted still gives its bytes.
    const quint32 pg = ptr >> 8;
    const QByteArray page = readPage(pg);
    if (page[0] != 0x01)
      damaged(pg);
    const std::vector<Slot> s = slots(page, pg);
    if ((ptr & 0xFF) >= s.size())
      damaged(pg);
    const Slot& r = s[ptr & 0xFF];
    if (slot)
      *slot = r;
    return page.mid(r.Start, r.End - r.Start);
  }

  // Table definitions

  Table loadTable(quint32 tdef, const QString& name) {
    // The page chain is joined into one buffer first, because column entries and names may cross a
    // page end. The set of seen pages and the limit of 64 stop a chain that loops.
    QByteArray t;
    std::set<quint32> seen;
    for (quint32 pg = tdef;;) {
      if (!seen.insert(pg).second || seen.size() > 64)
        damaged(pg);
      const QByteArray page = readPage(pg);
      if (page[0] != 0x02)
        damaged(pg);
      // Continuation pages start with 8 header bytes that are not part of the definition. Leaving
      // them out keeps offsets continuous: byte 4096 of the definition is byte 8 of the second
      // page.
      t += seen.size() == 1 ? page : page.mid(8);
      pg = rd32(bytes(page) + 4);
      if (pg == 0)
        break;
    }
    const uchar* p = bytes(t);
    Table tb;
    tb.Name = name;
    tb.Tdef = tdef;
    tb.MaxCols = rd16(p + 0x29);
    tb.NumVar = rd16(p + 0x2B);
    const int numCols = rd16(p + 0x2D);
    const quint32 numIdx = rd32(p + 0x2F);
    const quint32 numRealIdx = rd32(p + 0x33);
    tb.Indexes = std::max(numIdx, numRealIdx);
    tb.UsedMap = rd32(p + 0x37);
    if (numCols > kMaxColumns || numRealIdx > 1000 || numIdx > 1000)
      damaged(tdef);
    // The column entries follow the header and 12 bytes for each real index: with two indexes the
    // first entry is at 63 + 24 = 87.
    qint64 pos = kTdefHeader + qint64(numRealIdx) * 12;
    if (pos + qint64(numCols) * kColEntry > t.size())
      damaged(tdef);
    for (int i = 0; i < numCols; ++i) {
      const uchar* e = p + pos + i * kColEntry;
      Col c;
      c.Type = e[0];
      c.Number = rd16(e + 5);
      c.VarIndex = rd16(e + 7);
      c.Fixed = e[15] & 0x01;
      c.Compressed = e[16] & 0x01;
      c.Auto = (c.Type == int(TMdbType::Long) && (e[15] & 0x04)) || (c.Type == int(TMdbType::Guid) && (e[15] & 0x40));
      c.FixedOffset = rd16(e + 21);
      c.Size = rd16(e + 23);
      c.Scale = e[12];
      if (c.Number >= 4096 || c.VarIndex >= 4096)
        damaged(tdef);
      // A type of fixed size must be stored as fixed, and its size is taken from the type, not
      // from the file. decodeRow reads that many bytes after a single bounds check on c.Size, so a
      // smaller size from the file would let it read past the row's data.
      if (knownType(c.Type) && fixedSize(TMdbType(c.Type)) >= 0) {
        if (!c.Fixed)
          damaged(tdef);
        c.Size = fixedSize(TMdbType(c.Type));
      }
      if (c.Fixed && c.FixedOffset + c.Size > kPage)
        damaged(tdef);
      tb.Cols.push_back(c);
    }
    pos += qint64(numCols) * kColEntry;
    // Each name has its length in bytes before it and belongs to the entry at the same position,
    // so names must be read before the sort below.
    for (Col& c : tb.Cols) {
      if (pos + 2 > t.size())
        damaged(tdef);
      const int len = rd16(p + pos);
      if (len % 2 != 0 || len > 512 || pos + 2 + len > t.size())
        damaged(tdef);
      c.Name = decodeText(p + pos + 2, len);
      pos += 2 + len;
    }
    // Names follow the entries' order; the columns' own order is their number.
    std::stable_sort(tb.Cols.begin(), tb.Cols.end(), [](const Col& a, const Col& b) { return a.Number < b.Number; });
    return tb;
  }

  // Finds a user table without regard to case and parses its definition at first use. The
  // reference points into a cache that a failed change empties; the writing methods fetch it again
  // inside change().
  Table& table(const QString& name) {
    for (const auto& [n, tdef] : catalog)
      if (n.compare(name, Qt::CaseInsensitive) == 0) {
        auto it = tables.find(tdef);
        if (it == tables.end())
          it = tables.emplace(tdef, loadTable(tdef, n)).first;
        return it->second;
      }
    throw EMdbError(QStringLiteral("جدول %1 در فايل Access يافت نشد.").arg(name));
  }

  // Usage maps

  std::vector<quint32> mapPages(const Table& t) {
    // A usage map has one of two forms. Kind 0 holds a first page number and one bit per page from
    // there on. Kind 1 holds numbers of map pages, entry e covering the 32736 pages from e *
    // 32736. In kind 0 with first = 100, bit 3 of the second bitmap byte means page 100 + 8 + 3 =
    // 111.
    const QByteArray map = rowAt(t.UsedMap);
    const uchar* m = bytes(map);
    std::vector<quint32> out;
    auto take = [&](quint32 pg) {
      if (pg >= totalPages)
        damaged(t.UsedMap >> 8);
      out.push_back(pg);
    };
    if (map.size() >= 5 && m[0] == 0) {
      const quint32 first = rd32(m + 1);
      for (int i = 0; i < (map.size() - 5) * 8; ++i)
        if (m[5 + i / 8] & (1 << (i % 8)))
          take(first + quint32(i));
    } else if (map.size() >= 1 && m[0] == 1) {
      std::set<quint32> seen;
      for (int e = 0; e < (map.size() - 1) / 4; ++e) {
        const quint32 mp = rd32(m + 1 + 4 * e);
        // An empty entry still stands for its range, so it is skipped without shifting the page
        // numbers of later entries.
        if (mp == 0)
          continue;
        if (!seen.insert(mp).second)
          damaged(mp);
        const QByteArray bits = readPage(mp);
        if (bits[0] != 0x05)
          damaged(mp);
        const uchar* b = bytes(bits) + 4;
        for (int i = 0; i < kBitmapPages; ++i)
          if (b[i / 8] & (1 << (i % 8)))
            take(quint32(e) * kBitmapPages + quint32(i));
      }
    } else {
      damaged(t.UsedMap >> 8);
    }
    return out;
  }

  // Sets a page's bit in a kind 1 map and makes the map page on first need. Page 40000 belongs to
  // entry 1, bit 40000 - 32736 = 7264. The map row does not grow, so a page past its last entry is
  // refused.
  void setMapBit(QByteArray& page, const Slot& s, quint32 pg) {
    uchar* m = bytes(page) + s.Start;
    const int len = s.End - s.Start;
    const quint32 idx = pg / kBitmapPages;
    if (idx >= quint32((len - 1) / 4))
      throw EMdbError(QStringLiteral("فايل Access \"%1\" بيش از اين جا ندارد.").arg(QDir::toNativeSeparators(path)));
    quint32 mp = rd32(m + 1 + 4 * idx);
    if (mp == 0) {
      mp = newPage();
      uchar* b = bytes(changed[mp]);
      b[0] = 0x05;
      b[1] = 0x01;
      wr32(m + 1 + 4 * idx, mp);
    }
    const quint32 bit = pg % kBitmapPages;
    uchar* b = bytes(writablePage(mp)) + 4;
    b[bit / 8] |= uchar(1 << (bit % 8));
  }

  // Records a page as the table's; without this, scan and RowCount would not visit it. An inline
  // map takes the bit if its range reaches the page: a row of 69 bytes covers (69 - 5) * 8 = 512
  // pages.
  void markUsed(Table& t, quint32 pg) {
    const quint32 mapPage = t.UsedMap >> 8;
    QByteArray& page = writablePage(mapPage);
    const std::vector<Slot> s = slots(page, mapPage);
    if ((t.UsedMap & 0xFF) >= s.size())
      damaged(mapPage);
    const Slot slot = s[t.UsedMap & 0xFF];
    uchar* m = bytes(page) + slot.Start;
    const int len = slot.End - slot.Start;
    if (len >= 5 && m[0] == 0) {
      const quint32 first = rd32(m + 1);
      if (pg >= first && pg - first < quint32(len - 5) * 8) {
        m[5 + (pg - first) / 8] |= uchar(1 << ((pg - first) % 8));
        return;
      }
      // The inline map cannot reach the page: it becomes a map of map pages.
      std::vector<quint32> used = mapPages(t);
      // The old pages had to be collected before this line, since clearing the row destroys their
      // bits. They are then entered again together with the new page.
      std::memset(m, 0, size_t(len));
      m[0] = 1;
      used.push_back(pg);
      for (quint32 u : used)
        setMapBit(page, slot, u);
      return;
    }
    if (len < 1 || m[0] != 1)
      damaged(mapPage);
    setMapBit(page, slot, pg);
  }

  // Rows

  // A data page with room for a row of len bytes: current when it has the
  // room, else a new page. The page belongs to the table t, else holds long
  // values, or page maps when maps is set.
  quint32 pageWithRoom(Table* t, quint32 current, int len, bool maps = false) {
    // The four owner bytes decide whether a page may be filled further: the definition's page
    // number for table rows, LVAL for long values, zeros for map rows. scan tests the same bytes
    // before it reads a page.
    QByteArray owner(4, '\0');
    if (t)
      wr32(bytes(owner), t->Tdef);
    else if (!maps)
      owner = QByteArrayLiteral("LVAL");
    if (current != 0) {
      const QByteArray page = readPage(current);
      const bool owned = page.mid(4, 4) == owner;
      if (page[0] == 0x01 && owned) {
        const std::vector<Slot> s = slots(page, current);
        // The row needs its own bytes and a 2-byte slot between the directory and the lowest row.
        // A page with 255 rows counts as full whatever space it has.
        const int freeStart = kRowStart + 2 * int(s.size());
        const int freeEnd = s.empty() ? kPage : s.back().Start;
        if (int(s.size()) < kMaxRowsPerPage && freeEnd - freeStart >= len + 2)
          return current;
      }
    }
    const quint32 n = newPage();
    uchar* p = bytes(changed[n]);
    p[0] = 0x01;
    p[1] = 0x01;
    wr16(p + 2, kPage - kRowStart);
    std::memcpy(p + 4, owner.constData(), 4);
    if (t)
      markUsed(*t, n);
    return n;
  }

  // Adds a row to a page; returns its pointer (row | page << 8).
  quint32 addRow(quint32 pg, const QByteArray& row, quint16 flags = 0) {
    // Does not check for room: the caller has it from pageWithRoom or uses a fresh page. On an
    // empty page a 100-byte row starts at 4096 - 100 = 3996, and the free count becomes 3996 - 16
    // = 3980.
    uchar* p = bytes(writablePage(pg));
    const int count = rd16(p + 12);
    const int end = count ? (rd16(p + kRowStart + 2 * (count - 1)) & 0x1FFF) : kPage;
    const int start = end - int(row.size());
    std::memcpy(p + start, row.constData(), size_t(row.size()));
    wr16(p + kRowStart + 2 * count, quint32(start) | flags);
    wr16(p + 12, quint32(count + 1));
    wr16(p + 2, quint32(start - (kRowStart + 2 * (count + 1))));
    return quint32(count) | (pg << 8);
  }

  quint32 appendRow(Table& t, const QByteArray& row) {
    // The first append starts from the last page of the usage map and later ones from the page
    // last used, so the map is not read for every row. For a table without pages pageWithRoom gets
    // 0 and makes the first one.
    if (t.AppendPage == 0) {
      const std::vector<quint32> pages = mapPages(t);
      if (!pages.empty())
        t.AppendPage = pages.back();
    }
    t.AppendPage = pageWithRoom(&t, t.AppendPage, int(row.size()));
    return addRow(t.AppendPage, row);
  }

  // Stores a long value on long-value pages; returns the 12-byte reference.
  QByteArray storeLong(const QByteArray& data) {
    QByteArray ref;
    constexpr int chunk = kMaxRow - 4;
    // A value that fits one row is stored whole and its length marked with 0x40000000. A longer
    // one is cut into chunks of 4076 bytes, each behind a 4-byte pointer to the next: 5000 bytes
    // give rows of 4080 and 928 bytes.
    if (data.size() <= kMaxRow) {
      lvalPage = pageWithRoom(nullptr, lvalPage, int(data.size()));
      put32(ref, quint32(data.size()) | 0x40000000u);
      put32(ref, addRow(lvalPage, data));
    } else {
      quint32 first = 0, prev = 0;
      for (qsizetype at = 0; at < data.size(); at += chunk) {
        QByteArray row(4, '\0');
        row += data.mid(at, chunk);
        lvalPage = pageWithRoom(nullptr, lvalPage, int(row.size()));
        const quint32 ptr = addRow(lvalPage, row);
        // A chunk's pointer starts as 0 and is filled in once the next chunk has an address. A
        // full chunk takes up its whole page, so the link is written back into an earlier page.
        if (prev) {
          QByteArray& pp = writablePage(prev >> 8);
          wr32(bytes(pp) + slots(pp, prev >> 8)[prev & 0xFF].Start, ptr);
        } else {
          first = ptr;
        }
        prev = ptr;
      }
      put32(ref, quint32(data.size()));
      put32(ref, first);
    }
    put32(ref, 0);
    return ref;
  }

  // The top two bits of the length tell where the value lies: 0x80000000 right behind the
  // reference in the row, 0x40000000 in one other row, 0 in a chain of rows. The declared length
  // rules: surplus bytes are cut and a shortfall counts as damage. pg serves the error message.
  QByteArray readLong(const uchar* p, int n, quint32 pg) {
    if (n < 12)
      damaged(pg);
    const quint32 head = rd32(p);
    const qint64 len = head & 0x3FFFFFFF;
    if (len > kMaxLong)
      damaged(pg);
    switch (head & 0xC0000000u) {
      case 0x80000000u:
        if (12 + len > n)
          damaged(pg);
        return QByteArray(reinterpret_cast<const char*>(p + 12), len);
      case 0x40000000u: {
        const QByteArray row = rowAt(rd32(p + 4));
        if (row.size() < len)
          damaged(rd32(p + 4) >> 8);
        return row.left(len);
      }
      case 0: {
        QByteArray out;
        std::set<quint32> seen;
        // Each row must bring at least one byte beyond its pointer and no pointer may come twice,
        // so the loop ends even on a broken chain.
        for (quint32 ptr = rd32(p + 4); out.size() < len;) {
          if (ptr == 0 || !seen.insert(ptr).second)
            damaged(pg);
          const QByteArray row = rowAt(ptr);
          if (row.size() <= 4)
            damaged(ptr >> 8);
          out += row.mid(4, len - out.size());
          ptr = rd32(bytes(row));
        }
        return out;
      }
      default:
        damaged(pg);
    }
  }

  // Takes a row apart from both ends: the column count and fixed values lead, the null mask
  // closes, and before the mask stand the variable offsets in reverse order and their count. A
  // 17-byte row with a Long and the compressed text "ab" has its count of 1 at byte 14, the
  // offsets 6 and 10 at bytes 12 and 10, and its data ends at 10. Values come out in the order of
  // Table::Cols, nulls as invalid QVariants.
  TMdbRow decodeRow(const Table& t, const QByteArray& row, quint32 pg) {
    const uchar* r = bytes(row);
    const int len = int(row.size());
    if (len < 2)
      damaged(pg);
    const int rowCols = rd16(r);
    const int maskLen = (rowCols + 7) / 8;
    if (2 + maskLen > len)
      damaged(pg);
    const uchar* mask = r + len - maskLen;
    int varCount = 0, dataEnd = len - maskLen;
    std::vector<int> offsets;
    if (t.NumVar > 0) {
      if (dataEnd - 2 < 2)
        damaged(pg);
      varCount = rd16(r + dataEnd - 2);
      dataEnd -= 2 + 2 * (varCount + 1);
      if (dataEnd < 2)
        damaged(pg);
      offsets.resize(size_t(varCount) + 1);
      for (int i = 0; i <= varCount; ++i)
        offsets[size_t(i)] = rd16(r + len - maskLen - 4 - 2 * i);
    }
    TMdbRow out;
    out.reserve(qsizetype(t.Cols.size()));
    for (const Col& c : t.Cols) {
      // A row may hold fewer columns than the table lists. A column past the row's own count reads
      // as null, or as false for Bool.
      const bool bit = c.Number < rowCols && (mask[c.Number / 8] & (1 << (c.Number % 8)));
      if (c.Type == int(TMdbType::Bool)) {
        out.append(bit);
        continue;
      }
      int s, e;
      if (c.Fixed) {
        s = 2 + c.FixedOffset;
        e = s + c.Size;
        if (bit && e > dataEnd)
          damaged(pg);
      } else if (c.VarIndex < varCount) {
        s = offsets[size_t(c.VarIndex)];
        e = offsets[size_t(c.VarIndex) + 1];
        if (bit && (s < 2 || s > e || e > dataEnd))
          damaged(pg);
      } else {
        out.append(QVariant());
        continue;
      }
      if (!bit) {
        out.append(QVariant());
        continue;
      }
      const uchar* v = r + s;
      const int n = e - s;
      switch (c.Type) {
        case 0x02: out.append(int(v[0])); break;
        case 0x03: out.append(int(qint16(rd16(v)))); break;
        case 0x04: out.append(int(qint32(rd32(v)))); break;
        // Currency comes out as a 64-bit integer in ten-thousandths, so no digits are lost. cell()
        // takes integers back in the same unit.
        case 0x05: out.append(qlonglong(quint64(rd32(v)) | (quint64(rd32(v + 4)) << 32))); break;
        case 0x06: {
          const quint32 b = rd32(v);
          float f;
          std::memcpy(&f, &b, 4);
          out.append(double(f));
          break;
        }
        case 0x07:
        case 0x08: {
          const quint64 b = quint64(rd32(v)) | (quint64(rd32(v + 4)) << 32);
          double d;
          std::memcpy(&d, &b, 8);
          if (c.Type == 0x07) {
            out.append(d);
          } else {
            QDateTime dt;
            if (!fromOleDate(d, dt))
              damaged(pg);
            out.append(dt);
          }
          break;
        }
        case 0x0A: out.append(decodeText(v, n)); break;
        case 0x0C: {
          const QByteArray m = readLong(v, n, pg);
          out.append(decodeText(bytes(m), int(m.size())));
          break;
        }
        case 0x0B: out.append(readLong(v, n, pg)); break;
        case 0x0F:
          out.append(QUuid(rd32(v), rd16(v + 4), rd16(v + 6), v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15]));
          break;
        case 0x10: out.append(numericText(v, c.Scale)); break;
        default: out.append(QByteArray(reinterpret_cast<const char*>(v), n)); break;
      }
    }
    return out;
  }

  // The row a slot holds: an overflow slot leads to its row elsewhere.
  QByteArray slotRow(const QByteArray& page, const Slot& s, quint32 pg) {
    QByteArray row = page.mid(s.Start, s.End - s.Start);
    // A single pointer is followed, so rows that point at each other cannot loop. A deleted slot
    // is not followed.
    for (int hops = 0; !(s.Flags & kDeleted) && (s.Flags & kOverflow) && hops < 1; ++hops) {
      if (row.size() < 4)
        damaged(pg);
      row = rowAt(rd32(bytes(row)));
    }
    return row;
  }

  // Calls each(page number, page, slot index, row) for every live row.
  template <typename F>
  void scan(Table& t, F&& each) {
    // The page list and each page's bytes are copies taken before the callback runs, so the
    // callback may change slots of the page being scanned, as DeleteRows does. A page that the map
    // names but that has another kind or owner is passed over.
    for (quint32 pg : mapPages(t)) {
      const QByteArray page = readPage(pg);
      if (page[0] != 0x01 || rd32(bytes(page) + 4) != t.Tdef)
        continue;
      const std::vector<Slot> s = slots(page, pg);
      for (size_t i = 0; i < s.size(); ++i) {
        if (s[i].Flags & kDeleted)
          continue;
        if (!each(pg, page, i, decodeRow(t, slotRow(page, s[i], pg), pg)))
          return;
      }
    }
  }

  // Writing

  void requireWritable(const Table& t) const {
    if (mode != TMode::Write)
      throw EMdbError(QStringLiteral("فايل Access \"%1\" براي نوشتن باز نشده است.").arg(QDir::toNativeSeparators(path)));
    // Nothing here updates an index, so a row written to an indexed table would be missing from
    // it.
    if (t.Indexes > 0)
      throw EMdbError(QStringLiteral("جدول %1 در فايل Access داراي شاخص (Index) است؛ نوشتن در جدول شاخص‌دار ممکن نيست.")
                          .arg(t.Name));
  }

  // Converts a value to the bytes its column stores, or throws when type, range or length does not
  // fit. It touches no page, so the writing methods can check input with it before a change
  // begins. A null gives a Null cell, except that Bool stores false.
  Cell cell(const Table& t, const Col& c, const QVariant& v) const {
    Cell out;
    auto bad = [&]() {
      return EMdbError(QStringLiteral("مقدار فيلد %1 در جدول %2 نامعتبر است: %3").arg(c.Name, t.Name, v.toString()));
    };
    if (c.Type == int(TMdbType::Bool)) {
      out.Null = false;
      out.Bit = !v.isNull() && v.toBool();
      return out;
    }
    if (v.isNull())
      return out;
    out.Null = false;
    bool ok = true;
    auto integer = [&](qint64 lo, qint64 hi) {
      const qlonglong n = v.toLongLong(&ok);
      if (!ok || n < lo || n > hi)
        throw bad();
      return n;
    };
    switch (c.Type) {
      case 0x02: out.Data.append(char(integer(0, 255))); break;
      case 0x03: put16(out.Data, quint32(integer(-32768, 32767))); break;
      case 0x04: put32(out.Data, quint32(integer(INT32_MIN, INT32_MAX))); break;
      case 0x05: {
        qint64 n = 0;
        const int id = v.typeId();
        // Integers are taken as ten-thousandths already, the unit decodeRow returns, while
        // floating-point numbers and text count whole units. So the integer 125000, the double
        // 12.5 and the text "12.5" store the same amount.
        if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt || id == QMetaType::ULongLong) {
          n = v.toLongLong(&ok);
        } else if (id == QMetaType::Double || id == QMetaType::Float) {
          const double d = v.toDouble() * 10000.0;
          ok = std::isfinite(d) && std::fabs(d) < 9.2e18;
          n = ok ? std::llround(d) : 0;
        } else {
          ok = parseAmount(v.toString(), n);
        }
        if (!ok)
          throw bad();
        put32(out.Data, quint32(quint64(n)));
        put32(out.Data, quint32(quint64(n) >> 32));
        break;
      }
      case 0x06:
      case 0x07: {
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d))
          throw bad();
        if (c.Type == 0x06) {
          const float f = float(d);
          quint32 b;
          std::memcpy(&b, &f, 4);
          put32(out.Data, b);
        } else {
          quint64 b;
          std::memcpy(&b, &d, 8);
          put32(out.Data, quint32(b));
          put32(out.Data, quint32(b >> 32));
        }
        break;
      }
      case 0x08: {
        double d = 0;
        // An invalid date becomes NAN, which fromOleDate refuses below along with dates out of
        // range, so that a stored date can be read back.
        if (v.typeId() == QMetaType::QDateTime)
          d = v.toDateTime().isValid() ? toOleDate(v.toDateTime()) : NAN;
        else if (v.typeId() == QMetaType::QDate)
          d = v.toDate().isValid() ? double(kOleEpoch.daysTo(v.toDate())) : NAN;
        else
          d = v.toDouble(&ok);
        QDateTime check;
        if (!ok || !fromOleDate(d, check))
          throw bad();
        quint64 b;
        std::memcpy(&b, &d, 8);
        put32(out.Data, quint32(b));
        put32(out.Data, quint32(b >> 32));
        break;
      }
      case 0x0A:
      case 0x0C: {
        const QString s = v.toString();
        // Size counts the bytes of two-byte text, so 100 bytes allow 50 characters. Compression
        // does not raise the limit.
        if (c.Type == 0x0A && s.size() > c.Size / 2)
          throw EMdbError(QStringLiteral("طول مقدار فيلد %1 در جدول %2 از اندازه آن (%3) بيشتر است.")
                              .arg(c.Name, t.Name)
                              .arg(c.Size / 2));
        out.Data = encodeText(s, c.Compressed);
        out.Long = c.Type == 0x0C;
        break;
      }
      case 0x09:
      case 0x0B:
        out.Data = v.toByteArray();
        out.Long = c.Type == 0x0B;
        if (c.Type == 0x09 && out.Data.size() > c.Size)
          throw EMdbError(QStringLiteral("طول مقدار فيلد %1 در جدول %2 از اندازه آن (%3) بيشتر است.")
                              .arg(c.Name, t.Name)
                              .arg(c.Size));
        break;
      case 0x0F: {
        const QUuid u = v.typeId() == QMetaType::QUuid ? v.toUuid() : QUuid(v.toString());
        // QUuid turns malformed text into the null identifier, so a null result is accepted only
        // if the input was the null identifier itself.
        if (u.isNull() && v.toString() != QUuid().toString())
          throw bad();
        put32(out.Data, u.data1);
        put16(out.Data, u.data2);
        put16(out.Data, u.data3);
        out.Data.append(reinterpret_cast<const char*>(u.data4), 8);
        break;
      }
      default:
        throw EMdbError(QStringLiteral("نوشتن در فيلد %1 (جدول %2) از اين نوع پشتيباني نمي‌شود.").arg(c.Name, t.Name));
    }
    if (out.Long && qint64(out.Data.size()) > kMaxLong)
      throw bad();
    return out;
  }

  // Converts a row in the order of Table::Cols. Values missing at the end count as null; a surplus
  // value has no column and is an error.
  std::vector<Cell> cells(const Table& t, const TMdbRow& row) const {
    if (row.size() > qsizetype(t.Cols.size()))
      throw EMdbError(QStringLiteral("تعداد مقادير سطر از تعداد فيلدهاي جدول %1 بيشتر است.").arg(t.Name));
    std::vector<Cell> out;
    for (size_t i = 0; i < t.Cols.size(); ++i)
      out.push_back(cell(t, t.Cols[i], qsizetype(i) < row.size() ? row[qsizetype(i)] : QVariant()));
    return out;
  }

  // The row's bytes; long values stay inline while the row fits, else they
  // move to long-value pages (store false: only the size with references).
  QByteArray encodeRow(const Table& t, std::vector<Cell>& cs, bool store) {
    // The mask must have a bit for the highest column number and the fixed part must reach the
    // farthest fixed column, so both are measured over the columns. A Long at offset 0 and a
    // DateTime at 4 make a fixed part of 12 bytes, written in full even for nulls.
    int rowCols = t.MaxCols, fixedLen = 0, varCount = 0;
    for (const Col& c : t.Cols) {
      rowCols = std::max(rowCols, c.Number + 1);
      if (c.Fixed)
        fixedLen = std::max(fixedLen, c.FixedOffset + c.Size);
      else
        varCount = std::max(varCount, c.VarIndex + 1);
    }
    std::vector<bool> inlined(cs.size());
    std::vector<QByteArray> stored(cs.size());
    for (size_t i = 0; i < cs.size(); ++i)
      inlined[i] = cs[i].Long && cs[i].Data.size() <= kInlineMemo;
    // Each pass builds the row anew. A pass that comes out too long moves one more value out, so
    // the loop ends with a row that fits or with the error.
    for (;;) {
      QByteArray row;
      put16(row, quint32(rowCols));
      row.append(QByteArray(fixedLen, '\0'));
      QByteArray mask((rowCols + 7) / 8, '\0');
      std::vector<int> offsets(size_t(varCount), -1);
      for (size_t i = 0; i < cs.size(); ++i) {
        const Col& c = t.Cols[i];
        const bool present = c.Type == int(TMdbType::Bool) ? cs[i].Bit : !cs[i].Null;
        if (present)
          mask[c.Number / 8] = char(mask[c.Number / 8] | (1 << (c.Number % 8)));
        if (c.Fixed && !cs[i].Null)
          std::memcpy(row.data() + 2 + c.FixedOffset, cs[i].Data.constData(), size_t(cs[i].Data.size()));
      }
      if (t.NumVar > 0 || varCount > 0) {
        // The offset is noted for a null column too, so its length comes out as zero and later
        // columns keep their places in the list.
        for (int vi = 0; vi < varCount; ++vi) {
          offsets[size_t(vi)] = int(row.size());
          for (size_t i = 0; i < cs.size(); ++i) {
            const Col& c = t.Cols[i];
            if (c.Fixed || c.VarIndex != vi || cs[i].Null)
              continue;
            if (!cs[i].Long) {
              row += cs[i].Data;
            } else if (inlined[i]) {
              put32(row, quint32(cs[i].Data.size()) | 0x80000000u);
              put32(row, 0);
              put32(row, 0);
              row += cs[i].Data;
            } else {
              // A retry can meet a value that an earlier pass has stored; the kept reference
              // prevents a second copy on the long-value pages.
              if (store && stored[i].isEmpty())
                stored[i] = storeLong(cs[i].Data);
              row += store ? stored[i] : QByteArray(12, '\0');
            }
          }
        }
        // The end of the data comes first, then the offsets from last to first, then their count,
        // because decodeRow reads them backwards from the mask.
        put16(row, quint32(row.size()));
        for (int vi = varCount - 1; vi >= 0; --vi)
          put16(row, quint32(offsets[size_t(vi)]));
        put16(row, quint32(varCount));
      }
      row += mask;
      if (row.size() <= kMaxRow)
        return row;
      // Move the largest inline long value out and try again.
      size_t largest = cs.size();
      for (size_t i = 0; i < cs.size(); ++i)
        if (inlined[i] && (largest == cs.size() || cs[i].Data.size() > cs[largest].Data.size()))
          largest = i;
      if (largest == cs.size())
        throw EMdbError(QStringLiteral("سطر جدول %1 از بيشترين اندازه سطر در فايل Access بزرگتر است.").arg(t.Name));
      inlined[largest] = false;
    }
  }

  // Automatic columns left empty get the table's next number (kept in its
  // definition) or a new identifier; a number given raises the next one.
  void autoValues(Table& t, std::vector<Cell>& cs) {
    // With the last number at 7, rows given null, 20 and null get 8, 20 and 21; a given number
    // below the last one leaves the counter alone. The counter lies in the definition page, so it
    // is saved or dropped together with the rows.
    for (size_t i = 0; i < cs.size(); ++i) {
      const Col& c = t.Cols[i];
      if (!c.Auto)
        continue;
      if (c.Type == int(TMdbType::Guid)) {
        if (cs[i].Null)
          cs[i] = cell(t, c, QUuid::createUuid());
        continue;
      }
      uchar* last = bytes(writablePage(t.Tdef)) + 0x14;
      if (cs[i].Null) {
        const qint64 next = qint64(qint32(rd32(last))) + 1;
        if (next > INT32_MAX)
          throw EMdbError(QStringLiteral("شماره خودکار فيلد %1 در جدول %2 به پايان رسيده است.").arg(c.Name, t.Name));
        cs[i] = cell(t, c, int(next));
        wr32(last, quint32(next));
      } else if (qint32(rd32(bytes(cs[i].Data))) > qint32(rd32(last))) {
        wr32(last, rd32(bytes(cs[i].Data)));
      }
    }
  }

  // Keeps the row count in the definition in step with the slots, called once per change with the
  // net number of rows. UpdateRows does without it, as a moved row leaves one slot and takes
  // another.
  void addRowCount(Table& t, qint64 delta) {
    uchar* p = bytes(writablePage(t.Tdef));
    wr32(p + 0x10, quint32(qint64(rd32(p + 0x10)) + delta));
  }

  // Runs a change: pages change in memory and reach the file only when the
  // whole change succeeded.
  template <typename F>
  void change(F&& body) {
    try {
      body();
      flush();
    } catch (...) {
      // Undoing a change means forgetting the page copies and the pages added after filePages. The
      // parsed tables go as well, since their AppendPage may name a page that no longer exists.
      changed.clear();
      totalPages = filePages;
      tables.clear();
      lvalPage = 0;
      throw;
    }
  }

  void flush() {
    auto fail = [&]() {
      return EMdbError(QStringLiteral("نوشتن در فايل Access \"%1\" با خطا مواجه شد: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    };
    // New pages first, so that a failure leaves only unused pages behind.
    for (bool added : {true, false}) {
      for (const auto& [n, page] : changed) {
        if ((n >= filePages) != added)
          continue;
        if (!file.seek(qint64(n) * kPage) || file.write(page) != kPage)
          throw fail();
      }
      // Each round is synced before the next begins. Otherwise the system could write a page that
      // points to a new page before the new page itself is on disk.
      if (!file.flush() || ::fsync(file.handle()) != 0)
        throw fail();
    }
    changed.clear();
    filePages = totalPages;
  }

  void readCatalog() {
    // The catalog is an ordinary table with its definition at a fixed page, so the normal reader
    // loads it. Its columns are found by name, not by position.
    Table sys = loadTable(2, QStringLiteral("MSysObjects"));
    int id = -1, name = -1, type = -1, flags = -1;
    for (size_t i = 0; i < sys.Cols.size(); ++i) {
      const QString& n = sys.Cols[i].Name;
      if (n.compare(u"Id", Qt::CaseInsensitive) == 0) id = int(i);
      if (n.compare(u"Name", Qt::CaseInsensitive) == 0) name = int(i);
      if (n.compare(u"Type", Qt::CaseInsensitive) == 0) type = int(i);
      if (n.compare(u"Flags", Qt::CaseInsensitive) == 0) flags = int(i);
    }
    if (id < 0 || name < 0 || type < 0 || flags < 0)
      damaged(2);
    scan(sys, [&](quint32, const QByteArray&, size_t, const TMdbRow& r) {
      const quint32 f = quint32(r[flags].toLongLong());
      // Keeps named entries of type 1 that have neither of the flag bits 0x80000002. The catalog's
      // own entry, which Create writes with these flags, is left out.
      if ((r[type].toInt() & 0x7F) == 1 && (f & 0x80000002u) == 0 && !r[name].toString().isEmpty()) {
        // The low 24 bits of the identifier are the page of the table's definition. Pages 0 to 2
        // hold the header, the global map and the catalog's definition, so a user table cannot lie
        // there.
        const quint32 tdef = quint32(r[id].toLongLong()) & 0x00FFFFFF;
        if (tdef < 3 || tdef >= totalPages)
          damaged(2);
        catalog.emplace_back(r[name].toString(), tdef);
      }
      return catalog.size() < 100000;
    });
  }

  // Refuses when a lock file exists or another process holds a conflicting flock; LOCK_NB makes
  // that an error at once instead of a wait. Readers share the flock and create no file, while a
  // writer holds it alone and creates one. For a.b.mdb the lock file is a.b.ldb in the same
  // folder.
  void lock() {
    const QFileInfo fi(path);
    lockPath = fi.absolutePath() + u'/' + fi.completeBaseName() + QStringLiteral(".ldb");
    const QString locked = QStringLiteral(
        "فايل Access \"%1\" در اختيار برنامه ديگري است (فايل قفل \"%2\" وجود دارد). آن برنامه را ببنديد و دوباره اقدام کنيد.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(lockPath));
    if (QFileInfo::exists(lockPath))
      throw EMdbError(locked);
    if (::flock(fd, (mode == TMode::Write ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
      throw EMdbError(locked);
    if (mode == TMode::Write) {
      QFile lf(lockPath);
      if (!lf.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EMdbError(locked);
      // One entry as the file's own programs write it: machine and user name.
      QByteArray entry = qgetenv("HOSTNAME").left(31).leftJustified(32, '\0');
      entry += QByteArray("Admin").leftJustified(32, '\0');
      lf.write(entry);
      ownsLockFile = true;
    }
  }

  // The lock comes before the first look at size and contents, so a writer that uses the same
  // locks cannot change them in between. A failed test throws, and the constructor then releases
  // what was taken.
  void open() {
    if (!QFileInfo(path).isFile())
      throw EMdbError(QStringLiteral("فايل Access يافت نشد.\r%1").arg(QDir::toNativeSeparators(path)));
    file.setFileName(path);
    if (!file.open(mode == TMode::Write ? QIODevice::ReadWrite : QIODevice::ReadOnly))
      throw EMdbError(QStringLiteral("فايل Access \"%1\" باز نشد: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    fd = file.handle();
    lock();
    const qint64 size = file.size();
    if (size < 3 * kPage)
      throw EMdbError(kMsgNotAccess.arg(QDir::toNativeSeparators(path)));
    if (size > qint64(kMaxPages) * kPage)
      damaged(quint32(size / kPage));
    filePages = totalPages = quint32(size / kPage);
    QByteArray head(kPage, '\0');
    if (file.read(head.data(), kPage) != kPage)
      damaged(0);
    const uchar* h = bytes(head);
    if (rd32(h) != 0x100)
      throw EMdbError(kMsgNotAccess.arg(QDir::toNativeSeparators(path)));
    const quint32 version = rd32(h + 0x14);
    // Versions from 2 up are refused here and version 0 below, which leaves version 1, the one
    // headerPage writes.
    if (std::memcmp(h + 4, kAceMagic, 16) == 0 || (std::memcmp(h + 4, kJetMagic, 16) == 0 && version >= 2))
      throw EMdbError(QStringLiteral("فايل \"%1\" از قالب Access 2007 يا جديدتر (accdb) است؛ فقط فايل‌هاي mdb از قالب Access 2000 تا 2003 خوانده مي‌شوند.")
                          .arg(QDir::toNativeSeparators(path)));
    if (std::memcmp(h + 4, kJetMagic, 16) != 0)
      throw EMdbError(kMsgNotAccess.arg(QDir::toNativeSeparators(path)));
    if (version == 0)
      throw EMdbError(QStringLiteral("فايل Access \"%1\" از قالب قديمي Access 97 (Jet 3) است و قابل استفاده نيست؛ آن را در Access به قالب 2000 يا بالاتر تبديل کنيد.")
                          .arg(QDir::toNativeSeparators(path)));
    // h points into head, so the fields read through it from here on are the unmasked ones.
    applyHeaderMask(head);
    if (rd32(h + 0x3E) != 0)
      throw EMdbError(QStringLiteral("فايل Access \"%1\" رمزگذاري شده است و قابل استفاده نيست.").arg(QDir::toNativeSeparators(path)));
    // The password bytes are further masked by the creation date.
    double created;
    quint64 bits = quint64(rd32(h + 0x72)) | (quint64(rd32(h + 0x76)) << 32);
    std::memcpy(&created, &bits, 8);
    // The whole days of the creation date, as four little-endian bytes, repeat over the 40
    // password bytes; an empty password leaves exactly that pattern. The range test keeps the cast
    // to 32 bits defined, and a date outside it leaves the mask at zero.
    uchar dateMask[4] = {0, 0, 0, 0};
    if (std::isfinite(created) && std::fabs(created) < 2e9)
      wr32(dateMask, quint32(qint32(std::floor(created))));
    for (int i = 0; i < 40; ++i)
      if ((h[0x42 + i] ^ dateMask[i % 4]) != 0)
        throw EMdbError(QStringLiteral("فايل Access \"%1\" داراي کلمه عبور است و قابل استفاده نيست.").arg(QDir::toNativeSeparators(path)));
    readCatalog();
  }

  // Runs from the destructor and after a failed open, so it must cope with a lock not taken and a
  // file not opened. Closing the file also gives up the flock.
  void unlock() {
    if (ownsLockFile)
      QFile::remove(lockPath);
    ownsLockFile = false;
    if (file.isOpen())
      file.close();
  }
};

// Creating

namespace {

QByteArray headerPage() {
  QByteArray page(kPage, '\0');
  uchar* p = bytes(page);
  wr32(p, 0x100);
  std::memcpy(p + 4, kJetMagic, 16);
  wr32(p + 0x14, 1);
  wr16(p + 0x3C, 1252);
  wr16(p + 0x6E, 0x0409);
  // One moment must serve both the date field and the password bytes, because open() derives the
  // mask from the stored date. Day 45000 is 0xAFC8, so the 40 bytes repeat C8 AF 00 00.
  const double created = toOleDate(QDateTime::currentDateTimeUtc());
  quint64 bits;
  std::memcpy(&bits, &created, 8);
  wr32(p + 0x72, quint32(bits));
  wr32(p + 0x76, quint32(bits >> 32));
  // An empty password: the bytes equal the date mask.
  uchar mask[4];
  wr32(mask, quint32(qint32(std::floor(created))));
  for (int i = 0; i < 40; ++i)
    p[0x42 + i] = mask[i % 4];
  // Masking comes last, as it covers the fields from 0x18 on that are written above.
  applyHeaderMask(page);
  return page;
}

// The definition of a new table without indexes.
QByteArray tableDefinition(const TMdbTableSpec& spec, bool system, quint32 usedMap, quint32 freeMap) {
  // Writes the layout loadTable reads. The index counts at 0x2F and 0x33 stay zero, which lets
  // requireWritable accept the table, and no column gets the flags that loadTable reads as
  // automatic.
  QByteArray t(kTdefHeader, '\0');
  uchar* h = bytes(t);
  h[0] = 0x02;
  h[1] = 0x01;
  wr32(h + 0x0C, 1625);
  h[0x18] = 1;
  h[0x28] = system ? 0x53 : 0x4E;
  int varCount = 0;
  for (const TMdbColumn& c : spec.Columns)
    if (fixedSize(c.Type) < 0)
      ++varCount;
  wr16(h + 0x29, quint32(spec.Columns.size()));
  wr16(h + 0x2B, quint32(varCount));
  wr16(h + 0x2D, quint32(spec.Columns.size()));
  wr32(h + 0x37, usedMap);
  wr32(h + 0x3B, freeMap);
  // Fixed columns are laid end to end and the others numbered in turn. For Long, Text, DateTime
  // the fixed offsets are 0 and 4, and the text gets variable index 0.
  int fixedOffset = 0, varIndex = 0;
  for (size_t i = 0; i < spec.Columns.size(); ++i) {
    const TMdbColumn& c = spec.Columns[i];
    QByteArray e(kColEntry, '\0');
    uchar* p = bytes(e);
    const int fixed = fixedSize(c.Type);
    const bool text = c.Type == TMdbType::Text || c.Type == TMdbType::Memo;
    p[0] = uchar(c.Type);
    wr32(p + 1, 1625);
    wr16(p + 5, quint32(i));
    wr16(p + 7, fixed < 0 ? quint32(varIndex) : 0);
    wr16(p + 9, quint32(i));
    if (text)
      wr16(p + 11, 0x0409);
    p[15] = uchar(0x02 | (fixed >= 0 ? 0x01 : 0));
    p[16] = text ? 0x01 : 0;
    wr16(p + 21, fixed >= 0 ? quint32(fixedOffset) : 0);
    const int len = fixed >= 0                     ? fixed
                    : c.Type == TMdbType::Text   ? 2 * c.Size
                    : c.Type == TMdbType::Binary ? c.Size
                                                 : 0;
    wr16(p + 23, quint32(len));
    if (fixed >= 0)
      fixedOffset += fixed;
    else
      ++varIndex;
    t += e;
  }
  // Names are stored uncompressed, and the length before each counts bytes: "Id" has 4. loadTable
  // refuses an odd length.
  for (const TMdbColumn& c : spec.Columns) {
    const QByteArray name = encodeText(c.Name, false);
    put16(t, quint32(name.size()));
    t += name;
  }
  put16(t, 0xFFFF);
  wr32(bytes(t) + 8, quint32(t.size()));
  return t;
}

// Rejects a table this writer cannot produce before any page is built. Numeric is refused because
// cell() has no encoding for it, and names that differ in case alone because columns are looked up
// without regard to case. Text and Binary need a size of 1 to 255; the size of other types is not
// looked at.
void checkSpec(const TMdbTableSpec& spec) {
  auto validName = [](const QString& n) {
    if (n.trimmed().isEmpty() || n.size() > 64 || n.startsWith(u' '))
      return false;
    for (QChar c : n)
      if (c.unicode() < 0x20 || QStringLiteral(".!`[]").contains(c))
        return false;
    return true;
  };
  if (!validName(spec.Name))
    throw EMdbError(QStringLiteral("نام جدول \"%1\" براي فايل Access مجاز نيست.").arg(spec.Name));
  if (spec.Columns.empty() || spec.Columns.size() > size_t(kMaxColumns))
    throw EMdbError(QStringLiteral("تعداد فيلدهاي جدول %1 بايد از 1 تا 255 باشد.").arg(spec.Name));
  QSet<QString> names;
  for (const TMdbColumn& c : spec.Columns) {
    const bool sized = c.Type == TMdbType::Text || c.Type == TMdbType::Binary;
    if (!validName(c.Name) || names.contains(c.Name.toLower()) || !knownType(int(c.Type)) ||
        c.Type == TMdbType::Numeric || (sized && (c.Size < 1 || c.Size > 255)))
      throw EMdbError(QStringLiteral("تعريف فيلد \"%1\" در جدول %2 براي فايل Access مجاز نيست.").arg(c.Name, spec.Name));
    names.insert(c.Name.toLower());
  }
}

}  // namespace

// Lays out the header at page 0, the global map at page 1 and the catalog's definition at page 2,
// followed by map pages, table definitions and catalog rows. An existing file is refused, not
// replaced.
void TMdbFile::Create(const QString& path, const std::vector<TMdbTableSpec>& tables) {
  QSet<QString> names;
  for (const TMdbTableSpec& t : tables) {
    checkSpec(t);
    if (t.Name.startsWith(QStringLiteral("MSys"), Qt::CaseInsensitive) || names.contains(t.Name.toLower()))
      throw EMdbError(QStringLiteral("نام جدول \"%1\" براي فايل Access مجاز نيست.").arg(t.Name));
    names.insert(t.Name.toLower());
  }
  if (QFileInfo::exists(path))
    throw EMdbError(QStringLiteral("فايل \"%1\" از قبل وجود دارد.").arg(QDir::toNativeSeparators(path)));

  Impl m;
  m.path = path;
  m.mode = TMode::Write;
  m.changed[0] = headerPage();
  m.totalPages = 1;
  // Page 1: the map of free pages of the whole file (none).
  m.newPage();
  QByteArray global(5 + 64, '\0');
  {
    uchar* p = bytes(m.changed[1]);
    p[0] = 0x01;
    p[1] = 0x01;
    wr16(p + 2, kPage - kRowStart);
  }
  m.addRow(1, global);
  m.newPage();  // page 2: the catalog's definition

  const TMdbTableSpec catalog{QStringLiteral("MSysObjects"),
                              {{QStringLiteral("Id"), TMdbType::Long, 0},
                               {QStringLiteral("ParentId"), TMdbType::Long, 0},
                               {QStringLiteral("Name"), TMdbType::Text, 128},
                               {QStringLiteral("Type"), TMdbType::Integer, 0},
                               {QStringLiteral("Flags"), TMdbType::Long, 0},
                               {QStringLiteral("DateCreate"), TMdbType::DateTime, 0},
                               {QStringLiteral("DateUpdate"), TMdbType::DateTime, 0},
                               {QStringLiteral("ForeignName"), TMdbType::Text, 128},
                               {QStringLiteral("Database"), TMdbType::Memo, 0},
                               {QStringLiteral("Connect"), TMdbType::Memo, 0},
                               {QStringLiteral("LvProp"), TMdbType::OLE, 0},
                               {QStringLiteral("Lv"), TMdbType::OLE, 0}}};
  // Each table's used-page and free-page maps are rows of map pages.
  quint32 mapPage = 0;
  // A kind 1 map with zero entries names no pages yet; setMapBit fills it as the table grows. The
  // row takes 1 + 4 * 17 = 69 bytes and a 2-byte slot, so 57 of them fit on a page.
  auto mapRow = [&]() {
    QByteArray row(1 + 4 * kMapEntries, '\0');
    row[0] = 1;
    mapPage = m.pageWithRoom(nullptr, mapPage, int(row.size()), true);
    return m.addRow(mapPage, row);
  };
  auto define = [&](const TMdbTableSpec& spec, quint32 first, bool system) {
    const quint32 used = mapRow();
    const quint32 free = mapRow();
    const QByteArray t = tableDefinition(spec, system, used, free);
    // A definition longer than a page continues on further pages.
    quint32 pg = first;
    for (qsizetype at = 0;;) {
      QByteArray& page = m.changed[pg];
      // The first page takes the definition from its byte 0, while later pages keep 8 bytes for
      // their own header. 255 columns need 63 + 255 * 25 = 6438 bytes before the names, so such a
      // table spans at least two pages.
      const qsizetype room = at == 0 ? kPage : kPage - 8;
      const QByteArray part = t.mid(at, room);
      if (at == 0) {
        std::memcpy(page.data(), part.constData(), size_t(part.size()));
      } else {
        page[0] = 0x02;
        page[1] = 0x01;
        std::memcpy(page.data() + 8, part.constData(), size_t(part.size()));
      }
      wr16(bytes(page) + 2, quint32(room - part.size()));
      at += part.size();
      if (at >= t.size())
        break;
      const quint32 next = m.newPage();
      // The link is set after the page's bytes are copied, since copying the definition's first
      // bytes would overwrite it.
      wr32(bytes(m.changed[pg]) + 4, next);
      pg = next;
    }
  };
  define(catalog, 2, true);
  std::vector<quint32> tdefs;
  for (const TMdbTableSpec& t : tables) {
    tdefs.push_back(m.newPage());
    define(t, tdefs.back(), false);
  }

  // Reading the definition back from memory gives the Table an opened file would have, so the
  // ordinary row routines can write the catalog's entries.
  Table sys = m.loadTable(2, catalog.Name);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  constexpr quint32 kTablesFolder = 0x0F000001;
  auto entry = [&](quint32 id, quint32 parent, const QString& name, int type, quint32 flags) {
    // The values must follow the catalog's column order; cells() fills the five columns after
    // DateUpdate with nulls. Flags of 0x80000002 go in as the int -2147483646, which readCatalog
    // casts back to the same bits.
    std::vector<Cell> cs = m.cells(sys, {int(id), int(parent), name, type, int(flags), now, now});
    return m.encodeRow(sys, cs, true);
  };
  std::vector<QByteArray> rows = {entry(kTablesFolder, 0x0F000000, QStringLiteral("Tables"), 3, 0),
                                  entry(2, kTablesFolder, catalog.Name, 1, 0x80000002u)};
  for (size_t i = 0; i < tables.size(); ++i)
    rows.push_back(entry(tdefs[i], kTablesFolder, tables[i].Name, 1, 0));
  for (const QByteArray& r : rows)
    m.appendRow(sys, r);
  m.addRowCount(sys, qint64(rows.size()));

  // QSaveFile writes to a temporary file and renames it on commit, so a failure leaves no partial
  // database at path. commit also reports a write that failed earlier.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly))
    throw EMdbError(QStringLiteral("فايل \"%1\" ساخته نشد: %2").arg(QDir::toNativeSeparators(path), out.errorString()));
  for (quint32 n = 0; n < m.totalPages; ++n)
    out.write(m.changed[n]);
  if (!out.commit())
    throw EMdbError(QStringLiteral("فايل \"%1\" ساخته نشد: %2").arg(QDir::toNativeSeparators(path), out.errorString()));
}

// The file

TMdbFile::TMdbFile(const QString& path, TMode mode) : d(std::make_unique<Impl>()) {
  d->path = path;
  d->mode = mode;
  // A constructor that throws gets no destructor call, so without this the lock file could stay
  // behind.
  try {
    d->open();
  } catch (...) {
    d->unlock();
    throw;
  }
}

TMdbFile::~TMdbFile() { d->unlock(); }

QString TMdbFile::Path() const { return d->path; }

QStringList TMdbFile::Tables() const {
  QStringList out;
  for (const auto& [name, tdef] : d->catalog)
    out << name;
  return out;
}

bool TMdbFile::HasTable(const QString& table) const {
  return std::any_of(d->catalog.begin(), d->catalog.end(),
                     [&](const auto& e) { return e.first.compare(table, Qt::CaseInsensitive) == 0; });
}

// Text sizes are turned from stored bytes into characters, the unit tableDefinition takes: 100
// bytes are reported as 50.
std::vector<TMdbColumn> TMdbFile::Columns(const QString& table) {
  std::vector<TMdbColumn> out;
  for (const Col& c : d->table(table).Cols) {
    const TMdbType type = knownType(c.Type) ? TMdbType(c.Type) : TMdbType::Binary;
    out.push_back({c.Name, type, type == TMdbType::Text ? c.Size / 2 : c.Size});
  }
  return out;
}

// The index is also the value's place in a TMdbRow, as decodeRow follows the same column order. -1
// means there is no such column.
int TMdbFile::ColumnIndex(const QString& table, const QString& column) {
  const std::vector<Col>& cols = d->table(table).Cols;
  for (size_t i = 0; i < cols.size(); ++i)
    if (cols[i].Name.compare(column, Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

qint64 TMdbFile::RowCount(const QString& table) {
  // Live slots: a moved row counts at its pointer, not where it lies.
  qint64 n = 0;
  Table& t = d->table(table);
  for (quint32 pg : d->mapPages(t)) {
    const QByteArray page = d->readPage(pg);
    if (page[0] == 0x01 && rd32(bytes(page) + 4) == t.Tdef)
      for (const Slot& s : d->slots(page, pg))
        n += (s.Flags & kDeleted) ? 0 : 1;
  }
  return n;
}

// Rows come in the order of the usage map and, within a page, of the slots. Reading stops when
// each returns false.
void TMdbFile::ReadRows(const QString& table, const std::function<bool(const TMdbRow&)>& each) {
  d->scan(d->table(table), [&](quint32, const QByteArray&, size_t, const TMdbRow& r) { return each(r); });
}

std::vector<TMdbRow> TMdbFile::Rows(const QString& table) {
  std::vector<TMdbRow> out;
  ReadRows(table, [&](const TMdbRow& r) { return out.push_back(r), true; });
  return out;
}

// Converts and sizes every row before a page changes, so bad input is refused with nothing to
// undo, and keeps the cells for the writing. Automatic values are still missing at that point,
// which does not alter the size, as their columns are fixed.
void TMdbFile::AppendRows(const QString& table, const std::vector<TMdbRow>& rows) {
  Table& t = d->table(table);
  d->requireWritable(t);
  std::vector<std::vector<Cell>> all;
  all.reserve(rows.size());
  for (const TMdbRow& r : rows) {
    all.push_back(d->cells(t, r));
    (void)d->encodeRow(t, all.back(), false);
  }
  d->change([&] {
    Table& tb = d->table(table);
    for (std::vector<Cell>& cs : all) {
      d->autoValues(tb, cs);
      d->appendRow(tb, d->encodeRow(tb, cs, true));
    }
    d->addRowCount(tb, qint64(all.size()));
  });
}

// Marks slots and leaves the row bytes where they are. An empty filter deletes every row. If the
// filter throws, change() drops the marks already made and no row is deleted.
qint64 TMdbFile::DeleteRows(const QString& table, const TMdbRowFilter& filter) {
  d->requireWritable(d->table(table));
  qint64 count = 0;
  d->change([&] {
    Table& t = d->table(table);
    d->scan(t, [&](quint32 pg, const QByteArray&, size_t slot, const TMdbRow& r) {
      if (!filter || filter(r)) {
        uchar* p = bytes(d->writablePage(pg)) + kRowStart + 2 * slot;
        wr16(p, rd16(p) | kDeleted | kOverflow);
        ++count;
      }
      return true;
    });
    d->addRowCount(t, -count);
  });
  return count;
}

// Sets one column in the rows that match, or in every row when the filter is empty, and returns
// how many matched. It finds the rows, rebuilds each page concerned and then appends the rows that
// no longer fit. The value is converted once beforehand, so an unsuitable one fails before the
// change starts.
qint64 TMdbFile::UpdateRows(const QString& table, const QString& column, const QVariant& value,
                            const TMdbRowFilter& filter) {
  Table& t0 = d->table(table);
  d->requireWritable(t0);
  const int col = ColumnIndex(table, column);
  if (col < 0)
    throw EMdbError(QStringLiteral("فيلد %1 يافت نشد.").arg(column));
  (void)d->cell(t0, t0.Cols[size_t(col)], value);
  qint64 count = 0;
  d->change([&] {
    Table& t = d->table(table);
    // The changed rows of each page, found before any page changes.
    std::map<quint32, std::map<size_t, TMdbRow>> found;
    d->scan(t, [&](quint32 pg, const QByteArray&, size_t slot, const TMdbRow& r) {
      if (!filter || filter(r)) {
        TMdbRow changedRow = r;
        changedRow[col] = value;
        found[pg][slot] = changedRow;
        ++count;
      }
      return true;
    });
    std::vector<QByteArray> moved;
    for (auto& [pg, rows] : found) {
      QByteArray& page = d->writablePage(pg);
      std::vector<Slot> s = d->slots(page, pg);
      std::vector<QByteArray> content(s.size());
      std::vector<quint16> flags(s.size());
      int total = kRowStart + 2 * int(s.size());
      for (size_t i = 0; i < s.size(); ++i) {
        flags[i] = s[i].Flags;
        content[i] = page.mid(s[i].Start, s[i].End - s[i].Start);
        const auto it = rows.find(i);
        if (it != rows.end()) {
          // The whole row is encoded again from its decoded values, so long values too big to stay
          // inline are written anew as well.
          std::vector<Cell> cs = d->cells(t, it->second);
          QByteArray row = d->encodeRow(t, cs, true);
          // An overflow slot holds just a pointer. The new row goes to the table's end and the
          // slot is marked deleted, so that scan does not follow the old pointer too.
          if (flags[i] & kOverflow) {
            flags[i] |= kDeleted;
            moved.push_back(row);
          } else {
            content[i] = row;
          }
        }
        total += int(content[i].size());
      }
      if (total > kPage) {
        // The page cannot hold the longer rows: they move to the table's end.
        total = kRowStart + 2 * int(s.size());
        for (size_t i = 0; i < s.size(); ++i) {
          // Rows set aside above already carry kDeleted and are not moved twice. The other changed
          // rows of the page all move, even if fewer would make enough room.
          if (rows.count(i) && !(flags[i] & kDeleted)) {
            moved.push_back(content[i]);
            content[i].clear();
            flags[i] |= kDeleted | kOverflow;
          }
          total += int(content[i].size());
        }
      }
      // Packs the page again from its end in slot order, as slots() requires. Rows of 100, 0 and
      // 50 bytes get the starts 3996, 3996 and 3946. The gap down to the directory is cleared and
      // its size becomes the free count.
      uchar* p = bytes(page);
      int end = kPage;
      for (size_t i = 0; i < s.size(); ++i) {
        end -= int(content[i].size());
        std::memcpy(p + end, content[i].constData(), size_t(content[i].size()));
        wr16(p + kRowStart + 2 * i, quint32(end) | flags[i]);
      }
      std::memset(p + kRowStart + 2 * s.size(), 0, size_t(end - (kRowStart + 2 * int(s.size()))));
      wr16(p + 2, quint32(end - (kRowStart + 2 * int(s.size()))));
    }
    // Appending waits until every page concerned is rebuilt, so pageWithRoom judges the room that
    // is really left.
    for (const QByteArray& row : moved)
      d->appendRow(t, row);
  });
  return count;
}
