// A server module outlives the database server's sessions: connections that
// PostgreSQL ended (pg_terminate_backend, a restart of the cluster) are
// opened again on the next call, and a call that cannot reach the database
// fails with a connection error, never with something else.
#include "platform/data/LocalBroker.h"
#include "platform/data/tests/TstServer.h"
#include "platform/db/DbError.h"
#include "platform/testkit/DbFixture.h"

using namespace tst;

namespace {

// An edit of master row `row` (1-based) through the broker: the new code.
int editCode(IAppServer& srv, int row) {
  Fetched own = Fetch(srv, 1, row);
  const auto& cols = own.Packet.Columns();
  const int code = own.Packet.Value(0, Col(cols, "m_Code")).toInt();
  TDelta delta;
  delta.Columns = cols;
  delta.Rows.push_back(Modified(0, cols, OldValues(own.Packet, 0), {{"m_Code", code + 1}}));
  const Applied a = Apply(srv, delta, 0);
  EXPECT_EQ(a.ErrorCount, 0);
  return code + 1;
}

// A fetch through the read-only connection: the dataset's statement counts
// as a client's.
int clientStatementRows(TServerModule& m) {
  TDataSetProvider& p = m.ProviderByName(QStringLiteral("TstDP"));
  const bool was = p.DataSet()->ClientStatement;
  p.DataSet()->ClientStatement = true;
  TLocalBroker broker(m);
  const int rows = Fetch(broker, -1).RecsOut;
  p.DataSet()->ClientStatement = was;
  return rows;
}

void expectConnectionError(const std::function<void()>& call) {
  try {
    call();
    ADD_FAILURE() << "the call reached a database that is not there";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Kind, DbErrorKind::Connection) << e.Message.toStdString();
  }
}

class ServerModuleRecovery : public ::testing::Test {
 protected:
  void SetUp() override {
    auto cfg = DbTesting::serverConfig(DbBackend::PostgreSQL);
    VIVUR_REQUIRE(cfg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
    use(*cfg);
  }
  void use(const DbServerConfig& cfg) {
    module.reset();
    db = std::make_unique<DbTesting::TestDatabase>(cfg);
    auto conn = db->open();
    CreateSchema(*conn);
    Seed(*conn, 3);
    module = std::make_unique<TTstModule>(db->server(), db->name());
    broker = std::make_unique<TLocalBroker>(*module);
  }
  int storedCode(int row) {
    return db->open()->scalar(QStringLiteral("select m_Code from _TstMst where m_Num = ?"), {row}).toInt();
  }
  void TearDown() override {
    broker.reset();
    module.reset();
    db.reset();
  }

  std::unique_ptr<DbTesting::TestDatabase> db;
  std::unique_ptr<TTstModule> module;
  std::unique_ptr<TLocalBroker> broker;
};

// What a call left on the session of the connection that runs clients'
// statements (settings of its own, here) is gone before the next call,
// on the same connection.
TEST_F(ServerModuleRecovery, TheClientConnectionForgetsItsSessionBetweenCalls) {
  int pid = 0;
  module->Serve([&](TServerModule& m) {
    DbConnection& c = m.ReadOnlyConnection();
    pid = c.scalar(QStringLiteral("select pg_backend_pid()")).toInt();
    c.executeBatch(QStringLiteral("SET work_mem = '77MB'; SET vivur.left_over = 'x'"));
  });
  module->Serve([&](TServerModule& m) {
    DbConnection& c = m.ReadOnlyConnection();
    EXPECT_EQ(c.scalar(QStringLiteral("select pg_backend_pid()")).toInt(), pid);
    EXPECT_NE(c.scalar(QStringLiteral("select current_setting('work_mem')")).toString(), QStringLiteral("77MB"));
    EXPECT_EQ(c.scalar(QStringLiteral("select coalesce(current_setting('vivur.left_over', true), '')")).toString(),
              QString());
  });
}

TEST_F(ServerModuleRecovery, SessionsEndedBetweenCallsAreOpenedAgain) {
  ASSERT_EQ(editCode(*broker, 1), 2);
  ASSERT_EQ(clientStatementRows(*module), 3);
  // Both of the module's connections are idle and ended.
  EXPECT_GE(DbTesting::terminateSessions(db->server(), db->name()), 2);
  EXPECT_EQ(editCode(*broker, 1), 3);
  EXPECT_EQ(clientStatementRows(*module), 3);
  EXPECT_EQ(storedCode(1), 3);
  // Again, with the read-only connection first.
  DbTesting::terminateSessions(db->server(), db->name());
  EXPECT_EQ(clientStatementRows(*module), 3);
  EXPECT_EQ(editCode(*broker, 2), 3);
}

TEST_F(ServerModuleRecovery, ACallThatHadWorkedFailsAsALostConnectionAndTheNextWorks) {
  ASSERT_EQ(editCode(*broker, 1), 2);
  // The session ends in the middle of a call that has written: no second
  // try (its write is gone with the session), the call fails as what it is.
  expectConnectionError([&] {
    module->Serve([&](TServerModule& m) {
      m.Connection().execute(QStringLiteral("update _TstMst set m_Code = 99 where m_Num = 1"));
      DbTesting::terminateSessions(db->server(), db->name());
      m.Connection().execute(QStringLiteral("update _TstMst set m_Code = 98 where m_Num = 2"));
      m.CompleteTransaction(true);
    });
  });
  EXPECT_EQ(storedCode(1), 2);
  EXPECT_EQ(editCode(*broker, 1), 3);
}

TEST_F(ServerModuleRecovery, ARestartedClusterIsReachedAgain) {
  DbTesting::OwnCluster cluster;
  VIVUR_REQUIRE(cluster.started(), "PostgreSQL binaries for a cluster of the test's own");
  use(cluster.config());
  ASSERT_EQ(editCode(*broker, 1), 2);
  ASSERT_EQ(clientStatementRows(*module), 3);

  cluster.restart();
  EXPECT_EQ(editCode(*broker, 1), 3);
  EXPECT_EQ(clientStatementRows(*module), 3);

  // While the server is down every call fails as a connection error, and
  // the first after its return works.
  cluster.stop();
  expectConnectionError([&] { Fetch(*broker, 1, 1); });
  expectConnectionError([&] { editCode(*broker, 1); });
  expectConnectionError([&] { clientStatementRows(*module); });
  cluster.start();
  EXPECT_EQ(editCode(*broker, 1), 4);
  EXPECT_EQ(storedCode(1), 4);
  broker.reset();
  module.reset();
  db.reset();  // dropped while its cluster still runs
}

}  // namespace
