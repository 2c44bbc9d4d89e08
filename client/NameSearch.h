// The conditions of the account and detail searches by name: the words of
// a name, a code pattern and the order that lists the best matches first.
// Everything typed goes into the statement as a parameter: a word's own
// "%", "_" and quotes match only themselves, and in a code pattern only "*"
// (any text) and "?" (one character) are wildcards.
//
//   TSqlCond w = NameWordsCond(QStringLiteral("acc_Name"), QStringLiteral("بانک ملي"));
//   TSqlCond o = NameRelevanceOrder(QStringLiteral("acc_Name"), QStringLiteral("acc_Code"), text);
//   // where w.Text ... order by o.Text, binding w.Params, then o.Params
#pragma once

#include "client/CodeConds.h"

// The LIKE escape of these conditions; each LIKE carries "escape '!'".
QString EscapeLikeText(const QString& text);
// A code pattern typed with "*" and "?" as a LIKE pattern (other
// characters escaped).
QString CodePatternToLike(const QString& pattern);

// One term per word (cut at spaces): the column contains the word. None
// for a text without words.
TSqlCond NameWordsCond(const QString& column, const QString& text);
// The column matches the typed pattern; none for an empty pattern.
TSqlCond CodePatternCond(const QString& column, const QString& pattern);
// The code column starts with one of the codes; none for no codes.
TSqlCond CodePrefixListCond(const QString& column, const QStringList& codes);
// The ORDER BY: by code without a text; with one, names that start with
// the whole text first, then names that contain it, then names that
// contain its words in order, then the rest, each group by code.
TSqlCond NameRelevanceOrder(const QString& nameColumn, const QString& codeColumn, const QString& text);

// Appends a condition, parenthesised, with " AND " and its parameters
// (the text form is client/AccHU.h's).
void AppendAndCond(TSqlCond& into, const TSqlCond& cond);
