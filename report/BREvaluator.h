// The expression language of print templates: values, the compiled element
// list, the evaluator, named-expression environments and the function
// library. Errors inside an expression are values of kind ERROR; the only
// exception raised is "Evaluator not prepared".
#pragma once

#include "report/BRDataField.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

enum class TBREvResultType : uint8_t { INTEGER = 0, FLOAT = 1, STRING = 2, BOOLEAN = 3, ERROR = 4 };

// The value of an expression. Only the part that belongs to the kind is
// meaningful; an ERROR carries its message in StringResult.
struct TBREvResult {
  TBREvResultType Kind = TBREvResultType::INTEGER;
  int32_t IntResult = 0;
  long double FloatResult = 0;
  QString StringResult;
  bool BooleanResult = false;

  static TBREvResult Integer(int32_t v);
  static TBREvResult Float(long double v);
  static TBREvResult String(const QString& v);
  static TBREvResult Boolean(bool v);
  static TBREvResult Error(const QString& message = QString());
  // INTEGER when the value fits in 32 bits, else the exact value as FLOAT:
  // integer arithmetic never wraps.
  static TBREvResult Number(__int128 v);

  bool IsNumeric() const { return Kind == TBREvResultType::INTEGER || Kind == TBREvResultType::FLOAT; }
  long double AsNumber() const { return Kind == TBREvResultType::FLOAT ? FloatResult : IntResult; }
};

// "INTEGER", "FLOAT", "STRING", "BOOLEAN" or "ERROR".
QString BRResultTypeName(TBREvResultType kind);
// The text a value takes where it meets a text: digits, a float with 15
// significant digits and the regional decimal separator, "True"/"False".
QString BRResultText(const TBREvResult& v);

class TBRFiFo;

class TBREvElement {
 public:
  virtual ~TBREvElement();
  // Operands are taken from `fifo` by Next(), in prefix order.
  virtual TBREvResult GetValue(TBRFiFo& fifo);
  virtual void ResetState() {}
  virtual bool IsArgumentEnd() const { return false; }
  bool Aggregate = false;
};

// The compiled form of one expression.
class TBRFiFo {
 public:
  void Append(std::unique_ptr<TBREvElement> element);
  void Rewind() { Position = 0; }
  TBREvElement* Next();
  int Count() const { return int(Items.size()); }
  TBREvElement* At(int i) const { return Items[i].get(); }

  std::vector<std::unique_ptr<TBREvElement>> Items;
  int Position = 0;
  bool Aggregating = false;
};

class TBREvElementFunction : public TBREvElement {
 public:
  TBREvResult GetValue(TBRFiFo& fifo) override;
  virtual void TakeRecord() {}
  virtual TBREvResult ComputeResult();

 protected:
  // Evaluates the arguments up to the argument end into Args.
  void CollectArguments(TBRFiFo& fifo);
  std::vector<TBREvResult> Args;
};

enum class TBROperator : uint8_t {
  opLess, opLessEqual, opGreater, opGreaterEqual, opEqual, opUnequal,
  opPlus, opMinus, opOr, opMultiply, opDivide, opAnd,
};

// Combines two values by the language's type rules (both always evaluated).
TBREvResult BRApplyOperator(TBROperator op, const TBREvResult& left, const TBREvResult& right);

class TBREvElementOperator : public TBREvElement {
 public:
  explicit TBREvElementOperator(TBROperator op) : Op(op) {}
  TBREvResult GetValue(TBRFiFo& fifo) override;
  TBROperator Op;
};

// Logical negation of a factor written "not x".
class TBREvElementNot : public TBREvElement {
 public:
  TBREvResult GetValue(TBRFiFo& fifo) override;
};

class TBREvElementConstant : public TBREvElement {
 public:
  explicit TBREvElementConstant(const TBREvResult& v) : Value(v) {}
  TBREvResult GetValue(TBRFiFo&) override { return Value; }
  TBREvResult Value;
};

class TBREvElementString : public TBREvElement {
 public:
  explicit TBREvElementString(const QString& text) : Text(text) {}
  TBREvResult GetValue(TBRFiFo&) override { return TBREvResult::String(Text); }
  QString Text;
};

class TBREvElementArgumentEnd : public TBREvElement {
 public:
  bool IsArgumentEnd() const override { return true; }
};

class TBREvElementError : public TBREvElement {
 public:
  explicit TBREvElementError(const QString& message) : Message(message) {}
  TBREvResult GetValue(TBRFiFo&) override { return TBREvResult::Error(Message); }
  QString Message;
};

// Reads a field of the current record. The data set belongs to the owner
// and must outlive the compiled expression.
class TBREvElementDataField : public TBREvElement {
 public:
  TBREvElementDataField(TBRDataSet* dataSet, TBRDataField* field);
  TBREvResult GetValue(TBRFiFo& fifo) override;
  TBRDataSet* DataSet;
  int FieldIndex;
  TBRDataField* Field;

 private:
  QString FFieldName;
};

class TBREvaluator;
class TBREvEnvironment;

// A named expression of an environment, shared by every expression that
// names it.
class TBREvEmbeddedFunction : public TBREvElement {
 public:
  explicit TBREvEmbeddedFunction(const QString& expression);
  ~TBREvEmbeddedFunction() override;
  TBREvResult GetValue(TBRFiFo& caller) override;
  void ResetState() override;
  const QString& Expression() const { return FExpression; }
  TBREvaluator& Evaluator() { return *FEvaluator; }

 private:
  friend class TBREvEnvironment;
  QString FExpression;
  std::unique_ptr<TBREvaluator> FEvaluator;
  bool FInEvaluation = false;
  std::recursive_mutex* FLock = nullptr;  // the global environment's
};

// Stands for an environment entry in a compiled list. The entry belongs to
// the environment; once it is removed or replaced the name reads as unknown.
class TBREvElementWrapper : public TBREvElement {
 public:
  TBREvElementWrapper(std::weak_ptr<TBREvEmbeddedFunction> entry, const QString& name)
      : FEntry(std::move(entry)), FName(name) {}
  TBREvResult GetValue(TBRFiFo& fifo) override;
  void ResetState() override;

 private:
  std::weak_ptr<TBREvEmbeddedFunction> FEntry;
  QString FName;
};

// One expression with its context: the data sets whose fields it may name,
// the hook that finds a data set by name and the local environment.
class TBREvaluator {
 public:
  TBREvaluator();
  virtual ~TBREvaluator();
  TBREvaluator(const TBREvaluator&) = delete;
  TBREvaluator& operator=(const TBREvaluator&) = delete;

  // The list is the caller's; a list the evaluator made itself is freed.
  void AssignDataSets(TBRDataSetList* list);
  TBRDataSetList& DataSetList();

  void Compile(const QString& text);
  void Release();
  TBREvResult Evaluate();
  TBREvResult EvaluateText(const QString& text);
  void Accumulate();
  void ResetAggregates();
  bool HasAggregates() const;
  void SetAggregating(bool on);
  bool Compiled() const { return FCompiled; }
  TBRFiFo* CompiledList() const { return FFiFo.get(); }

  TBREvEnvironment* LocalEnvironment = nullptr;
  TBRDataSetByName OnDataSetByName;

  // Deeper texts compile to an error: bounds the compiler's and the
  // evaluation's recursion on hostile input.
  static constexpr int MaxNesting = 2000;

 protected:
  virtual void CompileFunctionCall(const QString& name, QStringView arguments);
  virtual void CompileVariable(const QString& name);
  // Compiles a function argument or a parenthesised text.
  void CompileExpression(QStringView text);
  void Append(std::unique_ptr<TBREvElement> element);

 private:
  struct Part;
  struct Level;
  class DepthGuard;
  Part partOf(QStringView text);
  bool tooDeep(DepthGuard& guard);
  void compileComparison(Part p);
  void compileLevel(Part p, const Level& level, bool exchanged);
  static const Level Additive, Multiplicative;
  void compileAdditive(Part p);
  void compileMultiplicative(Part p);
  void compileFactor(Part p);
  void compileNumber(QStringView text);
  void compileName(Part p);
  void appendError(const QString& message);

  TBRDataSetList* FDataSets = nullptr;
  std::unique_ptr<TBRDataSetList> FOwnDataSets;
  std::unique_ptr<TBRFiFo> FFiFo;
  bool FCompiled = false;
  // Texts being compiled; operators rewrite their right operands in place.
  std::deque<QString> FBuffers;
  int FDepth = 0;
};

// Named expressions ("entries") that expressions may call by name.
class TBREvEnvironment {
 public:
  TBREvEnvironment();
  ~TBREvEnvironment();
  TBREvEnvironment(const TBREvEnvironment&) = delete;
  TBREvEnvironment& operator=(const TBREvEnvironment&) = delete;

  // An existing entry of the name is left as it is.
  void DefineEntry(const QString& name, const QString& expression);
  void RemoveEntry(const QString& name);
  TBREvResult ValueOf(const QString& name);
  // The first element of a compiled entry (the literal of a literal entry),
  // which the owner may change in place; nullptr otherwise.
  TBREvElement* ConstantOf(const QString& name);
  static void SetStringConstant(TBREvElement* element, const QString& text);
  static void SetIntegerConstant(TBREvElement* element, int32_t n);
  static void SetFloatConstant(TBREvElement* element, long double x);
  static void SetConstant(TBREvElement* element, const TBREvResult& value);

  void CompileAll();
  void ReleaseAll();
  bool IsCompiled() const { return FCompileCount > 0; }

  void AssignDataSets(TBRDataSetList* list);
  TBRDataSetList& DataSetList();
  TBRDataSetByName OnDataSetByName;

  void Clear();
  int Count() const { return int(FEntries.size()); }
  int IndexOf(const QString& name) const;
  // The stored form: entry names ("Strings") and their expressions ("DATA"),
  // in the same order. Names are read first.
  QStringList Strings() const;
  void SetStrings(const QStringList& names);
  QStringList Data() const;
  void SetData(const QStringList& expressions);

  // A wrapper for the entry, or an "Unknown function" error element.
  std::unique_ptr<TBREvElement> CreateWrapper(const QString& name);

 private:
  friend TBREvEnvironment& GlobalEnvironment();
  struct Entry {
    QString Name;
    std::shared_ptr<TBREvEmbeddedFunction> Function;
  };
  std::shared_ptr<TBREvEmbeddedFunction> makeEntry(const QString& expression);
  void compileEntry(TBREvEmbeddedFunction& f);

  std::vector<Entry> FEntries;
  int FCompileCount = 0;
  TBRDataSetList* FDataSets = nullptr;
  std::unique_ptr<TBRDataSetList> FOwnDataSets;
  std::recursive_mutex* FLock = nullptr;  // set on the global environment only
};

// The process-wide environment: AppStartTime, AppStartDate, AppName.
TBREvEnvironment& GlobalEnvironment();

struct TBRLibraryEntry {
  QString Name;         // upper case
  QString Description;  // call template, "|", Persian explanation
  QString ArgCode;      // category digit, then one letter per argument
  QString Vendor;
  std::function<std::unique_ptr<TBREvElementFunction>()> Create;
};

class TBRLibrary {
 public:
  virtual ~TBRLibrary() = default;
  void Register(std::function<std::unique_ptr<TBREvElementFunction>()> create, const QString& name,
                const QString& description, const QString& argCode, const QString& vendor);
  template <typename T>
  void Register(const QString& name, const QString& description, const QString& argCode,
                const QString& vendor) {
    Register([] { return std::unique_ptr<TBREvElementFunction>(new T); }, name, description, argCode,
             vendor);
  }
  int Count() const { return int(FEntries.size()); }
  const TBRLibraryEntry& EntryAt(int index) const { return FEntries.at(index); }
  const TBRLibraryEntry* Find(const QString& name) const;
  // A new element of the function, or an "Unknown function" error element.
  std::unique_ptr<TBREvElement> CreateFunction(const QString& name) const;

 private:
  std::vector<TBRLibraryEntry> FEntries;
};

class TBRFunctionLibrary : public TBRLibrary {};

// The process-wide library, filled with the built-in functions on first use.
TBRFunctionLibrary& FunctionLibrary();
