// Openers of the two backends (internal to the layer; DbServer uses them).
#pragma once

#include "platform/db/DbConnection.h"

#include <functional>
#include <memory>

class DbBulkRows;
struct DbServerConfig;

std::unique_ptr<DbConnection> DbOpenSqlite(const QString& path, const QString& name,
                                           const DbServerConfig& config, bool create,
                                           DbAccess access = DbAccess::Server);
// The SQLite file system of the layer's connections: the default one, with
// sub-journals in memory (DbSqliteJournal.cpp); null when it could not be
// registered, and the default one serves.
const char* DbSqliteVfsName();
// Makes bound_rows(text) a table of the connection (DbSqliteBoundRows.cpp):
// the rows of a JSON array of arrays bound to it; false when SQLite refused.
// SetUp uses it once, which SQLite's setting up of the table needs, outside
// the authorizer.
struct sqlite3;
bool DbSqliteRegisterBoundRows(sqlite3* db);
bool DbSqliteSetUpBoundRows(sqlite3* db);
// Its value columns c0 .. c(n-1): with the argument, as many as a table of
// SQLite may have.
int DbSqliteBoundRowsColumns();
std::unique_ptr<DbConnection> DbOpenPostgres(const QString& databaseName,
                                             const DbServerConfig& config,
                                             DbAccess access = DbAccess::Server);

// PostgreSQL: what makes a role more than a client (attributes, role
// memberships), empty when nothing does.
QStringList DbRoleFaults(DbConnection& connection, const QString& role);
// PostgreSQL: checks a client connection just opened (DbClientAccess.h) and
// raises when its role is not confined; grants that are missing are given
// through a connection of the owner, which openOwner opens.
void DbConfineClient(DbConnection& client, const std::function<std::unique_ptr<DbConnection>()>& openOwner);

// A bulk insert (inside the batch's transaction, names checked) in insert
// statements of rowsPerStatement rows, the last of fewer.
int64_t DbInsertRows(DbConnection& connection, const QString& table, const DbBulkRows& rows, int rowsPerStatement);
