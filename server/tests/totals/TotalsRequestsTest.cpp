// Totals and their undoing (requests 130 to 132) asked for directly, as a
// client that skips its own checks would: the server's rights, the
// caller's departments, another session's edit lock and a line of another
// voucher; each refusal leaves the lines as they were.
#include "accounting/vouchers/tests/VoucherDeltas.h"
#include "core/AccSrvErrorsU.h"
#include "platform/rtl/DateTime.h"
#include "server/AccTreeProcs.h"
#include "server/DefinitionProviders.h"
#include "server/VivURSrvDM.h"

namespace {

using namespace srvtest;

class TotalsRequestsTest : public VoucherBooksTest {
 protected:
  void SetUp() override {
    VoucherBooksTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    const int group = AccTrees::InsertRow(*conn, AccTrees::Accs(),
                                          {{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    leaf =
        AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "cash"}});
  }
  // A voucher of two debit lines of one account and one credit line.
  int voucher(int dept, int state = 1, TDateTime date = EncodeDate(2024, 3, 1)) {
    conn->execute(
        QStringLiteral(
            "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (1, 1, ?, ?, ?)"),
        {DbValue::fromDateTime(date), DbValue(dept), DbValue(state)});
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    int order = 0;
    for (auto [deb, cre] : {std::pair{5, 0}, std::pair{6, 0}, std::pair{0, 11}})
      conn->execute(QStringLiteral(
                        "insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre) values (?, ?, ?, ?, ?)"),
                    {DbValue(art), DbValue(leaf), DbValue(++order), DbValue(deb), DbValue(cre)});
    return art;
  }
  int totals(int art) {
    return number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_TotalState <> 0"),
                  {DbValue(art)});
  }
  int totalLine(int art) {
    return number(QStringLiteral("select tr_Key from _Transes where tr_ArtKey = ? and tr_TotalState <> 0"),
                  {DbValue(art)});
  }
  int leaf = 0;
};

// Undoing needs 286 besides 285; both need full use of accounting (a login
// that asks for less gets less).
TEST_P(TotalsRequestsTest, UndoingNeeds286AndEveryRequestFullUse) {
  const int art = voucher(1);
  const Client& clerk = clients[1];
  ASSERT_EQ(request(clerk, 130, {{"AKey", art}, {"ACC", 0}}).ErrNo, 0);
  ASSERT_EQ(totals(art), 1);
  const int total = totalLine(art);
  withdraw(286);
  EXPECT_EQ(request(clerk, 131, {{"AKey", art}, {"ACC", 0}}).ErrStr, kAccessError);
  EXPECT_EQ(request(clerk, 132, {{"AKey", art}, {"TKey", total}}).ErrStr, kAccessError);
  EXPECT_EQ(totals(art), 1);
  withdraw(1);
  const Reply lower =
      call(*clerk.Server, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\">"
                                         "<SWS><SW Idx=\"0\" Ctrl=\"2\"/></SWS></_RQST>")
                              .arg(db->name()));
  ASSERT_EQ(lower.ErrNo, 0) << lower.ErrStr.toStdString();
  const Client limited{"HTTP, level 2", clerk.Server, lower.Int("Sid"), clerkNum};
  EXPECT_EQ(request(limited, 131, {{"AKey", art}, {"ACC", 0}}).ErrStr, kAccessError);
  EXPECT_EQ(totals(art), 1);
  EXPECT_EQ(request(clerk, 132, {{"AKey", art}, {"TKey", total}}).ErrNo, 0);
  EXPECT_EQ(totals(art), 0);
}

// A voucher of a department the caller does not read is refused without
// 216; a line named with another voucher's key is refused; a voucher
// another session is editing is refused naming its editor.
TEST_P(TotalsRequestsTest, TheVoucherIsOneTheCallerMayChange) {
  const int own = voucher(1), other = voucher(2);
  for (const Client& c : clients) {
    // The local user is the owner, who reads every department.
    if (c.UserNum == meNum)
      continue;
    withdraw(216);
    EXPECT_EQ(request(c, 130, {{"AKey", other}, {"ACC", 0}}).ErrStr, kAccessError) << c.Name;
    EXPECT_EQ(totals(other), 0);
    withdraw(1);
    ASSERT_EQ(request(c, 130, {{"AKey", other}, {"ACC", 0}}).ErrNo, 0) << c.Name;
  }
  // The total line of the other voucher, named under this one.
  const Client& clerk = clients[1];
  EXPECT_EQ(request(clerk, 132, {{"AKey", own}, {"TKey", totalLine(other)}}).ErrStr, kAccessError);
  EXPECT_EQ(totals(other), 1);

  sessions->AddActLock(clients[0].Sid, 1, QVariant(QString::number(own)));
  const Reply locked = request(clerk, 130, {{"AKey", own}, {"ACC", 0}});
  EXPECT_TRUE(locked.ErrStr.contains(QLatin1String("_ArtEditLockedByOther"))) << locked.ErrStr.toStdString();
  EXPECT_EQ(totals(own), 0);
  // The session holding the lock is the one that may change it.
  EXPECT_EQ(request(clients[0], 130, {{"AKey", own}, {"ACC", 0}}).ErrNo, 0);
  EXPECT_EQ(totals(own), 1);
  EXPECT_NE(request(clerk, 130, {{"AKey", 999999}, {"ACC", 0}}).ErrNo, 0);
}

// What the editor's save asks of a voucher, asked of the one a total
// changes: a draft or operational one, of the session's fiscal year (or
// with 215 or 217), after the protection and final posting dates, of
// another department with 128 besides 216. Each refusal names its rule
// and adds no line.
TEST_P(TotalsRequestsTest, TheVoucherPassesTheEditorsSaveRules) {
  const TDateTime today = Date(), lastYear = EncodeDate(2024, 3, 1);
  // The session's year is this year's: that of the latest voucher.
  voucher(1, 0, today);
  const Client clerk{"HTTP", http.get(), login(*http), clerkNum};
  struct Case {
    const char* Name;
    int Dept, State;
    TDateTime Date;
    std::vector<int> Denied;
    const char* LimitColumn;  // a protection date set on the voucher's day; null: none
    QString Refusal;          // empty: totalled
  } cases[] = {
      {"a draft", 1, 0, today, {}, nullptr, {}},
      {"a final voucher", 1, 3, today, {}, nullptr, QStringLiteral("_ArtModifyInState")},
      {"a verified voucher", 1, 2, today, {}, nullptr, QStringLiteral("_ArtModifyInState")},
      {"another year without 215 and 217", 1, 1, lastYear, {215, 217}, nullptr, QStringLiteral("_ArtNotInCurrentFY")},
      {"another year with 215", 1, 1, lastYear, {217}, nullptr, {}},
      {"another year with 217", 1, 1, lastYear, {215}, nullptr, {}},
      {"a protected date", 1, 1, today, {}, "orvsys_LockedDate", QStringLiteral("_ModifyArtLocked")},
      {"a finally posted date", 1, 1, today, {}, "orvsys_PostedDate", QStringLiteral("_ModifyArtPosted")},
      {"another department with 216 alone", 2, 1, today, {128}, nullptr, kAccessError},
      {"another department with 216 and 128", 2, 1, today, {}, nullptr, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    deny({});
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null, orvsys_PostedDate = null"));
    const int art = voucher(k.Dept, k.State, k.Date);
    if (k.LimitColumn)
      conn->execute(QStringLiteral("update _orva_SysInf set %1 = ?").arg(QLatin1String(k.LimitColumn)),
                    {DbValue::fromDateTime(k.Date)});
    deny(k.Denied);
    const QString before = contents();
    const Reply reply = request(clerk, 130, {{"AKey", art}, {"ACC", 0}});
    if (k.Refusal.isEmpty()) {
      EXPECT_EQ(reply.ErrNo, 0) << reply.ErrStr.toStdString();
      EXPECT_EQ(totals(art), 1);
    } else {
      EXPECT_TRUE(reply.ErrStr.contains(k.Refusal)) << reply.ErrStr.toStdString();
      EXPECT_EQ(contents().toStdString(), before.toStdString());
    }
  }
}

VIVUR_DB_BACKENDS(TotalsRequestsTest);

}  // namespace
