// The automatic clearing's two questions, offscreen: their texts carry the
// number kinds and counts, the sort note shows only while every group is to
// be confirmed, Yes hands back the box and No answers false.
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ui/ReconAutoCheckDlgs.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QCheckBox>

namespace {

QString ac(const char* s) { return QString::fromUtf8(s); }

TEST(ReconAutoCheckDlgs, TheQuestionsTellTheKindsAndCountsAndHandBackTheBox) {
  // Of voucher lines with each other: Yes with the box ticked by the user.
  bool each = false;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TRTAutoCheckDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->GetText(), ac("تصفيه خودكار رخدادها با هم"));
      EXPECT_EQ(d->lbl_FocusedNum->Caption(), ac("درخواست تصفيه خودكار رخدادها برحسب شماره سررسيد"));
      EXPECT_EQ(d->lbl_TransCount->Caption(), ac("تعداد رخدادهايي كه تصفيه خواهند شد: 7"));
      EXPECT_FALSE(d->cb_ConfirmEach->Checked());
      EXPECT_FALSE(d->lbl_SortMsg->Visible());
      static_cast<QCheckBox*>(d->cb_ConfirmEach)->click();  // as a user clicks it
      EXPECT_TRUE(d->lbl_SortMsg->Visible()) << "the note follows the box";
      EXPECT_TRUE(d->lbl_SortMsg->Caption().contains(ac("بر حسب شماره سررسيد")));
      d->btn_Yes->Click();
    });
    EXPECT_TRUE(TRTAutoCheckDlg::Execute(ac("شماره سررسيد"), 7, each));
  }
  EXPECT_TRUE(each);
  // Of statement lines with voucher lines: each kind and count in its
  // place; No leaves the box as it was handed in.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TETAutoCheckDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->GetText(), ac("تصفيه خودكار سطرهاي صورتحسابها با رخدادها"));
      const QString what = d->lbl_FocusedNum->Caption();
      EXPECT_TRUE(what.contains(ac("برحسب شماره ارجاع در  سطرهاي صورتحسابها\nبرحسب شماره عطف در رخدادهاي مالي")))
          << what.toStdString();
      EXPECT_EQ(d->lbl_TransCount->Caption(),
                ac("تعداد سطرهايي كه تصفيه خواهند شد: 3\nتعداد رخدادهايي كه تصفيه خواهند شد: 5"));
      EXPECT_TRUE(d->cb_ConfirmEach->Checked()) << "opens with the box handed in";
      EXPECT_TRUE(d->lbl_SortMsg->Visible());
      static_cast<QCheckBox*>(d->cb_ConfirmEach)->click();  // as a user clicks it
      d->btn_No->Click();
    });
    EXPECT_FALSE(TETAutoCheckDlg::Execute(ac("شماره عطف"), ac("شماره ارجاع"), each, 3, 5));
  }
  EXPECT_TRUE(each);
}

}  // namespace
