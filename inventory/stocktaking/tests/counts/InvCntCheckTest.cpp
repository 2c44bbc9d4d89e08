// The check before a sheet's registration (request 181) answers one
// element per problem of the counted lines, in the goods' code order, in
// process and over vivur-server, on both backends.
#include "core/XMLUtils.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/stocktaking/InvCntCheck.h"
#include "platform/xml/DOMDocument.h"

namespace {

class InvCntCheck : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    stock = insertKey("insert into _Stocks (st_Code, st_Name) values (1, 's') returning st_Key");
    other = insertKey("insert into _Stocks (st_Code, st_Name) values (2, 't') returning st_Key");
    center = insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c') returning ic_Key");
    acc = insertKey(
        "insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1) returning acc_Key");
    special = insertKey(
        "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'special', 4) returning mfp_Key");
    sheet = insertKey(
        "insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (1, ?, ?) returning icart_Key",
        {DbValue(stock), DbValue::fromDateTime(EncodeDate(2022, 6, 1))});
    kind = conn->scalar(QStringLiteral("select min(iak_Key) from _InvArtKinds")).toInt();
  }
  int goods(const char* code, bool batchBased = false, bool specialDetect = false) {
    return insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_BatchBased, mat_FinPatKey) values (?, 'g', 1, ?, "
        "?) returning mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(batchBased ? 1 : 0),
         specialDetect ? DbValue(special) : DbValue()});
  }
  int batch(int code) {
    return insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                     {DbValue(code), DbValue::fromDateTime(EncodeDate(2022, 1, 5))});
  }
  // A receipt (kind 0) or issue (6) of the goods on its own sheet of the
  // series and number given; its itr_Key.
  int invLine(int mat, int kind6, double amount, int num, int batchKey = 0, int ref = 0, int stockKey = 0) {
    TSheetRow r;
    r.Kind = kind;
    r.Date = EncodeDate(2022, 3, 1);
    r.Dept = conn->scalar(QStringLiteral("select min(u_Dept) from _Users")).toInt();
    r.Stock = stockKey ? stockKey : stock;
    r.Center = center;
    r.Series = 7;
    r.Num = num;
    const int inv = insertSheet(r);
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(inv)}).toInt();
    const int tr = insertKey("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order) values (?, ?, 1) returning tr_Key",
                             {DbValue(art), DbValue(acc)});
    return insertKey(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_InvCenterKey, itr_InvBatchKey, itr_PriceRefKey, itr_Amount, itr_Price, itr_OppKind) "
        "values (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 0, 1) returning itr_Key",
        {DbValue(tr), DbValue(art), DbValue::fromDateTime(r.Date), DbValue(kind6), DbValue(mat), DbValue(r.Stock),
         DbValue(center), batchKey ? DbValue(batchKey) : DbValue(), ref ? DbValue(ref) : DbValue(),
         DbValue(Currency::fromDouble(amount).raw())});
  }
  int line(int mat, QVariant final, int batchKey = 0, int ref = 0) {
    return insertKey(
        "insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_InvBatchKey, ictr_PriceRefKey, "
        "ictr_CntFinal) values (?, ?, ?, ?, ?) returning ictr_Key",
        {DbValue(sheet), DbValue(mat), batchKey ? DbValue(batchKey) : DbValue(), ref ? DbValue(ref) : DbValue(),
         final.isValid() ? DbValue(Currency::fromDouble(final.toDouble()).raw()) : DbValue()});
  }
  // The reply's elements as "goods:error:line[:batch:ref]", or the refusal.
  QStringList check() {
    auto doc = app->CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("InvCntArtKey"), sheet);
    try {
      app->SendRequest(InvCntCheckReqNo, *doc);
    } catch (const Exception& e) {
      return {QStringLiteral("refused: ") + e.Message};
    }
    QStringList out;
    for (TDOMNode e = doc->documentElement().firstChild(); !e.isNull(); e = e.nextSibling()) {
      QString s =
          QStringLiteral("%1:%2:%3")
              .arg(GetXMLAttrRawStr(e, QStringLiteral("MatKey")), GetXMLAttrRawStr(e, QStringLiteral("ErrorNo")),
                   GetXMLAttrRawStr(e, QStringLiteral("CntTransKey")));
      if (GetXMLAttrRawStr(e, QStringLiteral("ErrorNo")) == QLatin1String("4"))
        s += QStringLiteral(":%1:%2").arg(GetXMLAttrRawStr(e, QStringLiteral("BatchCode")),
                                          GetXMLAttrRawStr(e, QStringLiteral("PriceRefSeriesNum")));
      out << s;
    }
    return out;
  }
  static QString err(int mat, int no, int line) { return QStringLiteral("%1:%2:%3").arg(mat).arg(no).arg(line); }
  // Error 4 of the goods: no line, the batch's code and the reference.
  static QString uncounted(int mat, int batchCode, const char* ref) {
    return QStringLiteral("%1:4::%2:%3").arg(mat).arg(batchCode).arg(QLatin1String(ref));
  }

  int stock = 0, other = 0, center = 0, acc = 0, special = 0, sheet = 0, kind = 0;
};

// Each error on the fixture that shows it, the goods in code order and a
// line's errors in their order; lines without a final count and clean
// lines give none.
TEST_P(InvCntCheck, EachProblemOfTheCountedLinesIsAnswered) {
  const int b1 = batch(1), b2 = batch(2);
  const int plain = goods("01"), other2 = goods("02"), batched = goods("03", true), special1 = goods("04", false, true),
            special2 = goods("05", false, true), clean = goods("06"), batched2 = goods("07", true);
  // 01: a reference to 02's receipt that has a batch: 1 and 5 on one line.
  const int refOf02 = invLine(other2, 0, 5, 1, b1);
  const int l01 = line(plain, 4.0, 0, refOf02);
  // 03: batch-based goods without a batch.
  const int l03 = line(batched, 1.0);
  // 04: fewer than the stock of 3 and no reference.
  invLine(special1, 0, 3, 2);
  const int l04 = line(special1, 1.0);
  // 05: counted by its first receipt; the second, with 1 left after an
  // issue, is not counted; a third issued whole leaves nothing.
  const int r1 = invLine(special2, 0, 2, 3), r2 = invLine(special2, 0, 2, 4), r3 = invLine(special2, 0, 1, 5);
  invLine(special2, 6, 1, 6, 0, r2);
  invLine(special2, 6, 1, 7, 0, r3);
  line(special2, 2.0, 0, r1);
  // 06: clean; 07: counted in batch 1 while batch 2 holds stock.
  invLine(clean, 0, 1, 8);
  line(clean, 1.0);
  invLine(batched2, 0, 1, 9, b1);
  invLine(batched2, 0, 2, 10, b2);
  invLine(batched2, 0, 2, 11, b2, 0, other);  // another warehouse
  line(batched2, 1.0, b1);
  // Not counted: no checks.
  line(goods("08", true), QVariant());
  EXPECT_EQ(check(), QStringList({err(plain, 1, l01), err(plain, 5, l01), err(batched, 2, l03), err(special1, 3, l04),
                                  uncounted(special2, 0, "7/4"), uncounted(batched2, 2, "")}));
}

// A reference of another warehouse or goods is error 5 alone when the
// batch agrees; the check needs the reading facility and a readable
// sheet.
TEST_P(InvCntCheck, AReferenceElsewhereAndTheRightToRead) {
  const int m = goods("01", false, true);
  const int far = invLine(m, 0, 1, 1, 0, 0, other);
  const int l = line(m, 1.0, 0, far);
  EXPECT_EQ(check(), QStringList({err(m, 5, l)}));
  withoutFacilities({518});
  ASSERT_EQ(check().size(), 1);
  EXPECT_TRUE(check().front().startsWith(QStringLiteral("refused: ")));
}

VIVUR_ACC_ROADS(InvCntCheck);

}  // namespace
