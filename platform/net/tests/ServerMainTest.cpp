// vivur-server's settings and its life until a stop signal.
#include "platform/data/tests/TstServer.h"
#include "platform/net/ServerMain.h"
#include "platform/net/WireFormat.h"
#include "platform/db/TestDatabases.h"
#include "platform/os/Registry.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <future>
#include <pthread.h>
#include <thread>

namespace {

// Points VIVUR_MACHINE_CONFIG_DIR at a temporary folder for the length of a test. googletest calls
// TearDown() even when an ASSERT ended the body early, so the variable is put back on that path
// too.
class MachineHive : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qEnvironmentVariable("VIVUR_MACHINE_CONFIG_DIR");
    qputenv("VIVUR_MACHINE_CONFIG_DIR", testkit::tempDir().toUtf8());
  }
  void TearDown() override {
    // qEnvironmentVariable() gives an empty string for an unset variable and for one set to
    // nothing, so both end up unset here.
    if (saved_.isEmpty())
      qunsetenv("VIVUR_MACHINE_CONFIG_DIR");
    else
      qputenv("VIVUR_MACHINE_CONFIG_DIR", saved_.toUtf8());
  }
  QString saved_;
};

TEST_F(MachineHive, SettingsComeFromTheServerKeyWithDefaults) {
  // Loaded before anything is written: it is checked for the defaults here, and is the yardstick
  // below for values that must stay at them.
  TServerSettings def = TServerSettings::Load();
  EXPECT_EQ(def.Endpoint.ListenAddress, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(def.Endpoint.Port, 80);
  EXPECT_EQ(def.PamService, QStringLiteral("vivur"));
  EXPECT_EQ(def.Database.Backend, DbBackend::SQLite);

  TRegistry reg(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKey(QString::fromLatin1(ServerSettingsKey), true));
  reg.WriteString(QStringLiteral("ListenAddress"), QStringLiteral("0.0.0.0"));
  reg.WriteString(QStringLiteral("TlsCertificate"), QStringLiteral("/etc/vivur/cert.pem"));
  reg.WriteString(QStringLiteral("TlsKey"), QStringLiteral("/etc/vivur/key.pem"));
  reg.WriteString(QStringLiteral("PamService"), QStringLiteral("login"));
  reg.WriteString(QStringLiteral("ModulePoolSize"), QStringLiteral("12"));
  reg.WriteString(QStringLiteral("MaxRequestMB"), QStringLiteral("5"));
  reg.WriteString(QStringLiteral("DatabaseBackend"), QStringLiteral("postgresql"));
  reg.WriteString(QStringLiteral("DatabasePort"), QStringLiteral("not a number"));
  reg.WriteString(QStringLiteral("FetchTimeOut"), QStringLiteral("45"));
  reg.WriteString(QStringLiteral("RequestReadTimeOut"), QStringLiteral("7"));
  reg.WriteString(QStringLiteral("MaxConnectionsPerAddress"), QStringLiteral("4"));
  reg.WriteString(QStringLiteral("MaxUnauthenticatedConnections"), QStringLiteral("100"));
  reg.WriteString(QStringLiteral("RequestHeadTimeOut"), QStringLiteral("3"));
  reg.WriteString(QStringLiteral("LoginFailuresPerAddress"), QStringLiteral("0"));
  reg.WriteString(QStringLiteral("AuthThreads"), QStringLiteral("0"));  // below the least: the default stays
  reg.WriteString(QStringLiteral("MaxSessionsPerAccount"), QStringLiteral("2"));
  reg.WriteString(QStringLiteral("MaxConnectionsPerSession"), QStringLiteral("5"));
  reg.WriteString(QStringLiteral("LoginFailDelay"), QStringLiteral("0"));
  reg.WriteString(QStringLiteral("MaxAnswerMB"), QStringLiteral("3"));
  reg.WriteString(QStringLiteral("MaxAnswerRows"), QStringLiteral("0"));  // below the least: the default stays
  reg.WriteString(QStringLiteral("MaxDefinitionDepth"), QStringLiteral("5"));
  reg.WriteString(QStringLiteral("CallTimeOut"), QStringLiteral("90"));
  reg.WriteString(QStringLiteral("DatabaseUser"), QStringLiteral("vivur"));
  reg.WriteString(QStringLiteral("DatabaseClientUser"), QStringLiteral("vivur_client"));
  reg.WriteString(QStringLiteral("DatabaseClientAllRowsUser"), QStringLiteral("vivur_client_all"));
  TServerSettings s = TServerSettings::Load();
  EXPECT_EQ(s.Endpoint.RequestReadSeconds, 7);
  EXPECT_EQ(s.Endpoint.MaxConnectionsPerAddress, 4);
  EXPECT_EQ(s.Endpoint.MaxUnauthenticatedConnections, 100);
  EXPECT_EQ(s.Endpoint.RequestHeadSeconds, 3);
  // Zero is kept as a setting here, while for AuthThreads it falls back to the default.
  EXPECT_EQ(s.Endpoint.LoginFailuresPerAddress, 0);
  // Compared with def instead of a number, so a changed default does not break this check.
  EXPECT_EQ(s.Endpoint.AuthThreads, def.Endpoint.AuthThreads);
  EXPECT_EQ(s.Endpoint.MaxSessionsPerAccount, 2);
  EXPECT_EQ(s.Endpoint.MaxConnectionsPerSession, 5);
  EXPECT_EQ(s.Endpoint.LoginFailDelayMs, 0);
  // Only the delay was written; its ceiling keeps the default although the delay is now 0.
  EXPECT_EQ(s.Endpoint.LoginFailDelayMaxMs, def.Endpoint.LoginFailDelayMaxMs);
  // Written in megabytes and held in bytes: 3 becomes 3145728.
  EXPECT_EQ(s.Endpoint.Limits.MaxAnswerBytes, 3 * 1024 * 1024);
  EXPECT_EQ(s.Endpoint.Limits.MaxAnswerRows, def.Endpoint.Limits.MaxAnswerRows);
  EXPECT_EQ(s.Endpoint.Limits.MaxDefinitionDepth, 5);
  EXPECT_EQ(s.Endpoint.Limits.MaxCallSeconds, 90);
  EXPECT_EQ(s.Endpoint.ListenAddress, QStringLiteral("0.0.0.0"));
  // No port was written. The default was 80, and with a certificate and key in the settings it is
  // 443.
  EXPECT_EQ(s.Endpoint.Port, 443);
  EXPECT_EQ(s.PamService, QStringLiteral("login"));
  EXPECT_EQ(s.Endpoint.ModulePoolSize, 12);
  EXPECT_EQ(s.Endpoint.MaxRequestBytes, 5 * 1024 * 1024);
  EXPECT_EQ(s.Database.Backend, DbBackend::PostgreSQL);
  // "not a number" was written for the port, so PostgreSQL's usual one is expected.
  EXPECT_EQ(s.Database.Port, 5432);
  // FetchTimeOut ends up in CommandTimeout, just as CallTimeOut ends up in Limits.MaxCallSeconds:
  // the names in the key and in the structs differ.
  EXPECT_EQ(s.Database.CommandTimeout, 45);
  EXPECT_EQ(s.Database.User, QStringLiteral("vivur"));
  EXPECT_EQ(s.Database.ClientUser, QStringLiteral("vivur_client"));
  EXPECT_EQ(s.Database.ClientAllRowsUser, QStringLiteral("vivur_client_all"));
  // A superuser account only when the settings say so, in so many words.
  EXPECT_FALSE(s.DatabaseSuperuserAllowed);
  // Overwrites the same value and loads afresh in each round. Just "1" turns the permission on;
  // "yes" and "2" load as false.
  for (const auto& [text, allowed] : {std::pair{"yes", false}, std::pair{"2", false}, std::pair{"1", true}}) {
    reg.WriteString(QStringLiteral("DatabaseSuperuserAllowed"), QString::fromLatin1(text));
    EXPECT_EQ(TServerSettings::Load().DatabaseSuperuserAllowed, allowed) << text;
  }
}

// RunAppServer() blocks until the stop, so it runs on a thread of its own. Its callback hands the
// port to the test through a promise, the test sends one request there, then signals the thread
// and reads the return code.
TEST(ServerMain, ServesUntilSigtermAndStopsCleanly) {
  TServerSettings settings;
  settings.Database.DataFolder = testkit::tempDir();
  settings.DefaultDatabase = QStringLiteral("_VivUR_Srv");
  {
    // The temporary DbServer is gone at the end of this statement, before the server starts on the
    // same data folder.
    DbServer(settings.Database).createDatabase(settings.DefaultDatabase);
  }
  std::promise<int> started;
  // Neither 0 nor 1, so it can't be mistaken for a result of RunAppServer(). The server thread
  // writes it and the test reads it after join(), so it needs no lock.
  int rc = -1;
  std::thread server([&] {
    rc = RunAppServer(
        settings,
        [](DbServer& db, const QString& name) -> std::unique_ptr<TServerModule> {
          return std::make_unique<tst::TTstModule>(db, name);
        },
        {}, [&](TAppServerEndpoint& e) { started.set_value(e.Port()); });
  });
  auto port = started.get_future();
  // The wait has a bound because a bare get() would block for good if the callback never came.
  ASSERT_EQ(port.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  const int p = port.get();

  // Serving: a call without a session is answered, and refused.
  httplib::Client raw("127.0.0.1", p);
  TWireWriter w(false);
  // The call's byte goes first, then the token, which is empty as nobody has logged in.
  w.u8(uint8_t(TWireCall::GetProviderNames));
  w.bytes(QByteArray());
  auto res = raw.Post(AppServerPath, std::string(w.data().constData(), size_t(w.data().size())),
                      "application/octet-stream");
  // Without an HTTP answer res holds no response, so this has to come before res->body is read.
  ASSERT_TRUE(res);
  TWireReader r(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
  // The refusal is the first byte of the answer's body.
  EXPECT_EQ(TWireStatus(r.u8()), TWireStatus::AuthRefused);
  raw.stop();

  // Aimed at the thread inside RunAppServer(). What a signal does is settled for the whole
  // process, though: with SIGTERM left at its default action, the test program itself would end
  // here.
  pthread_kill(server.native_handle(), SIGTERM);
  server.join();
  EXPECT_EQ(rc, 0);
  // Any HTTP answer, even an error status, would make the result true, so this shows that nothing
  // answers on the port any more.
  EXPECT_FALSE(httplib::Client("127.0.0.1", p).Post(AppServerPath, "x", "application/octet-stream"));

  // Without a module to host it does not start.
  EXPECT_EQ(RunAppServer(settings, {}), 1);
}

// The server's PostgreSQL account is no superuser unless the settings allow one.
TEST(ServerMain, RefusesToStartAsADatabaseSuperuserUnlessAllowed) {
  auto super = DbTesting::superuserConfig();
  // Must come before *super below, as an empty optional has nothing to dereference.
  VIVUR_REQUIRE(super.has_value(), "PostgreSQL superuser (scripts/test-services.sh start)");
  TServerSettings settings;
  settings.Database = *super;
  const auto maker = [](DbServer& db, const QString& name) -> std::unique_ptr<TServerModule> {
    return std::make_unique<tst::TTstModule>(db, name);
  };
  bool started = false;
  // Runs on the test's own thread, since a refused start returns by itself. The callback would set
  // started, so false shows that the refusal came before it.
  EXPECT_EQ(RunAppServer(settings, maker, {}, [&](TAppServerEndpoint&) { started = true; }), 1);
  EXPECT_FALSE(started);

  // Nothing else in the settings changes, so the different outcome rests on this flag alone.
  settings.DatabaseSuperuserAllowed = true;
  int rc = -1;
  std::promise<int> port;
  std::thread server([&] {
    rc = RunAppServer(settings, maker, {}, [&](TAppServerEndpoint& e) {
      started = true;
      port.set_value(e.Port());
    });
  });
  // A future gives its value once, and the request below takes it.
  auto p = port.get_future();
  ASSERT_EQ(p.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  // Serving before it is stopped.
  EXPECT_TRUE(httplib::Client("127.0.0.1", p.get()).Post(AppServerPath, "x", "application/octet-stream"));
  pthread_kill(server.native_handle(), SIGTERM);
  server.join();
  EXPECT_TRUE(started);
  // 0 after a stop by signal, against 1 for the refused start above.
  EXPECT_EQ(rc, 0);
}

}  // namespace
