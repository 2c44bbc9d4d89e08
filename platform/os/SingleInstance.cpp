/*
 * Lets one process per user hold a named lock and lets later starts ask it to come forward.
 * IsAnotherInstance takes the flock and, once it has it, opens a local socket beside the lock
 * file. ActivateOtherInstance, run by the start that lost, sends one line of message and sender id
 * and waits for "OK". acceptConnection answers on the holder's side through the Qt event loop, so
 * the holder must be running one.
 */
#include "platform/os/SingleInstance.h"

#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int MaxLine = 512;

QString runtimeDir() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

// Only the account that runs this instance may activate it.
bool peerIsSameUser(qintptr fd) {
  ucred cr{};
  socklen_t len = sizeof cr;
  // A failed credential query counts as a different user, so the connection is refused.
  return ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cr, &len) == 0 && cr.uid == ::geteuid();
}

} // namespace

TSingleInstance::TSingleInstance(const QString& name, const QString& messageName, QObject* parent)
    : QObject(parent), name_(name), message_(messageName) {
  // The counter keeps two objects in one process apart: process 812 gives ids "812.1" and "812.2".
  static std::atomic<int> serial{0};
  // A slash would turn the name into a path below the runtime folder.
  name_.replace(QLatin1Char('/'), QLatin1Char('_'));
  // The receiver splits the line at its first space, so the message itself must hold none.
  message_.remove(QLatin1Char(' '));
  id_ = QStringLiteral("%1.%2").arg(::getpid()).arg(++serial);
}

TSingleInstance::~TSingleInstance() {
  if (server_)
    server_->close();
  if (lockFd_ >= 0)
    ::close(lockFd_);  // the lock file stays: unlinking it would race a new start
}

QString TSingleInstance::LockPath() const { return runtimeDir() + QLatin1Char('/') + name_ + QStringLiteral(".lock"); }

QString TSingleInstance::SocketPath() const {
  return runtimeDir() + QLatin1Char('/') + name_ + QStringLiteral(".sock");
}

bool TSingleInstance::IsAnotherInstance() {
  if (lockFd_ >= 0)
    return false;
  if (runtimeDir().isEmpty()) {
    qWarning("No runtime folder for the instance lock; another instance cannot be detected");
    return false;
  }
  QByteArray path = QFile::encodeName(LockPath());
  // Without O_CLOEXEC a started child program would inherit the descriptor and keep the lock held
  // after this process ends.
  int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    qWarning("Could not open the instance lock %s: %s", path.constData(), std::strerror(errno));
    return false;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR)
      continue;
    // Taken before close, which may change errno. Only EWOULDBLOCK means another holder; other
    // failures answer false, so the program still starts.
    bool held = errno == EWOULDBLOCK;
    if (!held)
      qWarning("Could not take the instance lock %s: %s", path.constData(), std::strerror(errno));
    ::close(fd);
    return held;
  }
  lockFd_ = fd;

  // Holding the lock, a socket left by a crashed instance may be removed.
  QLocalServer::removeServer(SocketPath());
  server_ = new QLocalServer(this);
  // Access options take effect only when set before listen.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &TSingleInstance::acceptConnection);
  if (!server_->listen(SocketPath()))
    qWarning("Could not listen for activation on %s: %s", qPrintable(SocketPath()),
             qPrintable(server_->errorString()));
  return false;
}

void TSingleInstance::acceptConnection() {
  while (QLocalSocket* s = server_->nextPendingConnection()) {
    connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    if (!peerIsSameUser(s->socketDescriptor())) {
      s->abort();
      continue;
    }
    // A client that stays silent is dropped after five seconds; with the socket as context, the
    // timer dies with it.
    QTimer::singleShot(5000, s, [s] { s->abort(); });
    connect(s, &QLocalSocket::readyRead, this, [this, s] {
      if (!s->canReadLine()) {
        // A partial line waits for more data, but not beyond MaxLine bytes without a newline.
        if (s->bytesAvailable() > MaxLine)
          s->abort();
        return;
      }
      QByteArray line = s->readLine(MaxLine).trimmed();
      int sp = line.indexOf(' ');
      if (sp > 0 && QString::fromUtf8(line.left(sp)) == message_) {
        // Never react to a message this object sent itself.
        if (QString::fromUtf8(line.mid(sp + 1)) != id_)
          Q_EMIT ActivateRequested();
        s->write("OK\n");
        s->flush();
      }
      s->disconnectFromServer();
    });
  }
}

bool TSingleInstance::ActivateOtherInstance(int timeoutMs) {
  QLocalSocket sock;
  QEventLoop loop;
  bool done = false;
  bool confirmed = false;
  QByteArray reply;
  auto finish = [&] {
    // The flag is needed because quit has no effect on a loop that has not started, as when
    // connecting fails at once.
    done = true;
    loop.quit();
  };
  auto readReply = [&] {
    reply += sock.readAll();
    // The reply may come in pieces, so it is judged only at a newline or when too long.
    if (reply.size() > MaxLine || reply.contains('\n')) {
      confirmed = reply.startsWith("OK\n");
      finish();
    }
  };
  connect(&sock, &QLocalSocket::connected, &loop,
          [&] { sock.write(message_.toUtf8() + ' ' + id_.toUtf8() + '\n'); });
  connect(&sock, &QLocalSocket::readyRead, &loop, readReply);
  connect(&sock, &QLocalSocket::disconnected, &loop, [&] {
    readReply();
    finish();
  });
  connect(&sock, &QLocalSocket::errorOccurred, &loop, [&](QLocalSocket::LocalSocketError e) {
    // A closing peer is left to the disconnected handler, which first reads what is still
    // buffered.
    if (e != QLocalSocket::PeerClosedError)
      finish();
  });
  QTimer::singleShot(timeoutMs, &loop, finish);
  sock.connectToServer(SocketPath());
  if (!done)
    loop.exec();
  // abort can emit disconnected, which would run the handlers again after the result is settled.
  QObject::disconnect(&sock, nullptr, &loop, nullptr);
  sock.abort();
  return confirmed;
}
