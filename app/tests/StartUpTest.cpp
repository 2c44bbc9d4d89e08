// Start-up steps in this process: the question to a second start, the
// activation of the running instance and the locale check.
#include "app/StartUp.h"
#include "platform/os/SingleInstance.h"
#include "platform/testkit/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Answers the next message box with a button, remembering what it showed.
struct BoxAnswer {
  QMessageBox::StandardButton button;
  // Stays false when no box came up; tests that expect no question check this.
  bool seen = false;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  // Keeps NoButton when the box has no default button.
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QTimer timer;

  // Must exist before the code under test opens its box: that call blocks in the box's own event
  // loop, where the timer still fires every 10 ms. The lambda holds `this`, and the timer, being a
  // member, ends with the object.
  explicit BoxAnswer(QMessageBox::StandardButton b) : button(b) {
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      // Null while no modal window is active or when it is not a message box; the next tick looks
      // again.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box)
        return;
      // Everything is copied before the click, because the box may be gone once it is answered.
      seen = true;
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->standardButtons();
      if (box->defaultButton())
        defaultButton = box->standardButton(box->defaultButton());
      // A box without the wanted button is asked to close instead, since waiting for that button
      // would go on for ever.
      if (QAbstractButton* b = box->button(button))
        b->click();
      else
        box->close();
    });
    timer.start();
  }
};

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The XDG convention wants the runtime folder open to its owner alone, hence the 0700. It must
    // be in the environment before a test makes its first TSingleInstance.
    QString dir = testkit::tempDir();
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
  }
};

} // namespace

TEST_F(StartUpTest, SecondStartAsksAndOnYesActivatesTheRunningInstance) {
  TSingleInstance first(SemaphoreName, ActivateMsgName);
  int activated = 0;
  QObject::connect(&first, &TSingleInstance::ActivateRequested, [&] { ++activated; });
  {
    BoxAnswer none(QMessageBox::Yes);
    EXPECT_FALSE(UseOtherInstance(first));  // the first start asks nothing
    QCoreApplication::processEvents();
    EXPECT_FALSE(none.seen);
  }
  // `first` is still alive and has the same names, so this object counts as the second start,
  // although both live in one process.
  TSingleInstance second(SemaphoreName, ActivateMsgName);
  BoxAnswer yes(QMessageBox::Yes);
  EXPECT_TRUE(UseOtherInstance(second));
  EXPECT_TRUE(yes.seen);
  EXPECT_EQ(yes.title, QString::fromUtf8("اروا VQ"));
  EXPECT_EQ(yes.text, QString::fromUtf8("نسخه ديگري از اين برنامه روي ميز كار شما در حال اجراست. آيا ميخواهيد با همان "
                                        "نسخه كار كنيد؟"));
  EXPECT_EQ(yes.icon, QMessageBox::Question);
  EXPECT_EQ(yes.buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(yes.defaultButton, QMessageBox::Yes);
  // No events are processed by the test after the answer, so the request must have reached `first`
  // by the time UseOtherInstance() returned.
  EXPECT_EQ(activated, 1);
}

TEST_F(StartUpTest, SecondStartAnsweredNoRunsBesideTheFirst) {
  TSingleInstance first(SemaphoreName, ActivateMsgName);
  int activated = 0;
  QObject::connect(&first, &TSingleInstance::ActivateRequested, [&] { ++activated; });
  // Makes sure that `first` holds the place, so the question below is due to `second` alone.
  ASSERT_FALSE(first.IsAnotherInstance());
  TSingleInstance second(SemaphoreName, ActivateMsgName);
  BoxAnswer no(QMessageBox::No);
  EXPECT_FALSE(UseOtherInstance(second));
  EXPECT_TRUE(no.seen);
  // Delivers what is still queued, so that 0 means no request was sent and not that one is
  // waiting.
  QCoreApplication::processEvents();
  EXPECT_EQ(activated, 0);
}

TEST_F(StartUpTest, ActivationRestoresAMinimisedWindow) {
  QMainWindow w;
  w.showMinimized();
  // Without this the check after BringToFront() could pass on a window that was never minimised.
  ASSERT_TRUE(w.windowState() & Qt::WindowMinimized);
  BringToFront(&w);
  EXPECT_FALSE(w.windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(StartUpTest, LocaleCheck) {
  // LC_ALL takes precedence over LANG, so the test changes only the first.
  QByteArray savedAll = qgetenv("LC_ALL"), savedLang = qgetenv("LANG");
  qputenv("LC_ALL", "fa_IR.UTF-8");
  {
    BoxAnswer none(QMessageBox::Ok);
    EXPECT_TRUE(CheckWindowsAndLocale());
    EXPECT_FALSE(none.seen);
  }
  qputenv("LC_ALL", "en_US.UTF-8");
  {
    // Needed for the call to return: the refusal is a message box that waits for its OK.
    BoxAnswer ok(QMessageBox::Ok);
    EXPECT_FALSE(CheckWindowsAndLocale());
    EXPECT_TRUE(ok.seen);
    EXPECT_EQ(ok.title, AppTitle());
    EXPECT_TRUE(ok.text.startsWith("Your Computer's Regional and Language Settings is incorrect.\n\n"));
    EXPECT_TRUE(ok.text.contains("fa_IR.UTF-8"));
    EXPECT_TRUE(ok.text.contains("./run.sh"));
    // The locale found is named without its encoding: en_US.UTF-8 appears as "en_US".
    EXPECT_TRUE(ok.text.contains("\"en_US\""));
    EXPECT_EQ(ok.buttons, QMessageBox::Ok);
  }
  qputenv("LC_ALL", savedAll);
  qputenv("LANG", savedLang);
  // Two different texts: the title has a leading space and VQ first, the caption has VQ last.
  EXPECT_EQ(AppTitle(), QString::fromUtf8(" VQ اروا"));
  EXPECT_EQ(MainWindowCaption(), QString::fromUtf8("اروا VQ"));
}
