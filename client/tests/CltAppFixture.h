// The application object against a real server module on both backends,
// reached through the in-process broker or through HTTP (an endpoint on
// loopback with one account of the test's own), and a script that answers
// the modal dialogs the object shows.
#pragma once

#include "client/OrvaSecurity.h"
#include "client/RequestEval.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "platform/ui/StdCtrls.h"
#include "platform/db/DbServer.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/testkit/DbFixture.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/RemoteRequests.h"
#include "server/SessionRequests.h"
#include "server/tests/SchemaDatabase.h"
#include "server/tests/TestEndpoint.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <deque>
#include <functional>
#include <unistd.h>

class TTestCltApp : public TOrvaCltApp {
 public:
  explicit TTestCltApp(TComponent* owner) : TOrvaCltApp(owner) {}
  int GetFacilityCount() override { return FacilitySetCount; }
  QString GetDBNamePrefix() override { return QStringLiteral("_VivUR"); }

  // The account and password pairs given to the server in turn (none
  // left: Cancel); every question counted.
  std::deque<std::pair<QString, QString>> Credentials;
  int CredentialRequests = 0;
  QStringList Refusals;
  // A person retypes a refused password more slowly than the server's hold
  // after a wrong one; the test waits as long before the next pair.
  int RetypeMs = 1300;

 protected:
  bool AskServerCredentials(const QString&, const QString& refusal, QString& user, QString& password) override {
    ++CredentialRequests;
    if (!refusal.isEmpty()) {
      Refusals << refusal;
      QThread::msleep(RetypeMs);
    }
    if (Credentials.empty())
      return false;
    user = Credentials.front().first;
    password = Credentials.front().second;
    Credentials.pop_front();
    return true;
  }
};

// Answers the modal windows in order: each step gets the window that has
// just become the active modal one (also a window shown again after a
// message over it closed).
class ModalScript {
 public:
  using Step = std::function<void(QWidget*)>;
  ModalScript() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }
  ModalScript& Then(Step s) {
    steps_.push_back(std::move(s));
    return *this;
  }
  // The next message dialog: its text recorded, OK pressed.
  ModalScript& ThenMessage() { return Then(Message()); }
  bool Done() const { return steps_.empty(); }
  // Texts of the message dialogs met on the way; windows no step expected.
  QStringList Messages, Unexpected;
  ~ModalScript() { EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(QLatin1Char('\n')).toStdString(); }

  // A step that records the message dialog's text and presses OK.
  Step Message() {
    return [this](QWidget* w) {
      auto* f = dynamic_cast<TMessageForm*>(w);
      Messages << (f ? f->Message->GetText() : QStringLiteral("<not a message>"));
      if (f)
        f->SetModalResult(mrOk);
      else if (auto* form = dynamic_cast<TCustomForm*>(w))
        form->SetModalResult(mrCancel);
    };
  }

 private:
  void poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) {
      last_ = nullptr;
      return;
    }
    if (w == last_)
      return;
    last_ = w;
    if (steps_.empty()) {
      // A window nobody expected: noted and cancelled, so the test ends.
      auto* f = dynamic_cast<TCustomForm*>(w);
      auto* m = dynamic_cast<TMessageForm*>(w);
      Unexpected << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                        (m ? m->Message->GetText() : w->windowTitle());
      if (f)
        QMetaObject::invokeMethod(&timer_, [f = QPointer<QWidget>(w)] {
          if (auto* form = dynamic_cast<TCustomForm*>(f.data()))
            form->SetModalResult(mrCancel);
        }, Qt::QueuedConnection);
      return;
    }
    // Run outside the timer's own event, so that a modal window the step
    // opens is answered by the timer too.
    auto s = std::make_shared<Step>(std::move(steps_.front()));
    steps_.pop_front();
    QPointer<QWidget> target(w);
    QMetaObject::invokeMethod(
        &timer_, [s, target] {
          if (target)
            (*s)(target);
        },
        Qt::QueuedConnection);
  }
  std::deque<Step> steps_;
  QTimer timer_;
  QPointer<QWidget> last_;
};

enum class Road { Local, Http };

class CltAppTest : public ::testing::TestWithParam<std::tuple<DbBackend, Road>> {
 protected:
  void SetUp() override {
    auto cfg = DbTesting::serverConfig(std::get<0>(GetParam()));
    VIVUR_REQUIRE(cfg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
    db = SchemaTesting::newDatabase(*cfg);
    conn = db->open();
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?, orvsys_Group = ?"),
                  {DbValue(QStringLiteral("شركت نمونه")), DbValue(QStringLiteral("گروه ۱"))});
    // The account running the tests, and the one vivur-server's caller is.
    QString remoteSid;
    {
      TCallerImpersonation as(RemoteToken());
      remoteSid = TCallerIdentity::Current().SidText;
    }
    for (const QString& sid : {TCallerIdentity::Current().SidText, remoteSid})
      conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, ?)"),
                    {DbValue(sid), DbValue(QStringLiteral("كاربر اول")), DbValue(QStringLiteral("ff"))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    sessions = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions->Init();
    RegisterSoftwareKinds(*sessions);
    module = makeModule(false);
    app = Create<TTestCltApp>(nullptr);
    if (std::get<1>(GetParam()) == Road::Local) {
      app->SetLocalServer(module.get());
    } else {
      const TCallerToken t = RemoteToken();
      endpoint = std::make_unique<TestEndpoint>(TServerCaller{t.Uid, t.UserName, t.GroupIds, {}},
                                                [this]() -> std::unique_ptr<TServerModule> { return makeModule(true); });
      password = endpoint->Password();
      app->Credentials.push_back({QStringLiteral("tester"), password});
      app->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(endpoint->Port()));
    }
  }
  void TearDown() override {
    if (app)
      app->Free();
    endpoint.reset();
    module.reset();
    sessions.reset();
    for (const QString& name : ExtraDatabases)
      db->server().dropDatabase(name);
    conn.reset();
    db.reset();
  }
  // vivur-server's caller: an account that is no administrator.
  static TCallerToken RemoteToken() { return TCallerToken{getuid() + 7, QStringLiteral("tester"), {}}; }
  bool isHttp() const { return std::get<1>(GetParam()) == Road::Http; }

  // The modules of the test's server.
  // remote: with the requests vivur-server answers besides.
  std::unique_ptr<TOrvaVQSrvDM> makeModule(bool remote) {
    auto m = newModule();
    if (remote)
      RegisterRemoteRequests(*m);
    // A refusal of the database inside a numbered request: the unit code
    // is unique.
    m->RegisterXMLRequest(901, [mod = m.get()](int, TDOMDocument&, TDOMDocument&, int&, QString&, bool&) {
      for (int i = 0; i < 2; ++i)
        mod->Connection().execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (901, 'x')"));
    });
    registerRequests(*m);
    return m;
  }
  // The module class of the test's server.
  virtual std::unique_ptr<TOrvaVQSrvDM> newModule() {
    return std::make_unique<TOrvaVQSrvDM>(db->server(), db->name(), *sessions);
  }
  // Requests a test adds to its server's modules (the local and the HTTP ones).
  virtual void registerRequests(TOrvaVQSrvDM&) {}
  void setPassword(const QString& pw) {
    conn->execute(QStringLiteral("update _Users set u_Password = ?"), {DbValue(HashUserPassword(pw))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }

  std::unique_ptr<DbTesting::TestDatabase> db;
  std::unique_ptr<DbConnection> conn;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TOrvaVQSrvDM> module;
  std::unique_ptr<TestEndpoint> endpoint;
  QString password;
  TTestCltApp* app = nullptr;
  // Databases a test made beside the fixture's, dropped after the servers stop.
  QStringList ExtraDatabases;
};

inline std::string CltAppParamName(const ::testing::TestParamInfo<std::tuple<DbBackend, Road>>& info) {
  return DbTesting::backendName(std::get<0>(info.param)).toStdString() +
         (std::get<1>(info.param) == Road::Local ? "Local" : "Http");
}

#define VIVUR_CLTAPP_ROADS(Fixture)                                                                      \
  INSTANTIATE_TEST_SUITE_P(Roads, Fixture,                                                               \
                           ::testing::Combine(::testing::Values(DbBackend::SQLite, DbBackend::PostgreSQL), \
                                              ::testing::Values(Road::Local, Road::Http)),               \
                           CltAppParamName)
