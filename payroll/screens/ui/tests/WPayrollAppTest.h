// The payroll screens' client fixture on both backends, in process and over
// vivur-server: the payroll server registered, the patterns' module made,
// the user given full use of payroll and the client's field managers' tasks
// registered before the login, so that the managers hold the database's
// definitions.
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"

class WPayrollAppTest : public AccAppServerTest {
 protected:
  void SetUp() override {
    RegisterPayrollServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsLoggedIn());
    ASSERT_TRUE(app->IsSWFullUse(4));
  }
  void prepareUsers() override {
    AccAppServerTest::prepareUsers();
    conn->execute("update _Users set u_SWCtrl4 = 3");
  }
  void prepareApp(TTestAccApp& a) override {
    AccAppServerTest::prepareApp(a);
    RegisterWDataSetDefClasses();
    if (!WDataPatDD_DM)
      patterns = Create<TWDataPatDD_DM>(nullptr);
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(a);
  }
  void TearDown() override {
    if (patterns)
      patterns->Free();
    patterns = nullptr;
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  TWDataPatDD_DM* patterns = nullptr;
};
