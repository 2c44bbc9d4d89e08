// The byte-code machine over the server's environment on both backends:
// constants of the machine's month, month sums over stored main records and
// the last posted month, event functions and event loops over event tables
// of the test's own.
#include "core/SolarDate.h"
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/language/WCPU.h"
#include "payroll/language/WRecMngr.h"
#include "payroll/language/tests/WAsm.h"
#include "platform/db/DbConnection.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>

using namespace WCode;

namespace {

// The fixture fills the tables, then builds the definitions, the environment and one bound record
// over them. A test assembles byte code, passes it to machine(), calls Run with a person's key and
// reads the results back with GetVar.
class WCPUOnDb : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that method, so it has to be
    // asked for here before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    run("UPDATE _orva_SysInf SET orvsys_WBaseYear = 1402, orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 0");
    // The machine reads a month of the posting log and the month sums of
    // the main records: the schema's tables, whose rows the posting writes
    // with their keys and checks, are set aside for two tables of the
    // test's own holding just what it reads.
    run("ALTER TABLE _WMainInf RENAME TO _WMainInfOfSchema");
    run("ALTER TABLE _WMainLog RENAME TO _WMainLogOfSchema");
    run("CREATE TABLE _WMainLog (ml_Key {IDENTITY}, ml_Month INTEGER NOT NULL)");
    run("INSERT INTO _WMainLog (ml_Month) VALUES (5)");
    run("INSERT INTO _WMainLog (ml_Month) VALUES (6)");
    run("CREATE TABLE _WMainInf (mi_Key {IDENTITY}, mi_FixKey INTEGER NOT NULL, mi_Month INTEGER NOT NULL, "
        "mi_MA1 {MONEY})");
    // Person 1 in months 1..7 without month 3: the month number in the program's scale.
    for (int m : {1, 2, 4, 5, 6, 7})
      conn->execute(QStringLiteral("INSERT INTO _WMainInf (mi_FixKey, mi_Month, mi_MA1) VALUES (1, ?, ?)"),
                    {DbValue(m), DbValue(Currency::fromDouble(m / 100.0))});
    // Person 2 has a record in month 1 only. The machine reads amounts a hundredfold, so this 50
    // counts as 5000 in a month sum, while person 1's month 4, stored as 0.04, counts as 4.
    conn->execute(QStringLiteral("INSERT INTO _WMainInf (mi_FixKey, mi_Month, mi_MA1) VALUES (2, 1, ?)"),
                  {DbValue(Currency::fromDouble(50))});
    run("INSERT INTO _WMainDef (md_Order, md_Num, md_Name, md_DataType) VALUES (1, 1, 'm', 0)");
    // Constants are stored as one table per starting month. A machine of month 7 finds no table of
    // its own and uses the one of month 1, giving 1.5; month 8 has its own, giving 2.25.
    for (const auto& [month, value] : std::vector<std::pair<int, double>>{{1, 1.5}, {8, 2.25}}) {
      TWConsts c;
      c.Add(std::make_unique<TWConst>(1, QStringLiteral("ضريب"), wdtFloat, value, 0));
      QString text;
      c.SaveToXMLText(text);
      conn->execute(QStringLiteral("INSERT INTO _WSysPrgs (sp_Month, sp_TC) VALUES (?, ?)"),
                    {DbValue(month), DbValue(text)});
    }
    run("INSERT INTO _WTransKinds (trk_Code, trk_Name) VALUES (1, 'a')");
    run("INSERT INTO _WTransKinds (trk_Code, trk_Name, trk_Restricted) VALUES (2, 'b', 1)");
    const int kindA = conn->scalar(QStringLiteral("SELECT trk_Key FROM _WTransKinds WHERE trk_Code = 1")).toInt();
    kindB = conn->scalar(QStringLiteral("SELECT trk_Key FROM _WTransKinds WHERE trk_Code = 2")).toInt();
    conn->execute(QStringLiteral("INSERT INTO _WTransDef (trd_Num, trd_Name, trd_DataType, trd_TransKindKey) "
                                 "VALUES (1, 'f', 0, ?)"),
                  {DbValue(kindA)});
    conn->execute(QStringLiteral("INSERT INTO _WTransDef (trd_Num, trd_Name, trd_DataType, trd_TransKindKey) "
                                 "VALUES (2, 'g', 5, ?)"),
                  {DbValue(kindB)});
    // The event tables are named by the kind's generated key, whereas the byte code names a kind
    // by its code, 1 or 2.
    for (int kind : {kindA, kindB})
      run(QStringLiteral("CREATE TABLE _WTransInf%1 (wtr_Key {IDENTITY}, wtr_FixKey INTEGER NOT NULL, "
                         "wtr_EffDate {DATETIME} NOT NULL, wtr_Series INTEGER NOT NULL, wtr_Num INTEGER NOT NULL, "
                         "wtr_DateTime {DATETIME}, wtr_ModifyDateTime {DATETIME}, "
                         "wtr_Confirmed {BOOL} NOT NULL DEFAULT 1, wtr_TR1 {MONEY}, wtr_TR2 INTEGER)")
              .arg(kind));
    // Month 7 is Mehr 1402.
    mehr = SolarToDateTime(EncodeSolarDate(1402, 7, 1));
    // Person 1 has three events inside Mehr: 10 and 5 confirmed, 100 not. The fourth, three days
    // before the month, is large enough that any sum reaching back over the month's start would be
    // far off. Person 2 has a single event of 7.
    event(kindA, 1, mehr + 2, 1, 10, true);
    event(kindA, 1, mehr + 20, 2, 5, true);
    event(kindA, 1, mehr + 25, 3, 100, false);
    event(kindA, 1, mehr - 3, 4, 1000, true);
    event(kindA, 2, mehr + 1, 5, 7, true);
    event(kindB, 1, mehr + 1, 6, 0, true);
    fields = std::make_unique<TWSrvFieldMngrs>(*conn);
    fields->Load();
    env = std::make_unique<TWSrvCPUEnv>(*conn, *fields, nullptr);
    // The live record is bound to person 1 in month 7 and stays so whichever person a test runs.
    // Month sums take month 7 from it and the other months from the table.
    live = std::make_unique<TWAuxMainRecMngr>(QStringLiteral("mi_MA1"), &fields->Main, env.get());
    live->LocateMonths(1, 7, 7);
    live->SeekMonth(7);
  }
  // The braces in the statements, such as {MONEY} and {IDENTITY}, are filled in by the
  // connection's dialect, so one text serves both backends.
  void run(const QString& sql) { conn->execute(conn->dialect().expand(sql)); }
  void run(const char* sql) { run(QString::fromLatin1(sql)); }
  void event(int kind, int fixKey, TDateTime date, int num, double amount, bool confirmed) {
    conn->execute(QStringLiteral("INSERT INTO _WTransInf%1 (wtr_FixKey, wtr_EffDate, wtr_Series, wtr_Num, "
                                 "wtr_Confirmed, wtr_TR1) VALUES (?, ?, 1, ?, ?, ?)")
                      .arg(kind),
                  {DbValue(fixKey), DbValue::fromDateTime(date), DbValue(num), DbValue(confirmed ? 1 : 0),
                   DbValue(Currency::fromDouble(amount))});
  }
  // The machine is given plain pointers to the live record and the environment, so it must not
  // outlive the fixture.
  std::unique_ptr<TWCPU> machine(const QByteArray& code, int month = 7) {
    return std::make_unique<TWCPU>(code, QStringLiteral("p"), month, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   live.get(), nullptr, env.get(), 0);
  }
  int kindB = 0;
  TDateTime mehr = 0;
  // The order of these three matters: live is built with pointers into fields and env, and env
  // with a reference to fields. Members are destroyed in reverse order, so each goes before what
  // it refers to.
  std::unique_ptr<TWSrvFieldMngrs> fields;
  std::unique_ptr<TWSrvCPUEnv> env;
  std::unique_ptr<TWAuxMainRecMngr> live;
};

}  // namespace

TEST_P(WCPUOnDb, ConstantsMonthSumsEventFunctionsAndLoopsReadTheDatabase) {
  // Each result goes to a variable of its own, so one run checks them all. The sum asks for months
  // 1 to 20 and the count for -3 to 3, ranges that reach past the stored records at both ends.
  QByteArray code = wasm::line(1) + wasm::op(OpMov, {wasm::var("A0"), wasm::tc(1)}) + wasm::line(2) +
                    wasm::op(OpXSum, {wasm::var("A1"), wasm::ma(1), wasm::num(1), wasm::num(20)}) +
                    wasm::op(OpXCount, {wasm::var("A5"), wasm::ma(1), wasm::num(-3), wasm::num(3)}) + wasm::line(3) +
                    wasm::op(OpTRSum, {wasm::byte(1), wasm::var("A2"), wasm::i32(1)}) +
                    wasm::op(OpTRCountCR, {wasm::byte(1), wasm::var("A6"), wasm::i32(1)}) +
                    wasm::op(OpTRInDate, {wasm::byte(1), wasm::var("A4"), wasm::i32(1), wasm::num(mehr + 21)}) +
                    wasm::line(4);
  // The loop instruction needs its own offset and that of its subroutine, so the size is taken
  // before the loop is appended. One byte of OpExit stands between them: a loop at offset 100 has
  // its subroutine at 101 + EventLoopSize.
  const int loopAt = int(code.size());
  const int sub = loopAt + EventLoopSize + 1;
  // OpExit ends the main program, so the subroutine behind it is entered only through the loop,
  // once for each event. It adds the amount to A3 and the confirmed flag to A7: 1000 + 500 + 10000
  // gives 11500, and 1 + 1 + 0 gives 2.
  code += wasm::eventLoop(loopAt, 1, sub) + wasm::op(OpExit) + wasm::op(OpAdd, {wasm::var("A3"), wasm::tr(1)}) +
          wasm::op(OpAdd, {wasm::var("A7"), wasm::sys(OpdTRConfirmed)}) + wasm::op(OpReturn);
  ASSERT_TRUE(TWCPU::Verify(code));
  auto cpu = machine(code);
  EXPECT_EQ(cpu->LastPosted, 6);
  cpu->Run(1);
  EXPECT_DOUBLE_EQ(cpu->GetVar(0), 1.5) << "the table of month 1 holds for month 7";
  EXPECT_DOUBLE_EQ(cpu->GetVar(1), 1 + 2 + 4 + 5 + 6 + 7) << "to the larger of MO and the last posted month";
  EXPECT_DOUBLE_EQ(cpu->GetVar(5), 2) << "month 3 has no record";
  EXPECT_DOUBLE_EQ(cpu->GetVar(2), 1500) << "confirmed events of Mehr";
  EXPECT_DOUBLE_EQ(cpu->GetVar(6), 3) << "all events of Mehr";
  EXPECT_DOUBLE_EQ(cpu->GetVar(4), 500) << "the last confirmed event up to the date";
  EXPECT_DOUBLE_EQ(cpu->GetVar(3), 11500) << "the loop walks every event of the person in Mehr";
  EXPECT_DOUBLE_EQ(cpu->GetVar(7), 2);
  // Another month: its constants and its events.
  cpu->SetMonth(8);
  // The loop only adds to A3, so the 0 expected below also shows that a run does not start from
  // the 11500 left by the one before.
  cpu->Run(1);
  EXPECT_DOUBLE_EQ(cpu->GetVar(0), 2.25);
  EXPECT_EQ(cpu->GetVar(2), 0);
  EXPECT_EQ(cpu->GetVar(3), 0);
  // The other person's records.
  cpu->SetMonth(7);
  cpu->Run(2);
  EXPECT_DOUBLE_EQ(cpu->GetVar(1), 5000 + 7) << "month 1 is person 2's, the live record the one bound";
  EXPECT_DOUBLE_EQ(cpu->GetVar(3), 700);
}

TEST_P(WCPUOnDb, ARestrictedKindInALoopAndAMonthBeforeEveryTable) {
  QByteArray code = wasm::line(1);
  const int loopAt = int(code.size());
  code += wasm::eventLoop(loopAt, 2, loopAt + EventLoopSize + 1) + wasm::op(OpExit) + wasm::line(9) +
          wasm::op(OpMov, {wasm::var("A0"), wasm::tr(2)}) + wasm::op(OpReturn);
  auto cpu = machine(code);
  try {
    cpu->Run(1);
    ADD_FAILURE() << "a restricted kind was read without its grant";
  } catch (const EWCPUError& e) {
    EXPECT_EQ(e.ErrNo, 15);
    EXPECT_EQ(e.Line, 9);
  }
  // Only the codes 1 and 2 were stored, so code 3 names no kind and the run ends before any event
  // is looked for.
  auto unknown = machine(wasm::eventLoop(0, 3, 0));
  try {
    unknown->Run(1);
    ADD_FAILURE() << "a kind of no code";
  } catch (const EWCPUError& e) {
    EXPECT_EQ(e.ErrNo, 11);
  }
  // With the table of month 1 gone, the only one left starts at month 8, later than the machine's
  // month 7, and a later table is not used for an earlier month.
  run("DELETE FROM _WSysPrgs WHERE sp_Month = 1");
  auto early = machine(wasm::line(3) + wasm::op(OpMov, {wasm::var("A0"), wasm::tc(1)}));
  try {
    early->Run(1);
    ADD_FAILURE() << "no constants before month 8";
  } catch (const EWCPUError& e) {
    EXPECT_EQ(e.ErrNo, 16);
    EXPECT_TRUE(e.message().endsWith(GetWCPUErrorText(16) + QString::fromUtf8(SWNoConstsForMonth)));
  }
}

VIVUR_DB_BACKENDS(WCPUOnDb);
