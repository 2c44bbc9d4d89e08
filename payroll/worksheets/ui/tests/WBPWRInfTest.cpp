// The back-pay worksheet on both backends, in process and over
// vivur-server, over a posted month (pay twice the rate): the adder
// gathers the month's salaries not yet in it, with nothing found saying so
// and sending nothing; the run over all rows goes in batches of 200 under
// one back-pay log, each back-pay record the new pay less the old one,
// its row taken off; rows the user may not recalculate are skipped and
// counted in the summary; from the runs' list the records of persons
// chosen in the person chooser are taken off a run.
#include "client/Settings.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/tests/WDefKindDialogs.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/logs/ui/WEditLogDescDlg.h"
#include "payroll/logs/ui/WLogsCDSFrames.h"
#include "payroll/logs/ui/WLogsDD_DM.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/screens/ui/WLogMngrs.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/worksheets/ui/WBPWRInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixSelDlg.h"
#include "payroll/worksheets/ui/WWorksheetsClient.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QHash>

namespace {

QString wbt(const char* s) { return QString::fromUtf8(s); }

constexpr int kWbtMonth = 4;

class WBPWRInfTest : public WPostedPayrollTest {
 protected:
  void SetUp() override {
    WPostedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(kWbtMonth);
    storedForm(WBPWRFormKind, {"fi_Num", "fi_Surname"});
    storedForm(WBPWRDlgFormKind, {"fi_Num"});
    // The person chooser of the back-pay runs' list, as the module sets it.
    savedSelectFixes = WLogsLinks::SelectFixes;
    RegisterWFixChoosers();
    // The runs' list reads its columns from the logs' data module.
    if (!WLogsDD_DM)
      logsModule = Create<TWLogsDD_DM>(nullptr);
  }
  void TearDown() override {
    WPostedPayrollTest::TearDown();
    if (logsModule)
      logsModule->Free();
    logsModule = nullptr;
    WLogsLinks::SelectFixes = savedSelectFixes;
  }
  decltype(WLogsLinks::SelectFixes) savedSelectFixes;
  TWLogsDD_DM* logsModule = nullptr;
  // The persons numbered from..to posted for the month under one run.
  void post(int from, int to) {
    persons(from, to);
    QStringList keys;
    auto c = conn->query("select fi_Key from _WFixInf where fi_Num between ? and ? order by fi_Num",
                         {DbValue(from), DbValue(to)});
    while (c->next())
      keys << c->value(0).toString();
    c.reset();
    TWPostRunner r(kWbtMonth, QStringLiteral("posted"), QString());
    int done = 0;
    r.RunPostForPersons(keys.join(QLatin1Char(',')), nullptr, int(keys.size()), done);
  }
  // The adder without its dialog (the steps of the caller answer its
  // question).
  static bool add(bool needsBPOnly = false) {
    TWBPWRAdder adder(kWbtMonth);
    adder.NeedsBPOnly = needsBPOnly;
    return adder.AddRows();
  }
  TWBPWRInfCDSFrame* open() {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TWBPWRInfDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->MonthFrame->SetMonth(kWbtMonth);
      d->SetModalResult(mrOk);
    });
    TWBPWRInfCDSFrame* f = TWBPWRInfCDSFrame::PrepareBPWRInf();
    frames.push_back(f);
    return f;
  }
  void answerRun(ModalSteps& steps) {
    steps.Then([this](TCustomForm* f) {
      auto* d = dynamic_cast<TWEditLogDescDlg*>(f);
      ASSERT_NE(d, nullptr);
      descCaption = d->GetText();
      d->edt_Desc->SetText(QStringLiteral("bp"));
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrYes);
    steps.Answer(mrOk);
  }
  // fi_Num to mi_MA20 of the month.
  QHash<int, qint64> pays() {
    QHash<int, qint64> out;
    auto c = conn->query(
        "select fi_Num, mi_MA20 from _WMainInf inner join _WFixInf on fi_Key = mi_FixKey "
        "where mi_Month = ?",
        {DbValue(kWbtMonth)});
    while (c->next())
      out.insert(c->value(0).toInt(), c->value(1).toInt64());
    return out;
  }
  QString descCaption;
};

// Every salary of the month goes into the worksheet once; a second add
// finds nothing, says so and sends nothing.
// The worksheet's forms, prints and column sets (835) open in the payroll
// definition dialogs and its record dialog's forms (836) in the plain one,
// without prints; a new form's defaults come from the worksheet or from
// the dialog made on a list of its own.
TEST_P(WBPWRInfTest, TheDefinitionDialogsOfTheWorksheetAndItsRecordDialogOpen) {
  RegisterWBPWRInfDefKinds();
  wdefstest::CheckDefKindDialogs(
      *conn, {{WBPWRFormKind, 0, &TWMstZfdDefDlg::StaticClassInfo(), &TWBPWRInfCDSFrame::StaticClassInfo()},
              {WBPWRDlgFormKind, 0, &TWZfdDefDlg::StaticClassInfo(), &TWBPWRInfDlgFrame::StaticClassInfo(), QString(),
               -1, false}});
}

TEST_P(WBPWRInfTest, TheAdderGathersTheMonthsSalariesOnceAndSaysWhenNothingIsLeft) {
  post(1, 3);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(add());
    EXPECT_EQ(steps.Messages, QStringList{FormatV(wbt(SWBPWRAddConfirm), 3)});
  }
  EXPECT_EQ(number("select count(*) from _WBPWRInf inner join _WMainInf on mi_Key = bpwri_MainKey "
                   "where (bpwri_Month = 4) and (bpwri_FixKey = mi_FixKey)"),
            3);
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_FALSE(add());
  EXPECT_EQ(steps.Messages, QStringList{wbt(SWBPWRNothingFound)});
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 3);
}

// With needs-back-pay only: a salary marked, one calculated before the
// post program last changed, one older than an event of the month, and
// for a contract kind one older than the person's own latest event before
// the month; nothing else.
TEST_P(WBPWRInfTest, NeedsBackPayOnlyAddsTheSalariesAChangeMarked) {
  post(1, 6);
  const TDateTime before = EncodeDate(2022, 5, 1), after = EncodeDate(2022, 7, 1);
  conn->execute("update _WMainInf set mi_DateTime = ?", {DbValue::fromDateTime(EncodeDate(2022, 6, 1))});
  conn->execute(
      "update _WSysPrgs set sp_PostDateTime = ?, sp_DepostDateTime = ?, sp_PostModifyDateTime = null, "
      "sp_DepostModifyDateTime = null",
      {DbValue::fromDateTime(before), DbValue::fromDateTime(before)});
  conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'plain')");
  conn->execute("insert into _WTransKinds (trk_Code, trk_Name, trk_IsContract) values (2, 'contract', 1)");
  const int plain = number("select trk_Key from _WTransKinds where trk_Code = 1");
  const int contract = number("select trk_Key from _WTransKinds where trk_Code = 2");
  conn->beginTransaction();
  for (int k : {plain, contract})
    WDataTables::CreateTransInfTable(*conn, k);
  conn->commit();
  const TDateTime first = app->GetWageMonthStart(kWbtMonth);
  auto event = [&](int k, int num, TDateTime eff, TDateTime at) {
    conn->execute(QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime) "
                                 "select fi_Key, ?, ?, ? from _WFixInf where fi_Num = ?")
                      .arg(k),
                  {DbValue(num), DbValue::fromDateTime(eff), DbValue::fromDateTime(at), DbValue(num)});
  };
  // 1: marked.
  conn->execute("update _WMainInf set mi_NeedsBP = 1 where mi_FixKey = (select fi_Key from _WFixInf where fi_Num = 1)");
  // 2: an event of the month recorded after the salary; 3: one recorded
  // before it.
  event(plain, 2, first + 3, after);
  event(plain, 3, first + 3, before);
  // 4: his own contract, before the month, recorded after the salary; 5:
  // an older contract recorded before it: the later one of 4 is not his.
  event(contract, 4, first - 10, after);
  event(contract, 5, first - 40, before);
  ModalSteps steps;
  steps.Answer(mrYes);
  EXPECT_TRUE(add(true));
  QStringList added;
  auto c = conn->query("select fi_Num from _WBPWRInf inner join _WFixInf on fi_Key = bpwri_FixKey order by fi_Num");
  while (c->next())
    added << c->value(0).toString();
  EXPECT_EQ(added, (QStringList{"1", "2", "4"}));
  c.reset();
  // The post program changed after every salary: all are added.
  conn->execute("delete from _WBPWRInf");
  conn->execute("update _WSysPrgs set sp_PostDateTime = ?", {DbValue::fromDateTime(after)});
  ModalSteps again;
  again.Answer(mrYes);
  EXPECT_TRUE(add(true));
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 6);
}

// 450 rows with mi_PostBPAll: batches of 200, 200 and 50 under one log;
// each back-pay record is the new pay less the old, its row gone, the mark
// cleared.
TEST_P(WBPWRInfTest, AllRowsGoInBatchesOf200UnderOneLogEachRecordTheNewPayLessTheOld) {
  post(1, 450);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(add());
  }
  const QHash<int, qint64> old = pays();
  // Every third person's rate went up by 5 after the post.
  conn->execute("update _WFixInf set fi_FI1 = fi_FI1 + 50000 where fi_Num % 3 = 0");
  conn->execute("update _WMainInf set mi_NeedsBP = 1");
  TWBPWRInfCDSFrame* f = open();
  ASSERT_EQ(f->DynCDS->RecordCount(), 450);
  {
    ModalSteps steps;
    answerRun(steps);
    f->mi_PostBPAll->Click();
    EXPECT_EQ(descCaption, FormatV(wbt(SWBPWRLogDescCaption), app->GetWageMonthText(kWbtMonth), 450));
  }
  EXPECT_EQ(f->LastRunBatches, (QList<int>{200, 200, 50}));
  EXPECT_EQ(f->LastRunSummary,
            FormatV(wbt(SWBPWRUnchanged), 300) + QStringLiteral("\r\r") + FormatV(wbt(SWBPWRLogMade), 150));
  EXPECT_EQ(number("select count(*) from _WBPLog"), 1);
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 0);
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_NeedsBP <> 0"), 0);
  const QHash<int, qint64> now = pays();
  int checked = 0;
  auto c = conn->query("select fi_Num, bpi_MA20 from _WBPInf inner join _WFixInf on fi_Key = bpi_FixKey");
  while (c->next()) {
    const int num = c->value(0).toInt();
    EXPECT_EQ(num % 3, 0) << num;
    EXPECT_EQ(c->value(1).toInt64(), now.value(num) - old.value(num)) << num;
    EXPECT_EQ(now.value(num) - old.value(num), 100000) << num;
    ++checked;
  }
  EXPECT_EQ(checked, 150);
  EXPECT_EQ(f->DynCDS->RecordCount(), 0);
}

// A run over three persons whose pay went up (a fourth unchanged): its
// description is asked for and kept; from the runs' list the deletion by
// person offers exactly the run's three persons in the person chooser, and
// of the two chosen there only their back-pay records go.
TEST_P(WBPWRInfTest, DeletingChosenPersonsRecordsOfARunOffersItsPersonsAndTakesOnlyTheChosen) {
  post(1, 4);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(add());
  }
  conn->execute("update _WFixInf set fi_FI1 = fi_FI1 + 50000 where fi_Num <= 3");
  TWBPWRInfCDSFrame* w = open();
  ASSERT_EQ(w->DynCDS->RecordCount(), 4);
  {
    ModalSteps steps;
    answerRun(steps);
    w->mi_PostBPAll->Click();
  }
  EXPECT_EQ(descCaption, FormatV(wbt(SWBPWRLogDescCaption), app->GetWageMonthText(kWbtMonth), 4));
  ASSERT_EQ(number("select count(*) from _WBPLog"), 1);
  const int log = number("select bpl_Key from _WBPLog");
  EXPECT_EQ(number("select count(*) from _WBPLog where bpl_Desc = 'bp'"), 1);
  auto recorded = [&] {
    QStringList out;
    auto c = conn->query(
        "select fi_Num from _WBPInf inner join _WFixInf on fi_Key = bpi_FixKey where bpi_BPLogKey = ? "
        "order by fi_Num",
        {DbValue(log)});
    while (c->next())
      out << c->value(0).toString();
    return out;
  };
  ASSERT_EQ(recorded(), (QStringList{"1", "2", "3"}));
  const QHash<int, qint64> paid = pays();

  ASSERT_TRUE(WLogsLinks::SelectFixes);
  // The list docks into the main window, which frees it.
  wdefstest::TDockHost host;
  TWBPLogsCDSFrame* list = TWBPLogsCDSFrame::ShowList(log, true);
  ASSERT_TRUE(list->mi_DeleteFixBPLog->Visible());
  ASSERT_EQ(list->CurrentKey(), log);
  QStringList offered;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TWFixSelDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(d->lb_Fix->MultiSelect());
      for (int i = 0; i < d->lb_Fix->Items()->Count(); ++i) {
        const int num = int(d->Fixes().AtLine(i)->Num);
        offered << QString::number(num);
        d->lb_Fix->SetSelected(i, num != 2);
      }
      d->btn_OK->Click();
    });
    steps.Answer(mrYes);
    list->mi_DeleteFixBPLog->Click();
    // Two records of the one run, asked once.
    EXPECT_EQ(steps.Messages,
              QStringList{FormatV(wbt(SWBPDelRequest), 2, 1) + QStringLiteral("\r\r") + wbt(SWLogGoOnAsk)});
  }
  offered.sort();
  EXPECT_EQ(offered, (QStringList{"1", "2", "3"}));
  EXPECT_EQ(recorded(), QStringList{"2"});
  EXPECT_EQ(number("select count(*) from _WBPLog where bpl_Key = ?", {DbValue(log)}), 1);
  // The salaries themselves keep their recalculated pay.
  EXPECT_EQ(pays(), paid);
}

// All rows of another department without 1088: nothing is sent; the
// summary has the department line and no log.
TEST_P(WBPWRInfTest, RowsOfOtherDepartmentsWithout1088AreSkippedAndCounted) {
  post(1, 3);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(add());
  }
  conn->execute("update _WBPWRInf set bpwri_Dept = 2");
  conn->execute("update _WMainInf set mi_Dept = 2");
  withoutFacilities({WBPWRRights::OtherDeptRun});
  TWBPWRInfCDSFrame* f = open();
  ASSERT_EQ(f->DynCDS->RecordCount(), 3);
  {
    ModalSteps steps;
    answerRun(steps);
    f->mi_PostBPAll->Click();
  }
  EXPECT_TRUE(f->LastRunBatches.isEmpty());
  EXPECT_EQ(f->LastRunSummary, FormatV(wbt(SWBPWRSkippedDepts), 3) + QStringLiteral("\r\r") + wbt(SWBPWRNoLog));
  EXPECT_EQ(number("select count(*) from _WBPLog"), 0);
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 3);
}

// Without 1098 only the salaries the user posted are gathered.
TEST_P(WBPWRInfTest, Without1098OnlyTheUsersOwnPostingsAreAdded) {
  post(1, 3);
  conn->execute("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-999999', 'other', 0)");
  conn->execute(
      "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
      "select ml_DateTime, (select max(u_Num) from _Users), ml_Month, 'other' from _WMainLog");
  conn->execute(
      "update _WMainInf set mi_MainLogKey = (select max(ml_Key) from _WMainLog) where mi_FixKey = "
      "(select fi_Key from _WFixInf where fi_Num = 2)");
  withoutFacilities({WBPWRRights::OthersAdd});
  ModalSteps steps;
  steps.Answer(mrYes);
  EXPECT_TRUE(add());
  EXPECT_EQ(steps.Messages, QStringList{FormatV(wbt(SWBPWRAddConfirm), 2)});
  EXPECT_EQ(number("select count(*) from _WBPWRInf inner join _WFixInf on fi_Key = bpwri_FixKey where fi_Num = 2"), 0);
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 2);
}

// Marked rows go after one question; a single row asks for itself, and
// No keeps it.
TEST_P(WBPWRInfTest, DeletingMarkedRowsAsksOnceAndTheCurrentRowAsksForItself) {
  post(1, 7);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(add());
  }
  TWBPWRInfCDSFrame* f = open();
  ASSERT_EQ(f->DynCDS->RecordCount(), 7);
  for (int r : {1, 3, 4, 5, 7}) {
    f->DynCDS->SetRecNo(r);
    f->GetMstGrid()->SelectedRows()->SetCurrentRowSelected(true);
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->btn_DeleteClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{wbt(SWBPWRConfirmPrefix) + FormatV(wbt(SWBPWRDeleteSelected), 5)});
  }
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 2);
  ASSERT_EQ(f->DynCDS->RecordCount(), 2);
  const QString single = wbt(SWBPWRConfirmPrefix) + wbt(SWBPWRDeleteCurrent);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    f->btn_DeleteClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{single});
  }
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 2);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->btn_DeleteClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{single});
  }
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 1);
}

// Without 1085 a row of another department is not deleted: the refusal is
// said before any question.
TEST_P(WBPWRInfTest, AnotherDepartmentsRowStaysWithout1085) {
  post(1, 2);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(add());
  }
  conn->execute("update _WBPWRInf set bpwri_Dept = 2");
  withoutFacilities({WBPWRRights::OtherDeptDelete});
  TWBPWRInfCDSFrame* f = open();
  ASSERT_EQ(f->DynCDS->RecordCount(), 2);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->btn_DeleteClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_NE(steps.Messages[0], wbt(SWBPWRConfirmPrefix) + wbt(SWBPWRDeleteCurrent));
  }
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 2);
}

// The print through a stored column set of kind 835: the month in the
// header, the worksheet's persons of the chosen number range with their
// pay in Persian rows, the fonts in the file; without 944 no print.
TEST_P(WBPWRInfTest, ThePrintShowsTheChosenRowsInPersianAndNeeds944) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  post(1, 4);
  const char* surnames[] = {"احمدي", "بهرامي", "تهراني", "جعفري"};
  for (int n = 1; n <= 4; ++n)
    conn->execute("update _WFixInf set fi_Surname = ? where fi_Num = ?",
                  {DbValue(QString::fromUtf8(surnames[n - 1])), DbValue(n)});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(add());
  }
  {
    TWBPWRInfParams p;
    const int num =
        StoreColumnSet(*conn, WBPWRFormKind, "TWBPWRInfPrnTmpl",
                       SimpleColumnSetDfm(p.DDMngr->MstDSD(), WBPWRMonthVar, {{"fi_Surname", 60}, {"mi_MA20", 40}}));
    app->GetSettings()->SetUserMDDef(WBPWRFormKind, num, false);
  }
  TWBPWRInfCDSFrame* f = open();
  auto* t = static_cast<TWBPWRInfPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(t);
  auto* dlg = static_cast<TWBPWRInfPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, t);
  EXPECT_EQ(dlg->GetText(), wbt(SWBPWRPrnDlgCaption));
  EXPECT_EQ(dlg->MonthFrame->GetMonth(), kWbtMonth);
  dlg->FixParamsFrame->edt_StPNum->SetText(QStringLiteral("2"));
  dlg->FixParamsFrame->edt_EndPNum->SetText(QStringLiteral("3"));
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  dlg->Free();
  // The print frees its template.
  TPrnTemplate* run = t;
  QString pdf;
  const QString text = wdefstest::PrintToText(run, app, QStringLiteral("wbpwrinf.pdf"), &pdf);
  ASSERT_FALSE(text.isEmpty());
  const QHash<int, qint64> paid = pays();
  struct Row {
    int num;
    bool printed;
  } rows[] = {{1, false}, {2, true}, {3, true}, {4, false}};
  for (const Row& r : rows) {
    EXPECT_EQ(text.contains(wdefstest::Printed(wbt(surnames[r.num - 1]))), r.printed) << r.num << "\n"
                                                                                      << text.toStdString();
    if (r.printed)
      EXPECT_TRUE(text.contains(QString::number(paid.value(r.num) / 10000))) << r.num << "\n" << text.toStdString();
  }
  EXPECT_TRUE(text.contains(wdefstest::Printed(app->GetWageMonthText(kWbtMonth)))) << text.toStdString();
  const QStringList lines = cupsqueue::Tool("pdffonts", {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 2);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList cols = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(cols.size(), 5) << lines[i].toStdString();
    EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << lines[i].toStdString();
  }

  withoutFacilities({WBPWRRights::Print});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

// Enter opens the row's dialog only while the grid is not edited;
// Shift+Enter always.
TEST_P(WBPWRInfTest, EnterOpensTheRowsDialogOnlyWithGridEditingOff) {
  post(1, 3);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(add());
  }
  TWBPWRInfCDSFrame* f = open();
  ASSERT_NE(f->DlgFrame, nullptr);
  f->DynCDS->SetRecNo(2);
  const struct {
    bool gridEdit;
    TShiftState shift;
    bool opens;
  } cases[] = {{true, 0, false}, {false, 0, true}, {true, TShiftState(1u << ssShift), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gridEdit << " " << c.shift);
    if (f->btn_GridEdit)
      f->btn_GridEdit->SetDown(c.gridEdit);
    bool opened = false;
    {
      ModalSteps steps;
      if (c.opens)
        steps.Then([&](TCustomForm* form) {
          opened = true;
          form->SetModalResult(mrCancel);
        });
      quint16 key = 13;
      f->FrameKeyDown(key, c.shift);
    }
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), 2);
  }
}

// The views open the current person's screens of the worksheet's month
// (the screens themselves are the reports' and stand in here).
TEST_P(WBPWRInfTest, TheViewsOpenTheCurrentPersonsScreensOfTheMonth) {
  post(1, 3);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(add());
  }
  struct Saved {
    WFixInfLinks::TMonthScreen main, wr, slip, fixMain, history;
    ~Saved() {
      WFixInfLinks::ShowMainRec = main;
      WFixInfLinks::ShowWRRec = wr;
      WFixInfLinks::ShowPayBill = slip;
      WFixInfLinks::ShowFixMain = fixMain;
      WFixInfLinks::ShowMainBP = history;
    }
  } saved{WFixInfLinks::ShowMainRec, WFixInfLinks::ShowWRRec, WFixInfLinks::ShowPayBill, WFixInfLinks::ShowFixMain,
          WFixInfLinks::ShowMainBP};
  QString opened;
  auto recorder = [&opened](const char* name) {
    return [&opened, name](int fixKey, int month, const TWDeptOUParams* depts, const TWMainParams*, bool) {
      opened = QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(name)).arg(fixKey).arg(month).arg(depts != nullptr);
    };
  };
  WFixInfLinks::ShowMainRec = recorder("main");
  WFixInfLinks::ShowWRRec = recorder("wr");
  WFixInfLinks::ShowPayBill = recorder("slip");
  WFixInfLinks::ShowFixMain = recorder("monthly");
  WFixInfLinks::ShowMainBP = recorder("history");
  TWBPWRInfCDSFrame* f = open();
  f->DynCDS->SetRecNo(3);
  const int person = number("select fi_Key from _WFixInf where fi_Num = 3");
  const struct {
    quint16 key;
    TShiftState shift;
    const char* screen;
  } cases[] = {{120, 0, "main"},
               {120, TShiftState(1u << ssCtrl), "wr"},
               {115, 0, "slip"},
               {116, TShiftState(1u << ssCtrl), "monthly"},
               {116, TShiftState(1u << ssShift), "history"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    opened.clear();
    quint16 key = c.key;
    f->FrameKeyDown(key, c.shift);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(opened, QStringLiteral("%1 %2 %3 1").arg(QLatin1String(c.screen)).arg(person).arg(kWbtMonth));
  }
}

// The additional process needs 943 and 945, the import 943 and 946: each
// refusal is said once and nothing runs.
TEST_P(WBPWRInfTest, TheProcessAndTheImportNeedTheirFacilities) {
  post(1, 2);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(add());
  }
  struct Saved {
    std::function<void(TWRepCDSFrame*)> run;
    ~Saved() { WFixInfLinks::RunBPWRImport = run; }
  } saved{WFixInfLinks::RunBPWRImport};
  int imports = 0;
  WFixInfLinks::RunBPWRImport = [&imports](TWRepCDSFrame*) { ++imports; };
  const struct {
    const char* what;
    int missing;
  } cases[] = {{"process", WBPWRRights::Edit},
               {"process", WBPWRRights::RunProcess},
               {"import", WBPWRRights::Edit},
               {"import", WBPWRRights::Import}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " " << c.missing);
    withoutFacilities({c.missing});
    TWBPWRInfCDSFrame* f = open();
    EXPECT_TRUE(f->btn_WImp->Visible());
    ModalSteps steps;
    steps.Answer(mrOk);
    if (QLatin1String(c.what) == QLatin1String("process"))
      EXPECT_THROW(f->RunProcess(true), EAbort);
    else
      EXPECT_THROW(f->btn_WImpClick(f->btn_WImp), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(imports, 0);
  }
  withoutFacilities(std::vector<int>{});
  TWBPWRInfCDSFrame* f = open();
  f->btn_WImpClick(f->btn_WImp);
  EXPECT_EQ(imports, 1);
}

TEST_P(WBPWRInfTest, WithoutFacility940TheWorksheetDoesNotOpen) {
  withoutFacilities({WBPWRRights::Open});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(TWBPWRInfCDSFrame::PrepareBPWRInf(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

}  // namespace

VIVUR_ACC_ROADS(WBPWRInfTest);
