// SQLite's planner statistics follow the data: a write transaction that
// leaves many changed rows behind it refreshes them at its commit, a small
// one and a read do not.
#include "platform/db/DbConnection.h"
#include "platform/testkit/DbFixture.h"

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

}  // namespace

class DbStatisticsTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    if (isPg())
      GTEST_SKIP() << "PostgreSQL gathers its statistics itself";
    conn->executeBatch(
        t("CREATE TABLE big (k INTEGER PRIMARY KEY, grp INTEGER NOT NULL, v INTEGER); "
          "CREATE INDEX ix_big_grp ON big (grp); "
          "CREATE TABLE few (g INTEGER PRIMARY KEY)"));
  }
  // Rows of big in one write transaction: grp runs over `groups` values.
  void fill(int rows, int groups) {
    conn->beginTransaction();
    conn->execute(t("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                    "INSERT INTO big (grp, v) SELECT i % ?, i FROM n"),
                  {DbValue(rows), DbValue(groups)});
    conn->commit();
  }
  QString stat(const char* index) {
    if (conn->scalar(t("select count(*) from sqlite_master where name = 'sqlite_stat1'")).toInt() == 0)
      return QString();
    return conn->scalar(t("select stat from sqlite_stat1 where idx = ?"), {DbValue(t(index))}).toString();
  }
};

TEST_P(DbStatisticsTest, AWriteOfManyRowsRefreshesTheStatisticsAtItsCommit) {
  fill(100, 10);
  EXPECT_EQ(stat("ix_big_grp"), QString()) << "a small write takes none";
  fill(30000, 3);
  // "rows rows-per-group": about 30,100 rows in three groups, the second
  // figure from the sampled rows; a table unknown to the planner counts as
  // a million rows with ten to a value.
  const QStringList s = stat("ix_big_grp").split(QLatin1Char(' '));
  ASSERT_EQ(s.size(), 2) << stat("ix_big_grp").toStdString();
  EXPECT_GT(s[0].toInt(), 20000);
  EXPECT_GT(s[1].toInt(), 100);
  // A read-only transaction leaves them as they are.
  conn->beginTransaction(DbTransactionMode::ReadOnly);
  EXPECT_GT(conn->scalar(t("select count(*) from big")).toInt(), 30000);
  conn->commit();
  EXPECT_EQ(stat("ix_big_grp").split(QLatin1Char(' ')), s);
}

VIVUR_DB_BACKENDS(DbStatisticsTest);
