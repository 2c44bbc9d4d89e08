/*
 * Checks a batch of small reads, then fetches the first row of each, together where the connection
 * can do so and otherwise one by one. All texts and value counts are checked before the first read
 * runs. Parsed texts are cached for the whole process, one cache per backend.
 */
#include "platform/db/DbReadFirstRows.h"

#include "platform/db/DbError.h"
#include "platform/db/DbSql.h"
#include "platform/db/DbSqlScanner.h"

#include <QHash>
#include <QRegularExpression>
#include <memory>
#include <mutex>

namespace {

// Every text that passed the checks, parsed, by backend: a server's reads
// are a few fixed texts, each run for every person of a run.
std::shared_ptr<const DbParsedSql> checkedRead(const QString& sql, DbBackend backend) {
  static std::mutex lock;
  static QHash<QString, std::shared_ptr<const DbParsedSql>> checked[2];
  QHash<QString, std::shared_ptr<const DbParsedSql>>& texts = checked[backend == DbBackend::PostgreSQL ? 1 : 0];
  {
    // The lock is not held while parsing, so two threads may parse the same new text; the later
    // insert replaces an equal entry.
    std::lock_guard<std::mutex> guard(lock);
    auto it = texts.constFind(sql);
    if (it != texts.constEnd())
      return it.value();
  }
  // A statement that begins with WITH may write in its common tables.
  static const QRegularExpression select(QStringLiteral("^\\s*select\\s"), QRegularExpression::CaseInsensitiveOption);
  // White space must follow the word, so "select*" is refused, as is a text that opens with a
  // comment.
  if (!select.match(sql).hasMatch() ||
      DbCheckOneStatement(sql, DbSqlRulesOf(backend)) != DbStatementCheck::OneStatement)
    throw EDbError(QStringLiteral("Sys Error: DbReadFirstRows - a read is one select statement"));
  auto parsed = std::make_shared<const DbParsedSql>(DbParseParameters(sql, backend));
  std::lock_guard<std::mutex> guard(lock);
  // Clearing drops only the cache's own references; callers still holding a parsed text keep it
  // alive.
  if (texts.size() >= 256)
    texts.clear();
  texts.insert(sql, parsed);
  return parsed;
}

}  // namespace

QVector<DbFirstRow> DbReadFirstRows(DbConnection& conn, const QVector<DbRead>& reads) {
  if (conn.access() != DbAccess::Server)
    throw EDbError(QStringLiteral("Sys Error: DbReadFirstRows - a server connection's reads only"));
  if (!conn.inTransaction())
    throw EDbError(QStringLiteral("Sys Error: No transaction is active"));
  conn.checkUsable();
  // Owns what the raw pointers in parsed refer to, since another thread may clear the cache
  // meanwhile.
  std::vector<std::shared_ptr<const DbParsedSql>> kept;
  QVector<const DbParsedSql*> parsed;
  for (const DbRead& r : reads) {
    kept.push_back(checkedRead(r.Sql, conn.backend()));
    parsed.append(kept.back().get());
    if (parsed.last()->ParamNames.size() != r.Params.size())
      throw EDbError(QStringLiteral("Sys Error: DbReadFirstRows - %1 values for %2 parameters")
                         .arg(r.Params.size())
                         .arg(parsed.last()->ParamNames.size()));
  }
  QVector<DbFirstRow> rows;
  // On false the loop below appends to the same rows, so they must still be empty then.
  if (reads.size() > 1 && conn.readFirstRowsTogether(reads, parsed, rows))
    return rows;
  for (const DbRead& r : reads) {
    auto cur = conn.query(r.Sql, r.Params);
    DbFirstRow row;
    row.Found = cur->next();
    // Without a row no column is touched and Values stays empty.
    for (int i = 0; row.Found && i < cur->fieldCount(); ++i)
      row.Values.append(cur->value(i));
    rows.append(row);
  }
  return rows;
}
