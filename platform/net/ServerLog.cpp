/*
 * Formats one event into fixed stack buffers and sends it to standard error behind a local time
 * stamp; a second function cleans client text before a caller passes it in as an argument.
 */
#include "platform/net/ServerLog.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

void ServerLog(const char* format, ...) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  char text[2048];
  va_list args;
  va_start(args, format);
  // Text past 2047 bytes is cut off, never written beyond the buffer.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // One write per line: lines of several threads do not interleave.
  std::fprintf(stderr, "%s.%03ld vivur-server: %s\n", stamp, now.tv_nsec / 1000000, text);
}

QByteArray ServerLogText(const QString& text, int maxChars) {
  QString shown = text.left(maxChars);
  for (QChar& ch : shown)
    if (ch.unicode() < 0x20 || ch.unicode() == 0x7f || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
      ch = QLatin1Char('?');
  return shown.toUtf8();
}
