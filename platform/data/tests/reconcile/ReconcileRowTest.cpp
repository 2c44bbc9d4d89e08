// A detail row the server refuses: the nested dataset that shows it is
// placed on it, and the reconcile handler can read the refused row's
// values, a deleted row's last ones included.
#include "FakeServer.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"

#include <gtest/gtest.h>

namespace {

struct ReconcileOrders {
  TClientDataSet orders, lines;
  explicit ReconcileOrders(FakeServer& server) {
    orders.AppServer = &server;
    orders.ProviderName = "Orders";
    orders.Open();
    lines.SetDataSetField(static_cast<TDataSetField*>(orders.FieldByName("Lines")));
  }
};

TEST(ReconcileRow, ARefusedDetailRowIsCurrentAndReadableInTheHandler) {
  FakeServer server;
  server.AddOrder(1, "Ali", {{1, 10}, {2, 20}, {3, 30}, {4, 40}});
  ReconcileOrders client(server);
  // Another client removes lines 2 and 4 first: changing line 2 and
  // deleting line 4 are refused.
  {
    ReconcileOrders other(server);
    for (int no : {2, 4}) {
      ASSERT_TRUE(other.lines.Locate("LineNo", no));
      other.lines.Delete();
    }
    ASSERT_EQ(other.orders.ApplyUpdates(0), 0);
  }
  client.lines.Locate("LineNo", 2);
  client.lines.Edit();
  client.lines.FieldByName("Amount")->SetAsInteger(21);
  client.lines.Post();
  client.lines.Locate("LineNo", 4);
  client.lines.Delete();
  client.lines.First();

  struct Seen {
    TUpdateKind kind;
    QVariant lineNo, amount, missing;
    int currentLine;
  };
  QList<Seen> seen;
  client.orders.OnReconcileError = [&](TClientDataSet* ds, EReconcileError&, TUpdateKind kind,
                                       TReconcileAction& action) {
    seen.append({kind, ds->ReconcileValue("LineNo"), ds->ReconcileValue("Amount"), ds->ReconcileValue("Nope"),
                 client.lines.FieldByName("LineNo")->AsInteger()});
    action = TReconcileAction::raSkip;
  };
  EXPECT_EQ(client.orders.ApplyUpdates(-1), 2);
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[0].kind, TUpdateKind::ukModify);
  EXPECT_EQ(seen[0].lineNo.toInt(), 2);
  EXPECT_EQ(seen[0].amount.value<Currency>(), Currency(21)) << "the value as it stands";
  EXPECT_FALSE(seen[0].missing.isValid());
  EXPECT_EQ(seen[0].currentLine, 2) << "the detail is placed on the refused row";
  EXPECT_EQ(seen[1].kind, TUpdateKind::ukDelete);
  EXPECT_EQ(seen[1].lineNo.toInt(), 4);
  EXPECT_EQ(seen[1].amount.value<Currency>(), Currency(40)) << "a deleted row's last values";
  EXPECT_FALSE(client.orders.ReconcileValue("LineNo").isValid()) << "only while the handler runs";
}

}  // namespace
