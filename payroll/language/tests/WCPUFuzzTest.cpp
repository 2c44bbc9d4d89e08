// Hostile code, generated from a fixed seed out of well-formed programs and
// random bytes: the check refuses it or the machine runs it to its end or to
// a runtime error, never past its code, never without bound.
#include "payroll/language/fuzz/MachineFuzz.h"
#include "payroll/language/tests/WAsm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace WCode;

namespace {

using TFuzzRng = std::mt19937;

int fuzzPick(TFuzzRng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Gives the well-formed programs that the run starts from and that mutation cuts, alters and
// joins. Several are meant to end in a runtime error rather than at their end: the one whose GOSUB
// goes back to offset 0 recurses until the stack is full, and others carry 1e200, 3e9 or an
// infinite hour to reach the range checks.
std::vector<QByteArray> fuzzSeeds() {
  // The line takes 5 bytes, so the loop starts at offset 5. Its six instructions take 5 + 5 + 5 +
  // 1 + 5 + 1 = 22 bytes and EXIT one more, which puts the subroutine at 28.
  const QByteArray loop = wasm::line(1) + wasm::eventLoop(5, 1, 5 + EventLoopSize + 1) + wasm::op(OpExit) +
                          wasm::op(OpAdd, {wasm::var("A0"), wasm::tr(1)}) +
                          wasm::op(OpMov, {wasm::tr(2), wasm::num(3)}) + wasm::op(OpReturn);
  return {
      wasm::line(1) + wasm::op(OpMov, {wasm::tmp(35), wasm::ma(1)}) + wasm::op(OpMul, {wasm::tmp(35), wasm::num(2)}) +
          wasm::op(OpMov, {wasm::var("A0"), wasm::tmp(35)}) + wasm::line(2) +
          wasm::op(OpIf, {wasm::var("A0"), wasm::num(100), wasm::byte(CondGreater), wasm::i32(5)}) + wasm::op(OpExit),
      loop,
      wasm::op(OpXXSum, {wasm::byte(2), wasm::var("A1"), wasm::ma(1), wasm::arr('A', wasm::num(3)), wasm::fi(1),
                         wasm::num(-2), wasm::num(9)}) +
          wasm::op(OpYCount, {wasm::ma(2), wasm::ma(1), wasm::sys(OpdMO), wasm::num(40)}),
      wasm::op(OpTRSum, {wasm::byte(2), wasm::var("A0"), wasm::i32(1), wasm::var("A1"), wasm::i32(3)}) +
          wasm::op(OpTRInDate, {wasm::byte(1), wasm::ma(3), wasm::i32(1), wasm::sys(OpdEndDate)}),
      wasm::op(OpAdd, {wasm::var("A0"), wasm::num(1)}) + wasm::op(OpGosub, {wasm::i32(0)}),
      wasm::op(OpMov, {wasm::arr('B', wasm::arr('A', wasm::num(2.5))), wasm::num(1e200)}) +
          wasm::op(OpMul, {wasm::arr('B', wasm::num(2)), wasm::num(1e200)}),
      wasm::op(OpFDate, {wasm::ma(3), wasm::num(99), wasm::num(1), wasm::num(1)}) +
          wasm::op(OpLDate, {wasm::var("A2"), wasm::num(17), wasm::num(2), wasm::num(30)}) +
          wasm::op(OpRoundTo, {wasm::ma(1), wasm::num(12)}) + wasm::op(OpDHour, {wasm::fi(2), wasm::num(-1.5)}) +
          wasm::op(OpRef) + wasm::op(OpClear),
      wasm::op(OpMov, {wasm::ma(2), wasm::num(3e9)}),
      wasm::op(OpTime, {wasm::var("A0"), wasm::num(HUGE_VAL), wasm::num(1), wasm::num(0)}) +
          wasm::op(OpHour, {wasm::fi(1), wasm::var("A0")}) + wasm::op(OpMov, {wasm::ma(3), wasm::var("A0")}),
  };
}

// Changes the code in place by one random edit. Empty code is allowed: overwriting is skipped for
// it, while inserting at 0 and appending a seed still work, so a program truncated to nothing can
// grow again.
void fuzzMutate(TFuzzRng& rng, QByteArray& code, const std::vector<QByteArray>& seeds) {
  // The picks below use fixed upper bounds, 7 for this table and 12 for the next; they must follow
  // when an entry is added or removed.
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
      // The position is pulled back so that four whole bytes are replaced and the length stays: in
      // 10 bytes, position 9 becomes 6.
      if (code.size() >= 4)
        code.replace(std::min<int>(at, int(code.size()) - 4), 4, wasm::i32(ints[fuzzPick(rng, 0, 7)]));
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
  // Indexed by what Run returns, so the outcome values must stay within 0 to 2.
  int outcomes[3] = {0, 0, 0};
  for (const QByteArray& s : seeds)
    ++outcomes[fuzz.Run(reinterpret_cast<const uint8_t*>(s.constData()), size_t(s.size()))];
  EXPECT_EQ(outcomes[TWMachineFuzz::Refused], 0) << "every seed is well formed";
  for (int i = 0; i < 4000; ++i) {
    QByteArray code;
    // Every fourth program is plain random bytes, up to 64 of them and possibly none; the other
    // 3000 are seeds with one to four edits.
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
