// A logged-in accounting application object over a real server module on
// both backends, reached through the in-process broker or through the HTTP
// endpoint vivur-server serves, and a list screen of units (a master frame
// with a grid and a status bar) to drive.
#pragma once

#include "client/OrvaSecurity.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/testkit/DbFixture.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "server/RemoteRequests.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"
#include "server/tests/SchemaDatabase.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/WaitForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <optional>
#include <unistd.h>
#include <gtest/gtest.h>

enum class Road { Local, Http };

class TFixtureCltApp : public TAccCltApp {
 public:
  explicit TFixtureCltApp(TComponent* owner) : TAccCltApp(owner) {}
  QString Password;

 protected:
  bool AskServerCredentials(const QString&, const QString& refusal, QString& user, QString& password) override {
    if (!refusal.isEmpty())
      return false;
    user = QStringLiteral("tester");
    password = Password;
    return true;
  }
};

// The list screen of the tests: the units of the base schema in a grid,
// page texts in a status bar.
class TUnitsListFrame : public TMasterCDSFrame {
 public:
  using TMasterCDSFrame::TMasterCDSFrame;
  TZfdDBGrid* Grid = nullptr;
  TStatusBar* Status = nullptr;
  // Whether the wait form was up when the first page was asked for.
  bool ReadBehindWaitForm = false;
  QString WaitText;

  void DoCreate() override {
    Status = Create<TStatusBar>(this);
    Status->SetParent(this);
    Status->SetAlign(alBottom);
    Status->Panels()->Add();
    Status->Panels()->Add();
    Grid = Create<TZfdDBGrid>(this);
    Grid->SetDataSetDef(OrvaCltApp()->dsd_Units);
    for (const char* name : {"ut_Num", "ut_Code", "ut_Name", "ut_FracCount"})
      Grid->ZfdColumns(Grid->Columns()->Add()->Index())->SetDesignFieldName(QString::fromLatin1(name));
    Grid->SetParent(this);
    Grid->SetAlign(alClient);
    DynCDS->RegisterFrame(this);
    DynCDS->OrvaBeforeGetRecords = [this](TOrvaCDS*, TDOMDocument&) {
      if (WaitForm) {
        ReadBehindWaitForm = WaitForm->Visible();
        WaitText = WaitForm->lbl_Mes1->GetText();
      }
    };
    TMasterCDSFrame::DoCreate();
  }
  void AttachConsumer() override {
    TMasterCDSFrame::AttachConsumer();
    Consumer->RecCountPanel = Status->Panels()->Items(0);
    Consumer->PageNoPanel = Status->Panels()->Items(1);
  }
  // Runs the event loop as it runs once a page is painted, until the record
  // count (read on a timer after a full first page) is shown; a few seconds
  // at most.
  void WaitForCount() {
    QElapsedTimer t;
    t.start();
    do {
      QCoreApplication::processEvents();
      QThread::msleep(2);
    } while (Status->Panels()->Items(0)->Text().isEmpty() && t.elapsed() < 3000);
    QCoreApplication::processEvents();
  }
};

class CDSFrameTest : public ::testing::TestWithParam<std::tuple<DbBackend, Road>> {
 protected:
  static TCallerToken RemoteToken() { return TCallerToken{getuid() + 7, QStringLiteral("tester"), {}}; }
  bool isHttp() const { return std::get<1>(GetParam()) == Road::Http; }
  DbBackend backend() const { return std::get<0>(GetParam()); }

  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    auto cfg = DbTesting::serverConfig(backend());
    VIVUR_REQUIRE(cfg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
    if (BusyTimeoutMs > 0)
      cfg->BusyTimeoutMs = BusyTimeoutMs;
    db = SchemaTesting::newDatabase(*cfg);
    conn = db->open();
    QString sid = TCallerIdentity::Current().SidText;
    if (isHttp()) {
      TCallerImpersonation as(RemoteToken());
      sid = TCallerIdentity::Current().SidText;
    }
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) "
                                 "values (?, ?, 0, ?, ?)"),
                  {DbValue(sid), DbValue(QStringLiteral("كاربر")), DbValue(UserLevel), DbValue(GrantSet)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    sessions = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions->Init();
    TVivURSrvDM::RegisterSoftwareKinds(*sessions);
    app = Create<TFixtureCltApp>(nullptr);
    if (!isHttp()) {
      caller.emplace(TCallerToken{getuid(), QStringLiteral("clerk"), {}});
      module = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
      app->SetLocalBroker(module.get());
    } else {
      app->Password = QStringLiteral("pw-%1").arg(getpid());
      const TCallerToken t = RemoteToken();
      TServerCaller serverCaller{t.Uid, t.UserName, t.GroupIds, {}};
      TEndpointConfig ec;
      ec.ModulePoolSize = 2;
      if (CallSeconds > 0)
        ec.Limits.MaxCallSeconds = CallSeconds;
      endpoint = std::make_unique<TAppServerEndpoint>(
          ec,
          [this]() -> std::unique_ptr<TServerModule> {
            auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
            RegisterRemoteRequests(*m);
            return m;
          },
          [this, serverCaller](const QString& user, const QString& pw, const QString&,
                               QString& reason) -> std::optional<TServerCaller> {
            if (user == serverCaller.UserName && pw == app->Password)
              return serverCaller;
            reason = QStringLiteral("refused");
            return std::nullopt;
          });
      endpoint->RunAsCaller = [this](const TServerCaller& c, const std::function<void()>& call) {
        onServerCall();
        TCallerImpersonation as(TCallerToken{c.Uid, c.UserName, c.GroupIds});
        call();
      };
      endpoint->Start();
      app->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(endpoint->Port()));
    }
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  }

  // Over HTTP: runs on the server's thread before each call is served (a
  // test may hold or slow a call there).
  virtual void onServerCall() {}

  void TearDown() override {
    if (app) {
      if (app->IsLoggedIn())
        app->LogoutCurrent();
      if (!isHttp())
        app->SetLocalBroker(nullptr);
      app->Free();
    }
    if (endpoint)
      endpoint->Stop();
    endpoint.reset();
    module.reset();
    sessions.reset();
    caller.reset();
    conn.reset();
    db.reset();
  }

  void insertUnits(int count) {
    conn->beginTransaction();
    for (int i = 1; i <= count; ++i)
      conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (?, ?)"),
                    {DbValue(i), DbValue(QStringLiteral("واحد %1").arg(i))});
    conn->commit();
  }

  TUnitsListFrame* openUnits(int lowPacket = 100, bool delayOpen = false) {
    return Create<TUnitsListFrame>(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()), nullptr, 0,
                                   nullptr, nullptr, 3, lowPacket, 500, 1000, nullptr, delayOpen, true);
  }

  int scalar(const QString& sql, const QVector<DbValue>& params = {}) {
    return conn->scalar(sql, params).toInt();
  }

  // How long an SQLite writer waits for another's lock in process; 0: the
  // default.
  int BusyTimeoutMs = 0;
  // The time of one call over HTTP, which a writer there waits at most; 0:
  // the default.
  int CallSeconds = 0;
  // Full accounting and every facility unless a test says otherwise.
  int UserLevel = 3;
  QString GrantSet = QString(400, QLatin1Char('f'));
  std::optional<TCallerImpersonation> caller;
  std::unique_ptr<DbTesting::TestDatabase> db;
  std::unique_ptr<DbConnection> conn;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TVivURSrvDM> module;
  std::unique_ptr<TAppServerEndpoint> endpoint;
  TFixtureCltApp* app = nullptr;
};

inline std::string CDSFrameParamName(const ::testing::TestParamInfo<std::tuple<DbBackend, Road>>& info) {
  return DbTesting::backendName(std::get<0>(info.param)).toStdString() +
         (std::get<1>(info.param) == Road::Local ? "Local" : "Http");
}

#define VIVUR_CDSFRAME_ROADS(Fixture)                                                                     \
  INSTANTIATE_TEST_SUITE_P(Roads, Fixture,                                                                \
                           ::testing::Combine(::testing::Values(DbBackend::SQLite, DbBackend::PostgreSQL), \
                                              ::testing::Values(Road::Local, Road::Http)),                \
                           CDSFrameParamName)
