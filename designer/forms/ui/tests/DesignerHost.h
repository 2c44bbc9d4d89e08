// A small test designer over an empty design form, as a command window
// makes one, with what it fires counted, and the mouse and keys sent to the
// design form's widgets as the window system sends them (a drag's moves and
// release go to the widget that took the press).
#pragma once

#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/Designer.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ShowException.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>

class TTestDesigner : public TBaseDesigner {
 public:
  using TBaseDesigner::TBaseDesigner;
  // What the component editor would have been asked to edit.
  std::vector<std::pair<TControl*, bool>> Edited;
  std::function<bool(TComponent*)> Selectable;
  void EditControl(TControl* control, bool isNew) override { Edited.push_back({control, isNew}); }
  bool CanSelect(TComponent* c) override { return Selectable ? Selectable(c) : true; }
};

struct DesignerHost {
  TTestDesigner* d = nullptr;
  int modified = 0, selectionChanges = 0, inserted = 0, destroyed = 0;
  QStringList errors;

  explicit DesignerHost(TBiDiMode bidi = bdLeftToRight, TCustomForm* cmdForm = nullptr) {
    RegisterDesignableClasses();
    d = NewDesigner<TTestDesigner>(nullptr, cmdForm, 0, TDesignHostLook{bidi, clBtnFace, nullptr, true});
    d->OnModified = [this](TObject*) { ++modified; };
    d->OnSelectionChanged = [this](TObject*) { ++selectionChanges; };
    d->OnInserted = [this](TObject*) { ++inserted; };
    d->OnDestroy = [this](TObject*) { ++destroyed; };
    SetShowExceptionHandler([this](const Exception& e) { errors << e.Message; });
    QApplication::processEvents();
    modified = selectionChanges = 0;
  }
  ~DesignerHost() {
    if (d && d->Form) d->Form->Free();
    SetShowExceptionHandler(nullptr);
  }
  TRAFDForm* form() const { return d->Form; }

  // A control of class T owned by the design form, on `parent`.
  template <class T>
  T* Add(const char* name, QRect bounds, TWinControl* parent = nullptr) {
    T* c = Create<T>(d->Form);
    c->SetName(QString::fromLatin1(name));
    c->SetParent(parent ? parent : d->Form);
    c->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return c;
  }

  // ---- the mouse, at points of a control's client area (a widget for a
  // grab handle)
  static QWidget* WidgetOf(TControl* c) {
    if (auto* w = dynamic_cast<TWinControl*>(c)) return w->ClientWidget();
    return c->Widget();
  }
  static QPoint LocalOf(TControl* c, QPoint p) {
    if (auto* w = dynamic_cast<TWinControl*>(c)) return p + w->ClientOffset();
    return p;
  }
  void Send(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers mods = Qt::NoModifier) {
    SendAt(w, type, w->mapToGlobal(local), button, buttons, mods);
  }
  // The event at a point of the screen, in the widget's coordinates of now.
  static void SendAt(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, buttons, mods);
    QApplication::sendEvent(w, &e);
  }
  // A drag: press at `from`, a move to each point of `to` and a release at
  // the last; every point taken where the widget stood at the press (the
  // widget may move under the mouse), every event to the press's widget.
  void DragWidget(QWidget* w, QPoint from, std::vector<QPoint> to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPoint origin = w->mapToGlobal(QPoint());
    SendAt(w, QEvent::MouseButtonPress, origin + from, Qt::LeftButton, Qt::LeftButton, mods);
    for (const QPoint& p : to) SendAt(w, QEvent::MouseMove, origin + p, Qt::NoButton, Qt::LeftButton, mods);
    SendAt(w, QEvent::MouseButtonRelease, origin + (to.empty() ? from : to.back()), Qt::LeftButton, Qt::NoButton,
           mods);
  }
  void Drag(TControl* c, QPoint from, std::vector<QPoint> to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    for (QPoint& p : to) p = LocalOf(c, p);
    DragWidget(WidgetOf(c), LocalOf(c, from), to, mods);
  }
  void Click(TControl* c, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) { Drag(c, at, {}, mods); }
  void DoubleClick(TControl* c, QPoint at) {
    QWidget* w = WidgetOf(c);
    const QPoint local = LocalOf(c, at);
    Send(w, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    Send(w, QEvent::MouseButtonDblClick, local, Qt::LeftButton, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
  }
  // Drags grab handle `position` by (dx, dy).
  void DragHandle(int position, QPoint by) {
    QWidget* h = d->GrabHandles[size_t(position)];
    ASSERT_TRUE(h->isVisible()) << "handle " << position << " is not shown";
    DragWidget(h, QPoint(2, 2), {QPoint(2, 2) + by});
  }

  // ---- keys, as the design form gets them
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(d->Form, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(d->Form, &release);
  }

  std::vector<TComponent*> Selected() const { return d->Selection.List(); }
};
