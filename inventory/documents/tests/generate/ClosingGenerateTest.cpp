// Making the closing stock sheets of a warehouse (request 185) as a client
// of our own sends it, doctored or not, in process and over vivur-server on
// both backends: the lines take every goods item's operational stock away
// at the date, valued as a posted issue is, split and numbered as asked,
// operational; the conditions reach the server as values; every refusal,
// judged from the stored rows, leaves nothing behind.
#include "core/XMLUtils.h"
#include "inventory/documents/ClosingInvArtRequests.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/tests/posting/SheetCostingScript.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/xml/DOMDocument.h"

#include <QStringList>
#include <map>

namespace {

using namespace ClosingInvArtRequests;

Currency closingMoney(const char* text) { return Currency::fromDouble(QString::fromLatin1(text).toDouble()); }

class ClosingGenerate : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Prices keep two decimals: the main currency has none.
    conn->execute(QStringLiteral("update _CurrUnits set cu_FracCount = 0"));
    insertSheetPlaces(st12, st15, center);
    stockAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (91, 'stock') returning acc_Key");
    oppAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (92, 'closing') returning acc_Key");
    receiptKind =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'in', 0) returning iak_Key");
    issueKind =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (910, 'out', 1) returning iak_Key");
    closingKind = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (930, 'closing', 3) returning iak_Key");
    // Goods 01 to 07 of the methods below, each with the same receipts:
    // in warehouse 12 3 for 10.00 on 10 January and 4 for 20.50 on the
    // 20th, 2 for 7.00 in warehouse 15. 03 has 1 issued on 1 February for
    // 5.12 (LIFO's last unit, of 4 for 20.50, cut to cents), 05 has 2
    // issued for 8.71 by the warehouse's average.
    const int methods[] = {0, 1, 2, 3, 1, 3, 2};
    const int in1 = sheet(EncodeDate(2022, 1, 10), 1, receiptKind),
              in2 = sheet(EncodeDate(2022, 1, 20), 1, receiptKind);
    for (int i = 0; i < 7; ++i) {
      const int m = goods(QStringLiteral("0%1").arg(i + 1), methods[i]);
      mats.push_back(m);
      line(in1, 0, m, st12, "3", "10");
      line(in1, 0, m, st15, "2", "7");
      line(in2, 0, m, st12, "4", "20.5");
    }
    const int out = sheet(EncodeDate(2022, 2, 1), 1, issueKind);
    line(out, 6, mats[2], st12, "1", "5.12");
    line(out, 6, mats[4], st12, "2", "8.71");
    // 08 is only in warehouse 15; 09 went out of 12 whole; a draft's
    // receipt of 02 counts for nothing.
    const int in15 = goods(QStringLiteral("08"), 1), gone = goods(QStringLiteral("09"), 1);
    line(in1, 0, in15, st15, "5", "50");
    line(in1, 0, gone, st12, "2", "8");
    line(out, 6, gone, st12, "2", "8");
    line(sheet(EncodeDate(2022, 3, 1), 0, receiptKind), 0, mats[1], st12, "5", "100");
  }

  int goods(const QString& code, int method) {
    const int pattern =
        insertKey("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (?, 'p', ?) returning mfp_Key",
                  {DbValue(++patterns), DbValue(method)});
    insertKey(
        "insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind) values (?, ?, 0) returning "
        "mfpst_Key",
        {DbValue(pattern), DbValue(stockAcc)});
    return insertKey("insert into _Mats (mat_Code, mat_Name, mat_FinPatKey) values (?, 'm', ?) returning mat_Key",
                     {DbValue(code), DbValue(pattern)});
  }
  int sheet(TDateTime date, int state, int kind) {
    TSheetRow r;
    r.Kind = kind;
    r.Date = date;
    r.Dept = kUserDept;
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
    return art;
  }
  // A goods line; its itr_Key.
  int line(int art, int kind, int mat, int stock, const char* amount, const char* price, int priceRef = 0) {
    const TDateTime date =
        conn->scalar(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(art)}).toDateTime();
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre) values (?, ?, 1, 2, 0, "
        "0) returning tr_Key",
        {DbValue(art), DbValue(stockAcc)});
    return insertKey(
        "insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_Amount, itr_Price, itr_OppKind, itr_InvCenterKey, itr_PriceRefKey) values (?, ?, ?, ?, ?, "
        "?, ?, ?, ?, 1, ?, ?) returning itr_Key",
        {DbValue(art), DbValue(trans), DbValue(++order), DbValue::fromDateTime(date), DbValue(kind), DbValue(mat),
         DbValue(stock), DbValue(closingMoney(amount)), DbValue(closingMoney(price)), DbValue(center),
         priceRef ? DbValue(priceRef) : DbValue::fromVariant(QVariant())});
  }

  // The request's attributes, the test's defaults overridden by name.
  using TAttrs = std::map<QString, QString>;
  TAttrs attrs(const TAttrs& over = {}) {
    TAttrs a{{"InvArtKind", QString::number(closingKind)},
             {"Stock", QString::number(st12)},
             {"Date", QString::number(int(EncodeDate(2022, 12, 31)))},
             {"Series", "1"},
             {"Num", ""},
             {"Desc", "closing"},
             {"ODesc", ""},
             {"Dept", QString::number(kUserDept)},
             {"RefNum", ""},
             {"InvRefNum", ""},
             {"InvONum", ""},
             {"OppAccKey", QString::number(oppAcc)},
             {"OppDet1Key", "0"},
             {"OppDet2Key", "0"},
             {"OppDet3Key", "0"},
             {"OppDet4Key", "0"},
             {"OppDet5Key", "0"},
             {"OppDesc", "end of year"},
             {"OppODesc", ""},
             {"CondKind", "0"},
             {"Limit", "0"},
             {"SetKey", "0"},
             {"TransDesc", "stock at the end"},
             {"StCode", ""},
             {"EndCode", ""},
             {"CodePat", ""},
             {"MeanFin", "0"}};
    for (const auto& [k, v] : over)
      a[k] = v;
    return a;
  }
  // The sheets made ({art_Key}), or the refusal.
  struct TReply {
    QString Refusal;
    std::vector<int> Arts;
    std::vector<int> Nums;
  };
  TReply send(const TAttrs& a, TTestAccApp* to = nullptr) {
    auto doc = (to ? to : app)->CreateRequestDoc();
    for (const auto& [k, v] : a)
      doc->documentElement().setAttribute(k, v);
    TReply r;
    try {
      (to ? to : app)->SendRequest(ClosingInvArtGenerateReqNo, *doc);
      for (const TDOMNode& e : doc->documentElement().childElements("ASavedArtInf")) {
        r.Arts.push_back(GetXMLAttrInt(e, QStringLiteral("ArtKey")));
        r.Nums.push_back(GetXMLAttrInt(e, QStringLiteral("InvArtNum")));
      }
    } catch (const Exception& e) {
      r.Refusal = e.Message;
    }
    return r;
  }
  // Every closing sheet's lines: {goods code: amount/price} and the rows
  // the closing sheets hold.
  QString closingLines(int art = 0) {
    QString s;
    auto c = conn->query(
        QStringLiteral("select m.mat_Code, i.itr_Amount, i.itr_Price from _InvTranses i inner join _Mats m on "
                       "m.mat_Key = i.itr_MatKey where i.itr_TransKind = 36 and (i.itr_ArtKey = ? or ? = 0) order by "
                       "i.itr_ArtKey, i.itr_Order"),
        {DbValue(art), DbValue(art)});
    while (c->next())
      s += QStringLiteral("%1:%2/%3 ")
               .arg(c->value(0).toString(), c->value(1).toCurrency().toString(), c->value(2).toCurrency().toString());
    return s.trimmed();
  }
  int rows() {
    return conn
        ->scalar(QStringLiteral("select (select count(*) from _Arts) + (select count(*) from _InvArts) + "
                                "(select count(*) from _Transes) + (select count(*) from _InvTranses)"))
        .toInt();
  }
  // The operational stock of warehouse 12, over every goods item, from the
  // stored lines: what comes in less what goes out.
  Currency stock12() {
    return conn
        ->scalar(QStringLiteral("select coalesce(sum(case when i.itr_TransKind in (6, 36) then -i.itr_Amount else "
                                "i.itr_Amount end), 0) from _InvTranses i inner join _Arts a on a.art_Key = "
                                "i.itr_ArtKey where i.itr_StockKey = ? and a.art_State >= 1"),
                 {DbValue(st12)})
        .toCurrency();
  }
  void removeAll(const std::vector<int>& arts) {
    for (int art : arts) {
      auto doc = app->CreateRequestDoc();
      doc->documentElement().setAttribute(QStringLiteral("Key"), QString::number(art));
      app->SendRequest(ClosingInvArtDeleteReqNo, *doc);
    }
  }

  int st12 = 0, st15 = 0, center = 0, stockAcc = 0, oppAcc = 0, receiptKind = 0, issueKind = 0, closingKind = 0,
      num = 0, order = 0, patterns = 0;
  std::vector<int> mats;
};

// Seven goods in sheets of three lines numbered from 5: three operational
// sheets whose lines take the stock away at its value. By hand: 01 by the
// average over both warehouses, 7 of 9 for 37.50 (29.17); 02, 04, 06, 07
// what warehouse 12 holds, 7 for 30.50; 03 6 for 25.38 after its LIFO
// issue; 05 5 for 21.79 after its average issue.
TEST_P(ClosingGenerate, LimitedSheetsTakeEveryGoodsStockAtItsValue) {
  const TReply r = send(attrs({{"Limit", "3"}, {"Num", "5"}}));
  ASSERT_EQ(r.Refusal, QString());
  ASSERT_EQ(r.Arts.size(), 3u);
  EXPECT_EQ(r.Nums, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(closingLines(r.Arts[0]), QStringLiteral("01:7/29.17 02:7/30.5 03:6/25.38"));
  EXPECT_EQ(closingLines(r.Arts[1]), QStringLiteral("04:7/30.5 05:5/21.79 06:7/30.5"));
  EXPECT_EQ(closingLines(r.Arts[2]), QStringLiteral("07:7/30.5"));
  EXPECT_EQ(stock12(), Currency());
  for (int art : r.Arts) {
    SCOPED_TRACE(art);
    auto c = conn->query(
        QStringLiteral("select a.art_State, a.art_Desc, ia.iart_InvArtKindKey, ia.iart_StockKey, ia.iart_Series, "
                       "(select sum(tr_Deb) - sum(tr_Cre) from _Transes where tr_ArtKey = a.art_Key), (select "
                       "tr_Deb from _Transes where tr_ArtKey = a.art_Key and tr_InvKind = 0 and tr_AccKey = ?), "
                       "(select sum(itr_Price) from _InvTranses where itr_ArtKey = a.art_Key), (select min(tr_Desc) "
                       "from _Transes where tr_ArtKey = a.art_Key and tr_InvKind = 1) from _Arts a inner join "
                       "_InvArts ia on ia.iart_ArtKey = a.art_Key where a.art_Key = ?"),
        {DbValue(oppAcc), DbValue(art)});
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toInt(), 1) << "operational";
    EXPECT_EQ(c->value(1).toString(), QStringLiteral("closing"));
    EXPECT_EQ(c->value(2).toInt(), closingKind);
    EXPECT_EQ(c->value(3).toInt(), st12);
    EXPECT_EQ(c->value(4).toInt(), 1);
    EXPECT_EQ(c->value(5).toCurrency(), Currency()) << "the voucher balances";
    EXPECT_EQ(c->value(6).toCurrency(), c->value(7).toCurrency()) << "the counterparty carries the lines' value";
    EXPECT_EQ(c->value(8).toString(), QStringLiteral("stock at the end"));
  }
  // Deleted through 184, the stock is back.
  removeAll(r.Arts);
  EXPECT_EQ(stock12(), Currency(46));
}

// Each sheet's voucher, as its own screen reads it (the lines that name it
// as their origin), holds every line the generation wrote: the general
// counterparty and one stock line a goods line, and they balance.
TEST_P(ClosingGenerate, EachSheetsVoucherHoldsEveryLineItWrote) {
  const TReply r = send(attrs({{"Limit", "3"}}));
  ASSERT_EQ(r.Refusal, QString());
  ASSERT_EQ(r.Arts.size(), 3u);
  const char* expected[] = {"0 1 1 1", "0 1 1 1", "0 1"};
  for (size_t i = 0; i < r.Arts.size(); ++i) {
    SCOPED_TRACE(i);
    const DbValue art(r.Arts[i]);
    QStringList kinds;
    auto c = conn->query(
        QStringLiteral("select tr_InvKind from _Transes where tr_OrgArtKey = ? order by tr_InvKind, tr_Order"), {art});
    while (c->next())
      kinds << QString::number(c->value(0).toInt());
    EXPECT_EQ(kinds.join(' '), QString::fromLatin1(expected[i]));
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and (tr_OrgArtKey is null "
                                          "or tr_OrgArtKey <> tr_ArtKey)"),
                           {art})
                  .toInt(),
              0);
    EXPECT_EQ(
        conn->scalar(QStringLiteral("select sum(tr_Deb) - sum(tr_Cre) from _Transes where tr_OrgArtKey = ?"), {art})
            .toCurrency(),
        Currency());
    EXPECT_GT(
        conn->scalar(QStringLiteral("select sum(tr_Deb) from _Transes where tr_OrgArtKey = ?"), {art}).toCurrency(),
        Currency());
  }
}

// A sheet of more lines than one statement writes: every goods line, in
// code order, sits on a voucher line of its own of the same order, and the
// value the voucher lines carry is the goods lines' (one stock line of 250
// received, 1 to 7 for as many units of money, all of it closed).
TEST_P(ClosingGenerate, ASheetOfManyLinesKeepsEachOnItsOwnVoucherLine) {
  const int in = sheet(EncodeDate(2022, 1, 10), 1, receiptKind);
  Currency value;
  for (int i = 1; i <= 250; ++i) {
    const int amount = i % 7 + 1;
    line(in, 0, goods(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), 1), st12,
         QByteArray::number(amount).constData(), QByteArray::number(amount).constData());
    value += Currency(amount);
  }
  const TReply r = send(attrs({{"CondKind", "2"}, {"StCode", "A"}}));
  ASSERT_EQ(r.Refusal, QString());
  ASSERT_EQ(r.Arts.size(), 1u);
  const DbValue art(r.Arts[0]);
  auto c = conn->query(
      QStringLiteral("select m.mat_Code, i.itr_Order, t.tr_Order, t.tr_ArtKey, t.tr_OrgArtKey, t.tr_InvKind from "
                     "_InvTranses i inner join _Mats m on m.mat_Key = i.itr_MatKey inner join _Transes t on t.tr_Key "
                     "= i.itr_TransKey where i.itr_ArtKey = ? order by i.itr_Order"),
      {art});
  int n = 0;
  while (c->next()) {
    ++n;
    SCOPED_TRACE(n);
    EXPECT_EQ(c->value(0).toString(), QStringLiteral("A%1").arg(n, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(c->value(1).toInt(), n);
    EXPECT_EQ(c->value(2).toInt(), n);
    EXPECT_EQ(c->value(3).toInt(), r.Arts[0]);
    EXPECT_EQ(c->value(4).toInt(), r.Arts[0]);
    EXPECT_EQ(c->value(5).toInt(), 1);
  }
  EXPECT_EQ(n, 250);
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select count(distinct itr_TransKey) from _InvTranses where itr_ArtKey = ?"), {art})
          .toInt(),
      250);
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select sum(tr_Cre) from _Transes where tr_OrgArtKey = ? and tr_InvKind = 1"), {art})
          .toCurrency()
          .toString(),
      value.toString());
}

// The goods condition picks the lines; what the client sends for codes is
// a value, never part of the statement. Without a limit one sheet holds
// them, numbered by the server.
TEST_P(ClosingGenerate, TheConditionChoosesTheGoodsAsValues) {
  const int set = insertKey("insert into _MatSets (ms_Name) values ('s') returning ms_Key");
  for (int i : {1, 4})
    conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?)"),
                  {DbValue(set), DbValue(mats[size_t(i)])});
  struct TCase {
    const char* What;
    TAttrs Over;
    const char* Codes;
  };
  const TCase cases[] = {
      {"all goods, the set and codes ignored",
       {{"SetKey", QString::number(set)}, {"StCode", "05"}},
       "01 02 03 04 05 06 07"},
      {"a set", {{"CondKind", "1"}, {"SetKey", QString::number(set)}}, "02 05"},
      {"a range", {{"CondKind", "2"}, {"StCode", "03"}, {"EndCode", "05"}}, "03 04 05"},
      {"a range of one code", {{"CondKind", "2"}, {"StCode", "06"}, {"EndCode", "06"}}, "06"},
      {"a start only", {{"CondKind", "2"}, {"StCode", "06"}}, "06 07"},
      {"a pattern", {{"CondKind", "2"}, {"CodePat", "0_"}, {"EndCode", "02"}}, "01 02"},
      {"a pattern's escaped wildcard", {{"CondKind", "2"}, {"CodePat", "0\\_"}}, ""},
      {"SQL in a code", {{"CondKind", "2"}, {"StCode", "0' or '1'='1"}, {"EndCode", "0"}}, ""},
      {"SQL in the pattern", {{"CondKind", "2"}, {"CodePat", "%' or 1=1 --"}}, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const int before = rows();
    const TReply r = send(attrs(c.Over));
    ASSERT_EQ(r.Refusal, QString());
    QString codes;
    if (!r.Arts.empty()) {
      ASSERT_EQ(r.Arts.size(), 1u);
      EXPECT_EQ(r.Nums, std::vector<int>{1});
      for (const QString& l : closingLines(r.Arts[0]).split(QLatin1Char(' ')))
        codes += l.section(QLatin1Char(':'), 0, 0) + QLatin1Char(' ');
    }
    EXPECT_EQ(codes.trimmed(), QString::fromLatin1(c.Codes));
    removeAll(r.Arts);
    EXPECT_EQ(rows(), before);
  }
}

// Goods of specific identification close by the incoming lines the rest
// is left of, each valued as its share: of the receipts of 3 for 10.00 and
// 4 for 20.50, 1 of the second issued, 2 of the first returned by a
// draft: 3 of the first for 10.00, 3 of the second for 15.38 (the share
// of 20.50, 15.375, in cents, half to even as the posting rounds).
TEST_P(ClosingGenerate, SpecificIdentificationClosesByItsIncomingLines) {
  const int m = goods(QStringLiteral("11"), 4);
  const int first = line(sheet(EncodeDate(2022, 1, 10), 1, receiptKind), 0, m, st12, "3", "10");
  const int second = line(sheet(EncodeDate(2022, 1, 20), 1, receiptKind), 0, m, st12, "4", "20.5");
  line(sheet(EncodeDate(2022, 2, 1), 1, issueKind), 6, m, st12, "1", "5.12", second);
  line(sheet(EncodeDate(2022, 2, 2), 0, issueKind), 6, m, st12, "2", "6.66", first);
  const TReply r = send(attrs({{"CondKind", "2"}, {"StCode", "11"}}));
  ASSERT_EQ(r.Refusal, QString());
  ASSERT_EQ(r.Arts.size(), 1u);
  EXPECT_EQ(closingLines(r.Arts[0]), QStringLiteral("11:3/10 11:3/15.38"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_PriceRefKey in "
                                        "(?, ?)"),
                         {DbValue(r.Arts[0]), DbValue(first), DbValue(second)})
                .toInt(),
            2);
}

// Goods kept by batch close by batch: each batch's stock on its own line,
// valued by the goods' method over all of them: by the warehouse's average,
// 3 and 2 brought in for 30.00 and 1 of batch 1 issued for 6.00 leave 2 of
// each batch for 12.00.
TEST_P(ClosingGenerate, BatchesCloseOnLinesOfTheirOwn) {
  const int m = goods(QStringLiteral("12"), 1);
  int batches[2] = {};
  for (int i = 0; i < 2; ++i)
    batches[i] = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                           {DbValue(i + 1), DbValue::fromDateTime(EncodeDate(2022, 1, 1))});
  const int in = sheet(EncodeDate(2022, 1, 10), 1, receiptKind);
  for (int i = 0; i < 2; ++i) {
    const int l = line(in, 0, m, st12, i == 0 ? "3" : "2", "15");
    conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ? where itr_Key = ?"),
                  {DbValue(batches[i]), DbValue(l)});
  }
  const int out = line(sheet(EncodeDate(2022, 2, 1), 1, issueKind), 6, m, st12, "1", "6");
  conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ? where itr_Key = ?"),
                {DbValue(batches[0]), DbValue(out)});
  const TReply r = send(attrs({{"CondKind", "2"}, {"StCode", "12"}}));
  ASSERT_EQ(r.Refusal, QString());
  ASSERT_EQ(r.Arts.size(), 1u);
  EXPECT_EQ(closingLines(r.Arts[0]), QStringLiteral("12:2/12 12:2/12"));
  auto c =
      conn->query(QStringLiteral("select itr_InvBatchKey from _InvTranses where itr_ArtKey = ? order by itr_Order"),
                  {DbValue(r.Arts[0])});
  for (int b : batches) {
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toInt(), b);
  }
}

// The sheets' values and voucher amounts are those sheet_costing.py works
// out when it posts the history and then the closing sheets one after the
// other, for goods of every method but the price reference, sheets of
// average goods alone and sheets with layered ones among them: 01 by the
// average over all warehouses, 02 and 05 by the warehouse's, 03 and 07
// LIFO, 04 and 06 FIFO; 12 by the warehouse's average in two batches whose
// lines share it, the second sheet of two lines taking the rest.
TEST_P(ClosingGenerate, TheValuesAreThoseOfPostingTheSheetsInTurn) {
  const int m = goods(QStringLiteral("12"), 1);
  const int in = sheet(EncodeDate(2022, 1, 10), 1, receiptKind);
  for (int i = 0; i < 2; ++i) {
    const int batch =
        insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                  {DbValue(i + 1), DbValue::fromDateTime(EncodeDate(2022, 1, 1))});
    const int l = line(in, 0, m, st12, i == 0 ? "3" : "4", i == 0 ? "10" : "13.33");
    conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ? where itr_Key = ?"),
                  {DbValue(batch), DbValue(l)});
  }
  for (const char* limit : {"0", "2", "3"}) {
    SCOPED_TRACE(limit);
    const TReply r = send(attrs({{"Limit", limit}}));
    ASSERT_EQ(r.Refusal, QString());
    std::vector<int> arts;
    auto c = conn->query(QStringLiteral("select a.art_Key from _Arts a inner join _InvArts ia on ia.iart_ArtKey = "
                                        "a.art_Key where a.art_State >= 1 and ia.iart_InvArtKindKey <> ? order by "
                                        "a.art_Date, a.art_Num"),
                         {DbValue(closingKind)});
    while (c->next())
      arts.push_back(c->value(0).toInt());
    c.reset();
    arts.insert(arts.end(), r.Arts.begin(), r.Arts.end());
    const TSheetCosting e = SheetCostingOf(*conn, arts, "post");
    ASSERT_EQ(e.Error, QString());
    int lines = 0, voucherLines = 0;
    for (int art : r.Arts) {
      auto l = conn->query(QStringLiteral("select itr_Key, itr_Price from _InvTranses where itr_ArtKey = ?"),
                           {DbValue(art)});
      while (l->next()) {
        ++lines;
        SCOPED_TRACE(l->value(0).toInt());
        ASSERT_TRUE(e.Prices.count(l->value(0).toInt()));
        EXPECT_EQ(l->value(1).toCurrency().raw(), e.Prices.at(l->value(0).toInt()));
      }
      auto t = conn->query(QStringLiteral("select tr_Key, tr_Deb, tr_Cre from _Transes where tr_ArtKey = ?"),
                           {DbValue(art)});
      while (t->next()) {
        ++voucherLines;
        SCOPED_TRACE(t->value(0).toInt());
        ASSERT_TRUE(e.Amounts.count(t->value(0).toInt()));
        EXPECT_EQ(t->value(1).toCurrency().raw(), e.Amounts.at(t->value(0).toInt()).first);
        EXPECT_EQ(t->value(2).toCurrency().raw(), e.Amounts.at(t->value(0).toInt()).second);
      }
    }
    EXPECT_EQ(lines, 9);
    EXPECT_EQ(voucherLines, lines + int(r.Arts.size()));
    removeAll(r.Arts);
  }
}

// Zeroing the average goods: their closing lines take away the value they
// left in the warehouse, not their share of an average over all warehouses
// (01: 30.50 of warehouse 12, not 7 of 9 of 37.50, 29.17), so that their
// stock account keeps nothing of them. Goods kept by layers (03 LIFO)
// close as before, on the sheets the posting prices; 01 alone makes a
// sheet the generation prices itself. A goods item whose stock is gone
// while a value stays (13: 3 in for 10.00, out for 9.99) gets no line
// either way: an end-stock line has an amount. Beside each case what 01
// and 13 leave on warehouse 12 afterwards.
TEST_P(ClosingGenerate, ZeroingTheAverageGoodsTakesTheirWholeValueAway) {
  const int residue = goods(QStringLiteral("13"), 1);
  line(sheet(EncodeDate(2022, 1, 10), 1, receiptKind), 0, residue, st12, "3", "10");
  line(sheet(EncodeDate(2022, 2, 1), 1, issueKind), 6, residue, st12, "3", "9.99");
  struct TCase {
    const char* What;
    TAttrs Over;
    const char* Lines;
    const char* Left;  // 01 13
  };
  const char* all = "01:7/29.17 02:7/30.5 03:6/25.38 04:7/30.5 05:5/21.79 06:7/30.5 07:7/30.5";
  const char* zeroed = "01:7/30.5 02:7/30.5 03:6/25.38 04:7/30.5 05:5/21.79 06:7/30.5 07:7/30.5";
  const TAttrs only01{{"CondKind", "2"}, {"StCode", "01"}, {"EndCode", "01"}};
  TAttrs only01Zeroed = only01;
  only01Zeroed["MeanFin"] = "1";
  const TCase cases[] = {
      {"all goods by their averages", {}, all, "1.33 0.01"},
      {"all goods, the averages zeroed", {{"MeanFin", "1"}}, zeroed, "0 0.01"},
      {"all goods zeroed in sheets of three", {{"MeanFin", "1"}, {"Limit", "3"}}, zeroed, "0 0.01"},
      {"01 alone by the average of all", only01, "01:7/29.17", "1.33 0.01"},
      {"01 alone zeroed", only01Zeroed, "01:7/30.5", "0 0.01"},
      {"a value without stock", {{"CondKind", "2"}, {"StCode", "13"}, {"MeanFin", "1"}}, "", "30.5 0.01"},
  };
  const auto left = [&] {
    QStringList v;
    for (const char* code : {"01", "13"})
      v << conn->scalar(
                   QStringLiteral("select coalesce(sum(case when i.itr_TransKind in (6, 36) then -i.itr_Price else "
                                  "i.itr_Price end), 0) from _InvTranses i inner join _Arts a on a.art_Key = "
                                  "i.itr_ArtKey inner join _Mats m on m.mat_Key = i.itr_MatKey where "
                                  "i.itr_StockKey = ? and a.art_State >= 1 and m.mat_Code = ?"),
                   {DbValue(st12), DbValue(QString::fromLatin1(code))})
               .toCurrency()
               .toString();
    return v.join(QLatin1Char(' '));
  };
  const int before = rows();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TReply r = send(attrs(c.Over));
    ASSERT_EQ(r.Refusal, QString());
    EXPECT_EQ(closingLines(), QString::fromLatin1(c.Lines));
    EXPECT_EQ(left(), QString::fromLatin1(c.Left));
    for (int art : r.Arts) {
      EXPECT_EQ(conn->scalar(QStringLiteral("select sum(tr_Deb) - sum(tr_Cre) from _Transes where tr_ArtKey = ?"),
                             {DbValue(art)})
                    .toCurrency(),
                Currency())
          << "the voucher balances";
      // Each line's value is on its stock account's credit.
      EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Transes t inner join _InvTranses i on "
                                            "i.itr_TransKey = t.tr_Key where t.tr_ArtKey = ? and (t.tr_Deb <> 0 or "
                                            "t.tr_Cre <> i.itr_Price)"),
                             {DbValue(art)})
                    .toInt(),
                0);
    }
    removeAll(r.Arts);
    EXPECT_EQ(rows(), before);
  }
}

// A batch holds more than its goods item holds in all (5 in batch 1, 2
// more issued than batch 2 received): the end-stock line of batch 1 is
// not covered, by either average, and nothing is made.
TEST_P(ClosingGenerate, ABatchItsGoodsDoNotCoverIsRefused) {
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    const int m = goods(QStringLiteral("2%1").arg(method), method);
    const int in = sheet(EncodeDate(2022, 1, 10), 1, receiptKind), out = sheet(EncodeDate(2022, 2, 1), 1, issueKind);
    int batches[2] = {};
    for (int i = 0; i < 2; ++i)
      batches[i] = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                             {DbValue(10 * method + i + 1), DbValue::fromDateTime(EncodeDate(2022, 1, 1))});
    const int lines[] = {line(in, 0, m, st12, "5", "50"), line(in, 0, m, st12, "1", "10"),
                         line(out, 6, m, st12, "3", "30")};
    const int batchOf[] = {0, 1, 1};
    for (int i = 0; i < 3; ++i)
      conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ? where itr_Key = ?"),
                    {DbValue(batches[batchOf[i]]), DbValue(lines[i])});
    const int before = rows();
    const QString code = QStringLiteral("2%1").arg(method);
    const TReply r = send(attrs({{"CondKind", "2"}, {"StCode", code}, {"EndCode", code}}));
    EXPECT_TRUE(r.Refusal.contains(code)) << r.Refusal.toStdString();
    EXPECT_TRUE(r.Arts.empty());
    EXPECT_EQ(rows(), before);
  }
}

// Each refusal names its reason and leaves the books as they were; a
// failure on the last of three sheets takes the first two with it.
TEST_P(ClosingGenerate, ARefusalLeavesNothing) {
  const int issueKindOfClass1 = issueKind;
  // A closing sheet numbered 7 in series 1 already.
  const int taken = sheet(EncodeDate(2022, 12, 30), 1, closingKind);
  conn->execute(QStringLiteral("update _InvArts set iart_Num = 7 where iart_ArtKey = ?"), {DbValue(taken)});
  struct TCase {
    const char* What;
    TAttrs Over;
    QString Refusal;
    std::vector<int> Without;
  };
  const TCase cases[] = {
      {"without the facility of making them", {}, QString(), {FacClosingInvArtNew}},
      {"without the facility of seeing them", {}, QString(), {FacClosingInvArtView}},
      {"another department without 505", {{"Dept", "2"}}, QString(), {FacInvArtOtherDeptNew}},
      {"a kind of another class", {{"InvArtKind", QString::number(issueKindOfClass1)}}, "InvArtKind", {}},
      {"no warehouse of the key", {{"Stock", "999999"}}, "Stock", {}},
      {"SQL in the warehouse", {{"Stock", QStringLiteral("%1 or 1=1").arg(st12)}}, "Stock", {}},
      {"no general counterparty", {{"OppAccKey", "0"}}, u8(SClosingNoOpp), {}},
      {"a negative limit", {{"Limit", "-1"}}, "Limit", {}},
      {"an unknown condition", {{"CondKind", "3"}}, "CondKind", {}},
      {"a set that does not exist", {{"CondKind", "1"}, {"SetKey", "999999"}}, "SetKey", {}},
      {"no date", {{"Date", ""}}, "Date", {}},
      {"a date of another year", {{"Date", QString::number(int(EncodeDate(2023, 6, 1)))}}, QString(), {217}},
      {"the third sheet's number taken", {{"Limit", "3"}, {"Num", "5"}}, u8("شماره برگه انبار تكراري است"), {}},
  };
  const int before = rows();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    withoutFacilities(c.Without);
    const TReply r = send(attrs(c.Over));
    EXPECT_FALSE(r.Refusal.isEmpty());
    if (!c.Refusal.isEmpty()) {
      EXPECT_TRUE(r.Refusal.contains(c.Refusal)) << r.Refusal.toStdString();
    }
    EXPECT_EQ(rows(), before);
  }
  withoutFacilities({});
  // Inside the protected period nothing is made either.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                {DbValue::fromDateTime(EncodeDate(2022, 12, 31))});
  EXPECT_FALSE(send(attrs()).Refusal.isEmpty());
  EXPECT_EQ(rows(), before);
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null"));
  EXPECT_EQ(send(attrs({{"Limit", "3"}, {"Num", "8"}})).Refusal, QString());
}

// Many goods kept by layers close as a few do, read in one pass over the
// year's lines while they are most of the goods, then, with 200 goods more
// (D, no lines), through the bounds of their neighbouring keys and, for
// two of keys far beyond them (C), by key. Goods of keys in between that
// the condition leaves out (B) have lines of their own. Each of the chosen
// has the receipts of 3 for 10.00 and 4 for 20.50 and 1 issued: FIFO
// (even) 6 for 27.17 (the first receipt's 2 left for 6.67), LIFO (odd) 6
// for 25.38 (1 of the second, 5.12 cut to cents, gone). The first and last
// of the chosen keys are among them: a bound lost would leave a goods item
// short.
TEST_P(ClosingGenerate, ManyGoodsCloseAsFewDo) {
  const int set = insertKey("insert into _MatSets (ms_Name) values ('s') returning ms_Key");
  const int in1 = sheet(EncodeDate(2022, 1, 10), 1, receiptKind), in2 = sheet(EncodeDate(2022, 1, 20), 1, receiptKind),
            out = sheet(EncodeDate(2022, 2, 1), 1, issueKind);
  QStringList expected;
  const auto chosen = [&](const QString& code, int method) {
    const int m = goods(code, method);
    conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?)"),
                  {DbValue(set), DbValue(m)});
    line(in1, 0, m, st12, "3", "10");
    line(in2, 0, m, st12, "4", "20.5");
    line(out, 6, m, st12, "1", method == 3 ? "3.33" : "5.12");
    expected << code + (method == 3 ? QStringLiteral(":6/27.17") : QStringLiteral(":6/25.38"));
  };
  const auto close = [&] {
    const TReply r = send(attrs({{"CondKind", "1"}, {"SetKey", QString::number(set)}}));
    ASSERT_EQ(r.Refusal, QString());
    ASSERT_EQ(r.Arts.size(), 1u);
    EXPECT_EQ(closingLines(r.Arts[0]), expected.join(QLatin1Char(' ')));
    removeAll(r.Arts);
  };
  for (int i = 0; i < 80; ++i) {
    chosen(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), i % 2 ? 2 : 3);
    if (i % 4 == 1)
      line(in1, 0, goods(QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0')), i % 8 == 1 ? 3 : 2), st12, "1", "99");
  }
  {
    SCOPED_TRACE("most of the goods");
    close();
  }
  for (int i = 0; i < 200; ++i)
    goods(QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0')), 3);
  chosen(QStringLiteral("C0"), 3);
  chosen(QStringLiteral("C1"), 2);
  SCOPED_TRACE("a run of neighbouring keys and two far ones");
  close();
}

VIVUR_ACC_ROADS(ClosingGenerate);

}  // namespace
