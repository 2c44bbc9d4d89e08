#include "server/ServerSchema.h"

#include "server/upgrade/UpgraderSteps.h"
#include "client/AccHU.h"
#include "core/SolarDate.h"
#include "server/AccArtProcs.h"
#include "server/SessionRequests.h"

#include "platform/db/DbClientAccess.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/db/DbSql.h"
#include "platform/rtl/SysUtils.h"
#include "server/ReadScopes.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <mutex>

static void initSchemaResources() { Q_INIT_RESOURCE(schema); }

namespace ServerSchema {

namespace {

int readVersion(DbConnection& c) {
  if (!DbSchemaRunner::tableExists(c, QStringLiteral("_orva_SysInf")))
    return -1;
  DbValue v = c.scalar(QStringLiteral("SELECT max(orvsys_Version) FROM _orva_SysInf"));
  return v.isNull() ? -1 : v.toInt();
}

// Stamps the database with its version N.
void SetVersion(DbConnection& c, int v) {
  c.execute(QStringLiteral("UPDATE _orva_SysInf SET orvsys_Version = ?"), {DbValue(v)});
}

DbValue classIs(const QVector<DbValue>& a) {
  if (a[0].isNull() || a[1].isNull())
    return DbValue();
  return DbValue(a[0].toInt64() == a[1].toInt64() ? 1 : 0);
}

// The code belongs to the group: it begins with the group's code, compared
// as the codes are stored (the PostgreSQL function of the base script).
DbValue codeMatch(const QVector<DbValue>& a) {
  if (a[0].isNull() || a[1].isNull())
    return DbValue();
  return DbValue(a[1].toString().startsWith(a[0].toString(), Qt::CaseSensitive) ? 1 : 0);
}

// The outgoing test of inventory transaction kinds, the same as the
// client's (the PostgreSQL function of version 200 spells out the same set).
DbValue transKindIsExt(const QVector<DbValue>& a) {
  if (a[0].isNull())
    return DbValue();
  return DbValue(IsExtTransKind(a[0].toInt()) ? 1 : 0);
}

// The detail accounts allowed at one level of an account's lines, each as
// its code, two spaces and its name, in code order, joined by the
// separator: what the PostgreSQL function of version 102 gives.
DbValue joinAccDetRel(const QVector<DbValue>& a, const DbRows& rows) {
  QStringList items;
  items.reserve(rows.size());
  for (const QVector<DbValue>& r : rows)
    items << r[0].toString() + QStringLiteral("  ") + r[1].toString();
  return DbValue(items.join(a[2].toString()));
}

// An amount or price with the sign of its line's direction.
DbValue signedByKind(const QVector<DbValue>& a) {
  if (a[1].isNull())
    return DbValue();
  const long long v = a[1].toInt64();
  return DbValue(!a[0].isNull() && IsExtTransKind(a[0].toInt()) ? -v : v);
}

DbValue incYear(const QVector<DbValue>& a) {
  if (a[0].isNull() || a[1].isNull())
    return DbValue();
  return DbValue(DateTimeToISO(IncYear(a[0].toDateTime(), a[1].toInt(), !a[2].isNull() && a[2].toInt() != 0)));
}

// Fiscal years count from the system's start date; the query gives it and
// whether it is a solar one.
DbValue datesInSameFY(const QVector<DbValue>& a, const DbRows& rows) {
  if (a[0].isNull() || a[1].isNull())
    return DbValue();
  const QVector<DbValue> sys = rows.isEmpty() ? QVector<DbValue>() : rows.front();
  if (sys.isEmpty() || sys[0].isNull())
    return DbValue(1);
  const TDateTime start = sys[0].toDateTime();
  const bool solar = !sys[1].isNull() && sys[1].toInt() != 0;
  return DbValue(FiscalYearIndex(a[0].toDateTime(), start, solar) == FiscalYearIndex(a[1].toDateTime(), start, solar)
                     ? 1
                     : 0);
}

QString ssText(const char* s) { return QString::fromUtf8(s); }

// A convertor of version 102 under a savepoint of its own: a failure the
// user passes over leaves nothing of it and the transaction usable.
void convert(DbConnection& c, TUpgradeContext* context, TUpgradeConvertor which, void (*run)(DbConnection&),
             const char* question) {
  DbSavepoint sp(c);
  try {
    run(c);
    sp.release();
  } catch (const EUpgradeAbort&) {
    throw;
  } catch (const Exception& e) {
    sp.rollback();
    if (!context || !context->AskContinue)
      throw;
    if (!context->AskContinue(which, FormatV(ssText(question), e.message())))
      throw EUpgradeAbort(e.message());
  }
}

}  // namespace

TDateTime IncYear(TDateTime date, int years, bool solar) {
  if (solar)
    return SolarToDateTime(IncSolarYear(years, DateTimeToSolar(date)));
  int y, m, d, h, n, sec, ms;
  DecodeDateTime(date, y, m, d, h, n, sec, ms);
  y += years;
  if (m == 2 && d == 29 && !(y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)))
    d = 28;
  return EncodeDateTime(y, m, d, h, n, sec, ms);
}

int FiscalYearIndex(TDateTime date, TDateTime start, bool solar) {
  int dy, dm, dd, sy, sm, sd;
  DecodeDate(date, dy, dm, dd);
  DecodeDate(start, sy, sm, sd);
  const double day = std::floor(date);
  int k = dy - sy;
  while (std::floor(IncYear(start, k, solar)) > day)
    --k;
  while (std::floor(IncYear(start, k + 1, solar)) <= day)
    ++k;
  return k;
}

void registerFunctions() {
  static std::once_flag once;
  std::call_once(once, [] {
    DbProcedures::registerFunction(QStringLiteral("zsf_ClassIs"), 2, classIs);
    DbProcedures::registerFunction(QStringLiteral("zsf_CodeMatch"), 2, codeMatch);
    DbProcedures::registerFunction(QStringLiteral("zsf_TransKindIsExt"), 1, transKindIsExt);
    DbProcedures::registerFunction(QStringLiteral("zsf_SignedAmount"), 2, signedByKind);
    DbProcedures::registerFunction(QStringLiteral("zsf_SignedPrice"), 2, signedByKind);
    DbProcedures::registerFunction(QStringLiteral("zsf_IncYear"), 3, incYear);
    DbProcedures::registerQueryFunction(
        QStringLiteral("zsf_DatesInSameFY"), 2,
        QStringLiteral("SELECT max(orvsys_StartDate), max(orvsys_StartDateIsFarsi) FROM _orva_SysInf"), datesInSameFY);
    DbProcedures::registerQueryFunction(
        QStringLiteral("zsf_AccDetRel"), 3,
        QStringLiteral("select d.det_Code, d.det_Name from _AccDetRel r inner join _Dets d on r.adr_DetKey = d.det_Key "
                       "where r.adr_AccKey = ?1 and r.adr_Level = ?2 order by d.det_Code"),
        joinAccDetRel);
  });
}

void registerSecretColumns() {
  DbSecretColumns::add(QStringLiteral("_Users"), QStringLiteral("u_Password"));
  DbSecretColumns::add(QStringLiteral("_SmtpSecrets"), QStringLiteral("ss_Secret"));
}

QString scriptText(const QString& name) {
  static std::once_flag once;
  std::call_once(once, initSchemaResources);
  QFile f(QStringLiteral(":/schema/%1.sql").arg(name));
  if (!f.open(QIODevice::ReadOnly))
    return QString();
  return QString::fromUtf8(f.readAll());
}

QVector<DbSchemaStep> steps(TUpgradeContext* context) {
  auto script = [](const char* name) { return scriptText(QString::fromLatin1(name)); };
  QVector<DbSchemaStep> out;
  auto add = [&](int version, const char* name, std::function<void(DbConnection&)> action = {},
                 const char* after = nullptr) {
    DbSchemaStep s;
    s.Version = version;
    s.Name = QString::fromLatin1(name ? name : after ? after : "");
    s.Script = name ? script(name) : QString();
    s.Action = std::move(action);
    if (after)
      s.ScriptAfter = script(after);
    out.append(s);
  };
  add(BaseVersion, "base");
  add(101, "sql_Convert_101");
  add(
      102, "sql_Convert_102",
      [context](DbConnection& c) {
        convert(c, context, TUpgradeConvertor::AccCodeSets, TKDMAccCodeSetConvertor::Run, SAccCodeSetsFailed);
        convert(c, context, TUpgradeConvertor::DetCodeSets, TKDMDetCodeSetConvertor::Run, SDetCodeSetsFailed);
        convert(c, context, TUpgradeConvertor::ReconBits, TKDMReconBitsConvertor::Run, SReconBitsFailed);
      },
      "sql_KDMDrops_102");
  add(103, "sql_Convert_103");
  add(104, "sql_Convert_104");
  add(200, "sql_Convert_200", [](DbConnection& c) {
    TInvTransDescRuleAdder::Run(c);
    TInvArtKindAdder::Run(c);
    TInvPreArtKindAdder::Run(c);
  });
  add(201, "sql_Convert_201");
  add(202, "sql_Convert_202");
  // The stock check comes before the version's script.
  add(
      203, nullptr,
      [context](DbConnection& c) { TRemNegChecker203::Run(c, scriptText(QStringLiteral("sql_NegRem_203")), context); },
      "sql_Convert_203");
  add(209, "sql_Convert_209", [](DbConnection& c) {
    TCheckMarkUpdater209::Run(c);
    TInvPreArtKindAdder209::Run(c);
  });
  add(210, "sql_Convert_210");
  add(211, nullptr);
  add(212, "sql_Convert_212");
  add(300, "sql_Convert_300");
  // Nothing in the database reacts to the renumbering (the write path's
  // rules are the server's), so no trigger is dropped around it.
  add(
      301, nullptr,
      [context](DbConnection& c) {
        const QString repeated = TOrderChecker301::Run(c);
        TOrderRepair301::Run(c);
        const QString otherYears = TInvTransFK_PK_FY_Checker::Run(c);
        if (auto memo = InvArtFindingsMemo(repeated, otherYears); memo && context)
          context->Memos.append(*memo);
      },
      "sql_Convert_301");
  add(302, nullptr);
  add(303, "sql_Convert_303");
  add(304, "sql_Convert_304");
  add(305, "sql_Convert_305", [](DbConnection& c) {
    c.execute(QStringLiteral("update _orva_SysInf set orvsys_WBaseYear = ?"), {DbValue(CurrentSolarYear())});
    TCheckMarkUpdater305::Run(c);
  });
  add(400, "sql_Convert_400");
  add(401, nullptr, TWTransIndexer401::Run, "sql_Convert_401");
  for (const char* name : {"sql_Convert_402", "sql_Convert_403", "sql_Convert_404", "sql_Convert_405",
                           "sql_Convert_406", "sql_Convert_407"})
    add(QString::fromLatin1(name).right(3).toInt(), name);
  add(500, "sql_Convert_500");
  add(501, "sql_Convert_501");
  // Unique voucher numbers in date order: the stored vouchers are numbered
  // so and their scope filled.
  add(502, "sql_Convert_502", AccArts::NumberAllArts);
  return out;
}

namespace {

bool hasColumn(DbConnection& c, const QString& table, const QString& column) {
  const QString sql = c.backend() == DbBackend::SQLite
                          ? QStringLiteral("select count(*) from pragma_table_info(?) where lower(name) = lower(?)")
                          : QStringLiteral(
                                "select count(*) from information_schema.columns where table_schema = "
                                "current_schema() and table_name = lower(?) and column_name = lower(?)");
  return c.scalar(sql, {DbValue(table), DbValue(column)}).toInt() > 0;
}

// Earlier builds gave the sets a numbered code of their own (required and
// unique, so a set made without it could not be saved), named the Latin
// name otherwise and indexed the lines under other names. Brought to the
// scripts' form before the completion adds what is missing; the Latin
// names are kept.
void reshapeSetTables(DbConnection& c) {
  struct Set {
    const char *table, *prefix, *lines, *oldLineIndex;
  };
  for (const Set& s : {Set{"_AccSets", "as", "_AccSetLines", "IX__AccSetLines_AccKey"},
                       Set{"_DetSets", "ds", "_DetSetLines", "IX__DetSetLines_DetKey"}}) {
    const QString table = QString::fromLatin1(s.table), prefix = QString::fromLatin1(s.prefix);
    if (!DbSchemaRunner::tableExists(c, table))
      continue;
    DbTransaction tx(c);
    if (hasColumn(c, table, prefix + QStringLiteral("_Code"))) {
      c.execute(QStringLiteral("DROP INDEX IF EXISTS \"IX_%1_Code\"").arg(table));
      c.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2_Code").arg(table, prefix));
    }
    if (hasColumn(c, table, prefix + QStringLiteral("_OName")) &&
        !hasColumn(c, table, prefix + QStringLiteral("_OtherName")))
      c.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2_OName TO %2_OtherName").arg(table, prefix));
    c.execute(QStringLiteral("DROP INDEX IF EXISTS \"%1\"").arg(QString::fromLatin1(s.oldLineIndex)));
    tx.commit();
  }
}

// The statements of one creating script that make a table and its indexes,
// as the backend runs them.
QStringList tableStatements(DbConnection& c, const QString& script, const QString& table) {
  const QRegularExpression made(
      QStringLiteral(
          "^\\s*(?:--[^\\n]*\\n\\s*)*CREATE\\s+(?:TABLE\\s+%1\\s*\\(|(?:UNIQUE\\s+)?INDEX\\s+\\S+\\s+ON\\s+%1\\s*\\()")
          .arg(QRegularExpression::escape(table)),
      QRegularExpression::CaseInsensitiveOption);
  QStringList out;
  for (const QString& batch : DbSplitScript(c.dialect().expand(scriptText(script))))
    if (made.match(batch).hasMatch())
      out.append(batch);
  return out;
}

// Earlier builds made the per-module user lists without a key and an order
// of their rows, and required a centre on every centre row, so the row that
// stands for all centres could not be stored. The completion adds plain
// columns, but SQLite adds no key column to a table and no backend loosens
// a column through it: SQLite's tables are rebuilt in the scripts' form
// (rows kept, keys numbered anew), PostgreSQL's centre column loosened.
void reshapeUserLists(DbConnection& c) {
  struct List {
    const char *table, *key, *script;
  };
  const bool sqlite = c.backend() == DbBackend::SQLite;
  for (const List& l :
       {List{"_UserStock", "us_Key", "sql_Convert_200"}, List{"_UserInvCenter", "ui_Key", "sql_Convert_200"},
        List{"_UserDept", "ud_Key", "sql_Convert_305"}, List{"_UserWTransKind", "uwtrk_Key", "sql_Convert_403"}}) {
    const QString table = QString::fromLatin1(l.table);
    if (!DbSchemaRunner::tableExists(c, table))
      continue;
    const bool centres = table == QLatin1String("_UserInvCenter");
    const bool centreRequired =
        centres && (sqlite ? c.scalar(QStringLiteral("select max(\"notnull\") from pragma_table_info(?) where "
                                                     "lower(name) = 'ui_invcenterkey'"),
                                      {DbValue(table)})
                                     .toInt() != 0
                           : c.scalar(QStringLiteral("select count(*) from information_schema.columns where "
                                                     "table_schema = current_schema() and table_name = lower(?) and "
                                                     "column_name = 'ui_invcenterkey' and is_nullable = 'NO'"),
                                      {DbValue(table)})
                                     .toInt() > 0);
    const bool keyless = !hasColumn(c, table, QString::fromLatin1(l.key));
    if (!centreRequired && !(sqlite && keyless))
      continue;
    DbTransaction tx(c);
    if (!sqlite) {
      c.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN ui_InvCenterKey DROP NOT NULL").arg(table));
      tx.commit();
      continue;
    }
    QStringList kept;
    for (auto cur = c.query(QStringLiteral("select name from pragma_table_info(?)"), {DbValue(table)}); cur->next();)
      kept.append(cur->value(0).toString());
    const QString old = table + QStringLiteral("__old");
    c.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, old));
    // The table first, its indexes once the old table has taken its own
    // away.
    const QStringList made = tableStatements(c, QString::fromLatin1(l.script), table);
    c.executeBatch(made.value(0));
    QStringList common;
    for (const QString& name : kept)
      if (hasColumn(c, table, name))
        common.append(name);
    const QString cols = common.join(QStringLiteral(", "));
    c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(table, cols, old));
    c.execute(QStringLiteral("DROP TABLE %1").arg(old));
    for (int i = 1; i < made.size(); ++i)
      c.executeBatch(made[i]);
    // The users' deletion reached the old table through a trigger.
    DbSchemaRunner::refreshForeignKeyTriggers(c);
    tx.commit();
  }
}

// Earlier builds left the trees' codes in the database's own collation. On a
// PostgreSQL database made in a language's locale "12" then sorted before
// "1-3", and code ranges took other rows than the reports' code-point
// comparisons, so the balances walked their rows out of order. The codes
// are brought to byte order; the views that read them (PostgreSQL keeps a
// column a view reads from changing type) are dropped and made again from
// their own definitions around the change.
void reshapeCodeCollation(DbConnection& c) {
  if (c.backend() != DbBackend::PostgreSQL)
    return;
  struct Code {
    const char *table, *column;
  };
  for (const Code& code : {Code{"_Accs", "acc_Code"}, Code{"_Dets", "det_Code"}}) {
    const QString table = QString::fromLatin1(code.table), column = QString::fromLatin1(code.column);
    QString type;
    int attnum = 0;
    {
      auto cur = c.query(QStringLiteral("SELECT format_type(a.atttypid, a.atttypmod), a.attnum FROM pg_attribute a "
                                        "LEFT JOIN pg_collation co ON co.oid = a.attcollation "
                                        "WHERE a.attrelid = to_regclass(?) AND a.attname = lower(?) "
                                        "AND NOT a.attisdropped AND coalesce(co.collname, '') <> 'C'"),
                         {DbValue(table), DbValue(column)});
      if (!cur->next())
        continue;
      type = cur->value(0).toString();
      attnum = cur->value(1).toInt();
    }
    DbTransaction tx(c);
    // The views over the column and those over them, oldest first.
    struct View {
      QString Name, Options, Definition;
    };
    QVector<View> views;
    {
      auto cur = c.query(
          QStringLiteral(
              "WITH RECURSIVE deps(oid) AS ("
              "  SELECT r.ev_class FROM pg_depend d JOIN pg_rewrite r ON r.oid = d.objid "
              "  WHERE d.classid = 'pg_rewrite'::regclass AND d.refclassid = 'pg_class'::regclass "
              "    AND d.refobjid = to_regclass(?) AND d.refobjsubid = ? AND r.ev_class <> d.refobjid "
              "  UNION "
              "  SELECT r.ev_class FROM deps JOIN pg_depend d ON d.refobjid = deps.oid "
              "    AND d.classid = 'pg_rewrite'::regclass AND d.refclassid = 'pg_class'::regclass "
              "  JOIN pg_rewrite r ON r.oid = d.objid WHERE r.ev_class <> deps.oid) "
              "SELECT v.relname, coalesce(array_to_string(v.reloptions, ', '), ''), pg_get_viewdef(v.oid) "
              "FROM deps JOIN pg_class v ON v.oid = deps.oid WHERE v.relkind = 'v' ORDER BY v.oid"),
          {DbValue(table), DbValue(attnum)});
      while (cur->next())
        views.append({cur->value(0).toString(), cur->value(1).toString(), cur->value(2).toString()});
    }
    for (auto it = views.crbegin(); it != views.crend(); ++it)
      c.execute(QStringLiteral("DROP VIEW %1").arg(c.dialect().quoteIdentifier(it->Name)));
    c.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3 COLLATE \"C\"").arg(table, column, type));
    for (const View& v : views)
      c.execute(QStringLiteral("CREATE VIEW %1%2 AS %3")
                    .arg(c.dialect().quoteIdentifier(v.Name),
                         v.Options.isEmpty() ? QString() : QStringLiteral(" WITH (%1)").arg(v.Options), v.Definition));
    tx.commit();
  }
}

// Earlier builds kept the kind of a centre's bank account as a number,
// though users type it freely or take it from a list of texts. The column
// becomes text with the values it holds written as their text. SQLite
// changes no column's type: a text column takes the values and the old one's
// place (the column moves to the end of the table).
void reshapeBankAccKind(DbConnection& c) {
  const QString table = QStringLiteral("_OpCenters");
  if (!DbSchemaRunner::tableExists(c, table))
    return;
  const bool sqlite = c.backend() == DbBackend::SQLite;
  const QString type =
      sqlite ? c.scalar(
                    QStringLiteral("select upper(type) from pragma_table_info(?) where lower(name) = 'op_bankacckind'"),
                    {DbValue(table)})
                   .toString()
             : c.scalar(QStringLiteral("select upper(data_type) from information_schema.columns where table_schema = "
                                       "current_schema() and table_name = lower(?) and column_name = 'op_bankacckind'"),
                        {DbValue(table)})
                   .toString();
  if (type != QLatin1String("INTEGER"))
    return;
  DbTransaction tx(c);
  if (sqlite) {
    c.execute(QStringLiteral("ALTER TABLE _OpCenters ADD COLUMN op_BankAccKind__text VARCHAR(255)"));
    c.execute(QStringLiteral("UPDATE _OpCenters SET op_BankAccKind__text = CAST(op_BankAccKind AS TEXT)"));
    c.execute(QStringLiteral("ALTER TABLE _OpCenters DROP COLUMN op_BankAccKind"));
    c.execute(QStringLiteral("ALTER TABLE _OpCenters RENAME COLUMN op_BankAccKind__text TO op_BankAccKind"));
  } else {
    c.execute(QStringLiteral(
        "ALTER TABLE _OpCenters ALTER COLUMN op_BankAccKind TYPE VARCHAR(255) USING op_BankAccKind::text"));
  }
  tx.commit();
}

// Earlier builds made the inventory sheets' tables in a shape of their own:
// a sheet's number required and its warehouse optional, series 1 by
// default, a line tied to its voucher rather than to its voucher line
// (which it did not follow into a deletion), without its price, centre,
// counterparty kind and references, the request lines without their goods.
// The tables are made again in the scripts' form with their rows (keys
// kept; columns a later script added come along; a new required column the
// old rows lack takes 0). Rows stored before the checks existed stay as
// they are, and every row written from now on is checked: SQLite copies
// them with its checks set aside, PostgreSQL adds the checks without
// validating the old rows. Request lines carried nothing a request holds:
// a table of them with rows is refused rather than emptied.
// Earlier builds read inventory lines through a view without their link to
// a temporary receipt line: the view goes, and the completion makes it
// again from the scripts with the link, the receipts' tables and rules.
void reshapeInvLinesView(DbConnection& c) {
  const QString view = QStringLiteral("nv_InvTranses");
  if (hasColumn(c, view, QStringLiteral("tr_Key")) && !hasColumn(c, view, QStringLiteral("itr_InvQrtTransKey")))
    c.execute(QStringLiteral("DROP VIEW nv_InvTranses"));
}

void reshapeInvSheets(DbConnection& c) {
  const QString sheets = QStringLiteral("_InvArts");
  if (!DbSchemaRunner::tableExists(c, sheets) ||
      hasColumn(c, QStringLiteral("_InvTranses"), QStringLiteral("itr_Price")))
    return;
  const bool sqlite = c.backend() == DbBackend::SQLite;
  // SQLite copies the old rows with its checks set aside (and renames
  // without rewriting what names the tables); both are back to normal once
  // the transaction is over, however it ends.
  struct TChecksBack {
    DbConnection& c;
    bool on = false;
    ~TChecksBack() {
      if (!on)
        return;
      try {
        c.execute(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
        c.execute(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
      } catch (const EDbError&) {
        // A connection that cannot run it is not used again.
      }
    }
  } checksBack{c};
  DbTransaction tx(c);
  c.execute(QStringLiteral("DROP VIEW IF EXISTS nv_InvTranses"));
  c.execute(QStringLiteral("DROP VIEW IF EXISTS nv_InvArts"));
  const QString requests = QStringLiteral("_InvPreTranses");
  const bool oldRequests =
      DbSchemaRunner::tableExists(c, requests) && !hasColumn(c, requests, QStringLiteral("iptr_MatKey"));
  if (oldRequests && c.scalar(QStringLiteral("select count(*) from _InvPreTranses")).toInt() > 0)
    throw EDbError(QStringLiteral("Sys Error: _InvPreTranses holds request lines without goods, kind or amount; "
                                  "they cannot be kept"),
                   DbErrorKind::Raised);
  // The requests' headers first: their lines refer to them.
  const QString made = QStringLiteral("sql_Convert_200");
  if (!DbSchemaRunner::tableExists(c, QStringLiteral("_InvPreArts")))
    for (const QString& st : tableStatements(c, made, QStringLiteral("_InvPreArts")))
      c.executeBatch(st);
  QStringList tables;
  if (oldRequests)
    tables << requests;
  tables << sheets << QStringLiteral("_InvTranses");
  const auto columns = [&](const QString& table) {
    struct Col {
      QString Name, Type, Default;
      bool NotNull;
    };
    QVector<Col> out;
    auto cur = sqlite ? c.query(QStringLiteral("select name, type, dflt_value, \"notnull\" from pragma_table_info(?)"),
                                {DbValue(table)})
                      : c.query(QStringLiteral("select column_name, data_type, column_default, "
                                               "case when is_nullable = 'NO' then 1 else 0 end from "
                                               "information_schema.columns where table_schema = current_schema() and "
                                               "table_name = lower(?) order by ordinal_position"),
                                {DbValue(table)});
    while (cur->next())
      out.append(
          {cur->value(0).toString(), cur->value(1).toString(), cur->value(2).toString(), cur->value(3).toInt() != 0});
    return out;
  };
  if (sqlite) {
    c.execute(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    checksBack.on = true;
    // The foreign-key triggers of the other tables keep naming the tables
    // being made again, not the old ones under their passing names.
    c.execute(QStringLiteral("PRAGMA legacy_alter_table = ON"));
  }
  {
    for (const QString& table : tables) {
      const auto kept = columns(table);
      const QString old = table + QStringLiteral("__old");
      c.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, old));
      // The old table's indexes and, on PostgreSQL, its key's index and
      // identity sequence give their names up to the new table.
      const QStringList statements = tableStatements(c, made, table);
      QStringList drop;
      for (auto cur = sqlite ? c.query(QStringLiteral("select name from sqlite_master where type = 'index' and "
                                                      "tbl_name = ? and sql is not null"),
                                       {DbValue(old)})
                             : c.query(QStringLiteral("select i.relname from pg_index x join pg_class i on i.oid = "
                                                      "x.indexrelid where x.indrelid = to_regclass(?) and not "
                                                      "x.indisprimary"),
                                       {DbValue(old.toLower())});
           cur->next();)
        drop << cur->value(0).toString();
      for (const QString& ix : drop)
        c.execute(QStringLiteral("DROP INDEX %1").arg(c.dialect().quoteIdentifier(ix)));
      if (!sqlite) {
        const QString lower = table.toLower();
        c.execute(QStringLiteral("ALTER TABLE %1 RENAME CONSTRAINT %2 TO %3")
                      .arg(old, c.dialect().quoteIdentifier(lower + QStringLiteral("_pkey")),
                           c.dialect().quoteIdentifier(lower + QStringLiteral("__old_pkey"))));
        const DbValue seq = c.scalar(QStringLiteral("select pg_get_serial_sequence(?, ?)"),
                                     {DbValue(old.toLower()), DbValue(kept.value(0).Name.toLower())});
        if (!seq.isNull())
          c.execute(QStringLiteral("ALTER SEQUENCE %1 RENAME TO %2")
                        .arg(seq.toString(), c.dialect().quoteIdentifier(lower + QStringLiteral("__old_seq"))));
      }
      // Checks on PostgreSQL come after the copy, unvalidated.
      QString create = statements.value(0);
      QStringList checks;
      if (!sqlite) {
        const QRegularExpression check(QStringLiteral(
            ",\\s*CONSTRAINT\\s+(\"[^\"]+\")\\s+CHECK\\s*(\\((?:[^()]|\\((?:[^()]|\\([^()]*\\))*\\))*\\))"));
        for (auto it = check.globalMatch(create); it.hasNext();) {
          const auto m = it.next();
          checks << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 CHECK %3 NOT VALID")
                        .arg(table, m.captured(1), m.captured(2));
        }
        create.remove(check);
      }
      c.executeBatch(create);
      const auto now = columns(table);
      QStringList into, from;
      for (const auto& k : kept) {
        const bool present = std::any_of(
            now.begin(), now.end(), [&](const auto& n) { return n.Name.compare(k.Name, Qt::CaseInsensitive) == 0; });
        if (!present)
          c.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3%4")
                        .arg(table, k.Name, k.Type,
                             k.Default.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" %1DEFAULT %2")
                                       .arg(k.NotNull ? QStringLiteral("NOT NULL ") : QString(), k.Default)));
        into << k.Name;
        from << k.Name;
      }
      for (const auto& n : now) {
        const bool had = std::any_of(kept.begin(), kept.end(),
                                     [&](const auto& k) { return k.Name.compare(n.Name, Qt::CaseInsensitive) == 0; });
        if (!had && n.NotNull && n.Default.isEmpty()) {
          into << n.Name;
          from << QStringLiteral("0");
        }
      }
      c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                    .arg(table, into.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")), old));
      if (!sqlite) {
        const QString key = now.value(0).Name;
        c.execute(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), coalesce(max(%1), 0) + 1, false) FROM %2")
                      .arg(key, table),
                  {DbValue(table.toLower()), DbValue(key.toLower())});
      }
      c.execute(QStringLiteral("DROP TABLE %1%2").arg(old, sqlite ? QString() : QStringLiteral(" CASCADE")));
      for (const QString& st : checks)
        c.executeBatch(st);
      for (int i = 1; i < statements.size(); ++i)
        c.executeBatch(statements[i]);
    }
  }
  if (sqlite)
    DbSchemaRunner::refreshForeignKeyTriggers(c);
  tx.commit();
}

}  // namespace

int version(DbConnection& connection) { return readVersion(connection); }

int upgrade(DbConnection& connection, TUpgradeContext* context, QVector<DbSchemaGap>* repairs) {
  const int v = readVersion(connection);
  if (v > DatabaseVersion)
    throw Exception(ssText(SDBNewer) + QStringLiteral("\r") + FormatV(ssText(SDBVersion), v) + QStringLiteral("\r") +
                    FormatV(ssText(SProgVersionLine), int(DatabaseVersion)));
  // The grants the runner gives at its end cover the protected tables and
  // keep the secret columns from the client role.
  ServerReadScopes::registerTables();
  registerSecretColumns();
  reshapeSetTables(connection);
  reshapeUserLists(connection);
  reshapeCodeCollation(connection);
  reshapeBankAccKind(connection);
  reshapeInvSheets(connection);
  reshapeInvLinesView(connection);
  DbSchemaRunner r(connection);
  r.setVersionStore(readVersion, SetVersion);
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  const int reached = r.upgrade(steps(context));
  if (repairs)
    *repairs = r.repairs();
  // A database of this version made by an earlier build gains the
  // vouchers' numbering scope through the repair, empty: its vouchers are
  // numbered and placed as the version's step does it.
  if (reached == DatabaseVersion &&
      connection.scalar(QStringLiteral("select count(*) from _Arts where art_FYStart is null")).toInt() > 0) {
    DbTransaction tx(connection);
    AccArts::NumberAllArts(connection);
    tx.commit();
  }
  return reached;
}

bool isCurrent(DbConnection& connection) {
  if (readVersion(connection) != DatabaseVersion)
    return false;
  DbSchemaRunner r(connection);
  return r.storedDigest() == DbSchemaRunner::digest(steps());
}

QVector<DbSchemaGap> missingObjects(DbConnection& connection) {
  DbSchemaRunner r(connection);
  r.setVersionStore(readVersion, SetVersion);
  return r.missingObjects(steps());
}

QString gapText(const DbSchemaGap& gap) {
  // A rule whose definition the program has changed is made again.
  if (gap.Changed) {
    DbSchemaGap missing = gap;
    missing.Changed = false;
    return gapText(missing) + QStringLiteral(" (با تعريف تازه)");
  }
  const QString owned = gap.Table.isEmpty() ? gap.Name : gap.Table + QLatin1Char('.') + gap.Name;
  switch (gap.ObjectKind) {
    case DbSchemaGap::Kind::Table: return QStringLiteral("جدول ") + gap.Name;
    case DbSchemaGap::Kind::Column: return QStringLiteral("ستون ") + owned;
    case DbSchemaGap::Kind::Constraint: return QStringLiteral("قيد ") + owned;
    case DbSchemaGap::Kind::Index: return QStringLiteral("شاخص ") + owned;
    case DbSchemaGap::Kind::View: return QStringLiteral("ديد ") + gap.Name;
    case DbSchemaGap::Kind::Trigger: return QStringLiteral("تريگر ") + owned;
    case DbSchemaGap::Kind::Function: return QStringLiteral("تابع ") + gap.Name;
  }
  return gap.Name;
}

}  // namespace ServerSchema
