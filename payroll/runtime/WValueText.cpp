#include "payroll/runtime/WValueText.h"

#include "platform/rtl/Exception.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

bool allDigits(QStringView s) {
  if (s.isEmpty())
    return false;
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return false;
  return true;
}

}  // namespace

QString WValueText::FromCurr(Currency value) {
  const int64_t raw = value.raw();
  // The magnitude as unsigned, so the smallest value has one too.
  const uint64_t m = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
  QString text = (raw < 0 ? QStringLiteral("-") : QString()) + QString::number(m / 10000);
  if (uint64_t frac = m % 10000) {
    QString f = QStringLiteral("%1").arg(qulonglong(frac), 4, 10, QLatin1Char('0'));
    while (f.endsWith(QLatin1Char('0')))
      f.chop(1);
    text += QLatin1Char('.') + f;
  }
  return text;
}

QString WValueText::FromDouble(double value) {
  if (!std::isfinite(value))
    throw Exception(QStringLiteral("Sys Error - A payroll value is not a finite number"));
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString WValueText::FromInt(int64_t value) { return QString::number(qlonglong(value)); }

QString WValueText::FromDateTime(TDateTime value) {
  QString iso = DateTimeToISO(value);
  iso[10] = QLatin1Char('T');
  return iso;
}

bool WValueText::ToCurr(const QString& text, Currency& value) {
  if (text.size() > MaxNumberLength)
    return false;
  QStringView s(text);
  const bool negative = s.startsWith(QLatin1Char('-'));
  if (negative)
    s = s.mid(1);
  const qsizetype dot = s.indexOf(QLatin1Char('.'));
  const QStringView whole = dot < 0 ? s : s.left(dot);
  const QStringView frac = dot < 0 ? QStringView() : s.mid(dot + 1);
  if (!allDigits(whole) || (dot >= 0 && (!allDigits(frac) || frac.size() > 4)) || whole.size() > 15)
    return false;
  uint64_t m = whole.toULongLong() * 10000;
  static const uint64_t scale[] = {1000, 100, 10, 1};
  if (!frac.isEmpty())
    m += frac.toULongLong() * scale[frac.size() - 1];
  // 15 whole digits fit the unsigned count, not always the signed one:
  // anything past Currency's range is no amount.
  const uint64_t limit = uint64_t(INT64_MAX) + (negative ? 1 : 0);
  if (m > limit)
    return false;
  value = Currency::fromRaw(negative ? int64_t(uint64_t(0) - m) : int64_t(m));
  return true;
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

bool WValueText::ToInt(const QString& text, int64_t& value) {
  if (text.size() > 20)
    return false;
  QStringView s(text);
  if (!allDigits(s.startsWith(QLatin1Char('-')) ? s.mid(1) : s))
    return false;
  bool ok = false;
  const qlonglong v = text.toLongLong(&ok);
  if (!ok)
    return false;
  value = v;
  return true;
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
