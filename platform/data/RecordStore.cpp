/*
 * Keeps table rows as compact memory blocks and records every change made to them, so that changes
 * can be undone, merged or sent as a delta. A RowLayout fixes where each column lies in a block
 * and turns variants and packet columns into blocks and back; blocks loaded from a packet live in
 * a RowArena, edited ones on the heap. A TRecordStore holds the original and current block of each
 * record, with one child store per dataset column. The stores of a tree share the root's change
 * log and its sequence numbers, which undo, save points, merging and BuildDelta rely on. Mutating
 * a record logs its previous version first and tells the observers last.
 */
#include "platform/data/RecordStore.h"

#include "platform/data/PacketRows.h"
#include "platform/rtl/Variant.h"

#include <QVarLengthArray>

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace vivur::data {

// Pairs with the malloc in newBlock. An arena block must not come here: its memory is part of a
// chunk and goes with that chunk.
void RowRef::release() { std::free(p_); }

namespace {
// Chunks from this size on are mapped of their own, in huge pages where the
// system gives them.
constexpr size_t kMappedChunk = size_t(4) << 20, kHugePage = size_t(2) << 20;
}  // namespace

// The deleter carries the mapped length because munmap needs it; a length of zero marks a chunk
// from new[].
void RowArena::ChunkFree::operator()(uint8_t* p) const {
  if (mapped)
    munmap(p, mapped);
  else
    delete[] p;
}

// A mapped chunk is rounded up to whole huge pages: a request of 5 MiB maps 6 MiB, one of 4 MiB
// stays as it is. The caller still counts the size it asked for, so the rounded-up rest is not
// handed out.
RowArena::Chunk RowArena::newChunk(size_t size) {
  if (size >= kMappedChunk) {
    const size_t length = (size + kHugePage - 1) & ~(kHugePage - 1);
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
#ifdef MADV_HUGEPAGE
      // Only a hint: without huge pages the chunk works as well, in small ones.
      madvise(p, length, MADV_HUGEPAGE);
#endif
      return Chunk(static_cast<uint8_t*>(p), ChunkFree{length});
    }
    // No mapping to be had: the heap's own error, if it has none either.
  }
  return Chunk(new uint8_t[size], ChunkFree{});
}

// Makes sure the next n bytes come from one chunk. When the current chunk is too short a new one
// of at least 1 MiB is started, and what was left of the old one stays unused. Earlier chunks are
// neither moved nor freed, so pointers into them remain valid.
void RowArena::reserve(size_t n) {
  n = (n + 7) & ~size_t(7);
  if (used_ + n <= cap_)
    return;
  const size_t size = std::max<size_t>(n, 1u << 20);
  chunks_.push_back(newChunk(size));
  sizes_.push_back(size);
  used_ = 0;
  cap_ = size;
}

// Sizes are rounded up to multiples of 8, so 13 bytes take 16 and every block starts at a multiple
// of 8 within its chunk. The memory is not cleared here; buildFromPacket zeroes the part it needs
// zeroed.
uint8_t* RowArena::alloc(size_t n) {
  n = (n + 7) & ~size_t(7);
  reserve(n);
  uint8_t* p = chunks_.back().get() + used_;
  used_ += n;
  return p;
}

// Counts the chunks by the size they were asked for, not the bytes handed out from them, so one
// small row already counts as 1 MiB.
size_t RowArena::bytes() const {
  size_t n = 0;
  for (size_t s : sizes_)
    n += s;
  return n;
}

// ---- RowLayout --------------------------------------------------------------

RowLayout::RowLayout(const std::vector<TFieldType>& types) {
  // One null bit per column, rounded up to bytes: 10 columns take 2 bytes. They follow the header
  // directly, and the column slots follow them.
  nullBytes_ = uint32_t((types.size() + 7) / 8);
  uint32_t off = uint32_t(sizeof(RowHeader)) + nullBytes_;
  for (TFieldType t : types) {
    Col c;
    c.type = t;
    c.width = StorageWidth(t);
    c.text = IsTextStorage(t);
    c.held = FieldHeldMetaType(t);
    if (c.width == 4 && c.held == QMetaType::Int)
      c.heldPut = Col::HeldInt;
    else if (c.width == 8 && c.held == QMetaType::LongLong)
      c.heldPut = Col::HeldLong;
    else if (c.width == 1 && c.held == QMetaType::Bool)
      c.heldPut = Col::HeldBool;
    else if (c.width == 8 && c.held == QMetaType::Double)
      c.heldPut = Col::HeldDouble;
    else if (c.width == 8 && c.held == qMetaTypeId<Currency>())
      c.heldPut = Col::HeldCurrency;
    // Slots are packed without padding, in column order. Columns of widths 4, 0 (variable) and 8
    // lie at 0, 4 and 12 after the null bits and end at 20. A slot may therefore be unaligned,
    // which is why slots are read and written through memcpy. A column of negative width gets an
    // offset but takes no room.
    c.offset = off;
    if (c.width > 0)
      off += uint32_t(c.width);
    else if (c.width == 0)
      off += 8;  // offset and length of the value behind the varSlots
    cols_.push_back(c);
  }
  fixedEnd_ = off;
  // The null bits of a row without values, copied by buildColumns. Columns of negative width keep
  // a 0 bit, as they do in buildEdited, so both ways of building agree.
  allNull_.assign(nullBytes_, 0);
  for (size_t i = 0; i < cols_.size(); ++i)
    if (cols_[i].width >= 0)
      allNull_[i >> 3] |= uint8_t(1u << (i & 7));
}

// Does not look at the null bit: the slot of a null column may hold zero or the bytes of an
// earlier value, so callers ask isNull first. Bytes and ftWord are read as unsigned, other
// two-byte types as signed: the bits FFFF give 65535 for ftWord and -1 otherwise.
int64_t RowLayout::getInt(const RowRef& r, int c) const {
  const Col& col = cols_[c];
  const uint8_t* p = r.bytes() + col.offset;
  switch (col.width) {
    case 1: return p[0];
    case 2: {
      if (col.type == TFieldType::ftWord) { uint16_t x; std::memcpy(&x, p, 2); return x; }
      int16_t x; std::memcpy(&x, p, 2); return x;
    }
    case 4: { int32_t x; std::memcpy(&x, p, 4); return x; }
    default: { int64_t x; std::memcpy(&x, p, 8); return x; }
  }
}

double RowLayout::getDouble(const RowRef& r, int c) const {
  double x;
  std::memcpy(&x, r.bytes() + cols_[c].offset, 8);
  return x;
}

// The slot holds the offset from the start of the block and the length in bytes, two to a UTF-16
// unit: "abc" has length 6 and gives a view of 3. The view points into the block, so it must not
// outlive the row; getBytes returns a copy instead.
QStringView RowLayout::getText(const RowRef& r, int c) const {
  uint32_t slot[2];
  std::memcpy(slot, r.bytes() + cols_[c].offset, 8);
  return QStringView(reinterpret_cast<const char16_t*>(r.bytes() + slot[0]), qsizetype(slot[1] / 2));
}

QByteArray RowLayout::getBytes(const RowRef& r, int c) const {
  uint32_t slot[2];
  std::memcpy(slot, r.bytes() + cols_[c].offset, 8);
  return QByteArray(reinterpret_cast<const char*>(r.bytes() + slot[0]), qsizetype(slot[1]));
}

// A null column, or one without storage, gives an invalid variant. Text and bytes are told apart
// before the numbers because both have width 0. Whatever is not a float, date, currency, boolean
// or large integer comes back as an int.
QVariant RowLayout::get(const RowRef& r, int c) const {
  if (isNull(r, c))
    return QVariant();
  const Col& col = cols_[c];
  if (col.text)
    return QVariant(getText(r, c).toString());
  switch (col.width) {
    case 0: return QVariant(getBytes(r, c));
    case -1: return QVariant();
    default: break;
  }
  TFieldType t = col.type;
  if (t == TFieldType::ftFloat || IsDateTimeType(t))
    return QVariant(getDouble(r, c));
  if (IsCurrencyType(t))
    return QVariant::fromValue(Currency::fromRaw(getInt(r, c)));
  if (t == TFieldType::ftBoolean)
    return QVariant(getInt(r, c) != 0);
  if (t == TFieldType::ftLargeint)
    return QVariant(qlonglong(getInt(r, c)));
  return QVariant(int(getInt(r, c)));
}

// Two nulls are equal, and a null differs from any value, also from an empty text. Fixed values
// are compared by their bytes, so 0.0 and -0.0 count as different, and text is compared by exact
// code units. collectDelta decides with this which columns of a modified record have changed.
bool RowLayout::sameValue(const RowRef& a, const RowRef& b, int c) const {
  bool na = isNull(a, c), nb = isNull(b, c);
  if (na || nb)
    return na == nb;
  const Col& col = cols_[c];
  if (col.width > 0)
    return std::memcmp(a.bytes() + col.offset, b.bytes() + col.offset, size_t(col.width)) == 0;
  if (col.width < 0)
    return true;
  uint32_t sa[2], sb[2];
  std::memcpy(sa, a.bytes() + col.offset, 8);
  std::memcpy(sb, b.bytes() + col.offset, 8);
  // The offsets may differ between two equal values, since they depend on the lengths of the
  // columns before; only lengths and contents are compared.
  return sa[1] == sb[1] && std::memcmp(a.bytes() + sa[0], b.bytes() + sb[0], sa[1]) == 0;
}

namespace {

// The value of v as a T when v holds one, without the meta-type system's
// conversion (a record posted converts a dozen values).
template <class T>
const T* heldValue(const QVariant& v) {
  return v.userType() == qMetaTypeId<T>() ? static_cast<const T*>(v.constData()) : nullptr;
}

// A converted, non-null value into a fixed-width slot.
void putFixed(uint8_t* p, const RowLayout::Col& col, const QVariant& v) {
  if (col.type == TFieldType::ftFloat || IsDateTimeType(col.type)) {
    const double* held = heldValue<double>(v);
    double d = held ? *held : v.toDouble();
    std::memcpy(p, &d, 8);
  } else if (IsCurrencyType(col.type)) {
    const Currency* held = heldValue<Currency>(v);
    int64_t x = (held ? *held : v.value<Currency>()).raw();
    std::memcpy(p, &x, 8);
  } else {
    int64_t x;
    if (col.type == TFieldType::ftBoolean) {
      const bool* held = heldValue<bool>(v);
      x = (held ? *held : v.toBool()) ? 1 : 0;
    } else if (const int* i = heldValue<int>(v)) {
      x = *i;
    } else if (const qlonglong* l = heldValue<qlonglong>(v)) {
      x = *l;
    } else {
      x = v.toLongLong();
    }
    switch (col.width) {
      case 1: p[0] = uint8_t(x); break;
      case 2: {
        int16_t y = int16_t(x);
        std::memcpy(p, &y, 2);
        break;
      }
      case 4: {
        int32_t y = int32_t(x);
        std::memcpy(p, &y, 4);
        break;
      }
      default: std::memcpy(p, &x, 8);
    }
  }
}

// A non-null value of the column's held type into its fixed-width slot, as
// putFixed would write it, without asking the value's type again.
void putHeld(uint8_t* p, const RowLayout::Col& col, const QVariant& v) {
  const void* d = v.constData();
  switch (col.heldPut) {
    case RowLayout::Col::HeldInt: {
      const int32_t x = *static_cast<const int*>(d);
      std::memcpy(p, &x, 4);
      break;
    }
    case RowLayout::Col::HeldLong: {
      const int64_t x = *static_cast<const qlonglong*>(d);
      std::memcpy(p, &x, 8);
      break;
    }
    case RowLayout::Col::HeldBool: p[0] = *static_cast<const bool*>(d) ? 1 : 0; break;
    case RowLayout::Col::HeldDouble: std::memcpy(p, d, 8); break;
    case RowLayout::Col::HeldCurrency: {
      const int64_t x = static_cast<const Currency*>(d)->raw();
      std::memcpy(p, &x, 8);
      break;
    }
    default: putFixed(p, col, v);
  }
}

// A new block of its own, not shared yet.
RowHeader* newBlock(size_t size) {
  // The header's size and the offsets in the variable slots have 32 bits. Since the callers add up
  // the length in size_t, a row that is too large is refused here, before anything is written.
  if (size > UINT32_MAX)
    throw EDatabaseError(QStringLiteral("Record too large"));
  auto* h = static_cast<RowHeader*>(std::malloc(size));
  if (!h)
    throw std::bad_alloc();
  // A count of 0 or more marks a heap block; arena blocks carry -1. detach tells the two apart by
  // this.
  h->refs = 0;
  h->size = uint32_t(size);
  return h;
}

// A private copy of a row's block, not shared yet.
RowHeader* copyBlock(const RowRef& r) {
  const uint32_t size = r.get()->size;
  RowHeader* h = newBlock(size);
  std::memcpy(h, r.get(), size);
  // The memcpy also copied the source's count, which may be -1 for an arena row or the number of
  // its holders. The copy has to start its own count.
  h->refs = 0;
  return h;
}

// QVariant::isNull, without the call for the columns left empty (most of a
// row being appended).
inline bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

void setNull(uint8_t* out, size_t i, bool null) {
  // Column 10 has its bit in byte 1, bit 2. Only the bit changes; the bytes in the slot stay as
  // they were.
  uint8_t& b = out[sizeof(RowHeader) + (i >> 3)];
  b = null ? uint8_t(b | (1u << (i & 7))) : uint8_t(b & ~(1u << (i & 7)));
}

// The bytes a converted, non-null value takes in the variable part.
size_t varLength(const RowLayout::Col& col, const QVariant& v) {
  if (col.text) {
    const QString* held = heldValue<QString>(v);
    return size_t(held ? held->size() : v.toString().size()) * 2;
  }
  const QByteArray* held = heldValue<QByteArray>(v);
  return size_t(held ? held->size() : v.toByteArray().size());
}

// Bytes into the variable part at varAt, their slot (offset, length) at p.
void putVar(uint8_t* out, uint32_t& varAt, uint8_t* p, const void* data, uint32_t len) {
  // The slot is written also for an empty value, with length 0, so that empty and null stay
  // distinct: the null bit alone says null.
  uint32_t slot[2] = {varAt, len};
  std::memcpy(p, slot, 8);
  if (len)
    std::memcpy(out + varAt, data, len);
  varAt += len;
}

// A converted, non-null value into a variable-width slot.
void putVarValue(uint8_t* out, uint32_t& varAt, uint8_t* p, const RowLayout::Col& col, const QVariant& v) {
  if (col.text) {
    const QString* held = heldValue<QString>(v);
    // The converted text needs a name of its own: putVar reads from a pointer into it, so it must
    // live until the bytes are copied. A variant that already holds the type is read in place,
    // without a copy.
    const QString s = held ? QString() : v.toString();
    const QString& text = held ? *held : s;
    putVar(out, varAt, p, text.utf16(), uint32_t(text.size()) * 2);
  } else {
    const QByteArray* held = heldValue<QByteArray>(v);
    const QByteArray b = held ? QByteArray() : v.toByteArray();
    const QByteArray& bytes = held ? *held : b;
    putVar(out, varAt, p, bytes.constData(), uint32_t(bytes.size()));
  }
}

}  // namespace

// Makes a new block from the base row with the given columns replaced; the base itself is left
// alone, so an older version held by the log stays intact. An empty set means that every entry of
// values is given. A column not given keeps the base's value, or is null when there is no base.
RowRef RowLayout::buildEdited(const RowRef& base, const std::vector<QVariant>& values,
                              const std::vector<uint8_t>& set) const {
  const size_t n = cols_.size();
  auto given = [&](size_t i) { return i < values.size() && (set.empty() || (i < set.size() && set[i])); };
  // Values converted first, so a bad one leaves nothing half built. A row
  // being appended gives every column and most of them null: only the
  // values that are not null are converted and kept, the column pointing
  // at its value (none: null).
  static const QVariant nullValue;
  QVarLengthArray<QVariant, 64> kept;
  kept.reserve(static_cast<qsizetype>(n));  // no move: the pointers stay valid
  QVarLengthArray<const QVariant*, 256> conv(static_cast<qsizetype>(n));
  bool varGiven = false;
  for (size_t i = 0; i < n; ++i) {
    conv[qsizetype(i)] = &nullValue;
    if (cols_[i].width >= 0 && given(i)) {
      if (!VarIsNull(values[i])) {
        kept.append(FieldVariant(cols_[i].type, values[i]));
        conv[qsizetype(i)] = &kept.back();
      }
      // Counts also when a variable column is set to null: its old bytes then have to leave the
      // block, so the row is laid out anew instead of being overwritten in place.
      varGiven = varGiven || cols_[i].width == 0;
    }
  }
  if (base && !varGiven) {
    // Only fixed-width values change: the base block as it is, those
    // values written over it.
    RowHeader* h = copyBlock(base);
    uint8_t* out = reinterpret_cast<uint8_t*>(h);
    for (size_t i = 0; i < n; ++i) {
      if (cols_[i].width < 0 || !given(i))
        continue;
      const QVariant& v = *conv[qsizetype(i)];
      const bool null = isNullValue(v);
      setNull(out, i, null);
      if (!null)
        putFixed(out + cols_[i].offset, cols_[i], v);
    }
    return RowRef(h);
  }
  // First pass of the rebuild: the exact length, from the fixed part plus the bytes of each
  // variable value that is kept or given. The second pass writes the same values in the same
  // order.
  size_t size = fixedEnd_;
  for (size_t i = 0; i < n; ++i) {
    if (cols_[i].width != 0)
      continue;
    if (!given(i)) {
      if (base && !isNull(base, int(i))) {
        uint32_t slot[2];
        std::memcpy(slot, base.bytes() + cols_[i].offset, 8);
        size += slot[1];
      }
      continue;
    }
    const QVariant& v = *conv[qsizetype(i)];
    if (isNullValue(v))
      continue;
    size += varLength(cols_[i], v);
  }
  RowHeader* h = newBlock(size);
  uint8_t* out = reinterpret_cast<uint8_t*>(h);
  // Clears the null bits and all slots. malloc leaves them undefined, and setNull changes just one
  // bit of a byte, so without this stray bits would make values null.
  std::memset(out + sizeof(RowHeader), 0, fixedEnd_ - sizeof(RowHeader));
  uint32_t varAt = fixedEnd_;
  for (size_t i = 0; i < n; ++i) {
    const Col& col = cols_[i];
    if (col.width < 0)
      continue;
    uint8_t* p = out + col.offset;
    if (!given(i)) {
      if (!base || isNull(base, int(i))) {
        setNull(out, i, true);
      } else if (col.width > 0) {
        std::memcpy(p, base.bytes() + col.offset, size_t(col.width));
      } else {
        uint32_t slot[2];
        std::memcpy(slot, base.bytes() + col.offset, 8);
        // A kept value is copied to its new place and gets a new slot, because a longer or shorter
        // value before it shifts it. If a first value grows from 4 to 10 bytes, the second moves
        // from fixedEnd_ + 4 to fixedEnd_ + 10.
        putVar(out, varAt, p, base.bytes() + slot[0], slot[1]);
      }
      continue;
    }
    const QVariant& v = *conv[qsizetype(i)];
    if (isNullValue(v)) {
      setNull(out, i, true);
    } else if (col.width == 0) {
      putVarValue(out, varAt, p, col, v);
    } else {
      putFixed(p, col, v);
    }
  }
  return RowRef(h);
}

// A shortcut for edits that name their columns: it visits the listed columns instead of all. The
// list and the set must name the same columns, since the quick path reads only the list and the
// general one only the set.
RowRef RowLayout::buildEdited(const RowRef& base, const std::vector<QVariant>& values, const std::vector<uint8_t>& set,
                              const std::vector<int32_t>& given) const {
  const size_t n = cols_.size();
  if (!base || set.empty())
    return buildEdited(base, values, set);
  // One listed column that is out of range, has no value or is of variable width sends the whole
  // edit to the general form, which rebuilds the block.
  for (int32_t c : given)
    if (c < 0 || size_t(c) >= n || size_t(c) >= values.size() || cols_[size_t(c)].width == 0)
      return buildEdited(base, values, set);
  // Only fixed-width values change: converted first, so a bad one leaves
  // nothing half built, then written over a copy of the base block. A value
  // of the type its column keeps is written as it is (as build does).
  QVarLengthArray<QVariant, 16> kept;
  kept.reserve(static_cast<qsizetype>(given.size()));  // no move: the pointers stay valid
  static const QVariant nullValue;
  struct Given {
    const QVariant* value;
    bool held;
  };
  QVarLengthArray<Given, 16> conv;
  for (int32_t c : given) {
    const Col& col = cols_[size_t(c)];
    const QVariant& value = values[size_t(c)];
    const QVariant::Private& d = value.data_ptr();
    // When the variant already has the column's held type, its null flag decides and nothing is
    // converted. A null is passed on as nullValue with held off, so the loop below sets the null
    // bit and writes no value.
    if (col.width > 0 && col.held != QMetaType::UnknownType && d.typeId() == col.held) {
      conv.append({d.is_null ? &nullValue : &value, !d.is_null});
      continue;
    }
    const QVariant* v = &nullValue;
    if (col.width > 0 && !VarIsNull(value)) {
      kept.append(FieldVariant(col.type, value));
      v = &kept.back();
    }
    conv.append({v, false});
  }
  RowHeader* h = copyBlock(base);
  uint8_t* out = reinterpret_cast<uint8_t*>(h);
  for (qsizetype k = 0; k < conv.size(); ++k) {
    const size_t i = size_t(given[size_t(k)]);
    if (cols_[i].width < 0)
      continue;
    const QVariant& v = *conv[k].value;
    const bool null = !conv[k].held && isNullValue(v);
    // The bit is set or cleared in either case: the copied block still carries the base's state,
    // and a column that was null there must lose its bit when it gets a value.
    setNull(out, i, null);
    if (conv[k].held)
      putHeld(out + cols_[i].offset, cols_[i], v);
    else if (!null)
      putFixed(out + cols_[i].offset, cols_[i], v);
  }
  return RowRef(h);
}

// Value k belongs to column k, and values beyond the last column are ignored. The other form takes
// a list of columns, and columns outside that list become null even when values holds something
// for them.
RowRef RowLayout::build(const std::vector<QVariant>& values) const {
  return buildColumns(values, nullptr, values.size());
}

RowRef RowLayout::build(const std::vector<QVariant>& values, const std::vector<int32_t>& given) const {
  return buildColumns(values, given.data(), given.size());
}

RowRef RowLayout::buildColumns(const std::vector<QVariant>& values, const int32_t* cols, size_t count) const {
  // A record being appended: most columns null. The block starts as all
  // null and only the values present are written, the variable-length ones
  // in column order, so it is the block buildEdited makes, without its
  // passes over every column. Values are converted before anything is
  // allocated; one already of the type its column keeps is taken as it is.
  struct Present {
    size_t col;
    const QVariant* value;
    bool held;  // of the column's held type
  };
  QVarLengthArray<QVariant, 64> kept;
  kept.reserve(static_cast<qsizetype>(count));  // no move: the pointers stay valid
  QVarLengthArray<Present, 64> fixed, var;
  size_t size = fixedEnd_;
  // A column beyond either the layout or the values is skipped and so stays null.
  const size_t n = std::min(cols_.size(), values.size());
  for (size_t k = 0; k < count; ++k) {
    const size_t i = cols ? size_t(cols[k]) : k;
    if (i >= n)
      continue;
    const Col& col = cols_[i];
    const QVariant& given = values[i];
    if (col.width < 0)
      continue;
    // No held type is a pointer: a value of one is null by its flag alone,
    // read without the calls into the meta-type system of a null test
    // (FieldVariant does the same). Any other value takes VarIsNull's test.
    const QVariant::Private& d = given.data_ptr();
    const bool held = col.held != QMetaType::UnknownType && d.typeId() == col.held;
    if (held ? d.is_null : isNullValue(given))
      continue;
    const QVariant* v = &given;
    if (!held) {
      kept.append(FieldVariant(col.type, given));
      v = &kept.back();
      // A value may become null only through the conversion, so it is tested again before it
      // counts towards the size.
      if (isNullValue(*v))
        continue;
    }
    if (col.width > 0) {
      fixed.append({i, v, held});
      continue;
    }
    size += varLength(col, *v);
    // The columns come in the order an edit gave them: the few
    // variable-length values are put in column order as they come.
    qsizetype at = var.size();
    // Inserts each value before those of higher columns: columns arriving as 7, 2, 5 give first 7,
    // then 2 7, then 2 5 7. The order fixes where the bytes lie in the block, which should not
    // depend on the order of the edit.
    var.append({i, v, held});
    for (; at > 0 && var[at - 1].col > i; --at)
      std::swap(var[at - 1], var[at]);
  }
  RowHeader* h = newBlock(size);
  uint8_t* out = reinterpret_cast<uint8_t*>(h);
  if (nullBytes_)
    std::memcpy(out + sizeof(RowHeader), allNull_.data(), nullBytes_);
  // The slots of null columns are zeroed too, so the block holds no undefined bytes.
  std::memset(out + sizeof(RowHeader) + nullBytes_, 0, fixedEnd_ - sizeof(RowHeader) - nullBytes_);
  uint32_t varAt = fixedEnd_;
  for (const Present& pv : fixed) {
    const Col& col = cols_[pv.col];
    setNull(out, pv.col, false);
    pv.held ? putHeld(out + col.offset, col, *pv.value) : putFixed(out + col.offset, col, *pv.value);
  }
  for (const Present& pv : var) {
    const Col& col = cols_[pv.col];
    setNull(out, pv.col, false);
    putVarValue(out, varAt, out + col.offset, col, *pv.value);
  }
  return RowRef(h);
}

// Gives a row that may outlive the arena. A heap row is returned as it is, sharing the block; only
// an arena row, whose count is negative, is copied. An empty reference comes back empty.
RowRef RowLayout::detach(const RowRef& r) const {
  if (!r || r.get()->refs >= 0)
    return r;
  return RowRef(copyBlock(r));
}

// Appends one arena row to out for each packet row, in packet order. The map gives for each layout
// column the packet column it is read from, or -1, which makes the column null in all these rows.
// It first sums up the variable bytes of each row, then reserves the room, then fills the blocks.
void RowLayout::buildFromPacket(const TPacketTable& t, const std::vector<int>& map, RowArena& arena,
                                std::vector<RowRef>& out) const {
  const int rows = t.RowCount();
  const int n = int(cols_.size());
  // Columns whose packet type differs from the layout's go the slow way.
  std::vector<uint8_t> direct(size_t(n), 0);
  for (int c = 0; c < n; ++c)
    direct[c] = map[c] >= 0 && t.Columns()[map[c]].DataType == cols_[c].type;

  // Serves twice: here it collects the variable bytes of each row; once the row's block is
  // allocated it holds the offset where the row's next variable value goes.
  std::vector<uint32_t> varSize(size_t(rows), 0);
  for (int c = 0; c < n; ++c) {
    if (cols_[c].width != 0 || map[c] < 0)
      continue;
    const auto& d = t.ColumnData(map[c]);
    if (direct[c]) {
      for (int r = 0; r < rows; ++r)
        varSize[r] += d.varSlots[r].second;
    } else {
      // A column of another type is converted here for its length and again in fillColumns for its
      // bytes. Both conversions must agree, since the room in the block comes from this one.
      for (int r = 0; r < rows; ++r)
        if (!d.isNull(r))
          varSize[r] += uint32_t(cols_[c].text ? FieldVariant(cols_[c].type, t.Value(r, map[c])).toString().size() * 2
                                                : FieldVariant(cols_[c].type, t.Value(r, map[c])).toByteArray().size());
    }
  }
  size_t first = out.size();
  out.reserve(first + size_t(rows));
  std::vector<uint8_t*> bases(static_cast<size_t>(rows));
  // One tile's values, column by column.
  const auto fillColumns = [&](int from, int to) {
    for (int c = 0; c < n; ++c) {
      const Col& col = cols_[c];
      if (col.width < 0)
        continue;
      const uint8_t nullBit = uint8_t(1u << (c & 7));
      const size_t nullAt = sizeof(RowHeader) + size_t(c >> 3);
      // A layout column that the packet does not carry.
      if (map[c] < 0) {
        for (int r = from; r < to; ++r)
          bases[r][nullAt] |= nullBit;
        continue;
      }
      const auto& d = t.ColumnData(map[c]);
      if (!direct[c]) {
        for (int r = from; r < to; ++r) {
          QVariant v = d.isNull(r) ? QVariant() : FieldVariant(col.type, t.Value(r, map[c]));
          if (v.isNull()) {
            bases[r][nullAt] |= nullBit;
            continue;
          }
          uint8_t* p = bases[r] + col.offset;
          if (col.width == 0) {
            QByteArray b =
                col.text ? QByteArray(reinterpret_cast<const char*>(v.toString().utf16()), v.toString().size() * 2)
                         : v.toByteArray();
            uint32_t slot[2] = {varSize[r], uint32_t(b.size())};
            std::memcpy(p, slot, 8);
            std::memcpy(bases[r] + varSize[r], b.constData(), size_t(b.size()));
            varSize[r] += slot[1];
          } else {
            putFixed(p, col, v);
          }
        }
        continue;
      }
      if (col.width > 0) {
        const uint8_t* src = d.fixed.data();
        const size_t w = size_t(col.width);
        for (int r = from; r < to; ++r) {
          if (d.isNull(r))
            bases[r][nullAt] |= nullBit;
          else
            std::memcpy(bases[r] + col.offset, src + size_t(r) * w, w);
        }
      } else {
        for (int r = from; r < to; ++r) {
          if (d.isNull(r)) {
            bases[r][nullAt] |= nullBit;
            continue;
          }
          // The packet's offset counts from the start of the column's shared bytes, the row's
          // offset from the start of its block, so the slot is written anew and not copied.
          auto [off, len] = d.varSlots[r];
          uint32_t slot[2] = {varSize[r], len};
          std::memcpy(bases[r] + col.offset, slot, 8);
          if (len == 0)
            continue;  // a column of empty values holds no bytes: var.data() may be null
          std::memcpy(bases[r] + varSize[r], d.var.data() + off, len);
          varSize[r] += len;
        }
      }
    }
  };
  // The rows go in tiles: a tile's blocks are made and then filled column
  // by column while they are still in the cache, instead of every column
  // walking all the blocks of the packet.
  constexpr int kTile = 256;
  size_t total = 0;
  for (int r = 0; r < rows; ++r)
    total += (fixedEnd_ + varSize[r] + 7) & ~size_t(7);
  // Each row is rounded to 8 bytes as alloc does it, 61 to 64, so the sum is exactly what the loop
  // takes and the rows of the packet lie one after another in a single chunk.
  arena.reserve(total);
  // A packet of 1000 rows is filled as 0 to 255, 256 to 511, 512 to 767 and 768 to 999.
  for (int from = 0; from < rows; from += kTile) {
    const int to = std::min(rows, from + kTile);
    for (int r = from; r < to; ++r) {
      size_t size = fixedEnd_ + varSize[r];
      uint8_t* base = arena.alloc(size);
      auto* h = reinterpret_cast<RowHeader*>(base);
      // Marks the block as the arena's, so that it is not counted or freed singly and detach knows
      // to copy it.
      h->refs = -1;
      h->size = uint32_t(size);
      std::memset(base + sizeof(RowHeader), 0, fixedEnd_ - sizeof(RowHeader));
      bases[r] = base;
      varSize[r] = fixedEnd_;  // from here on: where the next variable value goes
    }
    fillColumns(from, to);
  }
  for (int r = 0; r < rows; ++r)
    out.emplace_back(reinterpret_cast<RowHeader*>(bases[r]));
}

// Null columns are skipped, not written, so row r of the packet must be null in them beforehand.
// Columns whose map entry is -1 are left out, and a column of another type in the packet goes
// through a variant.
void RowLayout::writeToPacket(const RowRef& row, TPacketTable& t, int r, const std::vector<int>& map) const {
  for (int c = 0; c < int(cols_.size()); ++c) {
    int pc = map[c];
    const Col& col = cols_[c];
    if (pc < 0 || col.width < 0 || isNull(row, c))
      continue;
    if (t.Columns()[pc].DataType != col.type) {
      t.SetValue(r, pc, get(row, c));
    } else if (col.text) {
      t.SetText(r, pc, getText(row, c));
    } else if (col.width == 0) {
      t.SetBytes(r, pc, getBytes(row, c));
    } else if (col.type == TFieldType::ftFloat || IsDateTimeType(col.type)) {
      t.SetDouble(r, pc, getDouble(row, c));
    } else {
      t.SetInt(r, pc, getInt(row, c));
    }
  }
}

// Does for many rows what writeToPacket does for one, column by column on the packet's own arrays.
// The new rows start as all null; a value clears its null bit as it is written.
void RowLayout::writeRowsToPacket(const std::vector<const RowRef*>& rows, TPacketTable& t,
                                  const std::vector<int>& map) const {
  const int first = t.RowCount();
  const int n = int(rows.size());
  t.AppendNullRows(n);
  for (int c = 0; c < int(cols_.size()); ++c) {
    int pc = map[c];
    const Col& col = cols_[c];
    if (pc < 0 || col.width < 0)
      continue;
    if (t.Columns()[pc].DataType != col.type) {
      for (int i = 0; i < n; ++i)
        if (!isNull(*rows[i], c))
          t.SetValue(first + i, pc, get(*rows[i], c));
      continue;
    }
    auto& d = t.MutableColumnData(pc);
    const size_t nullAt = sizeof(RowHeader) + size_t(c >> 3);
    const uint8_t bit = uint8_t(1u << (c & 7));
    if (col.width > 0) {
      const size_t w = size_t(col.width);
      uint8_t* out = d.fixed.data() + size_t(first) * w;
      for (int i = 0; i < n; ++i) {
        const uint8_t* b = rows[i]->bytes();
        if (b[nullAt] & bit)
          continue;
        int r = first + i;
        d.nulls[size_t(r) >> 3] &= uint8_t(~(1u << (r & 7)));
        std::memcpy(out + size_t(i) * w, b + col.offset, w);
      }
    } else {
      // The lengths are summed up first so that the bytes grow once. With 100 bytes already there
      // and values of 6, 0 and 4, the column grows to 110 and the slots are (100, 6), (106, 0) and
      // (106, 4).
      size_t total = d.var.size();
      for (int i = 0; i < n; ++i) {
        const uint8_t* b = rows[i]->bytes();
        if (!(b[nullAt] & bit)) {
          uint32_t slot[2];
          std::memcpy(slot, b + col.offset, 8);
          total += slot[1];
        }
      }
      size_t at = d.var.size();
      d.var.resize(total);
      for (int i = 0; i < n; ++i) {
        const uint8_t* b = rows[i]->bytes();
        if (b[nullAt] & bit)
          continue;
        int r = first + i;
        uint32_t slot[2];
        std::memcpy(slot, b + col.offset, 8);
        d.nulls[size_t(r) >> 3] &= uint8_t(~(1u << (r & 7)));
        d.varSlots[r] = {uint32_t(at), slot[1]};
        if (slot[1] == 0)
          continue;  // nothing to copy, and var.data() may be null
        std::memcpy(d.var.data() + at, b + slot[0], slot[1]);
        at += slot[1];
      }
    }
  }
}

// ---- TRecordStore -----------------------------------------------------------

namespace {
std::vector<TFieldType> typesOf(const std::vector<TPacketColumn>& cols) {
  std::vector<TFieldType> t;
  for (auto& c : cols)
    t.push_back(c.DataType);
  return t;
}
}  // namespace

// The parameter is moved into columns_ first, so the other initializers read the member, not the
// parameter. Each dataset column gets a store of its own, built from its child columns in the same
// way down to the deepest level.
TRecordStore::TRecordStore(std::vector<TPacketColumn> columns, TRecordStore* parent, int parentColumn)
    : columns_(std::move(columns)),
      dataColumns_(int(columns_.size())),
      layout_(typesOf(columns_)),
      parent_(parent),
      parentColumn_(parentColumn) {
  details_.resize(columns_.size());
  for (size_t c = 0; c < columns_.size(); ++c)
    if (columns_[c].DataType == TFieldType::ftDataSet)
      details_[c] = std::make_unique<TRecordStore>(columns_[c].Children, this, int(c));
}

TRecordStore::~TRecordStore() {
  // Arena rows must not be referenced once the arena goes.
  recs_.clear();
  // The root's log also holds earlier versions of detail records, which may lie in the arenas of
  // the detail stores. It is emptied here, before the members, and with them those stores, are
  // destroyed.
  log_.clear();
}

TRecordStore* TRecordStore::Detail(int col) const {
  return col >= 0 && col < int(details_.size()) ? details_[col].get() : nullptr;
}

// The record ids under one master, -1 for the top level. Deleted and dead records stay in the
// list, so whoever walks it checks the status. An unknown master gives an empty list without
// adding an entry, unlike orderOf.
const std::vector<int32_t>& TRecordStore::Order(int parent) const {
  static const std::vector<int32_t> none;
  auto it = order_.find(parent);
  return it == order_.end() ? none : it->second;
}

std::vector<int32_t>& TRecordStore::orderOf(int parent) { return order_[parent]; }

void TRecordStore::Load(const TPacketTable& t) { loadRows(t, {}); }

// Appends the packet's rows as records, without logging or notifying. Without parents the rows go
// to the top level; otherwise parents[r] is the id of row r's master in the parent store. Existing
// records are kept, so new ids start at the current count.
void TRecordStore::loadRows(const TPacketTable& t, const std::vector<int32_t>& parents) {
  std::vector<int> map(columns_.size(), -1);
  for (int c = 0; c < dataColumns_; ++c)
    if (columns_[c].DataType != TFieldType::ftDataSet)
      map[c] = t.IndexOf(columns_[c].Name);
  std::vector<RowRef> rows;
  layout_.buildFromPacket(t, map, arena_, rows);
  int first = int(recs_.size());
  recs_.reserve(recs_.size() + rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    RecNode n;
    // Original and current start as the same block. A later edit puts a new block in cur and
    // leaves orig for the comparison in collectDelta.
    n.orig = rows[r];
    n.cur = std::move(rows[r]);
    n.parent = parents.empty() ? -1 : parents[r];
    recs_.push_back(std::move(n));
  }
  if (parents.empty()) {
    auto& o = orderOf(-1);
    o.reserve(o.size() + rows.size());
    for (int i = first; i < int(recs_.size()); ++i)
      o.push_back(i);
  } else {
    for (int i = first; i < int(recs_.size()); ++i)
      orderOf(recs_[i].parent).push_back(i);
  }
  for (size_t c = 0; c < columns_.size(); ++c) {
    if (!details_[c])
      continue;
    int pc = t.IndexOf(columns_[c].Name);
    if (pc < 0 || t.Columns()[pc].DataType != TFieldType::ftDataSet)
      continue;
    const TPacketTable& det = t.Detail(pc);
    std::vector<int32_t> ps(size_t(det.RowCount()), -1);
    for (int r = 0; r < t.RowCount(); ++r) {
      // The packet gives each master row a run of detail rows, which is turned into one master id
      // per detail row. With first at 10, row 1 owning detail rows 4 to 6 sets ps[4], ps[5] and
      // ps[6] to 11.
      int f = t.DetailFirst(r, pc), n = t.DetailCount(r, pc);
      for (int k = 0; k < n; ++k)
        ps[size_t(f + k)] = first + r;
    }
    details_[c]->loadRows(det, ps);
  }
}

// Takes over changes made elsewhere with their status, the old values as the original and the
// current ones as cur. A row without old values has no original, as an inserted record. Nested
// rows follow under the id just given to their master.
void TRecordStore::LoadDelta(const std::vector<TDeltaRow>& rows, int parent) {
  for (const TDeltaRow& r : rows) {
    RecNode n;
    n.parent = parent;
    std::vector<QVariant> cur(columns_.size());
    for (int c = 0; c < dataColumns_; ++c)
      cur[c] = r.Current(c);
    n.cur = layout_.build(cur);
    if (!r.Old.empty()) {
      std::vector<QVariant> old(r.Old);
      old.resize(columns_.size());
      n.orig = layout_.build(old);
    }
    n.status = uint8_t(r.Status);
    if (n.status != uint8_t(TUpdateStatus::usUnmodified))
      Root()->unloggedChanges_ = true;
    int id = int(recs_.size());
    recs_.push_back(std::move(n));
    orderOf(parent).push_back(id);
    for (auto& [col, det] : r.Details)
      if (TRecordStore* d = Detail(col))
        d->LoadDelta(det, id);
  }
}

// Writes the record's own row, then its nested records, depth first. With cur set, deleted nested
// records are left out; without it, those that have no original. The record asked for is not
// tested itself: it must have the version wanted.
void TRecordStore::writeRec(TPacketTable& t, int rec, bool cur, TPacketTable* master, int masterCol) const {
  const RecNode& n = recs_[rec];
  int row = master ? master->AppendDetailRow(masterCol) : t.AppendRow();
  std::vector<int> map(columns_.size(), -1);
  for (int c = 0; c < dataColumns_; ++c)
    map[c] = t.IndexOf(columns_[c].Name);
  layout_.writeToPacket(cur ? n.cur : n.orig, t, row, map);
  for (size_t c = 0; c < columns_.size(); ++c) {
    if (!details_[c] || map[c] < 0)
      continue;
    const TRecordStore* d = details_[c].get();
    for (int32_t kid : d->Order(rec)) {
      uint8_t st = d->recs_[kid].status;
      if (st == RecDead || (cur && st == uint8_t(TUpdateStatus::usDeleted)) || (!cur && !d->recs_[kid].orig))
        continue;
      d->writeRec(t.Detail(map[c]), kid, cur, &t, map[c]);
    }
  }
}

// With original values every id must have an original, which a record inserted while logging does
// not. The ids are written in the order given.
void TRecordStore::WriteRows(TPacketTable& t, const std::vector<int32_t>& ids, bool currentValues) const {
  t.Reserve(t.RowCount() + int(ids.size()));
  bool simple = std::none_of(details_.begin(), details_.end(), [](auto& d) { return bool(d); });
  if (simple) {
    // The common case without details: one column map for all rows.
    std::vector<int> map(columns_.size(), -1);
    for (int c = 0; c < dataColumns_; ++c)
      map[c] = t.IndexOf(columns_[c].Name);
    std::vector<const RowRef*> rows;
    rows.reserve(ids.size());
    for (int32_t id : ids)
      rows.push_back(currentValues ? &recs_[id].cur : &recs_[id].orig);
    layout_.writeRowsToPacket(rows, t, map);
    return;
  }
  for (int32_t id : ids)
    writeRec(t, id, currentValues, nullptr, -1);
}

// Visits a store before its details. Clear depends on this: the root's log, which may hold rows of
// the detail stores, is emptied before their arenas are.
void TRecordStore::forEachStore(const std::function<void(TRecordStore*)>& f) {
  f(this);
  for (auto& d : details_)
    if (d)
      d->forEachStore(f);
}

void TRecordStore::Clear() {
  forEachStore([](TRecordStore* s) {
    s->recs_.clear();
    s->order_.clear();
    s->log_.clear();
    s->unloggedChanges_ = false;
    s->reordered_ = false;
    s->arena_.clear();
  });
  // The sequence goes on counting instead of starting again, so a save point from before a cleared
  // change lies below mergeSeq_ and RollbackTo refuses it.
  mergeSeq_ = seq_;
}

// Must be called before the record changes, as it is given the version to go back to. Whichever
// store the record is in, the entry goes to the root, where the growing number puts the changes of
// all stores in one order.
void TRecordStore::log(int rec, uint8_t prevStatus, RowRef prevCur) {
  TRecordStore* root = Root();
  root->log_.push_back(LogEntry{this, rec, prevStatus, std::move(prevCur), ++root->seq_});
}

// The id is the record's index in recs_ and stays the same, since records are not removed singly.
// The new record goes before the record named, or at the end when that is -1 or not in the list.
// Without logging the row is its own original and counts as unmodified.
int TRecordStore::Insert(int parent, RowRef row, int before, const void* origin) {
  int id = int(recs_.size());
  const bool logged = Root()->LogChanges;
  RecNode n;
  n.parent = parent;
  if (logged) {
    n.status = uint8_t(TUpdateStatus::usInserted);
  } else {
    n.orig = row;
    n.status = uint8_t(TUpdateStatus::usUnmodified);
  }
  n.cur = std::move(row);
  recs_.push_back(std::move(n));
  auto& o = orderOf(parent);
  auto it = before >= 0 ? std::find(o.begin(), o.end(), before) : o.end();
  if (it != o.end())
    reordered_ = true;
  o.insert(it, id);
  // The state before an insert is a dead record without a row, so undoing the entry leaves the
  // slot dead.
  if (logged)
    log(id, RecDead, RowRef());
  Notify(origin);
  return id;
}

// With logging, a record that was inserted stays inserted and one already modified stays modified;
// only an unmodified one changes its status. Without logging, an unmodified record takes the new
// row as its original too, so the edit does not appear in a delta.
void TRecordStore::Modify(int rec, RowRef row, const void* origin) {
  RecNode& n = recs_[rec];
  if (Root()->LogChanges) {
    log(rec, n.status, n.cur);
    if (n.status == uint8_t(TUpdateStatus::usUnmodified))
      n.status = uint8_t(TUpdateStatus::usModified);
    n.cur = std::move(row);
  } else {
    n.cur = row;
    if (n.status == uint8_t(TUpdateStatus::usUnmodified))
      n.orig = std::move(row);
  }
  Notify(origin);
}

void TRecordStore::Delete(int rec, const void* origin) {
  RecNode& n = recs_[rec];
  if (Root()->LogChanges) {
    log(rec, n.status, n.cur);
    // A record with an original must reach the delta as a deletion. One inserted here and deleted
    // again was never in the original data, so it goes dead and collectDelta passes it over.
    n.status = n.orig ? uint8_t(TUpdateStatus::usDeleted) : uint8_t(RecDead);
  } else {
    n.status = RecDead;
  }
  Notify(origin);
}

// Replaces the row without a log entry, a change of status or a notification. While current and
// original are equal the original follows, so that the new values do not look like an edit.
void TRecordStore::SetCurrent(int rec, RowRef row, bool alsoOriginal) {
  RecNode& n = recs_[rec];
  if (alsoOriginal || n.cur == n.orig)
    n.orig = row;
  n.cur = std::move(row);
}

void TRecordStore::SetOriginal(int rec, RowRef row) { recs_[rec].orig = std::move(row); }

// Counts log entries, not records: editing one record twice counts 2. The root counts the entries
// of all its stores, a detail store just its own.
int TRecordStore::ChangeCount() const {
  const TRecordStore* root = this;
  while (root->parent_)
    root = root->parent_;
  if (root == this)
    return int(log_.size());
  int n = 0;
  for (const LogEntry& e : root->log_)
    n += e.store == this;
  return n;
}

// The number of the newest logged change, or the last merge mark when the log is empty. After
// changes 1 to 3 it gives 3; if 4 and 5 follow, RollbackTo(3) undoes 5, then 4.
int64_t TRecordStore::SavePoint() const {
  const TRecordStore* root = this;
  while (root->parent_)
    root = root->parent_;
  return root->log_.empty() ? root->mergeSeq_ : root->log_.back().seq;
}

// Puts back the row and the status but not the original, which logged edits do not touch. Entries
// of one record must be undone newest first, or an in-between version would remain.
void TRecordStore::undoEntry(const LogEntry& e) {
  RecNode& n = e.store->recs_[e.rec];
  n.cur = e.prevCur;
  n.status = e.prevStatus;
}

// Climbs from the record through its masters until it reaches this store, then compares the ids. A
// record of this store itself is not a descendant, nor is one of a branch that does not pass
// through this store.
bool TRecordStore::isDescendant(const TRecordStore* s, int rec, int ancRec) const {
  if (s == this)
    return false;
  while (s && s->parent_ && s != this) {
    rec = s->recs_[rec].parent;
    s = s->parent_;
  }
  return s == this && rec == ancRec;
}

// Undoes the chosen entries and takes them out of the log. A predicate that picks an entry must
// also pick the later ones of the same record; otherwise an older version would overwrite a change
// that is still logged.
void TRecordStore::undoWhere(const std::function<bool(const LogEntry&)>& pred) {
  auto& lg = Root()->log_;
  // Newest first, so each record passes back through its versions in order.
  std::vector<LogEntry> keep;
  std::vector<size_t> undo;
  for (size_t i = lg.size(); i-- > 0;)
    if (pred(lg[i]))
      undo.push_back(i);
  for (size_t i : undo)
    undoEntry(lg[i]);
  if (undo.empty())
    return;
  std::vector<LogEntry> rest;
  rest.reserve(lg.size() - undo.size());
  // The undone indexes are in falling order, so they are read from the back while the log is
  // walked forward. With 4 and 1 undone out of five entries, 0, 2 and 3 remain, in their old
  // order.
  size_t u = undo.size();
  for (size_t i = 0; i < lg.size(); ++i) {
    if (u > 0 && undo[u - 1] == i) {
      --u;
      continue;
    }
    rest.push_back(std::move(lg[i]));
  }
  lg = std::move(rest);
}

void TRecordStore::RollbackTo(int64_t savePoint, const void* origin) {
  TRecordStore* root = Root();
  // Below the merge mark the log no longer holds the steps back; above the newest change there is
  // nothing to return to. Either throws before any record is changed.
  if (savePoint < root->mergeSeq_ || savePoint > SavePoint())
    throw EDatabaseError(QStringLiteral("Invalid save point"));
  root->undoWhere([&](const LogEntry& e) { return e.seq > savePoint; });
  root->forEachStore([&](TRecordStore* s) { s->Notify(origin); });
}

// On the root this undoes the newest change of any store, on a detail store the newest of its own.
// Returns the store and record concerned, or a null store and -1 when there was nothing to undo.
std::pair<TRecordStore*, int> TRecordStore::UndoLast(const void* origin) {
  TRecordStore* root = Root();
  // Only this store's own entries when asked on a detail store.
  auto& lg = root->log_;
  for (size_t i = lg.size(); i-- > 0;) {
    if (this != root && lg[i].store != this)
      continue;
    // Copied because the erase below removes the entry whose store and record are returned.
    LogEntry e = lg[i];
    undoEntry(e);
    lg.erase(lg.begin() + qsizetype(i));
    root->forEachStore([&](TRecordStore* s) { s->Notify(origin); });
    return {e.store, e.rec};
  }
  return {nullptr, -1};
}

void TRecordStore::RevertRecord(int rec, const void* origin) {
  bool inserted = !recs_[rec].orig;
  // Undoing an insert takes the record away, so the changes to records nested under it go with it.
  // A record with an original keeps the changes made to its details.
  Root()->undoWhere([&](const LogEntry& e) {
    return (e.store == this && e.rec == rec) || (inserted && isDescendant(e.store, e.rec, rec));
  });
  Root()->forEachStore([&](TRecordStore* s) { s->Notify(origin); });
}

void TRecordStore::CancelAll(const void* origin) {
  TRecordStore* root = Root();
  root->undoWhere([](const LogEntry&) { return true; });
  // Save points taken before the cancelled changes become invalid. With the last change numbered
  // 5, RollbackTo(3) now throws.
  root->mergeSeq_ = root->seq_;
  root->forEachStore([&](TRecordStore* s) { s->Notify(origin); });
}

// Makes the current state the original. A deleted or dead record gives up both rows but keeps its
// place in recs_, so the ids of the others still hold.
void TRecordStore::mergeRec(int rec) {
  RecNode& n = recs_[rec];
  if (n.status == uint8_t(TUpdateStatus::usDeleted) || n.status == RecDead) {
    n.status = RecDead;
    n.orig = RowRef();
    n.cur = RowRef();
    return;
  }
  n.orig = n.cur;
  n.status = uint8_t(TUpdateStatus::usUnmodified);
}

// Accepts the changes of the whole tree, also when called on a detail store. Records are checked
// by status and not through the log, which covers those from LoadDelta as well.
void TRecordStore::MergeAll(const void* origin) {
  TRecordStore* root = Root();
  root->forEachStore([](TRecordStore* s) {
    for (int i = 0; i < int(s->recs_.size()); ++i)
      if (s->recs_[i].status != uint8_t(TUpdateStatus::usUnmodified))
        s->mergeRec(i);
  });
  root->log_.clear();
  root->unloggedChanges_ = false;
  root->mergeSeq_ = root->seq_;
  root->forEachStore([&](TRecordStore* s) { s->Notify(origin); });
}

// Merges just the records named, such as those of a delta, and drops their log entries; the others
// can still be undone. A record named twice does no harm, as merging it again changes nothing.
void TRecordStore::MergeRecords(const std::vector<std::pair<TRecordStore*, int>>& recs, const void* origin) {
  TRecordStore* root = Root();
  struct Hash {
    size_t operator()(const std::pair<TRecordStore*, int>& p) const {
      return std::hash<const void*>()(p.first) ^ (size_t(p.second) * 0x9e3779b97f4a7c15ull);
    }
  };
  std::unordered_set<std::pair<TRecordStore*, int>, Hash> set(recs.begin(), recs.end());
  for (auto& [s, r] : recs)
    s->mergeRec(r);
  auto& lg = root->log_;
  lg.erase(std::remove_if(lg.begin(), lg.end(), [&](const LogEntry& e) { return set.count({e.store, e.rec}) > 0; }),
           lg.end());
  // The mark moves up only when no entry is left, because the remaining entries have lower numbers
  // than seq_ and a rollback must still be able to reach them.
  if (lg.empty())
    root->mergeSeq_ = root->seq_;
  root->forEachStore([&](TRecordStore* s) { s->Notify(origin); });
}

// True when a record at any level below has a pending change, deletions included. It stops at the
// first one found and passes over dead records.
bool TRecordStore::detailsChanged(int rec) const {
  for (auto& d : details_) {
    if (!d)
      continue;
    for (int32_t kid : d->Order(rec)) {
      uint8_t st = d->recs_[kid].status;
      if (st == RecDead)
        continue;
      if (st != uint8_t(TUpdateStatus::usUnmodified) || d->detailsChanged(kid))
        return true;
    }
  }
  return false;
}

// Looks at the nested records alone; the record's own status has no part in the answer.
bool TRecordStore::HasChanges(int rec) const { return detailsChanged(rec); }

// Appends the changed records under one master and recurses into their details. With touched
// given, only marked records are visited; null means all. An unmodified master is included when
// something below it changed, so that the nested rows have a row to hang on.
void TRecordStore::collectDelta(int parent, std::vector<TDeltaRow>& rows,
                                std::vector<std::pair<TRecordStore*, int>>& ids, const Touched* touched) const {
  const int n = dataColumns_;
  const TouchedRecs* marks = nullptr;
  if (touched) {
    auto it = touched->find(this);
    if (it == touched->end())
      return;
    marks = &it->second;
  }
  // Records only appended keep their ids in natural order: the touched ones
  // are taken by id, without a walk of the list.
  std::vector<int32_t> byId;
  if (marks && !reordered_)
    for (int32_t id : marks->Ids)
      if (recs_[id].parent == parent)
        byId.push_back(id);
  for (int32_t id : marks && !reordered_ ? byId : Order(parent)) {
    if (marks && !marks->Bits[size_t(id)])
      continue;
    const RecNode& node = recs_[id];
    if (node.status == RecDead)
      continue;
    bool own = node.status != uint8_t(TUpdateStatus::usUnmodified);
    if (!own && !detailsChanged(id))
      continue;
    TDeltaRow row;
    // RowId is the record's index in ids, which all levels share, so a row can be traced back to
    // its store and record. A master with two changed details takes 0, the details 1 and 2, and
    // the next master 3.
    row.RowId = uint32_t(ids.size());
    ids.emplace_back(const_cast<TRecordStore*>(this), id);
    row.Status = TUpdateStatus(node.status);
    // An inserted row carries no old values, a deleted one nothing else, a modified one both. An
    // unmodified master carries its old values alone.
    if (node.orig && row.Status != TUpdateStatus::usInserted) {
      row.Old.resize(size_t(n));
      for (int c = 0; c < n; ++c)
        row.Old[c] = layout_.get(node.orig, c);
    }
    if (row.Status == TUpdateStatus::usInserted || row.Status == TUpdateStatus::usModified) {
      row.New.resize(size_t(n));
      row.Changed.assign(size_t(n), 0);
      for (int c = 0; c < n; ++c) {
        if (columns_[c].DataType == TFieldType::ftDataSet)
          continue;
        // For an inserted record the test ends before sameValue, which would need an original. In
        // a modified one the unchanged columns keep an empty new value and a Changed flag of 0.
        bool changed = row.Status == TUpdateStatus::usInserted || !layout_.sameValue(node.orig, node.cur, c);
        if (changed) {
          row.Changed[c] = 1;
          row.New[c] = layout_.get(node.cur, c);
        }
      }
    }
    for (int c = 0; c < n; ++c) {
      if (!details_[c])
        continue;
      std::vector<TDeltaRow> det;
      details_[c]->collectDelta(id, det, ids, touched);
      if (!det.empty())
        row.Details.emplace_back(c, std::move(det));
    }
    rows.push_back(std::move(row));
  }
}

// The children are taken from the detail stores, so nested column lists are cut to their data
// columns in the same way.
std::vector<TPacketColumn> TRecordStore::DataColumns() const {
  std::vector<TPacketColumn> out(columns_.begin(), columns_.begin() + dataColumns_);
  for (size_t c = 0; c < out.size(); ++c)
    if (details_[c])
      out[c].Children = details_[c]->DataColumns();
  return out;
}

// Replaces the delta's columns and rows, while ids is appended to; collectDelta numbers the rows
// by its length.
void TRecordStore::BuildDelta(TDelta& delta, std::vector<std::pair<TRecordStore*, int>>& ids) const {
  delta.Columns = DataColumns();
  delta.Rows.clear();
  if (parent_ || unloggedChanges_) {
    collectDelta(-1, delta.Rows, ids, nullptr);
    return;
  }
  // Every change is in the log: only its records and their masters are
  // visited, so that a delta of a few rows does not walk a long list.
  Touched touched;
  for (const LogEntry& e : log_) {
    const TRecordStore* s = e.store;
    int rec = e.rec;
    while (s) {
      TouchedRecs& marks = touched[s];
      if (marks.Bits.empty())
        marks.Bits.resize(s->recs_.size());
      // A marked record has had its masters marked on the same climb, so the walk can stop. Many
      // edits under one master thus climb to the root only once.
      if (marks.Bits[size_t(rec)])
        break;
      marks.Bits[size_t(rec)] = 1;
      marks.Ids.push_back(rec);
      rec = s->recs_[rec].parent;
      s = s->parent_;
    }
  }
  for (auto& [s, marks] : touched)
    std::sort(marks.Ids.begin(), marks.Ids.end());
  collectDelta(-1, delta.Rows, ids, &touched);
}

// A second subscription of the same observer is ignored, so it is told once per change. The store
// keeps just the pointer, and an observer has to unsubscribe before it is destroyed.
void TRecordStore::AddObserver(TStoreObserver* o) {
  if (std::find(observers_.begin(), observers_.end(), o) == observers_.end())
    observers_.push_back(o);
}

void TRecordStore::RemoveObserver(TStoreObserver* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

// Called once the change is complete, so observers see the new state. The origin is handed on as
// it came, which lets an observer recognise a change it made itself.
void TRecordStore::Notify(const void* origin) {
  // A copy: an observer may unsubscribe while being told.
  const QVarLengthArray<TStoreObserver*, 8> obs(observers_.begin(), observers_.end());
  for (TStoreObserver* o : obs)
    o->StoreChanged(this, origin);
}

}  // namespace vivur::data
