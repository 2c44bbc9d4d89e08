/*
 * Builds SQL conditions and an ORDER BY for name and code searches, each as a text with marks plus
 * the values to bind in the same order. Typed text goes through EscapeLikeText before it becomes
 * part of a LIKE pattern, and kLike names the same escape character, so the two must change
 * together.
 */
#include "client/NameSearch.h"

#include "client/AccHU.h"

namespace {

const QString kLike = QStringLiteral(" like ? escape '!'");
const QString kPct = QStringLiteral("%");

TSqlParam text(const QString& v) { return {TFieldType::ftWideString, v}; }

}  // namespace

QString EscapeLikeText(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (QChar c : value) {
    // The escape character is escaped as well: "5%!" becomes "5!%!!".
    if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
      out += QLatin1Char('!');
    out += c;
  }
  return out;
}

QString CodePatternToLike(const QString& pattern) {
  // Escaping has to come first; done later, it would also escape the wildcards put in here. "01*_"
  // becomes "01%!_".
  QString out = EscapeLikeText(pattern);
  out.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
  return out;
}

TSqlCond NameWordsCond(const QString& column, const QString& value) {
  TSqlCond c;
  QStringList terms;
  for (const QString& word : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    terms << QLatin1Char('(') + column + kLike + QLatin1Char(')');
    c.Params.push_back(text(kPct + EscapeLikeText(word) + kPct));
  }
  c.Text = terms.join(QStringLiteral(" AND "));
  return c;
}

TSqlCond CodePatternCond(const QString& column, const QString& pattern) {
  TSqlCond c;
  if (pattern.isEmpty())
    return c;
  c.Text = column + kLike;
  c.Params.push_back(text(CodePatternToLike(pattern)));
  return c;
}

TSqlCond CodePrefixListCond(const QString& column, const QStringList& codes) {
  TSqlCond c;
  QStringList terms;
  for (const QString& code : codes) {
    // The length is the program's own number; the code is a parameter.
    terms << QStringLiteral("(Left(%1, %2) = ?)").arg(column).arg(code.size());
    c.Params.push_back(text(code));
  }
  // There are no outer parentheses, so the text needs them when it is put beside an "and".
  c.Text = terms.join(QStringLiteral(" or "));
  return c;
}

TSqlCond NameRelevanceOrder(const QString& nameColumn, const QString& codeColumn, const QString& value) {
  TSqlCond c;
  if (value.isEmpty()) {
    c.Text = codeColumn;
    return c;
  }
  const QString like = nameColumn + kLike;
  // The name test is inserted three times and so yields three marks, bound from the strictest
  // pattern to the loosest: for "a b" they are "a b%", "%a b%" and "%a%b%".
  c.Text = QStringLiteral("(case when %1 then 1 when %1 then 2 when %1 then 3 else 4 end), %2").arg(like, codeColumn);
  const QString escaped = EscapeLikeText(value);
  c.Params = {text(escaped + kPct), text(kPct + escaped + kPct),
              text(kPct + QString(escaped).replace(QLatin1Char(' '), kPct) + kPct)};
  return c;
}

void AppendAndCond(TSqlCond& into, const TSqlCond& cond) {
  if (cond.IsEmpty())
    return;
  AppendAndCond(into.Text, cond.Text);
  into.Params.insert(into.Params.end(), cond.Params.begin(), cond.Params.end());
}
