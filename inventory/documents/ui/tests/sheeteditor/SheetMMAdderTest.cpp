// Many goods added at once to an issue sheet: one line per goods item the
// goods-list conditions select, 1024 apart after the last line, with the
// common values; goods not related to the warehouse, not sellable for a
// sale or without a financial pattern reported; nothing stored until the
// sheet is saved.
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/base/ui/MatListParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/AddMultiMatDlg.h"
#include "inventory/documents/ui/InvMMAdder.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace {

std::string mmText(const QString& s) { return s.toStdString(); }

class SheetMMAdder : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    allowCenters();
    pat = conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
    // Metres keep two decimals, kilos (goods 0107) four.
    key("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (6, 'metre', 2) returning ut_Num");
    conn->execute(QStringLiteral("update _Units set ut_FracCount = 4 where ut_Code = 5"));
    app->RefreshUnits();
    RequireStocksDD().RefreshStocksCache();
    conn->execute(QStringLiteral("update _InvCenters set ic_Roles = 63"));
    // 0107 is kept in warehouse 12 itself, group 02's goods through the
    // group; cable 0201 also by itself, so that it is reached twice.
    conn->execute(QStringLiteral("update _Mats set mat_IsService = 1 where mat_Key = ?"), {DbValue(mat)});
    relate(mat);
    group = goods("02", 2, 0, 0);
    relate(group);
    cable = goods("0201", 0, 1, pat);
    relate(cable);
    noPattern = goods("0202", 0, 1, 0);
    service = goods("0203", 0, 2, pat);
    unrelated = goods("0301", 0, 1, pat);
    pipe = goods("0204", 0, 1, pat);
    // Ten of each came in on sheet s1, so that the issue can be saved.
    for (int g : {mat, cable, pipe})
      receive(g);
  }
  void receive(int goodsKey) {
    const int art = artOf(s1);
    const int trans =
        key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
            "tr_OrgArtKey, tr_Desc) values (?, ?, ?, 0, 0, 2, 1, ?, 'in') returning tr_Key",
            {DbValue(art), DbValue(goodsKey), DbValue(acc), DbValue(art)});
    key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) select ?, art_Key, art_Date, 0, ?, ?, ?, ?, ?, 0, "
        "2 from _Arts where art_Key = ? returning itr_Key",
        {DbValue(trans), DbValue(st12), DbValue(center), DbValue(goodsKey), DbValue(goodsKey * 1024),
         DbValue(Currency(10)), DbValue(art)});
  }
  int goods(const char* code, int cdc, int isService, int finPat) {
    return key(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_CDC, mat_IsService, "
        "mat_NormalUnitPrice) select ?, ?, ut_Num, ?, ?, ?, ? from _Units where ut_Code = 6 returning mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code)),
         finPat ? DbValue(finPat) : DbValue::fromVariant(QVariant()), DbValue(cdc), DbValue(isService),
         DbValue(Currency(1000))});
  }
  void relate(int goodsKey) {
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(goodsKey), DbValue(st12)});
  }
  // A new sheet of warehouse 12 in edit with one typed line (order 1024).
  TBaseInvArtCDSFrame* newSheet() {
    TBaseInvArtCDSFrame* f = NewInvArt(1, plain, false, EncodeDate(2024, 6, 1));
    if (!f)
      return nullptr;
    f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(st12);
    TOrvaCDS* lines = f->InHandTransesCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("itr_StockKey"))->SetAsInteger(st12);
    lines->FieldByName(QStringLiteral("itr_TransKind"))->SetAsInteger(8);
    lines->FieldByName(QStringLiteral("itr_MatKey"))->SetAsInteger(mat);
    lines->FieldByName(QStringLiteral("itr_InvCenterKey"))->SetAsInteger(center);
    lines->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(1);
    lines->FieldByName(QStringLiteral("itr_Amount"))->SetAsInteger(1);
    lines->Post();
    return f;
  }
  // The operational goods (not services) from 01 to 0399, read without the
  // goods list: related to warehouse 12 by themselves or a group (a
  // related code is a prefix of theirs) and with a financial pattern.
  std::vector<int> expectedGoods() {
    auto cur = conn->query(
        QStringLiteral(
            "select m.mat_Key from _Mats m where m.mat_CDC = 0 and m.mat_IsService = 1 and m.mat_Code >= '01' and "
            "m.mat_Code <= '0399' and m.mat_FinPatKey is not null and exists (select 1 from _MatStock inner join _Mats "
            "g "
            "on mst_MatKey = g.mat_Key where mst_StockKey = ? and substr(m.mat_Code, 1, length(g.mat_Code)) = "
            "g.mat_Code) order by m.mat_Code"),
        {DbValue(st12)});
    std::vector<int> keys;
    while (cur->next())
      keys.push_back(cur->value(0).toInt());
    return keys;
  }
  struct TLine {
    int Order = 0, Goods = 0, Kind = 0, Stock = 0, Center = 0, OppKind = 0;
    Currency Amount, Price;
  };
  static std::vector<TLine> addedLines(TBaseInvArtCDSFrame* f) {
    std::vector<TLine> all;
    TOrvaCDS* lines = f->InHandTransesCDS();
    auto i = [lines](const char* n) { return lines->FieldByName(QString::fromLatin1(n))->AsInteger(); };
    for (lines->First(); !lines->Eof(); lines->Next())
      if (i("itr_Order") > 1024)
        all.push_back({i("itr_Order"), i("itr_MatKey"), i("itr_TransKind"), i("itr_StockKey"), i("itr_InvCenterKey"),
                       i("itr_OppKind"), lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(),
                       lines->FieldByName(QStringLiteral("itr_Price"))->AsCurrency()});
    return all;
  }
  // The adder's run as the user answers: Yes to the question, OK to the
  // report; the messages shown.
  static QStringList run(TInvMMAdder& adder, std::string& raised) {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrOk);
    raised = smRaisedText([&] {
      if (adder.Confirm())
        adder.AddLines();
    });
    return steps.Messages;
  }
  static std::string smRaisedText(const std::function<void()>& f) { return seRaised(f).toStdString(); }

  int pat = 0, group = 0, cable = 0, noPattern = 0, service = 0, unrelated = 0, pipe = 0;
};

// Goods 01 to 0399 into the sheet: the related goods with a pattern come
// once each in code order after the typed line, with the common amount
// rounded to their unit, kind, warehouse, centre, counterparty kind and
// normal price; the goods without a pattern and the unrelated ones are
// reported; the sheet saved keeps the lines.
TEST_P(SheetMMAdder, TheSelectedGoodsComeOnceEachWithTheCommonValues) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  TInvMMAdder adder(f);
  EXPECT_EQ(adder.Amount, Currency(1));
  EXPECT_EQ(adder.MatListParams->LevelMode, 1);
  adder.MatListParams->IsServiceCond = 1;
  adder.MatListParams->StCode = QStringLiteral("01");
  adder.MatListParams->EndCode = QStringLiteral("0399");
  adder.Amount = Currency::fromString(QStringLiteral("0.3333"));
  adder.TransKind = 8;
  adder.TransKindCaption = QStringLiteral("kind eight");
  adder.StockKey = st12;
  adder.CenterKey = center;
  adder.OppKind = 2;
  adder.WithNormalPrice = true;
  std::string raised;
  const QStringList messages = run(adder, raised);
  EXPECT_EQ(raised, "");
  ASSERT_EQ(messages.size(), 2);
  // 0107, 0201, 0202, 0204, 0301: five goods (not the group, not the
  // service).
  EXPECT_TRUE(messages[0].startsWith(u(SMMAddConfirm).left(20))) << mmText(messages[0]);
  EXPECT_TRUE(messages[0].contains(FormatV(u(SMMAddCount), 5))) << mmText(messages[0]);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("نوع رخداد: kind eight"))) << mmText(messages[0]);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("با استفاده از بهاي نرمال كالاها"))) << mmText(messages[0]);
  EXPECT_EQ(mmText(messages[1]),
            mmText(FormatV(u(SMMAddNoFinPat), 1) + QStringLiteral("\r\r") + FormatV(u(SMMAddUnrelated), 1)));
  EXPECT_EQ(adder.NoFinPatCount, 1);
  EXPECT_EQ(adder.UnrelatedCount, 1);
  const std::vector<int> want = expectedGoods();
  ASSERT_EQ(want, (std::vector<int>{mat, cable, pipe}));
  const std::vector<TLine> got = addedLines(f);
  ASSERT_EQ(got.size(), want.size());
  const std::map<int, const char*> amounts = {{mat, "0.3333"}, {cable, "0.33"}, {pipe, "0.33"}};
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].Goods, want[i]);
    // The skipped goods advance no order.
    EXPECT_EQ(got[i].Order, 2048 + 1024 * int(i));
    EXPECT_EQ(got[i].Amount, Currency::fromString(QString::fromLatin1(amounts.at(want[i]))));
    EXPECT_EQ(got[i].Kind, 8);
    EXPECT_EQ(got[i].Stock, st12);
    EXPECT_EQ(got[i].Center, center);
    EXPECT_EQ(got[i].OppKind, 2);
    if (want[i] != mat)
      EXPECT_EQ(got[i].Price, got[i].Amount * Currency(1000));
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey not in (?, ?)"),
                         {DbValue(artOf(s1)), DbValue(artOf(s2))})
                .toInt(),
            0)
      << "nothing is stored before the save";
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(smRaisedText([&] { EXPECT_TRUE(f->ApplyUpdates()); }), "");
  }
  auto cur = conn->query(QStringLiteral("select itr_MatKey from _InvTranses where itr_ArtKey = ? and itr_Order > "
                                        "1024 order by itr_Order"),
                         {DbValue(artOf(sheetKeyOf(f)))});
  std::vector<int> stored;
  while (cur->next())
    stored.push_back(cur->value(0).toInt());
  EXPECT_EQ(stored, want);
}

// Cable 0201 is related to warehouses 12 and 15 by itself and through
// group 02: under the one-warehouse condition and under the sellable one
// (both join the relations) it comes once.
TEST_P(SheetMMAdder, GoodsReachedThroughSeveralRelationsComeOnce) {
  for (int g : {group, cable})
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(g), DbValue(st15)});
  conn->execute(QStringLiteral("update _Mats set mat_IsSellable = 1"));
  for (const bool sellable : {false, true}) {
    SCOPED_TRACE(sellable);
    TBaseInvArtCDSFrame* f = newSheet();
    ASSERT_NE(f, nullptr);
    TInvMMAdder adder(f);
    adder.MatListParams->IsServiceCond = 1;
    adder.MatListParams->SingleStock = !sellable;
    adder.MatListParams->SellableOnly = sellable;
    adder.MatListParams->StockKey = st12;
    adder.MatListParams->StCode = QStringLiteral("02");
    adder.MatListParams->EndCode = QStringLiteral("0299");
    adder.TransKind = 8;
    adder.StockKey = st12;
    adder.CenterKey = center;
    std::string raised;
    const QStringList messages = run(adder, raised);
    EXPECT_EQ(raised, "");
    ASSERT_FALSE(messages.isEmpty());
    // 0201, 0202, 0204.
    EXPECT_TRUE(messages[0].contains(FormatV(u(SMMAddCount), 3))) << mmText(messages[0]);
    std::vector<int> goods;
    for (const TLine& l : addedLines(f))
      goods.push_back(l.Goods);
    EXPECT_EQ(goods, (std::vector<int>{cable, pipe}));
    f->CancelUpdates(true);
  }
}

// A sale takes goods sellable by themselves or by the warehouse; the rest
// are counted. An amount of 0 gives lines of amount 0.
TEST_P(SheetMMAdder, ASaleTakesOnlySellableGoods) {
  conn->execute(QStringLiteral("update _Stocks set st_IsSellable = 0"));
  conn->execute(QStringLiteral("update _Mats set mat_IsSellable = 0"));
  conn->execute(QStringLiteral("update _Mats set mat_IsSellable = 1 where mat_Key = ?"), {DbValue(pipe)});
  RequireStocksDD().RefreshStocksCache();
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  TInvMMAdder adder(f);
  adder.MatListParams->IsServiceCond = 1;
  adder.MatListParams->StCode = QStringLiteral("02");
  adder.MatListParams->EndCode = QStringLiteral("0299");
  adder.TransKind = 6;
  adder.StockKey = st12;
  adder.CenterKey = center;
  adder.Amount = Currency();
  std::string raised;
  const QStringList messages = run(adder, raised);
  EXPECT_EQ(raised, "");
  ASSERT_EQ(messages.size(), 2);
  EXPECT_FALSE(messages[0].contains(QStringLiteral("مقدار: "))) << mmText(messages[0]);
  // 0201 not sellable; 0202 without a pattern and not sellable.
  EXPECT_EQ(adder.NotSellableCount, 2);
  EXPECT_EQ(adder.NoFinPatCount, 1);
  EXPECT_TRUE(messages[1].contains(FormatV(u(SMMAddNotSellable), 2))) << mmText(messages[1]);
  const std::vector<TLine> got = addedLines(f);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Goods, pipe);
  EXPECT_EQ(got[0].Amount, Currency());
  f->CancelUpdates(true);
}

// No goods in the conditions: the message, no question, no line; a No to
// the question appends nothing either.
TEST_P(SheetMMAdder, NoGoodsOrANoAppendsNothing) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  TInvMMAdder adder(f);
  adder.MatListParams->StCode = QStringLiteral("09");
  {
    ModalSteps steps;
    EXPECT_EQ(smRaisedText([&] { adder.Confirm(); }), mmText(u(SMMAddNoGoods)));
    EXPECT_TRUE(steps.Messages.isEmpty());
  }
  adder.MatListParams->StCode.clear();
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    bool yes = true;
    EXPECT_EQ(smRaisedText([&] { yes = adder.Confirm(); }), "");
    EXPECT_FALSE(yes);
  }
  EXPECT_TRUE(addedLines(f).empty());
  f->CancelUpdates(true);
}

// The question lists every common value that is set, each after an empty
// line; a line the sheet's rules refuse asks whether to go on; the lines
// take the description.
TEST_P(SheetMMAdder, TheQuestionListsTheCommonValuesAndTheLinesTakeThem) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  TInvMMAdder adder(f);
  adder.MatListParams->IsServiceCond = 1;
  adder.MatListParams->StCode = QStringLiteral("0204");
  adder.MatListParams->EndCode = QStringLiteral("0204");
  adder.TransKind = 8;
  adder.TransKindCaption = QStringLiteral("kind eight");
  adder.StockKey = st12;
  adder.CenterKey = center;
  adder.Desc = QStringLiteral("spare");
  adder.OppKindCaption = QStringLiteral("opp");
  adder.WithEstimatedPrice = true;
  adder.Amount = Currency(2);
  QString code, name;
  AccCltApp()->GetInvCenterCode(center, code);
  AccCltApp()->GetInvCenterName(center, name);
  const QStringList want = {FormatV(u(SMMAddCount), 1),
                            QStringLiteral("مقدار: ") + CopyAmountText(Currency(2)),
                            QStringLiteral("مركز: (%1) %2").arg(code, name),
                            QStringLiteral("انبار: ") + RequireStocksDD().GetStockCaption(st12),
                            QStringLiteral("نوع رخداد: kind eight"),
                            QStringLiteral("شرح: spare"),
                            QStringLiteral("نوع طرف حساب: opp"),
                            QStringLiteral("با بهاي برآوردي")};
  EXPECT_EQ(mmText(adder.ConfirmText(1)), mmText(want.join(QStringLiteral("\r\r"))));
  // The line rules refuse an estimated price: the error question,
  // a No stops and leaves the typed line alone.
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrNo);
    EXPECT_EQ(smRaisedText([&] {
                if (adder.Confirm())
                  adder.AddLines();
              }),
              "<silent>");
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(mmText(steps.Messages[0]), mmText(FormatV(u(SMMAddConfirm), want.join(QStringLiteral("\r\r")))));
    EXPECT_TRUE(steps.Messages[1].startsWith(u(SInvCopyLineError).left(20))) << mmText(steps.Messages[1]);
    EXPECT_EQ(f->InHandTransesCDS()->RecordCount(), 1);
  }
  adder.WithEstimatedPrice = false;
  {
    // Nothing skipped: the question only, no report.
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(smRaisedText([&] {
                if (adder.Confirm())
                  adder.AddLines();
              }),
              "");
  }
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Last();
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_MatKey"))->AsInteger(), pipe);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency(2));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_EstimatedPrice"))->AsInteger(), 0);
  if (TField* desc = lines->FindField(QStringLiteral("tr_Desc")))
    EXPECT_EQ(mmText(desc->AsString()), "spare");
  f->CancelUpdates(true);
}

// The kind combo's entries as values.
std::vector<int> mmKinds(TComboBox* combo) {
  std::vector<int> kinds;
  for (int i = 0; i < combo->Items()->Count(); ++i)
    kinds.push_back(LookupKeyOf(combo->Items(), i));
  return kinds;
}
void mmChooseKind(TComboBox* combo, int kind) {
  for (int i = 0; i < combo->Items()->Count(); ++i)
    if (LookupKeyOf(combo->Items(), i) == kind) {
      combo->SetItemIndex(i);
      return;
    }
  combo->Items()->AddObject(QStringLiteral("kind %1").arg(kind), LookupKeyObject(kind));
  combo->SetItemIndex(combo->Items()->Count() - 1);
}

// From the insert menu: the dialog on the header's warehouse, the goods of
// its conditions (under that warehouse) added with its common values after
// the question; the shortcut opens it again on the last choice (the centre
// and warehouse taken from the header again), and a cancel adds nothing.
TEST_P(SheetMMAdder, TheCommandAddsTheGoodsChosenInTheDialog) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  QString centerCode;
  ASSERT_TRUE(AccCltApp()->GetInvCenterCode(center, centerCode));
  int stockCode = 0;
  ASSERT_TRUE(AccCltApp()->GetStockCode(st12, stockCode));
  ASSERT_TRUE(f->mi_AddMultiMat->Visible());
  ASSERT_TRUE(f->mi_AddMultiMat->Enabled());
  EXPECT_EQ(mmText(f->mi_AddMultiMat->Caption()), "افزودن چند كالا (Ctrl+Alt+I)");
  {
    ModalSteps steps;
    steps
        .Then([&](TCustomForm* form) {
          auto* dlg = dynamic_cast<TAddMultiMatDlg*>(form);
          ASSERT_TRUE(dlg);
          EXPECT_EQ(mmText(dlg->Caption()), "افزودن یکباره تعدادی کالا");
          TAddMultiMatInvDefFrame& d = *dlg->InvDefFrame;
          TMatListContentFrame& c = *dlg->ContentFrame;
          EXPECT_EQ(d.edt_Amount->GetAsCurrency(), Currency(1));
          EXPECT_EQ(d.edt_StockCode->GetText(), QString::number(stockCode)) << "the header's warehouse";
          EXPECT_TRUE(d.edt_InvCenterCode->GetText().isEmpty());
          EXPECT_TRUE(d.cb_OppKind->Visible());
          EXPECT_TRUE(d.cb_UseNormalPrice->Visible());
          const std::vector<int> kinds = mmKinds(d.cb_TransKind);
          EXPECT_FALSE(kinds.empty());
          for (int k : kinds)
            EXPECT_FALSE((k >= 12 && k <= 23) || k == 43 || k == 48 || k == 51) << k;
          for (TControl* hidden : {static_cast<TControl*>(c.cb_MatMode), static_cast<TControl*>(c.edt_MatLevel),
                                   static_cast<TControl*>(c.cb_IsServiceCond), static_cast<TControl*>(c.rb_SingleStock),
                                   static_cast<TControl*>(c.cb_Stocks)})
            EXPECT_FALSE(hidden->Visible());
          c.edt_MatStCode->SetCode(QStringLiteral("01"));
          c.edt_MatEndCode->SetCode(QStringLiteral("0399"));
          mmChooseKind(d.cb_TransKind, 8);
          d.edt_InvCenterCode->SetText(centerCode);
          d.edt_Desc->SetText(QStringLiteral("batch"));
          form->SetModalResult(mrOk);
        })
        .Answer(mrYes)
        .Answer(mrOk);
    f->mi_AddMultiMat->Click();
    ASSERT_EQ(steps.Messages.size(), 2);
    // 0107, 0201, 0202 and 0204 are kept in warehouse 12; 0202 has no
    // pattern.
    EXPECT_TRUE(steps.Messages[0].contains(FormatV(u(SMMAddCount), 4))) << mmText(steps.Messages[0]);
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("شرح: batch"))) << mmText(steps.Messages[0]);
    EXPECT_EQ(mmText(steps.Messages[1]), mmText(FormatV(u(SMMAddNoFinPat), 1)));
  }
  const std::vector<TLine> got = addedLines(f);
  ASSERT_EQ(got.size(), 3u);
  const std::vector<int> want = {mat, cable, pipe};
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].Goods, want[i]);
    EXPECT_EQ(got[i].Kind, 8);
    EXPECT_EQ(got[i].Stock, st12);
    EXPECT_EQ(got[i].Center, center);
    EXPECT_EQ(got[i].Amount, Currency(1));
  }
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TAddMultiMatDlg*>(form);
      ASSERT_TRUE(dlg);
      TAddMultiMatInvDefFrame& d = *dlg->InvDefFrame;
      EXPECT_EQ(d.ChosenKind(), 8) << "the last choice";
      EXPECT_EQ(mmText(d.edt_Desc->GetText()), "batch");
      EXPECT_TRUE(d.edt_InvCenterCode->GetText().isEmpty()) << "the header's centre each time, here none";
      EXPECT_EQ(mmText(dlg->ContentFrame->edt_MatStCode->GetCode()), "01");
      form->SetModalResult(mrCancel);
    });
    quint16 key = 'I';
    f->FrameKeyDown(key, TShiftState((1u << ssCtrl) | (1u << ssAlt)));
    EXPECT_EQ(key, 0);
  }
  EXPECT_EQ(addedLines(f).size(), 3u);
  f->CancelUpdates(true);
}

// The line values' checks in their order, and what each kind saves.
TEST_P(SheetMMAdder, TheDialogChecksAndSavesTheLineValues) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  QString centerCode;
  ASSERT_TRUE(AccCltApp()->GetInvCenterCode(center, centerCode));
  TInvMMAdder adder(f);
  adder.StockKey = st12;
  auto* dlg = Create<TAddMultiMatDlg>(nullptr);
  struct Free {
    TAddMultiMatDlg* d;
    ~Free() { d->Free(); }
  } freeDlg{dlg};
  dlg->Load(adder);
  TAddMultiMatInvDefFrame& d = *dlg->InvDefFrame;
  auto refusal = [&] { return smRaisedText([&] { dlg->CheckParams(); }); };
  d.edt_InvCenterCode->SetText(centerCode);
  struct TCase {
    const char* what;
    std::function<void()> set;
    std::string raised;
  };
  const std::vector<TCase> cases = {
      {"no kind", [&] { d.cb_TransKind->SetItemIndex(-1); }, mmText(u(SAddMultiMatNoKind))},
      {"a kind out of range", [&] { mmChooseKind(d.cb_TransKind, 60); }, "Unknown trans kind."},
      {"a zero amount",
       [&] {
         mmChooseKind(d.cb_TransKind, 8);
         d.edt_Amount->SetAsCurrency(Currency());
       },
       mmText(u(SAddMultiMatNoAmount))},
      {"no warehouse",
       [&] {
         d.edt_Amount->SetAsCurrency(Currency(3));
         d.edt_StockCode->SetText(QString());
       },
       mmText(u(SStockNotSet))},
      {"no counterparty kind",
       [&] {
         d.edt_StockCode->SetText(QString::number([&] {
           int code = 0;
           AccCltApp()->GetStockCode(st12, code);
           return code;
         }()));
         d.cb_OppKind->SetItemIndex(-1);
       },
       mmText(u(SAddMultiMatNoOppKind))},
      {"all set", [&] { d.cb_OppKind->SetItemIndex(0); }, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    EXPECT_EQ(refusal(), c.raised);
  }
  EXPECT_EQ(d.StockKey, st12);
  EXPECT_EQ(d.InvCenterKey, center);
  // A sale keeps everything, without the price choices of receipts.
  d.cb_UseNormalPrice->SetChecked(true);
  d.edt_Desc->SetText(QStringLiteral("d"));
  dlg->Save(adder);
  EXPECT_EQ(adder.TransKind, 8);
  EXPECT_EQ(adder.Amount, Currency(3));
  EXPECT_EQ(adder.StockKey, st12);
  EXPECT_EQ(adder.CenterKey, center);
  EXPECT_EQ(adder.OppKind, CopyPickValue(d.cb_OppKind));
  EXPECT_FALSE(adder.WithNormalPrice);
  EXPECT_EQ(mmText(adder.Desc), "d");
  EXPECT_TRUE(adder.MatListParams->SingleStock);
  EXPECT_EQ(adder.MatListParams->StockKey, st12);
  EXPECT_EQ(adder.MatListParams->IsServiceCond, 1);
  // A count kind: no amount, warehouse or centre, counterparty kind 1,
  // whatever the fields show; a transfer keeps amount and warehouse only.
  mmChooseKind(d.cb_TransKind, 38);
  d.cb_TransKindChange(d.cb_TransKind);
  EXPECT_FALSE(d.edt_Amount->Enabled());
  EXPECT_FALSE(d.edt_InvCenterCode->Enabled());
  d.edt_Amount->SetAsCurrency(Currency());
  EXPECT_EQ(refusal(), "");
  dlg->Save(adder);
  EXPECT_EQ(adder.Amount, Currency());
  EXPECT_EQ(adder.StockKey, 0);
  EXPECT_EQ(adder.CenterKey, 0);
  EXPECT_EQ(adder.OppKind, 1);
  EXPECT_TRUE(adder.OppKindCaption.isEmpty());
  mmChooseKind(d.cb_TransKind, 44);
  d.cb_TransKindChange(d.cb_TransKind);
  EXPECT_TRUE(d.edt_Amount->Enabled());
  EXPECT_FALSE(d.edt_InvCenterCode->Enabled());
  d.edt_Amount->SetAsCurrency(Currency(2));
  EXPECT_EQ(refusal(), "");
  dlg->Save(adder);
  EXPECT_EQ(adder.Amount, Currency(2));
  EXPECT_EQ(adder.StockKey, st12);
  EXPECT_EQ(adder.CenterKey, 0);
  // A receipt takes the price choices.
  mmChooseKind(d.cb_TransKind, 0);
  EXPECT_EQ(refusal(), "");
  dlg->Save(adder);
  EXPECT_EQ(adder.WithNormalPrice, !AccCltApp()->IsNonFinInvArts());
  f->CancelUpdates(true);
}

// Temporary receipts are offered their twelve kinds without counterparty or
// prices; a sheet whose line kinds are all left out has none to offer.
TEST_P(SheetMMAdder, TheKindsOfferedByTarget) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  TInvMMAdder adder(f);
  adder.TargetKind = 2;
  adder.TransKind = 19;
  {
    auto* dlg = Create<TAddMultiMatDlg>(nullptr);
    dlg->Load(adder);
    TAddMultiMatInvDefFrame& d = *dlg->InvDefFrame;
    EXPECT_EQ(mmKinds(d.cb_TransKind), (std::vector<int>{0, 1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(d.ChosenKind(), 19);
    for (TControl* c : {static_cast<TControl*>(d.cb_OppKind), static_cast<TControl*>(d.cb_EstimatedPrice),
                        static_cast<TControl*>(d.cb_UseNormalPrice)})
      EXPECT_FALSE(c->Visible());
    dlg->Free();
  }
  TDDField* kinds = f->DetDSD->FindField(QStringLiteral("itr_TransKind"));
  ASSERT_NE(kinds, nullptr);
  const QString savedValues = kinds->ValueList()->Text(), savedCaptions = kinds->PickList()->Text();
  kinds->ValueList()->SetText(QStringLiteral("12\n43\n51"));
  kinds->PickList()->SetText(QStringLiteral("a\nb\nc"));
  adder.TargetKind = 0;
  {
    auto* dlg = Create<TAddMultiMatDlg>(nullptr);
    EXPECT_EQ(smRaisedText([&] { dlg->Load(adder); }), mmText(u(SAddMultiMatNoKinds)));
    dlg->Free();
  }
  kinds->ValueList()->SetText(savedValues);
  kinds->PickList()->SetText(savedCaptions);
  f->CancelUpdates(true);
}

VIVUR_ACC_ROADS(SheetMMAdder);

}  // namespace
