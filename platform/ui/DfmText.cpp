/*
 * Turns DFM text into a tree of nodes, properties and values, and turns such a tree back into
 * text. ParseDfmText checks the size and starts a recursive-descent parser with one token of
 * lookahead: next() scans a token into shared fields, and the grammar methods must copy what they
 * need from those fields before they call next() again. PrintDfmNode walks the same tree and
 * appends text to one string, with a running indent level. Syntax errors are thrown with the line
 * of the current token, so the caller never gets a partial tree.
 */
#include "platform/ui/DfmText.h"

#include <cmath>

// ---- values

TDfmValue TDfmValue::integer(qint64 v) {
  TDfmValue r;
  r.type = Integer;
  r.Int = v;
  return r;
}

TDfmValue TDfmValue::floating(double v, char suffix) {
  TDfmValue r;
  r.type = Float;
  r.FloatText = DfmFloatToStr(v);
  r.Suffix = suffix;
  return r;
}

// Keeps the scaled integer as digits instead of going through a double, so no precision is lost.
// An amount of 1.2345 is passed as 12345 and prints as 12345c.
TDfmValue TDfmValue::currencyRaw(qint64 tenThousandths) {
  TDfmValue r;
  r.type = Float;
  r.FloatText = QString::number(tenThousandths);
  r.Suffix = 'c';
  return r;
}

TDfmValue TDfmValue::string(const QString& s) {
  TDfmValue r;
  r.type = String;
  r.Str = s;
  return r;
}

TDfmValue TDfmValue::ident(const QString& s) {
  TDfmValue r;
  r.type = Ident;
  r.Str = s;
  return r;
}

TDfmValue TDfmValue::set(const QStringList& items) {
  TDfmValue r;
  r.type = Set;
  r.SetItems = items;
  return r;
}

TDfmValue TDfmValue::binary(const QByteArray& b) {
  TDfmValue r;
  r.type = Binary;
  r.Bytes = b;
  return r;
}

// The suffix is not applied: a currency value written 12345c gives 12345, and the caller has to
// divide by ten thousand. Integer is accepted as well because a whole float prints without a
// decimal point, so 3.0 is written as 3 and parses back as an Integer.
double TDfmValue::toDouble() const {
  if (type == Integer) return double(Int);
  return FloatText.toDouble();
}

// Compares the written form, not the numeric meaning: Integer 1 and Float 1 differ, and so do
// equal numbers with different suffixes. Identifiers and property names ignore case, while set
// items are compared with case and in order. Source line numbers take no part.
bool TDfmValue::operator==(const TDfmValue& o) const {
  if (type != o.type) return false;
  switch (type) {
    case Integer: return Int == o.Int;
    case Float: return FloatText == o.FloatText && Suffix == o.Suffix;
    case String: return Str == o.Str;
    case Ident: return Str.compare(o.Str, Qt::CaseInsensitive) == 0;
    case Set: return SetItems == o.SetItems;
    case List: return ListItems == o.ListItems;
    case Binary: return Bytes == o.Bytes;
    case Collection:
      if (Items.size() != o.Items.size()) return false;
      for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i].Index != o.Items[i].Index || Items[i].Props.size() != o.Items[i].Props.size()) return false;
        for (size_t j = 0; j < Items[i].Props.size(); ++j)
          if (Items[i].Props[j].Name.compare(o.Items[i].Props[j].Name, Qt::CaseInsensitive) != 0 ||
              !(Items[i].Props[j].Value == o.Items[i].Props[j].Value))
            return false;
      }
      return true;
  }
  return false;
}

QString DfmFloatToStr(double v) {
  // Negative zero compares equal to zero, so it also comes out as a plain 0 without a sign.
  if (v == 0) return QStringLiteral("0");
  QString s = QString::number(v, 'g', 15);
  const int e = s.indexOf(QLatin1Char('e'));
  if (e < 0) return s;
  // 1e+20 -> 1E20, 1.5e-05 -> 1.5E-5
  QString mant = s.left(e);
  QString exp = s.mid(e + 1);
  // The sign is noted before it is stripped, because the zero padding can only be removed once the
  // digits come first. For e-05 the steps give neg, then 05, then 5, and the result ends in E-5.
  bool neg = exp.startsWith(QLatin1Char('-'));
  if (exp.startsWith(QLatin1Char('+')) || neg) exp.remove(0, 1);
  while (exp.size() > 1 && exp.startsWith(QLatin1Char('0'))) exp.remove(0, 1);
  return mant + QLatin1Char('E') + (neg ? QStringLiteral("-") : QString()) + exp;
}

// ---- parser

namespace {

// Keywords such as object, item and end have no token kind of their own. They arrive as Ident and
// are told apart by isSymbol.
enum class Tok { Eof, Symbol, Ident, Integer, Float, String };

// Holds a reference to the text, which must outlive the parser. The constructor scans the first
// token, so each grammar method can assume that the current token is the first one it has to
// judge.
class Parser {
 public:
  explicit Parser(const QString& text) : s_(text) { next(); }

  // Reads one object from its keyword to its matching end and calls itself for children. The root
  // is at depth 0 and each child is one level deeper, which bounds the recursion on hostile or
  // damaged nesting.
  TDfmNode object(int depth) {
    checkDepth(depth);
    TDfmNode n;
    n.Line = tokLine_;
    if (isSymbol("object"))
      n.kind = TDfmNode::Object;
    else if (isSymbol("inherited"))
      n.kind = TDfmNode::Inherited;
    else if (isSymbol("inline"))
      n.kind = TDfmNode::Inline;
    else
      error(QStringLiteral("OBJECT expected"));
    next();
    // The first identifier is the name only when a colon follows. Without one, as in "object
    // TPanel", it is the class and the name stays empty.
    QString first = identifier();
    if (tok_ == Tok::Symbol && ch_ == ':') {
      next();
      n.Name = first;
      n.ClassName = identifier();
    } else {
      n.ClassName = first;
    }
    if (tok_ == Tok::Symbol && ch_ == '[') {
      next();
      if (tok_ != Tok::Integer) error(QStringLiteral("Number expected"));
      n.Position = int(int_);
      next();
      expectChar(']');
    }
    while (!isSymbol("end") && !isSymbol("object") && !isSymbol("inherited") && !isSymbol("inline")) {
      if (tok_ == Tok::Eof) error(QStringLiteral("END expected"));
      n.Props.push_back(property(depth));
    }
    // Once the first child has been read only further objects may follow, so a property placed
    // after a child fails with "OBJECT expected".
    while (!isSymbol("end")) {
      if (tok_ == Tok::Eof) error(QStringLiteral("END expected"));
      n.Children.push_back(object(depth + 1));
    }
    // Must be taken before next(), which moves pos_ through the following token. Nested objects
    // set it too, but the outermost end is reached last, so its offset is the one that remains.
    endPos_ = pos_;
    next();
    return n;
  }

  int endOffset() const { return endPos_; }

 private:
  TDfmProperty property(int depth) {
    TDfmProperty p;
    p.Line = tokLine_;
    p.Name = identifier();
    expectChar('=');
    p.Value = value(depth + 1);
    return p;
  }

  // Reads one value and leaves the scanner on the token after it. Nested values count against the
  // same depth limit as objects: a root property's value is at depth 1, a list element inside it
  // at depth 2, and the value of a collection item's property at depth 3.
  TDfmValue value(int depth) {
    checkDepth(depth);
    TDfmValue v;
    switch (tok_) {
      case Tok::Integer:
        v.type = TDfmValue::Integer;
        v.Int = int_;
        next();
        return v;
      case Tok::Float:
        v.type = TDfmValue::Float;
        v.FloatText = text_;
        v.Suffix = suffix_;
        next();
        return v;
      case Tok::String:
        v.type = TDfmValue::String;
        v.Str = text_;
        next();
        // Long strings are split over lines with a plus sign, and the parts are joined here into
        // one value. Inside a list the plus is what tells a continued string from the next
        // element, since elements have no separator.
        while (tok_ == Tok::Symbol && ch_ == '+') {
          next();
          if (tok_ != Tok::String) error(QStringLiteral("String expected"));
          v.Str += text_;
          next();
        }
        return v;
      case Tok::Ident:
        v.type = TDfmValue::Ident;
        v.Str = text_;
        next();
        return v;
      case Tok::Symbol:
        break;
      case Tok::Eof:
        error(QStringLiteral("Invalid property value"));
    }
    switch (ch_) {
      case '[':
        v.type = TDfmValue::Set;
        next();
        // An empty set is valid, but after a comma another item is required, so "[a,]" is an
        // error. Integer items are stored as decimal text, so $0A becomes 10.
        if (!(tok_ == Tok::Symbol && ch_ == ']')) {
          for (;;) {
            if (tok_ == Tok::Ident || tok_ == Tok::Integer)
              v.SetItems << (tok_ == Tok::Ident ? text_ : QString::number(int_));
            else
              error(QStringLiteral("Identifier expected"));
            next();
            if (tok_ == Tok::Symbol && ch_ == ',') {
              next();
              continue;
            }
            break;
          }
        }
        expectChar(']');
        return v;
      case '(':
        v.type = TDfmValue::List;
        next();
        while (!(tok_ == Tok::Symbol && ch_ == ')')) {
          if (tok_ == Tok::Eof) error(QStringLiteral("')' expected"));
          v.ListItems.push_back(value(depth + 1));
        }
        next();
        return v;
      case '<':
        v.type = TDfmValue::Collection;
        next();
        while (!(tok_ == Tok::Symbol && ch_ == '>')) {
          if (!isSymbol("item")) error(QStringLiteral("ITEM expected"));
          next();
          TDfmItem item;
          if (tok_ == Tok::Symbol && ch_ == '[') {
            next();
            if (tok_ != Tok::Integer) error(QStringLiteral("Number expected"));
            item.Index = int_;
            next();
            expectChar(']');
          }
          while (!isSymbol("end")) {
            if (tok_ == Tok::Eof) error(QStringLiteral("END expected"));
            item.Props.push_back(property(depth + 1));
          }
          next();
          v.Items.push_back(std::move(item));
        }
        next();
        return v;
      case '{':
        v.type = TDfmValue::Binary;
        v.Bytes = binary();
        next();
        return v;
      default:
        error(QStringLiteral("Invalid property value"));
    }
  }

  // Reads straight from the characters, because next() would split the hex digits into numbers and
  // identifiers. Digits are paired across blanks and line breaks, so "4 1" gives the single byte
  // 0x41, and an odd number of digits is an error.
  QByteArray binary() {
    // pos_ is just after '{'
    QByteArray out;
    int nibble = -1;
    for (;;) {
      if (pos_ >= s_.size()) error(QStringLiteral("'}' expected"));
      const char16_t c = s_[pos_].unicode();
      ++pos_;
      if (c == '}') break;
      // next() never sees these line breaks, so they are counted here to keep later line numbers
      // right. An error inside the block still reports the line of the opening brace, as tokLine_
      // is not moved.
      if (c == '\n') ++line_;
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
      int d = -1;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      if (d < 0) error(QStringLiteral("Invalid binary value"));
      if (nibble < 0)
        nibble = d;
      else {
        out.append(char((nibble << 4) | d));
        nibble = -1;
      }
    }
    if (nibble >= 0) error(QStringLiteral("Invalid binary value"));
    // Position the scanner on '}' so that next() moves past it.
    tok_ = Tok::Symbol;
    ch_ = '}';
    return out;
  }

  void checkDepth(int depth) {
    if (depth > MaxDfmDepth) error(QStringLiteral("DFM text nested too deeply"));
  }

  bool isSymbol(const char* word) const {
    return tok_ == Tok::Ident && text_.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
  }

  QString identifier() {
    if (tok_ != Tok::Ident) error(QStringLiteral("Identifier expected"));
    QString r = text_;
    next();
    return r;
  }

  void expectChar(char c) {
    if (!(tok_ == Tok::Symbol && ch_ == c)) error(QStringLiteral("'%1' expected").arg(QLatin1Char(c)));
    next();
  }

  // Never returns, which lets the callers leave out a return value after it. The line is that of
  // the current token's start, not of the scan position.
  [[noreturn]] void error(const QString& what) const {
    throw EParserError(QStringLiteral("%1 on line %2").arg(what).arg(tokLine_));
  }

  static bool identStart(char16_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
  static bool identChar(char16_t c) { return identStart(c) || (c >= '0' && c <= '9'); }

  // Scans the next token into tok_ and its companion fields, overwriting the previous one. At the
  // end of the text it sets Eof, and further calls keep giving Eof.
  void next() {
    // Skip blanks.
    while (pos_ < s_.size()) {
      const char16_t c = s_[pos_].unicode();
      if (c == '\n') ++line_;
      // Control characters count as blanks along with the space, and a byte order mark is skipped
      // wherever it stands between tokens.
      if (c > ' ' && c != 0xFEFF) break;
      ++pos_;
    }
    // Fixed after the blanks are skipped, so that messages name the line where the token starts
    // and not the one where the previous token ended.
    tokLine_ = line_;
    if (pos_ >= s_.size()) {
      tok_ = Tok::Eof;
      return;
    }
    const char16_t c = s_[pos_].unicode();
    if (identStart(c)) {
      const int start = pos_;
      while (pos_ < s_.size() && identChar(s_[pos_].unicode())) {
        ++pos_;
        // Dotted names: a property path or a Module.Component reference.
        if (pos_ + 1 < s_.size() && s_[pos_] == QLatin1Char('.') && identStart(s_[pos_ + 1].unicode())) ++pos_;
      }
      text_ = s_.mid(start, pos_ - start);
      tok_ = Tok::Ident;
      return;
    }
    if (c == '\'' || c == '#') {
      stringToken();
      return;
    }
    if (c == '$' || (c == '-' && pos_ + 1 < s_.size() && s_[pos_ + 1] == QLatin1Char('$'))) {
      hexToken();
      return;
    }
    if ((c >= '0' && c <= '9') || (c == '-' && pos_ + 1 < s_.size() && s_[pos_ + 1].isDigit())) {
      numberToken();
      return;
    }
    tok_ = Tok::Symbol;
    // Characters outside ASCII become a question mark, which no grammar rule accepts, so they end
    // in a syntax error instead of matching some symbol after narrowing.
    ch_ = char(c < 128 ? c : '?');
    ++pos_;
    if (c == '{') {
      // the binary reader takes over from here
      return;
    }
  }

  // Joins adjacent quoted runs and character codes into one string: 'a'#13#10'b' is a single token
  // of four characters. A blank ends the token. A doubled quote inside a run stands for one quote,
  // and a run may not cross a line end.
  void stringToken() {
    text_.clear();
    for (;;) {
      if (pos_ >= s_.size()) break;
      const char16_t c = s_[pos_].unicode();
      if (c == '\'') {
        ++pos_;
        for (;;) {
          if (pos_ >= s_.size() || s_[pos_] == QLatin1Char('\n') || s_[pos_] == QLatin1Char('\r'))
            error(QStringLiteral("Unterminated string"));
          if (s_[pos_] == QLatin1Char('\'')) {
            if (pos_ + 1 < s_.size() && s_[pos_ + 1] == QLatin1Char('\'')) {
              text_ += QLatin1Char('\'');
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          text_ += s_[pos_++];
        }
      } else if (c == '#') {
        ++pos_;
        qint64 code = 0;
        int digits = 0;
        if (pos_ < s_.size() && s_[pos_] == QLatin1Char('$')) {
          ++pos_;
          while (pos_ < s_.size() && isxdigit(s_[pos_].toLatin1()) && s_[pos_].unicode() < 128) {
            code = code * 16 + QString(s_[pos_]).toInt(nullptr, 16);
            ++pos_;
            if (++digits > 6) error(QStringLiteral("Invalid string constant"));
          }
        } else {
          while (pos_ < s_.size() && s_[pos_].unicode() >= '0' && s_[pos_].unicode() <= '9') {
            code = code * 10 + (s_[pos_].unicode() - '0');
            ++pos_;
            if (++digits > 7) error(QStringLiteral("Invalid string constant"));
          }
        }
        // Rejects a bare # and anything beyond the last Unicode code point. The digit limits in
        // the loops above keep the code small enough that it cannot overflow before this test.
        if (digits == 0 || code > 0x10FFFF) error(QStringLiteral("Invalid string constant"));
        // #nnn is a character code (UTF-16 units above 0xFFFF as a pair).
        if (code > 0xFFFF)
          text_ += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        else
          text_ += QChar(char16_t(code));
      } else {
        break;
      }
    }
    tok_ = Tok::String;
  }

  void hexToken() {
    bool neg = false;
    if (s_[pos_] == QLatin1Char('-')) {
      neg = true;
      ++pos_;
    }
    ++pos_;  // '$'
    const int start = pos_;
    while (pos_ < s_.size() && s_[pos_].unicode() < 128 && isxdigit(s_[pos_].toLatin1())) ++pos_;
    bool ok = false;
    const quint64 u = s_.mid(start, pos_ - start).toULongLong(&ok, 16);
    // A $ without digits fails the conversion. More than 16 digits are refused even if the leading
    // ones are zeros. A full 16 digits use all 64 bits, so $FFFFFFFFFFFFFFFF reads as -1.
    if (!ok || pos_ - start > 16) error(QStringLiteral("Invalid integer value"));
    int_ = neg ? -qint64(u) : qint64(u);
    tok_ = Tok::Integer;
  }

  // Decides between Integer and Float while scanning: a fraction, an exponent or a suffix makes it
  // a Float. The digits are kept as text, so a Float keeps the exact form in which it was written.
  void numberToken() {
    const int start = pos_;
    if (s_[pos_] == QLatin1Char('-')) ++pos_;
    bool isFloat = false;
    auto digits = [&] {
      while (pos_ < s_.size() && s_[pos_].unicode() >= '0' && s_[pos_].unicode() <= '9') ++pos_;
    };
    digits();
    if (pos_ < s_.size() && s_[pos_] == QLatin1Char('.') && pos_ + 1 < s_.size() && s_[pos_ + 1].isDigit()) {
      isFloat = true;
      ++pos_;
      digits();
    }
    if (pos_ < s_.size() && (s_[pos_] == QLatin1Char('e') || s_[pos_] == QLatin1Char('E'))) {
      int save = pos_;
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == QLatin1Char('+') || s_[pos_] == QLatin1Char('-'))) ++pos_;
      if (pos_ < s_.size() && s_[pos_].isDigit()) {
        isFloat = true;
        digits();
      } else {
        // An e without digits after it is not an exponent, so the scan goes back to it: "1e" gives
        // the Integer 1 and then the identifier e.
        pos_ = save;
      }
    }
    text_ = s_.mid(start, pos_ - start);
    // Cleared for each number, or a plain float would inherit the suffix of an earlier one.
    suffix_ = 0;
    if (pos_ < s_.size()) {
      const char16_t c = s_[pos_].toLower().unicode();
      // The letter is a suffix only when no identifier character follows: 5d is a Float with
      // suffix d, while 5days is the Integer 5 followed by an identifier.
      if ((c == 's' || c == 'c' || c == 'd') && !(pos_ + 1 < s_.size() && identChar(s_[pos_ + 1].unicode()))) {
        suffix_ = char(c);
        isFloat = true;
        ++pos_;
      }
    }
    if (isFloat) {
      bool ok = false;
      // The converted number is dropped. The call only checks that the text can be read as a
      // double.
      text_.toDouble(&ok);
      if (!ok) error(QStringLiteral("Invalid floating point value"));
      tok_ = Tok::Float;
    } else {
      bool ok = false;
      int_ = text_.toLongLong(&ok);
      if (!ok) error(QStringLiteral("Invalid integer value"));
      tok_ = Tok::Integer;
    }
  }

  const QString& s_;
  int pos_ = 0;
  int line_ = 1;
  int tokLine_ = 1;
  int endPos_ = 0;
  Tok tok_ = Tok::Eof;
  char ch_ = 0;
  QString text_;
  qint64 int_ = 0;
  char suffix_ = 0;
};

}  // namespace

// Text after the closing end is left to the caller, who can go on from `consumed`. That is written
// only on success, so it keeps its old value when an exception is thrown.
TDfmNode ParseDfmText(const QString& text, int* consumed) {
  if (text.size() > MaxDfmTextLength)
    throw EParserError(QStringLiteral("DFM text too large (%1 characters)").arg(text.size()));
  Parser p(text);
  TDfmNode n = p.object(0);
  if (consumed) *consumed = p.endOffset();
  return n;
}

bool LooksLikeDfmText(const QString& text) {
  int i = 0;
  // The limit applies to the leading blanks only; the keyword itself may run past it. This is a
  // cheap test of the opening letters, so a text that passes can still fail to parse.
  const int limit = qMin(int(text.size()), 256);
  while (i < limit && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\r') ||
                       text[i] == QLatin1Char('\n')))
    ++i;
  if (i >= limit) return false;
  const QStringView rest = QStringView(text).mid(i);
  return rest.startsWith(QLatin1String("object"), Qt::CaseInsensitive) ||
         rest.startsWith(QLatin1String("inline"), Qt::CaseInsensitive) ||
         rest.startsWith(QLatin1String("inherited"), Qt::CaseInsensitive);
}

// ---- printer

namespace {

constexpr int LineLength = 64;
constexpr int BytesPerLine = 32;

// Appends to `out` while level_ holds the current indent. Each method that raises the level lowers
// it again before it returns, so siblings line up.
class Printer {
 public:
  QString out;

  void object(const TDfmNode& n) {
    indent();
    out += n.kind == TDfmNode::Inherited ? QStringLiteral("inherited ")
           : n.kind == TDfmNode::Inline  ? QStringLiteral("inline ")
                                         : QStringLiteral("object ");
    if (!n.Name.isEmpty()) out += n.Name + QStringLiteral(": ");
    out += n.ClassName;
    if (n.Position >= 0) out += QStringLiteral(" [%1]").arg(n.Position);
    out += QStringLiteral("\r\n");
    ++level_;
    // Properties go before children because the parser accepts no property once a child has begun.
    for (const TDfmProperty& p : n.Props) property(p);
    for (const TDfmNode& c : n.Children) object(c);
    --level_;
    indent();
    out += QStringLiteral("end\r\n");
  }

 private:
  void indent() { out += QString(level_ * 2, QLatin1Char(' ')); }
  void newLine() {
    out += QStringLiteral("\r\n");
    indent();
  }

  void property(const TDfmProperty& p) {
    indent();
    out += p.Name + QStringLiteral(" = ");
    value(p.Value);
    out += QStringLiteral("\r\n");
  }

  void value(const TDfmValue& v) {
    switch (v.type) {
      case TDfmValue::Integer:
        out += QString::number(v.Int);
        break;
      case TDfmValue::Float:
        out += v.FloatText;
        if (v.Suffix) out += QLatin1Char(v.Suffix);
        break;
      case TDfmValue::String:
        string(v.Str);
        break;
      case TDfmValue::Ident:
        out += v.Str;
        break;
      case TDfmValue::Set:
        out += QLatin1Char('[') + v.SetItems.join(QStringLiteral(", ")) + QLatin1Char(']');
        break;
      case TDfmValue::List:
        out += QLatin1Char('(');
        ++level_;
        for (const TDfmValue& item : v.ListItems) {
          newLine();
          value(item);
        }
        --level_;
        out += QLatin1Char(')');
        break;
      case TDfmValue::Collection:
        out += QLatin1Char('<');
        ++level_;
        for (const TDfmItem& item : v.Items) {
          newLine();
          out += QStringLiteral("item");
          if (item.Index) out += QStringLiteral(" [%1]").arg(*item.Index);
          out += QStringLiteral("\r\n");
          ++level_;
          for (const TDfmProperty& p : item.Props) property(p);
          --level_;
          indent();
          out += QStringLiteral("end");
        }
        --level_;
        out += QLatin1Char('>');
        break;
      case TDfmValue::Binary: {
        out += QLatin1Char('{');
        ++level_;
        // Fewer than 32 bytes stay on the line of the property; from 32 on each row starts on its
        // own line. With 40 bytes there are two rows, of 64 and 16 hex digits, and with none the
        // result is {}.
        const bool multiLine = v.Bytes.size() >= BytesPerLine;
        for (int i = 0; i < v.Bytes.size(); i += BytesPerLine) {
          if (multiLine) newLine();
          out += QString::fromLatin1(v.Bytes.mid(i, BytesPerLine).toHex().toUpper());
        }
        --level_;
        out += QLatin1Char('}');
        break;
      }
    }
  }

  // Quoted runs of printable ASCII, #codes for the rest; longer strings
  // broken into parts of at most 64 characters joined by " +".
  void string(const QString& w) {
    const int len = int(w.size());
    // The loop below writes nothing for an empty string, which would leave the property without a
    // value.
    if (len == 0) {
      out += QStringLiteral("''");
      return;
    }
    ++level_;
    if (len > LineLength) newLine();
    int i = 0;
    // Index of the first character on the current output line. Lengths are measured in source
    // characters, so quotes and the extra digits of a # code do not count.
    int k = 0;
    while (i < len) {
      bool lineBreak = false;
      const char16_t c = w[i].unicode();
      if (c >= ' ' && c != '\'' && c <= 127) {
        const int j = i;
        do {
          ++i;
        } while (i < len && w[i].unicode() >= ' ' && w[i] != QLatin1Char('\'') && (i - k) < LineLength &&
                 w[i].unicode() <= 127);
        if (i - k >= LineLength) lineBreak = true;
        out += QLatin1Char('\'') + w.mid(j, i - j) + QLatin1Char('\'');
      } else {
        // A quote is written as #39 instead of being doubled. Characters above 0xFFFF come out as
        // their two UTF-16 units, for example #55357#56832, and the parser puts the pair together
        // again by appending both.
        out += QLatin1Char('#') + QString::number(c);
        ++i;
        if (i - k >= LineLength) lineBreak = true;
      }
      // The test against len avoids a plus with nothing after it. A string of 64 plain characters
      // is written whole, and one of 100 as parts of 64 and 36.
      if (lineBreak && i < len) {
        out += QStringLiteral(" +");
        newLine();
        k = i;
      }
    }
    --level_;
  }

  int level_ = 0;
};

}  // namespace

QString PrintDfmNode(const TDfmNode& node) {
  Printer p;
  p.object(node);
  return p.out;
}

// Wraps the byte callbacks in value callbacks and leaves the rest to the virtual DefineProperty.
// Both are captured by value, so they stay valid after this call returns. A value of another kind
// raises EReadError before `read` is called.
void TFiler::DefineBinaryProperty(const QString& name, const std::function<void(const QByteArray&)>& read,
                                  const std::function<QByteArray()>& write, bool hasData) {
  DefineProperty(
      name,
      [read](const TDfmValue& v) {
        if (v.type != TDfmValue::Binary) throw EReadError(QStringLiteral("Invalid property value"));
        read(v.Bytes);
      },
      [write] { return TDfmValue::binary(write()); }, hasData);
}
