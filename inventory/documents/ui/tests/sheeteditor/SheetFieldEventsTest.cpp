// The field events of the sheet definitions on an issue sheet in edit
// mode: key columns looked up or refused in their own words (the
// re-entrancy flag cleared however they end), names and reference texts
// that unlink their keys, and the line grid's columns enabled by the
// line's kind, goods and counterparty kind.
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include <QRegularExpression>

namespace {

class SheetFieldEvents : public SheetEditor {
 protected:
  TBaseInvArtCDSFrame* editS2() {
    allowCenters();
    TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
    f->ToggleEditMode();
    EXPECT_TRUE(f->IsEditing());
    return f;
  }
  static void leave(TBaseInvArtCDSFrame* f) {
    f->CancelUpdates(true);
    f->ToggleEditMode();
    f->Free();
  }
  // The line grid's column of the field; null when the form shows none.
  static TZfdColumn* column(TBaseInvArtCDSFrame* f, const char* field) {
    TZfdDBGrid* grid = f->GetDetGrid();
    for (int i = 0; grid && i < grid->DefColumnCount(); ++i)
      if (grid->ZfdColumns(i)->DesignFieldName().compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
        return grid->ZfdColumns(i);
    return nullptr;
  }
};

// A key that exists brings its joined column; one that does not is
// refused with the handler's message and leaves the flag down. (A key
// whose joined columns the sheet does not read is not looked up.)
TEST_P(SheetFieldEvents, KeyColumnsAreLookedUpOrRefusedInTheirOwnWords) {
  const int unit = conn->scalar(QStringLiteral("select ut_Num from _Units where ut_Code = 5")).toInt();
  const int pat =
      conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
  TBaseInvArtCDSFrame* f = editS2();
  TOrvaCDS* lines = f->InHandTransesCDS();
  TDataSet* header = f->DynCDS.get();
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2a, {}));
  lines->Edit();
  header->Edit();
  struct TCase {
    TDataSet* Ds;
    const char* Key;
    int Value;
    const char* Joined;  // null: refused
    QString Want;
  } cases[] = {
      {lines, "itr_MatUnit", unit, "itr_MatUnitName", QStringLiteral("kilo")},
      {lines, "itr_MatUnit", 9999, nullptr, u(SInvUnitNotFound)},
      {lines, "itr_MatFinPatKey", pat, "itr_MatFinPatName", QStringLiteral("fifo")},
      {lines, "itr_MatFinPatKey", 9999, nullptr, u(SInvMatFinPatNotFound)},
      {header, "iart_InvArtKindKey", 9999, nullptr, u(SInvArtKindKeyNotFound)},
  };
  for (const TCase& c : cases) {
    TField* key = c.Ds->FindField(QString::fromLatin1(c.Key));
    if (!key)
      continue;  // a column the issue sheet does not read
    // Written as the goods' look-up writes them (some are read-only).
    const QString got = seRaised([&] { SheetWriteField(key, c.Value); });
    EXPECT_FALSE(RequireInvArtsDD().Validating()) << c.Key;
    if (c.Joined) {
      EXPECT_EQ(got, QString()) << c.Key;
      if (TField* joined = c.Ds->FindField(QString::fromLatin1(c.Joined))) {
        EXPECT_EQ(joined->AsString(), c.Want) << c.Joined;
      }
    } else {
      EXPECT_EQ(got, c.Want) << c.Key << " " << c.Value;
      EXPECT_NE(key->IsNull() ? 0 : key->AsInteger(), c.Value) << c.Key << ": the refused key is not kept";
    }
  }
  header->Cancel();
  leave(f);
}

// A line's references (its price reference, the request line it delivers)
// bring the referred line's columns the sheet reads (the reference's kind,
// the request line's reserve); a key no line has is refused in the
// handler's words. (The issue sheet reads no column of the changed line,
// which is then not looked up.)
TEST_P(SheetFieldEvents, ReferenceKeysBringTheirLinesSheetOrAreRefused) {
  const int askKind = key("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'ask') returning ipak_Key");
  const int ask = key(
      "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept) values (?, "
      "2, 7, '2024-03-01 00:00:00.000', ?) returning ipart_Key",
      {DbValue(askKind), DbValue(int(kUserDept))});
  const int askLine = key(
      "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
      "iptr_Inserter, iptr_Reserved) values (?, 6, 1, ?, 50000, ?, 1) returning iptr_Key",
      {DbValue(ask), DbValue(mat), DbValue(user)});
  // The issue line, which changes no line, refers to the return's line.
  const int returned =
      conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(line2b)}).toInt();
  TBaseInvArtCDSFrame* f = editS2();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2a, {}));
  lines->Edit();
  struct TCase {
    const char* Key;
    int Value;
    const char* Joined;  // null: refused
    QString Want;
  } cases[] = {
      {"itr_PriceRefKey", returned, "itr_PriceRefTransKind", QStringLiteral("12")},
      {"itr_PriceRefKey", 99999, nullptr, u(SInvRefTransNotFound)},
      {"itr_InvPreTransKey", askLine, "itr_InvPreTransReserved", QStringLiteral("true")},
      {"itr_InvPreTransKey", 99999, nullptr, u(SInvPreTransNotFound)},
  };
  for (const TCase& c : cases) {
    TField* key = lines->FindField(QString::fromLatin1(c.Key));
    ASSERT_NE(key, nullptr) << c.Key;
    if (c.Joined) {
      // The joined column is cleared first, so that the look-up must bring it.
      SheetWriteField(key, QVariant());
      TField* joined = lines->FindField(QString::fromLatin1(c.Joined));
      ASSERT_NE(joined, nullptr) << c.Joined;
      EXPECT_TRUE(joined->IsNull()) << c.Joined;
      EXPECT_EQ(seRaised([&] { SheetWriteField(key, c.Value); }), QString()) << c.Key;
      EXPECT_EQ(joined->Value().toString(), c.Want) << c.Joined;
    } else {
      EXPECT_EQ(seRaised([&] { SheetWriteField(key, c.Value); }), c.Want) << c.Key;
      EXPECT_NE(key->IsNull() ? 0 : key->AsInteger(), c.Value) << c.Key << ": the refused key is not kept";
    }
    EXPECT_FALSE(RequireInvArtsDD().Validating()) << c.Key;
  }
  ModalSteps cancelQuestion;
  cancelQuestion.Answer(mrYes);
  lines->Cancel();
  leave(f);
}

// A goods name typed over unlinks the goods, to be picked again.
TEST_P(SheetFieldEvents, ATypedGoodsNameUnlinksTheGoods) {
  TBaseInvArtCDSFrame* f = editS2();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2b, {}));
  lines->Edit();
  lines->FieldByName(QStringLiteral("itr_MatName"))->SetAsString(QStringLiteral("another"));
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("itr_MatKey"))->IsNull());
  ModalSteps answers;
  answers.Answer(mrYes);
  lines->Cancel();
  leave(f);
}

// The price column is typed only for kinds whose price the user enters,
// the difference reference only for corrections and adjustments, the
// counterparty kind for every kind but a transfer without price change;
// the batch only for batch-based goods.
TEST_P(SheetFieldEvents, TheLineGridsColumnsFollowTheKind) {
  TBaseInvArtCDSFrame* f = editS2();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2a, {}));
  lines->Edit();
  TField* kind = lines->FieldByName(QStringLiteral("itr_TransKind"));
  struct TCase {
    int Kind;
    bool Price, DiffRef, OppKind;
  } cases[] = {{2, true, false, true}, {7, false, false, true}, {40, true, true, true}, {44, false, false, false}};
  ASSERT_NE(column(f, "itr_Price"), nullptr);
  for (const TCase& c : cases) {
    kind->SetAsInteger(c.Kind);
    const std::pair<const char*, bool> wants[] = {
        {"itr_Price", c.Price}, {"itr_DiffRefSeriesNum", c.DiffRef}, {"itr_OppKind", c.OppKind}};
    for (const auto& [name, want] : wants)
      if (TZfdColumn* col = column(f, name)) {
        EXPECT_EQ(col->EditEnabled(), want) << name << " kind " << c.Kind;
      }
  }
  if (TField* batched = lines->FindField(QStringLiteral("itr_MatBatchBased")))
    if (TZfdColumn* col = column(f, "itr_InvBatchCode"))
      for (bool on : {true, false}) {
        SheetWriteField(batched, on);
        EXPECT_EQ(col->EditEnabled(), on);
      }
  ModalSteps answers;
  answers.Answer(mrYes);
  lines->Cancel();
  leave(f);
}

// A reference's series/number text is picked, never typed: emptied it
// unlinks its own reference, typed it is refused without a word.
TEST(SheetFieldEventsRefs, AReferenceTextIsPickedNotTyped) {
  makeEditorModules();
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  struct TCase {
    const char *Text, *Key;
    void (TInvArtsDD_DM::*Handler)(TField*);
  } cases[] = {{"itr_PriceRefSeriesNum", "itr_PriceRefKey", &TInvArtsDD_DM::itr_PriceDiffRefValidate},
               {"itr_DiffRefSeriesNum", "itr_DiffRefKey", &TInvArtsDD_DM::itr_PriceDiffRefValidate},
               {"itr_InvPreTransSeriesNum", "itr_InvPreTransKey", &TInvArtsDD_DM::itr_InvPreTransValidate},
               {"itr_InvQrtTransSeriesNum", "itr_InvQrtTransKey", &TInvArtsDD_DM::itr_InvQrtTransValidate},
               {"iptr_ReturnRefSeriesNum", "iptr_ReturnRefKey", &TInvArtsDD_DM::iptr_ReturnRefValidate},
               {"iptr_ProformaSeriesNum", "iptr_ProformaTransKey", &TInvArtsDD_DM::iptr_ProformaTransValidate}};
  for (const TCase& c : cases) {
    TClientDataSet ds;
    TField* text = ds.AddField<TWideStringField>(c.Text);
    TField* key = ds.AddField<TIntegerField>(c.Key);
    TField* other = ds.AddField<TIntegerField>(strcmp(c.Key, "itr_PriceRefKey") == 0 ? "itr_DiffRefKey" : "itr_Other");
    ds.CreateDataSet();
    ds.AppendRecord({QStringLiteral("1/2"), 7, 8});
    ds.Edit();
    text->SetAsString(QStringLiteral("3/4"));
    EXPECT_EQ(seRaised([&] { (dm.*c.Handler)(text); }), QStringLiteral("<silent>")) << c.Text;
    EXPECT_EQ(key->AsInteger(), 7) << c.Text;
    text->SetAsString(QString());
    EXPECT_EQ(seRaised([&] { (dm.*c.Handler)(text); }), QString()) << c.Text;
    EXPECT_TRUE(key->IsNull()) << c.Text;
    EXPECT_EQ(other->AsInteger(), 8) << c.Text << ": only its own reference";
    ds.Cancel();
  }
}

// A typed centre code on the sheet is resolved to its centre (an unknown
// one asks, and No leaves the key as it was); an empty code clears the key.
TEST_P(SheetFieldEvents, ATypedCentreCodeGivesItsCentre) {
  const int other =
      key("insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values ('4', 4, 'store', 3) returning ic_Key");
  TBaseInvArtCDSFrame* f = editS2();
  TOrvaCDS* lines = f->DynCDS.get();
  lines->Edit();
  TField* code = lines->FieldByName(QStringLiteral("iart_InvCenterCode"));
  TField* centre = lines->FieldByName(QStringLiteral("iart_InvCenterKey"));
  {
    ModalSteps none;  // a known centre of the side asks nothing
    EXPECT_EQ(seRaised([&] { code->SetAsString(QStringLiteral("4")); }), QString());
  }
  EXPECT_EQ(centre->AsInteger(), other);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { code->SetAsString(QStringLiteral("49")); }), QStringLiteral("<silent>"));
  }
  EXPECT_EQ(centre->AsInteger(), other);
  ModalSteps none;
  EXPECT_EQ(seRaised([&] { code->SetAsString(QString()); }), QString());
  EXPECT_TRUE(centre->IsNull());
  lines->Cancel();
  leave(f);
}

// A request line's amount gives its minor amount by the goods' minor
// unit: per main unit divides, otherwise multiplies, at the minor unit's
// decimals; no amount gives 0, an unknown unit its message.
TEST_P(SheetFieldEvents, ARequestLinesAmountGivesItsMinorAmount) {
  const int box = key("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (6, 'box', 1) returning ut_Num");
  const int pack = key("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (7, 'pack', 0) returning ut_Num");
  conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor) values "
                               "(?, ?, 1, ?), (?, ?, 0, ?)"),
                {DbValue(mat), DbValue(box), DbValue(Currency(3)), DbValue(mat), DbValue(pack), DbValue(Currency(4))});
  app->RefreshUnits();
  struct TCase {
    int Unit;
    int Amount;
    const char* Minor;  // null: refused
  } cases[] = {{box, 10, "3.3"}, {pack, 10, "40"}, {box, 0, "0"}, {9999, 10, nullptr}};
  TClientDataSet ds;
  TField* goods = ds.AddField<TIntegerField>("iptr_MatKey");
  TField* unit = ds.AddField<TIntegerField>("iptr_MinorUnit");
  TField* amount = ds.AddField<TCurrencyField>("iptr_Amount");
  TField* minor = ds.AddField<TCurrencyField>("iptr_MinorAmount");
  ds.CreateDataSet();
  ds.Append();
  goods->SetAsInteger(mat);
  for (const TCase& c : cases) {
    unit->SetAsInteger(c.Unit);
    minor->SetValue(QVariant::fromValue(Currency(-1)));
    amount->SetValue(QVariant::fromValue(Currency(c.Amount)));
    const QString got = seRaised([&] { RequireInvArtsDD().iptr_AmountValidate(amount); });
    if (c.Minor) {
      EXPECT_EQ(got, QString()) << c.Unit;
      EXPECT_EQ(minor->AsCurrency(), Currency::fromString(QString::fromLatin1(c.Minor))) << c.Unit << " " << c.Amount;
    } else {
      EXPECT_EQ(got, u(SInvMinorUnitOfMatNotFound));
    }
    EXPECT_FALSE(RequireInvArtsDD().Validating());
  }
  ds.Cancel();
}

// Every handler the sheet definitions' text names is one the definition
// module offers (an unknown name would leave its field without it).
TEST(SheetFieldEventsRefs, TheDefinitionsNameOnlyHandlersTheModuleHas) {
  makeEditorModules();
  const QRegularExpression handler(QStringLiteral("\\bOn\\w+ = (\\w+)"));
  QStringList unbound;
  for (const QString& text : RequireInvArtsDD().DfmResources())
    for (auto it = handler.globalMatch(text); it.hasNext();) {
      const QString name = it.next().captured(1);
      if (!TInvArtsDD_DM::StaticClassInfo().FindMethod(name) && !unbound.contains(name))
        unbound << name;
    }
  unbound.sort();
  EXPECT_EQ(unbound, QStringList()) << unbound.join(QLatin1Char(' ')).toStdString();
}

VIVUR_ACC_ROADS(SheetFieldEvents);

}  // namespace
