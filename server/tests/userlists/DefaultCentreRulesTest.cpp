// The default centres of a user's centre list, kept by the write path
// whatever the client sent: rows written as the centres window writes them,
// nested under the users row, through the local broker and over HTTP.
#include "client/UserLists.h"
#include "server/DefinitionProviders.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// The order of the fields counts: row values are given by position, and a change names its field
// by index.
const std::vector<TDefField> kUserFields = {
    {"u_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"u_IsGroup", TFieldType::ftBoolean, dftBoolean, 0}};
// Index 3 is ui_IsDefault, the field the change test sets. A field added before it would shift
// that index and every row written below.
const std::vector<TDefField> kCentreFields = {
    {"ui_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"ui_UserNum", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ui_InvCenterKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ui_IsDefault", TFieldType::ftBoolean, dftBoolean, pfInUpdate | pfInWhere},
    {"ui_IsDefServicer", TFieldType::ftBoolean, dftBoolean, pfInUpdate | pfInWhere}};

// Four centres cover the combinations the rules tell apart. Rows are sent as a nested delta under
// their owner, who is either a plain user or a group.
class DefaultCentreRulesTest : public ServerRequestsTest {
 protected:
  void SetUp() override {
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    user = addUser(TSid::ForUid(getuid() + 71).ToString(), QStringLiteral("كاربر"));
    group = addUser(TSid::ForGid(getgid() + 7171).ToString(), QStringLiteral("گروه"));
    // The group is added like any other user, so its mark is set afterwards.
    conn->execute(QStringLiteral("update _Users set u_IsGroup = 1 where u_Num = ?"), {DbValue(group)});
    // Roles: 1 consumption, 32 service; ic_CDC above 0 is not operational.
    struct {
      const char* code;
      // Roles add up as bits: 33 is 32 + 1, so the first centre has both, the second only service
      // and the third only consumption. The fourth has both roles and is barred by ic_CDC alone.
      int roles, cdc;
    } centres[] = {{"01", 33, 0}, {"02", 32, 0}, {"03", 1, 0}, {"04", 33, 1}};
    int num = 0;
    for (const auto& c : centres)
      conn->execute(
          QStringLiteral(
              "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles, ic_CDC) values (?, ?, 'c', ?, ?)"),
          {DbValue(c.code), DbValue(++num), DbValue(c.roles), DbValue(c.cdc)});
    // The centres were inserted in a row, so ic + 0 to ic + 3 are the four in the order listed.
    ic = number(QStringLiteral("select min(ic_Key) from _InvCenters"));
  }
  // Hides the base class's apply, which is why the call below names the class: without the name it
  // would look for this overload again.
  int apply(const Client& c, int owner, std::vector<TDeltaRow> rows, QStringList* messages) {
    const QString dd = nestedDefinition(5, QStringLiteral("_Users"), kUserFields, QStringLiteral("InvCentersDS"),
                                        QStringLiteral("_UserInvCenter"), kCentreFields);
    // The parent row must carry the same group mark as the stored owner.
    const bool isGroup = owner == group;
    return ServerRequestsTest::apply(
        c, dd,
        nestedDelta(kUserFields, {owner, isGroup}, QStringLiteral("InvCentersDS"), kCentreFields, std::move(rows)),
        messages);
  }
  int user = 0, group = 0, ic = 0;
};

TEST_P(DefaultCentreRulesTest, TheFirstBrokenRuleRefusesTheRow) {
  // Where several rules are broken, the case expects the message of the first. A group's default
  // on the fourth centre breaks the group rule and the operational rule, and the group's message
  // must come.
  struct Case {
    const char* what;
    bool onGroup;
    int centre;  // relative to the first; -1: all centres
    bool isDefault, isServicer;
    const char* refusal;  // null: stored
  } cases[] = {
      {"both defaults on a centre with both roles", false, 0, true, true, nullptr},
      {"no default marks anything", false, 2, false, false, nullptr},
      {"a group before anything else", true, 3, true, true, SDefICForGroup},
      {"a centre that is not operational", false, 3, true, false, SDefICNotOperational},
      {"consumption without its role", false, 1, true, false, SDefICNotConsumer},
      {"service without its role", false, 2, false, true, SDefICNotServicer},
      {"consumption before service", false, 1, true, true, SDefICNotConsumer},
      {"the all-centres row has no role", false, -1, false, true, SDefICNotServicer},
      {"the all-centres row without a default", false, -1, false, false, nullptr},
  };
  for (const Client& c : clients)
    for (const Case& k : cases) {
      // Emptied for every case, so that the count afterwards is 1 for a stored row and 0 for a
      // refused one.
      conn->execute(QStringLiteral("delete from _UserInvCenter"));
      const int owner = k.onGroup ? group : user;
      QStringList messages;
      // The row's own key is sent as null, since it does not exist yet, and the all-centres row
      // has a null centre as well.
      const int errors = apply(c, owner,
                               {inserted(2, {QVariant(), owner, k.centre < 0 ? QVariant() : QVariant(ic + k.centre),
                                             k.isDefault, k.isServicer})},
                               &messages);
      const int stored = number(QStringLiteral("select count(*) from _UserInvCenter"));
      if (!k.refusal) {
        EXPECT_EQ(errors, 0) << c.Name << ": " << k.what << " " << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(stored, 1) << c.Name << ": " << k.what;
      } else {
        EXPECT_GT(errors, 0) << c.Name << ": " << k.what;
        EXPECT_EQ(stored, 0) << c.Name << ": " << k.what;
        // An error alone would not tell which rule refused the row, so the text is compared too.
        EXPECT_TRUE(messages.join(QLatin1Char('|')).contains(QString::fromUtf8(k.refusal)))
            << c.Name << ": " << k.what << " " << messages.join(QLatin1Char('|')).toStdString();
      }
    }
}

// A change that names only the row's key and its flag is judged on the
// stored user and centre, not on what the client leaves out.
TEST_P(DefaultCentreRulesTest, AChangeIsJudgedOnTheStoredRow) {
  // Both rows are stored without a default mark. The group's stands on the first centre, which has
  // both roles, so only the owner can be the reason for refusal; the user's stands on the second,
  // which lacks the consumption role.
  conn->execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey) values (?, ?), (?, ?)"),
                {DbValue(group), DbValue(ic), DbValue(user), DbValue(ic + 1)});
  const int onGroup =
      number(QStringLiteral("select ui_Key from _UserInvCenter where ui_UserNum = ?"), {DbValue(group)});
  const int noConsumer =
      number(QStringLiteral("select ui_Key from _UserInvCenter where ui_UserNum = ?"), {DbValue(user)});
  for (const Client& c : clients) {
    for (const auto& [key, owner, refusal] :
         {std::tuple{onGroup, group, SDefICForGroup}, std::tuple{noConsumer, user, SDefICNotConsumer}}) {
      QStringList messages;
      // The old values leave the user and the centre null and the only change is field 3, the
      // default mark. Judged on what was sent, neither rule could be applied; the server has to
      // look up the row by its key.
      EXPECT_GT(apply(c, owner, {modified(2, {key, QVariant(), QVariant(), false, false}, {{3, true}})}, &messages), 0)
          << c.Name;
      EXPECT_TRUE(messages.join(QLatin1Char('|')).contains(QString::fromUtf8(refusal))) << c.Name;
    }
    // Both updates must have been refused without a trace, also because the next client starts
    // from the same rows.
    EXPECT_EQ(number(QStringLiteral("select count(*) from _UserInvCenter where ui_IsDefault <> 0")), 0) << c.Name;
  }
}

// A holder of facility 7 who administers nothing may not touch his own
// lists; another user's he may.
TEST_P(DefaultCentreRulesTest, AListBelongsToItsUser) {
  const Client& clerk = clients[1];
  // The same clerk sends the same kind of row for both owners, so the owner alone decides the
  // outcome.
  for (const auto& [owner, allowed] : {std::pair{clerkNum, false}, std::pair{user, true}}) {
    conn->execute(QStringLiteral("delete from _UserInvCenter"));
    QStringList messages;
    // Neither default mark is set, so none of the rules about default centres can be what refuses
    // the row.
    const int errors = apply(clerk, owner, {inserted(2, {QVariant(), owner, ic, false, false})}, &messages);
    EXPECT_EQ(errors == 0, allowed) << owner << " " << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from _UserInvCenter")), allowed ? 1 : 0) << owner;
    if (!allowed) {
      EXPECT_TRUE(messages.join(QLatin1Char('|')).contains(QString::fromUtf8(SAccessLevelError)));
    }
  }
}

VIVUR_DB_BACKENDS(DefaultCentreRulesTest);

}  // namespace
