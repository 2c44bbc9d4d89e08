// Login, sessions and edit locks on the server, on both backends, through the
// local broker and through HTTP.
#include "client/OrvaSecurity.h"
#include "core/OrvaSrvErrorsU.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/LocalBroker.h"
#include "platform/db/DbError.h"
#include "platform/os/Registry.h"
#include "platform/testkit/DbFixture.h"
#include "platform/xml/DOMDocument.h"
#include "platform/net/ServerSettings.h"
#include "server/OrvaServerHost.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/SrvParamHolder.h"
#include "server/tests/SchemaDatabase.h"
#include "server/tests/TestEndpoint.h"

#include <grp.h>
#include <thread>
#include <unistd.h>


namespace {

// A caller that is not the account running the tests, and one that counts
// as an administrator.
TCallerToken otherToken() { return TCallerToken{getuid() + 1, QStringLiteral("other"), {}}; }
// (The fixture makes group 0 the administrators' group.)
TCallerToken adminToken() { return TCallerToken{getuid() + 3, QStringLiteral("admin"), {0}}; }
QString sidTextOf(const TCallerToken& t) {
  TCallerImpersonation as(t);
  return TCallerIdentity::Current().SidText;
}

struct SessionReply {
  int ErrNo = 0;
  QString ErrStr;
  std::unique_ptr<TDOMDocument> Doc = std::make_unique<TDOMDocument>();
  TDOMNode Root() const { return Doc->documentElement(); }
  QString Attr(const char* name) const { return GetXMLAttrStr(Root(), QString::fromLatin1(name)); }
  int Int(const char* name) const { return GetXMLAttrInt(Root(), QString::fromLatin1(name)); }
};

class SessionRequestsTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    adminGroup = AdministratorsGroupName();
    SetAdministratorsGroupName(QString::fromLatin1(getgrgid(0)->gr_name));
    prepareDatabase();
  }
  // Two users, the session table, a module and its broker on db.
  void prepareDatabase() {
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?, orvsys_Group = ?"),
                  {DbValue(QStringLiteral("شركت <نمونه> & شركا")), DbValue(QStringLiteral("گروه ۱"))});
    addUser(TCallerIdentity::Current().SidText, QStringLiteral("كاربر اول"), 3);
    addUser(sidTextOf(otherToken()), QStringLiteral("كاربر دوم"), 3);
    sessions = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions->Init();
    RegisterSoftwareKinds(*sessions);
    module = makeModule();
    broker = std::make_unique<TLocalBroker>(*module);
  }
  void TearDown() override {
    broker.reset();
    module.reset();
    sessions.reset();
    if (!adminGroup.isNull())
      SetAdministratorsGroupName(adminGroup);
    SchemaDbTest::TearDown();
  }
  void addUser(const QString& sid, const QString& name, int level) {
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, ?, ?)"),
                  {DbValue(sid), DbValue(name), DbValue(level), DbValue(QStringLiteral("ff"))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  std::unique_ptr<TOrvaVQSrvDM> makeModule() {
    return std::make_unique<TOrvaVQSrvDM>(db->server(), db->name(), *sessions);
  }
  // vivur-server's endpoint for the other user; a transport session that
  // ends takes the program sessions opened on it along.
  std::unique_ptr<TestEndpoint> remoteEndpoint(TEndpointConfig cfg = TestEndpoint::DefaultConfig()) {
    TServerCaller remote;
    remote.Uid = getuid() + 1;
    remote.UserName = QStringLiteral("other");
    return std::make_unique<TestEndpoint>(
        remote, [this]() -> std::unique_ptr<TServerModule> { return makeModule(); },
        [this](const QByteArray& id) { sessions->DropConnectionSessions(id); }, cfg);
  }
  static SessionReply call(IAppServer& server, const QString& xml) {
    SessionReply r;
    r.Doc->loadXML(xml);
    const QVariant answer = server.AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(r.Doc->documentElement()));
    r.ErrNo = LoadXMLReply(*r.Doc, answer, r.ErrStr);
    return r;
  }
  QString loginXML(const QString& computer, const QString& extra = QString()) const {
    return QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"%2\" %3><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>")
        .arg(db->name(), computer, extra);
  }
  int login(IAppServer& server, const QString& computer) {
    const SessionReply r = call(server, loginXML(computer));
    EXPECT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    return r.Int("Sid");
  }
  static SessionReply lock(IAppServer& server, int reqNo, int sid, int kind, const QString& key) {
    return call(server, QStringLiteral("<_RQST ReqNo=\"%1\" _Sid=\"%2\" Num=\"%3\" Data=\"%4\"/>")
                            .arg(reqNo)
                            .arg(sid)
                            .arg(kind)
                            .arg(key));
  }

  // The session layer's refusals while it resolves a session come back as error 1.
  static void expectSessionError(const SessionReply& r, int errNo) {
    EXPECT_EQ(r.ErrNo, 1);
    EXPECT_EQ(r.ErrStr, EUserError(errNo).message()) << r.ErrStr.toStdString();
  }

  QString adminGroup;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TOrvaVQSrvDM> module;
  std::unique_ptr<TLocalBroker> broker;
};

TEST_P(SessionRequestsTest, ProgramCheckAndSoftwareKinds) {
  struct Case {
    int id, ver, errNo;
  } cases[] = {{1, 502, 0}, {2, 502, srvErrOtherProgram}, {1, 501, srvErrOtherVersion}, {0, 0, srvErrOtherProgram}};
  for (const Case& c : cases) {
    const SessionReply r =
        call(*broker, QStringLiteral("<_RQST ReqNo=\"2\" Id=\"%1\" Ver=\"%2\"/>").arg(c.id).arg(c.ver));
    EXPECT_EQ(r.ErrNo, c.errNo) << c.id << " " << c.ver;
  }
  const SessionReply v = call(*broker, QStringLiteral("<_RQST ReqNo=\"2\" Id=\"1\" Ver=\"501\"/>"));
  EXPECT_EQ(v.ErrStr, QString::fromUtf8(SOtherVersion) + QStringLiteral("\r\rنسخه سرور: 5/02\rنسخه client: 5/01"));
  EXPECT_EQ(VersionText(99), QStringLiteral("99"));
  EXPECT_EQ(VersionText(1234), QStringLiteral("12/34"));

  const SessionReply k = call(*broker, QStringLiteral("<_RQST ReqNo=\"3\" Id=\"1\"/>"));
  EXPECT_EQ(k.ErrNo, 0);
  EXPECT_EQ(k.Int("Ver"), 502);
  const auto sws = k.Root().selectNodes(QStringLiteral("SWS/SW"));
  ASSERT_EQ(sws.size(), 1u);
  EXPECT_EQ(GetXMLAttrInt(sws[0], QStringLiteral("Idx")), 0);
  EXPECT_EQ(GetXMLAttrInt(sws[0], QStringLiteral("AppKind")), 1);
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"3\" Id=\"5\"/>")).ErrNo, srvErrOtherProgram);
  // 44 does nothing, inside a session.
  const int sid = login(*broker, QStringLiteral("PC"));
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"44\" _Sid=\"%1\"/>").arg(sid)).ErrNo, 0);
  expectSessionError(call(*broker, QStringLiteral("<_RQST ReqNo=\"44\" _Sid=\"%1\"/>").arg(sid + 1)), 100);
}

TEST_P(SessionRequestsTest, LoginUserRecordAndLogout) {
  conn->execute(QStringLiteral("insert into _UserSettings (us_UserNum, us_Settings) select u_Num, ? from _Users where u_Name = ?"),
                {DbValue(QStringLiteral("<Setts a=\"1\"/>")), DbValue(QStringLiteral("كاربر اول"))});
  const SessionReply r = call(*broker, loginXML(QStringLiteral("PC-1")));
  ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
  const int sid = r.Int("Sid");
  EXPECT_GT(sid, 0);
  const auto sws = r.Root().selectNodes(QStringLiteral("SWS/SW"));
  ASSERT_EQ(sws.size(), 1u);
  EXPECT_EQ(GetXMLAttrInt(sws[0], QStringLiteral("Ctrl")), 3);
  EXPECT_EQ(GetXMLAttrInt(sws[0], QStringLiteral("AppKind")), 1);
  EXPECT_EQ(r.Attr("Name"), QStringLiteral("كاربر اول"));
  EXPECT_EQ(r.Attr("NTName"), TCallerIdentity::Current().NTName);
  EXPECT_TRUE(r.Int("Type") == 1 || r.Int("Type") == 3);  // 3 when the account running the tests is an administrator
  EXPECT_GT(r.Int("Num"), 0);
  EXPECT_EQ(r.Attr("USetts"), QStringLiteral("<Setts a=\"1\"/>"));
  EXPECT_TRUE(HasXMLAttr(r.Root(), QStringLiteral("Password")));
  EXPECT_TRUE(r.Attr("Password").isEmpty());

  // The record again, through the session.
  const SessionReply u = call(*broker, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid));
  EXPECT_EQ(u.ErrNo, 0) << u.ErrStr.toStdString();
  for (const char* a : {"Num", "Name", "NTName", "Type", "Dept", "FSet", "DList", "USetts"})
    EXPECT_EQ(u.Attr(a), r.Attr(a)) << a;

  // Someone else cannot end the session; its owner can, once.
  {
    TCallerImpersonation as(otherToken());
    EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(sid)).ErrNo, 103);
  }
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid)).ErrNo, 0);
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(sid)).ErrNo, 0);
  expectSessionError(call(*broker, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid)), 100);
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(sid)).ErrNo, 0);

  // A call without a session carries nothing of the previous caller's record.
  EXPECT_GT(login(*broker, QStringLiteral("PC-1")), 0);
  module->DesignMode = true;
  const SessionReply bare = call(*broker, QStringLiteral("<_RQST ReqNo=\"11\" _Dsgn=\"1\"/>"));
  EXPECT_EQ(bare.ErrNo, 0) << bare.ErrStr.toStdString();
  EXPECT_EQ(bare.Int("Num"), -1);
  EXPECT_TRUE(bare.Attr("Name").isEmpty());
  // ... and a designer's request has every right.
  TExtSet all(FacilitySetCount);
  all.Fill();
  EXPECT_EQ(bare.Attr("FSet"), all.ToHex());
}

TEST_P(SessionRequestsTest, DatabaseChecksAtLogin) {
  const QString older = QString::fromUtf8(SDBOlder) + QStringLiteral("\rنسخه پايگاه اطلاعاتي: 501\rنسخه نرمافزار: 502");
  const QString newer = QString::fromUtf8(SDBNewer) + QStringLiteral("\rنسخه پايگاه اطلاعاتي: 503\rنسخه نرمافزار: 502");
  struct Case {
    const char* set;
    QString text;
  } cases[] = {{"orvsys_Id = 7", QString::fromUtf8(SDBOfOtherProgram)},
               {"orvsys_Id = null", QString::fromUtf8(SDBOfOtherProgram)},
               {"orvsys_Version = 501", older},
               {"orvsys_Version = 503", newer}};
  for (const Case& c : cases) {
    conn->execute(QStringLiteral("update _orva_SysInf set ") + QString::fromLatin1(c.set));
    const SessionReply r = call(*broker, loginXML(QStringLiteral("PC")));
    EXPECT_EQ(r.ErrNo, 1) << c.set;
    EXPECT_EQ(r.ErrStr, c.text) << c.set;
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Id = 1, orvsys_Version = 502"));
  }
  conn->execute(QStringLiteral("delete from _orva_SysInf"));
  EXPECT_EQ(call(*broker, loginXML(QStringLiteral("PC"))).ErrStr, QString::fromUtf8(SNoSysInf));
  conn->execute(QStringLiteral("insert into _orva_SysInf (orvsys_Id, orvsys_Version) values (1, 502)"));

  // Only a database the server lists; never a path.
  for (const QString& name : {QStringLiteral("NoSuchDb"), QStringLiteral("../etc/x"), QString()}) {
    const SessionReply r =
        call(*broker, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\"/>").arg(name.toHtmlEscaped()));
    EXPECT_EQ(r.ErrNo, 1);
    EXPECT_EQ(r.ErrStr, QString::fromUtf8(SDBNotFound));
  }
  // The program check comes first.
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"500\" DBN=\"x\"/>")).ErrNo, srvErrOtherVersion);
  EXPECT_EQ(sessions->Count(), 0);

  // Closed to others: new logins refused, live sessions stopped, until reopened.
  const int sid = login(*broker, QStringLiteral("PC"));
  const QString close = QStringLiteral("<_RQST ReqNo=\"%1\" DBN=\"%2\"/>");
  {
    TCallerImpersonation as(otherToken());
    const SessionReply refused = call(*broker, close.arg(13).arg(db->name()));
    EXPECT_EQ(refused.ErrNo, 1);
    EXPECT_TRUE(refused.ErrStr.startsWith(QString::fromUtf8(SAdminsOnly)));
  }
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid)).ErrNo, 0);
  {
    TCallerImpersonation as(adminToken());
    EXPECT_EQ(call(*broker, close.arg(13).arg(db->name())).ErrNo, 0);
  }
  EXPECT_EQ(call(*broker, loginXML(QStringLiteral("PC2"))).ErrNo, 108);
  expectSessionError(call(*broker, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid)), 101);
  {
    TCallerImpersonation as(adminToken());
    EXPECT_EQ(call(*broker, close.arg(14).arg(db->name().toLower())).ErrNo, 0);
  }
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid)).ErrNo, 0);
  EXPECT_GT(login(*broker, QStringLiteral("PC2")), 0);
}

TEST_P(SessionRequestsTest, ProgramPasswordIsCheckedOnTheServer) {
  conn->execute(QStringLiteral("update _Users set u_Password = ? where u_Name = ?"),
                {DbValue(HashUserPassword(QStringLiteral("رمز-۱"))), DbValue(QStringLiteral("كاربر اول"))});
  for (const QString& extra : {QString(), QStringLiteral("Pwd=\"wrong\""), QStringLiteral("Pwd=\"\"")}) {
    const SessionReply r = call(*broker, loginXML(QStringLiteral("PC"), extra));
    EXPECT_EQ(r.ErrNo, srvErrPassword) << extra.toStdString();
    EXPECT_EQ(r.ErrStr, QString::fromUtf8(SWrongPassword));
  }
  EXPECT_EQ(sessions->Count(), 0);
  const SessionReply ok = call(*broker, loginXML(QStringLiteral("PC"), QStringLiteral("Pwd=\"رمز-۱\"")));
  EXPECT_EQ(ok.ErrNo, 0) << ok.ErrStr.toStdString();
  EXPECT_GT(ok.Int("Sid"), 0);
  // The stored hash never leaves the server.
  EXPECT_TRUE(ok.Attr("Password").isEmpty());
  EXPECT_FALSE(ok.Doc->xml().contains(QLatin1String("$argon2")));

  EXPECT_FALSE(CheckUserPassword(QStringLiteral("not a hash"), QStringLiteral("x")));
  EXPECT_FALSE(CheckUserPassword(QString(), QString()));
  EXPECT_NE(HashUserPassword(QStringLiteral("a")), HashUserPassword(QStringLiteral("a")));  // salted
}

TEST_P(SessionRequestsTest, SessionListsForAdministrators) {
  const int mine = login(*broker, QStringLiteral("PC-1"));
  int admin = 0;
  {
    TCallerImpersonation as(adminToken());
    admin = login(*broker, QStringLiteral("SRV"));
  }
  // A number no session has.
  const int unknownSid = 987654;
  const QString list15 = QStringLiteral("<_RQST ReqNo=\"15\" _Sid=\"%1\" DBN=\"%2\"/>");
  const QString list16 = QStringLiteral("<_RQST ReqNo=\"16\" _Sid=\"%1\"/>");
  {
    TCallerImpersonation as(adminToken());
    const SessionReply r = call(*broker, list15.arg(admin).arg(db->name()));
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    const auto usrs = r.Root().selectNodes(QStringLiteral("USRS/USR"));
    ASSERT_EQ(usrs.size(), 2u);
    QStringList names;
    for (const auto& u : usrs)
      names << GetXMLAttrStr(u, QStringLiteral("name"));
    EXPECT_TRUE(names.contains(QStringLiteral("كاربر اول")));
    const SessionReply all = call(*broker, list16.arg(admin));
    ASSERT_EQ(all.ErrNo, 0);
    const TDOMNode first = all.Root().selectSingleNode(QStringLiteral("USRS/USR[@sid='%1']").arg(mine));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(GetXMLAttrStr(first, QStringLiteral("CMN")), QStringLiteral("PC-1"));
    EXPECT_EQ(GetXMLAttrStr(first, QStringLiteral("DBN")), db->name());
    EXPECT_EQ(GetXMLAttrInt(first, QStringLiteral("SWCtrl0")), 3);
    // A closed-out session is left out of the list of all.
    sessions->FindSession(mine)->Blocked = true;
    const SessionReply open = call(*broker, list16.arg(admin));
    EXPECT_TRUE(open.Root().selectSingleNode(QStringLiteral("USRS/USR[@sid='%1']").arg(mine)).isNull());
    EXPECT_FALSE(open.Root().selectSingleNode(QStringLiteral("USRS/USR[@sid='%1']").arg(admin)).isNull());
    sessions->FindSession(mine)->Blocked = false;
    // Another caller's session number opens nothing.
    EXPECT_EQ(call(*broker, list16.arg(mine)).ErrNo, 103);
    EXPECT_EQ(call(*broker, list16.arg(unknownSid)).ErrNo, 100);
    // The administration window asks without a program session.
    const SessionReply sessionless = call(*broker, list16.arg(0));
    ASSERT_EQ(sessionless.ErrNo, 0) << sessionless.ErrStr.toStdString();
    EXPECT_FALSE(sessionless.Root().selectSingleNode(QStringLiteral("USRS/USR[@sid='%1']").arg(mine)).isNull());
  }
  TCallerImpersonation as(otherToken());
  const int other = login(*broker, QStringLiteral("PC-2"));
  for (const int sid : {other, 0}) {
    const SessionReply refused = call(*broker, list16.arg(sid));
    EXPECT_EQ(refused.ErrNo, 1);
    EXPECT_TRUE(refused.ErrStr.startsWith(QString::fromUtf8(SAdminsOnly)));
    EXPECT_TRUE(refused.Root().selectSingleNode(QStringLiteral("USRS")).isNull());
  }
}

// The server's users list ends a user's session: an administrator without a
// program session of his own may end anyone's, and each act is logged; the
// others may end only their own, and may not list or reload.
TEST_P(SessionRequestsTest, AnAdministratorEndsAnothersSessionAndIsLogged) {
  auto endpoint = remoteEndpoint();
  auto http = endpoint->Connect();
  const int far = login(*http, QStringLiteral("PC-FAR"));
  const int mine = login(*broker, QStringLiteral("PC-1"));
  const QString end = QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>");
  // Another account's session is not the clerk's to end, nor are the lists
  // and the reload his.
  EXPECT_EQ(call(*http, end.arg(mine)).ErrNo, 103);
  for (const char* req : {"<_RQST ReqNo=\"16\"/>", "<_RQST ReqNo=\"25\"/>"}) {
    const SessionReply refused = call(*http, QString::fromLatin1(req));
    EXPECT_EQ(refused.ErrNo, 1) << req;
    EXPECT_TRUE(refused.ErrStr.startsWith(QString::fromUtf8(SAdminsOnly))) << req;
  }
  EXPECT_FALSE(sessions->FindSession(mine) == nullptr);

  static QStringList* logged = nullptr;
  QStringList lines;
  logged = &lines;
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& m) { logged->append(m); });
  SessionReply ended, reload;
  {
    TCallerImpersonation as(adminToken());
    ended = call(*broker, end.arg(far));
    reload = call(*broker, QStringLiteral("<_RQST ReqNo=\"25\"/>"));
  }
  qInstallMessageHandler(previous);
  logged = nullptr;
  EXPECT_EQ(ended.ErrNo, 0) << ended.ErrStr.toStdString();
  EXPECT_EQ(reload.ErrNo, 0) << reload.ErrStr.toStdString();
  // The ended session's next call is refused.
  expectSessionError(call(*http, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(far)), 100);
  const QStringList byAdmin = lines.filter(QStringLiteral("vivur-server: administrator \""));
  ASSERT_EQ(byAdmin.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(byAdmin[0].contains(QStringLiteral("ended session %1 of ").arg(far))) << byAdmin[0].toStdString();
  EXPECT_TRUE(byAdmin[0].contains(db->name()));
  EXPECT_TRUE(byAdmin[1].endsWith(QStringLiteral("reloaded the server parameters")));
  // His own session the clerk ends as before.
  const int again = login(*http, QStringLiteral("PC-FAR"));
  EXPECT_EQ(call(*http, end.arg(again)).ErrNo, 0);
  EXPECT_EQ(sessions->FindSession(again), nullptr);
}

TEST_P(SessionRequestsTest, DatabaseListAndDescription) {
  auto findDb = [&](const SessionReply& r) {
    return r.Root().selectSingleNode(QStringLiteral("DBS/DB[@DBName='%1']").arg(db->name()));
  };
  const SessionReply list = call(*broker, QStringLiteral("<_RQST ReqNo=\"8\"/>"));
  ASSERT_EQ(list.ErrNo, 0) << list.ErrStr.toStdString();
  const TDOMNode mine = findDb(list);
  ASSERT_FALSE(mine.isNull());
  EXPECT_EQ(GetXMLAttrStr(mine, QStringLiteral("CName")), QStringLiteral("شركت <نمونه> & شركا"));
  EXPECT_EQ(GetXMLAttrStr(mine, QStringLiteral("Group")), QStringLiteral("گروه ۱"));
  EXPECT_TRUE(GetXMLAttrBool(mine, QStringLiteral("FDate")));

  // Only where the caller is a user, when the server says so.
  module->ApplyUserAccessInDBList = true;
  {
    TCallerImpersonation as(TCallerToken{getuid() + 2, QStringLiteral("stranger"), {}});
    EXPECT_TRUE(findDb(call(*broker, QStringLiteral("<_RQST ReqNo=\"8\"/>"))).isNull());
  }
  {
    TCallerImpersonation as(otherToken());
    EXPECT_FALSE(findDb(call(*broker, QStringLiteral("<_RQST ReqNo=\"8\"/>"))).isNull());
  }
  // A database of another version is left out.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Version = 501"));
  EXPECT_TRUE(findDb(call(*broker, QStringLiteral("<_RQST ReqNo=\"8\"/>"))).isNull());
  const SessionReply gone = call(*broker, QStringLiteral("<_RQST ReqNo=\"24\" DBN=\"%1\"/>").arg(db->name()));
  EXPECT_EQ(gone.ErrNo, 1);
  EXPECT_EQ(gone.ErrStr, QString::fromUtf8(SDBNotFound));
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Version = 502"));

  const SessionReply one = call(*broker, QStringLiteral("<_RQST ReqNo=\"24\" DBN=\"%1\"/>").arg(db->name()));
  ASSERT_EQ(one.ErrNo, 0) << one.ErrStr.toStdString();
  EXPECT_EQ(one.Attr("DBName"), db->name());
  EXPECT_EQ(one.Attr("CName"), QStringLiteral("شركت <نمونه> & شركا"));
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"24\" DBN=\"NoSuchDb\"/>")).ErrStr, QString::fromUtf8(SDBNotFound));
}

TEST_P(SessionRequestsTest, EditLocksOfOneSession) {
  const int sid = login(*broker, QStringLiteral("PC-1"));
  EXPECT_EQ(lock(*broker, 17, sid, 3, QStringLiteral("42")).Int("Found"), 0);
  EXPECT_EQ(lock(*broker, 18, sid, 3, QStringLiteral("42")).ErrNo, 0);
  // The caller's own session counts as a holder.
  const SessionReply held = lock(*broker, 17, sid, 3, QStringLiteral("42"));
  EXPECT_EQ(held.Int("Found"), 1);
  EXPECT_EQ(held.Attr("UName"), QStringLiteral("كاربر اول"));
  EXPECT_EQ(held.Attr("MName"), QStringLiteral("PC-1"));
  EXPECT_EQ(lock(*broker, 17, sid, 4, QStringLiteral("42")).Int("Found"), 0);  // another kind
  EXPECT_EQ(lock(*broker, 19, sid, 3, QStringLiteral("42")).ErrNo, 0);
  EXPECT_EQ(lock(*broker, 17, sid, 3, QStringLiteral("42")).Int("Found"), 0);

  // An unknown session: nothing held, nothing taken, and a take fails.
  EXPECT_EQ(lock(*broker, 17, sid + 1, 3, QStringLiteral("42")).Int("Found"), 0);
  EXPECT_EQ(lock(*broker, 18, sid + 1, 3, QStringLiteral("42")).ErrNo, 0);
  const SessionReply take = lock(*broker, 20, sid + 1, 3, QStringLiteral("42"));
  EXPECT_EQ(take.ErrNo, 1);
  EXPECT_FALSE(take.ErrStr.isEmpty());
  EXPECT_EQ(lock(*broker, 17, sid, 3, QStringLiteral("42")).Int("Found"), 0);
}

// Two clients on one database, one through HTTP: the same lock, the loser
// sees the holder, logout releases it.
TEST_P(SessionRequestsTest, TwoClientsOneLockThroughHttp) {
  TServerCaller remote;
  remote.Uid = getuid() + 1;
  remote.UserName = QStringLiteral("other");
  TestEndpoint endpoint(remote, [this]() -> std::unique_ptr<TServerModule> { return makeModule(); });
  {
    auto httpClient = endpoint.Connect();
    IAppServer& http = *httpClient;
    const int local = login(*broker, QStringLiteral("PC-LOCAL"));
    const SessionReply r = call(http, loginXML(QStringLiteral("PC-REMOTE")));
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    EXPECT_EQ(r.Attr("Name"), QStringLiteral("كاربر دوم"));
    const int far = r.Int("Sid");

    EXPECT_EQ(lock(*broker, 20, local, 7, QStringLiteral("1001")).Int("Found"), 0);
    const SessionReply lost = lock(http, 20, far, 7, QStringLiteral("1001"));
    EXPECT_EQ(lost.ErrNo, 0);
    EXPECT_EQ(lost.Int("Found"), 1);
    EXPECT_EQ(lost.Attr("UName"), QStringLiteral("كاربر اول"));
    EXPECT_EQ(lost.Attr("MName"), QStringLiteral("PC-LOCAL"));
    // Sessions answer only to their own caller and connection.
    EXPECT_EQ(lock(http, 19, local, 7, QStringLiteral("1001")).ErrNo, 103);
    EXPECT_EQ(call(http, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(local)).ErrNo, 103);
    EXPECT_EQ(lock(*broker, 17, far, 7, QStringLiteral("1001")).ErrNo, 103);
    {
      auto second = endpoint.Connect();
      expectSessionError(call(*second, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(far)), 103);
    }

    EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(local)).ErrNo, 0);
    EXPECT_EQ(lock(http, 20, far, 7, QStringLiteral("1001")).Int("Found"), 0);
    const SessionReply now = lock(*broker, 17, login(*broker, QStringLiteral("PC-LOCAL")), 7, QStringLiteral("1001"));
    EXPECT_EQ(now.Int("Found"), 1);
    EXPECT_EQ(now.Attr("MName"), QStringLiteral("PC-REMOTE"));
    EXPECT_EQ(call(http, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(far)).ErrNo, 0);
  }
}

TEST_P(SessionRequestsTest, ASessionEndsWithTheTransportSessionItWasOpenedOn) {
  auto remote = remoteEndpoint();
  TestEndpoint& endpoint = *remote;
  const int local = login(*broker, QStringLiteral("PC-LOCAL"));
  auto http = endpoint.Connect();
  const int far = login(*http, QStringLiteral("PC-REMOTE"));
  EXPECT_EQ(lock(*http, 20, far, 7, QStringLiteral("1001")).Int("Found"), 0);
  http->Logout();
  {
    TSharedData::ReadSection r(*sessions);
    EXPECT_EQ(sessions->FindSession(far), nullptr);
    EXPECT_NE(sessions->FindSession(local), nullptr);
  }
  // Its edit lock went with it.
  EXPECT_EQ(lock(*broker, 17, local, 7, QStringLiteral("1001")).Int("Found"), 0);
}

// A client whose connection the server cut goes on with its next call in
// the same session: the same session number answers, its edit lock is
// still held, and it did not log in again.
TEST_P(SessionRequestsTest, ACutConnectionKeepsTheSessionAndItsLocks) {
  auto remote = remoteEndpoint();
  TestEndpoint& endpoint = *remote;
  const int local = login(*broker, QStringLiteral("PC-LOCAL"));
  auto http = endpoint.Connect();
  const int far = login(*http, QStringLiteral("PC-REMOTE"));
  EXPECT_EQ(lock(*http, 20, far, 7, QStringLiteral("1001")).Int("Found"), 0);
  const int logins = endpoint.Logins();
  const int programSessions = sessions->Count();

  endpoint.Endpoint().CutConnections();
  for (int i = 0; i < 300 && endpoint.Endpoint().OpenConnectionCount() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(endpoint.Endpoint().OpenConnectionCount(), 0);

  const SessionReply user = call(*http, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(far));
  EXPECT_EQ(user.ErrNo, 0) << user.ErrStr.toStdString();
  EXPECT_EQ(user.Attr("Name"), QStringLiteral("كاربر دوم"));
  const SessionReply held = lock(*broker, 17, local, 7, QStringLiteral("1001"));
  EXPECT_EQ(held.Int("Found"), 1);
  EXPECT_EQ(held.Attr("MName"), QStringLiteral("PC-REMOTE"));
  EXPECT_EQ(endpoint.Logins(), logins) << "no second login";
  EXPECT_EQ(sessions->Count(), programSessions);
  EXPECT_EQ(endpoint.Endpoint().SessionCount(), 1);
}

// A client killed without a logout: its session, and the edit lock it
// held, are gone once the grace time has passed.
TEST_P(SessionRequestsTest, AClientKilledWithoutLogoutLosesItsSessionAfterTheGraceTime) {
  TEndpointConfig cfg = TestEndpoint::DefaultConfig();
  cfg.SessionGraceSeconds = 1;
  cfg.KeepAliveSeconds = 1;
  auto remote = remoteEndpoint(cfg);
  TestEndpoint& endpoint = *remote;
  const int local = login(*broker, QStringLiteral("PC-LOCAL"));
  {
    auto killed = endpoint.Connect();
    const int far = login(*killed, QStringLiteral("PC-REMOTE"));
    EXPECT_EQ(lock(*killed, 20, far, 7, QStringLiteral("1001")).Int("Found"), 0);
    killed->SetSessionToken(QByteArray());  // its process ends without a word
  }
  EXPECT_EQ(lock(*broker, 17, local, 7, QStringLiteral("1001")).Int("Found"), 1);
  for (int i = 0; i < 500 && sessions->Count() > 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(sessions->Count(), 1);
  EXPECT_EQ(endpoint.Endpoint().SessionCount(), 0);
  EXPECT_EQ(lock(*broker, 17, local, 7, QStringLiteral("1001")).Int("Found"), 0);
}

// The machine's server parameters hold from request 25 on, asked by an
// administrator in his own session.
TEST_P(SessionRequestsTest, ServerParametersReloadedOnRequest) {
  const QByteArray savedDir = qgetenv("VIVUR_MACHINE_CONFIG_DIR");
  qputenv("VIVUR_MACHINE_CONFIG_DIR", testkit::tempDir().toUtf8());
  TSrvParamHolder holder(QStringLiteral("\\Software\\Orva\\VivUR\\Srv"));
  auto setValue = [&](const char* name, const char* value) {
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(holder.Params.KeyPath, true));
    reg.WriteString(QString::fromLatin1(name), QString::fromLatin1(value));
  };
  setValue("FetchTimeOut", "not a number");
  holder.Reload();
  module->ParamHolder = &holder;
  int admin = 0, plain = 0;
  {
    TCallerImpersonation as(adminToken());
    admin = login(*broker, QStringLiteral("SRV"));
  }
  {
    TCallerImpersonation as(otherToken());
    plain = login(*broker, QStringLiteral("PC"));
  }
  EXPECT_EQ(module->CommandTimeout, 30);

  setValue("FetchTimeOut", "77");
  setValue("ApplyUserAccessInDBList", "1");
  setValue("MultiLoginControl", "2");
  // A change of the settings is not seen by the calls before the reload.
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"2\" Id=\"1\" Ver=\"502\"/>")).ErrNo, 0);
  EXPECT_EQ(module->CommandTimeout, 30);
  const QString reload = QStringLiteral("<_RQST ReqNo=\"25\" _Sid=\"%1\"/>");
  {
    TCallerImpersonation as(otherToken());
    const SessionReply refused = call(*broker, reload.arg(plain));
    EXPECT_EQ(refused.ErrNo, 1);
    EXPECT_TRUE(refused.ErrStr.startsWith(QString::fromUtf8(SAdminsOnly)));
    EXPECT_EQ(call(*broker, reload.arg(admin)).ErrNo, 103);
  }
  EXPECT_EQ(sessions->MultiLoginControl, 0);
  {
    TCallerImpersonation as(adminToken());
    EXPECT_EQ(call(*broker, reload.arg(admin)).ErrNo, 0);
  }
  EXPECT_EQ(sessions->MultiLoginControl, 2);
  EXPECT_TRUE(module->ApplyUserAccessInDBList);
  EXPECT_EQ(module->CommandTimeout, 77);
  EXPECT_EQ(module->FreeCmdDP().CmdTimeOut, 77);
  if (savedDir.isEmpty())
    qunsetenv("VIVUR_MACHINE_CONFIG_DIR");
  else
    qputenv("VIVUR_MACHINE_CONFIG_DIR", savedDir);
}

// vivur-server's modules share one session table: a login on one module
// instance is known to the next.
TEST_P(SessionRequestsTest, ModulesOfTheServerProgram) {
  InstallOrvaServerModules();
  ASSERT_TRUE(ServerModuleMaker());
  auto first = ServerModuleMaker()(db->server(), db->name());
  auto second = ServerModuleMaker()(db->server(), db->name());
  TLocalBroker one(*first), two(*second);
  const SessionReply r = call(one, loginXML(QStringLiteral("PC")));
  ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
  const int sid = r.Int("Sid");
  EXPECT_EQ(call(two, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid)).Attr("Name"), QStringLiteral("كاربر اول"));
  EXPECT_EQ(call(two, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(sid)).ErrNo, 0);
  expectSessionError(call(one, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid)), 100);
}

// A database that is busy when a login reads its system table. On SQLite
// the login reads the last committed state beside the other writer and is
// done at once. PostgreSQL waits for the lock on the table itself as long
// as it may and then says what happened, not that the system table is
// missing.
TEST_P(SessionRequestsTest, LoginOnABusyDatabaseSaysSo) {
  DbServerConfig cfg = db->server().config();
  cfg.BusyTimeoutMs = 300;
  DbServer server(cfg);
  TOrvaVQSrvDM dm(server, db->name(), *sessions);
  dm.SetCmdTimeOut(1);
  TLocalBroker b(dm);
  conn->beginTransaction();
  if (isPg())
    conn->executeBatch(QStringLiteral("LOCK TABLE _orva_SysInf IN ACCESS EXCLUSIVE MODE"));
  else
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = orvsys_Name"));
  const SessionReply busy = call(b, loginXML(QStringLiteral("PC")));
  conn->rollback();
  if (isPg()) {
    EXPECT_EQ(busy.ErrNo, 1);
    EXPECT_EQ(busy.ErrStr, DbErrorText::timeout());
    EXPECT_EQ(sessions->Count(), 0);
  } else {
    EXPECT_EQ(busy.ErrNo, 0) << busy.ErrStr.toStdString();
    EXPECT_EQ(sessions->Count(), 1);
  }
  const SessionReply r = call(b, loginXML(QStringLiteral("PC")));
  EXPECT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
}

// The list of databases leaves out one that is not ours, and says so in the
// server's log; the description of that one is "not found". A missing table
// (or, for the list, a lock waited out: below) is the only database error
// these requests turn into an answer.
TEST_P(SessionRequestsTest, DatabaseListLogsWhatItLeavesOut) {
  DbTesting::TestDatabase foreign(db->server().config());
  static QStringList* logged = nullptr;
  QStringList lines;
  logged = &lines;
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& m) { logged->append(m); });
  const SessionReply list = call(*broker, QStringLiteral("<_RQST ReqNo=\"8\"/>"));
  qInstallMessageHandler(previous);
  logged = nullptr;
  ASSERT_EQ(list.ErrNo, 0) << list.ErrStr.toStdString();
  auto listed = [&](const QString& name) {
    return !list.Root().selectSingleNode(QStringLiteral("DBS/DB[@DBName='%1']").arg(name)).isNull();
  };
  EXPECT_TRUE(listed(db->name()));
  EXPECT_FALSE(listed(foreign.name()));
  const QStringList about = lines.filter(foreign.name());
  ASSERT_EQ(about.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(about[0].startsWith(QStringLiteral("vivur-server: database %1 left out of the list: ").arg(foreign.name())));
  EXPECT_FALSE(about[0].contains(QLatin1Char('\n')));
  const SessionReply info = call(*broker, QStringLiteral("<_RQST ReqNo=\"24\" DBN=\"%1\"/>").arg(foreign.name()));
  EXPECT_EQ(info.ErrNo, 1);
  EXPECT_EQ(info.ErrStr, QString::fromUtf8(SDBNotFound));
}

// A database whose system table another transaction holds (an upgrade or a
// new system being made) is left out of the list and logged once the wait
// runs out; before, the whole list failed with the lock's time-out and no
// user could choose any system until the other transaction ended.
TEST_P(SessionRequestsTest, DatabaseListLeavesOutADatabaseLockedByAnotherTransaction) {
  if (!isPg())
    GTEST_SKIP() << "SQLite's readers do not wait for a writer's lock";
  conn->executeBatch(QStringLiteral("ALTER DATABASE \"%1\" SET lock_timeout = '200ms'").arg(db->name()));
  std::unique_ptr<DbConnection> holder = db->open();
  holder->beginTransaction();
  holder->executeBatch(QStringLiteral("LOCK TABLE _orva_SysInf IN ACCESS EXCLUSIVE MODE"));
  static QStringList* logged = nullptr;
  QStringList lines;
  logged = &lines;
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& m) { logged->append(m); });
  const SessionReply locked = call(*broker, QStringLiteral("<_RQST ReqNo=\"8\"/>"));
  qInstallMessageHandler(previous);
  logged = nullptr;
  ASSERT_EQ(locked.ErrNo, 0) << locked.ErrStr.toStdString();
  const QString node = QStringLiteral("DBS/DB[@DBName='%1']").arg(db->name());
  EXPECT_TRUE(locked.Root().selectSingleNode(node).isNull());
  const QStringList about = lines.filter(db->name());
  ASSERT_EQ(about.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(about[0].startsWith(QStringLiteral("vivur-server: database %1 left out of the list: ").arg(db->name())));
  holder->rollback();
  holder.reset();
  const SessionReply free = call(*broker, QStringLiteral("<_RQST ReqNo=\"8\"/>"));
  ASSERT_EQ(free.ErrNo, 0) << free.ErrStr.toStdString();
  EXPECT_FALSE(free.Root().selectSingleNode(node).isNull()) << "listed again once the lock is let go";
  conn->executeBatch(QStringLiteral("ALTER DATABASE \"%1\" RESET lock_timeout").arg(db->name()));
}

// After PostgreSQL ended the server's sessions (pg_terminate_backend), a login
// and the calls of a live session work again at once; before, every login
// answered that the system table was missing until the server restarted.
TEST_P(SessionRequestsTest, LoginAfterTheDatabaseServerEndedTheSessions) {
  if (!isPg())
    GTEST_SKIP() << "an SQLite connection is a file handle: no server can end it";
  const int sid = login(*broker, QStringLiteral("PC"));
  for (int round = 0; round < 2; ++round) {
    EXPECT_GE(DbTesting::terminateSessions(db->server(), db->name()), 1);
    const SessionReply r = call(*broker, loginXML(QStringLiteral("PC-%1").arg(round)));
    EXPECT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    EXPECT_GT(r.Int("Sid"), 0);
    DbTesting::terminateSessions(db->server(), db->name());
    const SessionReply user = call(*broker, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid));
    EXPECT_EQ(user.ErrNo, 0) << user.ErrStr.toStdString();
    EXPECT_EQ(user.Attr("Name"), QStringLiteral("كاربر اول"));
  }
}

// The same across a restart of the database server; while it is down the
// login answers a connection error, which the translator reads as one.
TEST_P(SessionRequestsTest, LoginAcrossARestartOfTheDatabaseServer) {
  if (!isPg())
    GTEST_SKIP() << "an SQLite database has no server to restart";
  DbTesting::OwnCluster cluster;
  VIVUR_REQUIRE(cluster.started(), "PostgreSQL binaries for a cluster of the test's own");
  broker.reset();
  module.reset();
  sessions.reset();
  conn.reset();
  db = std::make_unique<DbTesting::TestDatabase>(cluster.config());
  conn = db->open();
  ServerSchema::upgrade(*conn);
  prepareDatabase();
  const int sid = login(*broker, QStringLiteral("PC"));
  conn.reset();

  cluster.restart();
  EXPECT_GT(login(*broker, QStringLiteral("PC-2")), 0);
  EXPECT_EQ(call(*broker, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid)).ErrNo, 0);

  cluster.stop();
  const SessionReply down = call(*broker, loginXML(QStringLiteral("PC-3")));
  EXPECT_EQ(down.ErrNo, 1);
  EXPECT_NE(down.ErrStr, QString::fromUtf8(SNoSysInf));
  QString shown = down.ErrStr;
  EXPECT_TRUE(TranslateOrvaSrvError(shown)) << down.ErrStr.toStdString();
  cluster.start();
  EXPECT_GT(login(*broker, QStringLiteral("PC-3")), 0);
  broker.reset();
  module.reset();
  db.reset();  // dropped while its cluster still runs
}

VIVUR_DB_BACKENDS(SessionRequestsTest);

}  // namespace
