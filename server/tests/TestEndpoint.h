// An HTTP endpoint on loopback over server modules of a test: one account
// with a password of the test's own, every call run as that account.
// The configuration has a pool of two modules unless the test gives its own.
#pragma once

#include "client/OrvaSecurity.h"
#include "platform/data/ServerModule.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"

#include <atomic>
#include <memory>
#include <unistd.h>

class TestEndpoint {
 public:
  static TEndpointConfig DefaultConfig() {
    TEndpointConfig cfg;
    cfg.ModulePoolSize = 2;
    return cfg;
  }
  TestEndpoint(TServerCaller caller, TServerModuleFactory factory,
               std::function<void(const QByteArray&)> onSessionEnded = {}, TEndpointConfig cfg = DefaultConfig())
      : caller_(std::move(caller)), password_(QStringLiteral("pw-%1").arg(getpid())) {
    endpoint_ = std::make_unique<TAppServerEndpoint>(
        cfg, std::move(factory),
        [this](const QString& user, const QString& pw, const QString&, QString& reason) -> std::optional<TServerCaller> {
          ++logins_;
          if (user == caller_.UserName && pw == password_)
            return caller_;
          reason = QStringLiteral("refused");
          return std::nullopt;
        });
    endpoint_->RunAsCaller = [](const TServerCaller& c, const std::function<void()>& call) {
      TCallerImpersonation as(TCallerToken{c.Uid, c.UserName, c.GroupIds});
      call();
    };
    endpoint_->OnSessionEnded = std::move(onSessionEnded);
    endpoint_->Start();
  }
  ~TestEndpoint() { endpoint_->Stop(); }

  void Stop() { endpoint_->Stop(); }
  int Port() const { return endpoint_->Port(); }
  TAppServerEndpoint& Endpoint() const { return *endpoint_; }
  // Transport logins asked for so far, refused ones too.
  int Logins() const { return logins_; }
  const QString& Password() const { return password_; }

  // A client on a connection of its own.
  std::unique_ptr<THttpAppServer> Connect() const {
    return std::make_unique<THttpAppServer>(QStringLiteral("127.0.0.1:%1").arg(endpoint_->Port()), caller_.UserName,
                                            password_);
  }

 private:
  TServerCaller caller_;
  QString password_;
  std::atomic<int> logins_{0};
  std::unique_ptr<TAppServerEndpoint> endpoint_;
};
