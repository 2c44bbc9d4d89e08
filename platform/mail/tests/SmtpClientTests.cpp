/*
 * Sends real messages through TSmtpClient to local test servers, and checks the refusals that must
 * come before any connection. The delivery tests take their settings from settingsFor, note how
 * many messages the spool holds, send, and then look at the spool again; the refusal tests turn an
 * EMailError into text with sendError and judge that text. A listener used as a trap shows that
 * internal addresses are refused without being dialled. The last two tests need no server, as they
 * only call the functions that classify hosts and pick the TLS mode.
 */
#include "platform/mail/SmtpClient.h"
#include "platform/testkit/MailCheck.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>
#include <QHostInfo>
#include <QJsonArray>
#include <QTcpServer>

namespace {

// The sender name, subject and body are Persian, so a delivery passes only if non-ASCII text
// survives header and body encoding. The mixed case of the attachment name shows whether it
// arrives unaltered.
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
  // Implicit TLS has a port of its own; StartTls and None share the other one, which lets a test
  // ask that port for a session without TLS.
  t.Port = tls == TSmtpTls::Implicit ? s.TlsPort : s.Port;
  t.Tls = tls;
  t.Auth = TSmtpAuth::Basic;
  t.UserName = s.User;
  t.Password = s.Password;
  t.CAFile = s.CAFile;
  t.TimeOutSeconds = 20;
  // The test servers listen on loopback, where only a server an
  // administrator named is reached.
  t.TrustedServer = true;
  return t;
}

// Gives the error text of a failed send, or an empty string when nothing was thrown. Only
// EMailError is caught: another kind of exception goes through and fails the test, so it can't
// pass for an expected refusal.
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
    // Counted before sending, so that the wait below has a baseline that leaves this message out.
    // Each round counts afresh because the first one adds to the spool.
    const int before = int(mailtest::SpoolMessages(s.Spool).size());
    const QString to = tls == TSmtpTls::StartTls ? QStringLiteral("one@example.com") : QStringLiteral("two@example.com");
    TSmtpClient(settingsFor(s, tls)).Send(sample(to));
    const QString path = mailtest::WaitForMessage(s.Spool, before);
    ASSERT_FALSE(path.isEmpty());
    const QJsonObject o = mailtest::ParseWithPython(mailtest::ReadFile(path));
    EXPECT_EQ(o["subject"].toString(), QStringLiteral("گزارش ماهانه"));
    EXPECT_EQ(o["to"].toArray(), QJsonArray({to}));
    EXPECT_EQ(o["html"].toString().trimmed(), QStringLiteral("<b>متن</b>"));
    // An assertion that ends the test, since the next line takes element 0.
    ASSERT_EQ(o["attachments"].toArray().size(), 1);
    EXPECT_EQ(o["attachments"].toArray()[0].toObject()["filename"].toString(), "Rep.PDF");
  }
}

TEST(SmtpClient, FailuresCarryTheReasonAndNeverThePassword) {
  const mailtest::SmtpServers s = mailtest::TestSmtpServers();
  VIVUR_REQUIRE(s.Ready(), "test SMTP servers (scripts/test-services.sh)");
  // Baseline for the last check of this test: the five sends below all have to fail, and none may
  // leave a message in the spool.
  const int before = int(mailtest::SpoolMessages(s.Spool).size());

  TSmtpSettings wrong = settingsFor(s, TSmtpTls::StartTls);
  wrong.Password = QStringLiteral("Wr0ng-Secret-4711");
  const QString refused = sendError(wrong, sample(QStringLiteral("x@example.com")));
  EXPECT_TRUE(refused.contains(QStringLiteral("535"))) << refused.toStdString();
  // The server was given this password, so its reply or the client's wording could repeat it; the
  // error text must not.
  EXPECT_FALSE(refused.contains(wrong.Password));

  TSmtpSettings untrusted = settingsFor(s, TSmtpTls::StartTls);
  // Only the CA file differs from settings that deliver, and TrustedServer is still true. Trust in
  // the server's address must not stand in for a certificate that can be verified.
  untrusted.CAFile.clear();
  EXPECT_FALSE(sendError(untrusted, sample(QStringLiteral("x@example.com"))).isEmpty());
  untrusted.Tls = TSmtpTls::Implicit;
  // The port was chosen for StartTls and has to follow the change of mode, or the send would fail
  // for the wrong reason.
  untrusted.Port = s.TlsPort;
  EXPECT_FALSE(sendError(untrusted, sample(QStringLiteral("x@example.com"))).isEmpty());

  // Without TLS the server's own refusal (it wants STARTTLS) comes back.
  TSmtpSettings plain = settingsFor(s, TSmtpTls::None);
  EXPECT_TRUE(sendError(plain, sample(QStringLiteral("x@example.com"))).contains(QStringLiteral("530")));

  TMailMessage injected = sample(QStringLiteral("x@example.com"));
  // Written out as it stands, the line break would end the Subject header and begin a Bcc header
  // with a second recipient.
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
  // A failed name lookup would also give a non-empty error. The mention of SSL shows that the
  // clear password was the reason.
  EXPECT_TRUE(sendError(clearPassword, sample(QStringLiteral("x@example.com"))).contains(QStringLiteral("SSL")));
  EXPECT_FALSE(trap.hasPendingConnections());
}

// A server nobody vouched for is reached only at an address of the
// internet: loopback, private and link-local ones, by address or by a name
// that resolves to one, are refused before connecting, and a password in
// clear goes only to a trusted loopback server.
TEST(SmtpClient, InternalAddressesOnlyForATrustedServer) {
  QTcpServer trap;
  // Listens on every interface, so that a client that did dial loopback or one of the machine's
  // own addresses at this port would be noticed.
  ASSERT_TRUE(trap.listen(QHostAddress::Any));
  const int port = trap.serverPort();
  TSmtpSettings base;
  base.Port = port;
  base.Tls = TSmtpTls::StartTls;
  base.UserName = QStringLiteral("u");
  base.Password = QStringLiteral("Trap-Secret-0815");
  base.TimeOutSeconds = 5;
  // One target is written in several ways: names in mixed case, a subdomain of localhost, an IPv4
  // address mapped into IPv6, and a single decimal number, 127 × 2^24 + 1 = 2130706433, which is
  // 127.0.0.1.
  QStringList internal = {
      QStringLiteral("127.0.0.1"),       QStringLiteral("localhost"),   QStringLiteral("LocalHost"),
      QStringLiteral("mail.localhost"),  QStringLiteral("0.0.0.0"),     QStringLiteral("[::ffff:127.0.0.1]"),
      QStringLiteral("10.20.30.40"),     QStringLiteral("192.168.1.1"), QStringLiteral("172.16.0.1"),
      QStringLiteral("169.254.169.254"), QStringLiteral("100.64.0.1"),  QStringLiteral("[fd00::1]"),
      QStringLiteral("[fe80::1]"),       QStringLiteral("2130706433")};
  // The machine's own name resolves to its own addresses, whatever they are.
  const QString self = QHostInfo::localHostName();
  const QList<QHostAddress> selfAddresses = QHostInfo::fromName(self).addresses();
  // The name joins the list only if all its addresses are internal, as a machine with a public
  // address need not be refused. The test for an empty list is needed because all_of is true for
  // one.
  if (!selfAddresses.isEmpty() && std::all_of(selfAddresses.begin(), selfAddresses.end(),
                                              [](const QHostAddress& a) { return IsInternalHost(a.toString()); }))
    internal << self;
  for (const QString& host : internal) {
    TSmtpSettings s = base;
    s.Server = host;
    const QString said = sendError(s, sample(QStringLiteral("x@example.com")));
    // Compares the whole text, host spelled as given, so that a timeout or a refused connection
    // can't pass for the intended refusal.
    EXPECT_EQ(said, QString::fromUtf8(SMailInternalServer).arg(host)) << host.toStdString();
  }
  // Trusted, the password still goes in clear only to loopback.
  TSmtpSettings plain = base;
  plain.Tls = TSmtpTls::None;
  plain.TrustedServer = true;
  for (const char* host : {"10.20.30.40", "192.168.1.1", "[fd00::1]"}) {
    plain.Server = QString::fromLatin1(host);
    EXPECT_TRUE(sendError(plain, sample(QStringLiteral("x@example.com"))).contains(QStringLiteral("SSL"))) << host;
  }
  // Allows 200 ms for a late connection; false means that none came.
  EXPECT_FALSE(trap.waitForNewConnection(200));
}

TEST(SmtpClient, WhichHostsAreInternal) {
  const struct {
    const char* host;
    bool internal;
  } cases[] = {
      {"localhost", true},
      {"a.localhost", true},
      {"127.8.9.10", true},
      {"0.0.0.0", true},
      {"10.0.0.1", true},
      {"172.31.255.255", true},
      {"172.32.0.1", false},
      {"192.168.0.1", true},
      {"169.254.1.1", true},
      {"100.64.0.1", true},
      {"100.128.0.1", false},
      {"224.0.0.1", true},
      {"255.255.255.255", true},
      {"198.18.0.1", true},
      {"8.8.8.8", false},
      {"93.184.216.34", false},
      {"::", true},
      {"::1", true},
      {"[::1]", true},
      {"::ffff:10.0.0.1", true},
      {"::ffff:8.8.8.8", false},
      {"64:ff9b::7f00:1", true},
      {"2002:7f00:1::", true},
      {"2002:808:808::", false},
      {"fc00::1", true},
      {"fe80::1", true},
      {"ff02::1", true},
      {"2001:db8::1", true},
      {"2a00:1450::1", false},
      {"mail.example.com", false},
      {"localhost.evil.com", false},
      {"", false},
  };
  for (const auto& k : cases) EXPECT_EQ(IsInternalHost(QString::fromLatin1(k.host)), k.internal) << k.host;
}

TEST(SmtpClient, TlsModeAndLoopback) {
  // Without TLS asked for, port 465 doesn't bring it in; with it, 465 means implicit TLS and 587
  // STARTTLS.
  EXPECT_EQ(SmtpTlsFor(false, 465), TSmtpTls::None);
  EXPECT_EQ(SmtpTlsFor(true, 465), TSmtpTls::Implicit);
  EXPECT_EQ(SmtpTlsFor(true, 587), TSmtpTls::StartTls);
  for (const char* h : {"localhost", "127.0.0.1", "127.3.2.1", "::1", "[::1]"}) EXPECT_TRUE(IsLoopbackHost(QString::fromLatin1(h))) << h;
  for (const char* h : {"mail.example.com", "10.0.0.1", "localhost.evil.com", ""}) EXPECT_FALSE(IsLoopbackHost(QString::fromLatin1(h))) << h;
}

}  // namespace
