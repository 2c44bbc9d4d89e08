// What the statements a client wrote may read. The server declares its
// secret columns (a password hash, a stored mail password) once at start-up;
// a client connection (DbAccess::Client, DbServer::open) then refuses every
// statement that reads one, whatever expression, alias, clause or view
// names it, with EDbError of kind Permission:
// - SQLite: the connection's authorizer denies reading the column, and
//   calling a function outside a list of pure ones and the system's own;
// - PostgreSQL: the connection logs in as the server's client role, which
//   holds SELECT on every column of the database's tables and views except
//   the secret ones, views run with their caller's rights
//   (security_invoker). When a client connection opens, the role is checked:
//   no superuser or other attribute, member of no role, owner of nothing,
//   no EXECUTE on the administration functions (reading server files,
//   signalling or terminating backends, reloading the configuration), no
//   volatile built-in function beyond a short list (so no advisory lock, no
//   session setting, nothing that outlives the statement) and no view of
//   other sessions' activity. A role that fails is refused.
//
//   DbSecretColumns::add("_Users", "u_Password");
//   auto c = server.open(name, DbAccess::Client);
//   c->query("select u_Password from _Users");   // EDbError, Permission
//
// The server's own connections read and write every column. Which rows of
// a table a client connection reads is DbReadScope.h's.
#pragma once

#include <QString>
#include <QVector>
#include <utility>

class DbConnection;

namespace DbSecretColumns {
// Names as the schema writes them; compared in any case, a table also
// with its schema's name before it.
void add(const QString& table, const QString& column);
bool contains(const QString& table, const QString& column);
QVector<std::pair<QString, QString>> all();
}  // namespace DbSecretColumns

// PostgreSQL, on a connection of the database's owner: gives the client
// role SELECT on every table and view of the database (and on the tables
// created later), on the columns of a table with secret columns except
// those, and makes every view run with its caller's rights. Run after the
// schema changes; DbSchemaRunner::upgrade does. Nothing on SQLite, nor when
// no client role is configured.
void DbGrantClientReads(DbConnection& owner);

// PostgreSQL, on a superuser's connection to a database (template1 when a
// cluster is prepared): revokes from PUBLIC the built-in functions a client
// role may not execute and the statistics views, which count the rows of
// every table (DbConfineClient checks both), and grants them to the
// server's own account, owner. scripts/pg-client-role.sql does the same.
void DbRevokeClientFunctions(DbConnection& superuser, const QString& owner);
