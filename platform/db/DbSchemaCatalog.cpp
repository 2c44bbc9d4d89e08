/*
 * Reads the schema of a SQLite or PostgreSQL database into a catalogue of names and of the SQL
 * text that makes each object again, lists what a reference catalogue has and a target lacks, and
 * runs the statements that fill those gaps. The order is to read both catalogues, compare them,
 * and pass the gaps with the same two catalogues to DbAddSchemaGaps, which looks objects up in
 * them without checking for a miss. PostgreSQL describes its objects through system tables, while
 * SQLite keeps just the CREATE text, so that text is split into items here. The same splitting
 * serves to rewrite a SQLite table's definition when a constraint is added. No transaction is
 * opened in this code: undoing a half-done change is up to the caller.
 */
#include "platform/db/DbSchemaCatalog.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSqlScanner.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

using Kind = DbSchemaGap::Kind;

// Names are stored in the maps and looked up in this form, so "Orders" and "orders" are one
// object; a map access that skips it misses.
QString dscKey(const QString& name) { return name.toLower(); }

QString unquote(QStringView t) {
  if (t.size() >= 2 && (t.front() == QLatin1Char('"') || t.front() == QLatin1Char('[') || t.front() == QLatin1Char('`'))) {
    QString s = t.mid(1, t.size() - 2).toString();
    // A doubled quote inside a quoted name stands for one: "a""b" names a"b.
    if (t.front() == QLatin1Char('"'))
      s.replace(QLatin1String("\"\""), QLatin1String("\""));
    return s;
  }
  return t.toString();
}

// The tokens of a text that are neither blanks nor comments.
QVector<DbSqlToken> words(const QString& sql) {
  // The tokens hold positions, not text, so they can be read only together with the very string
  // that was scanned.
  QVector<DbSqlToken> out;
  for (const DbSqlToken& t : DbScanSql(sql, DbSqlRules::SQLite))
    if (!t.isBlankOrComment())
      out.append(t);
  return out;
}

bool isWord(const QString& sql, const DbSqlToken& t, const char* word) {
  // The kind is tested as well as the text, so that a quoted name such as "constraint" is not
  // taken for the keyword.
  return t.kind == DbSqlTokenKind::Word && t.is(sql, word);
}

// An unquoted keyword passes too, as it is also a Word; callers rely on the position of the token
// to know that a name is due there.
bool isNameToken(const DbSqlToken& t) {
  return t.kind == DbSqlTokenKind::Word || t.kind == DbSqlTokenKind::QuotedName;
}

bool startsTableConstraint(const QString& item) {
  // The first token decides. A column whose quoted name is "check" stays a column, because a
  // quoted name is not a Word.
  const QVector<DbSqlToken> w = words(item);
  if (w.isEmpty() || w[0].kind != DbSqlTokenKind::Word)
    return false;
  for (const char* k : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})
    if (w[0].is(item, k))
      return true;
  return false;
}

// The named constraints written inside one item: a table constraint
// "CONSTRAINT n ..." or those of a column ("c INTEGER CONSTRAINT n
// REFERENCES ..."), each in the table-constraint form.
struct NamedConstraint {
  // Column is empty for a table constraint.
  QString Name, Def, Column;
};

// Notes where each CONSTRAINT keyword outside parentheses stands, then cuts the item from one to
// the next. The column item "a INTEGER CONSTRAINT c1 CHECK (a > 0) CONSTRAINT f1 REFERENCES B (b)"
// gives "CONSTRAINT c1 CHECK (a > 0)" and "CONSTRAINT f1 FOREIGN KEY (a) REFERENCES B (b)".
// Constraints without a name are not returned, so on SQLite a comparison cannot report them one by
// one.
QVector<NamedConstraint> namedConstraints(const QString& item, bool tableItem) {
  QVector<NamedConstraint> out;
  const QVector<DbSqlToken> w = words(item);
  const QString column = tableItem || w.isEmpty() ? QString() : unquote(w[0].text(item));
  int depth = 0;
  QVector<int> starts;
  for (int i = 0; i < w.size(); ++i) {
    if (w[i].kind == DbSqlTokenKind::Symbol) {
      if (w[i].is(item, "("))
        ++depth;
      else if (w[i].is(item, ")"))
        --depth;
    }
    // At depth 0 the words of a CHECK expression or a column list are passed over.
    if (depth == 0 && isWord(item, w[i], "CONSTRAINT") && i + 1 < w.size() && isNameToken(w[i + 1]))
      starts.append(i);
  }
  for (int s = 0; s < starts.size(); ++s) {
    const int i = starts[s];
    const int endPos = s + 1 < starts.size() ? w[starts[s + 1]].pos : int(item.size());
    NamedConstraint c;
    c.Name = unquote(w[i + 1].text(item));
    c.Column = column;
    const QString rest = item.mid(w[i + 1].pos + w[i + 1].len, endPos - (w[i + 1].pos + w[i + 1].len)).trimmed();
    const QString head = QStringLiteral("CONSTRAINT %1 ").arg(w[i + 1].text(item));
    // A column's REFERENCES clause leaves its own column unsaid, which the table form must name;
    // the column token is copied as written, quotes included.
    if (!tableItem && i + 2 < w.size() && isWord(item, w[i + 2], "REFERENCES"))
      c.Def = head + QStringLiteral("FOREIGN KEY (%1) ").arg(w[0].text(item)) + rest;
    else
      c.Def = head + rest;
    out.append(c);
  }
  return out;
}

// ---------------------------------------------------------------- SQLite

void readSqliteTable(DbCatalogTable& t) {
  // Sql must be set before the call, as the columns and constraints are all derived from it.
  const DbTableText text = DbParseCreateTable(t.Sql);
  auto addConstraints = [&](const QString& item, bool tableItem) {
    for (const NamedConstraint& c : namedConstraints(item, tableItem)) {
      t.Constraints.append(c.Name);
      t.ConstraintDefs.insert(dscKey(c.Name), c.Def);
      // The stored text gives no kind code as PostgreSQL does. With the same mark on each, the
      // later sort by rank leaves SQLite constraints in the order they were collected.
      t.ConstraintKinds.insert(dscKey(c.Name), QLatin1Char('?'));
      if (!c.Column.isEmpty())
        t.ConstraintColumns.insert(dscKey(c.Name), c.Column);
    }
  };
  for (const QString& item : text.ColumnItems) {
    const QVector<DbSqlToken> w = words(item);
    if (w.isEmpty())
      continue;
    const QString name = unquote(w[0].text(item));
    t.Columns.append(name);
    // The whole item is kept, inline constraints included, so ALTER TABLE ADD COLUMN with this
    // text brings them along.
    t.ColumnDefs.insert(dscKey(name), item);
    addConstraints(item, false);
  }
  for (const QString& item : text.ConstraintItems)
    addConstraints(item, true);
}

DbSchemaCatalog readSqlite(DbConnection& c) {
  DbSchemaCatalog cat;
  // Indexes that SQLite makes itself for a primary key or unique constraint have no sql and drop
  // out here. The second condition drops internal tables such as sqlite_sequence; the underscore
  // is escaped because LIKE would otherwise match any character there.
  auto cur = c.query(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                    "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY rowid"));
  while (cur->next()) {
    const QString type = cur->value(0).toString();
    const QString name = cur->value(1).toString();
    const QString table = cur->value(2).toString();
    const QString sql = cur->value(3).toString();
    if (type == QLatin1String("table")) {
      DbCatalogTable t;
      t.Name = name;
      t.Sql = sql;
      readSqliteTable(t);
      cat.Tables.append(t);
    } else if (type == QLatin1String("index")) {
      cat.Indexes.append({name, table, sql});
    } else if (type == QLatin1String("view")) {
      cat.Views.append({name, QString(), sql});
    } else if (type == QLatin1String("trigger") && !name.startsWith(QLatin1String("vfk_"), Qt::CaseInsensitive)) {
      // The foreign keys' own triggers are made again from the tables.
      cat.Triggers.append({name, table, sql});
    }
  }
  return cat;
}

// ---------------------------------------------------------------- PostgreSQL

// Definitions of another schema come back qualified with its name; they are
// written for the target's search path instead.
QString unqualified(const QString& text, const QString& schema) {
  // The look-behind keeps the match from starting inside a longer name: with the schema "ref",
  // ref.T and "ref".T become T, while myref.T stays. Texts of the reference and of the target both
  // pass through here, so that they can be compared although they come from different schemas.
  const QRegularExpression re(QStringLiteral("(?<![\\w\"])(?:\"%1\"|%1)\\.")
                                  .arg(QRegularExpression::escape(schema)));
  QString s = text;
  return s.replace(re, QString());
}

DbSchemaCatalog readPostgres(DbConnection& c, QString schema) {
  // An empty name means the schema the connection works in at present.
  if (schema.isEmpty())
    schema = c.scalar(QStringLiteral("SELECT current_schema()")).toString();
  const QVector<DbValue> ns{DbValue(schema)};
  auto q = [&](const QString& sql) { return c.query(sql, ns); };
  DbSchemaCatalog cat;
  // Holds positions in cat.Tables rather than pointers, since appending a table may move the
  // earlier ones in memory.
  QHash<QString, int> tableAt;
  {
    // The kinds are ordinary and partitioned tables; views are read further on.
    auto cur = q(QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                "WHERE n.nspname = ? AND c.relkind IN ('r', 'p') ORDER BY c.oid"));
    while (cur->next()) {
      DbCatalogTable t;
      t.Name = cur->value(0).toString();
      tableAt.insert(dscKey(t.Name), int(cat.Tables.size()));
      cat.Tables.append(t);
    }
  }
  {
    // Positive numbers leave out the system columns, and attisdropped those that were dropped but
    // still have a row in the catalogue. The outer join keeps columns that have no default.
    auto cur = q(QStringLiteral(
        "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, "
        "pg_get_expr(d.adbin, d.adrelid), a.attidentity::text FROM pg_attribute a "
        "JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
        "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
        "WHERE n.nspname = ? AND c.relkind IN ('r', 'p') AND a.attnum > 0 AND NOT a.attisdropped "
        "ORDER BY c.oid, a.attnum"));
    while (cur->next()) {
      const int at = tableAt.value(dscKey(cur->value(0).toString()), -1);
      if (at < 0)
        continue;
      DbCatalogTable& t = cat.Tables[at];
      const QString name = cur->value(1).toString();
      // Builds a definition that fits both CREATE TABLE and ADD COLUMN: name, type, identity or
      // default, then NOT NULL. An integer column n with default 0 that refuses nulls ends as
      // "integer DEFAULT 0 NOT NULL" after its name.
      QString def = c.dialect().quoteIdentifier(name) + QLatin1Char(' ') + cur->value(2).toString();
      const QString identity = cur->value(5).toString();
      if (identity == QLatin1String("d"))
        def += QStringLiteral(" GENERATED BY DEFAULT AS IDENTITY");
      else if (identity == QLatin1String("a"))
        def += QStringLiteral(" GENERATED ALWAYS AS IDENTITY");
      else if (!cur->isNull(4))
        def += QStringLiteral(" DEFAULT ") + unqualified(cur->value(4).toString(), schema);
      if (cur->value(3).toBool())
        def += QStringLiteral(" NOT NULL");
      t.Columns.append(name);
      t.ColumnDefs.insert(dscKey(name), def);
    }
  }
  {
    auto cur = q(QStringLiteral(
        "SELECT c.relname, k.conname, k.contype::text, pg_get_constraintdef(k.oid) FROM pg_constraint k "
        "JOIN pg_class c ON c.oid = k.conrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE n.nspname = ? ORDER BY k.oid"));
    while (cur->next()) {
      // The query does not filter by relation kind, so a constraint on something that was not read
      // as a table is passed over here.
      const int at = tableAt.value(dscKey(cur->value(0).toString()), -1);
      if (at < 0)
        continue;
      DbCatalogTable& t = cat.Tables[at];
      const QString name = cur->value(1).toString();
      t.Constraints.append(name);
      t.ConstraintDefs.insert(
          dscKey(name), QStringLiteral("CONSTRAINT %1 %2")
                            .arg(c.dialect().quoteIdentifier(name), unqualified(cur->value(3).toString(), schema)));
      // The code is PostgreSQL's own: p for a primary key, u for unique, f for a foreign key, c
      // for a check. constraintRank orders by it.
      const QString kind = cur->value(2).toString();
      t.ConstraintKinds.insert(dscKey(name), kind.isEmpty() ? QLatin1Char('?') : kind.at(0));
    }
  }
  // Objects as name, table and the statement that makes them.
  auto objects = [&](const QString& sql, QVector<DbCatalogObject>& into) {
    // The query must take the schema as its one parameter and return name, table and statement in
    // that order.
    auto cur = q(sql);
    while (cur->next())
      into.append({cur->value(0).toString(), cur->value(1).toString(), unqualified(cur->value(2).toString(), schema)});
  };
  // Indexes of their own; those behind a primary key or unique constraint
  // come with it.
  objects(QStringLiteral("SELECT i.relname, t.relname, pg_get_indexdef(i.oid) FROM pg_index x "
                         "JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid "
                         "JOIN pg_namespace n ON n.oid = t.relnamespace WHERE n.nspname = ? AND NOT EXISTS "
                         "(SELECT 1 FROM pg_constraint k WHERE k.conindid = x.indexrelid AND k.conrelid = x.indrelid "
                         "AND k.contype IN ('p', 'u', 'x')) ORDER BY i.oid"),
          cat.Indexes);
  // pg_get_viewdef returns the SELECT alone, so the CREATE VIEW part is put before it.
  objects(QStringLiteral("SELECT c.relname, '', 'CREATE VIEW ' || quote_ident(c.relname) || ' AS ' || "
                         "pg_get_viewdef(c.oid) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                         "WHERE n.nspname = ? AND c.relkind = 'v' ORDER BY c.oid"),
          cat.Views);
  // Internal triggers are those PostgreSQL makes for its own foreign keys; they come with the
  // constraint and must not be created by hand.
  objects(QStringLiteral("SELECT g.tgname, t.relname, pg_get_triggerdef(g.oid) FROM pg_trigger g "
                         "JOIN pg_class t ON t.oid = g.tgrelid JOIN pg_namespace n ON n.oid = t.relnamespace "
                         "WHERE n.nspname = ? AND NOT g.tgisinternal ORDER BY g.oid"),
          cat.Triggers);
  // The argument types are part of the name, so f(integer) and f(text) are two objects. Only plain
  // functions are read: pg_get_functiondef raises an error on an aggregate.
  objects(QStringLiteral("SELECT p.proname || '(' || pg_get_function_identity_arguments(p.oid) || ')', '', "
                         "pg_get_functiondef(p.oid) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                         "WHERE n.nspname = ? AND p.prokind = 'f' ORDER BY p.oid"),
          cat.Functions);
  return cat;
}

// Triggers are looked up with perTable set, since on PostgreSQL two tables may each have a trigger
// of the same name; other objects are found by name alone. The pointer leads into the list and
// holds only while the list is unchanged.
const DbCatalogObject* findObject(const QVector<DbCatalogObject>& list, const QString& name, const QString& table,
                                  bool perTable) {
  for (const DbCatalogObject& o : list)
    if (dscKey(o.Name) == dscKey(name) && (!perTable || dscKey(o.Table) == dscKey(table)))
      return &o;
  return nullptr;
}

// Primary keys and unique constraints before the foreign keys that need them.
int constraintRank(QChar kind) {
  // Checks and the unknown kind of SQLite fall to rank 2, between the keys and the foreign keys.
  switch (kind.unicode()) {
    case 'p': return 0;
    case 'u': return 1;
    case 'f': return 3;
    default: return 2;
  }
}

void run(DbConnection& c, const QString& sql) { c.executeBatch(sql); }

}  // namespace

// Returns null when the table is not there, which the comparison takes as a missing table.
const DbCatalogTable* DbSchemaCatalog::table(const QString& name) const {
  for (const DbCatalogTable& t : Tables)
    if (dscKey(t.Name) == dscKey(name))
      return &t;
  return nullptr;
}

// Puts a parsed definition together again. Column items come first because SQLite's grammar allows
// no column after a table constraint; Tail keeps options such as WITHOUT ROWID.
QString DbTableText::text() const {
  QStringList items = ColumnItems;
  items += ConstraintItems;
  return Head + QStringLiteral("\n  ") + items.join(QStringLiteral(",\n  ")) + QLatin1Char(')') + Tail;
}

// Splits the bracketed list at its outermost commas. "CREATE TABLE T (a NUMERIC(10,2), b TEXT,
// CHECK (a > 0))" gives the head "CREATE TABLE T (", the columns "a NUMERIC(10,2)" and "b TEXT",
// the constraint "CHECK (a > 0)" and an empty tail. Working on tokens keeps commas and brackets
// inside string literals from counting.
DbTableText DbParseCreateTable(const QString& sql) {
  const QVector<DbSqlToken> toks = DbScanSql(sql, DbSqlRules::SQLite);
  DbTableText out;
  int i = 0;
  while (i < toks.size() && !(toks[i].kind == DbSqlTokenKind::Symbol && toks[i].is(sql, "(")))
    ++i;
  if (i == toks.size())
    throw EDbError(QStringLiteral("Sys Error: the definition of a table cannot be read: %1").arg(sql.left(80)));
  out.Head = sql.left(toks[i].pos + 1);
  int depth = 1;
  QString item;
  auto flush = [&] {
    const QString t = item.trimmed();
    if (!t.isEmpty())
      (startsTableConstraint(t) ? out.ConstraintItems : out.ColumnItems).append(t);
    item.clear();
  };
  for (++i; i < toks.size(); ++i) {
    const DbSqlToken& t = toks[i];
    // A line break becomes a single space in an item, so a line comment that was kept would
    // swallow the text after it.
    if (t.kind == DbSqlTokenKind::LineComment || t.kind == DbSqlTokenKind::BlockComment)
      continue;
    if (t.kind == DbSqlTokenKind::Blank) {
      if (!item.isEmpty() && !item.endsWith(QLatin1Char(' ')))
        item += QLatin1Char(' ');
      continue;
    }
    if (t.kind == DbSqlTokenKind::Symbol) {
      if (t.is(sql, "(")) {
        ++depth;
      } else if (t.is(sql, ")")) {
        // The bracket that closes the list ends the last item, which has no comma after it; what
        // follows is kept untouched as the tail.
        if (--depth == 0) {
          flush();
          out.Tail = sql.mid(t.pos + t.len);
          return out;
        }
      } else if (depth == 1 && t.is(sql, ",")) {
        flush();
        continue;
      }
    }
    item += t.text(sql);
  }
  // Reached when the text ends before the list is closed.
  throw EDbError(QStringLiteral("Sys Error: the definition of a table cannot be read: %1").arg(sql.left(80)));
}

DbSchemaCatalog DbReadSchemaCatalog(DbConnection& c, const QString& pgSchema) {
  // The schema name has a meaning on PostgreSQL alone; SQLite ignores it.
  return c.dialect().isSQLite() ? readSqlite(c) : readPostgres(c, pgSchema);
}

// Works one way: what the target has beyond the reference is not reported. Tables, columns,
// constraints, indexes and views are matched by name, so a column whose type differs is no gap;
// the texts are compared for functions and triggers alone.
QVector<DbSchemaGap> DbCompareSchemaCatalogs(const DbSchemaCatalog& ref, const DbSchemaCatalog& target) {
  QVector<DbSchemaGap> gaps;
  // Names as the scripts write them (PostgreSQL keeps unquoted ones in
  // lower case); the catalogues are looked up without case.
  auto written = [](const QString& name) {
    // Just the part before the bracket is a name to restore; the argument types of a function are
    // kept as PostgreSQL gave them.
    const int paren = name.indexOf(QLatin1Char('('));
    if (paren < 0)
      return DbRestoreIdentifierCase(name, {});
    return DbRestoreIdentifierCase(name.left(paren), {}) + name.mid(paren);
  };
  auto gap = [&](Kind kind, const QString& table, const QString& name) {
    gaps.append({kind, table.isEmpty() ? QString() : written(table), written(name)});
  };
  for (const DbCatalogTable& t : ref.Tables) {
    const DbCatalogTable* have = target.table(t.Name);
    if (!have) {
      // One gap stands for the table with its columns and constraints. Its indexes and triggers
      // are still listed by the loops below.
      gap(Kind::Table, QString(), t.Name);
      continue;
    }
    for (const QString& col : t.Columns)
      if (!have->ColumnDefs.contains(dscKey(col)))
        gap(Kind::Column, t.Name, col);
    for (const QString& con : t.Constraints) {
      // A missing column brings its own constraints.
      const QString col = t.ConstraintColumns.value(dscKey(con));
      // No column is recorded for table constraints, nor for any constraint on PostgreSQL, where
      // the column definitions carry no named constraints; those are reported even when their
      // column is missing too.
      if (!have->ConstraintDefs.contains(dscKey(con)) && (col.isEmpty() || have->ColumnDefs.contains(dscKey(col))))
        gap(Kind::Constraint, t.Name, con);
    }
  }
  // A trigger or function whose text differs is made again: a rule the
  // scripts changed for versions a database already has.
  auto changed = [&](Kind kind, const DbCatalogObject& o) {
    gap(kind, o.Table, o.Name);
    gaps.last().Changed = true;
  };
  for (const DbCatalogObject& o : ref.Functions) {
    // As the argument types belong to the name, a function whose arguments changed counts as
    // missing, not as changed.
    const DbCatalogObject* have = findObject(target.Functions, o.Name, QString(), false);
    if (!have)
      gap(Kind::Function, QString(), o.Name);
    else if (have->Sql != o.Sql)
      changed(Kind::Function, o);
  }
  for (const DbCatalogObject& o : ref.Indexes)
    if (!findObject(target.Indexes, o.Name, o.Table, false))
      gap(Kind::Index, o.Table, o.Name);
  for (const DbCatalogObject& o : ref.Views)
    if (!findObject(target.Views, o.Name, QString(), false))
      gap(Kind::View, QString(), o.Name);
  for (const DbCatalogObject& o : ref.Triggers) {
    const DbCatalogObject* have = findObject(target.Triggers, o.Name, o.Table, true);
    if (!have)
      gap(Kind::Trigger, o.Table, o.Name);
    else if (have->Sql != o.Sql)
      changed(Kind::Trigger, o);
  }
  return gaps;
}

// Goes by kind, not by the order of the gaps: tables, columns, functions, constraints, indexes,
// views, triggers. Columns must exist before the constraints and indexes on them, and functions
// before the checks and triggers that call them. The gaps must come from comparing these same two
// catalogues, or a lookup yields null and is dereferenced.
void DbAddSchemaGaps(DbConnection& c, const QVector<DbSchemaGap>& gaps, const DbSchemaCatalog& ref,
                     const DbSchemaCatalog& target) {
  const bool pg = c.dialect().isPostgreSQL();
  const DbDialect& d = c.dialect();
  auto of = [&](Kind k) {
    QVector<DbSchemaGap> out;
    for (const DbSchemaGap& g : gaps)
      if (g.ObjectKind == k)
        out.append(g);
    return out;
  };
  // Constraints to add: those missing from kept tables, and on PostgreSQL
  // every constraint of a new table (made from its columns alone).
  struct Con {
    QString Table, Def;
    QChar Kind;
  };
  QVector<Con> cons;
  for (const DbSchemaGap& g : of(Kind::Table)) {
    const DbCatalogTable* t = ref.table(g.Name);
    // The stored SQLite text is the full CREATE TABLE, constraints included, so nothing is left to
    // add afterwards.
    if (!pg) {
      run(c, t->Sql);
      continue;
    }
    QStringList cols;
    for (const QString& col : t->Columns)
      cols.append(t->ColumnDefs.value(dscKey(col)));
    run(c, QStringLiteral("CREATE TABLE %1 (%2)").arg(d.quoteIdentifier(t->Name), cols.join(QStringLiteral(", "))));
    // Held back until every new table exists, so that two new tables may refer to each other.
    for (const QString& con : t->Constraints)
      cons.append({t->Name, t->ConstraintDefs.value(dscKey(con)), t->ConstraintKinds.value(dscKey(con))});
  }
  for (const DbSchemaGap& g : of(Kind::Column)) {
    const QString def = ref.table(g.Table)->ColumnDefs.value(dscKey(g.Name));
    // The target's spelling is used, because a quoted name on PostgreSQL must match the stored
    // case exactly.
    const QString table = target.table(g.Table)->Name;
    // This can fail on existing data, for instance for a NOT NULL column without a default in a
    // table that has rows. The error is raised again with the column named, and keeps its kind and
    // native message for handlers that look at them.
    try {
      run(c, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(d.quoteIdentifier(table), def));
    } catch (const EDbError& e) {
      EDbError more(QStringLiteral("The column %1.%2 cannot be added: %3").arg(table, g.Name, e.Message), e.Kind);
      more.NativeMessage = e.NativeMessage;
      throw more;
    }
  }
  if (pg) {
    // Bodies may name objects made further on.
    run(c, QStringLiteral("SET LOCAL check_function_bodies = off"));
    for (const DbSchemaGap& g : of(Kind::Function))
      run(c, findObject(ref.Functions, g.Name, QString(), false)->Sql);
    // SET LOCAL would otherwise last to the end of the transaction and leave later function bodies
    // unchecked.
    run(c, QStringLiteral("SET LOCAL check_function_bodies = on"));
  }
  for (const DbSchemaGap& g : of(Kind::Constraint)) {
    const DbCatalogTable* t = ref.table(g.Table);
    cons.append({target.table(g.Table)->Name, t->ConstraintDefs.value(dscKey(g.Name)),
                 t->ConstraintKinds.value(dscKey(g.Name))});
  }
  // Kinds in the order p, f, u, c become p, u, c, f, so a foreign key finds the key it refers to
  // even when that belongs to another table. Being stable, the sort keeps the collected order
  // within a rank.
  std::stable_sort(cons.begin(), cons.end(),
                   [](const Con& a, const Con& b) { return constraintRank(a.Kind) < constraintRank(b.Kind); });
  for (const Con& con : cons) {
    if (pg)
      run(c, QStringLiteral("ALTER TABLE %1 ADD %2").arg(d.quoteIdentifier(con.Table), con.Def));
    else
      DbSqliteAddConstraint(c, con.Table, con.Def);
  }
  for (const DbSchemaGap& g : of(Kind::Index))
    run(c, findObject(ref.Indexes, g.Name, g.Table, false)->Sql);
  for (const DbSchemaGap& g : of(Kind::View))
    run(c, findObject(ref.Views, g.Name, QString(), false)->Sql);
  for (const DbSchemaGap& g : of(Kind::Trigger)) {
    // CREATE TRIGGER fails when the name is taken, so the old one goes first. Changed functions
    // need no drop, as pg_get_functiondef writes CREATE OR REPLACE. PostgreSQL also wants the
    // table named in the drop.
    if (g.Changed) {
      const DbCatalogObject* old = findObject(target.Triggers, g.Name, g.Table, true);
      run(c, pg ? QStringLiteral("DROP TRIGGER %1 ON %2").arg(d.quoteIdentifier(old->Name), d.quoteIdentifier(old->Table))
                : QStringLiteral("DROP TRIGGER %1").arg(d.quoteIdentifier(old->Name)));
    }
    run(c, findObject(ref.Triggers, g.Name, g.Table, true)->Sql);
  }
}

// Recognises the statement by its first five tokens. "ALTER TABLE _A ADD CONSTRAINT c1 CHECK (x >
// 0)" gives the table _A and "CONSTRAINT c1 CHECK (x > 0)", the form DbSqliteAddConstraint takes.
// On false both outputs are left as they were.
bool DbParseAddConstraint(const QString& sql, QString& table, QString& constraint) {
  const QVector<DbSqlToken> w = words(sql);
  if (w.size() < 6 || !isWord(sql, w[0], "ALTER") || !isWord(sql, w[1], "TABLE") || !isNameToken(w[2]) ||
      !isWord(sql, w[3], "ADD") || !isWord(sql, w[4], "CONSTRAINT"))
    return false;
  table = unquote(w[2].text(sql));
  constraint = sql.mid(w[4].pos).trimmed();
  return true;
}

void DbSqliteAddConstraint(DbConnection& c, const QString& table, const QString& constraint) {
  const QVector<DbSqlToken> w = words(constraint);
  if (w.size() < 3 || !isWord(constraint, w[0], "CONSTRAINT"))
    throw EDbError(QStringLiteral("Sys Error: a constraint added to %1 needs a name").arg(table));
  const QString name = unquote(w[1].text(constraint));
  const bool check = isWord(constraint, w[2], "CHECK");
  // Primary keys and unique constraints are refused because they rest on an index, which a change
  // of the definition's text would not build.
  if (!check && !isWord(constraint, w[2], "FOREIGN"))
    throw EDbError(QStringLiteral("Sys Error: SQLite cannot add the constraint %1 to the existing table %2; a unique "
                                  "index does its work")
                       .arg(name, table));
  std::unique_ptr<DbCursor> cur = c.query(
      QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"),
      {DbValue(table)});
  if (!cur->next())
    throw EDbError(QStringLiteral("no such table: %1").arg(table));
  // The lookup ignores case but the UPDATE below compares exactly, so the stored spelling is
  // needed.
  const QString realName = cur->value(0).toString();
  DbTableText text = DbParseCreateTable(cur->value(1).toString());
  // Ends the read of sqlite_master before the same table is written.
  cur.reset();
  text.ConstraintItems.append(constraint.simplified());
  // Adding a CHECK or FOREIGN KEY clause leaves the rows' format as it is,
  // so the stored definition is rewritten in place and the rows are then
  // checked against it; the caller's transaction undoes it on failure.
  const int schemaVersion = c.scalar(QStringLiteral("PRAGMA schema_version")).toInt();
  run(c, QStringLiteral("PRAGMA writable_schema = ON"));
  try {
    c.execute(QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE type = 'table' AND name = ?"),
              {DbValue(text.text()), DbValue(realName)});
    // Editing sqlite_master does not touch the definition SQLite has already parsed; a new schema
    // version makes it read the text again, so that the check below sees the new clause.
    run(c, QStringLiteral("PRAGMA schema_version = %1").arg(schemaVersion + 1));
  } catch (...) {
    // The setting belongs to the connection and no rollback resets it, so it is switched off on
    // the failing path as well.
    run(c, QStringLiteral("PRAGMA writable_schema = OFF"));
    throw;
  }
  run(c, QStringLiteral("PRAGMA writable_schema = OFF"));
  const QString quoted = c.dialect().quoteIdentifier(realName);
  bool broken = false;
  if (check) {
    // Only the new rule judges the rows, as an added constraint does on
    // PostgreSQL: rows an earlier rule let pass stay (a null passes).
    const QString rule = constraint.mid(w[2].pos + w[2].len).trimmed();
    // For CHECK (x > 0) the condition is NOT (x > 0): a row with x = -1 is counted, while a null x
    // gives null and is not.
    broken = c.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE NOT %2").arg(quoted, rule)).toInt() > 0;
  } else {
    auto rows = c.query(QStringLiteral("PRAGMA foreign_key_check(%1)").arg(quoted));
    broken = rows->next();
  }
  if (broken) {
    EDbError e(check ? DbErrorText::check(QStringLiteral("ALTER TABLE"), name)
                     : DbErrorText::foreignKey(QStringLiteral("ALTER TABLE"), name),
               check ? DbErrorKind::Check : DbErrorKind::ForeignKey);
    e.Constraint = name;
    e.Table = realName;
    c.statementFailed();
    throw e;
  }
}
