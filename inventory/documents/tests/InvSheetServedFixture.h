// The served tests of inventory sheets: the application fixture on both
// backends, in process and over vivur-server, with its users keeping
// inventory sheets (the second subsystem's facilities), as a warehouse
// clerk does.
#pragma once

#include "client/tests/AccAppServerFixture.h"

class InvSheetServedTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() { ServerSchema::registerFunctions(); }
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
};
