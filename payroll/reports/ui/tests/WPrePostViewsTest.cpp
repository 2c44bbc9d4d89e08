// The views of the control report before posting on both backends, in
// process and over vivur-server: month 1 posted for persons 1 to 3 and
// month 2 for person 2, the control report of month 2 lists persons 1 and 3
// with the pay the post would store (twice the rate). Its salary record,
// personnel record and pay slip show the report's calculated row of the
// person (nothing of month 2 is stored for him), step through the report's
// rows with its messages at either end, and close with the report's
// message once a re-read of the report lost the person; an empty report
// opens none of them and a source that is not the main salary report is
// refused.
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/tests/WDefKindDialogs.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/reports/ui/WPayBillCDSFrame.h"
#include "payroll/reports/ui/WPrePostRecCDSFrame.h"
#include "payroll/reports/ui/tests/WReportsTestKit.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <QCoreApplication>

namespace {

QString wppvt(const char* s) { return QString::fromUtf8(s); }

class WPrePostViewsTest : public WRatedPayrollTest {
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
    post(1, 1, 3);
    // Every rate is now month 2's: the report's pay is pay(n, 2).
    post(2, 2, 2);
    repForm = storedForm(WMainRepFormKind, {"fi_Num", "mi_MA20"});
    slipForm = storedForm(WPayBillFormKind, {"fi_Num", "fi_Surname", "mi_Month", "mi_MA20"});
  }
  // The control report of month 2 over persons from..to.
  TWMainRepCDSFrame* control(int from = 0, int to = 0) {
    auto* f = Create<TWMainRepCDSFrame>(int(wmrmPrePost));
    frames.push_back(f);
    TWMainRepParams* p = f->GetMainRepParams();
    p->Month = p->EndMonth = 2;
    p->ZfdNum = repForm;
    p->DeptOUParams->DeptNums = QStringLiteral("AA");
    p->FixParams->FromNum = from;
    p->FixParams->ToNum = to;
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // The report re-read over other persons, as its filter button does.
  static void reread(TWMainRepCDSFrame* f, int from, int to) {
    f->GetMainRepParams()->FixParams->FromNum = from;
    f->GetMainRepParams()->FixParams->ToNum = to;
    f->ApplyParams();
    f->DynCDS->MarkXMLStale();
    f->RefreshData(false);
  }
  void onPerson(TWMainRepCDSFrame* r, int num) {
    ASSERT_TRUE(r->DynCDS->Locate(QStringLiteral("fi_Key"), fixKey(num)));
  }
  // "number|value" of each line, the value without its marks and zero
  // decimals.
  static QStringList lineTexts(TDataSet& lines) {
    QStringList out;
    for (lines.First(); !lines.Eof(); lines.Next()) {
      QString value = lines.FieldByName(QStringLiteral("fr_NData"))->AsString();
      value.remove(QChar(0x200F));
      value.remove(QChar(0x1F));
      for (const char* zeros : {"/00", ".00"})
        if (value.endsWith(QLatin1String(zeros)))
          value.chop(3);
      out << lines.FieldByName(QStringLiteral("fr_Num"))->AsString() + QLatin1Char('|') + value;
    }
    return out;
  }
  // "person: the lines' number|value".
  static QString shown(TWPrePostRecBase* f) {
    QString out = f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char(':');
    for (const QString& line : lineTexts(*f->GetDetCDS()))
      out += QLatin1Char(' ') + line;
    return out;
  }
  // "person/month: pay" of the slip's row.
  static QString slipShown(TWPayBillCDSFrame* f) {
    TDynamicCDS& ds = *f->DynCDS;
    if (!ds.Active() || ds.IsEmpty())
      return QStringLiteral("-");
    const qint64 pay = ds.FieldByName(QStringLiteral("mi_MA20"))->AsCurrency().raw();
    return ds.FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char('/') +
           ds.FieldByName(QStringLiteral("mi_Month"))->AsString() + QStringLiteral(": ") + QString::number(pay / 10000);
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
    return steps.Messages.join(QLatin1Char('|'));
  }
  // The last frame docked in the host, of the class asked.
  template <class T>
  static T* docked(wdefstest::TDockHost& host) {
    return host.Form->Frames.empty() ? nullptr : dynamic_cast<T*>(host.Form->Frames.back());
  }
  // Nothing of month 2 is stored but person 2's.
  int storedOfMonth2() { return number("select count(*) from _WMainInf where mi_Month = 2"); }
  int repForm = 0, slipForm = 0;
};

}  // namespace

TEST_P(WPrePostViewsTest, TheSalaryRecordShowsTheReportsRowAndStepsThroughItsRows) {
  TWMainRepCDSFrame* r = control();
  ASSERT_EQ(r->DynCDS->RecordCount(), 2);
  EXPECT_TRUE(r->mi_ViewMainRec->Visible());
  EXPECT_FALSE(r->mi_ViewBPRec->Visible());
  onPerson(r, 1);
  wdefstest::TDockHost host;
  quint16 key = 120;  // F9
  r->FrameKeyDown(key, 0);
  auto* rec = docked<TWPrePostRecCDSFrame>(host);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->Caption(), wppvt(SWPrePostRecTitle));
  EXPECT_EQ(rec->AMainRepFrame, r);
  EXPECT_EQ(shown(rec), QStringLiteral("1: 20|%1").arg(pay(1, 2)));
  EXPECT_EQ(storedOfMonth2(), 1);
  QVariant month;
  rec->RecParams()->GetReportVariable(WPrePostRecMonthVar, month);
  EXPECT_EQ(month.toString(), TVivURParams::App().GetWageMonthText(2));
  struct Step {
    const char* name;
    bool forward;
    const char* message;  // nullptr: it went on
    int shown;
  } steps[] = {
      {"before the first row", false, SWPrePostNoPrior, 1},
      {"to the next row", true, nullptr, 3},
      {"past the last row", true, SWPrePostNoNext, 3},
      {"back", false, nullptr, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(refusal([&] { rec->StepPrePost(s.forward); }, s.message), s.message ? wppvt(s.message) : QString());
    EXPECT_EQ(shown(rec), QStringLiteral("%1: 20|%2").arg(s.shown).arg(pay(s.shown, 2)));
    // The report's cursor walks with the record.
    EXPECT_EQ(r->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), s.shown);
  }
  rec->SetBounds(0, 0, 760, 360);
  SaveScreenshot(rec, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                          QStringLiteral("/WPrePostRecCDSFrame.png"));
  // The report's F4 opens the pre-post slip of its row.
  key = 115;
  r->FrameKeyDown(key, 0);
  auto* slip = docked<TWPayBillCDSFrame>(host);
  ASSERT_NE(slip, nullptr);
  EXPECT_TRUE(slip->FPrePost);
  EXPECT_EQ(slip->AMainRepFrame, r);
  EXPECT_EQ(slip->PayBillParams()->MstFixParams->MasterKey, fixKey(1));
  // Its personnel record opens for the same report (Alt+F9).
  key = 120;
  rec->FrameKeyDown(key, 1u << ssAlt);
  auto* fix = docked<TWPrePostFixRecCDSFrame>(host);
  ASSERT_NE(fix, nullptr);
  EXPECT_EQ(fix->AMainRepFrame, r);
  EXPECT_TRUE(fix->Caption().endsWith(wppvt(" (کنترلي قبل از ثبت)")));
  // The personnel line: the rate the report's pay came from.
  EXPECT_EQ(shown(fix), QStringLiteral("1: 1|%1").arg(pay(1, 2) / 2));
  EXPECT_EQ(refusal([&] { fix->StepPrePost(true); }, false), QString());
  EXPECT_EQ(shown(fix), QStringLiteral("3: 1|%1").arg(pay(3, 2) / 2));
}

// A re-read of the report that leaves the person out: stepping refuses with
// the report's message, a refresh closes the view with it.
TEST_P(WPrePostViewsTest, AViewWhoseReportLostThePersonClosesWithTheReportsMessage) {
  TWMainRepCDSFrame* r = control();
  onPerson(r, 3);
  wdefstest::TDockHost host;
  auto* rec = TWPrePostRecCDSFrame::DoRep(fixKey(3), 2, false, r);
  ASSERT_NE(rec, nullptr);
  auto* fix = TWPrePostFixRecCDSFrame::DoRep(fixKey(3), false, r);
  ASSERT_NE(fix, nullptr);
  auto* slip = TWPayBillCDSFrame::DoRepHot(fixKey(3), 2, r, true, false, nullptr, nullptr, nullptr);
  ASSERT_NE(slip, nullptr);
  reread(r, 1, 2);
  ASSERT_EQ(r->DynCDS->RecordCount(), 1);
  EXPECT_EQ(refusal([&] { rec->StepPrePost(true); }), wppvt(SWPrePostLost));
  EXPECT_EQ(refusal([&] { slip->btn_NextPrevClick(slip->btn_NextPage); }), wppvt(SWPrePostLost));
  for (TBaseCDSFrame* f : std::initializer_list<TBaseCDSFrame*>{rec, fix, slip}) {
    QString message;
    try {
      f->RefreshData(true);
    } catch (const Exception& e) {
      message = e.Message;
    }
    EXPECT_EQ(message, wppvt(SWPrePostLost));
  }
  QCoreApplication::processEvents();
  for (TChildFrame* f : std::initializer_list<TChildFrame*>{rec, fix, slip})
    EXPECT_FALSE(host.Form->HasFrame(f));
  // Once the report holds him again nothing of that is left: a new view
  // opens on him.
  reread(r, 0, 0);
  onPerson(r, 3);
  rec = TWPrePostRecCDSFrame::DoRep(fixKey(3), 2, false, r);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(shown(rec), QStringLiteral("3: 20|%1").arg(pay(3, 2)));
}

// The slip of a control row: the person's own row read (he has no salary of
// the month), the pay taken from the report without becoming a change; its
// month buttons and back-pay views hidden; its persons the report's rows.
TEST_P(WPrePostViewsTest, ThePrePostSlipShowsTheReportsPayAndStepsThroughItsRows) {
  TWMainRepCDSFrame* r = control();
  onPerson(r, 1);
  wdefstest::TDockHost host;
  r->GetMainRepParams()->ZfdNum = repForm;
  TWPayBillCDSFrame* slip = nullptr;
  {
    // The slip takes its own display form.
    auto* f = Create<TWPayBillCDSFrame>(r, true);
    f->PayBillParams()->ZfdNum = slipForm;
    f->PayBillParams()->Month = f->PayBillParams()->EndMonth = 2;
    f->PayBillParams()->MstFixParams->SetMasterKey(fixKey(1));
    ASSERT_TRUE(f->PrepareReport(false));
    f->Dock();
    slip = f;
  }
  EXPECT_EQ(slipShown(slip), QStringLiteral("1/2: %1").arg(pay(1, 2)));
  EXPECT_EQ(slip->DynCDS->ChangeCount(), 0);
  EXPECT_TRUE(slip->DynCDS->ReadOnly);
  EXPECT_TRUE(slip->Caption().endsWith(wppvt(" (کنترلي قبل از ثبت)")));
  EXPECT_FALSE(slip->btn_FirstPage->Visible());
  EXPECT_FALSE(slip->btn_LastPage->Visible());
  EXPECT_FALSE(slip->mi_ViewBPRec->Visible());
  EXPECT_FALSE(slip->mi_MainBPRep->Visible());
  EXPECT_EQ(storedOfMonth2(), 1);
  struct Step {
    TToolButton* button;
    const char* message;
    int shown;
  } steps[] = {
      {slip->btn_PrevPage, SWPrePostNoPrior, 1},
      {slip->btn_NextPage, nullptr, 3},
      {slip->btn_NextPage, SWPrePostNoNext, 3},
      {slip->btn_PrevPage, nullptr, 1},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(refusal([&] { slip->btn_NextPrevClick(s.button); }, s.message), s.message ? wppvt(s.message) : QString());
    EXPECT_EQ(slipShown(slip), QStringLiteral("%1/2: %2").arg(s.shown).arg(pay(s.shown, 2)));
    EXPECT_EQ(slip->DynCDS->ChangeCount(), 0);
  }
  slip->SetBounds(0, 0, 760, 360);
  SaveScreenshot(slip, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                           QStringLiteral("/WPayBillCDSFrame-PrePost.png"));
  // Its salary record is the pre-post one, for the same report (F9).
  quint16 key = 120;
  slip->FrameKeyDown(key, 0);
  auto* rec = docked<TWPrePostRecCDSFrame>(host);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(shown(rec), QStringLiteral("1: 20|%1").arg(pay(1, 2)));
  // The slip's print of the row: the report's pay too, its month buttons
  // aside, with the plain print dialog.
  TPrnTemplate* design = slip->CreatePrnTemplate();
  const int columns = StoreColumnSet(*conn, WPayBillFormKind, "TSimpleTemplate",
                                     SimpleColumnSetDfm(static_cast<TWPayBillPrnTmpl*>(design)->DDMngr->MstDSD(),
                                                        WPayBillMonthVar, {{"fi_Num", 30}, {"mi_MA20", 40}}));
  design->Free();
  app->GetSettings()->SetUserMDDef(WPayBillFormKind, columns, false);
  TPrnTemplate* t = slip->CreatePrnTemplate();
  struct Free {
    TPrnTemplate* t;
    ~Free() { t->Free(); }
  } free{t};
  auto* pt = dynamic_cast<TWPayBillPrnTmpl*>(t);
  ASSERT_NE(pt, nullptr);
  EXPECT_TRUE(pt->FPrePost);
  slip->PreparePrnTemplate(t);
  pt->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  pt->DynCDS->Host = app;
  pt->PrepareTheReport(false);
  if (!pt->DynCDS->Active())
    pt->DynCDS->Open();
  ASSERT_EQ(pt->DynCDS->RecordCount(), 1);
  EXPECT_EQ(pt->DynCDS->FieldByName(QStringLiteral("mi_MA20"))->AsCurrency().raw() / 10000, pay(1, 2));
  EXPECT_EQ(pt->DynCDS->ChangeCount(), 0);
  TZpdPrintDlg* d = slip->CreatePrnDlg();
  EXPECT_EQ(d->GetText(), wppvt(SWPrePostPrnCaption));
  EXPECT_EQ(dynamic_cast<TWPayBillPrnDlg*>(d), nullptr);
  d->Free();
}

TEST_P(WPrePostViewsTest, AnEmptyReportOpensNothingAndAnotherScreenIsRefused) {
  TWMainRepCDSFrame* empty = control(7, 9);
  ASSERT_EQ(empty->DynCDS->RecordCount(), 0);
  EXPECT_EQ(TWPrePostRecCDSFrame::DoRep(fixKey(1), 2, false, empty), nullptr);
  EXPECT_EQ(TWPrePostFixRecCDSFrame::DoRep(fixKey(1), false, empty), nullptr);
  EXPECT_EQ(TWPayBillCDSFrame::DoRepHot(fixKey(1), 2, empty, true, false, nullptr, nullptr, nullptr), nullptr);
  auto* other = Create<TComponent>(nullptr);
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } free{other};
  struct Case {
    const char* name;
    std::function<void()> open;
    const char* message;
  } cases[] = {
      {"record", [&] { TWPrePostRecCDSFrame::DoRep(fixKey(1), 2, false, other); }, SWPrePostRecNotMainRep},
      {"personnel record", [&] { TWPrePostFixRecCDSFrame::DoRep(fixKey(1), false, other); }, SWPrePostFixRecNotMainRep},
      {"record print", [&] { TWPrePostRecPrnTmpl::CreateToRun(nullptr, other); }, SWPrePostRecTmplNotMainRep},
      {"personnel print", [&] { TWPrePostFixRecPrnTmpl::CreateToRun(nullptr, other); }, SWPrePostFixRecTmplNotMainRep},
      {"slip", [&] { TWPayBillCDSFrame::DoRepHot(fixKey(1), 2, other, true, false, nullptr, nullptr, nullptr); },
       SWPayBillHotNotMainRep},
      {"slip without a report",
       [&] { TWPayBillCDSFrame::DoRepHot(fixKey(1), 2, nullptr, true, false, nullptr, nullptr, nullptr); },
       SWPayBillHotNoMainRep},
      {"slip print", [&] { TWPayBillPrnTmpl::CreateToRun(nullptr, other, true); }, SWPayBillTmplNotMainRep},
      {"slip print without a report", [&] { TWPayBillPrnTmpl::CreateToRun(nullptr, nullptr, true); },
       SWPayBillTmplNoMainRep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString message;
    try {
      c.open();
    } catch (const Exception& e) {
      message = e.Message;
    }
    EXPECT_EQ(message, QString::fromLatin1(c.message));
  }
  // Parameters of the other kind are refused.
  TWPayBillParams normal, prePost(true);
  QString message;
  try {
    normal.Assign(prePost);
  } catch (const Exception& e) {
    message = e.Message;
  }
  EXPECT_EQ(message, QString::fromLatin1(SWPayBillPrePostMismatch));
}

// The record printed: its person's row with the report's calculated lines.
TEST_P(WPrePostViewsTest, TheRecordsPrintReadsThePersonAndTheReportsLines) {
  TWMainRepCDSFrame* r = control();
  onPerson(r, 3);
  wdefstest::TDockHost host;
  auto* rec = TWPrePostRecCDSFrame::DoRep(fixKey(3), 2, false, r);
  ASSERT_NE(rec, nullptr);
  TPrnTemplate* t = rec->CreatePrnTemplate();
  struct Free {
    TPrnTemplate* t;
    ~Free() { t->Free(); }
  } free{t};
  auto* pt = dynamic_cast<TWPrePostRecPrnTmpl*>(t);
  ASSERT_NE(pt, nullptr);
  rec->PreparePrnTemplate(t);
  pt->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  pt->DynCDS->Host = app;
  pt->PrepareTheReport(false);
  if (!pt->DynCDS->Active())
    pt->DynCDS->Open();
  ASSERT_EQ(pt->DynCDS->RecordCount(), 1);
  EXPECT_EQ(pt->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), 3);
  TClientDataSet* lines = pt->LinesDataSet();
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lineTexts(*lines), QStringList{QStringLiteral("20|%1").arg(pay(3, 2))});
  TZpdPrintDlg* d = rec->CreatePrnDlg();
  EXPECT_EQ(d->GetText(), wppvt("چاپ ") + wppvt(SWPrePostRecTitle));
  d->Free();
}

// Each view asks its own facility, each print 973 besides.
TEST_P(WPrePostViewsTest, EachViewNeedsItsFacilityAndItsPrint973) {
  TWMainRepCDSFrame* r = control();
  onPerson(r, 1);
  wdefstest::TDockHost host;
  const struct {
    const char* name;
    int facility;
    std::function<void()> open;
  } cases[] = {
      {"record", WMainRecFacility, [&] { TWPrePostRecCDSFrame::DoRep(fixKey(1), 2, false, r); }},
      {"personnel record", WFixRecFacility, [&] { TWPrePostFixRecCDSFrame::DoRep(fixKey(1), false, r); }},
      {"slip", WPayBillFacility,
       [&] { TWPayBillCDSFrame::DoRepHot(fixKey(1), 2, r, true, false, nullptr, nullptr, nullptr); }},
  };
  const size_t shown = host.Form->Frames.size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    withoutFacilities({c.facility});
    EXPECT_FALSE(refusal(c.open).isEmpty());
    EXPECT_EQ(host.Form->Frames.size(), shown);
  }
  withoutFacilities(std::vector<int>{});
  auto* rec = TWPrePostRecCDSFrame::DoRep(fixKey(1), 2, false, r);
  auto* fix = TWPrePostFixRecCDSFrame::DoRep(fixKey(1), false, r);
  ASSERT_NE(rec, nullptr);
  ASSERT_NE(fix, nullptr);
  withoutFacilities({WRepPrintFacility});
  for (TWPrePostRecBase* f : std::initializer_list<TWPrePostRecBase*>{rec, fix}) {
    TPrnTemplate* t = nullptr;
    EXPECT_FALSE(refusal([&] { t = f->CreatePrnTemplate(); }).isEmpty());
    EXPECT_EQ(t, nullptr);
  }
}

// The filter button's dialog of either view: its title and lists, a
// refusal without a kind of field, and the choices read back to the view.
TEST_P(WPrePostViewsTest, TheViewsDialogChoosesTheFieldsAndRefusesWithoutAKind) {
  TWMainRepCDSFrame* r = control();
  onPerson(r, 1);
  wdefstest::TDockHost host;
  auto* rec = TWPrePostRecCDSFrame::DoRep(fixKey(1), 2, false, r);
  auto* fix = TWPrePostFixRecCDSFrame::DoRep(fixKey(1), false, r);
  ASSERT_NE(rec, nullptr);
  ASSERT_NE(fix, nullptr);
  EXPECT_TRUE(rec->btn_Filter->Visible());
  const struct {
    TWPrePostRecBase* view;
    const char* title;
    bool fixKinds;
    const char* refusal;
  } cases[] = {
      {rec, SWPrePostRecTitle, false, SWNoMainKindChecked},
      {fix, SWPrePostFixRecTitle, true, SWNoFixKindChecked},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto* dlg = static_cast<TWPrePostRecDlg*>(c.view->CreateReportDlg());
    ASSERT_NE(dlg, nullptr);
    struct Free {
      TWPrePostRecDlg* d;
      ~Free() { d->Free(); }
    } guard{dlg};
    dlg->ParamsToControls(c.view);
    EXPECT_EQ(dlg->GetText(), wppvt(c.title));
    EXPECT_EQ(dlg->RecParamsFrame->clb_FixKinds->Visible(), c.fixKinds);
    EXPECT_EQ(dlg->RecParamsFrame->clb_MainKinds->Visible(), !c.fixKinds);
    TCheckListBox* kinds = c.fixKinds ? dlg->RecParamsFrame->clb_FixKinds : dlg->RecParamsFrame->clb_MainKinds;
    for (int i = 0; i < 3; ++i)
      kinds->SetChecked(i, false);
    QString said;
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      said = e.Message;
    }
    EXPECT_EQ(said, wppvt(c.refusal));
    for (int i = 0; i < 3; ++i)
      kinds->SetChecked(i, true);
    dlg->RecParamsFrame->cb_HideEmpty->SetChecked(false);
    dlg->CheckParams();
    dlg->ControlsToParams(c.view);
    EXPECT_FALSE(c.view->RecParams()->HideEmpty);
  }
  // A refresh while the report holds the person reads him again.
  rec->RefreshData(true);
  EXPECT_EQ(shown(rec), QStringLiteral("1: 20|%1").arg(pay(1, 2)));
}

TEST_P(WPrePostViewsTest, TheRecordsKindOpensInTheDefinitionDialogs) {
  RegisterWPrePostRecDefKind();
  wdefstest::CheckDefKindDialogs(
      *conn, {{WPrePostRecFormKind, 0, &TWZfdDefDlg::StaticClassInfo(), &TWPrePostRecCDSFrame::StaticClassInfo()}});
}

VIVUR_ACC_ROADS(WPrePostViewsTest);
