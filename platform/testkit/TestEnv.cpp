#include "platform/testkit/TestEnv.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace testkit {

bool isCI() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

QString sourceDir() { return qEnvironmentVariable("VIVUR_TEST_SRC"); }

QString tempDir() {
  static std::unique_ptr<QTemporaryDir> root;
  static int n = 0;
  if (!root)
    root = std::make_unique<QTemporaryDir>();
  QString path = root->path() + QStringLiteral("/t%1").arg(++n);
  QDir().mkpath(path);
  return path;
}

} // namespace testkit
