// The payroll month chooser on both backends, in process and over
// vivur-server: the months each range mode offers after the last posted
// month, the default month, the year spinner's bounds, the frames of the
// dialog that follow the month, and the dialog refusing OK without a month.
#include "client/SysInf.h"
#include "client/tests/AccAppServerFixture.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// A frame of a dialog that follows the month.
class TFollowingPanel : public TPanel, public IWMonthFollower {
 public:
  using TPanel::TPanel;
  void SetMonth(int month) override { Months.push_back(month); }
  std::vector<int> Months;
};

class WMonthFrameTest : public AccAppServerTest {
 protected:
  void SetUp() override {
    RegisterPayrollServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    app->SysInf().WBaseYear = 1400;
    app->SysInf().WBaseMonth = 0;
    // Posted up to month 26 (the second month of 1402).
    conn->execute("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) select ?, u_Num, 26, 'x' "
                  "from _Users where u_IsGroup = 0 and u_Num = (select min(u_Num) from _Users where u_IsGroup = 0)",
                  {DbValue::fromDateTime(46000)});
  }
  static QStringList items(TWMonthFrame* f) {
    QStringList out;
    for (int i = 0; i < f->cb_Month->Items()->Count(); ++i)
      out << f->cb_Month->Items()->Strings(i);
    return out;
  }
};

}  // namespace

TEST_P(WMonthFrameTest, EachRangeModeOffersItsMonthsAndTheDialogsFramesFollow) {
  ASSERT_EQ(TWMonthDlg::ReadLastPostedMonth(), 26);
  auto* dlg = Create<TWMonthDlg>(nullptr);
  auto* follower = new TFollowingPanel(dlg);
  follower->SetParent(dlg);
  TWMonthFrame* f = dlg->WMonthFrame;
  // Up to the posted month: 1402 shows its first two months, the chosen
  // month out of range becomes the last one.
  f->Setup(wmrPosted, 0, 26);
  EXPECT_EQ(f->MaxMonth, 26);
  EXPECT_EQ(f->MaxYear, 1402);
  EXPECT_EQ(f->Year, 1402);
  EXPECT_EQ(items(f), (QStringList{app->GetWageMonthText(25), app->GetWageMonthText(26)}));
  EXPECT_EQ(f->GetMonth(), 26);
  EXPECT_EQ(f->pnl_Year->Caption(), QStringLiteral("1402"));
  ASSERT_EQ(f->Followers.size(), size_t(1));
  EXPECT_EQ(follower->Months.back(), 26);
  // The year cannot go past 1402 nor before the base year; down shows all
  // of 1401 with its first month chosen, and the follower hears of it.
  f->ud_Year->Click(true);
  EXPECT_EQ(f->Year, 1402);
  f->ud_Year->Click(false);
  EXPECT_EQ(f->Year, 1401);
  EXPECT_EQ(items(f).size(), 12);
  EXPECT_EQ(f->GetMonth(), 13);
  EXPECT_EQ(follower->Months.back(), 13);
  f->SetMonth(1);
  f->ud_Year->Click(false);
  EXPECT_EQ(f->Year, 1400);
  // The month after the posted one, and any month: its default is the
  // month after the posted one.
  f->Setup(wmrNextToPost, 27, 26);
  EXPECT_EQ(f->GetMonth(), 27);
  f->Setup(wmrAny, -1, 26);
  EXPECT_EQ(f->MaxMonth, WMaxMonth);
  EXPECT_EQ(f->GetMonth(), 27);
  EXPECT_EQ(items(f).size(), 12);
  // The payroll year across two calendar years.
  app->SysInf().WBaseMonth = 6;
  f->SetMonth(27);
  EXPECT_EQ(f->pnl_Year->Caption(), QStringLiteral("1402-03"));
  app->SysInf().WBaseMonth = 0;
  // No month chosen: OK is refused with the message.
  f->cb_Month->SetItemIndex(-1);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    bool canClose = true;
    dlg->SetModalResult(mrOk);
    dlg->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SWMonthNotSelected)});
  }
  dlg->Free();
  // The dialog end to end: the chosen month comes back on OK only.
  ModalSteps steps;
  steps.Then([](TCustomForm* d) {
    auto* m = dynamic_cast<TWMonthDlg*>(d);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Caption(), QStringLiteral("pick"));
    m->WMonthFrame->cb_Month->SetItemIndex(0);
    d->SetModalResult(mrOk);
  });
  steps.Then([](TCustomForm* d) { d->SetModalResult(mrCancel); });
  int month = 0;
  EXPECT_TRUE(TWMonthDlg::Execute(wmrPosted, month, QStringLiteral("pick")));
  EXPECT_EQ(month, 25);
  month = 3;
  EXPECT_FALSE(TWMonthDlg::Execute(wmrPosted, month, QStringLiteral("pick")));
  EXPECT_EQ(month, 3);
}

VIVUR_ACC_ROADS(WMonthFrameTest);
