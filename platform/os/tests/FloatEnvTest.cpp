// The program's floating-point environment: whatever a library left behind
// (traps, another rounding mode, a shorter x87 precision), it comes back
// masked, rounding to nearest, at 64-bit precision.
#include "platform/os/FloatEnv.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <csignal>
#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

namespace {

// Restores the test process's own environment afterwards.
class FloatEnvTest : public ::testing::Test {
 protected:
  void SetUp() override { std::fegetenv(&saved_); }
  void TearDown() override { std::fesetenv(&saved_); }
  std::fenv_t saved_;
};

volatile double zero = 0.0;

}  // namespace

TEST_F(FloatEnvTest, ComesBackToTheStandardWhateverWasLeftBehind) {
  struct Case {
    const char* what;
    int traps;
    int rounding;
  } cases[] = {
      {"traps on division by zero", FE_DIVBYZERO, FE_TONEAREST},
      {"every trap, rounding down", FE_ALL_EXCEPT, FE_DOWNWARD},
      {"no trap, rounding toward zero", 0, FE_TOWARDZERO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fedisableexcept(FE_ALL_EXCEPT);
    if (c.traps)
      feenableexcept(c.traps);
    std::fesetround(c.rounding);
#if defined(__i386__) || defined(__x86_64__)
    fpu_control_t shortPrecision = (_FPU_DEFAULT & ~_FPU_EXTENDED) | _FPU_SINGLE;
    _FPU_SETCW(shortPrecision);
#endif
    SetStandardFloatEnv();
    const TFloatEnvState s = GetFloatEnvState();
    EXPECT_EQ(s.TrappedExceptions, 0);
    EXPECT_EQ(s.Rounding, FE_TONEAREST);
#if defined(__i386__) || defined(__x86_64__)
    EXPECT_EQ(s.X87Control & 0x1F3F, StandardX87Control & 0x1F3F);
#endif
  }
}

TEST_F(FloatEnvTest, DivisionByZeroGivesInfinityNotASignal) {
  feenableexcept(FE_DIVBYZERO | FE_INVALID);
  SetStandardFloatEnv();
  EXPECT_TRUE(std::isinf(1.0 / zero));
  EXPECT_TRUE(std::isnan(zero / zero));
  // Rounding to nearest: 2.5 goes to the even neighbour.
  EXPECT_EQ(std::nearbyint(2.5), 2.0);
  EXPECT_EQ(std::nearbyint(3.5), 4.0);
}

TEST_F(FloatEnvTest, PendingExceptionsAreCleared) {
  volatile double r = 1.0 / zero;
  (void)r;
  ASSERT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  SetStandardFloatEnv();
  EXPECT_FALSE(std::fetestexcept(FE_ALL_EXCEPT));
}
