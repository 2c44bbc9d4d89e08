// The settings folder of a benchmark run. What the client keeps for its user
// (the registry hive, layouts) lives under XDG_CONFIG_HOME; each run points
// it at a fresh folder of its own, removed as the run ends, so two runs at
// once neither share settings nor find those of an earlier run. Header only,
// for the benchmark programs of every folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// First thing in main, before anything reads a setting.
inline void UseBenchSettingsFolder() {
  // A static: it is removed after main returns, once the application and
  // whatever it wrote on its way out are gone.
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vivur-bench-cfg-XXXXXX"));
  if (!dir.isValid()) {
    std::fprintf(stderr, "cannot make the run's settings folder: %s\n", qPrintable(dir.errorString()));
    std::exit(EXIT_FAILURE);
  }
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
}
