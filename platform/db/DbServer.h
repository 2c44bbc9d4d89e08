// The databases of one server: an SQLite data folder (one file per
// information system) or a PostgreSQL cluster (one database per information
// system). A database is named, never addressed by a path: a name is checked
// (letters, digits, "_"; at most 63) and opened only when the server lists it.
#pragma once

#include "platform/db/DbConnection.h"

#include <QString>
#include <QStringList>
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
  // role membership. Nothing to check on SQLite.
  void checkAccounts(DbSuperuserAccount superuser) const;

  static bool isValidDatabaseName(const QString& name);
  // EDbError (kind Name) for a name that is not valid.
  static void checkDatabaseName(const QString& name);

 private:
  QString sqlitePath(const QString& name) const;
  void checkListed(const QString& name) const;
  DbServerConfig config_;
};
