// Renaming a tree node as a user does: the text typed into the label
// editor the tree has open, then Enter.
#pragma once

#include "platform/ui/ComCtrls.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

inline void TypeTreeLabel(TTreeView* tv, const QString& text) {
  // Editors closed earlier wait hidden for their deletion.
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : tv->findChildren<QLineEdit*>())
    if (e->isVisible())
      editor = e;
  ASSERT_NE(editor, nullptr);
  editor->setText(text);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(editor, &press);
  QApplication::processEvents();
}
