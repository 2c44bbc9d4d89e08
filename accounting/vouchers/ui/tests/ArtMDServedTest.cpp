// A stored voucher read through the accounting voucher definition, on both
// backends, in process and over vivur-server: the header with its
// department and people, the lines with the account, all five details, the
// operation pattern, currency, unit and tags, and the expressions the
// server writes in its own SQL.
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/tests/AccAppServerFixture.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/OrvaDSP.h"
#include "platform/data/ConnectionBroker.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "server/AccTreeProcs.h"

namespace {

// Writes one voucher with plain SQL and reads it back through a TDynamicCDS driven by dd_Art, so
// the joined and computed columns can be compared with known stored values. The rows go in from
// the referenced to the referring ones, because each later insert needs the keys of the earlier.
// The dataset then gets its definition, its server connection and the list of wanted fields, and
// is opened last. The lines are checked through the dataset nested in the header's TransesDS
// field.
class ArtMDServed : public AccAppServerTest {
 protected:
  // Runs once for the suite, not before each test. The test body dereferences ArtMD_DD_DM, so the
  // voucher module is registered first and the modules are created after it.
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterVouchersDDModules();
    CreateDDModules(nullptr);
  }
  int number(const QString& sql) { return conn->scalar(sql).toInt(); }
};

TEST_P(ArtMDServed, VoucherOpensWithItsLines) {
  conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_TransOpTags) values (1, 'pattern', 6)"));
  // There is no where clause, so this relies on the pattern just inserted being the row that comes
  // back.
  const int pattern = number(QStringLiteral("select ap_Key from _AccGovPats"));
  const int group = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
  // The line is expected to show two things it reaches through this account: tag 5 as tr_AccTag5
  // (12) and, over acc_govpatkey, the pattern's ap_TransOpTags (6).
  const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(),
                                      {{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "cash"}, {"acc_tag5", 12},
                                       {"acc_govpatkey", pattern}});
  std::vector<int> dets;
  // Each level gets its own values, so a join to the wrong level would show: n = 1 gives number
  // 11, "detail 1" and G1, n = 5 gives 15, "detail 5" and G5.
  for (int n = 1; n <= 5; ++n)
    dets.push_back(AccTrees::InsertRow(*conn, AccTrees::Dets(),
                                       {{"det_num", 10 + n}, {"det_name", QStringLiteral("detail %1").arg(n)}, {"det_govcode", QStringLiteral("G%1").arg(n)}}));
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name, cu_OtherName) values (1, 'dollar', 'USD')"));
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name, ut_OtherName) values (1, 'kilo', 'kg')"));
  const int curr = number(QStringLiteral("select cu_Num from _CurrUnits"));
  const int unit = number(QStringLiteral("select ut_Num from _Units"));
  const int user = number(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0"));
  conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, art_InserterNum) "
                               "values (1, 1, '2024-03-01 00:00:00.000', 1, 'first', ?)"),
                {DbValue(user)});
  // Takes the highest key for the voucher just inserted, which holds as long as keys grow.
  const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
  // Money is stored in ten-thousandths: 1000 against 4 units of currency.
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, "
                               "tr_Det4Key, tr_Det5Key, tr_Deb, tr_Cre, tr_Curr, tr_CurrAmount, tr_Unit, tr_UnitAmount, tr_Tag3, tr_Desc) "
                               "values (?, 1, ?, ?, ?, ?, ?, ?, 10000000, 0, ?, 40000, ?, 20000, 7, 'line')"),
                {DbValue(art), DbValue(acc), DbValue(dets[0]), DbValue(dets[1]), DbValue(dets[2]), DbValue(dets[3]),
                 DbValue(dets[4]), DbValue(curr), DbValue(unit)});
  // A total's part is not a line of the voucher.
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_ParentKey) "
                               "select ?, 2, ?, 0, 5, max(tr_Key) from _Transes"),
                {DbValue(art), DbValue(acc)});

  TDynamicCDS ds;
  ds.SetDataDef(ArtMD_DD_DM->dd_Art);
  ds.ProviderName = QString::fromLatin1(TheDSPName);
  ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  ds.Host = app;
  // Each UseField asks for a column by name, here on the header's own definition, before the
  // dataset is opened.
  for (QString name : {"art_Num", "art_DeptNameJT", "art_InserterName", "art_Desc"})
    ds.GetDataSetDef(nullptr)->UseField(name, nullptr, QString());
  TDataSetDef* lines = ds.GetDataSetDef(ArtMD_DD_DM->dsd_Transes);
  for (QString name : {"tr_AccCode", "tr_AccName", "tr_Det1Code", "tr_Det3Name", "tr_Det5Name", "tr_Det2GovCode", "ap_TransOpTags",
                       "tr_CurrOtherName", "tr_CurrRate", "tr_CurrDeb", "tr_CurrCre", "tr_UnitOtherName", "tr_Tag3", "tr_TagPL3",
                       "tr_AccTag5", "tr_Desc", "tr_Deb"})
    lines->UseField(name, nullptr, QString());
  // Limits the header to the one voucher written above, which is what the record count of 1 below
  // rests on.
  ds.SetWhereStr(QStringLiteral("art_Key = %1").arg(art));
  ds.OpenOrCreate();
  // An ASSERT rather than an EXPECT, because the field reads that follow need a current row.
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("art_Desc")), QStringLiteral("first"));
  // Department 1 is not inserted here; its name "one" comes with the database the fixture
  // prepares.
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("art_DeptNameJT")), QStringLiteral("one"));
  EXPECT_FALSE(ds.GetFieldStr(QStringLiteral("art_InserterName")).isEmpty());
  // The cast gives null both when the field is absent and when it is of another kind, so the check
  // below covers the two cases before the nested dataset is used.
  auto* nested = dynamic_cast<TDataSetField*>(ds.FindField(QStringLiteral("TransesDS")));
  ASSERT_NE(nested, nullptr);
  TClientDataSet* tr = nested->NestedDataSet();
  ASSERT_EQ(tr->RecordCount(), 1);
  auto str = [&](const char* name) { return tr->FieldByName(QString::fromLatin1(name))->AsString(); };
  EXPECT_EQ(str("tr_AccName"), QStringLiteral("cash"));
  EXPECT_EQ(str("tr_Det1Code"), QStringLiteral("11"));
  EXPECT_EQ(str("tr_Det3Name"), QStringLiteral("detail 3"));
  EXPECT_EQ(str("tr_Det5Name"), QStringLiteral("detail 5"));
  EXPECT_EQ(str("tr_Det2GovCode"), QStringLiteral("G2"));
  EXPECT_EQ(tr->FieldByName(QStringLiteral("ap_TransOpTags"))->AsInteger(), 6);
  EXPECT_EQ(str("tr_CurrOtherName"), QStringLiteral("USD"));
  EXPECT_EQ(str("tr_UnitOtherName"), QStringLiteral("kg"));
  // The rate is the amount over the currency amount: 10000000 / 40000 = 250. Both are stored in
  // ten-thousandths, so the scale cancels out, as in 1000 / 4.
  EXPECT_DOUBLE_EQ(tr->FieldByName(QStringLiteral("tr_CurrRate"))->AsFloat(), 250.0);
  // The currency amount appears on the side the line is on: the stored 40000 is 4.0000, shown as
  // debit because tr_Deb is filled, while tr_CurrCre stays 0.
  EXPECT_EQ(tr->FieldByName(QStringLiteral("tr_CurrDeb"))->AsCurrency(), Currency::fromDouble(4));
  EXPECT_EQ(tr->FieldByName(QStringLiteral("tr_CurrCre"))->AsCurrency(), Currency::fromDouble(0));
  EXPECT_EQ(tr->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency(), Currency::fromDouble(1000));
  EXPECT_EQ(tr->FieldByName(QStringLiteral("tr_Tag3"))->AsInteger(), 7);
  // The 7 can come only from the line's own tag 3: the account was given tag 5 alone, with another
  // value.
  EXPECT_EQ(tr->FieldByName(QStringLiteral("tr_TagPL3"))->AsInteger(), 7);
  EXPECT_EQ(tr->FieldByName(QStringLiteral("tr_AccTag5"))->AsInteger(), 12);
  EXPECT_EQ(str("tr_Desc"), QStringLiteral("line"));
}

// A TEST_P only describes a test; it needs an instantiation with parameters before it runs.
VIVUR_ACC_ROADS(ArtMDServed);

}  // namespace
