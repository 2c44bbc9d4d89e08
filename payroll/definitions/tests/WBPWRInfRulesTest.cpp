// The back-pay worksheet on the server, on both backends, through the local
// broker and over HTTP: request 273 gathers posted salaries into it with
// the caller's rights judged on each stored record, and the worksheet's
// definition (421) only changes a row's reference values and deletes rows,
// each by the row's department and the user who posted its salary.
#include "payroll/definitions/WDataRequests.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/tests/PayrollServerFixture.h"
#include "platform/rtl/DateTime.h"
#include "server/DefinitionProviders.h"

#include <functional>

namespace {

using namespace srvtest;

constexpr int kKeyFlags = pfInUpdate | pfInWhere | pfInKey;
constexpr int kDataFlags = pfInUpdate | pfInWhere;

// The worksheet row's columns as the screen sends them, in this order.
const std::vector<TDefField> kRowFields = {{"bpwri_Key", TFieldType::ftInteger, dftInteger, kKeyFlags, 1},
                                           {"bpwri_MainKey", TFieldType::ftInteger, dftInteger, kDataFlags},
                                           {"bpwri_FixKey", TFieldType::ftInteger, dftInteger, kDataFlags},
                                           {"bpwri_Dept", TFieldType::ftInteger, dftInteger, kDataFlags},
                                           {"bpwri_OrgUnitKey", TFieldType::ftInteger, dftInteger, kDataFlags},
                                           {"bpwri_Month", TFieldType::ftInteger, dftInteger, kDataFlags},
                                           {"bpwri_MA20", TFieldType::ftLargeint, dftInteger, kDataFlags}};
enum RowCol { cKey, cMain, cFix, cDept, cUnit, cMonth, cMA20 };

class WBPWRInfRulesTest : public PayrollServerTest {
 protected:
  void SetUp() override {
    PayrollServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->executeBatch(
        "insert into _Depts (dpt_Code, dpt_Name) values (61, 'a'); "
        "insert into _Depts (dpt_Code, dpt_Name) values (62, 'b'); "
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    own = number("select dpt_Num from _Depts where dpt_Code = 61");
    other = number("select dpt_Num from _Depts where dpt_Code = 62");
    unit = number("select ou_Key from _WOrgUnits where ou_Num = 1");
    // A personnel amount; main field 20 takes its value from it, 21 is the
    // program's own.
    conn->beginTransaction();
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'f', 0)");
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, 1, wdtAmount});
    conn->execute(
        "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RefKind, md_RefFixFieldKey) "
        "select 1, 20, 'r', 0, 1, fd_Key from _WFixDef where fd_Num = 1");
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (2, 21, 'm', 0)");
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 20, wdtAmount, 0, true});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 21, wdtAmount});
    conn->commit();
    conn->execute("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, ? from _Users where u_IsGroup = 0",
                  {DbValue(own)});
    atFullPayroll();
  }

  // A person of a department with his salary of month 4 posted by a user;
  // the main record's key.
  int salary(int dept, int poster, qint64 ma20) {
    const int n = number("select coalesce(max(fi_Num), 0) + 1 from _WFixInf");
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "values (?, ?, 's', 'n', ?, ?)",
        {DbValue(n), DbValue(n), DbValue(dept), DbValue(unit)});
    conn->execute("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) values (?, ?, 4, 'r')",
                  {DbValue::fromDateTime(Now()), DbValue(poster)});
    conn->execute(
        "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime, mi_MA20, "
        "mi_MA21) select (select max(ml_Key) from _WMainLog), fi_Key, ?, ?, 4, ?, ?, 5 from _WFixInf where fi_Num = ?",
        {DbValue(dept), DbValue(unit), DbValue::fromDateTime(Now()), DbValue(ma20), DbValue(n)});
    return number("select max(mi_Key) from _WMainInf");
  }
  Reply add(const Client& c, const QString& keys) {
    return request(c, WDataRequests::AddBPWRRowsReqNo, {{"MainKeys", keys}});
  }
  static QString keys(std::initializer_list<int> list) {
    QStringList out;
    for (int k : list)
      out << QString::number(k);
    return out.join(QStringLiteral(", "));
  }
  // The worksheet as one text: each row's main record, person, department,
  // unit, month and reference value, as its main record names them.
  QString rows() {
    auto cur = conn->query(
        "select bpwri_MainKey, case when bpwri_FixKey = mi_FixKey then 'p' else 'x' end, bpwri_Dept, "
        "case when bpwri_OrgUnitKey = mi_OrgUnitKey then 'u' else 'x' end, bpwri_Month, bpwri_MA20 "
        "from _WBPWRInf inner join _WMainInf on mi_Key = bpwri_MainKey order by bpwri_MainKey");
    QStringList out;
    while (cur->next()) {
      QStringList row;
      for (int i = 0; i < cur->fieldCount(); ++i)
        row << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
      out << row.join(QLatin1Char(' '));
    }
    return out.join(QLatin1Char('\n'));
  }
  // The stored worksheet row of a main record.
  std::vector<QVariant> row(int mainKey) {
    auto cur = conn->query(
        "select bpwri_Key, bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month, bpwri_MA20 "
        "from _WBPWRInf where bpwri_MainKey = ?",
        {DbValue(mainKey)});
    EXPECT_TRUE(cur->next());
    std::vector<QVariant> out;
    for (int i = 0; i < cur->fieldCount(); ++i)
      out.push_back(cur->isNull(i) ? QVariant() : QVariant(qlonglong(cur->value(i).toInt64())));
    return out;
  }
  int write(const Client& c, TDeltaRow r, QStringList* messages = nullptr) {
    TDelta delta;
    delta.Columns = columns(kRowFields);
    delta.Rows.push_back(std::move(r));
    return apply(c, definition(421, QStringLiteral("_WBPWRInf"), kRowFields), delta, messages);
  }
  void fillWorksheet() {
    conn->execute(
        "insert into _WBPWRInf (bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month, bpwri_MA20) "
        "select mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_MA20 from _WMainInf");
  }

  int own = 0, other = 0, unit = 0;
};

}  // namespace

// Each listed salary not yet in the worksheet gets one row, its reference
// value the one the salary was calculated with; one already there stays as
// the user left it.
TEST_P(WBPWRInfRulesTest, AddedSalariesGetOneRowEachStartingFromTheirValues) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    conn->execute("delete from _WBPWRInf");
    conn->execute("delete from _WMainInf");
    const int first = salary(own, c.UserNum, 70000);
    const int second = salary(own, c.UserNum, 0);
    const int third = salary(own, c.UserNum, 120000);
    const Reply r = add(c, keys({first, second}));
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    conn->execute("update _WBPWRInf set bpwri_MA20 = 90000 where bpwri_MainKey = ?", {DbValue(first)});
    const Reply again = add(c, keys({third, first}));
    ASSERT_EQ(again.ErrNo, 0) << again.ErrStr.toStdString();
    EXPECT_EQ(rows(), QStringLiteral("%1 p %4 u 4 90000\n%2 p %4 u 4 0\n%3 p %4 u 4 120000")
                          .arg(first)
                          .arg(second)
                          .arg(third)
                          .arg(own));
  }
}

// A client that skips the adder's checks: a key list that is no list of
// keys, a record that is not there, another department's or another user's
// salary without the facility, or the request without 942 or full use of
// payroll, adds nothing, not even the records of the list that were
// allowed. The clerk: the broker's user holds every facility.
TEST_P(WBPWRInfRulesTest, WhatTheKeysOrTheRightsDoNotAllowAddsNothing) {
  const Client& c = clients[1];
  withhold({WDataRequests::AddBPWROtherDeptsFacility, WDataRequests::AddBPWROthersFacility});
  reloginAt(3);
  const int mine = salary(own, clerkNum, 1);
  const int otherDept = salary(other, clerkNum, 2);
  const int othersSalary = salary(own, meNum, 3);
  const QString refused = QString::fromUtf8(SAccessLevelError);
  const struct {
    const char* what;
    QString keys;
    QString error;  // empty: any error
  } cases[] = {
      {"no keys", QString(), QString()},
      {"a key that is no integer", QStringLiteral("%1,1 or 1=1").arg(mine), QString()},
      {"a key below 1", QStringLiteral("%1,0").arg(mine), QString()},
      {"a key twice", keys({mine, mine}), QString()},
      {"a record that is not there", keys({mine, othersSalary + 100}),
       QString::fromUtf8(WDataRequests::SWMainRecNotFound)},
      {"another department's salary", keys({mine, otherDept}), refused},
      {"a salary another user posted", keys({mine, othersSalary}), refused},
  };
  for (const auto& cs : cases) {
    const Reply r = add(c, cs.keys);
    EXPECT_NE(r.ErrNo, 0) << cs.what;
    if (!cs.error.isEmpty()) {
      EXPECT_EQ(r.ErrStr, cs.error) << cs.what;
    }
  }
  EXPECT_EQ(rows(), QString());
  for (int f : {WDataRequests::AddBPWRRowsFacility, 0}) {
    withhold({f});
    reloginAt(f ? 3 : 2);
    EXPECT_NE(add(c, QString::number(mine)).ErrNo, 0) << f;
  }
  EXPECT_EQ(rows(), QString());
  // With the facilities the same records are added.
  withhold({});
  reloginAt(3);
  const Reply r = add(c, keys({mine, otherDept, othersSalary}));
  EXPECT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 3);
}

// The worksheet's definition changes a row's reference values with 943
// and deletes rows with 941; a row of another department or of a salary
// another user posted needs its facility (1087, 1099 to change, 1085, 1100
// to delete), judged on the stored row; rows are never inserted through
// it, and no other column changes.
TEST_P(WBPWRInfRulesTest, TheWorksheetChangesOnlyReferenceValuesAndDeletesByItsRights) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    conn->execute("delete from _WBPWRInf");
    const int mine = salary(own, c.UserNum, 1);
    fillWorksheet();
    QStringList m;
    EXPECT_EQ(write(c, modified(1, row(mine), {{cMA20, 40000}}), &m), 0) << m.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(row(mine)[cMA20].toLongLong(), 40000);
    EXPECT_GT(write(c, inserted(1, {QVariant(), mine, row(mine)[cFix], own, unit, 4, 5})), 0);
    EXPECT_EQ(write(c, deleted(1, row(mine)), &m), 0) << m.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(number("select count(*) from _WBPWRInf where bpwri_MainKey = ?", {DbValue(mine)}), 0);
  }
  const Client& c = clients[1];
  conn->execute("delete from _WBPWRInf");
  conn->execute("delete from _WMainInf");
  const int mine = salary(own, clerkNum, 1);
  const int otherDept = salary(other, clerkNum, 2);
  const int othersSalary = salary(own, meNum, 3);
  fillWorksheet();
  auto change = [&](int main) { return modified(1, row(main), {{cMA20, 9}}); };
  const struct Case {
    const char* what;
    std::vector<int> needs;  // each refused alone; nothing: refused always
    std::function<TDeltaRow()> delta;
  } cases[] = {
      {"a change", {943}, [&] { return change(mine); }},
      {"a change of another department's row", {943, 1087}, [&] { return change(otherDept); }},
      {"a change of a row of another user's salary", {943, 1099}, [&] { return change(othersSalary); }},
      {"another department's row with the old values a client claims for it",
       {1087},
       [&] {
         std::vector<QVariant> claimed = row(otherDept);
         claimed[cDept] = own;
         return modified(1, claimed, {{cMA20, 9}});
       }},
      {"a delete", {941}, [&] { return deleted(1, row(mine)); }},
      {"a delete of another department's row", {941, 1085}, [&] { return deleted(1, row(otherDept)); }},
      {"a delete of a row of another user's salary", {941, 1100}, [&] { return deleted(1, row(othersSalary)); }},
      {"a new row",
       {},
       [&] {
         return inserted(1, {QVariant(), mine, row(mine)[cFix], own, unit, 4, 5});
       }},
      {"another department for the row",
       {},
       [&] {
         return modified(1, row(mine), {{cDept, other}});
       }},
      {"another month for the row",
       {},
       [&] {
         return modified(1, row(mine), {{cMonth, 5}});
       }},
      {"another main record for the row",
       {},
       [&] {
         return modified(1, row(mine), {{cMain, othersSalary}});
       }},
  };
  const QString before = rows();
  for (const Case& w : cases) {
    for (int f : w.needs) {
      withhold({f});
      reloginAt(3);
      EXPECT_GT(write(c, w.delta()), 0) << w.what << " without " << f;
    }
    if (w.needs.empty()) {
      withhold({});
      reloginAt(3);
      EXPECT_GT(write(c, w.delta()), 0) << w.what;
    }
    EXPECT_EQ(rows(), before) << w.what;
  }
  // Allowed with every facility; without full use of payroll not.
  withhold({});
  reloginAt(2);
  EXPECT_GT(write(c, change(mine)), 0);
  reloginAt(3);
  for (const Case& w : cases) {
    if (w.needs.empty())
      continue;
    QStringList m;
    EXPECT_EQ(write(c, w.delta(), &m), 0) << w.what << ": " << m.join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_EQ(rows(), QString());
}

VIVUR_DB_BACKENDS(WBPWRInfRulesTest);
