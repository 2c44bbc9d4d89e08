// The delete-lines dialog of a statement, offscreen: it shows the statement,
// opens with no dates, cleared lines only and both sides; an end before the
// start keeps it open with its message; OK hands the choices back, Cancel
// leaves them as they were.
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ui/ExtBatchDlgs.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

namespace {

QString xb(const char* s) { return QString::fromUtf8(s); }

TEST(DelExtBatchLinesDlg, TheChoicesComeBackOnlyOnOKAndAReversedRangeIsRefused) {
  const TDateTime start = EncodeDate(2024, 3, 20), end = EncodeDate(2024, 4, 19);
  int amountKind = dakBoth;
  bool checkedOnly = true;
  TDateTime from = 0, to = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TDelExtBatchLinesDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->GetText(), xb("حذف سطرهاي يك صورتحساب"));
      EXPECT_EQ(d->lbl_Desc->Caption(), xb("شرح صورتحساب: فروردين"));
      EXPECT_EQ(d->lbl_Count->Caption(), xb("تعداد سطرها: 12"));
      EXPECT_TRUE(d->lbl_Range->Caption().contains(QStringLiteral("1403/01/01"))) << d->lbl_Range->Caption().toStdString();
      EXPECT_TRUE(d->lbl_Range->Caption().contains(QStringLiteral("1403/01/31")));
      EXPECT_TRUE(d->edt_StDate->GetCleanText().isEmpty());
      EXPECT_TRUE(d->cb_CheckedOnly->Checked());
      EXPECT_EQ(d->rg_AmountKind->ItemIndex(), int(dakBoth));
      d->edt_StDate->SetDate(EncodeDate(2024, 4, 10));
      d->edt_EndDate->SetDate(EncodeDate(2024, 4, 1));
      d->btn_OK->Click();
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TDelExtBatchLinesDlg*>(f);
      ASSERT_TRUE(d) << "the dialog stays open after the message";
      d->edt_EndDate->SetDate(EncodeDate(2024, 4, 10));
      d->cb_CheckedOnly->SetChecked(false);
      d->rg_AmountKind->SetItemIndex(dakCredit);
      d->btn_OK->Click();
    });
    EXPECT_TRUE(ExecuteDelExtBatchLinesDlg(xb("فروردين"), 12, start, end, amountKind, checkedOnly, from, to));
    EXPECT_EQ(steps.Messages, QStringList{xb("تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد.")});
  }
  EXPECT_EQ(amountKind, int(dakCredit));
  EXPECT_FALSE(checkedOnly);
  EXPECT_EQ(int(from), int(EncodeDate(2024, 4, 10)));
  EXPECT_EQ(int(to), int(EncodeDate(2024, 4, 10)));
  {
    // One date alone is a range open on the other side; Cancel gives back
    // nothing.
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TDelExtBatchLinesDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->rg_AmountKind->ItemIndex(), int(dakCredit)) << "opens with the choices handed in";
      d->edt_StDate->SetText(QString());
      d->rg_AmountKind->SetItemIndex(dakDebit);
      d->btn_Cancel->Click();
    });
    EXPECT_FALSE(ExecuteDelExtBatchLinesDlg(xb("فروردين"), 12, start, end, amountKind, checkedOnly, from, to));
  }
  EXPECT_EQ(amountKind, int(dakCredit));
  EXPECT_EQ(int(from), int(EncodeDate(2024, 4, 10)));
}

}  // namespace
