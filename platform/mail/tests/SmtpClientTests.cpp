#include "platform/mail/SmtpClient.h"
#include "platform/testkit/MailCheck.h"
#include "platform/testkit/TestEnv.h"

#include <QJsonArray>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

TMailMessage sample(const QString& to) {
  TMailMessage m;
  m.From = {QStringLiteral("حسابداري"), QStringLiteral("acc@example.com")};
  m.To = {{QString(), to}};
  m.Subject = QStringLiteral("گزارش ماهانه");
  m.HtmlBody = QStringLiteral("<b>متن</b>");
  m.Attachments.push_back({QStringLiteral("Rep.PDF"), "application/pdf", QByteArray("%PDF-1.4 test")});
  return m;
}

TSmtpSettings settingsFor(const mailtest::SmtpServers& s, TSmtpTls tls) {
  TSmtpSettings t;
  t.Server = s.Host;
  t.Port = tls == TSmtpTls::Implicit ? s.TlsPort : s.Port;
  t.Tls = tls;
  t.Auth = TSmtpAuth::Basic;
  t.UserName = s.User;
  t.Password = s.Password;
  t.CAFile = s.CAFile;
  t.TimeOutSeconds = 20;
  return t;
}

QString sendError(const TSmtpSettings& settings, const TMailMessage& m) {
  try {
    TSmtpClient(settings).Send(m);
  } catch (const EMailError& e) {
    return e.Message;
  }
  return {};
}

TEST(SmtpClient, DeliversOverStartTlsAndImplicitTls) {
  const mailtest::SmtpServers s = mailtest::TestSmtpServers();
  VIVUR_REQUIRE(s.Ready(), "test SMTP servers (scripts/test-services.sh)");
  for (TSmtpTls tls : {TSmtpTls::StartTls, TSmtpTls::Implicit}) {
    const int before = int(mailtest::SpoolMessages(s.Spool).size());
    const QString to = tls == TSmtpTls::StartTls ? QStringLiteral("one@example.com") : QStringLiteral("two@example.com");
    TSmtpClient(settingsFor(s, tls)).Send(sample(to));
    const QString path = mailtest::WaitForMessage(s.Spool, before);
    ASSERT_FALSE(path.isEmpty());
    const QJsonObject o = mailtest::ParseWithPython(mailtest::ReadFile(path));
    EXPECT_EQ(o["subject"].toString(), QStringLiteral("گزارش ماهانه"));
    EXPECT_EQ(o["to"].toArray(), QJsonArray({to}));
    EXPECT_EQ(o["html"].toString().trimmed(), QStringLiteral("<b>متن</b>"));
    ASSERT_EQ(o["attachments"].toArray().size(), 1);
    EXPECT_EQ(o["attachments"].toArray()[0].toObject()["filename"].toString(), "Rep.PDF");
  }
}

TEST(SmtpClient, FailuresCarryTheReasonAndNeverThePassword) {
  const mailtest::SmtpServers s = mailtest::TestSmtpServers();
  VIVUR_REQUIRE(s.Ready(), "test SMTP servers (scripts/test-services.sh)");
  const int before = int(mailtest::SpoolMessages(s.Spool).size());

  TSmtpSettings wrong = settingsFor(s, TSmtpTls::StartTls);
  wrong.Password = QStringLiteral("Wr0ng-Secret-4711");
  const QString refused = sendError(wrong, sample(QStringLiteral("x@example.com")));
  EXPECT_TRUE(refused.contains(QStringLiteral("535"))) << refused.toStdString();
  EXPECT_FALSE(refused.contains(wrong.Password));

  TSmtpSettings untrusted = settingsFor(s, TSmtpTls::StartTls);
  untrusted.CAFile.clear();
  EXPECT_FALSE(sendError(untrusted, sample(QStringLiteral("x@example.com"))).isEmpty());
  untrusted.Tls = TSmtpTls::Implicit;
  untrusted.Port = s.TlsPort;
  EXPECT_FALSE(sendError(untrusted, sample(QStringLiteral("x@example.com"))).isEmpty());

  // Without TLS the server's own refusal (it wants STARTTLS) comes back.
  TSmtpSettings plain = settingsFor(s, TSmtpTls::None);
  EXPECT_TRUE(sendError(plain, sample(QStringLiteral("x@example.com"))).contains(QStringLiteral("530")));

  TMailMessage injected = sample(QStringLiteral("x@example.com"));
  injected.Subject += QStringLiteral("\r\nBcc: y@example.com");
  EXPECT_FALSE(sendError(settingsFor(s, TSmtpTls::StartTls), injected).isEmpty());

  EXPECT_EQ(mailtest::SpoolMessages(s.Spool).size(), before);
}

TEST(SmtpClient, RefusesBeforeConnecting) {
  // A listener that must never see a connection.
  QTcpServer trap;
  ASSERT_TRUE(trap.listen(QHostAddress::LocalHost));
  struct Case {
    const char* what;
    TSmtpSettings settings;
  };
  TSmtpSettings base;
  base.Server = QStringLiteral("mail.example.com");
  base.Port = 25;
  base.UserName = QStringLiteral("u");
  base.Password = QStringLiteral("p");
  TSmtpSettings noServer = base;
  noServer.Server.clear();
  TSmtpSettings badPort = base;
  badPort.Port = 0;
  TSmtpSettings clearPassword = base;  // basic auth, no TLS, not loopback
  const Case cases[] = {{"no server", noServer}, {"port 0", badPort}, {"password in clear", clearPassword}};
  for (const Case& c : cases) EXPECT_FALSE(sendError(c.settings, sample(QStringLiteral("x@example.com"))).isEmpty()) << c.what;
  EXPECT_TRUE(sendError(clearPassword, sample(QStringLiteral("x@example.com"))).contains(QStringLiteral("SSL")));
  EXPECT_FALSE(trap.hasPendingConnections());
}

TEST(SmtpClient, TlsModeAndLoopback) {
  EXPECT_EQ(SmtpTlsFor(false, 465), TSmtpTls::None);
  EXPECT_EQ(SmtpTlsFor(true, 465), TSmtpTls::Implicit);
  EXPECT_EQ(SmtpTlsFor(true, 587), TSmtpTls::StartTls);
  for (const char* h : {"localhost", "127.0.0.1", "127.3.2.1", "::1", "[::1]"}) EXPECT_TRUE(IsLoopbackHost(QString::fromLatin1(h))) << h;
  for (const char* h : {"mail.example.com", "10.0.0.1", "localhost.evil.com", ""}) EXPECT_FALSE(IsLoopbackHost(QString::fromLatin1(h))) << h;
}

}  // namespace
