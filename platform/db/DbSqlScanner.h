// The one reading of SQL text in the system: where literals, quoted names,
// comments, parameters and statements begin and end. Every layer that looks
// into SQL text (parameter binding, the statement verb, the checks of SQL a
// client sends, the translation of the definitions' SQL) reads it through
// this scanner, with the literal rules of the database that will run the
// text; a scanner that reads a literal differently from the database would
// let a client hide a second statement inside what it takes for a string.
//
//   for (const DbSqlToken& t : DbScanSql(sql, DbSqlRules::PostgreSQL))
//     if (t.is(sql, ";")) ...
//
// The scanner never fails: a literal or comment left open runs to the end of
// the text as one token of kind Unterminated.
#pragma once

#include "platform/db/DbValue.h"

#include <QString>
#include <QStringView>
#include <QVector>

enum class DbSqlRules {
  SQLite,      // '' strings, X'' blobs; "", [], `` names; /* */ not nested
  PostgreSQL,  // also E'' strings with backslash escapes, $tag$ bodies; /* */ nested
  SqlServer,   // the syntax the definitions are written in: N'' strings, [] names with ]]; /* */ nested
};
DbSqlRules DbSqlRulesOf(DbBackend backend);

enum class DbSqlTokenKind {
  Blank,         // spaces, tabs, line ends
  LineComment,   // "--" to the end of the line (the line end not included)
  BlockComment,  // "/*" to its "*/"
  Word,          // identifier or keyword
  QuotedName,    // "name", [name], `name`
  Text,          // string or blob literal with its prefix, or a dollar-quoted body
  Number,        // 12, 1.5, .5e3, 0x1F
  Parameter,     // ?, ?N, :name, @name, $N
  Symbol,        // punctuation or an operator ("<=", "::", "||", ";")
  Unterminated,  // a literal, quoted name or block comment still open at the end
};

struct DbSqlToken {
  DbSqlTokenKind kind;
  int pos;
  int len;

  QStringView text(const QString& sql) const { return QStringView(sql).mid(pos, len); }
  bool is(const QString& sql, const char* symbol) const;  // exact, case-insensitive
  bool isBlankOrComment() const {
    return kind == DbSqlTokenKind::Blank || kind == DbSqlTokenKind::LineComment ||
           kind == DbSqlTokenKind::BlockComment;
  }
};

QVector<DbSqlToken> DbScanSql(const QString& sql, DbSqlRules rules);

// Why client SQL is not one statement the server may append to, or
// OneStatement. A ";" outside literals ends a statement (even a last one:
// nothing may follow what the server runs); a line comment would swallow
// what the server appends; an open literal or comment hides the rest.
enum class DbStatementCheck { OneStatement, SecondStatement, LineComment, Unterminated };
DbStatementCheck DbCheckOneStatement(const QString& sql, DbSqlRules rules);

// Whether client SQL may stand as one part of a statement the server builds
// around it (a condition, a FROM ... WHERE selection): one statement by
// DbCheckOneStatement, and its brackets balanced without ever closing one
// the server opened around it.
bool DbIsOneClause(const QString& sql, DbSqlRules rules);
