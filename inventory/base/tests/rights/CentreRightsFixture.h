// The inventory base's server tests: the accounting server's sessions,
// which load the users' centre lists, and the list set for every user.
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "server/AccUserSessions.h"

#include <vector>

class CentreRightsTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() { ServerSchema::registerFunctions(); }
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // The users' allowed centres: the keys given, null for all of them.
  void allowCentres(const std::vector<QVariant>& keys) {
    conn->execute(QStringLiteral("delete from _UserInvCenter"));
    for (const QVariant& k : keys)
      conn->execute(
          QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey) select u_Num, ? from _Users "
                         "where u_IsGroup = 0"),
          {DbValue::fromVariant(k)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
};
