// Adding many accounts or details at once, on both backends, in process and
// over vivur-server: the rows each choice's query selects, read through the
// application's free-query provider.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/SetMultiAddParams.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"

#include <functional>

namespace {

class SetMultiAdd : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    // Accounts: general level 2; leaves from level 3 on.
    assets = account({{"acc_num", 1}, {"acc_name", "دارايي"}, {"acc_childrendigitcount", 2}});
    cash = account({{"acc_parentkey", assets}, {"acc_num", 11}, {"acc_name", "صندوق"}, {"acc_childrendigitcount", 3}});
    box = account({{"acc_parentkey", cash}, {"acc_num", 1}, {"acc_name", "O'Neil"}});
    group3 = account({{"acc_parentkey", cash}, {"acc_num", 2}, {"acc_name", "گروه"}, {"acc_childrendigitcount", 3}});
    leaf4 = account({{"acc_parentkey", group3}, {"acc_num", 1}, {"acc_name", "برگ"}});
    loose = account({{"acc_num", 2}, {"acc_name", "متفرقه"}, {"acc_childrendigitcount", 0}});
    own = account({{"acc_parentkey", assets},
                   {"acc_num", 12},
                   {"acc_name", "بانك"},
                   {"acc_childrendigitcount", 0},
                   {"acc_deptfree", 0},
                   {"acc_dept", kUserDept}});
    other = account({{"acc_parentkey", assets},
                     {"acc_num", 13},
                     {"acc_name", "انبار"},
                     {"acc_childrendigitcount", 0},
                     {"acc_deptfree", 0},
                     {"acc_dept", kUserDept + 1}});
  }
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
  cases[0].rows = {cash, own, loose};
  cases[1].rows = {box, group3};
  cases[2].rows = {box};
  cases[3].rows = {box, leaf4, own};
  cases[4].rows = {box, leaf4, other, loose};
  cases[5].rows = {own, other};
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
  EXPECT_EQ(keys(byName.BuildSQL(), "acc_Name").size(), 5);
}

// Without the right to other departments the query holds the user's own,
// whatever the object asks.
TEST_P(SetMultiAdd, UserWithoutOtherDepartmentsGetsTheOwn) {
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

}  // namespace

VIVUR_ACC_ROADS(SetMultiAdd);
