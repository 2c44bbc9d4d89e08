// A database at the program's version and the administration tool's
// requests on three roads: the account running the tests through the local
// broker (an administrator: root), an administrator through vivur-server's
// HTTP endpoint, and a clerk outside the administrators group through a
// second endpoint. Tests run their tables of cases through the roads.
#pragma once

#include "admin/AdminClient.h"
#include "admin/AdminRequests.h"
#include "client/OrvaSecurity.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "core/XMLUtils.h"
#include "platform/data/LocalBroker.h"
#include "platform/db/DbServer.h"
#include "platform/os/Account.h"
#include "platform/testkit/DbFixture.h"
#include "server/AccUserSessions.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/tests/SchemaDatabase.h"
#include "server/tests/TestEndpoint.h"

#include <QDir>
#include <QProcess>

#include <grp.h>
#include <unistd.h>

namespace admintest {

// The keeper belongs to the administrators group (root's group in the
// tests); the clerk to a group of his own.
inline TServerCaller keeperCaller() { return {getuid() + 31, QStringLiteral("keeper"), {0}, {}}; }
inline TServerCaller clerkCaller() { return {getuid() + 21, QStringLiteral("clerk"), {getgid() + 4242}, {}}; }

struct Road {
  const char* Name;
  IAppServer* Server;
};

class AdminRequestsFixture : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    adminGroup = AdministratorsGroupName();
    SetAdministratorsGroupName(QString::fromLatin1(getgrgid(0)->gr_name));
    sessions = std::make_unique<TAccUserSessions>(FacilitySetCount);
    sessions->Init();
    RegisterSoftwareKinds(*sessions);
    module = makeModule();
    broker = std::make_unique<TLocalBroker>(*module);
    const auto factory = [this]() -> std::unique_ptr<TServerModule> { return makeModule(); };
    keeperEndpoint = std::make_unique<TestEndpoint>(keeperCaller(), factory);
    keeperHttp = keeperEndpoint->Connect();
    clerkEndpoint = std::make_unique<TestEndpoint>(clerkCaller(), factory);
    clerkHttp = clerkEndpoint->Connect();
    adminRoads = {Road{"local broker", broker.get()}, Road{"HTTP", keeperHttp.get()}};
  }
  void TearDown() override {
    clerkHttp.reset();
    clerkEndpoint.reset();
    keeperHttp.reset();
    keeperEndpoint.reset();
    broker.reset();
    module.reset();
    sessions.reset();
    if (!adminGroup.isNull())
      SetAdministratorsGroupName(adminGroup);
    SchemaDbTest::TearDown();
  }
  std::unique_ptr<TServerModule> makeModule() {
    auto m = std::make_unique<TOrvaVQSrvDM>(db->server(), db->name(), *sessions);
    RegisterAdminRequests(*m);
    return m;
  }
  static TAdminClient client(IAppServer* server) {
    return TAdminClient([server]() -> IAppServer& { return *server; });
  }
  // The error number and text of a refused request, or 0.
  template <typename F>
  static std::pair<int, QString> refusal(F&& f) {
    try {
      f();
    } catch (const EXMLError& e) {
      return {e.ErrNo, e.message()};
    }
    return {0, QString()};
  }
  QString text(const QString& sql) { return conn->scalar(sql).toString(); }
  // What the engine's own client reads in the database.
  QString readBack(const QString& name, const QString& sql) {
    QProcess p;
    const DbServerConfig& cfg = db->server().config();
    if (isPg()) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      if (!cfg.Password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), cfg.Password);
      p.setProcessEnvironment(env);
      QStringList args{QStringLiteral("-X"), QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-c"), sql};
      if (!cfg.Host.isEmpty())
        args << QStringLiteral("-h") << cfg.Host;
      args << QStringLiteral("-p") << QString::number(cfg.Port);
      if (!cfg.User.isEmpty())
        args << QStringLiteral("-U") << cfg.User;
      p.start(QStringLiteral("psql"), args << name);
    } else {
      p.start(QStringLiteral("sqlite3"), {dataFile(name), sql});
    }
    p.waitForFinished(-1);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }
  QString dataFile(const QString& name) const {
    return QDir(db->server().config().DataFolder).filePath(name + QStringLiteral(".db"));
  }

  QString adminGroup;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  std::unique_ptr<TestEndpoint> keeperEndpoint, clerkEndpoint;
  std::unique_ptr<THttpAppServer> keeperHttp, clerkHttp;
  std::vector<Road> adminRoads;
};

}  // namespace admintest
