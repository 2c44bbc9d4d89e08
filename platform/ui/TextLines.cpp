/*
 * Rewrites line breaks for Qt in two passes.
 */
#include "platform/ui/TextLines.h"

QString QtLineBreaks(const QString& text) {
  if (!text.contains(QLatin1Char('\r'))) return text;
  QString out = text;
  // Pairs go first, or "\r\n" would yield two breaks.
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}
