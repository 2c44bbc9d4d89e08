#include "admin/DbAdmin.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/SysUtils.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace {

inline constexpr char SNoSysInfRead[] = "Could not read SysInf for %s";
inline constexpr char SNoSysInfWrite[] = "Could not write SysInf for %s";

// Whether a failed read says that the system table or one of its columns
// is not there: such a database has no system information of ours. A lost
// connection, a lock or a time-out says nothing about the database.
bool isMissingObject(const EDbError& e) { return e.Kind == DbErrorKind::Missing; }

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
      throw EDbError(QStringLiteral("The data folder %1 cannot be used").arg(folder.filePath()),
                     DbErrorKind::Connection);
    TEngineInfo e;
    e.Name = engineName();
    e.Version = QString::fromLatin1(sqlite3_libversion());
    e.Major = e.Version.section(QLatin1Char('.'), 0, 0).toInt();
    e.MinMajor = 3;
    return e;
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
};

}  // namespace

std::unique_ptr<DbAdmin> DbAdmin::For(DbServer& server) {
  if (server.backend() == DbBackend::PostgreSQL)
    return std::unique_ptr<DbAdmin>(new PgDbAdmin(server));
  return std::unique_ptr<DbAdmin>(new SqliteDbAdmin(server));
}

DbAdmin::~DbAdmin() = default;

std::unique_ptr<DbConnection> DbAdmin::open(const QString& name) const { return server_.open(name); }

QStringList DbAdmin::databases() const { return server_.databases(); }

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
  return sysInfRow(*conn, QStringLiteral("orvsys_Version"), name)->value(0).toInt();
}

TSysInfRec DbAdmin::readSysInf(const QString& name) const {
  auto conn = open(name);
  auto cur = sysInfRow(*conn, selectList(), name);
  TSysInfRec rec;
  int i = 0;
  for (const TSysInfColumn& c : SysInfColumns()) {
    const DbValue v = cur->value(i++);
    switch (c.Kind) {
      case TSysInfKind::Text: rec.*c.Text = v.toString(); break;
      case TSysInfKind::Date: rec.*c.Date = v.isNull() ? TDateTime(0) : v.toDateTime(); break;
      case TSysInfKind::Flag: rec.*c.Flag = v.toBool(); break;
      case TSysInfKind::Number: rec.*c.Number = v.toInt(); break;
    }
  }
  return rec;
}

void WriteSysInfRow(DbConnection& connection, const TSysInfRec& rec) {
  QStringList sets;
  QVector<DbValue> params;
  for (const TSysInfColumn& c : SysInfColumns()) {
    sets << QStringLiteral("%1 = ?").arg(QLatin1String(c.Column));
    switch (c.Kind) {
      case TSysInfKind::Text: params << DbValue(rec.*c.Text); break;
      case TSysInfKind::Date:
        params << (rec.*c.Date == 0 ? DbValue::null() : DbValue::fromDateTime(rec.*c.Date));
        break;
      // Booleans are stored as 0 and 1.
      case TSysInfKind::Flag: params << DbValue(rec.*c.Flag ? 1 : 0); break;
      case TSysInfKind::Number: params << DbValue(rec.*c.Number); break;
    }
  }
  const int64_t changed =
      connection.execute(QStringLiteral("update _orva_SysInf set %1").arg(sets.join(QStringLiteral(", "))), params);
  if (changed == 0)
    throw EAdminNoSysInf(FormatV(QString::fromLatin1(SNoSysInfWrite), connection.databaseName()));
}

void DbAdmin::writeSysInf(const QString& name, const TSysInfRec& rec) const {
  auto conn = open(name);
  DbTransaction t(*conn);
  WriteSysInfRow(*conn, rec);
  t.commit();
}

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
