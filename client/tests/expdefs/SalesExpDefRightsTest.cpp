// The sales export methods (451) and a method with its lines (452) as the
// server judges them: each operation by its own facility, every write only
// with full use of sales (software kind 3).
#include "client/AccRequestEval.h"
#include "client/tests/TestRequestEnv.h"

#include <gtest/gtest.h>

namespace {

struct AnyRow : TDeltaRowValues {
  QVariant OldValue(const QString&) const override { return {}; }
  QVariant Lookup(const QString&, const QVariantList&) const override { return {}; }
  bool NewValue(const QString&, QVariant&) const override { return false; }
  const TDeltaRowValues* Master() const override { return nullptr; }
};

struct Case {
  const char* Name;
  std::initializer_list<int> Facilities;
  int SalesLevel;
  // Read, insert, modify, delete on 451 and on 452.
  bool List[4], Lines[4];
};

}  // namespace

TEST(SalesExpDefRights, EachOperationByItsFacilityWritesOnlyWithFullUse) {
  const Case cases[] = {
      {"every facility, full use", {1126, 1127, 1128, 1129, 1130, 1131, 1132, 1133}, 3, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {"every facility, below full use",
       {1126, 1127, 1128, 1129, 1130, 1131, 1132, 1133},
       2,
       {1, 0, 0, 0},
       {1, 0, 0, 0}},
      {"viewing the list only", {1126}, 3, {1, 0, 0, 0}, {1, 0, 0, 0}},
      {"the lines only", {1130, 1132}, 3, {0, 0, 0, 0}, {1, 1, 0, 0}},
      {"nothing", {}, 3, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  const AnyRow row;
  for (const Case& c : cases) {
    TestRequestEnv env;
    TAccRequestEval eval(&env);
    eval.SetSWLevel(3, (unsigned char)c.SalesLevel);
    for (int f : c.Facilities)
      eval.UserInf().GrantSet.Include(f);
    for (const auto& [ddId, expected] : {std::pair{451, c.List}, std::pair{452, c.Lines}}) {
      EXPECT_EQ(eval.CanGetRecords(ddId), expected[0]) << c.Name << " " << ddId;
      EXPECT_EQ(eval.CanInsertRecord(ddId, "", row), expected[1]) << c.Name << " " << ddId;
      EXPECT_EQ(eval.CanModifyRecord(ddId, "", row), expected[2]) << c.Name << " " << ddId;
      EXPECT_EQ(eval.CanDeleteRecord(ddId, "", row), expected[3]) << c.Name << " " << ddId;
    }
  }
  TestRequestEnv env;
  TAccRequestEval eval(&env);
  EXPECT_TRUE(eval.CheckDDId(451, QStringLiteral("_SalesExpDefs")));
  EXPECT_TRUE(eval.CheckDetailTable(452, QStringLiteral("LinesDS"), QStringLiteral("_SalesExpLines")));
  EXPECT_FALSE(eval.CheckDetailTable(451, QStringLiteral("LinesDS"), QStringLiteral("_SalesExpLines")));
  // The payroll methods wait for their screens: nobody reads or writes them.
  for (int ddId : {443, 444, 445, 446})
    EXPECT_FALSE(eval.CanGetRecords(ddId)) << ddId;
}
