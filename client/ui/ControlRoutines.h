// Small routines over the standard controls that screens share.
#pragma once

#include <QString>

class TComboBox;
class TObject;
class TRadioGroup;
class TTreeNode;
class TTreeView;

// The node whose data is the object, depth first; null when none.
TTreeNode* FindTreeNodeOfObject(TTreeView* treeView, const void* object);
// Enables or disables the index-th radio button of the group.
void EnableRadioGroupItem(TRadioGroup* group, int index, bool enabled);
// The object of item index, or of the selected item for -1; raises
// "System Err: Invalid INDEX" when there is none.
TObject* GetComboObject(TComboBox* comboBox, int index);

class TListBox;
// Horizontal scroll width := the widest item's text + 5 pixels.
void FitListBoxScrollWidth(TListBox* listBox);
