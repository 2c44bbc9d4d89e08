// The e-mail list's tests: an application object logged in to a real
// server module (both backends, locally and over HTTP) with every
// facility, whose mail settings the test sets on the client and stores on
// the server, and the test SMTP servers as the mail server.
#pragma once

#include "client/SmtpSecret.h"
#include "client/tests/CltAppFixture.h"
#include "office/mail/MailRequest.h"
#include "platform/testkit/MailCheck.h"
#include "platform/testkit/TestEnv.h"
#include "server/SmtpSecretRequests.h"

#include <QTemporaryDir>
#include <set>

// A client application whose mail settings are plain public members. The getters read them at each
// call, so a test can change one and the next CreateMailSender sees it.
class MailApp : public TTestCltApp {
 public:
  using TTestCltApp::TTestCltApp;
  // Right numbers refused whatever the logged-in user holds; the others are still decided by
  // TTestCltApp.
  std::set<int> Denied;
  QString Server, SenderName, UserName;
  int Port = 25, Auth = 1, TimeOut = 20;
  bool UseSSL = true;
  bool HasRight(int n) override { return !Denied.count(n) && TTestCltApp::HasRight(n); }
  bool CanSendMail() override { return true; }
  QString GetMailServer() override { return Server; }
  int GetMailPort() override { return Port; }
  int GetMailAuthKind() override { return Auth; }
  bool GetMailUseSSL() override { return UseSSL; }
  int GetMailTimeOut() override { return TimeOut; }
  QString GetMailSenderName() override { return SenderName; }
  QString GetMailUserName() override { return UserName; }
};

// Replaces the base fixture's application with a MailApp logged in to the same server, locally or
// over HTTP, and points it at the test SMTP server. app and mail are the same object; mail only
// gives access to the MailApp members.
class MailAppTest : public CltAppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(keys.isValid());
    // Set before the base SetUp, so whatever that starts already finds this test's own key path.
    SetSmtpKeyPath(keys.path() + QStringLiteral("/smtp-secret.key"));
    CltAppTest::SetUp();
    // A skip or fatal failure in the base SetUp only ends that function, so it must be tested here
    // before conn and app are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    smtp = mailtest::TestSmtpServers();
    SetMailCAFile(smtp.CAFile);
    // Every facility bit is set and stored for all users before the login below, so the rights are
    // in place when the session starts.
    TExtSet all(FacilitySetCount);
    all.Fill();
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(all.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->Free();
    mail = Create<MailApp>(nullptr);
    app = mail;
    if (isHttp()) {
      app->Credentials.push_back({QStringLiteral("tester"), password});
      app->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(endpoint->Port()));
    } else {
      app->SetLocalServer(module.get());
    }
    app->LoginToServer(db->name());
    // These values reach only the client object. The server sends with its stored settings, so a
    // test that expects delivery also calls storeTestServer.
    mail->Server = smtp.Host;
    mail->Port = smtp.Port;
    mail->UserName = smtp.User;
    mail->SenderName = QStringLiteral("حسابداري");
  }
  void TearDown() override {
    // The base is taken down while the paths still hold; they are then cleared so that the next
    // test does not inherit a key path in a deleted folder.
    CltAppTest::TearDown();
    SetSmtpKeyPath(QString());
    SetMailCAFile(QString());
  }
  // Python is needed as well as the servers because mailAt parses the messages with it.
  bool serversReady() const { return smtp.Ready() && mailtest::PythonReady(); }
  // The system's settings as stored (no user text: the system's values).
  void storeSettings(const QString& server, int port, int auth, const QString& user, const QString& pw) {
    // Server and user go between the quotes unchanged, so they must not contain a single quote.
    // SSL and the time-out of 20 are fixed.
    const QString text = QStringLiteral(
                             "<<<DFMPART>>>\robject TAccSysSettings\r\n  SMTPServerName = '%1'\r\n  SMTPPort = %2\r\n"
                             "  SMTPAuthentication = %3\r\n  SMTPUseSSL = True\r\n  SMTPTimeOut = 20\r\n"
                             "  SMTPSenderName = 'Acc'\r\n  SMTPUserName = '%4'\r\nend\r\n")
                             .arg(server)
                             .arg(port)
                             .arg(auth)
                             .arg(user);
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Settings = ?"), {DbValue(text)});
    // Old secrets are removed first, so an empty pw leaves the server without a password, which is
    // how a test gets the missing-password case.
    conn->execute(QStringLiteral("delete from _SmtpSecrets"));
    if (!pw.isEmpty())
      conn->execute(QStringLiteral("insert into _SmtpSecrets (ss_UserNum, ss_Secret) values (0, ?)"),
                    {DbValue(SealSmtpPassword(pw))});
  }
  void storeTestServer() { storeSettings(smtp.Host, smtp.Port, 1, smtp.User, smtp.Password); }
  int spooled() const { return int(mailtest::SpoolMessages(smtp.Spool).size()); }
  // index counts from 0 and must be below spooled().
  QJsonObject mailAt(int index) const {
    return mailtest::ParseWithPython(mailtest::ReadFile(mailtest::SpoolMessages(smtp.Spool).at(index)));
  }

  // Deletes its folder when the fixture is destroyed, which is after TearDown.
  QTemporaryDir keys;
  mailtest::SmtpServers smtp;
  MailApp* mail = nullptr;
};
