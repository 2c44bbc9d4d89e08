// The amount adjustment sheets: the adjustment dialog's figures of a
// reference with an earlier adjustment, a return and a specific-
// identification issue; the linked fields of each unit; the refusals on
// OK (a negative remainder, an approximate minor unit beyond its
// tolerance); the line's increase and decrease columns; and the editor
// reached from the class table, saved and read back.
// The fixture first: the definitions module's header leans on its includes.
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/tests/InvTestTexts.h"
#include "inventory/documents/ui/AdjAmountDlg.h"
#include "inventory/documents/ui/AdjAmountInvArtCDSFrame.h"
#include "inventory/documents/ui/AdjAmountInvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/MinorUnitDlg.h"
#include "inventory/documents/ui/tests/TransListPickStep.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <set>

namespace {

class AdjAmount : public SheetEditor {
 protected:
  static void SetUpTestSuite() {
    SheetEditor::SetUpTestSuite();
    static std::once_flag once;
    std::call_once(once, [] { Create<TAdjAmountInvArtsDD_DM>(nullptr); });
    RegisterAdjAmountInvArtFrame();
  }
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    kilo = number("select ut_Num from _Units where ut_Code = 5");
    box = key("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (6, 'box', 1) returning ut_Num");
    gram = key("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (7, 'gram', 0) returning ut_Num");
    // One box is 2 kilos exactly; one kilo is about 1,000 grams (10%).
    conn->execute(
        QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor, "
                       "mmu_Approx, mmu_Tolerance) values (?, ?, 1, ?, 0, 0), (?, ?, 0, ?, 1, 10)"),
        {DbValue(mat), DbValue(box), DbValue(Currency(2)), DbValue(mat), DbValue(gram), DbValue(Currency(1000))});
    app->RefreshUnits();
    // The reference: 10 kilos. An earlier adjustment decreased it by 1, a
    // return took 2, and an issue priced on it took 3 of which 1 came back.
    ref = lineKey(goodsLine(s2, 3, 0, 0, Currency(10)));
    goodsLine(s2, 4, 49, ref, Currency(1));
    goodsLine(s2, 5, 12, ref, Currency(2));
    const int issue = lineKey(goodsLine(s2, 6, 2, 0, Currency(3)));
    conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = ? where itr_Key = ?"),
                  {DbValue(ref), DbValue(issue)});
    goodsLine(s2, 7, 12, issue, Currency(1));
  }
  int number(const char* sql) { return conn->scalar(QString::fromLatin1(sql)).toInt(); }
  int lineKey(int transKey) {
    return conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(transKey)})
        .toInt();
  }
  void giveRefMinor(int unit, const char* amount) {
    conn->execute(QStringLiteral("update _InvTranses set itr_MinorUnit = ?, itr_MinorAmount = ? where itr_Key = ?"),
                  {DbValue(unit), DbValue(money(amount)), DbValue(ref)});
  }
  // The dialog over the reference for a new line of the signed amount;
  // `act` runs inside it and closes it.
  bool runDialog(Currency& amount, int& minorUnit, Currency& minor, const std::function<void(TAdjAmountDlg*)>& act,
                 ModalSteps& steps) {
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TAdjAmountDlg*>(f);
      ASSERT_NE(d, nullptr);
      act(d);
    });
    bool append = true;
    QString formula;
    return EditAdjAmountByDlg(ref, 0, append, formula, minorUnit, minor, amount);
  }
  int kilo = 0, box = 0, gram = 0, ref = 0;
};

// 10 less the adjustment of 1 is 9; less the return of 2 and the 2 the
// issue still holds, 5 remain. A line decreasing by 3 shows 6 as the new
// amount and 3 as the decrease.
TEST_P(AdjAmount, TheDialogShowsWhatHappenedToTheReference) {
  const TAdjAmountFigures f = ReadAdjAmountFigures(ref, 0);
  EXPECT_EQ(f.RefAmount, Currency(10));
  EXPECT_EQ(f.OtherAdjustments, Currency(1));
  EXPECT_EQ(f.Returns, Currency(2));
  EXPECT_EQ(f.SpecIdIssues, Currency(2));
  EXPECT_EQ(f.Adjusted(), Currency(9));
  EXPECT_EQ(f.Remainder(), Currency(5));
  EXPECT_FALSE(f.HasMinor());
  EXPECT_EQ(seRaised([] { ReadAdjAmountFigures(999999, 0); }), u(SAdjRefMissing));

  ModalSteps steps;
  Currency amount(3), minor;
  int unit = 0;
  EXPECT_FALSE(runDialog(
      amount, unit, minor,
      [&](TAdjAmountDlg* d) {
        EXPECT_EQ(visible(d->lbl_RefAmount->Caption()), u(SAdjRefAmount) + QStringLiteral("10"));
        EXPECT_EQ(visible(d->lbl_Adjusted->Caption()), u(SAdjAdjustedAmount) + QStringLiteral("9"));
        EXPECT_EQ(visible(d->lbl_Remainder->Caption()), u(SAdjRemainder) + QStringLiteral("5"));
        EXPECT_EQ(visible(d->lbl_MainUnit->Caption()), u(SAdjMainUnit) + QStringLiteral("kilo"));
        EXPECT_EQ(visible(d->lbl_MinorUnit->Caption()), u(SAdjMinorUnit) + u(SMinorUnitNone));
        EXPECT_FALSE(d->edt_NewMinorAmount->Enabled());
        EXPECT_FALSE(d->lbl_Conversion->Visible());
        EXPECT_EQ(d->edt_NewAmount->GetAsCurrency(), Currency(6));
        EXPECT_EQ(d->edt_DecAmount->GetAsCurrency(), Currency(3));
        EXPECT_EQ(d->edt_IncAmount->GetAsCurrency(), Currency());
        d->SetModalResult(mrCancel);
      },
      steps));
  EXPECT_EQ(amount, Currency(3)) << "cancel changes nothing";
}

// Each field typed moves the other two of its unit.
TEST_P(AdjAmount, TheNewIncreaseAndDecreaseFieldsMoveTogether) {
  const struct {
    const char* Field;
    int Typed;
    int New, Inc, Dec;
  } cases[] = {
      {"new", 7, 7, 0, 2}, {"new", 12, 12, 3, 0}, {"new", 9, 9, 0, 0}, {"inc", 4, 13, 4, 0}, {"dec", 1, 8, 0, 1},
  };
  for (const auto& c : cases) {
    ModalSteps steps;
    Currency amount, minor;
    int unit = 0;
    runDialog(
        amount, unit, minor,
        [&](TAdjAmountDlg* d) {
          TZfdNumEdit* e = QLatin1String(c.Field) == QLatin1String("new")   ? d->edt_NewAmount
                           : QLatin1String(c.Field) == QLatin1String("inc") ? d->edt_IncAmount
                                                                            : d->edt_DecAmount;
          e->SetAsCurrency(Currency(c.Typed));
          EXPECT_EQ(d->edt_NewAmount->GetAsCurrency(), Currency(c.New)) << c.Field << c.Typed;
          EXPECT_EQ(d->edt_IncAmount->GetAsCurrency(), Currency(c.Inc)) << c.Field << c.Typed;
          EXPECT_EQ(d->edt_DecAmount->GetAsCurrency(), Currency(c.Dec)) << c.Field << c.Typed;
          d->SetModalResult(mrCancel);
        },
        steps);
  }
}

// A decrease equal to the remainder is accepted, one unit more refused
// with its message (and the dialog then cancelled); an increase is never
// limited; no minor unit comes back from a reference without one.
TEST_P(AdjAmount, ADecreaseBeyondTheRemainderIsRefused) {
  const struct {
    int Dec, Inc;
    bool Refused;
  } cases[] = {{5, 0, false}, {6, 0, true}, {0, 100, false}};
  for (const auto& c : cases) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TAdjAmountDlg*>(f);
      ASSERT_NE(d, nullptr);
      if (c.Dec)
        d->edt_DecAmount->SetAsCurrency(Currency(c.Dec));
      if (c.Inc)
        d->edt_IncAmount->SetAsCurrency(Currency(c.Inc));
      d->edt_NewMinorAmount->SetAsCurrency(Currency(4));
      d->SetModalResult(mrOk);
    });
    if (c.Refused) {
      steps.Answer(mrOk);
      steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    }
    Currency amount, minor;
    int unit = 7;
    bool append = true;
    QString formula;
    const bool ok = EditAdjAmountByDlg(ref, 0, append, formula, unit, minor, amount);
    EXPECT_EQ(ok, !c.Refused) << c.Dec;
    EXPECT_EQ(steps.Messages, c.Refused ? QStringList{u(SAdjNegativeRemainder)} : QStringList{}) << c.Dec;
    if (c.Refused)
      continue;
    EXPECT_EQ(amount, Currency(c.Dec - c.Inc));
    EXPECT_EQ(unit, 0);
    EXPECT_EQ(minor, Currency());
  }
}

// The refusal's text, the close refused and the dialog left open.
TEST_P(AdjAmount, TheRefusalKeepsTheDialogOpen) {
  ModalSteps steps;
  Currency amount, minor;
  int unit = 0;
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TAdjAmountDlg*>(f);
    ASSERT_NE(d, nullptr);
    d->edt_DecAmount->SetAsCurrency(Currency(6));
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TAdjAmountDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->edt_DecAmount->GetAsCurrency(), Currency(6)) << "the dialog as it was";
    d->edt_DecAmount->SetAsCurrency(Currency(5));
    d->SetModalResult(mrOk);
  });
  bool append = true;
  QString formula;
  EXPECT_TRUE(EditAdjAmountByDlg(ref, 0, append, formula, unit, minor, amount));
  EXPECT_EQ(steps.Messages, QStringList{u(SAdjNegativeRemainder)});
  EXPECT_EQ(amount, Currency(5));
}

// An exact minor unit: the minor amount typed moves the main one, and the
// reference's minor unit comes back with the signed minor amount.
TEST_P(AdjAmount, AnExactMinorUnitMovesTheMainAmount) {
  giveRefMinor(box, "5");
  ModalSteps steps;
  Currency amount, minor;
  int unit = 0;
  EXPECT_TRUE(runDialog(
      amount, unit, minor,
      [&](TAdjAmountDlg* d) {
        EXPECT_EQ(visible(d->lbl_Conversion->Caption()), QString::fromUtf8("هر box دقيقا معادل 2 kilo ميباشد."));
        EXPECT_TRUE(d->edt_NewMinorAmount->Enabled());
        // 5 boxes less the earlier adjustment's 0: 5; typing 4 boxes makes
        // 8 kilos, a decrease of 1 kilo and of 1 box.
        d->edt_NewMinorAmount->SetAsCurrency(Currency(4));
        EXPECT_EQ(d->edt_DecMinorAmount->GetAsCurrency(), Currency(1));
        EXPECT_EQ(d->edt_NewAmount->GetAsCurrency(), Currency(8));
        EXPECT_EQ(d->edt_DecAmount->GetAsCurrency(), Currency(1));
        d->SetModalResult(mrOk);
      },
      steps));
  EXPECT_EQ(amount, Currency(1));
  EXPECT_EQ(unit, box);
  EXPECT_EQ(minor, Currency(1));
}

// An approximate minor unit leaves the main amount where it is; on OK a
// pair beyond the tolerance is refused with the tolerance in the text.
TEST_P(AdjAmount, AnApproximateMinorUnitIsCheckedAgainstItsTolerance) {
  giveRefMinor(gram, "10000");
  ModalSteps steps;
  Currency amount, minor;
  int unit = 0;
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TAdjAmountDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(visible(d->lbl_Conversion->Caption()),
              QString::fromUtf8("هر kilo تقريبا معادل 1,000 (± 10%) gram ميباشد."));
    d->edt_NewAmount->SetAsCurrency(Currency(8));
    EXPECT_EQ(d->edt_NewMinorAmount->GetAsCurrency(), Currency(8000)) << "main to minor always";
    d->edt_NewMinorAmount->SetAsCurrency(Currency(9500));
    EXPECT_EQ(d->edt_NewAmount->GetAsCurrency(), Currency(8)) << "an approximate unit leaves the main amount";
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TAdjAmountDlg*>(f);
    ASSERT_NE(d, nullptr);
    d->edt_NewMinorAmount->SetAsCurrency(Currency(8500));
    d->SetModalResult(mrOk);
  });
  bool append = true;
  QString formula;
  EXPECT_TRUE(EditAdjAmountByDlg(ref, 0, append, formula, unit, minor, amount));
  EXPECT_EQ(steps.Messages,
            QStringList{u(SMinorUnitOutOfTolerance) + QStringLiteral("\r\r") + u(SMinorUnitTolerance).arg(10)});
  EXPECT_EQ(amount, Currency(1));
  EXPECT_EQ(unit, gram);
  EXPECT_EQ(minor, Currency(1500));
}

// The line's columns: a positive amount is a decrease, a negative one an
// increase; the button without a reference says so.
TEST_P(AdjAmount, TheLineSplitsItsAmountAndNeedsAReference) {
  TClientDataSet ds;
  TField* amount = ds.AddField<TCurrencyField>("itr_Amount");
  TField* inc = ds.AddField<TCurrencyField>("itr_IncAmount");
  TField* dec = ds.AddField<TCurrencyField>("itr_DecAmount");
  ds.AddField<TIntegerField>("itr_PriceRefKey");
  ds.CreateDataSet();
  ds.Append();
  const struct { int Amount, Inc, Dec; } cases[] = {{3, 0, 3}, {-4, 4, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    amount->SetValue(QVariant::fromValue(Currency(c.Amount)));
    RequireAdjAmountInvArtsDD().itr_AmountValidate(amount);
    EXPECT_EQ(inc->AsCurrency(), Currency(c.Inc)) << c.Amount;
    EXPECT_EQ(dec->AsCurrency(), Currency(c.Dec)) << c.Amount;
  }
  EXPECT_EQ(seRaised([&] { RequireAdjAmountInvArtsDD().itr_AmountEditBtnClick(amount); }), u(SAdjNoReference));
}

// From the class table a new sheet of class 7 opens in the adjustment
// editor: the line kinds are the adjustments', the counterparties general
// or dedicated; a line decreasing the reference by 2 saves, and read back
// its decrease column shows 2 and its increase column 0.
TEST_P(AdjAmount, TheEditorSavesALineAndReadsItsColumnsBack) {
  giveGoodsStockAccount();
  allowCenters();
  const int adjKind =
      key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
          "iak_OppKinds, iak_DefaultSeries) values (807, 'adjust', 7, 0, 49, 7, 1) returning iak_Key");
  auto* f =
      dynamic_cast<TAdjAmountInvArtCDSFrame*>(NewInvArt(AdjAmountInvArtClass, adjKind, false, EncodeDate(2024, 6, 1)));
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Caption().startsWith(u(SAdjAmountInvArtCaption))) << f->Caption().toStdString();
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetValue(st12);
  TDataSetDef* lineDef = f->DynCDS->GetDataSetDef(RequireAdjAmountInvArtsDD().dsd_InHandTranses);
  QStringList kinds, opps;
  for (const char* name : {"itr_TransKind", "itr_OppKind"}) {
    TDDField* d = lineDef->FindField(QString::fromLatin1(name));
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < d->ValueList()->Count(); ++i)
      (name[4] == 'T' ? kinds : opps) << d->ValueList()->Strings(i);
  }
  EXPECT_EQ(kinds, (QStringList{QStringLiteral("49"), QStringLiteral("50"), QStringLiteral("51")}));
  EXPECT_FALSE(opps.contains(QStringLiteral("0")));
  EXPECT_EQ(f->GetPriceRefTransKind(f->InHandTransesCDS()), -1) << "no reference yet";

  TClientDataSet* gen = f->GenOppTransCDS();
  gen->Insert();
  gen->FieldByName(QStringLiteral("tr_AccKey"))->SetValue(acc);
  gen->Post();
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  for (const auto& [name, value] : {std::pair{"itr_StockKey", st12},
                                    {"itr_TransKind", 49},
                                    {"itr_MatKey", mat},
                                    {"itr_InvCenterKey", center},
                                    {"itr_OppKind", 1},
                                    {"itr_PriceRefKey", ref},
                                    {"itr_DiffRefKey", ref}})
    lines->FieldByName(QString::fromLatin1(name))->SetValue(value);
  lines->FieldByName(QStringLiteral("itr_Amount"))->SetValue(QVariant::fromValue(Currency(2)));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_DecAmount"))->AsCurrency(), Currency(2));
  lines->Post();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()) << steps.Messages.join(QLatin1Char('|')).toStdString(); }),
              QString());
  }
  const int art = artOf(sheetKeyOf(f));
  EXPECT_EQ(conn->scalar(QStringLiteral("select itr_Amount from _InvTranses where itr_ArtKey = ? and "
                                        "itr_TransKind = 49 and itr_DiffRefKey = ?"),
                         {DbValue(art), DbValue(ref)})
                .toCurrency(),
            Currency(2));
  f->RefreshData(true);
  lines = f->InHandTransesCDS();
  ASSERT_EQ(lines->RecordCount(), 1);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_DecAmount"))->AsCurrency(), Currency(2));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_IncAmount"))->AsCurrency(), Currency());
  EXPECT_EQ(f->GetPriceRefTransKind(lines), 0) << "the reference is a receipt";
  // The reference's figures now count this sheet's line as an adjustment
  // of another line, and leave it out for its own.
  EXPECT_EQ(ReadAdjAmountFigures(ref, 0).OtherAdjustments, Currency(3));
  EXPECT_EQ(ReadAdjAmountFigures(ref, lines->FieldByName(QStringLiteral("itr_Key"))->AsInteger()).OtherAdjustments,
            Currency(1));
  f->Free();
}

// The reference's ellipsis on an adjustment line opens the inventory line
// list on the receipts of the goods in the warehouse; the picked one
// becomes the line's reference, and the adjustment's amount is 0 until
// the user gives it.
TEST_P(AdjAmount, TheReferenceEllipsisLinksAnAdjustmentWithAmountZero) {
  giveGoodsStockAccount();
  allowCenters();
  const int adjKind =
      key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
          "iak_OppKinds, iak_DefaultSeries) values (807, 'adjust', 7, 0, 49, 7, 1) returning iak_Key");
  auto* f =
      dynamic_cast<TAdjAmountInvArtCDSFrame*>(NewInvArt(AdjAmountInvArtClass, adjKind, false, EncodeDate(2024, 6, 1)));
  ASSERT_NE(f, nullptr);
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetValue(st12);
  auto quiet = std::make_unique<ModalSteps>();
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  for (const auto& [name, value] :
       {std::pair{"itr_StockKey", st12}, {"itr_TransKind", 49}, {"itr_MatKey", mat}, {"itr_InvCenterKey", center}})
    lines->FieldByName(QString::fromLatin1(name))->SetValue(value);
  lines->FieldByName(QStringLiteral("itr_Amount"))->SetValue(QVariant::fromValue(Currency(2)));
  TField* seriesNum = lines->FindField(QStringLiteral("itr_PriceRefSeriesNum"));
  ASSERT_NE(seriesNum, nullptr) << "the adjustment's form shows the reference";
  QList<int> offered;
  {
    ModalSteps steps;
    PickInTransList(steps, offered, ref);
    const QString raised = seRaised([&] { RequireInvArtsDD().itr_PriceDiffRefEditBtnClick(seriesNum); });
    EXPECT_TRUE(raised.isEmpty()) << raised.toStdString();
  }
  std::set<int> offeredKinds;
  for (int key : offered)
    offeredKinds.insert(
        conn->scalar(QStringLiteral("select itr_TransKind from _InvTranses where itr_Key = ?"), {DbValue(key)})
            .toInt());
  EXPECT_EQ(offeredKinds, (std::set<int>{0, 2})) << "receipts only";
  EXPECT_EQ(SheetFieldInt(lines, "itr_PriceRefKey"), ref);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency()) << "an adjustment starts at 0";
  quiet.reset();
  ModalSteps steps;
  steps.Answer(mrYes);
  lines->Cancel();
  f->Free();
}

VIVUR_ACC_ROADS(AdjAmount);

}  // namespace
