#include "platform/db/TestDatabases.h"

#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <atomic>

namespace DbTesting {

QString backendName(DbBackend backend) {
  return backend == DbBackend::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

std::optional<DbServerConfig> serverConfig(DbBackend backend) {
  DbServerConfig cfg;
  cfg.Backend = backend;
  if (backend == DbBackend::SQLite) {
    static QTemporaryDir root;
    cfg.DataFolder = root.path() + QStringLiteral("/data");
    return cfg;
  }
  QString host = qEnvironmentVariable("VIVUR_PG_HOST");
  if (host.isEmpty())
    return std::nullopt;
  cfg.Host = host;
  cfg.Port = qEnvironmentVariableIntValue("VIVUR_PG_PORT");
  if (cfg.Port == 0)
    cfg.Port = 5432;
  cfg.User = qEnvironmentVariable("VIVUR_PG_USER");
  cfg.Password = qEnvironmentVariable("VIVUR_PG_PASSWORD");
  cfg.ConnectTimeout = 5;
  // One probe per process: a server that does not answer is missing.
  static int reachable = -1;
  if (reachable < 0) {
    try {
      DbServer(cfg).databases();
      reachable = 1;
    } catch (const EDbError&) {
      reachable = 0;
    }
  }
  if (!reachable)
    return std::nullopt;
  return cfg;
}

QString uniqueDatabaseName() {
  static std::atomic<int> n{0};
  return QStringLiteral("_VivUR_T%1_%2").arg(QCoreApplication::applicationPid()).arg(++n);
}

TestDatabase::TestDatabase(const DbServerConfig& config)
    : server_(std::make_unique<DbServer>(config)), name_(uniqueDatabaseName()) {
  server_->createDatabase(name_);
}

TestDatabase::~TestDatabase() {
  try {
    server_->dropDatabase(name_);
  } catch (const Exception&) {
  }
}

}  // namespace DbTesting
