// libFuzzer entry for the wage language's compiler (the harness is
// WCompilerFuzz.cpp, which the tests also feed).
#include "payroll/language/fuzz/WCompilerFuzz.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static TWCompilerFuzz fuzz;
  (void)fuzz.Compile(data, size);
  return 0;
}
