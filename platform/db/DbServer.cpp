#include "platform/db/DbServer.h"

#include "platform/db/DbBackends.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbError.h"
#include "platform/db/DbReadScope.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

inline constexpr char SDbRestoreFailed[] = "بازيابي پايگاه اطلاعاتي \"%1\" ممكن نيست: %2";

// Marks the PostgreSQL databases that belong to this program, and those it
// detached.
const char* const kPgMarker = "vivur";
const char* const kPgDetachedMarker = "vivur-detached";
// Marks the databases a restore prepares.
const char* const kPgRestoreMarker = "vivur-restore";
// The application id of the SQLite files this program makes ("VivU").
const int kSqliteApplicationId = 0x56697655;

EDbError nameError(const QString& text) { return EDbError(text, DbErrorKind::Name); }

// What the administrator reads of a database name the server refuses.
const char SDbMissing[] = "پايگاه اطلاعاتي \"%1\" وجود ندارد.";
const char SDbBadName[] = "نام پايگاه اطلاعاتي \"%1\" نادرست است.";
const char SDbTaken[] = "پايگاه اطلاعاتي \"%1\" از قبل وجود دارد.";
const char SDbNotAFile[] = "فايل، پايگاه اطلاعاتي SQLite نيست.";
const char SDbNotDetached[] = "پايگاه اطلاعاتي \"%1\" در ميان پايگاههاي جدا شده نيست.";
QString FormatDbText(const char* text, const QString& name) { return QString::fromUtf8(text).arg(name); }

// The advisory lock of an SQLite database: every connection the server
// opens holds it shared for its life, in this process and in any other;
// dropping, renaming or detaching takes it exclusively without waiting and
// is refused while any connection holds it. It lies on a file of its own
// beside the database: closing a descriptor of the database file itself
// would drop the engine's own locks of the process.
QString lockPath(const QString& dbPath) { return dbPath + QStringLiteral("-lock"); }

class FileLock {
 public:
  // False: another holder keeps the lock in the other mode.
  bool take(const QString& dbPath, bool exclusive) {
    fd_ = ::open(QFile::encodeName(lockPath(dbPath)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
      throw EDbError(QString::fromUtf8("فايل قفل پايگاه اطلاعاتي \"%1\" باز نميشود: %2")
                         .arg(QFileInfo(dbPath).completeBaseName(), QString::fromLocal8Bit(strerror(errno))),
                     DbErrorKind::Connection);
    if (::flock(fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
      ::close(fd_);
      fd_ = -1;
      return false;
    }
    return true;
  }
  ~FileLock() {
    if (fd_ >= 0)
      ::close(fd_);
  }

 private:
  int fd_ = -1;
};

EDbError inUse(const QString& name) {
  return EDbError(QStringLiteral("Database \"%1\" is in use").arg(name));
}

// The exclusive lock of a database about to be dropped, renamed or moved.
std::unique_ptr<FileLock> lockExclusive(const QString& path, const QString& name) {
  auto lock = std::make_unique<FileLock>();
  if (!lock->take(path, true))
    throw inUse(name);
  return lock;
}

// The shared lock follows the connection's life.
std::unique_ptr<DbConnection> locked(const QString& path, const QString& name,
                                     const std::function<std::unique_ptr<DbConnection>()>& open) {
  auto lock = std::make_shared<FileLock>();
  if (!lock->take(path, false))
    throw inUse(name);
  auto c = open();
  c->attach(lock);
  return c;
}

void removeSqliteFiles(const QString& path) {
  QFile::remove(path + QStringLiteral("-wal"));
  QFile::remove(path + QStringLiteral("-shm"));
  QFile::remove(path);
}

}  // namespace

DbServer::DbServer(DbServerConfig config) : config_(std::move(config)) {}
DbServer::~DbServer() = default;

bool DbServer::isValidDatabaseName(const QString& name) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]{0,62}$"));
  return re.match(name).hasMatch();
}

void DbServer::checkDatabaseName(const QString& name) {
  if (!isValidDatabaseName(name))
    throw nameError(FormatDbText(SDbBadName, name));
}

QString DbServer::sqlitePath(const QString& name) const {
  return QDir(config_.DataFolder).filePath(name + QStringLiteral(".db"));
}

namespace {
// Maintenance connection of a PostgreSQL server.
std::unique_ptr<DbConnection> maintenance(const DbServerConfig& cfg) {
  return DbOpenPostgres(cfg.MaintenanceDatabase, cfg);
}

QString dsPgIdent(const QString& name) {
  DbServer::checkDatabaseName(name);
  return QLatin1Char('"') + name + QLatin1Char('"');
}

// Whether a PostgreSQL server holds a database of the name, ours, detached
// or another program's: the engine refuses to give it to a second one.
bool pgHolds(DbConnection& maintenance, const QString& name) {
  return maintenance.scalar(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"), {DbValue(name)})
             .toInt64() > 0;
}

// Whether a database of the name is in the way of a new one.
bool nameTaken(const DbServer& server, const QString& name) {
  if (server.config().Backend == DbBackend::SQLite)
    return server.exists(name);
  return pgHolds(*maintenance(server.config()), name);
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
    throw nameError(FormatDbText(SDbMissing, name));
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
        throw nameError(FormatDbText(SDbTaken, name));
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
  if (pgHolds(*c, name))
    throw nameError(FormatDbText(SDbTaken, name));
  // From template1: the cluster's preparation revokes there what a client
  // role may not execute (scripts/pg-client-role.sql), and a new database
  // inherits it.
  c->executeBatch(QStringLiteral("CREATE DATABASE %1 TEMPLATE template1 ENCODING 'UTF8'").arg(dsPgIdent(name)));
  c->executeBatch(QStringLiteral("COMMENT ON DATABASE %1 IS '%2'").arg(dsPgIdent(name), QLatin1String(kPgMarker)));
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
    auto lock = lockExclusive(path, name);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    if (!QFile::remove(path))
      throw EDbError(QStringLiteral("Cannot drop database \"%1\"").arg(name));
    QFile::remove(lockPath(path));
    return;
  }
  auto c = maintenance(config_);
  c->executeBatch(QStringLiteral("DROP DATABASE %1").arg(dsPgIdent(name)));
}

void DbServer::renameDatabase(const QString& oldName, const QString& newName) {
  checkListed(oldName);
  checkDatabaseName(newName);
  if (nameTaken(*this, newName))
    throw nameError(FormatDbText(SDbTaken, newName));
  if (config_.Backend == DbBackend::SQLite) {
    QString from = sqlitePath(oldName), to = sqlitePath(newName);
    auto lock = lockExclusive(from, oldName);
    // Checkpoint the log into the file first so the file alone is the database.
    {
      auto c = DbOpenSqlite(from, oldName, config_, false);
      c->executeBatch(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QFile::remove(from + QStringLiteral("-wal"));
    QFile::remove(from + QStringLiteral("-shm"));
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
      throw EDbError(QString::fromUtf8("تغيير نام پايگاه اطلاعاتي \"%1\" ممكن نيست.").arg(oldName));
    QFile::remove(from);
    QFile::remove(lockPath(from));
    return;
  }
  auto c = maintenance(config_);
  c->executeBatch(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(dsPgIdent(oldName), dsPgIdent(newName)));
}

std::unique_ptr<DbConnection> DbServer::open(const QString& name, DbAccess access) const {
  if (config_.Backend == DbBackend::SQLite) {
    checkListed(name);
    QString path = sqlitePath(name);
    auto c = locked(path, name, [&] { return DbOpenSqlite(path, name, config_, false, access); });
    DbRunDatabaseHooks(*c);
    DbPrepareReadConfinement(*c, {});
    return c;
  }
  // The database itself tells whether it is one of ours: one connection
  // instead of a look at the list first.
  checkDatabaseName(name);
  const auto missing = [&] { return nameError(FormatDbText(SDbMissing, name)); };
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
    // Tables the hooks protect anew gain their policies as the client is
    // confined.
    DbRunDatabaseHooks(*c);
    DbConfineClient(*c, [&] { return DbOpenPostgres(name, config_); });
    DbPrepareReadConfinement(*c, [config = config_, name] { return DbOpenPostgres(name, config); });
  }
  return c;
}

QString DbServer::newPrivateFile(const QString& hint) const {
  QDir().mkpath(config_.DataFolder);
  ::chmod(QFile::encodeName(config_.DataFolder).constData(), 0700);
  static QAtomicInt serial;
  for (;;) {
    const QString path = QDir(config_.DataFolder)
                             .filePath(QStringLiteral(".new-%1-%2-%3.tmp")
                                           .arg(hint)
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(serial.fetchAndAddRelaxed(1)));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST)
      throw EDbError(QStringLiteral("Cannot create a file in the data folder: %1").arg(QString::fromLocal8Bit(strerror(errno))),
                     DbErrorKind::Connection);
  }
}

void DbServer::listFile(const QString& from, const QString& name) {
  // A hard link refuses a taken name where a rename would replace it.
  if (::link(QFile::encodeName(from).constData(), QFile::encodeName(sqlitePath(name)).constData()) != 0) {
    if (errno == EEXIST)
      throw nameError(FormatDbText(SDbTaken, name));
    throw EDbError(QString::fromUtf8("فايلهاي پايگاه اطلاعاتي \"%1\" خوانده نميشوند: %2")
                       .arg(name, QString::fromLocal8Bit(strerror(errno))));
  }
  QFile::remove(from);
}

namespace {
// Writes the log of an SQLite file into it, so that the file alone is the
// database, and closes it.
void checkpoint(std::unique_ptr<DbConnection> c, const QString& path) {
  c->executeBatch(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  c.reset();
  QFile::remove(path + QStringLiteral("-wal"));
  QFile::remove(path + QStringLiteral("-shm"));
}

void writeFile(const QString& path, const QByteArray& bytes) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  for (qsizetype done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    ok = n > 0;
    done += ok ? n : 0;
  }
  ok = ok && ::fsync(fd) == 0;
  if (fd >= 0)
    ::close(fd);
  if (!ok)
    throw EDbError(
        QString::fromUtf8("در پوشه اطلاعات فايل نوشته نميشود: %1").arg(QString::fromLocal8Bit(strerror(errno))));
}

// The engine's online backup of one file into another. A copy that is not
// durable (read once and removed) skips its journal and its flushes to the
// disk.
void backupFile(const QString& from, const QString& to, bool durable = true) {
  sqlite3 *src = nullptr, *dst = nullptr;
  QString error;
  if (sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_open_v2(QFile::encodeName(to).constData(), &dst, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    error = QString::fromUtf8(sqlite3_errmsg(src && sqlite3_errcode(src) != SQLITE_OK ? src : dst));
  } else if (!durable && sqlite3_exec(dst, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr,
                                      nullptr) != SQLITE_OK) {
    error = QString::fromUtf8(sqlite3_errmsg(dst));
  } else if (sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main")) {
    const int rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE)
      error = QString::fromUtf8(sqlite3_errstr(rc));
  } else {
    error = QString::fromUtf8(sqlite3_errmsg(dst));
  }
  sqlite3_close_v2(src);
  sqlite3_close_v2(dst);
  if (!error.isEmpty())
    throw EDbError(QString::fromUtf8("نسخه برداري از پايگاه اطلاعاتي ممكن نيست: %1").arg(error));
}

// Whether anyone else is connected to the database, given a few seconds
// to go, as the engine waits before a drop: a session just closed leaves
// the server's list a moment later.
// Clients only: the engine itself stops an autovacuum worker in the way of
// a rename or drop.
bool pgOthersConnected(DbConnection& maintenance, const QString& name) {
  for (int i = 0; i < 50; ++i) {
    if (maintenance
            .scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = ? AND pid <> pg_backend_pid() "
                                   "AND backend_type = 'client backend'"),
                    {DbValue(name)})
            .toInt64() == 0)
      return false;
    QThread::msleep(100);
  }
  return true;
}

void pgMark(DbConnection& maintenance, const QString& name, const char* marker) {
  maintenance.executeBatch(
      QStringLiteral("COMMENT ON DATABASE %1 IS '%2'").arg(dsPgIdent(name), QLatin1String(marker)));
}

// Opens an SQLite file about to be listed, lets the caller look at it and
// writes its log into it; a file the engine finds damaged is told so.
void checkAndSettle(const QString& path, const QString& name, const DbServerConfig& cfg,
                    const std::function<void(DbConnection&)>& check) {
  try {
    auto c = DbOpenSqlite(path, name, cfg, false);
    if (check)
      check(*c);
    checkpoint(std::move(c), path);
  } catch (const EDbError& e) {
    if (!IsDamagedDatabaseError(e))
      throw;
    throw DbDamagedError(e.NativeMessage);
  }
}
}  // namespace

void DbServer::copyDatabase(const QString& source, const QString& name,
                            const std::function<void(DbConnection&)>& fill) {
  checkListed(source);
  checkDatabaseName(name);
  if (config_.Backend == DbBackend::SQLite) {
    if (exists(name))
      throw nameError(FormatDbText(SDbTaken, name));
    const QString tmp = newPrivateFile(name);
    try {
      {
        // The source's shared lock for the copy's time.
        auto reading = open(source);
        backupFile(sqlitePath(source), tmp);
      }
      auto c = DbOpenSqlite(tmp, name, config_, false);
      c->executeBatch(QStringLiteral("PRAGMA application_id = %1").arg(kSqliteApplicationId));
      fill(*c);
      checkpoint(std::move(c), tmp);
      listFile(tmp, name);
    } catch (...) {
      removeSqliteFiles(tmp);
      throw;
    }
    return;
  }
  auto m = maintenance(config_);
  if (pgHolds(*m, name))
    throw nameError(FormatDbText(SDbTaken, name));
  // The engine refuses, after its own wait, while anyone is connected to
  // the source.
  m->executeBatch(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(dsPgIdent(name), dsPgIdent(source)));
  try {
    pgMark(*m, name, kPgMarker);
    // The copy holds the source's grants and row policies; what a source
    // lacks the first client connection gives (DbConfineClient).
    auto n = DbOpenPostgres(name, config_);
    fill(*n);
  } catch (...) {
    try {
      m->executeBatch(QStringLiteral("DROP DATABASE %1").arg(dsPgIdent(name)));
    } catch (const Exception&) {
    }
    throw;
  }
}

QString DbServer::detachedFolder() const { return QDir(config_.DataFolder).filePath(QStringLiteral("detached")); }

QString DbServer::detachDatabase(const QString& name) {
  checkListed(name);
  if (config_.Backend == DbBackend::SQLite) {
    const QString path = sqlitePath(name);
    auto lock = lockExclusive(path, name);
    checkpoint(DbOpenSqlite(path, name, config_, false), path);
    const QString folder = detachedFolder();
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    // A file detached earlier under the same name is kept: the new one
    // takes the first free name after it.
    QString target = QDir(folder).filePath(name + QStringLiteral(".db"));
    for (int n = 2; QFileInfo::exists(target); ++n)
      target = QDir(folder).filePath(QStringLiteral("%1_%2.db").arg(name.left(58)).arg(n));
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
      throw EDbError(QString::fromUtf8("جدا كردن پايگاه اطلاعاتي \"%1\" ممكن نيست: %2")
                         .arg(name, QString::fromLocal8Bit(strerror(errno))));
    QFile::remove(lockPath(path));
    return target;
  }
  auto m = maintenance(config_);
  // Closed to new connections first, then refused while anyone stays.
  m->executeBatch(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(dsPgIdent(name)));
  if (pgOthersConnected(*m, name)) {
    m->executeBatch(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(dsPgIdent(name)));
    throw inUse(name);
  }
  pgMark(*m, name, kPgDetachedMarker);
  return name;
}

QStringList DbServer::detachedDatabases() const {
  QStringList out;
  if (config_.Backend == DbBackend::SQLite) {
    for (const QFileInfo& fi : QDir(detachedFolder()).entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Name))
      if (isValidDatabaseName(fi.completeBaseName()))
        out.append(fi.completeBaseName());
    return out;
  }
  auto c = maintenance(config_);
  auto cur = c->query(QStringLiteral("SELECT datname FROM pg_database d WHERE NOT datistemplate "
                                     "AND shobj_description(d.oid, 'pg_database') = ? ORDER BY datname"),
                      {DbValue(kPgDetachedMarker)});
  while (cur->next())
    out.append(cur->value(0).toString());
  return out;
}

void DbServer::attachDetached(const QString& detached, const QString& name,
                              const std::function<void(DbConnection&)>& check) {
  checkDatabaseName(detached);
  checkDatabaseName(name);
  if (!detachedDatabases().contains(detached))
    throw nameError(FormatDbText(SDbNotDetached, detached));
  // On PostgreSQL a detached database attached under its own name holds
  // that name already.
  if ((config_.Backend == DbBackend::SQLite || name != detached) && nameTaken(*this, name))
    throw nameError(FormatDbText(SDbTaken, name));
  if (config_.Backend == DbBackend::SQLite) {
    const QString from = QDir(detachedFolder()).filePath(detached + QStringLiteral(".db"));
    const QString tmp = newPrivateFile(name);
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(tmp).constData()) != 0)
      throw EDbError(QString::fromUtf8("اتصال پايگاه اطلاعاتي \"%1\" ممكن نيست: %2")
                         .arg(detached, QString::fromLocal8Bit(strerror(errno))));
    try {
      checkAndSettle(tmp, name, config_, check);
      listFile(tmp, name);
    } catch (...) {
      // Back where it was, as it was.
      QFile::remove(tmp + QStringLiteral("-shm"));
      ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(from).constData());
      throw;
    }
    return;
  }
  auto m = maintenance(config_);
  m->executeBatch(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(dsPgIdent(detached)));
  try {
    {
      auto n = DbOpenPostgres(detached, config_);
      check(*n);
    }
    if (detached != name)
      m->executeBatch(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(dsPgIdent(detached), dsPgIdent(name)));
    pgMark(*m, name, kPgMarker);
  } catch (...) {
    try {
      m->executeBatch(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(dsPgIdent(detached)));
    } catch (const Exception&) {
    }
    throw;
  }
}

void DbServer::attachFile(const QString& name, const QByteArray& data, const QByteArray& wal,
                          const std::function<void(DbConnection&)>& check) {
  if (config_.Backend != DbBackend::SQLite)
    throw EDbError(QStringLiteral("A PostgreSQL server attaches its own detached databases only"));
  checkDatabaseName(name);
  if (exists(name))
    throw nameError(FormatDbText(SDbTaken, name));
  static const QByteArray header("SQLite format 3", 16);
  if (!data.startsWith(header) || data.size() < 512)
    throw EDbError(QString::fromUtf8(SDbNotAFile));
  const QString tmp = newPrivateFile(name);
  try {
    writeFile(tmp, data);
    if (!wal.isEmpty())
      writeFile(tmp + QStringLiteral("-wal"), wal);
    // Bytes without a log that nobody asked to see are listed as written:
    // opening them would only read their schema once more.
    if (check || !wal.isEmpty())
      checkAndSettle(tmp, name, config_, check);
    listFile(tmp, name);
  } catch (...) {
    removeSqliteFiles(tmp);
    throw;
  }
}

void DbServer::copyInto(const QString& name, const std::function<void(const char*, qint64)>& sink) const {
  const QString copy = copyToPrivateFile(name);
  try {
    QFile f(copy);
    if (!f.open(QIODevice::ReadOnly))
      throw EDbError(QString::fromUtf8("نسخه پايگاه اطلاعاتي خوانده نميشود: %1").arg(f.errorString()));
    QByteArray buf(4 * 1024 * 1024, Qt::Uninitialized);
    for (qint64 n; (n = f.read(buf.data(), buf.size())) > 0;)
      sink(buf.constData(), n);
  } catch (...) {
    removeSqliteFiles(copy);
    throw;
  }
  removeSqliteFiles(copy);
}

QString DbServer::copyToPrivateFile(const QString& name) const {
  if (config_.Backend != DbBackend::SQLite)
    throw EDbError(QStringLiteral("A PostgreSQL database is copied by its own tools"));
  checkListed(name);
  const QString tmp = newPrivateFile(name);
  try {
    // The source's shared lock for the copy's time.
    auto reading = open(name);
    backupFile(sqlitePath(name), tmp, false);
  } catch (...) {
    removeSqliteFiles(tmp);
    throw;
  }
  return tmp;
}

namespace {
QString pgRestoreTargetName(const QString& name) { return name.left(59) + QStringLiteral("_rst"); }

QString pgMarkOf(DbConnection& maintenance, const QString& name) {
  auto cur = maintenance.query(
      QStringLiteral("SELECT coalesce(shobj_description(oid, 'pg_database'), '') FROM pg_database WHERE datname = ?"),
      {DbValue(name)});
  return cur->next() ? cur->value(0).toString() : QString();
}

bool pgDatabaseThere(DbConnection& maintenance, const QString& name) {
  return maintenance.scalar(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"), {DbValue(name)})
             .toInt64() > 0;
}
}  // namespace

QString DbServer::createRestoreTarget(const QString& name) {
  checkListed(name);
  if (config_.Backend == DbBackend::SQLite)
    return newPrivateFile(name);
  const QString target = pgRestoreTargetName(name);
  auto m = maintenance(config_);
  if (pgDatabaseThere(*m, target)) {
    if (pgMarkOf(*m, target) != QLatin1String(kPgRestoreMarker))
      throw nameError(QStringLiteral("Database \"%1\" is in the way of the restore").arg(target));
    m->executeBatch(QStringLiteral("DROP DATABASE %1").arg(dsPgIdent(target)));
  }
  m->executeBatch(QStringLiteral("CREATE DATABASE %1 TEMPLATE template1 ENCODING 'UTF8'").arg(dsPgIdent(target)));
  pgMark(*m, target, kPgRestoreMarker);
  return target;
}

std::unique_ptr<DbConnection> DbServer::openRestoreTarget(const QString& target) const {
  if (config_.Backend == DbBackend::SQLite)
    return DbOpenSqlite(target, QFileInfo(target).fileName(), config_, false);
  checkDatabaseName(target);
  auto m = maintenance(config_);
  if (pgMarkOf(*m, target) != QLatin1String(kPgRestoreMarker))
    throw nameError(QStringLiteral("Database \"%1\" is not a restore's").arg(target));
  return DbOpenPostgres(target, config_);
}

void DbServer::dropRestoreTarget(const QString& target) {
  if (config_.Backend == DbBackend::SQLite) {
    removeSqliteFiles(target);
    return;
  }
  auto m = maintenance(config_);
  if (pgMarkOf(*m, target) == QLatin1String(kPgRestoreMarker))
    m->executeBatch(QStringLiteral("DROP DATABASE %1").arg(dsPgIdent(target)));
}

void DbServer::replaceDatabase(const QString& name, const QString& target) {
  checkListed(name);
  if (config_.Backend == DbBackend::SQLite) {
    const QString path = sqlitePath(name);
    // The target alone is the new database.
    checkpoint(DbOpenSqlite(target, name, config_, false), target);
    QString aside;
    {
      auto lock = lockExclusive(path, name);
      aside = newPrivateFile(name + QStringLiteral("-old"));
      checkpoint(DbOpenSqlite(path, name, config_, false), path);
      if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
        QFile::remove(aside);
        throw EDbError(QString::fromUtf8(SDbRestoreFailed).arg(name, QString::fromLocal8Bit(strerror(errno))));
      }
      if (::rename(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(strerror(errno));
        ::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData());
        throw EDbError(QString::fromUtf8(SDbRestoreFailed).arg(name, why));
      }
    }
    try {
      open(name)->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (...) {
      // The old file back in its place.
      auto lock = lockExclusive(path, name);
      QFile::remove(path + QStringLiteral("-wal"));
      QFile::remove(path + QStringLiteral("-shm"));
      ::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData());
      throw;
    }
    QFile::remove(aside);
    return;
  }
  auto m = maintenance(config_);
  if (pgMarkOf(*m, target) != QLatin1String(kPgRestoreMarker))
    throw nameError(QStringLiteral("Database \"%1\" is not a restore's").arg(target));
  if (pgOthersConnected(*m, name))
    throw inUse(name);
  QString old = name.left(55) + QStringLiteral("_old");
  for (int n = 2; pgDatabaseThere(*m, old); ++n)
    old = name.left(50) + QStringLiteral("_old%1").arg(n);
  // The engine refuses the rename while anyone is connected: then nothing
  // has changed.
  try {
    m->executeBatch(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(dsPgIdent(name), dsPgIdent(old)));
  } catch (const EDbError& e) {
    if (e.Kind == DbErrorKind::Connection)
      throw;
    throw inUse(name);
  }
  pgMark(*m, old, kPgRestoreMarker);
  try {
    m->executeBatch(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(dsPgIdent(target), dsPgIdent(name)));
  } catch (...) {
    m->executeBatch(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(dsPgIdent(old), dsPgIdent(name)));
    pgMark(*m, name, kPgMarker);
    throw;
  }
  pgMark(*m, name, kPgMarker);
  {
    auto n = DbOpenPostgres(name, config_);
    DbGrantClientReads(*n);
  }
  m->executeBatch(QStringLiteral("DROP DATABASE %1").arg(dsPgIdent(old)));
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
  // The all-rows role: a role of its own as confined as the client role,
  // that no other role may become. A cluster without it is served by the
  // client role alone.
  const QString allRows = config_.ClientAllRowsUser;
  if (allRows.isEmpty())
    return;
  if (allRows == own || allRows == config_.ClientUser)
    throw EDbError(
        QStringLiteral("The role for callers who read every row must be a role of its own, not \"%1\"").arg(allRows),
        DbErrorKind::Permission);
  if (c->scalar(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = ?"), {DbValue(allRows)}).toInt64() == 0)
    return;
  QStringList allRowsFaults = DbRoleFaults(*c, allRows);
  const QString members =
      c->scalar(QStringLiteral(
                    "SELECT coalesce(string_agg(m.rolname, ', ' ORDER BY m.rolname), '') FROM pg_auth_members a "
                    "JOIN pg_roles r ON r.oid = a.roleid JOIN pg_roles m ON m.oid = a.member WHERE r.rolname = ?"),
                {DbValue(allRows)})
          .toString();
  if (!members.isEmpty())
    allRowsFaults << QStringLiteral("has the members %1").arg(members);
  if (!allRowsFaults.isEmpty())
    throw EDbError(QStringLiteral("The role for callers who read every row \"%1\" is not confined: %2")
                       .arg(allRows, allRowsFaults.join(QStringLiteral("; "))),
                   DbErrorKind::Permission);
}

