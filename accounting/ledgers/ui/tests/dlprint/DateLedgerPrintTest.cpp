// The print of the account date ledger over a code range, on both backends,
// in process and over HTTP: each account on a page of its own with its
// period captions and amounts, read back from the PDF with pdftotext.
#include "DetailPrintRig.h"
#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

class DateLedgerPrintTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterDateLedgerDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  // A column set of the report's kind: the account's name heading it, each
  // period's caption and debit under it.
  void columnSet() {
    StoreTwoColumnSet(*conn, *app, AccDateLedgerKind, AccDateLedgerDD_DM->dsd_Acc, "acc_Name", "acc_Code",
                      AccDateLedgerDD_DM->dsd_Ledger, "tr_Desc", "bal_Deb");
  }
};

TEST_P(DateLedgerPrintTest, EachAccountPrintsItsPeriodsOnItsOwnPage) {
  // 101: L1 in Farvardin 12,300, L3 in Ordibehesht 4,500; 1_1: L2 in
  // Ordibehesht 900.
  for (const auto& [label, deb] :
       {std::pair{"L1", qint64(123000000)}, std::pair{"L3", qint64(45000000)}, std::pair{"L2", qint64(9000000)}})
    for (const auto& [k, l] : Labels)
      if (l == QLatin1String(label))
        conn->execute(QStringLiteral("update _Transes set tr_Deb = ? where tr_Key = ?"),
                      {DbValue(Currency::fromRaw(deb)), DbValue(k)});
  columnSet();
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  auto* t = Create<TAccDateLedgerMDRepPrnTmpl>(nullptr);
  struct Free {
    TPrnTemplate* t;
    ~Free() {
      t->Free();
      SetPrnPageAnalyzer({});
    }
  } guard{t};
  TDateLedgerMDRepParams& p = t->DateParams();
  p.ArtParams().SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = FY1403();
  p.ArtParams().ToDate = EncodeDate(2024, 5, 20);  // to the end of Ordibehesht
  for (int n = 1; n < ArtSWSlotCount; ++n)
    p.ArtParams().SWParams(n).StateSet = 0;
  p.DateLedgerKind = dlkSolarMonths;
  p.DateLedgerAppCtrl = dlaWithMovement;
  auto& m = static_cast<TMstAccParams&>(p.MasterParams());
  m.FromCode = QStringLiteral("101");
  m.ToCode = QStringLiteral("1_1");
  p.SetEachMasterInNewPage(true);
  p.SetPrintEmptyMasters(false);
  t->PrepareQuery();
  const QString pdf = testkit::tempDir() + QStringLiteral("/dateledger.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
  ASSERT_GE(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
  const QString first = cupsqueue::BareText(pages[0]), second = cupsqueue::BareText(pages[1]);
  // Amounts print as the screens show them, as stored.
  for (const char* text : {"صندوق", "فروردين1403", "ارديبهشت1403", "12300", "4500"})
    EXPECT_TRUE(first.contains(cupsqueue::BareText(u(text)))) << text << "\n" << pages[0].toStdString();
  EXPECT_FALSE(first.contains(cupsqueue::BareText(u("زير گروه ويژه"))));
  for (const char* text : {"زير گروه ويژه", "ارديبهشت1403", "900"})
    EXPECT_TRUE(second.contains(cupsqueue::BareText(u(text)))) << text << "\n" << pages[1].toStdString();
  EXPECT_FALSE(second.contains(cupsqueue::BareText(u("فروردين1403"))));
}

VIVUR_CDSFRAME_ROADS(DateLedgerPrintTest);
