/*
 * Holds rows column by column in memory and turns them, as well as lists of row changes, apply
 * results and named values, into binary packets and back. Writer and Reader move the raw bytes; a
 * table packet carries paging, schema and then the columns, while a delta is written row by row
 * after the same kind of schema. PacketCodec works directly on a table's column buffers to encode,
 * decode, join and cut rows. FieldVariant brings values to a column's own type before SetValue or
 * the delta writer stores them. Decoders must read the fields in exactly the order the encoders
 * wrote them.
 */
#include "platform/data/DataPacket.h"
#include "platform/data/PacketRows.h"

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

// put, get and the bulk column copies move memory as it is, with no byte swapping, so the layout
// of a packet is the layout of the host's numbers.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "packets are written in the host's little-endian order");

namespace {

constexpr char Magic[4] = {'V', 'V', 'D', 'P'};
// The numbers are written into the header and compared on reading, so changing one makes packets
// encoded with the old number unreadable. IsDeltaPacket expects the high byte to be zero, which
// holds for kinds up to 255.
enum PacketKind : uint16_t { pkData = 1, pkDelta = 2, pkApplyResult = 3, pkValues = 4 };
// Guards against absurd counts in foreign input before anything is allocated.
constexpr uint32_t MaxColumns = 4096;
// Counts the levels below the outermost one, which is depth 0: depth 16 is still read, depth 17
// raises. The readers recurse once per level, so this also bounds their use of the stack.
constexpr int MaxDepth = 16;

// Does not return, which lets callers test and go on without an else, and lets readTagged end in a
// default branch without a value.
[[noreturn]] void bad(const char* what) {
  throw EPacketError(QStringLiteral("Invalid data packet: %1").arg(QLatin1String(what)));
}

// Appends to one growing buffer. Nothing is aligned or padded, so a reader has to copy numbers out
// instead of pointing at them.
class Writer {
 public:
  QByteArray buf;
  void raw(const void* p, size_t n) { buf.append(static_cast<const char*>(p), qsizetype(n)); }
  template <typename T>
  void put(T v) { raw(&v, sizeof v); }
  // The length prefix counts UTF-16 units, not bytes: "abc" is the number 3 followed by 6 bytes.
  void str(const QString& s) {
    put<uint32_t>(uint32_t(s.size()));
    raw(s.utf16(), size_t(s.size()) * 2);
  }
  void bytes(const QByteArray& b) {
    put<uint32_t>(uint32_t(b.size()));
    raw(b.constData(), size_t(b.size()));
  }
  // Eight bytes: the magic at 0, the version at 4, the kind at 6. IsDeltaPacket looks at these
  // offsets without a Reader, so the two change together.
  void header(PacketKind k) {
    raw(Magic, 4);
    put<uint16_t>(DataPacketVersion);
    put<uint16_t>(k);
  }
};

// Walks over the bytes of a packet without copying them. It keeps only pointers, so the QByteArray
// given must stay alive and unchanged while the reader is in use.
class Reader {
 public:
  Reader(const QByteArray& b) : p_(reinterpret_cast<const uint8_t*>(b.constData())), end_(p_ + b.size()) {}
  size_t left() const { return size_t(end_ - p_); }
  // The reads all pass through here, so this is the central bounds check. Comparing n with the
  // bytes left, rather than adding it to the pointer first, keeps a huge n from moving the pointer
  // past the end.
  const uint8_t* take(size_t n) {
    if (n > left())
      bad("truncated");
    const uint8_t* r = p_;
    p_ += n;
    return r;
  }
  template <typename T>
  T get() {
    T v;
    std::memcpy(&v, take(sizeof v), sizeof v);
    return v;
  }
  QString str() {
    uint32_t n = get<uint32_t>();
    // Halving the bytes left instead of doubling n avoids an overflow, and the test comes before
    // the string is allocated: with 10 bytes left a length of 6 raises, a length of 5 is taken.
    if (n > left() / 2)
      bad("text length");
    QString s(qsizetype(n), Qt::Uninitialized);
    std::memcpy(s.data(), take(size_t(n) * 2), size_t(n) * 2);
    return s;
  }
  QByteArray bytes() {
    uint32_t n = get<uint32_t>();
    // Raises on a length beyond the packet before the copy below is allocated.
    const uint8_t* d = take(n);
    return QByteArray(reinterpret_cast<const char*>(d), qsizetype(n));
  }
  void header(PacketKind k) {
    const uint8_t* m = take(4);
    if (std::memcmp(m, Magic, 4) != 0)
      bad("not a data packet");
    uint16_t ver = get<uint16_t>();
    // Versions from 1 up to the current one are accepted. The number is not kept, so the readers
    // below treat all accepted versions alike.
    if (ver == 0 || ver > DataPacketVersion)
      bad("unsupported version");
    if (get<uint16_t>() != k)
      bad("wrong packet kind");
  }
  bool atEnd() const { return p_ == end_; }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

// Writes a column list depth first: the children of a dataset column follow straight after its
// label, with a count of their own. readSchema mirrors the order, so a field added here must be
// added there at the same place.
void writeSchema(Writer& w, const std::vector<TPacketColumn>& cols) {
  w.put<uint32_t>(uint32_t(cols.size()));
  for (const TPacketColumn& c : cols) {
    w.str(c.Name);
    w.put<uint8_t>(uint8_t(c.DataType));
    w.put<int32_t>(c.Size);
    w.put<int32_t>(c.Precision);
    // The value 4 stands for hidden rather than visible, so an optional, writable, visible column
    // has flags 0. A required, hidden column gives 1 | 4 = 5.
    w.put<uint8_t>(uint8_t((c.Required ? 1 : 0) | (c.ReadOnly ? 2 : 0) | (c.Visible ? 0 : 4)));
    w.put<uint8_t>(c.ProviderFlags);
    w.put<uint8_t>(uint8_t(c.AutoGenerateValue));
    w.str(c.DisplayLabel);
    if (c.DataType == TFieldType::ftDataSet)
      writeSchema(w, c.Children);
  }
}

std::vector<TPacketColumn> readSchema(Reader& r, int depth) {
  if (depth > MaxDepth)
    bad("nesting too deep");
  uint32_t n = r.get<uint32_t>();
  // The count is tested before the vector is sized with it. The limit holds for each column list
  // by itself, not for the whole tree.
  if (n > MaxColumns)
    bad("column count");
  std::vector<TPacketColumn> cols(n);
  for (TPacketColumn& c : cols) {
    c.Name = r.str();
    uint8_t t = r.get<uint8_t>();
    // Type 0 is refused for a column, while UnpackValues lets it pass for a single value.
    if (t == 0 || t >= FieldTypeCount)
      bad("field type");
    c.DataType = TFieldType(t);
    c.Size = r.get<int32_t>();
    c.Precision = r.get<int32_t>();
    uint8_t f = r.get<uint8_t>();
    c.Required = f & 1;
    c.ReadOnly = f & 2;
    c.Visible = !(f & 4);
    c.ProviderFlags = r.get<uint8_t>();
    uint8_t ag = r.get<uint8_t>();
    // The raw byte is tested before the cast. The test takes arDefault as the last enumerator, so
    // one added after it would be refused here.
    if (ag > uint8_t(TAutoRefreshFlag::arDefault))
      bad("auto-generate flag");
    c.AutoGenerateValue = TAutoRefreshFlag(ag);
    c.DisplayLabel = r.str();
    if (c.DataType == TFieldType::ftDataSet)
      c.Children = readSchema(r, depth + 1);
  }
  return cols;
}

// Currency is asked for first because it is a registered type whose id is given at run time, so
// the switch cannot name it. Texts are parsed, and a type not listed raises EConvertError.
int64_t toInt64(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>())
    return v.value<Currency>().round();
  switch (v.typeId()) {
    case QMetaType::Bool:
      return v.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
      return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
      double d = v.toDouble();
      // Only values that fit int64_t may reach the cast, since converting a larger double is
      // undefined. The upper bound is 2^63 and is itself excluded, the lower one is -2^63 and is
      // allowed; NaN and the infinities fail isfinite.
      if (!std::isfinite(d) || d >= 9.2233720368547758e18 || d < -9.2233720368547758e18)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(d));
      // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
      // gives 4.
      return int64_t(std::nearbyint(d));
    }
    case QMetaType::QString:
      return StrToInt64(v.toString());
    default:
      throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (Integer)")
                              .arg(QLatin1String(v.typeName())));
  }
}

double toDouble(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>())
    return v.value<Currency>().toDouble();
  switch (v.typeId()) {
    case QMetaType::QString:
      return double(StrToFloat(v.toString()));
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
      throw EConvertError(QStringLiteral("Date values travel as TDateTime numbers"));
    default:
      break;
  }
  // ok catches the types QVariant cannot turn into a number; without it they would be stored as 0.
  bool ok = false;
  double d = v.toDouble(&ok);
  if (!ok)
    throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (Double)")
                            .arg(QLatin1String(v.typeName())));
  return d;
}

// A text may be true or false in any case, or an integer, where 0 is false and the rest is true: "
// TRUE " and "2" give true, "yes" raises. Other types go through toInt64 and so are rounded first,
// which makes 0.4 false.
bool toBool(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) {
    QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
      return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
      return false;
    int64_t i;
    if (TryStrToInt64(s, i))
      return i != 0;
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(s));
  }
  return toInt64(v) != 0;
}

}  // namespace

// Decides the layout of a column: a positive result is the number of bytes per row in fixed, 0
// means values of varying length in var with a slot per row, -1 a nested table. The text types
// come out of the default branch as 0, so code that wants byte columns must also ask
// IsTextStorage. Packets use the same widths, so changing one changes the format.
int StorageWidth(TFieldType t) {
  switch (t) {
    case TFieldType::ftBoolean:
      return 1;
    case TFieldType::ftSmallint:
    case TFieldType::ftWord:
      return 2;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
      return 4;
    case TFieldType::ftLargeint:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
    case TFieldType::ftFloat:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
      return 8;
    case TFieldType::ftDataSet:
      return -1;
    default:
      return 0;
  }
}

bool IsTextStorage(TFieldType t) { return IsStringType(t); }

// Returns the value unchanged or raises, so it can stand inside an expression ahead of a narrowing
// cast. For ftWord 65535 passes and 65536 raises; types without a case here, such as ftLargeint,
// are not limited.
int64_t CheckedInteger(TFieldType t, int64_t i) {
  switch (t) {
    case TFieldType::ftSmallint:
      if (i < -32768 || i > 32767)
        throw ERangeError(QStringLiteral("%1 is not a valid Smallint value").arg(i));
      break;
    case TFieldType::ftWord:
      if (i < 0 || i > 65535)
        throw ERangeError(QStringLiteral("%1 is not a valid Word value").arg(i));
      break;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
      if (i < INT32_MIN || i > INT32_MAX)
        throw ERangeError(QStringLiteral("%1 is not a valid Integer value").arg(i));
      break;
    default: break;
  }
  return i;
}

namespace {
// The meta-type in which FieldVariant gives a field type's values back as
// they are: every value of it is a valid value of the field. UnknownType
// where a value needs a check (small integers are range-checked) or none
// can be assigned.
int keptMetaType(TFieldType t) {
  // The default stands for the text types, so a new field type that is no text needs a case here
  // as well as in convertedFieldVariant and StorageWidth.
  switch (t) {
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc: return QMetaType::Int;
    case TFieldType::ftLargeint: return QMetaType::LongLong;
    case TFieldType::ftBoolean: return QMetaType::Bool;
    case TFieldType::ftFloat:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: return QMetaType::Double;
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: return qMetaTypeId<Currency>();
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic: return QMetaType::QByteArray;
    case TFieldType::ftSmallint:
    case TFieldType::ftWord:
    case TFieldType::ftDataSet:
    case TFieldType::ftUnknown: return QMetaType::UnknownType;
    default: return QMetaType::QString;
  }
}
}  // namespace

namespace {
// FieldVariant for a value that is not of the type its field keeps.
[[gnu::noinline]] QVariant convertedFieldVariant(TFieldType t, const QVariant& v) {
  // Comes before the switch, so null is accepted for every field type, even those to which no
  // value can be assigned.
  if (VarIsNull(v))
    return QVariant();
  switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftWord:
    case TFieldType::ftInteger:
    // The range is checked before the cast to int: 3000000000 for an ftInteger raises instead of
    // wrapping to a negative number.
    case TFieldType::ftAutoInc: return QVariant(int(CheckedInteger(t, toInt64(v))));
    case TFieldType::ftLargeint:
      return QVariant(qlonglong(toInt64(v)));
    case TFieldType::ftBoolean:
      return QVariant(toBool(v));
    case TFieldType::ftFloat:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
      return QVariant(toDouble(v));
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
      return QVariant::fromValue(VarToCurr(v));
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic:
      // Texts become their UTF-8 bytes. A QByteArray does not get here, as the short path in
      // FieldVariant has returned it already.
      if (v.typeId() == QMetaType::QString)
        return QVariant(v.toString().toUtf8());
      throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (Bytes)")
                              .arg(QLatin1String(v.typeName())));
    case TFieldType::ftDataSet:
    case TFieldType::ftUnknown:
      throw EConvertError(QStringLiteral("Values of type %1 can not be assigned").arg(QLatin1String(FieldTypeName(t))));
    default: return QVariant(VarToStr(v));
  }
}
}  // namespace

QVariant FieldVariant(TFieldType t, const QVariant& v) {
  // A value already held as the type keeps it goes back as it is: field
  // writes pass here once per value, and the conversions would give the
  // same value after a detour through the meta-type system. No kept type
  // is a pointer, so such a value is null by its flag alone, which is read
  // here without the calls into the meta-type system of a null test.
  const QVariant::Private& d = v.data_ptr();
  if (const int kept = keptMetaType(t); kept != QMetaType::UnknownType && d.typeId() == kept)
    return d.is_null ? QVariant() : v;
  return convertedFieldVariant(t, v);
}

// The same for a value the caller gives up: one already of the kept type is moved out instead of
// copied. The converting path only reads v.
QVariant FieldVariant(TFieldType t, QVariant&& v) {
  const QVariant::Private& d = v.data_ptr();
  if (const int kept = keptMetaType(t); kept != QMetaType::UnknownType && d.typeId() == kept)
    return d.is_null ? QVariant() : std::move(v);
  return convertedFieldVariant(t, v);
}

// UnknownType as the answer means that FieldVariant has no short path for the type, as with
// ftSmallint, whose values it returns as int all the same.
int FieldHeldMetaType(TFieldType t) { return keptMetaType(t); }

// ---- TPacketTable ---------------------------------------------------------

TPacketTable::TPacketTable() = default;
TPacketTable::TPacketTable(TPacketTable&&) noexcept = default;
TPacketTable& TPacketTable::operator=(TPacketTable&&) noexcept = default;
TPacketTable::~TPacketTable() = default;

// Builds one Column per packet column, and for a dataset column an empty nested table by this same
// constructor. data_, widths_ and intWidths_ run parallel to columns_ from here on, so the column
// list must not change without them.
TPacketTable::TPacketTable(std::vector<TPacketColumn> columns) : columns_(std::move(columns)) {
  for (const TPacketColumn& c : columns_) {
    auto d = std::make_unique<Column>();
    if (c.DataType == TFieldType::ftDataSet)
      d->detail = std::make_unique<TPacketTable>(c.Children);
    data_.push_back(std::move(d));
    const int w = StorageWidth(c.DataType);
    widths_.push_back(int8_t(w));
    // Nonzero only where SetInt may write, so a single lookup there answers both the type test and
    // the width. Currency types keep their 8, because their raw value is an integer.
    intWidths_.push_back(w > 0 && c.DataType != TFieldType::ftFloat && !IsDateTimeType(c.DataType) ? uint8_t(w) : 0);
  }
}

// Ignores case and returns the first match when names repeat, -1 when there is none. The search is
// linear, so look a column up once before a loop over rows.
int TPacketTable::IndexOf(const QString& name) const {
  for (int i = 0; i < int(columns_.size()); ++i)
    if (columns_[i].Name.compare(name, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

// Only sets capacity aside; the row count stays, and rows still come from AppendRow. Nested tables
// and the bytes of var are not sized, since the row count does not tell their volume.
void TPacketTable::Reserve(int rows) {
  for (size_t c = 0; c < columns_.size(); ++c) {
    Column& d = *data_[c];
    int w = StorageWidth(columns_[c].DataType);
    d.nulls.reserve(size_t(rows + 7) / 8);
    if (w > 0)
      d.fixed.reserve(size_t(rows) * w);
    else if (w == 0)
      d.varSlots.reserve(size_t(rows));
    else {
      d.detailCount.reserve(size_t(rows));
      d.detailFirst.reserve(size_t(rows));
    }
  }
}

// Adds one row, its plain cells null, and returns its index. Row r has its null flag in byte r >>
// 3, bit r & 7, so row 9 is bit 1 of byte 1, and every eighth row starts a new byte in each
// column.
int TPacketTable::AppendRow() {
  int r = rows_++;
  for (size_t c = 0; c < columns_.size(); ++c) {
    Column& d = *data_[c];
    if ((r & 7) == 0)
      d.nulls.push_back(0);
    d.nulls[size_t(r) >> 3] |= uint8_t(1u << (r & 7));
    const int w = widths_[c];
    if (w > 0)
      d.fixed.resize(d.fixed.size() + size_t(w), 0);
    else if (w == 0)
      d.varSlots.emplace_back(0, 0);
    else {
      // A dataset cell is never null, so its bit is cleared again. Its detail rows will start at
      // the present end of the nested table: with 5 rows there, first is 5 and the count stays 0
      // until AppendDetailRow raises it.
      d.nulls[size_t(r) >> 3] &= uint8_t(~(1u << (r & 7)));
      d.detailFirst.push_back(uint32_t(d.detail->RowCount()));
      d.detailCount.push_back(0);
    }
  }
  return r;
}

// Fills whole columns at once and gives the same state as n calls of AppendRow. Tables with
// dataset columns take the slow way, as they need a first detail index per row; an n of 0 or less
// adds nothing.
void TPacketTable::AppendNullRows(int n) {
  bool plain = std::none_of(columns_.begin(), columns_.end(),
                            [](const TPacketColumn& c) { return c.DataType == TFieldType::ftDataSet; });
  if (!plain || n <= 0) {
    for (int i = 0; i < n; ++i)
      AppendRow();
    return;
  }
  const int total = rows_ + n;
  // The new rows' null bits: those in the last byte begun, then whole
  // bytes; the bits past the last row stay clear, as AppendRow leaves them.
  const size_t whole = size_t(rows_ + 7) / 8;
  // With 5 rows and n = 14, total is 19, whole is 1 and firstWhole is 8. begun gets bits 5 to 7
  // (0xE0) for the first byte, then one byte 0xff covers rows 8 to 15 and a last byte 0x07 covers
  // rows 16 to 18.
  const int firstWhole = int(whole) * 8;
  uint8_t begun = 0;
  for (int r = rows_; r < std::min(total, firstWhole); ++r)
    begun |= uint8_t(1u << (r & 7));
  for (size_t c = 0; c < columns_.size(); ++c) {
    Column& d = *data_[c];
    if (begun)
      d.nulls[whole - 1] |= begun;
    d.nulls.resize(whole, 0);
    if (total > firstWhole) {
      d.nulls.resize(size_t(total) / 8, 0xff);
      if (total & 7)
        d.nulls.push_back(uint8_t((1u << (total & 7)) - 1));
    }
    const int w = widths_[c];
    if (w > 0)
      d.fixed.resize(size_t(total) * size_t(w), 0);
    else
      d.varSlots.resize(size_t(total), {0, 0});
  }
  rows_ = total;
}

void TPacketTable::outOfRange(int row, int col) {
  throw ERangeError(QStringLiteral("Packet cell (%1, %2) out of range").arg(row).arg(col));
}

// Clears the null flag before the value is written, so a setter has to finish its type test first;
// otherwise a refused write would leave a null cell marked as set.
TPacketTable::Column& TPacketTable::mut(int row, int col) {
  check(row, col);
  Column& d = *data_[col];
  d.nulls[size_t(row) >> 3] &= uint8_t(~(1u << (row & 7)));
  return d;
}

bool TPacketTable::IsNull(int row, int col) const {
  check(row, col);
  return data_[col]->isNull(row);
}

// Only the flag changes; the value stored before stays in its buffer, so ask IsNull and not the
// typed getters whether a cell is null. Dataset cells ignore the call to keep their flag clear.
void TPacketTable::SetNull(int row, int col) {
  check(row, col);
  if (columns_[col].DataType == TFieldType::ftDataSet)
    return;
  data_[col]->nulls[size_t(row) >> 3] |= uint8_t(1u << (row & 7));
}

// Stores into the column's own width without a range check: SetValue has the value checked by
// FieldVariant, a direct caller must see to it. For currency columns v is the raw() number, and
// for booleans anything but 0 becomes 1.
void TPacketTable::SetInt(int row, int col, int64_t v) {
  check(row, col);
  const int w = intWidths_[size_t(col)];
  if (w == 0)
    throw EConvertError(QStringLiteral("Column %1 does not hold integers").arg(columns_[col].Name));
  Column& d = *data_[col];
  d.nulls[size_t(row) >> 3] &= uint8_t(~(1u << (row & 7)));
  uint8_t* p = d.fixed.data() + size_t(row) * w;
  switch (w) {
    case 1: p[0] = v ? 1 : 0; break;
    // An ftWord above 32767 keeps its 16 bits through this cast: 40000 is stored as the pattern of
    // -25536, and Int reads it back unsigned.
    case 2: { int16_t x = int16_t(v); std::memcpy(p, &x, 2); break; }
    case 4: { int32_t x = int32_t(v); std::memcpy(p, &x, 4); break; }
    default: std::memcpy(p, &v, 8);
  }
}

void TPacketTable::SetDouble(int row, int col, double v) {
  TFieldType t = columns_.at(size_t(col)).DataType;
  if (t != TFieldType::ftFloat && !IsDateTimeType(t))
    throw EConvertError(QStringLiteral("Column %1 does not hold floating values").arg(columns_[col].Name));
  Column& d = mut(row, col);
  std::memcpy(d.fixed.data() + size_t(row) * 8, &v, 8);
}

// New text goes to the end of var and the slot is pointed at it; the bytes of an earlier value
// stay behind unused. Packets do not carry them, because writeBody copies by slot. The slot length
// is in bytes, twice the number of UTF-16 units.
void TPacketTable::SetText(int row, int col, QStringView v) {
  if (!IsTextStorage(columns_.at(size_t(col)).DataType))
    throw EConvertError(QStringLiteral("Column %1 does not hold texts").arg(columns_[col].Name));
  Column& d = mut(row, col);
  size_t n = size_t(v.size()) * 2;
  d.varSlots[row] = {uint32_t(d.var.size()), uint32_t(n)};
  d.var.insert(d.var.end(), reinterpret_cast<const uint8_t*>(v.utf16()), reinterpret_cast<const uint8_t*>(v.utf16()) + n);
}

void TPacketTable::SetBytes(int row, int col, const QByteArray& v) {
  TFieldType t = columns_.at(size_t(col)).DataType;
  // Width 0 also fits text columns, whose bytes Text would read as UTF-16, so those are excluded
  // separately.
  if (StorageWidth(t) != 0 || IsTextStorage(t))
    throw EConvertError(QStringLiteral("Column %1 does not hold bytes").arg(columns_[col].Name));
  Column& d = mut(row, col);
  d.varSlots[row] = {uint32_t(d.var.size()), uint32_t(v.size())};
  d.var.insert(d.var.end(), v.begin(), v.end());
}

void TPacketTable::SetValue(int row, int col, const QVariant& v) {
  check(row, col);
  TFieldType t = columns_[col].DataType;
  // The conversion comes before any change to the cell, so a value that cannot be converted raises
  // and leaves the old one in place.
  QVariant c = FieldVariant(t, v);
  if (c.isNull()) {
    SetNull(row, col);
    return;
  }
  // Text has to be asked for before width 0, which it shares with the byte types, and currency
  // before the plain integers, as it is stored by its raw number.
  if (IsTextStorage(t))
    SetText(row, col, c.toString());
  else if (StorageWidth(t) == 0)
    SetBytes(row, col, c.toByteArray());
  else if (t == TFieldType::ftFloat || IsDateTimeType(t))
    SetDouble(row, col, c.toDouble());
  else if (IsCurrencyType(t))
    SetInt(row, col, c.value<Currency>().raw());
  else
    SetInt(row, col, c.toLongLong());
}

// Does not look at the null flag: a cell appended and never set reads as 0. Float and date columns
// are for Double, as this would give their bits.
int64_t TPacketTable::Int(int row, int col) const {
  check(row, col);
  int w = StorageWidth(columns_[col].DataType);
  const uint8_t* p = data_[col]->fixed.data() + size_t(row) * w;
  switch (w) {
    case 1: return p[0];
    case 2: {
      if (columns_[col].DataType == TFieldType::ftWord) { uint16_t x; std::memcpy(&x, p, 2); return x; }
      int16_t x; std::memcpy(&x, p, 2); return x;
    }
    case 4: { int32_t x; std::memcpy(&x, p, 4); return x; }
    case 8: { int64_t x; std::memcpy(&x, p, 8); return x; }
    default: throw EConvertError(QStringLiteral("Column %1 does not hold integers").arg(columns_[col].Name));
  }
}

// Meant for ftFloat and the date types only. The caller must know the column type, as Value does
// by testing it first.
double TPacketTable::Double(int row, int col) const {
  check(row, col);
  double x;
  std::memcpy(&x, data_[col]->fixed.data() + size_t(row) * 8, 8);
  return x;
}

// Returns a view into var, not a copy. It holds only until the column's buffer changes, so take a
// QString before writing to the same column or cutting rows.
QStringView TPacketTable::Text(int row, int col) const {
  check(row, col);
  const Column& d = *data_[col];
  auto [off, len] = d.varSlots[row];
  return QStringView(reinterpret_cast<const char16_t*>(d.var.data() + off), qsizetype(len / 2));
}

QByteArray TPacketTable::Bytes(int row, int col) const {
  check(row, col);
  const Column& d = *data_[col];
  auto [off, len] = d.varSlots[row];
  return QByteArray(reinterpret_cast<const char*>(d.var.data() + off), qsizetype(len));
}

// The inverse of SetValue: picks the getter by type and gives the value in the type FieldVariant
// would return. Null and dataset cells both give an invalid QVariant, so use Detail for the
// latter.
QVariant TPacketTable::Value(int row, int col) const {
  if (IsNull(row, col))
    return QVariant();
  TFieldType t = columns_[col].DataType;
  if (IsTextStorage(t))
    return QVariant(Text(row, col).toString());
  switch (StorageWidth(t)) {
    case 0: return QVariant(Bytes(row, col));
    case -1: return QVariant();
    default: break;
  }
  if (t == TFieldType::ftFloat || IsDateTimeType(t))
    return QVariant(Double(row, col));
  if (IsCurrencyType(t))
    return QVariant::fromValue(Currency::fromRaw(Int(row, col)));
  if (t == TFieldType::ftBoolean)
    return QVariant(Int(row, col) != 0);
  if (t == TFieldType::ftLargeint)
    return QVariant(qlonglong(Int(row, col)));
  return QVariant(int(Int(row, col)));
}

TPacketTable& TPacketTable::Detail(int col) {
  if (col < 0 || col >= int(columns_.size()) || !data_[col]->detail)
    throw ERangeError(QStringLiteral("Column %1 is no dataset column").arg(col));
  return *data_[col]->detail;
}

const TPacketTable& TPacketTable::Detail(int col) const {
  // The cast only reuses the checks above; the other overload changes nothing, and the result is
  // const again.
  return const_cast<TPacketTable*>(this)->Detail(col);
}

// Adds to the last master row and to no other. The details of a master lie side by side in the
// nested table, found by first and count, so earlier masters can gain no more once a new one is
// appended. Append a master, then its details, then the next master.
int TPacketTable::AppendDetailRow(int col) {
  TPacketTable& det = Detail(col);
  if (rows_ == 0)
    throw ERangeError(QStringLiteral("A detail row needs a master row"));
  ++data_[col]->detailCount[rows_ - 1];
  return det.AppendRow();
}

int TPacketTable::DetailCount(int row, int col) const {
  // Called for its check alone: it raises for a column that is no dataset column before the count
  // vector, unused in such a column, is indexed.
  Detail(col);
  check(row, col);
  return int(data_[col]->detailCount[row]);
}

int TPacketTable::DetailFirst(int row, int col) const {
  Detail(col);
  check(row, col);
  return int(data_[col]->detailFirst[row]);
}

// Operations on whole column buffers. They keep one rule: a column has a null flag for each of the
// rows_ rows, and rows_ entries in fixed, in varSlots or in the two detail vectors, depending on
// its width.
struct PacketCodec {
  // Takes the buffers over by moving, without touching a cell. The target must have no rows, and
  // both sides need the same types in the same order; names are not compared, and the target keeps
  // its own, as it does its Paging.
  static void adopt(TPacketTable& t, TPacketTable&& source) {
    bool same = t.rows_ == 0 && source.columns_.size() == t.columns_.size();
    for (size_t c = 0; same && c < t.columns_.size(); ++c)
      same = t.columns_[c].DataType == source.columns_[c].DataType && t.columns_[c].DataType != TFieldType::ftDataSet;
    if (!same)
      throw EPacketError(QStringLiteral("Rows of another column layout can not be taken"));
    t.data_ = std::move(source.data_);
    t.rows_ = source.rows_;
    // Fresh empty columns replace the moved ones, so that the source stays a usable table of 0
    // rows.
    source.data_.clear();
    source.rows_ = 0;
    for (size_t c = 0; c < source.columns_.size(); ++c)
      source.data_.push_back(std::make_unique<TPacketTable::Column>());
  }

  // The rows of `source` after those of `t`, both of one column layout
  // without dataset columns.
  static void append(TPacketTable& t, TPacketTable&& source) {
    bool same = source.columns_.size() == t.columns_.size();
    for (size_t c = 0; same && c < t.columns_.size(); ++c)
      same = t.columns_[c].DataType == source.columns_[c].DataType && t.columns_[c].DataType != TFieldType::ftDataSet;
    if (!same)
      throw EPacketError(QStringLiteral("Rows of another column layout can not be taken"));
    // With no rows to join to, the buffers can be moved instead of copied.
    if (t.rows_ == 0) {
      adopt(t, std::move(source));
      return;
    }
    const int at = t.rows_, n = source.rows_;
    for (size_t c = 0; c < t.columns_.size(); ++c) {
      TPacketTable::Column& d = *t.data_[c];
      const TPacketTable::Column& s = *source.data_[c];
      // On a byte boundary the flags can be copied as they are; otherwise each moves to another
      // bit. With 5 rows here and 4 to come, the bitmap grows to 2 bytes, and the flag of source
      // row 3 lands at row 8, bit 0 of the second byte.
      if ((at & 7) == 0) {
        d.nulls.insert(d.nulls.end(), s.nulls.begin(), s.nulls.begin() + std::ptrdiff_t((n + 7) / 8));
      } else {
        d.nulls.resize(size_t(at + n + 7) / 8, 0);
        for (int r = 0; r < n; ++r)
          if (s.isNull(r))
            d.nulls[size_t(at + r) >> 3] |= uint8_t(1u << ((at + r) & 7));
      }
      if (t.widths_[c] > 0) {
        d.fixed.insert(d.fixed.end(), s.fixed.begin(), s.fixed.end());
      } else {
        // Slots hold positions in their own var, so those taken over are shifted by the bytes
        // already here: behind 100 bytes, a value at 10 moves to 110.
        const auto offset = uint32_t(d.var.size());
        d.var.insert(d.var.end(), s.var.begin(), s.var.end());
        d.varSlots.reserve(d.varSlots.size() + size_t(n));
        for (const auto& [first, length] : s.varSlots)
          d.varSlots.emplace_back(first + offset, length);
      }
    }
    t.rows_ += n;
    TruncatePacketRows(source, 0);
  }

  static void appendDetail(TPacketTable& master, int col, TPacketTable&& rows) {
    TPacketTable& det = master.Detail(col);
    if (master.rows_ == 0)
      throw ERangeError(QStringLiteral("A detail row needs a master row"));
    // Counted before append, which empties rows.
    const int n = rows.RowCount();
    append(det, std::move(rows));
    master.data_[size_t(col)]->detailCount[size_t(master.rows_ - 1)] += uint32_t(n);
  }

  // The tests come first, so a refused call changes nothing. Dataset columns are refused because
  // cutting masters would leave their detail rows behind in the nested table.
  static void truncate(TPacketTable& t, int rows) {
    if (rows < 0 || rows > t.rows_)
      throw ERangeError(QStringLiteral("Packet row count %1 out of range").arg(rows));
    for (const TPacketColumn& c : t.columns_)
      if (c.DataType == TFieldType::ftDataSet)
        throw EPacketError(QStringLiteral("Rows of a table with dataset columns can not be dropped"));
    for (size_t c = 0; c < t.columns_.size(); ++c) {
      TPacketTable::Column& d = *t.data_[c];
      d.nulls.resize((size_t(rows) + 7) / 8);
      // The bits past the last row stay clear, as a table that never had
      // the dropped rows holds them.
      if (rows & 7)
        d.nulls.back() &= uint8_t((1u << (rows & 7)) - 1);
      const int w = t.widths_[c];
      if (w > 0) {
        d.fixed.resize(size_t(rows) * size_t(w));
      } else {
        // The bytes still in use end at the largest end among the kept slots, not at that of the
        // last row: a cell written twice can have its value behind those of later rows.
        size_t end = 0;
        for (int r = 0; r < rows; ++r)
          end = std::max(end, size_t(d.varSlots[size_t(r)].first) + d.varSlots[size_t(r)].second);
        d.varSlots.resize(size_t(rows));
        d.var.resize(end);
      }
    }
    t.rows_ = rows;
  }

  // Sizes the buffer for Encode. It need not be exact, as a name is covered by a flat 64 bytes per
  // column and the buffer still grows on a miss. A slot counts 4 bytes because only its length is
  // sent, not its position.
  static size_t estimate(const TPacketTable& t) {
    size_t n = 64 + t.columns_.size() * 64;
    for (size_t c = 0; c < t.columns_.size(); ++c) {
      const TPacketTable::Column& d = *t.data_[c];
      n += d.nulls.size() + d.fixed.size() + d.varSlots.size() * 4 + d.var.size() + d.detailCount.size() * 4;
      if (d.detail)
        n += estimate(*d.detail);
    }
    return n;
  }

  // Goes column by column: the null flags of all rows, then the column's data. Null cells keep
  // their place in the fixed and length parts, so entry r belongs to row r whatever the flags say.
  static void writeBody(Writer& w, const TPacketTable& t) {
    uint32_t rows = uint32_t(t.rows_);
    w.put<uint32_t>(rows);
    size_t nullBytes = (size_t(rows) + 7) / 8;
    for (size_t c = 0; c < t.columns_.size(); ++c) {
      const TPacketTable::Column& d = *t.data_[c];
      w.raw(d.nulls.data(), nullBytes);
      int width = StorageWidth(t.columns_[c].DataType);
      if (width > 0) {
        w.raw(d.fixed.data(), size_t(rows) * width);
      } else if (width == 0) {
        // Lengths first, then the bytes in row order: a reader sizes every
        // value before touching the data.
        qsizetype at = w.buf.size();
        w.buf.resize(at + qsizetype(rows) * 4);
        char* lens = w.buf.data() + at;  // not aligned: copied, not stored through a pointer
        // For the texts "ab", "" and "c" the lengths are 4, 0 and 2, and 6 bytes of text follow.
        uint64_t total = 0;
        for (uint32_t r = 0; r < rows; ++r) {
          uint32_t len = d.varSlots[r].second;
          std::memcpy(lens + size_t(r) * 4, &len, 4);
          total += len;
        }
        at = w.buf.size();
        w.buf.resize(at + qsizetype(total));
        char* out = w.buf.data() + at;
        for (uint32_t r = 0; r < rows; ++r) {
          auto [off, len] = d.varSlots[r];
          if (len == 0)
            continue;  // a column of empty values holds no bytes: var.data() may be null
          std::memcpy(out, d.var.data() + off, len);
          out += len;
        }
      } else {
        // The counts of all masters, then the whole nested table once. The first indexes are not
        // sent, since the reader gets them by summing the counts.
        w.raw(d.detailCount.data(), size_t(rows) * 4);
        writeBody(w, *d.detail);
      }
    }
  }

  static void readBody(Reader& r, TPacketTable& t) {
    uint32_t rows = r.get<uint32_t>();
    // Every row costs at least a bit per column; a count beyond the bytes
    // left is a forged one.
    if (!t.columns_.empty() && rows / 8 > r.left())
      bad("row count");
    // Without columns a row takes no bytes, so the size of the packet sets no limit and a fixed
    // one is used.
    if (t.columns_.empty() && rows > (1u << 28))
      bad("row count");
    t.rows_ = int(rows);
    size_t nullBytes = (size_t(rows) + 7) / 8;
    for (size_t c = 0; c < t.columns_.size(); ++c) {
      TPacketTable::Column& d = *t.data_[c];
      const uint8_t* nb = r.take(nullBytes);
      d.nulls.assign(nb, nb + nullBytes);
      int width = StorageWidth(t.columns_[c].DataType);
      if (width > 0) {
        if (size_t(rows) * width > r.left())
          bad("truncated column");
        const uint8_t* p = r.take(size_t(rows) * width);
        d.fixed.assign(p, p + size_t(rows) * width);
      } else if (width == 0) {
        if (size_t(rows) * 4 > r.left())
          bad("truncated column");
        const uint8_t* lp = r.take(size_t(rows) * 4);
        d.varSlots.resize(rows);
        uint64_t total = 0;
        for (uint32_t i = 0; i < rows; ++i) {
          uint32_t len;
          std::memcpy(&len, lp + size_t(i) * 4, 4);
          // Text reads var as 16-bit units. Even lengths keep the positions in the column even as
          // well, so no value starts in the middle of a unit.
          if (IsTextStorage(t.columns_[c].DataType) && (len & 1))
            bad("odd text length");
          // Positions are running sums, so decoded values lie packed in row order: lengths 4, 0
          // and 2 give positions 0, 4 and 4.
          d.varSlots[i] = {uint32_t(total), len};
          total += len;
          if (total > r.left())
            bad("truncated values");
        }
        const uint8_t* vp = r.take(size_t(total));
        d.var.assign(vp, vp + total);
      } else {
        // Dataset columns are never null.
        for (size_t i = 0; i < nullBytes; ++i)
          d.nulls[i] = 0;
        if (size_t(rows) * 4 > r.left())
          bad("truncated column");
        const uint8_t* cp = r.take(size_t(rows) * 4);
        d.detailCount.resize(rows);
        d.detailFirst.resize(rows);
        uint64_t first = 0;
        // Counts 2, 0 and 3 give first rows 0, 2 and 2 and a sum of 5. The sum is kept in 64 bits,
        // so large counts cannot wrap round to a matching total.
        for (uint32_t i = 0; i < rows; ++i) {
          std::memcpy(&d.detailCount[i], cp + size_t(i) * 4, 4);
          d.detailFirst[i] = uint32_t(first);
          first += d.detailCount[i];
        }
        readBody(r, *d.detail);
        // Without this match DetailFirst plus DetailCount could point past the end of the nested
        // table.
        if (first != uint64_t(d.detail->rows_))
          bad("detail counts");
      }
    }
  }
};

void AdoptPacketRows(TPacketTable& target, TPacketTable&& source) { PacketCodec::adopt(target, std::move(source)); }

void TruncatePacketRows(TPacketTable& t, int rows) { PacketCodec::truncate(t, rows); }

void AppendDetailPacketRows(TPacketTable& master, int col, TPacketTable&& rows) {
  PacketCodec::appendDetail(master, col, std::move(rows));
}

QByteArray TPacketTable::Encode() const {
  Writer w;
  // One allocation: growing an 11 MB buffer step by step costs more than
  // writing it.
  w.buf.reserve(qsizetype(PacketCodec::estimate(*this)));
  w.header(pkData);
  // Paging is sent for the outermost table only; nested tables go through writeBody, which leaves
  // it out.
  w.put<int32_t>(Paging.FirstRecNo);
  w.put<int32_t>(Paging.TotalRecCount);
  w.put<uint8_t>(Paging.MoreRecords ? 1 : 0);
  writeSchema(w, columns_);
  PacketCodec::writeBody(w, *this);
  return w.buf;
}

TPacketTable TPacketTable::Decode(const QByteArray& data) {
  Reader r(data);
  r.header(pkData);
  TPacketPaging paging;
  paging.FirstRecNo = r.get<int32_t>();
  paging.TotalRecCount = r.get<int32_t>();
  paging.MoreRecords = r.get<uint8_t>() != 0;
  // The schema builds the empty table, nested ones included, so readBody finds the right kind of
  // Column for each part.
  TPacketTable t(readSchema(r, 0));
  t.Paging = paging;
  PacketCodec::readBody(r, t);
  // Leftover bytes mean the content does not match its own counts, so the packet is refused
  // although a whole table was read.
  if (!r.atEnd())
    bad("trailing bytes");
  return t;
}

// ---- values, row-major -------------------------------------------------------

namespace {

// No type tag is written, so the reader must have the same column type at hand. v must not be
// null, which writeValues sees to, as there is no way to mark a null here.
void writeTyped(Writer& w, TFieldType t, const QVariant& v) {
  QVariant c = FieldVariant(t, v);
  if (IsTextStorage(t)) {
    w.str(c.toString());
    return;
  }
  switch (StorageWidth(t)) {
    case 0: w.bytes(c.toByteArray()); return;
    case 1: w.put<uint8_t>(c.toBool() ? 1 : 0); return;
    case 2: w.put<int16_t>(int16_t(c.toInt())); return;
    case 4: w.put<int32_t>(c.toInt()); return;
    default: break;
  }
  if (t == TFieldType::ftFloat || IsDateTimeType(t))
    w.put<double>(c.toDouble());
  else if (IsCurrencyType(t))
    w.put<int64_t>(c.value<Currency>().raw());
  else
    w.put<int64_t>(c.toLongLong());
}

QVariant readTyped(Reader& r, TFieldType t) {
  if (IsTextStorage(t))
    return QVariant(r.str());
  switch (StorageWidth(t)) {
    case 0: return QVariant(r.bytes());
    case 1: return QVariant(r.get<uint8_t>() != 0);
    // writeTyped sends ftWord through int16_t, so the unsigned read is what restores values above
    // 32767.
    case 2: return t == TFieldType::ftWord ? QVariant(int(r.get<uint16_t>())) : QVariant(int(r.get<int16_t>()));
    case 4: return QVariant(int(r.get<int32_t>()));
    default: break;
  }
  if (t == TFieldType::ftFloat || IsDateTimeType(t))
    return QVariant(r.get<double>());
  if (IsCurrencyType(t))
    return QVariant::fromValue(Currency::fromRaw(r.get<int64_t>()));
  return QVariant(qlonglong(r.get<int64_t>()));
}

// A value list over the columns: a null bitmap, then the non-null values.
// Dataset columns carry no value.
void writeValues(Writer& w, const std::vector<TPacketColumn>& cols, const std::vector<QVariant>& vals,
                 const std::vector<uint8_t>* present) {
  size_t n = cols.size();
  std::vector<uint8_t> bits((n + 7) / 8, 0);
  for (size_t i = 0; i < n; ++i) {
    // A set bit means that no value follows; 10 columns take 2 bytes of bits. present, when given,
    // must have an entry for every column, while vals may be shorter, and what it lacks counts as
    // null.
    bool skip = cols[i].DataType == TFieldType::ftDataSet || (present && !(*present)[i]) || i >= vals.size() ||
                VarIsNull(vals[i]);
    if (skip)
      bits[i >> 3] |= uint8_t(1u << (i & 7));
  }
  w.raw(bits.data(), bits.size());
  for (size_t i = 0; i < n; ++i)
    if (!(bits[i >> 3] & (1u << (i & 7))))
      writeTyped(w, cols[i].DataType, vals[i]);
}

std::vector<QVariant> readValues(Reader& r, const std::vector<TPacketColumn>& cols) {
  size_t n = cols.size();
  const uint8_t* bits = r.take((n + 7) / 8);
  std::vector<QVariant> vals(n);
  for (size_t i = 0; i < n; ++i)
    if (!(bits[i >> 3] & (1u << (i & 7)))) {
      // writeValues sets the bit of a dataset column in every list, so a clear one marks a
      // malformed packet.
      if (cols[i].DataType == TFieldType::ftDataSet)
        bad("value in a dataset column");
      vals[i] = readTyped(r, cols[i].DataType);
    }
  return vals;
}

// A row carries only what its status needs: an insert the new values, a delete the old ones, a
// modification the old ones, one byte per column telling which changed, and then the new ones.
// Nested details follow by recursion, with the child columns of their dataset column as schema.
void writeDeltaRows(Writer& w, const std::vector<TPacketColumn>& cols, const std::vector<TDeltaRow>& rows) {
  w.put<uint32_t>(uint32_t(rows.size()));
  for (const TDeltaRow& row : rows) {
    w.put<uint32_t>(row.RowId);
    w.put<uint8_t>(uint8_t(row.Status));
    if (row.Status != TUpdateStatus::usInserted)
      writeValues(w, cols, row.Old, nullptr);
    if (row.Status == TUpdateStatus::usModified) {
      // Changed may be shorter than the column list, and missing entries count as unchanged.
      // Dataset columns never count as changed, because their changes travel in Details.
      std::vector<uint8_t> changed(cols.size(), 0);
      for (size_t i = 0; i < cols.size() && i < row.Changed.size(); ++i)
        changed[i] = row.Changed[i] && cols[i].DataType != TFieldType::ftDataSet;
      w.raw(changed.data(), changed.size());
      std::vector<QVariant> vals(cols.size());
      for (size_t i = 0; i < cols.size(); ++i)
        if (changed[i] && i < row.New.size())
          vals[i] = row.New[i];
      // Null and unchanged differ for a changed column: the present map says
      // which ones were written, the null map inside says which are null.
      std::vector<uint8_t> nonNull(cols.size(), 0);
      // Take three columns, the second set to 7 and the third to null: changed is 0, 1, 1 and
      // nonNull is 0, 1, 0, so one value is sent. The reader finds the first and third null, and
      // changed tells it that only the third was written.
      for (size_t i = 0; i < cols.size(); ++i)
        nonNull[i] = changed[i] && !VarIsNull(vals[i]);
      writeValues(w, cols, vals, &nonNull);
    } else if (row.Status == TUpdateStatus::usInserted) {
      writeValues(w, cols, row.New, nullptr);
    }
    // Empty detail lists are left out, so the count is taken first, by the same test the loop
    // below uses to skip them.
    uint32_t nd = 0;
    for (auto& [col, det] : row.Details)
      if (!det.empty())
        ++nd;
    w.put<uint32_t>(nd);
    for (auto& [col, det] : row.Details) {
      if (det.empty())
        continue;
      if (col < 0 || col >= int(cols.size()) || cols[col].DataType != TFieldType::ftDataSet)
        throw EPacketError(QStringLiteral("Delta details on a column that is no dataset column"));
      w.put<uint32_t>(uint32_t(col));
      writeDeltaRows(w, cols[col].Children, det);
    }
  }
}

std::vector<TDeltaRow> readDeltaRows(Reader& r, const std::vector<TPacketColumn>& cols, int depth) {
  if (depth > MaxDepth)
    bad("nesting too deep");
  uint32_t n = r.get<uint32_t>();
  // A row takes at least 5 bytes, 4 for its id and 1 for its status, so a larger count cannot be
  // met and is refused before the vector is allocated.
  if (n > r.left() / 5)
    bad("row count");
  std::vector<TDeltaRow> rows(n);
  for (TDeltaRow& row : rows) {
    row.RowId = r.get<uint32_t>();
    uint8_t st = r.get<uint8_t>();
    if (st > uint8_t(TUpdateStatus::usDeleted))
      bad("row status");
    row.Status = TUpdateStatus(st);
    if (row.Status != TUpdateStatus::usInserted)
      row.Old = readValues(r, cols);
    if (row.Status == TUpdateStatus::usModified) {
      const uint8_t* ch = r.take(cols.size());
      row.Changed.assign(ch, ch + cols.size());
      row.New = readValues(r, cols);
    } else if (row.Status == TUpdateStatus::usInserted) {
      row.New = readValues(r, cols);
      // The change map is not sent for an insert; it is rebuilt here with all columns marked. A
      // deleted row keeps New and Changed empty.
      row.Changed.assign(cols.size(), 1);
    }
    uint32_t nd = r.get<uint32_t>();
    if (nd > cols.size())
      bad("detail count");
    for (uint32_t i = 0; i < nd; ++i) {
      uint32_t col = r.get<uint32_t>();
      if (col >= cols.size() || cols[col].DataType != TFieldType::ftDataSet)
        bad("detail column");
      row.Details.emplace_back(int(col), readDeltaRows(r, cols[col].Children, depth + 1));
    }
  }
  return rows;
}

// Counts the rows of all levels: one master row with two detail rows gives 3.
int countDeep(const std::vector<TDeltaRow>& rows) {
  int n = 0;
  for (const TDeltaRow& r : rows) {
    ++n;
    for (auto& d : r.Details)
      n += countDeep(d.second);
  }
  return n;
}

// A variant with its own type tag, for values whose column type is not known.
void writeTagged(Writer& w, const QVariant& v) {
  // The tag numbers here and in readTagged share no constants, so a new tag has to be added in
  // both with the same number and payload.
  if (VarIsNull(v)) {
    w.put<uint8_t>(0);
  } else if (v.userType() == qMetaTypeId<Currency>()) {
    w.put<uint8_t>(4);
    w.put<int64_t>(v.value<Currency>().raw());
  } else {
    switch (v.typeId()) {
      case QMetaType::Bool: w.put<uint8_t>(1); w.put<uint8_t>(v.toBool()); break;
      case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char:
        w.put<uint8_t>(2); w.put<int32_t>(v.toInt()); break;
      // UInt goes out in 64 bits, since 4294967295 does not fit the 32 bits of tag 2.
      case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        w.put<uint8_t>(3); w.put<int64_t>(v.toLongLong()); break;
      case QMetaType::Double: case QMetaType::Float: w.put<uint8_t>(5); w.put<double>(v.toDouble()); break;
      case QMetaType::QByteArray: w.put<uint8_t>(7); w.bytes(v.toByteArray()); break;
      // Types without a tag of their own, dates among them, go out as text and come back as
      // QString, so the round trip does not keep their type.
      default: w.put<uint8_t>(6); w.str(VarToStr(v)); break;
    }
  }
}

QVariant readTagged(Reader& r) {
  switch (r.get<uint8_t>()) {
    case 0: return QVariant();
    case 1: return QVariant(r.get<uint8_t>() != 0);
    case 2: return QVariant(int(r.get<int32_t>()));
    case 3: return QVariant(qlonglong(r.get<int64_t>()));
    case 4: return QVariant::fromValue(Currency::fromRaw(r.get<int64_t>()));
    case 5: return QVariant(r.get<double>());
    case 6: return QVariant(r.str());
    case 7: return QVariant(r.bytes());
    default: bad("value tag");
  }
}

}  // namespace

// A changed column gives its New entry even when that is null, so a column set to null does not
// show its old value. Where the list is too short for col, the result is null instead of an error.
QVariant TDeltaRow::Current(int col) const {
  if (IsChanged(col) && col < int(New.size()))
    return New[col];
  return col < int(Old.size()) ? Old[col] : QVariant();
}

// Points into Details, so the result lasts only while that list is unchanged. After decoding,
// nullptr is also the answer for a column whose detail list was empty, as Encode leaves those out.
const std::vector<TDeltaRow>* TDeltaRow::DetailRows(int col) const {
  for (auto& d : Details)
    if (d.first == col)
      return &d.second;
  return nullptr;
}

QByteArray TDelta::Encode() const {
  Writer w;
  w.header(pkDelta);
  // The schema goes first, because the values in the rows have no tags and can be read only with
  // the column types known.
  writeSchema(w, Columns);
  writeDeltaRows(w, Columns, Rows);
  return w.buf;
}

TDelta TDelta::Decode(const QByteArray& data) {
  Reader r(data);
  r.header(pkDelta);
  TDelta d;
  d.Columns = readSchema(r, 0);
  d.Rows = readDeltaRows(r, d.Columns, 0);
  if (!r.atEnd())
    bad("trailing bytes");
  return d;
}

// Tests size, magic and kind only; Decode may still raise for the version or the content. The kind
// lies at bytes 6 and 7, low byte first, so a delta has 2 and 0 there.
bool IsDeltaPacket(const QByteArray& data) {
  return data.size() >= 8 && std::memcmp(data.constData(), Magic, 4) == 0 && uint8_t(data[6]) == pkDelta &&
         data[7] == 0;
}

int TDelta::RowCountDeep() const { return countDeep(Rows); }

QByteArray TApplyResult::Encode() const {
  Writer w;
  w.header(pkApplyResult);
  w.put<uint32_t>(uint32_t(Rows.size()));
  for (const TApplyRowResult& row : Rows) {
    w.put<uint32_t>(row.RowId);
    w.put<uint8_t>(row.Failed ? 1 : 0);
    w.put<int32_t>(row.ErrorCode);
    w.str(row.Message);
    w.put<uint32_t>(uint32_t(row.Values.size()));
    for (auto& [name, v] : row.Values) {
      w.str(name);
      // Tagged, because an apply result carries names but no column types.
      writeTagged(w, v);
    }
  }
  return w.buf;
}

TApplyResult TApplyResult::Decode(const QByteArray& data) {
  TApplyResult res;
  // An empty array stands for a result without rows and is no error.
  if (data.isEmpty())
    return res;
  Reader r(data);
  r.header(pkApplyResult);
  uint32_t n = r.get<uint32_t>();
  // 13 bytes are the part of a row before its value count: id 4, flag 1, code 4 and message length
  // 4. A complete row takes more, so a count that fits the packet always passes.
  if (n > r.left() / 13)
    bad("row count");
  res.Rows.resize(n);
  for (TApplyRowResult& row : res.Rows) {
    row.RowId = r.get<uint32_t>();
    row.Failed = r.get<uint8_t>() != 0;
    row.ErrorCode = r.get<int32_t>();
    row.Message = r.str();
    uint32_t nv = r.get<uint32_t>();
    // A value takes at least 5 bytes, 4 for the length of its name and 1 for its tag.
    if (nv > r.left() / 5)
      bad("value count");
    for (uint32_t i = 0; i < nv; ++i) {
      QString name = r.str();
      row.Values.emplace_back(name, readTagged(r));
    }
  }
  if (!r.atEnd())
    bad("trailing bytes");
  return res;
}

QByteArray PackValues(const std::vector<TPackedValue>& values) {
  Writer w;
  w.header(pkValues);
  w.put<uint32_t>(uint32_t(values.size()));
  for (const TPackedValue& v : values) {
    w.str(v.Name);
    w.put<uint8_t>(uint8_t(v.DataType));
    w.put<uint8_t>(v.ParamType);
    // The value keeps its own variant type and is not converted to DataType, so the two may differ
    // and both are sent.
    writeTagged(w, v.Value);
  }
  return w.buf;
}

std::vector<TPackedValue> UnpackValues(const QByteArray& data) {
  std::vector<TPackedValue> out;
  if (data.isEmpty())
    return out;
  Reader r(data);
  r.header(pkValues);
  uint32_t n = r.get<uint32_t>();
  // An entry takes at least 7 bytes: name length 4, field type 1, parameter type 1 and value tag
  // 1. The test bounds the resize below by the size of the packet.
  if (n > r.left() / 7)
    bad("value count");
  out.resize(n);
  for (TPackedValue& v : out) {
    v.Name = r.str();
    uint8_t t = r.get<uint8_t>();
    if (t >= FieldTypeCount)
      bad("field type");
    v.DataType = TFieldType(t);
    v.ParamType = r.get<uint8_t>();
    v.Value = readTagged(r);
  }
  if (!r.atEnd())
    bad("trailing bytes");
  return out;
}
