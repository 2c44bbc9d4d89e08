/*
 * Tests the message dialog and the input query mostly through real modal runs. A modal call does
 * not return until it is answered, so the action is queued first with a zero timer; the dialog's
 * own event loop fires it, and it finds the visible form and presses keys or buttons on it. The
 * call then returns the result to check. Details of the open form are copied into the test's
 * locals for comparison afterwards. The tests of the picture and the line breaks create the form
 * without running it and free it themselves.
 */
#include "client/ui/MessageDlg.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <functional>

namespace {

// Runs `act` on the message dialog once it is shown modally.
void whenShown(std::function<void(TMessageForm*)> act) {
  // Must be queued before the dialog opens. The action is copied into the timer's lambda because
  // whenShown has returned by the time it runs; locals that the action itself captures by
  // reference have to live until the modal call ends.
  QTimer::singleShot(0, [act] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TMessageForm*>(w); f && f->isVisible()) {
        act(f);
        // One call acts on one dialog; after the action the list of windows may no longer hold.
        return;
      }
  });
}

TButton* button(TMessageForm* f, const char* name) { return dynamic_cast<TButton*>(f->FindComponent(name)); }

// sendEvent delivers the key before it returns, so the form's result can be read on the next line.
void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(MessageDlg, WarningWithOKAloneIsDefaultAndCancel) {
  QString caption, message;
  bool isDefault = false, isCancel = false;
  whenShown([&](TMessageForm* f) {
    caption = f->GetText();
    message = f->Message->GetText();
    TButton* ok = button(f, "OK");
    ASSERT_NE(ok, nullptr);
    isDefault = ok->Default();
    isCancel = ok->Cancel();
    EXPECT_EQ(ok->GetText(), "تصويب");
    press(f, Qt::Key_Escape);  // Esc answers the cancel button: OK here
  });
  EXPECT_EQ(ShowMessageDlg("پيام", mtWarning, MsgBtn(mbOK)), mrOk);
  EXPECT_EQ(caption, "اخطار");
  EXPECT_EQ(message, "پيام");
  EXPECT_TRUE(isDefault);
  EXPECT_TRUE(isCancel);
}

TEST(MessageDlg, ButtonsResultsAndLayout) {
  int yesLeft = -1, noLeft = -1;
  whenShown([&](TMessageForm* f) {
    // Positions can only be read while the dialog is open, so they are kept for the check after it
    // closes.
    yesLeft = button(f, "Yes")->Left();
    noLeft = button(f, "No")->Left();
    EXPECT_TRUE(button(f, "Yes")->Default());
    EXPECT_TRUE(button(f, "No")->Cancel());
    button(f, "No")->click();
  });
  // True only for Yes: the click on No gives false here, and Enter, which answers the default Yes,
  // gives true below.
  EXPECT_FALSE(ConfirmDeleteAtCursor("سند"));
  EXPECT_GT(yesLeft, noLeft);  // laid from right to left
  whenShown([](TMessageForm* f) { press(f, Qt::Key_Return); });
  EXPECT_TRUE(ConfirmDeleteAtCursor("سند"));
  whenShown([](TMessageForm* f) { button(f, "Retry")->click(); });
  EXPECT_EQ(ShowMessageDlg("x", mtError, MsgBtn(mbAbort) | MsgBtn(mbRetry) | MsgBtn(mbIgnore)), mrRetry);
}

// Enter answers the default button, Esc the cancel button, whether the key
// reaches the form or the button that has the focus. Default: OK, else Yes,
// else Retry; cancel: Cancel, else No, else OK.
struct KeyCase {
  TMsgDlgButtons buttons;
  int key;
  // True sends the key to the button with the focus, false to the form itself.
  bool toFocusedButton;
  int result;
  const char* defaultButton;
  const char* cancelButton;
};

class MessageDlgKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MessageDlgKeys, AnswerTheDefaultAndTheCancelButton) {
  const KeyCase& c = GetParam();
  QStringList defaults, cancels;
  whenShown([&](TMessageForm* f) {
    // Collects all buttons that carry either mark, so a second default or cancel button would make
    // the comparison of the lists fail.
    for (int i = 0; i < f->ComponentCount(); ++i)
      if (auto* b = dynamic_cast<TButton*>(f->Components(i))) {
        if (b->Default()) defaults << b->Name();
        if (b->Cancel()) cancels << b->Name();
      }
    TWinControl* focused = f->ActiveControl();
    if (c.toFocusedButton && !focused) {
      ADD_FAILURE() << "no button has the focus";
    } else if (c.toFocusedButton) {
      // The focus must start on the default button, or Enter would answer a different one.
      EXPECT_EQ(focused->Name(), c.defaultButton);
    }
    // Without a focused button the key goes to the form, so that the run goes on after the failure
    // noted above.
    press(c.toFocusedButton && focused ? focused->Widget() : f, c.key);
    // Without this a key that is not answered would leave the modal loop running for good. None of
    // the cases expects mrClose, so the comparison below then fails.
    if (f->ModalResult() == mrNone)
      f->SetModalResult(mrClose);  // the key answered nothing
  });
  EXPECT_EQ(ShowMessageDlg("پرسش", mtConfirmation, c.buttons), c.result);
  EXPECT_EQ(defaults, QStringList{c.defaultButton});
  EXPECT_EQ(cancels, QStringList{c.cancelButton});
}

constexpr TMsgDlgButtons kYesNoCancel = MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel);
constexpr TMsgDlgButtons kYesNo = MsgBtn(mbYes) | MsgBtn(mbNo);
// The pair where the order of choice shows: OK goes before Yes as the default, and with neither
// Cancel nor No present it is the cancel button too, so Enter and Esc both give mrOk.
constexpr TMsgDlgButtons kYesOK = MsgBtn(mbYes) | MsgBtn(mbOK);
constexpr TMsgDlgButtons kOKCancel = MsgBtn(mbOK) | MsgBtn(mbCancel);

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageDlgKeys,
    ::testing::Values(KeyCase{kYesNoCancel, Qt::Key_Escape, false, mrCancel, "Yes", "Cancel"},
                      KeyCase{kYesNoCancel, Qt::Key_Escape, true, mrCancel, "Yes", "Cancel"},
                      KeyCase{kYesNoCancel, Qt::Key_Return, false, mrYes, "Yes", "Cancel"},
                      KeyCase{kYesNoCancel, Qt::Key_Return, true, mrYes, "Yes", "Cancel"},
                      KeyCase{kYesNo, Qt::Key_Escape, false, mrNo, "Yes", "No"},
                      KeyCase{kYesNo, Qt::Key_Escape, true, mrNo, "Yes", "No"},
                      KeyCase{kYesOK, Qt::Key_Return, false, mrOk, "OK", "OK"},
                      KeyCase{kYesOK, Qt::Key_Escape, true, mrOk, "OK", "OK"},
                      KeyCase{kOKCancel, Qt::Key_Escape, true, mrCancel, "OK", "Cancel"},
                      KeyCase{kOKCancel, Qt::Key_Return, false, mrOk, "OK", "Cancel"}));

TEST(MessageDlg, CopiesItselfToTheClipboard) {
  whenShown([](TMessageForm* f) {
    press(f, Qt::Key_C, Qt::ControlModifier);
    // Copying does not answer the dialog, so it is closed here.
    f->SetModalResult(mrOk);
  });
  ShowMessageDlg("متن", mtInformation, MsgBtn(mbOK) | MsgBtn(mbCancel));
  // The copied text is the caption, the message and the button captions, parted by lines of 27
  // dashes. Each button caption is followed by three spaces, the last one too, and lines end in
  // "\r\n".
  const QString dashes(27, '-');
  EXPECT_EQ(QApplication::clipboard()->text(),
            dashes + "\r\nآگاهي\r\n" + dashes + "\r\nمتن\r\n" + dashes + "\r\nتصويب   لغو   \r\n" + dashes + "\r\n");
}

TEST(MessageDlg, InputQuery) {
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TMessageForm*>(w); f && f->isVisible()) {
        // The input query uses the same form class, with its edit box found by component name.
        dynamic_cast<TEdit*>(f->FindComponent("Edit"))->SetText("جديد");
        press(f, Qt::Key_Return);
      }
  });
  // The variable is both the offered text and the result: Enter replaces it, and Esc, in the
  // second run, leaves it as it was.
  QString value = "قديم";
  EXPECT_TRUE(InputQueryDlg("عنوان", "نام:", value));
  EXPECT_EQ(value, "جديد");
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TMessageForm*>(w); f && f->isVisible())
        press(f, Qt::Key_Escape);
  });
  EXPECT_FALSE(InputQueryDlg("عنوان", "نام:", value));
  EXPECT_EQ(value, "جديد");
}

TEST(MessageDlg, Screenshot) {
  TMessageForm* f = CreateMessageDialog("آيا سند شماره ۱۲ حذف شود؟ اين كار قابل بازگشت نيست.", mtConfirmation,
                                        MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel), false);
  f->Show();
  // Lets the pending layout and paint events run before the picture is taken.
  QApplication::processEvents();
  const QString path = testkit::tempDir() + "/message.png";
  EXPECT_TRUE(f->grab().save(path));
  // The variable names a folder in which a second copy of the picture is kept.
  if (qEnvironmentVariableIsSet("VIVUR_SCREENSHOTS"))
    f->grab().save(qEnvironmentVariable("VIVUR_SCREENSHOTS") + "/message.png");
  f->Free();
}

// A message written with "\r" (or "\r\n") shows each line on its own: the
// label hands Qt "\n" and is as tall as its lines.
TEST(MessageDlg, KeepsItsLineBreaks) {
  for (const QString& text :
       {QString::fromUtf8("خط اول\rخط دوم\rخط سوم"), QString::fromUtf8("خط اول\r\nخط دوم\r\nخط سوم")}) {
    TMessageForm* f = CreateMessageDialog(text, mtError, MsgBtn(mbOK), false);
    // Seen as a QLabel it gives the text handed to Qt, while GetText gives the message as written;
    // the two differ in their line ends.
    const QLabel* shown = f->Message;
    EXPECT_EQ(shown->text(), QString::fromUtf8("خط اول\nخط دوم\nخط سوم"));
    EXPECT_EQ(f->Message->GetText(), text) << "the message itself is kept";
    const int line = QFontMetrics(shown->font()).height();
    // Taller than two lines, so the third has room.
    EXPECT_GT(f->Message->Height(), 2 * line);
    f->Free();
  }
}
