// The calculate-and-post worksheet on both backends, in process and over
// vivur-server, with a compiled post program: the month's unposted persons
// in personnel order; marked rows, the row under the cursor and all rows
// posted under one log with the run's description and the user, in
// batches of at most 200 keys and no empty call; a person posted by
// another session meanwhile refused alone (Yes goes on, No stops and keeps
// what was posted); the dialog's month, its refusals and the rights.
#include "controls/ZfdDBGrid.h"
#include "core/XMLUtils.h"
#include "server/OrvaVQSrvDM.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/language/WCompiler.h"
#include "payroll/logs/ui/WEditLogDescDlg.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WKeyBatches.h"
#include "payroll/worksheets/ui/WPostCDSFrame.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

namespace {

QString wpt(const char* s) { return QString::fromUtf8(s); }

constexpr int kWptMonth = 4;

class WPostTest : public WPostedPayrollTest {
 protected:
  // A test may act before the server answers a post (another session
  // posting meanwhile).
  void registerTestRequests(TOrvaVQSrvDM& dm) override {
    WPostedPayrollTest::registerTestRequests(dm);
    TXMLRequestHandler real = dm.XMLRequestHandler(WPostPersonReqNo);
    ASSERT_TRUE(real);
    dm.RegisterXMLRequest(WPostPersonReqNo, [this, real, &dm](int no, TDOMDocument& req, TDOMDocument& rep,
                                                              int& err, QString& text, bool& done) {
      // In the request's own transaction: it stands for a post committed
      // just before this one.
      if (auto act = std::exchange(beforePost, nullptr))
        act(dm.Connection());
      real(no, req, rep, err, text, done);
    });
  }
  std::function<void(DbConnection&)> beforePost;
  void prepareDatabase() override {
    WPostedPayrollTest::prepareDatabase();
    persons(1, 4);
  }
  void SetUp() override {
    WPostedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(kWptMonth);
    form = storedForm();
  }
  int storedForm() { return WPostedPayrollTest::storedForm(WPostFormKind, {"fi_Num", "fi_Surname"}); }
  // The worksheet from its show routine, the dialog answered with the month.
  TWPostCDSFrame* open(int month = kWptMonth) {
    ModalSteps steps;
    steps.Then([month](TCustomForm* f) {
      auto* d = dynamic_cast<TWPostDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->MonthFrame->SetMonth(month);
      d->SetModalResult(mrOk);
    });
    TWPostCDSFrame* f = TWPostCDSFrame::PreparePost();
    frames.push_back(f);
    return f;
  }
  // The log description dialog (its caption recorded) and the question.
  void answerRun(ModalSteps& steps, TModalResult question = mrYes) {
    steps.Then([this](TCustomForm* f) {
      auto* d = dynamic_cast<TWEditLogDescDlg*>(f);
      ASSERT_NE(d, nullptr);
      descCaption = d->GetText();
      d->edt_Desc->SetText(QStringLiteral("run"));
      d->edt_ODesc->SetText(QStringLiteral("other"));
      d->SetModalResult(mrOk);
    });
    steps.Answer(question);
  }
  static void mark(TWPostCDSFrame* f, std::initializer_list<int> rows) {
    for (int r : rows) {
      f->DynCDS->SetRecNo(r);
      f->GetMstGrid()->SelectedRows()->SetCurrentRowSelected(true);
    }
  }
  static QStringList shown(TWPostCDSFrame* f) {
    QStringList out;
    TField* n = f->DynCDS->FieldByName(QStringLiteral("fi_Num"));
    for (f->DynCDS->First(); !f->DynCDS->Eof(); f->DynCDS->Next())
      out << n->AsString();
    return out;
  }
  // "number pay log-description inserter" of the month's main records.
  QStringList posted(int month = kWptMonth) {
    QStringList out;
    auto c = conn->query(
        "select fi_Num, mi_MA20, ml_Desc, ml_ODesc, ml_Inserter from _WMainInf inner join _WFixInf on fi_Key = "
        "mi_FixKey inner join _WMainLog on ml_Key = mi_MainLogKey where mi_Month = ? order by fi_Num",
        {DbValue(month)});
    while (c->next())
      out << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(c->value(0).toString(), c->value(1).toString(), c->value(2).toString(), c->value(3).toString(),
                      c->value(4).toString());
    return out;
  }
  // Another session's post of the persons (its own log).
  void postedElsewhere(std::initializer_list<int> nums) {
    ModalSteps none;
    TWPostRunner r(kWptMonth, QStringLiteral("elsewhere"), QString());
    int done = 0;
    QStringList keys;
    for (int n : nums)
      keys << QString::number(number("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(n)}));
    r.RunPostForPersons(keys.join(QLatin1Char(',')), nullptr, int(nums.size()), done);
  }
  QString user() { return QString::number(app->GetUserNum()); }
  QString descCaption;
  int form = 0;
};

TEST(WKeyBatches, KeysGoInListsOfTheSizeAndTheRestLastWithoutAnEmptyCall) {
  struct Case {
    int keys;
    QList<int> sizes;
  };
  for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{200, {200}}, Case{201, {200, 1}}, Case{401, {200, 200, 1}}}) {
    QList<int> sizes;
    QStringList first;
    TWKeyBatches b([&](const QString& keys) {
      const QStringList parts = keys.split(QLatin1Char(','));
      sizes << int(parts.size());
      if (first.isEmpty())
        first = parts.mid(0, 3);
    });
    for (int k = 1; k <= c.keys; ++k)
      b.Add(k);
    b.Flush();
    EXPECT_EQ(sizes, c.sizes) << c.keys;
    EXPECT_EQ(b.Calls(), int(c.sizes.size()));
    if (c.keys >= 3)
      EXPECT_EQ(first, (QStringList{"1", "2", "3"}));
  }
}

TEST_P(WPostTest, TheMarkedPersonsAndThenTheCurrentOnePostUnderOneLogEachAndLeaveTheList) {
  postedElsewhere({4});
  TWPostCDSFrame* f = open();
  EXPECT_EQ(shown(f), (QStringList{"1", "2", "3"}));
  mark(f, {3, 1});
  f->UpdateOnIdle();
  EXPECT_EQ(f->mi_Post->Caption(), FormatV(wpt(SWPostSelectedCaption), 2));
  {
    ModalSteps steps;
    answerRun(steps);
    f->mi_Post->Click();
    const QString month = app->GetWageMonthText(kWptMonth);
    EXPECT_EQ(descCaption, FormatV(wpt(SWPostLogDescCaption), month, 2));
    EXPECT_EQ(steps.Messages, QStringList{FormatV(wpt(SWPostConfirm), month, 2, QStringLiteral("run"))});
  }
  EXPECT_EQ(f->LastRunBatches, QList<int>{2});
  const QString u = user();
  EXPECT_EQ(posted(), (QStringList{"1 200000 run other " + u, "3 600000 run other " + u, "4 800000 elsewhere  " + u}));
  EXPECT_EQ(shown(f), QStringList{"2"});
  EXPECT_EQ(f->GetMstGrid()->SelectedRows()->Count(), 0);
  // No marks: the row under the cursor alone, no wait form.
  f->UpdateOnIdle();
  EXPECT_EQ(f->mi_Post->Caption(), wpt(SWPostCurrentCaption));
  {
    ModalSteps steps;
    answerRun(steps);
    f->btn_Post->Click();
    EXPECT_EQ(descCaption, FormatV(wpt(SWPostLogDescCaption), app->GetWageMonthText(kWptMonth), 1));
  }
  EXPECT_EQ(number("select count(*) from _WMainLog"), 3);
  EXPECT_EQ(number("select count(distinct mi_MainLogKey) from _WMainInf"), 3);
  EXPECT_TRUE(shown(f).isEmpty());
  // An empty list: nothing is asked (a dialog would fail the steps).
  ModalSteps none;
  f->mi_PostAll->Click();
  EXPECT_EQ(number("select count(*) from _WMainInf"), 4);
}

TEST_P(WPostTest, AllRowsGoInBatchesOf200UnderOneLogAndExactly200MarkedMakeOneCall) {
  persons(5, 601);
  TWPostCDSFrame* f = open();
  ASSERT_EQ(f->DynCDS->RecordCount(), 601);
  for (int r = 1; r <= 200; ++r) {
    f->DynCDS->SetRecNo(r);
    f->GetMstGrid()->SelectedRows()->SetCurrentRowSelected(true);
  }
  {
    ModalSteps steps;
    answerRun(steps);
    f->btn_Post->Click();
  }
  EXPECT_EQ(f->LastRunBatches, QList<int>{200});
  ASSERT_EQ(f->DynCDS->RecordCount(), 401);
  {
    ModalSteps steps;
    answerRun(steps);
    f->mi_PostAll->Click();
    EXPECT_EQ(descCaption, FormatV(wpt(SWPostLogDescCaption), app->GetWageMonthText(kWptMonth), 401));
  }
  EXPECT_EQ(f->LastRunBatches, (QList<int>{200, 200, 1}));
  EXPECT_EQ(f->DynCDS->RecordCount(), 0);
  EXPECT_EQ(number("select count(*) from _WMainLog"), 2);
  EXPECT_EQ(number("select count(*) from _WMainInf inner join _WMainLog on ml_Key = mi_MainLogKey "
                   "where mi_Month = 4 and ml_Desc = 'run' group by mi_MainLogKey order by 1 desc limit 1"),
            401);
}

TEST_P(WPostTest, APersonPostedElsewhereMeanwhileIsRefusedAloneAndNoStopsTheRun) {
  struct Case {
    TModalResult answer;
    QStringList runPosted, left;
  };
  for (const Case& c : {Case{mrYes, {"1", "3"}, {}}, Case{mrNo, {"1"}, {"3"}}}) {
    conn->execute("delete from _WMainInf");
    conn->execute("delete from _WMainLog");
    TWPostCDSFrame* f = open();
    ASSERT_EQ(shown(f), (QStringList{"1", "2", "3", "4"}));
    postedElsewhere({2, 4});
    // Only rows 1 to 3 are marked: person 4 is never handed over.
    mark(f, {1, 2, 3});
    {
      ModalSteps steps;
      answerRun(steps);
      steps.Answer(c.answer);
      // No stops the run with a silent abort, after the list is read again.
      try {
        f->mi_Post->Click();
        EXPECT_EQ(c.answer, mrYes);
      } catch (const EAbort&) {
        EXPECT_EQ(c.answer, mrNo);
      }
      ASSERT_EQ(steps.Messages.size(), 2);
      EXPECT_TRUE(steps.Messages[1].contains(wpt(SWPersonPosted))) << steps.Messages[1].toStdString();
      EXPECT_TRUE(steps.Messages[1].contains(QStringLiteral("s2"))) << steps.Messages[1].toStdString();
    }
    QStringList run;
    auto cur = conn->query(
        "select fi_Num from _WMainInf inner join _WFixInf on fi_Key = mi_FixKey inner join _WMainLog on ml_Key = "
        "mi_MainLogKey where ml_Desc = 'run' order by fi_Num");
    while (cur->next())
      run << cur->value(0).toString();
    EXPECT_EQ(run, c.runPosted);
    EXPECT_EQ(shown(f), c.left);
  }
}

// The runner's own check read the batch before the other post: the
// server's refusal stands, for that person only.
TEST_P(WPostTest, APostMadeElsewhereAfterTheBatchWasReadIsRefusedByTheServer) {
  TWPostCDSFrame* f = open();
  const int other = number("select fi_Key from _WFixInf where fi_Num = 3");
  beforePost = [this, other](DbConnection& server) {
    server.execute("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) values (?, ?, ?, 'elsewhere')",
                  {DbValue::fromDateTime(46000), DbValue(app->GetUserNum()), DbValue(kWptMonth)});
    server.execute(
        "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime) "
        "select (select max(ml_Key) from _WMainLog), fi_Key, fi_Dept, fi_OrgUnitKey, ?, ? from _WFixInf where fi_Key = ?",
        {DbValue(kWptMonth), DbValue::fromDateTime(46000), DbValue(other)});
  };
  {
    ModalSteps steps;
    answerRun(steps);
    steps.Answer(mrYes);
    f->mi_PostAll->Click();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[1].contains(QStringLiteral("s3"))) << steps.Messages[1].toStdString();
    EXPECT_TRUE(steps.Messages[1].contains(wpt(SWPersonPosted))) << steps.Messages[1].toStdString();
  }
  EXPECT_EQ(f->LastRunBatches, QList<int>{4});
  const QString u = user();
  EXPECT_EQ(posted(), (QStringList{"1 200000 run other " + u, "2 400000 run other " + u, "3  elsewhere  " + u,
                                   "4 800000 run other " + u}));
  EXPECT_TRUE(shown(f).isEmpty());
}

TEST_P(WPostTest, TheDialogProposesTheMonthAfterTheLastPostedAndRefusesWhatItMust) {
  struct Case {
    const char* name;
    std::function<void(TWPostDlg*)> change;
    const char* message;
  };
  // No month posted yet: month 1 is proposed; the post program of month 4
  // still serves it.
  conn->execute("delete from _FormDef");
  const Case cases[] = {
      {"no list form", [](TWPostDlg*) {}, SWPostNoForm},
      {"no month", [](TWPostDlg* d) { d->MonthFrame->cb_Month->SetItemIndex(-1); }, SWMonthNotSelected},
  };
  for (const Case& c : cases) {
    ModalSteps steps;
    int proposed = 0;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TWPostDlg*>(form);
      ASSERT_NE(d, nullptr);
      proposed = d->MonthFrame->GetMonth();
      c.change(d);
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_THROW(TWPostCDSFrame::PreparePost(), EAbort) << c.name;
    EXPECT_EQ(proposed, 1) << c.name;
    EXPECT_EQ(steps.Messages, QStringList{wpt(c.message)}) << c.name;
  }
  // With a form again, after month 4 was posted: month 5 is proposed.
  storedForm();
  postedElsewhere({1});
  ModalSteps steps;
  int proposed = 0;
  steps.Then([&](TCustomForm* form) {
    proposed = static_cast<TWPostDlg*>(form)->MonthFrame->GetMonth();
    form->SetModalResult(mrOk);
  });
  TWPostCDSFrame* f = TWPostCDSFrame::PreparePost();
  frames.push_back(f);
  EXPECT_EQ(proposed, kWptMonth + 1);
  EXPECT_EQ(shown(f), (QStringList{"1", "2", "3", "4"}));
  EXPECT_FALSE(wdefstest::SavePicture(f, QStringLiteral("WPostCDSFrame.png")).isEmpty());
  // The variables and the main window's questions.
  QVariant v;
  f->GetWPatReportVariable(WPostMonthVar, v);
  EXPECT_EQ(v.toString(), app->GetWageMonthText(kWptMonth + 1));
  f->DynCDS->First();
  TMessage m{};
  m.Msg = fmPersonKey;
  f->WndProc(m);
  EXPECT_EQ(int(m.Result), number("select fi_Key from _WFixInf where fi_Num = 1"));
}

TEST_P(WPostTest, TheDepartmentsChosenAreThoseOfThePersonsRecords) {
  // Nobody is posted yet: the persons' own departments decide.
  conn->execute("update _WFixInf set fi_Dept = 2 where fi_Num = 3");
  auto* f = Create<TWPostCDSFrame>();
  frames.push_back(f);
  TWPostParams* p = f->PostParams();
  p->Month = kWptMonth;
  p->ZfdNum = form;
  p->DeptOUParams->DeptNums = QStringLiteral("1");
  ASSERT_TRUE(f->PrepareReport(false));
  EXPECT_EQ(shown(f), (QStringList{"1", "2", "4"}));
  p->DeptOUParams->DeptNums = QStringLiteral("2");
  f->ApplyParams();
  f->DynCDS->MarkXMLStale();
  f->RefreshData(false);
  EXPECT_EQ(shown(f), QStringList{"3"});
}

TEST_P(WPostTest, WithoutFacility935TheWorksheetDoesNotOpen) {
  withoutFacilities({WPostFacility});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(TWPostCDSFrame::PreparePost(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

}  // namespace

VIVUR_ACC_ROADS(WPostTest);
