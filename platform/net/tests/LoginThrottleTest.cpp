// The holds after wrong passwords, on a clock of the test's own: they fall
// on the source address (for one account, then for all once it has failed
// past its allowance), never on an account for everyone.
#include "platform/net/LoginThrottle.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = TLoginThrottle::Clock;

const std::string kGuesser = "10.0.0.66", kOffice = "10.0.0.7";
const QString kClerk = QStringLiteral("clerk");

TEST(LoginThrottle, EachWrongPasswordDoublesTheHoldOfThatAddressUpToTheCeiling) {
  TLoginThrottle t(1000ms, 8000ms, 100);
  Clock::time_point now{};
  struct Step {
    std::chrono::milliseconds hold;  // after this failure
  } steps[] = {{1000ms}, {2000ms}, {4000ms}, {8000ms}, {8000ms}};
  for (const Step& s : steps) {
    ASSERT_TRUE(t.Allowed(kGuesser, kClerk, now));
    t.Failed(kGuesser, kClerk, now);
    EXPECT_FALSE(t.Allowed(kGuesser, kClerk, now + s.hold - 1ms)) << s.hold.count();
    EXPECT_TRUE(t.Allowed(kGuesser, kClerk, now + s.hold)) << s.hold.count();
    now += s.hold;
  }
}

TEST(LoginThrottle, AGuesserHoldsBackOnlyHimself) {
  TLoginThrottle t(1000ms, 60000ms, 20);
  Clock::time_point now{};
  // Twenty wrong passwords a second at one account, for two minutes.
  for (int i = 0; i < 2400; ++i, now += 50ms)
    if (t.Allowed(kGuesser, kClerk, now))
      t.Failed(kGuesser, kClerk, now);
  struct Case {
    const std::string* address;
    QString account;
    bool allowed;
  } cases[] = {
      {&kGuesser, kClerk, false},
      {&kOffice, kClerk, true},  // the account itself is not held
      {&kOffice, QStringLiteral("other"), true},
      {&kGuesser, QStringLiteral("other"), true},  // one account only: under the address's allowance
  };
  for (const Case& c : cases)
    EXPECT_EQ(t.Allowed(*c.address, c.account, now), c.allowed) << *c.address << " " << c.account.toStdString();
  // The refused attempts were counted, for one line of the log.
  const auto held = t.TakeHeldBack();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].first, kGuesser);
  EXPECT_GT(held[0].second, 2000);
  EXPECT_TRUE(t.TakeHeldBack().empty());
}

TEST(LoginThrottle, AnAddressFailingPastItsAllowanceAcrossAccountsIsHeldItself) {
  TLoginThrottle t(1000ms, 60000ms, 5);
  Clock::time_point now{};
  for (int i = 0; i < 5; ++i)
    t.Failed(kGuesser, QStringLiteral("name%1").arg(i), now);
  EXPECT_TRUE(t.Allowed(kGuesser, QStringLiteral("fresh"), now));  // within the allowance
  t.Failed(kGuesser, QStringLiteral("name5"), now);
  EXPECT_FALSE(t.Allowed(kGuesser, QStringLiteral("fresh"), now + 999ms));
  EXPECT_TRUE(t.Allowed(kOffice, QStringLiteral("fresh"), now));
  // A right password does not free the address: a guesser with an account
  // of his own could.
  t.Succeeded(kGuesser, QStringLiteral("name5"));
  EXPECT_FALSE(t.Allowed(kGuesser, QStringLiteral("fresh"), now + 999ms));
  EXPECT_TRUE(t.Allowed(kGuesser, QStringLiteral("fresh"), now + 1s));
}

TEST(LoginThrottle, ARightPasswordOrALongQuietStartsAgain) {
  TLoginThrottle t(1000ms, 4000ms, 100);
  Clock::time_point now{};
  t.Failed(kOffice, kClerk, now);
  t.Failed(kOffice, kClerk, now + 1s);  // 2 s from here
  t.Succeeded(kOffice, kClerk);
  EXPECT_TRUE(t.Allowed(kOffice, kClerk, now + 1s));
  t.Failed(kOffice, kClerk, now + 1s);
  EXPECT_TRUE(t.Allowed(kOffice, kClerk, now + 2s));  // 1 s again

  t.Failed(kOffice, kClerk, now + 2s);   // second failure: until 4 s
  t.Failed(kOffice, kClerk, now + 20s);  // long after the hold and a ceiling: the first again
  EXPECT_TRUE(t.Allowed(kOffice, kClerk, now + 21s));
}

TEST(LoginThrottle, NoDelayHoldsNothing) {
  TLoginThrottle t(0ms, 0ms, 0);
  Clock::time_point now{};
  t.Failed(kGuesser, kClerk, now);
  EXPECT_TRUE(t.Allowed(kGuesser, kClerk, now));
}

}  // namespace
