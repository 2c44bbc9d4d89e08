// Hostile code, generated from a fixed seed out of well-formed programs and
// random bytes: the check refuses it or the machine runs it to its end or to
// a runtime error, never past its code, never without bound.
#include "payroll/language/fuzz/MachineFuzz.h"
#include "payroll/language/tests/WAsm.h"

#include <gtest/gtest.h>

#include <random>

using namespace wasm;
using namespace WCode;

namespace {

using TFuzzRng = std::mt19937;

int fuzzPick(TFuzzRng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

std::vector<QByteArray> fuzzSeeds() {
  const QByteArray loop = line(1) + eventLoop(5, 1, 5 + EventLoopSize + 1) + op(OpExit) +
                          op(OpAdd, {var("A0"), tr(1)}) + op(OpMov, {tr(2), num(3)}) + op(OpReturn);
  return {
      line(1) + op(OpMov, {tmp(35), ma(1)}) + op(OpMul, {tmp(35), num(2)}) + op(OpMov, {var("A0"), tmp(35)}) + line(2) +
          op(OpIf, {var("A0"), num(100), byte(CondGreater), i32(5)}) + op(OpExit),
      loop,
      op(OpXXSum, {byte(2), var("A1"), ma(1), arr('A', num(3)), fi(1), num(-2), num(9)}) +
          op(OpYCount, {ma(2), ma(1), sys(OpdMO), num(40)}),
      op(OpTRSum, {byte(2), var("A0"), i32(1), var("A1"), i32(3)}) +
          op(OpTRInDate, {byte(1), ma(3), i32(1), sys(OpdEndDate)}),
      op(OpAdd, {var("A0"), num(1)}) + op(OpGosub, {i32(0)}),
      op(OpMov, {arr('B', arr('A', num(2.5))), num(1e200)}) + op(OpMul, {arr('B', num(2)), num(1e200)}),
      op(OpFDate, {ma(3), num(99), num(1), num(1)}) + op(OpLDate, {var("A2"), num(17), num(2), num(30)}) +
          op(OpRoundTo, {ma(1), num(12)}) + op(OpDHour, {fi(2), num(-1.5)}) + op(OpRef) + op(OpClear),
      op(OpMov, {ma(2), num(3e9)}),
  };
}

void fuzzMutate(TFuzzRng& rng, QByteArray& code, const std::vector<QByteArray>& seeds) {
  static const int ints[] = {0, 1, 5, 21, 22, -1, 0x7FFFFFFF, int(0x80000000u)};
  static const int types[] = {0, 1, 2, 3, 7, 21, 24, 25, 34, 35, 200, 201, 255};
  const int at = code.isEmpty() ? 0 : fuzzPick(rng, 0, int(code.size()) - 1);
  switch (fuzzPick(rng, 0, 6)) {
    case 0:
      if (!code.isEmpty())
        code[at] = char(fuzzPick(rng, 0, 255));
      break;
    case 1:
      if (!code.isEmpty())
        code[at] = char(types[fuzzPick(rng, 0, 12)]);
      break;
    case 2:
      if (code.size() >= 4)
        code.replace(std::min<int>(at, int(code.size()) - 4), 4, i32(ints[fuzzPick(rng, 0, 7)]));
      break;
    case 3: code.truncate(fuzzPick(rng, 0, int(code.size()))); break;
    case 4: code.insert(at, char(fuzzPick(rng, 0, 70))); break;
    case 5: code += seeds[size_t(fuzzPick(rng, 0, int(seeds.size()) - 1))]; break;
    default: code.remove(at, fuzzPick(rng, 1, 8)); break;
  }
}

}  // namespace

TEST(WCPUFuzz, HostileCodeIsRefusedOrRunsToAnEnd) {
  TWMachineFuzz fuzz;
  TFuzzRng rng(20261230);
  const std::vector<QByteArray> seeds = fuzzSeeds();
  int outcomes[3] = {0, 0, 0};
  for (const QByteArray& s : seeds)
    ++outcomes[fuzz.Run(reinterpret_cast<const uint8_t*>(s.constData()), size_t(s.size()))];
  EXPECT_EQ(outcomes[TWMachineFuzz::Refused], 0) << "every seed is well formed";
  for (int i = 0; i < 4000; ++i) {
    QByteArray code;
    if (i % 4 == 3) {
      code.resize(fuzzPick(rng, 0, 64));
      for (char& c : code)
        c = char(fuzzPick(rng, 0, 255));
    } else {
      code = seeds[size_t(i) % seeds.size()];
      for (int k = fuzzPick(rng, 1, 4); k > 0; --k)
        fuzzMutate(rng, code, seeds);
    }
    ++outcomes[fuzz.Run(reinterpret_cast<const uint8_t*>(code.constData()), size_t(code.size()))];
  }
  // The mutations reach all three ends.
  EXPECT_GT(outcomes[TWMachineFuzz::Refused], 100);
  EXPECT_GT(outcomes[TWMachineFuzz::Ended], 100);
  EXPECT_GT(outcomes[TWMachineFuzz::Raised], 100);
}
