// Form mechanics: modal show with ModalResult and the close query, close
// actions, release, key preview, active control, two-phase OnCreate.
#include "QtPrint.h"
#include "platform/ui/Forms.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `fn` from the event loop once the modal loop is running.
void Later(std::function<void()> fn) { QTimer::singleShot(0, qApp, std::move(fn)); }

}  // namespace

// ShowModal returns only when its loop ends, so the click has to be queued before the call; the
// zero timer in Later fires inside that loop. The button hands its mrOk to the form, the close
// query is asked once, and the same value comes back from ShowModal.
TEST(Forms, ModalButtonEndsTheLoopWithItsResult) {
  auto* form = Create<TForm>(nullptr);
  auto* ok = Create<TButton>(form);
  ok->SetParent(form);
  ok->SetModalResult(mrOk);
  int queries = 0;
  form->OnCloseQuery = [&](TObject*, bool& canClose) { ++queries; canClose = true; };
  Later([ok] { ok->click(); });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(queries, 1);
  EXPECT_FALSE(form->isVisible());
  // FormState is a set of bits numbered by the state's enum value, hence the shift; the modal bit
  // must be off again once the loop has ended.
  EXPECT_FALSE(form->FormState() & (1u << fsModal));
  form->Free();
}

TEST(Forms, RefusedCloseQueryKeepsTheModalFormOpen) {
  auto* form = Create<TForm>(nullptr);
  int asked = 0;
  // The counter goes up before it is compared: the first query gives 1 > 1 and refuses, the second
  // gives 2 > 1 and allows.
  form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
  Later([form] {
    form->SetModalResult(mrCancel);  // refused: the form stays
    // The checks wait for a further turn of the modal loop, so that the refused mrCancel has been
    // dealt with first. A refusal must put the result back to mrNone, or the old answer would
    // still stand.
    Later([form] {
      EXPECT_TRUE(form->isVisible());
      EXPECT_EQ(form->ModalResult(), mrNone);
      form->Close();  // a modal form's Close answers mrCancel
    });
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(asked, 2);
  form->Free();
}

// The control that had the focus has it again once a modal form closes,
// whether by a button or by an exception out of its loop.
TEST(Forms, AModalFormGivesTheFocusBackWhenItCloses) {
  auto* owner = Create<TForm>(nullptr);
  auto* edit = Create<TEdit>(owner);
  edit->SetParent(owner);
  owner->Show();
  owner->activateWindow();
  edit->setFocus();
  QApplication::processEvents();
  // Without this starting point the comparison after each dialog would prove nothing, so the test
  // stops here if the edit lacks the focus.
  ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(edit));
  for (bool throws : {false, true}) {
    SCOPED_TRACE(throws ? "an exception" : "a button");
    auto* dialog = Create<TForm>(nullptr);
    auto* ok = Create<TButton>(dialog);
    ok->SetParent(dialog);
    ok->SetModalResult(mrOk);
    // The close query runs inside ShowModal, so the exception leaves through that call and is
    // caught below; in the other pass no query is set and mrOk is returned.
    if (throws) dialog->OnCloseQuery = [](TObject*, bool&) { throw Exception(QStringLiteral("refused")); };
    Later([ok] {
      // The button takes the focus first, so the edit has really lost it before the dialog ends.
      ok->setFocus();
      ok->click();
    });
    try {
      EXPECT_EQ(dialog->ShowModal(), mrOk);
    } catch (const Exception&) {
      // An exception is expected only in the pass that sets the throwing query; in the button pass
      // it fails the test.
      EXPECT_TRUE(throws);
    }
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(edit));
    dialog->Free();
  }
  owner->Free();
}

TEST(Forms, ShowModalOnAVisibleFormIsRefused) {
  auto* form = Create<TForm>(nullptr);
  form->Show();
  // Caught by hand because the message is compared as well as the exception's type.
  try {
    form->ShowModal();
    ADD_FAILURE() << "shown modal";
  } catch (const EInvalidOperation& e) {
    EXPECT_QEQ(e.Message, "Cannot make a visible window modal");
  }
  form->Free();
}

TEST(Forms, CloseActions) {
  struct Case {
    TCloseAction action;
    bool visibleAfter;
    bool freedAfter;
  } cases[] = {{caHide, false, false}, {caNone, true, false}, {caFree, false, true}};
  for (const Case& c : cases) {
    auto* form = Create<TForm>(nullptr);
    // A QPointer turns null when its widget is destroyed, so the test can ask whether the form is
    // gone without touching freed memory.
    QPointer<QWidget> alive(form);
    // Starts at a value other than the expected caHide, so a handler that never ran would show up
    // in the check below.
    TCloseAction seen = caNone;
    form->OnClose = [&](TObject*, TCloseAction& a) {
      seen = a;
      a = c.action;
    };
    form->Show();
    form->Close();
    EXPECT_EQ(seen, caHide) << "the default action of a form";
    // The free asked for by caFree may wait in the event queue. All three cases get the same two
    // rounds, which also shows that hidden and refused forms are not freed late.
    ProcessMessages();
    ProcessMessages();
    EXPECT_EQ(alive.isNull(), c.freedAfter) << int(c.action);
    // Only a form that survived may be asked or freed here; after caFree the raw pointer dangles.
    if (alive) {
      EXPECT_EQ(form->isVisible(), c.visibleAfter) << int(c.action);
      form->Free();
    }
  }
}

TEST(Forms, WindowCloseButtonGoesThroughCloseQuery) {
  auto* form = Create<TForm>(nullptr);
  bool allow = false;
  form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow; };
  form->Show();
  // QWidget's close sends a close event, as the window system does, so this checks that the query
  // hangs on that event and not on the form's own Close alone.
  form->QWidget::close();
  EXPECT_TRUE(form->isVisible());
  allow = true;
  form->QWidget::close();
  EXPECT_FALSE(form->isVisible());
  form->Free();
}

TEST(Forms, OnCreateRunsAfterTheWholeObjectExists) {
  struct TMyForm : TForm {
    using TForm::TForm;
    // A virtual call made in the base constructor would not reach this override, so the text can
    // only be read once construction is complete.
    QStringList DfmResources() const override {
      return {"object MyForm: TForm\r\n  Caption = 'From resource'\r\nend\r\n"};
    }
  };
  QString seenCaption;
  // OnCreate must be set before AfterConstruction: assign it in a derived
  // constructor, as a form's own code does.
  struct TCreating : TMyForm {
    QString* seen;
    TCreating(TComponent* o, QString* s) : TMyForm(o), seen(s) {
      // The caption is read when the event fires, not when the handler is assigned; finding the
      // text's value there proves that the resource was read before OnCreate ran.
      OnCreate = [this](TObject*) { *seen = Caption(); };
    }
  };
  auto* f = Create<TCreating>(nullptr, &seenCaption);
  EXPECT_QEQ(seenCaption, "From resource");
  f->Free();
}

TEST(Forms, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
  auto* form = Create<TForm>(nullptr);
  auto* edit = Create<TEdit>(form);
  edit->SetParent(form);
  form->SetKeyPreview(true);
  std::vector<QString> order;
  form->OnKeyDown = [&](TObject*, quint16& key, TShiftState) {
    order.push_back("form");
    // 27 is the code of Esc. Setting it to zero in the form's handler ends the key there, so the
    // edit's handler is not called.
    if (key == 27) key = 0;
  };
  edit->OnKeyDown = [&](TObject*, quint16&, TShiftState) { order.push_back("edit"); };
  edit->OnKeyPress = [&](TObject*, QChar& ch) {
    // A handler may change the typed character (the Persian decimal point).
    if (ch == QLatin1Char('.')) ch = QLatin1Char('/');
  };
  // Both events are sent straight to the edit, so a "form" entry in the order can only come from
  // the key preview.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(edit, &esc);
  EXPECT_EQ(order, std::vector<QString>({"form"}));
  QKeyEvent dot(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, ".");
  QApplication::sendEvent(edit, &dot);
  // The order is not cleared between the keys: the first "form" belongs to Esc, and "form", "edit"
  // to the full stop.
  EXPECT_EQ(order, std::vector<QString>({"form", "form", "edit"}));
  EXPECT_QEQ(edit->GetText(), "/");
  form->Free();
}

TEST(Forms, ActiveControlMustBeOnTheForm) {
  auto* form = Create<TForm>(nullptr);
  auto* other = Create<TForm>(nullptr);
  auto* edit = Create<TEdit>(form);
  edit->SetParent(form);
  auto* stranger = Create<TEdit>(other);
  stranger->SetParent(other);
  form->SetActiveControl(edit);
  EXPECT_EQ(form->ActiveControl(), edit);
  EXPECT_THROW(form->SetActiveControl(stranger), EInvalidOperation);
  // Freed while it is the active control: the form must drop its pointer, or ActiveControl would
  // return a dangling one.
  edit->Free();
  EXPECT_EQ(form->ActiveControl(), nullptr);
  form->Free();
  other->Free();
}

TEST(Forms, FreeingAFormFreesItsControlsAndLeavesNoReferences) {
  auto* form = Create<TForm>(nullptr);
  auto* panel = Create<TPanel>(form);
  panel->SetParent(form);
  auto* edit = Create<TEdit>(form);
  edit->SetParent(panel);
  auto* lbl = Create<TLabel>(form);
  lbl->SetParent(panel);
  lbl->SetFocusControl(edit);
  // A control owned elsewhere goes with its parent, and its owner learns it.
  auto* keeper = Create<TDataModule>(nullptr);
  // Owner and parent differ here: the data module owns the button, while the panel on the form
  // holds it.
  auto* foreign = Create<TButton>(keeper);
  foreign->SetParent(panel);
  // The edit goes before the form so that the label is still alive to be asked about its focus
  // control.
  edit->Free();
  EXPECT_EQ(lbl->FocusControl(), nullptr);
  form->Free();
  // The button went with the panel. If it were still on the keeper's list, freeing the keeper
  // would free it a second time.
  EXPECT_EQ(keeper->ComponentCount(), 0);
  keeper->Free();
}

TEST(Forms, ModuleNamesAreUniqueAmongOpenForms) {
  auto* a = Create<TForm>(nullptr);
  auto* b = Create<TForm>(nullptr);
  ReadDfmResource(a, "object Form1: TForm\r\nend\r\n");
  ReadDfmResource(b, "object Form1: TForm\r\nend\r\n");
  EXPECT_QEQ(a->Name(), "Form1");
  EXPECT_QEQ(b->Name(), "Form1_1");
  // The lookup ignores case: "form1_1" finds the form named "Form1_1".
  EXPECT_EQ(FindGlobalComponent("form1_1"), b);
  b->Free();
  EXPECT_EQ(FindGlobalComponent("Form1_1"), nullptr);
  a->Free();
}

// Windows of one class read the same form text: each gets components of its
// own with the text's values, a text differing in one value reads as
// written, and a text that is no form raises at every read.
TEST(Forms, EachReadOfAFormTextGivesItsOwnComponents) {
  const QString text =
      "object Kept: TForm\r\n  Caption = 'One'\r\n  object Btn: TButton\r\n    Caption = 'Go'\r\n  end\r\nend\r\n";
  TForm* forms[3] = {Create<TForm>(nullptr), Create<TForm>(nullptr), Create<TForm>(nullptr)};
  ReadDfmResource(forms[0], text);
  ReadDfmResource(forms[1], text);
  ReadDfmResource(forms[2], QString(text).replace("'One'", "'Two'"));
  const char* captions[] = {"One", "One", "Two"};
  for (int i = 0; i < 3; ++i) {
    auto* btn = dynamic_cast<TButton*>(forms[i]->FindComponent("Btn"));
    ASSERT_NE(btn, nullptr) << i;
    // Owner and parent must both be the form just read; a component shared between reads would
    // still point to the first form.
    EXPECT_EQ(btn->Owner(), forms[i]);
    EXPECT_EQ(btn->Parent(), forms[i]);
    EXPECT_QEQ(btn->Caption(), "Go");
    EXPECT_QEQ(forms[i]->Caption(), captions[i]);
  }
  // The text lacks its closing "end". It is read twice to show that a failed read leaves nothing
  // behind that lets the next one pass.
  for (int i = 0; i < 2; ++i)
    EXPECT_ANY_THROW(ReadDfmResource(forms[0], "object Broken: TForm\r\n  Caption = 'x'\r\n"));
  for (TForm* f : forms) f->Free();
}

TEST(Forms, DesignerTakesTheEventsOfControlsInTheDesignState) {
  struct Hook : TDesignerHook {
    TCustomForm* form = nullptr;
    std::vector<std::pair<QString, QEvent::Type>> seen;
    std::vector<QString> removed;
    // True takes the event away from the control, false lets the control handle it as usual.
    bool IsDesignMsg(TControl* sender, QEvent* e) override {
      if (e->type() == QEvent::Paint) return false;  // controls paint normally
      seen.push_back({sender->Name(), e->type()});
      return true;
    }
    void Notification(TComponent* c, TOperation op) override {
      if (op == TOperation::opRemove) removed.push_back(c->Name());
    }
    QString UniqueName(const QString& base) override { return base + "1"; }
    TComponent* GetRoot() override { return form; }
  } hook;
  auto* form = Create<TForm>(nullptr);
  hook.form = form;
  auto* btn = Create<TButton>(form);
  btn->SetName("btn");
  btn->SetParent(form);
  int clicks = 0;
  btn->OnClick = [&](TObject*) { ++clicks; };
  form->SetDesigner(&hook);
  // Not designing yet: the button works.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(btn, &press);
  QApplication::sendEvent(btn, &release);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(hook.seen.empty());
  // Setting the designer alone diverted nothing; from here the same two mouse events go to the
  // hook and the click count stays at 1.
  form->SetDesigning(true);
  QApplication::sendEvent(btn, &press);
  QApplication::sendEvent(btn, &release);
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(hook.seen.size(), 2u);
  EXPECT_QEQ(hook.seen[0].first, "btn");
  // A control added while designing is watched too.
  auto* lbl = Create<TLabel>(form);
  lbl->SetName("lbl");
  lbl->SetParent(form);
  QApplication::sendEvent(lbl, &press);
  EXPECT_QEQ(hook.seen.back().first, "lbl");
  btn->Free();
  EXPECT_EQ(hook.removed, std::vector<QString>({"btn"}));
  // Taken off before the form is freed, so that the form no longer refers to the local hook while
  // its remaining controls go.
  form->SetDesigner(nullptr);
  form->Free();
}

TEST(Forms, ScreenCentreAndTheBusyCursor) {
  auto* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 200, 100);
  form->SetPosition(poScreenCenter);
  form->Show();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The area's own origin is added because it need not start at zero. With an area from 0 and 1920
  // wide, the left edge is (1920 - 200) / 2 = 860.
  EXPECT_EQ(form->Left(), area.x() + (area.width() - 200) / 2);
  EXPECT_EQ(form->Top(), area.y() + (area.height() - 100) / 2);
  form->Free();

  Screen::SetCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // crDefault must remove the override cursor altogether; one left behind would stay in force for
  // the whole application.
  Screen::SetCursor(crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Forms, WorkerThreadsSynchronizeWithTheUserInterface) {
  const QThread* ui = QThread::currentThread();
  const QThread* ranOn = nullptr;
  bool raised = false;
  QThread* worker = QThread::create([&] {
    Synchronize([&] { ranOn = QThread::currentThread(); });
    try {
      // Thrown on the user interface thread but caught in the worker: Synchronize has to wait for
      // the call and carry its exception back.
      Synchronize([] { throw EAbort(QStringLiteral("stop")); });
    } catch (const EAbort&) {
      raised = true;
    }
  });
  // The main thread must not simply wait for the worker, since the worker waits for it to run the
  // synchronized calls and both would hang. It waits 5 ms at a time and processes messages in
  // between.
  worker->start();
  while (!worker->wait(5)) ProcessMessages();
  delete worker;
  EXPECT_EQ(ranOn, ui);
  EXPECT_TRUE(raised);
}
