#include "accounting/ledgers/ui/VoucherConds_p.h"

#include <QRegularExpression>
#include <QStringView>

namespace {

// Where a condition text stands at the top level: outside literals and
// parentheses.
template <typename Visit>
void walkTopLevel(const QString& text, Visit visit) {
  int depth = 0;
  bool quoted = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\''))
      quoted = !quoted;
    else if (!quoted && c == QLatin1Char('('))
      ++depth;
    else if (!quoted && c == QLatin1Char(')'))
      --depth;
    else if (!quoted && depth == 0 && !visit(i))
      return;
  }
}

// The text without the parentheses that enclose all of it.
QString unwrapped(QString text) {
  text = text.trimmed();
  while (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
    int depth = 0, closedAt = -1;
    bool quoted = false;
    for (int i = 0; i < text.size() && closedAt < 0; ++i) {
      const QChar c = text.at(i);
      if (c == QLatin1Char('\''))
        quoted = !quoted;
      else if (!quoted && c == QLatin1Char('('))
        ++depth;
      else if (!quoted && c == QLatin1Char(')') && --depth == 0)
        closedAt = i;
    }
    if (closedAt != text.size() - 1)
      break;
    text = text.mid(1, text.size() - 2).trimmed();
  }
  return text;
}

QStringList splitTopLevel(const QString& text, QLatin1String word) {
  QStringList parts;
  int from = 0;
  walkTopLevel(text, [&](int i) {
    if (i >= from && QStringView(text).mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0) {
      parts << text.mid(from, i - from);
      from = i + int(word.size());
    }
    return true;
  });
  parts << text.mid(from);
  return parts;
}

}  // namespace

void AddConjuncts(const QString& condition, QStringList& out) {
  const QString text = unwrapped(condition);
  if (text.isEmpty())
    return;
  const QStringList parts = splitTopLevel(text, QLatin1String(" and "));
  if (parts.size() == 1 || splitTopLevel(text, QLatin1String(" or ")).size() > 1) {
    out << text;
    return;
  }
  for (const QString& part : parts)
    AddConjuncts(part, out);
}

bool ReadsVouchersOnly(const QString& condition) {
  static const QRegularExpression literal(QStringLiteral("'[^']*'"));
  static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
  static const QStringList words = {QStringLiteral("and"),  QStringLiteral("or"), QStringLiteral("not"),
                                    QStringLiteral("in"),   QStringLiteral("is"), QStringLiteral("null"),
                                    QStringLiteral("power")};
  QString text = condition;
  text.replace(literal, QStringLiteral("''"));
  for (auto it = word.globalMatch(text); it.hasNext();) {
    const QString w = it.next().captured().toLower();
    if (!w.startsWith(QLatin1String("art_")) && !words.contains(w))
      return false;
  }
  return true;
}

QString VoucherTermsOf(const QString& where) {
  QStringList terms, arts;
  AddConjuncts(where, terms);
  for (const QString& term : terms)
    if (ReadsVouchersOnly(term))
      arts << QLatin1Char('(') + term + QLatin1Char(')');
  return arts.join(QStringLiteral(" and "));
}
