// The built program, started as users start it.
#include "app/StartUp.h"
#include "platform/os/SingleInstance.h"
#include "platform/testkit/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>
#include <csignal>
#include <sys/stat.h>

namespace {

// Gives each test its own runtime, configuration and data folders, so that neither a running
// instance nor settings from elsewhere can affect the result.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = testkit::tempDir();
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    config = testkit::tempDir();
    data = testkit::tempDir();
    // Set in the test's own process as well: the probe in waitUntilActivated runs here and must
    // look in the same runtime folder as the started program.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  }
  QProcessEnvironment env(const QString& locale, int quitAfterMs) const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("LANG", locale);
    // LC_ALL outranks LANG and the single LC_ variables, so the host's own locale cannot decide
    // the result.
    e.insert("LC_ALL", locale);
    e.remove("LC_TIME");
    e.remove("LC_NUMERIC");
    e.insert("XDG_RUNTIME_DIR", runtime);
    e.insert("XDG_CONFIG_HOME", config);
    e.insert("XDG_DATA_HOME", data);
    // Makes the program end by itself, which lets the tests wait for a normal exit and check its
    // code.
    e.insert("VIVUR_QUIT_AFTER_MS", QString::number(quitAfterMs));
    return e;
  }
  void start(QProcess& p, const QString& locale, int quitAfterMs) const {
    p.setProcessEnvironment(env(locale, quitAfterMs));
    p.start(QStringLiteral(VIVUR_EXE), {});
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
  }
  // Waits until the started program answers an activation: it runs, holds
  // the one-instance lock and listens.
  static bool waitUntilActivated(QProcess& p, int ms) {
    QElapsedTimer t;
    t.start();
    // Also ends when the program exits early, so a failed start is not waited out.
    while (t.elapsed() < ms && p.state() == QProcess::Running) {
      // Without taking the lock, which would make the program a second start.
      TSingleInstance probe(SemaphoreName, ActivateMsgName);
      if (probe.ActivateOtherInstance(1000))
        return true;
      // A program still starting does not listen yet; the pause spaces out the tries.
      QThread::msleep(50);
    }
    return false;
  }
  QString runtime, config, data;
};

} // namespace

TEST_F(ProgramTest, StartsWithPersianLocaleAndQuits) {
  QProcess p;
  start(p, "fa_IR.UTF-8", 6000);
  EXPECT_TRUE(waitUntilActivated(p, 6000)) << p.readAllStandardError().toStdString();
  ASSERT_TRUE(p.waitForFinished(30000));
  QByteArray err = p.readAllStandardError();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
  // This word belongs to the refusal message that the next test expects.
  EXPECT_FALSE(err.contains("Regional")) << err.toStdString();
}

TEST_F(ProgramTest, WrongLocaleIsRefusedWithTheMessage) {
  for (const char* locale : {"C", "en_US.UTF-8"}) {
    QProcess p;
    // Were the locale accepted, the timer would still end the run, and its zero exit code would
    // fail the check below.
    start(p, locale, 1500);
    ASSERT_TRUE(p.waitForFinished(30000));
    QByteArray err = p.readAllStandardError();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << locale;
    EXPECT_NE(p.exitCode(), 0) << locale;
    EXPECT_TRUE(err.contains("Your Computer's Regional and Language Settings is incorrect.")) << err.toStdString();
    EXPECT_TRUE(err.contains("LANG=fa_IR.UTF-8")) << err.toStdString();
  }
}

TEST_F(ProgramTest, KilledInstanceLeavesNoLockBehind) {
  QProcess first;
  // Long enough that the program is killed well before it would quit by itself.
  start(first, "fa_IR.UTF-8", 60000);
  // The program must be listening before the kill, or there would be no socket file to leave
  // behind.
  ASSERT_TRUE(waitUntilActivated(first, 10000));
  ::kill(pid_t(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(10000));
  // SIGKILL cannot be caught, so the program had no chance to remove its socket.
  EXPECT_TRUE(QFileInfo::exists(runtime + "/OrvaVivUR.sock"));  // left by the crash

  QProcess next;
  start(next, "fa_IR.UTF-8", 6000);
  // The same runtime folder still holds the dead program's socket file; an answer shows that the
  // new one took over and listens.
  EXPECT_TRUE(waitUntilActivated(next, 6000));
  ASSERT_TRUE(next.waitForFinished(30000));
  EXPECT_EQ(next.exitCode(), 0);
}
