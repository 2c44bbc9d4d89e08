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

VIVUR_ACC_ROADS(InvBaseRights);

}  // namespace
