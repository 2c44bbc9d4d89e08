#include "platform/data/tests/FakeServer.h"
#include "platform/data/tests/TestData.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
std::unique_ptr<TClientDataSet> ThreePeople() {
  return MakePeople({{1, "a", 10, QVariant()}, {2, "b", 20, QVariant()}, {3, "c", 30, QVariant()}});
}
void SetName(TClientDataSet& ds, int recNo, const QString& name) {
  ds.SetRecNo(recNo);
  ds.Edit();
  ds.FieldByName("Name")->SetAsString(name);
  ds.Post();
}
}  // namespace

TEST(ChangeLog, EveryChangeIsLoggedWithItsStatusAndOldValue) {
  auto ds = ThreePeople();
  EXPECT_EQ(ds->ChangeCount(), 0);
  SetName(*ds, 2, "B");
  EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usModified);
  EXPECT_EQ(ds->FieldByName("Name")->OldValue(), QVariant("b"));
  ds->AppendRecord({4, "d"});
  EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usInserted);
  EXPECT_TRUE(ds->FieldByName("Name")->OldValue().isNull());
  ds->SetRecNo(1);
  ds->Delete();
  EXPECT_EQ(ds->ChangeCount(), 3);
  EXPECT_EQ(Column(ds.get(), "Name"), (QStringList{"B", "c", "d"}));

  ds->SetStatusFilter({TUpdateStatus::usDeleted});
  EXPECT_EQ(Column(ds.get(), "Name"), (QStringList{"a"}));
  EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usDeleted);
  EXPECT_THROW(ds->Edit(), EDatabaseError);
  ds->SetStatusFilter({TUpdateStatus::usModified, TUpdateStatus::usInserted});
  EXPECT_EQ(Column(ds.get(), "Name"), (QStringList{"B", "d"}));
  ds->SetStatusFilter({});
  EXPECT_EQ(ds->RecordCount(), 3);
}

TEST(ChangeLog, UndoRevertCancelAndMerge) {
  auto ds = ThreePeople();
  SetName(*ds, 1, "x");
  SetName(*ds, 1, "y");
  SetName(*ds, 3, "z");
  EXPECT_EQ(ds->ChangeCount(), 3);
  ds->SetRecNo(2);
  EXPECT_TRUE(ds->UndoLastChange(true));  // z goes, cursor follows to record 3
  EXPECT_EQ(ds->RecNo(), 3);
  EXPECT_EQ(ds->FieldByName("Name")->AsString(), "c");
  EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usUnmodified);
  ds->SetRecNo(1);
  ds->RevertRecord();  // both edits of record 1
  EXPECT_EQ(ds->FieldByName("Name")->AsString(), "a");
  EXPECT_EQ(ds->ChangeCount(), 0);
  EXPECT_FALSE(ds->UndoLastChange(false));

  ds->AppendRecord({4, "d"});
  ds->SetRecNo(2);
  ds->Delete();
  ds->CancelUpdates();
  EXPECT_EQ(Column(ds.get(), "Name"), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(ds->ChangeCount(), 0);

  SetName(*ds, 2, "merged");
  ds->MergeChangeLog();
  EXPECT_EQ(ds->ChangeCount(), 0);
  EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usUnmodified);
  EXPECT_EQ(ds->FieldByName("Name")->OldValue(), QVariant("merged"));
}

TEST(ChangeLog, RollingBackToASavePointRestoresExactlyTheEarlierRows) {
  auto ds = ThreePeople();
  SetName(*ds, 1, "first");
  QByteArray atStart = ds->Data();
  QByteArray deltaAtStart = ds->Delta();
  int64_t sp = ds->SavePoint();
  int countAtStart = ds->ChangeCount();

  SetName(*ds, 1, "second");
  ds->AppendRecord({4, "d"});
  ds->SetRecNo(2);
  ds->Delete();
  ds->Insert();
  ds->FieldByName("Id")->SetAsInteger(5);
  ds->Post();
  int64_t later = ds->SavePoint();
  EXPECT_GT(later, sp);

  ds->Edit();  // a pending edit is dropped by the rollback
  ds->FieldByName("Name")->SetAsString("pending");
  ds->SetSavePoint(sp);
  EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(ds->Data(), atStart);
  EXPECT_EQ(ds->Delta(), deltaAtStart);
  EXPECT_EQ(ds->ChangeCount(), countAtStart);
  EXPECT_THROW(ds->SetSavePoint(later), EDatabaseError);  // the future is gone

  ds->MergeChangeLog();
  EXPECT_THROW(ds->SetSavePoint(sp - 1), EDatabaseError);
}

TEST(ChangeLog, WithLoggingOffChangesBecomeTheBaseData) {
  auto ds = ThreePeople();
  ds->SetLogChanges(false);
  SetName(*ds, 1, "quiet");
  ds->AppendRecord({4, "d"});
  ds->SetRecNo(2);
  ds->Delete();
  EXPECT_EQ(ds->ChangeCount(), 0);
  EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usUnmodified);
  ds->SetLogChanges(true);
  ds->CancelUpdates();
  EXPECT_EQ(Column(ds.get(), "Name"), (QStringList{"quiet", "c", "d"}));
}

TEST(ChangeLog, ARecordInsertedAndDeletedLeavesNoDelta) {
  auto ds = ThreePeople();
  ds->AppendRecord({4, "d"});
  ds->Delete();
  TDelta d = TDelta::Decode(ds->Delta());
  EXPECT_TRUE(d.Rows.empty());
  ds->SetStatusFilter({TUpdateStatus::usDeleted});
  EXPECT_EQ(ds->RecordCount(), 0);
}

TEST(Nested, DetailsFollowTheirMasterAndTravelAsOneDelta) {
  FakeServer server;
  server.AddOrder(1, "Ali", {{1, 10}, {2, 20}});
  server.AddOrder(2, "Sara", {{1, 5}});

  TClientDataSet orders;
  orders.AppServer = &server;
  orders.ProviderName = "Orders";
  orders.Open();
  TClientDataSet lines;
  lines.SetDataSetField(static_cast<TDataSetField*>(orders.FieldByName("Lines")));
  EXPECT_TRUE(lines.Active());
  EXPECT_EQ(Column(&lines, "LineNo"), (QStringList{"1", "2"}));
  orders.Next();
  EXPECT_EQ(Column(&lines, "Amount"), (QStringList{"5"}));

  // Order 1: a changed, a deleted and an inserted line; order 2: a new
  // customer; order 3: new, with a line, its master inserted on the fly.
  orders.First();
  lines.First();
  lines.Edit();
  lines.FieldByName("Amount")->SetAsCurrency(Currency(11));
  lines.Post();
  lines.Next();
  lines.Delete();
  lines.AppendRecord({3, 30});
  orders.Next();
  orders.Edit();
  orders.FieldByName("Customer")->SetAsString("Sara B");
  orders.Post();
  orders.Append();
  orders.FieldByName("Id")->SetAsInteger(3);
  orders.FieldByName("Customer")->SetAsString("Reza");
  lines.Append();  // posts the new order first
  EXPECT_EQ(orders.State(), TDataSetState::dsBrowse);
  lines.FieldByName("LineNo")->SetAsInteger(1);
  lines.FieldByName("Amount")->SetAsCurrency(Currency(7));
  lines.Post();
  EXPECT_EQ(orders.ChangeCount(), 6);
  EXPECT_EQ(lines.ChangeCount(), 4);

  TDelta d = TDelta::Decode(orders.Delta());
  ASSERT_EQ(d.Rows.size(), 3u);
  EXPECT_EQ(d.Rows[0].Status, TUpdateStatus::usUnmodified);  // carries its line changes
  const auto* det = d.Rows[0].DetailRows(2);
  ASSERT_NE(det, nullptr);
  ASSERT_EQ(det->size(), 3u);
  EXPECT_EQ((*det)[0].Status, TUpdateStatus::usModified);
  EXPECT_TRUE((*det)[0].IsChanged(1));
  EXPECT_FALSE((*det)[0].IsChanged(0));
  EXPECT_EQ((*det)[1].Status, TUpdateStatus::usDeleted);
  EXPECT_EQ((*det)[1].Old[0], QVariant(2));
  EXPECT_EQ((*det)[2].Status, TUpdateStatus::usInserted);
  EXPECT_EQ(d.Rows[1].Status, TUpdateStatus::usModified);
  EXPECT_EQ(d.Rows[2].Status, TUpdateStatus::usInserted);
  ASSERT_NE(d.Rows[2].DetailRows(2), nullptr);
  EXPECT_EQ(d.Rows[2].DetailRows(2)->at(0).New[1].value<Currency>(), Currency(7));

  EXPECT_EQ(orders.ApplyUpdates(0), 0);
  EXPECT_EQ(orders.ChangeCount(), 0);
  EXPECT_EQ(server.db.Data(), orders.Data());  // the server now holds what the client shows
}

TEST(Nested, UndoingAMasterInsertTakesItsDetailsAlong) {
  FakeServer server;
  server.AddOrder(1, "Ali", {{1, 10}});
  TClientDataSet orders;
  orders.AppServer = &server;
  orders.ProviderName = "Orders";
  orders.Open();
  TClientDataSet lines;
  lines.SetDataSetField(static_cast<TDataSetField*>(orders.FieldByName("Lines")));
  orders.AppendRecord({2, "Neda"});
  lines.AppendRecord({1, 1});
  lines.AppendRecord({2, 2});
  EXPECT_EQ(orders.ChangeCount(), 3);
  orders.RevertRecord();
  EXPECT_EQ(orders.ChangeCount(), 0);
  EXPECT_TRUE(TDelta::Decode(orders.Delta()).Rows.empty());
  EXPECT_EQ(orders.RecordCount(), 1);
}

TEST(ApplyUpdates, ErrorsStayInTheLogAndReachTheReconcileHandler) {
  FakeServer server;
  server.AddOrder(1, "Ali", {});
  server.AddOrder(2, "Sara", {});
  TClientDataSet orders;
  orders.AppServer = &server;
  orders.ProviderName = "Orders";
  QString sentOwnerData, gotOwnerData;
  orders.BeforeApplyUpdates = [&](TObject*, QString& od) { od = "<RQST/>"; };
  orders.AfterApplyUpdates = [&](TObject*, QString& od) { gotOwnerData = od; };
  orders.Open();

  orders.First();
  orders.Edit();
  orders.FieldByName("Customer")->SetAsString("REFUSE");
  orders.Post();
  orders.Next();
  orders.Edit();
  orders.FieldByName("Customer")->SetAsString("Sara 2");
  orders.Post();
  orders.Append();
  orders.FieldByName("Customer")->SetAsString("No id yet");
  orders.Post();

  QList<std::pair<int, TUpdateKind>> seen;
  orders.OnReconcileError = [&](TClientDataSet* ds, EReconcileError& e, TUpdateKind kind, TReconcileAction& action) {
    seen.append({e.ErrorCode, kind});
    EXPECT_EQ(ds->FieldByName("Customer")->AsString(), "REFUSE");  // positioned on the failed row
    action = TReconcileAction::raSkip;
  };
  // Too many errors: the server applies nothing, the whole log stays.
  EXPECT_EQ(orders.ApplyUpdates(0), 1);
  EXPECT_EQ(server.lastOwnerData, "<RQST/>");
  EXPECT_EQ(orders.ChangeCount(), 3);
  EXPECT_EQ(seen.size(), 1);

  // Errors tolerated: the good rows are applied and merged, the refused one
  // stays; the server's new key comes back into the inserted row.
  seen.clear();
  EXPECT_EQ(orders.ApplyUpdates(-1), 1);
  EXPECT_EQ(orders.ChangeCount(), 1);
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0].first, 547);
  EXPECT_EQ(seen[0].second, TUpdateKind::ukModify);
  EXPECT_TRUE(orders.Locate("Customer", "No id yet"));
  EXPECT_EQ(orders.FieldByName("Id")->AsInteger(), 101);  // identities are not rolled back
  EXPECT_EQ(orders.UpdateStatus(), TUpdateStatus::usUnmodified);
  EXPECT_TRUE(server.db.Locate("Customer", "Sara 2"));

  // Cancel from the handler reverts the refused row.
  orders.OnReconcileError = [](TClientDataSet*, EReconcileError&, TUpdateKind, TReconcileAction& a) {
    a = TReconcileAction::raCancel;
  };
  EXPECT_EQ(orders.ApplyUpdates(-1), 1);
  EXPECT_EQ(orders.ChangeCount(), 0);
  orders.First();
  EXPECT_EQ(orders.FieldByName("Customer")->AsString(), "Ali");
  EXPECT_EQ(gotOwnerData, "<RQST/>");  // the owner data as the server left it
}

// A delta names the changed records of a long list in the list's own
// order, wherever they were inserted, and nothing else; a change undone
// leaves it.
TEST(ChangeLog, ADeltaOfALongListHoldsOnlyItsChangesInTheListsOrder) {
  QList<QVariantList> rows;
  for (int i = 1; i <= 1000; ++i)
    rows << QVariantList{i, QStringLiteral("p%1").arg(i), i, QVariant()};
  auto ds = MakePeople(rows);
  SetName(*ds, 900, "late");
  SetName(*ds, 10, "early");
  SetName(*ds, 500, "undone");
  ds->UndoLastChange(true);
  TDelta two = TDelta::Decode(ds->Delta());
  ASSERT_EQ(two.Rows.size(), 2u);
  EXPECT_EQ(two.Rows[0].Old[0], QVariant(10));
  EXPECT_EQ(two.Rows[1].Old[0], QVariant(900));
  ds->SetRecNo(5);
  ds->Insert();
  ds->FieldByName("Id")->SetAsInteger(5000);
  ds->Post();
  TDelta d = TDelta::Decode(ds->Delta());
  ASSERT_EQ(d.Rows.size(), 3u);
  EXPECT_EQ(d.Rows[0].Status, TUpdateStatus::usInserted);
  EXPECT_EQ(d.Rows[0].New[0], QVariant(5000));
  EXPECT_EQ(d.Rows[1].Old[0], QVariant(10));
  EXPECT_EQ(d.Rows[1].New[1], QVariant("early"));
  EXPECT_EQ(d.Rows[2].Old[0], QVariant(900));
}

TEST(ChangeLog, ADeltaOpensAsDataWithItsStatuses) {
  auto ds = ThreePeople();
  SetName(*ds, 1, "x");
  ds->AppendRecord({4, "d"});
  ds->SetRecNo(2);
  ds->Delete();
  TClientDataSet changes;
  changes.SetData(ds->Delta());
  changes.SetStatusFilter({TUpdateStatus::usModified, TUpdateStatus::usInserted, TUpdateStatus::usDeleted});
  int modified = 0, inserted = 0, deleted = 0;
  for (changes.First(); !changes.Eof(); changes.Next()) {
    switch (changes.UpdateStatus()) {
      case TUpdateStatus::usModified: ++modified; break;
      case TUpdateStatus::usInserted: ++inserted; break;
      case TUpdateStatus::usDeleted: ++deleted; break;
      default: break;
    }
  }
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(inserted, 1);
  EXPECT_EQ(deleted, 1);
  changes.SetStatusFilter({TUpdateStatus::usModified});
  EXPECT_EQ(changes.FieldByName("Name")->AsString(), "x");
  EXPECT_EQ(changes.FieldByName("Name")->OldValue(), QVariant("a"));
  // Its statuses are not in its change log, yet its delta holds them.
  EXPECT_EQ(TDelta::Decode(changes.Delta()).Rows.size(), 3u);
}

TEST(Nested, ADetailOnAPersistentDataSetFieldReopensWithItsMaster) {
  FakeServer server;
  server.AddOrder(1, "Ali", {{1, 10}, {2, 20}});
  server.AddOrder(2, "Sara", {{1, 5}});
  TClientDataSet orders;
  orders.AddField<TIntegerField>("Id");
  orders.AddField<TWideStringField>("Customer");
  auto* linesField = orders.AddField<TDataSetField>("Lines");
  orders.AppServer = &server;
  orders.ProviderName = "Orders";
  TClientDataSet lines;
  lines.SetDataSetField(linesField);
  EXPECT_FALSE(lines.Active());
  orders.Open();
  EXPECT_TRUE(lines.Active());
  EXPECT_EQ(lines.RecordCount(), 2);
  orders.Close();
  EXPECT_FALSE(lines.Active());
  orders.Open();  // a page reload closes and opens again
  orders.Last();
  EXPECT_EQ(Column(&lines, "Amount"), (QStringList{"5"}));
  lines.SetStatusFilter({TUpdateStatus::usUnmodified, TUpdateStatus::usDeleted});
  lines.Delete();
  EXPECT_EQ(lines.UpdateStatus(), TUpdateStatus::usDeleted);
  EXPECT_THROW(lines.Delete(), EDatabaseError);  // already deleted
  EXPECT_EQ(orders.ChangeCount(), 1);
}

// A detail's internally calculated field has its place in the detail's
// records: read from a server, the lines open with it and can be sorted on it.
TEST(Nested, ADetailKeepsItsInternallyCalculatedFields) {
  FakeServer server;
  server.AddOrder(1, "Ali", {{1, 10}, {2, 30}, {3, 20}});
  TClientDataSet orders;
  orders.AddField<TIntegerField>("Id");
  orders.AddField<TWideStringField>("Customer");
  auto* linesField = orders.AddField<TDataSetField>("Lines");
  orders.AppServer = &server;
  orders.ProviderName = "Orders";
  TClientDataSet lines;
  lines.AddField<TIntegerField>("LineNo");
  auto* amount = lines.AddField<TBCDField>("Amount");
  auto* neg = lines.AddField<TIntegerField>("Neg", TFieldKind::fkInternalCalc);
  lines.OnCalcFields = [&](TDataSet*) { neg->SetAsInteger(-int(amount->AsCurrency().toDouble())); };
  lines.SetDataSetField(linesField);
  orders.Open();
  ASSERT_TRUE(lines.Active());
  lines.SetIndexFieldNames("Neg");
  EXPECT_EQ(Column(&lines, "LineNo"), (QStringList{"2", "3", "1"}));
  EXPECT_EQ(Column(&lines, "Neg"), (QStringList{"-30", "-20", "-10"}));
  // The packet of the master leaves the internal values out.
  EXPECT_EQ(TPacketTable::Decode(orders.Data()).Detail(2).ColumnCount(), 2);
}

TEST(Nested, AMasterCreatedLocallyTakesItsDetailsFieldsAlong) {
  TClientDataSet orders;
  orders.AddField<TIntegerField>("Id");
  auto* linesField = orders.AddField<TDataSetField>("Lines");
  TClientDataSet lines;
  lines.AddField<TIntegerField>("LineNo");
  lines.AddField<TBCDField>("Amount");
  lines.SetDataSetField(linesField);
  orders.CreateDataSet();
  ASSERT_TRUE(lines.Active());
  orders.AppendRecord({1});
  lines.AppendRecord({1, 10});
  lines.AppendRecord({2, 20});
  orders.AppendRecord({2});
  EXPECT_TRUE(lines.IsEmpty());
  orders.First();
  EXPECT_EQ(lines.RecordCount(), 2);
  TClientDataSet copy;
  copy.SetData(orders.Data());
  TPacketTable t = TPacketTable::Decode(copy.Data());
  EXPECT_EQ(t.DetailCount(0, 1), 2);
  EXPECT_EQ(t.Detail(1).Curr(1, 1), Currency(20));
}

// Rows appended as data join the records as read: outside the change log
// (the pending edit stays the only change, and cancelling it keeps them),
// matched by column name and converted, a column they lack null, their
// internal values calculated, placed by the index after equal keys, the
// cursor left on its record and a clone shown them. A value that does not
// fit, or a nested dataset, is refused with nothing appended.
TEST(ChangeLog, RowsAppendedAsDataJoinTheRecordsAsRead) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("Id");
  ds.AddField<TWideStringField>("Name");
  ds.AddField<TBCDField>("Amount");
  auto* neg = ds.AddField<TIntegerField>("Neg", TFieldKind::fkInternalCalc);
  ds.OnCalcFields = [&](TDataSet* d) { neg->SetAsInteger(-d->FieldByName("Id")->AsInteger()); };
  ds.CreateDataSet();
  ds.AppendRecord({1, "a", 10});
  ds.AppendRecord({2, "b", 5});
  ds.MergeChangeLog();
  SetName(ds, 2, "b2");
  ds.SetIndexFieldNames("Amount");
  ASSERT_EQ(ds.FieldByName("Id")->AsInteger(), 2);
  TClientDataSet clone;
  clone.CloneCursor(&ds, true);

  // Columns in another order, the amount as an integer, an extra column
  // the dataset has no field for, no name.
  TPacketTable rows(
      {{"Amount", TFieldType::ftInteger}, {"Extra", TFieldType::ftWideString}, {"id", TFieldType::ftInteger}});
  for (auto [amount, id] : {std::pair{5, 3}, std::pair{1, 4}}) {
    const int r = rows.AppendRow();
    rows.SetInt(r, 0, amount);
    rows.SetText(r, 1, u"x");
    rows.SetInt(r, 2, id);
  }
  ds.AppendData(rows);
  EXPECT_EQ(ds.FieldByName("Id")->AsInteger(), 2) << "the cursor stays on its record";
  EXPECT_EQ(Column(&ds, "Id"), (QStringList{"4", "2", "3", "1"}));
  EXPECT_EQ(Column(&ds, "Name"), (QStringList{"", "b2", "", "a"}));
  EXPECT_EQ(Column(&ds, "Neg"), (QStringList{"-4", "-2", "-3", "-1"}));
  EXPECT_EQ(clone.RecordCount(), 4);
  EXPECT_EQ(ds.ChangeCount(), 1);
  EXPECT_EQ(TDelta::Decode(ds.Delta()).Rows.size(), 1u);
  ds.SetRecNo(1);
  EXPECT_EQ(ds.UpdateStatus(), TUpdateStatus::usUnmodified);
  EXPECT_TRUE(ds.FieldByName("Name")->IsNull());
  ds.CancelUpdates();
  EXPECT_EQ(Column(&ds, "Name"), (QStringList{"", "b", "", "a"}));

  // An id beyond the field's integers: refused, the records as they were.
  TPacketTable tooBig({{"Id", TFieldType::ftLargeint}});
  tooBig.SetInt(tooBig.AppendRow(), 0, 1);
  tooBig.SetInt(tooBig.AppendRow(), 0, int64_t(1) << 40);
  EXPECT_THROW(ds.AppendData(tooBig), ERangeError);
  EXPECT_EQ(Column(&ds, "Id"), (QStringList{"4", "2", "3", "1"}));
  EXPECT_EQ(clone.RecordCount(), 4);

  FakeServer server;
  server.AddOrder(1, "Ali", {{1, 10}});
  TClientDataSet orders;
  orders.AppServer = &server;
  orders.ProviderName = "Orders";
  orders.Open();
  TClientDataSet lines;
  lines.SetDataSetField(static_cast<TDataSetField*>(orders.FieldByName("Lines")));
  TPacketTable line({{"LineNo", TFieldType::ftInteger}});
  line.SetInt(line.AppendRow(), 0, 2);
  EXPECT_THROW(lines.AppendData(line), EDatabaseError);
  EXPECT_EQ(Column(&lines, "LineNo"), (QStringList{"1"}));
}

// Values worked out from the records (here the amount left of 100 after
// the running sum, and the record's number) are written a record at a
// time without an edit: the internal values are calculated again, the records keep their statuses
// (an unmodified one takes the values as its original, a modified one
// goes back to its own on cancel) and a clone ordered by a written field
// is placed again when the writer finishes.
TEST(ChangeLog, WorkedOutValuesJoinTheRecordsWithoutAnEditEach) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("Id");
  ds.AddField<TWideStringField>("Name");
  ds.AddField<TBCDField>("Amount");
  ds.AddField<TBCDField>("Left");
  auto* neg = ds.AddField<TBCDField>("Neg", TFieldKind::fkInternalCalc);
  // Written, and left alone by the calculation.
  ds.AddField<TIntegerField>("Step", TFieldKind::fkInternalCalc);
  ds.OnCalcFields = [&](TDataSet* d) { neg->SetAsCurrency(-d->FieldByName("Left")->AsCurrency()); };
  ds.CreateDataSet();
  for (int i = 1; i <= 3; ++i)
    ds.AppendRecord({i, QStringLiteral("n%1").arg(i), 10 * i, 0});
  ds.MergeChangeLog();
  SetName(ds, 2, "b2");
  ds.SetLogChanges(false);
  TClientDataSet clone;
  clone.CloneCursor(&ds, true);
  clone.SetIndexFieldNames("Left");

  TField* amount = ds.FieldByName("Amount");
  TClientDataSet::TValueWriter w(&ds, {nullptr, ds.FieldByName("Left"), ds.FieldByName("Step")});
  Currency sum;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    sum += amount->AsCurrency();
    w.SetCurrency(0, sum);  // no field: nothing
    w.SetCurrency(1, Currency(100) - sum);
    w.Set(2, ds.RecNo());
    w.Write();
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
  }
  w.Finish();
  EXPECT_EQ(Column(&ds, "Left"), (QStringList{"90", "70", "40"}));
  EXPECT_EQ(Column(&ds, "Neg"), (QStringList{"-90", "-70", "-40"}));
  EXPECT_EQ(Column(&ds, "Step"), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(Column(&clone, "Id"), (QStringList{"3", "2", "1"}));
  EXPECT_EQ(ds.ChangeCount(), 1);
  ds.SetRecNo(1);
  EXPECT_EQ(ds.UpdateStatus(), TUpdateStatus::usUnmodified);
  ds.SetRecNo(2);
  EXPECT_EQ(ds.UpdateStatus(), TUpdateStatus::usModified);
  ds.CancelUpdates();
  EXPECT_EQ(Column(&ds, "Left"), (QStringList{"90", "0", "40"}));
  EXPECT_EQ(Column(&ds, "Name"), (QStringList{"n1", "n2", "n3"}));
}

// What the writer refuses, before anything is written: the records keep
// their values.
TEST(ChangeLog, WorkedOutValuesAreRefusedWhereAnEditWouldDifferOrBeLogged) {
  TClientDataSet other;
  other.AddField<TIntegerField>("Id");
  other.CreateDataSet();
  struct Case {
    const char* what;
    std::function<TField*(TClientDataSet&)> prepare;
  };
  const Case cases[] = {
      {"the change log on", [](TClientDataSet& ds) {
         ds.SetLogChanges(true);
         return ds.FieldByName("Left");
       }},
      {"a field of the index", [](TClientDataSet& ds) {
         ds.SetIndexFieldNames("Id;Left");
         return ds.FieldByName("Left");
       }},
      {"a field with a validation", [](TClientDataSet& ds) {
         TField* f = ds.FieldByName("Left");
         f->OnValidate = [](TField*) {};
         return f;
       }},
      {"a read-only field", [](TClientDataSet& ds) {
         TField* f = ds.FieldByName("Left");
         f->ReadOnly = true;
         return f;
       }},
      {"a calculated field", [](TClientDataSet& ds) { return ds.FieldByName("Twice"); }},
      {"another dataset's field", [&other](TClientDataSet&) { return other.FieldByName("Id"); }},
  };
  for (const Case& c : cases) {
    TClientDataSet ds;
    ds.AddField<TIntegerField>("Id");
    ds.AddField<TIntegerField>("Left");
    ds.AddField<TIntegerField>("Twice", TFieldKind::fkCalculated);
    ds.CreateDataSet();
    ds.AppendRecord({1, 5});
    ds.SetLogChanges(false);
    TField* f = c.prepare(ds);
    EXPECT_THROW(TClientDataSet::TValueWriter(&ds, {f}), EDatabaseError) << c.what;
    EXPECT_EQ(Column(&ds, "Left"), (QStringList{"5"})) << c.what;
  }
  // An edit begun after the writer was made is no record to write into.
  TClientDataSet ds;
  ds.AddField<TIntegerField>("Left");
  ds.CreateDataSet();
  ds.AppendRecord({5});
  ds.SetLogChanges(false);
  TClientDataSet::TValueWriter w(&ds, {ds.FieldByName("Left")});
  ds.Edit();
  w.Set(0, 6);
  EXPECT_THROW(w.Write(), EDatabaseError);
  ds.Cancel();
  EXPECT_EQ(Column(&ds, "Left"), (QStringList{"5"}));
}
