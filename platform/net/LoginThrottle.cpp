#include "platform/net/LoginThrottle.h"

#include <algorithm>

namespace {

// Entries held at most in each table: a flood of made-up names or
// addresses cannot grow them beyond this.
constexpr size_t MaxEntries = 10000;

}  // namespace

TLoginThrottle::TLoginThrottle(std::chrono::milliseconds firstDelay, std::chrono::milliseconds maxDelay,
                               int addressAllowance)
    : first_(std::max(firstDelay, std::chrono::milliseconds(0))), max_(std::max(maxDelay, first_)),
      addressAllowance_(std::max(0, addressAllowance)) {}

bool TLoginThrottle::Allowed(const std::string& address, const QString& account, Clock::time_point now) {
  std::lock_guard<std::mutex> l(lock_);
  auto held = [&](const auto& table, const auto& key) {
    auto it = table.find(key);
    return it != table.end() && now < it->second.Until;
  };
  if (!held(addresses_, address) && !held(pairs_, std::make_pair(address, account)))
    return true;
  if (heldBack_.size() < MaxEntries || heldBack_.count(address))
    ++heldBack_[address];
  return false;
}

// One more failure of key: held back for the first delay, doubled with
// each failure past the allowance, up to the ceiling.
template <class Key>
void TLoginThrottle::fail(std::map<Key, Entry>& table, const Key& key, int allowance, Clock::time_point now) {
  if (table.size() >= MaxEntries && !table.count(key))
    prune(table, now);
  Entry& e = table[key];
  // A failure long after the last starts the count again.
  if (e.Failures > 0 && now >= e.Until + max_)
    e.Failures = 0;
  e.Failures = std::min(e.Failures + 1, allowance + 30);
  if (e.Failures <= allowance) {
    e.Until = std::max(e.Until, now);
    return;
  }
  auto delay = first_;
  for (int i = allowance + 1; i < e.Failures && delay < max_; ++i)
    delay *= 2;
  e.Until = now + std::min(delay, max_);
}

void TLoginThrottle::Failed(const std::string& address, const QString& account, Clock::time_point now) {
  if (first_.count() == 0)
    return;
  std::lock_guard<std::mutex> l(lock_);
  fail(pairs_, std::make_pair(address, account), 0, now);
  fail(addresses_, address, addressAllowance_, now);
}

void TLoginThrottle::Succeeded(const std::string& address, const QString& account) {
  std::lock_guard<std::mutex> l(lock_);
  pairs_.erase(std::make_pair(address, account));
}

std::vector<std::pair<std::string, long long>> TLoginThrottle::TakeHeldBack() {
  std::lock_guard<std::mutex> l(lock_);
  std::vector<std::pair<std::string, long long>> out(heldBack_.begin(), heldBack_.end());
  heldBack_.clear();
  return out;
}

// Forgets the entries whose last failure is a ceiling's while past, then,
// if still full, the one held back the shortest.
template <class Key>
void TLoginThrottle::prune(std::map<Key, Entry>& table, Clock::time_point now) {
  for (auto it = table.begin(); it != table.end();)
    it = now >= it->second.Until + max_ ? table.erase(it) : std::next(it);
  if (table.size() >= MaxEntries)
    table.erase(std::min_element(table.begin(), table.end(),
                                 [](const auto& a, const auto& b) { return a.second.Until < b.second.Until; }));
}
