// The date ledger's print reads behind the report's reading window, as its
// screen does: the stoppable window with its message and its stop button
// held back while the server reads (not the plain one of other prints), gone
// once the print runs. Both backends, in process and over HTTP.
#include "DetailPrintRig.h"
#include "LedgerReportFixture.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

class DateLedgerPrintWaitTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterDateLedgerDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
};

TEST_P(DateLedgerPrintWaitTest, ThePrintReadsBehindTheReportsReadingWindow) {
  StoreTwoColumnSet(*conn, *app, AccDateLedgerKind, AccDateLedgerDD_DM->dsd_Acc, "acc_Name", "acc_Code",
                    AccDateLedgerDD_DM->dsd_Ledger, "tr_Desc", "bal_Deb");
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  auto* t = Create<TAccDateLedgerMDRepPrnTmpl>(nullptr);
  TDateLedgerMDRepParams& p = t->DateParams();
  p.ArtParams().SetupForSW(0, true, 15, 15, 0, true, FY1403(), FY1404() - 1, 0, 0);
  p.DateLedgerKind = dlkFiscalYears;
  auto& m = static_cast<TMstAccParams&>(p.MasterParams());
  m.FromCode = QStringLiteral("101");
  m.ToCode = QStringLiteral("101");
  t->PrepareQuery();
  const QString pdf = testkit::tempDir() + QStringLiteral("/dlwait.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  // Each window state: its message, whether it has the stop button, and
  // whether that is on.
  QStringList seen;
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* wait = dynamic_cast<TWaitForm*>(w);
      if (!wait || !wait->isVisible())
        continue;
      const QString state = wait->lbl_Mes1->Caption() +
                            (wait->pnl_Bottom->Visible() ? (wait->btn_Stop->Enabled() ? " stop on" : " stop off") : "");
      if (seen.isEmpty() || seen.back() != state)
        seen << state;
    }
  });
  poll.start();
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  poll.stop();
  SetPrnPageAnalyzer({});
  EXPECT_TRUE(QFileInfo::exists(pdf));
  EXPECT_EQ(seen, QStringList{QString::fromUtf8(SServerReading) + QStringLiteral(" stop off")});
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(dynamic_cast<TWaitForm*>(w) && w->isVisible()) << "a reading window left open";
  if (run)
    run->Free();
}

VIVUR_CDSFRAME_ROADS(DateLedgerPrintWaitTest);
