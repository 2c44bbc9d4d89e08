// What the account and detail tree screens share beyond the bulk commands
// of every code tree: the department-free flag of a subtree and the dialog
// frame that edits the list's current row.
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/TreeBulkCmds.h"

#include <functional>
#include <vector>

class TBaseTreeFrame;
class TItemNode;
class TWaitForm;

// Sets the department-free flag of the node and its loaded descendants.
void SetSubtreeDeptFree(TItemNode* node, bool deptFree);

// The dialog frame that edits the current row of a tree screen's list:
// insert and delete only with full use of a software kind, a dialog centred
// on the main window, one extra command button bound to the list's (Ctrl+R
// clicks it), and on a modal Cancel the row's edit (and, in apply-at-once
// mode, the pending changes) dropped.
class TTreeListDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TTreeListDlgFrame)
 public:
  TTreeListDlgFrame(TMasterCDSFrame* list, int formKind);
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  bool CanClose() override;

 protected:
  // Sets up the dialog with the extra button's hint and image.
  void setUpDialog(const QString& extraHint, int extraImage, const std::function<void(TObject*)>& extraClick);
  TToolButton* extra_ = nullptr;
};
