// The calculation methods' list, its deletion dialog and the constants
// editor, on both backends, in process and over vivur-server: a month that
// has a method asked again until cancelled, a copy for another month, the
// parts of a method deleted without a change of the list's own, the
// dialog's whole-method box following the parts, the rights before each
// step; the constants editor's checks before a save, a saved table read
// back as the programs read it, a refused save keeping its edits; the
// prints read with pdftotext and pictures.
#include "admin/ShippedDefinitions.h"
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/WSysPrgRequests.h"
#include "payroll/definitions/ui/WSysPrgsCDSFrame.h"
#include "payroll/definitions/ui/WTCCDSFrame.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/language/WConsts.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/WPrgsShippedForms.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFileInfo>

namespace {

// Sets up calculation methods by direct SQL, opens the real list and constants-editor frames on
// them, and checks both what the frames show and what the tables then hold. A modal dialog or
// message is answered by a ModalSteps queue that has to be filled before the call that opens it,
// and the messages it collects are compared afterwards. A step the user or a right breaks off
// surfaces as EAbort. Rows go into the database before the frame is opened, since an open list
// does not notice rows added behind it.
QString spFa(const char* s) { return QString::fromUtf8(s); }

// Fixture shared by the list and editor tests. Its helpers write rows straight to the database,
// open frames on them and build the expected message texts; the frames stay owned by the fixture
// until TearDown.
class WSysPrgsTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWPrgsDDModules();
    CreateDDModules(nullptr);
  }
  // Both server parts are registered before the base class starts its server. The base may skip or
  // fail, and then app and conn must not be used, so the check comes before the first use of app.
  // Full use of software 4 is the starting point that the menu test later takes away.
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsSWFullUse(4));
  }
  // The frames are freed while the application and connection of the base class still exist, hence
  // before its TearDown. A test must not free a frame it got from list() or editor(), or it would
  // be freed twice.
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    AccAppServerTest::TearDown();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  QString text(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toString(); }
  // Adds a second user and finds its number again by the fixed sid, so it is meant to be called
  // once per test.
  int otherUser() {
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-999998', ?, 0)"),
                  {DbValue(spFa("كاربر ديگر"))});
    return number(QStringLiteral("select u_Num from _Users where u_sid = 'S-1-22-1-999998'"));
  }
  static QString table(std::initializer_list<TWConst> consts) { return wdefstest::ConstTable(consts); }
  // A method of the month with the parts asked for, made by `by` (0: the
  // caller); its key.
  int method(int month, bool post, bool depost, bool tc, int by = 0) {
    const int user = by > 0 ? by : app->GetUserNum();
    // The row starts with just a month and a note; each requested part is then added by its own
    // update, so the columns of the others stay as the insert left them.
    conn->execute(QStringLiteral("insert into _WSysPrgs (sp_Month, sp_Note) values (?, ?)"),
                  {DbValue(month), DbValue(spFa("يادداشت"))});
    // The key is read back by month, so each call within a test needs a month of its own.
    const int key = number(QStringLiteral("select sp_Key from _WSysPrgs where sp_Month = ?"), {DbValue(month)});
    // A part is its content together with its inserter. The inserter decides whose part it is when
    // rights over other users' parts are checked.
    if (post)
      conn->execute(QStringLiteral("update _WSysPrgs set sp_PostSrc = 'post program', sp_PostSymbols = 'sym', "
                                   "sp_PostInserter = ? where sp_Key = ?"),
                    {DbValue(user), DbValue(key)});
    if (depost)
      conn->execute(QStringLiteral("update _WSysPrgs set sp_DepostSrc = 'depost program', sp_DepostInserter = ? "
                                   "where sp_Key = ?"),
                    {DbValue(user), DbValue(key)});
    // The table holds one constant: number 1, type 4, value 1.5. The refused-save test edits this
    // very row and reads constant 1 back.
    if (tc)
      conn->execute(QStringLiteral("update _WSysPrgs set sp_TC = ?, sp_TCInserter = ? where sp_Key = ?"),
                    {DbValue(table({TWConst(1, spFa("ضريب"), 4, 1.5, 0)})), DbValue(user), DbValue(key)});
    return key;
  }
  // Opens the list on the rows present now. EXPECT is used because GoogleTest's ASSERT macros need
  // a function returning void, and this one returns the frame.
  TWSysPrgsCDSFrame* list() {
    auto* f = Create<TWSysPrgsCDSFrame>();
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // Opens the constants editor for a method's key. The month is passed separately and must be the
  // method's own, as the caption and messages are built from it.
  TWTCCDSFrame* editor(int key, int month) {
    auto* f = Create<TWTCCDSFrame>(key, month);
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // The month chooser answered with a month, or cancelled (0).
  static ModalSteps::Step chooseMonth(int month, QString* caption = nullptr) {
    // The caption pointer is captured as it is, so the string behind it must live until the step
    // has run.
    return [month, caption](TCustomForm* f) {
      auto* d = dynamic_cast<TWMonthDlg*>(f);
      ASSERT_NE(d, nullptr) << f->GetText().toStdString();
      // The caption is taken before the answer is given, so a cancelled chooser reports it too.
      if (caption)
        *caption = d->GetText();
      if (month <= 0) {
        f->SetModalResult(mrCancel);
        return;
      }
      d->WMonthFrame->SetMonth(month);
      f->SetModalResult(mrOk);
    };
  }
  QString monthText(int month) { return app->GetWageMonthText(month); }
  // Builds the whole expected text, month included, so a message naming the wrong month fails the
  // comparison.
  QString takenText(int month) {
    return spFa(WSysPrgRequests::SWSysPrgMonthTaken).replace(QStringLiteral("%s"), monthText(month));
  }
  // Collects the months in the dataset's own order, so comparing the result also checks the
  // sorting. It leaves the cursor at the end; a test that needs a certain row must locate it
  // afterwards.
  static QStringList months(TWSysPrgsCDSFrame* f) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("sp_Month"))->AsString();
    return out;
  }
  // Frames opened through list() and editor(), freed in TearDown. Dialogs created inside a test
  // are not kept here and are freed by the test itself.
  std::vector<TChildFrame*> frames;
};

// ---- the list ----

TEST_P(WSysPrgsTest, ANewMethodAsksForAMonthUntilOneWithoutAMethodIsChosen) {
  // Month 12 has a method with just the posting program, which is enough to make the month taken.
  method(12, true, false, false);
  TWSysPrgsCDSFrame* f = list();
  EXPECT_EQ(f->Caption(), spFa(WSysPrgsListDef.Title));
  EXPECT_TRUE(f->btn_Insert->Enabled());
  EXPECT_TRUE(f->btn_Copy->Enabled());
  {
    // A taken month is asked again, each time with the message; cancelling
    // gives up the new row.
    ModalSteps steps;
    QString caption;
    // The queue reads: choose 12, confirm the message, choose 12 again, confirm again, cancel.
    // That gives two messages and no third.
    steps.Then(chooseMonth(12, &caption)).Answer(mrOk).Then(chooseMonth(12)).Answer(mrOk).Then(chooseMonth(0));
    EXPECT_THROW(f->DynCDS->Insert(), EAbort);
    EXPECT_EQ(caption, spFa(SWSysPrgMonthCaption));
    EXPECT_EQ(steps.Messages, (QStringList{takenText(12), takenText(12)}));
  }
  // The abandoned insert must leave neither an open new row in the dataset nor a second row in the
  // table.
  EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WSysPrgs")), 1);
  {
    ModalSteps steps;
    // 12 is refused once, then 13 is accepted. Insert returns normally this time, as nothing was
    // broken off.
    steps.Then(chooseMonth(12)).Answer(mrOk).Then(chooseMonth(13));
    f->DynCDS->Insert();
    EXPECT_EQ(steps.Messages, (QStringList{takenText(12)}));
  }
  // Posted at once, the server's stamps on it.
  EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsBrowse);
  // No change pending means the row has already gone to the server, without a separate save.
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WSysPrgs where sp_Month = 13")), 1);
  f->RefreshData(false);
  EXPECT_EQ(months(f), (QStringList{"12", "13"}));
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("sp_Month"), 13));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("sp_MonthStr"))->AsString(), monthText(13));
  // A method made by inserting has its month but none of the three parts yet.
  EXPECT_EQ(f->ExistingParts().Any(), false);

  // Without 1006 the month is not even asked.
  withoutFacilities({WSysPrgRequests::NewFacility});
  // One answer is queued and one message recorded, so the refusal is all the user meets. Its
  // wording is not fixed here, just that it is not the taken-month message.
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->DynCDS->Insert(), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_NE(steps.Messages[0], takenText(12));
}

TEST_P(WSysPrgsTest, ACopyForAnotherMonthHasTheSameProgramsAndThePostRunnerFindsIt) {
  // All three parts are present, so the copy can be compared part by part.
  const int twelve = method(12, true, true, true);
  TWSysPrgsCDSFrame* f = list();
  // The copy is made from the current row, so the source has to be located first.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("sp_Key"), twelve));
  {
    ModalSteps steps;
    QString caption;
    steps.Then(chooseMonth(12, &caption)).Answer(mrOk).Then(chooseMonth(13));
    f->btn_CopyClick(nullptr);
    EXPECT_EQ(caption, spFa(SWSysPrgCopyMonthCaption));
    EXPECT_EQ(steps.Messages, (QStringList{takenText(12)}));
  }
  // The list shows the new month at once, with no refresh in between.
  EXPECT_EQ(months(f), (QStringList{"12", "13"}));
  EXPECT_EQ(text(QStringLiteral("select sp_PostSrc from _WSysPrgs where sp_Month = 13")),
            QStringLiteral("post program"));
  EXPECT_EQ(text(QStringLiteral("select sp_DepostSrc from _WSysPrgs where sp_Month = 13")),
            QStringLiteral("depost program"));
  // The constants are compared as stored text, so the copy must carry the table over unchanged.
  EXPECT_EQ(text(QStringLiteral("select sp_TC from _WSysPrgs where sp_Month = 13")),
            text(QStringLiteral("select sp_TC from _WSysPrgs where sp_Month = 12")));
  // The post runner takes the copy's own program for month 13 (not
  // compiled here, so it says so, naming the month it found).
  try {
    TWPostRunner r(13, QString(), QString());
    ADD_FAILURE() << "ran a program that was never compiled";
  } catch (const Exception& e) {
    // The inner title carries month 13. Had the runner fallen back to the source method of month
    // 12, the text would differ.
    EXPECT_EQ(e.message(), Format(spFa(SWMonthPrgNotCompiled), {Format(spFa(SWPostPrgTitle), {monthText(13)})}));
  }
  // Cancelling the chooser sends nothing.
  {
    ModalSteps steps;
    steps.Then(chooseMonth(0));
    // Cancelling here ends quietly: the handler must not let an exception out, or the test would
    // fail.
    f->btn_CopyClick(nullptr);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WSysPrgs")), 2);
}

TEST_P(WSysPrgsTest, DeletingOnlyTheConstantsLeavesTheRowWithoutAChangeToSend) {
  const int key = method(12, true, true, true);
  TWSysPrgsCDSFrame* f = list();
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("sp_Key"), key));
  const TWSysPrgParts parts = f->ExistingParts();
  ASSERT_TRUE(parts.Post && parts.Depost && parts.TC);
  // The question lists each chosen part by its title, ended by a carriage return; with just the
  // constants left there is one such line.
  const QString lines = spFa("جدول مقادير ثابت") + QLatin1Char('\r');
  ModalSteps steps;
  steps.Then([this](TCustomForm* form) {
    auto* d = dynamic_cast<TWSysPrgDelDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), spFa("حذف روش محاسبه حقوق %1").arg(monthText(12)));
    // Each part exists, so each box starts enabled and checked, and with them the whole-method
    // box.
    for (TCheckBox* c : {d->cb_Post, d->cb_Depost, d->cb_TC, d->cb_All}) {
      EXPECT_TRUE(c->Enabled());
      EXPECT_TRUE(c->Checked());
    }
    // One part unchecked takes the whole method out; checked again, back.
    d->cb_Post->SetChecked(false);
    EXPECT_FALSE(d->cb_All->Enabled());
    EXPECT_FALSE(d->cb_All->Checked());
    d->cb_Post->SetChecked(true);
    EXPECT_TRUE(d->cb_All->Enabled());
    EXPECT_TRUE(d->cb_All->Checked());
    // Two parts are now out and the constants alone remain chosen. This is the state the dialog is
    // confirmed with.
    d->cb_Post->SetChecked(false);
    d->cb_Depost->SetChecked(false);
    EXPECT_FALSE(d->cb_All->Checked());
    form->SetModalResult(mrOk);
  });
  steps.Answer(mrYes);
  // Delete throws although the deletion succeeds. The chosen part is emptied on the server, while
  // the dataset's own deletion of the row is broken off, because the row has to stay.
  EXPECT_THROW(f->DynCDS->Delete(), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], spFa(SWSysPrgPartsDelConfirm).arg(monthText(12), lines));
  // The server emptied the table only; the list shows it and has nothing
  // of its own to send.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WSysPrgs where sp_Key = ? and sp_TC is null and "
                                  "sp_TCInserter is null and sp_PostSrc is not null and sp_DepostSrc is not null"),
                   {DbValue(key)}),
            1);
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(f->DynCDS->RecordCount(), 1);
  // The parts are read from the list's current row before any refresh, so the row on screen must
  // already have been brought up to date.
  const TWSysPrgParts after = f->ExistingParts();
  EXPECT_TRUE(after.Post);
  EXPECT_TRUE(after.Depost);
  EXPECT_FALSE(after.TC);
  EXPECT_TRUE(f->DynCDS->FieldByName(QStringLiteral("sp_TCInserter"))->IsNull());
  // Bringing the shown row up to date must not leave the dataset read-only.
  EXPECT_TRUE(f->DynCDS->ReadOnly == false);
  // Read again, the row is as the list showed it.
  f->RefreshData(false);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("sp_Key"), key));
  EXPECT_FALSE(f->ExistingParts().TC);
  EXPECT_TRUE(f->ExistingParts().Post);
}

TEST_P(WSysPrgsTest, TheDeletionTakesItsStepsInOrder) {
  // Three methods for three paths: 10 has no parts, 11 has the caller's posting program and
  // constants, 12 has both programs made by another user.
  const int other = otherUser();
  const int empty = method(10, false, false, false);
  const int mine = method(11, true, false, true);
  const int others = method(12, true, true, false, other);
  TWSysPrgsCDSFrame* f = list();
  // The ASSERT inside leaves just this lambda, not the test, so a failed locate is reported but
  // the steps after it still run.
  auto at = [&](int key) { ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("sp_Key"), key)); };
  const QString count = QStringLiteral("select count(*) from _WSysPrgs");

  // Without 1005 nothing is asked.
  withoutFacilities({WSysPrgRequests::DeleteFacility});
  at(empty);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->DynCDS->Delete(), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    // The message must be the refusal and not the deletion question, so the right is checked
    // before anything is asked.
    EXPECT_NE(steps.Messages[0], spFa(SWSysPrgDelConfirm));
  }
  // The new set replaces the former one: the deletions below work again, with just the right over
  // other users' parts missing.
  withoutFacilities({WSysPrgRequests::OthersPartsFacility});
  // A method without parts: its short question; No keeps it, Yes deletes it.
  {
    ModalSteps steps;
    // One answer for each of the two Delete calls below. No makes the first throw EAbort; Yes lets
    // the second finish as an ordinary deletion of the row.
    steps.Answer(mrNo).Answer(mrYes);
    EXPECT_THROW(f->DynCDS->Delete(), EAbort);
    f->DynCDS->Delete();
    EXPECT_EQ(steps.Messages, (QStringList{spFa(SWSysPrgDelConfirm), spFa(SWSysPrgDelConfirm)}));
  }
  // Three methods less the empty one.
  EXPECT_EQ(number(count), 2);
  // The dialog refuses nothing chosen and is shown again; Cancel gives up.
  at(mine);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TWSysPrgDelDlg*>(form);
      ASSERT_NE(d, nullptr);
      // Method 11 has no depost program, so that box is disabled and unchecked. The whole-method
      // box is checked all the same, as it depends on the parts that exist.
      EXPECT_FALSE(d->cb_Depost->Enabled());
      EXPECT_FALSE(d->cb_Depost->Checked());
      EXPECT_TRUE(d->cb_All->Checked());
      d->cb_Post->SetChecked(false);
      d->cb_TC->SetChecked(false);
      form->SetModalResult(mrOk);
    });
    // The message about an empty choice is confirmed, and the next step meets the dialog a second
    // time. Without that reopening the cancelling step would have nothing to answer.
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_THROW(f->DynCDS->Delete(), EAbort);
    EXPECT_EQ(steps.Messages, (QStringList{spFa(SWSysPrgNothingToDelete)}));
  }
  // The whole method of one's own: the long question, then the row goes.
  {
    ModalSteps steps;
    // The dialog is confirmed as it opens, with each existing part chosen.
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    steps.Answer(mrYes);
    // With the whole method chosen the row itself goes, so Delete returns without EAbort, unlike
    // the deletion of single parts.
    f->DynCDS->Delete();
    ASSERT_EQ(steps.Messages.size(), 1);
    // The question names the two parts the method has and leaves out the depost program it lacks.
    EXPECT_EQ(steps.Messages[0], spFa(SWSysPrgPartsDelConfirm)
                                     .arg(monthText(11), spFa("برنامه ثبت حقوق") + QLatin1Char('\r') +
                                                             spFa("جدول مقادير ثابت") + QLatin1Char('\r')));
  }
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(number(count), 1);
  // Another user's part needs 1105, asked after the dialog and before the
  // question.
  at(others);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      // Without the posting program the depost program alone is chosen, since method 12 has no
      // constants.
      auto* d = static_cast<TWSysPrgDelDlg*>(form);
      d->cb_Post->SetChecked(false);
      form->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    EXPECT_THROW(f->DynCDS->Delete(), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    // The one message must not begin like the confirmation, so the refusal came in its place.
    EXPECT_FALSE(steps.Messages[0].startsWith(spFa("تاييد حذف")));
  }
  // The refused attempt has left the depost program of method 12 stored.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WSysPrgs where sp_DepostSrc is not null")), 1);
  // With it, the depost program goes and the post program stays.
  withoutFacilities({});
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      static_cast<TWSysPrgDelDlg*>(form)->cb_Post->SetChecked(false);
      form->SetModalResult(mrOk);
    });
    steps.Answer(mrYes);
    // EAbort again marks a partial deletion that worked: the row stays with its posting program.
    EXPECT_THROW(f->DynCDS->Delete(), EAbort);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WSysPrgs where sp_DepostSrc is null and sp_PostSrc is not "
                                  "null and sp_Key = ?"),
                   {DbValue(others)}),
            1);
  EXPECT_FALSE(f->ExistingParts().Depost);
  EXPECT_TRUE(f->ExistingParts().Post);
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
}

TEST_P(WSysPrgsTest, TheMenusFollowTheRowsPartsAndWithoutFullUseTheListOnlyReads) {
  // One method with a posting program and one without parts, so the symbol items can be seen both
  // enabled and disabled.
  const int post = method(5, true, false, false);
  const int none = method(6, false, false, false);
  TWSysPrgsCDSFrame* f = list();
  EXPECT_FALSE(f->btn_EditPrg->Visible());
  EXPECT_FALSE(f->btn_Symbols->Visible());
  const struct {
    int key;
    bool post, depost;
  } cases[] = {{post, true, false}, {none, false, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("sp_Key"), c.key));
    // The popup handler is called directly; it sets the items for the current row, so the row is
    // located before it.
    f->pm_ViewPrgPopup(nullptr);
    EXPECT_EQ(f->mi_PostSymbols->Enabled(), c.post) << c.key;
    EXPECT_EQ(f->mi_DepostSymbols->Enabled(), c.depost) << c.key;
    // Editing the constants is offered for a method without a table too, since that is how its
    // first table is made.
    EXPECT_TRUE(f->mi_EditTC->Enabled());
  }
  // The level is lowered in the table itself, so the user version is raised and the user
  // information read again before a new list is opened.
  conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 2"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  // A second list is opened because the first was built while full use was still granted.
  TWSysPrgsCDSFrame* reader = list();
  EXPECT_TRUE(reader->DynCDS->ReadOnly);
  for (TToolButton* b : {reader->btn_Insert, reader->btn_Delete, reader->btn_Copy})
    EXPECT_FALSE(b->Enabled());
  EXPECT_FALSE(reader->mi_EditPost->Enabled());
}

TEST_P(WSysPrgsTest, AListMarkedForRefreshReadsAgainWhenActivated) {
  method(3, false, false, false);
  TWSysPrgsCDSFrame* f = list();
  // Added behind the open list. The first Activate must still show month 3 alone, which proves
  // that activating by itself does not read again.
  method(4, false, false, false);
  f->Activate();
  EXPECT_EQ(months(f), (QStringList{"3"}));
  // Called on the class, not on a frame: the mark reaches a list that is already open, which reads
  // again at its next Activate.
  TWSysPrgsCDSFrame::MarkForRefresh();
  f->Activate();
  EXPECT_EQ(months(f), (QStringList{"3", "4"}));
}

TEST_P(WSysPrgsTest, ThePrintListsTheMethodsInMonthOrder) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  // The definitions of the prints and forms are written to the database before the template is
  // created from them.
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  // Month 14 is inserted before month 2, so the order expected on paper cannot come from the order
  // of insertion.
  method(14, true, false, false);
  method(2, false, false, true);
  TWSysPrgsCDSFrame* f = list();
  TPrnTemplate* run = f->CreatePrnTemplate();
  f->PreparePrnTemplate(run);
  TZpdPrintDlg* dlg = f->CreatePrnDlg();
  EXPECT_EQ(dlg->GetText(), spFa(WSysPrgsListDef.PrintCaption));
  // This dialog is not in the fixture's frames, so it is freed here.
  dlg->Free();
  const QString words = wdefstest::PrintToText(run, app, QStringLiteral("wsysprgs.pdf"));
  ASSERT_FALSE(words.isEmpty());
  const qsizetype two = words.indexOf(wdefstest::Printed(monthText(2))),
                  fourteen = words.indexOf(wdefstest::Printed(monthText(14)));
  // indexOf gives -1 for a missing text. Without this check a missing month 2 would still let the
  // comparison below pass.
  ASSERT_GE(two, 0) << words.toStdString();
  EXPECT_GT(fourteen, two) << words.toStdString();
  EXPECT_TRUE(words.contains(wdefstest::Printed(spFa("ماه و سال")))) << words.toStdString();
}

TEST_P(WSysPrgsTest, PicturesOfTheListAndTheDeletionDialog) {
  method(12, true, true, true);
  method(13, false, false, true);
  TWSysPrgsCDSFrame* f = list();
  f->resize(760, 300);
  const QString path = wdefstest::SavePicture(f, QStringLiteral("WSysPrgsList.png"));
  ASSERT_FALSE(path.isEmpty());
  EXPECT_GT(QFileInfo(path).size(), 1000);
  // The dialog is shown on its own, filled by Setup instead of by a list, with the posting program
  // and constants as its parts.
  auto* d = Create<TWSysPrgDelDlg>(nullptr);
  TWSysPrgParts parts;
  parts.Post = parts.TC = true;
  d->Setup(monthText(12), parts);
  d->cb_TC->SetChecked(false);
  const QString dlgPath = wdefstest::SavePicture(d, QStringLiteral("WSysPrgDelDlg.png"));
  EXPECT_FALSE(d->cb_All->Enabled());
  // Freed before the assertion on the path, which would otherwise leave the test with the dialog
  // still alive.
  d->Free();
  ASSERT_FALSE(dlgPath.isEmpty());
  EXPECT_GT(QFileInfo(dlgPath).size(), 1000);
}

// ---- the constants editor ----

TEST_P(WSysPrgsTest, TwoConstantsNumberedThreeAreRefusedBeforeAnythingIsSent) {
  const int key = method(12, false, false, false);
  TWTCCDSFrame* f = editor(key, 12);
  EXPECT_EQ(f->Caption(), QStringLiteral("%1 (%2)").arg(spFa(SWTCTitle), monthText(12)));
  // A method without a constants table has no creator yet, shown as 0.
  EXPECT_EQ(f->Creator, 0);
  TDynamicCDS& ds = *f->DynCDS;
  // The proposed number is the highest plus one: 1 in the empty table, then 4, because the first
  // row was renumbered to 3. Both rows end up as number 3, and Post accepts that; the repetition
  // is refused by Save.
  for (int i = 0; i < 2; ++i) {
    ds.Append();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("tc_Num"))->AsInteger(), i == 0 ? 1 : 4) << "the highest number + 1";
    ds.FieldByName(QStringLiteral("tc_Num"))->SetAsInteger(3);
    ds.FieldByName(QStringLiteral("tc_Name"))->SetAsString(spFa("سه"));
    ds.FieldByName(QStringLiteral("tc_DataType"))->SetAsInteger(5);
    ds.FieldByName(QStringLiteral("tc_DataInteger"))->SetAsInteger(7 + i);
    ds.Post();
  }
  try {
    f->Save();
    ADD_FAILURE() << "saved";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), spFa(WSysPrgRequests::SWTCNumRepeated));
  }
  EXPECT_TRUE(f->HasChanges());
  // The stored table is still null, so the refused save has written nothing.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WSysPrgs where sp_TC is null")), 1);
  // Renumbered, the table goes and stops being pending.
  ds.Last();
  ds.Edit();
  ds.FieldByName(QStringLiteral("tc_Num"))->SetAsInteger(4);
  ds.Post();
  f->Save();
  EXPECT_FALSE(f->HasChanges());
  // The first successful save makes the current user the creator, in the editor as well as in the
  // row.
  EXPECT_EQ(f->Creator, app->GetUserNum());
  EXPECT_EQ(number(QStringLiteral("select sp_TCInserter from _WSysPrgs where sp_Key = ?"), {DbValue(key)}),
            app->GetUserNum());
}

TEST_P(WSysPrgsTest, ADateConstantPostsOnlyWithItsDateAndKeepsOnlyItsOwnValue) {
  const int key = method(12, false, false, false);
  TWTCCDSFrame* f = editor(key, 12);
  TDynamicCDS& ds = *f->DynCDS;
  ds.Append();
  ds.FieldByName(QStringLiteral("tc_Name"))->SetAsString(spFa("تاريخ مبنا"));
  ds.FieldByName(QStringLiteral("tc_DataType"))->SetAsInteger(10);
  // Values are put into two columns that do not belong to type 10, to see them cleared when the
  // row is posted.
  ds.FieldByName(QStringLiteral("tc_DataInteger"))->SetAsInteger(9);
  ds.FieldByName(QStringLiteral("tc_DataFloat"))->SetAsFloat(2.5);
  try {
    ds.Post();
    ADD_FAILURE() << "posted without its date";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), spFa(SWTCFieldRequired).replace(QStringLiteral("%s"), spFa("مقدار (تاريخ)")));
  }
  // The failed Post leaves the row open for insertion, so the missing date can be filled in and
  // the same row posted.
  ASSERT_EQ(ds.State(), TDataSetState::dsInsert);
  ds.FieldByName(QStringLiteral("tc_DataDate"))->SetAsFloat(45000);
  ds.Post();
  for (const char* other : {"tc_DataInteger", "tc_DataFloat", "tc_DataTime", "tc_DataDateTime", "tc_DataDuration"})
    EXPECT_TRUE(ds.FieldByName(QString::fromLatin1(other))->IsNull()) << other;
  EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("tc_DataDate"))->AsFloat(), 45000);
  // The name and the type are asked first of all.
  ds.Append();
  try {
    ds.Post();
    ADD_FAILURE() << "posted without a name";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), spFa(SWTCFieldRequired).replace(QStringLiteral("%s"), spFa("نام مقدار ثابت")));
  }
  // The row without a name cannot be posted, so it is given up.
  ds.Cancel();
}

TEST_P(WSysPrgsTest, ASavedTableReadsBackAsTheProgramsSeeIt) {
  const int key = method(12, false, false, false);
  // The methods' list open beside the editor.
  TWSysPrgsCDSFrame* methods = list();
  TWTCCDSFrame* f = editor(key, 12);
  TDynamicCDS& ds = *f->DynCDS;
  // Each row has its number, its type and the value column that type uses. Number 3 is left out on
  // purpose for the check that it does not exist.
  const struct {
    int num, type;
    const char* column;
    double value;
  } rows[] = {{1, 4, "tc_DataFloat", 2.75}, {2, 5, "tc_DataInteger", 40}, {5, 13, "tc_DataDuration", 0.5}};
  for (const auto& r : rows) {
    ds.Append();
    ds.FieldByName(QStringLiteral("tc_Num"))->SetAsInteger(r.num);
    ds.FieldByName(QStringLiteral("tc_Name"))->SetAsString(QStringLiteral("c%1").arg(r.num));
    ds.FieldByName(QStringLiteral("tc_DataType"))->SetAsInteger(r.type);
    if (r.type == 5)
      ds.FieldByName(QString::fromLatin1(r.column))->SetAsInteger(int(r.value));
    else
      ds.FieldByName(QString::fromLatin1(r.column))->SetAsFloat(r.value);
    ds.Post();
  }
  f->Save();
  // The list reads again when it is next activated.
  EXPECT_TRUE(methods->RefreshOnActivate);
  methods->Activate();
  ASSERT_TRUE(methods->DynCDS->Locate(QStringLiteral("sp_Key"), key));
  EXPECT_TRUE(methods->ExistingParts().TC);
  // Month 14 has no method of its own, so the constants come from the method of month 12, and
  // EffMonth tells which month was used.
  TWCltConstMngr consts(14);
  consts.Start();
  EXPECT_EQ(consts.EffMonth, 12);
  EXPECT_DOUBLE_EQ(consts.GetConstValue(1), 2.75);
  // The integer constant comes back through the same floating-point call as the others.
  EXPECT_DOUBLE_EQ(consts.GetConstValue(2), 40);
  EXPECT_DOUBLE_EQ(consts.GetConstValue(5), 0.5);
  EXPECT_FALSE(consts.HasConst(3));
  // A second editor reads what was saved.
  TWTCCDSFrame* again = editor(key, 12);
  EXPECT_EQ(again->DynCDS->RecordCount(), 3);
  EXPECT_EQ(again->Creator, app->GetUserNum());
  // A method gone is the editor's message.
  conn->execute(QStringLiteral("delete from _WSysPrgs where sp_Key = ?"), {DbValue(key)});
  try {
    TWTCCDSFrame::LoadConstants(again->DynCDS.get(), key, 12);
    ADD_FAILURE() << "loaded";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), spFa(SWTCSysPrgNotFound).replace(QStringLiteral("%s"), monthText(12)));
  }
}

TEST_P(WSysPrgsTest, ARefusedSaveKeepsTheEditsPending) {
  const int other = otherUser();
  // The constants belong to the other user, which is what makes the missing right matter.
  const int key = method(12, false, false, true, other);
  withoutFacilities({WSysPrgRequests::TCOthersFacility});
  TWTCCDSFrame* f = editor(key, 12);
  EXPECT_EQ(f->Creator, other);
  TDynamicCDS& ds = *f->DynCDS;
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_FALSE(f->HasChanges());
  // The editor refuses another user's table itself.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The refusal comes at the start of editing, before any value could be changed.
    EXPECT_THROW(ds.Edit(), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  // Its checks bypassed, the server refuses and the edit stays pending.
  f->Creator = app->GetUserNum();
  ds.Edit();
  ds.FieldByName(QStringLiteral("tc_DataFloat"))->SetAsFloat(9.25);
  ds.Post();
  // The stored text is kept from before the attempt, to show that the refused save has not touched
  // it.
  const QString before = text(QStringLiteral("select sp_TC from _WSysPrgs where sp_Key = ?"), {DbValue(key)});
  EXPECT_ANY_THROW(f->Save());
  EXPECT_TRUE(f->HasChanges());
  EXPECT_EQ(text(QStringLiteral("select sp_TC from _WSysPrgs where sp_Key = ?"), {DbValue(key)}), before);
  // With the facility the same edits go.
  withoutFacilities({});
  // Nothing is typed again: the edit kept after the refusal is what is now saved, and 9.25 is read
  // back below.
  f->Save();
  EXPECT_FALSE(f->HasChanges());
  TWCltConstMngr consts(12);
  consts.Start();
  EXPECT_DOUBLE_EQ(consts.GetConstValue(1), 9.25);
}

TEST_P(WSysPrgsTest, TheEditorAsksBeforeClosingWithEditsAndIsOnePerMethod) {
  const int key = method(12, false, false, false);
  TWTCCDSFrame* f = editor(key, 12);
  TDynamicCDS& ds = *f->DynCDS;
  ds.Append();
  ds.FieldByName(QStringLiteral("tc_Name"))->SetAsString(spFa("يک"));
  ds.FieldByName(QStringLiteral("tc_DataType"))->SetAsInteger(5);
  ds.FieldByName(QStringLiteral("tc_DataInteger"))->SetAsInteger(1);
  ds.Post();
  {
    ModalSteps steps;
    // Cancel keeps the editor open with its edits; Yes saves them and lets it close. The question
    // comes both times, as the edits are still pending after Cancel.
    steps.Answer(mrCancel).Answer(mrYes);
    EXPECT_FALSE(f->CanClose());
    EXPECT_TRUE(f->CanClose());
    EXPECT_EQ(steps.Messages, (QStringList{spFa(SWTCCloseQuestion), spFa(SWTCCloseQuestion)}));
  }
  // Yes saved the table.
  EXPECT_FALSE(f->HasChanges());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WSysPrgs where sp_TC is not null")), 1);
  // No rights to add: the new row is refused before it starts.
  withoutFacilities({WSysPrgRequests::TCAddFacility});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(ds.Append(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
  // An open editor is recognised by its class and the method's key, so another key asks for an
  // editor of its own.
  EXPECT_TRUE(f->IsSameFrame(f->ClassInfo(), key));
  EXPECT_FALSE(f->IsSameFrame(f->ClassInfo(), key + 1));
}

TEST_P(WSysPrgsTest, TheConstantsPrintAndAPictureOfTheEditor) {
  const int key = method(12, false, false, false);
  // Number 7 is stored ahead of number 2, so the print has to sort by number to pass the check
  // further down.
  conn->execute(
      QStringLiteral("update _WSysPrgs set sp_TC = ?, sp_TCInserter = ? where sp_Key = ?"),
      {DbValue(table({TWConst(7, spFa("حداقل دستمزد"), 4, 1234567, 0), TWConst(2, spFa("روزهاي ماه"), 5, 0, 30)})),
       DbValue(app->GetUserNum()), DbValue(key)});
  TWTCCDSFrame* f = editor(key, 12);
  EXPECT_EQ(f->DynCDS->RecordCount(), 2);
  EXPECT_EQ(f->GetVirtualValue(101).toString(), monthText(12));
  // The decimal value in groups on the screen.
  {
    // The column's display text is that of the current row, so the row with the large value is
    // located before the columns are searched.
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("tc_Num"), 7));
    QString shown;
    for (int i = 0; i < f->dbg_List->Columns()->Count(); ++i)
      if (f->dbg_List->ZfdColumns(i)->FieldName() == QLatin1String("tc_DataFloat"))
        shown = f->dbg_List->ZfdColumns(i)->DisplayText();
    EXPECT_TRUE(shown.contains(QStringLiteral("1,234,567"))) << shown.toStdString();
    // Back to the first row before the picture is taken.
    f->DynCDS->First();
  }
  f->resize(760, 300);
  const QString path = wdefstest::SavePicture(f, QStringLiteral("WTCEditor.png"));
  ASSERT_FALSE(path.isEmpty());
  EXPECT_GT(QFileInfo(path).size(), 1000);
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  TPrnTemplate* run = f->CreatePrnTemplate();
  f->PreparePrnTemplate(run);
  const QString words = wdefstest::PrintToText(run, app, QStringLiteral("wtc.pdf"));
  ASSERT_FALSE(words.isEmpty());
  const qsizetype days = words.indexOf(wdefstest::Printed(spFa("روزهاي ماه"))),
                  wage = words.indexOf(wdefstest::Printed(spFa("حداقل دستمزد")));
  // A missing text gives -1, so the first position is checked before the two are compared.
  ASSERT_GE(days, 0) << words.toStdString();
  EXPECT_GT(wage, days) << "number 2 before number 7";
  // A decimal constant is no amount: the print's number format, without
  // separators.
  EXPECT_TRUE(words.contains(QStringLiteral("1234567"))) << words.toStdString();
  EXPECT_TRUE(words.contains(QStringLiteral("30"))) << words.toStdString();
}

}  // namespace

// The TEST_P cases above run through this instantiation, once for each combination of backend and
// connection.
VIVUR_ACC_ROADS(WSysPrgsTest);
