/*
 * Tests that one instance holds a lock per name and that later ones can find and activate it over
 * a local socket. All instances of a test live in one process, so asking IsAnotherInstance on the
 * first object is what makes it the holder; the objects after it then see the lock as taken. A
 * counter on ActivateRequested shows which messages are acted on.
 */
#include "platform/os/SingleInstance.h"
#include "platform/testkit/TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString dir = testkit::tempDir();
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
    // The runtime folder has to be private to its user, hence the mode 0700 above; this makes sure
    // Qt accepted it.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), dir);
  }
};

const QString Name = QStringLiteral("OrvaVivUR");
const QString Msg = QStringLiteral("OrvaVivURActivate");

} // namespace

TEST_F(SingleInstanceTest, SecondInstanceFindsTheFirstAndActivatesIt) {
  TSingleInstance first(Name, Msg);
  int activated = 0;
  QObject::connect(&first, &TSingleInstance::ActivateRequested, [&activated] { ++activated; });
  // The question also takes the lock when it is free, so it must come before the checks on the
  // lock and the socket.
  EXPECT_FALSE(first.IsAnotherInstance());
  EXPECT_TRUE(first.HoldsLock());
  EXPECT_FALSE(first.IsAnotherInstance());  // asking again changes nothing
  EXPECT_TRUE(QFileInfo(first.SocketPath()).exists());

  TSingleInstance second(Name, Msg);
  EXPECT_TRUE(second.IsAnotherInstance());
  EXPECT_FALSE(second.HoldsLock());
  EXPECT_TRUE(second.ActivateOtherInstance());
  // Checked straight after the call, so the request must have reached the first object by the time
  // ActivateOtherInstance returns.
  EXPECT_EQ(activated, 1);
  EXPECT_TRUE(second.ActivateOtherInstance());
  EXPECT_EQ(activated, 2);

  // Another name is another lock.
  TSingleInstance other(Name + "2", Msg);
  EXPECT_FALSE(other.IsAnotherInstance());
}

TEST_F(SingleInstanceTest, OwnMessageAndForeignTextsAreIgnored) {
  TSingleInstance first(Name, Msg);
  int activated = 0;
  QObject::connect(&first, &TSingleInstance::ActivateRequested, [&activated] { ++activated; });
  ASSERT_FALSE(first.IsAnotherInstance());
  EXPECT_TRUE(first.ActivateOtherInstance());  // answered, but not acted on
  EXPECT_EQ(activated, 0);

  // A client that sends another message (or too much) is dropped unanswered.
  for (QByteArray junk : {QByteArray("SomethingElse 1\n"), QByteArray(4000, 'x'), QByteArray("OrvaVivURActivate\n")}) {
    // The bare message text is among the junk: without what a real request adds to it, it gets no
    // answer.
    QLocalSocket s;
    s.connectToServer(first.SocketPath());
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write(junk);
    s.flush();
    QByteArray reply;
    // The server runs in this same thread, so events must be processed for it to see the client.
    // Forty rounds of at most about 50 ms bound the wait to some two seconds.
    for (int i = 0; i < 40 && s.state() == QLocalSocket::ConnectedState; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 25);
      s.waitForReadyRead(25);
      reply += s.readAll();
    }
    EXPECT_EQ(reply, QByteArray()) << junk.left(40).constData();
  }
  EXPECT_EQ(activated, 0);
}

TEST_F(SingleInstanceTest, LockIsFreedWithItsHolderAndStaleSocketsAreReplaced) {
  QString socketPath;
  {
    TSingleInstance first(Name, Msg);
    ASSERT_FALSE(first.IsAnotherInstance());
    socketPath = first.SocketPath();
  }
  // Nobody listens now: activation fails quickly instead of hanging.
  TSingleInstance probe(Name, Msg);
  // This object lives to the end of the test without asking for the lock, so the one below can
  // still take it.
  EXPECT_FALSE(probe.ActivateOtherInstance(1000));

  // A socket file left behind by a crashed instance.
  {
    // A plain file in the socket's place is enough to block a new server unless it is removed.
    QFile f(socketPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  TSingleInstance next(Name, Msg);
  int activated = 0;
  QObject::connect(&next, &TSingleInstance::ActivateRequested, [&activated] { ++activated; });
  EXPECT_FALSE(next.IsAnotherInstance());
  TSingleInstance later(Name, Msg);
  EXPECT_TRUE(later.IsAnotherInstance());
  EXPECT_TRUE(later.ActivateOtherInstance());
  EXPECT_EQ(activated, 1);
}

TEST_F(SingleInstanceTest, FilesAreTheUsersOwn) {
  TSingleInstance first(Name, Msg);
  ASSERT_FALSE(first.IsAnotherInstance());
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(first.LockPath()).constData(), &st), 0);
  // The mask picks the bits of group and others; none may be set.
  EXPECT_EQ(st.st_mode & 077, 0u);
  ASSERT_EQ(::stat(QFile::encodeName(first.SocketPath()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
}
