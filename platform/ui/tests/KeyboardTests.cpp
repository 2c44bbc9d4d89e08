// The platform's keyboard: short cuts, dialog keys, key events, focus
// enter and exit, tab order.
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "InputSim.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace inputsim;

namespace {

// The owner frees the control and the parent shows it; they differ for controls inside a panel.
// Later steps find controls by name, and the order of these calls gives the initial tab order.
template <class T>
T* Named(TComponent* owner, TWinControl* parent, const char* name) {
  auto* c = Create<T>(owner);
  c->SetName(QString::fromLatin1(name));
  c->SetParent(parent);
  return c;
}

// Keyboard focus needs an active window, and the messages are processed so that showing and
// activation have taken effect before a test goes on.
void ShowActive(TForm* form) {
  form->Show();
  QApplication::setActiveWindow(form);
  ProcessMessages();
}

// The focus may sit in an inner Qt widget that is no component, so the search climbs the parents
// to the first one that is. The result is empty when nothing has the focus.
QString FocusedName() {
  for (QObject* o = QApplication::focusWidget(); o; o = o->parent())
    if (auto* c = dynamic_cast<TComponent*>(o)) return c->Name();
  return {};
}

// Logs the key events of a control (and of the form, with KeyPreview).
void LogKeys(TWinControl* c, const QString& who, QStringList& log, const QString& zeroAt = {},
             QChar replace = QChar()) {
  // The log is held by reference and must outlive the control's handlers; the names are copied, as
  // the parameters end with this call.
  c->OnKeyDown = [&log, who, zeroAt](TObject*, quint16& key, TShiftState) {
    log << who + "-down:" + QString::number(key);
    // With zeroAt "edit-down", only the handler set for "edit" matches and clears the key; the
    // form's handler still just logs.
    if (zeroAt == who + "-down") key = 0;
  };
  c->OnKeyPress = [&log, who, zeroAt, replace](TObject*, QChar& key) {
    log << who + "-press:" + QString::number(key.unicode());
    // By default the replacement is the null character, which swallows the key; any other
    // character is typed in its place.
    if (zeroAt == who + "-press") key = replace;
  };
}

// Members are initialised in the order they are declared, so the form has to stand before the
// controls made on it. The log outlives the form too: the destructor's body frees the form before
// the members go.
struct KeyForm {
  QStringList log;
  TForm* form = Create<TForm>(nullptr);
  TEdit* edit = Named<TEdit>(form, form, "edit");
  TMemo* memo = Named<TMemo>(form, form, "memo");
  TButton* ok = Named<TButton>(form, form, "ok");
  TButton* cancel = Named<TButton>(form, form, "cancel");
  // The menu item and the action each carry a short cut of their own, so the tests cover both ways
  // a form can find one.
  TMenuItem* find = Create<TMenuItem>(form);
  TAction* next = Create<TAction>(form);

  KeyForm() {
    form->SetKeyPreview(true);
    // Makes the memo keep Tab for itself, which the Tab cases compare with the edit.
    memo->SetWantTabs(true);
    ok->SetDefault(true);
    cancel->SetCancel(true);
    ok->OnClick = [this](TObject*) { log << "ok"; };
    cancel->OnClick = [this](TObject*) { log << "cancel"; };
    auto* mm = Create<TMainMenu>(form);
    auto* top = Create<TMenuItem>(form);
    top->SetCaption("ويرايش");
    mm->Items()->Add(top);
    find->SetCaption("جستجو");
    find->SetShortCut(TextToShortCut("Ctrl+F"));
    find->OnClick = [this](TObject*) { log << "menu"; };
    top->Add(find);
    form->SetMenu(mm);
    auto* list = Create<TActionList>(form);
    next->SetActionList(list);
    next->SetShortCut(TextToShortCut("Ctrl+G"));
    next->OnExecute = [this](TObject*) { log << "action"; };
    LogKeys(form, "form", log);
    LogKeys(edit, "edit", log);
    LogKeys(memo, "memo", log);
    // Comes last, so that every handler, short cut and button role is in place when the window
    // becomes active.
    ShowActive(form);
  }
  ~KeyForm() { form->Free(); }
  // Gives null for a name that is unknown or belongs to something other than a windowed control,
  // such as the menu item.
  TWinControl* Control(const QString& name) { return dynamic_cast<TWinControl*>(form->FindComponent(name)); }
};

}  // namespace

TEST(Keyboard, ShortCutsThenDialogKeysThenKeyDownThenKeyPress) {
  struct Case {
    const char* control;
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    const char* log;
    const char* focusedAfter;
  };
  // Logged numbers are key codes on the way down and character codes at the press: the A key gives
  // 65, then 97 for the small letter. An empty log means that no handler saw the key.
  const Case cases[] = {
      // The form's short cuts come first, whichever control has the focus.
      {"edit", Qt::Key_F, Qt::ControlModifier, "\x06", "menu", "edit"},
      {"memo", Qt::Key_G, Qt::ControlModifier, "\x07", "action", "memo"},
      // Other keys: the form's preview, then the control.
      {"edit", Qt::Key_A, Qt::NoModifier, "a", "form-down:65 edit-down:65 form-press:97 edit-press:97", "edit"},
      // Enter and Esc press the default and cancel buttons, unless the
      // control wants them; a focused button takes Enter itself.
      {"edit", Qt::Key_Return, Qt::NoModifier, "\r", "ok", "edit"},
      {"edit", Qt::Key_Escape, Qt::NoModifier, "\x1b", "cancel", "edit"},
      {"memo", Qt::Key_Return, Qt::NoModifier, "\r", "form-down:13 memo-down:13 form-press:13 memo-press:13", "memo"},
      {"memo", Qt::Key_Escape, Qt::NoModifier, "\x1b", "form-down:27 memo-down:27 form-press:27 memo-press:27",
       "memo"},
      {"cancel", Qt::Key_Return, Qt::NoModifier, "\r", "cancel", "cancel"},
      // Tab moves the focus without key events; a memo that wants tabs keeps it.
      {"edit", Qt::Key_Tab, Qt::NoModifier, "\t", "", "memo"},
      {"edit", Qt::Key_Backtab, Qt::ShiftModifier, "", "", "cancel"},
      {"memo", Qt::Key_Tab, Qt::NoModifier, "\t", "form-down:9 memo-down:9 form-press:9 memo-press:9", "memo"},
  };
  // One form serves all the cases, so each sets the focus and clears the log first; what the case
  // before left there does not count.
  KeyForm f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.key));
    TWinControl* target = f.Control(c.control);
    target->SetFocus();
    ProcessMessages();
    f.log.clear();
    KeyClick(target->Widget(), c.key, c.mods, QString::fromLatin1(c.text));
    EXPECT_EQ(f.log.join(' '), QString::fromLatin1(c.log));
    EXPECT_EQ(FocusedName(), QString::fromLatin1(c.focusedAfter));
  }
  // A disabled item leaves its short cut to the control.
  f.find->SetEnabled(false);
  f.edit->SetFocus();
  f.log.clear();
  KeyClick(f.edit->Widget(), Qt::Key_F, Qt::ControlModifier, "\x06");
  // Ctrl+F now reaches the form and the edit as an ordinary key-down with code 70, and no key
  // press follows it.
  EXPECT_EQ(f.log.join(' '), "form-down:70 edit-down:70");
}

TEST(Keyboard, AKeySetToZeroIsHandled) {
  struct Case {
    const char* zeroAt;
    QChar replace;
    const char* log;
    QString text;
  };
  const Case cases[] = {
      {"", QChar(), "form-down:65 edit-down:65 form-press:97 edit-press:97", "a"},
      // Zeroed on its way down, the key still types its character.
      {"form-down", QChar(), "form-down:65 form-press:97 edit-press:97", "a"},
      {"edit-down", QChar(), "form-down:65 edit-down:65 form-press:97 edit-press:97", "a"},
      {"form-press", QChar(), "form-down:65 edit-down:65 form-press:97", ""},
      {"edit-press", QChar(), "form-down:65 edit-down:65 form-press:97 edit-press:97", ""},
      // A changed character is typed instead.
      {"edit-press", QChar(0x0628), "form-down:65 edit-down:65 form-press:97 edit-press:97", QString(QChar(0x0628))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zeroAt);
    // A new form for each case, so the edit starts empty and its text afterwards comes from this
    // one key.
    KeyForm f;
    // Setting the handlers again replaces those from the form's constructor, so each event is
    // still logged once.
    LogKeys(f.form, "form", f.log, c.zeroAt, c.replace);
    LogKeys(f.edit, "edit", f.log, c.zeroAt, c.replace);
    f.edit->SetFocus();
    KeyClick(f.edit->Widget(), Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(f.log.join(' '), QString::fromLatin1(c.log));
    EXPECT_EQ(f.edit->GetText(), c.text);
  }
  // A zeroed key the control would act on does nothing: Backspace keeps the text.
  KeyForm f;
  f.edit->SetText("ab");
  f.edit->SetFocus();
  // This takes the place of the logging handler, which is why the expected log has no "edit-down"
  // entries.
  f.edit->OnKeyDown = [](TObject*, quint16& key, TShiftState) { key = 0; };
  KeyClick(f.edit->Widget(), Qt::Key_End);
  KeyClick(f.edit->Widget(), Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(f.edit->GetText(), "ab");
  // End is 35 and has no character, so no press follows. Backspace is 8, and its press still comes
  // although its key-down was zeroed.
  EXPECT_EQ(f.log.join(' '), "form-down:35 form-down:8 form-press:8 edit-press:8");
}

TEST(Keyboard, FocusEntersAndExitsUpToTheCommonContainer) {
  // The tree under test is the form with p1 (holding e1), p2 (holding g, which holds e2 and e4)
  // and e3 directly on the form.
  auto* form = Create<TForm>(nullptr);
  auto* p1 = Named<TPanel>(form, form, "p1");
  auto* e1 = Named<TEdit>(form, p1, "e1");
  auto* p2 = Named<TPanel>(form, form, "p2");
  auto* g = Named<TPanel>(form, p2, "g");
  auto* e2 = Named<TEdit>(form, g, "e2");
  auto* e3 = Named<TEdit>(form, form, "e3");
  auto* e4 = Named<TEdit>(form, g, "e4");
  QStringList log;
  for (TWinControl* c : std::initializer_list<TWinControl*>{p1, e1, p2, g, e2, e3, e4}) {
    c->OnEnter = [&log](TObject* s) { log << "enter:" + dynamic_cast<TComponent*>(s)->Name(); };
    c->OnExit = [&log](TObject* s) { log << "exit:" + dynamic_cast<TComponent*>(s)->Name(); };
  }
  ShowActive(form);
  // Gives the first case its starting point; what this logs is cleared before the case runs.
  e1->SetFocus();
  ProcessMessages();
  struct Case {
    TWinControl* to;
    const char* log;
  };
  // Exits run from the innermost control outwards, enters from the outermost inwards. From e1 to
  // e2 the common container is the form, so p1 is left and p2 and g are entered; from e2 to e4 it
  // is g, so no panel is told anything.
  const Case cases[] = {
      {e2, "exit:e1 exit:p1 enter:p2 enter:g enter:e2"},
      {e4, "exit:e2 enter:e4"},
      {e3, "exit:e4 exit:g exit:p2 enter:e3"},
      {e1, "exit:e3 enter:p1 enter:e1"},
  };
  // Each case starts where the one before it left the focus, so their order matters.
  for (const Case& c : cases) {
    log.clear();
    c.to->SetFocus();
    ProcessMessages();
    EXPECT_EQ(log.join(' '), QString::fromLatin1(c.log));
  }
  // The focus leaving for another window is no exit.
  log.clear();
  auto* other = Create<TForm>(nullptr);
  // Activating the other form and then this one again takes the focus away and brings it back,
  // with no change of control inside this form.
  ShowActive(other);
  QApplication::setActiveWindow(form);
  ProcessMessages();
  EXPECT_EQ(log.join(' '), "");
  other->Free();
  form->Free();
}

TEST(Keyboard, ARefusingExitHandlerKeepsTheFocus) {
  auto* form = Create<TForm>(nullptr);
  auto* e1 = Named<TEdit>(form, form, "e1");
  auto* e2 = Named<TEdit>(form, form, "e2");
  QStringList shown;
  // The exception from OnExit is expected here and not at the SetFocus call, so the test collects
  // the messages instead of catching anything.
  SetShowExceptionHandler([&shown](const Exception& e) { shown << e.Message; });
  bool refuse = true;
  e1->OnExit = [&refuse](TObject*) {
    if (refuse) throw Exception(QStringLiteral("not yet"));
  };
  QStringList entered;
  e2->OnEnter = [&entered](TObject*) { entered << "e2"; };
  ShowActive(form);
  e1->SetFocus();
  ProcessMessages();
  e2->SetFocus();
  ProcessMessages();
  // The refusal must leave the focus and the form's active control in agreement: both stay on e1,
  // and e2 is never entered.
  EXPECT_TRUE(e1->Focused());
  EXPECT_EQ(form->ActiveControl(), e1);
  EXPECT_EQ(shown, QStringList{"not yet"});
  EXPECT_TRUE(entered.isEmpty());
  // The same move is tried again with the refusal off, which shows that the failed attempt left
  // nothing blocking the focus.
  refuse = false;
  e2->SetFocus();
  ProcessMessages();
  EXPECT_TRUE(e2->Focused());
  EXPECT_EQ(entered, QStringList{"e2"});
  // The handler refers to a local list, so it must be taken off before the test ends.
  SetShowExceptionHandler(nullptr);
  form->Free();
}

TEST(Keyboard, ArrowsMoveTheFocusAmongButtons) {
  auto* form = Create<TForm>(nullptr);
  auto* b1 = Named<TButton>(form, form, "b1");
  auto* b2 = Named<TButton>(form, form, "b2");
  auto* r1 = Named<TRadioButton>(form, form, "r1");
  auto* edit = Named<TEdit>(form, form, "e1");
  ShowActive(form);
  b1->SetFocus();
  ProcessMessages();
  struct Case {
    TWinControl* from;
    int key;
    TWinControl* to;
  };
  // Right and Down go to the next button, Left and Up to the one before, in the order they were
  // created; the radio button is part of the same run.
  const Case cases[] = {
      {b1, Qt::Key_Right, b2}, {b2, Qt::Key_Down, r1}, {r1, Qt::Key_Up, b2}, {b2, Qt::Key_Left, b1},
      {edit, Qt::Key_Left, edit},  // an edit keeps its arrows
  };
  for (const Case& c : cases) {
    c.from->SetFocus();
    ProcessMessages();
    inputsim::KeyClick(c.from->Widget(), c.key);
    ProcessMessages();
    EXPECT_TRUE(c.to->Focused()) << c.from->Name().toStdString() << " " << c.key;
  }
  form->Free();
}

TEST(Keyboard, TabGoesThroughTheTabOrderOfEveryLevel) {
  auto* form = Create<TForm>(nullptr);
  auto* a = Named<TEdit>(form, form, "a");
  auto* p = Named<TPanel>(form, form, "p");
  Named<TEdit>(form, p, "x");
  auto* y = Named<TEdit>(form, p, "y");
  auto* b = Named<TEdit>(form, form, "b");
  auto* c = Named<TEdit>(form, form, "c");
  auto* d = Named<TEdit>(form, form, "d");
  // Position 0 puts a control in front of its siblings: the form's order a p b c d becomes d a p b
  // c, and inside the panel x y becomes y x.
  d->SetTabOrder(0);
  y->SetTabOrder(0);
  b->SetEnabled(false);
  c->SetTabStop(false);
  ShowActive(form);
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char* visits;
  };
  // Tab order: d a p(y x) b c; b is disabled, c and the panel no tab stops.
  const Case cases[] = {
      {Qt::Key_Tab, Qt::NoModifier, "a y x d a"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "x y a d x"},
  };
  for (const Case& k : cases) {
    d->SetFocus();
    ProcessMessages();
    QStringList visits;
    // Five steps are enough to go round and wrap. Forward from d they are a, then y and x inside
    // the panel, then d again past b and c, then a.
    for (int i = 0; i < 5; ++i) {
      // The receiver is looked up anew at each step, because the key before has moved the focus.
      KeyClick(QApplication::focusWidget(), k.key, k.mods, k.key == Qt::Key_Tab ? "\t" : "");
      ProcessMessages();
      visits << FocusedName();
    }
    EXPECT_EQ(visits.join(' '), QString::fromLatin1(k.visits));
  }
  EXPECT_EQ(form->FindNextControl(d, true, false), a);
  // With false as the last argument a control need not be a tab stop, so the panel itself is
  // found, though Tab passes over it to the edits inside.
  EXPECT_EQ(form->FindNextControl(a, true, false), p);
  // A grid with dgTabs keeps Tab for its cells; without, it leaves it to the form.
  auto* grid = Named<TDBGrid>(form, form, "grid");
  grid->SetFocus();
  ProcessMessages();
  KeyClick(grid->Widget(), Qt::Key_Tab, Qt::NoModifier, "\t");
  EXPECT_EQ(FocusedName(), "grid");
  // The options are bits numbered by their enum value, so this clears dgTabs and leaves the others
  // as they were.
  grid->SetOptions(grid->Options() & ~(1u << dgTabs));
  KeyClick(grid->Widget(), Qt::Key_Tab, Qt::NoModifier, "\t");
  // The grid was added last and so ends the tab order; Tab from it wraps round to d, the first.
  EXPECT_EQ(FocusedName(), "d");
  form->Free();
}

// An editable combo's keys reach the inner edit, yet take the same order as
// an edit's: whichever of the two the window system gives them to.
TEST(Keyboard, KeysInAComboTakeTheKeyOrder) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    const char* zeroAt;
    const char* log;
    const char* textAfter;
  };
  const Case cases[] = {
      {Qt::Key_G, Qt::ControlModifier, "\x07", "", "action", ""},
      {Qt::Key_F2, Qt::NoModifier, "", "", "f2", ""},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", "", "cancel", ""},
      {Qt::Key_Return, Qt::NoModifier, "\r", "", "ok", ""},
      {Qt::Key_A, Qt::NoModifier, "a", "", "form-down:65 combo-down:65 form-press:97 combo-press:97", "a"},
      {Qt::Key_A, Qt::NoModifier, "a", "combo-press", "form-down:65 combo-down:65 form-press:97 combo-press:97", ""},
      {Qt::Key_A, Qt::NoModifier, "a", "form-press", "form-down:65 combo-down:65 form-press:97", ""},
  };
  KeyForm f;
  auto* f2 = Create<TAction>(f.form);
  // Joins the list the form's other action is in, so F2 is found in the same way as Ctrl+G.
  f2->SetActionList(f.next->ActionList());
  f2->SetShortCut(TextToShortCut("F2"));
  f2->OnExecute = [&f](TObject*) { f.log << "f2"; };
  auto* plain = Named<TComboBox>(f.form, f.form, "plain");
  auto* simple = Named<TComboBox>(f.form, f.form, "simple");
  simple->SetStyle(csSimple);
  TClientDataSet ds;
  ds.AddField<TStringField>("Name");
  ds.CreateDataSet();
  // The data-aware combo needs a current record to type into, so the set gets one with an empty
  // name.
  ds.AppendRecord({""});
  auto* src = Create<TDataSource>(f.form);
  src->SetDataSet(&ds);
  auto* db = Named<TDBComboBox>(f.form, f.form, "db");
  // A drop-down style with an edit part, as the test sends keys to the combo's line edit as well.
  db->SetStyle(csDropDown);
  db->SetDataSource(src);
  db->SetDataField("Name");
  for (TComboBox* combo : {plain, simple, static_cast<TComboBox*>(db)}) {
    combo->Show();
    // Every case runs twice: first the keys go to whichever widget has the focus, then straight to
    // the inner edit. Both must give the same log and text.
    for (bool toEdit : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(combo->Name().toStdString() + (toEdit ? " edit " : " ") + std::to_string(c.key) + c.zeroAt);
        // The handlers are set anew for each case, which also removes the zeroing asked for by the
        // case before.
        LogKeys(f.form, "form", f.log, c.zeroAt);
        LogKeys(combo, "combo", f.log, c.zeroAt);
        // Typing into the data-aware combo can leave an unposted change in the record; it is
        // dropped here so that it does not reach the next case.
        ds.Cancel();
        combo->SetText("");
        combo->SetFocus();
        ProcessMessages();
        // Cleared only after the focus has settled, so that the log holds nothing but this case's
        // key.
        f.log.clear();
        QWidget* target = toEdit ? static_cast<QWidget*>(combo->lineEdit()) : QApplication::focusWidget();
        ASSERT_TRUE(target);
        KeyClick(target, c.key, c.mods, QString::fromLatin1(c.text));
        EXPECT_EQ(f.log.join(' ').toStdString(), c.log);
        EXPECT_EQ(combo->GetText().toStdString(), c.textAfter);
      }
    }
  }
}
