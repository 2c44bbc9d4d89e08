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
//
// With TemplateScope::Run the template serves every program of the test
// run (RunTemplates): only for a key whose prepare is the same in every
// program, such as the whole schema of the information system.
enum class TemplateScope { Program, Run };
void createFromTemplate(DbServer& server, const QString& name, const QString& key,
                        const std::function<void(DbConnection&)>& prepare,
                        TemplateScope scope = TemplateScope::Program);

// Templates shared by the programs of one test run: the ctest process they
// are started by, with the services of scripts/test-services.sh, which name
// the run's folder (VIVUR_TEST_SHARED_DIR) and remove it as they stop. The
// first program to ask for a key builds its template while the others of
// the run wait for it, then each copies it. A later run, as after a
// rebuild, never takes them: the folder's entries and the PostgreSQL
// templates are named by the run, and a program removes those of runs that
// have ended.
class RunTemplates {
 public:
  // folder: where the run's templates are listed; run: the run's process
  // (processRun). Inactive with either empty.
  RunTemplates(QString folder, QString run);
  // This process's: active when started by ctest with the folder named.
  static RunTemplates& current();
  // "<pid>_<start time>" of a living process; empty for a gone one.
  static QString processRun(qint64 pid);

  bool active() const { return !folder_.isEmpty() && !run_.isEmpty(); }
  // The SQLite image of key: the run's file, or what build returns, kept
  // for the run's other programs.
  QByteArray sqliteImage(const QString& key, const std::function<QByteArray()>& build);
  // The name of the run's PostgreSQL template of key on the server of
  // config: build fills a new database of the name it is given, which then
  // takes the template's name.
  QString pgTemplate(const DbServerConfig& config, const QString& key,
                     const std::function<void(const QString& name)>& build);
  // Removes the files and drops the templates (on the server of config,
  // when given) of the runs that have ended.
  void removeFinished(const std::optional<DbServerConfig>& config);

 private:
  QString stem(const QString& id) const;
  QString folder_;
  QString run_;
};

// A created database that is dropped when the object goes (PostgreSQL: off
// the server's list at once, dropped on a thread of its own right after,
// and every drop done before the process ends). A PostgreSQL copy of a
// template is made ahead, unlisted, while the test before runs.
class TestDatabase {
 public:
  // An empty one.
  TestDatabase(const DbServerConfig& config);
  // A copy of the template of key (createFromTemplate).
  TestDatabase(const DbServerConfig& config, const QString& key, const std::function<void(DbConnection&)>& prepare,
               TemplateScope scope = TemplateScope::Program);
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
