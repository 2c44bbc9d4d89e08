/*
 * Checks what a dataset promises its callers: the operations each state allows, the order of
 * events, what observers hear, and how navigation, search, bookmarks and edits behave. The tests
 * run on small client datasets, made by MakePeople, field by field or from a packet, and read the
 * outcome back through fields, State and RecNo. Callbacks are turned into strings, so one
 * comparison covers both their order and their content. Several tests walk through a table of
 * cases; where those share one dataset, each row starts from what the rows before it left, so
 * their order matters.
 */
#include "platform/data/tests/MixedRows.h"
#include "platform/data/tests/TestData.h"
#include "platform/rtl/Variant.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The short names are part of the expected strings in the tests below, so renaming one here breaks
// those comparisons. A state without a case comes out as "other".
const char* StateName(TDataSetState s) {
  switch (s) {
    case TDataSetState::dsInactive: return "inactive";
    case TDataSetState::dsBrowse: return "browse";
    case TDataSetState::dsEdit: return "edit";
    case TDataSetState::dsInsert: return "insert";
    case TDataSetState::dsCalcFields: return "calc";
    case TDataSetState::dsFilter: return "filter";
    case TDataSetState::dsInternalCalc: return "internalcalc";
    default: return "other";
  }
}

// Every event of the dataset, with the state it saw.
struct EventLog {
  QStringList log;
  // Assigns each handler, replacing one set before. The state is read when the event fires, not
  // when it is hooked, so an entry such as "BeforeEdit:browse" shows what a handler would see at
  // that moment.
  void hook(TDataSet* ds) {
    // The inner lambda keeps just the pointer to the name, which stays valid because the names
    // passed in are string literals.
    auto add = [this](const char* name) {
      return [this, name](TDataSet* d) { log << QStringLiteral("%1:%2").arg(QLatin1String(name), QLatin1String(StateName(d->State()))); };
    };
    ds->BeforeOpen = add("BeforeOpen");
    ds->AfterOpen = add("AfterOpen");
    ds->BeforeClose = add("BeforeClose");
    ds->AfterClose = add("AfterClose");
    ds->BeforeInsert = add("BeforeInsert");
    ds->AfterInsert = add("AfterInsert");
    ds->BeforeEdit = add("BeforeEdit");
    ds->AfterEdit = add("AfterEdit");
    ds->BeforePost = add("BeforePost");
    ds->AfterPost = add("AfterPost");
    ds->BeforeCancel = add("BeforeCancel");
    ds->AfterCancel = add("AfterCancel");
    ds->BeforeDelete = add("BeforeDelete");
    ds->AfterDelete = add("AfterDelete");
    ds->BeforeScroll = add("BeforeScroll");
    ds->AfterScroll = add("AfterScroll");
    ds->OnNewRecord = add("OnNewRecord");
  }
  // Empties the log as it reads it, so each comparison sees only the events since the last call.
  // With no events the result is an empty string.
  QString take() {
    QString s = log.join(QLatin1Char(' '));
    log.clear();
    return s;
  }
};

struct Observer : TDataSetObserver {
  QStringList events;
  void DataEvent(TDataSet*, TDataEvent e, intptr_t info) override {
    // Indexed by the numeric value of the event, so the order must follow the declaration of
    // TDataEvent, and a new event needs its name here.
    static const char* names[] = {"field",  "record", "dataset", "scroll", "layout", "update",
                                  "state",  "check",  "focus",   "disabled"};
    QString s = QLatin1String(names[int(e)]);
    // For a scroll, info is the distance moved: MoveBy(2) is logged as "scroll2" and MoveBy(-1) as
    // "scroll-1".
    if (e == TDataEvent::deDataSetScroll)
      s += QString::number(info);
    // Only for this event is info read as a field pointer; the cast would be wrong for the others,
    // where info is a plain number or is not used here.
    if (e == TDataEvent::deFieldChange)
      s += QLatin1Char(':') + reinterpret_cast<TField*>(info)->FieldName;
    events << s;
  }
};

}  // namespace

TEST(DataSetStates, WhichOperationsEachStateAllows) {
  // setUp brings a fresh dataset into the starting state, op is the call under test, and after is
  // the state expected once op is over, whether it raised or not.
  struct Case {
    const char* name;
    std::function<void(TClientDataSet&)> setUp;
    std::function<void(TClientDataSet&)> op;
    bool throws;
    TDataSetState after;
  };
  auto browse = [](TClientDataSet&) {};
  auto edit = [](TClientDataSet& d) { d.Edit(); };
  // Id is a required field, so it is filled here; without it the Post of "post in insert" would
  // raise.
  auto insert = [](TClientDataSet& d) { d.Insert(); d.FieldByName("Id")->SetAsInteger(9); };
  auto closed = [](TClientDataSet& d) { d.Close(); };
  auto setName = [](TClientDataSet& d) { d.FieldByName("Name")->SetAsString("x"); };
  // "post without required value" uses a bare Insert instead of the helper, so Id is still null,
  // Post raises and the dataset stays in insert. The calculated field case calls Edit inside op,
  // which succeeds before the setter raises, so the state afterwards is edit and not browse.
  const Case cases[] = {
      {"edit in browse", browse, edit, false, TDataSetState::dsEdit},
      {"insert in browse", browse, [](TClientDataSet& d) { d.Insert(); }, false, TDataSetState::dsInsert},
      {"set value in browse", browse, setName, true, TDataSetState::dsBrowse},
      {"post in browse", browse, [](TClientDataSet& d) { d.Post(); }, true, TDataSetState::dsBrowse},
      {"cancel in browse does nothing", browse, [](TClientDataSet& d) { d.Cancel(); }, false, TDataSetState::dsBrowse},
      {"set value in edit", edit, setName, false, TDataSetState::dsEdit},
      {"edit in edit stays", edit, edit, false, TDataSetState::dsEdit},
      {"next in edit posts", edit, [](TClientDataSet& d) { d.FieldByName("Name")->SetAsString("y"); d.Next(); }, false, TDataSetState::dsBrowse},
      {"insert in edit posts first", edit, [](TClientDataSet& d) { d.Insert(); }, false, TDataSetState::dsInsert},
      {"post in insert", insert, [](TClientDataSet& d) { d.Post(); }, false, TDataSetState::dsBrowse},
      {"delete in insert cancels", insert, [](TClientDataSet& d) { d.Delete(); }, false, TDataSetState::dsBrowse},
      {"post without required value", [](TClientDataSet& d) { d.Insert(); }, [](TClientDataSet& d) { d.Post(); }, true, TDataSetState::dsInsert},
      {"edit when closed", closed, edit, true, TDataSetState::dsInactive},
      {"next when closed", closed, [](TClientDataSet& d) { d.Next(); }, true, TDataSetState::dsInactive},
      {"set value when closed", closed, setName, true, TDataSetState::dsInactive},
      {"edit when read-only", [](TClientDataSet& d) { d.ReadOnly = true; }, edit, true, TDataSetState::dsBrowse},
      {"set a calculated field outside calculation", browse,
       [](TClientDataSet& d) { d.Edit(); d.FieldByName("Calc")->SetAsInteger(1); }, true, TDataSetState::dsEdit},
  };
  for (const Case& c : cases) {
    TClientDataSet ds;
    ds.AddField<TIntegerField>("Id")->SetRequired(true);
    ds.AddField<TWideStringField>("Name");
    ds.AddField<TIntegerField>("Calc", TFieldKind::fkCalculated);
    ds.CreateDataSet();
    ds.AppendRecord({1, "a"});
    ds.AppendRecord({2, "b"});
    ds.First();
    // Run outside the expectations, so an exception from the preparation fails the test and cannot
    // pass for the one expected from op.
    c.setUp(ds);
    if (c.throws)
      EXPECT_ANY_THROW(c.op(ds)) << c.name;
    else
      EXPECT_NO_THROW(c.op(ds)) << c.name;
    // Checked after a raise as well: a refused operation must not leave the dataset in a
    // half-changed state.
    EXPECT_EQ(ds.State(), c.after) << c.name;
  }
}

TEST(DataSetStates, EventsFireInOrderAndSeeTheirState) {
  auto ds = MakePeople({{1, "a", 1, QVariant()}, {2, "b", 2, QVariant()}});
  // Taken while the dataset is open; the first step opens it again from these bytes.
  QByteArray packet = ds->Data();
  // Closed before the log is hooked up, so the close is not logged and the first entry is
  // BeforeOpen, seen in the inactive state.
  ds->Close();
  EventLog ev;
  ev.hook(ds.get());
  // The steps build on each other: the Cancel after the Insert ends that insert, and the Delete
  // then removes an existing record. Cancelling an edit fires no scroll event because the cursor
  // stays on its record, while cancelling an insert does, because the cursor leaves the new one.
  const std::pair<std::function<void(TClientDataSet&)>, QString> steps[] = {
      {[&](TClientDataSet& d) { d.SetData(packet); }, "BeforeOpen:inactive AfterOpen:browse AfterScroll:browse"},
      {[](TClientDataSet& d) { d.Next(); }, "BeforeScroll:browse AfterScroll:browse"},
      {[](TClientDataSet& d) { d.Edit(); }, "BeforeEdit:browse AfterEdit:edit"},
      {[](TClientDataSet& d) { d.FieldByName("Name")->SetAsString("z"); d.Post(); }, "BeforePost:edit AfterPost:browse"},
      {[](TClientDataSet& d) { d.Edit(); d.Cancel(); }, "BeforeEdit:browse AfterEdit:edit BeforeCancel:edit AfterCancel:browse"},
      {[](TClientDataSet& d) { d.Insert(); },
       "BeforeInsert:browse BeforeScroll:browse OnNewRecord:insert AfterInsert:insert AfterScroll:insert"},
      {[](TClientDataSet& d) { d.Cancel(); }, "BeforeCancel:insert AfterCancel:browse AfterScroll:browse"},
      {[](TClientDataSet& d) { d.Delete(); },
       "BeforeDelete:browse BeforeScroll:browse AfterDelete:browse AfterScroll:browse"},
      {[](TClientDataSet& d) { d.Close(); }, "BeforeClose:browse AfterClose:inactive"},
  };
  for (auto& [step, expected] : steps) {
    step(*ds);
    EXPECT_EQ(ev.take(), expected);
  }
}

TEST(DataSetStates, ARaisingBeforeEventLeavesTheStateAlone) {
  auto ds = MakePeople({{1, "a", 1, QVariant()}});
  // The handler raises before the state changes, so Edit passes the EAbort on to the caller and
  // the dataset is still browsing.
  ds->BeforeEdit = [](TDataSet*) { Abort(); };
  EXPECT_THROW(ds->Edit(), EAbort);
  EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
  ds->BeforeEdit = nullptr;
  ds->Edit();
  ds->FieldByName("Name")->SetAsString("changed");
  // A refused Post keeps the edit open with its pending value, so the user could correct it and
  // post again.
  ds->BeforePost = [](TDataSet*) { throw EDatabaseError("no"); };
  EXPECT_THROW(ds->Post(), EDatabaseError);
  EXPECT_EQ(ds->State(), TDataSetState::dsEdit);
  EXPECT_EQ(ds->FieldByName("Name")->AsString(), "changed");
  // BeforePost is still set and would raise again; Cancel gets through because it does not post.
  // The old value returns and nothing is left in the change log.
  ds->Cancel();
  EXPECT_EQ(ds->FieldByName("Name")->AsString(), "a");
  EXPECT_EQ(ds->ChangeCount(), 0);
}

TEST(DataSetStates, CalcAndFilterEventsSeeTheirOwnStates) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("N");
  auto* twice = ds.AddField<TIntegerField>("Twice", TFieldKind::fkCalculated);
  QStringList seen;
  ds.OnCalcFields = [&](TDataSet* d) {
    // Only the presence of "calc" is checked below, not how often the handler ran, so extra
    // recalculations do not break the test.
    seen << QLatin1String(StateName(d->State()));
    twice->SetAsInteger(d->FieldByName("N")->AsInteger() * 2);
  };
  ds.CreateDataSet();
  for (int i = 1; i <= 4; ++i)
    ds.AppendRecord({i});
  ds.First();
  EXPECT_EQ(twice->AsInteger(), 2);
  EXPECT_TRUE(seen.contains("calc"));
  // Keeps the even values of N, 2 and 4, so the calculated column of the filtered view reads 4 and
  // 8.
  ds.SetOnFilterRecord([&](TDataSet* d, bool& accept) {
    EXPECT_EQ(d->State(), TDataSetState::dsFilter);
    accept = d->FieldByName("N")->AsInteger() % 2 == 0;
  });
  ds.SetFiltered(true);
  EXPECT_EQ(Column(&ds, "Twice"), (QStringList{"4", "8"}));
  // Whichever row is current, setting N to 10 must give 20 at once, before any Post.
  ds.Edit();
  ds.FieldByName("N")->SetAsInteger(10);
  EXPECT_EQ(twice->AsInteger(), 20);  // calculated again while editing
}

TEST(DataSetStates, ObserversHearStateFieldAndScrollChangesAndDisabledControlsCollapse) {
  auto ds = MakePeople({{1, "a", 1, QVariant()}, {2, "b", 2, QVariant()}, {3, "c", 3, QVariant()}});
  Observer obs;
  ds->AddObserver(&obs);
  ds->First();
  // Drops what First caused, so the next comparison holds the events of MoveBy alone: the check
  // before the move, then the scroll with its distance.
  obs.events.clear();
  ds->MoveBy(2);
  EXPECT_EQ(obs.events, (QStringList{"check", "scroll2"}));
  obs.events.clear();
  ds->Edit();
  ds->FieldByName("Name")->SetAsString("q");
  EXPECT_TRUE(obs.events.contains("state"));
  EXPECT_TRUE(obs.events.contains("field:Name"));
  ds->Post();
  obs.events.clear();
  // From here First and Next each let one "check" through and Post lets "update" through; the
  // scroll, state and field events of the same calls are held back.
  ds->DisableControls();
  EXPECT_TRUE(ds->ControlsDisabled());
  ds->First();
  ds->Next();
  ds->Edit();
  ds->FieldByName("Name")->SetAsString("r");
  ds->Post();
  // Only what controls must act on at once passes: storing edits, and the
  // check before a move.
  EXPECT_EQ(obs.events, (QStringList{"disabled", "check", "check", "update"}));
  obs.events.clear();
  // A single "dataset" event stands for all that was held back, so an observer must then read
  // everything anew.
  ds->EnableControls();
  EXPECT_EQ(obs.events, (QStringList{"disabled", "dataset"}));
  // The dataset was given the address of a local that is destroyed before it, so the observer has
  // to be taken off the list first.
  ds->RemoveObserver(&obs);
}

// An observer that takes another off the list and adds a third while it is
// told: that event reaches the list as it stood, however long the list; the
// next one reaches the list as it is.
TEST(DataSetStates, AnEventReachesTheObserversAsTheyStoodWhenItWasTold) {
  for (int count : {3, 12}) {
    SCOPED_TRACE(count);
    auto ds = MakePeople({{1, "a", 1, QVariant()}, {2, "b", 2, QVariant()}});
    ds->First();
    // Sized once and not grown afterwards, because the list holds the addresses of the elements.
    std::vector<Observer> obs(static_cast<size_t>(count));
    Observer late;
    struct TChanger : TDataSetObserver {
      std::function<void()> once;
      void DataEvent(TDataSet*, TDataEvent, intptr_t) override {
        // Empties the member before calling the function, so the change is made at the first event
        // only, even if making it were to raise further events.
        if (auto f = std::exchange(once, nullptr))
          f();
      }
    } changer;
    // Added ahead of the others, so that with observers told in list order the list changes while
    // the rest are still waiting for the same event.
    ds->AddObserver(&changer);
    for (Observer& o : obs)
      ds->AddObserver(&o);
    changer.once = [&] {
      ds->RemoveObserver(&obs.back());
      ds->AddObserver(&late);
    };
    // The list changes while the check before the move is told.
    ds->MoveBy(1);
    for (size_t i = 0; i + 1 < obs.size(); ++i)
      EXPECT_EQ(obs[i].events, (QStringList{"check", "scroll1"})) << i;
    // The removed observer still hears the check that was under way but not the scroll after it;
    // the one added meanwhile hears just the scroll.
    EXPECT_EQ(obs.back().events, (QStringList{"check"}));
    EXPECT_EQ(late.events, (QStringList{"scroll1"}));
    ds->MoveBy(-1);
    EXPECT_EQ(obs.front().events, (QStringList{"check", "scroll1", "check", "scroll-1"}));
    EXPECT_EQ(obs.back().events, (QStringList{"check"}));
    EXPECT_EQ(late.events, (QStringList{"scroll1", "check", "scroll-1"}));
    // The last element was removed during the move already, so this also needs RemoveObserver to
    // accept an observer that is not on the list.
    for (Observer& o : obs)
      ds->RemoveObserver(&o);
    ds->RemoveObserver(&late);
    ds->RemoveObserver(&changer);
  }
}

TEST(DataSetNavigation, FirstLastMoveByRecNoAndTheEnds) {
  auto ds = MakePeople({{1, "a", 1, QVariant()}, {2, "b", 2, QVariant()}, {3, "c", 3, QVariant()}});
  ds->First();
  EXPECT_TRUE(ds->Bof());
  EXPECT_FALSE(ds->Eof());
  // The result is the distance really moved, with its sign. From record 1 of 3, a move by 5 gets 2
  // further; from record 3, a move by -7 gives -2.
  EXPECT_EQ(ds->MoveBy(5), 2);
  EXPECT_TRUE(ds->Eof());
  EXPECT_EQ(ds->RecNo(), 3);
  EXPECT_EQ(ds->MoveBy(-7), -2);
  EXPECT_TRUE(ds->Bof());
  ds->SetRecNo(2);
  EXPECT_EQ(ds->FieldByName("Name")->AsString(), "b");
  ds->SetRecNo(9);  // out of range: stays
  EXPECT_EQ(ds->RecNo(), 2);
  ds->Last();
  EXPECT_TRUE(ds->Eof());
  int seen = 0;
  // Three passes show that Next does not set Eof on reaching the last record, but when it finds
  // none after it. Otherwise this usual loop would skip the last row.
  for (ds->First(); !ds->Eof(); ds->Next())
    ++seen;
  EXPECT_EQ(seen, 3);

  // An empty dataset is at both ends at once, has record number 0 and moves by 0; Delete raises
  // because there is no record to remove.
  auto empty = MakePeople();
  EXPECT_TRUE(empty->IsEmpty());
  EXPECT_TRUE(empty->Bof() && empty->Eof());
  EXPECT_EQ(empty->RecNo(), 0);
  EXPECT_EQ(empty->MoveBy(1), 0);
  EXPECT_THROW(empty->Delete(), EDatabaseError);
}

TEST(DataSetNavigation, BookmarksAndBufferedRecordsDoNotMoveTheCursor) {
  auto ds = MakePeople({{1, "a", 1, QVariant()}, {2, "b", 2, QVariant()}, {3, "c", 3, QVariant()}});
  ds->SetRecNo(2);
  TBookmark b = ds->GetBookmark();
  EventLog ev;
  ev.hook(ds.get());
  {
    // While the scope lives, the fields read record 3; when the block ends they read record 2
    // again, without a scroll event.
    TDataSet::TRecordScope scope(ds.get(), 3);
    EXPECT_TRUE(scope.Valid());
    EXPECT_EQ(ds->FieldByName("Name")->AsString(), "c");
  }
  EXPECT_EQ(ev.take(), QString());  // no scroll events
  EXPECT_EQ(ds->FieldByName("Name")->AsString(), "b");
  ds->Edit();
  ds->FieldByName("Name")->SetAsString("edited");
  {
    TDataSet::TRecordScope other(ds.get(), 1);
    EXPECT_EQ(ds->FieldByName("Name")->AsString(), "a");
    // Nested in the scope above and so ended before it. Record 2 is the one being edited, so its
    // unposted value must show here.
    TDataSet::TRecordScope self(ds.get(), 2);
    EXPECT_EQ(ds->FieldByName("Name")->AsString(), "edited");  // the edit buffer paints its own row
  }
  ds->Post();
  ds->SetIndexFieldNames("Name");  // a, c, edited
  ds->First();
  // The bookmark was taken when its record was second. It follows the record and not the position,
  // so in the order by name it leads to record 3.
  ds->GotoBookmark(b);
  EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), 2);
  EXPECT_EQ(ds->RecNo(), 3);
  TBookmark first = (ds->First(), ds->GetBookmark());
  EXPECT_LT(ds->CompareBookmarks(first, b), 0);
  ds->GotoBookmark(b);
  ds->Delete();
  EXPECT_FALSE(ds->BookmarkValid(b));
  EXPECT_THROW(ds->GotoBookmark(b), EDatabaseError);
}

TEST(DataSetSearch, LocateAndLookupWithSeveralKeysAndOptions) {
  auto ds = MakePeople({{1, "Ali", 10, QVariant()}, {2, "alireza", 20, QVariant()}, {3, "Sara", 10, QVariant()}});
  struct Case {
    QString keys;
    QVariant values;
    TLocateOptions options;
    int expectedId;  // 0: not found
  };
  // Without loCaseInsensitive, "ali" as a partial key passes over "Ali" and finds "alireza", Id 2;
  // with it, "Ali" matches first, Id 1. The text "3" is matched against an integer field, and a
  // null value finds the first record whose Born is null.
  const Case cases[] = {
      {"Name", "alireza", 0, 2},
      {"Name", "ALIREZA", 0, 0},
      {"Name", "ALIREZA", loCaseInsensitive, 2},
      {"Name", "ali", loCaseInsensitive | loPartialKey, 1},
      {"Name", "ali", loPartialKey, 2},
      {"Amount;Name", QVariantList{10, "Sara"}, 0, 3},
      {"Amount;Name", QVariantList{20, "Sara"}, 0, 0},
      {"Id", "3", 0, 3},
      {"Born", QVariant(), 0, 1},
  };
  for (const Case& c : cases) {
    // Starting on record 2 shows two things: a search that fails leaves the cursor there, and one
    // for Id 1 finds a record that lies before the cursor.
    ds->SetRecNo(2);
    bool found = ds->Locate(c.keys, c.values, c.options);
    EXPECT_EQ(found, c.expectedId != 0) << c.keys.toStdString();
    EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), c.expectedId ? c.expectedId : 2) << c.keys.toStdString();
  }
  ds->SetRecNo(1);
  // Several result fields come back as a list in the order asked for, and the cursor stays on
  // record 1, as checked below.
  EXPECT_EQ(ds->Lookup("Name", "Sara", "Id;Amount"), QVariant(QVariantList{3, QVariant::fromValue(Currency(10))}));
  EXPECT_TRUE(ds->Lookup("Name", "nobody", "Id").isNull());
  EXPECT_EQ(ds->RecNo(), 1);
  EXPECT_THROW(ds->Locate("Nope", 1), EDatabaseError);
  // Two key fields need two values; a single one raises instead of matching on the first key
  // alone.
  EXPECT_THROW(ds->Locate("Id;Name", 1), EDatabaseError);
}

TEST(DataSetNavigation, InsertGoesBeforeTheCurrentRecordAndAppendToTheEnd) {
  auto ds = MakePeople({{1, "a", 1, QVariant()}, {2, "b", 2, QVariant()}, {3, "c", 3, QVariant()}});
  ds->SetRecNo(2);
  // Goes in before "b" and becomes the current record, so the record number is still 2. The append
  // below ignores the cursor on record 1 and lands at the end, as record 5.
  ds->InsertRecord({9, "i"});
  EXPECT_EQ(ds->RecNo(), 2);
  ds->SetRecNo(1);
  ds->AppendRecord({8, "z"});
  EXPECT_EQ(ds->RecNo(), 5);
  EXPECT_EQ(Column(ds.get(), "Name"), (QStringList{"a", "i", "b", "c", "z"}));
  QByteArray saved = ds->Data();
  TClientDataSet again;
  again.SetData(saved);
  EXPECT_EQ(Column(&again, "Name"), (QStringList{"a", "i", "b", "c", "z"}));  // the order travels
}

// An edit changes what it sets and nothing else: texts, nulls, numbers and
// dates of the other columns come back bit for bit, while editing too; a
// cancel leaves the row as it was.
TEST(DataSetEditing, AnEditKeepsEveryValueItDoesNotSet) {
  const TPacketTable source = MakeMixedPacket(60);
  TClientDataSet ds;
  ds.SetData(source.Encode());
  struct Case {
    int recNo;
    const char* field;
    QVariant value;
  };
  // Rows 5, 17 and 44 come up more than once. When row 5 gets its Amount, its Code must still be
  // the null set by an earlier case, and Amount of row 44 goes from null to 7 and back to null.
  const Case cases[] = {
      {1, "Title", QStringLiteral("عنوان تازه")},
      {5, "Code", QVariant()},
      {9, "Rate", 1.25},
      {17, "Code", QStringLiteral("x")},
      {30, "Done", true},
      {44, "Amount", QVariant()},
      {60, "Title", QString()},
      {2, "Posted", 46000.25},
      // Fixed-width values over a record already edited, a null set and
      // cleared again, the narrow slots.
      {5, "Amount", 12.5},
      {44, "Amount", 7},
      {44, "Amount", QVariant()},
      {17, "Qty", -3},
      {17, "Serial", qlonglong(1) << 40},
  };
  // The model the dataset is compared with: a cell found here has its last posted value, any other
  // cell still has that of the source packet. Rows count from 0 here, while RecNo counts from 1.
  std::map<std::pair<int, int>, QVariant> changed;  // (row, column) -> value
  for (const Case& c : cases) {
    ds.SetRecNo(c.recNo);
    ds.Edit();
    TField* f = ds.FieldByName(QLatin1String(c.field));
    f->SetValue(c.value);
    // Runs before the Post, so it reads every column through the edit buffer: the edited field
    // must show the new value, the others what they held before.
    for (int i = 0; i < ds.Fields().Count(); ++i) {
      TField* g = ds.Fields()[i];
      auto was = changed.find({c.recNo - 1, i});
      const QVariant want = g == f ? FieldVariant(g->DataType(), c.value)
                                   : (was != changed.end() ? was->second : source.Value(c.recNo - 1, i));
      EXPECT_EQ(FieldVariant(g->DataType(), g->Value()), want) << c.recNo << " " << qPrintable(g->FieldName);
    }
    ds.Post();
    // Converted to the type of the field, as the values read back are, so both sides compare
    // alike. A later case for the same cell replaces the earlier value.
    changed[{c.recNo - 1, source.IndexOf(QLatin1String(c.field))}] = FieldVariant(f->DataType(), c.value);
  }
  ds.SetRecNo(3);
  ds.Edit();
  ds.FieldByName(QStringLiteral("Title"))->SetAsString(QStringLiteral("dropped"));
  // Nothing is entered in the model for row 3, so the comparison below fails if any of the dropped
  // title remains.
  ds.Cancel();

  const TPacketTable back = TPacketTable::Decode(ds.Data());
  // Stops the test on a mismatch, since the loops below use the same row numbers in both tables.
  ASSERT_EQ(back.RowCount(), source.RowCount());
  for (int r = 0; r < back.RowCount(); ++r)
    for (int c = 0; c < back.ColumnCount(); ++c) {
      auto was = changed.find({r, c});
      const QVariant want = was != changed.end() ? was->second : source.Value(r, c);
      EXPECT_EQ(back.IsNull(r, c), VarIsNull(want)) << r << " " << c;
      EXPECT_EQ(back.Value(r, c), want) << r << " " << c;
    }
}

// Every bookmark goes back to its own record however the view changed since
// it was taken: deletes, inserts, an index, edits that move rows, a filter.
TEST(DataSetNavigation, BookmarksFindTheirRecordsAfterTheViewChanges) {
  QList<QVariantList> rows;
  // 37 and 300 share no factor, so the 300 names are all different and far from the order of the
  // ids: id 1 gets "n037" and id 9 gets "n033". Three digits with leading zeros make text order
  // equal number order.
  for (int i = 1; i <= 300; ++i)
    rows << QVariantList{i, QStringLiteral("n%1").arg((i * 37) % 300, 3, 10, QLatin1Char('0')), i % 11};
  auto ds = MakePeople(rows);
  std::map<int, TBookmark> marks;  // id -> bookmark
  // Renews the bookmark of each record in view. Entries of deleted records stay as they were, so
  // later checks still expect them to be invalid.
  auto takeMarks = [&] {
    for (ds->First(); !ds->Eof(); ds->Next())
      marks[ds->FieldByName(QStringLiteral("Id"))->AsInteger()] = ds->GetBookmark();
  };
  std::set<int> gone;
  auto check = [&](const char* step) {
    for (const auto& [id, b] : marks) {
      // Must agree with the filter set near the end, which keeps even ids. A bookmark counts as
      // valid only while its record is in the view, so odd ids fail under the filter though they
      // still exist.
      const bool visible = !gone.count(id) && (!ds->Filtered() || id % 2 == 0);
      ASSERT_EQ(ds->BookmarkValid(b), visible) << step << " " << id;
      if (!visible)
        continue;
      ds->GotoBookmark(b);
      ASSERT_EQ(ds->FieldByName(QStringLiteral("Id"))->AsInteger(), id) << step;
    }
  };
  takeMarks();
  check("as loaded");
  // Removes the 42 multiples of 7 up to 294. Locate is asserted first, because Delete acts on
  // whatever record is current.
  for (int id = 7; id <= 300; id += 7) {
    ASSERT_TRUE(ds->Locate(QStringLiteral("Id"), id));
    ds->Delete();
    gone.insert(id);
  }
  check("after deletes");
  // Each insert goes before the current record and becomes current itself, so the new rows stand
  // here in falling order, 1020 first.
  ds->SetRecNo(10);
  for (int id = 1001; id <= 1020; ++id)
    ds->InsertRecord({id, QStringLiteral("i%1").arg(id), 3});
  takeMarks();
  check("after inserts");
  ds->SetIndexFieldNames(QStringLiteral("Name"));
  check("by name");
  // None of these ids is a multiple of 7, so all are still there. The new names begin with "a" and
  // sort before those with "i" or "n", which moves each row under the index.
  for (int id : {2, 50, 1005, 299}) {
    ASSERT_TRUE(ds->Locate(QStringLiteral("Id"), id));
    ds->Edit();
    ds->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("a%1").arg(id));
    ds->Post();
  }
  check("after edits that move rows");
  ds->SetOnFilterRecord(
      [](TDataSet* d, bool& accept) { accept = d->FieldByName(QStringLiteral("Id"))->AsInteger() % 2 == 0; });
  ds->SetFiltered(true);
  check("filtered");
  // No bookmarks are taken again here: those of the odd ids must work once more after being
  // invalid under the filter.
  ds->SetFiltered(false);
  check("unfiltered");
}
