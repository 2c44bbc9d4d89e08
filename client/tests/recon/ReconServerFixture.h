// What the reconciliation's server tests share: a number read from the
// database and the caller's levels of accounting and of receipts and
// payments, changed where the sessions see them.
#pragma once

#include "client/tests/AccAppServerFixture.h"

class ReconServerTest : public AccAppServerTest {
 protected:
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  void setLevels(int accounting, int receipts) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl0 = ?, u_SWCtrl1 = ?"),
                  {DbValue(accounting), DbValue(receipts)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
};
