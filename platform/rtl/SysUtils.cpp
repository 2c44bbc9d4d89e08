/*
 * Turns numbers into text and text into numbers, fills format strings, and quotes, trims and
 * cleans plain text. Number formatting goes through Decimal: the toDecimal functions reduce a
 * value to significant digits and an exponent, formatDecimal picks a section of the format, and
 * formatSection rounds with roundDecimal and lays the digits out. Format parses its own specifiers
 * and hands floating values to FormatFloat or generalDigits. The Try readers report failure as
 * false, and their StrTo partners build on them to throw EConvertError or return a default.
 * Separators and currency layout come from FormatSettings().
 */
#include "platform/rtl/SysUtils.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <functional>
#include <cstdlib>

QString IntToStr(int64_t v) { return QString::number(v); }

QString IntToHex(uint64_t v, int digits) {
  return QStringLiteral("%1").arg(v, digits, 16, QLatin1Char('0')).toUpper();
}

namespace {
// The "0x" or "0X" of a hexadecimal number at position i.
bool hexPrefixAt(QStringView t, qsizetype i) {
  return i + 1 < t.size() && t[i] == QLatin1Char('0') && (t[i + 1] == QLatin1Char('x') || t[i + 1] == QLatin1Char('X'));
}
}  // namespace

// Integers are read in place: the readers run per value in loops over
// thousands of rows, so they make no copy of the text.
bool TryStrToInt64(const QString& s, int64_t& out) {
  const QStringView t = QStringView(s).trimmed();
  if (t.isEmpty())
    return false;
  bool neg = false;
  qsizetype i = 0;
  if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
    neg = t[0] == QLatin1Char('-');
    i = 1;
  }
  int base = 10;
  if (i < t.size() && t[i] == QLatin1Char('$')) {
    base = 16;
    i += 1;
  } else if (hexPrefixAt(t, i)) {
    base = 16;
    i += 2;
  }
  if (i >= t.size())
    return false;
  // v is at most UINT64_MAX before each step, so in 128 bits v * base + d cannot overflow before
  // the check below.
  unsigned __int128 v = 0;
  for (; i < t.size(); ++i) {
    ushort c = t[i].unicode();
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    v = v * base + d;
    if (v > (unsigned __int128)UINT64_MAX)
      return false;
  }
  // Without a minus sign all 64 bits are taken: $FFFFFFFFFFFFFFFF gives -1. With one, the digits
  // are a magnitude and meet the range check below.
  if (base == 16 && !neg) {
    // Hex may give the bit pattern of a negative value, as on the platform.
    out = int64_t(uint64_t(v));
    return true;
  }
  if (neg) {
    // The lowest int64_t has a magnitude one above INT64_MAX, so it is let through and negated in
    // 128 bits.
    if (v > (unsigned __int128)INT64_MAX + 1)
      return false;
    out = int64_t(-(__int128)v);
  } else {
    if (v > (unsigned __int128)INT64_MAX)
      return false;
    out = int64_t(v);
  }
  return true;
}

bool TryStrToInt(const QString& s, int& out) {
  int64_t v;
  if (!TryStrToInt64(s, v))
    return false;
  // Within the int range the number is the value, hexadecimal or not.
  if (v >= INT32_MIN && v <= INT32_MAX) {
    out = int(v);
    return true;
  }
  // Only a number outside the int range gets here. A hexadecimal one without a minus sign and of
  // up to 32 bits is taken as a bit pattern, so $FFFFFFFF, read as 4294967295, becomes -1, while
  // the same number in decimal fails.
  const QStringView t = QStringView(s).trimmed();
  bool hex = t.contains(QLatin1Char('$'));
  for (qsizetype i = 0; !hex && i < t.size(); ++i)
    hex = hexPrefixAt(t, i);
  if (hex && !t.startsWith(QLatin1Char('-')) && v >= 0 && v <= int64_t(UINT32_MAX)) {
    out = int(uint32_t(v));
    return true;
  }
  if (v < INT32_MIN || v > INT32_MAX)
    return false;
  out = int(v);
  return true;
}

int StrToInt(const QString& s) {
  int v;
  if (!TryStrToInt(s, v))
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
  return v;
}

int64_t StrToInt64(const QString& s) {
  int64_t v;
  if (!TryStrToInt64(s, v))
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
  return v;
}

int StrToIntDef(const QString& s, int def) {
  int v;
  return TryStrToInt(s, v) ? v : def;
}

int64_t StrToInt64Def(const QString& s, int64_t def) {
  int64_t v;
  return TryStrToInt64(s, v) ? v : def;
}

namespace {

// Decimal digits of |v| with 15 significant digits: digits and the decimal
// exponent of the first digit (value = 0.d1d2... * 10^exp).
struct Decimal {
  QString digits;  // without leading zeros; empty for zero
  // 123.45 is held as 12345 with exp 3, and 0.05 as 5 with exp -1.
  int exp = 0;
  bool negative = false;
};

// Rounding to 15 significant digits drops the binary noise, so a sum such as 0.1 + 0.2 shows as
// 0.3. The value must be finite, which FloatToStr and FormatFloat see to before they call.
Decimal toDecimal(long double v, int precision = 15) {
  Decimal d;
  d.negative = std::signbit(v) && v != 0;
  if (v == 0)
    return d;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Le", precision - 1, std::fabs(v));
  // buf: d.dddde[+-]xx
  QString s = QString::fromLatin1(buf);
  int e = s.indexOf(QLatin1Char('e'));
  QString mant = s.left(e).remove(QLatin1Char('.'));
  // printf puts one digit before the point and Decimal none, hence the added 1: 123.45 prints with
  // e+02 and gets exp 3.
  d.exp = s.mid(e + 1).toInt() + 1;
  while (mant.endsWith(QLatin1Char('0')))
    mant.chop(1);
  d.digits = mant;
  return d;
}

// Works on the raw integer, so no floating-point rounding comes in. For 12.5 the raw value is
// 125000: six digits less four places give exp 2, and the digits become 125.
Decimal toDecimal(Currency c) {
  Decimal d;
  int64_t raw = c.raw();
  d.negative = raw < 0;
  unsigned __int128 a = raw < 0 ? (unsigned __int128)(-(__int128)raw) : raw;
  if (a == 0)
    return d;
  QString s = QString::number(uint64_t(a));
  // value = s * 10^-4
  d.exp = s.size() - 4;
  while (s.endsWith(QLatin1Char('0')))
    s.chop(1);
  d.digits = s;
  return d;
}

// Rounds the decimal to `decimals` places after the point, half away from zero.
void roundDecimal(Decimal& d, int decimals) {
  int keep = d.exp + decimals;  // digits to keep
  if (keep >= d.digits.size())
    return;
  // Even the first digit lies past the one that decides the rounding, so the value is under half a
  // unit and becomes zero: 0.004 at one decimal has exp -2 and keep -1.
  if (keep < 0) {
    d.digits.clear();
    d.exp = 0;
    return;
  }
  bool up = d.digits[keep].unicode() >= '5';
  QString kept = d.digits.left(keep);
  if (up) {
    int k = kept.size() - 1;
    // The carry runs left through the nines. 9.996 at two decimals keeps 999, which turns to 000
    // and gains a 1 in front, and exp goes from 1 to 2, giving 10. With keep 0 kept is empty, and
    // the same path turns 0.05 at one decimal into 0.1.
    while (k >= 0 && kept[k] == QLatin1Char('9')) {
      kept[k] = QLatin1Char('0');
      --k;
    }
    if (k < 0) {
      kept.prepend(QLatin1Char('1'));
      d.exp += 1;
    } else {
      kept[k] = QChar(kept[k].unicode() + 1);
    }
  }
  while (kept.endsWith(QLatin1Char('0')))
    kept.chop(1);
  d.digits = kept;
  if (d.digits.isEmpty())
    d.exp = 0;
}

// Splits a format into its sections on ";" outside quotes.
QStringList sections(const QString& f) {
  QStringList out;
  QString cur;
  QChar quote;
  for (QChar c : f) {
    if (!quote.isNull()) {
      cur += c;
      if (c == quote)
        quote = QChar();
      continue;
    }
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      quote = c;
      cur += c;
    } else if (c == QLatin1Char(';')) {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last section is added even when empty, so the result has at least one and secs[0] in
  // formatDecimal exists.
  out << cur;
  return out;
}

struct Item {
  enum Kind { Literal, Digit0, DigitHash, Point, Exponent } kind;
  QString text;  // literal text; for Exponent: "E+" or "E-" etc.
  int expDigits = 0;
};

// Works in three passes: the section is split into items, the placeholders are counted to learn
// how many digits to round to and pad to, and then the items are written out with the digits in
// place. d is a copy, so the rounding does not reach the caller.
QString formatSection(const QString& sec, Decimal d, bool withSign) {
  const TFormatSettings& fs = FormatSettings();
  QList<Item> items;
  bool thousands = false;
  for (int i = 0; i < sec.size(); ++i) {
    QChar c = sec[i];
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      int end = sec.indexOf(c, i + 1);
      if (end < 0)
        end = sec.size();
      items.append(Item{Item::Literal, sec.mid(i + 1, end - i - 1)});
      i = end;
    } else if (c == QLatin1Char('0')) {
      items.append(Item{Item::Digit0, {}});
    } else if (c == QLatin1Char('#')) {
      items.append(Item{Item::DigitHash, {}});
    } else if (c == QLatin1Char('.')) {
      bool havePoint = false;
      for (const Item& it : items)
        havePoint |= it.kind == Item::Point;
      if (!havePoint)
        items.append(Item{Item::Point, {}});
    } else if (c == QLatin1Char(',')) {
      // Where the comma stands does not matter; one anywhere outside quotes turns grouping on.
      thousands = true;
    } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < sec.size() &&
               (sec[i + 1] == QLatin1Char('+') || sec[i + 1] == QLatin1Char('-'))) {
      int k = i + 2, n = 0;
      while (k < sec.size() && sec[k] == QLatin1Char('0') && n < 4) {
        ++k;
        ++n;
      }
      items.append(Item{Item::Exponent, sec.mid(i, 2), n});
      i = k - 1;
    } else {
      items.append(Item{Item::Literal, QString(c)});
    }
  }

  int pointAt = -1, expAt = -1;
  for (int i = 0; i < items.size(); ++i) {
    if (items[i].kind == Item::Point && pointAt < 0)
      pointAt = i;
    if (items[i].kind == Item::Exponent && expAt < 0)
      expAt = i;
  }
  int intEnd = pointAt >= 0 ? pointAt : (expAt >= 0 ? expAt : items.size());
  int fracEnd = expAt >= 0 ? expAt : items.size();
  int intPlaces = 0, minInt = 0, fracReq = 0, fracOpt = 0;
  bool seenZero = false;
  for (int i = 0; i < intEnd; ++i) {
    if (items[i].kind == Item::Digit0 || items[i].kind == Item::DigitHash) {
      ++intPlaces;
      if (items[i].kind == Item::Digit0)
        seenZero = true;
      // From the first 0 on, every placeholder demands a digit, # included: #,##0 has four places
      // and minInt 1, 0## has minInt 3.
      if (seenZero)
        ++minInt;
    }
  }
  if (pointAt >= 0)
    for (int i = pointAt + 1; i < fracEnd; ++i) {
      // A 0 also makes the # signs before it required: .#0 gives two required places, .0# one
      // required and one optional.
      if (items[i].kind == Item::Digit0)
        fracReq = fracOpt + fracReq + 1, fracOpt = 0;
      else if (items[i].kind == Item::DigitHash)
        ++fracOpt;
    }
  int fracPlaces = fracReq + fracOpt;

  int exponent = 0;
  if (expAt >= 0 && !d.digits.isEmpty()) {
    // Scientific: as many integer digits as the placeholders ask (at least one).
    int lead = std::max(intPlaces, 1);
    // 12345 in 0.00E+00 has exp 5 and lead 1, so exponent is 4 and the digits are rounded as
    // 1.2345 to 1.23.
    exponent = d.exp - lead;
    d.exp = lead;
    roundDecimal(d, fracPlaces);
    // 9.996 in 0.00E+00 rounds to 10.00, which is written as 1.00E+01.
    if (d.exp > lead) {  // rounding carried into a new digit
      exponent += 1;
      d.exp = lead;
    }
  } else {
    roundDecimal(d, fracPlaces);
  }

  // Integer and fraction digit strings.
  QString intDigits, fracDigits;
  if (!d.digits.isEmpty()) {
    if (d.exp > 0) {
      intDigits = d.digits.left(d.exp);
      while (intDigits.size() < d.exp)
        intDigits += QLatin1Char('0');
      fracDigits = d.digits.mid(d.exp);
    } else {
      fracDigits = QString(-d.exp, QLatin1Char('0')) + d.digits;
    }
  }
  while (intDigits.size() < minInt)
    intDigits.prepend(QLatin1Char('0'));
  while (fracDigits.size() < fracReq)
    fracDigits += QLatin1Char('0');
  while (fracDigits.size() > fracReq && fracDigits.endsWith(QLatin1Char('0')))
    fracDigits.chop(1);

  QString out;
  // Tested after rounding, so -0.001 in 0.00 shows as 0.00 without a minus.
  if (withSign && !(d.digits.isEmpty()))
    out += QLatin1Char('-');

  // Integer part: extra leading digits go at the first placeholder; with
  // thousand separators the digits are written as one group.
  if (thousands) {
    QString grouped;
    int n = intDigits.size();
    for (int k = 0; k < n; ++k) {
      grouped += intDigits[k];
      // A separator follows when the digits still to come fill whole groups of three: in 1234567
      // that is after the 1 and after the 4.
      int left = n - 1 - k;
      if (left > 0 && left % 3 == 0)
        grouped += fs.ThousandSeparator;
    }
    intDigits = grouped;
  }
  int placeSeen = 0;
  int digitPos = 0;
  // Digits beyond the placeholders go out with the first one: 1234 in 0-0 has extra 2, writes 12
  // and 3 at the first 0, then the dash and 4, giving 123-4.
  int extra = thousands ? 0 : std::max<int>(0, int(intDigits.size()) - intPlaces);
  bool firstPlaced = false;
  for (int i = 0; i < intEnd; ++i) {
    const Item& it = items[i];
    if (it.kind == Item::Literal) {
      out += it.text;
      continue;
    }
    if (thousands) {
      if (!firstPlaced) {
        out += intDigits;
        firstPlaced = true;
      }
      continue;
    }
    // Placeholder number placeSeen of intPlaces, right-aligned to the digits.
    int wantIndex = placeSeen - (intPlaces - (int(intDigits.size()) - extra));
    if (!firstPlaced) {
      out += intDigits.left(extra);
      digitPos = extra;
      firstPlaced = true;
    }
    // wantIndex is negative for placeholders left of the number: 5 in ##0 has -2, -1 and 0, so
    // only the last one writes.
    if (wantIndex >= 0 && digitPos < intDigits.size())
      out += intDigits[digitPos++];
    ++placeSeen;
  }
  if (!firstPlaced)
    out += intDigits;  // no integer placeholders at all
  if (pointAt >= 0) {
    // A number with no fraction digits left drops the point too: 3 in 0.## gives 3.
    if (!fracDigits.isEmpty())
      out += fs.DecimalSeparator;
    int fpos = 0;
    for (int i = pointAt + 1; i < fracEnd; ++i) {
      const Item& it = items[i];
      if (it.kind == Item::Literal)
        out += it.text;
      else if (fpos < fracDigits.size())
        out += fracDigits[fpos++];
    }
  }
  if (expAt >= 0) {
    const Item& e = items[expAt];
    out += e.text[0];
    if (exponent < 0)
      out += QLatin1Char('-');
    else if (e.text[1] == QLatin1Char('+'))
      out += QLatin1Char('+');
    out += QStringLiteral("%1").arg(std::abs(exponent), e.expDigits, 10, QLatin1Char('0'));
    for (int i = expAt + 1; i < items.size(); ++i)
      if (items[i].kind == Item::Literal)
        out += items[i].text;
  }
  return out;
}

// The third section is for zero, the second for negative numbers, and the first for the rest or
// where the wanted one is missing or empty. The second gets no minus of its own, so -5 in 0;(0)
// gives (5), while the first adds one.
QString formatDecimal(const QString& format, const Decimal& value, const std::function<QString()>& general) {
  if (format.isEmpty())
    return general();
  QStringList secs = sections(format);
  const bool zero = value.digits.isEmpty();
  if (zero && secs.size() >= 3 && !secs[2].isEmpty())
    return formatSection(secs[2], value, false);
  if (value.negative && !zero && secs.size() >= 2 && !secs[1].isEmpty()) {
    // The negative section shows its own sign; if the value rounds to zero,
    // the zero section (or the first) is used instead.
    Decimal copy = value;
    QString s = formatSection(secs[1], copy, false);
    return s;
  }
  return formatSection(secs[0], value, value.negative);
}

QString generalDigits(const Decimal& d) {
  if (d.digits.isEmpty())
    return QStringLiteral("0");
  const QChar dec = FormatSettings().DecimalSeparator;
  QString out;
  int n = d.digits.size();
  // The plain form covers exp from -4 to 15: 0.00001 is written out, 0.000001 becomes 1E-6 and 1
  // followed by fifteen zeros becomes 1E15.
  if (d.exp > 15 || d.exp < -4) {
    out = d.digits.left(1);
    if (n > 1)
      out += dec + d.digits.mid(1);
    out += QStringLiteral("E") + QString::number(d.exp - 1);
  } else if (d.exp <= 0) {
    out = QStringLiteral("0") + dec + QString(-d.exp, QLatin1Char('0')) + d.digits;
  } else if (d.exp >= n) {
    out = d.digits + QString(d.exp - n, QLatin1Char('0'));
  } else {
    out = d.digits.left(d.exp) + dec + d.digits.mid(d.exp);
  }
  if (d.negative)
    out.prepend(QLatin1Char('-'));
  return out;
}

}  // namespace

QString FloatToStr(long double v) {
  if (std::isnan(v))
    return QStringLiteral("NAN");
  if (std::isinf(v))
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  return generalDigits(toDecimal(v));
}

// A point is refused where DecimalSeparator is another character, and no thousand separator is
// skipped. The letters let through besides are e and E, which keeps out the hexadecimal, infinity
// and NaN forms that strtold would read.
bool TryStrToFloat(const QString& s, long double& out) {
  QString t = s.trimmed();
  if (t.isEmpty())
    return false;
  const QChar dec = FormatSettings().DecimalSeparator;
  QByteArray b;
  for (QChar c : t) {
    if (c == dec)
      b += '.';
    else if (c.unicode() < 128 && (c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
                                   c == QLatin1Char('e') || c == QLatin1Char('E')))
      b += char(c.unicode());
    else
      return false;
  }
  char* end = nullptr;
  errno = 0;
  long double v = std::strtold(b.constData(), &end);
  // Stopping short of the end means the text is not one whole number, as in 1e or 1-2.
  if (end != b.constData() + b.size() || errno == ERANGE)
    return false;
  out = v;
  return true;
}

long double StrToFloat(const QString& s) {
  long double v;
  if (!TryStrToFloat(s, v))
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
  return v;
}

long double StrToFloatDef(const QString& s, long double def) {
  long double v;
  return TryStrToFloat(s, v) ? v : def;
}

QString FormatFloat(const QString& format, long double value) {
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  Decimal d = toDecimal(value);
  return formatDecimal(format, d, [&] { return generalDigits(d); });
}

QString FormatCurr(const QString& format, Currency value) {
  Decimal d = toDecimal(value);
  return formatDecimal(format, d, [&] { return value.toString(); });
}

namespace {

[[noreturn]] void badFormat(const QString& f) {
  throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(f));
}

bool isIntegral(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool:
      return true;
    default:
      return false;
  }
}

bool toFloat(const QVariant& v, long double& out) {
  if (v.userType() == qMetaTypeId<Currency>()) {
    out = v.value<Currency>().toLongDouble();
    return true;
  }
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      out = v.toDouble();
      return true;
    default:
      if (isIntegral(v)) {
        out = (long double)v.toLongLong();
        return true;
      }
      return false;
  }
}

}  // namespace

QString Format(const QString& f, const QVariantList& args) {
  QString out;
  int argIndex = 0;
  const TFormatSettings& fs = FormatSettings();
  for (int i = 0; i < f.size(); ++i) {
    QChar c = f[i];
    if (c != QLatin1Char('%')) {
      out += c;
      continue;
    }
    if (++i >= f.size())
      badFormat(f);
    if (f[i] == QLatin1Char('%')) {
      out += QLatin1Char('%');
      continue;
    }
    // [index:][-][width][.prec]type; "*" takes the number from the arguments.
    auto readNum = [&](int& value) -> bool {
      if (i < f.size() && f[i] == QLatin1Char('*')) {
        if (argIndex >= args.size() || !isIntegral(args[argIndex]))
          badFormat(f);
        value = args[argIndex++].toInt();
        ++i;
        return true;
      }
      bool any = false;
      value = 0;
      while (i < f.size() && f[i].isDigit()) {
        value = value * 10 + (f[i].unicode() - '0');
        ++i;
        any = true;
      }
      return any;
    };
    int num = 0;
    int start = i;
    // A number is an argument index only when a colon follows; in %5d the reading goes back and
    // takes 5 as the width. After an index the next specifiers count on from it: %1:s%0:s with a
    // and b gives ba.
    if (readNum(num) && i < f.size() && f[i] == QLatin1Char(':')) {
      argIndex = num;
      ++i;
    } else {
      i = start;
    }
    bool left = false;
    if (i < f.size() && f[i] == QLatin1Char('-')) {
      left = true;
      ++i;
    }
    int width = -1, prec = -1;
    if (!readNum(width))
      width = -1;
    if (i < f.size() && f[i] == QLatin1Char('.')) {
      ++i;
      if (!readNum(prec))
        prec = 0;
    }
    if (i >= f.size())
      badFormat(f);
    QChar type = f[i].toLower();
    if (argIndex >= args.size())
      badFormat(f);
    const QVariant& a = args[argIndex++];
    QString piece;
    long double fv;
    switch (type.unicode()) {
      case 'd':
      case 'u': {
        if (!isIntegral(a))
          badFormat(f);
        qint64 v = a.toLongLong();
        // A negative int keeps its 32 bits here, so -1 gives 4294967295 and not a 64-bit pattern.
        if (type == QLatin1Char('u') && v < 0 && a.typeId() == QMetaType::Int)
          v = qint64(quint32(v));
        const bool neg = v < 0;
        const quint64 mag = neg ? quint64(0) - quint64(v) : quint64(v);
        QString digits = QString::number(mag);
        // Precision is a minimum number of digits, with the sign not counted: %.3d of -5 gives
        // -005.
        while (prec > 0 && digits.size() < prec)
          digits.prepend(QLatin1Char('0'));
        piece = (neg ? QStringLiteral("-") : QString()) + digits;
        break;
      }
      case 'x': {
        if (!isIntegral(a))
          badFormat(f);
        piece = QString::number(quint64(a.toLongLong()), 16).toUpper();
        while (prec > 0 && piece.size() < prec)
          piece.prepend(QLatin1Char('0'));
        break;
      }
      case 'f':
      case 'n':
      case 'm':
      case 'e':
      case 'g': {
        if (!toFloat(a, fv))
          badFormat(f);
        // For f and n the precision becomes a row of zeros in a FormatFloat format, two when none
        // is given. With 0 the format ends in its point, which formatSection does not write when
        // no fraction digits follow.
        if (type == QLatin1Char('f'))
          piece = FormatFloat(QStringLiteral("0.") + QString(prec < 0 ? 2 : prec, QLatin1Char('0')), fv);
        else if (type == QLatin1Char('n'))
          piece = FormatFloat(QStringLiteral("#,##0.") + QString(prec < 0 ? 2 : prec, QLatin1Char('0')), fv);
        else if (type == QLatin1Char('m')) {
          int p = prec < 0 ? fs.CurrencyDecimals : prec;
          // The amount is formatted without its sign, so that the minus can go in front of the
          // currency string as well.
          piece = FormatFloat(QStringLiteral("#,##0") + (p > 0 ? QStringLiteral(".") + QString(p, QLatin1Char('0')) : QString()), std::fabs(fv));
          QString cur = fs.CurrencyString;
          piece = fs.CurrencyFormat == 1 ? piece + cur : fs.CurrencyFormat == 2 ? cur + QLatin1Char(' ') + piece
                 : fs.CurrencyFormat == 3 ? piece + QLatin1Char(' ') + cur : cur + piece;
          if (fv < 0)
            piece.prepend(QLatin1Char('-'));
        } else if (type == QLatin1Char('e')) {
          // For e the precision counts the digit before the point too, hence p - 1 zeros: %.3e of
          // 1234.5 gives 1.23E+003.
          int p = prec < 0 ? 15 : std::max(prec, 1);
          piece = FormatFloat(QStringLiteral("0.") + QString(p - 1, QLatin1Char('0')) + QStringLiteral("E+000"), fv);
        } else {
          // For g the precision is the number of significant digits; none, zero or more than 18
          // falls back to 15.
          Decimal d = toDecimal(fv, prec <= 0 || prec > 18 ? 15 : prec);
          piece = generalDigits(d);
        }
        break;
      }
      case 's': {
        if (a.typeId() == QMetaType::QString || a.typeId() == QMetaType::QByteArray ||
            a.typeId() == QMetaType::QChar || a.typeId() == QMetaType::Char)
          piece = a.toString();
        else
          badFormat(f);
        if (prec >= 0)
          piece = piece.left(prec);
        break;
      }
      case 'p':
        piece = QStringLiteral("%1").arg(quint64(a.toULongLong()), 16, 16, QLatin1Char('0')).toUpper();
        break;
      default:
        badFormat(f);
    }
    // Width only pads; a longer piece is kept whole.
    if (width > piece.size())
      piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
    out += piece;
  }
  return out;
}

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
int CompareText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }

QString QuotedStr(const QString& s, QChar q) {
  QString d = s;
  d.replace(q, QString(2, q));
  return q + d + q;
}

// Undoes QuotedStr: a doubled quote gives one, and the first single quote ends the text, with the
// rest dropped. Text that does not begin with q comes back unchanged, and a missing end quote is
// tolerated.
QString DequotedStr(const QString& s, QChar q) {
  if (s.size() < 1 || s[0] != q)
    return s;
  QString out;
  int i = 1;
  while (i < s.size()) {
    if (s[i] == q) {
      if (i + 1 < s.size() && s[i + 1] == q) {
        out += q;
        i += 2;
        continue;
      }
      break;
    }
    out += s[i++];
  }
  return out;
}

// Cuts control characters too, but leaves wider blanks such as the no-break space, which
// QString::trimmed would remove.
QString TrimLeft(const QString& s) {
  int i = 0;
  while (i < s.size() && s[i].unicode() <= 0x20)
    ++i;
  return s.mid(i);
}

QString TrimRight(const QString& s) {
  int n = s.size();
  while (n > 0 && s[n - 1].unicode() <= 0x20)
    --n;
  return s.left(n);
}

QString Trim(const QString& s) { return TrimLeft(TrimRight(s)); }

QString StringOfChar(QChar c, int count) { return count > 0 ? QString(count, c) : QString(); }

QString CleanFileNamePart(const QString& name, int maxBytes) {
  QString s;
  s.reserve(name.size());
  for (QChar c : name) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
      continue;
    if (QStringLiteral("\"*/:<>?\\|").contains(c))
      s += u'-';
    else
      s += c;
  }
  // Checked before the leading dots go, since a name of dots alone would otherwise end up empty.
  if (!s.isEmpty() && s.count(u'.') == s.size())
    return QStringLiteral("-");
  while (s.startsWith(u'.'))
    s.remove(0, 1);
  // The limit is in UTF-8 bytes, where a Persian letter takes two, so the size is measured again
  // after each cut. An empty text takes 0 bytes, which ends the loop, so maxBytes must not be
  // negative.
  while (s.toUtf8().size() > maxBytes) {
    s.chop(1);
    // Half of a surrogate pair is not a character, so the high half goes with its low one.
    if (!s.isEmpty() && s.back().isHighSurrogate())
      s.chop(1);
  }
  return s;
}
