// Several small reads of the server's own that a write transaction makes
// before it writes, none needing another's answer (a person's row, the
// definitions' stamp, a log's owner): on PostgreSQL they go to the database
// in one round trip, in the order given, each seeing what a statement run
// at its place in the transaction sees.
//
//   const QVector<DbFirstRow> rows = DbReadFirstRows(conn, {
//       {QStringLiteral("select fi_Dept from _WFixInf where fi_Key = ?"), {DbValue(key)}},
//       {QStringLiteral("select wds_Stamp from _WDefsStamp where wds_Key = 1"), {}}});
#pragma once

#include "platform/db/DbConnection.h"

// One read: a single SELECT with "?" or ":name" parameters, and its values.
struct DbRead {
  QString Sql;
  QVector<DbValue> Params;
};

// The first row of a read; Found false when it gave none.
struct DbFirstRow {
  bool Found = false;
  QVector<DbValue> Values;
};

// Runs the reads in order inside the connection's transaction, as query()
// of each followed by its first next() would, and gives each one's first
// row. Every read is one SELECT statement; a client connection, no
// transaction or an aborted one, or any other text is refused (EDbError)
// before anything runs. A read that fails aborts the transaction, as a
// failed statement does, and raises its error: no row is given then.
QVector<DbFirstRow> DbReadFirstRows(DbConnection& connection, const QVector<DbRead>& reads);
