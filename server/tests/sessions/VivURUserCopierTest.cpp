// Request 280: copying a user's access lists to another, through the local
// broker and over HTTP, on both backends.
#include "server/DefinitionProviders.h"
#include "server/VivURUserCopier.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// The fixture gives a source user rows in all four lists and a target whose rows partly overlap
// them, so that replacing, adding and leaving alone each end in a different result. Tests compare
// the lists as short texts made by lists().
class VivURUserCopierTest : public ServerRequestsTest {
 protected:
  void SetUp() override {
    ServerRequestsTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it must be
    // checked here before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // Accounts of this machine's kind: a row whose identifier names none
    // is out of reach of a holder who is no administrator.
    src = addUser(TSid::ForUid(getuid() + 51).ToString(), QStringLiteral("مبدا"));
    dst = addUser(TSid::ForUid(getuid() + 52).ToString(), QStringLiteral("مقصد"));
    for (int i = 1; i <= 3; ++i) {
      conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values (?, ?, 'مركز')"),
                    {DbValue(QStringLiteral("0%1").arg(i)), DbValue(i)});
      conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (?, 'واحد')"), {DbValue(i)});
    }
    // The lowest key is the base for the others: the rows were inserted one after another, and the
    // tests take ic + 1 and ic + 2 as the second and third centre.
    ic = number(QStringLiteral("select min(ic_Key) from _InvCenters"));
    dept = number(QStringLiteral("select min(dpt_Num) from _Depts"));
    // The source: warehouses 5 (denied) and 6, centres 1 (default) and 2,
    // department 1, payroll kind 9 (denied). The target already has
    // warehouse 5 allowed and centre 3.
    conn->execute(QStringLiteral("insert into _UserStock (us_UserNum, us_StockKey, us_Deny) values (?, 5, 1), (?, 6, 0), (?, 5, 0)"),
                  {DbValue(src), DbValue(src), DbValue(dst)});
    conn->execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey, ui_IsDefault, ui_IsDefServicer) "
                                 "values (?, ?, 1, 1), (?, ?, 0, 0), (?, ?, 0, 0)"),
                  {DbValue(src), DbValue(ic), DbValue(src), DbValue(ic + 1), DbValue(dst), DbValue(ic + 2)});
    conn->execute(QStringLiteral("insert into _UserDept (ud_UserNum, ud_DeptNum, ud_Deny, ud_ReportOnly) values (?, ?, 0, 1)"),
                  {DbValue(src), DbValue(dept)});
    // The two lists share no kind: the source has 9 and the target 8, so adding must end with both
    // and replacing with 9 alone.
    conn->execute(QStringLiteral("insert into _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey, uwtrk_Deny) values (?, 9, 1), (?, 8, 0)"),
                  {DbValue(src), DbValue(dst)});
  }
  // The target's lists, one text per list.
  QStringList lists(int user) {
    // Columns are joined by blanks and rows by commas: warehouse 5 denied and 6 allowed gives "5
    // 1,6 0". A user without rows gives an empty text.
    auto rows = [&](const QString& sql) {
      QStringList out;
      auto cur = conn->query(sql, {DbValue(user)});
      while (cur->next()) {
        QStringList cols;
        for (int i = 0; i < cur->fieldCount(); ++i)
          cols << cur->value(i).toString();
        out << cols.join(QLatin1Char(' '));
      }
      return out.join(QLatin1Char(','));
    };
    // Centres and departments are written relative to the first key, so the expected texts do not
    // depend on the keys a backend hands out. The order is warehouses, centres, departments,
    // payroll kinds.
    return {rows(QStringLiteral("select us_StockKey, us_Deny from _UserStock where us_UserNum = ? order by us_StockKey")),
            rows(QStringLiteral("select ui_InvCenterKey - %1, ui_IsDefault, ui_IsDefServicer from _UserInvCenter where ui_UserNum = ? "
                                "order by ui_InvCenterKey").arg(ic)),
            deptsGone ? QString()
                      : rows(QStringLiteral("select ud_DeptNum - %1, ud_Deny, ud_ReportOnly from _UserDept where ud_UserNum = ? "
                                            "order by ud_DeptNum").arg(dept)),
            rows(QStringLiteral("select uwtrk_WTransKindKey, uwtrk_Deny from _UserWTransKind where uwtrk_UserNum = ? "
                                "order by uwtrk_WTransKindKey"))};
  }
  // Each list has a mode: 0 leaves it alone, 1 replaces the target's rows, 2 adds those the target
  // lacks. The last two flags say whether the default marks of the centres are copied along.
  srvtest::Reply copy(const Client& c, int from, int to, int stocks, int ics, int depts, int wtrks, bool defIC,
                      bool defServicer) {
    return request(c, 280, {{"SrcNum", from}, {"DstNum", to}, {"Stocks", stocks}, {"ICs", ics}, {"Depts", depts},
                            {"WTRKs", wtrks}, {"DefIC", defIC ? 1 : 0}, {"DefServicer", defServicer ? 1 : 0}});
  }
  int src = 0, dst = 0, ic = 0, dept = 0;
  // Set by the test that drops the departments table. lists() then gives an empty text for that
  // list, since a query on the missing table would fail.
  bool deptsGone = false;
};

TEST_P(VivURUserCopierTest, ModesAndDefaultMarks) {
  // In the add case the target's warehouse 5 stays allowed although the source denies it, and 6
  // arrives: "5 0,6 0". Source centre 0 carries both marks, but only defIC is set, so it arrives
  // as "0 1 0". With both flags off, as in the replace case, it arrives as "0 0 0".
  struct Case {
    const char* what;
    int stocks, ics, depts, wtrks;
    bool defIC, defServicer;
    QStringList target;
  } cases[] = {
      {"nothing copied", 0, 0, 0, 0, true, true, {"5 0", "2 0 0", "", "8 0"}},
      {"replace all", 1, 1, 1, 1, false, false, {"5 1,6 0", "0 0 0,1 0 0", "0 0 1", "9 1"}},
      {"add: the target keeps its own rows and flags", 2, 2, 2, 2, true, false, {"5 0,6 0", "0 1 0,1 0 0,2 0 0", "0 0 1", "8 0,9 1"}},
      {"replace with the default marks", 0, 1, 0, 0, true, true, {"5 0", "0 1 1,1 0 0", "", "8 0"}},
  };
  // Taken before the first copy; the reset after each case is measured against it.
  const QStringList original = lists(dst);
  for (const Client& c : clients) {
    for (const Case& k : cases) {
      const srvtest::Reply r = copy(c, src, dst, k.stocks, k.ics, k.depts, k.wtrks, k.defIC, k.defServicer);
      ASSERT_EQ(r.ErrNo, 0) << k.what << r.ErrStr.toStdString();
      EXPECT_EQ(lists(dst), k.target) << c.Name << ": " << k.what;
      // Back to the start for the next case.
      for (const char* sql : {"delete from _UserStock where us_UserNum = ?", "delete from _UserInvCenter where ui_UserNum = ?",
                              "delete from _UserDept where ud_UserNum = ?", "delete from _UserWTransKind where uwtrk_UserNum = ?"})
        conn->execute(QString::fromLatin1(sql), {DbValue(dst)});
      // These inserts must repeat the target's rows from SetUp. If those change, change these too,
      // or the assertion below stops the test.
      conn->execute(QStringLiteral("insert into _UserStock (us_UserNum, us_StockKey, us_Deny) values (?, 5, 0)"), {DbValue(dst)});
      conn->execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey) values (?, ?)"), {DbValue(dst), DbValue(ic + 2)});
      conn->execute(QStringLiteral("insert into _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey, uwtrk_Deny) values (?, 8, 0)"), {DbValue(dst)});
      ASSERT_EQ(lists(dst), original);
    }
  }
  // A source without rows empties the replaced lists.
  const int empty = addUser(QStringLiteral("S-empty"), QStringLiteral("خالي"));
  ASSERT_EQ(copy(clients[0], empty, dst, 1, 1, 1, 1, false, false).ErrNo, 0);
  EXPECT_EQ(lists(dst), (QStringList{"", "", "", ""}));
  // A user copied onto himself keeps his lists.
  const QStringList own = lists(src);
  // Replacing deletes the target's rows, which here are also the source's. A copy that deleted
  // first and read afterwards would leave him with nothing.
  ASSERT_EQ(copy(clients[0], src, src, 1, 1, 1, 1, false, false).ErrNo, 0);
  EXPECT_EQ(lists(src), own);
}

// A copy that fails at the third list leaves the target as it was.
TEST_P(VivURUserCopierTest, AFailedCopyChangesNothing) {
  // Warehouses and centres come before the departments, so their rows have already been replaced
  // when the missing table stops the copy, and both changes have to be rolled back.
  conn->execute(QStringLiteral("drop table _UserDept"));
  deptsGone = true;
  const QStringList before = lists(dst);
  for (const Client& c : clients) {
    // Every list is set to replace, so a missing rollback would show: the warehouses would read "5
    // 1,6 0" instead of "5 0".
    const srvtest::Reply r = copy(c, src, dst, 1, 1, 1, 1, true, true);
    EXPECT_EQ(r.ErrNo, 1) << c.Name;
    EXPECT_FALSE(r.ErrStr.isEmpty());
    EXPECT_EQ(lists(dst), before) << c.Name;
  }
}

TEST_P(VivURUserCopierTest, NeedsTheUsersFacility) {
  // Facility 7 is taken from the clerk, the client that asks below.
  withdraw(7);
  const QStringList before = lists(dst);
  const srvtest::Reply r = copy(clients[1], src, dst, 1, 1, 1, 1, true, true);
  EXPECT_EQ(r.ErrStr, QString::fromUtf8(SAccessLevelError));
  EXPECT_EQ(lists(dst), before);
}

VIVUR_DB_BACKENDS(VivURUserCopierTest);

}  // namespace
