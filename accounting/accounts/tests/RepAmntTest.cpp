// The amount columns of balance reports and the helpers they share: the
// remainder rules for any signs, the eight-column groups recomputed after
// every Add, the columns read back by name, the captions, and the detail
// levels' condition run on both backends over a small chart.
#include "accounting/accounts/RepAmnt.h"

#include "platform/testkit/DbFixture.h"

#include <gtest/gtest.h>

namespace {

Currency C(double v) { return Currency::fromDouble(v); }

// With d = deb - cre: rem is |d|, remDeb and remCre are d and -d cut off at zero, signedDeb and
// signedCre are d and -d uncut. side is 0 when balanced, 1 when credit is larger and 2 when debit
// is; sideRev swaps 1 and 2. kind is sideRev - 1, so debit gives 0 and credit 1.
struct RemCase {
  double deb, cre;
  double rem, remDeb, remCre, signedDeb, signedCre;
  int side, sideRev;
  int kind;  // the RemKind column, -1 for null
};

TEST(Rep4Amnt, RemaindersFollowOneRuleForAnySign) {
  // Just the difference decides the side, not the signs of the totals: -40 / 10 leaves 50 on
  // credit, and -40 / -90 leaves 50 on debit.
  const RemCase cases[] = {
      {150, 150, 0, 0, 0, 0, 0, 0, 0, -1},
      {100, 250, 150, 0, 150, -150, 150, 1, 2, 1},
      {250, 100, 150, 150, 0, 150, -150, 2, 1, 0},
      {-40, 10, 50, 0, 50, -50, 50, 1, 2, 1},
      {-40, -90, 50, 50, 0, 50, -50, 2, 1, 0},
      {0.0001, 0, 0.0001, 0.0001, 0, 0.0001, -0.0001, 2, 1, 0},
  };
  for (const RemCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deb << " / " << c.cre);
    TRep4Amnt a;
    a.Add(C(c.deb), C(c.cre));
    EXPECT_EQ(a.Rem(), C(c.rem));
    EXPECT_EQ(a.RemDeb(), C(c.remDeb));
    EXPECT_EQ(a.RemCre(), C(c.remCre));
    EXPECT_EQ(a.SignedRemDeb(), C(c.signedDeb));
    EXPECT_EQ(a.SignedRemCre(), C(c.signedCre));
    EXPECT_EQ(a.RemSide(), c.side);
    EXPECT_EQ(a.RemSideRev(), c.sideRev);
    int kind = 99;
    // RemKind returns false for a balanced account, which is how the column becomes null; the
    // number is then not looked at.
    EXPECT_EQ(TRepRemainder::RemKind(a.RemSideRev(), kind), c.kind >= 0);
    if (c.kind >= 0) {
      EXPECT_EQ(kind, c.kind);
    }
    EXPECT_EQ(a.AccFieldValue("acc_RemCre"), C(c.remCre));
    // Despite its name, a "Positive" column holds the signed difference and can be below zero, as
    // for 100 / 250, where it is -150.
    EXPECT_EQ(a.DetFieldValue("det_RemDebPositive"), C(c.signedDeb));
  }
}

TEST(Rep4Amnt, ReadsOnlyTheSevenAmountColumnsByName) {
  TRep4Amnt a;
  a.Add(C(100), C(250));
  a.Add(C(-20), C(5));
  // The two Adds sum to 80 debit and 255 credit, so the remainder is 175 on credit. Names must
  // match exactly, case and prefix included; others read as zero, among them the RemKind column,
  // which is not an amount.
  const std::pair<const char*, double> names[] = {
      {"acc_Deb", 80},          {"acc_Cre", 255},          {"acc_RemDeb", 0},        {"acc_RemCre", 175},
      {"acc_Rem", 175},         {"acc_RemDebPositive", -175}, {"acc_RemCrePositive", 175},
      {"acc_RemKindDebCre", 0}, {"ACC_Deb", 0},            {"acc_deb", 0},           {"acc_Deb1", 0},
      {"det_Deb", 0},           {"acc_", 0},
  };
  for (auto [name, value] : names)
    EXPECT_EQ(a.AccFieldValue(QString::fromLatin1(name)), C(value)) << name;
  EXPECT_EQ(a.DetFieldValue("det_Cre"), C(255));
  EXPECT_EQ(a.DetFieldValue("acc_Cre"), C(0));
  a.Clear();
  EXPECT_EQ(a.AccFieldValue("acc_Cre"), C(0));
}

TEST(Rep8Amnt, GroupsThreeAndFiveAreRecomputedAfterEveryAdd) {
  TRep8Amnt a;
  // The arguments are debit and credit of groups 1, 2 and 4. Group 3 is 1 + 2 and group 5 is 3 +
  // 4, so debit 5 is 10 + 0 + 50 = 60 and credit 5 is 0 + 30 + 0 = 30.
  a.Add(C(10), 0, 0, C(30), C(50), 0);
  EXPECT_EQ(a.Deb3(), C(10));
  EXPECT_EQ(a.Cre3(), C(30));
  EXPECT_EQ(a.RemCre3(), C(20));
  EXPECT_EQ(a.Deb5(), C(60));
  EXPECT_EQ(a.Cre5(), C(30));
  EXPECT_EQ(a.RemDeb5(), C(30));
  int kind = -7;
  // The kind columns here carry the reversed side itself, 1 for debit and 2 for credit, not the 0
  // and 1 that TRepRemainder::RemKind gives.
  EXPECT_TRUE(a.AccKindFieldValue("acc_RemKindDebCre5", kind));
  EXPECT_EQ(kind, 1);
  EXPECT_TRUE(a.DetKindFieldValue("det_RemKindDebCre3", kind));
  EXPECT_EQ(kind, 2);

  // A later Add moves the derived groups with it.
  a.Add(0, C(-5), C(-100), 0, 0, C(40));
  EXPECT_EQ(a.Deb3(), C(-90));
  EXPECT_EQ(a.Cre3(), C(25));
  EXPECT_EQ(a.SignedRemCre3(), C(115));
  EXPECT_EQ(a.Deb5(), C(-40));
  EXPECT_EQ(a.Cre5(), C(65));
  EXPECT_EQ(a.RemSide5(), 1);
  EXPECT_EQ(a.RemSideRev5(), 2);
  EXPECT_EQ(a.AccFieldValue("acc_RemCre5"), C(105));
  EXPECT_EQ(a.DetFieldValue("det_Rem3"), C(115));
  EXPECT_EQ(a.AccFieldValue("acc_Deb4"), C(50));
  EXPECT_EQ(a.AccFieldValue("acc_Cre2"), C(30));
  EXPECT_EQ(a.AccFieldValue("acc_RemDebPositive1"), C(15));
  EXPECT_EQ(a.AccKindFieldValue("acc_RemKindDebCre5", kind), true);
  EXPECT_EQ(kind, 2);
  a.Clear();
  EXPECT_EQ(a.Deb5(), C(0));
}

TEST(Rep8Amnt, UnknownNamesGiveZeroOrFalse) {
  TRep8Amnt a;
  // All six amounts differ from zero, so a zero read below can only mean that the name was not
  // recognised.
  a.Add(C(1), C(2), C(3), C(4), C(5), C(6));
  for (const char* name : {"acc_Deb", "acc_Deb0", "acc_Deb6", "acc_RemKindDebCre1", "det_Deb1", "acc_RemX1", "acc_1"})
    EXPECT_EQ(a.AccFieldValue(QString::fromLatin1(name)), C(0)) << name;
  // A refused name must leave the caller's variable alone, hence the check for 42 after the loop.
  int kind = 42;
  for (const char* name : {"acc_RemKind3", "acc_RemKindCreDeb3", "acc_RemKindDebCre", "acc_RemKindDebCre6", "det_RemKindDebCre1"})
    EXPECT_FALSE(a.AccKindFieldValue(QString::fromLatin1(name), kind)) << name;
  EXPECT_EQ(kind, 42);
}

TEST(RepCaptions, RangesLevelsAndDepartments) {
  // An empty bound is replaced by the words for beginning or end. Kinds outside 1 to 3 give no
  // text here, even with both bounds filled.
  EXPECT_EQ(BalRangeText(1, QString(), QString()), QString::fromUtf8("از ابتدا تا انتها"));
  EXPECT_EQ(BalRangeText(2, "11", QString()), QString::fromUtf8("از 11 تا انتها"));
  EXPECT_EQ(BalRangeText(3, "11", "19"), QString::fromUtf8("از 11 تا 19"));
  for (int kind : {0, 4, 5, 6, 10, 11})
    EXPECT_EQ(BalRangeText(kind, "11", "19"), QString()) << kind;
  EXPECT_EQ(LevelScopeText(0, 3, true), QString::fromUtf8("عملياتي (سطح آخر)"));
  EXPECT_EQ(LevelScopeText(1, 3, true), QString::fromUtf8("كل"));
  // The trailing space belongs to the expected text. The last argument adds the note on earlier
  // levels in mode 2; modes 0 and 1 show no such note even when it is true.
  EXPECT_EQ(LevelScopeText(2, 3, false), QString::fromUtf8("سطح 3 "));
  EXPECT_EQ(LevelScopeText(2, 3, true), QString::fromUtf8("سطح 3 (يا عملياتي سطوح قبل)"));
  // A true first argument means all departments, and the name is then ignored. A true last
  // argument leaves out the closing "or not tied to a department".
  EXPECT_EQ(AccDeptScopeText(true, "x", true), QString::fromUtf8("حسابهاي تمام بخشها"));
  EXPECT_EQ(AccDeptScopeText(false, QString::fromUtf8("مرکزی"), false),
            QString::fromUtf8("حسابهاي بخش \"مرکزی\" (يا غيروابسته به بخش)"));
  EXPECT_EQ(DetDeptScopeText(true, QString(), false), QString::fromUtf8("تفصيليهاي تمام بخشها (يا غيروابسته به بخش)"));
  EXPECT_EQ(DetDeptScopeText(false, "A", true), QString::fromUtf8("تفصيليهاي بخش \"A\""));
}

TEST(DetLevelsCondition, ByKeyListsTheTakingLevels) {
  const DbDialect& d = DbDialect::forBackend(DbBackend::SQLite);
  // The -1 keeps the list from being empty, which SQL would not accept in many backends, when no
  // level is taken.
  EXPECT_EQ(BuildDetLevelsCondition(d, false, 0, 0), ":det_Key in (-1)");
  // Bit n of the mask, counted from 0, takes level n + 1, so 5 takes levels 1 and 3; the last
  // argument then drops level 3. A skip of 0 drops none.
  EXPECT_EQ(BuildDetLevelsCondition(d, false, 5, 3), ":det_Key in (-1, tr_Det1Key)");
  EXPECT_EQ(BuildDetLevelsCondition(d, false, 31, 0), ":det_Key in (-1, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key)");
  // By code there is no such filler: with no level left the condition is empty, and the caller has
  // to leave out its "where".
  EXPECT_EQ(BuildDetLevelsCondition(d, true, 0, 0), QString());
  EXPECT_EQ(BuildDetLevelsCondition(d, true, 4, 3), QString());
  // Wildcards and the backslash itself are escaped. No closing % is added, so the part that
  // matches the deeper codes comes from the condition.
  EXPECT_EQ(DetCodeLikePrefix("0_1%\\"), "0\\_1\\%\\\\");
}

// Lines naming details at levels 1 and 3; the details "01", "0102",
// "010203" and "02", and "0_" whose code holds a wildcard.
class DetLevelsOnBackends : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    // Without a connection there is nothing to fill.
    if (!conn)
      return;
    conn->execute("create table _Dets (det_Key integer primary key, det_Code text)");
    // Just levels 1 and 3 have a column, so the masks used with this table must stay within 1 + 4;
    // another bit would name a column that does not exist.
    conn->execute("create table _T (tr_Key integer primary key, tr_Det1Key integer, tr_Det3Key integer)");
    // "0x" is there to be caught wrongly if the '_' of "0_" were taken as a wildcard.
    conn->execute("insert into _Dets values (1, '01'), (2, '0102'), (3, '010203'), (4, '02'), (5, '0_'), (6, '0x')");
    conn->execute("insert into _T values (10, 1, null), (11, null, 2), (12, 4, 3), (13, 4, null), (14, 5, null), (15, 6, 6)");
  }
  // Returns the keys of the matching lines in order. The left joins keep lines with an empty
  // level, and as they join on a primary key a line comes once even if both its levels match.
  QList<int> lines(bool byCode, int mask, int skip, const DbValue& value) {
    const QString cond = BuildDetLevelsCondition(conn->dialect(), byCode, mask, skip);
    QString sql = "select tr_Key from _T left join _Dets d1 on tr_Det1Key = d1.det_Key "
                  "left join _Dets d3 on tr_Det3Key = d3.det_Key";
    if (!cond.isEmpty())
      sql += " where " + cond;
    DbCommand cmd(*conn, sql + " order by tr_Key");
    cmd.bind(byCode ? "det_Code" : "det_Key", value);
    QList<int> keys;
    auto cur = cmd.open();
    while (cur->next())
      keys << cur->value(0).toInt();
    return keys;
  }
};

TEST_P(DetLevelsOnBackends, SelectsTheLinesOfADetailsSubtree) {
  EXPECT_EQ(lines(true, 5, 0, DbValue(DetCodeLikePrefix("01"))), (QList<int>{10, 11, 12}));
  EXPECT_EQ(lines(true, 1, 0, DbValue(DetCodeLikePrefix("01"))), (QList<int>{10}));
  EXPECT_EQ(lines(true, 5, 1, DbValue(DetCodeLikePrefix("0102"))), (QList<int>{11, 12}));
  // A wildcard in a code matches only itself.
  EXPECT_EQ(lines(true, 5, 0, DbValue(DetCodeLikePrefix("0_"))), (QList<int>{14}));
  EXPECT_EQ(lines(false, 5, 0, DbValue(4)), (QList<int>{12, 13}));
  EXPECT_EQ(lines(false, 5, 1, DbValue(4)), (QList<int>{}));
  EXPECT_EQ(lines(false, 5, 0, DbValue(3)), (QList<int>{12}));
}

VIVUR_DB_BACKENDS(DetLevelsOnBackends);

}  // namespace
