// The server judges every write of the warehouses, sheet kinds, request
// kinds and posting patterns, whatever the client checked: a client of our
// own that skips the screens' checks sends deltas straight to the dynamic
// provider, in process and over vivur-server, on both backends.
#include "client/tests/AccAppServerFixture.h"
#include "client/tests/DefinitionApply.h"
#include "core/AccSrvErrorsU.h"
#include "core/DynamicDSP.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "server/tests/DeltaRows.h"

namespace {

using TRightsField = TApplyField;

class InvBaseRights : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() { ServerSchema::registerFunctions(); }
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    setInventoryLevel(3);
  }
  void setInventoryLevel(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = ?"), {DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }

  QStringList apply(int ddId, const char* table, const std::vector<TRightsField>& fields,
                    const std::vector<TDeltaRow>& rows) {
    return ApplyThroughDefinition(*app, ddId, QStringLiteral("RowsDS"), QString::fromLatin1(table), fields, rows);
  }
};

const std::vector<TRightsField> kStockFields = {
    {"st_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"st_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"st_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"st_IsSellable", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};

// Each change needs its own facility and full use of inventory.
TEST_P(InvBaseRights, AWarehouseIsWrittenOnlyWithItsFacilityAndFullUse) {
  conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'one')"));
  const int key = number(QStringLiteral("select st_Key from _Stocks"));
  const auto insert = [](int code) { return inserted(1, {QVariant(), code, QStringLiteral("new"), 0}); };
  const auto rename = [&] { return modified(1, {key, 1, QStringLiteral("one"), 0}, {{2, QStringLiteral("renamed")}}); };
  const auto remove = [&] { return deleted(1, {key, 1, QStringLiteral("one"), 0}); };
  struct Case {
    const char* what;
    std::initializer_list<int> without;
    int level;
    std::function<TDeltaRow()> row;
  } refused[] = {
      {"insert without 407", {407}, 3, [&] { return insert(2); }},
      {"insert without full use of inventory", {}, 2, [&] { return insert(2); }},
      {"edit without 406", {406}, 3, rename},
      {"edit without full use", {}, 2, rename},
      {"delete without 408", {408}, 3, remove},
      {"delete without full use", {}, 1, remove},
  };
  for (const Case& c : refused) {
    withoutFacilities(c.without);
    setInventoryLevel(c.level);
    EXPECT_EQ(apply(191, "_Stocks", kStockFields, {c.row()}).size(), 1) << c.what;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks")), 1) << c.what;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks where st_Name = 'one'")), 1) << c.what;
  }
  // Another definition of the table does not pass either.
  withoutFacilities({});
  setInventoryLevel(3);
  EXPECT_EQ(apply(103, "_Stocks", kStockFields, {insert(2)}).size(), 1);
  // With both, each change is stored; a repeated code is refused by name.
  EXPECT_TRUE(apply(191, "_Stocks", kStockFields, {insert(2)}).isEmpty());
  EXPECT_EQ(apply(191, "_Stocks", kStockFields, {insert(2)}), QStringList{QString::fromUtf8("كد انبار تكراري است.")});
  EXPECT_TRUE(apply(191, "_Stocks", kStockFields, {rename()}).isEmpty());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks where st_Name = 'renamed'")), 1);
  EXPECT_TRUE(apply(191, "_Stocks", kStockFields, {deleted(1, {key, 1, QStringLiteral("renamed"), 0})}).isEmpty());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks")), 1);
}

const std::vector<TRightsField> kKindFields = {
    {"iak_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"iak_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iak_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"iak_Class", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iak_TransKinds", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};

const std::vector<TRightsField> kPreKindFields = {
    {"ipak_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"ipak_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ipak_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};

const std::vector<TRightsField> kPatFields = {
    {"mfp_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"mfp_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"mfp_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};

// The kinds and patterns follow the same rule with their own facilities;
// the server's rules on them run on every road.
TEST_P(InvBaseRights, KindsAndPatternsNeedTheirFacilitiesAndKeepTheServersRules) {
  const struct {
    const char* what;
    int ddId;
    const char* table;
    const std::vector<TRightsField>* fields;
    int facility;
    std::vector<QVariant> row;
  } cases[] = {
      {"a receipt kind", 192, "_InvArtKinds", &kKindFields, 421, {QVariant(), 950, QStringLiteral("k"), 0, 1}},
      {"a request kind", 193, "_InvPreArtKinds", &kPreKindFields, 430, {QVariant(), 950, QStringLiteral("r")}},
      {"a posting pattern", 190, "_MatFinPats", &kPatFields, 387, {QVariant(), 950, QStringLiteral("p")}},
  };
  for (const auto& c : cases) {
    const QString count = QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(c.table));
    const int before = number(count);
    withoutFacilities({c.facility});
    EXPECT_EQ(apply(c.ddId, c.table, *c.fields, {inserted(1, c.row)}).size(), 1) << c.what;
    withoutFacilities({});
    setInventoryLevel(2);
    EXPECT_EQ(apply(c.ddId, c.table, *c.fields, {inserted(1, c.row)}).size(), 1) << c.what;
    EXPECT_EQ(number(count), before) << c.what;
    setInventoryLevel(3);
    EXPECT_TRUE(apply(c.ddId, c.table, *c.fields, {inserted(1, c.row)}).isEmpty()) << c.what;
    EXPECT_EQ(number(count), before + 1) << c.what;
  }
  const int kind = number(QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 950"));
  EXPECT_EQ(apply(192, "_InvArtKinds", kKindFields, {modified(1, {kind, 950, QStringLiteral("k"), 0, 1}, {{3, 1}})}),
            QStringList{QString::fromUtf8("كلاس نوع برگه انبار قابل تغيير نيست.")});
  EXPECT_EQ(number(QStringLiteral("select iak_Class from _InvArtKinds where iak_Key = ?"), {DbValue(kind)}), 0);
}

const std::vector<TRightsField> kCenterFields = {
    {"ic_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"ic_ParentKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ic_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ic_CDC", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ic_DCC", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ic_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};

const std::vector<TRightsField> kMatFields = {
    {"mat_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"mat_ParentKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"mat_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"mat_CDC", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"mat_DCC", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"mat_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};

// Three levels of centres and goods written through their definitions: the
// server forms each code and level, refuses a number too wide for its
// place, and judges each change by the tree's facilities (a group's twin,
// the renaming one) with full use of inventory or sales.
TEST_P(InvBaseRights, TreeRowsFormTheirCodesAndNeedTheTreesFacilities) {
  const struct {
    const char* what;
    int ddId;
    const char* table;
    const char* prefix;
    const std::vector<TRightsField>* fields;
    int insert, insertGroup, modify, modifyGroup, remove, rename;
  } trees[] = {
      {"centres", 197, "_InvCenters", "ic", &kCenterFields, 441, 442, 443, 445, 446, 448},
      {"goods", 198, "_Mats", "mat", &kMatFields, 433, 434, 435, 436, 437, 439},
  };
  for (const auto& t : trees) {
    const QString p = QString::fromLatin1(t.prefix), table = QString::fromLatin1(t.table);
    auto keyOf = [&](const char* name) {
      return number(QStringLiteral("select %1_Key from %2 where %1_Name = ?").arg(p, table),
                    {DbValue(QString::fromLatin1(name))});
    };
    auto codeOf = [&](int key) {
      return conn
          ->scalar(QStringLiteral("select %1_Code || ':' || %1_Level from %2 where %1_Key = ?").arg(p, table),
                   {DbValue(key)})
          .toString();
    };
    auto add = [&](QVariant parent, int num, int cdc, int dcc, const char* name) {
      return apply(t.ddId, t.table, *t.fields,
                   {inserted(1, {QVariant(), parent, num, cdc, dcc, QString::fromLatin1(name)})});
    };
    // A group needs its twin; a refusal stores nothing.
    withoutFacilities({t.insertGroup});
    EXPECT_EQ(add(QVariant(), 1, 2, 1, "top").size(), 1) << t.what;
    EXPECT_EQ(keyOf("top"), 0) << t.what;
    withoutFacilities({});
    ASSERT_TRUE(add(QVariant(), 1, 2, 1, "top").isEmpty()) << t.what;
    const int top = keyOf("top");
    ASSERT_TRUE(add(top, 3, 3, 0, "group").isEmpty()) << t.what;
    const int group = keyOf("group");
    ASSERT_TRUE(add(group, 7, 0, 0, "leaf").isEmpty()) << t.what;
    const int leaf = keyOf("leaf");
    EXPECT_EQ(codeOf(top), QStringLiteral("01:1")) << t.what;
    EXPECT_EQ(codeOf(group), QStringLiteral("01/03:2")) << t.what;
    EXPECT_EQ(codeOf(leaf), QStringLiteral("01/03007:3")) << t.what;
    // Four digits under a group of three.
    EXPECT_EQ(add(group, 1000, 0, 0, "wide").size(), 1) << t.what;
    EXPECT_EQ(keyOf("wide"), 0) << t.what;

    const std::vector<QVariant> stored{leaf, group, 7, 0, 0, QStringLiteral("leaf")};
    const std::vector<QVariant> storedGroup{group, top, 3, 3, 0, QStringLiteral("group")};
    const struct {
      const char* what;
      std::initializer_list<int> without;
      int inventoryLevel;
      TDeltaRow row;
    } refused[] = {
        {"a change without its facility", {t.modify}, 3, modified(1, stored, {{2, 8}})},
        {"a group's change without its twin", {t.modifyGroup}, 3, modified(1, storedGroup, {{2, 4}})},
        {"a new name without the renaming facility", {t.rename}, 3, modified(1, stored, {{5, QStringLiteral("new")}})},
        {"a delete without its facility", {t.remove}, 3, deleted(1, stored)},
        {"a change without full use", {}, 2, modified(1, stored, {{2, 8}})},
    };
    for (const auto& r : refused) {
      withoutFacilities(r.without);
      setInventoryLevel(r.inventoryLevel);
      EXPECT_EQ(apply(t.ddId, t.table, *t.fields, {r.row}).size(), 1) << t.what << ": " << r.what;
      EXPECT_EQ(codeOf(leaf), QStringLiteral("01/03007:3")) << t.what << ": " << r.what;
      EXPECT_EQ(keyOf("leaf"), leaf) << t.what << ": " << r.what;
    }
    withoutFacilities({});
    setInventoryLevel(3);
    // The group renumbered: its subtree follows.
    EXPECT_TRUE(apply(t.ddId, t.table, *t.fields, {modified(1, storedGroup, {{2, 4}})}).isEmpty()) << t.what;
    EXPECT_EQ(codeOf(leaf), QStringLiteral("01/04007:3")) << t.what;
  }
}

VIVUR_ACC_ROADS(InvBaseRights);

}  // namespace
