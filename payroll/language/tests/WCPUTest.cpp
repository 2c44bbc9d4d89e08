// The byte-code machine over hand-assembled code and in-memory records:
// arithmetic and its overflow, rounding, dates and times, arrays,
// subroutines, the system values, writes through the record managers, month
// sums, event fields, the time guard and budget, and the refusals of the
// code check.
#include "core/SolarDate.h"
#include "payroll/language/WCPU.h"
#include "payroll/language/tests/WAsm.h"
#include "payroll/language/tests/WDoubles.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace wtest;
using namespace WCode;

namespace {

// The constants of a month without a database. Each carries both a float and an integer value, and
// they differ, so a test can tell which one the machine took: constant 1 is a float and reads 2.5,
// constant 2 is an integer and reads 7, not 9.5.
class TCPUTestConsts : public TWConstMngr {
 public:
  explicit TCPUTestConsts(int month) : TWConstMngr(month) {
    Consts.Add(std::make_unique<TWConst>(1, QStringLiteral("ضريب"), wdtFloat, 2.5, 0));
    Consts.Add(std::make_unique<TWConst>(2, QStringLiteral("روز"), wdtInteger, 9.5, 7));
  }
  // Both constants are added in the constructor, so a query here would mean the machine went
  // looking for more; the exception makes that show.
  std::unique_ptr<TDataSet> OpenQuery(const QString&, const QVariantList&) override {
    throw Exception(QStringLiteral("no query in this test"));
  }
};

// The environment with the knobs of the tests.
class TCPUTestEnv : public TMemEnv {
 public:
  using TMemEnv::TMemEnv;
  int GetLastPostedMonth() override { return LastPosted; }
  int GetBaseYear() override { return BaseYear; }
  int GetBaseMonth() override { return BaseMonth; }
  bool IsLatinCalendar() override { return Latin; }
  int GetMainCurr() override { return MainCurr; }
  // The columns are noted even when no manager is given, so a test can see what was asked for.
  // Without MainFields the result is null, which the machine reports as error 7.
  std::unique_ptr<TWAuxMainRecMngr> CreateAuxMainRecMngr(const QString& columns) override {
    AuxColumns << columns;
    return MainFields ? std::make_unique<TWAuxMainRecMngr>(columns, MainFields, this) : nullptr;
  }
  // Translates the kind code in the byte code to the key of an event kind: code 1 is key 100, the
  // kind of TR1 and TR3. Any other code, or no TransFields, gives null, which ends the run with
  // error 11.
  std::unique_ptr<TWAuxTRRecMngr> CreateAuxTRRecMngr(int kindCode, TWTRRecMngr* outer) override {
    return kindCode == 1 && TransFields ? std::make_unique<TWAuxTRRecMngr>(100, outer, this, TransFields) : nullptr;
  }
  // The failure hook runs first, so a creation that throws leaves no entry in ConstMonths. The
  // list therefore holds one month for each manager really made.
  std::unique_ptr<TWConstMngr> CreateConstMngr(int month) override {
    if (ConstFailure)
      ConstFailure();
    ConstMonths.push_back(month);
    return std::make_unique<TCPUTestConsts>(month);
  }
  // With BaseMonth 0, payroll month 1 is the first month of BaseYear; a BaseMonth of 3 moves it to
  // the fourth.
  int LastPosted = 0, BaseYear = 1400, BaseMonth = 0, MainCurr = 0;
  bool Latin = false;
  TWFieldMngr* MainFields = nullptr;  // set: month sums find other months
  QStringList AuxColumns;
  std::vector<int> ConstMonths;
  std::function<void()> ConstFailure;
  TWFieldMngr* TransFields = nullptr;  // set: event loops of kind 1 find one event
};

// Main records of other months: month -> column -> value, for person 1.
using TCPUMonths = std::map<int, std::map<QString, double>>;

// The main record's fields, with the selects of other months answered from the fixture's map
// instead of a database. The rows are built when the query fetches, so a test may change the map
// up to that moment.
class TCPUMainFields : public TMemFieldMngr {
 public:
  TCPUMainFields(TTables& t, TWFieldMngr* fix, TWFieldMngr* wr, TCPUMonths& months)
      : TMemFieldMngr(WMainFieldDefClass, t, fix, wr), months_(months) {}
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override {
    auto q = std::make_unique<TFetchQuery>([this](const QString& text, const QVariantList& p) {
      TWQueryDataSet::TRows rows;
      // The columns are read from the statement itself: whatever stands before " from ", split at
      // comma and space. A select written with other spacing would give wrong column names here.
      const QStringList cols = text.section(QStringLiteral(" from "), 0, 0).split(QStringLiteral(", "));
      for (const QString& c : cols) {
        TFieldDef d;
        d.Name = c;
        d.DataType = c == QLatin1String("mi_Month") ? TFieldType::ftInteger : TFieldType::ftCurrency;
        rows.Columns.push_back(d);
      }
      // Counted when the rows are fetched, not when the query is made, so it tells how many
      // statements really ran.
      ++Statements;
      // Person 1's records of the months p[1]..p[2], in month order.
      if (p.size() == 3 && p[0].toInt() == 1)
        for (const auto& [month, values] : months_) {
          if (month < p[1].toInt() || month > p[2].toInt())
            continue;
          QVariantList row;
          // A month that has a record but not this column gives null, not 0. A month missing from
          // the map gives no row at all.
          for (const QString& c : cols)
            row.append(c == QLatin1String("mi_Month") ? QVariant(month)
                       : values.count(c)              ? QVariant(values.at(c))
                                                      : QVariant());
          rows.Rows.push_back(row);
        }
      return rows;
    });
    // The query's callback keeps a pointer to this manager, so the query must not outlive it.
    q->SQL = sql;
    q->Params = params;
    return q;
  }
  int Statements = 0;  // the selects of other months' records

 private:
  TCPUMonths& months_;
};

// A clock that moves only when it is read: it returns Now and then adds Step. With a step of 10000
// the readings are 0, 10000, 20000 and so on; with step 0 time stands still. Reads tells how often
// the machine looked.
class TCPUTestClock : public TWCPUClock {
 public:
  int64_t Milliseconds() override {
    ++Reads;
    const int64_t t = Now;
    Now += Step;
    return t;
  }
  int64_t Now = 0, Step = 0;
  int Reads = 0;
};

// What one run came to. ErrNo 0 means it ended without a runtime error, and the other members then
// keep their defaults.
struct TCPUOutcome {
  int ErrNo = 0, Line = 0;
  int64_t PersNum = 0;
  QString Message;
};

// One person's records in memory and a machine over them. The machine and the record managers work
// through plain pointers to the members here, so the rows and field managers are declared before
// the record managers and outlive them, and a test's machine must be gone before the fixture is.
// What the code writes stays in the rows, so a later machine in the same test finds it.
struct CPUFixture : ::testing::Test {
  TTables tables;
  TCPUTestEnv env{tables};
  TCPUMonths months;
  TMemFieldMngr fix{WFixFieldDefClass, tables};
  TMemFieldMngr wr{WWRFieldDefClass, tables};
  TCPUMainFields main{tables, &fix, &wr, months};
  TMemFieldMngr trans{WTransFieldDefClass, tables};
  TClientDataSet fixRow, wrRow, mainRow, trRow;
  std::unique_ptr<TWFixRecMngr> fixRec;
  std::unique_ptr<TWWRRecMngr> wrRec;
  std::unique_ptr<TWMainRecMngr> mainRec;
  std::unique_ptr<TWTRRecMngr> trRec;
  TUserInf rights;
  // Month and mode are handed over when machine() builds the machine. Changing them afterwards
  // affects the next machine, not one already made.
  int month = 5;
  uint8_t mode = 0;

  void SetUp() override {
    // The answer to the department query: department number 3 has the code 30, and 4 has 40. The
    // tests of DEPT expect the code, not the number.
    tables.Rows[QStringLiteral("dpt_Num, dpt_Code from _Depts")] = TWQueryDataSet::TRows{
        {column("n", TFieldType::ftInteger), column("c", TFieldType::ftInteger)}, {{3, 30}, {4, 40}}};
    define<TWFixFieldDef>(fix, 1, 1, wdtAmount);
    define<TWFixFieldDef>(fix, 2, 2, wdtInteger);
    define<TWMainFieldDef>(main, 11, 1, wdtAmount);
    define<TWMainFieldDef>(main, 12, 2, wdtInteger);
    // MA3 refers to the first personnel field, so REF has one field to copy: fi_FI1 into mi_MA3.
    auto* ref = define<TWMainFieldDef>(main, 13, 3, wdtAmount);
    ref->RefKind = 1;
    ref->RefFixFieldKey = 1;
    ref->RefFixField = static_cast<TWFixFieldDef*>(fix.FindByNum(1));
    define<TWMainFieldDef>(main, 14, 4, wdtText);
    define<TWMainFieldDef>(main, 15, 5, wdtFloat);
    define<TWMainFieldDef>(main, 16, 6, wdtDate);
    // Three event fields for three outcomes: TR1 belongs to kind 100 and can be read, TR2 belongs
    // to kind 200 and is foreign to the test's event, and TR3 is of kind 100 but needs a grant.
    define<TWTransFieldDef>(trans, 21, 1, wdtAmount)->TransKindKey = 100;
    define<TWTransFieldDef>(trans, 22, 2, wdtInteger)->TransKindKey = 200;
    auto* restricted = define<TWTransFieldDef>(trans, 23, 3, wdtInteger);
    restricted->TransKindKey = 100;
    restricted->Restricted = true;
    // The columns are named after the field's number, not its key: the main field with key 11 and
    // number 1 is mi_MA1. A definition added above needs its column here as well.
    AddRowColumns(fixRow, {{"fi_Num", TFieldType::ftInteger},
                           {"fi_CardNum", TFieldType::ftInteger},
                           {"fi_Dept", TFieldType::ftInteger},
                           {"fi_FI1", TFieldType::ftCurrency},
                           {"fi_FI2", TFieldType::ftInteger}});
    AddRowColumns(wrRow, {{"wr_Dummy", TFieldType::ftInteger}});
    AddRowColumns(mainRow, {{"mi_Dept", TFieldType::ftInteger},
                            {"mi_MA1", TFieldType::ftCurrency},
                            {"mi_MA2", TFieldType::ftInteger},
                            {"mi_MA3", TFieldType::ftCurrency},
                            {"mi_MA4", TFieldType::ftWideString},
                            {"mi_MA5", TFieldType::ftFloat},
                            {"mi_MA6", TFieldType::ftDateTime}});
    // TR2 has no column, since the event is of kind 100; its kind must be refused before its value
    // is looked for.
    AddRowColumns(trRow, {{"wtr_TR1", TFieldType::ftCurrency}, {"wtr_TR3", TFieldType::ftInteger}});
    set(fixRow, "fi_Num", 1234);
    set(fixRow, "fi_CardNum", 77);
    set(fixRow, "fi_Dept", 3);
    set(trRow, "wtr_TR1", 12.5);
    set(trRow, "wtr_TR3", 9);
    // The event manager trRec is left null here, so a test starts without a current event and
    // makes one when it needs it.
    fixRec = std::make_unique<TWFixRecMngr>(&fixRow, &fix, &env);
    wrRec = std::make_unique<TWWRRecMngr>(&wrRow, &wr, &env);
    mainRec = std::make_unique<TWMainRecMngr>(wrkMain, &mainRow, &main, &env);
    env.Rights = &rights;
  }
  // Defines a field and returns it in its own type, so the caller can go on to set its kind or
  // reference. The manager must be a TMemFieldMngr or derived from it, because the cast is not
  // checked.
  template <class D>
  D* define(TWFieldMngr& m, int key, int num, int type) {
    return DefineField<D>(static_cast<TMemFieldMngr&>(m), key, num, type);
  }
  static void set(TClientDataSet& ds, const char* name, const QVariant& v) {
    ds.Edit();
    ds.FieldByName(QString::fromLatin1(name))->SetAsVariant(v);
    ds.Post();
  }
  // Reads the column directly, past the record manager, so it shows the stored scale: an amount
  // the program sees as 12345 is 123.45 here. A null column gives an invalid variant, which keeps
  // it apart from a stored 0.
  QVariant stored(const char* name) {
    const TField* f = mainRow.FieldByName(QString::fromLatin1(name));
    return f->IsNull() ? QVariant() : QVariant(f->AsFloat());
  }
  // Builds a machine over the fixture's present records, month and mode. Code that the check
  // refuses makes the constructor throw, so nothing is returned for it.
  std::unique_ptr<TWCPU> machine(const QByteArray& code) {
    return std::make_unique<TWCPU>(code, QStringLiteral("حقوق"), month, fixRec.get(), wrRec.get(), nullptr, nullptr,
                                   nullptr, mainRec.get(), trRec.get(), &env, mode);
  }
  // Runs the code for person key 1; the error, if any.
  TCPUOutcome run(TWCPU& cpu) {
    // Only the machine's own runtime error is turned into an outcome. Anything else, such as an
    // abort, goes on to the test.
    TCPUOutcome out;
    try {
      // The argument is the person's key. The number in error messages is another value, 1234,
      // which comes from fi_Num.
      cpu.Run(1);
    } catch (const EWCPUError& e) {
      out = {e.ErrNo, e.Line, e.PersNum, e.message()};
    }
    return out;
  }
  // A0 after the code.
  double a0(const QByteArray& code) {
    // The machine is kept in a variable because A0 is read from it after the run. An error fails
    // the test but does not stop it; the value A0 had by then is still returned.
    auto cpu = machine(code);
    const TCPUOutcome out = run(*cpu);
    EXPECT_EQ(out.ErrNo, 0) << out.Message.toStdString();
    return cpu->GetVar(0);
  }
  int errorOf(const QByteArray& code) { return run(*machine(code)).ErrNo; }
};

QByteArray cpuMov(const QByteArray& d, const QByteArray& s) { return wasm::op(OpMov, {d, s}); }
// An instruction whose first operand is A0. With no further arguments A0 is both the source and
// the destination, as in ROUND.
QByteArray cpuA0Is(int code, std::initializer_list<QByteArray> args) {
  QByteArray b = wasm::op(code, {wasm::var("A0")});
  for (const QByteArray& a : args)
    b += a;
  return b;
}

}  // namespace

TEST_F(CPUFixture, ArithmeticRoundingAndTheAccumulatorsRange) {
  // Each case runs on a new machine, so A0 starts at 0. ROUND takes halves away from zero, 2.5 to
  // 3 and -2.5 to -3. ROUNDTO works on the double as it is: 1.005 is stored slightly below its
  // written value and gives 1.0. Its number of decimals is itself rounded and kept within 0 to 9,
  // so 2.6 means 3, 12 means 9 and -3 means 0.
  const struct {
    const char* what;
    QByteArray code;
    double a0;
  } cases[] = {
      {"1e200 + 1 stays in range",
       cpuMov(wasm::var("A0"), wasm::num(1e200)) + wasm::op(OpAdd, {wasm::var("A0"), wasm::num(1)}), 1e200},
      {"division by zero gives 0",
       cpuMov(wasm::var("A0"), wasm::num(5)) + wasm::op(OpDiv, {wasm::var("A0"), wasm::num(0)}), 0},
      {"ROUND 2.5", cpuA0Is(OpMov, {wasm::num(2.5)}) + cpuA0Is(OpRound, {}), 3},
      {"ROUND -2.5", cpuA0Is(OpMov, {wasm::num(-2.5)}) + cpuA0Is(OpRound, {}), -3},
      {"ROUNDTO 1.005, 2 (the double lies below)",
       cpuA0Is(OpMov, {wasm::num(1.005)}) + cpuA0Is(OpRoundTo, {wasm::num(2)}), 1.0},
      {"ROUNDTO 2.675, 2.6 rounds p to 3", cpuA0Is(OpMov, {wasm::num(2.675)}) + cpuA0Is(OpRoundTo, {wasm::num(2.6)}),
       2.675},
      {"ROUNDTO p = 12 rounds to 9 decimals",
       cpuA0Is(OpMov, {wasm::num(1.2345678906)}) + cpuA0Is(OpRoundTo, {wasm::num(12)}), 1.234567891},
      {"ROUNDTO a negative p rounds to whole", cpuA0Is(OpMov, {wasm::num(-7.5)}) + cpuA0Is(OpRoundTo, {wasm::num(-3)}),
       -8},
      {"ROUNDTO keeps 18 digits of a large value",
       cpuA0Is(OpMov, {wasm::num(123456789.125)}) + cpuA0Is(OpRoundTo, {wasm::num(2)}), 123456789.13},
      {"ROUNDTO of a small value to nothing", cpuA0Is(OpMov, {wasm::num(0.0004)}) + cpuA0Is(OpRoundTo, {wasm::num(3)}),
       0},
      {"ROUNDTO of 0.0005 up", cpuA0Is(OpMov, {wasm::num(0.0005)}) + cpuA0Is(OpRoundTo, {wasm::num(3)}), 0.001},
      {"ROUND 0.4 to nothing", cpuA0Is(OpMov, {wasm::num(0.4)}) + cpuA0Is(OpRound, {}), 0},
      {"TRUNC toward zero", cpuA0Is(OpMov, {wasm::num(-2.7)}) + cpuA0Is(OpTrunc, {}), -2},
      {"DATESUB of whole days", cpuA0Is(OpDateSub, {wasm::num(45000.9), wasm::num(44990.1)}), 10},
      {"an opcode above 65 does nothing", wasm::op(66) + wasm::op(255) + cpuMov(wasm::var("A0"), wasm::num(4)), 4},
      {"EXIT ends the run", wasm::op(OpExit) + cpuMov(wasm::var("A0"), wasm::num(4)), 0},
      {"a lower-case letter is its upper case", cpuMov(wasm::var("a0"), wasm::num(6)), 6},
      {"a pair of no variable reads 0",
       cpuMov(wasm::var("A0"), wasm::num(3)) + cpuMov(wasm::var("A0"), wasm::byte(3) + wasm::byte('[') + wasm::byte(0)),
       0},
      {"a constant's number", cpuA0Is(OpMov, {wasm::tc(1)}), 2.5},
      {"an integer constant's integer", cpuA0Is(OpMov, {wasm::tc(2)}), 7},
      {"a missing constant", cpuA0Is(OpMov, {wasm::tc(3)}), 0},
      {"a type of no meaning reads 0", cpuA0Is(OpMov, {wasm::num(2)}) + cpuA0Is(OpMov, {wasm::byte(230)}), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(a0(c.code), c.a0);
  }
  // The main currency setting now decides the decimals: with 2, ROUNDMC takes 1.235 to 1.24. It is
  // set after the table, whose cases ran with 0.
  env.MainCurr = 2;
  EXPECT_DOUBLE_EQ(a0(cpuA0Is(OpMov, {wasm::num(1.235)}) + cpuA0Is(OpRoundMC, {})), 1.24);
}

// The product would be 1e400. The run must stop before storing it, name the last line passed,
// which is 3 and not 1, and give the personnel number rather than the key.
TEST_F(CPUFixture, OverflowStopsWithItsLineAndThePerson) {
  const QByteArray code = wasm::line(1) + cpuMov(wasm::var("A0"), wasm::num(1e200)) + wasm::line(3) +
                          wasm::op(OpMul, {wasm::var("A0"), wasm::num(1e200)}) + cpuMov(wasm::var("A1"), wasm::num(1));
  auto cpu = machine(code);
  const TCPUOutcome out = run(*cpu);
  EXPECT_EQ(out.ErrNo, 1);
  EXPECT_EQ(out.Line, 3);
  EXPECT_EQ(out.PersNum, 1234);
  EXPECT_EQ(out.Message, QStringLiteral("خطاي شماره 1 در حين اجراي برنامه\n\nبرنامه: حقوق\nپس از اجراي سطر 3\n"
                                        "براي شماره پرسنلي 1234\n\n") +
                             GetWCPUErrorText(1));
  EXPECT_DOUBLE_EQ(cpu->GetVar(0), 1e200) << "the failed product is not stored";
  EXPECT_EQ(cpu->GetVar(1), 0) << "nothing runs after the error";
  // The accumulator's range is narrower than a double's. 1e300 can be loaded, but 1e300 + 1e299 =
  // 1.1e300 is already refused, though a double could hold it. IF and DATESUB are bound by the
  // same limit because they subtract: 1e300 less -1e300 is 2e300.
  const struct {
    const char* what;
    QByteArray code;
  } overflows[] = {
      {"a sum", cpuMov(wasm::var("A0"), wasm::num(1e300)) + wasm::op(OpAdd, {wasm::var("A0"), wasm::num(1e299)})},
      {"a difference",
       cpuMov(wasm::var("A0"), wasm::num(-1e300)) + wasm::op(OpSub, {wasm::var("A0"), wasm::num(1e299)})},
      {"a quotient", cpuMov(wasm::var("A0"), wasm::num(1e300)) + wasm::op(OpDiv, {wasm::var("A0"), wasm::num(0.5)})},
      {"IF's comparison", wasm::op(OpIf, {wasm::num(1e300), wasm::num(-1e300), wasm::byte(CondLess), wasm::i32(0)})},
      {"DATESUB", wasm::op(OpDateSub, {wasm::var("A0"), wasm::num(1e300), wasm::num(-1e300)})},
  };
  for (const auto& c : overflows)
    EXPECT_EQ(errorOf(c.code), 1) << c.what;
  // No line and no person: neither is named.
  fixRow.Edit();
  fixRow.FieldByName(QStringLiteral("fi_Num"))->Clear();
  fixRow.Post();
  // A RETURN with no open call raises error 9. The expected text is asked for as number 8, since
  // the two numbers share one description.
  const TCPUOutcome bare = run(*machine(wasm::op(OpReturn)));
  EXPECT_EQ(bare.Message, QStringLiteral("خطاي شماره 9 در حين اجراي برنامه\n\nبرنامه: حقوق\n\n") + GetWCPUErrorText(8));
}

TEST_F(CPUFixture, ErrorTextsAreTheSixteenDescriptions) {
  EXPECT_EQ(GetWCPUErrorText(8), GetWCPUErrorText(9));
  // The text of 16 is only the heading; the machine puts the message of the exception it caught
  // after it.
  EXPECT_EQ(GetWCPUErrorText(16), QStringLiteral("شرح: "));
  EXPECT_EQ(GetWCPUErrorText(14), QStringLiteral("شرح: فيلد رخداد يافت نشد."));
  EXPECT_TRUE(GetWCPUErrorText(11).contains(QStringLiteral("ForEachTR_GoSub. \rاحتمالا")));
  EXPECT_TRUE(GetWCPUErrorText(13).contains(QStringLiteral("\"نوع رخداد\"")));
  for (int n = 1; n <= 16; ++n)
    EXPECT_TRUE(GetWCPUErrorText(n).startsWith(QStringLiteral("شرح: "))) << n;
  // Numbers outside 1 to 16 give an empty text rather than an error.
  EXPECT_TRUE(GetWCPUErrorText(0).isEmpty());
  EXPECT_TRUE(GetWCPUErrorText(17).isEmpty());
}

TEST_F(CPUFixture, DatesAndTimes) {
  const double farvardin1399 = SolarToDateTime(EncodeSolarDate(1399, 1, 1));
  // One moment for all the part functions, chosen so that the calendars disagree: it is day 1 of
  // month 1 in 1403 and also day 20 of month 3 in 2024.
  const double someDay = EncodeDate(2024, 3, 20) + 0.75;  // 1 Farvardin 1403, 18:00
  // The F forms use the solar calendar, the L forms the Gregorian one, and the plain forms follow
  // the payroll's setting. A part outside its range gives 0, not an error. Times are first rounded
  // to the millisecond: 59.9996 seconds becomes a full minute, so SECOND gives 0, and a day less
  // 0.4 milliseconds has 24 hours.
  const struct {
    const char* what;
    QByteArray code;
    double a0;
  } cases[] = {
      {"FDATE 99 1 1 is 1 Farvardin 1399", cpuA0Is(OpFDate, {wasm::num(99), wasm::num(1), wasm::num(1)}),
       farvardin1399},
      {"FDATE with month 13", cpuA0Is(OpFDate, {wasm::num(99), wasm::num(13), wasm::num(1)}), 0},
      {"FDATE with day 0", cpuA0Is(OpFDate, {wasm::num(1399), wasm::num(1), wasm::num(0)}), 0},
      {"DATE in the solar payroll calendar", cpuA0Is(OpDate, {wasm::num(1399), wasm::num(1), wasm::num(1)}),
       farvardin1399},
      {"LDATE parts truncated toward zero", cpuA0Is(OpLDate, {wasm::num(2020.9), wasm::num(2.9), wasm::num(29.9)}),
       EncodeDate(2020, 2, 29)},
      {"LDATE a year below 100", cpuA0Is(OpLDate, {wasm::num(24), wasm::num(3), wasm::num(20)}),
       EncodeDate(2024, 3, 20)},
      {"LDATE -0.5 truncates to 0", cpuA0Is(OpLDate, {wasm::num(-0.5), wasm::num(1), wasm::num(1)}), 0},
      {"LDATE before 1753", cpuA0Is(OpLDate, {wasm::num(1700), wasm::num(1), wasm::num(1)}), 0},
      {"FDAY", cpuA0Is(OpFDay, {wasm::num(someDay)}), 1},
      {"FMONTH", cpuA0Is(OpFMonth, {wasm::num(someDay)}), 1},
      {"FYEAR", cpuA0Is(OpFYear, {wasm::num(someDay)}), 1403},
      {"LDAY", cpuA0Is(OpLDay, {wasm::num(someDay)}), 20},
      {"LMONTH", cpuA0Is(OpLMonth, {wasm::num(someDay)}), 3},
      {"LYEAR", cpuA0Is(OpLYear, {wasm::num(someDay)}), 2024},
      {"YEAR in the payroll calendar", cpuA0Is(OpYear, {wasm::num(someDay)}), 1403},
      {"YEAR of no date", cpuA0Is(OpYear, {wasm::num(1e300)}), 0},
      {"TIME", cpuA0Is(OpTime, {wasm::num(1), wasm::num(30), wasm::num(36)}), (1 + 0.5 + 0.01) / 24},
      {"TIME with a negative part", cpuA0Is(OpTime, {wasm::num(1), wasm::num(-1), wasm::num(0)}), 0},
      {"HOUR", cpuA0Is(OpHour, {wasm::num(someDay)}), 18},
      {"HOUR of a negative value reads its absolute time", cpuA0Is(OpHour, {wasm::num(-0.25)}), 6},
      {"DHOUR", cpuA0Is(OpDHour, {wasm::num(2.5)}), 60},
      {"DHOUR a millisecond short of a day", cpuA0Is(OpDHour, {wasm::num(1 - 0.4 / MSecsPerDay)}), 24},
      {"MINUTE", cpuA0Is(OpMinute, {wasm::num((12 * 3600 + 34 * 60 + 56) / 86400.0)}), 34},
      {"SECOND", cpuA0Is(OpSecond, {wasm::num((12 * 3600 + 34 * 60 + 56) / 86400.0)}), 56},
      {"HOUR of no number", cpuA0Is(OpHour, {wasm::num(HUGE_VAL)}), 0},
      {"SECOND rounds to the millisecond", cpuA0Is(OpSecond, {wasm::num((59 + 0.9996) / 86400.0)}), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(a0(c.code), c.a0);
  }
  // February 30 has a month and a day that are each within range, yet no such date exists. Unlike
  // month 13, which gives 0, this raises error 16.
  const TCPUOutcome impossible =
      run(*machine(wasm::line(4) + cpuA0Is(OpLDate, {wasm::num(17), wasm::num(2), wasm::num(30)})));
  EXPECT_EQ(impossible.ErrNo, 16);
  EXPECT_EQ(impossible.Line, 4);
  // The same two opcodes now take and give Gregorian parts, because only the environment's
  // calendar has changed.
  env.Latin = true;
  EXPECT_DOUBLE_EQ(a0(cpuA0Is(OpDate, {wasm::num(24), wasm::num(3), wasm::num(20)})), EncodeDate(2024, 3, 20));
  EXPECT_DOUBLE_EQ(a0(cpuA0Is(OpYear, {wasm::num(someDay)})), 2024);
}

TEST_F(CPUFixture, ArrayIndexesRoundHalvesToEvenWithinTheirRange) {
  // An index is rounded to the nearest integer with halves to even, so 2.5 is 2 and 3.5 is 4, but
  // the range is judged before rounding. -0.5 would round to 0 and 5000.5 to 5000, yet both are
  // outside: the read gives 0 and the write is dropped, without an error. Elements 0 to 5000 can
  // be used.
  const struct {
    const char* what;
    QByteArray code;
    double a0;
  } cases[] = {
      {"2.5 is element 2",
       cpuMov(wasm::arr('A', wasm::num(2)), wasm::num(7)) + cpuMov(wasm::var("A0"), wasm::arr('A', wasm::num(2.5))), 7},
      {"3.5 is element 4",
       cpuMov(wasm::arr('B', wasm::num(3.5)), wasm::num(8)) + cpuMov(wasm::var("A0"), wasm::arr('B', wasm::num(4))), 8},
      {"-0.4 is element 0",
       cpuMov(wasm::arr('C', wasm::num(0)), wasm::num(5)) + cpuMov(wasm::var("A0"), wasm::arr('C', wasm::num(-0.4))),
       5},
      {"-0.5 reads 0",
       cpuMov(wasm::arr('C', wasm::num(0)), wasm::num(5)) + cpuMov(wasm::var("A0"), wasm::arr('C', wasm::num(-0.5))),
       0},
      {"5000 is the last",
       cpuMov(wasm::arr('D', wasm::num(5000)), wasm::num(9)) +
           cpuMov(wasm::var("A0"), wasm::arr('D', wasm::num(4999.7))),
       9},
      {"5000.5 writes nothing",
       cpuMov(wasm::arr('D', wasm::num(5000.5)), wasm::num(9)) +
           cpuMov(wasm::var("A0"), wasm::arr('D', wasm::num(5000))),
       0},
      {"an index through an index",
       cpuMov(wasm::arr('A', wasm::num(1)), wasm::num(3)) + cpuMov(wasm::arr('A', wasm::num(3)), wasm::num(11)) +
           cpuMov(wasm::var("A0"), wasm::arr('A', wasm::arr('A', wasm::num(1)))),
       11},
      {"arrays are apart",
       cpuMov(wasm::arr('A', wasm::num(1)), wasm::num(3)) + cpuMov(wasm::var("A0"), wasm::arr('B', wasm::num(1))), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(a0(c.code), c.a0);
  }
  // A new run starts from zeroed storage: every element the last run
  // wrote, the last of an array too, reads 0 again; a run that wrote a
  // lower element after a higher one leaves neither behind.
  for (const auto& [array, index] : std::vector<std::pair<char, double>>{{'A', 1}, {'B', 17}, {'D', 5000}}) {
    SCOPED_TRACE(std::string(1, array) + std::to_string(index));
    // The code reads both elements before it writes them. The first run leaves 4 and 5 behind, and
    // the second would pick them up in A0 and A1 if storage were not zeroed in between. The higher
    // element is written first and element 0 last, so clearing only up to the last write would be
    // noticed.
    auto cpu = machine(cpuMov(wasm::var("A0"), wasm::arr(array, wasm::num(index))) +
                       cpuMov(wasm::var("A1"), wasm::arr(array, wasm::num(0))) +
                       cpuMov(wasm::arr(array, wasm::num(index)), wasm::num(4)) +
                       cpuMov(wasm::arr(array, wasm::num(0)), wasm::num(5)));
    run(*cpu);
    run(*cpu);
    EXPECT_EQ(cpu->GetVar(0), 0);
    EXPECT_EQ(cpu->GetVar(1), 0);
  }
}

TEST_F(CPUFixture, ConditionsJumpsAndSubroutines) {
  // IF a b cond -> the next instruction skipped when the condition holds.
  const struct {
    // Whether the condition holds when A0 is less than, equal to or greater than the second
    // operand. A0 is 1 below, so the operands 2, 1 and 0 give the three cases in that order.
    uint8_t cond;
    bool less, equal, greater;
  } conditions[] = {
      {CondLess, true, false, false},     {CondGreater, false, false, true},     {CondNotEqual, true, false, true},
      {CondLessEqual, true, true, false}, {CondGreaterEqual, false, true, true}, {CondEqual, false, true, false},
  };
  for (const auto& c : conditions)
    for (const auto& [b, holds] : std::vector<std::pair<double, bool>>{{2, c.less}, {1, c.equal}, {0, c.greater}}) {
      const QByteArray head = cpuMov(wasm::var("A0"), wasm::num(1));
      const QByteArray clear = cpuMov(wasm::var("A0"), wasm::num(0));
      // IF takes 18 bytes: opcode 1, variable 3, number 9, condition 1 and target 4. With a
      // 13-byte MOV on either side the target is 13 + 18 + 13 = 44, where EXIT is appended. When
      // the jump is taken the clearing MOV is passed over and A0 stays 1.
      const int exitAt = int(head.size()) + 18 + int(clear.size());
      const QByteArray code =
          head + wasm::op(OpIf, {wasm::var("A0"), wasm::num(b), wasm::byte(c.cond), wasm::i32(exitAt)}) + clear;
      ASSERT_EQ(code.size(), exitAt);
      EXPECT_EQ(a0(code + wasm::op(OpExit)), holds ? 1 : 0) << int(c.cond) << " with " << b;
    }
  // GOSUB pushes the offset after it; RETURN comes back there.
  const int sub = 5 + 13 + 1;
  QByteArray code =
      wasm::op(OpGosub, {wasm::i32(sub)}) + wasm::op(OpAdd, {wasm::var("A0"), wasm::num(10)}) + wasm::op(OpExit);
  // The call takes 5 bytes, the ADD 13 and EXIT 1, so the subroutine starts at 19. It adds 1 and
  // returns to offset 5, where 10 is added, which makes 11; a return to the wrong place would give
  // another sum.
  ASSERT_EQ(code.size(), sub);
  code += wasm::op(OpAdd, {wasm::var("A0"), wasm::num(1)}) + wasm::op(OpReturn);
  EXPECT_EQ(a0(code), 11);
  EXPECT_EQ(errorOf(wasm::line(2) + wasm::op(OpReturn)), 9);
  // A subroutine calling itself overflows the stack at 5001 open calls.
  auto cpu = machine(wasm::op(OpAdd, {wasm::var("A0"), wasm::num(1)}) + wasm::op(OpGosub, {wasm::i32(0)}));
  // A0 is raised before each call, so it counts the attempts: 5000 return addresses fit, and the
  // 5001st GOSUB is the one refused.
  EXPECT_EQ(run(*cpu).ErrNo, 8);
  EXPECT_EQ(cpu->GetVar(0), 5001);
}

TEST_F(CPUFixture, SystemValuesFollowTheMonthAndTheCalendar) {
  // The base puts payroll month m at solar month m + 3 of 1401. Month 10 is then the 13th, that is
  // month 1 of 1402, while it still belongs to payroll year 1, which runs from month 1 to 12.
  env.LastPosted = 7;
  env.BaseYear = 1401;
  env.BaseMonth = 3;  // payroll month 1 is Tir 1401
  month = 10;         // Farvardin 1402
  mode = 3;
  const double farvardin = SolarToDateTime(EncodeSolarDate(1402, 1, 1));
  const double ordibehesht = SolarToDateTime(EncodeSolarDate(1402, 2, 1));
  // LMO is the larger of the machine's month and the last posted one, here 10 and not 7. ENDDATE
  // is the last millisecond of the month, one before the next month starts.
  const struct {
    const char* what;
    QByteArray operand;
    double value;
  } cases[] = {
      {"MO", wasm::sys(OpdMO), 10},
      {"YE", wasm::sys(OpdYE), 1},
      {"RMO", wasm::sys(OpdRMO), 1},
      {"RYE", wasm::sys(OpdRYE), 1402},
      {"LMO", wasm::sys(OpdLMO), 10},
      {"RN", wasm::sys(OpdRN), 3},
      {"PN", wasm::sys(OpdPN), 1234},
      {"CN", wasm::sys(OpdCN), 77},
      {"STDATE", wasm::sys(OpdSTDate), farvardin},
      {"ENDDATE", wasm::sys(OpdEndDate), ordibehesht - 1 / MSecsPerDay},
      {"DEPT of the personnel record when the main has none", wasm::sys(OpdDept), 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(a0(cpuMov(wasm::var("A0"), c.operand)), c.value);
  }
  EXPECT_EQ(a0(cpuA0Is(OpMDays, {})), 31);
  set(mainRow, "mi_Dept", 4);
  // The main record's department goes before the personnel record's once it is filled: number 4
  // gives code 40, where the null before let 3 give 30.
  EXPECT_EQ(a0(cpuMov(wasm::var("A0"), wasm::sys(OpdDept))), 40);
  month = 13;
  EXPECT_EQ(a0(cpuMov(wasm::var("A0"), wasm::sys(OpdYE))), 2);
  month = 9;
  EXPECT_EQ(a0(cpuA0Is(OpMDays, {})), 29) << "Esfand of 1401";
  EXPECT_EQ(a0(cpuMov(wasm::var("A0"), wasm::sys(OpdRMO))), 12);
  month = 0;
  env.LastPosted = 12;
  auto cpu = machine(cpuMov(wasm::var("A0"), wasm::sys(OpdMO)) + cpuMov(wasm::var("A1"), wasm::sys(OpdLYE)) +
                     cpuMov(wasm::var("A2"), wasm::sys(OpdRLMO)));
  // Month 0 is resolved when the machine is made, so Month already reads 13 before a run.
  EXPECT_EQ(cpu->Month, 13) << "month 0 is the one after the last posted";
  run(*cpu);
  EXPECT_EQ(cpu->GetVar(0), 13);
  EXPECT_EQ(cpu->GetVar(1), 2);
  EXPECT_EQ(cpu->GetVar(2), 4) << "Tir of 1402";
  // Month 4 lies before the last posted month 12, so LMO becomes 12 and LYE goes from 2 back to 1.
  // The machine can be moved to another month and run again without being rebuilt.
  cpu->SetMonth(4);
  run(*cpu);
  EXPECT_EQ(cpu->GetVar(1), 1) << "LMO is the last posted month";
  cpu->SetMonth(0);
  EXPECT_EQ(cpu->Month, 13);
  // The constants are of the machine's month, made once.
  auto consts = machine(cpuMov(wasm::var("A0"), wasm::tc(1)));
  // The second run must reuse the constants of the first. The list holds a single 13 also because
  // none of the machines before read a constant: the manager is made on first use, and with the
  // resolved month rather than 0.
  run(*consts);
  run(*consts);
  EXPECT_EQ(env.ConstMonths, (std::vector<int>{13}));
  // All of them are 0 for month 0.
  env.LastPosted = -1;
  // The month after -1 is 0, so here month 0 stays 0 instead of turning into a real month.
  month = 0;
  EXPECT_EQ(a0(cpuMov(wasm::var("A0"), wasm::sys(OpdSTDate)) + wasm::op(OpAdd, {wasm::var("A0"), wasm::sys(OpdRYE)}) +
               wasm::op(OpAdd, {wasm::var("A0"), wasm::sys(OpdYE)})),
            0);
}

// Amounts are held in hundredths by the program and in whole units by the record, so writing 12345
// stores 123.45 and reading gives 12345 again. Floats and integers are not scaled.
TEST_F(CPUFixture, RecordFieldsAreWrittenThroughTheirManagers) {
  auto cpu = machine(cpuMov(wasm::ma(1), wasm::num(12345)) + cpuMov(wasm::ma(2), wasm::num(2.5)) +
                     cpuMov(wasm::ma(5), wasm::num(0.1)) + cpuMov(wasm::var("A0"), wasm::ma(1)) +
                     cpuMov(wasm::ma(4), wasm::num(3)) + cpuMov(wasm::var("A1"), wasm::ma(4)) +
                     cpuMov(wasm::fi(1), wasm::num(700)) + cpuMov(wasm::var("A2"), wasm::fi(1)));
  EXPECT_EQ(run(*cpu).ErrNo, 0);
  EXPECT_EQ(stored("mi_MA1").toDouble(), 123.45);
  EXPECT_EQ(stored("mi_MA2").toInt(), 2) << "the nearest integer, halves to even";
  EXPECT_DOUBLE_EQ(stored("mi_MA5").toDouble(), 0.1);
  EXPECT_DOUBLE_EQ(cpu->GetVar(0), 12345);
  EXPECT_EQ(cpu->GetVar(1), 0) << "a text field reads 0";
  EXPECT_FALSE(stored("mi_MA4").isValid()) << "and takes no number";
  EXPECT_DOUBLE_EQ(cpu->GetVar(2), 700);

  // The cases share one main record and depend on their order. A refused write must leave the old
  // value: 4 comes from the case before it, and 123.45 from the program at the top of the test.
  // MA6 has not been written yet, so it must still be null.
  const struct {
    const char* what;
    QByteArray code;
    const char* column;
    QVariant after;
  } cases[] = {
      {"3.5 is 4", cpuMov(wasm::ma(2), wasm::num(3.5)), "mi_MA2", 4},
      {"an integer beyond the column", cpuMov(wasm::ma(2), wasm::num(3e9)), "mi_MA2", 4},
      {"an amount beyond the currency", cpuMov(wasm::ma(1), wasm::num(1e30)), "mi_MA1", 123.45},
      {"a date beyond the calendar", cpuMov(wasm::ma(6), wasm::num(1e9)), "mi_MA6", QVariant()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TCPUOutcome out = run(*machine(wasm::line(2) + c.code));
    // The expected error is taken from the case's name: one containing "beyond" must be refused
    // with error 16. Rewording a name can therefore change what is tested.
    const bool refused = QByteArray(c.what).contains("beyond");
    EXPECT_EQ(out.ErrNo, refused ? 16 : 0);
    if (refused) {
      EXPECT_EQ(out.Line, 2);
      EXPECT_TRUE(out.Message.contains(GetWCPUErrorText(16))) << out.Message.toStdString();
    }
    if (c.after.isValid())
      EXPECT_DOUBLE_EQ(stored(c.column).toDouble(), c.after.toDouble());
    else
      EXPECT_FALSE(stored(c.column).isValid());
  }
  // REF copies the referenced fields in a salary run, CLEAR empties the record.
  set(fixRow, "fi_FI1", 50);
  // The personnel field holds 50, REF copies it into MA3, and the program reads it in hundredths
  // as 5000.
  EXPECT_DOUBLE_EQ(a0(wasm::op(OpRef) + cpuMov(wasm::var("A0"), wasm::ma(3))), 5000);
  // SAVETR stands here without a current event and must pass without an error or effect.
  EXPECT_DOUBLE_EQ(a0(cpuMov(wasm::ma(1), wasm::num(5)) + wasm::op(OpClear) + wasm::op(OpSaveTR) +
                      cpuMov(wasm::var("A0"), wasm::ma(1))),
                   0);
  // REF depends on the run's mode: in mode 0 it copied the field, in mode 4 it leaves it alone.
  // MA3 is emptied first so that a leftover value cannot be taken for a copy.
  mode = 4;
  set(mainRow, "mi_MA3", QVariant());
  EXPECT_EQ(a0(wasm::op(OpRef) + cpuMov(wasm::var("A0"), wasm::ma(3))), 0) << "nothing to copy in an event voucher";
  // Without a main record every MA field reads 0 and takes nothing.
  mainRec.reset();
  EXPECT_EQ(a0(cpuMov(wasm::ma(1), wasm::num(5)) + cpuMov(wasm::var("A0"), wasm::ma(1))), 0);
}

TEST_F(CPUFixture, OtherExceptionsAreErrorSixteenAndAnAbortPasses) {
  const QByteArray code = wasm::line(2) + cpuMov(wasm::var("A0"), wasm::tc(1));
  env.ConstFailure = [] { throw std::runtime_error("disk full"); };
  const TCPUOutcome out = run(*machine(code));
  EXPECT_EQ(out.ErrNo, 16);
  EXPECT_EQ(out.Line, 2);
  EXPECT_TRUE(out.Message.endsWith(QStringLiteral("\n\nشرح: disk full"))) << out.Message.toStdString();
  env.ConstFailure = [] { Abort(); };
  // Run is called directly because an abort must leave the machine as EAbort, not as a numbered
  // error. The same machine is then run again, and must ask for the constants anew since the first
  // attempt gave none.
  auto cpu = machine(code);
  EXPECT_THROW(cpu->Run(1), EAbort);
  env.ConstFailure = nullptr;
  EXPECT_EQ(run(*cpu).ErrNo, 0) << "the machine stays usable";
  EXPECT_DOUBLE_EQ(cpu->GetVar(0), 2.5);
}

TEST_F(CPUFixture, AtMost5000EventLoopsAreOpen) {
  // The one event the loop's query finds. Its TR1 is 2.5, which the program reads as 250.
  tables.Rows[QStringLiteral("wtr_Key, wtr_EffDate")] = TWQueryDataSet::TRows{
      {column("wtr_Key", TFieldType::ftInteger), column("wtr_EffDate", TFieldType::ftFloat),
       column("wtr_Series", TFieldType::ftInteger), column("wtr_Num", TFieldType::ftInteger),
       column("wtr_DateTime", TFieldType::ftFloat), column("wtr_ModifyDateTime", TFieldType::ftFloat),
       column("wtr_Confirmed", TFieldType::ftInteger), column("wtr_TR1", TFieldType::ftFloat),
       column("wtr_TR3", TFieldType::ftInteger)},
      {{1, 45000.0, 1, 1, 0.0, 0.0, 1, 2.5, 4}}};
  env.TransFields = &trans;
  // One loop over the one event: its field through the loop, then the
  // given manager again.
  const int sub = 5 + EventLoopSize + 1;
  // The subroutine lies behind the line, the 22-byte loop and EXIT, at offset 28. No event manager
  // is given to the machine, so TR1 can only come from the event the loop has made current.
  auto once = machine(wasm::line(1) + wasm::eventLoop(5, 1, sub) + wasm::op(OpExit) +
                      wasm::op(OpAdd, {wasm::var("A0"), wasm::tr(1)}) + wasm::op(OpReturn));
  EXPECT_EQ(run(*once).ErrNo, 0);
  EXPECT_DOUBLE_EQ(once->GetVar(0), 250);
  // A loop whose subroutine is the loop itself opens one more each time.
  auto deep = machine(wasm::eventLoop(0, 1, 0));
  // Each loop that opens asks the tables once, so the growth of this list counts the loops.
  const qsizetype asked = tables.Asked.size();
  const TCPUOutcome out = run(*deep);
  // Each level opens a loop and then makes a call, so the 5001st opening is reached before a
  // 5001st call. The loop limit is what ends the run, with the same number 8 as a full call stack.
  EXPECT_EQ(out.ErrNo, 8);
  EXPECT_EQ(tables.Asked.size() - asked, 5000) << "loops opened before the refusal";
  EXPECT_EQ(run(*once).ErrNo, 0) << "a new run frees the loops left open";
}

TEST_F(CPUFixture, EventFieldsNeedTheirEventAndItsKind) {
  // The fixture has no event manager yet, so reading a field, reading a system value of the event
  // and writing a field all end in error 12.
  EXPECT_EQ(errorOf(cpuMov(wasm::var("A0"), wasm::tr(1))), 12);
  EXPECT_EQ(errorOf(cpuMov(wasm::var("A0"), wasm::sys(OpdTRNum))), 12);
  EXPECT_EQ(errorOf(cpuMov(wasm::tr(1), wasm::num(1))), 12) << "a write needs one too";
  trRec = std::make_unique<TWTRRecMngr>(100, nullptr, &trRow, &trans, &env);
  // Each reason has its own number: 14 for an undefined field, 13 for a field of another event
  // kind, 15 for a restricted field without the grant. The write in the last case is refused for
  // the same reason as the read.
  const struct {
    const char* what;
    QByteArray code;
    int error;
  } cases[] = {
      {"a field of the kind", cpuMov(wasm::var("A0"), wasm::tr(1)), 0},
      {"no such field", cpuMov(wasm::var("A0"), wasm::tr(9)), 14},
      {"a field of another kind", cpuMov(wasm::var("A0"), wasm::tr(2)), 13},
      {"a restricted kind without its grant", cpuMov(wasm::var("A0"), wasm::tr(3)), 15},
      {"a write checked as a read", cpuMov(wasm::tr(3), wasm::num(1)), 15},
  };
  for (const auto& c : cases)
    EXPECT_EQ(errorOf(c.code), c.error) << c.what;
  EXPECT_DOUBLE_EQ(a0(cpuMov(wasm::var("A0"), wasm::tr(1))), 1250);
  // The grant is for kind 100 as a whole, not for the field. TR3 then reads 9 unscaled, being an
  // integer, while the amount TR1 reads 1250 for a stored 12.5.
  rights.AddAuxItem(std::make_unique<TUserAuxInf>(false, auxWTransKinds, 100, QString()));
  EXPECT_DOUBLE_EQ(a0(cpuMov(wasm::var("A0"), wasm::tr(3))), 9);
  // A loop's step outside a loop cannot be made; 48 of the given event
  // manager finds it at its end.
  EXPECT_EQ(errorOf(wasm::eventLoop(0, 5, 0)), 11) << "no event kind of the code";
}

TEST_F(CPUFixture, MonthSumsOverThePostedMonths) {
  // Month 8 is being worked on and 6 is the last posted month. Months 1 to 7 have stored records,
  // except 3.
  env.LastPosted = 6;
  env.MainFields = &main;
  month = 8;
  // Each month's amount reads as its own number in the program, so a sum shows which months went
  // into it: 15 can only be 7 + 8 in the case that starts at 7.
  for (int m = 1; m <= 7; ++m)
    months[m][QStringLiteral("mi_MA1")] = m / 100.0;  // m in the program's scale
  months.erase(3);
  set(mainRow, "mi_MA1", 0.08);  // the live record of month 8: 8
  const auto sum = [](int code, double m1, double m2, const QByteArray& source = wasm::ma(1)) {
    return wasm::op(code, {wasm::var("A0"), source, wasm::num(m1), wasm::num(m2)});
  };
  // The bounds are truncated and cut to months 1 up to the larger of MO and the last posted one:
  // -4 to 2.9 becomes 1 to 2, and 7 to 20 becomes 7 to 8. The missing month 3 adds nothing to a
  // sum of MA1, but a source that is no MA field is taken for it too: 10 over months 2 to 4 is 30.
  const struct {
    const char* what;
    QByteArray code;
    double a0;
  } cases[] = {
      {"XSUM 1..8, month 8 from the live record", sum(OpXSum, 1, 8), 1 + 2 + 4 + 5 + 6 + 7 + 8},
      {"XSUM 5..3 sums nothing", sum(OpXSum, 5, 3), 0},
      {"XSUM stops at the larger of MO and the last posted", sum(OpXSum, 7, 20), 7 + 8},
      {"XSUM from below 1", sum(OpXSum, -4, 2.9), 1 + 2},
      {"XSUM of months after the top", sum(OpXSum, 9, 12), 0},
      {"XCOUNT counts months not 0", sum(OpXCount, 1, 8), 6 + 1},
      {"a source of no MA field is read once a month", sum(OpXSum, 2, 4, wasm::num(10)), 30},
      {"YSUM in the first year", sum(OpYSum, 2, 4), 2 + 4},
      {"XXSUM of two pairs",
       wasm::op(OpXXSum, {wasm::byte(2), wasm::var("A1"), wasm::ma(1), wasm::var("A0"), wasm::ma(5), wasm::num(1),
                          wasm::num(2)}),
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(a0(c.code), c.a0);
  }
  // The other months of one sum come in one statement, whatever their number.
  main.Statements = 0;
  EXPECT_DOUBLE_EQ(a0(sum(OpXSum, 1, 8)), 1 + 2 + 4 + 5 + 6 + 7 + 8);
  EXPECT_EQ(main.Statements, 1);
  // Two pairs of destination and source share one range. The literal 1 counts the months 4 to 8
  // and gives 5, and only the MA source is asked for as a column.
  auto cpu = machine(wasm::op(OpXXSum, {wasm::byte(2), wasm::var("A1"), wasm::ma(1), wasm::var("A2"), wasm::num(1),
                                        wasm::num(4), wasm::num(8)}));
  run(*cpu);
  EXPECT_DOUBLE_EQ(cpu->GetVar(1), 4 + 5 + 6 + 7 + 8);
  EXPECT_DOUBLE_EQ(cpu->GetVar(2), 5);
  EXPECT_EQ(env.AuxColumns.last(), QStringLiteral("mi_MA1"));
  // In the second year the Y forms count from its first month.
  month = 14;
  env.LastPosted = 13;
  months[13][QStringLiteral("mi_MA1")] = 0.5;
  // Month 14 is in the second payroll year, so YSUM's month 1 is month 13, whose 0.5 reads as 50.
  // The count over 1 to 2 then takes month 13 and the live month 14.
  EXPECT_DOUBLE_EQ(a0(sum(OpYSum, 1, 1)), 50);
  EXPECT_DOUBLE_EQ(a0(sum(OpYCount, 1, 2)), 2);
  // Without its auxiliary record manager: error 7; the live record stays bound.
  env.MainFields = nullptr;
  // The sum needs stored months, so the missing auxiliary manager ends the run at once with error
  // 7 and the line before it.
  auto failing = machine(wasm::line(6) + sum(OpXSum, 1, 14) + cpuMov(wasm::var("A1"), wasm::ma(1)));
  const TCPUOutcome out = run(*failing);
  EXPECT_EQ(out.ErrNo, 7);
  EXPECT_EQ(out.Line, 6);
  // The auxiliary manager is still missing here. The sum works because its only month is the
  // machine's own, which is read from the live record.
  EXPECT_DOUBLE_EQ(a0(sum(OpXSum, 14, 14)), 8) << "MO alone needs no other month";
}

TEST_F(CPUFixture, AnEndlessLoopEndsByTheGuardOrTheBudget) {
  // The line instruction takes 5 bytes, so the GOTO at offset 5 jumps to itself. The check accepts
  // this, since the target is the start of an instruction; only the limits at run time can end it.
  const QByteArray loop = wasm::line(7) + wasm::op(OpGoto, {wasm::i32(5)});
  TCPUTestClock clock;
  clock.Step = 10000;  // ten seconds a reading
  auto cpu = machine(loop);
  cpu->SetClock(&clock);
  const TCPUOutcome out = run(*cpu);
  EXPECT_EQ(out.ErrNo, 10);
  EXPECT_EQ(out.Line, 7);
  // The readings are 0, 10000, 20000 and 30000. At the third, exactly 20 seconds have passed,
  // which is still allowed; the fourth is the first beyond.
  EXPECT_EQ(clock.Reads, 4) << "the start, then once every 1001 instructions until past 20 seconds";
  // A clock that stands still: the budget ends it.
  TCPUTestClock frozen;
  cpu->SetClock(&frozen);
  // 50050 is 50 times 1001. The budget is compared only at those steps, so it takes effect at the
  // 50th, and the reading at the start makes 51.
  cpu->InstructionBudget = 50050;
  EXPECT_EQ(run(*cpu).ErrNo, 10);
  EXPECT_EQ(frozen.Reads, 1 + 50) << "the budget is counted where the clock is read";
  // A run of 20 seconds exactly is not stopped.
  TCPUTestClock slow;
  slow.Step = 20000;
  // 600 rounds of two instructions are 1200, enough for one check at 1001. By then exactly 20
  // seconds have passed, so the run goes on to its end with two readings.
  auto finite = machine(wasm::op(OpAdd, {wasm::var("A0"), wasm::num(1)}) +
                        wasm::op(OpIf, {wasm::var("A0"), wasm::num(600), wasm::byte(CondLess), wasm::i32(0)}));
  finite->SetClock(&slow);
  EXPECT_EQ(run(*finite).ErrNo, 0);
  EXPECT_EQ(finite->GetVar(0), 600);
  EXPECT_EQ(slow.Reads, 2);
}

TEST_F(CPUFixture, TheCheckRefusesHostileCode) {
  const QByteArray worked = QByteArray::fromHex(
      "1601000000"
      "01230401000000"
      "0423020000000000000040"
      "0103410023"
      "1602000000"
      "0703410002000000000000594002"
      "05000000"
      "0a");
  // The worked example of two lines, as the compiler gives it.
  const QByteArray example =
      wasm::line(1) + wasm::op(OpMov, {wasm::tmp(35), wasm::ma(1)}) + wasm::op(OpMul, {wasm::tmp(35), wasm::num(2)}) +
      wasm::op(OpMov, {wasm::var("A0"), wasm::tmp(35)}) + wasm::line(2) +
      wasm::op(OpIf, {wasm::var("A0"), wasm::num(100), wasm::byte(CondGreater), wasm::i32(5)}) + wasm::op(OpExit);
  // The bytes are compared with a literal so that the assembly helpers, on which the other tests
  // are built, are themselves held to the real encoding. The sizes are 5 + 7 + 11 + 5 + 5 + 18 + 1
  // = 52, and IF's target 5 is the first MOV.
  ASSERT_EQ(example.size(), 52);
  EXPECT_EQ(example.toHex(), worked.toHex());
  EXPECT_TRUE(TWCPU::Verify(example));
  // Wraps a literal in as many array indexes as the check allows. The case with one more array
  // around it must then be refused, so both sides of the limit are tested.
  QByteArray deep = wasm::num(1);
  for (int i = 0; i < MaxIndexDepth; ++i)
    deep = wasm::arr('A', deep);
  // Two lines of 5 bytes put the loop at 10 and its end at 32, where EXIT stands; the loop's GOSUB
  // may point there because it is the start of an instruction.
  const QByteArray loopAt10 =
      wasm::line(1) + wasm::line(2) + wasm::eventLoop(10, 1, 32) + wasm::op(OpExit) + wasm::op(OpReturn);
  // A jump must go to the start of an instruction, and for GOTO and IF outside an event loop not
  // into its middle: offset 15 starts the loop's test, yet it is refused. A GOTO to 5 in a program
  // of 5 bytes points just past the end and is refused too. Instructions 48 to 50 are accepted
  // only as parts of a complete loop with its own targets.
  const struct {
    const char* what;
    QByteArray code;
    bool accepted;
  } cases[] = {
      {"no code", QByteArray(), true},
      {"an index nested 32 deep", cpuMov(wasm::var("A0"), deep), true},
      {"an index nested 33 deep", cpuMov(wasm::var("A0"), wasm::arr('B', deep)), false},
      {"an event loop as the compiler makes it", loopAt10, true},
      {"a jump into an operand", wasm::op(OpMov, {wasm::var("A0"), wasm::num(1)}) + wasm::op(OpGoto, {wasm::i32(3)}),
       false},
      {"a jump past the end", wasm::op(OpGoto, {wasm::i32(5)}), false},
      {"a negative jump", wasm::op(OpGosub, {wasm::i32(-1)}), false},
      {"IF's target inside the loop",
       loopAt10 + wasm::op(OpIf, {wasm::num(1), wasm::num(2), wasm::byte(CondLess), wasm::i32(15)}), false},
      {"a truncated double", wasm::op(OpMov, {wasm::var("A0")}) + wasm::num(1).left(6), false},
      {"a truncated field number", wasm::op(OpMov, {wasm::var("A0")}) + wasm::ma(1).left(3), false},
      {"a truncated variable", wasm::op(OpMov) + wasm::var("A0").left(2), false},
      {"a missing operand", wasm::op(OpAdd, {wasm::var("A0")}), false},
      {"a truncated line number", wasm::line(1).left(3), false},
      {"a write to MO", wasm::op(OpMov, {wasm::sys(OpdMO), wasm::num(1)}), false},
      {"a write to a constant", wasm::op(OpAdd, {wasm::tc(1), wasm::num(1)}), false},
      {"a write to a literal", wasm::op(OpRound, {wasm::num(1)}), false},
      {"a write to PN through ROUNDTO", wasm::op(OpRoundTo, {wasm::sys(OpdPN), wasm::num(2)}), false},
      {"a read-only destination in a month sum's pair",
       wasm::op(OpXXSum, {wasm::byte(1), wasm::sys(OpdTRDate), wasm::ma(1), wasm::num(1), wasm::num(2)}), false},
      {"a read-only destination of an event function",
       wasm::op(OpTRSum, {wasm::byte(1), wasm::sys(OpdYE), wasm::i32(1)}), false},
      {"a count past the end", wasm::op(OpTRSum), false},
      {"pairs past the end", wasm::op(OpTRSum, {wasm::byte(2), wasm::var("A0"), wasm::i32(1)}), false},
      {"48 without its loop", wasm::op(OpLoopTest, {wasm::i32(0)}), false},
      {"49 alone", wasm::op(OpLoopNext), false},
      {"50 alone", wasm::op(OpLoopClose), false},
      {"a loop whose test jumps elsewhere",
       wasm::op(OpLoopOpen, {wasm::i32(1)}) + wasm::op(OpLoopTest, {wasm::i32(0)}) + wasm::op(OpGosub, {wasm::i32(0)}) +
           wasm::op(OpLoopNext) + wasm::op(OpGoto, {wasm::i32(5)}) + wasm::op(OpLoopClose),
       false},
      {"a loop cut short", wasm::eventLoop(0, 1, 0).left(21), false},
      {"a condition of no meaning", wasm::op(OpIf, {wasm::num(1), wasm::num(2), wasm::byte(7), wasm::i32(0)}), false},
      {"a literal that is no number", cpuMov(wasm::var("A0"), wasm::num(std::nan(""))), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QString why;
    EXPECT_EQ(TWCPU::Verify(c.code, &why), c.accepted) << why.toStdString();
    if (!c.accepted) {
      try {
        // Building the machine is enough, since the constructor makes the same check; the code is
        // not run. Refusal must be a plain Exception with the fixed message, and the handler for
        // the runtime error stands first so that one of those is not mistaken for it.
        machine(c.code);
        ADD_FAILURE() << "the machine took it";
      } catch (const EWCPUError&) {
        ADD_FAILURE() << "refused as a runtime error";
      } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QString::fromLatin1(SWCPUBadCode));
      }
    }
  }
  // Each byte is a NOP, so there is no operand or jump to object to and only the size, one byte
  // over the limit, can cause the refusal.
  EXPECT_FALSE(TWCPU::Verify(QByteArray(MaxCodeSize + 1, char(OpNop)))) << "larger than a program can be";
}
