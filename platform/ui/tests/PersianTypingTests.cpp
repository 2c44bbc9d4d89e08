// Persian typing: the shaping keys and letters in an edit and a memo, by
// key press and by input method.
#include "InputSim.h"

#include "platform/ui/Forms.h"
#include "platform/ui/PersianTyping.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <functional>

using namespace inputsim;

namespace {

// Checks letter shaping from outside: tests send simulated key presses or input method events to a
// control, then read back its text. Each test starts by building this form, which holds an edit
// and a memo, shows them and then installs the shaping. Installing takes no form or control as
// argument, so the destructor removes it again before freeing the form, and the next test starts
// without it.
struct TypingForm {
  TForm* form = Create<TForm>(nullptr);
  TEdit* edit = Create<TEdit>(form);
  TMemo* memo = Create<TMemo>(form);
  TypingForm() {
    edit->SetParent(form);
    memo->SetParent(form);
    memo->SetTop(40);
    form->Show();
    InstallPersianTyping();
  }
  ~TypingForm() {
    RemovePersianTyping();
    form->Free();
  }
};

}  // namespace

TEST(PersianTyping, ShapingKeysAndLettersInEdits) {
  TypingForm f;
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;  // what the keyboard types
    QChar expected;
  };
  // Shift decides when both modifiers are held with Space: 0x200C, not the 0x00A0 of Ctrl alone.
  // The J and arrow rows carry no text, so their character must come from the key combination
  // itself. Two different yehs, 0x06CC and 0x0649, end as the same 0x064A.
  const Case cases[] = {
      {Qt::Key_Space, Qt::ShiftModifier, " ", QChar(0x200C)},
      {Qt::Key_Space, Qt::ControlModifier, " ", QChar(0x00A0)},
      {Qt::Key_Space, Qt::ShiftModifier | Qt::ControlModifier, " ", QChar(0x200C)},
      {Qt::Key_J, Qt::ControlModifier | Qt::AltModifier, "", QChar(0x200D)},
      {Qt::Key_Left, Qt::AltModifier, "", QChar(0x200E)},
      {Qt::Key_Right, Qt::AltModifier, "", QChar(0x200F)},
      {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x06A9)), QChar(0x0643)},
      {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x06CC)), QChar(0x064A)},
      {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0649)), QChar(0x064A)},
      {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0628)), QChar(0x0628)},  // other letters stay
      {Qt::Key_Space, Qt::NoModifier, " ", QChar(' ')},
  };
  for (QWidget* target : {static_cast<QWidget*>(f.edit), static_cast<QWidget*>(f.memo)}) {
    for (const Case& c : cases) {
      f.edit->SetText(QString());
      f.memo->SetText(QString());
      KeyClick(target, c.key, c.mods, c.text);
      // The raw text: the plain text of a document shows no-break spaces as spaces.
      const QString got = target == f.edit ? f.edit->GetText() : f.memo->document()->toRawText();
      // Comparing with a one-character string also catches a key that inserts twice or adds its
      // own text beside the shaped one. The message checks for empty text first, because at(0)
      // needs a character.
      EXPECT_EQ(got, QString(c.expected)) << std::hex << int(c.expected.unicode()) << " got "
                                          << (got.isEmpty() ? 0 : int(got.at(0).unicode()));
    }
  }
}

TEST(PersianTyping, KeyHandlersSeeTheShapedLetter) {
  TypingForm f;
  // Starts as the null character, so a handler that is never called fails too.
  QChar seen;
  f.edit->OnKeyPress = [&](TObject*, QChar& k) { seen = k; };
  KeyClick(f.edit, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x06A9)));
  EXPECT_EQ(int(seen.unicode()), 0x0643);
}

TEST(PersianTyping, InputMethodTextIsShaped) {
  TypingForm f;
  QInputMethodEvent e;
  // The first kaf is already 0x0643 and must stay, while the keheh and Farsi yehs around it
  // change.
  e.setCommitString(QStringLiteral("كیک یکی"));
  QApplication::sendEvent(f.edit, &e);
  EXPECT_EQ(f.edit->GetText(), QStringLiteral("كيك يكي"));
  EXPECT_EQ(ShapePersianLetters(QStringLiteral("ى ی ک")), QStringLiteral("ي ي ك"));
  // The form's destructor removes the shaping a second time, so removal must also work when
  // nothing is installed. Afterwards Shift+Space types a plain space instead of 0x200C.
  RemovePersianTyping();
  EXPECT_FALSE(PersianTypingInstalled());
  f.edit->SetText(QString());
  KeyClick(f.edit, Qt::Key_Space, Qt::ShiftModifier, " ");
  EXPECT_EQ(f.edit->GetText(), QStringLiteral(" "));
}

// A file's name is the user's: typed into a file dialog's name box or an
// edit marked to keep its letters, keheh and Farsi yeh stay; an edit beside
// it still shapes them.
TEST(PersianTyping, FileNamesKeepTheirTypedLetters) {
  TypingForm f;
  TEdit* name = Create<TEdit>(f.form);
  name->SetParent(f.form);
  name->SetTop(80);
  KeepTypedLetters(name);
  QFileDialog dlg;
  // Qt's own dialog has the line edit as a child widget to find; a native one would not offer it.
  // The box is never passed to KeepTypedLetters, so the shaping has to leave it alone unasked.
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  auto* box = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(box, nullptr);
  const QString typed = QStringLiteral("پشتیبان کل");
  struct Case {
    QWidget* Target;
    std::function<QString()> Text;
    QString Expected;
  } cases[] = {
      {name, [&] { return name->GetText(); }, typed},
      {box, [&] { return box->text(); }, typed},
      {f.edit, [&] { return f.edit->GetText(); }, QStringLiteral("پشتيبان كل")},
  };
  // The plain edit comes last as a control: it shows the shaping is still active, so the first two
  // rows do not pass merely because it is off.
  for (const Case& c : cases) {
    QInputMethodEvent e;
    e.setCommitString(typed);
    QApplication::sendEvent(c.Target, &e);
    EXPECT_EQ(c.Text(), c.Expected);
  }
  // The exemption must hold for key presses as well as input method text: 0x06CC stays here but
  // becomes 0x064A in an ordinary edit.
  name->SetText(QString());
  KeyClick(name, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x06CC)));
  EXPECT_EQ(name->GetText(), QString(QChar(0x06CC)));
}
