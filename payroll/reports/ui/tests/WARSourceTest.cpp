// The aggregated salary report over salaries posted by the post runner, on
// both backends, in process and over vivur-server: the source rows read
// once, sorted by the levels, give per department one group row per month
// and a total with its cancelling row; every group's amount is the
// database's own sum of its rows; a level that hides rows without a value
// and one that keeps them; the month range.
#include "client/WARLevels.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/reports/ui/WARSourceParams.h"
#include "payroll/reports/ui/WAggedRepDD_DM.h"
#include "payroll/reports/ui/tests/WARTestKit.h"
#include "payroll/reports/ui/tests/WReportsTestKit.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"

#include <map>
#include <tuple>

namespace {

class WARSourceTest : public WRatedPayrollTest {
 protected:
  void prepareDatabase() override {
    WRatedPayrollTest::prepareDatabase();
    persons(1, 6);
    conn->execute("update _WFixInf set fi_Dept = 2 where fi_Num > 3");
    // Persons 1 to 3 in unit 111, under 11 under 1; the others in 9.
    conn->execute("update _WOrgUnits set ou_Code = '9'");
    conn->execute("insert into _WOrgUnits (ou_Num, ou_Code, ou_Level, ou_CDC, ou_Name) values (2, '1', 1, 1, 'A')");
    conn->execute(
        "insert into _WOrgUnits (ou_ParentKey, ou_Num, ou_Code, ou_Level, ou_CDC, ou_Name) "
        "select ou_Key, 1, '11', 2, 1, 'A1' from _WOrgUnits where ou_Code = '1'");
    conn->execute(
        "insert into _WOrgUnits (ou_ParentKey, ou_Num, ou_Code, ou_Level, ou_CDC, ou_Name) "
        "select ou_Key, 1, '111', 3, 0, 'A1x' from _WOrgUnits where ou_Code = '11'");
    conn->execute(
        "update _WFixInf set fi_OrgUnitKey = (select ou_Key from _WOrgUnits where ou_Code = '111') "
        "where fi_Num <= 3");
    // A duration field besides the pay; a personnel grade whose members
    // 4 and 9 post to account 1, member 7 to account 2: persons 1 and 2
    // have 4, 3 and 4 have 7, 5 has 9, 6 none.
    conn->executeBatch(
        "insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'acc one'); "
        "insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (2, '2', 1, 'acc two'); "
        "insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'grades')");
    for (const auto& [code, acc] : {std::pair{4, 1}, std::pair{7, 2}, std::pair{9, 1}})
      conn->execute(
          "insert into _WEnums (en_GroupKey, en_Code, en_Name, en_AccKey) select eg_Key, ?, ?, acc_Key "
          "from _WEnumGroups, _Accs where acc_Num = ?",
          {DbValue(code), DbValue(QStringLiteral("grade %1").arg(code)), DbValue(acc)});
    conn->beginTransaction();
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (2, 21, 'hours', 13)");
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 21, wdtDuration});
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_EnumGroupKey) "
        "select 2, 5, 'grade', 6, eg_Key from _WEnumGroups");
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, 5, wdtEnum});
    conn->commit();
    for (const auto& [from, to, code] : {std::tuple{1, 2, 4}, std::tuple{3, 4, 7}, std::tuple{5, 5, 9}})
      conn->execute(
          "update _WFixInf set fi_FI5 = (select en_Key from _WEnums where en_Code = ?) where fi_Num between ? and ?",
          {DbValue(code), DbValue(from), DbValue(to)});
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
  // The same from the database, at the amounts' stored scale.
  std::map<QString, double> sqlGroups(int stMonth, int endMonth) {
    std::map<QString, double> out;
    auto c = conn->query(
        "select mi_Dept, mi_Month, sum(mi_MA20) from _WMainInf where mi_Month between ? and ? "
        "group by mi_Dept, mi_Month",
        {DbValue(stMonth), DbValue(endMonth)});
    while (c->next())
      out[QStringLiteral("%1:%2").arg(c->value(0).toInt()).arg(c->value(1).toInt())] = c->value(2).toInt64() / 10000.0;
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
      dept1 += pay(n, m);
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
      all += pay(n, m);
      if (n > 3)
        dept2 += pay(n, m);
    }
    expected[m] = {all, 6, dept2};
  }
  EXPECT_EQ(rows, expected);
}

// A person without a salary in the month: the month level hides him unless
// asked; else his row counts in the month the report reads.
TEST_P(WARSourceTest, AMonthLevelHidesPersonsWithoutASalaryUnlessAsked) {
  conn->execute(
      "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI1) "
      "select 7, 7, 's7', 'n', 1, ou_Key, 700000 from _WOrgUnits where ou_Code = '9'");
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

// Department and unit levels read their groups' codes and names by key
// from their tables, the source rows carrying the keys alone: the report
// equals the one over rows that carry the texts (as they do for a report
// program), for a salary record whose department and unit are not the
// person's and for a person without a salary, whose own are taken.
TEST_P(WARSourceTest, DepartmentAndUnitGroupsShowTheTextsTheRowsWouldCarry) {
  conn->execute("update _Depts set dpt_OtherName = 'other ' || dpt_Name");
  conn->execute("update _WOrgUnits set ou_OName = 'o' || ou_Code where ou_Code <> '11'");
  conn->execute(
      "update _WMainInf set mi_Dept = 2, mi_OrgUnitKey = (select ou_Key from _WOrgUnits where ou_Code = '9') "
      "where mi_Month = 2 and mi_FixKey = ?",
      {DbValue(fixKey(1))});
  conn->execute(
      "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
      "select 7, 7, 's7', 'n', 2, ou_Key from _WOrgUnits where ou_Code = '111'");
  const TWPrgCompiled c = WPrgStore::Compile(*conn, wpkOther, 0, QStringLiteral("A1 = 0 ;"), nullptr);
  ASSERT_TRUE(c.Ok) << c.Error.toStdString();
  conn->execute("insert into _WOtherPrgs (op_Code, op_Name, op_Symbols, op_Zex) values (1, 'r', ?, ?)",
                {DbValue(c.Symbols), DbValue::fromBlob(c.Code)});
  auto report = [&](bool withProgram) {
    p = std::make_unique<TWARSourceParams>(0);
    p->StMonth = 1;
    p->EndMonth = 3;
    p->DeptOUParams->DeptNums = QStringLiteral("AA");
    p->MainParams->HasMainDataMode = 0;
    if (withProgram)
      p->ReportPrgKey = number("select op_Key from _WOtherPrgs");
    for (int k : {walDept, walOrgUnit})
      p->Levels->Add()->Kind = k;
    p->Conds->Use(QStringLiteral("mi_MA20"), QString());
    EXPECT_EQ(p->LeavesOutTexts(0), !withProgram);
    rep = warReportDataSet(2, 1);
    TWARCalcer::Execute(*p, *rep, nullptr);
    QStringList rows;
    for (rep->First(); !rep->Eof(); rep->Next()) {
      QStringList cells;
      for (int i = 0; i < rep->Fields().Count(); ++i)
        cells << rep->Fields()[i]->AsString();
      rows << cells.join(QLatin1Char('|'));
    }
    return rows;
  };
  const QStringList byKey = report(false), fromRows = report(true);
  EXPECT_EQ(byKey.join(QLatin1Char('\n')).toStdString(), fromRows.join(QLatin1Char('\n')).toStdString());
  // Department 1: persons 1 to 3 in unit 111 but person 1's second month;
  // department 2: person 7 in unit 111, persons 4 to 6 and person 1's
  // second month in unit 9.
  QStringList groups;
  for (rep->First(); !rep->Eof(); rep->Next())
    if ((field("agr_Kind") & ~0xff) != warkCancel)
      groups << QStringList{rep->FieldByName(QStringLiteral("agr_CodeName"))->AsString(),
                            rep->FieldByName(QStringLiteral("agr_OName"))->AsString(),
                            rep->FieldByName(QStringLiteral("agr_PrevLvlCodeName"))->AsString()}
                    .join(QLatin1Char('/'));
  const QString one = QString::number(number("select dpt_Code from _Depts where dpt_Num = 1"));
  const QString two = QString::number(number("select dpt_Code from _Depts where dpt_Num = 2"));
  EXPECT_EQ(groups.join(QLatin1Char('|')).toStdString(),
            QStringList({"one//", "111  A1x/o111/" + one + "  one", one + "  one/other one/  ", "two//",
                         "111  A1x/o111/" + two + "  two", "9  u/o9/" + two + "  two",
                         two + "  two/other two/  "})
                .join(QLatin1Char('|'))
                .toStdString());
}

// The unit level groups under the unit itself, or under its ancestor at a
// fixed tree level when the unit lies below it.
TEST_P(WARSourceTest, AUnitLevelGroupsUnderTheUnitOrItsAncestorAtTheLevel) {
  struct {
    int ouMode, ouLevel;
    QStringList groups;
  } cases[] = {
      {0, 3, {"A1x=3", "u=3"}},
      {1, 1, {"A=3", "u=3"}},
      {1, 2, {"A1=3", "u=3"}},
      {1, 3, {"A1x=3", "u=3"}},
  };
  for (const auto& c : cases) {
    p = std::make_unique<TWARSourceParams>(0);
    p->StMonth = p->EndMonth = 2;
    p->AddNamePathTitle = false;
    p->DeptOUParams->DeptNums = QStringLiteral("AA");
    TWARLevel* l = p->Levels->Add();
    l->Kind = walOrgUnit;
    l->OUMode = c.ouMode;
    l->OULevel = c.ouLevel;
    p->Conds->Use(QStringLiteral("mi_MA20"), QStringLiteral("<_VQXML AggOp=\"1\"/>"));
    rep = warReportDataSet(1, 1);
    TWARCalcer::Execute(*p, *rep, nullptr);
    QStringList groups;
    for (rep->First(); !rep->Eof(); rep->Next())
      groups << rep->FieldByName(QStringLiteral("agr_Name"))->AsString() + QLatin1Char('=') + QString::number(amount());
    EXPECT_EQ(groups, c.groups) << c.ouMode << "/" << c.ouLevel;
  }
}

// The report's own dataset as a designed form uses it: its columns come
// from the form's payroll fields and their parameters, the server returns
// it without rows, and the calculator fills it.
TEST_P(WARSourceTest, TheReportDatasetComesBackEmptyWithItsColumnsAndIsFilled) {
  TWAggedRepDD_DM* module = WAggedRepDD_DM ? nullptr : Create<TWAggedRepDD_DM>(nullptr);
  struct Free {
    TWAggedRepDD_DM* m;
    ~Free() {
      if (m)
        m->Free();
    }
  } freeModule{module};
  p = std::make_unique<TWARSourceParams>(0);
  p->StMonth = 1;
  p->EndMonth = 3;
  p->AddNamePathTitle = false;
  p->DeptOUParams->DeptNums = QStringLiteral("AA");
  for (int k : {walDept, walMonth})
    p->Levels->Add()->Kind = k;
  auto mngr = WAggedRepDD().MakeARDDMngr();
  TDynamicCDS ds;
  ds.SetDataDef(mngr->DataDef());
  ds.ProviderName = QString::fromLatin1(TheDSPName);
  ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  ds.Host = app;
  TDataSetDef* def = ds.GetDataSetDef(nullptr);
  def->OnUseField = [this](QString& name, QString& sql, const TDDField* fd, TDataSetDef*, TObject*, const QString& xml,
                           bool& changed) { WARUseField(*p->Conds, name, sql, fd, xml, changed); };
  struct {
    const char* field;
    const char* params;
    const char* used;
  } uses[] = {
      {"agr_Name", "", "agr_Name"},
      {"agr_LvlNamePath", "", "agr_LvlNamePath"},
      {"mi_MA20", "", "afld_0"},
      {"mi_MA20", "<_VQXML AggOp=\"1\"/>", "afld_1"},
      {"mi_MA20", "", "afld_0"},
      {"mi_MA21", "<_VQXML AggOp=\"1\"/>", "afld_2"},
      {"mi_MA21", "<_VQXML AggOp=\"3\"/>", "afld_3"},
  };
  for (const auto& u : uses) {
    QString name = QLatin1String(u.field);
    def->UseField(name, nullptr, QLatin1String(u.params));
    EXPECT_EQ(name, QLatin1String(u.used)) << u.field << " " << u.params;
  }
  WARAddLevelDataFields(*def, p->Levels->Count());
  ds.OpenOrCreate();
  EXPECT_EQ(ds.RecordCount(), 0);
  ASSERT_NE(ds.FindField(QStringLiteral("afld_2")), nullptr);
  EXPECT_EQ(ds.FindField(QStringLiteral("afld_2"))->DataType(), TFieldType::ftInteger) << "a counted duration";
  EXPECT_EQ(ds.FindField(QStringLiteral("afld_3"))->DataType(), TFieldType::ftFloat);
  ASSERT_NE(ds.FindField(QStringLiteral("agr_LevelData1")), nullptr);
  EXPECT_EQ(ds.FindField(QStringLiteral("agr_OName")), nullptr) << "a field no control uses is not read";

  TWARCalcer::Execute(*p, ds, nullptr);
  std::map<QString, double> sums;
  double count = 0;
  for (ds.First(); !ds.Eof(); ds.Next())
    if ((ds.FieldByName(QStringLiteral("agr_Kind"))->AsInteger() & ~0xff) == warkGroup) {
      sums[QStringLiteral("%1:%2")
               .arg(ds.FieldByName(QStringLiteral("agr_LevelData0"))->AsInteger())
               .arg(ds.FieldByName(QStringLiteral("agr_LevelData1"))->AsInteger())] =
          ds.FieldByName(QStringLiteral("afld_0"))->AsFloat();
      count += ds.FieldByName(QStringLiteral("afld_1"))->AsFloat();
    }
  EXPECT_EQ(sums, sqlGroups(1, 3));
  EXPECT_EQ(count, 18);
  EXPECT_TRUE(ds.ReadOnly);
}

// Levels of an enumeration field: its members, or the accounts the
// members post to (the account key read through the member's join).
TEST_P(WARSourceTest, EnumerationLevelsGroupByMemberOrByTheMembersAccount) {
  const QString without = QString::fromUtf8("بدون grade (پپ)");
  struct {
    int kind;
    bool hideNulls;
    const char* caption;
    QStringList groups;
  } cases[] = {
      {walEnum, true, "grade (پپ)", {"grade 4=2", "grade 7=2", "grade 9=1"}},
      {walEnum, false, "grade (پپ)", {"grade 4=2", "grade 7=2", "grade 9=1", without + "=1"}},
      {walEnumAcc, true, "حساب grade (پپ)", {"acc one=3", "acc two=2"}},
  };
  for (const auto& c : cases) {
    p = std::make_unique<TWARSourceParams>(0);
    p->StMonth = p->EndMonth = 2;
    p->AddNamePathTitle = false;
    p->DeptOUParams->DeptNums = QStringLiteral("AA");
    TWARLevel* l = p->Levels->Add();
    l->Kind = c.kind;
    l->HideNulls = c.hideNulls;
    l->EnumWFC = 1;
    l->EnumFieldNum = 5;
    p->Conds->Use(QStringLiteral("mi_MA20"), QStringLiteral("<_VQXML AggOp=\"1\"/>"));
    rep = warReportDataSet(1, 1);
    TWARCalcer::Execute(*p, *rep, nullptr);
    QStringList groups;
    for (rep->First(); !rep->Eof(); rep->Next()) {
      groups << rep->FieldByName(QStringLiteral("agr_Name"))->AsString() + QLatin1Char('=') + QString::number(amount());
      EXPECT_EQ(rep->FieldByName(QStringLiteral("agr_KindStr"))->AsString(), QString::fromUtf8(c.caption));
    }
    // Where the rows without a member sort is the backend's choice.
    groups.sort();
    QStringList expected = c.groups;
    expected.sort();
    EXPECT_EQ(groups, expected) << c.kind << " " << c.hideNulls;
  }
}

// Without a report program the source reads only what the levels and the
// columns read: a person level still groups by the person's number and
// names, and the records with back pay stay hidden when asked (the
// condition reads the back-pay count, which no column shows). Each case
// against the pay of the persons and months it keeps.
TEST_P(WARSourceTest, WhatTheSourceLeavesOutStillGroupsAndFilters) {
  // Person 2's salary of month 2 has a back-pay run.
  conn->execute(
      "insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) select ?, min(u_Num), 2, "
      "'bp' from _Users",
      {DbValue::fromDateTime(Now())});
  conn->execute(
      "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month) select "
      "bpl_Key, mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, 2 from _WBPLog, _WMainInf, _WFixInf where mi_FixKey = "
      "fi_Key and fi_Num = 2 and mi_Month = 2");
  const struct {
    const char* name;
    int level;
    bool hideBPed;
    std::map<int, double> byKey;  // person number or month: pay
  } cases[] = {
      {"person level", walFix, false, {}},
      {"months, back pay shown", walMonth, false, {}},
      {"months, back pay hidden", walMonth, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    p = std::make_unique<TWARSourceParams>(0);
    p->StMonth = 1;
    p->EndMonth = 3;
    p->AddNamePathTitle = false;
    p->DeptOUParams->DeptNums = QStringLiteral("AA");
    p->MainParams->HideBPedRecs = c.hideBPed;
    p->Levels->Add()->Kind = c.level;
    p->Conds->Use(QStringLiteral("mi_MA20"), QString());
    rep = warReportDataSet(1, 1);
    TWARCalcer::Execute(*p, *rep, nullptr);
    std::map<int, double> expected;
    for (int n = 1; n <= 6; ++n)
      for (int m = 1; m <= 3; ++m)
        if (!(c.hideBPed && n == 2 && m == 2))
          expected[c.level == walFix ? n : m] += pay(n, m);
    std::map<int, double> shown;
    QStringList names;
    for (rep->First(); !rep->Eof(); rep->Next()) {
      const int key = c.level == walFix
                          ? number("select fi_Num from _WFixInf where fi_Key = ?", {DbValue(field("agr_LevelData0"))})
                          : field("agr_LevelData0");
      shown[key] = amount();
      if (c.level == walFix)
        names << rep->FieldByName(QStringLiteral("agr_CodeName"))->AsString();
    }
    EXPECT_EQ(shown, expected);
    if (c.level == walFix) {
      ASSERT_EQ(names.size(), 6);
      // The number, two blanks and the surname and name.
      EXPECT_TRUE(names[0].startsWith(QStringLiteral("1  "))) << names[0].toStdString();
      const QString fullName = conn->scalar("select fi_Surname from _WFixInf where fi_Num = 1").toString();
      EXPECT_TRUE(names[0].contains(fullName)) << names[0].toStdString();
    }
  }
}

// The chosen form's report program runs over the source rows before they
// are totalled: a column of its variable totals what it wrote, in the
// programs' scale (an amount at 100 times its stored value), while the pay
// column shows the stored amounts.
TEST_P(WARSourceTest, TheReportProgramsVariableIsTotalledLikeAField) {
  const TWPrgCompiled c = WPrgStore::Compile(*conn, wpkOther, 0, QStringLiteral("A1 = MA20 * 2 ;"), nullptr);
  ASSERT_TRUE(c.Ok) << c.Error.toStdString();
  conn->execute("insert into _WOtherPrgs (op_Code, op_Name, op_Symbols, op_Zex) values (1, 'r', ?, ?)",
                {DbValue(c.Symbols), DbValue::fromBlob(c.Code)});
  p = std::make_unique<TWARSourceParams>(0);
  p->StMonth = 1;
  p->EndMonth = 3;
  p->AddNamePathTitle = false;
  p->DeptOUParams->DeptNums = QStringLiteral("AA");
  p->ReportPrgKey = number("select op_Key from _WOtherPrgs");
  p->Levels->Add()->Kind = walDept;
  p->Conds->Use(QStringLiteral("mi_MA20"), QString());
  p->Conds->Use(QStringLiteral("var_VAR1"), QString());
  rep = warReportDataSet(1, 2);
  TWARCalcer::Execute(*p, *rep, nullptr);
  ASSERT_EQ(rep->RecordCount(), 2);
  for (rep->First(); !rep->Eof(); rep->Next()) {
    EXPECT_GT(amount(0), 0);
    EXPECT_DOUBLE_EQ(amount(1), 2 * WAmountScale * amount(0)) << field("agr_LevelData0");
  }
}

}  // namespace

VIVUR_ACC_ROADS(WARSourceTest);
