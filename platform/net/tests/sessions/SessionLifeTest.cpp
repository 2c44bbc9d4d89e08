// How long a transport session lives, on both backends: a client whose
// connection dropped goes on in the same session without logging in again,
// a connection that closes gives its place back at once, a refused join
// changes nothing, an idle client that shows it is alive keeps its session,
// and a client gone for good loses it after the grace time.
#include "platform/data/tests/TstScenarios.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/WireFormat.h"
#include "platform/net/tests/ClerkEndpoint.h"
#include "platform/net/tests/WireConnection.h"
#include "platform/testkit/DbFixture.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

using namespace tst;

namespace {

QByteArray loginClerk(WireConnection& c) { return c.login(QStringLiteral("clerk"), QStringLiteral("secret-pw")); }

class SessionLife : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateSchema(*conn);
    Start(Config());
  }
  void TearDown() override {
    if (endpoint)
      endpoint->Stop();
    endpoint.reset();
    DbBackendTest::TearDown();
  }
  static TEndpointConfig Config() {
    TEndpointConfig cfg;
    cfg.ModulePoolSize = 2;
    cfg.LoginFailDelayMs = 0;
    cfg.MaxSessionsPerAccount = 4;
    return cfg;
  }
  void Start(const TEndpointConfig& cfg) {
    if (endpoint)
      endpoint->Stop();
    endpoint = MakeClerkEndpoint(db->server(), db->name(), cfg, &logins);
    endpoint->OnSessionEnded = [this](const QByteArray& id) {
      std::lock_guard<std::mutex> l(lock);
      ended.push_back(id);
    };
    endpoint->RunAsCaller = [this](const TServerCaller& caller, const std::function<void()>& call) {
      {
        std::lock_guard<std::mutex> l(lock);
        sessionIds.insert(caller.SessionId);
      }
      call();
    };
    endpoint->ProgramSessionCount = [] { return 5; };
    endpoint->Start();
    host = QStringLiteral("127.0.0.1:%1").arg(endpoint->Port());
  }
  std::unique_ptr<THttpAppServer> login() { return LoginClerk(host); }
  size_t endedCount() {
    std::lock_guard<std::mutex> l(lock);
    return ended.size();
  }
  // Waits (a few seconds at most) until the condition holds.
  static bool eventually(const std::function<bool()>& cond) {
    for (int i = 0; i < 500 && !cond(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return cond();
  }

  std::unique_ptr<TAppServerEndpoint> endpoint;
  QString host;
  std::atomic<int> logins{0};
  std::mutex lock;
  std::vector<QByteArray> ended;
  std::set<QByteArray> sessionIds;
};

// Cut by the server, or closed when idle: the next call comes on a new
// connection with the same token, in the same session, a call larger than
// a connection without a session takes too; the session's logout works
// from there as well.
TEST_P(SessionLife, ADroppedConnectionGoesOnInTheSameSession) {
  TEndpointConfig cfg = Config();
  cfg.KeepAliveSeconds = 1;
  Start(cfg);
  auto c = login();
  const QByteArray token = c->SessionToken();
  PagedFetch(*c, *conn);
  const struct {
    const char* how;
    bool large;  // the first call on the new connection
  } cases[] = {{"cut", false}, {"idle", false}, {"cut", true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.how) + (k.large ? ", a large call" : ""));
    // Idle, the server closes it after the keep-alive time.
    if (QByteArray(k.how) == "cut")
      endpoint->CutConnections();
    ASSERT_TRUE(eventually([&] { return endpoint->OpenConnectionCount() == 0; }));
    if (k.large) {
      // A request number the provider does not handle: the answer shows
      // the call reached it, whole.
      const QString pad(200 * 1024, QLatin1Char('p'));
      EXPECT_EQ(c->AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=8;Pad=%1").arg(pad)).toString(),
                QStringLiteral("ErrNo=65535"));
    }
    EXPECT_EQ(c->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});
    EXPECT_EQ(c->SessionToken(), token);
    EXPECT_EQ(endpoint->SessionCount(), 1);
    EXPECT_EQ(endpoint->OpenConnectionCount(), 1);
  }
  EXPECT_EQ(logins.load(), 1) << "no second login";
  EXPECT_EQ(endedCount(), 0u);
  {
    std::lock_guard<std::mutex> l(lock);
    EXPECT_EQ(sessionIds.size(), 1u);
  }
  endpoint->CutConnections();
  ASSERT_TRUE(eventually([&] { return endpoint->OpenConnectionCount() == 0; }));
  c->Logout();
  EXPECT_EQ(endpoint->SessionCount(), 0);
  EXPECT_EQ(endedCount(), 1u);
}

// The token serves its session's address only.
TEST_P(SessionLife, ATokenFromAnotherAddressIsRefused) {
  auto c = login();
  httplib::Client other("127.0.0.1", endpoint->Port());
  other.set_interface("127.0.0.2");
  TWireWriter w(false);
  w.u8(uint8_t(TWireCall::GetProviderNames));
  w.bytes(c->SessionToken());
  auto res = other.Post(AppServerPath, w.data().constData(), size_t(w.data().size()), "application/octet-stream");
  ASSERT_TRUE(res) << "no route from 127.0.0.2";
  TWireReader r(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
  EXPECT_EQ(TWireStatus(r.u8()), TWireStatus::AuthRefused);
  EXPECT_EQ(c->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});
}

// A session's tokens: joined connections that closed without a logout give
// their places to new joins; only tokens on open connections fill a
// session. A join refused as full leaves the joining connection's own
// session as it was.
TEST_P(SessionLife, ClosedConnectionsGiveTheirPlacesBack) {
  TEndpointConfig cfg = Config();
  cfg.MaxConnectionsPerSession = 3;
  Start(cfg);
  auto main = login();
  std::vector<std::unique_ptr<THttpAppServer>> joined;
  for (int i = 0; i < 2; ++i)
    joined.push_back(main->JoinSession());
  EXPECT_EQ(endpoint->ConnectionCount(), 3);

  // Every token on an open connection: the session is full.
  WireConnection other(endpoint->Port());
  const QByteArray own = loginClerk(other);
  EXPECT_EQ(other.call(main->SessionToken(), TWireCall::Join), TWireStatus::Busy);
  EXPECT_EQ(other.call(own), TWireStatus::Ok) << "the refused join took nothing";
  EXPECT_EQ(endpoint->SessionCount(), 2);

  // Their connections closed: a join takes the place of the oldest closed one.
  endpoint->CutConnections();
  ASSERT_TRUE(eventually([&] { return endpoint->OpenConnectionCount() == 0; }));
  for (int i = 0; i < 5; ++i) {
    {
      auto more = main->JoinSession();
      EXPECT_EQ(more->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});
      more->SetSessionToken(QByteArray());  // gone without a logout
    }
    ASSERT_TRUE(eventually([&] { return endpoint->OpenConnectionCount() == 0; }));
  }
  EXPECT_EQ(endpoint->ConnectionCount(), 4) << "the full session's three and the other's one";
  EXPECT_EQ(main->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")}) << "the secret's own token stays";
  EXPECT_EQ(endedCount(), 0u);
}

// No call and no open connection for the grace time: the session ends and
// the server is told. An idle client that signs every second keeps its
// session meanwhile, and its next call needs no login.
TEST_P(SessionLife, AGoneClientsSessionEndsAfterTheGraceTime) {
  TEndpointConfig cfg = Config();
  cfg.SessionGraceSeconds = 2;
  cfg.KeepAliveSeconds = 1;
  Start(cfg);
  auto idle = login();
  idle->SetKeepAliveSeconds(1);
  {
    WireConnection gone(endpoint->Port());
    EXPECT_EQ(gone.call(loginClerk(gone)), TWireStatus::Ok);
  }
  EXPECT_EQ(endpoint->SessionCount(), 2);
  EXPECT_TRUE(eventually([&] { return endedCount() == 1; })) << "within about two seconds after it closed";
  EXPECT_EQ(endpoint->SessionCount(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_EQ(endpoint->SessionCount(), 1);
  EXPECT_EQ(endedCount(), 1u);
  const int before = logins.load();
  EXPECT_EQ(idle->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});
  EXPECT_EQ(logins.load(), before);
  // Without its signs, the idle one goes too.
  idle->SetKeepAliveSeconds(0);
  EXPECT_TRUE(eventually([&] { return endedCount() == 2; }));
  EXPECT_EQ(endpoint->SessionCount(), 0);
}

TEST_P(SessionLife, TheCountsNameSessionsAndConnections) {
  auto a = login();
  auto joined = a->JoinSession();
  WireConnection b(endpoint->Port());
  loginClerk(b);
  const QString counts = endpoint->CountsText();
  EXPECT_TRUE(counts.startsWith(QLatin1String("2 transport sessions (0 with no open connection), 5 program sessions, "
                                              "3 client connections (3 open now, ")))
      << counts.toStdString();
  endpoint->CutConnections();
  ASSERT_TRUE(eventually([&] { return endpoint->OpenConnectionCount() == 0; }));
  EXPECT_TRUE(endpoint->CountsText().startsWith(QLatin1String("2 transport sessions (2 with no open connection)")));
}

}  // namespace

VIVUR_DB_BACKENDS(SessionLife);
