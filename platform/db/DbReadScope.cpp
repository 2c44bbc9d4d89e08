#include "platform/db/DbReadScope.h"

#include "platform/db/DbBackends.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSqlScanner.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QReadWriteLock>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <vector>

// What a client connection keeps of its confinement.
struct DbReadConfinement {
  // SQLite: the tables whose views stand in temp (lower case), and what they
  // were built from (registry generation, secret columns, schema version).
  QSet<QString> Views;
  // SQLite: those of them that are views of the schema over protected
  // tables: they read their tables for their own temp view, which confines
  // their rows.
  QSet<QString> SchemaViews;
  QString BuiltFrom;
  // SQLite: the server itself writes the scope rows or the views.
  bool Writing = false;
  // SQLite: the statements that write the scope rows, prepared once for
  // the connection (the rows, a call's own literal values, change only with
  // their text). Reached from nowhere else: no client statement finds them.
  std::unique_ptr<DbCommand> ClearRows;
  std::unique_ptr<DbCommand> AddRows;
  QString AddRowsText;
  // PostgreSQL: the key of the current call's scope rows (empty between
  // calls) and the owner's connection that writes them.
  QByteArray Key;
  // PostgreSQL: how many scope rows the key has.
  int KeyRows = 0;
  std::function<std::unique_ptr<DbConnection>()> OpenOwner;
  std::unique_ptr<DbConnection> Owner;
  // PostgreSQL: the registry generation whose policies were found in place.
  quint64 PoliciesOf = 0;
  // PostgreSQL: the all-rows role's session was found confined.
  bool AllRowsChecked = false;

  ~DbReadConfinement() {
    // The rows of a call that never cleared them.
    if (Owner && !Key.isEmpty() && !Owner->connectionLost()) {
      try {
        Owner->execute(QStringLiteral("DELETE FROM vivur_read_scope WHERE s_Key = ?"), {DbValue(QString::fromLatin1(Key))});
      } catch (const EDbError&) {
      }
    }
  }
};

namespace {

const char kScopeTable[] = "vivur_read_scope";
const char kPolicy[] = "vivur_read";
// PostgreSQL: the policy of the all-rows role (DbServerConfig::ClientAllRowsUser).
const char kAllRowsPolicy[] = "vivur_read_all";
// PostgreSQL: the keys of a table's rows its caller reads.
const char kKeysFunction[] = "vivur_read_keys";
// PostgreSQL: whether any row names a row of a table whose rule reads the
// rows no one names (DbReadCondition::namedByOrUnnamed).
const char kNamedFunction[] = "vivur_read_named";
// The scope row of a call that reads everything (no scope name has a "*").
const char kEveryScope[] = "*";
// PostgreSQL: the parents' integer keys a child's policy tests as bits of
// one array (2^27 keys, 16 MB of words at most); others go through the keys
// function.
constexpr int kKeyBitsShift = 27;
constexpr qint64 kKeyBitsSpan = qint64(1) << kKeyBitsShift;
// Deepest chain of parents a rule may name.
constexpr int kMaxParentDepth = 8;

bool drsIsPlainName(const QString& name) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
  return re.match(name).hasMatch();
}

void drsCheckName(const QString& name, const char* what) {
  if (!drsIsPlainName(name))
    throw EDbError(QStringLiteral("Sys Error: DbReadScopes - the %1 \"%2\" is not a plain name").arg(QLatin1String(what), name));
}

struct DrsRegistry {
  QReadWriteLock lock;
  QStringList tables;
  QHash<QString, QVector<DbReadCondition>> rules;  // by lower-case name
  QSet<QString> free;
  QSet<QString> kept;
  quint64 generation = 0;
  std::vector<std::function<void(DbConnection&)>> hooks;
};

DrsRegistry& drsRegistry() {
  static DrsRegistry r;
  return r;
}

// A snapshot of the registry for one piece of work.
struct Rules {
  QStringList tables;
  QHash<QString, QVector<DbReadCondition>> rules;
  quint64 generation = 0;
  QSet<QString> kept;
};

Rules snapshot() {
  DrsRegistry& r = drsRegistry();
  QReadLocker l(&r.lock);
  return {r.tables, r.rules, r.generation, r.kept};
}

// Every scope a rule names, for the scope that grants all of them.
QStringList scopeNames(const Rules& rules) {
  QStringList out;
  for (const auto& rule : rules.rules)
    for (const DbReadCondition& c : rule)
      if (!c.Scope.isEmpty() && !out.contains(c.Scope))
        out << c.Scope;
  return out;
}

// Whether the scope grants a call the whole of every scope the rules name
// but those kept confined: such a caller reads every row of the tables
// wholeTable() names, on PostgreSQL through the all-rows role.
bool readsEveryRow(const DbReadScope& scope, const Rules& rules) {
  if (rules.tables.isEmpty())
    return false;
  for (const QString& name : scopeNames(rules))
    if (!rules.kept.contains(name) && !scope.allowsAll(name))
      return false;
  return true;
}

// Whether a caller readsEveryRow() reads every row of table: its rule names
// no scope kept confined, and each table it follows exists and is read whole in
// turn (a row whose parent table is not made yet is the server's own).
bool wholeTable(const Rules& rules, const QSet<QString>& existing, const QString& table, int depth = 0) {
  if (depth > kMaxParentDepth)
    return false;
  for (const DbReadCondition& c : rules.rules.value(table.toLower())) {
    if (c.FollowsTable()) {
      const QString parent = c.ParentTable.toLower();
      if (!existing.contains(parent) ||
          (rules.rules.contains(parent) && !wholeTable(rules, existing, parent, depth + 1)))
        return false;
      if (rules.kept.contains(c.Scope))
        return false;
    } else if (rules.kept.contains(c.Scope)) {
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------- conditions

// PostgreSQL: the current call's key, as the session setting holds it.
QString pgKeyExpr() { return QStringLiteral("current_setting('vivur.read_scope', true)"); }

// PostgreSQL: a fresh key for a call's scope rows.
QByteArray newScopeKey() {
  quint32 words[4];
  QRandomGenerator::system()->fillRange(words);
  return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

// The SQL of the rules for one backend. The scope rows are those of the
// connection: its temp table on SQLite; on PostgreSQL the rows of the key
// the session setting vivur.read_scope holds. A key is drawn afresh for
// each call and its rows are deleted when the call ends, so a key a client
// learns in its own call (it may read the setting) names nothing after it;
// another call's key cannot be guessed (128 random bits) and is never put
// into a statement text another session could see. Parallel workers take
// the setting over from their leader, so confined statements keep them.
class RuleSql {
 public:
  // integerColumns: PostgreSQL, the bytes of the integer columns the rules
  // follow (parents' keys and the columns that hold them), by
  // "table.column" (lower case).
  RuleSql(const Rules& rules, DbBackend backend, QSet<QString> existing, QHash<QString, int> integerColumns = {})
      : rules_(rules),
        sqlite_(backend == DbBackend::SQLite),
        existing_(std::move(existing)),
        integerColumns_(std::move(integerColumns)) {}

  // SQLite: the views are built for calls that hold these scopes whole and
  // the others in part. A term that only a whole scope makes true is left
  // out of a scope held in part, so that the planner sees the test it can
  // answer from an index; a call whose rows say otherwise than the views
  // were built for reads fewer rows, never more, and between calls (no
  // rows) nothing.
  void bakeWhole(QSet<QString> whole) {
    baked_ = true;
    whole_ = std::move(whole);
  }

  // The condition a row of table must meet.
  QString condition(const QString& table) const {
    QStringList parts;
    for (const DbReadCondition& c : rules_.rules.value(table.toLower()))
      parts << one(table, c);
    return parts.join(QStringLiteral(" AND "));
  }

 private:
  // SQLite, built for a call that holds the scope in part.
  bool heldInPart(const QString& scope) const { return sqlite_ && baked_ && !whole_.contains(scope); }
  // SQLite, built for a call that holds in part a scope the table needs
  // whole to read all its rows.
  bool confinedTable(const QString& table) const {
    if (!sqlite_ || !baked_)
      return false;
    QStringList scopes;
    wholeScopes(table, 0, scopes);
    return std::any_of(scopes.cbegin(), scopes.cend(), [this](const QString& sc) { return heldInPart(sc); });
  }

  QString rows(const QString& scope) const {
    return sqlite_ ? QStringLiteral("temp.%1 WHERE s_Name = '%2'").arg(QLatin1String(kScopeTable), scope)
                   : QStringLiteral("%1 WHERE s_Key = %3 AND s_Name = '%2'").arg(QLatin1String(kScopeTable), scope, pgKeyExpr());
  }
  // Whether the call was granted the whole scope: the planner evaluates it
  // once for the statement (an InitPlan), and each row reads the answer.
  QString all(const QString& scope) const {
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 AND s_All = 1)").arg(rows(scope));
  }

  // The scopes a caller needs whole to read every row of table, through its
  // parents too.
  void wholeScopes(const QString& table, int depth, QStringList& out) const {
    if (depth > kMaxParentDepth)
      throw EDbError(QStringLiteral("Sys Error: DbReadScopes - the parents of %1 go too deep").arg(table));
    for (const DbReadCondition& c : rules_.rules.value(table.toLower())) {
      if (c.FollowsTable())
        wholeScopes(c.ParentTable, depth + 1, out);
      if (!c.Scope.isEmpty() && !out.contains(c.Scope))
        out << c.Scope;
    }
  }

  // True when the caller reads every row of table. Tested once per
  // statement: on PostgreSQL one scalar subquery, which the planner
  // evaluates once (an InitPlan) and the row test reads as a constant.
  QString unconfined(const QString& table) const {
    QStringList scopes;
    wholeScopes(table, 0, scopes);
    if (scopes.isEmpty())
      return QStringLiteral("1 = 1");
    if (sqlite_ && baked_)
      // One test the statement makes once, not one for each scope.
      return QStringLiteral("((SELECT count(DISTINCT s_Name) FROM temp.%1 WHERE s_All = 1 AND s_Name IN ('%2')) = %3)")
          .arg(QLatin1String(kScopeTable), scopes.join(QStringLiteral("', '")))
          .arg(scopes.size());
    if (sqlite_) {
      QStringList parts;
      for (const QString& scope : scopes)
        parts << all(scope);
      return QLatin1Char('(') + parts.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    return QStringLiteral(
               "(SELECT count(DISTINCT s_Name) = %1 FROM %2 WHERE s_Key = %3 AND s_All = 1 AND s_Name IN ('%4'))")
        .arg(scopes.size())
        .arg(QLatin1String(kScopeTable), pgKeyExpr(), scopes.join(QStringLiteral("', '")));
  }

  // The keys of the parent's rows the caller reads, as a subquery. On
  // PostgreSQL through the keys function when the key is an integer: a
  // subquery over the parent would carry the InitPlans of the parent's own
  // policy, and a subplan with InitPlans is not parallel-safe, which would
  // keep every statement over the child (a million voucher lines) out of
  // parallel workers. The function is planned apart.
  QString parentKeys(const DbReadCondition& c) const {
    if (sqlite_)
      return QStringLiteral("SELECT %1 FROM temp.%2").arg(c.ParentKey, c.ParentTable);
    if (!integerKey(c))
      return QStringLiteral("SELECT %1 FROM %2").arg(c.ParentKey, c.ParentTable);
    return QStringLiteral("SELECT k FROM %1('%2', '%3') k")
        .arg(QLatin1String(kKeysFunction), c.ParentTable.toLower(), c.ParentKey.toLower());
  }

  bool integerKey(const DbReadCondition& c) const {
    return integerColumns_.contains(c.ParentTable.toLower() + QLatin1Char('.') + c.ParentKey.toLower());
  }
  // A column of table whose values fit in 32 bits.
  bool narrowColumn(const QString& table, const QString& column) const {
    const int bytes = integerColumns_.value(table.toLower() + QLatin1Char('.') + column.toLower());
    return bytes > 0 && bytes <= 4;
  }

  // PostgreSQL, an integer key: whether the row's column holds a key of the
  // parent's rows the caller reads. The keys from 0 to kKeyBitsSpan are
  // bits of an array of 64-bit words (key k: bit k % 64 of word k / 64 + 1),
  // which the statement's leader builds once, an InitPlan whose value the
  // parallel workers receive: the parent is scanned once, under its own
  // policy, not once in every worker through a function each worker plans
  // anew, and each row tests one bit instead of probing a hash. A caller who
  // reads the whole parent builds no words. A key outside the span is
  // looked up through the keys function.
  // The test runs for every row of the child (a million voucher lines), so
  // it is kept short where the child's column fits in 32 bits: a key beyond
  // the words (outside the span, negative, or above the last key read)
  // reads no word, and only one outside the span goes on to the function.
  // A wider column is tested against the span first, so that no key leaves
  // the range of an array index.
  QString keyBitTest(const QString& table, const DbReadCondition& c) const {
    const QString span = QString::number(kKeyBitsSpan);
    const QString words = QStringLiteral(
                              "(SELECT CASE WHEN %1 THEN NULL ELSE (WITH b AS MATERIALIZED (SELECT (%2 >> 6) AS w, "
                              "bit_or(1::int8 << ((%2 & 63)::int4)) AS v FROM %3 WHERE %2 >= 0 AND %2 < %4 GROUP BY 1) "
                              "SELECT array_agg(coalesce(b.v, 0) ORDER BY g.w) FROM generate_series(0, (SELECT max(w) "
                              "FROM b)::int4) g(w) "
                              "LEFT JOIN b ON b.w = g.w) END)")
                              .arg(unconfined(c.ParentTable), c.ParentKey, c.ParentTable, span);
    if (narrowColumn(table, c.Column))
      return QStringLiteral(
                 "coalesce((%2[(%1 >> 6) + 1] & (1::int8 << (%1 & 63))) <> 0, (%1 >> %3) <> 0 AND %1 IN (%4))")
          .arg(c.Column, words, QString::number(kKeyBitsShift), parentKeys(c));
    return QStringLiteral(
               "CASE WHEN %1 >= 0 AND %1 < %2 THEN (%3[((%1 >> 6)::int4) + 1] & (1::int8 << ((%1 & 63)::int4))) <> 0 "
               "WHEN %1 IS NOT NULL THEN %1 IN (%4) END")
        .arg(c.Column, span, words, parentKeys(c));
  }

  QString one(const QString& table, const DbReadCondition& c) const {
    switch (c.kind) {
      case DbReadCondition::Kind::Granted:
        return all(c.Scope);
      case DbReadCondition::Kind::InSet:
        if (heldInPart(c.Scope))
          return QStringLiteral("(%1 IN (SELECT s_Num FROM %2)%3)")
              .arg(c.Column, rows(c.Scope),
                   c.NullPasses ? QStringLiteral(" OR %1 IS NULL").arg(c.Column) : QString());
        return QStringLiteral("(%1 OR %2 IN (SELECT s_Num FROM %3)%4)")
            .arg(all(c.Scope), c.Column, rows(c.Scope),
                 c.NullPasses ? QStringLiteral(" OR %1 IS NULL").arg(c.Column) : QString());
      case DbReadCondition::Kind::InRange:
        if (heldInPart(c.Scope))
          return QStringLiteral("(%1 >= (SELECT max(s_From) FROM %2) AND %1 < (SELECT min(s_To) FROM %2))")
              .arg(c.Column, rows(c.Scope));
        return QStringLiteral("(%1 OR (%2 >= (SELECT max(s_From) FROM %3) AND %2 < (SELECT min(s_To) FROM %3)))")
            .arg(all(c.Scope), c.Column, rows(c.Scope));
      case DbReadCondition::Kind::ThroughParent:
      case DbReadCondition::Kind::NamedBy: {
        const QString parent = c.ParentTable.toLower();
        // Rows whose parent table is not made yet have no parent to follow:
        // only the server's own reads of a numbered request see them.
        if (!existing_.contains(parent))
          return all(QLatin1String(kEveryScope));
        if (!rules_.rules.contains(parent))
          return QStringLiteral("1 = 1");  // a parent nobody confines confines nothing
        // A parent's key this row holds, or a naming row's value that is
        // this row's, of the parent as the caller reads it: its view, or the
        // table under its own policy.
        const QString named =
            confinedTable(c.ParentTable)
                ? QStringLiteral("%1 IN (%2)").arg(c.Column, parentKeys(c))
            : !sqlite_ && integerKey(c)
                ? QStringLiteral("(%1 OR %2)").arg(unconfined(c.ParentTable), keyBitTest(table, c))
                : QStringLiteral("(%1 OR %2 IN (%3))").arg(unconfined(c.ParentTable), c.Column, parentKeys(c));
        if (c.Scope.isEmpty())
          return named;
        // No row names it at all: looked up past the caller's rules, on
        // SQLite in the table itself (the authorizer lets this view read
        // it), on PostgreSQL through the owner's function.
        const QString unnamed =
            sqlite_ ? QStringLiteral("NOT EXISTS (SELECT 1 FROM main.%1 WHERE %2 = %3)")
                          .arg(c.ParentTable, c.ParentKey, c.Column)
                    : QStringLiteral("NOT %1('%2', %3)").arg(QLatin1String(kNamedFunction), table.toLower(), c.Column);
        // Reading every naming row reads every row they name, not the rest.
        return QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(unnamed, all(c.Scope), named);
      }
    }
    return QStringLiteral("1 = 0");
  }

  const Rules& rules_;
  bool sqlite_;
  bool baked_ = false;
  QSet<QString> whole_;
  QSet<QString> existing_;
  QHash<QString, int> integerColumns_;
};

// Protected tables in an order where every parent comes before its children.
QStringList parentsFirst(const Rules& rules) {
  QStringList out;
  std::function<void(const QString&, int)> visit = [&](const QString& t, int depth) {
    if (depth > kMaxParentDepth || out.contains(t, Qt::CaseInsensitive) || !rules.rules.contains(t.toLower()))
      return;
    for (const DbReadCondition& c : rules.rules.value(t.toLower()))
      if (c.FollowsTable())
        visit(c.ParentTable, depth + 1);
    if (!out.contains(t, Qt::CaseInsensitive))
      out << t;
  };
  for (const QString& t : rules.tables)
    visit(t, 0);
  return out;
}

// The scope rows of a call, as VALUES rows (s_Name, s_All, s_Num, s_From, s_To).
QStringList scopeValueRows(const DbReadScope& scope, const Rules& rules, const DbDialect& d) {
  QStringList out;
  auto row = [&](const QString& name, bool all, const QString& num, const QString& from, const QString& to) {
    out << QStringLiteral("'%1', %2, %3, %4, %5").arg(name, all ? QStringLiteral("1") : QStringLiteral("0"), num, from, to);
  };
  const QString null = QStringLiteral("NULL");
  if (scope.isUnconfined()) {
    row(QLatin1String(kEveryScope), true, null, null, null);
    for (const QString& name : scopeNames(rules))
      row(name, true, null, null, null);
    return out;
  }
  for (auto it = scope.entries().cbegin(); it != scope.entries().cend(); ++it) {
    drsCheckName(it.key(), "scope");
    const DbReadScope::Entry& e = it.value();
    if (e.All) {
      row(it.key(), true, null, null, null);
      continue;
    }
    for (qint64 v : e.Values)
      row(it.key(), false, QString::number(v), null, null);
    if (e.HasRange)
      row(it.key(), false, null, d.dateTimeLiteral(e.From), d.dateTimeLiteral(e.To));
  }
  return out;
}

QString fingerprint(const QString& text) {
  return QStringLiteral("vivur:") +
         QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

QString pgIdent(const QString& name) {
  QString r = name;
  return QLatin1Char('"') + r.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// ---------------------------------------------------------------- PostgreSQL

// The public tables of the database (lower case).
QSet<QString> pgTables(DbConnection& c) {
  QSet<QString> out;
  auto cur = c.query(QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                    "WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p')"));
  while (cur->next())
    out.insert(cur->value(0).toString().toLower());
  return out;
}

// The policy a table should carry for the client role, and the comment that
// tells it is current.
struct Policy {
  QString Condition;
  QString Fingerprint;
  // The all-rows role's: no condition where its callers read every row,
  // the client role's elsewhere.
  QString AllRows;
  QString AllRowsFingerprint;
};

// The keys function runs with its caller's rights, so the table's own
// policy confines what it returns. Its names are looked up when it runs:
// the table is named with its schema, quoted, and the path leaves out
// anything a client could make (a temporary table of the same name).
QString pgKeysFunction() {
  return QStringLiteral(
             "CREATE OR REPLACE FUNCTION %1(p_Table text, p_Column text) RETURNS SETOF bigint "
             "LANGUAGE plpgsql STABLE PARALLEL SAFE SET search_path = pg_catalog, pg_temp AS $body$\n"
             "BEGIN\n"
             "  RETURN QUERY EXECUTE format('SELECT %I::bigint FROM public.%I WHERE %I IS NOT NULL', "
             "p_Column, p_Table, p_Column);\n"
             "END\n"
             "$body$")
      .arg(QLatin1String(kKeysFunction));
}

// The function that tells whether any row names a row of a table whose
// rule reads the rows no one names. It runs with its owner's rights, past
// row security, and answers only for the tables and columns of those rules,
// each one yes or no; any other table gets no answer.
QString pgNamedFunction(const Rules& rules) {
  QString cases;
  for (const QString& t : rules.tables)
    for (const DbReadCondition& c : rules.rules.value(t.toLower()))
      if (c.kind == DbReadCondition::Kind::NamedBy && !c.Scope.isEmpty())
        cases += QStringLiteral("    WHEN '%1' THEN RETURN EXISTS (SELECT 1 FROM public.%2 WHERE %3 = p_Key);\n")
                     .arg(t.toLower(), c.ParentTable.toLower(), c.ParentKey.toLower());
  if (cases.isEmpty())
    cases = QStringLiteral("    WHEN '' THEN RETURN NULL;\n");
  return QStringLiteral(
             "CREATE OR REPLACE FUNCTION %1(p_Table text, p_Key bigint) RETURNS boolean "
             "LANGUAGE plpgsql STABLE PARALLEL SAFE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $body$\n"
             "BEGIN\n"
             "  CASE p_Table\n%2"
             "    ELSE RETURN NULL;\n"
             "  END CASE;\n"
             "END\n"
             "$body$")
      .arg(QLatin1String(kNamedFunction), cases);
}

// The bytes of the integer columns the rules follow, the parents' keys and
// the columns that hold them, by "table.column" (lower case).
QHash<QString, int> pgIntegerColumns(DbConnection& c, const Rules& rules) {
  QStringList columns;
  for (const auto& rule : rules.rules)
    for (const DbReadCondition& cond : rule)
      if (cond.FollowsTable())
        columns << cond.ParentKey.toLower() << cond.Column.toLower();
  QHash<QString, int> out;
  if (columns.isEmpty())
    return out;
  auto cur =
      c.query(QStringLiteral("SELECT c.relname || '.' || a.attname, t.typlen FROM pg_attribute a "
                             "JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                             "JOIN pg_type t ON t.oid = a.atttypid "
                             "WHERE n.nspname = 'public' AND a.attnum > 0 AND NOT a.attisdropped "
                             "AND a.atttypid IN ('int2'::regtype, 'int4'::regtype, 'int8'::regtype) "
                             "AND a.attname = ANY (string_to_array(?, ','))"),
              {DbValue(columns.join(QLatin1Char(',')))});
  while (cur->next())
    out.insert(cur->value(0).toString().toLower(), cur->value(1).toInt());
  return out;
}

// allRowsRole: empty when no such role is there.
QHash<QString, Policy> pgWantedPolicies(DbConnection& c, const Rules& rules, const QSet<QString>& existing,
                                        const QString& role, const QString& allRowsRole) {
  QHash<QString, Policy> out;
  const RuleSql sql(rules, DbBackend::PostgreSQL, existing, pgIntegerColumns(c, rules));
  for (const QString& t : rules.tables)
    if (existing.contains(t.toLower())) {
      const QString condition = sql.condition(t);
      out.insert(t.toLower(), {condition, {}, wholeTable(rules, existing, t) ? QStringLiteral("true") : condition, {}});
    }
  if (!rules.tables.isEmpty()) {
    const QString own = QStringLiteral("s_Key = ") + pgKeyExpr();
    out.insert(QString::fromLatin1(kScopeTable), {own, {}, own, {}});
  }
  for (Policy& p : out) {
    const QString functions = pgKeysFunction() + QLatin1Char('|') + pgNamedFunction(rules);
    p.Fingerprint = fingerprint(p.Condition + QLatin1Char('|') + role + QLatin1Char('|') + functions);
    if (!allRowsRole.isEmpty())
      p.AllRowsFingerprint = fingerprint(p.AllRows + QLatin1Char('|') + allRowsRole + QLatin1Char('|') + functions);
  }
  return out;
}

// The connection's all-rows role when the cluster has it, else empty.
QString pgAllRowsRole(DbConnection& c) {
  const QString role = c.clientAllRowsRole();
  if (role.isEmpty() || role == c.clientRole() ||
      c.scalar(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = ?"), {DbValue(role)}).toInt64() == 0)
    return QString();
  return role;
}

// ---------------------------------------------------------------- SQLite

QString sqliteKey(DbConnection& c, const Rules& rules) {
  return QStringLiteral("%1/%2/%3")
      .arg(rules.generation)
      .arg(DbSecretColumns::all().size())
      .arg(c.scalar(QStringLiteral("PRAGMA main.schema_version")).toString());
}

class WritingScope {
 public:
  explicit WritingScope(DbReadConfinement& s) : s_(s) { s_.Writing = true; }
  ~WritingScope() { s_.Writing = false; }

 private:
  DbReadConfinement& s_;
};

void sqliteBuild(DbConnection& c, DbReadConfinement& st, const Rules& rules, const QString& key,
                 const QSet<QString>& whole) {
  WritingScope writing(st);
  c.executeBatch(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (s_Name TEXT NOT NULL, s_All INTEGER NOT NULL "
                                "DEFAULT 0, s_Num INTEGER, s_From TEXT, s_To TEXT)")
                     .arg(QLatin1String(kScopeTable)));
  for (const QString& v : std::as_const(st.Views))
    c.executeBatch(QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(v));
  st.Views.clear();
  st.SchemaViews.clear();
  st.BuiltFrom.clear();
  QSet<QString> existing;
  {
    auto cur = c.query(QStringLiteral("SELECT name, type FROM main.sqlite_master WHERE type IN ('table', 'view')"));
    while (cur->next()) {
      const QString name = cur->value(0).toString().toLower();
      if (cur->value(1).toString() == QLatin1String("table"))
        existing.insert(name);
      else if (DbReadScopes::isProtected(name))
        st.SchemaViews.insert(name);
    }
  }
  existing += st.SchemaViews;
  RuleSql sql(rules, DbBackend::SQLite, existing);
  sql.bakeWhole(whole);
  const DbDialect& d = c.dialect();
  for (const QString& t : parentsFirst(rules)) {
    if (!existing.contains(t.toLower()))
      continue;
    QStringList columns;
    QSet<QString> keyColumns;
    QString touched;
    auto cur = c.query(QStringLiteral("SELECT name, pk FROM pragma_table_info(?, 'main') ORDER BY cid"), {DbValue(t)});
    while (cur->next()) {
      const QString col = cur->value(0).toString();
      // A secret column is left out: the view reads every column it lists.
      if (!DbSecretColumns::contains(t, col))
        columns << d.quoteIdentifier(col);
      if (cur->value(1).toInt() != 0)
        keyColumns.insert(col.toLower());
      else if (touched.isEmpty())
        touched = col;
    }
    cur.reset();
    // A statement that uses no column of the view (count(*)) leaves, once
    // SQLite has merged the view into it, a read of main.x without columns,
    // which the authorizer refuses as a road around the view. The view's
    // condition therefore uses a column of the table that counts: not the
    // rowid, and not in a test SQLite drops for a NOT NULL column.
    QString condition = sql.condition(t);
    bool usesColumn = false;
    for (const DbReadCondition& rc : rules.rules.value(t.toLower()))
      usesColumn |= !rc.Column.isEmpty() && !keyColumns.contains(rc.Column.toLower()) &&
                    condition.contains(rc.Column, Qt::CaseInsensitive);
    if (!usesColumn && !touched.isEmpty())
      condition += QStringLiteral(" AND typeof(%1) IS NOT NULL").arg(d.quoteIdentifier(touched));
    c.executeBatch(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT %2 FROM main.%1 WHERE %3")
                       .arg(t, columns.join(QStringLiteral(", ")), condition));
    st.Views.insert(t.toLower());
  }
  st.BuiltFrom = key;
}

// The views stand for the scopes a call holds whole (none for a connection
// no call has used yet): a call that holds others is given views built
// for it.
void sqliteEnsureViews(DbConnection& c, DbReadConfinement& st, const DbReadScope* scope = nullptr) {
  const Rules rules = snapshot();
  if (rules.tables.isEmpty() && st.Views.isEmpty())
    return;
  QSet<QString> whole;
  if (scope)
    for (const QString& name : scopeNames(rules))
      if (scope->allowsAll(name))
        whole.insert(name);
  QStringList held(whole.cbegin(), whole.cend());
  held.sort();
  const QString key = sqliteKey(c, rules) + QLatin1Char('/') + held.join(QLatin1Char(','));
  if (key != st.BuiltFrom)
    sqliteBuild(c, st, rules, key, whole);
}

void sqliteWriteScope(DbConnection& c, DbReadConfinement& st, const QStringList& valueRows) {
  WritingScope writing(st);
  // Rows only: the statements the connection kept for its caller stay. A
  // caller's calls write the same rows again and again: their statements
  // are kept (a statement of other rows replaces them) instead of being
  // parsed for every call.
  if (!st.ClearRows)
    st.ClearRows = std::make_unique<DbCommand>(c, QStringLiteral("DELETE FROM temp.%1").arg(QLatin1String(kScopeTable)));
  st.ClearRows->execute();
  if (valueRows.isEmpty())
    return;
  const QString add = QStringLiteral("INSERT INTO temp.%1 (s_Name, s_All, s_Num, s_From, s_To) VALUES (%2)")
                          .arg(QLatin1String(kScopeTable), valueRows.join(QStringLiteral("), (")));
  if (!st.AddRows || st.AddRowsText != add) {
    st.AddRows.reset();
    st.AddRowsText.clear();
    st.AddRows = std::make_unique<DbCommand>(c, add);
    st.AddRowsText = add;
  }
  st.AddRows->execute();
}

// The unquoted text of a token that may name a CTE: SQLite takes a quoted
// name and also a string literal there.
QString nameOf(const QString& sql, const DbSqlToken& t) {
  const QString s = t.text(sql).toString();
  switch (t.kind) {
    case DbSqlTokenKind::Word:
      return s;
    case DbSqlTokenKind::QuotedName:
    case DbSqlTokenKind::Text: {
      if (s.size() < 2)
        return QString();
      const QChar open = s.front();
      if (open != QLatin1Char('"') && open != QLatin1Char('\'') && open != QLatin1Char('[') && open != QLatin1Char('`'))
        return QString();  // a blob literal names nothing
      QString inner = s.mid(1, s.size() - 2);
      if (open != QLatin1Char('['))
        inner.replace(QString(2, open), QString(open));
      return inner;
    }
    default:
      return QString();
  }
}

}  // namespace

// ---------------------------------------------------------------- registry

DbReadCondition DbReadCondition::inSet(const QString& column, const QString& scope) {
  DbReadCondition c;
  c.kind = Kind::InSet;
  c.Column = column;
  c.Scope = scope;
  return c;
}

DbReadCondition DbReadCondition::inSetOrNull(const QString& column, const QString& scope) {
  DbReadCondition c = inSet(column, scope);
  c.NullPasses = true;
  return c;
}

DbReadCondition DbReadCondition::inRange(const QString& column, const QString& scope) {
  DbReadCondition c;
  c.kind = Kind::InRange;
  c.Column = column;
  c.Scope = scope;
  return c;
}

DbReadCondition DbReadCondition::granted(const QString& scope) {
  DbReadCondition c;
  c.kind = Kind::Granted;
  c.Scope = scope;
  return c;
}

DbReadCondition DbReadCondition::throughParent(const QString& column, const QString& parentTable, const QString& parentKey) {
  DbReadCondition c;
  c.kind = Kind::ThroughParent;
  c.Column = column;
  c.ParentTable = parentTable;
  c.ParentKey = parentKey;
  return c;
}

DbReadCondition DbReadCondition::namedBy(const QString& column, const QString& namingTable, const QString& namingColumn) {
  DbReadCondition c = throughParent(column, namingTable, namingColumn);
  c.kind = Kind::NamedBy;
  return c;
}

DbReadCondition DbReadCondition::namedByOrUnnamed(const QString& column, const QString& namingTable,
                                                  const QString& namingColumn, const QString& scope) {
  DbReadCondition c = namedBy(column, namingTable, namingColumn);
  c.Scope = scope;
  return c;
}

namespace {

bool sameRule(const QVector<DbReadCondition>& a, const QVector<DbReadCondition>& b) {
  auto same = [](const DbReadCondition& x, const DbReadCondition& y) {
    return x.kind == y.kind && x.Column == y.Column && x.Scope == y.Scope && x.ParentTable == y.ParentTable &&
           x.ParentKey == y.ParentKey && x.NullPasses == y.NullPasses;
  };
  return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin(), same);
}

}  // namespace

void DbReadScopes::protect(const QString& table, const QVector<DbReadCondition>& rule) {
  drsCheckName(table, "table");
  if (rule.isEmpty())
    throw EDbError(QStringLiteral("Sys Error: DbReadScopes - the rule of %1 is empty").arg(table));
  for (const DbReadCondition& c : rule) {
    if (c.FollowsTable()) {
      drsCheckName(c.Column, "column");
      drsCheckName(c.ParentTable, "table");
      drsCheckName(c.ParentKey, "column");
      if (!c.Scope.isEmpty())
        drsCheckName(c.Scope, "scope");
    } else {
      drsCheckName(c.Scope, "scope");
      if (c.kind != DbReadCondition::Kind::Granted)
        drsCheckName(c.Column, "column");
    }
  }
  DrsRegistry& r = drsRegistry();
  QWriteLocker l(&r.lock);
  const QString key = table.toLower();
  const auto it = r.rules.constFind(key);
  if (it != r.rules.cend() && sameRule(*it, rule))
    return;
  if (it == r.rules.cend())
    r.tables << table;
  r.rules.insert(key, rule);
  ++r.generation;
}

void DbReadScopes::addDatabaseHook(std::function<void(DbConnection&)> hook) {
  using Plain = void (*)(DbConnection&);
  DrsRegistry& r = drsRegistry();
  QWriteLocker l(&r.lock);
  // A function added again (a module installed again) is no new hook: it
  // would run once more on every connection opened.
  if (const Plain* f = hook.target<Plain>())
    for (const auto& h : r.hooks)
      if (const Plain* g = h.target<Plain>(); g && *g == *f)
        return;
  r.hooks.push_back(std::move(hook));
}

void DbRunDatabaseHooks(DbConnection& client) {
  if (client.access() != DbAccess::Client)
    return;
  std::vector<std::function<void(DbConnection&)>> hooks;
  {
    DrsRegistry& r = drsRegistry();
    QReadLocker l(&r.lock);
    hooks = r.hooks;
  }
  for (const auto& hook : hooks)
    hook(client);
}

void DbReadScopes::keepConfined(const QString& scope) {
  drsCheckName(scope, "scope");
  DrsRegistry& r = drsRegistry();
  QWriteLocker l(&r.lock);
  r.kept.insert(scope);
  ++r.generation;
}

void DbReadScopes::declareFree(const QString& table) {
  drsCheckName(table, "table");
  DrsRegistry& r = drsRegistry();
  QWriteLocker l(&r.lock);
  r.free.insert(table.toLower());
  ++r.generation;
}

bool DbReadScopes::isProtected(const QString& table) {
  DrsRegistry& r = drsRegistry();
  QReadLocker l(&r.lock);
  return !r.rules.isEmpty() && r.rules.contains(table.toLower());
}

bool DbReadScopes::isFree(const QString& table) {
  DrsRegistry& r = drsRegistry();
  QReadLocker l(&r.lock);
  return r.free.contains(table.toLower());
}

QStringList DbReadScopes::protectedTables() {
  DrsRegistry& r = drsRegistry();
  QReadLocker l(&r.lock);
  return r.tables;
}

QVector<DbReadCondition> DbReadScopes::ruleOf(const QString& table) {
  DrsRegistry& r = drsRegistry();
  QReadLocker l(&r.lock);
  return r.rules.value(table.toLower());
}

quint64 DbReadScopes::generation() {
  DrsRegistry& r = drsRegistry();
  QReadLocker l(&r.lock);
  return r.generation;
}

// ---------------------------------------------------------------- scope values

void DbReadScope::allowAll(const QString& scope) { entries_[scope].All = true; }

void DbReadScope::setValues(const QString& scope, const QVector<qint64>& values) { entries_[scope].Values = values; }

void DbReadScope::setRange(const QString& scope, TDateTime from, TDateTime to) {
  Entry& e = entries_[scope];
  e.HasRange = true;
  e.From = from;
  e.To = to;
}

bool DbReadScope::allowsAll(const QString& scope) const {
  return unconfined_ || entries_.value(scope).All;
}

DbReadScope DbReadScope::unconfined() {
  DbReadScope s;
  s.unconfined_ = true;
  return s;
}

// ---------------------------------------------------------------- connections

void DbPrepareReadConfinement(DbConnection& client, std::function<std::unique_ptr<DbConnection>()> openOwner) {
  if (client.access() != DbAccess::Client)
    return;
  auto st = std::make_shared<DbReadConfinement>();
  st->OpenOwner = std::move(openOwner);
  client.setReadConfinement(st);
  if (client.dialect().isSQLite()) {
    sqliteEnsureViews(client, *st);
    return;
  }
  // DbServer::open found the policies of this generation in place.
  st->PoliciesOf = DbReadScopes::generation();
}

namespace {

// A caller who reads every row of the document tables runs his statements
// as the all-rows role, whose policies there are no condition at all; the
// rest of its policies are the client role's. The role's session is checked
// as the client role's was before its first statement.
void useAllRowsRole(DbConnection& client, DbReadConfinement& st, quint64 generation) {
  if (!client.setReadsAllRows(true, generation)) {
    static QAtomicInt told;
    if (told.testAndSetRelaxed(0, 1))
      qWarning().noquote() << QStringLiteral(
                                  "The PostgreSQL role for callers who read every row (%1) cannot log in; their "
                                  "statements run as the client role.")
                                  .arg(client.clientAllRowsRole().isEmpty() ? QStringLiteral("none configured")
                                                                            : client.clientAllRowsRole());
    return;
  }
  if (st.AllRowsChecked)
    return;
  try {
    DbConfineClient(client, st.OpenOwner);
  } catch (...) {
    client.setReadsAllRows(false, generation);
    throw;
  }
  st.AllRowsChecked = true;
}

}  // namespace

void DbApplyReadScope(DbConnection& client, const DbReadScope& scope) {
  if (client.access() != DbAccess::Client)
    return;
  DbReadConfinement* st = client.readConfinement();
  const Rules rules = snapshot();
  if (rules.tables.isEmpty() && (!st || st->Views.isEmpty()))
    return;
  if (!st)
    throw EDbError(QStringLiteral("Sys Error: DbApplyReadScope - the connection was opened without its confinement"),
                   DbErrorKind::Permission);
  if (client.inTransaction())
    throw EDbError(QStringLiteral("Sys Error: DbApplyReadScope - a scope is set before the call's transaction"));
  const QStringList valueRows = scopeValueRows(scope, rules, client.dialect());
  if (client.dialect().isSQLite()) {
    sqliteEnsureViews(client, *st, &scope);
    sqliteWriteScope(client, *st, valueRows);
    return;
  }
  // The policies are checked, and the scope rows read, as the client role.
  client.setReadsAllRows(false, rules.generation);
  if (st->PoliciesOf != rules.generation) {
    // A table protected since the connection opened.
    static QMutex installing;
    QMutexLocker lock(&installing);
    if (DbReadPoliciesMissing(client))
      DbGrantClientReads(*st->OpenOwner());
    if (DbReadPoliciesMissing(client))
      throw EDbError(QStringLiteral("The protected tables of database \"%1\" lack their row security").arg(client.databaseName()),
                     DbErrorKind::Permission);
    st->PoliciesOf = rules.generation;
  }
  // Until the new rows stand, the connection reads under no key at all.
  client.setReadScopeKey({});
  const QByteArray key = newScopeKey();
  QVector<DbValue> params{DbValue(QString::fromLatin1(st->Key))};
  QString sql = QStringLiteral("DELETE FROM %1 WHERE s_Key = ?").arg(QLatin1String(kScopeTable));
  if (!valueRows.isEmpty()) {
    QStringList rows;
    for (const QString& r : valueRows) {
      rows << QStringLiteral("(?, %1)").arg(r);
      params << DbValue(QString::fromLatin1(key));
    }
    sql = QStringLiteral("WITH d AS (%1) INSERT INTO %2 (s_Key, s_Name, s_All, s_Num, s_From, s_To) VALUES %3")
              .arg(sql, QLatin1String(kScopeTable), rows.join(QStringLiteral(", ")));
  }
  // One fresh connection when the kept one was lost; its own failure is the call's.
  for (int attempt = 0;; ++attempt) {
    if (!st->Owner || st->Owner->connectionLost())
      st->Owner = st->OpenOwner();
    try {
      st->Owner->execute(sql, params);
      break;
    } catch (const EDbError& e) {
      if (e.Kind != DbErrorKind::Connection || attempt > 0)
        throw;
      st->Owner.reset();
    }
  }
  st->Key = key;
  st->KeyRows = int(valueRows.size());
  client.setReadScopeKey(key);
  if (readsEveryRow(scope, rules))
    useAllRowsRole(client, *st, rules.generation);
}

namespace {

// PostgreSQL: every call writes its scope rows and deletes them, and the
// table, a few live rows among the dead ones, is read by scanning it: each
// read grew slower with every call until the database's own vacuum came
// round (a minute apart at most, when thousands of calls a minute leave
// tens of thousands of dead rows). Once this process has deleted so many,
// the owner vacuums the table, passing over it when another session does.
// A failure leaves it to the next turn and the database's vacuum.
std::atomic<int64_t> gScopeSweeps{0};

void pgSweepScopeRows(DbConnection& owner, int deleted) {
  constexpr int kSweepAfter = 5000;
  static std::atomic<int> dead{0};
  if (dead.fetch_add(deleted) + deleted < kSweepAfter)
    return;
  dead.store(0);
  try {
    owner.executeBatch(QStringLiteral("VACUUM (SKIP_LOCKED) %1").arg(QLatin1String(kScopeTable)));
    ++gScopeSweeps;
  } catch (const EDbError& e) {
    qWarning("The read scope rows were not swept: %s", qPrintable(e.message()));
  }
}

}  // namespace

int64_t DbReadScopeSweeps() { return gScopeSweeps.load(); }

void DbClearReadScope(DbConnection& client) {
  DbReadConfinement* st = client.readConfinement();
  if (client.access() != DbAccess::Client || !st)
    return;
  if (client.dialect().isSQLite()) {
    if (!st->Views.isEmpty() && !client.inTransaction())
      sqliteWriteScope(client, *st, {});
    return;
  }
  client.setReadScopeKey({});
  client.setReadsAllRows(false, DbReadScopes::generation());
  if (st->Key.isEmpty())
    return;
  if (st->Owner && !st->Owner->connectionLost()) {
    st->Owner->execute(QStringLiteral("DELETE FROM %1 WHERE s_Key = ?").arg(QLatin1String(kScopeTable)),
                       {DbValue(QString::fromLatin1(st->Key))});
    pgSweepScopeRows(*st->Owner, st->KeyRows);
  }
  st->Key.clear();
  st->KeyRows = 0;
}

// ---------------------------------------------------------------- PostgreSQL policies

void DbInstallReadPolicies(DbConnection& owner, const QString& clientRole) {
  const Rules rules = snapshot();
  const QSet<QString> existing = pgTables(owner);
  const QString role = pgIdent(clientRole);
  const QString allRowsRole = pgAllRowsRole(owner);
  // The roles the scope rows and the keys function serve.
  const QString roles = allRowsRole.isEmpty() ? role : role + QStringLiteral(", ") + pgIdent(allRowsRole);
  const QString scopeTable = QString::fromLatin1(kScopeTable);
  if (!rules.tables.isEmpty()) {
    // Unlogged: every call writes its rows and deletes them as it ends, and
    // a logged table made each of those two commits wait for the log to
    // reach the disk. Nothing in it outlives a call, so a crash that empties
    // it loses nothing.
    owner.executeBatch(QStringLiteral("CREATE UNLOGGED TABLE IF NOT EXISTS %1 (s_Key VARCHAR(64) NOT NULL, "
                                      "s_Name VARCHAR(63) NOT NULL, s_All SMALLINT NOT NULL DEFAULT 0, s_Num BIGINT, "
                                      "s_From TIMESTAMP, s_To TIMESTAMP)")
                           .arg(scopeTable));
    if (owner.scalar(QStringLiteral("SELECT count(*) FROM pg_class WHERE oid = to_regclass(?) AND relpersistence = 'p'"),
                     {DbValue(QStringLiteral("public.") + scopeTable)})
            .toInt64() > 0)
      owner.executeBatch(QStringLiteral("ALTER TABLE %1 SET UNLOGGED").arg(scopeTable));
    // Databases of earlier builds keyed the rows by the backend's number;
    // the rows only live through a call, so none is worth keeping.
    if (owner.scalar(QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_schema = 'public' "
                                    "AND table_name = ? AND column_name = 's_pid'"),
                     {DbValue(scopeTable)})
            .toInt64() > 0)
      owner.executeBatch(QStringLiteral("DELETE FROM %1; ALTER TABLE %1 DROP COLUMN s_Pid; "
                                        "ALTER TABLE %1 ADD COLUMN s_Key VARCHAR(64) NOT NULL")
                             .arg(scopeTable));
    owner.executeBatch(QStringLiteral("CREATE INDEX IF NOT EXISTS \"IX_%1_Key\" ON %1 (s_Key, s_Name)").arg(scopeTable));
    owner.executeBatch(QStringLiteral("GRANT SELECT ON %1 TO %2").arg(scopeTable, roles));
    owner.executeBatch(pgKeysFunction());
    owner.executeBatch(
        QStringLiteral(
            "REVOKE ALL ON FUNCTION %1(text, text) FROM PUBLIC; GRANT EXECUTE ON FUNCTION %1(text, text) TO %2")
            .arg(QLatin1String(kKeysFunction), roles));
    owner.executeBatch(pgNamedFunction(rules));
    owner.executeBatch(
        QStringLiteral(
            "REVOKE ALL ON FUNCTION %1(text, bigint) FROM PUBLIC; GRANT EXECUTE ON FUNCTION %1(text, bigint) TO %2")
            .arg(QLatin1String(kNamedFunction), roles));
  }
  QSet<QString> tables = existing;
  if (!rules.tables.isEmpty())
    tables.insert(scopeTable);
  const QHash<QString, Policy> wanted = pgWantedPolicies(owner, rules, tables, clientRole, allRowsRole);
  auto create = [&](const char* policy, const QString& table, const QString& to, const QString& condition,
                    const QString& print) {
    owner.executeBatch(QStringLiteral("DROP POLICY IF EXISTS %1 ON %2").arg(QLatin1String(policy), table));
    owner.executeBatch(QStringLiteral("CREATE POLICY %1 ON %2 AS PERMISSIVE FOR SELECT TO %3 USING (%4)")
                           .arg(QLatin1String(policy), table, to, condition));
    owner.executeBatch(QStringLiteral("COMMENT ON POLICY %1 ON %2 IS '%3'").arg(QLatin1String(policy), table, print));
  };
  for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
    owner.executeBatch(QStringLiteral("ALTER TABLE %1 ENABLE ROW LEVEL SECURITY").arg(it.key()));
    create(kPolicy, it.key(), role, it.value().Condition, it.value().Fingerprint);
    if (!allRowsRole.isEmpty())
      create(kAllRowsPolicy, it.key(), pgIdent(allRowsRole), it.value().AllRows, it.value().AllRowsFingerprint);
  }
  // A table no longer protected reads whole again; an all-rows role no
  // longer configured reads nothing.
  if (rules.tables.isEmpty())
    return;
  QStringList stale, staleAllRows;
  {
    auto cur =
        owner.query(QStringLiteral("SELECT c.relname, p.polname FROM pg_policy p JOIN pg_class c ON c.oid = p.polrelid "
                                   "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                   "WHERE n.nspname = 'public' AND p.polname IN (?, ?)"),
                    {DbValue(QString::fromLatin1(kPolicy)), DbValue(QString::fromLatin1(kAllRowsPolicy))});
    while (cur->next()) {
      const bool kept = wanted.contains(cur->value(0).toString().toLower());
      if (cur->value(1).toString() == QLatin1String(kPolicy)) {
        if (!kept)
          stale << cur->value(0).toString();
      } else if (!kept || allRowsRole.isEmpty()) {
        staleAllRows << cur->value(0).toString();
      }
    }
  }
  for (const QString& t : staleAllRows)
    owner.executeBatch(QStringLiteral("DROP POLICY %1 ON %2").arg(QLatin1String(kAllRowsPolicy), pgIdent(t)));
  for (const QString& t : stale) {
    owner.executeBatch(QStringLiteral("DROP POLICY %1 ON %2").arg(QLatin1String(kPolicy), pgIdent(t)));
    owner.executeBatch(QStringLiteral("ALTER TABLE %1 DISABLE ROW LEVEL SECURITY").arg(pgIdent(t)));
  }
}

bool DbReadPoliciesMissing(DbConnection& client) {
  const Rules rules = snapshot();
  QSet<QString> tables = pgTables(client);
  const bool scopeTableThere = tables.contains(QString::fromLatin1(kScopeTable));
  if (!rules.tables.isEmpty())
    tables.insert(QString::fromLatin1(kScopeTable));
  // The client role's, whichever of the connection's sessions asks.
  const QString role = client.clientRole().isEmpty() ? client.scalar(QStringLiteral("SELECT current_user")).toString()
                                                     : client.clientRole();
  const QString allRowsRole = pgAllRowsRole(client);
  const QHash<QString, Policy> wanted = pgWantedPolicies(client, rules, tables, role, allRowsRole);
  if (!wanted.isEmpty() && !scopeTableThere)
    return true;
  // table -> comments of its policies, "" for security without policy
  QHash<QString, QString> have, haveAllRows;
  auto cur = client.query(
      QStringLiteral("SELECT c.relname, c.relrowsecurity, coalesce(obj_description(p.oid, 'pg_policy'), ''), "
                     "coalesce(obj_description(a.oid, 'pg_policy'), '') "
                     "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                     "LEFT JOIN pg_policy p ON p.polrelid = c.oid AND p.polname = ? "
                     "LEFT JOIN pg_policy a ON a.polrelid = c.oid AND a.polname = ? "
                     "WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p') "
                     "AND (p.oid IS NOT NULL OR a.oid IS NOT NULL OR c.relrowsecurity)"),
      {DbValue(QString::fromLatin1(kPolicy)), DbValue(QString::fromLatin1(kAllRowsPolicy))});
  while (cur->next()) {
    const bool secured = cur->value(1).toBool();
    have.insert(cur->value(0).toString().toLower(), secured ? cur->value(2).toString() : QString());
    haveAllRows.insert(cur->value(0).toString().toLower(), secured ? cur->value(3).toString() : QString());
  }
  cur.reset();
  for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
    if (have.value(it.key()) != it.value().Fingerprint || haveAllRows.value(it.key()) != it.value().AllRowsFingerprint)
      return true;
  // An all-rows policy of a role no longer configured, or of a table no
  // longer protected.
  if (rules.tables.isEmpty())
    return false;
  for (auto it = haveAllRows.cbegin(); it != haveAllRows.cend(); ++it)
    if (!it.value().isEmpty() && (allRowsRole.isEmpty() || !wanted.contains(it.key())))
      return true;
  for (auto it = have.cbegin(); it != have.cend(); ++it)
    if (!wanted.contains(it.key()) && !it.value().isEmpty())
      return true;
  return false;
}

// ---------------------------------------------------------------- SQLite authorizer

bool DbSqliteConfinementAllows(const DbConnection& client, int action, const char* table, const char* schema,
                               const char* innermost, QString& refused) {
  if (!table)
    return true;
  const QString name = QString::fromUtf8(table);
  const DbReadConfinement* st = client.readConfinement();
  switch (action) {
    case SQLITE_READ: {
      // The statements of other calls on the same connection, the layout
      // of the file's pages and the tables' row counts (the last key each
      // gave, the statistics) are nobody's business.
      if (name.compare(QLatin1String("sqlite_stmt"), Qt::CaseInsensitive) == 0 ||
          name.compare(QLatin1String("dbstat"), Qt::CaseInsensitive) == 0 ||
          name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0 ||
          name.startsWith(QLatin1String("sqlite_stat"), Qt::CaseInsensitive)) {
        refused = name;
        return false;
      }
      if (!DbReadScopes::isProtected(name))
        return true;
      // A column of the view itself.
      if (schema && qstrcmp(schema, "temp") == 0)
        return true;
      // The table read by its own view, and only by it.
      if (st && innermost && st->Views.contains(name.toLower()) &&
          name.compare(QString::fromUtf8(innermost), Qt::CaseInsensitive) == 0)
        return true;
      // A protected view of the schema reading its tables: its own columns
      // are read only through its temp view, which confines its rows.
      if (st && innermost && st->SchemaViews.contains(QString::fromUtf8(innermost).toLower()))
        return true;
      // The view of a table whose rule reads the rows no one names looks
      // up the naming table itself.
      if (st && innermost && st->Views.contains(QString::fromUtf8(innermost).toLower()))
        for (const DbReadCondition& c : DbReadScopes::ruleOf(QString::fromUtf8(innermost)))
          if (c.kind == DbReadCondition::Kind::NamedBy && !c.Scope.isEmpty() &&
              c.ParentTable.compare(name, Qt::CaseInsensitive) == 0)
            return true;
      refused = name;
      return false;
    }
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
      if (name.compare(QLatin1String(kScopeTable), Qt::CaseInsensitive) == 0)
        return st && st->Writing;
      return true;
    default:
      return true;
  }
}

// A CTE of the statement named after a protected table would stand in for
// the table's view inside the statement (its body reading main.x counts as
// that view for the authorizer): "name [(columns)] AS [NOT] [MATERIALIZED] (".
void DbSqliteCheckConfinedStatement(const DbConnection& client, const QString& sql) {
  if (client.access() != DbAccess::Client || DbReadScopes::protectedTables().isEmpty())
    return;
  QVector<DbSqlToken> tokens;
  for (const DbSqlToken& t : DbScanSql(sql, DbSqlRules::SQLite))
    if (!t.isBlankOrComment())
      tokens << t;
  auto word = [&](int i, const char* w) { return i < tokens.size() && tokens[i].kind == DbSqlTokenKind::Word && tokens[i].is(sql, w); };
  auto symbol = [&](int i, const char* s) { return i < tokens.size() && tokens[i].kind == DbSqlTokenKind::Symbol && tokens[i].is(sql, s); };
  for (int i = 0; i < tokens.size(); ++i) {
    const QString name = nameOf(sql, tokens[i]);
    if (name.isEmpty() || !DbReadScopes::isProtected(name))
      continue;
    int j = i + 1;
    if (symbol(j, "(")) {
      for (int depth = 0; j < tokens.size(); ++j) {
        if (symbol(j, "("))
          ++depth;
        else if (symbol(j, ")") && --depth == 0)
          break;
      }
      ++j;
    }
    if (!word(j, "AS"))
      continue;
    ++j;
    if (word(j, "NOT"))
      ++j;
    if (word(j, "MATERIALIZED"))
      ++j;
    if (symbol(j, "("))
      throw EDbError(DbUnconfinedReadText(name), DbErrorKind::Permission);
  }
}

QString DbUnconfinedReadText(const QString& table) {
  return QStringLiteral("خواندن جدول %1 از اين راه مجاز نيست؛ جدول را فقط با نام خودش و بدون نام پايگاه در دستور بياوريد.")
      .arg(table);
}

QStringList DbReadConfinementFaults(DbConnection& client) {
  if (!client.dialect().isPostgreSQL() || DbReadScopes::protectedTables().isEmpty())
    return {};
  QStringList faults;
  // Both run with their owner's rights, which row security does not bind.
  auto cur = client.query(QStringLiteral(
      "SELECT coalesce((SELECT string_agg(p.proname, ', ' ORDER BY p.proname) FROM pg_proc p "
      "JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname NOT IN ('pg_catalog', 'information_schema') "
      "AND p.prosecdef AND p.proname <> 'vivur_read_named' AND has_function_privilege(p.oid, 'EXECUTE')), ''), "
      "coalesce((SELECT string_agg(c.relname, ', ' ORDER BY c.relname) FROM pg_class c "
      "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'public' AND c.relkind = 'm' "
      "AND has_table_privilege(c.oid, 'SELECT')), '')"));
  cur->next();
  if (!cur->value(0).toString().isEmpty())
    faults << QStringLiteral("may execute the security-definer functions %1").arg(cur->value(0).toString());
  if (!cur->value(1).toString().isEmpty())
    faults << QStringLiteral("may read the materialized views %1").arg(cur->value(1).toString());
  return faults;
}
