// The wage language's compiler: one pass over a program's source turns it
// into the byte code of WCode.h and the symbol list kept beside it. Every
// field, constant and event kind a program names is checked against the
// current definitions, and what the program may write follows its kind.
// The first fault stops the compilation with a numbered EWCompileError
// naming its line and column; the compiler then leaves no output behind.
//
//   TWCompiler c(source, month, kind, defs);
//   c.Compile();               // raises EWCompileError
//   store(c.Code(), c.Symbols());
//
// The compiler's own working storage is bounded (temporaries, pending
// expression elements and nested array indexes; error 41 beyond them), so
// no source, however long or deep, exhausts the stack or the memory.
#pragma once

#include "payroll/language/WSymbols.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TWCPUEnv;
class TWConstMngr;
class TWFieldMngr;

// Program kinds: what the program is for decides what it may write.
enum TWProgramKind : int {
  wpkPost = 0,
  wpkDepost = 1,
  wpkProcess = 2,
  wpkSalaryVoucher = 3,
  wpkEventVoucher = 4,
  wpkOther = 5,
};

// What a program is checked against: the field managers of the four kinds
// (a missing one has no fields) and the environment that gives the month's
// constants, the event kinds (its queries) and the user's rights.
struct TWCompileDefs {
  TWFieldMngr* Fix = nullptr;
  TWFieldMngr* WR = nullptr;
  TWFieldMngr* Main = nullptr;
  TWFieldMngr* Trans = nullptr;
  TWCPUEnv* Env = nullptr;
};

class EWCompileError : public Exception {
 public:
  // The message is error errNo's text, its "%s" replaced by arg.
  EWCompileError(int errNo, int line, int column, const QString& arg = QString());
  [[noreturn]] void raise() const override { throw *this; }
  Exception* clone() const override { return new EWCompileError(*this); }
  // Whether the editor puts the caret at Line and Column (all but 39..42).
  bool IsPositioned() const { return ErrNo < 39 || ErrNo > 42; }

  int ErrNo;
  int Line;
  int Column;
};

// Error n's text (1..54), empty for other numbers.
QString GetWCompileErrorText(int n);

// One operand before it is written: its type (WCode::Operand), the field,
// constant or event-field number, the literal, the variable's letter and
// digit, and for an array element the operand of its index.
struct TNumIdSpec {
  int Type = 0;
  int Num = 0;
  double Value = 0;
  char Letter = 0;
  char Digit = 0;
  std::unique_ptr<TNumIdSpec> Index;
};

struct TDefinedLine {
  int Label;
  int Address;
};

struct TUnsolvedJump {
  int Line;
  int Label;
  int Position;  // of the 4-byte address to fill
};

class TWCompiler {
 public:
  // month: the payroll month whose constants hold (0 for the newest).
  TWCompiler(const QString& source, int month, int kind, const TWCompileDefs& defs);
  ~TWCompiler();
  TWCompiler(const TWCompiler&) = delete;
  TWCompiler& operator=(const TWCompiler&) = delete;

  // Raises EWCompileError on the first fault; a failure of the definitions
  // (a query, no constants for the month) passes on as it is. Code and
  // Symbols are empty unless it succeeded.
  void Compile();
  const QByteArray& Code() const { return code_; }
  const TWSymbols& Symbols() const { return symbols_; }
  TWSymbols& Symbols() { return symbols_; }

 private:
  struct TToken;
  struct TItem;
  enum class TRole;

  // ---- reading ----
  void nextLine();
  TToken nextToken();
  void skipRestOfLine();
  bool atSourceEnd() const;
  [[noreturn]] void fail(int errNo, const TToken& at, const QString& arg = QString()) const;

  // ---- statements ----
  void statement(TToken t);
  void command(const TToken& t, int opcode, int extra, int targetError);
  void multiResult(int opcode);
  void ifStatement();
  void sumStatement();
  void eventLoop();
  void assignment(const TToken& t);
  void jumpPlaceholder();
  void expect(const char* punct, int errNo);
  int readCount();

  // ---- operands ----
  bool writableOperand(const TToken& t, TRole role, TNumIdSpec& out, int depth = 0);
  bool readOperand(const TToken& t, TNumIdSpec& out);
  TNumIdSpec singleOperand(const TToken& t, int depth = 0);
  TNumIdSpec target(const TToken& t, int errNo);
  void fieldOperand(const TToken& t, int recTag, TRole role, TNumIdSpec& out);
  bool eventKindExists(int code);

  // ---- expressions ----
  int classOf(const TToken& t) const;
  TNumIdSpec expression();
  void reduce(const TToken& at);
  int newTemp(const TToken& at);

  // ---- emission ----
  void emitByte(int b);
  void emitInt(qint32 v);
  void emitDouble(double v);
  void emitOperand(const TNumIdSpec& o);
  void emitOp2(int opcode, const TNumIdSpec& d, const TNumIdSpec& s);
  void resolveJumps();

  QStringList lines_;
  int kind_;
  int month_;
  TWCompileDefs defs_;
  QByteArray code_;
  TWSymbols symbols_;
  std::unique_ptr<TWConstMngr> constMngr_;
  QString pendingDesc_;
  int lineNo_ = 0;
  int pos_ = 0;  // 0-based in the current line
  bool ended_ = false;
  bool noLineMarks_ = false;
  std::vector<TItem> items_;
  int nextTemp_ = 0;
  std::vector<TDefinedLine> labels_;
  QHash<int, int> labelAddress_;  // the same, by label
  std::vector<TUnsolvedJump> jumps_;
  std::vector<QString> jumpTexts_;
};
