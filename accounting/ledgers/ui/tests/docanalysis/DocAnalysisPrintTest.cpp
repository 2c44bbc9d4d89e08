// The print of an account's totals by receipt and payment instrument to a
// PDF, read back with pdftotext: the total rows carry their Persian labels
// in the cheque-book column, each instrument row its amount, and the
// compensating rows print nothing.
#include "DocAnalysisFixture.h"

#include "accounting/ledgers/ui/DocAnalysisPrn.h"
#include "client/Settings.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Ties the two halves of the test together: the column set is stored under this kind and the
// template is constructed with it, so both places must use the same number.
constexpr int DocPrintKind = 962;

class TAccDocPrn : public TDocAnalysisPrnTmpl {
 public:
  TAccDocPrn()
      : TDocAnalysisPrnTmpl(nullptr, DocPrintKind, CFCDocAnalysisDD().dsd_AccDocs, CFCDocAnalysisDD().dd_CFCAccDoc) {}
  using TBaseTransMDRepPrnTmpl::CreateParams;
  // Makes the template work on the fixture's parameter type. Declaring this overload hides the
  // inherited ones, so the using line above is what lets the test call CreateParams(nullptr).
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override {
    return std::make_unique<TProbeDocParams>(CFCDocAnalysisDD().dd_CFCAccDoc, CFCDocAnalysisDD().dsd_AccDocs);
  }
};

}  // namespace

class DocAnalysisPrintTest : public DocAnalysisTest {};

TEST_P(DocAnalysisPrintTest, TotalRowsPrintTheirLabels) {
  // The detail band needs just the two columns the checks read: the description, where the total
  // labels appear, and the debit amount.
  const QString dfm = MasterDetailColumnSetDfm({90, 40}, CFCDocAnalysisDD().dsd_Acc, {"acc_Name", "acc_Code"},
                                               CFCDocAnalysisDD().dsd_AccDocs, {"cfccb_Desc", "cfcd_Deb"});
  app->GetSettings()->SetUserMDDef(DocPrintKind, StoreColumnSet(*conn, DocPrintKind, "TMDTemplate", dfm), false);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  auto* t = Create<TAccDocPrn>();
  // Cleans up on every way out, including the early return of a failed ASSERT; otherwise the page
  // analyzer set above would stay in force for later tests.
  struct Free {
    TPrnTemplate* t;
    ~Free() {
      t->Free();
      SetPrnPageAnalyzer({});
    }
  } guard{t};
  t->CreateParams(nullptr);
  auto& p = static_cast<TDocAnalysisParams&>(*t->Params);
  chooseYear(p.ArtParams());
  // Equal bounds restrict the print to the one account 301.
  p.MasterParams().FromCode = p.MasterParams().ToCode = QStringLiteral("301");
  // Summing all four treatments produces the total rows whose labels are checked below; grouping
  // by instrument detail adds the total for detail 1001.
  p.NoRemState = p.NoDueState = p.OldDueState = p.WillDueState = dtSummed;
  p.GroupByDocDet = true;
  t->PrepareQuery();
  const QString pdf = testkit::tempDir() + QStringLiteral("/docanalysis.pdf");
  // A file left by an earlier run would satisfy the existence check below even if nothing was
  // printed.
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = cupsqueue::BareText(cupsqueue::PdfPageTexts(pdf, true).join(QStringLiteral("\n")));
  for (const char* label : {"جمع عمليات فاقد سررسيد", "جمع عمليات سررسيد شده - فاقد مدرك",
                            "جمع عمليات سررسيد شده - فاقد مانده", "جمع مدارك سررسيد شده تفصيلي 1001"})
    EXPECT_TRUE(text.contains(cupsqueue::BareText(QString::fromUtf8(label)))) << label << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(cupsqueue::BareText(QStringLiteral("اسناد دريافتني"))));
  // The instrument rows' amounts (as stored); the compensating rows'
  // negatives are nowhere.
  EXPECT_TRUE(text.contains(QStringLiteral("100/00"))) << text.toStdString();
  // The debits of A and D, 100 + 30, make the 130 whose negative must not show. The sign is looked
  // for on both sides because text extracted from a right-to-left page may put it on either.
  EXPECT_FALSE(text.contains(QStringLiteral("-130"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("130-"))) << text.toStdString();
}

VIVUR_BOOKS_BACKENDS(DocAnalysisPrintTest);
