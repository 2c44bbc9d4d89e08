// The database server a benchmark runs on, one backend at a time. Header
// only, for the benchmark programs of every folder.
#pragma once

#include "platform/db/TestDatabases.h"

#include <QString>
#include <cstdio>
#include <optional>

// The backend's server, or nothing after a "skipped (no server)" line.
// VIVUR_BENCH_BACKENDS (say "PostgreSQL") limits a run to the backends it
// names, so one backend can be measured again without the other's seeding.
inline std::optional<DbServerConfig> BenchServer(DbBackend backend) {
  const QString only = qEnvironmentVariable("VIVUR_BENCH_BACKENDS");
  if (!only.isEmpty() && !only.contains(DbTesting::backendName(backend), Qt::CaseInsensitive)) {
    std::printf("%-10s skipped (VIVUR_BENCH_BACKENDS)\n", qPrintable(DbTesting::backendName(backend)));
    return std::nullopt;
  }
  auto cfg = DbTesting::serverConfig(backend);
  if (!cfg)
    std::printf("%-10s skipped (no server)\n", qPrintable(DbTesting::backendName(backend)));
  return cfg;
}
