// The HTTP road to the application server on loopback: the same client
// dataset scenarios as the local broker, and the endpoint's checks of
// accounts, session tokens, connections and request sizes. Accounts are
// throwaway local accounts made for the run (root only).
#include "platform/data/tests/TstScenarios.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/WireFormat.h"
#include "platform/net/tests/HostileClients.h"
#include "platform/net/tests/WireConnection.h"
#include "platform/testkit/DbFixture.h"
#include "platform/testkit/PamAccount.h"

#include <httplib.h>
#include <sodium.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include <cstdio>
#include <mutex>
#include <set>

using namespace tst;
using hostile::RawConnection;
using hostile::TFreeSqlProvider;

namespace {

struct TestAccount {
  QString Name, Password;
};

// Two local accounts for the whole run, removed at its end.
class Accounts : public ::testing::Environment {
 public:
  // The list is a function-local static, built at its first use, so the environment and the
  // fixture share it whatever the order of static initialization. It has entries only between
  // SetUp and TearDown of the environment.
  static std::vector<TestAccount>& list() {
    static std::vector<TestAccount> l;
    return l;
  }
  void SetUp() override {
    for (const char* tag : {"a", "b"}) {
      // An account that can't be made is passed over without an error here. The list is then
      // shorter than two, which HttpTest::SetUp checks before a test takes entry 0 or 1.
      auto acc = std::make_unique<testkit::ThrowawayAccount>(QStringLiteral("vvt"), QLatin1String(tag));
      if (!acc->Made())
        continue;
      list().push_back({acc->Name(), acc->Password()});
      made_.push_back(std::move(acc));
    }
  }
  void TearDown() override {
    made_.clear();
    list().clear();
  }

 private:
  // Holds the account objects for the whole run. The list has only copies of the names and
  // passwords, so the accounts themselves last as long as these objects do.
  std::vector<std::unique_ptr<testkit::ThrowawayAccount>> made_;
};

// The initializer runs before main, so the environment is registered by the time the tests start.
// GoogleTest owns and deletes the object; the bool exists only to give the lambda something to
// initialize.
const bool accountsRegistered = [] {
  ::testing::AddGlobalTestEnvironment(new Accounts);
  return true;
}();

// Each test gets the database of the base fixture and an endpoint over it that authenticates
// through PAM. The two hooks of the endpoint record who called and which sessions ended, for the
// tests to compare with what their clients did.
class HttpTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function. Without this
    // check the code below would go on to use a connection that may not be there.
    if (IsSkipped() || HasFatalFailure())
      return;
    VIVUR_REQUIRE(Accounts::list().size() == 2, "root, to make throwaway local accounts for PAM");
    CreateSchema(*conn);
    StartEndpoint(BaseConfig());
  }
  // The settings most tests share. With no delay after a failed login, a test can send a wrong
  // password and log in to the same account right after; the request limit of 1 MB is small enough
  // to exceed cheaply.
  static TEndpointConfig BaseConfig() {
    TEndpointConfig cfg;
    cfg.ModulePoolSize = 3;
    cfg.MaxRequestBytes = 1024 * 1024;
    cfg.LoginFailDelayMs = 0;
    return cfg;
  }
  // Starts the endpoint anew with this configuration; withFreeSql adds a
  // provider that takes the client's statements.
  void StartEndpoint(const TEndpointConfig& cfg, bool withFreeSql = false) {
    // SetUp has already started an endpoint when a test calls this with its own settings. The old
    // one is stopped before it is replaced, and clients made for it keep the old host, so a test
    // must make its clients after this call.
    if (endpoint)
      endpoint->Stop();
    endpoint = std::make_unique<TAppServerEndpoint>(
        cfg,
        [this, withFreeSql]() -> std::unique_ptr<TServerModule> {
          // The factory runs after StartEndpoint has returned, which is why withFreeSql is
          // captured by value. The database is reached through the fixture, so the fixture's db
          // must outlive the endpoint.
          auto m = std::make_unique<TTstModule>(db->server(), db->name());
          if (withFreeSql)
            m->AddProvider(std::make_unique<TFreeSqlProvider>());
          return m;
        },
        PamAuthenticator(QStringLiteral("vivur")));
    endpoint->OnSessionEnded = [this](const QByteArray& id) {
      std::lock_guard<std::mutex> l(callerLock);
      endedSessions.push_back(id);
    };
    // The hook has to run call() itself, or the request would do nothing. The lock covers only the
    // recording: held during call(), it would make the clients wait for each other, and a session
    // ending inside the call would lock the same mutex twice.
    endpoint->RunAsCaller = [this](const TServerCaller& caller, const std::function<void()>& call) {
      {
        std::lock_guard<std::mutex> l(callerLock);
        lastCaller = caller.UserName;
        sessionIds.insert(caller.SessionId);
      }
      call();
    };
    endpoint->Start();
    // The port is read after Start, when the endpoint is listening, and host is what every client
    // of the fixture connects to.
    host = QStringLiteral("127.0.0.1:%1").arg(endpoint->Port());
  }
  // The endpoint goes before the base fixture, because its module factory uses db and its hooks
  // write to members of this object. It is null when SetUp returned early.
  void TearDown() override {
    if (endpoint)
      endpoint->Stop();
    endpoint.reset();
    DbBackendTest::TearDown();
  }
  // Makes a client without calling Login; a test that goes straight to a provider call relies on
  // the client logging in by itself. Without the password the client has nothing to show but a
  // token set by the test.
  std::unique_ptr<THttpAppServer> client(int account, bool withPassword = true) {
    const TestAccount& a = Accounts::list()[size_t(account)];
    return std::make_unique<THttpAppServer>(host, a.Name, withPassword ? a.Password : QString());
  }
  QString caller() {
    std::lock_guard<std::mutex> l(callerLock);
    return lastCaller;
  }
  // Passes only when the call throws EAppServerError with exactly this text. Another exception
  // type is not caught: on the test's own thread it fails the test, but on a thread the test
  // started it would end the process.
  static void expectRefused(const std::function<void()>& call, const char* text) {
    try {
      call();
      ADD_FAILURE() << "not refused";
    } catch (const EAppServerError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(text));
    }
  }

  std::unique_ptr<TAppServerEndpoint> endpoint;
  QString host;
  // Guards lastCaller, sessionIds and endedSessions, which the hooks write on the endpoint's
  // threads while the test reads them on its own.
  std::mutex callerLock;
  QString lastCaller;
  // A set, so the many calls of one session count once and its size is the number of sessions that
  // made calls.
  std::set<QByteArray> sessionIds;
  // A vector, so a session reported as ended twice would show up in the count.
  std::vector<QByteArray> endedSessions;
};

TEST_P(HttpTest, ServesTheClientDatasetRoad) {
  auto c = client(0);
  EXPECT_FALSE(c->UsesTls());
  EXPECT_EQ(c->Url(), QStringLiteral("http://%1/ZorOZEDEV/ZorOZEDEVServer.dll/SOAP").arg(host));
  EXPECT_EQ(c->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});
  EXPECT_EQ(caller(), Accounts::list()[0].Name);
  PagedFetch(*c, *conn);
}

TEST_P(HttpTest, TheTableReadIsThePacket) {
  auto c = client(0);
  TableIsThePacket(*c, *conn);
}

TEST_P(HttpTest, ServesAClientDataSet) {
  auto c = client(0);
  ClientDataSetRoad(*c, *conn);
}

TEST_P(HttpTest, AppliesNestedDeltasAndRollsBackFailures) {
  auto c = client(0);
  ApplyMasterWithDetails(*c, *conn);
  // The first scenario leaves its rows behind and the second needs empty tables. Details are
  // deleted before their masters, so no detail is ever left without one.
  conn->execute(QStringLiteral("delete from _TstDet"));
  conn->execute(QStringLiteral("delete from _TstMst"));
  FailedApply(*c, *conn);
}

TEST_P(HttpTest, NumberedRequestsAndTwoClientsOfTwoAccounts) {
  auto a = client(0), b = client(1);
  NumberedRequest(*a, *conn);
  conn->execute(QStringLiteral("delete from _TstMst"));
  TwoClientsEditTheSameRow(*a, *b, *conn);
  // Holds because the last call the scenario makes comes from the second client.
  EXPECT_EQ(caller(), Accounts::list()[1].Name);
  // One transport session per login; the digest never is the token.
  std::lock_guard<std::mutex> l(callerLock);
  EXPECT_EQ(sessionIds.size(), 2u);
  for (const QByteArray& id : sessionIds)
    EXPECT_TRUE(id.size() == 16 && id != a->SessionToken() && id != b->SessionToken());
}

TEST_P(HttpTest, RefusesWrongPasswordsForeignTokensAndOtherAddresses) {
  const TestAccount& acc = Accounts::list()[0];
  // A wrong password and an unknown user get the same text, so the answer doesn't tell which of
  // the two was wrong.
  expectRefused([&] { THttpAppServer(host, acc.Name, QStringLiteral("wrong")).Login(); }, SAuthRefused);
  expectRefused([&] { THttpAppServer(host, QStringLiteral("no-such-user-here"), acc.Password).Login(); },
                SAuthRefused);

  // A made-up token.
  auto forged = client(0, false);
  QByteArray token(32, '\0');
  // Thirty-two random bytes can't in practice match a live session, so the refusal below is for an
  // unknown token.
  randombytes_buf(token.data(), 32);
  forged->SetSessionToken(token);
  expectRefused([&] { forged->AS_GetProviderNames(); }, SSessionRefused);

  // The token of one account's session, sent from another address.
  auto a = client(0);
  a->Login();
  httplib::Client thief("127.0.0.1", endpoint->Port());
  // Binds the client to another loopback source address, so the only difference from the session's
  // owner is where the request comes from.
  thief.set_interface("127.0.0.2");
  TWireWriter w(false);
  w.u8(uint8_t(TWireCall::GetProviderNames));
  w.bytes(a->SessionToken());
  auto res = thief.Post(AppServerPath, w.data().constData(), size_t(w.data().size()), "application/octet-stream");
  ASSERT_TRUE(res) << "no route from 127.0.0.2";
  TWireReader stolen(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
  EXPECT_EQ(TWireStatus(stolen.u8()), TWireStatus::AuthRefused);
  // The refused request must not cost the owner the session: the same token still works from its
  // own address.
  EXPECT_EQ(a->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});

  // After logout the token is gone.
  QByteArray old = a->SessionToken();
  a->Logout();
  auto again = client(0, false);
  again->SetSessionToken(old);
  expectRefused([&] { again->AS_GetProviderNames(); }, SSessionRefused);
}

TEST_P(HttpTest, OversizedAndMalformedRequestsLeaveTheServerServing) {
  auto c = client(0);
  c->Login();
  EXPECT_THROW(c->AS_DataRequest(QStringLiteral("TstDP"), QString(600 * 1024, QLatin1Char('x'))), EAppServerError);
  httplib::Client raw("127.0.0.1", endpoint->Port());
  // The second body contains a zero byte, so its length of 11 is given explicitly; as a plain C
  // string it would stop after five bytes.
  for (const std::string& body : {std::string("garbage"), std::string("VVAC\x01\x00\x02\xff\xff\xff\x7f", 11)}) {
    auto res = raw.Post(AppServerPath, body, "application/octet-stream");
    ASSERT_TRUE(res);
    TWireReader r(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
    // A body that can't be read still gets a proper answer in the wire format, with the status
    // Error, rather than a dropped connection.
    EXPECT_EQ(TWireStatus(r.u8()), TWireStatus::Error);
  }
  auto fresh = client(0);
  EXPECT_TRUE(fresh->AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=7;Code=1;Name=x"))
                  .toString()
                  .startsWith(QLatin1String("ErrNo=0")));
}


// ---- limits on requests, answers, connections and sessions ----

using hostile::wireCall;

TEST_P(HttpTest, RefusesCompressedChunkedOverLimitAndPaddedBodies) {
  const std::string call = wireCall(TWireCall::GetProviderNames);
  const std::string big(2 * 1024 * 1024, 'x');  // over the limit of 1 MB
  const std::string large(200 * 1024, 'x');     // under it, but no login is that large
  struct Case {
    const char* what;
    httplib::Headers headers;
    std::string body;
    bool chunked;
    // The chunked body over the limit needs this: without a session a body of 200 KB is already
    // turned away with AuthRefused, as a later case shows, so the 413 for the 1 MB limit would not
    // be reached.
    bool session;  // sent on a connection that logged in
    int status;    // 200: answered by the wire format
    // Compared only when status is 200; the cases refused at the HTTP level leave it at its
    // default.
    TWireStatus wire;
  } cases[] = {
      {"gzip", {{"Content-Encoding", "gzip"}}, std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8), false, false,
       415, {}},
      {"deflate", {{"Content-Encoding", "deflate"}}, call, false, false, 415, {}},
      {"unknown transfer coding", {{"Transfer-Encoding", "gzip, chunked"}}, call, false, false, 501, {}},
      {"chunked over the limit", {}, call + big, true, true, 413, {}},
      {"length over the limit", {}, call + big, false, false, 413, {}},
      {"chunked, larger than a login, without a session", {}, call + large, true, false, 200, TWireStatus::AuthRefused},
      {"larger than a login, without a session", {}, call + large, false, false, 200, TWireStatus::AuthRefused},
      {"a call followed by padding", {}, call + std::string(16 * 1024, '\0'), false, false, 200, TWireStatus::Error},
  };
  for (const Case& c : cases) {
    // A new client for each case, since a refusal in the middle of a body can leave the connection
    // unusable for the next request.
    httplib::Client raw("127.0.0.1", endpoint->Port());
    raw.set_compress(false);
    if (c.session) {
      // The session belongs to the connection that logged in, so the login and the request under
      // test must travel on the same one.
      raw.set_keep_alive(true);
      const TestAccount& a = Accounts::list()[0];
      auto login = raw.Post(AppServerPath, hostile::wireLogin(a.Name, a.Password), "application/octet-stream");
      auto answer = hostile::answerOf(login ? std::optional<std::string>(login->body) : std::nullopt);
      ASSERT_TRUE(answer && answer->Status == TWireStatus::Ok) << c.what;
    }
    const std::string body = c.body;
    // httplib calls this with a growing offset until done() ends the chunked body. Each call
    // offers at most 64 KB: the body with 200 KB of filler goes out as three full pieces and a
    // rest of about 8 KB, if each write takes all it is offered.
    auto provider = [body](size_t offset, httplib::DataSink& sink) {
      if (offset >= body.size()) {
        sink.done();
        return true;
      }
      return sink.write(body.data() + offset, std::min<size_t>(64 * 1024, body.size() - offset));
    };
    httplib::Result res = c.chunked ? raw.Post(AppServerPath, c.headers, provider, "application/octet-stream")
                                    : raw.Post(AppServerPath, c.headers, c.body, "application/octet-stream");
    // A refused body may be cut off before the client has sent it all.
    if (!res) {
      EXPECT_NE(c.status, 200) << c.what;
      continue;
    }
    EXPECT_EQ(res->status, c.status) << c.what;
    if (c.status == 200) {
      TWireReader r(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
      EXPECT_EQ(TWireStatus(r.u8()), c.wire) << c.what;
    }
  }
  auto fresh = client(0);
  EXPECT_EQ(fresh->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});
}

TEST_P(HttpTest, SlowRequestHeadsAreCutOffAndHoldNoWorker) {
  TEndpointConfig cfg = BaseConfig();
  cfg.Threads = 2;
  // The second counts for the head as a whole. The clients below send a line every 200 ms, so a
  // limit on the wait between two reads would never run out.
  cfg.RequestReadSeconds = 1;
  StartEndpoint(cfg);
  // More slow clients than threads, each sending a header line now and then.
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 4; ++i) {
    slow.push_back(std::make_unique<RawConnection>(endpoint->Port()));
    // Only the request line is sent. The blank line that ends a head never follows, so these four
    // requests stay unfinished.
    ASSERT_TRUE(slow.back()->send(std::string("POST ") + AppServerPath + " HTTP/1.1\r\n"));
  }
  std::atomic<bool> done{false};
  std::thread dribble([&] {
    for (int i = 0; i < 60 && !done; ++i) {  // at most 12 s
      for (auto& c : slow)
        c->send("X-Slow: 1\r\n");
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  auto c = client(0);
  c->SetTimeOut(5);
  // An exception is caught here so that the thread is still joined below; destroying a running
  // std::thread would end the process. The 5 second timeout turns a server with no free worker
  // into a failure instead of a long wait.
  EXPECT_NO_THROW(EXPECT_EQ(c->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")}));
  done = true;
  dribble.join();
  // Checked after the join, so no other thread is sending on these sockets while the test reads
  // from them.
  for (auto& s : slow)
    EXPECT_TRUE(s->closedWithin(3));
}

TEST_P(HttpTest, WrongPasswordsHoldTheAccountBackFromTheirAddressWithoutHoldingThreads) {
  TEndpointConfig cfg = BaseConfig();
  cfg.Threads = 2;
  // One minute is far longer than the 5 seconds the other client waits. If the server slept
  // through the delay on its threads, two guesses would take both and that login would time out.
  cfg.LoginFailDelayMs = 60000;
  StartEndpoint(cfg);
  const TestAccount& acc = Accounts::list()[1];
  // This first failure starts the hold on the account. The guesses that follow meet the hold and
  // must get the same text as a wrong password.
  expectRefused([&] { THttpAppServer(host, acc.Name, QStringLiteral("wrong")).Login(); }, SAuthRefused);
  // More guesses at once than the server has threads.
  std::vector<std::thread> guessers;
  for (int i = 0; i < 8; ++i)
    guessers.emplace_back([&] {
      expectRefused([&] { THttpAppServer(host, acc.Name, QStringLiteral("wrong")).Login(); }, SAuthRefused);
    });
  // Another account logs in while the guesses are answered.
  auto other = client(0);
  other->SetTimeOut(5);
  EXPECT_NO_THROW(other->Login());
  for (std::thread& t : guessers)
    t.join();
  // The right password from the guessing address too waits out its hold.
  expectRefused([&] { client(1)->Login(); }, SAuthRefused);
}

QByteArray loginAs(WireConnection& c, const TestAccount& a) { return c.login(a.Name, a.Password); }

TEST_P(HttpTest, ANewLoginOrLogoutEndsTheConnectionsSession) {
  WireConnection a(endpoint->Port());
  const QByteArray first = loginAs(a, Accounts::list()[0]);
  // The second login is on the same connection and takes the place of the first session, so the
  // count below stays at 1 and the first token is refused.
  const QByteArray second = loginAs(a, Accounts::list()[0]);
  ASSERT_NE(first, second);
  EXPECT_EQ(endpoint->SessionCount(), 1);
  EXPECT_EQ(a.call(first), TWireStatus::AuthRefused);
  EXPECT_EQ(a.call(second), TWireStatus::Ok);
  EXPECT_EQ(a.call(second, TWireCall::Logout), TWireStatus::Ok);
  EXPECT_EQ(a.call(second), TWireStatus::AuthRefused);
  EXPECT_EQ(endpoint->SessionCount(), 0);
  std::lock_guard<std::mutex> l(callerLock);
  EXPECT_EQ(endedSessions.size(), 2u);  // the replaced session and the logged-out one
}

TEST_P(HttpTest, OneAccountHoldsABoundedNumberOfSessionsOldestFirst) {
  TEndpointConfig cfg = BaseConfig();
  // With three sessions for each account, the fourth login ends session 0 and the fifth ends
  // session 1, leaving 2, 3 and 4. The other account's login then makes four, which just fits
  // MaxSessions.
  cfg.MaxSessionsPerAccount = 3;
  cfg.MaxSessions = 4;
  // Six logins through PAM can take longer than an idle connection is kept
  // on a loaded machine; a connection closed meanwhile would lose its token.
  cfg.KeepAliveSeconds = 600;
  StartEndpoint(cfg);
  // The connections stay open until the end, because a session is lost with its connection and the
  // refusals below must come from the limit alone.
  std::vector<std::unique_ptr<WireConnection>> mine;
  std::vector<QByteArray> tokens;
  for (int i = 0; i < 5; ++i) {
    mine.push_back(std::make_unique<WireConnection>(endpoint->Port()));
    tokens.push_back(loginAs(*mine.back(), Accounts::list()[0]));
  }
  // The other account still finds room.
  auto other = client(1);
  EXPECT_NO_THROW(other->Login());
  EXPECT_EQ(endpoint->SessionCount(), 4);
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(mine[i]->call(tokens[i]), i < 2 ? TWireStatus::AuthRefused : TWireStatus::Ok) << i;
  std::lock_guard<std::mutex> l(callerLock);
  EXPECT_EQ(endedSessions.size(), 2u);
}

TEST_P(HttpTest, EveryCallKeepsToItsBudget) {
  const bool sqlite = GetParam() == DbBackend::SQLite;
  // A query prefix that counts from 1 to the number put in for %1. It gives a statement many rows,
  // or a lot of work, without any table.
  const QString counter = QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ");
  // Each statement is built to exceed one limit. The first returns a single row of 4,000,000
  // characters on SQLite (500,000 times 8) or 8,000,000 on PostgreSQL, against 1,048,576 bytes.
  // The second has 100,000 short rows against 500. The third counts to a billion but returns one
  // row, so only time can stop it. The last, with 400 rows, stays within them all.
  struct Case {
    QString sql;
    // The 120 seconds leave the size and row limits to act first; only the long count gets 1
    // second.
    int seconds;  // the call's time
    // Empty when the call must succeed. A refusal then fails the test too, since its message is
    // compared with this empty text.
    QString refusal;
  } cases[] = {
      {sqlite ? QStringLiteral("select replace(printf('%.*c', 500000, 'x'), 'x', 'abcdefgh') as x")
              : QStringLiteral("select repeat('ab', 4000000) as x"),
       120, QString::fromUtf8(SAnswerTooLarge).arg(1)},
      {counter.arg(100000) + QStringLiteral("select i from n"), 120, QString::fromUtf8(SAnswerTooManyRows).arg(500)},
      {counter.arg(1000000000) + QStringLiteral("select count(*) as c from n"), 1,
       QString::fromUtf8(SCallTooLong).arg(1)},
      {counter.arg(400) + QStringLiteral("select i from n"), 120, QString()},
  };
  for (const Case& k : cases) {
    TEndpointConfig cfg = BaseConfig();
    cfg.Limits.MaxAnswerBytes = 1024 * 1024;
    cfg.Limits.MaxAnswerRows = 500;
    cfg.Limits.MaxCallSeconds = k.seconds;
    // The limits are part of the configuration, so each case needs an endpoint of its own, with
    // the provider that accepts the statement.
    StartEndpoint(cfg, true);
    auto c = client(0);
    QByteArray params;
    QString owner;
    int recs = 0;
    try {
      c->AS_GetRecords(QStringLiteral("FreeDP"), -1, recs, 0, k.sql, params, owner);
      EXPECT_TRUE(k.refusal.isEmpty()) << k.sql.toStdString();
      EXPECT_EQ(recs, 400);
    } catch (const EAppServerError& e) {
      EXPECT_EQ(e.message(), k.refusal) << k.sql.toStdString();
    }
  }
}

VIVUR_DB_BACKENDS(HttpTest);

TEST(HttpEndpoint, UnreachableServerAndUnsafeListenAddresses) {
  THttpAppServer nobody(QStringLiteral("127.0.0.1:1"), QStringLiteral("u"), QStringLiteral("p"));
  try {
    nobody.Login();
    ADD_FAILURE() << "reached a closed port";
  } catch (const EAppServerError& e) {
    // The message is a template with the details filled in at %s, so only the fixed text before
    // the first %s can be compared.
    EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(SServerUnreachable).section(QLatin1String("%s"), 0, 0)))
        << e.message().toStdString();
  }
  // The transport follows from the host alone: a name that isn't loopback gets TLS, while an empty
  // host counts as local and gets plain HTTP. No connection is needed to ask.
  EXPECT_TRUE(THttpAppServer(QStringLiteral("accounts.example:8443"), QString(), QString()).UsesTls());
  EXPECT_FALSE(THttpAppServer(QString(), QString(), QString()).UsesTls());

  // The brackets of an IPv6 address are accepted, and a plain machine name such as "server" counts
  // as not loopback.
  struct Case {
    const char* address;
    bool loopback;
  } cases[] = {{"127.0.0.1", true}, {"::1", true}, {"[::1]", true}, {"localhost", true},
               {"0.0.0.0", false}, {"10.1.2.3", false}, {"server", false}};
  for (const Case& c : cases)
    EXPECT_EQ(TAppServerEndpoint::IsLoopback(QString::fromLatin1(c.address)), c.loopback) << c.address;

  TEndpointConfig cfg;
  cfg.ListenAddress = QStringLiteral("0.0.0.0");
  TAppServerEndpoint open(cfg, [] { return std::unique_ptr<TServerModule>(); }, nullptr);
  // The constructor accepts the configuration; the refusal comes from Start, as it does for the
  // two endpoints below.
  EXPECT_THROW(open.Start(), EAppServerError);
  cfg.ListenAddress = QStringLiteral("127.0.0.1");
  cfg.TlsCertificate = testkit::tempDir() + QStringLiteral("/none.pem");
  cfg.TlsKey = cfg.TlsCertificate;
  TAppServerEndpoint badTls(cfg, [] { return std::unique_ptr<TServerModule>(); }, nullptr);
  EXPECT_THROW(badTls.Start(), EAppServerError);
  // A factory that makes no module: refused, and nothing left listening.
  TAppServerEndpoint noModule(TEndpointConfig{}, [] { return std::unique_ptr<TServerModule>(); }, nullptr);
  EXPECT_THROW(noModule.Start(), EAppServerError);
  EXPECT_FALSE(noModule.Running());
}

}  // namespace

// ---- TLS ----

#include "platform/net/tests/TestCertificate.h"

namespace {

TEST(HttpEndpoint, ServesTlsWithTheConfiguredCertificate) {
  TEndpointConfig cfg;
  cfg.TlsCertificate = testkit::tempDir() + QStringLiteral("/cert.pem");
  cfg.TlsKey = testkit::tempDir() + QStringLiteral("/key.pem");
  ASSERT_TRUE(WriteSelfSignedCertificate(cfg.TlsCertificate, cfg.TlsKey));
  QString folder = testkit::tempDir();
  DbServerConfig dbc;
  dbc.DataFolder = folder;
  DbServer dbs(dbc);
  dbs.createDatabase(QStringLiteral("_VivUR_Tls"));
  // There is no authenticator because this test never logs in; it only needs an answer from the
  // endpoint.
  TAppServerEndpoint e(
      cfg, [&] { return std::make_unique<TTstModule>(dbs, QStringLiteral("_VivUR_Tls")); }, nullptr);
  e.Start();

  TWireWriter w(false);
  w.u8(uint8_t(TWireCall::GetProviderNames));
  // An empty token is enough here: the AuthRefused expected below can only be read if the request
  // and its answer passed through TLS whole.
  w.bytes(QByteArray());
  const std::string body(w.data().constData(), size_t(w.data().size()));

  httplib::SSLClient trusting("127.0.0.1", e.Port());
  // The certificate signed itself, so it serves as its own authority, and this client can verify
  // the server with no other file.
  trusting.set_ca_cert_path(cfg.TlsCertificate.toLocal8Bit().constData());
  trusting.enable_server_certificate_verification(true);
  auto res = trusting.Post(AppServerPath, body, "application/octet-stream");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  TWireReader r(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
  EXPECT_EQ(TWireStatus(r.u8()), TWireStatus::AuthRefused);

  // Plain HTTP gets no answer, and a client that does not trust the
  // certificate does not talk to it.
  EXPECT_FALSE(httplib::Client("127.0.0.1", e.Port()).Post(AppServerPath, body, "application/octet-stream"));
  httplib::SSLClient wary("127.0.0.1", e.Port());
  // Verification is on but no authority is named, so the self-signed certificate fails it and the
  // request is never sent.
  wary.enable_server_certificate_verification(true);
  EXPECT_FALSE(wary.Post(AppServerPath, body, "application/octet-stream"));
  e.Stop();
}

}  // namespace
