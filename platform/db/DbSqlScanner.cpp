/*
 * Cuts SQL text into tokens by the literal and comment rules of one of three dialects, and answers
 * two questions from them: whether a text is a single statement, and whether it is a
 * self-contained clause. The scanner goes from left to right, each token starting where the last
 * one ended, so the tokens cover the text without gaps, blanks and comments included. A literal,
 * quoted name or block comment that never closes becomes one Unterminated token that takes the
 * rest of the text.
 */
#include "platform/db/DbSqlScanner.h"

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
// "$" continues a word on all three backends ("a$b" is one name), and so
// does a combining mark (a kasra written after a letter of a name).
bool isWordChar(QChar c) {
  return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_') || c == QLatin1Char('$');
}
// ASCII digits only, unlike QChar's own test, which also accepts the digits of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Keeps a reference to the text, not a copy, so the text must outlive the scanner. Tokens hold
// positions only and need the same text to be read back.
class Scanner {
 public:
  Scanner(const QString& s, DbSqlRules rules) : s_(s), n_(int(s.size())), rules_(rules) {}

  QVector<DbSqlToken> run() {
    QVector<DbSqlToken> out;
    int i = 0;
    while (i < n_) {
      // The loop ends because next always returns a token of at least one character that starts at
      // i.
      DbSqlToken t = next(i);
      out.append(t);
      i = t.pos + t.len;
    }
    return out;
  }

 private:
  // Past the end this gives a null character, which equals none of the characters tested for, so
  // look-ahead needs no bounds check of its own.
  QChar at(int i) const { return i < n_ ? s_[i] : QChar(); }
  DbSqlToken tok(DbSqlTokenKind k, int from, int to) const { return DbSqlToken{k, from, to - from}; }

  // A quoted run from `i` (at the opening character) to its close; a doubled
  // close character is part of the text unless `doubling` is off.
  DbSqlToken quoted(DbSqlTokenKind kind, int from, int i, QChar close, bool doubling, bool backslash) const {
    // The token starts at from, which lies before i when the literal has a prefix: for N'it''s'
    // from is at the N and i at the first quote. The doubled quote is stepped over as a pair, and
    // the last one closes the token.
    int j = i + 1;
    while (j < n_) {
      const QChar c = s_[j];
      // Skips the escaped character too, so the quote in E'a\'b' does not close the literal.
      if (backslash && c == QLatin1Char('\\')) {
        j += 2;
        continue;
      }
      if (c == close) {
        if (doubling && at(j + 1) == close) {
          j += 2;
          continue;
        }
        return tok(kind, from, j + 1);
      }
      ++j;
    }
    return tok(DbSqlTokenKind::Unterminated, from, n_);
  }

  DbSqlToken blockComment(int i) const {
    const bool nests = rules_ != DbSqlRules::SQLite;
    int depth = 1;
    int j = i + 2;
    while (j < n_) {
      if (s_[j] == QLatin1Char('*') && at(j + 1) == QLatin1Char('/')) {
        j += 2;
        if (--depth == 0)
          return tok(DbSqlTokenKind::BlockComment, i, j);
        continue;
      }
      if (nests && s_[j] == QLatin1Char('/') && at(j + 1) == QLatin1Char('*')) {
        j += 2;
        ++depth;
        continue;
      }
      ++j;
    }
    return tok(DbSqlTokenKind::Unterminated, i, n_);
  }

  // PostgreSQL's $tag$...$tag$, when `i` is at a "$" that opens one.
  bool dollarQuote(int i, DbSqlToken& t) const {
    int j = i + 1;
    if (j < n_ && isDigit(s_[j]))
      return false;  // $1 is a parameter
    while (j < n_ && (s_[j].isLetterOrNumber() || s_[j] == QLatin1Char('_')))
      ++j;
    if (at(j) != QLatin1Char('$'))
      return false;
    // The tag includes both dollar signs, and only the same tag closes the text, case included. In
    // "$a$x$a$" the search starts at 3 and finds the closing tag at 4, so the token ends at 7.
    const QString tag = s_.mid(i, j - i + 1);
    const int end = s_.indexOf(tag, j + 1);
    t = end < 0 ? tok(DbSqlTokenKind::Unterminated, i, n_) : tok(DbSqlTokenKind::Text, i, end + int(tag.size()));
    return true;
  }

  DbSqlToken number(int i) const {
    int j = i;
    if (s_[j] == QLatin1Char('0') && (at(j + 1) == QLatin1Char('x') || at(j + 1) == QLatin1Char('X')) &&
        at(j + 2).isLetterOrNumber()) {
      j += 2;
      while (j < n_ && s_[j].isLetterOrNumber())
        ++j;
      return tok(DbSqlTokenKind::Number, i, j);
    }
    while (j < n_ && isDigit(s_[j]))
      ++j;
    if (at(j) == QLatin1Char('.')) {
      ++j;
      while (j < n_ && isDigit(s_[j]))
        ++j;
    }
    // An exponent is taken only when a digit follows it, directly or after a sign: "1.5e+3" is one
    // number, while in "1e" the "e" is left for a word.
    if ((at(j) == QLatin1Char('e') || at(j) == QLatin1Char('E')) &&
        (isDigit(at(j + 1)) ||
         ((at(j + 1) == QLatin1Char('+') || at(j + 1) == QLatin1Char('-')) && isDigit(at(j + 2)))))
      for (j += 2; j < n_ && isDigit(s_[j]);)
        ++j;
    return tok(DbSqlTokenKind::Number, i, j);
  }

  DbSqlToken next(int i) const {
    const QChar c = s_[i];
    if (c.isSpace()) {
      int j = i + 1;
      while (j < n_ && s_[j].isSpace())
        ++j;
      return tok(DbSqlTokenKind::Blank, i, j);
    }
    if (c == QLatin1Char('-') && at(i + 1) == QLatin1Char('-')) {
      // The line break stays outside the comment and is scanned as a blank.
      int j = s_.indexOf(QLatin1Char('\n'), i);
      return tok(DbSqlTokenKind::LineComment, i, j < 0 ? n_ : j);
    }
    if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*'))
      return blockComment(i);
    if (c == QLatin1Char('\''))
      return quoted(DbSqlTokenKind::Text, i, i, c, true, false);
    if (c == QLatin1Char('"'))
      return quoted(DbSqlTokenKind::QuotedName, i, i, c, true, false);
    // A doubled "]" stands for itself only under the SqlServer rules; elsewhere the first "]" ends
    // the name. PostgreSQL leaves "[" to be a symbol.
    if (c == QLatin1Char('[') && rules_ != DbSqlRules::PostgreSQL)
      return quoted(DbSqlTokenKind::QuotedName, i, i, QLatin1Char(']'), rules_ == DbSqlRules::SqlServer, false);
    if (c == QLatin1Char('`') && rules_ == DbSqlRules::SQLite)
      return quoted(DbSqlTokenKind::QuotedName, i, i, c, true, false);
    if (isWordStart(c)) {
      // A literal's prefix: only a one- or two-letter word right before the quote.
      const QChar q = at(i + 1);
      const QChar u = c.toUpper();
      // Prefixes must be tried before the word loop, which would otherwise take the letter as a
      // word and split it from its literal.
      if (q == QLatin1Char('\'')) {
        if (u == QLatin1Char('X') && rules_ != DbSqlRules::SqlServer)
          return quoted(DbSqlTokenKind::Text, i, i + 1, q, true, false);
        if (u == QLatin1Char('N') && rules_ != DbSqlRules::SQLite)
          return quoted(DbSqlTokenKind::Text, i, i + 1, q, true, false);
        if (rules_ == DbSqlRules::PostgreSQL && u == QLatin1Char('E'))
          return quoted(DbSqlTokenKind::Text, i, i + 1, q, true, true);
        if (rules_ == DbSqlRules::PostgreSQL && u == QLatin1Char('B'))
          return quoted(DbSqlTokenKind::Text, i, i + 1, q, true, false);
      }
      if (rules_ == DbSqlRules::PostgreSQL && u == QLatin1Char('U') && q == QLatin1Char('&') &&
          (at(i + 2) == QLatin1Char('\'') || at(i + 2) == QLatin1Char('"')))
        return quoted(at(i + 2) == QLatin1Char('\'') ? DbSqlTokenKind::Text : DbSqlTokenKind::QuotedName, i, i + 2,
                      at(i + 2), true, false);
      int j = i + 1;
      while (j < n_ && isWordChar(s_[j]))
        ++j;
      return tok(DbSqlTokenKind::Word, i, j);
    }
    if (isDigit(c) || (c == QLatin1Char('.') && isDigit(at(i + 1))))
      return number(i);
    if (c == QLatin1Char('$')) {
      DbSqlToken t{};
      // Tried first, since the name loop below would take "$a" of "$a$...$a$" as a parameter and
      // leave the quoted text to be scanned as SQL.
      if (rules_ == DbSqlRules::PostgreSQL && dollarQuote(i, t))
        return t;
      int j = i + 1;
      while (j < n_ && isWordChar(s_[j]))
        ++j;
      return tok(j > i + 1 ? DbSqlTokenKind::Parameter : DbSqlTokenKind::Symbol, i, j);
    }
    if (c == QLatin1Char('?')) {
      int j = i + 1;
      while (j < n_ && isDigit(s_[j]))
        ++j;
      return tok(DbSqlTokenKind::Parameter, i, j);
    }
    // Both colons are taken at once; otherwise the second one in "x::int" would start a parameter
    // ":int".
    if (c == QLatin1Char(':') && at(i + 1) == QLatin1Char(':'))
      return tok(DbSqlTokenKind::Symbol, i, i + 2);
    if ((c == QLatin1Char(':') || c == QLatin1Char('@')) && isWordStart(at(i + 1))) {
      int j = i + 1;
      while (j < n_ && (s_[j].isLetterOrNumber() || s_[j] == QLatin1Char('_')))
        ++j;
      return tok(DbSqlTokenKind::Parameter, i, j);
    }
    static const char* const pairs[] = {"<=", ">=", "<>", "!=", "!<", "!>", "||", "<<", ">>", "=="};
    for (const char* p : pairs)
      if (c == QLatin1Char(p[0]) && at(i + 1) == QLatin1Char(p[1]))
        return tok(DbSqlTokenKind::Symbol, i, i + 2);
    return tok(DbSqlTokenKind::Symbol, i, i + 1);
  }

  const QString& s_;
  const int n_;
  const DbSqlRules rules_;
};

}  // namespace

// A DbBackend never leads to the SqlServer rules; a caller that wants them has to name them.
DbSqlRules DbSqlRulesOf(DbBackend backend) {
  return backend == DbBackend::PostgreSQL ? DbSqlRules::PostgreSQL : DbSqlRules::SQLite;
}

bool DbSqlToken::is(const QString& sql, const char* symbol) const {
  return text(sql).compare(QLatin1String(symbol), Qt::CaseInsensitive) == 0;
}

QVector<DbSqlToken> DbScanSql(const QString& sql, DbSqlRules rules) { return Scanner(sql, rules).run(); }

// The first finding in text order decides. A closing ";" already counts as a second statement, a
// block comment is allowed, and an empty text passes as one statement.
DbStatementCheck DbCheckOneStatement(const QString& sql, DbSqlRules rules) {
  for (const DbSqlToken& t : DbScanSql(sql, rules)) {
    if (t.kind == DbSqlTokenKind::Unterminated)
      return DbStatementCheck::Unterminated;
    // A line comment would swallow whatever is put after the text on the same line.
    if (t.kind == DbSqlTokenKind::LineComment)
      return DbStatementCheck::LineComment;
    if (t.kind == DbSqlTokenKind::Symbol && t.is(sql, ";"))
      return DbStatementCheck::SecondStatement;
  }
  return DbStatementCheck::OneStatement;
}

bool DbIsOneClause(const QString& sql, DbSqlRules rules) {
  if (DbCheckOneStatement(sql, rules) != DbStatementCheck::OneStatement)
    return false;
  int depth = 0;
  for (const DbSqlToken& t : DbScanSql(sql, rules)) {
    if (t.kind != DbSqlTokenKind::Symbol)
      continue;
    // The depth may not fall below zero on the way: "a) OR (b" has as many opening as closing
    // parentheses, yet is refused at the first ")". Parentheses inside literals and comments are
    // not symbols and do not count.
    if (t.is(sql, "("))
      ++depth;
    else if (t.is(sql, ")") && --depth < 0)
      return false;
  }
  return depth == 0;
}
