// Fresh, empty databases for tests of every layer above this one. SQLite
// databases live in a temporary folder; PostgreSQL is the server that
// scripts/test-services.sh started (VIVUR_PG_HOST, VIVUR_PG_PORT; the
// server's account VIVUR_PG_USER, VIVUR_PG_PASSWORD, no superuser; the client
// role VIVUR_PG_CLIENT_USER, VIVUR_PG_CLIENT_PASSWORD, and its all-rows role
// VIVUR_PG_CLIENT_ALL_ROWS_USER, VIVUR_PG_CLIENT_ALL_ROWS_PASSWORD; the cluster's
// superuser VIVUR_PG_ADMIN_USER, VIVUR_PG_ADMIN_PASSWORD for the tests that
// need one). gtest fixtures: platform/testkit/DbFixture.h.
#pragma once

#include "platform/db/DbServer.h"

#include <functional>
#include <memory>
#include <optional>

namespace DbTesting {

// The server of a backend, or nothing when PostgreSQL is not configured or
// does not answer.
std::optional<DbServerConfig> serverConfig(DbBackend backend);

// The PostgreSQL server as its superuser, or nothing when none is
// configured.
std::optional<DbServerConfig> superuserConfig();

// A database name not used before in this process ("_VivUR_T<pid>_<n>").
QString uniqueDatabaseName();

// Creates the database name on the server as a copy of the process's
// template of key: prepare fills an empty database the first time the key
// is asked for on a server (SQLite: on any), and every later database of
// the key starts from what it left, as fresh and independent as one
// prepare filled itself, for the cost of a file copy (SQLite) or a CREATE
// DATABASE ... TEMPLATE (PostgreSQL). The templates go when the process
// ends; an SQLite template is kept outside every data folder, a
// PostgreSQL one is listed on its server (nobody may connect to it).
void createFromTemplate(DbServer& server, const QString& name, const QString& key,
                        const std::function<void(DbConnection&)>& prepare);

// A created database that is dropped when the object goes (PostgreSQL: off
// the server's list at once, dropped on a thread of its own right after,
// and every drop done before the process ends). A PostgreSQL copy of a
// template is made ahead, unlisted, while the test before runs.
class TestDatabase {
 public:
  // An empty one.
  TestDatabase(const DbServerConfig& config);
  // A copy of the template of key (createFromTemplate).
  TestDatabase(const DbServerConfig& config, const QString& key, const std::function<void(DbConnection&)>& prepare);
  ~TestDatabase();
  DbServer& server() { return *server_; }
  const QString& name() const { return name_; }
  std::unique_ptr<DbConnection> open() { return server_->open(name_); }

 private:
  std::unique_ptr<DbServer> server_;
  QString name_;
};

QString backendName(DbBackend backend);

// PostgreSQL: ends every other session on the database, as an
// administrator's pg_terminate_backend does, and waits until they are gone.
// The number of sessions ended.
int terminateSessions(DbServer& server, const QString& name);

// A PostgreSQL cluster of the test's own (initdb in a temporary folder,
// reachable through a socket there only), for tests that stop or restart
// the server under a running program; others' clusters are never touched.
// Needs the PostgreSQL binaries (VIVUR_PG_BIN, default
// /usr/lib/postgresql/15/bin); started() is false without them.
class OwnCluster {
 public:
  OwnCluster();
  ~OwnCluster();
  bool started() const { return started_; }
  DbServerConfig config() const;
  void stop();
  void start();
  void restart();

 private:
  bool pgCtl(const QStringList& args);
  QString dir_;
  int port_ = 0;
  bool started_ = false;
};

}  // namespace DbTesting
