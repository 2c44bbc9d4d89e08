/*
 * Manages the information-system databases of one server: lists and describes them, reads and
 * writes their system row, builds the base database and copies new ones from it, attaches, checks
 * and reindexes. DbAdmin::For chooses the subclass for the backend; shared methods such as check
 * and reindex open a connection for the call and leave the engine's part to engineCheck, tables
 * and compact. Reading and writing the system row both walk SysInfColumns(), whose order ties
 * columns to values. A base must exist before createFromBase can copy it.
 */
#include "admin/DbAdmin.h"

#include "admin/ShippedDefinitions.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/SysUtils.h"
#include "server/ServerSchema.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

inline constexpr char SNoSysInfRead[] = "Could not read SysInf for %s";
inline constexpr char SNoSysInfWrite[] = "Could not write SysInf for %s";

// Whether a failed read says that the system table or one of its columns
// is not there: such a database has no system information of ours. A lost
// connection, a lock or a time-out says nothing about the database.
bool isMissingObject(const EDbError& e) { return e.Kind == DbErrorKind::Missing; }

// The columns come in the order of SysInfColumns(); readSysInf takes the values by position and
// depends on that.
QString selectList() {
  QStringList cols;
  for (const TSysInfColumn& c : SysInfColumns())
    cols << QString::fromLatin1(c.Column);
  return cols.join(QStringLiteral(", "));
}

// The one row of the system table, read with the given columns; a table or
// column that is not there, or a table without a row, is a database
// without system information.
std::unique_ptr<DbCursor> sysInfRow(DbConnection& conn, const QString& columns, const QString& name) {
  std::unique_ptr<DbCursor> cur;
  try {
    cur = conn.query(QStringLiteral("select %1 from _orva_SysInf").arg(columns));
  } catch (const EDbError& e) {
    if (!isMissingObject(e))
      throw;
    throw EAdminNoSysInf(FormatV(QString::fromLatin1(SNoSysInfRead), name));
  }
  if (!cur->next())
    throw EAdminNoSysInf(FormatV(QString::fromLatin1(SNoSysInfRead), name));
  // The cursor is handed over already standing on its row: callers take value(0) at once, and a
  // next() before that would skip the row. They also keep the connection alive while they read.
  return cur;
}

// The engine of an SQLite data folder: the library linked into the server.
class SqliteDbAdmin : public DbAdmin {
 public:
  using DbAdmin::DbAdmin;
  QString engineName() const override { return QStringLiteral("SQLite"); }
  TEngineInfo engine() const override {
    // The folder is the server: one that cannot be read and written is
    // an engine that cannot be used.
    const QFileInfo folder(server().config().DataFolder);
    if (!folder.isDir() || !folder.isReadable() || !folder.isWritable())
      throw EDbError(QString::fromUtf8("پوشه اطلاعات \"%1\" قابل استفاده نيست.").arg(folder.filePath()),
                     DbErrorKind::Connection);
    TEngineInfo e;
    e.Name = engineName();
    e.Version = QString::fromLatin1(sqlite3_libversion());
    // The part before the first dot: "3.45.1" gives 3.
    e.Major = e.Version.section(QLatin1Char('.'), 0, 0).toInt();
    e.MinMajor = 3;
    return e;
  }

 protected:
  // The two checks have separate try blocks, so an error that ends the page check does not keep
  // the foreign keys from being checked. A report without Errors means that neither found
  // anything.
  TDBCheckReport engineCheck(DbConnection& conn) const override {
    TDBCheckReport r;
    // A damaged page may end the check with an error of its own: that
    // error is then the finding.
    try {
      auto cur = conn.query(QStringLiteral("PRAGMA integrity_check"));
      while (cur->next()) {
        const QString line = cur->value(0).toString();
        if (line != QLatin1String("ok"))
          r.Errors << line;
      }
    } catch (const EDbError& e) {
      r.Errors << e.message();
    }
    try {
      auto cur = conn.query(QStringLiteral("PRAGMA foreign_key_check"));
      while (cur->next())
        r.Errors << QStringLiteral("%1: row %2 refers to a missing row of %3")
                        .arg(cur->value(0).toString(), cur->value(1).toString(), cur->value(2).toString());
    } catch (const EDbError& e) {
      r.Errors << e.message();
    }
    return r;
  }
  // VACUUM fails inside a transaction, so callers must have committed. In WAL mode the rewritten
  // pages land in the log first; the checkpoint then moves them into the database file and cuts
  // the log to zero length, without which the disk space would not come back yet.
  void compact(DbConnection& conn) const override {
    conn.executeBatch(QStringLiteral("VACUUM"));
    conn.executeBatch(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  }
  QStringList files(DbConnection&, const QString& name) const override {
    QStringList out;
    const QString path = QDir(server().config().DataFolder).filePath(name + QStringLiteral(".db"));
    // The write-ahead log may hold committed pages that are not in the main file yet, so it is
    // listed with its own size when it exists.
    for (const QString& f : {path, path + QStringLiteral("-wal")}) {
      const QFileInfo fi(f);
      if (!f.isEmpty() && fi.exists())
        out << QStringLiteral("%1 (%2)").arg(fi.absoluteFilePath()).arg(fi.size());
    }
    return out;
  }
  // Maps the lower-case name to the name as stored, so that reindex finds a table whatever its
  // spelling: "_InvArts" is looked up as "_invarts" and comes back as "_InvArts".
  QHash<QString, QString> tables(DbConnection& conn) const override {
    QHash<QString, QString> out;
    auto cur = conn.query(QStringLiteral("select name from sqlite_master where type = 'table'"));
    while (cur->next())
      out.insert(cur->value(0).toString().toLower(), cur->value(0).toString());
    return out;
  }
};

// The engine of a PostgreSQL cluster, asked through its maintenance
// database.
class PgDbAdmin : public DbAdmin {
 public:
  using DbAdmin::DbAdmin;
  QString engineName() const override { return QStringLiteral("PostgreSQL"); }
  TEngineInfo engine() const override {
    auto c = server().openMaintenance();
    TEngineInfo e;
    e.Name = engineName();
    e.Version = c->scalar(QStringLiteral("SELECT current_setting('server_version')")).toString();
    // 150004 for 15.4: the major version is the number divided by 10000.
    e.Major = int(c->scalar(QStringLiteral("SELECT current_setting('server_version_num')::integer")).toInt64() / 10000);
    e.MinMajor = 15;
    return e;
  }

 protected:
  TDBCheckReport engineCheck(DbConnection& conn) const override {
    TDBCheckReport r;
    // Without the extension the report has a Note and no Errors. A caller must look at the Note to
    // tell a database that was not checked from one without findings.
    if (conn.scalar(QStringLiteral("select count(*) from pg_extension where extname = 'amcheck'")).toInt64() == 0) {
      r.Note = QStringLiteral(
          "The amcheck extension is not installed in this database: its tables and indexes were not checked.");
      return r;
    }
    const QString schema = QStringLiteral(
        "from pg_class c join pg_namespace n on n.oid = c.relnamespace where n.nspname = current_schema() ");
    // Both lists are read to the end and the cursor is closed before the first check, so no
    // listing query is still open while the checks run on the same connection.
    QVector<std::pair<qint64, QString>> heaps, indexes;
    auto cur = conn.query(QStringLiteral("select c.oid, c.relname ") + schema +
                          QStringLiteral("and c.relkind = 'r' order by c.relname"));
    while (cur->next())
      heaps.push_back({cur->value(0).toInt64(), cur->value(1).toString()});
    // Limited to B-tree indexes because bt_index_check raises an error for an index of another
    // kind, which would then be reported as damage.
    cur = conn.query(QStringLiteral("select c.oid, c.relname ") + schema +
                     QStringLiteral("and c.relkind = 'i' and c.relam = (select oid from pg_am where amname = 'btree') "
                                    "order by c.relname"));
    while (cur->next())
      indexes.push_back({cur->value(0).toInt64(), cur->value(1).toString()});
    cur.reset();
    for (const auto& [oid, name] : heaps) {
      try {
        // verify_heapam returns one row per fault and none for a sound table. Passing the oid
        // avoids quoting the table's name. The try is inside the loop, so a table that cannot be
        // read adds its error and the next one is still checked.
        auto found = conn.query(QStringLiteral("select blkno, offnum, msg from verify_heapam(?::oid::regclass)"),
                                {DbValue(oid)});
        while (found->next())
          r.Errors << QStringLiteral("%1: block %2, item %3: %4")
                          .arg(name, found->value(0).toString(), found->value(1).toString(), found->value(2).toString());
      } catch (const EDbError& e) {
        r.Errors << QStringLiteral("%1: %2").arg(name, e.message());
      }
    }
    for (const auto& [oid, name] : indexes) {
      try {
        // bt_index_check returns nothing useful: it reports damage by raising an error, so a
        // finding arrives through the catch below.
        conn.query(QStringLiteral("select bt_index_check(?::oid::regclass)"), {DbValue(oid)})->next();
      } catch (const EDbError& e) {
        r.Errors << QStringLiteral("%1: %2").arg(name, e.message());
      }
    }
    return r;
  }
  // VACUUM (FULL) writes each table anew under an exclusive lock and needs room for the copy. Like
  // SQLite's VACUUM it is refused inside a transaction block.
  void compact(DbConnection& conn) const override { conn.executeBatch(QStringLiteral("VACUUM (FULL)")); }
  QStringList files(DbConnection& conn, const QString&) const override {
    // The cluster's files are not named to the caller; one line with the database's name and its
    // size in bytes takes their place.
    auto cur = conn.query(QStringLiteral("select current_database(), pg_database_size(current_database())"));
    cur->next();
    return {QStringLiteral("%1 (%2)").arg(cur->value(0).toString()).arg(cur->value(1).toInt64())};
  }
  QHash<QString, QString> tables(DbConnection& conn) const override {
    QHash<QString, QString> out;
    auto cur = conn.query(QStringLiteral("select tablename from pg_tables where schemaname = current_schema()"));
    while (cur->next())
      out.insert(cur->value(0).toString().toLower(), cur->value(0).toString());
    return out;
  }
};

// Why a sound database is not listed.
const char SAttachNotOurs[] = "در اين پايگاه اطلاعاتي، سيستم اطلاعاتي اين برنامه وجود ندارد.";

EDbError attachRefusal(const char* text) { return EDbError(QString::fromUtf8(text)); }

// A database file or detached database that may be listed: sound, and
// holding an information system of this program.
void checkAttachable(DbConnection& conn) {
  // The pages are checked before the system table is queried, so a damaged file is reported as
  // damaged and not as one that is not ours. An error raised by the check itself counts as a fault
  // too.
  if (conn.backend() == DbBackend::SQLite) {
    QStringList faults;
    try {
      auto cur = conn.query(QStringLiteral("PRAGMA integrity_check"));
      while (cur->next())
        if (cur->value(0).toString() != QLatin1String("ok"))
          faults << cur->value(0).toString();
    } catch (const EDbError& e) {
      faults << e.message();
    }
    // The check can return many rows; the message carries the first five at most.
    if (!faults.isEmpty())
      throw DbDamagedError(faults.mid(0, 5).join(QStringLiteral("; ")));
  }
  try {
    if (conn.scalar(QStringLiteral("select count(*) from _orva_SysInf where orvsys_Id = ?"), {DbValue(AdminAppKind)})
            .toInt64() == 0)
      throw attachRefusal(SAttachNotOurs);
  } catch (const EDbError& e) {
    // The refusal thrown inside the try also passes through here. Whatever its kind, the same text
    // leaves: it is either rethrown or replaced by an equal one.
    if (e.Kind != DbErrorKind::Missing)
      throw;
    throw attachRefusal(SAttachNotOurs);
  }
}

}  // namespace

std::unique_ptr<DbAdmin> DbAdmin::For(DbServer& server) {
  if (server.backend() == DbBackend::PostgreSQL)
    return std::unique_ptr<DbAdmin>(new PgDbAdmin(server));
  return std::unique_ptr<DbAdmin>(new SqliteDbAdmin(server));
}

DbAdmin::~DbAdmin() = default;

std::unique_ptr<DbConnection> DbAdmin::open(const QString& name) const { return server_.open(name); }

QStringList DbAdmin::databases() const { return server_.databases(); }

// There are three outcomes. A row of our application kind gives a filled entry; a missing table or
// column, or a table without rows, gives an entry with Readable false; rows of other kinds alone
// give nullopt, so the database is not listed. Other errors, such as a lost connection, go to the
// caller.
std::optional<TDBListRow> DbAdmin::describe(const QString& name) const {
  auto conn = open(name);
  TDBListRow row;
  row.DBName = name;
  std::unique_ptr<DbCursor> cur;
  try {
    cur = conn->query(QStringLiteral(
        "select orvsys_Id, orvsys_Name, orvsys_Version, orvsys_StartDate, orvsys_StartDateIsFarsi, orvsys_PostedDate "
        "from _orva_SysInf"));
  } catch (const EDbError& e) {
    if (!isMissingObject(e))
      throw;
    row.Readable = false;
    return row;
  }
  bool anyRow = false;
  while (cur->next()) {
    anyRow = true;
    if (cur->isNull(0) || cur->value(0).toInt() != AdminAppKind)
      continue;
    row.CompanyName = cur->value(1).toString();
    row.Version = cur->value(2).toInt();
    // A null date becomes 0, the value that WriteSysInfRow turns back into null.
    row.StartDate = cur->isNull(3) ? TDateTime(0) : cur->value(3).toDateTime();
    row.StartDateIsFarsi = cur->value(4).toBool();
    row.PostedDate = cur->isNull(5) ? TDateTime(0) : cur->value(5).toDateTime();
    return row;
  }
  if (!anyRow) {
    row.Readable = false;
    return row;
  }
  // Rows of another application kind only: another program's database.
  return std::nullopt;
}

int DbAdmin::databaseVersion(const QString& name) const {
  auto conn = open(name);
  // Asks for the version column alone, so a database whose system table lacks some other column
  // still tells its version, where readSysInf would raise EAdminNoSysInf.
  return sysInfRow(*conn, QStringLiteral("orvsys_Version"), name)->value(0).toInt();
}

TSysInfRec DbAdmin::readSysInf(const QString& name) const {
  auto conn = open(name);
  auto cur = sysInfRow(*conn, selectList(), name);
  TSysInfRec rec;
  int i = 0;
  for (const TSysInfColumn& c : SysInfColumns()) {
    // The index moves on with the loop, in step with selectList: the third column described is
    // value(2).
    const DbValue v = cur->value(i++);
    // Each column description holds pointers to members of TSysInfRec; Kind says which of them
    // applies, and only that one may be followed.
    switch (c.Kind) {
      case TSysInfKind::Text: rec.*c.Text = v.toString(); break;
      case TSysInfKind::Date: rec.*c.Date = v.isNull() ? TDateTime(0) : v.toDateTime(); break;
      case TSysInfKind::Flag: rec.*c.Flag = v.toBool(); break;
      case TSysInfKind::Number: rec.*c.Number = v.toInt(); break;
    }
  }
  return rec;
}

// Builds "a = ?, b = ?" and the parameter list in the same pass, so each value meets its own
// placeholder. The update has no where clause and relies on the table having one row. No
// transaction is opened here: that is left to the caller, who may have more to write with it.
void WriteSysInfRow(DbConnection& connection, const TSysInfRec& rec) {
  QStringList sets;
  QVector<DbValue> params;
  for (const TSysInfColumn& c : SysInfColumns()) {
    sets << QStringLiteral("%1 = ?").arg(QLatin1String(c.Column));
    switch (c.Kind) {
      case TSysInfKind::Text: params << DbValue(rec.*c.Text); break;
      case TSysInfKind::Date:
        // A date of 0 means "not set" and is stored as null; readSysInf makes it 0 again.
        params << (rec.*c.Date == 0 ? DbValue::null() : DbValue::fromDateTime(rec.*c.Date));
        break;
      // Booleans are stored as 0 and 1.
      case TSysInfKind::Flag: params << DbValue(rec.*c.Flag ? 1 : 0); break;
      case TSysInfKind::Number: params << DbValue(rec.*c.Number); break;
    }
  }
  // An update that finds no row is not an error in SQL, so the count is what reveals a table
  // without its system row.
  const int64_t changed =
      connection.execute(QStringLiteral("update _orva_SysInf set %1").arg(sets.join(QStringLiteral(", "))), params);
  if (changed == 0)
    throw EAdminNoSysInf(FormatV(QString::fromLatin1(SNoSysInfWrite), connection.databaseName()));
}

// Picks the department with the lowest code, not the lowest number: with number 5 at code 1 and
// number 2 at code 3 the answer is 5. An empty table makes min() null and gives 0, which callers
// take as "no department".
int FirstDepartment(DbConnection& connection) {
  const DbValue num = connection.scalar(
      QStringLiteral("select min(dpt_Num) from _Depts where dpt_Code = (select min(dpt_Code) from _Depts)"));
  return num.isNull() ? 0 : int(num.toInt64());
}

// Does nothing once a department exists, so it can be called again without adding a second one.
void CompleteDepartments(DbConnection& connection) {
  if (FirstDepartment(connection) != 0)
    return;
  connection.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (?, ?)"),
                     {DbValue(BaseDeptCode), DbValue(QString::fromUtf8(SBaseDeptName))});
  // The new department's number is assigned by the database, so it is looked up after the insert.
  // Groups keep their null department.
  connection.execute(QStringLiteral("update _Users set u_Dept = ? where u_Dept is null and u_IsGroup = 0"),
                     {DbValue(FirstDepartment(connection))});
}

void AddCreatorAsUser(DbConnection& connection) {
  const TCallerIdentity caller = TCallerIdentity::Current();
  TExtSet all(FacilitySetCount);
  all.Fill();
  // Its department is the first, as the users window gives a new user.
  const int dept = FirstDepartment(connection);
  // Without a department yet, u_Dept is stored as null; a later CompleteDepartments would fill it
  // in, since the row is not a group. The user's row and the version counter below change together
  // only if the caller has a transaction open.
  connection.execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet, u_Dept) "
                                    "values (?, ?, 0, 3, ?, ?)"),
                     {DbValue(caller.SidText), DbValue(caller.Token.UserName), DbValue(all.ToHex()),
                      dept ? DbValue(dept) : DbValue::null()});
  connection.execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
}

void DbAdmin::writeSysInf(const QString& name, const TSysInfRec& rec) const {
  auto conn = open(name);
  DbTransaction t(*conn);
  WriteSysInfRow(*conn, rec);
  t.commit();
}

// True says that the system row exists, not that it has a logo. A missing table or column is not
// turned into false: the EDbError reaches the caller.
bool DbAdmin::readLogo(const QString& name, QByteArray& logo) const {
  auto conn = open(name);
  auto cur = conn->query(QStringLiteral("select orvsys_CompanyLogo from _orva_SysInf"));
  if (!cur->next())
    return false;
  logo = cur->value(0).toBytes();
  return true;
}

void DbAdmin::writeLogo(const QString& name, const QByteArray& logo) const {
  auto conn = open(name);
  DbTransaction t(*conn);
  // An empty logo is stored as null, so clearing it leaves no empty blob behind.
  const int64_t changed = conn->execute(QStringLiteral("update _orva_SysInf set orvsys_CompanyLogo = ?"),
                                        {logo.isEmpty() ? DbValue::null() : DbValue::fromBlob(logo)});
  if (changed == 0)
    throw EAdminNoSysInf(FormatV(QString::fromLatin1(SNoSysInfWrite), name));
  t.commit();
}

QVector<TCurrencyItem> DbAdmin::currencies(const QString& name) const {
  auto conn = open(name);
  QVector<TCurrencyItem> out;
  auto cur = conn->query(QStringLiteral("select cu_Num, cu_Name from _CurrUnits order by cu_Num"));
  while (cur->next())
    out.push_back({cur->value(0).toInt(), cur->value(1).toString()});
  return out;
}

// A list of candidates: reindex passes over the names that a database does not have.
const QStringList& ReindexTables() {
  static const QStringList tables = {
      "_InvCntTranses", "_InvTranses",  "_InvPreTranses", "_InvQrtTranses", "_SrvPreTranses", "_SrvTranses",
      "_ProformaTranses", "_Transes",   "_SalesTranses",  "_SalesAuxTranses", "_SalesADTranses", "_Arts",
      "_InvArts",       "_InvPreArts",  "_InvQrtArts",    "_SrvPreArts",    "_SrvArts",       "_Proformas",
      "_SalesArts",     "_CostArts",    "_CostTranses",   "_CostInvCross",  "_CostArtOpps",   "_CostContracts",
      "_Accs",          "_Dets",        "_Mats",          "_InvCenters",    "_CFCDocs",       "_AddressBook",
      "_GeoLocs",       "_WEnumGroups", "_WEnums",        "_WFixInf",       "_WMainInf",      "_WBPInf",
      "_WBPWRInf"};
  return tables;
}

bool DbAdmin::hasBase() const { return server_.exists(QString::fromLatin1(SVivURZeroDBName)); }

// The base is built under a temporary name and takes its real name last, so a build that fails
// leaves an existing base as it was. The steps depend on each other: the schema comes first, then
// the currency whose key the system row needs, then the row itself.
void DbAdmin::installBase() const {
  const QString base = QString::fromLatin1(SVivURZeroDBName), building = QString::fromLatin1(SVivURZeroDBBuildName);
  // What an interrupted build left.
  if (server_.exists(building))
    server_.dropDatabase(building);
  server_.createDatabase(building);
  try {
    auto conn = open(building);
    ServerSchema::upgrade(*conn);
    DbTransaction t(*conn);
    DbCommand currency(*conn, QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, ?) returning cu_Num"));
    currency.bind(0, DbValue(QString::fromUtf8(SBaseMainCurrency)));
    TSysInfRec rec;
    InitDefaultSysInf(rec);
    rec.MainCurr = int(currency.executeReturningKey());
    // This only updates, so the system row must already be there after the schema upgrade;
    // otherwise it raises EAdminNoSysInf and the build is dropped.
    WriteSysInfRow(*conn, rec);
    CompleteDepartments(*conn);
    WriteRegisteredShippedDefinitions(*conn);
    t.commit();
  } catch (...) {
    // Leaving the try block has already closed conn, so this method no longer holds the database
    // it drops. A failing drop is swallowed to let the original error out; the next build removes
    // the remains.
    try {
      server_.dropDatabase(building);
    } catch (const Exception&) {
    }
    throw;
  }
  if (server_.exists(base))
    server_.dropDatabase(base);
  server_.renameDatabase(building, base);
}

// An empty result means either that the name is free or that it is a listed database, so the
// caller has to test for duplicates itself. Otherwise the text names what is in the way: for "A",
// a leftover "A.db-wal" without its database is enough.
QString DbAdmin::newDatabaseConflict(const QString& name) const {
  if (server_.exists(name))
    return QString();  // listed: the duplicate name's own text
  if (server_.backend() == DbBackend::SQLite) {
    const QDir folder(server_.config().DataFolder);
    for (const QString& file : {name + QStringLiteral(".db"), name + QStringLiteral(".db-wal")})
      if (QFileInfo::exists(folder.filePath(file)))
        return file;
    return QString();
  }
  auto m = server_.openMaintenance();
  // Asks the catalogue of the whole cluster, which also knows databases that the server's exists()
  // did not report.
  if (m->scalar(QStringLiteral("select count(*) from pg_database where datname = ?"), {DbValue(name)}).toInt64() > 0)
    return name;
  return QString();
}

void DbAdmin::createFromBase(const QString& name, const TSysInfRec& rec,
                             const std::function<void(DbConnection&)>& more) const {
  server_.copyDatabase(QString::fromLatin1(SVivURZeroDBName), name, [&](DbConnection& conn) {
    DbTransaction t(conn);
    // The system row and whatever the caller adds through more share one transaction: an exception
    // from either leaves before the commit.
    WriteSysInfRow(conn, rec);
    if (more)
      more(conn);
    t.commit();
    if (conn.backend() == DbBackend::SQLite)
      conn.executeBatch(QStringLiteral("PRAGMA user_version = %1").arg(ServerSchema::DatabaseVersion));
  });
}

QString DbAdmin::detach(const QString& name) const { return server_.detachDatabase(name); }

QStringList DbAdmin::detached() const { return server_.detachedDatabases(); }

// This and attachFile pass the same checkAttachable, so a detached database and the bytes of a
// file are accepted by the same rules.
void DbAdmin::attachDetached(const QString& detached, const QString& name) const {
  server_.attachDetached(detached, name, checkAttachable);
}

void DbAdmin::attachFile(const QString& name, const QByteArray& data, const QByteArray& wal) const {
  server_.attachFile(name, data, wal, checkAttachable);
}

void DbAdmin::drop(const QString& name) const { server_.dropDatabase(name); }

void DbAdmin::rename(const QString& oldName, const QString& newName) const {
  server_.renameDatabase(oldName, newName);
}

TDBCheckReport DbAdmin::check(const QString& name) const {
  auto conn = open(name);
  return engineCheck(*conn);
}

// Collects the tables that are present, rebuilds their indexes and statistics in one transaction,
// then compacts the file or cluster database.
void DbAdmin::reindex(const QString& name) const {
  auto conn = open(name);
  // A name goes into the statements only as the database has it, quoted.
  const QHash<QString, QString> present = tables(*conn);
  QStringList names;
  for (const QString& t : ReindexTables())
    if (present.contains(t.toLower()))
      names << present.value(t.toLower());
  if (present.contains(QStringLiteral("_wtranskinds"))) {
    // Each key names a further table: key 12 stands for "_wtransinf12", which is added only if it
    // exists. The cursor ends with this block, before the indexes are rebuilt.
    auto cur = conn->query(QStringLiteral("select trk_Key from _WTransKinds order by trk_Key"));
    while (cur->next()) {
      const QString t = QStringLiteral("_wtransinf%1").arg(cur->value(0).toInt64());
      if (present.contains(t))
        names << present.value(t);
    }
  }
  const DbDialect& d = conn->dialect();
  const int timeout = conn->commandTimeout();
  // Large tables take their time.
  conn->setCommandTimeout(0);
  {
    DbTransaction t(*conn);
    for (const QString& n : names) {
      const QString q = d.quoteIdentifier(n);
      // PostgreSQL requires the word TABLE, while SQLite takes the name directly. On PostgreSQL
      // the locks of each rebuilt table last until the commit after the loop.
      conn->executeBatch((d.isPostgreSQL() ? QStringLiteral("REINDEX TABLE ") : QStringLiteral("REINDEX ")) + q);
      // Refreshes the statistics from which the planner chooses among the indexes.
      conn->executeBatch(QStringLiteral("ANALYZE ") + q);
    }
    t.commit();
  }
  // Stands after the block that commits because both engines refuse to vacuum inside a
  // transaction; the lifted time limit still applies to it.
  compact(*conn);
  conn->setCommandTimeout(timeout);
}
