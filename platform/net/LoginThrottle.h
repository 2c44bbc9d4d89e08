// Slows down the guessing of one account's password without holding a
// thread: after a wrong password the account takes no login for a while,
// the while doubling with each further failure up to a ceiling, and a
// right password clears it. An attempt inside the while is refused without
// asking the authenticator, and does not lengthen it.
#pragma once

#include <QString>
#include <chrono>
#include <mutex>
#include <map>

class TLoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  TLoginThrottle(std::chrono::milliseconds firstDelay, std::chrono::milliseconds maxDelay);

  // False while the account is held back after a failure.
  bool Allowed(const QString& account, Clock::time_point now);
  void Failed(const QString& account, Clock::time_point now);
  void Succeeded(const QString& account);

 private:
  struct Entry {
    int Failures = 0;
    Clock::time_point Until;
  };
  void prune(Clock::time_point now);

  std::chrono::milliseconds first_, max_;
  std::mutex lock_;
  std::map<QString, Entry> accounts_;
};
