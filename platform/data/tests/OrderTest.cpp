/*
 * Checks what a client dataset shows after it is ordered, filtered, aggregated, cloned, saved or
 * searched, and where its cursor stands afterwards. The tests build their own data, many from the
 * same five sample rows, and compare the Id column read in view order with a list worked out by
 * hand. Within a test the state carries on from step to step, so the order of statements matters:
 * an index, a filter or a posted row from one step is often what the next one relies on.
 */
#include "platform/data/tests/TestData.h"
#include "platform/testkit/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The expected lists below all follow from these rows. Amount 10 is shared by ids 2 and 5 and
// amount 20 by ids 1 and 4, which gives ties; ids 2 and 3 differ only in the case of the name; id
// 5 has no name. A changed or added row here shifts the results of many tests.
std::unique_ptr<TClientDataSet> Sample() {
  return MakePeople({{1, "beta", 20, QVariant()},
                     {2, "Alpha", 10, QVariant()},
                     {3, "alpha", 30, QVariant()},
                     {4, "Gamma", 20, QVariant()},
                     {5, QVariant(), 10, QVariant()}});
}
}  // namespace

TEST(Indexes, FieldNamesDescendingAndCaseInsensitiveFields) {
  auto ds = Sample();
  struct Case {
    const char* name;
    std::function<void(TClientDataSet&)> set;
    QStringList ids;
  };
  // The cases run in turn on one dataset, and the index names checked after the loop are those
  // added here. By name the order is null, Alpha, Gamma, alpha, beta: with case counted, capitals
  // come before small letters.
  const Case cases[] = {
      {"server order", [](TClientDataSet& d) { d.SetIndexFieldNames(""); }, {"1", "2", "3", "4", "5"}},
      {"by name, nulls first, case counts", [](TClientDataSet& d) { d.SetIndexFieldNames("Name"); }, {"5", "2", "4", "3", "1"}},
      {"amount then id", [](TClientDataSet& d) { d.SetIndexFieldNames("Amount;Id"); }, {"2", "5", "1", "4", "3"}},
      {"amount descending, name without case",
       [](TClientDataSet& d) {
         // Amount is listed as descending and Name as caseless. That gives 30 (id 3), then 20 with
         // beta before Gamma (1, 4), then 10 with the null name before Alpha (5, 2): a descending
         // first key does not move the nulls of the second.
         d.AddIndex("ByAmt", "Amount;Name", 0, "Amount", "Name");
         d.SetIndexName("ByAmt");
       },
       {"3", "1", "4", "5", "2"}},
      {"all descending", [](TClientDataSet& d) { d.AddIndex("Desc", "Id", ixDescending); d.SetIndexName("Desc"); }, {"5", "4", "3", "2", "1"}},
      {"back to server order", [](TClientDataSet& d) { d.SetIndexName("DEFAULT_ORDER"); }, {"1", "2", "3", "4", "5"}},
  };
  for (const Case& c : cases) {
    c.set(*ds);
    EXPECT_EQ(Column(ds.get(), "Id"), c.ids) << c.name;
  }
  // Orders set through field names leave no entry in this list; just the default and the two added
  // indexes are named.
  EXPECT_EQ(ds->GetIndexNames(), (QStringList{"DEFAULT_ORDER", "ByAmt", "Desc"}));
  ds->SetIndexName("Desc");
  // Deleting the index in use drops the dataset back to its stored order with an empty index name,
  // rather than leaving it on an order that is gone.
  ds->DeleteIndex("Desc");
  EXPECT_EQ(ds->IndexName(), QString());
  EXPECT_EQ(Column(ds.get(), "Id"), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_THROW(ds->SetIndexName("Nope"), EDatabaseError);
  EXPECT_THROW(ds->SetIndexFieldNames("Nope"), EDatabaseError);
  EXPECT_THROW(ds->AddIndex("ByAmt2", "Nope"), EDatabaseError);
}

TEST(Indexes, NewAndChangedRowsTakeTheirPlaceAndTheCursorFollows) {
  auto ds = Sample();
  ds->AddIndex("ByAmt", "Amount;Name", 0, "Amount", "Name");
  ds->SetIndexName("ByAmt");
  // Amount 25 falls between 30 and 20 in the descending order, so the new row lands second, behind
  // id 3, and the cursor stands on it.
  ds->AppendRecord({6, "delta", 25});
  EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), 6);
  EXPECT_EQ(ds->RecNo(), 2);
  ds->Locate("Id", 3);
  ds->Edit();
  // Id 3 drops from the highest amount to the lowest, so posting moves it from first to sixth
  // place, and the cursor must go along instead of staying at its old position.
  ds->FieldByName("Amount")->SetAsCurrency(Currency(5));
  ds->Post();
  EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), 3);
  EXPECT_EQ(ds->RecNo(), 6);
  EXPECT_EQ(Column(ds.get(), "Id"), (QStringList{"6", "1", "4", "5", "2", "3"}));
}

// An edited row stays where it was only while it still belongs there: among
// equal keys a changed row goes after its equals, as a new one would.
TEST(Indexes, AnEditedRowKeepsOrLeavesItsPlace) {
  struct Case {
    const char* name;
    const char* index;
    int id;
    const char* field;
    QVariant value;
    QStringList ids;
    int recNo;
  };
  // The index order on Amount is 2, 5, 1, 4, 3 before each edit. Id 5 stays when its name changes,
  // since the next row has a greater amount; id 1 ties with id 4 behind it and so moves past it,
  // although its own key did not change. Id 4 raised to 25 still lies between 20 and 30 and stays,
  // while 15 takes id 2 past id 5 and 0 takes id 3 to the front.
  const Case cases[] = {
      {"natural order, any change", "", 3, "Amount", 99, {"1", "2", "3", "4", "5"}, 3},
      {"index, the key unchanged", "Amount", 5, "Name", "zeta", {"2", "5", "1", "4", "3"}, 2},
      {"index, equal to the next row", "Amount", 1, "Name", "zeta", {"2", "5", "4", "1", "3"}, 4},
      {"index, still between its neighbours", "Amount", 4, "Amount", 25, {"2", "5", "1", "4", "3"}, 4},
      {"index, past the next row", "Amount", 2, "Amount", 15, {"5", "2", "1", "4", "3"}, 2},
      {"index, before the previous row", "Amount", 3, "Amount", 0, {"3", "2", "5", "1", "4"}, 1},
  };
  for (const Case& c : cases) {
    // A fresh dataset for each case keeps one edit from changing the order the next case starts
    // from.
    auto ds = Sample();
    ds->SetIndexFieldNames(c.index);
    ASSERT_TRUE(ds->Locate("Id", c.id)) << c.name;
    ds->Edit();
    ds->FieldByName(c.field)->SetValue(c.value);
    ds->Post();
    EXPECT_EQ(Column(ds.get(), "Id"), c.ids) << c.name;
    EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), c.id) << c.name;
    EXPECT_EQ(ds->RecNo(), c.recNo) << c.name;
  }
}

TEST(Filters, ExpressionsAndTheFilterEvent) {
  auto ds = Sample();
  // The sample leaves its cursor on the last row, so the date goes to id 5, which the Born cases
  // below count on.
  ds->Edit();
  ds->FieldByName("Born")->SetAsDateTime(EncodeDate(2020, 3, 21));
  ds->Post();
  struct Case {
    const char* filter;
    TFilterOptions options;
    QStringList ids;
  };
  // A trailing star matches any ending unless foNoPartialCompare is set; then it is an ordinary
  // character and no name equals it. A null satisfies neither = nor <>: id 5 is missing from the
  // rows whose name is not beta, and the four rows without a date are missing from the Born <>
  // case.
  const Case cases[] = {
      {"Amount = 20", 0, {"1", "4"}},
      {"Amount >= 20 and Id <> 4", 0, {"1", "3"}},
      {"Name = 'alpha'", 0, {"3"}},
      {"Name = 'alpha'", foCaseInsensitive, {"2", "3"}},
      {"Name = 'a*'", 0, {"3"}},
      {"Name = 'a*'", foNoPartialCompare, {}},
      {"Name is null or Id = 1", 0, {"1", "5"}},
      {"not (Name is null)", 0, {"1", "2", "3", "4"}},
      {"Name like '%amm%'", 0, {"4"}},
      {"Id in (2, 5)", 0, {"2", "5"}},
      {"Amount * 2 > 50", 0, {"3"}},
      {"upper(Name) = 'ALPHA'", 0, {"2", "3"}},
      {"Born = '2020-03-21'", 0, {"5"}},
      {"year(Born) = 2020", 0, {"5"}},
      {"Born <> '2020-03-21'", 0, {}},
      {"[Name] <> 'beta'", 0, {"2", "3", "4"}},
  };
  for (const Case& c : cases) {
    ds->SetFilterOptions(c.options);
    ds->SetFilter(c.filter);
    ds->SetFiltered(true);
    EXPECT_EQ(Column(ds.get(), "Id"), c.ids) << c.filter;
    ds->SetFiltered(false);
  }
  ds->SetFilterOptions(0);
  ds->SetFilter("Amount = 10");
  ds->SetFiltered(true);
  // A row must pass both the filter text and the event. Amount = 10 leaves ids 2 and 5, and the
  // event then turns away id 2.
  ds->SetOnFilterRecord([](TDataSet* d, bool& accept) { accept = d->FieldByName("Id")->AsInteger() > 2; });
  EXPECT_EQ(Column(ds.get(), "Id"), (QStringList{"5"}));
  // A posted change that leaves the filter drops out of the view.
  ds->First();
  ds->Edit();
  ds->FieldByName("Amount")->SetAsCurrency(Currency(11));
  ds->Post();
  EXPECT_TRUE(ds->IsEmpty());
  // Both a syntax error and an unknown field are found when the text is assigned, not later when
  // rows are read.
  EXPECT_THROW(ds->SetFilter("Amount = = 3"), EDatabaseError);
  EXPECT_EQ(ds->Filter(), "Amount = 10");  // a bad filter keeps the old one
  EXPECT_THROW(ds->SetFilter("Nope = 3"), EDatabaseError);
}

TEST(Aggregates, StayRightWhileRowsChange) {
  auto ds = Sample();
  TAggregate* sum = ds->AddAggregate("Total", "Sum(Amount)");
  TAggregate* stats = ds->AddAggregate("Stats", "Count(*) * 1000 + Max(Id)");
  TAggregate* avg = ds->AddAggregate("Avg", "Avg(Amount)");
  sum->SetActive(true);
  stats->SetActive(true);
  avg->SetActive(true);
  EXPECT_TRUE(sum->Value().isNull());  // aggregates off
  // An aggregate has a value only when its own switch and the dataset's are both on. Five rows
  // with the highest id 5 give 5 * 1000 + 5 = 5005, and a sum of 90 over five rows averages 18.
  ds->SetAggregatesActive(true);
  EXPECT_EQ(sum->Value().value<Currency>(), Currency(90));
  EXPECT_EQ(stats->Value().toLongLong(), 5005);
  EXPECT_EQ(avg->Value().value<Currency>(), Currency(18));

  ds->AppendRecord({6, "x", 100});
  EXPECT_EQ(sum->Value().value<Currency>(), Currency(190));
  // The cursor is still on the appended row, so this edit replaces its 100. The sum must take the
  // old amount out and put 0.0005 in without rounding, which a single raw Currency unit count of 5
  // makes visible.
  ds->Edit();
  ds->FieldByName("Amount")->SetAsCurrency(Currency::fromRaw(5));  // 0.0005
  ds->Post();
  EXPECT_EQ(sum->Value().value<Currency>(), Currency(90) + Currency::fromRaw(5));
  ds->Delete();
  EXPECT_EQ(sum->Value().value<Currency>(), Currency(90));
  // Only the deletion is taken back: the row returns with its edited amount of 0.0005, not with
  // the 100 it was appended with.
  ds->UndoLastChange(false);
  EXPECT_EQ(sum->Value().value<Currency>(), Currency(90) + Currency::fromRaw(5));
  ds->SetFilter("Amount = 10");
  ds->SetFiltered(true);
  // Aggregates cover the rows the filter lets through, here ids 2 and 5 with 10 each.
  EXPECT_EQ(sum->Value().value<Currency>(), Currency(20));
  ds->SetFiltered(false);
  // Cancelling removes the appended row as well, so the count and the highest id are both 5 again.
  ds->CancelUpdates();
  EXPECT_EQ(stats->Value().toLongLong(), 5005);
}

TEST(Aggregates, AnAggregateFieldShowsItsValue) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("N");
  ds.AddField<TBCDField>("Amt");
  auto* total = ds.AddField<TAggregateField>("Total", TFieldKind::fkAggregate);
  // With the two rows added below this is 1500 + 700 - 2 = 2198. Over no rows the result is null
  // rather than zero.
  total->Expression = "Sum(Amt) - Min(N)";
  total->Active = true;
  total->DisplayFormat = "#,##0.00";
  ds.CreateDataSet();
  ds.SetAggregatesActive(true);
  EXPECT_TRUE(total->IsNull());
  // The values fill N and Amt; the aggregate field takes none, and assigning to it raises.
  ds.AppendRecord({2, 1500});
  ds.AppendRecord({5, 700});
  EXPECT_EQ(total->Value().value<Currency>(), Currency(2198));
  EXPECT_EQ(total->DisplayText(), "2,198.00");
  EXPECT_THROW(total->SetAsInteger(1), EDatabaseError);
  total->Active = false;
  EXPECT_TRUE(total->IsNull());
}

TEST(Aggregates, GroupedByTheLeadingFieldsOfTheirIndex) {
  auto ds = Sample();
  ds->AddIndex("ByAmt", "Amount;Id");
  ds->SetIndexName("ByAmt");
  // Level 1 groups by the first field of ByAmt, so the value is that of the rows sharing the
  // current row's Amount and changes as the cursor moves from group to group.
  TAggregate* group = ds->AddAggregate("PerAmount", "Count(Id)", 1, "ByAmt");
  group->SetActive(true);
  ds->SetAggregatesActive(true);
  ds->First();  // amount 10: ids 2, 5
  EXPECT_EQ(group->Value().toLongLong(), 2);
  ds->Last();  // amount 30: id 3
  EXPECT_EQ(group->Value().toLongLong(), 1);
  // The new row joins id 3 in the group of amount 30 and becomes the current row, so the count
  // read next is 2.
  ds->AppendRecord({7, "y", 30});
  EXPECT_EQ(group->Value().toLongLong(), 2);
  ds->SetIndexFieldNames("Id");  // another order: the grouped value is not kept
  EXPECT_TRUE(group->Value().isNull());
}

TEST(Lookups, ALookupFieldShowsTheValueOfAnotherDataSet) {
  TClientDataSet units;
  units.FieldDefs().Add("UnitId", TFieldType::ftInteger);
  units.FieldDefs().Add("Title", TFieldType::ftWideString, 20);
  units.CreateDataSet();
  units.AppendRecord({1, "عدد"});
  units.AppendRecord({2, "كيلو"});

  TClientDataSet goods;
  goods.AddField<TIntegerField>("Id");
  goods.AddField<TIntegerField>("UnitId");
  auto* title = goods.AddField<TWideStringField>("UnitTitle", TFieldKind::fkLookup);
  title->LookupDataSet = &units;
  title->KeyFields = "UnitId";
  title->LookupKeyFields = "UnitId";
  title->LookupResultField = "Title";
  goods.CreateDataSet();
  // Only the two stored fields are given; UnitTitle is found through UnitId when it is read.
  goods.AppendRecord({10, 2});
  goods.AppendRecord({11, QVariant()});
  goods.AppendRecord({12, 9});
  // Parks the units cursor on its first row, so that the last check can tell whether a lookup
  // moved it.
  units.First();
  // A null key and a key with no match, 9, both show as empty text instead of raising.
  EXPECT_EQ(Column(&goods, "UnitTitle"), (QStringList{"كيلو", "", ""}));
  goods.First();
  goods.Edit();
  goods.FieldByName("UnitId")->SetAsInteger(1);
  EXPECT_EQ(title->AsString(), "عدد");  // looked up again while editing
  EXPECT_THROW(title->SetAsString("x"), EDatabaseError);
  goods.Cancel();
  EXPECT_EQ(units.RecNo(), 1);  // the lookup never moved the other dataset
}

TEST(Clones, ShareRecordsButKeepTheirOwnOrderAndFilter) {
  auto ds = Sample();
  ds->SetRecNo(3);
  TClientDataSet clone;
  // Passing true opens the clone without the source's index and filter, while false, used further
  // down, takes both over. In either case the records and the change log are shared.
  clone.CloneCursor(ds.get(), true);
  EXPECT_EQ(clone.FieldByName("Id")->AsInteger(), 3);  // starts on the source's record
  clone.SetIndexFieldNames("Name");
  clone.SetFilter("Amount > 10");
  clone.SetFiltered(true);
  // Amounts above 10 leave ids 1, 3 and 4, and by name Gamma comes before alpha and beta.
  EXPECT_EQ(Column(&clone, "Id"), (QStringList{"4", "3", "1"}));
  EXPECT_EQ(Column(ds.get(), "Id"), (QStringList{"1", "2", "3", "4", "5"}));

  clone.First();
  clone.Edit();
  // Id 4 is the clone's first row. Renamed to zeta it moves to the end there, while the source
  // finds the new name through its own cursor.
  clone.FieldByName("Name")->SetAsString("zeta");
  clone.Post();
  ds->Locate("Id", 4);
  EXPECT_EQ(ds->FieldByName("Name")->AsString(), "zeta");
  EXPECT_EQ(ds->ChangeCount(), 1);  // one log for all cursors
  ds->AppendRecord({9, "new", 99});
  // A row appended through the source also turns up in the clone, at the place the clone's index
  // gives it: alpha, beta, new, zeta.
  EXPECT_EQ(Column(&clone, "Id"), (QStringList{"3", "1", "9", "4"}));

  TClientDataSet same;
  same.CloneCursor(&clone, false);  // takes the clone's index and filter
  EXPECT_EQ(Column(&same, "Id"), (QStringList{"3", "1", "9", "4"}));
  ds->Close();  // the clones keep the records alive
  EXPECT_EQ(clone.RecordCount(), 4);
  // Cancelling through one clone undoes the changes made through any cursor, since the log is
  // shared. The rename and the row with id 9 both go, and the other clone shows it too.
  clone.CancelUpdates();
  EXPECT_EQ(Column(&same, "Id"), (QStringList{"4", "3", "1"}));  // Gamma again, before alpha
}

// A clone opened with its source's index walks the rows as a fresh sort of
// them would: the source's order where it was just built, a new sort where
// the source placed a row since (ties then fall in the stored order) or
// shows fewer rows.
TEST(Clones, OpenedInTheSourceOrderWalkAsAFreshSortWould) {
  struct Case {
    const char* name;
    std::function<void(TClientDataSet&)> change;
    QStringList source, clone;
  };
  auto setAmount = [](TClientDataSet& d, int id, int amount) {
    d.Locate("Id", id);
    d.Edit();
    d.FieldByName("Amount")->SetAsCurrency(Currency(amount));
    d.Post();
  };
  // In the tie case id 3 drops to 20. The source leaves it behind ids 1 and 4, where it still
  // belongs, but a new sort puts equal amounts in stored order, so the clone shows 1, 3, 4.
  const Case cases[] = {
      {"as sorted", [](TClientDataSet&) {}, {"2", "5", "1", "4", "3"}, {"2", "5", "1", "4", "3"}},
      {"a row edited into a tie keeps its place in the source",
       [&](TClientDataSet& d) { setAmount(d, 3, 20); },
       {"2", "5", "1", "4", "3"},
       {"2", "5", "1", "3", "4"}},
      {"rows edited off the index",
       [](TClientDataSet& d) {
         for (int id : {3, 5}) {
           d.Locate("Id", id);
           d.Edit();
           d.FieldByName("Name")->SetAsString(QStringLiteral("zeta"));
           d.Post();
         }
       },
       {"2", "5", "1", "4", "3"},
       {"2", "5", "1", "4", "3"}},
      {"a row appended",
       [](TClientDataSet& d) {
         d.AppendRecord({6, "delta", 10});
       },
       {"2", "5", "6", "1", "4", "3"},
       {"2", "5", "6", "1", "4", "3"}},
      {"filtered",
       [](TClientDataSet& d) {
         d.SetFilter("Amount > 10");
         d.SetFiltered(true);
       },
       {"1", "4", "3"},
       {"1", "4", "3"}},
      {"sorted again after an edit",
       [&](TClientDataSet& d) {
         setAmount(d, 2, 20);
         // Switching to another order and back makes the source sort anew, so the edited id 2
         // stands among the amounts of 20 in stored order: 1, 2, 4.
         d.SetIndexFieldNames("Name");
         d.SetIndexFieldNames("Amount");
       },
       {"5", "1", "2", "4", "3"},
       {"5", "1", "2", "4", "3"}},
  };
  for (const Case& c : cases) {
    auto ds = Sample();
    ds->SetIndexFieldNames("Amount");
    c.change(*ds);
    EXPECT_EQ(Column(ds.get(), "Id"), c.source) << c.name;
    TClientDataSet clone;
    clone.CloneCursor(ds.get(), false);
    EXPECT_EQ(Column(&clone, "Id"), c.clone) << c.name;
    // The clone's rows are its own to place: an edit there moves them in
    // both, each in its own view.
    clone.First();
    clone.Edit();
    // The amount 99 is above all others in these cases, so the clone's first row must end up last
    // in both views. It also passes the filter of the filtered case, which keeps the row counts
    // equal.
    clone.FieldByName("Amount")->SetAsCurrency(Currency(99));
    clone.Post();
    const QString moved = c.clone.first();
    EXPECT_EQ(Column(&clone, "Id").last(), moved) << c.name;
    EXPECT_EQ(Column(ds.get(), "Id").last(), moved) << c.name;
    EXPECT_EQ(Column(ds.get(), "Id").size(), c.source.size()) << c.name;
  }
}

TEST(Files, SaveAndLoadKeepRowsAndFieldProperties) {
  auto ds = Sample();
  ds->AppendRecord({6, "ذخيره", QVariant::fromValue(Currency::fromRaw(12345)), EncodeDate(2021, 1, 2)});
  QString path = testkit::tempDir() + "/people.vdp";
  ds->SaveToFile(path);
  TClientDataSet back;
  back.LoadFromFile(path);
  EXPECT_EQ(back.Data(), ds->Data());
  // The appended row is still a pending change in the source, but the loaded dataset starts with
  // its rows as they are and an empty change log.
  EXPECT_EQ(back.ChangeCount(), 0);
  EXPECT_TRUE(back.FieldByName("Id")->Required());
  back.Last();
  EXPECT_EQ(back.FieldByName("Amount")->AsCurrency(), Currency::fromRaw(12345));
  // Kept to show that neither a missing file nor a file of foreign bytes disturbs the rows already
  // open.
  QByteArray before = back.Data();
  EXPECT_THROW(back.LoadFromFile(path + ".missing"), EInOutError);
  QFile bad(testkit::tempDir() + "/bad.vdp");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a packet");
  bad.close();
  EXPECT_THROW(back.LoadFromFile(bad.fileName()), EPacketError);
  EXPECT_EQ(back.Data(), before);  // a failed load leaves the open data alone
}

TEST(Files, EmptyDataSetAndCreateFromPersistentFields) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("A");
  ds.AddField<TWideStringField>("B");
  ds.AddField<TIntegerField>("C", TFieldKind::fkCalculated);
  ds.CreateDataSet();
  // The calculated field is left out of the definitions, as it has no stored column.
  EXPECT_EQ(ds.FieldDefs().Count(), 2);
  ds.AppendRecord({1, "x"});
  ds.EmptyDataSet();
  EXPECT_TRUE(ds.IsEmpty());
  // Emptying the dataset also clears the change log, so the removed row is not left as a pending
  // change.
  EXPECT_EQ(ds.ChangeCount(), 0);
  TClientDataSet none;
  // With neither fields nor definitions there is nothing to create a dataset from, and opening it
  // raises as well.
  EXPECT_THROW(none.CreateDataSet(), EDatabaseError);
  EXPECT_THROW(none.Open(), EDatabaseError);
}

TEST(Indexes, FindKeyAndFindNearestSearchTheCurrentIndex) {
  auto ds = Sample();
  EXPECT_THROW(ds->FindKey({10}), EDatabaseError);  // no index
  EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
  ds->AddIndex("ByAmt", "Amount;Id", 0, "Id");
  ds->SetIndexName("ByAmt");  // 10: 5, 2; 20: 4, 1; 30: 3
  // A key may give fewer values than the index has fields. The match is then made on the leading
  // ones and the cursor goes to the first row of the group, here id 4, because Id runs downwards.
  EXPECT_TRUE(ds->FindKey({20}));
  EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), 4);
  EXPECT_TRUE(ds->FindKey({10, 2}));
  EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), 2);
  EXPECT_FALSE(ds->FindKey({15}));
  EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), 2);  // stays
  // The nearest row is the first one not below the key: 15 leads to the group of 20. Past the end,
  // as with 99, the last row is taken.
  ds->FindNearest({15});
  EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), 4);
  ds->FindNearest({99});
  EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), 3);
  // In this state the fields hold the key being built rather than the current record, so the
  // assignment below changes no row.
  ds->SetKey();
  EXPECT_EQ(ds->State(), TDataSetState::dsSetKey);
  ds->FieldByName("Amount")->SetAsCurrency(Currency(30));
  EXPECT_TRUE(ds->GotoKey());
  EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), 3);
  ds->EditKey();  // the last key is kept
  EXPECT_EQ(ds->FieldByName("Amount")->AsCurrency(), Currency(30));
  ds->Cancel();
  // A key value that cannot be converted raises, and the dataset must be back in browse state
  // rather than left halfway through entering a key.
  EXPECT_THROW(ds->FindKey({"not a number"}), EConvertError);
  EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
}

TEST(Filters, AFilterFailingOnAPostedRowDoesNotUndoThePost) {
  auto ds = Sample();
  // All five sample rows pass, as even the largest amount, 30, gives a quotient above 1.
  ds->SetFilter("100 / Amount > 1");
  ds->SetFiltered(true);
  EXPECT_EQ(ds->RecordCount(), 5);
  ds->Append();
  ds->FieldByName("Id")->SetAsInteger(6);
  ds->FieldByName("Amount")->SetAsCurrency(Currency(0));
  ds->Post();  // stored; the filter's division fails on it
  EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(ds->ChangeCount(), 1);
  EXPECT_EQ(ds->RecordCount(), 5);  // the row the filter fails on is not shown
  // Ids 2 and 5 have amount 10, so the divisor becomes zero on rows already loaded. Unlike the
  // failure on a posted row, this one is raised, and the former filter stays in force.
  EXPECT_THROW(ds->SetFilter("100 / (Amount - 10) > 0"), EZeroDivide);  // a new filter is refused at once
  EXPECT_EQ(ds->Filter(), "100 / Amount > 1");
  EXPECT_EQ(ds->RecordCount(), 5);
  ds->SetFiltered(false);
  EXPECT_EQ(ds->RecordCount(), 6);
}

// Dates and floats order by their value, nulls first, equal keys in the
// order they came, on their own and after a descending text key.
TEST(Indexes, DatesOrderByValueWithNullsFirstAndTiesInArrivalOrder) {
  const double d0 = 45352.0;  // a TDateTime's day number
  auto ds = MakePeople({{1, "b", 1, d0 + 2},
                        {2, "a", 2, QVariant()},
                        {3, "b", 3, d0 - 5.5},
                        {4, "a", 4, d0 + 2},
                        {5, "b", 5, d0}});
  // Id 2 has no date and comes first, then id 3 at d0 - 5.5 and id 5 at d0. Ids 1 and 4 share d0 +
  // 2 and keep their order of arrival.
  ds->SetIndexFieldNames("Born");
  EXPECT_EQ(Column(ds.get(), "Id"), (QStringList{"2", "3", "5", "1", "4"}));
  // Only Name runs downwards. The three b rows come first by rising date (3, 5, 1), then the a
  // rows with the null date ahead (2, 4).
  ds->AddIndex("NameDescBorn", "Name;Born", 0, "Name");
  ds->SetIndexName("NameDescBorn");
  EXPECT_EQ(Column(ds.get(), "Id"), (QStringList{"3", "5", "1", "2", "4"}));
}
