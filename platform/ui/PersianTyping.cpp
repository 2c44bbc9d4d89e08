/*
 * Shapes typed text with a single event filter on the application object. When a key press or an
 * input-method commit would change, the filter swallows it and sends a replacement event to the
 * same widget; anything else goes on untouched. ShapedKeyText picks the text for keys and
 * ShapePersianLetters the text for commits. The replacement passes through the same filter, so
 * busy_ is set around each send to let it by unshaped.
 */
#include "platform/ui/PersianTyping.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

QString ShapedKeyText(const QKeyEvent& e) {
  const Qt::KeyboardModifiers m = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (e.key() == Qt::Key_Space) {
    // Shift wins when both are held.
    if (m & Qt::ShiftModifier) return QString(QChar(0x200C));
    if (m & Qt::ControlModifier) return QString(QChar(0x00A0));
    return QString();
  }
  if (e.key() == Qt::Key_J && (m & Qt::ControlModifier) && (m & Qt::AltModifier)) return QString(QChar(0x200D));
  // Ctrl+Alt with an arrow gives no mark; it falls through to the letter shaping below.
  if ((e.key() == Qt::Key_Left || e.key() == Qt::Key_Right) && (m & Qt::AltModifier) && !(m & Qt::ControlModifier))
    return QString(QChar(e.key() == Qt::Key_Left ? 0x200E : 0x200F));
  const QString shaped = ShapePersianLetters(e.text());
  // Unchanged text is reported as empty, which tells the filter to leave the original event alone.
  return shaped != e.text() ? shaped : QString();
}

namespace {

const char* const kKeepTypedProperty = "vivurKeepTypedLetters";

// Climbs the parent chain, so a name field deep inside a file dialog counts too.
bool keepsTypedLetters(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (qobject_cast<const QFileDialog*>(w) || w->property(kKeepTypedProperty).toBool()) return true;
  return false;
}

class TPersianTypingFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (busy_ || !obj->isWidgetType()) return false;
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::InputMethod) return false;
    if (keepsTypedLetters(static_cast<QWidget*>(obj))) return false;
    if (e->type() == QEvent::KeyPress) return Key(static_cast<QWidget*>(obj), static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::InputMethod) return InputMethod(obj, static_cast<QInputMethodEvent*>(e));
    return false;
  }

 private:
  bool Key(QWidget* w, QKeyEvent* e) {
    const QString text = ShapedKeyText(*e);
    if (text.isEmpty()) return false;
    busy_ = true;
    // QChar counts U+00A0 as printable, unlike the joiners and marks, so it has to be excluded by
    // name to reach the commit branch.
    if (text.at(0).isPrint() && text.at(0) != QChar(0x00A0)) {
      // A letter: typed as the key it now stands for, so the control's key
      // handlers see the shaped character.
      QKeyEvent shaped(QEvent::KeyPress, e->key(), e->modifiers(), text, e->isAutoRepeat(), ushort(e->count()));
      QApplication::sendEvent(w, &shaped);
    } else {
      // Marks, joiners and the no-break space are not printable keys for
      // the editors (or come with Ctrl or Alt held): they are committed.
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(w, &commit);
    }
    busy_ = false;
    return true;
  }

  bool InputMethod(QObject* obj, QInputMethodEvent* e) {
    const QString shaped = ShapePersianLetters(e->commitString());
    if (shaped == e->commitString()) return false;
    // Preedit text, attributes and replacement range are carried over, so the shaped commit
    // replaces the same characters the original would have.
    QInputMethodEvent copy(e->preeditString(), e->attributes());
    copy.setCommitString(shaped, e->replacementStart(), e->replacementLength());
    busy_ = true;
    QApplication::sendEvent(obj, &copy);
    busy_ = false;
    return true;
  }

  bool busy_ = false;
};

// The application owns the filter; the QPointer turns null when either the application or
// RemovePersianTyping deletes it, so a later install can succeed.
QPointer<TPersianTypingFilter>& filter() {
  static QPointer<TPersianTypingFilter> f;
  return f;
}

}  // namespace

void KeepTypedLetters(QWidget* w) {
  if (w) w->setProperty(kKeepTypedProperty, true);
}

void InstallPersianTyping() {
  if (filter() || !qApp) return;
  filter() = new TPersianTypingFilter(qApp);
  qApp->installEventFilter(filter());
}

void RemovePersianTyping() {
  if (!filter()) return;
  qApp->removeEventFilter(filter());
  delete filter();
}

bool PersianTypingInstalled() { return !filter().isNull(); }
