#include "platform/os/FloatEnv.h"

#include <cfenv>
#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#define VIVUR_HAS_X87 1
#endif

void SetStandardFloatEnv() {
  std::feclearexcept(FE_ALL_EXCEPT);
  fedisableexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);
#ifdef VIVUR_HAS_X87
  // fenv covers the masks and rounding of both units but not the x87
  // precision; the word is set whole. 0x1000 is the infinity-control bit,
  // which the 387 and later ignore.
  fpu_control_t cw = StandardX87Control;
  _FPU_SETCW(cw);
#endif
}

TFloatEnvState GetFloatEnvState() {
  TFloatEnvState s{};
  s.TrappedExceptions = fegetexcept();
  s.Rounding = std::fegetround();
#ifdef VIVUR_HAS_X87
  fpu_control_t cw = 0;
  _FPU_GETCW(cw);
  s.X87Control = cw;
#endif
  return s;
}
