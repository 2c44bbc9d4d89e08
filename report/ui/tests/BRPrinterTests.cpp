/*
 * Records sample pages in a TBRPrinter, then saves, loads, damages, prints or replays them and
 * compares bytes, page counts and rendered images. A saved file is a 128-byte header followed by
 * one record per page: page number, offset of the next record, the page's data and, in the last
 * four bytes, the offset where this record began. The helpers read and patch these offsets
 * directly, so a change of the layout has to be made in them too. All files go to one temporary
 * directory, where several tests overwrite their own file from case to case.
 */
#include "report/ui/BRPageList.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BRStream.h"
#include "report/ui/tests/PrintFixture.h"

#include "platform/print/Printers.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>
#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace {

QString testDir() {
  // Asked for once, on first use, so that every helper and test in this process works in the same
  // directory.
  static const QString dir = testkit::tempDir();
  return dir;
}
QString tempFile(const QString& name) { return testDir() + QLatin1Char('/') + name; }

QByteArray readFile(const QString& path) {
  QFile f(path);
  // A file that cannot be opened reads as empty, so it shows up as a wrong size or content in the
  // caller's check.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // A failed ASSERT leaves only this function; the calling test records the failure and goes on.
  // The file is closed, and so flushed, on return.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// There is no bounds check: the caller must make sure that four bytes exist at the offset. The
// offset need not be aligned.
qint32 int32At(const QByteArray& b, qint64 at) { return qFromLittleEndian<qint32>(b.constData() + at); }

TEST(BRPrinter, OnePageFileIsHeaderRecordAndPage) {
  TBRPrinter p;
  RecordRun(p, 1);
  const QString path = tempFile(QStringLiteral("one.brp"));
  p.SavePages(path);
  const QByteArray file = readFile(path);
  const qint64 pageBytes = p.FetchPage(1)->Save().size();
  // The 12 bytes are the record's page number and next offset, 4 each, before the page data, and
  // the 4-byte back offset after it.
  EXPECT_EQ(file.size(), 128 + 12 + pageBytes);
  // The back offset names the start of its own record, here 128, directly after the header. A
  // reader can thus find the last page from the end of the file.
  EXPECT_EQ(int32At(file, file.size() - 4), 128);
  EXPECT_EQ(qFromLittleEndian<qint16>(file.constData()), 3);
  EXPECT_EQ(qFromLittleEndian<qint16>(file.constData() + 2), 350);
  // Offset 8 of the header holds the page count, and byte 25 the compression flag: 0 for plain
  // pages, 1 for compressed ones.
  EXPECT_EQ(int32At(file, 8), 1);
  EXPECT_EQ(file[25], 0);
  EXPECT_EQ(int32At(file, 128), 1);
  // The last record has no successor, so its next offset is the end of the file.
  EXPECT_EQ(int32At(file, 132), file.size());
}

TEST(BRPrinter, WrongCallsRaiseTheEngineErrors) {
  TBRPrinter p;
  try {
    p.NewPage();
    FAIL();
  } catch (const EBRError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Illegal call to NewPage"));
  }
  RecordRun(p, 1);
  // The second round shows that a refused call changes nothing: the finished printer refuses again
  // with the same error.
  for (int i = 0; i < 2; ++i) {
    try {
      p.BeginRun();
      FAIL();
    } catch (const EBRError& e) {
      EXPECT_EQ(e.Message, QStringLiteral("چاپگر آماده نيست."));
    }
    EXPECT_THROW(p.NewPage(), EBRError);
  }
  // Resetting drops the recorded pages and makes the printer ready, which is what allows the new
  // run below.
  p.ResetPrinter();
  EXPECT_EQ(p.Status(), TBRPrinterStatus::Ready);
  EXPECT_EQ(p.FetchPage(1), nullptr);
  EXPECT_NO_THROW(RecordRun(p, 2));
}

TEST(BRPrinter, PagesFetchedOnlyInRange) {
  TBRPrinter p;
  EXPECT_EQ(p.FetchPage(1), nullptr);
  RecordRun(p, 3);
  EXPECT_EQ(p.PageCount(), 3);
  EXPECT_EQ(p.FetchPage(0), nullptr);
  EXPECT_EQ(p.FetchPage(4), nullptr);
  ASSERT_NE(p.FetchPage(3), nullptr);
  EXPECT_EQ(p.FetchPage(3)->Size(), QSize(794, 1123));  // A4 at 96 dpi
  // The mark belongs to the page NewPage closes: NewPage(true) before page
  // 2 marks page 1; EndRun closes the last page unmarked.
  EXPECT_TRUE(p.PageSubjectMark(1));
  EXPECT_FALSE(p.PageSubjectMark(2));
  EXPECT_FALSE(p.PageSubjectMark(3));
  // A page that does not exist counts as unmarked; asking for it is no error.
  EXPECT_FALSE(p.PageSubjectMark(9));
}

TEST(BRPrinter, DocumentNameAndPageSelection) {
  TBRPrinter p;
  p.Title = QStringLiteral("دفتر");
  EXPECT_EQ(p.DocumentName(), QStringLiteral("دفتر"));
  // The suffix has no effect until it is enabled; then it is joined to the title with %#% in
  // between.
  p.DocNameSuffix = QStringLiteral("x1");
  EXPECT_EQ(p.DocumentName(), QStringLiteral("دفتر"));
  p.DocNameSuffixEnabled = true;
  EXPECT_EQ(p.DocumentName(), QStringLiteral("دفتر%#%x1"));
  // A limit of 0 leaves that side open: 5 to 0 selects 5 and 6. Range and parity must both hold,
  // so 3 to 4 with Odd leaves only 3. No pages are recorded here; the choice depends on the three
  // fields alone.
  const struct {
    int first, last;
    TBRPageParity parity;
    QList<int> pages;
  } cases[] = {
      {0, 0, TBRPageParity::All, {1, 2, 3, 4, 5, 6}}, {3, 4, TBRPageParity::All, {3, 4}},
      {3, 4, TBRPageParity::Odd, {3}},                {0, 0, TBRPageParity::Even, {2, 4, 6}},
      {5, 0, TBRPageParity::All, {5, 6}},             {0, 2, TBRPageParity::Odd, {1}},
  };
  for (const auto& c : cases) {
    p.FirstPage = c.first;
    p.LastPage = c.last;
    p.PageParity = c.parity;
    QList<int> got;
    for (int n = 1; n <= 6; ++n)
      if (p.PageSelected(n)) got << n;
    EXPECT_EQ(got, c.pages) << c.first << "-" << c.last;
  }
}

// Positions from the paper edge on a 600 dpi printer whose printable area
// starts 4.2 mm in.
TEST(BRPrinter, PrinterFactorsAndOffsets) {
  TBRPrinter p;
  p.Job().SetOutputFile(tempFile(QStringLiteral("offsets.pdf")));
  p.Job().Printer().setResolution(600);
  p.SetPaperSize(TBRPaperSize::A4);
  p.SetDestination(TBRDestination::Printer);
  p.Job().Printer().setPageMargins(QMarginsF(4.2, 4.2, 4.2, 4.2), QPageLayout::Millimeter);
  p.BeginRun();
  // Positions are in tenths of a millimetre, 254 to the inch, so one unit is 600 / 254 = 2.36 dots
  // and the 4.2 mm margin is 42 units.
  EXPECT_DOUBLE_EQ(p.XFactor(), 600 / 254.0);
  EXPECT_DOUBLE_EQ(p.LeftOffset(), 42);
  // The offset is subtracted from positions: (0 - 42) * 600 / 254 = -99.2, which gives -99. Widths
  // ignore it: 2100 * 600 / 254 = 4960.6, which gives 4961.
  EXPECT_EQ(p.ToDeviceX(0), -99);
  EXPECT_EQ(p.ToDeviceX(42), 0);
  EXPECT_EQ(p.ToDeviceWidth(2100), 4961);
  p.AbortRun();
  // The store is at 96 dpi with no offsets.
  TBRPrinter m;
  m.BeginRun();
  EXPECT_EQ(m.ToDeviceX(0), 0);
  // 2100 * 96 / 254 = 793.7 and 2970 * 96 / 254 = 1122.5, rounded to the 794 x 1123 pixels of a
  // stored A4 page.
  EXPECT_EQ(m.ToDeviceWidth(2100), 794);
  EXPECT_EQ(m.ToDeviceHeight(2970), 1123);
  m.AbortRun();
}

TEST(BRPrinter, SavedCompressedReportLoadsWithCompressionOff) {
  TBRPrinter writer;
  RecordRun(writer, 4, true);
  const QString path = tempFile(QStringLiteral("compressed.brp"));
  writer.SavePages(path);
  EXPECT_EQ(readFile(path)[25], 1);
  // The lambda saves the same four pages uncompressed, to have a size to compare with.
  EXPECT_LT(readFile(path).size(), [&] {
    TBRPrinter plain;
    RecordRun(plain, 4, false);
    plain.SavePages(tempFile(QStringLiteral("plain.brp")));
    return readFile(tempFile(QStringLiteral("plain.brp"))).size();
  }());
  TBRPrinter reader;
  // The reader's own setting must not matter: how the pages are unpacked follows from the file.
  reader.SetCompression(false);
  reader.LoadPages(path);
  EXPECT_TRUE(reader.LoadedFromFile());
  EXPECT_EQ(reader.Status(), TBRPrinterStatus::Finished);
  ASSERT_EQ(reader.PageCount(), 4);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(PageImage(reader, n), PageImage(writer, n)) << n;
}

TEST(BRPrinter, LoadedPaperIsRecognisedInFourMillimetreSteps) {
  // The paper's name does not survive saving. A4 and A4Small have the same dimensions, as have
  // Letter and Note, and loading settles on the second of each pair. The orientation does survive.
  const struct {
    TBRPaperSize paper;
    TPrinterOrientation orientation;
    TBRPaperSize loaded;
    TPrinterOrientation loadedOrientation;
  } cases[] = {
      {TBRPaperSize::A4, poLandscape, TBRPaperSize::A4Small, poLandscape},
      {TBRPaperSize::A4, poPortrait, TBRPaperSize::A4Small, poPortrait},
      {TBRPaperSize::Letter, poPortrait, TBRPaperSize::Note, poPortrait},
      {TBRPaperSize::A5, poPortrait, TBRPaperSize::A5, poPortrait},
      {TBRPaperSize::A3, poLandscape, TBRPaperSize::A3, poLandscape},
  };
  for (const auto& c : cases) {
    TBRPrinter p;
    p.SetPaperSize(c.paper);
    p.SetOrientation(c.orientation);
    RecordRun(p, 1);
    const QString path = tempFile(QStringLiteral("paper.brp"));
    p.SavePages(path);
    TBRPrinter q;
    q.LoadPages(path);
    EXPECT_EQ(q.Settings().PaperSize, c.loaded) << PaperSizeName(c.paper).toStdString();
    EXPECT_EQ(q.Settings().Orientation, c.loadedOrientation) << PaperSizeName(c.paper).toStdString();
  }
}

// Page n's record, walked from the header.
qint64 recordOf(const QByteArray& file, int n) {
  // Starts behind the header and follows the next offset n - 1 times, so page 1 is at 128 without
  // a step. The offsets are not checked; use it on intact files only.
  qint64 rec = 128;
  for (int i = 1; i < n; ++i) rec = int32At(file, rec + 4);
  return rec;
}

TEST(BRPageList, PagesAreReachedInAnyOrder) {
  TBRPrinter p;
  RecordRun(p, 10);
  const QString path = tempFile(QStringLiteral("ten.brp"));
  p.SavePages(path);
  const QByteArray file = readFile(path);
  // Index 0 stays unused, so that rec[n] belongs to page n.
  qint64 rec[11];
  for (int n = 1; n <= 10; ++n) rec[n] = recordOf(file, n);
  // Page 10 is where the last four bytes lead; page n - 1 where page n's
  // trailing offset leads.
  EXPECT_EQ(rec[10], int32At(file, file.size() - 4));
  for (int n = 2; n <= 10; ++n) EXPECT_EQ(int32At(file, rec[n] - 4), rec[n - 1]) << n;
  TBRPageList list;
  list.OpenFile(path);
  // The order jumps forwards, backwards and to the end; the offset found must not depend on the
  // page located before.
  for (int n : {1, 5, 2, 10, 9, 3}) EXPECT_EQ(list.LocatePage(n), rec[n]) << n;
  // LocatePage throws for a page outside the list, while FetchPage returns null for it.
  EXPECT_THROW(list.LocatePage(11), EBRError);
  EXPECT_THROW(list.LocatePage(0), EBRError);
  EXPECT_EQ(list.FetchPage(11), nullptr);
}

TEST(BRPrinter, StoreSpillsToAnUnlinkedTemporaryFile) {
  const QString tmp = tempFile(QStringLiteral("spill"));
  QDir().mkpath(tmp);
  // TMPDIR is shared by the whole process, so the old value is kept and put back after the block.
  const QByteArray oldTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(tmp));
  {
    TBRPrinter p;
    RecordRun(p, 30, false, 40);
    // A precondition of the test: if the pages fitted within the memory limit, nothing would spill
    // and the checks below would prove nothing.
    ASSERT_GT(p.FetchPage(1)->Save().size() * 30, TBRStream::DefaultMemoryLimit);
    // An unlinked file has no directory entry but stays readable through its open descriptor, so
    // the directory is empty while the pages can still be fetched.
    EXPECT_EQ(QDir(tmp).entryList(QDir::Files | QDir::Hidden).size(), 0);
    EXPECT_EQ(PageImage(p, 30), PageImage(p, 30));
    EXPECT_FALSE(PageImage(p, 17).isNull());
  }
  qputenv("TMPDIR", oldTmp);
  // With a limit of 10 bytes, writing 20 moves the stream out of memory.
  TBRStream s(10);
  EXPECT_TRUE(s.InMemory());
  s.Write(QByteArray(20, 'x'));
  EXPECT_FALSE(s.InMemory());
  EXPECT_EQ(s.Size(), 20);
  char b[20];
  EXPECT_TRUE(s.ReadAt(0, b, 20));
  // Twenty bytes from offset 1 would end at 21, past the size of 20; such a read fails and is not
  // shortened.
  EXPECT_FALSE(s.ReadAt(1, b, 20));
}

// A failing save (the file size limit stops the copy) leaves the old
// report whole.
TEST(BRPrinter, FailedSaveKeepsTheOldFile) {
  TBRPrinter small;
  RecordRun(small, 1);
  const QString path = tempFile(QStringLiteral("keep.brp"));
  small.SavePages(path);
  const QByteArray before = readFile(path);
  TBRPrinter big;
  RecordRun(big, 40, false, 30);
  // By default this signal ends the process when a write passes the size limit. Ignored, it lets
  // the write fail with an error that SavePages can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limited = old;
  // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
  // again. The limit leaves 1000 bytes more than the one-page report, far too few for 40 pages.
  limited.rlim_cur = rlim_t(before.size() + 1000);
  setrlimit(RLIMIT_FSIZE, &limited);
  EXPECT_THROW(big.SavePages(path), EFCreateError);
  // The limit holds for every file this process writes, so it is lifted before anything else is
  // done.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(readFile(path), before);
  // The pattern also matches a partial copy whose name begins with the report's; none may be left
  // behind.
  const QStringList left = QDir(testDir()).entryList({QStringLiteral("keep.brp*")}, QDir::Files);
  EXPECT_EQ(left, QStringList{QStringLiteral("keep.brp")});
  // The failed save must not have cost the printer its pages: the same object now saves all 40.
  big.SavePages(path);
  TBRPrinter back;
  back.LoadPages(path);
  EXPECT_EQ(back.PageCount(), 40);
}

TEST(BRPrinter, MissingFileRaisesTheFileError) {
  TBRPrinter p;
  RecordRun(p, 2);
  EXPECT_THROW(p.LoadPages(tempFile(QStringLiteral("none.brp"))), EFOpenError);
  // The file is opened before anything is replaced, so the two recorded pages are still there.
  EXPECT_EQ(p.PageCount(), 2);
  EXPECT_FALSE(p.LoadedFromFile());
}

// Damaged and foreign files: the damaged-file error naming the file, and
// the printer keeps what it had.
TEST(BRPrinter, DamagedFilesAreRefused) {
  TBRPrinter source;
  RecordRun(source, 3);
  const QString good = tempFile(QStringLiteral("good.brp"));
  source.SavePages(good);
  const QByteArray file = readFile(good);
  // Returns a copy of the intact file with one 32-bit number replaced, so that each case has a
  // single fault.
  auto with = [&](qint64 at, qint32 v) {
    QByteArray b = file;
    qToLittleEndian(v, b.data() + at);
    return b;
  };
  QByteArray emf = file;
  std::memcpy(emf.data() + 4, "\0\0\0\0", 4);
  QByteArray otherVersion = with(12, 2);
  QByteArray compressedFlag = file;
  compressedFlag[25] = 7;
  const qint64 rec2 = recordOf(file, 2);
  // Offset 8 is the page count, rec2 the second page's number and rec2 + 4 its next offset. The
  // value 130 lies before rec2, so following it would lead backwards; 129 in the last four bytes
  // misses the start of the last record.
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"header only", file.left(128)},
      {"truncated", file.left(file.size() - 10)},
      {"garbage appended", file + QByteArray(64, 'z')},
      {"foreign payload", emf},
      {"other payload version", otherVersion},
      {"unknown compression", compressedFlag},
      {"more pages than the file holds", with(8, 100000)},
      {"negative page count", with(8, -1)},
      {"page numbers out of order", with(rec2, 3)},
      {"next record outside the file", with(rec2 + 4, 0x7FFFFFFF)},
      {"next record before this one", with(rec2 + 4, 130)},
      {"back link wrong", with(file.size() - 4, 129)},
  };
  for (const auto& c : cases) {
    const QString path = tempFile(QStringLiteral("damaged.brp"));
    writeFile(path, c.bytes);
    TBRPrinter p;
    // The printer holds two pages and the damaged file comes from a report of three, so a load
    // that replaced anything before failing would show in the count or in the image of page 1.
    RecordRun(p, 2);
    const QImage page1 = PageImage(p, 1);
    try {
      p.LoadPages(path);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const EBRError& e) {
      EXPECT_EQ(e.Message, QStringLiteral("فايل گزارش ذخيره شده معتبر نيست: %1").arg(path)) << c.name;
    }
    EXPECT_EQ(p.PageCount(), 2) << c.name;
    EXPECT_FALSE(p.LoadedFromFile()) << c.name;
    EXPECT_EQ(PageImage(p, 1), page1) << c.name;
  }
}

TEST(BRPrinter, DamagedCompressedPageIsRefusedWhenFetched) {
  TBRPrinter source;
  RecordRun(source, 3, true);
  const QString path = tempFile(QStringLiteral("cpage.brp"));
  source.SavePages(path);
  const QByteArray file = readFile(path);
  const qint64 rec2 = recordOf(file, 2);
  // The number at rec2 + 8 is the size stated for the compressed page. The values are the largest
  // integer, one far too small, a negative one and 268435456.
  for (qint32 stated : {0x7FFFFFFF, 10, -5, 1 << 28}) {
    QByteArray b = file;
    qToLittleEndian(stated, b.data() + rec2 + 8);
    writeFile(path, b);
    TBRPrinter p;
    // Loading does not unpack the pages, so it succeeds; the wrong size is found only when page 2
    // is fetched, and page 1 stays readable.
    p.LoadPages(path);
    EXPECT_NE(p.FetchPage(1), nullptr);
    EXPECT_THROW(p.FetchPage(2), EBRError) << stated;
  }
}

// The pages of a run into a PDF file through the printer job.
QString printedPdf(int first, int last, TBRPageParity parity, const QString& name) {
  TBRPrinter p;
  // All six pages are stored first; range and parity are set afterwards and take effect in
  // PrintPages.
  RecordRun(p, 6);
  const QString pdf = tempFile(name);
  p.Job().SetOutputFile(pdf);
  p.FirstPage = first;
  p.LastPage = last;
  p.PageParity = parity;
  p.PrintPages();
  return pdf;
}

QString tool(const char* name, const QStringList& args) {
  const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
  // A tool that is not installed gives empty output, the same as one that printed nothing.
  if (path.isEmpty()) return {};
  QProcess proc;
  proc.start(path, args);
  proc.waitForFinished(60000);
  return QString::fromUtf8(proc.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(tool("pdfinfo", {pdf}));
  // Without a page count in the output the result is -1, which no expected count equals.
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST(BRPrinter, RecordedPagesPrintWithTheirRangeAndParity) {
  VIVUR_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(), "pdfinfo");
  const struct {
    int first, last;
    TBRPageParity parity;
    int pages;
  } cases[] = {{0, 0, TBRPageParity::All, 6}, {3, 4, TBRPageParity::All, 2}, {3, 4, TBRPageParity::Odd, 1},
               {0, 0, TBRPageParity::Even, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(pdfPages(printedPdf(c.first, c.last, c.parity, QStringLiteral("range.pdf"))), c.pages)
        << c.first << "-" << c.last;
  // The count alone would not tell which page was printed, so the text of the PDF is searched for
  // the page numbers.
  const QString odd = tool("pdftotext", {printedPdf(3, 4, TBRPageParity::Odd, QStringLiteral("odd.pdf")),
                                         QStringLiteral("-")});
  EXPECT_TRUE(odd.contains(QStringLiteral("3"))) << odd.toStdString();
  EXPECT_FALSE(odd.contains(QStringLiteral("4"))) << odd.toStdString();
}

TEST(BRPrinter, RunToThePrinterSendsOnlyTheChosenPages) {
  VIVUR_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(), "pdfinfo");
  const struct {
    int first, last;
    TBRPageParity parity;
    int pages;
  } cases[] = {{0, 0, TBRPageParity::All, 6}, {3, 4, TBRPageParity::All, 2}, {3, 4, TBRPageParity::Odd, 1}};
  for (const auto& c : cases) {
    TBRPrinter p;
    const QString pdf = tempFile(QStringLiteral("direct.pdf"));
    // Removes the PDF of the case before, so that an old file cannot supply the count.
    QFile::remove(pdf);
    p.Job().SetOutputFile(pdf);
    p.FirstPage = c.first;
    p.LastPage = c.last;
    p.PageParity = c.parity;
    bool afterPrint = false;
    p.OnAfterPrint = [&] { afterPrint = true; };
    p.SetDestination(TBRDestination::Printer);
    // Range and parity are set before the run, since the pages go to the printer as they are
    // drawn. The loop still draws all six; the printer leaves out those not chosen.
    p.BeginRun();
    for (int n = 1; n <= 6; ++n) {
      p.NewPage();
      DrawSamplePage(p, n);
    }
    p.EndRun();
    EXPECT_TRUE(afterPrint);
    EXPECT_EQ(pdfPages(pdf), c.pages) << c.first << "-" << c.last;
  }
}

// A writer thread appends pages while this thread reads them: every page
// read is whole.
TEST(BRPrinter, PreviewReadsWhileAWorkerWrites) {
  for (int round = 0; round < 3; ++round) {
    TBRPrinter p;
    // Only the middle round compresses its pages.
    p.SetCompression(round == 1);
    p.BeginRun();
    std::atomic<bool> done = false;
    std::thread writer([&] {
      for (int n = 1; n <= 40; ++n) {
        p.NewPage();
        DrawSamplePage(p, n, 10);
      }
      p.EndRun();
      done = true;
    });
    int fetched = 0;
    // The second condition keeps the loop going until a page has been read, even if the writer
    // finishes before this thread starts reading.
    while (!done || fetched == 0) {
      // The newest page may still be being drawn, so reading stops one short of it. Each pass
      // takes at most the last three complete pages; with a count of 0 or 1 the inner loop does
      // not run.
      const int stored = p.PageCount() - 1;
      for (int n = stored; n >= 1 && n > stored - 3; --n) {
        const std::unique_ptr<TPagePicture> page = p.FetchPage(n);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Size(), QSize(794, 1123));
        ++fetched;
      }
    }
    writer.join();
    EXPECT_EQ(p.PageCount(), 40);
    EXPECT_GT(fetched, 0);
    // Lets events queued for this thread during the run be handled while the printer still exists.
    QCoreApplication::processEvents();
  }
}

// The child side of the test below: renders a saved report it is given.
TEST(BRPrinterChild, RenderSavedReport) {
  const QString file = qEnvironmentVariable("VIVUR_BRP_CHILD_FILE");
  // In an ordinary run of all tests the variable is not set and the test is skipped.
  if (file.isEmpty()) GTEST_SKIP() << "run by SavedReportReplaysInAnotherProcess";
  TBRPrinter p;
  p.LoadPages(file);
  for (int n = 1; n <= p.PageCount(); ++n)
    ASSERT_TRUE(PageImage(p, n).save(qEnvironmentVariable("VIVUR_BRP_CHILD_OUT") + QStringLiteral("/%1.png").arg(n)));
}

TEST(BRPrinter, SavedReportReplaysInAnotherProcess) {
  TBRPrinter p;
  RecordRun(p, 3, true);
  const QString file = tempFile(QStringLiteral("child.brp"));
  p.SavePages(file);
  const QString out = tempFile(QStringLiteral("child-out"));
  QDir().mkpath(out);
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("VIVUR_BRP_CHILD_FILE"), file);
  env.insert(QStringLiteral("VIVUR_BRP_CHILD_OUT"), out);
  child.setProcessEnvironment(env);
  // Starts this same test program again with a filter that picks only the child test; file and
  // output directory travel in the environment.
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=BRPrinterChild.*")});
  ASSERT_TRUE(child.waitForFinished(60000));
  ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
  for (int n = 1; n <= 3; ++n) {
    const QImage theirs(out + QStringLiteral("/%1.png").arg(n));
    // A skipped child would also exit with 0, so the missing image is what would reveal it.
    ASSERT_FALSE(theirs.isNull()) << n;
    // An image read from PNG can have another pixel format than the rendered one, and images of
    // different formats may compare unequal; both are converted first.
    EXPECT_EQ(theirs.convertToFormat(QImage::Format_ARGB32), PageImage(p, n).convertToFormat(QImage::Format_ARGB32))
        << n;
  }
}

}  // namespace
