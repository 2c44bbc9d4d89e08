// What one call to the application server may cost: the bytes and rows of
// its answer, the nesting depth of the dataset definitions it builds, and
// its wall time from start to answer. The transport opens a budget around
// every call it serves (TCallBudgetScope); the providers charge it as they
// build and fetch, and raise EAppServerError with a text for the user when
// it runs out. Where no budget is open (local mode) nothing is charged.
//
//   TCallBudgetScope budget(limits);   // the endpoint, around one call
//   CallBudget::ChargeRow(bytes);      // a provider, for each row it reads
#pragma once

#include <QtGlobal>

struct TCallLimits {
  qint64 MaxAnswerBytes = 64ll * 1024 * 1024;
  qint64 MaxAnswerRows = 1000000;
  int MaxDefinitionDepth = 8;  // a definition and its nested ones
  int MaxCallSeconds = 300;
};

// Texts the user sees when a call runs out of its budget.
inline constexpr char SAnswerTooLarge[] = "پاسخ اين درخواست از حد مجاز سرور (%1 مگابايت) بزرگتر است. شرط محدودتري بدهيد.";
inline constexpr char SAnswerTooManyRows[] = "تعداد سطرهاي پاسخ اين درخواست از حد مجاز سرور (%1 سطر) بيشتر است. شرط محدودتري بدهيد.";
inline constexpr char SDefinitionTooDeep[] = "تعريفهاي تودرتوي اين درخواست از حد مجاز سرور (%1 سطح) بيشترند.";
inline constexpr char SCallTooLong[] = "اجراي اين درخواست از زمان مجاز سرور (%1 ثانيه) بيشتر شد.";

// A call that was refused for its answer, or whose request and answer
// together reached this many bytes, gives the memory it took back to the
// system when it ends (malloc_trim): its many small blocks would stay with
// the process otherwise, and the server's resident size would keep the
// largest call's peak.
inline constexpr qint64 CallTrimBytes = 16ll * 1024 * 1024;

// The budget of the calls this thread serves, for the scope's life.
// Scopes do not nest: an inner one leaves the outer in force.
class TCallBudgetScope {
 public:
  // requestBytes: the size of the call's request as it arrived.
  explicit TCallBudgetScope(const TCallLimits& limits, qint64 requestBytes = 0);
  ~TCallBudgetScope();
  TCallBudgetScope(const TCallBudgetScope&) = delete;
  TCallBudgetScope& operator=(const TCallBudgetScope&) = delete;

 private:
  bool owner_ = false;
};

namespace CallBudget {

bool Active();
// One row of an answer, of about this many bytes; raises when the rows,
// the bytes or the time of the call run out.
void ChargeRow(qint64 bytes);
// Bytes of an answer built elsewhere (an encoded packet).
void ChargeBytes(qint64 bytes);
// Raises when the call's time ran out.
void CheckTime();
// Milliseconds left for the statement about to run: the smaller of its
// own time-out (0: none) and the call's time left.
int StatementTimeoutMs(int ownMs);
// The largest single value a statement may build (0: no budget open).
qint64 MaxValueBytes();
// Raises the text of a value larger than the budget's bytes.
[[noreturn]] void RaiseTooLarge();
// Raises the text of a call past its time.
[[noreturn]] void RaiseTooLong();

// What the call has been charged so far.
struct TCharged {
  qint64 Bytes = 0, Rows = 0;
};
TCharged Charged();
// Takes back the charges since `mark`: rows read and then left out of the
// answer.
void GiveBack(const TCharged& mark);

// Thrown by the charges while a TNearEnd is in force, once they pass its
// share of the call's rows or bytes: the reader leaves what it was reading
// out of the answer (GiveBack) and answers with what it has.
struct ENearEnd {};

// Makes the charges stop at a share of the budget (percent of its rows and
// of its bytes), for the scope's life; nothing where no budget is open.
class TNearEnd {
 public:
  explicit TNearEnd(int percent);
  ~TNearEnd();
  TNearEnd(const TNearEnd&) = delete;
  TNearEnd& operator=(const TNearEnd&) = delete;

 private:
  qint64 bytes_ = 0, rows_ = 0;
};

// One level of definition nesting, for the guard's life.
class DefinitionLevel {
 public:
  DefinitionLevel();
  ~DefinitionLevel();
  DefinitionLevel(const DefinitionLevel&) = delete;
  DefinitionLevel& operator=(const DefinitionLevel&) = delete;
};

}  // namespace CallBudget
