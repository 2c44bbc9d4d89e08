// The definitions the modules ship (server/ShippedDefinitions.h), written
// into a new base database and brought up to this build's in older ones. A
// new base database receives every registered module's definitions, in the
// order of registration; the maker ids tie the rows together, so the
// database's own keys never need to be known in advance.
#pragma once

#include "server/ShippedDefinitions.h"

#include <QVector>

class DbConnection;

// Writes the definitions into a database inside the caller's transaction;
// a maker id that names no row written before raises and writes nothing
// more. A class named by an instance and missing is added.
void WriteShippedDefinitions(DbConnection& connection, const TShippedDefinitions& definitions);
// Every registered module's definitions.
void WriteRegisteredShippedDefinitions(DbConnection& connection);

// Brings the shipped form definitions of a database made by an earlier
// build to this build's: a registered form whose maker id names no row is
// inserted, a row whose name, kind or parts differ from the build's is
// rewritten (its place in the list stays). Rows without a maker id, the
// users' own, are never touched. Runs inside the caller's transaction and
// answers the maker ids written, in registration order.
QVector<int> UpdateShippedForms(DbConnection& connection, const TShippedDefinitions& definitions);
QVector<int> UpdateRegisteredShippedForms(DbConnection& connection);
// The maker ids UpdateRegisteredShippedForms would write; nothing is written.
QVector<int> StaleRegisteredShippedForms(DbConnection& connection);

// The same for the shipped print templates and column sets: a row whose
// maker id names none is inserted (a template under its parent, a column set
// over its template, both found by maker id), a row whose description, kind,
// parent or template, or text differ is rewritten and keeps its number. The
// users' own rows are never touched. Answers the maker ids written,
// templates and column sets in registration order.
QVector<int> UpdateShippedPrints(DbConnection& connection, const TShippedDefinitions& definitions);
QVector<int> UpdateRegisteredShippedPrints(DbConnection& connection);
// The maker ids UpdateRegisteredShippedPrints would write; nothing is written.
QVector<int> StaleRegisteredShippedPrints(DbConnection& connection);
