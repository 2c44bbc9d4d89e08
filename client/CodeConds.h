// The code conditions of the lazily read account and detail trees: which
// rows a tree that shows one branch, or the branches of a list of codes,
// lets through. A row passes when its code starts with a wanted code (the
// code's row and its subtree) or is a start of one (the rows on the way
// from the root). Codes go into the statement as parameters, never as text,
// so a code holding a quote, "%" or "_" matches only itself.
//
//   TSqlCond c = CodeListCond(QStringLiteral("d1.det_Code"), {QStringLiteral("0102")});
//   sql += QStringLiteral(" and ") + c.Text;   // then bind c.Params in order
#pragma once

#include "platform/data/DataTypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct TSqlParam {
  TFieldType Type;
  QVariant Value;
};

// A condition and the values of its "?" marks, in their order; an empty
// text is no condition.
struct TSqlCond {
  QString Text;
  std::vector<TSqlParam> Params;
  bool IsEmpty() const { return Text.isEmpty(); }
};

// The rows on the lineage of one code (column: the code column with its
// table prefix).
TSqlCond CodeLineageCond(const QString& column, const QString& code);
// The rows on the lineage of any of the codes; no condition for none.
TSqlCond CodeListCond(const QString& column, const QStringList& codes);
