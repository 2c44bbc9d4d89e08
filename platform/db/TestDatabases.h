// Fresh, empty databases for tests of every layer above this one. SQLite
// databases live in a temporary folder; PostgreSQL is the server that
// scripts/test-services.sh started (VIVUR_PG_HOST, VIVUR_PG_PORT,
// VIVUR_PG_USER, VIVUR_PG_PASSWORD). gtest fixtures: platform/testkit/DbFixture.h.
#pragma once

#include "platform/db/DbServer.h"

#include <memory>
#include <optional>

namespace DbTesting {

// The server of a backend, or nothing when PostgreSQL is not configured or
// does not answer.
std::optional<DbServerConfig> serverConfig(DbBackend backend);

// A database name not used before in this process ("_VivUR_T<pid>_<n>").
QString uniqueDatabaseName();

// A created, empty database that is dropped when the object goes.
class TestDatabase {
 public:
  TestDatabase(const DbServerConfig& config);
  ~TestDatabase();
  DbServer& server() { return *server_; }
  const QString& name() const { return name_; }
  std::unique_ptr<DbConnection> open() { return server_->open(name_); }

 private:
  std::unique_ptr<DbServer> server_;
  QString name_;
};

QString backendName(DbBackend backend);

}  // namespace DbTesting
