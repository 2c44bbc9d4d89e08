/*
 * Searches trees and reads or adjusts standard controls for screens. The tree search, the radio
 * button switch and the list width routine return quietly on a null control; the combo box one
 * raises instead.
 */
#include "client/ui/ControlRoutines.h"

#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"

#include <QFontMetrics>
#include <QRadioButton>

namespace {

// Recurses into children but loops over siblings, so recursion depth follows tree depth only. A
// null object matches the first node whose Data is null.
TTreeNode* findFrom(TTreeNode* node, const void* object) {
  for (; node; node = node->GetNextSibling()) {
    if (node->Data == object)
      return node;
    if (TTreeNode* inner = findFrom(node->GetFirstChild(), object))
      return inner;
  }
  return nullptr;
}

}  // namespace

TTreeNode* FindTreeNodeOfObject(TTreeView* tv, const void* object) {
  if (!tv || !tv->Items())
    return nullptr;
  return findFrom(tv->Items()->GetFirstNode(), object);
}

void EnableRadioGroupItem(TRadioGroup* group, int index, bool enabled) {
  if (!group)
    return;
  const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
  // An index outside the group is ignored.
  if (index >= 0 && index < buttons.size())
    buttons[index]->setEnabled(enabled);
}

TObject* GetComboObject(TComboBox* cb, int index) {
  if (index == -1 && cb)
    index = cb->ItemIndex();
  // Also catches -1 when nothing is selected, since ItemIndex is then -1 again.
  if (!cb || index < 0 || index >= cb->Items()->Count())
    throw Exception(QStringLiteral("System Err: Invalid INDEX"));
  return cb->Items()->Objects(index);
}

void FitListBoxScrollWidth(TListBox* lb) {
  if (!lb)
    return;
  const QFontMetrics fm(lb->font());
  int widest = 0;
  for (int i = 0; i < lb->Items()->Count(); ++i)
    widest = std::max(widest, fm.horizontalAdvance(lb->Items()->Strings(i)));
  lb->SetScrollWidth(widest + 5);
}
