// The definition modules are made once for the whole program, by the first
// suite that needs them (CreateDDModules does nothing once they exist): a
// module registered by a later suite would never be made, and its suites
// would then fail only when run after the others. Every module the suites
// of this program use is registered before any of them runs.
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"

#include <gtest/gtest.h>

namespace {

class TBLModules : public ::testing::Environment {
 public:
  void SetUp() override {
    RegisterTransListDDModule();
    RegisterMLBalDDModule();
  }
};

const bool modulesRegistered = [] {
  ::testing::AddGlobalTestEnvironment(new TBLModules);
  return true;
}();

}  // namespace
