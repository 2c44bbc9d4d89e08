// The voucher list's print, on both backends, in process and over
// vivur-server: a column set of the list's kind printed to a PDF file and
// read back with pdftotext (the module's name, the Persian states and the
// descriptions; an inventory print keeps the finalized vouchers its list
// leaves out), and the print facility each module's print asks for.
#include "../VoucherScreenFixture.h"
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/ArtListDlg.h"
#include "accounting/vouchers/ui/ArtListPrnTmpl.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "client/Settings.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/PrnTemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

class ArtListPrint : public VoucherScreenTest {
 protected:
  void prepareDatabase() override {
    VoucherScreenTest::prepareDatabase();
    // Inventory vouchers of 2024 (the session's year), operational and
    // finalized, and an accounting voucher.
    const char* rows[][3] = {{"1", "1", "رسيد انبار"}, {"2", "3", "حواله نهايي"}, {"3", "2", "برگشت تاييد شده"}};
    for (const auto& r : rows)
      conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                   "art_OwnerSW, art_Desc) values (?, ?, '2024-03-01 00:00:00.000', 1, ?, 2, ?)"),
                    {DbValue(QString::fromLatin1(r[0]).toInt()), DbValue(QString::fromLatin1(r[0]).toInt()),
                     DbValue(QString::fromLatin1(r[1]).toInt()), DbValue(u(r[2]))});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    VoucherScreenTest::TearDown();
  }
  // The list's kind: the module's name (variable 107) in the header, the
  // number, the description and the state in the rows.
  int columnSet() {
    return StoreColumnSet(
        *conn, ArtListKind, "TSimpleTemplate",
        SimpleColumnSetDfm(ArtBaseDD_DM->dsd_Art, 107, {{"art_CalcNum", 20}, {"art_Desc", 80}, {"art_State", 40}}));
  }
  static QString bare(QString s) {
    return s.remove(QRegularExpression(QStringLiteral("\\s"))).normalized(QString::NormalizationForm_KC);
  }
};

}  // namespace

TEST_P(ArtListPrint, TheInventoryListPrintsStatesAndDescriptionsToPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  app->GetSettings()->SetUserMDDef(ArtListKind, columnSet(), false);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  TArtListFrameParams p;
  p.InitDefaults(2, false);
  p.List.AllDepts = true;
  p.List.StatesMask = 10;  // operational and finalized
  TPrnTemplate* run = TArtListPrnTmpl::Make(nullptr, false);
  auto* t = static_cast<TArtListPrnTmpl*>(run);
  struct Free {
    TPrnTemplate*& t;
    ~Free() {
      if (t)
        t->Free();
    }
  } free{run};
  t->SetParams(p);
  t->ApplyParams();
  const QString pdf = testkit::tempDir() + QStringLiteral("/artlist.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  const QString printedWhere = t->DynCDS->GetDataSetDef()->WhereClause;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // Compared without spaces: pdftotext breaks some Persian words apart.
  const QString text = bare(cupsqueue::PdfPageTexts(pdf).join(QString()));
  EXPECT_TRUE(text.contains(bare(app->GetSWName(2)))) << text.toStdString();
  for (const char* shownText : {"رسيد انبار", "عملياتي", "حواله نهايي", "نهايي شده"})
    EXPECT_TRUE(text.contains(bare(u(shownText)))) << shownText << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(bare(u("برگشت تاييد شده")))) << "the verified voucher is not asked for";
  // The list of the same parameters leaves the finalized voucher out.
  EXPECT_TRUE(printedWhere.contains(QLatin1String("art_State in (1, 3)"))) << printedWhere.toStdString();
  EXPECT_TRUE(p.List.Where(conn->dialect(), QString(), QString(), TArtListParams::ForList)
                  .contains(QLatin1String("art_State in (1)")));
}

// Each module's list print asks for its own facility: the refusal message
// and a silent stop, or an error for the spreadsheet.
TEST_P(ArtListPrint, EachModulesPrintFacility) {
  const struct { int SW, Facility; } cases[] = {{0, 117}, {1, 313}, {2, 458}, {3, 616}, {4, 885}};
  for (const auto& c : cases) {
    withoutFacilities({c.Facility});
    TArtListFrameParams p;
    p.InitDefaults(c.SW, false);
    for (bool excel : {false, true}) {
      TArtListPrnTmpl* t = TArtListPrnTmpl::Make(nullptr, excel);
      ModalSteps modal;
      if (!excel)
        modal.Answer(mrOk);
      try {
        t->SetParams(p);
        ADD_FAILURE() << c.Facility << " is required";
      } catch (const EAbort&) {
        EXPECT_FALSE(excel) << c.Facility;
      } catch (const Exception& e) {
        EXPECT_TRUE(excel) << c.Facility << ": " << e.message().toStdString();
      }
      t->Free();
    }
  }
  withoutFacilities({});
  TArtListFrameParams p;
  p.InitDefaults(7, false);
  TArtListPrnTmpl* t = TArtListPrnTmpl::Make(nullptr, false);
  EXPECT_THROW(t->SetParams(p), Exception);
  t->Free();
}

VIVUR_ACC_ROADS(ArtListPrint);

// The listed vouchers go to their module's voucher print with the list's
// range: the voucher print dialog shows the module, the numbers and the
// states; cancelled, nothing prints.
TEST_P(ArtListPrint, TheListedVouchersGoToTheVoucherPrintWithTheListsRange) {
  RegisterAccArtEditor();
  auto* f = Create<TArtListCDSFrame>(false);
  struct Free {
    TArtListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{f};
  TArtListParams p = f->ArtParams().List;
  p.SWKind = 0;
  p.FromNum = 2;
  p.ToNum = 5;
  p.StatesMask = 12;
  f->SetParams(p);
  ASSERT_TRUE(f->PrepareReport(false));
  ModalSteps modal;
  modal.Then([](TCustomForm* form) {
    auto* dlg = dynamic_cast<TArtPrnDlg*>(form);
    ASSERT_NE(dlg, nullptr);
    const TArtPrnRequest r = dlg->RangeFrame->SaveRange();
    EXPECT_EQ(r.SW, 0);
    EXPECT_TRUE(r.ByNumber);
    EXPECT_EQ(r.FromNum, 2);
    EXPECT_EQ(r.ToNum, 5);
    EXPECT_EQ(r.States, 12);
    EXPECT_FALSE(dlg->RangeFrame->cb_SWs->Enabled()) << "the list's module stays";
    form->SetModalResult(mrCancel);
  });
  f->mi_PrintArtsClick(nullptr);
}

// The print dialog shows the template's range with the module fixed and
// gives the changed range back to the template's WHERE, the module kept.
TEST_P(ArtListPrint, ThePrintDialogLoadsAndAppliesTheRange) {
  // A column set to print with.
  app->GetSettings()->SetUserMDDef(ArtListKind, columnSet(), false);
  TArtListFrameParams p;
  p.InitDefaults(2, false);
  p.List.AllDepts = true;
  p.List.StatesMask = 2;
  TArtListPrnTmpl* t = TArtListPrnTmpl::Make(nullptr, false);
  auto* dlg = Create<TArtListPrnDlg>(nullptr);
  struct Free {
    TArtListPrnTmpl* t;
    TArtListPrnDlg* d;
    ~Free() {
      d->Free();
      t->Free();
    }
  } free{t, dlg};
  t->SetParams(p);
  t->ApplyParams();
  dlg->LoadSetup(nullptr, t);
  EXPECT_EQ(dlg->GetText(), u(SArtListPrintTitle));
  EXPECT_FALSE(dlg->RangeFrame->cb_SWs->Enabled());
  TArtPrnRequest shown = dlg->RangeFrame->SaveRange();
  EXPECT_EQ(shown.States, 2);
  dlg->RangeFrame->cb_ArtState->SetChecked(3, true);
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  EXPECT_EQ(t->Params->List.SWKind, 2);
  EXPECT_EQ(t->Params->List.StatesMask, 10);
  const QString where = t->DynCDS->GetDataSetDef()->WhereClause;
  EXPECT_TRUE(where.contains(QLatin1String("art_State in (1, 3)"))) << where.toStdString();
}
