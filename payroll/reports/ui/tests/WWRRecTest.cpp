// The complete monthly-variable record on both backends, in process and
// over vivur-server: a person's monthly variables as lines, stepping by
// person within the departments, the personnel record on Alt+F9, the
// dialog's pages and refusals, the print of a range of persons (a page
// each), the main salary report's and the salary record's way to it, and
// the facilities 969 and 973.
#include "client/Settings.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WReportsClient.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <QFile>

namespace {

// Decodes the screens' message constants as UTF-8, so that they compare equal to the text the
// forms and dialogs show.
QString wwrt(const char* s) { return QString::fromUtf8(s); }

class WWRRecTest : public WPostedPayrollTest {
 protected:
  // Monthly variable 4 needs both its definition row and its column fi_WR4 in _WFixInf before the
  // updates can fill it. Amounts are stored multiplied by 10000, so person 3 gets 3 × 70000 =
  // 210000, which the record shows as 21.
  void prepareDatabase() override {
    WPostedPayrollTest::prepareDatabase();
    conn->execute("insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (1, 4, 'hours', 0)");
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{WDataTables::TWFieldOwner::WR, 4, wdtAmount});
    persons(1, 3);
    // Hours 7 × the number; person 2 in department 2.
    conn->execute("update _WFixInf set fi_WR4 = fi_Num * 70000");
    // Leaves persons 1 and 3 as the neighbours in department 1, so a step from 1 that respects the
    // departments has to pass over 2.
    conn->execute("update _WFixInf set fi_Dept = 2 where fi_Num = 2");
  }
  void SetUp() override {
    // A skip or fatal failure in the base set-up only returns from that function, so it is asked
    // for here before anything is built on the database.
    WPostedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    module = Create<TWRecDD_DM>(nullptr);
  }
  void TearDown() override {
    // The frames go before the module that holds their record definitions, and the base's own
    // tear-down comes last. The module is still null when SetUp returned early.
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (module)
      module->Free();
    module = nullptr;
    WPostedPayrollTest::TearDown();
  }
  int fixKey(int num) { return number("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(num)}); }
  // Opens the record of the person numbered num, confined to depts. The frame is listed for
  // TearDown only once Prepare has returned, so a refused opening, which throws, leaves nothing to
  // free.
  TWWRRecCDSFrame* open(int num, const char* depts) {
    TWDeptOUParams d(0, WAllDeptsRepFacility, true);
    d.DeptNums = QString::fromLatin1(depts);
    TWWRRecCDSFrame* f = TWWRRecCDSFrame::Prepare(fixKey(num), &d);
    frames.push_back(f);
    return f;
  }
  // "person: number|value ...".
  static QString shown(TWBaseRecCDSFrame* f) {
    QString out = f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char(':');
    TOrvaCDS* lines = f->GetDetCDS();
    for (lines->First(); !lines->Eof(); lines->Next()) {
      QString value = lines->FieldByName(QStringLiteral("fr_NData"))->AsString();
      // Drops the right-to-left mark and the control character 0x1F from the displayed text, so
      // the expected strings can be written plainly.
      value.remove(QChar(0x200F));
      value.remove(QChar(0x1F));
      // A whole amount loses its empty fraction: "7/00" becomes "7", while a value with a real
      // fraction would keep it.
      if (value.endsWith(QLatin1String("/00")))
        value.chop(3);
      out += QLatin1Char(' ') + lines->FieldByName(QStringLiteral("fr_Num"))->AsString() + QLatin1Char('|') + value;
    }
    return out;
  }
  TWRecDD_DM* module = nullptr;
};

}  // namespace

TEST_P(WWRRecTest, TheRecordShowsTheMonthlyVariablesAndStepsWithinItsDepartments) {
  TWWRRecCDSFrame* f = open(1, "1");
  EXPECT_EQ(shown(f), QStringLiteral("1: 4|7"));
  EXPECT_EQ(f->Caption(), wwrt(SWWRRecDlgCaption));
  // Department 1 holds persons 1 and 3.
  f->StepFix(true);
  EXPECT_EQ(shown(f), QStringLiteral("3: 4|21"));
  {
    // Person 3 is the last one in department 1. The answer is queued before the step because the
    // message is modal and would otherwise wait for a user.
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->StepFix(true), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{wwrt(SWNoNextFix)});
  }
  // The refused step must leave the record on person 3, not on an empty or half-changed one.
  EXPECT_EQ(int(f->Perform(fmPersonKey)), fixKey(3));
  // Alt+F9: the personnel record of the person, in the same departments.
  wdefstest::TDockHost host;
  quint16 key = 120;
  f->FrameKeyDown(key, 1u << ssAlt);
  // A key set to zero tells the caller that the frame has consumed it.
  EXPECT_EQ(key, 0);
  ASSERT_FALSE(host.Form->Frames.empty());
  auto* fix = dynamic_cast<TWFixRecCDSFrame*>(host.Form->Frames.back());
  ASSERT_NE(fix, nullptr);
  EXPECT_EQ(fix->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), 3);
  // The department choice must travel with the person, or stepping in the opened record would
  // leave department 1.
  EXPECT_EQ(fix->RecParams()->MstFix->DeptOU()->DeptNums, QStringLiteral("1"));
}

// Its dialog is the personnel record's without the personnel kinds,
// offering the record's own display forms.
TEST_P(WWRRecTest, TheDialogRefusesWhatCannotShowARecord) {
  auto* f = Create<TWWRRecCDSFrame>();
  frames.push_back(f);
  // Stores a single display form of the record's kind, on which the count of 1 below rests.
  storedForm(WWRRecFormKind, {"fi_Num"});
  // Bit i of types ticks data type i, so 0x3fff ticks all 14 and 0 none. A null refusal marks the
  // accepted case. It stands last because it alone writes its controls back to the frame, and the
  // report after the loop is prepared from them.
  struct Case {
    const char* name;
    const char* num;
    unsigned types;
    bool unchosenForm;
    const char* refusal;
  } cases[] = {
      {"no person", "", 0x3fff, false, SWFixNumMissing},
      {"no data type", "1", 0, false, SWNoDataTypeChecked},
      {"no form chosen", "1", 0x3fff, true, SWRecNoDisplayForm},
      {"enough", "3", 0x3fff, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dlg = static_cast<TWWRRecDlg*>(f->CreateReportDlg());
    // Each case has a dialog of its own, freed at the end of its round even if an exception leaves
    // the loop, so no control state carries over to the next case.
    struct Free {
      TWWRRecDlg* d;
      ~Free() { d->Free(); }
    } guard{dlg};
    dlg->ParamsToControls(f);
    EXPECT_EQ(dlg->GetText(), wwrt(SWWRRecDlgCaption));
    EXPECT_FALSE(dlg->RecParamsFrame->clb_FixKinds->Visible());
    EXPECT_FALSE(dlg->RecParamsFrame->clb_MainKinds->Visible());
    EXPECT_EQ(dlg->cb_Zfd->Items()->Count(), 1) << "the forms of kind 843";
    dlg->MstFixFrame->edt_PNum->SetText(QLatin1String(c.num));
    for (int i = 0; i < 14; ++i)
      dlg->RecParamsFrame->clb_DataTypes->SetChecked(i, c.types & (1u << i));
    // Index -1 means that nothing is selected. It is set after ParamsToControls, which fills the
    // controls and could otherwise choose a form again.
    if (c.unchosenForm)
      dlg->cb_Zfd->SetItemIndex(-1);
    // Stays empty when CheckParams returns normally, so the one comparison below covers both
    // refusal and acceptance.
    QString said;
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      said = e.message();
    }
    EXPECT_EQ(said, c.refusal ? wwrt(c.refusal) : QString());
    if (!c.refusal)
      dlg->ControlsToParams(f);
  }
  // Uses the parameters the accepted case wrote: person 3 with every data type, hence 3 × 7 = 21.
  ASSERT_TRUE(f->PrepareReport(false));
  EXPECT_EQ(shown(f), QStringLiteral("3: 4|21"));
}

// The persons 1 to 3 of every department, each on his own page.
TEST_P(WWRRecTest, ARangeOfPersonsPrintsEachOnHisOwnPage) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TWWRRecParams p;
  auto* rec = static_cast<TWRecDDMngr*>(p.DDMngr.get());
  // The columns supply what the page checks look for: the surname for "s1" to "s3", fr_Name for
  // "hours" and fr_NData for the value.
  const int num = StoreColumnSet(*conn, WWRRecFormKind, "TWWRRecPrnTmpl",
                                 MasterDetailColumnSetDfm({30, 40, 60, 60}, rec->MstDSD(), {"fi_Surname"},
                                                          rec->LinesDSD(), {"", "fr_Num", "fr_Name", "fr_NData"}));
  app->GetSettings()->SetUserMDDef(WWRRecFormKind, num, false);
  TWWRRecCDSFrame* f = open(1, "AA");
  auto* t = static_cast<TWWRRecPrnTmpl*>(f->CreatePrnTemplate());
  // Frees the template on every way out of the test, including a failed assertion, which returns
  // at once.
  std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
  f->PreparePrnTemplate(t);
  auto* dlg = static_cast<TWWRRecPrnDlg*>(f->CreatePrnDlg());
  // The dialog is loaded from the template, changed, checked and only then applied back to it. It
  // can be freed before printing because the template now carries the setup.
  dlg->LoadSetup(f, t);
  EXPECT_EQ(dlg->GetText(), wwrt(SWWRRecPrnDlgCaption));
  EXPECT_FALSE(dlg->RecParamsFrame->clb_FixKinds->Visible());
  dlg->MstFixPrnFrame->edt_StPNum->SetText(QStringLiteral("1"));
  dlg->MstFixPrnFrame->edt_EndPNum->SetText(QStringLiteral("3"));
  // Three persons give the three pages expected below only with this page break after each.
  dlg->MstFixPrnFrame->cb_NewPagePerFix->SetChecked(true);
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  dlg->Free();
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  const QString pdf = testkit::tempDir() + QStringLiteral("/WWRRec.pdf");
  // Without this, a print that wrote nothing could pass on the pages of an earlier run.
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  SetPrnPageAnalyzer({});
  const QStringList pages = cupsqueue::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 3) << pages.join("\n---\n").toStdString();
  // Page n must belong to person n, which also checks the order: 7, 14 and 21 hours.
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(pages[n - 1].contains(QStringLiteral("s%1").arg(n))) << pages[n - 1].toStdString();
    EXPECT_TRUE(pages[n - 1].contains(QLatin1String("hours"))) << pages[n - 1].toStdString();
    EXPECT_TRUE(pages[n - 1].contains(QString::number(7 * n))) << pages[n - 1].toStdString();
  }
}

// The salary record's Ctrl+F9 opens the person's monthly variables once
// the reports' screens have joined the program.
TEST_P(WWRRecTest, TheSalaryRecordOpensTheMonthlyVariables) {
  // The main salary record shown below has to exist first, so month 1 is posted for person 2.
  programs(1);
  TWPostRunner r(1, QStringLiteral("run"), QString());
  int done = 0;
  r.RunPostForPersons(QString::number(fixKey(2)), nullptr, 1, done);
  // The link is static and would outlast the test. Its reset runs from a destructor, so an early
  // return from an assertion clears it too.
  struct Reset {
    ~Reset() { WFixInfLinks::ShowWRRec = nullptr; }
  } reset;
  // Joins the two screens by hand, before the salary record is prepared, since its menu item is
  // expected to be visible from the start.
  WFixInfLinks::ShowWRRec = [](int fixKey, int, const TWDeptOUParams* depts, const TWMainParams*, bool floating) {
    TWWRRecCDSFrame::ShowForFix(fixKey, depts, floating);
  };
  TWMainRecCDSFrame* m = TWMainRecCDSFrame::Prepare(fixKey(2), 1, nullptr, nullptr);
  frames.push_back(m);
  EXPECT_TRUE(m->mi_ViewWRRec->Visible());
  wdefstest::TDockHost host;
  quint16 key = 120;
  m->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  ASSERT_FALSE(host.Form->Frames.empty());
  auto* wr = dynamic_cast<TWWRRecCDSFrame*>(host.Form->Frames.back());
  ASSERT_NE(wr, nullptr);
  // Person 2 has 2 × 7 = 14 hours.
  EXPECT_EQ(shown(wr), QStringLiteral("2: 4|14"));
}

TEST_P(WWRRecTest, TheRecordNeeds969AndItsPrint973) {
  withoutFacilities({WWRRecFacility});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(open(1, "AA"), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  // An empty list gives every facility back. The record is then opened before the print facility
  // is withdrawn, so the second refusal can come only from making the template.
  withoutFacilities(std::vector<int>{});
  TWWRRecCDSFrame* f = open(1, "AA");
  withoutFacilities({WRepPrintFacility});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

VIVUR_ACC_ROADS(WWRRecTest);
