#include "platform/db/DbReadFirstRows.h"

#include "platform/db/DbBackends.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSql.h"
#include "platform/db/DbSqlScanner.h"

#include <QRegularExpression>

QVector<DbFirstRow> DbReadFirstRows(DbConnection& conn, const QVector<DbRead>& reads) {
  if (conn.access() != DbAccess::Server)
    throw EDbError(QStringLiteral("Sys Error: DbReadFirstRows - a server connection's reads only"));
  if (!conn.inTransaction())
    throw EDbError(QStringLiteral("Sys Error: No transaction is active"));
  conn.checkUsable();
  // A statement that begins with WITH may write in its common tables.
  static const QRegularExpression select(QStringLiteral("^\\s*select\\s"), QRegularExpression::CaseInsensitiveOption);
  QVector<DbParsedSql> parsed;
  for (const DbRead& r : reads) {
    if (!select.match(r.Sql).hasMatch() ||
        DbCheckOneStatement(r.Sql, DbSqlRulesOf(conn.backend())) != DbStatementCheck::OneStatement)
      throw EDbError(QStringLiteral("Sys Error: DbReadFirstRows - a read is one select statement"));
    parsed.append(DbParseParameters(r.Sql, conn.backend()));
    if (parsed.last().ParamNames.size() != r.Params.size())
      throw EDbError(QStringLiteral("Sys Error: DbReadFirstRows - %1 values for %2 parameters")
                         .arg(r.Params.size())
                         .arg(parsed.last().ParamNames.size()));
  }
  QVector<DbFirstRow> rows;
  if (reads.size() > 1 && DbPostgresReadFirstRows(conn, reads, parsed, rows))
    return rows;
  for (const DbRead& r : reads) {
    auto cur = conn.query(r.Sql, r.Params);
    DbFirstRow row;
    row.Found = cur->next();
    for (int i = 0; row.Found && i < cur->fieldCount(); ++i)
      row.Values.append(cur->value(i));
    rows.append(row);
  }
  return rows;
}
