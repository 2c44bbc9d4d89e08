// Voucher lines written through the accounting voucher definition by a
// client that skips the line handlers, through the local broker and over
// HTTP, on both backends: group accounts and details, and those bound to
// another department than the voucher's, are refused and nothing is
// written; a voucher cannot move to a department its lines do not allow.
// The remainder of a controlled account and the mandatory details of an
// operational voucher are checked again in the apply's transaction, with
// the user's confirmations, also for two applies at once.
#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/tests/VoucherDeltas.h"
#include "platform/db/DbError.h"
#include "platform/rtl/DateTime.h"
#include "server/AccTreeProcs.h"
#include "server/VivURSrvDM.h"
#include "server/tests/ServerRequestsFixture.h"

#include <atomic>
#include <thread>

namespace {

using namespace srvtest;

const std::vector<TDefField> kRuleHeadFields = {
    {"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"art_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_State", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_Version", TFieldType::ftInteger, dftInteger, pfInUpdate},
};

const std::vector<TDefField> kRuleLineFields = {
    {"tr_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"tr_ArtKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Order", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_AccKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Det1Key", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Det3Key", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate},
    {"tr_Deb", TFieldType::ftCurrency, dftCurrency, pfInUpdate},
    {"tr_Cre", TFieldType::ftCurrency, dftCurrency, pfInUpdate},
};

class ArtTransRuleTest : public VoucherBooksTest {
 protected:
  void SetUp() override {
    VoucherBooksTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The draft below is empty between the cases.
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_AllowEmptyDraftArts = 1"));
    group = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    leaf = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "cash"}});
    leaf2 = AccTrees::InsertRow(*conn, AccTrees::Accs(),
                                {{"acc_parentkey", group}, {"acc_num", 2}, {"acc_name", "branch"}, {"acc_deptfree", 0}, {"acc_dept", 2}});
    people = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}});
    ali = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_parentkey", people}, {"det_num", 1}, {"det_name", "ali"}});
    far = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 11}, {"det_name", "far"}, {"det_deptfree", 0}, {"det_dept", 2}});
    // A draft: its lines need not balance.
    conn->execute(
        QStringLiteral(
            "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (1, 1, ?, 1, 0)"),
        {DbValue::fromDateTime(EncodeDate(2024, 3, 1))});
    art = number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  static TDelta voucherDelta(TDeltaRow head) {
    return srvtest::voucherDelta(columns(kRuleHeadFields), columns(kRuleLineFields), std::move(head));
  }
  static QString voucherDefinition() { return srvtest::voucherDefinition(kRuleHeadFields, kRuleLineFields); }
  // The stored header of voucher a as the client read it: department d,
  // the state given and the stored version.
  std::vector<QVariant> head(int a, int d, int state) {
    return {a, d, state, number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(a)}),
            QVariant()};
  }
  // A line's row under the unchanged header of voucher a of department d.
  TDeltaRow underHead(int a, int d, TDeltaRow line) {
    TDeltaRow row = modified(1, head(a, d, 1), {});
    row.Status = TUpdateStatus::usUnmodified;
    row.Details.push_back({4, {std::move(line)}});
    return row;
  }
  // Writes the header row (with its lines' rows, if any) through the
  // voucher definition; false and the messages in last when refused.
  bool save(const Client& c, TDeltaRow head, const QString& confirm = QString()) {
    QStringList messages;
    const bool ok = apply(c, voucherDefinition() + confirm, voucherDelta(std::move(head)), &messages) == 0;
    last = messages.join(QLatin1Char('\n'));
    return ok;
  }
  bool saveLine(const Client& c, int a, int d, TDeltaRow line, const QString& confirm = QString()) {
    return save(c, underHead(a, d, std::move(line)), confirm);
  }
  int lines() { return number(QStringLiteral("select count(*) from _Transes")); }

  int group = 0, leaf = 0, leaf2 = 0, people = 0, ali = 0, far = 0, art = 0;
  QString last;
};

}  // namespace

TEST_P(ArtTransRuleTest, LinesNameOnlyLeavesOfTheVouchersDepartment) {
  const QVariant none;
  struct Case {
    const char* Name;
    QVariant Acc, Det1, Det3;
    const char* Refusal;  // null: written
  } cases[] = {
      {"leaf account and detail", leaf, ali, none, nullptr},
      {"group account", group, none, none, "_AccInTransShouldBeLeaf"},
      {"group detail at level 3", leaf, none, people, "_Det3InTransShouldBeLeaf"},
      {"account of another department", leaf2, none, none, "_AccArtDeptMismatch"},
      {"detail of another department", leaf, far, none, "_Det1ArtDeptMismatch"},
  };
  for (const Client& c : clients) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(c.Name) + ": " + k.Name);
      conn->execute(QStringLiteral("delete from _Transes"));
      const bool ok = saveLine(c, art, 1, inserted(2, {QVariant(), art, 1, k.Acc, k.Det1, k.Det3, QStringLiteral("x"), 1, 0}));
      EXPECT_EQ(ok, k.Refusal == nullptr) << last.toStdString();
      if (k.Refusal) {
        EXPECT_TRUE(last.contains(QLatin1String(k.Refusal))) << last.toStdString();
      }
      EXPECT_EQ(lines(), k.Refusal ? 0 : 1);
    }
  }
}

// A line whose parties do not change passes whatever the tree became; a
// change of party or a move into a voucher of another department is
// checked.
TEST_P(ArtTransRuleTest, ChangedLinesAreCheckedOnWhatChanged) {
  const Client& c = clients[1];
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre) values (?, 1, ?, ?, 1, 0)"),
                {DbValue(art), DbValue(leaf), DbValue(far)});
  const int tr = number(QStringLiteral("select max(tr_Key) from _Transes"));
  const std::vector<QVariant> stored = {tr, art, 1, leaf, far, QVariant(), QString(), 1, 0};
  EXPECT_TRUE(saveLine(c, art, 1, modified(2, stored, {{6, QStringLiteral("text only")}}))) << last.toStdString();
  EXPECT_FALSE(saveLine(c, art, 1, modified(2, stored, {{3, group}})));
  EXPECT_TRUE(last.contains(QLatin1String("_AccInTransShouldBeLeaf"))) << last.toStdString();
  EXPECT_EQ(number(QStringLiteral("select tr_AccKey from _Transes where tr_Key = ?"), {DbValue(tr)}), leaf);

  // A line of department 2 cannot move into the voucher of department 1.
  conn->execute(QStringLiteral(
                    "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (2, 1, ?, 2, 0)"),
                {DbValue::fromDateTime(EncodeDate(2024, 3, 2))});
  const int other = number(QStringLiteral("select max(art_Key) from _Arts"));
  conn->execute(QStringLiteral("update _Transes set tr_Det1Key = null where tr_Key = ?"), {DbValue(tr)});
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values (?, 1, ?, 1, 0)"),
                {DbValue(other), DbValue(leaf2)});
  const int branchLine = number(QStringLiteral("select max(tr_Key) from _Transes"));
  EXPECT_FALSE(saveLine(c, other, 2,
                    modified(2, {branchLine, other, 1, leaf2, QVariant(), QVariant(), QString(), 1, 0}, {{1, art}})));
  EXPECT_TRUE(last.contains(QLatin1String("_AccArtDeptMismatch"))) << last.toStdString();
  EXPECT_EQ(number(QStringLiteral("select tr_ArtKey from _Transes where tr_Key = ?"), {DbValue(branchLine)}), other);

  // The voucher of department 2 cannot move to 1 while its line is of 2.
  EXPECT_FALSE(save(c, modified(1, head(other, 2, 0), {{1, 1}})));
  EXPECT_TRUE(last.contains(QLatin1String("_AccArtDeptMismatch"))) << last.toStdString();
  EXPECT_EQ(number(QStringLiteral("select art_Dept from _Arts where art_Key = ?"), {DbValue(other)}), 2);
  EXPECT_TRUE(save(c, modified(1, head(art, 1, 1), {{1, 2}}))) << last.toStdString();
}

namespace {

const QString kConfirmRem = QStringLiteral("<ArtConfirm Rem=\"1\"/>");
const QString kConfirmManDets = QStringLiteral("<ArtConfirm ManDets=\"1\"/>");

// A debit-controlled account with a remainder of 50 in the voucher's
// department and year, and an account whose pattern needs detail level 1.
class ArtApplyCheckTest : public ArtTransRuleTest {
 protected:
  void SetUp() override {
    ArtTransRuleTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_RemCtrl) values (1, 'debit', 1)"));
    conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_ManDets) values (2, 'det1', 1)"));
    ctrl = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 3}, {"acc_name", "debtors"}});
    man = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 4}, {"acc_name", "loans"}});
    conn->execute(QStringLiteral("update _Accs set acc_GovPatKey = (select ap_Key from _AccGovPats where ap_Code = 1) where acc_Key = ?"),
                  {DbValue(ctrl)});
    conn->execute(QStringLiteral("update _Accs set acc_GovPatKey = (select ap_Key from _AccGovPats where ap_Code = 2) where acc_Key = ?"),
                  {DbValue(man)});
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (2, 2, ?, 1, 0)"),
                  {DbValue::fromDateTime(EncodeDate(2024, 3, 2))});
    draft = number(QStringLiteral("select max(art_Key) from _Arts"));
    // The remainder: 50 on the controlled account, in an operational
    // voucher that balances on the free one.
    conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(art)});
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values (?, 1, ?, ?, ?)"),
                  {DbValue(art), DbValue(ctrl), money(50), money(0)});
    base = number(QStringLiteral("select max(tr_Key) from _Transes"));
    conn->execute(
        QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values (?, 2, ?, ?, ?)"),
        {DbValue(art), DbValue(leaf), money(0), money(50)});
    basePartner = number(QStringLiteral("select max(tr_Key) from _Transes"));
  }
  static DbValue money(int units) { return DbValue(Currency::fromInt64(units)); }
  TDeltaRow line(int a, int acc, int deb, int cre, const QVariant& det1 = QVariant()) {
    return inserted(2, {QVariant(), a, 2, acc, det1, QVariant(), QStringLiteral("x"), deb, cre});
  }
  // The line with its opposite on the free account, so that the voucher
  // still balances.
  TDeltaRow balanced(int a, int d, int acc, int deb, int cre, const QVariant& det1 = QVariant()) {
    TDeltaRow head = underHead(a, d, line(a, acc, deb, cre, det1));
    head.Details.back().second.push_back(
        inserted(3, {QVariant(), a, 3, leaf, QVariant(), QVariant(), QStringLiteral("x"), cre, deb}));
    return head;
  }
  int extraLines() {
    return number(QStringLiteral("select count(*) from _Transes where tr_Key <> ? and tr_Key <> ?"),
                  {DbValue(base), DbValue(basePartner)});
  }
  void clearExtraLines() {
    conn->execute(QStringLiteral("delete from _Transes where tr_Key <> ? and tr_Key <> ?"),
                  {DbValue(base), DbValue(basePartner)});
  }

  int ctrl = 0, man = 0, draft = 0, base = 0, basePartner = 0;
};

}  // namespace

TEST_P(ArtApplyCheckTest, RemaindersAndMandatoryDetailsAreCheckedAgainInTheApply) {
  struct Case {
    const char* Name;
    bool Draft;
    int Acc, Deb, Cre;
    bool WithDet1;
    const QString* Confirm;
    const char* Refusal;  // null: written
  } cases[] = {
      {"credit within the remainder", false, 0, 0, 30, false, nullptr, nullptr},
      {"credit beyond it", false, 0, 0, 80, false, nullptr, "_ArtRemCtrlMismatch"},
      {"credit beyond it, confirmed", false, 0, 0, 80, false, &kConfirmRem, nullptr},
      {"the other confirmation does not do", false, 0, 0, 80, false, &kConfirmManDets, "_ArtRemCtrlMismatch"},
      {"credit beyond it on a draft", true, 0, 0, 80, false, nullptr, nullptr},
      {"mandatory detail missing", false, 1, 10, 0, false, nullptr, "_ArtMissedDetTag"},
      {"mandatory detail missing, confirmed", false, 1, 10, 0, false, &kConfirmManDets, nullptr},
      {"mandatory detail given", false, 1, 10, 0, true, nullptr, nullptr},
      {"mandatory detail missing on a draft", true, 1, 10, 0, false, nullptr, nullptr},
  };
  for (const Client& c : clients) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(c.Name) + ": " + k.Name);
      clearExtraLines();
      const int a = k.Draft ? draft : art;
      const bool ok = save(c, balanced(a, 1, k.Acc ? man : ctrl, k.Deb, k.Cre, k.WithDet1 ? QVariant(ali) : QVariant()),
                           k.Confirm ? *k.Confirm : QString());
      EXPECT_EQ(ok, k.Refusal == nullptr) << last.toStdString();
      if (k.Refusal) {
        EXPECT_TRUE(last.contains(QLatin1String(k.Refusal))) << last.toStdString();
      }
      EXPECT_EQ(extraLines(), k.Refusal ? 0 : 2);
    }
  }
  // A confirmation counts only with the facility that allows it.
  withdraw(1237);
  clearExtraLines();
  EXPECT_FALSE(save(clients[1], balanced(art, 1, ctrl, 0, 80), kConfirmRem));
  EXPECT_TRUE(last.contains(QLatin1String("_ArtRemCtrlMismatch"))) << last.toStdString();
  EXPECT_EQ(extraLines(), 0);
}

// A draft turned operational brings all its lines into the remainders and
// under the mandatory details; a line moved to another account charges
// the old one; a debit on a remainder already on the wrong side passes.
TEST_P(ArtApplyCheckTest, StateChangesAndMovedLinesCountWhatTheyMove) {
  const Client& c = clients[1];
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values (?, 1, ?, ?, ?)"),
                {DbValue(draft), DbValue(ctrl), money(0), money(80)});
  const int credit = number(QStringLiteral("select max(tr_Key) from _Transes"));
  conn->execute(
      QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values (?, 2, ?, ?, ?)"),
      {DbValue(draft), DbValue(leaf), money(80), money(0)});
  EXPECT_FALSE(save(c, modified(1, head(draft, 1, 0), {{2, 1}})));
  EXPECT_TRUE(last.contains(QLatin1String("_ArtRemCtrlMismatch"))) << last.toStdString();
  EXPECT_EQ(number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(draft)}), 0);

  // The line moves to the account that needs a detail: the remainder is
  // relieved, the missing detail refused.
  conn->execute(QStringLiteral("update _Transes set tr_AccKey = ? where tr_Key = ?"), {DbValue(man), DbValue(credit)});
  EXPECT_FALSE(save(c, modified(1, head(draft, 1, 0), {{2, 1}})));
  EXPECT_TRUE(last.contains(QLatin1String("_ArtMissedDetTag"))) << last.toStdString();
  conn->execute(QStringLiteral("update _Transes set tr_Det1Key = ? where tr_Key = ?"), {DbValue(ali), DbValue(credit)});
  EXPECT_TRUE(save(c, modified(1, head(draft, 1, 0), {{2, 1}}))) << last.toStdString();

  // Moving the operational credit back onto the controlled account is
  // refused; once the remainder is -30, a debit of 10 passes.
  const std::vector<QVariant> stored = {credit, draft, 1, man, ali, QVariant(), QString(), 0, 80};
  EXPECT_FALSE(saveLine(c, draft, 1, modified(2, stored, {{3, ctrl}, {4, QVariant()}})));
  EXPECT_TRUE(last.contains(QLatin1String("_ArtRemCtrlMismatch"))) << last.toStdString();
  EXPECT_TRUE(saveLine(c, draft, 1, modified(2, stored, {{3, ctrl}, {4, QVariant()}}), kConfirmRem)) << last.toStdString();
  EXPECT_TRUE(save(c, balanced(art, 1, ctrl, 10, 0))) << last.toStdString();
  // Deleting the debit of 50 is refused with the delete's text.
  EXPECT_FALSE(saveLine(c, art, 1, deleted(2, {base, art, 1, ctrl, QVariant(), QVariant(), QString(), 50, 0})));
  EXPECT_TRUE(last.contains(QLatin1String("_ArtRemCtrlMismatch"))) << last.toStdString();
}

// Two users credit 30 each at the same time, in two vouchers of the same
// department and year, against the remainder of 50: each alone is within
// it, together beyond it, so one is refused.
TEST_P(ArtApplyCheckTest, OfTwoConcurrentAppliesBeyondTheRemainderOneIsRefused) {
  std::unique_ptr<IAppServer> second = endpoint->Connect();
  const Client other{"HTTP 2", second.get(), login(*second), clerkNum};
  const Client pair[] = {clients[1], other};
  conn->execute(QStringLiteral(
                    "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (3, 3, ?, 1, 1)"),
                {DbValue::fromDateTime(EncodeDate(2024, 3, 3))});
  const int art2 = number(QStringLiteral("select max(art_Key) from _Arts"));
  const TDelta deltas[] = {voucherDelta(balanced(art, 1, ctrl, 0, 30)), voucherDelta(balanced(art2, 1, ctrl, 0, 30))};
  std::atomic<int> ready{0};
  bool ok[2] = {false, false};
  QString messages[2];
  std::vector<std::thread> threads;
  for (int i = 0; i < 2; ++i)
    threads.emplace_back([&, i] {
      const TDelta& delta = deltas[i];
      QStringList m;
      ++ready;
      while (ready < 2)
        std::this_thread::yield();
      ok[i] = apply(pair[i], voucherDefinition(), delta, &m) == 0;
      messages[i] = m.join(QLatin1Char('\n'));
    });
  for (auto& t : threads)
    t.join();
  EXPECT_NE(ok[0], ok[1]) << messages[0].toStdString() << " / " << messages[1].toStdString();
  EXPECT_TRUE((messages[0] + messages[1]).contains(QLatin1String("_ArtRemCtrlMismatch")))
      << messages[0].toStdString() << " / " << messages[1].toStdString();
  EXPECT_EQ(extraLines(), 2);
}

// The apply's own check, whichever row rule a later module's definition
// gives its lines: a line written, or deleted, in a voucher whose header
// the apply did not carry is refused, since that voucher's state, year and
// balance were never judged.
TEST_P(ArtApplyCheckTest, ALineOfAVoucherTheApplyDidNotCarryIsRefused) {
  conn->execute(
      QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values (?, 1, ?, ?, ?)"),
      {DbValue(draft), DbValue(leaf), money(5), money(0)});
  const int own = number(QStringLiteral("select max(tr_Key) from _Transes"));
  TArtWriter writer;
  writer.HasFacility = [](int) { return true; };
  writer.Today = Date();
  const TDelta delta = voucherDelta(
      underHead(draft, 1, modified(2, {own, draft, 1, leaf, QVariant(), QVariant(), QString(), 5, 0}, {})));
  struct Case {
    const char* Name;
    std::function<void(TArtApplyCheck&)> Write;
    bool Refused;
  } cases[] = {
      {"a line of another voucher written", [&](TArtApplyCheck& c) { c.LineWritten(base); }, true},
      {"a line of another voucher deleted", [&](TArtApplyCheck& c) { c.ArtWritten(art); }, true},
      {"a line of the voucher written", [&](TArtApplyCheck& c) { c.LineWritten(own); }, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    TArtApplyCheck check(0, {}, false, false, writer);
    check.Prepare(*conn, delta);
    k.Write(check);
    QString refusal;
    try {
      check.Finish(*conn);
    } catch (const EDbError& e) {
      refusal = e.message();
    }
    EXPECT_EQ(refusal.contains(QLatin1String(SArtTransOtherArt)), k.Refused) << refusal.toStdString();
    if (!k.Refused) {
      EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    }
  }
}

VIVUR_DB_BACKENDS(ArtTransRuleTest);
VIVUR_DB_BACKENDS(ArtApplyCheckTest);
