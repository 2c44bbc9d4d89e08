#pragma once

// Where a test saves the picture of a screen: $VIVUR_SCREENSHOT_DIR, else
// the test's temporary folder, made when missing.

#include "platform/testkit/TestEnv.h"

#include <QDir>
#include <QString>

inline QString shotPath(const QString& name) {
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}
