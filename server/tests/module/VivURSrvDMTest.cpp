// The accounting server module's requests 101 to 313, through the local
// broker and over vivur-server's HTTP endpoint, on both backends: rights
// granted and refused, the owning-module table, the voucher states, the
// trees' codes, the follow-up numbers and the steps around a deleted voucher.
#include "core/AccSrvErrorsU.h"
#include "platform/data/Provider.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/rtl/DateTime.h"
#include "server/AccTreeProcs.h"
#include "server/AutoArtMngr.h"
#include "server/DefinitionProviders.h"
#include "server/RemoteRequests.h"
#include "server/VivURSrvDM.h"
#include "server/VivURSrvWorker.h"
#include "server/tests/ServerRequestsFixture.h"

#include <QSet>
#include <thread>

namespace {

using namespace srvtest;

const QString kAccessError = QString::fromUtf8(SAccessLevelError);

// Adds to the request fixture two departments, a start date and a small account tree: a group with
// code 1 and its leaves 101 and 102. Refusals are mostly tried with clients[1], the clerk, whose
// rights are just his grants. Tests write their starting rows straight into the database, act
// through a client, and read the result back from the database.
class VivURSrvDMTest : public ServerRequestsTest {
 protected:
  // Called for each server a test needs. The modules share one session table and one database, so
  // they differ only in the connection and the state of their own.
  std::unique_ptr<TServerModule> makeModule() override {
    return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
  }
  void SetUp() override {
    ServerRequestsTest::SetUp();
    // The base class may have skipped or failed, and its return does not leave this function;
    // without the check the statements below would run without a prepared database.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one'), (2, 'two')"));
    // Every user works in department 1.
    conn->execute(QStringLiteral("update _Users set u_Dept = 1"));
    // Follows the direct write to _Users. Tests that change users or their denials by SQL raise
    // this version too, to mark the change.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    // The start date is stored as a Gregorian date, so the first fiscal year runs from 2024-01-01
    // to 2024-12-31.
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                  {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
    // Two digits for the children: child number 1 gets the code 1 followed by 01, that is 101. A
    // number above 99 does not fit under this group.
    group = account({{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    leaf1 = account({{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "cash"}});
    // The apostrophe in the name is used by the filter test, which looks for a text with an
    // apostrophe in it and has to find this leaf alone.
    leaf2 = account({{"acc_parentkey", group}, {"acc_num", 2}, {"acc_name", "bank's"}});
  }
  // Goes through AccTrees and not through plain SQL, so the row gets its code and the rules of the
  // tree apply: a bad row throws EDbError. Returns the new key.
  int account(const std::map<QString, QVariant>& v) { return AccTrees::InsertRow(*conn, AccTrees::Accs(), v); }
  int detail(const std::map<QString, QVariant>& v) { return AccTrees::InsertRow(*conn, AccTrees::Dets(), v); }
  // Plain SQL, so a test can start from a state it could not reach in one request. The number
  // serves both as the voucher's number and as its number in the department. The default date,
  // 2024-03-01, is the day several tests use as their border.
  int voucher(int num, int dept, int state, TDateTime date = EncodeDate(2024, 3, 1)) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (?, ?, ?, ?, ?)"),
                  {DbValue(num), DbValue(num), DbValue::fromDateTime(date), DbValue(dept), DbValue(state)});
    // Keys grow, and no other voucher is written at the same moment, so the largest key is that of
    // the row just inserted.
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  // One side of the line is normally 0. Without a follow-up number the invalid QVariant is stored
  // as null, so the line has no part in the numbering of request 313.
  void line(int art, int acc, int order, int deb, int cre, QVariant dueNum = QVariant()) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_DueNum) values (?, ?, ?, ?, ?, ?)"),
                  {DbValue(art), DbValue(acc), DbValue(order), DbValue(deb), DbValue(cre), DbValue::fromVariant(dueNum)});
  }
  // Reads the stored state and not a reply, so a refused request can be shown to have left the
  // voucher alone.
  int state(int art) { return number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(art)}); }
  QString code(int acc) { return text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(acc)}); }
  // The translated text of a refusal (empty when none translates).
  static QString persian(QString s) { return TranslateAccSrvError(s) ? s : QString(); }

  int group = 0, leaf1 = 0, leaf2 = 0;
};

// Each request asks for its facility; without it the access-level error
// comes back and nothing runs.
TEST_P(VivURSrvDMTest, RequestsAskForTheirFacilities) {
  struct Case {
    int ReqNo;
    int Facility;
  };
  // Pairs of a request and the facility it needs. 104 and 142 share 211, and 105 and 143 share
  // 213.
  const Case cases[] = {{101, 274}, {113, 120}, {130, 285}, {133, 275}, {134, 276}, {135, 277}, {136, 278}, {137, 279},
                        {138, 280}, {139, 281}, {140, 282}, {141, 283}, {142, 211}, {143, 213}, {151, 296}, {152, 295},
                        {235, 843}, {236, 844}, {104, 211}, {105, 213}, {129, 125}};
  // The clerk is no administrator: his grants are all he has.
  const Client& clerk = clients[1];
  for (const Case& k : cases) {
    // Takes one facility from the clerk and leaves him the others. Each call replaces the one
    // before it, so withdraw(1) gives back what an earlier call took.
    withdraw(k.Facility);
    // No row has the key 999. The access error, and not a message about a missing row, shows that
    // the right is checked before the data is looked at.
    const Reply r = request(clerk, k.ReqNo, {{"Acc", 999}, {"Det", 999}, {"Key", 999}});
    EXPECT_EQ(r.ErrNo, 1) << k.ReqNo;
    EXPECT_EQ(r.ErrStr.toStdString(), kAccessError.toStdString()) << k.ReqNo;
  }
  // With every facility the request runs (and answers for itself).
  withdraw(1);
  for (const Client& c : clients) {
    // Without this half a server that refused everything would pass. Both clients run it, so the
    // administrator's road is covered as well.
    EXPECT_EQ(request(c, 142, {{"Acc", leaf1}}).ErrNo, 0) << c.Name;
    EXPECT_EQ(request(c, 235, {{"PKey", group}, {"StNum", 1}}).ErrNo, 0) << c.Name;
  }
}

// The owning module (OWS) picks the facilities of 103, 106, 107 and 112.
TEST_P(VivURSrvDMTest, OwningModuleTablePicksTheFacilities) {
  const int art = voucher(1, 1, 1);
  // The voucher needs a line so that reordering has something to work on.
  line(art, leaf1, 1, 10, 0);
  const Client& c = clients[1];
  EXPECT_EQ(request(c, 103, {{"OWS", 2}, {"Key", art}, {"Order", "tr_Order"}}).ErrNo, 0);
  // OWS 2 makes 103 ask for facility 450, while OWS 0 asks for another one. With 450 gone the
  // first is refused and the second still runs on the same voucher.
  withdraw(450);
  EXPECT_EQ(request(c, 103, {{"OWS", 2}, {"Key", art}, {"Order", "tr_Order"}}).ErrStr, kAccessError);
  EXPECT_EQ(request(c, 103, {{"OWS", 0}, {"Key", art}, {"Order", "tr_Order"}}).ErrNo, 0);
  for (int ows : {2, 3, 5, -1}) {
    // Source and target are the same voucher, which OWS 0 refuses with a message of its own. Here
    // the owning module is refused first, so that check is not reached.
    const Reply r = request(c, 106, {{"OWS", ows}, {"SKey", art}, {"DKey", art}});
    EXPECT_EQ(r.ErrStr, QString::fromLatin1(SSoftwareNotImplemented)) << ows;
  }
  // 9 lies outside the table of modules and is answered like a module that lacks the request, not
  // with an access error.
  EXPECT_EQ(request(c, 103, {{"OWS", 9}, {"Key", art}}).ErrStr, QString::fromLatin1(SSoftwareNotImplemented));
}

// Verify without facility 130 only in an allowed department, read from the
// stored voucher whatever department the client names.
TEST_P(VivURSrvDMTest, VerifyOutsideTheUsersDepartmentsNeedsTheFreeFacility) {
  // One voucher in the clerk's department 1 and one in department 2, both in state 1, from which
  // verifying leads to 2.
  const int own = voucher(1, 1, 1), other = voucher(2, 2, 1);
  withdraw(130);
  const Client& clerk = clients[1];
  // The client names the wrong department both times: 2 for the voucher stored in 1, and 1 for the
  // one stored in 2. Were the attribute believed, this request would be refused and the next one
  // would pass.
  EXPECT_EQ(request(clerk, 108, {{"Key", own}, {"ArtDept", 2}}).ErrNo, 0);
  EXPECT_EQ(state(own), 2);
  const Reply r = request(clerk, 108, {{"Key", other}, {"ArtDept", 1}});
  EXPECT_EQ(r.ErrStr.toStdString(), kAccessError.toStdString());
  EXPECT_EQ(state(other), 1);
  withdraw(1);
  // With facility 130 back the department no longer matters, and the request does not have to name
  // one.
  EXPECT_EQ(request(clients[1], 108, {{"Key", other}}).ErrNo, 0);
  EXPECT_EQ(state(other), 2);
  // Verifying also records who did it, taken from the session's user.
  EXPECT_EQ(number(QStringLiteral("select art_VerifierNum from _Arts where art_Key = ?"), {DbValue(other)}), clerkNum);
}

// The states move one step at a time; a wrong step is refused with the
// name the client turns into its Persian sentence.
TEST_P(VivURSrvDMTest, VoucherStatesMoveOneStepAndRefusalsTranslate) {
  // State 0 is the draft. None of the four steps may start from it, so the loop below expects four
  // refusals and an unchanged voucher.
  const int art = voucher(1, 1, 0);
  const Client& c = clients[1];
  struct Step {
    int ReqNo;
    const char* Refusal;  // null: allowed
    int After;
  };
  const Step steps[] = {{108, "_VerifyArtNotOperational", 0}, {109, "_PostArtNotVerified", 0}, {111, "_DepostArtNotPosted", 0},
                        {110, "_DeverifyArtNotVerified", 0}};
  for (const Step& s : steps) {
    const Reply r = request(c, s.ReqNo, {{"Key", art}});
    EXPECT_EQ(r.ErrNo, 1) << s.ReqNo;
    // The error is looked for inside the text and not compared with it, since the message from the
    // database may carry more than the name.
    EXPECT_TRUE(r.ErrStr.contains(QString::fromLatin1(s.Refusal))) << r.ErrStr.toStdString();
    // A name missing from the translation table would reach the user raw, so each refusal must
    // also translate.
    EXPECT_FALSE(persian(r.ErrStr).isEmpty()) << s.ReqNo;
    EXPECT_EQ(state(art), s.After);
  }
  // Lifts the one voucher out of the draft by SQL, since none of these four requests does that.
  conn->execute(QStringLiteral("update _Arts set art_State = 1"));
  // There and back: verify takes 1 to 2, post takes 2 to 3, depost returns to 2 and deverify to 1.
  // Each step needs the state left by the one before, so the order of the pairs matters.
  const std::pair<int, int> path[] = {{108, 2}, {109, 3}, {111, 2}, {110, 1}};
  for (const auto& [reqNo, after] : path) {
    EXPECT_EQ(request(c, reqNo, {{"Key", art}}).ErrNo, 0) << reqNo;
    EXPECT_EQ(state(art), after) << reqNo;
  }
  // A key without a voucher has an error of its own, apart from that of a wrong state.
  const Reply missing = request(c, 108, {{"Key", art + 100}});
  EXPECT_TRUE(missing.ErrStr.contains(QLatin1String("_VerifyArtNotFound")));
}

// Protection and final posting: the final-posting date needs every voucher
// up to it in its last state, and moves only forward; the in-process server
// answers 114 as vivur-server does.
TEST_P(VivURSrvDMTest, ProtectionAndFinalPosting) {
  // State 2 is verified but not yet final, which is 3; that difference decides whether the period
  // can be closed.
  const int art = voucher(1, 1, 2);
  const Client& c = clients[0];
  // A date is a number of days, so day - 1 further down is 2024-02-29.
  const double day = EncodeDate(2024, 3, 1);
  ASSERT_EQ(request(c, 113, {{"Date", day}}).ErrNo, 0);
  EXPECT_EQ(text(QStringLiteral("select orvsys_LockedDate from _orva_SysInf")).left(10), QStringLiteral("2024-03-01"));
  // A date of 0 lifts the protection: the column becomes null and does not keep a day zero.
  ASSERT_EQ(request(c, 113, {{"Date", 0}}).ErrNo, 0);
  EXPECT_TRUE(conn->scalar(QStringLiteral("select orvsys_LockedDate from _orva_SysInf")).isNull());
  // A verified accounting voucher is not final: 114 is refused.
  EXPECT_TRUE(request(c, 114, {{"Date", day}}).ErrStr.contains(QLatin1String("_NonPostedArtExistsBeforePostedDate")));
  EXPECT_TRUE(conn->scalar(QStringLiteral("select orvsys_PostedDate from _orva_SysInf")).isNull());

  // The procedure is called without the module in between, so the refusal is shown to come from
  // the database itself. The same parameters are used again after the voucher has become final.
  DbProcParams p;
  p.add(QStringLiteral("ADate"), DbValue::fromDateTime(day));
  try {
    conn->callProcedure(QStringLiteral("zsp_FinalPostArts;1"), p);
    ADD_FAILURE() << "a verified accounting voucher is not final";
  } catch (const EDbError& e) {
    EXPECT_TRUE(e.message().contains(QLatin1String("_NonPostedArtExistsBeforePostedDate")));
  }
  // With the only voucher of the period in state 3 the call that failed a moment ago goes through.
  conn->execute(QStringLiteral("update _Arts set art_State = 3 where art_Key = ?"), {DbValue(art)});
  conn->callProcedure(QStringLiteral("zsp_FinalPostArts;1"), p);
  EXPECT_EQ(text(QStringLiteral("select orvsys_PostedDate from _orva_SysInf")).left(10), QStringLiteral("2024-03-01"));
  DbProcParams earlier;
  earlier.add(QStringLiteral("ADate"), DbValue::fromDateTime(day - 1));
  EXPECT_THROW(conn->callProcedure(QStringLiteral("zsp_FinalPostArts;1"), earlier), EDbError);
  // A final voucher in the posted period cannot go back.
  const Reply back = request(c, 111, {{"Key", art}});
  // 111 would otherwise take a voucher from 3 to 2. Within the posted period the database refuses
  // the change and the state stays 3.
  EXPECT_TRUE(back.ErrStr.contains(QLatin1String("_ModifyArtPosted")));
  EXPECT_EQ(state(art), 3);
}

// 113 and 114 write the date for everyone: a caller whose rights come only
// from a group is refused, however many facilities the group holds.
TEST_P(VivURSrvDMTest, DateRequestsNeedAUserOfHisOwn) {
  const Client& clerk = clients[1];
  const double day = EncodeDate(2024, 3, 1);
  // The clerk may do this while the user row is his own, so the refusal later in the test cannot
  // come from a missing facility. The second call clears the date again, which the null checks at
  // the end need.
  ASSERT_EQ(request(clerk, 113, {{"Date", day}}).ErrNo, 0);
  ASSERT_EQ(request(clerk, 113, {{"Date", 0}}).ErrNo, 0);
  // The clerk's own row becomes the row of his group.
  conn->execute(QStringLiteral("update _Users set u_sid = ?, u_IsGroup = 1 where u_Num = ?"),
                {DbValue(TCallerGroups(clerkToken()).SidText(0)), DbValue(clerkNum)});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  // Proves that the clerk still gets in and still has his facilities through the group row.
  // Without it the refusals below could just mean that he is no longer known.
  ASSERT_EQ(request(clerk, 142, {{"Acc", leaf1}}).ErrNo, 0) << "the group's facilities hold";
  for (int reqNo : {113, 114})
    EXPECT_EQ(request(clerk, reqNo, {{"Date", day}}).ErrStr, kAccessError) << reqNo;
  EXPECT_TRUE(conn->scalar(QStringLiteral("select orvsys_LockedDate from _orva_SysInf")).isNull());
  EXPECT_TRUE(conn->scalar(QStringLiteral("select orvsys_PostedDate from _orva_SysInf")).isNull());
}

// Follow-up numbers continue after the lines' largest and the counter, and
// a bad kind answers nothing.
TEST_P(VivURSrvDMTest, FollowUpNumbersContinueAfterLinesAndCounter) {
  const int art = voucher(1, 1, 1);
  // The line carries the follow-up number 41, from which the first answer, 42, follows.
  line(art, leaf1, 1, 5, 0, 41);
  const Client& c = clients[0];
  EXPECT_EQ(request(c, 313, {{"FNumKind", 0}}).Int("NewFNum"), 42);
  // No line was written with 42, so 43 can only come from the counter that the first request moved
  // on.
  EXPECT_EQ(request(c, 313, {{"FNumKind", 0}}).Int("NewFNum"), 43);
  // Kinds are counted apart: nothing has used kind 1, so it starts at 1.
  EXPECT_EQ(request(c, 313, {{"FNumKind", 1}}).Int("NewFNum"), 1);
  const Reply bad = request(c, 313, {{"FNumKind", 3}});
  // An unknown kind is no error: the reply succeeds and has no number in it. A caller has to look
  // at the attribute and not only at ErrNo.
  EXPECT_EQ(bad.ErrNo, 0);
  EXPECT_EQ(bad.Attr("NewFNum"), QString());
  // The counter row cannot be deleted; an update that empties it is the
  // operation's own error.
  EXPECT_THROW(conn->execute(QStringLiteral("delete from _VivURInf")), EDbError);
  // A second counter row is refused as well, so the table keeps exactly one.
  EXPECT_THROW(conn->execute(QStringLiteral("insert into _VivURInf (ruz_TransDueNum) values (1)")), EDbError);
}

// Two servers on one database, one of them over HTTP, each asking 400
// times at once: 800 different numbers.
TEST_P(VivURSrvDMTest, FollowUpNumbersAreDistinctAcrossServers) {
  std::vector<int> got[2];
  std::vector<std::thread> threads;
  // Each thread uses its own client and fills its own vector, so the test needs no lock. The index
  // is captured by value because the loop changes it while the threads run; the rest is captured
  // by reference and outlives them through the joins.
  for (int i = 0; i < 2; ++i)
    threads.emplace_back([&, i] {
      for (int n = 0; n < 400; ++n) {
        const Reply r = request(clients[size_t(i)], 313, {{"FNumKind", 2}});
        // Failed requests are left out of the list; the count of 800 below is what reports them.
        if (r.ErrNo == 0)
          got[i].push_back(r.Int("NewFNum"));
      }
    });
  // The vectors may be read only after both threads have ended.
  for (auto& t : threads)
    t.join();
  QSet<int> all;
  for (const auto& g : got)
    for (int v : g)
      all.insert(v);
  // Two separate statements: the sum shows that no request failed, the size of the set that no
  // number was given twice.
  EXPECT_EQ(got[0].size() + got[1].size(), 800u);
  EXPECT_EQ(all.size(), 800);
}

// Fiscal years: the first always, then each that starts by the latest
// document, with the first and last voucher numbers and dates.
TEST_P(VivURSrvDMTest, FiscalYearsListTheYearsWithDocuments) {
  const Client& c = clients[1];
  Reply r = request(c, 102);
  ASSERT_EQ(r.ErrNo, 0);
  TDOMNode fy = r.Root().firstChild();
  ASSERT_FALSE(fy.isNull());
  // Without a voucher there is just the first year, and its voucher attributes are empty.
  EXPECT_TRUE(fy.nextSibling().isNull());
  EXPECT_EQ(GetXMLAttrStr(fy, QStringLiteral("SArt")), QString());
  // One voucher in 2024 and one in 2025. The second year starts before the latest document, so it
  // is listed; a third would start in 2026 and is not.
  voucher(3, 1, 1, EncodeDate(2024, 5, 2));
  voucher(7, 1, 1, EncodeDate(2025, 2, 1));
  r = request(c, 102);
  fy = r.Root().firstChild();
  ASSERT_FALSE(fy.isNull());
  EXPECT_EQ(GetXMLAttrFloat(fy, QStringLiteral("SDate")), EncodeDate(2024, 1, 1));
  // The end date is the last day of the year itself and not the first day of the next.
  EXPECT_EQ(GetXMLAttrFloat(fy, QStringLiteral("EDate")), EncodeDate(2024, 12, 31));
  EXPECT_TRUE(GetXMLAttrStr(fy, QStringLiteral("SArt")).startsWith(QStringLiteral("3 تاريخ ")));
  ASSERT_FALSE(fy.nextSibling().isNull());
  // The year has a single voucher, so number 7 is its last voucher as well as its first.
  EXPECT_TRUE(GetXMLAttrStr(fy.nextSibling(), QStringLiteral("EArt")).startsWith(QStringLiteral("7 تاريخ ")));
  // The list ends with the year of the latest document.
  EXPECT_TRUE(fy.nextSibling().nextSibling().isNull());
}

// A detail level with related details needs one under them.
TEST_P(VivURSrvDMTest, DetailLevelsOfALineAreChecked) {
  // A group with one child, and a detail outside the group to serve as the wrong answer.
  const int people = detail({{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}});
  const int ali = detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "ali"}});
  const int other = detail({{"det_num", 11}, {"det_name", "other"}});
  // Only level 1 of the account is tied to details, namely to those under the group. Level 2 has
  // no relation.
  conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, 1)"), {DbValue(leaf1), DbValue(people)});
  // D1 and D2 are the details given at levels 1 and 2, and E1 and E2 the verdicts. Empty means in
  // order, 2 that a needed detail is missing, and 1 that the detail given does not belong there.
  // In the last case level 1 is right, but level 2 takes no detail, so its verdict is 1.
  struct Case {
    int D1, D2;
    const char* E1;
    const char* E2;
  } cases[] = {{ali, 0, "", ""}, {0, 0, "2", ""}, {other, 0, "1", ""}, {ali, other, "", "1"}};
  for (const Case& k : cases) {
    const Reply r = request(clients[0], 115, {{"Acc", leaf1}, {"D1", k.D1}, {"D2", k.D2}});
    EXPECT_EQ(r.Attr("E1"), QString::fromLatin1(k.E1)) << k.D1;
    EXPECT_EQ(r.Attr("E2"), QString::fromLatin1(k.E2)) << k.D2;
  }
  // Finds an account by its parent's code and its number: under code 1, number 2 is the second
  // leaf.
  EXPECT_EQ(request(clients[0], 118, {{"PCode", code(group)}, {"Num", 2}}).Int("Key"), leaf2);
  // The whole text is compared as one code, so no parent matches and the key reads 0. Put into the
  // statement as text it would have changed the condition.
  EXPECT_EQ(request(clients[0], 118, {{"PCode", "1' or '1'='1"}, {"Num", 2}}).Int("Key"), 0);
}

// Codes follow the tree: a change of parent or of digits re-forms the
// subtree, and a parent below the row itself is refused.
TEST_P(VivURSrvDMTest, TreeCodesFollowParentsAndDigits) {
  EXPECT_EQ(code(group), QStringLiteral("1"));
  EXPECT_EQ(code(leaf1), QStringLiteral("101"));
  // Three digits for its children and a separator before them, so a child's code changes both in
  // width and in form when it moves here.
  const int other = account({{"acc_num", 2}, {"acc_name", "other"}, {"acc_childrendigitcount", 3}, {"acc_dashchildrencode", 1}});
  const Client& c = clients[1];
  ASSERT_EQ(request(c, 101, {{"Acc", leaf1}, {"Par", other}}).ErrNo, 0);
  // The number 1 is kept and written anew by the rules of the new parent: 2, the separator, then
  // 001.
  EXPECT_EQ(code(leaf1), QStringLiteral("2/001"));
  // The leaf now lies under this account, so making it the parent would close a ring with no way
  // up to the root.
  const Reply loop = request(c, 101, {{"Acc", other}, {"Par", leaf1}});
  EXPECT_TRUE(loop.ErrStr.contains(QLatin1String("_RecursiveParentAcc")));
  EXPECT_FALSE(persian(loop.ErrStr).isEmpty());
  // At the root the number is taken by the group.
  EXPECT_TRUE(request(c, 101, {{"Acc", leaf1}, {"Par", 0}}).ErrStr.contains(QLatin1String("_Accs_ParentKey_Num_Idx")));
  // Number 5 is free at the root, unlike the 1 just refused. Once there the account loses the
  // group's prefix, and its code is the number alone.
  const int five = account({{"acc_parentkey", group}, {"acc_num", 5}, {"acc_name", "five"}});
  ASSERT_EQ(request(c, 101, {{"Acc", five}, {"Par", 0}}).ErrNo, 0);
  EXPECT_EQ(code(five), QStringLiteral("5"));
  // A copy with its children under another parent gets codes of its own.
  ASSERT_EQ(request(c, 133, {{"Acc", group}, {"Par", other}, {"Chl", 1}}).ErrNo, 0);
  // Its number 1 is taken there: the copy takes the next free one.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs where acc_Code = '2/00202'")), 1);
  // Copied without children. Its number 2 is held under the group by the second leaf, so the copy
  // becomes 3 and its code 103.
  ASSERT_EQ(request(c, 133, {{"Acc", other}, {"Par", group}}).ErrNo, 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs where acc_Code = '103'")), 1);
  // A number wider than the parent's digits is refused.
  try {
    account({{"acc_parentkey", group}, {"acc_num", 100}, {"acc_name", "wide"}});
    ADD_FAILURE() << "three digits under a group of two";
  } catch (const EDbError& e) {
    // The message names the number and the parent's code, not the parent's key.
    EXPECT_TRUE(e.message().startsWith(QLatin1String("_TooManyAccNumDigits [100] under {1}"))) << e.message().toStdString();
  }
}

// A leaf named by voucher lines stays a leaf in its department.
TEST_P(VivURSrvDMTest, AnAccountWithLinesKeepsItsShapeAndDepartment) {
  const int art = voucher(1, 1, 1);
  // The line ties this leaf to a voucher of department 1. The second leaf has no line and serves
  // as the counterpart.
  line(art, leaf1, 1, 10, 0);
  const Client& c = clients[0];
  const Reply dept = request(c, 135, {{"Acc", leaf1}, {"DptFree", 0}, {"Dpt", 2}});
  EXPECT_TRUE(dept.ErrStr.contains(QLatin1String("_CantChangeDeptOfAccWithTrans"))) << dept.ErrStr.toStdString();
  // Without lines the same change goes through. It also leaves this leaf in department 2, which
  // the next request on the group runs into.
  ASSERT_EQ(request(c, 135, {{"Acc", leaf2}, {"DptFree", 0}, {"Dpt", 2}}).ErrNo, 0);
  // The group bound to department 1 refuses a child of department 2.
  const Reply parent = request(c, 135, {{"Acc", group}, {"DptFree", 0}, {"Dpt", 1}});
  // Either message will do: the group has one child with lines and one child in department 2, and
  // which rule speaks first is left open.
  EXPECT_TRUE(parent.ErrStr.contains(QLatin1String("_CantChangeDeptOfAccWithTrans")) ||
              parent.ErrStr.contains(QLatin1String("_AccDeptMismatch")));
  // The group is still free of a department, so the refused request wrote nothing.
  EXPECT_EQ(number(QStringLiteral("select acc_DeptFree from _Accs where acc_Key = ?"), {DbValue(group)}), 1);
  try {
    // The first list is the stored row and the second the change: digits for children from 0 to 2,
    // which would turn the leaf into a group.
    TRowRuleValues row(TUpdateKind::ukModify, {{QStringLiteral("acc_key"), leaf1}, {QStringLiteral("acc_childrendigitcount"), 0}},
                       {{QStringLiteral("acc_childrendigitcount"), 2}});
    bool applied = false;
    // The rule is called directly, without a client or a definition. It has to throw before the
    // row is written, so applied plays no part.
    AccTrees::Rule(AccTrees::Accs())->BeforeRow(*conn, row, applied);
    ADD_FAILURE() << "a leaf with lines became a group";
  } catch (const EDbError& e) {
    EXPECT_TRUE(e.message().contains(QLatin1String("_AccWithTransShouldBeLeaf")));
  }
}

// The order of lines is parsed into columns; anything else is refused.
TEST_P(VivURSrvDMTest, ReorderTakesOnlyColumnsAndTheDebitFirstExpression) {
  // The credit line stands first and the debit line second, so putting debits first has to change
  // the order.
  const int art = voucher(1, 1, 1);
  line(art, leaf1, 1, 0, 5);
  line(art, leaf2, 2, 7, 0);
  const Client& c = clients[1];
  // The expression gives 0 for the debit line and 1 for the credit line, so the debit of the
  // second leaf comes to place 1. Lines with equal values keep to tr_Order.
  ASSERT_EQ(request(c, 103, {{"OWS", 0}, {"Key", art}, {"Order", "(case when tr_Cre > 0 then 1 else 0 end), tr_Order"}}).ErrNo, 0);
  EXPECT_EQ(number(QStringLiteral("select tr_AccKey from _Transes where tr_ArtKey = ? and tr_Order = 1"), {DbValue(art)}), leaf2);
  // A column of the joined account with a direction: cash comes after bank's in the alphabet, so
  // descending puts the first leaf in front again.
  ASSERT_EQ(request(c, 103, {{"OWS", 0}, {"Key", art}, {"Order", "acc_Name desc"}}).ErrNo, 0);
  EXPECT_EQ(number(QStringLiteral("select tr_AccKey from _Transes where tr_ArtKey = ? and tr_Order = 1"), {DbValue(art)}), leaf1);
  // A second statement, a subquery, a column outside the permitted ones and a direction given
  // twice. Each has to fail in the parser.
  for (const char* bad : {"tr_Order; delete from _Arts", "(select 1)", "u_Password", "tr_Order desc desc"}) {
    const Reply r = request(c, 103, {{"OWS", 0}, {"Key", art}, {"Order", bad}});
    EXPECT_EQ(r.ErrNo, 1) << bad;
  }
  // The voucher is still there, so the text after the semicolon was not run.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 1);
}

// Lines added by a filter whose texts travel as values.
TEST_P(VivURSrvDMTest, MultiAddBindsTheFilterValues) {
  const int art = voucher(1, 1, 0);
  const Client& c = clients[0];
  // Only bank's contains k's, so one line is added. The apostrophe would end a quoted text if the
  // filter were pasted into the statement.
  ASSERT_EQ(request(c, 107, {{"OWS", 0}, {"Key", art}, {"Dept", 1}, {"Kind", 1}, {"NameSrch", "k's"}, {"Desc", "d"}}).ErrNo, 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)}), 1);
  // Without a search text both leaves get a line and the group gets none: the 1 line from before
  // plus 2 makes 3. The account that already had a line gets another.
  ASSERT_EQ(request(c, 107, {{"OWS", 0}, {"Key", art}, {"Dept", 1}, {"Kind", 0}}).ErrNo, 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)}), 3);
  // The target voucher is created within the argument list. The reply counts the three copied
  // lines.
  ASSERT_EQ(request(c, 106, {{"OWS", 0}, {"SKey", art}, {"DKey", voucher(2, 1, 0)}, {"Rvs", 1}}).Int("AddCnt"), 3);
  EXPECT_TRUE(request(c, 106, {{"OWS", 0}, {"SKey", art}, {"DKey", art}}).ErrStr.contains(QLatin1String("_CantCopyArtToSelf")));
}

// Totals: lines of one account and side become one total line; again is
// refused; untotalizing restores them.
TEST_P(VivURSrvDMTest, TotalsGroupLinesAndComeApart) {
  // Two debits on one account, 5 and 6, against one credit of 11 on the other.
  const int art = voucher(1, 1, 1);
  line(art, leaf1, 1, 5, 0);
  line(art, leaf1, 2, 6, 0);
  line(art, leaf2, 3, 0, 11);
  const Client& c = clients[1];
  ASSERT_EQ(request(c, 130, {{"AKey", art}, {"ACC", 0}}).ErrNo, 0);
  // The total line carries 5 + 6 = 11.
  EXPECT_EQ(number(QStringLiteral("select tr_Deb from _Transes where tr_TotalState = 1")), 11);
  // The two debits now hang under the total. The credit is alone on its account and side, so it
  // gets no parent.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ParentKey is not null")), 2);
  // Refused although ACC differs from the first call: it is the voucher's state that counts, and
  // totals of totals are not made.
  EXPECT_TRUE(request(c, 130, {{"AKey", art}, {"ACC", 1}}).ErrStr.contains(QLatin1String("_ArtIsAlreadyTotal")));
  ASSERT_EQ(request(c, 131, {{"AKey", art}, {"ACC", 0}}).ErrNo, 0);
  // The total line is gone and the three original lines remain, without a parent.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes")), 3);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ParentKey is not null")), 0);
}

// Deleting a voucher through the voucher definition frees the vouchers
// verified into it; a refused delete leaves them as they were.
TEST_P(VivURSrvDMTest, DeletingAVoucherReleasesItsSubVouchers) {
  // The values of a delta row follow the order of this list, so a change here has to be carried
  // over to the row below.
  const std::vector<TDefField> fields = {
      {"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
      {"art_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
      {"art_State", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
      {"art_InserterNum", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
      {"art_Version", TFieldType::ftInteger, dftInteger, pfInUpdate}};
  const QString dd = definition(108, QStringLiteral("_Arts"), fields);
  // The clerk is refused once his facility is gone; the administrator never is.
  {
    const Client& c = clients[1];
    const int master = voucher(1, 1, 1);
    const int sub = voucher(2, 1, 2);
    // Makes the second voucher a part of the first: it is verified, in state 2, and points to its
    // master.
    conn->execute(QStringLiteral("update _Arts set art_MstArtKey = ?, art_VerifierNum = ? where art_Key = ?"),
                  {DbValue(master), DbValue(meNum), DbValue(sub)});
    TDelta del;
    del.Columns = columns(fields);
    // Key, department, state, inserter and version as stored; the inserter was not set when the
    // voucher was made.
    del.Rows.push_back(deleted(1, {master, 1, 1, QVariant(), 0}));
    // Facility 107 is the one for this delete. The sub-voucher must keep its state and its master,
    // so releasing it and deleting the master succeed or fail together.
    withdraw(107);
    QStringList messages;
    EXPECT_NE(apply(c, dd, del, &messages), 0) << c.Name;
    EXPECT_EQ(state(sub), 2);
    EXPECT_EQ(number(QStringLiteral("select art_MstArtKey from _Arts where art_Key = ?"), {DbValue(sub)}), master);
    withdraw(1);
    messages.clear();
    // The same delta goes out again; a refused apply has not used it up.
    EXPECT_EQ(apply(c, dd, del, &messages), 0) << messages.join(QLatin1Char(' ')).toStdString();
    // The released voucher drops back from 2 to 1 and loses its link, so it can be verified again.
    EXPECT_EQ(state(sub), 1);
    EXPECT_TRUE(conn->scalar(QStringLiteral("select art_MstArtKey from _Arts where art_Key = ?"), {DbValue(sub)}).isNull());
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_Key = ?"), {DbValue(master)}), 0);
    conn->execute(QStringLiteral("delete from _Arts"));
  }
}

// The settings of the accounting database; a database without its row
// still answers with its name unknown and the last voucher date.
TEST_P(VivURSrvDMTest, SystemSettingsCarryTheAccountingAttributes) {
  const Client& c = clients[0];
  Reply r = request(c, 21);
  ASSERT_EQ(r.ErrNo, 0);
  EXPECT_EQ(r.Int("AccRDC"), 1);
  // There is no voucher yet, so the last date further down reads 0 as well, while the date of
  // final posting is absent because none is set.
  EXPECT_EQ(r.Attr("FDate"), QStringLiteral("0"));
  EXPECT_EQ(r.Attr("PDate"), QString());
  EXPECT_EQ(r.Attr("LDate"), QStringLiteral("0"));
  voucher(1, 1, 1, EncodeDate(2024, 6, 1));
  // Takes away the settings row but leaves the voucher, to tell apart what the reply reads from
  // each.
  conn->execute(QStringLiteral("delete from _orva_SysInf"));
  r = request(c, 21);
  ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
  EXPECT_EQ(r.Attr("CName"), QString::fromLatin1(SUnknownDatabase));
  // The last date comes from the vouchers and survives the missing row; AccRDC comes from the row
  // and is empty.
  EXPECT_EQ(GetXMLAttrFloat(r.Root(), QStringLiteral("LDate")), EncodeDate(2024, 6, 1));
  EXPECT_EQ(r.Attr("AccRDC"), QString());
}

// Stored instances of the classes the module knows need their facility.
TEST_P(VivURSrvDMTest, InstanceClassesNeedTheirFacility) {
  // A module between calls holds no rights.
  TVivURSrvDM dm(db->server(), db->name(), *sessions);
  struct Case {
    const char* Class;
    // An unknown class is refused as unknown. The two known ones get as far as the check of rights
    // and fail there, since the module serves no request and so has no user.
    const char* Refusal;
  } cases[] = {{"TOther", SUnknownInstanceClass}, {"TTBLCptDef", SAccessLevelError}, {"TWTRImpDef", SAccessLevelError}};
  for (const Case& k : cases) {
    try {
      // Called on the module itself, so no session stands in between.
      dm.CheckInstanceClassRight(QString::fromLatin1(k.Class));
      ADD_FAILURE() << k.Class;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(k.Refusal)) << k.Class;
    }
  }
}

// Vouchers the user's denials name come back without lines and with the
// description that says so, in the voucher and the voucher list.
TEST_P(VivURSrvDMTest, DeniedVouchersComeBackEmpty) {
  const int shown = voucher(1, 1, 1), hidden = voucher(2, 1, 1);
  line(shown, leaf1, 1, 5, 0);
  line(hidden, leaf1, 1, 6, 0);
  // Both vouchers get the same text, so the difference in the replies can only come from the
  // denial.
  conn->execute(QStringLiteral("update _Arts set art_Desc = 'secret'"));
  // The denial consists of the user, the list's id 101 and the key of the voucher.
  conn->execute(QStringLiteral("insert into _UsersDenyList (dl_UserNum, dl_Id, dl_Data) values (?, 101, ?)"), {DbValue(clerkNum), DbValue(hidden)});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  // The voucher and the voucher list are separate definitions, and both have to hide it.
  for (int ddId : {108, 182}) {
    // The definition travels with the fetch: the header as the master and its lines as a nested
    // set tied by tr_ArtKey. Ordering by art_Num puts the permitted voucher in row 0 and the
    // denied one in row 1.
    QString owner = QStringLiteral(
                        "<RQST _Sid=\"%1\"><DD DDId=\"%2\"><DSD IDX=\"0\" DSName=\"ArtDS\" TableName=\"_Arts\" OrderByClause=\"art_Num\"><FDS>"
                        "<FD FieldName=\"art_Key\" DataType=\"2\" ProviderFlags=\"7\"/>"
                        "<FD FieldName=\"art_Desc\" DataType=\"1\" Size=\"255\" ProviderFlags=\"3\"/></FDS>"
                        "<DSDS><DSD IDX=\"0\" DSName=\"TransesDS\" TableName=\"_Transes\" OrderByClause=\"tr_Order\"><FDS>"
                        "<FD FieldName=\"tr_Key\" DataType=\"2\" ProviderFlags=\"7\"/>"
                        "<FD FieldName=\"tr_ArtKey\" DataType=\"2\" MasterFieldName=\"art_Key\" ProviderFlags=\"3\"/>"
                        "</FDS></DSD></DSDS></DSD></DD></RQST>")
                        .arg(clients[1].Sid)
                        .arg(ddId);
    int recs = 0;
    QByteArray params;
    const TPacketTable t =
        TPacketTable::Decode(clients[1].Server->AS_GetRecords(QString::fromLatin1(TheDSPName), -1, recs, 0, QString(), params, owner));
    // The denied voucher is emptied and not left out, so the client still sees two rows.
    ASSERT_EQ(t.RowCount(), 2) << ddId;
    const int desc = t.IndexOf(QStringLiteral("art_Desc")), lines = t.IndexOf(QStringLiteral("TransesDS"));
    EXPECT_EQ(t.Value(0, desc).toString(), QStringLiteral("secret")) << ddId;
    EXPECT_EQ(t.DetailCount(0, lines), 1) << ddId;
    EXPECT_EQ(t.Value(1, desc).toString(), QString::fromUtf8(SDeniedArtDesc)) << ddId;
    // The lines are withheld as well as the text; the voucher does have a line in the database.
    EXPECT_EQ(t.DetailCount(1, lines), 0) << ddId;
  }
}

// Automatic vouchers need a user record: an administrator without one is
// refused though the unrestricted mark gives him the facility.
TEST_P(VivURSrvDMTest, AutomaticVouchersNeedAUserRecord) {
  TServerCaller admin;
  // A uid of its own, without a row in _Users. His rights come from group 0 alone.
  admin.Uid = getuid() + 31;
  admin.UserName = QStringLiteral("admin");
  admin.GroupIds = {0};
  TestEndpoint adminEndpoint(admin, [this]() -> std::unique_ptr<TServerModule> { return makeModule(); });
  auto server = adminEndpoint.Connect();
  // He has no user number, so the client is given -1.
  const Client c{"administrator", server.get(), login(*server), -1};
  // The login works without a record. The refusal below therefore belongs to request 129 and not
  // to the session.
  ASSERT_GT(c.Sid, 0);
  EXPECT_EQ(request(c, 129).ErrStr, kAccessError);
  // A user with a record reaches the builder, which refuses a request (with
  // the voucher's date) without its source of lines.
  EXPECT_EQ(request(clients[1], 129, {{"Date", double(EncodeDate(2024, 12, 29))}}).ErrStr, QString::fromLatin1(SAutoArtBadSource));
}

// The login reply carries the accounting settings, and 116 a voucher's date.
TEST_P(VivURSrvDMTest, LoginCarriesTheSettingsAnd116TheDate) {
  // Sent with call and not with request, since there is no session yet whose id could be added.
  const Reply r = call(*http, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>")
                                  .arg(db->name()));
  ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
  // Root accounts have one digit and root details two, which shows in codes such as 1 for an
  // account and 01 for a detail.
  EXPECT_EQ(r.Int("AccRDC"), 1);
  EXPECT_EQ(r.Int("DetRDC"), 2);
  EXPECT_EQ(GetXMLAttrFloat(r.Root(), QStringLiteral("SDate")), EncodeDate(2024, 1, 1));
  const int art = voucher(1, 1, 1, EncodeDate(2024, 4, 5));
  EXPECT_EQ(GetXMLAttrFloat(request(clients[1], 116, {{"Key", art}}).Root(), QStringLiteral("Date")), EncodeDate(2024, 4, 5));
  // The next key has no voucher behind it, and the answer is a message for the user.
  EXPECT_EQ(request(clients[1], 116, {{"Key", art + 1}}).ErrStr, QString::fromUtf8(SArtNotFoundByOther));
}

// The payroll-aware definition providers read one kind and one payroll
// transaction kind, with the program's code; a kind the user may not use is
// refused.
TEST_P(VivURSrvDMTest, PayrollAwareDefinitionProviders) {
  conn->execute(QStringLiteral("insert into _WOtherPrgs (op_Code, op_Name) values (7, 'prg')"));
  const int prg = number(QStringLiteral("select op_Key from _WOtherPrgs"));
  // Both rows are of kind 107. The first has a program and no transaction kind, the second has
  // transaction kind 3 and no program, so each query below can match only one of them.
  conn->execute(QStringLiteral("insert into _FormDef (fd_Order, fd_Kind, fd_Name, fd_PrgKey, fd_WTransKindKey) values (1, 107, 'a', ?, null), "
                               "(2, 107, 'b', null, 3)"),
                {DbValue(prg)});
  // Reads through a named provider with both parameters packed by name. The owner text only
  // carries the session.
  auto read = [&](const char* provider, int kind, int transKind) {
    TPacketTable t;
    QString owner = QStringLiteral("<RQST _Sid=\"%1\"/>").arg(clients[1].Sid);
    int recs = 0;
    TPackedValue k{QStringLiteral("AKind"), TFieldType::ftInteger, 0, kind};
    TPackedValue tk{QStringLiteral("ATransKindKey"), TFieldType::ftInteger, 0, transKind};
    QByteArray params = PackValues({k, tk});
    t = TPacketTable::Decode(clients[1].Server->AS_GetRecords(QString::fromLatin1(provider), -1, recs, 0, QString(), params, owner));
    return t;
  };
  // A transaction kind of 0 stands for rows that have none, so the first row comes back and the
  // second does not.
  TPacketTable plain = read("WZfdDP", 107, 0);
  ASSERT_EQ(plain.RowCount(), 1);
  EXPECT_EQ(plain.Value(0, plain.IndexOf(QStringLiteral("fd_Name"))).toString(), QStringLiteral("a"));
  // With 3 the choice is the other way round: the row without a transaction kind is left out.
  TPacketTable joined = read("WMstZfdDP", 107, 3);
  ASSERT_EQ(joined.RowCount(), 1);
  EXPECT_EQ(joined.Value(0, joined.IndexOf(QStringLiteral("fd_Name"))).toString(), QStringLiteral("b"));
  joined = read("WMstZfdDP", 107, 0);
  ASSERT_EQ(joined.RowCount(), 1);
  // The joined column is made of the program's code in brackets and its name.
  EXPECT_EQ(joined.Value(0, joined.IndexOf(QStringLiteral("fd_PrgCodeName"))).toString(), QStringLiteral("(7)  prg"));
  // No rows were stored for these two, so the answer has to be an empty packet that still decodes,
  // and not an error.
  EXPECT_EQ(read("WZpdDP", 107, 0).RowCount(), 0);
  EXPECT_EQ(read("WMDDP", 107, 0).RowCount(), 0);
}

// Goods-set lines are reordered by the same rules: without facility 409
// nothing moves; with it the set's lines take the asked order.
TEST_P(VivURSrvDMTest, GoodsSetReorderNeedsItsFacility) {
  // Code 2 is stored first, so its key is the smaller one and an order by key cannot be mistaken
  // for an order by code.
  conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('2', 'b')"));
  conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('1', 'a')"));
  conn->execute(QStringLiteral("insert into _MatSets (ms_Name) values ('s')"));
  const int set = conn->scalar(QStringLiteral("select max(ms_Key) from _MatSets")).toInt();
  // The lines start in the reverse of the code order: code 2 at place 1 and code 1 at place 2.
  // Ordering by mat_Code therefore has to swap them.
  conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Order) select ?, mat_Key, "
                               "case when mat_Code = '2' then 1 else 2 end from _Mats"),
                {DbValue(set)});
  // Scalar takes the first row of the ordered result, so this gives the code of the line in first
  // place.
  const QString firstCode =
      QStringLiteral("select mat_Code from _MatSetLines inner join _Mats on msl_MatKey = mat_Key order by msl_Order");
  withdraw(409);
  EXPECT_EQ(request(clients[1], 173, {{"Key", set}, {"Order", "mat_Code"}}).ErrStr, kAccessError);
  // Still the starting order, so the refused request moved nothing.
  EXPECT_EQ(conn->scalar(firstCode).toString(), QStringLiteral("2"));
  withdraw(1);
  EXPECT_EQ(request(clients[1], 173, {{"Key", set}, {"Order", "mat_Code"}}).ErrNo, 0);
  EXPECT_EQ(conn->scalar(firstCode).toString(), QStringLiteral("1"));
  // Renumbered 1024 apart, so that the editor can put lines between.
  EXPECT_EQ(conn->scalar(QStringLiteral("select max(msl_Order) from _MatSetLines")).toInt(), 2048);
}

// A change of an account is judged on the stored row: a client that
// claims the account is of its own department changes nothing.
TEST_P(VivURSrvDMTest, AccountChangesAreJudgedOnTheStoredRow) {
  // Bound to department 2, while the clerk works in 1.
  const int bound = account({{"acc_num", 3}, {"acc_name", "other dept"}, {"acc_deptfree", 0}, {"acc_dept", 2}});
  const std::vector<TDefField> fields = {{"acc_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
                                         {"acc_Name", TFieldType::ftWideString, dftWideString, pfInUpdate},
                                         {"acc_DeptFree", TFieldType::ftInteger, dftInteger, pfInUpdate},
                                         {"acc_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate}};
  const QString dd = definition(103, QStringLiteral("_Accs"), fields);
  // Without 162 the clerk may change only accounts of his own departments.
  withdraw(162);
  TDelta change;
  change.Columns = columns(fields);
  // The old values claim department 1 although 2 is stored. The single change is column 1, the
  // name.
  change.Rows.push_back(modified(1, {bound, QStringLiteral("other dept"), 0, 1}, {{1, QStringLiteral("renamed")}}));
  QStringList messages;
  EXPECT_NE(apply(clients[1], dd, change, &messages), 0);
  EXPECT_EQ(text(QStringLiteral("select acc_Name from _Accs where acc_Key = ?"), {DbValue(bound)}), QStringLiteral("other dept"));
  // An account of his own department he may rename.
  conn->execute(QStringLiteral("update _Accs set acc_DeptFree = 0, acc_Dept = 1 where acc_Key = ?"), {DbValue(bound)});
  // The same row is sent as before. Only the stored department has changed in between, so that
  // alone turns the refusal into a success.
  TDelta own;
  own.Columns = columns(fields);
  own.Rows.push_back(modified(1, {bound, QStringLiteral("other dept"), 0, 1}, {{1, QStringLiteral("renamed")}}));
  messages.clear();
  EXPECT_EQ(apply(clients[1], dd, own, &messages), 0) << messages.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(text(QStringLiteral("select acc_Name from _Accs where acc_Key = ?"), {DbValue(bound)}), QStringLiteral("renamed"));
}

// A new account written through the accounts definition gets its code and
// level from the write path.
TEST_P(VivURSrvDMTest, AccountsWrittenByClientsGetTheirCodes) {
  const std::vector<TDefField> fields = {{"acc_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
                                         {"acc_ParentKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
                                         {"acc_Num", TFieldType::ftInteger, dftInteger, pfInUpdate},
                                         {"acc_Name", TFieldType::ftWideString, dftWideString, pfInUpdate},
                                         {"acc_Code", TFieldType::ftWideString, dftWideString, pfInUpdate},
                                         {"acc_Level", TFieldType::ftInteger, dftInteger, pfInUpdate}};
  const QString dd = definition(103, QStringLiteral("_Accs"), fields);
  TDelta add;
  add.Columns = columns(fields);
  // Number 7 under the group, with a made-up code and level 9 sent along. The write path must
  // replace both.
  add.Rows.push_back(inserted(1, {QVariant(), group, 7, QStringLiteral("new"), QStringLiteral("forged"), 9}));
  QStringList messages;
  ASSERT_EQ(apply(clients[1], dd, add, &messages), 0) << messages.join(QLatin1Char(' ')).toStdString();
  // Searching by 107 checks the code, and the value read checks the level: the group is level 1
  // and its child level 2.
  EXPECT_EQ(number(QStringLiteral("select acc_Level from _Accs where acc_Code = '107'")), 2);
  TDelta wide;
  wide.Columns = columns(fields);
  // 123 needs three digits where the group has two, the same limit that AccTrees keeps for its own
  // inserts.
  wide.Rows.push_back(inserted(1, {QVariant(), group, 123, QStringLiteral("wide"), QVariant(), QVariant()}));
  messages.clear();
  EXPECT_NE(apply(clients[1], dd, wide, &messages), 0);
  EXPECT_TRUE(messages.join(QLatin1Char(' ')).contains(QLatin1String("_TooManyAccNumDigits"))) << messages.join(QLatin1Char(' ')).toStdString();
  // The refused row leaves nothing behind, not even an account without a code.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs where acc_Name = 'wide'")), 0);
}

// Detail trees: class shared with the parent, copies, department settings,
// settings copied down and trees built from the other tree.
TEST_P(VivURSrvDMTest, DetailTreeRequests) {
  // Two groups of different classes and different widths, so that a move shows in the class and in
  // the code.
  const int people = detail({{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}, {"det_kind", 1}});
  const int ali = detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "ali"}, {"det_kind", 1}});
  const int firms = detail({{"det_num", 11}, {"det_name", "firms"}, {"det_childrendigitcount", 3}, {"det_kind", 2}});
  try {
    // A child must have the class of its parent; this one has 2 under a group of class 1.
    detail({{"det_parentkey", people}, {"det_num", 2}, {"det_name", "x"}, {"det_kind", 2}});
    ADD_FAILURE() << "a child of another class";
  } catch (const EDbError& e) {
    // The message gives the class that was sent and the parent's code.
    EXPECT_EQ(e.message(), QStringLiteral("_KindMismatchWithParant [2] - under {10}"));
  }
  const Client& c = clients[1];
  // A move takes the class of the group it goes to, and back.
  ASSERT_EQ(request(c, 137, {{"Det", ali}, {"Par", firms}}).ErrNo, 0);
  // Under the second group the child is written with three digits, 11 and 001, and its class has
  // become 2.
  EXPECT_EQ(number(QStringLiteral("select det_Kind from _Dets where det_Code = '11001'")), 2);
  ASSERT_EQ(request(c, 137, {{"Det", ali}, {"Par", people}}).ErrNo, 0);
  // Back under the first group the code is again 10 and 01, and the class is 1.
  EXPECT_EQ(number(QStringLiteral("select det_Kind from _Dets where det_Code = '1001'")), 1);
  // Copied under the parent it already has, so number 1 is taken and the copy becomes 2, with the
  // code 1002.
  ASSERT_EQ(request(c, 138, {{"Det", ali}, {"Par", people}}).ErrNo, 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Dets where det_Code = '1002'")), 1);
  ASSERT_EQ(request(c, 140, {{"Det", people}, {"DptFree", 0}, {"Dpt", 2}}).ErrNo, 0);
  // The group, its child and the copy: the setting goes to the whole subtree and not only to the
  // row named.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Dets where det_Dept = 2")), 3);
  // Set on the group alone by SQL, so the count of 3 afterwards shows that request 141 carried it
  // down to both children.
  conn->execute(QStringLiteral("update _Dets set det_TransCtrl = 3 where det_Key = ?"), {DbValue(people)});
  ASSERT_EQ(request(c, 141, {{"Det", people}, {"Ctrl", 1}}).ErrNo, 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Dets where det_TransCtrl = 3")), 3);
  // The leaves of the account group become details under "firms", and back.
  ASSERT_EQ(request(c, 152, {{"AKey", group}, {"DKey", firms}}).ErrNo, 0);
  // The two leaves take the class of the group they are put under, and their numbers 1 and 2 are
  // written with that group's three digits.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Dets where det_ParentKey = ? and det_Kind = 2"), {DbValue(firms)}), 2);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Dets where det_Code = '11002'")), 1);
  ASSERT_EQ(request(c, 151, {{"AKey", group}, {"DKey", people}}).ErrNo, 0);
  // Number 1 is used under the group already; number 2 (the copy) is new.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs where acc_ParentKey = ?"), {DbValue(group)}), 2);
  // One request on the group is enough: no row of class 1 is left, neither the child nor the copy.
  // The rows under the other group are of class 2 and do not count here.
  ASSERT_EQ(request(c, 139, {{"Det", people}}).ErrNo, 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Dets where det_Kind = 1")), 0);
}

// The tree rows' facilities are the server's: a client that skips its own
// checks cannot open a main class without 173, rename without 179 or 150,
// or change a general account without 145.
TEST_P(VivURSrvDMTest, TreeRowRightsHoldWithoutTheClientsChecks) {
  const int people = detail({{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}, {"det_kind", 1}});
  const int ali = detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "ali"}, {"det_kind", 1}});
  const std::vector<TDefField> detFields = {{"det_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
                                            {"det_ParentKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
                                            {"det_Num", TFieldType::ftInteger, dftInteger, pfInUpdate},
                                            {"det_Name", TFieldType::ftWideString, dftWideString, pfInUpdate},
                                            {"det_DeptFree", TFieldType::ftInteger, dftInteger, pfInUpdate}};
  const std::vector<TDefField> accFields = {{"acc_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
                                            {"acc_Name", TFieldType::ftWideString, dftWideString, pfInUpdate},
                                            {"acc_TransCtrl", TFieldType::ftInteger, dftInteger, pfInUpdate}};
  const QString dets = definition(104, QStringLiteral("_Dets"), detFields);
  const QString accs = definition(103, QStringLiteral("_Accs"), accFields);
  // One attempted write: the facility taken away, the definition and its columns, the row, and a
  // query that tells whether the row was written.
  struct Case {
    const char* what;
    int withdrawn;
    // Points at one of the two definitions above, which outlive the table.
    const QString* dd;
    std::vector<TDefField> fields;
    TDeltaRow row;
    QString check;  // a count that stays 0 when refused and becomes 1 when written
  };
  // The first row has no parent, which makes it a main class. The others change one column by its
  // place in the list: 3 is the detail's name, 1 the account's name and 2 its acc_TransCtrl.
  const Case cases[] = {
      {"main class without 173", 173, &dets, detFields, inserted(1, {QVariant(), QVariant(), 20, QStringLiteral("firms"), 1}),
       QStringLiteral("select count(*) from _Dets where det_Name = 'firms'")},
      {"detail renamed without 179", 179, &dets, detFields,
       modified(1, {ali, people, 1, QStringLiteral("ali"), 1}, {{3, QStringLiteral("reza")}}),
       QStringLiteral("select count(*) from _Dets where det_Name = 'reza'")},
      {"account renamed without 150", 150, &accs, accFields,
       modified(1, {leaf1, QStringLiteral("cash"), 0}, {{1, QStringLiteral("till")}}),
       QStringLiteral("select count(*) from _Accs where acc_Name = 'till'")},
      {"general account changed without 145", 145, &accs, accFields,
       modified(1, {leaf1, QStringLiteral("cash"), 0}, {{2, 1}}),
       QStringLiteral("select count(*) from _Accs where acc_TransCtrl = 1")},
  };
  const Client& clerk = clients[1];
  for (const Case& c : cases) {
    withdraw(c.withdrawn);
    // Built once for both attempts, so the facility is the only thing that differs between the
    // refusal and the success.
    TDelta delta;
    delta.Columns = columns(c.fields);
    delta.Rows.push_back(c.row);
    QStringList messages;
    EXPECT_NE(apply(clerk, *c.dd, delta, &messages), 0) << c.what;
    EXPECT_EQ(number(c.check), 0) << c.what;
    // The success matters as much as the refusal: it shows that the row itself was good. The
    // changes stay, so in the last case the account is already called till while the row still
    // gives cash as its old name; only the key is marked pfInWhere, so this does not get in the
    // way.
    withdraw(1);
    messages.clear();
    EXPECT_EQ(apply(clerk, *c.dd, delta, &messages), 0) << c.what << messages.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(number(c.check), 1) << c.what;
  }
}

// Copies keep the standard descriptions whole; renumbering under the
// unique number index gives the children 1, 2, 3 in code order.
TEST_P(VivURSrvDMTest, CopyKeepsLongDescriptionsAndRenumberingClosesGaps) {
  // One character more than 65535, so a copy through a field with a 16-bit length would be cut.
  const QString descs(65536, QLatin1Char('d'));
  conn->execute(QStringLiteral("update _Accs set acc_StdDescs = ? where acc_Key = ?"), {DbValue(descs), DbValue(leaf1)});
  const int other = account({{"acc_num", 2}, {"acc_name", "other group"}, {"acc_childrendigitcount", 2}});
  const Client& clerk = clients[1];
  // Std asks for the descriptions to be copied too. The copy is number 1 under code 2, hence 201.
  ASSERT_EQ(request(clerk, 133, {{"Acc", leaf1}, {"Par", other}, {"Std", "1"}}).ErrNo, 0);
  EXPECT_EQ(text(QStringLiteral("select acc_StdDescs from _Accs where acc_Code = '201'")), descs);
  const int people = detail({{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}, {"det_kind", 1}});
  const int ali = detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "ali"}, {"det_kind", 1}});
  conn->execute(QStringLiteral("update _Dets set det_StdDescs = ? where det_Key = ?"), {DbValue(descs), DbValue(ali)});
  // Par -1 puts the copy at the root. Root details have two digits, so number 1 becomes 01.
  ASSERT_EQ(request(clerk, 138, {{"Det", ali}, {"Par", -1}, {"Std", "1"}}).ErrNo, 0);
  EXPECT_EQ(text(QStringLiteral("select det_StdDescs from _Dets where det_Code = '01'")), descs);

  const int parent = account({{"acc_num", 3}, {"acc_name", "renumbered"}, {"acc_childrendigitcount", 2}});
  std::map<int, int> keyOf;
  // Created in the order 5, 3, 9, so numbering by key would give another result than numbering by
  // code.
  for (int num : {5, 3, 9})
    keyOf[num] = account({{"acc_parentkey", parent}, {"acc_num", num}, {"acc_name", QStringLiteral("n%1").arg(num)}});
  ASSERT_EQ(request(clerk, 235, {{"PKey", parent}, {"StNum", 1}}).ErrNo, 0);
  // 3 becomes 1, 5 becomes 2 and 9 becomes 3. At the start 3 is still held by another child, so
  // the numbers cannot be written in just any order under the unique index.
  const std::map<int, QString> codes{{3, QStringLiteral("301")}, {5, QStringLiteral("302")}, {9, QStringLiteral("303")}};
  for (const auto& [num, newCode] : codes)
    EXPECT_EQ(code(keyOf[num]), newCode) << num;
}

// A voucher moves past its neighbour of the same date; the departments
// are those of the stored vouchers.
TEST_P(VivURSrvDMTest, MoveSwapsNumbersWithTheNeighbour) {
  // The first two share a date but not a department; the third is a day later.
  const int first = voucher(1, 1, 1), second = voucher(2, 2, 1), third = voucher(3, 1, 1, EncodeDate(2024, 3, 2));
  const Client& clerk = clients[1];
  withdraw(134);
  // The client claims that both vouchers are of department 1, but the neighbour is stored in 2, so
  // without facility 134 the move is refused.
  EXPECT_EQ(request(clerk, 112, {{"OWS", 0}, {"Key", first}, {"Up", 0}, {"SrcDept", 1}, {"DstDept", 1}}).ErrStr, kAccessError);
  withdraw(1);
  ASSERT_EQ(request(clerk, 112, {{"OWS", 0}, {"Key", first}, {"Up", 0}}).ErrNo, 0);
  // Up 0 moves towards the higher number: the two vouchers exchange 1 and 2.
  EXPECT_EQ(number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(first)}), 2);
  EXPECT_EQ(number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(second)}), 1);
  // The same voucher again, now number 2. Its next neighbour is dated a day later, and passing it
  // would break the order by date.
  const Reply r = request(clerk, 112, {{"OWS", 0}, {"Key", first}, {"Up", 0}});
  EXPECT_TRUE(r.ErrStr.contains(QLatin1String("_MoveArtDateMismatch"))) << r.ErrStr.toStdString();
  // The neighbour keeps its number, so the refused move did not stop halfway.
  EXPECT_EQ(number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(third)}), 3);
}

// vivur-server answers 114, final posting, with facility 121 as the
// in-process server does.
TEST_P(VivURSrvDMTest, RemoteServerFinalPostsWithItsFacility) {
  // The endpoint is given the same account as the clerk, so his user row, and with it withdraw,
  // applies to this server too.
  TServerCaller clerk;
  clerk.Uid = clerkToken().Uid;
  clerk.UserName = clerkToken().UserName;
  clerk.GroupIds = clerkToken().GroupIds;
  TestEndpoint remote(clerk, [this]() -> std::unique_ptr<TServerModule> {
    auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
    m->ListsEveryDatabase = true;
    // The requests of vivur-server are registered on top of those the module already has; the
    // factory does it for each module it builds.
    RegisterRemoteRequests(*m);
    return m;
  });
  auto server = remote.Connect();
  const Client c{"vivur-server", server.get(), login(*server), clerkNum};
  const double day = EncodeDate(2024, 3, 1);
  withdraw(121);
  EXPECT_EQ(request(c, 114, {{"Date", day}}).ErrStr, kAccessError);
  withdraw(1);
  // There is no voucher yet, so nothing stands in the way of closing the period.
  ASSERT_EQ(request(c, 114, {{"Date", day}}).ErrNo, 0);
  EXPECT_EQ(text(QStringLiteral("select orvsys_PostedDate from _orva_SysInf")).left(10), QStringLiteral("2024-03-01"));
  // Clears the date so that the null check at the end can show that the refused attempt wrote
  // nothing.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_PostedDate = null"));
  // Dated on the very day of the posting and in state 1. The day itself belongs to the period, so
  // this one voucher stops it.
  voucher(1, 1, 1);
  EXPECT_TRUE(request(c, 114, {{"Date", day}}).ErrStr.contains(QLatin1String("_NonPostedArtExistsBeforePostedDate")));
  EXPECT_TRUE(conn->scalar(QStringLiteral("select orvsys_PostedDate from _orva_SysInf")).isNull());
}

// vivur-server answers 326: the pattern and tags of several accounts, all
// or nothing, with 1242, the accounts' rights and every value checked.
TEST_P(VivURSrvDMTest, RemoteServerSetsPatternAndTagsOfAccounts) {
  TServerCaller clerk;
  clerk.Uid = clerkToken().Uid;
  clerk.UserName = clerkToken().UserName;
  clerk.GroupIds = clerkToken().GroupIds;
  TestEndpoint remote(clerk, [this]() -> std::unique_ptr<TServerModule> {
    auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
    RegisterRemoteRequests(*m);
    return m;
  });
  auto server = remote.Connect();
  const Client c{"vivur-server", server.get(), login(*server), clerkNum};
  conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name) values (1, 'sales')"));
  const int pat = number(QStringLiteral("select ap_Key from _AccGovPats"));
  const int third = account({{"acc_parentkey", group}, {"acc_num", 3}, {"acc_name", "third"}});
  // Gives every account, the group and its three leaves, known tags, so that a change, a clearing
  // and an untouched value can be told apart.
  conn->execute(QStringLiteral("update _Accs set acc_Tag2 = 7, acc_Tag3 = 8"));
  const QString keys = QStringLiteral("%1,%2,%3").arg(leaf1).arg(leaf2).arg(third);
  using Attrs = std::vector<std::pair<const char*, QVariant>>;
  // Covers three cases at once: Tag1 is set to 5, Tag2 is cleared by -2, and Tag3 is not named and
  // must stay.
  const Attrs good{{"Keys", keys}, {"PatKey", pat}, {"Tag1", 5}, {"Tag2", -2}};
  // Two signs that nothing was written: no account has a pattern or a Tag1, and all 4 still have 7
  // in Tag2.
  auto unchanged = [&](const char* what) {
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs where acc_GovPatKey is not null or acc_Tag1 is not null")), 0)
        << what;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs where acc_Tag2 = 7")), 4) << what;
  };
  // Bad values are refused before anything is written.
  const std::pair<const char*, Attrs> bad[] = {
      {"a key that is no number", {{"Keys", QStringLiteral("%1,1 or 1=1").arg(leaf1)}, {"PatKey", pat}}},
      {"a key of 0", {{"Keys", QStringLiteral("%1,0").arg(leaf1)}, {"PatKey", pat}}},
      {"a negative key", {{"Keys", QStringLiteral("-%1").arg(leaf1)}, {"PatKey", pat}}},
      {"no keys", {{"Keys", QString()}, {"PatKey", pat}}},
      {"an unknown account", {{"Keys", QStringLiteral("%1,99999").arg(leaf1)}, {"PatKey", pat}}},
      {"an unknown pattern", {{"Keys", keys}, {"PatKey", pat + 100}}},
      {"a tag value of -1", {{"Keys", keys}, {"PatKey", pat}, {"Tag4", -1}}},
      {"a tag value that is no number", {{"Keys", keys}, {"PatKey", pat}, {"Tag4", "x"}}},
  };
  // Several of these lists begin with a good key. A server that wrote account by account would
  // have changed that one before meeting the bad value, and unchanged would find it.
  for (const auto& [what, attrs] : bad) {
    const Reply r = request(c, 326, attrs);
    EXPECT_NE(r.ErrNo, 0) << what;
    unchanged(what);
  }
  // Without 1242, or without the rights over one of the accounts.
  withdraw(1242);
  EXPECT_EQ(request(c, 326, good).ErrStr, kAccessError);
  unchanged("without 1242");
  // Gives 1242 back and takes 162 away, so the refusal now comes from the accounts. Only the third
  // is bound to department 2, yet the other two must not be written either.
  withdraw(162);
  conn->execute(QStringLiteral("update _Accs set acc_DeptFree = 0, acc_Dept = 2 where acc_Key = ?"), {DbValue(third)});
  EXPECT_EQ(request(c, 326, good).ErrStr, kAccessError);
  unchanged("another department's account");
  // With both facilities back the request that was refused twice succeeds, though the third
  // account is still in department 2.
  withdraw(1);
  const Reply r = request(c, 326, good);
  ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
  for (int key : {leaf1, leaf2, third}) {
    auto row = conn->query(QStringLiteral("select acc_GovPatKey, acc_Tag1, acc_Tag2, acc_Tag3 from _Accs where acc_Key = ?"),
                           {DbValue(key)});
    ASSERT_TRUE(row->next());
    EXPECT_EQ(row->value(0).toInt(), pat);
    EXPECT_EQ(row->value(1).toInt(), 5);
    // -2 stores null. It is thus a command and not a value, while -1 in the list above is refused.
    EXPECT_TRUE(row->isNull(2));
    EXPECT_EQ(row->value(3).toInt(), 8);  // absent: left as it was
  }
  // Exactly the three accounts named; the group above them gets no pattern.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs where acc_GovPatKey is not null")), 3);
}

// The in-process module lists only its own database; vivur-server every
// information system. Both offer the five software kinds.
TEST_P(VivURSrvDMTest, DatabaseListAndSoftwareKinds) {
  TVivURSrvDM local(db->server(), db->name(), *sessions);
  TLocalBroker localBroker(local);
  const QString listed = QStringLiteral("DBS/DB[@DBName='%1']").arg(db->name());
  EXPECT_TRUE(call(localBroker, QStringLiteral("<_RQST ReqNo=\"8\"/>")).Root().selectSingleNode(listed).isNull());
  TVivURSrvDM remote(db->server(), db->name(), *sessions);
  // The two modules are built alike. This flag alone decides whether the answer to request 8 has
  // an entry for the test's database.
  remote.ListsEveryDatabase = true;
  TLocalBroker remoteBroker(remote);
  EXPECT_FALSE(call(remoteBroker, QStringLiteral("<_RQST ReqNo=\"8\"/>")).Root().selectSingleNode(listed).isNull());

  // The kinds are put into the session table that both modules share, so the module built before
  // this call answers with them too.
  TVivURSrvDM::RegisterSoftwareKinds(*sessions);
  const Reply kinds = call(localBroker, QStringLiteral("<_RQST ReqNo=\"3\" Id=\"1\"/>"));
  const auto sws = kinds.Root().selectNodes(QStringLiteral("SWS/SW"));
  ASSERT_EQ(sws.size(), 5);
  // The entries come in the order of their index, from 0 to 4, so a client may go by position.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(GetXMLAttrInt(sws[k], QStringLiteral("Idx")), k);
    EXPECT_EQ(GetXMLAttrInt(sws[k], QStringLiteral("AppKind")), 3);
  }
  EXPECT_EQ(TVivURSrvDM::GetSWName(4), QString::fromUtf8("دستمزد"));
  // An index beyond the five kinds has no name of its own and gets the name of the system.
  EXPECT_EQ(TVivURSrvDM::GetSWName(9), QString::fromUtf8(SSystemSWName));
}

// The user record names the user's default inventory and servicing centres.
TEST_P(VivURSrvDMTest, UserRecordNamesTheDefaultCentres) {
  // Two centres that differ in their roles, 1 and 32.
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values ('01', 1, 'store', 1), ('02', 2, 'service', 32)"));
  const int store = number(QStringLiteral("select ic_Key from _InvCenters where ic_Num = 1"));
  const int service = number(QStringLiteral("select ic_Key from _InvCenters where ic_Num = 2"));
  Reply r = request(clients[1], 11);
  // No centre is assigned yet, so the attribute is empty.
  EXPECT_EQ(r.Attr("UDIC"), QString());
  // Both centres are marked as default and as default servicer. The marks alone therefore cannot
  // decide; the centre's roles must pick one for each attribute.
  conn->execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey, ui_IsDefault, ui_IsDefServicer) values (?, ?, 1, 1), (?, ?, 1, 1)"),
                {DbValue(clerkNum), DbValue(store), DbValue(clerkNum), DbValue(service)});
  r = request(clients[1], 11);
  EXPECT_EQ(r.Int("UDIC"), store);
  EXPECT_EQ(r.Int("UDSrvcr"), service);
}

// A new voucher takes the numbers of its place by date in its fiscal year
// and department, whatever numbers the client sends.
TEST_P(VivURSrvDMTest, NewVouchersAreNumberedByDateInTheirYear) {
  // Two vouchers of the same day in 2024, one for each department, so that the number in the year
  // and the number in the department come apart.
  voucher(5, 1, 1, EncodeDate(2024, 2, 1));
  voucher(9, 2, 1, EncodeDate(2024, 2, 1));
  // The vouchers below are drafts without lines, which this setting admits.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_AllowEmptyDraftArts = 1"));
  const std::vector<TDefField> fields = {{"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
                                         {"art_Num", TFieldType::ftInteger, dftInteger, pfInUpdate},
                                         {"art_NumInDept", TFieldType::ftInteger, dftInteger, pfInUpdate},
                                         {"art_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate},
                                         {"art_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate},
                                         {"art_State", TFieldType::ftInteger, dftInteger, pfInUpdate},
                                         {"art_InserterNum", TFieldType::ftInteger, dftInteger, pfInUpdate}};
  const QString dd = definition(108, QStringLiteral("_Arts"), fields);
  // June 2024 follows two vouchers of the year, one of them in department 1: numbers 3 and 2.
  // January 2025 opens a new fiscal year: 1 and 1. July 2024 follows three vouchers, two of them
  // in the department: 4 and 3; the voucher of 2025 does not count.
  struct Case {
    double Date;
    int Num, InDept;
  } cases[] = {{EncodeDate(2024, 6, 1), 3, 2}, {EncodeDate(2025, 1, 5), 1, 1}, {EncodeDate(2024, 7, 1), 4, 3}};
  for (const Case& k : cases) {
    TDelta add;
    add.Columns = columns(fields);
    // 777 is sent for both numbers and must not be stored.
    add.Rows.push_back(inserted(1, {QVariant(), 777, 777, k.Date, 1, 0, clerkNum}));
    QStringList messages;
    ASSERT_EQ(apply(clients[1], dd, add, &messages), 0) << messages.join(QLatin1Char(' ')).toStdString();
    // The new voucher has the largest key, so it can be found without knowing the number it was
    // given.
    const int key = number(QStringLiteral("select max(art_Key) from _Arts"));
    EXPECT_EQ(number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(key)}), k.Num);
    EXPECT_EQ(number(QStringLiteral("select art_NumInDept from _Arts where art_Key = ?"), {DbValue(key)}), k.InDept);
  }
}

// Nothing dated within the protected or finally posted period is written
// through the vouchers' definition, whatever the client checked.
TEST_P(VivURSrvDMTest, ProtectedPeriodRefusesVoucherWrites) {
  // One voucher before the protected date and one after it.
  const int old = voucher(1, 1, 1, EncodeDate(2024, 2, 1)), fresh = voucher(2, 1, 1, EncodeDate(2024, 4, 1));
  // The period is closed up to 2024-03-01. Drafts without lines are admitted so that an insert
  // cannot fail for that reason.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?, orvsys_AllowEmptyDraftArts = 1"),
                {DbValue::fromDateTime(EncodeDate(2024, 3, 1))});
  const std::vector<TDefField> fields = {
      {"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
      {"art_Num", TFieldType::ftInteger, dftInteger, pfInUpdate},
      {"art_NumInDept", TFieldType::ftInteger, dftInteger, pfInUpdate},
      {"art_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate},
      {"art_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate},
      {"art_State", TFieldType::ftInteger, dftInteger, pfInUpdate},
      {"art_InserterNum", TFieldType::ftInteger, dftInteger, pfInUpdate},
      {"art_Version", TFieldType::ftInteger, dftInteger, pfInUpdate}};
  const QString dd = definition(108, QStringLiteral("_Arts"), fields);
  struct Case {
    const char* Name;
    TDeltaRow Row;
    const char* Refusal;  // null: written
  };
  const double inside = EncodeDate(2024, 2, 20), outside = EncodeDate(2024, 5, 1);
  // Insert, delete and change have separate errors. In the third case the stored date is outside
  // and the new one inside, so the new date has to be judged as well as the old; column 3 is
  // art_Date.
  Case cases[] = {
      {"insert inside", inserted(1, {QVariant(), 0, 0, inside, 1, 0, clerkNum, 1}), "_AppendArtLocked"},
      {"delete inside", deleted(1, {old, 1, 1, EncodeDate(2024, 2, 1), 1, 1, QVariant(), 0}), "_DeleteArtLocked"},
      {"move into", modified(1, {fresh, 2, 2, EncodeDate(2024, 4, 1), 1, 1, QVariant(), 0}, {{3, inside}}),
       "_ModifyArtLocked"},
      {"insert outside", inserted(1, {QVariant(), 0, 0, outside, 1, 0, clerkNum, 1}), nullptr},
  };
  for (Case& k : cases) {
    TDelta delta;
    delta.Columns = columns(fields);
    // Moves the row out of the table, which is why the table is not const and each case can be
    // sent only once.
    delta.Rows.push_back(std::move(k.Row));
    QStringList messages;
    const int errors = apply(clients[1], dd, delta, &messages);
    if (k.Refusal) {
      // One row was sent, so exactly one error may come back.
      EXPECT_EQ(errors, 1) << k.Name;
      EXPECT_TRUE(messages.join(QLatin1Char(' ')).contains(QLatin1String(k.Refusal))) << k.Name << messages.join(QLatin1Char(' ')).toStdString();
    } else {
      EXPECT_EQ(errors, 0) << k.Name << messages.join(QLatin1Char(' ')).toStdString();
    }
  }
  // The two from the start and the one inserted outside the period; the refused insert and the
  // refused delete changed nothing.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 3);
  // The voucher that should have moved into the period still has its old date.
  EXPECT_EQ(text(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(fresh)}).left(10), QStringLiteral("2024-04-01"));
}

// The vouchers of the other modules through their definitions, over both
// roads: each keeps to its own module's vouchers, the inventory and sales
// definitions change only the header's texts and never a line, and a
// receipt and payment voucher is written with its lines.
TEST_P(VivURSrvDMTest, ModuleVoucherDefinitionsKeepToTheirModule) {
  // The order of the header columns gives the places used in the delta rows: 1 is the text and 2
  // the date.
  const std::vector<TDefField> heads = {
      {"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
      {"art_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate},
      {"art_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate},
      {"art_Version", TFieldType::ftInteger, dftInteger, pfInUpdate}};
  const std::vector<TDefField> lines = {{"tr_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
                                        {"tr_ArtKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
                                        {"tr_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate}};
  // Builds the definition by hand, because it needs the lines nested in the header. Each arg call
  // replaces the lowest marker wherever it stands, so the one integer type fills several fields.
  auto dd = [](int ddId) {
    return QStringLiteral(
               "<DD DDId=\"%1\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"ArtDS\" TableName=\"_Arts\"><FDS>"
               "<FD FieldName=\"art_Key\" DataType=\"%2\" ProviderFlags=\"7\" AutoGenerateValue=\"1\"/>"
               "<FD FieldName=\"art_Desc\" DataType=\"%3\" Size=\"255\" ProviderFlags=\"1\"/>"
               "<FD FieldName=\"art_Date\" DataType=\"%4\" ProviderFlags=\"1\"/>"
               "<FD FieldName=\"art_Version\" DataType=\"%2\" ProviderFlags=\"1\"/></FDS>"
               "<DSDS><DSD IDX=\"0\" DSName=\"TransesDS\" TableName=\"_Transes\"><FDS>"
               "<FD FieldName=\"tr_Key\" DataType=\"%2\" ProviderFlags=\"7\" AutoGenerateValue=\"1\"/>"
               "<FD FieldName=\"tr_ArtKey\" DataType=\"%2\" MasterFieldName=\"art_Key\" ProviderFlags=\"1\"/>"
               "<FD FieldName=\"tr_Desc\" DataType=\"%3\" Size=\"255\" ProviderFlags=\"1\"/>"
               "</FDS></DSD></DSDS></DSD></DD>")
        .arg(ddId)
        .arg(int(dftInteger))
        .arg(int(dftWideString))
        .arg(int(dftDateTime));
  };
  std::vector<TPacketColumn> cols = columns(heads);
  // The lines travel as a column of the header whose value is a set of rows. It is added after the
  // four header fields, so its place is 4.
  TPacketColumn ds;
  ds.Name = QStringLiteral("TransesDS");
  ds.DataType = TFieldType::ftDataSet;
  ds.Children = columns(lines);
  cols.push_back(ds);
  const double date = EncodeDate(2024, 3, 1);

  // Each case names a definition, the module that owns the stored voucher and the kind of change.
  // A voucher of another module is refused even for its text, and the inventory and sales
  // definitions accept a line's description but not its tr_ArtKey.
  struct Case {
    const char* Name;
    int DDId;
    int Owner;          // of the stored voucher
    const char* Change;  // "desc", "date", "line" (its description) or "move" (its voucher too)
    bool Written;
  } cases[] = {
      {"inventory header text", 217, 2, "desc", true},
      {"inventory header date", 217, 2, "date", false},
      {"inventory line description", 217, 2, "line", true},
      {"inventory line moved", 217, 2, "move", false},
      {"sales line description", 280, 3, "line", true},
      {"sales line moved", 280, 3, "move", false},
      {"sales header text", 280, 3, "desc", true},
      {"receipts on an accounting voucher", 181, 0, "desc", false},
      {"receipts header text", 181, 1, "desc", true},
      {"receipts line", 181, 1, "line", true},
      {"payroll on a sales voucher", 395, 3, "desc", false},
      {"payroll line", 395, 4, "line", true},
  };
  for (const Client& c : clients)
    for (const Case& k : cases) {
      // A new draft for each case, so that one written change cannot influence the next.
      const int art = voucher(1, 1, 0);
      // The owner decides which definition may touch the voucher. The client himself is entered as
      // its author.
      conn->execute(QStringLiteral("update _Arts set art_OwnerSW = ?, art_Desc = 'old', art_InserterNum = ? where art_Key = ?"),
                    {DbValue(k.Owner), DbValue(c.UserNum), DbValue(art)});
      line(art, leaf1, 1, 5, 0);
      const int tr = number(QStringLiteral("select max(tr_Key) from _Transes"));
      conn->execute(QStringLiteral("update _Transes set tr_Desc = 'old' where tr_Key = ?"), {DbValue(tr)});
      TDelta delta;
      delta.Columns = cols;
      // The stored values in column order: key, text, date, version and an empty place for the
      // lines. The date is the one voucher() uses by default.
      const std::vector<QVariant> old = {art, QStringLiteral("old"), date, 0, QVariant()};
      const QString change = QString::fromLatin1(k.Change);
      const bool moved = change == QLatin1String("move");
      if (change == QLatin1String("line") || moved) {
        // A line cannot be sent alone, so its header goes along with no change of its own and the
        // status of an unmodified row.
        TDeltaRow master = modified(1, old, {});
        master.Status = TUpdateStatus::usUnmodified;
        std::vector<std::pair<int, QVariant>> changes = {{2, QStringLiteral("new")}};
        // The line is sent to the voucher it already belongs to. That the column is listed among
        // the changes is enough for a refusal, whatever its value.
        if (moved)
          changes.push_back({1, art});
        // 4 is the place of the nested set among the columns; the changes inside count by the
        // columns of the lines, where 1 is tr_ArtKey and 2 tr_Desc.
        master.Details.push_back({4, {modified(2, {tr, art, QStringLiteral("old")}, changes)}});
        delta.Rows.push_back(std::move(master));
      } else if (change == QLatin1String("desc")) {
        delta.Rows.push_back(modified(1, old, {{1, QStringLiteral("new")}}));
      } else {
        delta.Rows.push_back(modified(1, old, {{2, EncodeDate(2024, 3, 2)}}));
      }
      QStringList messages;
      const int errors = apply(c, dd(k.DDId), delta, &messages);
      // Reads back the one value the case tried to change: the line's text, the header's text or
      // the date.
      const QString stored = change == QLatin1String("line") || moved
                                 ? text(QStringLiteral("select tr_Desc from _Transes where tr_Key = ?"), {DbValue(tr)})
                             : change == QLatin1String("desc")
                                 ? text(QStringLiteral("select art_Desc from _Arts where art_Key = ?"), {DbValue(art)})
                                 : text(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(art)}).left(10);
      if (k.Written) {
        EXPECT_EQ(errors, 0) << c.Name << ": " << k.Name << " " << messages.join(QLatin1Char(' ')).toStdString();
        // Success is seen by the value being no longer the old one. For a refusal the same
        // comparison is turned round, so an error that had still written something would show.
        EXPECT_NE(stored, change == QLatin1String("date") ? QStringLiteral("2024-03-01") : QStringLiteral("old")) << c.Name << ": " << k.Name;
      } else {
        EXPECT_NE(errors, 0) << c.Name << ": " << k.Name;
        EXPECT_EQ(stored, change == QLatin1String("date") ? QStringLiteral("2024-03-01") : QStringLiteral("old")) << c.Name << ": " << k.Name;
      }
      // Clears the table so that the next case can use voucher number 1 again.
      conn->execute(QStringLiteral("delete from _Arts"));
    }
}

VIVUR_DB_BACKENDS(VivURSrvDMTest);

}  // namespace
