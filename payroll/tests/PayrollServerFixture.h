// The payroll server's tests on both backends, through the local broker and
// over HTTP (ServerRequestsFixture): the payroll module registered, its
// software kind known to the sessions, and a way to log both clients in
// again at a payroll level.
#pragma once

#include "payroll/definitions/PayrollServer.h"
#include "server/tests/ServerRequestsFixture.h"

class PayrollServerTest : public srvtest::ServerRequestsTest {
 protected:
  void SetUp() override {
    RegisterPayrollServer();
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    TSharedData::WriteSection w(*sessions);
    sessions->SWTable[SWKindPayroll] = {true, QStringLiteral("دستمزد")};
  }
  // Both clients in new sessions asking for the payroll level.
  void reloginAt(int payrollLevel) {
    for (Client& c : clients) {
      const srvtest::Reply r =
          call(*c.Server, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS>"
                                         "<SW Idx=\"0\" Ctrl=\"3\"/><SW Idx=\"4\" Ctrl=\"%2\"/></SWS></_RQST>")
                              .arg(db->name())
                              .arg(payrollLevel));
      ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
      c.Sid = r.Int("Sid");
    }
  }
};
