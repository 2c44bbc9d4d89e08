// Print templates over a real server on both backends, in process and over
// HTTP: the stored template chain and column set shape what is printed
// (read back from the PDF), the test queue gets the job, and a background
// print reads its data on its own thread (in process through a server
// module and database connection of its own), shows a data error of its
// thread on its wait form and stops when the user stops it.
#include "PrintDbFixture.h"
#include "ModalSteps.h"

#include <QPointer>
#include <QTimer>

namespace {

using PrnTemplateDbTest = PrintDbTest;

TEST_P(PrnTemplateDbTest, StoredChainAndColumnSetShapeThePrintedList) {
  const int root = insertTemplate(
      onTitle(label("lblRoot", "ROOT-A", 500) + label("lblMark", "MARK-ROOT", 0) + titleExpr()),
      QStringLiteral("پايه"), 0);
  const int middle = insertTemplate(onTitle(changed("lblMark", "MARK-MIDDLE") + label("lblMid", "MID-B", 1000)),
                                    QStringLiteral("مياني"), root);
  const int leaf = insertTemplate(onTitle(changed("lblMark", "MARK-LEAF")), QString(), middle);
  const int colSet = insertColumnSet(columnSetText(), QStringLiteral("دو ستون"), leaf);
  // A shipped column set (maker id 5) over the root alone.
  insertColumnSet(columnSetText(), QStringLiteral("ارسالي"), root, 5);

  struct Case {
    const char* name;
    int mdNum;
    QStringList present, absent;
    QString templateDesc, columnSetDesc;
  } cases[] = {
      {"leaf of three with its column set", colSet,
       {"ROOT-A", "MID-B", "MARK-LEAF", "COL-NAME", "COL-CODE", "واحد 1", "واحد 40"},
       {"MARK-ROOT", "MARK-MIDDLE"}, QStringLiteral("مياني"), QStringLiteral("دو ستون")},
      {"shipped column set over the root", -5, {"ROOT-A", "MARK-ROOT", "COL-NAME", "واحد 40"}, {"MID-B", "MARK-LEAF"},
       QStringLiteral("پايه"), QStringLiteral("ارسالي")},
      {"no shipped row for 0: the compiled design", 0, {}, {"ROOT-A", "COL-NAME", "واحد 1"}, QString(), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString title = newTitle("chain");
    const QString pdf = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(title);
    TPrnTemplate* t = makeTemplate(c.mdNum);
    printToFile(t, pdf);
    analyzed = 0;
    RunPrnTemplate(t, PrnModePrint);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->Prepared);
    EXPECT_EQ(analyzed, 1);
    EXPECT_EQ(t->Report->TemplateDesc(), c.templateDesc);
    EXPECT_EQ(t->Report->ColumnSetDesc(), c.columnSetDesc);
    EXPECT_EQ(t->Report->ReportTitle, title);
    t->Free();
    const QString text = pdfText(pdf);
    if (c.present.isEmpty()) {
      // The compiled design prints no rows, only its empty bands.
      EXPECT_TRUE(QFileInfo::exists(pdf));
    } else {
      EXPECT_TRUE(text.contains(title)) << text.left(300).toStdString();
    }
    for (const QString& s : c.present) EXPECT_TRUE(text.contains(norm(s))) << s.toStdString();
    for (const QString& s : c.absent) EXPECT_FALSE(text.contains(norm(s))) << s.toStdString();
  }

  // The same list on the test queue, and its first page as a picture.
  const QString title = newTitle("queue");
  TPrnTemplate* t = makeTemplate(colSet);
  t->Report->PrinterSettings()->PrinterIndex = queueIndex();
  RunPrnTemplate(t, PrnModePrint);
  t->Free();
  const QString queued = cupsqueue::WaitForPdf(title);
  ASSERT_FALSE(queued.isEmpty());
  EXPECT_GE(cupsqueue::PdfPages(queued), 1);
  const QString png = testkit::tempDir() + QStringLiteral("/") + title;
  cupsqueue::Tool("pdftoppm", {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                               QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), queued, png});
  QImage page(png + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  int dark = 0;
  for (int y = 0; y < page.height(); y += 2)
    for (int x = 0; x < page.width(); x += 2) dark += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(dark, 100);
  if (backend() == DbBackend::SQLite && !isHttp()) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(dir);
    EXPECT_TRUE(page.save(dir + QStringLiteral("/print-template-list-page1.png")));
  }
}

TEST_P(PrnTemplateDbTest, ModesOtherThanPrintAndBackground) {
  // Preview: no page analysis; the template is the preview's now.
  newTitle("preview");
  TPrnTemplate* t = makeTemplate(0);
  QPointer<QWidget> alive(t);
  RunPrnTemplate(t, PrnModePreview);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(analyzed, 0);
  ASSERT_FALSE(alive.isNull());
  auto* held = static_cast<TPrnTemplate*>(alive.data());
  EXPECT_TRUE(held->Prepared);
  held->Free();
  // A modal preview returns once the user closed it, the template still
  // the caller's.
  newTitle("modal preview");
  t = makeTemplate(0);
  t->PreviewModal = true;
  int shownPages = -1;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    TBRPrinter* p = t->Report->BRPrinter();
    if (!p || !p->ShowingPreview() || p->PageCount() == 0)
      return;
    shownPages = p->PageCount();
    closer.stop();
    p->CloseOpenPreview();
  });
  closer.start(20);
  RunPrnTemplate(t, PrnModePreview);
  ASSERT_NE(t, nullptr) << "the modal preview is the caller's";
  EXPECT_GE(shownPages, 1) << "the preview was shown before the call returned";
  EXPECT_FALSE(t->Report->BRPrinter() && t->Report->BRPrinter()->ShowingPreview());
  EXPECT_EQ(analyzed, 0);
  t->Free();
  // Another value prepares and fits the page but prints nothing.
  newTitle("nothing");
  t = makeTemplate(0);
  t->Report->PrinterSettings()->PrinterIndex = queueIndex();
  RunPrnTemplate(t, 3);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->Prepared);
  EXPECT_TRUE(t->DynCDS->Active());
  EXPECT_EQ(analyzed, 1);
  // No run generated a page.
  EXPECT_EQ(t->Report->PageCount, 0);
  t->Free();
  // An open dataset is refused.
  t = makeTemplate(0);
  t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  t->DynCDS->OpenOrCreate();
  try {
    t->PrepareTheReport(false);
    ADD_FAILURE() << "prepared";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromLatin1(SDynCDSActiveInDesign));
  }
  t->Free();
}

TEST_P(PrnTemplateDbTest, BackgroundPrintReadsOnThePrintThread) {
  const QString title = newTitle("background");
  TPrnTemplate* t = makeTemplate(0);
  t->Report->PrinterSettings()->PrinterIndex = queueIndex();
  QPointer<QWidget> alive(t);
  QThread* readOn = nullptr;
  IAppServer* readThrough = nullptr;
  IAppServer* own = nullptr;
  t->DynCDS->OrvaBeforeGetRecords = [&, t](TOrvaCDS* ds, TDOMDocument&) {
    readOn = QThread::currentThread();
    readThrough = ds->AppServer;
    own = t->ThreadConnection() ? &t->ThreadConnection()->Server() : nullptr;
  };
  const int made = modulesMade;
  RunPrnTemplate(t, PrnModeBackground);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(analyzed, 1);
  ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
  EXPECT_FALSE(cupsqueue::WaitForPdf(title).isEmpty());
  ASSERT_NE(readOn, nullptr);
  EXPECT_NE(readOn, QThread::currentThread());
  EXPECT_NE(readThrough, nullptr);
  EXPECT_EQ(readThrough, own);
  EXPECT_NE(readThrough, static_cast<IAppServer*>(app->DCOMConn()));
  if (isHttp()) {
    // A transport connection of its own, joined to the user's session.
    EXPECT_NE(readThrough, &app->TheDCOMConn()->AppServer());
  } else {
    // A server module of its own, over its own database connection.
    EXPECT_EQ(modulesMade, made + 1);
  }
  // Released apart from the template, after it.
  EXPECT_TRUE(waitUntil([&] { return findWaitForm() == nullptr; }));
}

TEST_P(PrnTemplateDbTest, ADataErrorOfThePrintThreadShowsOnItsWaitForm) {
  newTitle("failing");
  TPrnTemplate* t = makeTemplate(0);
  t->Report->PrinterSettings()->PrinterIndex = queueIndex();
  QPointer<QWidget> alive(t);
  // Prepared without reading; the thread's read then finds no table.
  conn->execute(QStringLiteral("alter table _Units rename to _UnitsGone"));
  RunPrnTemplate(t, PrnModeBackground);
  TZpdWaitForm* w = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (w = findWaitForm()) && w->Failed; }));
  EXPECT_EQ(w->GetText(), QString::fromUtf8(SPrintErrorCaption));
  EXPECT_FALSE(w->ErrorText.isEmpty());
  EXPECT_TRUE(w->ErrorText.contains(QStringLiteral("_units"), Qt::CaseInsensitive)) << w->ErrorText.toStdString();
  EXPECT_EQ(w->lbl_StdMsg->GetText(), QStringLiteral("خطا: \u200E%1\u200E").arg(w->ErrorText));
  EXPECT_TRUE(waitUntil([&] { return alive.isNull(); }));
  QPointer<QWidget> form(w);
  w->btn_StopClick(nullptr);
  EXPECT_TRUE(waitUntil([&] { return form.isNull(); }, 5000));
  conn->execute(QStringLiteral("alter table _UnitsGone rename to _Units"));
}

TEST_P(PrnTemplateDbTest, StopCancelsABackgroundPrint) {
  // Stopped as the print starts (most often before its thread has begun
  // the run), and stopped while the thread reads its rows.
  QStringList titles;
  for (const bool atOnce : {true, false}) {
    SCOPED_TRACE(atOnce ? "at once" : "during the read");
    const QString title = newTitle(atOnce ? "stoppedatonce" : "stopped");
    titles << title;
    TPrnTemplate* t = makeTemplate(0);
    t->Report->PrinterSettings()->PrinterIndex = queueIndex();
    TBandReport* report = t->Report;
    QPointer<QWidget> alive(t);
    // The thread waits at its read until the user has stopped the print.
    std::atomic<bool> stopped = atOnce;
    t->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument&) {
      while (!stopped) QThread::msleep(5);
    };
    RunPrnTemplate(t, PrnModeBackground);
    if (atOnce) report->Cancel();
    TZpdWaitForm* w = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (w = findWaitForm()) != nullptr || alive.isNull(); }));
    QPointer<QWidget> form(w);
    if (!atOnce) {
      ModalSteps steps;
      steps.Answer(mrYes);
      w->btn_StopClick(nullptr);
      EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SPrintStopQuestion)});
      EXPECT_TRUE(w->Stopped);
      stopped = true;
    }
    EXPECT_TRUE(waitUntil([&] { return alive.isNull() && form.isNull(); }));
  }
  // Nothing reaches the queue: a job sent after them comes out alone.
  ASSERT_TRUE(cupsqueue::QueueDrained());
  for (const QString& title : titles)
    EXPECT_TRUE(QDir(qEnvironmentVariable("VIVUR_CUPS_OUT")).entryList({QStringLiteral("*%1*").arg(title)}).isEmpty())
        << title.toStdString();
}

}  // namespace

VIVUR_CDSFRAME_ROADS(PrnTemplateDbTest);
