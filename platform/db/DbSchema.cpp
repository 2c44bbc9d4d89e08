#include "platform/db/DbSchema.h"

#include "platform/db/DbBackends.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchemaCatalog.h"
#include "platform/db/DbServer.h"
#include "platform/db/DbSql.h"
#include "platform/db/DbSqlScanner.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

void ensureVersionTable(DbConnection& c) {
  c.executeBatch(QStringLiteral("CREATE TABLE IF NOT EXISTS _SchemaVersion (sv_Version INTEGER NOT NULL)"));
}

int readOwnVersion(DbConnection& c) {
  ensureVersionTable(c);
  DbValue v = c.scalar(QStringLiteral("SELECT max(sv_Version) FROM _SchemaVersion"));
  return v.isNull() ? -1 : v.toInt();
}

void writeOwnVersion(DbConnection& c, int version) {
  ensureVersionTable(c);
  c.execute(QStringLiteral("DELETE FROM _SchemaVersion"));
  c.execute(QStringLiteral("INSERT INTO _SchemaVersion (sv_Version) VALUES (?)"), {DbValue(version)});
}

void writeDigest(DbConnection& c, const QString& digest) {
  c.executeBatch(QStringLiteral("CREATE TABLE IF NOT EXISTS _SchemaDigest (sd_Digest VARCHAR(64) NOT NULL)"));
  c.execute(QStringLiteral("DELETE FROM _SchemaDigest"));
  c.execute(QStringLiteral("INSERT INTO _SchemaDigest (sd_Digest) VALUES (?)"), {DbValue(digest)});
}

// The definition marker as triggers read it (SQLite has it as a function of
// the connection).
void ensureContextInfo(DbConnection& c) {
  if (c.dialect().isPostgreSQL())
    c.executeBatch(QStringLiteral(
        "CREATE OR REPLACE FUNCTION context_info() RETURNS integer LANGUAGE sql STABLE AS "
        "$$ SELECT coalesce(nullif(current_setting('vivur.context_info', true), ''), '0')::integer $$"));
}

bool onlyComments(const QString& batch, DbBackend backend) {
  for (const DbSqlToken& t : DbScanSql(batch, DbSqlRulesOf(backend)))
    if (!t.isBlankOrComment())
      return false;
  return true;
}

// Whether a script makes, changes or drops a table: only then are the
// triggers of the foreign keys made again.
bool touchesTables(DbConnection& c, const QString& portable) {
  const QString text = c.dialect().expand(portable);
  for (const DbSqlToken& t : DbScanSql(text, DbSqlRulesOf(c.backend())))
    if (t.kind == DbSqlTokenKind::Word && t.is(text, "TABLE"))
      return true;
  return false;
}

void runScriptOn(DbConnection& c, const QString& portable) {
  const QString text = c.dialect().expand(portable);
  DbRegisterIdentifiers(text);
  for (const QString& batch : DbSplitScript(text)) {
    QString table, constraint;
    if (onlyComments(batch, c.backend()))
      continue;
    if (c.dialect().isSQLite() && DbParseAddConstraint(batch, table, constraint))
      DbSqliteAddConstraint(c, table, constraint);
    else
      c.executeBatch(batch);
  }
}

QVector<DbSchemaStep> sorted(const QVector<DbSchemaStep>& in) {
  QVector<DbSchemaStep> steps = in;
  std::stable_sort(steps.begin(), steps.end(),
                   [](const DbSchemaStep& a, const DbSchemaStep& b) { return a.Version < b.Version; });
  // Names of every script, so result columns read back in their written case
  // whatever version the database is at.
  for (const auto& s : steps) {
    DbRegisterIdentifiers(s.Script);
    DbRegisterIdentifiers(s.ScriptAfter);
  }
  return steps;
}

}  // namespace

EDbSchemaNewer::EDbSchemaNewer(int version, int latest)
    : Exception(QStringLiteral("Sys Error: the database is at version %1, newer than the %2 this program knows")
                    .arg(version)
                    .arg(latest)),
      Version(version),
      Latest(latest) {}

DbSchemaRunner::DbSchemaRunner(DbConnection& connection)
    : conn_(connection), reader_(readOwnVersion), writer_(writeOwnVersion) {}

void DbSchemaRunner::setVersionStore(VersionReader reader, VersionWriter writer) {
  reader_ = std::move(reader);
  writer_ = std::move(writer);
}

int DbSchemaRunner::currentVersion() { return reader_(conn_); }

bool DbSchemaRunner::tableExists(DbConnection& c, const QString& table) {
  if (c.dialect().isSQLite())
    return c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"),
                    {DbValue(table)})
               .toInt() > 0;
  // What information_schema.tables lists of the current schema (tables,
  // views, foreign and partitioned tables the role owns or holds a right
  // on), read from the catalogue itself: the view computes every column of
  // every relation of the database before it filters, about half a
  // millisecond a call, and the server asks on each client connection it
  // opens.
  return c.scalar(QStringLiteral("SELECT count(*) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = "
                                 "c.relnamespace WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'v', 'f', "
                                 "'p') AND lower(c.relname) = lower(?) AND (pg_has_role(c.relowner, 'USAGE') OR "
                                 "has_table_privilege(c.oid, 'SELECT, INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES, "
                                 "TRIGGER') OR has_any_column_privilege(c.oid, 'SELECT, INSERT, UPDATE, REFERENCES'))"),
                  {DbValue(table)})
             .toInt() > 0;
}

void DbSchemaRunner::runScript(const QString& portable) { runScriptOn(conn_, portable); }

QString DbSchemaRunner::digest(const QVector<DbSchemaStep>& steps) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  for (const DbSchemaStep& s : sorted(steps)) {
    h.addData(QByteArray::number(s.Version) + '\0');
    h.addData(s.Name.toUtf8() + '\0');
    h.addData(s.Script.toUtf8() + '\0');
    h.addData(s.ScriptAfter.toUtf8() + '\0');
  }
  return QString::fromLatin1(h.result().toHex());
}

QString DbSchemaRunner::storedDigest() {
  if (!tableExists(conn_, QStringLiteral("_SchemaDigest")))
    return QString();
  return conn_.scalar(QStringLiteral("SELECT max(sd_Digest) FROM _SchemaDigest")).toString();
}

int DbSchemaRunner::applySteps(DbConnection& c, const QVector<DbSchemaStep>& steps, int from, bool withActions) {
  // The scripts alone (a comparison's reference, whose rows nobody reads)
  // need the key triggers only as the last step leaves the tables: they are
  // made from the tables' text once at the end. SQLite reads its whole
  // schema again after every ALTER TABLE, the triggers included, so keeping
  // them up to date step by step was most of the reference's cost.
  bool triggersDue = false;
  auto tablesTouched = [&](DbConnection& c) {
    if (withActions)
      refreshForeignKeyTriggers(c);
    else
      triggersDue = true;
  };
  for (const auto& s : steps) {
    if (s.Version <= from)
      continue;
    // A step is applied whole or not at all.
    DbSavepoint step(c);
    if (!s.Script.isEmpty())
      runScriptOn(c, s.Script);
    if (touchesTables(c, s.Script))
      tablesTouched(c);
    if (s.Action && withActions)
      s.Action(c);
    if (!s.ScriptAfter.isEmpty()) {
      runScriptOn(c, s.ScriptAfter);
      if (touchesTables(c, s.ScriptAfter))
        tablesTouched(c);
    }
    writer_(c, s.Version);
    step.release();
    from = s.Version;
  }
  if (triggersDue)
    refreshForeignKeyTriggers(c);
  return from;
}

int DbSchemaRunner::upgrade(const QVector<DbSchemaStep>& stepsIn) {
  const QVector<DbSchemaStep> steps = sorted(stepsIn);
  repairs_.clear();
  const int latest = steps.isEmpty() ? 0 : steps.last().Version;
  DbTransaction t(conn_);
  int version = reader_(conn_);
  if (version > latest)
    throw EDbSchemaNewer(version, latest);
  const bool fresh = version < 0;
  ensureContextInfo(conn_);
  // A database of an earlier build first gains the tables its own version
  // lacks: the steps above it may change them (an ALTER TABLE of a table
  // that build's script did not make yet). The rest of what it lacks is
  // added after the steps, which may reshape or drop the tables it has.
  const QString d = repair_ == DbSchemaRepair::WhenScriptsChange ? digest(steps) : QString();
  const bool repair = !d.isEmpty() && storedDigest() != d && !fresh;
  if (repair && version < latest)
    repairs_ = compareWithReference(steps, version, true, true);
  version = applySteps(conn_, steps, version, true);
  if (!d.isEmpty() && storedDigest() != d) {
    if (repair)
      repairs_ += compareWithReference(steps, version, true);
    writeDigest(conn_, d);
  }
  // New tables and views, read by clients as the grants allow.
  DbGrantClientReads(conn_);
  t.commit();
  return version;
}

QVector<DbSchemaGap> DbSchemaRunner::missingObjects(const QVector<DbSchemaStep>& steps) {
  // Read only: whatever the comparison made is rolled back.
  DbTransaction t(conn_);
  const int version = reader_(conn_);
  return compareWithReference(sorted(steps), version, false);
}

QVector<DbSchemaGap> DbSchemaRunner::compareWithReference(const QVector<DbSchemaStep>& steps, int upTo, bool apply,
                                                          bool tablesOnly) {
  QVector<DbSchemaStep> wanted;
  for (const DbSchemaStep& s : steps)
    if (s.Version <= upTo)
      wanted.append(s);
  DbSchemaCatalog reference, target;
  if (conn_.dialect().isSQLite()) {
    target = DbReadSchemaCatalog(conn_);
    auto mem = DbOpenSqlite(QStringLiteral(":memory:"), QStringLiteral("reference"), DbServerConfig(), true);
    DbTransaction rt(*mem);
    applySteps(*mem, wanted, -1, false);
    reference = DbReadSchemaCatalog(*mem);
  } else {
    // The reference is made in a schema of its own inside this transaction
    // and rolled back once read.
    target = DbReadSchemaCatalog(conn_);
    const QString schema =
        QStringLiteral("vivur_ref_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    DbSavepoint scratch(conn_);
    conn_.executeBatch(QStringLiteral("CREATE SCHEMA %1").arg(schema));
    conn_.executeBatch(QStringLiteral("SET LOCAL search_path TO %1").arg(schema));
    ensureContextInfo(conn_);
    applySteps(conn_, wanted, -1, false);
    reference = DbReadSchemaCatalog(conn_, schema);
    scratch.rollback();
  }
  QVector<DbSchemaGap> gaps = DbCompareSchemaCatalogs(reference, target);
  if (tablesOnly) {
    QSet<QString> missing;
    for (const DbSchemaGap& g : gaps)
      if (g.ObjectKind == DbSchemaGap::Kind::Table)
        missing.insert(g.Name.toLower());
    gaps.erase(std::remove_if(gaps.begin(), gaps.end(),
                              [&](const DbSchemaGap& g) {
                                // A changed rule waits for the steps.
                                if (g.Changed)
                                  return true;
                                return g.ObjectKind != DbSchemaGap::Kind::Table &&
                                       g.ObjectKind != DbSchemaGap::Kind::Function && !missing.contains(g.Table.toLower());
                              }),
               gaps.end());
  }
  if (apply && !gaps.isEmpty()) {
    DbAddSchemaGaps(conn_, gaps, reference, target);
    refreshForeignKeyTriggers(conn_);
  }
  return gaps;
}

namespace {

struct ForeignKey {
  QString Name, Table, RefTable;
  QStringList Cols, RefCols;
  bool DeleteAction = false;  // ON DELETE CASCADE / SET NULL / SET DEFAULT
  bool UpdateAction = false;
};

QStringList columnList(const QString& s) {
  QStringList out;
  for (QString c : s.split(QLatin1Char(','))) {
    c = c.trimmed();
    c.remove(QLatin1Char('"'));
    if (!c.isEmpty())
      out.append(c);
  }
  return out;
}

QString q(const QString& id) { return QLatin1Char('"') + id + QLatin1Char('"'); }

QString sqlString(const QString& s) {
  QString t = s;
  t.replace(QLatin1Char('\''), QLatin1String("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

}  // namespace

// The triggers are made from the tables' text and compared with those the
// database holds: only a trigger that is missing or reads otherwise is made
// again, and one whose key is gone is dropped. Each DROP or CREATE changes
// the schema (SQLite then rereads it), and an upgrade calls this after every
// step, so making all of them each time was most of an upgrade's work.
void DbSchemaRunner::refreshForeignKeyTriggers(DbConnection& c) {
  if (!c.dialect().isSQLite())
    return;
  QHash<QString, QString> present;  // name -> its CREATE text
  {
    auto cur = c.query(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'vfk!_%' ESCAPE '!'"));
    while (cur->next())
      present.insert(cur->value(0).toString(), cur->value(1).toString());
  }

  QVector<ForeignKey> fks;
  // Table constraints: CONSTRAINT name FOREIGN KEY (cols) REFERENCES t (cols) ...
  static const QRegularExpression tableFk(
      QStringLiteral("CONSTRAINT\\s+\"?(\\w+)\"?\\s+FOREIGN\\s+KEY\\s*\\(([^)]*)\\)\\s*REFERENCES\\s+\"?(\\w+)\"?\\s*\\(([^)]*)\\)"
                     "((?:\\s+ON\\s+(?:DELETE|UPDATE)\\s+(?:CASCADE|SET\\s+NULL|SET\\s+DEFAULT|NO\\s+ACTION|RESTRICT))*)"),
      QRegularExpression::CaseInsensitiveOption);
  // Column constraints (also added by ALTER TABLE ADD COLUMN):
  // col type CONSTRAINT name REFERENCES t (col) ...
  static const QRegularExpression columnFk(
      QStringLiteral("(?:^|[(,])\\s*\"?(\\w+)\"?\\s+\\w+(?:\\s*\\([^)]*\\))?[^,()]*?\\bCONSTRAINT\\s+\"?(\\w+)\"?\\s+REFERENCES\\s+\"?(\\w+)\"?\\s*\\(([^)]*)\\)"
                     "((?:\\s+ON\\s+(?:DELETE|UPDATE)\\s+(?:CASCADE|SET\\s+NULL|SET\\s+DEFAULT|NO\\s+ACTION|RESTRICT))*)"),
      QRegularExpression::CaseInsensitiveOption);
  auto addFk = [&](const QString& table, const QString& name, const QString& cols, const QString& refTable,
                   const QString& refCols, const QString& actionText) {
    ForeignKey fk;
    fk.Name = name;
    fk.Table = table;
    fk.Cols = columnList(cols);
    fk.RefTable = refTable;
    fk.RefCols = columnList(refCols);
    QString actions = actionText.simplified().toUpper();
    fk.DeleteAction = actions.contains(QLatin1String("DELETE CASCADE")) ||
                      actions.contains(QLatin1String("DELETE SET"));
    fk.UpdateAction = actions.contains(QLatin1String("UPDATE CASCADE")) ||
                      actions.contains(QLatin1String("UPDATE SET"));
    if (fk.Cols.size() == fk.RefCols.size() && !fk.Cols.isEmpty())
      fks.append(fk);
  };
  {
    auto cur = c.query(QStringLiteral(
        "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND sql IS NOT NULL"));
    while (cur->next()) {
      const QString table = cur->value(0).toString();
      const QString sql = cur->value(1).toString();
      for (auto it = tableFk.globalMatch(sql); it.hasNext();) {
        auto m = it.next();
        addFk(table, m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5));
      }
      for (auto it = columnFk.globalMatch(sql); it.hasNext();) {
        auto m = it.next();
        addFk(table, m.captured(2), m.captured(1), m.captured(3), m.captured(4), m.captured(5));
      }
    }
  }

  // One trigger for each table and event: the checks of every key that
  // the same statement on the same table fires, in the keys' name order,
  // the first broken one raising its key's message. SQLite parses every
  // trigger whenever a connection reads the schema: one trigger holding
  // several checks parses in about half the time of one trigger a check,
  // and runs one program a row instead of one a key.
  struct Checks {
    QString Event, On;
    QStringList Steps;
  };
  QMap<QString, Checks> byEvent;     // trigger name -> its checks
  QMap<QString, ForeignKey> byName;  // a key read twice counts once, as last read
  for (const ForeignKey& fk : fks)
    byName.insert(fk.Name, fk);
  for (const ForeignKey& fk : byName) {
    QStringList notNull, match, refMatch, changed;
    for (int i = 0; i < fk.Cols.size(); ++i) {
      notNull.append(QStringLiteral("NEW.%1 IS NOT NULL").arg(q(fk.Cols[i])));
      match.append(QStringLiteral("%1 = NEW.%2").arg(q(fk.RefCols[i]), q(fk.Cols[i])));
      refMatch.append(QStringLiteral("%1 = OLD.%2").arg(q(fk.Cols[i]), q(fk.RefCols[i])));
      changed.append(QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(q(fk.RefCols[i])));
    }
    const QString missing = QStringLiteral("%1 AND NOT EXISTS (SELECT 1 FROM %2 WHERE %3)")
                                .arg(notNull.join(QLatin1String(" AND ")), q(fk.RefTable),
                                     match.join(QLatin1String(" AND ")));
    const QString referenced = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2)")
                                   .arg(q(fk.Table), refMatch.join(QLatin1String(" AND ")));
    // kind: i, u (the key's columns), d, k (the referenced columns).
    auto check = [&](const QString& kind, const QString& event, const QString& on, const QStringList& cols,
                     const QString& when, const QString& text) {
      // SQLite's names ignore case: so does the trigger's.
      QString name = QStringLiteral("vfk_%1_%2").arg(on.toLower(), kind);
      if (!cols.isEmpty())
        name += QLatin1Char('_') + cols.join(QLatin1Char(',')).toLower();
      Checks& c = byEvent[name];
      if (c.Steps.isEmpty()) {
        c.Event = event;
        c.On = on;
      }
      c.Steps.append(QStringLiteral("SELECT RAISE(ABORT, %1) WHERE %2;").arg(sqlString(text), when));
    };
    QStringList colsQ, refColsQ;
    for (const QString& s : fk.Cols)
      colsQ.append(q(s));
    for (const QString& s : fk.RefCols)
      refColsQ.append(q(s));
    check(QStringLiteral("i"), QStringLiteral("INSERT"), fk.Table, {}, missing,
          DbErrorText::foreignKey(QStringLiteral("INSERT"), fk.Name));
    check(QStringLiteral("u"), QStringLiteral("UPDATE OF ") + colsQ.join(QLatin1String(", ")), fk.Table, fk.Cols,
          missing, DbErrorText::foreignKey(QStringLiteral("UPDATE"), fk.Name));
    if (!fk.DeleteAction)
      check(QStringLiteral("d"), QStringLiteral("DELETE"), fk.RefTable, {}, referenced,
            DbErrorText::reference(QStringLiteral("DELETE"), fk.Name, fk.Table));
    if (!fk.UpdateAction)
      check(QStringLiteral("k"), QStringLiteral("UPDATE OF ") + refColsQ.join(QLatin1String(", ")), fk.RefTable,
            fk.RefCols, QStringLiteral("(%1) AND %2").arg(changed.join(QLatin1String(" OR ")), referenced),
            DbErrorText::reference(QStringLiteral("UPDATE"), fk.Name, fk.Table));
  }
  QMap<QString, QString> wanted;  // in name order, so the database's order is the same every time
  for (auto it = byEvent.cbegin(); it != byEvent.cend(); ++it)
    wanted.insert(it.key(), QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW BEGIN %4 END")
                                .arg(q(it.key()), it->Event, q(it->On), it->Steps.join(QLatin1Char(' '))));

  for (auto it = present.cbegin(); it != present.cend(); ++it)
    if (wanted.value(it.key()) != it.value())
      c.executeBatch(QStringLiteral("DROP TRIGGER ") + q(it.key()));
  for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
    if (present.value(it.key()) != it.value())
      c.executeBatch(it.value());
}
