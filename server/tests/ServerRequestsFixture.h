// A database with two users and two ways in: the account running the tests
// through the local broker, and a clerk through vivur-server's HTTP
// endpoint, each logged in with a session of his own. Tests run their
// tables of cases through both.
#pragma once

#include "client/OrvaSecurity.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/LocalBroker.h"
#include "platform/testkit/DbFixture.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccUserSessions.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/tests/TestEndpoint.h"

#include <grp.h>
#include <unistd.h>

namespace srvtest {

inline TCallerToken clerkToken() { return TCallerToken{getuid() + 21, QStringLiteral("clerk"), {}}; }
inline QString sidTextOf(const TCallerToken& t) {
  TCallerImpersonation as(t);
  return TCallerIdentity::Current().SidText;
}

struct Reply {
  int ErrNo = 0;
  QString ErrStr;
  std::unique_ptr<TDOMDocument> Doc = std::make_unique<TDOMDocument>();
  TDOMNode Root() const { return Doc->documentElement(); }
  QString Attr(const char* name) const { return GetXMLAttrStr(Root(), QString::fromLatin1(name)); }
  int Int(const char* name) const { return GetXMLAttrInt(Root(), QString::fromLatin1(name)); }
};

// The module of the tests: the class right is a stand-in rule that refuses
// the class "TDenied".
class TTestSrvDM : public TOrvaVQSrvDM {
 public:
  using TOrvaVQSrvDM::TOrvaVQSrvDM;
  void CheckInstanceClassRight(const QString& className) override {
    if (className == QLatin1String("TDenied"))
      throw Exception(QStringLiteral("Unknown Instance Class."));
  }
};

class ServerRequestsTest : public DbBackendTest {
 protected:
  struct Client {
    const char* Name;
    IAppServer* Server;
    int Sid;
    int UserNum;
  };

  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ServerSchema::upgrade(*conn);
    meNum = addUser(TCallerIdentity::Current().SidText, QStringLiteral("كاربر محلي"));
    clerkNum = addUser(sidTextOf(clerkToken()), QStringLiteral("كارمند"));
    adminGroup = AdministratorsGroupName();
    SetAdministratorsGroupName(QString::fromLatin1(getgrgid(0)->gr_name));
    sessions = std::make_unique<TAccUserSessions>(FacilitySetCount);
    sessions->Init();
    RegisterSoftwareKinds(*sessions);
    module = makeModule();
    broker = std::make_unique<TLocalBroker>(*module);
    TServerCaller clerk;
    clerk.Uid = clerkToken().Uid;
    clerk.UserName = clerkToken().UserName;
    endpoint = std::make_unique<TestEndpoint>(clerk, [this]() -> std::unique_ptr<TServerModule> { return makeModule(); });
    http = endpoint->Connect();
    clients = {Client{"local broker", broker.get(), login(*broker), meNum},
               Client{"HTTP", http.get(), login(*http), clerkNum}};
  }
  void TearDown() override {
    http.reset();
    endpoint.reset();
    broker.reset();
    module.reset();
    sessions.reset();
    if (!adminGroup.isNull())
      SetAdministratorsGroupName(adminGroup);
    DbBackendTest::TearDown();
  }
  std::unique_ptr<TServerModule> makeModule() {
    return std::make_unique<TTestSrvDM>(db->server(), db->name(), *sessions);
  }
  // A user with every facility at level 3.
  int addUser(const QString& sid, const QString& name) {
    TUserInf all;
    all.GrantSet.Fill();
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, ?)"),
                  {DbValue(sid), DbValue(name), DbValue(all.GrantSet.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    return conn->scalar(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(sid)}).toInt();
  }
  // Takes one facility from every user (the caches reload on the next call).
  void withdraw(int facility) {
    TUserInf u;
    u.GrantSet.Fill();
    u.GrantSet.Exclude(facility);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(u.GrantSet.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  int login(IAppServer& server) {
    const Reply r = call(server, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>")
                                     .arg(db->name()));
    EXPECT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    return r.Int("Sid");
  }
  static Reply call(IAppServer& server, const QString& xml) {
    Reply r;
    r.Doc->loadXML(xml);
    const QVariant answer = server.AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(r.Doc->documentElement()));
    r.ErrNo = LoadXMLReply(*r.Doc, answer, r.ErrStr);
    return r;
  }
  // A numbered request in the client's session; attributes as name, value
  // pairs, texts set as the client sets them.
  static Reply request(const Client& c, int reqNo, const std::vector<std::pair<const char*, QVariant>>& attrs = {}) {
    TDOMDocument doc;
    doc.loadXML(QStringLiteral("<_RQST/>"));
    const TDOMNode root = doc.documentElement();
    root.setAttribute(QStringLiteral("ReqNo"), reqNo);
    root.setAttribute(QString::fromLatin1(XMLSidAttr), c.Sid);
    for (const auto& [name, value] : attrs)
      root.setAttribute(QString::fromLatin1(name), value);
    return call(*c.Server, XMLWireText(root));
  }
  QString text(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toString(); }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }

  int meNum = 0, clerkNum = 0;
  QString adminGroup;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  std::unique_ptr<TestEndpoint> endpoint;
  std::unique_ptr<THttpAppServer> http;
  std::vector<Client> clients;
};

}  // namespace srvtest
