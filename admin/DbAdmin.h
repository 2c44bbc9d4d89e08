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

#include "admin/BackupFile.h"
#include "admin/SysInfRec.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class DbServer;
class DbConnection;

// A database without the system table, or with the table but no row.
VIVUR_DECLARE_EXCEPTION(EAdminNoSysInf, Exception);

// The application kind of this program: the row of _orva_SysInf it owns.
inline constexpr int AdminAppKind = 1;

// The base databases: the accounting window's shipped definitions and the
// shadow copy of its refresh. A new information system is a copy of the
// first.
inline constexpr char SVivURZeroDBName[] = "_VivURZeroPelo";
inline constexpr char SVivURShadowZeroDBName[] = "_VivUR_ZeroShadow";
// The base database while it is being built, hidden ("$") and left out of
// every list.
inline constexpr char SVivURZeroDBBuildName[] = "_VivURZeroPelo$new";
// The main currency of the base database.
inline constexpr char SBaseMainCurrency[] = "ريال";
// The one department of the base database, code 1: a voucher, a user's
// default and the range dialogs' single department need one from the
// first day.
inline constexpr char SBaseDeptName[] = "مركزي";
inline constexpr int BaseDeptCode = 1;

// What a consistency check found.
struct TDBCheckReport {
  // One line per fault the engine reported.
  QStringList Errors;
  // Why a part of the check could not run (PostgreSQL without amcheck).
  QString Note;
};

// The tables whose indexes the reindex rebuilds, before the payroll
// transaction tables of each transaction kind; those of modules a
// database lacks are passed over.
const QStringList& ReindexTables();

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

// What a backup is taken with: its title, its restrictions and, when it is
// protected, the password (never stored).
struct TBackupRequest {
  QString Title;
  bool SameServerOnly = false;
  QString Password;
};

// A backup file as the server reads it: its header, and how it stands to
// this server and the database it would be restored over.
struct TBackupIdentity {
  TBackupHeader Header;
  bool ServerDiffers = false;
  bool DatabaseDiffers = false;
};

// The figures of a database's statistics: its key dates and, per figure
// (named as its label without "lbl_": "ArtCount", "WMainInf", ...), the
// counts the figure shows, in their order; a table the database lacks
// counts 0.
struct TDBStatistics {
  bool StartDateIsFarsi = true;
  TDateTime StartDate = 0;    // 0: none
  TDateTime PostedDate = 0;
  TDateTime LockedDate = 0;
  TDateTime LastArtDate = 0;
  // The day of the last full backup in the server's backup log; 0: never.
  TDateTime LastBackupDate = 0;
  bool WDateIsLatin = false;
  int WBaseYear = 0;
  int WBaseMonth = 0;  // 0-based
  // One line per file: the path and its size in bytes ("name (size)").
  QStringList Files;
  QHash<QString, QVector<qint64>> Figures;
  qint64 figure(const QString& name, int i = 0) const { return Figures.value(name).value(i); }
};

// The document tables of a deletion, in the order of their counts.
const QStringList& DocumentTables();

// A range of documents: one fiscal year (End the day before the next
// year's start) or, with both 0, all years.
struct TDocumentRange {
  TDateTime Start = 0;
  TDateTime End = 0;
  bool allYears() const { return Start == 0 && End == 0; }
};

// What the deletion dialog offers: the system's name and dates and the
// starts of the fiscal years from the start date up to the latest
// document (none without documents).
struct TDocumentYears {
  QString CompanyName;
  TDateTime StartDate = 0;
  bool StartDateIsFarsi = true;
  TDateTime PostedDate = 0;  // 0: none
  TDateTime LockedDate = 0;
  TDateTime LastDate = 0;  // the latest document; 0: none
  QVector<TDateTime> Years;
};

struct TCurrencyItem {
  int Num = 0;
  QString Name;
};

// Updates every column of the record in the one row of _orva_SysInf, on a
// connection inside its caller's transaction; a table without a row raises
// EAdminNoSysInf (an update of no row would read as done).
void WriteSysInfRow(DbConnection& connection, const TSysInfRec& rec);

// The first department in code order (dpt_Num), 0 when there is none.
int FirstDepartment(DbConnection& connection);
// A system without any department (the base, or one made before the base
// had one) gets the base's one, and its users without a department get it,
// inside the caller's transaction. A system that has departments keeps
// them and its users as they are.
void CompleteDepartments(DbConnection& connection);
// The caller who makes a new system becomes its first user, with every
// right, in the first department: on the remote server the account that
// authenticated, not the server's own. Inside the caller's transaction.
void AddCreatorAsUser(DbConnection& connection);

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

  // ---- which databases exist ----
  bool hasBase() const;
  // Builds the base database (the schema scripts with their steps, the main
  // currency, the system information's defaults, the shipped definitions
  // the modules registered, admin/ShippedDefinitions.h)
  // under a hidden name and puts it in place of the one there, if any.
  void installBase() const;
  // What keeps a new database from taking the name: on SQLite the file
  // "<name>.db" or its "-wal" lying in the data folder unlisted, on
  // PostgreSQL a database of that name that is not the program's. Empty
  // when nothing does.
  QString newDatabaseConflict(const QString& name) const;
  // A new information system: a copy of the base database with the record
  // as its system information, then more (the first user of a local
  // system), in one transaction. A failure leaves no database behind.
  void createFromBase(const QString& name, const TSysInfRec& rec,
                      const std::function<void(DbConnection&)>& more = {}) const;
  // Keeps the data off the list; returns where it went (SQLite: the file).
  QString detach(const QString& name) const;
  QStringList detached() const;
  // Lists a detached database, or the bytes of a database file (SQLite),
  // under a name, after checking that it is sound and holds an information
  // system of this program; a file that fails stays out of the list.
  void attachDetached(const QString& detached, const QString& name) const;
  void attachFile(const QString& name, const QByteArray& data, const QByteArray& wal) const;
  // Removes the database with its files.
  void drop(const QString& name) const;
  void rename(const QString& oldName, const QString& newName) const;
  // The engine's consistency check (SQLite integrity and foreign keys;
  // PostgreSQL amcheck when installed).
  TDBCheckReport check(const QString& name) const;
  // ---- backups ----
  // The description lines of a backup of the database: the restrictions,
  // CN, DV, PN, then the accounting lines (start date, its calendar, the
  // vouchers of each owning module, the final posting date).
  QString backupDescription(const QString& name, bool sameServerOnly, bool passwordProtected) const;
  // Writes the backup file of a listed database; a failure leaves no file.
  void backup(const QString& name, const QString& file, const TBackupRequest& request) const;
  // The header of a backup file and how it stands to this server and to
  // the database named (empty: none).
  TBackupIdentity identify(const QString& file, const QString& currentDB) const;
  // Reads the whole backup: its digest, and its payload as the engine
  // checks it (SQLite: the database's integrity and its system information
  // of this program at the version it names; PostgreSQL: the archive's
  // list and a full read). EBackupFile says what is wrong.
  void verify(const QString& file, const QString& password) const;
  // Puts the backup in place of a listed database: refused (the database
  // unchanged) for another program's or engine's backup, one newer than the
  // program, one bound to another server, a wrong password, a damaged file,
  // or while anyone holds a connection to the database.
  void restore(const QString& name, const QString& file, const QString& password) const;
  // This server machine's name, as backups record it.
  static QString serverName();

  // ---- shipped definitions ----
  // Copies from a base database (source) the shipped definitions the
  // database lacks and, by the option bits, overwrites its own shipped
  // ones: 2 form definitions, 4 column sets, 8 print templates without a
  // parent, 16 those with one (1, inserting, is always done); with
  // instancesToo the stored instances as well. One transaction: a failure
  // changes nothing. Users' own definitions (no maker id) are not touched.
  void refreshDefinitions(const QString& name, const QString& source, int options, bool instancesToo) const;

  // ---- statistics and document deletion ----
  // Every figure of the statistics, read in one read-only transaction.
  TDBStatistics statistics(const QString& name) const;
  TDocumentYears documentYears(const QString& name) const;
  // The range of the year of that index in documentYears, or of all years
  // (yearIndex < 0); an index past the list raises.
  TDocumentRange documentRange(const QString& name, int yearIndex) const;
  // The documents of the range in each table of DocumentTables().
  QVector<qint64> countDocuments(const QString& name, const TDocumentRange& range) const;
  // Deletes every document of the range with its lines and clears what
  // refers to them, in one transaction, the connection marked as running an
  // administration job; with all years the final posting and protection
  // dates are cleared first. beforePart is called before each of the 18
  // parts with its number (a test fails one there). A failure changes
  // nothing.
  void deleteDocuments(const QString& name, const TDocumentRange& range,
                       const std::function<void(int part)>& beforePart = {}) const;

  // Rebuilds the indexes and statistics of the tables of ReindexTables()
  // that exist, in one transaction, then compacts the database.
  void reindex(const QString& name) const;

 protected:
  explicit DbAdmin(DbServer& server) : server_(server) {}
  std::unique_ptr<DbConnection> open(const QString& name) const;
  virtual TDBCheckReport engineCheck(DbConnection& conn) const = 0;
  // Compacts the database after a reindex, outside any transaction.
  virtual void compact(DbConnection& conn) const = 0;
  // The database's tables: lower-case name to the name it has.
  virtual QHash<QString, QString> tables(DbConnection& conn) const = 0;
  // The database's files and their sizes (PostgreSQL: the database).
  virtual QStringList files(DbConnection& conn, const QString& name) const = 0;

 private:
  DbServer& server_;
};
