// Scanning of SQL text: parameters, batches of a script, the statement verb.
// All of them read the text through DbScanSql with the backend's literal
// rules, so a "?" or ":x" inside a literal or comment is text.
#pragma once

#include "platform/db/DbValue.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

struct DbParsedSql {
  // The statement with every parameter replaced by the backend's numbered
  // placeholder (SQLite "?N", PostgreSQL "$N").
  QString Text;
  // One entry per distinct parameter in order of first appearance: the name
  // of a ":name" parameter, empty for a "?" parameter. A name used twice is
  // one parameter.
  QStringList ParamNames;
  // How often each parameter occurs in the text.
  QVector<int> Uses;
  // Where a statement names many parameters (a key list), the index of each
  // name, case-folded; empty for a few, which are looked up in order.
  QHash<QString, int> NameIndex;
  // The index of a named parameter (any case), -1 when there is none.
  int indexOf(const QString& name) const;
};

// "?" positional and ":name" named parameters ("::" is PostgreSQL's cast, not
// a parameter).
DbParsedSql DbParseParameters(const QString& sql, DbBackend backend);

// Splits a script into batches: a line that holds only "GO" (any case, blanks
// around) ends a batch; a line containing "/*" opens a block comment and the
// line containing "*/" closes it, both lines and everything between left out;
// a batch of only blanks is dropped.
QStringList DbSplitScript(const QString& script);

// First keyword of a statement, upper-cased, after blanks and comments; for a
// statement that begins with WITH, the first INSERT, UPDATE, DELETE or SELECT.
QString DbStatementVerb(const QString& sql, DbBackend backend);

// Identifiers of the text (outside literals and comments) that hold an upper
// case letter; PostgreSQL folds unquoted names to lower case, and result
// column names are given back their written case from these.
QStringList DbMixedCaseIdentifiers(const QString& sql, DbBackend backend);
