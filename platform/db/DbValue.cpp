/*
 * Converts one tagged database value between its stored kind and the C++ or QVariant type a caller
 * asks for. The tag t_ decides which field counts: i_ for booleans, integers and raw currency, d_
 * for floats and dates, s_ for text, b_ for ANSI text and blobs. Conversions switch on the tag;
 * null gives zero or an empty result, and a pairing without a sensible meaning ends in
 * cannotConvert, which raises EConvertError. Several conversions go through toInt64 or toString,
 * so a change there reaches the others.
 */
#include "platform/db/DbValue.h"

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <QDateTime>
#include <QVariant>
#include <cmath>

DbValue DbValue::fromDateTime(TDateTime v) {
  DbValue r;
  r.t_ = DbType::DateTime;
  r.d_ = v;
  return r;
}

// ANSI text and blobs both arrive as a QByteArray and share b_, so only the tag set here tells
// them apart later.
DbValue DbValue::fromAnsi(const QByteArray& v) {
  DbValue r;
  r.t_ = DbType::AnsiText;
  r.b_ = v;
  return r;
}

DbValue DbValue::fromBlob(const QByteArray& v) {
  DbValue r;
  r.t_ = DbType::Blob;
  r.b_ = v;
  return r;
}

DbValue DbValue::fromVariant(const QVariant& v) {
  if (!v.isValid() || v.isNull())
    return DbValue();
  // Currency is a registered type whose id is not a compile-time constant, so it is tested before
  // the switch rather than as a case.
  if (v.metaType() == QMetaType::fromType<Currency>())
    return DbValue(v.value<Currency>());
  switch (v.metaType().id()) {
    case QMetaType::Bool:
      return DbValue(v.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return DbValue(v.toInt());
    // Unsigned 32-bit values go to 64 bits because those above 2147483647 do not fit an int.
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
      return DbValue(qlonglong(v.toLongLong()));
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
      bool ok = false;
      qulonglong u = v.toULongLong(&ok);
      // The storage is signed, so anything above INT64_MAX is refused instead of wrapping to a
      // negative number.
      if (u > qulonglong(INT64_MAX))
        throw EOverflow(QStringLiteral("Integer value out of range: %1").arg(u));
      return DbValue(qlonglong(u));
    }
    case QMetaType::Double:
    case QMetaType::Float:
      return DbValue(v.toDouble());
    case QMetaType::QByteArray:
      return fromBlob(v.toByteArray());
    case QMetaType::QDateTime: {
      QDateTime dt = v.toDateTime();
      // The date and time fields are taken as the QDateTime shows them; its time zone or offset is
      // not kept.
      TDateTime d = EncodeDateTime(dt.date().year(), dt.date().month(), dt.date().day(),
                                   dt.time().hour(), dt.time().minute(), dt.time().second(),
                                   dt.time().msec());
      return fromDateTime(d);
    }
    case QMetaType::QDate: {
      QDate d = v.toDate();
      return fromDateTime(EncodeDate(d.year(), d.month(), d.day()));
    }
    default:
      return DbValue(v.toString());
  }
}

namespace {
// Being noreturn, it lets the converters end with this call after their switch without a return
// value.
[[noreturn]] void cannotConvert(DbType from, const char* to) {
  throw EConvertError(QStringLiteral("Could not convert a %1 value to %2")
                          .arg(DbTypeName(from), QLatin1String(to)));
}

// Accepts surrounding blanks but otherwise needs a whole decimal number within int64; on failure
// out is 0 and the result false.
bool parseInt64(const QString& s, int64_t& out) {
  bool ok = false;
  qlonglong v = s.trimmed().toLongLong(&ok);
  out = v;
  return ok;
}
}  // namespace

int64_t DbValue::toInt64() const {
  switch (t_) {
    case DbType::Null:
      return 0;
    case DbType::Boolean:
    case DbType::Integer:
    case DbType::LargeInt:
      return i_;
    case DbType::Currency:
      return Currency::fromRaw(i_).round();
    case DbType::Float:
    case DbType::DateTime: {
      // The bound is 2^63 as a double. It is excluded at the top, since INT64_MAX is one less, and
      // allowed at the bottom, where -2^63 is a valid int64. NaN and infinities must be stopped
      // here because llround has no defined result for them.
      if (!std::isfinite(d_) || d_ >= 9.2233720368547758e18 || d_ < -9.2233720368547758e18)
        throw EOverflow(QStringLiteral("Value out of integer range"));
      // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A date rounds to the nearest
      // day too, so 45000.75 gives 45001.
      return int64_t(std::llround(d_));
    }
    case DbType::Text: {
      int64_t v;
      // The integer parse comes first to keep every digit: 9007199254740993 would lose its last
      // one as a double. Only then is text such as "2.5" read as a float and rounded to 3. Empty
      // text fails both and raises.
      if (parseInt64(s_, v))
        return v;
      bool ok = false;
      double d = s_.trimmed().toDouble(&ok);
      if (ok && std::isfinite(d) && std::fabs(d) < 9.2e18)
        return int64_t(std::llround(d));
      throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s_));
    }
    case DbType::AnsiText:
      return DbValue(toString()).toInt64();
    case DbType::Blob:
      break;
  }
  cannotConvert(t_, "an integer");
}

int DbValue::toInt() const {
  int64_t v = toInt64();
  if (v < INT32_MIN || v > INT32_MAX)
    throw EOverflow(QStringLiteral("Value %1 out of integer range").arg(v));
  return int(v);
}

bool DbValue::toBool() const {
  if (t_ == DbType::Text) {
    QString s = s_.trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("t"))
      return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || s == QLatin1String("f"))
      return false;
  }
  // Tested before the integer path, which would round 0.4 to 0 and make it false.
  if (t_ == DbType::Float)
    return d_ != 0;
  return toInt64() != 0;
}

double DbValue::toDouble() const {
  switch (t_) {
    case DbType::Null:
      return 0;
    case DbType::Boolean:
    case DbType::Integer:
    case DbType::LargeInt:
      return double(i_);
    case DbType::Currency:
      return Currency::fromRaw(i_).toDouble();
    case DbType::Float:
    case DbType::DateTime:
      return d_;
    case DbType::Text:
    case DbType::AnsiText: {
      bool ok = false;
      double d = toString().trimmed().toDouble(&ok);
      if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(toString()));
      return d;
    }
    case DbType::Blob:
      break;
  }
  cannotConvert(t_, "a float");
}

Currency DbValue::toCurrency() const {
  switch (t_) {
    case DbType::Null:
      return Currency();
    // Integers are taken as the raw stored amount, not as whole units, so a LargeInt and a
    // Currency holding the same i_ give the same result.
    case DbType::Boolean:
    case DbType::Integer:
    case DbType::LargeInt:
    case DbType::Currency:
      return Currency::fromRaw(i_);
    case DbType::Float:
      return Currency::fromDouble(d_);
    case DbType::Text:
    case DbType::AnsiText: {
      // Text that holds an integer is a stored amount (PostgreSQL's numeric
      // sum of a BIGINT column arrives as text); anything else is an amount.
      QString s = toString().trimmed();
      int64_t v;
      if (parseInt64(s, v))
        return Currency::fromRaw(v);
      bool neg = s.startsWith(QLatin1Char('-'));
      QString digits = neg || s.startsWith(QLatin1Char('+')) ? s.mid(1) : s;
      bool allDigits = !digits.isEmpty();
      for (QChar c : digits)
        allDigits = allDigits && c.isDigit() && c.unicode() < 128;
      // Only digits, yet parseInt64 refused it, so it is a raw amount too large for int64, such as
      // 9223372036854775808. It raises here because fromString would read it as an amount in units
      // instead. "12.50" has a point and passes on.
      if (allDigits)
        throw EOverflow(QStringLiteral("Currency value out of range: %1").arg(s));
      return Currency::fromString(s);
    }
    default:
      break;
  }
  cannotConvert(t_, "a currency");
}

TDateTime DbValue::toDateTime() const {
  switch (t_) {
    case DbType::Null:
      return 0;
    case DbType::Float:
    case DbType::DateTime:
      return d_;
    // A number is used directly as the date's serial value.
    case DbType::Integer:
    case DbType::LargeInt:
      return double(i_);
    case DbType::Text:
    case DbType::AnsiText: {
      TDateTime d;
      if (TryISOToDateTime(toString(), d))
        return d;
      throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(toString()));
    }
    default:
      break;
  }
  cannotConvert(t_, "a date");
}

QString DbValue::toString() const {
  switch (t_) {
    case DbType::Null:
      return QString();
    case DbType::Boolean:
    case DbType::Integer:
    case DbType::LargeInt:
      return QString::number(qlonglong(i_));
    case DbType::Currency:
    {
      // Neutral form with "." whatever the process format settings say.
      QString t = Currency::fromRaw(i_).toFixed(4, QLatin1Char('.'));
      // Zeros are cut only as far as the point, then the point itself: 12.5000 becomes 12.5, and
      // 100.0000 becomes 100 with its own zeros kept.
      while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
      if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
      return t;
    }
    case DbType::Float:
      // Seventeen significant digits are enough for any double to be read back exactly, at the
      // price of forms like 0.10000000000000001 for 0.1.
      return QString::number(d_, 'g', 17);
    case DbType::DateTime:
      return DateTimeToISO(d_);
    case DbType::Text:
      return s_;
    case DbType::AnsiText:
      return AnsiToUnicode(b_);
    case DbType::Blob:
      break;
  }
  cannotConvert(t_, "a text");
}

QByteArray DbValue::toAnsi() const {
  // The stored bytes go out untouched, avoiding a decode and encode that could change characters.
  if (t_ == DbType::AnsiText)
    return b_;
  return UnicodeToAnsi(toString());
}

QByteArray DbValue::toBytes() const {
  switch (t_) {
    case DbType::Null:
      return QByteArray();
    case DbType::Blob:
    case DbType::AnsiText:
      return b_;
    // Text leaves as UTF-8, while ANSI text above keeps its own encoding, so the caller must know
    // the type to decode the bytes.
    case DbType::Text:
      return s_.toUtf8();
    default:
      break;
  }
  cannotConvert(t_, "a byte array");
}

// Not a full inverse of fromVariant: a date leaves as a plain double and ANSI text as a
// QByteArray, which fromVariant would turn into a blob.
QVariant DbValue::toVariant() const {
  switch (t_) {
    case DbType::Null:
      return QVariant();
    case DbType::Boolean:
      return QVariant(i_ != 0);
    case DbType::Integer:
      return QVariant(int(i_));
    case DbType::LargeInt:
      return QVariant(qlonglong(i_));
    case DbType::Currency:
      return QVariant::fromValue(Currency::fromRaw(i_));
    case DbType::Float:
    case DbType::DateTime:
      return QVariant(d_);
    case DbType::Text:
      return QVariant(s_);
    case DbType::AnsiText:
    case DbType::Blob:
      return QVariant(b_);
  }
  return QVariant();
}

// Strict equality without conversion: an Integer 1 differs from a LargeInt 1. Two nulls are equal,
// unlike in SQL, and a NaN is not equal even to itself.
bool DbValue::operator==(const DbValue& o) const {
  if (t_ != o.t_)
    return false;
  switch (t_) {
    case DbType::Null:
      return true;
    case DbType::Float:
    case DbType::DateTime:
      return d_ == o.d_;
    case DbType::Text:
      return s_ == o.s_;
    case DbType::AnsiText:
    case DbType::Blob:
      return b_ == o.b_;
    // Boolean, Integer, LargeInt and Currency all live in i_.
    default:
      return i_ == o.i_;
  }
}

QString DbTypeName(DbType t) {
  switch (t) {
    case DbType::Null: return QStringLiteral("Null");
    case DbType::Boolean: return QStringLiteral("Boolean");
    case DbType::Integer: return QStringLiteral("Integer");
    case DbType::LargeInt: return QStringLiteral("LargeInt");
    case DbType::Currency: return QStringLiteral("Currency");
    case DbType::Float: return QStringLiteral("Float");
    case DbType::DateTime: return QStringLiteral("DateTime");
    case DbType::Text: return QStringLiteral("Text");
    case DbType::AnsiText: return QStringLiteral("AnsiText");
    case DbType::Blob: return QStringLiteral("Blob");
  }
  // Reached only by a value outside the enumeration.
  return QString();
}
