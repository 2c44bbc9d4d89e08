// The incoming price correction sheets: the unit price rule; the price
// dialog's figures of a reference of 10 units at 1000 with a correction on
// another sheet and an unsaved line of the same sheet; the four linked
// edits; the refusal of a decrease as large as the price after the
// corrections; and the definitions module's lines (kinds, the increase and
// decrease columns, the shown and hidden columns, the estimated-to-actual
// counterparty); and the editor reached from the class table: a correction
// saved through the price dialog, read back and posted with a balanced
// voucher, and its estimated-to-actual counterparty that takes no insert
// or delete and counts its pending changes.
// The fixture first: the definitions module's header leans on its includes.
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/tests/InvTestTexts.h"
#include "inventory/documents/ui/AdjAmountDlg.h"
#include "inventory/documents/ui/AdjAmountInvArtsDD_DM.h"
#include "inventory/documents/ui/AdjPriceDlg.h"
#include "inventory/documents/ui/AdjPriceInvArtCDSFrame.h"
#include "inventory/documents/ui/AdjPriceInvArtsDD_DM.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

TEST(AdjPriceFee, IsThePriceOverTheAmountToFourDecimalsTiesToEven) {
  const struct {
    const char *Amount, *Price, *Fee;
  } cases[] = {
      {"10", "1000", "100"},    {"10", "-1000", "100"}, {"-10", "800", "80"}, {"0", "500", "0"},
      {"3", "10", "3.3333"},    {"3", "20", "6.6667"},  {"2", "0.0001", "0"}, {"2", "0.0003", "0.0002"},
      {"4", "0.001", "0.0002"}, {"0.0001", "0", "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AdjPriceFee(money(c.Amount), money(c.Price)), money(c.Fee)) << c.Amount << " " << c.Price;
}

class AdjPrice : public SheetEditor {
 protected:
  static void SetUpTestSuite() {
    SheetEditor::SetUpTestSuite();
    static std::once_flag once;
    std::call_once(once, [] { Create<TAdjPriceInvArtsDD_DM>(nullptr); });
    RegisterAdjPriceInvArtFrame();
  }
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The reference: 10 kilos received at 1000 on s1.
    ref = lineKey(goodsLine(s1, 1, 0, 0, Currency(10)));
    conn->execute(QStringLiteral("update _InvTranses set itr_Price = ? where itr_Key = ?"),
                  {DbValue(Currency(1000)), DbValue(ref)});
    unit = conn->scalar(QStringLiteral("select mat_Unit from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
    app->RefreshUnits();
    // The correction sheet s4 in the editor: a stand-in for its lines.
    lines.AddField<TIntegerField>("itr_Order");
    lines.AddField<TIntegerField>("itr_ArtKey");
    lines.AddField<TIntegerField>("itr_DiffRefKey");
    lines.AddField<TIntegerField>("itr_MatUnit");
    lines.AddField<TCurrencyField>("itr_Price");
    lines.CreateDataSet();
  }
  int lineKey(int transKey) {
    return conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(transKey)})
        .toInt();
  }
  // A correction line of the sheet in the editor, posted but not saved.
  void editorLine(int order, int diffRef, Currency price) {
    lines.Append();
    lines.FieldByName(QStringLiteral("itr_Order"))->SetValue(order);
    lines.FieldByName(QStringLiteral("itr_ArtKey"))->SetValue(artOf(s4));
    lines.FieldByName(QStringLiteral("itr_DiffRefKey"))->SetValue(diffRef);
    lines.FieldByName(QStringLiteral("itr_MatUnit"))->SetValue(unit);
    lines.FieldByName(QStringLiteral("itr_Price"))->SetValue(QVariant::fromValue(price));
    lines.Post();
  }
  // The edited line: the last one appended.
  void editing(int order) {
    editorLine(order, ref, Currency());
    lines.Last();
  }
  // The dialog over the current line with its change `price`; `act` runs
  // inside it and closes it.
  bool runDialog(Currency& price, const std::function<void(TAdjPriceDlg*)>& act, ModalSteps& steps) {
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TAdjPriceDlg*>(f);
      ASSERT_NE(d, nullptr);
      act(d);
    });
    return ExecAdjPriceDlg(&lines, price);
  }
  int ref = 0, unit = 0;
  TClientDataSet lines;
};

// A correction of 100 saved on s2 and an unsaved one of 30 on this sheet:
// the corrections are 130, the price after them 870; a line of this sheet
// correcting another reference, a saved line of this sheet and a saved
// amount adjustment do not count.
TEST_P(AdjPrice, TheCorrectionsCountOtherSheetsAndTheEditorsOtherLines) {
  auto priced = [&](int sheetKey, int order, int kind, const char* price) {
    // Only the price corrections may carry no amount.
    const int k = lineKey(goodsLine(sheetKey, order, kind, ref, Currency(kind == 49 ? 1 : 0)));
    conn->execute(QStringLiteral("update _InvTranses set itr_Price = ? where itr_Key = ?"),
                  {DbValue(money(price)), DbValue(k)});
    return k;
  };
  priced(s2, 7, 40, "100");
  priced(s4, 7, 40, "500");  // this sheet's own saved line: the editor holds it
  priced(s3, 7, 49, "900");  // an amount adjustment
  const int other = lineKey(goodsLine(s1, 2, 0, 0, Currency(5)));
  editorLine(1, ref, Currency(30));
  editorLine(2, other, Currency(70));
  editing(3);
  const TAdjPriceFigures f = ReadAdjPriceFigures(ref, &lines);
  EXPECT_EQ(f.RefAmount, Currency(10));
  EXPECT_EQ(f.RefPrice, Currency(1000));
  EXPECT_EQ(f.Corrections, Currency(130));
  EXPECT_EQ(f.Adjusted(), Currency(870));
  EXPECT_EQ(f.UnitName, QStringLiteral("kilo"));
  EXPECT_EQ(seRaised([&] { ReadAdjPriceFigures(999999, &lines); }), u(SAdjRefMissing));

  ModalSteps steps;
  Currency price(20);
  EXPECT_FALSE(runDialog(
      price,
      [&](TAdjPriceDlg* d) {
        EXPECT_EQ(visible(d->lbl_RefAmount->Caption()), u(SAdjPriceRefAmount) + QStringLiteral("10 kilo"));
        EXPECT_EQ(visible(d->lbl_RefPrice->Caption()), u(SAdjPriceRefPrice) + QStringLiteral("1,000"));
        EXPECT_EQ(visible(d->lbl_Corrections->Caption()), u(SAdjPriceCorrections) + QStringLiteral("(130)"));
        EXPECT_EQ(visible(d->lbl_Adjusted->Caption()), u(SAdjPriceAdjusted) + QStringLiteral("870"));
        EXPECT_EQ(d->edt_DecPrice->GetAsCurrency(), Currency(20));
        EXPECT_EQ(d->edt_IncPrice->GetAsCurrency(), Currency());
        EXPECT_EQ(d->edt_NewPrice->GetAsCurrency(), Currency(850));
        EXPECT_EQ(d->edt_NewFee->GetAsCurrency(), Currency(85));
        d->SetModalResult(mrCancel);
      },
      steps));
  EXPECT_EQ(price, Currency(20)) << "cancel changes nothing";
}

// Each edit typed moves the other three; the line stores decrease less
// increase. On 10 units at 1000: a unit price of 80 stores 200, an
// increase of 50 stores -50 with a unit price of 105.
TEST_P(AdjPrice, TheFourEditsMoveTogether) {
  editing(1);
  const struct {
    const char* Field;
    const char* Typed;
    int Fee, New, Inc, Dec;
    int Stored;
  } cases[] = {
      {"fee", "80", 80, 800, 0, 200, 200},  {"fee", "120", 120, 1200, 200, 0, -200},
      {"new", "950", 95, 950, 0, 50, 50},   {"new", "1000", 100, 1000, 0, 0, 0},
      {"inc", "50", 105, 1050, 50, 0, -50}, {"dec", "300", 70, 700, 0, 300, 300},
  };
  for (const auto& c : cases) {
    ModalSteps steps;
    Currency price;
    EXPECT_TRUE(runDialog(
        price,
        [&](TAdjPriceDlg* d) {
          const QLatin1String field(c.Field);
          TZfdNumEdit* e = field == QLatin1String("fee")   ? d->edt_NewFee
                           : field == QLatin1String("new") ? d->edt_NewPrice
                           : field == QLatin1String("inc") ? d->edt_IncPrice
                                                           : d->edt_DecPrice;
          e->SetAsCurrency(money(c.Typed));
          EXPECT_EQ(d->edt_NewFee->GetAsCurrency(), Currency(c.Fee)) << c.Field << c.Typed;
          EXPECT_EQ(d->edt_NewPrice->GetAsCurrency(), Currency(c.New)) << c.Field << c.Typed;
          EXPECT_EQ(d->edt_IncPrice->GetAsCurrency(), Currency(c.Inc)) << c.Field << c.Typed;
          EXPECT_EQ(d->edt_DecPrice->GetAsCurrency(), Currency(c.Dec)) << c.Field << c.Typed;
          d->SetModalResult(mrOk);
        },
        steps))
        << c.Field << c.Typed;
    EXPECT_EQ(price, Currency(c.Stored)) << c.Field << c.Typed;
  }
}

// A decrease as large as the price after the corrections (or larger) is
// refused with its message and the dialog stays open; one unit less passes.
TEST_P(AdjPrice, ADecreaseNotBelowThePriceAfterCorrectionsIsRefused) {
  editorLine(1, ref, Currency(100));
  editing(2);
  const struct {
    int Dec;
    bool Refused;
  } cases[] = {{900, true}, {950, true}, {899, false}};
  for (const auto& c : cases) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TAdjPriceDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->edt_DecPrice->SetAsCurrency(Currency(c.Dec));
      d->SetModalResult(mrOk);
    });
    if (c.Refused) {
      steps.Answer(mrOk);
      steps.Then([&](TCustomForm* f) {
        auto* d = dynamic_cast<TAdjPriceDlg*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->edt_DecPrice->GetAsCurrency(), Currency(c.Dec)) << "the dialog as it was";
        f->SetModalResult(mrCancel);
      });
    }
    Currency price;
    EXPECT_EQ(ExecAdjPriceDlg(&lines, price), !c.Refused) << c.Dec;
    EXPECT_EQ(steps.Messages, c.Refused ? QStringList{u(SAdjPriceDecTooLarge)} : QStringList{}) << c.Dec;
    EXPECT_EQ(price, c.Refused ? Currency() : Currency(c.Dec)) << c.Dec;
  }
}

// A reference of no amount (a price-only line) takes a price, an increase
// or a decrease, but no unit price; a line without a reference does not
// open the dialog.
TEST_P(AdjPrice, AReferenceWithoutAmountHasNoUnitPrice) {
  const int base = lineKey(goodsLine(s1, 2, 0, 0, Currency(3)));
  conn->execute(
      QStringLiteral("update _InvTranses set itr_TransKind = 48, itr_Amount = 0, itr_DiffRefKey = ? where itr_Key = ?"),
      {DbValue(base), DbValue(ref)});
  editing(1);
  ModalSteps steps;
  Currency price;
  EXPECT_TRUE(runDialog(
      price,
      [&](TAdjPriceDlg* d) {
        EXPECT_FALSE(d->edt_NewFee->Enabled());
        EXPECT_FALSE(d->msg_NewFee->Enabled());
        EXPECT_TRUE(d->edt_NewPrice->Enabled());
        d->edt_IncPrice->SetAsCurrency(Currency(40));
        EXPECT_EQ(d->edt_NewPrice->GetAsCurrency(), Currency(1040));
        EXPECT_EQ(d->edt_NewFee->GetAsCurrency(), Currency());
        d->SetModalResult(mrOk);
      },
      steps));
  EXPECT_EQ(price, Currency(-40));
  lines.Edit();
  lines.FieldByName(QStringLiteral("itr_DiffRefKey"))->Clear();
  lines.Post();
  EXPECT_EQ(seRaised([&] { ExecAdjPriceDlg(&lines, price); }), u(SAdjNoReference));
}

// The module's lines: kinds 40 to 43, the increase and decrease columns
// just before the price and opening the dialog, the reference columns
// shown and the amounts hidden; the estimated-to-actual counterparty
// hangs on the line.
TEST_P(AdjPrice, TheDefinitionsShapeTheCorrectionLines) {
  TAdjPriceInvArtsDD_DM& dm = RequireAdjPriceInvArtsDD();
  EXPECT_EQ(dm.dd_InvArts->DDId, AdjPriceInvArtsDDId);
  EXPECT_EQ(dm.dd_InvArts->Desc(), u(SAdjPriceInvArtCaption));
  EXPECT_EQ(dm.dsd_InvArts->Desc, u(SAdjPriceInvArtHeaderCaption));
  TDataSetDef* defs = dm.dsd_InHandTranses;
  TDDField* kind = defs->FindField(QStringLiteral("itr_TransKind"));
  ASSERT_NE(kind, nullptr);
  QStringList kinds;
  for (int i = 0; i < kind->ValueList()->Count(); ++i)
    kinds << kind->ValueList()->Strings(i);
  EXPECT_EQ(kinds,
            (QStringList{QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("43")}));
  TDDField* inc = defs->FindField(QStringLiteral("itr_IncPrice"));
  TDDField* dec = defs->FindField(QStringLiteral("itr_DecPrice"));
  TDDField* price = defs->FindField(QStringLiteral("itr_Price"));
  ASSERT_TRUE(inc && dec && price);
  EXPECT_EQ(inc->Index() + 1, dec->Index());
  EXPECT_EQ(dec->Index() + 1, price->Index());
  for (TDDField* f : {inc, dec, price}) {
    EXPECT_EQ(f->GetEditStyle(), desEllipsisOnly) << f->FieldName.toStdString();
    EXPECT_EQ(f->EllipsisHint, u(SAdjPriceBtnText)) << f->FieldName.toStdString();
  }
  EXPECT_EQ(inc->ProviderFlags, 0) << "not stored";
  for (const char* name : {"itr_DiffRefSeriesNum", "itr_DiffRefDate", "itr_DiffRefTransKind"})
    EXPECT_TRUE(defs->FindField(QString::fromLatin1(name))->Visible) << name;
  for (const char* name : {"itr_Amount", "itr_Fee", "itr_MinorAmount", "itr_PriceRefSeriesNum", "itr_EstimatedPrice"})
    EXPECT_FALSE(defs->FindField(QString::fromLatin1(name))->Visible) << name;
  EXPECT_TRUE(defs->FindField(QStringLiteral("itr_PriceRefPrice"))->AlwaysUsed);
  ASSERT_NE(dm.dsd_EstToRealOppTrans, nullptr);
  EXPECT_EQ(dm.dsd_EstToRealOppTrans->WhereClause, QStringLiteral("(tr_OppTransKey = :tr_Key) and (tr_InvKind = 5)"));
  EXPECT_EQ(dm.dsd_EstToRealOppTrans->MasterDataSetDef(), defs);
  EXPECT_EQ(dm.dsd_EstToRealOppTrans->FindField(QStringLiteral("tr_OppTransKey"))->MasterFieldName,
            QStringLiteral("tr_Key"));
}

// A price stored on the line splits into its side: positive a decrease,
// negative an increase.
TEST_P(AdjPrice, TheLineSplitsItsPrice) {
  TClientDataSet ds;
  TField* price = ds.AddField<TCurrencyField>("itr_Price");
  TField* inc = ds.AddField<TCurrencyField>("itr_IncPrice");
  TField* dec = ds.AddField<TCurrencyField>("itr_DecPrice");
  ds.CreateDataSet();
  ds.Append();
  const struct { int Price, Inc, Dec; } cases[] = {{200, 0, 200}, {-50, 50, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    price->SetValue(QVariant::fromValue(Currency(c.Price)));
    RequireAdjPriceInvArtsDD().itr_PriceValidate(price);
    EXPECT_EQ(inc->AsCurrency(), Currency(c.Inc)) << c.Price;
    EXPECT_EQ(dec->AsCurrency(), Currency(c.Dec)) << c.Price;
  }
}

class AdjPriceEditor : public AdjPrice {
 protected:
  void SetUp() override {
    AdjPrice::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    allowCenters();
    priceKind =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
            "iak_OppKinds, iak_DefaultSeries) values (806, 'price', 6, 0, 40, 7, 1) returning iak_Key");
  }
  // Ctrl+F9 on the editor, answered `answer`.
  static QStringList ctrlF9(TBaseInvArtCDSFrame* f, TModalResult answer) {
    ModalSteps answers;
    answers.Answer(answer);
    quint16 k = 120;
    f->FrameKeyDown(k, 1u << ssCtrl);
    return answers.Messages;
  }
  Currency column(int art, const char* sql) {
    return conn->scalar(QString::fromLatin1(sql), {DbValue(art)}).toCurrency();
  }
  int priceKind = 0;
};

// From the class table a new sheet of class 6 opens in the correction
// editor with the goods, warehouse, centre and batch controls disabled and
// the set and multi-goods items hidden; a line correcting the reference
// gets its change from the price dialog on its price column (a unit price
// of 80 stores a decrease of 200), saves, reads back with its decrease
// column, and Ctrl+F9 posts it with a voucher whose debits equal its
// credits.
TEST_P(AdjPriceEditor, ACorrectionSavesReadsBackAndPostsABalancedVoucher) {
  auto* f =
      dynamic_cast<TAdjPriceInvArtCDSFrame*>(NewInvArt(AdjPriceInvArtClass, priceKind, false, EncodeDate(2024, 6, 1)));
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Caption().startsWith(u(SAdjPriceInvArtCaption))) << f->Caption().toStdString();
  for (TMenuItem* m : {f->mi_ImportMatSet, f->mi_AddMultiMat}) {
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Visible()) << m->Name().toStdString();
  }
  ASSERT_NE(f->EstToRealOppTransDSD, nullptr);
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetValue(st12);
  TClientDataSet* gen = f->GenOppTransCDS();
  ASSERT_NE(gen, nullptr);
  gen->Insert();
  gen->FieldByName(QStringLiteral("tr_AccKey"))->SetValue(acc);
  gen->Post();
  TOrvaCDS* sheetLines = f->InHandTransesCDS();
  sheetLines->Append();
  for (const auto& [name, value] : {std::pair{"itr_StockKey", st12},
                                    {"itr_TransKind", 40},
                                    {"itr_MatKey", mat},
                                    {"itr_InvCenterKey", center},
                                    {"itr_OppKind", 1},
                                    {"itr_DiffRefKey", ref}})
    sheetLines->FieldByName(QString::fromLatin1(name))->SetValue(value);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TAdjPriceDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->edt_NewFee->SetAsCurrency(Currency(80));
      d->SetModalResult(mrOk);
    });
    const QString raised = seRaised([&] {
      RequireAdjPriceInvArtsDD().itr_PriceEditBtnClick(sheetLines->FieldByName(QStringLiteral("itr_Price")));
    });
    EXPECT_TRUE(raised.isEmpty()) << raised.toStdString();
  }
  EXPECT_EQ(sheetLines->FieldByName(QStringLiteral("itr_Price"))->AsCurrency(), Currency(200));
  EXPECT_EQ(sheetLines->FieldByName(QStringLiteral("itr_DecPrice"))->AsCurrency(), Currency(200));
  sheetLines->Post();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    bool saved = false;
    const QString raised = seRaised([&] { saved = f->ApplyUpdates(); });
    ASSERT_TRUE(saved) << raised.toStdString() << steps.Messages.join(QLatin1Char('|')).toStdString();
  }
  const int sheetKey = sheetKeyOf(f);
  const int art = artOf(sheetKey);
  EXPECT_EQ(conn->scalar(QStringLiteral("select itr_Price from _InvTranses where itr_ArtKey = ? and "
                                        "itr_TransKind = 40 and itr_DiffRefKey = ?"),
                         {DbValue(art), DbValue(ref)})
                .toCurrency(),
            Currency(200));
  f->RefreshData(true);
  sheetLines = f->InHandTransesCDS();
  ASSERT_EQ(sheetLines->RecordCount(), 1);
  EXPECT_EQ(sheetLines->FieldByName(QStringLiteral("itr_DecPrice"))->AsCurrency(), Currency(200));
  EXPECT_EQ(sheetLines->FieldByName(QStringLiteral("itr_IncPrice"))->AsCurrency(), Currency());
  f->Free();

  // Posted from the opened sheet.
  TBaseInvArtCDSFrame* view = OpenInvArt(AdjPriceInvArtClass, priceKind, 0, false, sheetKey, int(kUserDept));
  ASSERT_NE(dynamic_cast<TAdjPriceInvArtCDSFrame*>(view), nullptr);
  EXPECT_EQ(ctrlF9(view, mrYes), QStringList{u(SInvArtToOperational)});
  EXPECT_EQ(view->DynCDS->GetFieldInt(QStringLiteral("art_State")), 1) << "read again";
  const Currency deb = column(art, "select coalesce(sum(tr_Deb), 0) from _Transes where tr_ArtKey = ?");
  const Currency cre = column(art, "select coalesce(sum(tr_Cre), 0) from _Transes where tr_ArtKey = ?");
  EXPECT_EQ(deb, cre) << "the voucher balances";
  EXPECT_EQ(deb, Currency(200));
  view->Free();
}

// The estimated-to-actual counterparty is the posting's: in edit mode an
// insert or a delete in its grid does nothing and says nothing; it is
// read-only in view mode; a change pending in it alone still counts when
// edit mode is left.
TEST_P(AdjPriceEditor, TheEstimatedToActualLineTakesNoInsertOrDeleteAndCountsItsChanges) {
  const int sheetKey = sheet(priceKind, EncodeDate(2024, 6, 1), 1, st12, 1, 9);
  const int art = artOf(sheetKey);
  const int line = goodsLine(sheetKey, 1, 40, ref, Currency());
  conn->execute(QStringLiteral("update _InvTranses set itr_TransKind = 42, itr_EstimatedPrice = 1, itr_OppKind = 1, "
                               "itr_Price = ? where itr_TransKey = ?"),
                {DbValue(Currency(150)), DbValue(line)});
  key("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre, "
      "tr_OppTransKey, tr_Desc) values (?, ?, ?, 5, 2, 150, 0, ?, 'est') returning tr_Key",
      {DbValue(art), DbValue(art), DbValue(acc), DbValue(line)});
  auto* f = dynamic_cast<TAdjPriceInvArtCDSFrame*>(
      OpenInvArt(AdjPriceInvArtClass, priceKind, 0, false, sheetKey, int(kUserDept)));
  ASSERT_NE(f, nullptr);
  TClientDataSet* est = f->EstToRealOppTransCDS();
  ASSERT_NE(est, nullptr);
  ASSERT_EQ(est->RecordCount(), 1);
  auto* orva = dynamic_cast<TOrvaCDS*>(est);
  ASSERT_NE(orva, nullptr);
  EXPECT_TRUE(orva->ReadOnly) << "view mode";
  f->EnterEditMode();
  ASSERT_TRUE(f->IsEditing());
  EXPECT_FALSE(orva->ReadOnly);
  {
    ModalSteps quiet;
    EXPECT_EQ(seRaised([&] { est->Append(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(seRaised([&] { est->Delete(); }), QStringLiteral("<silent>"));
    EXPECT_TRUE(quiet.Messages.isEmpty()) << quiet.Messages.join(QLatin1Char('|')).toStdString();
  }
  EXPECT_EQ(est->RecordCount(), 1);
  EXPECT_EQ(est->State(), TDataSetState::dsBrowse);
  EXPECT_TRUE(f->HasNoPendingChanges());
  est->Edit();
  est->FieldByName(QStringLiteral("tr_Desc"))->SetValue(QStringLiteral("changed"));
  est->Post();
  EXPECT_FALSE(f->HasNoPendingChanges()) << "a change in the counterparty alone";
  {
    // Leaving edit mode asks about it; cancelling the question stays.
    ModalSteps answers;
    answers.Answer(mrCancel);
    EXPECT_EQ(seRaised([&] { f->LeaveEditMode(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(answers.Messages.size(), 1);
  }
  EXPECT_TRUE(f->IsEditing());
  est->CancelUpdates();
  EXPECT_TRUE(f->HasNoPendingChanges());
  f->EnterViewMode();
  EXPECT_TRUE(orva->ReadOnly);
  f->Free();
}

}  // namespace

VIVUR_ACC_ROADS(AdjPrice);
VIVUR_ACC_ROADS(AdjPriceEditor);
