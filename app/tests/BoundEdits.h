// The bound edits of a window as a user meets them: found by the field they
// show, typed into with key events.
#pragma once

#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBLists.h"
#include "platform/ui/Forms.h"
#include "platform/ui/tests/InputSim.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

// The shown bound edit of the field inside a window, or null.
inline TZfdDBEdit* ShownEditOf(QWidget* window, const char* field) {
  for (QWidget* w : window->findChildren<QWidget*>())
    if (auto* e = dynamic_cast<TZfdDBEdit*>(w); e && e->isVisible() && e->FieldName() == QLatin1String(field))
      return e;
  return nullptr;
}

// The fields of the bound edits the window shows.
inline QStringList ShownEditFields(QWidget* window) {
  QStringList out;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (auto* e = dynamic_cast<TZfdDBEdit*>(w); e && e->isVisible())
      out << e->FieldName();
  return out;
}

// The fields of the bound edits and choice lists the window shows.
inline QStringList ShownEditAndChoiceFields(QWidget* window) {
  QStringList out = ShownEditFields(window);
  for (QWidget* w : window->findChildren<QWidget*>())
    if (auto* c = dynamic_cast<TZfdDBComboBox*>(w); c && c->isVisible())
      out << c->FieldName();
  return out;
}

// Clicks into the field's edit, types the text over what it held and leaves
// it with Tab, as a user does; false when the window shows no edit of it.
inline bool TypeIntoEdit(QWidget* window, const char* field, const QString& text) {
  TZfdDBEdit* e = ShownEditOf(window, field);
  if (!e)
    return false;
  inputsim::MouseClick(e);
  e->setFocus(Qt::MouseFocusReason);
  e->selectAll();
  ProcessMessages();
  inputsim::KeyClicks(e, text);
  ProcessMessages();
  if (QWidget* now = QApplication::focusWidget())
    inputsim::KeyClick(now, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  ProcessMessages();
  return true;
}
