/*
 * Gives tests their surroundings: environment settings, numbered folders under one temporary root,
 * and a port number the kernel picks.
 */
#include "platform/testkit/TestEnv.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testkit {

bool isCI() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

QString sourceDir() { return qEnvironmentVariable("VIVUR_TEST_SRC"); }

QString tempDir() {
  static std::unique_ptr<QTemporaryDir> root;
  static int n = 0;
  // Made on the first call; the static's destruction at exit removes the root with its folders.
  if (!root)
    root = std::make_unique<QTemporaryDir>();
  QString path = root->path() + QStringLiteral("/t%1").arg(++n);
  QDir().mkpath(path);
  return path;
}

int freePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  // sin_port is still 0, so bind lets the kernel choose and getsockname reads the choice back.
  const bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0;
  ::close(s);
  return ok ? ntohs(a.sin_port) : 0;
}

} // namespace testkit
