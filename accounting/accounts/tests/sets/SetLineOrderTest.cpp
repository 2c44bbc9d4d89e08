// The order numbers of set lines: the midpoint, the room made with small
// or end steps, the refusal when too many lines would move, and the check
// for repeated or nested codes.
#include "accounting/accounts/SetLineOrder.h"

#include <gtest/gtest.h>

namespace {

using SetLines::PlaceSetLine;

TEST(SetLineOrder, NumbersANewLineByTheGapRules) {
  struct Case {
    const char* what;
    QVector<int> orders;
    int row;
    int order;
    QVector<int> moved;
  } cases[] = {
      {"the first line of an empty set", {}, 0, 1024, {}},
      {"the second line at the end", {1024}, 1, 2048, {}},
      {"between 1024 and 2048", {1024, 2048}, 1, 1536, {}},
      {"before the first line", {1024, 2048}, 0, 512, {}},
      {"the midpoint is truncated", {1024, 1027}, 1, 1025, {}},
      {"two lines not yet numbered", {0, 0}, 1, 1024, {}},
      {"before 1025 of 1024, 1025, 4096: room of 32", {1024, 1025, 4096}, 1, 1056, {1088}},
      {"before 1025 of 1024 and 1025 alone: step 1024 to the end", {1024, 1025}, 1, 2048, {3072}},
      {"before a first line numbered 1", {1, 2048}, 0, 32, {64}},
      {"before a first line numbered 1 that ends the set", {1}, 0, 1024, {2048}},
      {"a run of close numbers passed until one leaves room", {10, 11, 12, 13, 200}, 1, 42, {74, 106, 138}},
  };
  for (const Case& c : cases) {
    const SetLines::TSetLinePlace p = PlaceSetLine(c.orders, c.row);
    EXPECT_TRUE(p.Given) << c.what;
    EXPECT_EQ(p.Order, c.order) << c.what;
    EXPECT_EQ(p.Moved, c.moved) << c.what;
    EXPECT_EQ(p.FirstMoved, c.row) << c.what;
  }
}

// 999 lines may move; the 1000th scanned line without room refuses.
TEST(SetLineOrder, RefusesWhenAThousandLinesWouldMove) {
  auto crowded = [](int count, int tail) {
    QVector<int> orders{1024};
    for (int i = 1; i <= count; ++i)
      orders << 1024 + i;
    if (tail)
      orders << tail;
    return orders;
  };
  // 999 close lines, then one far above: those 999 move.
  const auto moves999 = PlaceSetLine(crowded(999, 1 << 30), 1);
  ASSERT_TRUE(moves999.Given);
  EXPECT_EQ(moves999.Order, 1024 + 32);
  EXPECT_EQ(moves999.Moved.size(), 999);
  EXPECT_EQ(moves999.Moved.last(), 1024 + 1000 * 32);
  // 999 close lines to the end of the set: moved with the end step.
  const auto toEnd = PlaceSetLine(crowded(999, 0), 1);
  ASSERT_TRUE(toEnd.Given);
  EXPECT_EQ(toEnd.Order, 2048);
  EXPECT_EQ(toEnd.Moved.size(), 999);
  // 1000 close lines: refused, whatever follows.
  EXPECT_FALSE(PlaceSetLine(crowded(1000, 1 << 30), 1).Given);
  EXPECT_FALSE(PlaceSetLine(crowded(1000, 0), 1).Given);
}

TEST(SetLineOrder, RenumbersByPosition) {
  EXPECT_EQ(SetLines::RenumberedOrders(3), (QVector<int>{1024, 2048, 3072}));
  EXPECT_TRUE(SetLines::RenumberedOrders(0).isEmpty());
}

TEST(SetLineOrder, FindsRepeatedAndNestedCodes) {
  using Pairs = QVector<std::pair<int, int>>;
  struct Case {
    const char* what;
    QVector<QString> codes;
    Pairs pairs;
  } cases[] = {
      {"a group and its member", {"11", "1101"}, {{0, 1}}},
      {"the same code twice", {"1101", "1101"}, {{0, 1}}},
      {"neighbours of one level", {"11", "12"}, {}},
      {"a member and a later group", {"1101", "12", "1201"}, {{1, 2}}},
      {"one line", {"11"}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SetLines::DependentCodes(c.codes), c.pairs) << c.what;
}

}  // namespace
