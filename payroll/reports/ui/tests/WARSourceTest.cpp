// The aggregated salary report over salaries posted by the post runner, on
// both backends, in process and over vivur-server: the source rows read
// once, sorted by the levels, give per department one group row per month
// and a total with its cancelling row; every group's amount is the
// database's own sum of its rows; a level that hides rows without a value
// and one that keeps them; the month range.
#include "client/WARLevels.h"
#include "payroll/reports/ui/WARSourceParams.h"
#include "payroll/reports/ui/tests/WARTestKit.h"
#include "payroll/reports/ui/tests/WReportsTestKit.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/data/Field.h"

#include <map>

namespace {

class WARSourceTest : public WRatedPayrollTest {
 protected:
  void prepareDatabase() override {
    WRatedPayrollTest::prepareDatabase();
    persons(1, 6);
    conn->execute("update _WFixInf set fi_Dept = 2 where fi_Num > 3");
  }
  void SetUp() override {
    WRatedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(1);
    for (int m = 1; m <= 3; ++m)
      post(m, 1, 6);
  }
  // The report of the months over the levels, with its columns.
  void run(int stMonth, int endMonth, std::initializer_list<int> kinds,
           std::initializer_list<const char*> params = {""}) {
    p = std::make_unique<TWARSourceParams>(0);
    p->StMonth = stMonth;
    p->EndMonth = endMonth;
    p->AddNamePathTitle = false;
    p->DeptOUParams->DeptNums = QStringLiteral("AA");
    for (int k : kinds)
      p->Levels->Add()->Kind = k;
    for (const char* c : params)
      p->Conds->Use(QStringLiteral("mi_MA20"), QLatin1String(c));
    rep = warReportDataSet(p->Levels->Count(), p->Conds->Count());
    TWARCalcer::Execute(*p, *rep, nullptr);
  }
  int field(const char* name) const { return rep->FieldByName(QLatin1String(name))->AsInteger(); }
  double amount(int column = 0) const { return rep->FieldByName(QStringLiteral("afld_%1").arg(column))->AsFloat(); }
  // "department:month" of the deepest rows with their amounts.
  std::map<QString, double> groups() {
    std::map<QString, double> out;
    for (rep->First(); !rep->Eof(); rep->Next())
      if ((field("agr_Kind") & ~0xff) == warkGroup)
        out[QStringLiteral("%1:%2").arg(field("agr_LevelData0")).arg(field("agr_LevelData1"))] = amount();
    return out;
  }
  // The same from the database, in the wage programs' scale.
  std::map<QString, double> sqlGroups(int stMonth, int endMonth) {
    std::map<QString, double> out;
    auto c = conn->query(
        "select mi_Dept, mi_Month, sum(mi_MA20) from _WMainInf where mi_Month between ? and ? "
        "group by mi_Dept, mi_Month",
        {DbValue(stMonth), DbValue(endMonth)});
    while (c->next())
      out[QStringLiteral("%1:%2").arg(c->value(0).toInt()).arg(c->value(1).toInt())] =
          c->value(2).toInt64() / 10000.0 * 100;
    return out;
  }
  std::unique_ptr<TWARSourceParams> p;
  std::unique_ptr<TClientDataSet> rep;
};

TEST_P(WARSourceTest, DepartmentAndMonthGroupsHoldTheDatabasesSums) {
  run(1, 3, {walDept, walMonth});
  const std::map<QString, double> expected = sqlGroups(1, 3);
  ASSERT_EQ(expected.size(), 6u);
  EXPECT_EQ(groups(), expected);
  // In level order: the months of department 1, its total and cancelling
  // row, then department 2's.
  QStringList kinds;
  double all = 0, deepest = 0;
  for (rep->First(); !rep->Eof(); rep->Next()) {
    kinds << QStringLiteral("%1/%2").arg(field("agr_Kind")).arg(field("agr_LevelData0"));
    all += amount();
    if ((field("agr_Kind") & ~0xff) == warkGroup)
      deepest += amount();
  }
  EXPECT_EQ(kinds, QStringList({"3/1", "3/1", "3/1", "4101/1", "8197/1", "3/2", "3/2", "3/2", "4101/2", "8197/2"}));
  double sqlSum = 0;
  for (const auto& [k, v] : expected)
    sqlSum += v;
  EXPECT_DOUBLE_EQ(deepest, sqlSum);
  EXPECT_DOUBLE_EQ(all, sqlSum);
  // Department 1 holds persons 1 to 3: pay(n, m) for each month.
  double dept1 = 0;
  for (int n = 1; n <= 3; ++n)
    for (int m = 1; m <= 3; ++m)
      dept1 += pay(n, m) * 100.0;
  rep->First();
  while (!rep->Eof() && field("agr_Kind") != (walDept | warkTotal))
    rep->Next();
  EXPECT_DOUBLE_EQ(amount(), dept1);
  EXPECT_EQ(rep->FieldByName(QStringLiteral("agr_Name"))->AsString(), "one");
}

TEST_P(WARSourceTest, TheMonthRangeAndTheColumnsConditions) {
  run(2, 3, {walMonth}, {"", "<_VQXML AggOp=\"1\"/>", "<_VQXML SingleDept=\"-1\" DeptNum=\"2\"/>"});
  std::map<int, std::vector<double>> rows;
  for (rep->First(); !rep->Eof(); rep->Next())
    rows[field("agr_LevelData0")] = {amount(0), amount(1), amount(2)};
  std::map<int, std::vector<double>> expected;
  for (int m = 2; m <= 3; ++m) {
    double all = 0, dept2 = 0;
    for (int n = 1; n <= 6; ++n) {
      all += pay(n, m) * 100.0;
      if (n > 3)
        dept2 += pay(n, m) * 100.0;
    }
    expected[m] = {all, 6, dept2};
  }
  EXPECT_EQ(rows, expected);
}

// A person without a salary in the month: the month level hides him unless
// asked; else his row counts in the month the report reads.
TEST_P(WARSourceTest, AMonthLevelHidesPersonsWithoutASalaryUnlessAsked) {
  persons(7, 7);
  for (bool hide : {true, false}) {
    p = std::make_unique<TWARSourceParams>(0);
    p->StMonth = 1;
    p->EndMonth = 1;
    p->AddNamePathTitle = false;
    p->DeptOUParams->DeptNums = QStringLiteral("AA");
    p->MainParams->HasMainDataMode = 0;
    TWARLevel* l = p->Levels->Add();
    l->Kind = walMonth;
    l->HideNulls = hide;
    p->Conds->Use(QStringLiteral("fi_FI1"), QStringLiteral("<_VQXML AggOp=\"1\"/>"));
    rep = warReportDataSet(1, 1);
    TWARCalcer::Execute(*p, *rep, nullptr);
    QStringList names;
    for (rep->First(); !rep->Eof(); rep->Next())
      names << rep->FieldByName(QStringLiteral("agr_Name"))->AsString() + QLatin1Char('=') + QString::number(amount());
    EXPECT_EQ(names, QStringList({p->Context.MonthText(1) + (hide ? QStringLiteral("=6") : QStringLiteral("=7"))}));
  }
}

}  // namespace

VIVUR_ACC_ROADS(WARSourceTest);
