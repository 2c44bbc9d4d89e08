// The databases of one server: an SQLite data folder (one file per
// information system) or a PostgreSQL cluster (one database per information
// system). A database is named, never addressed by a path: a name is checked
// (letters, digits, "_", and "$" after the first character; at most 63) and
// opened only when the server lists it.
//
// SQLite: every connection holds a shared advisory lock on its database
// (a "-lock" file beside it) for its life, in whatever process opened it;
// a drop, rename or detach takes the lock exclusively without waiting and
// is refused while anyone holds it. New files are the account's alone
// (0600, in a 0700 folder).
#pragma once

#include "platform/db/DbConnection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct DbServerConfig {
  DbBackend Backend = DbBackend::SQLite;
  // SQLite: the folder that holds the database files.
  QString DataFolder;
  // PostgreSQL: host name or socket folder, port, account. The password is
  // never logged nor put into a message.
  QString Host;
  int Port = 5432;
  QString User;
  QString Password;
  // PostgreSQL: the login role that runs the statements a client wrote
  // (DbClientAccess.h), authenticated like User. It must be a role of its
  // own: no superuser or other attribute, member of no role.
  QString ClientUser;
  QString ClientPassword;
  // PostgreSQL: the login role that runs them for a caller who may read
  // every row of the document tables (DbReadScope.h), authenticated the same
  // way; a role of its own like ClientUser. Empty: every caller's statements
  // run as ClientUser.
  QString ClientAllRowsUser;
  QString ClientAllRowsPassword;
  QString MaintenanceDatabase = QStringLiteral("postgres");
  int ConnectTimeout = 10;  // seconds
  // SQLite: how long a statement waits for another writer, milliseconds.
  int BusyTimeoutMs = 5000;
  // Base command time-out of the connections opened, seconds.
  int CommandTimeout = 30;
};

// Whether the server may work through a PostgreSQL superuser account.
enum class DbSuperuserAccount { Refuse, Allow };

class DbServer {
 public:
  explicit DbServer(DbServerConfig config);
  ~DbServer();

  const DbServerConfig& config() const { return config_; }
  DbBackend backend() const { return config_.Backend; }

  // The program's databases on this server, sorted.
  QStringList databases() const;
  bool exists(const QString& name) const;
  // An empty database; EDbError when the name is refused or taken.
  void createDatabase(const QString& name);
  void dropDatabase(const QString& name);
  void renameDatabase(const QString& oldName, const QString& newName);
  // A copy of a listed database under a new name, filled by fill before it
  // is listed; when fill raises, nothing is left. SQLite copies the file
  // through the engine's online backup into a file of the data folder that
  // is not listed, then renames it; PostgreSQL creates the database from
  // the source as its template (no one may be connected to the source).
  void copyDatabase(const QString& source, const QString& name, const std::function<void(DbConnection&)>& fill);
  // Takes a database off the list and keeps its data: SQLite moves the file
  // (its log checkpointed into it) into detachedFolder(); PostgreSQL marks
  // the database detached and closes it to connections. Returns where it
  // is: the file's path or the database's name.
  QString detachDatabase(const QString& name);
  // The detached databases, by name, sorted.
  QStringList detachedDatabases() const;
  // SQLite: the folder of the detached files, inside the data folder.
  QString detachedFolder() const;
  // Lists a detached database under a name; check sees it first, and when
  // check raises it stays detached as it was.
  void attachDetached(const QString& detached, const QString& name,
                      const std::function<void(DbConnection&)>& check);
  // SQLite: lists the bytes of a database file (with its log, when it had
  // one) under a name; the file is written into the data folder unlisted,
  // its log checkpointed into it, and listed only after check passed. A
  // file that is not an SQLite database is refused before it is opened.
  // Without a check (an empty function) and without a log the file is
  // listed as written, unopened: the caller vouches for its bytes.
  void attachFile(const QString& name, const QByteArray& data, const QByteArray& wal,
                  const std::function<void(DbConnection&)>& check);
  // ---- backups and their restore ----
  // SQLite: a consistent image of a listed database's file (the engine's
  // online backup into a private file of the data folder, removed after),
  // handed to the sink in large pieces from first byte to last.
  void copyInto(const QString& name, const std::function<void(const char*, qint64)>& sink) const;
  // Where a restore over a listed database is prepared, unlisted: SQLite a
  // new file of the data folder (its path), PostgreSQL an empty database
  // (its name), what an earlier restore left there dropped first.
  QString createRestoreTarget(const QString& name);
  std::unique_ptr<DbConnection> openRestoreTarget(const QString& target) const;
  void dropRestoreTarget(const QString& target);
  // Puts a restore target in place of a listed database and removes the
  // old data. Refused (EDbError, the database as it was) while anyone holds
  // a connection to it: SQLite takes the database's lock exclusively, sets
  // the old file aside, renames the target in, drops the old log, and
  // removes the old file only once the new one opens; PostgreSQL swaps the
  // names, marks the new one listed, grants the client role its reads, and
  // drops the old one.
  void replaceDatabase(const QString& name, const QString& target);
  // A connection to a listed database. A client connection refuses to read
  // the secret columns; on PostgreSQL it logs in as ClientUser, and opens
  // only when that role is confined (EDbError otherwise, see
  // DbClientAccess.h).
  std::unique_ptr<DbConnection> open(const QString& name, DbAccess access = DbAccess::Server) const;
  // PostgreSQL: a connection to the maintenance database, for what concerns
  // the server itself (its version, the catalogue). EDbError on SQLite,
  // which has no such database.
  std::unique_ptr<DbConnection> openMaintenance() const;

  // The accounts the server works with, checked before it serves:
  // PostgreSQL refuses (EDbError) a superuser User unless allowed, and a
  // ClientUser that is missing, the same as User, or holds any attribute or
  // role membership, and a ClientAllRowsUser the same as either, or that
  // the cluster has with an attribute, a membership or members of its own.
  // Nothing to check on SQLite.
  void checkAccounts(DbSuperuserAccount superuser) const;

  static bool isValidDatabaseName(const QString& name);
  // EDbError (kind Name) for a name that is not valid.
  static void checkDatabaseName(const QString& name);

 private:
  QString sqlitePath(const QString& name) const;
  // A new file of the data folder that the list does not show.
  QString newPrivateFile(const QString& hint) const;
  // The copy copyInto reads; the caller removes it.
  QString copyToPrivateFile(const QString& name) const;
  void listFile(const QString& from, const QString& name);
  void checkListed(const QString& name) const;
  DbServerConfig config_;
};
