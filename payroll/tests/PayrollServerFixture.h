// The payroll server's tests on both backends, through the local broker and
// over HTTP (ServerRequestsFixture): the payroll module registered, its
// software kind known to the sessions, and a way to log both clients in
// again at a payroll level, with every facility but those withheld.
#pragma once

#include "client/RequestEval.h"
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
  // Every user holds every facility but these.
  void withhold(std::initializer_list<int> facilities) {
    TUserInf u;
    u.GrantSet.Fill();
    for (int f : facilities)
      u.GrantSet.Exclude(f);
    conn->execute("update _Users set u_GrantSet = ?", {DbValue(u.GrantSet.ToHex())});
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  }
  // Every user at full use of payroll, both clients logged in at it again.
  void atFullPayroll() {
    conn->execute("update _Users set u_SWCtrl4 = 3");
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
    reloginAt(3);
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
