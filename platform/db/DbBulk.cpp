// Bulk writes of the connection: the checks and the transaction around a
// batch, and the insert of many rows a statement that SQLite uses
// (PostgreSQL copies, DbPostgres.cpp).
#include "platform/db/DbBackends.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>

// ---------------------------------------------------------------- rows

DbBulkRows::DbBulkRows(const QStringList& columns) : columns_(columns) {
  // With no columns the insert built in DbInsertRows would have an empty name list, so such rows
  // are refused here, before any value is added.
  if (columns_.isEmpty())
    throw EDbError(QStringLiteral("Sys Error: DbBulkRows: rows need at least one column"));
}

int DbBulkRows::indexOf(const QString& column) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

// The values lie in one flat vector, row after row, so a row of the wrong width would shift every
// value after it. With 3 columns, 7 values would count as 2 rows and one stray value.
void DbBulkRows::checkWidth(qsizetype n) const {
  if (n != columns_.size())
    throw EDbError(QStringLiteral("Sys Error: DbBulkRows: a row of %1 values for %2 columns").arg(n).arg(columns_.size()));
}

void DbBulkRows::append(const QVector<DbValue>& row) {
  // Checked before the insert, so a refused row leaves the rows gathered so far as they were.
  checkWidth(row.size());
  values_.insert(values_.end(), row.begin(), row.end());
}

void DbBulkRows::append(std::initializer_list<DbValue> row) {
  checkWidth(qsizetype(row.size()));
  values_.insert(values_.end(), row.begin(), row.end());
}

// ---------------------------------------------------------------- checks

namespace {

// Names are joined into the statement text unquoted, because a placeholder can stand for a value
// but not for a name. The dot of a name with its schema, as in public._Users, is refused too.
void checkName(const QString& name, const char* what) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
  if (!plain.match(name).hasMatch())
    throw EDbError(QStringLiteral("Sys Error: a bulk write names the %1 \"%2\", which is not a plain name")
                       .arg(QLatin1String(what), name.left(80)));
}

void checkNames(const QString& table, const QStringList& columns) {
  checkName(table, "table");
  QSet<QString> seen;
  for (const QString& c : columns) {
    checkName(c, "column");
    // Compared in lower case, as indexOf does: of Amount and AMOUNT it would find just the first.
    if (seen.contains(c.toLower()))
      throw EDbError(QStringLiteral("Sys Error: a bulk write names the column \"%1\" twice").arg(c));
    seen.insert(c.toLower());
  }
}

}  // namespace

// The positions of the key columns in the rows.
QVector<int> DbBulkKeyPositions(const QStringList& keyColumns, const DbBulkRows& rows) {
  if (keyColumns.isEmpty())
    throw EDbError(QStringLiteral("Sys Error: a bulk update needs its key columns"));
  // The positions follow the order of keyColumns, not of the rows: for the columns Id, Amount,
  // Note and the keys Note, Id they are 2, 0.
  QVector<int> keys;
  for (const QString& k : keyColumns) {
    const int i = rows.indexOf(k);
    if (i < 0)
      throw EDbError(QStringLiteral("Sys Error: the rows of a bulk update have no key column \"%1\"").arg(k));
    keys.append(i);
  }
  if (keys.size() == rows.columnCount())
    throw EDbError(QStringLiteral("Sys Error: a bulk update has no column to set besides its keys"));
  return keys;
}

namespace {

// A batch that would set a row twice (a key given twice) is refused before
// anything is written: the backends would each keep another of the two.
void checkKeysOnce(const QStringList& keyColumns, const QVector<int>& keys, const DbBulkRows& rows) {
  QSet<QString> seen;
  for (int r = 0; r < rows.rowCount(); ++r) {
    QString key;
    for (int i : keys) {
      const DbValue& v = rows.value(r, i);
      // The type goes in front of the text, and a null has a mark of its own, so it differs from
      // an empty text. The closing zero character keeps the pair "a", "bc" apart from "ab", "c".
      key += v.isNull() ? QStringLiteral("\x01") : QString::number(int(v.type())) + QLatin1Char(':') + v.toString();
      key += QChar(0);
    }
    if (seen.contains(key))
      throw EDbError(QStringLiteral("Sys Error: a bulk update of %1 gives the key of row %2 twice")
                         .arg(keyColumns.join(QLatin1Char(',')))
                         .arg(r + 1));
    seen.insert(key);
  }
}

}  // namespace

// ---------------------------------------------------------------- connection

template <typename F>
static int64_t inBatch(DbConnection& c, F&& write) {
  // An exception from write skips the commit or the release below, so a batch that failed halfway
  // is not kept.
  c.checkUsable();
  if (!c.inTransaction()) {
    DbTransaction t(c);
    const int64_t n = write();
    t.commit();
    return n;
  }
  // Inside the caller's transaction the batch still goes whole or not at all.
  DbSavepoint sp(c);
  const int64_t n = write();
  sp.release();
  return n;
}

int64_t DbConnection::bulkInsert(const QString& table, const DbBulkRows& rows) {
  // The names are checked even for an empty batch, which then returns without opening a
  // transaction.
  checkNames(table, rows.columns());
  if (rows.isEmpty())
    return 0;
  return inBatch(*this, [&] {
    setPendingTimeoutMs(defaultTimeoutMs());
    try {
      return bulkInsertImpl(table, rows);
    } catch (const EDbError&) {
      // Runs before the exception reaches inBatch, so while its transaction or savepoint is still
      // open.
      statementFailed();
      throw;
    }
  });
}

int64_t DbConnection::bulkUpdate(const QString& table, const QStringList& keyColumns, const DbBulkRows& rows) {
  checkNames(table, rows.columns());
  // Missing or repeated keys are reported before a transaction begins.
  checkKeysOnce(keyColumns, DbBulkKeyPositions(keyColumns, rows), rows);
  if (rows.isEmpty())
    return 0;
  return inBatch(*this, [&] {
    setPendingTimeoutMs(defaultTimeoutMs());
    try {
      return bulkUpdateImpl(table, keyColumns, rows);
    } catch (const EDbError&) {
      statementFailed();
      throw;
    }
  });
}

int64_t DbConnection::bulkInsertImpl(const QString& table, const DbBulkRows& rows) {
  // One row a statement: a single prepared command is bound and executed again for each row.
  return DbInsertRows(*this, table, rows, 1);
}

int64_t DbInsertRows(DbConnection& connection, const QString& table, const DbBulkRows& rows, int rowsPerStatement) {
  const int n = rows.columnCount();
  // At least 1, since a count of 0 would never move the loop below forward.
  const int perStatement = std::max(1, rowsPerStatement);
  const QString marks =
      QStringLiteral("(") + QStringList(n, QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
  const QString head =
      QStringLiteral("insert into %1 (%2) values ").arg(table, rows.columns().join(QStringLiteral(", ")));
  auto statementOf = [&](int count) { return head + QStringList(count, marks).join(QStringLiteral(", ")); };
  // Full statements share one prepared command; the rest has one of its own.
  std::unique_ptr<DbCommand> full;
  int64_t written = 0;
  // The binding loop advances r. For 7 rows at 3 a statement the counts are 3, 3 and 1: the first
  // two share the full command, the last gets its own.
  for (int r = 0; r < rows.rowCount();) {
    const int count = std::min(perStatement, rows.rowCount() - r);
    std::unique_ptr<DbCommand> rest;
    DbCommand* cmd = nullptr;
    if (count == perStatement) {
      if (!full)
        full = std::make_unique<DbCommand>(connection, statementOf(count));
      cmd = full.get();
    } else {
      rest = std::make_unique<DbCommand>(connection, statementOf(count));
      cmd = rest.get();
    }
    for (int i = 0; i < count; ++i, ++r)
      for (int c = 0; c < n; ++c)
        cmd->bind(i * n + c, rows.value(r, c));
    written += cmd->execute();
  }
  return written;
}

int64_t DbConnection::bulkUpdateImpl(const QString& table, const QStringList& keyColumns, const DbBulkRows& rows) {
  const QVector<int> keys = DbBulkKeyPositions(keyColumns, rows);
  QStringList sets, where;
  // Which column feeds each placeholder, set columns first and keys last, as in the statement's
  // text. For Id, Amount, Note with the key Id the text is "set Amount = ?, Note = ? where Id = ?"
  // and the order 1, 2, 0.
  QVector<int> order;
  for (int c = 0; c < rows.columnCount(); ++c)
    if (!keys.contains(c)) {
      sets << rows.columns()[c] + QStringLiteral(" = ?");
      order << c;
    }
  for (int k : keys) {
    where << rows.columns()[k] + QStringLiteral(" = ?");
    // Must be filled in step with the where list, or values would be bound to the wrong columns. A
    // null key matches no row, as SQL's = is never true for null.
    order << k;
  }
  DbCommand cmd(*this, QStringLiteral("update %1 set %2 where %3")
                           .arg(table, sets.join(QStringLiteral(", ")), where.join(QStringLiteral(" and "))));
  int64_t changed = 0;
  for (int r = 0; r < rows.rowCount(); ++r) {
    for (int i = 0; i < order.size(); ++i)
      cmd.bind(i, rows.value(r, order[i]));
    changed += cmd.execute();
  }
  return changed;
}
