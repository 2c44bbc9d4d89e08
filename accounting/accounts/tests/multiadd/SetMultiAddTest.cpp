// Adding many accounts or details at once, on both backends, in process and
// over vivur-server: the rows each choice's query selects, read through the
// application's free-query provider.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/SetMultiAddDlg.h"
#include "accounting/accounts/ui/SetMultiAddParams.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"

#include <functional>

namespace {

// Builds a small account tree before each test, shaped so that each choice of level, department,
// code or name picks a different subset of it. Results are compared as ordered lists, so a changed
// sort order fails a test just as a wrong row does.
class SetMultiAdd : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    // Accounts: general level 2; leaves from level 3 on.
    assets = account({{"acc_num", 1}, {"acc_name", "دارايي"}, {"acc_childrendigitcount", 2}});
    // Numbers join down the tree into the code: 1 and 11 make 111 for cash. That is why the
    // pattern 11% later finds box and leaf4 below it.
    cash = account({{"acc_parentkey", assets}, {"acc_num", 11}, {"acc_name", "صندوق"}, {"acc_childrendigitcount", 3}});
    box = account({{"acc_parentkey", cash}, {"acc_num", 1}, {"acc_name", "O'Neil"}});
    // Stands at level 3 but has a child, so a choice by level takes it while a choice of leaves
    // must pass it over.
    group3 = account({{"acc_parentkey", cash}, {"acc_num", 2}, {"acc_name", "گروه"}, {"acc_childrendigitcount", 3}});
    leaf4 = account({{"acc_parentkey", group3}, {"acc_num", 1}, {"acc_name", "برگ"}});
    // Names no department and so counts as free; it is also a leaf at level 1, above the level the
    // default choice looks for.
    loose = account({{"acc_num", 2}, {"acc_name", "متفرقه"}, {"acc_childrendigitcount", 0}});
    own = account({{"acc_parentkey", assets},
                   {"acc_num", 12},
                   {"acc_name", "بانك"},
                   {"acc_childrendigitcount", 0},
                   {"acc_deptfree", 0},
                   {"acc_dept", kUserDept}});
    // The counterpart of own in the next department. Exactly one of the two should appear when a
    // single department is chosen.
    other = account({{"acc_parentkey", assets},
                     {"acc_num", 13},
                     {"acc_name", "انبار"},
                     {"acc_childrendigitcount", 0},
                     {"acc_deptfree", 0},
                     {"acc_dept", kUserDept + 1}});
  }
  // Keeps the rows in the order the query returns them and does not sort, so callers must list
  // their expected keys in code or name order.
  static QStringList keys(const QString& sql, const char* keyField) {
    auto ds = OpenSetMultiAddQuery(sql);
    QStringList out;
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QString::fromLatin1(keyField))->AsString();
    return out;
  }
  static QStringList list(std::initializer_list<int> ks) {
    QStringList out;
    for (int k : ks)
      out << QString::number(k);
    return out;
  }
  int assets = 0, cash = 0, box = 0, group3 = 0, leaf4 = 0, loose = 0, own = 0, other = 0;
};

TEST_P(SetMultiAdd, AccountQuerySelectsTheRowsOfEachChoice) {
  struct Case {
    const char* what;
    std::function<void(TAccSetMultiAddParams&)> set;
    // Left empty in the table and filled by position below, so a case added or moved here needs
    // its line moved there too.
    std::vector<int> rows;
  } cases[] = {
      {"general accounts (level 2) and the level-1 leaves of the own department", [](TAccSetMultiAddParams&) {}, {}},
      {"level 3 alone",
       [](TAccSetMultiAddParams& p) {
         p.AccMode = 3;
         p.AccLevel = 3;
         p.AccIPL = false;
       },
       {}},
      {"a name with an apostrophe",
       [](TAccSetMultiAddParams& p) {
         p.AccMode = 0;
         p.SrchStr = QStringLiteral("O'N");
       },
       {}},
      {"a code pattern keeps its wildcard",
       [](TAccSetMultiAddParams& p) {
         p.AccMode = 2;
         p.AccCodePat = QStringLiteral("11%");
       },
       {}},
      {"another department and the free rows",
       [](TAccSetMultiAddParams& p) {
         p.AccMode = 2;
         p.Dept = kUserDept + 1;
       },
       {}},
      {"all departments without the free rows",
       [](TAccSetMultiAddParams& p) {
         p.AccMode = 0;
         p.AllDepts = true;
         p.HideFreeDeptAccs = true;
       },
       {}},
      {"a quote in a code range stays text",
       [](TAccSetMultiAddParams& p) {
         p.AccMode = 0;
         p.AccStCode = QStringLiteral("2' or '1'='1");
       },
       {}},
  };
  // With untouched parameters cash comes as a general account of level 2, own and loose as leaves.
  // The account other is missing because of its department, assets because it is a general account
  // above that level.
  cases[0].rows = {cash, own, loose};
  // leaf4 lies one level too deep; own and loose are leaves above level 3, and with AccIPL off
  // they are not added.
  cases[1].rows = {box, group3};
  cases[2].rows = {box};
  // The account other also has a code starting with 11 (113) but belongs to the next department;
  // loose starts with 2.
  cases[3].rows = {box, leaf4, own};
  // Only own and other swap places against the user's department; the free leaves stay in.
  cases[4].rows = {box, leaf4, other, loose};
  cases[5].rows = {own, other};
  // Taken as text, the start code sorts after "2", the highest code in the tree, so nothing is
  // left. Were the quotes to end the literal, the condition would let rows through.
  cases[6].rows = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAccSetMultiAddParams p;
    c.set(p);
    QStringList expected;
    for (int k : c.rows)
      expected << QString::number(k);
    QStringList got = keys(p.BuildSQL(), "acc_Key");
    EXPECT_EQ(got, expected) << p.BuildSQL().toStdString();
  }
  // In name order.
  TAccSetMultiAddParams byName;
  byName.AccMode = 2;
  byName.AllDepts = true;
  byName.OrderByName = true;
  EXPECT_TRUE(byName.BuildSQL().endsWith(QStringLiteral(" order by acc_Name, acc_Code")));
  // The five leaves of all departments: box, leaf4, own, other and loose.
  EXPECT_EQ(keys(byName.BuildSQL(), "acc_Name").size(), 5);
}

// Without the right to other departments the query holds the user's own,
// whatever the object asks.
TEST_P(SetMultiAdd, UserWithoutOtherDepartmentsGetsTheOwn) {
  // The parameters ask for all departments and name a foreign one as well; both wishes must give
  // way, so own is in the result and other is not.
  withoutFacilities({161});
  TAccSetMultiAddParams p;
  p.AccMode = 2;
  p.AllDepts = true;
  p.Dept = kUserDept + 1;
  EXPECT_EQ(keys(p.BuildSQL(), "acc_Key"), list({box, leaf4, own, loose}));
}

TEST_P(SetMultiAdd, DetailQueryUsesTheListConditions) {
  const int people = detail({{"det_num", 3}, {"det_name", "اشخاص"}, {"det_childrendigitcount", 2}});
  const int staff =
      detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "كاركنان"}, {"det_childrendigitcount", 2}});
  // Number and name order are opposites here: zed is number 1 but its name starts with the last
  // letter of the alphabet, so the two sort orders cannot be confused.
  const int zed = detail({{"det_parentkey", staff}, {"det_num", 1}, {"det_name", "يزدان"}});
  const int ali = detail({{"det_parentkey", staff}, {"det_num", 2}, {"det_name", "احمد"}});
  TDetSetMultiAddParams p;
  p.DetMode = 1;
  p.AllDepts = true;
  EXPECT_EQ(keys(p.BuildSQL(), "det_Key"), list({zed, ali}));
  p.OrderByName = true;
  EXPECT_EQ(keys(p.BuildSQL(), "det_Key"), list({ali, zed}));
  p.SrchStr = QStringLiteral("يزد");
  EXPECT_EQ(keys(p.BuildSQL(), "det_Key"), list({zed}));
}

// The account page: its refusals in order, the department rights and the
// choices stored back.
TEST_P(SetMultiAdd, AccountPageRefusesBadEntriesAndKeepsTheRights) {
  auto* dlg = Create<TAccSetMultiAddDlg>(nullptr);
  // Frees the dialog on the way out of the test, also when an exception leaves it early. The
  // reference f points into the dialog and must not outlive it.
  struct Free {
    TForm* d;
    ~Free() { d->Free(); }
  } free{dlg};
  TAccSetMultiAddParams p;
  TAccSetMultiAddFrame& f = *dlg->ContentFrame;
  f.LoadParams(p);
  EXPECT_FALSE(f.edt_AccLevel->Enabled());
  const struct {
    // Each step mends the fault reported before it and leaves a later one standing, so the message
    // proves which check runs first.
    const char* message;
    std::function<void()> spoil;
  } steps[] = {
      {SBadSetMultiAddLevel,
       [&] {
         f.cb_AccMode->SetItemIndex(3);
         f.cb_AccModeChange();
         // Level 21 is one past the highest accepted, and the codes 20 to 10 run backwards. Both
         // are wrong at once, and the level must be reported.
         f.edt_AccLevel->SetAsInteger(21);
         f.edt_AccStCode->SetCode(QStringLiteral("20"));
         f.edt_AccEndCode->SetCode(QStringLiteral("10"));
       }},
      {SBadSetMultiAddCodes,
       [&] {
         // Level 20 passes, so the reversed codes are reported next, ahead of the department that
         // has just been cleared.
         f.edt_AccLevel->SetAsInteger(20);
         f.Dept->cb_Depts->SetItemIndex(-1);
       }},
      {SNoListDept, [&] { f.edt_AccEndCode->SetCode(QStringLiteral("30")); }},
  };
  for (const auto& s : steps) {
    s.spoil();
    try {
      dlg->Validate();
      ADD_FAILURE() << "accepted before " << s.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(s.message));
    }
  }
  // The range is now 20 to 30 and the level 20, so the missing department was the last obstacle.
  f.Dept->cb_Depts->SetItemIndex(0);
  EXPECT_NO_THROW(dlg->Validate());
  f.cb_Order->SetItemIndex(1);
  f.SaveParams(p);
  EXPECT_EQ(p.AccMode, 3);
  EXPECT_EQ(p.AccLevel, 20);
  EXPECT_EQ(p.AccStCode, QStringLiteral("20"));
  EXPECT_TRUE(p.OrderByName);

  // Without 161 and 151: the own department, free accounts left out.
  withoutFacilities({161, 151});
  TAccSetMultiAddParams q;
  q.AllDepts = true;
  q.Dept = kUserDept + 1;
  // The stored choices exceed the user's rights on purpose; loading must show the permitted ones
  // and lock the controls.
  f.LoadParams(q);
  EXPECT_FALSE(f.Dept->rb_AllDepts->Enabled());
  EXPECT_FALSE(f.Dept->cb_Depts->Enabled());
  EXPECT_TRUE(f.Dept->rb_SingleDept->Checked());
  EXPECT_TRUE(f.Dept->cb_HideFree->Checked());
  EXPECT_FALSE(f.Dept->cb_HideFree->Enabled());
  // Saving overwrites the wider wishes in q with what the locked page shows, so they do not
  // survive a round through the dialog.
  f.SaveParams(q);
  EXPECT_FALSE(q.AllDepts);
  EXPECT_EQ(q.Dept, kUserDept);
  EXPECT_TRUE(q.HideFreeDeptAccs);
}

}  // namespace

VIVUR_ACC_ROADS(SetMultiAdd);
