// Reminders: requests 39 to 43 and the notices after a reminder row is
// saved, with sessions through the local broker and over HTTP, on both
// backends.
#include "server/ZrdWorker.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// Saves reminders through the clients' brokers and reads what the other sessions are told about
// them. The notice test applies a delta over the columns below, then takes each session's pending
// notices with request 42. Taking them empties the session's list, so the reads must follow each
// save: a notice left unread would turn up in a later step. The first test looks at no notices and
// writes its reminder straight to the table. Both tests stand on the clients, connection and user
// numbers of the fixture.
const std::vector<TDefField> kReminderFields = {
    {"zrd_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"zrd_UserNum", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"zrd_StDateTime", TFieldType::ftDateTime, dftDateTime, pfInUpdate | pfInWhere},
    {"zrd_RepeatEndDate", TFieldType::ftDateTime, dftDateTime, pfInUpdate | pfInWhere},
    {"zrd_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};

class ZrdWorkerTest : public ServerRequestsTest {
 protected:
  QString dd() const { return definition(14, QStringLiteral("_OrvaReminders"), kReminderFields); }
  int addGroup(const QString& sid, const QString& name) {
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup) values (?, ?, 1)"), {DbValue(sid), DbValue(name)});
    // The user row is written by plain SQL, so the version of the user list is raised by hand to
    // mark the change.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    return number(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(sid)});
  }
  // The notices a session takes with request 42, as "key:kind" texts.
  static QStringList notices(const Client& c, std::vector<double>* starts = nullptr) {
    const Reply r = request(c, 42);
    EXPECT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    QStringList out;
    for (const TDOMNode& e : r.Root().selectNodes(QStringLiteral("ZrdChange"))) {
      out << QStringLiteral("%1:%2").arg(GetXMLAttrInt(e, QStringLiteral("Key"))).arg(GetXMLAttrInt(e, QStringLiteral("Kind")));
      // Appended without clearing, so the caller passes an empty vector for each step.
      if (starts)
        starts->push_back(GetXMLAttrFloat(e, QStringLiteral("RepEndDateOldValue")));
    }
    return out;
  }
};

TEST_P(ZrdWorkerTest, GroupsDisabledRemindersAndExistence) {
  // 39: the user numbers of the caller's own groups, not his own.
  const QString clerkGroup = TCallerGroups(clerkToken()).SidText(0);
  // With an empty SID the new group would match nothing in the clerk's token, and request 39 would
  // fail for the wrong reason.
  ASSERT_FALSE(clerkGroup.isEmpty());
  const int group = addGroup(clerkGroup, QStringLiteral("گروه كارمندان"));
  // A group the clerk is not in: its number must stay out of the answer, which is compared as a
  // whole string.
  addGroup(QStringLiteral("0102000000000016"), QStringLiteral("گروه ديگر"));
  EXPECT_EQ(request(clients[1], 39).Attr("u_Num"), QString::number(group));

  // Addressed to the clerk, yet the loop has each client disable it: the row that request 40
  // leaves is counted by reminder and user together.
  conn->execute(QStringLiteral("insert into _OrvaReminders (zrd_UserNum, zrd_StDateTime) values (?, ?)"),
                {DbValue(clerkNum), DbValue::fromDateTime(46000.5)});
  const int key = number(QStringLiteral("select zrd_Key from _OrvaReminders"));
  for (const Client& c : clients) {
    EXPECT_TRUE(GetXMLAttrBool(request(c, 41, {{"Key", key}}).Root(), QStringLiteral("ReminderExists"))) << c.Name;
    // The table holds one reminder, so key + 1 is sure to be missing.
    EXPECT_FALSE(GetXMLAttrBool(request(c, 41, {{"Key", key + 1}}).Root(), QStringLiteral("ReminderExists"))) << c.Name;
    ASSERT_EQ(request(c, 40, {{"Key", key}}).ErrNo, 0) << c.Name;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _OrvaDisablesRds where odr_ZrdKey = ? and odr_UserNum = ? "
                                    "and odr_DateTime is not null"),
                     {DbValue(key), DbValue(c.UserNum)}),
              1)
        << c.Name;
  }
  EXPECT_EQ(request(clients[0], 40, {{"Key", key + 1}}).ErrNo, 1);  // no such reminder
}

// S saves; A is the local user (his other session A2), B the clerk over
// HTTP; one more session of the clerk works on another database.
TEST_P(ZrdWorkerTest, NoticesReachTheRecipientsOnTheSameDatabase) {
  const Client& saver = clients[0];
  // A2 has the saver's user number but a session of its own, which shows that the saver is left
  // out by session and not by user.
  const Client a2{"A2", broker.get(), login(*broker), meNum};
  const Client& b = clients[1];
  TAccRequestEval eval(&sessions->Env());
  TDOMDocument sws;
  sws.loadXML(QStringLiteral("<_RQST><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>"));
  eval.ReadXML(sws);
  const int elsewhereSid = sessions->Login(QStringLiteral("_VivUR_Other"), QStringLiteral("PC9"), eval, *conn, TCallerIdentity::Current());
  const int everyone = addGroup(QString::fromLatin1(EveryoneSidText), QStringLiteral("Everyone"));

  TDelta ins;
  ins.Columns = columns(kReminderFields);
  // The key is left null on insert and read back from the table below.
  ins.Rows.push_back(inserted(1, {QVariant(), meNum, 46000.25, QVariant(), QStringLiteral("جلسه")}));
  TApplyResult result;
  QStringList messages;
  ASSERT_EQ(apply(saver, dd(), ins, &messages, &result), 0) << messages.join(QLatin1Char(' ')).toStdString();
  const int key = number(QStringLiteral("select zrd_Key from _OrvaReminders"));
  const QString k = QString::number(key);
  // Kind 1 tells of a reminder new to the session; further down, 2 tells that it is gone and 0
  // that it changed.
  EXPECT_EQ(notices(a2), QStringList{k + QStringLiteral(":1")});
  EXPECT_TRUE(notices(b).isEmpty());
  EXPECT_TRUE(notices(saver).isEmpty());

  // from and to are the addressee before and after, end the new repetition end, and the lists what
  // each session must hear. In the second step B already had the reminder under his own number, so
  // he hears 0, while A2 gains it through Everyone and hears 1.
  struct Step {
    const char* what;
    int from, to;
    QVariant end;
    QStringList saver, a2, b;
  } steps[] = {
      {"A to B", meNum, clerkNum, 46001.0, {}, {k + ":2"}, {k + ":1"}},
      {"B to Everyone: B hears of a change", clerkNum, everyone, QVariant(), {}, {k + ":1"}, {k + ":0"}},
      {"Everyone to a user nobody knows", everyone, 99999, QVariant(), {}, {}, {}},
  };
  QVariant end;
  for (const Step& s : steps) {
    TDelta mod;
    mod.Columns = columns(kReminderFields);
    // The pairs are column index and new value: 1 is zrd_UserNum, 3 is zrd_RepeatEndDate. The row
    // before them holds the old values and so has to follow what the last step stored.
    mod.Rows.push_back(modified(1, {key, s.from, 46000.25, end, QStringLiteral("جلسه")}, {{1, s.to}, {3, s.end}}));
    ASSERT_EQ(apply(saver, dd(), mod, &messages), 0) << s.what << messages.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(notices(saver), s.saver) << s.what;
    std::vector<double> ends;
    EXPECT_EQ(notices(a2, &ends), s.a2) << s.what;
    EXPECT_EQ(notices(b), s.b) << s.what;
    // The former repetition end, or the former start when there was none.
    for (double e : ends)
      EXPECT_DOUBLE_EQ(e, end.isNull() ? 46000.25 : end.toDouble()) << s.what;
    // Kept as the next step's old value: the first step had no end, so its notice carries the
    // start 46000.25, and the second step's notice carries 46001.0.
    end = s.end;
  }
  // Removed while addressed to Everyone: every other session hears it, and
  // a second 42 answers nothing; 43 drops what is pending.
  conn->execute(QStringLiteral("update _OrvaReminders set zrd_UserNum = ?"), {DbValue(everyone)});
  TDelta del;
  del.Columns = columns(kReminderFields);
  del.Rows.push_back(deleted(1, {key, everyone, 46000.25, QVariant(), QStringLiteral("جلسه")}));
  ASSERT_EQ(apply(b, dd(), del, &messages), 0) << messages.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(notices(a2), QStringList{k + QStringLiteral(":2")});
  EXPECT_TRUE(notices(a2).isEmpty());
  EXPECT_TRUE(notices(b).isEmpty());
  // The clerk's delete left a notice for the saver too, so 43 has something to drop.
  EXPECT_EQ(request(saver, 43).ErrNo, 0);
  EXPECT_TRUE(notices(saver).isEmpty());
  {
    // No client speaks for this session, so its list is looked at in the shared data, inside a
    // read section.
    TSharedData::ReadSection r(*sessions);
    EXPECT_TRUE(sessions->FindSession(elsewhereSid)->ZrdChanges.empty());
  }
}

VIVUR_DB_BACKENDS(ZrdWorkerTest);

}  // namespace
