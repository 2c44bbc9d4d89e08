// The compiler's fuzz input: the first byte picks the program kind and the
// month, the rest is the source in UTF-8, compiled over the tests' fixture
// of definitions; what compiles must pass the machine's check and is run
// once under a stopped clock and a small budget. Shared by the libFuzzer
// entry and the tests' seeded run.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <memory>

class TWCompilerFuzz {
 public:
  TWCompilerFuzz();
  ~TWCompilerFuzz();
  // 0 when the source compiled (its code in code when given), else the
  // compile error's number. Any other exception passes on, and code the
  // machine refuses aborts: both are faults.
  int Compile(const uint8_t* data, size_t size, QByteArray* code = nullptr);
  // Runs that ended, raised a runtime error, since construction.
  int Ended = 0, RuntimeErrors = 0;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};
