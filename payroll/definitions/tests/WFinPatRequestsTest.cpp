// Requests 277 and 319 on both backends, through the local broker and over
// HTTP: a pattern copied under the largest code plus 1 with its program and
// every line in order, the copy's program the caller's; copies one after
// the other take the next codes; a caller without the facility or without
// full use of payroll, or whose rights come from his group only, is refused
// and nothing is copied.
#include "payroll/definitions/WFinPatRequests.h"
#include "payroll/tests/PayrollServerFixture.h"
#include "server/DefinitionProviders.h"

#include <algorithm>
#include <thread>

namespace {

using namespace srvtest;

class WFinPatRequestsTest : public PayrollServerTest {
 protected:
  void SetUp() override {
    PayrollServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    atFullPayroll();
    conn->execute("insert into _WFixDef (fd_Num, fd_Name, fd_DataType) values (1, 'a', 0)");
    conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k')");
    const int kind = number("select trk_Key from _WTransKinds");
    conn->execute("insert into _WTransDef (trd_TransKindKey, trd_Num, trd_Name, trd_DataType) values (?, 1, 't', 0)",
                  {DbValue(kind)});
    conn->execute(
        "insert into _WFinPats (fp_Code, fp_Kind, fp_Name, fp_PrgSrc, fp_PrgSymbols, fp_PrgInserter, fp_Note) "
        "values (5, 1, 'p', 'src', 'sym', ?, 'n')",
        {DbValue(meNum)});
    conn->execute("insert into _WFinPats (fp_Code, fp_Kind, fp_Name) values (8, 0, 'q')");
    salary = number("select fp_Key from _WFinPats where fp_Code = 5");
    const int field = number("select fd_Key from _WFixDef");
    for (const char* desc : {"'c'", "'a'", "'b'"})
      conn->execute(QStringLiteral("insert into _WFinPatLines (fpl_FinPatKey, fpl_Order, fpl_ContentType, "
                                   "fpl_ContentFixFieldKey, fpl_IsCredit, fpl_StaffDetNum, fpl_DTRDetNum, "
                                   "fpl_Enum1DetNum, fpl_Enum2DetNum, fpl_TransDesc) values (?, ?, 1, ?, 0, 1, 1, 1, "
                                   "1, %1)")
                        .arg(QLatin1String(desc)),
                    {DbValue(salary), DbValue(desc[1] == 'c' ? 30 : desc[1] == 'a' ? 10 : 20), DbValue(field)});
    conn->execute("insert into _WTransFinPats (trfp_TransKindKey, trfp_Code, trfp_Name) values (?, 3, 'e')",
                  {DbValue(kind)});
    event = number("select trfp_Key from _WTransFinPats");
    conn->execute("insert into _WTransFinPatLines (trfpl_FinPatKey, trfpl_ContentType, trfpl_ContentFieldKey, "
                  "trfpl_IsCredit, trfpl_StaffDetNum, trfpl_Enum1DetNum, trfpl_Enum2DetNum) values (?, 1, ?, 1, 1, 1, 1)",
                  {DbValue(event), DbValue(number("select trd_Key from _WTransDef"))});
  }
  // The reply's new code, or -1 and the refusal's text.
  int copy(const Client& c, int reqNo, const char* attr, int key, QString* error = nullptr) {
    const Reply r = call(*c.Server, QStringLiteral("<_RQST ReqNo=\"%1\" _Sid=\"%2\" %3=\"%4\"/>")
                                        .arg(reqNo)
                                        .arg(c.Sid)
                                        .arg(QLatin1String(attr))
                                        .arg(key));
    if (error)
      *error = r.ErrStr;
    return r.ErrNo == 0 ? r.Int("NewFinPatCode") : -1;
  }
  // A pattern's lines' descriptions in order.
  QString lines(int code) {
    auto cur = conn->query(
        "select fpl_TransDesc from _WFinPatLines join _WFinPats on fp_Key = fpl_FinPatKey where fp_Code = ? "
        "order by fpl_Order",
        {DbValue(code)});
    QStringList out;
    while (cur->next())
      out << cur->value(0).toString();
    return out.join(QLatin1Char(' '));
  }
  int salary = 0, event = 0;
};

}  // namespace

TEST_P(WFinPatRequestsTest, ACopyTakesTheNextCodeWithTheProgramAndEveryLineInOrder) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    conn->execute("delete from _WFinPats where fp_Code > 8");
    conn->execute("delete from _WTransFinPats where trfp_Code > 3");
    EXPECT_EQ(copy(c, WFinPatRequests::CopyFinPatReqNo, "fp_Key", salary), 9);
    EXPECT_EQ(copy(c, WFinPatRequests::CopyFinPatReqNo, "fp_Key", salary), 10) << "the next copy, the next code";
    EXPECT_EQ(lines(9), QStringLiteral("a b c"));
    auto cur = conn->query("select fp_Kind, fp_Name, fp_PrgSrc, fp_PrgSymbols, fp_PrgInserter, fp_PrgModifier, fp_Note, "
                           "fp_PrgDateTime is not null from _WFinPats where fp_Code = 9");
    ASSERT_TRUE(cur->next());
    QStringList row;
    for (int i = 0; i < 8; ++i)
      row << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
    EXPECT_EQ(row.join(QLatin1Char(' ')), QStringLiteral("1 p src sym %1 - n 1").arg(c.UserNum));
    cur.reset();
    // A pattern without a program gets no program stamps.
    const int bare = number("select fp_Key from _WFinPats where fp_Code = 8");
    EXPECT_EQ(copy(c, WFinPatRequests::CopyFinPatReqNo, "fp_Key", bare), 11);
    EXPECT_EQ(number("select count(*) from _WFinPats where fp_Code = 11 and fp_PrgInserter is null"), 1);
    // An event pattern keeps its kind and its line.
    EXPECT_EQ(copy(c, WFinPatRequests::CopyTransFinPatReqNo, "trfp_Key", event), 4);
    EXPECT_EQ(number("select count(*) from _WTransFinPatLines join _WTransFinPats on trfp_Key = trfpl_FinPatKey "
                     "where trfp_Code = 4"),
              1);
  }
}

TEST_P(WFinPatRequestsTest, TheServerJudgesTheCopier) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const int before = number("select count(*) from _WFinPats") + number("select count(*) from _WTransFinPats");
    QString error;
    for (const QString& key : {QStringLiteral("0"), QStringLiteral("%1 or 1=1").arg(salary), QStringLiteral("99999")}) {
      const Reply r = call(*c.Server, QStringLiteral("<_RQST ReqNo=\"277\" _Sid=\"%1\" fp_Key=\"%2\"/>").arg(c.Sid).arg(key));
      EXPECT_NE(r.ErrNo, 0) << key.toStdString();
    }
    EXPECT_EQ(copy(c, WFinPatRequests::CopyFinPatReqNo, "fp_Key", 99999, &error), -1);
    EXPECT_EQ(error, QString::fromUtf8(WFinPatRequests::SWFinPatNotFound));
    // The local broker's user is the machine's administrator, who holds
    // every facility: the facilities are tried on the clerk over HTTP.
    if (c.UserNum == clerkNum) {
      const struct {
        int reqNo, facility, key;
        const char* attr;
      } cases[] = {{WFinPatRequests::CopyFinPatReqNo, WFinPatRequests::NewFinPatFacility, salary, "fp_Key"},
                   {WFinPatRequests::CopyTransFinPatReqNo, WFinPatRequests::NewTransFinPatFacility, event, "trfp_Key"}};
      for (const auto& k : cases) {
        withhold({k.facility});
        reloginAt(3);
        EXPECT_EQ(copy(c, k.reqNo, k.attr, k.key, &error), -1);
        EXPECT_EQ(error, QString::fromUtf8(SAccessLevelError));
        withhold({});
        reloginAt(1);  // payroll not at full use
        EXPECT_EQ(copy(c, k.reqNo, k.attr, k.key, &error), -1);
        EXPECT_EQ(error, QString::fromUtf8(SAccessLevelError));
        reloginAt(3);
      }
      // A caller whose rights come only from his group, however many
      // facilities it holds, copies nothing.
      conn->execute("update _Users set u_sid = ?, u_IsGroup = 1 where u_Num = ?",
                    {DbValue(TCallerGroups(clerkToken()).SidText(0)), DbValue(clerkNum)});
      conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
      reloginAt(3);
      EXPECT_EQ(copy(c, WFinPatRequests::CopyFinPatReqNo, "fp_Key", salary, &error), -1);
      EXPECT_EQ(error, QString::fromUtf8(SAccessLevelError));
    }
    EXPECT_EQ(number("select count(*) from _WFinPats") + number("select count(*) from _WTransFinPats"), before);
  }
}

// Copies made at the same moment by both callers each take a code of their
// own, and every copy has all its lines.
TEST_P(WFinPatRequestsTest, CopiesAtTheSameTimeTakeCodesOfTheirOwn) {
  constexpr int kEach = 6;
  std::vector<int> local, remote;
  std::thread other([&] {
    for (int i = 0; i < kEach; ++i)
      remote.push_back(copy(clients[1], WFinPatRequests::CopyFinPatReqNo, "fp_Key", salary));
  });
  for (int i = 0; i < kEach; ++i)
    local.push_back(copy(clients[0], WFinPatRequests::CopyFinPatReqNo, "fp_Key", salary));
  other.join();
  std::vector<int> codes = local;
  codes.insert(codes.end(), remote.begin(), remote.end());
  std::sort(codes.begin(), codes.end());
  std::vector<int> expected(2 * kEach);
  for (int i = 0; i < 2 * kEach; ++i)
    expected[size_t(i)] = 9 + i;
  EXPECT_EQ(codes, expected);
  for (int code : expected)
    EXPECT_EQ(lines(code), QStringLiteral("a b c")) << code;
}

VIVUR_DB_BACKENDS(WFinPatRequestsTest);
