// The server's send request: the settings in force chosen by the user's two
// switches from the stored texts, the password opened on the server only,
// the check-only form with its five messages, facility 53 on every call.
// Through the local broker and over HTTP, on both backends, against the
// test SMTP servers (STARTTLS and implicit TLS, AUTH required).
#include "client/Settings.h"
#include "client/SmtpSecret.h"
#include "office/mail/MailRequest.h"
#include "platform/testkit/MailCheck.h"
#include "platform/testkit/TestEnv.h"
#include "server/DefinitionProviders.h"
#include "server/SmtpSecretRequests.h"
#include "server/tests/ServerRequestsFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

using namespace srvtest;

// The settings texts as the settings dialog writes them.
struct Texts {
  TSettings* s = Create<TSettings>();
  ~Texts() { s->Free(); }
  TAccSysSettings* sys() { return s->GetSysSettings(); }
};

class SendMailTest : public ServerRequestsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(keys.isValid());
    SetSmtpKeyPath(keys.path() + QStringLiteral("/smtp-secret.key"));
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    smtp = mailtest::TestSmtpServers();
    SetMailCAFile(smtp.CAFile);
  }
  void TearDown() override {
    ServerRequestsTest::TearDown();
    SetSmtpKeyPath(QString());
    SetMailCAFile(QString());
  }
  // The system's values: the test server over STARTTLS.
  void storeSysSettings(const std::function<void(TAccSysSettings&)>& change = {}) {
    Texts t;
    TAccSysSettings& sys = *t.sys();
    sys.SMTPServerName = smtp.Host;
    sys.SMTPPort = smtp.Port;
    sys.SMTPUseSSL = true;
    sys.SMTPTimeOut = 20;
    sys.SMTPSenderName = QStringLiteral("حسابداري");
    sys.SMTPUserName = smtp.User;
    if (change)
      change(sys);
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Settings = ?"), {DbValue(t.s->GetSysSettingsText())});
  }
  void storeUserSettings(int userNum, const std::function<void(TSettings&)>& change) {
    Texts t;
    change(*t.s);
    conn->execute(QStringLiteral("delete from _UserSettings where us_UserNum = ?"), {DbValue(userNum)});
    conn->execute(QStringLiteral("insert into _UserSettings (us_UserNum, us_Settings) values (?, ?)"),
                  {DbValue(userNum), DbValue(t.s->GetUserSettingsText())});
  }
  // Stored as the settings pages store it.
  void storePassword(const Client& c, TSmtpScope scope, const QString& password) {
    const Reply r =
        request(c, SmtpPasswordRequest,
                {{SmtpScopeAttr, int(scope)}, {SmtpSetAttr, 1}, {SmtpPasswordAttr, EscapeXMLText(password)}});
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
  }
  static Reply check(const Client& c) { return request(c, SendMailRequest, {{SendMailCheckAttr, 1}}); }
  static Reply send(const Client& c, const QString& to, const QString& subject, const QString& fileName,
                    const QByteArray& pdf) {
    return request(c, SendMailRequest,
                   {{SendMailToAttr, EscapeXMLText(to)},
                    {SendMailSubjectAttr, EscapeXMLText(subject)},
                    {SendMailBodyAttr, EscapeXMLText(QStringLiteral("<p>با سلام & احترام</p>"))},
                    {SendMailFileNameAttr, EscapeXMLText(fileName)},
                    {SendMailPdfAttr, QString::fromLatin1(pdf.toBase64())}});
  }
  int spooled() const { return int(mailtest::SpoolMessages(smtp.Spool).size()); }
  QJsonObject lastMail() const {
    return mailtest::ParseWithPython(mailtest::ReadFile(mailtest::SpoolMessages(smtp.Spool).last()));
  }
  bool serversReady() const { return smtp.Ready() && mailtest::PythonReady(); }

  QTemporaryDir keys;
  mailtest::SmtpServers smtp;
};

const QByteArray kPdf = QByteArray("%PDF-1.4\n") + QByteArray(3000, 'x') + QByteArray("\n%%EOF\n");

TEST_P(SendMailTest, SendsOneMessageWithItsPdfFromTheSettings) {
  VIVUR_REQUIRE(serversReady(), "test SMTP servers (scripts/test-services.sh) and python3");
  // "Use SSL" on any port but 465 is STARTTLS (SmtpTlsFor).
  storeSysSettings();
  storePassword(clients[0], TSmtpScope::System, smtp.Password);
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(check(c).ErrNo, 0) << check(c).ErrStr.toStdString();
    const int before = spooled();
    const QString file = QStringLiteral("صورتحساب_") + QString::fromLatin1(c.Name).left(4);
    const Reply r = send(c, QStringLiteral("a@example.com"), QStringLiteral("صورتحساب ماه"), file, kPdf);
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    ASSERT_EQ(spooled(), before + 1);
    const QJsonObject m = lastMail();
    EXPECT_EQ(m["from"].toString(), QStringLiteral("حسابداري <%1>").arg(smtp.User));
    EXPECT_EQ(m["to"].toArray(), QJsonArray({QStringLiteral("a@example.com")}));
    EXPECT_EQ(m["subject"].toString(), QStringLiteral("صورتحساب ماه"));
    EXPECT_EQ(m["html_charset"].toString(), "utf-8");
    EXPECT_EQ(m["html_cte"].toString(), "base64");
    EXPECT_TRUE(m["html"].toString().contains(QStringLiteral("با سلام & احترام")));
    ASSERT_EQ(m["attachments"].toArray().size(), 1);
    const QJsonObject a = m["attachments"].toArray()[0].toObject();
    EXPECT_EQ(a["filename"].toString(), file + QStringLiteral(".PDF"));
    EXPECT_EQ(a["type"].toString(), "application/pdf");
    EXPECT_EQ(a["size"].toInt(), kPdf.size());
    EXPECT_EQ(m["defects"].toInt(), 0) << QJsonDocument(m).toJson().toStdString();
    EXPECT_FALSE(r.Doc->documentElement().xml().contains(smtp.Password));
  }
}

// The user's switches choose each group; the user's own password is his.
// So it is when he names the system's own server and port by hand, stored
// through request 23: the system's (wrong here) is not used.
TEST_P(SendMailTest, AUserWithHisOwnSenderSendsThroughTheSystemsServer) {
  VIVUR_REQUIRE(serversReady(), "test SMTP servers (scripts/test-services.sh) and python3");
  // The system's sender cannot log in: only the user's own works.
  storeSysSettings([](TAccSysSettings& s) { s.SMTPUserName = QStringLiteral("nobody@example.com"); });
  storePassword(clients[0], TSmtpScope::System, QStringLiteral("not-the-password"));
  const struct {
    const char* what;
    std::function<void(TSettings&)> smtp;
  } roads[] = {
      {"the system's SMTP settings",
       [](TSettings& s) {
         s.SMTPServerName = QStringLiteral("mail.invalid");  // not in force: the system's server is
         s.SMTPPort = 1;
       }},
      {"the system's server named by hand",
       [this](TSettings& s) {
         s.UseSysSMTPParams = false;
         s.SMTPServerName = smtp.Host;
         s.SMTPPort = smtp.Port;
         s.SMTPUseSSL = true;
       }},
  };
  for (const auto& road : roads)
    for (const Client& c : clients) {
      SCOPED_TRACE(std::string(c.Name) + ": " + road.what);
      Texts t;
      t.s->UseSysEmailSenderParams = false;
      t.s->SMTPSenderName = QStringLiteral("کارمند");
      t.s->SMTPUserName = smtp.User;
      road.smtp(*t.s);
      const Reply save = request(c, 23, {{"USetts", EscapeXMLText(t.s->GetUserSettingsText())}});
      ASSERT_EQ(save.ErrNo, 0) << save.ErrStr.toStdString();
      storePassword(c, TSmtpScope::User, smtp.Password);
      const int before = spooled();
      const Reply r = send(c, QStringLiteral("b@example.com"), QStringLiteral("s"), QStringLiteral("f"), kPdf);
      ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
      ASSERT_EQ(spooled(), before + 1);
      EXPECT_EQ(lastMail()["from"].toString(), QStringLiteral("کارمند <%1>").arg(smtp.User));
    }
}

// A user who names a server of his own (here a listener on loopback that
// records every connection) never makes the server send the system's
// password there, nor reach a loopback or private address the system
// settings do not name; he cannot store such a server either. The system's
// password is the right one: a leak would be a successful login.
TEST_P(SendMailTest, TheSystemsPasswordGoesOnlyToTheSystemsServer) {
  VIVUR_REQUIRE(serversReady(), "test SMTP servers (scripts/test-services.sh) and python3");
  QTcpServer trap;
  ASSERT_TRUE(trap.listen(QHostAddress::Any));
  const int port = trap.serverPort();
  storeSysSettings();
  storePassword(clients[0], TSmtpScope::System, smtp.Password);
  const struct {
    const char* what;
    QString server;
    bool sysSender, ssl;
    QString refusal;
  } cases[] = {
      {"system's sender, own server", QStringLiteral("127.0.0.1"), true, false,
       QString::fromUtf8(SMailSysSenderOwnServer)},
      {"system's sender, own server with SSL", QStringLiteral("127.0.0.1"), true, true,
       QString::fromUtf8(SMailSysSenderOwnServer)},
      {"system's sender, a public name", QStringLiteral("mail.example.com"), true, true,
       QString::fromUtf8(SMailSysSenderOwnServer)},
      {"own sender, loopback", QStringLiteral("127.0.0.1"), false, true,
       QString::fromUtf8(SMailInternalServer).arg(QStringLiteral("127.0.0.1"))},
      {"own sender, localhost", QStringLiteral("localhost"), false, false,
       QString::fromUtf8(SMailInternalServer).arg(QStringLiteral("localhost"))},
      {"own sender, IPv6 loopback", QStringLiteral("::1"), false, true,
       QString::fromUtf8(SMailInternalServer).arg(QStringLiteral("::1"))},
      {"own sender, all addresses", QStringLiteral("0.0.0.0"), false, true,
       QString::fromUtf8(SMailInternalServer).arg(QStringLiteral("0.0.0.0"))},
  };
  for (const Client& c : clients) {
    storePassword(c, TSmtpScope::User, smtp.Password);
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(c.Name) + ": " + k.what);
      const auto own = [&](TSettings& s) {
        s.UseSysSMTPParams = false;
        s.UseSysEmailSenderParams = k.sysSender;
        s.SMTPServerName = k.server;
        s.SMTPPort = port;
        s.SMTPUseSSL = k.ssl;
        s.SMTPUserName = smtp.User;
      };
      Texts t;
      own(*t.s);
      // Stored as it may have been before, or by another road.
      storeUserSettings(c.UserNum, own);
      const int before = spooled();
      EXPECT_EQ(check(c).ErrStr, k.refusal);
      EXPECT_EQ(send(c, QStringLiteral("a@example.com"), QStringLiteral("s"), QStringLiteral("f"), kPdf).ErrStr,
                k.refusal);
      EXPECT_EQ(spooled(), before);
      // Request 23 refuses an internal server of the user's own, whatever the
      // sender's switch; the stored text stays.
      const QString stored = conn->scalar(QStringLiteral("select us_Settings from _UserSettings where us_UserNum = ?"),
                                          {DbValue(c.UserNum)})
                                 .toString();
      const Reply save = request(c, 23, {{"USetts", EscapeXMLText(t.s->GetUserSettingsText())}});
      if (k.server == QLatin1String("mail.example.com")) {
        EXPECT_EQ(save.ErrNo, 0) << save.ErrStr.toStdString();
      } else {
        EXPECT_EQ(save.ErrStr, QString::fromUtf8(SMailInternalServer).arg(k.server));
        EXPECT_EQ(conn->scalar(QStringLiteral("select us_Settings from _UserSettings where us_UserNum = ?"),
                               {DbValue(c.UserNum)})
                      .toString(),
                  stored);
      }
    }
  }
  EXPECT_FALSE(trap.waitForNewConnection(300));
}

TEST_P(SendMailTest, AWrongPasswordGivesTheServersReplyAndNeverThePassword) {
  VIVUR_REQUIRE(serversReady(), "test SMTP servers (scripts/test-services.sh) and python3");
  const QString wrong = QStringLiteral("wrong-%1").arg(getpid());
  storeSysSettings();
  storePassword(clients[0], TSmtpScope::System, wrong);
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const int before = spooled();
    EXPECT_EQ(check(c).ErrNo, 0);  // a password is set: whether it is right only the mail server tells
    const Reply r = send(c, QStringLiteral("a@example.com"), QStringLiteral("s"), QStringLiteral("f"), kPdf);
    EXPECT_EQ(r.ErrNo, 1);
    EXPECT_TRUE(r.ErrStr.contains(QLatin1String("535"))) << r.ErrStr.toStdString();
    EXPECT_FALSE(r.ErrStr.contains(wrong));
    EXPECT_FALSE(r.Doc->documentElement().xml().contains(wrong));
    EXPECT_EQ(spooled(), before);
  }
}

// The first missing setting, in the order server, port, user name,
// password, authentication; anonymous sending needs no password.
TEST_P(SendMailTest, TheCheckAnswersTheFirstMissingSetting) {
  const struct {
    const char* name;
    std::function<void(TAccSysSettings&)> change;
    bool password;
    const char* message;
  } cases[] = {
      {"all set", {}, true, nullptr},
      {"no server", [](TAccSysSettings& s) { s.SMTPServerName.clear(); }, true, SMailNoServerName},
      {"blank server", [](TAccSysSettings& s) { s.SMTPServerName = QStringLiteral("  "); }, true, SMailNoServerName},
      {"no server nor user",
       [](TAccSysSettings& s) {
         s.SMTPServerName.clear();
         s.SMTPUserName.clear();
       },
       false, SMailNoServerName},
      {"port 0", [](TAccSysSettings& s) { s.SMTPPort = 0; }, true, SMailNoPort},
      {"port -25", [](TAccSysSettings& s) { s.SMTPPort = -25; }, true, SMailNoPort},
      {"no user name", [](TAccSysSettings& s) { s.SMTPUserName.clear(); }, true, SMailNoUserName},
      {"no password", {}, false, SMailNoPassword},
      {"no password, NTLM", [](TAccSysSettings& s) { s.SMTPAuthentication = 2; }, false, SMailNoPassword},
      {"no password, anonymous", [](TAccSysSettings& s) { s.SMTPAuthentication = 0; }, false, nullptr},
      {"authentication 3", [](TAccSysSettings& s) { s.SMTPAuthentication = 3; }, true, SMailNoAuth},
      {"authentication -1", [](TAccSysSettings& s) { s.SMTPAuthentication = -1; }, true, SMailNoAuth},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    storeSysSettings(k.change);
    storePassword(clients[0], TSmtpScope::System, k.password ? QStringLiteral("secret") : QString());
    for (const Client& c : clients) {
      const Reply r = check(c);
      EXPECT_EQ(r.ErrNo, k.message ? 1 : 0) << c.Name;
      EXPECT_EQ(r.ErrStr, k.message ? QString::fromUtf8(k.message) : QString()) << c.Name;
    }
  }
}

// A missing setting stops a send as well, before anything is sent; so do
// missing row fields and a PDF over the limit.
TEST_P(SendMailTest, ASendIsRefusedBeforeConnecting) {
  storeSysSettings([](TAccSysSettings& s) { s.SMTPServerName.clear(); });
  storePassword(clients[0], TSmtpScope::System, QStringLiteral("secret"));
  for (const Client& c : clients) {
    const Reply r = send(c, QStringLiteral("a@example.com"), QStringLiteral("s"), QStringLiteral("f"), kPdf);
    EXPECT_EQ(r.ErrStr, QString::fromUtf8(SMailNoServerName)) << c.Name;
  }
  // A server nobody listens on: a refusal made before connecting is quick
  // and names what is missing.
  storeSysSettings([](TAccSysSettings& s) {
    s.SMTPServerName = QStringLiteral("127.0.0.1");
    s.SMTPPort = 9;
  });
  const struct {
    QString to, subject, file;
    QString message;
  } rows[] = {
      {{}, QStringLiteral("s"), QStringLiteral("f"), QStringLiteral("آدرس Email گيرنده تعيين نشده است.")},
      {QStringLiteral("a@example.com"), {}, QStringLiteral("f"), QStringLiteral("موضوع Email تعيين نشده است.")},
      {{}, {}, {}, QStringLiteral("آدرس Email گيرنده / موضوع Email / نام فايل تعيين نشده است.")},
  };
  for (const Client& c : clients)
    for (const auto& row : rows)
      EXPECT_EQ(send(c, row.to, row.subject, row.file, kPdf).ErrStr, row.message) << c.Name;
  const Reply big = send(clients[0], QStringLiteral("a@example.com"), QStringLiteral("s"), QStringLiteral("f"),
                         QByteArray(MaxMailPdfSize + 1, 'p'));
  EXPECT_EQ(big.ErrNo, 1);
  EXPECT_TRUE(big.ErrStr.contains(QStringLiteral("مگابايت"))) << big.ErrStr.left(300).toStdString();
}

// Facility 53 is checked by the server on every call, the check included.
TEST_P(SendMailTest, NeedsFacility53) {
  storeSysSettings();
  storePassword(clients[0], TSmtpScope::System, QStringLiteral("secret"));
  withdraw(SendMailFacility);
  // The clerk: the account running the tests may be an administrator.
  const Client& clerk = clients[1];
  EXPECT_EQ(check(clerk).ErrStr, QString::fromUtf8(SAccessLevelError));
  EXPECT_EQ(send(clerk, QStringLiteral("a@example.com"), QStringLiteral("s"), QStringLiteral("f"), kPdf).ErrStr,
            QString::fromUtf8(SAccessLevelError));
}

VIVUR_DB_BACKENDS(SendMailTest);

}  // namespace
