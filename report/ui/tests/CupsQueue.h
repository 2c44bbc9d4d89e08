// The test queue of the private CUPS (scripts/test-services.sh) and the
// tools that read back what it printed.
#pragma once

#include "platform/print/Printers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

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

// Whether the PDF at `path` is written to its end: its last line, "%%EOF",
// is the last thing a PDF writer writes.
inline bool PdfWritten(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || f.size() < 16) return false;
  f.seek(f.size() - 16);
  return f.read(16).trimmed().endsWith("%%EOF");
}

// The PDF cups-pdf wrote for a job titled `title`, once written to the end.
inline QString WaitForPdf(const QString& title) {
  const QString out = qEnvironmentVariable("VIVUR_CUPS_OUT");
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 90000) {
    for (const QFileInfo& f : QDir(out).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
      if (f.fileName().contains(title) && PdfWritten(f.filePath())) return f.filePath();
    QThread::msleep(20);
  }
  return {};
}

// Sends the test queue a one-page job of its own and waits for its PDF:
// the queue prints its jobs in the order they came, so every job sent
// before it has then been written (or was never sent). False when the
// marker did not come out.
inline bool QueueDrained() {
  const QString title = QStringLiteral("queuemark%1").arg(QUuid::createUuid().toString(QUuid::Id128));
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("marker.pdf"));
  {
    QPdfWriter w(pdf);
    QPainter p(&w);
    p.drawText(100, 100, title);
  }
  const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
  if (lp.isEmpty()) return false;
  QProcess p;
  p.start(lp, {QStringLiteral("-d"), qEnvironmentVariable("VIVUR_CUPS_PRINTER"), QStringLiteral("-t"), title, pdf});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return false;
  return !WaitForPdf(title).isEmpty();
}

// The text of each page, one entry a page, without the directional marks
// pdftotext adds, in compatibility normal form; with `layout` the texts of
// one printed line stay on one line.
inline QStringList PdfPageTexts(const QString& pdf, bool layout = false) {
  QStringList args{pdf, QStringLiteral("-")};
  if (layout) args.prepend(QStringLiteral("-layout"));
  QStringList pages = Tool("pdftotext", args)
                          .remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E]")))
                          .normalized(QString::NormalizationForm_KC)
                          .split(QLatin1Char('\f'));
  // pdftotext ends every page with a form feed: what follows the last one
  // is no page.
  if (!pages.isEmpty() && pages.last().isEmpty()) pages.removeLast();
  return pages;
}

// A word of a PDF as pdftotext -bbox finds it; Persian text comes glyph by
// glyph.
struct TPdfWord {
  QString text;
  double xMin, yMin, xMax;
};

// The words of a PDF, or of its page `page` (1-based; 0: every page).
inline std::vector<TPdfWord> PdfWords(const QString& pdf, int page = 0) {
  QStringList args{QStringLiteral("-bbox")};
  if (page > 0)
    args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  args << pdf << QStringLiteral("-");
  static const QRegularExpression re(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
  std::vector<TPdfWord> words;
  for (auto it = re.globalMatch(Tool("pdftotext", args)); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
  }
  return words;
}

inline constexpr double PointsPerMm = 72.0 / 25.4;

// Text as a test compares it with what pdftotext read: without spaces
// (pdftotext breaks some Persian words apart), Persian and Arabic digits as
// Latin ones (the print may shape digits), in compatibility normal form.
inline QString BareText(QString s) {
  s.remove(QRegularExpression(QStringLiteral("\\s")));
  for (QChar& c : s) {
    if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)
      c = QChar('0' + (c.unicode() - 0x06F0));
    else if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
      c = QChar('0' + (c.unicode() - 0x0660));
  }
  return s.normalized(QString::NormalizationForm_KC);
}

// pdftotext gives the Persian yeh and keheh where the system's texts hold
// the Arabic letters: the text in compatibility normal form with those two
// as pdftotext reads them.
inline QString PersianLetters(QString s) {
  return s.normalized(QString::NormalizationForm_KC)
      .replace(QChar(0x064A), QChar(0x06CC))
      .replace(QChar(0x0643), QChar(0x06A9));
}

// What is printed on the line of `word` left of it (more than 5 points
// away): its leftmost and rightmost points; none when the word is not
// printed.
inline std::optional<std::pair<double, double>> PdfSpanLeftOf(const QString& pdf, const QString& word) {
  const std::vector<TPdfWord> words = PdfWords(pdf);
  for (const TPdfWord& c : words) {
    if (c.text != word) continue;
    std::optional<std::pair<double, double>> span;
    for (const TPdfWord& w : words)
      if (&w != &c && std::abs(w.yMin - c.yMin) < 2 && w.xMax < c.xMin - 5)
        span =
            span ? std::pair{std::min(span->first, w.xMin), std::max(span->second, w.xMax)} : std::pair{w.xMin, w.xMax};
    return span;
  }
  return std::nullopt;
}

}  // namespace cupsqueue
