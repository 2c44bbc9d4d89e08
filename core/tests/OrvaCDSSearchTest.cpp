// The client dataset's search among the loaded records, the server
// conditions it sends, and the aggregates over the rows selected in a grid.
#include "core/ui/OrvaCDS.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDSSearch.h"
#include "core/tests/OrvaTestTable.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>

using namespace orvatest;

namespace {

// name, n, flags, d (date and time), dur (duration), amt (money).
std::unique_ptr<TOrvaCDS> fruits() {
  auto ds = std::make_unique<TOrvaCDS>();
  ds->AddField<TWideStringField>(QStringLiteral("name"))->SetDisplayLabel(QStringLiteral("نام"));
  ds->AddField<TIntegerField>(QStringLiteral("n"));
  ds->AddField<TIntegerField>(QStringLiteral("flags"));
  ds->AddField<TDateTimeField>(QStringLiteral("d"));
  ds->AddField<TFloatField>(QStringLiteral("dur"));
  ds->AddField<TBCDField>(QStringLiteral("amt"));
  ds->CreateDataSet();
  // Record 1 falls at 06:00 on this day, record 2 at midnight a day later, record 3 at noon of
  // that same later day and record 4 at midnight after it. The date and time cases below depend on
  // this spread, and the money cases on the null amount in record 4.
  const TDateTime day = EncodeDate(2024, 3, 5);
  ds->AppendRecord({"apple", 1, 4, day + 0.25, 1.25, QVariant::fromValue(Currency(10))});
  ds->AppendRecord({"cherry", 2, 5, day + 1, 1.50000001, QVariant::fromValue(Currency(20))});
  ds->AppendRecord({"Banana", 3, 7, day + 1.5, 2.0, QVariant::fromValue(Currency(30))});
  ds->AppendRecord({"orange", 4, 13, day + 2, 3.0, QVariant()});
  ds->First();
  return ds;
}

// Builds a search on one field, matching whole values unless told otherwise. By the cases below,
// match 0 finds text anywhere, 1 the whole value and 2 the start; operators 0 to 5 are equal,
// less, greater, at most, at least and unequal, and 6 is contains, or all bits set on an integer
// field. The caller fills in the value member that fits the field's class.
TOrvaCDSLocateInf locate(int field, int op, uint8_t match = 1) {
  TOrvaCDSLocateInf L;
  L.Active = true;
  L.FieldIndex = L.DisplayFieldIndex = field;
  L.Operator = uint8_t(op);
  L.MatchKind = match;
  return L;
}

// The records a search finds: the first search, then again until none.
QList<int> allHits(TOrvaCDS& ds, TOrvaCDSLocateInf L) {
  QList<int> hits;
  // The first call starts a new search and later ones continue past the last hit, so the loop ends
  // when SearchLoaded returns false. The cursor is left on the last hit, hence callers set RecNo
  // again before each run.
  for (bool again = false; ds.SearchLoaded(again, L); again = true)
    hits << ds.RecNo();
  return hits;
}

TEST(OrvaCDSSearch, LoadedRecordsMatchByFieldClass) {
  auto ds = fruits();
  const TDateTime day = EncodeDate(2024, 3, 5);
  struct Case {
    const char* what;
    TOrvaCDSLocateInf L;
    QList<int> hits;
  };
  std::vector<Case> cases;
  auto text = [&](const char* what, const char* value, int op, uint8_t match, QList<int> hits) {
    TOrvaCDSLocateInf L = locate(0, op, match);
    L.ValueText = QString::fromUtf8(value);
    cases.push_back({what, L, hits});
  };
  text("free text anywhere, any case", "AN", 6, 0, {3, 4});
  text("start only", "an", 6, 2, {});
  text("start only, any case", "ba", 6, 2, {3});
  text("exact equal", "CHERRY", 0, 1, {2});
  // Case is ignored here as well: by character code "Banana" would come before "b" and record 3
  // would be a hit.
  text("exact less than", "b", 1, 1, {1});
  text("contains with exact match", "an", 6, 1, {});
  text("empty value anywhere", "", 6, 0, {});
  {
    // 5 is binary 101, so 5, 7 (111) and 13 (1101) match, while 4 (100) lacks the lowest bit.
    TOrvaCDSLocateInf L = locate(2, 6);
    L.Int64Value = 5;
    cases.push_back({"all bits of 5", L, {2, 3, 4}});
    L = locate(1, 4);
    L.IntValue = 3;
    cases.push_back({"integer at least 3", L, {3, 4}});
    L = locate(3, 0);
    L.DateKind = 0;
    L.DateValue = day + 1;
    cases.push_back({"date only: any time of the day", L, {2, 3}});
    // The time is the fraction of the day: 0.25, 0, 0.5 and 0 in the four records, so just the
    // noon of record 3 is later than 0.3.
    L = locate(3, 2);
    L.DateKind = 1;
    L.DateValue = 0.3;
    cases.push_back({"time only", L, {3}});
    // Record 2 holds 1.50000001. Compared as a duration it equals 1.5, but the next case compares
    // the same field as a plain float through ExtValue and finds nothing.
    L = locate(4, 0);
    L.DateKind = 3;
    L.DoubleValue = 1.5;
    cases.push_back({"duration within the tolerance", L, {2}});
    L = locate(4, 0);
    L.ExtValue = 1.5;
    cases.push_back({"float compares exactly", L, {}});
    L = locate(5, 2);
    L.CurrValue = Currency(15);
    cases.push_back({"money, a null never matches", L, {2, 3}});
  }
  for (const Case& c : cases) {
    // The cursor starts on record 2, yet hits on record 1 are expected: with Scope untouched, a
    // first search begins at the first record.
    ds->SetRecNo(2);
    EXPECT_EQ(allHits(*ds, c.L), c.hits) << c.what;
  }

  // Onward from the current record, and backward.
  TOrvaCDSLocateInf L = locate(1, 5);
  // Operator 5 against 0 matches each of the four records, so the hits show just the order of the
  // walk. Scope 1 goes forward and 2 backward, and both test the current record first.
  L.IntValue = 0;
  L.Scope = 1;
  ds->SetRecNo(3);
  EXPECT_EQ(allHits(*ds, L), (QList<int>{3, 4}));
  L.Scope = 2;
  ds->SetRecNo(3);
  EXPECT_EQ(allHits(*ds, L), (QList<int>{3, 2, 1}));
  // Nothing found: the cursor stays.
  L.IntValue = 9;
  L.Operator = 0;
  ds->SetRecNo(2);
  EXPECT_FALSE(ds->SearchLoaded(false, L));
  EXPECT_EQ(ds->RecNo(), 2);
}

TEST(OrvaCDSSearch, TellsWhatWasNotFound) {
  TestHost host;
  HostScope scope(&host);
  auto ds = fruits();
  TOrvaCDSLocateInf L = locate(0, 0);
  L.ValueText = L.DisplayText = QStringLiteral("kiwi");
  EXPECT_FALSE(ds->SearchAndTell(false, L));
  // The comma expression changes the value searched for but not DisplayText, so the message for
  // the repeated search below still quotes kiwi.
  EXPECT_TRUE(ds->SearchAndTell(false, (L.ValueText = QStringLiteral("apple"), L)));
  EXPECT_FALSE(ds->SearchAndTell(true, L));
  // An inactive search returns false and shows nothing: the list below holds two messages for
  // three failed calls.
  L.Active = false;
  EXPECT_FALSE(ds->SearchAndTell(true, L));
  EXPECT_EQ(host.Shown, (QStringList{QStringLiteral("جستجوي زير يافتهاي ندارد.\r\"نام\" مساوي \"kiwi\""),
                                     QStringLiteral("جستجوي زير يافته ديگري ندارد.\r\"نام\" مساوي \"kiwi\"")}));
}

TEST(OrvaCDSSearch, ServerConditions) {
  auto ds = fruits();
  struct Case {
    int field;
    std::function<void(TOrvaCDSLocateInf&)> set;
    const char* cond;
  } cases[] = {
      {0, [](auto& L) { L.MatchKind = 0; L.Operator = 6; L.ValueText = "it's"; }, "name Like '*it''s*'"},
      {0, [](auto& L) { L.MatchKind = 2; L.Operator = 6; L.ValueText = "ap"; }, "name Like 'ap*'"},
      {0, [](auto& L) { L.MatchKind = 1; L.Operator = 5; L.ValueText = "x"; }, "name <> 'x'"},
      {2, [](auto& L) { L.Operator = 6; L.ValueText = "5"; }, "Mask_flags&5"},
      {1, [](auto& L) { L.Operator = 3; L.ValueText = "12"; }, "n <= 12"},
      {3, [](auto& L) { L.DateKind = 0; L.DateValue = EncodeDate(2024, 3, 5) + 0.5; }, "d = #2024/03/05#"},
      {3, [](auto& L) { L.DateKind = 2; L.Operator = 2; L.DateValue = EncodeDate(2024, 3, 5) + 0.5; },
       "d > #2024/03/05 12:00#"},
      {4, [](auto& L) { L.DateKind = 3; L.DoubleValue = 1.0000005; }, "dur = 1.000001"},
      {5, [](auto& L) { L.Operator = 4; L.CurrValue = Currency::fromRaw(125000); }, "amt >= 12.5"},
  };
  for (const Case& c : cases) {
    // Cases that set no operator keep 0, which is equality. Text and integer conditions are built
    // from ValueText, the others from their typed value: a quote is doubled, a date-only value
    // loses its time, the duration 1.0000005 is rounded to six decimals as 1.000001, and raw
    // 125000 ten-thousandths become 12.5.
    TOrvaCDSLocateInf L = locate(c.field, 0);
    c.set(L);
    EXPECT_EQ(OrvaServerSearchCondition(*ds->Fields()[c.field], L), QString::fromUtf8(c.cond));
  }
}

// A grid's selection reduced to a list of bookmarks. The test changes Rows directly and the
// dataset hears nothing of it, so it has to find out on the next CalcMSAggs.
class TSelection : public IOrvaMultiSelect {
 public:
  std::vector<TBookmark> Rows;
  int SelectedCount() const override { return int(Rows.size()); }
  TBookmark SelectedBookmark(int i) const override { return Rows.at(size_t(i)); }
};

TEST(OrvaCDSMSAggs, SumsFollowTheSelectionItself) {
  auto ds = fruits();
  std::vector<TBookmark> marks;
  for (ds->First(); !ds->Eof(); ds->Next())
    marks.push_back(ds->GetBookmark());
  TSelection grid;
  EXPECT_EQ(ds->MarkedCount(), 0) << "no grid bound: nothing marked";
  ds->SetMSGrid(&grid);
  // The flag picks the kind: false adds the values up, true counts those that are not null.
  TZfdMSAgg* sum = ds->AddMSAgg(QStringLiteral("amt"), false);
  TZfdMSAgg* count = ds->AddMSAgg(QStringLiteral("amt"), true);
  TZfdMSAgg* n = ds->AddMSAgg(QStringLiteral("n"), false);
  TOrvaAggField field;
  field.MSAgg = sum;

  struct Step {
    std::vector<int> rows;
    Currency sum;
    int count;
    double n;
  } steps[] = {
      {{0, 1}, Currency(30), 2, 3},
      {{2, 3}, Currency(30), 1, 7},  // as many rows, others: computed again; a null is left out
      {{0, 2, 3}, Currency(40), 2, 8},
      {{}, Currency(0), 0, 0},
  };
  ds->SetRecNo(2);
  for (const Step& s : steps) {
    grid.Rows.clear();
    for (int r : s.rows)
      grid.Rows.push_back(marks[size_t(r)]);
    int selected = -1;
    ds->CalcMSAggs(selected);
    EXPECT_EQ(selected, int(s.rows.size()));
    EXPECT_EQ(ds->MarkedCount(), int(s.rows.size()));
    EXPECT_EQ(VarToCurr(ds->GetAggregateValue(&field)), s.sum);
    EXPECT_EQ(count->Value.toInt(), s.count);
    EXPECT_DOUBLE_EQ(n->Value.toDouble(), s.n);
  }
  EXPECT_EQ(ds->RecNo(), 2) << "the walk leaves the cursor where it was";

  // A selected row edited: the same selection sums again.
  grid.Rows = {marks[0], marks[1]};
  // The row is edited between two calls with an unchanged selection, so the second must read the
  // records again: 100 + 20 = 120. A result kept per selection would still say 30.
  int selected = 0;
  ds->CalcMSAggs(selected);
  ds->SetRecNo(1);
  ds->Edit();
  ds->FieldByName(QStringLiteral("amt"))->SetAsCurrency(Currency(100));
  ds->Post();
  ds->CalcMSAggs(selected);
  EXPECT_EQ(VarToCurr(sum->Value), Currency(120));

  TDurationField duration;
  EXPECT_EQ(duration.ValidChars, QStringLiteral("-0123456789:"));
}

}  // namespace

namespace {

TEST(OrvaCDSConsumers, FollowCountPageAndAutoApply) {
  TStatusBar bar(nullptr);
  TStatusPanel* count = bar.Panels()->Add();
  TStatusPanel* page = bar.Panels()->Add();
  TCheckBox menu(nullptr);  // anything with a published Checked stands for the menu item
  TButton apply(nullptr), cancel(nullptr);
  QStringList told;
  TOrvaCDSConsumer c;
  c.RecCountPanel = count;
  c.PageNoPanel = page;
  c.MenuItem = &menu;
  c.ToolButton1 = &apply;
  c.ToolButton2 = &cancel;
  c.OnRecCountChange = [&](TOrvaCDS*) { told << "count"; };
  c.OnPageChange = [&](TOrvaCDS*) { told << "page"; };
  c.OnAutoApplyChange = [&](TOrvaCDS*) { told << "auto"; };

  auto ds = fruits();
  ds->AddConsumer(&c);  // open: told everything at once
  EXPECT_EQ(told, (QStringList{"count", "page", "auto"}));
  EXPECT_EQ(count->Text(), QStringLiteral("تعداد: 4"));
  EXPECT_EQ(page->Text(), QStringLiteral("صفحه 1 از 1"));
  EXPECT_FALSE(menu.Checked());
  EXPECT_TRUE(apply.Enabled());

  told.clear();
  // Append and delete each change the count and leave the single page alone, so no page notice
  // comes. The checkbox follows AutoApply, while the two buttons are enabled just when it is off.
  ds->AppendRecord({"plum", 5, 0, 0.0, 0.0, QVariant()});
  ds->Delete();
  ds->SetAutoApply(true);
  ds->SetAutoApply(true);  // no change, no notice
  EXPECT_EQ(told, (QStringList{"count", "count", "auto"}));
  EXPECT_TRUE(menu.Checked());
  EXPECT_FALSE(apply.Enabled());
  EXPECT_FALSE(cancel.Enabled());

  ds->RemoveConsumer(&c);
  told.clear();
  ds->SetAutoApply(false);
  EXPECT_TRUE(told.isEmpty());
}

}  // namespace

namespace {

TEST(OrvaCDSEventLists, RowNumbersCalculationsAndDecideEvents) {
  TComponent* module = Create<TComponent>(nullptr);
  TDataSetDef* def = Create<TDataSetDef>(module);
  TDDField* order = def->Fields()->Add();
  order->SetKind(dfkOrder);
  TDDField* calc = def->Fields()->Add();
  calc->SetKind(dfkCltCalc);
  TDDField* decide = def->Fields()->Add();
  QStringList decided;
  calc->OnCalc = [](TField* f, TDDField*) { f->SetAsInteger(f->DataSet()->FieldByName("n")->AsInteger() * 10); };
  decide->OnDecideByValue = [&](TDDField*, TClientDataSet* ds, TField* f, bool changed) {
    decided << QStringLiteral("%1%2").arg(f->AsString(), changed ? "!" : "");
  };

  TOrvaCDS ds;
  ds.AddField<TIntegerField>(QStringLiteral("n"));
  TField* row = ds.AddField<TIntegerField>(QStringLiteral("RowNo"), TFieldKind::fkCalculated);
  TField* tens = ds.AddField<TIntegerField>(QStringLiteral("Tens"), TFieldKind::fkCalculated);
  ds.GetCalcEventList()->Add(row, order);
  ds.GetCalcEventList()->Add(tens, calc);
  ds.GetDecideEventList()->Add(ds.FieldByName(QStringLiteral("n")), decide);
  ds.CreateDataSet();
  // The appended rows hold 7, 14 and 21. The cursor stands on the last when the lock ends, so the
  // one late decision is for 21.
  ds.DisableDecideEvents();
  for (int i = 1; i <= 3; ++i)
    ds.AppendRecord({i * 7});
  decided.clear();
  ds.EnableDecideEvents();  // the lock ends: decided once for the current record
  EXPECT_EQ(decided, QStringList{"21"});

  ds.First();
  EXPECT_EQ(decided, (QStringList{"21", "7"}));
  EXPECT_EQ(row->AsInteger(), 1);
  EXPECT_EQ(tens->AsInteger(), 70);
  {
    // A grid reads another row: its own number.
    TDataSet::TRecordScope scope(&ds, 3);
    // The scope reads record 3 without moving the cursor, which is still on the first record
    // afterwards: the Next below reaches record 2.
    EXPECT_EQ(row->AsInteger(), 3);
    EXPECT_EQ(tens->AsInteger(), 210);
  }
  // Row numbers run on across pages.
  ds.PacketRecords = 100;
  // Page 2 begins after 100 records, so its record 2 is number 100 + 2 = 102.
  ds.Page = 2;
  ds.Next();
  EXPECT_EQ(row->AsInteger(), 102);
  // Not while a new row is being inserted.
  ds.Append();
  ds.FieldByName(QStringLiteral("n"))->SetAsInteger(1);
  EXPECT_TRUE(row->IsNull());
  ds.Cancel();

  // Walking with the controls off decides nothing; printing never does.
  decided.clear();
  ds.DisableControls();
  ds.First();
  ds.Next();
  ds.EnableControls();
  EXPECT_TRUE(decided.isEmpty());
  ds.UsedInPrint = true;
  ds.Next();
  EXPECT_TRUE(decided.isEmpty());
  module->Free();
}

}  // namespace

namespace {

TEST(OrvaCDSFields, HelpersSetOnlyWhatTheyShould) {
  auto ds = fruits();
  ds->Edit();
  ds->SetFieldInt(QStringLiteral("n"), 0);  // 0 leaves the value
  ds->SetFieldStr(QStringLiteral("name"), QString());
  ds->SetFieldCurr(QStringLiteral("nothing"), Currency(5));  // no such field: nothing
  EXPECT_EQ(ds->GetFieldInt(QStringLiteral("n")), 1);
  EXPECT_EQ(ds->GetFieldStr(QStringLiteral("name")), QStringLiteral("apple"));
  EXPECT_EQ(ds->GetFieldInt(QStringLiteral("nothing")), 0);
  ds->SetFieldCurr(QStringLiteral("amt"), Currency(7));
  EXPECT_EQ(ds->GetFieldCurr(QStringLiteral("amt")), Currency(7));

  TField* name = ds->FieldByName(QStringLiteral("name"));
  name->ReadOnly = true;
  // The forced write goes through although the field is read-only, and ReadOnly is true again
  // afterwards. An empty text leaves the field null.
  ds->ForceFieldStr(QStringLiteral("name"), QString(), true);
  EXPECT_TRUE(name->IsNull());
  EXPECT_TRUE(name->ReadOnly);
  ds->ForceFieldInt(QStringLiteral("n"), 0, true);  // forced: 0 is a value
  EXPECT_EQ(ds->GetFieldInt(QStringLiteral("n")), 0);
  EXPECT_NO_THROW(ds->ForceFieldClear(QStringLiteral("nothing"), false));
  EXPECT_THROW(ds->ForceFieldClear(QStringLiteral("nothing"), true), EDatabaseError);
  ds->Post();

  ds->SetRecNo(3);
  // The highest value of flags is 13, in record 4, so the next number is 14; the cursor is still
  // on record 3 afterwards.
  EXPECT_EQ(ds->GetNextFieldNum(QStringLiteral("flags")), 14);
  EXPECT_EQ(ds->RecNo(), 3);
  EXPECT_THROW(ds->GetNextFieldNum(QStringLiteral("nothing")), EDatabaseError);
}

// Answers every static statement with one row, and keeps what it was asked.
class TStaticCDS : public TOrvaCDS {
 public:
  QString Sql;
  int ParamCount = -1;
  // Builds the target's fields itself, so a lookup works without a server. ParamCount tells a call
  // without a parameter list (-1) from one with an empty list (0).
  void ExecStaticSQL(const QString& Statement, TClientDataSet* Target, TParams* Params, const QStringList&) override {
    Sql = Statement;
    ParamCount = Params ? Params->Count() : -1;
    Target->AddField<TIntegerField>(QStringLiteral("a"));
    Target->AddField<TWideStringField>(QStringLiteral("b"));
    Target->CreateDataSet();
    Target->AppendRecord({1, "x"});
  }
};

TEST(OrvaCDSFields, SQLLookupAsksForTheKey) {
  TStaticCDS ds;
  QVariant result;
  // Field names separated by semicolons become the select list, and several fields give a list in
  // the result where one gives the bare value.
  EXPECT_EQ(ds.SQLLookup(QStringLiteral("_T"), QStringLiteral("a;b"), result, 5, QStringLiteral("k")), 1);
  EXPECT_EQ(ds.Sql, QStringLiteral("select a, b from _T where k=?"));
  EXPECT_EQ(ds.ParamCount, 1);
  EXPECT_EQ(result.toList(), (QVariantList{1, QStringLiteral("x")}));
  // In SQL a comparison with null is never true, so a null key has to be written as "is null", and
  // no parameter goes along.
  ds.SQLLookup(QStringLiteral("_T"), QStringLiteral("a"), result, QVariant(), QStringLiteral("k"));
  EXPECT_EQ(ds.Sql, QStringLiteral("select a from _T where k is null"));
  EXPECT_EQ(ds.ParamCount, -1);
  EXPECT_EQ(result.toInt(), 1);
}

}  // namespace
