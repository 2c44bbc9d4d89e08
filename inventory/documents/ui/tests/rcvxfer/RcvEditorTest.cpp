// The receipt editor: price parts and the line price following each other
// (and the net price while lines are copied), the parts dropped by an empty
// row or a kind that takes none, the counterparty credits recalculated at
// the save, a saved sheet read back, the free lines' page, and the cost
// document's button.
#include <ostream>
#include "accounting/vouchers/ui/DocDetMngr.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvXferFixture.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/SearchDlg.h"

#include <algorithm>

#include <QLocale>

namespace {

class RcvEditor : public RcvXferEditor {
 protected:
  TRcvInvArtCDSFrame* newReceipt() {
    auto* f = dynamic_cast<TRcvInvArtCDSFrame*>(NewInvArt(0, rcv, false, EncodeDate(2024, 6, 1)));
    EXPECT_NE(f, nullptr);
    if (f)
      set(f->DynCDS.get(), "iart_StockKey", st12);
    return f;
  }
};

// On a line priced 1,000 the parts' row starts at a net price of 1,000;
// transport 100 and a discount of 10 make the price 1,090; a price of 2,000
// then a net price of 1,910. An all-zero row goes with its line's post, a
// kind that takes no parts (20) drops them unasked; while lines are copied
// a part moves the net price, and a negative net price is refused.
TEST_P(RcvEditor, PricePartsAndTheLinePriceFollowEachOther) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  auto quiet = std::make_unique<ModalSteps>();
  addLine(f, 0, 2, 1000, 1, st12, mat, center);
  TOrvaCDS* lines = f->InHandTransesCDS();
  TClientDataSet* parts = f->InvTransPricePartsCDS();
  ASSERT_NE(parts, nullptr);
  parts->Insert();
  EXPECT_EQ(valueOf(parts, "itrpp_FactorPrice"), Currency(1000));
  set(parts, "itrpp_Transport", money(100));
  EXPECT_EQ(valueOf(lines, "itr_Price"), Currency(1100));
  set(parts, "itrpp_Discount", money(10));
  EXPECT_EQ(valueOf(lines, "itr_Price"), Currency(1090));
  parts->Post();
  lines->Post();
  lines->Edit();
  set(lines, "itr_Price", money(2000));
  EXPECT_EQ(valueOf(parts, "itrpp_FactorPrice"), Currency(1910));
  lines->Post();
  // A second row is refused silently.
  EXPECT_EQ(seRaised([&] { parts->Insert(); }), QStringLiteral("<silent>"));
  EXPECT_EQ(parts->RecordCount(), 1);

  // An all-zero row goes with its line, unasked.
  addLine(f, 0, 1, 500, 1, st12, mat, center);
  parts->Insert();
  parts->Post();
  lines->Edit();
  lines->Post();
  EXPECT_EQ(parts->RecordCount(), 0);
  // Kind 20 drops the parts unasked.
  parts->Insert();
  set(parts, "itrpp_Other", money(5));
  parts->Post();
  ASSERT_EQ(parts->RecordCount(), 1);
  if (lines->State() == TDataSetState::dsBrowse)
    lines->Edit();
  quiet.reset();
  {
    // The only question is the price's, which a return does not keep.
    ModalSteps steps;
    steps.Answer(mrYes);
    set(lines, "itr_TransKind", 20);
    EXPECT_EQ(steps.Messages, QStringList{u(SInvKindDropsPrice)});
  }
  EXPECT_EQ(parts->RecordCount(), 0);
  quiet = std::make_unique<ModalSteps>();
  set(lines, "itr_TransKind", 0);
  set(lines, "itr_Price", money(500));
  lines->Post();

  // Copying: a part moves the net price; below zero it is refused.
  ASSERT_TRUE(lines->Locate(QStringLiteral("itr_Price"), QVariant::fromValue(Currency(500)), {}));
  f->CopyingLines = true;
  parts->Insert();
  set(parts, "itrpp_Custom", money(800));
  EXPECT_EQ(valueOf(lines, "itr_Price"), Currency(500));
  EXPECT_EQ(valueOf(parts, "itrpp_FactorPrice"), Currency(-300));
  EXPECT_EQ(seRaised([&] { parts->Post(); }), u(SInvPricePartsNegative));
  parts->Cancel();
  f->CopyingLines = false;
  EXPECT_TRUE(quiet->Messages.isEmpty());
  quiet.reset();
  f->CancelUpdates(true);
  f->Free();
}

// Two lines of general counterparty priced 300 and 700 and one of a
// dedicated counterparty priced 50: after the save the general line's
// credit is 1,000 and the dedicated row's 50; the price parts are stored as
// entered and read back with their net price; a free line on its page.
TEST_P(RcvEditor, TheSaveCreditsTheCounterpartiesAndKeepsThePriceParts) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  TClientDataSet* gen = f->GenOppTransCDS();
  gen->Insert();
  set(gen, "tr_AccKey", acc);
  gen->Post();
  addLine(f, 0, 1, 300, 1, st12, mat, center);
  addLine(f, 0, 1, 700, 1, st12, mat, center, false);
  TClientDataSet* parts = f->InvTransPricePartsCDS();
  parts->Insert();
  set(parts, "itrpp_Transport", money(100));
  set(parts, "itrpp_Discount", money(10));
  parts->Post();
  set(f->InHandTransesCDS(), "itr_Price", money(700));
  f->InHandTransesCDS()->Post();
  addLine(f, 0, 1, 50, 2, st12, mat, center);
  TClientDataSet* ded = f->DedOppTransCDS();
  ded->Insert();
  set(ded, "tr_AccKey", acc);
  ded->Post();
  TClientDataSet* free = f->FreeOppTransesCDS();
  free->Insert();
  set(free, "tr_AccKey", acc);
  set(free, "tr_Deb", money(25));
  free->Post();
  save(f);
  const int art = artOf(sheetKeyOf(f));
  const auto credit = [&](const char* where) {
    return number(
        QStringLiteral("select tr_Cre / 10000 from _Transes where tr_ArtKey = ? and ") + QString::fromLatin1(where),
        {DbValue(art)});
  };
  EXPECT_EQ(credit("tr_InvKind = 0"), 1000);
  EXPECT_EQ(credit("tr_InvKind = 2"), 50);
  EXPECT_EQ(number(QStringLiteral("select tr_Deb / 10000 from _Transes where tr_ArtKey = ? and tr_InvKind is null"),
                   {DbValue(art)}),
            25);
  auto cur = conn->query(QStringLiteral("select itrpp_Transport, itrpp_Discount, itrpp_Custom, itr_Price from "
                                        "_InvTransPriceParts inner join _InvTranses on itrpp_InvTransKey = itr_Key "
                                        "where itr_ArtKey = ?"),
                         {DbValue(art)});
  ASSERT_TRUE(cur->next());
  EXPECT_EQ(cur->value(0).toCurrency(), Currency(100));
  EXPECT_EQ(cur->value(1).toCurrency(), Currency(10));
  EXPECT_EQ(cur->value(2).toCurrency(), Currency(0));
  EXPECT_EQ(cur->value(3).toCurrency(), Currency(700));
  EXPECT_FALSE(cur->next());
  cur.reset();
  // Read back, after the save and in a fresh editor: the line of 700 shows
  // its net price, the lines without parts show none (not another line's).
  const auto partsOf = [](TRcvInvArtCDSFrame* editor, int price) {
    TOrvaCDS* lines = editor->InHandTransesCDS();
    EXPECT_TRUE(lines->Locate(QStringLiteral("itr_Price"), QVariant::fromValue(Currency(price)), {})) << price;
    TClientDataSet* parts = editor->InvTransPricePartsCDS();
    QStringList rows;
    for (parts->First(); !parts->Eof(); parts->Next())
      rows << QString::number(valueOf(parts, "itrpp_FactorPrice").raw() / 10000);
    return rows.join(QLatin1Char(','));
  };
  auto* again = dynamic_cast<TRcvInvArtCDSFrame*>(OpenInvArtByKey(sheetKeyOf(f), false));
  ASSERT_NE(again, nullptr);
  const std::pair<int, const char*> shown[] = {{700, "610"}, {300, ""}, {50, ""}, {700, "610"}};
  for (TRcvInvArtCDSFrame* editor : {f, again})
    for (const auto& [price, parts] : shown)
      EXPECT_EQ(partsOf(editor, price), QString::fromLatin1(parts)) << (editor == f ? "saved" : "opened") << price;
  again->Free();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_OrgArtKey = ? and tr_InvKind is null"),
                   {DbValue(art)}),
            1);
  EXPECT_EQ(f->FreeOppTransesCDS()->RecordCount(), 1);
  ASSERT_NE(f->FreeLinesGrid(), nullptr);
  EXPECT_TRUE(f->ts_FreeTranses->TabVisible());
  f->Free();
}

// The bars of a receipt's free lines and of a transfer's counter lines
// take clicks (and the keys their key maps send to them) on a user's new
// sheet, and turn grey with its insert button once the sheet is saved.
TEST_P(RcvEditor, TheFreeAndCounterLinesBarsServeAnEditableSheet) {
  TRcvInvArtCDSFrame* receipt = newReceipt();
  ASSERT_NE(receipt, nullptr);
  auto* transfer = dynamic_cast<TXferInvArtCDSFrame*>(NewInvArt(5, xfer, false, EncodeDate(2024, 6, 1)));
  ASSERT_NE(transfer, nullptr);
  const struct {
    const char* what;
    TToolBar* bar;
    TToolButton* insert;
  } cases[] = {{"receipt's free lines", receipt->tb_FreeTranses, receipt->btn_FTInsert},
               {"transfer's counter lines", transfer->tb_XOTranses, transfer->btn_XOTInsert}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.bar && c.insert);
    EXPECT_TRUE(c.bar->Enabled());
    EXPECT_TRUE(c.insert->Enabled());
  }
  EXPECT_TRUE(transfer->CancelUpdates(true));
  transfer->Free();
  TClientDataSet* gen = receipt->GenOppTransCDS();
  gen->Insert();
  set(gen, "tr_AccKey", acc);
  gen->Post();
  addLine(receipt, 0, 1, 300, 1, st12, mat, center);
  save(receipt);
  ASSERT_TRUE(receipt->IsReadOnly());
  EXPECT_FALSE(receipt->btn_FTInsert->Enabled());
  receipt->Free();
}

// The free lines' page: the orders debits before credits and by account
// within each side (ties in their order, the same order numbers given out
// again, an ordered page said so and left alone), the renumbering, the jump
// to a row number and the search with its repeat.
TEST_P(RcvEditor, TheFreeLinesAreOrderedJumpedAndSearched) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  const int low = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "cash"}});
  TClientDataSet* free = f->FreeOppTransesCDS();
  ASSERT_NE(free, nullptr);
  // "cre10" is the credit of 10 on the stock account (3), "deb20" the
  // debit of 20 on cash (1); each described by its name.
  const struct {
    const char* name;
    int account;
    const char* side;
    int amount;
  } rows[] = {{"cre10", acc, "tr_Cre", 10},
              {"deb20", low, "tr_Deb", 20},
              {"deb30", acc, "tr_Deb", 30},
              {"cre40", low, "tr_Cre", 40},
              {"deb50", acc, "tr_Deb", 50}};
  for (const auto& r : rows) {
    free->Append();
    set(free, "tr_AccKey", r.account);
    set(free, r.side, money(r.amount));
    set(free, "tr_Desc", QString::fromLatin1(r.name));
    free->Post();
  }
  ASSERT_EQ(free->RecordCount(), 5);
  // In the table's order, 1,024 apart.
  for (size_t i = 0; i < std::size(rows); ++i) {
    ASSERT_TRUE(free->Locate(QStringLiteral("tr_Desc"), QString::fromLatin1(rows[i].name), {}));
    free->Edit();
    set(free, "tr_Order", int(1024 * (i + 1)));
    free->Post();
  }
  const auto shown = [&] {
    QStringList out;
    for (free->First(); !free->Eof(); free->Next())
      out << free->FieldByName(QStringLiteral("tr_Desc"))->AsString();
    return out;
  };
  const auto orders = [&] {
    std::vector<int> out;
    for (free->First(); !free->Eof(); free->Next())
      out.push_back(free->FieldByName(QStringLiteral("tr_Order"))->AsInteger());
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<int> given = orders();
  ASSERT_NE(f->mi_FTOrderByIsCre, nullptr);
  const struct {
    const char* what;
    TMenuItem* item;
    TModalResult answer;
    QStringList after;
    bool alreadySorted;
  } cases[] = {
      {"by side, refused", f->mi_FTOrderByIsCre, mrNo, {"cre10", "deb20", "deb30", "cre40", "deb50"}, false},
      {"by side", f->mi_FTOrderByIsCre, mrYes, {"deb20", "deb30", "deb50", "cre10", "cre40"}, false},
      {"by side again", f->mi_FTOrderByIsCre, mrYes, {"deb20", "deb30", "deb50", "cre10", "cre40"}, true},
      {"by account within each side", f->mi_FTOrderByAcc, mrYes, {"deb20", "deb30", "deb50", "cre40", "cre10"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModalSteps steps;
    if (!c.alreadySorted)
      steps.Answer(c.answer);
    else
      steps.Answer(mrOk);
    c.item->Click();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages.first(), c.alreadySorted ? u(SDocAlreadySorted) : u(SDocConfirmSort));
    EXPECT_EQ(shown(), c.after);
    EXPECT_EQ(orders(), given) << "the order numbers are the lines' own";
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->mi_FTReorder->Click();
    EXPECT_EQ(steps.Messages, QStringList{u(SDocConfirmRenumber)});
    EXPECT_EQ(shown(), (QStringList{"deb20", "deb30", "deb50", "cre40", "cre10"}));
  }
  const struct {
    int from;
    bool relative;
    int count;  // negative: the second choice of the page
    int to;
  } jumps[] = {{1, false, 3, 3}, {1, false, -1, 5}, {5, true, -2, 3}, {2, true, 1, 3}};
  for (const auto& c : jumps) {
    free->SetRecNo(c.from);
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TRecNumLocateDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->PageCtrl->SetActivePage(c.relative ? d->ts_JumpRel : d->ts_JumpAbs);
      (c.relative ? d->edt_Jump : d->edt_RecNum)->SetAsInteger(std::abs(c.count));
      (c.relative ? d->rg_JumpType : d->rg_CountType)->SetItemIndex(c.count < 0 ? 1 : 0);
      form->SetModalResult(mrOk);
    });
    f->btn_FTJump->Click();
    EXPECT_EQ(free->RecNo(), c.to) << c.from << (c.relative ? " by " : " to ") << c.count;
  }
  free->First();
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TSearchDlg*>(form);
      ASSERT_NE(d, nullptr);
      ASSERT_NE(d->SelectedField(), nullptr);
      EXPECT_EQ(d->SelectedField()->FieldName, QStringLiteral("tr_Desc"));
      d->edt_SearchStr->SetText(QStringLiteral("cre"));
      form->SetModalResult(mrOk);
    });
    f->mi_FTFind->Click();
  }
  EXPECT_EQ(free->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("cre40"));
  {
    ModalSteps quiet;
    f->mi_FTFindNext->Click();
  }
  EXPECT_EQ(free->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("cre10"));
  // Saved in the order shown; the order items then wait for an editable
  // sheet.
  save(f);
  ASSERT_TRUE(f->IsReadOnly());
  QStringList stored;
  auto cur = conn->query(QStringLiteral("select tr_Desc from _Transes where tr_OrgArtKey = ? and tr_InvKind is null "
                                        "order by tr_Order"),
                         {DbValue(artOf(sheetKeyOf(f)))});
  while (cur->next())
    stored << cur->value(0).toString();
  cur.reset();
  EXPECT_EQ(stored, (QStringList{"deb20", "deb30", "deb50", "cre40", "cre10"}));
  {
    ModalSteps none;
    f->mi_FTOrderByIsCre->Click();
    EXPECT_TRUE(none.Messages.isEmpty());
  }
  f->Free();
}

// The receipt of the credits' example, with a free-counterparty line whose
// price parts take it from 1,000 to 1,090 and then to 2,000 (net 1,910),
// saved and printed from its editor's print button on the shipped column
// set: the PDF shows the sheet's number and warehouse, every line's goods,
// amount and price, and the sums of the amounts and prices.
TEST_P(RcvEditor, TheSavedReceiptPrintsItsLines) {
  conn->execute(QStringLiteral("update _Stocks set st_Name = ? where st_Key = ?"),
                {DbValue(u("انبار مركزي")), DbValue(st12)});
  conn->execute(QStringLiteral("update _Mats set mat_Name = ? where mat_Key = ?"), {DbValue(u("پيچ")), DbValue(mat)});
  const QString goodsCode =
      conn->scalar(QStringLiteral("select mat_Code from _Mats where mat_Key = ?"), {DbValue(mat)}).toString();
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  TClientDataSet* gen = f->GenOppTransCDS();
  gen->Insert();
  set(gen, "tr_AccKey", acc);
  gen->Post();
  addLine(f, 0, 1, 300, 1, st12, mat, center);
  addLine(f, 0, 2, 700, 1, st12, mat, center);
  addLine(f, 0, 3, 50, 2, st12, mat, center);
  TClientDataSet* ded = f->DedOppTransCDS();
  ded->Insert();
  set(ded, "tr_AccKey", acc);
  ded->Post();
  addLine(f, 0, 4, 1000, 0, st12, mat, center, false);
  TClientDataSet* parts = f->InvTransPricePartsCDS();
  parts->Insert();
  set(parts, "itrpp_Transport", money(100));
  set(parts, "itrpp_Discount", money(10));
  EXPECT_EQ(valueOf(f->InHandTransesCDS(), "itr_Price"), Currency(1090));
  parts->Post();
  set(f->InHandTransesCDS(), "itr_Price", money(2000));
  EXPECT_EQ(valueOf(parts, "itrpp_FactorPrice"), Currency(1910));
  f->InHandTransesCDS()->Post();
  TClientDataSet* free = f->FreeOppTransesCDS();
  free->Insert();
  set(free, "tr_AccKey", acc);
  set(free, "tr_Cre", money(2000));
  free->Post();
  {
    // Unsaved, the sheet has no number to print by: nothing prints (an
    // open range would be the kind's whole year).
    TPrnTemplate* t = f->CreatePrnTemplate();
    EXPECT_EQ(seRaised([&] { f->PreparePrnTemplate(t); }), QStringLiteral("<silent>"));
    t->Free();
  }
  save(f);
  const int art = artOf(sheetKeyOf(f));
  EXPECT_EQ(number(QStringLiteral("select tr_Cre / 10000 from _Transes where tr_ArtKey = ? and tr_InvKind = 0"),
                   {DbValue(art)}),
            1000);
  EXPECT_EQ(number(QStringLiteral("select tr_Cre / 10000 from _Transes where tr_ArtKey = ? and tr_InvKind = 2"),
                   {DbValue(art)}),
            50);
  const int num = number(QStringLiteral("select iart_Num from _InvArts where iart_ArtKey = ?"), {DbValue(art)});
  ASSERT_TRUE(f->btn_Print->Visible());
  const QString text = printedSheet(f, "receipt.pdf");
  for (const QString& shown : {u("برگه ورود كالا"), u("شماره برگه"), QString::number(num), u("انبار مركزي"), u("پيچ"),
                               goodsCode, QStringLiteral("300"), QStringLiteral("700"), QStringLiteral("50"),
                               QStringLiteral("2,000"), QStringLiteral("10"), QStringLiteral("3,050")})
    EXPECT_TRUE(text.contains(letters(shown))) << shown.toStdString() << "\n" << text.toStdString();
  // One row a line, amount beside price, in the editor's order (itr_Order).
  QStringList rows;
  auto cur = conn->query(
      QStringLiteral("select itr_Amount, itr_Price from _InvTranses where itr_ArtKey = ? order by itr_Order"),
      {DbValue(art)});
  while (cur->next())
    rows << QString::number(cur->value(0).toCurrency().raw() / 10000) +
                QLocale(QLocale::English).toString(cur->value(1).toCurrency().raw() / 10000) + QStringLiteral("/00");
  cur.reset();
  ASSERT_EQ(rows.size(), 4);
  int at = -1;
  for (const QString& row : rows) {
    const int next = text.indexOf(letters(row));
    EXPECT_GT(next, at) << row.toStdString() << "\n" << text.toStdString();
    at = next;
  }
  f->Free();
}

// A price-parts row whose line is another sheet's, sent with this sheet's
// save: the server refuses the save and neither line gets the parts.
TEST_P(RcvEditor, PricePartsNamingAnotherSheetsLineAreRefusedByTheServer) {
  TRcvInvArtCDSFrame* other = newReceipt();
  ASSERT_NE(other, nullptr);
  addLine(other, 0, 1, 400, 1, st12, mat, center);
  TClientDataSet* gen = other->GenOppTransCDS();
  gen->Insert();
  set(gen, "tr_AccKey", acc);
  gen->Post();
  save(other);
  const int foreignLine = other->InHandTransesCDS()->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
  ASSERT_GT(foreignLine, 0);
  other->Free();

  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  addLine(f, 0, 1, 300, 1, st12, mat, center);
  gen = f->GenOppTransCDS();
  gen->Insert();
  set(gen, "tr_AccKey", acc);
  gen->Post();
  save(f);
  const int ownLine = f->InHandTransesCDS()->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
  if (!f->IsEditing())
    f->ToggleEditMode();
  TClientDataSet* parts = f->InvTransPricePartsCDS();
  parts->Insert();
  set(parts, "itrpp_Transport", money(5));
  SheetWriteField(SheetField(parts, "itrpp_InvTransKey"), foreignLine);
  parts->Post();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(f->ApplyUpdates());
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(u("خطاي سطح دستيابي كاربر به اطلاعات."))) << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTransPriceParts where itrpp_InvTransKey in (?, ?)"),
                   {DbValue(foreignLine), DbValue(ownLine)}),
            0);
  // The same row on its own line is saved.
  f->CancelUpdates(true);
  if (!f->IsEditing())
    f->ToggleEditMode();
  parts = f->InvTransPricePartsCDS();
  parts->Insert();
  set(parts, "itrpp_Transport", money(5));
  parts->Post();
  {
    ModalSteps quiet;
    EXPECT_TRUE(f->ApplyUpdates());
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTransPriceParts where itrpp_InvTransKey = ?"),
                   {DbValue(ownLine)}),
            1);
  f->Free();
}

// The cost document's button shows once the cost module gives its
// importer; on a saved sheet it hands the receipt lines (kinds below 6)
// in line order, after the question of a centre without detail.
TEST_P(RcvEditor, TheReceiptLinesGoToTheCostImporter) {
  std::vector<int> handed;
  int handedDet = -1;
  RegisterCostArtImporter([&](const std::vector<int>& keys, int det, int, TDateTime) {
    handed = keys;
    handedDet = det;
  });
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  addLine(f, 0, 1, 300, 1, st12, mat, center);
  addLine(f, 0, 2, 400, 1, st12, mat, center);
  save(f);
  ASSERT_TRUE(f->btn_ConvertToCostArt->Visible());
  ASSERT_TRUE(f->btn_ConvertToCostArt->Enabled());
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    f->btn_ConvertToCostArt->Click();
    EXPECT_EQ(steps.Messages, QStringList{u(SRcvCenterWithoutDet)});
  }
  EXPECT_TRUE(handed.empty());
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->btn_ConvertToCostArt->Click();
  }
  const int art = artOf(sheetKeyOf(f));
  std::vector<int> stored;
  auto cur = conn->query(QStringLiteral("select itr_Key from _InvTranses where itr_ArtKey = ? order by itr_Order"),
                         {DbValue(art)});
  while (cur->next())
    stored.push_back(cur->value(0).toInt());
  EXPECT_EQ(handed, stored);
  EXPECT_EQ(handedDet, 0);
  f->Free();
}

VIVUR_ACC_ROADS(RcvEditor);

}  // namespace
