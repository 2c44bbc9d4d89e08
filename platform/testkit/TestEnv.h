// Helpers every test executable shares.
#pragma once

#include <QString>

namespace testkit {

// True when the run is CI's (CI=true): then no test may skip for lack of a
// component, a missing one fails the run instead.
bool isCI();

// Folder of the running test executable's sources (tests/ beside the code),
// for fixture files.
QString sourceDir();

// A fresh, empty temporary folder that lives until the process ends.
QString tempDir();

// A loopback port nobody listens on now.
int freePort();

} // namespace testkit

// Skips the current test when a component (a server, a tool) is missing, or
// fails it when running in CI. Use as: VIVUR_REQUIRE(ok, "PostgreSQL server");
#define VIVUR_REQUIRE(cond, what)                                              \
  do {                                                                         \
    if (!(cond)) {                                                             \
      if (::testkit::isCI())                                                   \
        FAIL() << "missing component in CI: " << (what);                      \
      else                                                                     \
        GTEST_SKIP() << "missing component: " << (what);                       \
    }                                                                          \
  } while (0)
