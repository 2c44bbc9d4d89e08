#include "platform/data/DataPacket.h"
#include "platform/data/FieldRefs.h"
#include "platform/data/tests/FakeServer.h"
#include "platform/data/tests/TestData.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Variant.h"

#include <gtest/gtest.h>
#include <cstring>
#include <optional>

#include <algorithm>

TEST(Fields, DefaultClassesSizesAndPropertiesFollowTheDefinitions) {
  TClientDataSet ds;
  ds.FieldDefs().Add("S", TFieldType::ftString, 12);
  ds.FieldDefs().Add("W", TFieldType::ftWideString, 30);
  ds.FieldDefs().Add("I", TFieldType::ftInteger, 0, true);
  ds.FieldDefs().Add("C", TFieldType::ftCurrency);
  ds.FieldDefs().Add("B", TFieldType::ftBCD);
  ds.FieldDefs().Add("F", TFieldType::ftFMTBcd);
  ds.FieldDefs().Add("Flag", TFieldType::ftBoolean);
  ds.FieldDefs().Add("Pic", TFieldType::ftGraphic);
  ds.FieldDefs().Add("Big", TFieldType::ftLargeint);
  ds.CreateDataSet();
  EXPECT_NE(dynamic_cast<TStringField*>(ds.FieldByName("S")), nullptr);
  EXPECT_EQ(ds.FieldByName("S")->Size, 12);
  EXPECT_NE(dynamic_cast<TWideStringField*>(ds.FieldByName("W")), nullptr);
  EXPECT_TRUE(ds.FieldByName("I")->Required());
  EXPECT_NE(dynamic_cast<TCurrencyField*>(ds.FieldByName("C")), nullptr);
  auto* bcd = dynamic_cast<TBCDField*>(ds.FieldByName("B"));
  ASSERT_NE(bcd, nullptr);
  EXPECT_EQ(bcd->Size, 4);
  EXPECT_EQ(bcd->Precision, 19);
  EXPECT_NE(dynamic_cast<TFMTBCDField*>(ds.FieldByName("F")), nullptr);
  EXPECT_NE(dynamic_cast<TGraphicField*>(ds.FieldByName("Pic")), nullptr);
  EXPECT_EQ(ds.FieldByName("Big")->Alignment, TAlignment::taRightJustify);
  EXPECT_EQ(ds.FieldByName("Flag")->FieldNo(), 7);
  ds.Close();  // fields made for the definitions go with the data
  EXPECT_EQ(ds.Fields().Count(), 0);
}

TEST(Fields, ALayerMayReplaceTheClassOfAType) {
  struct TMarkedBlob : TBlobField {};
  RegisterFieldClass(TFieldType::ftBlob, [] { return std::make_unique<TMarkedBlob>(); });
  TClientDataSet ds;
  ds.FieldDefs().Add("Data", TFieldType::ftBlob);
  ds.CreateDataSet();
  EXPECT_NE(dynamic_cast<TMarkedBlob*>(ds.FieldByName("Data")), nullptr);
  RestoreDefaultFieldClass(TFieldType::ftBlob);
  RegisterFieldClass(TFieldType::ftGraphic, [] { return std::make_unique<TMarkedBlob>(); });  // a blob, not a graphic
  TClientDataSet bad;
  bad.FieldDefs().Add("Pic", TFieldType::ftGraphic);
  EXPECT_THROW(bad.CreateDataSet(), EDatabaseError);
  RestoreDefaultFieldClass(TFieldType::ftGraphic);
}

// A side typed as the program shapes Persian letters (Arabic kaf and yeh)
// is the display value written with keheh or Farsi yeh, and the other way.
TEST(Fields, BooleanDisplayValuesMatchEitherShapeOfTheLetters) {
  TClientDataSet ds;
  auto* side = ds.AddField<TBooleanField>("Side");
  side->SetDisplayValues(QString::fromUtf8("بستانکار;بدهکار"));
  auto* shaped = ds.AddField<TBooleanField>("Shaped");
  shaped->SetDisplayValues(QString::fromUtf8("بلي;خير"));
  ds.CreateDataSet();
  ds.Append();
  const struct {
    TField* field;
    const char* text;
    bool value;
  } cases[] = {{side, "بدهكار", false}, {side, "بستانكار", true}, {side, "بدهکار", false},
               {shaped, "بلی", true},   {shaped, "بلي", true},     {shaped, "خير", false}};
  for (const auto& c : cases) {
    c.field->Clear();
    c.field->SetText(QString::fromUtf8(c.text));
    EXPECT_EQ(c.field->AsBoolean(), c.value) << c.text;
  }
  side->Clear();
  EXPECT_ANY_THROW(side->SetText(QString::fromUtf8("بدهي")));
  EXPECT_TRUE(side->IsNull());
}

TEST(Fields, TextsConversionsAndTheirErrors) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("I");
  ds.AddField<TSmallintField>("Small");
  ds.AddField<TBCDField>("Amount");
  ds.AddField<TFloatField>("F");
  ds.AddField<TDateField>("D");
  auto* flag = ds.AddField<TBooleanField>("Flag");
  flag->SetDisplayValues("بله;خير");
  ds.AddField<TWideStringField>("Name");
  ds.CreateDataSet();
  ds.Append();
  struct Case {
    const char* field;
    QString text;
    QString shown;  // empty: the text must be refused
  };
  const Case cases[] = {
      {"I", "42", "42"},          {"I", "4x", ""},         {"I", "99999999999", ""},
      {"Small", "-40000", ""},    {"Amount", "12.34567", "12.3457"},
      {"Amount", "-0.5", "-0.5"}, {"Amount", "abc", ""},   {"F", "2.5", "2.5"},
      {"Flag", "بله", "بله"},     {"Flag", "خير", "خير"},  {"Flag", "شايد", ""},
      {"Name", " spaced ", " spaced "},
  };
  for (const Case& c : cases) {
    TField* f = ds.FieldByName(c.field);
    f->Clear();
    if (c.shown.isEmpty()) {
      EXPECT_ANY_THROW(f->SetText(c.text)) << c.field << " " << c.text.toStdString();
      EXPECT_TRUE(f->IsNull()) << c.field;  // a refused text changes nothing
    } else {
      f->SetText(c.text);
      EXPECT_EQ(f->DisplayText(), c.shown) << c.field;
    }
  }
  ds.FieldByName("D")->SetAsDateTime(EncodeDate(2024, 3, 20));
  EXPECT_EQ(ds.FieldByName("D")->AsString(), DateToStr(EncodeDate(2024, 3, 20)));
  ds.FieldByName("I")->SetText("");
  EXPECT_TRUE(ds.FieldByName("I")->IsNull());
  EXPECT_EQ(ds.FieldByName("Amount")->AsCurrency(), Currency(0));
  ds.FieldByName("Amount")->SetAsFloat(0.1 + 0.2);
  EXPECT_EQ(ds.FieldByName("Amount")->AsCurrency(), Currency::fromRaw(3000));  // exact once stored
}

// A whole number read as the record keeps it agrees with the field's value
// on every row, null ones and the lack of a row included; the fields kept
// otherwise, the edit buffer and calculated fields are left to Value().
TEST(Fields, StoredWholeNumbersReadAsTheValueWithoutAVariant) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("I");
  ds.AddField<TSmallintField>("Small");
  ds.AddField<TLargeintField>("Big");
  ds.AddField<TCurrencyField>("C");
  ds.AddField<TBCDField>("Amount");
  ds.AddField<TFloatField>("F");
  ds.AddField<TBooleanField>("Flag");
  ds.AddField<TWideStringField>("Name");
  ds.AddField<TDateField>("D");
  auto* calc = ds.AddField<TIntegerField>("Twice");
  calc->FieldKind = TFieldKind::fkCalculated;
  ds.OnCalcFields = [](TDataSet* d) { d->FieldByName("Twice")->SetAsInteger(2 * d->FieldByName("I")->AsInteger()); };
  ds.CreateDataSet();
  int64_t value = 0;
  bool null = false;
  ASSERT_TRUE(ds.FieldByName("I")->ReadStoredWhole(value, null));  // no row: null, as its value
  EXPECT_TRUE(null);
  ds.AppendRecord({-7, -300, qlonglong(1) << 40, QVariant::fromValue(Currency::fromRaw(-12345)),
                   QVariant::fromValue(Currency::fromRaw(99990000)), 2.5, true, "x", EncodeDate(2024, 3, 20)});
  ds.AppendRecord({});
  const struct {
    const char* field;
    bool whole;
    int64_t first;  // the first row's value as kept
  } cases[] = {{"I", true, -7},        {"Small", true, -300},      {"Big", true, int64_t(1) << 40},
               {"C", true, -12345},    {"Amount", true, 99990000}, {"F", false, 0},
               {"Flag", false, 0},     {"Name", false, 0},         {"D", false, 0},
               {"Twice", false, 0}};
  for (const auto& c : cases) {
    TField* f = ds.FieldByName(c.field);
    ds.First();
    ASSERT_EQ(f->ReadStoredWhole(value, null), c.whole) << c.field;
    if (!c.whole)
      continue;
    EXPECT_FALSE(null) << c.field;
    EXPECT_EQ(value, c.first) << c.field;
    EXPECT_EQ(IsCurrencyType(f->DataType()) ? f->AsCurrency().raw() : f->AsLargeInt(), value) << c.field;
    ds.Next();
    ASSERT_TRUE(f->ReadStoredWhole(value, null)) << c.field;
    EXPECT_TRUE(null) << c.field;
    EXPECT_TRUE(f->IsNull()) << c.field;
  }
  // An edit's untouched column is read from its base; a value given to it
  // is the edit buffer's: only Value() tells it.
  ds.First();
  ds.Edit();
  ASSERT_TRUE(ds.FieldByName("C")->ReadStoredWhole(value, null));
  EXPECT_FALSE(null);
  EXPECT_EQ(value, -12345);
  ds.FieldByName("I")->SetAsInteger(5);
  EXPECT_FALSE(ds.FieldByName("I")->ReadStoredWhole(value, null));
  ds.Post();
  ASSERT_TRUE(ds.FieldByName("I")->ReadStoredWhole(value, null));
  EXPECT_EQ(value, 5);
  ds.Close();
  EXPECT_FALSE(ds.FieldByName("I")->ReadStoredWhole(value, null));
}

// AsLargeInt, AsInteger, AsCurrency and IsNull read in place from the row,
// the edit's base or the edit buffer: on every field kind, in browse and in
// edit, null and set, they give what the field's value converted gives.
TEST(Fields, TypedReadsInTheRowAndTheEditBufferAreTheValueConverted) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("I");
  ds.AddField<TLargeintField>("Big");
  ds.AddField<TFloatField>("F");
  ds.AddField<TCurrencyField>("C");
  ds.AddField<TWideStringField>("Name");
  auto* calc = ds.AddField<TLargeintField>("Twice");
  calc->FieldKind = TFieldKind::fkCalculated;
  ds.OnCalcFields = [](TDataSet* d) {
    d->FieldByName("Twice")->SetAsLargeInt(2 * d->FieldByName("Big")->AsLargeInt());
  };
  ds.CreateDataSet();
  const auto expected = [](TField* f) {
    const QVariant v = f->Value();
    return VarIsNull(v) ? int64_t(0) : int64_t(FieldVariant(TFieldType::ftLargeint, v).toLongLong());
  };
  const auto check = [&](const char* when) {
    for (const char* name : {"I", "Big", "F", "C", "Name", "Twice"}) {
      TField* f = ds.FieldByName(name);
      EXPECT_EQ(f->AsLargeInt(), expected(f)) << when << " " << name;
      const QVariant v = f->Value();
      EXPECT_EQ(f->IsNull(), VarIsNull(v)) << when << " " << name;
      EXPECT_EQ(f->AsCurrency(), VarIsNull(v) ? Currency() : VarToCurr(v)) << when << " " << name;
      if (std::strcmp(name, "F") == 0)  // a fraction is no integer's text
        continue;
      // A whole number past an integer's range is refused as its value's
      // conversion refuses it.
      std::optional<int> whole;
      try {
        whole = VarIsNull(v) ? 0 : FieldVariant(TFieldType::ftInteger, v).toInt();
      } catch (const Exception&) {
      }
      if (whole)
        EXPECT_EQ(f->AsInteger(), *whole) << when << " " << name;
      else
        EXPECT_THROW(f->AsInteger(), Exception) << when << " " << name;
    }
  };
  check("no row");
  ds.AppendRecord({-7, qlonglong(1) << 40, 2.75, QVariant::fromValue(Currency::fromRaw(-25000)), "12"});
  ds.AppendRecord({});
  for (const bool second : {false, true}) {
    second ? ds.Last() : ds.First();
    check(second ? "browse, nulls" : "browse");
    ds.Edit();
    check("edit, untouched");
    ds.FieldByName("Big")->SetAsLargeInt(-(qlonglong(3) << 35));
    ds.FieldByName("I")->SetAsInteger(9);
    ds.FieldByName("F")->SetAsFloat(-4.5);
    check("edit, set");
    ds.FieldByName("C")->SetAsCurrency(Currency::fromRaw(70000));
    check("edit, an amount set");
    ds.FieldByName("Big")->Clear();
    ds.FieldByName("I")->Clear();
    check("edit, cleared");
    ds.FieldByName("Big")->SetAsLargeInt(41);
    ds.Post();
    check("posted");
    EXPECT_EQ(ds.FieldByName("Big")->AsLargeInt(), 41);
    EXPECT_EQ(ds.FieldByName("Twice")->AsLargeInt(), 82);
  }
}

// A stretch of the view read at once gives what ReadStoredWhole gives on
// each of its records, in the view's order, the cursor left where it
// stands and no scroll told; fields kept otherwise, stretches that leave
// the view and a dataset in edit are refused with nothing written.
TEST(Fields, AStretchOfStoredWholeNumbersIsReadAsEachRecordKeepsItWithoutMovingTheCursor) {
  const auto amount = [](int64_t raw) { return QVariant::fromValue(Currency::fromRaw(raw)); };
  auto people = MakePeople({{3, "c", amount(-30000), EncodeDate(2024, 1, 3)},
                            {1, "a", QVariant(), EncodeDate(2024, 1, 1)},
                            {4, "d", amount(40001), EncodeDate(2024, 1, 4)},
                            {2, "b", amount(20000), EncodeDate(2024, 1, 2)}});
  TClientDataSet& ds = *people;
  // The view in the order of Id, less the row of 4.
  ds.SetIndexFieldNames("Id");
  ds.SetFilter("Id <> 4");
  ds.SetFiltered(true);
  ds.Last();
  int scrolls = 0;
  ds.AfterScroll = [&](TDataSet*) { ++scrolls; };
  const struct {
    const char* field;
    int recNo, count;
    bool read;
    std::vector<int64_t> values;  // 0 where null
    std::vector<uint8_t> nulls;
  } cases[] = {
      {"Id", 1, 3, true, {1, 2, 3}, {0, 0, 0}},
      {"Amount", 1, 3, true, {0, 20000, -30000}, {1, 0, 0}},
      {"Amount", 2, 1, true, {20000}, {0}},
      {"Id", 3, 0, true, {}, {}},
      {"Id", 2, 3, false, {}, {}},
      {"Id", 0, 1, false, {}, {}},
      {"Name", 1, 3, false, {}, {}},
      {"Born", 1, 3, false, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " from " + std::to_string(c.recNo) + ", " + std::to_string(c.count));
    std::vector<int64_t> values(4, -1);
    std::vector<uint8_t> nulls(4, 9);
    ASSERT_EQ(ds.FieldByName(c.field)->ReadStoredWholes(c.recNo, c.count, values.data(), nulls.data()), c.read);
    if (c.read) {
      values.resize(size_t(c.count));
      nulls.resize(size_t(c.count));
      EXPECT_EQ(values, c.values);
      EXPECT_EQ(nulls, c.nulls);
      for (int i = 0; i < c.count; ++i) {
        TDataSet::TRecordScope scope(&ds, c.recNo + i);
        int64_t one = 0;
        bool null = false;
        ASSERT_TRUE(ds.FieldByName(c.field)->ReadStoredWhole(one, null));
        EXPECT_EQ(one, values[size_t(i)]);
        EXPECT_EQ(null, nulls[size_t(i)] != 0);
      }
    } else {
      EXPECT_EQ(values, std::vector<int64_t>(4, -1));
      EXPECT_EQ(nulls, std::vector<uint8_t>(4, 9));
    }
  }
  EXPECT_EQ(ds.RecNo(), 3);
  EXPECT_EQ(scrolls, 0);
  // An edited record is the edit buffer's, the others' stretch too.
  int64_t value = 0;
  uint8_t null = 0;
  ds.First();
  ds.Edit();
  ds.FieldByName("Id")->SetAsInteger(7);
  EXPECT_FALSE(ds.FieldByName("Id")->ReadStoredWholes(2, 1, &value, &null));
  ds.Post();
  ASSERT_TRUE(ds.FieldByName("Id")->ReadStoredWholes(3, 1, &value, &null));
  EXPECT_EQ(value, 7);
}

// A record being edited tells whether a field is null, and its amount, as
// its value does: values given in the edit, values it kept from the row,
// values it never had, and a value being validated.
TEST(Fields, AnEditedRecordIsReadAsItsValuesTellIt) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("I");
  ds.AddField<TCurrencyField>("C");
  ds.AddField<TWideStringField>("Name");
  ds.CreateDataSet();
  ds.AppendRecord({3, QVariant::fromValue(Currency::fromRaw(25000)), "a"});
  QStringList seen;
  const auto check = [&](const char* step) {
    for (const char* name : {"I", "C", "Name"}) {
      TField* f = ds.FieldByName(name);
      const QVariant v = f->Value();
      EXPECT_EQ(f->IsNull(), VarIsNull(v)) << step << " " << name;
      if (f->DataType() != TFieldType::ftWideString) {
        EXPECT_EQ(f->AsCurrency(), VarIsNull(v) ? Currency() : VarToCurr(v)) << step << " " << name;
      }
    }
  };
  ds.Append();
  check("appended, nothing given");
  ds.FieldByName("C")->SetAsCurrency(Currency::fromRaw(-7));
  ds.FieldByName("Name")->Clear();
  check("appended, an amount and a null given");
  ds.Cancel();
  ds.First();
  ds.Edit();
  check("edited, nothing given");
  ds.FieldByName("I")->Clear();
  ds.FieldByName("C")->SetAsCurrency(Currency::fromRaw(40000));
  check("edited, a null and an amount given");
  ds.FieldByName("I")->OnValidate = [&](TField* f) {
    seen << (f->IsNull() ? "null" : QString::number(f->AsCurrency().raw()));
  };
  ds.FieldByName("I")->SetAsInteger(9);
  ds.FieldByName("I")->Clear();
  EXPECT_EQ(seen, QStringList({"90000", "null"}));
  ds.Post();
  check("posted");
}

TEST(Fields, EventsSeeTheNewValueAndARefusalKeepsTheOldOne) {
  auto ds = MakePeople({{1, "a", 10, QVariant()}});
  TField* name = ds->FieldByName("Name");
  TField* amount = ds->FieldByName("Amount");
  QStringList log;
  amount->OnValidate = [&](TField* f) {
    log << "validate " + f->AsString();
    if (f->AsCurrency() < Currency(0))
      throw EDBEditError("منفي نه");
  };
  amount->OnChange = [&](TField* f) { log << "change " + f->AsString(); };
  name->OnGetText = [](TField* f, QString& text, bool display) {
    text = display ? "[" + f->AsString() + "]" : f->AsString();
  };
  name->OnSetText = [](TField* f, const QString& text) { f->SetAsString(text.trimmed().toUpper()); };
  ds->Edit();
  amount->SetAsCurrency(Currency(5));
  EXPECT_THROW(amount->SetAsCurrency(Currency(-1)), EDBEditError);
  EXPECT_EQ(amount->AsCurrency(), Currency(5));
  EXPECT_EQ(log, (QStringList{"validate 5", "change 5", "validate -1"}));
  name->SetText("  zed ");
  EXPECT_EQ(name->Text(), "ZED");
  EXPECT_EQ(name->DisplayText(), "[ZED]");
  EXPECT_EQ(name->OldValue(), QVariant("a"));
  EXPECT_EQ(name->NewValue(), QVariant("ZED"));
  ds->Post();
  EXPECT_EQ(name->CurValue(), QVariant("ZED"));
}

namespace {
// The message a post gives for a required field left empty.
QString requiredMessage(const QString& label) {
  return QStringLiteral("فيلد '%1' بايد داراي مقدار باشد").arg(label);
}
}  // namespace

TEST(Fields, RequiredReadOnlyValidCharsAndBlobLimits) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("Id")->SetRequired(true);
  auto* code = ds.AddField<TStringField>("Code");
  code->ReadOnly = true;
  code->ValidChars = "0123456789:-";
  auto* memo = ds.AddField<TMemoField>("Note");
  memo->MaxBlobSize = 8;
  ds.CreateDataSet();
  ds.Insert();
  try {
    ds.Post();
    FAIL() << "a required field without value posted";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message, requiredMessage("Id"));
  }
  EXPECT_THROW(code->SetAsString("1"), EDatabaseError);
  EXPECT_TRUE(code->IsValidChar(':'));
  EXPECT_FALSE(code->IsValidChar('a'));
  memo->SetAsString("abcd");  // 8 bytes in UTF-16
  EXPECT_THROW(memo->SetAsString("abcde"), EDatabaseError);
  EXPECT_EQ(memo->AsString(), "abcd");
  ds.FieldByName("Id")->SetAsInteger(1);
  ds.Post();
  EXPECT_EQ(ds.RecordCount(), 1);
}

// A post checks the fields required as they stand: the list of them follows
// a field's Required turned on or off between posts, and fields added or
// removed while the dataset is closed.
TEST(Fields, PostChecksTheFieldsRequiredAtThatPost) {
  const auto postError = [](TClientDataSet& ds) -> QString {
    ds.Append();
    try {
      ds.Post();
    } catch (const EDatabaseError& e) {
      ds.Cancel();
      return e.Message;
    }
    return QString();
  };
  TClientDataSet ds;
  auto* id = ds.AddField<TIntegerField>("Id");
  auto* name = ds.AddField<TWideStringField>("Name");
  ds.CreateDataSet();
  EXPECT_EQ(postError(ds), "");
  name->SetRequired(true);
  EXPECT_EQ(postError(ds), requiredMessage("Name"));
  id->SetRequired(true);
  EXPECT_EQ(postError(ds), requiredMessage("Id"));
  id->SetRequired(false);
  name->ReadOnly = true;
  EXPECT_EQ(postError(ds), "");
  name->ReadOnly = false;
  EXPECT_EQ(postError(ds), requiredMessage("Name"));
  EXPECT_EQ(ds.RecordCount(), 2);
  ds.Close();
  name->SetDataSet(nullptr);
  std::unique_ptr<TField> gone(name);
  auto* code = ds.AddField<TIntegerField>("Code");
  code->SetRequired(true);
  ds.FieldDefs().Clear();
  ds.CreateDataSet();
  EXPECT_EQ(postError(ds), requiredMessage("Code"));
}

// A required field emptied on a stored row: the post names the field by its
// caption, the dataset stays in edit with the typed values, and the stored
// row is as it was until a value is given.
TEST(Fields, ARequiredFieldLeftEmptyNamesItsCaptionAndKeepsTheRow) {
  TClientDataSet ds;
  auto* id = ds.AddField<TIntegerField>("Id");
  auto* name = ds.AddField<TWideStringField>("Name");
  name->SetRequired(true);
  name->SetDisplayLabel(QStringLiteral("نام کالا"));
  ds.CreateDataSet();
  ds.Append();
  id->SetAsInteger(7);
  name->SetAsString("bolt");
  ds.Post();
  ds.Edit();
  id->SetAsInteger(8);
  name->Clear();
  QString message;
  try {
    ds.Post();
  } catch (const EDatabaseError& e) {
    message = e.Message;
  }
  EXPECT_EQ(message, requiredMessage(QStringLiteral("نام کالا")));
  EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
  EXPECT_EQ(id->AsInteger(), 8);
  ds.Cancel();
  EXPECT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(id->AsInteger(), 7);
  EXPECT_EQ(name->AsString(), "bolt");
}

TEST(Fields, ANameFindsItsFieldAfterTheListOrTheNameChanges) {
  TClientDataSet ds;
  std::vector<TField*> fields;
  for (int i = 0; i < 40; ++i)
    fields.push_back(ds.AddField<TIntegerField>(QStringLiteral("f_%1").arg(i)));
  EXPECT_EQ(ds.FindField("f_39"), fields[39]);
  EXPECT_EQ(ds.FindField("F_39"), fields[39]);  // another case: along the list
  EXPECT_EQ(ds.FindField("f_40"), nullptr);
  // A field taken out moves those behind it one place forward.
  fields[3]->SetDataSet(nullptr);
  std::unique_ptr<TField> gone(fields[3]);
  EXPECT_EQ(ds.FindField("f_3"), nullptr);
  EXPECT_EQ(ds.FindField("f_4"), fields[4]);
  EXPECT_EQ(ds.FindField("f_39"), fields[39]);
  // A field renamed in place answers to its new name only.
  fields[10]->FieldName = QStringLiteral("renamed");
  EXPECT_EQ(ds.FindField("f_10"), nullptr);
  EXPECT_EQ(ds.FindField("renamed"), fields[10]);
}

// The list's version moves whenever a field joins or leaves it, to a value
// no list had before; reading and writing the rows leave it as it was.
TEST(Fields, TheListsVersionMovesWithEveryFieldThatJoinsOrLeaves) {
  TClientDataSet a, b;
  std::vector<uint64_t> seen{a.Fields().Version()};
  auto moved = [&seen](const TDataSet& ds) {
    const uint64_t v = ds.Fields().Version();
    const bool fresh = std::find(seen.begin(), seen.end(), v) == seen.end();
    seen.push_back(v);
    return fresh;
  };
  TField* f = a.AddField<TIntegerField>(QStringLiteral("f_1"));
  EXPECT_TRUE(moved(a));
  b.AddField<TIntegerField>(QStringLiteral("f_1"));
  EXPECT_TRUE(moved(b)) << "another dataset's list";
  a.AddField<TIntegerField>(QStringLiteral("f_2"));
  EXPECT_TRUE(moved(a));
  f->SetDataSet(nullptr);
  std::unique_ptr<TField> gone(f);
  EXPECT_TRUE(moved(a)) << "a field taken out";
  const uint64_t before = a.Fields().Version();
  a.CreateDataSet();
  a.Append();
  a.FieldByName(QStringLiteral("f_2"))->SetAsInteger(3);
  a.Post();
  EXPECT_EQ(a.Fields().Version(), before) << "rows read and written";
}

TEST(Fields, InternallyCalculatedValuesAreStoredAndCanBeIndexed) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("N");
  auto* neg = ds.AddField<TIntegerField>("Neg", TFieldKind::fkInternalCalc);
  auto* shown = ds.AddField<TWideStringField>("Shown", TFieldKind::fkCalculated);
  int calls = 0;
  ds.OnCalcFields = [&](TDataSet* d) {
    ++calls;
    neg->SetAsInteger(-d->FieldByName("N")->AsInteger());
    shown->SetAsString(QStringLiteral("#%1").arg(d->FieldByName("N")->AsInteger()));
  };
  ds.CreateDataSet();
  for (int n : {3, 1, 2})
    ds.AppendRecord({n});
  ds.SetIndexFieldNames("Neg");
  EXPECT_EQ(Column(&ds, "N"), (QStringList{"3", "2", "1"}));
  EXPECT_EQ(Column(&ds, "Shown"), (QStringList{"#3", "#2", "#1"}));
  ds.SetFilter("Neg < -1");
  ds.SetFiltered(true);
  EXPECT_EQ(ds.RecordCount(), 2);
  // Internal values live in the records only: the packet leaves them out
  // and a reload calculates them again.
  TClientDataSet copy;
  copy.AddField<TIntegerField>("N");
  auto* neg2 = copy.AddField<TIntegerField>("Neg", TFieldKind::fkInternalCalc);
  copy.OnCalcFields = [&](TDataSet* d) { neg2->SetAsInteger(-10 * d->FieldByName("N")->AsInteger()); };
  copy.SetData(ds.Data());
  EXPECT_EQ(TPacketTable::Decode(ds.Data()).ColumnCount(), 1);
  copy.SetIndexFieldNames("Neg");
  EXPECT_EQ(Column(&copy, "Neg"), (QStringList{"-30", "-20", "-10"}));  // Data holds filtered-out rows too
}

// An internal calculation that reads a calculated value reads its own row's:
// every row of a packet loaded or appended in turn, and an edit posted; the
// row shown after a load shows its own values, not the last row loaded.
TEST(Fields, AnInternalCalculationReadsTheCalculatedValuesOfItsOwnRow) {
  auto packet = [](std::initializer_list<int> values) {
    TClientDataSet src;
    src.AddField<TIntegerField>("N");
    src.CreateDataSet();
    for (int v : values)
      src.AppendRecord({v});
    return src.Data();
  };
  TClientDataSet ds;
  auto* n = ds.AddField<TIntegerField>("N");
  auto* shown = ds.AddField<TWideStringField>("Shown", TFieldKind::fkCalculated);
  auto* kept = ds.AddField<TWideStringField>("Kept", TFieldKind::fkInternalCalc);
  ds.OnCalcFields = [&](TDataSet* d) {
    if (d->State() == TDataSetState::dsInternalCalc)
      kept->SetAsString(shown->AsString());
    else
      shown->SetAsString(QStringLiteral("#%1").arg(n->AsInteger()));
  };
  ds.SetData(packet({3, 1, 2}));
  EXPECT_EQ(shown->AsString(), "#3");
  EXPECT_EQ(Column(&ds, "Kept"), (QStringList{"#3", "#1", "#2"}));
  ds.AppendData(TPacketTable::Decode(packet({5, 4})));
  EXPECT_EQ(shown->AsString(), "#3");
  EXPECT_EQ(Column(&ds, "Kept"), (QStringList{"#3", "#1", "#2", "#5", "#4"}));
  ds.SetRecNo(2);
  ds.Edit();
  n->SetAsInteger(7);
  ds.Post();
  EXPECT_EQ(Column(&ds, "Kept"), (QStringList{"#3", "#7", "#2", "#5", "#4"}));
  EXPECT_EQ(Column(&ds, "Shown"), (QStringList{"#3", "#7", "#2", "#5", "#4"}));
}

// A value the calculation gives only for some inputs is gone once a write
// no longer gives it; a validation that writes another field still sees its
// own field's new value after that write, and may refuse it.
TEST(Fields, CalculationsFollowEachWriteAndAValidationSeesItsValueAfterAnotherWrite) {
  TClientDataSet ds;
  auto* n = ds.AddField<TIntegerField>("N");
  auto* twice = ds.AddField<TIntegerField>("Twice");
  auto* label = ds.AddField<TWideStringField>("Label", TFieldKind::fkCalculated);
  ds.OnCalcFields = [&](TDataSet*) {
    if (n->AsInteger() > 0)
      label->SetAsString(QStringLiteral("#%1").arg(n->AsInteger()));
  };
  QStringList seen;
  n->OnValidate = [&](TField* f) {
    seen << f->AsString();
    twice->SetAsInteger(2 * f->AsInteger());
    if (f->AsInteger() > 100)
      throw EDBEditError("too big");
  };
  ds.CreateDataSet();
  ds.Append();
  n->SetAsInteger(4);
  EXPECT_EQ(label->AsString(), "#4");
  EXPECT_EQ(twice->AsInteger(), 8);
  n->SetAsInteger(-1);
  EXPECT_TRUE(label->IsNull());
  EXPECT_THROW(n->SetAsInteger(101), EDBEditError);
  EXPECT_EQ(n->AsInteger(), -1);
  EXPECT_EQ(seen, (QStringList{"4", "-1", "101"}));
  ds.Post();
  EXPECT_EQ(n->AsInteger(), -1);
  EXPECT_TRUE(label->IsNull());
  ds.Edit();
  n->SetAsInteger(3);
  ds.Post();
  EXPECT_EQ(label->AsString(), "#3");
  EXPECT_EQ(twice->AsInteger(), 6);
}

// Inside a deferral the writes calculate nothing; the first read of a
// calculated or lookup field after them sees the values of the last write,
// and the record's other fields are not disturbed. Once the deferral ends,
// each write calculates again.
TEST(Fields, WritesInACalcDeferralCalculateWhenACalculatedFieldIsRead) {
  TClientDataSet names;
  names.AddField<TIntegerField>("K");
  names.AddField<TWideStringField>("Name");
  names.CreateDataSet();
  names.AppendRecord({1, "one"});
  names.AppendRecord({2, "two"});
  TClientDataSet ds;
  auto* n = ds.AddField<TIntegerField>("N");
  auto* k = ds.AddField<TIntegerField>("K");
  auto* label = ds.AddField<TWideStringField>("Label", TFieldKind::fkCalculated);
  auto* name = ds.AddField<TWideStringField>("Name", TFieldKind::fkLookup);
  name->KeyFields = "K";
  name->LookupDataSet = &names;
  name->LookupKeyFields = "K";
  name->LookupResultField = "Name";
  int calls = 0;
  ds.OnCalcFields = [&](TDataSet*) {
    ++calls;
    if (n->AsInteger() > 0)
      label->SetAsString(QStringLiteral("#%1").arg(n->AsInteger()));
  };
  ds.CreateDataSet();
  ds.AppendRecord({7, 2});
  ds.Append();
  {
    const TDataSet::TCalcDeferral deferral(&ds);
    calls = 0;
    n->SetAsInteger(4);
    k->SetAsInteger(1);
    n->SetAsInteger(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(label->AsString(), "#5");
    EXPECT_EQ(name->AsString(), "one");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->AsString(), "#5");  // read again: no second calculation
    EXPECT_EQ(calls, 1);
    n->SetAsInteger(-1);
    k->SetAsInteger(2);
    {
      // Another record read meanwhile keeps its own values.
      const TDataSet::TRecordScope first(&ds, 1);
      EXPECT_EQ(label->AsString(), "#7");
      EXPECT_EQ(name->AsString(), "two");
    }
    EXPECT_TRUE(label->IsNull());
    EXPECT_EQ(name->AsString(), "two");
    n->SetAsInteger(6);
  }
  calls = 0;
  ds.Post();
  EXPECT_EQ(label->AsString(), "#6");
  EXPECT_EQ(name->AsString(), "two");
  EXPECT_EQ(Column(&ds, "Label"), (QStringList{"#7", "#6"}));
  ds.Edit();
  calls = 0;
  n->SetAsInteger(8);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(label->AsString(), "#8");
  ds.Cancel();
  EXPECT_EQ(label->AsString(), "#6");
}

TEST(Provider, FetchesPacketsWithOwnerDataAndParameters) {
  FakeServer server;
  server.AddOrder(1, "Ali", {});
  server.AddOrder(2, "Sara", {});
  TClientDataSet ds;
  EXPECT_THROW(ds.Open(), EDatabaseError);  // neither provider nor packet
  ds.AppServer = &server;
  ds.ProviderName = "Orders";
  ds.Params().CreateParam(TFieldType::ftInteger, "Year").Value = 1403;
  QString answer;
  ds.BeforeGetRecords = [](TObject*, QString& od) { od = "<RQST RecNo=\"1\"/>"; };
  ds.AfterGetRecords = [&](TObject*, QString& od) { answer = od; };
  ds.Open();
  EXPECT_EQ(server.lastOwnerData, "<RQST RecNo=\"1\"/>");
  EXPECT_EQ(answer, "answer");
  EXPECT_EQ(ds.RecordCount(), 2);
  EXPECT_EQ(ds.Params().ParamByName("year").Value, QVariant(1403));
  EXPECT_THROW(ds.Params().ParamByName("Month"), EDatabaseError);
  EXPECT_EQ(ds.GetNextPacket(), 2);  // the fake sends everything again
  EXPECT_EQ(ds.RecordCount(), 4);
  EXPECT_EQ(ds.ChangeCount(), 0);
  EXPECT_EQ(ds.DataRequest("ping"), QVariant("ping!"));
  EXPECT_EQ(ds.PacketPaging().TotalRecCount, -1);
  TPacketTable page(TPacketTable::Decode(ds.Data()).Columns());
  page.Paging = TPacketPaging{101, 250, true};
  ds.SetData(page.Encode());
  EXPECT_EQ(ds.PacketPaging(), page.Paging);
}

// Fields looked up by name once: again for another dataset, or when its
// list changed; a missing name is null.
TEST(Fields, FieldRefsAreLookedUpAgainOnlyWhenTheListChanges) {
  TClientDataSet a, b;
  TField* a1 = a.AddField<TIntegerField>(QStringLiteral("f_1"));
  TField* b1 = b.AddField<TIntegerField>(QStringLiteral("f_1"));
  TField* b2 = b.AddField<TIntegerField>(QStringLiteral("f_2"));
  TFieldRefs<2> refs({"f_1", "f_2"});
  EXPECT_EQ(refs.Of(&a)[0], a1);
  EXPECT_EQ(refs.Of(&a)[1], nullptr);
  EXPECT_EQ(refs.Of(&b)[0], b1);
  EXPECT_EQ(refs.Of(&b)[1], b2);
  TField* a2 = a.AddField<TIntegerField>(QStringLiteral("F_2"));
  EXPECT_EQ(refs.Of(&a)[1], a2) << "a field joined; any case";
  a1->SetDataSet(nullptr);
  std::unique_ptr<TField> gone(a1);
  EXPECT_EQ(refs.Of(&a)[0], nullptr) << "a field left";
  EXPECT_EQ(refs.Of(&a)[1], a2);
}
