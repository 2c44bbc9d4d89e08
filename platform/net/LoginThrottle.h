// Slows down the guessing of passwords without holding a thread, and
// without letting a guesser lock anyone else out: the hold falls on the
// source, never on the account alone.
// - After a wrong password, that account takes no login from that address
//   for a while, the while doubling with each further failure up to a
//   ceiling; a right password from the address clears it.
// - An address that fails more often than its allowance, across accounts,
//   is held back itself in the same way (a right password does not clear
//   this: a guesser with one account of his own could).
// An attempt inside a hold is refused without asking the authenticator,
// does not lengthen the hold and is only counted; an address that has not
// failed is never held back.
#pragma once

#include <QString>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class TLoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  // addressAllowance: failures from one address, across accounts, before
  // the address itself is held back.
  TLoginThrottle(std::chrono::milliseconds firstDelay, std::chrono::milliseconds maxDelay, int addressAllowance);

  // False while the account is held back from this address, or the
  // address itself is; a refusal is counted for TakeHeldBack.
  bool Allowed(const std::string& address, const QString& account, Clock::time_point now);
  void Failed(const std::string& address, const QString& account, Clock::time_point now);
  void Succeeded(const std::string& address, const QString& account);

  // The attempts refused since the last call, by address (for one line of
  // the log each); empties the counts.
  std::vector<std::pair<std::string, long long>> TakeHeldBack();

 private:
  struct Entry {
    int Failures = 0;
    Clock::time_point Until;  // held back until; the last failure when not held
  };
  template <class Key>
  void fail(std::map<Key, Entry>& table, const Key& key, int allowance, Clock::time_point now);
  template <class Key>
  void prune(std::map<Key, Entry>& table, Clock::time_point now);

  std::chrono::milliseconds first_, max_;
  int addressAllowance_;
  std::mutex lock_;
  std::map<std::pair<std::string, QString>, Entry> pairs_;
  std::map<std::string, Entry> addresses_;
  std::map<std::string, long long> heldBack_;
};
