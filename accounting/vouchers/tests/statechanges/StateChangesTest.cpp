// The voucher state requests sent by a clerk who skips the voucher list, in
// process and over HTTP, on both backends: verify, post, unverify and
// unpost (108 to 111) refuse what only the list checked before (a session
// without a user of its own, the date rights 852 and 853, the protection
// and final-posting dates in either direction, another session's edit
// lock); and 159 verifies operational vouchers of another module into one
// new accounting voucher, refusing each case the list refuses, and the
// delete of that voucher undoes it.
#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/tests/VoucherDeltas.h"
#include "core/AccSrvErrorsU.h"
#include "server/AccTreeProcs.h"
#include "server/DefinitionProviders.h"
#include "server/SWArtsVerifier.h"
#include "server/TransesBySW.h"

namespace {

using namespace srvtest;

class StateChangesTest : public ClerkRoadsTest {
 protected:
  void SetUp() override {
    ClerkRoadsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    cash = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "cash"}});
    // The sessions' fiscal year is 2024, the year of the latest voucher.
    voucher(0, 1, 1, EncodeDate(2024, 12, 1));
    relogin();
  }
  // A voucher of a module with two lines; its key.
  int voucher(int ows, int dept, int state, TDateTime date) {
    const int num = number(QStringLiteral("select count(*) from _Arts")) + 1;
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW) "
                       "values (?, ?, ?, ?, ?, ?)"),
        {DbValue(num), DbValue(num), DbValue::fromDateTime(date), DbValue(dept), DbValue(state), DbValue(ows)});
    const int key = number(QStringLiteral("select max(art_Key) from _Arts"));
    for (int order : {1024, 2048})
      conn->execute(
          QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre) "
                         "values (?, ?, ?, ?, ?, ?)"),
          {DbValue(key), DbValue(key), DbValue(cash), DbValue(order), DbValue(order == 1024 ? 50000 : 0),
           DbValue(order == 1024 ? 0 : 50000)});
    return key;
  }
  int state(int art) { return number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(art)}); }
  // Another session (the account running the tests) edits the voucher.
  void lockByOther(int art) { sessions->AddActLock(clients[0].Sid, 1, QVariant(QString::number(art))); }
  // Request 159 as the list sends it.
  Reply verify(const Client& c, int ows, const std::vector<int>& keys, TDateTime date, int dept = 1, int artState = 0) {
    TDOMDocument doc;
    doc.loadXML(QStringLiteral("<_RQST/>"));
    const TDOMNode root = doc.documentElement();
    root.setAttribute(QStringLiteral("ReqNo"), 159);
    root.setAttribute(QString::fromLatin1(XMLSidAttr), c.Sid);
    root.setAttribute(QStringLiteral("Date"), double(date));
    root.setAttribute(QStringLiteral("Desc"), QStringLiteral("انعكاس"));
    root.setAttribute(QStringLiteral("Kind"), 0);
    root.setAttribute(QStringLiteral("State"), artState);
    root.setAttribute(QStringLiteral("Dept"), dept);
    root.setAttribute(QStringLiteral("RefNum"), 0);
    root.setAttribute(QStringLiteral("OWS"), ows);
    for (int key : keys)
      root.appendChild(doc.createElement(QStringLiteral("_SWArt"))).setAttribute(QStringLiteral("Key"), key);
    return call(*c.Server, XMLWireText(root));
  }
  // The voucher each line of the voucher counts under for the modules' bits.
  QList<int> effective(int art, int bits) {
    const QString sql = conn->dialect().translate(
        QStringLiteral("select tr_EffArtKey from zsf_TransesBySW(%1) where tr_ArtKey = %2 order by tr_Key")
            .arg(bits)
            .arg(art),
        {}, TransesBySWFunctions(*conn));
    QList<int> out;
    auto cur = conn->query(sql);
    while (cur->next())
      out << cur->value(0).toInt();
    return out;
  }

  int cash = 0;
};

}  // namespace

// 108 to 111 on a voucher the list would not touch: each refusal is named,
// on both roads, and the state stays.
TEST_P(StateChangesTest, StateRequestsRecheckWhatTheListChecks) {
  struct Case {
    const char* Name;
    int ReqNo, From;
    std::function<void(int art)> Arrange;
    const char* Refusal;  // null: the state moves
  };
  const std::vector<Case> cases = {
      {"verify on the protection date", 108, 1,
       [&](int) {
         conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"), {DbValue::fromDateTime(kDay)});
       },
       "_ModifyArtLocked"},
      {"post on the final-posting date", 109, 2,
       [&](int) {
         conn->execute(QStringLiteral("update _orva_SysInf set orvsys_PostedDate = ?"), {DbValue::fromDateTime(kDay)});
       },
       "_ModifyArtPosted"},
      {"verify without 852 on another day", 108, 1, [&](int) { deny({facArtNotToday}); }, SArtDateNotToday},
      {"unpost without 853 in another year", 111, 3,
       [&](int art) {
         deny({facArtOtherFY});
         // The books start a year earlier, so that 2023 is a fiscal year of them.
         conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?"),
                       {DbValue::fromDateTime(EncodeDate(2023, 1, 1))});
         conn->execute(QStringLiteral("update _Arts set art_Date = ? where art_Key = ?"),
                       {DbValue::fromDateTime(EncodeDate(2023, 6, 1)), DbValue(art)});
       },
       SArtDateOtherFY},
      {"unverify of a voucher another session edits", 110, 2, [&](int art) { lockByOther(art); },
       SArtEditLockedByOther},
      {"verify with every right", 108, 1, [&](int) {}, nullptr},
  };
  for (const Road& r : kRoads)
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(r.Name) + ": " + k.Name);
      const int art = voucher(0, 1, k.From, kDay);
      k.Arrange(art);
      const Reply reply = as(r, [&](const Client& c) { return request(c, k.ReqNo, {{"Key", art}, {"ArtDept", 1}}); });
      if (k.Refusal) {
        EXPECT_TRUE(reply.ErrStr.contains(QLatin1String(k.Refusal))) << reply.ErrStr.toStdString();
        EXPECT_EQ(state(art), k.From);
      } else {
        EXPECT_EQ(reply.ErrNo, 0) << reply.ErrStr.toStdString();
        EXPECT_EQ(state(art), 2);
      }
      deny({});
      sessions->ReleaseActLock(clients[0].Sid, 1, QVariant(QString::number(art)));
      conn->execute(
          QStringLiteral(
              "update _orva_SysInf set orvsys_LockedDate = null, orvsys_PostedDate = null, orvsys_StartDate = ?"),
          {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
    }
}

// A session whose rights come only from a group changes no state: the
// independent-user rule of the list holds on the server.
TEST_P(StateChangesTest, StateRequestsNeedAUserOfHisOwn) {
  const int art = voucher(0, 1, 1, kDay), sales = voucher(3, 1, 1, kDay);
  conn->execute(QStringLiteral("update _Users set u_sid = ?, u_IsGroup = 1 where u_Num = ?"),
                {DbValue(TCallerGroups(clerkToken()).SidText(0)), DbValue(clerkNum)});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(as(r, [&](const Client& c) { return request(c, 108, {{"Key", art}}); }).ErrStr, kAccessError);
    EXPECT_EQ(as(r, [&](const Client& c) { return verify(c, 3, {sales}, kDay); }).ErrStr, kAccessError);
  }
  EXPECT_EQ(state(art), 1);
  EXPECT_EQ(state(sales), 1);
}

// Two sales vouchers verified into one accounting voucher: the reply's
// numbers are the stored ones, the sources are verified and point to it,
// their lines count under it; deleting it undoes all of it.
TEST_P(StateChangesTest, OtherModuleVouchersVerifyIntoOneVoucherAndItsDeleteUndoesIt) {
  const std::vector<TDefField> fields = {
      {"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
      {"art_Version", TFieldType::ftInteger, dftInteger, pfInUpdate}};
  const QString dd = definition(108, QStringLiteral("_Arts"), fields);
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.Name);
    const int first = voucher(3, 1, 1, kDay), second = voucher(3, 1, 1, kDay + 2);
    const Reply reply = as(r, [&](const Client& c) { return verify(c, 3, {first, second}, kDay + 4, 1, 1); });
    ASSERT_EQ(reply.ErrNo, 0) << reply.ErrStr.toStdString();
    const int key = reply.Int("Key");
    auto cur = conn->query(QStringLiteral("select art_Num, art_NumInDept, art_OwnerSW, art_State, art_Date, "
                                          "art_InserterNum from _Arts where art_Key = ?"),
                           {DbValue(key)});
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(cur->value(0).toInt(), reply.Int("Num"));
    EXPECT_EQ(cur->value(1).toInt(), reply.Int("NumInDept"));
    EXPECT_EQ(cur->value(2).toInt(), 0);
    EXPECT_EQ(cur->value(3).toInt(), 1) << "State 1 with facility 105";
    EXPECT_EQ(int(cur->value(4).toDateTime()), int(kDay + 4));
    EXPECT_EQ(cur->value(5).toInt(), clerkNum);
    cur.reset();
    // Numbered by date: after the sources, before the voucher of December.
    EXPECT_EQ(reply.Int("Num"), number(QStringLiteral("select count(*) from _Arts where art_Date <= ?"),
                                       {DbValue::fromDateTime(kDay + 4)}));
    for (int src : {first, second}) {
      EXPECT_EQ(state(src), 2);
      EXPECT_EQ(number(QStringLiteral("select art_MstArtKey from _Arts where art_Key = ?"), {DbValue(src)}), key);
      EXPECT_EQ(number(QStringLiteral("select art_VerifierNum from _Arts where art_Key = ?"), {DbValue(src)}),
                clerkNum);
      EXPECT_EQ(effective(src, 1), QList<int>({key, key}));
    }
    TDelta del;
    del.Columns = columns(fields);
    del.Rows.push_back(deleted(1, {key, 1}));
    QStringList messages;
    ASSERT_EQ(as(r, [&](const Client& c) { return apply(c, dd, del, &messages); }), 0)
        << messages.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_Key = ?"), {DbValue(key)}), 0);
    for (int src : {first, second}) {
      EXPECT_EQ(state(src), 1);
      EXPECT_TRUE(
          conn->scalar(QStringLiteral("select art_MstArtKey from _Arts where art_Key = ?"), {DbValue(src)}).isNull());
      EXPECT_EQ(effective(src, 1), QList<int>({src, src}));
    }
    conn->execute(QStringLiteral("delete from _Arts where art_OwnerSW = 3"));
  }
}

// Each case the list refuses, sent past it: refused by name, nothing written.
TEST_P(StateChangesTest, VerifyOfOtherModulesRefusesWhatTheListRefuses) {
  struct Case {
    const char* Name;
    std::function<std::vector<int>()> Sources;  // arranges the case too
    const char* Refusal;                        // null: the access error
    int Ows = 3, Dept = 1, State = 0;
    TDateTime Date = kDay + 5;
  };
  const std::vector<Case> cases = {
      {"a draft",
       [&] {
         return std::vector<int>{voucher(3, 1, 1, kDay), voucher(3, 1, 0, kDay)};
       },
       "_VerifyArtNotOperational"},
      {"two departments",
       [&] {
         return std::vector<int>{voucher(3, 1, 1, kDay), voucher(3, 2, 1, kDay)};
       },
       SSWArtsDeptMismatch},
      {"another department for the new voucher", [&] { return std::vector<int>{voucher(3, 1, 1, kDay)}; },
       SSWArtsTargetDept, 3, 2},
      {"on the protection date",
       [&] {
         conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"), {DbValue::fromDateTime(kDay)});
         return std::vector<int>{voucher(3, 1, 1, kDay)};
       },
       "_ModifyArtLocked"},
      {"on the final-posting date",
       [&] {
         conn->execute(QStringLiteral("update _orva_SysInf set orvsys_PostedDate = ?"), {DbValue::fromDateTime(kDay)});
         return std::vector<int>{voucher(3, 1, 1, kDay)};
       },
       "_ModifyArtPosted"},
      {"edited by another session",
       [&] {
         const int art = voucher(3, 1, 1, kDay);
         lockByOther(art);
         return std::vector<int>{art};
       },
       SArtEditLockedByOther},
      {"of another module", [&] { return std::vector<int>{voucher(2, 1, 1, kDay)}; }, SSWArtOwnerMismatch},
      {"of last year", [&] { return std::vector<int>{voucher(3, 1, 1, EncodeDate(2023, 12, 1))}; },
       SSWArtNotInCurrentFY},
      {"dated after the new voucher", [&] { return std::vector<int>{voucher(3, 1, 1, kDay + 9)}; },
       SSWArtDateAfterTarget},
      {"a new voucher on another day without 852",
       [&] {
         deny({facArtNotToday});
         return std::vector<int>{voucher(3, 1, 1, kDay)};
       },
       SArtDateNotToday},
      {"none marked", [&] { return std::vector<int>{}; }, SSWArtsNone},
      {"without the verify facility",
       [&] {
         deny({612});
         return std::vector<int>{voucher(3, 1, 1, kDay)};
       },
       nullptr},
      {"state 1 without 105",
       [&] {
         deny({105});
         return std::vector<int>{voucher(3, 1, 1, kDay)};
       },
       nullptr, 3, 1, 1},
      {"another department without 619",
       [&] {
         deny({619});
         return std::vector<int>{voucher(3, 2, 1, kDay)};
       },
       "_VerifyDeptArtAccessDenied", 3, 2},
  };
  for (const Road& r : kRoads)
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(r.Name) + ": " + k.Name);
      const std::vector<int> keys = k.Sources();
      const QString before = contents();
      const Reply reply = as(r, [&](const Client& c) { return verify(c, k.Ows, keys, k.Date, k.Dept, k.State); });
      EXPECT_EQ(reply.ErrNo, 1);
      if (k.Refusal)
        EXPECT_TRUE(reply.ErrStr.contains(QLatin1String(k.Refusal))) << reply.ErrStr.toStdString();
      else
        EXPECT_EQ(reply.ErrStr, kAccessError);
      EXPECT_EQ(contents().toStdString(), before.toStdString());
      QString shown = reply.ErrStr;
      EXPECT_TRUE(!k.Refusal || TranslateAccSrvError(shown)) << "the client's tables translate it";
      deny({});
      for (int key : keys)
        sessions->ReleaseActLock(clients[0].Sid, 1, QVariant(QString::number(key)));
      conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null, orvsys_PostedDate = null"));
      conn->execute(QStringLiteral("delete from _Arts where art_OwnerSW <> 0"));
    }
  // The refusal of two departments names the second voucher by its numbers.
  const int first = voucher(3, 1, 1, kDay), second = voucher(3, 2, 1, kDay);
  const int inDept = number(QStringLiteral("select art_NumInDept from _Arts where art_Key = ?"), {DbValue(second)});
  QString shown = verify(client(kRoads[1]), 3, {first, second}, kDay + 5).ErrStr;
  ASSERT_TRUE(TranslateAccSrvError(shown));
  EXPECT_TRUE(shown.startsWith(u"تمام اسناد علامتگذاري شده")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("%1 (%1)").arg(inDept))) << shown.toStdString();
}

VIVUR_DB_BACKENDS(StateChangesTest);
