// What the condition pages of the inventory reports' designed columns
// share: check lists as bit sets, code edits with their pickers, and the
// attribute readers and writers of the stored conditions.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class TCheckListBox;
class TComboBox;
class TComponent;
class TDOMNode;
class TWinControl;
class TZfdCodeEdit;

QString CondAttrName(const char* name);
// Bit i for each checked item i.
int CondCheckedMask(const TCheckListBox* list);
// A stored set ticks its items; none or 0 ticks `whenMissing`.
void TickCondList(TCheckListBox* list, const TDOMNode& root, const char* attr, int whenMissing);
TCheckListBox* PlaceCondList(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                             int height, std::initializer_list<const char*> items);
// A code edit whose ellipsis button runs `pick` (none: no button).
TZfdCodeEdit* PlaceCondCode(TComponent* owner, TWinControl* parent, const char* name, int left, int top, bool pattern,
                            std::function<void(TZfdCodeEdit*)> pick);
void PickCondMatCode(TZfdCodeEdit* e);
void PickCondCenterCode(TZfdCodeEdit* e);
// The batch list in every state.
void PickCondBatchCode(TZfdCodeEdit* e);
// Texts are written escaped, as the readers unescape them; empty is not written.
void SetCondText(TDOMNode& root, const QString& name, const QString& text);
QString CondText(const TDOMNode& root, const QString& name);
// The item whose key is `key`; none when no item has it.
void SelectCondComboKey(TComboBox* combo, int key);
// A batch code edit's number, 0 for none or a text that is no number.
int CondBatchCode(const TZfdCodeEdit* e);
