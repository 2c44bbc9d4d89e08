// The goods amounts a save changes and their check against the goods'
// limits: what each kind of line adds, the stored stock, open requests and
// reservations of the fiscal year, the report with its stop or question by
// the user's facilities, and the sheet editor's save and delete asking it.
#include <ostream>
#include "inventory/documents/ui/MatAmntList.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringPrint.h"

namespace {

QString mu(const char* s) { return QString::fromUtf8(s); }
Currency mc(double v) { return Currency::fromDouble(v); }

// ---- the amounts of one goods item ----

TEST(MatAmntInf, EachLineAddsToTheAmountsOfItsKind) {
  using K = TMatAmntKind;
  struct TCase {
    const char* Name;
    int TransKind;
    bool Remove, Reserved;
    K Kind;
    // Stock, RcvReq, IssReq, Reserved, Proforma deltas; RcvReq, IssReq,
    // Reserved, Proforma used.
    double Want[9];
  };
  const TCase cases[] = {
      {"receipt", 0, false, false, K::Stock, {3, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"issue", 6, false, false, K::Stock, {-3, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"issue taken away", 6, true, false, K::Stock, {3, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"receipt taken away", 0, true, false, K::Stock, {-3, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"return of a receipt is out", 12, false, false, K::Stock, {-3, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"count surplus is in", 39, false, false, K::Stock, {3, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a kind above 255 is never out", 262, false, false, K::Stock, {3, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"receipt of a request", 0, false, false, K::StockFromReq, {3, 0, 0, 0, 0, 3, 0, 0, 0}},
      {"issue of a request", 6, false, false, K::StockFromReq, {-3, 0, 0, 0, 0, 0, -3, 0, 0}},
      {"issue of a reservation", 6, false, true, K::StockFromReq, {-3, 0, 0, 0, 0, 0, 0, -3, 0}},
      {"incoming request", 0, false, false, K::Req, {0, 3, 0, 0, 0, 0, 0, 0, 0}},
      {"outgoing request", 7, false, false, K::Req, {0, 0, -3, 0, 0, 0, 0, 0, 0}},
      {"reservation taken away", 7, true, true, K::Req, {0, 0, 0, 3, 0, 0, 0, 0, 0}},
      {"request of a proforma", 6, false, false, K::ReqFromProforma, {0, 0, -3, 0, 0, 0, 0, 0, -3}},
      {"issue of a proforma", 6, false, false, K::StockFromProforma, {-3, 0, 0, 0, 0, 0, 0, 0, -3}},
      {"proforma line", 6, false, false, K::Proforma, {0, 0, 0, 0, -3, 0, 0, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TMatAmntInf m;
    m.Update(17, c.TransKind, mc(3), c.Remove, c.Reserved, c.Kind);
    EXPECT_EQ(m.MatKey, 17);
    const Currency got[9] = {m.StockDelta, m.RcvReqDelta, m.IssReqDelta,  m.ReservedDelta, m.ProformaDelta,
                             m.RcvReqUsed, m.IssReqUsed,  m.ReservedUsed, m.ProformaUsed};
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(got[i], mc(c.Want[i])) << "amount " << i;
  }
}

class TRecMatAmntList : public TBaseMatAmntList {
 public:
  TDataSet* LocateMatLine(int matKey) override {
    Located.push_back(matKey);
    return nullptr;
  }
  void FocusLinesFrame(TDataSet*) override { ++Focused; }
  std::vector<int> Located;
  int Focused = 0;
};

// A changed line that moves 4 from goods 7 to goods 3: the old goods get
// the removal, the new the addition; keys in the order first added.
TEST(MatAmntList, AChangedLineMovesItsAmountFromTheOldGoodsToTheNew) {
  TRecMatAmntList list;
  EXPECT_EQ(list.GetMatKeysText(), QString());
  EXPECT_EQ(list.IndexOfMat(7), -1);
  list.AddMatAmount(7, 6, mc(4), true, false, TMatAmntKind::Stock);
  list.AddMatAmount(3, 6, mc(4), false, false, TMatAmntKind::Stock);
  list.AddMatAmount(7, 0, mc(1), false, false, TMatAmntKind::Stock);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetMatKeysText(), QStringLiteral("7,3"));
  EXPECT_EQ(list.IndexOfMat(3), 1);
  EXPECT_EQ(list.Item(0).StockDelta, mc(5));
  EXPECT_EQ(list.Item(1).StockDelta, mc(-4));
  // An empty list reads nothing, not even without an application object.
  TRecMatAmntList empty;
  EXPECT_NO_THROW(empty.CtrlMatsAmountRange(EncodeDate(2024, 1, 1)));
}

// The request editor's list finds a goods item's first request line.
TEST(MatAmntList, TheRequestListPutsTheCursorOnTheGoodsFirstLine) {
  TClientDataSet ds;
  TField* goods = ds.AddField<TIntegerField>("iptr_MatKey");
  TField* order = ds.AddField<TIntegerField>("iptr_Order");
  ds.CreateDataSet();
  for (const auto& [m, o] : std::vector<std::pair<int, int>>{{3, 1}, {7, 2}, {7, 3}}) {
    ds.Append();
    goods->SetAsInteger(m);
    order->SetAsInteger(o);
    ds.Post();
  }
  ds.First();
  TInvPreMatAmntList list([&ds]() -> TClientDataSet* { return &ds; });
  EXPECT_EQ(list.LocateMatLine(7), &ds);
  EXPECT_EQ(order->AsInteger(), 2);
  EXPECT_EQ(list.LocateMatLine(9), nullptr);
}

// ---- the check over stored amounts ----

class MatAmounts : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Goods 0107 "bolt": 10 received, 1 issued for a reservation of 4
    // (3 left reserved), 2 requested in; a request of another year and an
    // unconfirmed one count nothing.
    goodsLine(s1, 10, 0, 0, Currency(10));
    const int req = request(EncodeDate(2024, 2, 1));
    const int reserved = requestLine(req, 6, 4, true, true);
    requestLine(req, 0, 2, false, true);
    requestLine(req, 7, 5, false, false);
    requestLine(request(EncodeDate(2025, 2, 1)), 0, 6, false, true);
    const int issue = goodsLine(s1, 11, 6, 0, Currency(1));
    conn->execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = ? where itr_TransKey = ?"),
                  {DbValue(reserved), DbValue(issue)});
    other =
        key("insert into _Mats (mat_Code, mat_Name, mat_Unit) select '0009', 'nut', mat_Unit from _Mats where "
            "mat_Key = ? returning mat_Key",
            {DbValue(mat)});
  }
  int request(TDateTime date) {
    const int k = reqKind ? reqKind
                          : (reqKind = key("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'ask') "
                                           "returning ipak_Key"));
    return key(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_StockKey) values (?, 1, ?, ?, ?, ?) returning ipart_Key",
        {DbValue(k), DbValue(++reqNum), DbValue::fromDateTime(date), DbValue(int(kUserDept)), DbValue(st12)});
  }
  int requestLine(int req, int kind, int amount, bool reserved, bool confirmed) {
    return key(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter, iptr_Reserved, iptr_Confirmed, iptr_Confirmer) values (?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "returning iptr_Key",
        {DbValue(req), DbValue(kind), DbValue(++reqNum), DbValue(mat), DbValue(Currency(amount)), DbValue(user),
         DbValue(reserved), DbValue(confirmed), confirmed ? DbValue(user) : DbValue::fromVariant(QVariant())});
  }
  void limits(double min, double minSale, double crit, double max) {
    conn->execute(QStringLiteral("update _Mats set mat_MinAmount = ?, mat_MinSAmount = ?, mat_CritAmount = ?, "
                                 "mat_MaxAmount = ? where mat_Key = ?"),
                  {DbValue(mc(min)), DbValue(mc(minSale)), DbValue(mc(crit)), DbValue(mc(max)), DbValue(mat)});
  }
  static QString report(const QString& code, const QString& name, const std::vector<const char*>& messages) {
    QStringList m;
    for (const char* s : messages)
      m << mu(s);
    return FormatV(mu(SMatAmntReport), code, name, m.join(QLatin1Char('\r')));
  }
  int other = 0, reqKind = 0, reqNum = 0;
};

// The stored amounts of the year: stock 9, open incoming requests 2, the
// reservation's remaining 3 (negative), nothing for goods without rows;
// by goods code.
TEST_P(MatAmounts, TheYearsStockRequestsAndReservationsAreRead) {
  TRecMatAmntList list;
  list.AddMatAmount(mat, 6, mc(1), false, false, TMatAmntKind::Stock);
  list.AddMatAmount(other, 6, mc(1), false, false, TMatAmntKind::Stock);
  const auto rows = list.ReadStored(EncodeDate(2024, 1, 1));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].MatKey, other);
  EXPECT_EQ(rows[0].Stock, Currency());
  EXPECT_EQ(rows[0].Reserved, Currency());
  EXPECT_EQ(rows[1].MatKey, mat);
  EXPECT_EQ(rows[1].Code, QStringLiteral("0107"));
  EXPECT_EQ(rows[1].Name, QStringLiteral("bolt"));
  EXPECT_EQ(rows[1].Stock, mc(9));
  EXPECT_EQ(rows[1].RcvReqs, mc(2));
  EXPECT_EQ(rows[1].IssReqs, Currency());
  EXPECT_EQ(rows[1].Reserved, mc(-3));
  // The next year has only its own request.
  const auto next = list.ReadStored(EncodeDate(2025, 1, 1));
  ASSERT_EQ(next.size(), 2u);
  EXPECT_EQ(next[1].Stock, Currency());
  EXPECT_EQ(next[1].RcvReqs, mc(6));
}

// The open proforma and contract lines of any date: a main line of 5 with
// an adjustment of 1 and a request of 2 made from it leaves 4 to deliver, an
// auxiliary line 2; unconfirmed and closed lines count nothing, nor does the
// adjustment line beside its own line's sum.
TEST_P(MatAmounts, TheOpenProformaLinesAreReadLessWhatTheirRequestsTook) {
  const int doc = key(
      "insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_CustKey, pr_DebSide, "
      "pr_SalesKindKey, pr_SalesCenterKey, pr_DeliveryCondKey, pr_PaymentMethodKey) values (0, ?, 5, 1, ?, 1, 0, 1, "
      "1, 1, 1) returning pr_Key",
      {DbValue(int(kUserDept)), DbValue::fromDateTime(EncodeDate(2023, 5, 2))});
  int order = 0;
  const auto proformaLine = [&](int transKind, int amount, bool confirmed, int state, int adjusted) {
    // A main (0) or adjustment (3) line carries prices, an auxiliary (1)
    // line its kind; only a main line its payment method.
    const QString priced = QStringLiteral(
        "prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, prtr_UnitPrice, prtr_Price, prtr_DirectDiscount, "
        "prtr_DirectFare, prtr_DirectTax, prtr_PaymentMethodKey, prtr_AdjTransKey");
    const QString columns = transKind == 1 ? QStringLiteral("prtr_AuxTransKind, prtr_AuxHide") : priced;
    // An adjustment's price comes from its line (origin 2).
    const QString values = transKind == 1   ? QStringLiteral("3, 0")
                           : transKind == 3 ? QStringLiteral("2, 0, 0, 0, 0, 0, 0, 0, ?, ?")
                                            : QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0, ?, ?");
    QVector<DbValue> params{DbValue(doc),  DbValue(transKind),        DbValue(++order * 1024),
                            DbValue(mat),  DbValue(Currency(amount)), DbValue(user),
                            DbValue(state)};
    if (transKind != 1)
      params << (transKind == 0 ? DbValue(1) : DbValue()) << (adjusted ? DbValue(adjusted) : DbValue());
    const int line = key(QStringLiteral("insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, "
                                        "prtr_MatKey, prtr_Amount, prtr_UseMinorUnit, prtr_Inserter, prtr_State, %1) "
                                        "values (?, ?, ?, ?, ?, 0, ?, ?, %2) returning prtr_Key")
                             .arg(columns, values)
                             .toUtf8()
                             .constData(),
                         params);
    if (confirmed)
      conn->execute(QStringLiteral("update _ProformaTranses set prtr_Confirmed = 1, prtr_Confirmer = ? where "
                                   "prtr_Key = ?"),
                    {DbValue(user), DbValue(line)});
    return line;
  };
  const int main = proformaLine(0, 5, true, 0, 0);
  proformaLine(3, 1, true, 0, main);
  proformaLine(1, 2, true, 0, 0);
  proformaLine(0, 4, false, 0, 0);
  proformaLine(0, 4, true, 1, 0);
  const int asked = requestLine(request(EncodeDate(2024, 3, 1)), 6, 2, false, true);
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_ProformaTransKey = ? where iptr_Key = ?"),
                {DbValue(main), DbValue(asked)});
  TRecMatAmntList list;
  list.AddMatAmount(mat, 6, mc(1), false, false, TMatAmntKind::Stock);
  list.AddMatAmount(other, 6, mc(1), false, false, TMatAmntKind::Stock);
  const auto rows = list.ReadStored(EncodeDate(2024, 1, 1));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Proformas, Currency());
  EXPECT_EQ(rows[1].Proformas, mc(-6));
  // The request under way counts what the sheets passed from it (none).
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_State = 1 where iptr_Key = ?"), {DbValue(asked)});
  EXPECT_EQ(list.ReadStored(EncodeDate(2024, 1, 1))[1].Proformas, mc(-8));
}

// Stock 9, incoming requests 2, reserved 3 (the fixture) against the
// limits of each case: the tests that fail in their order, and a stop, or
// a question whose Yes goes on and No aborts silently, by the facilities.
TEST_P(MatAmounts, ABreachStopsOrAsksByTheUsersFacilities) {
  struct TAdd {
    int TransKind;
    double Amount;
    TMatAmntKind Kind = TMatAmntKind::Stock;
  };
  enum TOutcome { Pass, Stop, AskYes, AskNo };
  struct TCase {
    const char* Name;
    double Min, MinSale, Crit, Max;
    std::vector<TAdd> Adds;
    std::vector<int> Without;
    std::vector<const char*> Messages;
    TOutcome Outcome;
  };
  const TCase cases[] = {
      {"no limit passed", 8, 0, 6, 20, {{6, 1}}, {}, {}, Pass},
      {"above the maximum with 559", 0, 0, 0, 12, {{0, 5}}, {}, {SMatAmntAboveMax}, AskYes},
      {"above the maximum, No", 0, 0, 0, 12, {{0, 5}}, {}, {SMatAmntAboveMax}, AskNo},
      {"above the maximum without 559", 0, 0, 0, 12, {{0, 5}}, {559}, {SMatAmntAboveMax}, Stop},
      {"the maximum only when the stock rises", 0, 0, 0, 5, {{6, 1}}, {}, {}, Pass},
      {"below the reservation", 0, 0, 0, 0, {{6, 7}}, {}, {SMatAmntBelowReserved}, AskYes},
      {"below the reservation without 566", 0, 0, 0, 0, {{6, 7}}, {566}, {SMatAmntBelowReserved}, Stop},
      {"below the minimum", 8, 0, 0, 0, {{6, 2}}, {}, {SMatAmntBelowMin}, AskYes},
      {"the minimum only when the stock falls", 12, 0, 0, 0, {{0, 1}}, {}, {}, Pass},
      {"minimum and both reorder points in one report",
       8,
       0,
       8,
       0,
       {{6, 2}},
       {},
       {SMatAmntBelowMin, SMatAmntBelowCrit, SMatAmntBelowCritWithReqs},
       AskYes},
      {"one of three without its facility stops",
       8,
       0,
       8,
       0,
       {{6, 2}},
       {561},
       {SMatAmntBelowMin, SMatAmntBelowCrit, SMatAmntBelowCritWithReqs},
       Stop},
      {"reorder point with the requests", 0, 0, 6, 0, {{6, 3}}, {}, {SMatAmntBelowCritWithReqs}, AskYes},
      {"reorder point with the requests without 562", 0, 0, 6, 0, {{6, 3}}, {562}, {SMatAmntBelowCritWithReqs}, Stop},
      {"no open requests on balance: only the reorder point",
       0,
       0,
       8,
       0,
       {{6, 2}, {0, 1, TMatAmntKind::Req}},
       {},
       {SMatAmntBelowCrit},
       AskYes},
      {"minimum saleable, both counts",
       0,
       10,
       0,
       0,
       {{6, 1}},
       {},
       {SMatAmntBelowMinSaleAll, SMatAmntBelowMinSaleOut},
       AskYes},
      {"minimum saleable without 823",
       0,
       10,
       0,
       0,
       {{6, 1}},
       {823},
       {SMatAmntBelowMinSaleAll, SMatAmntBelowMinSaleOut},
       Stop},
      {"minimum saleable with outgoing requests only", 0, 7, 0, 0, {{6, 1}}, {824}, {SMatAmntBelowMinSaleOut}, AskYes},
      {"negative stock stops even with every facility",
       0,
       0,
       0,
       0,
       {{6, 10}},
       {},
       {SMatAmntNegative, SMatAmntBelowReserved},
       Stop},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    limits(c.Min, c.MinSale, c.Crit, c.Max);
    withoutFacilities(c.Without);
    TRecMatAmntList list;
    for (const TAdd& a : c.Adds)
      list.AddMatAmount(mat, a.TransKind, mc(a.Amount), false, false, a.Kind);
    const QString text = report(QStringLiteral("0107"), QStringLiteral("bolt"), c.Messages);
    QString raised;
    QStringList asked;
    {
      ModalSteps steps;
      if (c.Outcome == AskYes || c.Outcome == AskNo)
        steps.Answer(c.Outcome == AskYes ? mrYes : mrNo);
      raised = seRaised([&] { list.CtrlMatsAmountRange(EncodeDate(2024, 1, 1)); });
      asked = steps.Messages;
    }
    switch (c.Outcome) {
      case Pass:
        EXPECT_EQ(raised, QString());
        EXPECT_TRUE(list.Located.empty());
        break;
      case Stop:
        EXPECT_EQ(raised, text + mu(SMatAmntStop));
        EXPECT_EQ(list.Focused, 0);
        break;
      case AskYes:
      case AskNo:
        EXPECT_EQ(asked, QStringList{text + mu(SMatAmntAsk)});
        EXPECT_EQ(raised, c.Outcome == AskYes ? QString() : QStringLiteral("<silent>"));
        EXPECT_EQ(list.Focused, 1);
        break;
    }
    if (c.Outcome != Pass) {
      EXPECT_EQ(list.Located, std::vector<int>{mat});
    }
  }
}

// Goods never stocked: an issue is refused for the first goods by code
// (0009 before 0107), the second never asked.
TEST_P(MatAmounts, GoodsAreCheckedInCodeOrder) {
  limits(0, 0, 0, 12);
  TRecMatAmntList list;
  list.AddMatAmount(mat, 0, mc(5), false, false, TMatAmntKind::Stock);
  list.AddMatAmount(other, 6, mc(1), false, false, TMatAmntKind::Stock);
  ModalSteps steps;
  EXPECT_EQ(seRaised([&] { list.CtrlMatsAmountRange(EncodeDate(2024, 1, 1)); }),
            report(QStringLiteral("0009"), QStringLiteral("nut"), {SMatAmntNegative}) + mu(SMatAmntStop));
  EXPECT_EQ(list.Located, std::vector<int>{other});
}

// The editor asks the check with what the save changes: a new issue below
// the minimum asks (No stores nothing, Yes saves); a header change alone
// asks nothing though the stock stays below it; a changed amount weighs
// only its difference. Removing the receipt the stock rests on stops.
TEST_P(MatAmounts, TheEditorsSaveAndDeleteWeighWhatTheyChange) {
  giveGoodsStockAccount();
  conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                {DbValue(mat), DbValue(st12)});
  allowCenters();
  const int issues =
      key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_NumberByStock, iak_TransKinds, "
          "iak_DefaultTransKind, iak_OppKinds, iak_DefaultSeries) values (905, 'out', 1, 0, 64, 6, 6, 1) "
          "returning iak_Key");
  limits(8, 0, 0, 0);
  const auto lineCount = [&] { return conn->scalar(QStringLiteral("select count(*) from _InvTranses")).toInt(); };
  const int before = lineCount();
  TBaseInvArtCDSFrame* f = NewInvArt(1, issues, false, EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(st12);
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  lines->FieldByName(QStringLiteral("itr_StockKey"))->SetAsInteger(st12);
  lines->FieldByName(QStringLiteral("itr_TransKind"))->SetAsInteger(6);
  lines->FieldByName(QStringLiteral("itr_MatKey"))->SetAsInteger(mat);
  lines->FieldByName(QStringLiteral("itr_InvCenterKey"))->SetAsInteger(center);
  lines->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(1);
  lines->FieldByName(QStringLiteral("itr_Amount"))->SetAsInteger(2);
  lines->Post();
  const QString belowMin = report(QStringLiteral("0107"), QStringLiteral("bolt"), {SMatAmntBelowMin}) + mu(SMatAmntAsk);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { f->ApplyUpdates(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(steps.Messages, QStringList{belowMin});
  }
  EXPECT_EQ(lineCount(), before);
  EXPECT_TRUE(f->InvArtParams().IsNewArt());
  // A client that does not pass the user's Yes on: the server refuses.
  {
    auto own = f->DynCDS->OrvaBeforeApplyUpdates;
    f->DynCDS->OrvaBeforeApplyUpdates = nullptr;
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(seRaised([&] { f->ApplyUpdates(); }),
              report(QStringLiteral("0107"), QStringLiteral("bolt"), {SMatAmntBelowMin}) + mu(SMatAmntStop));
    EXPECT_EQ(steps.Messages, QStringList{belowMin});
    f->DynCDS->OrvaBeforeApplyUpdates = own;
  }
  EXPECT_EQ(lineCount(), before);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrOk);
    ASSERT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()); }), QString());
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[0], belowMin);
  }
  EXPECT_EQ(lineCount(), before + 1);
  // The header alone: no question, saved.
  f->ToggleEditMode();
  ASSERT_TRUE(f->IsEditing());
  f->DynCDS->Edit();
  f->DynCDS->FieldByName(QStringLiteral("art_Desc"))->SetAsString(QStringLiteral("again"));
  f->DynCDS->Post();
  {
    ModalSteps steps;
    EXPECT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()); }), QString());
  }
  // 2 becomes 4: the stock falls by 2 more, from 7 to 5, above a minimum
  // of 4 (the whole new amount weighed would give 3, below it).
  limits(4, 0, 0, 0);
  f->ToggleEditMode();
  lines = f->InHandTransesCDS();
  lines->First();
  lines->Edit();
  lines->FieldByName(QStringLiteral("itr_Amount"))->SetAsInteger(4);
  lines->Post();
  {
    ModalSteps steps;
    EXPECT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()); }), QString());
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) from _InvTranses"))
                .toInt64(),
            Currency(5).raw());
  f->Free();
  // The receipt of 10 (with the issue of 1 for the reservation) goes: the
  // stock would be -4, the reservation back at 4.
  TBaseInvArtCDSFrame* g = OpenInvArt(1, plain, 0, false, s1, int(kUserDept));
  ASSERT_NE(g, nullptr);
  {
    ModalSteps steps;
    EXPECT_EQ(seRaised([&] { g->DeleteRecord(); }),
              report(QStringLiteral("0107"), QStringLiteral("bolt"),
                     {SMatAmntNegative, SMatAmntBelowReserved, SMatAmntBelowMin}) +
                  mu(SMatAmntStop));
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvArts where iart_Key = ?"), {DbValue(s1)}).toInt(), 1);
  g->Free();
}

VIVUR_ACC_ROADS(MatAmounts);

}  // namespace
