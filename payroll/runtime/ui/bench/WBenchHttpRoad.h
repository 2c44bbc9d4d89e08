// The HTTP road of the payroll benchmarks: vivur-server's endpoint on
// loopback serving a test database, its caller the benchmark's clerk, and
// the client that logs in through it. Header only, for the benchmark
// programs of the payroll folders.
//
//   TWBenchHttpRoad road(db, clerk);
//   TAccCltApp* app = road.App();      // logged out; LoginToServer next
#pragma once

#include "client/OrvaSecurity.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "platform/db/TestDatabases.h"
#include "platform/net/AppServerEndpoint.h"
#include "server/RemoteRequests.h"
#include "server/VivURSrvDM.h"

#include <unistd.h>
#include <memory>
#include <optional>

class TWBenchHttpRoad {
 public:
  TWBenchHttpRoad(DbTesting::TestDatabase& db, const TCallerToken& clerk)
      : sessions_(FacilitySetCount), password_(QStringLiteral("pw-%1").arg(getpid())) {
    sessions_.Init();
    TVivURSrvDM::RegisterSoftwareKinds(sessions_);
    TEndpointConfig ec;
    ec.ModulePoolSize = 2;
    endpoint_ = std::make_unique<TAppServerEndpoint>(
        ec,
        [this, &db]() -> std::unique_ptr<TServerModule> {
          auto m = std::make_unique<TVivURSrvDM>(db.server(), db.name(), sessions_);
          RegisterRemoteRequests(*m);
          return m;
        },
        [this, clerk](const QString& user, const QString& pw, const QString&,
                      QString& reason) -> std::optional<TServerCaller> {
          if (user == clerk.UserName && pw == password_)
            return TServerCaller{clerk.Uid, clerk.UserName, clerk.GroupIds, {}};
          reason = QStringLiteral("refused");
          return std::nullopt;
        });
    endpoint_->RunAsCaller = [](const TServerCaller& c, const std::function<void()>& call) {
      TCallerImpersonation as(TCallerToken{c.Uid, c.UserName, c.GroupIds});
      call();
    };
    endpoint_->Start();
    app_ = Create<THttpApp>(nullptr);
    app_->User = clerk.UserName;
    app_->Password = password_;
    app_->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(endpoint_->Port()));
  }
  ~TWBenchHttpRoad() {
    if (app_->IsLoggedIn())
      app_->LogoutCurrent();
    app_->Free();
    endpoint_->Stop();
  }
  TWBenchHttpRoad(const TWBenchHttpRoad&) = delete;
  TWBenchHttpRoad& operator=(const TWBenchHttpRoad&) = delete;

  TAccCltApp* App() const { return app_; }

 private:
  // Answers the server's question for the transport login.
  class THttpApp : public TAccCltApp {
   public:
    using TAccCltApp::TAccCltApp;
    QString User, Password;

   protected:
    bool AskServerCredentials(const QString&, const QString& refusal, QString& user, QString& password) override {
      if (!refusal.isEmpty())
        return false;
      user = User;
      password = Password;
      return true;
    }
  };

  TUserSessions sessions_;
  const QString password_;
  std::unique_ptr<TAppServerEndpoint> endpoint_;
  THttpApp* app_ = nullptr;
};
