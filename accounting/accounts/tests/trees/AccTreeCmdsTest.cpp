// The counts and checks the accounts tree screen reads before its bulk
// requests: accounts under a code with the code's wildcards standing for
// themselves, and the four refusals and the counts of copying the
// operational details of a detail group under an account.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/AccTreeCmds.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Decodes UTF-8 bytes, so Persian literals and message constants can be compared with a QString.
QString fa(const char* s) { return QString::fromUtf8(s); }

class AccTreeCmds : public AccountsTest {};

}  // namespace

TEST_P(AccTreeCmds, AccountsUnderACode) {
  const int top = account({{"acc_num", 1}, {"acc_name", "assets"}, {"acc_childrendigitcount", 2}});
  // The parent's digit count pads number 1 to two digits: "1" followed by "01" gives code 101, and
  // bank below becomes 102.
  const int cash =
      account({{"acc_parentkey", top}, {"acc_num", 1}, {"acc_name", "cash"}, {"acc_childrendigitcount", 3}});
  account({{"acc_parentkey", cash}, {"acc_num", 1}, {"acc_name", "till"}});
  account({{"acc_parentkey", cash}, {"acc_num", 2}, {"acc_name", "box"}});
  account({{"acc_parentkey", top}, {"acc_num", 2}, {"acc_name", "bank"}});
  // The account itself counts too: cash, till and box make 3.
  EXPECT_EQ(CountAccsUnderCode(QStringLiteral("101")), 3);
  EXPECT_EQ(CountAccsUnderCode(QStringLiteral("1")), 5);
  // "_" and "%" are no wildcards here.
  EXPECT_EQ(CountAccsUnderCode(QStringLiteral("1_")), 0);
  // Read as a pattern, "%" would match all five accounts, so 0 shows it is taken literally.
  EXPECT_EQ(CountAccsUnderCode(QStringLiteral("%")), 0);
}

TEST_P(AccTreeCmds, OperationalDetailsToAccounts) {
  const int top = account({{"acc_num", 1}, {"acc_name", "assets"}, {"acc_childrendigitcount", 2}});
  auto group = [&](int num) {
    return account({{"acc_parentkey", top}, {"acc_num", num}, {"acc_name", "g"}, {"acc_childrendigitcount", 3}});
  };
  // With childDigits left at 0 the account is operational; any other value makes it a group that
  // can have accounts of its own.
  auto leafAcc = [&](int parent, int num, int childDigits = 0) {
    return account({{"acc_parentkey", parent},
                    {"acc_num", num},
                    {"acc_name", QStringLiteral("a%1").arg(num)},
                    {"acc_childrendigitcount", childDigits}});
  };
  const int people = detail({{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}, {"det_kind", 1}});
  // digits is the width of the numbers below the group, so it must be large enough for the longest
  // entry in leaves.
  auto detGroup = [&](int num, std::initializer_list<int> leaves, int digits = 2) {
    const int g = detail({{"det_parentkey", people},
                          {"det_num", num},
                          {"det_name", "dg"},
                          {"det_childrendigitcount", digits},
                          {"det_kind", 1}});
    for (int n : leaves)
      detail({{"det_parentkey", g}, {"det_num", n}, {"det_name", QStringLiteral("d%1").arg(n)}, {"det_kind", 1}});
    return g;
  };
  const int empty = detGroup(1, {});
  // 1000 fits the four digits here but not the three that each account group allows, while 5 fits
  // both; the refusal therefore names 3 and 1000.
  const int wide = detGroup(2, {5, 1000}, 4);
  const int three = detGroup(3, {1, 2, 3});
  const int withInner = group(1), complete = group(2), partial = group(3);
  // Number 2 is held by a group account, so detail 2 has no operational account to match, and the
  // refusal names "a2".
  leafAcc(withInner, 2, 3);
  for (int n : {1, 2, 3})
    leafAcc(complete, n);
  // Only detail 1 of the group three has its account here, which leaves 2 and 3 to be created.
  leafAcc(partial, 1);
  // Each pair is set up to meet one refusal, and the exact message tells which check stopped it.
  struct Case {
    const char* what;
    int det, acc;
    QString error;
  } cases[] = {
      {"no operational detail", empty, partial, fa(SDetToAccNoDets)},
      {"too many digits", wide, partial, Format(fa(SDetToAccDigits), {3, 1000})},
      {"a group account holds a number", three, withInner,
       Format(fa(SDetToAccInnerAcc),
              {text(QStringLiteral("select acc_Code from _Accs where acc_ParentKey = ?"), {DbValue(withInner)}),
               QStringLiteral("a2")})},
      {"every detail has its account", three, complete, fa(SDetToAccAllExist)},
  };
  for (const Case& c : cases) {
    try {
      // A refusal must throw; if the call returns, the next line reports the case as failed.
      CheckDetToAccCopy(c.det, c.acc, 3);
      ADD_FAILURE() << c.what;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.error) << c.what;
    }
  }
  const TDetToAccCounts counts = CheckDetToAccCopy(three, partial, 3);
  EXPECT_EQ(counts.Details, 3);
  EXPECT_EQ(counts.Existing, 1);
  // The new accounts are the difference of the two counts, 3 - 1 = 2; only the end of the text is
  // compared, from the counts onward.
  EXPECT_TRUE(DetToAccConfirmText(QStringLiteral("1003"), QStringLiteral("dg"), QStringLiteral("103"),
                                  QStringLiteral("g"), counts)
                  .endsWith(fa("تعداد تفصيليهاي عملياتي: 3\rتعداد حسابهاي متناظر (موجود از قبل): 1\rتعداد حسابهاي "
                               "متناظر (جديد): 2\r\rآيا ادامه عمليات را تاييد ميكنيد؟")));
}

// TEST_P bodies run only once their suite is instantiated with parameters.
VIVUR_ACC_ROADS(AccTreeCmds);
