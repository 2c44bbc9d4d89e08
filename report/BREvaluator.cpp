/*
 * Compiles expression text into a list of elements in prefix order and computes values by walking
 * that list. TBREvaluator splits the text by precedence and appends each operator or function
 * ahead of its operands. Evaluate rewinds the list, and each element's GetValue pulls the operands
 * it needs through the list's shared position. Names resolve to library functions, data set
 * fields, or named expressions in a local or the global environment, each with its own evaluator.
 * Problems in the expression travel as ERROR values, while evaluating before Compile throws.
 * Compile and Release must stay paired, because they count uses of the global environment.
 */
#include "report/BREvaluator.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "report/BRFunctions.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>

namespace {

// Taken once when the statics of this unit are initialised. GlobalEnvironment later formats it
// into the AppStartTime and AppStartDate entries.
const TDateTime gProcessStart = Now();

QString fmt(const char* format, const QString& arg) {
  return FormatV(QString::fromLatin1(format), arg);
}

QString fmt(const char* format, const QString& a, const QString& b) {
  return FormatV(QString::fromLatin1(format), a, b);
}

bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
bool isAsciiLetter(QChar c) {
  // Setting bit 0x20 folds upper case onto lower case: 'A' is 0x41 and becomes 0x61. The
  // neighbours '@' and '[' become 0x60 and 0x7B, just outside the range.
  const char16_t u = c.unicode() | 0x20;
  return u >= 'a' && u <= 'z';
}
// `lower` must be given in lower case, since only `c` is folded.
bool isAsciiLetter(QChar c, char lower) {
  return (c.unicode() | 0x20) == lower && isAsciiLetter(c);
}

// The operator scan's view of a text: inside a string literal, inside square
// brackets, parenthesis depth. A character is an operator candidate only
// when clean() holds before it is stepped over.
struct Scanner {
  // A doubled quote inside a literal flips this twice, so the scan is still inside the literal
  // after it.
  bool inString = false;
  bool inBracket = false;
  // An unmatched ')' takes this below zero. clean() then stays false until a '(' brings it back,
  // so no operator is found in between.
  int depth = 0;

  bool clean() const { return !inString && !inBracket && depth == 0; }
  void step(QChar c) {
    switch (c.unicode()) {
      case '\'':
        // Inside brackets a quote is part of the name and opens no literal.
        if (!inBracket)
          inString = !inString;
        break;
      case '[':
        if (!inString)
          inBracket = true;
        break;
      case ']':
        if (!inString)
          inBracket = false;
        break;
      case '(':
        if (!inString && !inBracket)
          ++depth;
        break;
      case ')':
        if (!inString && !inBracket)
          --depth;
        break;
      default:
        break;
    }
  }
};

// Fetches one complete operand. The element reads its own operands from the same list, so on
// return the position stands just behind the whole operand. A list that ends early gives an error
// value instead of a null dereference.
TBREvResult operand(TBRFiFo& fifo) {
  TBREvElement* e = fifo.Next();
  if (!e || e->IsArgumentEnd())
    return TBREvResult::Error();
  return e->GetValue(fifo);
}

}  // namespace

// ---------------------------------------------------------------- values

TBREvResult TBREvResult::Integer(int32_t v) {
  // Kind is not set here, so this depends on a new TBREvResult starting out as INTEGER.
  TBREvResult r;
  r.IntResult = v;
  return r;
}

TBREvResult TBREvResult::Float(long double v) {
  TBREvResult r;
  r.Kind = TBREvResultType::FLOAT;
  r.FloatResult = v;
  return r;
}

TBREvResult TBREvResult::String(const QString& v) {
  TBREvResult r;
  r.Kind = TBREvResultType::STRING;
  r.StringResult = v;
  return r;
}

TBREvResult TBREvResult::Boolean(bool v) {
  TBREvResult r;
  r.Kind = TBREvResultType::BOOLEAN;
  r.BooleanResult = v;
  return r;
}

TBREvResult TBREvResult::Error(const QString& message) {
  TBREvResult r;
  r.Kind = TBREvResultType::ERROR;
  // The message shares StringResult with string values, which is why BRResultText can return it
  // through its default branch.
  r.StringResult = message;
  return r;
}

// Keeps integer arithmetic from wrapping: a result outside the 32-bit range turns into a FLOAT.
// For example 2147483647 + 1 arrives as 2147483648 and is returned as a FLOAT, while 2 + 3 stays
// an INTEGER.
TBREvResult TBREvResult::Number(__int128 v) {
  if (v >= INT32_MIN && v <= INT32_MAX)
    return Integer(int32_t(v));
  return Float((long double)v);
}

QString BRResultTypeName(TBREvResultType kind) {
  switch (kind) {
    case TBREvResultType::INTEGER: return QStringLiteral("INTEGER");
    case TBREvResultType::FLOAT: return QStringLiteral("FLOAT");
    case TBREvResultType::STRING: return QStringLiteral("STRING");
    case TBREvResultType::BOOLEAN: return QStringLiteral("BOOLEAN");
    case TBREvResultType::ERROR: break;
  }
  return QStringLiteral("ERROR");
}

QString BRResultText(const TBREvResult& v) {
  switch (v.Kind) {
    case TBREvResultType::INTEGER: return IntToStr(v.IntResult);
    case TBREvResultType::FLOAT: return FloatToStr(v.FloatResult);
    case TBREvResultType::BOOLEAN: return v.BooleanResult ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.StringResult;
  }
}

// ---------------------------------------------------------------- operators

TBREvResult BRApplyOperator(TBROperator op, const TBREvResult& left, const TBREvResult& right) {
  using K = TBREvResultType;
  // Errors pass through unchanged, the left one first, so the message that surfaces is that of the
  // leftmost failing operand.
  if (left.Kind == K::ERROR)
    return left;
  if (right.Kind == K::ERROR)
    return right;

  TBREvResult l = left, r = right;
  // Brings both sides to one kind, so the switches below need to look at l.Kind only. Two numbers
  // become FLOAT; any other mixture becomes text. So 1 + 'a' gives "1a", and a boolean compared
  // with a string is compared as "True" or "False".
  if (l.Kind != r.Kind) {
    if (l.IsNumeric() && r.IsNumeric()) {
      l = TBREvResult::Float(l.AsNumber());
      r = TBREvResult::Float(r.AsNumber());
    } else {
      l = TBREvResult::String(BRResultText(l));
      r = TBREvResult::String(BRResultText(r));
    }
  }

  // Indexed by the operator's value, so the first four enumerators must keep this order, and the
  // comparisons must come before the arithmetic and logical operators for the range tests below to
  // hold.
  static const char* const compareText[] = {"<", "<=", ">", ">="};
  const int opIndex = int(op);
  if (op <= TBROperator::opUnequal) {
    int c = 0;
    switch (l.Kind) {
      // Yields -1, 0 or 1 by comparing rather than subtracting, which could overflow for operands
      // of opposite sign.
      case K::INTEGER: c = l.IntResult < r.IntResult ? -1 : l.IntResult > r.IntResult; break;
      case K::FLOAT:
        // Unordered values (NaN) are unequal to everything and compare false.
        if (std::isnan(l.FloatResult) || std::isnan(r.FloatResult))
          return TBREvResult::Boolean(op == TBROperator::opUnequal);
        c = l.FloatResult < r.FloatResult ? -1 : l.FloatResult > r.FloatResult;
        break;
      case K::STRING: c = QString::compare(l.StringResult, r.StringResult, Qt::CaseSensitive); break;
      default:
        // Booleans can be tested for equality but have no order. Only the four ordering operators
        // get here, so opIndex stays within compareText.
        if (op < TBROperator::opEqual)
          return TBREvResult::Error(
              fmt("Operator %s is not compatible with %s expressions", QString::fromLatin1(compareText[opIndex]),
                  QStringLiteral("boolean")));
        c = int(l.BooleanResult) - int(r.BooleanResult);
        break;
    }
    switch (op) {
      case TBROperator::opLess: return TBREvResult::Boolean(c < 0);
      case TBROperator::opLessEqual: return TBREvResult::Boolean(c <= 0);
      case TBROperator::opGreater: return TBREvResult::Boolean(c > 0);
      case TBROperator::opGreaterEqual: return TBREvResult::Boolean(c >= 0);
      case TBROperator::opEqual: return TBREvResult::Boolean(c == 0);
      default: return TBREvResult::Boolean(c != 0);
    }
  }

  auto cannot = [](const char* verb, const char* kind) {
    return TBREvResult::Error(
        fmt("Cannot %s %s expressions", QString::fromLatin1(verb), QString::fromLatin1(kind)));
  };
  auto incompatible = [](const char* name, const char* kind) {
    return TBREvResult::Error(fmt("Operator %s is not compatible with %s expressions",
                                  QString::fromLatin1(name), QString::fromLatin1(kind)));
  };
  // Widened so that sums, differences and products of two 32-bit values are exact before Number
  // picks the kind: 65536 * 65536 is 4294967296 here and becomes a FLOAT.
  const __int128 li = l.IntResult, ri = r.IntResult;
  switch (op) {
    case TBROperator::opPlus:
      switch (l.Kind) {
        case K::INTEGER: return TBREvResult::Number(li + ri);
        case K::FLOAT: return TBREvResult::Float(l.FloatResult + r.FloatResult);
        case K::STRING: return TBREvResult::String(l.StringResult + r.StringResult);
        default: return cannot("add", "boolean");
      }
    case TBROperator::opMinus:
      switch (l.Kind) {
        case K::INTEGER: return TBREvResult::Number(li - ri);
        case K::FLOAT: return TBREvResult::Float(l.FloatResult - r.FloatResult);
        case K::STRING: return cannot("subtract", "string");
        default: return cannot("subtract", "boolean");
      }
    case TBROperator::opMultiply:
      switch (l.Kind) {
        case K::INTEGER: return TBREvResult::Number(li * ri);
        case K::FLOAT: return TBREvResult::Float(l.FloatResult * r.FloatResult);
        case K::STRING: return cannot("multiply", "string");
        default: return cannot("multiply", "boolean");
      }
    case TBROperator::opDivide:
      switch (l.Kind) {
        case K::INTEGER:
        case K::FLOAT:
          // Checked for integers and floats alike, so a zero divisor gives an error value and not
          // an infinity.
          if (r.AsNumber() == 0)
            return TBREvResult::Error(QStringLiteral("Cannot divide by 0"));
          // Division gives a FLOAT even for two integers: 7 / 2 is 3.5, and 6 / 2 is 3 as a FLOAT.
          // The result can therefore no longer be used with AND or OR, which accept INTEGER but
          // not FLOAT.
          return TBREvResult::Float(l.AsNumber() / r.AsNumber());
        case K::STRING: return cannot("divide", "string");
        default: return cannot("divide", "boolean");
      }
    case TBROperator::opOr:
      switch (l.Kind) {
        // Two integers are combined bit by bit, so 6 OR 1 is 7. Mixing an INTEGER with a FLOAT has
        // already made both FLOAT and ends in the error below.
        case K::INTEGER: return TBREvResult::Integer(l.IntResult | r.IntResult);
        case K::FLOAT: return incompatible("OR", "numeric");
        case K::STRING: return incompatible("OR", "string");
        default: return TBREvResult::Boolean(l.BooleanResult || r.BooleanResult);
      }
    // Stands for AND, the operator left over once the comparisons and the cases above are dealt
    // with.
    default:
      switch (l.Kind) {
        case K::INTEGER: return TBREvResult::Integer(l.IntResult & r.IntResult);
        case K::FLOAT: return incompatible("AND", "numeric");
        case K::STRING: return incompatible("AND", "string");
        default: return TBREvResult::Boolean(l.BooleanResult && r.BooleanResult);
      }
  }
}

// ---------------------------------------------------------------- elements

TBREvElement::~TBREvElement() = default;

TBREvResult TBREvElement::GetValue(TBRFiFo&) { return TBREvResult::Error(); }

void TBRFiFo::Append(std::unique_ptr<TBREvElement> element) { Items.push_back(std::move(element)); }

// Hands out the next element and moves on. The list keeps ownership, and at the end the position
// stays put and null is returned.
TBREvElement* TBRFiFo::Next() {
  if (Position < 0 || Position >= int(Items.size()))
    return nullptr;
  return Items[Position++].get();
}

// Evaluates arguments until the end marker that CompileFunctionCall appends. Each GetValue
// consumes a whole argument with everything nested in it, so the marker met here belongs to this
// function and not to an inner one.
void TBREvElementFunction::CollectArguments(TBRFiFo& fifo) {
  std::vector<TBREvResult> args;
  for (;;) {
    TBREvElement* e = fifo.Next();
    if (!e || e->IsArgumentEnd())
      break;
    args.push_back(e->GetValue(fifo));
  }
  Args = std::move(args);
}

// Arguments are read in both modes, since they have to be consumed to keep the list position
// right. TakeRecord runs only while accumulating, and before ComputeResult, when Args is already
// filled. Args is emptied afterwards so that no values carry over to the next evaluation.
TBREvResult TBREvElementFunction::GetValue(TBRFiFo& fifo) {
  CollectArguments(fifo);
  if (fifo.Aggregating)
    TakeRecord();
  TBREvResult r = ComputeResult();
  Args.clear();
  return r;
}

TBREvResult TBREvElementFunction::ComputeResult() { return TBREvResult::Error(); }

TBREvResult TBREvElementOperator::GetValue(TBRFiFo& fifo) {
  // Two separate statements fix the order: the left operand comes first in the list. As arguments
  // of one call they could be evaluated in either order. Both are read even when the left one
  // would decide an AND or OR, because skipping the right one would leave its elements in the
  // list.
  TBREvResult l = operand(fifo);
  TBREvResult r = operand(fifo);
  return BRApplyOperator(Op, l, r);
}

TBREvResult TBREvElementNot::GetValue(TBRFiFo& fifo) {
  TBREvResult v = operand(fifo);
  // An error value is not BOOLEAN either, so its own message is replaced by this one.
  if (v.Kind != TBREvResultType::BOOLEAN)
    return TBREvResult::Error(QStringLiteral("Invalid use of NOT"));
  return TBREvResult::Boolean(!v.BooleanResult);
}

// Both pointers are dereferenced here and must not be null. The position and the name are kept
// besides the pointer, for data sets whose field objects can change.
TBREvElementDataField::TBREvElementDataField(TBRDataSet* dataSet, TBRDataField* field)
    : DataSet(dataSet), FieldIndex(dataSet->IndexOfField(field)), Field(field), FFieldName(field->FieldName()) {}

TBREvResult TBREvElementDataField::GetValue(TBRFiFo&) {
  TBRDataField* f = Field;
  // With dynamic fields the stored pointer is not relied on; the field is fetched again by its
  // position. The name for the error comes from the stored copy, as there is no field object to
  // ask.
  if (DataSet->DynamicFields()) {
    f = FieldIndex >= 0 && FieldIndex < DataSet->FieldCount() ? DataSet->Fields(FieldIndex) : nullptr;
    if (!f)
      return TBREvResult::Error(fmt("Field '%s' not found", FFieldName));
    Field = f;
  }
  switch (f->FieldClass()) {
    case TBRFieldClass::fcFMTBCD: {
      const QString text = f->AsString();
      // A field without text counts as 0 rather than as a failed conversion.
      if (text.isEmpty())
        return TBREvResult::Float(0);
      long double v;
      if (!TryStrToFloat(text, v))
        return TBREvResult::Error(fmt("'%s' is not a valid floating point value", text));
      return TBREvResult::Float(v);
    }
    case TBRFieldClass::fcString:
    case TBRFieldClass::fcMemo:
    case TBRFieldClass::fcWideMemo:
      return TBREvResult::String(f->AsString());
    case TBRFieldClass::fcInteger:
    case TBRFieldClass::fcSmallint:
    case TBRFieldClass::fcWord:
      return TBREvResult::Integer(f->AsInteger());
    case TBRFieldClass::fcFloat:
    case TBRFieldClass::fcCurrency:
      return TBREvResult::Float(f->AsFloat());
    case TBRFieldClass::fcBCD:
      return TBREvResult::Float(f->AsCurrency().toLongDouble());
    case TBRFieldClass::fcBoolean:
      return TBREvResult::Boolean(f->AsBoolean());
    case TBRFieldClass::fcDateTime:
      return TBREvResult::Float(f->AsDateTime());
    case TBRFieldClass::fcLargeint:
      // Integer results have 32 bits, so large integers are passed on as FLOAT.
      return TBREvResult::Float((long double)f->AsLargeInt());
    case TBRFieldClass::fcOther:
      break;
  }
  return TBREvResult::Error(fmt("Field %s is of unknown type", f->FieldName()));
}

TBREvEmbeddedFunction::TBREvEmbeddedFunction(const QString& expression)
    : FExpression(expression), FEvaluator(std::make_unique<TBREvaluator>()) {}

TBREvEmbeddedFunction::~TBREvEmbeddedFunction() = default;

// Evaluates the entry's own expression with its own list. Of the caller's list only the
// Aggregating flag is used, so that functions inside the entry also take the record when the
// caller accumulates.
TBREvResult TBREvEmbeddedFunction::GetValue(TBRFiFo& caller) {
  std::unique_lock<std::recursive_mutex> lock;
  if (FLock)
    lock = std::unique_lock<std::recursive_mutex>(*FLock);
  // Catches an entry that reaches itself, directly or through others. The mutex is recursive, so
  // the same thread gets this far instead of blocking. An entry A defined as "A + 1" gets this
  // error for its left operand, and BRApplyOperator returns it as the value of A.
  if (FInEvaluation)
    return TBREvResult::Error(QStringLiteral("Recursive calls not allowed"));
  const bool aggregating = caller.Aggregating;
  // Created only after the recursion test, so that a refused inner call does not clear the flag of
  // the outer one. It is declared after the lock and thus destroyed before it, which means the
  // flags are reset while the lock is still held, also when Evaluate throws.
  struct Restore {
    TBREvEmbeddedFunction* f;
    bool aggregating;
    ~Restore() {
      f->FInEvaluation = false;
      if (aggregating)
        f->FEvaluator->SetAggregating(false);
    }
  } restore{this, aggregating};
  FInEvaluation = true;
  if (aggregating)
    FEvaluator->SetAggregating(true);
  return FEvaluator->Evaluate();
}

void TBREvEmbeddedFunction::ResetState() { FEvaluator->ResetAggregates(); }

TBREvResult TBREvElementWrapper::GetValue(TBRFiFo& fifo) {
  // The shared pointer keeps the entry alive while it is evaluated. Once the environment has
  // removed the entry or put a new function in its place, wrappers compiled earlier no longer find
  // it and report the name as unknown.
  std::shared_ptr<TBREvEmbeddedFunction> entry = FEntry.lock();
  if (!entry)
    return TBREvResult::Error(fmt("Unknown function : %s", FName));
  return entry->GetValue(fifo);
}

void TBREvElementWrapper::ResetState() {
  if (std::shared_ptr<TBREvEmbeddedFunction> entry = FEntry.lock())
    entry->ResetState();
}

// ---------------------------------------------------------------- evaluator

// A stretch of a text under compilation. It points into one of the
// evaluator's buffers, which the subtraction and division rules rewrite.
struct TBREvaluator::Part {
  QChar* p = nullptr;
  qsizetype n = 0;

  QChar operator[](qsizetype i) const { return p[i]; }
  // `to` is the index behind the last character, not a length as in QString::mid. The result
  // shares the characters, so a rewrite through one Part shows in those that overlap it.
  Part mid(qsizetype from, qsizetype to) const { return Part{p + from, to - from}; }
  Part from(qsizetype i) const { return mid(i, n); }
  QStringView view() const { return QStringView(p, n); }
  QString text() const { return QString(p, n); }
  // Exchanges a and b where they stand outside literals, brackets and
  // parentheses, so that a right operand still reads from left to right.
  void exchange(char16_t a, char16_t b) const {
    Scanner s;
    for (qsizetype i = 0; i < n; ++i) {
      if (s.clean()) {
        if (p[i].unicode() == a)
          p[i] = QChar(b);
        else if (p[i].unicode() == b)
          p[i] = QChar(a);
      }
      // Stepping over the new character is harmless as long as `a` and `b` are not quotes,
      // brackets or parentheses; the callers pass only + and - or * and /.
      s.step(p[i]);
    }
  }
};

// Counts compile steps that are still active, for as long as the guard lives. One pair of
// parentheses costs several, as its content passes through comparison, additive, multiplicative
// and factor again. Each further operator in a chain costs one too, since compileLevel recurses
// for the right operand.
class TBREvaluator::DepthGuard {
 public:
  explicit DepthGuard(TBREvaluator& e) : e_(e) { ++e_.FDepth; }
  ~DepthGuard() { --e_.FDepth; }
  bool tooDeep() const { return e_.FDepth > MaxNesting; }

 private:
  TBREvaluator& e_;
};

TBREvaluator::TBREvaluator() = default;

TBREvaluator::~TBREvaluator() { Release(); }

void TBREvaluator::AssignDataSets(TBRDataSetList* list) {
  // Besides saving work, this keeps the reset below from destroying the evaluator's own list when
  // that very list is passed in. A list from outside is only borrowed.
  if (list == FDataSets)
    return;
  FDataSets = list;
  FOwnDataSets.reset();
}

TBRDataSetList& TBREvaluator::DataSetList() {
  if (!FDataSets) {
    FOwnDataSets = std::make_unique<TBRDataSetList>();
    FDataSets = FOwnDataSets.get();
  }
  return *FDataSets;
}

// Builds the element list; "1+2*3" becomes + 1 * 2 3. Releasing first keeps the count in the
// global environment balanced when an evaluator is compiled again, and that environment is
// compiled before the text because the text may name its entries.
void TBREvaluator::Compile(const QString& text) {
  Release();
  GlobalEnvironment().CompileAll();
  FFiFo = std::make_unique<TBRFiFo>();
  // Set before the text is compiled, so that Release gives back the CompileAll above even if
  // compiling throws.
  FCompiled = true;
  FDepth = 0;
  FBuffers.clear();
  // Empty text stands for a literal of one blank, so the list holds a string element and a value.
  CompileExpression(text.isEmpty() ? QStringLiteral("' '") : text);
  // The elements hold copies of their text, so the buffers and the Parts pointing into them are
  // needed only during compilation.
  FBuffers.clear();
}

void TBREvaluator::Release() {
  // Makes repeated calls harmless and pairs each ReleaseAll with one CompileAll.
  if (!FCompiled)
    return;
  FFiFo.reset();
  FCompiled = false;
  GlobalEnvironment().ReleaseAll();
}

TBREvResult TBREvaluator::Evaluate() {
  if (!FCompiled)
    throw Exception(QStringLiteral("Evaluator not prepared"));
  // Starts from the front each time, so one compilation serves many evaluations.
  FFiFo->Rewind();
  TBREvElement* first = FFiFo->Next();
  if (!first)
    return TBREvResult::Error();
  return first->GetValue(*FFiFo);
}

TBREvResult TBREvaluator::EvaluateText(const QString& text) {
  Compile(text);
  TBREvResult r = Evaluate();
  Release();
  return r;
}

// Runs the expression over the current record for the sake of its aggregate functions and discards
// the value. A later Evaluate without the flag computes without taking a record again. The flag is
// cleared by a destructor, so it does not stay set if an element throws.
void TBREvaluator::Accumulate() {
  if (!FCompiled)
    throw Exception(QStringLiteral("Evaluator not prepared"));
  struct Clear {
    TBRFiFo* f;
    ~Clear() { f->Aggregating = false; }
  } clear{FFiFo.get()};
  FFiFo->Aggregating = true;
  Evaluate();
}

void TBREvaluator::ResetAggregates() {
  if (!FFiFo)
    return;
  for (auto& e : FFiFo->Items)
    e->ResetState();
}

bool TBREvaluator::HasAggregates() const {
  if (!FFiFo)
    return false;
  for (const auto& e : FFiFo->Items)
    if (e->Aggregate)
      return true;
  return false;
}

void TBREvaluator::SetAggregating(bool on) {
  if (FFiFo)
    FFiFo->Aggregating = on;
}

void TBREvaluator::Append(std::unique_ptr<TBREvElement> element) { FFiFo->Append(std::move(element)); }

void TBREvaluator::appendError(const QString& message) {
  Append(std::make_unique<TBREvElementError>(message));
}

// Text that already lies in a buffer is used in place, so function arguments are not copied again.
// Other text is copied first, because the operator exchange rewrites characters and must not reach
// the caller's string.
TBREvaluator::Part TBREvaluator::partOf(QStringView text) {
  // Compared as integers, since ordering pointers into unrelated blocks is not defined by the
  // language.
  const auto at = reinterpret_cast<uintptr_t>(text.data());
  for (QString& b : FBuffers) {
    const auto start = reinterpret_cast<uintptr_t>(b.constData());
    if (at >= start && at + text.size() * sizeof(QChar) <= start + b.size() * sizeof(QChar))
      return Part{b.data() + (at - start) / sizeof(QChar), text.size()};
  }
  FBuffers.emplace_back(text.toString());
  QString& b = FBuffers.back();
  return Part{b.data(), b.size()};
}

void TBREvaluator::CompileExpression(QStringView text) { compileComparison(partOf(text)); }

namespace {

// The first position from `lo` to `hi` that stands outside literals, brackets
// and parentheses and where `match` (returning the operator's length, or 0)
// sees an operator; -1 when none.
template <typename Match>
qsizetype findOperator(const QChar* p, qsizetype n, qsizetype lo, qsizetype hi, Match match, int& len) {
  Scanner s;
  // Starts at 0 even when `lo` is larger: the characters before `lo` still decide whether the scan
  // is inside a literal, bracket or parenthesis.
  for (qsizetype i = 0; i < n; ++i) {
    if (i >= lo && i <= hi && s.clean() && (len = match(i)) > 0)
      return i;
    s.step(p[i]);
  }
  return -1;
}

bool isWordAt(const QChar* p, qsizetype n, qsizetype i, const char* word) {
  // A blank, the word, a blank.
  const qsizetype w = qsizetype(strlen(word));
  // `i` is the leading blank, and the length test makes sure that the trailing one exists. In "a
  // or b" i is 1 and the closing blank is looked for at 4. Both blanks are required, so the
  // letters "or" within a name do not count.
  if (p[i] != QLatin1Char(' ') || i + w + 1 >= n || p[i + w + 1] != QLatin1Char(' '))
    return false;
  // Upper and lower case both match, provided `word` is given in lower case.
  for (qsizetype k = 0; k < w; ++k)
    if (!isAsciiLetter(p[i + 1 + k], word[k]))
      return false;
  return true;
}

}  // namespace

bool TBREvaluator::tooDeep(DepthGuard& guard) {
  if (!guard.tooDeep())
    return false;
  appendError(QStringLiteral("Expression nested too deeply"));
  return true;
}

// The loosest level: splits at the first comparison only. The right side goes to the additive
// level, so in "a=b=c" the second "=" is not read as an operator; a chain needs parentheses, as in
// "(a=b)=c".
void TBREvaluator::compileComparison(Part p) {
  DepthGuard guard(*this);
  if (tooDeep(guard))
    return;
  TBROperator op = TBROperator::opEqual;
  int len = 0;
  // Sets `op` as a side effect. The search stops at the first match, so `op` belongs to the
  // operator found.
  auto match = [&](qsizetype i) {
    const char16_t c = p[i].unicode(), next = p[i + 1].unicode();
    if (c == '<') {
      op = next == '=' ? TBROperator::opLessEqual : next == '>' ? TBROperator::opUnequal : TBROperator::opLess;
      return next == '=' || next == '>' ? 2 : 1;
    }
    if (c == '>') {
      op = next == '=' ? TBROperator::opGreaterEqual : TBROperator::opGreater;
      return next == '=' ? 2 : 1;
    }
    op = TBROperator::opEqual;
    return c == '=' ? 1 : 0;
  };
  // Starting at 1 leaves a leading sign to compileFactor. Ending at n - 2 leaves room for a right
  // operand and makes reading p[i + 1] valid.
  const qsizetype at = findOperator(p.p, p.n, 1, p.n - 2, match, len);
  if (at < 0)
    return compileAdditive(p);
  Append(std::make_unique<TBREvElementOperator>(op));
  compileAdditive(p.mid(0, at));
  compileAdditive(p.from(at + len));
}

// The additive and multiplicative levels: right-recursive, the left operand
// one level down. After the inverse operator the right operand has the two
// operators exchanged (where they stand outside literals, brackets and
// parentheses) so that a chain still reads from left to right. The exchange
// is carried as `exchanged` and written into the text only for the stretches
// handed to the level below, so a long chain costs linear time.
struct TBREvaluator::Level {
  char16_t direct, inverse;
  TBROperator directOp, inverseOp, wordOp;
  const char* word;
  void (TBREvaluator::*operand)(Part);
};

const TBREvaluator::Level TBREvaluator::Additive{u'+', u'-', TBROperator::opPlus, TBROperator::opMinus,
                                                 TBROperator::opOr, "or", &TBREvaluator::compileMultiplicative};
const TBREvaluator::Level TBREvaluator::Multiplicative{u'*', u'/', TBROperator::opMultiply, TBROperator::opDivide,
                                                       TBROperator::opAnd, "and", &TBREvaluator::compileFactor};

// Emits the operator, then the left operand, then recurses for the rest. "10-3+2" becomes 10 - (3
// - 2) = 9: after the minus the rest is read with + and - exchanged. For "10-3+2-1" the second
// minus switches back, giving 10 - (3 - (2 - 1)) = 8.
void TBREvaluator::compileLevel(Part p, const Level& level, bool exchanged) {
  DepthGuard guard(*this);
  if (tooDeep(guard))
    return;
  TBROperator op = level.directOp;
  int len = 0;
  auto match = [&](qsizetype i) {
    const char16_t c = p[i].unicode();
    if (c == level.direct || c == level.inverse) {
      // The text still holds the original character here; `exchanged` turns its meaning round.
      op = (c == level.direct) != exchanged ? level.directOp : level.inverseOp;
      return 1;
    }
    op = level.wordOp;
    // The length covers the leading blank and the word, but not the trailing blank.
    return isWordAt(p.p, p.n, i, level.word) ? int(strlen(level.word)) + 1 : 0;
  };
  const qsizetype at = findOperator(p.p, p.n, 1, p.n - 2, match, len);
  if (at < 0) {
    // Nothing left to split, so the pending exchange is now written into the text before the level
    // below reads it.
    if (exchanged)
      p.exchange(level.direct, level.inverse);
    return (this->*level.operand)(p);
  }
  Append(std::make_unique<TBREvElementOperator>(op));
  const bool word = op == level.wordOp;
  // A word operator keeps its leading blank with the left operand.
  Part left = p.mid(0, word ? at + 1 : at);
  if (exchanged)
    left.exchange(level.direct, level.inverse);
  (this->*level.operand)(left);
  // The state flips only after the inverse operator; after the direct operator or the word it is
  // handed on unchanged. The right part is not rewritten here, which avoids going over the tail
  // again for each operator.
  compileLevel(p.from(word ? at + len : at + 1), level, exchanged != (op == level.inverseOp));
}

void TBREvaluator::compileAdditive(Part p) { compileLevel(p, Additive, false); }

void TBREvaluator::compileMultiplicative(Part p) { compileLevel(p, Multiplicative, false); }

// Handles what is left once no operator of the levels above splits the text: NOT, a literal,
// parentheses, a bracketed name, a sign, a number or a name. Each path appends something, an error
// element if need be, so an operator finds its operand in the list.
void TBREvaluator::compileFactor(Part p) {
  DepthGuard guard(*this);
  if (tooDeep(guard))
    return;
  while (p.n > 0 && p[0].unicode() <= ' ')
    p = p.from(1);
  while (p.n > 0 && p[p.n - 1].unicode() <= ' ')
    --p.n;
  // By now the levels above have split the text, so NOT binds tighter than AND, OR and the
  // comparisons: "not a = b" is read as (not a) = b.
  if (p.n >= 4 && isAsciiLetter(p[0], 'n') && isAsciiLetter(p[1], 'o') && isAsciiLetter(p[2], 't') &&
      p[3] == QLatin1Char(' ')) {
    Append(std::make_unique<TBREvElementNot>());
    compileAdditive(p.from(4));
    return;
  }
  // Empty text gives 0, matches no case and ends in the general error, as for the missing argument
  // in "f(,1)".
  const char16_t first = p.n > 0 ? p[0].unicode() : 0;
  const char16_t last = p.n > 0 ? p[p.n - 1].unicode() : 0;
  switch (first) {
    case '\'':
      // The length test keeps a lone quote from serving as both the opening and the closing one.
      // The text between the outer quotes is taken as it stands, doubled quotes included.
      if (p.n >= 2 && last == '\'')
        return Append(std::make_unique<TBREvElementString>(p.mid(1, p.n - 1).text()));
      return appendError(fmt("Missing %s", QStringLiteral("'")));
    case '(':
      if (last == ')')
        return compileComparison(p.mid(1, p.n - 1));
      return appendError(fmt("Missing %s", QStringLiteral(")")));
    case '[':
      if (last == ']')
        return CompileVariable(p.mid(1, p.n - 1).text());
      return appendError(fmt("Missing %s", QStringLiteral("]")));
    case '+':
      return compileFactor(p.from(1));
    case '-': {
      // Read as "0-" followed by the rest at the additive level.
      if (p.n == 1)
        return appendError(fmt("Illegal character in numeric contant \"%s\"", QStringLiteral("0-")));
      Append(std::make_unique<TBREvElementOperator>(TBROperator::opMinus));
      Append(std::make_unique<TBREvElementConstant>(TBREvResult::Integer(0)));
      // Passing `exchanged` as true matches the minus just emitted, as it would after a written
      // "0-".
      return compileLevel(p.from(1), Additive, true);
    }
    default:
      break;
  }
  if (p.n > 0 && isAsciiDigit(p[0]))
    return compileNumber(p.view());
  if (p.n > 0 && isAsciiLetter(p[0]))
    return compileName(p);
  appendError(fmt("Error in expression : %s", p.text()));
}

// Digits alone give an INTEGER if the value fits in 32 bits; anything else goes through the float
// conversion. So 2147483647 is an INTEGER and 2147483648 a FLOAT.
void TBREvaluator::compileNumber(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && isAsciiDigit(text[i]))
    ++i;
  const qsizetype digits = i;
  auto numberChar = [](QChar c) {
    const char16_t u = c.unicode();
    return isAsciiDigit(c) || u == '+' || u == '-' || u == '.' || u == 'E' || u == 'e';
  };
  while (i < text.size() && numberChar(text[i]))
    ++i;
  auto illegal = [&] {
    appendError(fmt("Illegal character in numeric contant \"%s\"", text.toString()));
  };
  if (i != text.size())
    return illegal();
  if (digits == text.size()) {
    int64_t v = 0;
    bool fits = true;
    for (QChar c : text) {
      v = v * 10 + (c.unicode() - '0');
      // Leaving at the first excess also keeps `v` from overflowing on long runs of digits.
      if (v > INT32_MAX) {
        fits = false;
        break;
      }
    }
    if (fits)
      return Append(std::make_unique<TBREvElementConstant>(TBREvResult::Integer(int32_t(v))));
  }
  QString t = text.toString();
  // Expressions are written with a point, while the conversion works with the configured
  // separator.
  t.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
  long double v;
  // The character test above lets through forms such as "1.5.2", which fail only here.
  if (!TryStrToFloat(t, v))
    return illegal();
  Append(std::make_unique<TBREvElementConstant>(TBREvResult::Float(v)));
}

void TBREvaluator::compileName(Part p) {
  // The first '(' and the last ')' enclose the arguments, so for "f(g(1),2)" they are "g(1),2" and
  // the inner call is dealt with when that argument is compiled.
  const qsizetype open = p.view().indexOf(QLatin1Char('('));
  if (open < 0)
    return CompileFunctionCall(p.text(), QStringView());
  if (p[p.n - 1] == QLatin1Char(')'))
    return CompileFunctionCall(p.mid(0, open).text(), p.mid(open + 1, p.n - 1).view());
  CompileFunctionCall(QString(), QStringView());
}

// Library functions are looked up first and so hide a field or entry of the same name. An unknown
// name without arguments is tried as a variable; with arguments it is an error.
void TBREvaluator::CompileFunctionCall(const QString& name, QStringView arguments) {
  const QString upper = Trim(name.toUpper());
  const TBRLibraryEntry* entry = FunctionLibrary().Find(upper);
  if (!entry) {
    if (!arguments.isEmpty())
      return appendError(fmt("Unknown function : %s", upper));
    return CompileVariable(upper);
  }
  Append(entry->Create());
  Part rest = partOf(arguments);
  while (rest.n > 0) {
    int len = 0;
    // Commas in literals, brackets or nested calls do not separate. A comma in last place is not
    // matched either, and stays part of the last argument's text.
    const qsizetype comma = findOperator(rest.p, rest.n, 0, rest.n - 2,
                                         [&](qsizetype i) { return rest[i] == QLatin1Char(',') ? 1 : 0; }, len);
    if (comma < 0) {
      compileComparison(rest);
      break;
    }
    compileComparison(rest.mid(0, comma));
    rest = rest.from(comma + 1);
  }
  // Needed for a call without arguments too, as CollectArguments reads until it meets this marker.
  Append(std::make_unique<TBREvElementArgumentEnd>());
}

// Resolves a name in a fixed order: field, local environment, global environment. A dotted name is
// searched only in the data set named before the first dot, while a plain one takes the first data
// set in the list that has such a field.
void TBREvaluator::CompileVariable(const QString& name) {
  if (FDataSets) {
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString setName = dot < 0 ? QString() : name.left(dot).toUpper();
    const QString fieldName = (dot < 0 ? name : name.mid(dot + 1)).toUpper();
    TBRDataSet* set = nullptr;
    TBRDataField* field = nullptr;
    if (setName.isEmpty()) {
      for (TBRDataSet* d : *FDataSets)
        if (d && (field = d->FindField(fieldName))) {
          set = d;
          break;
        }
    } else {
      // The callback has precedence over the list, which is searched only when the callback is
      // absent or finds nothing.
      if (OnDataSetByName)
        set = OnDataSetByName(setName);
      if (!set)
        for (TBRDataSet* d : *FDataSets)
          if (d && d->Name().toUpper() == setName) {
            set = d;
            break;
          }
      if (set)
        field = set->FindField(fieldName);
    }
    if (field)
      return Append(std::make_unique<TBREvElementDataField>(set, field));
  }
  std::unique_ptr<TBREvElement> element;
  if (LocalEnvironment)
    element = LocalEnvironment->CreateWrapper(name);
  // CreateWrapper reports an unknown name with an error element rather than null, so that type has
  // to be tested before turning to the global environment. If that does not know the name either,
  // its error element is what stays in the list.
  if (!element || dynamic_cast<TBREvElementError*>(element.get()))
    element = GlobalEnvironment().CreateWrapper(name);
  Append(std::move(element));
}

// ---------------------------------------------------------------- environment

TBREvEnvironment::TBREvEnvironment() = default;

TBREvEnvironment::~TBREvEnvironment() { Clear(); }

namespace {
// Without a mutex the returned lock owns nothing, so the same code serves environments with and
// without locking.
std::unique_lock<std::recursive_mutex> lockOf(std::recursive_mutex* m) {
  return m ? std::unique_lock<std::recursive_mutex>(*m) : std::unique_lock<std::recursive_mutex>();
}
// Read and written only while the global environment's mutex is held.
bool gReleasingGlobal = false;
}  // namespace

int TBREvEnvironment::IndexOf(const QString& name) const {
  for (size_t i = 0; i < FEntries.size(); ++i)
    if (FEntries[i].Name.compare(name, Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

std::shared_ptr<TBREvEmbeddedFunction> TBREvEnvironment::makeEntry(const QString& expression) {
  auto f = std::make_shared<TBREvEmbeddedFunction>(expression);
  // Entries share the mutex of their environment, so evaluating a global entry also holds off
  // changes to that environment.
  f->FLock = FLock;
  return f;
}

// Entries see their own environment as the local one and can therefore name each other. The data
// set callback is copied, so a change to it reaches the entries only when they are compiled again.
void TBREvEnvironment::compileEntry(TBREvEmbeddedFunction& f) {
  TBREvaluator& e = *f.FEvaluator;
  e.AssignDataSets(&DataSetList());
  e.OnDataSetByName = OnDataSetByName;
  e.LocalEnvironment = this;
  e.Compile(f.FExpression);
}

void TBREvEnvironment::DefineEntry(const QString& name, const QString& expression) {
  auto lock = lockOf(FLock);
  const QString upper = name.toUpper();
  // The first definition stays; defining the same name again has no effect. RemoveEntry has to
  // come first to replace one.
  if (IndexOf(upper) >= 0)
    return;
  // In the list before it compiles, so that an entry naming itself finds
  // itself (and reports the recursion).
  FEntries.push_back(Entry{upper, makeEntry(expression)});
  if (IsCompiled())
    compileEntry(*FEntries.back().Function);
}

void TBREvEnvironment::RemoveEntry(const QString& name) {
  auto lock = lockOf(FLock);
  const int i = IndexOf(name);
  if (i >= 0)
    FEntries.erase(FEntries.begin() + i);
}

TBREvResult TBREvEnvironment::ValueOf(const QString& name) {
  auto lock = lockOf(FLock);
  const int i = IndexOf(name);
  if (i < 0)
    return TBREvResult::Error();
  // An empty list is enough, because the entry evaluates its own list and reads only the
  // Aggregating flag from this one.
  TBRFiFo none;
  return FEntries[i].Function->GetValue(none);
}

// Gives access to the first element of an entry so that the setters below can change a value
// without recompiling. The pointer is borrowed and ends with the compiled list, so it must be
// fetched again after a release or recompile.
TBREvElement* TBREvEnvironment::ConstantOf(const QString& name) {
  auto lock = lockOf(FLock);
  const int i = IndexOf(name);
  if (i < 0)
    return nullptr;
  TBRFiFo* list = FEntries[i].Function->Evaluator().CompiledList();
  return list && list->Count() > 0 ? list->At(0) : nullptr;
}

// Null or an element of another type is ignored, so the result of ConstantOf can be passed without
// a test. An entry written as "-5" cannot be set with these methods: its list begins with the
// minus operator, not with a constant.
void TBREvEnvironment::SetStringConstant(TBREvElement* element, const QString& text) {
  if (auto* s = dynamic_cast<TBREvElementString*>(element))
    s->Text = text;
}

void TBREvEnvironment::SetIntegerConstant(TBREvElement* element, int32_t n) {
  if (auto* c = dynamic_cast<TBREvElementConstant*>(element))
    c->Value = TBREvResult::Integer(n);
}

void TBREvEnvironment::SetFloatConstant(TBREvElement* element, long double x) {
  if (auto* c = dynamic_cast<TBREvElementConstant*>(element))
    c->Value = TBREvResult::Float(x);
}

// A constant element accepts a value of any kind, a string element only a STRING; other
// combinations leave the element as it was.
void TBREvEnvironment::SetConstant(TBREvElement* element, const TBREvResult& value) {
  if (auto* c = dynamic_cast<TBREvElementConstant*>(element))
    c->Value = value;
  else if (auto* s = dynamic_cast<TBREvElementString*>(element); s && value.Kind == TBREvResultType::STRING)
    s->Text = value.StringResult;
}

void TBREvEnvironment::CompileAll() {
  auto lock = lockOf(FLock);
  // Only the step from 0 to 1 compiles. The count goes up before the loop because each entry's own
  // Compile calls CompileAll on the global environment again, and that nested call must return
  // here instead of starting over.
  if (++FCompileCount != 1)
    return;
  for (size_t i = 0; i < FEntries.size(); ++i)
    compileEntry(*FEntries[i].Function);
}

void TBREvEnvironment::ReleaseAll() {
  auto lock = lockOf(FLock);
  const bool global = FLock != nullptr;
  // Releasing an entry calls ReleaseAll on the global environment once more. The flag makes such a
  // nested call return without touching the count.
  if (global && gReleasingGlobal)
    return;
  // A release without a matching CompileAll must not take the count below zero.
  if (FCompileCount == 0)
    return;
  if (global)
    gReleasingGlobal = true;
  if (--FCompileCount == 0)
    for (Entry& e : FEntries)
      e.Function->Evaluator().Release();
  if (global)
    gReleasingGlobal = false;
}

void TBREvEnvironment::AssignDataSets(TBRDataSetList* list) {
  if (list == FDataSets)
    return;
  FDataSets = list;
  FOwnDataSets.reset();
}

TBRDataSetList& TBREvEnvironment::DataSetList() {
  if (!FDataSets) {
    FOwnDataSets = std::make_unique<TBRDataSetList>();
    FDataSets = FOwnDataSets.get();
  }
  return *FDataSets;
}

// Removes the entries but leaves the compile count alone, so an environment in use still counts as
// compiled and entries added later are compiled at once.
void TBREvEnvironment::Clear() {
  auto lock = lockOf(FLock);
  while (!FEntries.empty())
    FEntries.pop_back();
}

QStringList TBREvEnvironment::Strings() const {
  QStringList out;
  for (const Entry& e : FEntries)
    out << e.Name;
  return out;
}

// Replaces the whole set of names and drops the old expressions, so SetData has to follow and not
// precede it. Until then each entry has empty text, which compiles to a literal of one blank.
void TBREvEnvironment::SetStrings(const QStringList& names) {
  auto lock = lockOf(FLock);
  Clear();
  for (const QString& n : names)
    FEntries.push_back(Entry{n, nullptr});
  for (Entry& e : FEntries)
    e.Function = makeEntry(QString());
  if (IsCompiled())
    for (size_t i = 0; i < FEntries.size(); ++i)
      compileEntry(*FEntries[i].Function);
}

QStringList TBREvEnvironment::Data() const {
  QStringList out;
  for (const Entry& e : FEntries)
    out << e.Function->Expression();
  return out;
}

// Expressions are matched to the names by position, in the order that Strings and Data return.
// Entries beyond the end of a shorter list keep theirs; a longer list throws.
void TBREvEnvironment::SetData(const QStringList& expressions) {
  auto lock = lockOf(FLock);
  for (int i = 0; i < expressions.size(); ++i) {
    if (i >= Count())
      throw EListError(FormatV(QStringLiteral("List index out of bounds (%d)"), i));
    FEntries[i].Function = makeEntry(expressions[i]);
  }
  // Compiled once all are in place, so that entries may name later ones.
  if (IsCompiled())
    for (int i = 0; i < expressions.size(); ++i)
      compileEntry(*FEntries[i].Function);
}

// Does not return null: an unknown name gives an error element, which CompileVariable tests for.
std::unique_ptr<TBREvElement> TBREvEnvironment::CreateWrapper(const QString& name) {
  auto lock = lockOf(FLock);
  const int i = IndexOf(name.toUpper());
  if (i < 0)
    return std::make_unique<TBREvElementError>(fmt("Unknown function : %s", name));
  return std::make_unique<TBREvElementWrapper>(FEntries[i].Function, name);
}

TBREvEnvironment& GlobalEnvironment() {
  // Never freed: evaluators released during static destruction still reach it.
  static TBREvEnvironment* global = [] {
    // Creates the library before the environment, so it exists by the time entries are compiled.
    FunctionLibrary();
    auto* env = new TBREvEnvironment;
    // Set before the first DefineEntry, since makeEntry passes the pointer on to each entry as it
    // is created.
    env->FLock = new std::recursive_mutex;
    const TFormatSettings& fs = FormatSettings();
    // The values are wrapped in quotes because an entry holds an expression, and this makes it a
    // string literal. They are fixed at the first call; a later change of the format settings or
    // the application name does not show.
    env->DefineEntry(QStringLiteral("AppStartTime"),
                     QLatin1Char('\'') + FormatDateTime(fs.LongTimeFormat, gProcessStart) + QLatin1Char('\''));
    env->DefineEntry(QStringLiteral("AppStartDate"),
                     QLatin1Char('\'') + FormatDateTime(fs.ShortDateFormat, gProcessStart) + QLatin1Char('\''));
    env->DefineEntry(QStringLiteral("AppName"),
                     QLatin1Char('\'') + QCoreApplication::applicationName() + QLatin1Char('\''));
    return env;
  }();
  return *global;
}

// ---------------------------------------------------------------- library

void TBRLibrary::Register(std::function<std::unique_ptr<TBREvElementFunction>()> create, const QString& name,
                          const QString& description, const QString& argCode, const QString& vendor) {
  // Duplicates are not checked. Find returns the first match, so the earlier registration wins.
  FEntries.push_back(TBRLibraryEntry{name.toUpper(), description, argCode, vendor, std::move(create)});
}

const TBRLibraryEntry* TBRLibrary::Find(const QString& name) const {
  for (const TBRLibraryEntry& e : FEntries)
    if (e.Name.compare(name, Qt::CaseInsensitive) == 0)
      return &e;
  return nullptr;
}

std::unique_ptr<TBREvElement> TBRLibrary::CreateFunction(const QString& name) const {
  if (const TBRLibraryEntry* e = Find(name.toUpper()))
    return e->Create();
  return std::make_unique<TBREvElementError>(fmt("Unknown function : %s", name));
}

// Created on first use with the built-in functions already registered, and not freed afterwards,
// so entries found in it can be used until the process ends.
TBRFunctionLibrary& FunctionLibrary() {
  static TBRFunctionLibrary* library = [] {
    auto* l = new TBRFunctionLibrary;
    RegisterBuiltInFunctions(*l);
    return l;
  }();
  return *library;
}
