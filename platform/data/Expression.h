// Expressions over a record's fields: the dataset's filters and the
// expressions of its maintained aggregates.
//
// Operators: OR, AND, NOT, = <> < > <= >=, IS [NOT] NULL, [NOT] LIKE (with %
// and _), [NOT] IN (...), + - * / and unary minus; literals: numbers, 'texts'
// (quotes doubled inside), NULL, TRUE, FALSE; field names, also in [brackets];
// functions UPPER, LOWER, TRIM, TRIMLEFT, TRIMRIGHT, SUBSTRING(text, from[,
// count]), YEAR, MONTH, DAY, HOUR, MINUTE, SECOND, DATE, TIME, GETDATE; and in
// aggregate expressions SUM, COUNT (also COUNT(*)), AVG, MIN, MAX. A text
// compared with a date field is read as a date. With partial compare a text
// literal ending in "*" matches by its beginning.
#pragma once

#include "platform/data/DataTypes.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace vivur::data {

struct ExprNode;

class TExpression {
 public:
  // Resolves a field name to an index and type; returns false when unknown.
  using Resolver = std::function<bool(const QString& name, int& index, TFieldType& type)>;
  using FieldReader = std::function<QVariant(int index)>;

  TExpression();
  ~TExpression();
  TExpression(TExpression&&) noexcept;
  TExpression& operator=(TExpression&&) noexcept;

  // EDatabaseError with the reason on a syntax error or an unknown field.
  static TExpression Parse(const QString& text, const Resolver& resolve);

  bool IsEmpty() const { return !root_; }
  bool HasAggregates() const;
  bool CaseInsensitive = false;
  bool PartialCompare = true;

  QVariant Evaluate(const FieldReader& read) const;
  // A filter's verdict: true only for a true result (null is false).
  bool Matches(const FieldReader& read) const;
  // Aggregate value over count records: select(i) makes record i the one
  // read sees.
  QVariant EvaluateAggregate(int count, const std::function<void(int)>& select, const FieldReader& read) const;

 private:
  std::unique_ptr<ExprNode> root_;
};

// Compares two values of the same field type (nulls first); texts by the
// case option.
int CompareValues(const QVariant& a, const QVariant& b, bool caseInsensitive);

}  // namespace vivur::data
