// Internal to the layer (DbSchema.cpp and its tests): the schema objects of
// one database as its catalogues hold them, the comparison of two such
// catalogues and the statements that add what one lacks. SQLite keeps every
// object's CREATE text; PostgreSQL's are rebuilt from pg_catalog with its
// pg_get_*def functions. Names compare case-insensitively.
#pragma once

#include "platform/db/DbSchema.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class DbConnection;

struct DbCatalogTable {
  QString Name;
  // SQLite: the CREATE TABLE text. PostgreSQL: empty (rebuilt from the
  // columns; its constraints are added one by one).
  QString Sql;
  QStringList Columns;                   // in table order
  QHash<QString, QString> ColumnDefs;    // lower-case name -> "name type ..."
  QStringList Constraints;               // named constraints, in order
  QHash<QString, QString> ConstraintDefs;  // lower-case name -> "CONSTRAINT name ..."
  // PostgreSQL's constraint kind by lower-case name ('p', 'u', 'c', 'f', ...;
  // '?' on SQLite).
  QHash<QString, QChar> ConstraintKinds;
  // SQLite: the column a constraint is written with, by lower-case name
  // (none for a table constraint).
  QHash<QString, QString> ConstraintColumns;
};

struct DbCatalogObject {
  QString Name;
  QString Table;  // indexes and triggers
  QString Sql;    // the statement that makes it
};

struct DbSchemaCatalog {
  QVector<DbCatalogTable> Tables;  // in creation order
  QVector<DbCatalogObject> Indexes, Views, Triggers, Functions;
  const DbCatalogTable* table(const QString& name) const;
};

// The catalogue of the connection's database; on PostgreSQL of one schema
// (empty: the current one), with definitions written for the current
// search path.
DbSchemaCatalog DbReadSchemaCatalog(DbConnection& c, const QString& pgSchema = QString());

// What target lacks of reference; a missing table counts alone, not with its
// columns and indexes.
QVector<DbSchemaGap> DbCompareSchemaCatalogs(const DbSchemaCatalog& reference, const DbSchemaCatalog& target);

// Adds the gaps to the database target was read from, in an order that
// lets each object find what it needs: tables, columns, functions,
// constraints, indexes, views, triggers.
void DbAddSchemaGaps(DbConnection& c, const QVector<DbSchemaGap>& gaps, const DbSchemaCatalog& reference,
                     const DbSchemaCatalog& target);

// "ALTER TABLE t ADD CONSTRAINT ...": the table and the constraint's text.
bool DbParseAddConstraint(const QString& sql, QString& table, QString& constraint);
// SQLite: adds a named CHECK or FOREIGN KEY constraint to a table's
// definition and checks the rows against it; a row that breaks it raises the
// constraint's error and the definition is left as it was (the caller's
// transaction or savepoint undoes the change).
void DbSqliteAddConstraint(DbConnection& c, const QString& table, const QString& constraint);

// SQLite: the parts of a CREATE TABLE text.
struct DbTableText {
  QString Head;  // up to and with the opening parenthesis
  QStringList ColumnItems, ConstraintItems;
  QString Tail;  // after the closing parenthesis
  QString text() const;
};
DbTableText DbParseCreateTable(const QString& sql);
