// Accounting application objects against one accounting server on both
// backends: either one in-process server whose local broker every object
// uses, or vivur-server's HTTP endpoint (two accounts, each a user of the
// information system). Requests answered by modules not built yet are
// answered by a recorder that keeps what the server received.
#pragma once

#include "client/OrvaSecurity.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "core/XMLUtils.h"
#include "platform/db/DbServer.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/DbFixture.h"
#include "platform/testkit/TestEnv.h"
#include "platform/xml/DOMDocument.h"
#include "server/LocalVivURSrvDM.h"
#include "server/RemoteRequests.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QFile>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

enum class AccRoad { Local, Http };

// An application object that gives vivur-server its account.
class TTestAccApp : public TAccCltApp {
 public:
  explicit TTestAccApp(TComponent* owner) : TAccCltApp(owner) {}
  QString Account, Password;

 protected:
  bool AskServerCredentials(const QString&, const QString& refusal, QString& user, QString& password) override {
    if (!refusal.isEmpty())
      return false;
    user = Account;
    password = Password;
    return true;
  }
};

// What a request handler of the tests received: the root's attributes in
// order (without ReqNo and _Sid) and its child elements.
struct TReceived {
  int ReqNo = 0;
  QString Attrs;
  QString Children;
};

class TRequestRecorder {
 public:
  using TReply = std::function<void(TDOMDocument& req, TDOMDocument& rep)>;
  // The handler of reqNo on dm: records, then answers with the reply set
  // for the number (none: an empty answer).
  void Register(TOrvaVQSrvDM& dm, int reqNo) {
    dm.RegisterXMLRequest(reqNo, [this](int n, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
      TReceived got;
      got.ReqNo = n;
      QStringList attrs;
      const TDOMNode root = req.documentElement();
      for (const TDOMNode& a : root.attributes())
        if (a.nodeName() != QLatin1String("ReqNo") && a.nodeName() != QLatin1String("_Sid"))
          attrs << a.nodeName() + QLatin1Char('=') + a.text();
      got.Attrs = attrs.join(QLatin1Char(' '));
      for (TDOMNode c = root.firstChild(); !c.isNull(); c = c.nextSibling())
        got.Children += c.xml();
      TReply reply;
      {
        std::lock_guard<std::mutex> g(m_);
        last_ = got;
        auto it = replies_.find(n);
        if (it != replies_.end())
          reply = it->second;
      }
      if (reply)
        reply(req, rep);
    });
  }
  void SetReply(int reqNo, TReply reply) {
    std::lock_guard<std::mutex> g(m_);
    replies_[reqNo] = std::move(reply);
  }
  TReceived Take() {
    std::lock_guard<std::mutex> g(m_);
    TReceived r = last_;
    last_ = TReceived();
    return r;
  }

 private:
  std::mutex m_;
  TReceived last_;
  std::map<int, TReply> replies_;
};

// The numbers answered by modules that are not built yet (and 261, the
// payroll exclusive request, whose grant the screens' tests take for
// given): the tests' recorder answers them.
inline const std::vector<int>& LaterModuleRequests() {
  static const std::vector<int> numbers = {117, 119, 120, 121, 122, 123, 124, 125, 127, 128, 160, 161, 162, 163,
                                           164, 165, 166, 167, 168, 169, 170, 171, 172, 194, 195, 196,
                                           197, 198, 203, 211, 214, 215, 216, 217, 219, 220, 223, 224, 226, 227, 229,
                                           231, 232, 233, 234, 239, 240, 241, 242, 261, 283, 284, 298};
  return numbers;
}

class AccAppServerTest : public ::testing::TestWithParam<std::tuple<DbBackend, AccRoad>> {
 protected:
  static constexpr int kUserDept = 1;

  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    auto cfg = DbTesting::serverConfig(std::get<0>(GetParam()));
    VIVUR_REQUIRE(cfg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
    db = SchemaTesting::newDatabase(*cfg);
    conn = db->open();
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?, orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                  {DbValue(QStringLiteral("شركت نمونه")), DbValue::fromDateTime(EncodeDate(2022, 1, 1))});
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one'), (2, 'two')"));
    prepareDatabase();
    // Neither caller is an administrator: the users' rights are their own.
    if (isHttp()) {
      tokens = {TCallerToken{getuid() + 7, QStringLiteral("tester"), {}},
                TCallerToken{getuid() + 8, QStringLiteral("second"), {}}};
    } else {
      tokens = {TCallerToken{getuid() + 7, QStringLiteral("clerk"), {}}};
      caller.emplace(tokens[0]);
    }
    const char* names[] = {"كاربر اول", "كاربر دوم"};
    for (size_t i = 0; i < tokens.size(); ++i) {
      QString sid;
      {
        TCallerImpersonation as(tokens[i]);
        sid = TCallerIdentity::Current().SidText;
      }
      conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_SWCtrl4, u_GrantSet, u_Dept) "
                                   "values (?, ?, 0, 3, 3, ?, ?)"),
                    {DbValue(sid), DbValue(QString::fromUtf8(names[i])), DbValue(grantSet({})), DbValue(kUserDept)});
    }
    prepareUsers();
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    sessions = createSessions();
    sessions->Init();
    if (isHttp()) {
      TVivURSrvDM::RegisterSoftwareKinds(*sessions);
      password = QStringLiteral("pw-%1").arg(getpid());
      TEndpointConfig ec;
      ec.ModulePoolSize = 2;
      ec.Limits = callLimits;
      endpoint = std::make_unique<TAppServerEndpoint>(
          ec,
          [this]() -> std::unique_ptr<TServerModule> {
            auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
            RegisterRemoteRequests(*m);
            registerTestRequests(*m);
            return m;
          },
          [this](const QString& user, const QString& pw, const QString&, QString& reason) -> std::optional<TServerCaller> {
            for (const TCallerToken& t : tokens)
              if (user == t.UserName && pw == password)
                return TServerCaller{t.Uid, t.UserName, t.GroupIds, {}};
            reason = QStringLiteral("refused");
            return std::nullopt;
          });
      endpoint->RunAsCaller = [](const TServerCaller& c, const std::function<void()>& call) {
        TCallerImpersonation as(TCallerToken{c.Uid, c.UserName, c.GroupIds});
        call();
      };
      endpoint->Start();
    } else {
      TLocalVivURSrvDM::RegisterSoftwareKinds(*sessions);
      local = std::make_unique<TLocalVivURSrvDM>(db->server(), *sessions, db->name());
      registerTestRequests(*local);
    }
    app = newApp(0);
    prepareApp(*app);
    logIn(app);
  }

  void TearDown() override {
    for (TTestAccApp* a : {app2, app}) {
      if (!a)
        continue;
      if (a->IsLoggedIn())
        a->LogoutCurrent();
      a->SetLocalBroker(nullptr);
      a->Free();
    }
    app = app2 = nullptr;
    if (endpoint)
      endpoint->Stop();
    endpoint.reset();
    local.reset();
    sessions.reset();
    caller.reset();
    conn.reset();
    db.reset();
  }

  bool isHttp() const { return std::get<1>(GetParam()) == AccRoad::Http; }
  // What one call to the server over HTTP may cost; a fixture sets it
  // before SetUp.
  TCallLimits callLimits;

  // A logged-in application object; user 1 is the second account (HTTP).
  TTestAccApp* login(int user) { return logIn(newApp(user)); }
  // An application object that reaches the server as the user, not logged
  // in yet.
  TTestAccApp* newApp(int user) {
    auto* a = Create<TTestAccApp>(nullptr);
    if (isHttp()) {
      a->Account = tokens[size_t(user)].UserName;
      a->Password = password;
      a->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(endpoint->Port()));
    } else {
      a->SetLocalBroker(local.get());
    }
    return a;
  }
  TTestAccApp* logIn(TTestAccApp* a) {
    a->LoginToServer(db->name());
    EXPECT_TRUE(a->IsLoggedIn());
    return a;
  }
  // The second application object on the same server and database.
  TTestAccApp* second() {
    if (!app2)
      app2 = login(isHttp() ? 1 : 0);
    return app2;
  }

  // Every facility but the ones named.
  static QString grantSet(const std::vector<int>& without) {
    TExtSet set(FacilitySetCount);
    set.Fill();
    for (int f : without)
      set.Exclude(f);
    return set.ToHex();
  }
  static QString grantSet(std::initializer_list<int> without) { return grantSet(std::vector<int>(without)); }
  void withoutFacilities(const std::vector<int>& facilities) {
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet(facilities))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  void withoutFacilities(std::initializer_list<int> facilities) { withoutFacilities(std::vector<int>(facilities)); }

  // The database before the servers start (tables of later modules).
  virtual void prepareDatabase() {}
  // The users' rows once written, before the first login reads them (a
  // module's level of use that every test of a fixture starts with, with
  // no second login to take it).
  virtual void prepareUsers() {}
  // The first application object before its login (what its login should
  // run, such as a module's refresh tasks, with no second login to run it).
  virtual void prepareApp(TTestAccApp&) {}
  // The server's sessions; the accounting server's own load the users'
  // department lists too.
  virtual std::unique_ptr<TUserSessions> createSessions() { return std::make_unique<TUserSessions>(FacilitySetCount); }
  virtual void registerTestRequests(TOrvaVQSrvDM& dm) {
    for (int n : LaterModuleRequests())
      if (recordsLaterRequest(n))
        recorder.Register(dm, n);
  }
  // Whether the recorder stands in for a number of the list; a module's own
  // screens keep its handler (the payroll definitions' 261, whose lock the
  // server's row rules then ask for) by answering false for its numbers.
  virtual bool recordsLaterRequest(int) const { return true; }

  std::optional<TCallerImpersonation> caller;
  std::vector<TCallerToken> tokens;
  std::unique_ptr<DbTesting::TestDatabase> db;
  std::unique_ptr<DbConnection> conn;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TLocalVivURSrvDM> local;
  std::unique_ptr<TAppServerEndpoint> endpoint;
  QString password;
  TRequestRecorder recorder;
  TTestAccApp* app = nullptr;
  TTestAccApp* app2 = nullptr;
};

inline std::string AccRoadName(const ::testing::TestParamInfo<std::tuple<DbBackend, AccRoad>>& info) {
  return DbTesting::backendName(std::get<0>(info.param)).toStdString() +
         (std::get<1>(info.param) == AccRoad::Local ? "Local" : "Http");
}

#define VIVUR_ACC_ROADS(Fixture)                                                                           \
  INSTANTIATE_TEST_SUITE_P(Roads, Fixture,                                                                 \
                           ::testing::Combine(::testing::Values(DbBackend::SQLite, DbBackend::PostgreSQL), \
                                              ::testing::Values(AccRoad::Local, AccRoad::Http)),           \
                           AccRoadName)
