// A receipt line linked to a goods-request line, a temporary-receipt line
// or a reference line: the dispatch chooser's parts of a request (newest
// temporary receipt first, the uncovered remainder last, the edited line
// left out of what covers the request), the fields each link copies, the
// refusals that leave the line as it was, and the links read back after
// the save.
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/documents/ui/DispatchInvPreDlg.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/RcvInvArtsDD_DM.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvXferFixture.h"

namespace {

constexpr char SNoRemainText[] =
    "درخواست فاقد مانده قابل تحويل است. توجه کنيد که رسيدهاي موقت تاييد نشده يا نقل شده به سال جديد قابل درج در "
    "برگه نيستند.";

class SheetLinks : public RcvXferEditor {
 protected:
  void SetUp() override {
    RcvXferEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    const int preKind = key("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (900, 'r') returning ipak_Key");
    preArt =
        key("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
            "ipart_Desc) values (?, 1, 4, ?, ?, 'request') returning ipart_Key",
            {DbValue(preKind), DbValue::fromDateTime(EncodeDate(2024, 4, 1)), DbValue(int(kUserDept))});
    center2 = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('4', 4, 'workshop') returning ic_Key");
  }
  // A confirmed current request line of the goods; its key.
  int request(int kind, int amount, int stock = 0, int goods = 0, int minorUnit = 0) {
    return key(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_StockKey, iptr_InvCenterKey, iptr_MinorUnit, iptr_MinorAmount, iptr_Inserter, iptr_Confirmed, "
        "iptr_Confirmer, iptr_MatSpec) values (?, ?, 1024, ?, ?, ?, ?, ?, ?, ?, 1, ?, 'red') returning iptr_Key",
        {DbValue(preArt), DbValue(kind), DbValue(goods ? goods : mat), DbValue(Currency(amount)), nullable(stock),
         DbValue(center2), nullable(minorUnit), minorUnit ? DbValue(Currency(amount * 10)) : nullable(0), DbValue(user),
         DbValue(user)});
  }
  // A temporary receipt sheet of the day with one line for the request
  // line; the line's key. State 0 pending, 1 confirmed, 2 rejected.
  int qrt(int preTrans, TDateTime date, int num, int amount, int state, bool moved = false) {
    const int sheet =
        key("insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, "
            "iqart_Date, iqart_Desc) values (?, ?, 1, ?, ?, ?, 'arrived') returning iqart_Key",
            {DbValue(center), DbValue(st12), DbValue(num), DbValue(int(kUserDept)), DbValue::fromDateTime(date)});
    return key(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_InvCenterKey, "
        "iqtr_StockKey, iqtr_Amount, iqtr_Inserter, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Returned, "
        "iqtr_MovedToNFY, iqtr_InvPreTransKey, iqtr_SerialNum) values (?, 1, 1024, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, "
        "'SN-7') returning iqtr_Key",
        {DbValue(sheet), DbValue(mat), DbValue(center), DbValue(st12), DbValue(Currency(amount)), DbValue(user),
         DbValue(state), state > 0 ? DbValue(user) : nullable(0),
         state > 0 ? DbValue::fromDateTime(date) : DbValue::fromVariant(QVariant()), DbValue(moved ? 1 : 0),
         nullable(preTrans)});
  }
  // A stored receipt line of sheet s2's voucher that takes the request or
  // temporary receipt line; its itr_Key.
  int storedLine(int amount, int preTrans, int qrtTrans) {
    const int trans = goodsLine(s2, 9, 1, 0, Currency(amount));
    conn->execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = ?, itr_InvQrtTransKey = ? where "
                                 "itr_TransKey = ?"),
                  {nullable(preTrans), nullable(qrtTrans), DbValue(trans)});
    return number(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(trans)});
  }
  // A changed line given up, as the user confirms it.
  static void dropLine(TDataSet* lines) {
    ModalSteps steps;
    steps.Answer(mrYes);
    lines->Cancel();
  }
  static DbValue nullable(int v) { return v ? DbValue(v) : DbValue::fromVariant(QVariant()); }
  TRcvInvArtCDSFrame* newReceipt() {
    auto* f = dynamic_cast<TRcvInvArtCDSFrame*>(NewInvArt(0, rcv, false, EncodeDate(2024, 6, 1)));
    EXPECT_NE(f, nullptr);
    if (f) {
      TDataSet* head = f->DynCDS.get();
      set(head, "iart_StockKey", st12);
      set(head, "iart_InvCenterKey", center);
    }
    return f;
  }
  // The chooser's rows as "source:request/receipt:amount", in its order.
  static QStringList rowsOf(TDispatchInvPreDlg* d) {
    QStringList rows;
    TDataSet* ds = d->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      rows << row(SheetFieldInt(ds, "itr_DispatchSrc"), SheetFieldInt(ds, "itr_QrtTransKey"),
                  ds->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency());
    return rows;
  }
  static void onChooser(ModalSteps& steps, std::function<void(TDispatchInvPreDlg*)> act) {
    steps.Then([act](TCustomForm* form) {
      auto* window = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(window, nullptr);
      auto* d = dynamic_cast<TDispatchInvPreDlg*>(window->Frame);
      ASSERT_NE(d, nullptr);
      act(d);
      if (form->ModalResult() == mrNone)
        form->SetModalResult(mrCancel);
    });
  }
  // A picker's filter keeps to the editor's year and the sheet's
  // warehouse and department.
  void expectSheetsPlace(const TInvDocParams& p, TBaseInvArtCDSFrame* f) {
    EXPECT_TRUE(p.SingleFY);
    EXPECT_EQ(p.FYDate, f->InvArtParams().FYStart);
    EXPECT_FALSE(p.AllStocks);
    EXPECT_EQ(p.Stock, st12);
    EXPECT_FALSE(p.AllDepts);
    EXPECT_EQ(p.Dept, SheetFieldInt(f->DynCDS.get(), "art_Dept"));
  }
  static QString row(int src, int qrtKey, Currency amount) {
    return QStringLiteral("%1:%2:%3").arg(src).arg(qrtKey).arg(amount.toString());
  }
  int preArt = 0, center2 = 0;
};

// Two confirmed temporary receipts and an uncovered remainder give three
// rows, the newest receipt first and the remainder last; a pending receipt
// is not offered but covers its part; Enter takes the row under the cursor.
TEST_P(SheetLinks, TheChooserListsConfirmedReceiptsNewestFirstThenTheRemainder) {
  const int r = request(1, 30);
  const int older = qrt(r, EncodeDate(2024, 5, 2), 1, 5, 1);
  const int newer = qrt(r, EncodeDate(2024, 5, 10), 2, 7, 1);
  qrt(r, EncodeDate(2024, 5, 12), 3, 2, 0);
  qrt(r, EncodeDate(2024, 5, 13), 4, 1, 1, true);
  TDispatchInvPreParams p;
  p.InvPreTransKey = r;
  TDispatchInvPreChoice c;
  QStringList rows;
  {
    ModalSteps steps;
    onChooser(steps, [&](TDispatchInvPreDlg* d) {
      rows = rowsOf(d);
      d->DynCDS->Last();
      quint16 enter = 13;
      d->FrameKeyDown(enter, 0);
    });
    ASSERT_TRUE(TDispatchInvPreDlg::DoDispatch(&p, c));
  }
  // 30 - 5 - 7 - 2 (pending) - 1 (carried over, still open): 15 left.
  EXPECT_EQ(rows, QStringList({row(1, newer, Currency(7)), row(1, older, Currency(5)), row(0, 0, Currency(15))}));
  EXPECT_EQ(c.InvPreTransKey, r);
  EXPECT_EQ(c.InvQrtTransKey, 0);
  EXPECT_EQ(c.Amount, Currency(15));
  // The view menu opens the row's request sheet or temporary receipt
  // through the openers their modules give, hidden without one.
  QList<int> viewedPre, viewedQrt;
  SetDispatchInvPreArtViewer([&](int key) { viewedPre << key; });
  SetDispatchInvQrtArtViewer([&](int key) { viewedQrt << key; });
  {
    ModalSteps steps;
    onChooser(steps, [&](TDispatchInvPreDlg* d) {
      EXPECT_TRUE(d->mi_ViewPreArt->Visible());
      EXPECT_TRUE(d->mi_ViewQrtArt->Visible());
      d->DynCDS->First();
      d->mi_ViewPreArt->Click();
      d->mi_ViewQrtArt->Click();
      d->DynCDS->Last();
      d->mi_ViewQrtArt->Click();  // the request's own row has no temporary receipt
    });
    EXPECT_FALSE(TDispatchInvPreDlg::DoDispatch(&p, c));
  }
  SetDispatchInvPreArtViewer(nullptr);
  SetDispatchInvQrtArtViewer(nullptr);
  EXPECT_EQ(viewedPre, QList<int>({r}));
  EXPECT_EQ(viewedQrt, QList<int>({newer}));
  {
    ModalSteps steps;
    onChooser(steps, [](TDispatchInvPreDlg* d) {
      EXPECT_FALSE(d->mi_ViewPreArt->Visible());
      EXPECT_FALSE(d->btn_View->Visible());
    });
    EXPECT_FALSE(TDispatchInvPreDlg::DoDispatch(&p, c));
  }
  // Esc chooses nothing.
  {
    ModalSteps steps;
    onChooser(steps, [](TDispatchInvPreDlg* d) {
      quint16 esc = 27;
      d->FrameKeyDown(esc, 0);
    });
    EXPECT_FALSE(TDispatchInvPreDlg::DoDispatch(&p, c));
  }
  EXPECT_EQ(seRaised([&] { TDispatchInvPreDlg::DoDispatch(nullptr, c); }),
            QString::fromLatin1(SDispatchInvPreNilParams));
}

// Nothing left to deliver: a request taken whole by a stored line, or
// whose rest a pending temporary receipt holds, is refused with the
// message and no chooser.
TEST_P(SheetLinks, ARequestWithNothingLeftToDeliverSaysSo) {
  const int taken = request(1, 4);
  storedLine(4, taken, 0);
  const int pending = request(1, 3);
  qrt(pending, EncodeDate(2024, 5, 2), 1, 3, 0);
  for (const int r : {taken, pending}) {
    TDispatchInvPreParams p;
    p.InvPreTransKey = r;
    TDispatchInvPreChoice c;
    ModalSteps none;
    EXPECT_EQ(seRaised([&] { TDispatchInvPreDlg::DoDispatch(&p, c); }), QString::fromUtf8(SDispatchInvPreNoRemain))
        << r;
  }
}

// What covers a request: stored lines and taken receipts count, except the
// line being edited, which is offered again what it holds.
TEST_P(SheetLinks, TheEditedLineDoesNotCountAgainstItsRequest) {
  const int covered = request(1, 3);
  const int coveringLine = storedLine(3, covered, 0);
  const int withReceipt = request(1, 4);
  const int taken = qrt(withReceipt, EncodeDate(2024, 5, 2), 1, 4, 1);
  const int takingLine = storedLine(4, withReceipt, taken);
  const int remainderOnly = request(1, 6);
  struct TCase {
    const char* Name;
    int Request, EditedLine;
    QString Want;  // the one row taken, or the message
  } cases[] = {
      {"fully covered", covered, 0, QString::fromUtf8(SNoRemainText)},
      {"covered by the edited line", covered, coveringLine, row(0, 0, Currency(3))},
      {"its receipt taken by another line", withReceipt, 0, QString::fromUtf8(SNoRemainText)},
      {"its receipt taken by the edited line", withReceipt, takingLine, row(1, taken, Currency(4))},
      {"only a remainder", remainderOnly, coveringLine, row(0, 0, Currency(6))},
  };
  for (const TCase& k : cases) {
    TDispatchInvPreParams p;
    p.InvPreTransKey = k.Request;
    p.InvTransKey = k.EditedLine;
    TDispatchInvPreChoice c;
    const QString raised = seRaised([&] { ASSERT_TRUE(TDispatchInvPreDlg::DoDispatch(&p, c)) << k.Name; });
    const QString got = raised.isEmpty() ? row(c.InvQrtTransKey > 0 ? 1 : 0, c.InvQrtTransKey, c.Amount) : raised;
    EXPECT_EQ(got, k.Want) << k.Name;
  }
}

// A request line with only a remainder fills the new line at once (goods,
// centre, kind, amount, minor unit, details text) and the saved line
// reads back linked; one whose part is a temporary receipt links to the
// receipt and, through it, to the request.
TEST_P(SheetLinks, ALinkedRequestLineFillsTheLineAndIsSavedWithIt) {
  const int r = request(1, 6);
  const int r2 = request(1, 9);
  const int q = qrt(r2, EncodeDate(2024, 5, 2), 1, 9, 1);
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  auto quiet = std::make_unique<ModalSteps>();
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  ASSERT_EQ(seRaised([&] { f->LinkInvPreTrans(r); }), QString());
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvPreTransKey"), r);
  EXPECT_EQ(SheetFieldInt(lines, "itr_MatKey"), mat);
  EXPECT_EQ(SheetFieldInt(lines, "itr_StockKey"), st12) << "the sheet's warehouse";
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvCenterKey"), center2);
  EXPECT_EQ(SheetFieldInt(lines, "itr_TransKind"), 1);
  EXPECT_EQ(valueOf(lines, "itr_Amount"), Currency(6));
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("itr_MinorUnit"))->IsNull());
  if (TField* spec = lines->FindField(QStringLiteral("itr_MatSpec")))
    EXPECT_EQ(spec->AsString(), QStringLiteral("red")) << "where the sheet shows the details text";
  set(lines, "itr_OppKind", 1);
  set(lines, "itr_Price", money(600));
  lines->Post();
  lines->Append();
  ASSERT_EQ(seRaised([&] { f->LinkInvPreTrans(r2); }), QString());
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvQrtTransKey"), q);
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvPreTransKey"), r2) << "through the temporary receipt";
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvCenterKey"), center) << "the temporary receipt's centre";
  EXPECT_EQ(valueOf(lines, "itr_Amount"), Currency(9));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_SerialNum"))->AsString(), QStringLiteral("SN-7"));
  set(lines, "itr_OppKind", 1);
  set(lines, "itr_Price", money(900));
  lines->Post();
  quiet.reset();
  save(f);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_InvPreTransKey = ? and itr_Amount = ? "
                                  "and itr_InvQrtTransKey is null"),
                   {DbValue(r), DbValue(Currency(6))}),
            1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_InvPreTransKey = ? and "
                                  "itr_InvQrtTransKey = ?"),
                   {DbValue(r2), DbValue(q)}),
            1);
}

// A line that took a temporary receipt reads back the receipt's
// series/number, date and amount where a form shows them.
TEST_P(SheetLinks, ASavedLineShowsItsTemporaryReceiptsNumberDateAndAmount) {
  const int r = request(1, 9);
  const int q = qrt(r, EncodeDate(2024, 5, 2), 6, 9, 1);
  TDataSetDef* def = RequireRcvInvArtsDD().dsd_InHandTranses;
  const char* shown[] = {"itr_InvQrtTransSeriesNum", "itr_InvQrtTransDate", "itr_InvQrtTransAmount"};
  std::vector<std::pair<TDDField*, bool>> kept;
  for (const char* name : shown) {
    TDDField* d = def->FindField(QString::fromLatin1(name));
    ASSERT_NE(d, nullptr) << name;
    kept.emplace_back(d, d->AlwaysUsed);
    d->AlwaysUsed = true;
  }
  struct Restore {
    std::vector<std::pair<TDDField*, bool>>& kept;
    ~Restore() {
      for (auto& [d, used] : kept)
        d->AlwaysUsed = used;
    }
  } restore{kept};
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  auto quiet = std::make_unique<ModalSteps>();
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  ASSERT_EQ(seRaised([&] { f->LinkInvPreTrans(r); }), QString());
  ASSERT_EQ(SheetFieldInt(lines, "itr_InvQrtTransKey"), q);
  set(lines, "itr_OppKind", 1);
  set(lines, "itr_Price", money(900));
  lines->Post();
  quiet.reset();
  save(f);
  lines = f->InHandTransesCDS();
  ASSERT_EQ(lines->RecordCount(), 1);
  lines->First();
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_InvQrtTransSeriesNum"))->AsString(), QStringLiteral("1/6"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_InvQrtTransDate"))->AsDateTime(), EncodeDate(2024, 5, 2));
  EXPECT_EQ(valueOf(lines, "itr_InvQrtTransAmount"), Currency(9));
}

// The request field's button hands the request-line picker the line's
// filter (the editor's year, the sheet's warehouse and department, the
// line's goods and kind, current confirmed lines with a remainder, the
// line's own deliveries left out) with the typed series/number, and links
// the chosen line; nothing chosen leaves the line as it was.
TEST_P(SheetLinks, TheRequestButtonPicksWithTheLinesFilterAndLinksTheChoice) {
  const int r = request(1, 6);
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  auto quiet = std::make_unique<ModalSteps>();
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  set(lines, "itr_TransKind", 1);
  set(lines, "itr_MatKey", mat);
  // The receipt's form shows no request column here: the button is
  // clicked on another field of the line, whose text stands for the typed
  // series/number.
  TField* seriesNum = lines->FindField(QStringLiteral("itr_InvPreTransSeriesNum"));
  if (!seriesNum)
    seriesNum = lines->FieldByName(QStringLiteral("itr_MatCode"));
  const QString matCode = lines->FieldByName(QStringLiteral("itr_MatCode"))->AsString();
  ASSERT_FALSE(matCode.isEmpty());
  struct Seen {
    TInvPreTransParams filter;
    QString typed;
    int calls = 0;
  } seen;
  int answer = 0;
  SetInvPreTransPicker([&](const TInvPreTransParams& filter, const QString& typed, int& key) {
    seen.filter.Assign(filter);
    seen.typed = typed;
    ++seen.calls;
    key = answer;
    return answer > 0;
  });
  struct Unset {
    ~Unset() { SetInvPreTransPicker(nullptr); }
  } unset;
  ASSERT_EQ(seRaised([&] { RequireInvArtsDD().itr_InvPreTransEditBtnClick(seriesNum); }), QString());
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.typed, seriesNum->AsString().trimmed());
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvPreTransKey"), 0) << "nothing chosen";
  const TInvPreTransParams& p = seen.filter;
  expectSheetsPlace(p, f);
  EXPECT_EQ(p.MatStCode, matCode);
  EXPECT_EQ(p.MatEndCode, matCode);
  EXPECT_EQ(p.States, 1);
  EXPECT_EQ(p.ConfirmedCtrl, 1);
  EXPECT_TRUE(p.HasRemain);
  EXPECT_FALSE(p.LineIncQrtArts);
  EXPECT_EQ(p.TransKinds, uint64_t(1) << 1);
  EXPECT_EQ(p.ExclInvTransKey, SheetFieldInt(lines, "itr_Key"));

  answer = r;
  ASSERT_EQ(seRaised([&] { RequireInvArtsDD().itr_InvPreTransEditBtnClick(seriesNum); }), QString());
  EXPECT_EQ(seen.calls, 2);
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvPreTransKey"), r);
  EXPECT_EQ(valueOf(lines, "itr_Amount"), Currency(6));
  dropLine(lines);
}

// The temporary-receipt field's button hands the receipt-line picker the
// line's filter (the editor's year, the sheet's warehouse, department and
// centre, the line's goods and kind, lines confirmed after inspection not
// received elsewhere, not returned and not carried over, the line itself
// left out) with the typed series/number, and links the chosen line;
// nothing chosen leaves the line as it was.
TEST_P(SheetLinks, TheTemporaryReceiptButtonPicksWithTheLinesFilterAndLinksTheChoice) {
  const int r = request(1, 20);
  const int q = qrt(r, EncodeDate(2024, 5, 2), 5, 4, 1);
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  auto quiet = std::make_unique<ModalSteps>();
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  set(lines, "itr_TransKind", 1);
  set(lines, "itr_MatKey", mat);
  // The receipt's column is hidden on the shipped form: the button is
  // clicked on another field of the line, whose text stands for the typed
  // series/number.
  TField* seriesNum = lines->FindField(QStringLiteral("itr_InvQrtTransSeriesNum"));
  if (!seriesNum)
    seriesNum = lines->FieldByName(QStringLiteral("itr_SerialNum"));
  const QString matCode = lines->FieldByName(QStringLiteral("itr_MatCode"))->AsString();
  ASSERT_FALSE(matCode.isEmpty());
  struct Seen {
    TInvQrtTransParams filter;
    QString typed;
    int calls = 0;
  } seen;
  int answer = 0;
  SetInvQrtTransPicker([&](const TInvQrtTransParams& filter, const QString& typed, int& key) {
    seen.filter.Assign(filter);
    seen.typed = typed;
    ++seen.calls;
    key = answer;
    return answer > 0;
  });
  struct Unset {
    ~Unset() { SetInvQrtTransPicker(nullptr); }
  } unset;
  ASSERT_EQ(seRaised([&] { RequireInvArtsDD().itr_InvQrtTransEditBtnClick(seriesNum); }), QString());
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvQrtTransKey"), 0) << "nothing chosen";
  const TInvQrtTransParams& p = seen.filter;
  expectSheetsPlace(p, f);
  EXPECT_EQ(p.MatStCode, matCode);
  EXPECT_EQ(p.MatEndCode, matCode);
  EXPECT_EQ(p.ICStCode, QStringLiteral("3")) << "the line has no centre: the sheet's";
  EXPECT_EQ(p.ICEndCode, QStringLiteral("3"));
  EXPECT_EQ(p.States, 1 << 1) << "confirmed after inspection only";
  EXPECT_EQ(p.RctCtrl, 2);
  EXPECT_EQ(p.ReturnedCtrl, 2);
  EXPECT_EQ(p.MovedCtrl, 2);
  EXPECT_EQ(p.TransKinds, uint64_t(1) << 1);
  EXPECT_EQ(p.ExclInvTransKey, SheetFieldInt(lines, "itr_Key"));

  answer = q;
  seriesNum->SetAsString(QStringLiteral("1/5"));
  ASSERT_EQ(seRaised([&] { RequireInvArtsDD().itr_InvQrtTransEditBtnClick(seriesNum); }), QString());
  EXPECT_EQ(seen.calls, 2);
  EXPECT_EQ(seen.typed, QStringLiteral("1/5"));
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvQrtTransKey"), q);
  EXPECT_EQ(valueOf(lines, "itr_Amount"), Currency(4));
  dropLine(lines);

  // An issue kind takes no temporary receipt: the picker offers no kind.
  lines->Append();
  set(lines, "itr_TransKind", 7);
  set(lines, "itr_MatKey", mat);
  ASSERT_EQ(seRaised([&] { RequireInvArtsDD().itr_InvQrtTransEditBtnClick(seriesNum); }), QString());
  EXPECT_EQ(seen.filter.TransKinds, uint64_t(0));
  dropLine(lines);
}

// Goods not kept in the request's warehouse are refused before any field
// of the line changes.
TEST_P(SheetLinks, GoodsNotKeptInTheWarehouseAreRefusedBeforeAnyFieldChanges) {
  const int other =
      key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) select '0108', 'nut', "
          "mat_Unit, mat_FinPatKey from _Mats where mat_Key = ? returning mat_Key",
          {DbValue(mat)});
  const int r = request(1, 2, st15, other);
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  auto quiet = std::make_unique<ModalSteps>();
  addLine(f, 0, 3, 300, 1, st12, mat, center);
  TOrvaCDS* lines = f->InHandTransesCDS();
  EXPECT_EQ(seRaised([&] { f->LinkInvPreTrans(r); }),
            QString::fromUtf8("كالاي مندرج در رخداد درخواست انتخاب شده با انبار موردنظر مرتبط نيست."));
  EXPECT_EQ(lines->State(), TDataSetState::dsBrowse) << "the line was not put in edit";
  EXPECT_EQ(SheetFieldInt(lines, "itr_MatKey"), mat);
  EXPECT_EQ(SheetFieldInt(lines, "itr_StockKey"), st12);
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvPreTransKey"), 0);
  EXPECT_EQ(valueOf(lines, "itr_Amount"), Currency(3));
}

// A temporary receipt is taken by one line: the line that holds it may
// take it again, another is refused; pending, rejected and carried-over
// receipts are refused with their own messages.
TEST_P(SheetLinks, ATemporaryReceiptIsTakenByOneLineOnly) {
  const int r = request(1, 20);
  const int taken = qrt(r, EncodeDate(2024, 5, 2), 1, 4, 1);
  const int holder = storedLine(4, r, taken);
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  ASSERT_NE(f, nullptr);
  f->ToggleEditMode();
  auto quiet = std::make_unique<ModalSteps>();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("itr_Key"), holder));
  EXPECT_EQ(seRaised([&] { f->LinkInvQrtTrans(taken); }), QString()) << "the holder takes it again";
  EXPECT_EQ(SheetFieldInt(lines, "itr_InvQrtTransKey"), taken);
  dropLine(lines);
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2a));
  struct TCase {
    int Qrt;
    const char* Want;
  } cases[] = {
      {taken, "رخداد رسيد موقت قبلا رسيد شده است."},
      {qrt(r, EncodeDate(2024, 5, 3), 2, 1, 0), "وضعيت بازرسي رسيد موقت \"در انتظار\" است."},
      {qrt(r, EncodeDate(2024, 5, 4), 3, 1, 2), "وضعيت بازرسي رسيد موقت \"رد شده\" است."},
      {qrt(r, EncodeDate(2024, 5, 5), 4, 1, 1, true), "رسيد موقت به سال جديد منتقل شده است."},
      {999999, "رخداد رسيد موقت يافت نشد (يا حذف شده است)."},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(seRaised([&] { f->LinkInvQrtTrans(c.Qrt); }), QString::fromUtf8(c.Want));
    EXPECT_EQ(SheetFieldInt(lines, "itr_InvQrtTransKey"), 0) << c.Want;
    EXPECT_EQ(lines->State(), TDataSetState::dsBrowse) << "refused before the line is put in edit";
  }
}

// The kind a request of a current-period return gives the line: the
// previous-period kind where the sheet kind allows only that one, or where
// the line is not a return and the previous-period kind is allowed.
TEST_P(SheetLinks, ACurrentPeriodReturnRequestTakesThePreviousPeriodKindWhereOnlyThatIsAllowed) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  auto quiet = std::make_unique<ModalSteps>();
  TOrvaCDS* lines = f->InHandTransesCDS();
  // Receipt positions: 0..5 kinds 0..5, 6..11 kinds 18..23, 12..17 30..35.
  const auto positions = [](std::initializer_list<int> list) {
    int bits = 0;
    for (int p : list)
      bits |= 1 << p;
    return bits;
  };
  struct TCase {
    int Allowed;
    int LineKind;  // -1: none yet
    int Request, Want;
  } cases[] = {
      {positions({0, 12}), -1, 18, 30},     // only the previous-period return allowed
      {positions({0, 6, 12}), -1, 18, 18},  // the current-period one allowed
      {positions({0, 6, 12}), 0, 18, 30},   // a receipt line: the previous-period kind when allowed
      {positions({0, 6}), 0, 18, 18},       // ... and not when it is not
      {positions({0, 6, 12}), 19, 18, 18},  // a return line keeps the current-period kind
      {positions({0}), -1, 1, 1},           // not a return: unchanged
  };
  for (const TCase& c : cases) {
    f->InvArtParams().TransKinds = c.Allowed;
    lines->Append();
    // A new line starts with the sheet kind's default kind.
    SheetWriteField(lines->FieldByName(QStringLiteral("itr_TransKind")),
                    c.LineKind >= 0 ? QVariant(c.LineKind) : QVariant());
    EXPECT_EQ(f->LinkedTransKind(c.Request), c.Want) << c.Allowed << " " << c.LineKind << " " << c.Request;
    dropLine(lines);
  }
  // Through the link itself, on a kind that allows only the previous-period return.
  f->InvArtParams().TransKinds = positions({0, 12});
  const int r = request(18, 2);
  lines->Append();
  ASSERT_EQ(seRaised([&] { f->LinkInvPreTrans(r); }), QString());
  EXPECT_EQ(SheetFieldInt(lines, "itr_TransKind"), 30);
  dropLine(lines);
}

// A reference line gives the line its warehouse, goods, centre, batch and
// serial number and the amount asked; an adjustment line gets amount 0.
TEST_P(SheetLinks, AReferenceGivesItsPlaceAndAnAdjustmentAmountZero) {
  const int batch =
      key("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (5, '2024-01-01 00:00:00.000', 'b') returning "
          "ib_Key");
  conn->execute(QStringLiteral("update _Mats set mat_BatchBased = 1 where mat_Key = ?"), {DbValue(mat)});
  const int ref = storedLine(8, 0, 0);
  conn->execute(QStringLiteral("update _InvTranses set itr_StockKey = ?, itr_InvCenterKey = ?, itr_InvBatchKey = ?, "
                               "itr_SerialNum = 'S-1' where itr_Key = ?"),
                {DbValue(st15), DbValue(center2), DbValue(batch), DbValue(ref)});
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  auto quiet = std::make_unique<ModalSteps>();
  TOrvaCDS* lines = f->InHandTransesCDS();
  struct TCase {
    int Kind, Amount;
    const char* KeyField;
    int WantAmount, WantCentre;
  } cases[] = {
      {0, 3, "itr_PriceRefKey", 3, 0},  // a specific-identification receipt: no centre
      {20, 2, "itr_PriceRefKey", 2, 1},
      {49, 5, "itr_PriceRefKey", 0, 1},
      {40, 5, "itr_DiffRefKey", 1, 1},  // a price correction keeps its amount
  };
  for (const TCase& c : cases) {
    lines->Append();
    SheetWriteField(lines->FieldByName(QStringLiteral("itr_TransKind")), c.Kind);
    SheetWriteField(lines->FieldByName(QStringLiteral("itr_InvCenterKey")), center);
    SheetWriteField(lines->FieldByName(QStringLiteral("itr_Amount")), QVariant::fromValue(Currency(1)));
    ASSERT_EQ(seRaised([&] { f->LinkRefTrans(ref, Currency(c.Amount)); }), QString()) << c.Kind;
    EXPECT_EQ(SheetFieldInt(lines, c.KeyField), ref) << c.Kind;
    EXPECT_EQ(SheetFieldInt(lines, "itr_StockKey"), st15) << c.Kind;
    EXPECT_EQ(SheetFieldInt(lines, "itr_MatKey"), mat) << c.Kind;
    EXPECT_EQ(SheetFieldInt(lines, "itr_InvBatchKey"), batch) << c.Kind;
    EXPECT_EQ(SheetFieldInt(lines, "itr_InvCenterKey"), c.WantCentre ? center2 : center) << c.Kind;
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_SerialNum"))->AsString(),
              c.Kind == 40 ? QString() : QStringLiteral("S-1"))
        << c.Kind;
    EXPECT_EQ(valueOf(lines, "itr_Amount"), Currency(c.WantAmount)) << c.Kind;
    dropLine(lines);
  }
  lines->Append();
  EXPECT_EQ(seRaised([&] { f->LinkRefTrans(999999, Currency(1)); }),
            QString::fromUtf8("رخداد مرجع يافت نشد (يا حذف شده است)."));
  EXPECT_EQ(lines->State(), TDataSetState::dsInsert) << "nothing written";
  lines->Cancel();
}

// A return linked to its reference takes the reference's dedicated
// counterparty when the user agrees to make the line's counterparty
// dedicated.
TEST_P(SheetLinks, AReturnTakesItsReferencesDedicatedCounterparty) {
  const int ref = storedLine(8, 0, 0);
  conn->execute(QStringLiteral("update _InvTranses set itr_TransKind = 8, itr_OppKind = 2 where itr_Key = ?"),
                {DbValue(ref)});
  const int vendor = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 5}, {"acc_name", "vendor"}});
  key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OppTransKey, "
      "tr_Desc) select itr_ArtKey, 0, ?, 0, 0, 2, 2, itr_TransKey, 'to vendor' from _InvTranses where itr_Key = ? "
      "returning tr_Key",
      {DbValue(vendor), DbValue(ref)});
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  SheetWriteField(lines->FieldByName(QStringLiteral("itr_TransKind")), 20);
  SheetWriteField(lines->FieldByName(QStringLiteral("itr_OppKind")), 1);
  QStringList asked;
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(seRaised([&] { f->LinkRefTrans(ref, Currency(3)); }), QString());
    asked = steps.Messages;
  }
  ASSERT_EQ(asked.size(), 1) << "the question to make the counterparty dedicated";
  EXPECT_EQ(SheetFieldInt(lines, "itr_PriceRefKey"), ref);
  EXPECT_EQ(SheetFieldInt(lines, "itr_OppKind"), 2);
  TClientDataSet* ded = f->DedOppTransCDS();
  ASSERT_NE(ded, nullptr);
  EXPECT_EQ(SheetFieldInt(ded, "tr_AccKey"), vendor);
  ModalSteps none;  // the new line goes unasked
  lines->Cancel();
}

VIVUR_ACC_ROADS(SheetLinks);

}  // namespace
