// The print of the account due-date status over a code range, on both
// backends, in process and over HTTP: account 2's summary and period rows
// with their Persian labels read back from the PDF with pdftotext, and
// account 3, which has no rows, printed only when masters without rows are
// asked for; a range of accounts read without a statement per account.
#include "DetailPrintRig.h"
#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "core/DataSetDef.h"
#include "platform/data/ProviderStatements.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
QString bare(const QString& s) { return cupsqueue::BareText(s); }
TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

}  // namespace

class DueDateLedgerPrintTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterDateLedgerDDModules();
    RegisterDueDateLedgerDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    addAcc(QStringLiteral("3"), 1, 0, QStringLiteral("سرمايه"));
    const int a = addArt("A20", 20, 20, D(2024, 5, 1), D1, 0, 1, 0);
    // No due date 7, Khordad 1403 45, after the range 9.
    for (const auto& [label, deb, due] : {std::tuple{"N1", 70000, TDateTime(0)}, std::tuple{"M1", 450000, D(2024, 6, 1)},
                                          std::tuple{"W1", 90000, D(2024, 9, 1)}}) {
      const int key = addTrans(label, a, QStringLiteral("2"), 0, 0, 0, 0, 0, deb);
      if (due != 0)
        conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_Key = ?"),
                      {DbValue::fromDateTime(due), key});
    }
    StoreTwoColumnSet(*conn, *app, AccDueDateLedgerKind, AccDueDateLedgerDD_DM->dsd_AccDueDateLedger, "acc_Name",
                      "acc_Code", AccDueDateLedgerDD_DM->dsd_Ledger, "tr_Desc", "bal_Deb");
  }
  // The pages of the print of accounts `from` to `to`.
  QStringList print(bool emptyMasters, const char* from = "2", const char* to = "3") {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    auto* t = Create<TAccDueDateLedgerPrnTmpl>(nullptr);
    struct Free {
      TPrnTemplate* t;
      ~Free() {
        t->Free();
        SetPrnPageAnalyzer({});
      }
    } guard{t};
    TDueDateLedgerParams& p = t->DueParams();
    p.ArtParams().SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
    p.ArtParams().PeriodKind = 4;
    p.ArtParams().FromDate = FY1403();
    p.ArtParams().ToDate = FY1404() - 1;
    for (int n = 1; n < ArtSWSlotCount; ++n)
      p.ArtParams().SWParams(n).StateSet = 0;
    p.DateLedgerKind = dlkSolarMonths;
    p.DateLedgerAppCtrl = dlaWithMovement;
    p.StDueDate = D(2024, 5, 1);
    p.EndDueDate = D(2024, 7, 31);
    p.HideNoDue = p.HideOldDue = p.HideWillDue = false;
    auto& m = static_cast<TMstAccParams&>(p.MasterParams());
    m.FromCode = QString::fromLatin1(from);
    m.ToCode = QString::fromLatin1(to);
    p.SetEachMasterInNewPage(true);
    p.SetPrintEmptyMasters(emptyMasters);
    t->PrepareQuery();
    const QString pdf = testkit::tempDir() + QStringLiteral("/dueledger.pdf");
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    if (!QFileInfo::exists(pdf))
      return {};
    return cupsqueue::PdfPageTexts(pdf, true);
  }
};

TEST_P(DueDateLedgerPrintTest, TheAccountsRowsPrintWithTheirLabelsAndAnEmptyAccountOnlyWhenAsked) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty);
    const QStringList pages = print(empty);
    ASSERT_FALSE(pages.isEmpty());
    const QString all = bare(pages.join(QLatin1Char('\n')));
    for (const char* text : {"بدهي", "جمع عمليات فاقد سررسيد", "خرداد1403", "جمع عمليات سررسيد آينده", "700", "4500", "900"})
      EXPECT_TRUE(all.contains(bare(u(text)))) << text << "\n" << pages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(all.contains(bare(u("سرمايه"))), empty) << pages.join(QLatin1Char('\n')).toStdString();
  }
}

// Twelve accounts, each on a page of its own with its own amount: their
// rows come from the server's batched nested reads, in fewer statements
// than accounts.
TEST_P(DueDateLedgerPrintTest, EachAccountOfARangeGetsItsOwnRowsWithoutAStatementPerAccount) {
  constexpr int kAccounts = 12;
  const int art = addArt("A21", 21, 21, D(2024, 5, 2), D1, 0, 1, 0);
  auto code = [](int n) { return QString::number(7000 + n); };
  auto amount = [](int n) { return 500 + 37 * n; };
  for (int n = 1; n <= kAccounts; ++n) {
    addAcc(code(n), 1, 0, QStringLiteral("حساب %1").arg(n));
    const int key = addTrans("R", art, code(n), 0, 0, 0, 0, 0, 100 * amount(n));
    conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_Key = ?"),
                  {DbValue::fromDateTime(D(2024, 6, 10)), key});
  }
  const int64_t before = ProviderReadStatements();
  const QStringList pages = print(false, "7001", "7012");
  const int64_t statements = ProviderReadStatements() - before;
  ASSERT_EQ(pages.size(), kAccounts) << pages.join(QLatin1Char('\n')).toStdString();
  for (int n = 1; n <= kAccounts; ++n) {
    SCOPED_TRACE(n);
    const QString page = bare(pages[n - 1]);
    EXPECT_TRUE(page.contains(code(n))) << pages[n - 1].toStdString();
    for (int other = 1; other <= kAccounts; ++other)
      EXPECT_EQ(page.contains(QString::number(amount(other))), other == n) << pages[n - 1].toStdString();
  }
  EXPECT_LT(statements, kAccounts);
}

VIVUR_CDSFRAME_ROADS(DueDateLedgerPrintTest);
