// Menus, actions with their idle-time update, and tool bars.
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Owner and parent are two separate things here: the owner frees the item, the parent gives it its
// place in the menu tree. The item is added once its caption and tag are set and comes after its
// parent's earlier children.
TMenuItem* Item(TComponent* owner, TMenuItem* parent, const QString& caption, int tag = 0) {
  auto* i = Create<TMenuItem>(owner);
  i->SetCaption(caption);
  i->Tag = tag;
  parent->Add(i);
  return i;
}

// A picture of one plain colour, so a test can tell which one is shown from a single pixel.
QPixmap Square(QColor c) {
  QPixmap p(16, 16);
  p.fill(c);
  return p;
}

}  // namespace

// After the key the flags are Shift, Ctrl and Alt, as the cases show: 116 with the first flag is
// "Shift+F5". Both directions are checked, so a text written to storage reads back as the same
// number.
TEST(ShortCuts, TextAndKeysRoundTrip) {
  struct Case {
    TShortCut sc;
    const char* text;
  };
  for (const Case& c : {Case{MakeShortCut('S', false, true, false), "Ctrl+S"},
                        Case{MakeShortCut(116, true, false, false), "Shift+F5"},
                        Case{MakeShortCut(46, false, true, true), "Ctrl+Alt+Del"},
                        Case{MakeShortCut(13, false, false, false), "Return"}, Case{0, ""}}) {
    EXPECT_EQ(ShortCutToText(c.sc).toStdString(), c.text);
    EXPECT_EQ(TextToShortCut(QString::fromLatin1(c.text)), c.sc) << c.text;
  }
  // The number itself is part of the stored format: 0x4000 for Ctrl plus 0x53 for 'S' makes
  // 0x4053, which is the 16467 in the form text of the last test.
  EXPECT_EQ(MakeShortCut('S', false, true, false), 0x4053);
}

TEST(Menus, TreeOfItemsAndItsQtSide) {
  auto* form = Create<TForm>(nullptr);
  auto* mm = Create<TMainMenu>(form);
  TMenuItem* file = Item(form, mm->Items(), "&پرونده");
  TMenuItem* save = Item(form, file, "ذخيره", 0x24);
  Item(form, file, "-");
  TMenuItem* quit = Item(form, file, "خروج");
  save->SetShortCut(MakeShortCut('S', false, true, false));
  ASSERT_EQ(mm->MenuBar()->actions().size(), 1);
  EXPECT_EQ(mm->MenuBar()->actions()[0]->text(), "&پرونده");
  ASSERT_NE(file->QtMenu(), nullptr);
  const QList<QAction*> acts = file->QtMenu()->actions();
  // The separator is an action of its own and counts, which is also why the quit item has index 2
  // below.
  ASSERT_EQ(acts.size(), 3);
  EXPECT_EQ(acts[0]->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_TRUE(acts[1]->isSeparator());
  EXPECT_TRUE(acts[1]->text().isEmpty()) << "a separator's text shows beside its line";
  EXPECT_EQ(save->Tag, 0x24);
  // Find looks among the children of an item and not at the item itself, so the file item can't
  // find its own caption while the menu's root can. The "&" that marks the access key is left out
  // of the comparison.
  EXPECT_EQ(file->Find("پرونده"), nullptr);
  EXPECT_EQ(mm->Items()->Find("پرونده"), file);
  EXPECT_EQ(quit->MenuIndex(), 2);
  EXPECT_EQ(save->GetParentMenu(), mm);
  // The search goes down the tree: the save item isn't a child of the root but of the file item.
  EXPECT_EQ(mm->FindItemByShortCut(MakeShortCut('S', false, true, false)), save);

  int clicks = 0;
  // Adds 1 only if the sender is the item itself, so the count below also proves who was passed to
  // the handler.
  save->OnClick = [&](TObject* s) { clicks += s == save; };
  save->QtAction()->trigger();
  // IsShortCut doesn't just ask, it also runs the item it finds. That is the second of the two
  // clicks; the first came from the trigger. A disabled item answers neither, so the count stays
  // at 2.
  EXPECT_TRUE(mm->IsShortCut(MakeShortCut('S', false, true, false)));
  save->SetEnabled(false);
  EXPECT_FALSE(mm->IsShortCut(MakeShortCut('S', false, true, false)));
  save->QtAction()->trigger();
  EXPECT_EQ(clicks, 2);

  // Index 1 is the separator. The Qt menu has to follow, from three actions to two.
  file->Delete(1);
  EXPECT_EQ(file->QtMenu()->actions().size(), 2);
  // A click whose handler rebuilds the menu, freeing the clicked item.
  quit->OnClick = [&](TObject*) { file->Clear(); };
  // The item is freed while its own click is still being handled, so the code that sent the click
  // must not touch the item after the handler returns.
  quit->QtAction()->trigger();
  EXPECT_EQ(file->Count(), 0);
  // Lets anything the click left in the queue run now, while the form still stands.
  ProcessMessages();
  form->Free();
}

TEST(Menus, CheckMarksRadioGroupsAndAutoCheck) {
  auto* pm = Create<TPopupMenu>(nullptr);
  std::vector<TMenuItem*> r;
  for (int i = 0; i < 3; ++i) {
    TMenuItem* it = Item(pm, pm->Items(), QStringLiteral("r%1").arg(i));
    it->SetRadioItem(true);
    it->SetGroupIndex(1);
    // With AutoCheck a click sets the mark by itself; among radio items it also clears the others
    // of the same GroupIndex.
    it->SetAutoCheck(true);
    r.push_back(it);
  }
  TMenuItem* other = Item(pm, pm->Items(), "other");
  other->SetRadioItem(true);
  other->SetGroupIndex(2);
  other->SetChecked(true);
  TMenuItem* toggle = Item(pm, pm->Items(), "toggle");
  toggle->SetAutoCheck(true);

  r[0]->SetChecked(true);
  r[2]->QtAction()->trigger();
  EXPECT_FALSE(r[0]->Checked());
  EXPECT_TRUE(r[2]->Checked());
  // Qt keeps a mark of its own on the action and toggles it when a checkable action is triggered.
  // The item's state and Qt's must agree after the click.
  EXPECT_TRUE(r[2]->QtAction()->isChecked());
  r[2]->QtAction()->trigger();  // a radio item stays checked
  EXPECT_TRUE(r[2]->Checked());
  EXPECT_TRUE(other->Checked());  // another group
  // Three clicks on an unchecked item: on, off, on. An odd number ends checked, and it takes more
  // than one click to show that the mark also goes off again.
  toggle->QtAction()->trigger();
  toggle->QtAction()->trigger();
  toggle->QtAction()->trigger();
  EXPECT_TRUE(toggle->Checked());
  // Without AutoCheck the item only reports the click.
  TMenuItem* plain = Item(pm, pm->Items(), "plain");
  plain->QtAction()->trigger();
  EXPECT_FALSE(plain->Checked());
  // Qt's side must not gain a mark either, or the menu would show one that the item denies.
  EXPECT_FALSE(plain->QtAction()->isChecked());
  pm->Free();
}

TEST(Menus, SubMenusBuildOnOpenAndShowImages) {
  auto* pm = Create<TPopupMenu>(nullptr);
  auto* images = Create<TImageList>(pm);
  images->Add(Square(Qt::red));
  images->Add(Square(Qt::blue));
  pm->SetImages(images);
  TMenuItem* recent = Item(pm, pm->Items(), "اخير");
  // Gives the item a submenu that can be opened at all; the handler below replaces it with the
  // real entries on opening.
  TMenuItem* placeholder = Item(pm, recent, "...");
  placeholder->SetImageIndex(1);
  EXPECT_FALSE(placeholder->QtAction()->icon().isNull());
  // The pictures come from the list set on the popup menu, although the item sits one level
  // deeper. Index 1 is the second picture, the blue one.
  EXPECT_EQ(placeholder->QtAction()->icon().pixmap(16, 16).toImage().pixelColor(4, 4), QColor(Qt::blue));
  recent->OnClick = [&](TObject*) {
    recent->Clear();
    for (const char* n : {"a.txt", "b.txt"}) Item(pm, recent, n);
  };
  int popups = 0;
  pm->OnPopup = [&](TObject* s) { popups += s == pm; };
  // Raises the event without a menu coming up on the screen, so no one has to close it.
  pm->DoPopup();
  EXPECT_EQ(popups, 1);
  // Qt sends this signal just before it shows a submenu. Sending it by hand runs the item's
  // OnClick in time for the new entries to be there, and two actions afterwards mean that the
  // placeholder is gone.
  Q_EMIT recent->QtMenu()->aboutToShow();
  ASSERT_EQ(recent->QtMenu()->actions().size(), 2);
  EXPECT_EQ(recent->QtMenu()->actions()[1]->text(), "b.txt");
  pm->Free();
}

TEST(Menus, FormMenusSwapAndPopupMenusOfControls) {
  auto* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 400, 300);
  auto* edit = Create<TEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(10, 20, 100, 21);
  // The client area without a menu. Setting a menu takes its height from this, and removing the
  // menu in either way, by nullptr or by freeing it, must give back exactly this.
  const QRect client = form->ClientRect();
  auto* loggedOut = Create<TMainMenu>(form);
  auto* loggedIn = Create<TMainMenu>(form);
  TMenuItem* login = Item(form, Item(form, loggedOut->Items(), "سيستم"), "ورود");
  TMenuItem* logout = Item(form, Item(form, loggedIn->Items(), "سيستم"), "خروج");
  login->SetShortCut(TextToShortCut("F2"));
  logout->SetShortCut(TextToShortCut("Ctrl+Q"));
  form->SetMenu(loggedOut);
  EXPECT_EQ(form->Menu(), loggedOut);
  // The form carries the actions of its menu's items so that their short cuts work while the menu
  // is closed. They have to leave with the menu, or F2 would still log in after the swap below.
  EXPECT_TRUE(form->actions().contains(login->QtAction()));
  // The bar sits above the client area; the window keeps its size.
  const int barHeight = loggedOut->MenuBar()->height();
  EXPECT_GT(barHeight, 0);
  EXPECT_EQ(loggedOut->MenuBar()->parentWidget(), form);
  EXPECT_EQ(loggedOut->MenuBar()->geometry(), QRect(0, 0, client.width(), barHeight));
  EXPECT_EQ(form->Height(), 300);
  EXPECT_EQ(form->ClientHeight(), client.height() - barHeight);
  // The widget moves down by the bar's height while Top stays 20: control positions count from the
  // client area, widget positions from the window.
  EXPECT_EQ(edit->Widget()->geometry(), QRect(10, 20 + barHeight, 100, 21));
  EXPECT_EQ(edit->Top(), 20);
  form->SetMenu(loggedIn);
  EXPECT_EQ(form->Menu(), loggedIn);
  // The bar taken off is detached from the form but not deleted; it still belongs to its menu,
  // which can be set again.
  EXPECT_EQ(loggedOut->MenuBar()->parentWidget(), nullptr);
  EXPECT_EQ(loggedIn->MenuBar()->parentWidget(), form);
  EXPECT_FALSE(form->actions().contains(login->QtAction()));
  EXPECT_TRUE(form->actions().contains(logout->QtAction()));
  // An item added later takes its short cut on the form too.
  TMenuItem* lock = Item(form, logout->Parent(), "قفل");
  EXPECT_TRUE(form->actions().contains(lock->QtAction()));
  form->SetMenu(nullptr);
  EXPECT_EQ(form->Menu(), nullptr);
  EXPECT_FALSE(form->actions().contains(logout->QtAction()));
  EXPECT_EQ(form->ClientRect(), client);
  EXPECT_EQ(edit->Widget()->geometry(), QRect(10, 20, 100, 21));
  // A freed menu leaves the form.
  form->SetMenu(loggedIn);
  // The menu is freed while the form uses it. The form has to drop its pointer and win back the
  // client area without being told.
  loggedIn->Free();
  EXPECT_EQ(form->Menu(), nullptr);
  EXPECT_EQ(form->ClientRect(), client);

  auto* pm = Create<TPopupMenu>(form);
  edit->SetPopupMenu(pm);
  EXPECT_EQ(edit->PopupMenu(), pm);
  int shown = 0;
  pm->OnPopup = [&](TObject*) {
    ++shown;
    EXPECT_EQ(pm->PopupComponent(), edit);
    // OnPopup comes before the menu is open, so there is nothing to close yet. The timer puts the
    // closing into the event queue, where it is reached once the menu is up; without it the test
    // would wait for a user.
    QTimer::singleShot(0, [pm] { pm->Items()->QtMenu()->close(); });
  };
  // A context menu asked for by keyboard, sent straight to the edit's widget. The edit must bring
  // up its own popup menu and give its name to PopupComponent.
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->Widget()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit->Widget(), &menuKey);
  EXPECT_EQ(shown, 1);
  pm->Free();
  // The edit forgets a freed menu, and the same event sent again no longer finds one: the count
  // stays at 1.
  EXPECT_EQ(edit->PopupMenu(), nullptr);
  QApplication::sendEvent(edit->Widget(), &menuKey);
  EXPECT_EQ(shown, 1);
  form->Free();
}

TEST(Actions, ClientsFollowTheActionAndRunIt) {
  auto* form = Create<TForm>(nullptr);
  auto* list = Create<TActionList>(form);
  auto* save = Create<TAction>(form);
  save->SetActionList(list);
  save->SetCaption("ذخيره");
  save->SetShortCut(TextToShortCut("Ctrl+S"));
  int runs = 0;
  save->OnExecute = [&](TObject*) { ++runs; };
  auto* pm = Create<TPopupMenu>(form);
  // Made with no caption of its own, so the text and the short cut checked below can come from
  // nowhere but the action.
  TMenuItem* mi = Item(form, pm->Items(), "");
  mi->SetAction(save);
  auto* bar = Create<TToolBar>(form);
  bar->SetParent(form);
  auto* tb = Create<TToolButton>(form);
  tb->SetParent(bar);
  tb->SetAction(save);
  EXPECT_EQ(mi->Caption(), "ذخيره");
  EXPECT_EQ(mi->QtAction()->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(tb->Caption(), "ذخيره");
  mi->QtAction()->trigger();
  tb->click();
  // One run from the menu item and one from the button: both lead to the same OnExecute.
  EXPECT_EQ(runs, 2);
  save->SetEnabled(false);
  // Disabling the action disables its clients, and a click on such a client no longer reaches the
  // handler.
  EXPECT_FALSE(mi->Enabled());
  EXPECT_FALSE(tb->Enabled());
  mi->Click();
  EXPECT_EQ(runs, 2);

  // The list's handler comes first and may take the execution over.
  save->SetEnabled(true);
  // Sets handled for this action, which keeps the action's own OnExecute from being called; the
  // count therefore stays at 2 although the action is enabled again.
  list->OnExecute = [&](TBasicAction* a, bool& handled) { handled = a == save; };
  mi->Click();
  EXPECT_EQ(runs, 2);
  save->Free();
  // The clients outlive the action here, so freeing it has to clear their pointers to it.
  EXPECT_EQ(mi->Action(), nullptr);
  EXPECT_EQ(tb->Action(), nullptr);
  mi->Click();  // no action left: nothing happens, nothing breaks
  form->Free();
}

TEST(Actions, GroupsAutoCheckAndUpdateWhenIdle) {
  auto* list = Create<TActionList>(nullptr);
  std::vector<TAction*> views;
  for (int i = 0; i < 3; ++i) {
    auto* a = Create<TAction>(list);
    a->SetActionList(list);
    a->SetGroupIndex(5);
    a->SetAutoCheck(true);
    // An empty handler is still a handler. Without one the update would disable the action, as it
    // does with the orphan below, and a disabled action doesn't execute.
    a->OnExecute = [](TObject*) {};
    views.push_back(a);
  }
  views[1]->Execute();
  views[2]->Execute();
  // Executing one member of the group takes the mark from the one executed before.
  EXPECT_FALSE(views[1]->Checked());
  EXPECT_TRUE(views[2]->Checked());
  views[2]->Execute();  // a checked group member stays checked
  EXPECT_TRUE(views[2]->Checked());

  bool canDelete = false;
  int updates = 0;
  auto* del = Create<TAction>(list);
  del->SetActionList(list);
  del->OnExecute = [](TObject*) {};
  del->OnUpdate = [&](TObject* s) {
    ++updates;
    static_cast<TAction*>(s)->SetEnabled(canDelete);
  };
  auto* orphan = Create<TAction>(list);  // no handler at all
  orphan->SetActionList(list);
  // Runs one update pass directly: the action with OnUpdate takes its state from canDelete, and
  // the one without any handler is disabled.
  UpdateActions();
  EXPECT_FALSE(del->Enabled());
  EXPECT_FALSE(orphan->Enabled());
  canDelete = true;
  // The count so far, so that the passes made by the idle event loop can be told from the one
  // called by hand.
  const int before = updates;
  // Idle time: the event loop waits with nothing to do.
  QEventLoop loop;
  // 30 ms with nothing else to do are enough for the loop to go idle, and they end the wait by
  // themselves.
  QTimer::singleShot(30, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_GT(updates, before);
  EXPECT_TRUE(del->Enabled());
  // A suspended list gets no updates, so the action stays enabled although canDelete is now false.
  // Execute is refused all the same and says so with false.
  list->SetState(asSuspended);
  canDelete = false;
  UpdateActions();
  EXPECT_TRUE(del->Enabled());
  EXPECT_FALSE(del->Execute());
  list->Free();
}

namespace {

// Where the handler below puts what it hears. Qt takes a plain function with no room for a
// context, so the list has to be reachable from here. It points to a local of the running test and
// must be null again before that test ends.
QStringList* capturedWarnings = nullptr;

// While installed it replaces the normal output: warnings go into the list, other messages are
// dropped.
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (capturedWarnings && type == QtWarningMsg)
    *capturedWarnings << text;
}

}  // namespace

// An update handler that raises: the others still run, at every idle turn,
// and its failure is logged once, not at every turn.
TEST(Actions, AFailingUpdateIsLoggedOnceAndKeepsNoOtherFromItsUpdate) {
  auto* list = Create<TActionList>(nullptr);
  list->SetName(QStringLiteral("Actions"));
  int before = 0, after = 0;
  auto* first = Create<TAction>(list);
  auto* failing = Create<TAction>(list);
  auto* last = Create<TAction>(list);
  failing->SetName(QStringLiteral("act_Broken"));
  // The failing action stands between the other two, so the last one gets its update only if the
  // pass goes on after the exception.
  for (TAction* a : {first, failing, last}) {
    a->SetActionList(list);
    a->OnExecute = [](TObject*) {};
  }
  first->OnUpdate = [&](TObject*) { ++before; };
  failing->OnUpdate = [](TObject*) { throw Exception(QStringLiteral("the dataset is closed")); };
  last->OnUpdate = [&](TObject*) { ++after; };
  QStringList warnings;
  // The list is set before the handler is installed and cleared after the former handler is back,
  // so the handler never meets a pointer to a list that is gone.
  capturedWarnings = &warnings;
  const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
  for (int turn = 0; turn < 3; ++turn)
    UpdateActions();
  QEventLoop loop;  // and the idle turns of the event loop
  QTimer::singleShot(30, &loop, &QEventLoop::quit);
  loop.exec();
  qInstallMessageHandler(previous);
  capturedWarnings = nullptr;
  // Three passes were called by hand; how many the idle loop adds isn't fixed, hence "at least".
  // The equal counts prove that no pass stopped at the failing action.
  EXPECT_GE(before, 3);
  EXPECT_EQ(after, before);
  // Picked by name, because other warnings may come in while the handler is installed. Exactly one
  // may be left, though the update failed in each of those passes.
  const QStringList broken = warnings.filter(QStringLiteral("act_Broken"));
  ASSERT_EQ(broken.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(broken[0].contains(QStringLiteral("Actions.act_Broken (TAction)")));
  EXPECT_TRUE(broken[0].contains(QStringLiteral("the dataset is closed")));
  list->Free();
}

TEST(ToolBar, ButtonsFromTheReadingEdgeChecksAndDropDown) {
  auto* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 300, 200);
  auto* bar = Create<TToolBar>(form);
  bar->SetParent(form);
  bar->SetButtonWidth(30);
  auto* images = Create<TImageList>(form);
  images->Add(Square(Qt::green));
  bar->SetImages(images);
  std::vector<TToolButton*> b;
  // The positions matter below: 0 is the plain button, 1 the divider, 2 to 4 the check buttons
  // that become a group, and 5 the one with the drop-down menu.
  for (TToolButtonStyle st : {tbsButton, tbsDivider, tbsCheck, tbsCheck, tbsCheck, tbsDropDown}) {
    auto* t = Create<TToolButton>(form);
    t->SetParent(bar);
    t->SetStyle(st);
    b.push_back(t);
  }
  b[0]->SetImageIndex(0);
  EXPECT_FALSE(b[0]->icon().isNull());
  const int w = bar->ClientWidth();
  // Right to left: the first button at the right edge, the divider next.
  EXPECT_EQ(b[0]->Left(), w - 30);
  // Counted from the right edge: 30 for the button and 8 for the divider give w - 38, and the next
  // button's 30 give w - 68.
  EXPECT_EQ(b[1]->Left(), w - 38);
  EXPECT_EQ(b[1]->Width(), 8);
  EXPECT_EQ(b[2]->Left(), w - 68);

  for (int i = 2; i <= 4; ++i) b[size_t(i)]->SetGrouped(true);
  b[2]->click();
  b[3]->click();
  EXPECT_FALSE(b[2]->Down());
  EXPECT_TRUE(b[3]->Down());
  b[3]->click();  // stays down: the group is never all up
  EXPECT_TRUE(b[3]->Down());
  // With AllowAllUp a click on the pressed button releases it, and the group may be left with none
  // down.
  b[3]->SetAllowAllUp(true);
  b[3]->click();
  EXPECT_FALSE(b[3]->Down());

  auto* pm = Create<TPopupMenu>(form);
  Item(form, pm->Items(), "يك");
  int popups = 0, clicks = 0;
  pm->OnPopup = [&](TObject*) { ++popups; };
  b[5]->OnClick = [&](TObject*) { ++clicks; };
  b[5]->SetDropdownMenu(pm);
  // The button uses the popup menu's own Qt menu and no copy of it, so opening it from the button
  // raises the same OnPopup, with the button as PopupComponent.
  EXPECT_EQ(b[5]->menu(), pm->Items()->QtMenu());
  EXPECT_EQ(b[5]->popupMode(), QToolButton::MenuButtonPopup);
  Q_EMIT pm->Items()->QtMenu()->aboutToShow();
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(pm->PopupComponent(), b[5]);
  // The button's main part still works as a normal button beside its arrow and runs OnClick.
  b[5]->click();
  EXPECT_EQ(clicks, 1);
  pm->Free();
  EXPECT_EQ(b[5]->DropdownMenu(), nullptr);

  // A narrow bar wraps its buttons into rows.
  bar->SetAlign(alNone);
  // The alignment is off first, so that the bar keeps the width set here. Five buttons and the
  // divider need 5 * 30 + 8 = 158, more than 100 can hold in one row.
  bar->SetWidth(100);
  EXPECT_GT(b[5]->Top(), 0);
  form->Free();
}

// The pictures of a bar's buttons follow its image list whenever it
// changes: a list filled after the buttons were made (as a frame loads its
// pictures when it is created), cleared, or replaced.
TEST(ToolBar, ButtonsShowThePicturesTheirImageListGetsLater) {
  auto* form = Create<TForm>(nullptr);
  auto* bar = Create<TToolBar>(form);
  bar->SetParent(form);
  auto* images = Create<TImageList>(form);
  bar->SetImages(images);
  auto* b = Create<TToolButton>(form);
  b->SetParent(bar);
  // The index is set while the list is still empty. The button has to remember it and show the
  // picture once the list has grown far enough.
  b->SetImageIndex(1);
  EXPECT_TRUE(b->icon().isNull());
  images->Add(Square(Qt::green));
  EXPECT_TRUE(b->icon().isNull()) << "index 1 of a list of one";
  images->Add(Square(Qt::red));
  EXPECT_FALSE(b->icon().isNull());
  images->Clear();
  EXPECT_TRUE(b->icon().isNull());
  // A list the bar no longer uses changes its buttons no more.
  auto* other = Create<TImageList>(form);
  bar->SetImages(other);
  // Two pictures, so that index 1 would exist in the old list. If the bar were still listening to
  // it, the button would now get an icon.
  images->Add(Square(Qt::green));
  images->Add(Square(Qt::green));
  EXPECT_TRUE(b->icon().isNull());
  // A freed list leaves the bar without pictures, and the bar may go first.
  other->Add(Square(Qt::green));
  other->Add(Square(Qt::green));
  EXPECT_FALSE(b->icon().isNull());
  other->Free();
  EXPECT_EQ(bar->Images(), nullptr);
  EXPECT_TRUE(b->icon().isNull());
  bar->SetImages(images);
  // The list got its two pictures while no bar was using it; they have to show as soon as it is
  // set, without another change.
  EXPECT_FALSE(b->icon().isNull());
  bar->Free();
  // The bar is gone but the list is not. Changing it now proves that the freed bar is no longer
  // notified.
  images->Add(Square(Qt::green));
  form->Free();
}

TEST(Menus, StoredTextOfMenusActionsAndToolBars) {
  for (const char* name : {"TDataSource", "TDBText", "TDBEdit", "TDBMemo", "TDBCheckBox", "TDBComboBox",
                           "TDBLookupComboBox", "TDBImage", "TDBGrid", "TDBCtrlGrid", "TMainMenu", "TPopupMenu", "TMenuItem",
                           "TActionList", "TAction", "TToolBar", "TToolButton"}) {
    // A form's text names its classes, and the reader can make only what the registry knows.
    // Asking for Props as well brings out a faulty property table here instead of in some form.
    const TClassInfo* ci = FindClassInfo(QString::fromLatin1(name));
    ASSERT_NE(ci, nullptr) << name;
    EXPECT_NO_THROW(ci->Props()) << name;
  }
  auto* form = Create<TForm>(nullptr);
  // The text uses names before they are defined: the form's Menu comes ahead of the menu, and the
  // item's Action ahead of the action list. Such references can be resolved only after the objects
  // have been read.
  ReadDfmResource(form,
                  "object F: TForm\r\n"
                  "  Menu = mm\r\n"
                  "  PopupMenu = pm\r\n"
                  "  object pm: TPopupMenu\r\n"
                  "  end\r\n"
                  "  object mm: TMainMenu\r\n"
                  "    object mi_File: TMenuItem\r\n"
                  "      Caption = 'File'\r\n"
                  "      object mi_Save: TMenuItem\r\n"
                  "        Action = act_Save\r\n"
                  "        Tag = 3\r\n"
                  "      end\r\n"
                  "    end\r\n"
                  "  end\r\n"
                  "  object al: TActionList\r\n"
                  "    object act_Save: TAction\r\n"
                  "      Caption = 'Save'\r\n"
                  "      ShortCut = 16467\r\n"
                  "    end\r\n"
                  "  end\r\n"
                  "  object tb: TToolBar\r\n"
                  "    object btn_Save: TToolButton\r\n"
                  "      Action = act_Save\r\n"
                  "      Style = tbsCheck\r\n"
                  "    end\r\n"
                  "  end\r\n"
                  "end\r\n");
  auto* mm = dynamic_cast<TMainMenu*>(form->FindComponent("mm"));
  auto* save = dynamic_cast<TMenuItem*>(form->FindComponent("mi_Save"));
  auto* act = dynamic_cast<TAction*>(form->FindComponent("act_Save"));
  auto* btn = dynamic_cast<TToolButton*>(form->FindComponent("btn_Save"));
  ASSERT_TRUE(mm && save && act && btn);
  // The nesting in the text becomes the menu tree: the save item is the first child of the file
  // item, which is the first of the menu.
  EXPECT_EQ(mm->Items()->Items(0)->Items(0), save);
  EXPECT_EQ(form->Menu(), mm);
  EXPECT_EQ(form->PopupMenu(), form->FindComponent("pm"));
  EXPECT_EQ(act->ActionList(), form->FindComponent("al"));
  // The text gives the item an action and a tag but neither caption nor short cut; both must have
  // come from the action once the reference was resolved.
  EXPECT_EQ(save->Caption(), "Save");
  EXPECT_EQ(save->Tag, 3);
  EXPECT_EQ(save->ShortCut(), TextToShortCut("Ctrl+S"));
  EXPECT_EQ(btn->Style(), tbsCheck);
  EXPECT_EQ(btn->ToolBar(), form->FindComponent("tb"));
  form->Free();
}

