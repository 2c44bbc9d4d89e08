// Request 280 over the row that stands for all centres (no centre): added
// when the target has none, never twice, and a target holding one still
// receives the source's other centres.
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// The centre lists of both users are written anew for every case, so the fixture makes only the
// users and two centres.
class AllCentresCopyTest : public ServerRequestsTest {
 protected:
  void SetUp() override {
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    src = addUser(TSid::ForUid(getuid() + 61).ToString(), QStringLiteral("مبدا"));
    dst = addUser(TSid::ForUid(getuid() + 62).ToString(), QStringLiteral("مقصد"));
    for (int i = 1; i <= 2; ++i)
      conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values (?, ?, 'مركز')"),
                    {DbValue(QStringLiteral("0%1").arg(i)), DbValue(i)});
    ic = number(QStringLiteral("select min(ic_Key) from _InvCenters"));
  }
  // Replaces the user's whole list. A negative number stands for the row without a centre, stored
  // as null; the others count from the first centre, so {-1, 0} is all centres and the first.
  void centres(int user, std::initializer_list<int> keys) {
    conn->execute(QStringLiteral("delete from _UserInvCenter where ui_UserNum = ?"), {DbValue(user)});
    for (int k : keys)
      conn->execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey) values (?, ?)"),
                    {DbValue(user), k < 0 ? DbValue() : DbValue(ic + k)});
  }
  // The target's centres, "-" for the all-centres row, relative to the first.
  QStringList centresOf(int user) {
    QStringList out;
    for (auto cur = conn->query(QStringLiteral("select ui_InvCenterKey - ? from _UserInvCenter where ui_UserNum = ? "
                                               "order by ui_InvCenterKey"),
                                {DbValue(ic), DbValue(user)});
         cur->next();)
      out << (cur->isNull(0) ? QStringLiteral("-") : cur->value(0).toString());
    // Databases differ in whether nulls come first or last, so the list is sorted again as text,
    // where "-" stands before the digits.
    out.sort();
    return out;
  }
  int src = 0, dst = 0, ic = 0;
};

// In SQL a null equals nothing, not even another null. Comparing centre keys alone would add the
// all-centres row a second time, and a "not in" over a target list that holds a null would let no
// centre through. The cases cover both.
TEST_P(AllCentresCopyTest, TheRowWithoutACentreIsAddedOnce) {
  struct Case {
    const char* what;
    std::initializer_list<int> source, target;
    QStringList after;
  } cases[] = {
      {"the target has none", {-1, 0}, {1}, {"-", "0", "1"}},
      {"the target has it already", {-1, 0}, {-1}, {"-", "0"}},
      {"the target's own row keeps the others coming", {0, 1}, {-1}, {"-", "0", "1"}},
      {"both have everything", {-1, 0, 1}, {-1, 0, 1}, {"-", "0", "1"}},
  };
  for (const Client& c : clients)
    for (const Case& k : cases) {
      centres(src, k.source);
      centres(dst, k.target);
      // Mode 2 adds to the target's centres; the other lists are left out of the request.
      const Reply r = request(c, 280, {{"SrcNum", src}, {"DstNum", dst}, {"ICs", 2}});
      ASSERT_EQ(r.ErrNo, 0) << c.Name << ": " << k.what << " " << r.ErrStr.toStdString();
      EXPECT_EQ(centresOf(dst), k.after) << c.Name << ": " << k.what;
    }
  // Replacing copies it as well.
  centres(src, {-1});
  // The target starts with two real centres, so a result of "-" alone shows that they were removed
  // and the null row arrived.
  centres(dst, {0, 1});
  ASSERT_EQ(request(clients[1], 280, {{"SrcNum", src}, {"DstNum", dst}, {"ICs", 1}}).ErrNo, 0);
  EXPECT_EQ(centresOf(dst), QStringList{"-"});
}

VIVUR_DB_BACKENDS(AllCentresCopyTest);

}  // namespace
