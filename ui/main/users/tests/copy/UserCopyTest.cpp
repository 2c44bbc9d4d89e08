// The copy of another user's rights from the users window, on both backends
// in process and over HTTP: the dialog's enabling and refusals, the
// facilities copied into the row alone, and the lists through the server.
#include "CDSFrameFixture.h"
#include "ModalSteps.h"

#include "platform/data/Field.h"
#include "platform/os/Account.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/ui/StdCtrls.h"
#include "ui/main/users/AccUserCopyDlg.h"
#include "ui/main/users/UsersFrame.h"

namespace {

class UserCopyTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    src =
        addRow(TSid::ForUid(getuid() + 61).ToHexText(), "مبدا", false, QStringLiteral("06"), QStringLiteral("0002"), 3);
    dst = addRow(TSid::ForUid(getuid() + 62).ToHexText(), "مقصد", false, QStringLiteral("02"), QString(), 2);
    group = addRow(TSid::ForGid(getgid() + 63).ToHexText(), "گروه", true, QString(), QString(), 2);
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (7, 'd7')"));
    dept = scalar(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 7"));
    conn->execute(QStringLiteral("insert into _UserDept (ud_UserNum, ud_DeptNum, ud_Deny, ud_ReportOnly) "
                                 "values (?, ?, 1, 0)"),
                  {DbValue(src), DbValue(dept)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    frame = TAccUsersFrame::ShowUsersWindow(-1, dst);
  }
  void TearDown() override {
    if (frame)
      frame->Free();
    frame = nullptr;
    CDSFrameTest::TearDown();
  }
  // Level 0 as given, 1 ("not allowed") in kind 1.
  int addRow(const QString& sid, const char* name, bool isGroup, const QString& grant, const QString& deny,
             int level0) {
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_SWCtrl1, u_GrantSet, "
                                 "u_DenySet) values (?, ?, ?, ?, 1, ?, ?)"),
                  {DbValue(sid), DbValue(QString::fromUtf8(name)), DbValue(isGroup ? 1 : 0), DbValue(level0),
                   DbValue(grant), DbValue(deny)});
    return scalar(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(sid)});
  }
  QString stored(int num, const char* column) {
    auto cur =
        conn->query(QStringLiteral("select %1 from _Users where u_Num = ?").arg(QLatin1String(column)), {DbValue(num)});
    return cur->next() && !cur->isNull(0) ? cur->value(0).toString() : QString();
  }
  int depts(int user) {
    return scalar(QStringLiteral("select count(*) from _UserDept where ud_UserNum = ?"), {DbValue(user)});
  }
  // Runs the dialog over the current row; `fill` sets it before OK.
  bool runDialog(const std::function<void(TAccUserCopyDlg*)>& fill, QStringList* refusals = nullptr) {
    TAUCParams& p = *frame->CopyParams;
    p.ReadUsers();
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TAccUserCopyDlg*>(f);
      ASSERT_TRUE(d);
      fill(d);
    });
    return ShowUserCopyDlg(p);
  }

  int src = 0, dst = 0, group = 0, dept = 0;
  TAccUsersFrame* frame = nullptr;
};

// Only the facilities: the row's sets become the source's and its levels
// and lists stay as they were.
TEST_P(UserCopyTest, FacilitiesAloneAreCopiedIntoTheRow) {
  ASSERT_EQ(frame->DynCDS->FieldByName(QStringLiteral("u_Num"))->AsInteger(), dst);
  TAUCParams& p = *frame->CopyParams;
  p.ReadUsers();
  EXPECT_EQ(p.Users.size(), frame->DynCDS->RecordCount() - 1u);
  p.SrcUserNum = src;
  p.CopySWs = false;
  p.CopyFascs = true;
  ModalSteps steps;
  steps.Answer(mrOk);
  p.Run();
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SUserCopyDone)});
  EXPECT_QEQ(stored(dst, "u_GrantSet"), QStringLiteral("06"));
  EXPECT_QEQ(stored(dst, "u_DenySet"), QStringLiteral("0002"));
  EXPECT_QEQ(stored(dst, "u_SWCtrl0"), QStringLiteral("2"));
  EXPECT_EQ(depts(dst), 0);
}

// The levels and the departments replaced through the server, read back.
TEST_P(UserCopyTest, LevelsAndListsAreCopiedThroughTheServer) {
  TAUCParams& p = *frame->CopyParams;
  p.ReadUsers();
  p.SrcUserNum = src;
  p.CopySWs = true;
  p.CopyFascs = false;
  p.Depts = TAUCParams::lmReplace;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    p.Run();
  }
  EXPECT_QEQ(stored(dst, "u_SWCtrl0"), QStringLiteral("3"));
  EXPECT_QEQ(stored(dst, "u_GrantSet"), QStringLiteral("02"));
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _UserDept where ud_UserNum = ? and ud_DeptNum = ? "
                                  "and ud_Deny = 1 and ud_ReportOnly = 0"),
                   {DbValue(dst), DbValue(dept)}),
            1);
  // Added again: the target has the department already.
  p.CopySWs = false;
  p.Depts = TAUCParams::lmAdd;
  {
    ModalSteps again;
    again.Answer(mrOk);
    p.Run();
  }
  EXPECT_EQ(depts(dst), 1);
}

// OK with no source, then with nothing chosen: each refused with its
// message and the dialog kept open.
TEST_P(UserCopyTest, TheDialogRefusesWithoutASourceOrWithNothingChosen) {
  TAUCParams& p = *frame->CopyParams;
  p.ReadUsers();
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TAccUserCopyDlg*>(f);
        ASSERT_TRUE(d);
        d->lb_Users->SetItemIndex(-1);
        d->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TAccUserCopyDlg*>(f);
        ASSERT_TRUE(d);
        d->lb_Users->SetItemIndex(0);
        d->cb_SWs->SetChecked(false);
        d->cb_Fascs->SetChecked(false);
        d->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_FALSE(ShowUserCopyDlg(p));
  EXPECT_EQ(steps.Messages, (QStringList{QString::fromUtf8(SUserCopyNoSource), QString::fromUtf8(SUserCopyNothing)}));
}

// Without full use of inventory, sales and payroll the lists of those
// modules are closed and reset; the departments are always open. The
// administrator (in process) uses every kind fully, the clerk over HTTP only
// accounting. A group target never takes the default centres.
TEST_P(UserCopyTest, TheListsFollowTheLoggedInUsersLevelsAndAGroupTakesNoDefaults) {
  const bool fullInventory = !isHttp(), fullPayroll = !isHttp();
  ASSERT_EQ(app->IsSWFullUse(2) || app->IsSWFullUse(3), fullInventory);
  ASSERT_EQ(app->IsSWFullUse(4), fullPayroll);
  bool inventory = !fullInventory, payroll = !fullPayroll, depts = false;
  TAUCParams& p = *frame->CopyParams;
  p.Stocks = TAUCParams::lmAdd;
  p.WTransKinds = TAUCParams::lmReplace;
  p.DefIC = true;
  runDialog([&](TAccUserCopyDlg* d) {
    inventory = d->cb_Stocks->Enabled() && d->cb_ICs->Enabled();
    payroll = d->cb_WTransKinds->Enabled();
    depts = d->cb_Depts->Enabled();
    EXPECT_EQ(d->cb_Stocks->ItemIndex(), fullInventory ? 2 : 0);
    EXPECT_EQ(d->cb_WTransKinds->ItemIndex(), fullPayroll ? 1 : 0);
    EXPECT_EQ(d->cb_DefIC->Checked(), fullInventory);
    d->SetModalResult(mrCancel);
  });
  EXPECT_EQ(inventory, fullInventory);
  EXPECT_EQ(payroll, fullPayroll);
  EXPECT_TRUE(depts);
  EXPECT_EQ(p.Stocks, fullInventory ? TAUCParams::lmAdd : TAUCParams::lmNone);
  EXPECT_EQ(p.WTransKinds, fullPayroll ? TAUCParams::lmReplace : TAUCParams::lmNone);
  EXPECT_EQ(p.DefIC, fullInventory);
  p.Stocks = p.WTransKinds = TAUCParams::lmNone;
  p.DefIC = false;

  // With full use of inventory, a user target offers the defaults once the
  // centres are copied; a group target never does.
  conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 3 where u_Num = (select min(u_Num) from _Users)"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->UserChanged(app->GetUserNum(), true);
  ASSERT_TRUE(app->IsSWFullUse(2));
  const struct {
    int row;
    int ics;
    bool defaultsOpen;
  } cases[] = {{dst, 0, false}, {dst, 1, true}, {group, 1, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(frame->LocateUser(c.row));
    bool open = !c.defaultsOpen;
    const bool ok = runDialog([&](TAccUserCopyDlg* d) {
      d->cb_ICs->SetItemIndex(c.ics);
      d->cb_ICsChange(d->cb_ICs);
      open = d->cb_DefIC->Enabled() && d->cb_DefServicer->Enabled();
      d->cb_DefIC->SetChecked(true);
      d->SetModalResult(mrOk);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(open, c.defaultsOpen) << c.row << " " << c.ics;
    EXPECT_EQ(p.ICs, c.ics);
    EXPECT_EQ(p.DefIC, c.row != group) << c.row;
    p.DefIC = false;
  }
}

VIVUR_CDSFRAME_ROADS(UserCopyTest);

}  // namespace
