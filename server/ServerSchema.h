// The schema of an information system's database: the base script and one
// script per database version (101 ... 502), compiled in as resources
// (server/schema/*.sql, listed in schema.qrc), applied in order by the
// database layer's runner. The version is kept in _orva_SysInf.orvsys_Version.
#pragma once

#include "platform/db/DbSchema.h"

#include <QString>
#include <QVector>

class DbConnection;

namespace ServerSchema {

// Version of the schema this program works with.
constexpr int DatabaseVersion = 502;
// The base script stands for every version below 101.
constexpr int BaseVersion = 100;

// Registers the zsf_ scalar functions for SQLite connections; call once at
// start-up, before connections are opened. PostgreSQL gets them from the
// scripts.
void registerFunctions();

// Declares the columns no statement a client wrote may read (the users'
// password hashes, the sealed SMTP passwords; DbClientAccess.h). Every
// server module calls it.
void registerSecretColumns();

// Every step in version order: the base script, then the version scripts
// ("sql_Convert_101" ...); versions without objects of their own only record
// their number.
QVector<DbSchemaStep> steps();
// Text of one script resource ("base", "sql_Convert_102"); empty when the
// version has none.
QString scriptText(const QString& name);

// The database's version; -1 for a database without the system table.
int version(DbConnection& connection);
// Brings the database from its version to DatabaseVersion in one
// transaction (a new, empty database runs every script). Returns the version.
int upgrade(DbConnection& connection);

}  // namespace ServerSchema
