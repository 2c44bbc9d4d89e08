// The voucher list's definitions, conditions and bulk walk: dd_Art (182) and
// the payroll browse definition (441) as the module completes them; the
// WHERE of a number range in the fiscal year and of a date range, the
// dropped finalized state of the modules' lists that their print keeps,
// and the line counts of the listed vouchers, each read back from SQLite
// and PostgreSQL; and the counting and skipping of the bulk verify and
// post, the user's date rights counted with the protected vouchers.
#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtListParams.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ArtMarkedStates.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/db/DbDialect.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/DbFixture.h"
#include "server/ServerSchema.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(ArtListDefinitions, TheListAndThePayrollBrowseDefinitionsAreComplete) {
  RegisterVouchersDDModules();
  CreateDDModules(nullptr);
  ASSERT_NE(ArtBaseDD_DM, nullptr);
  const TArtBaseDD_DM& dm = *ArtBaseDD_DM;
  EXPECT_EQ(dm.dd_Art->DDId, 182);
  EXPECT_EQ(dm.dd_Art->Desc(), u("فهرست اسناد"));
  EXPECT_EQ(dm.dsd_Art->DSName, QStringLiteral("ArtsDS"));
  EXPECT_EQ(dm.dd_WArtList->DDId, 441);
  for (const char* name : {"art_Key", "art_CalcNum", "art_BaseNum", "art_VerifierName", "art_PosterOtherName",
                           "art_OpCenterCode", "art_InvSeriesNum", "art_ATSCount", "art_ATSDeb", "art_ATSCre"})
    EXPECT_NE(dm.dsd_Art->FindField(QString::fromLatin1(name)), nullptr) << name;
  // The shared handlers are bound: the base number, the user names.
  EXPECT_TRUE(bool(dm.dsd_Art->FindField(QStringLiteral("art_BaseNum"))->OnCalc));
  EXPECT_TRUE(bool(dm.dsd_Art->FindField(QStringLiteral("art_VerifierNum"))->OnValidate));
  // The pick lists show their texts; the owning modules' are filled here.
  for (const char* name : {"art_Kind", "art_State", "art_Origin", "art_OwnerSW"})
    EXPECT_EQ(dm.dsd_Art->FindField(QString::fromLatin1(name))->GetEditStyle(), desPickListOnly) << name;
  EXPECT_EQ(dm.dsd_Art->FindField(QStringLiteral("art_OwnerSW"))->PickList()->Count(), 5);
  EXPECT_EQ(dm.dsd_WArtList->Fields()->Count(),
            dm.dsd_Art->Fields()->Count() - TArtBaseDD_DM::WArtListOmitted().size());
  for (const QString& name : TArtBaseDD_DM::WArtListOmitted())
    EXPECT_EQ(dm.dsd_WArtList->FindField(name), nullptr) << name.toStdString();
  EXPECT_NE(dm.dsd_WArtList->FindField(QStringLiteral("art_ATSCount")), nullptr);
}

class ArtListWhere : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one'), (2, 'two')"));
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'cash')"));
    acc = conn->scalar(QStringLiteral("select acc_Key from _Accs")).toInt();
  }
  int voucher(int num, int numInDept, TDateTime date, int dept, int state, int ows = 0, int lines = 0) {
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW) "
                       "values (?, ?, ?, ?, ?, ?)"),
        {DbValue(num), DbValue(numInDept), DbValue::fromDateTime(date), DbValue(dept), DbValue(state), DbValue(ows)});
    const int key = conn->scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
    for (int i = 0; i < lines; ++i)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_Order, tr_Deb, "
                                   "tr_Cre) values (?, ?, ?, ?, ?, 0)"),
                    {DbValue(key), DbValue(key), DbValue(acc), DbValue(i + 1), DbValue(10000 * (i + 1))});
    return key;
  }
  // The rows the condition selects, read as the definitions' provider reads
  // it: through the dialect's translation.
  QList<int> keys(const QString& where) {
    QList<int> out;
    auto cur = conn->query(
        conn->dialect().translate(QStringLiteral("select art_Key from _Arts where %1 order by art_Key").arg(where)));
    while (cur->next())
      out << cur->value(0).toInt();
    return out;
  }
  int acc = 0;
};

const QString kFY = QStringLiteral("art_Date >= '2024-01-01' and art_Date < '2025-01-01'");

TEST_P(ArtListWhere, NumberAndDateRangesDepartmentsAndStates) {
  const TDateTime d = EncodeDate(2024, 3, 1);
  const int a = voucher(1, 1, d, 1, 1), b = voucher(2, 1, d + 1, 2, 2), c = voucher(3, 2, d + 2, 1, 0),
            e = voucher(4, 3, d + 3, 1, 3), old = voucher(9, 9, EncodeDate(2023, 5, 1), 1, 1);
  const QString fy = kFY;
  struct Case {
    const char* Name;
    TArtListParams P;
    QList<int> Expected;
  };
  auto params = [](auto set) {
    TArtListParams p;
    p.AllDepts = true;
    set(p);
    return p;
  };
  const Case cases[] = {
      {"open numbers: the fiscal year's only", params([](TArtListParams&) {}), {a, b, e}},
      {"with drafts", params([](TArtListParams& p) { p.StatesMask = 15; }), {a, b, c, e}},
      {"numbers 2 to 3 over all departments",
       params([](TArtListParams& p) {
         p.FromNum = 2;
         p.ToNum = 3;
         p.StatesMask = 15;
       }),
       {b, c}},
      {"numbers in department 1 from 2",
       params([](TArtListParams& p) {
         p.AllDepts = false;
         p.Dept = 1;
         p.FromNum = 2;
         p.StatesMask = 15;
       }),
       {c, e}},
      {"a date range over the years",
       params([](TArtListParams& p) {
         p.AllFYs = true;
         p.StartDate = EncodeDate(2023, 1, 1);
         p.EndDate = EncodeDate(2024, 3, 2);
       }),
       {a, b, old}},
      {"from a date on",
       params([](TArtListParams& p) {
         p.AllFYs = true;
         p.StartDate = EncodeDate(2024, 3, 3);
         p.StatesMask = 15;
       }),
       {c, e}},
      {"verified and final", params([](TArtListParams& p) { p.StatesMask = 12; }), {b, e}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(keys(k.P.Where(conn->dialect(), fy, QString(), TArtListParams::ForList)), k.Expected) << k.Name;
  // The user's filter comes first and narrows the list.
  TArtListParams p;
  p.AllDepts = true;
  const QString where = p.Where(conn->dialect(), fy, QStringLiteral("art_Num <> 4"), TArtListParams::ForList);
  EXPECT_TRUE(where.startsWith(QStringLiteral("(art_Num <> 4) AND "))) << where.toStdString();
  EXPECT_EQ(keys(where), QList<int>({a, b}));
}

// A module's list drops the finalized state from its condition; its print
// keeps the mask as it is; accounting keeps it in both.
TEST_P(ArtListWhere, ModuleListsDropTheFinalizedStateTheirPrintKeeps) {
  const TDateTime d = EncodeDate(2024, 3, 1);
  const int op = voucher(1, 1, d, 1, 1, 2), fin = voucher(2, 2, d, 1, 3, 2), acc0 = voucher(3, 3, d, 1, 3, 0);
  TArtListParams p;
  p.AllDepts = true;
  p.SWKind = 2;
  p.StatesMask = 10;  // operational and final
  EXPECT_EQ(keys(p.Where(conn->dialect(), kFY, QString(), TArtListParams::ForList)), QList<int>({op}));
  EXPECT_EQ(keys(p.Where(conn->dialect(), kFY, QString(), TArtListParams::ForPrint)), QList<int>({op, fin}));
  p.SWKind = 0;
  EXPECT_EQ(keys(p.Where(conn->dialect(), kFY, QString(), TArtListParams::ForList)), QList<int>({acc0}));
}

// The line counts and sums of the listed vouchers, by the lines' own voucher
// for accounting and by the originating voucher for the modules, whose
// grouping takes only the vouchers the list selects.
TEST_P(ArtListWhere, LineCountsComeFromTheListedVouchersOnly) {
  const TDateTime d = EncodeDate(2024, 3, 1);
  const int two = voucher(1, 1, d, 1, 1, 0, 2), none = voucher(2, 2, d, 1, 1, 0, 0),
            other = voucher(3, 3, d, 2, 1, 0, 3);
  const int sales = voucher(1, 1, d, 1, 1, 3, 1);
  // The sales voucher's line now stands in an accounting voucher.
  conn->execute(QStringLiteral("update _Transes set tr_ArtKey = ? where tr_OrgArtKey = ?"),
                {DbValue(two), DbValue(sales)});
  auto read = [&](int sw, int dept) {
    TArtListParams p;
    p.SWKind = sw;
    p.Dept = dept;
    const QString own = p.BaseWhere(conn->dialect(), kFY, TArtListParams::ForList);
    const QString sql =
        conn->dialect().translate(QStringLiteral("select art_Key, IsNull(ATSCount, 0), art_ATSDeb from _Arts left "
                                                 "outer join %1 on art_Key = ATSKey where %2 order by art_Key")
                                      .arg(TArtBaseDD_DM::LineCountJoinSQL(sw, own), own));
    QList<QList<qlonglong>> out;
    auto cur = conn->query(sql);
    while (cur->next())
      out << QList<qlonglong>{cur->value(0).toInt(), cur->value(1).toInt(),
                              cur->isNull(2) ? -1 : cur->value(2).toInt64()};
    return out;
  };
  EXPECT_EQ(read(0, 1), (QList<QList<qlonglong>>{{two, 3, 40000}, {none, 0, -1}}));
  EXPECT_EQ(read(0, 2), (QList<QList<qlonglong>>{{other, 3, 60000}}));
  EXPECT_EQ(read(3, 1), (QList<QList<qlonglong>>{{sales, 1, 10000}}));
  const QString join = TArtBaseDD_DM::LineCountJoinSQL(3, QStringLiteral("(art_Dept = 1)"));
  EXPECT_TRUE(join.contains(QStringLiteral("tr_OrgArtKey in (select art_Key from _Arts where (art_Dept = 1))")))
      << join.toStdString();
}

VIVUR_DB_BACKENDS(ArtListWhere);

// Five marked vouchers, two drafts and one on the protection date: two
// convert, and the message counts the rest in the list's order.
TEST(ArtMarkedStates, CountsAndSkipsInTheListsOrder) {
  const TDateTime lck = EncodeDate(2024, 3, 1), d = lck + 5;
  TArtBulkRules rules;
  rules.LckDate = lck;
  rules.UserDept = 1;
  TArtMarkedStates walk(rules);
  const TArtMarkedRow rows[] = {{1, 0, 1, d}, {2, 1, 1, d}, {3, 0, 1, d}, {4, 1, 1, lck}, {5, 1, 1, d}};
  for (const TArtMarkedRow& r : rows)
    walk.Count(r);
  EXPECT_EQ(walk.Marked(), 5);
  EXPECT_EQ(walk.Counted(TArtSkip::WrongState), 2);
  EXPECT_EQ(walk.Counted(TArtSkip::Protected), 1);
  EXPECT_EQ(walk.Convertible(), 2);
  EXPECT_EQ(walk.Message(), u("تبديل اسناد علامتگذاري شده به وضعيت \"تاييد شده\"\rتعداد اسناد علامتگذاري شده: 5\r\r"
                              "2 سند در وضعيت \"عملياتي\" قرار ندارند.\r\r1 سند نسبت به اصلاح محافظت شدهاند.\r\r"
                              "آيا تبديل 2 سند را تاييد ميكنيد؟"));
  QList<int> sent;
  for (const TArtMarkedRow& r : rows)
    if (walk.Skip(r) == TArtSkip::None)
      sent << r.Key;
  EXPECT_EQ(sent, QList<int>({2, 5}));
}

// Each reason, first reason first; a date the user's rights forbid counts
// as protected, as the single verify refuses it.
TEST(ArtMarkedStates, EachReasonAndTheDateRights) {
  const TDateTime lck = EncodeDate(2024, 3, 1), posted = lck + 10, d = lck + 20;
  struct Case {
    const char* Name;
    bool Post;
    TArtMarkedRow Row;
    TArtSkip Expected;
  } cases[] = {
      {"verify of a verified voucher", false, {1, 2, 1, d}, TArtSkip::WrongState},
      {"post of an operational voucher", true, {1, 1, 1, d}, TArtSkip::WrongState},
      {"another department", false, {1, 1, 2, d}, TArtSkip::OtherDept},
      {"edited by another user", false, {7, 1, 1, d}, TArtSkip::Edited},
      {"on the protection date", false, {1, 1, 1, lck}, TArtSkip::Protected},
      {"outside the user's date rights", false, {1, 1, 1, d + 1}, TArtSkip::Protected},
      {"on the final-posting date", true, {1, 2, 1, posted}, TArtSkip::Posted},
      {"a draft on the protection date counts as a draft", false, {1, 0, 1, lck}, TArtSkip::WrongState},
      {"convertible", true, {1, 2, 1, d}, TArtSkip::None},
  };
  for (const Case& k : cases) {
    TArtBulkRules rules;
    rules.Post = k.Post;
    rules.SkipOtherDepts = true;
    rules.UserDept = 1;
    rules.LckDate = lck;
    rules.PDate = posted;
    rules.IsEdited = [](int key) { return key == 7; };
    rules.DateAllowed = [d](TDateTime date) { return int(date) <= int(d); };
    EXPECT_EQ(TArtMarkedStates(rules).Skip(k.Row), k.Expected) << k.Name;
  }
  TArtBulkRules none;
  none.Post = true;
  TArtMarkedStates walk(none);
  walk.Count({1, 1, 1, 0});
  EXPECT_TRUE(walk.Message().endsWith(
      u("1 سند در وضعيت \"تاييد شده\" قرار ندارند.\r\rهيچيك از اسناد علامتگذاري شده قابل تبديل نميباشند.")))
      << walk.Message().toStdString();
}

}  // namespace
