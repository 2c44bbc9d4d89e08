// The goods list's parameters on both backends, in process and over
// vivur-server: each case of conditions read through dd_MatList lists
// exactly the goods it should (level 2 with the earlier operational ones,
// all or some price methods, one warehouse through a group with each item
// once, services keeping the groups of no kind, a quoted and a wildcard
// search text, a code pattern, sellable goods), and the five report texts.
#include "InvBaseFixture.h"

#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/MatListDD_DM.h"
#include "inventory/base/ui/MatListParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/Field.h"

#include <functional>

namespace {

// Holds the dataset of the latest listing in ds. A new listing replaces it, and TearDown drops it
// before the base fixture ends.
class MatListParamsTest : public InvBaseTest {
 protected:
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (77, 'u'), (78, 'v')"));
    // The price method is the bit number used by PriceMethods, so the second pattern is chosen by
    // 1 << 3. It is also the one with a standard price, hence the same goods in both of those
    // cases.
    conn->execute(
        QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod, mfp_HasStd) values "
                       "(1, 'avg', 0, 0), (2, 'fifo', 3, 1)"));
    conn->execute(
        QStringLiteral("insert into _Stocks (st_Code, st_Name, st_IsSellable) values (1, 'main', 0), "
                       "(2, 'shop', 1)"));
    mainStock = number(QStringLiteral("select st_Key from _Stocks where st_Code = 1"));
    shop = number(QStringLiteral("select st_Key from _Stocks where st_Code = 2"));
    // The warehouses were inserted by SQL, so the cache has to be read again to know them.
    RequireStocksDD().RefreshStocksCache();
    // code, level, cdc, kind, name, pattern code, sellable
    struct Row {
      const char* code;
      int level, cdc, kind;
      const char* name;
      int pattern;
      int sellable;
    };
    // Names and kinds are picked to tell cases apart. 'drill 50%' and 'drill 500' differ only for
    // a search that takes the percent sign literally. Group 3 is of kind 2 while 1 and 101 have no
    // kind. Pattern 0 matches no pattern code, so those rows get a null pattern key.
    const Row goods[] = {{"1", 1, 2, 0, "tools", 0, 0},         {"101", 2, 2, 0, "hand tools", 0, 0},
                         {"10101", 3, 0, 1, "hammer", 1, 0},    {"10102", 3, 0, 1, "O'Brien saw", 2, 0},
                         {"102", 2, 0, 1, "drill 50%", 2, 1},   {"103", 2, 0, 1, "drill 500", 1, 0},
                         {"2", 1, 0, 2, "repair", 0, 0},        {"3", 1, 2, 2, "services", 0, 0},
                         {"301", 2, 0, 2, "installation", 0, 0}};
    for (const Row& r : goods)
      conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Level, mat_CDC, mat_IsService, mat_Name, "
                                   "mat_FinPatKey, mat_IsSellable, mat_Unit) select ?, ?, ?, ?, ?, (select mfp_Key "
                                   "from _MatFinPats where mfp_Code = ?), ?, min(ut_Num) from _Units"),
                    {DbValue(QString::fromLatin1(r.code)), DbValue(r.level), DbValue(r.cdc), DbValue(r.kind),
                     DbValue(QString::fromLatin1(r.name)), DbValue(r.pattern), DbValue(r.sellable)});
    // The group 101 and its item 10101 both in the main warehouse; 103 in
    // the shop.
    relate("101", mainStock);
    // 10101 now belongs to the warehouse both by itself and through group 101, which would list it
    // twice without a distinct statement.
    relate("10101", mainStock);
    relate("103", shop);
  }
  void TearDown() override {
    ds.reset();
    InvBaseTest::TearDown();
  }
  // Expects the item to exist already: the insert selects from _Mats, and an unknown code would
  // add no row and raise no error.
  void relate(const char* code, int stock) {
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey, mst_Location) select mat_Key, ?, "
                                 "'shelf 5' from _Mats where mat_Code = ?"),
                  {DbValue(stock), DbValue(QString::fromLatin1(code))});
  }
  // The codes the parameters list, in their order.
  QStringList listed(const TMatListParams& p) {
    ds = definitionDataSet(RequireMatListDD().dd_MatList, {"mat_Key", "mat_Code", "mat_Name", "mst_Location"});
    TDataSetDef* main = ds->GetDataSetDef(nullptr);
    // Joins, condition and order are put on this dataset's own main definition, and they have to
    // be there before it is opened, as opening runs the statement.
    p.BuildJoins(main);
    main->WhereClause = p.BuildWhere(main);
    main->OrderByClause = p.BuildOrderBy(main);
    ds->OpenOrCreate();
    QStringList out;
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QStringLiteral("mat_Code"))->AsString();
    return out;
  }
  int mainStock = 0, shop = 0;
  std::unique_ptr<TDynamicCDS> ds;
};

TEST_P(MatListParamsTest, EachCaseListsExactlyItsGoods) {
  struct Case {
    const char* what;
    std::function<void(TMatListParams&)> set;
    QStringList codes;
  };
  // The expected codes stand in text order, so 10101 comes before 102 and the order of the list is
  // tested too.
  const Case cases[] = {
      {"everything", [](TMatListParams&) {}, {"1", "101", "10101", "10102", "102", "103", "2", "3", "301"}},
      {"the operational ones",
       [](TMatListParams& p) { p.LevelMode = 1; },
       {"10101", "10102", "102", "103", "2", "301"}},
      {"level 3 with the earlier operational ones",
       [](TMatListParams& p) {
         // 10101 and 10102 are of level 3, 102, 103 and 301 are childless at level 2 and 2 is
         // childless at the root. No group is as deep as level 3, so the result equals that of the
         // operational case.
         p.LevelMode = 2;
         p.Level = 3;
       },
       {"10101", "10102", "102", "103", "2", "301"}},
      {"level 2 alone",
       [](TMatListParams& p) {
         // Level keeps its default, which these codes show to be 2. Without the earlier leaves the
         // root item 2 drops out, and group 101 stays because the level alone decides.
         p.LevelMode = 2;
         p.WithEarlierLeaves = false;
       },
       {"101", "102", "103", "301"}},
      {"FIFO only", [](TMatListParams& p) { p.PriceMethods = 1 << 3; }, {"10102", "102"}},
      {"standard price", [](TMatListParams& p) { p.StdOnly = true; }, {"10102", "102"}},
      {"one warehouse through a group, each once",
       [this](TMatListParams& p) {
         p.SingleStock = true;
         p.StockKey = mainStock;
       },
       {"101", "10101", "10102"}},
      {"services keep the groups of no kind",
       [](TMatListParams& p) { p.IsServiceCond = 2; },
       {"1", "101", "2", "3", "301"}},
      {"goods keep the groups of no kind",
       [](TMatListParams& p) { p.IsServiceCond = 1; },
       {"1", "101", "10101", "10102", "102", "103"}},
      {"a quote searched literally", [](TMatListParams& p) { p.SearchText = QStringLiteral("O'Brien"); }, {"10102"}},
      {"a percent sign searched literally", [](TMatListParams& p) { p.SearchText = QStringLiteral("50%"); }, {"102"}},
      {"a code pattern with its wildcards",
       [](TMatListParams& p) { p.CodePattern = QStringLiteral("10_0%"); },
       {"10101", "10102"}},
      {"a code range",
       [](TMatListParams& p) {
         // Both ends are included and compared as text: 10102 sorts before 102 and is out, 103
         // lies between, and 3 and 301 sort after 2.
         p.StCode = QStringLiteral("102");
         p.EndCode = QStringLiteral("2");
       },
       {"102", "103", "2"}},
      {"sellable, by itself or by its warehouse", [](TMatListParams& p) { p.SellableOnly = true; }, {"102", "103"}},
      {"a location pattern",
       [this](TMatListParams& p) {
         // The pattern is found inside 'shelf 5'. 10102 belongs to the warehouse through group 101
         // alone and has no relation row with a location, so it is not listed here though it is in
         // the case without a pattern.
         p.SingleStock = true;
         p.StockKey = mainStock;
         p.LocationPattern = QStringLiteral("elf 5");
       },
       {"101", "10101"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New parameters for each case, so that a choice made by one does not narrow the next.
    TMatListParams p;
    c.set(p);
    EXPECT_EQ(listed(p), c.codes);
  }
}

// All price methods add no condition and leave the patterns' join to the
// columns; the statement of one warehouse is distinct.
TEST_P(MatListParamsTest, AllPriceMethodsForceNoPatternJoin) {
  TMatListParams p;
  EXPECT_EQ(p.PriceMethods, p.AllPriceMethods);
  // One bit for each method, 1 + 2 + 4 + 8 + 16. A sixth method would change this number.
  EXPECT_EQ(p.AllPriceMethods, 31) << "five price methods";
  TDataSetDef* dsd = RequireMatListDD().dsd_MatList;
  // BuildJoins changes the definition it is given, and this one belongs to the data module that
  // the other tests read through as well, so it works on a copy.
  std::unique_ptr<TDataSetDef> copy(dsd->NewDataSetDef(nullptr));
  copy->Assign(dsd);
  p.BuildJoins(copy.get());
  EXPECT_FALSE(copy->FindJoinTable(QStringLiteral("_MatFinPats"))->AlwaysJoint);
  EXPECT_FALSE(p.BuildWhere(copy.get()).contains(QStringLiteral("mfp_PriceMethod")));
  EXPECT_FALSE(copy->Distinct);
  // One method out of five makes a real condition on the pattern, so its join can no longer depend
  // on the chosen columns; one warehouse brings in relation rows that may repeat an item, so the
  // statement becomes distinct.
  p.PriceMethods = 1;
  p.SingleStock = true;
  p.BuildJoins(copy.get());
  EXPECT_TRUE(copy->FindJoinTable(QStringLiteral("_MatFinPats"))->AlwaysJoint);
  EXPECT_TRUE(copy->Distinct);
}

// The report texts of 300 to 304, copied by Assign.
TEST_P(MatListParamsTest, TheReportTextsFollowTheChoices) {
  TMatListParams p;
  p.LevelMode = 2;
  p.Level = 3;
  p.StCode = QStringLiteral("1");
  p.SingleStock = true;
  p.StockKey = shop;
  p.BuildCaptions(RequireMatListDD().dsd_MatList);
  TMatListParams copy;
  // The captions were built on p, and copy is read without building its own, so Assign has to
  // carry the finished texts along with the choices.
  copy.Assign(p);
  EXPECT_EQ(copy.GetReportVariable(300).toString(), QString::fromUtf8("فهرست كالاهاي سطح 3 (يا عملياتي سطوح قبل)"));
  EXPECT_EQ(copy.GetReportVariable(301).toString(), TInvVQParams::CodeRangeCaption(QStringLiteral("1"), QString()));
  EXPECT_EQ(copy.GetReportVariable(302).toString(), QString::fromUtf8("كالاهاي انبار \"shop\""));
  // 305 is past the last text and gives a null value, not an empty string.
  EXPECT_TRUE(copy.GetReportVariable(305).isNull());
  copy.SingleStock = false;
  copy.LevelMode = 1;
  // The captions can be built without a definition. The new choices replace the texts taken over
  // by Assign, which would otherwise still name level 3 and the shop.
  copy.BuildCaptions(nullptr);
  EXPECT_EQ(copy.GetReportVariable(300).toString(), QString::fromUtf8(SMatListLeavesTitle));
  EXPECT_EQ(copy.GetReportVariable(302).toString(), QString::fromUtf8(SMatListAllStocks));
}

// Runs the tests above on the backends and roads; a TEST_P that is not instantiated does not run.
VIVUR_ACC_ROADS(MatListParamsTest);

}  // namespace
