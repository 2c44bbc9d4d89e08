// An address-book entry names an operational geographic location or none:
// the server refuses a group location on insert and on an update that
// changes it, whatever the client checked, through the local broker and
// over HTTP, on both backends. Without facility 31 (edit) no change passes.
#include "platform/db/DbError.h"
#include "server/AddrBookRelsRule.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

const std::vector<TDefField> kEntryFields = {
    {"ab_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"ab_SurnameFirm", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"ab_GeoLocKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};

class AddrBookGeoLocRuleTest : public ServerRequestsTest {
 protected:
  void SetUp() override {
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(
        QStringLiteral("insert into _GeoLocs (gl_ParentKey, gl_Num, gl_Code, gl_Level, gl_CDC, gl_DCC, "
                       "gl_Name) values (null, 5, '05', 1, 3, 1, 'group')"));
    group = number(QStringLiteral("select gl_Key from _GeoLocs where gl_Code = '05'"));
    conn->execute(QStringLiteral("insert into _GeoLocs (gl_ParentKey, gl_Num, gl_Code, gl_Level, gl_CDC, gl_DCC, "
                                 "gl_Name) values (?, 7, '05/007', 2, 0, 0, 'leaf')"),
                  {DbValue(group)});
    leaf = number(QStringLiteral("select gl_Key from _GeoLocs where gl_Code = '05/007'"));
  }
  QString dd() const { return definition(12, QStringLiteral("_AddressBook"), kEntryFields); }
  bool save(const Client& c, TDeltaRow row) {
    TDelta delta;
    delta.Columns = columns(kEntryFields);
    delta.Rows.push_back(std::move(row));
    QStringList messages;
    const bool ok = apply(c, dd(), delta, &messages) == 0;
    last = messages.join(QLatin1Char('\n'));
    return ok;
  }
  int entries(int geoLoc) {
    return number(QStringLiteral("select count(*) from _AddressBook where ab_GeoLocKey = ?"), {DbValue(geoLoc)});
  }
  int group = 0, leaf = 0;
  QString last;
};

}  // namespace

TEST_P(AddrBookGeoLocRuleTest, AGroupLocationIsRefusedOnInsertAndOnAChange) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    conn->execute(QStringLiteral("delete from _AddressBook"));
    const struct {
      QVariant geoLoc;
      bool saved;
    } inserts[] = {{leaf, true}, {QVariant(), true}, {group, false}};
    for (const auto& i : inserts) {
      EXPECT_EQ(save(c, inserted(1, {QVariant(), QStringLiteral("O'Brien"), i.geoLoc})), i.saved) << last.toStdString();
      if (!i.saved) {
        EXPECT_TRUE(last.contains(QString::fromLatin1(SAddressBookGeoLocShouldBeLeaf))) << last.toStdString();
      }
    }
    EXPECT_EQ(entries(leaf), 1);
    EXPECT_EQ(entries(group), 0) << "a refused save leaves the table as it was";
    const int key = number(QStringLiteral("select ab_Key from _AddressBook where ab_GeoLocKey = ?"), {DbValue(leaf)});
    // Moving the entry to the group is refused; a change of its name alone
    // passes; moving it off any location passes.
    EXPECT_FALSE(save(c, modified(1, {key, QStringLiteral("O'Brien"), leaf}, {{2, group}})));
    EXPECT_TRUE(last.contains(QString::fromLatin1(SAddressBookGeoLocShouldBeLeaf))) << last.toStdString();
    EXPECT_EQ(entries(leaf), 1);
    EXPECT_TRUE(save(c, modified(1, {key, QStringLiteral("O'Brien"), leaf}, {{1, QStringLiteral("x")}})))
        << last.toStdString();
    EXPECT_TRUE(save(c, modified(1, {key, QStringLiteral("x"), leaf}, {{2, QVariant()}}))) << last.toStdString();
    EXPECT_EQ(entries(leaf), 0);
  }
  // An entry that already stood in a location which later got a sub-group
  // keeps its other changes.
  conn->execute(QStringLiteral("insert into _AddressBook (ab_SurnameFirm, ab_GeoLocKey) values ('old', ?)"),
                {DbValue(group)});
  const int old = number(QStringLiteral("select ab_Key from _AddressBook where ab_SurnameFirm = 'old'"));
  EXPECT_TRUE(save(clients[1], modified(1, {old, QStringLiteral("old"), group}, {{1, QStringLiteral("new")}})))
      << last.toStdString();
}

TEST_P(AddrBookGeoLocRuleTest, WithoutTheEditFacilityNothingChanges) {
  conn->execute(QStringLiteral("insert into _AddressBook (ab_SurnameFirm, ab_GeoLocKey) values ('a', ?)"),
                {DbValue(leaf)});
  const int key = number(QStringLiteral("select ab_Key from _AddressBook"));
  withdraw(31);
  EXPECT_FALSE(save(clients[1], modified(1, {key, QStringLiteral("a"), leaf}, {{1, QStringLiteral("b")}})));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AddressBook where ab_SurnameFirm = 'a'")), 1);
}

VIVUR_DB_BACKENDS(AddrBookGeoLocRuleTest);
