// The program's application object against the built vivur-server on
// PostgreSQL, logging in with a throwaway account's PAM password: a wrong
// password is refused with the server's text and asked again.
#include "client/tests/CltAppFixture.h"
#include "platform/net/ServerSettings.h"
#include "platform/os/Registry.h"
#include "platform/testkit/TestEnv.h"

#include <QProcess>
#include <netinet/in.h>
#include <pwd.h>
#include <sodium.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A local account with a random password, removed with the object.
struct ThrowawayAccount {
  QString Name, Password;
  quint32 Uid = 0;
  bool Made = false;
  ThrowawayAccount() {
    Name = QStringLiteral("vva%1").arg(getpid());
    unsigned char raw[12];
    randombytes_buf(raw, sizeof raw);
    Password = QString::fromLatin1(QByteArray(reinterpret_cast<char*>(raw), sizeof raw).toHex());
    if (std::system(QStringLiteral("useradd -M -s /usr/sbin/nologin %1").arg(Name).toUtf8().constData()) != 0)
      return;
    if (FILE* p = popen("chpasswd", "w")) {
      std::fprintf(p, "%s:%s\n", Name.toUtf8().constData(), Password.toUtf8().constData());
      Made = pclose(p) == 0;
    }
    if (const passwd* pw = getpwnam(Name.toUtf8().constData()))
      Uid = pw->pw_uid;
  }
  ~ThrowawayAccount() { std::system(QStringLiteral("userdel %1 2>/dev/null").arg(Name).toUtf8().constData()); }
};

}  // namespace

TEST(RemoteServerRun, LoginWithAPamPasswordOnPostgreSQL) {
  auto cfg = DbTesting::serverConfig(DbBackend::PostgreSQL);
  VIVUR_REQUIRE(cfg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
  if (geteuid() != 0)
    GTEST_SKIP() << "making a PAM account needs root";
  ThrowawayAccount account;
  ASSERT_TRUE(account.Made && account.Uid != 0);

  DbTesting::TestDatabase db(*cfg);
  {
    auto conn = db.open();
    ServerSchema::upgrade(*conn);
    TCallerImpersonation as(TCallerToken{account.Uid, account.Name, {}});
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, ?)"),
                  {DbValue(TCallerIdentity::Current().SidText), DbValue(QStringLiteral("كاربر دور")),
                   DbValue(QStringLiteral("ff"))});
  }

  const QString machineDir = testkit::tempDir();
  const int port = testkit::freePort();
  ASSERT_GT(port, 0);
  {
    const QByteArray saved = qgetenv("VIVUR_MACHINE_CONFIG_DIR");
    qputenv("VIVUR_MACHINE_CONFIG_DIR", machineDir.toUtf8());
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QString::fromLatin1(ServerSettingsKey), true));
    reg.WriteInteger(QStringLiteral("Port"), port);
    reg.WriteString(QStringLiteral("DatabaseBackend"), QStringLiteral("PostgreSQL"));
    reg.WriteString(QStringLiteral("DatabaseHost"), cfg->Host);
    reg.WriteInteger(QStringLiteral("DatabasePort"), cfg->Port);
    reg.WriteString(QStringLiteral("DatabaseUser"), cfg->User);
    reg.WriteString(QStringLiteral("DatabaseClientUser"), cfg->ClientUser);
    reg.WriteString(QStringLiteral("DefaultDatabase"), db.name());
    if (saved.isEmpty())
      qunsetenv("VIVUR_MACHINE_CONFIG_DIR");
    else
      qputenv("VIVUR_MACHINE_CONFIG_DIR", saved);
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("VIVUR_MACHINE_CONFIG_DIR"), machineDir);
  if (!cfg->Password.isEmpty())
    env.insert(QStringLiteral("PGPASSWORD"), cfg->Password);
  QProcess server;
  server.setProcessEnvironment(env);
  server.setReadChannel(QProcess::StandardError);
  server.start(QStringLiteral(VIVUR_SERVER_EXE), {});
  ASSERT_TRUE(server.waitForStarted(10000));
  QString err;
  while (!err.contains(QLatin1String("serving on")) && server.state() == QProcess::Running)
    if (server.waitForReadyRead(20000))
      err += QString::fromLocal8Bit(server.readAllStandardError());
    else
      break;
  ASSERT_TRUE(err.contains(QLatin1String("serving on"))) << err.toStdString();

  TTestCltApp* app = Create<TTestCltApp>(nullptr);
  app->Credentials.push_back({account.Name, QStringLiteral("wrong")});
  app->Credentials.push_back({account.Name, account.Password});
  app->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(port));
  app->LoginToServer(db.name());
  EXPECT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(app->Refusals, QStringList{QString::fromUtf8(SAuthRefused)});
  EXPECT_EQ(app->GetUserInf().Name, QStringLiteral("كاربر دور"));
  EXPECT_EQ(app->GetServerBN(), ServerBuildNumber());
  app->LogoutCurrent();
  app->Free();

  server.terminate();
  ASSERT_TRUE(server.waitForFinished(20000));
  EXPECT_EQ(server.exitCode(), 0);
}
