/*
 * Runs payroll byte code for one person at a time. The constructor has TVerifier walk the whole
 * program once, and because that pass proves operand sizes and jump targets, the interpreter
 * decodes without bounds checks. Run then resets the working state and repeats step, which decodes
 * the instruction at pc_ through opdSize, read and write and sets the next pc_ itself. Values live
 * in variables, arrays and temporaries, or in the record managers handed in; ma_ and tr_ are
 * switched for a while by month sums and event loops. Failures leave through fail as an EWCPUError
 * carrying the last line number and the person.
 */
#include "payroll/language/WCPU.h"

#include "client/AccHU.h"
#include "core/SolarDate.h"
#include "payroll/language/WCPUEnv.h"
#include "payroll/language/WConsts.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WRecMngr.h"
#include "payroll/language/WTRFuncMngr.h"
#include "platform/rtl/DateTime.h"

#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace WCode;

namespace {

// Error n has its text at index n - 1, so the order is part of the error numbering. The last entry
// is only a prefix, to which EWCPUError appends the caller's own text.
const char* const errorTexts[] = {
    "شرح: سرريز در محاسبات - مقدار محاسبه شده در سطر فوق نادرست و خارج از حد قابل قبول است.",
    "شرح: در عبارت محاسباتي درج شده در سطر فوق \"تقسيم بر صفر\" صورت گرفته است.",
    "شرح: حافظه كامپيوتر براي اجراي اين برنامه كافي نيست.",
    "شرح: خطا حين دستيابي به اطلاعات اصلي حقوق در دستور YYSum ،YSum ،XCount ،XXSum ،XSum يا YCount.",
    "شرح: خطا حين تشكيل ركورد اطلاعات اصلي حقوق در دستور YYSum ،YSum ،XCount ،XXSum ،XSum يا YCount.",
    "شرح: خطا حين تغيير \"ماه\" پردازش اطلاعات اصلي حقوق در دستور YYSum ،YSum ،XCount ،XXSum ،XSum يا YCount.",
    "شرح: خطا حين خواندن اطلاعات اصلي حقوق در دستور YYSum ،YSum ،XCount ،XXSum ،XSum يا YCount.",
    "شرح: خطاي سرريز پشته (Stack) - مسير برنامه در بين دستورات GoSub و Return صحيح نيست.",
    "شرح: خطاي سرريز پشته (Stack) - مسير برنامه در بين دستورات GoSub و Return صحيح نيست.",
    "شرح: اجراي برنامه براي يكي از پرسنل بيش از 20 ثانيه بطول انجاميده است. احتمالا يك حلقه تكرار نامحدوده در برنامه "
    "تشكيل شده.",
    "شرح: خطا حين خواندن اطلاعات رخداد در دستور ForEachTR_GoSub. \rاحتمالا کد نوع رخداد نادرست است.",
    "شرح: استفاده از فيلدهاي رخدادها فقط از مسير دستور ForEachTR_GoSub ميسر است.",
    "شرح: فيلد رخداد مربوط به \"نوع رخداد\" نادرستي است.",
    "شرح: فيلد رخداد يافت نشد.",
    "شرح: کاربر مجاز به استفاده از اين نوع رخداد نيست.",
    "شرح: ",
};

// Decides what the verifier accepts as a destination. Literals, constants, calendar values and
// event properties such as OpdTRDate are refused, so write never has to deal with them.
bool writableType(uint8_t t) {
  switch (t) {
    case OpdVar:
    case OpdMA:
    case OpdFI:
    case OpdWR:
    case OpdOM:
    case OpdDM:
    case OpdNM:
    case OpdLA:
    case OpdLB:
    case OpdLC:
    case OpdLD:
    case OpdTR: return true;
    default: return t >= OpdFirstTemp && t <= OpdLastTemp;
  }
}

// Operands followed by a 4-byte number.
bool numberedType(uint8_t t) { return CarriesNumber(t); }

bool arrayType(uint8_t t) { return IsArrayOperand(t); }

// Operands follow one another without padding, so a number may sit at an odd address; copying the
// bytes avoids a misaligned read.
int32_t int32In(const uint8_t* c, int pos) {
  uint32_t v;
  std::memcpy(&v, c + pos, 4);  // little-endian on every platform built for
  return int32_t(v);
}

// A monotonic clock, so that changing the computer's time during a run neither triggers nor
// postpones the time limit.
class TSteadyClock : public TWCPUClock {
 public:
  int64_t Milliseconds() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};
TSteadyClock steadyClock;

// One pass over the code from offset 0, instruction by instruction.
class TVerifier {
 public:
  // For oversized code n_ stays 0, which avoids narrowing a large size to int; Run looks at
  // tooLarge_ before anything else.
  explicit TVerifier(const QByteArray& code)
      : c_(reinterpret_cast<const uint8_t*>(code.constData())),
        tooLarge_(code.size() > MaxCodeSize),
        n_(tooLarge_ ? 0 : int(code.size())) {}

  // Decodes linearly and marks where each instruction starts. Empty code passes, since there is
  // nothing to decode. A caller that needs no reason may pass null for why.
  bool Run(QString* why) {
    if (tooLarge_) {
      note(why, 0, "code larger than a program can be");
      return false;
    }
    starts_.assign(size_t(n_), 0);
    int pc = 0;
    while (pc < n_) {
      starts_[size_t(pc)] = 1;
      const int next = instruction(pc);
      if (next < 0) {
        note(why, badAt_, what_);
        return false;
      }
      pc = next;
    }
    // Jumps are checked only after the pass, because the target of a forward jump is not yet
    // marked when the jump is met. A target equal to the code's length is refused too, so a
    // program ends by running off its end or by OpExit, not by jumping past the last instruction.
    for (const auto& [at, target] : jumps_)
      if (target < 0 || target >= n_ || !starts_[size_t(target)]) {
        note(why, at, "a jump to no instruction's start");
        return false;
      }
    return true;
  }

 private:
  static void note(QString* why, int at, const char* what) {
    if (why)
      *why = QStringLiteral("%1 at offset %2").arg(QLatin1String(what)).arg(at);
  }
  // Keeps the place and reason for Run and returns -1, which the decoding methods hand upward in
  // place of an offset.
  int bad(int at, const char* what) {
    badAt_ = at;
    what_ = what;
    return -1;
  }
  // The offset after the operand at pos, or -1.
  int operand(int pos, bool dest) {
    if (pos >= n_)
      return bad(pos, "an operand past the end");
    const uint8_t t = c_[pos];
    if (dest && !writableType(t))
      return bad(pos, "a read-only destination");
    if (t == OpdNumber) {
      if (pos + NumberOperandSize > n_)
        return bad(pos, "a number past the end");
      double v;
      std::memcpy(&v, c_ + pos + 1, sizeof v);
      if (std::isnan(v))
        return bad(pos, "a number that is none");
      return pos + NumberOperandSize;
    }
    if (t == OpdVar)
      return pos + VarOperandSize <= n_ ? pos + VarOperandSize : bad(pos, "a variable past the end");
    if (numberedType(t))
      return pos + FieldOperandSize <= n_ ? pos + FieldOperandSize : bad(pos, "a field number past the end");
    if (arrayType(t)) {
      // An array operand is one type byte followed by the operand giving its index, which may
      // itself be an array element. The depth limit also bounds the recursion at run time, where
      // read, slot and arrayIndex call each other once per level.
      int depth = 0, p = pos;
      while (p < n_ && arrayType(c_[p])) {
        if (++depth > MaxIndexDepth)
          return bad(pos, "an index nested too deep");
        ++p;
      }
      // The index is only read, even when the element is a destination, so a constant or a
      // calendar value is allowed here.
      return operand(p, false);
    }
    return pos + 1;
  }
  int integer(int pos) { return pos + IntSize <= n_ ? pos + IntSize : bad(pos, "a number past the end"); }
  // Only notes the target, together with the offset to report; Run judges it once all starts are
  // known.
  int jump(int pos) {
    const int next = integer(pos);
    if (next >= 0)
      jumps_.push_back({pos, int32In(c_, pos)});
    return next;
  }
  // Stops at the first operand that fails, leaving the -1 in pos. Only the first operand can be a
  // destination.
  int operands(int pos, int count, bool firstIsDest) {
    for (int i = 0; i < count && pos >= 0; ++i)
      pos = operand(pos, i == 0 && firstIsDest);
    return pos;
  }
  int count(int pos, int& k) {
    if (pos >= n_)
      return bad(pos, "a count past the end");
    k = c_[pos];
    return pos + 1;
  }
  // The six instructions of an event loop, as one unit: nothing else may
  // open, test, advance or close a loop, nor jump into one.
  int loop(int p) {
    if (p + EventLoopSize > n_)
      return bad(p, "an event loop past the end");
    // Relative to p the steps are: open with its kind at 0, test at 5, gosub at 10, next at 15,
    // goto at 16 and close at 21. The test must leave to the close and the goto must return to the
    // test. Run marks only offset 0 as a start, so a jump to an inner step is refused.
    const bool shape = c_[p + 5] == OpLoopTest && int32In(c_, p + 6) == p + EventLoopCloseOffset &&
                       c_[p + 10] == OpGosub && c_[p + 15] == OpLoopNext && c_[p + 16] == OpGoto &&
                       int32In(c_, p + 17) == p + EventLoopTestOffset && c_[p + 21] == OpLoopClose;
    if (!shape)
      return bad(p, "an event loop of another shape");
    jump(p + 11);
    return p + EventLoopSize;
  }
  int instruction(int pc) {
    const uint8_t op = c_[pc];
    const int p = pc + 1;
    int k = 0;
    switch (op) {
      case OpMov:
      case OpAdd:
      case OpSub:
      case OpMul:
      case OpDiv: return operands(p, 2, true);
      case OpGoto:
      case OpGosub: return jump(p);
      case OpIf: {
        const int cond = operands(p, 2, false);
        if (cond < 0)
          return -1;
        if (cond >= n_)
          return bad(cond, "a condition past the end");
        // The range test relies on the condition codes being consecutive from CondLess to
        // CondEqual.
        if (c_[cond] < CondLess || c_[cond] > CondEqual)
          return bad(cond, "no condition");
        return jump(cond + 1);
      }
      case OpRound:
      case OpTrunc:
      case OpMDays:
      case OpRoundMC: return operands(p, 1, true);
      case OpLine: return integer(p);
      case OpDate:
      case OpFDate:
      case OpLDate:
      case OpTime: return operands(p, 4, true);
      case OpDateSub: return operands(p, 3, true);
      case OpDay:
      case OpMonth:
      case OpYear:
      case OpFDay:
      case OpFMonth:
      case OpFYear:
      case OpLDay:
      case OpLMonth:
      case OpLYear:
      case OpHour:
      case OpDHour:
      case OpMinute:
      case OpSecond:
      case OpRoundTo: return operands(p, 2, true);
      case OpXSum:
      case OpYSum:
      case OpXCount:
      case OpYCount: return operands(p, 4, true);
      case OpXXSum:
      case OpYYSum: {
        int q = count(p, k);
        for (int i = 0; i < k && q >= 0; ++i)
          q = operands(q, 2, true);
        return q < 0 ? -1 : operands(q, 2, false);
      }
      case OpLoopOpen: return loop(pc);
      case OpLoopTest:
      case OpLoopNext:
      case OpLoopClose: return bad(pc, "an event loop's step outside its loop");
      default:
        // Event functions hold a count, then that many pairs of a destination and a 4-byte number.
        // The two OpTRInDate forms end with one more operand, the date.
        if (op >= OpTRInDate && op <= OpTRLastCR) {
          int q = count(p, k);
          for (int i = 0; i < k && q >= 0; ++i) {
            q = operand(q, true);
            if (q >= 0)
              q = integer(q);
          }
          if (q >= 0 && (op == OpTRInDate || op == OpTRInDateCR))
            q = operand(q, false);
          return q;
        }
        return p;  // no operands: NOP, EXIT, REF, RETURN, CLEAR, SAVETR and above 65
    }
  }

  const uint8_t* c_;
  bool tooLarge_;
  int n_;
  // One flag per code offset, set where an instruction begins.
  std::vector<uint8_t> starts_;
  std::vector<std::pair<int, int>> jumps_;
  int badAt_ = 0;
  const char* what_ = "";
};

// Results beyond this magnitude count as overflow. It lies below the largest double, about
// 1.8e308, so a checked result stays finite when write narrows it.
constexpr long double Limit = 1e300L;
constexpr double OneMs = 1.0 / MSecsPerDay;

}  // namespace

// Numbers are 1-based; any number without a text gives an empty string.
QString GetWCPUErrorText(int n) {
  if (n < 1 || n > int(std::size(errorTexts)))
    return QString();
  return QString::fromUtf8(errorTexts[n - 1]);
}

EWCPUError::EWCPUError(int errNo, int line, int64_t persNum, const QString& programName, const QString& extra)
    : Exception(QString()), ErrNo(errNo), Line(line), PersNum(persNum), ProgramName(programName) {
  QString m = QStringLiteral("خطاي شماره %1 در حين اجراي برنامه").arg(errNo) + QStringLiteral("\n\n") +
              QStringLiteral("برنامه: %1").arg(programName);
  if (line != 0)
    m += QStringLiteral("\n") + QStringLiteral("پس از اجراي سطر %1").arg(line);
  if (persNum != 0)
    m += QStringLiteral("\n") + QStringLiteral("براي شماره پرسنلي %1").arg(persNum);
  m += QStringLiteral("\n\n") + GetWCPUErrorText(errNo);
  if (errNo == 16)
    m += extra;
  setMessage(m);
}

// One open event loop: it owns its manager and remembers which event was current outside, so that
// closeLoop can return to it.
struct TWCPU::TLoop {
  std::unique_ptr<TWAuxTRRecMngr> Mngr;
  TWTRRecMngr* Outer;
};

bool TWCPU::Verify(const QByteArray& code, QString* why) { return TVerifier(code).Run(why); }

TWCPU::TWCPU(const QByteArray& code, const QString& programName, int month, TWFixRecMngr* fix, TWWRRecMngr* wr,
             TWMainRecMngr* nm, TWMainRecMngr* dm, TWMainRecMngr* om, TWMainRecMngr* ma, TWTRRecMngr* tr, TWCPUEnv* env,
             uint8_t mode)
    : ProgramName(programName),
      Mode(mode),
      code_(code),
      fix_(fix),
      wr_(wr),
      nm_(nm),
      dm_(dm),
      om_(om),
      ma_(ma),
      trGiven_(tr),
      tr_(tr),
      env_(env) {
  if (!env_)
    throw Exception(QStringLiteral("Sys Error: TWCPU without an environment!"));
  // Must precede any decoding: opdSize, read and step trust the operand sizes and jump targets
  // established here.
  if (!Verify(code_))
    throw Exception(QString::fromLatin1(SWCPUBadCode));
  // Points into code_, so code_ must stay unchanged for the life of the object.
  c_ = reinterpret_cast<const uint8_t*>(code_.constData());
  size_ = int(code_.size());
  clock_ = &steadyClock;
  LastPosted = env_->GetLastPostedMonth();
  // Month 0 stands for the month after the last posted one; SetMonth follows the same rule.
  Month = month != 0 ? month : LastPosted + 1;
  std::memset(vars_, 0, sizeof vars_);
  std::memset(temps_, 0, sizeof temps_);
  std::memset(stack_, 0, sizeof stack_);
  // The full clear here is what lets Run wipe only the parts that earlier runs used.
  std::memset(arrays_, 0, sizeof arrays_);
}

// Defined here because destroying the open loops needs the complete TLoop, which is declared only
// above.
TWCPU::~TWCPU() = default;

// The clock is not owned and must outlive its use; null goes back to the steady clock.
void TWCPU::SetClock(TWCPUClock* clock) { clock_ = clock ? clock : &steadyClock; }

void TWCPU::SetMonth(int m) {
  if (m == 0)
    m = LastPosted + 1;
  // A constants manager that exists already must follow the change; one created later receives
  // Month from GetConstMngr.
  if (consts_)
    consts_->SetMonth(m);
  Month = m;
}

double TWCPU::GetVar(int n) const { return n >= 0 && n < VarCount ? vars_[n] : 0; }

// Ten variables per letter in either case, so C7 is index 2 * 10 + 7 = 27. slot uses the same
// layout. Unknown names give 0.
double TWCPU::GetVarByName(char letter, int digit) const {
  if (letter >= 'a' && letter <= 'z')
    letter = char(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z' || digit < 0 || digit > 9)
    return 0;
  return vars_[(letter - 'A') * 10 + digit];
}

// Created on first use, so programs without constants never ask for it. The CPU keeps ownership,
// and a null answer from the environment is asked for again next time.
TWConstMngr* TWCPU::GetConstMngr() {
  if (!consts_)
    consts_ = env_->CreateConstMngr(Month);
  return consts_.get();
}

TWTRFuncMngr* TWCPU::GetTRFuncMngr() {
  if (!trFuncs_)
    trFuncs_ = env_->CreateTRFuncMngr();
  return trFuncs_.get();
}

// ---- the run ----

void TWCPU::Run(int fixKey) {
  // Starts from a clean state, so nothing computed for one person reaches the next. Constants,
  // calendar settings and the event function manager are kept between runs.
  FixKey = fixKey;
  std::memset(vars_, 0, sizeof vars_);
  std::memset(temps_, 0, sizeof temps_);
  // Only the slots up to the highest one used are cleared, which spares wiping the full stack and
  // arrays for each person. Code that stores into them must therefore raise these marks.
  std::memset(stack_, 0, sizeof(int) * (stackHigh_ + 1));
  stackHigh_ = 0;
  for (int a = 0; a < 4; ++a) {
    std::memset(arrays_[a], 0, sizeof(double) * (arrayHigh_[a] + 1));
    arrayHigh_[a] = -1;
  }
  // Slot 0 is never used; sp_ at 1 means an empty stack, which lets OpReturn recognise a return
  // without a call.
  sp_ = 1;
  pc_ = 0;
  Line = 0;
  acc_ = 0;
  // A run that ended inside a loop, by OpExit or an error, leaves its managers here and tr_
  // pointing at one of them, so both are reset together.
  loops_.clear();
  tr_ = trGiven_;
  counter_ = 0;
  executed_ = 0;
  startMs_ = clock_->Milliseconds();
  // EWCPUError and EAbort pass through unchanged and must be caught before their general base.
  // Other failures, such as one from a record manager, become error 16 with line and person added.
  try {
    while (pc_ < size_) {
      step();
      tick();
    }
  } catch (const EWCPUError&) {
    throw;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    fail(16, e.message());
  } catch (const std::exception& e) {
    fail(16, QString::fromUtf8(e.what()));
  }
}

// Reads the clock only on every 1001st call, as asking each time would slow each instruction. The
// instruction budget ends a run even if the clock stands still.
void TWCPU::tick() {
  if (++counter_ <= 1000)
    return;
  counter_ = 0;
  executed_ += 1001;
  if (clock_->Milliseconds() - startMs_ > TimeLimitMs || executed_ >= InstructionBudget)
    fail(10);
}

// Does not return. Reading the person number may itself throw, and the number then stays 0.
void TWCPU::fail(int errNo, const QString& extra) {
  int64_t pn = 0;
  try {
    if (fix_ && fix_->DataSet)
      pn = fix_->GetPersNum();
  } catch (const std::exception&) {
    // the error in hand is the one to report
  }
  throw EWCPUError(errNo, Line, pn, ProgramName, extra);
}

void TWCPU::checkRange(long double v) {
  // NaN needs its own test because it compares false with both limits.
  if (std::isnan(v) || v > Limit || v < -Limit)
    fail(1);
}

int32_t TWCPU::int32At(int pos) const { return int32In(c_, pos); }

// Must agree with the sizes in TVerifier's operand method, or decoding would drift off the
// verified boundaries. Array type bytes are counted first, then the innermost index operand: an
// element indexed by a variable takes 1 + VarOperandSize.
int TWCPU::opdSize(int pos) const {
  int n = 0;
  while (arrayType(c_[pos + n]))
    ++n;
  const uint8_t t = c_[pos + n];
  if (t == OpdNumber)
    return n + NumberOperandSize;
  if (t == OpdVar)
    return n + VarOperandSize;
  if (numberedType(t))
    return n + FieldOperandSize;
  return n + 1;
}

// Gives -1 for an index outside the array. The negated test also catches NaN. Halves go to the
// even neighbour: 2.5 picks element 2 and 3.5 picks element 4, while -0.4 still picks element 0.
int TWCPU::arrayIndex(int pos) {
  const long double v = read(pos + 1);
  if (!(v > -0.5L && v <= ArrayLast))
    return -1;
  return int(std::nearbyint(v));  // halves to even
}

// Finds the storage behind a variable, array element or temporary. Null means an invalid name or
// index; read then yields 0 and write drops the value, so neither stops the program.
double* TWCPU::slot(int pos) {
  const uint8_t t = c_[pos];
  if (t == OpdVar) {
    uint8_t letter = c_[pos + 1];
    const uint8_t digit = c_[pos + 2];
    if (letter >= 'a' && letter <= 'z')
      letter = uint8_t(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z' || digit > 9)
      return nullptr;
    return &vars_[(letter - 'A') * 10 + digit];
  }
  if (arrayType(t)) {
    const int i = arrayIndex(pos);
    if (i < 0)
      return nullptr;
    // Raised on reads as well, which is harmless: Run merely clears a little more.
    int& high = arrayHigh_[t - OpdLA];
    high = std::max(high, i);
    return &arrays_[t - OpdLA][i];
  }
  if (t >= OpdFirstTemp && t <= OpdLastTemp)
    return &temps_[t - OpdFirstTemp];
  return nullptr;
}

// Event fields need a current event, else error 12. CheckField weighs the field against the user's
// rights, and the number it reports is raised as the program's error.
TWTRRecMngr* TWCPU::eventFor(int num) {
  if (!tr_)
    fail(12);
  int error = 0;
  tr_->CheckField(num, env_->GetUserRights(), error);
  if (error != 0)
    fail(error);
  return tr_;
}

// Evaluates any operand. A record manager that is absent gives 0, whereas an event operand outside
// a loop is an error.
long double TWCPU::read(int pos) {
  const uint8_t t = c_[pos];
  const int num = numberedType(t) ? int32At(pos + 1) : 0;
  auto field = [num](TWRecMngr* r) -> long double { return r ? r->GetValue(num) : 0; };
  auto event = [this]() -> TWTRRecMngr& {
    if (!tr_)
      fail(12);
    return *tr_;
  };
  int y = 0, m = 0;
  switch (t) {
    case OpdConst: {
      TWConstMngr* consts = GetConstMngr();
      return consts ? consts->GetConstValue(num) : 0;
    }
    case OpdNumber: {
      double v;
      std::memcpy(&v, c_ + pos + 1, sizeof v);
      return v;
    }
    case OpdMA: return field(ma_);
    case OpdFI: return field(fix_);
    case OpdWR: return field(wr_);
    case OpdOM: return field(om_);
    case OpdDM: return field(dm_);
    case OpdNM: return field(nm_);
    case OpdMO: return Month;
    case OpdPN: return fix_ && fix_->DataSet ? fix_->GetPersNum() : 0;
    case OpdCN: return fix_ && fix_->DataSet ? fix_->GetCardNum() : 0;
    // Numbers years in blocks of twelve months: month 12 is in year 1, month 13 in year 2.
    case OpdYE: return Month == 0 ? 0 : (Month - 1) / 12 + 1;
    case OpdRMO: calendarOf(Month, y, m); return m;
    case OpdRYE: calendarOf(Month, y, m); return y;
    // The later of the run's month and the last posted one; the operands OpdRLMO, OpdLYE and
    // OpdRLYE derive from the same value.
    case OpdLMO: return std::max(Month, LastPosted);
    case OpdRLMO: calendarOf(std::max(Month, LastPosted), y, m); return m;
    case OpdLYE: {
      const int l = std::max(Month, LastPosted);
      return l == 0 ? 0 : (l - 1) / 12 + 1;
    }
    case OpdRLYE: calendarOf(std::max(Month, LastPosted), y, m); return y;
    case OpdRN: return Mode;
    case OpdTR: return eventFor(num)->GetValue(num);
    case OpdTRDate: return event().GetEffDate();
    case OpdTRAddDate: return event().GetDateTime();
    case OpdTRModDate: return event().GetModifyDateTime();
    case OpdTRConfirmed: return event().GetConfirmed() ? 1 : 0;
    case OpdTRNum: return event().GetNum();
    case OpdTRSeries: return event().GetSeries();
    case OpdSTDate: return firstDay(Month);
    case OpdEndDate: return lastMoment();
    // The month's own record decides the department; the fixed record is asked only when that
    // gives 0 or has no data set.
    case OpdDept: {
      const int dept = ma_ && ma_->DataSet ? ma_->GetDeptCode() : 0;
      if (dept != 0)
        return dept;
      return fix_ && fix_->DataSet ? fix_->GetDeptCode() : 0;
    }
    default: {
      const double* s = slot(pos);
      return s ? *s : 0;
    }
  }
}

// Stores into a record field or a slot. A field whose record is absent is silently skipped, but an
// event field still goes through the checks of eventFor.
void TWCPU::write(int pos, long double v) {
  const uint8_t t = c_[pos];
  const double d = double(v);
  if (numberedType(t)) {
    const int num = int32At(pos + 1);
    TWRecMngr* r = nullptr;
    switch (t) {
      case OpdMA: r = ma_; break;
      case OpdFI: r = fix_; break;
      case OpdWR: r = wr_; break;
      case OpdOM: r = om_; break;
      case OpdDM: r = dm_; break;
      case OpdNM: r = nm_; break;
      case OpdTR: r = eventFor(num); break;
      default: break;
    }
    if (r)
      r->SetValue(num, d);
    return;
  }
  if (double* s = slot(pos))
    *s = d;
}

// Executes one instruction. Each case must leave pc_ on the next instruction, since Run does not
// advance it.
void TWCPU::step() {
  const uint8_t op = c_[pc_];
  const int p = pc_ + 1;
  switch (op) {
    case OpMov: {
      const int s = p + opdSize(p);
      write(p, read(s));
      pc_ = s + opdSize(s);
      return;
    }
    case OpAdd:
    case OpSub:
    case OpMul:
    case OpDiv: {
      // The first operand is both the left side and the destination: 7 in the variable and 2 as
      // source leave 5 after OpSub. Division by zero stores 0 and the program goes on.
      const int s = p + opdSize(p);
      acc_ = read(p);
      const long double b = read(s);
      if (op == OpAdd)
        acc_ += b;
      else if (op == OpSub)
        acc_ -= b;
      else if (op == OpMul)
        acc_ *= b;
      else if (b == 0)
        acc_ = 0;
      else
        acc_ /= b;
      if (!(op == OpDiv && b == 0))
        checkRange(acc_);
      write(p, acc_);
      pc_ = s + opdSize(s);
      return;
    }
    case OpGoto: pc_ = int32At(p); return;
    case OpIf: {
      const int b = p + opdSize(p);
      const int cond = b + opdSize(b);
      // Compares by subtracting and testing the sign: 5 against 3 leaves 2, so CondGreater holds.
      // A difference beyond the limit therefore raises error 1 even though nothing is stored.
      acc_ = read(p);
      acc_ -= read(b);
      checkRange(acc_);
      bool holds = false;
      switch (c_[cond]) {
        case CondLess: holds = acc_ < 0; break;
        case CondGreater: holds = acc_ > 0; break;
        case CondNotEqual: holds = acc_ != 0; break;
        case CondLessEqual: holds = acc_ <= 0; break;
        case CondGreaterEqual: holds = acc_ >= 0; break;
        default: holds = acc_ == 0; break;
      }
      // When the condition fails, execution goes on behind the 4-byte target.
      pc_ = holds ? int32At(cond + 1) : cond + 1 + IntSize;
      return;
    }
    case OpRound:
    case OpRoundMC: {
      acc_ = roundTo(read(p), op == OpRound ? 0 : mainCurrDecimals());
      write(p, acc_);
      pc_ = p + opdSize(p);
      return;
    }
    case OpRoundTo: {
      const int s = p + opdSize(p);
      acc_ = read(p);
      acc_ = roundTo(acc_, read(s));
      write(p, acc_);
      pc_ = s + opdSize(s);
      return;
    }
    case OpTrunc:
      acc_ = std::trunc(read(p));
      write(p, acc_);
      pc_ = p + opdSize(p);
      return;
    // Ends the loop in Run at once, even from within a subroutine or an event loop.
    case OpExit: pc_ = size_; return;
    case OpRef:
      if (ma_ && ma_->DataSet && Mode == 0 && fix_ && wr_)
        ma_->CopyRefFields(*fix_, *wr_);
      else if (ma_ && ma_->DataSet && Mode == 1 && nm_)
        ma_->CopyFixRefFields(*nm_);
      pc_ = p;
      return;
    case OpReturn:
      // Reaching 0 means there was no call to return from. sp_ is put back to 1 before failing.
      if (--sp_ == 0) {
        sp_ = 1;
        fail(9);
      }
      pc_ = stack_[sp_];
      return;
    case OpGosub:
      // Return addresses occupy slots 1 to StackDepth, so the call that finds sp_ beyond
      // StackDepth is refused with error 8.
      if (sp_ > StackDepth)
        fail(8);
      stackHigh_ = std::max(stackHigh_, sp_);
      // The return address lies just behind the 4-byte target of this instruction.
      stack_[sp_++] = p + IntSize;
      pc_ = int32At(p);
      return;
    case OpDate:
    case OpFDate:
    case OpLDate:
    case OpTime: {
      const int a = p + opdSize(p), b = a + opdSize(a), c = b + opdSize(b);
      const long double x = read(a), y = read(b), z = read(c);
      // Turns hours, minutes and seconds into a fraction of a day: 6, 30, 0 gives 6.5 / 24, about
      // 0.2708. A negative part makes the result 0.
      if (op == OpTime)
        acc_ = x < 0 || y < 0 || z < 0 ? 0 : (x + y / 60 + z / 3600) / 24;
      else
        acc_ = date(op == OpDate ? 0 : op == OpFDate ? 1 : 2, x, y, z);
      write(p, acc_);
      pc_ = c + opdSize(c);
      return;
    }
    case OpDateSub: {
      const int a = p + opdSize(p), b = a + opdSize(a);
      // Each date loses its time of day before the subtraction, so 10.9 and 8.1 give 2 whole days
      // rather than 2.8.
      acc_ = std::trunc(read(a));
      acc_ -= std::trunc(read(b));
      checkRange(acc_);
      write(p, acc_);
      pc_ = b + opdSize(b);
      return;
    }
    case OpDay:
    case OpMonth:
    case OpYear:
    case OpFDay:
    case OpFMonth:
    case OpFYear:
    case OpLDay:
    case OpLMonth:
    case OpLYear: {
      const int a = p + opdSize(p);
      // Calendar 0 is the one the environment selects, 1 is solar and 2 is Christian; part counts
      // day, month, year. Both rely on the order of these opcodes.
      const int calendar = op <= OpYear ? 0 : op <= OpFYear ? 1 : 2;
      const int part = op <= OpYear ? op - OpDay : op <= OpFYear ? op - OpFDay : op - OpLDay;
      datePart(calendar, part, p, read(a));
      pc_ = a + opdSize(a);
      return;
    }
    case OpHour:
    case OpDHour:
    case OpMinute:
    case OpSecond: {
      const int a = p + opdSize(p);
      timePart(op, p, read(a));
      pc_ = a + opdSize(a);
      return;
    }
    case OpXSum:
    case OpYSum:
    case OpXCount:
    case OpYCount:
    case OpXXSum:
    case OpYYSum: monthSum(op); return;
    case OpClear:
      if (ma_ && ma_->DataSet)
        ma_->ClearValues();
      pc_ = p;
      return;
    case OpLine:
      // Has no effect on the calculation; fail reports it as the last line reached.
      Line = int32At(p);
      pc_ = p + IntSize;
      return;
    case OpMDays: {
      int y = 0, m = 0;
      calendarOf(Month, y, m);
      acc_ = 0;
      // A month without a calendar date, or one outside the supported years, gives 0 days.
      if (y >= MinDateYear && y <= MaxDateYear && m >= 1)
        acc_ = latin() ? DaysInAMonth(y, m) : SolarDaysInMonth(y, m);
      write(p, acc_);
      pc_ = p + opdSize(p);
      return;
    }
    case OpSaveTR:
      if (tr_)
        tr_->Save();
      pc_ = p;
      return;
    case OpLoopOpen:
      openLoop(int32At(p));
      pc_ = p + IntSize;
      return;
    // Leaves for the close step when the events are used up, so a loop without events never calls
    // its body.
    case OpLoopTest: pc_ = !tr_ || tr_->Eof() ? int32At(p) : p + IntSize; return;
    case OpLoopNext:
      if (tr_)
        tr_->Next();
      pc_ = p;
      return;
    case OpLoopClose:
      closeLoop();
      pc_ = p;
      return;
    default:
      if (op >= OpTRInDate && op <= OpTRLastCR) {
        eventFunction(op);
        return;
      }
      pc_ = p;  // NOP
      return;
  }
}

// ---- rounding ----

long double TWCPU::roundTo(long double v, long double p) {
  // Rounds halves away from zero on the decimal digits instead of scaling the binary value. For
  // 2.345 and 2 places the exponent is 0, so 3 digits are kept: 234, the next digit 5 makes it
  // 235, and dividing by 100 gives 2.35.
  if (!std::isfinite(v) || v == 0)
    return v;
  if (std::isnan(p))
    p = 0;
  // The first clamp keeps lround within what it can represent; the second limits the places to 0
  // through 9.
  p = std::clamp(p, -1.0L, 10.0L);
  const int places = std::clamp(int(std::lround(p)), 0, 9);
  // The magnitude's 18 significant digits: d.ddddddddddddddddde±x.
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", std::fabs(v));
  // The text is one digit, a point, 17 digits and an e, so the exponent's sign stands at index 20.
  const int exponent = std::atoi(text + 20);
  // Number of leading digits that survive. 0.06 at 1 place has exponent -2 and keeps 0 digits; the
  // leading 6 then rounds up to 0.1. 0.004 at 1 place gives -1 and becomes 0.
  const int kept = exponent + places + 1;
  long double r;
  if (kept >= 18) {
    r = std::strtold(text, nullptr);
  } else if (kept < 0) {
    r = 0;
  } else {
    int64_t whole = 0;
    for (int i = 0; i < kept; ++i)
      whole = whole * 10 + (text[i == 0 ? 0 : i + 1] - '0');
    if (text[kept == 0 ? 0 : kept + 1] >= '5')
      ++whole;
    long double scale = 1;
    for (int i = 0; i < places; ++i)
      scale *= 10;
    r = whole / scale;
  }
  // Returns a plain 0, so a tiny negative value does not become negative zero.
  if (r == 0)
    return 0;
  return v < 0 ? -r : r;
}

// ---- dates ----

void TWCPU::loadCalendar() {
  // The settings are read once and kept for the life of the object, so a later change in the
  // environment is not noticed.
  if (calendarRead_)
    return;
  baseYear_ = env_->GetBaseYear();
  baseMonth_ = env_->GetBaseMonth();
  latin_ = env_->IsLatinCalendar();
  calendarRead_ = true;
}

int TWCPU::mainCurrDecimals() {
  // A negative value means not yet read.
  if (mainCurr_ < 0)
    mainCurr_ = env_->GetMainCurr();
  return mainCurr_;
}

bool TWCPU::latin() {
  loadCalendar();
  return latin_;
}

void TWCPU::calendarOf(int m, int& year, int& month) {
  year = month = 0;
  if (m <= 0)
    return;
  loadCalendar();
  // Turns a running month number into year and month. With baseMonth_ 3, month 1 gives k = 3, the
  // fourth month of the base year, and month 10 gives k = 12, the first month of the next. Numbers
  // of 0 or less leave both at 0. The sum is 64-bit so that a large m cannot overflow.
  const int64_t k = int64_t(m) + baseMonth_ - 1;
  month = int(k % 12) + 1;
  year = int(baseYear_ + k / 12);
}

// Gives the month's first day as a date-time value whichever calendar is in use, or 0 when there
// is no such date.
double TWCPU::firstDay(int m) {
  int y = 0, mo = 0;
  calendarOf(m, y, mo);
  if (mo == 0)
    return 0;
  if (latin()) {
    TDateTime d = 0;
    return TryEncodeDate(y, mo, 1, d) ? d : 0;
  }
  double s = 0;
  return TryEncodeSolarDate(y, mo, 1, s) ? SolarToDateTime(s) : 0;
}

// One millisecond before the next month begins, which spares knowing the month's length. If the
// next month has no date the answer is 0.
double TWCPU::lastMoment() {
  const double next = Month <= 0 ? 0 : firstDay(Month + 1);
  return next == 0 ? 0 : next - OneMs;
}

double TWCPU::date(int calendar, long double y, long double m, long double d) {
  y = std::trunc(y);
  m = std::trunc(m);
  d = std::trunc(d);
  // Out-of-range parts, NaN included, give 0. Days are only held to 1 through 31 here; the length
  // of the month is left to the encoding functions.
  if (!(y >= 1 && y <= 10000 && m >= 1 && m <= 12 && d >= 1 && d <= 31))
    return 0;
  const bool christian = calendar == 2 || (calendar == 0 && latin());
  int year = int(y);
  // Short years get a century: 24 becomes 2024 in the Christian calendar and 1324 in the solar
  // one.
  if (year < 100)
    year += christian ? 2000 : 1300;
  const double r =
      christian ? EncodeDate(year, int(m), int(d)) : SolarToDateTime(EncodeSolarDate(year, int(m), int(d)));
  return r < EarliestDate ? 0 : r;
}

void TWCPU::datePart(int calendar, int part, int dest, long double x) {
  int y = 0, m = 0, d = 0;
  // Beyond the years 1..9999 there is no date to take apart.
  if (x >= -693593 && x < 2958466) {
    const bool christian = calendar == 2 || (calendar == 0 && latin());
    if (christian)
      DecodeDate(double(x), y, m, d);
    else
      DecodeSolarDate(DateTimeToSolar(double(x)), y, m, d);
  }
  // Day, month and year are still 0 if the value was out of range or NaN, so 0 is stored then.
  acc_ = part == 0 ? d : part == 1 ? m : y;
  write(dest, acc_);
}

void TWCPU::timePart(int op, int dest, long double x) {
  // The sign is dropped, so -1.25 has the same time as 1.25, namely 6 hours.
  const long double a = std::fabs(x);
  if (!std::isfinite(a)) {
    acc_ = 0;
    write(dest, acc_);
    return;
  }
  const long double day = std::floor(a);
  // Rounding to milliseconds can reach a full day, as for 0.9999999999; the remainder turns that
  // into 0 rather than hour 24.
  const int64_t ms = std::llround((a - day) * MSecsPerDay) % int64_t(MSecsPerDay);
  const int hour = int(ms / 3600000);
  switch (op) {
    case OpHour: acc_ = hour; break;
    // Counts the whole days as hours too: 1.25 gives 24 + 6 = 30.
    case OpDHour: acc_ = 24 * std::floor(a + OneMs) + hour; break;
    case OpMinute: acc_ = int(ms / 60000 % 60); break;
    default: acc_ = int(ms / 1000 % 60); break;
  }
  write(dest, acc_);
}

// ---- month sums ----

void TWCPU::monthSum(int op) {
  // The instruction holds a count in the multiple forms, then pairs of destination and source,
  // then the first and last month. The source is evaluated once per month and summed, or counted
  // where it is not 0.
  const bool multi = op == OpXXSum || op == OpYYSum;
  const bool yearForm = op == OpYSum || op == OpYCount || op == OpYYSum;
  const bool count = op == OpXCount || op == OpYCount;
  int pos = pc_ + 1;
  int k = 1;
  if (multi)
    k = c_[pos++];
  for (int i = 0; i < k; ++i) {
    dests_[i] = pos;
    pos += opdSize(pos);
    sources_[i] = pos;
    pos += opdSize(pos);
    trResults_[i] = 0;
  }
  long double m1 = read(pos);
  pos += opdSize(pos);
  long double m2 = read(pos);
  pc_ = pos + opdSize(pos);

  if (yearForm) {
    // The year forms number months within the current year. In month 15 the shift is 14 / 12 * 12
    // = 12, so 1 to 3 becomes 13 to 15.
    const int shift = (Month - 1) / 12 * 12;
    m1 += shift;
    m2 += shift;
  }
  // No month after both the last posted one and the current one is visited. A range wholly outside
  // 1 to top skips the loop, and the destinations receive 0.
  const int top = std::max(LastPosted, Month);
  if (m1 <= top && m2 >= 1) {
    // Only main record fields differ by month and need loading; each column is named once even if
    // several sources use it. Without such fields no auxiliary manager is created.
    QStringList columns;
    for (int i = 0; i < k; ++i)
      if (c_[sources_[i]] == OpdMA) {
        const QString name = WFieldColName(wrkMain, int32At(sources_[i] + 1), 0);
        if (!columns.contains(name))
          columns << name;
      }
    // Cuts the range to 1 through top: -3 to 20 with top 15 becomes 1 to 15.
    const int from = int(std::trunc(std::max(m1, 1.0L)));
    const int to = int(std::trunc(std::min(m2, (long double)top)));
    std::unique_ptr<TWAuxMainRecMngr> aux;
    bool auxMade = false;
    TWMainRecMngr* const bound = ma_;
    // Puts ma_ back even if a read throws. Declared after aux, it is destroyed first, so ma_ is
    // never left pointing at a destroyed manager.
    struct TRebind {
      TWMainRecMngr*& ma;
      TWMainRecMngr* bound;
      ~TRebind() { ma = bound; }
    } rebind{ma_, bound};
    std::vector<long double> sums(size_t(k), 0.0L);
    for (int month = from; month <= to; ++month) {
      // The current month is read from the record bound to the run, the others from aux.
      if (month != Month && !columns.isEmpty()) {
        // The other months' records of the person come in one statement.
        if (!auxMade) {
          aux = env_->CreateAuxMainRecMngr(columns.join(QStringLiteral(", ")));
          auxMade = true;
          if (aux)
            aux->LocateMonths(FixKey, from, to);
        }
        if (!aux)
          fail(7);
        aux->SeekMonth(month);
        ma_ = aux.get();
      } else {
        ma_ = bound;
      }
      for (int i = 0; i < k; ++i) {
        // Only ma_ has been switched. Month stays as it is, so a source such as OpdMO gives the
        // same value on each pass.
        const long double v = read(sources_[i]);
        if (count)
          sums[size_t(i)] += v != 0 ? 1 : 0;
        else {
          sums[size_t(i)] += v;
          checkRange(sums[size_t(i)]);
        }
      }
      // One instruction may cover many months, so each month counts toward the run's limits.
      tick();
    }
    ma_ = bound;
    for (int i = 0; i < k; ++i)
      trResults_[i] = double(sums[size_t(i)]);
  }
  // Written only after ma_ is bound again, so a main record destination lands in the run's own
  // record and cannot disturb the sums.
  for (int i = 0; i < k; ++i)
    write(dests_[i], trResults_[i]);
}

// ---- event functions and loops ----

void TWCPU::eventFunction(int op) {
  // Collects the destinations and numbers first, lets the event function manager fill all results
  // in one call, and then stores them.
  int pos = pc_ + 1;
  const int k = c_[pos++];
  for (int i = 0; i < k; ++i) {
    dests_[i] = pos;
    pos += opdSize(pos);
    trNums_[i] = int32At(pos);
    pos += IntSize;
    trResults_[i] = 0;
  }
  const bool inDate = op == OpTRInDate || op == OpTRInDateCR;
  TDateTime start = 0, end = 0;
  int code = 0;
  if (inDate) {
    // The date forms run up to the given date with start left at 0; the others cover the run's
    // month.
    end = double(read(pos));
    pos += opdSize(pos);
    code = wtfLast;
  } else {
    // Maps a CR opcode to its plain counterpart by the fixed distance between the two groups,
    // which must keep the same order. The flag passed to Call tells the groups apart.
    code = op <= OpTRLast ? op : op - (OpTRDateAvgCR - OpTRDateAvg);
    start = firstDay(Month);
    end = lastMoment();
  }
  pc_ = pos;
  if (k > 0) {
    TWTRFuncMngr* f = GetTRFuncMngr();
    if (!f)
      throw Exception(QStringLiteral("Sys Error: no event function manager in TWCPU!"));
    f->Call(code, trNums_, op <= OpTRLast, end, start, FixKey, k, trResults_);
  }
  for (int i = 0; i < k; ++i)
    write(dests_[i], trResults_[i]);
}

void TWCPU::openLoop(int kind) {
  // Loops nest when a body called by gosub opens another one; this bounds the depth.
  if (int(loops_.size()) >= MaxOpenLoops)
    fail(8);
  // The new manager is given the event current so far, or null at the outermost level. No manager
  // for this kind means error 11.
  std::unique_ptr<TWAuxTRRecMngr> m = env_->CreateAuxTRRecMngr(kind, tr_);
  if (!m)
    fail(11);
  if (loops_.capacity() == 0)
    loops_.reserve(16);
  TWAuxTRRecMngr* current = m.get();
  // The outer event is saved before tr_ moves to the new manager, and loops_ takes ownership
  // before Open, so the manager stays alive if Open throws.
  loops_.push_back({std::move(m), tr_});
  tr_ = current;
  tr_->Open(FixKey, firstDay(Month), lastMoment());
}

void TWCPU::closeLoop() {
  if (loops_.empty())
    return;
  // The outer event is taken back before the pop, which destroys both the record holding it and
  // the manager tr_ pointed at.
  tr_ = loops_.back().Outer;
  loops_.pop_back();
}
