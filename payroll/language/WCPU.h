// The wage byte-code machine: runs one compiled program (WCode.h) for one
// person at a time over the record managers a runner binds. It computes in
// an extended-precision accumulator and keeps its variables, temporaries,
// arrays and subroutine stack inside the object, so that a run allocates
// nothing except for month sums, event functions and event loops.
//
// The constructor checks the code once: every operand and count lies inside
// it, destinations are writable, jumps land on instruction starts and event
// loops have the shape the compiler gives them. Code that fails the check is
// refused (an Exception with SWCPUBadCode) and never runs; so a run never
// reads outside the code. A run is bounded by a 20-second guard on the
// machine's clock and by an instruction budget; a failure raises EWCPUError
// naming the error, the program, the last line marker and the person.
//
//   TWCPU cpu(code, name, month, &fix, &wr, nullptr, nullptr, nullptr, &ma, nullptr, &env, 0);
//   cpu.Run(fixKey);           // EWCPUError on a runtime error
//   double net = cpu.GetVarByName('A', 0);
#pragma once

#include "payroll/language/WCode.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TWCPUEnv;
class TWConstMngr;
class TWFixRecMngr;
class TWMainRecMngr;
class TWRecMngr;
class TWTRFuncMngr;
class TWTRRecMngr;
class TWWRRecMngr;

inline constexpr char SWCPUBadCode[] = "Sys Error: Invalid byte code in TWCPU!";

// The description of runtime error n (1..16); empty for other numbers.
QString GetWCPUErrorText(int n);

class EWCPUError : public Exception {
 public:
  // extra: the message of the exception behind error 16.
  EWCPUError(int errNo, int line, int64_t persNum, const QString& programName, const QString& extra = QString());
  [[noreturn]] void raise() const override { throw *this; }
  Exception* clone() const override { return new EWCPUError(*this); }

  int ErrNo;
  int Line;
  int64_t PersNum;
  QString ProgramName;
};

// The machine's time source, in milliseconds of a monotonic clock.
class TWCPUClock {
 public:
  virtual ~TWCPUClock() = default;
  virtual int64_t Milliseconds() = 0;
};

class TWCPU {
 public:
  // Instructions one person's run may execute; far more than 20 seconds
  // allow, so that the budget ends a run only when the clock stands still.
  static constexpr int64_t DefaultBudget = 100'000'000'000;
  static constexpr int64_t TimeLimitMs = 20000;

  TWCPU(const QByteArray& code, const QString& programName, int month, TWFixRecMngr* fix, TWWRRecMngr* wr,
        TWMainRecMngr* nm, TWMainRecMngr* dm, TWMainRecMngr* om, TWMainRecMngr* ma, TWTRRecMngr* tr, TWCPUEnv* env,
        uint8_t mode);
  ~TWCPU();
  TWCPU(const TWCPU&) = delete;
  TWCPU& operator=(const TWCPU&) = delete;

  // Whether the machine accepts the code; why not (an English note with the
  // offset) in *why.
  static bool Verify(const QByteArray& code, QString* why = nullptr);

  void Run(int fixKey);
  void SetMonth(int m);
  double GetVar(int n) const;
  double GetVarByName(char letter, int digit) const;
  TWConstMngr* GetConstMngr();
  TWTRFuncMngr* GetTRFuncMngr();

  // Not owned; nullptr restores the steady clock.
  void SetClock(TWCPUClock* clock);
  int64_t InstructionBudget = DefaultBudget;

  const QString ProgramName;
  int Month = 0;
  int LastPosted = 0;
  int Line = 0;
  int FixKey = 0;
  uint8_t Mode = 0;

 private:
  struct TLoop;
  // Operands, decoded in place at an offset.
  int opdSize(int pos) const;
  long double read(int pos);
  void write(int pos, long double v);
  double* slot(int pos);
  int arrayIndex(int pos);
  TWTRRecMngr* eventFor(int num);
  [[noreturn]] void fail(int errNo, const QString& extra = QString());
  void checkRange(long double v);
  int32_t int32At(int pos) const;

  void step();
  void tick();
  void monthSum(int op);
  void eventFunction(int op);
  void openLoop(int kind);
  void closeLoop();
  long double roundTo(long double v, long double p);
  double date(int calendar, long double y, long double m, long double d);
  void datePart(int calendar, int part, int dest, long double x);
  void timePart(int op, int dest, long double x);

  // Calendar values of a month number (0 for m <= 0).
  void calendarOf(int m, int& year, int& month);
  double firstDay(int m);
  // ENDDATE: the first day of the next month less one millisecond.
  double lastMoment();
  bool latin();
  // The main currency's decimals, read once.
  int mainCurrDecimals();
  void loadCalendar();

  QByteArray code_;
  const uint8_t* c_ = nullptr;
  int size_ = 0;
  int pc_ = 0;
  TWFixRecMngr* fix_;
  TWWRRecMngr* wr_;
  TWMainRecMngr *nm_, *dm_, *om_, *ma_;
  TWTRRecMngr* trGiven_;
  TWTRRecMngr* tr_;
  TWCPUEnv* env_;
  std::unique_ptr<TWConstMngr> consts_;
  std::unique_ptr<TWTRFuncMngr> trFuncs_;
  std::vector<TLoop> loops_;
  TWCPUClock* clock_ = nullptr;
  int64_t startMs_ = 0;
  int counter_ = 0;
  int64_t executed_ = 0;
  bool calendarRead_ = false;
  int baseYear_ = 0, baseMonth_ = 0;
  bool latin_ = false;
  int mainCurr_ = -1;

  int sp_ = 1;
  long double acc_ = 0;
  double vars_[WCode::VarCount];
  double temps_[WCode::TempCount];
  int stack_[WCode::StackDepth + 1];
  double arrays_[4][WCode::ArrayLast + 1];
  // The highest element of each array and the deepest stack slot a run
  // touched: a new run zeroes only up to them (the whole storage is some
  // 180 KB, more than a short program's run costs to clear every time).
  int arrayHigh_[4] = {-1, -1, -1, -1};
  int stackHigh_ = 0;
  // The pairs of a month sum or event function, in pair order.
  int dests_[WCode::MaxCount];
  int sources_[WCode::MaxCount];
  int trNums_[WCode::MaxCount];
  double trResults_[WCode::MaxCount];
};
