// The automatic purchase-request lines of the request editor: the goods
// below their reorder level get one line each, for the amount that brings
// them back to the level or to the optimum, whatever the stock, the
// pending temporary receipts and the open requests of the fiscal year
// hold; the options the dialog gives decide the source, the warehouse and
// the centre.
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/AutoPreTransDlg.h"
#include "inventory/requests/ui/AutoPreTransInserter.h"
#include "inventory/requests/ui/InvPreArtListCDSFrame.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/ChildFrame.h"

#include <map>

namespace {

// The options the dialog would give, and whether it was shown.
TAutoPreTrsInsParams gChosen;
int gDialogRuns = 0;
TAutoPreTrsInsParams gSeen;
bool answerOptions(TAutoPreTrsInsParams& p, TDDField*) {
  ++gDialogRuns;
  gSeen = p;
  const int dept = p.Dept;
  p = gChosen;
  p.Dept = dept;
  return true;
}

class RequestAutoLines : public RequestScreens {
 protected:
  void SetUp() override {
    RequestScreens::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    insertSheetPlaces(st12, st15, center);
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    invKind = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds) values (800, 'purchase', 0, "
        "63) returning iak_Key");
    saved = TAutoPreTransInserter::OptionsDialog;
    TAutoPreTransInserter::OptionsDialog = answerOptions;
    gDialogRuns = 0;
    gChosen = TAutoPreTrsInsParams();
    gChosen.Source = TAutoPreTrsInsParams::srcMatRange;
    gChosen.MatStCode = QStringLiteral("2");
    gChosen.MatEndCode = QStringLiteral("29");
    gChosen.NegativePreRemOnly = false;
    gChosen.TransKind = 0;
    gChosen.TransKindCaption = QStringLiteral("receipt");
  }
  void TearDown() override {
    TAutoPreTransInserter::OptionsDialog = saved;
    RequestScreens::TearDown();
  }
  // A goods item (amounts in whole units).
  int goods(const char* code, int min, int crit, int opt, int isService = 1, int cdc = 0) {
    return insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_CDC, mat_MinAmount, mat_CritAmount, mat_OptAmount) "
        "values (?, 'g', ?, ?, ?, ?, ?) returning mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(isService), DbValue(cdc), DbValue(Currency(min)),
         DbValue(Currency(crit)), DbValue(Currency(opt))});
  }
  // A stored inventory line of the kind; its itr_Key.
  int stock(int m, int kind, int amount, TDateTime date, int st = 0) {
    ++sheetNo;
    return insertStoredLine({invKind, date, int(kUserDept), st ? st : st12, center, 1, sheetNo, sheetNo, sheetNo, 0},
                            acc, kind, m, Currency(amount));
  }
  // A stored request line; its iptr_Key.
  int preLine(int sheet, int m, int kind, int amount, int state = 0, int confirmed = 1, const char* desc = "l",
              int st = 0) {
    return insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_State, iptr_Desc, iptr_StockKey) values (?, ?, 2048, ?, "
        "?, ?, ?, ?, ?, ?, ?) returning iptr_Key",
        {DbValue(sheet), DbValue(kind), DbValue(m), DbValue(Currency(amount)), DbValue(me), DbValue(confirmed),
         confirmed ? DbValue(me) : DbValue::fromVariant(QVariant()), DbValue(state), DbValue(QString::fromUtf8(desc)),
         st > 0 ? DbValue(st) : DbValue::fromVariant(QVariant())});
  }
  // A temporary receipt line of the goods, not yet received; its iqtr_Key.
  int tempReceipt(int m, int amount, TDateTime date, int preTrans = 0, int state = 0) {
    const int head = insertKey(
        "insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, "
        "iqart_Date) values (?, ?, 1, ?, ?, ?) returning iqart_Key",
        {DbValue(center), DbValue(st12), DbValue(++qrtNo), DbValue(int(kUserDept)), DbValue::fromDateTime(date)});
    return insertKey(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_InvCenterKey, "
        "iqtr_StockKey, iqtr_Amount, iqtr_Inserter, iqtr_State, iqtr_InvPreTransKey) values (?, 0, 1024, ?, ?, ?, ?, "
        "?, ?, ?) returning iqtr_Key",
        {DbValue(head), DbValue(m), DbValue(center), DbValue(st12), DbValue(Currency(amount)), DbValue(me),
         DbValue(state), preTrans > 0 ? DbValue(preTrans) : DbValue::fromVariant(QVariant())});
  }
  // The editor's new lines as goods code -> amount.
  static std::map<QString, Currency> linesOf(TInvPreArtCDSFrame* f) {
    std::map<QString, Currency> out;
    TOrvaCDS* lines = f->TransCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      out[lines->FieldByName(QStringLiteral("iptr_MatCode"))->AsString()] =
          lines->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency();
    return out;
  }
  // The command from the editor's insert menu, its question answered
  // (mrNone: refused before it asks).
  QString runFromMenu(TInvPreArtCDSFrame* f, TModalResult answer = mrYes) {
    ModalSteps steps;
    if (answer != mrNone)
      steps.Answer(answer);
    return rqRaised([&] { f->mi_AutoPreTrans->Click(); });
  }

  bool (*saved)(TAutoPreTrsInsParams&, TDDField*) = nullptr;
  int st12 = 0, st15 = 0, center = 0, acc = 0, invKind = 0, sheetNo = 0, qrtNo = 0;
};

const TDateTime kSheetDate = EncodeDate(2024, 6, 1);

// The table of goods against their levels: the line's amount, or none.
TEST_P(RequestAutoLines, GoodsBelowTheirLevelGetTheAmountThatRefillsThem) {
  const TDateTime d = EncodeDate(2024, 3, 1);
  // min 10, crit 5, stock 4, pending temporary receipt 2, open incoming
  // request 1, optimum 8: needed 3, the optimum is larger.
  const int a = goods("21", 10, 5, 8);
  stock(a, 0, 4, d);
  tempReceipt(a, 2, d);
  preLine(r1, a, 0, 1);
  // Stock exactly at the level (the larger of minimum and critical).
  const int b = goods("22", 2, 5, 0);
  stock(b, 0, 5, d);
  // An open issue request of 4 raises the need: 6 + 4.
  const int c = goods("23", 6, 0, 0);
  preLine(r1, c, 6, 4);
  // Services and groups never get a line.
  goods("24", 10, 0, 0, 2);
  goods("25", 10, 0, 0, 1, 1);
  // A request line of 10 delivered 3 and with 4 on a pending temporary
  // receipt counts its true remainder 3 once: 3 + 4 + 3 = 10 of 12.
  const int e = goods("26", 12, 0, 0);
  const int eReq = preLine(r1, e, 0, 10);
  const int delivered = stock(e, 0, 3, d);
  conn->execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = ? where itr_Key = ?"),
                {DbValue(eReq), DbValue(delivered)});
  tempReceipt(e, 4, d, eReq);
  // Stock of the previous fiscal year, a received temporary receipt, a
  // cancelled and an unconfirmed request do not count: needs its 5.
  const int g = goods("27", 5, 0, 0);
  stock(g, 0, 9, EncodeDate(2023, 6, 1));
  const int received = tempReceipt(g, 3, d);
  const int took = stock(g, 0, 1, EncodeDate(2023, 12, 1));
  conn->execute(QStringLiteral("update _InvTranses set itr_InvQrtTransKey = ? where itr_Key = ?"),
                {DbValue(received), DbValue(took)});
  preLine(r1, g, 0, 2, 2);
  preLine(r1, g, 0, 2, 0, 0);
  // Outside the code range.
  goods("31", 10, 0, 0);

  TInvPreArtCDSFrame* f = fresh(kSheetDate);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(runFromMenu(f), QString());
  const std::map<QString, Currency> expected = {
      {"21", Currency(8)}, {"23", Currency(10)}, {"26", Currency(2)}, {"27", Currency(5)}};
  EXPECT_EQ(linesOf(f), expected);
  // Each line is a purchase request of the chosen kind, in order steps.
  TOrvaCDS* lines = f->TransCDS();
  int order = 0;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    EXPECT_EQ(SheetFieldInt(lines, "iptr_TransKind"), 0);
    EXPECT_EQ(SheetFieldInt(lines, "iptr_Order"), order + 1024);
    order = SheetFieldInt(lines, "iptr_Order");
  }
  // Saved, the sheet holds them.
  lines->First();
  ASSERT_TRUE(f->ApplyUpdates());
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _InvPreTranses where iptr_InvPreArtKey = ?"), {DbValue(keyOf(f))}),
      4);
}

// Only the goods whose issue requests stock and incoming requests cannot
// serve, when asked; none needed at all is refused with the Part's text.
TEST_P(RequestAutoLines, OnlyUnmetIssueRequestsAndNothingToDo) {
  const int a = goods("21", 3, 0, 0);
  const int c = goods("23", 2, 0, 0);
  preLine(r1, c, 6, 4);
  (void)a;
  gChosen.NegativePreRemOnly = true;
  TInvPreArtCDSFrame* f = fresh(kSheetDate);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(runFromMenu(f), QString());
  EXPECT_EQ(linesOf(f), (std::map<QString, Currency>{{"23", Currency(6)}}));
  // A range without operational goods.
  gChosen.MatStCode = QStringLiteral("8");
  gChosen.MatEndCode = QStringLiteral("9");
  EXPECT_EQ(runFromMenu(f, mrNone), rqFa(SAutoPreTransNoGoods));
  // No to the question adds nothing.
  gChosen.MatStCode = QStringLiteral("2");
  gChosen.MatEndCode = QStringLiteral("29");
  gChosen.NegativePreRemOnly = false;
  EXPECT_EQ(runFromMenu(f, mrNo), QString());
  EXPECT_EQ(f->TransCDS()->RecordCount(), 1);
}

// One warehouse only counts that warehouse's stock and requests (a line's
// warehouse, else its sheet's); the new lines go to it, with the last
// supply centre of the goods when asked.
TEST_P(RequestAutoLines, OneWarehouseAndTheLastSupplyCentre) {
  const TDateTime d = EncodeDate(2024, 3, 1);
  const int a = goods("21", 5, 0, 0);
  stock(a, 0, 5, d, st15);  // stock in the other warehouse
  stock(a, 0, 2, d, st12);
  const int shop2 =
      insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('4', 4, 'depot') returning ic_Key");
  const int later = stock(a, 0, 1, EncodeDate(2024, 4, 1), st15);
  conn->execute(QStringLiteral("update _InvTranses set itr_InvCenterKey = ? where itr_Key = ?"),
                {DbValue(shop2), DbValue(later)});
  preLine(r1, a, 0, 1, 0, 1, "l", st15);
  gChosen.StockKey = st12;
  gChosen.SingleStockRem = true;
  gChosen.InvCenterKey = center;
  gChosen.UseLastCenterKey = true;
  TInvPreArtCDSFrame* f = fresh(kSheetDate);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(runFromMenu(f), QString());
  EXPECT_EQ(linesOf(f), (std::map<QString, Currency>{{"21", Currency(3)}}));
  TOrvaCDS* lines = f->TransCDS();
  lines->First();
  EXPECT_EQ(SheetFieldInt(lines, "iptr_StockKey"), st12);
  EXPECT_EQ(SheetFieldInt(lines, "iptr_InvCenterKey"), shop2);
}

// The issue lines of a request sheet: each goods item once (its first
// line's description in the template), current confirmed issue lines only.
TEST_P(RequestAutoLines, TheIssueLinesOfARequestSheet) {
  const int a = goods("21", 0, 0, 0);
  const int b = goods("22", 0, 0, 0);
  const int c = goods("23", 0, 0, 0);
  const int src = request(EncodeDate(2024, 2, 1), 1, 9, 1);
  preLine(src, a, 6, 2, 0, 1, "bolts");
  preLine(src, a, 7, 1, 0, 1, "bolts");
  preLine(src, b, 0, 5, 0, 1, "receipt");  // a receipt line is no source
  preLine(src, c, 6, 1, 2, 1, "cancelled");
  gChosen.Source = TAutoPreTrsInsParams::srcPreArt;
  gChosen.InvPreArtKey = src;
  gChosen.InvPreArtDesc = QStringLiteral("9/1");
  gChosen.Desc = QStringLiteral("for $");
  // A sheet whose lines hold the description (the form may leave it out:
  // then the lines get none).
  TInvPreArtCDSFrame* f = open(r4);
  ASSERT_NE(f, nullptr);
  f->DetDSD->UseFieldByName(QStringLiteral("iptr_Desc"), true);
  f->GoToSheet(r4);
  f->EnterEditMode();
  ASSERT_EQ(runFromMenu(f), QString());
  // Goods 21: issue requests of 3 in all, nothing in stock; 22's receipt
  // request covers nothing below a level of 0.
  EXPECT_EQ(linesOf(f), (std::map<QString, Currency>{{"21", Currency(3)}}));
  TOrvaCDS* lines = f->TransCDS();
  lines->First();
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_Desc"))->AsString(), QStringLiteral("for bolts"));
}

// The goods of a set: an item listed twice gets one line.
TEST_P(RequestAutoLines, AGoodsSetItemListedTwiceGetsOneLine) {
  const int a = goods("21", 4, 0, 0);
  const int set = insertKey("insert into _MatSets (ms_Name) values ('set') returning ms_Key");
  for (int i = 0; i < 2; ++i)
    conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?)"),
                  {DbValue(set), DbValue(a)});
  gChosen.Source = TAutoPreTrsInsParams::srcMatSet;
  gChosen.MatSetKey = set;
  gChosen.MatSetName = QStringLiteral("set");
  TInvPreArtCDSFrame* f = fresh(kSheetDate);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(runFromMenu(f), QString());
  EXPECT_EQ(linesOf(f), (std::map<QString, Currency>{{"21", Currency(4)}}));
}

// The editor keeps the options between runs (the worker's defaults fill
// only what is empty, the source sheet is chosen afresh); a kind without
// receipt kinds refuses before the dialog.
TEST_P(RequestAutoLines, TheOptionsStayAndAKindWithoutReceiptsRefuses) {
  goods("21", 1, 0, 0);
  TInvPreArtCDSFrame* f = fresh(kSheetDate);
  ASSERT_NE(f, nullptr);
  gChosen.StockKey = st15;
  gChosen.Desc = QStringLiteral("kept");
  gChosen.InvPreArtKey = r1;
  ASSERT_EQ(runFromMenu(f), QString());
  ASSERT_EQ(runFromMenu(f, mrNo), QString());
  EXPECT_EQ(gSeen.StockKey, st15);
  EXPECT_EQ(gSeen.Desc, QStringLiteral("kept"));
  EXPECT_EQ(gSeen.TransKind, 0);
  EXPECT_EQ(gSeen.InvPreArtKey, 0);
  EXPECT_FALSE(gSeen.NegativePreRemOnly);
  // Only issue kinds (6..11) on the kind.
  conn->execute(QStringLiteral("update _InvPreArtKinds set ipak_TransKinds = 4032 where ipak_Key = ?"),
                {DbValue(kind)});
  TInvPreArtCDSFrame* g = fresh(kSheetDate);
  ASSERT_NE(g, nullptr);
  const int runs = gDialogRuns;
  EXPECT_EQ(runFromMenu(g, mrNone), rqFa(SAutoPreTransNoReceiptKinds));
  EXPECT_EQ(gDialogRuns, runs);
}

// The dialog shows the kept options again, but never the source sheet;
// its source switches the controls.
TEST_P(RequestAutoLines, TheDialogShowsTheKeptOptions) {
  TInvPreArtCDSFrame* f = fresh(kSheetDate);
  ASSERT_NE(f, nullptr);
  TAutoPreTrsInsParams p = gChosen;
  p.StockKey = st12;
  p.SingleStockRem = true;
  p.InvCenterKey = center;
  p.Desc = QStringLiteral("kept");
  p.InvPreArtKey = r1;
  p.InvPreArtDesc = QStringLiteral("3/1");
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TAutoPreTransDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), rqFa("تنظيم خودكار درخواست خريد"));
    EXPECT_EQ(d->cb_Kind->ItemIndex(), 2);
    EXPECT_EQ(d->edt_MatStCode->GetText(), QStringLiteral("2"));
    EXPECT_EQ(d->edt_StockCode->GetText(), QStringLiteral("12"));
    EXPECT_EQ(d->edt_InvCenterCode->GetText(), QStringLiteral("3"));
    EXPECT_TRUE(d->cb_SingleStockRem->Checked());
    EXPECT_EQ(d->edt_Desc->GetText(), QStringLiteral("kept"));
    EXPECT_EQ(d->ChosenTransKind(), 0);
    EXPECT_EQ(d->edt_InvPreArtDesc->GetText(), QString());
    // Only receipt kinds are offered.
    for (int i = 0; i < d->cmb_TransKind->Items()->Count(); ++i)
      EXPECT_LE(LookupKeyOf(d->cmb_TransKind->Items(), i), 5);
    EXPECT_EQ(d->cmb_TransKind->Items()->Count(), 6);
    EXPECT_TRUE(d->edt_MatStCode->Enabled());
    EXPECT_FALSE(d->btn_InvPreArt->Enabled());
    EXPECT_FALSE(d->cb_Set->Enabled());
    EXPECT_FALSE(d->lbl_DescNote->Visible());
    d->cb_Kind->SetItemIndex(0);
    d->cb_KindChange(d->cb_Kind);
    EXPECT_TRUE(d->btn_InvPreArt->Enabled());
    EXPECT_FALSE(d->edt_MatStCode->Enabled());
    EXPECT_TRUE(d->lbl_DescNote->Visible());
    d->SetModalResult(mrCancel);
  });
  const TAutoPreTrsInsParams before = p;
  EXPECT_FALSE(ExecAutoPreTransDlg(p, f->DetDSD->FindField(QStringLiteral("iptr_TransKind"))));
  // Cancel changes nothing.
  EXPECT_EQ(p.Source, before.Source);
  EXPECT_EQ(p.StockKey, before.StockKey);
}

// OK checks the choices in order and stays open on a failure; a good
// choice turns the codes into keys.
TEST_P(RequestAutoLines, TheDialogRefusesIncompleteChoices) {
  TInvPreArtCDSFrame* f = fresh(kSheetDate);
  ASSERT_NE(f, nullptr);
  TDDField* kinds = f->DetDSD->FindField(QStringLiteral("iptr_TransKind"));
  struct Case {
    const char* name;
    std::function<void(TAutoPreTransDlg*)> set;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"a sheet's lines without a sheet", [](TAutoPreTransDlg* d) { d->cb_Kind->SetItemIndex(0); },
       SAutoPreTransNoSheet},
      {"a set without one",
       [](TAutoPreTransDlg* d) {
         d->cb_Kind->SetItemIndex(1);
         d->cb_Set->SetItemIndex(-1);
       },
       SAutoPreTransNoSet},
      {"a range backwards",
       [](TAutoPreTransDlg* d) {
         d->edt_MatStCode->SetText(QStringLiteral("3"));
         d->edt_MatEndCode->SetText(QStringLiteral("21"));
       },
       SAutoPreTransCodeOrder},
      {"no kind", [](TAutoPreTransDlg* d) { d->cmb_TransKind->SetItemIndex(-1); }, SAutoPreTransNoKind},
      {"one warehouse without a warehouse",
       [](TAutoPreTransDlg* d) {
         d->edt_StockCode->SetText(QString());
         d->cb_SingleStockRem->SetChecked(true);
       },
       SAutoPreTransNoStock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAutoPreTrsInsParams p = gChosen;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TAutoPreTransDlg*>(form);
      ASSERT_NE(d, nullptr);
      c.set(d);
      d->btn_OK->Click();
    });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) {
      // Still open after the message.
      EXPECT_NE(dynamic_cast<TAutoPreTransDlg*>(form), nullptr);
      form->SetModalResult(mrCancel);
    });
    EXPECT_FALSE(ExecAutoPreTransDlg(p, kinds));
    EXPECT_EQ(steps.Messages, QStringList{rqFa(c.message)});
  }
  // A supply centre in its role.
  conn->execute(QStringLiteral("update _InvCenters set ic_Roles = 63 where ic_Key = ?"), {DbValue(center)});
  TAutoPreTrsInsParams p = gChosen;
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TAutoPreTransDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->edt_StockCode->SetText(QStringLiteral("15"));
    d->cb_SingleStockRem->SetChecked(true);
    d->edt_InvCenterCode->SetText(QStringLiteral("3"));
    d->btn_OK->Click();
  });
  EXPECT_TRUE(ExecAutoPreTransDlg(p, kinds));
  EXPECT_EQ(p.StockKey, st15);
  EXPECT_TRUE(p.SingleStockRem);
  EXPECT_EQ(p.InvCenterKey, center);
  EXPECT_EQ(p.Source, int(TAutoPreTrsInsParams::srcMatRange));
  EXPECT_EQ(p.TransKind, 0);
}

// The source sheet comes from the request list as a picker: the sheet's
// department, the current year, only sheets with open lines.
TEST_P(RequestAutoLines, TheSourceSheetIsPickedFromTheOpenSheetsOfTheDepartment) {
  preLine(r1, mat, 6, 2);
  preLine(r3, mat, 6, 2);  // another department
  preLine(r5, mat, 6, 2);  // the next year
  const int closed = request(EncodeDate(2024, 5, 1), 1, 3, 9);
  preLine(closed, mat, 6, 2, 1);  // finished
  TInvPreArtCDSFrame* f = fresh(kSheetDate);
  ASSERT_NE(f, nullptr);
  TAutoPreTrsInsParams p = gChosen;
  p.Source = TAutoPreTrsInsParams::srcPreArt;
  p.Dept = int(kUserDept);
  QList<int> offered;
  QString shown;
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TAutoPreTransDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->btn_InvPreArt->Click();
  });
  // The list's range dialog, then the list itself.
  steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
  steps.Then([&](TCustomForm* form) {
    auto* hostForm = dynamic_cast<TFloatChildForm*>(form);
    ASSERT_NE(hostForm, nullptr);
    auto* l = dynamic_cast<TInvPreArtListCDSFrame*>(hostForm->Frame);
    ASSERT_NE(l, nullptr);
    TDataSet* ds = l->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      offered << SheetFieldInt(ds, "ipart_Key");
    ds->First();
    l->btn_SelectClick(nullptr);
  });
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TAutoPreTransDlg*>(form);
    ASSERT_NE(d, nullptr);
    shown = d->edt_InvPreArtDesc->GetText();
    d->btn_OK->Click();
  });
  EXPECT_TRUE(ExecAutoPreTransDlg(p, f->DetDSD->FindField(QStringLiteral("iptr_TransKind"))));
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, QList<int>({r1, r2}));
  EXPECT_EQ(p.InvPreArtKey, r1);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("3/1 - "))) << shown.toStdString();
  EXPECT_EQ(p.InvPreArtDesc, shown);
}

VIVUR_ACC_ROADS(RequestAutoLines);

}  // namespace
