/*
 * Keeps the running cost of one call in a thread-local record, so charging needs no handle and
 * calls on other threads do not mix. The outermost scope fills the record and resets it at its
 * end. Charges add first and compare afterwards, so a total equal to its limit still passes. A
 * near-end share is tested before the hard limit and throws its own type.
 */
#include "platform/data/CallBudget.h"

#include "platform/data/AppServer.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

struct Budget {
  bool Open = false;
  TCallLimits Limits;
  Clock::time_point Deadline;
  qint64 Bytes = 0, Rows = 0, RequestBytes = 0;
  int Depth = 0;
  // The share a TNearEnd stops the charges at (0: none).
  qint64 NearBytes = 0, NearRows = 0;
  bool Overrun = false;  // the call was refused for its answer
};

thread_local Budget tBudget;

[[noreturn]] void raise(const char* text, qint64 limit) {
  throw EAppServerError(QString::fromUtf8(text).arg(limit));
}

}  // namespace

TCallBudgetScope::TCallBudgetScope(const TCallLimits& limits, qint64 requestBytes) {
  if (tBudget.Open)
    return;
  owner_ = true;
  tBudget = Budget{};
  tBudget.Open = true;
  tBudget.Limits = limits;
  tBudget.RequestBytes = requestBytes;
  tBudget.Deadline = Clock::now() + std::chrono::seconds(std::max(1, limits.MaxCallSeconds));
}

TCallBudgetScope::~TCallBudgetScope() {
  if (!owner_)
    return;
  // Read before the reset below, which clears the flag and the counters it depends on.
  const bool trim = tBudget.Overrun || tBudget.Bytes + tBudget.RequestBytes >= CallTrimBytes;
  tBudget = Budget{};
  if (trim)
    malloc_trim(0);
}

namespace CallBudget {

bool Active() { return tBudget.Open; }

void CheckTime() {
  if (tBudget.Open && Clock::now() >= tBudget.Deadline)
    RaiseTooLong();
}

void RaiseTooLong() { raise(SCallTooLong, tBudget.Limits.MaxCallSeconds); }

void ChargeBytes(qint64 bytes) {
  if (!tBudget.Open)
    return;
  tBudget.Bytes += bytes;
  if (tBudget.NearBytes > 0 && tBudget.Bytes > tBudget.NearBytes)
    throw ENearEnd{};
  if (tBudget.Bytes > tBudget.Limits.MaxAnswerBytes)
    RaiseTooLarge();
}

void ChargeRow(qint64 bytes) {
  if (!tBudget.Open)
    return;
  ++tBudget.Rows;
  if (tBudget.NearRows > 0 && tBudget.Rows > tBudget.NearRows)
    throw ENearEnd{};
  if (tBudget.Rows > tBudget.Limits.MaxAnswerRows) {
    tBudget.Overrun = true;
    raise(SAnswerTooManyRows, tBudget.Limits.MaxAnswerRows);
  }
  ChargeBytes(bytes);
  CheckTime();
}

int StatementTimeoutMs(int ownMs) {
  if (!tBudget.Open)
    return ownMs;
  CheckTime();
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(tBudget.Deadline - Clock::now()).count();
  // At least 1 ms, since 0 would read as no time-out. With 2500 ms left, an ownMs of 0 gives 2500
  // and one of 1000 stays 1000.
  const int leftMs = int(std::clamp<long long>(left, 1, std::numeric_limits<int>::max()));
  return ownMs > 0 ? std::min(ownMs, leftMs) : leftMs;
}

qint64 MaxValueBytes() { return tBudget.Open ? tBudget.Limits.MaxAnswerBytes : 0; }

void RaiseTooLarge() {
  tBudget.Overrun = tBudget.Open;
  // Rounded up to whole megabytes: a limit of 1572864 bytes is shown as 2.
  raise(SAnswerTooLarge, (tBudget.Limits.MaxAnswerBytes + (1 << 20) - 1) >> 20);
}

TCharged Charged() { return tBudget.Open ? TCharged{tBudget.Bytes, tBudget.Rows} : TCharged{}; }

void GiveBack(const TCharged& mark) {
  if (!tBudget.Open)
    return;
  tBudget.Bytes = std::min(tBudget.Bytes, mark.Bytes);
  tBudget.Rows = std::min(tBudget.Rows, mark.Rows);
}

TNearEnd::TNearEnd(int percent) {
  if (!tBudget.Open)
    return;
  // The share is at least 1 because 0 means none is set; the previous one is kept for the
  // destructor to restore. At 90 percent the default limits give 60397920 bytes and 900000 rows.
  bytes_ = std::exchange(tBudget.NearBytes, std::max<qint64>(1, tBudget.Limits.MaxAnswerBytes / 100 * percent));
  rows_ = std::exchange(tBudget.NearRows, std::max<qint64>(1, tBudget.Limits.MaxAnswerRows * percent / 100));
}

TNearEnd::~TNearEnd() {
  if (!tBudget.Open)
    return;
  tBudget.NearBytes = bytes_;
  tBudget.NearRows = rows_;
}

DefinitionLevel::DefinitionLevel() {
  if (!tBudget.Open)
    return;
  // Tested before counting: a constructor that throws gets no destructor call to take the level
  // back.
  if (tBudget.Depth >= tBudget.Limits.MaxDefinitionDepth)
    raise(SDefinitionTooDeep, tBudget.Limits.MaxDefinitionDepth);
  ++tBudget.Depth;
}

DefinitionLevel::~DefinitionLevel() {
  // Depth can be 0 here if the guard was made before the budget opened.
  if (tBudget.Open && tBudget.Depth > 0)
    --tBudget.Depth;
}

}  // namespace CallBudget
