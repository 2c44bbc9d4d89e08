// The e-mail list's rows sent through the server to the test SMTP server:
// statuses, error texts and the sending mark row by row, sent rows skipped
// by a plain send and sent again by a resend, and a failing row that does
// not stop the run. Both backends, locally and over HTTP.
#include "office/mail/ui/EmailListData.h"
#include "office/mail/ui/MailSender.h"
#include "office/mail/ui/tests/MailAppFixture.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Literal.h"

#include <QJsonArray>

namespace {

class EmailRowSendTest : public MailAppTest {
 protected:
  void fill() {
    CreateEmailListDataSet(ds);
    AddEmailRow(ds, QStringLiteral("صورتحساب A"), QStringLiteral("<p>A</p>"), QStringLiteral("A"),
                QStringLiteral("ID-A"), QStringLiteral("a@example.com"),
                QByteArray("%PDF-1.4 A") + QByteArray(1024, 'a'));
    AddEmailRow(ds, QString(), QStringLiteral("<p>X</p>"), QStringLiteral("X"), QString(),
                QStringLiteral("x@example.com"), QByteArray("%PDF-1.4 X"));
    AddEmailRow(ds, QStringLiteral("صورتحساب B"), QStringLiteral("<p>B</p>"), QStringLiteral("B"),
                QStringLiteral("ID-B"), QStringLiteral("b@example.com"),
                QByteArray("%PDF-1.4 B") + QByteArray(1536, 'b'));
  }
  // Sends every row as a send command does; how many were not left alone.
  int sendAll(TMailSender& sender, bool resend) {
    int done = 0;
    for (ds.First(); !ds.Eof(); ds.Next())
      done += SendEmailRow(ds, sender, resend,
                           [&] {
                             EXPECT_TRUE(ds.FieldByName(l1(el_Sending))->AsBoolean());
                             ++shown;
                           })
                  ? 1
                  : 0;
    return done;
  }
  std::vector<std::pair<int, QString>> states() {
    std::vector<std::pair<int, QString>> out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      EXPECT_FALSE(ds.FieldByName(l1(el_Sending))->AsBoolean());
      out.emplace_back(ds.FieldByName(l1(el_Status))->AsInteger(), ds.FieldByName(l1(el_ErrorMsg))->AsString());
    }
    return out;
  }
  TClientDataSet ds;
  int shown = 0;
};

TEST_P(EmailRowSendTest, RowsGetTheirStatusAndSentRowsWaitForAResend) {
  VIVUR_REQUIRE(serversReady(), "test SMTP servers (scripts/test-services.sh) and python3");
  storeTestServer();
  fill();
  auto sender = CreateMailSender(*app);
  const int before = spooled();
  EXPECT_EQ(sendAll(*sender, false), 3);
  EXPECT_EQ(shown, 2);  // the row without a subject was never sent
  const QString noSubject = QStringLiteral("موضوع Email تعيين نشده است.");
  EXPECT_EQ(states(), (std::vector<std::pair<int, QString>>{{esSent, {}}, {esError, noSubject}, {esSent, {}}}));
  ASSERT_EQ(spooled(), before + 2);
  const char* names[] = {"A", "B"};
  const int sizes[] = {10 + 1024, 10 + 1536};
  for (int i = 0; i < 2; ++i) {
    const QJsonObject m = mailAt(before + i);
    ASSERT_EQ(m["attachments"].toArray().size(), 1);
    const QJsonObject a = m["attachments"].toArray()[0].toObject();
    EXPECT_EQ(a["filename"].toString(), QString::fromLatin1(names[i]) + QStringLiteral(".PDF"));
    EXPECT_EQ(a["size"].toInt(), sizes[i]);
    EXPECT_EQ(m["from"].toString(), QStringLiteral("Acc <%1>").arg(smtp.User));
  }
  // A plain send leaves the sent rows; the failed one is tried again.
  EXPECT_EQ(sendAll(*sender, false), 1);
  EXPECT_EQ(spooled(), before + 2);
  // A resend sends them all again.
  EXPECT_EQ(sendAll(*sender, true), 3);
  EXPECT_EQ(spooled(), before + 4);
  EXPECT_EQ(states(), (std::vector<std::pair<int, QString>>{{esSent, {}}, {esError, noSubject}, {esSent, {}}}));
}

TEST_P(EmailRowSendTest, AWrongPasswordFailsEachRowWithTheServersReply) {
  VIVUR_REQUIRE(serversReady(), "test SMTP servers (scripts/test-services.sh) and python3");
  const QString wrong = QStringLiteral("wrong-%1").arg(getpid());
  storeSettings(smtp.Host, smtp.Port, 1, smtp.User, wrong);
  fill();
  auto sender = CreateMailSender(*app);
  const int before = spooled();
  EXPECT_EQ(sendAll(*sender, false), 3);
  const auto s = states();
  for (int i : {0, 2}) {
    EXPECT_EQ(s[size_t(i)].first, esError);
    EXPECT_TRUE(s[size_t(i)].second.contains(QLatin1String("535"))) << s[size_t(i)].second.toStdString();
    EXPECT_FALSE(s[size_t(i)].second.contains(wrong));
  }
  EXPECT_EQ(spooled(), before);
  // The password mended on the server, the failed rows go.
  storeTestServer();
  EXPECT_EQ(sendAll(*sender, false), 3);
  EXPECT_EQ(states()[2].first, esSent);
  EXPECT_EQ(spooled(), before + 2);
}

VIVUR_CLTAPP_ROADS(EmailRowSendTest);

}  // namespace
