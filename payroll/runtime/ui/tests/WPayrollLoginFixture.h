// The payroll client against one accounting server on both backends, in
// process and over vivur-server: the user at full use of payroll from the
// first login on, and the client's field managers loaded by that login
// (their tasks registered on the application object before it).
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"

class WPayrollLoginTest : public AccAppServerTest {
 protected:
  // A subclass goes on only when neither skipped nor failed.
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsLoggedIn());
    ASSERT_TRUE(app->IsSWFullUse(4));
  }
  // A subclass writes the rows its tests start from here too, once the
  // users are in, so that the one login reads them.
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
