/*
 * Finds a radio group's button by position to read or set its enabled state; with a null group or
 * an index out of range the query answers false and the setter does nothing.
 */
#include "platform/ui/RadioGroupItems.h"

#include "platform/ui/StdCtrls.h"

#include <QRadioButton>

namespace {

// The group's buttons are its only radio-button children, made in item order.
QRadioButton* itemButton(const TRadioGroup* group, int index) {
  if (!group || index < 0) return nullptr;
  const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  return index < buttons.size() ? buttons.at(index) : nullptr;
}

}  // namespace

bool RadioGroupItemEnabled(const TRadioGroup* group, int index) {
  const QRadioButton* b = itemButton(group, index);
  // Also false while a parent widget is disabled.
  return b && b->isEnabled();
}

void SetRadioGroupItemEnabled(TRadioGroup* group, int index, bool enabled) {
  if (QRadioButton* b = itemButton(group, index)) b->setEnabled(enabled);
}
