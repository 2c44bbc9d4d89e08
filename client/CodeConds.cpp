/*
 * Builds SQL conditions that compare a code column with wanted codes in both directions, one term
 * per code, keeping the parameters in the order of their marks.
 */
#include "client/CodeConds.h"

TSqlCond CodeLineageCond(const QString& column, const QString& code) {
  // The length is the program's own number; both codes are parameters.
  TSqlCond c;
  c.Text = QStringLiteral("((substr(%1, 1, %2) = ?) or (substr(?, 1, length(%1)) = %1))").arg(column).arg(code.size());
  // Two marks, so the code is bound twice: for "0102" the first passes "010205", the second "01".
  c.Params = {{TFieldType::ftWideString, code}, {TFieldType::ftWideString, code}};
  return c;
}

TSqlCond CodeListCond(const QString& column, const QStringList& codes) {
  TSqlCond all;
  QStringList terms;
  for (const QString& code : codes) {
    TSqlCond one = CodeLineageCond(column, code);
    terms << one.Text;
    all.Params.insert(all.Params.end(), one.Params.begin(), one.Params.end());
  }
  if (!terms.isEmpty())
    all.Text = QLatin1Char('(') + terms.join(QStringLiteral(" or ")) + QLatin1Char(')');
  return all;
}
