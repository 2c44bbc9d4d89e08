// The built vivur-server on loopback for the program's tests: its machine
// settings in a folder of the test's own, over a database server of either
// backend, stopped (SIGTERM) when the object goes.
#pragma once

#include "platform/db/DbServer.h"
#include "platform/net/ServerSettings.h"
#include "platform/os/Registry.h"
#include "platform/testkit/TestEnv.h"

#include <QProcess>
#include <gtest/gtest.h>

class TServerProcess {
 public:
  // Starts the server; Started() tells whether it serves, Log() what it said.
  // adminGroup: the group whose members the server counts as administrators
  // (empty: its default).
  TServerProcess(const DbServerConfig& db, const QString& defaultDatabase, const QString& adminGroup = QString()) {
    const QString machineDir = testkit::tempDir();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIVUR_MACHINE_CONFIG_DIR"), machineDir);
    if (!db.Password.isEmpty())
      env.insert(QStringLiteral("PGPASSWORD"), db.Password);
    process_.setProcessEnvironment(env);
    process_.setReadChannel(QProcess::StandardError);
    // A free port may be taken by another program before the server listens
    // on it (tests run side by side): the server then starts again on another.
    for (int attempt = 0; attempt < 5; ++attempt) {
      port_ = testkit::freePort();
      if (port_ <= 0)
        return;
      writeSettings(machineDir, db, defaultDatabase, adminGroup);
      start();
      if (started_ || !log_.contains(QLatin1String("cannot listen")))
        return;
      process_.waitForFinished(20000);
    }
  }
  ~TServerProcess() {
    if (process_.state() != QProcess::NotRunning) {
      process_.terminate();
      if (!process_.waitForFinished(20000))
        process_.kill();
    }
  }
  TServerProcess(const TServerProcess&) = delete;
  TServerProcess& operator=(const TServerProcess&) = delete;

  bool Started() const { return started_; }
  const QString& Log() const { return log_; }
  QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
  // Stops the server and answers its exit code (-1: it did not end normally).
  int Stop() {
    process_.terminate();
    if (!process_.waitForFinished(20000) || process_.exitStatus() != QProcess::NormalExit)
      return -1;
    return process_.exitCode();
  }
  // Stops the server and starts it again on the same settings and port, as
  // a machine's administrator restarts the service; whether it serves.
  bool Restart() {
    Stop();
    log_.clear();
    start();
    return started_;
  }

 private:
  // The server's settings, in the machine's configuration folder it reads.
  void writeSettings(const QString& machineDir, const DbServerConfig& db, const QString& defaultDatabase,
                     const QString& adminGroup) {
    const QByteArray saved = qgetenv("VIVUR_MACHINE_CONFIG_DIR");
    qputenv("VIVUR_MACHINE_CONFIG_DIR", machineDir.toUtf8());
    TRegistry reg(HKEY_LOCAL_MACHINE);
    if (reg.OpenKey(QString::fromLatin1(ServerSettingsKey), true)) {
      reg.WriteInteger(QStringLiteral("Port"), port_);
      // A person retypes a refused password slower than any hold; a test
      // answers at once.
      reg.WriteInteger(QStringLiteral("LoginFailDelay"), 0);
      reg.WriteInteger(QStringLiteral("LoginFailDelayMax"), 0);
      reg.WriteString(QStringLiteral("DefaultDatabase"), defaultDatabase);
      if (db.Backend == DbBackend::SQLite) {
        reg.WriteString(QStringLiteral("DatabaseBackend"), QStringLiteral("SQLite"));
        reg.WriteString(QStringLiteral("DataFolder"), db.DataFolder);
      } else {
        reg.WriteString(QStringLiteral("DatabaseBackend"), QStringLiteral("PostgreSQL"));
        reg.WriteString(QStringLiteral("DatabaseHost"), db.Host);
        reg.WriteInteger(QStringLiteral("DatabasePort"), db.Port);
        reg.WriteString(QStringLiteral("DatabaseUser"), db.User);
        reg.WriteString(QStringLiteral("DatabaseClientUser"), db.ClientUser);
        reg.WriteString(QStringLiteral("DatabaseClientAllRowsUser"), db.ClientAllRowsUser);
      }
    }
    TRegistry program(HKEY_LOCAL_MACHINE);
    if (!adminGroup.isEmpty() && program.OpenKey(QStringLiteral("\\Software\\Orva\\VivUR"), true))
      program.WriteString(QStringLiteral("AdminGroup"), adminGroup);
    if (saved.isEmpty())
      qunsetenv("VIVUR_MACHINE_CONFIG_DIR");
    else
      qputenv("VIVUR_MACHINE_CONFIG_DIR", saved);
  }
  void start() {
    started_ = false;
    process_.start(QStringLiteral(VIVUR_SERVER_EXE), {});
    if (!process_.waitForStarted(10000))
      return;
    while (!log_.contains(QLatin1String("serving on")) && process_.state() == QProcess::Running &&
           process_.waitForReadyRead(20000))
      log_ += QString::fromLocal8Bit(process_.readAllStandardError());
    started_ = log_.contains(QLatin1String("serving on"));
  }

  QProcess process_;
  QString log_;
  int port_ = 0;
  bool started_ = false;
};
