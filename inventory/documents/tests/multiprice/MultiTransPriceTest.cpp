// Request 331, the price of one incoming draft line from a fixed unit
// price or the goods' normal price, as the line list sends it and as a
// doctored client sends it, in process and over vivur-server on both
// backends: the line and the draft's voucher lines read back with the new
// amounts; a goods item without a normal price is answered NormErr and
// left; a line of an operational sheet, of a kind the run does not price,
// of a sheet another session has open, or sent without the facility or the
// module's full use, is refused and left as it was.
#include "core/XMLUtils.h"
#include "inventory/documents/InvArtStateRequests.h"
#include "inventory/documents/InvSheetPosting.h"
#include "inventory/documents/MultiTransPriceRequests.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/xml/DOMDocument.h"

namespace {

using namespace MultiTransPriceRequests;

Currency priceMoney(const char* text) { return Currency::fromString(QString::fromLatin1(text)); }

class MultiTransPrice : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    insertSheetPlaces(st12, st15, center);
    stockAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (91, 'stock') returning acc_Key");
    oppAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (92, 'suppliers') returning acc_Key");
    receiptKind =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'in', 0) returning iak_Key");
    const int pattern =
        insertKey("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', 3) returning mfp_Key");
    normal = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_FinPatKey, mat_NormalUnitPrice) values ('n', 'normal', ?, ?) "
        "returning mat_Key",
        {DbValue(pattern), DbValue(priceMoney("12.5"))});
    plain =
        insertKey("insert into _Mats (mat_Code, mat_Name, mat_FinPatKey) values ('p', 'plain', ?) returning mat_Key",
                  {DbValue(pattern)});
  }
  // A sheet's voucher key with its general counterparty line.
  int sheet(int state = 0) {
    TSheetRow r;
    r.Kind = receiptKind;
    r.Date = EncodeDate(2022, 2, 1);
    r.Dept = kUserDept;
    r.Stock = st12;
    r.Center = center;
    r.Series = 1;
    r.Num = ++num;
    r.ArtNum = num;
    r.ArtNumInDept = num;
    const int iart = insertSheet(r);
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(iart)}).toInt();
    conn->execute(QStringLiteral("update _Arts set art_State = ? where art_Key = ?"), {DbValue(state), DbValue(art)});
    insertKey(
        "insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre) values "
        "(?, ?, ?, 0, 2, 0, 0) returning tr_Key",
        {DbValue(art), DbValue(art), DbValue(oppAcc)});
    return art;
  }
  // A goods line of the sheet naming the general counterparty (oppKind 1)
  // or a dedicated one of its own (2); its itr_Key.
  int line(int art, int kind, int mat, const char* amount, const char* price = "0", int oppKind = 1) {
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre) values (?, ?, 1, 2, 0, "
        "0) returning tr_Key",
        {DbValue(art), DbValue(stockAcc)});
    const bool noCenter = kind == 37 || kind == 39 || kind == 47;
    const int key = insertKey(
        "insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_Amount, itr_Price, itr_OppKind, itr_InvCenterKey) select ?, ?, ?, art_Date, ?, ?, ?, ?, ?, "
        "?, ? from _Arts where art_Key = ? returning itr_Key",
        {DbValue(art), DbValue(trans), DbValue(++order * 1024), DbValue(kind), DbValue(mat), DbValue(st12),
         DbValue(priceMoney(amount)), DbValue(priceMoney(price)), DbValue(oppKind),
         noCenter ? DbValue::fromVariant(QVariant()) : DbValue(center), DbValue(art)});
    if (oppKind == 2)
      insertKey(
          "insert into _Transes (tr_ArtKey, tr_AccKey, tr_InvKind, tr_OppTransKey, tr_OwnerSW, tr_Deb, tr_Cre) "
          "values (?, ?, 2, ?, 2, 0, 0) returning tr_Key",
          {DbValue(art), DbValue(oppAcc), DbValue(trans)});
    return key;
  }
  Currency price(int itr) {
    return conn->scalar(QStringLiteral("select itr_Price from _InvTranses where itr_Key = ?"), {DbValue(itr)})
        .toCurrency();
  }
  // A voucher line's amount, debit positive.
  Currency amount(const char* where, int key) {
    auto c = conn->query(QStringLiteral("select tr_Deb - tr_Cre from _Transes where %1").arg(QLatin1String(where)),
                         {DbValue(key)});
    return c->next() ? c->value(0).toCurrency() : Currency(-999999);
  }
  Currency stockAmount(int itr) {
    return amount("tr_Key = (select itr_TransKey from _InvTranses where itr_Key = ?)", itr);
  }
  Currency dedicated(int itr) {
    return amount("tr_InvKind = 2 and tr_OppTransKey = (select itr_TransKey from _InvTranses where itr_Key = ?)", itr);
  }
  Currency general(int art) { return amount("tr_InvKind = 0 and tr_ArtKey = ?", art); }
  // The request as the line list sends it, with one attribute changed
  // (none without a name); the refusal, empty when carried out, and
  // whether the reply says NormErr.
  struct TAnswer {
    QString Refusal;
    bool NormErr = false;
  };
  TAnswer send(TTestAccApp* a, int itr, int mode, const char* unitPrice, const char* doctored = nullptr,
               const QString& value = {}) {
    auto doc = a->CreateRequestDoc();
    TDOMNode e = doc->documentElement();
    e.setAttribute(QStringLiteral("Kind"), QString::number(mode));
    e.setAttribute(QStringLiteral("Price"), CurrToStr(priceMoney(unitPrice)));
    e.setAttribute(QStringLiteral("Key"), QString::number(itr));
    e.setAttribute(QStringLiteral("MatKey"),
                   conn->scalar(QStringLiteral("select itr_MatKey from _InvTranses where itr_Key = ?"), {DbValue(itr)})
                       .toString());
    e.setAttribute(QStringLiteral("Frac"), QStringLiteral("0"));
    if (doctored)
      e.setAttribute(QString::fromLatin1(doctored), value);
    TAnswer r;
    try {
      a->SendRequest(MultiTransPriceReqNo, *doc);
      r.NormErr = HasXMLAttr(doc->documentElement(), QString::fromLatin1(SMultiPriceNormErrAttr));
    } catch (const Exception& ex) {
      r.Refusal = ex.Message;
    }
    return r;
  }
  TAnswer send(int itr, int mode, const char* unitPrice, const char* doctored = nullptr, const QString& value = {}) {
    return send(app, itr, mode, unitPrice, doctored, value);
  }

  int st12 = 0, st15 = 0, center = 0, stockAcc = 0, oppAcc = 0, receiptKind = 0, normal = 0, plain = 0, num = 0,
      order = 0;
};

// The accepted kinds, and none besides.
TEST(MultiPriceKinds, AreTheIncomingKindsThatTakeAPrice) {
  std::vector<int> accepted;
  for (int k = 0; k <= 60; ++k)
    if (MultiPriceKindAccepted(k))
      accepted.push_back(k);
  EXPECT_EQ(accepted, (std::vector<int>{0, 1, 2, 3, 4, 5, 30, 31, 32, 33, 34, 35, 37, 39, 47}));
}

// On one draft: a receipt of 2.5 at a fixed 1000.4 (2,501 at the main
// currency's two more decimals than its none), an opening-stock line of 3
// at the normal 12.5, a surplus of 4 with a dedicated counterparty; the
// voucher follows each line.
TEST_P(MultiTransPrice, ADraftsLinesAndTheirVoucherLinesTakeTheNewPrices) {
  const int art = sheet();
  const int receipt = line(art, 0, plain, "2.5", "7");
  const int opening = line(art, 37, normal, "3");
  const int surplus = line(art, 39, plain, "4", "0", 2);
  const struct {
    int Line, Mode;
    const char* Unit;
    const char* Price;
  } cases[] = {
      {receipt, mpkFixedUnitPrice, "1000.4", "2501"},
      {opening, mpkNormalPrice, "999", "37.5"},
      {surplus, mpkFixedUnitPrice, "0.333", "1.33"},
  };
  for (const auto& c : cases) {
    const TAnswer a = send(c.Line, c.Mode, c.Unit);
    EXPECT_EQ(a.Refusal, QString()) << c.Line;
    EXPECT_FALSE(a.NormErr) << c.Line;
    EXPECT_EQ(price(c.Line), priceMoney(c.Price)) << c.Line;
    EXPECT_EQ(stockAmount(c.Line), priceMoney(c.Price)) << c.Line;
  }
  EXPECT_EQ(dedicated(surplus), -priceMoney("1.33"));
  EXPECT_EQ(general(art), -(priceMoney("2501") + priceMoney("37.5")));
}

// The normal-price mode on goods without one: NormErr, nothing changed.
TEST_P(MultiTransPrice, GoodsWithoutANormalPriceAreAnsweredAndLeft) {
  const int art = sheet();
  const int l = line(art, 0, plain, "2", "5");
  const TAnswer a = send(l, mpkNormalPrice, "100");
  EXPECT_EQ(a.Refusal, QString());
  EXPECT_TRUE(a.NormErr);
  EXPECT_EQ(price(l), Currency(5));
  EXPECT_EQ(stockAmount(l), Currency());
}

// Each refusal leaves the line and its voucher as they were.
TEST_P(MultiTransPrice, WhatTheRunMayNotPriceIsRefusedByTheServer) {
  const int draft = sheet();
  const int operational = sheet(1);
  const int posted = line(operational, 0, plain, "1", "3");
  const int open = line(sheet(), 0, plain, "1", "3");
  const int fine = line(draft, 0, plain, "1", "3");
  // The issue on a sheet after the receipts: the stock, judged again after
  // a price is written, never goes below zero.
  const int issue = line(sheet(), 6, plain, "1", "3");
  const int openArt =
      conn->scalar(QStringLiteral("select itr_ArtKey from _InvTranses where itr_Key = ?"), {DbValue(open)}).toInt();
  sessions->AddActLock(second()->Sid, 3, QVariant(QString::number(openArt)));
  const struct {
    const char* Case;
    int Line;
    const char* Doctored;
    QString Value;
    const char* Expected;
  } cases[] = {
      {"an issue line", issue, nullptr, {}, SMultiPriceNotAccepted},
      {"an operational receipt", posted, nullptr, {}, SMultiPriceNotAccepted},
      {"a sheet open in another session", open, nullptr, {}, "کاربر ديگري در حال اصلاح اين برگه"},
      {"another goods item", fine, "MatKey", QString::number(normal), SMultiPriceLineMissing},
      {"no such line", fine, "Key", QStringLiteral("999999"), SMultiPriceLineMissing},
      {"a key that is no number", fine, "Key", QStringLiteral("1 or 1=1"), SMultiPriceBadRequest},
      {"an unknown mode", fine, "Kind", QStringLiteral("7"), SMultiPriceBadRequest},
      {"more decimals than an amount has", fine, "Frac", QStringLiteral("3"), SMultiPriceBadRequest},
  };
  for (const auto& c : cases) {
    const TAnswer a = send(c.Line, mpkFixedUnitPrice, "10", c.Doctored, c.Value);
    EXPECT_TRUE(a.Refusal.contains(u8(c.Expected))) << c.Case << ": " << a.Refusal.toStdString();
  }
  for (int l : {issue, posted, open, fine}) {
    EXPECT_EQ(price(l), Currency(3)) << l;
    EXPECT_EQ(stockAmount(l), Currency()) << l;
  }
  sessions->ReleaseActLock(second()->Sid, 3, QVariant(QString::number(openArt)));
  EXPECT_EQ(send(open, mpkFixedUnitPrice, "10").Refusal, QString()) << "the sheet closed, the line prices";
  EXPECT_EQ(price(open), Currency(10));
}

// Without facility 1247, or without full use of the inventory module, the
// request is refused.
TEST_P(MultiTransPrice, TheFacilityAndTheModulesFullUseAreTheServers) {
  const int l = line(sheet(), 0, plain, "1", "3");
  withoutFacilities({FacMultiTransPrice});
  EXPECT_NE(send(l, mpkFixedUnitPrice, "10").Refusal, QString());
  withoutFacilities({});
  conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 1"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  EXPECT_NE(send(l, mpkFixedUnitPrice, "10").Refusal, QString());
  EXPECT_EQ(price(l), Currency(3));
}

// One request runs a fixed number of statements whatever the sheet: a
// line of a sheet of 3 lines and one of a sheet of 60.
TEST_P(MultiTransPrice, ALineIsPricedInAFixedNumberOfStatements) {
  const auto statementsFor = [&](int lines) {
    const int art = sheet();
    int last = 0;
    for (int i = 0; i < lines; ++i)
      last = line(art, 0, plain, "1", "1");
    const int before = ::InvSheetPosting::StatementCount();
    EXPECT_EQ(send(last, mpkFixedUnitPrice, "10").Refusal, QString());
    return ::InvSheetPosting::StatementCount() - before;
  };
  const int few = statementsFor(3);
  EXPECT_GT(few, 0);
  EXPECT_EQ(statementsFor(60), few);
}

VIVUR_ACC_ROADS(MultiTransPrice);

}  // namespace
