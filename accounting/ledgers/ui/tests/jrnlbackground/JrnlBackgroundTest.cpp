// The journal printed in the background (mode 7) on both backends, in
// process and over HTTP: the run reads on its own connection, prints the
// same rows as in the foreground, and releases the template when it ends.
#include "JrnlFixture.h"
#include "accounting/ledgers/ui/JrnlPrn.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "client/Settings.h"
#include "core/DataDef.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/VivURSrvDM.h"
#include "server/tests/CallerModule.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>

#include <optional>

namespace {

// Drops all whitespace, so two texts compare equal however the PDF extraction spaces or breaks
// them: "a b" and "a  b" both become "ab".
QString spaceless(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

}  // namespace

class JrnlBackgroundTest : public JrnlReportTest {
 protected:
  void SetUp() override {
    JrnlReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped() || isHttp())
      return;
    // Each call builds a new module over the fixture's database and sessions, carrying the test
    // process's own uid. The lambda holds this, so it must not outlive the fixture.
    app->LocalModuleFactory = [this]() -> std::unique_ptr<TServerModule> {
      return std::make_unique<TCallerModule>(db->server(), db->name(), *sessions,
                                             TCallerToken{getuid(), QStringLiteral("clerk"), {}});
    };
  }
  void TearDown() override {
    // Cleared before the base tears down, because the factory reads db and sessions through the
    // fixture. app is null when set-up stopped early.
    if (app)
      app->LocalModuleFactory = nullptr;
    JrnlReportTest::TearDown();
  }
};

TEST_P(JrnlBackgroundTest, TheBackgroundPrintShowsTheForegroundsRowsAndReleasesTheTemplate) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TDataSetDef* dsd = JrnlDataDef(jkAggArt)->_DataSetDef();
  const int printKind = JrnlFormKind(jkAggArt);
  const int num = StoreColumnSet(
      *conn, printKind, "TSimpleTemplate",
      SimpleColumnSetDfm(dsd, 101, {{"tr_AccCode", 20}, {"tr_AccName", 70}, {"bal_Deb", 35}, {"bal_Cre", 35}}));
  app->GetSettings()->SetUserMDDef(printKind, num, false);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  QString texts[2];
  int i = 0;
  // The foreground run goes first: texts[0] is the reference, texts[1] the background's result.
  for (int mode : {PrnModePrint, PrnModeBackground}) {
    SCOPED_TRACE(mode);
    TPrnTemplate* t = Create<TJrnlPrnTmpl>(nullptr, printKind, app->GetSettings()->GetMDDefNum(printKind),
                                           JrnlDataDef(jkAggArt), jkAggArt);
    TJ_StatusRec rec;
    rec.LevelKind = 0;
    rec.TillSumState = 0;
    TArtParams p;
    rangeParams(p);
    static_cast<TJrnlPrnTmpl*>(t)->SetContent(rec, p);
    static_cast<TJrnlPrnTmpl*>(t)->ApplyContent(rec, 5);
    const QString pdf = testkit::tempDir() + QStringLiteral("/jrnl-%1.pdf").arg(mode);
    // A PDF left by an earlier run must not be read as this one's output.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    // Taken before the run, which may null t; the QPointer clears itself once the template is
    // destroyed, whoever frees it.
    QPointer<TPrnTemplate> alive(t);
    RunPrnTemplate(t, mode);
    if (mode == PrnModeBackground) {
      EXPECT_EQ(t, nullptr) << "the run takes the template over";
    }
    // A template the run did not take over is still the caller's to free.
    if (t)
      t->Free();
    QElapsedTimer waited;
    waited.start();
    // Events are pumped here so that work posted to this thread can finish; after 60 seconds the
    // wait gives up and the check below fails.
    while (alive && waited.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(5);
    }
    EXPECT_FALSE(alive);
    texts[i++] = spaceless(cupsqueue::PdfPageTexts(pdf).join(QString()));
  }
  SetPrnPageAnalyzer({});
  // Looks for real content first, since two empty texts would also compare equal.
  for (const char* name : {"صندوق", "بانك", "بدهي", SLedgerBeforeRange})
    EXPECT_TRUE(texts[1].contains(spaceless(QString::fromUtf8(name)))) << name << "\n" << texts[1].toStdString();
  EXPECT_EQ(texts[1], texts[0]);
}

VIVUR_CDSFRAME_ROADS(JrnlBackgroundTest);
