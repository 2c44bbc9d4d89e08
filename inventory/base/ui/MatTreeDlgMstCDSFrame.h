// The goods of one group of a goods tree in a centred dialog window, opened
// from the tree picker: to change the selected item among its group's, or
// to add a new item under the selected group. A save updates the tree the
// window came from.
//
//   OpenMatNodeDlg(tree, false);   // the selected item, among its group's
//   OpenMatNodeDlg(tree, true);    // a new item under the selected group
#pragma once

#include "inventory/base/ui/MatTreeBaseCDSFrame.h"

class TItemNode;

class TMatTreeDlgMstCDSFrame : public TMatTreeBaseCDSFrame {
  VIVUR_CLASS(TMatTreeDlgMstCDSFrame)
 public:
  // node: the group whose goods are listed (none: the root).
  TMatTreeDlgMstCDSFrame(TMatTreeFrame* tree, TItemNode* node);
  void DoCreate() override;
  TMatTreeFrame* GetTreeFrame() override { return tree_; }

 private:
  TMatTreeFrame* tree_;
  TItemNode* node_;
};

// Facility 432. addChild: a new item under the selected group (an
// operational item stops silently); else the selected item among its
// group's.
void OpenMatNodeDlg(TMatTreeFrame* tree, bool addChild);
