// The server judges every write of the warehouses, sheet kinds, request
// kinds and posting patterns, whatever the client checked: a client of our
// own that skips the screens' checks sends deltas straight to the dynamic
// provider, in process and over vivur-server, on both backends.
#include "CentreRightsFixture.h"
#include "client/tests/DefinitionApply.h"
#include "core/AccSrvErrorsU.h"
#include "core/DynamicDSP.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "server/AccTreeProcs.h"
#include "server/AccUserSessions.h"
#include "server/tests/DeltaRows.h"

namespace {

using TRightsField = TApplyField;

// Each test fixes the users' facilities and module levels, sends a delta of old values and changes
// through apply, and then reads the tables over the fixture's own connection, so the answer and
// the stored rows are both checked. Facilities and levels stay as last set, so a step that expects
// success has to restore what an earlier refusal took away. A row's values, and the index in each
// of its changes, follow the order of the field list sent with it. The goods' nested lists and the
// goods sets build their own definition and delta, as apply sends flat rows.
class InvBaseRights : public CentreRightsTest {
 protected:
  // The base set-up has to run first, since the level is written through its connection and its
  // application. When it skipped the test or failed, those can't be relied on, so nothing more is
  // done. Otherwise a test starts with full use of inventory, level 3, and names only the rights
  // it takes away.
  void SetUp() override {
    CentreRightsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    setInventoryLevel(3);
  }
  // Sets the level for all users, as the update has no condition. The new level is written first,
  // then the version number is raised and the application refreshed, so that the refresh finds the
  // new value. The sales level is left as it was.
  void setInventoryLevel(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = ?"), {DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  // Works as setInventoryLevel does, on the sales column only. A test that needs a pair such as
  // inventory 2 and sales 3 therefore calls both.
  void setSalesLevel(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl3 = ?"), {DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }

  // Returns the errors of the apply, so an empty list means the rows were stored; a refused delta
  // of one row is expected to give exactly one error. The table is passed apart from the
  // definition number, which lets a test send rows of a table under a number that isn't its own.
  QStringList apply(int ddId, const char* table, const std::vector<TRightsField>& fields,
                    const std::vector<TDeltaRow>& rows) {
    return ApplyThroughDefinition(*app, ddId, QStringLiteral("RowsDS"), QString::fromLatin1(table), fields, rows);
  }
};

// The order here is the order of the values in a row: key, code, name, sellability. A change
// written as {2, "renamed"} therefore sets st_Name.
const std::vector<TRightsField> kStockFields = {
    {"st_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"st_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"st_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"st_IsSellable", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};

// Each change needs its own facility and full use of inventory.
TEST_P(InvBaseRights, AWarehouseIsWrittenOnlyWithItsFacilityAndFullUse) {
  conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'one')"));
  // Read without a condition, which works because the row just inserted is the only one. The
  // counts of 1 further down rest on the same thing.
  const int key = number(QStringLiteral("select st_Key from _Stocks"));
  // The key is left null for a new row. Code 2 is free, so a refused insert can't be put down to a
  // repeated code.
  const auto insert = [](int code) { return inserted(1, {QVariant(), code, QStringLiteral("new"), 0}); };
  const auto rename = [&] { return modified(1, {key, 1, QStringLiteral("one"), 0}, {{2, QStringLiteral("renamed")}}); };
  const auto remove = [&] { return deleted(1, {key, 1, QStringLiteral("one"), 0}); };
  // The row is held as a function and built when its case is run. The insert needs a lambda around
  // it to fix its code, while rename and remove take no argument and fit as they are.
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
  // Both rights are set anew for each case, so that only the one named is missing: 407 is withheld
  // at level 3, and level 2 is tried with no facility withheld.
  for (const Case& c : refused) {
    withoutFacilities(c.without);
    setInventoryLevel(c.level);
    EXPECT_EQ(apply(191, "_Stocks", kStockFields, {c.row()}).size(), 1) << c.what;
    // The total catches an insert or a delete that got through. A rename would leave it at 1, so
    // the next check looks for the old name too.
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks")), 1) << c.what;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks where st_Name = 'one'")), 1) << c.what;
  }
  // Another definition of the table does not pass either.
  withoutFacilities({});
  setInventoryLevel(3);
  // With all facilities and level 3 given, the definition number is the only thing left to refuse:
  // the same row passes under 191 just below.
  EXPECT_EQ(apply(103, "_Stocks", kStockFields, {insert(2)}).size(), 1);
  // With both, each change is stored; a repeated code is refused by name.
  EXPECT_TRUE(apply(191, "_Stocks", kStockFields, {insert(2)}).isEmpty());
  // The whole text is compared, which shows that the repeated code was the reason and not a
  // missing right. Code 2 was stored by the line before.
  EXPECT_EQ(apply(191, "_Stocks", kStockFields, {insert(2)}), QStringList{QString::fromUtf8("كد انبار تكراري است.")});
  EXPECT_TRUE(apply(191, "_Stocks", kStockFields, {rename()}).isEmpty());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks where st_Name = 'renamed'")), 1);
  // The row is built anew with the name now stored, because remove still claims 'one'. The count
  // of 1 after it is the warehouse with code 2.
  EXPECT_TRUE(apply(191, "_Stocks", kStockFields, {deleted(1, {key, 1, QStringLiteral("renamed"), 0})}).isEmpty());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks")), 1);
}

// iak_Class stands at index 3, which the change of class at the end of the next test relies on.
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
  // Each case carries its own field list, and its row must match that list in length and order:
  // five values for a receipt kind, three for a request kind or a pattern.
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
    // The count is compared with this starting value and not with zero, so the test holds whatever
    // rows the table already has.
    const int before = number(count);
    // Level 3 is still in force here, from SetUp in the first round and from the end of the round
    // before in later ones. The refusal therefore comes from the withheld facility alone.
    withoutFacilities({c.facility});
    EXPECT_EQ(apply(c.ddId, c.table, *c.fields, {inserted(1, c.row)}).size(), 1) << c.what;
    withoutFacilities({});
    setInventoryLevel(2);
    EXPECT_EQ(apply(c.ddId, c.table, *c.fields, {inserted(1, c.row)}).size(), 1) << c.what;
    EXPECT_EQ(number(count), before) << c.what;
    // Gives back the level that the refusal above lowered. The insert below needs it, and so does
    // the next round's check of the facility.
    setInventoryLevel(3);
    EXPECT_TRUE(apply(c.ddId, c.table, *c.fields, {inserted(1, c.row)}).isEmpty()) << c.what;
    EXPECT_EQ(number(count), before + 1) << c.what;
  }
  const int kind = number(QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 950"));
  // All rights are present at this point, so the refusal is a rule about the data: the class at
  // index 3 may not go from 0 to 1 once the kind is stored. The exact message tells it from a
  // refusal over rights.
  EXPECT_EQ(apply(192, "_InvArtKinds", kKindFields, {modified(1, {kind, 950, QStringLiteral("k"), 0, 1}, {{3, 1}})}),
            QStringList{QString::fromUtf8("كلاس نوع برگه انبار قابل تغيير نيست.")});
  EXPECT_EQ(number(QStringLiteral("select iak_Class from _InvArtKinds where iak_Key = ?"), {DbValue(kind)}), 0);
}

// This list and the one for goods below have the same order, key, parent, number, two digits
// fields and name, so one test can drive both trees. Index 2 is the number and index 5 the name in
// either.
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
  // The prefix and the table name are put into the queries, so the body is written once for both
  // trees. The facility numbers differ from tree to tree and must be kept in the order in which
  // the struct declares them.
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
  // A null key allows all centres. Without it the writes to the centres could be refused for the
  // user's list, and the facilities would not be what is tested.
  allowCentres({QVariant()});
  for (const auto& t : trees) {
    const QString p = QString::fromLatin1(t.prefix), table = QString::fromLatin1(t.table);
    // Gives 0 when no row has the name, which the checks after a refusal use as the sign that
    // nothing was stored. The names have to stay distinct within a tree for this to find the right
    // row.
    auto keyOf = [&](const char* name) {
      return number(QStringLiteral("select %1_Key from %2 where %1_Name = ?").arg(p, table),
                    {DbValue(QString::fromLatin1(name))});
    };
    // Code and level are read as one string, such as 01/03:2, so a single comparison covers both.
    auto codeOf = [&](int key) {
      return conn
          ->scalar(QStringLiteral("select %1_Code || ':' || %1_Level from %2 where %1_Key = ?").arg(p, table),
                   {DbValue(key)})
          .toString();
    };
    // A null parent puts the row on the first level. The answer is the list of errors, so the same
    // helper serves the inserts that must pass and those that must not.
    auto add = [&](QVariant parent, int num, int cdc, int dcc, const char* name) {
      return apply(t.ddId, t.table, *t.fields,
                   {inserted(1, {QVariant(), parent, num, cdc, dcc, QString::fromLatin1(name)})});
    };
    // A group needs its twin; a refusal stores nothing.
    withoutFacilities({t.insertGroup});
    // Only the group's facility is withheld here and the plain insert's is present, yet the row is
    // refused. The 2 and the 1 given for its children are what set this row apart from the leaf,
    // which has 0 for both.
    EXPECT_EQ(add(QVariant(), 1, 2, 1, "top").size(), 1) << t.what;
    EXPECT_EQ(keyOf("top"), 0) << t.what;
    withoutFacilities({});
    // ASSERT is used for the three inserts because each later row needs the key of the one above
    // it. To go on without one would only produce misleading failures.
    ASSERT_TRUE(add(QVariant(), 1, 2, 1, "top").isEmpty()) << t.what;
    const int top = keyOf("top");
    ASSERT_TRUE(add(top, 3, 3, 0, "group").isEmpty()) << t.what;
    const int group = keyOf("group");
    ASSERT_TRUE(add(group, 7, 0, 0, "leaf").isEmpty()) << t.what;
    const int leaf = keyOf("leaf");
    EXPECT_EQ(codeOf(top), QStringLiteral("01:1")) << t.what;
    EXPECT_EQ(codeOf(group), QStringLiteral("01/03:2")) << t.what;
    // The code grows from the parent's. Number 3 under top, which has 2 as its child digits, is
    // written 03, and 7 under the group, which has 3, is written 007. A slash follows 01, where
    // top has 1 in the next field, and none follows 03, where the group has 0.
    EXPECT_EQ(codeOf(leaf), QStringLiteral("01/03007:3")) << t.what;
    // Four digits under a group of three.
    EXPECT_EQ(add(group, 1000, 0, 0, "wide").size(), 1) << t.what;
    EXPECT_EQ(keyOf("wide"), 0) << t.what;

    // These are the old values the client would have read, for the leaf and for the group. They
    // stay true through the whole refusal loop, because none of its cases may store anything.
    const std::vector<QVariant> stored{leaf, group, 7, 0, 0, QStringLiteral("leaf")};
    const std::vector<QVariant> storedGroup{group, top, 3, 3, 0, QStringLiteral("group")};
    // Each of the first four cases withholds one facility and leaves its neighbours in place, so
    // it also shows that one can't stand in for another: a group's change is refused although the
    // plain change is allowed. The last case withholds none and lowers the level.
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
      // The leaf alone is enough to check all cases. A group renumbered to 4 would turn its code
      // into 01/04007, its own new number would give 01/03008, and a deleted row would give no
      // code. The new name is caught by the lookup that follows.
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

// Only the name and the two patterns are sent, without parent or number. The patterns are at
// indexes 2 and 3.
const std::vector<TRightsField> kMatPatFields = {
    {"mat_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"mat_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"mat_FinPatKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"mat_SalesFinPatKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};

// A goods item's posting patterns are facilities of their own, whatever the
// delta claims the stored values are; a centre is written only by a user it
// is allowed to (its code under one of his centres).
TEST_P(InvBaseRights, PatternsOfGoodsAndCodesOfCentresAreJudgedByTheStoredRow) {
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  conn->execute(QStringLiteral("insert into _MatSalesFinPats (msfp_Code, msfp_Name) values (1, 's')"));
  const int pat = number(QStringLiteral("select mfp_Key from _MatFinPats"));
  const int sales = number(QStringLiteral("select msfp_Key from _MatSalesFinPats"));
  withoutFacilities({});
  // The item is created without patterns, so null is what the table really holds when the cases
  // below claim something else.
  ASSERT_TRUE(
      apply(198, "_Mats", kMatFields, {inserted(1, {QVariant(), QVariant(), 1, 0, 0, QStringLiteral("m")})}).isEmpty());
  const int mat = number(QStringLiteral("select mat_Key from _Mats"));
  const std::vector<QVariant> stored{mat, QStringLiteral("m"), QVariant(), QVariant()};
  // A doctored delta that claims the pattern was already there.
  const std::vector<QVariant> doctored{mat, QStringLiteral("m"), pat, QVariant()};
  // The cases run both ways. Without 841 the sales pattern still passes, and without 842 and 439
  // the inventory pattern does, so each pattern depends on its own facility. In the fourth case
  // two facilities are missing for two changes in one row.
  const struct {
    const char* what;
    std::initializer_list<int> without;
    TDeltaRow row;
    bool stored;
  } cases[] = {
      {"the inventory pattern without 841", {841}, modified(1, stored, {{2, pat}}), false},
      {"the same, claimed unchanged", {841}, modified(1, doctored, {{2, pat}}), false},
      {"the sales pattern without 842", {842}, modified(1, stored, {{3, sales}}), false},
      {"a rename and a pattern without 841 and 439",
       {841, 439},
       modified(1, stored, {{1, QStringLiteral("x")}, {2, pat}}),
       false},
      {"the sales pattern without 841", {841}, modified(1, stored, {{3, sales}}), true},
      {"the inventory pattern with 841", {842, 439}, modified(1, stored, {{2, pat}}), true},
  };
  for (const auto& c : cases) {
    // Puts the row back by plain SQL, past the rights, so that each case meets the values its
    // delta claims. Otherwise the sales pattern stored by the fifth case would still be there for
    // the sixth.
    conn->execute(QStringLiteral("update _Mats set mat_Name = 'm', mat_FinPatKey = null, mat_SalesFinPatKey = null"));
    withoutFacilities(c.without);
    EXPECT_EQ(apply(198, "_Mats", kMatPatFields, {c.row}).isEmpty(), c.stored) << c.what;
    // The row is counted only while all three fields are untouched. For the refused rename with a
    // pattern this shows that neither half was stored.
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_Name = 'm' and mat_FinPatKey is null and "
                                    "mat_SalesFinPatKey is null")),
              c.stored ? 0 : 1)
        << c.what;
  }

  // Centres 01, 01/03 and 02.
  withoutFacilities({});
  // All centres are allowed while the tree is built; the cases below narrow the list one by one.
  allowCentres({QVariant()});
  auto add = [&](QVariant parent, int num, int cdc, const char* name) {
    EXPECT_TRUE(apply(197, "_InvCenters", kCenterFields,
                      {inserted(1, {QVariant(), parent, num, cdc, 1, QString::fromLatin1(name)})})
                    .isEmpty())
        << name;
    return number(QStringLiteral("select ic_Key from _InvCenters where ic_Name = ?"),
                  {DbValue(QString::fromLatin1(name))});
  };
  // The keys are kept because the allowed lists are made of them. The leaf is number 3 under the
  // first centre, so its code starts with 01 and lies outside 02.
  const int one = add(QVariant(), 1, 2, "one"), two = add(QVariant(), 2, 2, "two");
  const int leaf = add(one, 3, 0, "leaf");
  // The rows are built with the table below, before any case is run, so they describe the centres
  // as created. The fifth case stores number 4 for the leaf, and the sixth still gives 3 as its
  // old number and is expected to be stored all the same.
  auto row = [&](int key) -> std::vector<QVariant> {
    return {key,
            key == leaf ? QVariant(one) : QVariant(),
            key == leaf  ? 3
            : key == one ? 1
                         : 2,
            key == leaf ? 0 : 2,
            1,
            key == leaf  ? QStringLiteral("leaf")
            : key == one ? QStringLiteral("one")
                         : QStringLiteral("two")};
  };
  // The fourth case shows that the target counts as well as the present place: the leaf is under
  // the user's own centre, but its new parent isn't. The sixth makes the same move with both
  // centres allowed. An empty list means no centre at all, unlike the null entry used above, which
  // means all of them.
  const struct {
    const char* what;
    std::vector<QVariant> allowed;
    TDeltaRow row;
    bool stored;
  } centres[] = {
      {"another user's centre", {one}, modified(1, row(two), {{2, 5}}), false},
      {"a delete of another's centre", {two}, deleted(1, row(leaf)), false},
      {"a user without centres", {}, modified(1, row(leaf), {{2, 6}}), false},
      {"a centre moved under another group", {one}, modified(1, row(leaf), {{1, two}}), false},
      {"a centre under the user's own", {one}, modified(1, row(leaf), {{2, 4}}), true},
      {"a centre moved under a group of his", {one, two}, modified(1, row(leaf), {{1, two}}), true},
  };
  for (const auto& c : centres) {
    const QString before =
        conn->scalar(QStringLiteral("select ic_Code from _InvCenters where ic_Key = ?"), {DbValue(leaf)}).toString();
    allowCentres(c.allowed);
    EXPECT_EQ(apply(197, "_InvCenters", kCenterFields, {c.row}).isEmpty(), c.stored) << c.what;
    // The maximum over no rows still returns one row, with null, which becomes an empty text. A
    // leaf that had been deleted would thus differ from its earlier code and fail the check.
    const QString after =
        conn->scalar(QStringLiteral("select coalesce(max(ic_Code), '') from _InvCenters where ic_Key = ?"),
                     {DbValue(leaf)})
            .toString();
    // Stored and changed must agree. When the fifth case sets the number to 4, the code goes from
    // 01/03 to 01/04; a refused case must leave the same text before and after.
    EXPECT_EQ(after == before, !c.stored) << c.what;
  }
}

// The batches and the goods' own lists, each with its facility and the
// software kinds the issue names; the goods item itself is not written
// through them.
TEST_P(InvBaseRights, BatchesAndTheListsOfAGoodsItemNeedTheirFacilities) {
  // The item, the unit and the warehouse are prepared by plain SQL, so no facility is involved in
  // them. The unit is looked up by its code, which leaves room for other units in the table.
  conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('1', 'm')"));
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (901, 'kg')"));
  conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  const int mat = number(QStringLiteral("select mat_Key from _Mats"));
  const int unit = number(QStringLiteral("select ut_Num from _Units where ut_Code = 901"));
  const int st = number(QStringLiteral("select st_Key from _Stocks"));

  const std::vector<TRightsField> batchFields = {
      {"ib_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
      {"ib_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
      {"ib_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate | pfInWhere},
      {"ib_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
  };
  // A date is sent as a day number in a double. The batches and the standard prices both use it.
  const double day = EncodeDate(2026, 1, 1);
  withoutFacilities({394});
  EXPECT_EQ(apply(194, "_InvBatches", batchFields, {inserted(1, {QVariant(), 1, day, QStringLiteral("b")})}).size(), 1);
  withoutFacilities({});
  setInventoryLevel(2);
  EXPECT_EQ(apply(194, "_InvBatches", batchFields, {inserted(1, {QVariant(), 1, day, QStringLiteral("b")})}).size(), 1);
  setInventoryLevel(3);
  EXPECT_TRUE(
      apply(194, "_InvBatches", batchFields, {inserted(1, {QVariant(), 1, day, QStringLiteral("b")})}).isEmpty());
  // The name differs and only code 1 is repeated, so the message must come from the rule on codes.
  // The count that follows confirms that the first batch is still the only one.
  EXPECT_EQ(apply(194, "_InvBatches", batchFields, {inserted(1, {QVariant(), 1, day, QStringLiteral("c")})}),
            QStringList{QString::fromUtf8("كد بچ كالا تكراري است.")});
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvBatches")), 1);

  // A goods item with one nested list: its rows are written under the
  // unchanged item.
  struct TList {
    const char* what;
    int ddId;
    const char* ds;
    const char* table;
    const char* prefix;
    const char* fields;  // the list's own fields after its key and goods key
    std::vector<QVariant> values;
    int facility;
  };
  // The values follow the order of the names in the comma-separated text, one for each. The list's
  // own key and the goods key aren't given here, as applyList puts them in front.
  const TList lists[] = {
      {"warehouses", 199, "MatStockDS", "_MatStock", "mst", "mst_StockKey", {st}, 557},
      {"minor units", 200, "MatMinorUnitsDS", "_MatMinorUnits", "mmu", "mmu_Unit,mmu_Factor", {unit, 10000}, 390},
      {"standard prices", 201, "MatStdPricesDS", "_MatStdPrices", "msp", "msp_Date,msp_UnitPrice", {day, 50000}, 383},
  };
  // Builds the definition and the delta for one list from the same description. With changeMaster
  // it sends only a new name for the item and no list row; without it, one new list row under an
  // item marked as unmodified.
  auto applyList = [&](const TList& l, bool changeMaster) {
    const QString p = QString::fromLatin1(l.prefix);
    const QStringList own = QString::fromLatin1(l.fields).split(QLatin1Char(','));
    QString fds;
    std::vector<TPacketColumn> children;
    // Adds the field to the definition's text and to the packet's columns in one step, so the two
    // can't fall out of order. The list row's values are matched to this order by position.
    auto column = [&](const QString& name, TFieldType type, int dataType, int flags, const QString& extra = QString()) {
      fds += QStringLiteral("<FD FieldName=\"%1\" DataType=\"%2\" ProviderFlags=\"%3\"%4/>")
                 .arg(name)
                 .arg(dataType)
                 .arg(flags)
                 .arg(extra);
      TPacketColumn c;
      c.Name = name;
      c.DataType = type;
      children.push_back(c);
    };
    // The key is generated, which is why the new row carries null for it. The goods key is added
    // second and bound to the item's mat_Key, and the row's values have to keep that order.
    column(p + QStringLiteral("_Key"), TFieldType::ftInteger, dftInteger, 7,
           QStringLiteral(" AutoGenerateValue=\"1\""));
    column(p + QStringLiteral("_MatKey"), TFieldType::ftInteger, dftInteger, 1,
           QStringLiteral(" MasterFieldName=\"mat_Key\""));
    // The type is chosen by the end of the name: msp_Date becomes a date, and the other fields in
    // the table above are integers. A list with a field of another type would need a case of its
    // own here.
    for (const QString& f : own)
      f.endsWith(QLatin1String("Date")) ? column(f, TFieldType::ftDateTime, dftDateTime, 1)
                                        : column(f, TFieldType::ftInteger, dftInteger, 1);
    const QString dd = QStringLiteral(
                           "<DD DDId=\"%1\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"MatDS\" TableName=\"_Mats\"><FDS>"
                           "<FD FieldName=\"mat_Key\" DataType=\"%2\" ProviderFlags=\"7\"/>"
                           "<FD FieldName=\"mat_Name\" DataType=\"%3\" ProviderFlags=\"1\"/></FDS>"
                           "<DSDS><DSD IDX=\"0\" DSName=\"%4\" TableName=\"%5\"><FDS>%6</FDS></DSD></DSDS></DSD></DD>")
                           .arg(l.ddId)
                           .arg(int(dftInteger))
                           .arg(int(dftWideString))
                           .arg(QString::fromLatin1(l.ds), QString::fromLatin1(l.table), fds);
    TDelta delta;
    TPacketColumn key, name, list;
    key.Name = QStringLiteral("mat_Key");
    key.DataType = TFieldType::ftInteger;
    name.Name = QStringLiteral("mat_Name");
    name.DataType = TFieldType::ftWideString;
    list.Name = QString::fromLatin1(l.ds);
    list.DataType = TFieldType::ftDataSet;
    list.Children = children;
    // The list is the third column, so its index is 2. The same 2 stands in the master row's
    // details below, and the master's third value is a null that only keeps the place.
    delta.Columns = {key, name, list};
    TDeltaRow master = modified(1, {mat, QStringLiteral("m"), QVariant()}, {});
    if (changeMaster) {
      master = modified(1, {mat, QStringLiteral("m"), QVariant()}, {{1, QStringLiteral("renamed")}});
    } else {
      // The item is passed along only to carry its list row. Its status must say so, because a
      // change to the item is refused under these definitions.
      master.Status = TUpdateStatus::usUnmodified;
      std::vector<QVariant> values{QVariant(), mat};
      values.insert(values.end(), l.values.begin(), l.values.end());
      master.Details.push_back({2, {inserted(2, values)}});
    }
    delta.Rows.push_back(std::move(master));
    return ApplyDeltaThroughDefinition(*app, dd, delta);
  };
  // The first pair shows that full use of inventory is enough without sales, and the third that
  // level 2 in both is not. The second separates the lists: full use of sales opens the warehouses
  // and minor units but leaves the prices closed.
  const struct {
    int inventory, sales;
    bool warehouses, minorUnits, prices;
  } levels[] = {
      {3, 0, true, true, true},
      {2, 3, true, true, false},  // full use of sales only: not the prices
      {2, 2, false, false, false},
  };
  for (const auto& lv : levels)
    for (const TList& l : lists) {
      // The program in process serves no sales: there its users have none.
      if (!isHttp() && lv.sales == 3)
        continue;
      // The list is recognised by its definition number: 199 takes the answer for warehouses, 200
      // the one for minor units, and the remaining 201 the one for prices.
      const bool allowed = l.ddId == 199 ? lv.warehouses : l.ddId == 200 ? lv.minorUnits : lv.prices;
      const QString count = QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(l.table));
      // The table is emptied first, so the count after the call can be expected as 1 or 0 whatever
      // the round before has stored.
      conn->execute(QStringLiteral("delete from %1").arg(QString::fromLatin1(l.table)));
      withoutFacilities({});
      setInventoryLevel(lv.inventory);
      setSalesLevel(lv.sales);
      const QStringList refused = applyList(l, false);
      EXPECT_EQ(refused.isEmpty(), allowed)
          << l.what << " " << lv.inventory << lv.sales << " " << refused.join(QLatin1Char(' ')).toStdString();
      EXPECT_EQ(number(count), allowed ? 1 : 0) << l.what;
      // This must fail at all the levels, even where the list row has just been accepted, because
      // the right to write a list doesn't reach the item that owns it.
      EXPECT_FALSE(applyList(l, true).isEmpty()) << l.what << ": the goods item itself";
      EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_Name = 'm'")), 1) << l.what;
      // Removes the row that an allowed call has stored, so that a count of 0 after the next
      // refusal means something. Where the level was enough, the withheld facility is then the
      // only reason left to refuse.
      conn->execute(QStringLiteral("delete from %1").arg(QString::fromLatin1(l.table)));
      withoutFacilities({l.facility});
      EXPECT_FALSE(applyList(l, false).isEmpty()) << l.what << " without " << l.facility;
      EXPECT_EQ(number(count), 0) << l.what;
    }
}

// A goods set and its lines are written with 409 and full use of
// inventory (or sales); a line a doctored client puts into a stored set
// without 409 is refused and nothing is stored.
TEST_P(InvBaseRights, GoodsSetsAndTheirLinesNeedFacility409AndFullUse) {
  conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('1', 'm')"));
  const int mat = number(QStringLiteral("select mat_Key from _Mats"));
  // The line's msl_SetKey is tied to ms_Key of the set above it, so a line can be sent before its
  // set has a key. Both keys are generated.
  const QString dd = QStringLiteral(
                         "<DD DDId=\"202\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"MatSetsDS\" TableName=\"_MatSets\">"
                         "<FDS><FD FieldName=\"ms_Key\" DataType=\"%1\" ProviderFlags=\"7\" AutoGenerateValue=\"1\"/>"
                         "<FD FieldName=\"ms_Name\" DataType=\"%2\" ProviderFlags=\"1\"/></FDS>"
                         "<DSDS><DSD IDX=\"0\" DSName=\"MatSetLinesDS\" TableName=\"_MatSetLines\"><FDS>"
                         "<FD FieldName=\"msl_Key\" DataType=\"%1\" ProviderFlags=\"7\" AutoGenerateValue=\"1\"/>"
                         "<FD FieldName=\"msl_SetKey\" DataType=\"%1\" ProviderFlags=\"1\" MasterFieldName=\"ms_Key\"/>"
                         "<FD FieldName=\"msl_MatKey\" DataType=\"%1\" ProviderFlags=\"1\"/>"
                         "<FD FieldName=\"msl_Order\" DataType=\"%1\" ProviderFlags=\"1\"/>"
                         "</FDS></DSD></DSDS></DSD></DD>")
                         .arg(int(dftInteger))
                         .arg(int(dftWideString));
  auto column = [](const char* name, TFieldType type) {
    TPacketColumn c;
    c.Name = QString::fromLatin1(name);
    c.DataType = type;
    return c;
  };
  // A set with one line, new or stored (its key given).
  auto write = [&](int storedKey) {
    // One helper covers both roads. With key 0 the set is new and is inserted together with its
    // line; with a key, the set is marked as unmodified and only the line is new.
    TDelta delta;
    TPacketColumn lines = column("MatSetLinesDS", TFieldType::ftDataSet);
    // The order must match the four values of the line built below: its key, the set's key, the
    // goods item and the order number.
    lines.Children = {column("msl_Key", TFieldType::ftInteger), column("msl_SetKey", TFieldType::ftInteger),
                      column("msl_MatKey", TFieldType::ftInteger), column("msl_Order", TFieldType::ftInteger)};
    delta.Columns = {column("ms_Key", TFieldType::ftInteger), column("ms_Name", TFieldType::ftWideString), lines};
    TDeltaRow set = storedKey ? modified(1, {storedKey, QStringLiteral("s"), QVariant()}, {})
                              : inserted(1, {QVariant(), QStringLiteral("s"), QVariant()});
    if (storedKey)
      set.Status = TUpdateStatus::usUnmodified;
    // For a new set the line's set key stays null, as there is no key to name yet, and the binding
    // in the definition has to supply it. For a stored set the line names the key itself. The 2 is
    // the index of the lines column.
    set.Details.push_back({2, {inserted(2, {QVariant(), storedKey ? QVariant(storedKey) : QVariant(), mat, 1024})}});
    delta.Rows.push_back(std::move(set));
    return ApplyDeltaThroughDefinition(*app, dd, delta);
  };
  const QString sets = QStringLiteral("select count(*) from _MatSets"),
                lines = QStringLiteral("select count(*) from _MatSetLines");
  // The facility is withheld while level 3 from SetUp is in force, and given back once the level
  // is lowered, so each of the two refusals has a single cause.
  withoutFacilities({409});
  EXPECT_FALSE(write(0).isEmpty());
  setInventoryLevel(2);
  withoutFacilities({});
  EXPECT_FALSE(write(0).isEmpty()) << "without full use of inventory";
  EXPECT_EQ(number(sets), 0);
  setInventoryLevel(3);
  EXPECT_EQ(write(0), QStringList());
  EXPECT_EQ(number(sets), 1);
  EXPECT_EQ(number(lines), 1);
  const int stored = number(QStringLiteral("select ms_Key from _MatSets"));
  // The line was sent with a null set key, so finding the new set's key here proves that the
  // server filled it in.
  EXPECT_EQ(number(QStringLiteral("select msl_SetKey from _MatSetLines")), stored);
  // The doctored line into the stored set.
  withoutFacilities({409});
  // Nothing about the set itself changes in this delta. The refusal can therefore only come from
  // judging the line, and a check made for changed sets alone would let it through.
  EXPECT_FALSE(write(stored).isEmpty());
  EXPECT_EQ(number(lines), 1);
  withoutFacilities({});
  EXPECT_EQ(write(stored), QStringList());
  // The same goods item with the same order number has gone in a second time, so a set may hold
  // equal lines and the count goes from 1 to 2.
  EXPECT_EQ(number(lines), 2);
  // Deleting the set takes its lines with it.
  conn->execute(QStringLiteral("delete from _MatSets"));
  // The set was deleted by plain SQL and not through a delta, so its two lines were removed by the
  // database itself.
  EXPECT_EQ(number(lines), 0);
}

// A goods item's picture (456) is written with 1155 and full use, nothing
// else of the item with it, and at most 50 KB whatever writes it; its
// replacement goods (457) with 1156.
TEST_P(InvBaseRights, APictureAndReplacementGoodsNeedTheirOwnFacilities) {
  conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('1', 'm'), ('2', 'n')"));
  const int mat = number(QStringLiteral("select mat_Key from _Mats where mat_Code = '1'"));
  const int other = number(QStringLiteral("select mat_Key from _Mats where mat_Code = '2'"));
  // The picture is marked for update only and takes no part in finding the row. Its index is 1,
  // and the name follows at 2.
  const std::vector<TRightsField> imageFields = {
      {"mat_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
      {"mat_Image", TFieldType::ftBlob, dftBlob, pfInUpdate},
      {"mat_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
  };
  // Sends a picture of the given size over an empty old value, and on request a new name in the
  // same row, which shows whether the two are judged together.
  const auto picture = [&](qsizetype bytes, bool rename = false) {
    std::vector<std::pair<int, QVariant>> changes{{1, QByteArray(bytes, 'p')}};
    if (rename)
      changes.push_back({2, QStringLiteral("renamed")});
    return apply(456, "_Mats", imageFields, {modified(1, {mat, QVariant(), QStringLiteral("m")}, changes)});
  };
  // The length of a missing picture is null and is read as 0, so 0 after a refusal means that none
  // was stored.
  const QString stored = QStringLiteral("select length(mat_Image) from _Mats where mat_Key = %1").arg(mat);
  withoutFacilities({1155});
  EXPECT_FALSE(picture(100).isEmpty()) << "without 1155";
  EXPECT_EQ(number(stored), 0);
  withoutFacilities({});
  EXPECT_FALSE(picture(100, true).isEmpty()) << "the item's name with its picture";
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_Name = 'renamed'")), 0);
  // One byte above the limit, 51201, is refused and 51200 below is stored, so the limit itself is
  // still allowed.
  EXPECT_FALSE(picture(50 * 1024 + 1).isEmpty()) << "over 50 KB";
  EXPECT_EQ(number(stored), 0);
  EXPECT_EQ(picture(50 * 1024), QStringList());
  EXPECT_EQ(number(stored), 50 * 1024);
  setInventoryLevel(2);
  EXPECT_FALSE(picture(10).isEmpty()) << "without full use";
  // The pairs below need full use again; otherwise the refusal without 1156 would have two causes.
  setInventoryLevel(3);

  const std::vector<TRightsField> replFields = {
      {"nmtrp_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
      {"nmtrp_IsRev", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
      {"nmtrp_MatKey1", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
      {"nmtrp_MatKey2", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
  };
  // The delta is addressed to nv_MatRepl, while the row is looked for in _MatRepl under other
  // column names. The check at the end compares both keys, so it would also notice the two goods
  // stored the wrong way round.
  const auto pair = [&] { return apply(457, "nv_MatRepl", replFields, {inserted(1, {1, 0, mat, other})}); };
  const QString pairs = QStringLiteral("select count(*) from _MatRepl");
  withoutFacilities({1156});
  EXPECT_FALSE(pair().isEmpty()) << "without 1156";
  EXPECT_EQ(number(pairs), 0);
  withoutFacilities({});
  EXPECT_EQ(pair(), QStringList());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatRepl where mtrp_MatKey1 = %1 and mtrp_MatKey2 = %2")
                       .arg(mat)
                       .arg(other)),
            1);
}

// The sheets' counterparty rules (195) and line description rules (196):
// each change with its own facility and full use of inventory.
TEST_P(InvBaseRights, TheDescriptionRulesNeedTheirFacilitiesAndFullUse) {
  // The counterparty rule refers to an account, so one is made first, through the accounts' tree
  // and not through a delta.
  const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 5}, {"acc_name", "opp"}});
  // One description drives both tables. The values in rest come after the key and the code, so
  // their number is that of the fields less two, and the first of them is the name.
  struct TTable {
    int ddId;
    const char* table;
    std::vector<TRightsField> fields;
    int edit, insert, remove;
    // A new rule's values after its key and code; the column renamed.
    std::vector<QVariant> rest;
  } tables[] = {
      {195,
       "_InvArtDescRules",
       {{"iadr_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
        {"iadr_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
        {"iadr_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
        {"iadr_InvArtClass", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
        {"iadr_AccKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere}},
       412,
       413,
       414,
       {QStringLiteral("r"), 1, acc}},
      {196,
       "_InvTransDescRules",
       {{"itdr_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
        {"itdr_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
        {"itdr_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
        {"itdr_TransKinds", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
        {"itdr_TransDesc", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere}},
       416,
       417,
       418,
       {QStringLiteral("r"), 3, QStringLiteral("d")}},
  };
  for (const TTable& t : tables) {
    SCOPED_TRACE(t.table);
    const QString count = QStringLiteral("select count(*) from %1").arg(QLatin1String(t.table));
    // A new system ships line rules of its own.
    conn->execute(QStringLiteral("delete from %1").arg(QLatin1String(t.table)));
    // Puts key and code in front of the fixed values. A null key makes a new rule, and the stored
    // key gives the old values for an edit or a delete.
    const auto row = [&](QVariant key, int code) {
      std::vector<QVariant> v{key, code};
      v.insert(v.end(), t.rest.begin(), t.rest.end());
      return v;
    };
    withoutFacilities({});
    setInventoryLevel(3);
    ASSERT_TRUE(apply(t.ddId, t.table, t.fields, {inserted(1, row(QVariant(), 1))}).isEmpty());
    // The prefix is cut from the key field's name, so iadr_Key gives iadr. It assumes that the key
    // is the first field of the list.
    const QString prefix = QString::fromLatin1(t.fields[0].Name).section(QLatin1Char('_'), 0, 0);
    const int key = number(QStringLiteral("select max(%1_Key) from %2").arg(prefix, QLatin1String(t.table)));
    // Code 2 is not in use, as the stored rule has 1. A refused insert is then due to the missing
    // right and not to a repeated code.
    const auto insert = [&] { return inserted(1, row(QVariant(), 2)); };
    const auto rename = [&] { return modified(1, row(key, 1), {{2, QStringLiteral("renamed")}}); };
    const auto remove = [&] { return deleted(1, row(key, 1)); };
    struct TCase {
      const char* what;
      int without, level;
      std::function<TDeltaRow()> delta;
    } refused[] = {
        {"insert without its facility", t.insert, 3, insert}, {"insert without full use", 0, 2, insert},
        {"edit without its facility", t.edit, 3, rename},     {"edit without full use", 0, 2, rename},
        {"delete without its facility", t.remove, 3, remove}, {"delete without full use", 0, 2, remove},
    };
    for (const TCase& c : refused) {
      // A 0 in the case means that no facility is withheld, so those cases are decided by the
      // level alone.
      withoutFacilities(c.without ? std::vector<int>{c.without} : std::vector<int>{});
      setInventoryLevel(c.level);
      EXPECT_EQ(apply(t.ddId, t.table, t.fields, {c.delta()}).size(), 1) << c.what;
      EXPECT_EQ(number(count), 1) << c.what;
      // The rule must still have its first name. Together with the total of 1 this rules out an
      // insert, a rename and a delete in one go.
      EXPECT_EQ(number(count + QStringLiteral(" where %1_Name = 'r'").arg(prefix)), 1) << c.what;
    }
    withoutFacilities({});
    setInventoryLevel(3);
    EXPECT_TRUE(apply(t.ddId, t.table, t.fields, {rename()}).isEmpty());
    EXPECT_EQ(number(count + QStringLiteral(" where %1_Name = 'renamed'").arg(prefix)), 1);
    // The stored rule is by now called 'renamed' and the new one 'r', so code 1 is what they share
    // and what is refused.
    EXPECT_EQ(apply(t.ddId, t.table, t.fields, {inserted(1, row(QVariant(), 1))}).size(), 1) << "a repeated code";
    // The name at index 2 is brought up to date, so that the delete describes the rule as it is
    // stored after the rename.
    std::vector<QVariant> renamed = row(key, 1);
    renamed[2] = QStringLiteral("renamed");
    EXPECT_TRUE(apply(t.ddId, t.table, t.fields, {deleted(1, renamed)}).isEmpty());
    EXPECT_EQ(number(count), 0);
  }
}

// The tests above are parameterised and run only for the parameters supplied here. The goods'
// lists ask isHttp for the road they are on and leave out the case with full sales in process.
VIVUR_ACC_ROADS(InvBaseRights);

}  // namespace
