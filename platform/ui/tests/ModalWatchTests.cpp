// The test programs' watch over modal windows nobody answers: a forgotten
// dialog fails the test with its texts and is closed, instead of hanging the
// program until CTest kills it.
#include "platform/testkit/ModalWatch.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <chrono>

using namespace std::chrono_literals;

TEST(ModalWatch, AnUnansweredMessageFailsTheTestWithItsTextAndCloses) {
  EXPECT_NONFATAL_FAILURE(
      {
        testkit::ModalWatch watch(200ms);
        QMessageBox box(QMessageBox::Question, QStringLiteral("پرسش"), QStringLiteral("تاييد حذف سطر؟"),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_NE(box.exec(), QMessageBox::Yes);
      },
      "تاييد حذف سطر؟");
}

TEST(ModalWatch, AFormsModalRunEndsCancelled) {
  EXPECT_NONFATAL_FAILURE(
      {
        testkit::ModalWatch watch(200ms);
        TForm form(nullptr);
        form.SetCaption(QStringLiteral("فرم منتظر"));
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        label->SetCaption(QStringLiteral("متن فرم"));
        const TModalResult r = form.ShowModal();
        EXPECT_EQ(r, mrCancel);
      },
      "متن فرم");
}

TEST(ModalWatch, AFileChooserThatNeverTakesItsAnswerFails) {
  EXPECT_NONFATAL_FAILURE(
      {
        testkit::ModalWatch watch(200ms);
        QFileDialog chooser(nullptr, QStringLiteral("بازيابي"));
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(chooser.exec(), QDialog::Rejected);
      },
      "QFileDialog");
}

// A dialog answered in time, and the idle time after it, add no failure.
TEST(ModalWatch, AnsweredDialogsPassUnnoticed) {
  testkit::ModalWatch watch(300ms);
  QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("ok"));
  QTimer::singleShot(50, &box, [&box] { box.accept(); });
  box.exec();
  // Nothing modal any more: the watch has nothing to count however long it waits.
  QEventLoop idle;
  QTimer::singleShot(600, &idle, &QEventLoop::quit);
  idle.exec();
}
