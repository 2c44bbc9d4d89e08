// The byte-code machine's fuzz harness, shared by the libFuzzer entry and
// the tests' seeded run: the input is taken as code; code the check refuses
// must not make a machine, code it accepts runs for one person over
// in-memory records with a clock that stands still and a small budget, and
// either ends or raises a runtime error. Anything else is a fault: the
// harness throws std::logic_error for it, and lets a crash be a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class TWMachineFuzz {
 public:
  enum TOutcome { Refused, Ended, Raised };
  TWMachineFuzz();
  ~TWMachineFuzz();
  TOutcome Run(const uint8_t* data, size_t size);

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};
