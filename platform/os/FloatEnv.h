// The floating-point environment the program expects: every exception
// masked (a division by zero gives an infinity, an invalid operation a NaN,
// neither a signal), rounding to nearest and, on the x87 unit, 64-bit
// precision. A library loaded at start-up may leave traps enabled or another
// rounding mode behind; start-up sets this environment once, after login.
#pragma once

// Masks every exception, clears the pending ones and rounds to nearest on
// both the SSE and the x87 unit.
void SetStandardFloatEnv();

// What the environment is now (for checks and tests).
struct TFloatEnvState {
  int TrappedExceptions;  // FE_* bits that would raise SIGFPE; 0 when masked
  int Rounding;           // FE_TONEAREST, FE_UPWARD, ...
  unsigned X87Control;    // the x87 control word; 0 where there is no x87
};
TFloatEnvState GetFloatEnvState();

// The x87 control word SetStandardFloatEnv leaves: all six exceptions masked,
// 64-bit precision, rounding to nearest.
inline constexpr unsigned StandardX87Control = 0x133F;
