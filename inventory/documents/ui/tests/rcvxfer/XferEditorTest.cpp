// The transfer editor: counter lines filled from their transfer line, one
// for a transfer without price change and several for one with it, the
// kinds kept in pairs, the stock account found for the counter line's
// warehouse, a saved sheet read back with its counter lines under the
// server's keys, and the counter lines inserted into another warehouse
// for marked lines with the closing message.
#include <ostream>
#include "client/AccHU.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvStdDescDlg.h"
#include "inventory/documents/ui/XferTransGenerator.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvXferFixture.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/SearchDlg.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>
#include <algorithm>

namespace {

class XferEditor : public RcvXferEditor {
 protected:
  void SetUp() override {
    RcvXferEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Ten units in the central warehouse before the transfers.
    goodsLine(s1, 9, 0, 0, Currency(10));
  }
  TXferInvArtCDSFrame* newTransfer() {
    auto* f = dynamic_cast<TXferInvArtCDSFrame*>(NewInvArt(5, xfer, false, EncodeDate(2024, 6, 1)));
    EXPECT_NE(f, nullptr);
    if (f)
      set(f->DynCDS.get(), "iart_StockKey", st12);
    return f;
  }
  // A counter line of the current line into the warehouse.
  static void addCounter(TXferInvArtCDSFrame* f, int stock, int amount = 0) {
    TClientDataSet* xo = f->XOTransesCDS();
    xo->Insert();
    set(xo, "itr_StockKey", stock);
    if (amount)
      set(xo, "itr_Amount", money(amount));
    xo->Post();
  }
  // The central warehouse's operational lines of the year for the
  // write-down: goods by code 0201 (normal price 0), 0202 (book value above
  // normal × amount), 0203 (equal), 0204 of specific identification with
  // two lots, one partly consumed; the fixture's goods above its normal
  // price of 1,234.5678 on 2.5 units.
  struct Books {
    int zero = 0, above = 0, equal = 0, lots = 0, lot1 = 0, lot2 = 0;
  };
  Books books() {
    // A goods item of the fixture's pattern (first in, first out) by code,
    // and one of specific identification.
    const auto goods = [&](const char* code, const char* normal, int pattern = 0) {
      const int k =
          key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_NormalUnitPrice) select ?, "
              "'g', mat_Unit, ?, ? from _Mats where mat_Key = ? returning mat_Key",
              {DbValue(QString::fromLatin1(code)),
               DbValue(pattern ? pattern
                               : conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"),
                                              {DbValue(mat)})
                                     .toInt()),
               DbValue(Currency::fromString(QString::fromLatin1(normal))), DbValue(mat)});
      return k;
    };
    conn->execute(QStringLiteral("update _Mats set mat_NormalUnitPrice = ? where mat_Key = ?"),
                  {DbValue(Currency::fromString(QStringLiteral("1234.5678"))), DbValue(mat)});
    const int spDet =
        key("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (9, 'lots', 4) returning mfp_Key");
    conn->execute(
        QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind) values (?, ?, 0)"),
        {DbValue(spDet), DbValue(acc)});
    const int zero = goods("0201", "0"), above = goods("0202", "33.3333"), equal = goods("0203", "33.3333");
    const int lots = goods("0204", "100", spDet);
    // Lines of an operational sheet in the central warehouse: goods, kind,
    // amount, price, the lot it takes from; their keys.
    const int in = sheet(plain, EncodeDate(2024, 4, 1), 1, st12, 1, 9);
    conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(artOf(in))});
    int order = 0;
    const auto book = [&](int goodsKey, int kind, const char* amount, const char* price, int lot = 0) {
      const int trans = goodsLine(in, ++order, kind, 0, Currency::fromString(QString::fromLatin1(amount)));
      conn->execute(QStringLiteral("update _InvTranses set itr_MatKey = ?, itr_Price = ?, itr_PriceRefKey = ? where "
                                   "itr_TransKey = ?"),
                    {DbValue(goodsKey), DbValue(Currency::fromString(QString::fromLatin1(price))),
                     lot ? DbValue(lot) : DbValue::fromVariant(QVariant()), DbValue(trans)});
      return number(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(trans)});
    };
    book(mat, 0, "2.5", "5000");
    book(zero, 0, "4", "100");
    book(above, 0, "3", "100");  // 100 > 33.3333 × 3 = 99.9999
    book(equal, 0, "3", "99.9999");
    const int lot1 = book(lots, 0, "2", "500"), lot2 = book(lots, 0, "2", "500");
    book(lots, 6, "1", "250", lot1);  // lot 1: 1 left at 250 > 100
    // Goods, not services: what the set and range choices read.
    conn->execute(QStringLiteral("update _Mats set mat_IsService = 1 where mat_Key in (?, ?, ?, ?, ?)"),
                  {DbValue(mat), DbValue(zero), DbValue(above), DbValue(equal), DbValue(lots)});
    return {zero, above, equal, lots, lot1, lot2};
  }
  // The pairs a run of the write-down added: each transfer line's goods and
  // the lot it refers to.
  std::vector<std::pair<int, int>> writtenDown(TXferInvArtCDSFrame* f) {
    std::vector<std::pair<int, int>> out;
    TOrvaCDS* lines = f->InHandTransesCDS();
    for (lines->First(); !lines->Eof(); lines->Next()) {
      TField* ref = lines->FieldByName(QStringLiteral("itr_PriceRefKey"));
      out.emplace_back(lines->FieldByName(QStringLiteral("itr_MatKey"))->AsInteger(),
                       ref->IsNull() ? 0 : ref->AsInteger());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  int stockIn(int st) {
    return number(
        QStringLiteral("select coalesce(sum(case when itr_TransKind between 6 and 17 or itr_TransKind in (44, "
                       "45) then -itr_Amount else itr_Amount end), 0) / 10000 from _InvTranses where "
                       "itr_StockKey = ?"),
        {DbValue(st)});
  }
};

// A kind-44 line takes one counter line (a second is refused silently),
// filled from the line and posted with the stock account of its own
// warehouse; a kind-45 line takes two into two warehouses; the kinds stay
// paired. Saved and read back, the counter lines hang under their lines by
// the server's keys, and the stock per warehouse is an independent sum.
TEST_P(XferEditor, CounterLinesFollowTheirTransferLinesIntoOtherWarehouses) {
  const int before12 = stockIn(st12), before15 = stockIn(st15);
  TXferInvArtCDSFrame* f = newTransfer();
  ASSERT_NE(f, nullptr);
  addLine(f, 44, 3, 0, -1, st12, mat, 0);
  TClientDataSet* xo = f->XOTransesCDS();
  ASSERT_NE(xo, nullptr);
  xo->Insert();
  EXPECT_EQ(xo->FieldByName(QStringLiteral("itr_TransKind"))->AsInteger(), 46);
  EXPECT_EQ(xo->FieldByName(QStringLiteral("itr_StockKey"))->AsInteger(), st12);
  EXPECT_EQ(xo->FieldByName(QStringLiteral("itr_MatKey"))->AsInteger(), mat);
  EXPECT_EQ(valueOf(xo, "itr_Amount"), Currency(3));
  set(xo, "itr_StockKey", st15);
  xo->Post();
  EXPECT_EQ(xo->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), acc);
  EXPECT_GT(xo->FieldByName(QStringLiteral("itr_Order"))->AsInteger(), 0);
  EXPECT_EQ(seRaised([&] { xo->Insert(); }), QStringLiteral("<silent>"));
  EXPECT_EQ(xo->RecordCount(), 1);
  // The line's kind stays paired with its counter line's.
  f->InHandTransesCDS()->Edit();
  EXPECT_EQ(seRaised([&] { set(f->InHandTransesCDS(), "itr_TransKind", 45); }), u(SXferKindsMismatch));
  f->InHandTransesCDS()->Cancel();

  addLine(f, 45, 4, 0, 1, st12, mat, 0);
  addCounter(f, st15, 1);
  addCounter(f, st12, 3);
  EXPECT_EQ(f->XOTransesCDS()->RecordCount(), 2);
  EXPECT_EQ(f->XOTransesCDS()->FieldByName(QStringLiteral("itr_TransKind"))->AsInteger(), 47);
  saveWithGeneralOpp(f);
  const int art = artOf(sheetKeyOf(f));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses c inner join _InvTranses t on c.itr_OppRefKey = "
                                  "t.itr_Key where c.itr_ArtKey = ? and t.itr_ArtKey = ? and ((t.itr_TransKind = 44 "
                                  "and c.itr_TransKind = 46) or (t.itr_TransKind = 45 and c.itr_TransKind = 47))"),
                   {DbValue(art), DbValue(art)}),
            3);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_OppRefKey is null"),
                   {DbValue(art)}),
            2);
  EXPECT_EQ(stockIn(st12), before12 - 3 - 4 + 3);
  EXPECT_EQ(stockIn(st15), before15 + 3 + 1);
  // Read back: each line shows its counter lines.
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_EQ(lines->RecordCount(), 2);
  ASSERT_TRUE(lines->Locate(QStringLiteral("itr_TransKind"), 45, {}));
  EXPECT_EQ(f->XOTransesCDS()->RecordCount(), 2);
  ASSERT_TRUE(lines->Locate(QStringLiteral("itr_TransKind"), 44, {}));
  EXPECT_EQ(f->XOTransesCDS()->RecordCount(), 1);
  f->Free();
}

// A transfer's counter-side line takes the counter-side rule group (7) and
// its purchase deviation the deviation group (15), filled from the
// counter-side line; the line itself keeps its kind's group.
TEST_P(XferEditor, CounterSideDescriptionsComeFromTheCounterLine) {
  onlyDescRules({{1 << 6, "from ((3))"}, {1 << 7, "to ((3))"}, {1 << 15, "dev ((3))"}});
  TXferInvArtCDSFrame* f = newTransfer();
  ASSERT_NE(f, nullptr);
  addLine(f, 44, 3, 0, -1, st12, mat, 0);
  addCounter(f, st15);
  const std::pair<int, QStringList> cases[] = {
      {2, {QStringLiteral("from central")}}, {7, {QStringLiteral("to east")}}, {8, {QStringLiteral("dev east")}}};
  for (const auto& [type, want] : cases)
    EXPECT_EQ(descTemplates(f, type), want) << type;
  // The counter line's and its deviation's description buttons ask for them.
  const TXferInvArtsDD_DM& m = RequireXferInvArtsDD();
  for (const auto& [def, kind] : {std::pair{m.dsd_XOTranses, 7}, std::pair{m.dsd_XOInDevTrans, 8}})
    EXPECT_EQ(RequireInvArtsDD().DescKindOf(def->FindField(QStringLiteral("tr_Desc"))), kind);
}

// The description button of a counter line, as the user presses it on
// either of an incoming transfer line's two counter lines: the description dialog
// offers the counter-side rule filled from that counter line (its own
// warehouse and amount, not the transfer line's nor the other counter
// line's), the choice lands on it, and each counter line keeps its own
// description once saved.
TEST_P(XferEditor, EachCounterLinesDescriptionButtonOffersItsOwnRule) {
  onlyDescRules({{1 << 6, "from ((3)) ((13))"}, {1 << 7, "to ((3)) ((13))"}});
  TXferInvArtCDSFrame* f = newTransfer();
  ASSERT_NE(f, nullptr);
  addLine(f, 45, 3, 0, 1, st12, mat, 0);
  addCounter(f, st15, 1);
  addCounter(f, st12, 2);
  TClientDataSet* xo = f->XOTransesCDS();
  TDDField* button = RequireXferInvArtsDD().dsd_XOTranses->FindField(QStringLiteral("tr_Desc"));
  ASSERT_TRUE(button && button->OnEditBtnClick.Assigned());
  const struct {
    int stock;
    QString want;
  } cases[] = {{st15, QStringLiteral("to east 1")}, {st12, QStringLiteral("to central 2")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want.toStdString());
    ASSERT_TRUE(xo->Locate(QStringLiteral("itr_StockKey"), c.stock, {}));
    QStringList offered;
    ModalSteps answers;
    answers.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvStdDescDlg*>(form);
      ASSERT_NE(d, nullptr);
      for (int i = 0; i < d->lb_StdDesc->Items()->Count(); ++i)
        offered << d->lb_StdDesc->Items()->Strings(i);
      d->edt_Desc->SetText(c.want);
      d->SetModalResult(mrOk);
    });
    TField* desc = xo->FieldByName(QStringLiteral("tr_Desc"));
    button->OnEditBtnClick(desc);
    EXPECT_EQ(offered, QStringList{c.want});
    EXPECT_EQ(desc->AsString(), c.want);
    if (xo->State() != TDataSetState::dsBrowse)
      xo->Post();
  }
  saveWithGeneralOpp(f);
  const int art = artOf(sheetKeyOf(f));
  for (const auto& c : cases)
    EXPECT_EQ(conn->scalar(QStringLiteral("select tr_Desc from _InvTranses inner join _Transes on itr_TransKey = "
                                          "tr_Key where itr_ArtKey = ? and itr_TransKind = 47 and itr_StockKey = ?"),
                           {DbValue(art), DbValue(c.stock)})
                  .toString(),
              c.want);
  f->Free();
}

// A saved transfer printed from its editor on the shipped column set: each
// transfer line and each of its counter lines on a row of its own, with its
// kind's name and the warehouse it takes from or brings into, the counter
// lines under their own line.
TEST_P(XferEditor, TheSavedTransferPrintsItsLinesAndCounterLines) {
  conn->execute(QStringLiteral("update _Stocks set st_Name = ? where st_Key = ?"),
                {DbValue(u("انبار مركزي")), DbValue(st12)});
  conn->execute(QStringLiteral("update _Stocks set st_Name = ? where st_Key = ?"),
                {DbValue(u("انبار شرقي")), DbValue(st15)});
  TXferInvArtCDSFrame* f = newTransfer();
  ASSERT_NE(f, nullptr);
  addLine(f, 44, 3, 0, -1, st12, mat, 0);
  addCounter(f, st15);
  addLine(f, 45, 7, 0, 1, st12, mat, 0);
  addCounter(f, st15, 2);
  addCounter(f, st12, 5);
  saveWithGeneralOpp(f);
  const int art = artOf(sheetKeyOf(f));
  ASSERT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ?"), {DbValue(art)}), 5);
  const QString text = printedSheet(f, "transfer.pdf");
  for (const QString& shown : {u("برگه نقل و انتقال"), u("انبار مركزي"), u("انبار شرقي")})
    EXPECT_TRUE(text.contains(letters(shown))) << shown.toStdString() << "\n" << text.toStdString();
  // A row a stored line, the transfer lines out of the central warehouse
  // and the counter lines into theirs: the kind by its name, goods,
  // warehouse, amount.
  struct Row {
    int key, line, order;
    QString text;
  };
  std::vector<Row> stored;
  auto cur = conn->query(QStringLiteral("select itr_Key, itr_OppRefKey, itr_Order, itr_TransKind, mat_Code, mat_Name, "
                                        "st_Name, itr_Amount from _InvTranses inner join _Mats on itr_MatKey = mat_Key "
                                        "inner join _Stocks on itr_StockKey = st_Key where itr_ArtKey = ?"),
                         {DbValue(art)});
  while (cur->next())
    stored.push_back({cur->value(0).toInt(), cur->value(1).isNull() ? 0 : cur->value(1).toInt(), cur->value(2).toInt(),
                      letters(InvArtKindName(cur->value(3).toInt(), true) + cur->value(4).toString() + cur->value(5).toString() +
                              cur->value(6).toString() + QString::number(cur->value(7).toCurrency().raw() / 10000) +
                              QStringLiteral("0/00"))});
  cur.reset();
  ASSERT_EQ(stored.size(), 5u);
  // The order a reader expects: the transfer lines in entry order, each
  // followed by its own counter lines in theirs. The counter lines' order
  // values count within their line, so they equal the lines' values.
  const auto byOrder = [](const Row& a, const Row& b) { return a.order < b.order; };
  std::vector<Row> lines, expected;
  for (const Row& r : stored)
    if (!r.line)
      lines.push_back(r);
  std::sort(lines.begin(), lines.end(), byOrder);
  for (const Row& l : lines) {
    expected.push_back(l);
    std::vector<Row> counters;
    for (const Row& r : stored)
      if (r.line == l.key)
        counters.push_back(r);
    std::sort(counters.begin(), counters.end(), byOrder);
    expected.insert(expected.end(), counters.begin(), counters.end());
  }
  ASSERT_EQ(expected.size(), 5u);
  qsizetype at = -1;
  for (const Row& r : expected) {
    const qsizetype found = text.indexOf(r.text);
    EXPECT_GE(found, 0) << r.text.toStdString() << "\n" << text.toStdString();
    EXPECT_GT(found, at) << "out of order: " << r.text.toStdString() << "\n" << text.toStdString();
    at = found;
  }
  f->Free();
}

// The closing message of the inserter, its parts in order.
TEST(XOTransInsertMessage, NamesWhatWasSkippedThenWhatWasDone) {
  const auto join = [](const QStringList& parts) { return parts.join(QStringLiteral("\r\r")); };
  const struct {
    int treated, had, unlinked, done;
    QString text;
  } cases[] = {
      {1, 0, 0, 1, FormatV(u(SXOInsDone), 1)},
      {1, 1, 0, 0, join(QStringList{u(SXOInsHadOne), u(SXOInsNotDoneOne)})},
      {1, 0, 1, 0, join(QStringList{u(SXOInsUnlinkedOne), u(SXOInsNotDoneOne)})},
      {5, 0, 2, 3,
       join(QStringList{FormatV(u(SXOInsUnlinkedMany), 2), u(SXOInsSomeSkipped), FormatV(u(SXOInsDone), 3)})},
      {4, 2, 2, 0,
       join(QStringList{FormatV(u(SXOInsHadMany), 2), FormatV(u(SXOInsUnlinkedMany), 2), u(SXOInsNotDoneAny)})},
  };
  for (const auto& c : cases)
    EXPECT_EQ(XOTransInsertMessage(c.treated, c.had, c.unlinked, c.done), c.text) << c.treated << c.had << c.unlinked;
}

// Five marked lines, two of goods the chosen warehouse does not keep: three
// counter lines into it and the message counting the two.
TEST_P(XferEditor, TheInserterMovesMarkedLinesIntoAnotherWarehouse) {
  const int other =
      key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) select '0108', 'nut', mat_Unit, "
          "mat_FinPatKey from _Mats where mat_Key = ? returning mat_Key",
          {DbValue(mat)});
  conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                {DbValue(other), DbValue(st12)});
  const int line = goodsLine(s1, 10, 0, 0, Currency(10));
  conn->execute(QStringLiteral("update _InvTranses set itr_MatKey = ? where itr_TransKey = ?"),
                {DbValue(other), DbValue(line)});
  TXferInvArtCDSFrame* f = newTransfer();
  ASSERT_NE(f, nullptr);
  for (int goods : {mat, other, mat, other, mat})
    addLine(f, 45, 1, 0, 1, st12, goods, 0);
  markAllLines(f);
  f->PickStock = [this](int& key) {
    key = st15;
    return true;
  };
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->mi_InsertXOTransClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{XOTransInsertMessage(5, 0, 2, 3)});
  }
  int counters = 0;
  TOrvaCDS* lines = f->InHandTransesCDS();
  for (lines->First(); !lines->Eof(); lines->Next()) {
    TClientDataSet* xo = f->XOTransesCDS();
    counters += xo->RecordCount();
    if (!xo->IsEmpty())
      EXPECT_EQ(xo->FieldByName(QStringLiteral("itr_StockKey"))->AsInteger(), st15);
  }
  EXPECT_EQ(counters, 3);
  f->CancelUpdates(true);
  f->Free();
}

// The write-down over the central warehouse's operational lines of the
// year: one pair for each goods item whose book value is above its normal
// unit price times its amount (the money product, on fractional amounts
// and prices, as a hand computation), none for a zero normal price, one
// pair per unconsumed lot of specific identification referring to it; the
// counter line's price is the normal price times the amount (2.5 ×
// 1,234.5678 = 3,086.4195), the transfer line's none.
TEST_P(XferEditor, TheWriteDownAddsAPairPerGoodsAboveItsNormalPrice) {
  const Books k = books();
  const int above = k.above, lots = k.lots, lot1 = k.lot1, lot2 = k.lot2;
  TXferInvArtCDSFrame* f = newTransfer();
  ASSERT_NE(f, nullptr);
  int asked = 0;
  f->Generator().Confirm = [&](TXferGenChoices& c) {
    ++asked;
    c.TransDesc = QStringLiteral("down");
    return true;
  };
  {
    // No row fails: no question.
    ModalSteps quiet;
    f->mi_GenXferCnvNormPrcClick(nullptr);
  }
  EXPECT_EQ(asked, 1);
  struct Pair {
    int goods, priceRef;
    Currency amount, counterPrice;
    bool operator==(const Pair&) const = default;
  };
  std::vector<Pair> made;
  TOrvaCDS* lines = f->InHandTransesCDS();
  for (lines->First(); !lines->Eof(); lines->Next()) {
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_TransKind"))->AsInteger(), 45);
    EXPECT_EQ(valueOf(lines, "itr_Price"), Currency(0));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("down"));
    TClientDataSet* xo = f->XOTransesCDS();
    ASSERT_EQ(xo->RecordCount(), 1);
    EXPECT_EQ(xo->FieldByName(QStringLiteral("itr_TransKind"))->AsInteger(), 47);
    TField* ref = lines->FieldByName(QStringLiteral("itr_PriceRefKey"));
    made.push_back({lines->FieldByName(QStringLiteral("itr_MatKey"))->AsInteger(), ref->IsNull() ? 0 : ref->AsInteger(),
                    valueOf(lines, "itr_Amount"), valueOf(xo, "itr_Price")});
  }
  const std::vector<Pair> want = {
      {mat, 0, Currency::fromString(QStringLiteral("2.5")), Currency::fromString(QStringLiteral("3086.4195"))},
      {above, 0, Currency(3), Currency::fromString(QStringLiteral("99.9999"))},
      {lots, lot1, Currency(1), Currency(100)},
      {lots, lot2, Currency(2), Currency(200)},
  };
  ASSERT_EQ(made.size(), want.size());
  for (const Pair& w : want)
    EXPECT_NE(std::find(made.begin(), made.end(), w), made.end()) << w.goods << " " << w.priceRef;
  // Saved, the pairs stand on the sheet by the server's keys.
  saveWithGeneralOpp(f);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_TransKind = 47 and "
                                  "itr_OppRefKey is not null"),
                   {DbValue(artOf(sheetKeyOf(f)))}),
            4);
  f->Free();
}

// The goods the write-down reads by the dialog's choice, against a hand
// count of the books: a code range open at either end or closed, a code
// pattern with wildcards, a goods set, all goods.
TEST_P(XferEditor, TheWriteDownReadsTheGoodsOfTheChosenRangePatternOrSet) {
  const Books k = books();
  const int set = key("insert into _MatSets (ms_Name) values ('pair') returning ms_Key");
  for (int goods : {k.above, k.lots})
    conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?)"),
                  {DbValue(set), DbValue(goods)});
  const QString matCode =
      conn->scalar(QStringLiteral("select mat_Code from _Mats where mat_Key = ?"), {DbValue(mat)}).toString();
  ASSERT_LT(matCode, QStringLiteral("0201"));
  using Pairs = std::vector<std::pair<int, int>>;
  const std::pair<int, int> own{mat, 0}, above{k.above, 0}, lot1{k.lots, k.lot1}, lot2{k.lots, k.lot2};
  const struct {
    int cond;
    const char *st, *end, *pat;
    Pairs want;
  } cases[] = {
      {2, "0202", "0203", "", {above}},     {2, "0203", "", "", {lot1, lot2}},
      {2, "", "0202", "", {own, above}},    {2, "", "", "020?", {above, lot1, lot2}},
      {2, "", "", "*4", {lot1, lot2}},      {2, "0202", "", "*4", {lot1, lot2}},
      {1, "", "", "", {above, lot1, lot2}}, {0, "", "", "", {own, above, lot1, lot2}},
  };
  for (const auto& c : cases) {
    TXferInvArtCDSFrame* f = newTransfer();
    ASSERT_NE(f, nullptr);
    f->Generator().Confirm = [&](TXferGenChoices& ch) {
      ch.MatCond = c.cond;
      ch.SetKey = c.cond == 1 ? set : 0;
      ch.StCode = QString::fromLatin1(c.st);
      ch.EndCode = QString::fromLatin1(c.end);
      ch.CodePat = QString::fromLatin1(c.pat);
      return true;
    };
    {
      ModalSteps quiet;
      f->mi_GenXferCnvNormPrcClick(nullptr);
      EXPECT_EQ(quiet.Messages, QStringList());
    }
    Pairs want = c.want;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(writtenDown(f), want) << c.cond << " " << c.st << ".." << c.end << " " << c.pat;
    f->CancelUpdates(true);
    f->Free();
  }
}

// The write-down's wait window reads the command's caption over the count
// of rows to add; a stop confirmed after the first row ends the run with
// that row's pair, a stop refused goes on to the last row; no wait window
// stays after either.
TEST_P(XferEditor, TheWriteDownsWaitWindowStopsTheRunWhenTheStopIsConfirmed) {
  books();
  const auto shownWait = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* wait = dynamic_cast<TWaitForm*>(w); wait && w->isVisible())
        return wait;
    return static_cast<TWaitForm*>(nullptr);
  };
  for (const bool confirm : {true, false}) {
    TXferInvArtCDSFrame* f = newTransfer();
    ASSERT_NE(f, nullptr);
    f->Generator().Confirm = [](TXferGenChoices&) { return true; };
    QString first, second;
    int posts = 0;
    f->InHandTransesCDS()->AfterPost = [&](TDataSet*) {
      if (TWaitForm* wait = shownWait(); wait && ++posts == 1) {
        first = wait->lbl_Mes1->Caption();
        second = wait->lbl_Mes2->Caption();
        wait->btn_Stop->Click();
      }
    };
    {
      ModalSteps steps;
      steps.Answer(confirm ? mrYes : mrNo);
      f->mi_GenXferCnvNormPrcClick(nullptr);
      EXPECT_EQ(steps.Messages, QStringList{u(SWaitStopQuestion)});
    }
    f->InHandTransesCDS()->AfterPost = nullptr;
    EXPECT_EQ(first, f->mi_GenXferCnvNormPrc->Caption());
    EXPECT_EQ(second, FormatV(u(SXferGenAdding), 4));
    EXPECT_EQ(f->InHandTransesCDS()->RecordCount(), confirm ? 1 : 4) << confirm;
    EXPECT_EQ(shownWait(), nullptr);
    f->CancelUpdates(true);
    f->Free();
  }
}

// The code edits' ellipsis opens the goods picker on the typed text; a
// cancelled pick leaves the text.
TEST_P(XferEditor, TheWriteDownDialogsCodeEditsOpenTheGoodsPicker) {
  auto* dlg = Create<TXferInvArtGenConfirmDlg>(nullptr);
  for (TZfdCodeEdit* e : {dlg->edt_MatStCode, dlg->edt_MatEndCode, dlg->edt_MatCodePat}) {
    TZfdNoDataEllipsisBtn* b = e->EllipsisBtn();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Hint(), u(SXferGenPickMat));
    e->SetText(QStringLiteral("02"));
    bool picker = false;
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        picker = dynamic_cast<TSelectMatByTreeDlg*>(form) != nullptr;
        form->SetModalResult(mrCancel);
      });
      b->OnClick(b);
    }
    EXPECT_TRUE(picker) << e->Name().toStdString();
    EXPECT_EQ(e->GetText(), QStringLiteral("02"));
  }
  dlg->Free();
}

// The dialog refuses a goods set not chosen and a code range whose start
// sorts after its end; a good range closes it.
TEST_P(XferEditor, TheWriteDownDialogRefusesAnEmptySetAndAReversedRange) {
  auto* dlg = Create<TXferInvArtGenConfirmDlg>(nullptr);
  const struct {
    int cond;
    const char *st, *end;
    QString refusal;
  } cases[] = {
      {1, "", "", u(SXferGenNoSet)},
      {2, "0300", "0200", u(SXferGenCodeOrder)},
      {2, "0200", "0300", QString()},
      {2, "", "0100", QString()},
  };
  for (const auto& c : cases) {
    TXferGenChoices choices;
    choices.MatCond = c.cond;
    choices.StCode = QString::fromLatin1(c.st);
    choices.EndCode = QString::fromLatin1(c.end);
    dlg->LoadChoices(choices);
    EXPECT_EQ(dlg->edt_MatStCode->Enabled(), c.cond == 2);
    EXPECT_EQ(dlg->cb_Set->Enabled(), c.cond == 1);
    ModalSteps steps;
    if (!c.refusal.isEmpty())
      steps.Answer(mrOk);
    dlg->SetModalResult(mrOk);
    bool can = true;
    dlg->FormCloseQuery(dlg, can);
    EXPECT_EQ(can, c.refusal.isEmpty()) << c.cond << c.st << c.end;
    EXPECT_EQ(steps.Messages, c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
  }
  dlg->Free();
}

// Without grid editing an inserted counter line opens its dialog: Cancel
// drops it, OK posts it with the stock account of its warehouse; the
// dialog's record buttons step through the counter lines, and editing by
// dialog shows the current one.
TEST_P(XferEditor, TheCounterLineDialogDropsAnInsertOnCancelAndPostsOnOK) {
  TXferInvArtCDSFrame* f = newTransfer();
  ASSERT_NE(f, nullptr);
  addLine(f, 45, 4, 0, 1, st12, mat, 0);
  TXferOppTransDlgFrame* dlg = f->OppTransDlgFrame();
  ASSERT_NE(dlg, nullptr);
  f->btn_XOTGridEdit->SetDown(false);
  f->btn_XOTGridEditClick(nullptr);
  TClientDataSet* xo = f->XOTransesCDS();
  const auto dialogOf = [](TCustomForm* form) -> TChildFrame* {
    auto* window = dynamic_cast<TFloatChildForm*>(form);
    return window ? window->Frame : nullptr;
  };
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      EXPECT_EQ(dialogOf(form), dlg);
      EXPECT_EQ(xo->State(), TDataSetState::dsInsert);
      form->SetModalResult(mrCancel);
    });
    f->btn_XOTInsertClick(nullptr);
  }
  EXPECT_EQ(xo->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(xo->RecordCount(), 0);
  for (int stock : {st15, st12}) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      set(xo, "itr_StockKey", stock);
      form->SetModalResult(mrOk);
    });
    f->btn_XOTInsertClick(nullptr);
  }
  EXPECT_EQ(xo->State(), TDataSetState::dsBrowse);
  ASSERT_EQ(xo->RecordCount(), 2);
  ASSERT_TRUE(xo->Locate(QStringLiteral("itr_StockKey"), st15, {}));
  EXPECT_EQ(xo->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), acc);
  dlg->btn_DetFirst->Click();
  EXPECT_EQ(xo->RecNo(), 1);
  dlg->btn_DetNext->Click();
  EXPECT_EQ(xo->RecNo(), 2);
  const int shown = xo->FieldByName(QStringLiteral("itr_StockKey"))->AsInteger();
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      EXPECT_EQ(dialogOf(form), dlg);
      EXPECT_EQ(xo->FieldByName(QStringLiteral("itr_StockKey"))->AsInteger(), shown);
      form->SetModalResult(mrCancel);
    });
    f->btn_XOTEditByDlgClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList());
  }
  f->CancelUpdates(true);
  f->Free();
}

// The counter lines' jump: the dialog counts them; an absolute row, a
// negative one from the end, a relative move from the current row, and a
// row 0 that moves nothing. Find locates a description and find-next the
// next one; a refresh keeps the current counter line.
TEST_P(XferEditor, CounterLinesJumpFindAndKeepTheirPlace) {
  TXferInvArtCDSFrame* f = newTransfer();
  ASSERT_NE(f, nullptr);
  addLine(f, 45, 6, 0, 1, st12, mat, 0);
  TClientDataSet* xo = f->XOTransesCDS();
  const char* descs[] = {"red", "blue", "red", "green"};
  for (const char* d : descs) {
    xo->Append();
    set(xo, "itr_StockKey", st15);
    set(xo, "itr_Amount", money(1));
    set(xo, "tr_Desc", QString::fromLatin1(d));
    xo->Post();
  }
  ASSERT_EQ(xo->RecordCount(), 4);
  const auto descAt = [&] { return xo->FieldByName(QStringLiteral("tr_Desc"))->AsString(); };
  const struct {
    int from;
    bool relative;
    int count;  // negative: the second choice of the page
    int to;
  } cases[] = {{1, false, 3, 3}, {1, false, -1, 4}, {4, true, -2, 2}, {2, true, 1, 3}, {3, false, 0, 3}};
  for (const auto& c : cases) {
    xo->SetRecNo(c.from);
    ModalSteps steps;
    QString label;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TRecNumLocateDlg*>(form);
      ASSERT_NE(d, nullptr);
      label = d->lbl_RecCount->Caption();
      d->PageCtrl->SetActivePage(c.relative ? d->ts_JumpRel : d->ts_JumpAbs);
      (c.relative ? d->edt_Jump : d->edt_RecNum)->SetAsInteger(std::abs(c.count));
      (c.relative ? d->rg_JumpType : d->rg_CountType)->SetItemIndex(c.count < 0 ? 1 : 0);
      form->SetModalResult(mrOk);
    });
    f->btn_XOTJumpClick(nullptr);
    EXPECT_EQ(label, FormatV(u(SXOTransCount), 4));
    EXPECT_EQ(xo->RecNo(), c.to) << c.from << (c.relative ? " by " : " to ") << c.count;
  }
  xo->First();
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TSearchDlg*>(form);
      ASSERT_NE(d, nullptr);
      ASSERT_NE(d->SelectedField(), nullptr);
      EXPECT_EQ(d->SelectedField()->FieldName, QStringLiteral("tr_Desc"));
      d->edt_SearchStr->SetText(QStringLiteral("blue"));
      form->SetModalResult(mrOk);
    });
    f->mi_XOTFindClick(nullptr);
  }
  EXPECT_EQ(descAt(), QStringLiteral("blue"));
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TSearchDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->edt_SearchStr->SetText(QStringLiteral("red"));
      form->SetModalResult(mrOk);
    });
    f->mi_XOTFindClick(nullptr);
  }
  const int first = xo->RecNo();
  EXPECT_EQ(descAt(), QStringLiteral("red"));
  {
    ModalSteps quiet;
    f->mi_XOTFindNextClick(nullptr);
  }
  EXPECT_EQ(descAt(), QStringLiteral("red"));
  EXPECT_NE(xo->RecNo(), first);
  xo->SetRecNo(3);
  f->RefreshKeepPosition();
  EXPECT_EQ(f->XOTransesCDS()->RecNo(), 3);
  f->CancelUpdates(true);
  f->Free();
}

// A save the server refuses for a counter line of another transfer line
// than the current one: the editor moves to that line and its refused
// counter line, and the sheet stays as it was in the database.
TEST_P(XferEditor, ARefusedCounterLineIsLocatedAfterTheSave) {
  TXferInvArtCDSFrame* f = newTransfer();
  ASSERT_NE(f, nullptr);
  addLine(f, 45, 2, 0, 1, st12, mat, 0);
  addCounter(f, st15, 1);
  addCounter(f, st15, 1);
  addLine(f, 45, 3, 0, 1, st12, mat, 0);
  addCounter(f, st15, 1);
  addCounter(f, st15, 2);
  saveWithGeneralOpp(f);
  const int art = artOf(sheetKeyOf(f));
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("itr_Amount"), QVariant::fromValue(Currency(3)), {}));
  const int refusedLine = lines->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
  // The counter line whose order is the other transfer line's own.
  TClientDataSet* xo = f->XOTransesCDS();
  ASSERT_TRUE(xo->Locate(QStringLiteral("itr_Amount"), QVariant::fromValue(Currency(1)), {}));
  const int refusedOrder = xo->FieldByName(QStringLiteral("itr_Order"))->AsInteger();
  ASSERT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_OppRefKey is null "
                                  "and itr_Order = ? and itr_Key <> ?"),
                   {DbValue(art), DbValue(refusedOrder), DbValue(refusedLine)}),
            1);
  if (!f->IsEditing())
    f->ToggleEditMode();
  // An account another user removes before the save: the server refuses
  // the row that names it.
  const int gone = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 7}, {"acc_name", "gone"}});
  xo->Edit();
  set(xo, "itr_Amount", money(3));
  set(xo, "tr_AccKey", gone);
  xo->Post();
  conn->execute(QStringLiteral("delete from _Accs where acc_Key = ?"), {DbValue(gone)});
  ASSERT_TRUE(lines->Locate(QStringLiteral("itr_Amount"), QVariant::fromValue(Currency(2)), {}));
  const int before =
      number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_StockKey = ?"),
             {DbValue(art), DbValue(st15)});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(f->ApplyUpdates());
    EXPECT_FALSE(steps.Messages.isEmpty());
  }
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_Key"))->AsInteger(), refusedLine);
  EXPECT_EQ(f->XOTransesCDS()->FieldByName(QStringLiteral("itr_Order"))->AsInteger(), refusedOrder);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_StockKey = ?"),
                   {DbValue(art), DbValue(st15)}),
            before);
  f->CancelUpdates(true);
  f->Free();
}

VIVUR_ACC_ROADS(XferEditor);

}  // namespace
