// The payroll screens' client fixture on both backends, in process and over
// vivur-server: the payroll server registered, the patterns' module made,
// the user given full use of payroll and the client's field managers' tasks
// registered before the login, so that the managers hold the database's
// definitions.
#pragma once

#include "payroll/definitions/PayrollServer.h"
#include "payroll/runtime/ui/tests/WPayrollLoginFixture.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"

class WPayrollAppTest : public WPayrollLoginTest {
 protected:
  void SetUp() override {
    RegisterPayrollServer();
    WPayrollLoginTest::SetUp();
  }
  void prepareApp(TTestAccApp& a) override {
    WPayrollLoginTest::prepareApp(a);
    if (!WDataPatDD_DM)
      patterns = Create<TWDataPatDD_DM>(nullptr);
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
