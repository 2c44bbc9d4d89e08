// The main salary records a wage event touches, computed on the server's own
// connection on both backends: the month of a plain event, a contract
// event's months up to the next event of its kind, and the records written
// before the event left alone.
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/runtime/WAffectedMainKeys.h"
#include "payroll/runtime/WDataTables.h"
#include "platform/db/DbConnection.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

// Months of thirty days from day 45000: month 1 is 45000 to 45029.
int wamMonthOf(TDateTime d) { return int(d - 45000) / 30 + 1; }
TDateTime wamDay(int month, int day) { return 45000 + (month - 1) * 30 + day; }

class WAffectedMainKeysTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    conn->execute("INSERT INTO _Depts (dpt_Code, dpt_Name) VALUES (72, 'd')");
    conn->execute("INSERT INTO _Users (u_sid, u_Name) VALUES ('S-1-22-1-7101', 'u')");
    conn->execute("INSERT INTO _WTransKinds (trk_Code, trk_Name, trk_IsContract) VALUES (4, 'k', 1)");
    kind = conn->scalar("SELECT trk_Key FROM _WTransKinds").toInt();
    conn->beginTransaction();
    WDataTables::CreateTransInfTable(*conn, kind);
    conn->commit();
    conn->execute("INSERT INTO _WOrgUnits (ou_Num, ou_Name) VALUES (1, 'u')");
    conn->execute(
        "INSERT INTO _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "SELECT 1, 1, 's', 'n', (SELECT max(dpt_Num) FROM _Depts), ou_Key FROM _WOrgUnits");
    person = conn->scalar("SELECT fi_Key FROM _WFixInf").toInt();
    for (int month = 1; month <= 4; ++month) {
      conn->execute(
          "INSERT INTO _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
          "SELECT ?, min(u_Num), ?, 'r' FROM _Users",
          {DbValue::fromDateTime(wamDay(month, 28)), DbValue(month)});
      conn->execute(
          "INSERT INTO _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime) "
          "SELECT (SELECT max(ml_Key) FROM _WMainLog), fi_Key, fi_Dept, fi_OrgUnitKey, ?, ? FROM _WFixInf",
          {DbValue(month), DbValue::fromDateTime(wamDay(month, 28))});
      mains << conn->scalar("SELECT max(mi_Key) FROM _WMainInf").toString();
    }
  }
  void event(TDateTime eff, int series, int num) {
    conn->execute(
        QStringLiteral("INSERT INTO _WTransInf%1 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, "
                       "wtr_DateTime, wtr_Inserter) SELECT ?, ?, ?, ?, ?, min(u_Num) FROM _Users")
            .arg(kind),
        {DbValue(person), DbValue(series), DbValue(num), DbValue::fromDateTime(eff), DbValue::fromDateTime(eff)});
  }
  QString keys(bool contract, TDateTime recorded, TDateTime eff, int series = 1, int num = 1) {
    TWAffectingEvent e;
    e.TransKindKey = kind;
    e.IsContract = contract;
    e.FixKey = person;
    e.Recorded = recorded;
    e.EffDate = eff;
    e.Series = series;
    e.Num = num;
    return WAffectedMainKeys(
        [this](const QString& sql, const QVariantList& params) -> std::unique_ptr<TDataSet> {
          auto q = std::make_unique<TWSrvQuery>(*conn);
          q->SQL = sql;
          q->Params = params;
          return q;
        },
        e, wamMonthOf);
  }
  QString mainsOf(std::initializer_list<int> months) {
    QStringList out;
    for (int m : months)
      out << mains[m - 1];
    return out.join(QLatin1Char(','));
  }
  int kind = 0, person = 0;
  QStringList mains;
};

}  // namespace

TEST_P(WAffectedMainKeysTest, APlainEventTouchesItsMonthsRecordOnly) {
  EXPECT_EQ(keys(false, wamDay(1, 0), wamDay(2, 5)), mainsOf({2}));
  // Calculated before the event was recorded: untouched.
  EXPECT_EQ(keys(false, wamDay(2, 29), wamDay(2, 5)), QString());
  EXPECT_EQ(keys(false, wamDay(1, 0), wamDay(9, 5)), QString());
}

TEST_P(WAffectedMainKeysTest, AContractEventLastsUntilTheNextEventOfItsKind) {
  // No later event: every month from the event's on.
  EXPECT_EQ(keys(true, wamDay(1, 0), wamDay(2, 5)), mainsOf({2, 3, 4}));
  // The next event on the first day of month 4: up to month 3.
  event(wamDay(4, 0), 1, 1);
  EXPECT_EQ(keys(true, wamDay(1, 0), wamDay(2, 5)), mainsOf({2, 3}));
  // The next event in the same month: that month alone.
  event(wamDay(2, 20), 1, 1);
  EXPECT_EQ(keys(true, wamDay(1, 0), wamDay(2, 5)), mainsOf({2}));
  // A later number of the same day and series is the next event; the
  // month before it is raised to the event's own.
  event(wamDay(3, 0), 1, 2);
  EXPECT_EQ(keys(true, wamDay(1, 0), wamDay(3, 0), 1, 1), mainsOf({3}));
  // Records written before the event: none.
  EXPECT_EQ(keys(true, wamDay(4, 29), wamDay(2, 5)), QString());
}

VIVUR_DB_BACKENDS(WAffectedMainKeysTest);
