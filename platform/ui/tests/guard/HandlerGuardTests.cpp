// A handler that raises while Qt is delivering the user's action (a click,
// a key, a menu command, a tab, a timer, a paint) has its error shown as the
// program shows errors and leaves the event loop running; EAbort is silent.
#include "FormHost.h"
#include "InputSim.h"
#include "QtPrint.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"

#include <QAction>
#include <QEventLoop>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Handler = std::function<void()>;

// Handlers run as the user would see them: on a form on the screen.
struct Host : FormHost {
  // Showing the form here means controls added later land on a window that is already visible, so
  // simulated clicks and tab or row rectangles refer to real geometry.
  Host() {
    form->SetBounds(0, 0, 400, 300);
    form->Show();
  }
};

// Runs a nested event loop that the timer alone ends, so it returns only if events are still being
// delivered. With 0 it lets events already waiting go through and then quits.
void spin(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// One kind of handler: `arm` makes the control, gives it the handler and
// answers the user's action that runs it.
struct Kind {
  const char* name;
  // The returned action keeps bare pointers to the controls, and in the form's case a reference to
  // the Host, so it must be called while that Host is alive.
  std::function<std::function<void()>(Host&, Handler)> arm;
};

const Kind kinds[] = {
    {"button's OnClick",
     [](Host& h, Handler run) {
       auto* b = h.Add<TButton>();
       b->OnClick = [run](TObject*) { run(); };
       return [b] { inputsim::MouseClick(b); };
     }},
    {"check box's OnClick",
     [](Host& h, Handler run) {
       auto* c = h.Add<TCheckBox>();
       c->SetCaption(QStringLiteral("check"));
       c->OnClick = [run](TObject*) { run(); };
       return [c] { inputsim::MouseClick(c); };
     }},
    {"speed button's OnClick",
     [](Host& h, Handler run) {
       auto* b = h.Add<TSpeedButton>();
       b->OnClick = [run](TObject*) { run(); };
       return [b] { inputsim::MouseClick(b); };
     }},
    {"panel's OnMouseDown",
     [](Host& h, Handler run) {
       auto* p = h.Add<TPanel>();
       p->OnMouseDown = [run](TObject*, TMouseButton, TShiftState, int, int) { run(); };
       return [p] { inputsim::MouseClick(p); };
     }},
    {"edit's OnKeyDown",
     [](Host& h, Handler run) {
       auto* e = h.Add<TEdit>();
       e->OnKeyDown = [run](TObject*, quint16&, TShiftState) { run(); };
       return [e] { inputsim::KeyClick(e, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")); };
     }},
    {"list box's OnClick",
     [](Host& h, Handler run) {
       auto* l = h.Add<TListBox>();
       l->SetBounds(0, 0, 150, 100);
       l->Items()->Add(QStringLiteral("a"));
       l->Items()->Add(QStringLiteral("b"));
       l->OnClick = [run](TObject*) { run(); };
       // The rectangle of a row is given in the viewport's coordinates, hence the click goes to
       // the viewport and not to the list box.
       return [l] { inputsim::MouseClick(l->viewport(), l->visualItemRect(l->item(1)).center()); };
     }},
    {"combo box's OnChange from its drop-down list",
     [](Host& h, Handler run) {
       auto* c = h.Add<TComboBox>();
       c->SetStyle(csDropDownList);
       c->Items()->Add(QStringLiteral("a"));
       c->Items()->Add(QStringLiteral("b"));
       c->OnChange = [run](TObject*) { run(); };
       // What the list's widget does when the user picks a row.
       return [c] { Q_EMIT c->activated(1); };
     }},
    {"radio group's OnClick",
     [](Host& h, Handler run) {
       auto* g = h.Add<TRadioGroup>();
       g->SetBounds(0, 0, 150, 100);
       g->Items()->Add(QStringLiteral("a"));
       g->Items()->Add(QStringLiteral("b"));
       g->OnClick = [run](TObject*) { run(); };
       return [g] {
         // The buttons exist only once the items are added; at(1) needs both. The click lands 6
         // pixels from the right edge, at half height.
         auto* b = g->findChildren<QRadioButton*>().at(1);
         inputsim::MouseClick(b, QPoint(b->width() - 6, b->height() / 2));
       };
     }},
    {"tree view's OnChange",
     [](Host& h, Handler run) {
       auto* t = h.Add<TTreeView>();
       t->SetBounds(0, 0, 150, 100);
       t->Items()->Add(nullptr, QStringLiteral("a"));
       t->Items()->Add(nullptr, QStringLiteral("b"));
       t->OnChange = [run](TObject*, TTreeNode*) { run(); };
       return [t] { inputsim::MouseClick(t->viewport(), t->visualItemRect(t->topLevelItem(1)).center()); };
     }},
    {"page control's OnChange",
     [](Host& h, Handler run) {
       auto* pc = h.Add<TPageControl>();
       pc->SetBounds(0, 0, 300, 200);
       for (int i = 0; i < 2; ++i) {
         auto* sheet = Create<TTabSheet>(h.form);
         sheet->SetPageControl(pc);
         sheet->SetCaption(QStringLiteral("page %1").arg(i));
       }
       pc->OnChange = [run](TObject*) { run(); };
       return [pc] {
         auto* bar = pc->findChild<QTabBar*>();
         inputsim::MouseClick(bar, bar->tabRect(1).center());
       };
     }},
    {"up-down's OnChanging",
     [](Host& h, Handler run) {
       auto* u = h.Add<TUpDown>();
       u->OnChanging = [run](TObject*) { run(); };
       return [u] { inputsim::MouseClick(u->findChildren<QToolButton*>().at(0)); };
     }},
    {"paint box's OnPaint",
     [](Host& h, Handler run) {
       auto* p = h.Add<TPaintBox>();
       p->SetBounds(0, 0, 50, 50);
       p->OnPaint = [run](TObject*) { run(); };
       // Rendering into a pixmap runs the paint at once, without waiting for the screen to ask for
       // one.
       return [p] { p->grab(); };
     }},
    {"form's OnCloseQuery",
     [](Host& h, Handler run) {
       h.form->OnCloseQuery = [run](TObject*, bool&) { run(); };
       return [&h] { h.form->Widget()->close(); };
     }},
    {"menu item's OnClick",
     [](Host& h, Handler run) {
       auto* menu = Create<TPopupMenu>(h.form);
       auto* item = Create<TMenuItem>(h.form);
       item->SetCaption(QStringLiteral("item"));
       menu->Items()->Add(item);
       item->OnClick = [run](TObject*) { run(); };
       // Triggering the action stands for picking the item, so the menu need not be popped up.
       return [item] { item->QtAction()->trigger(); };
     }},
    {"action's OnExecute through its menu item",
     [](Host& h, Handler run) {
       auto* list = Create<TActionList>(h.form);
       auto* action = Create<TAction>(h.form);
       action->SetActionList(list);
       action->OnExecute = [run](TObject*) { run(); };
       auto* menu = Create<TPopupMenu>(h.form);
       auto* item = Create<TMenuItem>(h.form);
       menu->Items()->Add(item);
       // The item gets no OnClick of its own: the handler can be reached only through the action
       // linked here.
       item->SetAction(action);
       return [item] { item->QtAction()->trigger(); };
     }},
    {"timer's OnTimer",
     [](Host& h, Handler run) {
       auto* t = Create<TTimer>(h.form);
       // Kept off while it is being set up, so that it cannot fire before the action turns it on.
       t->SetEnabled(false);
       t->SetInterval(1);
       t->OnTimer = [t, run](TObject*) {
         // Switched off before run(), because run() may throw and skip whatever follows. At an
         // interval of 1 ms the timer would otherwise fire again and again during the 50 ms wait.
         t->SetEnabled(false);
         run();
       };
       return [t] {
         t->SetEnabled(true);
         spin(50);
       };
     }},
};

// What a handler raises and what the user is shown.
struct Raised {
  const char* what;
  std::function<void()> raise;
  QStringList shown;
};

// The three cases are a program exception with non-ASCII text, which must arrive unchanged, an
// abort, for which the empty list means nothing is shown, and a standard exception, whose what()
// text is shown.
const Raised raised[] = {
    {"Exception", [] { throw Exception(QStringLiteral("خطا در آزمون")); }, {QStringLiteral("خطا در آزمون")}},
    {"EAbort", [] { Abort(); }, {}},
    {"std::exception", [] { throw std::out_of_range("index out of range"); }, {QStringLiteral("index out of range")}},
};

class HandlerGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler captures the fixture, so TearDown has to take it away before the fixture is
    // gone.
    SetShowExceptionHandler([this](const Exception& e) { shown << e.Message; });
  }
  void TearDown() override { SetShowExceptionHandler(nullptr); }
  QStringList shown;
};

// Runs every kind with every raised case, 16 times 3 or 48 combinations, each on a fresh form so
// that no control or handler is left over from the one before.
TEST_F(HandlerGuard, AnErrorInAHandlerIsShownAndTheEventLoopGoesOn) {
  for (const Kind& kind : kinds)
    for (const Raised& r : raised) {
      SCOPED_TRACE(std::string(kind.name) + ", raising " + r.what);
      Host h;
      int calls = 0;
      // Raises on its first call only: a handler the action runs twice (a
      // paint) is shown once.
      auto act = kind.arm(h, [&] {
        // The count goes up before the throw, so a call that raises is counted too.
        if (calls++ == 0) r.raise();
      });
      // The list is shared by all the combinations; emptying it here leaves only what the action
      // itself causes to be compared.
      shown.clear();
      EXPECT_NO_THROW(act());
      // Shows that the loop survived the error, and delivers what the action left queued before
      // the results are read.
      spin(0);
      // Without this an action that never reached its handler would pass the EAbort case, where
      // nothing shown is also the expected result.
      EXPECT_GE(calls, 1);
      EXPECT_EQ(shown, r.shown);
    }
}

// The guard is for Qt's side only: code that runs a control's routine
// itself still gets the error.
TEST_F(HandlerGuard, CodeCallingTheRoutineGetsTheError) {
  Host h;
  auto* b = h.Add<TButton>();
  b->OnClick = [](TObject*) { throw Exception(QStringLiteral("refused")); };
  // Click() is called straight from the test, with no Qt event in between, so the exception must
  // come out here and the show handler must stay unused.
  EXPECT_THROW(b->Click(), Exception);
  EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
