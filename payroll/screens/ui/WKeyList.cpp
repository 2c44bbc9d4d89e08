/*
 * Accepts comma-separated whole numbers and rewrites them in plain form for use inside SQL text.
 */
#include "payroll/screens/ui/WKeyList.h"

#include "platform/rtl/Exception.h"

#include <QStringList>

namespace {

bool wklParse(const QString& text, QString& out) {
  out.clear();
  const QStringList parts = text.split(QLatin1Char(','));
  for (const QString& part : parts) {
    bool ok = false;
    const qlonglong n = part.trimmed().toLongLong(&ok);
    // An empty part isn't a number, so "1,,2" and an empty text both fail.
    if (!ok)
      return false;
    if (!out.isEmpty())
      out += QLatin1Char(',');
    // Written from the parsed value: " 7, 008" becomes "7,8".
    out += QString::number(n);
  }
  return !out.isEmpty();
}

}  // namespace

bool IsWKeyList(const QString& text) {
  QString out;
  return wklParse(text, out);
}

QString WCheckedKeyList(const QString& text) {
  QString out;
  if (!wklParse(text, out))
    throw Exception(QStringLiteral("Sys Error: a key list is not made of comma-separated numbers."));
  return out;
}
