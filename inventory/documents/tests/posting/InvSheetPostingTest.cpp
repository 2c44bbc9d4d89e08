// A sheet turned operational (request 179) and back into a draft (180), as
// a client of our own sends them, doctored or not, in process and over
// vivur-server on both backends: the computed prices and the voucher
// amounts equal hand computations for each costing method, with fractional
// amounts, returns, a transfer, dedicated counterparties and a deviation
// line, and what sheet_costing.py works out from the stored rows for every
// method with returns, a price correction and adjustments; 180 clears them;
// every refusal, judged from the stored rows, leaves the sheet as it was.
#include "inventory/documents/InvArtStateRequests.h"
#include "inventory/documents/InvSheetPosting.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/tests/posting/SheetCostingScript.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/testkit/TestEnv.h"
#include "platform/xml/DOMDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <set>
#include <tuple>

namespace {

using namespace InvArtStateRequests;

// An amount written as text with its decimals: "6.54".
Currency postingMoney(const char* text) { return Currency::fromDouble(QString::fromLatin1(text).toDouble()); }

class InvSheetPosting : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Prices keep two decimals: the main currency has none.
    conn->execute(QStringLiteral("update _CurrUnits set cu_FracCount = 0"));
    insertSheetPlaces(st12, st15, center);
    stockAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (91, 'stock') returning acc_Key");
    oppAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (92, 'suppliers') returning acc_Key");
    devAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (93, 'deviation') returning acc_Key");
    receiptKind =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'in', 0) returning iak_Key");
    issueKind =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (910, 'out', 1) returning iak_Key");
    closingKind = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (930, 'closing', 3) returning iak_Key");
  }

  // Goods of a costing method (and standard prices).
  int goods(const char* code, int method, bool hasStd = false) {
    const int pattern = insertKey(
        "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod, mfp_HasStd) values (?, 'p', ?, ?) returning "
        "mfp_Key",
        {DbValue(++patterns), DbValue(method), DbValue(hasStd ? 1 : 0)});
    return insertKey("insert into _Mats (mat_Code, mat_Name, mat_FinPatKey) values (?, 'm', ?) returning mat_Key",
                     {DbValue(QString::fromLatin1(code)), DbValue(pattern)});
  }
  // A sheet's voucher key with its general counterparty line; sheets are
  // made in date order, so their numbers follow their dates.
  int sheet(TDateTime date, int state = 0, int kind = 0, int dept = kUserDept) {
    TSheetRow r;
    r.Kind = kind ? kind : issueKind;
    r.Date = date;
    r.Dept = dept;
    r.Stock = st12;
    r.Center = center;
    r.Series = 1;
    r.Num = ++num;
    r.ArtNum = num;
    r.ArtNumInDept = num;
    r.Inserter = conn->scalar(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0")).toInt();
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
  struct TLine {
    int Kind = 0, Mat = 0, Stock = 0;
    const char* Amount = "0";
    const char* Price = "0";
    int OppKind = 1, DiffRef = 0, PriceRef = 0, OppRef = 0;
  };
  // A goods line of the sheet; its itr_Key.
  int line(int art, const TLine& l) {
    const TDateTime date =
        conn->scalar(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(art)}).toDateTime();
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre) values (?, ?, 1, 2, 0, "
        "0) returning tr_Key",
        {DbValue(art), DbValue(stockAcc)});
    const auto ref = [](int k) { return k ? DbValue(k) : DbValue::fromVariant(QVariant()); };
    const bool counter = l.Kind == 46 || l.Kind == 47;
    return insertKey(
        "insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_Amount, itr_Price, itr_OppKind, itr_DiffRefKey, itr_PriceRefKey, itr_OppRefKey, "
        "itr_InvCenterKey) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning itr_Key",
        {DbValue(art), DbValue(trans), DbValue(++order), DbValue::fromDateTime(date), DbValue(l.Kind), DbValue(l.Mat),
         DbValue(l.Stock ? l.Stock : st12), DbValue(postingMoney(l.Amount)), DbValue(postingMoney(l.Price)),
         counter || l.Kind == 44 ? DbValue::fromVariant(QVariant()) : DbValue(l.OppKind), ref(l.DiffRef),
         ref(l.PriceRef), ref(l.OppRef), counter || l.Kind == 44 ? DbValue::fromVariant(QVariant()) : DbValue(center)});
  }
  int transOf(int itr) {
    return conn->scalar(QStringLiteral("select itr_TransKey from _InvTranses where itr_Key = ?"), {DbValue(itr)})
        .toInt();
  }
  // A voucher line under a goods line: 2 dedicated counterparty, 3
  // purchase deviation.
  int under(int art, int itr, int invKind, int acc) {
    return insertKey(
        "insert into _Transes (tr_ArtKey, tr_AccKey, tr_InvKind, tr_OppTransKey, tr_OwnerSW, tr_Deb, tr_Cre) values "
        "(?, ?, ?, ?, 2, 0, 0) returning tr_Key",
        {DbValue(art), DbValue(acc), DbValue(invKind), DbValue(transOf(itr))});
  }
  Currency price(int itr) {
    return conn->scalar(QStringLiteral("select itr_Price from _InvTranses where itr_Key = ?"), {DbValue(itr)})
        .toCurrency();
  }
  // A voucher line's amount: debit positive, credit negative.
  Currency amountOf(int trKey) {
    auto c = conn->query(QStringLiteral("select tr_Deb, tr_Cre from _Transes where tr_Key = ?"), {DbValue(trKey)});
    c->next();
    return c->value(0).toCurrency() - c->value(1).toCurrency();
  }
  Currency stockAmount(int itr) { return amountOf(transOf(itr)); }
  Currency general(int art) {
    return amountOf(conn->scalar(QStringLiteral("select tr_Key from _Transes where tr_ArtKey = ? and tr_InvKind = 0"),
                                 {DbValue(art)})
                        .toInt());
  }
  int state(int art) {
    return conn->scalar(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(art)}).toInt();
  }
  // Every price and voucher amount of a sheet, to see that a refusal left
  // them.
  QString shape(int art) {
    QString s = QString::number(state(art));
    auto c = conn->query(QStringLiteral("select itr_Price from _InvTranses where itr_ArtKey = ? order by itr_Key"),
                         {DbValue(art)});
    while (c->next())
      s += QLatin1Char(' ') + c->value(0).toCurrency().toString();
    c = conn->query(QStringLiteral("select tr_Deb, tr_Cre from _Transes where tr_ArtKey = ? order by tr_Key"),
                    {DbValue(art)});
    while (c->next())
      s += QLatin1Char(' ') + c->value(0).toCurrency().toString() + QLatin1Char('/') +
           c->value(1).toCurrency().toString();
    return s;
  }
  // The request's refusal, empty when it was carried out.
  QString send(TTestAccApp* a, int reqNo, const QString& key) {
    auto doc = a->CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("Key"), key);
    try {
      a->SendRequest(reqNo, *doc);
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  }
  QString post(int art) { return send(app, InvArtOperationalizeReqNo, QString::number(art)); }
  QString unpost(int art) { return send(app, InvArtDeoperationalizeReqNo, QString::number(art)); }

  // Each method's goods with the same history: in warehouse 12, 3 for
  // 10.00 on 10 January and 4 for 20.50 on the 20th; 2 for 7.00 in
  // warehouse 15. Its receipts' keys.
  struct THistory {
    int Mat = 0, First = 0, Second = 0;
  };
  THistory history(const char* code, int method) {
    THistory h;
    h.Mat = goods(code, method);
    const int a = sheet(EncodeDate(2022, 1, 10), 1, receiptKind);
    h.First = line(a, {0, h.Mat, st12, "3", "10"});
    line(a, {0, h.Mat, st15, "2", "7"});
    const int b = sheet(EncodeDate(2022, 1, 20), 1, receiptKind);
    h.Second = line(b, {0, h.Mat, st12, "4", "20.5"});
    return h;
  }

  int st12 = 0, st15 = 0, center = 0, stockAcc = 0, oppAcc = 0, devAcc = 0, receiptKind = 0, issueKind = 0,
      closingKind = 0, num = 0, order = 0, patterns = 0;
};

// Two issues of 1.5 and then 2.2 from warehouse 12, each sheet made
// operational in turn: the second is priced over what the first left.
TEST_P(InvSheetPosting, EachCostingMethodPricesIssuesOverTheEarlierOperationalLines) {
  struct TCase {
    const char* What;
    int Method;
    const char* First;
    const char* Second;
  };
  // By hand: the average over 9 for 37.50 gives 6.25, then 31.25 over 7.5
  // gives 9.1667; warehouse 12 alone, 30.50 over 7 gives 6.5357, then
  // 23.96 over 5.5 gives 9.584; LIFO takes 1.5 of the 4 for 20.50 (7.6875),
  // then 2.2 of the 2.5 left for 12.81 (11.2728); FIFO takes 1.5 of the 3
  // for 10.00 (5.00), then their other 1.5 (5.00) and 0.7 of the 4 for
  // 20.50 (3.5875); the price reference takes 1.5 of the second receipt's
  // 4 for 20.50 and 2.2 of the first's 3 for 10.00 (7.3333).
  const TCase cases[] = {
      {"average", 0, "6.25", "9.17"}, {"average per warehouse", 1, "6.54", "9.58"}, {"LIFO", 2, "7.69", "11.27"},
      {"FIFO", 3, "5", "8.59"},       {"price reference", 4, "7.69", "7.33"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const THistory h = history(QString::number(c.Method).toLatin1().constData(), c.Method);
    const int first = sheet(EncodeDate(2022, 2, 1));
    const int issue1 = line(first, {6, h.Mat, st12, "1.5", "0", 1, 0, c.Method == 4 ? h.Second : 0});
    const int second = sheet(EncodeDate(2022, 2, 10));
    const int issue2 = line(second, {6, h.Mat, st12, "2.2", "0", 1, 0, c.Method == 4 ? h.First : 0});
    ASSERT_EQ(post(first), QString());
    ASSERT_EQ(post(second), QString());
    EXPECT_EQ(price(issue1), postingMoney(c.First));
    EXPECT_EQ(price(issue2), postingMoney(c.Second));
    // The stock account is credited, the general counterparty debited.
    EXPECT_EQ(stockAmount(issue2), -postingMoney(c.Second));
    EXPECT_EQ(general(second), postingMoney(c.Second));
    EXPECT_EQ(state(first), 1);
    EXPECT_EQ(state(second), 1);
  }
}

// One sheet with an issue to a dedicated counterparty, the return of 1.5 of
// the 4 received for 20.50, a transfer to warehouse 15 with its counter
// side, and a receipt of goods with a standard price through its
// deviation line; 180 empties what came from the computed prices and a
// second 179 writes the same amounts again.
TEST_P(InvSheetPosting, ReturnsTransfersDedicatedAndDeviationLinesPostAndClear) {
  const THistory h = history("r", 0);
  const int stdGoods = goods("s", 0, true);
  conn->execute(QStringLiteral("insert into _MatStdPrices (msp_MatKey, msp_UnitPrice, msp_Date) values (?, ?, ?), "
                               "(?, ?, ?)"),
                {DbValue(stdGoods), DbValue(Currency(5)), DbValue::fromDateTime(EncodeDate(2022, 1, 1)),
                 DbValue(stdGoods), DbValue(Currency(6)), DbValue::fromDateTime(EncodeDate(2022, 6, 1))});
  const int art = sheet(EncodeDate(2022, 3, 1));
  // 9 for 37.50: 1 is 4.1667; 8 for 33.33 less the return of 1.5 of the
  // 20.50 (7.6875) leaves 6.5 for 25.64; the transfer of 1 is 3.9446.
  const int issue = line(art, {6, h.Mat, st12, "1", "0", 2});
  const int dedicated = under(art, issue, 2, oppAcc);
  const int ret = line(art, {12, h.Mat, st12, "1.5", "0", 1, h.Second});
  const int transfer = line(art, {44, h.Mat, st12, "1"});
  const int counter = line(art, {46, h.Mat, st15, "1", "0", 1, 0, 0, transfer});
  // 2 for 11.00 at the standard 5.00: 10.00 on stock, 1.00 deviation.
  const int receipt = line(art, {0, stdGoods, st12, "2", "11"});
  const int deviation = under(art, receipt, 3, devAcc);
  const QString draft = shape(art);

  ASSERT_EQ(post(art), QString());
  const struct {
    const char* What;
    int Line;
    const char* Price;
    const char* OnStock;
  } lines[] = {
      {"issue", issue, "4.17", "-4.17"},       {"return", ret, "7.69", "-7.69"},
      {"transfer", transfer, "3.94", "-3.94"}, {"counter side", counter, "3.94", "3.94"},
      {"receipt", receipt, "11", "10"},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(l.What);
    EXPECT_EQ(price(l.Line), postingMoney(l.Price));
    EXPECT_EQ(stockAmount(l.Line), postingMoney(l.OnStock));
  }
  EXPECT_EQ(amountOf(dedicated), postingMoney("4.17"));
  EXPECT_EQ(amountOf(deviation), postingMoney("1"));
  // The return debits the general counterparty, the receipt credits it.
  EXPECT_EQ(general(art), postingMoney("7.69") - postingMoney("11"));
  const QString operational = shape(art);

  // Back to a draft the computed prices and their amounts are empty; the
  // receipt's entered price keeps its amounts, as the editor saves them.
  ASSERT_EQ(unpost(art), QString());
  for (int l : {issue, ret, transfer, counter}) {
    EXPECT_EQ(price(l), Currency());
    EXPECT_EQ(stockAmount(l), Currency());
  }
  EXPECT_EQ(amountOf(dedicated), Currency());
  EXPECT_EQ(price(receipt), postingMoney("11"));
  EXPECT_EQ(stockAmount(receipt), postingMoney("10"));
  EXPECT_EQ(amountOf(deviation), postingMoney("1"));
  EXPECT_EQ(general(art), -postingMoney("11"));
  EXPECT_NE(shape(art), draft);
  ASSERT_EQ(post(art), QString());
  EXPECT_EQ(shape(art), operational);
}

// Each refusal names its reason, over the stored rows whatever the client
// sends, and leaves the sheet as it was.
TEST_P(InvSheetPosting, ARefusedChangeLeavesTheSheetAsItWas) {
  const THistory h = history("h", 0);
  const int later = sheet(EncodeDate(2022, 3, 1));
  line(later, {6, h.Mat, st12, "1"});
  ASSERT_EQ(post(later), QString());
  // Dated before the operational issue of the same goods.
  const int earlier = sheet(EncodeDate(2022, 2, 1));
  line(earlier, {6, h.Mat, st12, "1"});
  const int tooMuch = sheet(EncodeDate(2022, 4, 1));
  line(tooMuch, {6, h.Mat, st12, "9"});
  const int noGeneral = sheet(EncodeDate(2022, 4, 2));
  line(noGeneral, {0, h.Mat, st12, "1", "1"});
  conn->execute(QStringLiteral("delete from _Transes where tr_ArtKey = ? and tr_InvKind = 0"), {DbValue(noGeneral)});
  const int noDedicated = sheet(EncodeDate(2022, 4, 3));
  line(noDedicated, {0, h.Mat, st12, "1", "1", 2});
  const int closing = sheet(EncodeDate(2022, 12, 31), 0, closingKind);
  const int empty = sheet(EncodeDate(2022, 4, 5));
  const int otherDept = sheet(EncodeDate(2022, 4, 4), 0, issueKind, 2);
  line(otherDept, {0, h.Mat, st12, "1", "1"});
  const int receipts = conn->scalar(QStringLiteral("select min(art_Key) from _Arts")).toInt();
  // The later operational sheet and the receipts it leans on.
  const QString laterName = QStringLiteral("1/%1").arg(
      conn->scalar(QStringLiteral("select iart_Num from _InvArts where iart_ArtKey = ?"), {DbValue(later)}).toInt());

  struct TCase {
    const char* What;
    int ReqNo;
    QString Key;
    QString Refusal;
    std::vector<int> Without;
  };
  const QString missing = u8(SStateSheetMissing);
  const TCase cases[] = {
      {"before a later costed line", 179, QString::number(earlier), laterName, {}},
      {"a receipt a later issue was costed over", 180, QString::number(receipts), laterName, {}},
      {"more than the operational stock", 179, QString::number(tooMuch), u8("موجودي عملياتي کالاي \"h\""), {}},
      {"no general counterparty", 179, QString::number(noGeneral), u8("فاقد سطر طرف حساب عمومي"), {}},
      {"no dedicated counterparty", 179, QString::number(noDedicated), u8("فاقد سطر طرف حساب اختصاصي"), {}},
      {"an operational sheet", 179, QString::number(later), u8("وضعيت \"پيشنويس\""), {}},
      {"a draft", 180, QString::number(tooMuch), u8("وضعيت \"عملياتي\""), {}},
      {"a closing sheet", 179, QString::number(closing), u8("انتهاي دوره"), {}},
      {"a sheet without lines", 179, QString::number(empty), u8("ذخيره سند خالي ميسر نيست."), {}},
      {"SQL in the key", 179, QStringLiteral("%1 or 1=1").arg(tooMuch), u8(SStateBadKey), {}},
      {"a key that is text", 180, QStringLiteral("x"), u8(SStateBadKey), {}},
      {"no sheet of the key", 179, QStringLiteral("999999"), missing, {}},
      {"without 379", 179, QString::number(otherDept), QString(), {FacInvArtOperationalize}},
      {"without 380", 180, QString::number(later), QString(), {FacInvArtDeoperationalize}},
      {"another department without 381",
       179,
       QString::number(otherDept),
       QString(),
       {FacInvArtOtherDeptOperationalize}},
      {"another department without reading it", 179, QString::number(otherDept), missing, {216}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    withoutFacilities(c.Without);
    bool ok = false;
    const int key = c.Key.toInt(&ok);
    const QString before = ok ? shape(key) : QString();
    const QString refusal = send(app, c.ReqNo, c.Key);
    EXPECT_FALSE(refusal.isEmpty());
    if (!c.Refusal.isEmpty()) {
      EXPECT_TRUE(refusal.contains(c.Refusal)) << refusal.toStdString();
    }
    if (ok) {
      EXPECT_EQ(shape(key), before);
    }
  }
  withoutFacilities({});
  // With 381 the other department's sheet goes operational.
  EXPECT_EQ(post(otherDept), QString());
}

// A sheet another session has open, or one dated within the protected
// period, keeps its state; so does one another sheet's return names.
TEST_P(InvSheetPosting, AnOpenProtectedOrReferredSheetKeepsItsState) {
  const THistory h = history("p", 0);
  const int art = sheet(EncodeDate(2022, 3, 1));
  const int issue = line(art, {6, h.Mat, st12, "3"});
  expectRefusedWhileOpenOrProtected(
      art, EncodeDate(2022, 3, 1), [&] { return post(art); }, [&] { return shape(art); });
  EXPECT_EQ(state(art), 0);
  ASSERT_EQ(post(art), QString());

  // A later sheet returns 1 of the 3 issued for 12.50: the issue's sheet
  // stays operational while the return is.
  const int back = sheet(EncodeDate(2022, 3, 5));
  line(back, {18, h.Mat, st12, "1", "0", 1, issue});
  ASSERT_EQ(post(back), QString());
  EXPECT_EQ(price(issue), postingMoney("12.5"));
  EXPECT_EQ(price(conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_ArtKey = ?"), {DbValue(back)})
                      .toInt()),
            postingMoney("4.17"));
  const QString refused = unpost(art);
  EXPECT_TRUE(refused.contains(u8("به رخدادهاي اين برگه ارجاع دارند"))) << refused.toStdString();
  EXPECT_EQ(state(art), 1);
  ASSERT_EQ(unpost(back), QString());
  ASSERT_EQ(unpost(art), QString());
  EXPECT_EQ(price(issue), Currency());
}

// The posting reads and writes a sheet of any size below 500 lines in the
// same statements: 3 issues or 60 of goods of each costing method.
TEST_P(InvSheetPosting, ASheetPostsInAFixedNumberOfStatements) {
  std::vector<THistory> histories;
  for (int method = 0; method <= 3; ++method)
    histories.push_back(history(QStringLiteral("f%1").arg(method).toLatin1().constData(), method));
  const auto statementsFor = [&](int lines, TDateTime date) {
    const int art = sheet(date);
    for (int i = 0; i < lines; ++i)
      line(art, {6, histories[size_t(i % 4)].Mat, st12, "0.01"});
    const int before = ::InvSheetPosting::StatementCount();
    EXPECT_EQ(post(art), QString());
    EXPECT_EQ(state(art), 1);
    return ::InvSheetPosting::StatementCount() - before;
  };
  const int few = statementsFor(3, EncodeDate(2022, 3, 1));
  EXPECT_GT(few, 0);
  EXPECT_EQ(statementsFor(60, EncodeDate(2022, 3, 2)), few);
}

// A sheet of more lines than one statement writes (1001 issues over the
// four costing methods' goods): every line priced and its stock line
// crediting that price, the general counterparty debited their sum.
TEST_P(InvSheetPosting, ASheetBeyondOneStatementsRowsTakesEveryPrice) {
  std::vector<THistory> histories;
  for (int method = 0; method <= 3; ++method)
    histories.push_back(history(QStringLiteral("g%1").arg(method).toLatin1().constData(), method));
  const int art = sheet(EncodeDate(2022, 3, 1));
  const int lines = 1001;
  for (int i = 0; i < lines; ++i)
    line(art, {6, histories[size_t(i % 4)].Mat, st12, "0.01"});
  ASSERT_EQ(post(art), QString());
  EXPECT_EQ(state(art), 1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_Price > 0"),
                         {DbValue(art)})
                .toInt(),
            lines);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvTranses i inner join _Transes t on t.tr_Key = "
                                        "i.itr_TransKey where i.itr_ArtKey = ? and t.tr_Cre = i.itr_Price and "
                                        "t.tr_Deb = 0"),
                         {DbValue(art)})
                .toInt(),
            lines);
  EXPECT_EQ(conn->scalar(QStringLiteral("select sum(tr_Deb) from _Transes where tr_ArtKey = ? and tr_InvKind = 0"),
                         {DbValue(art)})
                .toCurrency(),
            conn->scalar(QStringLiteral("select sum(itr_Price) from _InvTranses where itr_ArtKey = ?"), {DbValue(art)})
                .toCurrency());
}

// Under LIFO and FIFO a sheet's outgoing line takes its amount from the
// remainders once: the issues of 1.5 and 2.2 on one sheet cost what they
// cost on two. An adjustment that adds 1 to the receipt of 4 for 20.50
// after it was used up gives its 5.12 back to that receipt's remainder:
// under LIFO the next issue of 1 takes it, not the 10.00 for 3 received
// before.
TEST_P(InvSheetPosting, LayeredGoodsTakeEachAmountOnceAndKeepAnIncreaseOfAUsedUpReceipt) {
  const struct {
    const char* What;
    int Method;
    const char* First;
    const char* Second;
  } cases[] = {{"LIFO", 2, "7.69", "11.27"}, {"FIFO", 3, "5", "8.59"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const THistory h = history(c.What, c.Method);
    const int art = sheet(EncodeDate(2022, 2, 1));
    const int first = line(art, {6, h.Mat, st12, "1.5"});
    const int second = line(art, {6, h.Mat, st12, "2.2"});
    ASSERT_EQ(post(art), QString());
    EXPECT_EQ(price(first), postingMoney(c.First));
    EXPECT_EQ(price(second), postingMoney(c.Second));
    EXPECT_EQ(general(art), postingMoney(c.First) + postingMoney(c.Second));
  }

  const THistory h = history("up", 2);
  const int all = sheet(EncodeDate(2022, 2, 1));
  const int allOut = line(all, {6, h.Mat, st12, "4"});
  ASSERT_EQ(post(all), QString());
  EXPECT_EQ(price(allOut), postingMoney("20.5"));
  const int adjust = sheet(EncodeDate(2022, 2, 5));
  const int increase = line(adjust, {49, h.Mat, st12, "-1", "0", 1, h.Second, h.Second});
  ASSERT_EQ(post(adjust), QString());
  EXPECT_EQ(price(increase), -postingMoney("5.12"));
  const int next = sheet(EncodeDate(2022, 2, 10));
  const int nextOut = line(next, {6, h.Mat, st12, "1"});
  ASSERT_EQ(post(next), QString());
  EXPECT_EQ(price(nextOut), postingMoney("5.12"));
}

// Every costing method over one history of sheets, all turned operational
// in date order: receipts in two warehouses, an issue with a transfer and
// its counter side, returns of a receipt and of an issue, a price
// correction and an amount adjustment of an untouched receipt, then an
// issue across the remainders with a dedicated counterparty. Each line's
// price and each voucher line's debit and credit equal what
// sheet_costing.py works out from the stored rows; turned back newest
// first, the sheets hold what the script gives for drafts.
TEST_P(InvSheetPosting, EveryMethodsPostingEqualsTheScriptsRecomputation) {
  const int correctionKind =
      insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (960, 'price', 6) returning iak_Key");
  const int adjustKind =
      insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (970, 'adjust', 7) returning iak_Key");
  std::vector<int> arts;
  const auto at = [&](TDateTime date, int kind) {
    arts.push_back(sheet(date, 0, kind));
    return arts.back();
  };
  for (int method = 0; method <= 4; ++method) {
    SCOPED_TRACE(method);
    const bool byRef = method == 4;
    const int g = goods(QStringLiteral("c%1").arg(method).toLatin1().constData(), method);
    const int a = at(EncodeDate(2022, 1, 10), receiptKind);
    const int r1 = line(a, {0, g, st12, "3", "10"});
    const int r2 = line(a, {0, g, st15, "2", "7"});
    const int b = at(EncodeDate(2022, 1, 20), receiptKind);
    const int r3 = line(b, {1, g, st12, "4", "20.5"});
    const int r4 = line(b, {0, g, st12, "2.5", "13.3"});
    const int c = at(EncodeDate(2022, 2, 1), issueKind);
    const int i1 = line(c, {6, g, st12, "1.5", "0", 1, 0, byRef ? r1 : 0});
    line(c, {7, g, st15, "0.5", "0", 1, 0, byRef ? r2 : 0});
    const int t = line(c, {44, g, st12, "1", "0", 1, 0, byRef ? r1 : 0});
    line(c, {46, g, st15, "1", "0", 1, 0, 0, t});
    const int d = at(EncodeDate(2022, 2, 5), issueKind);
    line(d, {12, g, st12, "0.75", "0", 1, r3});
    line(d, {18, g, st12, "0.5", "0", 1, i1});
    const int e = at(EncodeDate(2022, 2, 10), correctionKind);
    line(e, {40, g, st12, "0", "1.2", 1, r3});
    const int f = at(EncodeDate(2022, 2, 15), adjustKind);
    line(f, {49, g, st12, "0.3", "0", 1, r3, r3});
    line(f, {49, g, st12, "-0.2", "0", 1, r4, r4});
    const int h = at(EncodeDate(2022, 3, 1), issueKind);
    // Specific identification issues what its reference holds.
    const int i3 = line(h, {8, g, st12, byRef ? "2" : "3.2", "0", 2, 0, byRef ? r4 : 0});
    under(h, i3, 2, oppAcc);
    line(h, {6, g, st15, "1.4", "0", 1, 0, byRef ? r2 : 0});
  }

  // Goods of a standard price, 5.00 and from June 6.00: a receipt and an
  // issue each with their deviation line.
  const int stdGoods = goods("std", 0, true);
  conn->execute(QStringLiteral("insert into _MatStdPrices (msp_MatKey, msp_UnitPrice, msp_Date) values (?, ?, ?), "
                               "(?, ?, ?)"),
                {DbValue(stdGoods), DbValue(Currency(5)), DbValue::fromDateTime(EncodeDate(2022, 1, 1)),
                 DbValue(stdGoods), DbValue(Currency(6)), DbValue::fromDateTime(EncodeDate(2022, 6, 1))});
  const int stdIn = at(EncodeDate(2022, 1, 10), receiptKind);
  under(stdIn, line(stdIn, {0, stdGoods, st12, "2.5", "13.7"}), 3, devAcc);
  const int stdOut = at(EncodeDate(2022, 6, 10), issueKind);
  under(stdOut, line(stdOut, {6, stdGoods, st12, "1.3"}), 3, devAcc);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString dump = dir.filePath(QStringLiteral("rows.tsv"));
  ASSERT_TRUE(WriteSheetCostingRows(*conn, arts, dump));
  const QString script = testkit::sourceDir() + QStringLiteral("/posting/sheet_costing.py");
  const auto expected = [&](const char* mode) {
    TSheetCosting e = RunSheetCosting(script, dump, mode);
    EXPECT_EQ(e.Error, QString());
    return e;
  };
  const auto compare = [&](const TSheetCosting& e) {
    EXPECT_EQ(int(e.Prices.size()), conn->scalar(QStringLiteral("select count(*) from _InvTranses")).toInt());
    for (const auto& [key, p] : e.Prices) {
      SCOPED_TRACE(key);
      EXPECT_EQ(price(key).raw(), p);
    }
    EXPECT_GE(e.Amounts.size(), e.Prices.size());
    for (const auto& [key, a] : e.Amounts) {
      SCOPED_TRACE(key);
      auto c = conn->query(QStringLiteral("select tr_Deb, tr_Cre from _Transes where tr_Key = ?"), {DbValue(key)});
      ASSERT_TRUE(c->next());
      EXPECT_EQ(c->value(0).toCurrency().raw(), a.first);
      EXPECT_EQ(c->value(1).toCurrency().raw(), a.second);
    }
  };
  ASSERT_TRUE(QFile::exists(script)) << "VIVUR_TEST_SRC names the test sources";
  const TSheetCosting posted = expected("post"), drafts = expected("draft");
  ASSERT_FALSE(HasFailure());
  // The history moves money: every computed line has a price.
  for (const auto& [key, p] : posted.Prices)
    EXPECT_NE(p, 0) << key;

  for (int art : arts)
    ASSERT_EQ(post(art), QString()) << art;
  compare(posted);
  for (auto it = arts.rbegin(); it != arts.rend(); ++it)
    ASSERT_EQ(unpost(*it), QString()) << *it;
  compare(drafts);
  for (int art : arts)
    EXPECT_EQ(state(art), 0);
}

// A change of a receipt after issues took from it, for every costing
// method: a price correction, a return of more than is left of it and a
// decrease (an adjustment), then a last issue. Under LIFO, FIFO and the
// price reference the change reaches the issues as effect lines on the
// changing sheet (43, 48, 51), each naming the issue and its source, of
// the prices sheet_costing.py works out; their voucher lines take the
// issue's stock account and, on the other side, its counterparty (the
// issue sheet's general one, or the issue's dedicated one). The averages
// carry a change to the lines after it and write none. Turned back newest
// first, the effect lines and their voucher lines are gone.
TEST_P(InvSheetPosting, AChangeOfATakenReceiptReachesTheIssuesThroughEffectLines) {
  const int correctionKind =
      insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (960, 'price', 6) returning iak_Key");
  const int adjustKind =
      insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (970, 'adjust', 7) returning iak_Key");
  const int expenseAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (94, 'expense') returning acc_Key");
  std::vector<int> arts;
  const auto at = [&](TDateTime date, int kind) {
    arts.push_back(sheet(date, 0, kind));
    return arts.back();
  };
  std::map<int, int> methodOf;                // goods line -> its goods' method
  std::map<int, std::pair<int, int>> issues;  // method -> its first sheet's two issues
  for (int method = 0; method <= 4; ++method) {
    const bool byRef = method == 4;
    const int g = goods(QStringLiteral("e%1").arg(method).toLatin1().constData(), method);
    const int a = at(EncodeDate(2022, 1, 10), receiptKind);
    const int r1 = line(a, {0, g, st12, "3", "10"});
    const int r3 = line(at(EncodeDate(2022, 1, 20), receiptKind), {1, g, st12, "4", "20.5"});
    // LIFO takes 4 of the 4 received on the 20th, FIFO 3 of the 3 of the
    // 10th and 1.5 of the 20th's; the reference 3.5 of the 20th's.
    const int c = at(EncodeDate(2022, 2, 1), issueKind);
    const int i1 = line(c, {6, g, st12, "2", "0", 1, 0, byRef ? r3 : 0});
    const int i2 = line(c, {7, g, st12, byRef ? "1.5" : "2.5", "0", 2, 0, byRef ? r3 : 0});
    methodOf[i1] = methodOf[i2] = method;
    issues[method] = {i1, i2};
    under(c, i2, 2, expenseAcc);
    line(at(EncodeDate(2022, 2, 3), receiptKind), {0, g, st12, "2", "8"});
    // An increase of 2.40 of the 20th's receipt; a return of 3 of it, 0.5
    // by the reference; a decrease of 0.5 of a used-up receipt.
    line(at(EncodeDate(2022, 2, 10), correctionKind), {40, g, st12, "0", "-2.4", 1, r3});
    line(at(EncodeDate(2022, 2, 12), issueKind), {12, g, st12, byRef ? "0.5" : "3", "0", 1, r3});
    const int adjusted = method == 3 || byRef ? r1 : r3;
    line(at(EncodeDate(2022, 2, 15), adjustKind), {49, g, st12, "0.5", "0", 1, adjusted, adjusted});
    line(at(EncodeDate(2022, 3, 1), issueKind), {6, g, st12, "1", "0", 1, 0, byRef ? r1 : 0});
  }

  const TSheetCosting expected = SheetCostingOf(*conn, arts, "post");
  ASSERT_EQ(expected.Error, QString());
  // Each layered method's history makes the effects it should; the
  // averages none.
  std::map<int, std::set<int>> kindsOf;
  for (const auto& [e, p] : expected.Effects)
    kindsOf[methodOf.at(std::get<1>(e))].insert(std::get<2>(e));
  EXPECT_EQ(kindsOf[2], (std::set<int>{43, 48, 51}));
  EXPECT_EQ(kindsOf[3], (std::set<int>{43, 48, 51}));
  EXPECT_EQ(kindsOf[4], (std::set<int>{43}));
  EXPECT_EQ(kindsOf.count(0) + kindsOf.count(1), 0u);
  const int voucherLines = conn->scalar(QStringLiteral("select count(*) from _Transes")).toInt();

  for (int art : arts)
    ASSERT_EQ(post(art), QString()) << art;
  for (const auto& [key, p] : expected.Prices) {
    SCOPED_TRACE(key);
    EXPECT_EQ(price(key).raw(), p);
  }
  // Every stored effect line as the script has it, of no amount, with its
  // voucher line and the counterparty under it.
  std::map<std::tuple<int, int, int>, int64_t> stored;
  auto c = conn->query(QStringLiteral(
      "select e.itr_EffSrcKey, e.itr_DiffRefKey, e.itr_TransKind, e.itr_Price, e.itr_Amount, e.itr_ArtKey, "
      "s.itr_ArtKey, t.tr_AccKey, t.tr_Deb - t.tr_Cre, o.tr_AccKey, o.tr_Deb - o.tr_Cre, d.tr_AccKey, g.tr_AccKey "
      "from _InvTranses e inner join _InvTranses s on s.itr_Key = e.itr_EffSrcKey inner join _InvTranses i on "
      "i.itr_Key = e.itr_DiffRefKey inner join _Transes t on t.tr_Key = e.itr_TransKey inner join _Transes o on "
      "o.tr_OppTransKey = t.tr_Key and o.tr_InvKind = 2 left outer join _Transes d on d.tr_OppTransKey = "
      "i.itr_TransKey and d.tr_InvKind = 2 and i.itr_OppKind = 2 left outer join _Transes g on g.tr_OrgArtKey = "
      "i.itr_ArtKey and g.tr_InvKind = 0 and i.itr_OppKind = 1 where e.itr_TransKind in (43, 48, 51)"));
  while (c->next()) {
    const Currency p = c->value(3).toCurrency();
    stored[{c->value(0).toInt(), c->value(1).toInt(), c->value(2).toInt()}] = p.raw();
    SCOPED_TRACE(c->value(1).toInt());
    EXPECT_EQ(c->value(4).toCurrency(), Currency());
    EXPECT_EQ(c->value(5).toInt(), c->value(6).toInt());
    EXPECT_EQ(c->value(7).toInt(), stockAcc);
    EXPECT_EQ(c->value(8).toCurrency(), p);
    EXPECT_EQ(c->value(9).toInt(), c->isNull(11) ? c->value(12).toInt() : c->value(11).toInt());
    EXPECT_EQ(c->value(10).toCurrency(), -p);
  }
  EXPECT_EQ(stored, expected.Effects);
  // By hand: under LIFO the issues of 2 and 2.5 took the 4 of the 20th
  // by halves, so each takes half of the 2.40 correction; the return of 3
  // for 15.38 finds nothing left of it and takes 2 for 8.00 and 1 for 3.33
  // from the others, 4.05 less; the decrease of 0.5 for 2.56 takes 0.5 for
  // 1.67, 0.89 less. By reference the issues took 2 and 1.5 of the 4.
  const auto effectOn = [&](int taker, int kind) {
    int64_t sum = 0;
    for (const auto& [e, p] : stored)
      if (std::get<1>(e) == taker && std::get<2>(e) == kind)
        sum += p;
    return Currency::fromRaw(sum);
  };
  const struct {
    int Method, Kind;
    const char* First;
    const char* Second;
  } byHand[] = {{2, 43, "-1.2", "-1.2"}, {2, 48, "2.02", "2.03"}, {2, 51, "0.44", "0.45"}, {4, 43, "-1.2", "-0.9"}};
  for (const auto& h : byHand) {
    SCOPED_TRACE(h.Method * 100 + h.Kind);
    EXPECT_EQ(effectOn(issues[h.Method].first, h.Kind), postingMoney(h.First));
    EXPECT_EQ(effectOn(issues[h.Method].second, h.Kind), postingMoney(h.Second));
  }
  // The issue's dedicated counterparty takes the effects on it.
  EXPECT_GT(conn->scalar(QStringLiteral("select count(*) from _Transes where tr_AccKey = ? and tr_InvKind = 2 and "
                                        "tr_OppTransKey in (select itr_TransKey from _InvTranses where itr_TransKind "
                                        "in (43, 48, 51))"),
                         {DbValue(expenseAcc)})
                .toInt(),
            0);
  for (int art : arts)
    EXPECT_EQ(conn->scalar(QStringLiteral("select sum(tr_Deb) - sum(tr_Cre) from _Transes where tr_ArtKey = ?"),
                           {DbValue(art)})
                  .toCurrency(),
              Currency())
        << art;

  for (auto it = arts.rbegin(); it != arts.rend(); ++it)
    ASSERT_EQ(unpost(*it), QString()) << *it;
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_TransKind in (43, 48, 51)")).toInt(), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Transes")).toInt(), voucherLines);
}

// What a later change of a taken receipt asks of the sheets around it:
// the issue it reached keeps its state while the change is operational,
// and an issue dated before an operational change of goods kept by LIFO,
// FIFO or price reference waits for it; an issue by price reference
// takes what is left of its reference after a correction, and neither it
// nor a return takes more than is left.
TEST_P(InvSheetPosting, ChangesOfTakenReceiptsKeepTheirOrderAndTheReferencesRemainder) {
  const int correctionKind =
      insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (960, 'price', 6) returning iak_Key");
  const auto sheetName = [&](int art) {
    return QStringLiteral("1/%1").arg(
        conn->scalar(QStringLiteral("select iart_Num from _InvArts where iart_ArtKey = ?"), {DbValue(art)}).toInt());
  };
  for (int method : {2, 3, 4}) {
    SCOPED_TRACE(method);
    const THistory h = history(QStringLiteral("o%1").arg(method).toLatin1().constData(), method);
    const int issue = sheet(EncodeDate(2022, 2, 1));
    const int out = line(issue, {6, h.Mat, st12, "2", "0", 1, 0, method == 4 ? h.Second : 0});
    ASSERT_EQ(post(issue), QString());
    const int earlier = sheet(EncodeDate(2022, 2, 2));
    line(earlier, {6, h.Mat, st12, "0.5", "0", 1, 0, method == 4 ? h.Second : 0});
    const int change = sheet(EncodeDate(2022, 2, 10), 0, correctionKind);
    line(change, {40, h.Mat, st12, "0", "-2", 1, method == 3 ? h.First : h.Second});
    ASSERT_EQ(post(change), QString());
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_TransKind "
                                          "= 43 and itr_DiffRefKey = ?"),
                           {DbValue(change), DbValue(out)})
                  .toInt(),
              1);
    const QString before = shape(issue);
    const QString refused = unpost(issue);
    EXPECT_TRUE(refused.contains(sheetName(change))) << refused.toStdString();
    EXPECT_EQ(shape(issue), before);
    const QString waits = post(earlier);
    EXPECT_TRUE(waits.contains(sheetName(change))) << waits.toStdString();
    EXPECT_EQ(state(earlier), 0);
  }

  // By price reference: 4 received for 20.50, corrected up by 2.40 before
  // any issue: 1 of them costs 5.72 (5.725 to the even); 3.2 of the 3 left is more than it
  // holds, so is a return of 3.2 of it.
  const THistory h = history("ref", 4);
  const int change = sheet(EncodeDate(2022, 2, 1), 0, correctionKind);
  line(change, {40, h.Mat, st12, "0", "-2.4", 1, h.Second});
  ASSERT_EQ(post(change), QString());
  const int one = sheet(EncodeDate(2022, 2, 5));
  const int first = line(one, {6, h.Mat, st12, "1", "0", 1, 0, h.Second});
  ASSERT_EQ(post(one), QString());
  EXPECT_EQ(price(first), postingMoney("5.72"));
  const struct {
    const char* What;
    int Kind;
    int DiffRef, PriceRef;
  } overs[] = {{"an issue", 6, 0, h.Second}, {"a return", 12, h.Second, 0}};
  for (const auto& o : overs) {
    SCOPED_TRACE(o.What);
    const int art = sheet(EncodeDate(2022, 2, 10));
    line(art, {o.Kind, h.Mat, st12, "3.2", "0", 1, o.DiffRef, o.PriceRef});
    const QString before = shape(art);
    const QString refused = post(art);
    EXPECT_TRUE(refused.contains(u8("موجودي عملياتي کالاي \"ref\""))) << refused.toStdString();
    EXPECT_EQ(shape(art), before);
  }
}

VIVUR_ACC_ROADS(InvSheetPosting);

}  // namespace
