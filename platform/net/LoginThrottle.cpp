#include "platform/net/LoginThrottle.h"

#include <algorithm>

namespace {

// Names held at most: a flood of made-up names cannot grow the table
// beyond this.
constexpr size_t MaxAccounts = 10000;

}  // namespace

TLoginThrottle::TLoginThrottle(std::chrono::milliseconds firstDelay, std::chrono::milliseconds maxDelay)
    : first_(std::max(firstDelay, std::chrono::milliseconds(0))), max_(std::max(maxDelay, first_)) {}

bool TLoginThrottle::Allowed(const QString& account, Clock::time_point now) {
  std::lock_guard<std::mutex> l(lock_);
  auto it = accounts_.find(account);
  return it == accounts_.end() || now >= it->second.Until;
}

void TLoginThrottle::Failed(const QString& account, Clock::time_point now) {
  if (first_.count() == 0)
    return;
  std::lock_guard<std::mutex> l(lock_);
  if (accounts_.size() >= MaxAccounts && !accounts_.count(account))
    prune(now);
  Entry& e = accounts_[account];
  // A failure long after the last starts the count again.
  if (e.Failures > 0 && now >= e.Until + max_)
    e.Failures = 0;
  e.Failures = std::min(e.Failures + 1, 30);
  auto delay = first_;
  for (int i = 1; i < e.Failures && delay < max_; ++i)
    delay *= 2;
  e.Until = now + std::min(delay, max_);
}

void TLoginThrottle::Succeeded(const QString& account) {
  std::lock_guard<std::mutex> l(lock_);
  accounts_.erase(account);
}

// Forgets the accounts whose last failure is a ceiling's while past, then,
// if still full, the one held back the shortest.
void TLoginThrottle::prune(Clock::time_point now) {
  for (auto it = accounts_.begin(); it != accounts_.end();)
    it = now >= it->second.Until + max_ ? accounts_.erase(it) : std::next(it);
  if (accounts_.size() >= MaxAccounts)
    accounts_.erase(std::min_element(accounts_.begin(), accounts_.end(), [](const auto& a, const auto& b) {
      return a.second.Until < b.second.Until;
    }));
}
