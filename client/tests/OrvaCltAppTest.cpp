// The application object's numbered requests, login and logout against a
// server on both backends, through the in-process broker and through HTTP.
#include "client/tests/CltAppFixture.h"
#include "client/ui/LoginDlgs.h"
#include "core/OrvaHU.h"
#include "core/OrvaSrvErrorsU.h"
#include "core/XMLUtils.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/net/HttpConnection.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/StdCtrls.h"
#include "platform/net/tests/TestCertificate.h"
#include "platform/testkit/TestEnv.h"
#include "platform/xml/DOMDocument.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

// The two constants come from different headers; should one number change without the other, the
// build stops here instead of the login quietly losing its password prompt.
static_assert(LoginErrPassword == srvErrPassword, "the client asks for the password on the server's number");

namespace {

// Steps of the dialogs the login shows.
ModalScript::Step typePassword(const QString& pw) {
  // The password is captured by value because the step runs later, when the dialog opens, and the
  // caller's temporary string is gone by then. A failed ASSERT inside the step leaves only the
  // step, not the test.
  return [pw](QWidget* w) {
    auto* d = dynamic_cast<TGetPasswordDlg*>(w);
    ASSERT_NE(d, nullptr);
    // The text has to be in the edit box before the modal result is set, since the result ends the
    // dialog as accepted and the login then reads what was typed.
    d->edt_Password->SetText(pw);
    d->SetModalResult(mrOk);
  };
}

ModalScript::Step cancelDialog() {
  return [](QWidget* w) {
    // The cast is to the common form class, so the same step cancels the password dialog as well
    // as other forms; a widget that is no form is left as it is.
    if (auto* f = dynamic_cast<TCustomForm*>(w))
      f->SetModalResult(mrCancel);
  };
}

ModalScript::Step chooseDatabase(const QString& name, QStringList* listed = nullptr) {
  return [name, listed](QWidget* w) {
    auto* f = dynamic_cast<TLoginForm*>(w);
    ASSERT_NE(f, nullptr);
    // The names are copied while the dialog is open, because the list belongs to the form. The
    // caller's QStringList is held by pointer and so must outlive the modal call.
    if (listed)
      for (int i = 0; i < f->DBList().Count(); ++i)
        *listed << f->DBList().Items(i)->DBName;
    f->SetDBName(name);
    f->SetModalResult(mrOk);
  };
}

}  // namespace

using OrvaCltAppTest = CltAppTest;

TEST_P(OrvaCltAppTest, RequestsBeforeAndDuringASession) {
  app->CheckProgram();
  TOrvaDBList list;
  app->GetDatabaseList(list);
  // The database is looked up by name and not by position, since the server may list others too.
  // The ASSERT below keeps a negative index from reaching Items.
  const int index = list.IndexOfName(db->name());
  ASSERT_GE(index, 0);
  EXPECT_EQ(list.Items(index)->CompanyName, QStringLiteral("شركت نمونه"));
  EXPECT_EQ(list.Items(index)->Group, QStringLiteral("گروه ۱"));

  QString company, group;
  bool flag = true;
  double start = -1;
  app->GetDatabaseInfo(db->name(), company, flag, start, group);
  EXPECT_EQ(company, QStringLiteral("شركت نمونه"));
  EXPECT_EQ(group, QStringLiteral("گروه ۱"));

  // An error answer is raised with the server's number and changes nothing.
  try {
    // ADD_FAILURE only records, so it is reached just when no exception came. An exception of
    // another type passes the catch and fails the test as well.
    app->GetDatabaseInfo(QStringLiteral("_VivUR_none"), company, flag, start, group);
    ADD_FAILURE() << "an unknown database was described";
  } catch (const EXMLError& e) {
    EXPECT_NE(e.ErrNo, 0);
    EXPECT_FALSE(e.message().isEmpty());
  }
  // -1 is the number of an application object without a session. The list, the description and the
  // refused request all ran with it, so none of them needs a login or opens a session by itself.
  EXPECT_EQ(app->Sid, -1);

  app->LoginToServer(db->name());
  ASSERT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(app->DBName, db->name());
  EXPECT_EQ(app->GetUserInf().Name, QStringLiteral("كاربر اول"));
  EXPECT_GT(app->GetUserNum(), 0);
  // Sid and IsLoggedIn tell the client's side; this count is taken from the server's own session
  // table, so the two sides are checked against each other.
  EXPECT_EQ(sessions->Count(), 1);
  EXPECT_TRUE(app->UnitsDS()->Active());

  // Requests inside the session carry it.
  app->GetDatabaseInfo(db->name(), company, flag, start, group);
  // Date values count in days, so 1.0 / 24 is one hour. A server clock 30 minutes away differs by
  // about 0.021 and passes, since the limit is about 0.042; a clock in another time zone would
  // not.
  EXPECT_LT(std::abs(double(app->GetServerNow()) - double(Now())), 1.0 / 24);
  // Only the HTTP road brings a build number with it; through the in-process broker the answer
  // stays 0.
  EXPECT_EQ(app->GetServerBN(), isHttp() ? ServerBuildNumber() : 0);

  // A refusal of the database comes back in the user's words.
  QString raw = QStringLiteral("UNIQUE constraint failed: IX__Units_Code");
  // The translation rewrites its argument in place, so a copy is handed over. The expected text
  // comes from the same function the client's message must agree with, and the ASSERT makes sure
  // the constraint text was recognised; otherwise an untranslated message could pass the
  // comparison below.
  QString translated = raw;
  ASSERT_TRUE(TranslateOrvaSrvError(translated));
  try {
    auto doc = app->CreateRequestDoc();
    // The request breaks a unique index in the database, so the refusal starts as the database's
    // own error text on the server and reaches the client as the message of an EXMLError.
    app->SendRequest(901, *doc);
    ADD_FAILURE() << "the duplicate unit was stored";
  } catch (const EXMLError& e) {
    EXPECT_EQ(e.message(), translated) << e.message().toStdString();
  }
  // A refused request is an answer like another: it must not cost the user the session.
  EXPECT_TRUE(app->IsLoggedIn());

  // Logout has to undo both sides: the client's number, database, company and user go back to
  // their empty values, the connection is closed, and the server drops its session. A client that
  // only forgot its Sid would leave the last count at 1.
  app->LogoutCurrent();
  EXPECT_EQ(app->Sid, -1);
  EXPECT_TRUE(app->DBName.isEmpty());
  EXPECT_TRUE(app->CName().isEmpty());
  EXPECT_EQ(app->GetUserInf().Num, -1);
  EXPECT_FALSE(app->DCOMConn()->Connected());
  EXPECT_EQ(sessions->Count(), 0);
  // The next call connects again, with the account given once.
  app->GetDatabaseList(list);
  EXPECT_GE(list.IndexOfName(db->name()), 0);
  // The count runs over the whole test. Over HTTP the client connected for CheckProgram and again
  // after the logout, yet asked for the account once, so the account outlives a logout. The
  // in-process broker asks for none.
  EXPECT_EQ(app->CredentialRequests, isHttp() ? 1 : 0);
}

TEST_P(OrvaCltAppTest, ProgramPasswordIsAskedAndCheckedOnTheServer) {
  setPassword(QStringLiteral("رمز-ا"));
  // A password that differs only in the high byte of a character is wrong:
  // U+0627 and U+0027 share their low byte.
  {
    ModalScript script;
    // A single LoginToServer call goes through all three steps: the wrong password, the message
    // about it, and the second prompt. The refusal therefore leads back to the prompt and does not
    // end the login.
    script.Then(typePassword(QStringLiteral("رمز-'"))).ThenMessage().Then(typePassword(QStringLiteral("رمز-ا")));
    app->LoginToServer(db->name());
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.Messages, QStringList{QString::fromUtf8(SPasswordWrong)});
  }
  EXPECT_TRUE(app->IsLoggedIn());
  // One session and not two: the attempt with the wrong password left none behind on the server.
  EXPECT_EQ(sessions->Count(), 1);
  app->LogoutCurrent();

  // Cancel: a silent abort, and no session.
  ModalScript cancel;
  cancel.Then(cancelDialog());
  // The script holds no message step, so the cancel must travel up as EAbort alone, without a text
  // for the user.
  EXPECT_THROW(app->LoginToServer(db->name()), EAbort);
  EXPECT_FALSE(app->IsLoggedIn());
  EXPECT_EQ(sessions->Count(), 0);
}

TEST_P(OrvaCltAppTest, WithoutAProgramPasswordNoneIsAsked) {
  ModalScript nothing;
  // The step is here to stay unused: Done() remains false as long as no dialog took it. If a
  // prompt did come up, the step would cancel it and keep the test from waiting for input.
  nothing.Then(cancelDialog());
  app->LoginToServer(db->name());
  EXPECT_TRUE(app->IsLoggedIn());
  EXPECT_FALSE(nothing.Done());
}

TEST_P(OrvaCltAppTest, ARefusedKindIsToldAndTheLoginStands) {
  QString account;
  // The account is looked at only on the in-process road, where the caller is the process itself;
  // over HTTP the short circuit skips the question.
  if (!isHttp() && IsCallerAdministrator(account))
    GTEST_SKIP() << "the account running the tests is an administrator: every kind is granted";
  // The row is changed straight in the table, past the server, so the version counter of the users
  // is raised by hand along with it.
  conn->execute(QStringLiteral("update _Users set u_SWCtrl0 = 2"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  // The client asks for level 3 of kind 0 while the user's row holds 2. The server grants the
  // lower one: the login goes through, one message tells the user, and GetSWInf(0).Level reads 2
  // afterwards.
  app->RequestEval()->SetSWLevel(0, 3);
  ModalScript script;
  script.ThenMessage();
  app->LoginToServer(db->name());
  EXPECT_TRUE(script.Done());
  ASSERT_EQ(script.Messages.size(), 1);
  EXPECT_TRUE(script.Messages[0].contains(QStringLiteral("فقط به منظور اخذ گزارش"))) << script.Messages[0].toStdString();
  EXPECT_TRUE(script.Messages[0].contains(QStringLiteral("نام كاربر در Windows:")));
  EXPECT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(app->RequestEval()->GetSWInf(0).Level, 2);
}

TEST_P(OrvaCltAppTest, LoginDialogAndChangeOfDatabase) {
  const QString second = db->name() + QStringLiteral("_b");
  db->server().createDatabase(second);
  // The name is handed to the fixture right after the database is created, so it is known there
  // even when one of the following steps throws.
  ExtraDatabases << second;
  {
    auto c2 = db->server().open(second);
    ServerSchema::upgrade(*c2);
    c2->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?"), {DbValue(QStringLiteral("شركت دوم"))});
    // The users are copied by their u_sid, so the account that logs in to the first database is
    // known in the second one too. Without these rows the change of database would be refused.
    auto users = conn->query(QStringLiteral("select u_sid from _Users"));
    while (users->next())
      c2->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, ?)"),
                  {users->value(0), DbValue(QStringLiteral("كاربر")), DbValue(QStringLiteral("ff"))});
  }
  QStringList listed;
  {
    ModalScript first;
    // The script lives in a block of its own, so it has ended before the script for the change of
    // database is made.
    first.Then(chooseDatabase(db->name(), &listed));
    ASSERT_TRUE(app->Login());
  }
  EXPECT_TRUE(listed.contains(db->name()));
  EXPECT_TRUE(listed.contains(second));
  EXPECT_EQ(app->DBName, db->name());
  // The number is kept because ChangeDatabase replaces it; a different one afterwards shows a
  // fresh login and not a session moved over to the other database.
  const int oldSid = app->Sid;

  ModalScript change;
  change.Then(chooseDatabase(second));
  ASSERT_TRUE(app->ChangeDatabase());
  EXPECT_EQ(app->DBName, second);
  EXPECT_NE(app->Sid, oldSid);
  EXPECT_EQ(sessions->Count(), 1);  // the first session ended
  app->LogoutCurrent();
}

TEST_P(OrvaCltAppTest, LogoutWithTheServerGoneStillResets) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process server cannot go away";
  app->LoginToServer(db->name());
  ASSERT_TRUE(app->IsLoggedIn());
  // The server stops while the session is open, so the logout request cannot be delivered.
  // LogoutCurrent passes the error on, but the client's fields must be reset on that path too, or
  // the user would be stuck in a session that cannot be ended.
  endpoint->Stop();
  EXPECT_THROW(app->LogoutCurrent(), Exception);
  EXPECT_EQ(app->Sid, -1);
  EXPECT_TRUE(app->DBName.isEmpty());
  EXPECT_EQ(app->GetUserInf().Num, -1);
}

TEST_P(OrvaCltAppTest, AWrongServerAccountIsAskedAgainAndCancelRestoresTheServer) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process server asks no account";
  app->Credentials.clear();
  // The accounts are handed out in this order, one for each request: the wrong one is refused, the
  // second gets through. That makes two requests and a single refusal text.
  app->Credentials.push_back({QStringLiteral("tester"), QStringLiteral("wrong")});
  app->Credentials.push_back({QStringLiteral("tester"), password});
  app->CheckProgram();
  EXPECT_EQ(app->CredentialRequests, 2);
  EXPECT_EQ(app->Refusals, QStringList{QString::fromUtf8(SAuthRefused)});
  const QString server = app->GetServerName();

  // The login dialog names another server (the same one by another name,
  // which answers); its account is cancelled: the previous server stays.
  app->DCOMConn()->Disconnect();
  // With no account left to hand out, the test object answers the next request as a user who
  // cancels it.
  app->Credentials.clear();
  QString dbName;
  {
    ModalScript script;
    const QString other = QString(server).replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
    ASSERT_NE(other, server);
    script.Then([other](QWidget* w) {
      auto* f = dynamic_cast<TLoginForm*>(w);
      ASSERT_NE(f, nullptr);
      f->edt_Server->SetText(other);
      // Refresh makes the form turn to the server typed in the box, so the switch is tried while
      // the dialog is still open; the cancel after it must take the switch back.
      f->Refresh(false);
      f->SetModalResult(mrCancel);
    });
    EXPECT_FALSE(app->ShowLoginDlg(false, dbName, app->RequestEval()));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(app->GetServerName(), server);
  }

  // An unreachable one: the message names it, the previous server stays.
  // (The dialog first lists the previous server's databases.)
  app->Credentials.push_back({QStringLiteral("tester"), password});
  app->Credentials.push_back({QStringLiteral("tester"), password});
  ModalScript unreachable;
  unreachable
      .Then([](QWidget* w) {
        auto* f = dynamic_cast<TLoginForm*>(w);
        ASSERT_NE(f, nullptr);
        // The address lies in the loopback range, so no outside network is involved, and with
        // nothing listening on port 1 the connection is refused at once instead of running into a
        // timeout.
        f->edt_Server->SetText(QStringLiteral("127.0.0.2:1"));
        f->Refresh(false);
        f->SetModalResult(mrCancel);
      })
      .ThenMessage();
  EXPECT_FALSE(app->ShowLoginDlg(false, dbName, app->RequestEval()));
  // The count is asserted before Messages[0] is read, as an empty list would otherwise be indexed.
  ASSERT_EQ(unreachable.Messages.size(), 1);
  EXPECT_TRUE(unreachable.Messages[0].startsWith(QStringLiteral("رايانه انتخاب شده [127.0.0.2:1] به عنوان سرور قابل قبول نيست.")))
      << unreachable.Messages[0].toStdString();
  EXPECT_TRUE(unreachable.Messages[0].contains(QStringLiteral("ارتباط با سرور برنامه")));
  EXPECT_EQ(app->GetServerName(), server);
}

// Hands the TEST_P cases above their parameters; a parameterised suite without an instantiation
// has nothing to run.
VIVUR_CLTAPP_ROADS(OrvaCltAppTest);

// ---- without a server ----

TEST(OrvaCltApp, ObjectStateAndTexts) {
  // Created without an owner, so the test frees it by hand further down. While it lives,
  // OrvaCltApp() returns this very object.
  TTestCltApp* app = Create<TTestCltApp>(nullptr);
  EXPECT_EQ(OrvaCltApp(), app);
  EXPECT_EQ(app->AppId, 1);
  EXPECT_EQ(app->AppVer, 502);
  EXPECT_EQ(app->Sid, -1);
  // Stored definitions find the broker by "OrvaCltApp.DCOMConn".
  EXPECT_EQ(FindGlobalComponent(QStringLiteral("OrvaCltApp")), app);
  // The component found by name is a wrapper and not the connection itself; its Broker has to
  // point at the connection the application uses, or stored definitions would talk to another one.
  auto* broker = dynamic_cast<TConnectionComponent*>(app->FindComponent(QStringLiteral("DCOMConn")));
  ASSERT_NE(broker, nullptr);
  EXPECT_EQ(broker->Broker, app->DCOMConn());
  // The lookup takes whole names: a longer name that begins with the registered one finds nothing.
  EXPECT_EQ(FindGlobalComponent(QStringLiteral("OrvaCltApp2")), nullptr);

  // Server texts: empty is this computer; SOAP without a template never used.
  app->SetServerHost(QString());
  EXPECT_EQ(app->GetServerText(), QStringLiteral("Local Machine"));
  EXPECT_FALSE(app->IsSOAPConn());
  app->SetSOAPConn(true);
  // The text ends with U+200E, the invisible left-to-right mark, which keeps the closing bracket
  // in place inside right-to-left text. A comparison without it fails although both texts look
  // alike.
  EXPECT_EQ(app->GetServerText(), QStringLiteral("Local Machine (SOAP)") + QChar(0x200E));
  app->SetSOAPConn(false);

  // The company name fires its event only when it changes.
  int fired = 0;
  // The handler gets the text by reference and may change what is stored. The first call turns
  // "الف" into "الف!"; the second passes exactly that stored text, so nothing has changed, the
  // event stays silent and no second mark is added.
  app->OnCNameChange = [&](TObject*, QString& t) {
    ++fired;
    t += QStringLiteral("!");
  };
  app->SetCName(QStringLiteral("الف"));
  app->SetCName(QStringLiteral("الف!"));
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(app->CName(), QStringLiteral("الف!"));

  // Virtual fields in the documented order.
  QList<int> forms, prints;
  for (int i = 0; i < app->FormVirtualFields()->Count(); ++i)
    forms << app->FormVirtualFields()->GetItem(i)->ContentId;
  for (int i = 0; i < app->PrnVirtualFields()->Count(); ++i)
    prints << app->PrnVirtualFields()->GetItem(i)->ContentId;
  // Whole lists are compared, so order and membership both count. Both begin with 60008 and 60009
  // and end with 60004 to 60007; only the numbers between them differ.
  EXPECT_EQ(forms, (QList<int>{60008, 60009, 60000, 60001, 60002, 60003, 60004, 60005, 60006, 60007}));
  EXPECT_EQ(prints, (QList<int>{60008, 60009, 60104, 60106, 60105, 60103, 60100, 60101, 60102, 60004, 60005, 60006,
                                60007}));
  // The 7 is there to be overwritten: a call that left its result alone would show 7 and not pass
  // for the company name, nor for the empty value checked next.
  QVariant v = 7;
  app->GetFormVirtualFieldValue(app->FormVirtualFields()->FindByContentId(60008), nullptr, nullptr, v);
  EXPECT_EQ(v.toString(), QStringLiteral("الف!"));
  v = 7;
  app->GetFormVirtualFieldValue(app->FormVirtualFields()->FindByContentId(60001), nullptr, nullptr, v);
  EXPECT_FALSE(v.isValid());  // no frame: empty

  // Refusal texts.
  TUserInf& u = app->GetUserInf();
  u.Type = 1;
  u.Name = QStringLiteral("علي");
  u.NTName = QStringLiteral("ali");
  // Facility number 5 has no registered name here, so the text falls back to the general wording.
  // Lines are separated by a bare \r, the first block by two.
  EXPECT_EQ(app->GetNoRightText(5), QString::fromUtf8(SNoRightText) + QStringLiteral("\r\rنام كاربر: علي\rنام كاربر در Windows: ali\rامكاني كه در اختيار نداريد: \"Unknown Fascility\""));
  // Type 2 makes the user a dependent one. As no login has granted anything, CheckRight raises
  // instead of returning.
  u.Type = 2;
  EXPECT_FALSE(app->IsIndependentUser());
  EXPECT_THROW(app->CheckRight(5), Exception);

  // The exchange-file header.
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<_VQXML/>"));
  app->DBName = QStringLiteral("_VivUR_a");
  // The note holds angle brackets on purpose: it must come back from the attribute as plain text
  // and not as an element.
  app->WriteXMLFileHeader(doc.documentElement(), QStringLiteral("<یادداشت>"));
  TVQXMLHeader h;
  ReadVQXMLHeader(doc.documentElement(), h);
  EXPECT_EQ(h.AppId, 1);
  EXPECT_EQ(h.Ver, 502);
  EXPECT_EQ(h.DBN, QStringLiteral("_VivUR_a"));
  EXPECT_EQ(GetXMLAttrStr(doc.documentElement(), QStringLiteral("Note")), QStringLiteral("<یادداشت>"));
  app->Free();
  // Freeing the object also takes it out of the global accessor and the lookup by name, so neither
  // hands out a dangling pointer.
  EXPECT_EQ(OrvaCltApp(), nullptr);
  EXPECT_EQ(FindGlobalComponent(QStringLiteral("OrvaCltApp")), nullptr);
}

// ---- TLS on an address that is not loopback ----

namespace {

// Returns the first IPv4 address of an interface that is up and not loopback, or an empty string
// when there is none or the system call fails; the caller skips the test on empty.
QString nonLoopbackAddress() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0)
    return QString();
  QString found;
  for (ifaddrs* a = list; a && found.isEmpty(); a = a->ifa_next) {
    // The null test comes first because getifaddrs lists interfaces without an address as well,
    // and the family is read through that pointer.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP))
      continue;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr, text, sizeof text);
    found = QString::fromLatin1(text);
  }
  // The list belongs to the caller of getifaddrs. Freeing it here is fine for the result, because
  // found holds its own copy of the text.
  freeifaddrs(list);
  return found;
}

}  // namespace

TEST(OrvaCltAppTls, LoginOverTlsOnANonLoopbackAddress) {
  const QString address = nonLoopbackAddress();
  if (address.isEmpty())
    GTEST_SKIP() << "this machine has no address but loopback";
  auto cfg = DbTesting::serverConfig(DbBackend::SQLite);
  DbTesting::TestDatabase db(*cfg);
  {
    auto conn = db.open();
    ServerSchema::upgrade(*conn);
    // The uid is the process's own plus 7, say 1007 for 1000, so a server that took the process
    // for the caller would not find the user. The identifier written to the row is read from the
    // impersonated identity and must match the uid the endpoint's account check returns below.
    TCallerImpersonation as(TCallerToken{getuid() + 7, QStringLiteral("tester"), {}});
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, ?)"),
                  {DbValue(TCallerIdentity::Current().SidText), DbValue(QStringLiteral("كاربر")),
                   DbValue(QStringLiteral("ff"))});
  }
  // Declared before the endpoint because the module factory captures it by reference; destruction
  // runs in reverse, so the endpoint goes first.
  TUserSessions sessions(FacilitySetCount);
  sessions.Init();
  RegisterSoftwareKinds(sessions);
  TEndpointConfig ec;
  ec.ListenAddress = address;
  ec.ModulePoolSize = 1;
  ec.TlsCertificate = testkit::tempDir() + QStringLiteral("/cert.pem");
  ec.TlsKey = testkit::tempDir() + QStringLiteral("/key.pem");
  // The certificate is made out for the very address the client will connect to, since a client
  // that checks the host name compares the two.
  ASSERT_TRUE(WriteSelfSignedCertificate(ec.TlsCertificate, ec.TlsKey, {address}));
  TAppServerEndpoint endpoint(
      ec, [&]() -> std::unique_ptr<TServerModule> {
        return std::make_unique<TOrvaVQSrvDM>(db.server(), db.name(), sessions);
      },
      [](const QString& user, const QString& pw, const QString&, QString&) -> std::optional<TServerCaller> {
        // An empty optional is the refusal; only this one pair of name and password yields a
        // caller.
        if (user == QStringLiteral("tester") && pw == QStringLiteral("secret"))
          return TServerCaller{getuid() + 7, QStringLiteral("tester"), {}, {}};
        return std::nullopt;
      });
  // Set before Start, so no request is served without it. Each call runs under the identity of the
  // authenticated caller, which lasts as long as the local object, and the server code then sees
  // the uid of the user's row.
  endpoint.RunAsCaller = [](const TServerCaller& c, const std::function<void()>& call) {
    TCallerImpersonation as(TCallerToken{c.Uid, c.UserName, c.GroupIds});
    call();
  };
  endpoint.Start();

  TTestCltApp* app = Create<TTestCltApp>(nullptr);
  // A self-signed certificate has no known issuer, so the client is given the certificate itself
  // as its authority. This must come before the first connection.
  app->TheDCOMConn()->CaFile = ec.TlsCertificate;
  app->Credentials.push_back({QStringLiteral("tester"), QStringLiteral("secret")});
  // The configuration names no port, so the number is asked from the endpoint once it has started.
  app->SetServerHost(QStringLiteral("%1:%2").arg(address).arg(endpoint.Port()));
  EXPECT_TRUE(app->TheDCOMConn()->URL().contains(address));
  app->LoginToServer(db.name());
  EXPECT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(app->GetUserInf().Name, QStringLiteral("كاربر"));
  app->LogoutCurrent();
  // The client logs out and is freed while the endpoint still runs, since the logout is itself a
  // request to it.
  app->Free();
  endpoint.Stop();
}
