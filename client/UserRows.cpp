#include "client/UserRows.h"

QString UserChangeLogEntry(bool created, const QString& accountName, const QString& when) {
  return QStringLiteral("%1-%2-%3").arg(QLatin1String(created ? "C" : "M"), accountName, when);
}

QString PrependUserChangeLog(const QString& entry, const QString& log) {
  const QString text = log.isEmpty() ? entry : entry + QLatin1Char('\r') + log;
  return text.left(UserChangeLogMax);
}
