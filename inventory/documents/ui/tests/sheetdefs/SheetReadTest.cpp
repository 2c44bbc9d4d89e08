// A stored sheet read through a sheet-kind module's definition, on both
// backends, in process and over vivur-server: the header with its kind,
// warehouse, centre, department and people; the goods lines with their
// goods, unit, posting pattern, account, the unit price the server
// computes and the sheet of the line a return changes; the counterparty
// and deviation lines under the header and the line they belong to.
#include "SheetDefModules.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "server/AccTreeProcs.h"

namespace {

// The test stores one sheet by plain SQL, with a receipt, a return of part of it and four
// counterparty or deviation lines, and reads it back as a single header row with nested datasets.
// Rows go in parents first, since each later insert stores the keys returned by earlier ones. The
// wanted fields are marked on the client dataset before it opens. After that the checks depend on
// the cursor: the details of a goods line are those of the row the lines dataset stands on.
class SheetRead : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() { MakeSheetDefModules(); }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // Each statement passed here ends in a returning clause, which supplies the key. The parameters
  // bind in the order of the question marks.
  int key(const char* sql, const QVector<DbValue>& params = {}) {
    DbCommand cmd(*conn, QString::fromUtf8(sql));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }
  // A voucher line of the sheet; returns its key.
  int voucherLine(int art, int acc, int order, QVariant invKind, QVariant opp, QVariant org, qint64 deb) {
    // An empty QVariant is stored as null, which matters here: the sheet's definitions choose
    // their lines by tr_InvKind, null included, and by tr_OrgArtKey or tr_OppTransKey. The debit
    // is a raw currency value with four implied decimals, so 100000000 is 10,000.
    return key(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
        "tr_OppTransKey, tr_OrgArtKey, tr_Desc) values (?, ?, ?, ?, 0, 2, ?, ?, ?, 'line') returning tr_Key",
        {DbValue(art), DbValue(order), DbValue(acc), DbValue(Currency::fromRaw(deb)), DbValue::fromVariant(invKind),
         DbValue::fromVariant(opp), DbValue::fromVariant(org)});
  }
};

TEST_P(SheetRead, ASheetReadsWithItsJoinedCodesAndUnitPrice) {
  // The two accounts have different names so that the checks can tell a goods line's account from
  // a counterparty's.
  const int stockAcc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
  const int vendorAcc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 4}, {"acc_name", "vendor"}});
  // The two names differ, so reading 'kilo' back shows which of the columns the unit name comes
  // from.
  const int unit = key("insert into _Units (ut_Code, ut_Name, ut_OtherName) values (5, 'kilo', 'kg') returning ut_Num");
  const int pat =
      key("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'fifo', 3) returning mfp_Key");
  // The code is text with a leading zero, which would be lost if it were handled as a number on
  // the way.
  const int mat =
      key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values ('0107', 'bolt', ?, ?) "
          "returning mat_Key",
          {DbValue(unit), DbValue(pat)});
  const int stock = key("insert into _Stocks (st_Code, st_Name) values (12, 'central') returning st_Key");
  const int center = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'shop') returning ic_Key");
  const int kind =
      key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'issue', 1) returning iak_Key");
  const int user = number(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0"));
  // The voucher row precedes the sheet row, which stores its key in iart_ArtKey.
  const int art =
      key("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, art_InserterNum, "
          "art_OwnerSW) values (1, 1, '2024-03-01 00:00:00.000', ?, 'sheet', ?, 2) returning art_Key",
          {DbValue(kUserDept), DbValue(user)});
  // Series 2 and number 5 come back later as the text 2/5 on the return line.
  key("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, iart_Series, iart_Num) "
      "values (?, ?, ?, ?, 2, 5) returning iart_Key",
      {DbValue(art), DbValue(kind), DbValue(stock), DbValue(center)});
  // A receipt of 3 for 10,000 and a return of 1 of it.
  const auto goodsLine = [&](int order, int transKind, qint64 amount, qint64 price, QVariant diffRef) {
    // The goods line's price is also the debit of its voucher line, and kind 1 sets that line
    // apart from the counterparty and deviation lines stored below.
    const int trans = voucherLine(art, stockAcc, order, 1, QVariant(), QVariant(), price);
    return key(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, "
        "itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_DiffRefKey) "
        "values (?, ?, '2024-03-01 00:00:00.000', ?, ?, ?, ?, ?, ?, ?, 2, ?) returning itr_Key",
        {DbValue(trans), DbValue(art), DbValue(transKind), DbValue(stock), DbValue(center), DbValue(mat),
         DbValue(order), DbValue(Currency::fromRaw(amount)), DbValue(Currency::fromRaw(price)),
         DbValue::fromVariant(diffRef)});
  };
  // In raw units 30000 is an amount of 3 and 100000000 a price of 10,000.
  const int receipt = goodsLine(1, 0, 30000, 100000000, QVariant());
  // The return is for 1, at 33333333 raw or 3,333.3333, a third of the receipt's price cut at four
  // decimals. It names the receipt as the line it changes.
  goodsLine(2, 12, 10000, 33333333, receipt);
  // Dedicated and deviation lines point at the goods line's voucher line, not at the goods line
  // itself, so that key is read back.
  const int receiptTrans =
      number(QStringLiteral("select itr_TransKey from _InvTranses where itr_Key = ?"), {DbValue(receipt)});
  // In order: the general counterparty (kind 0) and a free one (null kind), both tied to the sheet
  // by its voucher key, then the dedicated counterparty (kind 2) and the purchase deviation (kind
  // 3), both tied to the receipt.
  voucherLine(art, vendorAcc, 3, 0, QVariant(), art, 0);
  voucherLine(art, vendorAcc, 4, QVariant(), QVariant(), art, 0);
  voucherLine(art, vendorAcc, 5, 2, receiptTrans, QVariant(), 0);
  voucherLine(art, vendorAcc, 6, 3, receiptTrans, QVariant(), 0);

  // The issue-like class is made with both deviation lines; a class without the purchase deviation
  // would have a null dsd_InDevTrans here.
  const TInvArtKindDD_DM& m = *SheetKinds().Issue;
  TDynamicCDS ds;
  ds.SetDataDef(m.dd_InvArts);
  ds.ProviderName = QString::fromLatin1(TheDSPName);
  ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  ds.Host = app;
  // Marks fields through the dataset's own lookup of its definitions. The header is asked for with
  // null, the details by the module's definition.
  const auto use = [&](TDataSetDef* def, std::initializer_list<const char*> names) {
    TDataSetDef* copy = ds.GetDataSetDef(def == m.dsd_InvArts ? nullptr : def);
    for (const char* n : names) {
      QString name = QString::fromLatin1(n);
      copy->UseField(name, nullptr, QString());
    }
  };
  use(m.dsd_InvArts, {"iart_InvArtKindName", "iart_StockName", "iart_InvCenterCode", "art_DeptNameJT",
                      "art_InserterName", "iart_Series"});
  use(m.dsd_InHandTranses, {"itr_MatCode", "itr_MatName", "itr_MatUnitName", "itr_MatFinPatName", "itr_Fee",
                            "itr_PriceRefSeriesNum", "itr_DiffRefAmount", "tr_AccName", "itr_StockCode"});
  for (TDataSetDef* def : {m.dsd_GenOppTrans, m.dsd_FreeOppTranses, m.dsd_DedOppTrans, m.dsd_InDevTrans})
    use(def, {"tr_AccName"});
  // Keeps the read to this one sheet, so the count of 1 holds whatever else the database contains.
  ds.SetWhereStr(QStringLiteral("art_Key = %1").arg(art));
  ds.OpenOrCreate();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("iart_InvArtKindName")), QStringLiteral("issue"));
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("iart_StockCode")), QStringLiteral("12"));
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("iart_StockName")), QStringLiteral("central"));
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("iart_InvCenterCode")), QStringLiteral("3"));
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("iart_Num")), QStringLiteral("5"));
  // The department and the user were there before the test, so their names are checked just for
  // being present.
  EXPECT_FALSE(ds.GetFieldStr(QStringLiteral("art_DeptNameJT")).isEmpty());
  EXPECT_FALSE(ds.GetFieldStr(QStringLiteral("art_InserterName")).isEmpty());
  // Gives null when the field is missing or holds no dataset, so callers assert on the result
  // before using it.
  const auto nested = [](TDataSet* from, const char* name) -> TClientDataSet* {
    auto* f = dynamic_cast<TDataSetField*>(from->FindField(QString::fromLatin1(name)));
    return f ? f->NestedDataSet() : nullptr;
  };
  TClientDataSet* lines = nested(&ds, "InHandTransesDS");
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->RecordCount(), 2);
  const auto str = [](TDataSet* d, const char* name) { return d->FieldByName(QString::fromLatin1(name))->AsString(); };
  // No order is set on the lines, so the receipt may be either of the two rows. If the first row
  // is not it, one step reaches it.
  lines->First();
  if (lines->FieldByName(QStringLiteral("itr_Order"))->AsInteger() != 1)
    lines->Next();
  EXPECT_EQ(str(lines, "itr_MatCode"), QStringLiteral("0107"));
  EXPECT_EQ(str(lines, "itr_MatName"), QStringLiteral("bolt"));
  EXPECT_EQ(str(lines, "itr_MatUnitName"), QStringLiteral("kilo"));
  EXPECT_EQ(str(lines, "itr_MatFinPatName"), QStringLiteral("fifo"));
  EXPECT_EQ(str(lines, "itr_StockCode"), QStringLiteral("12"));
  EXPECT_EQ(str(lines, "tr_AccName"), QStringLiteral("stock"));
  // 10,000 for 3: the quotient as money, cut at its four decimals.
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_Fee"))->AsCurrency(), Currency::fromRaw(33333333));
  // The receipt was stored with no reference to another line, so there is no sheet to show.
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("itr_PriceRefSeriesNum"))->IsNull());
  // The line's dedicated counterparty and purchase deviation; the general
  // and free counterparties under the header.
  for (const char* detail : {"DedOppTransDS", "InDevTransDS"}) {
    TClientDataSet* d = nested(lines, detail);
    ASSERT_NE(d, nullptr) << detail;
    ASSERT_EQ(d->RecordCount(), 1) << detail;
    EXPECT_EQ(str(d, "tr_AccName"), QStringLiteral("vendor")) << detail;
  }
  for (const char* detail : {"GenOppTransDS", "FreeOppTransesDS"}) {
    TClientDataSet* d = nested(&ds, detail);
    ASSERT_NE(d, nullptr) << detail;
    ASSERT_EQ(d->RecordCount(), 1) << detail;
    EXPECT_EQ(str(d, "tr_AccName"), QStringLiteral("vendor")) << detail;
  }
  // The return shows the sheet of the line it changes, as series/number.
  lines->Next();
  // If the return was the first row, the step above ran off the end, and going back to the first
  // row finds it.
  if (lines->Eof())
    lines->First();
  ASSERT_EQ(lines->FieldByName(QStringLiteral("itr_Order"))->AsInteger(), 2);
  EXPECT_EQ(str(lines, "itr_PriceRefSeriesNum"), QStringLiteral("2/5"));
  // This is the amount of the line referred to, the receipt's 3, not the return's own 1.
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_DiffRefAmount"))->AsCurrency(), Currency::fromRaw(30000));
  // 3,333.3333 for 1 gives the same unit price as the receipt's 10,000 for 3.
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_Fee"))->AsCurrency(), Currency::fromRaw(33333333));
  // No voucher line points at the return, so an empty detail shows that the receipt's counterparty
  // does not carry over to its neighbour.
  EXPECT_EQ(nested(lines, "DedOppTransDS")->RecordCount(), 0);
}

VIVUR_ACC_ROADS(SheetRead);

}  // namespace
