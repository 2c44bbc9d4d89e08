// The complete main salary record on both backends, in process and over
// vivur-server, over salaries posted by the post runner (the pay is twice
// the personnel rate, which changes from month to month): the record shows
// the month's salary, steps by month within the posted months and by person
// among those with a record of the month; its dialog refuses what cannot
// show a record; its print gives each person one page per month of the
// range, in personnel then month order; the main report opens the record of
// its row's month; the record needs 970 and its print 973 besides.
#include "client/Settings.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/tests/WDefKindDialogs.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"
#include "payroll/reports/ui/tests/WReportsTestKit.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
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

QString wmrct(const char* s) { return QString::fromUtf8(s); }

class WMainRecTest : public WRatedPayrollTest {
 protected:
  void prepareDatabase() override {
    WRatedPayrollTest::prepareDatabase();
    persons(1, 3);
  }
  void SetUp() override {
    WRatedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(1);
  }
  TWMainRecCDSFrame* open(int num, int month) {
    TWMainRecCDSFrame* f = TWMainRecCDSFrame::Prepare(fixKey(num), month, nullptr, nullptr);
    frames.push_back(f);
    return f;
  }
  // "person/month: the lines' number|value".
  static QString shown(TWMainRecCDSFrame* f) {
    TDynamicCDS& ds = *f->DynCDS;
    QString out = ds.FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char('/') +
                  ds.FieldByName(QStringLiteral("mi_Month"))->AsString() + QLatin1Char(':');
    TOrvaCDS* lines = f->GetDetCDS();
    for (lines->First(); !lines->Eof(); lines->Next()) {
      QString value = lines->FieldByName(QStringLiteral("fr_NData"))->AsString();
      value.remove(QChar(0x200F));
      value.remove(QChar(0x1F));
      for (const char* zeros : {"/00", ".00"})
        if (value.endsWith(QLatin1String(zeros)))
          value.chop(3);
      out += QLatin1Char(' ') + lines->FieldByName(QStringLiteral("fr_Num"))->AsString() + QLatin1Char('|') + value;
    }
    return out;
  }
  // The messages a step shows (answered when one is expected), empty when
  // it went on.
  template <class F>
  static QString refusal(F&& step, bool expected = true) {
    ModalSteps steps;
    if (expected)
      steps.Answer(mrOk);
    try {
      step();
    } catch (const EAbort&) {
    }
    return steps.Messages.isEmpty() ? QString() : steps.Messages.join(QLatin1Char('|'));
  }
};

}  // namespace

TEST_P(WMainRecTest, TheRecordStepsByMonthWithinThePostedMonths) {
  post(1, 1, 3);
  post(2, 1, 3);
  TWMainRecCDSFrame* f = open(2, 1);
  EXPECT_EQ(shown(f), QStringLiteral("2/1: 20|%1").arg(pay(2, 1)));
  EXPECT_EQ(f->btn_FirstPage->Hint(), wmrct(SWPrevMonthRecHint));
  EXPECT_EQ(f->btn_LastPage->Hint(), wmrct(SWNextMonthRecHint));
  struct Step {
    const char* name;
    bool forward;
    const char* message;  // nullptr: it went on
    int month;
  } steps[] = {
      {"before month 1", false, SWNoPriorMonth, 1},
      {"to month 2", true, nullptr, 2},
      {"past the last posted month", true, SWNoNextMonth, 2},
      {"back to month 1", false, nullptr, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(refusal([&] { f->StepMonth(s.forward); }, s.message), s.message ? wmrct(s.message) : QString());
    EXPECT_EQ(f->MainRecParams()->Month, s.month);
    EXPECT_EQ(shown(f), QStringLiteral("2/%1: 20|%2").arg(s.month).arg(pay(2, s.month)));
  }
  // Ctrl+Down is the next month's button.
  quint16 key = 40;
  f->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(f->MainRecParams()->Month, 2);
  // The main window's question about the person.
  EXPECT_EQ(int(f->Perform(fmPersonKey)), fixKey(2));
  f->SetBounds(0, 0, 760, 360);
  SaveScreenshot(
      f, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/WMainRecCDSFrame.png"));
}

// Person 3 has a record of month 2 only: month 1 ends at person 2, month 2
// goes on to him.
TEST_P(WMainRecTest, ThePersonsStepAmongThoseWithARecordOfTheMonth) {
  post(1, 1, 2);
  post(2, 1, 3);
  struct Case {
    int month, from;
    bool forward;
    const char* message;
    int shown;
  } cases[] = {
      {1, 1, true, nullptr, 2},  {1, 2, true, SWNoNextFix, 2},   {2, 2, true, nullptr, 3},
      {2, 3, false, nullptr, 2}, {2, 1, false, SWNoPriorFix, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("month %1 from %2").arg(c.month).arg(c.from).toStdString());
    TWMainRecCDSFrame* f = open(c.from, c.month);
    EXPECT_EQ(refusal([&] { f->StepMainFix(c.forward); }, c.message), c.message ? wmrct(c.message) : QString());
    EXPECT_EQ(shown(f), QStringLiteral("%1/%2: 20|%3").arg(c.shown).arg(c.month).arg(pay(c.shown, c.month)));
  }
}

TEST_P(WMainRecTest, TheDialogRefusesWhatCannotShowARecord) {
  post(1, 1, 2);
  post(2, 1, 2);
  auto* f = Create<TWMainRecCDSFrame>();
  frames.push_back(f);
  struct Case {
    const char* name;
    const char* num;
    unsigned kinds;
    bool formsWithoutChoice;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"no person", "", 7, false, SWFixNumMissing},
      {"no kind of main field", "1", 0, false, SWNoMainKindChecked},
      {"forms to choose from, none chosen", "1", 7, true, SWRecNoDisplayForm},
      {"enough", "2", 7, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dlg = static_cast<TWMainRecDlg*>(f->CreateReportDlg());
    ASSERT_NE(dlg, nullptr);
    struct Free {
      TWMainRecDlg* d;
      ~Free() { d->Free(); }
    } guard{dlg};
    dlg->ParamsToControls(f);
    EXPECT_EQ(dlg->GetText(), wmrct(SWMainRecDlgCaption));
    EXPECT_EQ(dlg->MonthFrame->lbl_Month->Caption(), wmrct(SWMainRecMonthCaption));
    // No month chosen yet: the last posted one.
    EXPECT_EQ(dlg->MonthFrame->GetMonth(), 2);
    EXPECT_TRUE(dlg->RecParamsFrame->clb_MainKinds->Visible());
    EXPECT_FALSE(dlg->RecParamsFrame->clb_FixKinds->Visible());
    dlg->MstFixFrame->edt_PNum->SetText(QLatin1String(c.num));
    for (int i = 0; i < 3; ++i)
      dlg->RecParamsFrame->clb_MainKinds->SetChecked(i, c.kinds & (1u << i));
    if (c.formsWithoutChoice) {
      dlg->cb_Zfd->Items()->AddObject(QStringLiteral("a form"), reinterpret_cast<TObject*>(intptr_t(7)));
      dlg->cb_Zfd->SetItemIndex(-1);
    }
    QString said;
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      said = e.message();
    }
    EXPECT_EQ(said, c.refusal ? wmrct(c.refusal) : QString());
    if (!c.refusal) {
      dlg->MonthFrame->SetMonth(1);
      dlg->ControlsToParams(f);
      EXPECT_EQ(f->RecParams()->MstFix->MasterKey, fixKey(2));
      EXPECT_EQ(f->MainRecParams()->Month, 1);
    }
  }
  ASSERT_TRUE(f->PrepareReport(false));
  EXPECT_EQ(shown(f), QStringLiteral("2/1: 20|%1").arg(pay(2, 1)));
}

// The main salary report's view of the salary record opens the row's
// person in the row's month.
TEST_P(WMainRecTest, TheMainReportOpensTheRecordOfItsRowsMonth) {
  post(1, 1, 3);
  post(2, 1, 3);
  const int form = storedForm(WMainRepFormKind, {"fi_Num", "mi_Month"});
  auto* r = Create<TWMainRepCDSFrame>(int(wmrmMain));
  frames.push_back(r);
  TWMainRepParams* p = r->GetMainRepParams();
  p->Month = 1;
  p->EndMonth = 2;
  p->ZfdNum = form;
  ASSERT_TRUE(r->PrepareReport(false));
  EXPECT_TRUE(r->mi_ViewMainRec->Visible());
  // Month 2, person 3: the sixth row (month, then number).
  r->DynCDS->SetRecNo(6);
  ASSERT_EQ(r->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), 3);
  wdefstest::TDockHost host;
  quint16 key = 120;  // F9
  r->FrameKeyDown(key, 0);
  EXPECT_EQ(key, 0);
  ASSERT_FALSE(host.Form->Frames.empty());
  auto* rec = dynamic_cast<TWMainRecCDSFrame*>(host.Form->Frames.back());
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(shown(rec), QStringLiteral("3/2: 20|%1").arg(pay(3, 2)));
}

TEST_P(WMainRecTest, TheRecordNeeds970AndItsPrint973) {
  post(1, 1, 1);
  withoutFacilities({WMainRecFacility});
  EXPECT_EQ(refusal([&] { open(1, 1); }).isEmpty(), false);
  EXPECT_TRUE(frames.empty());
  withoutFacilities(std::vector<int>{});
  TWMainRecCDSFrame* f = open(1, 1);
  withoutFacilities({WRepPrintFacility});
  EXPECT_EQ(refusal([&] { f->CreatePrnTemplate(); }).isEmpty(), false);
}

// The record views of the monthly variables (843), the main salary (844)
// and the back pay (845): their forms, print templates and column sets open
// in the payroll record form dialog, a new form's defaults from the view.
TEST_P(WMainRecTest, TheDefinitionDialogsOfTheViewsOpen) {
  RegisterWRecViewDefKinds();
  const TClassInfo* plain = &TWZfdDefDlg::StaticClassInfo();
  wdefstest::CheckDefKindDialogs(*conn, {{WWRRecFormKind, 0, plain, &TWWRRecCDSFrame::StaticClassInfo()},
                                         {WMainRecFormKind, 0, plain, &TWMainRecCDSFrame::StaticClassInfo()},
                                         {WBPRecFormKind, 0, plain, &TWBPRecCDSFrame::StaticClassInfo()}});
}

namespace {

// The record printed to PDF through a stored column set: each person's
// number and month over his lines' numbers, names and values.
class WMainRecPrintTest : public WMainRecTest {
 protected:
  void SetUp() override {
    WMainRecTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    TWMainRecParams p;
    auto* rec = static_cast<TWRecDDMngr*>(p.DDMngr.get());
    const int num = StoreColumnSet(*conn, WMainRecFormKind, "TWMainRecPrnTmpl",
                                   MasterDetailColumnSetDfm({30, 30, 60, 60}, rec->MstDSD(), {"fi_Surname", "mi_Month"},
                                                            rec->LinesDSD(), {"", "fr_Num", "fr_Name", "fr_NData"}));
    app->GetSettings()->SetUserMDDef(WMainRecFormKind, num, false);
  }
};

}  // namespace

// Persons 1 and 2 over months 1 to 3: one page per person and month, the
// persons in number order and each one's months in order; a single month
// prints one page per person.
TEST_P(WMainRecPrintTest, ARangeOfThreeMonthsPrintsThreePagesPerPersonInPersonThenMonthOrder) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  for (int m = 1; m <= 3; ++m)
    post(m, 1, 3);
  struct Case {
    const char* name;
    bool single;
    QList<std::pair<int, int>> pages;  // person, month
  } cases[] = {
      {"three months", false, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}},
      {"only one month", true, {{1, 1}, {2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWMainRecCDSFrame* f = open(1, 1);
    auto* t = static_cast<TWMainRecPrnTmpl*>(f->CreatePrnTemplate());
    std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
    f->PreparePrnTemplate(t);
    EXPECT_EQ(t->MainRecParams()->EndMonth, 1) << "the print starts on the screen's month";
    auto* dlg = static_cast<TWMainRecPrnDlg*>(f->CreatePrnDlg());
    dlg->LoadSetup(f, t);
    EXPECT_EQ(dlg->GetText(), wmrct(SWMainRecPrnDlgCaption));
    EXPECT_EQ(dlg->StMonthFrame->lbl_Month->Caption(), wmrct(SWMainRecStMonthCaption));
    EXPECT_TRUE(dlg->EndMonthFrame->IsSingleMonth());
    dlg->MstFixPrnFrame->edt_StPNum->SetText(QStringLiteral("1"));
    dlg->MstFixPrnFrame->edt_EndPNum->SetText(QStringLiteral("2"));
    dlg->MstFixPrnFrame->cb_NewPagePerFix->SetChecked(true);
    dlg->EndMonthFrame->cb_SingleMonth->SetChecked(c.single);
    dlg->EndMonthFrame->SetMonth(3);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    EXPECT_EQ(t->MainRecParams()->EndMonth, c.single ? 1 : 3);
    EXPECT_EQ(f->MainRecParams()->EndMonth, 1) << "the screen keeps its own";
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QStringLiteral("/WMainRec.pdf");
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    SetPrnPageAnalyzer({});
    const QStringList pages = cupsqueue::PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), c.pages.size()) << pages.join("\n---\n").toStdString();
    for (qsizetype i = 0; i < pages.size(); ++i) {
      const auto [num, month] = c.pages[i];
      EXPECT_TRUE(pages[i].contains(QStringLiteral("s%1").arg(num))) << i << pages[i].toStdString();
      EXPECT_TRUE(pages[i].contains(QString::number(pay(num, month)))) << i << pages[i].toStdString();
      EXPECT_TRUE(pages[i].contains(QLatin1String("pay"))) << pages[i].toStdString();
      EXPECT_FALSE(pages[i].contains(QLatin1String("s3"))) << "outside the range";
    }
  }
}

VIVUR_ACC_ROADS(WMainRecTest);
VIVUR_ACC_ROADS(WMainRecPrintTest);
