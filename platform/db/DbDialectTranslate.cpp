// The translation of the definitions' SQL Server text into the backend's SQL.
// A recursive-descent reader over the scanner's tokens: statements, table
// sources and expressions with SQL Server's precedence, each expression
// carrying the type it is known to have (from literals, functions and the
// names the definition declares). What reads the same on every backend is
// copied with its spacing; what does not is rebuilt, fully parenthesised,
// because the backends rank "||", "&" and "|" differently from SQL Server.
#include "platform/db/DbDialect.h"

#include "platform/db/DbSqlScanner.h"

#include <QCache>
#include <QDateTime>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

EDbTranslateError::EDbTranslateError(const QString& construct, const QString& backend)
    : Exception(QStringLiteral("Cannot translate %1 into the SQL of %2").arg(construct, backend)),
      Construct(construct) {}

namespace {

struct Tok {
  DbSqlTokenKind kind;
  QString text;
  QString lead;  // the blanks before it (a comment counts as one blank)
};

// A translated expression: its text, the blanks before it, what is known of it.
struct Ex {
  QString lead;
  QString sql;
  DbSqlType type = DbSqlType::Unknown;
  bool simple = true;       // an operand that needs no parentheses
  bool isNull = false;      // the literal NULL
  QString number;           // a numeric literal's text, sign included
  bool isText = false;      // a text literal
  QString text;             // ... and its value
  bool positional = false;  // holds a "?" (it may not be written twice)
  // The value of a whole number written out (literals, + - * of them).
  std::optional<qint64> constant;
  // A quotient of two amounts: the counts divided (sql is their ratio as a
  // float). Meeting money again it becomes an amount, see binary(): the
  // same value as an amount is moneySql, which an expression of ratios
  // (a CASE of them, say) has too.
  QString ratioNum, ratioDen;
  QString moneySql;
  // A Sum, or a sum or difference of one: PostgreSQL adds whole numbers up
  // as NUMERIC, which a cast to money turns back into the amounts' type.
  bool numericSum = false;
  bool isRatio() const { return !ratioDen.isEmpty(); }
};

const QSet<QString>& keywords() {
  static const QSet<QString> k = {
      "select", "from",   "where", "group",  "by",     "order",   "having", "union",   "except", "intersect",
      "all",    "distinct", "top", "into",   "join",   "inner",   "left",   "right",   "full",   "outer",
      "cross",  "on",     "and",   "or",     "not",    "as",      "case",   "when",    "then",   "else",
      "end",    "is",     "null",  "in",     "between", "like",   "exists", "with",    "apply",  "option",
      "for",    "asc",    "desc",  "escape", "percent", "ties",   "over",   "collate", "offset", "loop",
      "hash",   "merge",  "remote"};
  return k;
}

const QSet<QString>& tableHints() {
  static const QSet<QString> h = {"nolock",      "readuncommitted", "readcommitted", "readcommittedlock",
                                  "repeatableread", "serializable", "holdlock",     "rowlock",
                                  "paglock",     "tablock",         "tablockx",      "updlock",
                                  "xlock",       "nowait",          "readpast",      "noexpand",
                                  "forceseek",   "forcescan",       "index",         "fastfirstrow"};
  return h;
}

bool isPlainName(const QString& s) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
  return re.match(s).hasMatch() && !keywords().contains(s.toLower());
}

// One call of a caller's table function in a translation: the function's
// name (lower case), its arguments and the rows it gave.
struct FunctionCall {
  QString name;
  QVector<QVariant> args;
  QString rows;
};

class Translator {
 public:
  // given: the rows of the statement's function calls in their order,
  // already asked of the caller; a call it does not hold asks the function.
  Translator(const QString& src, const DbDialect& d, const DbSqlTypes& types, const DbTableFunctions& functions,
             const DbTableMasks& masks, const QVector<FunctionCall>& given = {})
      : d_(d), types_(types), functions_(functions), masks_(masks), given_(given) {
    QString lead;
    for (const DbSqlToken& t : DbScanSql(src, DbSqlRules::SqlServer)) {
      switch (t.kind) {
        case DbSqlTokenKind::Blank: lead += t.text(src); break;
        case DbSqlTokenKind::LineComment:
        case DbSqlTokenKind::BlockComment: lead += QLatin1Char(' '); break;
        case DbSqlTokenKind::Unterminated: refuse(QStringLiteral("an open quote or comment"));
        default:
          toks_.append(Tok{t.kind, t.text(src).toString(), lead});
          lead.clear();
      }
    }
    end_ = Tok{DbSqlTokenKind::Blank, QString(), lead};
  }

  // The calls of the caller's table functions that gave rows to the
  // statement, in the order the statement reads them.
  const QVector<FunctionCall>& calls() const { return calls_; }

  // The columns a derived table names are typed in the statement around it,
  // which reads them before the table is written: a first reading collects
  // them (without asking the caller's table functions for rows), the next
  // reads with them, until a derived table inside another adds no more.
  QString statement() {
    collecting_ = true;
    QString out = readOnce();
    for (int pass = 0; pass < 3 && found_ != derived_; ++pass) {
      derived_ = found_;
      out = readOnce();
    }
    if (skippedFunction_) {
      collecting_ = false;
      out = readOnce();
    }
    return out;
  }

 private:
  QString readOnce() {
    p_ = 0;
    found_.clear();
    recordNext_ = false;
    if (toks_.isEmpty())
      return end_.lead;
    QString out;
    if (isWord("select") || isWord("with") || isSym("("))
      out = query();
    else if (isWord("declare"))
      refuse(QStringLiteral("declare (variables and table variables; a value goes in as a parameter)"));
    else
      refuse(QStringLiteral("the statement \"%1\"").arg(cur().text));
    if (!atEnd())
      refuse(isSym(";") ? QStringLiteral("a second statement after \";\"")
                        : QStringLiteral("\"%1\" at this place").arg(cur().text));
    return out + end_.lead;
  }

  // ---- tokens ----
  bool atEnd() const { return p_ >= toks_.size(); }
  const Tok& cur(int ahead = 0) const { return p_ + ahead < toks_.size() ? toks_[p_ + ahead] : end_; }
  bool isWord(const char* w, int ahead = 0) const {
    const Tok& t = cur(ahead);
    return t.kind == DbSqlTokenKind::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
  }
  bool isSym(const char* s, int ahead = 0) const {
    const Tok& t = cur(ahead);
    return t.kind == DbSqlTokenKind::Symbol && t.text == QLatin1String(s);
  }
  bool isKeyword(int ahead = 0) const {
    const Tok& t = cur(ahead);
    return t.kind == DbSqlTokenKind::Word && keywords().contains(t.text.toLower());
  }
  QString take() {
    const Tok& t = cur();
    if (atEnd())
      refuse(QStringLiteral("a statement that ends too early"));
    ++p_;
    return t.lead + t.text;
  }
  QString expectSym(const char* s) {
    if (!isSym(s))
      refuse(atEnd() ? QStringLiteral("a statement that ends too early (\"%1\" missing)").arg(QLatin1String(s))
                     : QStringLiteral("\"%1\" where \"%2\" belongs").arg(cur().text, QLatin1String(s)));
    return take();
  }
  QString expectWord(const char* w) {
    if (!isWord(w))
      refuse(QStringLiteral("\"%1\" where \"%2\" belongs").arg(cur().text, QLatin1String(w)));
    return take();
  }
  [[noreturn]] void refuse(const QString& construct) const {
    throw EDbTranslateError(construct, d_.isPostgreSQL() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
  }

  // A name written as a word or quoted: plain when it can be, else in the
  // backend's double quotes.
  QString nameOf(const Tok& t) const {
    if (t.kind == DbSqlTokenKind::Word)
      return t.text;
    QString inner = t.text.mid(1, t.text.size() - 2);
    if (t.kind == DbSqlTokenKind::Text) {
      if (t.text.startsWith(QLatin1Char('N'), Qt::CaseInsensitive))
        inner = t.text.mid(2, t.text.size() - 3);
      inner.replace(QLatin1String("''"), QLatin1String("'"));
    } else if (t.text.startsWith(QLatin1Char('['))) {
      inner.replace(QLatin1String("]]"), QLatin1String("]"));
    } else {
      inner.replace(QLatin1String("\"\""), QLatin1String("\""));
    }
    return isPlainName(inner) ? inner : d_.quoteIdentifier(inner);
  }
  // Left( and Right( are functions, not joins.
  bool isFunctionWord() const { return (isWord("left") || isWord("right")) && isSym("(", 1); }
  bool isName(int ahead = 0) const {
    const Tok& t = cur(ahead);
    return (t.kind == DbSqlTokenKind::Word && !keywords().contains(t.text.toLower())) ||
           t.kind == DbSqlTokenKind::QuotedName;
  }

  // ---- statements ----
  QString query() {
    QString out;
    if (isWord("with")) {
      out += take();
      do {
        if (isSym(","))
          out += take();
        if (!isName())
          refuse(QStringLiteral("\"%1\" where a name belongs").arg(cur().text));
        out += cur().lead + nameOf(cur());
        ++p_;
        const bool named = isSym("(");
        if (named)
          out += nameList();
        out += expectWord("as");
        out += expectSym("(");
        recordNext_ = !named;
        out += query();
        out += expectSym(")");
      } while (isSym(","));
    }
    int top = -1;
    out += selectCore(top);
    while (isWord("union") || isWord("except") || isWord("intersect")) {
      out += take();
      if (isWord("all"))
        out += take();
      int next = -1;
      out += selectCore(next);
      if (top >= 0 || next >= 0)
        refuse(QStringLiteral("top in a union"));
    }
    if (isWord("order") && isWord("by", 1)) {
      out += take();
      out += take();
      out += orderItems();
    }
    for (const char* w : {"offset", "option", "for", "compute"})
      if (isWord(w))
        refuse(QStringLiteral("the clause \"%1\"").arg(cur().text));
    if (top >= 0)
      out += QLatin1Char(' ') + d_.limitClause(top);
    return out;
  }

  QString nameList() {
    QString out = expectSym("(");
    while (!isSym(")")) {
      if (isSym(","))
        out += take();
      if (!isName())
        refuse(QStringLiteral("\"%1\" where a name belongs").arg(cur().text));
      out += cur().lead + nameOf(cur());
      ++p_;
    }
    return out + take();
  }

  QString selectCore(int& top) {
    if (isSym("(")) {
      QString out = take();
      out += query();
      out += expectSym(")");
      return out;
    }
    QString out = expectWord("select");
    const bool record = recordNext_;
    recordNext_ = false;
    if (isWord("distinct") || isWord("all"))
      out += take();
    if (isWord("top")) {
      ++p_;
      const bool paren = isSym("(");
      if (paren)
        ++p_;
      bool ok = false;
      top = cur().kind == DbSqlTokenKind::Number ? cur().text.toInt(&ok) : -1;
      if (!ok)
        refuse(QStringLiteral("top with an expression"));
      ++p_;
      if (paren)
        expectSym(")");
      if (isWord("percent"))
        refuse(QStringLiteral("top ... percent"));
      if (isWord("with") && isWord("ties", 1))
        refuse(QStringLiteral("top ... with ties"));
    }
    out += selectItem(record);
    while (isSym(",")) {
      out += take();
      out += selectItem(record);
    }
    if (isWord("into"))
      refuse(QStringLiteral("select ... into"));
    if (isWord("from")) {
      out += take();
      out += tableSources();
    }
    if (isWord("where")) {
      out += take();
      out += full(orExpr());
    }
    if (isWord("group") && isWord("by", 1)) {
      out += take();
      out += take();
      if (isWord("all"))
        refuse(QStringLiteral("group by all"));
      out += full(orExpr());
      while (isSym(",")) {
        out += take();
        out += full(orExpr());
      }
      if (isWord("with"))
        refuse(QStringLiteral("group by ... with"));
    }
    if (isWord("having")) {
      out += take();
      out += full(orExpr());
    }
    return out;
  }

  // record: the item is a column of a derived table, whose alias the
  // statement around it reads with the item's type.
  QString selectItem(bool record) {
    if (isSym("*"))
      return take();
    // name = expression is SQL Server's alias.
    const Tok& first = cur();
    if ((isName() || first.kind == DbSqlTokenKind::Text) && isSym("=", 1)) {
      const QString alias = nameOf(first);
      p_ += 2;
      Ex e = orExpr();
      if (record)
        recordColumn(first, e);
      return first.lead + e.sql + QStringLiteral(" as ") + alias;
    }
    Ex e = orExpr();
    QString out = full(e);
    if (isWord("as")) {
      out += take();
      if (!isName() && cur().kind != DbSqlTokenKind::Text)
        refuse(QStringLiteral("\"%1\" where an alias belongs").arg(cur().text));
    } else if (!isName()) {
      return out;
    }
    if (record)
      recordColumn(cur(), e);
    out += cur().lead + nameOf(cur());
    ++p_;
    return out;
  }

  // A name two derived tables give different types stays untyped.
  void recordColumn(const Tok& alias, const Ex& e) {
    if (e.type == DbSqlType::Unknown)
      return;
    QString name = nameOf(alias).toLower();
    if (name.startsWith(QLatin1Char('"')))
      return;
    const auto it = found_.constFind(name);
    found_.insert(name, it == found_.constEnd() || *it == e.type ? e.type : DbSqlType::Unknown);
  }

  QString orderItems() {
    QString out;
    for (;;) {
      out += full(orExpr());
      if (isWord("asc") || isWord("desc"))
        out += take();
      if (!isSym(","))
        return out;
      out += take();
    }
  }

  QString tableSources() {
    QString out = tableSource();
    for (;;) {
      if (isSym(",")) {
        out += take();
        out += tableSource();
        continue;
      }
      if ((isWord("cross") || isWord("outer")) && isWord("apply", 1))
        refuse(QStringLiteral("%1 apply").arg(cur().text));
      int k = 0;
      if (isWord("inner") || isWord("cross"))
        k = 1;
      else if (isWord("left") || isWord("right") || isWord("full"))
        k = isWord("outer", 1) ? 2 : 1;
      const bool hinted = isWord("loop", k) || isWord("hash", k) || isWord("merge", k) || isWord("remote", k);
      if (!isWord("join", k + (hinted ? 1 : 0)))
        return out;
      for (int i = 0; i < k; ++i)
        out += take();
      if (hinted)  // the join hints are SQL Server's; both backends choose the join themselves
        ++p_;
      out += take();
      out += tableSource();
      if (isWord("on")) {
        out += take();
        out += full(orExpr());
      }
    }
  }

  QString tableSource() {
    QString out;
    if (isSym("(")) {
      out += take();
      if (isWord("select") || isWord("with")) {
        recordNext_ = true;
        out += query();
      } else {
        out += tableSources();
      }
      out += expectSym(")");
    } else if (cur().kind == DbSqlTokenKind::Parameter && cur().text.startsWith(QLatin1Char('@'))) {
      refuse(QStringLiteral("the table variable %1").arg(cur().text));
    } else {
      Ex name = primaryName();
      if (isSym("(") && !(cur(1).kind == DbSqlTokenKind::Word && tableHints().contains(cur(1).text.toLower())))
        out += tableFunction(name);
      else if (const QString masked = maskedTable(name); !masked.isEmpty())
        out += masked;
      else
        out += name.lead + name.sql;
    }
    if (isWord("as")) {
      out += take();
      if (!isName())
        refuse(QStringLiteral("\"%1\" where an alias belongs").arg(cur().text));
    }
    if (isName() && !isWord("with")) {
      out += cur().lead + nameOf(cur());
      ++p_;
    }
    // Table hints, "with (nolock)" or the old "(nolock)": locking is the
    // backends' own business, so they go.
    if (isWord("with") && isSym("(", 1)) {
      ++p_;
      skipHints();
    } else if (isSym("(") && cur(1).kind == DbSqlTokenKind::Word && tableHints().contains(cur(1).text.toLower())) {
      skipHints();
    }
    return out;
  }

  // The system's own table functions without arguments. PostgreSQL has them
  // as set-returning functions of the database; SQLite has none, so their
  // rows are written here as a subquery under the function's name.
  QString tableFunction(const Ex& name) {
    if (const auto f = functions_.constFind(name.sql.toLower()); f != functions_.constEnd()) {
      refuseMaskedReader(name.sql);
      return callerTableFunction(name, *f);
    }
    static const QHash<QString, QString> sqliteRows = {
        {QStringLiteral("zsf_offarttbl"), QStringLiteral("(select 0 as oa_IsCre union all select 1 as oa_IsCre)")},
    };
    const auto rows = sqliteRows.constFind(name.sql.toLower());
    if (rows == sqliteRows.constEnd() || !isSym(")", 1))
      refuse(QStringLiteral("the table function %1").arg(name.sql));
    p_ += 2;
    if (d_.isPostgreSQL())
      return name.lead + name.sql + QStringLiteral("()");
    // The function's name stays the alias unless the statement gives one.
    const bool aliased = isWord("as") || (isName() && !isWord("with"));
    return name.lead + *rows + (aliased ? QString() : QLatin1Char(' ') + name.sql);
  }

  // The caller's table functions read tables of their own, which the
  // masks would not reach: a masked statement calls none of them, in a
  // row source or as a function of the database.
  void refuseMaskedReader(const QString& function) {
    if (!masks_.isEmpty())
      refuse(QStringLiteral("the table function %1 in a statement that withholds columns").arg(function));
  }

  // A table the caller reads through rows of its own: the rows under the
  // table's own name, or under the alias the statement gives. Empty for
  // any other name.
  QString maskedTable(const Ex& name) {
    if (masks_.isEmpty())
      return QString();
    // The last part of the name, as written out (plain, or quoted when it
    // must be), is the alias; the table is looked up without the quotes.
    const QString part = name.sql.section(QLatin1Char('.'), -1);
    QString table = part;
    if (table.size() >= 2 && table.startsWith(QLatin1Char('"')) && table.endsWith(QLatin1Char('"')))
      table = table.mid(1, table.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    const auto rows = masks_.constFind(table.toLower());
    if (rows == masks_.constEnd())
      return QString();
    const bool aliased = isWord("as") || (isName() && !isWord("with"));
    return name.lead + *rows + (aliased ? QString() : QLatin1Char(' ') + part);
  }

  QString callerTableFunction(const Ex& name, const DbTableFunction& rows) {
    const auto bad = [&] { refuse(QStringLiteral("the arguments of the table function %1").arg(name.sql)); };
    expectSym("(");
    QVector<QVariant> args;
    while (!isSym(")")) {
      // Digits only: no sign, fraction, exponent, parameter or expression;
      // or a plain quoted text ('...' or N'...', quotes doubled within).
      static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
      static const QRegularExpression text(QStringLiteral("^[Nn]?'((?:[^']|'')*)'$"));
      if (cur().kind == DbSqlTokenKind::Number && digits.match(cur().text).hasMatch()) {
        args << QVariant(cur().text.toLongLong());
      } else if (const auto m = text.match(cur().text); cur().kind == DbSqlTokenKind::Text && m.hasMatch()) {
        args << QVariant(m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")));
      } else {
        bad();
      }
      ++p_;
      if (isSym(","))
        ++p_;
      else if (!isSym(")"))
        bad();
    }
    ++p_;
    const bool aliased = isWord("as") || (isName() && !isWord("with"));
    if (collecting_) {
      skippedFunction_ = true;
      return name.lead + name.sql;
    }
    const qsizetype k = calls_.size();
    const QString low = name.sql.toLower();
    const bool given = k < given_.size() && given_[k].name == low && given_[k].args == args;
    calls_.append(FunctionCall{low, args, given ? given_[k].rows : rows(args)});
    return name.lead + calls_.back().rows + (aliased ? QString() : QLatin1Char(' ') + name.sql);
  }

  void skipHints() {
    expectSym("(");
    bool value = false;  // after "=": index = name
    for (int depth = 0;; ++p_) {
      if (atEnd())
        refuse(QStringLiteral("table hints without \")\""));
      if (isSym("(")) {
        ++depth;
      } else if (isSym(")")) {
        if (depth-- == 0) {
          ++p_;
          return;
        }
      } else if (depth == 0 && !value && cur().kind == DbSqlTokenKind::Word &&
                 !tableHints().contains(cur().text.toLower())) {
        refuse(QStringLiteral("the table hint %1").arg(cur().text));
      }
      value = isSym("=");
    }
  }

  // ---- expressions ----
  static QString full(const Ex& e) { return e.lead + e.sql; }
  static QString wrapped(const Ex& e) { return e.simple ? e.sql : QLatin1Char('(') + e.sql + QLatin1Char(')'); }
  Ex make(const QString& lead, const QString& sql, DbSqlType type, bool positional) const {
    Ex e;
    e.lead = lead;
    e.sql = sql;
    e.type = type;
    e.positional = positional;
    return e;
  }
  // An expression about to be written more than once.
  const Ex& twice(const Ex& e, const QString& construct) const {
    if (e.positional)
      refuse(QStringLiteral("%1 of an expression with a \"?\" parameter").arg(construct));
    return e;
  }

  Ex orExpr() { return logical("or", &Translator::andExpr); }
  Ex andExpr() { return logical("and", &Translator::notExpr); }
  Ex logical(const char* op, Ex (Translator::*next)()) {
    Ex a = (this->*next)();
    while (isWord(op)) {
      const QString o = take();
      Ex b = (this->*next)();
      a = make(a.lead, a.sql + o + full(b), DbSqlType::Integer, a.positional || b.positional);
      a.simple = false;
    }
    return a;
  }
  Ex notExpr() {
    if (isWord("not")) {
      const Tok& t = cur();
      ++p_;
      Ex e = notExpr();
      Ex r = make(t.lead, t.text + full(e), DbSqlType::Integer, e.positional);
      r.simple = false;
      return r;
    }
    return predicate();
  }

  Ex predicate() {
    if (isWord("exists")) {
      const Tok& t = cur();
      ++p_;
      QString s = t.text + expectSym("(");
      s += query();
      s += expectSym(")");
      return make(t.lead, s, DbSqlType::Integer, s.contains(QLatin1Char('?')));
    }
    Ex a = addExpr();
    auto done = [&](const QString& rest, bool positional) {
      Ex r = make(a.lead, a.sql + rest, DbSqlType::Integer, a.positional || positional);
      r.simple = false;
      return r;
    };
    static const char* const comparisons[] = {"=", "<>", "!=", "<", ">", "<=", ">=", "!<", "!>"};
    for (const char* op : comparisons)
      if (isSym(op)) {
        const Tok& t = cur();
        ++p_;
        if (isWord("any") || isWord("all") || isWord("some"))
          refuse(QStringLiteral("a comparison with %1").arg(cur().text));
        Ex b = addExpr();
        unify(a, b);
        QString o = t.text == QLatin1String("!<")   ? QStringLiteral(">=")
                    : t.text == QLatin1String("!>") ? QStringLiteral("<=")
                                                    : t.text;
        return done(t.lead + o + full(b), b.positional);
      }
    if (isWord("is")) {
      QString s = take();
      if (isWord("not"))
        s += take();
      return done(s + expectWord("null"), false);
    }
    QString neg;
    if (isWord("not") && (isWord("like", 1) || isWord("in", 1) || isWord("between", 1)))
      neg = take();
    if (isWord("like")) {
      QString s = neg + take();
      Ex b = addExpr();
      if (b.isText && b.text.contains(QLatin1Char('[')))
        refuse(QStringLiteral("like with a [ ] class"));
      s += full(b);
      bool positional = b.positional;
      if (isWord("escape")) {
        s += take();
        Ex e = addExpr();
        s += full(e);
        positional = positional || e.positional;
      }
      return done(s, positional);
    }
    if (isWord("in")) {
      QString s = neg + take();
      s += expectSym("(");
      bool positional = false;
      if (isWord("select") || isWord("with")) {
        const QString q = query();
        s += q;
        positional = q.contains(QLatin1Char('?'));
      } else {
        for (;;) {
          Ex b = addExpr();
          unify(a, b);
          s += full(b);
          positional = positional || b.positional;
          if (!isSym(","))
            break;
          s += take();
        }
      }
      return done(s + expectSym(")"), positional);
    }
    if (isWord("between")) {
      QString s = neg + take();
      Ex lo = addExpr();
      unify(a, lo);
      s += full(lo) + expectWord("and");
      Ex hi = addExpr();
      unify(a, hi);
      return done(s + full(hi), lo.positional || hi.positional);
    }
    if (!neg.isEmpty())
      refuse(QStringLiteral("\"not\" at this place"));
    return a;
  }

  Ex addExpr() {
    Ex a = mulExpr();
    for (;;) {
      if (!(isSym("+") || isSym("-") || isSym("&") || isSym("|") || isSym("^")))
        return a;
      const Tok& t = cur();
      ++p_;
      Ex b = mulExpr();
      a = binary(a, t, b);
    }
  }

  Ex mulExpr() {
    Ex a = unary();
    while (isSym("*") || isSym("/") || isSym("%")) {
      const Tok& t = cur();
      ++p_;
      Ex b = unary();
      a = binary(a, t, b);
    }
    return a;
  }

  static DbSqlType arithmetic(DbSqlType a, DbSqlType b) {
    if (a == DbSqlType::Float || b == DbSqlType::Float)
      return DbSqlType::Float;
    if (a == DbSqlType::Money || b == DbSqlType::Money)
      return DbSqlType::Money;
    if (a == DbSqlType::Integer && b == DbSqlType::Integer)
      return DbSqlType::Integer;
    return DbSqlType::Unknown;
  }
  static bool isNumeric(DbSqlType t) {
    return t == DbSqlType::Integer || t == DbSqlType::Float || t == DbSqlType::Money;
  }

  Ex binary(Ex a, const Tok& op, Ex b) {
    Ex r = binaryOf(a, op, b);
    const QString& o = op.text;
    if (a.constant && b.constant && r.type == DbSqlType::Integer) {
      const qint64 x = *a.constant, y = *b.constant;
      qint64 v = 0;
      const bool over = o == QLatin1String("+")   ? __builtin_add_overflow(x, y, &v)
                        : o == QLatin1String("-") ? __builtin_sub_overflow(x, y, &v)
                        : o == QLatin1String("*") ? __builtin_mul_overflow(x, y, &v)
                                                  : true;
      if (!over)
        r.constant = v;
    }
    return r;
  }

  // Money. An amount is the stored count of ten-thousandths; the rules are
  // SQL Server's for its money type:
  // - amount x amount and number x amount (either side) are amounts: the
  //   exact product rounded to four decimals, half away from zero;
  // - amount / number is the exact quotient rounded the same way (SQL
  //   Server would cut it off; an amount shared out is rounded here, as the
  //   program's own arithmetic rounds it);
  // - amount / amount is their ratio. SQL Server keeps it as an amount with
  //   the fraction beyond four decimals cut off, and that is what it gives
  //   where it meets money again (+ and -, comparisons, the results of CASE,
  //   IsNull, Cast to money, Round). Cast to float it is the exact ratio, and
  //   multiplied by an amount it gives the exact a x b / c rounded to four
  //   decimals (a price spread over a part of a quantity loses nothing).
  // SQLite computes with the connection's zsf_Money functions (128-bit
  // integers), PostgreSQL in NUMERIC: a quotient's divisor gets 20 decimals,
  // so that rounding the quotient to a whole count is never rounded twice.
  QString moneyProduct(const QString& a, const QString& b) const {
    return d_.isPostgreSQL() ? QStringLiteral("CAST(round(CAST(%1 AS NUMERIC) * %2 * 0.0001) AS BIGINT)").arg(a, b)
                             : QStringLiteral("zsf_MoneyMul(%1, %2)").arg(a, b);
  }
  QString moneyQuotient(const QString& a, const QString& b) const {
    return d_.isPostgreSQL()
               ? QStringLiteral("CAST(trunc(CAST(%1 AS NUMERIC) * 10000 / CAST(%2 AS NUMERIC(39, 20))) AS BIGINT)")
                     .arg(a, b)
               : QStringLiteral("zsf_MoneyDiv(%1, %2)").arg(a, b);
  }
  // a x b / c rounded to a whole count, a an amount.
  QString moneyMulDiv(const QString& a, const QString& b, const QString& c) const {
    if (!d_.isPostgreSQL())
      return QStringLiteral("zsf_MoneyMulDiv(%1, %2, %3)").arg(a, b, c);
    if (c == QLatin1String("1"))
      return QStringLiteral("CAST(round(CAST(CAST(%1 AS NUMERIC) * %2 AS NUMERIC)) AS BIGINT)").arg(a, b);
    return QStringLiteral("CAST(round(CAST(%1 AS NUMERIC) * %2 / CAST(%3 AS NUMERIC(39, 20))) AS BIGINT)").arg(a, b, c);
  }
  // A ratio of amounts as the amount SQL Server makes of it.
  Ex asMoney(Ex e) const {
    if (e.moneySql.isEmpty())
      return e;
    e.sql = e.moneySql;
    e.moneySql.clear();
    e.ratioNum.clear();
    e.ratioDen.clear();
    e.type = DbSqlType::Money;
    e.simple = true;
    return e;
  }
  // A decimal literal as a fraction of whole numbers ("1.25": 125 and 100).
  static bool fraction(const QString& number, QString& num, QString& den) {
    static const QRegularExpression decimal(QStringLiteral("^([-+]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = decimal.match(number);
    if (!m.hasMatch() || m.captured(2).size() + m.captured(3).size() > 18 ||
        m.captured(2).size() + m.captured(3).size() == 0)
      return false;
    QString digits = m.captured(2) + m.captured(3);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
      digits.remove(0, 1);
    num = (m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString()) + digits;
    den = QLatin1Char('1') + QString(m.captured(3).size(), QLatin1Char('0'));
    return true;
  }
  // An amount times or divided by a number of another kind (a decimal
  // literal counts as the fraction it writes, a float column as a float).
  QString moneyByNumber(const Ex& money, const QString& o, const Ex& n) const {
    const QString a = wrapped(money);
    QString num = wrapped(n), den = QStringLiteral("1");
    const bool exact = n.type != DbSqlType::Float || (!n.number.isEmpty() && fraction(n.number, num, den));
    if (!exact && d_.isPostgreSQL()) {
      const QString v = QStringLiteral("(CAST(%1 AS %2) %3 %4)").arg(a, d_.floatType(), o, wrapped(n));
      return QStringLiteral("CAST(round(CAST(%1 AS NUMERIC)) AS BIGINT)").arg(v);
    }
    return o == QLatin1String("*") ? moneyMulDiv(a, num, den) : moneyMulDiv(a, den, num);
  }

  Ex binaryOf(Ex a, const Tok& op, Ex b) {
    const QString o = op.text;
    const bool positional = a.positional || b.positional;
    auto passed = [&](DbSqlType type) {
      Ex r = make(a.lead, a.sql + op.lead + o + full(b), type, positional);
      r.simple = false;
      return r;
    };
    auto rebuilt = [&](const QString& sql, DbSqlType type) { return make(a.lead, sql, type, positional); };
    if (o == QLatin1String("+") || o == QLatin1String("-")) {
      unify(a, b);
      if (o == QLatin1String("+") && (a.type == DbSqlType::Text || b.type == DbSqlType::Text)) {
        const Ex& other = a.type == DbSqlType::Text ? b : a;
        if (isNumeric(other.type))
          refuse(QStringLiteral("\"+\" between a text and a number"));
        if (other.type == DbSqlType::DateTime)
          refuse(QStringLiteral("\"+\" between a text and a date"));
        return rebuilt(QStringLiteral("(%1 || %2)").arg(wrapped(a), wrapped(b)), DbSqlType::Text);
      }
      if (a.type == DbSqlType::DateTime || b.type == DbSqlType::DateTime)
        refuse(QStringLiteral("\"%1\" on a date (DateAdd and DateDiff are the portable forms)").arg(o));
      if (a.type == DbSqlType::Text || b.type == DbSqlType::Text)
        refuse(QStringLiteral("\"-\" on a text"));
      if ((a.type == DbSqlType::Money) != (b.type == DbSqlType::Money) &&
          (a.type == DbSqlType::Integer || b.type == DbSqlType::Integer || a.type == DbSqlType::Float ||
           b.type == DbSqlType::Float))
        refuse(QStringLiteral("\"%1\" between money and a number of another kind").arg(o));
      Ex r = passed(arithmetic(a.type, b.type));
      r.numericSum = a.numericSum || b.numericSum;
      return r;
    }
    if (o == QLatin1String("*") || o == QLatin1String("/") || o == QLatin1String("%")) {
      if (a.type == DbSqlType::Text || b.type == DbSqlType::Text || a.type == DbSqlType::DateTime ||
          b.type == DbSqlType::DateTime)
        refuse(QStringLiteral("\"%1\" on a text or a date").arg(o));
      // A ratio of amounts times an amount: a x b / c, exact.
      if (o == QLatin1String("*") && (a.isRatio() || b.isRatio()) &&
          (a.type == DbSqlType::Money || b.type == DbSqlType::Money)) {
        const Ex& ratio = a.isRatio() ? a : b;
        const Ex& money = a.isRatio() ? b : a;
        return rebuilt(moneyMulDiv(wrapped(money), ratio.ratioNum, ratio.ratioDen), DbSqlType::Money);
      }
      if (b.type == DbSqlType::Money || a.type == DbSqlType::Money) {
        a = asMoney(a);
        b = asMoney(b);
      }
      // A value of unknown type divided by money is taken for money: the
      // definitions divide amounts by amounts.
      if (o == QLatin1String("/") && b.type == DbSqlType::Money &&
          (a.type == DbSqlType::Money || a.type == DbSqlType::Unknown)) {
        Ex r = rebuilt(QStringLiteral("(CAST(%1 AS %2) / %3)").arg(wrapped(a), d_.floatType(), wrapped(b)),
                       DbSqlType::Float);
        r.ratioNum = wrapped(a);
        r.ratioDen = wrapped(b);
        r.moneySql = moneyQuotient(r.ratioNum, r.ratioDen);
        return r;
      }
      if (o == QLatin1String("*") && a.type == DbSqlType::Money && b.type == DbSqlType::Money)
        return rebuilt(moneyProduct(wrapped(a), wrapped(b)), DbSqlType::Money);
      if (b.type == DbSqlType::Money && o != QLatin1String("*"))
        refuse(QStringLiteral("\"%1\" by money").arg(o));
      if (b.type == DbSqlType::Money)
        return rebuilt(moneyByNumber(b, o, a), DbSqlType::Money);
      if (a.type == DbSqlType::Money && o != QLatin1String("%"))
        return rebuilt(moneyByNumber(a, o, b), DbSqlType::Money);
      return passed(o == QLatin1String("%") ? DbSqlType::Integer : arithmetic(a.type, b.type));
    }
    // Bit operators: SQL Server ranks them with "+"; the backends do not.
    for (const Ex* e : {&a, &b})
      if (e->type != DbSqlType::Integer && e->type != DbSqlType::Unknown)
        refuse(QStringLiteral("\"%1\" on a value that is not a whole number").arg(o));
    if (o == QLatin1String("^")) {
      if (d_.isPostgreSQL())
        return rebuilt(QStringLiteral("(%1 # %2)").arg(wrapped(a), wrapped(b)), DbSqlType::Integer);
      const QString x = wrapped(twice(a, QStringLiteral("\"^\""))), y = wrapped(twice(b, QStringLiteral("\"^\"")));
      return rebuilt(QStringLiteral("((%1 | %2) - (%1 & %2))").arg(x, y), DbSqlType::Integer);
    }
    return rebuilt(QStringLiteral("(%1 %2 %3)").arg(wrapped(a), o, wrapped(b)), DbSqlType::Integer);
  }

  Ex unary() {
    if (isSym("-") || isSym("+") || isSym("~")) {
      const Tok& t = cur();
      ++p_;
      Ex e = unary();
      std::optional<qint64> constant;
      if (e.constant && *e.constant != INT64_MIN)
        constant = t.text == QLatin1String("-")   ? -*e.constant
                   : t.text == QLatin1String("~") ? ~*e.constant
                                                  : *e.constant;
      if (t.text != QLatin1String("~") && !e.number.isEmpty() && !e.number.startsWith(QLatin1Char('-'))) {
        e.number = t.text == QLatin1String("-") ? QLatin1Char('-') + e.number : e.number;
        e.sql = t.text + full(e);
        e.lead = t.lead;
        e.constant = constant;
        return e;
      }
      if (t.text == QLatin1String("~") && e.type != DbSqlType::Integer && e.type != DbSqlType::Unknown)
        refuse(QStringLiteral("\"~\" on a value that is not a whole number"));
      Ex r = make(t.lead, t.text + full(e), e.type, e.positional);
      r.constant = constant;
      if (!e.moneySql.isEmpty()) {
        const bool minus = t.text == QLatin1String("-");
        r.moneySql = minus ? QStringLiteral("(-%1)").arg(e.moneySql) : e.moneySql;
        if (e.isRatio()) {
          r.ratioNum = minus ? QStringLiteral("(-%1)").arg(e.ratioNum) : e.ratioNum;
          r.ratioDen = e.ratioDen;
        }
      }
      return r;
    }
    return primary();
  }

  Ex primary() {
    const Tok& t = cur();
    switch (t.kind) {
      case DbSqlTokenKind::Number: {
        ++p_;
        if (t.text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
          refuse(QStringLiteral("the binary literal %1").arg(t.text));
        const bool whole =
            !t.text.contains(QLatin1Char('.')) && !t.text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
        Ex e = make(t.lead, t.text, whole ? DbSqlType::Integer : DbSqlType::Float, false);
        e.number = t.text;
        bool ok = false;
        const qint64 v = t.text.toLongLong(&ok);
        if (whole && ok)
          e.constant = v;
        return e;
      }
      case DbSqlTokenKind::Text: {
        ++p_;
        QString lit = t.text;
        if (lit.startsWith(QLatin1Char('N'), Qt::CaseInsensitive))
          lit.remove(0, 1);
        Ex e = make(t.lead, lit, DbSqlType::Text, false);
        e.isText = true;
        e.text = lit.mid(1, lit.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
        return e;
      }
      case DbSqlTokenKind::Parameter:
        ++p_;
        if (t.text.startsWith(QLatin1Char('@')))
          refuse(QStringLiteral("the variable %1").arg(t.text));
        if (t.text.startsWith(QLatin1Char('$')) || (t.text.startsWith(QLatin1Char('?')) && t.text.size() > 1))
          refuse(QStringLiteral("the parameter %1").arg(t.text));
        return make(t.lead, t.text, DbSqlType::Unknown, t.text == QLatin1String("?"));
      case DbSqlTokenKind::Symbol:
        if (t.text == QLatin1String("(")) {
          ++p_;
          if (isWord("select") || isWord("with")) {
            const QString q = query();
            return make(t.lead, QLatin1Char('(') + q + expectSym(")"), DbSqlType::Unknown,
                        q.contains(QLatin1Char('?')));
          }
          Ex e = orExpr();
          const QString close = expectSym(")");
          Ex r = make(t.lead, QLatin1Char('(') + full(e) + close, e.type, e.positional);
          r.constant = e.constant;
          r.ratioNum = e.ratioNum;
          r.ratioDen = e.ratioDen;
          if (!e.moneySql.isEmpty())
            r.moneySql = QLatin1Char('(') + e.moneySql + QLatin1Char(')');
          return r;
        }
        refuse(QStringLiteral("\"%1\" at this place").arg(t.text));
      case DbSqlTokenKind::Word:
        if (isWord("null")) {
          ++p_;
          Ex e = make(t.lead, t.text, DbSqlType::Unknown, false);
          e.isNull = true;
          return e;
        }
        if (isWord("case"))
          return caseExpr();
        if (isWord("current_timestamp")) {
          ++p_;
          return make(t.lead, d_.currentDateTime(), DbSqlType::DateTime, false);
        }
        if (isKeyword() && !isFunctionWord())
          refuse(QStringLiteral("\"%1\" at this place").arg(t.text));
        [[fallthrough]];
      case DbSqlTokenKind::QuotedName: {
        Ex name = primaryName();
        if (isSym("("))
          return call(name);
        return name;
      }
      default:
        break;
    }
    refuse(atEnd() ? QStringLiteral("a statement that ends too early")
                   : QStringLiteral("\"%1\" at this place").arg(t.text));
  }

  // A column, alias.column or function name; "dbo." goes.
  Ex primaryName() {
    const QString lead = cur().lead;
    QStringList parts;
    for (;;) {
      if (isSym("*") && !parts.isEmpty()) {
        parts << QStringLiteral("*");
        ++p_;
        break;
      }
      if (!isName() && !(parts.isEmpty() && isFunctionWord()))
        refuse(QStringLiteral("\"%1\" where a name belongs").arg(cur().text));
      parts << nameOf(cur());
      ++p_;
      if (!isSym(".") || !cur(1).lead.isEmpty() || !cur().lead.isEmpty())
        break;
      ++p_;
    }
    if (parts.size() > 1 && parts.first().compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0)
      parts.removeFirst();
    if (parts.size() > 2)
      refuse(QStringLiteral("the name %1 with a database or schema").arg(parts.join(QLatin1Char('.'))));
    const QString name = parts.join(QLatin1Char('.'));
    DbSqlType type = types_.value(name.toLower(), DbSqlType::Unknown);
    if (type == DbSqlType::Unknown && parts.size() == 2)
      type = types_.value(parts.last().toLower(), DbSqlType::Unknown);
    if (type == DbSqlType::Unknown)
      type = derived_.value(parts.last().toLower(), DbSqlType::Unknown);
    return make(lead, name, type, false);
  }

  Ex caseExpr() {
    const Tok& t = cur();
    ++p_;
    QString head = t.text;
    bool positional = false;
    if (!isWord("when")) {
      Ex input = addExpr();
      head += full(input);
      positional = input.positional;
    }
    QStringList pieces;  // text before each result
    QList<Ex> results;
    while (isWord("when")) {
      QString s = take();
      Ex cond = orExpr();
      s += full(cond) + expectWord("then");
      pieces << s;
      results << orExpr();
      positional = positional || cond.positional;
    }
    if (results.isEmpty())
      refuse(QStringLiteral("case without when"));
    if (isWord("else")) {
      pieces << take();
      results << orExpr();
    }
    const QString endText = expectWord("end");
    // The results share one type: a number or a ratio of amounts beside
    // money is money.
    Ex typed;
    for (const Ex& r : results)
      if (r.type != DbSqlType::Unknown && r.number.isEmpty() && !r.isText &&
          (typed.type == DbSqlType::Unknown || (r.type == DbSqlType::Money && typed.type != DbSqlType::Money)))
        typed = r;
    DbSqlType type = typed.type;
    // Ratios of amounts among numbers written out: the same CASE of their
    // amounts is its value as an amount.
    QString moneySql;
    if (typed.type != DbSqlType::Money && !typed.moneySql.isEmpty()) {
      moneySql = head;
      for (int i = 0; i < results.size() && !moneySql.isEmpty(); ++i) {
        const Ex& r = results[i];
        if (!r.moneySql.isEmpty())
          moneySql += pieces[i] + r.lead + r.moneySql;
        else if (!r.number.isEmpty())
          moneySql += pieces[i] + r.lead + moneyLiteral(r.number);
        else if (r.isNull)
          moneySql += pieces[i] + full(r);
        else
          moneySql.clear();
      }
      if (!moneySql.isEmpty())
        moneySql += endText;
    }
    QString sql = head;
    for (int i = 0; i < results.size(); ++i) {
      if (typed.type != DbSqlType::Unknown)
        unify(typed, results[i]);
      if (type == DbSqlType::Unknown)
        type = results[i].type;
      sql += pieces[i] + full(results[i]);
      positional = positional || results[i].positional;
    }
    Ex r = make(t.lead, sql + endText, type, positional);
    r.moneySql = moneySql;
    return r;
  }

  // A numeric literal or a ratio of amounts beside money is money; a text
  // literal beside a date is a date.
  void unify(Ex& a, Ex& b) const {
    fit(a, b);
    fit(b, a);
  }
  void fit(const Ex& typed, Ex& literal) const {
    if (typed.type == DbSqlType::Money && !literal.moneySql.isEmpty()) {
      literal = asMoney(literal);
    } else if (typed.type == DbSqlType::Money && !literal.number.isEmpty()) {
      literal.sql = moneyLiteral(literal.number);
      literal.number.clear();
      literal.constant.reset();
      literal.type = DbSqlType::Money;
    } else if (typed.type == DbSqlType::DateTime && literal.isText) {
      literal.sql = dateLiteral(literal.text);
      literal.isText = false;
      literal.type = DbSqlType::DateTime;
    }
  }

  QString moneyLiteral(const QString& number) const {
    bool ok = false;
    QString digits = number;
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+')))
      digits.remove(0, 1);
    qint64 raw = 0;
    static const QRegularExpression plain(QStringLiteral("^(\\d*)(?:\\.(\\d*))?$"));
    const auto m = plain.match(digits);
    if (m.hasMatch()) {
      QString frac = m.captured(2);
      const bool roundUp = frac.size() > 4 && frac[4] >= QLatin1Char('5');
      frac = frac.left(4).leftJustified(4, QLatin1Char('0'));
      const QString whole = m.captured(1).isEmpty() ? QStringLiteral("0") : m.captured(1);
      raw = (whole + frac).toLongLong(&ok) + (roundUp ? 1 : 0);
      ok = ok && whole.size() <= 15;
    } else {
      const double v = digits.toDouble(&ok) * 10000.0;
      ok = ok && std::fabs(v) < 9.2e18;
      raw = ok ? qint64(std::llround(v)) : 0;
    }
    if (!ok)
      refuse(QStringLiteral("the money amount %1").arg(number));
    return QString::number(negative ? -raw : raw);
  }

  QString dateLiteral(const QString& text) const {
    static const char* const formats[] = {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm",
                                          "yyyy-MM-ddTHH:mm:ss",     "yyyy-MM-dd",          "yyyy/MM/dd HH:mm:ss",
                                          "yyyy/MM/dd HH:mm",        "yyyy/MM/dd",          "yyyyMMdd HH:mm:ss",
                                          "yyyyMMdd"};
    // A literal names a wall-clock time, not an instant: the day and the
    // time are read apart, never through the machine's time zone (where a
    // clock change skips midnight, a local reading moves that day's
    // midnight to one o'clock).
    const QString t = text.trimmed();
    for (const char* f : formats) {
      const QString format = QLatin1String(f);
      qsizetype cut = format.indexOf(QLatin1Char(' '));
      if (cut < 0)
        cut = format.indexOf(QLatin1Char('T'));
      const qsizetype textCut = cut < 0 ? t.size() : t.indexOf(format[cut]);
      if (textCut < 0)
        continue;
      const QDate day = QDate::fromString(t.left(textCut), cut < 0 ? format : format.left(cut));
      const QTime time = cut < 0 ? QTime(0, 0) : QTime::fromString(t.mid(textCut + 1), format.mid(cut + 1));
      if (day.isValid() && time.isValid()) {
        const QString iso = d_.quote(day.toString(QStringLiteral("yyyy-MM-dd ")) +
                                     time.toString(QStringLiteral("HH:mm:ss.zzz")));
        return d_.isPostgreSQL() ? QStringLiteral("TIMESTAMP ") + iso : iso;
      }
    }
    refuse(QStringLiteral("the date text '%1'").arg(text));
  }

  // ---- functions ----
  QList<Ex> arguments() {
    QList<Ex> args;
    expectSym("(");
    if (isSym(")")) {
      ++p_;
      return args;
    }
    for (;;) {
      args << orExpr();
      if (isSym(")")) {
        ++p_;
        return args;
      }
      expectSym(",");
    }
  }
  void arity(const QString& name, const QList<Ex>& args, int n) const {
    if (args.size() != n)
      refuse(QStringLiteral("%1 with %2 arguments").arg(name).arg(args.size()));
  }
  static bool anyPositional(const QList<Ex>& args) {
    for (const Ex& a : args)
      if (a.positional)
        return true;
    return false;
  }
  static QString joined(const QList<Ex>& args) {
    QStringList s;
    for (const Ex& a : args)
      s << a.sql;
    return s.join(QStringLiteral(", "));
  }
  // An operand of a text function on PostgreSQL. SQL Server turns a number
  // into text there, and a definition may declare a column a text (a code)
  // that the table keeps as a number; PostgreSQL refuses either. The cast
  // leaves a text as it is.
  QString textOperand(const Ex& e) const {
    if (!d_.isPostgreSQL() || e.isText || e.isNull)
      return e.sql;
    return QStringLiteral("CAST(%1 AS TEXT)").arg(e.sql);
  }
  QString textOperands(const QList<Ex>& args) const {
    QStringList s;
    for (const Ex& a : args)
      s << textOperand(a);
    return s.join(QStringLiteral(", "));
  }
  QString asText(const Ex& e, const QString& construct) const {
    if (e.type == DbSqlType::Text || e.isNull)
      return e.sql;
    if (e.type == DbSqlType::Integer || e.type == DbSqlType::Unknown)
      return QStringLiteral("CAST(%1 AS TEXT)").arg(e.sql);
    refuse(QStringLiteral("%1 of a value that is not a text").arg(construct));
  }

  // The date part of DateAdd and DateDiff.
  enum class Part { Day, Month, Year };
  Part datePart(const QString& fn) {
    const QString w = cur().text.toLower();
    if (cur().kind == DbSqlTokenKind::Word) {
      if (w == QLatin1String("day") || w == QLatin1String("dd") || w == QLatin1String("d")) {
        ++p_;
        return Part::Day;
      }
      if (w == QLatin1String("month") || w == QLatin1String("mm") || w == QLatin1String("m")) {
        ++p_;
        return Part::Month;
      }
      if (w == QLatin1String("year") || w == QLatin1String("yy") || w == QLatin1String("yyyy")) {
        ++p_;
        return Part::Year;
      }
    }
    refuse(QStringLiteral("%1 with the part %2").arg(fn, cur().text));
  }
  Ex asDate(Ex e, const QString& fn) const {
    if (e.isText) {
      e.sql = dateLiteral(e.text);
      e.isText = false;
      e.type = DbSqlType::DateTime;
    }
    if (e.type != DbSqlType::DateTime && e.type != DbSqlType::Unknown && !e.isNull)
      refuse(QStringLiteral("%1 of a value that is not a date").arg(fn));
    return e;
  }

  Ex call(const Ex& name) {
    const QString fn = name.sql;
    const QString low = fn.toLower();
    if (low == QLatin1String("cast") || low == QLatin1String("convert"))
      return castCall(name);
    if (low == QLatin1String("dateadd") || low == QLatin1String("datediff"))
      return dateCall(name);
    if (low == QLatin1String("count") || low == QLatin1String("sum") || low == QLatin1String("min") ||
        low == QLatin1String("max") || low == QLatin1String("avg"))
      return aggregateCall(name);
    if (low == QLatin1String("ltrim") && isSym("(") && isWord("str", 1) && isSym("(", 2))
      return lTrimStrCall(name);
    QList<Ex> args = arguments();
    if (low == QLatin1String("isnull") || low == QLatin1String("coalesce") || low == QLatin1String("nullif"))
      return nullCall(name, args);
    const bool positional = anyPositional(args);
    auto result = [&](const QString& sql, DbSqlType type, bool positional) {
      return make(name.lead, sql, type, positional);
    };
    if (low == QLatin1String("power")) {
      arity(fn, args, 2);
      if (args[0].number != QLatin1String("2"))
        refuse(QStringLiteral("Power with a base other than 2"));
      return result(d_.isPostgreSQL() ? QStringLiteral("(CAST(1 AS BIGINT) << (%1))").arg(args[1].sql)
                                      : QStringLiteral("(1 << (%1))").arg(args[1].sql),
                    DbSqlType::Integer, positional);
    }
    if (low == QLatin1String("str"))
      refuse(QStringLiteral("Str outside LTrim(Str(x))"));
    if (low == QLatin1String("round"))
      return roundCall(name, args);
    if (low == QLatin1String("getdate")) {
      arity(fn, args, 0);
      return result(d_.currentDateTime(), DbSqlType::DateTime, false);
    }
    return scalarCall(name, args);
  }

  // Cast(x as type), Convert(type, x).
  Ex castCall(const Ex& name) {
    const QString fn = name.sql;
    const QString low = fn.toLower();
    auto result = [&](const QString& sql, DbSqlType type, bool positional) {
      return make(name.lead, sql, type, positional);
    };
    // A whole number cast to a whole number is still the number written.
    auto cast = [&](const Ex& x, DbSqlType target, int length, const QString& fn) {
      Ex r = result(castTo(x, target, length, fn), target, x.positional);
      if (target == DbSqlType::Integer && x.constant) {
        r.number = x.number;
        r.constant = x.constant;
      }
      return r;
    };
    if (low == QLatin1String("cast")) {
      expectSym("(");
      Ex x = orExpr();
      expectWord("as");
      if (isWord("bit") && isSym(")", 1)) {
        p_ += 2;
        return castToBit(name, x);
      }
      auto [target, length] = typeName();
      expectSym(")");
      return cast(x, target, length, QStringLiteral("Cast"));
    }
    if (low == QLatin1String("convert")) {
      expectSym("(");
      const bool bit = isWord("bit") && isSym(",", 1);
      DbSqlType target = DbSqlType::Integer;
      int length = 0;
      if (bit)
        p_ += 1;
      else
        std::tie(target, length) = typeName();
      expectSym(",");
      Ex x = orExpr();
      if (isSym(","))
        refuse(QStringLiteral("Convert with a style"));
      expectSym(")");
      return bit ? castToBit(name, x) : cast(x, target, length, QStringLiteral("Convert"));
    }
    refuse(QStringLiteral("the function %1").arg(fn));
  }

  // Cast to bit: 1 for a value other than zero, 0 for zero, null for null.
  Ex castToBit(const Ex& name, Ex x) const {
    x = asMoney(x);
    auto literal = [&](bool set) {
      Ex r = make(name.lead, set ? QStringLiteral("1") : QStringLiteral("0"), DbSqlType::Integer, false);
      r.number = r.sql;
      r.constant = set ? 1 : 0;
      return r;
    };
    if (x.isNull)
      return make(name.lead, QStringLiteral("CAST(NULL AS %1)").arg(d_.booleanType()), DbSqlType::Integer, false);
    bool ok = false;
    if (!x.number.isEmpty()) {
      const double v = x.number.toDouble(&ok);
      if (ok)
        return literal(v != 0);
    }
    if (x.isText) {
      const QString t = x.text.trimmed();
      if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return literal(true);
      if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return literal(false);
      const double v = t.toDouble(&ok);
      if (ok)
        return literal(v != 0);
      refuse(QStringLiteral("Cast to bit of the text '%1'").arg(x.text));
    }
    if (x.type == DbSqlType::Text || x.type == DbSqlType::DateTime)
      refuse(QStringLiteral("Cast to bit of %1").arg(x.sql));
    const QString test = QStringLiteral("(%1 <> 0)").arg(wrapped(x));
    return make(name.lead, d_.isPostgreSQL() ? QStringLiteral("CAST(%1 AS INTEGER)").arg(test) : test,
                DbSqlType::Integer, x.positional);
  }

  // Round(x, places): half away from zero, as SQL Server rounds; an amount
  // stays an amount (its count rounded to a multiple of 10^(4 - places)), a
  // whole number a whole number; places below zero round to tens, hundreds.
  Ex roundCall(const Ex& name, const QList<Ex>& args) {
    const QString fn = name.sql;
    if (args.size() == 3)
      refuse(QStringLiteral("Round with a third argument"));
    arity(fn, args, 2);
    if (!args[1].constant)
      refuse(QStringLiteral("Round to places that are not a whole number written out"));
    const qint64 places = *args[1].constant;
    const Ex x = asMoney(args[0]);
    auto result = [&](const QString& sql, DbSqlType type) { return make(name.lead, sql, type, x.positional); };
    if (x.isNull)
      return result(x.sql, DbSqlType::Unknown);
    if (x.type == DbSqlType::Text || x.type == DbSqlType::DateTime)
      refuse(QStringLiteral("Round of a value that is not a number"));
    const QString v = wrapped(x);
    if (x.type == DbSqlType::Money || x.type == DbSqlType::Integer) {
      // The low digits of the count or number to round away.
      const qint64 digits = (x.type == DbSqlType::Money ? 4 : 0) - places;
      if (digits <= 0)
        return result(x.sql, x.type);
      if (digits > 18)
        return result(QStringLiteral("(%1 * 0)").arg(v), x.type);
      if (d_.isPostgreSQL())
        return result(QStringLiteral("CAST(round(CAST(%1 AS NUMERIC), %2) AS BIGINT)").arg(v).arg(-digits), x.type);
      const QString m = QLatin1Char('1') + QString(int(digits), QLatin1Char('0'));
      return result(QStringLiteral("(zsf_MoneyMulDiv(%1, 1, %2) * %2)").arg(x.sql, m), x.type);
    }
    if (places < -18)
      return result(QStringLiteral("(%1 * 0)").arg(v), x.type);
    if (d_.isPostgreSQL()) {
      const QString r = QStringLiteral("round(CAST(%1 AS NUMERIC), %2)").arg(v).arg(places);
      return result(x.type == DbSqlType::Float ? QStringLiteral("CAST(%1 AS %2)").arg(r, d_.floatType()) : r, x.type);
    }
    if (places >= 0)
      return result(QStringLiteral("round(%1, %2)").arg(v).arg(places), x.type);
    const QString m = QStringLiteral("1e%1").arg(-places);
    return result(QStringLiteral("(round(%1 / %2) * %2)").arg(v, m), x.type);
  }

  // DateAdd and DateDiff by day, month or year.
  Ex dateCall(const Ex& name) {
    const QString fn = name.sql;
    const QString low = fn.toLower();
    auto result = [&](const QString& sql, DbSqlType type, bool positional) {
      return make(name.lead, sql, type, positional);
    };
    expectSym("(");
    const Part part = datePart(fn);
    expectSym(",");
    Ex a = orExpr();
    expectSym(",");
    Ex b = orExpr();
    expectSym(")");
    const bool positional = a.positional || b.positional;
    if (low == QLatin1String("dateadd"))
      return result(dateAdd(part, a, asDate(b, fn)), DbSqlType::DateTime, positional);
    return result(dateDiff(part, asDate(a, fn), asDate(b, fn)), DbSqlType::Integer, positional);
  }

  Ex aggregateCall(const Ex& name) {
    const QString fn = name.sql;
    const QString low = fn.toLower();
    auto result = [&](const QString& sql, DbSqlType type, bool positional) {
      return make(name.lead, sql, type, positional);
    };
    QString s = fn + expectSym("(");
    if (low == QLatin1String("count") && isSym("*")) {
      s += take();
      s += expectSym(")");
      return result(s, DbSqlType::Integer, false);
    }
    if (isWord("distinct") || isWord("all"))
      s += take();
    Ex x = orExpr();
    s += full(x) + expectSym(")");
    if (isWord("over"))
      refuse(QStringLiteral("%1 ... over").arg(fn));
    const DbSqlType type = low == QLatin1String("count") ? DbSqlType::Integer
                           : low == QLatin1String("avg") && x.type == DbSqlType::Integer ? DbSqlType::Float
                                                                                          : x.type;
    Ex r = result(s, type, x.positional);
    r.numericSum = low == QLatin1String("sum") && type != DbSqlType::Float;
    return r;
  }

  // LTrim(Str(x)): the number rounded to a whole one, as text.
  Ex lTrimStrCall(const Ex& name) {
    auto result = [&](const QString& sql, DbSqlType type, bool positional) {
      return make(name.lead, sql, type, positional);
    };
    p_ += 2;
    QList<Ex> args = arguments();
    expectSym(")");
    arity(QStringLiteral("LTrim(Str)"), args, 1);
    Ex x = args[0];
    if (x.type == DbSqlType::Text || x.type == DbSqlType::DateTime)
      refuse(QStringLiteral("Str of a value that is not a number"));
    const QString v = x.type == DbSqlType::Money
                          ? QStringLiteral("(CAST(%1 AS %2) / 10000)").arg(wrapped(x), d_.floatType())
                          : x.sql;
    // round() of PostgreSQL's numeric, like SQLite's, takes a half away from zero.
    const QString r =
        d_.isPostgreSQL() ? QStringLiteral("round(CAST(%1 AS NUMERIC))").arg(v) : QStringLiteral("round(%1)").arg(v);
    return result(QStringLiteral("CAST(CAST(%1 AS BIGINT) AS TEXT)").arg(r), DbSqlType::Text, x.positional);
  }

  // IsNull, Coalesce and NullIf: the arguments share one type.
  Ex nullCall(const Ex& name, QList<Ex>& args) {
    const QString fn = name.sql;
    const QString low = fn.toLower();
    auto result = [&](const QString& sql, DbSqlType type, bool positional) {
      return make(name.lead, sql, type, positional);
    };
    const bool positional = anyPositional(args);
    if (low == QLatin1String("isnull") || low == QLatin1String("nullif"))
      arity(fn, args, 2);
    if (args.size() < 2)
      arity(fn, args, 2);
    DbSqlType type = DbSqlType::Unknown;
    for (int i = 0; i < args.size(); ++i)
      for (int j = 0; j < args.size(); ++j)
        if (i != j)
          fit(args[i], args[j]);
    // The first argument that is not a literal decides, even when its type
    // is unknown: a literal beside it says nothing of it.
    bool decided = false;
    for (const Ex& a : args)
      if (!decided && !a.isNull && a.number.isEmpty() && !a.isText) {
        type = a.type;
        decided = true;
      }
    for (const Ex& a : args)
      if (!decided && !a.isNull) {
        type = a.type;
        decided = true;
      }
    const QString f = low == QLatin1String("nullif") ? fn : QStringLiteral("coalesce");
    // NullIf(x, ''): an empty text counts as no value, whatever x holds.
    if (low == QLatin1String("nullif") && (args[0].isText || args[1].isText))
      return result(QStringLiteral("%1(%2)").arg(f, textOperands(args)), DbSqlType::Text, positional);
    return result(QStringLiteral("%1(%2)").arg(f, joined(args)), type, positional);
  }

  // The text functions and the rest; an unknown function is refused.
  Ex scalarCall(const Ex& name, const QList<Ex>& args) {
    const QString fn = name.sql;
    const QString low = fn.toLower();
    auto result = [&](const QString& sql, DbSqlType type, bool positional) {
      return make(name.lead, sql, type, positional);
    };
    const bool positional = anyPositional(args);
    if (low == QLatin1String("char")) {
      arity(fn, args, 1);
      return result(QStringLiteral("%1(%2)").arg(d_.isPostgreSQL() ? QStringLiteral("chr") : QStringLiteral("char"),
                                                 args[0].sql),
                    DbSqlType::Text, positional);
    }
    if (low == QLatin1String("datalength")) {
      // Bytes as SQL Server stores them: a text two per character (its
      // wide texts), a binary value its own length.
      arity(fn, args, 1);
      const QString x = twice(args[0], fn).sql;
      if (d_.isPostgreSQL())
        return result(QStringLiteral("(case when pg_typeof(%1) = 'bytea'::regtype then octet_length((%1)::bytea) "
                                     "else 2 * char_length((%1)::text) end)")
                          .arg(x),
                      DbSqlType::Integer, positional);
      return result(QStringLiteral("(case when typeof(%1) = 'text' then 2 * length(%1) else length(%1) end)").arg(x),
                    DbSqlType::Integer, positional);
    }
    if (low == QLatin1String("len")) {
      arity(fn, args, 1);
      return result(QStringLiteral("length(rtrim(%1))").arg(asText(args[0], fn)), DbSqlType::Integer, positional);
    }
    if (low == QLatin1String("substring")) {
      arity(fn, args, 3);
      return result(QStringLiteral("substr(%1, %2, %3)").arg(asText(args[0], fn), args[1].sql, args[2].sql),
                    DbSqlType::Text, positional);
    }
    if (low == QLatin1String("left")) {
      arity(fn, args, 2);
      return result(QStringLiteral("substr(%1, 1, %2)").arg(asText(args[0], fn), args[1].sql), DbSqlType::Text,
                    positional);
    }
    if (low == QLatin1String("right")) {
      arity(fn, args, 2);
      const QString x = asText(args[0], fn);
      if (d_.isPostgreSQL())
        return result(QStringLiteral("right(%1, %2)").arg(x, args[1].sql), DbSqlType::Text, positional);
      twice(args[0], fn);
      return result(QStringLiteral("substr(%1, max(length(%1) - (%2) + 1, 1))").arg(x, args[1].sql),
                    DbSqlType::Text, positional);
    }
    if (low == QLatin1String("charindex")) {
      if (args.size() == 3)
        refuse(QStringLiteral("CharIndex with a start position"));
      arity(fn, args, 2);
      return result(QStringLiteral("%1(%2, %3)")
                        .arg(d_.isPostgreSQL() ? QStringLiteral("strpos") : QStringLiteral("instr"),
                             asText(args[1], fn), asText(args[0], fn)),
                    DbSqlType::Integer, positional);
    }
    if (low == QLatin1String("upper") || low == QLatin1String("lower") || low == QLatin1String("ltrim") ||
        low == QLatin1String("rtrim") || low == QLatin1String("replace")) {
      arity(fn, args, low == QLatin1String("replace") ? 3 : 1);
      for (const Ex& a : args)
        if (a.type != DbSqlType::Text && a.type != DbSqlType::Unknown)
          refuse(QStringLiteral("%1 of a value that is not a text").arg(fn));
      return result(QStringLiteral("%1(%2)").arg(fn, textOperands(args)), DbSqlType::Text, positional);
    }
    if (low == QLatin1String("abs")) {
      arity(fn, args, 1);
      Ex r = result(QStringLiteral("%1(%2)").arg(fn, joined(args)), args[0].type, positional);
      if (!args[0].moneySql.isEmpty())
        r.moneySql = QStringLiteral("abs(%1)").arg(args[0].moneySql);
      if (args[0].isRatio()) {
        r.ratioNum = QStringLiteral("abs(%1)").arg(args[0].ratioNum);
        r.ratioDen = QStringLiteral("abs(%1)").arg(args[0].ratioDen);
      }
      return r;
    }
    // The sign as a whole number, of an amount by its stored count (the
    // same sign), null for null; neither backend has one sign function.
    if (low == QLatin1String("sign")) {
      arity(fn, args, 1);
      if (args[0].positional)
        refuse(QStringLiteral("Sign of a parameter"));
      const QString x = args[0].moneySql.isEmpty() ? args[0].sql : args[0].moneySql;
      return result(QStringLiteral("(case when %1 > 0 then 1 when %1 < 0 then -1 when %1 = 0 then 0 end)").arg(x),
                    DbSqlType::Integer, false);
    }
    // The system's own scalar functions exist on both backends; those the
    // definitions compute with have their types.
    if (low.startsWith(QLatin1String("zsf_"))) {
      if (functions_.contains(low))
        refuseMaskedReader(fn);
      static const QHash<QString, DbSqlType> typed = {{QStringLiteral("zsf_signedamount"), DbSqlType::Money},
                                                      {QStringLiteral("zsf_signedprice"), DbSqlType::Money},
                                                      {QStringLiteral("zsf_moneymul"), DbSqlType::Money},
                                                      {QStringLiteral("zsf_moneydiv"), DbSqlType::Money},
                                                      {QStringLiteral("zsf_moneymuldiv"), DbSqlType::Money},
                                                      {QStringLiteral("zsf_transkindisext"), DbSqlType::Integer}};
      QList<Ex> amounts;
      for (const Ex& a : args)
        amounts << asMoney(a);
      return result(QStringLiteral("%1(%2)").arg(fn, joined(amounts)), typed.value(low, DbSqlType::Unknown),
                    positional);
    }
    refuse(QStringLiteral("the function %1").arg(fn));
  }

  // A type of Cast and Convert with its length, if any (0: none, -1: max).
  std::pair<DbSqlType, int> typeName() {
    if (cur().kind != DbSqlTokenKind::Word)
      refuse(QStringLiteral("\"%1\" where a type belongs").arg(cur().text));
    const QString w = cur().text.toLower();
    ++p_;
    int length = 0;
    if (isSym("(")) {
      ++p_;
      if (isWord("max"))
        length = -1;
      else if (cur().kind == DbSqlTokenKind::Number)
        length = cur().text.toInt();
      else
        refuse(QStringLiteral("the type %1(%2)").arg(w, cur().text));
      ++p_;
      if (isSym(",")) {
        ++p_;
        ++p_;
      }
      expectSym(")");
    }
    static const QHash<QString, DbSqlType> types = {
        {"money", DbSqlType::Money},        {"smallmoney", DbSqlType::Money},   {"float", DbSqlType::Float},
        {"real", DbSqlType::Float},         {"nvarchar", DbSqlType::Text},      {"varchar", DbSqlType::Text},
        {"nchar", DbSqlType::Text},         {"char", DbSqlType::Text},          {"datetime", DbSqlType::DateTime},
        {"smalldatetime", DbSqlType::DateTime}, {"datetime2", DbSqlType::DateTime}, {"int", DbSqlType::Integer},
        {"integer", DbSqlType::Integer},    {"bigint", DbSqlType::Integer},     {"smallint", DbSqlType::Integer},
        {"tinyint", DbSqlType::Integer}};
    const auto it = types.find(w);
    if (it == types.end())
      refuse(QStringLiteral("the type %1").arg(w));
    if (it.value() == DbSqlType::Text && length == 0)
      length = 30;  // SQL Server's length when none is written
    if (it.value() != DbSqlType::Text)
      length = 0;
    return {it.value(), length};
  }

  QString castTo(const Ex& x, DbSqlType target, int length, const QString& fn) const {
    const char* names[] = {"", "text", "integer", "float", "money", "datetime"};
    auto cannot = [&]() -> QString {
      refuse(QStringLiteral("%1 to %2 of %3").arg(fn, QLatin1String(names[int(target)]), x.sql));
    };
    if (x.isNull) {
      switch (target) {
        case DbSqlType::Money: return QStringLiteral("CAST(NULL AS %1)").arg(d_.moneyType());
        case DbSqlType::Float: return QStringLiteral("CAST(NULL AS %1)").arg(d_.floatType());
        case DbSqlType::DateTime: return QStringLiteral("CAST(NULL AS %1)").arg(d_.dateTimeType());
        case DbSqlType::Integer: return QStringLiteral("CAST(NULL AS BIGINT)");
        default: return QStringLiteral("CAST(NULL AS TEXT)");
      }
    }
    switch (target) {
      case DbSqlType::Money:
        if (!x.moneySql.isEmpty())
          return asMoney(x).sql;
        if (x.type == DbSqlType::Money)
          return x.numericSum && d_.isPostgreSQL() ? QStringLiteral("CAST(%1 AS %2)").arg(x.sql, d_.moneyType())
                                                   : x.sql;
        if (!x.number.isEmpty())
          return moneyLiteral(x.number);
        if (x.isText && !x.text.trimmed().isEmpty())
          return moneyLiteral(x.text.trimmed());
        if (x.type == DbSqlType::Integer)
          return QStringLiteral("(CAST(%1 AS BIGINT) * 10000)").arg(wrapped(x));
        if (x.type == DbSqlType::Float)
          return QStringLiteral("CAST(round(%1 * 10000) AS BIGINT)").arg(wrapped(x));
        return cannot();
      case DbSqlType::Float:
        if (x.type == DbSqlType::Money)
          return QStringLiteral("(CAST(%1 AS %2) / 10000)").arg(x.sql, d_.floatType());
        if (x.type == DbSqlType::DateTime)
          return cannot();
        return QStringLiteral("CAST(%1 AS %2)").arg(x.sql, d_.floatType());
      case DbSqlType::Text: {
        if (x.type != DbSqlType::Text && x.type != DbSqlType::Integer && x.type != DbSqlType::Unknown)
          return cannot();
        const QString s = x.type == DbSqlType::Text ? x.sql : QStringLiteral("CAST(%1 AS TEXT)").arg(x.sql);
        return length > 0 ? QStringLiteral("substr(%1, 1, %2)").arg(s, QString::number(length)) : s;
      }
      case DbSqlType::DateTime:
        if (x.isText)
          return dateLiteral(x.text);
        if (x.type == DbSqlType::DateTime)
          return x.sql;
        if (x.type != DbSqlType::Text && x.type != DbSqlType::Unknown)
          return cannot();
        return d_.isPostgreSQL() ? QStringLiteral("CAST(%1 AS %2)").arg(x.sql, d_.dateTimeType())
                                 : QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', %1)").arg(x.sql);
      case DbSqlType::Integer:
        if (x.type == DbSqlType::Integer)
          return x.sql;
        if (x.type == DbSqlType::Money || x.type == DbSqlType::DateTime)
          return cannot();
        // SQL Server cuts the fraction off; PostgreSQL's cast would round.
        return d_.isPostgreSQL() ? QStringLiteral("CAST(trunc(CAST(%1 AS NUMERIC)) AS BIGINT)").arg(x.sql)
                                 : QStringLiteral("CAST(%1 AS INTEGER)").arg(x.sql);
      default: return cannot();
    }
  }

  QString dateAdd(Part part, const Ex& n, const Ex& date) const {
    const QString d = wrapped(date);
    if (d_.isPostgreSQL()) {
      const char* unit = part == Part::Day ? "day" : part == Part::Month ? "month" : "year";
      return QStringLiteral("(%1 + (%2) * INTERVAL '1 %3')").arg(d, n.sql, QLatin1String(unit));
    }
    twice(date, QStringLiteral("DateAdd"));
    if (part == Part::Day)
      return QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', %1, (%2) || ' days')").arg(d, n.sql);
    // A month later than 31 January is the last day of February, as on SQL
    // Server; SQLite's own modifier would run on into March.
    twice(n, QStringLiteral("DateAdd"));
    const QString months = part == Part::Month ? n.sql : QStringLiteral("(%1) * 12").arg(n.sql);
    return QStringLiteral(
               "(min(date(%1, 'start of month', (%2) || ' months',"
               " (CAST(strftime('%d', %1) AS INTEGER) - 1) || ' days'),"
               " date(%1, 'start of month', (%2) || ' months', '+1 months', '-1 days')) || strftime(' %H:%M:%f', %1))")
        .arg(d, months);
  }

  QString dateDiff(Part part, const Ex& a, const Ex& b) const {
    const QString x = wrapped(a), y = wrapped(b);
    if (d_.isPostgreSQL()) {
      if (part == Part::Day)
        return QStringLiteral("(CAST(%2 AS DATE) - CAST(%1 AS DATE))").arg(x, y);
      const QString years = QStringLiteral("(EXTRACT(YEAR FROM %2) - EXTRACT(YEAR FROM %1))").arg(x, y);
      if (part == Part::Year)
        return QStringLiteral("CAST(%1 AS INTEGER)").arg(years);
      return QStringLiteral("CAST(%1 * 12 + EXTRACT(MONTH FROM %3) - EXTRACT(MONTH FROM %2) AS INTEGER)")
          .arg(years, x, y);
    }
    if (part == Part::Day)
      return QStringLiteral("CAST(julianday(date(%2)) - julianday(date(%1)) AS INTEGER)").arg(x, y);
    twice(a, QStringLiteral("DateDiff"));
    twice(b, QStringLiteral("DateDiff"));
    const QString years =
        QStringLiteral("(CAST(strftime('%Y', %2) AS INTEGER) - CAST(strftime('%Y', %1) AS INTEGER))").arg(x, y);
    if (part == Part::Year)
      return years;
    return QStringLiteral("(%1 * 12 + CAST(strftime('%m', %3) AS INTEGER) - CAST(strftime('%m', %2) AS INTEGER))")
        .arg(years, x, y);
  }

  const DbDialect& d_;
  const DbSqlTypes& types_;
  const DbTableFunctions& functions_;
  const DbTableMasks& masks_;
  const QVector<FunctionCall>& given_;
  QVector<FunctionCall> calls_;
  QVector<Tok> toks_;
  Tok end_;
  int p_ = 0;
  // The columns of derived tables: read in the last reading (derived_),
  // found in this one (found_); recordNext_ marks the next select list as a
  // derived table's.
  DbSqlTypes derived_, found_;
  bool recordNext_ = false;
  bool collecting_ = false;
  bool skippedFunction_ = false;
};

// The translations made last: a report asks again for the statements it
// asked before, and reading them afresh each time costs more than the
// lookup. A translation is decided by the text, the backend, the declared
// types, the names of the caller's table functions and the rows those
// functions give: the functions are the caller's, of the moment, so a kept
// translation that took their rows keeps its calls too, and serves again
// only after the same calls have given the same rows now. Bounded by the
// characters held, oldest used first out.
class TranslationCache {
 public:
  static QString key(const QString& text, DbBackend backend, const DbSqlTypes& types,
                     const DbTableFunctions& functions) {
    // Each name with its length before it, so that no two choices read alike.
    const auto named = [](const QString& name) { return QString::number(name.size()) + QLatin1Char(':') + name; };
    QStringList declared;
    declared.reserve(types.size());
    for (auto t = types.constBegin(); t != types.constEnd(); ++t)
      declared << named(t.key()) + QString::number(int(t.value()));
    std::sort(declared.begin(), declared.end());
    QStringList names;
    for (const QString& name : functions.keys())
      names << named(name);
    std::sort(names.begin(), names.end());
    return QString::number(int(backend)) + QLatin1Char(';') + QString::number(declared.size()) + QLatin1Char(';') +
           declared.join(QString()) + QString::number(names.size()) + QLatin1Char(';') + names.join(QString()) + text;
  }

  struct Kept {
    QString sql;
    QVector<FunctionCall> calls;
  };

  bool find(const QString& key, Kept& kept) {
    QMutexLocker l(&mutex_);
    if (const Kept* hit = cache_.object(key)) {
      kept = *hit;
      return true;
    }
    return false;
  }

  void keep(const QString& key, const QString& sql, const QVector<FunctionCall>& calls) {
    qsizetype cost = key.size() + sql.size();
    for (const FunctionCall& c : calls)
      cost += c.name.size() + c.rows.size();
    QMutexLocker l(&mutex_);
    // A text beyond the bound is simply not kept.
    cache_.insert(key, new Kept{sql, calls}, qMax<qsizetype>(1, cost));
  }

 private:
  QMutex mutex_;
  QCache<QString, Kept> cache_{kMaxChars};
  static constexpr qsizetype kMaxChars = 4 * 1024 * 1024;
};

TranslationCache& translations() {
  static TranslationCache c;
  return c;
}

}  // namespace

QString DbDialect::translate(const QString& sqlServerText, const DbSqlTypes& types) const {
  return translate(sqlServerText, types, {});
}

QString DbDialect::translate(const QString& sqlServerText, const DbSqlTypes& types,
                             const DbTableFunctions& functions) const {
  return translate(sqlServerText, types, functions, {});
}

QString DbDialect::translate(const QString& sqlServerText, const DbSqlTypes& types, const DbTableFunctions& functions,
                             const DbTableMasks& masks) const {
  // A masked translation holds the caller's rows: it is never kept, and
  // never taken from what a translation without them kept.
  const QString key = masks.isEmpty() ? TranslationCache::key(sqlServerText, backend_, types, functions) : QString();
  TranslationCache::Kept kept;
  QVector<FunctionCall> now;
  if (!key.isEmpty() && translations().find(key, kept)) {
    // The calls a text makes follow from the text alone (their rows go
    // into the statement as they are): the same calls are asked again, in
    // the same order, and the kept statement serves when every one gives
    // the rows it gave then. Otherwise the text is read again with the
    // rows just given, so that no function is asked twice.
    now = kept.calls;
    bool same = true;
    for (FunctionCall& c : now) {
      const auto f = functions.constFind(c.name);
      if (f == functions.cend()) {
        now.clear();
        same = false;
        break;
      }
      QString rows = (*f)(c.args);
      same = same && rows == c.rows;
      c.rows = std::move(rows);
    }
    if (same)
      return kept.sql;
  }
  Translator t(sqlServerText, *this, types, functions, masks, now);
  const QString sql = t.statement();
  if (!key.isEmpty())
    translations().keep(key, sql, t.calls());
  return sql;
}
