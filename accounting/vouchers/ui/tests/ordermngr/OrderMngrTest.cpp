// The order manager of document lines over a lines dataset indexed on its
// order field: the order a new row takes, the rows shifted when no gap is
// left, moving, renumbering, the order check and locating a failed row.
#include "accounting/vouchers/ui/OrderMngr.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kOrder = QStringLiteral("x_Order");

struct Lines {
  TClientDataSet ds;
  explicit Lines(const std::vector<int>& orders) {
    ds.FieldDefs().Add(kOrder, TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("x_Name"), TFieldType::ftString, 20);
    ds.CreateDataSet();
    ds.SetIndexFieldNames(kOrder);
    for (int o : orders)
      add(o, QString::number(o));
    ds.First();
  }
  void add(int order, const QString& name) {
    ds.Append();
    ds.FieldByName(kOrder)->SetAsInteger(order);
    ds.FieldByName(QStringLiteral("x_Name"))->SetAsString(name);
    ds.Post();
  }
  std::vector<int> orders() {
    std::vector<int> v;
    for (ds.First(); !ds.Eof(); ds.Next())
      v.push_back(ds.FieldByName(kOrder)->AsInteger());
    return v;
  }
  std::vector<QString> names() {
    std::vector<QString> v;
    for (ds.First(); !ds.Eof(); ds.Next())
      v.push_back(ds.FieldByName(QStringLiteral("x_Name"))->AsString());
    return v;
  }
  TOrderMngr mngr(int mostShifted = 600) {
    return TOrderMngr(&ds, QStringLiteral("moving (%d)"), 50, mostShifted, 32, 1024, kOrder);
  }
};

// New rows: the order the inserted row takes, and the rows after the
// insert point as they stand afterwards.
TEST(OrderMngrTest, NewOrderTakesAGapOrShiftsTheFollowingRows) {
  struct Case {
    const char* Name;
    std::vector<int> Rows;
    int RowNo;
    bool Append;
    int Expected;
    std::vector<int> After;
  };
  const std::vector<Case> cases = {
      {"between 1024 and 2048", {1024, 2048}, 2, false, 1536, {1024, 2048}},
      {"no gap, a row further on has room", {1024, 1025, 2048}, 2, false, 1056, {1024, 1088, 2048}},
      {"no gap, no row further on", {1024, 1025}, 2, false, 2048, {1024, 3072}},
      {"before a first row of 1", {1, 1024}, 1, false, 32, {64, 1024}},
      {"before a first row of 1024", {1024}, 1, false, 512, {1024}},
      {"appending to an empty dataset", {}, 0, true, 1024, {}},
      {"appending after the last row", {1024, 5000}, 2, true, 6024, {1024, 5000}},
      {"rows 5 and 6 shift in steps of 32", {5, 6, 7, 8, 1000}, 2, false, 37, {5, 69, 101, 133, 1000}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    Lines l(k.Rows);
    TOrderMngr m = l.mngr();
    if (k.RowNo)
      l.ds.SetRecNo(k.RowNo);
    EXPECT_EQ(m.NewOrder(k.RowNo, k.Append), k.Expected);
    EXPECT_EQ(l.orders(), k.After);
  }
}

TEST(OrderMngrTest, OrderBetweenLeavesTheRowsAndTheCursorAlone) {
  Lines l({1, 1024, 1025});
  TOrderMngr m = l.mngr();
  l.ds.SetRecNo(3);
  EXPECT_EQ(m.OrderBetween(1, false), 0);
  EXPECT_EQ(m.OrderBetween(3, false), 0);
  EXPECT_EQ(m.OrderBetween(2, false), 512);
  EXPECT_EQ(l.ds.RecNo(), 3);
  EXPECT_EQ(l.orders(), (std::vector<int>{1, 1024, 1025}));
}

// More rows than the limit would have to move: nothing changes.
TEST(OrderMngrTest, ShiftingStopsAtTheLimitAndChangesNothing) {
  std::vector<int> rows{1024};
  for (int i = 1; i <= 10; ++i)
    rows.push_back(1024 + i);
  Lines l(rows);
  TOrderMngr m = l.mngr(10);
  l.ds.SetRecNo(2);
  EXPECT_EQ(m.NewOrder(2, false), 0);
  EXPECT_EQ(l.ds.RecNo(), 2);
  EXPECT_EQ(l.orders(), rows);
  // With room for them all, the eleven rows move on past the end.
  TOrderMngr wider = l.mngr(11);
  EXPECT_EQ(wider.NewOrder(2, false), 2048);
  EXPECT_EQ(l.orders().back(), 2048 + 10 * 1024);
  EXPECT_EQ(l.names()[1], QStringLiteral("1025"));
}

// Above the wait threshold a progress window shows and the rows still end
// up in their order.
TEST(OrderMngrTest, ManyRowsShiftBehindAProgressWindow) {
  std::vector<int> rows{32};
  for (int i = 0; i < 120; ++i)
    rows.push_back(33 + i);
  rows.push_back(100000);
  Lines l(rows);
  TOrderMngr m = l.mngr();
  l.ds.SetRecNo(2);
  EXPECT_EQ(m.NewOrder(2, false), 64);
  const std::vector<int> after = l.orders();
  for (size_t i = 1; i < after.size(); ++i)
    EXPECT_LT(after[i - 1], after[i]);
  EXPECT_EQ(after[1], 96);
  EXPECT_EQ(after.back(), 100000);
}

TEST(OrderMngrTest, RenumberingKeepsTheOrderAndStepsBy1024) {
  Lines l({3, 7, 8, 900, 901});
  TOrderMngr m = l.mngr();
  const std::vector<QString> names = l.names();
  m.RenumberAll();
  EXPECT_EQ(l.orders(), (std::vector<int>{1024, 2048, 3072, 4096, 5120}));
  EXPECT_EQ(l.names(), names);
}

TEST(OrderMngrTest, CheckRowOrderFindsRowsOutOfOrder) {
  struct Case {
    std::vector<int> Rows;
    bool Needs;
  };
  for (const Case& k : std::vector<Case>{{{1024, 1024}, true}, {{1024, 2048}, false}, {{0, 5}, true}, {{}, false}}) {
    Lines l(k.Rows);
    if (!k.Rows.empty())
      l.ds.SetRecNo(int(k.Rows.size()));
    EXPECT_EQ(l.mngr().CheckRowOrder(), k.Needs) << k.Rows.size();
    if (!k.Rows.empty()) {
      EXPECT_EQ(l.ds.RecNo(), int(k.Rows.size()));
    }
  }
}

TEST(OrderMngrTest, MovingExchangesOrdersWithTheNeighbour) {
  Lines l({1024, 2048, 3072});
  TOrderMngr m = l.mngr();
  l.ds.SetRecNo(1);
  m.MoveUp();  // the first row stays
  EXPECT_EQ(l.names(), (std::vector<QString>{"1024", "2048", "3072"}));
  l.ds.SetRecNo(1);
  m.MoveDown();
  EXPECT_EQ(l.ds.FieldByName(QStringLiteral("x_Name"))->AsString(), QStringLiteral("1024"));
  EXPECT_EQ(l.ds.RecNo(), 2);
  EXPECT_EQ(l.names(), (std::vector<QString>{"2048", "1024", "3072"}));
  l.ds.Last();
  m.MoveDown();  // the last row stays
  l.ds.Last();
  m.MoveUp();
  EXPECT_EQ(l.names(), (std::vector<QString>{"2048", "3072", "1024"}));
  EXPECT_EQ(l.orders(), (std::vector<int>{1024, 2048, 3072}));
  // Only in browse state.
  l.ds.First();
  l.ds.Edit();
  m.MoveDown();
  l.ds.Cancel();
  EXPECT_EQ(l.names(), (std::vector<QString>{"2048", "3072", "1024"}));
}

TEST(OrderMngrTest, AFailedDeleteIsLocatedLaterOtherFailuresAtOnce) {
  Lines l({1024, 2048, 3072});
  TOrderMngr m = l.mngr();
  Lines failed({2048});
  l.ds.First();
  m.LocateFailedRow(&failed.ds, TUpdateKind::ukModify);
  EXPECT_EQ(l.ds.RecNo(), 2);
  Lines deleted({3072});
  l.ds.First();
  m.LocateFailedRow(&deleted.ds, TUpdateKind::ukDelete);
  EXPECT_EQ(l.ds.RecNo(), 1);
  EXPECT_EQ(m.PendingOrder(), 3072);
  m.LocatePendingRow();
  EXPECT_EQ(l.ds.RecNo(), 3);
  EXPECT_EQ(m.PendingOrder(), 0);
  // A record without an order value locates nothing.
  Lines none({0});
  l.ds.First();
  m.LocateFailedRow(&none.ds, TUpdateKind::ukInsert);
  EXPECT_EQ(l.ds.RecNo(), 1);
}

}  // namespace
