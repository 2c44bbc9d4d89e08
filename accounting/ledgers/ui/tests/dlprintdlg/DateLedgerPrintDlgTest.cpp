// The date ledgers' print dialogs and what their prints give, on both
// backends, in process and over HTTP: the pages and checks of the dialogs,
// the print button of a running date ledger printing what its dialog chose,
// and the detail print sending its pages one detail account at a time
// (files named after the detail, its address and name for the mail, its
// name as the status text of a printed page).
#include "DetailPrintRig.h"
#include "LedgerReportFixture.h"
#include "ModalSteps.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"
#include "accounting/ledgers/ui/TransList.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/ExportRig.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The message a check raises; empty when it passes.
QString failure(const std::function<void()>& check) {
  try {
    check();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// The date ledger whose prints go to a file.
class TFileDateLedgerFrame : public TAccDateLedgerMDRepCDSFrame {
 public:
  QString Pdf;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override {
    TAccDateLedgerMDRepCDSFrame::PreparePrnTemplate(tmpl);
    tmpl->Report->PrinterSettings()->PrintToFile = true;
    tmpl->Report->PrinterSettings()->OutputFileName = Pdf;
  }
};

}  // namespace

class DateLedgerPrintDlgTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterDateLedgerDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    LedgerReportTest::TearDown();
  }
  // Accounting vouchers of every state from 1403/01/01 to the end of
  // Ordibehesht.
  void setUpRange(TArtParams& a) const {
    a.SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
    a.PeriodKind = 4;
    a.FromDate = FY1403();
    a.ToDate = EncodeDate(2024, 5, 20);
    for (int n = 1; n < ArtSWSlotCount; ++n)
      a.SWParams(n).StateSet = 0;
  }
  // A column set of the report's kind: the master's name and code heading
  // it, each period's caption and debit under it.
  void columnSet(bool detail) {
    if (detail)
      StoreTwoColumnSet(*conn, *app, DetDateLedgerKind, DetDateLedgerDD_DM->dsd_Det, "det_Name", "det_Code",
                        DateLedgerDD(true).dsd_Ledger, "tr_Desc", "bal_Deb");
    else
      StoreTwoColumnSet(*conn, *app, AccDateLedgerKind, AccDateLedgerDD_DM->dsd_Acc, "acc_Name", "acc_Code",
                        DateLedgerDD(false).dsd_Ledger, "tr_Desc", "bal_Deb");
  }
};

// Each family's dialog: its caption and pages, the printer page last, the
// checks in their order, and a spreadsheet that has no pages to break.
TEST_P(DateLedgerPrintDlgTest, TheDialogsShowTheirPagesAndCheckInOrder) {
  ModalSteps none;
  columnSet(false);
  columnSet(true);
  for (bool detail : {false, true}) {
    SCOPED_TRACE(detail ? "detail" : "account");
    TDateLedgerMDRepPrnTmpl* t =
        detail ? static_cast<TDateLedgerMDRepPrnTmpl*>(Create<TDetDateLedgerMDRepPrnTmpl>(nullptr))
               : Create<TAccDateLedgerMDRepPrnTmpl>(nullptr);
    setUpRange(t->DateParams().ArtParams());
    TDateLedgerMDRepPrnDlg* dlg = detail
                                      ? static_cast<TDateLedgerMDRepPrnDlg*>(Create<TDetDateLedgerMDRepPrnDlg>(nullptr))
                                      : Create<TAccDateLedgerMDRepPrnDlg>(nullptr);
    dlg->LoadSetup(nullptr, t);
    EXPECT_EQ(dlg->GetText(), u(detail ? SDetDateLedgerPrnCaption : SAccDateLedgerPrnCaption));
    QStringList pages;
    for (int i = 0; i < dlg->PageCtrl->PageCount(); ++i)
      pages << dlg->PageCtrl->Pages(i)->Caption();
    EXPECT_EQ(pages.mid(0, 4), (QStringList{u(detail ? "تفصيليها" : "حسابها"), u("اسناد"), u("شرايط"),
                                            u(detail ? "ترتيب تفصيليها" : "ترتيب حسابها")}));
    EXPECT_EQ(dlg->PageCtrl->Pages(dlg->PageCtrl->PageCount() - 1), dlg->ts_PrintSetup);
    EXPECT_EQ(dlg->MstFilterFrame->Name(), QString::fromLatin1(detail ? "DetFilterFrame" : "AccFilterFrame"));
    EXPECT_EQ(dlg->ArtFilterFrame->Name(), QStringLiteral("ArtFilterFrame"));
    TTransMDRepPrnContentFrame* c = dlg->Content;
    for (const char* name : {"cb_Mode", "edt_Level", "cb_IPL", "cb_ForceNewPage", "cb_ResetPageNum", "cb_Kind",
                             "cb_ShowDates", "edt_DayCount", "cb_AppCtrl"})
      EXPECT_NE(c->FindComponent(QString::fromLatin1(name)), nullptr) << name;
    // No credit indentation and no currency on this page.
    EXPECT_FALSE(c->edt_CreLineIndent->Visible());
    EXPECT_FALSE(c->cb_CnvCurr->Visible());
    c->edt_CreLineIndent->SetAsFloat(99);
    // Each case breaks the check it names and every later one.
    struct Case {
      int level;
      const char *from, *to;
      int kind, days;
      const char* message;
    } cases[] = {
        {0, "2", "1", dlkDayRuns, 0, SBadTransRepLevel},
        {21, "", "", dlkDayRuns, 0, SBadTransRepLevel},
        {1, "2", "1", dlkDayRuns, 0, detail ? SBadDetPrnRange : SBadAccPrnRange},
        {1, "1", "2", dlkDayRuns, 0, SDateLedgerNoDayCount},
        {20, "1", "2", dlkDayRuns, 10, ""},
        {1, "", "", dlkSeasons, 0, ""},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.message);
      c->edt_LevelNum->SetAsInteger(k.level);
      c->edt_StCode->SetCode(QString::fromLatin1(k.from));
      c->edt_EndCode->SetCode(QString::fromLatin1(k.to));
      dlg->KindControls->cb_Kind->SetItemIndex(k.kind);
      dlg->KindControls->UpdateControls();
      dlg->KindControls->edt_DayCount->SetAsInteger(k.days);
      EXPECT_EQ(failure([&] { dlg->CheckSetup(); }), u(k.message));
    }
    // The last case applied: the template takes it, the day count of
    // another kind is 0, the indentation stays the user's.
    const double indent = t->DateParams().CreLineIndent();
    dlg->KindControls->cb_Kind->SetItemIndex(dlkDayRuns);
    dlg->KindControls->edt_DayCount->SetAsInteger(10);
    dlg->KindControls->cb_AppCtrl->SetItemIndex(dlaAll);
    dlg->ApplySetup(t);
    EXPECT_EQ(t->DateParams().DateLedgerKind, dlkDayRuns);
    EXPECT_EQ(t->DateParams().DateLedgerDayCount, 10);
    EXPECT_EQ(t->DateParams().DateLedgerAppCtrl, dlaAll);
    EXPECT_EQ(t->DateParams().CreLineIndent(), indent);
    dlg->Free();
    // For a spreadsheet the page options are off.
    t->ForExcel = true;
    dlg = detail ? static_cast<TDateLedgerMDRepPrnDlg*>(Create<TDetDateLedgerMDRepPrnDlg>(nullptr))
                 : Create<TAccDateLedgerMDRepPrnDlg>(nullptr);
    dlg->LoadSetup(nullptr, t);
    EXPECT_FALSE(dlg->Content->cb_EachInNewPage->Enabled());
    EXPECT_FALSE(dlg->Content->cb_ResetPageNum->Enabled());
    EXPECT_TRUE(dlg->KindControls->cb_Kind->Enabled());
    dlg->Free();
    t->Free();
  }
}

// The print button of a running date ledger opens its print dialog; the
// seasons chosen there are printed for the code range, and the screen keeps
// its own months.
TEST_P(DateLedgerPrintDlgTest, ThePrintButtonPrintsWhatItsDialogChose) {
  columnSet(false);
  TArtParams art(TArtParams::LimitToUsable);
  setUpRange(art);
  const QString pdf = testkit::tempDir() + QStringLiteral("/dlprintbutton.pdf");
  QFile::remove(pdf);
  auto make = [&pdf] {
    auto* f = Create<TFileDateLedgerFrame>();
    f->Pdf = pdf;
    return static_cast<TAccDateLedgerMDRepCDSFrame*>(f);
  };
  TAccDateLedgerMDRepCDSFrame* f = TAccDateLedgerMDRepCDSFrame::OpenWithKindAndDets(
      make, Accs.at(QStringLiteral("101")), dlkSolarMonths, {}, false, nullptr, &art);
  ASSERT_NE(f, nullptr);
  QString caption;
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TAccDateLedgerMDRepPrnDlg*>(form);
    ASSERT_NE(dlg, nullptr) << form->GetText().toStdString();
    caption = dlg->GetText();
    dlg->Content->edt_StCode->SetCode(QStringLiteral("101"));
    dlg->Content->edt_EndCode->SetCode(QStringLiteral("2"));
    dlg->Content->cb_EachInNewPage->SetChecked(true);
    dlg->Content->cb_HideEmpty->SetChecked(true);
    dlg->KindControls->cb_Kind->SetItemIndex(dlkSeasons);
    dlg->KindControls->cb_AppCtrl->SetItemIndex(dlaWithMovement);
    dlg->SetModalResult(mrOk);
  });
  f->btn_PrintClick(nullptr);
  EXPECT_EQ(caption, u(SAccDateLedgerPrnCaption));
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
  ASSERT_GE(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
  // L1 of 101 and L2 of 1_1 fall in the spring of 1403; the bank and the
  // other accounts of the range have nothing to show.
  const QString all = pages.join(QStringLiteral("\n----\n"));
  for (const auto& [page, name] : {std::pair{0, "صندوق"}, std::pair{1, "زير گروه ويژه"}}) {
    SCOPED_TRACE(all.toStdString());
    EXPECT_TRUE(cupsqueue::BareText(pages[page]).contains(cupsqueue::BareText(u(name)))) << pages[page].toStdString();
    EXPECT_TRUE(cupsqueue::BareText(pages[page]).contains(cupsqueue::BareText(u("بهار 1403"))))
        << pages[page].toStdString();
    EXPECT_FALSE(cupsqueue::BareText(pages[page]).contains(cupsqueue::BareText(u("فروردين"))))
        << pages[page].toStdString();
  }
  EXPECT_EQ(f->DateParams().DateLedgerKind, dlkSolarMonths);
  f->Free();
}

// The detail print: one PDF per detail account named by its code, each
// holding only that detail's pages; the mail goes to the detail with its
// code and name; a printed page's status text is the detail's name.
TEST_P(DateLedgerPrintDlgTest, TheDetailPrintSendsEachDetailApart) {
  VIVUR_REQUIRE(exporttest::popplerReady(), "poppler-utils");
  columnSet(true);
  auto* t = Create<TDetDateLedgerMDRepPrnTmpl>(nullptr);
  struct Free {
    TPrnTemplate* t;
    ~Free() { t->Free(); }
  } guard{t};
  TDateLedgerMDRepParams& p = t->DateParams();
  setUpRange(p.ArtParams());
  p.DateLedgerKind = dlkSeasons;
  p.DateLedgerAppCtrl = dlaWithMovement;
  auto& m = static_cast<TMstDetParams&>(p.MasterParams());
  m.FromCode = QStringLiteral("1001");
  m.ToCode = QStringLiteral("1002");
  p.SetEachMasterInNewPage(true);
  p.SetPrintEmptyMasters(false);
  t->PrepareQuery();
  // 1001 (علي) on L1, 1002 (رضا) on L3.
  ExpectEachDetailApart(t, testkit::tempDir() + QStringLiteral("/dl-per-detail"),
                        {{QStringLiteral("1001"), u("علي")}, {QStringLiteral("1002"), u("رضا")}});
}

VIVUR_CDSFRAME_ROADS(DateLedgerPrintDlgTest);
