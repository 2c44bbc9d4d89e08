// libFuzzer entry for the wage byte-code machine (TWMachineFuzz).
#include "payroll/language/fuzz/MachineFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TWMachineFuzz fuzz;
  (void)fuzz.Run(data, size);
  return 0;
}
