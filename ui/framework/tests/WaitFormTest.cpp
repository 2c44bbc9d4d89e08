// The wait window: progress texts, the stop question, refused closes and the
// height of its configurations.
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Takes over the form a Show function returns and frees it at the end of the scope, also when an
// exception or a failed ASSERT leaves it early. Freeing is how the window goes away here, since
// its closes are refused.
struct WaitGuard {
  TWaitForm* form;
  ~WaitGuard() { form->Free(); }
};

}  // namespace

TEST(WaitForm, ProgressPercentRoundsDownAndClamps) {
  struct Case {
    // 2 of 3 is 66.6 and shows 66; 15 of 10 is held at 100, -1 at 0, and a total of 0 gives 0.
    // 1999999999 of 2000000000 must give 99: multiplied by 100 the count no longer fits 32 bits,
    // so a plain int product would overflow.
    int total, done, percent;
  } cases[] = {
      {0, 0, 0}, {10, 15, 100}, {3, 1, 33}, {3, 2, 66}, {10, -1, 0}, {7, 7, 100}, {2000000000, 1999999999, 99},
  };
  WaitGuard w{ShowProgressForm(nullptr)};
  for (const Case& c : cases) {
    w.form->SetProgress(c.total, c.done);
    EXPECT_EQ(w.form->bar_Progress1->Position(), c.percent) << c.total << "/" << c.done;
    EXPECT_EQ(w.form->lbl_Percent1->GetText(), QString::number(c.percent) + QLatin1Char('%'));
  }
}

TEST(WaitForm, ProgressAtTheSamePercentKeepsWhatIsShownAndMendsAMovedBar) {
  WaitGuard w{ShowProgressForm(nullptr)};
  w.form->SetProgress(200, 100);
  // 100 of 200 is 50 percent and 101 of 200 is 50.5, which rounds down to the same 50, so this
  // call has nothing new to show.
  w.form->SetProgress(200, 101);
  EXPECT_EQ(w.form->bar_Progress1->Position(), 50);
  EXPECT_EQ(w.form->lbl_Percent1->GetText(), QStringLiteral("50%"));
  // A bar moved by other code is put back even at an unchanged percent.
  w.form->bar_Progress1->SetPosition(3);
  w.form->SetProgress(200, 101);
  EXPECT_EQ(w.form->bar_Progress1->Position(), 50);
  w.form->bar_Progress1->SetPosition(7);
  // 103 of 200 is 51.5, shown as 51: here the percent changes and the bar has been moved as well,
  // and both bar and text must end at the new value.
  w.form->SetProgress(200, 103);
  EXPECT_EQ(w.form->bar_Progress1->Position(), 51);
  EXPECT_EQ(w.form->lbl_Percent1->GetText(), QStringLiteral("51%"));
}

TEST(WaitForm, StopWithNoGoesOnAndStopWithYesAborts) {
  WaitGuard w{ShowStoppableProgressForm(nullptr)};
  EXPECT_TRUE(w.form->isVisible());
  EXPECT_EQ(w.form->windowModality(), Qt::ApplicationModal);
  w.form->lbl_Mes1->SetCaption(QStringLiteral("انتقال اقلام"));
  ModalSteps steps;
  // The answers are used in order: No for the press at item 100, Yes for the one at item 600.
  steps.Answer(mrNo).Answer(mrYes);
  int processed = 0;
  bool aborted = false;
  try {
    for (int i = 0; i < 1000; ++i) {
      // The user presses stop twice: after the 100th and the 600th item.
      if (i == 100 || i == 600)
        w.form->btn_Stop->Click();
      // The question is asked in Cancelled(), not in the click, so a long loop has to call it
      // regularly. Checking before the count means item 600 is not processed: items 0 to 599 make
      // 600.
      if (w.form->Cancelled())
        Abort();
      ++processed;
      if (i % 5 == 0) {
        w.form->SetProgress(1000, i);
        ProcessMessages();
      }
    }
  } catch (const EAbort&) {
    aborted = true;
  }
  EXPECT_TRUE(aborted);
  EXPECT_EQ(processed, 600);  // No let the loop go on; Yes stopped it
  EXPECT_EQ(steps.Messages, (QStringList{QString::fromUtf8(SWaitStopQuestion), QString::fromUtf8(SWaitStopQuestion)}));
}

TEST(WaitForm, OwnStopQuestionIsAsked) {
  WaitGuard w{ShowStoppableProgressForm(nullptr)};
  w.form->StopQuestion = QStringLiteral("عمليات پشتيبان گيري متوقف شود؟");
  // Pressed before any step is queued: the click just records the request, and the question comes
  // with the first Cancelled(). No clears StopRequested again.
  w.form->btn_StopClick(nullptr);
  ModalSteps steps;
  steps.Answer(mrNo);
  EXPECT_FALSE(w.form->Cancelled());
  EXPECT_FALSE(w.form->StopRequested);
  EXPECT_FALSE(w.form->Cancelled());  // no new press, no question
  EXPECT_EQ(steps.Messages, QStringList{w.form->StopQuestion});
}

TEST(WaitForm, EveryCloseIsRefused) {
  WaitGuard w{ShowServerReadForm(nullptr)};
  EXPECT_EQ(w.form->lbl_Mes1->GetText(), QString::fromUtf8(SServerReading));
  w.form->Close();
  EXPECT_TRUE(w.form->isVisible());
  // The window system's close (Alt+F4, the system menu).
  EXPECT_FALSE(static_cast<QWidget*>(w.form)->close());
  EXPECT_TRUE(w.form->isVisible());
  EXPECT_FALSE(w.form->CloseQuery());
}

// The screen whose work the window showed has the keys again once it goes.
TEST(WaitForm, TheFocusGoesBackToTheControlThatHadIt) {
  auto* owner = Create<TForm>(nullptr);
  auto* edit = Create<TEdit>(owner);
  edit->SetParent(owner);
  owner->Show();
  owner->activateWindow();
  edit->setFocus();
  QApplication::processEvents();
  // The final check means something only if the edit really had the focus first.
  ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(edit));
  {
    WaitGuard w{ShowServerReadForm(nullptr)};
    // Moves the focus to the wait window, so that freeing it at the end of the block has something
    // to give back.
    w.form->activateWindow();
    w.form->setFocus();
    QApplication::processEvents();
  }
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(edit));
  owner->Free();
}

TEST(WaitForm, HeightIsTheSumOfTheVisiblePanels) {
  struct Case {
    const char* name;
    TWaitForm* (*show)(TComponent*);
    bool mes1, guage1, bottom;
  } cases[] = {
      {"server read", ShowServerReadForm, true, false, false},
      {"server save", ShowServerSaveForm, true, false, false},
      {"progress", ShowProgressForm, true, true, false},
      {"stoppable", ShowStoppableProgressForm, true, true, true},
  };
  for (const Case& c : cases) {
    WaitGuard w{c.show(nullptr)};
    EXPECT_EQ(w.form->pnl_Mes1->Visible(), c.mes1) << c.name;
    EXPECT_EQ(w.form->pnl_Guage1->Visible(), c.guage1) << c.name;
    EXPECT_EQ(w.form->pnl_Bottom->Visible(), c.bottom) << c.name;
    EXPECT_FALSE(w.form->pnl_Mes2->Visible()) << c.name;
    // Every row of the table shows the first message panel, so its height always counts; the
    // others count where the row shows them.
    const int expected = w.form->pnl_Mes1->Height() + (c.guage1 ? w.form->pnl_Guage1->Height() : 0) +
                         (c.bottom ? w.form->pnl_Bottom->Height() : 0);
    EXPECT_EQ(w.form->ClientHeight(), expected) << c.name;
  }
  WaitGuard w{ShowWaitForm(nullptr, QStringLiteral("در حال محاسبه"))};
  EXPECT_EQ(w.form->ClientHeight(), w.form->pnl_Mes1->Height());
  EXPECT_EQ(w.form->lbl_Mes1->GetText(), QStringLiteral("در حال محاسبه"));
  // The caller shows the second message and refits.
  w.form->pnl_Mes2->SetVisible(true);
  w.form->FitHeight();
  EXPECT_EQ(w.form->ClientHeight(), w.form->pnl_Mes1->Height() + w.form->pnl_Mes2->Height());
}

TEST(GuageFrame, PercentTextFollowsTheBar) {
  auto* frame = Create<TGuageFrame>(nullptr);
  EXPECT_EQ(frame->lbl_Percent->GetText(), QStringLiteral("0%"));
  frame->SetPercent(42);
  EXPECT_EQ(frame->TheGuage->Position(), 42);
  EXPECT_EQ(frame->lbl_Percent->GetText(), QStringLiteral("42%"));
  const int width = frame->Width();
  // Multiplies the width by 3/2 in whole numbers, so an odd width loses the half: 101 would become
  // 151.
  frame->ScaleGuage(3, 2);
  EXPECT_EQ(frame->Width(), width * 3 / 2);
  frame->Free();
}
