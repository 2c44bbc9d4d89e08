// The main salary report on both backends, in process and over
// vivur-server, over salaries posted by the post runner with a compiled
// program: a month range lists each person once per month in month and
// personnel order; a run's view lists the run's salaries; the depost
// report is single-month, lists only the user's own postings without 1095,
// deposts marked rows in groups of 200, the current row and all rows, and
// a salary in a voucher is refused by the server with the client's checks
// bypassed; the parameters' guards and the voucher lists.
#include "client/Settings.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Literals in the source are UTF-8 bytes. Persian texts and the SW… message constants go through
// here before they are compared with a QString.
QString wmt(const char* s) { return QString::fromUtf8(s); }

// Fixture shared by the parameterised tests below. The connection, the application and the list of
// frames come from the base. This class adds the posting of runs, the opening of a report without
// its dialog and the reading of its rows. A frame a test opens itself has to go into frames, and
// one owned by someone else has to be taken out again.
class WMainRepTest : public WPostedPayrollTest {
 protected:
  void prepareDatabase() override {
    WPostedPayrollTest::prepareDatabase();
    // Persons 1 to 3 are the base set for each test; a test that needs more adds them from 4
    // upwards.
    persons(1, 3);
  }
  void SetUp() override {
    WPostedPayrollTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // here before anything touches the database.
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(1);
    // The fi_Num and mi_Month columns are what rows() reads, so a stored form without them would
    // break most checks. The deposit and main modes share the first kind, the back-pay mode uses
    // the second.
    for (int kind : {WMainRepFormKind, WBPRepFormKind})
      form[kind] = storedForm(kind, {"fi_Num", "mi_Month", "mi_ArtKey"});
  }
  // The persons numbered from..to posted for the month under one run; its log.
  int postRun(int month, int from, int to) {
    // Collects the persons' keys in number order and posts them through a single runner, so the
    // batches share one log and its key can stand for the whole run.
    QStringList keys;
    auto c = conn->query("select fi_Key from _WFixInf where fi_Num between ? and ? order by fi_Num",
                         {DbValue(from), DbValue(to)});
    while (c->next())
      keys << c->value(0).toString();
    TWPostRunner r(month, QStringLiteral("run %1").arg(month), QString());
    int done = 0;
    // Keys go in lists of at most 200, and mid() returns the shorter rest at the end: 652 persons
    // make lists of 200, 200, 200 and 52. The total passed stays the full count while done is
    // handed on from batch to batch.
    for (int i = 0; i < keys.size(); i += 200)
      r.RunPostForPersons(keys.mid(i, 200).join(QLatin1Char(',')), nullptr, int(keys.size()), done);
    return r.LogKey;
  }
  // Opens a report from parameters set in code. They must be complete before PrepareReport, and
  // the list form is looked up by the kind belonging to the mode, so form has to hold that kind
  // already.
  TWMainRepCDSFrame* report(int mode, int month, int endMonth) {
    auto* f = Create<TWMainRepCDSFrame>(mode);
    frames.push_back(f);
    TWMainRepParams* p = f->GetMainRepParams();
    p->Month = month;
    p->EndMonth = endMonth;
    p->ZfdNum = form[TWMainRepParams::FormKindOf(mode)];
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // "month:number" of every row.
  static QStringList rows(TWMainRepCDSFrame* f) {
    // Walks the dataset itself, so the cursor stands at the end afterwards. A test that then needs
    // a certain row must position it again.
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("mi_Month"))->AsString() + QLatin1Char(':') +
                 ds.FieldByName(QStringLiteral("fi_Num"))->AsString();
    return out;
  }
  // Marks rows 1 to count; record numbers start at 1. Each row has to be made current before the
  // grid can mark it, so the cursor ends on the last marked row. A count of 0 marks nothing and
  // leaves the cursor where it was.
  static void markFirst(TWMainRepCDSFrame* f, int count) {
    for (int r = 1; r <= count; ++r) {
      f->DynCDS->SetRecNo(r);
      f->GetMstGrid()->SelectedRows()->SetCurrentRowSelected(true);
    }
  }
  // Form number by form kind, read by report(). A test may overwrite an entry to open the next
  // report on another form.
  std::map<int, int> form;
};

TEST_P(WMainRepTest, AMonthRangeListsEachPersonOncePerMonthAndARunsViewItsSalaries) {
  postRun(1, 1, 3);
  // Month 2 is posted in two runs and without person 2. The range then gives 3 + 2 + 3 = 8 rows,
  // and the view of the second run has a row of the same month, 2:1, to leave out.
  postRun(2, 1, 1);
  const int third = postRun(2, 3, 3);
  postRun(3, 1, 3);
  TWMainRepCDSFrame* f = report(wmrmMain, 1, 3);
  EXPECT_EQ(rows(f), (QStringList{"1:1", "1:2", "1:3", "2:1", "2:3", "3:1", "3:2", "3:3"}));
  // For a range, the month variable names both ends.
  QVariant caption;
  f->GetWPatReportVariable(WMainRepMonthVar, caption);
  EXPECT_EQ(caption.toString(), FormatV(wmt("از %s تا %s"), app->GetWageMonthText(1), app->GetWageMonthText(3)));
  EXPECT_EQ(rows(report(wmrmMain, 2, 2)), (QStringList{"2:1", "2:3"}));
  // The run list's view: only that run's salaries.
  TWMainRepCDSFrame::RegisterLogLinks();
  ASSERT_TRUE(bool(WLogsLinks::ShowForMainLog));
  TWDeptOUParams depts(2, 1071, true);
  TWMainRepCDSFrame* v = TWMainRepCDSFrame::ShowForMainLog(2, 2, false, &depts, QString::number(third));
  frames.push_back(v);
  EXPECT_EQ(rows(v), QStringList{"2:3"});
  // A key list with anything but keys in it never reaches the SQL.
  EXPECT_THROW(TWMainRepCDSFrame::ShowForMainLog(2, 2, false, nullptr, QStringLiteral("1) or (1=1")), Exception);
}

// Persons 1 and 2 are posted by the current user, while person 3's run is handed to another user
// afterwards. The same data is then read with and without the facility.
TEST_P(WMainRepTest, TheDepostReportIsSingleMonthAndWithout1095ListsOnlyTheUsersOwnPostings) {
  postRun(2, 1, 2);
  const int other = postRun(2, 3, 3);
  conn->execute("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-999999', 'other', 0)");
  // The user added just above is picked as the highest u_Num. Ownership is changed on the log, not
  // on the salary rows.
  conn->execute("update _WMainLog set ml_Inserter = (select max(u_Num) from _Users) where ml_Key = ?",
                {DbValue(other)});
  // Asked for months 2 to 3, the report must come back with its end month pulled to 2.
  TWMainRepCDSFrame* all = report(wmrmDepost, 2, 3);
  EXPECT_EQ(all->GetMainRepParams()->EndMonth, 2);
  EXPECT_EQ(all->GetMainRepParams()->BPParams->BPLogKeys, QStringLiteral("-1"));
  EXPECT_EQ(rows(all), (QStringList{"2:1", "2:2", "2:3"}));
  // Taken away only now, since the report above needs it to show 2:3. It stays away for the main
  // report below, which proves that the restriction belongs to the deposit mode alone.
  withoutFacilities({WDepostOthersFacility});
  EXPECT_EQ(rows(report(wmrmDepost, 2, 2)), (QStringList{"2:1", "2:2"}));
  // The main report keeps every user's rows.
  EXPECT_EQ(rows(report(wmrmMain, 2, 2)), (QStringList{"2:1", "2:2", "2:3"}));
}

TEST_P(WMainRepTest, MarkedRowsDepostInGroupsOf200AndTheCurrentAndAllRowsAsked) {
  // Adds to the three persons of the fixture, giving 652 in all.
  persons(4, 652);
  postRun(2, 1, 652);
  TWMainRepCDSFrame* f = report(wmrmDepost, 2, 2);
  ASSERT_EQ(f->DynCDS->RecordCount(), 652);
  const QString month = app->GetWageMonthText(2);
  struct Case {
    int marks;
    QList<int> batches;
    int left;
  };
  // The cases run on the same report and depend on their order: 652 - 450 = 202, then 202 - 200 =
  // 2, then with no mark the current row goes and 1 is left. The 200 case checks that an exact
  // multiple causes no empty extra batch.
  for (const Case& c : {Case{450, {200, 200, 50}, 202}, Case{200, {200}, 2}, Case{0, {1}, 1}}) {
    markFirst(f, c.marks);
    // The menu caption follows the number of marks only after an idle update, so it is run by hand
    // before the caption is read.
    f->UpdateOnIdle();
    EXPECT_EQ(f->mi_Depost->Caption(), c.marks ? FormatV(wmt(SWDepostSelected), c.marks) : wmt(SWDepostCurrent));
    ModalSteps steps;
    // The answer has to be queued before the click, because the question is asked inside it.
    steps.Answer(mrYes);
    f->mi_Depost->Click();
    EXPECT_EQ(steps.Messages, QStringList{c.marks ? FormatV(wmt(SWDepostSelectedAsk), c.marks, month)
                                                  : FormatV(wmt(SWDepostCurrentAsk), month)});
    EXPECT_EQ(f->LastRunBatches, c.batches) << c.marks;
    EXPECT_EQ(number("select count(*) from _WMainInf where mi_Month = 2"), c.left) << c.marks;
    EXPECT_EQ(f->DynCDS->RecordCount(), c.left);
    // The marks must be gone after the run, otherwise the next case would start with leftovers and
    // count wrongly.
    EXPECT_EQ(f->SelectedCount(), 0);
  }
  ModalSteps steps;
  steps.Answer(mrYes);
  f->mi_DepostAll->Click();
  // The count in the question is 1, the single row the cases above left.
  EXPECT_EQ(steps.Messages, QStringList{FormatV(wmt(SWDepostAllAsk), month, 1)});
  EXPECT_EQ(number("select count(*) from _WMainInf"), 0);
  // With the last salary gone, its run's log must be gone too.
  EXPECT_EQ(number("select count(*) from _WMainLog"), 0);
}

TEST_P(WMainRepTest, ASalaryInAVoucherIsRefusedByTheServerWhenTheClientsFilterIsBypassed) {
  postRun(2, 1, 3);
  conn->execute("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, ?)",
                {DbValue::fromDateTime(46000), DbValue(kUserDept)});
  const int art = number("select max(art_Key) from _Arts");
  // Person 2's salary is tied to the voucher just inserted, which is found as the highest art_Key.
  conn->execute("update _WMainInf set mi_ArtKey = ? where mi_FixKey = (select fi_Key from _WFixInf where fi_Num = 2)",
                {DbValue(art)});
  // The depost report leaves the voucher's salary out by itself...
  EXPECT_EQ(rows(report(wmrmDepost, 2, 2)), (QStringList{"2:1", "2:3"}));
  // ...and with the voucher state opened up the server refuses it alone.
  auto* f = Create<TWMainRepCDSFrame>(wmrmDepost);
  frames.push_back(f);
  TWMainRepParams* p = f->GetMainRepParams();
  p->Month = p->EndMonth = 2;
  // report() can't be used here because this has to be set before PrepareReport. With 3 the list
  // holds salaries with and without a voucher, so 2:2 reaches the server.
  p->MainParams->ArtStates = 3;
  p->ZfdNum = form[WMainRepFormKind];
  ASSERT_TRUE(f->PrepareReport(false));
  ASSERT_EQ(rows(f), (QStringList{"2:1", "2:2", "2:3"}));
  ModalSteps steps;
  // Two answers: the first accepts the question, the second closes the message about the refused
  // salary, which is then read as Messages[1].
  steps.Answer(mrYes).Answer(mrYes);
  f->mi_DepostAll->Click();
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_TRUE(steps.Messages[1].contains(wmt("سند نشده"))) << steps.Messages[1].toStdString();
  // The refusal does not stop the others: 1 and 3 are gone and only the salary in the voucher
  // remains.
  EXPECT_EQ(rows(f), QStringList{"2:2"});
  // The voucher list of the remaining row: its voucher once.
  markFirst(f, 1);
  QString shown;
  // Stands in for the voucher window and keeps the keys it is given. It captures a local by
  // reference, so it must be cleared before the test ends.
  WLogsLinks::ShowWArtList = [&](const QString& keys, bool) { shown = keys; };
  f->mi_WArtListClick(f->mi_WArtList_Main);
  EXPECT_EQ(shown, QString::number(art));
  // No back pay behind it: the back-pay voucher list is empty.
  try {
    f->mi_WArtListClick(f->mi_WArtList_BP);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wmt(SWWArtListEmpty));
  }
  // The link is global and would otherwise keep a reference to the dead local.
  WLogsLinks::ShowWArtList = nullptr;
}

TEST_P(WMainRepTest, TheParametersGuardWhatTheDialogPrevents) {
  struct Case {
    int mode, month, endMonth, artMode, hasMainData;
    const char* error;  // nullptr: accepted
  };
  // Voucher modes against the rest of the parameters. Mode 1 is refused in the deposit report and,
  // in the main report, when HasMainDataMode is 0. Mode 3 is refused for months 2 to 3 but
  // accepted for 2 to 2. The back-pay report takes mode 2 over a range even with HasMainDataMode
  // 0.
  const Case cases[] = {
      {wmrmDepost, 2, 3, 1, 1, SWMainRepNoArts},
      {wmrmMain, 2, 2, 1, 0, SWMainRepAllForMainArts},
      {wmrmMain, 2, 3, 3, 1, SWMainRepFreeArtsSingle},
      {wmrmMain, 2, 2, 3, 1, nullptr},
      {wmrmBP, 2, 3, 2, 0, nullptr},
  };
  for (const Case& c : cases) {
    TWMainRepParams p(c.mode);
    p.Month = c.month;
    p.EndMonth = c.endMonth;
    p.ArtMode = c.artMode;
    p.MainParams->HasMainDataMode = c.hasMainData;
    if (c.error) {
      try {
        p.FinalizeParamsByMode();
        // Reached only when nothing was thrown. ADD_FAILURE records the failure without throwing,
        // so the handler below does not swallow it.
        ADD_FAILURE() << c.error;
      } catch (const Exception& e) {
        EXPECT_EQ(e.message(), wmt(c.error));
      }
    } else {
      EXPECT_NO_THROW(p.FinalizeParamsByMode());
    }
  }
  // A back-pay voucher wants rows with back pay not yet in a voucher.
  TWMainRepParams bp(wmrmBP);
  bp.ArtMode = 2;
  bp.FinalizeParamsByMode();
  EXPECT_EQ(bp.BPParams->BPArtStates, 2);
  EXPECT_TRUE(bp.BPParams->BPDataOnly);
  TWMainRepParams main(wmrmMain), depost(wmrmDepost);
  main.Month = 5;
  // Parameters copy only within one mode; the copy between two main sets below shows that Month
  // does come across.
  try {
    depost.Assign(main);
    ADD_FAILURE() << "assigned across modes";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wmt(SWMainRepModeMismatch));
  }
  TWMainRepParams copy(wmrmMain);
  copy.Assign(main);
  EXPECT_EQ(copy.Month, 5);
}

TEST_P(WMainRepTest, TheDepostDialogIsSingleMonthAndWarnsBeforeWhatTheServerRefuses) {
  postRun(1, 1, 3);
  postRun(2, 1, 3);
  struct Case {
    const char* name;
    std::function<void(TWMainRepDlg*)> change;
    const char* warning;  // nullptr: accepted at once
  };
  // Each change is made in the open dialog after its starting state has been checked. The
  // unchanged dialog must raise no question.
  const Case cases[] = {
      {"as proposed", [](TWMainRepDlg*) {}, nullptr},
      {"back-paid rows kept", [](TWMainRepDlg* d) { d->MainParamsFrame->cb_HideBPedRecs->SetChecked(false); },
       SWMainRepKeepBPedAsk},
      {"vouchered rows too", [](TWMainRepDlg* d) { d->MainParamsFrame->clb_HasArtCtrl->SetChecked(0, true); },
       SWMainRepArtedAsk},
  };
  for (const Case& c : cases) {
    for (TModalResult answer : {mrNo, mrYes}) {
      // A case without a warning has nothing to refuse, so it runs once, with mrYes standing for
      // acceptance.
      if (!c.warning && answer == mrNo)
        continue;
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        auto* d = dynamic_cast<TWMainRepDlg*>(form);
        // Inside the lambda a failed ASSERT leaves only the lambda, not the test.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetText(), wmt("گزارش اصلي دستمزد"));
        EXPECT_TRUE(d->EndMonthFrame->IsSingleMonth());
        EXPECT_FALSE(d->EndMonthFrame->cb_SingleMonth->Enabled());
        EXPECT_FALSE(d->BPParamsFrame->Visible());
        EXPECT_FALSE(d->cb_ArtMode->Visible());
        EXPECT_FALSE(d->MainParamsFrame->cb_HasMainData->Enabled());
        EXPECT_EQ(d->MonthFrame->GetMonth(), 2) << "the last posted month";
        c.change(d);
        d->SetModalResult(mrOk);
      });
      // The steps are used in order: dialog, warning, and after a No the dialog once more, which
      // has to be cancelled or the modal loop would not end.
      if (c.warning) {
        steps.Answer(answer);
        if (answer == mrNo)  // the dialog stays; then it is cancelled
          steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
      }
      // Stays null when the call ends in EAbort, so the pointer alone tells whether the dialog was
      // accepted.
      TWMainRepCDSFrame* f = nullptr;
      try {
        f = TWMainRepCDSFrame::PrepareReportOf(wmrmDepost);
      } catch (const EAbort&) {
      }
      EXPECT_EQ(f != nullptr, answer == mrYes) << c.name;
      if (c.warning)
        EXPECT_EQ(steps.Messages, QStringList{wmt(c.warning)}) << c.name;
      if (!f)
        continue;
      frames.push_back(f);
      EXPECT_EQ(f->GetMainRepParams()->Month, 2);
      EXPECT_EQ(f->GetMainRepParams()->EndMonth, 2);
      // No posted salary is in a voucher or has back pay, so the changed filters still give the
      // same three rows of month 2.
      EXPECT_EQ(rows(f).size(), 3) << c.name;
      EXPECT_TRUE(f->btn_Depost->Visible());
      EXPECT_EQ(f->Caption(), wmt("گزارش اصلي دستمزد (حذف حقوق)"));
    }
  }
}

TEST_P(WMainRepTest, TheMainDialogOffersTheVoucherSettingsAndRefusesWithoutAForm) {
  postRun(1, 1, 3);
  // With no list form left, OK in the dialog must be refused by a message and leave the dialog
  // open for the cancel step.
  conn->execute("delete from _FormDef");
  {
  // Kept in its own block so that this script is destroyed before the next one is set up.
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TWMainRepDlg*>(form);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->cb_ArtMode->Items()->Count(), 4);
    EXPECT_EQ(d->cb_ArtMode->Items()->Strings(0), wmt("انجام نشود"));
    EXPECT_EQ(d->cb_ArtMode->Items()->Strings(1), wmt("حقوق"));
    EXPECT_EQ(d->cb_ArtMode->Items()->Strings(2), wmt("معوقه"));
    EXPECT_EQ(d->cb_ArtMode->Items()->Strings(3), wmt("آزاد"));
    EXPECT_EQ(d->cb_ArtMode->ItemIndex(), 0);
    EXPECT_TRUE(d->BPParamsFrame->Visible());
    EXPECT_TRUE(d->EndMonthFrame->cb_SingleMonth->Enabled());
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
  EXPECT_THROW(TWMainRepCDSFrame::PrepareReportOf(wmrmMain), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{wmt(SWMainRepNoForm)});
  }
  // Without the report's facility it does not open.
  withoutFacilities({952});
  ModalSteps refused;
  refused.Answer(mrOk);
  EXPECT_THROW(TWMainRepCDSFrame::PrepareReportOf(wmrmMain), EAbort);
  // Only one message and no dialog step: the refusal comes before the dialog opens.
  EXPECT_EQ(refused.Messages.size(), 1);
}

// A voucher setting wants one department ticked: two refused; one of two,
// or the only department the list shows (which the frame otherwise calls
// every department), accepted as that department's number; the report
// then offers its voucher command at once.
TEST_P(WMainRepTest, AVoucherSettingWantsOneTickedDepartment) {
  postRun(1, 1, 3);
  const struct {
    const char* name;
    bool onlyOne;         // the list shows the user's department alone
    bool secondTicked;    // with two, the second ticked too
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"both of two ticked", false, true, SWMainRepArtNeedsOneDept},
      {"the user's of two", false, false, nullptr},
      {"the only one listed", true, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TWMainRepDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->cb_ArtMode->SetItemIndex(1);
      // The change handler is called directly after the index is set in code, so the dialog takes
      // up the voucher setting before departments are ticked.
      d->cb_ArtModeChange();
      TCheckListBox* depts = d->DeptOUParamsFrame->clb_Depts;
      ASSERT_EQ(depts->Items()->Count(), 2);
      // The user's department must be first, since the steps below keep and tick index 0 and
      // remove or set index 1.
      ASSERT_EQ(LookupKeyOf(depts->Items(), 0), kUserDept);
      if (c.onlyOne)
        depts->Items()->Delete(1);
      else
        depts->SetChecked(1, c.secondTicked);
      depts->SetChecked(0, true);
      d->SetModalResult(mrOk);
    });
    // After the refusal is closed the dialog is still open and needs a second step to cancel it.
    if (c.refusal) {
      steps.Answer(mrOk);
      steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    }
    TWMainRepCDSFrame* f = nullptr;
    try {
      f = TWMainRepCDSFrame::PrepareReportOf(wmrmMain);
    } catch (const EAbort&) {
    }
    if (c.refusal) {
      EXPECT_EQ(f, nullptr);
      EXPECT_EQ(steps.Messages, QStringList{wmt(c.refusal)});
      continue;
    }
    ASSERT_NE(f, nullptr) << steps.Messages.join(QLatin1Char('|')).toStdString();
    frames.push_back(f);
    EXPECT_TRUE(steps.Messages.isEmpty()) << steps.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f->GetMainRepParams()->ArtMode, 1);
    // The department must be named by number even when it is the only one in the list.
    EXPECT_EQ(f->GetMainRepParams()->DeptOUParams->DeptNums, QString::number(kUserDept));
    EXPECT_EQ(rows(f).size(), 3);
    // Checked without a call to UpdateOnIdle, so the button must already be shown when the report
    // opens.
    EXPECT_TRUE(f->btn_MakeArt->Visible()) << "the voucher command waits for an idle turn";
    EXPECT_EQ(f->mi_MakeArtAll->Caption(), wmt("تشکيل سند حقوق از اطلاعات همه رکوردها"));
  }
}

// Each mode's shipped list form, the one a fresh system's dialog offers:
// its grid over the report's own fields with their Persian titles, the
// posted persons' rows under them.
TEST_P(WMainRepTest, EachModeOpensOnItsShippedListForm) {
  postRun(1, 1, 2);
  const struct {
    int mode, kind, orvaId;
  } cases[] = {{wmrmMain, WMainRepFormKind, WMainRepShippedFormId},
               {wmrmDepost, WMainRepFormKind, WMainRepShippedFormId},
               {wmrmBP, WBPRepFormKind, WBPRepShippedFormId}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const TShippedDefinitions shipped = WDefsShippedForms();
    const auto it = std::find_if(shipped.Forms.begin(), shipped.Forms.end(),
                                 [&](const TShippedFormDef& d) { return d.Kind == c.kind && d.OrvaId == c.orvaId; });
    ASSERT_NE(it, shipped.Forms.end()) << "the form is not shipped";
    // The main and deposit cases use the same form id, so the row from the earlier round is
    // removed before it is inserted again.
    conn->execute("delete from _FormDef where fd_OrvaId = ?", {DbValue(c.orvaId)});
    conn->execute(
        "insert into _FormDef (fd_Kind, fd_Order, fd_OrvaId, fd_Name, fd_FormDfm, fd_DetDfm) "
        "values (?, 1, ?, ?, ?, ?)",
        {DbValue(c.kind), DbValue(c.orvaId), DbValue(it->Name), DbValue(it->FormDfm), DbValue(it->DetDfm)});
    // Replaces the fixture's form for this kind, so report() opens on the shipped one.
    form[c.kind] = number("select fd_Num from _FormDef where fd_OrvaId = ?", {DbValue(c.orvaId)});
    TWMainRepCDSFrame* f = report(c.mode, 1, 1);
    TZfdDBGrid* g = f->GetMstGrid();
    ASSERT_NE(g, nullptr);
    QStringList titles;
    for (int i = 0; i < g->Columns()->Count(); ++i)
      titles << g->ZfdColumns(i)->Title()->Caption();
    EXPECT_EQ(titles,
              (QStringList{wmt("شماره پرسنلی"), wmt("نام خانوادگی"), wmt("نام"), wmt("ماه و سال (اطلاعات حقوق)"),
                           wmt("نام بخش (اطلاعات حقوق)"), wmt("نام واحد سازمانی (اطلاعات حقوق)")}));
    // Holds for the back-pay mode as well, although no back pay was posted: its list is not
    // limited to persons who have some.
    EXPECT_EQ(rows(f), (QStringList{"1:1", "1:2"}));
    // rows() left the cursor at the end.
    f->DynCDS->First();
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_Surname"))->AsString(), QStringLiteral("s1"));
  }
}

TEST_P(WMainRepTest, TheReportDocksAndAnswersTheMainWindowForTheCurrentPerson) {
  postRun(2, 1, 3);
  wdefstest::TDockHost host;
  TWMainRepCDSFrame* f = report(wmrmMain, 2, 2);
  frames.pop_back();  // the host frees it
  f->Dock();
  EXPECT_FALSE(wdefstest::SavePicture(f, QStringLiteral("WMainRepCDSFrame.png")).isEmpty());
  EXPECT_FALSE(f->btn_Depost->Visible());
  // Rows are in personnel order, so record 2 is person 2, whose key the message must return.
  f->DynCDS->SetRecNo(2);
  TMessage m{};
  m.Msg = 0x8076;
  f->WndProc(m);
  EXPECT_EQ(int(m.Result), number("select fi_Key from _WFixInf where fi_Num = 2"));
}

}  // namespace

// The report's statement joins what its columns and conditions read: a
// list of the person, the month and the voucher joins neither the
// back-pay sums nor the person's detail, address book or unit; a column of
// the back-pay differences brings the sums, each record's the total of
// its back-pay rows by an independent sum.
TEST_P(WMainRepTest, TheStatementJoinsOnlyWhatItsColumnsRead) {
  postRun(1, 1, 3);
  // Searches the full request text for the table attribute. The closing quote makes the match
  // exact, so the alias counts as part of the name.
  const auto joined = [](TWMainRepCDSFrame* f, const char* table) {
    return f->DynCDS->XMLFull().contains(QStringLiteral("TableName=\"%1\"").arg(QLatin1String(table)));
  };
  TWMainRepCDSFrame* plain = report(wmrmMain, 1, 1);
  EXPECT_EQ(rows(plain), (QStringList{"1:1", "1:2", "1:3"}));
  for (const char* table : {"_BPSQ", "_Dets FIdet", "_AddressBook FIab", "_WOrgUnits OUFI"})
    EXPECT_FALSE(joined(plain, table)) << table;
  // Shows that the search does find a joined table, so the misses above mean something.
  EXPECT_TRUE(joined(plain, "_WMainInf"));

  // Two back-pay runs of the month: person 1 twice, person 2 once.
  const int user = conn->scalar("select min(u_Num) from _Users").toInt();
  for (int run = 0; run < 2; ++run)
    conn->execute("insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) values (?, ?, 1, 'b')",
                  {DbValue::fromDateTime(Now()), DbValue(user)});
  const struct {
    int num, run;
    const char* amount;
  } backPay[] = {{1, 0, "5"}, {1, 1, "7.25"}, {2, 1, "3"}};
  // Each back-pay row copies person, department, unit and month from that person's salary, so it
  // belongs to the record the report shows. The run is addressed as the lowest log key plus 0 or
  // 1, which relies on the two logs having consecutive keys.
  for (const auto& b : backPay)
    conn->execute(
        "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month, "
        "bpi_MA20) select (select min(bpl_Key) from _WBPLog) + ?, mi_Key, mi_FixKey, mi_Dept, "
        "mi_OrgUnitKey, mi_Month, ? from _WMainInf inner join _WFixInf on fi_Key = mi_FixKey "
        "where fi_Num = ?",
        {DbValue(b.run), DbValue(Currency::fromString(QString::fromLatin1(b.amount))), DbValue(b.num)});
  // Swaps in a form with a back-pay difference column; that column is what makes the report bring
  // in the sums.
  form[WBPRepFormKind] = storedForm(WBPRepFormKind, {"fi_Num", "mi_Month", "mi_DM20"});
  TWMainRepCDSFrame* bp = report(wmrmBP, 1, 1);
  EXPECT_TRUE(joined(bp, "_BPSQ"));
  // Person 1 has two rows, 5 + 7.25 = 12.25, and person 2 has one of 3. Amounts are compared as
  // raw integers, so no rounding can hide a difference.
  std::map<int, qint64> expected;
  {
    auto c = conn->query(
        "select fi_Num, sum(bpi_MA20) from _WBPInf inner join _WFixInf on fi_Key = bpi_FixKey "
        "group by fi_Num");
    while (c->next())
      expected[c->value(0).toInt()] = c->value(1).toInt64();
  }
  // Makes sure there is something to compare; two empty maps would be equal too.
  ASSERT_EQ(expected.size(), 2u);
  std::map<int, qint64> shown;
  TDynamicCDS& ds = *bp->DynCDS;
  // Person 3 has no back pay, so the column is null there. The row is skipped, as it has no entry
  // in the expected map either.
  for (ds.First(); !ds.Eof(); ds.Next())
    if (TField* dm = ds.FieldByName(QStringLiteral("mi_DM20")); !dm->IsNull())
      shown[ds.FieldByName(QStringLiteral("fi_Num"))->AsInteger()] = dm->AsCurrency().raw();
  EXPECT_EQ(shown, expected);
}

// Parameterised tests run only once their suite is instantiated; this supplies the backends and
// connections to run them on.
VIVUR_ACC_ROADS(WMainRepTest);
