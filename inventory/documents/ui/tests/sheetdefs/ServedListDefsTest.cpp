// The list definitions of the sheets' module served on both backends, in
// process and over vivur-server, each read only with its facility: the
// automatic batch choice (240) offers the batches with something left (the
// amount left summed over the lines' signed amounts, the amount to take
// starting at 0); the sheet list (215) shows each sheet with its kind,
// warehouse and voucher.
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/tests/sheetdefs/SheetDefModules.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "server/AccTreeProcs.h"

namespace {

// Each test stores a few rows, points a client dataset at one definition of the module, opens it
// through the application's connection and compares the rows that come back with those stored. It
// then takes a facility away and expects the same steps on a fresh dataset to throw. The modules
// have to exist before a definition is asked for, so they are made once for the suite. The place,
// account and material keys are shared members that a test fills before it adds batch lines.
class ServedListDefs : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() { MakeSheetDefModules(); }
  int key(const char* sql, const QVector<DbValue>& params = {}) { return insertKey(sql, params); }
  // A receipt (kind 0) or issue (kind 6) of the batch on one sheet.
  void batchLine(int art, int order, int transKind, int amount, int batch) {
    // The voucher line goes in first because the goods line below stores its key in itr_TransKey.
    const int trans =
        key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind) values (?, "
            "?, ?, "
            "0, 0, 2, 1) returning tr_Key",
            {DbValue(art), DbValue(order), DbValue(acc)});
    // The amount is stored positive for receipts and issues alike, so the direction lies in
    // itr_TransKind alone. Currency(amount) takes whole units: 7 means 7.0000.
    key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_InvBatchKey) values (?, ?, '2024-03-01 "
        "00:00:00.000', ?, ?, ?, ?, ?, ?, 0, 2, ?) returning itr_Key",
        {DbValue(trans), DbValue(art), DbValue(transKind), DbValue(stock), DbValue(center), DbValue(mat),
         DbValue(order), DbValue(Currency(amount)), DbValue(batch)});
  }
  // gtest builds a new fixture object for each test, so these start at 0 again and must be set
  // before batchLine reads them.
  int stock = 0, mat = 0, acc = 0, center = 0;
};

TEST_P(ServedListDefs, OnlyBatchesWithSomethingLeftAreOffered) {
  int st15 = 0;
  insertSheetPlaces(stock, st15, center);
  acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
  mat = key("insert into _Mats (mat_Code, mat_Name, mat_BatchBased) values ('01', 'm', 1) returning mat_Key");
  const int kind =
      key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'issue', 1) returning iak_Key");
  const int sheet = insertSheet({kind, EncodeDate(2024, 3, 1), int(kUserDept), stock, center, 1, 1, 1, 1, 0});
  // insertSheet gives back the iart_Key, but the batch lines hang on the voucher, so its key is
  // looked up here.
  const int art =
      conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)}).toInt();
  const auto batch = [&](int code) {
    return key(
        "insert into _InvBatches (ib_Code, ib_Date, ib_Name, ib_ExpireDate) values (?, '2024-01-01 "
        "00:00:00.000', 'b', '2025-01-01 00:00:00.000') returning ib_Key",
        {DbValue(code)});
  };
  const int spent = batch(1), left = batch(2);
  batch(3);  // no line names it
  // The first batch gets 5 and gives 5, leaving 0, so it must drop out of the list. The second
  // gets 7 and gives 4, leaving 3, so it must stay.
  batchLine(art, 1, 0, 5, spent);
  batchLine(art, 2, 6, 5, spent);
  batchLine(art, 3, 0, 7, left);
  batchLine(art, 4, 6, 4, left);

  TInvArtsDD_DM& dm = RequireInvArtsDD();
  ASSERT_NE(dm.dd_AutoBatch, nullptr);
  const auto read = [&](TDynamicCDS& ds) {
    ds.SetDataDef(dm.dd_AutoBatch);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
    // The screen's part: the unit of the amounts.
    ds.GetDataSetDef()->FindField(QStringLiteral("ib_Unit"))->SQLExpr = QStringLiteral("cast(null as integer)");
    // Opening comes last, after the definition has been given its unit expression.
    ds.OpenOrCreate();
  };
  {
    TDynamicCDS ds;
    read(ds);
    // An assertion, not an expectation, because the field checks below need a current row.
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("ib_Code")), 2);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ib_Rem"))->AsCurrency(), Currency(3));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ib_Amount"))->AsCurrency(), Currency(0));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ib_ExpireDate"))->AsDateTime(), EncodeDate(2025, 1, 1));
    // Null means the dataset has no such field at all, which is different from a field with an
    // empty value.
    EXPECT_EQ(ds.FindField(QStringLiteral("ib_State")), nullptr);
  }
  // The facility goes only after a successful read, so the definition is already known to open
  // when the refusal is checked.
  withoutFacilities({564});
  TDynamicCDS refused;
  EXPECT_THROW(read(refused), Exception);
}

TEST_P(ServedListDefs, TheSheetListShowsEachSheetWithItsVoucher) {
  int st15 = 0;
  insertSheetPlaces(stock, st15, center);
  const int kind =
      key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'issue', 1) returning iak_Key");
  const int user = conn->scalar(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0")).toInt();
  // The two sheets differ in date, warehouse, number and voucher number, so a row joined to the
  // wrong warehouse or voucher would show.
  insertSheet({kind, EncodeDate(2024, 3, 1), int(kUserDept), stock, center, 1, 4, 11, 7, user});
  insertSheet({kind, EncodeDate(2024, 3, 2), int(kUserDept), st15, center, 1, 5, 12, 8, user});
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  ASSERT_NE(dm.dd_InvArtList, nullptr);
  const auto read = [&](TDynamicCDS& ds) {
    ds.SetDataDef(dm.dd_InvArtList);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
    TDataSetDef* def = ds.GetDataSetDef();
    for (const char* n : {"iart_Num", "iart_StockCode", "art_Num", "art_Date", "art_Key"}) {
      QString name = QString::fromLatin1(n);
      def->UseField(name, nullptr, QString());
    }
    // The checks below walk the rows by position, so sheet 4 has to come before sheet 5.
    def->OrderByClause = QStringLiteral("iart_Num");
    ds.OpenOrCreate();
  };
  {
    TDynamicCDS ds;
    read(ds);
    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("iart_Num")), 4);
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("iart_StockCode")), 12);
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("art_Num")), 11);
    // The key's value depends on what the database already holds, so the check asks just for a
    // positive one.
    EXPECT_GT(ds.GetFieldInt(QStringLiteral("art_Key")), 0);
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("art_State")), 0);
    ds.Next();
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("iart_StockCode")), 15);
  }
  withoutFacilities({500});
  TDynamicCDS refused;
  EXPECT_THROW(read(refused), Exception);
}

VIVUR_ACC_ROADS(ServedListDefs);

}  // namespace
