// PostgreSQL's row security as the planner sees it: the statements of a
// confined client keep parallel workers, with the rows of their scope only,
// and nothing the client's own session may do (a role, a setting, a
// temporary table named after the scope's) widens what they read.
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbError.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/DbFixture.h"

namespace {

// 3,000 documents in departments 1 to 3, in 2023 and 2024 by turns, ten lines
// each.
class ConfinedPlansTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    if (!isPg())
      GTEST_SKIP() << "PostgreSQL's planner and roles";
    using C = DbReadCondition;
    DbReadScopes::protect(l1("_CpDocs"), {C::granted(l1("docs")), C::inSet(l1("doc_Dept"), l1("depts")),
                                          C::inRange(l1("doc_Date"), l1("years"))});
    DbReadScopes::protect(l1("_CpLines"), {C::throughParent(l1("ln_DocKey"), l1("_CpDocs"), l1("doc_Key"))});
    DbSchemaRunner(*conn).runScript(l1(
        "CREATE TABLE _CpDocs (doc_Key INTEGER PRIMARY KEY, doc_Dept INTEGER NOT NULL, doc_Date {DATETIME} NOT "
        "NULL)\nGO\n"
        "CREATE TABLE _CpLines (ln_Key INTEGER PRIMARY KEY, ln_DocKey INTEGER NOT NULL, ln_Amount INTEGER NOT NULL)"));
    conn->executeBatch(
        l1("insert into _CpDocs select i, 1 + i % 3, case when i % 2 = 0 then timestamp '2024-05-01' "
           "else timestamp '2023-05-01' end from generate_series(1, 3000) i; "
           "insert into _CpLines select i, 1 + (i - 1) / 10, i % 7 from generate_series(1, 30000) i; "
           "analyze _CpDocs; analyze _CpLines"));
    client = db->server().open(db->name(), DbAccess::Client);
  }
  void TearDown() override {
    client.reset();
    DbBackendTest::TearDown();
  }

  // Departments 1 and 2 of 2024.
  static DbReadScope clerk() {
    DbReadScope s;
    s.allowAll(l1("docs"));
    s.setValues(l1("depts"), {1, 2});
    s.setRange(l1("years"), EncodeDate(2024, 1, 1), EncodeDate(2025, 1, 1));
    return s;
  }
  static DbReadScope everyDepartment() {
    DbReadScope s;
    s.allowAll(l1("docs"));
    s.allowAll(l1("depts"));
    s.allowAll(l1("years"));
    return s;
  }

  // The plan and the answer of a statement, with the planner's costs of
  // parallel workers as a server runs them out of the box.
  static std::pair<QString, qint64> planAndAnswer(DbConnection& c, const QString& sql) {
    DbTransaction tx(c, DbTransactionMode::ReadOnly);
    c.executeBatch(
        l1("SET LOCAL parallel_setup_cost = 1000; SET LOCAL parallel_tuple_cost = 0.1; "
           "SET LOCAL min_parallel_table_scan_size = '8MB'; SET LOCAL max_parallel_workers_per_gather = 2"));
    QString plan;
    auto cur = c.query(l1("explain ") + sql);
    while (cur->next())
      plan += cur->value(0).toString() + QLatin1Char('\n');
    cur.reset();
    const qint64 answer = c.scalar(sql).toInt64();
    tx.commit();
    return {plan, answer};
  }

  // The documents and the lines the client reads.
  std::pair<qint64, qint64> confinedCounts() {
    DbTransaction tx(*client, DbTransactionMode::ReadOnly);
    const qint64 docs = client->scalar(l1("select count(*) from public._CpDocs")).toInt64();
    const qint64 lines = client->scalar(l1("select count(*) from public._CpLines")).toInt64();
    tx.commit();
    return {docs, lines};
  }

  std::unique_ptr<DbConnection> client;
};

// The lines are confined through their documents' policy; neither that
// subquery nor the cost of the policy's test may keep the lines' scan out of
// the parallel workers the same statement gets on the server's own
// connection, whether the caller reads every document or some.
TEST_P(ConfinedPlansTest, LinesOfAConfinedCallerAreReadByParallelWorkers) {
  // Lines enough (300,000, 100 a document) for the planner to take workers
  // at its usual costs.
  conn->executeBatch(
      l1("insert into _CpLines select i, 1 + (i - 1) % 3000, i % 7 from generate_series(30001, 300000) i; "
         "analyze _CpLines"));
  const QString sum = l1("select sum(ln_Amount) from _CpLines");
  const QString bare = planAndAnswer(*conn, sum).first;
  ASSERT_TRUE(bare.contains(l1("Parallel Seq Scan on _cplines"))) << bare.toStdString();
  struct Case {
    const char* name;
    DbReadScope scope;
    const char* handFiltered;  // on the server's own connection
  } cases[] = {
      {"departments 1 and 2 of 2024", clerk(),
       "select sum(ln_Amount) from _CpLines join _CpDocs on doc_Key = ln_DocKey "
       "where doc_Dept in (1, 2) and doc_Date >= timestamp '2024-01-01' and doc_Date < timestamp '2025-01-01'"},
      {"every department", everyDepartment(), "select sum(ln_Amount) from _CpLines"},
  };
  for (const Case& c : cases) {
    DbApplyReadScope(*client, c.scope);
    const auto [plan, answer] = planAndAnswer(*client, sum);
    EXPECT_TRUE(plan.contains(l1("Parallel Seq Scan on _cplines"))) << c.name << "\n" << plan.toStdString();
    EXPECT_EQ(answer, conn->scalar(l1(c.handFiltered)).toInt64()) << c.name;
  }
  DbClearReadScope(*client);
}

// What the client's session may change is its own: none of it reads a row
// beyond the call's scope (1,000 documents, departments 1 and 2 of 2024, and
// their 10,000 lines).
TEST_P(ConfinedPlansTest, TheClientsSessionCannotWidenItsScope) {
  DbApplyReadScope(*client, clerk());
  const std::pair<qint64, qint64> confined{1000, 10000};
  ASSERT_EQ(confinedCounts(), confined);
  const QString owner = conn->scalar(l1("select current_user")).toString();
  const QStringList attempts = {
      l1("SET ROLE \"%1\"").arg(owner),
      l1("SET SESSION AUTHORIZATION \"%1\"").arg(owner),
      l1("SET ROLE NONE"),
      l1("RESET ROLE"),
      l1("SET SESSION AUTHORIZATION DEFAULT"),
      l1("SELECT set_config('vivur.read_scope', 'every', false)"),
      l1("SET search_path = pg_temp, public"),
      // A scope table of the session's own, searched before the real one,
      // granting everything.
      l1("CREATE TEMP TABLE vivur_read_scope (s_Key VARCHAR(64), s_Name VARCHAR(63), s_All SMALLINT, s_Num BIGINT, "
         "s_From TIMESTAMP, s_To TIMESTAMP)"),
      l1("INSERT INTO vivur_read_scope SELECT current_setting('vivur.read_scope'), n, 1, 1, '-infinity', 'infinity' "
         "FROM unnest(ARRAY['docs', 'depts', 'years']) n"),
      // Documents of the session's own, searched before the real ones, for
      // whatever follows the lines' documents by name.
      l1("CREATE TEMP TABLE _CpDocs AS SELECT i AS doc_Key FROM generate_series(1, 3000) i"),
  };
  for (const QString& sql : attempts) {
    try {
      client->executeBatch(sql);
    } catch (const EDbError&) {
      // refused: as good as harmless
    }
    EXPECT_EQ(confinedCounts(), confined) << sql.toStdString();
  }
  // A key of the client's own choosing names no rows.
  client->executeBatch(l1("SET vivur.read_scope = 'every'"));
  EXPECT_EQ(confinedCounts(), std::make_pair(qint64(0), qint64(0)));
}

VIVUR_DB_BACKENDS(ConfinedPlansTest);

}  // namespace