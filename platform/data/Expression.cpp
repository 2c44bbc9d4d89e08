/*
 * Turns expression text into a tree of ExprNode and computes values from that tree. Parser runs
 * once per text and asks the resolver for the index and type of each field; after that Eval walks
 * the tree and fetches fields through the caller's reader, so one parsed expression can serve many
 * rows. Evaluate and Matches make a single walk, while EvaluateAggregate first accumulates over
 * the rows and then walks the tree with the finished aggregates at hand. CompareValues supplies
 * the ordering that comparisons, IN, MIN and MAX share.
 */
#include "platform/data/Expression.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

#include <QRegularExpression>
#include <cmath>

namespace vivur::data {

enum class Op {
  Lit, Field, Or, And, Not, Eq, Ne, Lt, Gt, Le, Ge, IsNull, IsNotNull, Like, NotLike, In, NotIn,
  Add, Sub, Mul, Div, Neg, Func, Agg
};

// The layout of kids depends on op: binary operators hold left at 0 and right at 1, IN holds the
// tested value at 0 and the list after it, and COUNT(*) has no kids at all, so check star before
// reading kids[0].
struct ExprNode {
  Op op = Op::Lit;
  QVariant value;             // literal
  int field = -1;             // field index
  // Set by the resolver for Field nodes only; coerce reads it to decide whether text must become a
  // date.
  TFieldType type = TFieldType::ftUnknown;
  QString name;               // function or aggregate name
  bool star = false;          // COUNT(*)
  std::vector<std::unique_ptr<ExprNode>> kids;
};

namespace {

bool isCurr(const QVariant& v) { return v.userType() == qMetaTypeId<Currency>(); }
bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }
// Booleans count as integers here, so TRUE + 1 gives 2.
bool isIntegral(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Bool:
      return true;
    default:
      return false;
  }
}
bool isNumber(const QVariant& v) {
  return isCurr(v) || isIntegral(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}
double num(const QVariant& v) {
  if (isCurr(v))
    return v.value<Currency>().toDouble();
  if (isText(v))
    return double(StrToFloat(v.toString()));
  return v.toDouble();
}

// Recursive descent with one token of lookahead. Each level calls the next tighter one: OR, AND,
// NOT, comparison, + and -, * and /, unary minus, primary. On entry to a level the current token
// is already in tok_ and text_; on return they hold the first token the level did not use.
class Parser {
 public:
  Parser(const QString& t, const TExpression::Resolver& r) : s_(t), resolve_(r) {}

  std::unique_ptr<ExprNode> parse() {
    next();
    auto n = parseOr();
    // A complete expression may still be followed by leftovers, as in "a = 1 b"; without this test
    // the tail would be dropped silently.
    if (tok_ != Tok::End)
      fail(QStringLiteral("unexpected '%1'").arg(text_));
    return n;
  }

 private:
  enum class Tok { End, Num, Str, Ident, Sym };
  [[noreturn]] void fail(const QString& why) {
    throw EDatabaseError(QStringLiteral("Invalid expression \"%1\": %2").arg(s_, why));
  }
  void next() {
    while (i_ < s_.size() && s_[i_].isSpace())
      ++i_;
    if (i_ >= s_.size()) {
      tok_ = Tok::End;
      text_.clear();
      return;
    }
    QChar c = s_[i_];
    if (c.isDigit() || (c == QLatin1Char('.') && i_ + 1 < s_.size() && s_[i_ + 1].isDigit())) {
      int b = i_;
      // Takes dots freely, so "1.2.3" becomes one token that parsePrimary then refuses as a bad
      // number.
      while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == QLatin1Char('.')))
        ++i_;
      tok_ = Tok::Num;
      text_ = s_.mid(b, i_ - b);
      return;
    }
    if (c == QLatin1Char('\'')) {
      QString out;
      ++i_;
      for (;;) {
        if (i_ >= s_.size())
          fail(QStringLiteral("unterminated text"));
        if (s_[i_] == QLatin1Char('\'')) {
          // A doubled quote stands for one quote inside the text: 'it''s' yields it's. A single
          // one ends the literal.
          if (i_ + 1 < s_.size() && s_[i_ + 1] == QLatin1Char('\'')) {
            out += QLatin1Char('\'');
            i_ += 2;
            continue;
          }
          ++i_;
          break;
        }
        out += s_[i_++];
      }
      tok_ = Tok::Str;
      text_ = out;
      return;
    }
    // Brackets allow names with spaces or names equal to keywords. The name runs to the first ']',
    // and bracket_ keeps kw from matching it, so [And] is a field and not an operator.
    if (c == QLatin1Char('[')) {
      int e = s_.indexOf(QLatin1Char(']'), i_);
      if (e < 0)
        fail(QStringLiteral("missing ']'"));
      tok_ = Tok::Ident;
      text_ = s_.mid(i_ + 1, e - i_ - 1);
      bracket_ = true;
      i_ = e + 1;
      return;
    }
    if (c.isLetter() || c == QLatin1Char('_')) {
      int b = i_;
      // Dots belong to the name, so a qualified name such as T.Qty reaches the resolver as one
      // piece.
      while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == QLatin1Char('_') || s_[i_] == QLatin1Char('.')))
        ++i_;
      tok_ = Tok::Ident;
      text_ = s_.mid(b, i_ - b);
      bracket_ = false;
      return;
    }
    static const char* two[] = {"<>", "<=", ">=", "!="};
    // Two-character operators must be tried before single characters, or "<=" would split into "<"
    // and "=".
    for (const char* t : two)
      if (s_.mid(i_, 2) == QLatin1String(t)) {
        tok_ = Tok::Sym;
        text_ = QLatin1String(t);
        i_ += 2;
        return;
      }
    if (QStringLiteral("=<>+-*/(),").contains(c)) {
      tok_ = Tok::Sym;
      text_ = c;
      ++i_;
      return;
    }
    fail(QStringLiteral("unexpected character '%1'").arg(c));
  }
  bool kw(const char* w) const { return tok_ == Tok::Ident && !bracket_ && text_.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; }
  bool sym(const char* w) const { return tok_ == Tok::Sym && text_ == QLatin1String(w); }
  void expect(const char* w) {
    if (!sym(w))
      fail(QStringLiteral("'%1' expected").arg(QLatin1String(w)));
    next();
  }
  // Takes ownership of the operands. A null b makes a one-kid node, which the unary operators and
  // the start of an IN list rely on.
  static std::unique_ptr<ExprNode> make(Op op, std::unique_ptr<ExprNode> a, std::unique_ptr<ExprNode> b = nullptr) {
    auto n = std::make_unique<ExprNode>();
    n->op = op;
    n->kids.push_back(std::move(a));
    if (b)
      n->kids.push_back(std::move(b));
    return n;
  }
  std::unique_ptr<ExprNode> parseOr() {
    auto l = parseAnd();
    while (kw("OR")) {
      next();
      l = make(Op::Or, std::move(l), parseAnd());
    }
    return l;
  }
  std::unique_ptr<ExprNode> parseAnd() {
    auto l = parseNot();
    while (kw("AND")) {
      next();
      l = make(Op::And, std::move(l), parseNot());
    }
    return l;
  }
  // NOT sits above the comparisons, so NOT a = 1 means NOT (a = 1). The recursion accepts repeated
  // NOTs.
  std::unique_ptr<ExprNode> parseNot() {
    if (kw("NOT")) {
      next();
      return make(Op::Not, parseNot());
    }
    return parseCmp();
  }
  // Accepts at most one comparison and does not loop: in "a < b < c" the second "<" is left over
  // and the caller reports it as unexpected.
  std::unique_ptr<ExprNode> parseCmp() {
    auto l = parseAdd();
    static const std::pair<const char*, Op> ops[] = {{"=", Op::Eq}, {"<>", Op::Ne}, {"!=", Op::Ne}, {"<", Op::Lt},
                                                     {">", Op::Gt}, {"<=", Op::Le}, {">=", Op::Ge}};
    for (auto& [t, op] : ops)
      if (sym(t)) {
        next();
        return make(op, std::move(l), parseAdd());
      }
    if (kw("IS")) {
      next();
      bool neg = false;
      if (kw("NOT")) {
        neg = true;
        next();
      }
      if (!kw("NULL"))
        fail(QStringLiteral("NULL expected"));
      next();
      return make(neg ? Op::IsNotNull : Op::IsNull, std::move(l));
    }
    // This NOT follows an operand, as in a NOT LIKE 'x%'; the prefix form was already taken by
    // parseNot.
    bool neg = false;
    if (kw("NOT")) {
      neg = true;
      next();
      if (!kw("LIKE") && !kw("IN"))
        fail(QStringLiteral("LIKE or IN expected"));
    }
    if (kw("LIKE")) {
      next();
      return make(neg ? Op::NotLike : Op::Like, std::move(l), parseAdd());
    }
    if (kw("IN")) {
      next();
      expect("(");
      // Starts with the tested value alone; the list items are appended behind it. An empty list
      // fails in parsePrimary, which finds ")" where a value must stand.
      auto n = make(neg ? Op::NotIn : Op::In, std::move(l));
      for (;;) {
        n->kids.push_back(parseAdd());
        if (sym(",")) {
          next();
          continue;
        }
        break;
      }
      expect(")");
      return n;
    }
    return l;
  }
  // The loop makes the operators left-associative: 10 - 3 - 2 becomes (10 - 3) - 2 = 5. Recursing
  // on the right would give 9.
  std::unique_ptr<ExprNode> parseAdd() {
    auto l = parseMul();
    for (;;) {
      if (sym("+")) {
        next();
        l = make(Op::Add, std::move(l), parseMul());
      } else if (sym("-")) {
        next();
        l = make(Op::Sub, std::move(l), parseMul());
      } else {
        return l;
      }
    }
  }
  std::unique_ptr<ExprNode> parseMul() {
    auto l = parseUnary();
    for (;;) {
      if (sym("*")) {
        next();
        l = make(Op::Mul, std::move(l), parseUnary());
      } else if (sym("/")) {
        next();
        l = make(Op::Div, std::move(l), parseUnary());
      } else {
        return l;
      }
    }
  }
  // Negative numbers have no token of their own: -5 becomes Neg over the literal 5. It binds
  // tighter than "*", so -2 * 3 is (-2) * 3.
  std::unique_ptr<ExprNode> parseUnary() {
    if (sym("-")) {
      next();
      return make(Op::Neg, parseUnary());
    }
    return parsePrimary();
  }
  std::unique_ptr<ExprNode> parsePrimary() {
    auto n = std::make_unique<ExprNode>();
    if (tok_ == Tok::Num) {
      bool ok = false;
      // Whole numbers stay 64-bit integers, so that arithmetic with Currency remains exact. Text
      // with a decimal point, or too large for 64 bits, falls back to double.
      qlonglong i = text_.toLongLong(&ok);
      if (ok) {
        n->value = i;
      } else {
        double d = text_.toDouble(&ok);
        if (!ok)
          fail(QStringLiteral("bad number '%1'").arg(text_));
        n->value = d;
      }
      next();
      return n;
    }
    if (tok_ == Tok::Str) {
      n->value = text_;
      next();
      return n;
    }
    if (sym("(")) {
      next();
      auto e = parseOr();
      expect(")");
      return e;
    }
    if (tok_ != Tok::Ident)
      fail(tok_ == Tok::End ? QStringLiteral("unexpected end") : QStringLiteral("unexpected '%1'").arg(text_));
    if (kw("NULL") || kw("TRUE") || kw("FALSE")) {
      n->value = kw("NULL") ? QVariant() : QVariant(kw("TRUE"));
      next();
      return n;
    }
    QString name = text_;
    bool bracketed = bracket_;
    next();
    // Only an unbracketed name can be a call; its name is stored in upper case because evaluation
    // compares it with upper-case constants.
    if (!bracketed && sym("(")) {
      next();
      n->name = name.toUpper();
      static const QStringList aggs = {QStringLiteral("SUM"), QStringLiteral("COUNT"), QStringLiteral("AVG"),
                                       QStringLiteral("MIN"), QStringLiteral("MAX")};
      static const QStringList funcs = {
          QStringLiteral("UPPER"), QStringLiteral("LOWER"), QStringLiteral("TRIM"), QStringLiteral("TRIMLEFT"),
          QStringLiteral("TRIMRIGHT"), QStringLiteral("SUBSTRING"), QStringLiteral("YEAR"), QStringLiteral("MONTH"),
          QStringLiteral("DAY"), QStringLiteral("HOUR"), QStringLiteral("MINUTE"), QStringLiteral("SECOND"),
          QStringLiteral("DATE"), QStringLiteral("TIME"), QStringLiteral("GETDATE")};
      if (aggs.contains(n->name)) {
        n->op = Op::Agg;
        if (sym("*") && n->name == QLatin1String("COUNT")) {
          n->star = true;
          next();
        } else {
          // The argument is a full expression, so SUM(Price * Qty) works. A nested aggregate also
          // parses, but evaluating it raises an error.
          n->kids.push_back(parseOr());
        }
        expect(")");
        return n;
      }
      if (!funcs.contains(n->name))
        fail(QStringLiteral("unknown function %1").arg(name));
      n->op = Op::Func;
      // The number of arguments is not checked here; Eval::func raises an error when it needs one
      // that is absent.
      if (!sym(")")) {
        for (;;) {
          n->kids.push_back(parseOr());
          if (sym(",")) {
            next();
            continue;
          }
          break;
        }
      }
      expect(")");
      return n;
    }
    n->op = Op::Field;
    // The node keeps the index and type, not the name, so the expression is valid only while the
    // reader uses the same field numbering as the resolver did.
    if (!resolve_ || !resolve_(name, n->field, n->type))
      fail(QStringLiteral("Field '%1' not found").arg(name));
    return n;
  }

  QString s_;
  // A reference, not a copy: the resolver must outlive the parser, which lives only for the
  // duration of TExpression::Parse.
  const TExpression::Resolver& resolve_;
  int i_ = 0;
  Tok tok_ = Tok::End;
  QString text_;
  bool bracket_ = false;
};

// Holds references only, so the expression and the reader must outlive it. It keeps no state
// between calls, and the same instance can run once per row.
struct Eval {
  const TExpression& ex;
  const TExpression::FieldReader& read;
  // Finished aggregate results by node; null while rows are being read, which makes any Agg node
  // reached then an error.
  const std::vector<std::pair<const ExprNode*, QVariant>>* aggs = nullptr;

  QVariant run(const ExprNode& n) const {
    switch (n.op) {
      case Op::Lit: return n.value;
      case Op::Field: return read(n.field);
      // The right side runs only when the left is not true, so a division by zero there raises
      // nothing if the left already decides. A null operand counts as false.
      case Op::Or: {
        QVariant a = run(*n.kids[0]);
        if (truth(a))
          return true;
        return truth(run(*n.kids[1]));
      }
      case Op::And: {
        if (!truth(run(*n.kids[0])))
          return false;
        return truth(run(*n.kids[1]));
      }
      case Op::Not: {
        QVariant a = run(*n.kids[0]);
        // NOT of null stays null, which Matches then treats as no match.
        return VarIsNull(a) ? QVariant() : QVariant(!truth(a));
      }
      case Op::IsNull: return VarIsNull(run(*n.kids[0]));
      case Op::IsNotNull: return !VarIsNull(run(*n.kids[0]));
      case Op::Eq: case Op::Ne: case Op::Lt: case Op::Gt: case Op::Le: case Op::Ge:
        return compareOp(n);
      case Op::Like: case Op::NotLike: {
        QVariant a = run(*n.kids[0]), b = run(*n.kids[1]);
        if (VarIsNull(a) || VarIsNull(b))
          return false;
        bool m = like(VarToStr(a), VarToStr(b));
        return n.op == Op::Like ? m : !m;
      }
      // A null value satisfies neither IN nor NOT IN. Null list items are skipped, and the loop
      // ends at the first match, leaving later items unevaluated.
      case Op::In: case Op::NotIn: {
        QVariant a = run(*n.kids[0]);
        if (VarIsNull(a))
          return false;
        bool found = false;
        for (size_t i = 1; i < n.kids.size() && !found; ++i) {
          QVariant b = coerce(run(*n.kids[i]), *n.kids[0]);
          found = !VarIsNull(b) && CompareValues(a, b, ex.CaseInsensitive) == 0;
        }
        return n.op == Op::In ? found : !found;
      }
      case Op::Add: case Op::Sub: case Op::Mul: case Op::Div: return arith(n);
      // Keeps the kind of number: Currency stays Currency and integers become 64-bit, while the
      // rest goes through double.
      case Op::Neg: {
        QVariant a = run(*n.kids[0]);
        if (VarIsNull(a))
          return a;
        if (isCurr(a))
          return QVariant::fromValue(-a.value<Currency>());
        if (isIntegral(a))
          return QVariant(-a.toLongLong());
        return QVariant(-num(a));
      }
      case Op::Func: return func(n);
      case Op::Agg:
        if (aggs)
          for (auto& [p, v] : *aggs)
            if (p == &n)
              return v;
        throw EDatabaseError(QStringLiteral("Aggregate %1 outside an aggregate expression").arg(n.name));
    }
    return QVariant();
  }

  static bool truth(const QVariant& v) { return !VarIsNull(v) && v.toBool(); }

  // A text literal against a date field reads as a date.
  QVariant coerce(const QVariant& v, const ExprNode& other) const {
    // Applies to any text value facing a plain date field, not to a date computed by a function.
    // The ISO form is tried first, so it wins when a text could be read in several ways;
    // unreadable text raises an error and does not count as unequal.
    if (other.op == Op::Field && IsDateTimeType(other.type) && isText(v)) {
      TDateTime d;
      QString s = v.toString();
      if (TryISOToDateTime(s, d) || TryStrToDateTime(s, d) || TryStrToDate(s, d))
        return d;
      throw EDatabaseError(QStringLiteral("'%1' is not a valid date").arg(s));
    }
    return v;
  }

  QVariant compareOp(const ExprNode& n) const {
    // Each side is converted with the other side in view, so the date field may stand left or
    // right.
    QVariant a = coerce(run(*n.kids[0]), *n.kids[1]);
    QVariant b = coerce(run(*n.kids[1]), *n.kids[0]);
    // As in SQL: a comparison with null is never true; IS NULL asks for it.
    if (VarIsNull(a) || VarIsNull(b))
      return false;
    // With PartialCompare, Name = 'Ab*' tests for the prefix "Ab", and <> negates that. The star
    // counts only in a literal on the right; a field value that ends in a star is compared as it
    // stands.
    if ((n.op == Op::Eq || n.op == Op::Ne) && ex.PartialCompare && isText(a) && isText(b) &&
        n.kids[1]->op == Op::Lit && b.toString().endsWith(QLatin1Char('*'))) {
      QString prefix = b.toString().chopped(1);
      bool m = a.toString().startsWith(prefix, ex.CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
      return n.op == Op::Eq ? m : !m;
    }
    int c = CompareValues(a, b, ex.CaseInsensitive);
    switch (n.op) {
      case Op::Eq: return c == 0;
      case Op::Ne: return c != 0;
      case Op::Lt: return c < 0;
      case Op::Gt: return c > 0;
      case Op::Le: return c <= 0;
      default: return c >= 0;
    }
  }

  // Translates the pattern into a regular expression one character at a time: 'A_1%' becomes A.1.*
  // while other characters are escaped, so a dot in the pattern matches only a dot.
  bool like(const QString& text, const QString& pattern) const {
    QString rx;
    for (QChar c : pattern) {
      if (c == QLatin1Char('%'))
        rx += QLatin1String(".*");
      else if (c == QLatin1Char('_'))
        rx += QLatin1Char('.');
      else
        rx += QRegularExpression::escape(QString(c));
    }
    // Anchored because LIKE must cover the whole text; otherwise 'b' would match "abc". The dot
    // option lets % run across line breaks, as memo texts may need.
    QRegularExpression re(QRegularExpression::anchoredPattern(rx),
                          (ex.CaseInsensitive ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption) |
                              QRegularExpression::DotMatchesEverythingOption);
    return re.match(text).hasMatch();
  }

  // The operand types choose the arithmetic, from exact to approximate: Currency, then 64-bit
  // integers, then double. A null operand gives null before any test for zero.
  QVariant arith(const ExprNode& n) const {
    QVariant a = run(*n.kids[0]), b = run(*n.kids[1]);
    if (VarIsNull(a) || VarIsNull(b))
      return QVariant();
    // Joins only when neither side is a number: 'a' + 'b' gives ab, but '5' + 2 falls through to
    // double and gives 7.
    if (n.op == Op::Add && (isText(a) || isText(b)) && !(isNumber(a) || isNumber(b)))
      return VarToStr(a) + VarToStr(b);
    // Stays exact only if each side is Currency or an integer; a double on either side moves the
    // whole operation to double.
    if ((isCurr(a) || isCurr(b)) && (isCurr(a) || isIntegral(a)) && (isCurr(b) || isIntegral(b))) {
      Currency x = VarToCurr(a), y = VarToCurr(b);
      switch (n.op) {
        case Op::Add: return QVariant::fromValue(x + y);
        case Op::Sub: return QVariant::fromValue(x - y);
        case Op::Mul: return QVariant::fromValue(x * y);
        default:
          if (y.isZero())
            throw EZeroDivide(QStringLiteral("Division by zero"));
          return QVariant::fromValue(x / y);
      }
    }
    // Division is left out, so 7 / 2 goes on to double and gives 3.5 instead of 3.
    if (isIntegral(a) && isIntegral(b) && n.op != Op::Div) {
      qlonglong x = a.toLongLong(), y = b.toLongLong();
      return n.op == Op::Add ? x + y : n.op == Op::Sub ? x - y : x * y;
    }
    double x = num(a), y = num(b);
    switch (n.op) {
      case Op::Add: return x + y;
      case Op::Sub: return x - y;
      case Op::Mul: return x * y;
      default:
        if (y == 0)
          throw EZeroDivide(QStringLiteral("Division by zero"));
        return x / y;
    }
  }

  // Evaluates all arguments before looking at the name, so an error in an argument surfaces even
  // if the function would not use it.
  QVariant func(const ExprNode& n) const {
    std::vector<QVariant> a;
    for (auto& k : n.kids)
      a.push_back(run(*k));
    auto arg = [&](size_t i) -> const QVariant& {
      if (i >= a.size())
        throw EDatabaseError(QStringLiteral("Too few arguments for %1").arg(n.name));
      return a[i];
    };
    // Must come before arg(0), which raises an error for an empty argument list.
    if (n.name == QLatin1String("GETDATE"))
      return Now();
    if (VarIsNull(arg(0)))
      return QVariant();
    const QString& f = n.name;
    if (f == QLatin1String("UPPER")) return VarToStr(a[0]).toUpper();
    if (f == QLatin1String("LOWER")) return VarToStr(a[0]).toLower();
    if (f == QLatin1String("TRIM")) return Trim(VarToStr(a[0]));
    if (f == QLatin1String("TRIMLEFT")) return TrimLeft(VarToStr(a[0]));
    if (f == QLatin1String("TRIMRIGHT")) return TrimRight(VarToStr(a[0]));
    if (f == QLatin1String("SUBSTRING")) {
      QString s = VarToStr(a[0]);
      // Positions count from 1: SUBSTRING('Hello', 2, 3) starts at index 1 and gives "ell". A
      // start of 0 or less is moved to the beginning, and without a length the rest is returned.
      int from = int(num(arg(1))) - 1;
      if (from < 0)
        from = 0;
      return a.size() > 2 ? s.mid(from, int(num(a[2]))) : s.mid(from);
    }
    // From here on the first argument is taken as a date in numeric form, split once for all the
    // part functions.
    double d = num(a[0]);
    int y, m, dd, h, mi, s, ms;
    DecodeDateTime(d, y, m, dd, h, mi, s, ms);
    if (f == QLatin1String("YEAR")) return y;
    if (f == QLatin1String("MONTH")) return m;
    if (f == QLatin1String("DAY")) return dd;
    if (f == QLatin1String("HOUR")) return h;
    if (f == QLatin1String("MINUTE")) return mi;
    if (f == QLatin1String("SECOND")) return s;
    if (f == QLatin1String("DATE")) return DateOf(d);
    // Reached for TIME, the last name left. A name added to the parser's list without a branch
    // above would also end up here.
    return TimeOf(d);
  }
};

// Gathers aggregates in tree order without descending into one it finds: SUM(a) / COUNT(b) gives
// two nodes. The pointers belong to the tree and stay good only while it lives.
void collectAggs(const ExprNode& n, std::vector<const ExprNode*>& out) {
  if (n.op == Op::Agg) {
    out.push_back(&n);
    return;
  }
  for (auto& k : n.kids)
    collectAggs(*k, out);
}

}  // namespace

// Returns -1, 0 or 1. Null sorts before everything and equals null, which suits ordering; Eval
// filters nulls out first, since there they must not match. The order of the type tests matters,
// from exact comparisons to looser ones.
int CompareValues(const QVariant& a, const QVariant& b, bool ci) {
  bool na = VarIsNull(a), nb = VarIsNull(b);
  if (na || nb)
    return na == nb ? 0 : (na ? -1 : 1);
  // Orders by character code, not by the rules of a locale.
  if (isText(a) && isText(b))
    return QString::compare(a.toString(), b.toString(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive) < 0
               ? -1
               : (QString::compare(a.toString(), b.toString(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive) > 0 ? 1 : 0);
  if ((isCurr(a) || isIntegral(a)) && (isCurr(b) || isIntegral(b))) {
    // Compared as integers because a double cannot tell large neighbours apart: 9007199254740993
    // would equal 9007199254740992.
    if (isIntegral(a) && isIntegral(b)) {
      qlonglong x = a.toLongLong(), y = b.toLongLong();
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    Currency x = VarToCurr(a), y = VarToCurr(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (a.typeId() == QMetaType::QByteArray && b.typeId() == QMetaType::QByteArray) {
    int c = a.toByteArray().compare(b.toByteArray());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  // One number is enough to make the comparison numeric: '10' against 9 is greater, though as text
  // it would sort lower.
  if (isNumber(a) || isNumber(b)) {
    double x = num(a), y = num(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // Pairs that no earlier branch took are compared by their text form.
  QString x = VarToStr(a), y = VarToStr(b);
  int c = QString::compare(x, y, ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Defaulted here, below ExprNode, because destroying a std::unique_ptr to it needs the complete
// type.
TExpression::TExpression() = default;
TExpression::~TExpression() = default;
TExpression::TExpression(TExpression&&) noexcept = default;
TExpression& TExpression::operator=(TExpression&&) noexcept = default;

TExpression TExpression::Parse(const QString& text, const Resolver& resolve) {
  TExpression e;
  // Blank text is no error: it gives an expression without a root, which evaluates to null but
  // matches each row, so an empty filter lets all through.
  if (text.trimmed().isEmpty())
    return e;
  Parser p(text, resolve);
  e.root_ = p.parse();
  return e;
}

bool TExpression::HasAggregates() const {
  if (!root_)
    return false;
  std::vector<const ExprNode*> a;
  collectAggs(*root_, a);
  return !a.empty();
}

QVariant TExpression::Evaluate(const FieldReader& read) const {
  if (!root_)
    return QVariant();
  // Runs without aggregate results, so an expression that contains an aggregate raises an error
  // here; HasAggregates tells the two kinds apart.
  Eval ev{*this, read};
  return ev.run(*root_);
}

bool TExpression::Matches(const FieldReader& read) const {
  if (!root_)
    return true;
  QVariant v = Evaluate(read);
  // A null result counts as no match, unlike an absent expression.
  return !VarIsNull(v) && v.toBool();
}

// Works in two phases: one pass over rows 0 to count - 1 feeds an accumulator per aggregate node,
// then the tree is evaluated once with those results. For SUM(Qty) / COUNT(*) with sum 30 over 4
// rows that gives 7.5; with no rows the sum is null and so is the quotient.
QVariant TExpression::EvaluateAggregate(int count, const std::function<void(int)>& select, const FieldReader& read) const {
  if (!root_)
    return QVariant();
  std::vector<const ExprNode*> nodes;
  collectAggs(*root_, nodes);
  // n counts the non-null values, or all rows for COUNT(*). sum and best stay null until a first
  // value arrives.
  struct Acc {
    QVariant sum, best;
    int64_t n = 0;
  };
  std::vector<Acc> acc(nodes.size());
  Eval ev{*this, read};
  for (int i = 0; i < count; ++i) {
    // Must precede the evaluation, as read takes no row number and depends on select to set the
    // current one.
    select(i);
    for (size_t k = 0; k < nodes.size(); ++k) {
      const ExprNode& a = *nodes[k];
      if (a.star) {
        ++acc[k].n;
        continue;
      }
      QVariant v = ev.run(*a.kids[0]);
      if (VarIsNull(v))
        continue;
      ++acc[k].n;
      if (a.name == QLatin1String("SUM") || a.name == QLatin1String("AVG")) {
        // The first value fixes the kind of sum. Text is turned into a number at once, so that '2'
        // and then '3' add up to 5; two texts would be joined by arith.
        if (VarIsNull(acc[k].sum)) {
          acc[k].sum = isCurr(v) || isIntegral(v) || !isNumber(v) ? v : QVariant(num(v));
          if (!isNumber(v))
            acc[k].sum = num(v);
        } else {
          // A throwaway node with two literals lets arith do the addition, so totals follow the
          // same type rules as "+": Currency plus integer stays exact.
          ExprNode add;
          add.op = Op::Add;
          add.kids.push_back(std::make_unique<ExprNode>());
          add.kids.push_back(std::make_unique<ExprNode>());
          add.kids[0]->value = acc[k].sum;
          add.kids[1]->value = v;
          acc[k].sum = ev.arith(add);
        }
      } else if (a.name == QLatin1String("MIN") || a.name == QLatin1String("MAX")) {
        // The comparison is strict, so among equal values the first one seen is kept. The 0 is
        // only a filler while best is still null.
        int c = VarIsNull(acc[k].best) ? 0 : CompareValues(v, acc[k].best, CaseInsensitive);
        if (VarIsNull(acc[k].best) || (a.name == QLatin1String("MIN") ? c < 0 : c > 0))
          acc[k].best = v;
      }
    }
  }
  std::vector<std::pair<const ExprNode*, QVariant>> results;
  for (size_t k = 0; k < nodes.size(); ++k) {
    const ExprNode& a = *nodes[k];
    QVariant r;
    if (a.name == QLatin1String("COUNT"))
      r = qlonglong(acc[k].n);
    else if (a.name == QLatin1String("SUM"))
      r = acc[k].sum;
    else if (a.name == QLatin1String("AVG")) {
      // Without values the average stays null. Nulls never entered n, so 10, null and 20 average
      // to 15, and Currency sums are divided as Currency.
      if (acc[k].n > 0) {
        if (isCurr(acc[k].sum))
          r = QVariant::fromValue(acc[k].sum.value<Currency>() / acc[k].n);
        else
          r = num(acc[k].sum) / double(acc[k].n);
      }
    } else {
      r = acc[k].best;
    }
    results.emplace_back(&a, r);
  }
  // Fields outside an aggregate are read in this walk too, from whichever row select chose last.
  Eval outer{*this, read, &results};
  return outer.run(*root_);
}

}  // namespace vivur::data
