// A nested dataset closed and opened again while its lines hold changes
// (a check that walks a clone and then shows the lines afresh does this):
// the internally calculated fields are worked out again, but the changes
// stay changes, with their original values, and reach the server.
#include "platform/data/tests/FakeServer.h"
#include "platform/data/tests/TestData.h"

#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"

#include <gtest/gtest.h>

namespace {

struct ReopenedOrders {
  TClientDataSet orders, lines;
  TBCDField* amount = nullptr;
  TIntegerField* neg = nullptr;
  explicit ReopenedOrders(FakeServer& server) {
    orders.AddField<TIntegerField>("Id");
    orders.AddField<TWideStringField>("Customer");
    auto* linesField = orders.AddField<TDataSetField>("Lines");
    orders.AppServer = &server;
    orders.ProviderName = "Orders";
    lines.AddField<TIntegerField>("LineNo");
    amount = lines.AddField<TBCDField>("Amount");
    neg = lines.AddField<TIntegerField>("Neg", TFieldKind::fkInternalCalc);
    lines.OnCalcFields = [this](TDataSet*) { neg->SetAsInteger(-int(amount->AsCurrency().toDouble())); };
    lines.SetDataSetField(linesField);
    orders.Open();
  }
  void setAmount(int recNo, int value) {
    lines.SetRecNo(recNo);
    lines.Edit();
    amount->SetAsCurrency(Currency(value));
    lines.Post();
  }
  void reopenLines() {
    lines.Close();
    lines.Open();
  }
};

TEST(ReopenedDetail, KeepsItsPendingChangesWithTheirOriginalValues) {
  FakeServer server;
  server.AddOrder(1, "Ali", {{1, 10}, {2, 20}, {3, 30}});
  ReopenedOrders client(server);
  client.setAmount(2, 25);
  client.lines.SetRecNo(3);
  client.lines.Delete();
  client.lines.AppendRecord({4, 40});
  client.reopenLines();

  EXPECT_EQ(Column(&client.lines, "Amount"), (QStringList{"10", "25", "40"}));
  EXPECT_EQ(Column(&client.lines, "Neg"), (QStringList{"-10", "-25", "-40"}));
  client.lines.SetRecNo(2);
  EXPECT_EQ(client.lines.UpdateStatus(), TUpdateStatus::usModified);
  EXPECT_EQ(client.amount->OldValue().value<Currency>(), Currency(20));

  TDelta d = TDelta::Decode(client.orders.Delta());
  ASSERT_EQ(d.Rows.size(), 1u);
  const auto* det = d.Rows[0].DetailRows(2);
  ASSERT_NE(det, nullptr);
  ASSERT_EQ(det->size(), 3u);
  EXPECT_EQ((*det)[0].Status, TUpdateStatus::usModified);
  EXPECT_TRUE((*det)[0].IsChanged(1)) << "the new amount travels";
  EXPECT_EQ((*det)[0].Old[1].value<Currency>(), Currency(20));
  EXPECT_EQ((*det)[0].New[1].value<Currency>(), Currency(25));

  EXPECT_EQ(client.orders.ApplyUpdates(0), 0);
  EXPECT_EQ(server.db.Data(), client.orders.Data());
}

// Reopening twice, and a line changed back to its first value, change
// nothing of the above: the status and the original stay the store's.
TEST(ReopenedDetail, ReopeningAgainAndUndoingStillAgreeWithTheStore) {
  FakeServer server;
  server.AddOrder(1, "Ali", {{1, 10}, {2, 20}});
  ReopenedOrders client(server);
  client.setAmount(1, 15);
  client.reopenLines();
  client.reopenLines();
  client.lines.SetRecNo(1);
  EXPECT_EQ(client.amount->OldValue().value<Currency>(), Currency(10));
  EXPECT_EQ(client.neg->AsInteger(), -15);
  EXPECT_TRUE(client.orders.UndoLastChange(true));
  client.lines.SetRecNo(1);
  EXPECT_EQ(client.amount->AsCurrency(), Currency(10));
  EXPECT_EQ(client.orders.ChangeCount(), 0);
  EXPECT_TRUE(TDelta::Decode(client.orders.Delta()).Rows.empty());
}

}  // namespace
