// The payroll screens' client fixture on both backends, in process and over
// vivur-server: the payroll server registered, the patterns' module made,
// the user given full use of payroll and logged in again, so that the
// client's field managers hold the database's definitions.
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
    RegisterWDataSetDefClasses();
    if (!WDataPatDD_DM)
      patterns = Create<TWDataPatDD_DM>(nullptr);
    conn->execute("update _Users set u_SWCtrl4 = 3");
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(*app);
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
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
