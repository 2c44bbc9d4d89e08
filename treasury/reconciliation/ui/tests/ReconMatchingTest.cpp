// The matching rules over lines as the lists hold them: the check
// reference and its reading, the totals of a selection, and which groups
// each automatic run clears, with the edge cases of the workspace.
#include "treasury/reconciliation/ui/ReconMatching.h"

#include <gtest/gtest.h>

namespace {

Currency rials(int64_t n) { return Currency::fromRaw(n * 10000); }

// A line: number, debit, credit (whole units), cleared, server order, tag.
TReconLine rl(int num, int64_t deb, int64_t cre, bool checked, int order, int row, int batch = 0, int line = 0) {
  TReconLine l;
  l.Num = num;
  l.Deb = rials(deb);
  l.Cre = rials(cre);
  l.Checked = checked;
  l.OrgOrder = order;
  l.Row = row;
  l.BatchNum = batch;
  l.OrderNum = line;
  return l;
}

TEST(ReconMatching, TheCheckReferenceIsWrittenAndReadBack) {
  EXPECT_EQ(ReconCheckRef(12, 7), QStringLiteral("12/7"));
  const struct {
    const char* ref;
    int batch, line;
  } cases[] = {
      {"12/7", 12, 7}, {"12-7", 12, 7}, {" 3/15 ", 3, 15}, {"12", 12, 0}, {"", 0, 0}, {"/5", 0, 5}, {"12//7", 12, 0},
  };
  for (const auto& c : cases) {
    int batch = -1, line = -1;
    ParseReconCheckRef(QString::fromLatin1(c.ref), batch, line);
    EXPECT_EQ(batch, c.batch) << c.ref;
    EXPECT_EQ(line, c.line) << c.ref;
  }
}

TEST(ReconMatching, ASelectionAddsUpExactlyAndTellsItsNumbers) {
  TReconSelection s = SumSelection({rl(0, 500, 0, false, 1, 1), rl(15, 0, 500, false, 2, 2), rl(0, 0, 0, false, 3, 3)});
  EXPECT_EQ(s.Count, 3);
  EXPECT_EQ(s.Deb, s.Cre);
  EXPECT_EQ(s.FirstNum, 15);
  EXPECT_FALSE(s.NumsDiffer) << "a line without a number takes the other's";
  // The smallest unit apart is apart.
  TReconLine off = rl(16, 0, 500, false, 2, 2);
  off.Cre = off.Cre + Currency::fromRaw(1);
  s = SumSelection({rl(15, 500, 0, false, 1, 1), off});
  EXPECT_NE(s.Deb, s.Cre);
  EXPECT_TRUE(s.NumsDiffer);
  EXPECT_EQ(SumSelection({}).Count, 0);
}

TEST(ReconMatching, VoucherLinesClearWithEachOtherByBalancedNumber) {
  const TReconClearPlan plan = PlanAutoCheckTranses({
      rl(0, 100, 0, false, 1, 1), rl(0, 0, 100, false, 2, 2),     // number 0: never
      rl(-3, 100, 0, false, 3, 3), rl(-3, 0, 100, false, 4, 4),   // negative: never
      rl(5, 100, 0, true, 5, 5), rl(5, 0, 60, false, 6, 6),       // balances with its cleared line
      rl(5, 0, 40, false, 7, 7),                                  //
      rl(8, 70, 0, true, 8, 8), rl(8, 0, 70, true, 9, 9),         // all cleared: not offered
      rl(9, 70, 0, false, 10, 10), rl(9, 0, 69, false, 11, 11),   // unbalanced
  });
  ASSERT_EQ(plan.Groups.size(), 1u);
  EXPECT_EQ(plan.Groups[0].Num, 5);
  EXPECT_EQ(plan.Groups[0].TransRows, (std::vector<int>{7, 6})) << "in the runs' order: the smaller amount first";
  EXPECT_EQ(plan.Groups[0].TransCount, 3);
  EXPECT_TRUE(plan.Groups[0].Ref.isEmpty()) << "the reference is left alone";
  EXPECT_EQ(plan.TransTotal, 2);
}

TEST(ReconMatching, StatementLinesClearWithVoucherLinesOfTheirNumberAndBalance) {
  const struct {
    const char* what;
    std::vector<TReconLine> trans, ext;
    bool reverse;
    std::vector<int> nums;  // the groups cleared
    const char* firstRef;
    int transTotal, extTotal;
  } cases[] = {
      {"two statement lines against one voucher line",
       {rl(7, 150, 0, false, 1, 101)},
       {rl(7, 100, 0, false, 1, 1, 12, 1), rl(7, 50, 0, false, 2, 2, 12, 2)},
       false, {7}, "12/2", 1, 2},
      {"a debit matches a debit", {rl(4, 100, 0, false, 1, 101)}, {rl(4, 100, 0, false, 1, 1, 3, 9)}, false, {4},
       "3/9", 1, 1},
      {"reversed, a debit matches a credit", {rl(4, 0, 100, false, 1, 101)}, {rl(4, 100, 0, false, 1, 1, 3, 9)}, true,
       {4}, "3/9", 1, 1},
      {"not reversed, a debit misses a credit", {rl(4, 0, 100, false, 1, 101)}, {rl(4, 100, 0, false, 1, 1, 3, 9)},
       false, {}, "", 0, 0},
      {"number 0 is never matched", {rl(0, 100, 0, false, 1, 101)}, {rl(0, 100, 0, false, 1, 1, 3, 9)}, false, {}, "",
       0, 0},
      {"no voucher line of the number", {rl(5, 100, 0, false, 1, 101)}, {rl(6, 100, 0, false, 1, 1, 3, 9)}, false, {},
       "", 0, 0},
      {"a cleared voucher side still takes the uncleared statement line",
       {rl(4, 100, 0, true, 1, 101)}, {rl(4, 100, 0, false, 1, 1, 3, 9)}, false, {4}, "3/9", 0, 1},
      {"both sides cleared: nothing", {rl(4, 100, 0, true, 1, 101)}, {rl(4, 100, 0, true, 1, 1, 3, 9)}, false, {}, "",
       0, 0},
  };
  for (const auto& c : cases) {
    const TReconClearPlan plan = PlanAutoClearByNumber(c.trans, c.ext, c.reverse);
    std::vector<int> nums;
    for (const TReconClearGroup& g : plan.Groups)
      nums.push_back(g.Num);
    EXPECT_EQ(nums, c.nums) << c.what;
    if (!plan.Groups.empty())
      EXPECT_EQ(plan.Groups[0].Ref, QString::fromLatin1(c.firstRef)) << c.what;
    EXPECT_EQ(plan.TransTotal, c.transTotal) << c.what;
    EXPECT_EQ(plan.ExtTotal, c.extTotal) << c.what;
  }
  // The group names the rows of both lists and where each list starts it.
  const TReconClearPlan plan = PlanAutoClearByNumber(
      {rl(7, 150, 0, false, 1, 101)}, {rl(7, 100, 0, false, 1, 1, 12, 1), rl(7, 50, 0, false, 2, 2, 12, 2)}, false);
  ASSERT_EQ(plan.Groups.size(), 1u);
  EXPECT_EQ(plan.Groups[0].TransRows, std::vector<int>{101});
  EXPECT_EQ(plan.Groups[0].ExtRows, (std::vector<int>{2, 1}));
  EXPECT_EQ(plan.Groups[0].FirstExtRow, 2);
  EXPECT_EQ(plan.Groups[0].ExtCount, 2);
  EXPECT_EQ(plan.Groups[0].TransCount, 1);
}

}  // namespace

// The load order: keys numbered as the calculation first meets them while
// reading, checked against the order the rows were read in; a failed
// reading gives the old positions back.
TEST(ReconMatching, TheLoadOrderNumbersRowsAsReadAndTellsRowsOutOfPlace) {
  TReconLoadOrder order;
  order.StartReading();
  EXPECT_EQ(order.Of(30), 1);
  EXPECT_EQ(order.Of(10), 2);
  EXPECT_EQ(order.Of(30), 1) << "met again";
  order.EndReading(true);
  EXPECT_EQ(order.Of(20, -1), -1) << "not read";
  EXPECT_TRUE(order.Place(30, 1));
  EXPECT_TRUE(order.Place(10, 2));
  int at = 0;
  EXPECT_TRUE(order.Find(10, at));
  EXPECT_EQ(at, 2);

  // A row calculated out of its place takes the place it was read at.
  order.StartReading();
  EXPECT_EQ(order.Of(10), 1);
  EXPECT_EQ(order.Of(30), 2);
  order.EndReading(true);
  EXPECT_FALSE(order.Place(30, 1));
  EXPECT_FALSE(order.Place(10, 2));
  EXPECT_EQ(order.Of(30), 1);
  EXPECT_EQ(order.Of(10), 2);

  order.StartReading();
  EXPECT_EQ(order.Of(99), 1);
  order.EndReading(false);
  EXPECT_FALSE(order.Find(99, at));
  EXPECT_EQ(order.Of(30), 1) << "the old positions back";
  EXPECT_EQ(order.Of(10), 2);
}
