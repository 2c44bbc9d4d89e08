/*
 * Checks what TAccRequestEval lets a user read, insert, change and delete, and which tables and
 * columns a definition may reach. A test sets up a user through Fixture (usage level, granted
 * facilities, department entries), fills a Row with stored and new column values, and asks the
 * evaluator for its answer. Row also plays the database: the evaluator's queries about parent
 * groups, details and the main level are answered from its maps. Grants and levels must be in
 * place before the question is asked, and a master row must outlive the rows that point to it.
 * Larger rule sets are laid out as tables of cases, often in pairs that differ by one facility or
 * one column.
 */
#include "client/AccRequestEval.h"
#include "client/tests/TestRequestEnv.h"
#include "platform/rtl/Variant.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A changed row held in memory. A column missing from oldV reads as an invalid variant, which the
// evaluator sees as null; a column missing from newV counts as not changed.
struct Row : TDeltaRowValues {
  QMap<QString, QVariant> oldV, newV;
  // The columns of the row's group and the main level of accounts; the
  // master row and the stored details ("column.key").
  QMap<QString, QVariant> group;
  // Levels up to this one are the general accounts, deeper ones the operational accounts; a test
  // may lower it to move that border.
  int mainLevel = 3;
  // Not owned: the test keeps the master row alive.
  const Row* master = nullptr;
  QMap<QString, QVariant> stored;
  QVariant OldValue(const QString& c) const override { return oldV.value(c); }
  // Recognises a query by its text, most specific first. The column is the second word, so "select
  // acc_Level from ..." looks up acc_Level; a query of another shape would find nothing and read
  // as null.
  QVariant Lookup(const QString& sql, const QVariantList& params) const override {
    if (sql.contains(QLatin1String("orvsys_AccMainLevel")))
      return mainLevel;
    // Details are stored per key: asking det_Dept with parameter 7 reads "det_Dept.7". A key with
    // no entry behaves as a detail that is not stored.
    if (sql.contains(QLatin1String("from _Dets")))
      return stored.value(sql.section(QLatin1Char(' '), 1, 1) + QLatin1Char('.') + params.value(0).toString());
    // The parameters are ignored here, so any parent key leads to the same group.
    return group.value(sql.section(QLatin1Char(' '), 1, 1));
  }
  // The return value tells "not changed" from "set to null": a column present in newV with an
  // empty variant returns true.
  bool NewValue(const QString& c, QVariant& v) const override {
    if (!newV.contains(c))
      return false;
    v = newV.value(c);
    return true;
  }
  const TDeltaRowValues* Master() const override { return master; }
};

// The user of most tests: number 7, with exactly the facilities listed. env comes before eval
// because members are built in order and eval is given its address.
struct Fixture {
  TestRequestEnv env;
  TAccRequestEval eval{&env};
  Fixture(std::initializer_list<int> facilities, int level = 3) {
    // Level 3 is full use of accounting and level 2 report use; the default is full use, so a
    // refusal comes from the facilities unless a test passes another level.
    eval.SetSWLevel(0, (unsigned char)level);
    eval.UserInf().Num = 7;
    for (int f : facilities)
      eval.UserInf().GrantSet.Include(f);
    eval.UserInf().AuxList.FromText("105=1,");  // department 1 is his
  }
};

}  // namespace

// Every variation copies a row that 107 allows and alters one column, so each refusal has a single
// cause.
TEST(TAccRequestEval, VoucherDeleteChecks) {
  Fixture f({107});
  Row mine;
  mine.oldV = {{"art_Dept", 1}, {"art_InserterNum", 7}, {"art_CheckerNum", 3}, {"art_State", 0}};
  EXPECT_TRUE(f.eval.CanDeleteRecord(108, "", mine));
  Row operational = mine;
  operational.oldV["art_State"] = 1;
  EXPECT_FALSE(f.eval.CanDeleteRecord(108, "", operational));
  Row others = mine;
  // With inserter 5 and checker 3 the user, 7, is neither; making him the checker is enough to
  // restore the right.
  others.oldV["art_InserterNum"] = 5;
  EXPECT_FALSE(f.eval.CanDeleteRecord(108, "", others));
  others.oldV["art_CheckerNum"] = 7;  // the checker may delete too
  EXPECT_TRUE(f.eval.CanDeleteRecord(108, "", others));
  Row otherDept = mine;
  otherDept.oldV["art_Dept"] = 2;
  EXPECT_FALSE(f.eval.CanDeleteRecord(108, "", otherDept));
  // Voucher lines are allowed without any facility.
    Fixture nobody({});
  EXPECT_FALSE(nobody.eval.CanDeleteRecord(108, "", mine));
}

// 104 opens changes and 105 is needed as well once the voucher is, or becomes, operational.
TEST(TAccRequestEval, VoucherModifyAndInsert) {
  Fixture f({104});
  Row r;
  r.oldV = {{"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 0}};
  EXPECT_TRUE(f.eval.CanModifyRecord(108, "", r));  // state left unset
  // The stored state is still 0, so this refusal shows that the new state is judged too and not
  // just the old one.
  r.newV["art_State"] = 1;
  EXPECT_FALSE(f.eval.CanModifyRecord(108, "", r));
  Fixture g({104, 105});
  EXPECT_TRUE(g.eval.CanModifyRecord(108, "", r));

  Fixture ins({103});
  Row n;
  // An insert has no stored values, so the department and state come from the new ones. 127 lifts
  // the limit to the user's own departments.
  n.newV = {{"art_Dept", 1}, {"art_State", 0}};
  EXPECT_TRUE(ins.eval.CanInsertRecord(108, "", n));
  n.newV["art_Dept"] = 4;
  EXPECT_FALSE(ins.eval.CanInsertRecord(108, "", n));
  Fixture insOther({103, 127});
  EXPECT_TRUE(insOther.eval.CanInsertRecord(108, "", n));
}

TEST(TAccRequestEval, AccountDepartmentRules) {
  // Accounts below the main level (3) under a group of the user's department.
  auto acc = [](bool free, int dept) {
    // Level 4 is one below the main level, which keeps the facilities for general accounts out of
    // this test. The arguments set the two columns under test, the free flag and the department.
    Row r;
    r.oldV = {{"acc_DeptFree", free}, {"acc_Dept", dept}, {"acc_Level", 4}, {"acc_ParentKey", 5}};
    r.group = {{"acc_Level", 3}, {"acc_DeptFree", false}};
    return r;
  };
  const Row freeAcc = acc(true, 2);
  // The department 2 in this row does not matter, since a free account is judged by 152 and not by
  // 162.
  EXPECT_FALSE(Fixture({144}).eval.CanModifyRecord(103, "", freeAcc));
  EXPECT_TRUE(Fixture({144, 152}).eval.CanModifyRecord(103, "", freeAcc));
  const Row otherDept = acc(false, 2);
  EXPECT_FALSE(Fixture({144}).eval.CanModifyRecord(103, "", otherDept));
  EXPECT_TRUE(Fixture({144, 162}).eval.CanModifyRecord(103, "", otherDept));
  // Moving an account of his department elsewhere, or to department-free.
  Row move = acc(false, 1);
  EXPECT_TRUE(Fixture({144}).eval.CanModifyRecord(103, "", move));
  // The old department 1 passes and the new department 2 does not: both ends of a move must be
  // open to the user.
  move.newV["acc_Dept"] = 2;
  EXPECT_FALSE(Fixture({144}).eval.CanModifyRecord(103, "", move));
  Row toFree = acc(false, 1);
  // Setting the free flag asks for 152, although the stored account is bound to the user's
  // department.
  toFree.newV["acc_DeptFree"] = true;
  EXPECT_FALSE(Fixture({144}).eval.CanModifyRecord(103, "", toFree));
  EXPECT_TRUE(Fixture({144, 152}).eval.CanModifyRecord(103, "", toFree));
  // A null department-free column reads as false.
  Row nullFree = acc(false, 1);
  // Read as false, the flag leaves department 1 to decide, and 146 is then enough; read as true,
  // the account would count as free and need more.
  nullFree.oldV["acc_DeptFree"] = QVariant();
  EXPECT_TRUE(Fixture({146}).eval.CanDeleteRecord(103, "", nullFree));
}

// The facilities of the top rows (general accounts, main classes of
// details), of rows under a department-free group and of renaming, judged
// on the stored row and its group.
TEST(TAccRequestEval, TreeRowsTopLevelsGroupsAndRenaming) {
  enum Op { I, M, D };
  struct Case {
    const char* what;
    int ddId;
    Op op;
    QMap<QString, QVariant> oldV, newV, group;
    // An initializer_list refers to an array that lives as long as the cases table itself, so the
    // loop takes each case by reference and nothing keeps a copy.
    std::initializer_list<int> facilities;
    bool allowed;
  };
  // Level 3 equals the default main level, so a row inserted under this group lands on level 4 and
  // is operational.
  const QMap<QString, QVariant> freeGroup3{{"acc_Level", 3}, {"acc_DeptFree", true}};
  const QMap<QString, QVariant> otherGroup3{{"acc_Level", 3}, {"acc_DeptFree", false}, {"acc_Dept", 2}};
  const QMap<QString, QVariant> newFree{{"acc_ParentKey", 9}, {"acc_DeptFree", true}};
  // Bound to the user's own department, but under a free group this still needs 155; 152, which
  // serves free accounts, does not replace it.
  const QMap<QString, QVariant> newOwn{{"acc_ParentKey", 9}, {"acc_DeptFree", false}, {"acc_Dept", 1}};
  // No parent key makes this a top-level row: 142 for the insert, 143 for the general level, 152
  // for the free flag and 154 for the root are wanted together.
  const QMap<QString, QVariant> rootFree{{"acc_DeptFree", true}};
  // Carries a name so that a rename can be told from a write of the same name: "bank" needs 150,
  // "cash" again does not.
  const QMap<QString, QVariant> own4{{"acc_Level", 4}, {"acc_ParentKey", 9}, {"acc_DeptFree", false}, {"acc_Dept", 1}, {"acc_Name", "cash"}};
  // Level 2 is above the main level 3, so 145 is needed to change it and 147 to delete it, besides
  // the ordinary facility for the operation.
  const QMap<QString, QVariant> own2{{"acc_Level", 2}, {"acc_ParentKey", 9}, {"acc_DeptFree", false}, {"acc_Dept", 1}};
  const QMap<QString, QVariant> ownGroup{{"acc_Level", 3}, {"acc_DeptFree", false}, {"acc_Dept", 1}};
  const QMap<QString, QVariant> ownGroup1{{"acc_Level", 1}, {"acc_DeptFree", false}, {"acc_Dept", 1}};
  // Details follow the same pattern with their own facilities: deleting this free top row takes
  // 177 for its level and 187 for its freedom, on top of 176.
  const QMap<QString, QVariant> detTop{{"det_Level", 1}, {"det_DeptFree", true}};
  // Department 2 is foreign to the user, so 192 is needed for a change at all, and 179 as well
  // when the name changes.
  const QMap<QString, QVariant> detOther{{"det_Level", 2}, {"det_ParentKey", 9}, {"det_DeptFree", false}, {"det_Dept", 2}, {"det_Name", "x"}};
  const QMap<QString, QVariant> detOtherGroup{{"det_Level", 1}, {"det_DeptFree", false}, {"det_Dept", 2}};
  const Case cases[] = {
      {"top-level account", 103, I, {}, rootFree, {}, {142, 152, 153, 154}, false},
      {"top-level account", 103, I, {}, rootFree, {}, {142, 143, 152, 153, 154}, true},
      {"top-level account without 154", 103, I, {}, rootFree, {}, {142, 143, 152, 153}, false},
      {"free account below the main level", 103, I, {}, newFree, freeGroup3, {142, 152, 154}, true},
      {"bound account under a free group", 103, I, {}, newOwn, freeGroup3, {142, 152, 154}, false},
      {"bound account under a free group", 103, I, {}, newOwn, freeGroup3, {142, 154, 155}, true},
      {"account under another department's group", 103, I, {}, {{"acc_ParentKey", 9}, {"acc_Dept", 2}}, otherGroup3, {142}, false},
      {"account under another department's group", 103, I, {}, {{"acc_ParentKey", 9}, {"acc_Dept", 2}}, otherGroup3, {142, 162}, true},
      {"change of an own account", 103, M, own4, {{"acc_TransCtrl", 1}}, ownGroup, {144}, true},
      {"rename without 150", 103, M, own4, {{"acc_Name", "bank"}}, ownGroup, {144}, false},
      {"rename with 150", 103, M, own4, {{"acc_Name", "bank"}}, ownGroup, {144, 150}, true},
      {"the same name is no rename", 103, M, own4, {{"acc_Name", "cash"}}, ownGroup, {144}, true},
      {"change of a general account", 103, M, own2, {{"acc_TransCtrl", 1}}, ownGroup1, {144}, false},
      {"change of a general account", 103, M, own2, {{"acc_TransCtrl", 1}}, ownGroup1, {144, 145}, true},
      {"delete of a general account", 103, D, own2, {}, ownGroup1, {146}, false},
      {"delete of a general account", 103, D, own2, {}, ownGroup1, {146, 147}, true},
      {"main class of details", 104, I, {}, {{"det_DeptFree", true}}, {}, {172, 182, 183, 184}, false},
      {"main class of details", 104, I, {}, {{"det_DeptFree", true}}, {}, {172, 173, 182, 183, 184}, true},
      {"bound main class", 104, I, {}, {{"det_DeptFree", false}, {"det_Dept", 1}}, {}, {172, 173, 184}, false},
      {"bound main class", 104, I, {}, {{"det_DeptFree", false}, {"det_Dept", 1}}, {}, {172, 173, 184, 185}, true},
      {"delete of a main class", 104, D, detTop, {}, {}, {176, 186, 187}, false},
      {"delete of a main class", 104, D, detTop, {}, {}, {176, 177, 186, 187}, true},
      {"delete of a free main class without 187", 104, D, detTop, {}, {}, {176, 177, 186}, false},
      {"rename of a detail without 179", 104, M, detOther, {{"det_Name", "y"}}, detOtherGroup, {174, 192}, false},
      {"rename of a detail", 104, M, detOther, {{"det_Name", "y"}}, detOtherGroup, {174, 179, 192}, true},
      {"detail of another department", 104, M, detOther, {{"det_Note", "n"}}, detOtherGroup, {174}, false},
  };
  for (const Case& c : cases) {
    Row r;
    r.oldV = c.oldV;
    r.newV = c.newV;
    r.group = c.group;
    // A new user for each case, so that no grant carries over to the next.
    Fixture f(c.facilities);
    const bool got = c.op == I ? f.eval.CanInsertRecord(c.ddId, "", r)
                     : c.op == M ? f.eval.CanModifyRecord(c.ddId, "", r)
                                 : f.eval.CanDeleteRecord(c.ddId, "", r);
    EXPECT_EQ(got, c.allowed) << c.what;
  }
}

// CheckDDId answers which table a definition may use and the Can... calls answer what the user may
// do with it; a client's request has to satisfy both sides.
TEST(TAccRequestEval, DefinitionsTablesAndLinesDatasets) {
  Fixture f({141, 211});
  EXPECT_TRUE(f.eval.CheckDDId(103, "_Accs"));
  EXPECT_FALSE(f.eval.CheckDDId(103, "_Dets"));
  // Table names are compared with their case: _accs is not _Accs.
  EXPECT_FALSE(f.eval.CheckDDId(103, "_accs"));
  EXPECT_TRUE(f.eval.CheckDDId(460, "_orva_Instances"));
  EXPECT_FALSE(f.eval.CheckDDId(1, "_Accs"));
  // A table made per event kind: its name and the kind's digits alone.
  EXPECT_TRUE(f.eval.CheckDDId(418, "_WTransInf7"));
  EXPECT_TRUE(f.eval.CheckDDId(439, "_WTransInf12"));
  // The digits must follow the name directly and end it; a missing number, a trailing letter or
  // further text makes it another name.
  for (const char* other : {"_WTransInf", "_WTransInf7 x", "_WTransInf7a", "_WTransInfo", "_WFixInf"})
    EXPECT_FALSE(f.eval.CheckDDId(418, QLatin1String(other))) << other;
  EXPECT_TRUE(f.eval.CheckDDId(394, "_WFixInf"));
  EXPECT_FALSE(f.eval.CanGetRecords(9));
  EXPECT_TRUE(f.eval.CanGetRecords(103));
  EXPECT_TRUE(f.eval.CanGetRecords(107));  // "yes" without a facility
  EXPECT_FALSE(f.eval.CanGetRecords(109));
  // Reminders: every user, without a facility.
  Row reminder;
  EXPECT_TRUE(Fixture({}).eval.CheckDDId(14, "_OrvaReminders"));
  EXPECT_TRUE(Fixture({}).eval.CanGetRecords(14));
  EXPECT_TRUE(Fixture({}).eval.CanInsertRecord(14, "", reminder));
  EXPECT_TRUE(Fixture({}).eval.CanModifyRecord(14, "", reminder));
  EXPECT_TRUE(Fixture({}).eval.CanDeleteRecord(14, "", reminder));

  Row any;
  EXPECT_TRUE(f.eval.CanInsertRecord(116, "AccSetLinesDS", any));
  EXPECT_TRUE(f.eval.CanInsertRecord(116, "AccSetDS", any));    // 211 held
  // The definition's own row takes 212 besides 211 to delete, while the insert above passes with
  // 211.
  EXPECT_FALSE(f.eval.CanDeleteRecord(116, "AccSetDS", any));   // needs 211 and 212
  // A voucher's line is its master's to judge, and only a line of that
  // master: one without a master, or stored in another voucher, is refused.
  Row voucher;
  voucher.oldV = {{"art_Key", 40}};
  Row ownLine, otherLine;
  ownLine.oldV = {{"tr_ArtKey", 40}};
  otherLine.oldV = {{"tr_ArtKey", 41}};
  // Both lines point to voucher 40, so they differ just in the voucher they are stored under: 40
  // matches and 41 does not.
  ownLine.master = otherLine.master = &voucher;
  // This row has no master, so there is no voucher whose rights could be asked.
  EXPECT_FALSE(Fixture({}).eval.CanDeleteRecord(108, "TransesDS", any));
  EXPECT_TRUE(Fixture({}).eval.CanDeleteRecord(108, "TransesDS", ownLine));
  EXPECT_FALSE(Fixture({}).eval.CanDeleteRecord(108, "TransesDS", otherLine));
  // Allowed details: the account is never made here, and a list's row
  // needs its account.
  EXPECT_FALSE(f.eval.CanInsertRecord(138, "AccTreeDS", any));
  EXPECT_FALSE(f.eval.CanInsertRecord(138, "AccDetDS1", any));
  // 114: needs 148, full use of accounting and the account modify check.
  Row acc;
  acc.oldV = {{"acc_DeptFree", false}, {"acc_Dept", 1}, {"acc_Level", 4}, {"acc_ParentKey", 5}};
  // The facilities are the same on the next line; lowering the level from 3 to 2 is what turns the
  // answer.
  EXPECT_TRUE(Fixture({148, 144}).eval.CanModifyRecord(114, "", acc));
  EXPECT_FALSE(Fixture({148, 144}, 2).eval.CanModifyRecord(114, "", acc));
  // Operation patterns: viewed with 1215, each change with its own, each
  // with full use of accounting.
  EXPECT_TRUE(f.eval.CheckDDId(472, "_AccGovPats"));
  EXPECT_FALSE(f.eval.CanGetRecords(472));
  // 1215 opens viewing and 1216 changing. Insert and delete open once 1217 and 1218 are both
  // added; the checks here do not tell which of the two serves which.
  Fixture pats({1215, 1216});
  EXPECT_TRUE(pats.eval.CanGetRecords(472));
  EXPECT_TRUE(pats.eval.CanModifyRecord(472, "", any));
  EXPECT_FALSE(pats.eval.CanInsertRecord(472, "", any));
  EXPECT_FALSE(pats.eval.CanDeleteRecord(472, "", any));
  Fixture allPats({1215, 1216, 1217, 1218});
  EXPECT_TRUE(allPats.eval.CanInsertRecord(472, "", any));
  EXPECT_TRUE(allPats.eval.CanDeleteRecord(472, "", any));
  // Here even viewing is refused at level 2, unlike the lists of centres and entities further
  // down, which stay readable.
  Fixture reportOnly({1215, 1216, 1217, 1218}, 2);
  EXPECT_FALSE(reportOnly.eval.CanGetRecords(472));
  EXPECT_FALSE(reportOnly.eval.CanInsertRecord(472, "", any));
  EXPECT_FALSE(reportOnly.eval.CanModifyRecord(472, "", any));
  EXPECT_FALSE(reportOnly.eval.CanDeleteRecord(472, "", any));
}

// The allowed details of an account (138), judged on the stored account
// (department 1 is the user's, main level 2) and the stored detail.
TEST(TAccRequestEval, AllowedDetailsFollowTheAccountsRightsAndDepartments) {
  // 155: a bound account under the free root.
  const std::initializer_list<int> all = {141, 144, 145, 149, 151, 152, 153, 155, 161, 162, 163};
  // With the main level at 2, an account on level 3 is operational and one on level 2 is general.
  auto account = [](QVariant free, QVariant dept, int level) {
    Row a;
    a.oldV = {{"acc_Key", 10}, {"acc_DeptFree", free}, {"acc_Dept", dept}, {"acc_Level", level}};
    a.mainLevel = 2;
    return a;
  };
  // A list row of the account given as master. Its stored details cover the bands: 5 in the user's
  // department, 6 free with a null department, 7 in department 2; any other key, such as 8, is not
  // stored.
  auto row = [](const Row* acc, QVariant accKey) {
    Row r;
    r.master = acc;
    r.newV = {{"adr_AccKey", accKey}, {"adr_DetKey", 5}, {"adr_Level", 1}};
    r.stored = {{"det_DeptFree.5", false}, {"det_Dept.5", 1}, {"det_DeptFree.6", true},
                {"det_Dept.6", QVariant()}, {"det_DeptFree.7", false}, {"det_Dept.7", 2}};
    return r;
  };
  const Row own = account(false, 1, 3), other = account(false, 2, 3), freeAcc = account(true, QVariant(), 3),
            general = account(false, 1, 2);
  // Two answers are kept for each case because a row of the list needs the account's right and a
  // fitting detail. Detail 7 under an account of the user's own department gives false for the row
  // and true for the account; losing 149 closes both.
  struct Case {
    const char* what;
    const Row* acc;
    int det;
    std::vector<int> without;
    bool allowed;         // the row of the list
    bool accountAllowed;  // a change of the account's own row
  } cases[] = {
      {"own department, its detail", &own, 5, {}, true, true},
      {"own department, a free detail", &own, 6, {}, true, true},
      {"own department, another's detail", &own, 7, {}, false, true},
      {"free account, any detail", &freeAcc, 7, {}, true, true},
      {"no such detail", &own, 8, {}, false, true},
      {"without 149", &own, 5, {149}, false, false},
      {"without 141", &own, 5, {141}, false, false},
      {"without 144", &own, 5, {144}, false, false},
      {"operational account without 145", &own, 5, {145}, true, true},
      {"general account without 145", &general, 5, {145}, false, false},
      {"free account without 151", &freeAcc, 6, {151}, false, false},
      {"free account without 152", &freeAcc, 6, {152}, false, false},
      {"other department without 161", &other, 7, {161}, false, false},
      {"other department without 162", &other, 7, {162}, false, false},
      {"other department with its rights", &other, 7, {}, true, true},
      {"own department without the other bands", &own, 5, {151, 152, 161, 162}, true, true},
  };
  for (const Case& c : cases) {
    // Built anew for each case, as Exclude changes the grants and would otherwise pile up.
    Fixture f(all);
    for (int n : c.without)
      f.eval.UserInf().GrantSet.Exclude(n);
    Row r = row(c.acc, 10);
    // Replaces the detail 5 that row() puts in; the account key stays 10, the key of the master.
    r.newV["adr_DetKey"] = c.det;
    EXPECT_EQ(f.eval.CanInsertRecord(138, "AccDetDS1", r), c.allowed) << c.what;
    // The account's row is judged with no new values, on its stored columns alone.
    EXPECT_EQ(f.eval.CanModifyRecord(138, "AccTreeDS", *c.acc), c.accountAllowed) << c.what;
  }
  Fixture f(all);
  // A row of another account, before or after.
  Row foreign = row(&own, 11);
  EXPECT_FALSE(f.eval.CanInsertRecord(138, "AccDetDS2", foreign));
  Row moved;
  moved.master = &own;
  moved.oldV = {{"adr_AccKey", 10}, {"adr_DetKey", 5}};
  // Lookups go to the row being judged and not to its master, so the stored details have to be
  // copied here.
  moved.stored = row(&own, 10).stored;
  EXPECT_TRUE(f.eval.CanModifyRecord(138, "AccDetDS1", moved));
  EXPECT_TRUE(f.eval.CanDeleteRecord(138, "AccDetDS1", moved));
  // Assigning newV replaces the whole map: the detail stays the stored 5 and the account key is
  // the single change.
  moved.newV = {{"adr_AccKey", 11}};
  EXPECT_FALSE(f.eval.CanModifyRecord(138, "AccDetDS1", moved));
  // The account key is back to the stored 10, and now the new detail of department 2 is what
  // refuses the change.
  moved.newV = {{"adr_DetKey", 7}};
  EXPECT_FALSE(f.eval.CanModifyRecord(138, "AccDetDS1", moved));
  // A delete has no new values, so the stored account key decides; 11 again belongs to another
  // account.
  moved.oldV["adr_AccKey"] = 11;
  moved.newV.clear();
  EXPECT_FALSE(f.eval.CanDeleteRecord(138, "AccDetDS1", moved));
  // The account itself is neither made nor removed; nor is a row of an unknown list.
  EXPECT_FALSE(f.eval.CanInsertRecord(138, "AccTreeDS", own));
  EXPECT_FALSE(f.eval.CanDeleteRecord(138, "AccTreeDS", own));
  EXPECT_FALSE(f.eval.CanInsertRecord(138, "OtherDS", row(&own, 10)));
  // Reading needs 149 and 141.
  EXPECT_TRUE(f.eval.CanGetRecords(138));
  EXPECT_FALSE(Fixture({149}).eval.CanGetRecords(138));
}

// Definition, dataset and table must fit together: each refusal here changes one of them, or asks
// for a table that the definition does not serve.
TEST(TAccRequestEval, DetailTablesOfDefinitions) {
  TestRequestEnv env;
  TAccRequestEval e(&env);
  EXPECT_TRUE(e.CheckDetailTable(108, "TransesDS", "_Transes"));
  EXPECT_FALSE(e.CheckDetailTable(108, "TransesDS", "_Users"));     // a table the definition does not write
  EXPECT_FALSE(e.CheckDetailTable(108, "OtherDS", "_Transes"));
  EXPECT_FALSE(e.CheckDetailTable(103, "TransesDS", "_Transes"));
  EXPECT_TRUE(e.CheckDetailTable(138, "AccDetRelDS", "_AccDetRel"));
  EXPECT_TRUE(e.CheckDetailTable(5, "UserDeptDS", "_UserDept"));
  EXPECT_FALSE(e.CheckDetailTable(5, "DenyDS", "_UsersDenyList"));  // denials need their own definition
  // One person's events: the kind's own table under the events' dataset.
  const struct {
    const char* ds;
    const char* table;
    bool served;
  } events[] = {{"WDDDetDS", "_WTransInf7", true},
                {"WDDDetDS", "_WTransInf", false},
                {"WDDDetDS", "_WTransInf7a", false},
                {"WDDDetDS", "_WFixInf", false},
                {"OtherDS", "_WTransInf7", false}};
  for (const auto& c : events)
    EXPECT_EQ(e.CheckDetailTable(419, QLatin1String(c.ds), QLatin1String(c.table)), c.served) << c.ds << c.table;
  // Definition 418 may use such a table as its own, as CheckDDId shows, but not as a detail under
  // this dataset.
  EXPECT_FALSE(e.CheckDetailTable(418, "WDDDetDS", "_WTransInf7"));
  // A price correction line's estimated-to-actual counterparty: that
  // sheet class's only.
  EXPECT_TRUE(e.CheckDetailTable(212, "EstToRealOppTransDS", "_Transes"));
  EXPECT_FALSE(e.CheckDetailTable(213, "EstToRealOppTransDS", "_Transes"));
  EXPECT_FALSE(e.CheckDetailTable(212, "EstToRealOppTransDS", "_InvTranses"));
}

// Maps a kind of stored definition to the facility that governs it; -1 means that no facility
// governs that kind. The three functions number the kinds separately, so kind 0 gives 18 for print
// templates and -1 for the other two.
TEST(TAccRequestEval, StoredDefinitionKinds) {
  EXPECT_EQ(TAccRequestEval::GetPrnTemplateKindFacility(0), 18);
  EXPECT_EQ(TAccRequestEval::GetMDKindFacility(0), -1);
  EXPECT_EQ(TAccRequestEval::GetFormDefKindFacility(0), -1);
  EXPECT_EQ(TAccRequestEval::GetFormDefKindFacility(3), 14);
  EXPECT_EQ(TAccRequestEval::GetFormDefKindFacility(970), 250);
  EXPECT_EQ(TAccRequestEval::GetFormDefKindFacility(971), -1);
  EXPECT_EQ(TAccRequestEval::GetPrnTemplateKindFacility(802), 1049);  // payroll: print is the middle
  EXPECT_EQ(TAccRequestEval::GetMDKindFacility(802), 1050);
  EXPECT_EQ(TAccRequestEval::GetFormDefKindFacility(682), 621);
  Fixture f({18});
  EXPECT_TRUE(f.eval.CanUsePrnTemplateKind(0));
  // A kind with -1 must be refused; taking the missing facility as "nothing required" would open
  // it to everyone.
  EXPECT_FALSE(f.eval.CanUseMDKind(0));
  EXPECT_FALSE(f.eval.CanUseFormDefKind(0));
}

TEST(TAccRequestEval, ReportOnlyDepartments) {
  // Run at report level and at full level, since the level decides what becomes of a report-only
  // department.
  for (int level : {2, 3}) {
    TestRequestEnv env;
    TAccRequestEval e(&env);
    // Set before AdjustAuxList, whose result depends on it.
    e.SetSWLevel(0, (unsigned char)level);
    // Entries are "kind=number" and a minus sign denies. At level 2 entry 107=5 becomes an
    // ordinary department 5, at level 3 it gives nothing; 105=-6 cancels 105=6 at both.
    e.UserInf().AuxList.FromText("107=5,\r105=6,\r105=-6,");  // report-only 5; 6 denied
    e.AdjustAuxList();
    EXPECT_EQ(e.UserInf().HasAuxItem(auxDepts, 5), level == 2) << level;
    EXPECT_FALSE(e.UserInf().HasAuxItem(auxDepts, 6));
  }
  TestRequestEnv env;
  TAccRequestEval owner(&env);
  owner.UserInf().IsOwner = true;
  owner.UserInf().AuxList.FromText("107=5,");
  // The owner's list is left as it was: one entry, still of kind 107.
  owner.AdjustAuxList();
  EXPECT_EQ(owner.UserInf().AuxList.Count(), 1);
  EXPECT_EQ(owner.UserInf().AuxList[0].Id, 107);
}

TEST(TAccRequestEval, CloneKeepsTheClass) {
  TestRequestEnv env;
  TAccRequestEval e(&env);
  auto c = e.Clone();
  // Without its own Clone the copy would be of the base class and would lose the accounting rules,
  // so the dynamic type is checked.
  EXPECT_NE(dynamic_cast<TAccRequestEval*>(c.get()), nullptr);
}

// The vouchers of the other modules: each definition asks its module's
// facilities and keeps to its module's vouchers; inventory and sales change
// only the header's texts and never a line.
TEST(TAccRequestEval, ModuleVoucherRules) {
  // art_OwnerSW says which module a voucher belongs to: 181 accepts 1, 217 accepts 2, 280 accepts
  // 3 and 395 accepts 4. The stored and the new value both count, so a change that would move a
  // receipts voucher from 1 to 0 is refused even with 301.
  struct Case {
    const char* Name;
    int DDId;
    char Op;  // I, M, D
    const char* Source;
    std::initializer_list<int> Facilities;
    // Plain initializer lists keep the table short; their arrays live as long as cases, so a case
    // must not be returned or stored beyond this test.
    std::initializer_list<std::pair<const char*, QVariant>> Old, New;
    bool Allowed;
  } cases[] = {
      {"receipts insert", 181, 'I', "", {299}, {}, {{"art_OwnerSW", 1}, {"art_Dept", 1}, {"art_State", 0}}, true},
      {"receipts insert into accounting",
       181,
       'I',
       "",
       {299},
       {},
       {{"art_OwnerSW", 0}, {"art_Dept", 1}, {"art_State", 0}},
       false},
      {"receipts insert, accounting right",
       181,
       'I',
       "",
       {102},
       {},
       {{"art_OwnerSW", 1}, {"art_Dept", 1}, {"art_State", 0}},
       false},
      {"receipts insert other dept",
       181,
       'I',
       "",
       {300},
       {},
       {{"art_OwnerSW", 1}, {"art_Dept", 2}, {"art_State", 0}},
       false},
      {"receipts insert other dept with 315",
       181,
       'I',
       "",
       {300, 315},
       {},
       {{"art_OwnerSW", 1}, {"art_Dept", 2}, {"art_State", 0}},
       true},
      {"receipts modify",
       181,
       'M',
       "",
       {301},
       {{"art_OwnerSW", 1}, {"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 0}},
       {{"art_Desc", "x"}},
       true},
      {"receipts modify accounting voucher",
       181,
       'M',
       "",
       {301},
       {{"art_OwnerSW", 0}, {"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 0}},
       {{"art_Desc", "x"}},
       false},
      {"receipts modify moves to accounting",
       181,
       'M',
       "",
       {301},
       {{"art_OwnerSW", 1}, {"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 0}},
       {{"art_OwnerSW", 0}},
       false},
      {"receipts modify others'",
       181,
       'M',
       "",
       {301},
       {{"art_OwnerSW", 1}, {"art_Dept", 1}, {"art_InserterNum", 5}, {"art_State", 0}},
       {{"art_Desc", "x"}},
       false},
      {"receipts modify operational",
       181,
       'M',
       "",
       {301},
       {{"art_OwnerSW", 1}, {"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 1}},
       {{"art_Desc", "x"}},
       false},
      {"receipts modify operational with 302",
       181,
       'M',
       "",
       {301, 302},
       {{"art_OwnerSW", 1}, {"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 1}},
       {{"art_Desc", "x"}},
       true},
      {"receipts line without its voucher", 181, 'M', "TransesDS", {}, {}, {}, false},
      {"receipts delete",
       181,
       'D',
       "",
       {306},
       {{"art_OwnerSW", 1}, {"art_Dept", 1}, {"art_CheckerNum", 7}, {"art_State", 0}},
       {},
       true},
      {"receipts delete operational",
       181,
       'D',
       "",
       {306},
       {{"art_OwnerSW", 1}, {"art_Dept", 1}, {"art_CheckerNum", 7}, {"art_State", 1}},
       {},
       false},
      {"inventory header text",
       217,
       'M',
       "",
       {450},
       {{"art_OwnerSW", 2}, {"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 0}},
       {{"art_Desc", "x"}, {"art_Note", "y"}},
       true},
      {"inventory header date",
       217,
       'M',
       "",
       {450},
       {{"art_OwnerSW", 2}, {"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 0}},
       {{"art_Date", 45000}},
       false},
      {"inventory line without its voucher", 217, 'M', "TransesDS", {450, 451, 452, 460}, {}, {}, false},
      {"inventory line insert", 217, 'I', "TransesDS", {450, 451, 452, 460}, {}, {}, false},
      {"inventory delete",
       217,
       'D',
       "",
       {450, 451, 452, 460},
       {{"art_OwnerSW", 2}, {"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 0}},
       {},
       false},
      {"sales header other dept",
       280,
       'M',
       "",
       {608},
       {{"art_OwnerSW", 3}, {"art_Dept", 2}, {"art_InserterNum", 7}, {"art_State", 0}},
       {{"art_RefNum", 4}},
       false},
      {"sales header other dept with 618",
       280,
       'M',
       "",
       {608, 618},
       {{"art_OwnerSW", 3}, {"art_Dept", 2}, {"art_InserterNum", 7}, {"art_State", 0}},
       {{"art_RefNum", 4}},
       true},
      {"sales line delete", 280, 'D', "TransesDS", {608, 609, 610, 618}, {}, {}, false},
      {"payroll insert", 395, 'I', "", {872}, {}, {{"art_OwnerSW", 4}, {"art_Dept", 1}, {"art_State", 0}}, true},
      {"payroll delete others'",
       395,
       'D',
       "",
       {878},
       {{"art_OwnerSW", 4}, {"art_Dept", 1}, {"art_InserterNum", 5}, {"art_State", 0}},
       {},
       false},
      {"payroll delete others' with 880",
       395,
       'D',
       "",
       {878, 880},
       {{"art_OwnerSW", 4}, {"art_Dept", 1}, {"art_InserterNum", 5}, {"art_State", 0}},
       {},
       true},
  };
  for (const Case& k : cases) {
    Fixture f(k.Facilities);
    Row r;
    for (const auto& [name, v] : k.Old)
      r.oldV[QString::fromLatin1(name)] = v;
    for (const auto& [name, v] : k.New)
      r.newV[QString::fromLatin1(name)] = v;
    const QString source = QString::fromLatin1(k.Source);
    const bool got = k.Op == 'I'   ? f.eval.CanInsertRecord(k.DDId, source, r)
                     : k.Op == 'M' ? f.eval.CanModifyRecord(k.DDId, source, r)
                                   : f.eval.CanDeleteRecord(k.DDId, source, r);
    EXPECT_EQ(got, k.Allowed) << k.Name;
  }
  // Read by each module's view facility, from _Arts only; the lines of all
  // four are the voucher's lines.
  const std::pair<int, int> reads[] = {{181, 298}, {217, 449}, {280, 607}, {395, 870}};
  for (const auto& [ddId, facility] : reads) {
    Fixture without({101}), with({facility});
    EXPECT_FALSE(without.eval.CanGetRecords(ddId)) << ddId;
    EXPECT_TRUE(with.eval.CanGetRecords(ddId)) << ddId;
    EXPECT_TRUE(with.eval.CheckDDId(ddId, "_Arts")) << ddId;
    // The lines table is refused as the definition's own table and accepted just below as the
    // detail under TransesDS.
    EXPECT_FALSE(with.eval.CheckDDId(ddId, "_Transes")) << ddId;
    EXPECT_TRUE(with.eval.CheckDetailTable(ddId, "TransesDS", "_Transes")) << ddId;
    EXPECT_TRUE(TAccRequestEval::FiltersDeniedVouchers(ddId)) << ddId;
  }
}

// An inventory or sales voucher's lines come from its sheet: through the
// voucher's definition a line may change its description and its order
// only, and only under its own voucher that the caller may change. Every
// other column of the line as the schema creates it is refused.
TEST(TAccRequestEval, SheetVoucherLinesChangeOnlyTheirDescriptions) {
  Row voucher;
  voucher.oldV = {{"art_Key", 10}, {"art_OwnerSW", 2}, {"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 0}};
  // A stored line of voucher 10 with one new value. Leaving out the master gives a line that
  // arrived without its voucher.
  auto line = [&](const char* column, const QVariant& value, const Row* master = nullptr) {
    Row r;
    r.oldV = {{"tr_Key", 100}, {"tr_ArtKey", 10}};
    r.newV[QString::fromLatin1(column)] = value;
    r.master = master;
    return r;
  };
  Fixture f({450});
  const QString lines = QStringLiteral("TransesDS");
  EXPECT_TRUE(f.eval.CanModifyRecord(217, lines, line("tr_Desc", "x", &voucher)));
  EXPECT_FALSE(f.eval.CanModifyRecord(217, lines, line("tr_Desc", "x"))) << "no voucher";
  Row other = line("tr_Desc", "x", &voucher);
  // The stored voucher key 11 differs from the master's art_Key 10, although the change itself
  // would be allowed.
  other.oldV["tr_ArtKey"] = 11;
  EXPECT_FALSE(f.eval.CanModifyRecord(217, lines, other)) << "a line of another voucher";
  EXPECT_FALSE(f.eval.CanModifyRecord(280, lines, line("tr_Desc", "x", &voucher))) << "an inventory voucher as sales";
  // The master voucher is judged by the rule of a header change, so the line is refused when 450
  // is missing, whatever else is held.
  EXPECT_FALSE(Fixture({451, 452, 460}).eval.CanModifyRecord(217, lines, line("tr_Desc", "x", &voucher)))
      << "without 450";
  EXPECT_FALSE(f.eval.CanInsertRecord(217, lines, line("tr_Desc", "x", &voucher)));
  EXPECT_FALSE(f.eval.CanDeleteRecord(217, lines, line("tr_Desc", "x", &voucher)));

  // The columns of the stored line, read from the creating script.
  const QByteArray src = qgetenv("VIVUR_TEST_SRC");
  // Fatal, as the path below is built from this variable and nothing after it could be checked.
  ASSERT_FALSE(src.isEmpty()) << "run through ctest";
  QFile schema(QString::fromLocal8Bit(src) + QStringLiteral("/../../server/schema/base.sql"));
  ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(schema.readAll());
  const int from = text.indexOf(QStringLiteral("CREATE TABLE _Transes ("));
  ASSERT_GE(from, 0);
  // Cuts the text down to this one statement, up to the line that begins with GO, so that columns
  // of other tables do not count.
  const QString body = text.mid(from, text.indexOf(QStringLiteral("\nGO"), from) - from);
  QStringList columns;
  // Matches a name followed by a space and a type in capitals or an opening brace, as in "tr_Key
  // INT"; names listed with commas or brackets after them are passed over.
  static const QRegularExpression name(QStringLiteral("\\b(tr_\\w+) [A-Z{]"));
  for (auto it = name.globalMatch(body); it.hasNext();) {
    const QString c = it.next().captured(1);
    // A name may match more than once in the statement and is tested once.
    if (!columns.contains(c))
      columns << c;
  }
  // A change in the script's layout could leave the pattern with few matches or none, and the loop
  // below would then pass without testing much.
  ASSERT_GT(columns.size(), 40);
  for (const QString& c : columns) {
    const bool writable = c == QLatin1String("tr_Desc") || c == QLatin1String("tr_Order");
    // The value 1 differs from what the line stores in every column, so each write counts as a
    // real change. A column added to the table later is expected to be refused until it is named
    // above.
    EXPECT_EQ(f.eval.CanModifyRecord(217, lines, line(c.toLatin1().constData(), 1, &voucher)), writable)
        << c.toStdString();
  }
}

// A receipt and payment voucher's line made by a cost sheet is not deleted
// and keeps its account, details, amounts and sheet; its description and
// order, and every other line, stay the voucher's to change.
TEST(TAccRequestEval, ReceiptVoucherCostLinesAreKept) {
  // Amounts as the server reads them: money.
  auto money = [](int units) { return VarFromCurr(Currency(units)); };
  Row voucher;
  voucher.oldV = {{"art_Key", 10}, {"art_OwnerSW", 1}, {"art_Dept", 1}, {"art_InserterNum", 7}, {"art_State", 0}};
  // A sheet key of 8 marks a line made by a cost sheet. A null column name leaves the line without
  // new values, which is the form a delete needs.
  auto line = [&](const QVariant& sheet, const char* column, const QVariant& value) {
    Row r;
    r.oldV = {{"tr_Key", 100},       {"tr_ArtKey", 10}, {"tr_CostArtKey", sheet}, {"tr_AccKey", 5},
              {"tr_Det1Key", QVariant()}, {"tr_Deb", money(1000)}, {"tr_Cre", money(0)}};
    if (column)
      r.newV[QString::fromLatin1(column)] = value;
    r.master = &voucher;
    return r;
  };
  Fixture f({301, 306});
  const QString lines = QStringLiteral("TransesDS");
  // Kept tells whether the change is allowed on a line with a sheet. Writing the stored 1000 or
  // account 5 again passes because nothing differs; 1500 or account 6 does not. Emptying
  // tr_CostArtKey is refused too, or a line could first be cut from its sheet and then edited
  // freely.
  const struct {
    const char* Column;
    QVariant Value;
    bool Kept;
  } changes[] = {
      {"tr_Desc", "x", true},          {"tr_Order", 2048, true},  {"tr_Deb", money(1000), true},
      {"tr_Deb", money(1500), false},  {"tr_Cre", money(10), false}, {"tr_AccKey", 6, false},
      {"tr_AccKey", 5, true},
      {"tr_Det1Key", 3, false},        {"tr_Det5Key", 3, false},  {"tr_Curr", 2, false},
      {"tr_CurrAmount", 4, false},     {"tr_CostArtKey", QVariant(), false},
  };
  for (const auto& c : changes) {
    EXPECT_EQ(f.eval.CanModifyRecord(181, lines, line(8, c.Column, c.Value)), c.Kept) << c.Column;
    // A null sheet key and 0 both mean that no sheet made the line, and the same changes all pass.
    EXPECT_TRUE(f.eval.CanModifyRecord(181, lines, line(QVariant(), c.Column, c.Value))) << "no sheet: " << c.Column;
    EXPECT_TRUE(f.eval.CanModifyRecord(181, lines, line(0, c.Column, c.Value))) << "sheet 0: " << c.Column;
  }
  // 306 allows deleting from this voucher, as the next line shows, so the refusal comes from the
  // sheet key.
  EXPECT_FALSE(f.eval.CanDeleteRecord(181, lines, line(8, nullptr, {})));
  EXPECT_TRUE(f.eval.CanDeleteRecord(181, lines, line(QVariant(), nullptr, {})));
  // A line carried by another voucher's delta is not this voucher's.
  Row stray = line(QVariant(), "tr_Desc", "x");
  stray.oldV["tr_ArtKey"] = 11;
  EXPECT_FALSE(f.eval.CanModifyRecord(181, lines, stray));
}

// The operation centres and the receipt and payment entities: read with
// the list's facility; each change with its own and full use of receipts
// and payments.
TEST(TAccRequestEval, CentresAndEntitiesNeedFullUseOfReceiptsAndPayments) {
  // One facility, define, serves both insert and change; delete has its own.
  const struct { int ddId, view, define, del; } lists[] = {{155, 324, 325, 326}, {156, 327, 328, 329}};
  const Row row;
  for (const auto& l : lists) {
    for (int level : {2, 3}) {
      Fixture f({l.view, l.define, l.del});
      // Index 1 is the level of receipts and payments. The fixture itself sets index 0,
      // accounting, which stays at 3 and does not help here.
      f.eval.SetSWLevel(1, (unsigned char)level);
      // Reading is allowed at both levels; what level 2 takes away is writing.
      EXPECT_TRUE(f.eval.CanGetRecords(l.ddId)) << l.ddId;
      EXPECT_EQ(f.eval.CanInsertRecord(l.ddId, "", row), level == 3) << l.ddId << " " << level;
      EXPECT_EQ(f.eval.CanModifyRecord(l.ddId, "", row), level == 3) << l.ddId << " " << level;
      EXPECT_EQ(f.eval.CanDeleteRecord(l.ddId, "", row), level == 3) << l.ddId << " " << level;
    }
    Fixture viewOnly({l.view});
    // Full use is given on purpose, so that the missing facilities are what refuses the writes.
    viewOnly.eval.SetSWLevel(1, 3);
    EXPECT_FALSE(viewOnly.eval.CanInsertRecord(l.ddId, "", row)) << l.ddId;
    EXPECT_FALSE(viewOnly.eval.CanDeleteRecord(l.ddId, "", row)) << l.ddId;
    Fixture none({});
    EXPECT_FALSE(none.eval.CanGetRecords(l.ddId)) << l.ddId;
  }
}

// A rule's atom of no known form grants nothing: a mistyped atom once read
// as facility 0, which every user holds.
TEST(TAccRequestEval, AnAtomThatIsNoFacilityNumberGrantsNothing) {
  // Says yes to any number, so a refusal below can come from nothing but the reading of the atom:
  // "12x" must not pass as 12, nor "-3" or "0" as a number to ask about.
  const auto holdsAll = [](int) { return true; };
  for (const char* atom : {"", "0", "-3", "ful2", "12x", "I-mat ", "x"})
    EXPECT_FALSE(TAccRequestEval::FacilityAtomAllows(QString::fromLatin1(atom), holdsAll)) << atom;
  EXPECT_TRUE(TAccRequestEval::FacilityAtomAllows(QStringLiteral("432"), holdsAll));
  // A well-formed number is handed on, and the callback's answer for 432 decides.
  EXPECT_FALSE(TAccRequestEval::FacilityAtomAllows(QStringLiteral("432"), [](int f) { return f != 432; }));
}

// The server's check of a centre put on a written row: the code of the
// stored centre must lie under one of the user's centres (kind 103); no
// entry allows none, an entry without a code or the owner all; a row
// without a centre passes, a centre that is not stored does not.
TEST(TAccRequestEval, ACentreOnAWrittenRowMustBeOneOfTheUsersCentres) {
  // Stored centres by key with their codes, where a code lies under another when it begins with
  // it: "0102" is under "01" and "0301" under "03".
  struct CentreRows : TDeltaRowValues {
    QMap<qint64, QString> codes{{1, "01"}, {2, "0102"}, {3, "02"}, {4, "0301"}, {5, "03"}};
    QVariant OldValue(const QString&) const override { return {}; }
    bool NewValue(const QString&, QVariant&) const override { return false; }
    QVariant Lookup(const QString& sql, const QVariantList& params) const override {
      // Checked within the lookup, so a change of the evaluator's query fails here instead of
      // passing as a centre that is not stored.
      EXPECT_TRUE(sql.contains(QLatin1String("from _InvCenters where ic_Key = ?"))) << sql.toStdString();
      const qint64 key = params.value(0).toLongLong();
      // An unknown key returns an invalid variant, which is how a centre that is not stored
      // reaches the evaluator.
      return codes.contains(key) ? QVariant(codes.value(key)) : QVariant();
    }
  } rows;
  struct Case {
    const char* name;
    // A comma separates the codes and "-" stands for a single entry with an empty code, which
    // could not be told from having no entry otherwise.
    const char* entries;  // the user's centre entries, "" for none
    bool owner;
    QVariant key;
    bool allowed;
  } cases[] = {
      {"under the first entry", "01,03", false, 2, true},
      {"the entry itself", "01,03", false, 5, true},
      {"under the second entry", "01,03", false, 4, true},
      {"outside the entries", "01,03", false, 3, false},
      {"not stored", "01,03", false, 9, false},
      {"no centre", "01,03", false, QVariant(), true},
      {"centre 0", "01,03", false, 0, true},
      {"no entry at all", "", false, 1, false},
      {"an entry without a code", "-", false, 3, true},
      {"the owner", "", true, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No facility is granted, so the answer rests on the centre entries and the owner flag.
    Fixture f({});
    f.eval.UserInf().IsOwner = c.owner;
    const QString entries = QString::fromLatin1(c.entries);
    if (entries == QLatin1String("-"))
      f.eval.UserInf().AddAuxItem(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, QString()));
    else if (!entries.isEmpty())
      for (const QString& code : entries.split(QLatin1Char(',')))
        f.eval.UserInf().AddAuxItem(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, code));
    EXPECT_EQ(f.eval.MayUseInvCenter(rows, c.key), c.allowed);
  }
}

// The inventory reports (220 to 238) withhold the sheets' amounts from a
// user without 378, through their tables and the sheets' lines view; any
// other definition, and a holder of 378, withhold nothing.
TEST(TAccRequestEval, InventoryReportsWithholdAmountsWithout378) {
  // Tests both ends of the range and one inside it, then 219 and 239 just outside, so a bound off
  // by one shows up.
  struct Case {
    int ddId;
    bool has378;
    bool withheld;
  } cases[] = {
      {220, false, true}, {229, false, true},  {238, false, true},  {220, true, false},
      {238, true, false}, {219, false, false}, {239, false, false}, {215, false, false},
  };
  for (const Case& c : cases) {
    // 396 is held either way, which leaves 378 as the difference. The type is written out because
    // a bare braced list cannot be a branch of the conditional operator.
    Fixture f(c.has378 ? std::initializer_list<int>{378, 396} : std::initializer_list<int>{396});
    const QStringList columns = f.eval.WithheldColumns(c.ddId);
    EXPECT_EQ(!columns.isEmpty(), c.withheld) << c.ddId << " " << c.has378;
    // The names are a table or view with its column, and the price is expected under both the
    // table and the view, or it could still be read through the other one. More columns than these
    // four may be withheld.
    if (c.withheld)
      for (const char* column :
           {"_InvTranses.itr_Price", "_Transes.tr_Deb", "_Transes.tr_Cre", "nv_InvTranses.itr_Price"})
        EXPECT_TRUE(columns.contains(QString::fromLatin1(column))) << c.ddId << " " << column;
  }
}
