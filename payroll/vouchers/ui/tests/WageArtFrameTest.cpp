// The payroll voucher editor on both backends, in process and over
// vivur-server: a draft payroll voucher with a line the voucher maker wrote
// and a line added by hand opens through the voucher dispatcher in the
// payroll editor; the system line keeps its account and amounts and is not
// deleted, by the editor and, with the editor's checks passed, by the
// server; the hand-made line is deleted; the payroll facilities stand for
// the voucher module's.
#include "accounting/accounts/tests/AccountsFixture.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "admin/ShippedDefinitions.h"
#include "client/SysInf.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/vouchers/ui/WArtListCDSFrame.h"
#include "payroll/vouchers/ui/WageUpdateArtFrame.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/GetDateDlg.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QTimer>

namespace {

// Draft vouchers are seeded by direct SQL, opened through the dispatcher, the editor or the
// voucher list, and then judged both by what the frames show and by what the tables hold
// afterwards. A modal window would block the test that opened it, so its answer is arranged
// beforehand, either by a polling timer or by a queue of scripted steps. Frames a test opens go
// into the fixture's vectors, and teardown ends open edits and frees them before the host window
// goes. Pointers that outlive a test, such as the main windows and the holiday calendar, are put
// back to null.
QString wafFa(const char* s) { return QString::fromUtf8(s); }

// The editor with its own line checks left out: what the server alone
// then decides.
class TLaxWageEditor : public TWageUpdateArtFrame {
 public:
  using TWageUpdateArtFrame::TWageUpdateArtFrame;
  // The payroll frame's version raises an exception for a system line; an empty body lets the edit
  // go on into the dataset and so to the save.
  void CheckLineEditable(int) override {}
  // Naming TUpdateArtFrame steps over the payroll frame's own refusal but keeps the general
  // handling before a delete, so a test still has to answer whatever that asks.
  void TransCDSBeforeDelete(TDataSet* DataSet) override { TUpdateArtFrame::TransCDSBeforeDelete(DataSet); }
};

// Answers every modal window (with OK, or the answer given) while it
// lives; the messages' texts.
struct TWafAnswerAll {
  QTimer timer;
  QStringList Said;
  // Construct it before the call that opens a window: the ticks are delivered by the window's own
  // nested event loop, so the caller needs no hook into the dialog.
  explicit TWafAnswerAll(TModalResult result = mrOk) {
    timer.setInterval(5);
    // The lambda holds a raw this, which is sound because the connection dies with the timer, a
    // member of the same object.
    QObject::connect(&timer, &QTimer::timeout, [this, result] {
      if (auto* f = dynamic_cast<TCustomForm*>(QApplication::activeModalWidget())) {
        // Only message forms add to Said; another form is closed with the same result but leaves
        // no text.
        if (auto* m = dynamic_cast<TMessageForm*>(f))
          Said << m->Message->GetText();
        f->SetModalResult(result);
      }
    });
    timer.start();
  }
};

// Report screens dock into the test's window while it lives.
struct TDockHostForWal {
  explicit TDockHostForWal(TParentForm* f) { TReportParams::MainWindow = f; }
  // Runs when the test body ends, before TearDown frees the host, so the static pointer does not
  // outlast the window it names.
  ~TDockHostForWal() { TReportParams::MainWindow = nullptr; }
};

class WageArtFrameTest : public AccountsTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    AccountsTest::SetUpTestSuite();
    // The data module is global to the process, so a suite that finds one already made leaves it
    // alone.
    if (!ArtMD_DD_DM)
      Create<TArtMD_DD_DM>(nullptr);
    // With this registration the dispatcher opens the payroll editor for a payroll voucher, which
    // the menu test checks by a cast.
    RegisterWageArtEditor();
  }
  void SetUp() override {
    RegisterPayrollServer();
    AccountsTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function; without this
    // check the lines below would go on with a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TArtDispatcher::MainWindow = host;
    cash = account({{"acc_num", 1}, {"acc_name", "صندوق"}});
    salary = account({{"acc_num", 2}, {"acc_name", "حقوق"}});
  }
  // Runs after a failed or skipped SetUp too, hence the null check on host. Lists and editors go
  // first, then the host they may be docked in, then the base fixture.
  void TearDown() override {
    for (TChildFrame* l : lists)
      l->Free();
    lists.clear();
    for (TUpdateArtFrame* e : editors) {
      // Some tests finish while still editing, as the last part of the system line test on the
      // server does. Such an edit of a stored voucher is ended before its frame is freed; a new
      // voucher is left out.
      if (e->Editing() && !e->IsNewArt())
        e->EndEdit();
      e->Free();
    }
    editors.clear();
    TArtDispatcher::MainWindow = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    AccountsTest::TearDown();
  }
  // Currency keeps four decimals in its raw integer, so one unit is 10000 raw: money(3) is 30000.
  static Currency money(qint64 units) { return Currency::fromRaw(units * 10000); }
  // Counts from the first day of the fiscal year, which is day(0), so small positive values fall
  // inside the year.
  TDateTime day(int n) const { return app->SysInf().CurFYStart + n; }
  // A stored draft payroll voucher of the user: a system line of the
  // salary and a hand-made cash line; its key.
  int voucher() {
    // The number is 1 in every voucher made here, so several vouchers in one test are told apart
    // by key alone.
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                 "art_OwnerSW, art_Version, art_InserterNum, art_WageKind) values (1, 1, ?, ?, 0, 4, "
                                 "1, ?, 0)"),
                  {DbValue::fromDateTime(day(5)), DbValue(app->GetUserInf().Dept), DbValue(app->GetUserNum())});
    // The row just inserted is taken to be the one with the highest key; that holds while keys
    // grow and nothing else inserts between the two statements.
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    // The two lines balance at 10 debit against 10 credit. Order 1024 puts the system line first
    // and 2048 the hand-made one last, which the tests rely on when they call First and Last.
    line(art, 1024, salary, 10, 0, 1);
    line(art, 2048, cash, 0, 10, 0);
    return art;
  }
  // The voucher key goes into both tr_ArtKey and tr_OrgArtKey, because the checks below query by
  // one or the other. A wageKind of 0 is stored as null, which marks the line as hand-made; 1
  // makes it a system line.
  void line(int art, int order, int acc, qint64 deb, qint64 cre, int wageKind) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                                 "tr_OwnerSW, tr_WageKind, tr_Desc) values (?, ?, ?, ?, ?, ?, 4, ?, ?)"),
                  {DbValue(art), DbValue(art), DbValue(order), DbValue(acc), DbValue(money(deb)), DbValue(money(cre)),
                   wageKind ? DbValue(wageKind) : DbValue(), DbValue(QStringLiteral("line %1").arg(order))});
  }
  // Asks the line definition for the fields the tests read or write by name. It has to happen
  // before SetArtKey loads the lines.
  static void useLineFields(TUpdateArtFrame* e) {
    TDataSetDef* def = e->LinesDef();
    for (QString name : {"tr_AccCode", "tr_AccName", "tr_Desc", "tr_Deb", "tr_Cre", "tr_Curr", "tr_CurrAmount",
                         "tr_Det1Code", "tr_Det1Name", "tr_Order", "tr_WageKind"})
      def->UseField(name, nullptr, QString());
  }
  // The type parameter lets the same set-up produce the editor without line checks. The frame
  // comes back with no voucher loaded; the caller sets the key and starts the edit, and TearDown
  // frees it.
  template <class T = TWageUpdateArtFrame>
  T* editor() {
    auto* e = Create<T>(nullptr, day(1), true, app->GetUserInf().Dept);
    useLineFields(e);
    editors.push_back(e);
    return e;
  }
  // Folds a false return and a raised Exception into one false, so a refusal counts the same
  // whichever way it arrives. The said list holds the texts of message windows only; the text of
  // an exception is not added.
  static bool applied(TUpdateArtFrame* e, QStringList* said = nullptr) {
    TWafAnswerAll answer;
    bool ok = false;
    try {
      ok = e->ApplyUpdates();
    } catch (const Exception&) {
      ok = false;
    }
    if (said)
      *said = answer.Said;
    return ok;
  }
  // Reads the table and not the editor's dataset, so changes that are still pending do not count.
  int lines(int art) {
    return number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)});
  }
  TParentForm* host = nullptr;
  // Raw pointers that TearDown frees; a test adds a frame here and must not free it itself.
  std::vector<TUpdateArtFrame*> editors;
  std::vector<TChildFrame*> lists;
  // Keys of the two accounts, not their numbers or codes; SetUp makes them anew for each test.
  int cash = 0, salary = 0;
};

TEST_P(WageArtFrameTest, TheVoucherMenusOpenPayrollVouchersInThePayrollEditor) {
  const int art = voucher();
  // The 4 is the owner value that voucher() writes to art_OwnerSW.
  TSingleArtFrame* shown = TArtDispatcher::ShowArt(art, true, 0, false, false, 4, app->GetUserInf().Dept);
  ASSERT_NE(shown, nullptr);
  auto* e = dynamic_cast<TWageUpdateArtFrame*>(shown);
  ASSERT_NE(e, nullptr) << "not the payroll editor";
  editors.push_back(e);
  EXPECT_FALSE(e->btn_Insert->Visible());
  EXPECT_EQ(e->TransCDS()->RecordCount(), 2);
  // Not verified yet: no accounting voucher to view.
  try {
    // Calling the handler directly lets its exception reach the catch below instead of passing
    // through the event loop.
    e->btn_ViewClick(nullptr);
    ADD_FAILURE() << "viewed";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, wafFa(SArtNoAccArt));
  }
}

TEST_P(WageArtFrameTest, ASystemLineKeepsItsAmountsAndAHandMadeLineIsDeleted) {
  const int art = voucher();
  TWageUpdateArtFrame* e = editor();
  e->SetArtKey(art);
  e->StartEdit();
  TOrvaCDS* l = e->TransCDS();
  // Reads the flag as it stands for the current record, so it must be asked again after each move
  // of the cursor.
  auto readOnly = [&](const char* f) { return l->FieldByName(QString::fromLatin1(f))->ReadOnly; };
  l->First();
  // Fatal on purpose: if the system line were not first, the checks that follow would be about the
  // wrong line.
  ASSERT_TRUE(e->IsSystemLine());
  for (const char* f : {"tr_AccCode", "tr_Deb", "tr_Cre", "tr_Det1Code", "tr_CurrAmount"})
    EXPECT_TRUE(readOnly(f)) << f;
  EXPECT_FALSE(readOnly("tr_Desc"));
  try {
    // The refusal depends on the argument as well as on the line: 1 raises here, while 0 passes on
    // the same line a few steps below.
    e->CheckLineEditable(1);
    ADD_FAILURE() << "editable";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, wafFa(SWageLineAutoNoEdit));
  }
  EXPECT_NO_THROW(e->CheckLineEditable(0)) << "the description stays editable";
  try {
    l->Delete();
    ADD_FAILURE() << "deleted";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, wafFa(SWageLineAutoNoDelete));
  }
  // The refusal comes before the record is removed, so both lines are still in the dataset.
  EXPECT_EQ(l->RecordCount(), 2);
  // The hand-made line: writable, and it goes.
  l->Next();
  EXPECT_FALSE(e->IsSystemLine());
  for (const char* f : {"tr_AccCode", "tr_Deb", "tr_Cre"})
    EXPECT_FALSE(readOnly(f)) << f;
  // Going back shows that the flags follow the cursor both ways; an unlock made for the second
  // line must not stick to the first.
  l->First();
  EXPECT_TRUE(readOnly("tr_Deb")) << "locked again on the system line";
  l->Last();
  {
    // Yes is given because the default OK would not confirm a yes-or-no question. The inner scope
    // ends this answerer before applied() starts its own.
    TWafAnswerAll answer(mrYes);
    l->Delete();
  }
  EXPECT_EQ(l->RecordCount(), 1);
  // An unbalanced voucher may be saved as a draft; only the hand-made line
  // is gone.
  QStringList said;
  // What is left is 10 debit against no credit.
  EXPECT_TRUE(applied(e, &said)) << said.join(' ').toStdString();
  e->CancelUpdates(true);
  // Counted after the cancel: the deletion had already reached the table, so dropping pending
  // changes does not bring the line back.
  EXPECT_EQ(lines(art), 1);
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_WageKind = 1"), {DbValue(art)}),
      1);
}

// A line the user adds to a payroll voucher is stored as the voucher's own
// and shows with it again.
TEST_P(WageArtFrameTest, ALineAddedByHandStaysWithItsVoucher) {
  const int art = voucher();
  TWageUpdateArtFrame* e = editor();
  e->SetArtKey(art);
  e->StartEdit();
  TOrvaCDS* l = e->TransCDS();
  l->Last();
  l->Append();
  // The line takes an account by its code, while the fixture keeps the key, so the code is looked
  // up first.
  l->FieldByName(QStringLiteral("tr_AccCode"))
      ->SetAsString(text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(cash)}));
  l->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(wafFa("پاداش"));
  // Makes the voucher 10 debit against 13 credit, a difference that does not stop a draft from
  // being saved.
  l->FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(money(3));
  l->Post();
  QStringList said;
  ASSERT_TRUE(applied(e, &said)) << said.join(' ').toStdString();
  e->EndEdit();
  // The test does not set tr_OrgArtKey on the new line, so a count of 3, two seeded lines and this
  // one, shows that saving filled it in.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_OrgArtKey = ?"), {DbValue(art)}), 3);
  e->SetArtKey(art);
  EXPECT_EQ(e->TransCDS()->RecordCount(), 3);
  EXPECT_TRUE(e->TransCDS()->Locate(QStringLiteral("tr_Desc"), wafFa("پاداش")));
}

TEST_P(WageArtFrameTest, TheServerKeepsASystemLinePastTheEditor) {
  const int art = voucher();
  struct Case {
    const char* what;
    // Works on the lines of an editor already in edit mode and leaves its changes pending; the
    // loop does the saving.
    std::function<void(TOrvaCDS*)> change;
  };
  const Case cases[] = {
      {"its amount",
       [](TOrvaCDS* l) {
         l->First();
         l->Edit();
         // Dropping the checks does not lift the lock the frame puts on the field when it reaches
         // a system line, so it is lifted by hand.
         l->FieldByName(QStringLiteral("tr_Deb"))->ReadOnly = false;
         l->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(money(20));
         l->Post();
         l->Last();
         l->Edit();
         // The hand-made credit follows to 20, so the totals stay equal and the refusal cannot be
         // put down to an unbalanced voucher.
         l->FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(money(20));
         l->Post();
       }},
      {"its deletion",
       [](TOrvaCDS* l) {
         l->First();
         TWafAnswerAll answer(mrYes);
         l->Delete();
       }},
  };
  // Both cases use the same stored voucher, which works only because a refused save must leave it
  // as it was.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* lax = editor<TLaxWageEditor>();
    lax->SetArtKey(art);
    lax->StartEdit();
    c.change(lax->TransCDS());
    EXPECT_FALSE(applied(lax));
    // Pending changes are dropped and the edit ended before the next editor starts on this
    // voucher.
    lax->CancelUpdates(true);
    lax->EndEdit();
    EXPECT_EQ(lines(art), 2);
    // Looks for the original debit of 10, so a line saved with 20 would be missed by the query and
    // give 0.
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_WageKind = 1 and "
                                    "tr_Deb = ?"),
                     {DbValue(art), DbValue(money(10))}),
              1)
        << "the stored system line is unchanged";
  }
  // Its description may change.
  auto* lax = editor<TLaxWageEditor>();
  lax->SetArtKey(art);
  lax->StartEdit();
  TOrvaCDS* l = lax->TransCDS();
  l->First();
  l->Edit();
  // Proves the refusals above are selective: a server that turned down every save of a system line
  // would pass both cases but fail here.
  l->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(wafFa("حقوق ماه"));
  l->Post();
  QStringList said;
  const bool saved = applied(lax, &said);
  EXPECT_TRUE(saved) << said.join(' ').toStdString();
  if (saved)
    EXPECT_EQ(
        text(QStringLiteral("select tr_Desc from _Transes where tr_ArtKey = ? and tr_WageKind = 1"), {DbValue(art)}),
        wafFa("حقوق ماه"));
}

// Every day a holiday.
class TWafAllHolidays : public ICalenYearList {
 public:
  // Hands out a pointer to a member, so the object must live for as long as the application may
  // ask for a year.
  const std::vector<bool>* FindYear(int, bool) override { return &flags_; }
  void Clear() override {}

 private:
  // More entries than the 366 days of the longest year, so any day of a year finds a flag.
  std::vector<bool> flags_ = std::vector<bool>(400, true);
};

// The refusals before anything is prepared, and after the draft header is
// made (a holiday without 871): the frame shows no new voucher and
// nothing is stored.
TEST_P(WageArtFrameTest, InsertWageArtRefusesWhatItsRightsAndDatesDoNotAllow) {
  const TSysInf& inf = app->SysInf();
  TWafAllHolidays holidays;
  // Clears the application's pointer even when an ASSERT leaves the test early. Declared after the
  // calendar, it is destroyed first, so the pointer does not dangle.
  struct Restore {
    TTestAccApp* a;
    ~Restore() { a->CalenYearList = nullptr; }
  } restore{app};
  // Exactly one of said and message is filled. A filled message means the refusal is shown in a
  // window and then ends in a silent abort; otherwise said is the start of the raised text.
  struct Case {
    const char* what;
    std::vector<int> without;
    TDateTime date;
    bool overall;
    int dept;
    bool holiday;
    QString said;     // raised
    QString message;  // shown before the silent stop
  };
  const int mine = app->GetUserInf().Dept;
  const QString noNew = wafFa(SWageArtNewNoRight);
  // The two fiscal year rows sit one day outside each bound. Rows about something else use day(5),
  // which is inside the year, so the date cannot be what refuses them.
  const Case cases[] = {
      {"neither 871 nor 872", {871, 872}, day(5), false, mine, false, noNew, {}},
      {"a zero date", {}, 0, false, mine, false, QString::fromLatin1(SWageArtNoDate), {}},
      {"before the fiscal year", {}, inf.CurFYStart - 1, false, mine, false, wafFa(SWageArtOutsideFY), {}},
      {"after the fiscal year", {}, inf.GetFiscalYearEnd() + 1, false, mine, false, wafFa(SWageArtOutsideFY), {}},
      {"all departments", {}, day(5), true, mine, false, QString::fromLatin1(SWageArtAllDepts), {}},
      {"another department without 887", {887}, day(5), false, 2, false, {}, app->GetNoRightText(887)},
      {"a holiday without 871",
       {6, 871},
       day(5),
       false,
       mine,
       true,
       FormatV(wafFa(SWageArtHolidayNoRight), inf.DateToText(day(5))),
       {}},
  };
  // Taken once before the loop and compared once after it, so a row stored by any of the cases
  // shows.
  const int stored = number(QStringLiteral("select count(*) from _Arts"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the earlier set and does not add to it; an empty list gives the user everything
    // back.
    withoutFacilities(c.without);
    app->CalenYearList = c.holiday ? &holidays : nullptr;
    auto* e = Create<TWageUpdateArtFrame>(nullptr, day(1), c.overall, c.dept);
    editors.push_back(e);
    QString said;
    {
      ModalSteps steps;
      if (!c.message.isEmpty())
        steps.Answer(mrOk);
      try {
        // EAbort is an Exception too, so its handler has to come first. Where a raised text is
        // expected, the abort marker fails the comparison.
        e->InsertWageArt(1, c.date);
        ADD_FAILURE() << "prepared";
      } catch (const EAbort&) {
        said = QStringLiteral("<abort>");
      } catch (const Exception& x) {
        said = x.Message;
      }
      if (c.message.isEmpty())
        EXPECT_TRUE(said.startsWith(c.said)) << said.toStdString();
      else
        EXPECT_EQ(steps.Messages, QStringList(c.message));
    }
    // A frame without a new voucher reports -1; one with a prepared header reports 0 or more, as
    // the next test expects.
    EXPECT_EQ(e->BaselineChangeCount(), -1) << "left as a new voucher";
    EXPECT_FALSE(e->Editing());
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), stored);
}

// The draft header the voucher maker reads, with and without 871; a
// holiday with 871 asks for another day of the fiscal year; any dialog
// left without OK stops silently.
TEST_P(WageArtFrameTest, InsertWageArtPreparesADraftHeaderAndStoresNothing) {
  const TSysInf& inf = app->SysInf();
  const int stored = number(QStringLiteral("select count(*) from _Arts"));
  // Reads the frame's own dataset, since the prepared header has no row in the table yet.
  auto header = [](TWageUpdateArtFrame* e, const char* name) {
    return e->DynCDS->FieldByName(QString::fromLatin1(name));
  };
  TWafAllHolidays holidays;
  struct Restore {
    TTestAccApp* a;
    ~Restore() { a->CalenYearList = nullptr; }
  } restore{app};
  {
    SCOPED_TRACE("872 only: the date as given, read-only");
    withoutFacilities({871});
    auto* e = Create<TWageUpdateArtFrame>(nullptr, day(1), false, app->GetUserInf().Dept);
    editors.push_back(e);
    {
      ModalSteps steps;
      // Without 871 the header dialog is the only window, so one step is enough.
      steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
      e->InsertWageArt(3, day(20));
    }
    ASSERT_GE(e->BaselineChangeCount(), 0) << "no new voucher";
    EXPECT_EQ(header(e, "art_OwnerSW")->AsInteger(), 4);
    // Kind 3 is passed so that a default of 0 could not pass for it.
    EXPECT_EQ(header(e, "art_WageKind")->AsInteger(), 3);
    EXPECT_EQ(header(e, "art_State")->AsInteger(), 0);
    EXPECT_EQ(header(e, "art_Dept")->AsInteger(), app->GetUserInf().Dept);
    EXPECT_EQ(header(e, "art_InserterNum")->AsInteger(), app->GetUserNum());
    // The cast drops the time of day, so only the calendar day is compared.
    EXPECT_EQ(int(header(e, "art_Date")->AsDateTime()), int(day(20)));
    EXPECT_TRUE(header(e, "art_Dept")->ReadOnly);
    EXPECT_TRUE(header(e, "art_Date")->ReadOnly);
  }
  {
    SCOPED_TRACE("871 on a holiday: another day chosen");
    withoutFacilities({6});
    app->CalenYearList = &holidays;
    auto* e = Create<TWageUpdateArtFrame>(nullptr, day(1), false, app->GetUserInf().Dept);
    editors.push_back(e);
    QString prompt;
    {
      ModalSteps steps;
      // Three windows in this order: the message about the holiday, the date dialog, then the
      // header dialog.
      steps.Answer(mrOk)
          .Then([&](TCustomForm* f) {
            auto* dlg = dynamic_cast<TGetDateDlg*>(f);
            ASSERT_NE(dlg, nullptr);
            // Kept for a check after the call, when the dialog has closed.
            prompt = dlg->GetText() + QLatin1Char('|') + dlg->lbl_Mes->GetText();
            EXPECT_EQ(int(dlg->LowerBound), int(inf.CurFYStart));
            EXPECT_EQ(int(dlg->UpperBound), int(inf.GetFiscalYearEnd()));
            dlg->edt_Date->SetDate(day(30));
            // Under this calendar day(30) is a holiday as well; clearing it while the dialog is
            // open lets the new date be accepted.
            app->CalenYearList = nullptr;
            f->SetModalResult(mrOk);
          })
          .Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
      e->InsertWageArt(0, day(5));
      EXPECT_EQ(steps.Messages, QStringList(FormatV(wafFa(SHolidayRefused), inf.DateToText(day(5)))));
    }
    EXPECT_EQ(prompt, wafFa(SArtDateDlgCaption) + QLatin1Char('|') +
                          FormatV(wafFa(SArtDateDlgPrompt), inf.DateToText(inf.CurFYStart),
                                  inf.DateToText(inf.GetFiscalYearEnd())));
    ASSERT_GE(e->BaselineChangeCount(), 0) << "no new voucher";
    EXPECT_EQ(int(header(e, "art_Date")->AsDateTime()), int(day(30)));
    // With 871 the date stays open for change, unlike in the block above, while the department is
    // locked in both.
    EXPECT_FALSE(header(e, "art_Date")->ReadOnly);
    EXPECT_TRUE(header(e, "art_Dept")->ReadOnly);
  }
  {
    SCOPED_TRACE("the date dialog and the header dialog cancelled");
    withoutFacilities({6});
    // The first sets the holiday calendar and cancels the date dialog after its message; the
    // second clears the calendar, so the header dialog comes straight away and is the one
    // cancelled.
    const std::function<void(ModalSteps&)> cancels[] = {
        [&](ModalSteps& s) {
          app->CalenYearList = &holidays;
          s.Answer(mrOk).Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
        },
        [&](ModalSteps& s) {
          app->CalenYearList = nullptr;
          s.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
        },
    };
    for (const auto& cancel : cancels) {
      auto* e = Create<TWageUpdateArtFrame>(nullptr, day(1), false, app->GetUserInf().Dept);
      editors.push_back(e);
      ModalSteps steps;
      cancel(steps);
      EXPECT_THROW(e->InsertWageArt(0, day(5)), EAbort);
      EXPECT_EQ(e->BaselineChangeCount(), -1) << "left as a new voucher";
      EXPECT_FALSE(e->Editing());
    }
  }
  // Holds for the two prepared headers as well as the cancelled ones: they live only in their
  // frames.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), stored);
}

// The list of given payroll vouchers: only those vouchers, each with its
// line count and totals as its lines hold them; an empty list opens
// nothing; viewing leads to the payroll editor, and an unverified
// voucher has no accounting voucher to view.
TEST_P(WageArtFrameTest, TheVoucherListShowsTheGivenVouchersWithTheirLinesTotals) {
  const int first = voucher();
  const int second = voucher();
  // The second voucher now has four lines and totals of 10 + 25 = 35 on each side; the first stays
  // at two lines and 10.
  line(second, 3072, salary, 25, 0, 1);
  line(second, 4096, cash, 0, 25, 0);
  const int other = voucher();
  TDockHostForWal dock(host);
  EXPECT_EQ(TWArtListCDSFrame::ShowList(QString()), nullptr);
  // Text that is not a plain list of keys is refused with an exception and not passed on as part
  // of a query.
  EXPECT_THROW(TWArtListCDSFrame::ShowList(QStringLiteral("1;delete from _Arts")), Exception);
  TWArtListCDSFrame* list = TWArtListCDSFrame::ShowList(QStringLiteral("%1,%2").arg(first).arg(second));
  ASSERT_NE(list, nullptr);
  lists.push_back(list);
  EXPECT_TRUE(list->Floating);
  TOrvaCDS& ds = *list->DynCDS;
  EXPECT_EQ(ds.RecordCount(), 2);
  EXPECT_TRUE(ds.ReadOnly);
  // The expected values are computed from the lines in the table, apart from the list's own query.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int key = ds.FieldByName(QStringLiteral("art_Key"))->AsInteger();
    SCOPED_TRACE(key);
    EXPECT_NE(key, other);
    const QVector<DbValue> k{DbValue(key)};
    EXPECT_EQ(ds.FieldByName(QStringLiteral("art_ATSDeb"))->AsCurrency(),
              conn->scalar(QStringLiteral("select sum(tr_Deb) from _Transes where tr_OrgArtKey = ?"), k).toCurrency());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("art_ATSCre"))->AsCurrency(),
              conn->scalar(QStringLiteral("select sum(tr_Cre) from _Transes where tr_OrgArtKey = ?"), k).toCurrency());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("art_ATSCount"))->AsInteger(), lines(key));
  }
  // Also leaves the cursor on the second voucher, which btn_ViewClick further down opens.
  ASSERT_TRUE(ds.Locate(QStringLiteral("art_Key"), second));
  EXPECT_EQ(ds.FieldByName(QStringLiteral("art_ATSDeb"))->AsCurrency(), money(35));
  for (TToolButton* b : {list->btn_Delete, list->btn_Insert, list->btn_EditByDlg, list->btn_ApplyUpdates}) {
    if (b)
      EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
  }
  // Not verified: no accounting voucher.
  try {
    list->mi_ViewMstArtClick(nullptr);
    ADD_FAILURE() << "viewed";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, wafFa(SArtListNoMstArt));
  }
  list->btn_ViewClick(nullptr);
  TWageUpdateArtFrame* shown = nullptr;
  // The click returns nothing, so the opened editor is looked up among the frames docked in the
  // host.
  for (TChildFrame* f : host->Frames)
    if (auto* e = dynamic_cast<TWageUpdateArtFrame*>(f))
      shown = e;
  ASSERT_NE(shown, nullptr) << "the payroll editor";
  editors.push_back(shown);
  EXPECT_EQ(shown->ArtKey, second);
}

// Facility 894 on the client and, with the client's checks passed, on
// the server.
TEST_P(WageArtFrameTest, TheVoucherListNeedsItsFacility) {
  const int art = voucher();
  withoutFacilities({894});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The client tells the user in a message and then aborts, so the exception carries no text to
    // compare.
    EXPECT_THROW(TWArtListCDSFrame::ShowList(QString::number(art)), EAbort);
    EXPECT_EQ(steps.Messages, QStringList(app->GetNoRightText(894)));
  }
  withoutFacilities({});
  // The server's grants change; the client keeps those it read.
  conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet({894}))});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  // Gives a list frame somewhere to dock, so one left behind by the failure would turn up in the
  // host's frames below.
  TDockHostForWal dock(host);
  TWafAnswerAll answer;
  EXPECT_THROW(TWArtListCDSFrame::ShowList(QString::number(art)), Exception);
  for (TChildFrame* f : host->Frames)
    EXPECT_EQ(dynamic_cast<TWArtListCDSFrame*>(f), nullptr) << "the failed list stays";
}

// The payroll voucher and the list of payroll vouchers printed through
// the private cups-pdf queue on their shipped column sets: the Persian
// lines are in the PDF's text and its fonts are embedded.
TEST_P(WageArtFrameTest, TheVoucherAndTheVoucherListPrintToPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  const int art = voucher();
  // Both descriptions are changed before the editor and the list load the voucher; later they
  // would not be in the printed text.
  conn->execute(QStringLiteral("update _Arts set art_Desc = ? where art_Key = ?"),
                {DbValue(wafFa("حقوق فروردين")), DbValue(art)});
  conn->execute(QStringLiteral("update _Transes set tr_Desc = ? where tr_ArtKey = ? and tr_WageKind = 1"),
                {DbValue(wafFa("هزينه حقوق كاركنان")), DbValue(art)});
  TWageUpdateArtFrame* e = editor();
  e->SetArtKey(art);
  auto* list = Create<TWArtListCDSFrame>(QString::number(art));
  lists.push_back(list);
  ASSERT_TRUE(list->PrepareReport(false));
  struct Case {
    const char* pdf;
    // Deferred, so that a template is built only when its own case runs and a failure is reported
    // under that case's name.
    std::function<TPrnTemplate*()> make;
    std::vector<const char*> words;
  };
  const Case cases[] = {
      {"wageart.pdf",
       [&] {
         TPrnTemplate* t = e->CreatePrnTemplate();
         e->PreparePrnTemplate(t);
         return t;
       },
       {"هزينه حقوق كاركنان", "حقوق فروردين", "سند دستمزد"}},
      {"wartlist.pdf",
       [&] {
         TPrnTemplate* t = list->CreatePrnTemplate();
         list->PreparePrnTemplate(t);
         return t;
       },
       {"حقوق فروردين", "مرور اسناد دستمزد"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pdf);
    TPrnTemplate* run = c.make();
    ASSERT_NE(run, nullptr);
    // A negative number marks a shipped set, so this fails if the template picked up some other
    // one.
    EXPECT_LT(run->MDNum, 0) << "the shipped column set of the kind";
    QString file;
    const QString printed = wdefstest::PrintToText(run, app, QString::fromLatin1(c.pdf), &file);
    ASSERT_FALSE(printed.isEmpty());
    for (const char* w : c.words)
      EXPECT_TRUE(printed.contains(wdefstest::Printed(wafFa(w)))) << w << "\n" << printed.toStdString();
    // The tool prints two heading lines before its font rows, so more than 2 lines means at least
    // one font, and the loop starts at 2.
    const QStringList fonts = cupsqueue::Tool("pdffonts", {file}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);
    for (int i = 2; i < fonts.size(); ++i)
      EXPECT_TRUE(fonts[i].contains(QLatin1String(" yes "))) << "not embedded: " << fonts[i].toStdString();
  }
}

TEST(WageArtFacilities, ThePayrollFacilitiesStandForTheVoucherModules) {
  // The numbers do not follow one offset: 105 gives 874 but 106 gives 876, since 875 belongs to
  // 271. The last two pairs show that a number without a counterpart comes back unchanged.
  const std::pair<int, int> cases[] = {{102, 871}, {103, 872}, {104, 873}, {105, 874}, {106, 876},
                                       {107, 878}, {108, 879}, {109, 880}, {127, 887}, {128, 888},
                                       {129, 889}, {135, 877}, {271, 875}, {110, 110}, {6, 6}};
  for (const auto& [asked, used] : cases)
    EXPECT_EQ(MapWageArtFacility(asked), used) << asked;
}

}  // namespace

// Parameterized tests run only once values are bound to their fixture, which happens here.
VIVUR_ACC_ROADS(WageArtFrameTest);
