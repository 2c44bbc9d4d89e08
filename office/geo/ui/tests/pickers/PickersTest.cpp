// Picking a geographic location on both backends, in process and over
// vivur-server: the name search (words and patterns as parameters, the best
// matches first, the 100-row limit, the worker thread on its own
// connection), the tree dialog with the operational-location check, the
// resolution of a typed code and the summary dialog.
#include "GeoFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocInfoDlg.h"
#include "office/geo/ui/GeoLocPickers.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/IncrementalSrchDlg.h"

namespace {

// The format goes through t here, but the two arguments go in as given, so callers pass Persian
// names already converted.
QString msg(const char* format, const QString& a, const QString& b) { return FormatV(t(format), a, b); }

// The fixture keeps the windows that tests make and frees them before the application goes. It
// also supplies the search thread with a server module in process, and clears the search memory so
// that no test begins with another's texts.
class GeoPickers : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The worker's own module in process, as the program makes it.
    if (!isHttp())
      app->LocalModuleFactory = [this]() -> std::unique_ptr<TServerModule> {
        // A new module for the same database on each call, so the search thread does not share the
        // application's one. The lambda holds this fixture's pointer, which is why TearDown clears
        // the factory.
        return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
      };
    // The memory outlives a window and would outlive a test: remembered texts are searched as soon
    // as the next window opens.
    GeoLocSearchMemory() = {};
    // The last argument is the state category, which the summary test reads back as text: 1 for 05
    // and 06, 2 for 05/007, 3 for the two leaves.
    row(QVariant(), 5, "05", 1, 3, true, "تهران", 1);
    row(key("05"), 7, "05/007", 2, 3, true, "ري", 2);
    row(key("05/007"), 1, "05/007/001", 3, 0, false, "شهر ري", 3);
    row(QVariant(), 6, "06", 1, 2, false, "فارس", 1);
    row(key("06"), 3, "0603", 2, 0, false, "شيراز", 3);
  }
  void TearDown() override {
    // The windows go first, while the application and its connections that they use still exist.
    for (TComponent* f : frames)
      f->Free();
    // After a skipped SetUp there may be no application to reset.
    if (app)
      app->LocalModuleFactory = nullptr;
    GeoTest::TearDown();
  }
  // A window made here belongs to the fixture. A test that wants to free one itself has to call
  // Create directly, or it would be freed twice.
  TSelectGeoLocByNameFrame* make(int kind = GeoPickAny) {
    auto* f = Create<TSelectGeoLocByNameFrame>(kind);
    frames.push_back(f);
    return f;
  }
  static QStringList codes(TSelectGeoLocByNameFrame* f) {
    QStringList out;
    TDynamicCDS* ds = f->DynCDS.get();
    // The rows are read in the order the search ranked them. This moves the window's own cursor,
    // which is left at the end.
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QStringLiteral("gl_Code"))->AsString();
    return out;
  }
  // The codes found by the button.
  static QStringList search(TSelectGeoLocByNameFrame* f, const QString& name, const QString& code = QString()) {
    // Both texts are set every time, so a call without a code also clears the one left by the
    // search before it.
    f->edt_Name->SetText(name);
    f->edt_Code->SetText(code);
    // The handler is called directly, so it also works while the immediate search keeps the button
    // disabled. This search is finished when the call returns, unlike the one started by the
    // timer.
    f->btn_SearchClick(f->btn_Search);
    return codes(f);
  }
  // A group of n operational locations named "<prefix> i" under 07.
  void village(int n, const char* prefix) {
    const int group = row(QVariant(), 7, "07", 1, 3, false, "بخش");
    for (int i = 1; i <= n; ++i) {
      // The number is padded to the three digits that 07 prescribes, so 77 becomes 07077. More
      // than 999 rows would outgrow the pattern.
      const QByteArray code = QStringLiteral("07%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
      // A child digit count of 0 makes each row operational. The insert does not hand back the new
      // key; a test that needs one asks for it by code.
      conn->execute(QStringLiteral("insert into _GeoLocs (gl_ParentKey, gl_Num, gl_Code, gl_Level, gl_CDC, gl_DCC, "
                                   "gl_Name) values (?, ?, ?, 2, 0, 0, ?)"),
                    {DbValue(group), DbValue(i), DbValue(QString::fromLatin1(code)),
                     DbValue(t(prefix) + QStringLiteral(" %1").arg(i))});
    }
  }
  std::vector<TComponent*> frames;
};

}  // namespace

TEST_P(GeoPickers, TwoWordsFindTheNamesHoldingBothBestFirstAndTypedTextIsBound) {
  const struct {
    int num;
    const char* name;
  } rows[] = {
      {1, "ري شهر"},            // both words, other order: last
      {2, "بخش شهر ري شمالي"},  // contains the text: second
      {3, "شهر قديم ري"},       // the words in order: third
      {4, "شهر ري جنوبي"},      // starts with the text: first
      {5, "شهر"},               // one word only
      {6, "O'Hare 50% ميدان"},
      {7, "O'Hare 500 ميدان"},
      {8, "a_b"},
      {9, "axb"},
  };
  // The codes below are made by putting one digit after 0800, which fits the group's three digits
  // only for numbers 1 to 9. The group's own name holds none of the searched words.
  const int group = row(QVariant(), 8, "08", 1, 3, false, "گروه");
  for (const auto& r : rows)
    conn->execute(QStringLiteral("insert into _GeoLocs (gl_ParentKey, gl_Num, gl_Code, gl_Level, gl_CDC, gl_DCC, "
                                 "gl_Name) values (?, ?, ?, 2, 0, 0, ?)"),
                  {DbValue(group), DbValue(r.num), DbValue(QStringLiteral("0800%1").arg(r.num)), DbValue(t(r.name))});
  auto* f = make();
  // "شهر ري" itself starts with the text too and comes first by its code.
  EXPECT_EQ(search(f, t("شهر ري")),
            (QStringList{QStringLiteral("05/007/001"), QStringLiteral("08004"), QStringLiteral("08002"),
                         QStringLiteral("08003"), QStringLiteral("08001")}));
  // The five are 05/007/001 and 08001 to 08004. 05/007 and 08005 hold just one of the two words
  // and stay out.
  EXPECT_EQ(f->lbl_Count->Caption(), t("يافتهها: 5"));
  // In the name, the percent sign and the underscore stand for themselves: 50% must not find the
  // 500 of 08007, nor a_b the axb of 08009. In the code, a question mark is one character, so
  // 0800? leaves out the group 08, and a star is any run of characters. Name and code together
  // narrow each other.
  const struct {
    const char* name;
    const char* code;
    bool leaves;
    QStringList found;
  } cases[] = {
      {"O'Hare", "", false, {QStringLiteral("08006"), QStringLiteral("08007")}},
      {"'", "", false, {QStringLiteral("08006"), QStringLiteral("08007")}},
      {"50%", "", false, {QStringLiteral("08006")}},
      {"a_b", "", false, {QStringLiteral("08008")}},
      {"",
       "0800?",
       false,
       {QStringLiteral("08001"), QStringLiteral("08002"), QStringLiteral("08003"), QStringLiteral("08004"),
        QStringLiteral("08005"), QStringLiteral("08006"), QStringLiteral("08007"), QStringLiteral("08008"),
        QStringLiteral("08009")}},
      {"", "09*", false, {}},
      {"ري", "05*", false, {QStringLiteral("05/007"), QStringLiteral("05/007/001")}},
      {"ري", "05*", true, {QStringLiteral("05/007/001")}},
  };
  for (const auto& c : cases) {
    // The box is set before the search that reads it. The last case leaves it ticked together with
    // its texts.
    f->cb_LeavesOnly->SetChecked(c.leaves);
    EXPECT_EQ(search(f, t(c.name), QString::fromUtf8(c.code)), c.found) << c.name << " " << c.code;
  }
  // What is remembered is the last case of the table, so reordering the cases changes the
  // expectations from here on.
  EXPECT_EQ(GeoLocSearchMemory().NameText, t("ري"));
  EXPECT_EQ(GeoLocSearchMemory().CodeText, QStringLiteral("05*"));
  // The next window opens with the remembered texts, already searched.
  auto* again = make(GeoPickLeaf);
  EXPECT_EQ(again->edt_Name->GetText(), t("ري"));
  EXPECT_TRUE(again->cb_LeavesOnly->Checked()) << "kind 1 ticks the operational box";
  EXPECT_EQ(codes(again), QStringList{QStringLiteral("05/007/001")});
  EXPECT_EQ(again->lbl_Count->Caption(), t("يافتهها: 1"));
  // Nothing changed since: the timer searches nothing.
  again->TheTimerTimer(again->TheTimer);
  EXPECT_FALSE(again->Searching);
}

TEST_P(GeoPickers, AFullResultSaysMoreThanTheLimitAndKindOneRefusesAGroup) {
  village(100, "روستا");
  auto* f = make(GeoPickLeaf);
  // 100 villages and their group: the first 100 by rank.
  f->cb_LeavesOnly->SetChecked(false);
  EXPECT_EQ(search(f, t("روستا")).size(), 100);
  EXPECT_EQ(f->lbl_Count->Caption(), t("يافتهها: بيشتر از 100"));
  // Exactly 100 rows also read as a full result.
  f->cb_LeavesOnly->SetChecked(true);
  EXPECT_EQ(search(f, t("روستا")).size(), 100);
  EXPECT_EQ(f->lbl_Count->Caption(), t("يافتهها: بيشتر از 100"));
  // Both "روستا 10" and "روستا 100" begin with the text; no other village name contains it.
  EXPECT_EQ(search(f, t("روستا 10")).size(), 2);
  EXPECT_EQ(f->lbl_Count->Caption(), t("يافتهها: 2"));
  {
    // The block ends this set of answers before the next one is set up for the modal window.
    ModalSteps steps;
    steps.Answer(mrOk).Answer(mrOk);
    // With the box ticked the group would not be found at all. Unticked, it is found and selected,
    // and only the acceptance refuses it, so the kind is checked apart from the filter.
    f->cb_LeavesOnly->SetChecked(false);
    search(f, t("بخش"));
    EXPECT_FALSE(f->AcceptSelection());
    // This word matches nothing, so there is no current row, and the other message comes.
    search(f, t("هيچ"));
    EXPECT_FALSE(f->AcceptSelection());
    EXPECT_EQ(steps.Messages, (QStringList{t(SGeoLocMustBeLeaf), t(SGeoLocNotSelected)}));
  }
  // The whole road: "//" opens the window modally, a search, OK.
  ModalSteps steps;
  // The step runs while the window is open modally. The ASSERT returns only from the lambda, so
  // the outcome is checked again after PickGeoLocation.
  steps.Then([](TCustomForm* form) {
    auto* w = dynamic_cast<TSelectGeoLocByNameFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
    ASSERT_TRUE(w);
    w->edt_Name->SetText(t("روستا 77"));
    w->btn_SearchClick(w->btn_Search);
    w->btn_OKClick(w->btn_OK);
  });
  // The text goes in as the request for the name window and comes back as the chosen code. The key
  // starts at -1, so a value that was never written shows.
  QString code = QStringLiteral("//");
  int chosen = -1;
  ASSERT_TRUE(PickGeoLocation(nullptr, GeoPickLeaf, code, chosen));
  EXPECT_EQ(code, QStringLiteral("07077"));
  EXPECT_EQ(chosen, key("07077"));
}

TEST_P(GeoPickers, TheThreadSearchesOnItsOwnConnectionWhileTheScreensRead) {
  // Thirty rows stay well under the 100-row limit, so the counts below are exact.
  village(30, "روستا");
  auto* f = make();
  // With the immediate search on, the timer does the searching and the button is disabled; the
  // rounds below rely on that state.
  ASSERT_TRUE(f->cb_IncrementalSrch->Checked());
  EXPECT_FALSE(f->btn_Search->Enabled());
  EXPECT_TRUE(f->TheTimer->Enabled());
  // Several rounds on one window show that a finished search leaves it ready to start another.
  for (int round = 0; round < 3; ++round) {
    f->edt_Name->SetText(t("روستا"));
    // The tick is given by hand, so the start of the search does not hang on the clock.
    f->TheTimerTimer(f->TheTimer);
    // A fatal check, since the code below waits on the search thread.
    ASSERT_TRUE(f->Searching);
    // Typing on while a search runs starts nothing; the screens read on
    // the application's connection meanwhile.
    f->edt_Name->SetText(t("روستا 30"));
    f->TheTimerTimer(f->TheTimer);
    TGeoLocInf inf;
    EXPECT_TRUE(GeoLocsDD_DM->GetGeoLocInfByCode(QStringLiteral("07030"), inf));
    // Down arrow does nothing while a search runs.
    quint16 down = 40;
    // The key is passed by reference, so a handler that consumed it could change it; the value 40
    // coming back shows that it was left alone.
    f->edt_KeyDown(f->edt_Name, down, 0);
    EXPECT_EQ(down, 40);
    // Once the wait returns, the result has reached the window too: the flag is down and the rows
    // can be read at once.
    f->SearchThread->WaitFor();
    EXPECT_FALSE(f->Searching);
    EXPECT_EQ(f->lbl_State->Caption(), QString()) << f->lbl_State->Caption().toStdString();
    // These are the rows for the text at the start of the search, 30 villages, although the field
    // already holds the longer one.
    EXPECT_EQ(codes(f).size(), 30);
    // Now the field differs from what was searched last, so this tick starts the search that the
    // tick during the run did not.
    f->TheTimerTimer(f->TheTimer);
    f->SearchThread->WaitFor();
    EXPECT_EQ(codes(f), QStringList{QStringLiteral("07030")});
    // The same texts again: no search.
    f->TheTimerTimer(f->TheTimer);
    EXPECT_FALSE(f->Searching);
    f->edt_Name->SetText(QString());
  }
  // Closing during a search waits for it.
  auto* closing = Create<TSelectGeoLocByNameFrame>(GeoPickAny);
  closing->edt_Name->SetText(t("روستا 1"));
  closing->TheTimerTimer(closing->TheTimer);
  EXPECT_TRUE(closing->Searching);
  closing->Free();
}

TEST_P(GeoPickers, ASlowOrFailedSearchAndTheUsersChoice) {
  auto* f = make();
  ASSERT_TRUE(f->cb_IncrementalSrch->Checked());
  // The flag is set and the result handed over by hand, so no thread runs and the time and the
  // error text can be chosen freely.
  f->Searching = true;
  f->SearchDone(10, QStringLiteral("the server went away"), {});
  EXPECT_FALSE(f->Searching);
  EXPECT_EQ(f->lbl_State->Caption(), QStringLiteral("the server went away"));
  // An error alone keeps the immediate search on; only the elapsed time turns it off.
  EXPECT_TRUE(f->cb_IncrementalSrch->Checked());
  // A slow one turns the immediate search off for this window only.
  f->SearchDone(NameSearchSlowMs + 1, QString(), {});
  EXPECT_EQ(f->lbl_State->Caption(), t(SDescSearchTooSlow));
  EXPECT_FALSE(f->cb_IncrementalSrch->Checked());
  EXPECT_TRUE(f->btn_Search->Enabled());
  EXPECT_FALSE(f->TheTimer->Enabled());
  // Turning the box off from inside the window does not touch the memory, so the next window
  // starts with the immediate search on again.
  EXPECT_FALSE(GeoLocSearchMemory().IncrementalOff);
  EXPECT_TRUE(make()->cb_IncrementalSrch->Checked());
  // The user's own click is remembered for the run.
  auto* g = make();
  g->cb_IncrementalSrch->SetChecked(false);
  // Setting the box is not taken for the user's choice. The click handler writes the memory, so it
  // is called as well.
  g->cb_IncrementalSrchClick(g->cb_IncrementalSrch);
  EXPECT_TRUE(GeoLocSearchMemory().IncrementalOff);
  EXPECT_FALSE(make()->cb_IncrementalSrch->Checked());
  // Without facility 25 the window does not open.
  geo->Denied = {25};
  ModalSteps steps;
  // The refusal shows one message, which needs an answer before the constructor raises.
  steps.Answer(mrOk);
  EXPECT_THROW(Create<TSelectGeoLocByNameFrame>(GeoPickAny), EAbort);
}

TEST_P(GeoPickers, TypedCodesResolveOrRaiseTheKindsMessage) {
  const struct {
    int kind;
    const char* typed;
    const char* code;
    QString error;
  } cases[] = {
      {GeoPickLeaf, "5/7/1", "05/007/001", {}},
      {GeoPickLeaf, "0603", "0603", {}},
      {GeoPickAny, "05", "05", {}},
      {GeoPickAny, "6", "06", {}},
      {GeoPickLeaf, "05/007", "", msg(SGeoLocNotLeaf, QStringLiteral("05/007"), t("ري"))},
      {GeoPickLeaf, "6", "", msg(SGeoLocNotLeaf, QStringLiteral("06"), t("فارس"))},
      {GeoPickAny, "", "", t(SGeoLocNotSelected)},
  };
  // On success the code is replaced by the full stored one, and the key and level are filled.
  // 5/7/1 comes back as 05/007/001 with level 3.
  for (const auto& c : cases) {
    QString code = QString::fromUtf8(c.typed);
    int k = -1, level = 0;
    try {
      ResolveGeoLocCode(nullptr, c.kind, k, code, level);
      // A case that expects a message must not get this far.
      EXPECT_TRUE(c.error.isEmpty()) << c.typed;
      EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.typed;
      EXPECT_EQ(k, key(c.code));
      // One more than the number of slashes gives the level: none in 05 is level 1, two in
      // 05/007/001 is level 3. 0603 has no slash although it lies on level 2, so it is named
      // apart.
      EXPECT_EQ(level, int(code.count(QLatin1Char('/'))) + (code == QStringLiteral("0603") ? 2 : 1));
    } catch (const EAbort&) {
      // The silent abort is caught ahead of the general exception, of which it is a kind; in the
      // other order it would be compared as a message.
      ADD_FAILURE() << "aborted: " << c.typed;
    } catch (const Exception& e) {
      // For a case that should resolve, the expected text is empty, so an unexpected exception
      // fails here as well.
      EXPECT_EQ(e.message(), c.error) << c.typed;
      EXPECT_EQ(code, QString::fromUtf8(c.typed)) << "the field keeps its text";
    }
  }
}

TEST_P(GeoPickers, AMissingCodeAsksAndASlashOpensTheTreeAtItsNode) {
  // No: nothing changes.
  {
    ModalSteps steps;
    // Answering No ends in the silent abort. The typed text stays in place and appears unchanged
    // in the question.
    steps.Answer(mrNo);
    QString code = QStringLiteral("9' or '1'='1");
    int k = -1, level = 0;
    EXPECT_THROW(ResolveGeoLocCode(nullptr, GeoPickLeaf, k, code, level), EAbort);
    EXPECT_EQ(code, QStringLiteral("9' or '1'='1"));
    EXPECT_EQ(steps.Messages, QStringList{FormatV(t(SGeoLocCodeMissingAsk), code)});
  }
  // Yes: the tree dialog; a group refused for kind 1, then a leaf taken.
  {
    ModalSteps steps;
    // The steps are taken in order: Yes to the question, the dialog with the group 05/007
    // accepted, OK on the refusal, then the dialog once more with a leaf.
    steps.Answer(mrYes)
        .Then([](TCustomForm* f) {
          auto* dlg = dynamic_cast<TSelectGeoLocByTreeDlg*>(f);
          ASSERT_TRUE(dlg);
          EXPECT_EQ(dlg->Caption(), t("انتخاب محل جغرافيايي"));
          dlg->TreeFrame()->JumpToCode(QStringLiteral("05/007"), false);
          EXPECT_TRUE(dlg->Tree->btn_Delete->Enabled()) << "the summary button";
          // Accepting a group under the leaf kind does not end the choice; the dialog comes back
          // after the message, which is why a second step for it is queued.
          dlg->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) {
          auto* dlg = static_cast<TSelectGeoLocByTreeDlg*>(f);
          dlg->TreeFrame()->JumpToCode(QStringLiteral("05/007/001"), false);
          dlg->SetModalResult(mrOk);
        });
    QString code = QStringLiteral("99");
    int k = -1, level = 0;
    ResolveGeoLocCode(nullptr, GeoPickLeaf, k, code, level);
    EXPECT_EQ(code, QStringLiteral("05/007/001"));
    EXPECT_EQ(k, key("05/007/001"));
    EXPECT_EQ(level, 3);
    // Only the message boxes are recorded here: the question first, the refusal second. The two
    // dialogs are not among them.
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[1], t(SGeoLocMustBeLeaf));
  }
  // "05/" opens the tree at 05; a cancel aborts silently.
  {
    ModalSteps steps;
    // The only step queued is the dialog itself, so the trailing slash must lead there without the
    // question that a missing code gets.
    steps.Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSelectGeoLocByTreeDlg*>(f);
      ASSERT_TRUE(dlg);
      ASSERT_TRUE(dlg->TreeFrame()->SelectedNode());
      EXPECT_EQ(dlg->TreeFrame()->SelectedNode()->Code, QStringLiteral("05"));
      dlg->SetModalResult(mrCancel);
    });
    QString code = QStringLiteral("05/");
    int k = -1, level = 0;
    EXPECT_THROW(ResolveGeoLocCode(nullptr, GeoPickAny, k, code, level), EAbort);
    EXPECT_EQ(code, QStringLiteral("05/"));
  }
  // An unknown code in the tree dialog selects the deepest node reached,
  // the root at least; nothing selected is refused.
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          auto* dlg = static_cast<TSelectGeoLocByTreeDlg*>(f);
          ASSERT_TRUE(dlg->TreeFrame()->SelectedNode());
          // The key -1 belongs to the root. No first-level code matches 77, so the walk never
          // leaves it.
          EXPECT_EQ(dlg->TreeFrame()->SelectedNode()->ItemKey, -1);
          // The root is not a location, so there is no summary to show for it.
          EXPECT_FALSE(dlg->Tree->btn_Delete->Enabled());
          dlg->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    QString code = QStringLiteral("77");
    int k = -1;
    // Called directly, a cancel is reported as false; through ResolveGeoLocCode the same cancel
    // raises EAbort.
    EXPECT_FALSE(SelectGeoLocByTree(nullptr, GeoPickAny, code, k));
    EXPECT_EQ(steps.Messages, QStringList{t(SGeoLocNotSelected)});
  }
}

TEST_P(GeoPickers, TheSummaryShowsTheLocationAndItsUsageBelowIt) {
  // The repeated code is intended: two addresses at 05/007/001 and one at 0603. Nothing is filed
  // at 05 or 06 directly, so their counts of 2 and 1 can only come from the rows below them.
  for (const char* code : {"05/007/001", "05/007/001", "0603"})
    conn->execute(QStringLiteral("insert into _AddressBook (ab_SurnameFirm, ab_GeoLocKey) values ('x', ?)"),
                  {DbValue(key(code))});
  const struct {
    const char* code;
    const char* codeName;
    const char* state;
    const char* cat;
    const char* count;
  } cases[] = {
      {"05", "05  تهران", "سطح 1 - زيرگروه 3 رقمي", "استان", "2"},
      {"05/007/001", "05/007/001  شهر ري", "سطح 3 - عملياتي", "شهر", "2"},
      {"06", "06  فارس", "سطح 1 - زيرگروه 2 رقمي", "استان", "1"},
      {"0603", "0603  شيراز", "سطح 2 - عملياتي", "شهر", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ModalSteps steps;
    // The lambda keeps a reference to the case, which is enough because the dialog opens and
    // closes within this pass of the loop.
    steps.Then([&c](TCustomForm* f) {
      auto* dlg = dynamic_cast<TGeoLocInfoDlg*>(f);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->Caption(), t("خلاصه اطلاعات محل جغرافيايي"));
      EXPECT_EQ(dlg->lbl_CodeName->Caption(), t(c.codeName));
      EXPECT_EQ(dlg->lbl_TreeState->Caption(), t(c.state));
      EXPECT_EQ(dlg->lbl_StateCat->Caption(), t(c.cat));
      EXPECT_EQ(dlg->lbl_ABCount->Caption(), QString::fromLatin1(c.count));
      ASSERT_TRUE(dlg->TreeFrame->SelectedNode());
      EXPECT_EQ(dlg->TreeFrame->SelectedNode()->Code, QString::fromLatin1(c.code));
      // The dialog is modal, so the step has to close it for ShowGeoLocInfo to return.
      f->SetModalResult(mrCancel);
    });
    // The dialog's class is passed as a value, and ShowGeoLocInfo makes the form from it; the
    // accounting variant below goes the same way.
    ShowGeoLocInfo(&TGeoLocInfoDlg::StaticClassInfo(), key(c.code));
  }
  // The accounting client's dialog: this database holds no sales tables
  // yet, so their counts read 0.
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* dlg = dynamic_cast<TGeoLocAccInfoDlg*>(f);
    ASSERT_TRUE(dlg);
    // 05/007 has no address of its own; both are those of its child 05/007/001.
    EXPECT_EQ(dlg->lbl_ABCount->Caption(), QStringLiteral("2"));
    EXPECT_EQ(dlg->lbl_ProformaCount->Caption(), QStringLiteral("0"));
    EXPECT_EQ(dlg->lbl_SalesArtCount->Caption(), QStringLiteral("0"));
    f->SetModalResult(mrCancel);
  });
  ShowGeoLocInfo(&TGeoLocAccInfoDlg::StaticClassInfo(), key("05/007"));
  // A deleted location.
  EXPECT_THROW(ShowGeoLocInfo(&TGeoLocInfoDlg::StaticClassInfo(), 99999), Exception);
}

VIVUR_CLTAPP_ROADS(GeoPickers);
