// A payroll definitions suite against one server on both backends, in
// process and over vivur-server: the payroll servers and the definition
// modules registered, the user at full use of payroll and the client's
// field managers loaded at the login.
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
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
    ASSERT_TRUE(app->IsLoggedIn());
    ASSERT_TRUE(app->IsSWFullUse(4));
  }
  // A subclass writes the rows its tests start from here, once the users
  // are in, so that the one login reads them.
  void prepareUsers() override {
    AccAppServerTest::prepareUsers();
    conn->execute("update _Users set u_SWCtrl4 = 3");
  }
  void prepareApp(TTestAccApp& a) override {
    AccAppServerTest::prepareApp(a);
    RegisterWDataSetDefClasses();
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(a);
  }
};

}  // namespace wdefstest
