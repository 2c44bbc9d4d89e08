// The file and font dialogs as components, answered as the user would; and
// the tool bar's place for controls other than buttons.
#include "platform/testkit/FileChooser.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Runs `answer` on the next modal dialog of type D, and again while that
// dialog stays open (a file chooser still reading its folder may not take
// the first answer).
template <class D>
void Answer(std::function<void(D*)> answer) {
  // Execute doesn't return until the dialog closes, so the answer has to be set up before it. The
  // timer then ticks inside the dialog's own event loop. It has no parent and deletes itself once
  // the dialog is gone.
  auto* timer = new QTimer;
  timer->setInterval(5);
  // Shared pointers, because the lambda outlives this call and holds its captures as const copies.
  // The QPointer inside turns null when the dialog is destroyed, so a later tick doesn't touch a
  // dead object.
  auto target = std::make_shared<QPointer<D>>();
  auto answered = std::make_shared<bool>(false);
  QObject::connect(timer, &QTimer::timeout, [timer, answer, target, answered] {
    // Null while no modal dialog is up, and also when the one on top is not a D.
    auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
    if (*answered) {
      if (target->isNull() || !(*target)->isVisible()) {
        // Stopped at once so no further tick can reach a dialog opened later; deleteLater because
        // this runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
      } else if (dlg == target->data()) {
        // The dialog is still open, so it is answered again at each tick. An answer must therefore
        // bear being run more than once.
        answer(dlg);
      }
      return;
    }
    // Not open yet, so keep waiting for the next tick.
    if (!dlg) return;
    *answered = true;
    *target = dlg;
    answer(dlg);
  });
  timer->start();
}

}  // namespace

TEST(Dialogs, FileFiltersTakeQtsForm) {
  // The input alternates descriptions and masks, parted by bars. Semicolons between masks become
  // blanks, and a description that already ends in its mask doesn't get it twice. An empty mask
  // still leaves its brackets, as in "Odd ()".
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT", "Rich Text Files (*.RTF);;Text Files (*.TXT)"},
      {"Pictures|*.png;*.jpg", "Pictures (*.png *.jpg)"},
      {"", ""},
      {"Odd|", "Odd ()"},
  };
  for (const Case& c : cases) EXPECT_QEQ(QtFileFilter(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(Dialogs, OpenAndSaveAnswerTheFileAndTheFilterEntry) {
  const QString dir = testkit::tempDir();
  const QString existing = dir + QStringLiteral("/old.RTF");
  {
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  auto* owner = Create<TForm>(nullptr);
  auto* open = Create<TOpenDialog>(owner);
  open->SetFilter(QStringLiteral("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT"));
  open->SetDefaultExt(QStringLiteral("RTF"));
  Answer<QFileDialog>([&](QFileDialog* d) {
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    testkit::GiveFileToChooser(d, existing);
  });
  ASSERT_TRUE(open->Execute());
  EXPECT_EQ(open->FileName(), existing);
  // Filter entries count from 1, so this is the RTF entry.
  EXPECT_EQ(open->FilterIndex(), 1);
  // Cancelled: false, and the name stays.
  Answer<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_FALSE(open->Execute());
  EXPECT_EQ(open->FileName(), existing);

  // Saving over a file asks nothing (the screen asks); the second entry
  // is chosen; a name without extension gets the default one.
  auto* save = Create<TSaveDialog>(owner);
  save->SetFilter(open->Filter());
  save->SetDefaultExt(QStringLiteral("RTF"));
  Answer<QFileDialog>([&](QFileDialog* d) {
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    // Qt counts its filters from 0, so at(1) is the entry that FilterIndex reports as 2.
    d->selectNameFilter(d->nameFilters().at(1));
    testkit::GiveFileToChooser(d, existing);
  });
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName(), existing);
  EXPECT_EQ(save->FilterIndex(), 2);
  Answer<QFileDialog>([&](QFileDialog* d) { testkit::GiveFileToChooser(d, dir + QStringLiteral("/letter")); });
  ASSERT_TRUE(save->Execute());
  // The missing extension comes from DefaultExt, which holds it without a dot: "letter" becomes
  // "letter.RTF".
  EXPECT_EQ(save->FileName(), dir + QStringLiteral("/letter.RTF"));
  owner->Free();
}

TEST(Dialogs, TheFontDialogStartsWithItsFontAndTakesTheChosenOne) {
  auto* dlg = Create<TFontDialog>(nullptr);
  dlg->Font()->SetName(QStringLiteral("DejaVu Sans"));
  dlg->Font()->SetSize(10);
  Answer<QFontDialog>([](QFontDialog* d) {
    EXPECT_EQ(d->currentFont().family(), QStringLiteral("DejaVu Sans"));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSize(14);
    f.setBold(true);
    d->setCurrentFont(f);
    static_cast<QDialog*>(d)->accept();
  });
  ASSERT_TRUE(dlg->Execute());
  EXPECT_QEQ(dlg->Font()->Name(), "DejaVu Serif");
  // Styles are a set of bits, one for each style, so equality means bold and nothing else.
  EXPECT_EQ(dlg->Font()->Style(), 1u << fsBold);
  EXPECT_EQ(dlg->Font()->Size(), 14);
  // Cancelling must return false and leave the font chosen before in place.
  Answer<QFontDialog>([](QFontDialog* d) { d->reject(); });
  EXPECT_FALSE(dlg->Execute());
  EXPECT_QEQ(dlg->Font()->Name(), "DejaVu Serif");
  dlg->Free();
}

TEST(ToolBar, OtherControlsStandInTheRowWithTheirOwnSize) {
  for (TBiDiMode bidi : {bdLeftToRight, bdRightToLeft}) {
    SCOPED_TRACE(bidi);
    auto* form = Create<TForm>(nullptr);
    auto* bar = Create<TToolBar>(form);
    bar->SetParent(form);
    bar->SetBiDiMode(bidi);
    bar->SetBounds(0, 0, 400, 24);
    auto* b1 = Create<TToolButton>(form);
    b1->SetParent(bar);
    auto* combo = Create<TComboBox>(form);
    combo->SetParent(bar);
    // Only the size matters here. The bar gives the combo its place in the row, whatever Left and
    // Top say.
    combo->SetBounds(0, 0, 120, 20);
    auto* b2 = Create<TToolButton>(form);
    b2->SetParent(bar);
    // Lays the row out now, so that the positions below are final when they are read.
    bar->Realign();
    const bool rtl = bidi == bdRightToLeft;
    const int w = bar->ButtonWidth(), bw = bar->ClientWidth();
    // From right to left the row starts at the right edge and each width is taken off. With w = 23
    // and bw = 400, for example, the three controls stand at 0, 23 and 143 from left to right, and
    // at 377, 257 and 234 the other way.
    EXPECT_EQ(b1->Left(), rtl ? bw - w : 0);
    EXPECT_EQ(combo->Left(), rtl ? bw - w - 120 : w);
    EXPECT_EQ(combo->Width(), 120);
    // The max keeps a combo taller than the row at the top edge instead of letting it start above
    // the bar.
    EXPECT_EQ(combo->Top(), std::max(0, (bar->ButtonHeight() - combo->Height()) / 2)) << "centred in the row";
    EXPECT_EQ(b2->Left(), rtl ? bw - 2 * w - 120 : w + 120);
    form->Free();
  }
}
