// The ground of the statement screens' tests: the definition modules and
// one bank account, with statements and lines added by the tests.
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "platform/rtl/DateTime.h"

// Adds the statement tables' test data on top of the server fixture. SetUp leaves the key of its
// one account in acc; a test passes that key to statement(), and passes the batch key it gets back
// to line().
class StatementsTest : public AccAppServerTest {
 protected:
  void SetUp() override {
    AccAppServerTest::SetUp();
    // The base set-up may have skipped or failed the test, which does not end this function by
    // itself, so nothing more is created then.
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateDDModules(nullptr);
    conn->execute(
        QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'bank')"));
    acc = conn->scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
  }
  // Day d of Farvardin 1403.
  static TDateTime farv(int d) { return EncodeDate(2024, 3, 19) + d; }
  // A detail of 0 is stored as null. The days go through farv, so a from of 1 becomes 20 March
  // 2024.
  int statement(int account, int detail, int num, int from, int to) {
    conn->execute(QStringLiteral("insert into _ExtBatches (eb_AccKey, eb_DetKey, eb_StDate, eb_EndDate, eb_Num) "
                                 "values (?, ?, ?, ?, ?)"),
                  {DbValue(account), detail ? DbValue(detail) : DbValue(), DbValue::fromDateTime(farv(from)),
                   DbValue::fromDateTime(farv(to)), DbValue(num)});
    return conn->scalar(QStringLiteral("select max(eb_Key) from _ExtBatches")).toInt();
  }
  void line(int batch, int day, int deb, int cre, bool checked) {
    conn->execute(
        QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_Date, etr_Deb, "
                       "etr_Cre, etr_Checked) values (?, 1, 0, ?, ?, ?, ?)"),
        {DbValue(batch), DbValue::fromDateTime(farv(day)), DbValue(deb), DbValue(cre), DbValue(checked ? 1 : 0)});
  }
  int count(const QString& sql) { return conn->scalar(sql).toInt(); }
  int acc = 0;
};
