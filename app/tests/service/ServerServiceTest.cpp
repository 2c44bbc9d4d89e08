// The stand-alone administration window on vivur-server's service, offscreen,
// on both backends: the window speaks HTTP to a server endpoint of the
// test's own, and the service's commands run the built vivur-server's
// subcommand below a test root with a recording systemctl. The server
// users list with two users on two databases; the commands' calls, texts
// and refusals; the options round trip with request 25; and, where systemd
// runs the machine and the test is root, the real service.
#include "admin/AdminRequests.h"
#include "admin/ServerService.h"
#include "admin/SysInfRec.h"
#include "admin/DbAdmin.h"
#include "admin/ui/AdminMainForm.h"
#include "admin/ui/ServerSpecDlg.h"
#include "admin/ui/ServerUserListForm.h"
#include "admin/ui/UserListDlg.h"
#include "admin/ui/VivURAdminMainForm.h"
#include "app/tests/ModalResponder.h"
#include "app/tests/StandAloneAdmin.h"
#include "client/OrvaSecurity.h"
#include "client/RequestEval.h"
#include "controls/ZfdBaseEdit.h"
#include "core/OrvaDSP.h"
#include "core/OrvaHU.h"
#include "platform/rtl/SysUtils.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/net/HttpConnection.h"
#include "platform/testkit/DbFixture.h"
#include "platform/testkit/PamAccount.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "server-app/tests/ServiceTestRoot.h"
#include "server/AccUserSessions.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/SrvParamHolder.h"
#include "server/tests/SchemaDatabase.h"
#include "server/tests/TestEndpoint.h"
#include "ui/framework/AppUtils.h"

#include <QProcess>
#include <algorithm>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

QString text(const char* s) { return QString::fromUtf8(s); }

// The keeper belongs to group 0, whose name SetUp makes the administrators' group, so the server
// takes him for an administrator. His uid lies 31 above the running one and the clerks' start at
// 41, so the callers do not collide.
TServerCaller keeper() { return {getuid() + 31, QStringLiteral("keeper"), {0}, {}}; }
// Clerk 1 gets the uid getuid() + 41 and clerk 2 getuid() + 42. Their single group is an offset
// from the running one, which keeps them out of the keeper's group, and the refusals in the tests
// depend on that.
TServerCaller clerk(int n) { return {getuid() + 40 + unsigned(n), QStringLiteral("clerk%1").arg(n), {getgid() + 4242}, {}}; }

// Takes on the caller's identity for the length of the function and reads the identifier from
// there. The u_sid stored in _Users is thus made by the same identity code as a caller's own, and
// the logins find their user rows.
QString sidTextOf(const TServerCaller& c) {
  TCallerImpersonation as(TCallerToken{c.Uid, c.UserName, c.GroupIds});
  return TCallerIdentity::Current().SidText;
}

// Holds one session registry and one parameter holder behind every endpoint a test opens, so a
// login through one endpoint shows in a list asked for through another. The endpoints own the
// modules, and the modules refer to the sessions and the holder; TearDown therefore takes things
// down in the reverse of SetUp's order.
class ServerServiceTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    // GoogleTest still calls TearDown after a skipped or failed SetUp, so TearDown has to cope
    // with members that were not filled here.
    if (IsSkipped() || HasFatalFailure())
      return;
    InitDateFormats();
    savedLocale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "fa_IR.UTF-8");
    appUtils = std::make_unique<TAppUtils>(nullptr);
    // The former group name is kept before it is replaced; the setting belongs to the process and
    // would otherwise carry over into later tests.
    adminGroup = AdministratorsGroupName();
    SetAdministratorsGroupName(QString::fromLatin1(getgrgid(0)->gr_name));
    TServerService::SetServerProgram(QStringLiteral(VIVUR_SERVER_EXE));
    root = std::make_unique<TServiceTestRoot>();
    holder = std::make_unique<TSrvParamHolder>(QString::fromLatin1(ServerSettingsKey));
    holder->Reload();
    sessions = std::make_unique<TAccUserSessions>(FacilitySetCount);
    sessions->Init();
    RegisterSoftwareKinds(*sessions);
    // The fixture's own database becomes the first company; addDatabase makes further ones.
    prepare(*conn, text("شركت اول"));
  }
  // The window goes first, while its server still answers. The endpoints stop next, because their
  // modules and their disconnect callback use the sessions and the holder, which are released
  // after them.
  void TearDown() override {
    if (window)
      window->Free();
    responder.reset();
    for (auto& e : endpoints)
      e->Stop();
    // The modules list holds plain pointers into what the endpoints own, so it is emptied together
    // with them.
    endpoints.clear();
    modules.clear();
    sessions.reset();
    holder.reset();
    root.reset();
    appUtils.reset();
    TServerService::SetServerProgram(QString());
    // A null name means SetUp returned before it read the group, and there is nothing to put back.
    if (!adminGroup.isNull())
      SetAdministratorsGroupName(adminGroup);
    // The try stands inside the loop, so one database that cannot be dropped does not keep the
    // others from being dropped. This comes before the base class's TearDown because it still
    // needs db.
    for (const QString& n : made)
      try {
        db->server().dropDatabase(n);
      } catch (const Exception&) {
      }
    if (savedLocale.isEmpty())
      qunsetenv("LC_ALL");
    else
      qputenv("LC_ALL", savedLocale);
    SchemaDbTest::TearDown();
  }
  // The company's name and the clerks' user records.
  void prepare(DbConnection& c, const QString& company) {
    c.execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?"), {DbValue(company)});
    // u_SWCtrl0 is n + 1, so clerk 1 gets 2 and clerk 2 gets 3. Both later ask for Ctrl 3 at
    // login, yet the users list shows the first with the reports kind and the second with the
    // entry kind: the stored right decides, not the request alone.
    for (int n : {1, 2})
      c.execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_SWCtrl2, u_GrantSet) "
                               "values (?, ?, 0, ?, 2, ?)"),
                {DbValue(sidTextOf(clerk(n))), DbValue(QStringLiteral("كاربر %1").arg(n)), DbValue(n + 1),
                 DbValue(QStringLiteral("ff"))});
    // The rows went in by plain SQL, so the version of the users table is raised by hand to mark
    // the change.
    c.execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  QString addDatabase(const QString& company) {
    const QString name = DbTesting::uniqueDatabaseName();
    SchemaTesting::createDatabase(db->server(), name);
    // Noted before prepare runs, so that TearDown drops the database even when filling it fails.
    made << name;
    prepare(*db->server().open(name), company);
    return name;
  }
  // An endpoint of the server for a caller; all share the sessions and the
  // parameters, as vivur-server's modules do.
  TestEndpoint& endpoint(const TServerCaller& caller, int port = 0) {
    TEndpointConfig cfg = TestEndpoint::DefaultConfig();
    cfg.Port = port;
    // Each endpoint stands for a single caller, so a test opens one per user. The vector holds
    // pointers, and the reference returned below stays valid when later endpoints make it grow.
    endpoints.push_back(std::make_unique<TestEndpoint>(
        caller,
        [this]() -> std::unique_ptr<TServerModule> {
          // The module starts on the fixture's database whoever the caller is; the DBN of the
          // login request is what takes a user to another one.
          auto m = std::make_unique<TOrvaVQSrvDM>(db->server(), db->name(), *sessions);
          RegisterAdminRequests(*m);
          m->ParamHolder = holder.get();
          // Kept so that a test can look into the modules themselves, as the options test does for
          // the command time-out.
          modules.push_back(m.get());
          return m;
        },
        [this](const QByteArray& id) { sessions->DropConnectionSessions(id); }, cfg));
    return *endpoints.back();
  }
  // The window of "vivur --admin" on the server at `port` as the keeper;
  // the test's responder answers what it shows.
  void openWindow(int port, const QString& password) {
    window = OpenStandAloneAdmin(QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("keeper"), password);
  }
  // Puts a new responder in place of the former one, whose recorded messages go with it. It has to
  // be called before openWindow, click or messages, which rely on a responder being there.
  void respond(std::function<void(TCustomForm*)> handler) {
    responder = std::make_unique<TModalResponder>(std::move(handler));
  }
  QStringList messages() const { return responder->Messages; }
  QString panel() const { return window->sb_Main->Panels()->Items(0)->Text(); }
  QString stateText(const char* state) const { return FormatV(text(SServerStateFmt), text(state)); }
  // Clears the messages and the recorded calls first, so that what a test reads afterwards belongs
  // to this click alone. An exception of the command is shown as a message, as for a user, and the
  // pending events are handled before the caller looks at the panel. The responder's Seen list is
  // not cleared here.
  void click(TMenuItem* item) {
    responder->Messages.clear();
    root->ClearCalls();
    RunShowingException([&] { item->Click(); });
    ProcessMessages();
  }
  // Sends request 9 for one software entry, Idx 0 with Ctrl 3. Returns the error text, empty on
  // success, and leaves the new session's number in sid for the later requests.
  static QString login(IAppServer& server, const QString& dbName, const QString& computer, int& sid) {
    TDOMDocument doc;
    doc.loadXML(QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"%2\"><SWS><SW Idx=\"0\" "
                               "Ctrl=\"3\"/></SWS></_RQST>")
                    .arg(dbName, computer));
    return call(server, doc, sid);
  }
  // The error text of a request, empty when it was answered; sid takes the
  // answer's Sid.
  static QString call(IAppServer& server, TDOMDocument& doc, int& sid) {
    const QVariant answer = server.AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(doc.documentElement()));
    QString errStr;
    // The reply is loaded into the document that carried the request, so Sid can be read only
    // after this call.
    const int errNo = LoadXMLReply(doc, answer, errStr);
    sid = GetXMLAttrInt(doc.documentElement(), QStringLiteral("Sid"));
    // The number stands before the text, so a test can check the refusal by its code alone: "103
    // ..." passes startsWith("103") whatever the wording.
    return errNo == 0 ? QString() : QStringLiteral("%1 %2").arg(errNo).arg(errStr);
  }
  // For requests given as text, where the answer's Sid does not matter.
  static QString call(IAppServer& server, const QString& xml) {
    TDOMDocument doc;
    doc.loadXML(xml);
    int sid = 0;
    return call(server, doc, sid);
  }

  // Empty when LC_ALL was not set, in which case TearDown removes the variable instead of setting
  // it.
  QByteArray savedLocale;
  QString adminGroup;
  // Names of the extra databases, for TearDown to drop.
  QStringList made;
  std::unique_ptr<TAppUtils> appUtils;
  std::unique_ptr<TServiceTestRoot> root;
  std::unique_ptr<TSrvParamHolder> holder;
  std::unique_ptr<TUserSessions> sessions;
  std::vector<std::unique_ptr<TestEndpoint>> endpoints;
  // Not owned; valid as long as the endpoint that made the module lives.
  std::vector<TOrvaVQSrvDM*> modules;
  std::unique_ptr<TModalResponder> responder;
  // Stays null until openWindow; TearDown frees it.
  TVivURAdminMainForm* window = nullptr;
};

}  // namespace

TEST_P(ServerServiceTest, TheUsersListShowsTwoUsersOfTwoSystemsAndEndsASession) {
  const QString second = addDatabase(text("شركت دوم"));
  ASSERT_EQ(TServiceTestRoot::ReadFile(root->UnitPath()), QString());
  // The window reads its state text from the installed service, while its requests are answered by
  // the test's endpoints. Without this step the panel would not say that the server is enabled.
  TServerService::Run({QStringLiteral("install")});  // the service runs
  TestEndpoint& keeperEnd = endpoint(keeper());
  TestEndpoint& clerk1End = endpoint(clerk(1));
  TestEndpoint& clerk2End = endpoint(clerk(2));
  auto clerk1 = clerk1End.Connect();
  auto clerk2 = clerk2End.Connect();
  int sid1 = 0, sid2 = 0;
  ASSERT_EQ(login(*clerk1, db->name(), QStringLiteral("PC-1"), sid1), QString());
  // The second login names the second database, although the endpoint's module was opened on the
  // first; the list must then show two companies.
  ASSERT_EQ(login(*clerk2, second, QStringLiteral("PC-2"), sid2), QString());

  respond([this](TCustomForm* f) {
    if (dynamic_cast<TMessageForm*>(f))
      responder->Message(f, mrOk);
  });
  openWindow(keeperEnd.Port(), keeperEnd.Password());
  ASSERT_FALSE(window->StartUpFailed) << messages().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(window->ServerVersion, ServerSchema::DatabaseVersion);
  EXPECT_EQ(panel(), stateText(SServerStateEnabled));
  EXPECT_TRUE(window->mi_ServerUserList->Visible());
  EXPECT_FALSE(window->mi_SOAPServer->Visible());

  struct Row {
    QString Name, NT, Machine, Company, DB, Kind, Sales;
    int Sid;
  };
  // The rows are copied out while the list is open and compared after it has closed, when its
  // dataset may be gone.
  std::vector<Row> rows;
  int lists = 0;
  QString count, shownCount;
  // Runs again inside itself: the click on btn_Delete below shows the question while the list is
  // still being handled, and that inner call takes the message branch. Yes goes to the delete
  // question alone, OK to other messages.
  respond([&](TCustomForm* f) {
    if (auto* m = dynamic_cast<TMessageForm*>(f)) {
      responder->Message(m, m->Message->GetText() == text(SDeleteUserQuestion) ? mrYes : mrOk);
      return;
    }
    auto* list = dynamic_cast<TServerUserListCDSForm*>(f);
    if (!list)
      return;
    ++lists;
    EXPECT_NE(dynamic_cast<TAccServerUserListCDSForm*>(f), nullptr);
    EXPECT_EQ(list->GetText(), text(SServerUserListCaption));
    TOrvaCDS* ds = list->UserListCDS();
    auto field = [&](const char* name) { return ds->FieldByName(QString::fromLatin1(name)); };
    for (ds->First(); !ds->Eof(); ds->Next())
      rows.push_back({field("ul_Name")->AsString(), field("ul_NTName")->DisplayText(),
                      field("ul_MachineName")->AsString(), field("ul_CompanyName")->AsString(),
                      field("ul_DBName")->AsString(), field("ul_LoginKind")->AsString(),
                      field("ul_SalesLoginKind")->AsString(), field("ul_Sid")->AsInteger()});
    EXPECT_EQ(field("ul_Order")->DisplayLabel(), text("رديف"));
    EXPECT_FALSE(field("ul_Sid")->Visible);
    // The last request, as a solar date and time.
    ds->First();
    // Accepts solar years 1300 to 1499 with the time in brackets, such as 1403/05/12 - (09:30).
    // The loop above ended past the last row, hence the return to the first one.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^1[34]\\d\\d/\\d\\d/\\d\\d - \\(\\d\\d:\\d\\d\\)$"))
                    .match(field("ul_LastAccessTime")->AsString())
                    .hasMatch())
        << field("ul_LastAccessTime")->AsString().toStdString();
    // Read before the deletion; shownCount is read after it. The two must be 2 and 1.
    count = list->lbl_Count->Caption();
    SaveScreenshot(list, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                             QStringLiteral("/ServerUserList.png"));
    // The first clerk's session is ended.
    ASSERT_TRUE(ds->Locate(QStringLiteral("ul_Sid"), sid1));
    // Deletes the row that Locate made current. The count is read right afterwards, so the list
    // has to refresh itself within the click.
    list->btn_Delete->Click();
    shownCount = list->lbl_Count->Caption();
    list->SetModalResult(mrCancel);
  });
  click(window->mi_ServerUserList);
  EXPECT_EQ(lists, 1) << responder->Seen.join(' ').toStdString() << messages().join(' ').toStdString();
  ASSERT_EQ(rows.size(), 2u);
  const QChar lrm(0x200E);
  // The account name is left empty because it is not compared with a fixed value; the loop checks
  // its marks instead. Both logins sent the entry Idx 0 alone, and no sales login is expected.
  const Row expected[] = {
      {QStringLiteral("كاربر 1"), QString(), QStringLiteral("PC-1"), text("شركت اول"), db->name(),
       text(SLoginKindReports), text(SLoginKindNone), sid1},
      {QStringLiteral("كاربر 2"), QString(), QStringLiteral("PC-2"), text("شركت دوم"), second,
       text(SLoginKindEntry), text(SLoginKindNone), sid2},
  };
  // In the order of the account names, each between left-to-right marks.
  EXPECT_LT(rows[0].NT, rows[1].NT);
  for (const Row& e : expected) {
    SCOPED_TRACE(e.Name.toStdString());
    // Matched by session number, since the list is ordered by account name and not by login.
    const auto r = std::find_if(rows.begin(), rows.end(), [&](const Row& x) { return x.Sid == e.Sid; });
    ASSERT_NE(r, rows.end());
    // More than two characters means that a name really stands between the two marks.
    EXPECT_TRUE(r->NT.size() > 2 && r->NT.startsWith(lrm) && r->NT.endsWith(lrm)) << r->NT.toStdString();
    EXPECT_EQ(r->Name, e.Name);
    EXPECT_EQ(r->Machine, e.Machine);
    EXPECT_EQ(r->Company, e.Company);
    EXPECT_EQ(r->DB, e.DB);
    EXPECT_EQ(r->Kind, e.Kind);
    EXPECT_EQ(r->Sales, e.Sales);
  }
  EXPECT_EQ(count, FormatV(text(SUserCountFmt), 2));
  EXPECT_EQ(shownCount, FormatV(text(SUserCountFmt), 1));
  // The question is the only message, so the deletion itself reported no error.
  EXPECT_EQ(messages(), QStringList{text(SDeleteUserQuestion)});
  // The ended session's next call is refused; the other goes on.
  EXPECT_FALSE(call(*clerk1, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid1)).isEmpty());
  EXPECT_EQ(call(*clerk2, QStringLiteral("<_RQST ReqNo=\"11\" _Sid=\"%1\"/>").arg(sid2)), QString());
  // A clerk may neither end another's session nor list the server's.
  EXPECT_TRUE(call(*clerk1, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(sid2)).startsWith(QStringLiteral("103")));
  EXPECT_TRUE(call(*clerk1, QStringLiteral("<_RQST ReqNo=\"16\"/>")).contains(text(SAdminsOnly)));
  // The refused request 10 left the second clerk's session in the registry.
  EXPECT_NE(sessions->FindSession(sid2), nullptr);

  // A user of a database the window does not list has no company name; a
  // server without users gives an empty list and the count 0.
  TOrvaDBList none;
  auto* form = Create<TServerUserListCDSForm>(nullptr);
  // The form gets its sender from outside; here the requests go over the window's connection, so
  // the keeper's rights apply.
  form->Execute(&none, [this](int reqNo, TDOMDocument& doc) { window->SendServerRequest(reqNo, doc); });
  TOrvaCDS* ds = form->UserListCDS();
  // Only the second clerk is left after the first one's session was ended.
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName(QStringLiteral("ul_CompanyName"))->AsString(), QString());
  // The same request was refused to clerk 1 for this session; its own user may end it. The refresh
  // that follows then finds nobody.
  EXPECT_EQ(call(*clerk2, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(sid2)), QString());
  form->btn_Refresh->Click();
  EXPECT_EQ(ds->RecordCount(), 0);
  EXPECT_EQ(form->lbl_Count->Caption(), FormatV(text(SUserCountFmt), 0));
  // A failed request still shows the count.
  form->Free();
  form = Create<TServerUserListCDSForm>(nullptr);
  EXPECT_THROW(form->Execute(&none, [](int, TDOMDocument&) { throw Exception(QStringLiteral("refused")); }), Exception);
  EXPECT_EQ(form->lbl_Count->Caption(), FormatV(text(SUserCountFmt), 0));
  // A missing sender is reported by an exception as well.
  EXPECT_THROW(form->Execute(&none, nullptr), Exception);
  form->Free();
}

TEST_P(ServerServiceTest, TheServiceCommandsMakeTheirCallsAndSayTheirTexts) {
  // The port is free and stays silent until the install question, when the test's endpoint takes
  // it. The window keeps the same address all along.
  const int port = testkit::freePort();
  ASSERT_GT(port, 0);
  // Nothing installed and nothing answering: the window opens for the
  // server commands alone.
  respond([this](TCustomForm* f) {
    if (dynamic_cast<TMessageForm*>(f))
      responder->Message(f, mrOk);
  });
  // Nothing listens yet, so the password is not checked; the credentials handler below supplies
  // the real one later.
  openWindow(port, QStringLiteral("unused"));
  ASSERT_FALSE(window->StartUpFailed) << messages().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(messages(), QStringList{text(SServerNotInstalled)});
  EXPECT_EQ(panel(), stateText(SServerStateNotInstalled));
  EXPECT_EQ(window->DBListCDS()->RecordCount(), 0);
  EXPECT_TRUE(window->mi_InstallServer->Visible() && window->mi_InstallServer->Enabled());
  // The account running the test is root here, or an administrator; the
  // server decides once it runs.
  window->IsAdmin = true;

  // Install, after the question; the server listens once it started.
  TestEndpoint* keeperEnd = nullptr;
  // The start of the expected chown call, to which a folder is added. The colon after the name
  // with no group gives the files the account's login group, and --no-dereference changes a
  // symbolic link itself instead of its target.
  const QString exe = QStringLiteral("chown -R --no-dereference vivur: -- ");
  respond([&](TCustomForm* f) {
    auto* m = dynamic_cast<TMessageForm*>(f);
    if (!m)
      return;
    // The recording systemctl starts no server, so the endpoint takes its place on the window's
    // port. It must listen before Yes is answered, because the window connects once the command is
    // done. The check of keeperEnd prevents a second endpoint on the same port.
    if (m->Message->GetText() == text(SInstallServerQuestion) && !keeperEnd)
      keeperEnd = &endpoint(keeper(), port);
    responder->Message(m, mrYes);
  });
  // The window was opened with a password that does not fit, so the new connection has to ask
  // here. Returning false after a refusal, or while no endpoint exists, ends the attempt instead
  // of repeating it.
  window->DCOMConn()->OnGetCredentials = [&](const QString&, const QString& refusal, QString& user, QString& pw) {
    if (!refusal.isEmpty() || !keeperEnd)
      return false;
    user = QStringLiteral("keeper");
    pw = keeperEnd->Password();
    return true;
  };
  click(window->mi_InstallServer);
  EXPECT_EQ(messages(), QStringList{text(SInstallServerQuestion)});
  const QStringList calls = root->Calls();
  // Guards the mid call below, whose start would be negative with fewer than four calls.
  ASSERT_GE(calls.size(), 4) << calls.join(QLatin1Char('\n')).toStdString();
  // Compares the last four calls, whatever came before: with six, those from index 2 on. The
  // folders are handed to the service's account before systemd starts the service.
  EXPECT_EQ(calls.mid(calls.size() - 4),
            (QStringList{exe + root->DataDir, exe + root->BackupDir, QStringLiteral("systemctl daemon-reload"),
                         QStringLiteral("systemctl enable --now vivur-server.service")}));
  EXPECT_EQ(window->ServerVersion, ServerSchema::DatabaseVersion);
  EXPECT_EQ(panel(), stateText(SServerStateEnabled));

  // Each command: its calls, the messages it shows, the state it leaves.
  respond([this](TCustomForm* f) {
    if (auto* m = dynamic_cast<TMessageForm*>(f))
      responder->Message(m, mrYes);
    else if (dynamic_cast<TUserListDlg*>(f))
      f->SetModalResult(mrNo);
  });
  auto clerkEnd = &endpoint(clerk(1));
  auto clerkConn = clerkEnd->Connect();
  int sid = 0;
  // The cases run in this order and each starts from the state the one before it left: "disable a
  // stopped server" needs "disable", and "delete again" needs "delete". An empty Calls list
  // asserts that systemctl was not run at all.
  const struct {
    const char* What;
    TMenuItem* Item;
    bool LoggedIn;  // a user works meanwhile (the warning is answered No)
    QStringList Calls;
    QStringList Messages;
    const char* State;
  } cases[] = {
      {"install again", window->mi_InstallServer, false, {}, {text(SServerAlreadyInstalled)}, SServerStateEnabled},
      {"enable a running server", window->mi_EnableServer, false, {}, {text(SServerNotStopped)}, SServerStateEnabled},
      {"disable with a user at work, answered No", window->mi_DisableServer, true, {}, {}, SServerStateEnabled},
      {"disable", window->mi_DisableServer, false, {QStringLiteral("systemctl stop vivur-server.service")},
       {text(SDisableServerQuestion)}, SServerStateDisabled},
      {"disable a stopped server", window->mi_DisableServer, false, {}, {text(SServerAlreadyStopped)},
       SServerStateDisabled},
      {"enable", window->mi_EnableServer, false, {QStringLiteral("systemctl start vivur-server.service")},
       {text(SEnableServerQuestion)}, SServerStateEnabled},
      {"reset", window->mi_ResetServer, false, {QStringLiteral("systemctl restart vivur-server.service")},
       {text(SDisableServerQuestion)}, SServerStateEnabled},
      {"delete", window->mi_DeleteServer, false,
       {QStringLiteral("systemctl disable --now vivur-server.service"), QStringLiteral("systemctl daemon-reload")},
       {text(SDeleteServerQuestion)}, SServerStateNotInstalled},
      {"delete again", window->mi_DeleteServer, false, {}, {text(SServerNotInstalled)}, SServerStateNotInstalled},
  };
  // An installed server of another version is not installed over either.
  const struct {
    int Version;
    QString Message;
  } versions[] = {{ServerSchema::DatabaseVersion - 1, text(SServerOlderInstalled)},
                  {ServerSchema::DatabaseVersion + 1, QString::fromLatin1(SServerGreaterThanAdmin)}};
  for (const auto& v : versions) {
    SCOPED_TRACE(v.Version);
    // Only the window's idea of the version is changed, by one below and one above its own; the
    // endpoint stays as it is.
    window->ServerVersion = v.Version;
    click(window->mi_InstallServer);
    EXPECT_EQ(messages(), QStringList{v.Message});
    EXPECT_TRUE(root->Calls().isEmpty());
  }
  // Put back before the cases, or "install again" would meet the greater-version message left by
  // the loop instead of the already-installed one.
  window->ServerVersion = ServerSchema::DatabaseVersion;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    if (c.LoggedIn) {
      // The login comes before the click, as the command looks for users at work when it is
      // chosen.
      ASSERT_EQ(login(*clerkConn, db->name(), QStringLiteral("PC-1"), sid), QString());
    }
    click(c.Item);
    if (c.LoggedIn) {
      EXPECT_TRUE(responder->Seen.contains(QStringLiteral("TUserListDlg"))) << responder->Seen.join(' ').toStdString();
      // Shows two things: the session outlived the command answered No, and it is now ended by its
      // own user. If it stayed, the next case would meet the users' dialog again instead of the
      // plain question.
      EXPECT_EQ(call(*clerkConn, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(sid)), QString());
    }
    EXPECT_EQ(root->Calls(), c.Calls);
    EXPECT_EQ(messages(), c.Messages);
    EXPECT_EQ(panel(), stateText(c.State));
  }
  // Deleting the server takes away its unit file but keeps the data folder.
  EXPECT_FALSE(QFileInfo::exists(root->UnitPath()));
  EXPECT_TRUE(QFileInfo::exists(root->DataDir));
}

TEST_P(ServerServiceTest, TheOptionsReachTheRunningServerAndTheAccountItsDropIn) {
  TServerService::Run({QStringLiteral("install")});
  TestEndpoint& keeperEnd = endpoint(keeper());
  respond([this](TCustomForm* f) {
    if (dynamic_cast<TMessageForm*>(f))
      responder->Message(f, mrOk);
  });
  openWindow(keeperEnd.Port(), keeperEnd.Password());
  ASSERT_FALSE(window->StartUpFailed) << messages().join(QLatin1Char('\n')).toStdString();
  // The value before any change, so that the 95 found later must come from the dialog.
  ASSERT_EQ(holder->Params.FetchTimeOut, 30);

  // Hours 0 with the idle box ticked are refused and the dialog stays;
  // then the time-out and the hours go to the running server.
  int dialogs = 0, phase = 0;
  // Another account of the machine: one without a login shell, as the
  // service command takes none other (nor root, which runs the tests here).
  const QString other = QStringLiteral("nobody");
  // A precondition: the account must exist, or the second half of the test could not name it.
  ASSERT_TRUE(getpwnam("nobody"));
  respond([&](TCustomForm* f) {
    if (dynamic_cast<TMessageForm*>(f)) {
      responder->Message(f, mrOk);
      return;
    }
    auto* d = dynamic_cast<TServerSpecDlg*>(f);
    if (!d)
      return;
    ++dialogs;
    switch (phase++) {
      case 0:
        // The dialog opens with the account left alone and both session limits off, so the fields
        // that depend on them are disabled; the lines below switch them on one by one.
        EXPECT_TRUE(d->rb_InteractiveUser->Checked());
        EXPECT_FALSE(d->edt_UserName->Enabled());
        EXPECT_FALSE(d->edt_IdleUserHours->Enabled());
        EXPECT_FALSE(d->rg_MultiLoginReject->Enabled());
        EXPECT_EQ(d->edt_TimeOut->GetAsInteger(), 30);
        d->cb_DisconnectIdleUsers->SetChecked(true);
        EXPECT_TRUE(d->edt_IdleUserHours->Enabled());
        d->rg_MultiLoginControl->SetItemIndex(1);
        EXPECT_TRUE(d->rg_MultiLoginReject->Enabled());
        d->edt_TimeOut->SetAsInteger(95);
        // The box is ticked while the hours are still 0. The time-out of 95 and the multi-login
        // choice entered here must survive the refusal, because the next phase fills in the hours
        // and nothing else.
        d->SetModalResult(mrOk);  // refused: no hours
        return;
      case 1:
        d->edt_IdleUserHours->SetAsInteger(2);
        d->SetModalResult(mrOk);
        return;
      default:
        // The second opening has to show what the first one saved.
        EXPECT_EQ(d->edt_TimeOut->GetAsInteger(), 95);
        EXPECT_TRUE(d->cb_DisconnectIdleUsers->Checked());
        d->rb_ThisUser->SetChecked(true);
        EXPECT_TRUE(d->edt_UserName->Enabled());
        d->edt_UserName->SetText(other);
        d->SetModalResult(mrOk);
    }
  });
  click(window->mi_ServerOptions);
  EXPECT_EQ(messages(), QStringList{text(SIdleHoursMissing)});
  EXPECT_EQ(dialogs, 2);
  // The machine file reads the values back, and after request 25 the
  // server works with them.
  TServerParams saved(QString::fromLatin1(ServerSettingsKey));
  saved.Load();
  EXPECT_EQ(saved.FetchTimeOut, 95);
  EXPECT_TRUE(saved.DisconnectIdleUsers);
  EXPECT_EQ(saved.IdleUserHours, 2);
  EXPECT_EQ(saved.MultiLoginControl, 1);
  // The sessions and the holder are the server side's own objects; they change only if the request
  // reached the endpoint and was carried out.
  EXPECT_EQ(sessions->MultiLoginControl, 1);
  EXPECT_EQ(holder->Params.FetchTimeOut, 95);
  // One module with the new time-out is enough, since a module list may include some that took no
  // part in the request. The endpoints must still be running, as the pointers are followed here.
  EXPECT_TRUE(std::any_of(modules.begin(), modules.end(), [](TOrvaVQSrvDM* m) { return m->CommandTimeout == 95; }));
  // The account kept: no drop-in.
  EXPECT_TRUE(root->Calls().filter(QStringLiteral("systemctl")).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(root->DropInPath()));

  // Another account of the machine: the drop-in, the folders, the notice.
  click(window->mi_ServerOptions);
  // The notice stands alone: the values are now complete, so the missing hours are not reported
  // again.
  EXPECT_EQ(messages(), QStringList{text(SNeedsRestart)});
  EXPECT_TRUE(TServiceTestRoot::ReadFile(root->DropInPath()).contains(QStringLiteral("User=") + other));
  EXPECT_TRUE(root->Calls().contains(QStringLiteral("chown -R --no-dereference %1: -- %2").arg(other, root->DataDir)));
  // The service's state must name the new account too, not just the drop-in file.
  EXPECT_EQ(TServerService::State().Account, other);
}

VIVUR_DB_BACKENDS(ServerServiceTest);

namespace {

// Reads the name of process 1, which ends in a line break and is therefore trimmed. Where the file
// cannot be opened the answer is false and the test is skipped.
bool systemdRunsTheMachine() {
  QFile comm(QStringLiteral("/proc/1/comm"));
  return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "systemd";
}

}  // namespace

// The real service: installed, stopped, started and removed by systemd,
// the window following each step. Only where systemd runs the machine and
// the test is root, and never over an installation of the machine's own.
TEST(RealServerService, InstallStopStartAndDeleteRunUnderSystemd) {
  if (!systemdRunsTheMachine() || geteuid() != 0)
    GTEST_SKIP() << "needs systemd as process 1 and root";
  if (QFileInfo::exists(QStringLiteral("/etc/systemd/system/vivur-server.service")))
    GTEST_SKIP() << "this machine has vivur-server installed as a service";
  // A real account of the machine with a password, because here the installed server checks the
  // login and not an endpoint of the test.
  testkit::ThrowawayAccount account(QStringLiteral("vvs"));
  ASSERT_TRUE(account.Made());
  InitDateFormats();
  TAppUtils appUtils(nullptr);
  const QByteArray savedLocale = qgetenv("LC_ALL");
  qputenv("LC_ALL", "fa_IR.UTF-8");
  // Outside /tmp and /home, which the unit hides from the service.
  const QString base = QStringLiteral("/var/lib/vivur-test-%1").arg(getpid());
  // What the machine had before the install is noted now, so that the cleanup removes only what
  // the test brought.
  const bool hadAccount = getpwnam("vivur") != nullptr;
  const bool hadPam = QFileInfo::exists(QStringLiteral("/etc/pam.d/vivur"));
  const QByteArray savedMachine = qgetenv("VIVUR_MACHINE_CONFIG_DIR");
  // Works from a destructor so that a failed ASSERT, which returns early, still cleans up. The
  // service is removed before its account, which it runs under, and before the files it uses.
  struct Cleanup {
    QString base;
    bool hadAccount, hadPam;
    QByteArray savedMachine, savedLocale;
    ~Cleanup() {
      // The unit file is still there only when the steps ended before the delete or the delete
      // failed.
      if (QFileInfo::exists(QStringLiteral("/etc/systemd/system/vivur-server.service")))
        try {
          TServerService::Run({QStringLiteral("remove")});
        } catch (const Exception&) {
        }
      if (!hadPam)
        QFile::remove(QStringLiteral("/etc/pam.d/vivur"));
      if (!hadAccount) {
        QProcess::execute(QStringLiteral("userdel"), {QStringLiteral("vivur")});
        QDir().rmdir(QStringLiteral("/var/lib/vivur"));  // the unit's state folder, when empty
      }
      QDir(base).removeRecursively();
      TServerService::SetServerProgram(QString());
      for (auto [name, saved] : {std::pair{"VIVUR_MACHINE_CONFIG_DIR", savedMachine}, std::pair{"LC_ALL", savedLocale}})
        if (saved.isEmpty())
          qunsetenv(name);
        else
          qputenv(name, saved);
    }
  } cleanup{base, hadAccount, hadPam, savedMachine, savedLocale};
  const int port = testkit::freePort();
  ASSERT_GT(port, 0);
  const QString dataDir = base + QStringLiteral("/data");
  ASSERT_TRUE(QDir().mkpath(dataDir));
  // Set before the registry is written, so that the settings below go into the test's own folder
  // and not into the machine's.
  qputenv("VIVUR_MACHINE_CONFIG_DIR", (base + QStringLiteral("/etc")).toUtf8());
  {
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QString::fromLatin1(ServerSettingsKey), true));
    reg.WriteInteger(QStringLiteral("Port"), port);
    reg.WriteString(QStringLiteral("DatabaseBackend"), QStringLiteral("SQLite"));
    reg.WriteString(QStringLiteral("DataFolder"), dataDir);
    reg.WriteString(QString::fromLatin1(ServiceBackupFolderValue), base + QStringLiteral("/backup"));
    reg.WriteInteger(QStringLiteral("LoginFailDelay"), 0);
    reg.WriteInteger(QStringLiteral("LoginFailDelayMax"), 0);
    TRegistry program(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(program.OpenKey(QStringLiteral("\\Software\\Orva\\VivUR"), true));
    // The throwaway account's own primary group becomes the administrators' group, which gives the
    // account the right to manage the server.
    const group* gr = getgrgid(getpwnam(account.Name().toLocal8Bit().constData())->pw_gid);
    ASSERT_NE(gr, nullptr);
    program.WriteString(QStringLiteral("AdminGroup"), QString::fromLocal8Bit(gr->gr_name));
  }
  {
    // The database is made before the service exists, and the block closes the server object
    // before the service opens the same folder. Its file is what the last check looks for.
    DbServerConfig cfg;
    cfg.DataFolder = dataDir;
    DbServer server(cfg);
    server.createDatabase(QStringLiteral("_VivURPelo"));
    ServerSchema::upgrade(*server.open(QStringLiteral("_VivURPelo")));
  }
  TServerService::SetServerProgram(QStringLiteral(VIVUR_SERVER_EXE));

  // The handler refers to the responder that holds it. This works because it runs first when a
  // form is shown, after the variable has been filled.
  std::unique_ptr<TModalResponder> responder = std::make_unique<TModalResponder>([&responder](TCustomForm* f) {
    if (auto* m = dynamic_cast<TMessageForm*>(f))
      responder->Message(m, mrYes);
  });
  auto* window = OpenStandAloneAdmin(QStringLiteral("127.0.0.1:%1").arg(port), account.Name(), account.Password());
  // Declared after the cleanup and so destroyed before it: the window is freed before the service
  // and its settings go.
  struct Free {
    TVivURAdminMainForm* w;
    ~Free() { w->Free(); }
  } free{window};
  ASSERT_FALSE(window->StartUpFailed) << responder->Messages.join(QLatin1Char('\n')).toStdString();
  auto panel = [&] { return window->sb_Main->Panels()->Items(0)->Text(); };
  auto state = [](const char* s) { return FormatV(text(SServerStateFmt), text(s)); };
  EXPECT_EQ(panel(), state(SServerStateNotInstalled));

  // The order matters, as each command needs the state the former one left. The version is -1
  // whenever no server is running, so the window must forget it on a stop and learn it again on a
  // start.
  const struct {
    TMenuItem* Item;
    const char* State;
    int Version;
  } steps[] = {
      {window->mi_InstallServer, SServerStateEnabled, ServerSchema::DatabaseVersion},
      {window->mi_DisableServer, SServerStateDisabled, -1},
      {window->mi_EnableServer, SServerStateEnabled, ServerSchema::DatabaseVersion},
      {window->mi_DeleteServer, SServerStateNotInstalled, -1},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Item->Name().toStdString());
    responder->Messages.clear();
    RunShowingException([&] { s.Item->Click(); });
    ProcessMessages();
    // The panel follows the real systemd here, so the messages are printed with a failure to show
    // what the command reported.
    EXPECT_EQ(panel(), state(s.State)) << responder->Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->ServerVersion, s.Version);
  }
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/etc/systemd/system/vivur-server.service")));
  // The data stay.
  EXPECT_TRUE(QFileInfo::exists(dataDir + QStringLiteral("/_VivURPelo.db")));
}
