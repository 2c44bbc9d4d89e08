// The server module with its sessions on both backends, end to end through
// the local broker and through HTTP: paged reading, moves over page borders,
// automatic apply, numbered requests and the database of each request.
#include "core/tests/OrvaTestTable.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"
#include "platform/testkit/DbFixture.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/tests/SchemaDatabase.h"
#include "server/tests/TestEndpoint.h"

#include <unistd.h>

using namespace orvatest;

namespace {

// Each test starts with a table of 250 rows, a user row for the account running the test, a
// logged-in session and a module. Requests take their session id from host.Sid unless they carry a
// _Sid of their own, so a test changes host.Sid to speak as another session or as none.
class OrvaVQSrvDMTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it is
    // checked again before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // With pages of 100 the 250 rows make pages of 100, 100 and 50, the numbers pagedEditScenario
    // counts on.
    CreateOrvaTable(*conn, 250);
    sessions = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions->Init();
    sessions->SWTable[0] = {true, QStringLiteral("حسابداري")};
    const TCallerIdentity me = TCallerIdentity::Current();
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, ?)"),
                  {DbValue(me.SidText), DbValue(QStringLiteral("كاربر")), DbValue(QStringLiteral("ff"))});
    // The row above is written directly, so the version of the users is raised by hand to mark the
    // change. Login comes after both, because it looks for this user.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    module = makeModule();
    TRequestEval eval(&sessions->Env());
    eval.SetSWLevel(0, 3);
    host.Sid = sessions->Login(db->name(), QStringLiteral("PC1"), eval, *conn, me);
    scope = std::make_unique<HostScope>(&host);
  }
  // Taken down against the order of building: the module holds a reference to the sessions, so it
  // goes before them, and both go before the base class ends its database.
  void TearDown() override {
    scope.reset();
    module.reset();
    sessions.reset();
    SchemaDbTest::TearDown();
  }
  // Used for the module behind the local broker and, through the endpoint's factory, for those
  // behind HTTP. Requests 2, 21 and 22 are small handlers: one that needs no session, one that
  // names its database and one that throws a user error.
  std::unique_ptr<TOrvaVQSrvDM> makeModule() {
    auto m = std::make_unique<TOrvaVQSrvDM>(db->server(), db->name(), *sessions);
    m->AddOrvaProvider(OrvaTDP());
    m->RegisterXMLRequest(2, [](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) {
      rep.documentElement().setAttribute(QStringLiteral("Ok"), 1);
    });
    // The handler keeps a plain pointer to the module that stores it. Returning the unique_ptr
    // moves the ownership and not the object, so the pointer stays good as long as the handler
    // exists.
    m->RegisterXMLRequest(21, [m = m.get()](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) {
      rep.documentElement().setAttribute(QStringLiteral("DB"), m->Connection().databaseName());
    });
    m->RegisterXMLRequest(22, [](int, TDOMDocument&, TDOMDocument&, int&, QString&, bool&) { throw EUserError(105); });
    return m;
  }
  // A numbered request through the free-command provider: ErrNo, ErrStr.
  std::pair<int, QString> send(IAppServer& server, const QString& xml, TDOMDocument* out = nullptr) {
    TOrvaCDS req;
    req.AppServer = &server;
    req.ProviderName = QString::fromLatin1(FreeCmdDPName);
    TDOMDocument own;
    // One document goes both ways: the request is loaded into it and the reply is read from it
    // afterwards. A caller that wants the reply passes its own.
    TDOMDocument& d = out ? *out : own;
    d.loadXML(xml);
    QString errStr;
    // Starts at -1 so that a number left unset cannot pass for the 0 of success.
    int errNo = -1;
    req.ExecXMLRequest(0, d, errStr, errNo);
    return {errNo, errStr};
  }

  // The scenario every road must carry.
  void pagedEditScenario(IAppServer& server) {
    TOrvaCDS cds;
    cds.AppServer = &server;
    cds.ProviderName = QStringLiteral("OrvaTDP");
    cds.PacketRecords = 100;
    cds.AutoApply = true;
    QStringList recNos;
    int countCalls = 0;  // the record count is read apart from the pages
    // Sees each request before it leaves. Count requests carry CountOnly=1 and are tallied apart,
    // so recNos holds just the first record asked for by each page request.
    cds.OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument& req) {
      if (GetXMLAttrInt(req.documentElement(), QStringLiteral("CountOnly")) == 1)
        ++countCalls;
      else
        recNos << GetXMLAttrRawStr(req.documentElement(), QStringLiteral("RecNo"));
    };
    auto n = [&] { return cds.FieldByName(QStringLiteral("n"))->AsInteger(); };
    cds.Open();
    EXPECT_EQ(cds.GetPageCount(), 3);
    cds.GotoPage(2);
    cds.GotoPage(3);
    // A page starts at (page - 1) * 100 + 1. Open has already asked for page 1, so the two moves
    // add 101 and 201.
    EXPECT_EQ(recNos, (QStringList{"1", "101", "201"}));
    EXPECT_EQ(countCalls, 1);
    // RecordCount is that of the loaded page: page 3 has 250 - 200 = 50 rows.
    EXPECT_EQ(cds.RecordCount(), 50);
    cds.GotoFirstPage();
    cds.SetRecNo(90);
    // Record 90 of page 1 plus 20 is record 110, the tenth of page 2, so the move has to load a
    // page. Going back by 20 loads page 1 again and must land on 90.
    cds.MoveByRecords(20);
    EXPECT_EQ(cds.Page, 2);
    EXPECT_EQ(n(), 110);
    cds.MoveByRecords(-20);
    EXPECT_EQ(cds.Page, 1);
    EXPECT_EQ(n(), 90);
    cds.SetAbsRecNo(205);
    EXPECT_EQ(n(), 205);

    cds.Edit();
    cds.FieldByName(QStringLiteral("name"))->SetAsString(QStringLiteral("ویرایش ۲۰۵"));
    cds.Post();
    // AutoApply sends the change within Post, so nothing is left pending and conn, a different
    // connection, already reads the new name.
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(conn->scalar(QStringLiteral("select name from OrvaT where n = 205")).toString(),
              QStringLiteral("ویرایش ۲۰۵"));
    cds.Edit();
    cds.FieldByName(QStringLiteral("name"))->SetAsString(QStringLiteral("r001"));  // taken
    // The name belongs to row 1, so the server refuses it. Post then throws and the row stays in
    // editing until Cancel, which must bring back the name stored last and not the refused one.
    EXPECT_THROW(cds.Post(), EAbort);
    cds.Cancel();
    EXPECT_EQ(cds.FieldByName(QStringLiteral("name"))->AsString(), QStringLiteral("ویرایش ۲۰۵"));

    // No handler is registered for 57. The answer is 65535 and a text, not an exception.
    const auto r = send(server, QStringLiteral("<_RQST ReqNo=\"57\"/>"));
    EXPECT_EQ(r.first, 65535);
    EXPECT_EQ(r.second, QStringLiteral("General XML Error: Unknown Req No [57]"));
    TDOMDocument d;
    EXPECT_EQ(send(server, QStringLiteral("<_RQST ReqNo=\"21\"/>"), &d).first, 0);
    EXPECT_EQ(GetXMLAttrStr(d.documentElement(), QStringLiteral("DB")), db->name());
  }

  TestHost host;
  std::unique_ptr<HostScope> scope;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TOrvaVQSrvDM> module;
};

TEST_P(OrvaVQSrvDMTest, PagedEditThroughTheLocalBroker) {
  TLocalBroker broker(*module);
  pagedEditScenario(broker);
  // One time-out for the module's statements and every provider's.
  module->SetCmdTimeOut(45);
  EXPECT_EQ(module->CommandTimeout, 45);
  EXPECT_EQ(module->FreeCmdDP().CmdTimeOut, 45);
  EXPECT_EQ(static_cast<TCustomOrvaDSP*>(module->FindProvider(QStringLiteral("OrvaTDP")))->CmdTimeOut, 45);
}

TEST_P(OrvaVQSrvDMTest, PagedEditThroughHttp) {
  // The same account as the user row made in SetUp, so the login over HTTP finds its user.
  TServerCaller self;
  self.Uid = getuid();
  self.UserName = QStringLiteral("self");
  self.GroupIds = {getgid()};
  // Every call runs as the account the endpoint authenticated.
  TestEndpoint endpoint(self, [this]() -> std::unique_ptr<TServerModule> { return makeModule(); });
  {
    auto httpClient = endpoint.Connect();
    THttpAppServer& http = *httpClient;
    // A session answers only to the transport session that opened it: log in over HTTP.
    TDOMDocument login;
    const auto r = send(http, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC2\">"
                                             "<SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>").arg(db->name()), &login);
    ASSERT_EQ(r.first, 0) << r.second.toStdString();
    // Replaces the id that SetUp got by a local login; the scenario's requests now go out under
    // the session opened over HTTP.
    host.Sid = GetXMLAttrInt(login.documentElement(), QStringLiteral("Sid"));
    pagedEditScenario(http);
  }
}

TEST_P(OrvaVQSrvDMTest, EveryRequestNeedsALiveSession) {
  TLocalBroker broker(*module);
  const int sid = host.Sid;
  // The session itself stays open; only the host stops naming it. Its id is kept in sid for the
  // later steps.
  host.Sid = 0;
  TOrvaCDS cds;
  cds.AppServer = &broker;
  cds.ProviderName = QStringLiteral("OrvaTDP");
  try {
    cds.Open();
    ADD_FAILURE();
  } catch (const Exception& e) {
    // Fetching records has no request number of its own, so the text shows -1; the numbered
    // request below shows 21.
    EXPECT_EQ(e.message(), QStringLiteral("Session Id not provided for Request [-1]"));
  }
  auto r = send(broker, QStringLiteral("<_RQST ReqNo=\"21\"/>"));
  EXPECT_EQ(r.first, 1);
  EXPECT_EQ(r.second, QStringLiteral("Session Id not provided for Request [21]"));
  // The requests before a session are answered without one.
  EXPECT_EQ(send(broker, QStringLiteral("<_RQST ReqNo=\"2\"/>")).first, 0);

  // A designer's marker counts only on a server in design mode.
  r = send(broker, QStringLiteral("<_RQST ReqNo=\"21\" _Dsgn=\"1\"/>"));
  EXPECT_EQ(r.first, 1);
  // The client marks itself as a designer while the server is not in design mode, so opening still
  // fails. Only both together let it read without a session.
  cds.SetDesigning(true);
  EXPECT_THROW(cds.Open(), Exception);
  module->DesignMode = true;
  TDOMDocument d;
  EXPECT_EQ(send(broker, QStringLiteral("<_RQST ReqNo=\"21\" _Dsgn=\"1\"/>"), &d).first, 0);
  EXPECT_EQ(GetXMLAttrStr(d.documentElement(), QStringLiteral("DB")), db->name());
  cds.Open();
  // PacketRecords is not set here, so the 250 rows come in one piece.
  EXPECT_EQ(cds.RecordCount(), 250);
  cds.Close();
  module->DesignMode = false;
  cds.SetDesigning(false);

  // A session that does not exist, and one that answers to someone else.
  r = send(broker, QStringLiteral("<_RQST ReqNo=\"21\" _Sid=\"%1\"/>").arg(sid + 1000));
  EXPECT_EQ(r.first, 1);
  EXPECT_EQ(r.second, EUserError(100).message());
  {
    // The impersonation lasts to the end of the block. The session exists but was opened by
    // another uid, which gives error 103 and not the 100 of an unknown session.
    TCallerImpersonation other(TCallerToken{getuid() + 1, QStringLiteral("other"), {}});
    r = send(broker, QStringLiteral("<_RQST ReqNo=\"21\" _Sid=\"%1\"/>").arg(sid));
    EXPECT_EQ(r.first, 1);
    EXPECT_EQ(r.second, EUserError(103).message());
  }

  // A write without a session writes nothing.
  host.Sid = sid;
  cds.Open();
  cds.Edit();
  cds.FieldByName(QStringLiteral("name"))->SetAsString(QStringLiteral("x"));
  // AutoApply is off, so Post only notes the change in the client. The session is taken away
  // between Post and ApplyUpdates; the refused change stays pending and row 1 keeps its name.
  cds.Post();
  host.Sid = 0;
  EXPECT_THROW(cds.ApplyUpdates(0), EXMLError);
  EXPECT_EQ(cds.ChangeCount(), 1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select name from OrvaT where n = 1")).toString(), QStringLiteral("r001"));

  // A handler's user error travels with its own number.
  host.Sid = sid;
  r = send(broker, QStringLiteral("<_RQST ReqNo=\"22\" _Sid=\"%1\"/>").arg(sid));
  // Other refusals in this test come back as 1; a thrown EUserError keeps its own 105.
  EXPECT_EQ(r.first, 105);
  EXPECT_EQ(r.second, EUserError(105).message());
}

// TEST_P only defines the tests. They run once the fixture is instantiated with its parameters,
// here the backends.
VIVUR_DB_BACKENDS(OrvaVQSrvDMTest);

}  // namespace
