// The connection asks for the server machine's account only once it knows
// that an application server answers at the address; when none does, the
// user is told why in Persian, without having typed a password.
#include "platform/data/tests/TstServer.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/HttpConnection.h"
#include "platform/testkit/TestEnv.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <chrono>
#include <thread>

namespace {

// An HTTP server that is not the application server: it answers the
// application server's path with `status` and a page.
class OtherHttpServer {
 public:
  explicit OtherHttpServer(int status) {
    server_.Post(AppServerPath, [status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content("<html><body>welcome</body></html>", "text/html");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~OtherHttpServer() {
    server_.stop();
    thread_.join();
  }
  QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace

TEST(HttpConnection, TheAddressIsCheckedBeforeTheAccountIsAsked) {
  DbServerConfig dbc;
  dbc.DataFolder = testkit::tempDir();
  DbServer dbs(dbc);
  dbs.createDatabase(QStringLiteral("_VivUR_Probe"));
  TAppServerEndpoint ours(
      TEndpointConfig{}, [&] { return std::make_unique<tst::TTstModule>(dbs, QStringLiteral("_VivUR_Probe")); }, nullptr);
  ours.Start();
  OtherHttpServer notFound(404), page(200);

  struct Case {
    const char* name;
    QString host;
    const char* message;  // nullptr: the account is asked
  } cases[] = {
      {"the application server", QStringLiteral("127.0.0.1:%1").arg(ours.Port()), nullptr},
      {"a closed port", QStringLiteral("127.0.0.1:1"), SServerUnreachable},
      {"another server's 404", notFound.Host(), SNotAppServer},
      {"another server's page", page.Host(), SNotAppServer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    THttpConnection conn(QStringLiteral("TheDCOMConn"));
    conn.SetComputerName(c.host);
    conn.TimeOutSeconds = 5;
    int asked = 0;
    conn.OnGetCredentials = [&](const QString&, const QString&, QString&, QString&) {
      ++asked;
      return false;  // the user cancels the account dialog
    };
    try {
      conn.Open();
      ADD_FAILURE() << "opened";
    } catch (const EAbort&) {
      EXPECT_EQ(c.message, nullptr) << "the account was asked";
    } catch (const EAppServerError& e) {
      ASSERT_NE(c.message, nullptr) << e.message().toStdString();
      const QString before = QString::fromUtf8(c.message).section(QLatin1String("%s"), 0, 0);
      EXPECT_TRUE(e.message().startsWith(before)) << e.message().toStdString();
      // Wholly Persian but for the address it names.
      QString rest = e.message();
      rest.remove(c.host);
      EXPECT_FALSE(rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << e.message().toStdString();
      // An unreachable server says why on a line of its own.
      if (c.message == SServerUnreachable) {
        EXPECT_FALSE(e.message().section(QLatin1Char('\n'), 1).trimmed().isEmpty());
      }
    }
    EXPECT_EQ(asked, c.message ? 0 : 1);
  }
  ours.Stop();
}
