// The account and detail searches by name on both backends, in process and
// over vivur-server: the words, the code pattern and the options as
// parameters (quotes, "%" and "_" match themselves), the best matches
// first, the 100-row limit, the worker thread on its own connection while
// the screens go on reading, and the checks of the choice.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/SelectByName.h"
#include "client/NameSearch.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "server/VivURSrvDM.h"
#include "server/tests/CallerModule.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/IncrementalSrchDlg.h"

namespace {

// Builds search windows and drives them by calling their event handlers directly, either the
// button's search or the timer's search in a thread. The windows share remembered texts and
// options, so each test starts from cleared ones.
class SelectByName : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    // The worker's own module in process, as the program makes it.
    if (!isHttp())
      app->LocalModuleFactory = [this]() -> std::unique_ptr<TServerModule> {
        // Each call makes a new module on the same server and database, under the first session
        // token. The caller owns it, so the worker does not share the module the screens read
        // through.
        return std::make_unique<TCallerModule>(db->server(), db->name(), *sessions, tokens[0]);
      };
    // These memories outlive a window. Without the reset, the text or the switched-off immediate
    // search of an earlier test would be the starting state of the next.
    AccNameSearchMemory() = {};
    DetNameSearchMemory() = {};
  }
  void TearDown() override {
    // The windows go first, while the application and its module factory still exist; the base
    // class takes those down last.
    for (TComponent* f : frames)
      f->Free();
    // The factory's lambda holds a pointer to this fixture, so it is removed before the fixture
    // ends. The test for null covers a setup that stopped before app was made.
    if (app)
      app->LocalModuleFactory = nullptr;
    AccountsTest::TearDown();
  }
  // Creates a window and prepares it. It is listed before Prepare, so it is freed even when
  // preparing fails; a department of -1 sets no limit.
  template <typename T>
  T* make(int mode = 0, int dept = -1) {
    T* t = Create<T>();
    frames.push_back(t);
    t->Prepare(mode, dept);
    return t;
  }
  // The codes of the result in order, read on the button.
  static QStringList search(TSelectByNameFrame* f, const QString& name, const QString& code = QString()) {
    f->edt_Name->SetText(name);
    f->edt_Code->SetText(code);
    // Calling the handler works even while the button is disabled, as it is when the immediate
    // search is on. The result is read straight after the call, so this search runs to its end
    // inside it.
    f->btn_SearchClick(f->btn_Search);
    return codes(f);
  }
  // Reads codes from first to last, leaving the cursor at the end of the result. CodeField gives
  // the column name, so one helper serves accounts and details.
  static QStringList codes(TSelectByNameFrame* f) {
    QStringList out;
    TDynamicCDS* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(f->CodeField())->AsString();
    return out;
  }
  // The immediate search of the timer, run to its end.
  static void typeAndWait(TSelectByNameFrame* f, const QString& name) {
    f->edt_Name->SetText(name);
    // Fires the tick by hand, so the test does not depend on the timer's interval.
    f->TheTimerTimer(f->TheTimer);
    ASSERT_TRUE(f->Searching);
    ASSERT_TRUE(f->SearchThread);
    // The window's state is checked right after this call, so WaitFor must also have delivered the
    // result to the window, not just have ended the thread.
    f->SearchThread->WaitFor();
    EXPECT_FALSE(f->Searching);
    EXPECT_EQ(f->lbl_State->Caption(), QString()) << f->lbl_State->Caption().toStdString();
  }
  // A parent of 0 makes a top-level detail. The number and the name replace entries of the same
  // name in more, which is a copy and leaves the caller's map alone.
  int det(int parent, int num, const QString& name, std::map<QString, QVariant> more = {}) {
    more["det_num"] = num;
    more["det_name"] = name;
    if (parent > 0)
      more["det_parentkey"] = parent;
    return detail(more);
  }
  std::vector<TComponent*> frames;
};

}  // namespace

TEST(NameSearchConds, TypedTextIsBoundAndOnlyThePatternsWildcardsAreWild) {
  // A typed * becomes % and ? becomes _, while a typed %, _ or ! gets the escape character "!" in
  // front: "1_2!" turns into "1!_2!!". The quote stays as it is, because the text is bound as a
  // parameter.
  const struct {
    const char* typed;
    const char* like;
  } patterns[] = {{"1*", "1%"}, {"1?2", "1_2"}, {"1%2", "1!%2"}, {"1_2!", "1!_2!!"}, {"a'b", "a'b"}};
  for (const auto& p : patterns)
    EXPECT_EQ(CodePatternToLike(QString::fromUtf8(p.typed)), QString::fromUtf8(p.like)) << p.typed;
  // Extra blanks make no words, so two conditions come out, joined by AND. In "%50!%%" the outer
  // signs are wildcards and the escaped one is the typed percent.
  const TSqlCond words = NameWordsCond(QStringLiteral("n"), QStringLiteral(" 50%  O'B "));
  EXPECT_EQ(words.Text, QStringLiteral("(n like ? escape '!') AND (n like ? escape '!')"));
  ASSERT_EQ(words.Params.size(), 2u);
  EXPECT_EQ(words.Params[0].Value.toString(), QStringLiteral("%50!%%"));
  EXPECT_EQ(words.Params[1].Value.toString(), QStringLiteral("%O'B%"));
  EXPECT_TRUE(NameWordsCond(QStringLiteral("n"), QStringLiteral("  ")).IsEmpty());
  EXPECT_EQ(NameRelevanceOrder(QStringLiteral("n"), QStringLiteral("c"), QString()).Text, QStringLiteral("c"));
  // The compared length is that of each prefix, quote included: 2 for 01 and 3 for 0'2.
  const TSqlCond list = CodePrefixListCond(QStringLiteral("c"), {QStringLiteral("01"), QStringLiteral("0'2")});
  EXPECT_EQ(list.Text, QStringLiteral("(Left(c, 2) = ?) or (Left(c, 3) = ?)"));
}

TEST_P(SelectByName, BestMatchesFirstWithQuotesAndPercentMatchingThemselves) {
  const int group = det(0, 10, QStringLiteral("گروه"), {{"det_childrendigitcount", 2}});
  // The numbers in the remarks are the expected ranks. They do not follow the codes, so a result
  // sorted by code alone would fail.
  const struct {
    int num;
    const char* name;
  } rows[] = {
      {1, "ملي بانک"},              // both words, other order: 4
      {2, "حساب بانک ملي شعبه"},    // contains the text: 2
      {3, "بانک تجارت ملي"},        // the words in order: 3
      {4, "بانک ملي ايران"},        // starts with the text: 1
      {5, "بانک"},                  // one word only
      {6, "O'Brien 50% سهم"},
      {7, "O'Brien 500 سهم"},
      {8, "a_b"},
      {9, "axb"},
  };
  for (const auto& r : rows)
    det(group, r.num, QString::fromUtf8(r.name));
  auto* f = make<TSelectDetByNameFrame>();
  EXPECT_EQ(search(f, QStringLiteral("بانک ملي")),
            (QStringList{QStringLiteral("1004"), QStringLiteral("1002"), QStringLiteral("1003"), QStringLiteral("1001")}));
  EXPECT_EQ(f->lbl_Count->Caption(), QStringLiteral("يافتهها: 4"));
  // Name and code must both match, which is why the last case is empty. "50%" leaves out the row
  // with 500, "a_b" leaves out "axb", and "100*" leaves out the group, whose code is just 10.
  const struct {
    const char* name;
    const char* code;
    QStringList found;
  } cases[] = {
      {"O'Brien", "", {QStringLiteral("1006"), QStringLiteral("1007")}},
      {"50%", "", {QStringLiteral("1006")}},
      {"a_b", "", {QStringLiteral("1008")}},
      {"'", "", {QStringLiteral("1006"), QStringLiteral("1007")}},
      {"", "10?1", {QStringLiteral("1001")}},
      {"", "100*", {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"), QStringLiteral("1004"),
                    QStringLiteral("1005"), QStringLiteral("1006"), QStringLiteral("1007"), QStringLiteral("1008"),
                    QStringLiteral("1009")}},
      {"بانک", "11*", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(search(f, QString::fromUtf8(c.name), QString::fromUtf8(c.code)), c.found) << c.name << " " << c.code;
  EXPECT_EQ(DetNameSearchMemory().NameText, QStringLiteral("بانک"));
}

TEST_P(SelectByName, OptionsClassDepartmentAndCodeList) {
  const int persons = det(0, 10, QStringLiteral("اشخاص"), {{"det_childrendigitcount", 2}, {"det_kind", 1}});
  det(persons, 1, QStringLiteral("علي"), {{"det_kind", 1}});
  det(persons, 2, QStringLiteral("علي دو"), {{"det_kind", 1}, {"det_deptfree", 0}, {"det_dept", 2}});
  const int firms = det(0, 11, QStringLiteral("شرکت علي"), {{"det_childrendigitcount", 2}, {"det_kind", 2}});
  det(firms, 1, QStringLiteral("علي و پسران"), {{"det_kind", 2}});
  // Mode 1 keeps leaves, and -1 stands for no limit on class or department. Department 1 hides
  // 1002, which belongs to department 2, and the list entry 11 keeps codes that begin with it.
  const struct {
    int mode;
    int detClass;
    int dept;
    QStringList list;
    QStringList found;
  } cases[] = {
      {0, -1, -1, {}, {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("11"), QStringLiteral("1101")}},
      {1, -1, -1, {}, {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1101")}},
      {0, 2, -1, {}, {QStringLiteral("11"), QStringLiteral("1101")}},
      {0, -1, 1, {}, {QStringLiteral("1001"), QStringLiteral("11"), QStringLiteral("1101")}},
      {0, -1, -1, {QStringLiteral("11")}, {QStringLiteral("11"), QStringLiteral("1101")}},
      {0, -1, -1, {QStringLiteral("1'")}, {}},
  };
  for (const auto& c : cases) {
    // Not built with make, because the class and the code list are set before Prepare runs.
    auto* f = Create<TSelectDetByNameFrame>();
    frames.push_back(f);
    f->DetClass = c.detClass;
    f->CodeList = c.list;
    f->Prepare(c.mode, c.dept);
    EXPECT_EQ(f->cb_LeavesOnly->Checked(), c.mode == 1);
    QStringList found = search(f, QStringLiteral("علي"));
    // Results come by relevance; this test is about which rows are found, so they are put in text
    // order first.
    found.sort();
    EXPECT_EQ(found, c.found) << c.mode << " " << c.detClass << " " << c.dept;
  }
  // Accounts: general ones only, operational ones only.
  const int top = account({{"acc_num", 1}, {"acc_name", "دارايي"}, {"acc_childrendigitcount", 2}});
  const int main = account({{"acc_parentkey", top}, {"acc_num", 1}, {"acc_name", "بانک کل"}, {"acc_childrendigitcount", 3}});
  account({{"acc_parentkey", main}, {"acc_num", 1}, {"acc_name", "بانک ملت"}});
  // Both names below the top contain the word. Mode 0 finds both, mode 1 the general account 101
  // and mode 2 the operational 101001.
  const struct {
    int mode;
    QStringList found;
  } accCases[] = {{0, {QStringLiteral("101"), QStringLiteral("101001")}},
                  {1, {QStringLiteral("101")}},
                  {2, {QStringLiteral("101001")}}};
  for (const auto& c : accCases) {
    auto* f = make<TSelectAccByNameFrame>(c.mode);
    EXPECT_EQ(search(f, QStringLiteral("بانک")), c.found) << c.mode;
  }
}

TEST_P(SelectByName, TheLimitTheChoiceAndItsChecks) {
  const int group = det(0, 10, QStringLiteral("گروه"), {{"det_childrendigitcount", 3}});
  for (int i = 1; i <= 100; ++i)
    det(group, i, QStringLiteral("نام %1").arg(i));
  auto* f = make<TSelectDetByNameFrame>(1);
  EXPECT_EQ(search(f, QStringLiteral("نام")).size(), 100);
  EXPECT_EQ(f->lbl_Count->Caption(), QStringLiteral("يافتهها: بيشتر از 100"));
  // The words match numbers 10 and 100, hence two rows.
  EXPECT_EQ(search(f, QStringLiteral("نام 10")).size(), 2);
  EXPECT_EQ(f->lbl_Count->Caption(), QStringLiteral("يافتهها: 2"));
  // The group is refused in mode 1, an empty result always.
  {
    ModalSteps steps;
    // One answer for each of the two refusals that follow.
    steps.Answer(mrOk).Answer(mrOk);
    // With the box checked the group would not be found at all. Unchecked, it is found, and the
    // refusal comes from the mode the window was prepared with.
    f->cb_LeavesOnly->SetChecked(false);
    search(f, QStringLiteral("گروه"));
    EXPECT_FALSE(f->AcceptSelection());
    search(f, QStringLiteral("هيچ"));
    EXPECT_FALSE(f->AcceptSelection());
    EXPECT_EQ(steps.Messages, (QStringList{QString::fromUtf8(SDetMustBeLeaf), QString::fromUtf8(SDetNotSelected)}));
  }
  // This text matches one row, so the cursor can stand on no other when the selection is accepted.
  search(f, QStringLiteral("نام 100"));
  ASSERT_TRUE(f->AcceptSelection());
  EXPECT_EQ(f->SelectedCode, QStringLiteral("10100"));
  EXPECT_EQ(f->SelectedKey, number(QStringLiteral("select det_Key from _Dets where det_Code = '10100'")));

  // The whole road: the window modally, a search, OK.
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    // The modal form is a floating shell and the search window is the frame inside it. A frame of
    // another type gives null and fails the assertion.
    auto* w = dynamic_cast<TSelectByNameFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
    ASSERT_TRUE(w);
    w->edt_Name->SetText(QStringLiteral("نام 7"));
    w->btn_SearchClick(w->btn_Search);
    // OK takes the row the search left current. Among the names starting with this text, 7 and 70
    // to 79, the lowest code comes first, which gives 10007.
    w->btn_OKClick(w->btn_OK);
  });
  QString code;
  int key = -1;
  ASSERT_TRUE(SelectDetByName(0, -1, -1, key, code));
  EXPECT_EQ(code, QStringLiteral("10007"));
  EXPECT_GT(key, 0);
  // The next window starts with the texts of the last search.
  auto* again = make<TSelectDetByNameFrame>();
  EXPECT_EQ(again->edt_Name->GetText(), QStringLiteral("نام 7"));
}

TEST_P(SelectByName, TheThreadSearchesOnItsOwnConnectionWhileTheScreensRead) {
  const int group = det(0, 10, QStringLiteral("گروه"), {{"det_childrendigitcount", 3}});
  for (int i = 1; i <= 30; ++i)
    det(group, i, QStringLiteral("بانک شعبه %1").arg(i));
  auto* f = make<TSelectDetByNameFrame>();
  ASSERT_TRUE(f->cb_IncrementalSrch->Checked());
  EXPECT_FALSE(f->btn_Search->Enabled());
  // Eleven names contain the text, those numbered 2 and 20 to 29; with number 12 that makes the
  // twelve rows counted below.
  typeAndWait(f, QStringLiteral("شعبه 2"));
  // "شعبه 2" itself, then "شعبه" before a "2" ("شعبه 12").
  EXPECT_EQ(codes(f).join(QLatin1Char(',')),
            QStringLiteral("10002,10020,10021,10022,10023,10024,10025,10026,10027,10028,10029,10012"));
  EXPECT_EQ(f->lbl_Count->Caption(), QStringLiteral("يافتهها: 12"));
  EXPECT_TRUE(f->lbl_State->Caption().isEmpty());

  // Typing on while a search runs: the timer starts nothing, the screens
  // read on the application's connection meanwhile, and the next tick
  // searches the new text.
  for (int round = 0; round < 5; ++round) {
    // Five rounds give the worker and the screen's read several chances to overlap.
    f->edt_Name->SetText(QStringLiteral("بانک"));
    f->TheTimerTimer(f->TheTimer);
    ASSERT_TRUE(f->Searching);
    f->edt_Name->SetText(QStringLiteral("شعبه 30"));
    f->TheTimerTimer(f->TheTimer);
    int key = 0, level = 0, children = 0, dept = 0;
    QString name;
    bool free = false;
    EXPECT_TRUE(app->GetDetInfByCode(QStringLiteral("10030"), key, level, children, dept, name, free));
    EXPECT_EQ(name, QStringLiteral("بانک شعبه 30"));
    f->SearchThread->WaitFor();
    // The finished search answers the text it started with, 30 rows, although the edit already
    // holds the next one.
    EXPECT_EQ(codes(f).size(), 30);
    f->TheTimerTimer(f->TheTimer);
    f->SearchThread->WaitFor();
    EXPECT_EQ(codes(f), QStringList{QStringLiteral("10030")});
    // The same texts again: no search.
    f->TheTimerTimer(f->TheTimer);
    EXPECT_FALSE(f->Searching);
    f->edt_Name->SetText(QString());
  }

  // Closing during a search waits for it.
  auto* closing = Create<TSelectDetByNameFrame>();
  closing->Prepare(0, -1);
  closing->edt_Name->SetText(QStringLiteral("بانک"));
  closing->TheTimerTimer(closing->TheTimer);
  EXPECT_TRUE(closing->Searching);
  closing->Free();
}

TEST_P(SelectByName, ASlowOrFailedSearchAndTheUsersChoice) {
  account({{"acc_num", 1}, {"acc_name", "دارايي"}});
  auto* f = make<TSelectAccByNameFrame>();
  ASSERT_TRUE(f->cb_IncrementalSrch->Checked());
  // A failure is shown and leaves the window usable.
  f->Searching = true;
  // SearchDone is called without a thread, with the elapsed milliseconds and an error text, so the
  // outcome does not depend on timing.
  f->SearchDone(10, QStringLiteral("the server went away"), {});
  EXPECT_FALSE(f->Searching);
  EXPECT_EQ(f->lbl_State->Caption(), QStringLiteral("the server went away"));
  EXPECT_TRUE(f->cb_IncrementalSrch->Checked());
  EXPECT_EQ(search(f, QStringLiteral("دارايي")), QStringList{QStringLiteral("1")});
  // A slow one turns the immediate search off for this window only.
  f->SearchDone(NameSearchSlowMs + 1, QString(), {});
  EXPECT_EQ(f->lbl_State->Caption(), QString::fromUtf8(SDescSearchTooSlow));
  EXPECT_FALSE(f->cb_IncrementalSrch->Checked());
  EXPECT_TRUE(f->btn_Search->Enabled());
  EXPECT_FALSE(f->TheTimer->Enabled());
  EXPECT_FALSE(AccNameSearchMemory().IncrementalOff);
  EXPECT_TRUE(make<TSelectAccByNameFrame>()->cb_IncrementalSrch->Checked());
  // The user's own click is remembered for the run.
  auto* g = make<TSelectAccByNameFrame>();
  g->cb_IncrementalSrch->SetChecked(false);
  // Changing the box and running its click handler are separate steps here; the handler stands for
  // the user's own choice, which goes into the shared memory.
  g->cb_IncrementalSrchClick(g->cb_IncrementalSrch);
  EXPECT_TRUE(AccNameSearchMemory().IncrementalOff);
  EXPECT_FALSE(make<TSelectAccByNameFrame>()->cb_IncrementalSrch->Checked());
  // Without the tree's facility the window does not open.
  withoutFacilities({141});
  ModalSteps steps;
  steps.Answer(mrOk);
  // The refusal comes during creation, so there is no window to put on the list.
  EXPECT_THROW(Create<TSelectAccByNameFrame>(), EAbort);
}

VIVUR_ACC_ROADS(SelectByName);
