// The two roads a client reaches the application server by, for benchmarks
// that set one against the other on the same database: in process (the
// local broker, a module per connection) and over HTTP through the endpoint
// vivur-server serves, on loopback, with the account running the benchmark
// as its authenticated caller. One client is logged in at a time; the
// database, its schema and the benchmark's user (every right) stay between
// them. Header only, beside BenchApp.h.
//
//   TBenchRoads roads(*cfg);
//   roads.Conn().execute(...);                 // the books
//   TAccCltApp* app = roads.Login(TBenchRoad::Local);
//   ...                                        // measured in process
//   app = roads.Login(TBenchRoad::Http);       // the first client logs out
#pragma once

#include "client/OrvaSecurity.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "platform/db/TestDatabases.h"
#include "platform/net/AppServerEndpoint.h"
#include "server/RemoteRequests.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"

#include <memory>
#include <optional>
#include <unistd.h>

enum class TBenchRoad { Local, Http };

inline const char* BenchRoadName(TBenchRoad road) { return road == TBenchRoad::Local ? "in process" : "HTTP"; }

class TBenchRoads {
 public:
  explicit TBenchRoads(const DbServerConfig& config) : db_(config), conn_(db_.open()) {
    ServerSchema::upgrade(*conn_);
    conn_->execute(
        QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, 'b', 0, 3, ?)"),
        {DbValue(TCallerIdentity::Current().SidText), DbValue(QString(400, QLatin1Char('f')))});
    conn_->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  ~TBenchRoads() { Logout(); }
  TBenchRoads(const TBenchRoads&) = delete;
  TBenchRoads& operator=(const TBenchRoads&) = delete;

  // The benchmark's own connection to the database, for seeding rows.
  DbConnection& Conn() { return *conn_; }

  // Logs a new client in by the road; the one before logs out first.
  TAccCltApp* Login(TBenchRoad road) {
    Logout();
    sessions_ = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions_->Init();
    TVivURSrvDM::RegisterSoftwareKinds(*sessions_);
    app_ = Create<TRoadCltApp>(nullptr);
    app_->Password = QStringLiteral("bench-%1").arg(getpid());
    if (road == TBenchRoad::Local) {
      module_ = newModule();
      app_->SetLocalBroker(module_.get());
      // A worker thread (a background print) reads through a module of its
      // own, as vivur-server gives each connection.
      app_->LocalModuleFactory = [this]() -> std::unique_ptr<TServerModule> { return newModule(); };
    } else {
      // The running account under a name of the benchmark's own: the
      // rights follow the account's security identifier, not the name.
      const TServerCaller caller{quint32(getuid()), QString::fromLatin1(kUser), {}, {}};
      endpoint_ = std::make_unique<TAppServerEndpoint>(
          TEndpointConfig{},
          [this]() -> std::unique_ptr<TServerModule> {
            auto m = newModule();
            RegisterRemoteRequests(*m);
            return m;
          },
          [this, caller](const QString& user, const QString& pw, const QString&,
                         QString& reason) -> std::optional<TServerCaller> {
            if (user == caller.UserName && pw == app_->Password)
              return caller;
            reason = QStringLiteral("refused");
            return std::nullopt;
          });
      endpoint_->RunAsCaller = [](const TServerCaller& c, const std::function<void()>& call) {
        TCallerImpersonation as(TCallerToken{c.Uid, c.UserName, c.GroupIds});
        call();
      };
      endpoint_->Start();
      app_->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(endpoint_->Port()));
    }
    app_->LoginToServer(db_.name());
    return app_;
  }

  void Logout() {
    if (app_) {
      if (app_->IsLoggedIn())
        app_->LogoutCurrent();
      app_->LocalModuleFactory = nullptr;
      if (module_)
        app_->SetLocalBroker(nullptr);
      app_->Free();
      app_ = nullptr;
    }
    if (endpoint_)
      endpoint_->Stop();
    endpoint_.reset();
    module_.reset();
    sessions_.reset();
  }

 private:
  static constexpr char kUser[] = "bench";
  // Answers the server's question for the transport login.
  class TRoadCltApp : public TAccCltApp {
   public:
    using TAccCltApp::TAccCltApp;
    QString Password;

   protected:
    bool AskServerCredentials(const QString&, const QString& refusal, QString& user, QString& password) override {
      if (!refusal.isEmpty())
        return false;
      user = QString::fromLatin1(kUser);
      password = Password;
      return true;
    }
  };

  std::unique_ptr<TVivURSrvDM> newModule() {
    return std::make_unique<TVivURSrvDM>(db_.server(), db_.name(), *sessions_);
  }

  // Declared in the order of building: taken down the other way round.
  DbTesting::TestDatabase db_;
  std::unique_ptr<DbConnection> conn_;
  std::unique_ptr<TUserSessions> sessions_;
  std::unique_ptr<TVivURSrvDM> module_;
  std::unique_ptr<TAppServerEndpoint> endpoint_;
  TRoadCltApp* app_ = nullptr;
};
