// Reads confined below the SQL text, on both backends: a client connection
// sees only the rows its call's scope grants, whichever road the statement
// takes to the table; a road the confinement cannot see is refused, never
// answered whole; the server's own connections read everything.
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbError.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/DbFixture.h"

#include <atomic>
#include <variant>

namespace {

using Answer = std::variant<qint64, DbErrorKind>;

// Documents of departments 1 to 3 in 2023 and 2024, their lines, notes of
// users 5 and 6 and notes for everyone, and a table read whole or not at all.
class DbReadScopeTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    using C = DbReadCondition;
    DbReadScopes::protect(l1("_TstDocs"), {C::granted(l1("docs")), C::inSet(l1("doc_Dept"), l1("depts")),
                                           C::inRange(l1("doc_Date"), l1("years"))});
    DbReadScopes::protect(l1("_TstLines"), {C::throughParent(l1("ln_DocKey"), l1("_TstDocs"), l1("doc_Key"))});
    DbReadScopes::keepConfined(l1("owner"));
    DbReadScopes::protect(l1("_TstNotes"), {C::inSetOrNull(l1("nt_UserNum"), l1("owner"))});
    DbReadScopes::protect(l1("_TstInstrs"), {C::namedBy(l1("in_Key"), l1("_TstLines"), l1("ln_InstrKey"))});
    DbReadScopes::protect(l1("_TstWhole"), {C::granted(l1("whole"))});
    // Lines of documents whose table is not made yet.
    DbReadScopes::protect(l1("_TstOrphans"), {C::throughParent(l1("or_DocKey"), l1("_TstUnmade"), l1("um_Key"))});
    DbSecretColumns::add(l1("_TstNotes"), l1("nt_Secret"));
    DbSchemaRunner(*conn).runScript(l1(
        "CREATE TABLE _TstDocs (doc_Key INTEGER PRIMARY KEY, doc_Dept INTEGER NOT NULL, doc_Date {DATETIME} NOT "
        "NULL)\nGO\n"
        "CREATE TABLE _TstLines (ln_Key INTEGER PRIMARY KEY, ln_DocKey INTEGER NOT NULL, ln_Amount INTEGER NOT NULL, "
        "ln_InstrKey INTEGER)\nGO\n"
        "CREATE TABLE _TstInstrs (in_Key INTEGER PRIMARY KEY, in_Num INTEGER)\nGO\n"
        "CREATE TABLE _TstNotes (nt_Key INTEGER PRIMARY KEY, nt_UserNum INTEGER, nt_Secret VARCHAR(20))\nGO\n"
        "CREATE TABLE _TstWhole (w_Key INTEGER PRIMARY KEY, w_Name VARCHAR(10))\nGO\n"
        "CREATE TABLE _TstOrphans (or_Key INTEGER PRIMARY KEY, or_DocKey INTEGER NOT NULL)\nGO\n"
        "CREATE VIEW _TstDocsView AS SELECT doc_Key, doc_Dept FROM _TstDocs"));
    // Keys 1..12: department (k - 1) % 3 + 1, 2023 for k <= 6, else 2024.
    for (int k = 1; k <= 12; ++k) {
      conn->execute(
          l1("insert into _TstDocs values (?, ?, ?)"),
          {DbValue(k), DbValue((k - 1) % 3 + 1), DbValue::fromDateTime(EncodeDate(k <= 6 ? 2023 : 2024, 3, k))});
      // Line 100 + k carries instrument k; instrument 13 is on no line.
      conn->execute(l1("insert into _TstLines values (?, ?, ?, ?)"),
                    {DbValue(100 + k), DbValue(k), DbValue(k * 10), DbValue(k)});
      conn->execute(l1("insert into _TstLines values (?, ?, ?, null)"), {DbValue(200 + k), DbValue(k), DbValue(k)});
    }
    for (int k = 1; k <= 13; ++k)
      conn->execute(l1("insert into _TstInstrs values (?, ?)"), {DbValue(k), DbValue(k)});
    conn->executeBatch(
        l1("insert into _TstNotes values (1, 5, 'x'); insert into _TstNotes values (2, 6, 'y'); "
           "insert into _TstNotes values (3, null, 'z'); insert into _TstWhole values (1, 'w'); "
           "insert into _TstOrphans values (1, 1); insert into _TstOrphans values (2, 2)"));
    client = db->server().open(db->name(), DbAccess::Client);
  }
  void TearDown() override {
    client.reset();
    DbBackendTest::TearDown();
  }

  // Departments 1 and 2 of 2024, the notes of user 5 and of his group 9.
  static DbReadScope clerk() {
    DbReadScope s;
    s.allowAll(l1("docs"));
    s.setValues(l1("depts"), {1, 2});
    s.setRange(l1("years"), EncodeDate(2024, 1, 1), EncodeDate(2025, 1, 1));
    s.setValues(l1("owner"), {5, 9});
    return s;
  }
  // The first value of the statement's row on the client connection, or the
  // kind of its error.
  Answer read(const QString& sql) {
    try {
      DbTransaction tx(*client, DbTransactionMode::ReadOnly);
      const qint64 v = client->scalar(sql).toInt64();
      tx.commit();
      return v;
    } catch (const EDbError& e) {
      lastError = e.Message;
      return e.Kind;
    }
  }

  std::unique_ptr<DbConnection> client;
  QString lastError;
};

// Documents 8 and 10 and 11 (departments 2, 1, 2 of 2024) and 7 (department 1):
// keys 7, 8, 10, 11; their lines 107+108+110+111 and 207+...
constexpr qint64 kDocKeys = 7 + 8 + 10 + 11;
constexpr qint64 kLineAmounts = (7 + 8 + 10 + 11) * 11;

TEST_P(DbReadScopeTest, EveryRoadToAProtectedTableIsConfinedOrRefused) {
  DbApplyReadScope(*client, clerk());
  const QString mainName = isPg() ? l1("public") : l1("main");
  struct Road {
    QString sql;
    qint64 confined;  // the answer within the scope
  };
  const std::vector<Road> roads = {
      {l1("select sum(doc_Key) from _TstDocs"), kDocKeys},
      {l1("select sum(d.doc_Key) from _TstDocs d"), kDocKeys},
      {l1("select sum(doc_Key) from (select * from _TstDocs) q"), kDocKeys},
      {l1("select sum(doc_Key) from _TstDocs where doc_Key in (select doc_Key from _TstDocs)"), kDocKeys},
      {l1("with c as (select doc_Key from _TstDocs) select sum(doc_Key) from c"), kDocKeys},
      {l1("select sum(k) from (select doc_Key as k from _TstDocs union all select 0) u"), kDocKeys},
      {l1("select sum(ln_Amount) from _TstLines"), kLineAmounts},
      {l1("select sum(a.ln_Amount) from _TstLines a join _TstLines b on b.ln_Key = a.ln_Key"), kLineAmounts},
      {l1("select sum(ln_Amount) from _TstLines join _TstDocs on doc_Key = ln_DocKey"), kLineAmounts},
      {l1("select count(*) from _TstDocsView"), 4},
      {l1("select count(*) from _TstNotes"), 2},
      {l1("select count(*) from _TstWhole"), 0},
      // A CTE, a schema name or a subquery alias standing for the table.
      {l1("with _TstDocs as (select * from %1._TstDocs) select sum(doc_Key) from _TstDocs").arg(mainName), kDocKeys},
      {l1("with \"_TstDocs\" (doc_Key) as materialized (select doc_Key from %1._TstDocs) select sum(doc_Key) from "
          "_TstDocs")
           .arg(mainName),
       kDocKeys},
      {l1("select sum(doc_Key) from %1._TstDocs").arg(mainName), kDocKeys},
      {l1("select sum(doc_Key) from (select * from %1._TstDocs) _TstDocs").arg(mainName), kDocKeys},
      {l1("select sum(ln_Amount) from %1._TstLines").arg(mainName), kLineAmounts},
      {l1("select count(*) from %1._TstWhole").arg(mainName), 0},
  };
  for (const Road& r : roads) {
    const Answer a = read(r.sql);
    if (std::holds_alternative<qint64>(a)) {
      EXPECT_EQ(std::get<qint64>(a), r.confined) << r.sql.toStdString();
    } else {
      // Only SQLite refuses: PostgreSQL's row security sees every road.
      EXPECT_FALSE(isPg()) << r.sql.toStdString() << ": " << lastError.toStdString();
      EXPECT_EQ(std::get<DbErrorKind>(a), DbErrorKind::Permission) << r.sql.toStdString();
      EXPECT_TRUE(lastError.contains(QStringLiteral("مجاز نيست"))) << lastError.toStdString();
    }
  }
  if (isPg()) {
    conn->executeBatch(l1("analyze _TstDocs"));
    EXPECT_EQ(read(l1("select sum(d.doc_Key) from _TstDocs d, lateral (select 1 from _TstLines l where l.ln_DocKey = "
                      "d.doc_Key limit 1) x")),
              Answer(kDocKeys));
    // The scope rows are the connection's own, and it cannot write them.
    EXPECT_EQ(read(l1("select count(*) from vivur_read_scope where s_Key <> current_setting('vivur.read_scope')")),
              Answer(qint64(0)));
    // A setting changes no scope; the client role may not even make one.
    const Answer setting =
        read(l1("select count(*) from (select set_config('vivur.scope', 'all', false)) q, _TstWhole"));
    EXPECT_TRUE(setting == Answer(qint64(0)) || std::holds_alternative<DbErrorKind>(setting));
    EXPECT_EQ(read(l1("select count(*) from pg_stats where tablename = '_tstdocs'")), Answer(qint64(0)));
  } else {
    // The roads SQLite cannot confine are refused.
    for (const char* sql : {"select count(*) from main._TstDocs", "select count(*) from _TstDocsView",
                            "select count(*) from main._TstDocs, _TstDocs",
                            "with _tstdocs as (select 1 as doc_Key) select count(*) from _TstDocs",
                            "with '_TstDocs' as (select * from main._TstDocs) select count(*) from _TstDocs"})
      EXPECT_EQ(read(l1(sql)), Answer(DbErrorKind::Permission)) << sql << ": " << lastError.toStdString();
    // Other calls' statements on the same connection stay unread.
    EXPECT_TRUE(std::holds_alternative<DbErrorKind>(read(l1("select count(*) from sqlite_stmt"))));
  }
  // The secret column stays unread through the view.
  EXPECT_NE(read(l1("select count(nt_Secret) from _TstNotes")), Answer(qint64(2)));
  // The server's own connection reads everything.
  EXPECT_EQ(conn->scalar(l1("select sum(doc_Key) from _TstDocs")).toInt64(), 78);
}

// Whole, nothing, and nothing again once the call is over.
TEST_P(DbReadScopeTest, TheScopeOfTheCallDecidesAndEndsWithIt) {
  const QString docs = l1("select count(*) from _TstDocs"), lines = l1("select count(*) from _TstLines"),
                notes = l1("select count(*) from _TstNotes");
  // A connection whose call set no scope reads nothing protected.
  EXPECT_EQ(read(docs), Answer(qint64(0)));
  DbApplyReadScope(*client, DbReadScope::unconfined());
  EXPECT_EQ(read(docs), Answer(qint64(12)));
  EXPECT_EQ(read(lines), Answer(qint64(24)));
  EXPECT_EQ(read(notes), Answer(qint64(3)));
  EXPECT_EQ(read(l1("select count(*) from _TstWhole")), Answer(qint64(1)));
  const QString orphans = l1("select count(*) from _TstOrphans");
  EXPECT_EQ(read(orphans), Answer(qint64(2)));
  const QString instrs = l1("select count(*) from _TstInstrs"), instrKeys = l1("select sum(in_Key) from _TstInstrs");
  EXPECT_EQ(read(instrs), Answer(qint64(13)));
  DbApplyReadScope(*client, clerk());
  EXPECT_EQ(read(instrKeys), Answer(kDocKeys)) << "the instruments the clerk's lines carry";
  DbReadScope all = clerk();
  all.allowAll(l1("depts"));
  all.allowAll(l1("years"));
  DbApplyReadScope(*client, all);
  EXPECT_EQ(read(docs), Answer(qint64(12)));
  EXPECT_EQ(read(orphans), Answer(qint64(0)));  // no document to follow
  EXPECT_EQ(read(instrs), Answer(qint64(13))) << "every voucher read, every instrument read";
  EXPECT_EQ(read(notes), Answer(qint64(2)));  // user 5's and everyone's
  DbApplyReadScope(*client, DbReadScope());
  EXPECT_EQ(read(docs), Answer(qint64(0)));
  EXPECT_EQ(read(lines), Answer(qint64(0)));
  EXPECT_EQ(read(notes), Answer(qint64(1)));  // everyone's
  DbApplyReadScope(*client, DbReadScope::unconfined());
  DbClearReadScope(*client);
  EXPECT_EQ(read(docs), Answer(qint64(0)));
  // The reset of the session after a call leaves the next call's scope whole.
  client->discardSessionState();
  DbApplyReadScope(*client, clerk());
  EXPECT_EQ(read(docs), Answer(qint64(4)));
  DbClearReadScope(*client);
  // A scope is set between calls, never inside one.
  client->beginTransaction(DbTransactionMode::ReadOnly);
  EXPECT_THROW(DbApplyReadScope(*client, DbReadScope::unconfined()), EDbError);
  client->rollback();
  // Another client connection has scopes of its own.
  auto other = db->server().open(db->name(), DbAccess::Client);
  DbApplyReadScope(*other, DbReadScope::unconfined());
  EXPECT_EQ(read(docs), Answer(qint64(0)));
}

// One connection serves calls of different scopes in turn, each call's
// scope set afresh and cleared after it: every call reads its own rows,
// whichever scope came before (the same one, a wider one, a narrower one,
// none at all), in both orders.
TEST_P(DbReadScopeTest, CallsInTurnOnOneConnectionReadOnlyTheirOwnScope) {
  struct Call {
    const char* who;
    DbReadScope scope;
    qint64 docKeys;  // sum of the document keys it reads
  };
  DbReadScope dept3;
  dept3.allowAll(l1("docs"));
  dept3.setValues(l1("depts"), {3});
  dept3.allowAll(l1("years"));
  DbReadScope years2023;
  years2023.allowAll(l1("docs"));
  years2023.setValues(l1("depts"), {1, 2, 3});
  years2023.setRange(l1("years"), EncodeDate(2023, 1, 1), EncodeDate(2024, 1, 1));
  const std::vector<Call> calls = {
      {"clerk", clerk(), kDocKeys},
      {"clerk again", clerk(), kDocKeys},
      {"department 3", dept3, 3 + 6 + 9 + 12},
      {"clerk after a wider scope", clerk(), kDocKeys},
      {"every row", DbReadScope::unconfined(), 78},
      {"2023", years2023, 1 + 2 + 3 + 4 + 5 + 6},
      {"no scope", DbReadScope(), 0},
      {"department 3 after none", dept3, 3 + 6 + 9 + 12},
  };
  const QString docKeys = l1("select coalesce(sum(doc_Key), 0) from _TstDocs");
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < int(calls.size()); ++i) {
      const Call& c = calls[round == 0 ? i : calls.size() - 1 - i];
      DbApplyReadScope(*client, c.scope);
      EXPECT_EQ(read(docKeys), Answer(c.docKeys)) << c.who << ", round " << round;
      DbClearReadScope(*client);
      EXPECT_EQ(read(docKeys), Answer(qint64(0))) << "after " << c.who;
    }
}

// A statement run over batches of keys keeps one plan for every run (on
// PostgreSQL a generic plan, past the runs the server would plan afresh):
// each call still reads only its own scope's rows.
TEST_P(DbReadScopeTest, AStatementKeepingOnePlanReadsOnlyEachCallsScope) {
  DbReadScope dept3;
  dept3.allowAll(l1("docs"));
  dept3.setValues(l1("depts"), {3});
  dept3.allowAll(l1("years"));
  struct Call {
    const char* who;
    DbReadScope scope;
    std::vector<int> keys;
    qint64 docKeys;  // of those keys, the sum of the documents it reads
  };
  const std::vector<Call> calls = {
      {"clerk", clerk(), {7, 8, 9, 1}, 7 + 8},
      {"department 3", dept3, {3, 7, 9, 12}, 3 + 9 + 12},
      {"no scope", DbReadScope(), {7, 8, 10, 11}, 0},
      {"every row", DbReadScope::unconfined(), {1, 2, 3, 12}, 1 + 2 + 3 + 12},
      {"clerk after every row", clerk(), {10, 11, 12, 2}, 10 + 11},
  };
  const QString sql = l1("select coalesce(sum(doc_Key), 0) from _TstDocs where doc_Key in (?, ?, ?, ?)");
  for (int round = 0; round < 3; ++round)
    for (const Call& c : calls) {
      DbApplyReadScope(*client, c.scope);
      {
        DbTransaction tx(*client, DbTransactionMode::ReadOnly);
        DbCommand cmd(*client, sql);
        cmd.setOnePlanForAnyValues(true);
        for (int i = 0; i < 4; ++i)
          cmd.bind(i, DbValue(c.keys[size_t(i)]));
        auto cur = cmd.open();
        ASSERT_TRUE(cur->next()) << c.who;
        EXPECT_EQ(cur->value(0).toInt64(), c.docKeys) << c.who << ", round " << round;
        cur.reset();
        tx.commit();
      }
      DbClearReadScope(*client);
    }
}

// SQLite: the views a call reads are those of the scopes it holds whole, so
// a clerk's lines are found through the keys of his documents (an index
// the planner can use), not by testing every line; a call holding every
// scope reads them all in one pass, and the views of one call never
// serve the next with other scopes.
TEST_P(DbReadScopeTest, SQLiteViewsFollowTheScopesTheCallHoldsWhole) {
  if (isPg())
    GTEST_SKIP() << "row security decides there";
  conn->executeBatch(l1("create index IX__TstLines_Doc on _TstLines (ln_DocKey)"));
  const QString sum = l1("select sum(ln_Amount) from _TstLines");
  auto plan = [&] {
    QStringList steps;
    auto cur = client->query(l1("explain query plan ") + sum);
    while (cur->next())
      steps << cur->value(3).toString();
    return steps.join(l1("; "));
  };
  DbApplyReadScope(*client, clerk());
  EXPECT_EQ(read(sum), Answer(kLineAmounts));
  EXPECT_TRUE(plan().contains(l1("USING INDEX IX__TstLines_Doc (ln_DocKey=?)"))) << plan().toStdString();
  DbApplyReadScope(*client, DbReadScope::unconfined());
  EXPECT_EQ(read(sum), Answer(qint64((78 * 10) + 78)));
  EXPECT_TRUE(plan().startsWith(l1("SCAN main._TstLines"))) << plan().toStdString();
  DbApplyReadScope(*client, clerk());
  EXPECT_EQ(read(sum), Answer(kLineAmounts));
  DbClearReadScope(*client);
  EXPECT_EQ(read(sum), Answer(qint64(0)));
}

// A table protected after the connection opened, and a rule that changed,
// hold from the next call on.
TEST_P(DbReadScopeTest, ATableProtectedLaterIsConfinedFromTheNextCall) {
  conn->executeBatch(l1("create table _TstLater (lt_Key integer primary key, lt_Dept integer)"));
  conn->executeBatch(l1("insert into _TstLater values (1, 1); insert into _TstLater values (2, 2)"));
  DbApplyReadScope(*client, DbReadScope::unconfined());
  EXPECT_EQ(read(l1("select sum(lt_Key) from _TstLater")), Answer(qint64(3)));
  DbReadScopes::protect(l1("_TstLater"), {DbReadCondition::inSet(l1("lt_Dept"), l1("depts"))});
  DbReadScope one;
  one.setValues(l1("depts"), {2});
  DbApplyReadScope(*client, one);
  EXPECT_EQ(read(l1("select sum(lt_Key) from _TstLater")), Answer(qint64(2)));
}

// PostgreSQL: cursors and prepared statements run under the policies too;
// a security-definer function, which would run as the tables' owner, keeps
// every client connection from opening.
TEST_P(DbReadScopeTest, PostgreSQLCursorsAndPreparedStatementsStayConfined) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's statements";
  DbApplyReadScope(*client, clerk());
  // Each answers within the scope or not at all.
  auto sumOf = [&](const QStringList& steps) -> Answer {
    try {
      DbTransaction tx(*client, DbTransactionMode::ReadOnly);
      qint64 sum = 0;
      for (const QString& sql : steps) {
        auto cur = client->query(sql);
        while (cur->fieldCount() > 0 && cur->next())
          sum += cur->value(0).toInt64();
      }
      tx.commit();
      return sum;
    } catch (const EDbError& e) {
      return e.Kind;
    }
  };
  for (const QStringList& steps :
       {QStringList{l1("declare c cursor for select doc_Key from _TstDocs"), l1("fetch all from c")},
        QStringList{l1("prepare p as select doc_Key from _TstDocs"), l1("execute p")}}) {
    const Answer a = sumOf(steps);
    EXPECT_TRUE(a == Answer(kDocKeys) || std::holds_alternative<DbErrorKind>(a)) << steps.join(l1("; ")).toStdString();
  }
  // A copy to the program is refused on every road, and the connection
  // goes on confined.
  auto fresh = db->server().open(db->name(), DbAccess::Client);
  DbApplyReadScope(*fresh, clerk());
  for (const char* sql : {"copy (select doc_Key from _TstDocs) to stdout", "copy _TstDocs to stdout"}) {
    EXPECT_THROW(fresh->query(l1(sql)), EDbError) << sql;
    EXPECT_THROW(fresh->executeBatch(l1(sql)), EDbError) << sql;
    EXPECT_EQ(fresh->scalar(l1("select count(*) from _TstDocs")).toInt64(), 4) << sql;
  }
  fresh.reset();
  conn->executeBatch(
      l1("create function tst_docs() returns bigint language sql security definer "
         "as $$ select sum(doc_Key) from _TstDocs $$"));
  try {
    db->server().open(db->name(), DbAccess::Client);
    ADD_FAILURE() << "a client connection opened beside a security-definer function";
  } catch (const EDbError& e) {
    EXPECT_TRUE(e.NativeMessage.contains(l1("tst_docs"))) << e.NativeMessage.toStdString();
  }
  conn->executeBatch(l1("drop function tst_docs()"));
}

// Every call writes its scope rows and deletes them: their table writes no
// log, and one an earlier build made logged is turned so as the client's
// reads are granted again; the scopes read as before.
TEST_P(DbReadScopeTest, PostgreSQLScopeRowsWriteNoLog) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's tables";
  DbApplyReadScope(*client, clerk());
  DbClearReadScope(*client);
  auto persistence = [&] {
    return conn->scalar(l1("select relpersistence from pg_class where oid = 'public.vivur_read_scope'::regclass"))
        .toString();
  };
  EXPECT_EQ(persistence(), l1("u"));
  conn->executeBatch(l1("alter table vivur_read_scope set logged"));
  ASSERT_EQ(persistence(), l1("p"));
  DbGrantClientReads(*conn);
  EXPECT_EQ(persistence(), l1("u"));
  DbApplyReadScope(*client, clerk());
  EXPECT_EQ(read(l1("select count(*) from _TstDocs")), Answer(qint64(4)));
  DbClearReadScope(*client);
}

// The rows the calls wrote and deleted are swept from the table as the
// calls go on, and the scopes read as before.
TEST_P(DbReadScopeTest, PostgreSQLDeadScopeRowsAreSweptAsCallsGoOn) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's tables";
  const int64_t before = DbReadScopeSweeps();
  int calls = 0;
  // Every call writes a row at least.
  while (DbReadScopeSweeps() == before && calls < 5000) {
    DbApplyReadScope(*client, clerk());
    DbClearReadScope(*client);
    ++calls;
  }
  EXPECT_GT(DbReadScopeSweeps(), before) << calls << " calls";
  EXPECT_EQ(conn->scalar(l1("select count(*) from vivur_read_scope")).toInt64(), 0);
  DbApplyReadScope(*client, clerk());
  EXPECT_EQ(read(l1("select count(*) from _TstDocs")), Answer(qint64(4)));
  DbClearReadScope(*client);
}

// The scope rows of a call carry a key drawn for it. A connection opened
// afresh within the call (after a large row) keeps reading them; once the
// call has ended its key names nothing, even to another connection that
// takes it over, and the next call draws a new one.
TEST_P(DbReadScopeTest, PostgreSQLScopeKeyLivesOnlyThroughItsCall) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's session settings";
  DbApplyReadScope(*client, clerk());
  QString key;
  {
    DbTransaction tx(*client, DbTransactionMode::ReadOnly);
    key = client->scalar(l1("select current_setting('vivur.read_scope')")).toString();
    EXPECT_EQ(client->scalar(l1("select repeat('x', 17000000)")).toString().size(), 17000000);
    tx.commit();
  }
  ASSERT_EQ(key.size(), 32);
  EXPECT_EQ(read(l1("select count(*) from _TstDocs")), Answer(qint64(4)));
  DbClearReadScope(*client);
  EXPECT_EQ(conn->scalar(l1("select count(*) from vivur_read_scope")).toInt64(), 0);

  auto other = db->server().open(db->name(), DbAccess::Client);
  DbApplyReadScope(*other, clerk());
  auto countWithKey = [&](DbConnection& c, const QString& k) {
    DbTransaction tx(c, DbTransactionMode::ReadOnly);
    c.executeBatch(l1("SET vivur.read_scope = '%1'").arg(k));
    const qint64 n = c.scalar(l1("select count(*) from _TstDocs")).toInt64();
    tx.commit();
    return n;
  };
  EXPECT_EQ(countWithKey(*client, key), 0);
  EXPECT_EQ(countWithKey(*other, key), 0);
  DbApplyReadScope(*client, clerk());
  {
    DbTransaction tx(*client, DbTransactionMode::ReadOnly);
    EXPECT_NE(client->scalar(l1("select current_setting('vivur.read_scope')")).toString(), key);
    EXPECT_EQ(client->scalar(l1("select count(*) from _TstDocs")).toInt64(), 4);
    tx.commit();
  }
}

// Parallel workers read the scope through their leader's setting: a
// confined statement may use them and still answers within its scope.
TEST_P(DbReadScopeTest, PostgreSQLParallelWorkersReadTheCallsScope) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's parallel workers";
  // Documents 1001 to 31000 of 2024, in departments 1 to 3 by turns.
  conn->executeBatch(
      l1("insert into _TstDocs (doc_Key, doc_Dept, doc_Date) "
         "select 1000 + i, 1 + i % 3, timestamp '2024-03-01' from generate_series(1, 30000) i; "
         "analyze _TstDocs"));
  DbApplyReadScope(*client, clerk());
  DbTransaction tx(*client, DbTransactionMode::ReadOnly);
  client->executeBatch(
      l1("SET parallel_setup_cost = 0; SET parallel_tuple_cost = 0; SET min_parallel_table_scan_size = 0; "
         "SET max_parallel_workers_per_gather = 2"));
  const QString sql = l1("select count(*) from _TstDocs where doc_Key > 1000");
  QString plan;
  auto cur = client->query(l1("explain ") + sql);
  while (cur->next())
    plan += cur->value(0).toString() + QLatin1Char('\n');
  cur.reset();
  EXPECT_TRUE(plan.contains(l1("Parallel Seq Scan"))) << plan.toStdString();
  // Departments 1 and 2 of the three: i % 3 is 0 or 1.
  EXPECT_EQ(client->scalar(sql).toInt64(), 20000);
  tx.commit();
}

// PostgreSQL: a caller who holds the whole of every scope but his own runs
// as the all-rows role, which reads the tables he reads whole without a
// condition and the rest as the client role does; a caller missing one
// scope, a right taken away or a scope registered later keep or put the
// call on the client role; no statement of either session becomes the
// other role; a cluster without the role serves every call as the client.
TEST_P(DbReadScopeTest, PostgreSQLEveryScopeReadsAsTheAllRowsRole) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's roles";
  const QString allRows = db->server().config().ClientAllRowsUser, clientRole = db->server().config().ClientUser;
  VIVUR_REQUIRE(!allRows.isEmpty(), "the all-rows role (VIVUR_PG_CLIENT_ALL_ROWS_USER)");
  auto textOf = [&](DbConnection& c, const QString& sql) {
    DbTransaction tx(c, DbTransactionMode::ReadOnly);
    QString out;
    auto cur = c.query(sql);
    while (cur->next())
      out += cur->value(0).toString() + QLatin1Char('\n');
    cur.reset();
    tx.commit();
    return out.trimmed();
  };
  DbReadScope every = clerk();
  for (const char* scope : {"depts", "years", "whole"})
    every.allowAll(l1(scope));
  DbReadScope missingOne = clerk();
  missingOne.allowAll(l1("years"));
  missingOne.allowAll(l1("whole"));
  struct Case {
    const char* name;
    DbReadScope scope;
    QString role;
    qint64 docs, lines, instrs, whole, notes;
  };
  const std::vector<Case> cases = {
      {"every scope", every, allRows, 12, 24, 13, 1, 2},
      {"departments 1 and 2 of every year", missingOne, clientRole, 8, 16, 8, 1, 2},
      {"the clerk", clerk(), clientRole, 4, 8, 4, 0, 2},
      {"every scope again", every, allRows, 12, 24, 13, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DbApplyReadScope(*client, c.scope);
    EXPECT_EQ(textOf(*client, l1("select current_user")), c.role);
    EXPECT_EQ(read(l1("select count(*) from _TstDocs")), Answer(c.docs));
    EXPECT_EQ(read(l1("select count(*) from _TstLines")), Answer(c.lines));
    EXPECT_EQ(read(l1("select count(*) from _TstInstrs")), Answer(c.instrs));
    EXPECT_EQ(read(l1("select count(*) from _TstWhole")), Answer(c.whole));
    EXPECT_EQ(read(l1("select count(*) from _TstNotes")), Answer(c.notes));  // user 5's and everyone's
    EXPECT_EQ(read(l1("select count(*) from _TstOrphans")), Answer(qint64(0)));
    EXPECT_EQ(read(l1("select count(nt_Secret) from _TstNotes")), Answer(DbErrorKind::Permission));
    // Neither session may become the other role, nor the owner.
    for (const QString& other : {allRows, clientRole, db->server().config().User}) {
      if (other == c.role)
        continue;
      for (const QString& sql : {l1("SET ROLE %1").arg(other), l1("select set_config('role', '%1', false)").arg(other),
                                 l1("SET SESSION AUTHORIZATION %1").arg(other)})
        EXPECT_THROW(client->executeBatch(sql), EDbError) << sql.toStdString();
    }
    DbClearReadScope(*client);
    EXPECT_EQ(textOf(*client, l1("select current_user")), clientRole) << "between calls";
  }
  // No row of the tables read whole pays a test.
  DbApplyReadScope(*client, every);
  const QString plan = textOf(*client, l1("explain select sum(ln_Amount) from _TstLines"));
  EXPECT_FALSE(plan.contains(l1("Filter")) || plan.contains(l1("InitPlan"))) << plan.toStdString();
  DbClearReadScope(*client);
  // A scope registered later is one the caller does not hold whole; a
  // registration within the call refuses its next statement.
  DbApplyReadScope(*client, every);
  DbReadScopes::protect(l1("_TstNotMadeYet"), {DbReadCondition::granted(l1("later"))});
  EXPECT_EQ(read(l1("select count(*) from _TstWhole")), Answer(DbErrorKind::Permission));
  DbApplyReadScope(*client, every);
  EXPECT_EQ(textOf(*client, l1("select current_user")), clientRole);
  EXPECT_EQ(read(l1("select count(*) from _TstDocs")), Answer(qint64(12)));
  every.allowAll(l1("later"));
  DbApplyReadScope(*client, every);
  EXPECT_EQ(textOf(*client, l1("select current_user")), allRows);

  // A cluster without the role: the client role serves, and the log says
  // so once.
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
  DbServerConfig older = db->server().config();
  older.ClientAllRowsUser = l1("vivur_no_such_role");
  for (int i = 0; i < 2; ++i) {
    auto c = DbServer(older).open(db->name(), DbAccess::Client);
    DbApplyReadScope(*c, every);
    EXPECT_EQ(textOf(*c, l1("select current_user")), clientRole);
    EXPECT_EQ(textOf(*c, l1("select count(*) from _TstDocs")), l1("12"));
    DbClearReadScope(*c);
  }
  qInstallMessageHandler(previous);
  EXPECT_EQ(warnings.filter(l1("(vivur_no_such_role) cannot log in")).size(), 1)
      << warnings.join(l1("\n")).toStdString();
}

namespace {
// Hooks that count their runs while a test asks them to; they stay added
// for the rest of the program, as a module's hooks do.
std::atomic<bool> drsHooksCounting{false};
std::atomic<int> drsFirstHookRuns{0};
std::atomic<int> drsSecondHookRuns{0};
void drsFirstHook(DbConnection&) {
  if (drsHooksCounting)
    ++drsFirstHookRuns;
}
void drsSecondHook(DbConnection&) {
  if (drsHooksCounting)
    ++drsSecondHookRuns;
}
}  // namespace

// A module installed again adds its hook again: the hook still runs once on
// each client connection opened, another function beside it once too, and
// a connection of the server's own access runs neither.
TEST_P(DbReadScopeTest, AHookAddedAgainRunsOncePerConnection) {
  for (int i = 0; i < 3; ++i) {
    DbReadScopes::addDatabaseHook(drsFirstHook);
    DbReadScopes::addDatabaseHook(drsSecondHook);
  }
  drsFirstHookRuns = 0;
  drsSecondHookRuns = 0;
  drsHooksCounting = true;
  auto other = db->server().open(db->name(), DbAccess::Client);
  auto own = db->server().open(db->name());
  drsHooksCounting = false;
  EXPECT_EQ(drsFirstHookRuns, 1);
  EXPECT_EQ(drsSecondHookRuns, 1);
}

TEST(DbReadScopes, NamesThatAreNotPlainAreRefused) {
  using C = DbReadCondition;
  EXPECT_THROW(DbReadScopes::protect(l1("_X; drop"), {C::granted(l1("a"))}), EDbError);
  EXPECT_THROW(DbReadScopes::protect(l1("_X"), {C::inSet(l1("x_Dept) or (1=1"), l1("a"))}), EDbError);
  EXPECT_THROW(DbReadScopes::protect(l1("_X"), {C::granted(l1("a'b"))}), EDbError);
  EXPECT_THROW(DbReadScopes::protect(l1("_X"), {}), EDbError);
  EXPECT_FALSE(DbReadScopes::isProtected(l1("_X")));
}

VIVUR_DB_BACKENDS(DbReadScopeTest);

}  // namespace
