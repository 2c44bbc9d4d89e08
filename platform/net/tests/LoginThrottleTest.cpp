// The hold on an account after wrong passwords, on a clock of the test's own.
#include "platform/net/LoginThrottle.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = TLoginThrottle::Clock;

TEST(LoginThrottle, EachWrongPasswordDoublesTheHoldUpToTheCeiling) {
  TLoginThrottle t(1000ms, 8000ms);
  const QString user = QStringLiteral("clerk");
  Clock::time_point now{};
  struct Step {
    std::chrono::milliseconds hold;  // after this failure
  } steps[] = {{1000ms}, {2000ms}, {4000ms}, {8000ms}, {8000ms}};
  for (const Step& s : steps) {
    ASSERT_TRUE(t.Allowed(user, now));
    t.Failed(user, now);
    EXPECT_FALSE(t.Allowed(user, now + s.hold - 1ms)) << s.hold.count();
    EXPECT_TRUE(t.Allowed(user, now + s.hold)) << s.hold.count();
    now += s.hold;
  }
  // Other accounts are not held back.
  t.Failed(user, now);
  EXPECT_TRUE(t.Allowed(QStringLiteral("other"), now));
}

TEST(LoginThrottle, ARightPasswordOrALongQuietStartsAgain) {
  TLoginThrottle t(1000ms, 4000ms);
  const QString user = QStringLiteral("clerk");
  Clock::time_point now{};
  t.Failed(user, now);
  t.Failed(user, now + 1s);  // 2 s from here
  t.Succeeded(user);
  EXPECT_TRUE(t.Allowed(user, now + 1s));
  t.Failed(user, now + 1s);
  EXPECT_TRUE(t.Allowed(user, now + 2s));  // 1 s again

  t.Failed(user, now + 2s);  // second failure: until 4 s
  t.Failed(user, now + 20s);  // long after the hold and a ceiling: the first again
  EXPECT_TRUE(t.Allowed(user, now + 21s));
}

TEST(LoginThrottle, NoDelayHoldsNothing) {
  TLoginThrottle t(0ms, 0ms);
  Clock::time_point now{};
  t.Failed(QStringLiteral("clerk"), now);
  EXPECT_TRUE(t.Allowed(QStringLiteral("clerk"), now));
}

}  // namespace
