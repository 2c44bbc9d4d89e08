// gtest fixture for tests that run against both database backends: each test
// gets a fresh database, empty unless the fixture's newDatabase copies a
// prepared one. PostgreSQL is skipped (failed under CI=true) when no server
// is configured.
//
//   class MyDbTest : public DbBackendTest {};
//   TEST_P(MyDbTest, Works) { conn->execute("create table ..."); }
//   VIVUR_DB_BACKENDS(MyDbTest);
//
// The test executable links vivur_platform_db.
#pragma once

#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>
#include <memory>

class DbBackendTest : public ::testing::TestWithParam<DbBackend> {
 protected:
  void SetUp() override {
    auto cfg = DbTesting::serverConfig(GetParam());
    VIVUR_REQUIRE(cfg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
    db = newDatabase(*cfg);
    conn = db->open();
  }
  // The test's database: an empty one, unless the fixture starts from a
  // prepared one (a template's copy, DbTesting::createFromTemplate).
  virtual std::unique_ptr<DbTesting::TestDatabase> newDatabase(const DbServerConfig& cfg) {
    return std::make_unique<DbTesting::TestDatabase>(cfg);
  }
  void TearDown() override {
    conn.reset();
    db.reset();
  }
  bool isPg() const { return GetParam() == DbBackend::PostgreSQL; }

  std::unique_ptr<DbTesting::TestDatabase> db;
  std::unique_ptr<DbConnection> conn;
};

inline std::string DbBackendParamName(const ::testing::TestParamInfo<DbBackend>& info) {
  return DbTesting::backendName(info.param).toStdString();
}

#define VIVUR_DB_BACKENDS(Fixture)                                                      \
  INSTANTIATE_TEST_SUITE_P(Backends, Fixture,                                           \
                           ::testing::Values(DbBackend::SQLite, DbBackend::PostgreSQL), \
                           DbBackendParamName)
