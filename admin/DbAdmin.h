// What the administration tool asks of the database engine behind a server:
// the engine's name and version, the databases the server lists with the
// description of each, and the system information and logo of one
// database. Every engine command of the tool goes through this interface,
// one implementation per backend; the windows never compose SQL.
//
//   auto admin = DbAdmin::For(server);
//   TSysInfRec rec = admin->readSysInf(QStringLiteral("_VivURPelo"));
//   rec.Name = ...;
//   admin->writeSysInf(QStringLiteral("_VivURPelo"), rec);
//
// A database is named, never addressed by a path, and opened only when the
// server lists it (DbServer::open). Each command works on a connection of
// its own, closed when the command ends, so that no file stays in use
// between commands. Failures are EDbError as the database layer raises
// them, and EAdminNoSysInf when a database has no system information.
#pragma once

#include "admin/SysInfRec.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class DbServer;
class DbConnection;

// A database without the system table, or with the table but no row.
VIVUR_DECLARE_EXCEPTION(EAdminNoSysInf, Exception);

// The application kind of this program: the row of _orva_SysInf it owns.
inline constexpr int AdminAppKind = 1;

struct TEngineInfo {
  QString Name;     // "SQLite", "PostgreSQL"
  QString Version;  // as the engine gives it ("3.40.1", "15.4")
  int Major = 0;
  // The oldest major version the program works with.
  int MinMajor = 0;
};

// One database as the administration window lists it.
struct TDBListRow {
  QString DBName;
  // False: its system information cannot be read (no table, no row); the
  // other fields are then empty.
  bool Readable = true;
  QString CompanyName;
  int Version = 0;
  TDateTime StartDate = 0;  // 0: none
  bool StartDateIsFarsi = true;
  TDateTime PostedDate = 0;  // 0: none
  bool operator==(const TDBListRow&) const = default;
};

struct TCurrencyItem {
  int Num = 0;
  QString Name;
};

// Updates every column of the record in the one row of _orva_SysInf, on a
// connection inside its caller's transaction; a table without a row raises
// EAdminNoSysInf (an update of no row would read as done).
void WriteSysInfRow(DbConnection& connection, const TSysInfRec& rec);

class DbAdmin {
 public:
  static std::unique_ptr<DbAdmin> For(DbServer& server);
  virtual ~DbAdmin();

  DbServer& server() const { return server_; }

  // "SQLite", "PostgreSQL": known without reaching the engine.
  virtual QString engineName() const = 0;
  // Raises EDbError of kind Connection when the engine cannot be reached
  // (a PostgreSQL server down, a data folder that cannot be used).
  virtual TEngineInfo engine() const = 0;

  // The databases the server lists, sorted.
  QStringList databases() const;
  // The list row of a listed database; none when its system information
  // belongs to another program. A database without the system table, or
  // whose table has no row, is unreadable; every other failure (a lost
  // connection, a lock) is raised as it is.
  std::optional<TDBListRow> describe(const QString& name) const;
  // orvsys_Version; EAdminNoSysInf without a row.
  int databaseVersion(const QString& name) const;
  // The single row; EAdminNoSysInf ("Could not read SysInf for %s") without one.
  TSysInfRec readSysInf(const QString& name) const;
  // Every column of the record in one update, in one transaction; a table
  // without a row raises EAdminNoSysInf and changes nothing.
  void writeSysInf(const QString& name, const TSysInfRec& rec) const;
  // The stored logo; false when there is no row. An empty logo reads as
  // empty bytes.
  bool readLogo(const QString& name, QByteArray& logo) const;
  // Empty bytes clear the logo.
  void writeLogo(const QString& name, const QByteArray& logo) const;
  // The currencies of a database (cu_Num, cu_Name), in number order.
  QVector<TCurrencyItem> currencies(const QString& name) const;

 protected:
  explicit DbAdmin(DbServer& server) : server_(server) {}
  std::unique_ptr<DbConnection> open(const QString& name) const;

 private:
  DbServer& server_;
};
