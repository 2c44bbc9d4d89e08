// The accounting server's user cache (the users' auxiliary lists) and its
// refusal of payroll while payroll fields are being defined, on both backends.
#include "platform/testkit/DbFixture.h"
#include "server/AccUserSessions.h"
#include "server/ServerSchema.h"
#include "server/tests/SchemaDatabase.h"

#include <unistd.h>

namespace {

// Checks what TAccUserSessions makes of rows in a test database: the auxiliary lists in its loaded
// user cache, and whether a login asking for payroll is admitted. callerOf takes on a made-up uid
// just long enough to read its identity; prepare stores that SidText in _Users and login presents
// the same one, which is how a session finds its user. Rights rows have to be inserted before
// load() fills the cache. Edit locks are put straight into the one sessions object that the logins
// to both databases share.
TCallerIdentity callerOf(quint32 uid) {
  TCallerImpersonation as(TCallerToken{uid, QStringLiteral("u%1").arg(uid), {}});
  return TCallerIdentity::Current();
}

class AccUserSessionsTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // asked about here before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    prepare(*conn);
    sessions = std::make_unique<TAccUserSessions>(FacilitySetCount);
    sessions->Init();
    sessions->SWTable[0] = {true, QStringLiteral("حسابداري")};
    sessions->SWTable[SWKindPayroll] = {true, QStringLiteral("دستمزد")};
  }
  // Departments 1 to 3 and users: A (uid+1, department 1), B (uid+2), group G.
  void prepare(DbConnection& c) {
    for (int d = 1; d <= 3; ++d)
      c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (?, ?)"),
                {DbValue(d), DbValue(QStringLiteral("واحد %1").arg(d))});
    // Everyone gets level 3 in both columns, so the logins below differ in the level they ask for
    // and the locks held, not in what the user is allowed.
    const QString ins = QStringLiteral(
        "insert into _Users (u_sid, u_Name, u_IsGroup, u_Dept, u_SWCtrl0, u_SWCtrl4) values (?, ?, ?, ?, 3, 3)");
    c.execute(ins, {DbValue(callerOf(uidA).SidText), DbValue(QStringLiteral("الف")), DbValue(false), DbValue(1)});
    // B's name is left empty on purpose: the end of the payroll test needs a lock holder without
    // one.
    c.execute(ins, {DbValue(callerOf(uidB).SidText), DbValue(QStringLiteral("")), DbValue(false), DbValue(2)});
    c.execute(ins, {DbValue(QStringLiteral("0102")), DbValue(QStringLiteral("گروه")), DbValue(true), DbValue(3)});
  }
  int userNum(DbConnection& c, const QString& sid) {
    return c.scalar(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(sid)}).toInt();
  }
  // Call it once the test's rows are in, as the lists are read from the database here.
  TDBUserCache& load() {
    sessions->UserCache().RefreshDB(db->name(), *conn);
    return *sessions->UserCache().FindDB(db->name());
  }
  static TUserInf& user(TDBUserCache& cache, int num) {
    for (auto& u : cache.Users)
      if (u->Num == num)
        return *u;
    throw Exception(QStringLiteral("no user %1").arg(num));
  }
  // kind:key[:code][!] for each entry, ! for a denied one.
  static QStringList entries(const TUserInf& u) {
    QStringList out;
    for (int i = 0; i < u.AuxList.Count(); ++i) {
      const TUserAuxInf& e = u.AuxList[i];
      QString s = QStringLiteral("%1:%2").arg(e.Id).arg(e.Data);
      if (!e.Text.isEmpty())
        s += QLatin1Char(':') + e.Text;
      // A set Grant marks a denied entry, despite its name: the stock row with us_Deny 1 comes out
      // as 104:5!, the one with 0 as 104:6.
      if (e.Grant)
        s += QLatin1Char('!');
      out << s;
    }
    return out;
  }
  // Asks for level 3 of kind 0 each time and varies only the payroll level; the result is the
  // session number the locks are then taken under.
  int login(DbConnection& c, const QString& dbName, quint32 uid, const QString& computer, int payrollLevel) {
    TRequestEval eval(&sessions->Env());
    eval.SetSWLevel(0, 3);
    eval.SetSWLevel(SWKindPayroll, (unsigned char)payrollLevel);
    return sessions->Login(dbName, computer, eval, c, callerOf(uid));
  }

  // Offsets from the running account's uid keep both users distinct from it and from each other.
  const quint32 uidA = getuid() + 1;
  const quint32 uidB = getuid() + 2;
  std::unique_ptr<TAccUserSessions> sessions;
};

TEST_P(AccUserSessionsTest, AuxiliaryListsOfEveryUser) {
  const int a = userNum(*conn, callerOf(uidA).SidText);
  const int b = userNum(*conn, callerOf(uidB).SidText);
  const int g = userNum(*conn, QStringLiteral("0102"));
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('01', 1, 'مركز')"));
  const int ic = conn->scalar(QStringLiteral("select ic_Key from _InvCenters")).toInt();
  conn->execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey) values (?, ?)"), {DbValue(a), DbValue(ic)});
  conn->execute(QStringLiteral("insert into _UserStock (us_UserNum, us_StockKey, us_Deny) values (?, 5, 1), (?, 6, 0)"),
                {DbValue(a), DbValue(b)});
  // A is denied department 2 and has 3 for reports only. G's row names department 2 while its
  // u_Dept is 3, so the expected list shows which of the two was used.
  conn->execute(QStringLiteral("insert into _UserDept (ud_UserNum, ud_DeptNum, ud_Deny, ud_ReportOnly) values "
                               "(?, 2, 1, 0), (?, 3, 0, 1), (?, 2, 0, 0)"),
                {DbValue(a), DbValue(a), DbValue(g)});
  conn->execute(QStringLiteral("insert into _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey, uwtrk_Deny) values (?, 9, 1)"),
                {DbValue(b)});

  TDBUserCache& cache = load();
  // Department 1 comes from A's u_Dept, with no row in _UserDept. The report-only department is
  // listed under kind 107 instead of 105, and the centre alone carries a code, 01.
  EXPECT_EQ(entries(user(cache, a)),
            (QStringList{QStringLiteral("103:%1:01").arg(ic), "104:5!", "105:1", "105:2!", "107:3"}));
  // No rows of its own: still its own department.
  EXPECT_EQ(entries(user(cache, b)), (QStringList{"104:6", "105:2", "106:9!"}));
  // A group has no department of its own.
  EXPECT_EQ(entries(user(cache, g)), (QStringList{"105:2"}));
}

TEST_P(AccUserSessionsTest, PayrollRefusedWhileItsFieldsAreDefined) {
  // This session holds payroll at level 3 and will own the locks that later logins meet.
  const int first = login(*conn, db->name(), uidA, QStringLiteral("PC-A"), 3);
  // Another kind, or a payroll lock on a record, does not block.
  sessions->AddActLock(first, 9, QVariant(QStringLiteral("0")));
  sessions->AddActLock(first, 12, QVariant(QStringLiteral("5")));
  EXPECT_GT(login(*conn, db->name(), uidB, QStringLiteral("PC-B"), 3), 0);

  // The same kind 12 as before, but with key 0 in place of 5: this is the lock that turns the next
  // payroll login away.
  sessions->AddActLock(first, 12, QVariant(QStringLiteral("0")));
  try {
    login(*conn, db->name(), uidB, QStringLiteral("PC-B"), 3);
    ADD_FAILURE();
  } catch (const Exception& e) {
    // QChar 0x200F is the Unicode right-to-left mark, expected between each label and its value.
    const QString expected = QString::fromUtf8(SPayrollDefBusy) + QStringLiteral("\r") +
                             QString::fromUtf8(SPayrollNotUsable) + QStringLiteral("\r\r") +
                             QString::fromUtf8(SPayrollUserName) + QChar(0x200F) + QStringLiteral("الف\r") +
                             QString::fromUtf8(SPayrollComputerName) + QChar(0x200F) + QStringLiteral("PC-B");
    // The message has to name the computer of the lock's holder, PC-A, and not PC-B, which is
    // asking; the user name in it is likewise A's.
    EXPECT_EQ(e.message(), QString(expected).replace(QStringLiteral("PC-B"), QStringLiteral("PC-A")));
  }
  // Not asking for payroll is admitted.
  EXPECT_GT(login(*conn, db->name(), uidB, QStringLiteral("PC-B"), 1), 0);

  // The lock of a session on another database blocks nothing here.
  auto other = SchemaTesting::newDatabase(*DbTesting::serverConfig(GetParam()));
  auto otherConn = other->open();
  // The second database gets the same users, so only the database tells its sessions from those of
  // the first.
  prepare(*otherConn);
  const int elsewhere = login(*otherConn, other->name(), uidA, QStringLiteral("PC-X"), 3);
  // Has to go before the next login, which this lock on the same database would otherwise refuse.
  sessions->ReleaseActLock(first, 12, QVariant(QStringLiteral("0")));
  sessions->AddActLock(elsewhere, 16, QVariant(QStringLiteral("0")));
  EXPECT_GT(login(*conn, db->name(), uidB, QStringLiteral("PC-B"), 3), 0);

  // The holder's account name stands in for an empty user name.
  const int blank = login(*otherConn, other->name(), uidB, QStringLiteral("PC-Y"), 1);
  sessions->AddActLock(blank, 10, QVariant(QStringLiteral("0")));
  // With this lock gone, the blank-named user's is the one left on the second database, so the
  // lookup below cannot answer with PC-X.
  sessions->ReleaseActLock(elsewhere, 16, QVariant(QStringLiteral("0")));
  QString name, computer;
  {
    // The shared data is held for reading during the lookup and let go at the closing brace; name
    // and computer are declared outside to outlive it.
    TSharedData::ReadSection r(*sessions);
    ASSERT_TRUE(sessions->FindPayrollDefLocker(other->name().toUpper(), name, computer));
  }
  EXPECT_EQ(name, callerOf(uidB).NTName);
  EXPECT_EQ(computer, QStringLiteral("PC-Y"));
}

VIVUR_DB_BACKENDS(AccUserSessionsTest);

}  // namespace
