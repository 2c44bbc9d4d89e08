/*
 * Does exact decimal arithmetic on a signed 64-bit count of ten-thousandths, so 1.25 is held as
 * 12500. Products and quotients are worked out in 128 bits, rounded half to even by divRoundEven
 * and narrowed by checked, which throws EOverflow instead of wrapping. Text is parsed from its
 * decimal digits without passing through floating point, with the same rounding. Parsing and
 * toString take the decimal separator from FormatSettings, so their results depend on that shared
 * setting.
 */
#include "platform/rtl/Currency.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"

#include <cmath>
#include <cfenv>

namespace {

[[noreturn]] void overflow() { throw EOverflow(QStringLiteral("Currency value out of range")); }

int64_t checked(__int128 v) {
  if (v > INT64_MAX || v < INT64_MIN)
    overflow();
  return int64_t(v);
}

// n / d rounded to nearest, ties to even (d != 0).
__int128 divRoundEven(__int128 n, __int128 d) {
  // Moves the sign to n, so the remainder can be compared with a positive divisor.
  if (d < 0) {
    n = -n;
    d = -d;
  }
  __int128 q = n / d;
  __int128 r = n % d;
  if (r < 0)
    r = -r;
  __int128 twice = r * 2;
  // Division truncates toward zero, so a step away from zero rounds up in size. The sign comes
  // from n because q may be 0: -7000 / 10000 gives q = 0 and must become -1. On a tie, 25000 /
  // 10000 stays 2 and 35000 / 10000 becomes 4.
  if (twice > d || (twice == d && (q % 2 != 0)))
    q += (n < 0) ? -1 : 1;
  return q;
}

}  // namespace

Currency Currency::fromInt64(int64_t units) { return fromRaw(checked(__int128(units) * Scale)); }

Currency Currency::fromLongDouble(long double value) {
  // NaN gets its own error here; the range test below would report it as an overflow.
  if (std::isnan(value))
    throw EConvertError(QStringLiteral("Invalid floating point operation"));
  // The current mode (to nearest, ties to even): rint, as nearbyint rounds
  // but without saving and restoring the whole floating-point environment
  // around it, which costs a hundred times the rounding. It may only set
  // the inexact flag, which every scaled fraction sets anyway.
  long double scaled = std::rint(value * Scale);
  // The upper bound is exclusive because 2^63 does not fit in int64_t, while -2^63 does.
  // Infinities fail here too, before the cast, which would be undefined for them.
  if (!(scaled >= -9223372036854775808.0L && scaled < 9223372036854775808.0L))
    overflow();
  return fromRaw(int64_t(scaled));
}

Currency Currency::fromDouble(double value) {
  // Scaling in extended precision keeps e.g. 0.00005 exactly at the tie.
  return fromLongDouble((long double)value);
}

int64_t Currency::round() const { return int64_t(divRoundEven(v_, Scale)); }

// Rounding 1.2350 to 2 decimals uses unit 100: 12350 / 100 is a tie, 123 is odd, so the result is
// 1.24. A negative count rounds to tens, hundreds and so on. Rounding up near the limit can
// overflow, hence the check.
Currency Currency::roundTo(int decimals) const {
  if (decimals >= 4)
    return *this;
  __int128 unit = 1;
  for (int i = decimals; i < 4; ++i)
    unit *= 10;
  return fromRaw(checked(divRoundEven(v_, unit) * unit));
}

Currency Currency::abs() const {
  // The lowest value has no positive counterpart in 64 bits.
  if (v_ == INT64_MIN)
    overflow();
  return fromRaw(v_ < 0 ? -v_ : v_);
}

Currency Currency::operator-() const {
  if (v_ == INT64_MIN)
    overflow();
  return fromRaw(-v_);
}

Currency Currency::operator+(Currency o) const {
  int64_t r;
  if (__builtin_add_overflow(v_, o.v_, &r))
    overflow();
  return fromRaw(r);
}

Currency Currency::operator-(Currency o) const {
  int64_t r;
  if (__builtin_sub_overflow(v_, o.v_, &r))
    overflow();
  return fromRaw(r);
}

Currency Currency::operator*(Currency o) const {
  // The raw product carries the scale twice, so one is divided out: 1.5 * 0.0003 is 45000 / 10000,
  // a tie that gives 0.0004.
  return fromRaw(checked(divRoundEven(__int128(v_) * o.v_, Scale)));
}

Currency Currency::operator/(Currency o) const {
  if (o.v_ == 0)
    throw EZeroDivide(QStringLiteral("Division by zero"));
  // Scaling before dividing keeps the four decimals: 1 / 3 is 100000000 / 30000, or 0.3333.
  return fromRaw(checked(divRoundEven(__int128(v_) * Scale, o.v_)));
}

// A plain integer carries no scale, so the product is exact and needs no rounding.
Currency Currency::operator*(int64_t n) const { return fromRaw(checked(__int128(v_) * n)); }

Currency Currency::operator/(int64_t n) const {
  if (n == 0)
    throw EZeroDivide(QStringLiteral("Division by zero"));
  return fromRaw(checked(divRoundEven(v_, n)));
}

QString Currency::toFixed(int decimals, QChar sep) const {
  if (decimals < 0)
    decimals = 0;
  if (decimals > 4)
    decimals = 4;
  Currency r = roundTo(decimals);
  // Widened so that the lowest value can be negated. The sign is taken after rounding, so -0.004
  // at two decimals prints "0.00" without a minus.
  __int128 v = r.v_;
  bool neg = v < 0;
  if (neg)
    v = -v;
  uint64_t whole = uint64_t(v / Scale);
  uint64_t frac = uint64_t(v % Scale);
  QString s = QString::number(whole);
  if (decimals > 0) {
    // Padded to four digits before cutting, or 0.05, a fraction of 500, would print as "50"
    // instead of "05".
    QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
    s += sep;
    s += f.left(decimals);
  }
  if (neg && r.v_ != 0)
    s.prepend(QLatin1Char('-'));
  return s;
}

QString Currency::toString() const {
  QString s = toFixed(4, FormatSettings().DecimalSeparator);
  int dot = s.indexOf(FormatSettings().DecimalSeparator);
  if (dot >= 0) {
    int end = s.size();
    while (end > dot + 1 && s[end - 1] == QLatin1Char('0'))
      --end;
    // When only zeros followed the separator, it goes too: "2.0000" becomes "2", "1.5000" becomes
    // "1.5".
    if (end == dot + 1)
      end = dot;
    s.truncate(end);
  }
  return s;
}

// Returns false for malformed or out-of-range text and leaves out untouched then.
bool Currency::tryFromString(const QString& text, Currency& out) {
  QString t = text.trimmed();
  if (t.isEmpty())
    return false;
  QChar dec = FormatSettings().DecimalSeparator;
  int i = 0, n = t.size();
  bool neg = false;
  if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) {
    neg = t[i] == QLatin1Char('-');
    ++i;
  }
  // Collect the digits as a decimal mantissa with a power of ten.
  QString digits;
  int exp10 = 0;
  bool any = false, seenDot = false;
  for (; i < n; ++i) {
    QChar c = t[i];
    // isDigit also accepts Persian and other digits, whose codes would break the subtraction of
    // '0' below.
    if (c.isDigit() && c.unicode() < 128) {
      digits += c;
      any = true;
      if (seenDot)
        --exp10;
    } else if (!seenDot && (c == dec || c == QLatin1Char('.'))) {
      seenDot = true;
    } else {
      break;
    }
  }
  if (!any)
    return false;
  if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    ++i;
    bool eneg = false;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
      eneg = t[i] == QLatin1Char('-');
      ++i;
    }
    int e = 0;
    bool edig = false;
    for (; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i) {
      // Capped so that a long exponent cannot overflow the int.
      e = std::min(e * 10 + (t[i].unicode() - '0'), 100000);
      edig = true;
    }
    if (!edig)
      return false;
    exp10 += eneg ? -e : e;
  }
  if (i != n)
    return false;
  // value = digits * 10^exp10; we need digits * 10^(exp10+4) rounded.
  int shift = exp10 + 4;
  // Strip leading zeros to keep the arithmetic small.
  int lead = 0;
  while (lead < digits.size() - 1 && digits[lead] == QLatin1Char('0'))
    ++lead;
  digits = digits.mid(lead);
  // Zero returns before the size tests, so "0e999" is accepted.
  if (digits == QLatin1String("0")) {
    out = Currency();
    return true;
  }
  if (shift >= 0) {
    // Twenty digits fit easily in 128 bits, so the loops below cannot overflow before the range
    // test.
    if (digits.size() + shift > 20)
      return false;  // far beyond the range
    __int128 v = 0;
    for (QChar c : digits)
      v = v * 10 + (c.unicode() - '0');
    for (int k = 0; k < shift; ++k)
      v *= 10;
    if (neg)
      v = -v;
    if (v > INT64_MAX || v < INT64_MIN)
      return false;
    out = fromRaw(int64_t(v));
    return true;
  }
  // Drop -shift digits with round half to even, looking at every dropped digit.
  int drop = -shift;
  QString keep = drop >= digits.size() ? QString() : digits.left(digits.size() - drop);
  // When more digits are dropped than exist, zeros go in front: "0.000001" has digit "1" and drop
  // 2, giving "01", which rounds to 0.
  QString gone = drop >= digits.size() ? QString(drop - digits.size(), QLatin1Char('0')) + digits
                                       : digits.right(drop);
  if (keep.size() > 20)
    return false;
  __int128 v = 0;
  for (QChar c : keep)
    v = v * 10 + (c.unicode() - '0');
  int first = gone[0].unicode() - '0';
  bool restZero = true;
  for (int k = 1; k < gone.size(); ++k)
    if (gone[k] != QLatin1Char('0')) {
      restZero = false;
      break;
    }
  // "0.00015" keeps 1 and drops 5, a tie on an odd digit, so it becomes 0.0002; "0.00005" keeps
  // nothing and becomes 0.
  if (first > 5 || (first == 5 && (!restZero || (v % 2 != 0))))
    ++v;
  if (neg)
    v = -v;
  if (v > INT64_MAX || v < INT64_MIN)
    return false;
  out = fromRaw(int64_t(v));
  return true;
}

Currency Currency::fromString(const QString& text) {
  Currency c;
  // Text beyond the range also ends here, as EConvertError and not EOverflow.
  if (!tryFromString(text, c))
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
  return c;
}

Currency StrToCurrDef(const QString& s, Currency def) {
  Currency c;
  return Currency::tryFromString(s, c) ? c : def;
}
