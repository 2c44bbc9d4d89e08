// The goods tree's requests as the tree screen sends them, in process and
// over vivur-server, on both backends: each result read back from the
// database, codes re-formed below every changed row, and the refusals (a
// parent below the item itself, a number taken, a used item, a minor unit
// without a factor, a missing facility or full use) leaving the tree as it
// was.
#include "CentreRightsFixture.h"
#include "core/AccSrvErrorsU.h"
#include "inventory/base/MatTreeRequests.h"
#include "server/AccTreeProcs.h"

#include <functional>

namespace {

using namespace MatTreeRequests;

const std::vector<int> kMatReqs = {169, 170, 171, 172, 191, 211, 214, 215, 216, 217, 233, 237, 320};

class MatTreeReqs : public CentreRightsTest {
 protected:
  void SetUp() override {
    CentreRightsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    levels(3, 0);
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'u1'), (2, 'u2'), (3, 'u3')"));
    u1 = number(QStringLiteral("select ut_Num from _Units where ut_Code = 1"));
    u2 = number(QStringLiteral("select ut_Num from _Units where ut_Code = 2"));
    // 01 > 0101 > 010101, 010102; 01 > 0102; 02 > 0201; 03 (a group without children).
    a = mat(0, 1, "A", 2);
    a1 = mat(a, 1, "A1", 2);
    a11 = mat(a1, 1, "A11", 0);
    a12 = mat(a1, 2, "A12", 0);
    a2 = mat(a, 2, "A2", 0);
    b = mat(0, 2, "B", 2);
    b1 = mat(b, 1, "B1", 0);
    c = mat(0, 3, "C", 2);
  }
  std::vector<int> ownRequests() const override { return kMatReqs; }

  // An item with its code formed here as the rule forms it (two digits a level).
  int mat(int parent, int num, const char* name, int cdc) {
    const QString code = (parent ? codeOf(parent) : QString()) + QStringLiteral("%1").arg(num, 2, 10, QLatin1Char('0'));
    conn->execute(
        QStringLiteral("insert into _Mats (mat_ParentKey, mat_Num, mat_Code, mat_Level, mat_CDC, mat_Name, mat_Unit, "
                       "mat_IsService, mat_IsSellable) values (?, ?, ?, ?, ?, ?, ?, 1, 1)"),
        {parent ? DbValue(parent) : DbValue(), DbValue(num), DbValue(code), DbValue(int(code.size() / 2)), DbValue(cdc),
         DbValue(QString::fromLatin1(name)), DbValue(u1)});
    return number(QStringLiteral("select mat_Key from _Mats where mat_Code = ?"), {DbValue(code)});
  }
  QString codeOf(int key) {
    return conn->scalar(QStringLiteral("select mat_Code from _Mats where mat_Key = ?"), {DbValue(key)}).toString();
  }
  // Every item as "name=code/level", in code order.
  QString tree() { return treeRows("mat", "_Mats"); }
  int stock(int code) {
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (?, 's')"), {DbValue(code)});
    return number(QStringLiteral("select st_Key from _Stocks where st_Code = ?"), {DbValue(code)});
  }
  // 320 as the tree screen sends it.
  void minorUnit(int key, int unit, bool perMain, Currency factor, bool approx, bool modify, int tolerance) {
    auto doc = app->CreateRequestDoc();
    TDOMNode root = doc->documentElement();
    root.setAttribute(QStringLiteral("MatKey"), key);
    root.setAttribute(QStringLiteral("Unit"), unit);
    root.setAttribute(QStringLiteral("PerMain"), perMain ? 1 : 0);
    root.setAttribute(QStringLiteral("Factor"), factor);
    root.setAttribute(QStringLiteral("Approx"), approx ? 1 : 0);
    root.setAttribute(QStringLiteral("Modify"), modify ? 1 : 0);
    if (approx)
      root.setAttribute(QStringLiteral("Tolerance"), tolerance);
    app->SendRequest(MinorUnitReqNo, *doc);
  }
  void removeFromSets(int key) {
    auto doc = app->CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("MatKey"), key);
    app->SendRequest(RemoveFromSetsReqNo, *doc);
  }

  int u1 = 0, u2 = 0;
  int a = 0, a1 = 0, a11 = 0, a12 = 0, a2 = 0, b = 0, b1 = 0, c = 0;
};

const QString kMatStartTree =
    QStringLiteral("A=01/1 A1=0101/2 A11=010101/3 A12=010102/3 A2=0102/2 B=02/1 B1=0201/2 C=03/1");

// Three items moved one after the other, the second refused (its number is
// taken under the target): the first and the third move with their
// subtrees re-coded; a group under its own child or itself is refused.
TEST_P(MatTreeReqs, MovesReCodeTheSubtreeAndRefuseAParentBelowTheItem) {
  ASSERT_EQ(tree(), kMatStartTree);
  EXPECT_TRUE(ok([&] { app->ChangeMatParent(a1, c); }));
  EXPECT_FALSE(errorOf([&] { app->ChangeMatParent(b1, c); }).isEmpty()) << "number 1 is taken under C";
  EXPECT_TRUE(ok([&] { app->ChangeMatParent(a2, c); }));
  EXPECT_EQ(tree(), QStringLiteral("A=01/1 B=02/1 B1=0201/2 C=03/1 A1=0301/2 A11=030101/3 A12=030102/3 A2=0302/2"));
  const QString before = tree();
  EXPECT_FALSE(errorOf([&] { app->ChangeMatParent(c, a11); }).isEmpty());
  EXPECT_FALSE(errorOf([&] { app->ChangeMatParent(c, c); }).isEmpty());
  EXPECT_FALSE(errorOf([&] { app->ChangeMatParent(a11, -1); }).isEmpty()) << "number 1 is A's at the root";
  EXPECT_EQ(tree(), before);
}

// A copy carries the kind, sales detail and both patterns only when asked,
// the subtree only with Chl; copied under its own subtree it does not copy
// its copies.
TEST_P(MatTreeReqs, CopiesCarryOnlyTheChosenData) {
  const int det = detail(0, 7, "d", 0);
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (4, 'p')"));
  conn->execute(QStringLiteral("insert into _MatSalesFinPats (msfp_Code, msfp_Name) values (5, 'sp')"));
  const int pat = number(QStringLiteral("select mfp_Key from _MatFinPats"));
  const int spat = number(QStringLiteral("select msfp_Key from _MatSalesFinPats"));
  conn->execute(QStringLiteral("update _Mats set mat_SalesDetKey = ?, mat_FinPatKey = ?, mat_SalesFinPatKey = ?, "
                               "mat_IsService = 2, mat_PartNum = 'pn' where mat_Key in (?, ?)"),
                {DbValue(det), DbValue(pat), DbValue(spat), DbValue(a1), DbValue(a11)});
  struct Case {
    const char* what;
    bool kind, chl, det, pat, spat;
    int rows;
    const char* values;  // of the copy of A1: kind, detail, pattern, sales pattern copied
  } cases[] = {
      {"nothing", false, false, false, false, false, 1, "0 0 0 0"},
      {"children and kind", true, true, false, false, false, 3, "2 0 0 0"},
      {"all", true, true, true, true, true, 3, "2 1 1 1"},
  };
  for (const Case& k : cases) {
    for (int level : {3, 2})
      conn->execute(QStringLiteral("delete from _Mats where mat_Code like '03%' and mat_Level = ?"), {DbValue(level)});
    EXPECT_TRUE(ok([&] { app->CopyMat(a1, c, k.kind, k.chl, k.det, k.pat, k.spat); })) << k.what;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_Code like '03%' and mat_Level > 1")), k.rows)
        << k.what;
    auto cur = conn->query(
        QStringLiteral("select mat_IsService, mat_SalesDetKey, mat_FinPatKey, mat_SalesFinPatKey, mat_Name, mat_Level, "
                       "mat_PartNum, mat_Unit from _Mats where mat_Code = '0301'"));
    ASSERT_TRUE(cur->next()) << k.what;
    const QString values = QStringLiteral("%1 %2 %3 %4")
                               .arg(cur->value(0).toInt())
                               .arg(cur->value(1).toInt() == det ? 1 : 0)
                               .arg(cur->value(2).toInt() == pat ? 1 : 0)
                               .arg(cur->value(3).toInt() == spat ? 1 : 0);
    EXPECT_EQ(values, QString::fromLatin1(k.values)) << k.what;
    EXPECT_EQ(cur->value(4).toString(), QStringLiteral("A1"));
    EXPECT_EQ(cur->value(5).toInt(), 2);
    EXPECT_EQ(cur->value(6).toString(), QStringLiteral("pn"));
    EXPECT_EQ(cur->value(7).toInt(), u1);
  }
  // A1 with its subtree under its own child A12 (made a group): one copy of each.
  conn->execute(QStringLiteral("update _Mats set mat_CDC = 2 where mat_Key = ?"), {DbValue(a12)});
  EXPECT_TRUE(ok([&] { app->CopyMat(a1, a12, false, true, false, false, false); }));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_Code like '0101%'")), 3 + 3);
  EXPECT_EQ(codeOf(number(QStringLiteral("select max(mat_Key) from _Mats"))), QStringLiteral("0101020102"));
}

// A subtree is deleted whole; an item of it in a goods set refuses the
// request with the foreign key's text and nothing is deleted.
TEST_P(MatTreeReqs, DeletesTheSubtreeOrNothing) {
  conn->execute(QStringLiteral("insert into _MatSets (ms_Name) values ('set')"));
  conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey) select ms_Key, ? from _MatSets"),
                {DbValue(a12)});
  const QString refused = errorOf([&] { app->DeleteMat(a); });
  EXPECT_FALSE(refused.isEmpty());
  EXPECT_FALSE(refused.contains(QStringLiteral("FOREIGN KEY"), Qt::CaseInsensitive)) << refused.toStdString();
  EXPECT_EQ(tree(), kMatStartTree);
  EXPECT_TRUE(ok([&] { app->DeleteMat(b); }));
  EXPECT_EQ(tree(), QStringLiteral("A=01/1 A1=0101/2 A11=010101/3 A12=010102/3 A2=0102/2 C=03/1"));
  EXPECT_TRUE(ok([&] { removeFromSets(a12); }));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSetLines")), 0);
  EXPECT_TRUE(ok([&] { app->DeleteMat(a1); }));
  EXPECT_EQ(tree(), QStringLiteral("A=01/1 A2=0102/2 C=03/1"));
}

// The patterns, sales detail, kind and sellability reach every item of the
// subtree and no other; a kind outside 0-2 is refused for all of it.
TEST_P(MatTreeReqs, SubtreeAssignmentsReachTheWholeSubtreeOnly) {
  const int det = detail(0, 7, "d", 0);
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (4, 'p')"));
  conn->execute(QStringLiteral("insert into _MatSalesFinPats (msfp_Code, msfp_Name) values (5, 'sp')"));
  const int pat = number(QStringLiteral("select mfp_Key from _MatFinPats"));
  const int spat = number(QStringLiteral("select msfp_Key from _MatSalesFinPats"));
  struct Case {
    const char* column;
    int value;
    std::function<void()> send;
  } cases[] = {
      {"mat_FinPatKey", pat, [&] { app->SetMatFinPat(a1, pat); }},
      {"mat_SalesFinPatKey", spat, [&] { app->SetMatSalesFinPat(a1, spat); }},
      {"mat_SalesDetKey", det, [&] { app->SetMatSalesDet(a1, det); }},
      {"mat_IsService", 2, [&] { app->SetMatIsService(a1, 2); }},
      {"mat_IsSellable", 0, [&] { app->SetMatIsSellable(a1, false); }},
  };
  for (const Case& k : cases) {
    EXPECT_TRUE(ok(k.send)) << k.column;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where %1 = ?").arg(QLatin1String(k.column)),
                     {DbValue(k.value)}),
              3)
        << k.column << ": A1, A11 and A12";
  }
  EXPECT_FALSE(errorOf([&] { app->SetMatIsService(a1, 3); }).isEmpty());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_IsService = 2")), 3);
  EXPECT_TRUE(ok([&] { app->SetMatIsSellable(a1, true); }));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_IsSellable = 0")), 0);
}

// A warehouse relation given for a group reaches its operational items;
// given again it changes the place and adds no second row.
TEST_P(MatTreeReqs, StockRelationsReachTheOperationalItemsOnce) {
  const int st = stock(1);
  EXPECT_TRUE(ok([&] { app->SetMatStockLocation(a1, st, QStringLiteral("قفسه ۱")); }));
  EXPECT_TRUE(ok([&] { app->SetMatStockLocation(a12, st, QStringLiteral("قفسه ۲")); }));
  EXPECT_TRUE(ok([&] { app->SetMatStockLocation(b1, st, QString()); }));
  QStringList rows;
  auto cur =
      conn->query(QStringLiteral("select mat_Name, mst_Location from _MatStock inner join _Mats on "
                                 "mst_MatKey = mat_Key order by mat_Code"));
  while (cur->next())
    rows << cur->value(0).toString() + QLatin1Char('=') +
                (cur->value(1).isNull() ? QStringLiteral("null") : cur->value(1).toString());
  EXPECT_EQ(rows.join(QLatin1Char(' ')), QStringLiteral("A11=قفسه ۱ A12=قفسه ۲ B1=null"));
  EXPECT_FALSE(errorOf([&] { app->SetMatStockLocation(a2, st + 100, QString()); }).isEmpty());
}

// One minor unit: added to every operational item of a group, changed only
// with Modify, refused for a factor not above 0 or the main unit itself.
TEST_P(MatTreeReqs, MinorUnitsAreAddedOrModifiedAsAsked) {
  auto units = [&] {
    QStringList rows;
    auto cur =
        conn->query(QStringLiteral("select mat_Name, mmu_PerMainUnit, mmu_Factor, mmu_Approx, mmu_Tolerance "
                                   "from _MatMinorUnits inner join _Mats on mmu_MatKey = mat_Key "
                                   "order by mat_Code"));
    while (cur->next())
      rows << QStringLiteral("%1:%2,%3,%4,%5")
                  .arg(cur->value(0).toString())
                  .arg(cur->value(1).toInt())
                  .arg(cur->value(2).toCurrency().raw())
                  .arg(cur->value(3).toInt())
                  .arg(cur->value(4).toInt());
    return rows.join(QLatin1Char(' '));
  };
  EXPECT_TRUE(ok([&] { minorUnit(a1, u2, true, Currency::fromRaw(25000), false, false, 0); }));
  EXPECT_EQ(units(), QStringLiteral("A11:1,25000,0,0 A12:1,25000,0,0"));
  EXPECT_TRUE(ok([&] { minorUnit(a, u2, false, Currency::fromRaw(120000), true, false, 5); }));
  EXPECT_EQ(units(), QStringLiteral("A11:1,25000,0,0 A12:1,25000,0,0 A2:0,120000,1,5"));
  EXPECT_TRUE(ok([&] { minorUnit(a1, u2, false, Currency::fromRaw(30000), true, true, 10); }));
  EXPECT_EQ(units(), QStringLiteral("A11:0,30000,1,10 A12:0,30000,1,10 A2:0,120000,1,5"));
  const QString before = units();
  struct Refusal {
    const char* what;
    int unit;
    qint64 factor;
  } refusals[] = {{"factor 0", u2, 0}, {"negative factor", u2, -10000}, {"the main unit", u1, 10000}};
  for (const Refusal& r : refusals) {
    EXPECT_FALSE(errorOf([&] { minorUnit(a, r.unit, false, Currency::fromRaw(r.factor), false, true, 0); }).isEmpty())
        << r.what;
    EXPECT_EQ(units(), before) << r.what;
  }
}

// Operational details become items of their numbers under the group,
// taking its unit; the capacity of the group's digits and a group item on a
// detail's number refuse the whole copy.
TEST_P(MatTreeReqs, DetailsBecomeItemsOfTheirNumbers) {
  const int group = detail(0, 5, "dg", 3);
  for (int n : {1, 2, 3})
    detail(group, n, QStringLiteral("d%1").arg(n).toLatin1().constData(), 0);
  const int empty = detail(0, 6, "empty", 2);
  EXPECT_FALSE(errorOf([&] { app->MakeMatsFromDets(empty, c); }).isEmpty());
  mat(c, 2, "existing", 0);
  EXPECT_TRUE(ok([&] { app->MakeMatsFromDets(group, c); }));
  EXPECT_EQ(tree().section(QStringLiteral("C=03/1"), 1).trimmed(),
            QStringLiteral("d1=0301/2 existing=0302/2 d3=0303/2"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_ParentKey = ? and mat_Unit = ?"),
                   {DbValue(c), DbValue(u1)}),
            3);
  conn->execute(QStringLiteral("update _Mats set mat_CDC = 2 where mat_Key = ?"), {DbValue(b1)});
  const QString before = tree();
  EXPECT_FALSE(errorOf([&] { app->MakeMatsFromDets(group, b); }).isEmpty()) << "B1 is a group on number 1";
  EXPECT_EQ(tree(), before);
  // Number 123 under a group of two-digit children.
  detail(group, 123, "d123", 0);
  conn->execute(QStringLiteral("delete from _Mats where mat_ParentKey = ?"), {DbValue(c)});
  const QString flat = tree();
  EXPECT_FALSE(errorOf([&] { app->MakeMatsFromDets(group, c); }).isEmpty()) << "123 in two digits";
  EXPECT_EQ(tree(), flat);
}

// Children numbered from the start in code order; the grandchildren's codes follow.
TEST_P(MatTreeReqs, RenumberingReFormsTheCodesBelow) {
  EXPECT_TRUE(ok([&] { app->RenumberChildren(RenumberReqNo, a, 5); }));
  EXPECT_EQ(tree(), QStringLiteral("A=01/1 A1=0105/2 A11=010501/3 A12=010502/3 A2=0106/2 B=02/1 B1=0201/2 C=03/1"));
  EXPECT_FALSE(errorOf([&] { app->RenumberChildren(RenumberReqNo, a, 99); }).isEmpty()) << "100 in two digits";
  EXPECT_EQ(codeOf(a2), QStringLiteral("0106"));
}

// Every request needs its facility and full use of inventory or sales.
TEST_P(MatTreeReqs, TheServerJudgesEveryRequestWithTheCallersRights) {
  const int det = detail(0, 7, "d", 0);
  const int st = stock(1);
  struct Req {
    int facility;
    std::function<void()> send;
  } reqs[] = {
      {FacMove, [&] { app->ChangeMatParent(a2, b); }},
      {FacCopy, [&] { app->CopyMat(a2, b, false, false, false, false, false); }},
      {FacDelete, [&] { app->DeleteMat(a2); }},
      {FacSetFinPat, [&] { app->SetMatFinPat(a2, 0); }},
      {FacSetSalesFinPat, [&] { app->SetMatSalesFinPat(a2, 0); }},
      {FacSetSalesDet, [&] { app->SetMatSalesDet(a2, det); }},
      {FacSetIsService, [&] { app->SetMatIsService(a2, 2); }},
      {FacSetIsSellable, [&] { app->SetMatIsSellable(a2, false); }},
      {FacStockRel, [&] { app->SetMatStockLocation(a2, st, QString()); }},
      {FacDetsToMats, [&] { app->MakeMatsFromDets(det, a2); }},
      {FacRenumber, [&] { app->RenumberChildren(RenumberReqNo, a, 5); }},
      {FacMinorUnit, [&] { minorUnit(a2, u2, true, Currency::fromRaw(10000), false, false, 0); }},
      {FacRemoveFromSets, [&] { removeFromSets(a2); }},
  };
  const QString denied = QString::fromUtf8(SAccessLevelError);
  auto refused = [&](const Req& r) {
    const QString e = errorOf(r.send);
    return e.contains(denied) || e.contains(QString::fromUtf8("دستيابي"));
  };
  auto state = [&] {
    return tree() + QString::number(number(QStringLiteral("select count(*) from _MatStock"))) +
           QString::number(number(QStringLiteral("select count(*) from _MatMinorUnits"))) +
           QString::number(number(QStringLiteral("select count(*) from _Mats where mat_IsService <> 1 or "
                                                 "mat_IsSellable <> 1 or mat_SalesDetKey is not null")));
  };
  const QString start = state();
  for (const Req& r : reqs) {
    withoutFacilities({r.facility});
    EXPECT_TRUE(refused(r)) << r.facility;
    withoutFacilities({});
    levels(2, 2);
    EXPECT_TRUE(refused(r)) << r.facility << " without full use";
    levels(3, 0);
    EXPECT_EQ(state(), start) << r.facility;
  }
  // Full use of sales alone is enough.
  levels(0, 3);
  EXPECT_TRUE(ok(reqs[6].send));
  EXPECT_EQ(number(QStringLiteral("select mat_IsService from _Mats where mat_Key = ?"), {DbValue(a2)}), 2);
}

VIVUR_ACC_ROADS(MatTreeReqs);

}  // namespace
