// Three levels of nested datasets (groups, their accounts, the accounts'
// entries): what the lowest level does to its own change log (merge, undo,
// revert, cancel) tells every store of the records, and the levels above
// must stay where they were. A walk over the accounts that merges each
// account's entries as it goes must reach every account, not go back to
// the first after each merge.
#include "platform/data/tests/TestData.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct Books {
  TClientDataSet groups, accounts, entries;
  Books() {
    groups.AddField<TIntegerField>("Group");
    auto* accountsField = groups.AddField<TDataSetField>("Accounts");
    accounts.AddField<TIntegerField>("Account");
    auto* entriesField = accounts.AddField<TDataSetField>("Entries");
    entries.AddField<TIntegerField>("Amount");
    accounts.SetDataSetField(accountsField);
    entries.SetDataSetField(entriesField);
    groups.CreateDataSet();
    for (int g = 1; g <= 2; ++g) {
      groups.AppendRecord({g});
      for (int a = 1; a <= 3; ++a) {
        accounts.AppendRecord({g * 10 + a});
        entries.AppendRecord({a * 100});
      }
    }
    groups.MergeChangeLog();
    groups.First();
  }
  // Changes the current account's entry.
  void change() {
    entries.First();
    entries.Edit();
    entries.FieldByName("Amount")->SetAsInteger(entries.FieldByName("Amount")->AsInteger() + 1);
    entries.Post();
  }
};

}  // namespace

TEST(DetailPlace, TheLowestLevelsLogLeavesTheLevelsAboveOnTheirRows) {
  struct Case {
    const char* name;
    std::function<void(TClientDataSet&)> op;
  } cases[] = {
      {"merge", [](TClientDataSet& e) { e.MergeChangeLog(); }},
      {"undo", [](TClientDataSet& e) { e.UndoLastChange(true); }},
      {"revert", [](TClientDataSet& e) { e.RevertRecord(); }},
      {"cancel", [](TClientDataSet& e) { e.CancelUpdates(); }},
  };
  for (const Case& c : cases) {
    Books b;
    b.groups.Next();
    b.accounts.SetRecNo(2);
    b.change();
    c.op(b.entries);
    EXPECT_EQ(b.groups.FieldByName("Group")->AsInteger(), 2) << c.name;
    EXPECT_EQ(b.accounts.FieldByName("Account")->AsInteger(), 22) << c.name;
    EXPECT_EQ(b.entries.RecordCount(), 1) << c.name;
    EXPECT_EQ(b.entries.FieldByName("Amount")->AsInteger(), c.name[0] == 'm' ? 201 : 200) << c.name;
  }
}

// The walk of the calculators: every account of a group, each merged on
// the way.
TEST(DetailPlace, AWalkThatMergesEachAccountsEntriesReachesEveryAccount) {
  Books b;
  b.groups.SetLogChanges(true);
  QStringList seen;
  // Bounded: a walk sent back after each merge would never end.
  for (b.accounts.First(); !b.accounts.Eof() && seen.size() < 10; b.accounts.Next()) {
    seen << b.accounts.FieldByName("Account")->AsString();
    b.change();
    b.entries.MergeChangeLog();
  }
  EXPECT_EQ(seen, (QStringList{"11", "12", "13"}));
  EXPECT_EQ(Column(&b.entries, "Amount"), QStringList{"301"});
}

// A master whose own record goes (here: emptied) still takes its details
// to the record it lands on.
TEST(DetailPlace, AMasterThatLeavesItsRecordStillMovesItsDetails) {
  Books b;
  TClientDataSet clone;
  clone.CloneCursor(&b.groups, true);
  b.accounts.SetRecNo(3);
  clone.First();
  clone.Delete();
  EXPECT_EQ(b.groups.FieldByName("Group")->AsInteger(), 2);
  EXPECT_EQ(b.accounts.FieldByName("Account")->AsInteger(), 21);
}

// A group being appended or inserted has no accounts yet: its details do
// not show the accounts of the group the cursor was on. Cancelled, the
// cursor's group shows its own again; posted, the new group takes the
// accounts appended to it and the others keep theirs.
TEST(DetailPlace, ANewMasterRowShowsNoDetailsOfTheRowBefore) {
  for (bool append : {true, false}) {
    SCOPED_TRACE(append ? "append" : "insert");
    Books b;
    b.groups.Last();
    ASSERT_EQ(b.accounts.RecordCount(), 3);
    append ? b.groups.Append() : b.groups.Insert();
    EXPECT_EQ(b.accounts.RecordCount(), 0);
    b.groups.Cancel();
    EXPECT_EQ(b.accounts.RecordCount(), 3);
    append ? b.groups.Append() : b.groups.Insert();
    b.groups.FieldByName("Group")->SetAsInteger(3);
    b.groups.Post();
    EXPECT_EQ(b.accounts.RecordCount(), 0);
    b.accounts.AppendRecord({31});
    EXPECT_EQ(b.accounts.RecordCount(), 1);
    QStringList counts;
    for (b.groups.First(); !b.groups.Eof(); b.groups.Next())
      counts << QStringLiteral("%1:%2").arg(b.groups.FieldByName("Group")->AsInteger()).arg(b.accounts.RecordCount());
    counts.sort();
    EXPECT_EQ(counts, (QStringList{"1:3", "2:3", "3:1"}));
  }
}

// A master stepping onto the row it is on (Next on its last, Last there)
// takes its details back to their first row, in the order building their
// view again gives: an edit that left a row among its equals where posting
// placed it shows them in the records' own order once the master steps.
TEST(DetailPlace, AMasterSteppingOntoItsOwnRowShowsTheDetailsAsBuiltAgain) {
  struct Case {
    const char* name;
    std::function<void(Books&)> change;
    QStringList accounts, amounts;
  } cases[] = {
      {"unchanged", [](Books&) {}, {"21", "22", "23"}, {"100", "200", "300"}},
      // 21 becomes a second 22: posted, it goes after the 22 there; built
      // again, the first record comes first.
      {"edited into a tie",
       [](Books& b) {
         b.accounts.First();
         b.accounts.Edit();
         b.accounts.FieldByName("Account")->SetAsInteger(22);
         b.accounts.Post();
       },
       {"22", "22", "23"},
       {"100", "200", "300"}},
      {"deleted",
       [](Books& b) {
         b.accounts.SetRecNo(2);
         b.accounts.Delete();
       },
       {"21", "23"},
       {"100", "300"}},
  };
  for (bool next : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (next ? ", Next" : ", Last"));
      Books b;
      b.groups.Last();
      b.accounts.SetIndexFieldNames(QStringLiteral("Account"));
      c.change(b);
      b.accounts.Last();
      next ? b.groups.Next() : b.groups.Last();
      EXPECT_EQ(b.accounts.RecNo(), 1);
      QStringList accounts, amounts;
      for (b.accounts.First(); !b.accounts.Eof(); b.accounts.Next()) {
        accounts << b.accounts.FieldByName("Account")->AsString();
        amounts << b.entries.FieldByName("Amount")->AsString();
      }
      EXPECT_EQ(accounts, c.accounts);
      EXPECT_EQ(amounts, c.amounts);
    }
}
