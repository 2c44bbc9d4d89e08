// The renumbering dialog: its texts in the caller's words, the highest
// start number the children's digits hold, and the confirmation that keeps
// the dialog open with the entered number when refused.
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/RenumTreeDlg.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(RenumTreeDlg, TextsAndTheHighestStart) {
  auto* dlg = Create<TRenumTreeDlg>(nullptr);
  dlg->PrepareRenumDlg(u("حساب"), u("حسابها"), u("حسابهاي"), u("بانکها  101"), 2, 5, 40, 3);
  EXPECT_EQ(dlg->GetText(), u("شمارهگذاري مجدد حسابهاي همگروه"));
  EXPECT_EQ(dlg->lbl_Parent->GetText(), u("حساب سرگروه: بانکها  101"));
  EXPECT_EQ(dlg->lbl_Count->GetText(), u("تعداد حسابهاي همگروه: 5"));
  EXPECT_EQ(dlg->lbl_CodeCount->GetText(), u("در اين فرآيند، کد 40 حساب تغيير خواهند کرد."));
  EXPECT_EQ(dlg->edt_StartNum->Value(), 3);
  EXPECT_EQ(dlg->MaxStartNum(), 95);
  EXPECT_EQ(dlg->ConfirmText(), u("تاييد شمارهگذاري مجدد 5 حساب\rحساب سرگروه: بانکها  101\r\rانجام اين عمل منجر به "
                                  "تغيير کد 40 حساب خواهد شد. تغييرات قابل بازگشت نخواهند بود.\r\rآيا تاييد ميکنيد؟"));
  // One digit and ten children leave no room at all.
  dlg->PrepareRenumDlg(u("حساب"), u("حسابها"), u("حسابهاي"), u("x"), 1, 10, 10, 0);
  EXPECT_EQ(dlg->MaxStartNum(), 0);
  dlg->Free();
}

// 96 is refused for two digits and five children; a refused confirmation
// keeps 95 in the dialog; the confirmed number comes back.
TEST(RenumTreeDlg, StartNumberIsCheckedAndConfirmed) {
  auto close = [](TCustomForm* f, int value) {
    auto* dlg = dynamic_cast<TRenumTreeDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    dlg->edt_StartNum->SetValue(value);
    dlg->SetModalResult(mrOk);
  };
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) { close(f, 96); })
        .Answer(mrOk)
        .Then([&](TCustomForm* f) { close(f, 95); })
        .Answer(mrNo)
        .Then([&](TCustomForm* f) {
          EXPECT_EQ(dynamic_cast<TRenumTreeDlg*>(f)->edt_StartNum->Value(), 95);
          f->SetModalResult(mrOk);
        })
        .Answer(mrYes);
    int start = 1;
    EXPECT_TRUE(ExecRenumTreeDlg(u("حساب"), u("حسابها"), u("حسابهاي"), u("g"), 2, 5, 12, start));
    EXPECT_EQ(start, 95);
    ASSERT_EQ(steps.Messages.size(), 3);
    EXPECT_EQ(steps.Messages[0],
              QString::fromUtf8(SRenumStartTooLarge).replace(QLatin1String("%d"), QLatin1String("95")));
  }

  ModalSteps cancelled;
  cancelled.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  int start = 4;
  EXPECT_FALSE(ExecRenumTreeDlg(u("حساب"), u("حسابها"), u("حسابهاي"), u("g"), 2, 5, 12, start));
  EXPECT_EQ(start, 4);
}
