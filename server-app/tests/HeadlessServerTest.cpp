// vivur-server runs on a machine without a display: neither the program nor
// any library it links needs Qt Widgets or Gui, and it starts and answers
// with no display and no Qt platform plugin named.
#include "platform/net/ServerSettings.h"
#include "platform/net/WireFormat.h"
#include "platform/os/Registry.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Qt modules a server must not need: Gui and every module built on it.
const QStringList kScreenModules = {"Gui", "Widgets", "OpenGL", "OpenGLWidgets", "PrintSupport", "Svg", "Charts"};

TEST(HeadlessServer, LinksNoLibraryThatNeedsWidgetsOrGui) {
  QFile list(QStringLiteral(VIVUR_SERVER_LINKS));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << VIVUR_SERVER_LINKS;
  const QStringList links = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_TRUE(links.contains(QStringLiteral("vivur_server")));  // the list is vivur-server's
  for (const QString& m : kScreenModules)
    EXPECT_FALSE(links.contains(QStringLiteral("Qt6::") + m)) << "vivur-server links Qt6::" << m.toStdString();
}

TEST(HeadlessServer, ProgramLoadsNoWidgetsOrGuiLibrary) {
  QProcess ldd;
  ldd.start(QStringLiteral("ldd"), {QStringLiteral(VIVUR_SERVER_EXE)});
  ASSERT_TRUE(ldd.waitForFinished(30000));
  ASSERT_EQ(ldd.exitCode(), 0) << ldd.readAllStandardError().toStdString();
  const QString out = QString::fromLocal8Bit(ldd.readAllStandardOutput());
  ASSERT_TRUE(out.contains(QLatin1String("libQt6Core.so")));  // ldd did list the program's libraries
  for (const QString& m : kScreenModules)
    EXPECT_FALSE(out.contains(QStringLiteral("libQt6%1.so").arg(m))) << out.toStdString();
}

TEST(HeadlessServer, StartsAndAnswersWithoutADisplay) {
  const QString machineDir = testkit::tempDir();
  const QString dataDir = testkit::tempDir();
  const int port = testkit::freePort();
  ASSERT_GT(port, 0);
  {
    const QByteArray saved = qgetenv("VIVUR_MACHINE_CONFIG_DIR");
    qputenv("VIVUR_MACHINE_CONFIG_DIR", machineDir.toUtf8());
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QString::fromLatin1(ServerSettingsKey), true));
    reg.WriteInteger(QStringLiteral("Port"), port);
    reg.WriteString(QStringLiteral("DataFolder"), dataDir);
    if (saved.isEmpty())
      qunsetenv("VIVUR_MACHINE_CONFIG_DIR");
    else
      qputenv("VIVUR_MACHINE_CONFIG_DIR", saved);
  }

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("VIVUR_MACHINE_CONFIG_DIR"), machineDir);
  QProcess server;
  server.setProcessEnvironment(env);
  server.setProcessChannelMode(QProcess::SeparateChannels);
  server.setReadChannel(QProcess::StandardError);
  server.start(QStringLiteral(VIVUR_SERVER_EXE), {});
  ASSERT_TRUE(server.waitForStarted(10000));

  QString err;
  while (!err.contains(QLatin1String("serving on")) && server.state() == QProcess::Running)
    if (server.waitForReadyRead(20000))
      err += QString::fromLocal8Bit(server.readAllStandardError());
    else
      break;
  ASSERT_TRUE(err.contains(QStringLiteral("port %1").arg(port))) << err.toStdString();

  // A call without a session is answered, and refused.
  httplib::Client raw("127.0.0.1", port);
  TWireWriter w(false);
  w.u8(uint8_t(TWireCall::GetProviderNames));
  w.bytes(QByteArray());
  auto res = raw.Post(AppServerPath, std::string(w.data().constData(), size_t(w.data().size())),
                      "application/octet-stream");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  TWireReader r(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
  EXPECT_EQ(TWireStatus(r.u8()), TWireStatus::AuthRefused);
  raw.stop();

  server.terminate();  // SIGTERM: answers what is in progress, then stops
  ASSERT_TRUE(server.waitForFinished(20000));
  EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server.exitCode(), 0) << QString::fromLocal8Bit(server.readAllStandardError()).toStdString();
}

}  // namespace
