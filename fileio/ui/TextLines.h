// The lines of a text as a string list takes it: lines end at CR LF, CR or
// LF, and a break at the very end starts no further line. For wide texts
// (QString) and single-byte ones (QByteArray) alike; the import definitions'
// sample and the importers read files with it.
#pragma once

#include <QList>

template <class S>
QList<S> SplitTextLines(const S& text) {
  QList<S> lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const auto c = text.at(i);
    if (c != '\r' && c != '\n')
      continue;
    lines << text.mid(start, i - start);
    if (c == '\r' && i + 1 < n && text.at(i + 1) == '\n')
      ++i;
    start = i + 1;
  }
  if (start < n)
    lines << text.mid(start);
  return lines;
}
