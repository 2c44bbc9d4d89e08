// Print templates over a real server on both backends, in process and over
// HTTP: the stored template chain and column set shape what is printed
// (read back from the PDF), the test queue gets the job, and a background
// print reads its data on its own thread (in process through a server
// module and database connection of its own), shows a data error of its
// thread on its wait form and stops when the user stops it.
#include "CDSFrameFixture.h"
#include "ModalSteps.h"

#include "core/DataDef.h"
#include "platform/data/ServerModule.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/HttpConnection.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/PrintConnection.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdWaitForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QThread>
#include <atomic>

namespace {

QString norm(const QString& s) { return s.normalized(QString::NormalizationForm_KC); }

// Each template of the chain adds or changes labels on the title band.
// Labels sit 45 mm wide in a row under the title (native units: 0.1 mm).
QString label(const char* name, const char* caption, int left) {
  return QStringLiteral(
             "      object %1: TBRLabel\n"
             "        Size.Values = (\n          40\n          %3\n          55\n          450)\n"
             "        Caption = '%2'\n"
             "      end\n")
      .arg(QLatin1String(name), QLatin1String(caption))
      .arg(left);
}
QString changed(const char* name, const char* caption) {
  return QStringLiteral("      inherited %1: TBRLabel\n        Caption = '%2'\n      end\n")
      .arg(QLatin1String(name), QLatin1String(caption));
}
QString onTitle(const QString& body) {
  return QStringLiteral(
             "inherited PrnTemplate: TSimpleTemplate\n"
             "  inherited Report: TBandReport\n"
             "    inherited TitleBnd: TBRBand\n%1"
             "    end\n"
             "  end\n"
             "end\n")
      .arg(body);
}

class PrnTemplateDbTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
    insertUnits(40);
    savedTitle = app->dd_Units->DescZpd;
    SetLocalModuleMaker([this](TServerModule&) -> std::unique_ptr<TServerModule> {
      ++modulesMade;
      return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
    });
    SetPrnPageAnalyzer([this](TCustomBandReport*) { ++analyzed; });
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    SetLocalModuleMaker({});
    if (app) app->dd_Units->DescZpd = savedTitle;
    CDSFrameTest::TearDown();
  }

  // A job title no other run prints under.
  QString newTitle(const char* what) {
    static int n = 0;
    const QString t = QStringLiteral("%1-%2-%3-%4")
                          .arg(QLatin1String(what),
                               QString::fromStdString(CDSFrameParamName(
                                   ::testing::TestParamInfo<std::tuple<DbBackend, Road>>(GetParam(), 0))))
                          .arg(getpid())
                          .arg(++n);
    app->dd_Units->DescZpd = t;
    return t;
  }
  int insertTemplate(const QString& dfm, const QString& desc, int parent) {
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm, pt_ParentNum) "
                                        "values (?, 7, 1, ?, ?) returning pt_Num"));
    cmd.bindAll({DbValue(desc), DbValue(dfm), parent ? DbValue(parent) : DbValue()});
    return int(cmd.executeReturningKey());
  }
  int insertColumnSet(const QString& dfm, const QString& desc, int templateNum, int orvaId = 0) {
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, "
                                        "pmd_Order, pmd_Dfm) values (?, ?, ?, 7, 1, ?) returning pmd_Num"));
    cmd.bindAll({orvaId ? DbValue(orvaId) : DbValue(), DbValue(templateNum), DbValue(desc), DbValue(dfm)});
    return int(cmd.executeReturningKey());
  }
  // A column set of two columns: captions in the rows' header, the unit's
  // name and code in the rows.
  QString columnSetText() {
    RegisterZpdMetaDataClasses();
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    for (double w : {90.0, 60.0}) md->AppendColumn()->SetWidth(w);
    auto row = [&](const char* band, TZpdMetaDataBandType type) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i) r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(type);
      r->SetHeight(6);
      return r;
    };
    TZpdRow* hdr = row("HdrBand", btHdr);
    hdr->Cell(0)->SetFixCap(QStringLiteral("COL-NAME"));
    hdr->Cell(1)->SetFixCap(QStringLiteral("COL-CODE"));
    TZpdRow* det = row("DetailBand", btSubDet);
    const char* fields[] = {"ut_Name", "ut_Code"};
    for (int i = 0; i < 2; ++i) {
      det->Cell(i)->SetCellContentKind(ckField);
      det->Cell(i)->SetDataSetDef(app->dsd_Units);
      det->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    const QString text = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    return text;
  }
  TSimpleTemplate* makeTemplate(int mdNum) {
    auto* t = Create<TSimpleTemplate>(nullptr, true, 7, mdNum, app->SingleMDCDS(), app->SingleZpdCDS(),
                                      static_cast<IAppServer*>(app->DCOMConn()), app->dd_Units);
    return t;
  }
  int queueIndex() const { return int(PrinterNames().indexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))); }
  // Prints to a PDF file of its own: Qt's writer keeps the text.
  static void printToFile(TPrnTemplate* t, const QString& file) {
    t->Report->BeforePrint = [file](TCustomBandReport* r, bool&) { r->BRPrinter()->Job().SetOutputFile(file); };
  }
  static bool waitUntil(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(5);
    }
    return done();
  }
  static TZpdWaitForm* findWaitForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TZpdWaitForm*>(w); f && !f->HasState(csDestroying)) return f;
    return nullptr;
  }

  QString savedTitle;
  std::atomic<int> modulesMade = 0;
  int analyzed = 0;
};

TEST_P(PrnTemplateDbTest, StoredChainAndColumnSetShapeThePrintedList) {
  const int root = insertTemplate(
      onTitle(label("lblRoot", "ROOT-A", 500) + label("lblMark", "MARK-ROOT", 0) +
              QStringLiteral("      object exTitle: TBRExpr\n"
                             "        Size.Values = (\n          40\n          0\n          5\n          1800)\n"
                             "        Expression = 'REPORTTITLE'\n"
                             "      end\n")),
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
    const QString text = cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'));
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
    // The session is bound to the transport connection that logged in:
    // the thread reads through its server object, never the broker.
    EXPECT_EQ(readThrough, &app->TheDCOMConn()->AppServer());
  } else {
    // A server module of its own, over its own database connection.
    EXPECT_EQ(modulesMade, made + 1);
  }
  EXPECT_EQ(findWaitForm(), nullptr);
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
  const QString title = newTitle("stopped");
  TPrnTemplate* t = makeTemplate(0);
  t->Report->PrinterSettings()->PrinterIndex = queueIndex();
  QPointer<QWidget> alive(t);
  // The thread waits at its read until the user has stopped the print.
  std::atomic<bool> stopped = false;
  t->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument&) {
    while (!stopped) QThread::msleep(5);
  };
  RunPrnTemplate(t, PrnModeBackground);
  TZpdWaitForm* w = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (w = findWaitForm()) != nullptr; }));
  QPointer<QWidget> form(w);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    w->btn_StopClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SPrintStopQuestion)});
  }
  EXPECT_TRUE(w->Stopped);
  stopped = true;
  EXPECT_TRUE(waitUntil([&] { return alive.isNull() && form.isNull(); }));
  // Nothing reaches the queue.
  QThread::msleep(3000);
  EXPECT_TRUE(QDir(qEnvironmentVariable("VIVUR_CUPS_OUT")).entryList({QStringLiteral("*%1*").arg(title)}).isEmpty());
}

}  // namespace

VIVUR_CDSFRAME_ROADS(PrnTemplateDbTest);
