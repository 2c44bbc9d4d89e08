// The centre summary on both backends, in process and over vivur-server:
// the main data of a group without detail and of a centre with an
// address-book entry, usage counts over the subtree against independent
// counts, the other-usage tree, and unlinking the centre's users.
#include "CentrePickFixture.h"

#include <QRegularExpression>
#include "inventory/base/ui/ICInfoDlg.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Each test writes its rows straight through conn, then calls load, which builds a new dialog for
// one centre code and lets it read. The labels, tabs, tree and user list of that dialog are
// compared with the inserted rows or with counts taken by a separate query. Rows therefore have to
// be in place before load, and whatever was taken from an earlier dialog dies with the next load.
QString icit(const char* s) { return QString::fromUtf8(s); }

class ICInfoDlgTest : public CentrePickTest {
 protected:
  void TearDown() override {
    // The dialog goes first, while the session and the database set up by the base are still
    // there.
    if (dlg)
      dlg->Free();
    dlg = nullptr;
    CentrePickTest::TearDown();
  }
  // Replaces the dialog of an earlier call, so pointers to its labels or tree nodes must not be
  // kept across calls.
  TICInfoDlg* load(const char* code) {
    if (dlg)
      dlg->Free();
    dlg = Create<TICInfoDlg>(nullptr);
    // LoadInfo takes no argument; the key has to be set before it runs.
    dlg->InvCenterKey = keyOf(code);
    dlg->LoadInfo();
    return dlg;
  }
  // A goods request of the centre (its sheet count).
  void request(const char* code) {
    // The kind row is inserted with the first request and shared by the later ones; 0 means not
    // yet inserted.
    if (!kind)
      kind = number(
          QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'k') returning ipak_Key"));
    conn->execute(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_InvCenterKey, ipart_Date, "
                                 "ipart_Dept) values (?, ?, ?, 1)"),
                  {DbValue(kind), DbValue(keyOf(code)), DbValue::fromDateTime(EncodeDate(2024, 3, 1))});
  }
  TICInfoDlg* dlg = nullptr;
  int kind = 0;
};

TEST_P(ICInfoDlgTest, TheMainPageOfAGroupAndOfACentreWithAnAddressBookEntry) {
  load("0101");
  EXPECT_EQ(dlg->lbl_Code_Name->Caption(), icit("0101  انبار مواد"));
  EXPECT_TRUE(dlg->lbl_TreeState->Caption().startsWith(icit("سطح 2 - ")));
  EXPECT_FALSE(dlg->lbl_TreeState->Caption().contains(icit("عملياتي")));
  EXPECT_EQ(dlg->lbl_Det_Code_Name->Caption(), icit("تعيين نشده"));
  EXPECT_EQ(dlg->lbl_SCG_Code_Name->Caption(), icit("تعيين نشده"));
  // Roles 3 of 0101 is bits 0 and 1, so consumption and supply are named and customer is not.
  EXPECT_EQ(dlg->lbl_Roles->Caption(), icit("مصرف كالا يا خدمات + تامين كالا"));
  EXPECT_FALSE(dlg->ts_AB->TabVisible()) << "no address-book entry";
  EXPECT_FALSE(dlg->lbl_SalesDebSide->Visible());
  EXPECT_EQ(dlg->SingleICTreeFrame->BranchCode(), QStringLiteral("0101"));

  // The centre reaches the address book only through its detail: entry, then detail with the
  // entry's key, then the centre with the detail's key. Each insert needs the key returned by the
  // one before.
  const int ab =
      number(QStringLiteral("insert into _AddressBook (ab_IsFirm, ab_SurnameFirm) values (0, ?) returning ab_Key"),
             {DbValue(icit("كريمي"))});
  const int det =
      number(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_AddressBookKey) "
                            "values (7, '7', 1, ?, ?) returning det_Key"),
             {DbValue(icit("حساب كريمي")), DbValue(ab)});
  conn->execute(QStringLiteral("update _InvCenters set ic_DetKey = ?, ic_SalesCredit = ?, ic_SalesDebSide = 1 where "
                               "ic_Code = '010101'"),
                {DbValue(det), DbValue(int64_t(12345'6789))});
  load("010101");
  EXPECT_TRUE(dlg->lbl_TreeState->Caption().startsWith(icit("سطح 3 - عملياتي - ")));
  EXPECT_EQ(dlg->lbl_Det_Code_Name->Caption(), icit("7  حساب كريمي"));
  EXPECT_TRUE(dlg->ts_AB->TabVisible());
  EXPECT_TRUE(dlg->lbl_SalesDebSide->Visible());
  // 12,345.6789 shown whole; the stored credit keeps its decimals.
  QString credit = dlg->lbl_SalesCredit->Caption();
  // Only the digits are compared, so group separators and other signs in the caption do not
  // matter.
  credit.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  // The fraction .6789 rounds up, from 12345 to 12346.
  EXPECT_EQ(credit, QStringLiteral("12346"));
  EXPECT_EQ(number(QStringLiteral("select ic_SalesCredit from _InvCenters where ic_Code = '010101'")), 123456789);
}

TEST_P(ICInfoDlgTest, CountsCoverTheCentreAndEveryCentreBelowIt) {
  // Five requests, two of them on 010101. Expected are 4 for 01 and for 0101, 2 for 010101, 1 for
  // 02 and 0 for 03.
  for (const char* c : {"010101", "010101", "010102", "0201", "0101"})
    request(c);
  struct Case {
    const char* code;
  } cases[] = {{"01"}, {"0101"}, {"010101"}, {"02"}, {"03"}};
  for (const Case& c : cases) {
    // A centre's code begins with its parent's code in this tree, so a prefix match counts the
    // subtree without following parent keys.
    const int expected = number(QStringLiteral("select count(*) from _InvPreArts inner join _InvCenters on "
                                               "ipart_InvCenterKey = ic_Key where ic_Code like ?"),
                                {DbValue(QString::fromLatin1(c.code) + QLatin1Char('%'))});
    load(c.code);
    EXPECT_EQ(dlg->UsageLabel(QStringLiteral("lbl_InvPreArtIC"))->Caption(), QString::number(expected)) << c.code;
    EXPECT_EQ(dlg->UsageLabel(QStringLiteral("lbl_InvPreTransIC"))->Caption(), icit("0 (در 0 برگه)")) << c.code;
    // A module this database lacks counts nothing.
    EXPECT_EQ(dlg->UsageLabel(QStringLiteral("lbl_SalesArtCust"))->Caption(), QStringLiteral("0"));
  }
  // Looks at the dialog of 03, the last one loaded. Adding or dropping a usage label means
  // changing this number.
  EXPECT_EQ(dlg->UsageLabels.size(), 23u);
}

TEST_P(ICInfoDlgTest, OtherUsagesNameHowTheCentreIsUsed) {
  const int rep = keyOf("0201"), agent = keyOf("010101");
  auto rule = [&](int code, const char* name, QVariant r, QVariant a) {
    conn->execute(QStringLiteral("insert into _SalesTransDescRules (stdr_Code, stdr_Name, stdr_SalesRepKey, "
                                 "stdr_SalesAgentKey) values (?, ?, ?, ?)"),
                  {DbValue(code), DbValue(icit(name)), DbValue::fromVariant(r), DbValue::fromVariant(a)});
  };
  // Code 2 goes in before code 1, so the order expected below cannot come from the order of
  // insertion. Rule 2 names 0201 in both columns, rule 1 only as the representative.
  rule(2, "قانون دو", rep, rep);
  rule(1, "قانون يك", rep, agent);
  load("0201");
  // The count takes in both levels: one group and two rules. The rule that names the centre twice
  // still gives one node.
  ASSERT_EQ(dlg->trv_OtherUsage->Items()->Count(), 3);
  TTreeNode* group = dlg->trv_OtherUsage->Items()->GetFirstNode();
  EXPECT_EQ(group->Text(), icit("قوانين شرح رخدادهاي فروش"));
  ASSERT_EQ(group->Count(), 2);
  // The right-to-left mark is invisible, but it is part of the node's text and the comparison
  // fails without it.
  const QString rlm(QChar(0x200F));
  EXPECT_EQ(group->Item(0)->Text(), icit("(شرط نماينده فروش) قانون يك") + rlm + QStringLiteral(" - 1"));
  EXPECT_EQ(group->Item(1)->Text(), icit("(شرط نماينده فروش + بازارياب فروش) قانون دو") + rlm + QStringLiteral(" - 2"));
  load("03");
  EXPECT_EQ(dlg->trv_OtherUsage->Items()->Count(), 0) << "named nowhere";
}

TEST_P(ICInfoDlgTest, UnlinkingRemovesEveryUserRowOfTheCentre) {
  allowCentres({"0201"});
  const int key = keyOf("0201");
  // Counts in the database at each call, so the dialog's own list is never the measure of what was
  // deleted.
  auto rows = [&] {
    return number(QStringLiteral("select count(*) from _UserInvCenter where ui_InvCenterKey = ?"), {DbValue(key)});
  };
  ASSERT_GT(rows(), 0);
  // allowCentres replaced the whole list with 0201, so 03 has no row of its own.
  load("03");
  EXPECT_FALSE(dlg->btn_DelFromUsers->Enabled()) << "no user linked";
  load("0201");
  EXPECT_EQ(dlg->lb_Users->Items()->Count(), rows());
  ASSERT_TRUE(dlg->btn_DelFromUsers->Enabled());
  {
    ModalSteps steps;
    // The answer is queued before the click, because the click does not return until its question
    // is answered.
    steps.Answer(mrNo);
    dlg->btn_DelFromUsersClick(nullptr);
  }
  EXPECT_GT(rows(), 0) << "No keeps the links";
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    dlg->btn_DelFromUsersClick(nullptr);
    // Exactly one message, the question itself; the size is asserted before the first element is
    // read.
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], icit(SICConfirmDelFromUsers));
  }
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(dlg->lb_Users->Items()->Count(), 0);
  EXPECT_FALSE(dlg->btn_DelFromUsers->Enabled());
  // Without full use of inventory or sales the button stays off.
  allowCentres({"0201"});
  setInventoryLevel(1);
  load("0201");
  // The users are listed again, so the disabled button below is due to the level and not to an
  // empty list.
  EXPECT_GT(dlg->lb_Users->Items()->Count(), 0);
  EXPECT_FALSE(dlg->btn_DelFromUsers->Enabled());
}

VIVUR_ACC_ROADS(ICInfoDlgTest);

}  // namespace
