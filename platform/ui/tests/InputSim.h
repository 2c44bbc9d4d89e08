// Key presses and mouse clicks sent to widgets as the window system would.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

// Qt's own: the short-cut override, then the short cuts of the window.
bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                  const QString& text, bool autorep, ushort count);

namespace inputsim {

// A key a Qt short cut took never reaches the widget.
inline void KeyClick(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  if (qt_sendShortcutOverrideEvent(w, 0, key, mods, text, false, 1)) return;
  // A press may close the widget's window (a lost session logs out): its
  // release then goes nowhere, as the window system sends it nowhere.
  QPointer<QWidget> alive(w);
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  if (!alive)
    return;
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// Types the text one character at a time.
inline void KeyClicks(QWidget* w, const QString& text) {
  for (QChar c : text) {
    const int key = c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
    KeyClick(w, key, Qt::NoModifier, QString(c));
  }
}

inline void MouseClick(QWidget* w, QPoint at = QPoint(-1, -1), Qt::KeyboardModifiers mods = Qt::NoModifier) {
  if (at.x() < 0) at = w->rect().center();
  const QPointF local(at), global(w->mapToGlobal(at));
  QPointer<QWidget> alive(w);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, mods);
  QApplication::sendEvent(w, &press);
  if (!alive)
    return;
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, mods);
  QApplication::sendEvent(w, &release);
}

}  // namespace inputsim
