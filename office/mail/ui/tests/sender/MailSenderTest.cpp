// The client's mail sender: the settings' checks in their order (the
// password's by the server), and one sender reused for two messages, each
// with only its own PDF.
#include "office/mail/ui/MailSender.h"
#include "office/mail/ui/tests/MailAppFixture.h"

#include <QJsonArray>

namespace {

// Checks how a mail sender is created from the application's settings and what it then sends.
// createError turns creation into a text, empty on success, so a table of settings can be held
// against the expected messages. The other tests set a sender's properties directly, or send
// through one sender twice and read both messages back from the spool.
class MailSenderTest : public MailAppTest {};

QString createError(TOrvaCltApp& app) {
  try {
    // Only the checks matter here; the sender itself is dropped at once.
    CreateMailSender(app);
    return QString();
  } catch (const Exception& e) {
    return e.message();
  }
}

TEST_P(MailSenderTest, TheFirstMissingSettingStopsIt) {
  // client changes the settings on the client's side, storedPassword and storedAuth those kept by
  // the server. A null message means that creation must succeed, as for authentication 0 with no
  // password.
  const struct {
    const char* name;
    std::function<void(MailApp&)> client;
    bool storedPassword;
    int storedAuth;
    const char* message;
  } cases[] = {
      {"all set", {}, true, 1, nullptr},
      {"no server", [](MailApp& a) { a.Server.clear(); }, true, 1, SMailNoServerName},
      {"port 0", [](MailApp& a) { a.Port = 0; }, true, 1, SMailNoPort},
      {"port -1", [](MailApp& a) { a.Port = -1; }, true, 1, SMailNoPort},
      {"no user name", [](MailApp& a) { a.UserName.clear(); }, true, 1, SMailNoUserName},
      {"no stored password", {}, false, 1, SMailNoPassword},
      {"anonymous without a password", [](MailApp& a) { a.Auth = 0; }, false, 0, nullptr},
      {"authentication 3", [](MailApp& a) { a.Auth = 3; }, true, 1, SMailNoAuth},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // All cases share one mail object, so its four settings are kept and put back; otherwise one
    // case would spoil the next.
    const QString server = mail->Server, user = mail->UserName;
    const int port = mail->Port, auth = mail->Auth;
    if (k.client)
      k.client(*mail);
    // Nothing is sent in this test, so the local machine will do as host when no SMTP server is
    // set up.
    storeSettings(smtp.Host.isEmpty() ? QStringLiteral("127.0.0.1") : smtp.Host, 25, k.storedAuth,
                  QStringLiteral("a@example.com"), k.storedPassword ? QStringLiteral("secret") : QString());
    EXPECT_EQ(createError(*app), k.message ? QString::fromUtf8(k.message) : QString());
    mail->Server = server;
    mail->UserName = user;
    mail->Port = port;
    mail->Auth = auth;
  }
}

TEST_P(MailSenderTest, AuthKindsAndFromText) {
  TMailSender s(*app);
  // Pairs of input and expected kind: 1 and 2 stand for themselves, the other values tried give 0.
  const int kinds[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
  for (const auto& k : kinds)
    EXPECT_EQ(TMailSender::AuthKindOf(k[0]), k[1]) << k[0];
  s.SetAuthentication(2);
  s.SetAuthentication(3);  // writes nothing
  // The rejected 3 leaves the earlier 2 in place.
  EXPECT_EQ(s.GetAuthentication(), 2);
  s.SetUserName(QStringLiteral("a@example.com"));
  // Without a sender name the address stands bare; with one, the name is quoted and the address
  // goes in angle brackets.
  EXPECT_EQ(s.FromText(), QStringLiteral("a@example.com"));
  s.SetSenderName(QStringLiteral("فروش"));
  EXPECT_EQ(s.FromText(), QStringLiteral("\"فروش\" <a@example.com>"));
}

TEST_P(MailSenderTest, OneSenderTwoMessagesEachWithItsOwnPdf) {
  VIVUR_REQUIRE(serversReady(), "test SMTP servers (scripts/test-services.sh) and python3");
  storeTestServer();
  auto sender = CreateMailSender(*app);
  const int before = spooled();
  const QByteArray pdfs[] = {QByteArray("%PDF-1.4 one") + QByteArray(1024, '1'),
                             QByteArray("%PDF-1.4 two") + QByteArray(1536, '2')};
  for (int i = 0; i < 2; ++i) {
    // An attachment belongs to the next Send only. If the first PDF stayed, the second message
    // would carry two.
    sender->Attach(QStringLiteral("file%1").arg(i + 1), pdfs[i]);
    sender->Send(QStringLiteral("r%1@example.com").arg(i + 1), QStringLiteral("موضوع %1").arg(i + 1),
                 QStringLiteral("<b>متن</b>"));
  }
  // Both messages must be there before they are read by index.
  ASSERT_EQ(spooled(), before + 2);
  for (int i = 0; i < 2; ++i) {
    const QJsonObject m = mailAt(before + i);
    EXPECT_EQ(m["to"].toArray(), QJsonArray({QStringLiteral("r%1@example.com").arg(i + 1)}));
    EXPECT_EQ(m["from"].toString(), QStringLiteral("Acc <%1>").arg(smtp.User));
    ASSERT_EQ(m["attachments"].toArray().size(), 1);
    const QJsonObject a = m["attachments"].toArray()[0].toObject();
    EXPECT_EQ(a["filename"].toString(), QStringLiteral("file%1.PDF").arg(i + 1));
    // The lengths differ, 12 + 1024 = 1036 and 12 + 1536 = 1548, so swapped PDFs would show.
    EXPECT_EQ(a["size"].toInt(), pdfs[i].size());
  }
}

VIVUR_CLTAPP_ROADS(MailSenderTest);

}  // namespace
