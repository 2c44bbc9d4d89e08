/*
 * Checks TUserSessions on a schema database: who may log in and at which level, which caller may
 * use a session, how repeated logins are settled, and how edit locks behave. The fixture builds a
 * fresh session list, writes user rows straight into the database and makes caller identities from
 * tokens. A test then logs in with a request object, gets a session number and uses that number
 * for checks, locks and logout. User rows are re-read only after the version number has risen, so
 * each direct change to them needs a bump to be seen. A last test covers TZrdChangeList and the
 * error texts without a database.
 */
#include "client/UserSessions.h"
#include "server/ServerSchema.h"
#include "platform/testkit/DbFixture.h"
#include "platform/xml/DOMDocument.h"
#include "server/tests/SchemaDatabase.h"

#include <atomic>
#include <thread>

namespace {

class UserSessionsTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    // A fatal failure or a skip in the base SetUp only returns from that function. Without this
    // check the code below would run with no database.
    if (HasFatalFailure() || IsSkipped())
      return;
    sessions = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions->Init();
    // Only kind 0 is set up as served; the tests use kind 3 for one that is not.
    sessions->SWTable[0] = {true, QStringLiteral("حسابداري")};
    const auto nb = LookupUserByName("nobody");
    // The tests need an account called nobody on the machine, since its ids feed the caller
    // identities.
    ASSERT_TRUE(nb.has_value());
    nobody = {nb->Id, nb->Name, {nb->PrimaryGid}};
    nobodyGroupSid = SidToText(TSid::ForGid(nb->PrimaryGid));
  }

  // Adds a user or group row with its level for kind 0, then bumps the version so that the
  // sessions notice it. The result is the highest u_Num, which is the new row as long as the
  // numbers ascend.
  int addUser(const QString& sid, const QString& name, int level, bool isGroup = false) {
    conn->execute("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, ?, ?, ?)",
                  {sid, name, isGroup, level, QStringLiteral("ff")});
    bumpVersion();
    return conn->scalar("select max(u_Num) from _Users").toInt();
  }
  void bumpVersion() { conn->execute("update _UsersVersion set uv_Value = uv_Value + 1"); }

  // The impersonation lasts until the function returns, so the identity is taken while the thread
  // acts as the token's user. A different connection value makes the same user a different caller.
  TCallerIdentity as(const TCallerToken& t, const QByteArray& connection = {}) {
    TCallerImpersonation imp(t);
    return TCallerIdentity::Current(connection);
  }

  int login(TRequestEval& req, const TCallerIdentity& who, const QString& computer = "PC1") {
    return sessions->Login(db->name(), computer, req, *conn, who);
  }

  // Asks for the given level of kind 0 and for level 3 of kind 3. The object keeps a pointer to
  // the sessions' Env(), so it must not outlive sessions.
  std::unique_ptr<TRequestEval> request(unsigned char level0 = 3) {
    auto e = std::make_unique<TRequestEval>(&sessions->Env());
    e->SetSWLevel(0, level0);
    e->SetSWLevel(3, 3);
    return e;
  }

  std::unique_ptr<TUserSessions> sessions;
  TCallerToken nobody;
  QString nobodyGroupSid;
};

// Gives the number of the EUserError thrown, or 0 if none was. Exceptions of other types pass
// through and fail the test.
int errNo(const std::function<void()>& f) {
  try {
    f();
  } catch (const EUserError& e) {
    return e.ErrNo;
  }
  return 0;
}

}  // namespace

TEST_P(UserSessionsTest, EvaluationByRecordGroupsAndOwners) {
  auto req = request();
  const TCallerIdentity who = as(nobody);
  // Neither the user nor his group has a row yet.
  EXPECT_EQ(errNo([&] { login(*req, who); }), 104);

  // Known only through his group, which gives full use: reports only.
  addUser(nobodyGroupSid, "گروه", 3, true);
  req = request();
  int sid = login(*req, who);
  EXPECT_GT(sid, 0);
  EXPECT_EQ(req->GetSWInf(0).Level, 2);
  EXPECT_EQ(req->GetSWInf(3).Level, 1);  // not served here
  sessions->Logout(sid);

  // His own record's level wins over the group's.
  addUser(who.SidText, "كاربر", 3);
  req = request();
  sid = login(*req, who);
  EXPECT_EQ(req->GetSWInf(0).Level, 3);
  EXPECT_EQ(req->UserInf().Name, "كاربر");
  // A new evaluation that asks for nothing itself: CheckSession fills it from the session and
  // returns the database name as it was given at login.
  TRequestEval module(&sessions->Env());
  EXPECT_EQ(sessions->CheckSession(sid, *conn, module, who), db->name());
  EXPECT_EQ(module.GetSWInf(0).Level, 3);

  // A change of the users with a new version is seen at the next request.
  conn->execute("update _Users set u_SWCtrl0 = 2 where u_sid = ?", {who.SidText});
  EXPECT_NO_THROW(sessions->CheckSession(sid, *conn, module, who));
  EXPECT_EQ(module.GetSWInf(0).Level, 3);  // no version change: not re-read
  bumpVersion();
  sessions->CheckSession(sid, *conn, module, who);
  EXPECT_EQ(module.GetSWInf(0).Level, 2);

  // Root counts as an administrator: no record needed, full use.
  auto r = request(0);
  // Uid 0 is enough here: no row was added for it, and the level comes out as 3 although the
  // request set 0.
  login(*r, as({0, "root", {0}}));
  EXPECT_EQ(r->GetSWInf(0).Level, 3);
  EXPECT_TRUE(r->UserInf().IsOwner);
  EXPECT_TRUE(r->UserInf().GrantSet.Contains(1248));
}

// A session belongs to one user on one connection. A change of either gives 103, an unknown number
// 100. Blocking a database gives 101 to its open sessions and 108 to new logins; disabled
// connections give 102 at login.
TEST_P(UserSessionsTest, SessionsAnswerOnlyToTheirCaller) {
  addUser(SidToText(TSid::ForUid(nobody.Uid)), "كاربر", 3);
  auto req = request();
  const int sid = login(*req, as(nobody, "conn-A"));
  TRequestEval module(&sessions->Env());
  EXPECT_EQ(errNo([&] { sessions->CheckSession(sid, *conn, module, as(nobody, "conn-B")); }), 103);
  EXPECT_EQ(errNo([&] { sessions->CheckSession(sid, *conn, module, as({0, "root", {0}}, "conn-A")); }), 103);
  EXPECT_EQ(errNo([&] { sessions->CheckSession(sid + 1, *conn, module, as(nobody, "conn-A")); }), 100);
  // Blocked under the upper-case name and unblocked under the plain one, so the letters' case must
  // not matter.
  sessions->BlockDB(db->name().toUpper());
  EXPECT_EQ(errNo([&] { sessions->CheckSession(sid, *conn, module, as(nobody, "conn-A")); }), 101);
  auto again = request();
  EXPECT_EQ(errNo([&] { login(*again, as(nobody, "conn-C")); }), 108);
  sessions->UnblockDB(db->name());
  // The block did not end the session; the same number works again.
  EXPECT_NO_THROW(sessions->CheckSession(sid, *conn, module, as(nobody, "conn-A")));
  sessions->ConnectionsDisabled = true;
  EXPECT_EQ(errNo([&] { login(*again, as(nobody)); }), 102);
}

TEST_P(UserSessionsTest, MultipleLogins) {
  addUser(SidToText(TSid::ForUid(nobody.Uid)), "كاربر", 3);
  const TCallerIdentity who = as(nobody);
  // Control 0 allows repeated logins, 1 limits them per computer and 2 across computers. With
  // reject 0 the second login fails with 110 and the first session stays. In the case {1, 1,
  // "PC1"} the second login succeeds and one session is left, so the earlier one had to go.
  struct Case {
    int control, reject;
    const char* secondComputer;
    int expectErr;
    int sessionsAfter;
  } cases[] = {
      {1, 0, "PC1", 110, 1}, {1, 1, "PC1", 0, 1}, {1, 0, "PC2", 0, 2}, {2, 0, "PC2", 110, 1}, {0, 0, "PC1", 0, 2},
  };
  for (const Case& c : cases) {
    // Sessions left by the previous case would count as earlier logins and spoil the next one.
    while (sessions->Count())
      sessions->Logout(sessions->Item(0).Id);
    TServerParams p{QString()};
    p.MultiLoginControl = c.control;
    p.MultiLoginReject = c.reject;
    sessions->ApplyServerParams(p);
    auto a = request();
    login(*a, who, "PC1");
    auto b = request();
    EXPECT_EQ(errNo([&] { login(*b, who, c.secondComputer); }), c.expectErr) << c.control << c.reject;
    EXPECT_EQ(sessions->Count(), c.sessionsAfter);
  }
}

TEST_P(UserSessionsTest, EditLocksBetweenSessions) {
  addUser(SidToText(TSid::ForUid(nobody.Uid)), "كاربر", 3);
  const TCallerIdentity who = as(nobody);
  auto a = request();
  const int s1 = login(*a, who, "PC1");
  auto b = request();
  // The second session names the database in other letters: same database.
  const int s2 = sessions->Login(db->name().toUpper(), "PC2", *b, *conn, who);

  // Found tells whether the lock was already held, so false means that the caller has just
  // obtained it. The key is stored as a 64-bit number and asked for as an int below; both must
  // match.
  TActHolder h = sessions->AcquireActLock(s1, 1, QVariant(qlonglong(42)));
  EXPECT_FALSE(h.Found);
  h = sessions->AcquireActLock(s1, 1, QVariant(42));  // held by himself
  EXPECT_TRUE(h.Found);
  EXPECT_EQ(h.ComputerName, "PC1");
  h = sessions->IsActLocked(s2, 1, QVariant(42));
  EXPECT_TRUE(h.Found);
  EXPECT_EQ(h.UserName, "كاربر");
  // Locks of different kinds are independent, even on the same key.
  EXPECT_FALSE(sessions->IsActLocked(s2, 2, QVariant(42)).Found);
  sessions->ReleaseActLock(s1, 1, QVariant(42));
  EXPECT_FALSE(sessions->IsActLocked(s2, 1, QVariant(42)).Found);

  // Two threads race for one lock: exactly one wins.
  std::atomic<int> wins{0};
  // Each thread adds 1 when it found no holder. A check and a set that were not one step could let
  // both win and give 2.
  std::thread t1([&] { wins += !sessions->AcquireActLock(s1, 5, QVariant(7)).Found; });
  std::thread t2([&] { wins += !sessions->AcquireActLock(s2, 5, QVariant(7)).Found; });
  t1.join();
  t2.join();
  EXPECT_EQ(wins.load(), 1);

  // Locks end with the session; an idle session is dropped with its locks.
  sessions->AcquireActLock(s2, 6, QVariant(1));
  sessions->Logout(s2);
  EXPECT_FALSE(sessions->IsActLocked(s1, 6, QVariant(1)).Found);
  sessions->AcquireActLock(s1, 8, QVariant(1));
  // Dates count in days, so this puts the last request 48 hours back, well past the limit of one
  // hour set below.
  sessions->FindSession(s1)->LastRequest = Now() - 2;
  TServerParams p{QString()};
  p.DisconnectIdleUsers = true;
  p.IdleUserHours = 1;
  sessions->ApplyServerParams(p);
  sessions->DropIdleSessions();
  EXPECT_EQ(sessions->FindSession(s1), nullptr);

  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML("<USRS/>"));
  auto c = request();
  login(*c, who, "PC<3>");
  sessions->ListAllSessions(doc.documentElement());
  const TDOMNode usr = doc.documentElement().selectSingleNode("USR");
  EXPECT_EQ(usr.getAttribute("CMN"), "PC&lt;3&gt;");  // escaped before it is set
  EXPECT_EQ(usr.getAttribute("SWCtrl0"), "3");
}

VIVUR_DB_BACKENDS(UserSessionsTest);

// The entries come out sorted by key, one for each. Key 5 has kinds 1 and 3 and keeps 3; key 3 has
// 2 and 1 and keeps 2, so neither the first nor the last entry wins by position.
TEST(TZrdChangeList, CompactKeepsTheHighestKindPerReminder) {
  TZrdChangeList l;
  l.push_back({5, 1});
  l.push_back({3, 2});
  l.push_back({5, 3});
  l.push_back({3, 1});
  l.Compact();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Key, 3);
  EXPECT_EQ(l[0].Kind, 2);
  EXPECT_EQ(l[1].Key, 5);
  EXPECT_EQ(l[1].Kind, 3);
  EXPECT_EQ(EUserError(110).Message, "اين كاربر قبلا به سيستم login كرده است. اتصال مجدد ميسر نيست.");
  // A number without a text of its own falls back to the general message.
  EXPECT_EQ(EUserError(109).Message, "Unknown User Error!");
}
