// The payroll definition tables on both backends: their constraints under
// the names the error tables translate, and the engine over them through
// the server's connection (field managers, constants of a month, event
// functions over an event table of the test's own).
#include "client/RequestEval.h"
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/language/WCompiler.h"
#include "payroll/language/WRecMngr.h"
#include "payroll/language/WTRFuncMngr.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

// Runs statements on the schema database of the base fixture and reports which constraint refused
// them.
class PayrollTables : public SchemaDbTest {
 protected:
  // Expanding through the dialect lets one text serve both backends, with marks such as {IDENTITY}
  // and {MONEY} replaced by the backend's own words.
  void exec(const QString& sql, const QVector<DbValue>& params = {}) {
    conn->execute(conn->dialect().expand(sql), params);
  }
  int key(const QString& sql) { return conn->scalar(sql).toInt(); }
  // The constraint a refused statement names; empty when it passed.
  QString refusal(const QString& sql) {
    // Only a database error is caught, so any other exception fails the test instead of passing
    // for a refusal.
    try {
      exec(sql);
    } catch (const EDbError& e) {
      return e.Constraint;
    }
    return QString();
  }
  // Adds a personnel field and returns its key. The last argument is one optional "column=value"
  // pair, split at its first equals sign: "fd_DefFloat=250000" adds fd_DefFloat to the columns and
  // 250000 to the values. The value goes in unquoted, so a text would have to bring its own
  // quotes.
  int fixField(int order, int num, const char* name, int type, const QString& more = QString()) {
    exec(QStringLiteral("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType%1) values (%2, %3, '%4', %5%6)")
             .arg(more.isEmpty() ? QString() : QStringLiteral(", ") + more.section(QLatin1Char('='), 0, 0))
             .arg(order)
             .arg(num)
             .arg(QString::fromUtf8(name))
             .arg(type)
             .arg(more.isEmpty() ? QString() : QStringLiteral(", ") + more.section(QLatin1Char('='), 1)));
    // The highest key is the new row's, because keys grow and nothing else inserts fields in
    // between.
    return key(QStringLiteral("select max(fd_Key) from _WFixDef"));
  }
};

}  // namespace

// The rows stored first are what the later cases collide with. Each case is meant to break one
// constraint only, since with two broken the name reported could depend on the backend.
TEST_P(PayrollTables, ConstraintsCarryTheirErrorNames) {
  exec("insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'g')");
  const int group = key("select eg_Key from _WEnumGroups");
  exec(QStringLiteral("insert into _WEnums (en_GroupKey, en_Code, en_Name) values (%1, 1, 'm')").arg(group));
  exec("insert into _WFixDef (fd_Num, fd_Name, fd_DataType) values (1, 'a', 0)");
  exec("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k')");
  exec("insert into _WSysPrgs (sp_Month) values (5)");
  exec("insert into _WOtherPrgs (op_Code, op_Name) values (1, 'p')");
  exec("insert into _WProcessDef (pd_Code, pd_Name) values (1, 'p')");
  exec("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
  const int unit = key("select ou_Key from _WOrgUnits");
  // The child has number 1 like its parent and still passes, because a unit's number has to be
  // unique only among units of the same parent.
  exec(QStringLiteral("insert into _WOrgUnits (ou_ParentKey, ou_Num, ou_Name) values (%1, 1, 'child')").arg(unit));
  // Refused rows leave nothing behind, so number 2 can serve again and again. The unit case
  // without a parent matters on its own: two first-level units must collide although their parent
  // key is null, which unique indexes do not treat alike on every database.
  const struct {
    const char* sql;
    const char* constraint;
  } cases[] = {
      {"insert into _WFixDef (fd_Num, fd_Name, fd_DataType) values (1, 'b', 0)", "IX__WFixDef_Num"},
      {"insert into _WFixDef (fd_Num, fd_Name, fd_DataType) values (2, 'b', 14)", "CK__WFixDef_DataType"},
      {"insert into _WFixDef (fd_Num, fd_Name, fd_DataType) values (2, 'b', 6)", "CK__WFixDef_NotNullEnumGroupKey"},
      {"insert into _WFixDef (fd_Num, fd_Name, fd_DataType, fd_StrLen) values (2, 'b', 9, 0)", "CK__WFixDef_StrLen"},
      {"insert into _WFixDef (fd_Num, fd_Name, fd_DataType, fd_RangeCtrl, fd_MinInt, fd_MaxInt) values (2, 'b', 5, 3, "
       "9, 1)",
       "CK__WFixDef_IntRange"},
      {"insert into _WFixDef (fd_Num, fd_Name, fd_DataType, fd_MinInt) values (2, 'b', 4, 1)",
       "CK__WFixDef_NullMinInt"},
      {"insert into _WFixDef (fd_Num, fd_Name, fd_DataType, fd_Nullable) values (2, 'b', 7, 0)",
       "CK__WFixDef_NotNullDefCurrUnit"},
      {"insert into _WWRDef (wrd_Num, wrd_Name, wrd_DataType, wrd_RangeCtrl) values (2, 'b', 0, 4)",
       "CK__WWRDef_RangeCtrl"},
      {"insert into _WMainDef (md_Num, md_Name, md_DataType, md_RefKind) values (2, 'b', 0, 1)",
       "CK__WMainDef_NotNullRefFixFieldKey"},
      {"insert into _WMainDef (md_Num, md_Name, md_DataType, md_RefKind) values (2, 'b', 0, 3)",
       "CK__WMainDef_RefKind"},
      {"insert into _WMainDef (md_Num, md_Name, md_DataType, md_RefKind, md_RefFixFieldKey) values (2, 'b', 0, 1, 999)",
       "FK__WMainDef__WFixDef"},
      {"insert into _WTransDef (trd_Num, trd_Name, trd_DataType, trd_TransKindKey) values (2, 'b', 0, 999)",
       "FK__WTransDef__WTransKinds"},
      {"insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k2')", "IX__WTransKinds_Code"},
      {"insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'g2')", "IX__WEnumGroups_Code"},
      {"insert into _WSysPrgs (sp_Month) values (5)", "IX__WSysPrgs_Month"},
      {"insert into _WSysPrgs (sp_Month) values (0)", "CK__WSysPrgs_Month"},
      {"insert into _WSysPrgs (sp_Month, sp_PostInserter) values (6, 999)", "FK__WSysPrgs__PostInserter"},
      {"insert into _WOtherPrgs (op_Code, op_Name) values (1, 'q')", "IX__WOtherPrgs_Code"},
      {"insert into _WOtherPrgs (op_Code, op_Name, op_Modifier) values (2, 'q', 999)", "FK__WOtherPrgs__Modifier"},
      {"insert into _WProcessDef (pd_Code, pd_Name) values (1, 'q')", "IX__WProcessDef_Code"},
      {"insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'first level twice')", "IX__WOrgUnits_ParentKeyNum"},
      {"insert into _WOrgUnits (ou_Num, ou_Name, ou_CDC) values (2, 'v', 10)", "CK__WOrgUnits_CDC"},
  };
  // Names are compared in lower case, so the case a backend reports them in does not matter.
  for (const auto& c : cases)
    EXPECT_EQ(refusal(QString::fromLatin1(c.sql)).toLower(), QString::fromLatin1(c.constraint).toLower()) << c.sql;
  // The same number under another parent, and a group's member code in another group, are fine.
  EXPECT_EQ(
      refusal(QStringLiteral("insert into _WOrgUnits (ou_ParentKey, ou_Num, ou_Name) values (%1, 2, 'c')").arg(unit)),
      QString());
  // The group already has a member with code 1, so this second one is refused by the index over
  // group and code.
  EXPECT_EQ(
      refusal(QStringLiteral("insert into _WEnums (en_GroupKey, en_Code, en_Name) values (%1, 1, 'm')").arg(group))
          .toLower(),
      QStringLiteral("ix__wenums_groupcode"));
}

// Definitions are stored out of order and refer to one another, so the test shows both that
// loading sorts by the order column and that references end up as pointers to the loaded fields.
TEST_P(PayrollTables, TheServerManagersLoadInOrderAndResolveReferences) {
  // Stored first but ordered third. Field 10 comes first and refers to this one, so its reference
  // can be resolved only once the later field is loaded too.
  const int unitField = fixField(3, 30, "ارز", 7);
  fixField(1, 10, "مبلغ ارزي", 1, QStringLiteral("fd_CurrUnitFieldKey=%1").arg(unitField));
  const int salary = fixField(2, 20, "حقوق پايه", 0, QStringLiteral("fd_DefFloat=250000"));
  exec("insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (1, 5, 'روز', 5)");
  exec(QStringLiteral("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RefKind, md_RefFixFieldKey) "
                      "values (1, 12, 'پايه', 0, 1, %1)")
           .arg(salary));
  exec("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (2, 13, 'خالص', 0)");
  exec("insert into _WTransKinds (trk_Code, trk_Name, trk_Restricted) values (1, 'مرخصي', 1)");
  exec("insert into _WTransKinds (trk_Code, trk_Name) values (2, 'اضافه کار')");
  const int leave = key("select trk_Key from _WTransKinds where trk_Code = 1");
  const int overtime = key("select trk_Key from _WTransKinds where trk_Code = 2");
  // The length is passed as text so that the word NULL can go in unquoted where a field has none.
  const char* trans =
      "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey, trd_StrLen) "
      "values (%1, %2, 'f', %3, %4, %5)";
  exec(QString::fromLatin1(trans).arg(1).arg(1).arg(0).arg(leave).arg("NULL"));
  // Of the event fields this is the one with type 9 and a length, and the column list below leaves
  // it out.
  exec(QString::fromLatin1(trans).arg(2).arg(2).arg(9).arg(leave).arg(20));
  exec(QString::fromLatin1(trans).arg(3).arg(3).arg(5).arg(overtime).arg("NULL"));
  exec(QString::fromLatin1(trans).arg(4).arg(4).arg(13).arg(leave).arg("NULL"));

  TWSrvFieldMngrs m(*conn);
  m.Load();
  ASSERT_EQ(m.Fix.Count(), 3);
  EXPECT_EQ(m.Fix.Items(0)->Num, 10);
  EXPECT_EQ(m.Fix.Items(2)->Num, 30);
  // Pointers are compared, not numbers: the reference must be the manager's own object for field
  // 30.
  EXPECT_EQ(m.Fix.FindByNum(10)->CurrUnitField, m.Fix.FindByNum(30));
  EXPECT_EQ(m.Fix.FindByNum(20)->DefFloat, 250000);
  auto* ref = dynamic_cast<TWMainFieldDef*>(m.Main.FindByNum(12));
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->RefFixField, m.Fix.FindByNum(20));
  EXPECT_EQ(m.WR.FindByNum(5)->DataType, 5);
  auto* leaveField = dynamic_cast<TWTransFieldDef*>(m.Trans.FindByNum(1));
  ASSERT_NE(leaveField, nullptr);
  // The flag comes from the field's event kind, not from the field's own row: leave is stored as
  // restricted, overtime is not.
  EXPECT_TRUE(leaveField->Restricted);
  EXPECT_FALSE(dynamic_cast<TWTransFieldDef*>(m.Trans.FindByNum(3))->Restricted);
  QString cols;
  int count = 0;
  // Asked for leave only, the list has fields 1 and 4. Field 3 belongs to overtime, and field 2 is
  // passed over for its type, so the count is 2 and not 3.
  m.Trans.BuildColumnList(cols, wrkTrans, count, leave);
  EXPECT_EQ(cols, QStringLiteral("wtr_TR1, wtr_TR4"));
  EXPECT_EQ(count, 2);
}

// The stamp of the definitions changes with every write of a definition
// table or an event kind, on this connection or any other, and only then;
// a change rolled back takes its stamp with it.
TEST_P(PayrollTables, EveryWriteOfTheDefinitionsGivesThemANewStamp) {
  auto stamp = [this] { return conn->scalar("select wds_Stamp from _WDefsStamp where wds_Key = 1").toString(); };
  ASSERT_FALSE(stamp().isEmpty()) << "a new database has its stamp";
  exec("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k')");
  const int kindKey = key("select trk_Key from _WTransKinds where trk_Code = 1");
  // The cases run in order, each on the rows the earlier ones left, so they cannot be reordered
  // freely. The update that matches no row must keep the stamp, and so must the two tables at the
  // end, which are not field definitions or event kinds.
  const struct {
    const char* sql;
    bool changes;
  } cases[] = {
      {"insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'f', 0)", true},
      {"update _WFixDef set fd_Name = 'g'", true},
      {"update _WFixDef set fd_Name = 'g' where fd_Num = 99", false},
      {"insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (1, 2, 'w', 0)", true},
      {"update _WWRDef set wrd_Order = 3", true},
      {"insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 3, 'm', 0)", true},
      {"update _WMainDef set md_RemainInBP = 1", true},
      {"insert into _WTransKinds (trk_Code, trk_Name) values (2, 'k2')", true},
      {"update _WTransKinds set trk_Restricted = 1 where trk_Code = 1", true},
      {"insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) "
       "values (1, 4, 't', 0, %1)",
       true},
      {"update _WTransDef set trd_Name = 'u'", true},
      {"delete from _WTransDef", true},
      {"delete from _WTransKinds where trk_Code = 2", true},
      {"delete from _WMainDef", true},
      {"delete from _WWRDef", true},
      {"delete from _WFixDef", true},
      {"insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')", false},
      {"insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'e')", false},
  };
  for (const auto& c : cases) {
    const QString before = stamp();
    // Plain replacement leaves the statements without a %1 untouched, so the same line serves
    // every case.
    exec(QString::fromLatin1(c.sql).replace(QLatin1String("%1"), QString::number(kindKey)));
    EXPECT_EQ(stamp() != before, c.changes) << c.sql;
  }
  const QString before = stamp();
  // The stamp is read inside the transaction and again after the rollback. It has to differ in the
  // first reading and be the old one in the second, or managers loaded under the old stamp would
  // be discarded for nothing.
  conn->beginTransaction();
  exec("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 5, 'f', 0)");
  const QString inside = stamp();
  conn->rollback();
  EXPECT_NE(inside, before) << "the writer sees its own change";
  EXPECT_EQ(stamp(), before);
  // A second session's commit is seen by the first.
  auto other = db->open();
  // Nothing in this text needs the dialect, so it goes straight to the second connection, outside
  // any transaction opened here.
  other->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 6, 'f', 0)");
  EXPECT_NE(stamp(), before);
}

// The managers of one stamp are loaded once and shared; a new stamp loads
// them again, a database without a stamp row loads them for every caller.
TEST_P(PayrollTables, TheSharedManagersFollowTheStamp) {
  exec("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 10, 'f', 0)");
  // The counter runs on across tests in the same process, so only its growth from this point is
  // compared.
  const int loads = TWSrvFieldMngrs::CurrentLoads();
  const auto first = TWSrvFieldMngrs::Current(*conn);
  const auto again = TWSrvFieldMngrs::Current(*conn);
  // Two requests under one stamp cost one load and return the same object.
  EXPECT_EQ(TWSrvFieldMngrs::CurrentLoads(), loads + 1);
  EXPECT_EQ(first, again);
  ASSERT_NE(first->Fix.FindByNum(10), nullptr);
  // The cast is needed because the shared managers are handed out as constant, while opening a
  // query is not a constant operation.
  EXPECT_THROW(const_cast<TWSrvFieldMngr&>(first->Fix).OpenQuery(QStringLiteral("1")), Exception)
      << "a shared manager queries no connection";
  exec("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (2, 11, 'g', 0)");
  const auto changed = TWSrvFieldMngrs::Current(*conn);
  // The new field changed the stamp, so this request loads a second time.
  EXPECT_EQ(TWSrvFieldMngrs::CurrentLoads(), loads + 2);
  EXPECT_NE(changed->Fix.FindByNum(11), nullptr);
  EXPECT_EQ(first->Fix.FindByNum(11), nullptr) << "a holder of the old managers keeps them as they were";
  exec("delete from _WDefsStamp");
  // With the stamp row gone there is nothing to compare, so both passes load afresh and the count
  // goes from two to four.
  for (int i = 0; i < 2; ++i)
    EXPECT_NE(TWSrvFieldMngrs::Current(*conn)->Fix.FindByNum(11), nullptr);
  EXPECT_EQ(TWSrvFieldMngrs::CurrentLoads(), loads + 4);
  // The next change makes the row again.
  exec("update _WFixDef set fd_Name = 'h' where fd_Num = 11");
  TWSrvFieldMngrs::Current(*conn);
  TWSrvFieldMngrs::Current(*conn);
  // The update brought the row back, so the two requests share one load again and the total is
  // five.
  EXPECT_EQ(TWSrvFieldMngrs::CurrentLoads(), loads + 5);
}

TEST_P(PayrollTables, AMonthTakesTheConstantsOfTheLatestTableUpToIt) {
  // Gives the stored text of a constants table that holds only constant 1, with the value asked
  // for.
  auto table = [](double v) {
    TWConsts c;
    c.Add(std::make_unique<TWConst>(1, QStringLiteral("ضريب"), wdtFloat, v, 0));
    QString text;
    c.SaveToXMLText(text);
    return text;
  };
  for (const auto& [month, value] : std::vector<std::pair<int, double>>{{30, 1.5}, {36, 2.25}, {45, 3.125}})
    conn->execute(QStringLiteral("insert into _WSysPrgs (sp_Month, sp_TC) values (?, ?)"),
                  {DbValue(month), DbValue(table(value))});
  // Month 38 has a method but no constants. It lies between 36 and 40, so a search by month alone
  // would stop here and find no table.
  conn->execute(QStringLiteral("insert into _WSysPrgs (sp_Month) values (38)"));
  TWSrvConstMngr m(*conn, 40);
  m.Start();
  // The latest table not after month 40 is that of 36; the one of 45 is still to come.
  EXPECT_EQ(m.EffMonth, 36);
  EXPECT_EQ(m.GetConstValue(1), 2.25);
  QString name;
  m.GetConstName(1, name);
  EXPECT_EQ(name, QStringLiteral("ضريب"));
  EXPECT_FALSE(m.HasConst(2));
  // Changing the month moves the choice without another Start: 37 stays with 36, and 50 goes on to
  // 45.
  m.SetMonth(37);
  EXPECT_EQ(m.EffMonth, 36);
  m.SetMonth(50);
  EXPECT_EQ(m.EffMonth, 45);
  EXPECT_EQ(m.GetConstValue(1), 3.125);
  m.SetMonth(0);
  EXPECT_EQ(m.EffMonth, 45) << "no month: the latest";
  // Month 20 is before the first table, that of 30, so Start has nothing to fall back on and must
  // throw.
  TWSrvConstMngr early(*conn, 20);
  try {
    early.Start();
    ADD_FAILURE() << "a month before every table";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SWNoConstsForMonth));
  }
}

namespace {

// Adds an open and a restricted event kind, their fields and event tables, and a few events whose
// totals can be worked out by hand. The kinds have codes 1 and 2, but tables and definitions use
// their keys.
class PayrollEvents : public PayrollTables {
 protected:
  void SetUp() override {
    PayrollTables::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    exec("insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'g')");
    group = key("select eg_Key from _WEnumGroups");
    // Events store a member's key while the functions answer with its code, so the codes 4 and 7
    // are what the tests expect to see.
    for (int code : {4, 7})
      exec(QStringLiteral("insert into _WEnums (en_GroupKey, en_Code, en_Name) values (%1, %2, 'm')")
               .arg(group)
               .arg(code));
    member4 = key("select en_Key from _WEnums where en_Code = 4");
    member7 = key("select en_Key from _WEnums where en_Code = 7");
    exec("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'a')");
    exec("insert into _WTransKinds (trk_Code, trk_Name, trk_Restricted) values (2, 'b', 1)");
    kindA = key("select trk_Key from _WTransKinds where trk_Code = 1");
    kindB = key("select trk_Key from _WTransKinds where trk_Code = 2");
    const char* def =
        "insert into _WTransDef (trd_Num, trd_Name, trd_DataType, trd_TransKindKey, trd_EnumGroupKey) "
        "values (%1, 'f', %2, %3, %4)";
    exec(QString::fromLatin1(def).arg(1).arg(0).arg(kindA).arg("NULL"));   // an amount
    exec(QString::fromLatin1(def).arg(2).arg(6).arg(kindA).arg(group));    // a determinant
    exec(QString::fromLatin1(def).arg(3).arg(4).arg(kindA).arg("NULL"));   // a decimal, null everywhere
    exec(QString::fromLatin1(def).arg(10).arg(5).arg(kindB).arg("NULL"));  // of the restricted kind
    // Both tables get every value column, used or not, so one statement can create them. The
    // number in a column's name is that of the field it holds.
    for (int kind : {kindA, kindB})
      exec(QStringLiteral(
               "CREATE TABLE _WTransInf%1 (wtr_Key {IDENTITY}, wtr_FixKey INTEGER NOT NULL, "
               "wtr_EffDate {DATETIME} NOT NULL, wtr_Series INTEGER NOT NULL, wtr_Num INTEGER NOT NULL, "
               "wtr_DateTime {DATETIME}, wtr_ModifyDateTime {DATETIME}, wtr_Confirmed {BOOL} NOT NULL DEFAULT 1, "
               "wtr_TR1 {MONEY}, wtr_TR2 INTEGER, wtr_TR3 {FLOAT}, wtr_TR10 INTEGER)")
               .arg(kind));
    // Amounts are stored as currency and answered a hundred times larger, so a stored 1 is read as
    // 100 and a stored 50 as 5000.
    start = EncodeDate(2026, 3, 1);
    // Person 1: 100 in force before the month, 200 from its 11th day.
    event(kindA, 1, start - 5, 1, 1, Currency::fromDouble(1), member7);
    event(kindA, 1, start + 10, 1, 2, Currency::fromDouble(2), member4);
    // Same day and series as the event above but a lower number, so it sorts before it although it
    // is stored later. It is not confirmed, which tells the confirmed-only totals from the others.
    event(kindA, 1, start + 10, 1, 1, Currency::fromDouble(3), member7, false);
    // Another person's event inside the same range, which must not show up in the totals of person
    // 1.
    event(kindA, 2, start + 3, 1, 1, Currency::fromDouble(50), member4);
    // Inserted directly because the helper writes only the columns of the first kind. The
    // confirmation is left to its default of 1.
    conn->execute(QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_EffDate, wtr_Series, wtr_Num, wtr_TR10) "
                                 "values (1, ?, 1, 1, 6)")
                      .arg(kindB),
                  {DbValue::fromDateTime(start + 2)});
    // Loaded last, because the managers hold the definitions as they were at loading.
    fields = std::make_unique<TWSrvFieldMngrs>(*conn);
    fields->Load();
  }
  void event(int kind, int fixKey, TDateTime date, int series, int num, Currency amount, int member,
             bool confirmed = true) {
    conn->execute(
        QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_EffDate, wtr_Series, wtr_Num, wtr_Confirmed, "
                       "wtr_TR1, wtr_TR2) values (?, ?, ?, ?, ?, ?, ?)")
            .arg(kind),
        {DbValue(fixKey), DbValue::fromDateTime(date), DbValue(series), DbValue(num), DbValue(confirmed ? 1 : 0),
         DbValue(amount), DbValue(member)});
  }
  // Runs one function over the given fields and returns a result for each, in the same order.
  // Passing no rights means that no restricted kind is granted.
  std::vector<double> call(int code, std::vector<int> nums, TDateTime from, TDateTime to, bool confirmedOnly = false,
                           const TUserInf* rights = nullptr, int fixKey = 1) {
    TWTRFuncMngr f(&fields->Trans, rights);
    std::vector<double> results(nums.size(), 0.0);
    // The end of the range goes before its start in this call, the reverse of the helper's own
    // parameters.
    f.Call(code, nums.data(), confirmedOnly, to, from, fixKey, int(nums.size()), results.data());
    return results;
  }
  int group = 0, member4 = 0, member7 = 0, kindA = 0, kindB = 0;
  TDateTime start = 0;
  std::unique_ptr<TWSrvFieldMngrs> fields;
};

}  // namespace

// Each case can be checked against the events of person 1: 100 from before the month, then 300
// unconfirmed and 200 confirmed, both on its 11th day.
TEST_P(PayrollEvents, AggregatesOverOnePersonsEventsOfARange) {
  // Both ends belong to the range, which makes it 30 days.
  const TDateTime end = start + 29;
  // In the average, 100 counts for the first 10 days though its event is older than the range, and
  // 200 for the other 20: 5000 / 30, about 166.67. The sum takes only events dated inside the
  // range, 200 + 300. Starting ten days earlier brings in all three, so their average is 600 / 3.
  // With both dates 0 the largest of all events is found.
  const struct {
    const char* what;
    int code;
    std::vector<int> nums;
    TDateTime from, to;
    bool confirmedOnly;
    std::vector<double> expected;
  } cases[] = {
      {"day-weighted average", wtfDateAvg, {1}, start, end, true, {(10 * 100.0 + 20 * 200.0) / 30}},
      {"the sum in machine scale", wtfSum, {1}, start, end, false, {500}},
      {"confirmed only", wtfSum, {1}, start, end, true, {200}},
      {"a count of the values", wtfCount, {1, 3}, start - 10, end, false, {3, 0}},
      {"the average of nulls", wtfAvg, {3, 1}, start - 10, end, false, {0, 200}},
      {"the first determinant's code", wtfFirst, {2}, start, end, false, {7}},
      {"the last, by date, series and number", wtfLast, {2, 1}, start, end, false, {4, 200}},
      {"a determinant is no sum", wtfSum, {2}, start, end, false, {0}},
      {"no event in the range", wtfLast, {1}, end + 1, end + 30, false, {0}},
      {"an unknown field", wtfSum, {99, 1}, start, end, false, {0, 500}},
      {"the smallest and largest", wtfMax, {1}, 0, 0, false, {300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<double> got = call(c.code, c.nums, c.from, c.to, c.confirmedOnly);
    ASSERT_EQ(got.size(), c.expected.size());
    // A tolerance is needed because the day-weighted average is not a whole number.
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], c.expected[i], 1e-9) << i;
  }
}

TEST_P(PayrollEvents, FieldsOfTwoKindsAnswerInPairOrderAndARestrictedKindNeedsItsGrant) {
  // One field of the restricted kind is enough to refuse the whole call, although the other field
  // is open to everyone.
  try {
    call(wtfSum, {1, 10}, start, start + 29);
    ADD_FAILURE() << "the restricted kind was read without its grant";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SWTransKindNotGranted));
  }
  TUserInf granted;
  // The grant names the kind by its key, not by its code.
  granted.AddAuxItem(std::make_unique<TUserAuxInf>(false, auxWTransKinds, kindB, QString()));
  // The results follow the fields as asked, not as grouped by kind: field 10 appears twice and is
  // answered twice with 6, and the determinant in between sums to 0.
  const std::vector<double> got = call(wtfSum, {10, 1, 2, 10}, start, start + 29, false, &granted);
  EXPECT_EQ(got, (std::vector<double>{6, 500, 0, 6}));
}

// The loop is asked for by the kind's code, gives nothing for a code that does not exist, and can
// be opened again for another person.
TEST_P(PayrollEvents, AnEventLoopWalksOnePersonsEventsOfARange) {
  TWSrvCPUEnv env(*conn, *fields, nullptr);
  std::unique_ptr<TWAuxTRRecMngr> loop = env.CreateAuxTRRecMngr(1, nullptr);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(env.CreateAuxTRRecMngr(77, nullptr), nullptr);
  // The event from before the month is outside the range, which leaves numbers 1 and 2.
  loop->Open(1, start, start + 29);
  std::vector<std::pair<int, double>> seen;
  for (; !loop->Eof(); loop->Next())
    seen.push_back({loop->GetNum(), loop->GetValue(2)});
  // Sorted before the comparison, so the test does not depend on the order in which the loop
  // visits events of the same day.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::pair<int, double>>{{1, 7}, {2, 4}}));
  // The same loop opened again starts over with the other person's event and keeps nothing of the
  // first walk.
  loop->Open(2, start, start + 29);
  ASSERT_FALSE(loop->Eof());
  EXPECT_DOUBLE_EQ(loop->GetValue(1), 5000);
  EXPECT_EQ(env.EnumCodeByKey(member7, group), 7);
}

// Only month 3 has constants, so a program for month 4 finds constant 5 there. The same sources
// are tried with and without the grant to show that rights are judged while compiling.
TEST_P(PayrollEvents, TheCompilerChecksProgramsAgainstTheDatabasesDefinitions) {
  TWConsts consts;
  consts.Add(std::make_unique<TWConst>(5, QStringLiteral("ضريب"), wdtFloat, 1.5, 0));
  QString text;
  consts.SaveToXMLText(text);
  conn->execute(QStringLiteral("insert into _WSysPrgs (sp_Month, sp_TC) values (?, ?)"), {DbValue(3), DbValue(text)});
  TUserInf granted;
  granted.AddAuxItem(std::make_unique<TUserAuxInf>(false, auxWTransKinds, kindB, QString()));
  // The same TRSUM appears twice: without rights it is refused with 54, with the grant it
  // compiles. The case of month 0 uses the latest table, which has constant 5 but not 6.
  const struct {
    const char* source;
    const TUserInf* rights;
    int month;
    int error;  // 0: compiled
  } cases[] = {
      {"FOREACHTR_GOSUB ( 1 , 10 ) EXIT\n10 A0 = TR1 * TC5 ; RETURN", nullptr, 4, 0},
      {"FOREACHTR_GOSUB ( 77 , 10 )\n10 RETURN", nullptr, 4, 50},
      {"A0 = TC6 ;", nullptr, 0, 2},
      {"TRSUM ( 1 , A0 , TR10 )", nullptr, 4, 54},
      {"TRSUM ( 1 , A0 , TR10 )", &granted, 4, 0},
      {"A0 = TR2 + TR99 ;", &granted, 4, 47},
      {"A0 = MA1 ;", &granted, 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // Rights belong to the environment, so each case needs its own. The compiler gets pointers to
    // it and to the field managers, so they are declared first and outlive it.
    TWSrvCPUEnv env(*conn, *fields, c.rights);
    TWCompiler compiler(QString::fromUtf8(c.source), c.month, wpkPost,
                        {&fields->Fix, &fields->WR, &fields->Main, &fields->Trans, &env});
    int error = 0;
    try {
      compiler.Compile();
    } catch (const EWCompileError& e) {
      error = e.ErrNo;
    }
    EXPECT_EQ(error, c.error);
    // Code is there exactly when compiling succeeded, so a refused program leaves none behind.
    EXPECT_EQ(compiler.Code().isEmpty(), error != 0);
  }
  // The event loop's kind travels in its code.
  TWSrvCPUEnv env(*conn, *fields, nullptr);
  const TWCompileDefs defs{&fields->Fix, &fields->WR, &fields->Main, &fields->Trans, &env};
  // Kind 2 is the restricted one and this environment has no rights, yet the loop compiles, since
  // no field of the kind is read in it.
  TWCompiler loop(QStringLiteral("FOREACHTR_GOSUB ( 2 , 10 )\n10 RETURN"), 4, wpkPost, defs);
  loop.Compile();
  // The last four of these bytes are the 2 from the source, stored with its lowest byte first.
  EXPECT_EQ(loop.Code().mid(5, 5).toHex(' '), QByteArray("2f 02 00 00 00"));
  // A month before every table of constants: the manager's own message.
  TWCompiler early(QStringLiteral("A0 = TC5 ;"), 2, wpkPost, defs);
  // A compile error is caught on its own and counted as a failure, so only the exception of the
  // constants manager, with its own text, passes.
  try {
    early.Compile();
    ADD_FAILURE() << "no constants for month 2";
  } catch (const EWCompileError&) {
    ADD_FAILURE() << "not a compile error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SWNoConstsForMonth));
  }
}

// Parameterized tests run only once their suite is instantiated. The derived fixture is a suite of
// its own, so it needs its own line.
VIVUR_DB_BACKENDS(PayrollTables);
VIVUR_DB_BACKENDS(PayrollEvents);
