// The window list and the long-text dialog.
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FormListDlg.h"
#include "ui/framework/ZfdMemoDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QKeyEvent>

namespace {

// Runs the window list and the long-text dialog modally and inspects each from a queued ModalSteps
// step. The list test judges the choice by its effect, whether the report window is visible once
// the call has returned. The memo test lets the key handler alone end the dialog.
TForm* shownForm(const QString& caption) {
  auto* f = Create<TForm>(nullptr);
  f->SetCaption(caption);
  f->Show();
  return f;
}

}  // namespace

TEST(FormListDlg, ListsVisibleWindowsAndShowsTheChosenOne) {
  TForm* main = shownForm(QStringLiteral("ويو"));
  TForm* report = shownForm(QStringLiteral("گزارش"));
  TForm* hidden = Create<TForm>(nullptr);
  hidden->SetCaption(QStringLiteral("پنهان"));
  // A choice of 0 picks the first entry; 1 is only a marker for the report window, whose real
  // index is looked up in the list.
  struct Case {
    int choice;  // -1: cancel
    bool reportShown;
  } cases[] = {{-1, false}, {0, false}, {1, true}};
  for (const Case& c : cases) {
    // Listed while visible; hidden by the step, so that only a real choice
    // shows it again.
    report->Show();
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TFormListDlg*>(f);
      ASSERT_NE(d, nullptr);
      QStringList items = d->lb_FormList->Items()->ToStringList();
      EXPECT_TRUE(items.contains(QString::fromUtf8(SMainWindowPrefix) + QStringLiteral("ويو")));
      EXPECT_TRUE(items.contains(QStringLiteral("گزارش")));
      EXPECT_FALSE(items.contains(QStringLiteral("پنهان")));
      EXPECT_EQ(d->lb_FormList->ItemIndex(), items.size() - 1);  // the last entry
      report->Hide();
      if (c.choice < 0) {
        d->SetModalResult(mrCancel);
        return;
      }
      const int reportIndex = items.indexOf(QStringLiteral("گزارش"));
      // Entry 0 must not be the report, or the case that picks the first entry would show it too.
      ASSERT_GE(reportIndex, 1);
      d->lb_FormList->SetItemIndex(c.choice == 0 ? 0 : reportIndex);
      d->SetModalResult(mrOk);
    });
    ShowFormListDlg(main);
    EXPECT_EQ(report->isVisible(), c.reportShown) << c.choice;
  }
  hidden->Free();
  report->Free();
  main->Free();
}

TEST(ZfdMemoDlg, ShowsTheTextAndEscInTheMemoCloses) {
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TZfdMemoDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), QStringLiteral("نتيجه بررسي"));
    EXPECT_EQ(d->lbl_Msg->GetText(), QStringLiteral("موارد زير يافت شد:"));
    EXPECT_EQ(d->mem_Msg->Lines()->Count(), 3);
    EXPECT_TRUE(d->mem_Msg->isReadOnly());
    // The key goes in as a variable because the handler sets it to 0 to mark it as used. The step
    // sets no modal result, so ShowMemoDlg returns only if the handler closes the dialog.
    quint16 key = 27;
    d->mem_MsgKeyDown(d->mem_Msg, key, 0);
    EXPECT_EQ(key, 0);
  });
  ShowMemoDlg(nullptr, QStringLiteral("نتيجه بررسي"), QStringLiteral("موارد زير يافت شد:"),
              QStringLiteral("سطر ۱\nسطر ۲\nسطر ۳"));
  // TForm itself is not a memo dialog class, so the call must throw. The steps object is still
  // alive with nothing queued, so a dialog opened here would be recorded as unexpected and fail
  // the test.
  EXPECT_THROW(ShowMemoDlg(&TForm::StaticClassInfo(), QString(), QString(), QString()), EInvalidOperation);
}
