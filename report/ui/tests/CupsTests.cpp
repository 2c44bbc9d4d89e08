// Printing through the private CUPS of the test run (scripts/test-services.sh):
// jobs go to a cups-pdf queue whose PDF files are read back with pdfinfo and
// pdftotext, and the job's attributes with ipptool.
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/tests/PrintFixture.h"

#include "platform/print/Printers.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace {

// Read once, when the test program starts; an unset variable gives an empty string, which
// cupsReady() answers with false.
const QString kQueue = qEnvironmentVariable("VIVUR_CUPS_PRINTER");
const QString kOut = qEnvironmentVariable("VIVUR_CUPS_OUT");

// The tests pass this to VIVUR_REQUIRE before they print. The queue has to be among the printers
// the platform lists, since QueuePrinter looks it up there by name.
bool cupsReady() {
  return !kQueue.isEmpty() && PrinterNames().contains(kQueue) &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("ipptool")).isEmpty();
}

// Blocks for up to 60 seconds and returns standard output alone. The exit code and error output
// are dropped, so a tool that fails shows up as text in which the callers' patterns find nothing.
QString run(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(QStandardPaths::findExecutable(tool), args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString waitForPdf(const QString& title) { return cupsqueue::WaitForPdf(title); }

// A printer on the test queue with a fresh title per job.
struct QueuePrinter {
  TBRPrinter p;
  QString title;
  // The process id keeps titles apart from earlier runs' files.
  explicit QueuePrinter(const QString& name)
      : title(QStringLiteral("vivur-%1-%2").arg(name).arg(QCoreApplication::applicationPid())) {
    // indexOf gives -1 for a queue that is not listed, so cupsReady() has to hold before a
    // QueuePrinter is made.
    p.SetPrinterIndex(int(PrinterNames().indexOf(kQueue)));
    p.Title = title;
  }
};

// For each page of the PDF, the page number whose mark it shows.
QList<int> printedMarks(const QString& pdf) {
  const QString prefix = testkit::tempDir() + QStringLiteral("/mark");
  run("pdftoppm", {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-gray"), pdf, prefix});
  QList<int> found;
  // The folder is taken from the prefix, so the listing looks where pdftoppm wrote. pdftoppm pads
  // its page numbers to equal length, which makes name order page order.
  const QStringList files = QDir(QFileInfo(prefix).path()).entryList({QStringLiteral("mark*.pgm")}, QDir::Files, QDir::Name);
  for (const QString& f : files) {
    const QImage img(QFileInfo(prefix).path() + QLatin1Char('/') + f);
    if (img.isNull()) ADD_FAILURE() << "unreadable " << f.toStdString();
    // Native units are tenths of a millimetre, so 2100 is the width of A4. At 40 dpi the image is
    // about 331 pixels wide, or roughly 0.158 pixels per unit.
    const double pxPerNative = img.width() / 2100.0;
    // All six places are probed on each page: a page with two marks adds two numbers and a page
    // without a mark adds none, so either one makes the list differ from the expected pages.
    for (int n = 1; n <= 6; ++n) {
      // The sample lies 30 units right of the mark's left position and 2530 units down, about
      // pixel row 398. A point outside the image counts as no mark.
      const QPoint centre(int((PageMarkX(n) + 30) * pxPerNative), int(2530 * pxPerNative));
      if (img.valid(centre) && qGray(img.pixel(centre)) < 100) found << n;
    }
  }
  if (files.isEmpty()) ADD_FAILURE() << "no pages rendered from " << pdf.toStdString();
  return found;
}

int pages(const QString& pdf) {
  // Without a "Pages:" line the answer is -1, which can't equal the size of a list.
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST(Cups, RunsPrintTheirChosenPagesToTheQueue) {
  VIVUR_REQUIRE(cupsReady(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  // A range of 0 to 0 stands for the whole run. In the last case range and parity work together: 3
  // to 4 leaves two pages, and Odd keeps page 3.
  const struct {
    const char* name;
    int first, last;
    TBRPageParity parity;
    QList<int> printed;
  } cases[] = {
      {"all", 0, 0, TBRPageParity::All, {1, 2, 3, 4, 5, 6}},
      {"three-four", 3, 4, TBRPageParity::All, {3, 4}},
      {"odd", 3, 4, TBRPageParity::Odd, {3}},
  };
  for (const auto& c : cases) {
    QueuePrinter q(QString::fromLatin1(c.name));
    RecordRun(q.p, 6);
    q.p.FirstPage = c.first;
    q.p.LastPage = c.last;
    q.p.PageParity = c.parity;
    q.p.PrintPages();
    const QString pdf = waitForPdf(q.title);
    ASSERT_FALSE(pdf.isEmpty()) << c.name;
    // The count catches an extra blank page, which printedMarks() would pass over.
    EXPECT_EQ(pages(pdf), c.printed.size()) << c.name;
    // The queue's PostScript round trip keeps no text that pdftotext can
    // read back, so the pages are told by the place of their mark.
    EXPECT_EQ(printedMarks(pdf), c.printed) << c.name;
  }
}

struct JobCase {
  const char* name;
  int copies;
  bool collate, duplex;
  TPrinterOrientation orientation;
  TBRPaperSize paper;
  int customWidth, customLength;  // native units
  QString pageSize;                // pdfinfo's "Page size" in points
  QStringList attributes;          // lines ipptool shows for the job
};

// Writes a small ipptool request and returns the printed reply. ipptool itself fills in $uri from
// the address argument and $job-id from the -d definition.
QString jobAttributes(int jobId) {
  const QString test = testkit::tempDir() + QStringLiteral("/job.test");
  QFile f(test);
  f.open(QIODevice::WriteOnly);
  f.write("{\n NAME \"job\"\n OPERATION get-job-attributes\n GROUP operation\n"
          " ATTR charset attributes-charset utf-8\n ATTR language attributes-natural-language en\n"
          " ATTR uri printer-uri $uri\n ATTR integer job-id $job-id\n"
          " ATTR keyword requested-attributes all\n STATUS successful-ok\n}\n");
  // Closing flushes the request to disk before ipptool opens it.
  f.close();
  // CUPS_SERVER may be a socket path, whose slashes must be encoded to stay within the host part.
  // Both values go into one arg() call because it replaces in a single pass: with chained calls,
  // the "%2" of an encoded "%2F" would be taken for the second placeholder.
  const QString uri = QStringLiteral("ipp://%1/printers/%2")
                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(qEnvironmentVariable("CUPS_SERVER"))), kQueue);
  return run("ipptool", {QStringLiteral("-tv"), QStringLiteral("-d"), QStringLiteral("job-id=%1").arg(jobId), uri, test});
}

TEST(Cups, DeviceSettingsReachTheJob) {
  VIVUR_REQUIRE(cupsReady(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  // The custom paper is 1000 x 1500 tenths of a millimetre: 100 mm is 283.46 points and 150 mm is
  // 425.2, hence "283 x 425". The landscape case still expects an upright A5 page, as the turn is
  // looked for in the job's orientation attribute.
  const JobCase cases[] = {
      {"copies", 2, true, false, poPortrait, TBRPaperSize::A4, 0, 0, QStringLiteral("595 x 842"),
       {QStringLiteral("copies (integer) = 2"), QStringLiteral("Collate (boolean) = true"),
        QStringLiteral("sides (keyword) = one-sided")}},
      {"duplex", 1, false, true, poPortrait, TBRPaperSize::A4, 0, 0, QStringLiteral("595 x 842"),
       {QStringLiteral("sides (keyword) = two-sided-short-edge")}},
      {"landscape-a5", 1, false, false, poLandscape, TBRPaperSize::A5, 0, 0, QStringLiteral("421 x 595"),
       {QStringLiteral("media (keyword) = A5"), QStringLiteral("orientation-requested (enum) = landscape")}},
      {"custom", 1, false, false, poPortrait, TBRPaperSize::Custom, 1000, 1500, QStringLiteral("283 x 425"), {}},
  };
  for (const JobCase& c : cases) {
    QueuePrinter q(QString::fromLatin1(c.name));
    q.p.SetPaperSize(c.paper);
    q.p.SetPaperWidth(c.customWidth);
    q.p.SetPaperLength(c.customLength);
    q.p.SetOrientation(c.orientation);
    // Paper and orientation are set before the pages are recorded; copies, collation and duplex
    // come after, so they have to reach the job from settings made on a finished recording.
    RecordRun(q.p, 2);
    q.p.SetCopies(c.copies);
    q.p.SetCollate(c.collate);
    q.p.SetDuplex(c.duplex);
    q.p.PrintPages();
    const QString pdf = waitForPdf(q.title);
    ASSERT_FALSE(pdf.isEmpty()) << c.name;
    const QString info = run("pdfinfo", {pdf});
    // Fractions are cut off, not rounded. The width's fraction is the second group, which makes
    // the height the third.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+(\\d+)(\\.\\d+)? x (\\d+)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_EQ(size.captured(1) + QStringLiteral(" x ") + size.captured(3), c.pageSize) << c.name << info.toStdString();
    // The job number is taken from the PDF's file name, where it follows "job_".
    const QRegularExpressionMatch job = QRegularExpression(QStringLiteral("job_(\\d+)")).match(pdf);
    ASSERT_TRUE(job.hasMatch()) << pdf.toStdString();
    const QString attrs = jobAttributes(job.captured(1).toInt());
    for (const QString& a : c.attributes) EXPECT_TRUE(attrs.contains(a)) << c.name << ": " << a.toStdString() << "\n" << attrs.toStdString();
  }
}

}  // namespace
