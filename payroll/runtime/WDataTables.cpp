/*
 * Creates and alters the parts of the payroll tables that depend on definitions: one event table
 * per event kind, and a column for each defined field in every table that holds its values.
 * columnsOf maps a field to those tables and columns, and adding, dropping, counting and changing
 * all start from it, with ValueColumnType choosing the SQL type. Reading of event tables is
 * confined by conditions registered per table, and FillTransKindScopes then grants a reader the
 * kinds he may see. A new table is registered as it is created; those already in a database are
 * registered by ProtectTransInfTables.
 */
#include "payroll/runtime/WDataTables.h"

#include "client/AccHU.h"
#include "payroll/language/WFieldDef.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDialect.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <QSet>
#include <QVector>

using namespace WDataTables;

namespace {

// The event table of kind %1, in the form of the schema scripts.
const char kTransInfScript[] = R"(CREATE TABLE _WTransInf%1 (
  wtr_Key {IDENTITY},
  wtr_FixKey INTEGER NOT NULL,
  wtr_Series INTEGER NOT NULL DEFAULT 0,
  wtr_Num INTEGER NOT NULL,
  wtr_EffDate {DATETIME} NOT NULL,
  wtr_Confirmed {BOOL} NOT NULL DEFAULT 0,
  wtr_DateTime {DATETIME} NOT NULL,
  wtr_Inserter INTEGER,
  wtr_Confirmer INTEGER,
  wtr_ModifyDateTime {DATETIME},
  wtr_Modifier INTEGER,
  wtr_ArtKey INTEGER,
  CONSTRAINT "CK__WTransInf%1_Series" CHECK (wtr_Series >= 0),
  CONSTRAINT "CK__WTransInf%1_Num" CHECK (wtr_Num >= 1),
  CONSTRAINT "CK__WTransInf%1_NotNullArtKey" CHECK ((wtr_ArtKey IS NULL) OR (wtr_Confirmed <> 0)),
  CONSTRAINT "FK__WTransInf%1__WFixInf" FOREIGN KEY (wtr_FixKey) REFERENCES _WFixInf (fi_Key),
  CONSTRAINT "FK__WTransInf%1__Inserter" FOREIGN KEY (wtr_Inserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WTransInf%1__Confirmer" FOREIGN KEY (wtr_Confirmer) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WTransInf%1__Modifier" FOREIGN KEY (wtr_Modifier) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WTransInf%1__Arts" FOREIGN KEY (wtr_ArtKey) REFERENCES _Arts (art_Key))
GO
CREATE INDEX "IX__WTransInf%1_FixKeyEffDate" ON _WTransInf%1 (wtr_FixKey, wtr_EffDate)
GO
CREATE INDEX "IX__WTransInf%1_DateSeriesNum" ON _WTransInf%1 (wtr_EffDate, wtr_Series, wtr_Num)
GO
--#if sqlite
CREATE TRIGGER del_WTransInf%1_Art BEFORE DELETE ON _WTransInf%1 FOR EACH ROW
WHEN OLD.wtr_ArtKey IS NOT NULL
BEGIN SELECT RAISE(ABORT, '_WTransInfWithArtCantDelete'); END
GO
--#else
CREATE OR REPLACE FUNCTION trg_WTransInf_Art() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF OLD.wtr_ArtKey IS NOT NULL THEN
    RAISE EXCEPTION '_WTransInfWithArtCantDelete';
  END IF;
  RETURN OLD;
END $$
GO
CREATE TRIGGER del_WTransInf%1_Art BEFORE DELETE ON _WTransInf%1
FOR EACH ROW EXECUTE FUNCTION trg_WTransInf_Art()
GO
--#endif
)";

// The key becomes part of a table name, which SQL cannot take as a bound parameter, so zero and
// negative keys are stopped here before any statement is built.
void checkKindKey(int kindKey) {
  if (kindKey < 1)
    throw Exception(QStringLiteral("Sys Error - Invalid event kind key %1 (WDataTables)").arg(kindKey));
}

// The record kind stays with the column because it decides both the column's name and, for dates,
// its type.
struct TValueColumn {
  QString Table;
  QString Column;
  int RecKind;
};

// Lists where a field's values live. A main field has a column in _WMainInf and _WBPInf, and a
// third in _WBPWRInf when it takes its value by reference; the other owners have one column. The
// main table comes first, and CountFieldValues relies on that order.
QVector<TValueColumn> columnsOf(const TWValueField& f) {
  auto col = [&](const char* table, int recKind) {
    return TValueColumn{QString::fromLatin1(table), WFieldColName(recKind, f.Num, 0), recKind};
  };
  switch (f.Owner) {
    case TWFieldOwner::Fix: return {col("_WFixInf", wrkFix)};
    case TWFieldOwner::WR: return {col("_WFixInf", wrkWR)};
    case TWFieldOwner::Main: {
      QVector<TValueColumn> r{col("_WMainInf", wrkMain), col("_WBPInf", wrkBPInf)};
      if (f.IsRef)
        r.append(col("_WBPWRInf", wrkBPWRInf));
      return r;
    }
    case TWFieldOwner::Trans:
      checkKindKey(f.TransKindKey);
      return {
          TValueColumn{WDataTables::TransInfTableName(f.TransKindKey), WFieldColName(wrkTrans, f.Num, 0), wrkTrans}};
  }
  return {};
}

}  // namespace

QString WDataTables::TransInfTableName(int kindKey) { return QStringLiteral("_WTransInf%1").arg(kindKey); }

void WDataTables::CreateTransInfTable(DbConnection& conn, int kindKey) {
  checkKindKey(kindKey);
  // Every %1 in the script takes the key, so kind 5 gets _WTransInf5 with constraints, indexes and
  // a trigger named after it, and kinds do not clash.
  conn.executeScript(conn.dialect().expand(QString::fromUtf8(kTransInfScript).arg(kindKey)));
  // SQLite names a refused foreign key through the triggers made for them;
  // clients read the new table, confined, as they read the others.
  DbSchemaRunner::refreshForeignKeyTriggers(conn);
  ProtectTransInfTable(kindKey);
  DbGrantClientReads(conn);
}

// The protecting condition and the grant must use the same name, such as "wagekind5" for kind 5,
// so both take it from here.
QString WDataTables::TransKindScope(int kindKey) { return QStringLiteral("wagekind%1").arg(kindKey); }

void WDataTables::ProtectTransInfTable(int kindKey) {
  checkKindKey(kindKey);
  // Ties the table's rows to two things: the person in _WFixInf that wtr_FixKey points to, and the
  // scope of the event kind. This touches only the process's registry, not the database.
  DbReadScopes::protect(TransInfTableName(kindKey),
                        {DbReadCondition::throughParent(QStringLiteral("wtr_FixKey"), QStringLiteral("_WFixInf"),
                                                        QStringLiteral("fi_Key")),
                         DbReadCondition::granted(TransKindScope(kindKey))});
}

void WDataTables::FillTransKindScopes(DbConnection* conn, const std::function<bool(int kindKey)>& canUseRestricted,
                                      DbReadScope& scope) {
  // The registry is the process's: it names the event tables of every
  // database opened so far, and a kind this database does not have is no
  // table of it.
  const QString prefix = QStringLiteral("_WTransInf");
  QVector<int> kinds;
  for (const QString& table : DbReadScopes::protectedTables()) {
    if (!table.startsWith(prefix, Qt::CaseInsensitive))
      continue;
    bool ok = false;
    // Takes the kind from the end of the name: "_WTransInf12" gives 12. A name whose rest is not a
    // positive number is no event table and is passed over.
    const int kind = table.mid(prefix.size()).toInt(&ok);
    if (ok && kind > 0)
      kinds.append(kind);
  }
  // Every call asks the server for the flags: without an event table there
  // is nothing to ask.
  if (kinds.isEmpty())
    return;
  QSet<int> restricted;
  if (conn && DbSchemaRunner::tableExists(*conn, QStringLiteral("_WTransKinds"))) {
    auto cur = conn->query(QStringLiteral("select trk_Key from _WTransKinds where trk_Restricted <> 0"));
    while (cur->next())
      restricted.insert(cur->value(0).toInt());
  }
  // canUseRestricted is asked only about restricted kinds. With tables for kinds 2 and 5, of which
  // 5 is restricted, 2 is allowed without a question and 5 only if the answer is true.
  for (int kind : kinds)
    if (!restricted.contains(kind) || canUseRestricted(kind))
      scope.allowAll(TransKindScope(kind));
}

void WDataTables::ProtectTransInfTables(DbConnection& conn) {
  if (!DbSchemaRunner::tableExists(conn, QStringLiteral("_WTransKinds")))
    return;
  QVector<int> kinds;
  {
    // The query leaves out keys below 1, for which ProtectTransInfTable would throw and end the
    // loop. The cursor is closed before the registration starts.
    auto cur = conn.query(QStringLiteral("select trk_Key from _WTransKinds where trk_Key > 0"));
    while (cur->next())
      kinds.append(cur->value(0).toInt());
  }
  for (int k : kinds)
    ProtectTransInfTable(k);
}

void WDataTables::DropTransInfTable(DbConnection& conn, int kindKey) {
  checkKindKey(kindKey);
  conn.execute(QStringLiteral("DROP TABLE ") + TransInfTableName(kindKey));
}

QString WDataTables::ValueColumnType(DbConnection& conn, int recKind, int dataType, int strLen) {
  const DbDialect& d = conn.dialect();
  switch (dataType) {
    case wdtAmount:
    case wdtCurrAmount:
    case wdtQuantity:
    case wdtFreeAmount: return d.moneyType();
    case wdtFloat:
    case wdtDuration: return d.floatType();
    case wdtInteger:
    case wdtEnum:
    case wdtCurrUnit:
    case wdtAmntUnit: return QStringLiteral("INTEGER");
    case wdtText:
      // A length outside 1 to 4000 leaves the switch and ends in the same exception as an unknown
      // data type.
      if (strLen < 1 || strLen > 4000)
        break;
      return QStringLiteral("VARCHAR(%1)").arg(strLen);
    case wdtDate:
    case wdtTime:
    case wdtDateTime:
      // A back-pay record holds the difference of two moments, in days.
      return recKind == wrkBPInf ? d.floatType() : d.dateTimeType();
  }
  throw Exception(QStringLiteral("Sys Error - Invalid data type %1 of a payroll value column").arg(dataType));
}

// Counts what the database sets against its column limit, not just the visible columns. PostgreSQL
// keeps a dropped column's entry in pg_attribute and still counts it, so the query does not filter
// those out; attnum > 0 excludes the system columns. On SQLite, table_xinfo includes hidden and
// generated columns. An unknown table gives 0.
int WDataTables::TableColumnCount(DbConnection& conn, const QString& table) {
  if (conn.dialect().isPostgreSQL())
    return conn
        .scalar(QStringLiteral("SELECT count(*) FROM pg_attribute WHERE attrelid = to_regclass(?) AND attnum > 0"),
                {DbValue(table)})
        .toInt();
  return conn.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_xinfo(?)"), {DbValue(table)}).toInt();
}

void WDataTables::AddFieldColumns(DbConnection& conn, const TWValueField& field) {
  if (field.Num < 1)
    throw Exception(QStringLiteral("Sys Error - Invalid field number %1 of a payroll value column").arg(field.Num));
  // Texts are accepted for person and event fields only. Monthly variables are refused them even
  // though they share _WFixInf with the person fields.
  const bool textsHeld = field.Owner == TWFieldOwner::Fix || field.Owner == TWFieldOwner::Trans;
  if (field.DataType == wdtText && !textsHeld)
    throw Exception(QStringLiteral("Sys Error - Invalid data type %1 of a payroll value column").arg(field.DataType));
  const QVector<TValueColumn> cols = columnsOf(field);
  // All types are worked out and all tables checked for room before the first ALTER, so a refusal
  // for the second or third table of a main field leaves the first one unchanged.
  QVector<QString> types;
  for (const TValueColumn& c : cols) {
    types.append(ValueColumnType(conn, c.RecKind, field.DataType, field.StrLen));
    if (TableColumnCount(conn, c.Table) + 1 > MaxTableColumns)
      throw Exception(Format(QString::fromUtf8(SWTooManyColumns), {c.Table, MaxTableColumns}));
  }
  for (int i = 0; i < cols.size(); ++i)
    conn.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(cols[i].Table, cols[i].Column, types[i]));
}

// The field must be described as it was when its columns were added: a different number, owner or
// IsRef would name other columns or miss one.
void WDataTables::DropFieldColumns(DbConnection& conn, const TWValueField& field) {
  for (const TValueColumn& c : columnsOf(field))
    conn.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(c.Table, c.Column));
}

int WDataTables::CountFieldValues(DbConnection& conn, const TWValueField& field) {
  const QVector<TValueColumn> cols = columnsOf(field);
  if (cols.isEmpty())
    return 0;
  // Only the first table is counted, which for a main field is _WMainInf.
  const TValueColumn& c = cols.front();
  // A value counts when it is neither null nor the type's empty value. Amounts of null, 0 and 5
  // give 1, and an empty text is not counted. A date or time has no such empty value, so every one
  // that is not null counts.
  QString held = c.Column + QStringLiteral(" IS NOT NULL");
  if (field.DataType == wdtText)
    held += QStringLiteral(" AND %1 <> ''").arg(c.Column);
  else if (field.DataType != wdtDate && field.DataType != wdtTime && field.DataType != wdtDateTime)
    held += QStringLiteral(" AND %1 <> 0").arg(c.Column);
  return conn.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(c.Table, held)).toInt();
}

// Brings the columns from one definition to another, table by table. A table the new definition no
// longer uses loses its column, as _WBPWRInf does when a main field stops being a reference. A new
// table or a new data type gets a fresh, empty column. With the type unchanged the column is kept
// with its values and at most renamed or resized.
void WDataTables::ChangeFieldColumns(DbConnection& conn, const TWValueField& from, const TWValueField& to) {
  if (to.Num < 1)
    throw Exception(QStringLiteral("Sys Error - Invalid field number %1 of a payroll value column").arg(to.Num));
  const QVector<TValueColumn> was = columnsOf(from), now = columnsOf(to);
  // Old and new columns are paired by table, which works because columnsOf gives at most one
  // column per table.
  auto find = [](const QVector<TValueColumn>& cols, const QString& table) -> const TValueColumn* {
    for (const TValueColumn& c : cols)
      if (c.Table.compare(table, Qt::CaseInsensitive) == 0)
        return &c;
    return nullptr;
  };
  for (const TValueColumn& c : was)
    if (!find(now, c.Table))
      conn.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(c.Table, c.Column));
  for (const TValueColumn& c : now) {
    const QString type = ValueColumnType(conn, c.RecKind, to.DataType, to.StrLen);
    const TValueColumn* old = find(was, c.Table);
    if (!old || from.DataType != to.DataType) {
      if (old)
        conn.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(old->Table, old->Column));
      // On PostgreSQL the column just dropped is still counted, so each change of data type uses
      // up one more place in the table.
      if (TableColumnCount(conn, c.Table) + 1 > MaxTableColumns)
        throw Exception(Format(QString::fromUtf8(SWTooManyColumns), {c.Table, MaxTableColumns}));
      conn.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(c.Table, c.Column, type));
      continue;
    }
    // The name contains the field's number, so renumbering monthly variable 4 to 6 turns fi_WR4
    // into fi_WR6 and keeps the values.
    if (old->Column != c.Column)
      conn.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(c.Table, old->Column, c.Column));
    // Runs after the rename, since it uses the new name. SQLite does not enforce a VARCHAR length,
    // so only PostgreSQL needs the column altered.
    if (from.StrLen != to.StrLen && to.DataType == wdtText && conn.dialect().isPostgreSQL())
      conn.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(c.Table, c.Column, type));
  }
}
