#include "platform/db/DbServer.h"

#include "platform/db/DbBackends.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbError.h"
#include "platform/db/DbReadScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Marks the PostgreSQL databases that belong to this program.
const char* const kPgMarker = "vivur";

EDbError nameError(const QString& text) { return EDbError(text, DbErrorKind::Name); }

// Open SQLite files of this process: a file in use is neither renamed nor
// dropped under its connections.
struct OpenFiles {
  QMutex mutex;
  QHash<QString, int> count;
};
OpenFiles& openFiles() {
  static OpenFiles f;
  return f;
}

class TrackedSqlite {
 public:
  static void add(const QString& path, int delta) {
    QMutexLocker l(&openFiles().mutex);
    int& n = openFiles().count[path];
    n += delta;
    if (n <= 0)
      openFiles().count.remove(path);
  }
  static bool inUse(const QString& path) {
    QMutexLocker l(&openFiles().mutex);
    return openFiles().count.value(path) > 0;
  }
};

class UseCount {
 public:
  explicit UseCount(QString p) : path_(std::move(p)) { TrackedSqlite::add(path_, 1); }
  ~UseCount() { TrackedSqlite::add(path_, -1); }

 private:
  QString path_;
};

// The file's use count follows the connection's life.
std::unique_ptr<DbConnection> tracked(std::unique_ptr<DbConnection> c, const QString& path) {
  c->attach(std::make_shared<UseCount>(path));
  return c;
}

}  // namespace

DbServer::DbServer(DbServerConfig config) : config_(std::move(config)) {}
DbServer::~DbServer() = default;

bool DbServer::isValidDatabaseName(const QString& name) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
  return re.match(name).hasMatch();
}

void DbServer::checkDatabaseName(const QString& name) {
  if (!isValidDatabaseName(name))
    throw nameError(QStringLiteral("Invalid database name: \"%1\"").arg(name));
}

QString DbServer::sqlitePath(const QString& name) const {
  return QDir(config_.DataFolder).filePath(name + QStringLiteral(".db"));
}

namespace {
// Maintenance connection of a PostgreSQL server.
std::unique_ptr<DbConnection> maintenance(const DbServerConfig& cfg) {
  return DbOpenPostgres(cfg.MaintenanceDatabase, cfg);
}

QString pgIdent(const QString& name) {
  DbServer::checkDatabaseName(name);
  return QLatin1Char('"') + name + QLatin1Char('"');
}
}  // namespace

QStringList DbServer::databases() const {
  QStringList out;
  if (config_.Backend == DbBackend::SQLite) {
    QDir dir(config_.DataFolder);
    for (const QFileInfo& fi : dir.entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Name)) {
      QString n = fi.completeBaseName();
      if (isValidDatabaseName(n))
        out.append(n);
    }
    return out;
  }
  auto c = maintenance(config_);
  auto cur = c->query(QStringLiteral(
                          "SELECT datname FROM pg_database d WHERE NOT datistemplate "
                          "AND shobj_description(d.oid, 'pg_database') = ? ORDER BY datname"),
                      {DbValue(kPgMarker)});
  while (cur->next())
    out.append(cur->value(0).toString());
  return out;
}

bool DbServer::exists(const QString& name) const {
  if (!isValidDatabaseName(name))
    return false;
  if (config_.Backend == DbBackend::SQLite)
    return QFileInfo(sqlitePath(name)).isFile();
  auto c = maintenance(config_);
  return c->scalar(QStringLiteral("SELECT count(*) FROM pg_database d WHERE datname = ? "
                                  "AND shobj_description(d.oid, 'pg_database') = ?"),
                   {DbValue(name), DbValue(kPgMarker)})
             .toInt64() > 0;
}

void DbServer::checkListed(const QString& name) const {
  checkDatabaseName(name);
  if (!exists(name))
    throw nameError(QStringLiteral("Database \"%1\" does not exist").arg(name));
}

void DbServer::createDatabase(const QString& name) {
  checkDatabaseName(name);
  if (config_.Backend == DbBackend::SQLite) {
    QDir().mkpath(config_.DataFolder);
    ::chmod(QFile::encodeName(config_.DataFolder).constData(), 0700);
    QString path = sqlitePath(name);
    // Created readable by this account only; O_EXCL refuses a taken name.
    int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
      if (errno == EEXIST)
        throw nameError(QStringLiteral("Database \"%1\" already exists").arg(name));
      throw EDbError(QStringLiteral("Cannot create database \"%1\": %2")
                               .arg(name, QString::fromLocal8Bit(strerror(errno))),
                           DbErrorKind::Connection);
    }
    ::close(fd);
    try {
      auto c = DbOpenSqlite(path, name, config_, false);
    } catch (...) {
      QFile::remove(path);
      throw;
    }
    return;
  }
  auto c = maintenance(config_);
  if (c->scalar(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"), {DbValue(name)})
          .toInt64() > 0)
    throw nameError(QStringLiteral("Database \"%1\" already exists").arg(name));
  // From template1: the cluster's preparation revokes there what a client
  // role may not execute (scripts/pg-client-role.sql), and a new database
  // inherits it.
  c->executeBatch(QStringLiteral("CREATE DATABASE %1 TEMPLATE template1 ENCODING 'UTF8'").arg(pgIdent(name)));
  c->executeBatch(QStringLiteral("COMMENT ON DATABASE %1 IS '%2'").arg(pgIdent(name), QLatin1String(kPgMarker)));
  // The definition marker as the guard triggers read it.
  auto n = DbOpenPostgres(name, config_);
  n->executeBatch(QStringLiteral(
      "CREATE OR REPLACE FUNCTION context_info() RETURNS integer LANGUAGE sql STABLE AS "
      "$$ SELECT coalesce(nullif(current_setting('vivur.context_info', true), ''), '0')::integer $$"));
  DbGrantClientReads(*n);
}

void DbServer::dropDatabase(const QString& name) {
  checkListed(name);
  if (config_.Backend == DbBackend::SQLite) {
    QString path = sqlitePath(name);
    if (TrackedSqlite::inUse(path))
      throw EDbError(QStringLiteral("Database \"%1\" is in use").arg(name));
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    if (!QFile::remove(path))
      throw EDbError(QStringLiteral("Cannot drop database \"%1\"").arg(name));
    return;
  }
  auto c = maintenance(config_);
  c->executeBatch(QStringLiteral("DROP DATABASE %1").arg(pgIdent(name)));
}

void DbServer::renameDatabase(const QString& oldName, const QString& newName) {
  checkListed(oldName);
  checkDatabaseName(newName);
  if (exists(newName))
    throw nameError(QStringLiteral("Database \"%1\" already exists").arg(newName));
  if (config_.Backend == DbBackend::SQLite) {
    QString from = sqlitePath(oldName), to = sqlitePath(newName);
    if (TrackedSqlite::inUse(from))
      throw EDbError(QStringLiteral("Database \"%1\" is in use").arg(oldName));
    // Checkpoint the log into the file first so the file alone is the database.
    {
      auto c = DbOpenSqlite(from, oldName, config_, false);
      c->executeBatch(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QFile::remove(from + QStringLiteral("-wal"));
    QFile::remove(from + QStringLiteral("-shm"));
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
      throw EDbError(QStringLiteral("Cannot rename database \"%1\"").arg(oldName));
    QFile::remove(from);
    return;
  }
  auto c = maintenance(config_);
  c->executeBatch(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(pgIdent(oldName), pgIdent(newName)));
}

std::unique_ptr<DbConnection> DbServer::open(const QString& name, DbAccess access) const {
  if (config_.Backend == DbBackend::SQLite) {
    checkListed(name);
    QString path = sqlitePath(name);
    auto c = tracked(DbOpenSqlite(path, name, config_, false, access), path);
    DbPrepareReadConfinement(*c, {});
    return c;
  }
  // The database itself tells whether it is one of ours: one connection
  // instead of a look at the list first.
  checkDatabaseName(name);
  const auto missing = [&] { return nameError(QStringLiteral("Database \"%1\" does not exist").arg(name)); };
  std::unique_ptr<DbConnection> c;
  try {
    c = DbOpenPostgres(name, config_, access);
  } catch (const EDbError& e) {
    if (e.NativeMessage.contains(QLatin1String("does not exist")))
      throw missing();
    throw;
  }
  DbValue marker = c->scalar(QStringLiteral(
      "SELECT shobj_description(oid, 'pg_database') FROM pg_database WHERE datname = current_database()"));
  if (marker.toString() != QLatin1String(kPgMarker))
    throw missing();
  if (access == DbAccess::Client) {
    DbConfineClient(*c, [&] { return DbOpenPostgres(name, config_); });
    DbPrepareReadConfinement(*c, [config = config_, name] { return DbOpenPostgres(name, config); });
  }
  return c;
}

std::unique_ptr<DbConnection> DbServer::openMaintenance() const {
  if (config_.Backend != DbBackend::PostgreSQL)
    throw EDbError(QStringLiteral("An SQLite data folder has no maintenance database"));
  return maintenance(config_);
}

void DbServer::checkAccounts(DbSuperuserAccount superuser) const {
  if (config_.Backend != DbBackend::PostgreSQL)
    return;
  auto c = maintenance(config_);
  const QString own = c->scalar(QStringLiteral("SELECT current_user")).toString();
  const bool isSuper =
      c->scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user")).toBool();
  if (isSuper && superuser == DbSuperuserAccount::Refuse)
    throw EDbError(QStringLiteral("The database account \"%1\" is a superuser; the server works through an "
                                  "account without superuser rights unless its settings allow one")
                       .arg(own),
                   DbErrorKind::Permission);
  if (config_.ClientUser.isEmpty())
    throw EDbError(QStringLiteral("No PostgreSQL role is configured for the statements of clients"),
                   DbErrorKind::Connection);
  if (config_.ClientUser == own)
    throw EDbError(QStringLiteral("The client role must not be the server's own account \"%1\"").arg(own),
                   DbErrorKind::Permission);
  const QStringList faults = DbRoleFaults(*c, config_.ClientUser);
  if (!faults.isEmpty())
    throw EDbError(QStringLiteral("The client role \"%1\" is not confined: %2")
                       .arg(config_.ClientUser, faults.join(QStringLiteral("; "))),
                   DbErrorKind::Permission);
}

