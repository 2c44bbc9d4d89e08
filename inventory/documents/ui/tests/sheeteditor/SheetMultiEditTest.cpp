// The bulk change of sheet lines from the editor's command: the attributes
// the dialog offers by the sheet class and the goods-amount right, and one
// attribute set in the marked lines only (a price only where the kind takes
// a typed one), each line passing the line rules on its post.
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/ui/InvArtMultiTransEditor.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/ui/StdCtrls.h"

namespace {

class SheetMultiEdit : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterInvArtMultiTransEditor();
    allowCenters();
    giveGoodsStockAccount();
  }
  void TearDown() override {
    TBaseInvArtCDSFrame::MultiTransEditor = nullptr;
    SheetEditor::TearDown();
  }
  static QStringList entries(TInvArtMultiEditDlg* d) {
    QStringList all;
    for (int i = 0; i < d->cmb_EditKind->Items()->Count(); ++i)
      all << d->cmb_EditKind->Items()->Strings(i);
    return all;
  }
};

// On an issue sheet the goods-amount right decides whether kinds, goods,
// warehouses, batches and amounts are offered; unit prices and the
// estimate belong to other classes.
TEST_P(SheetMultiEdit, TheDialogOffersTheAttributesTheClassAndRightAllow) {
  struct TCase {
    bool Right;
    QStringList Want;
  } cases[] = {
      {true, {u("نوع رخداد"), u("کالا"), u("انبار"), u("مرکز"), u("بچ"), u("مقدار"), u("شرح"), u("شرح لاتين")}},
      {false, {u("مرکز"), u("شرح"), u("شرح لاتين")}}};
  for (const TCase& c : cases) {
    if (c.Right)
      withoutFacilities({});
    else
      withoutFacilities({FacInvArtGoodsAmounts});
    allowCenters();
    TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
    f->ToggleEditMode();
    ModalSteps answers;
    answers.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtMultiEditDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->GetText(), u(SIAMultiEditCaption));
      EXPECT_EQ(d->lbl_Count->Caption(), u(SIAMultiEditCurrent));
      EXPECT_EQ(entries(d), c.Want) << c.Right;
      d->SetModalResult(mrCancel);
    });
    ASSERT_NE(f->mi_MultiEdit, nullptr);
    f->mi_MultiEdit->Click();
    f->ToggleEditMode();
    f->Free();
  }
  withoutFacilities({});
}

// Two of three lines marked: the chosen attribute changes in those two.
TEST_P(SheetMultiEdit, OneAttributeChangesInTheMarkedLinesOnly) {
  const int t0 = goodsLine(s4, 1, 6), t1 = goodsLine(s4, 2, 6), t2 = goodsLine(s4, 3, 6);
  struct TCase {
    const char* Entry;
    std::function<void(TInvArtMultiEditDlg*)> Fill;
    const char* Field;
    QString Want;
  } cases[] = {
      {"مقدار", [](TInvArtMultiEditDlg* d) { d->edt_Amount->SetText(QStringLiteral("4")); }, "itr_Amount",
       QStringLiteral("4")},
      {"شرح", [](TInvArtMultiEditDlg* d) { d->edt_Desc->SetText(QStringLiteral("bulk")); }, "tr_Desc",
       QStringLiteral("bulk")},
      {"نوع رخداد",
       [](TInvArtMultiEditDlg* d) { d->cmb_TransKind->SetItemIndex(d->cmb_TransKind->Items()->Count() - 1); },
       "itr_TransKind", QStringLiteral("8")},
  };
  for (const TCase& c : cases) {
    TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
    f->ToggleEditMode();
    TOrvaCDS* lines = f->InHandTransesCDS();
    ASSERT_EQ(lines->RecordCount(), 3);
    const auto valueOf = [&](int trans) {
      EXPECT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
      return lines->FieldByName(QString::fromLatin1(c.Field))->AsString();
    };
    const QString before = valueOf(t2);
    for (int trans : {t0, t1}) {
      ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
      f->GetDetGrid()->SelectedRows()->Select(lines->GetBookmark(), true);
    }
    ModalSteps answers;
    answers.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtMultiEditDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->lbl_Count->Caption(), u(SIAMultiEditMarked) + QStringLiteral("2"));
      d->cmb_EditKind->SetItemIndex(d->cmb_EditKind->Items()->IndexOf(u(c.Entry)));
      d->cmb_EditKindChange(nullptr);
      c.Fill(d);
      d->SetModalResult(mrOk);
    });
    f->mi_MultiEdit->Click();
    EXPECT_EQ(answers.Unexpected, QStringList());
    EXPECT_EQ(valueOf(t0), c.Want) << c.Entry;
    EXPECT_EQ(valueOf(t1), c.Want) << c.Entry;
    EXPECT_EQ(valueOf(t2), before) << c.Entry << ": not marked";
    EXPECT_EQ(f->MarkedLineCount(), 0);
    f->CancelUpdates(true);
    f->ToggleEditMode();
    f->Free();
  }
}

// A refused value keeps the dialog open with its values: an empty batch
// asks whether the lines lose their batch (No), a zero amount is refused.
TEST_P(SheetMultiEdit, ARefusedValueKeepsTheDialogOpen) {
  struct TCase {
    const char* Entry;
    std::function<void(TInvArtMultiEditDlg*)> Fill;
    const char* Said;
    TModalResult Answer;
  } cases[] = {{"بچ", [](TInvArtMultiEditDlg* d) { d->edt_BatchCode->SetText(QString()); }, SIAMultiEditNoBatch, mrNo},
               {"مقدار", [](TInvArtMultiEditDlg* d) { d->edt_Amount->SetText(QStringLiteral("0")); },
                SIAMultiEditNoAmount, mrOk}};
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  f->ToggleEditMode();
  for (const TCase& c : cases) {
    TInvArtMultiEditDlg* dlg = nullptr;
    ModalSteps answers;
    answers
        .Then([&](TCustomForm* form) {
          dlg = dynamic_cast<TInvArtMultiEditDlg*>(form);
          ASSERT_NE(dlg, nullptr);
          dlg->cmb_EditKind->SetItemIndex(dlg->cmb_EditKind->Items()->IndexOf(u(c.Entry)));
          dlg->cmb_EditKindChange(nullptr);
          c.Fill(dlg);
          dlg->SetModalResult(mrOk);
        })
        .Answer(c.Answer)
        .Then([&](TCustomForm* form) {
          EXPECT_EQ(form, dlg) << c.Entry << ": still open";
          form->SetModalResult(mrCancel);
        });
    f->mi_MultiEdit->Click();
    EXPECT_EQ(answers.Messages, QStringList{u(c.Said)}) << c.Entry;
  }
  f->ToggleEditMode();
  f->Free();
}

// A unit price from its source times the line's amount: the last incoming
// price is an opening stock's only without receipts, the highest of them
// all, each also net of the line's costs, the standard price of the sheet's
// date, the normal price; with no
// line marked only the current one changes, and a kind whose price the
// sheet computes keeps it.
TEST_P(SheetMultiEdit, AUnitPriceComesFromItsSource) {
  const auto setLine = [&](int trans, int price, int amount) {
    conn->execute(QStringLiteral("update _InvTranses set itr_Price = ?, itr_Amount = ? where itr_TransKey = ?"),
                  {DbValue(Currency(price)), DbValue(Currency(amount)), DbValue(trans)});
  };
  // Opening stock, which names no centre: 10 a unit.
  const int opening = goodsLine(s5, 1, 0);
  conn->execute(QStringLiteral("update _InvTranses set itr_TransKind = 37, itr_InvCenterKey = null where "
                               "itr_TransKey = ?"),
                {DbValue(opening)});
  setLine(opening, 30, 3);
  conn->execute(QStringLiteral("update _Mats set mat_NormalUnitPrice = ?"), {DbValue(Currency(7))});
  conn->execute(QStringLiteral("insert into _MatStdPrices (msp_MatKey, msp_UnitPrice, msp_Date) values (?, ?, ?), "
                               "(?, ?, ?)"),
                {DbValue(mat), DbValue(Currency(9)), DbValue::fromDateTime(EncodeDate(2024, 1, 1)), DbValue(mat),
                 DbValue(Currency(99)), DbValue::fromDateTime(EncodeDate(2030, 1, 1))});
  const int t0 = goodsLine(s4, 1, 0), t1 = goodsLine(s4, 2, 0), sale = goodsLine(s4, 3, 7);
  setLine(t0, 0, 2);
  struct TCase {
    int Source;
    bool WithReceipt;
    int Want;  // the price of the two units of t0
  } cases[] = {{1, false, 20},
               {1, true, 40},
               {2, true, 40},
               {5, true, 18},
               {6, true, 14},
               // Net of the receipt's costs (30 transport less 2 discount):
               // 6 a unit last, the opening stock's 10 the highest.
               {3, true, 12},
               {4, true, 20}};
  for (const TCase& c : cases) {
    if (c.WithReceipt &&
        conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ?"), {DbValue(artOf(s1))})
                .toInt() == 0)
      setLine(goodsLine(s1, 1, 0), 40, 2);  // a receipt: 20 a unit
    if ((c.Source == 3 || c.Source == 4) &&
        conn->scalar(QStringLiteral("select count(*) from _InvTransPriceParts")).toInt() == 0)
      conn->execute(QStringLiteral("insert into _InvTransPriceParts (itrpp_InvTransKey, itrpp_Transport, "
                                   "itrpp_Discount) select itr_Key, ?, ? from _InvTranses where itr_ArtKey = ?"),
                    {DbValue(Currency(30)), DbValue(Currency(2)), DbValue(artOf(s1))});
    TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
    f->ToggleEditMode();
    TOrvaCDS* lines = f->InHandTransesCDS();
    f->MultiEditParams.EditKind = 6;
    f->MultiEditParams.UnitPriceKind = c.Source;
    for (int trans : {t0, sale}) {
      ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
      TInvArtMultiTransEditor(f, 0).Run();
    }
    const auto priceOf = [&](int trans) {
      EXPECT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
      return lines->FieldByName(QStringLiteral("itr_Price"))->AsCurrency();
    };
    EXPECT_EQ(priceOf(t0), Currency(c.Want)) << c.Source << " " << c.WithReceipt;
    EXPECT_EQ(priceOf(t1), Currency(0)) << "not the current line";
    EXPECT_EQ(priceOf(sale), Currency(0)) << "a sale's price is the sheet's";
    f->CancelUpdates(true);
    f->ToggleEditMode();
    f->Free();
  }
}

// A line the change would break is refused by its post: the user is asked
// whether to go on with the others; the refused lines keep their values.
TEST_P(SheetMultiEdit, ALineThatFailsAsksWhetherToGoOn) {
  const int t0 = goodsLine(s4, 1, 6), t1 = goodsLine(s4, 2, 6);
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  for (int trans : {t0, t1}) {
    ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
    f->GetDetGrid()->SelectedRows()->Select(lines->GetBookmark(), true);
  }
  // A sale without a centre is refused.
  f->MultiEditParams.EditKind = 3;
  f->MultiEditParams.CenterKey = 0;
  {
    ModalSteps answers;
    answers.Answer(mrYes).Answer(mrYes);
    TInvArtMultiTransEditor(f, 2).Run();
    ASSERT_EQ(answers.Messages.size(), 2);
    EXPECT_TRUE(answers.Messages[0].startsWith(u("اصلاح يكباره اطلاعات با خطا مواجه شد.")));
    EXPECT_TRUE(answers.Messages[0].contains(u(SInvLineNoCenter)));
  }
  for (int trans : {t0, t1}) {
    ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_InvCenterKey"))->AsInteger(), center) << trans;
  }
  EXPECT_EQ(lines->State(), TDataSetState::dsBrowse);
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

// Five marked lines, one of goods the new warehouse does not hold: that
// one is refused with the question and keeps its warehouse, the others
// move; then each takes the description its kind's rule gives it.
TEST_P(SheetMultiEdit, FiveMarkedLinesTakeTheWarehouseAndTheRulesDescription) {
  const int nut = key(
      "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) select '0108', 'nut', mat_Unit, mat_FinPatKey "
      "from _Mats where mat_Key = ? returning mat_Key",
      {DbValue(mat)});
  for (const auto& [goods, stock] : {std::pair{mat, st12}, std::pair{mat, st15}, std::pair{nut, st12}})
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(goods), DbValue(stock)});
  onlyDescRules({{1 << 1, "out ((9))"}});
  std::vector<int> trans;
  for (int i = 1; i <= 5; ++i)
    trans.push_back(goodsLine(s4, i, 6));
  conn->execute(QStringLiteral("update _InvTranses set itr_MatKey = ? where itr_TransKey = ?"),
                {DbValue(nut), DbValue(trans.back())});
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  const auto markAll = [&] {
    for (int t : trans) {
      ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), t, {}));
      f->GetDetGrid()->SelectedRows()->Select(lines->GetBookmark(), true);
    }
  };
  const auto column = [&](const char* name) {
    QStringList got;
    for (int t : trans) {
      EXPECT_TRUE(lines->Locate(QStringLiteral("tr_Key"), t, {}));
      got << lines->FieldByName(QString::fromLatin1(name))->AsString();
    }
    return got;
  };
  markAll();
  f->MultiEditParams.EditKind = 2;
  f->MultiEditParams.StockKey = st15;
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    TInvArtMultiTransEditor(f, 5).Run();
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_TRUE(answers.Messages[0].startsWith(u("اصلاح يكباره اطلاعات با خطا مواجه شد.")));
    EXPECT_TRUE(answers.Messages[0].contains(u(SIAMultiEditStockNotOfMat)));
  }
  const QString a = QString::number(st15), b = QString::number(st12);
  EXPECT_EQ(column("itr_StockKey"), QStringList({a, a, a, a, b}));
  markAll();
  f->MultiEditParams.EditKind = 7;
  f->MultiEditParams.DescKind = 1;
  {
    ModalSteps answers;
    TInvArtMultiTransEditor(f, 5).Run();
    EXPECT_EQ(answers.Messages, QStringList());
  }
  EXPECT_EQ(column("tr_Desc"), QStringList({"out bolt", "out bolt", "out bolt", "out bolt", "out nut"}));
  EXPECT_EQ(f->MarkedLineCount(), 0) << "the marks are cleared";
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

VIVUR_ACC_ROADS(SheetMultiEdit);

}  // namespace
