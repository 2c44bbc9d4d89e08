// The users' rows, their special denials and the copy of a user's lists
// written by a client that skips the screens' checks, on both backends: the
// account running the tests is an administrator (local broker), the clerk
// over HTTP holds the users' facilities but is none.
#include "server/DefinitionProviders.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// Positions in kUserFields, used to index the old values and to name the changed column. The two
// lists must keep the same order.
enum : int { fNum, fSid, fName, fGrant, fDeny, fIsGroup, fLevel0, fLevel1, fLog };
// Only u_Num carries pfInWhere and pfInKey, so a row is found by its number alone. That is why the
// tests can send old values in which nothing but the number is filled.
const std::vector<TDefField> kUserFields = {
    {"u_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"u_sid", TFieldType::ftString, dftString, pfInUpdate},
    {"u_Name", TFieldType::ftWideString, dftWideString, pfInUpdate},
    {"u_GrantSet", TFieldType::ftString, dftString, pfInUpdate},
    {"u_DenySet", TFieldType::ftString, dftString, pfInUpdate},
    {"u_IsGroup", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"u_SWCtrl0", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"u_SWCtrl1", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"u_ChangeLog", TFieldType::ftString, dftString, pfInUpdate},
};
// Positions in kDenyFields; the value lists for denial rows follow the same order.
enum : int { dNum, dUser, dId, dData, dLift };
const std::vector<TDefField> kDenyFields = {
    {"dl_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"dl_UserNum", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"dl_Id", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"dl_Data", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"dl_Grant", TFieldType::ftInteger, dftInteger, pfInUpdate},
};

// Turns facility numbers into the hexadecimal text that u_GrantSet and u_DenySet hold, so that the
// cases can be written as plain numbers.
QString setOf(std::initializer_list<int> facilities) {
  TExtSet s(FacilitySetCount);
  for (int f : facilities)
    s.Include(f);
  return s.ToHex();
}

// Adds three rows to those of the base fixture: an ordinary user, a group the clerk belongs to and
// the administrators' group. Tests send changes with save or change, which go through the server
// and its checks, and read the outcome straight from the database. After each save, last holds its
// messages.
class UserRightsTest : public ServerRequestsTest {
 protected:
  void SetUp() override {
    ServerRequestsTest::SetUp();
    // A skip or a fatal failure in the base set-up only returns from that function. It has to be
    // asked for here, before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The clerk: everything but 216, data entry in accounting, reports in kind 1.
    TExtSet clerkSet(FacilitySetCount);
    // Filling the set and taking out 216 leaves the clerk one facility he lacks, and level 2 in
    // u_SWCtrl1 gives him a bound. The refused cases below are built on these two limits.
    clerkSet.Fill();
    clerkSet.Exclude(216);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?, u_SWCtrl1 = 2 where u_Num = ?"),
                  {DbValue(clerkSet.ToHex()), DbValue(clerkNum)});
    // This user is denied both 141, which the clerk holds, and 216, which he does not. One row
    // thus serves the permitted and the refused way of clearing a denial. The offset from getuid()
    // keeps his identifier apart from that of the account running the tests.
    otherNum = addRow(TSid::ForUid(getuid() + 31).ToString(), "ديگري", false, setOf({1}), setOf({141, 216}));
    // The identifier is the first group in the clerk's own token, which makes him a member of this
    // group.
    groupNum =
        addRow(TSid::ForGid(clerkToken().GroupIds.first()).ToString(), "گروه كارمند", true, QString(), QString());
    adminsNum = addRow(TSid::ForGid(0).ToString(), "مديران", true, QString(), QString());
    // The rows above were written by SQL, past the server. Moving the version makes the sessions
    // read the users again instead of going on with the ones they cached.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  // The new number is found again by the identifier, so each row added needs a sid of its own.
  // Every row gets u_SWCtrl0 = 2, and u_SWCtrl1 is left to the column's default.
  int addRow(const QString& sid, const char* name, bool group, const QString& grant, const QString& deny) {
    conn->execute(
        QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet, u_DenySet) "
                       "values (?, ?, ?, 2, ?, ?)"),
        {DbValue(sid), DbValue(QString::fromUtf8(name)), DbValue(group ? 1 : 0), DbValue(grant), DbValue(deny)});
    return number(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(sid)});
  }
  // Definition 5 writes _Users and any other number is taken as the denial list, so ddId also
  // picks the fields. The result is true when apply returns 0. The messages replace those of the
  // save before, even after a success.
  bool save(const Client& c, int ddId, TDeltaRow row) {
    const bool users = ddId == 5;
    TDelta delta;
    delta.Columns = columns(users ? kUserFields : kDenyFields);
    delta.Rows.push_back(std::move(row));
    QStringList messages;
    const QString dd = users ? definition(5, QStringLiteral("_Users"), kUserFields)
                             : definition(6, QStringLiteral("_UsersDenyList"), kDenyFields);
    const bool ok = apply(c, dd, delta, &messages) == 0;
    last = messages.join(QLatin1Char('\n'));
    return ok;
  }
  // A change of one column of a users row.
  bool change(const Client& c, int num, int column, const QVariant& value) {
    // Old values are left null except for the number, which is enough because the number alone
    // locates the row.
    std::vector<QVariant> old(kUserFields.size());
    old[fNum] = num;
    return save(c, 5, modified(1, old, {{column, value}}));
  }
  // A column name cannot be a bound parameter, so it is put into the SQL text; callers pass fixed
  // names.
  QString column(int num, const char* name) {
    return text(QStringLiteral("select %1 from _Users where u_Num = ?").arg(QLatin1String(name)), {DbValue(num)});
  }
  // Writes the denial directly, without the server's checks, to set the scene for a test. The
  // highest dl_Num is taken as the key of the row just added.
  int denial(int user, int id, int data, bool lift) {
    conn->execute(
        QStringLiteral("insert into _UsersDenyList (dl_UserNum, dl_Id, dl_Data, dl_Grant) values (?, ?, ?, ?)"),
        {DbValue(user), DbValue(id), DbValue(data), DbValue(lift ? 1 : 0)});
    return number(QStringLiteral("select max(dl_Num) from _UsersDenyList"));
  }
  int denials() { return number(QStringLiteral("select count(*) from _UsersDenyList")); }
  const Client& admin() const { return clients[0]; }
  const Client& clerk() const { return clients[1]; }

  int otherNum = 0, groupNum = 0, adminsNum = 0;
  QString last;
};

}  // namespace

// Each change is refused or stored as a whole: a refused row reads back as it was.
TEST_P(UserRightsTest, AHolderWhoIsNoAdministratorHandsOnOnlyWhatHeHolds) {
  const QString other = setOf({1});
  // The clerk holds everything but 216 and has level 2, so he may hand on 5 or level 2, but not
  // 216 or level 3. A denial set of {216} drops 141, which he holds, and is allowed; a set of
  // {141} drops 216 and is refused. The row is a pointer because the numbers are members filled in
  // by SetUp.
  const struct {
    const char* what;
    int* row;
    int column;
    QVariant value;
    bool clerkMay;
  } cases[] = {
      {"renames another user", &otherNum, fName, QStringLiteral("نام نو"), true},
      {"grants another user a facility he holds", &otherNum, fGrant, setOf({1, 5}), true},
      {"clears another's denial of a facility he holds", &otherNum, fDeny, setOf({216}), true},
      {"gives another user reports in kind 1", &otherNum, fLevel1, 2, true},
      {"renames himself", &clerkNum, fName, QStringLiteral("نام نو"), false},
      {"raises his own level", &clerkNum, fLevel1, 3, false},
      {"grants himself 216", &clerkNum, fGrant, setOf({1, 216}), false},
      {"grants another user 216", &otherNum, fGrant, setOf({1, 216}), false},
      {"clears another's denial of 216", &otherNum, fDeny, setOf({141}), false},
      {"gives another user more than his own level", &otherNum, fLevel1, 3, false},
      {"changes another's identifier", &otherNum, fSid, TSid::ForUid(getuid() + 99).ToString(), false},
      {"makes another user a group", &otherNum, fIsGroup, 1, false},
      {"renames an administrator", &meNum, fName, QStringLiteral("نام نو"), false},
      {"renames a group he belongs to", &groupNum, fName, QStringLiteral("نام نو"), false},
      {"renames the administrators' group", &adminsNum, fName, QStringLiteral("نام نو"), false},
  };
  // In the order of the f constants, so that k.column picks the name. The list ends at fLevel1,
  // since no case here changes the log.
  const char* columnNames[] = {"u_Num",     "u_sid",     "u_Name",    "u_GrantSet",
                               "u_DenySet", "u_IsGroup", "u_SWCtrl0", "u_SWCtrl1"};
  for (const Client* c : {&clerk(), &admin()}) {
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(c->Name) + ": " + k.what);
      // The administrator may do everything in the table; clerkMay counts for the clerk only.
      const bool may = c == &admin() || k.clerkMay;
      const QString before = column(*k.row, columnNames[k.column]);
      // The raw value is kept beside the text so that the row can be put back with its own type,
      // null included.
      const DbValue stored = conn->scalar(
          QStringLiteral("select %1 from _Users where u_Num = ?").arg(QLatin1String(columnNames[k.column])),
          {DbValue(*k.row)});
      EXPECT_EQ(change(*c, *k.row, k.column, k.value), may) << last.toStdString();
      EXPECT_EQ(column(*k.row, columnNames[k.column]), may ? k.value.toString() : before);
      if (!may) {
        EXPECT_TRUE(last.contains(QString::fromUtf8(SAccessLevelError))) << last.toStdString();
      }
      // Put back for the next client.
      conn->execute(
          QStringLiteral("update _Users set %1 = ? where u_Num = ?").arg(QLatin1String(columnNames[k.column])),
          {stored, DbValue(*k.row)});
    }
  }
  // A new row: what it grants counts as raised from nothing.
  const QString sid = TSid::ForUid(getuid() + 41).ToString();
  // Nine values in the order of kUserFields, with the number left null for the database to give.
  // Both calls use the same sid, which works only because the first row is refused.
  auto newUser = [&](const QString& grant) {
    return inserted(1, {QVariant(), sid, QStringLiteral("نو"), grant, QVariant(), 0, 2, QVariant(), QVariant()});
  };
  EXPECT_FALSE(save(clerk(), 5, newUser(setOf({216}))));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Users where u_sid = ?"), {DbValue(sid)}), 0);
  EXPECT_TRUE(save(clerk(), 5, newUser(setOf({5})))) << last.toStdString();
  // Deleting: another user's row, never an administrator's.
  std::vector<QVariant> old(kUserFields.size());
  old[fNum] = meNum;
  EXPECT_FALSE(save(clerk(), 5, deleted(1, old)));
  old[fNum] = otherNum;
  EXPECT_TRUE(save(clerk(), 5, deleted(1, old))) << last.toStdString();
  // Of the two numbers only the administrator's is still there: his deletion was refused and the
  // other user's went through.
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _Users where u_Num in (?, ?)"), {DbValue(meNum), DbValue(otherNum)}),
      1);
}

TEST_P(UserRightsTest, ASetIsLowerCaseHexadecimalOfAtMost314Characters) {
  const QString good = setOf({1});
  // Length is judged apart from content: 314 times f is stored, while 315 zeros are refused
  // although each character is valid. In the upper-case entry zeros become A, so that it surely
  // contains a capital letter. The last two fail on a space and on an x.
  const struct {
    QString set;
    bool stored;
  } cases[] = {
      {good, true},
      {QString(), true},
      {QString(314, QLatin1Char('f')), true},
      {QString(315, QLatin1Char('0')), false},
      {good.toUpper().replace(QLatin1Char('0'), QLatin1Char('A')), false},
      {QStringLiteral("02 0"), false},
      {QStringLiteral("0x02"), false},
  };
  for (const Client* c : {&admin(), &clerk()})
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(c->Name) + ": " + k.set.left(20).toStdString());
      conn->execute(QStringLiteral("update _Users set u_DenySet = '' where u_Num = ?"), {DbValue(otherNum)});
      const bool deny = c == &admin();  // the clerk may not clear denials of 216, so he writes grants of 1
      // A set of 314 f's would have the clerk grant facilities he does not hold, which fails for
      // another reason than the text. For stored cases he therefore writes the plain set of
      // facility 1; the malformed ones he sends unchanged.
      const QString set = deny || k.set.size() > FacilitySetTextMax || !k.stored ? k.set : good;
      EXPECT_EQ(change(*c, otherNum, deny ? fDeny : fGrant, set), k.stored) << last.toStdString();
      if (!k.stored) {
        EXPECT_TRUE(last.contains(QString::fromUtf8(SBadFacilitySet))) << last.toStdString();
      }
      // After a refusal the administrator's column still holds the empty text set above, which
      // differs from the refused set. In the case of an empty set the comparison holds as well,
      // because Qt treats a null string and an empty one as equal.
      EXPECT_EQ(column(otherNum, deny ? "u_DenySet" : "u_GrantSet") == set, k.stored || set == good);
    }
}

// The server writes the log: the caller's account, newest first, and cut.
TEST_P(UserRightsTest, TheChangeLogIsTheServers) {
  const QString sid = TSid::ForUid(getuid() + 41).ToString();
  // The client sends a log text of its own with the new row; the checks below expect no trace of
  // it.
  ASSERT_TRUE(save(clerk(), 5,
                   inserted(1, {QVariant(), sid, QStringLiteral("نو"), QVariant(), QVariant(), 0, 2, QVariant(),
                                QStringLiteral("C-forged")})))
      << last.toStdString();
  const int num = number(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(sid)});
  // Each round changes nothing but the log column, yet it must leave an entry written by the
  // server.
  for (int i = 0; i < 10; ++i)
    ASSERT_TRUE(change(clerk(), num, fLog, QStringLiteral("M-forged"))) << last.toStdString();
  const QStringList entries = column(num, "u_ChangeLog").split(QLatin1Char('\r'));
  // Ten changes and one creation. This is an assertion that stops the test, because the loop below
  // indexes eleven entries.
  ASSERT_EQ(entries.size(), 11);
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(entries[i].startsWith(QLatin1String(i < 10 ? "M-" : "C-")));
    EXPECT_TRUE(entries[i].contains(QLatin1String("clerk-"))) << entries[i].toStdString();
    EXPECT_FALSE(entries[i].contains(QLatin1String("forged")));
  }
  // A definition without the column still leaves an entry.
  std::vector<TDefField> noLog(kUserFields.begin(), kUserFields.end() - 1);
  TDelta delta;
  delta.Columns = columns(noLog);
  delta.Rows.push_back(modified(1, std::vector<QVariant>(noLog.size(), QVariant(num)), {{fName, QStringLiteral("ب")}}));
  ASSERT_EQ(apply(admin(), definition(5, QStringLiteral("_Users"), noLog), delta), 0);
  // Twelve entries now, with eleven separators between them.
  EXPECT_EQ(column(num, "u_ChangeLog").count(QLatin1Char('\r')), 11);
  for (int i = 0; i < 40; ++i)
    ASSERT_TRUE(change(admin(), num, fName, QString::number(i)));
  // Forty more changes take the log past its limit. The size must then equal the limit exactly, so
  // the cut falls on a character count and may split the oldest entry.
  EXPECT_EQ(column(num, "u_ChangeLog").size(), UserChangeLogMax);
  // The first entry of an empty log gets no separator after it.
  EXPECT_EQ(PrependUserChangeLog(QStringLiteral("M-a-b"), QString()), QStringLiteral("M-a-b"));
}

// The sessions' cache of users reads them again when the version moves: each
// written row of users or denials moves it, in process and over HTTP, a
// refused one not.
TEST_P(UserRightsTest, EveryWrittenUserOrDenialMovesTheUsersVersion) {
  // Read afresh before each step, so that each write is judged by itself. The checks ask only that
  // the value grows, not by how much.
  auto version = [&] { return number(QStringLiteral("select uv_Value from _UsersVersion")); };
  int before = version();
  const QString sid = TSid::ForUid(getuid() + 43).ToString();
  ASSERT_TRUE(save(
      admin(), 5,
      inserted(1, {QVariant(), sid, QStringLiteral("تازه"), QVariant(), QVariant(), 0, 3, QVariant(), QVariant()})))
      << last.toStdString();
  EXPECT_GT(version(), before) << "an added user";
  const int num = number(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(sid)});
  before = version();
  // Over HTTP too.
  ASSERT_TRUE(change(clerk(), num, fName, QStringLiteral("تازه تر"))) << last.toStdString();
  EXPECT_GT(version(), before) << "a changed user";
  before = version();
  // The text is no hexadecimal set, so even the administrator is refused, and the version must
  // stand still.
  EXPECT_FALSE(change(admin(), num, fGrant, QStringLiteral("not a set")));
  EXPECT_EQ(version(), before) << "a refused change";
  before = version();
  // A denial row needs no change in _Users to move the version.
  ASSERT_TRUE(save(admin(), 6, inserted(1, {QVariant(), num, 7, 0, 0}))) << last.toStdString();
  EXPECT_GT(version(), before) << "a denial";
}

TEST_P(UserRightsTest, SpecialDenialsFollowTheRowsTheyBelongTo) {
  // The clerk is denied item (1, 5); another user is denied (1, 5) and (1, 7).
  const int clerksOwn = denial(clerkNum, 1, 5, false);
  const int otherDenied5 = denial(otherNum, 1, 5, false);
  const int otherDenied7 = denial(otherNum, 1, 7, false);
  // A number of 0 becomes a null key, as an insert needs; deletes and changes pass the real
  // dl_Num.
  auto row = [](int num, int user, int id, int data, int lift) {
    return std::vector<QVariant>{num ? QVariant(num) : QVariant(), user, id, data, lift};
  };
  // The clerk's own denial of (1, 5) decides these cases. Items (1, 6), (1, 7) and (2, 5) are not
  // denied to him, so he may lift or remove them for others, while (1, 5) he may not. The pair (2,
  // 5) shows that id and data count together. Denying an item needs no such holding, but the
  // target must be a row he may change.
  const struct {
    const char* what;
    TDeltaRow delta;
    bool clerkMay;
  } cases[] = {
      {"denies another user an item", inserted(1, row(0, otherNum, 1, 9, 0)), true},
      {"lifts another's inherited denial of an item he holds", inserted(1, row(0, otherNum, 1, 6, 1)), true},
      {"removes another's denial of an item he holds", deleted(1, row(otherDenied7, otherNum, 1, 7, 0)), true},
      {"deletes his own denial", deleted(1, row(clerksOwn, clerkNum, 1, 5, 0)), false},
      {"removes another's denial of an item he is denied", deleted(1, row(otherDenied5, otherNum, 1, 5, 0)), false},
      {"lifts for another an item he is not denied", inserted(1, row(0, otherNum, 2, 5, 1)), true},
      {"lifts for another an item he is denied", inserted(1, row(0, otherNum, 1, 5, 1)), false},
      {"denies an administrator an item", inserted(1, row(0, meNum, 1, 9, 0)), false},
      {"moves another's denial onto a group of his",
       modified(1, row(otherDenied7, otherNum, 1, 7, 0), {{dUser, groupNum}}), false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const int before = denials();
    const bool ok = save(clerk(), 6, k.delta);
    EXPECT_EQ(ok, k.clerkMay) << last.toStdString();
    if (!ok) {
      EXPECT_EQ(denials(), before);
    }
    // Whatever the case, the clerk's own denial must still be there and no second one may have
    // been added to him.
    EXPECT_EQ(number(QStringLiteral("select count(*) from _UsersDenyList where dl_UserNum = ?"), {DbValue(clerkNum)}),
              1);
  }
  EXPECT_EQ(number(QStringLiteral("select dl_UserNum from _UsersDenyList where dl_Num = ?"), {DbValue(otherDenied5)}),
            otherNum);
  // The very deletion refused to the clerk above goes through for an administrator.
  EXPECT_TRUE(save(admin(), 6, deleted(1, row(clerksOwn, clerkNum, 1, 5, 0)))) << last.toStdString();
}

TEST_P(UserRightsTest, CopyingListsFollowsTheTargetsRow) {
  // The source of each copy is the administrators' group with this one stock row, so a copy that
  // worked leaves its target with exactly one row.
  conn->execute(QStringLiteral("insert into _UserStock (us_UserNum, us_StockKey, us_Deny) values (?, 5, 1)"),
                {DbValue(adminsNum)});
  // The order matters: the clerk is first a refused target, expected to have no rows, and only at
  // the end receives the administrator's copy. Turned round, the refused case would count the row
  // already copied.
  const struct {
    const char* what;
    const Client* c;
    int* target;
    bool may;
  } cases[] = {
      {"the clerk onto himself", &clerk(), &clerkNum, false},
      {"the clerk onto an administrator", &clerk(), &meNum, false},
      {"the clerk onto his group", &clerk(), &groupNum, false},
      {"the clerk onto another user", &clerk(), &otherNum, true},
      {"an administrator onto the clerk", &admin(), &clerkNum, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const Reply r = request(*k.c, 280, {{"SrcNum", adminsNum}, {"DstNum", *k.target}, {"Stocks", 1}});
    EXPECT_EQ(r.ErrNo == 0, k.may) << r.ErrStr.toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from _UserStock where us_UserNum = ?"), {DbValue(*k.target)}),
              k.may ? 1 : 0);
  }
}

// A group has no default centres, whatever the request asks.
TEST_P(UserRightsTest, CopyingOntoAGroupLeavesTheDefaultCentres) {
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('01', 1, 'مركز')"));
  const int ic = number(QStringLiteral("select min(ic_Key) from _InvCenters"));
  // The source has both default flags set, so a flag missing on the target was dropped by the
  // copying.
  conn->execute(
      QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey, ui_IsDefault, ui_IsDefServicer) "
                     "values (?, ?, 1, 1)"),
      {DbValue(otherNum), DbValue(ic)});
  // The same request goes to a group and to a user; the user shows that the flags are copied when
  // the target may have them.
  for (int* target : {&groupNum, &clerkNum}) {
    const bool group = target == &groupNum;
    SCOPED_TRACE(group ? "group" : "user");
    const Reply r = request(admin(), 280,
                            {{"SrcNum", otherNum}, {"DstNum", *target}, {"ICs", 1}, {"DefIC", 1}, {"DefServicer", 1}});
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    // Puts both flags into one number: the user's 1 + 2 * 1 is 3, the group's is 0, and a 1 or a 2
    // would tell which flag went astray.
    EXPECT_EQ(
        number(QStringLiteral("select ui_IsDefault + 2 * ui_IsDefServicer from _UserInvCenter where ui_UserNum = ?"),
               {DbValue(*target)}),
        group ? 0 : 3);
  }
}

VIVUR_DB_BACKENDS(UserRightsTest);
