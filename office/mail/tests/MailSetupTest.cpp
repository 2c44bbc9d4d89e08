// The mail settings in force as the server reads them from the stored
// texts: the two switches, the declared defaults, the texts the settings
// records write; and the small rules client and server share.
#include "client/Settings.h"
#include "office/mail/MailRequest.h"

#include <gtest/gtest.h>

namespace {

// Holds one TSettings object and frees it with Free, so an instance must not be copied: both
// copies would free the same object. A test sets fields on s and sys(), then takes the two stored
// texts from s. The reference from sys() is used only while the instance lives.
struct Texts {
  TSettings* s = Create<TSettings>();
  ~Texts() { s->Free(); }
  TAccSysSettings& sys() { return *s->GetSysSettings(); }
};

TEST(MailSetup, DefaultsWithoutAnyText) {
  // User 7 is a real user number, yet the password owner below is 0: without a user text the
  // sender switch counts as on.
  const TMailSetup s = MailSetupFromTexts(QString(), QString(), 7);
  EXPECT_TRUE(s.Server.isEmpty());
  EXPECT_EQ(s.Port, 25);
  EXPECT_EQ(s.Authentication, MailAuthBasic);
  EXPECT_FALSE(s.UseSSL);
  EXPECT_EQ(s.TimeOut, 60);
  EXPECT_EQ(s.PasswordOwner, 0);
}

// Each switch takes its whole group from the system or the user.
TEST(MailSetup, TheSwitchesChooseEachGroup) {
  Texts t;
  // The two groups differ in every field, so a value taken from the wrong side shows up in the
  // checks below.
  t.sys().SMTPServerName = QStringLiteral("sys.example.com");
  t.sys().SMTPPort = 587;
  t.sys().SMTPAuthentication = 2;
  t.sys().SMTPUseSSL = true;
  t.sys().SMTPTimeOut = 15;
  t.sys().SMTPSenderName = QStringLiteral("سيستم");
  t.sys().SMTPUserName = QStringLiteral("sys@example.com");
  t.s->SMTPServerName = QStringLiteral("own.example.com");
  t.s->SMTPPort = 2525;
  t.s->SMTPAuthentication = 0;
  t.s->SMTPUseSSL = false;
  t.s->SMTPTimeOut = 90;
  t.s->SMTPSenderName = QStringLiteral("کاربر");
  t.s->SMTPUserName = QStringLiteral("me@example.com");
  const struct {
    bool sysSmtp, sysSender;
    const char* server;
    int port;
    const char* user;
    int owner;
  } cases[] = {
      {true, true, "sys.example.com", 587, "sys@example.com", 0},
      {true, false, "sys.example.com", 587, "me@example.com", 7},
      {false, true, "own.example.com", 2525, "sys@example.com", 0},
      {false, false, "own.example.com", 2525, "me@example.com", 7},
  };
  for (const auto& k : cases) {
    t.s->UseSysSMTPParams = k.sysSmtp;
    t.s->UseSysEmailSenderParams = k.sysSender;
    // The switches are stored in the user's text, so the texts are taken again after each change
    // of them.
    const TMailSetup s = MailSetupFromTexts(t.s->GetSysSettingsText(), t.s->GetUserSettingsText(), 7);
    SCOPED_TRACE(std::to_string(k.sysSmtp) + std::to_string(k.sysSender));
    EXPECT_EQ(s.Server, QString::fromLatin1(k.server));
    EXPECT_EQ(s.Port, k.port);
    EXPECT_EQ(s.Authentication, k.sysSmtp ? 2 : 0);
    // SSL is on in the system's group and off in the user's, so the expected value equals the
    // switch itself.
    EXPECT_EQ(s.UseSSL, k.sysSmtp);
    EXPECT_EQ(s.TimeOut, k.sysSmtp ? 15 : 90);
    EXPECT_EQ(s.UserName, QString::fromLatin1(k.user));
    EXPECT_EQ(s.SenderName, k.sysSender ? QStringLiteral("سيستم") : QStringLiteral("کاربر"));
    EXPECT_EQ(s.PasswordOwner, k.owner);
  }
  // Without a user record the user's text is not read: the system's values.
  t.s->UseSysSMTPParams = false;
  t.s->UseSysEmailSenderParams = false;
  // Both switches are off in the text handed over, so reading it would give own.example.com; the
  // number -1 alone keeps the system's values.
  const TMailSetup none = MailSetupFromTexts(t.s->GetSysSettingsText(), t.s->GetUserSettingsText(), -1);
  EXPECT_EQ(none.Server, QStringLiteral("sys.example.com"));
  EXPECT_EQ(none.PasswordOwner, 0);
}

// The system's sender goes only with the system's SMTP group; a server the
// system settings do not name may not be internal (names are judged by
// their addresses when sending).
TEST(MailSetup, RefusalsOfTheSetup) {
  Texts t;
  t.sys().SMTPServerName = QStringLiteral("127.0.0.1");
  t.sys().SMTPPort = 2525;
  const struct {
    const char* what;
    bool sysSmtp, sysSender;
    const char* server;
    int port;
    bool systemServer;
    const char* refusal;
  } cases[] = {
      {"the system's all", true, true, "10.0.0.9", 25, true, nullptr},
      {"own sender, system's server", true, false, "10.0.0.9", 25, true, nullptr},
      {"own server, system's sender", false, true, "mail.example.com", 25, false, SMailSysSenderOwnServer},
      {"own server and sender", false, false, "mail.example.com", 25, false, nullptr},
      {"own loopback server", false, false, "127.0.0.1", 25, false, SMailInternalServer},
      {"own private server", false, false, " 192.168.5.5 ", 25, false, SMailInternalServer},
      {"own localhost", false, false, "LOCALHOST", 2525, false, SMailInternalServer},
      {"the system's server by hand", false, false, "127.0.0.1", 2525, true, nullptr},
      {"the system's server, system's sender", false, true, "127.0.0.1", 2525, true, SMailSysSenderOwnServer},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    t.s->UseSysSMTPParams = k.sysSmtp;
    t.s->UseSysEmailSenderParams = k.sysSender;
    t.s->SMTPServerName = QString::fromLatin1(k.server);
    t.s->SMTPPort = k.port;
    const TMailSetup s = MailSetupFromTexts(t.s->GetSysSettingsText(), t.s->GetUserSettingsText(), 7);
    EXPECT_EQ(s.SystemSmtp, k.sysSmtp);
    EXPECT_EQ(s.SystemServer, k.systemServer);
    // The flag has to reach the SMTP settings, since a server given by name is judged only when
    // sending.
    EXPECT_EQ(SmtpSettingsOf(s, QString()).TrustedServer, k.systemServer);
    const QString refusal = MailSetupRefusal(s);
    // Only the first 12 characters are compared, because SMailInternalServer gets the server's
    // name filled in and the whole constant would not match.
    if (k.refusal)
      EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(k.refusal).left(12))) << refusal.toStdString();
    else
      EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
  }
}

TEST(MailSetup, AnUnreadableStoredTextRaises) {
  // Unlike an empty text, which gives the defaults, a damaged one must not pass silently as
  // default settings.
  EXPECT_THROW(MailSetupFromTexts(QStringLiteral("<<<DFMPART>>>\rSMTPPort = 1"), QString(), 1), Exception);
}

// Numbers outside 0 to 2 become anonymous here, but the setup keeps the stored number, so the
// settings check can still report 3 or -1 as missing authentication.
TEST(MailSetup, AuthenticationNumbers) {
  const struct {
    int number, kind;
    TSmtpAuth auth;
  } cases[] = {{0, 0, TSmtpAuth::None}, {1, 1, TSmtpAuth::Basic}, {2, 2, TSmtpAuth::Ntlm},
               {3, 0, TSmtpAuth::None}, {-1, 0, TSmtpAuth::None}, {100, 0, TSmtpAuth::None}};
  for (const auto& k : cases) {
    EXPECT_EQ(MailAuthKindOf(k.number), k.kind) << k.number;
    // SmtpAuthOf gets the raw number, so it must handle the range itself and not rely on
    // MailAuthKindOf being called first.
    EXPECT_EQ(SmtpAuthOf(k.number), k.auth) << k.number;
  }
}

TEST(MailSetup, SmtpSettingsOfTheSetup) {
  TMailSetup s;
  // The blanks around the name are there to be trimmed; the expected server has none.
  s.Server = QStringLiteral(" mail.example.com ");
  s.UseSSL = true;
  // With SSL on, port 465 means TLS from the first byte and the other ports STARTTLS. The last row
  // is anonymous, so its password must be dropped.
  const struct {
    int port, auth;
    TSmtpTls tls;
    bool password;
  } cases[] = {
      {25, 1, TSmtpTls::StartTls, true}, {465, 2, TSmtpTls::Implicit, true}, {587, 0, TSmtpTls::StartTls, false}};
  for (const auto& k : cases) {
    s.Port = k.port;
    s.Authentication = k.auth;
    // A password is passed in every row, so an empty one in the result was left out by
    // SmtpSettingsOf itself.
    const TSmtpSettings t = SmtpSettingsOf(s, QStringLiteral("pw"));
    EXPECT_EQ(t.Server, QStringLiteral("mail.example.com"));
    EXPECT_EQ(t.Tls, k.tls) << k.port;
    EXPECT_EQ(t.Password.isEmpty(), !k.password) << k.port;
  }
}

TEST(MailSetup, FromTextAndAttachmentName) {
  EXPECT_EQ(MailFromText(QString(), QStringLiteral("a@example.com")), QStringLiteral("a@example.com"));
  EXPECT_EQ(MailFromText(QStringLiteral("حسابداري"), QStringLiteral("a@example.com")),
            QStringLiteral("\"حسابداري\" <a@example.com>"));
  EXPECT_EQ(MailAttachmentName(QStringLiteral("Orva_Pdf_951119_1405")), QStringLiteral("Orva_Pdf_951119_1405.PDF"));
}

TEST(MailSetup, MissingRowFields) {
  const QString a = QStringLiteral("a@example.com"), s = QStringLiteral("s"), f = QStringLiteral("f");
  // The names keep the order address, subject, file name whichever are missing. In the last row
  // the subject is present, so address and file name are joined by a single separator with no gap
  // between them.
  const struct {
    QString to, subject, file;
    const char* message;
  } cases[] = {
      {a, s, f, ""},
      {a, {}, f, "موضوع Email تعيين نشده است."},
      {{}, s, f, "آدرس Email گيرنده تعيين نشده است."},
      {a, s, {}, "نام فايل تعيين نشده است."},
      {{}, {}, {}, "آدرس Email گيرنده / موضوع Email / نام فايل تعيين نشده است."},
      {{}, s, {}, "آدرس Email گيرنده / نام فايل تعيين نشده است."},
  };
  for (const auto& k : cases)
    EXPECT_EQ(MissingMailFields(k.to, k.subject, k.file), QString::fromUtf8(k.message));
}

}  // namespace
