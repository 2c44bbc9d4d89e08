// SMTP passwords kept by the server: stored sealed through their own
// request, never readable by a client's SQL, never in a settings text; the
// settings requests drop one a client put in a text. Through the local
// broker and over HTTP, on both backends.
#include "client/SmtpSecret.h"
#include "platform/data/DataPacket.h"
#include "server/DefinitionProviders.h"
#include "server/GeneralRequests.h"
#include "server/SmtpSecretRequests.h"
#include "server/tests/ServerRequestsFixture.h"

#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

using namespace srvtest;

// The text mixes Persian letters and digits, ASCII, an ampersand and angle brackets, so one value
// exercises both the encoding and the XML escaping on its way through a request. The tests look
// for pieces of it: the Persian word in replies, the ASCII word in the sealed row.
const QString kSecret = QStringLiteral("رمز-SMTP-۱۲۳ & <x>");

// Each test gets a key file of its own in a temporary directory. The path is global to the
// process, so it is set before the base fixture starts and replaced after that has stopped.
class SmtpSecretTest : public ServerRequestsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(keys.isValid());
    // The conf directory does not exist yet: the first sealing has to make both the directory and
    // the key, and the file mode checked at the end of the first test is that of a key made this
    // way.
    SetSmtpKeyPath(keys.path() + QStringLiteral("/conf/smtp-secret.key"));
    ServerRequestsTest::SetUp();
  }
  void TearDown() override {
    ServerRequestsTest::TearDown();
    // The path setting outlives the fixture, while the temporary directory is deleted with it, so
    // the setting must not go on pointing there.
    SetSmtpKeyPath(QString());
  }
  // Without a password the request only asks whether one is set. An empty string is still a value
  // in the optional, so it is sent as a set and clears the password, which leaving the argument
  // out does not.
  static srvtest::Reply smtp(const Client& c, TSmtpScope scope, std::optional<QString> password = std::nullopt) {
    std::vector<std::pair<const char*, QVariant>> attrs{{SmtpScopeAttr, int(scope)}};
    if (password) {
      attrs.push_back({SmtpSetAttr, 1});
      attrs.push_back({SmtpPasswordAttr, EscapeXMLText(*password)});
    }
    return request(c, SmtpPasswordRequest, attrs);
  }
  // What the server's own mail sending reads.
  QString storedPassword(int userNum) {
    // The read runs inside the module's Serve and picks the test database first. The cast is to a
    // reference, so a module of another type throws bad_cast instead of giving a null pointer.
    return module->Serve([&](TServerModule& m) {
      m.SelectDatabase(db->name());
      return ReadSmtpPassword(dynamic_cast<TOrvaVQSrvDM&>(m), userNum);
    });
  }
  QTemporaryDir keys;
};

TEST_P(SmtpSecretTest, StoredSealedAndAnsweredOnlyAsSetOrNot) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    for (TSmtpScope scope : {TSmtpScope::System, TSmtpScope::User}) {
      // The system's password is kept under user number 0, a user's own under his number.
      const int row = scope == TSmtpScope::System ? 0 : c.UserNum;
      // The expected answer comes from the table because the clients share the system's row: the
      // first client finds none, the next finds the one the first stored.
      const bool before = number(QStringLiteral("select count(*) from _SmtpSecrets where ss_UserNum = ?"), {DbValue(row)}) > 0;
      EXPECT_EQ(smtp(c, scope).Int(SmtpHasPasswordAttr), before ? 1 : 0);
      // The row number is appended so that every row holds a different password: an answer taken
      // from the wrong row would end in the wrong number and fail the comparisons below.
      const srvtest::Reply set = smtp(c, scope, kSecret + QString::number(row));
      ASSERT_EQ(set.ErrNo, 0) << set.ErrStr.toStdString();
      EXPECT_EQ(set.Int(SmtpHasPasswordAttr), 1);
      EXPECT_EQ(smtp(c, scope).Int(SmtpHasPasswordAttr), 1);
      // No reply holds it, the row holds it sealed, the server opens it.
      EXPECT_FALSE(set.Doc->documentElement().xml().contains(QStringLiteral("رمز")));
      // Read over the test's own connection, which sees the column as it is stored.
      const QString sealed = text(QStringLiteral("select ss_Secret from _SmtpSecrets where ss_UserNum = ?"), {DbValue(row)});
      EXPECT_FALSE(sealed.contains(QStringLiteral("SMTP")));
      EXPECT_EQ(OpenSmtpPassword(sealed), kSecret + QString::number(row));
      // These two requests answer the settings texts, 11 the user's and 21 the common one, where a
      // password could otherwise slip out.
      for (int reqNo : {11, 21})
        EXPECT_FALSE(request(c, reqNo).Doc->documentElement().xml().contains(QStringLiteral("رمز")));
    }
  }
  EXPECT_EQ(storedPassword(0), kSecret + QStringLiteral("0"));
  EXPECT_EQ(storedPassword(clerkNum), kSecret + QString::number(clerkNum));
  // An empty password clears it.
  const srvtest::Reply cleared = smtp(clients[1], TSmtpScope::User, QString());
  EXPECT_EQ(cleared.Int(SmtpHasPasswordAttr), 0);
  EXPECT_TRUE(storedPassword(clerkNum).isEmpty());
  // Three rows were stored: the system's, the local user's and the clerk's. Clearing has to delete
  // the row and not merely blank it, or the count would stay 3.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _SmtpSecrets")), 2);  // the system's and mine
  // The key was made for the server's account only.
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(keys.path() + QStringLiteral("/conf/smtp-secret.key")).constData(), &st), 0);
  // The mask drops the file type bits that st_mode carries besides the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_P(SmtpSecretTest, ClientSQLCannotReadIt) {
  ASSERT_EQ(smtp(clients[0], TSmtpScope::System, kSecret).ErrNo, 0);
  const QString sealed = text(QStringLiteral("select ss_Secret from _SmtpSecrets"));
  // The third query returns only user numbers but filters on the secret. If it were allowed, a
  // client could find the sealed text letter by letter from whether a row comes back, so naming
  // the column in a condition must be refused too.
  for (const Client& c : clients)
    for (const char* sql : {"ss_Secret from _SmtpSecrets", "* from _SmtpSecrets",
                            "ss_UserNum from _SmtpSecrets where ss_Secret like 'A%'"}) {
      const QString got = clientSQL(c, QString::fromLatin1(sql));
      EXPECT_TRUE(got.startsWith(QLatin1String("refused"))) << c.Name << ": " << sql << " -> " << got.toStdString();
      // Only the first 20 characters are looked for, so a message that quotes a shortened piece of
      // the text is caught as well.
      EXPECT_FALSE(got.contains(sealed.left(20)));
    }
  // Whether one is set stays readable.
  EXPECT_EQ(clientSQL(clients[0], QStringLiteral("count(*) from _SmtpSecrets")), QStringLiteral("1"));
}

TEST_P(SmtpSecretTest, NeedsTheFacilityOfItsScope) {
  const Client& clerk = clients[1];
  // Facility 12 goes with the system's password and 13 with the user's own.
  const struct {
    int facility;
    TSmtpScope scope;
  } cases[] = {{12, TSmtpScope::System}, {13, TSmtpScope::User}};
  for (const auto& k : cases) {
    withdraw(k.facility);
    // The empty optional asks and the filled one sets: without the facility even the question
    // whether a password exists is refused.
    for (std::optional<QString> pw : {std::optional<QString>(), std::optional<QString>(kSecret)}) {
      const srvtest::Reply r = smtp(clerk, k.scope, pw);
      EXPECT_EQ(r.ErrNo, 1) << k.facility;
      EXPECT_EQ(r.ErrStr, QString::fromUtf8(SAccessLevelError));
    }
  }
  // A scope number that is neither of the two is refused even for the local user, from whom
  // nothing was withdrawn.
  EXPECT_EQ(request(clients[0], SmtpPasswordRequest, {{SmtpScopeAttr, 2}}).ErrNo, 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _SmtpSecrets")), 0);
}

TEST_P(SmtpSecretTest, NoUserRecordNoOwnPassword) {
  TServerCaller admin;
  // The offset gives a uid other than that of the account running the tests, and group 0 is what
  // makes this caller an administrator. No users row is added for him.
  admin.Uid = getuid() + 31;
  admin.UserName = QStringLiteral("admin");
  admin.GroupIds = {0};
  // Declared before the connection, so that the connection is destroyed first and the endpoint
  // outlives it.
  TestEndpoint adminEndpoint(admin, [this]() -> std::unique_ptr<TServerModule> { return makeModule(); });
  auto server = adminEndpoint.Connect();
  // The -1 stands for the missing user number; smtp does not read it.
  const Client c{"administrator", server.get(), login(*server), -1};
  EXPECT_EQ(smtp(c, TSmtpScope::System, kSecret).ErrNo, 0);
  EXPECT_EQ(smtp(c, TSmtpScope::User, kSecret).ErrNo, 1);
  // The one row is the system's: the refused request left nothing behind.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _SmtpSecrets")), 1);
}

// 22 and 23 keep no password a client put into a settings text.
TEST_P(SmtpSecretTest, SettingsRequestsDropAPasswordInTheText) {
  const QString head = QStringLiteral("N2=5\r<<<DFMPART>>>\r");
  const QString clean = head + QStringLiteral("object TSettings\r\n  SMTPPort = 26\r\nend\r\n");
  // It differs from the clean text by the password line alone, so the comparisons below prove that
  // this line goes and everything else, the part before the marker included, stays byte for byte.
  const QString forged = head + QStringLiteral("object TSettings\r\n  SMTPPassword = 'leak'\r\n  SMTPPort = 26\r\nend\r\n");
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // The version sent with 22 is asked from 21 just before, because the save of the previous
    // client came in between.
    ASSERT_EQ(request(c, 22, {{"Setts", EscapeXMLText(forged)}, {"SettsVer", request(c, 21).Int("SettsVer")}}).ErrNo,
              0);
    EXPECT_EQ(request(c, 21).Attr("Setts"), clean);
    ASSERT_EQ(request(c, 23, {{"USetts", EscapeXMLText(forged)}}).ErrNo, 0);
    EXPECT_EQ(request(c, 11).Attr("USetts"), clean);
    // A description nobody can read is refused; the stored text stays.
    for (auto [reqNo, attr] : {std::pair{22, "Setts"}, {23, "USetts"}}) {
      // The password line stands here without an object around it, so the text cannot be read as a
      // description. It is refused as a whole, not stored with the password still in it.
      const srvtest::Reply bad =
          request(c, reqNo, {{attr, EscapeXMLText(head + QStringLiteral("SMTPPassword = 'leak'"))}});
      EXPECT_EQ(bad.ErrNo, 1);
      EXPECT_EQ(bad.ErrStr, QString::fromUtf8(SSettingsTextUnreadable));
    }
    EXPECT_EQ(request(c, 21).Attr("Setts"), clean);
  }
  EXPECT_FALSE(text(QStringLiteral("select orvsys_Settings from _orva_SysInf")).contains(QLatin1String("leak")));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _UserSettings where us_Settings like '%leak%'")), 0);
}

VIVUR_DB_BACKENDS(SmtpSecretTest);

// The key file: made once, kept private, refused when others can read it.
TEST(SmtpSecretKey, MadeOnceAndRefusedWhenExposed) {
  QTemporaryDir dir;
  // The directory a does not exist, so sealing must create it; its mode is checked below.
  const QString path = dir.path() + QStringLiteral("/a/smtp-secret.key");
  SetSmtpKeyPath(path);
  const QString sealed = SealSmtpPassword(kSecret);
  EXPECT_NE(SealSmtpPassword(kSecret), sealed);  // a nonce of its own each time
  EXPECT_EQ(OpenSmtpPassword(sealed), kSecret);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(dir.path() + QStringLiteral("/a")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // Another key does not open it; a damaged text is no password.
  SetSmtpKeyPath(dir.path() + QStringLiteral("/b/smtp-secret.key"));
  // The path now names a file under b, so the key that sealed the text is out of reach. Opening
  // must throw and not return a wrong password.
  EXPECT_THROW(OpenSmtpPassword(sealed), Exception);
  EXPECT_THROW(OpenSmtpPassword(QStringLiteral("AAAA")), Exception);

  QFile exposed(dir.path() + QStringLiteral("/c.key"));
  ASSERT_TRUE(exposed.open(QIODevice::WriteOnly));
  // The length is kept right here so that the permissions are the only fault. Further down the
  // permissions are mended and one byte is added, which leaves the length, 33 instead of 32, as
  // the only fault.
  exposed.write(QByteArray(32, 'k'));
  exposed.close();
  exposed.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  SetSmtpKeyPath(exposed.fileName());
  // A plain EXPECT_THROW would accept any Exception; the message is checked to make sure the
  // permissions were the reason.
  try {
    SealSmtpPassword(kSecret);
    ADD_FAILURE() << "an exposed key was used";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().contains(QLatin1String("other accounts")));
  }
  exposed.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  ASSERT_TRUE(exposed.open(QIODevice::Append));
  exposed.write("x");
  exposed.close();
  EXPECT_THROW(SealSmtpPassword(kSecret), Exception);
  // The temporary directory goes with this test, so the path must not be left pointing into it for
  // the tests that follow.
  SetSmtpKeyPath(QString());
}

}  // namespace
