// A payroll definitions suite against one server on both backends, in
// process and over vivur-server: the payroll servers and the definition
// modules registered, the user at full use of payroll and the client's
// field managers loaded at the login.
#pragma once

#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "payroll/runtime/ui/tests/WPayrollLoginFixture.h"

namespace wdefstest {

class TPayrollDefsTest : public WPayrollLoginTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWPrgsDDModules();
    RegisterWEnumsDDModules();
    RegisterWFieldDefDDModule();
    CreateDDModules(nullptr);
  }
  // A subclass goes on only when neither skipped nor failed.
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    WPayrollLoginTest::SetUp();
  }
};

}  // namespace wdefstest
