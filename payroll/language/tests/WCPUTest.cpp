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

using namespace wtest;
using namespace wasm;
using namespace WCode;

namespace {

class TCPUTestConsts : public TWConstMngr {
 public:
  explicit TCPUTestConsts(int month) : TWConstMngr(month) {
    Consts.Add(std::make_unique<TWConst>(1, QStringLiteral("ضريب"), wdtFloat, 2.5, 0));
    Consts.Add(std::make_unique<TWConst>(2, QStringLiteral("روز"), wdtInteger, 9.5, 7));
  }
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
  std::unique_ptr<TWAuxMainRecMngr> CreateAuxMainRecMngr(const QString& columns) override {
    AuxColumns << columns;
    return MainFields ? std::make_unique<TWAuxMainRecMngr>(columns, MainFields, this) : nullptr;
  }
  std::unique_ptr<TWConstMngr> CreateConstMngr(int month) override {
    ConstMonths.push_back(month);
    return std::make_unique<TCPUTestConsts>(month);
  }
  int LastPosted = 0, BaseYear = 1400, BaseMonth = 0, MainCurr = 0;
  bool Latin = false;
  TWFieldMngr* MainFields = nullptr;  // set: month sums find other months
  QStringList AuxColumns;
  std::vector<int> ConstMonths;
};

// Main records of other months: month -> column -> value, for person 1.
using TCPUMonths = std::map<int, std::map<QString, double>>;

class TCPUMainFields : public TMemFieldMngr {
 public:
  TCPUMainFields(TTables& t, TWFieldMngr* fix, TWFieldMngr* wr, TCPUMonths& months)
      : TMemFieldMngr(WMainFieldDefClass, t, fix, wr), months_(months) {}
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override {
    auto q = std::make_unique<TFetchQuery>([this](const QString& text, const QVariantList& p) {
      TWQueryDataSet::TRows rows;
      const QStringList cols = text.section(QStringLiteral(" from "), 0, 0).split(QStringLiteral(", "));
      for (const QString& c : cols) {
        TFieldDef d;
        d.Name = c;
        d.DataType = TFieldType::ftCurrency;
        rows.Columns.push_back(d);
      }
      if (p.size() == 2 && p[0].toInt() == 1 && months_.count(p[1].toInt())) {
        QVariantList row;
        for (const QString& c : cols)
          row.append(months_.at(p[1].toInt()).count(c) ? QVariant(months_.at(p[1].toInt()).at(c)) : QVariant());
        rows.Rows.push_back(row);
      }
      return rows;
    });
    q->SQL = sql;
    q->Params = params;
    return q;
  }

 private:
  TCPUMonths& months_;
};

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

struct TCPUOutcome {
  int ErrNo = 0, Line = 0;
  int64_t PersNum = 0;
  QString Message;
};

void cpuColumns(TClientDataSet& ds, const std::vector<std::pair<const char*, TFieldType>>& cols) {
  for (const auto& [name, type] : cols)
    ds.FieldDefs().Add(QString::fromLatin1(name), type, type == TFieldType::ftWideString ? 50 : 0);
  ds.CreateDataSet();
  ds.Append();
  ds.Post();
}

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
  int month = 5;
  uint8_t mode = 0;

  void SetUp() override {
    tables.Rows[QStringLiteral("dpt_Num, dpt_Code from _Depts")] = TWQueryDataSet::TRows{
        {column("n", TFieldType::ftInteger), column("c", TFieldType::ftInteger)}, {{3, 30}, {4, 40}}};
    define<TWFixFieldDef>(fix, 1, 1, wdtAmount);
    define<TWFixFieldDef>(fix, 2, 2, wdtInteger);
    define<TWMainFieldDef>(main, 11, 1, wdtAmount);
    define<TWMainFieldDef>(main, 12, 2, wdtInteger);
    auto* ref = define<TWMainFieldDef>(main, 13, 3, wdtAmount);
    ref->RefKind = 1;
    ref->RefFixFieldKey = 1;
    ref->RefFixField = static_cast<TWFixFieldDef*>(fix.FindByNum(1));
    define<TWMainFieldDef>(main, 14, 4, wdtText);
    define<TWMainFieldDef>(main, 15, 5, wdtFloat);
    define<TWMainFieldDef>(main, 16, 6, wdtDate);
    define<TWTransFieldDef>(trans, 21, 1, wdtAmount)->TransKindKey = 100;
    define<TWTransFieldDef>(trans, 22, 2, wdtInteger)->TransKindKey = 200;
    auto* restricted = define<TWTransFieldDef>(trans, 23, 3, wdtInteger);
    restricted->TransKindKey = 100;
    restricted->Restricted = true;
    cpuColumns(fixRow, {{"fi_Num", TFieldType::ftInteger},
                        {"fi_CardNum", TFieldType::ftInteger},
                        {"fi_Dept", TFieldType::ftInteger},
                        {"fi_FI1", TFieldType::ftCurrency},
                        {"fi_FI2", TFieldType::ftInteger}});
    cpuColumns(wrRow, {{"wr_Dummy", TFieldType::ftInteger}});
    cpuColumns(mainRow, {{"mi_Dept", TFieldType::ftInteger},
                         {"mi_MA1", TFieldType::ftCurrency},
                         {"mi_MA2", TFieldType::ftInteger},
                         {"mi_MA3", TFieldType::ftCurrency},
                         {"mi_MA4", TFieldType::ftWideString},
                         {"mi_MA5", TFieldType::ftFloat},
                         {"mi_MA6", TFieldType::ftDateTime}});
    cpuColumns(trRow, {{"wtr_TR1", TFieldType::ftCurrency}, {"wtr_TR3", TFieldType::ftInteger}});
    set(fixRow, "fi_Num", 1234);
    set(fixRow, "fi_CardNum", 77);
    set(fixRow, "fi_Dept", 3);
    set(trRow, "wtr_TR1", 12.5);
    set(trRow, "wtr_TR3", 9);
    fixRec = std::make_unique<TWFixRecMngr>(&fixRow, &fix, &env);
    wrRec = std::make_unique<TWWRRecMngr>(&wrRow, &wr, &env);
    mainRec = std::make_unique<TWMainRecMngr>(wrkMain, &mainRow, &main, &env);
    env.Rights = &rights;
  }
  template <class D>
  D* define(TWFieldMngr& m, int key, int num, int type) {
    auto def = std::make_unique<D>(&m);
    def->Key = key;
    def->Num = num;
    def->DataType = type;
    D* p = def.get();
    m.Add(std::move(def));
    static_cast<TMemFieldMngr&>(m).RebuildLookups();
    return p;
  }
  static void set(TClientDataSet& ds, const char* name, const QVariant& v) {
    ds.Edit();
    ds.FieldByName(QString::fromLatin1(name))->SetAsVariant(v);
    ds.Post();
  }
  QVariant stored(const char* name) {
    const TField* f = mainRow.FieldByName(QString::fromLatin1(name));
    return f->IsNull() ? QVariant() : QVariant(f->AsFloat());
  }
  std::unique_ptr<TWCPU> machine(const QByteArray& code) {
    return std::make_unique<TWCPU>(code, QStringLiteral("حقوق"), month, fixRec.get(), wrRec.get(), nullptr, nullptr,
                                   nullptr, mainRec.get(), trRec.get(), &env, mode);
  }
  // Runs the code for person key 1; the error, if any.
  TCPUOutcome run(TWCPU& cpu) {
    TCPUOutcome out;
    try {
      cpu.Run(1);
    } catch (const EWCPUError& e) {
      out = {e.ErrNo, e.Line, e.PersNum, e.message()};
    }
    return out;
  }
  // A0 after the code.
  double a0(const QByteArray& code) {
    auto cpu = machine(code);
    const TCPUOutcome out = run(*cpu);
    EXPECT_EQ(out.ErrNo, 0) << out.Message.toStdString();
    return cpu->GetVar(0);
  }
  int errorOf(const QByteArray& code) { return run(*machine(code)).ErrNo; }
};

QByteArray mov(const QByteArray& d, const QByteArray& s) { return op(OpMov, {d, s}); }
QByteArray a0Is(int code, std::initializer_list<QByteArray> args) {
  QByteArray b = op(code, {var("A0")});
  for (const QByteArray& a : args)
    b += a;
  return b;
}

}  // namespace

TEST_F(CPUFixture, ArithmeticRoundingAndTheAccumulatorsRange) {
  const struct {
    const char* what;
    QByteArray code;
    double a0;
  } cases[] = {
      {"1e200 + 1 stays in range", mov(var("A0"), num(1e200)) + op(OpAdd, {var("A0"), num(1)}), 1e200},
      {"division by zero gives 0", mov(var("A0"), num(5)) + op(OpDiv, {var("A0"), num(0)}), 0},
      {"ROUND 2.5", a0Is(OpMov, {num(2.5)}) + a0Is(OpRound, {}), 3},
      {"ROUND -2.5", a0Is(OpMov, {num(-2.5)}) + a0Is(OpRound, {}), -3},
      {"ROUNDTO 1.005, 2 (the double lies below)", a0Is(OpMov, {num(1.005)}) + a0Is(OpRoundTo, {num(2)}), 1.0},
      {"ROUNDTO 2.675, 2.6 rounds p to 3", a0Is(OpMov, {num(2.675)}) + a0Is(OpRoundTo, {num(2.6)}), 2.675},
      {"ROUNDTO p = 12 rounds to 9 decimals", a0Is(OpMov, {num(1.2345678906)}) + a0Is(OpRoundTo, {num(12)}),
       1.234567891},
      {"ROUNDTO a negative p rounds to whole", a0Is(OpMov, {num(-7.5)}) + a0Is(OpRoundTo, {num(-3)}), -8},
      {"ROUNDTO keeps 18 digits of a large value", a0Is(OpMov, {num(123456789.125)}) + a0Is(OpRoundTo, {num(2)}),
       123456789.13},
      {"ROUNDTO of a small value to nothing", a0Is(OpMov, {num(0.0004)}) + a0Is(OpRoundTo, {num(3)}), 0},
      {"ROUNDTO of 0.0005 up", a0Is(OpMov, {num(0.0005)}) + a0Is(OpRoundTo, {num(3)}), 0.001},
      {"ROUND 0.4 to nothing", a0Is(OpMov, {num(0.4)}) + a0Is(OpRound, {}), 0},
      {"TRUNC toward zero", a0Is(OpMov, {num(-2.7)}) + a0Is(OpTrunc, {}), -2},
      {"DATESUB of whole days", a0Is(OpDateSub, {num(45000.9), num(44990.1)}), 10},
      {"an opcode above 65 does nothing", op(66) + op(255) + mov(var("A0"), num(4)), 4},
      {"EXIT ends the run", op(OpExit) + mov(var("A0"), num(4)), 0},
      {"a lower-case letter is its upper case", mov(var("a0"), num(6)), 6},
      {"a pair of no variable reads 0", mov(var("A0"), num(3)) + mov(var("A0"), byte(3) + byte('[') + byte(0)), 0},
      {"a constant's number", a0Is(OpMov, {tc(1)}), 2.5},
      {"an integer constant's integer", a0Is(OpMov, {tc(2)}), 7},
      {"a missing constant", a0Is(OpMov, {tc(3)}), 0},
      {"a type of no meaning reads 0", a0Is(OpMov, {num(2)}) + a0Is(OpMov, {byte(230)}), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(a0(c.code), c.a0);
  }
  env.MainCurr = 2;
  EXPECT_DOUBLE_EQ(a0(a0Is(OpMov, {num(1.235)}) + a0Is(OpRoundMC, {})), 1.24);
}

TEST_F(CPUFixture, OverflowStopsWithItsLineAndThePerson) {
  const QByteArray code =
      line(1) + mov(var("A0"), num(1e200)) + line(3) + op(OpMul, {var("A0"), num(1e200)}) + mov(var("A1"), num(1));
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
  const struct {
    const char* what;
    QByteArray code;
  } overflows[] = {
      {"a sum", mov(var("A0"), num(1e300)) + op(OpAdd, {var("A0"), num(1e299)})},
      {"a difference", mov(var("A0"), num(-1e300)) + op(OpSub, {var("A0"), num(1e299)})},
      {"a quotient", mov(var("A0"), num(1e300)) + op(OpDiv, {var("A0"), num(0.5)})},
      {"IF's comparison", op(OpIf, {num(1e300), num(-1e300), byte(CondLess), i32(0)})},
      {"DATESUB", op(OpDateSub, {var("A0"), num(1e300), num(-1e300)})},
  };
  for (const auto& c : overflows)
    EXPECT_EQ(errorOf(c.code), 1) << c.what;
  // No line and no person: neither is named.
  fixRow.Edit();
  fixRow.FieldByName(QStringLiteral("fi_Num"))->Clear();
  fixRow.Post();
  const TCPUOutcome bare = run(*machine(op(OpReturn)));
  EXPECT_EQ(bare.Message, QStringLiteral("خطاي شماره 9 در حين اجراي برنامه\n\nبرنامه: حقوق\n\n") + GetWCPUErrorText(8));
}

TEST_F(CPUFixture, ErrorTextsAreTheSixteenDescriptions) {
  EXPECT_EQ(GetWCPUErrorText(8), GetWCPUErrorText(9));
  EXPECT_EQ(GetWCPUErrorText(16), QStringLiteral("شرح: "));
  EXPECT_EQ(GetWCPUErrorText(14), QStringLiteral("شرح: فيلد رخداد يافت نشد."));
  EXPECT_TRUE(GetWCPUErrorText(11).contains(QStringLiteral("ForEachTR_GoSub. \rاحتمالا")));
  EXPECT_TRUE(GetWCPUErrorText(13).contains(QStringLiteral("\"نوع رخداد\"")));
  for (int n = 1; n <= 16; ++n)
    EXPECT_TRUE(GetWCPUErrorText(n).startsWith(QStringLiteral("شرح: "))) << n;
  EXPECT_TRUE(GetWCPUErrorText(0).isEmpty());
  EXPECT_TRUE(GetWCPUErrorText(17).isEmpty());
}

TEST_F(CPUFixture, DatesAndTimes) {
  const double farvardin1399 = SolarToDateTime(EncodeSolarDate(1399, 1, 1));
  const double someDay = EncodeDate(2024, 3, 20) + 0.75;  // 1 Farvardin 1403, 18:00
  const struct {
    const char* what;
    QByteArray code;
    double a0;
  } cases[] = {
      {"FDATE 99 1 1 is 1 Farvardin 1399", a0Is(OpFDate, {num(99), num(1), num(1)}), farvardin1399},
      {"FDATE with month 13", a0Is(OpFDate, {num(99), num(13), num(1)}), 0},
      {"FDATE with day 0", a0Is(OpFDate, {num(1399), num(1), num(0)}), 0},
      {"DATE in the solar payroll calendar", a0Is(OpDate, {num(1399), num(1), num(1)}), farvardin1399},
      {"LDATE parts truncated toward zero", a0Is(OpLDate, {num(2020.9), num(2.9), num(29.9)}), EncodeDate(2020, 2, 29)},
      {"LDATE a year below 100", a0Is(OpLDate, {num(24), num(3), num(20)}), EncodeDate(2024, 3, 20)},
      {"LDATE -0.5 truncates to 0", a0Is(OpLDate, {num(-0.5), num(1), num(1)}), 0},
      {"LDATE before 1753", a0Is(OpLDate, {num(1700), num(1), num(1)}), 0},
      {"FDAY", a0Is(OpFDay, {num(someDay)}), 1},
      {"FMONTH", a0Is(OpFMonth, {num(someDay)}), 1},
      {"FYEAR", a0Is(OpFYear, {num(someDay)}), 1403},
      {"LDAY", a0Is(OpLDay, {num(someDay)}), 20},
      {"LMONTH", a0Is(OpLMonth, {num(someDay)}), 3},
      {"LYEAR", a0Is(OpLYear, {num(someDay)}), 2024},
      {"YEAR in the payroll calendar", a0Is(OpYear, {num(someDay)}), 1403},
      {"YEAR of no date", a0Is(OpYear, {num(1e300)}), 0},
      {"TIME", a0Is(OpTime, {num(1), num(30), num(36)}), (1 + 0.5 + 0.01) / 24},
      {"TIME with a negative part", a0Is(OpTime, {num(1), num(-1), num(0)}), 0},
      {"HOUR", a0Is(OpHour, {num(someDay)}), 18},
      {"HOUR of a negative value reads its absolute time", a0Is(OpHour, {num(-0.25)}), 6},
      {"DHOUR", a0Is(OpDHour, {num(2.5)}), 60},
      {"DHOUR a millisecond short of a day", a0Is(OpDHour, {num(1 - 0.4 / MSecsPerDay)}), 24},
      {"MINUTE", a0Is(OpMinute, {num((12 * 3600 + 34 * 60 + 56) / 86400.0)}), 34},
      {"SECOND", a0Is(OpSecond, {num((12 * 3600 + 34 * 60 + 56) / 86400.0)}), 56},
      {"SECOND rounds to the millisecond", a0Is(OpSecond, {num((59 + 0.9996) / 86400.0)}), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(a0(c.code), c.a0);
  }
  const TCPUOutcome impossible = run(*machine(line(4) + a0Is(OpLDate, {num(17), num(2), num(30)})));
  EXPECT_EQ(impossible.ErrNo, 16);
  EXPECT_EQ(impossible.Line, 4);
  env.Latin = true;
  EXPECT_DOUBLE_EQ(a0(a0Is(OpDate, {num(24), num(3), num(20)})), EncodeDate(2024, 3, 20));
  EXPECT_DOUBLE_EQ(a0(a0Is(OpYear, {num(someDay)})), 2024);
}

TEST_F(CPUFixture, ArrayIndexesRoundHalvesToEvenWithinTheirRange) {
  const struct {
    const char* what;
    QByteArray code;
    double a0;
  } cases[] = {
      {"2.5 is element 2", mov(arr('A', num(2)), num(7)) + mov(var("A0"), arr('A', num(2.5))), 7},
      {"3.5 is element 4", mov(arr('B', num(3.5)), num(8)) + mov(var("A0"), arr('B', num(4))), 8},
      {"-0.4 is element 0", mov(arr('C', num(0)), num(5)) + mov(var("A0"), arr('C', num(-0.4))), 5},
      {"-0.5 reads 0", mov(arr('C', num(0)), num(5)) + mov(var("A0"), arr('C', num(-0.5))), 0},
      {"5000 is the last", mov(arr('D', num(5000)), num(9)) + mov(var("A0"), arr('D', num(4999.7))), 9},
      {"5000.5 writes nothing", mov(arr('D', num(5000.5)), num(9)) + mov(var("A0"), arr('D', num(5000))), 0},
      {"an index through an index",
       mov(arr('A', num(1)), num(3)) + mov(arr('A', num(3)), num(11)) + mov(var("A0"), arr('A', arr('A', num(1)))), 11},
      {"arrays are apart", mov(arr('A', num(1)), num(3)) + mov(var("A0"), arr('B', num(1))), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(a0(c.code), c.a0);
  }
  // A new run starts from zeroed storage.
  auto cpu = machine(mov(var("A0"), arr('A', num(1))) + mov(arr('A', num(1)), num(4)));
  run(*cpu);
  run(*cpu);
  EXPECT_EQ(cpu->GetVar(0), 0);
}

TEST_F(CPUFixture, ConditionsJumpsAndSubroutines) {
  // IF a b cond -> the next instruction skipped when the condition holds.
  const struct {
    uint8_t cond;
    bool less, equal, greater;
  } conditions[] = {
      {CondLess, true, false, false},     {CondGreater, false, false, true},     {CondNotEqual, true, false, true},
      {CondLessEqual, true, true, false}, {CondGreaterEqual, false, true, true}, {CondEqual, false, true, false},
  };
  for (const auto& c : conditions)
    for (const auto& [b, holds] : std::vector<std::pair<double, bool>>{{2, c.less}, {1, c.equal}, {0, c.greater}}) {
      const QByteArray head = mov(var("A0"), num(1));
      const QByteArray clear = mov(var("A0"), num(0));
      const int exitAt = int(head.size()) + 18 + int(clear.size());
      const QByteArray code = head + op(OpIf, {var("A0"), num(b), byte(c.cond), i32(exitAt)}) + clear;
      ASSERT_EQ(code.size(), exitAt);
      EXPECT_EQ(a0(code + op(OpExit)), holds ? 1 : 0) << int(c.cond) << " with " << b;
    }
  // GOSUB pushes the offset after it; RETURN comes back there.
  const int sub = 5 + 13 + 1;
  QByteArray code = op(OpGosub, {i32(sub)}) + op(OpAdd, {var("A0"), num(10)}) + op(OpExit);
  ASSERT_EQ(code.size(), sub);
  code += op(OpAdd, {var("A0"), num(1)}) + op(OpReturn);
  EXPECT_EQ(a0(code), 11);
  EXPECT_EQ(errorOf(line(2) + op(OpReturn)), 9);
  // A subroutine calling itself overflows the stack at 5001 open calls.
  auto cpu = machine(op(OpAdd, {var("A0"), num(1)}) + op(OpGosub, {i32(0)}));
  EXPECT_EQ(run(*cpu).ErrNo, 8);
  EXPECT_EQ(cpu->GetVar(0), 5001);
}

TEST_F(CPUFixture, SystemValuesFollowTheMonthAndTheCalendar) {
  env.LastPosted = 7;
  env.BaseYear = 1401;
  env.BaseMonth = 3;  // payroll month 1 is Tir 1401
  month = 10;         // Farvardin 1402
  mode = 3;
  const double farvardin = SolarToDateTime(EncodeSolarDate(1402, 1, 1));
  const double ordibehesht = SolarToDateTime(EncodeSolarDate(1402, 2, 1));
  const struct {
    const char* what;
    QByteArray operand;
    double value;
  } cases[] = {
      {"MO", sys(OpdMO), 10},
      {"YE", sys(OpdYE), 1},
      {"RMO", sys(OpdRMO), 1},
      {"RYE", sys(OpdRYE), 1402},
      {"LMO", sys(OpdLMO), 10},
      {"RN", sys(OpdRN), 3},
      {"PN", sys(OpdPN), 1234},
      {"CN", sys(OpdCN), 77},
      {"STDATE", sys(OpdSTDate), farvardin},
      {"ENDDATE", sys(OpdEndDate), ordibehesht - 1 / MSecsPerDay},
      {"DEPT of the personnel record when the main has none", sys(OpdDept), 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(a0(mov(var("A0"), c.operand)), c.value);
  }
  EXPECT_EQ(a0(a0Is(OpMDays, {})), 31);
  set(mainRow, "mi_Dept", 4);
  EXPECT_EQ(a0(mov(var("A0"), sys(OpdDept))), 40);
  month = 13;
  EXPECT_EQ(a0(mov(var("A0"), sys(OpdYE))), 2);
  month = 9;
  EXPECT_EQ(a0(a0Is(OpMDays, {})), 29) << "Esfand of 1401";
  EXPECT_EQ(a0(mov(var("A0"), sys(OpdRMO))), 12);
  month = 0;
  env.LastPosted = 12;
  auto cpu = machine(mov(var("A0"), sys(OpdMO)) + mov(var("A1"), sys(OpdLYE)) + mov(var("A2"), sys(OpdRLMO)));
  EXPECT_EQ(cpu->Month, 13) << "month 0 is the one after the last posted";
  run(*cpu);
  EXPECT_EQ(cpu->GetVar(0), 13);
  EXPECT_EQ(cpu->GetVar(1), 2);
  EXPECT_EQ(cpu->GetVar(2), 4) << "Tir of 1402";
  cpu->SetMonth(4);
  run(*cpu);
  EXPECT_EQ(cpu->GetVar(1), 1) << "LMO is the last posted month";
  cpu->SetMonth(0);
  EXPECT_EQ(cpu->Month, 13);
  // The constants are of the machine's month, made once.
  auto consts = machine(mov(var("A0"), tc(1)));
  run(*consts);
  run(*consts);
  EXPECT_EQ(env.ConstMonths, (std::vector<int>{13}));
  // All of them are 0 for month 0.
  env.LastPosted = -1;
  month = 0;
  EXPECT_EQ(
      a0(mov(var("A0"), sys(OpdSTDate)) + op(OpAdd, {var("A0"), sys(OpdRYE)}) + op(OpAdd, {var("A0"), sys(OpdYE)})), 0);
}

TEST_F(CPUFixture, RecordFieldsAreWrittenThroughTheirManagers) {
  auto cpu = machine(mov(ma(1), num(12345)) + mov(ma(2), num(2.5)) + mov(ma(5), num(0.1)) + mov(var("A0"), ma(1)) +
                     mov(ma(4), num(3)) + mov(var("A1"), ma(4)) + mov(fi(1), num(700)) + mov(var("A2"), fi(1)));
  EXPECT_EQ(run(*cpu).ErrNo, 0);
  EXPECT_EQ(stored("mi_MA1").toDouble(), 123.45);
  EXPECT_EQ(stored("mi_MA2").toInt(), 2) << "the nearest integer, halves to even";
  EXPECT_DOUBLE_EQ(stored("mi_MA5").toDouble(), 0.1);
  EXPECT_DOUBLE_EQ(cpu->GetVar(0), 12345);
  EXPECT_EQ(cpu->GetVar(1), 0) << "a text field reads 0";
  EXPECT_FALSE(stored("mi_MA4").isValid()) << "and takes no number";
  EXPECT_DOUBLE_EQ(cpu->GetVar(2), 700);

  const struct {
    const char* what;
    QByteArray code;
    const char* column;
    QVariant after;
  } cases[] = {
      {"3.5 is 4", mov(ma(2), num(3.5)), "mi_MA2", 4},
      {"an integer beyond the column", mov(ma(2), num(3e9)), "mi_MA2", 4},
      {"an amount beyond the currency", mov(ma(1), num(1e30)), "mi_MA1", 123.45},
      {"a date beyond the calendar", mov(ma(6), num(1e9)), "mi_MA6", QVariant()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TCPUOutcome out = run(*machine(line(2) + c.code));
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
  EXPECT_DOUBLE_EQ(a0(op(OpRef) + mov(var("A0"), ma(3))), 5000);
  EXPECT_DOUBLE_EQ(a0(mov(ma(1), num(5)) + op(OpClear) + op(OpSaveTR) + mov(var("A0"), ma(1))), 0);
  mode = 4;
  set(mainRow, "mi_MA3", QVariant());
  EXPECT_EQ(a0(op(OpRef) + mov(var("A0"), ma(3))), 0) << "nothing to copy in an event voucher";
  // Without a main record every MA field reads 0 and takes nothing.
  mainRec.reset();
  EXPECT_EQ(a0(mov(ma(1), num(5)) + mov(var("A0"), ma(1))), 0);
}

TEST_F(CPUFixture, EventFieldsNeedTheirEventAndItsKind) {
  EXPECT_EQ(errorOf(mov(var("A0"), tr(1))), 12);
  EXPECT_EQ(errorOf(mov(var("A0"), sys(OpdTRNum))), 12);
  EXPECT_EQ(errorOf(mov(tr(1), num(1))), 12) << "a write needs one too";
  trRec = std::make_unique<TWTRRecMngr>(100, nullptr, &trRow, &trans, &env);
  const struct {
    const char* what;
    QByteArray code;
    int error;
  } cases[] = {
      {"a field of the kind", mov(var("A0"), tr(1)), 0},
      {"no such field", mov(var("A0"), tr(9)), 14},
      {"a field of another kind", mov(var("A0"), tr(2)), 13},
      {"a restricted kind without its grant", mov(var("A0"), tr(3)), 15},
      {"a write checked as a read", mov(tr(3), num(1)), 15},
  };
  for (const auto& c : cases)
    EXPECT_EQ(errorOf(c.code), c.error) << c.what;
  EXPECT_DOUBLE_EQ(a0(mov(var("A0"), tr(1))), 1250);
  rights.AddAuxItem(std::make_unique<TUserAuxInf>(false, auxWTransKinds, 100, QString()));
  EXPECT_DOUBLE_EQ(a0(mov(var("A0"), tr(3))), 9);
  // A loop's step outside a loop cannot be made; 48 of the given event
  // manager finds it at its end.
  EXPECT_EQ(errorOf(eventLoop(0, 5, 0)), 11) << "no event kind of the code";
}

TEST_F(CPUFixture, MonthSumsOverThePostedMonths) {
  env.LastPosted = 6;
  env.MainFields = &main;
  month = 8;
  for (int m = 1; m <= 7; ++m)
    months[m][QStringLiteral("mi_MA1")] = m / 100.0;  // m in the program's scale
  months.erase(3);
  set(mainRow, "mi_MA1", 0.08);  // the live record of month 8: 8
  const auto sum = [](int code, double m1, double m2, const QByteArray& source = ma(1)) {
    return op(code, {var("A0"), source, num(m1), num(m2)});
  };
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
      {"a source of no MA field is read once a month", sum(OpXSum, 2, 4, num(10)), 30},
      {"YSUM in the first year", sum(OpYSum, 2, 4), 2 + 4},
      {"XXSUM of two pairs", op(OpXXSum, {byte(2), var("A1"), ma(1), var("A0"), ma(5), num(1), num(2)}), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(a0(c.code), c.a0);
  }
  auto cpu = machine(op(OpXXSum, {byte(2), var("A1"), ma(1), var("A2"), num(1), num(4), num(8)}));
  run(*cpu);
  EXPECT_DOUBLE_EQ(cpu->GetVar(1), 4 + 5 + 6 + 7 + 8);
  EXPECT_DOUBLE_EQ(cpu->GetVar(2), 5);
  EXPECT_EQ(env.AuxColumns.last(), QStringLiteral("mi_MA1"));
  // In the second year the Y forms count from its first month.
  month = 14;
  env.LastPosted = 13;
  months[13][QStringLiteral("mi_MA1")] = 0.5;
  EXPECT_DOUBLE_EQ(a0(sum(OpYSum, 1, 1)), 50);
  EXPECT_DOUBLE_EQ(a0(sum(OpYCount, 1, 2)), 2);
  // Without its auxiliary record manager: error 7; the live record stays bound.
  env.MainFields = nullptr;
  auto failing = machine(line(6) + sum(OpXSum, 1, 14) + mov(var("A1"), ma(1)));
  const TCPUOutcome out = run(*failing);
  EXPECT_EQ(out.ErrNo, 7);
  EXPECT_EQ(out.Line, 6);
  EXPECT_DOUBLE_EQ(a0(sum(OpXSum, 14, 14)), 8) << "MO alone needs no other month";
}

TEST_F(CPUFixture, AnEndlessLoopEndsByTheGuardOrTheBudget) {
  const QByteArray loop = line(7) + op(OpGoto, {i32(5)});
  TCPUTestClock clock;
  clock.Step = 10000;  // ten seconds a reading
  auto cpu = machine(loop);
  cpu->SetClock(&clock);
  const TCPUOutcome out = run(*cpu);
  EXPECT_EQ(out.ErrNo, 10);
  EXPECT_EQ(out.Line, 7);
  EXPECT_EQ(clock.Reads, 4) << "the start, then once every 1001 instructions until past 20 seconds";
  // A clock that stands still: the budget ends it.
  TCPUTestClock frozen;
  cpu->SetClock(&frozen);
  cpu->InstructionBudget = 50050;
  EXPECT_EQ(run(*cpu).ErrNo, 10);
  EXPECT_EQ(frozen.Reads, 1 + 50) << "the budget is counted where the clock is read";
  // A run of 20 seconds exactly is not stopped.
  TCPUTestClock slow;
  slow.Step = 20000;
  auto finite = machine(op(OpAdd, {var("A0"), num(1)}) + op(OpIf, {var("A0"), num(600), byte(CondLess), i32(0)}));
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
  const QByteArray example = line(1) + op(OpMov, {tmp(35), ma(1)}) + op(OpMul, {tmp(35), num(2)}) +
                             op(OpMov, {var("A0"), tmp(35)}) + line(2) +
                             op(OpIf, {var("A0"), num(100), byte(CondGreater), i32(5)}) + op(OpExit);
  ASSERT_EQ(example.size(), 52);
  EXPECT_EQ(example.toHex(), worked.toHex());
  EXPECT_TRUE(TWCPU::Verify(example));
  QByteArray deep = num(1);
  for (int i = 0; i < MaxIndexDepth; ++i)
    deep = arr('A', deep);
  const QByteArray loopAt10 = line(1) + line(2) + eventLoop(10, 1, 32) + op(OpExit) + op(OpReturn);
  const struct {
    const char* what;
    QByteArray code;
    bool accepted;
  } cases[] = {
      {"no code", QByteArray(), true},
      {"an index nested 32 deep", mov(var("A0"), deep), true},
      {"an index nested 33 deep", mov(var("A0"), arr('B', deep)), false},
      {"an event loop as the compiler makes it", loopAt10, true},
      {"a jump into an operand", op(OpMov, {var("A0"), num(1)}) + op(OpGoto, {i32(3)}), false},
      {"a jump past the end", op(OpGoto, {i32(5)}), false},
      {"a negative jump", op(OpGosub, {i32(-1)}), false},
      {"IF's target inside the loop", loopAt10 + op(OpIf, {num(1), num(2), byte(CondLess), i32(15)}), false},
      {"a truncated double", op(OpMov, {var("A0")}) + num(1).left(6), false},
      {"a truncated field number", op(OpMov, {var("A0")}) + ma(1).left(3), false},
      {"a truncated variable", op(OpMov) + var("A0").left(2), false},
      {"a missing operand", op(OpAdd, {var("A0")}), false},
      {"a truncated line number", line(1).left(3), false},
      {"a write to MO", op(OpMov, {sys(OpdMO), num(1)}), false},
      {"a write to a constant", op(OpAdd, {tc(1), num(1)}), false},
      {"a write to a literal", op(OpRound, {num(1)}), false},
      {"a write to PN through ROUNDTO", op(OpRoundTo, {sys(OpdPN), num(2)}), false},
      {"a read-only destination in a month sum's pair", op(OpXXSum, {byte(1), sys(OpdTRDate), ma(1), num(1), num(2)}),
       false},
      {"a read-only destination of an event function", op(OpTRSum, {byte(1), sys(OpdYE), i32(1)}), false},
      {"a count past the end", op(OpTRSum), false},
      {"pairs past the end", op(OpTRSum, {byte(2), var("A0"), i32(1)}), false},
      {"48 without its loop", op(OpLoopTest, {i32(0)}), false},
      {"49 alone", op(OpLoopNext), false},
      {"50 alone", op(OpLoopClose), false},
      {"a loop whose test jumps elsewhere",
       op(OpLoopOpen, {i32(1)}) + op(OpLoopTest, {i32(0)}) + op(OpGosub, {i32(0)}) + op(OpLoopNext) +
           op(OpGoto, {i32(5)}) + op(OpLoopClose),
       false},
      {"a loop cut short", eventLoop(0, 1, 0).left(21), false},
      {"a condition of no meaning", op(OpIf, {num(1), num(2), byte(7), i32(0)}), false},
      {"a literal that is no number", mov(var("A0"), num(std::nan(""))), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QString why;
    EXPECT_EQ(TWCPU::Verify(c.code, &why), c.accepted) << why.toStdString();
    if (!c.accepted) {
      try {
        machine(c.code);
        ADD_FAILURE() << "the machine took it";
      } catch (const EWCPUError&) {
        ADD_FAILURE() << "refused as a runtime error";
      } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QString::fromLatin1(SWCPUBadCode));
      }
    }
  }
  EXPECT_FALSE(TWCPU::Verify(QByteArray(MaxCodeSize + 1, char(OpNop)))) << "larger than a program can be";
}
