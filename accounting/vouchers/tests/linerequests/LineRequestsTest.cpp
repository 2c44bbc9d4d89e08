// The server's copy and many-account requests (106 and 107) sent by a clerk
// who skips the voucher editor, in process and over HTTP, on both backends:
// the destination must be a draft the caller may edit (104; 128 for a
// voucher of a department he does not work in; 106 for another user's
// voucher) that no other session is editing, and a copy's source one he
// may read (216 outside his departments). Each refusal writes nothing.
#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/tests/VoucherDeltas.h"
#include "core/AccSrvErrorsU.h"
#include "server/AccTreeProcs.h"
#include "server/DefinitionProviders.h"
#include "server/VivURSrvDM.h"

namespace {

using namespace srvtest;

class LineRequestsTest : public ClerkRoadsTest {
 protected:
  void SetUp() override {
    ClerkRoadsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    cash = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "cash"}});
    relogin();
  }
  // A voucher with two lines made by a user; its key.
  int voucher(int dept, int state, int inserter) {
    const int num = number(QStringLiteral("select count(*) from _Arts")) + 1;
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                       "art_InserterNum) values (?, ?, ?, ?, ?, ?)"),
        {DbValue(num), DbValue(num), DbValue::fromDateTime(kDay), DbValue(dept), DbValue(state), DbValue(inserter)});
    const int key = number(QStringLiteral("select max(art_Key) from _Arts"));
    for (int order : {1024, 2048})
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre) "
                                   "values (?, ?, ?, ?, ?)"),
                    {DbValue(key), DbValue(cash), DbValue(order), DbValue(order == 1024 ? 50000 : 0),
                     DbValue(order == 1024 ? 0 : 50000)});
    return key;
  }
  int lines(int art) {
    return number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)});
  }
  int cash = 0;
};

TEST_P(LineRequestsTest, CopyAndManyAccountsGoOnlyIntoADraftTheCallerMayEdit) {
  struct Case {
    const char* Name;
    int State;
    int Dept;        // the clerk works in department 1
    bool ClerksOwn;  // else another user's voucher
    std::vector<int> Denied;
    bool LockedElsewhere;
    const char* Refusal;  // null: the lines are added
  };
  const std::vector<Case> cases = {
      {"an operational voucher", 1, 1, true, {}, false, SServerAddNeedsDraft},
      {"a verified voucher", 2, 1, true, {}, false, SServerAddNeedsDraft},
      {"a draft another session edits", 0, 1, true, {}, true, SArtEditLockedByOther},
      {"without the edit facility", 0, 1, true, {104}, false, SAccessLevelError},
      {"another department's draft without 128", 0, 2, true, {128}, false, SAccessLevelError},
      {"another user's draft without 106", 0, 1, false, {106}, false, SAccessLevelError},
      {"the caller's own draft without 106", 0, 1, true, {106}, false, nullptr},
      {"another department's draft with 128", 0, 2, true, {}, false, nullptr},
      {"another user's draft with every right", 0, 1, false, {}, false, nullptr},
  };
  const int source = voucher(1, 1, meNum);
  for (const Road& r : kRoads)
    for (const Case& k : cases)
      for (const int reqNo : {106, 107}) {
        SCOPED_TRACE(std::string(r.Name) + ": " + k.Name + ", request " + std::to_string(reqNo));
        const int art = voucher(k.Dept, k.State, k.ClerksOwn ? clerkNum : meNum);
        deny(k.Denied);
        if (k.LockedElsewhere)
          sessions->AddActLock(clients[0].Sid, 1, QVariant(QString::number(art)));
        const QString before = contents();
        const Reply reply = as(r, [&](const Client& c) {
          return reqNo == 106 ? request(c, 106, {{"OWS", 0}, {"SKey", source}, {"DKey", art}})
                              : request(c, 107, {{"OWS", 0}, {"Key", art}, {"Dept", 1}, {"Kind", 0}});
        });
        if (k.Refusal) {
          EXPECT_TRUE(reply.ErrStr.contains(QString::fromUtf8(k.Refusal))) << reply.ErrStr.toStdString();
          EXPECT_EQ(contents(), before);
        } else {
          EXPECT_EQ(reply.ErrNo, 0) << reply.ErrStr.toStdString();
          EXPECT_EQ(lines(art), reqNo == 106 ? 4 : 3);
          if (reqNo == 106) {
            EXPECT_EQ(reply.Int("AddCnt"), 2);
          }
        }
        deny({});
        sessions->ReleaseActLock(clients[0].Sid, 1, QVariant(QString::number(art)));
      }
}

// The source of a copy outside the caller's departments needs 216 (one he
// does not read is a missing one); a missing destination is named.
TEST_P(LineRequestsTest, CopySourceMustBeReadable) {
  const int source = voucher(2, 1, meNum);
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.Name);
    const int art = voucher(1, 0, clerkNum);
    deny({216});
    const QString before = contents();
    Reply reply = as(r, [&](const Client& c) {
      return request(c, 106, {{"OWS", 0}, {"SKey", source}, {"DKey", art}});
    });
    EXPECT_EQ(reply.ErrStr, QString::fromUtf8(SArtNotFoundByOther));
    EXPECT_EQ(contents(), before);
    deny({});
    reply = as(r, [&](const Client& c) { return request(c, 106, {{"OWS", 0}, {"SKey", source}, {"DKey", art}}); });
    EXPECT_EQ(reply.ErrNo, 0) << reply.ErrStr.toStdString();
    EXPECT_EQ(lines(art), 4);
    reply = as(r, [&](const Client& c) { return request(c, 107, {{"OWS", 0}, {"Key", 999999}, {"Kind", 0}}); });
    EXPECT_EQ(reply.ErrStr, QString::fromUtf8(SArtNotFoundByOther));
  }
}

// The copy's source and the voucher whose date request 116 answers are
// read as the caller's own statements read: a voucher of another fiscal
// year than his session's without 215 or 217, or of another department
// without 216, answers as a missing one.
TEST_P(LineRequestsTest, CopySourceAndDateAreReadInTheCallersScope) {
  // The session's year is this year's: that of the latest voucher.
  voucher(1, 0, clerkNum);
  conn->execute(QStringLiteral("update _Arts set art_Date = ?"), {DbValue::fromDateTime(Date())});
  relogin();
  const int lastYear = voucher(1, 1, meNum), otherDept = voucher(2, 1, meNum);
  const QString missing = QString::fromUtf8(SArtNotFoundByOther);
  struct Case {
    const char* Name;
    int Source;
    std::vector<int> Denied;
    bool Read;
  } cases[] = {
      {"another year without 215 and 217", lastYear, {215, 217}, false},
      {"another year with 215", lastYear, {217}, true},
      {"another department without 216", otherDept, {216}, false},
      {"another department with 216 alone", otherDept, {215, 217}, false},  // dated last year as well
      {"another department with 215 and 216", otherDept, {217}, true},
  };
  for (const Road& r : kRoads)
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(r.Name) + ": " + k.Name);
      deny({});
      const int art = voucher(1, 0, clerkNum);
      deny(k.Denied);
      const QString before = contents();
      const Reply copy = as(r, [&](const Client& c) {
        return request(c, 106, {{"OWS", 0}, {"SKey", k.Source}, {"DKey", art}});
      });
      const Reply date = as(r, [&](const Client& c) { return request(c, 116, {{"Key", k.Source}}); });
      if (k.Read) {
        EXPECT_EQ(copy.ErrNo, 0) << copy.ErrStr.toStdString();
        EXPECT_EQ(lines(art), 4);
        ASSERT_EQ(date.ErrNo, 0) << date.ErrStr.toStdString();
        EXPECT_EQ(int(date.Attr("Date").toDouble()), int(kDay));
      } else {
        EXPECT_EQ(copy.ErrStr, missing);
        EXPECT_EQ(contents(), before);
        EXPECT_EQ(date.ErrStr, missing);
        EXPECT_TRUE(date.Attr("Date").isEmpty());
      }
    }
}

VIVUR_DB_BACKENDS(LineRequestsTest);

}  // namespace
