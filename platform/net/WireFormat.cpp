/*
 * Writes and reads the binary bodies of calls and answers. The writer appends to one buffer that
 * starts with the magic and the version; the reader checks both in its constructor, then moves
 * forward through the body by take. Both sides must handle the same values in the same order,
 * because only variants carry a type tag. Numbers and texts are copied in the machine's own byte
 * order, so both ends must share it.
 */
#include "platform/net/WireFormat.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/Variant.h"

#include <cstring>

namespace {

constexpr char CallMagic[4] = {'V', 'V', 'A', 'C'};
constexpr char AnswerMagic[4] = {'V', 'V', 'A', 'A'};

// These numbers are part of the format: reordering them changes what existing messages mean.
enum Tag : uint8_t { tNull, tBool, tInt, tInt64, tDouble, tCurrency, tText, tBytes };

[[noreturn]] void bad(const char* what) {
  throw EWireError(QStringLiteral("Sys Error: malformed application-server message (%1)").arg(QLatin1String(what)));
}

}  // namespace

TWireWriter::TWireWriter(bool answer) {
  raw(answer ? AnswerMagic : CallMagic, 4);
  uint16_t v = WireVersion;
  raw(&v, 2);
}

void TWireWriter::u8(uint8_t v) { raw(&v, 1); }
void TWireWriter::i32(int32_t v) { raw(&v, 4); }

void TWireWriter::str(const QString& s) {
  // The length counts UTF-16 units, not bytes: "abc" takes 4 + 6 = 10 bytes.
  i32(int32_t(s.size()));
  raw(s.utf16(), size_t(s.size()) * 2);
}

void TWireWriter::bytes(const QByteArray& b) {
  i32(int32_t(b.size()));
  raw(b.constData(), size_t(b.size()));
}

void TWireWriter::strList(const QStringList& l) {
  i32(int32_t(l.size()));
  for (const QString& s : l)
    str(s);
}

void TWireWriter::variant(const QVariant& v) {
  if (VarIsNull(v)) {
    u8(tNull);
  } else if (v.userType() == qMetaTypeId<Currency>()) {
    // Sent as its raw 64-bit integer, which keeps the value exact; the switch below would turn it
    // into text.
    u8(tCurrency);
    int64_t r = v.value<Currency>().raw();
    raw(&r, 8);
  } else {
    switch (v.typeId()) {
      case QMetaType::Bool: u8(tBool); u8(v.toBool() ? 1 : 0); break;
      case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort:
        u8(tInt); i32(v.toInt()); break;
      // UInt is widened because 3000000000 does not fit 32 signed bits; it comes back as a
      // qlonglong.
      case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong: {
        u8(tInt64);
        int64_t x = v.toLongLong();
        raw(&x, 8);
        break;
      }
      case QMetaType::Double: case QMetaType::Float: {
        u8(tDouble);
        double d = v.toDouble();
        raw(&d, 8);
        break;
      }
      case QMetaType::QByteArray: u8(tBytes); bytes(v.toByteArray()); break;
      // A type without a tag, such as a date, arrives as a QString.
      default: u8(tText); str(VarToStr(v)); break;
    }
  }
}

TWireReader::TWireReader(const QByteArray& data, bool answer) : data_(data) {
  const uint8_t* m = take(4);
  if (std::memcmp(m, answer ? AnswerMagic : CallMagic, 4) != 0)
    bad("magic");
  uint16_t v;
  std::memcpy(&v, take(2), 2);
  if (v != WireVersion)
    bad("version");
}

const uint8_t* TWireReader::take(size_t n) {
  // Compared with the bytes left, because pos_ + n could wrap around; pos_ never passes the size,
  // so the subtraction cannot.
  if (n > size_t(data_.size()) - pos_)
    bad("truncated");
  const uint8_t* p = reinterpret_cast<const uint8_t*>(data_.constData()) + pos_;
  pos_ += n;
  return p;
}

uint8_t TWireReader::u8() { return *take(1); }

int32_t TWireReader::i32() {
  int32_t v;
  std::memcpy(&v, take(4), 4);
  return v;
}

QString TWireReader::str() {
  int32_t n = i32();
  // Checked before the string is allocated: 10 bytes left allow at most 5 units.
  if (n < 0 || size_t(n) > (size_t(data_.size()) - pos_) / 2)
    bad("text length");
  QString s(qsizetype(n), Qt::Uninitialized);
  std::memcpy(s.data(), take(size_t(n) * 2), size_t(n) * 2);
  return s;
}

QByteArray TWireReader::bytes() {
  int32_t n = i32();
  if (n < 0)
    bad("byte length");
  const uint8_t* p = take(size_t(n));
  return QByteArray(reinterpret_cast<const char*>(p), n);
}

QStringList TWireReader::strList() {
  int32_t n = i32();
  // Each text needs at least its four-byte length, so 40 bytes left allow at most 10 entries.
  if (n < 0 || size_t(n) > (size_t(data_.size()) - pos_) / 4)
    bad("list length");
  QStringList l;
  for (int32_t i = 0; i < n; ++i)
    l << str();
  return l;
}

QVariant TWireReader::variant() {
  switch (u8()) {
    case tNull: return QVariant();
    case tBool: return QVariant(u8() != 0);
    case tInt: return QVariant(int(i32()));
    case tInt64: {
      int64_t x;
      std::memcpy(&x, take(8), 8);
      return QVariant(qlonglong(x));
    }
    case tDouble: {
      double d;
      std::memcpy(&d, take(8), 8);
      return QVariant(d);
    }
    case tCurrency: {
      int64_t x;
      std::memcpy(&x, take(8), 8);
      return QVariant::fromValue(Currency::fromRaw(x));
    }
    case tText: return QVariant(str());
    case tBytes: return QVariant(bytes());
    default: bad("variant tag");
  }
}

void TWireReader::end() const {
  if (pos_ != size_t(data_.size()))
    bad("trailing bytes");
}
