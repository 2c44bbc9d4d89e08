// The payroll person and department choosers and the person frames on both
// backends, in process and over vivur-server, offscreen: the persons a user
// may see by departments, month and keys; the unit tree of the units that
// hold persons; the four searches; the order; the selection returned in
// list order; the refusals; the frames' checks and round trips.
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixSelDlg.h"
#include "payroll/worksheets/ui/WWorksheetsClient.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "server/AccUserSessions.h"
#include "ui/framework/tests/ModalSteps.h"

#include <tuple>

namespace {

// The Persian literals in this source are UTF-8 bytes; decoding them here gives seeded rows and
// expected texts the same characters.
QString wch(const char* s) { return QString::fromUtf8(s); }

// Units (codes as the server makes them):
//   1 ستاد > 1/01 مالي, 1/05 اداري > 1/051 كارگزيني;  2 كارخانه > 201 توليد, 202 انبار
// Persons (number, name, department, unit):
//   5 رضايي، حسن 2 201;  12 كريمي، رضا 1 1/051;  120 احمدي، علي 1 1/01;  1234 بهرامي، مينا 2 201
class WChoosersTest : public WPayrollAppTest {
 protected:
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  // Order matters: unit() returns the key its children store as their parent, so a parent goes in
  // before them, and person() looks its unit up by code, so the units go in before the persons.
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 1400, orvsys_WBaseMonth = 0");
    const int u1 = unit(QVariant(), "1", 1, 2, "ستاد");
    unit(u1, "1/01", 2, 0, "مالي");
    const int u105 = unit(u1, "1/05", 2, 1, "اداري");
    unit(u105, "1/051", 3, 0, "كارگزيني");
    const int u2 = unit(QVariant(), "2", 1, 2, "كارخانه");
    unit(u2, "201", 2, 0, "توليد");
    // No person is put in unit 202, which is why the tree expected further down has 201 under unit
    // 2 but not 202.
    unit(u2, "202", 2, 0, "انبار");
    person(5, "رضايي", "حسن", 2, "201");
    person(12, "كريمي", "رضا", 1, "1/051");
    person(120, "احمدي", "علي", 1, "1/01");
    person(1234, "بهرامي", "مينا", 2, "201");
  }
  void SetUp() override {
    WPayrollAppTest::SetUp();
    // A skip or a fatal failure in the base SetUp ends only that function, so it is checked here
    // before the choosers are registered.
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterWFixChoosers();
  }
  // The dialogs and the form with its frames go before the base class takes its own fixture down.
  // The chooser hook is cleared as well, so what one test registered does not reach the next.
  void TearDown() override {
    for (TWFixSelDlg* d : dialogs)
      d->Free();
    dialogs.clear();
    form.reset();
    SetWFixChooser(nullptr);
    WPayrollAppTest::TearDown();
  }
  // Inserts one unit and returns its key, read back by code, so codes have to be unique. An empty
  // QVariant as parent makes a top unit. ou_Num counts up in the order of the calls.
  int unit(QVariant parent, const char* code, int level, int cdc, const char* name) {
    conn->execute(
        "insert into _WOrgUnits (ou_ParentKey, ou_Num, ou_Code, ou_Level, ou_CDC, ou_Name) "
        "values (?, ?, ?, ?, ?, ?)",
        {DbValue::fromVariant(parent), DbValue(++units), DbValue(QString::fromLatin1(code)), DbValue(level),
         DbValue(cdc), DbValue(wch(name))});
    return conn->scalar("select ou_Key from _WOrgUnits where ou_Code = ?", {DbValue(QString::fromLatin1(code))})
        .toInt();
  }
  // The unit's key is selected inside the insert, so a code that matches no unit adds no person
  // and raises no error. The card number is the personnel number plus 1000: person 5 has card
  // 1005, which a search for numbers starting with 1 must not take for a hit.
  void person(int num, const char* surname, const char* name, int dept, const char* unitCode) {
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "select ?, ?, ?, ?, ?, ou_Key from _WOrgUnits where ou_Code = ?",
        {DbValue(num), DbValue(num + 1000), DbValue(wch(surname)), DbValue(wch(name)), DbValue(dept),
         DbValue(QString::fromLatin1(unitCode))});
  }
  // Keys are given out by the database, so expected values are looked up by personnel number
  // instead of being written into the tests.
  int key(int num) { return conn->scalar("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(num)}).toInt(); }
  // The month's salary records: person number -> its department then.
  void salary(int month, std::initializer_list<std::pair<int, int>> depts) {
    // The log row comes first because the salary records below store its key.
    const int log = conn->scalar(
                            "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
                            "values (?, 1, ?, 'run') returning ml_Key",
                            {DbValue::fromDateTime(46000), DbValue(month)})
                        .toInt();
    // The department comes from the pair while the unit is copied from the person. With {12, 2},
    // person 12 counts as department 2 in that month although his own record says 1; the cases on
    // the month's departments rest on this difference.
    for (auto [num, dept] : depts)
      conn->execute(
          "insert into _WMainInf (mi_FixKey, mi_Month, mi_MainLogKey, mi_Dept, mi_OrgUnitKey, mi_IsClear, "
          "mi_DateTime) select fi_Key, ?, ?, ?, fi_OrgUnitKey, 0, ? from _WFixInf where fi_Num = ?",
          {DbValue(month), DbValue(log), DbValue(dept), DbValue::fromDateTime(46000), DbValue(num)});
  }
  // Hands out a dialog that stays in the fixture's list and is freed in TearDown, so a test must
  // not free it itself.
  TWFixSelDlg* dialog() { return dialogs.emplace_back(Create<TWFixSelDlg>(nullptr)); }
  // A chooser filled as Execute fills it, not shown.
  TWFixSelDlg* chooser(const char* depts = "AA", const char* keys = "", int source = 0, int month = 0,
                       bool multiple = false, int facility = WAllDeptsRepFacility) {
    // The restrictions are set before FillLists, which builds the lists from them; a field changed
    // afterwards has no effect on what is already listed.
    TWFixSelDlg* d = dialog();
    d->DeptList = QString::fromLatin1(depts);
    d->KeyRestriction = QString::fromLatin1(keys);
    d->DeptSource = source;
    d->Month = month;
    d->Multiple = multiple;
    d->Facility = facility;
    d->FillLists(false);
    return d;
  }
  static QStringList lines(TWFixSelDlg* d) { return d->lb_Fix->Items()->ToStringList(); }
  // The personnel numbers shown, in list order.
  static QStringList shown(TWFixSelDlg* d) {
    // The number of lines comes from the list box and the person from Fixes(), so the result is
    // right only while the two stay in step.
    QStringList out;
    for (int i = 0; i < d->lb_Fix->Items()->Count(); ++i)
      out << QString::number(d->Fixes().AtLine(i)->Num);
    return out;
  }
  // Gives "-" when no line is current; the list box index is then -1, for which AtLine is expected
  // to give null.
  static QString current(TWFixSelDlg* d) {
    const TFix* f = d->Fixes().AtLine(d->lb_Fix->ItemIndex());
    return f ? QString::number(f->Num) : QStringLiteral("-");
  }
  // The tree as "caption/image" lines, depth first, two blanks per level.
  static QStringList tree(TWFixSelDlg* d) {
    // The walk starts at the root node, which has to exist: it is there even when no person is
    // listed, as the test of the user without a department expects.
    QStringList out;
    std::function<void(TTreeNode*, int)> walk = [&](TTreeNode* n, int level) {
      out << QString(level * 2, QLatin1Char(' ')) + n->Text() + QLatin1Char('/') + QString::number(n->ImageIndex());
      for (int i = 0; i < n->Count(); ++i)
        walk(n->Item(i), level + 1);
    };
    walk(d->trv_OU->Items()->GetFirstNode(), 0);
    return out;
  }
  // Searches depth first by unit code and gives null when the unit is not in the tree. The root
  // carries no unit in Data, hence the null test before the code is compared.
  static TTreeNode* node(TWFixSelDlg* d, const char* code) {
    std::function<TTreeNode*(TTreeNode*)> find = [&](TTreeNode* n) -> TTreeNode* {
      if (auto* u = static_cast<TOU*>(n->Data); u && u->Code == QLatin1String(code))
        return n;
      for (int i = 0; i < n->Count(); ++i)
        if (TTreeNode* f = find(n->Item(i)))
          return f;
      return nullptr;
    };
    return find(d->trv_OU->Items()->GetFirstNode());
  }
  // "root" stands both for the root node, which has no unit behind it, and for no selection at
  // all.
  static QString code(TWFixSelDlg* d) {
    TTreeNode* n = d->trv_OU->Selected();
    auto* u = n ? static_cast<TOU*>(n->Data) : nullptr;
    return u ? u->Code : QStringLiteral("root");
  }
  // Logging out and in comes last, so that the new session starts with the department already
  // cleared and the facility already taken away.
  void noDepartmentOfHisOwn() {
    conn->execute("update _Users set u_Dept = null");
    withoutFacilities({WAllDeptsRepFacility});
    app->LogoutCurrent();
    app->LoginToServer(db->name());
  }
  template <class Frame>
  Frame* frame() {
    // The frame gets the fixture's form as owner and parent and is not freed by the test; it goes
    // with the form in TearDown.
    auto* f = Create<Frame>(form.get());
    f->SetParent(form.get());
    return f;
  }
  // A check's refusal text: raised, or shown before a silent abort.
  template <class F>
  static QString refusal(F&& check) {
    // Handlers are tried in order, so the silent EAbort has to be caught ahead of the general
    // Exception, or it would be reported by its message. An empty result means that the check
    // passed.
    try {
      check();
    } catch (const EAbort&) {
      return QStringLiteral("<aborted>");
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  // Made when the fixture object is constructed, before SetUp runs. The deleter calls Free, and
  // TearDown resets the pointer early so that the form does not outlive the base fixture's
  // teardown.
  std::unique_ptr<TForm, void (*)(TForm*)> form{Create<TForm>(nullptr), [](TForm* f) { f->Free(); }};
  int units = 0;
  std::vector<TWFixSelDlg*> dialogs;
};

}  // namespace

// In month 3 the salaries put person 5 in department 1 and person 12 in department 2, the reverse
// of their own records. For department 1, source 1 looks at the salaries alone and gives 5. Source
// 2 falls back on the person's record where there is no salary: 5 by salary, 120 by his record,
// while 12 is out by his salary.
TEST_P(WChoosersTest, TheChooserListsThePersonsTheUserMaySee) {
  salary(3, {{5, 1}, {12, 2}});
  struct Case {
    const char* name;
    const char* depts;
    const char* keys;
    int source, month;
    bool facility;  // the user holds 1071
    QStringList persons;
  } cases[] = {
      {"every department", "AA", "", 0, 0, true, {"5", "12", "120", "1234"}},
      {"no restriction", "", "", 0, 0, true, {"5", "12", "120", "1234"}},
      {"one department", "2", "", 0, 0, true, {"5", "1234"}},
      {"none", "-1", "", 0, 0, true, {}},
      {"the user's own", "AA", "", 0, 0, false, {"12", "120"}},
      {"no list of integers counts as AA", "1) or (1=1", "", 0, 0, false, {"12", "120"}},
      {"the month's departments", "1", "", 1, 3, true, {"5"}},
      {"the month's, else the person's", "1", "", 2, 3, true, {"5", "120"}},
      {"chosen keys", "AA", "keys", 0, 0, true, {"12", "1234"}},
  };
  // The keys are given as 1234, 12 and the persons are expected as 12, 1234: the order of the list
  // does not follow the order of the restriction.
  const QString keys = QStringLiteral("%1,%2").arg(key(1234)).arg(key(12));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the facility "AA" shrinks to the user's own department, here 1 with persons 12 and
    // 120. The facility is given back at the end of the case, so the cases do not depend on their
    // order.
    if (!c.facility)
      withoutFacilities({WAllDeptsRepFacility});
    TWFixSelDlg* d = dialog();
    d->DeptList = QString::fromUtf8(c.depts);
    // The text in the table is just a flag, because the real keys are known only at run time.
    d->KeyRestriction = *c.keys ? keys : QString();
    d->DeptSource = c.source;
    d->Month = c.month;
    d->Facility = WAllDeptsRepFacility;
    d->FillLists(false);
    EXPECT_EQ(shown(d), c.persons);
    if (!c.facility)
      withoutFacilities({});
  }
  // Neither the facility nor a department of his own: nothing at all.
  noDepartmentOfHisOwn();
  TWFixSelDlg* d = chooser();
  // An empty set of departments becomes -1, a number no person here has, so the condition stays
  // valid SQL and matches nobody.
  EXPECT_TRUE(d->BuildFixSQL().contains(QStringLiteral("fi_Dept in (-1)"))) << d->BuildFixSQL().toStdString();
  EXPECT_TRUE(lines(d).isEmpty());
  EXPECT_EQ(tree(d), QStringList{wch("واحدهاي سازماني/0")});
}

TEST_P(WChoosersTest, TheTreeHoldsTheUnitsWithPersonsAndAUnitShowsItsPersons) {
  TWFixSelDlg* d = chooser();
  // A unit's caption is its name, the right-to-left mark with two blanks, and its code. The tree
  // helper then adds a slash and the image, so "1/01/2" below reads as code 1/01 with image 2.
  const QString rlm = QString(QChar(0x200F)) + QStringLiteral("  ");
  // The images expected are 0 for the root, 1 for a unit with units below it and 2 for a unit with
  // none.
  EXPECT_EQ(tree(d),
            (QStringList{wch("واحدهاي سازماني/0"), wch("  ستاد") + rlm + "1/1", wch("    مالي") + rlm + "1/01/2",
                         wch("    اداري") + rlm + "1/05/1", wch("      كارگزيني") + rlm + "1/051/2",
                         wch("  كارخانه") + rlm + "2/1", wch("    توليد") + rlm + "201/2"}));
  // The order is by numeric value; sorted as text, 5 would come last.
  EXPECT_EQ(lines(d), (QStringList{wch("(5) رضايي، حسن"), wch("(12) كريمي، رضا"), wch("(120) احمدي، علي"),
                                   wch("(1234) بهرامي، مينا")}));
  struct Case {
    const char* code;
    QStringList persons;
  } cases[] = {{"1", {"12", "120"}}, {"1/05", {"12"}}, {"1/01", {"120"}}, {"201", {"5", "1234"}}};
  // A unit takes in the persons of the units below it: person 12 sits in 1/051 and appears under
  // 1/05 and under 1 as well.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    d->trv_OU->SetSelected(node(d, c.code));
    EXPECT_EQ(shown(d), c.persons);
  }
  d->trv_OU->SetSelected(d->trv_OU->Items()->GetFirstNode());
  EXPECT_EQ(shown(d), (QStringList{"5", "12", "120", "1234"}));
  // By name, then back by number; the shown persons only.
  d->trv_OU->SetSelected(node(d, "1"));
  // Changing the order keeps the unit's restriction: the two persons of unit 1 stay and swap
  // places, as احمدي (120) sorts before كريمي (12).
  d->rg_Order->SetItemIndex(1);
  EXPECT_EQ(shown(d), (QStringList{"120", "12"}));
  d->rg_Order->SetItemIndex(0);
  EXPECT_EQ(shown(d), (QStringList{"12", "120"}));
}

TEST_P(WChoosersTest, TheSearchesFindByNumberNameUnitNameAndUnitCode) {
  TWFixSelDlg* d = chooser("AA", "", 0, 0, true);
  // The number: the smallest that starts with the typed digits, then the
  // next ones after the current line.
  struct NumCase {
    const char* typed;
    bool next;
    const char* selected;
    bool notFound;
  } nums[] = {{"12", false, "12", false}, {"12", true, "120", false}, {"12", true, "1234", false},
              {"12", true, "1234", true}, {"7", false, "1234", true}, {"1", false, "12", false}};
  // The cases share one dialog and each starts from the line the last one left. A search without a
  // hit keeps the current line: after 1234 there is no further "12", and "7" finds nothing, so
  // 1234 stays current with the label shown. Typing "1" then starts again from the top and finds
  // 12.
  for (const NumCase& c : nums) {
    SCOPED_TRACE(std::string(c.typed) + (c.next ? " next" : ""));
    if (c.next)
      d->btn_NextPN->Click();
    else
      d->edt_PN->SetText(QString::fromLatin1(c.typed));
    EXPECT_EQ(current(d), QLatin1String(c.selected));
    EXPECT_EQ(d->lbl_PNNotFound->Visible(), c.notFound);
    // The dialog was made with Multiple set, yet the list box is expected to be single-select
    // while searching here; it is multi-select in the test that goes through Execute.
    EXPECT_FALSE(d->lb_Fix->MultiSelect());
  }
  // The name, with the Persian kaf and yeh of the keyboard and words apart.
  struct NameCase {
    const char* typed;
    bool next;
    const char* selected;
  } names[] = {{"کریمی", false, "12"}, {"ر", false, "5"},      {"ر", true, "12"},
               {"ی ع", false, "120"},  {"ی?ا", false, "1234"}, {"zz", false, "1234"}};
  // Typing searches from the top, so "ر" goes back from 12 to 5. In "ی?ا" the question mark stands
  // for one character, the ن of مينا. Were it to stand for a longer run, person 12 (كريمي، رضا)
  // would match first.
  for (const NameCase& c : names) {
    SCOPED_TRACE(c.typed);
    if (c.next)
      d->btn_NextSurname->Click();
    else
      d->edt_Surname->SetText(wch(c.typed));
    EXPECT_EQ(current(d), QLatin1String(c.selected));
    EXPECT_EQ(d->lbl_SurnameNotFound->Visible(), QLatin1String(c.typed) == QLatin1String("zz"));
  }
  // The units: a code keeps its digits and slashes; names walk the tree.
  struct UnitCase {
    const char* typed;
    bool byCode, next;
    const char* selected;
  } unitCases[] = {{"1/0a5", true, false, "1/05"}, {"x2y01", true, false, "201"}, {"ي", false, false, "1/01"},
                   {"ي", false, true, "1/05"},     {"ي", false, true, "1/051"},   {"توليد", false, false, "201"}};
  // Characters other than digits and slashes drop out of a typed code: "1/0a5" becomes 1/05 and
  // "x2y01" becomes 201. The name search goes depth first, so after 1/05 the next "ي" is its child
  // 1/051.
  for (const UnitCase& c : unitCases) {
    SCOPED_TRACE(c.typed);
    if (c.byCode)
      d->edt_OUCode->SetText(wch(c.typed));
    else if (c.next)
      d->btn_NextOUName->Click();
    else
      d->edt_OUName->SetText(wch(c.typed));
    EXPECT_EQ(code(d), QLatin1String(c.selected));
  }
  // A code without a unit shows the label and leaves the earlier selection, 201, in place.
  d->edt_OUCode->SetText(QStringLiteral("3"));
  EXPECT_TRUE(d->lbl_OUCodeNotFound->Visible());
  EXPECT_EQ(code(d), QStringLiteral("201"));
}

TEST_P(WChoosersTest, TheChoiceComesBackInListOrderAndNoneIsRefused) {
  // Several: keys and numbers in list order, without blanks.
  QString nums = QStringLiteral("120,5"), keys;
  {
    ModalSteps steps;
    // The step is queued before Execute is called, because Execute does not return until its modal
    // dialog has been closed.
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TWFixSelDlg*>(f);
      // The first number given is the current line.
      EXPECT_EQ(current(d), QStringLiteral("120"));
      EXPECT_TRUE(d->lb_Fix->MultiSelect());
      d->lb_Fix->SetSelected(3, true);
      d->lb_Fix->SetSelected(0, true);
      d->lb_Fix->SetSelected(2, false);
      SaveScreenshot(
          d, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/WFixSelDlg.png"));
      d->btn_OK->Click();
    });
    ASSERT_TRUE(TWFixSelDlg::Execute("AA", QString(), nums, keys, true, 0, WAllDeptsRepFacility, 0));
  }
  EXPECT_EQ(nums, QStringLiteral("5,1234"));
  EXPECT_EQ(keys, QStringLiteral("%1,%2").arg(key(5)).arg(key(1234)));
  // None chosen: the message, and the chooser stays; Cancel changes nothing.
  int64_t num = 0;
  int fixKey = 0;
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          auto* d = static_cast<TWFixSelDlg*>(f);
          // The number passed in is 0, which belongs to nobody, so no line is current and OK has
          // nothing to return.
          EXPECT_EQ(d->lb_Fix->ItemIndex(), -1);
          d->btn_OK->Click();
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) {
          auto* d = static_cast<TWFixSelDlg*>(f);
          EXPECT_TRUE(d->Visible());
          d->btn_Cancel->Click();
        });
    EXPECT_FALSE(TWFixSelDlg::ChooseFix(WAllDeptsRepFacility, num, fixKey));
    EXPECT_EQ(steps.Messages, QStringList{wch(SWFixNotSelected)});
  }
  EXPECT_EQ(num, 0);
  // One, by a double click.
  num = 1234;
  {
    ModalSteps steps;
    // The chooser is given 1234, but the search moves the current line to 12, the smallest number
    // starting with those digits. The double click must return that line and not the number passed
    // in.
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TWFixSelDlg*>(f);
      d->edt_PN->SetText(QStringLiteral("12"));
      d->lb_Fix->OnDblClick(d->lb_Fix);
    });
    EXPECT_TRUE(TWFixSelDlg::ChooseFix(WAllDeptsRepFacility, num, fixKey));
  }
  EXPECT_EQ(num, 12);
  EXPECT_EQ(fixKey, key(12));
}

TEST_P(WChoosersTest, TheDepartmentChooserNeverClosesWithEveryBoxClear) {
  QString depts = QStringLiteral("2");
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          // The list "2" ticks the second box only. Clearing it leaves no box ticked, and then
          // Cancel is refused with the same message as OK; the dialog closes once department 1 is
          // ticked.
          auto* d = static_cast<TWDeptSelDlg*>(f);
          EXPECT_EQ(d->Caption(), wch(SWDeptSelCaption));
          EXPECT_FALSE(d->DeptFrame->edt_OUCodeFrom->Visible());
          EXPECT_FALSE(d->DeptFrame->clb_Depts->Checked(0));
          EXPECT_TRUE(d->DeptFrame->clb_Depts->Checked(1));
          d->DeptFrame->clb_Depts->SetChecked(1, false);
          d->btn_Cancel->Click();
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) {
          auto* d = static_cast<TWDeptSelDlg*>(f);
          d->btn_OK->Click();
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) {
          auto* d = static_cast<TWDeptSelDlg*>(f);
          d->DeptFrame->clb_Depts->SetChecked(0, true);
          d->btn_OK->Click();
        });
    // True because the dialog closed through OK in the end, even though Cancel was tried first.
    ASSERT_TRUE(TWDeptSelDlg::Execute(WAllDeptsRepFacility, depts));
    EXPECT_EQ(steps.Messages, (QStringList{wch(SWNoDeptChecked), wch(SWNoDeptChecked)}));
  }
  EXPECT_EQ(depts, QStringLiteral("1"));
  // Every department listed and ticked: no restriction; the chooser's
  // departments button reloads its persons.
  TWFixSelDlg* d = chooser("2");
  EXPECT_EQ(shown(d), (QStringList{"5", "1234"}));
  d->rg_Order->SetItemIndex(1);
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* dd = static_cast<TWDeptSelDlg*>(f);
    dd->DeptFrame->cb_AllDepts->SetChecked(true);
    dd->btn_OK->Click();
  });
  d->btn_Depts->Click();
  // Ticking every department gives "AA" and not the list "1,2", so the chooser is left without a
  // department restriction.
  EXPECT_EQ(d->DeptList, QStringLiteral("AA"));
  // The order by name chosen before the reload still holds: احمدي, بهرامي, رضايي, كريمي.
  EXPECT_EQ(shown(d), (QStringList{"120", "1234", "5", "12"}));
  // Unit 1/051 holds only person 12 of department 1, so finding it shows that the tree was rebuilt
  // along with the list.
  EXPECT_NE(node(d, "1/051"), nullptr);
}

TEST_P(WChoosersTest, ThePersonFramesCheckAndCarryTheirParameters) {
  // The range.
  auto* range = frame<TWFixParamsFrame>();
  struct Case {
    const char *from, *to;
    bool refused;
  } cases[] = {{"10", "5", true}, {"", "5", false}, {"5", "10", false}, {"5", "5", false}, {"7", "", false}};
  // The ends are compared as numbers: as text "10" sorts before "5", which would let the first
  // case pass and refuse the third. An open end or two equal ends make a valid range.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + "-" + c.to);
    range->edt_StPNum->SetText(QLatin1String(c.from));
    range->edt_EndPNum->SetText(QLatin1String(c.to));
    EXPECT_EQ(refusal([&] { range->Validate(); }), c.refused ? wch(SWBadFixNumRange) : QString());
  }
  TWFixParams p;
  p.FromNum = 0;
  p.ToNum = 1234;
  p.NameSearch = wch("كريمي");
  p.SearchFromStart = true;
  range->SetParams(p);
  // A lower end of 0 means no limit and shows as an empty box.
  EXPECT_EQ(range->edt_StPNum->GetText(), QString());
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TWFixSelDlg*>(f);
      d->edt_PN->SetText(QStringLiteral("120"));
      d->btn_OK->Click();
    });
    range->btn_StPNum->Click();
  }
  // Read into a fresh object, so the name search and its flag can only have come back through the
  // frame.
  TWFixParams back;
  range->GetParams(back);
  EXPECT_EQ(back.FromNum, 120);
  EXPECT_EQ(back.ToNum, 1234);
  EXPECT_EQ(back.NameSearch, p.NameSearch);
  EXPECT_TRUE(back.SearchFromStart);

  // One person, resolved for the month with its questions.
  salary(3, {{12, 1}});
  // Person 12 is the only one with a salary in month 3, so he passes without a question while 120
  // brings one up.
  TWMstFixParams mp(53, WAllDeptsRepFacility, 1);
  auto* one = frame<TWMstFixParamsFrame>();
  one->SetParams(mp);
  one->SetMonth(3);
  EXPECT_EQ(refusal([&] { one->Validate(); }), wch(SWFixNumMissing));
  one->edt_PNum->SetText(QStringLiteral("12"));
  EXPECT_EQ(refusal([&] { one->Validate(); }), QString());
  EXPECT_EQ(one->FixKey(), key(12));
  {
    // Not posted in month 3: asked, and No stops silently.
    one->edt_PNum->SetText(QStringLiteral("120"));
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_EQ(refusal([&] { one->Validate(); }), QStringLiteral("<aborted>"));
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("120")));
  }
  {
    // Yes chooses another among the month's salaries.
    ModalSteps steps;
    // Person 12 takes the place of 120 in the box, and as he has a salary for the month the same
    // check goes on to pass without asking again.
    steps.Answer(mrYes).Then([](TCustomForm* f) {
      auto* d = static_cast<TWFixSelDlg*>(f);
      // Every department visible: no salary condition.
      EXPECT_EQ(shown(d), (QStringList{"5", "12", "120", "1234"}));
      d->edt_PN->SetText(QStringLiteral("12"));
      d->btn_OK->Click();
    });
    EXPECT_EQ(refusal([&] { one->Validate(); }), QString());
  }
  EXPECT_EQ(one->edt_PNum->GetText(), QStringLiteral("12"));
  // One person travels as a range of a single number, 12 to 12, together with his key.
  one->GetParams(mp);
  EXPECT_EQ(mp.FromNum, 12);
  EXPECT_EQ(mp.ToNum, 12);
  EXPECT_EQ(mp.MasterKey, key(12));

  // Back pay: the voucher states.
  auto* bp = frame<TWBP_Fix_ParamsFrame>();
  TWBP_Fix_Params bpp;
  bpp.FromMonth = 2;
  bpp.ToMonth = 4;
  bpp.BPLogKeys = QStringLiteral("7,9");
  bpp.BPArtStates = 2;
  bp->SetParams(bpp);
  EXPECT_EQ(refusal([&] { bp->Validate(); }), QString());
  TWBP_Fix_Params bpBack;
  bp->GetParams(bpBack);
  // std::tie compares the four fields as one tuple of references, without needing a comparison
  // operator on the parameter class.
  EXPECT_EQ(std::tie(bpBack.FromMonth, bpBack.ToMonth, bpBack.BPLogKeys, bpBack.BPArtStates),
            std::tie(bpp.FromMonth, bpp.ToMonth, bpp.BPLogKeys, bpp.BPArtStates));
  // With 0 neither voucher state is ticked, and the refusal names both of them; the value 2 passed
  // above.
  bpBack.BPArtStates = 0;
  bp->SetParams(bpBack);
  EXPECT_EQ(refusal([&] { bp->Validate(); }), FormatV(wch(SWStatesNotChecked), wch("سند شده"), wch("سند نشده")));
}

// TEST_P only defines the tests; this line supplies the parameters they run with, and without it
// none of them would run.
VIVUR_ACC_ROADS(WChoosersTest);
