/*
 * Takes an SQL condition apart as text, without a full parser, to tell which of its AND terms
 * depend on the voucher alone. A scan that tracks quotes and parenthesis depth finds the top-level
 * separators, and terms are split recursively until none divides further. Each term is then
 * classified by the words left once its literals are blanked. The functions share no mutable
 * state, so they can be called in any order.
 */
#include "accounting/ledgers/ui/VoucherConds_p.h"

#include <QRegularExpression>
#include <QStringView>

#include <algorithm>

namespace {

// Where a condition text stands at the top level: outside literals and
// parentheses.
template <typename Visit>
void walkTopLevel(const QString& text, Visit visit) {
  int depth = 0;
  bool quoted = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // A doubled quote inside a literal flips the flag twice, so the scan is still inside the
    // literal after it.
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
    // In "(a) or (b)" the first parenthesis closes at index 2, not at the end, so the outer pair
    // does not belong together and must stay.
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
    // Matches include the surrounding spaces: "a and b" matches at 1, giving "a", and the next
    // part starts at 6.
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
  // AND binds tighter than OR, so cutting "a or b and c" at its AND would change the meaning.
  if (parts.size() == 1 || splitTopLevel(text, QLatin1String(" or ")).size() > 1) {
    out << text;
    return;
  }
  for (const QString& part : parts)
    AddConjuncts(part, out);
}

namespace {

// The words of a condition outside its literals, in lower case.
QStringList wordsOf(const QString& condition) {
  static const QRegularExpression literal(QStringLiteral("'[^']*'"));
  static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
  QString text = condition;
  // Blanking literals first keeps text such as 'art_x' from counting as a column.
  text.replace(literal, QStringLiteral("''"));
  QStringList out;
  for (auto it = word.globalMatch(text); it.hasNext();)
    out << it.next().captured().toLower();
  return out;
}

bool isVoucherColumn(const QString& lowerWord) { return lowerWord.startsWith(QLatin1String("art_")); }

}  // namespace

bool ReadsVouchersOnly(const QString& condition) {
  static const QStringList words = {QStringLiteral("and"),  QStringLiteral("or"), QStringLiteral("not"),
                                    QStringLiteral("in"),   QStringLiteral("is"), QStringLiteral("null"),
                                    QStringLiteral("power")};
  // A condition without words, such as "1=0", passes and so counts as a voucher term.
  for (const QString& w : wordsOf(condition))
    if (!isVoucherColumn(w) && !words.contains(w))
      return false;
  return true;
}

bool SplitVoucherAndLineTerms(const QString& where, QString& voucherTerms, QString& lineTerms) {
  QStringList terms, arts, lines;
  AddConjuncts(where, terms);
  bool apart = true;
  for (const QString& term : terms) {
    // A term kept whole may hold an OR, which would regroup once joined by "and" without
    // parentheses.
    const QString wrapped = QLatin1Char('(') + term + QLatin1Char(')');
    if (ReadsVouchersOnly(term)) {
      arts << wrapped;
    } else {
      const QStringList words = wordsOf(term);
      if (std::any_of(words.begin(), words.end(), isVoucherColumn))
        apart = false;
      else
        lines << wrapped;
    }
  }
  voucherTerms = arts.join(QStringLiteral(" and "));
  lineTerms = lines.join(QStringLiteral(" and "));
  return apart;
}

QString VoucherTermsOf(const QString& where) {
  QString voucherTerms, lineTerms;
  SplitVoucherAndLineTerms(where, voucherTerms, lineTerms);
  return voucherTerms;
}
