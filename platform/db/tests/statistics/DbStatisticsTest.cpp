// SQLite's planner statistics follow the data: a write transaction that
// leaves many changed rows behind it refreshes them at its commit, a small
// one and a read do not.
#include "platform/db/DbConnection.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/DbFixture.h"

#include <algorithm>

namespace {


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
        u8("CREATE TABLE big (k INTEGER PRIMARY KEY, grp INTEGER NOT NULL, v INTEGER); "
           "CREATE INDEX ix_big_grp ON big (grp); "
           "CREATE TABLE few (g INTEGER PRIMARY KEY)"));
  }
  // Rows of big in one write transaction: grp runs over `groups` values.
  void fill(int rows, int groups) {
    conn->beginTransaction();
    conn->execute(u8("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO big (grp, v) SELECT i % ?, i FROM n"),
                  {DbValue(rows), DbValue(groups)});
    conn->commit();
  }
  QString stat(const char* index) {
    if (conn->scalar(u8("select count(*) from sqlite_master where name = 'sqlite_stat1'")).toInt() == 0)
      return QString();
    return conn->scalar(u8("select stat from sqlite_stat1 where idx = ?"), {DbValue(u8(index))}).toString();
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
  EXPECT_GT(conn->scalar(u8("select count(*) from big")).toInt(), 30000);
  conn->commit();
  EXPECT_EQ(stat("ix_big_grp").split(QLatin1Char(' ')), s);
}

// A column that is mostly NULL (a line's opposite line, set on a few kinds
// of line only): its index is the way to a line's few opposites, whatever
// share of the rows holds no value.
TEST_P(DbStatisticsTest, AnIndexOfAMostlyNullColumnKeepsTheFigureOfItsValues) {
  struct Case {
    const char* name;
    int valueEvery;  // every n-th line has an opposite; 0: none has
    int sharing;     // lines sharing one opposite
    int atMost;      // the index's rows per value
  } cases[] = {
      {"no value yet", 0, 1, 1},
      {"one line in a hundred", 100, 1, 1},
      {"one in ten, three to a value", 10, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    conn->executeBatch(
        u8("DROP TABLE IF EXISTS lines; "
           "CREATE TABLE lines (k INTEGER PRIMARY KEY, doc INTEGER NOT NULL, kind INTEGER, opp INTEGER); "
           "CREATE INDEX ix_lines_doc ON lines (doc); "
           "CREATE INDEX ix_lines_opp ON lines (opp); "
           "CREATE INDEX ix_lines_opp_kind ON lines (opp, kind)"));
    conn->beginTransaction();
    conn->execute(u8("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                     "INSERT INTO lines (doc, kind, opp) SELECT i / 10, i % 4, "
                     "CASE WHEN ? > 0 AND i % ? = 0 THEN i / (? * ?) END FROM n"),
                  {DbValue(c.valueEvery), DbValue(std::max(c.valueEvery, 1)), DbValue(std::max(c.valueEvery, 1)),
                   DbValue(c.sharing)});
    conn->commit();
    const QStringList opp = stat("ix_lines_opp").split(QLatin1Char(' '));
    const QStringList oppKind = stat("ix_lines_opp_kind").split(QLatin1Char(' '));
    const QString doc = stat("ix_lines_doc");
    ASSERT_EQ(opp.size(), 2) << stat("ix_lines_opp").toStdString();
    ASSERT_EQ(oppKind.size(), 3) << stat("ix_lines_opp_kind").toStdString();
    EXPECT_GT(opp[0].toInt(), 20000);
    EXPECT_LE(opp[1].toInt(), c.atMost);
    EXPECT_LE(oppKind[1].toInt(), c.atMost);
    EXPECT_LE(oppKind[2].toInt(), oppKind[1].toInt());
    // An ANALYZE run as a statement (the administrator's reindex) is
    // corrected the same way, in full as well.
    conn->executeBatch(u8("ANALYZE lines"));
    EXPECT_EQ(stat("ix_lines_doc"), doc);
    EXPECT_EQ(stat("ix_lines_opp").split(QLatin1Char(' ')), opp);
    EXPECT_EQ(stat("ix_lines_opp_kind").split(QLatin1Char(' ')), oppKind);
    conn->execute(u8("PRAGMA analysis_limit = 0"));
    conn->execute(u8("ANALYZE"));
    EXPECT_EQ(stat("ix_lines_opp").section(QLatin1Char(' '), 0, 0), u8("30000"));
    EXPECT_LE(stat("ix_lines_opp").section(QLatin1Char(' '), 1, 1).toInt(), c.atMost);
    EXPECT_EQ(stat("ix_lines_doc"), u8("30000 10"));
  }
}

namespace {

QString planOf(DbConnection& conn, const QString& sql) {
  auto cur = DbCommand(conn, QStringLiteral("EXPLAIN QUERY PLAN ") + sql).open();
  QStringList steps;
  while (cur->next())
    steps.append(cur->value(3).toString());
  return steps.join(QLatin1String("; "));
}

// A database analysed in full by an earlier program: its mostly-NULL index
// reads as matching every row.
class DbEarlierStatisticsTest : public DbStatisticsTest {
 protected:
  std::unique_ptr<DbTesting::TestDatabase> newDatabase(const DbServerConfig& cfg) override {
    if (isPg())
      return DbStatisticsTest::newDatabase(cfg);
    return std::make_unique<DbTesting::TestDatabase>(
        cfg, QStringLiteral("DbEarlierStatisticsTest"), [](DbConnection& c) {
          c.executeBatch(
              QStringLiteral("CREATE TABLE lines (k INTEGER PRIMARY KEY, doc INTEGER NOT NULL, opp INTEGER); "
                             "CREATE INDEX ix_lines_doc ON lines (doc); "
                             "CREATE INDEX ix_lines_opp ON lines (opp); "
                             "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                             "INSERT INTO lines (doc) SELECT i / 10 FROM n; "
                             "PRAGMA analysis_limit = 0; ANALYZE; "
                             "UPDATE sqlite_stat1 SET stat = '30000 30000' WHERE idx = 'ix_lines_opp'"));
        });
  }
};

}  // namespace

TEST_P(DbEarlierStatisticsTest, AreCorrectedWhenTheFileIsFirstOpened) {
  // Each line of a voucher with its opposite lines, if any.
  const QString sql = u8("SELECT a.k, b.doc FROM lines a LEFT JOIN lines b ON b.opp = a.k WHERE a.doc = 5");
  EXPECT_TRUE(planOf(*conn, sql).contains(u8("SEARCH b USING INDEX ix_lines_opp (opp=?)")))
      << planOf(*conn, sql).toStdString();
  EXPECT_EQ(stat("ix_lines_opp"), u8("30000 1"));
  EXPECT_EQ(stat("ix_lines_doc"), u8("30000 10"));
}

VIVUR_DB_BACKENDS(DbStatisticsTest);
VIVUR_DB_BACKENDS(DbEarlierStatisticsTest);
