// The program's application object against the built vivur-server on
// PostgreSQL, logging in with a throwaway account's PAM password: a wrong
// password is refused with the server's text and asked again.
#include "app/tests/ServerProcess.h"
#include "client/tests/CltAppFixture.h"
#include "platform/testkit/PamAccount.h"
#include "platform/testkit/TestEnv.h"

// Needs a PostgreSQL server and root. The rows are prepared before the server process starts, and
// the login then goes over loopback with real PAM checks.
TEST(RemoteServerRun, LoginWithAPamPasswordOnPostgreSQL) {
  auto cfg = DbTesting::serverConfig(DbBackend::PostgreSQL);
  VIVUR_REQUIRE(cfg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
  if (geteuid() != 0)
    GTEST_SKIP() << "making a PAM account needs root";
  testkit::ThrowawayAccount account(QStringLiteral("vva"));
  ASSERT_TRUE(account.Made());

  DbTesting::TestDatabase db(*cfg);
  {
    auto conn = db.open();
    ServerSchema::upgrade(*conn);
    // While `as` lives, the current identity is the throwaway account's, so the row below gets
    // that account's SID text and not root's.
    TCallerImpersonation as(TCallerToken{account.Uid(), account.Name(), {}});
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, ?)"),
                  {DbValue(TCallerIdentity::Current().SidText), DbValue(QStringLiteral("كاربر دور")),
                   DbValue(QStringLiteral("ff"))});
  }

  TServerProcess server(*cfg, db.name());
  ASSERT_TRUE(server.Started()) << server.Log().toStdString();

  TTestCltApp* app = Create<TTestCltApp>(nullptr);
  // The pairs are used in order: the first is refused, leaving exactly one entry in Refusals, and
  // the second logs in.
  app->Credentials.push_back({account.Name(), QStringLiteral("wrong")});
  app->Credentials.push_back({account.Name(), account.Password()});
  app->SetServerHost(server.Host());
  app->LoginToServer(db.name());
  EXPECT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(app->Refusals, QStringList{QString::fromUtf8(SAuthRefused)});
  // This is u_Name from the row inserted above, not the account's own name, so the login was
  // matched to that row.
  EXPECT_EQ(app->GetUserInf().Name, QStringLiteral("كاربر دور"));
  EXPECT_EQ(app->GetServerBN(), ServerBuildNumber());
  app->LogoutCurrent();
  app->Free();

  // Stop() answers -1 when the process does not end normally within 20 seconds, so 0 demands an
  // orderly exit on SIGTERM.
  EXPECT_EQ(server.Stop(), 0);
}
