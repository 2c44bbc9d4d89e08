// Every command of the main window that opens a screen shows it, on a fresh
// local system with the program's own commands: the screen docks in the
// main window or stands in its own window, whether it was chosen by menu,
// tool button or the home frame's link; a screen made and then left in no
// host (the fault the accounts trees had) fails here.
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "app/tests/ModalResponder.h"
#include "app/tests/commands/ProgramWindowFixture.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/AccMainFrame.h"
#include "ui/main/MainCommands.h"

#include <QApplication>
#include <QSet>

namespace {

class CommandsShowScreensTest : public ProgramWindowFixture {
 protected:
  CommandsShowScreensTest() : ProgramWindowFixture(QStringLiteral("vivur-screens")) {}

  // Runs a command as the user chooses it: any other modal window is
  // cancelled and its class kept; messages are kept and answered Yes, which
  // also confirms a dialog's question whether to drop what it holds.
  struct Outcome {
    QStringList messages, modals;
  };
  Outcome choose(const std::function<void()>& pick) {
    TModalResponder* self = nullptr;
    TModalResponder r([&self](TCustomForm* f) {
      if (dynamic_cast<TMessageForm*>(f))
        self->Message(f, mrYes);
      else
        f->SetModalResult(mrCancel);
    });
    self = &r;
    pick();
    ProcessMessages();
    Outcome out{r.Messages, r.Seen};
    out.modals.removeAll(QStringLiteral("TMessageForm"));
    return out;
  }

  // Screens of the main window that were made and stand in no host.
  QStringList screensNowhere() const {
    QStringList out;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TChildFrame*>(w); f && f->ParentForm == form && !f->Shown && !f->parentWidget())
        out << f->ClassInfo()->Name;
    return out;
  }

  static QWidgetList visibleWindows() {
    QWidgetList out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible())
        out << w;
    return out;
  }

  template <class TFrame>
  TFrame* openOf() const {
    return dynamic_cast<TFrame*>(form->FindFrame(&TFrame::StaticClassInfo(), {}));
  }

  // A new document's screen asks before it drops what it holds: Yes.
  void closeAll() {
    choose([this] {
      form->CloseAllFrames();
      form->CloseForms();
    });
  }
};

}  // namespace

TEST_F(CommandsShowScreensTest, TheTreesOpenDockedByMenuToolButtonAndHomeLink) {
  TAccMainFrame* home = form->GetAccMainFrame();
  ASSERT_NE(home, nullptr);
  struct Case {
    const char* how;
    std::function<void()> pick;
    bool accounts;
  } cases[] = {
      {"menu", [this] { form->MenuItem(QStringLiteral("mi_AccTree"))->Click(); }, true},
      {"tool button",
       [this] { dynamic_cast<TToolButton*>(form->FindComponent(QStringLiteral("btn_AccTree")))->Click(); }, true},
      {"home link", [home] { home->btn_AccTree->Click(); }, true},
      {"menu", [this] { form->MenuItem(QStringLiteral("mi_DetTree"))->Click(); }, false},
      {"tool button",
       [this] { dynamic_cast<TToolButton*>(form->FindComponent(QStringLiteral("btn_DetTree")))->Click(); }, false},
      {"home link", [home] { home->btn_DetTree->Click(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + (c.accounts ? " accounts" : " details"));
    const Outcome out = choose(c.pick);
    EXPECT_TRUE(out.messages.isEmpty()) << out.messages.join(' ').toStdString();
    TChildFrame* tree = c.accounts ? static_cast<TChildFrame*>(openOf<TAccTreeCDSFrame>())
                                   : static_cast<TChildFrame*>(openOf<TDetTreeCDSFrame>());
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(form->IsDockedFrame(tree));
    EXPECT_TRUE(tree->isVisible());
    EXPECT_EQ(form->History->Current(), tree);
    EXPECT_EQ(tree->Caption(), QString::fromUtf8(c.accounts ? "درخت حسابها" : "درخت تفصيليها"));
    // Chosen again, the open screen comes forward: no second one.
    form->ShowFrame(form->MainFrame);
    choose(c.pick);
    std::vector<TChildFrame*> open;
    form->FindFrames(open, tree->ClassInfo(), {});
    EXPECT_EQ(open.size(), 1u);
    EXPECT_EQ(form->History->Current(), tree);
    closeAll();
  }
  EXPECT_TRUE(screensNowhere().isEmpty()) << screensNowhere().join(' ').toStdString();
}

TEST_F(CommandsShowScreensTest, EveryCommandShowsWhatItOpensOrAsksOrSays) {
  // The session's own commands are tested with the session.
  const QSet<QString> session = {"mi_Logout",  "mi_ChangeDB", "mi_ChangeCFY", "mi_RefreshSystemUserInf",
                                 "mi_Exit",    "mi_FarsiCal", "mi_LatinCal",  "mi_Back",
                                 "mi_Forward", "mi_FormList"};
  std::vector<TMenuItem*> items;
  ChosenMenuItems(form->mm_Login->Items(), items);
  ASSERT_GT(items.size(), 100u);
  QStringList docked;
  for (TMenuItem* item : items) {
    if (!StillInMenu(form->mm_Login->Items(), item) || session.contains(item->Name()))
      continue;
    SCOPED_TRACE(item->Name().toStdString());
    const size_t frames = form->Frames.size(), forms = form->ChildForms.size();
    const QWidgetList windowsBefore = visibleWindows();
    const Outcome out = choose([item] { item->Click(); });
    QWidgetList newWindows;
    for (QWidget* w : visibleWindows())
      if (!windowsBefore.contains(w))
        newWindows << w;
    const bool opened = form->Frames.size() > frames || form->ChildForms.size() > forms || !newWindows.isEmpty();
    EXPECT_TRUE(opened || !out.modals.isEmpty() || !out.messages.isEmpty()) << "nothing shown, nothing said";
    if (form->Frames.size() > frames) {
      docked << item->Name();
      EXPECT_TRUE(form->History->Current() && form->History->Current()->isVisible());
    }
    for (size_t i = forms; i < form->ChildForms.size(); ++i)
      EXPECT_TRUE(form->ChildForms[i]->isVisible()) << form->ChildForms[i]->ClassInfo()->Name.toStdString();
    EXPECT_TRUE(screensNowhere().isEmpty()) << screensNowhere().join(' ').toStdString();
    closeAll();
    for (QWidget* w : newWindows)
      if (visibleWindows().contains(w))
        w->close();
    ProcessMessages();
  }
  // The trees' show routines make their screen and show it: it docks.
  for (const char* tree : {"mi_AccTree", "mi_DetTree", "mi_GeoLocTree"})
    EXPECT_TRUE(docked.contains(QLatin1String(tree))) << tree << ": " << docked.join(' ').toStdString();
}
