// Field definitions on their own (setters, pick lists, lookups) and bound to
// client datasets: field classes and flags, relays and their order, the
// lists of the system's client dataset, rebinding, unit information.
#include "core/DataSetDef.h"
#include "core/tests/DefTestHost.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

namespace {


// Checks field definitions first alone and then bound to client datasets, where a dataset field
// takes its class, flags, handlers and checks from its definition. A typical bind test adds
// fields, sets them up, marks the wanted ones used and calls BindToDataSet; tests that write
// values then call CreateDataSet and Append first. The module owns the definition, so freeing it
// ends both. TServices plays the application object and is reached through SetDDAppServices, so it
// must be alive while a test expects answers from it.
struct Def {
  TComponent* module = Create<TComponent>(nullptr);
  TDataSetDef* d = Create<TDataSetDef>(module);
  ~Def() { module->Free(); }
  TDDField* Add(const char* name, TDDFieldDataType type) {
    TDDField* f = d->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->SetDataType(type);
    return f;
  }
  // Covers the fields present at the call, so it comes after the last Add and before
  // BindToDataSet. Aggregates made later by AddAggField are bound without it.
  void UseAll() {
    for (int i = 0; i < d->Fields()->Count(); ++i) d->SetFieldUsed(i, true);
  }
};

// Registers itself for its lifetime. The destructor clears the registration instead of restoring
// an earlier one, so two instances must not overlap.
class TServices : public IDDAppServices {
 public:
  TServices() { SetDDAppServices(this); }
  ~TServices() override { SetDDAppServices(nullptr); }
  // The name is logged before Abort, so a refused check still shows in holidayChecks. The EAbort
  // then leaves through the setter that started the validation.
  void CheckHoliday(TField* f) override {
    holidayChecks << f->FieldName;
    if (refuseHolidays) Abort();
  }
  void GetMainCurrInf(int& dec, QString& s) override {
    dec = 0;
    s = QStringLiteral("ريال");
  }
  bool GetCurrUnitInf(int id, int& dec, QString& s) override {
    if (id != 2) return false;
    dec = 2;
    s = QStringLiteral("دلار");
    return true;
  }
  bool GetMeasureUnitInf(int, int& dec, QString& s) override {
    dec = 3;
    s = QStringLiteral("كيلو");
    return true;
  }
  bool AllowDataSetDef(TDataSetDef*, int) override { return true; }
  bool ConfirmDesign(const QString&) override { return true; }
  void InformDesign(const QString&) override {}
  QStringList holidayChecks;
  bool refuseHolidays = false;
};

TEST(DDField, BooleanEditStylesReadBackAsPickListOnly) {
  Def def;
  TDDField* b = def.Add("b", dftBoolean);
  b->SetEditStyle(desEllipsis);
  b->SetSrchEditStyle(desSimple);
  EXPECT_EQ(b->GetEditStyle(), desPickListOnly);
  EXPECT_EQ(b->GetSrchEditStyle(), desPickListOnly);
  // Assign takes the style the getter reports, not the desEllipsis that was set. Switching the
  // copy to dftInteger lifts the Boolean rule from its getter, so the stored desPickListOnly
  // shows.
  TDDField* copy = def.Add("c", dftInteger);
  copy->Assign(b);
  copy->SetDataType(dftInteger);
  EXPECT_EQ(copy->GetEditStyle(), desPickListOnly);  // stored as read back
  TDDField* i = def.Add("i", dftInteger);
  EXPECT_EQ(i->GetEffSrchEditStyle(), desSimple);
  i->SetEditStyle(desEllipsis);
  EXPECT_EQ(i->GetEffSrchEditStyle(), desEllipsis);
}

// An id relation needs an integer field, so changing the type to string drops urUsedForCurrId to
// urNone. urUnitBased is accepted on a string, and the refused setter at the end must leave it in
// place.
TEST(DDField, UnitRelationFollowsTheDataType) {
  Def def;
  TDDField* f = def.Add("cur", dftInteger);
  f->SetUnitRelation(urUsedForCurrId);
  f->SetDataType(dftString);
  EXPECT_EQ(f->UnitRelation(), urNone);
  f->SetUnitRelation(urUnitBased);
  EXPECT_EQ(f->UnitRelation(), urUnitBased);
  try {
    f->SetUnitRelation(urUsedForUnitId);
    FAIL();
  } catch (const EDataDefError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Only Integer fields can be used for Currency or Unit Id"));
  }
  EXPECT_EQ(f->UnitRelation(), urUnitBased);
}

TEST(DDField, SettersThatRefuseWhileDesigning) {
  Def def;
  def.d->SetDesigning(true);
  TDDField* f = def.Add("f", dftInteger);
  EXPECT_THROW(f->SetKind(dfkAggregate), EDataDefError);
  // Refused while the field has no unit relation; the same call succeeds once SetUnitRelation has
  // run, so the order of the two matters.
  EXPECT_THROW(f->SetUnitIdFieldName(QStringLiteral("x")), EDataDefError);
  f->SetUnitRelation(urUnitBased);
  f->SetUnitIdFieldName(QStringLiteral("x"));
  EXPECT_EQ(f->UnitIdFieldName(), QStringLiteral("x"));
  // A join table clears Required and the generated value.
  f->SetRequired(true);
  f->SetAutoGenerateValue(TAutoRefreshFlag::arDefault);
  f->SetJoinTableName(QStringLiteral("_T t"));
  EXPECT_FALSE(f->Required());
  EXPECT_EQ(f->AutoGenerateValue(), TAutoRefreshFlag::arNone);
  TVirtualField* v = Create<TDataDef>(def.module)->VirtualFields()->Add();
  EXPECT_THROW(v->SetDataType(dftMemo), EDataDefError);
}

// GetPickText writes the text in both outcomes, and its result says whether a caption was found.
// Value 9, which is not in the list, comes back as "9" with false.
TEST(DDField, PickTexts) {
  Def def;
  TDDField* f = def.Add("k", dftInteger);
  f->AddPickItem(1, QStringLiteral("نقد"));
  f->AddPickItem(2, QStringLiteral("چك"));
  f->ValueList()->Add(QStringLiteral("3"));  // a value without a caption
  QString text;
  EXPECT_FALSE(f->GetPickText(2, text));  // not a pick-list style
  EXPECT_EQ(text, QStringLiteral("2"));
  f->SetEditStyle(desPickList);
  EXPECT_TRUE(f->GetPickText(2, text));
  EXPECT_EQ(text, QStringLiteral("چك"));
  // Value 3 is the third entry of ValueList, but only two captions were added. The lookup must
  // cope with the shorter caption list and fall back to the value.
  EXPECT_FALSE(f->GetPickText(3, text));
  EXPECT_EQ(text, QStringLiteral("3"));
  EXPECT_FALSE(f->GetPickText(9, text));
  EXPECT_EQ(text, QStringLiteral("9"));
}

TEST(DDField, FillLookupList) {
  TClientDataSet units;
  units.AddField<TIntegerField>(QStringLiteral("u_Key"));
  units.AddField<TStringField>(QStringLiteral("u_Name"));
  units.CreateDataSet();
  units.AppendRecord({3, QStringLiteral("kg")});
  units.AppendRecord({7, QStringLiteral("m")});
  Def def;
  TDDField* f = def.Add("unit", dftString);
  f->LookupDataSet = &units;
  // Of the two names only u_Key exists in the dataset. The list still fills, with keys from the
  // first name: index 1 is the second record, text "m" and key 7.
  f->LookupKeyFields = QStringLiteral("u_Key;u_Other");
  f->LookupResultField = QStringLiteral("u_Name");
  TStrings list;
  // A leftover entry shows that filling replaces the contents: appending would give a count of 3,
  // not 2.
  list.Add(QStringLiteral("stale"));
  f->FillLookupList(&list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Strings(1), QStringLiteral("m"));
  EXPECT_EQ(LookupKeyOf(&list, 1), 7);
  f->LookupKeyFields = QStringLiteral("u_Missing");
  f->FillLookupList(&list);
  EXPECT_EQ(list.Count(), 0);
}

// MakeReadOnly drops the handlers that serve writing, OnValidate and OnSetText, and keeps
// OnGetText, which shapes the displayed text. AlwaysUsed is cleared too, except on the second
// field, whose UsageCtrl is ducNone.
TEST(DDField, MakeReadOnlyForAnotherModulesCopy) {
  Def def;
  TDDField* f = def.Add("acc", dftString);
  f->SetEditStyle(desEllipsisOnly);
  f->AlwaysUsed = true;
  f->OnValidate = [](TField*) {};
  f->OnSetText = [](TField*, const QString&) {};
  f->OnGetText = [](TField*, QString&, bool) {};
  f->MakeReadOnly();
  EXPECT_TRUE(f->ReadOnly);
  EXPECT_EQ(f->GetEditStyle(), desSimple);
  EXPECT_EQ(f->GetSrchEditStyle(), desEllipsis);
  EXPECT_FALSE(f->AlwaysUsed);
  EXPECT_FALSE(f->OnValidate);
  EXPECT_FALSE(f->OnSetText);
  EXPECT_TRUE(f->OnGetText);
  TDDField* hidden = def.Add("hidden", dftInteger);
  hidden->UsageCtrl = ducNone;
  hidden->AlwaysUsed = true;
  hidden->MakeReadOnly();
  EXPECT_TRUE(hidden->AlwaysUsed);
}

// Handlers set on the dataset field before binding are chained in front of the definition's, not
// replaced. Setting "ab" logs own:ab, then def:ab, and the definition's handler stores "AB". For
// display the own handler builds "AB!" from the stored value and the definition's wraps it as
// "<AB!>"; in reverse order the own handler would overwrite the brackets.
TEST(DDFieldBind, TextRelaysRunTheFieldsOwnHandlerFirst) {
  Def def;
  TDDField* f = def.Add("code", dftString);
  f->OnGetText = [](TField*, QString& text, bool display) {
    if (display) text = QStringLiteral("<") + text + QStringLiteral(">");
  };
  QStringList set;
  f->OnSetText = [&](TField* s, const QString& text) {
    set << QStringLiteral("def:") + text;
    s->SetAsString(text.toUpper());
  };
  def.UseAll();
  TClientDataSet ds;
  TField* own = ds.AddField<TStringField>(QStringLiteral("code"));
  own->OnGetText = [](TField* s, QString& text, bool) { text = s->AsString() + QStringLiteral("!"); };
  own->OnSetText = [&](TField*, const QString& text) { set << QStringLiteral("own:") + text; };
  def.d->BindToDataSet(&ds, false);
  ds.CreateDataSet();
  ds.Append();
  own->SetText(QStringLiteral("ab"));
  EXPECT_EQ(set, QStringList({"own:ab", "def:ab"}));
  EXPECT_EQ(own->DisplayText(), QStringLiteral("<AB!>"));
}

TEST(DDFieldBind, FieldClassesSizesAndFlags) {
  Def def;
  TDDField* amount = def.Add("amount", dftCurrency);
  // Size 2 and precision 7 do not reach the dataset: the currency field is made as a BCD field of
  // size 4 and precision 19. For "rate", a dftBCD field, the definition's precision of 12 does
  // count.
  amount->Size = 2;
  amount->Precision = 7;
  def.Add("name", dftString)->Size = 30;
  def.Add("wide", dftWideString)->Size = 40;
  TDDField* bcd = def.Add("rate", dftBCD);
  bcd->Size = 6;
  bcd->Precision = 12;
  def.Add("dur", dftDuration);
  def.Add("memo", dftMemo);
  def.Add("amemo", dftAnsiMemo);
  def.Add("bin", dftBinary)->Size = 8;
  def.Add("big", dftLargeInt);
  TDDField* flag = def.Add("flag", dftBoolean);
  flag->BoolDisplayVals = QStringLiteral("بله;خير");
  TDDField* key = def.Add("key", dftInteger);
  key->SetRequired(true);
  key->SetAutoGenerateValue(TAutoRefreshFlag::arAutoInc);
  TDDField* link = def.Add("link", dftInteger);
  link->SetRequired(true);
  link->MasterFieldName = QStringLiteral("m");
  TDDField* req = def.Add("req", dftDate);
  req->SetRequired(true);
  req->Desc = QStringLiteral("تاريخ");
  req->ReadOnly = true;
  def.UseAll();
  TClientDataSet ds;
  def.d->BindToDataSet(&ds, false);

  auto* a = dynamic_cast<TBCDField*>(ds.FieldByName(QStringLiteral("amount")));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Size, 4);
  EXPECT_EQ(a->Precision, 19);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("name"))->Size, 30);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("wide"))->DataType(), TFieldType::ftWideString);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("rate"))->DataType(), TFieldType::ftFMTBcd);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("rate"))->Precision, 12);
  TField* dur = ds.FieldByName(QStringLiteral("dur"));
  EXPECT_EQ(dur->DataType(), TFieldType::ftFloat);
  EXPECT_TRUE(dur->IsValidChar(QLatin1Char(':')));
  EXPECT_FALSE(dur->IsValidChar(QLatin1Char('.')));
  EXPECT_EQ(ds.FieldByName(QStringLiteral("memo"))->DataType(), TFieldType::ftWideMemo);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("amemo"))->DataType(), TFieldType::ftMemo);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("bin"))->DataType(), TFieldType::ftVarBytes);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("big"))->DataType(), TFieldType::ftLargeint);
  EXPECT_EQ(static_cast<TBooleanField*>(ds.FieldByName(QStringLiteral("flag")))->DisplayValues(),
            QStringLiteral("بله;خير"));
  // Both definitions are Required, yet their dataset fields are not: key has an automatic value
  // and link has a master field. req has neither and stays required.
  EXPECT_FALSE(ds.FieldByName(QStringLiteral("key"))->Required());
  EXPECT_FALSE(ds.FieldByName(QStringLiteral("link"))->Required());
  TField* r = ds.FieldByName(QStringLiteral("req"));
  EXPECT_TRUE(r->Required());
  EXPECT_TRUE(r->ReadOnly);
  EXPECT_EQ(r->DisplayLabel(), QStringLiteral("تاريخ"));
  EXPECT_EQ(r->Alignment, TAlignment::taLeftJustify);
  EXPECT_EQ(req->BoundField(), r);
}

// One write runs the dataset field's own handler, the definition's, the range check and then the
// holiday check. Writing 44000 against a minimum of 45000 runs both handlers and stops at the
// range; 45001 gets through and logs "d".
TEST(DDFieldBind, ValidateRelayOrderAndSuppressedChecks) {
  TServices app;
  Def def;
  TDDField* d = def.Add("d", dftDate);
  d->RangeInf()->RangeCtrl = drcMin;
  d->RangeInf()->MinDateTime = 45000;
  QStringList calls;
  d->OnValidate = [&](TField*) { calls << QStringLiteral("def"); };
  def.Add("relaxed", dftDateTime)->RelaxOnHolidays = true;
  def.UseAll();
  THostDataSet ds;
  ds.AddField<TDateTimeField>(QStringLiteral("d"))->OnValidate = [&](TField*) { calls << QStringLiteral("own"); };
  def.d->BindToDataSet(&ds, false);
  ds.CreateDataSet();
  ds.Append();
  TField* f = ds.FieldByName(QStringLiteral("d"));
  EXPECT_THROW(f->SetAsDateTime(44000), EDDRangeError);
  EXPECT_EQ(calls, QStringList({"own", "def"}));
  EXPECT_TRUE(app.holidayChecks.isEmpty());  // the range refused first
  f->SetAsDateTime(45001);
  EXPECT_EQ(app.holidayChecks, QStringList({"d"}));
  ds.FieldByName(QStringLiteral("relaxed"))->SetAsDateTime(45001);
  EXPECT_EQ(app.holidayChecks.size(), 1);

  // Suppressed checks: the handlers still run, the range and holiday checks do not.
  calls.clear();
  def.d->SuppressFieldChecks = true;
  f->SetAsDateTime(44000);
  EXPECT_EQ(calls, QStringList({"own", "def"}));
  EXPECT_EQ(app.holidayChecks.size(), 1);
  def.d->SuppressFieldChecks = false;
  // The range accepts 45002, so this refusal comes from the holiday check alone. The field must
  // keep the 44000 that was stored while checks were suppressed.
  app.refuseHolidays = true;
  EXPECT_THROW(f->SetAsDateTime(45002), EAbort);
  EXPECT_EQ(f->AsDateTime(), 44000);
}

// Binding again adds b beside a, and a further call adds nothing. A second relay on a would make
// changes 2 after the single write, so the last check also covers handlers chained twice.
TEST(DDFieldBind, RebindAddsOnlyWhatIsNew) {
  Def def;
  TDDField* a = def.Add("a", dftInteger);
  int changes = 0;
  a->OnChange = [&](TField*) { ++changes; };
  def.Add("b", dftString);
  def.d->UseFieldByName(QStringLiteral("a"), true);
  TClientDataSet ds;
  def.d->BindToDataSet(&ds, false);
  def.d->UseFieldByName(QStringLiteral("b"), true);
  def.d->BindToDataSet(&ds, true);
  def.d->BindToDataSet(&ds, true);
  EXPECT_EQ(ds.Fields().Count(), 2);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("a"))->SetAsInteger(1);
  EXPECT_EQ(changes, 1);
}

TEST(DDFieldBind, AggregateKindNeedsAnAggregateField) {
  Def def;
  def.Add("amount", dftCurrency);
  QString name = QStringLiteral("amount");
  def.d->AddAggField(name, nullptr, aoSum, QString());
  TClientDataSet ds;
  // The dataset already has a field with the aggregate's name, but of an integer class. Binding
  // must refuse it, since an existing field is not swapped for a new one.
  ds.AddField<TIntegerField>(QStringLiteral("_Sum_amount"));
  try {
    def.d->BindToDataSet(&ds, false);
    FAIL();
  } catch (const EDataDefError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Field \"_Sum_amount\" should be an aggregate field."));
  }
}

TEST(DDFieldBind, AggregatesCalculationsAndDecisions) {
  Def def;
  def.Add("amount", dftCurrency);
  TDDField* calc = def.Add("calc", dftInteger);
  calc->SetKind(dfkCltCalc);
  TDDField* row = def.Add("row", dftInteger);
  row->SetKind(dfkOrder);
  TDDField* decide = def.Add("kind", dftInteger);
  decide->OnDecideByValue = [](TDDField*, TClientDataSet*, TField*, bool) {};
  def.UseAll();
  // AddAggField overwrites the name it is given with the name of the aggregate field, so each call
  // needs its own variable.
  QString sum = QStringLiteral("amount"), block = QStringLiteral("amount");
  def.d->AddAggField(sum, nullptr, aoSum, QString());
  def.d->AddAggField(block, nullptr, aoMSSum, QString());
  EXPECT_EQ(sum, QStringLiteral("_Sum_amount"));
  EXPECT_EQ(block, QStringLiteral("_MSSum_amount"));
  THostDataSet ds;
  def.d->BindToDataSet(&ds, false);
  auto* s = dynamic_cast<TAggregateField*>(ds.FieldByName(sum));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Expression, QStringLiteral("Sum(amount)"));
  EXPECT_TRUE(s->Active);
  auto* b = dynamic_cast<TAggregateField*>(ds.FieldByName(block));
  ASSERT_TRUE(b);
  // Unlike the plain sum, which carries "Sum(amount)" as its Expression, the aoMSSum field is
  // handed to the host dataset together with the bare expression "amount".
  EXPECT_EQ(b->GroupingLevel, -1);
  EXPECT_EQ(b->IndexName, QStringLiteral("NoIndexPlease"));
  EXPECT_EQ(ds.runningField, b);
  EXPECT_EQ(ds.runningExpr, QStringLiteral("amount"));
  EXPECT_TRUE(ds.AggregatesActive());
  ASSERT_EQ(ds.calcList.size(), 2u);
  EXPECT_EQ(ds.calcList[1].second, row);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("row"))->FieldKind, TFieldKind::fkCalculated);
  ASSERT_EQ(ds.decideList.size(), 1u);

  THostDataSet print;
  print.usedInPrint = true;
  Def def2;
  def2.Add("kind", dftInteger)->OnDecideByValue = [](TDDField*, TClientDataSet*, TField*, bool) {};
  def2.UseAll();
  def2.d->BindToDataSet(&print, false);
  EXPECT_TRUE(print.decideList.empty());
}

// The event type is tested before the cast because info is a field pointer for deFieldChange but
// may be something else for other events.
class TFieldChanges : public TDataSetObserver {
 public:
  void DataEvent(TDataSet*, TDataEvent e, intptr_t info) override {
    if (e == TDataEvent::deFieldChange) fields << reinterpret_cast<TField*>(info)->FieldName;
  }
  QStringList fields;
};

TEST(DDFieldBind, CurrencyIdChangeRedrawsItsAmountsAndDecides) {
  Def def;
  TDDField* cur = def.Add("curId", dftInteger);
  cur->SetUnitRelation(urUsedForCurrId);
  QStringList decided;
  cur->OnDecideByValue = [&](TDDField* d, TClientDataSet*, TField*, bool changed) {
    decided << d->FieldName + (changed ? QStringLiteral(":changed") : QString());
  };
  TDDField* amt = def.Add("amt", dftCurrency);
  amt->SetUnitRelation(urOtherCurrBased);
  amt->SetUnitIdFieldName(QStringLiteral("CURID"));
  def.Add("other", dftCurrency);
  def.d->UseFieldByName(QStringLiteral("amt"), true);
  def.d->PrepareUsage();  // the currency id comes in by its relation
  THostDataSet ds;
  def.d->BindToDataSet(&ds, false);
  EXPECT_EQ(amt->UnitIdField(), ds.FieldByName(QStringLiteral("curId")));
  ds.CreateDataSet();
  TFieldChanges obs;
  ds.AddObserver(&obs);
  ds.Append();
  obs.fields.clear();
  // Writing the currency id reports amt as changed too, since amt names it as its unit id field,
  // and runs the decide handler with changed set. With decideEnabled off, the next write adds no
  // entry to decided.
  ds.FieldByName(QStringLiteral("curId"))->SetAsInteger(2);
  EXPECT_TRUE(obs.fields.contains(QStringLiteral("amt")));
  EXPECT_EQ(decided, QStringList({"curId:changed"}));
  ds.decideEnabled = false;
  ds.FieldByName(QStringLiteral("curId"))->SetAsInteger(3);
  EXPECT_EQ(decided.size(), 1);
  // obs is declared after ds and so destroyed before it; without this call the dataset would keep
  // a pointer to a dead observer.
  ds.RemoveObserver(&obs);
}

TEST(DDFieldBind, UnitInformation) {
  Def def;
  TDataSetDef* detail = Create<TDataSetDef>(def.module);
  detail->SetMasterDataSetDef(def.d);
  QString unit;
  int dec = -1;
  // Without the application object nothing answers.
  detail->GetUnitInf(nullptr, nullptr, unit, dec, QString(), nullptr, urMainCurrBased);
  EXPECT_EQ(dec, 0);
  EXPECT_TRUE(unit.isEmpty());
  TServices app;
  detail->GetUnitInf(nullptr, nullptr, unit, dec, QString(), nullptr, urMainCurrBased);
  EXPECT_EQ(unit, QStringLiteral("ريال"));
  // Another currency without its id: the master's event is asked.
  int masterAsked = 0;
  TUnitRelation masterRel = urNone;
  def.d->OnGetUnitInf = [&](TDataSetDef*, TDataSet*, TField*, TUnitRelation& rel, int& id, const QString&, int& d,
                            QString& s, bool& handled) {
    ++masterAsked;
    masterRel = rel;
    // No id field was passed, so the handler sees -1. Setting handled makes its 5 and "?" the
    // answer the detail's caller receives.
    EXPECT_EQ(id, -1);
    d = 5;
    s = QStringLiteral("?");
    handled = true;
  };
  detail->GetUnitInf(nullptr, nullptr, unit, dec, QString(), nullptr, urOtherCurrBased);
  EXPECT_EQ(masterAsked, 1);
  EXPECT_EQ(masterRel, urOtherCurrBased);
  EXPECT_EQ(dec, 5);
  // The detail's own event may change the relation it passes on.
  detail->OnGetUnitInf = [](TDataSetDef*, TDataSet*, TField*, TUnitRelation& rel, int&, const QString&, int&, QString&,
                            bool&) { rel = urUnitBased; };
  // The detail's handler leaves handled alone, so the request moves on to the master, now with
  // urUnitBased in place of urOtherCurrBased.
  detail->GetUnitInf(nullptr, nullptr, unit, dec, QString(), nullptr, urOtherCurrBased);
  EXPECT_EQ(masterAsked, 2);
  EXPECT_EQ(masterRel, urUnitBased);
}

}  // namespace
