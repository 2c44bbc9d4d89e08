// vivur-server tried as an attacker would, over HTTP on loopback: SQL that
// takes locks or changes what outlives a call, answers larger than their
// budget, guessers of passwords, half-open connections from many
// addresses, floods of logins under made-up names, an office behind one
// address; and what its error texts tell. Statements run on both backends;
// the transport's own defences on SQLite.
#include "platform/data/tests/TstServer.h"
#include "platform/db/DbError.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/tests/HostileClients.h"
#include "platform/testkit/DbFixture.h"

#include <fcntl.h>

#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <future>
#include <thread>

using namespace tst;
using namespace hostile;
using namespace std::chrono_literals;

namespace {

const QString kUser = QStringLiteral("clerk"), kPassword = QStringLiteral("secret-pw");

// What the server writes to standard error while the object lives.
class StderrCapture {
 public:
  StderrCapture() : path_(testkit::tempDir() + QStringLiteral("/stderr.txt")) {
    std::fflush(stderr);
    file_ = ::open(path_.toLocal8Bit().constData(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    saved_ = ::dup(2);
    ::dup2(file_, 2);
  }
  ~StderrCapture() { restore(); }
  QString text() {
    restore();
    QFile f(path_);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

 private:
  void restore() {
    if (saved_ < 0)
      return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    ::close(file_);
    saved_ = -1;
  }
  QString path_;
  int file_ = -1, saved_ = -1;
};

// An endpoint over a test database: the account "clerk" with its password,
// and accounts named "slow..." whose check takes a second and fails.
class EndpointHost {
 public:
  void StartEndpoint(TEndpointConfig cfg, DbServer& server, const QString& database) {
    if (endpoint)
      endpoint->Stop();
    endpoint = std::make_unique<TAppServerEndpoint>(
        cfg,
        [&server, database]() -> std::unique_ptr<TServerModule> {
          auto m = std::make_unique<TTstModule>(server, database);
          m->AddProvider(std::make_unique<TFreeSqlProvider>());
          return m;
        },
        [](const QString& user, const QString& pw, const QString&, QString& reason) -> std::optional<TServerCaller> {
          if (user.startsWith(QLatin1String("slow")))
            std::this_thread::sleep_for(1s);
          if (user == kUser && pw == kPassword)
            return TServerCaller{4242, user, {7}, {}};
          reason = QStringLiteral("wrong password");
          return std::nullopt;
        });
    endpoint->Start();
    host = QStringLiteral("127.0.0.1:%1").arg(endpoint->Port());
  }
  void StopEndpoint() {
    if (endpoint)
      endpoint->Stop();
    endpoint.reset();
  }
  std::unique_ptr<THttpAppServer> clerk(int timeOut = 30) {
    auto c = std::make_unique<THttpAppServer>(host, kUser, kPassword);
    c->SetTimeOut(timeOut);
    return c;
  }
  // A statement of the client's own: the error text, empty when it ran.
  static QString freeSql(THttpAppServer& c, const QString& sql) {
    QByteArray params;
    QString owner;
    int recs = 0;
    try {
      c.AS_GetRecords(QStringLiteral("FreeDP"), -1, recs, 0, sql, params, owner);
      return QString();
    } catch (const EAppServerError& e) {
      return e.message();
    }
  }
  int port() const { return endpoint->Port(); }

  std::unique_ptr<TAppServerEndpoint> endpoint;
  QString host;
};

// ---- what a client's SQL may do, on both backends ----

class AttackTest : public DbBackendTest, public EndpointHost {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateSchema(*conn);
  }
  void TearDown() override {
    StopEndpoint();
    DbBackendTest::TearDown();
  }
  void Start(TEndpointConfig cfg = {}) { StartEndpoint(cfg, db->server(), db->name()); }
};

TEST_P(AttackTest, ClientSqlTakesNoLockAndChangesNothingThatOutlivesItsCall) {
  Start();
  auto c = clerk();
  struct Case {
    const char* sql;
    bool refused;
  };
  const Case pg[] = {
      {"select count(pg_advisory_lock(g)) as n from generate_series(1, 30000) g", true},
      {"select pg_try_advisory_xact_lock(1) as x", true},
      {"select set_config('work_mem', '1GB', false) as x", true},
      {"select pg_sleep(0) as x", true},
      {"select pg_notify('vivur', 'x') as x", true},
      {"select query_to_xml('select 1', false, false, '') as x", true},
      {"select lo_creat(-1) as x", true},
      {"select random() < 2 as x", false},
      {"select clock_timestamp() is not null as x", false},
      {"select count(*) as x from generate_series(1, 10)", false},
  };
  const Case sqlite[] = {
      {"select hex(fts3_tokenizer('simple')) as x", true},
      {"select fts3_tokenizer('simple', x'0100000000000000') as x", true},
      {"select load_extension('libc.so.6') as x", true},
      {"select length(zeroblob(1000)) as x", true},
      {"select sqlite_version() as x", true},
      {"select last_insert_rowid() as x", true},
      {"select printf('%d', 7) as x", false},
      {"select strftime('%Y', 'now') is not null as x", false},
      {"select coalesce(max(m_Code), 0) as x from _TstMst", false},
  };
  for (const Case& k : isPg() ? std::vector<Case>(std::begin(pg), std::end(pg))
                               : std::vector<Case>(std::begin(sqlite), std::end(sqlite))) {
    const QString error = freeSql(*c, QString::fromLatin1(k.sql));
    if (k.refused)
      EXPECT_TRUE(error.startsWith(QLatin1String("permission denied for function"))) << k.sql << ": " << error.toStdString();
    else
      EXPECT_EQ(error, QString()) << k.sql;
  }
  EXPECT_EQ(c->AS_GetProviderNames().size(), 2);
  if (!isPg())
    return;
  // No advisory lock is left, and the cluster still takes new connections,
  // the superuser's too.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from pg_locks where locktype = 'advisory'")).toInt(), 0);
  auto super = DbTesting::superuserConfig();
  VIVUR_REQUIRE(super.has_value(), "PostgreSQL superuser (VIVUR_PG_ADMIN_USER)");
  EXPECT_EQ(DbServer(*super).open(db->name())->scalar(QStringLiteral("select 1")).toInt(), 1);
}

TEST_P(AttackTest, AnAnswerPastItsBudgetStopsWhileItArrives) {
  TEndpointConfig cfg;
  cfg.Limits.MaxAnswerBytes = 1024 * 1024;
  Start(cfg);
  auto c = clerk();
  // Two million rows of a kilobyte: the budget's error, not the memory's.
  const QString sql = isPg() ? QStringLiteral("select repeat('x', 1024) as v, generate_series(1, 2000000) as n")
                             : QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n "
                                              "where i < 2000000) select printf('%.*c', 1024, 'x') as v from n");
  EXPECT_EQ(freeSql(*c, sql), QString::fromUtf8(SAnswerTooLarge).arg(1));
  EXPECT_EQ(freeSql(*c, QStringLiteral("select 1 as x")), QString());
  if (isPg()) {
    // The statement was stopped on the server, not read to its end.
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from pg_stat_activity where state = 'active' "
                                          "and query like '%%repeat%%' and pid <> pg_backend_pid()"))
                  .toInt(),
              0);
  }
}

// The text a user sees of a database the server cannot reach names no
// socket, database or role of the server; the log does.
TEST_P(AttackTest, AnUnreachableDatabaseIsToldInTheUsersWordsAndLoggedInDetail) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's sockets and maintenance database";
  DbServerConfig away = db->server().config();
  away.Port = 1;  // nothing listens there
  DbServer unreachable(away);
  StderrCapture log;
  StartEndpoint(TEndpointConfig{}, unreachable, db->name());
  auto c = clerk();
  try {
    Fetch(*c, -1);
    ADD_FAILURE() << "reached a database that is not there";
  } catch (const EAppServerError& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SDbUnreachable));
  }
  StopEndpoint();
  const QString text = log.text();
  EXPECT_TRUE(text.contains(QLatin1String(".s.PGSQL.1"))) << text.toStdString();
  EXPECT_TRUE(text.contains(db->name())) << text.toStdString();
}

VIVUR_DB_BACKENDS(AttackTest);

// ---- the transport's own defences ----

class TransportAttack : public ::testing::Test, public EndpointHost {
 protected:
  void SetUp() override {
    auto cfg = DbTesting::serverConfig(DbBackend::SQLite);
    ASSERT_TRUE(cfg.has_value());
    db = std::make_unique<DbTesting::TestDatabase>(*cfg);
    CreateSchema(*db->open());
  }
  void TearDown() override {
    StopEndpoint();
    db.reset();
  }
  void Start(TEndpointConfig cfg = {}) { StartEndpoint(cfg, db->server(), db->name()); }
  static std::string address(int i) { return "127.0.0." + std::to_string(i); }
  // each connections from each of the addresses 127.0.0.2 and up, oldest
  // first, each having sent text.
  std::vector<std::unique_ptr<RawConnection>> connect(int addresses, int each, const std::string& text) {
    std::vector<std::unique_ptr<RawConnection>> made;
    for (int a = 2; a < 2 + addresses; ++a)
      for (int i = 0; i < each; ++i) {
        made.push_back(std::make_unique<RawConnection>(port(), address(a).c_str()));
        EXPECT_TRUE(made.back()->send(text));
      }
    return made;
  }

  std::unique_ptr<DbTesting::TestDatabase> db;
};

TEST_F(TransportAttack, AGuesserAtAnotherAddressLocksNobodyOut) {
  StderrCapture log;
  Start();  // the default holds: a second, doubled up to a minute
  std::atomic<bool> stop{false};
  std::atomic<int> refused{0}, other{0};
  // Twenty wrong passwords a second at the clerk's account, from 127.0.0.2.
  std::thread guesser([&] {
    RawConnection g(port(), "127.0.0.2");
    while (!stop) {
      auto a = answerOf(g.post(wireLogin(kUser, QStringLiteral("wrong"))));
      (a && a->Status == TWireStatus::AuthRefused ? refused : other)++;
      std::this_thread::sleep_for(50ms);
    }
  });
  std::this_thread::sleep_for(1500ms);
  auto victim = clerk(5);
  EXPECT_NO_THROW(victim->Login());
  EXPECT_EQ(victim->AS_GetProviderNames().size(), 2);
  std::this_thread::sleep_for(500ms);
  stop = true;
  guesser.join();
  EXPECT_GE(refused.load(), 20);
  EXPECT_EQ(other.load(), 0);
  // The guesser's address itself waits out its hold, right password or not
  // (one more wrong guess first: held back or not, it leaves a hold).
  RawConnection g(port(), "127.0.0.2");
  g.post(wireLogin(kUser, QStringLiteral("wrong")));
  auto a = answerOf(g.post(wireLogin(kUser, kPassword)));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Status, TWireStatus::AuthRefused);
  StopEndpoint();

  // The log: every line with its time; the held-back attempts on one line,
  // not one each.
  const QStringList lines = log.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  static const QRegularExpression stamped(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "));
  int refusedLines = 0, heldLines = 0;
  for (const QString& l : lines) {
    EXPECT_TRUE(stamped.match(l).hasMatch()) << l.toStdString();
    refusedLines += l.contains(QLatin1String("from 127.0.0.2 refused")) ? 1 : 0;
    heldLines += l.contains(QLatin1String("from 127.0.0.2 held back")) ? 1 : 0;
  }
  EXPECT_LT(refusedLines, 6);
  EXPECT_EQ(heldLines, 1);
}

TEST_F(TransportAttack, HalfOpenConnectionsFromManyAddressesDelayNoLogin) {
  Start();
  // Eight addresses, forty connections each, every one a head begun and
  // never finished.
  auto flood = connect(8, 40, std::string("POST ") + AppServerPath + " HTTP/1.1\r\nHost: x\r\n");
  auto c = clerk(5);
  EXPECT_NO_THROW(c->Login());
  EXPECT_EQ(c->AS_GetProviderNames().size(), 2);
}

// Without a session, a request takes a worker only once its body is here
// too, whether or not its client waits to be asked for it.
TEST_F(TransportAttack, HalfSentBodiesWithoutASessionHoldNoWorker) {
  TEndpointConfig cfg;
  cfg.Threads = 2;
  Start(cfg);
  const std::string head = std::string("POST ") + AppServerPath + " HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n";
  auto plain = connect(1, 3, head + "\r\n0123456789");
  auto asking = connect(1, 3, head + "Expect: 100-continue\r\n\r\n");
  auto c = clerk(5);
  EXPECT_NO_THROW(c->Login());
  EXPECT_EQ(c->AS_GetProviderNames().size(), 2);
}

TEST_F(TransportAttack, AtTheCapTheOldestHalfOpenConnectionGoesFirst) {
  TEndpointConfig cfg;
  cfg.MaxUnauthenticatedConnections = 40;
  Start(cfg);
  auto flood = connect(4, 10, "POST ");
  auto c = clerk(5);
  EXPECT_NO_THROW(c->Login());
  EXPECT_TRUE(flood.front()->closedWithin(2));
  EXPECT_FALSE(flood.back()->closedNow());
}

TEST_F(TransportAttack, AnAddressPastItsShareWaitsItsTurnAndSessionsDoNotCount) {
  TEndpointConfig cfg;
  cfg.MaxConnectionsPerAddress = 2;
  Start(cfg);
  {
    RawConnection a(port(), "127.0.0.3"), b(port(), "127.0.0.3"), third(port(), "127.0.0.3");
    ASSERT_TRUE(third.send(RawConnection::request(wireLogin(kUser, kPassword))));
    EXPECT_FALSE(third.receive(1));  // waits, unread
    ::close(a.fd);
    a.fd = -1;
    auto answer = answerOf(third.receive(5));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Status, TWireStatus::Ok);
  }
  // Six clients of one address, each with its session: the share counts
  // connections that have none.
  std::vector<std::unique_ptr<THttpAppServer>> office;
  for (int i = 0; i < 6; ++i) {
    office.push_back(clerk(5));
    ASSERT_NO_THROW(office.back()->Login()) << i;
  }
  for (auto& o : office)
    EXPECT_EQ(o->AS_GetProviderNames().size(), 2);
}

// A connection without a session takes no large body; a client whose
// connection ended while it was idle is told so without the body being
// read, shows its token on a new one and sends the call again.
TEST_F(TransportAttack, ALargeCallOnANewConnectionIsSentAgainOnceItsTokenIsShown) {
  TEndpointConfig cfg;
  cfg.KeepAliveSeconds = 1;
  Start(cfg);
  auto c = clerk(10);
  c->Login();
  std::this_thread::sleep_for(1500ms);  // the idle connection ends
  const QString name = QString(200 * 1024, QLatin1Char('n'));  // 400 kB on the wire
  const QVariant answer =
      c->AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=7;Code=5;Name=%1").arg(name));
  EXPECT_TRUE(answer.toString().startsWith(QLatin1String("ErrNo=0"))) << answer.toString().left(80).toStdString();
  EXPECT_EQ(db->open()->scalar(QStringLiteral("select length(m_Name) from _TstMst where m_Code = 5")).toInt(),
            name.size());
}

TEST_F(TransportAttack, AnOfficeBehindOneAddressWorksUnderTheDefaults) {
  Start();
  Seed(*db->open(), 10);
  constexpr int kClients = 48;  // more than an address's share of connections without a session
  std::vector<std::future<QString>> clients;
  for (int i = 0; i < kClients; ++i)
    clients.push_back(std::async(std::launch::async, [this] {
      try {
        auto c = clerk(20);
        c->Login();
        for (int k = 0; k < 5; ++k)
          if (Fetch(*c, 5, 1 + k).RecsOut != 5)
            return QStringLiteral("a short page");
        return QString();
      } catch (const EAppServerError& e) {
        return e.message();
      }
    }));
  for (auto& f : clients)
    EXPECT_EQ(f.get(), QString());
}

TEST_F(TransportAttack, AFloodOfSlowLoginsDelaysNoLoginOfAnotherAddress) {
  Start();
  // Three addresses, eight logins each under a made-up name whose check
  // takes a second: one after another, twenty-four seconds.
  auto flood = connect(3, 8, RawConnection::request(wireLogin(QStringLiteral("slow"), kPassword)));
  std::this_thread::sleep_for(300ms);
  // The checks take turns by address: the clerk's waits for one of each
  // flooding address at most.
  auto c = clerk(4);
  EXPECT_NO_THROW(c->Login());
  for (auto& f : flood) {
    auto a = answerOf(f->receive(20));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Status, TWireStatus::AuthRefused);
  }
}

}  // namespace
