// An endpoint over the test module on a test's database that knows one
// account, "clerk" with the password "secret-pw" (uid 4242 in group 7), and
// counts the logins it is asked for; and a client logged in as that clerk.
#pragma once

#include "platform/data/tests/TstServer.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"

#include <atomic>
#include <memory>

inline std::unique_ptr<TAppServerEndpoint> MakeClerkEndpoint(DbServer& server, const QString& database,
                                                             const TEndpointConfig& cfg,
                                                             std::atomic<int>* logins = nullptr) {
  return std::make_unique<TAppServerEndpoint>(
      cfg,
      [&server, database]() -> std::unique_ptr<TServerModule> {
        return std::make_unique<tst::TTstModule>(server, database);
      },
      [logins](const QString& user, const QString& pw, const QString&, QString& reason) -> std::optional<TServerCaller> {
        if (logins)
          ++*logins;
        if (user == QLatin1String("clerk") && pw == QLatin1String("secret-pw"))
          return TServerCaller{4242, user, {7}, {}};
        reason = QStringLiteral("refused");
        return std::nullopt;
      });
}

inline std::unique_ptr<THttpAppServer> LoginClerk(const QString& host) {
  auto c = std::make_unique<THttpAppServer>(host, QStringLiteral("clerk"), QStringLiteral("secret-pw"));
  c->Login();
  return c;
}
