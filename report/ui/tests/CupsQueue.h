// The test queue of the private CUPS (scripts/test-services.sh) and the
// tools that read back what it printed.
#pragma once

#include "platform/print/Printers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace cupsqueue {

inline QString Tool(const char* name, const QStringList& args) {
  QProcess p;
  p.start(QStandardPaths::findExecutable(QString::fromLatin1(name)), args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

inline int PdfPages(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Tool("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline bool Ready() {
  const QString q = qEnvironmentVariable("VIVUR_CUPS_PRINTER");
  return !q.isEmpty() && PrinterNames().contains(q) && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The PDF cups-pdf wrote for a job titled `title`, once written to the end.
inline QString WaitForPdf(const QString& title) {
  const QString out = qEnvironmentVariable("VIVUR_CUPS_OUT");
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 90000) {
    for (const QFileInfo& f : QDir(out).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
      if (f.fileName().contains(title) && f.size() > 0) {
        qint64 size = -1;
        while (size != QFileInfo(f.filePath()).size()) {
          size = QFileInfo(f.filePath()).size();
          QThread::msleep(300);
        }
        return f.filePath();
      }
    QThread::msleep(200);
  }
  return {};
}

// The text of each page, without the directional marks pdftotext adds,
// in compatibility normal form; with `layout` the texts of one printed
// line stay on one line.
inline QStringList PdfPageTexts(const QString& pdf, bool layout = false) {
  QStringList args{pdf, QStringLiteral("-")};
  if (layout) args.prepend(QStringLiteral("-layout"));
  return Tool("pdftotext", args)
      .remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E]")))
      .normalized(QString::NormalizationForm_KC)
      .split(QLatin1Char('\f'));
}

// What is printed on the line of `word` left of it (more than 5 points
// away): its leftmost and rightmost points, from pdftotext -bbox, which
// gives Persian text glyph by glyph; none when the word is not printed.
inline std::optional<std::pair<double, double>> PdfSpanLeftOf(const QString& pdf, const QString& word) {
  struct Word {
    QString text;
    double xMin, yMin, xMax;
  };
  const QString html = Tool("pdftotext", {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  static const QRegularExpression re(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
  std::vector<Word> words;
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
  }
  for (const Word& c : words) {
    if (c.text != word) continue;
    std::optional<std::pair<double, double>> span;
    for (const Word& w : words)
      if (&w != &c && std::abs(w.yMin - c.yMin) < 2 && w.xMax < c.xMin - 5)
        span =
            span ? std::pair{std::min(span->first, w.xMin), std::max(span->second, w.xMax)} : std::pair{w.xMin, w.xMax};
    return span;
  }
  return std::nullopt;
}

}  // namespace cupsqueue
