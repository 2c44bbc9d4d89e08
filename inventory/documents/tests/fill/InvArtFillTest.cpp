// Filling a saved draft opening sheet on the server, in process and over
// vivur-server on both backends: many goods by a description (174), the
// closing sheet of the year before (186) and the amounts the warehouse
// held at that year's end (206). The lines follow the goods' posting
// patterns for the warehouse, the voucher stays balanced, and every
// refusal, judged from the stored rows, leaves the sheet as it was.
#include "core/XMLUtils.h"
#include "inventory/documents/InvArtFillRequests.h"
#include "inventory/documents/tests/fill/FillSheetsFixture.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/xml/DOMDocument.h"

#include <map>

namespace {

using namespace InvArtFillRequests;

// Warehouse 12 (no detail) keeps group 2 and goods 01 to 05 and 07; goods
// 06 is kept by warehouse 15 only. Patterns: A with a stock row for all
// warehouses, B with a row for warehouse 15 only, C whose row takes the
// warehouse's detail or refuses. 01, 02, 21, 22 (under group 2) follow A,
// 03 follows B, 04 follows C, 05 has none; 07 and 22 are kept by batch.
class InvArtFill : public FillSheetsTest {
 protected:
  void SetUp() override {
    FillSheetsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    insertSheetPlaces(st12, st15, center);
    stockAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (91, 'stock') returning acc_Key");
    det = insertKey(
        "insert into _Dets (det_Num, det_Code, det_Name, det_Level) values (7, '7', 'east', 1) returning det_Key");
    conn->execute(QStringLiteral("update _Stocks set st_DetKey = ? where st_Key = ?"), {DbValue(det), DbValue(st15)});
    openingKind = kind(920, 2);
    closingKind = kind(930, 3);
    receiptKind = kind(900, 0);
    issueKind = kind(910, 1);
    const int pa = pattern(1), pb = pattern(2), pc = pattern(3);
    stockRow(pa, 0, false);
    stockRow(pb, st15, false);
    stockRow(pc, 0, true);
    const struct {
      const char* Code;
      const char* Name;
      int Pattern, Cdc, Batched, Stock;
    } goods[] = {{"01", "zinc bolt", pa, 0, 0, st12}, {"02", "nut's", pa, 0, 0, st12}, {"03", "washer", pb, 0, 0, st12},
                 {"04", "screw", pc, 0, 0, st12},     {"05", "pin", 0, 0, 0, st12},    {"06", "rivet", pa, 0, 0, st15},
                 {"07", "board", pa, 0, 1, st12},     {"2", "group", 0, 1, 0, st12},   {"21", "nut 21", pa, 0, 0, 0},
                 {"22", "nut 22", pa, 0, 1, 0}};
    for (const auto& g : goods) {
      const int m = insertKey(
          "insert into _Mats (mat_Code, mat_Name, mat_CDC, mat_IsService, mat_BatchBased, mat_FinPatKey) values (?, "
          "?, ?, 1, ?, ?) returning mat_Key",
          {DbValue(QString::fromLatin1(g.Code)), DbValue(QString::fromUtf8(g.Name)), DbValue(g.Cdc), DbValue(g.Batched),
           g.Pattern ? DbValue(g.Pattern) : DbValue::fromVariant(QVariant())});
      mats[QString::fromLatin1(g.Code)] = m;
      if (g.Stock)
        conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                      {DbValue(m), DbValue(g.Stock)});
    }
    for (int i = 1; i <= 2; ++i)
      batches.push_back(
          insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                    {DbValue(i), DbValue::fromDateTime(EncodeDate(2022, 1, 1))}));
    opening = sheet(EncodeDate(2023, 1, 1), 0, openingKind, st12);
  }

  void stockRow(int pat, int stock, bool stockDet) {
    insertKey(
        "insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_StockKey, mfpst_AccKey, mfpst_Kind, "
        "mfpst_UseStockDet, mfpst_StockDetNum, mfpst_ErrorOnNoStockDet) values (?, ?, ?, 0, ?, ?, ?) returning "
        "mfpst_Key",
        {DbValue(pat), stock ? DbValue(stock) : DbValue::fromVariant(QVariant()), DbValue(stockAcc),
         DbValue(stockDet ? 1 : 0), stockDet ? DbValue(2) : DbValue::fromVariant(QVariant()),
         DbValue(stockDet ? 1 : 0)});
  }
  using TAttrs = std::map<QString, QString>;
  struct TReply {
    QString Refusal;
    int Cnt = 0, NoMFP = 0, NoStockDet = 0, NoBatch = 0;
  };
  TReply send(int reqNo, const TAttrs& a) {
    auto doc = app->CreateRequestDoc();
    for (const auto& [k, v] : a)
      doc->documentElement().setAttribute(k, v);
    TReply r;
    try {
      app->SendRequest(reqNo, *doc);
      const TDOMNode root = doc->documentElement();
      r.Cnt = GetXMLAttrInt(root, QStringLiteral("Cnt"));
      r.NoMFP = GetXMLAttrInt(root, QStringLiteral("NoMFPCnt"));
      r.NoStockDet = GetXMLAttrInt(root, QStringLiteral("NoStockDetCnt"));
      r.NoBatch = GetXMLAttrInt(root, QStringLiteral("NoBatchCnt"));
    } catch (const Exception& e) {
      r.Refusal = e.Message;
    }
    return r;
  }
  TAttrs multiMat(const TAttrs& over = {}) {
    TAttrs a{{"ArtKey", QString::number(opening)}, {"Kind", "0"}, {"StockKey", QString::number(st12)}};
    for (const auto& [k, v] : over)
      a[k] = v;
    return a;
  }
  TAttrs prevFY(const TAttrs& over = {}) {
    TAttrs a{{"ArtKey", QString::number(opening)},
             {"StockKey", QString::number(st12)},
             {"StDate", QString::number(int(EncodeDate(2022, 1, 1)))},
             {"EndDate", QString::number(int(EncodeDate(2022, 12, 31)))},
             {"CondKind", "0"}};
    for (const auto& [k, v] : over)
      a[k] = v;
    return a;
  }
  // The opening sheet's lines in their order: code[/batch code]:amount
  // [@price], each checked against its voucher line.
  QString lines() {
    QString s;
    auto c = conn->query(
        QStringLiteral("select m.mat_Code, b.ib_Code, i.itr_Amount, i.itr_Price, i.itr_TransKind, t.tr_ArtKey, "
                       "t.tr_InvKind, t.tr_AccKey, t.tr_Order, i.itr_Order, i.itr_Date, a.art_Date from _InvTranses "
                       "i inner join _Mats m on m.mat_Key = i.itr_MatKey inner join _Transes t on t.tr_Key = "
                       "i.itr_TransKey inner join _Arts a on a.art_Key = i.itr_ArtKey left outer join _InvBatches b "
                       "on b.ib_Key = i.itr_InvBatchKey where i.itr_ArtKey = ? order by i.itr_Order"),
        {DbValue(opening)});
    while (c->next()) {
      s += c->value(0).toString();
      if (!c->isNull(1))
        s += QLatin1Char('/') + c->value(1).toString();
      s += QLatin1Char(':') + c->value(2).toCurrency().toString();
      if (c->value(3).toCurrency() != Currency())
        s += QLatin1Char('@') + c->value(3).toCurrency().toString();
      s += QLatin1Char(' ');
      EXPECT_EQ(c->value(4).toInt(), 37);
      EXPECT_EQ(c->value(5).toInt(), opening);
      EXPECT_EQ(c->value(6).toInt(), 1);
      EXPECT_EQ(c->value(7).toInt(), stockAcc);
      EXPECT_EQ(c->value(10).toDateTime(), c->value(11).toDateTime());
    }
    EXPECT_EQ(conn->scalar(QStringLiteral("select coalesce(sum(tr_Deb) - sum(tr_Cre), 0) from _Transes where "
                                          "tr_ArtKey = ?"),
                           {DbValue(opening)})
                  .toCurrency(),
              Currency())
        << "the voucher balances";
    return s.trimmed();
  }
  void clearOpening() {
    conn->execute(QStringLiteral("delete from _InvTranses where itr_ArtKey = ?"), {DbValue(opening)});
    conn->execute(QStringLiteral("delete from _Transes where tr_ArtKey = ?"), {DbValue(opening)});
  }

  int det = 0, openingKind = 0, closingKind = 0, receiptKind = 0, issueKind = 0, opening = 0;
  std::vector<int> batches;
};

// Each description adds exactly the goods it names that the warehouse
// keeps, in its order, and counts those it cannot post: 03 has no stock
// row for warehouse 12, 04 needs a detail the warehouse lacks, 05 has no
// pattern, 07 and 22 keep batches.
TEST_P(InvArtFill, ManyGoodsFollowTheDescription) {
  const QString batch = QString::number(batches[1]);
  struct TCase {
    const char* What;
    TAttrs Over;
    const char* Lines;
    int NoMFP, NoStockDet, NoBatch;
  };
  const TCase cases[] = {
      {"every goods item of the warehouse, a group's too", {}, "01:1 02:1 21:1", 2, 1, 2},
      {"with a default batch", {{"BatchKey", batch}}, "01:1 02:1 07/2:1 21:1 22/2:1", 2, 1, 0},
      {"a range with one end", {{"StCode", "07"}, {"BatchKey", batch}}, "07/2:1 21:1 22/2:1", 0, 0, 0},
      {"a range of one", {{"StCode", "02"}, {"EndCode", "02"}}, "02:1", 0, 0, 0},
      {"in name order", {{"OrdName", "-1"}, {"EndCode", "02"}}, "02:1 01:1", 0, 0, 0},
      {"a name with its quote", {{"Kind", "1"}, {"NameSrch", "nut's"}}, "02:1", 0, 0, 0},
      {"a name's percent is literal", {{"Kind", "1"}, {"NameSrch", "%"}}, "", 0, 0, 0},
      {"a name part", {{"Kind", "1"}, {"NameSrch", "nut"}}, "02:1 21:1", 0, 0, 1},
      {"a code pattern", {{"Kind", "2"}, {"CodeSrch", "2%"}, {"BatchKey", batch}}, "21:1 22/2:1", 0, 0, 0},
      {"batch-based only", {{"BatchedOnly", "-1"}, {"BatchKey", batch}}, "07/2:1 22/2:1", 0, 0, 0},
      {"SQL in a code", {{"StCode", "0' or '1'='1"}, {"EndCode", "0"}}, "", 0, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TReply r = send(MultiMatReqNo, multiMat(c.Over));
    ASSERT_EQ(r.Refusal, QString());
    const QString got = lines();
    EXPECT_EQ(got, QString::fromLatin1(c.Lines));
    EXPECT_EQ(r.Cnt, got.isEmpty() ? 0 : int(got.split(QLatin1Char(' ')).size()));
    EXPECT_EQ(r.NoMFP, c.NoMFP);
    EXPECT_EQ(r.NoStockDet, c.NoStockDet);
    EXPECT_EQ(r.NoBatch, c.NoBatch);
    clearOpening();
  }
}

// The goods already on the sheet are left out only when asked; the new
// lines follow the old ones, each on a voucher line of its own.
TEST_P(InvArtFill, GoodsOnTheSheetAreLeftOutWhenAsked) {
  line(opening, 37, "01", "5", "2");
  TReply r = send(MultiMatReqNo, multiMat({{"EndCode", "02"}, {"NonDupMats", "-1"}, {"Desc", "added"}}));
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(r.Cnt, 1);
  EXPECT_EQ(lines(), QStringLiteral("01:5@2 02:1"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Desc = 'added'"),
                         {DbValue(opening)})
                .toInt(),
            1);
  r = send(MultiMatReqNo, multiMat({{"EndCode", "02"}}));
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(r.Cnt, 2);
  EXPECT_EQ(lines(), QStringLiteral("01:5@2 02:1 01:1 02:1"));
}

// The amounts at the end of 2022: the operational receipts less issues of
// warehouse 12, per goods item and batch; the draft's and the other
// warehouse's lines count for nothing, the closing sheet's only without
// XCIA. By hand: 01 10 - 3 = 7; 02 4 - 4 = 0 (no line); 07 batch 1 6,
// batch 2 2 - 1 = 1; 21 2; the closing sheet takes 01's 7 away.
TEST_P(InvArtFill, PreviousYearAmountsPerGoodsAndBatch) {
  const int in = sheet(EncodeDate(2022, 3, 1), 1, receiptKind, st12);
  line(in, 0, "01", "10", "3");
  line(in, 0, "02", "4", "3");
  line(in, 0, "07", "6", "3", batches[0]);
  line(in, 0, "07", "2", "3", batches[1]);
  line(in, 0, "21", "2", "3");
  line(in, 0, "06", "9", "3", 0, st15);
  // The year's last day counts.
  const int out = sheet(EncodeDate(2022, 12, 31), 1, issueKind, st12);
  line(out, 6, "01", "3", "3");
  line(out, 6, "02", "4", "3");
  line(out, 6, "07", "1", "3", batches[1]);
  line(sheet(EncodeDate(2022, 6, 1), 0, receiptKind, st12), 0, "01", "50", "3");
  line(sheet(EncodeDate(2023, 1, 1), 1, receiptKind, st12), 0, "01", "70", "3");
  line(sheet(EncodeDate(2022, 12, 31), 1, closingKind, st12), 36, "01", "7", "3");

  TReply r = send(PrevFYAmountsReqNo, prevFY({{"XCIA", "-1"}, {"TransDesc", "carried"}}));
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(lines(), QStringLiteral("01:7 07/1:6 07/2:1 21:2"));
  EXPECT_EQ(r.Cnt, 4);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Desc = 'carried'"),
                         {DbValue(opening)})
                .toInt(),
            4);
  clearOpening();
  // An independent sum per goods and batch, the closing sheet's line taken
  // as what it is.
  r = send(PrevFYAmountsReqNo, prevFY());
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(lines(), QStringLiteral("07/1:6 07/2:1 21:2"));
  clearOpening();
  r = send(PrevFYAmountsReqNo, prevFY({{"XCIA", "-1"}, {"CondKind", "2"}, {"StCode", "02"}, {"CodePat", "0%"}}));
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(lines(), QStringLiteral("07/1:6 07/2:1"));
}

// A goods item whose pattern cannot post in the warehouse is counted, not
// added, with the year's amounts too.
TEST_P(InvArtFill, PreviousYearAmountsCountWhatCannotBePosted) {
  const int in = sheet(EncodeDate(2022, 3, 1), 1, receiptKind, st12);
  for (const char* code : {"01", "03", "04", "05"})
    line(in, 0, code, "2", "3");
  const TReply r = send(PrevFYAmountsReqNo, prevFY());
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(lines(), QStringLiteral("01:2"));
  EXPECT_EQ(r.Cnt, 1);
  EXPECT_EQ(r.NoMFP, 2);
  EXPECT_EQ(r.NoStockDet, 1);
}

// The closing sheet of 2022 in warehouse 12 opens 2023 with its lines,
// amounts and prices; another year's, another warehouse's or another
// class's is refused.
TEST_P(InvArtFill, TheClosingSheetOfTheYearBeforeOpensTheYear) {
  const int closing = sheet(EncodeDate(2022, 12, 31), 1, closingKind, st12);
  line(closing, 36, "01", "7", "2.5");
  line(closing, 36, "07", "3", "4", batches[0]);
  line(closing, 36, "07", "1", "4", batches[1]);
  line(opening, 37, "02", "1");
  const TReply r =
      send(ClosingImportReqNo, {{"SrcKey", QString::number(closing)}, {"DstKey", QString::number(opening)}});
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(lines(), QStringLiteral("02:1 01:7@2.5 07/1:3@4 07/2:1@4"));

  const int before = rows();
  const int older = sheet(EncodeDate(2023, 1, 1), 1, closingKind, st12);
  const int east = sheet(EncodeDate(2022, 12, 31), 1, closingKind, st15);
  const int receipt = sheet(EncodeDate(2022, 12, 31), 1, receiptKind, st12);
  const int bad = sheet(EncodeDate(2022, 12, 31), 1, closingKind, st12);
  line(bad, 36, "01", "1", "1");
  line(bad, 36, "03", "1", "1");
  const int made = rows();
  struct TCase {
    const char* What;
    int Src;
    QString Refusal;
  } cases[] = {
      {"a closing sheet of the same year", older, u8(SFillClosingNotPrevFY)},
      {"another warehouse's", east, u8(SFillClosingOtherStock)},
      {"a receipt", receipt, u8(SFillWrongClass)},
      {"no sheet", 999999, u8(SFillSheetMissing)},
      {"a goods item without its stock row", bad, u8(SFillClosingNoAccount).arg(QStringLiteral("03"))},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const QString refusal =
        send(ClosingImportReqNo, {{"SrcKey", QString::number(c.Src)}, {"DstKey", QString::number(opening)}}).Refusal;
    EXPECT_TRUE(refusal.contains(c.Refusal)) << refusal.toStdString();
    EXPECT_EQ(rows(), made);
  }
  EXPECT_GT(made, before);
}

// In the books' first year there is no year before: 206 is refused, and
// 186 takes a closing sheet of that same year.
TEST_P(InvArtFill, TheFirstYearHasNoYearBefore) {
  const int first = sheet(EncodeDate(2022, 1, 1), 0, openingKind, st12);
  conn->execute(QStringLiteral("delete from _InvArts where iart_ArtKey = ?"), {DbValue(opening)});
  conn->execute(QStringLiteral("delete from _Arts where art_Key = ?"), {DbValue(opening)});
  opening = first;
  EXPECT_TRUE(send(PrevFYAmountsReqNo, prevFY()).Refusal.contains(u8(SFillFirstFY)));
  const int closing = sheet(EncodeDate(2022, 6, 30), 1, closingKind, st12);
  line(closing, 36, "01", "4", "1");
  ASSERT_EQ(
      send(ClosingImportReqNo, {{"SrcKey", QString::number(closing)}, {"DstKey", QString::number(opening)}}).Refusal,
      QString());
  EXPECT_EQ(lines(), QStringLiteral("01:4@1"));
}

// Every refusal names its reason and the sheet keeps what it had.
TEST_P(InvArtFill, ARefusalLeavesTheSheetAsItWas) {
  line(opening, 37, "01", "5");
  const int operational = sheet(EncodeDate(2023, 1, 2), 1, openingKind, st12);
  const int receipt = sheet(EncodeDate(2023, 1, 2), 0, receiptKind, st12);
  const int otherDept = sheet(EncodeDate(2023, 1, 2), 0, openingKind, st12);
  conn->execute(QStringLiteral("update _Arts set art_Dept = 2 where art_Key = ?"), {DbValue(otherDept)});
  struct TCase {
    const char* What;
    int Req;
    TAttrs Attrs;
    QString Refusal;
    std::vector<int> Without;
  };
  const TCase cases[] = {
      {"without 497", MultiMatReqNo, multiMat(), QString(), {FacInvArtAmounts}},
      {"without editing opening sheets", MultiMatReqNo, multiMat(), QString(), {FacOpenningInvArtEdit}},
      {"another department's without 506",
       MultiMatReqNo,
       multiMat({{"ArtKey", QString::number(otherDept)}}),
       QString(),
       {FacInvArtOtherDeptEdit}},
      {"an operational sheet",
       MultiMatReqNo,
       multiMat({{"ArtKey", QString::number(operational)}}),
       u8(SFillNotDraft),
       {}},
      {"a receipt", MultiMatReqNo, multiMat({{"ArtKey", QString::number(receipt)}}), u8(SFillWrongClass), {}},
      {"another warehouse", MultiMatReqNo, multiMat({{"StockKey", QString::number(st15)}}), "StockKey", {}},
      {"SQL in a key", MultiMatReqNo, multiMat({{"ArtKey", QString::number(opening) + " or 1=1"}}), "ArtKey", {}},
      {"an unknown batch", MultiMatReqNo, multiMat({{"BatchKey", "999999"}}), "BatchKey", {}},
      {"an empty name", MultiMatReqNo, multiMat({{"Kind", "1"}}), "NameSrch", {}},
      {"another year's window",
       PrevFYAmountsReqNo,
       prevFY({{"StDate", QString::number(int(EncodeDate(2022, 1, 2)))}}),
       "StDate",
       {}},
      {"a window without its last day",
       PrevFYAmountsReqNo,
       prevFY({{"EndDate", QString::number(int(EncodeDate(2022, 12, 30)))}}),
       "EndDate",
       {}},
      {"206 without 497", PrevFYAmountsReqNo, prevFY(), QString(), {FacInvArtAmounts}},
  };
  const QString before = lines();
  const int count = rows();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    withoutFacilities(c.Without);
    const TReply r = send(c.Req, c.Attrs);
    EXPECT_FALSE(r.Refusal.isEmpty());
    EXPECT_TRUE(r.Refusal.contains(c.Refusal)) << r.Refusal.toStdString();
    EXPECT_EQ(rows(), count);
  }
  withoutFacilities({});
  // Without full use of inventory.
  conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 2"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  EXPECT_FALSE(send(MultiMatReqNo, multiMat()).Refusal.isEmpty());
  EXPECT_EQ(rows(), count);
  conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 3"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  // Open in another session, then inside the protected period.
  expectRefusedWhileOpenOrProtected(
      opening, EncodeDate(2023, 1, 1), [&] { return send(MultiMatReqNo, multiMat()).Refusal; },
      [&] { return lines(); });
  EXPECT_EQ(lines(), before);
  EXPECT_EQ(send(MultiMatReqNo, multiMat({{"EndCode", "02"}})).Refusal, QString());
}

VIVUR_ACC_ROADS(InvArtFill);

}  // namespace
