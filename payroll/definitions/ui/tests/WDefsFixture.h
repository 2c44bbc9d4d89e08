// A payroll definitions suite against one server on both backends, in
// process and over vivur-server: the payroll servers and the definition
// modules registered, the user at full use of payroll.
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"

namespace wdefstest {

class TPayrollDefsTest : public AccAppServerTest {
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
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterWDataSetDefClasses();
    conn->execute("update _Users set u_SWCtrl4 = 3");
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  }
};

}  // namespace wdefstest
