// The centre tree's requests as the tree screen sends them, in process and
// over vivur-server, on both backends: each result read back from the
// database, codes re-formed below every changed row, and the refusals (a
// parent below the centre itself, a number taken, a used centre, a missing
// facility or full use, a centre outside the caller's list) leaving the
// tree as it was.
#include "CentreRightsFixture.h"
#include "core/AccSrvErrorsU.h"
#include "inventory/base/InvCenterRequests.h"
#include "server/AccTreeProcs.h"
#include "server/AccUserSessions.h"
#include "server/DefinitionProviders.h"

#include <functional>

namespace {

// The requests this module answers; the recorder of the fixture answers
// only the others.
const std::vector<int> kCentreReqs = {165, 166, 167, 168, 190, 219, 220, 232, 238};

class InvCenterReqs : public CentreRightsTest {
 protected:
  void SetUp() override {
    CentreRightsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    levels(3, 0);
    // 01 > 0101 > 010101, 010102; 01 > 0102; 02 > 0201; 03 (a group without children).
    a = centre(0, 1, "A", 2, 5);
    a1 = centre(a, 1, "A1", 2, 5);
    a11 = centre(a1, 1, "A11", 0, 5);
    a12 = centre(a1, 2, "A12", 0, 5);
    a2 = centre(a, 2, "A2", 0, 5);
    b = centre(0, 2, "B", 2, 2);
    b1 = centre(b, 1, "B1", 0, 2);
    c = centre(0, 3, "C", 2, 8);
    allowCentres({QVariant()});
  }
  std::vector<int> ownRequests() const override { return kCentreReqs; }

  // A centre with its code formed here as the rule forms it (two digits a level).
  int centre(int parent, int num, const char* name, int cdc, int roles) {
    const QString code = (parent ? codeOf(parent) : QString()) + QStringLiteral("%1").arg(num, 2, 10, QLatin1Char('0'));
    conn->execute(
        QStringLiteral("insert into _InvCenters (ic_ParentKey, ic_Num, ic_Code, ic_Level, ic_CDC, ic_Name, ic_Roles) "
                       "values (?, ?, ?, ?, ?, ?, ?)"),
        {parent ? DbValue(parent) : DbValue(), DbValue(num), DbValue(code), DbValue(int(code.size() / 2)), DbValue(cdc),
         DbValue(QString::fromLatin1(name)), DbValue(roles)});
    return number(QStringLiteral("select ic_Key from _InvCenters where ic_Code = ?"), {DbValue(code)});
  }
  QString codeOf(int key) {
    return conn->scalar(QStringLiteral("select ic_Code from _InvCenters where ic_Key = ?"), {DbValue(key)}).toString();
  }
  // Every centre as "name=code", in code order.
  QString tree() { return treeRows("ic", "_InvCenters"); }

  int a = 0, a1 = 0, a11 = 0, a12 = 0, a2 = 0, b = 0, b1 = 0, c = 0;
};

const QString kStartTree =
    QStringLiteral("A=01/1 A1=0101/2 A11=010101/3 A12=010102/3 A2=0102/2 B=02/1 B1=0201/2 C=03/1");

// Three centres moved one after the other, the second refused (its number is
// taken under the target): the first and the third move with their
// subtrees re-coded; a group under its own child is refused.
TEST_P(InvCenterReqs, MovesReCodeTheSubtreeAndRefuseAParentBelowTheCentre) {
  ASSERT_EQ(tree(), kStartTree);
  EXPECT_TRUE(ok([&] { app->ChangeInvCenterParent(a1, c); }));
  EXPECT_FALSE(errorOf([&] { app->ChangeInvCenterParent(b1, c); }).isEmpty()) << "number 1 is taken under C";
  EXPECT_TRUE(ok([&] { app->ChangeInvCenterParent(a2, c); }));
  EXPECT_EQ(tree(), QStringLiteral("A=01/1 B=02/1 B1=0201/2 C=03/1 A1=0301/2 A11=030101/3 A12=030102/3 A2=0302/2"));
  const QString before = tree();
  EXPECT_FALSE(errorOf([&] { app->ChangeInvCenterParent(c, a11); }).isEmpty());
  EXPECT_FALSE(errorOf([&] { app->ChangeInvCenterParent(c, c); }).isEmpty());
  EXPECT_EQ(tree(), before);
  // To the first level (the root sent as -1), where number 1 is A's.
  EXPECT_FALSE(errorOf([&] { app->ChangeInvCenterParent(a11, -1); }).isEmpty());
  EXPECT_EQ(tree(), before);
}

// A copy carries the detail, roles, group and credit only when asked, and
// the subtree only with Chl; copied under the centre's own subtree it does
// not copy its copies.
TEST_P(InvCenterReqs, CopiesCarryOnlyTheChosenData) {
  const int det = detail(0, 7, "d", 0);
  conn->execute(QStringLiteral("insert into _SalesCalcGroups (scg_Code, scg_Name) values (4, 'g')"));
  const int scg = number(QStringLiteral("select scg_Key from _SalesCalcGroups"));
  conn->execute(
      QStringLiteral("update _InvCenters set ic_DetKey = ?, ic_SalesCalcGroupKey = ?, ic_SalesCredit = 25000, "
                     "ic_SalesDebSide = 1 where ic_Key in (?, ?)"),
      {DbValue(det), DbValue(scg), DbValue(a1), DbValue(a11)});
  struct Case {
    const char* what;
    bool chl, det, role, scg, cre;
    int rows;
    const char* values;  // of the copy of A1: detail copied, roles, group copied, credit copied
  } cases[] = {
      {"nothing", false, false, false, false, false, 1, "0 8 0 0"},
      {"children and roles", true, false, true, false, false, 3, "0 5 0 0"},
      {"all", true, true, true, true, true, 3, "1 5 1 1"},
  };
  for (const Case& k : cases) {
    for (int level : {3, 2})
      conn->execute(QStringLiteral("delete from _InvCenters where ic_Code like '03%' and ic_Level = ?"),
                    {DbValue(level)});
    EXPECT_TRUE(ok([&] { app->CopyInvCenter(a1, c, k.chl, k.det, k.role, k.scg, k.cre); })) << k.what;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters where ic_Code like '03%' and ic_Level > 1")),
              k.rows)
        << k.what;
    auto cur =
        conn->query(QStringLiteral("select ic_DetKey, ic_Roles, ic_SalesCalcGroupKey, ic_SalesCredit, ic_Name, "
                                   "ic_Level from _InvCenters where ic_Code = '0301'"));
    ASSERT_TRUE(cur->next()) << k.what;
    const QString values = QStringLiteral("%1 %2 %3 %4")
                               .arg(cur->value(0).toInt() == det ? 1 : 0)
                               .arg(cur->value(1).toInt())
                               .arg(cur->value(2).toInt() == scg ? 1 : 0)
                               .arg(cur->value(3).isNull() ? 0 : 1);
    EXPECT_EQ(values, QString::fromLatin1(k.values)) << k.what;
    EXPECT_EQ(cur->value(4).toString(), QStringLiteral("A1"));
    EXPECT_EQ(cur->value(5).toInt(), 2);
  }
  EXPECT_EQ(
      codeOf(number(QStringLiteral("select ic_Key from _InvCenters where ic_Name = 'A11' and ic_Code like '03%'"))),
      QStringLiteral("030101"));
  // B with its child under B1's sibling place: B1 is a leaf, so under B.
  conn->execute(QStringLiteral("update _InvCenters set ic_CDC = 2 where ic_Key = ?"), {DbValue(b1)});
  EXPECT_TRUE(ok([&] { app->CopyInvCenter(b, b1, true, false, false, false, false); }));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters where ic_Code like '02%'")), 4)
      << "B, B1 and one copy of each";
  EXPECT_EQ(codeOf(number(QStringLiteral("select max(ic_Key) from _InvCenters"))), QStringLiteral("02010201"));
}

// A subtree is deleted whole; a used centre anywhere in it refuses the
// request and nothing is deleted.
TEST_P(InvCenterReqs, DeletesTheSubtreeOrNothing) {
  conn->execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (91, 'k')"));
  conn->execute(
      QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept, ipart_InvCenterKey) "
                     "select ipak_Key, ?, 1, ? from _InvPreArtKinds"),
      {DbValue::fromDateTime(EncodeDate(2024, 1, 1)), DbValue(a12)});
  EXPECT_FALSE(errorOf([&] { app->DeleteInvCenter(a); }).isEmpty());
  EXPECT_EQ(tree(), kStartTree);
  EXPECT_TRUE(ok([&] { app->DeleteInvCenter(b); }));
  EXPECT_EQ(tree(), QStringLiteral("A=01/1 A1=0101/2 A11=010101/3 A12=010102/3 A2=0102/2 C=03/1"));
  conn->execute(QStringLiteral("delete from _InvPreArts"));
  EXPECT_TRUE(ok([&] { app->DeleteInvCenter(a1); }));
  EXPECT_EQ(tree(), QStringLiteral("A=01/1 A2=0102/2 C=03/1"));
}

// The detail, group and roles reach every centre of the subtree and no other.
TEST_P(InvCenterReqs, SubtreeAssignmentsReachTheWholeSubtreeOnly) {
  const int det = detail(0, 7, "d", 0);
  conn->execute(QStringLiteral("insert into _SalesCalcGroups (scg_Code, scg_Name) values (4, 'g')"));
  const int scg = number(QStringLiteral("select scg_Key from _SalesCalcGroups"));
  struct Case {
    const char* column;
    int value;
    std::function<void()> send;
  } cases[] = {
      {"ic_DetKey", det, [&] { app->SetInvCenterDet(a1, det); }},
      {"ic_SalesCalcGroupKey", scg, [&] { app->SetInvCenterSCG(a1, scg); }},
      {"ic_Roles", 33, [&] { app->SetInvCenterRoles(a1, 33); }},
  };
  for (const Case& k : cases) {
    EXPECT_TRUE(ok(k.send)) << k.column;
    const QString names =
        conn->scalar(QStringLiteral("select count(*) from _InvCenters where %1 = ?").arg(QLatin1String(k.column)),
                     {DbValue(k.value)})
            .toString();
    EXPECT_EQ(names, QStringLiteral("3")) << k.column << ": A1, A11 and A12";
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters where ic_Key in (?, ?) and %1 = ?")
                         .arg(QLatin1String(k.column)),
                     {DbValue(a), DbValue(a2), DbValue(k.value)}),
              0)
        << k.column;
  }
  // Roles beyond the six bits are refused for the whole subtree.
  EXPECT_FALSE(errorOf([&] { app->SetInvCenterRoles(a1, 64); }).isEmpty());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters where ic_Roles = 33")), 3);
}

// Operational details become centres of their numbers; the existing ones
// stay, a group centre on a detail's number or a number too wide for the
// group refuses the whole copy.
TEST_P(InvCenterReqs, DetailsBecomeCentresOfTheirNumbers) {
  const int group = detail(0, 5, "dg", 2);
  const int sub = detail(group, 9, "sub", 2);  // a group detail: never copied
  detail(sub, 1, "deep", 0);
  for (int n : {1, 2, 3})
    detail(group, n, QStringLiteral("d%1").arg(n).toLatin1().constData(), 0);
  const int empty = detail(0, 6, "empty", 2);
  EXPECT_FALSE(errorOf([&] { app->MakeInvCentersFromDets(empty, c); }).isEmpty());
  centre(c, 2, "existing", 0, 8);
  EXPECT_TRUE(ok([&] { app->MakeInvCentersFromDets(group, c); }));
  EXPECT_EQ(tree().section(QStringLiteral("C=03/1"), 1).trimmed(),
            QStringLiteral("d1=0301/2 existing=0302/2 d3=0303/2"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters inner join _Dets on ic_DetKey = det_Key and "
                                  "det_Num = ic_Num where ic_ParentKey = ? and ic_Roles = 8"),
                   {DbValue(c)}),
            2);
  // A group centre on number 1 under B; a detail number wider than one digit.
  conn->execute(QStringLiteral("update _InvCenters set ic_CDC = 2 where ic_Key = ?"), {DbValue(b1)});
  const QString before = tree();
  EXPECT_FALSE(errorOf([&] { app->MakeInvCentersFromDets(group, b); }).isEmpty());
  EXPECT_EQ(tree(), before);
  conn->execute(QStringLiteral("update _InvCenters set ic_CDC = 0 where ic_Key = ?"), {DbValue(b1)});
  detail(group, 12, "d12", 0);
  conn->execute(QStringLiteral("update _InvCenters set ic_CDC = 1 where ic_Key = ?"), {DbValue(a)});
  conn->execute(
      QStringLiteral(
          "delete from _InvCenters where ic_ParentKey in (select ic_Key from _InvCenters where ic_ParentKey = ?)"),
      {DbValue(a)});
  conn->execute(QStringLiteral("delete from _InvCenters where ic_ParentKey = ?"), {DbValue(a)});
  const QString flat = tree();
  EXPECT_FALSE(errorOf([&] { app->MakeInvCentersFromDets(group, a); }).isEmpty()) << "12 in one digit";
  EXPECT_EQ(tree(), flat);
}

// Children numbered from the start in code order; the grandchildren's codes follow.
TEST_P(InvCenterReqs, RenumberingReFormsTheCodesBelow) {
  centre(a12, 4, "A124", 0, 5);
  conn->execute(QStringLiteral("update _InvCenters set ic_CDC = 2 where ic_Key = ?"), {DbValue(a12)});
  EXPECT_TRUE(ok([&] { app->RenumberChildren(238, a1, 1 + 6); }));
  EXPECT_EQ(
      tree(),
      QStringLiteral("A=01/1 A1=0101/2 A11=010107/3 A12=010108/3 A124=01010804/4 A2=0102/2 B=02/1 B1=0201/2 C=03/1"));
  // The numbers given are 1 and 2 again: free numbers in between keep the
  // unique index quiet.
  EXPECT_TRUE(ok([&] { app->RenumberChildren(238, a1, 2); }));
  EXPECT_EQ(codeOf(a12), QStringLiteral("010103"));
}

// Every request needs its facility and full use of inventory or sales, and
// each centre it names must be in the caller's list.
TEST_P(InvCenterReqs, TheServerJudgesEveryRequestWithTheCallersRights) {
  const int det = detail(0, 7, "d", 0);
  struct Req {
    int facility;
    std::function<void()> send;
  } reqs[] = {
      {551, [&] { app->ChangeInvCenterParent(a2, b); }},
      {552, [&] { app->CopyInvCenter(a2, b, false, false, false, false, false); }},
      {553, [&] { app->DeleteInvCenter(a2); }},
      {554, [&] { app->SetInvCenterDet(a2, det); }},
      {633, [&] { app->SetInvCenterSCG(a2, 0); }},
      {634, [&] { app->SetInvCenterRoles(a2, 1); }},
      {836, [&] { app->MakeInvCentersFromDets(det, a2); }},
      {846, [&] { app->RenumberChildren(238, a, 5); }},
  };
  const QString denied = QString::fromUtf8(SAccessLevelError);
  auto refused = [&](const Req& r) {
    const QString e = errorOf(r.send);
    return e.contains(denied) || e.contains(QString::fromUtf8("دستيابي"));
  };
  for (const Req& r : reqs) {
    withoutFacilities({r.facility});
    EXPECT_TRUE(refused(r)) << r.facility;
    withoutFacilities({});
    levels(2, 2);
    EXPECT_TRUE(refused(r)) << r.facility << " without full use";
    levels(3, 0);
    EXPECT_EQ(tree(), kStartTree) << r.facility;
  }
  // Restricted to B: A's centres and moves into A are refused, B's own pass.
  allowCentres({b});
  EXPECT_TRUE(refused(reqs[2]));
  EXPECT_TRUE(refused({0, [&] { app->ChangeInvCenterParent(b1, a); }}));
  EXPECT_TRUE(refused({0, [&] { app->ChangeInvCenterParent(a2, b); }}));
  EXPECT_EQ(tree(), kStartTree);
  EXPECT_TRUE(ok([&] { app->SetInvCenterRoles(b, 4); }));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters where ic_Roles = 4")), 2);
  EXPECT_TRUE(ok([&] { app->DeleteInvCenter(b1); }));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters where ic_Key = ?"), {DbValue(b1)}), 0);
}

// 190 takes the centre off every user's list, and only that centre.
TEST_P(InvCenterReqs, UnlinkingRemovesOnlyTheCentresUserRows) {
  allowCentres({a, b});
  auto send = [&](int key) {
    auto doc = app->CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("InvCenterKey"), key);
    app->SendRequest(190, *doc);
  };
  withoutFacilities({7});
  EXPECT_FALSE(errorOf([&] { send(a); }).isEmpty());
  withoutFacilities({});
  EXPECT_TRUE(ok([&] { send(a); }));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _UserInvCenter where ui_InvCenterKey = ?"), {DbValue(a)}), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _UserInvCenter where ui_InvCenterKey = ?"), {DbValue(b)}),
            number(QStringLiteral("select count(*) from _Users where u_IsGroup = 0")));
}

VIVUR_ACC_ROADS(InvCenterReqs);

}  // namespace
