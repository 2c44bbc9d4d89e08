#include "payroll/runtime/WValueText.h"

#include "platform/rtl/Exception.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The readers of numbers take the text in whatever form it came: a value
// stream's attribute is read where the parsed request keeps it, as UTF-8.
char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(QLatin1Char c) { return c.unicode(); }
char16_t unit(char c) { return static_cast<unsigned char>(c); }

template <typename View>
bool allDigits(View s) {
  if (s.isEmpty())
    return false;
  for (qsizetype i = 0; i < s.size(); ++i)
    if (unit(s[i]) < u'0' || unit(s[i]) > u'9')
      return false;
  return true;
}

// The value of the digits the caller proved digits; false when it does
// not fit 64 bits.
template <typename View>
bool digitsValue(View s, uint64_t& v) {
  v = 0;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const uint64_t d = unit(s[i]) - u'0';
    if (v > (UINT64_MAX - d) / 10)
      return false;
    v = v * 10 + d;
  }
  return true;
}

template <typename View>
bool toCurr(View s, Currency& value) {
  if (s.size() > WValueText::MaxNumberLength)
    return false;
  const bool negative = !s.isEmpty() && unit(s[0]) == u'-';
  if (negative)
    s = s.sliced(1);
  qsizetype dot = -1;
  for (qsizetype i = 0; i < s.size() && dot < 0; ++i)
    if (unit(s[i]) == u'.')
      dot = i;
  const View whole = dot < 0 ? s : s.first(dot);
  const View frac = dot < 0 ? View() : s.sliced(dot + 1);
  if (!allDigits(whole) || (dot >= 0 && (!allDigits(frac) || frac.size() > 4)) || whole.size() > 15)
    return false;
  // 15 whole and 4 fraction digits fit.
  uint64_t m = 0, f = 0;
  digitsValue(whole, m);
  digitsValue(frac, f);
  m *= 10000;
  static const uint64_t scale[] = {1000, 100, 10, 1};
  if (!frac.isEmpty())
    m += f * scale[frac.size() - 1];
  // 15 whole digits fit the unsigned count, not always the signed one:
  // anything past Currency's range is no amount.
  const uint64_t limit = uint64_t(INT64_MAX) + (negative ? 1 : 0);
  if (m > limit)
    return false;
  value = Currency::fromRaw(negative ? int64_t(uint64_t(0) - m) : int64_t(m));
  return true;
}

template <typename View>
bool toInt(View s, int64_t& value) {
  if (s.size() > 20)
    return false;
  const bool negative = !s.isEmpty() && unit(s[0]) == u'-';
  const View digits = negative ? s.sliced(1) : s;
  uint64_t m = 0;
  if (!allDigits(digits) || !digitsValue(digits, m) || m > uint64_t(INT64_MAX) + (negative ? 1 : 0))
    return false;
  value = negative ? int64_t(uint64_t(0) - m) : int64_t(m);
  return true;
}

}  // namespace

QString WValueText::FromCurr(Currency value) {
  char buf[32];
  return QString::fromLatin1(CurrText(value, buf));
}

const char* WValueText::CurrText(Currency value, char (&buf)[32]) {
  const int64_t raw = value.raw();
  // The magnitude as unsigned, so the smallest value has one too.
  const uint64_t m = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
  // Written backwards from the end of the buffer: the fraction without its
  // trailing zeros, the whole part, the sign.
  char* const end = buf + sizeof buf - 1;
  *end = 0;
  char* p = end;
  uint64_t frac = m % 10000;
  if (frac) {
    int digits = 4;
    for (; frac % 10 == 0; frac /= 10)
      --digits;
    for (; digits > 0; --digits, frac /= 10)
      *--p = char('0' + frac % 10);
    *--p = '.';
  }
  uint64_t whole = m / 10000;
  do {
    *--p = char('0' + whole % 10);
    whole /= 10;
  } while (whole);
  if (raw < 0)
    *--p = '-';
  return p;
}

QString WValueText::FromDouble(double value) {
  if (!std::isfinite(value))
    throw Exception(QStringLiteral("Sys Error - A payroll value is not a finite number"));
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString WValueText::FromInt(int64_t value) {
  char buf[32];
  return QString::fromLatin1(IntText(value, buf));
}

const char* WValueText::IntText(int64_t value, char (&buf)[32]) {
  *std::to_chars(buf, buf + sizeof buf - 1, value).ptr = 0;
  return buf;
}

QString WValueText::FromDateTime(TDateTime value) {
  QString iso = DateTimeToISO(value);
  iso[10] = QLatin1Char('T');
  return iso;
}

bool WValueText::ToCurr(QAnyStringView text, Currency& value) {
  return text.visit([&value](auto s) { return toCurr(s, value); });
}

bool WValueText::ToDouble(const QString& text, double& value) {
  static const QRegularExpression form(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]{1,3})?$"));
  if (text.size() > MaxNumberLength || !form.match(text).hasMatch())
    return false;
  bool ok = false;
  const double d = text.toDouble(&ok);
  if (!ok || !std::isfinite(d))
    return false;
  value = d;
  return true;
}

bool WValueText::ToInt(QAnyStringView text, int64_t& value) {
  return text.visit([&value](auto s) { return toInt(s, value); });
}

bool WValueText::ToDateTime(const QString& text, TDateTime& value) {
  static const QRegularExpression form(
      QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}$"));
  if (!form.match(text).hasMatch())
    return false;
  QString iso = text;
  iso[10] = QLatin1Char(' ');
  return TryISOToDateTime(iso, value);
}
