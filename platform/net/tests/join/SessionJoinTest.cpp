// A second transport connection joined to a logged-in session, on both
// backends: it serves as the session's own caller, both connections serve
// at once, the session outlives a joined connection and ends with its last
// one, and a join that does not show a live token of the session from the
// session's own address is refused.
#include "platform/data/tests/TstScenarios.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/WireFormat.h"
#include "platform/net/tests/ClerkEndpoint.h"
#include "platform/testkit/DbFixture.h"

#include <httplib.h>
#include <sodium.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>

using namespace tst;

namespace {

class SessionJoinTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateSchema(*conn);
    Start(1);
  }
  void TearDown() override {
    Release();
    if (endpoint)
      endpoint->Stop();
    endpoint.reset();
    DbBackendTest::TearDown();
  }
  void Start(int sessionsPerAccount) {
    if (endpoint)
      endpoint->Stop();
    TEndpointConfig cfg;
    cfg.ModulePoolSize = 3;
    cfg.LoginFailDelayMs = 0;
    cfg.MaxSessionsPerAccount = sessionsPerAccount;
    endpoint = MakeClerkEndpoint(db->server(), db->name(), cfg);
    endpoint->OnSessionEnded = [this](const QByteArray& id) {
      std::lock_guard<std::mutex> l(lock);
      ended.push_back(id);
    };
    endpoint->RunAsCaller = [this](const TServerCaller& caller, const std::function<void()>& call) {
      {
        std::unique_lock<std::mutex> l(lock);
        callers.push_back(caller);
        if (holdNext) {
          holdNext = false;
          held = true;
          changed.notify_all();
          changed.wait(l, [&] { return !held; });
        }
      }
      call();
    };
    endpoint->Start();
    host = QStringLiteral("127.0.0.1:%1").arg(endpoint->Port());
  }
  std::unique_ptr<THttpAppServer> login() { return LoginClerk(host); }
  void Release() {
    std::lock_guard<std::mutex> l(lock);
    held = false;
    holdNext = false;
    changed.notify_all();
  }
  std::vector<QByteArray> endedNow() {
    std::lock_guard<std::mutex> l(lock);
    return ended;
  }
  static void expectJoinRefused(const std::function<void()>& join) {
    try {
      join();
      ADD_FAILURE() << "join not refused";
    } catch (const EAppServerError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(SJoinRefused));
    }
  }

  std::unique_ptr<TAppServerEndpoint> endpoint;
  QString host;
  std::mutex lock;
  std::condition_variable changed;
  bool holdNext = false, held = false;
  std::vector<TServerCaller> callers;
  std::vector<QByteArray> ended;
};

TEST_P(SessionJoinTest, AJoinedConnectionServesAsTheSessionsOwnCallerAtTheSameTime) {
  auto main = login();
  auto joined = main->JoinSession();
  EXPECT_NE(joined->SessionToken(), main->SessionToken());
  EXPECT_EQ(endpoint->SessionCount(), 1);
  EXPECT_EQ(endpoint->ConnectionCount(), 2);

  // The joined connection's call is held inside the server while the
  // login's connection is served.
  {
    std::lock_guard<std::mutex> l(lock);
    holdNext = true;
  }
  auto slow = std::async(std::launch::async, [&] { return joined->AS_GetProviderNames(); });
  {
    std::unique_lock<std::mutex> l(lock);
    ASSERT_TRUE(changed.wait_for(l, std::chrono::seconds(30), [&] { return held; }));
  }
  PagedFetch(*main, *conn);
  bool stillHeld = false;
  {
    std::lock_guard<std::mutex> l(lock);
    stillHeld = held;
  }
  EXPECT_TRUE(stillHeld) << "the login's connection waited for the joined one";
  Release();
  EXPECT_EQ(slow.get(), QStringList{QStringLiteral("TstDP")});
  conn->execute(QStringLiteral("delete from _TstDet"));
  conn->execute(QStringLiteral("delete from _TstMst"));
  ClientDataSetRoad(*joined, *conn);

  std::lock_guard<std::mutex> l(lock);
  std::set<QByteArray> ids;
  for (const TServerCaller& c : callers) {
    EXPECT_EQ(c.Uid, 4242u);
    EXPECT_EQ(c.UserName, QStringLiteral("clerk"));
    EXPECT_EQ(c.GroupIds, QList<quint32>{7});
    ids.insert(c.SessionId);
  }
  EXPECT_EQ(ids.size(), 1u) << "one session on both connections";
}

TEST_P(SessionJoinTest, TheSessionEndsWithItsLastConnectionInEitherOrder) {
  for (bool loginGoesFirst : {false, true}) {
    SCOPED_TRACE(loginGoesFirst ? "login's connection first" : "joined connection first");
    auto main = login();
    auto joined = main->JoinSession();
    auto& first = loginGoesFirst ? main : joined;
    auto& last = loginGoesFirst ? joined : main;
    const size_t endedBefore = endedNow().size();
    first->Logout();
    first.reset();
    EXPECT_EQ(endedNow().size(), endedBefore);
    EXPECT_EQ(endpoint->SessionCount(), 1);
    EXPECT_EQ(endpoint->ConnectionCount(), 1);
    EXPECT_EQ(last->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});
    last->Logout();
    EXPECT_EQ(endedNow().size(), endedBefore + 1);
    EXPECT_EQ(endpoint->SessionCount(), 0);
    EXPECT_EQ(endpoint->ConnectionCount(), 0);
  }
}

TEST_P(SessionJoinTest, RefusesJoinsThatShowNoLiveTokenOfTheSessionsAddress) {
  auto main = login();
  const QByteArray token = main->SessionToken();

  auto withToken = [&](const QByteArray& t) {
    auto c = std::make_unique<THttpAppServer>(host, QString(), QString());
    c->SetSessionToken(t);
    return c;
  };
  QByteArray made(32, '\0');
  randombytes_buf(made.data(), size_t(made.size()));
  expectJoinRefused([&] { withToken(made)->JoinSession(); });
  expectJoinRefused([&] { withToken(token.left(16))->JoinSession(); });

  // The right token from another address of this machine.
  httplib::Client other("127.0.0.1", endpoint->Port());
  other.set_interface("127.0.0.2");
  TWireWriter w(false);
  w.u8(uint8_t(TWireCall::Join));
  w.bytes(token);
  auto res = other.Post(AppServerPath, w.data().constData(), size_t(w.data().size()), "application/octet-stream");
  ASSERT_TRUE(res) << "no route from 127.0.0.2";
  const QByteArray answer(res->body.data(), qsizetype(res->body.size()));
  TWireReader r(answer, true);
  EXPECT_EQ(TWireStatus(r.u8()), TWireStatus::AuthRefused);
  EXPECT_EQ(r.str(), QString::fromUtf8(SJoinRefused));

  // A joined connection's calls are refused once its session is gone.
  auto joined = main->JoinSession();
  EXPECT_EQ(endpoint->ConnectionCount(), 2);
  main->Logout();
  expectJoinRefused([&] { withToken(token)->JoinSession(); });
  joined->Logout();
  EXPECT_THROW(joined->AS_GetProviderNames(), EAppServerError);
  EXPECT_EQ(endpoint->SessionCount(), 0);
}

TEST_P(SessionJoinTest, ASessionPushedOutByANewerLoginTakesItsJoinedConnections) {
  auto first = login();
  auto joined = first->JoinSession();
  const QByteArray firstToken = first->SessionToken();
  auto second = login();
  EXPECT_EQ(endpoint->SessionCount(), 1);
  EXPECT_EQ(endpoint->ConnectionCount(), 1);
  EXPECT_EQ(endedNow().size(), 1u);
  auto stale = std::make_unique<THttpAppServer>(host, QString(), QString());
  stale->SetSessionToken(firstToken);
  expectJoinRefused([&] { stale->JoinSession(); });
  EXPECT_THROW(joined->AS_GetProviderNames(), EAppServerError);
  EXPECT_EQ(second->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});
}

}  // namespace

VIVUR_DB_BACKENDS(SessionJoinTest);
