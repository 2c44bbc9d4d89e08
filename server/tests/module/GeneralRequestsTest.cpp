// Saved condition sets, settings texts and the server's clock, through the
// local broker and over HTTP, on both backends.
#include "platform/rtl/DateTime.h"
#include "server/DefinitionProviders.h"
#include "server/GeneralRequests.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

class GeneralRequestsTest : public ServerRequestsTest {};

// Texts as users type them, entity references and markup included.
const char* const kTexts[] = {"شرط & <ساده>", "a &amp;lt; b", "\"quoted\" 'single' > x", ""};

TEST_P(GeneralRequestsTest, FiltersSaveReadListAndDelete) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    for (const char* t : kTexts) {
      const QString desc = QString::fromUtf8(t), dfm = QStringLiteral("object F: TFilter\r  Cond = '%1'\rend").arg(desc);
      // Key 0: a new row; the client's texts travel escaped.
      const Reply saved = request(c, 5, {{"Key", 0}, {"Kind", 7}, {"Desc", EscapeXMLText(desc)}, {"Dfm", EscapeXMLText(dfm)}});
      ASSERT_EQ(saved.ErrNo, 0) << saved.ErrStr.toStdString();
      const int key = saved.Int("Key");
      ASSERT_GT(key, 0);
      EXPECT_EQ(text(QStringLiteral("select frd_Desc from _FilterDefs where frd_Key = ?"), {DbValue(key)}), desc);
      const Reply read = request(c, 4, {{"Key", key}});
      ASSERT_EQ(read.ErrNo, 0) << read.ErrStr.toStdString();
      EXPECT_EQ(read.Int("Kind"), 7);
      EXPECT_EQ(read.Attr("Desc"), desc);
      EXPECT_EQ(read.Attr("Dfm"), dfm);
      // The same key again updates the row.
      const Reply again = request(c, 5, {{"Key", key}, {"Kind", 8}, {"Desc", EscapeXMLText(desc + QStringLiteral("2"))}});
      EXPECT_EQ(again.Int("Key"), key);
      EXPECT_EQ(number(QStringLiteral("select frd_Kind from _FilterDefs where frd_Key = ?"), {DbValue(key)}), 8);
    }
    // A row another user deleted meanwhile: saved anew, under a new key.
    const int gone = request(c, 5, {{"Kind", 9}, {"Desc", QStringLiteral("b")}}).Int("Key");
    EXPECT_EQ(request(c, 5, {{"Kind", 9}, {"Desc", QStringLiteral("a")}}).ErrNo, 0);
    conn->execute(QStringLiteral("delete from _FilterDefs where frd_Key = ?"), {DbValue(gone)});
    const Reply anew = request(c, 5, {{"Key", gone}, {"Kind", 9}, {"Desc", QStringLiteral("b")}});
    EXPECT_GT(anew.Int("Key"), gone);
    const Reply missing = request(c, 4, {{"Key", gone}});
    EXPECT_EQ(missing.ErrNo, 1);
    EXPECT_EQ(missing.ErrStr, QString::fromUtf8(SFilterDefNotFound));

    const Reply list = request(c, 7, {{"Kind", 9}});
    const auto fds = list.Root().selectNodes(QStringLiteral("FDS/FD"));
    ASSERT_EQ(fds.size(), 2u);
    EXPECT_EQ(GetXMLAttrStr(fds[0], QStringLiteral("Desc")), QStringLiteral("a"));
    EXPECT_EQ(GetXMLAttrInt(fds[1], QStringLiteral("Key")), anew.Int("Key"));
    EXPECT_EQ(request(c, 7, {{"Kind", 12345}}).Root().selectNodes(QStringLiteral("FDS/FD")).size(), 0u);

    EXPECT_EQ(request(c, 6, {{"Key", anew.Int("Key")}}).ErrNo, 0);
    EXPECT_EQ(request(c, 6, {{"Key", anew.Int("Key")}}).ErrNo, 0);  // already gone: no error
    EXPECT_EQ(request(c, 7, {{"Kind", 9}}).Root().selectNodes(QStringLiteral("FDS/FD")).size(), 1u);
    conn->execute(QStringLiteral("delete from _FilterDefs"));
  }
}

// A set belongs to the account that stored it: another user may read and
// list it but neither change nor delete it; an administrator may.
TEST_P(GeneralRequestsTest, FilterSetsAreChangedOnlyByTheirOwnerOrAnAdministrator) {
  const Client& admin = clients[0];  // the account running the tests, an administrator here
  const Client& clerk = clients[1];
  const QString refused = QString::fromUtf8(SAccessLevelError);
  const int mine = request(admin, 5, {{"Key", -1}, {"Kind", 4}, {"Desc", QStringLiteral("mine")}}).Int("Key");
  const int his = request(clerk, 5, {{"Key", -1}, {"Kind", 4}, {"Desc", QStringLiteral("his")}}).Int("Key");
  ASSERT_GT(mine, 0);
  ASSERT_GT(his, mine);
  EXPECT_EQ(request(clerk, 7, {{"Kind", 4}}).Root().selectNodes(QStringLiteral("FDS/FD")).size(), 2u);
  EXPECT_EQ(request(clerk, 4, {{"Key", mine}}).Attr("Desc"), QStringLiteral("mine"));

  const Reply update = request(clerk, 5, {{"Key", mine}, {"Kind", 4}, {"Desc", QStringLiteral("taken")}});
  EXPECT_EQ(update.ErrNo, 1);
  EXPECT_EQ(update.ErrStr, refused);
  const Reply remove = request(clerk, 6, {{"Key", mine}});
  EXPECT_EQ(remove.ErrNo, 1);
  EXPECT_EQ(remove.ErrStr, refused);
  EXPECT_EQ(text(QStringLiteral("select frd_Desc from _FilterDefs where frd_Key = ?"), {DbValue(mine)}),
            QStringLiteral("mine"));

  // His own set, and the administrator on anybody's.
  EXPECT_EQ(request(clerk, 5, {{"Key", his}, {"Kind", 4}, {"Desc", QStringLiteral("his 2")}}).Int("Key"), his);
  EXPECT_EQ(request(admin, 5, {{"Key", his}, {"Kind", 4}, {"Desc", QStringLiteral("his 3")}}).Int("Key"), his);
  EXPECT_EQ(request(clerk, 5, {{"Key", his}, {"Kind", 4}, {"Desc", QStringLiteral("his 4")}}).ErrNo, 0);
  EXPECT_EQ(request(clerk, 6, {{"Key", his}}).ErrNo, 0);
  EXPECT_EQ(request(admin, 6, {{"Key", mine}}).ErrNo, 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _FilterDefs")), 0);

  // A set stored before owners were recorded is the administrators'.
  conn->execute(QStringLiteral("insert into _FilterDefs (frd_Kind, frd_Desc) values (4, 'old')"));
  const int old = number(QStringLiteral("select frd_Key from _FilterDefs"));
  EXPECT_EQ(request(clerk, 6, {{"Key", old}}).ErrNo, 1);
  EXPECT_EQ(request(admin, 6, {{"Key", old}}).ErrNo, 0);
}

// A text longer than its column is refused whole; nothing is written.
TEST_P(GeneralRequestsTest, LongTextsAreRefusedNotCut) {
  struct Case {
    int reqNo;
    const char* attr;
    int size;
  } cases[] = {{5, "Desc", FilterDescSize}, {5, "Dfm", FilterDfmSize}, {22, "Setts", SettingsTextSize},
               {23, "USetts", SettingsTextSize}};
  const Client& c = clients[1];
  for (const Case& k : cases) {
    const Reply fits = request(c, k.reqNo, {{"Kind", 1}, {k.attr, QString(k.size, QLatin1Char('x'))}});
    EXPECT_EQ(fits.ErrNo, 0) << k.attr << fits.ErrStr.toStdString();
    conn->execute(QStringLiteral("delete from _FilterDefs"));
    const Reply over = request(c, k.reqNo, {{"Kind", 1}, {k.attr, QString(k.size + 1, QLatin1Char('x'))}});
    EXPECT_EQ(over.ErrNo, 1) << k.attr;
    EXPECT_TRUE(over.ErrStr.contains(QString::number(k.size))) << over.ErrStr.toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from _FilterDefs")), 0);
  }
  EXPECT_EQ(text(QStringLiteral("select orvsys_Settings from _orva_SysInf")).size(), SettingsTextSize);
}

// 22 is read back by 21, 23 by 11, exactly as the client sent them; one row
// per user.
TEST_P(GeneralRequestsTest, SettingsTextsComeBackExactly) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    for (const char* t : kTexts) {
      const QString s = QStringLiteral("<Sys v=\"%1\"/>").arg(QString::fromUtf8(t));
      const int version = request(c, 21).Int("SettsVer");
      const Reply stored = request(c, 22, {{"Setts", EscapeXMLText(s)}, {"SettsVer", version}});
      ASSERT_EQ(stored.ErrNo, 0);
      EXPECT_EQ(stored.Int("SettsVer"), version + 1);
      EXPECT_EQ(request(c, 21).Attr("Setts"), s);
      const QString u = QStringLiteral("user ") + QString::fromUtf8(t);
      ASSERT_EQ(request(c, 23, {{"USetts", EscapeXMLText(u)}}).ErrNo, 0);
      EXPECT_EQ(request(c, 11).Attr("USetts"), u);
    }
    EXPECT_EQ(number(QStringLiteral("select count(*) from _UserSettings where us_UserNum = ?"), {DbValue(c.UserNum)}), 1);
  }
}

TEST_P(GeneralRequestsTest, SettingsNeedTheirFacilities) {
  struct Case {
    int reqNo, facility;
    const char* attr;
  } cases[] = {{22, 12, "Setts"}, {23, 13, "USetts"}};
  // The clerk is no administrator: his grants are all he has.
  const Client& c = clients[1];
  for (const Case& k : cases) {
    withdraw(k.facility);
    const Reply r = request(c, k.reqNo, {{k.attr, QStringLiteral("refused")}});
    EXPECT_EQ(r.ErrNo, 1) << k.reqNo;
    EXPECT_EQ(r.ErrStr, QString::fromUtf8(SAccessLevelError));
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _UserSettings")), 0);
  EXPECT_TRUE(text(QStringLiteral("select coalesce(orvsys_Settings, '') from _orva_SysInf")).isEmpty());
}

// An administrator without a user record may do anything but keep
// settings of his own: there is no user number to keep them under.
TEST_P(GeneralRequestsTest, UserSettingsNeedAUserRecordEvenForAnAdministrator) {
  TServerCaller admin;
  admin.Uid = getuid() + 31;
  admin.UserName = QStringLiteral("admin");
  admin.GroupIds = {0};
  TestEndpoint adminEndpoint(admin, [this]() -> std::unique_ptr<TServerModule> { return makeModule(); });
  auto server = adminEndpoint.Connect();
  const Client c{"administrator", server.get(), login(*server), -1};
  ASSERT_GT(c.Sid, 0);
  EXPECT_EQ(request(c, 11).Int("Num"), -1);
  EXPECT_EQ(request(c, 22, {{"Setts", QStringLiteral("s")}}).ErrNo, 0);
  const Reply r = request(c, 23, {{"USetts", QStringLiteral("u")}});
  EXPECT_EQ(r.ErrNo, 1);
  EXPECT_EQ(r.ErrStr, QString::fromUtf8(SAccessLevelError));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _UserSettings")), 0);
}

TEST_P(GeneralRequestsTest, ServerTime) {
  for (const Client& c : clients) {
    const TDateTime before = Now();
    const Reply r = request(c, 38);
    ASSERT_EQ(r.ErrNo, 0);
    const double now = GetXMLAttrFloat(r.Root(), QStringLiteral("SNow"));
    EXPECT_GE(now, before - 1.0 / 86400) << c.Name;
    EXPECT_LE(now, Now() + 1.0 / 86400) << c.Name;
  }
}

VIVUR_DB_BACKENDS(GeneralRequestsTest);

}  // namespace
