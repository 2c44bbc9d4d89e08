// The schema of an information system's database: the base script and one
// script per database version (101 ... 502), compiled in as resources
// (server/schema/*.sql, listed in schema.qrc), each with the programmatic
// steps of its version (server/upgrade), applied in order by the database
// layer's runner. The version is kept in _orva_SysInf.orvsys_Version, the
// digest of the scripts beside it; a database made by an earlier build of
// the scripts receives what they added since.
#pragma once

#include "platform/db/DbSchema.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVector>

class DbConnection;
class TUpgradeContext;

namespace ServerSchema {

// Version of the schema this program works with.
constexpr int DatabaseVersion = 502;
// The base script stands for every version below 101.
constexpr int BaseVersion = 100;

// Registers the zsf_ scalar functions for SQLite connections; call once at
// start-up, before connections are opened. PostgreSQL gets them from the
// scripts.
void registerFunctions();
// The SQLite forms of the fiscal-year functions, for their tests.
TDateTime IncYear(TDateTime date, int years, bool solar);
// Whole fiscal years from the start date to the date (negative before it).
int FiscalYearIndex(TDateTime date, TDateTime start, bool solar);

// Declares the columns no statement a client wrote may read (the users'
// password hashes, the sealed SMTP passwords; DbClientAccess.h). Every
// server module calls it.
void registerSecretColumns();

// Every step in version order: the base script, then the version scripts
// ("sql_Convert_101" ...) with their programmatic steps; versions without
// objects of their own only record their number. The context answers the
// questions of the steps and collects their findings (none: a failure is
// raised, findings are dropped).
QVector<DbSchemaStep> steps(TUpgradeContext* context = nullptr);
// Text of one script resource ("base", "sql_Convert_102"); empty when the
// version has none.
QString scriptText(const QString& name);

// The database's version; -1 for a database without the system table.
int version(DbConnection& connection);
// Brings the database from its version to DatabaseVersion in one
// transaction (a new, empty database runs every script) and completes the
// schema of one made by an earlier build; a database newer than this
// program is refused with the login's text (SDBNewer) and left as it is.
// Returns the version. repairs: what was added to complete the schema.
int upgrade(DbConnection& connection, TUpgradeContext* context = nullptr, QVector<DbSchemaGap>* repairs = nullptr);
// Whether the database is at this program's version with the schema of
// this program's scripts (their digest).
bool isCurrent(DbConnection& connection);
// What the database lacks of the schema of its version; changes nothing.
QVector<DbSchemaGap> missingObjects(DbConnection& connection);
// One line per gap for the user ("جدول _X", "ستون _X.x_Y", ...).
QString gapText(const DbSchemaGap& gap);

}  // namespace ServerSchema
