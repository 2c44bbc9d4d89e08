// The prints of the workspace's two lists, as their print commands make
// them on a system with the shipped column sets: the Persian captions and
// the amounts in groups on the PDF pdftotext reads, cleared rows on pale
// green, the amounts of another currency in that currency, the dialog with
// the printer's page alone.
#include "admin/ShippedDefinitions.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/tests/CupsQueue.h"
#include "treasury/reconciliation/ReconShippedForms.h"
#include "treasury/reconciliation/ui/ReconPrn.h"
#include "treasury/reconciliation/ui/tests/ReconLinesFixture.h"
#include "treasury/reconciliation/ui/tests/ReconPdf.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>

namespace {

QString rpBare(const char* s) { return cupsqueue::BareText(cupsqueue::PersianLetters(QString::fromUtf8(s))); }

class ReconPrints : public ReconLinesTest {
 protected:
  void SetUp() override {
    ReconLinesTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReconShippedForms());
    // A voucher line and a statement line of 12,345, both cleared.
    transLine(3, 12345, 0, 9);
    extLine(3, 4, 9, 12345, 0);
    conn->execute(QStringLiteral("update _Transes set tr_CheckMarks = 1 where tr_Order = 3"));
    conn->execute(QStringLiteral("update _ExtTranses set etr_Checked = 1 where etr_OrderNum = 3"));
    openLists();
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    ReconLinesTest::TearDown();
  }
  QString printed(TPrnTemplate* run, const char* file) { return ReconPrintedText(run, file); }
  // The detail band's colour row by row.
  static QStringList rowColours(TReconLinesPrnTmpl* t) {
    QStringList colours;
    for (t->DynCDS->First(); !t->DynCDS->Eof(); t->DynCDS->Next()) {
      bool print = true;
      t->DetailBandBeforePrint(t->DetailBand, print);
      colours << QString::number(unsigned(t->DetailBand->Color()), 16);
    }
    return colours;
  }
};

// Each list's print command: the shipped set of its kind, the dialog with
// only the printer's page, the rows the list shows with their captions and
// grouped amounts, the cleared row pale green.
TEST_P(ReconPrints, BothListsPrintTheirRowsWithTheShippedColumnSets) {
  const struct {
    TMasterCDSFrame* list;
    int kind;
    const char* title;
    std::vector<const char*> texts;
    QStringList colours;
  } cases[] = {
      {transes,
       ReconTransDDId,
       "فهرست رخدادها",
       {"شرح", "شماره موكد", "بدهكار", "بستانكار", "12,345", "12,445"},
       {"ffffff", "ffffff", "e2efe2"}},
      {lines,
       ReconExtDDId,
       "سطرهاي صورتحسابها",
       {"صورتحساب", "رديف", "بدهكار", "بستانكار", "12,345", "12,445"},
       {"ffffff", "ffffff", "e2efe2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The list's print button opens the dialog on the printer's page.
    ASSERT_TRUE(c.list->btn_Print);
    EXPECT_TRUE(c.list->btn_Print->Visible());
    {
      ModalSteps steps;
      steps.Then([](TCustomForm* f) {
        auto* dlg = dynamic_cast<TZpdPrintDlg*>(f);
        EXPECT_TRUE(dlg);
        EXPECT_TRUE(dlg && dlg->PageCtrl->ActivePage() == dlg->ts_PrintSetup);
        f->SetModalResult(mrCancel);
      });
      c.list->btn_Print->Click();
    }
    TPrnTemplate* t = c.list->CreatePrnTemplate();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Kind, c.kind);
    EXPECT_LT(t->MDNum, 0) << "the kind's shipped set";
    c.list->PreparePrnTemplate(t);
    {
      TZpdPrintDlg* dlg = c.list->CreatePrnDlg();
      ASSERT_TRUE(dlg->ts_PrintSetup);
      EXPECT_FALSE(dlg->ts_PrintSetup->TabVisible());
      EXPECT_EQ(dlg->PageCtrl->ActivePage(), dlg->ts_PrintSetup);
      dlg->Free();
    }
    // The rows in the list's order, coloured by their cleared state.
    auto* lt = static_cast<TReconLinesPrnTmpl*>(t);
    lt->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    lt->PrepareTheReport(false);
    EXPECT_EQ(lt->DynCDS->RecordCount(), 3);
    EXPECT_EQ(rowColours(lt), c.colours);
    t->Free();

    TPrnTemplate* run = c.list->CreatePrnTemplate();
    c.list->PreparePrnTemplate(run);
    const QString text = printed(run, c.kind == ReconTransDDId ? "recon-transes.pdf" : "recon-lines.pdf");
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    EXPECT_TRUE(text.contains(rpBare(c.title))) << text.toStdString();
    for (const char* s : c.texts)
      EXPECT_TRUE(text.contains(rpBare(s))) << s << "\n" << text.toStdString();
  }
}

// Another currency: every expression over an amount prints in that
// currency (the unit's field the row's), the main currency in the system's.
TEST_P(ReconPrints, TheAmountsPrintInTheReconciledCurrency) {
  for (bool main : {true, false}) {
    SCOPED_TRACE(main);
    params.MainCurr = main;
    params.CurrUnit = main ? 0 : 2;
    for (TMasterCDSFrame* list : {static_cast<TMasterCDSFrame*>(transes), static_cast<TMasterCDSFrame*>(lines)}) {
      auto* t = static_cast<TReconLinesPrnTmpl*>(list->CreatePrnTemplate());
      list->PreparePrnTemplate(t);
      t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
      t->PrepareTheReport(false);
      const QString unit = list == transes ? QStringLiteral("tr_Curr") : QStringLiteral("eb_CurrUnit");
      int sums = 0;
      std::function<void(TComponent*)> walk = [&](TComponent* owner) {
        for (int i = 0; i < owner->ComponentCount(); ++i) {
          auto* e = dynamic_cast<TZpdExpr*>(owner->Components(i));
          if (e && e->ExprVars()->Count() > 0 && e->ExprVars()->Items(0)->FieldName().contains(QLatin1String("Deb"))) {
            ++sums;
            EXPECT_EQ(e->UnitRelation(), main ? urMainCurrBased : urOtherCurrBased);
            EXPECT_EQ(e->UnitIdFieldName(), main ? QString() : unit);
          }
          walk(owner->Components(i));
        }
      };
      walk(t);
      EXPECT_EQ(sums, 1) << "the debit column's sum";
      t->Free();
    }
  }
}

}  // namespace

VIVUR_ACC_ROADS(ReconPrints);
