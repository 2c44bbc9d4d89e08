// What the account and detail tree screens share: the stoppable loop of a
// bulk command over the tree's selected nodes, the tidying of the tree after
// it, the search and replace in the names of the list's rows, and the dialog
// frame that edits the list's current row.
//
//   RunNodeLoop(caption, SelectedTreeNodes(tree), [&](TItemNode* n) { send(n); n->Moved = true; }, question);
//   if (TidyBulkNodes(tree, nodes)) list->btn_RefreshClick(nullptr);
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReplaceDlg.h"

#include <functional>
#include <vector>

class TBaseTreeFrame;
class TItemNode;
class TWaitForm;

inline constexpr char SReplaceNotFound[] = "عبارت جستجو \"%s\" يافت نشد.";

// The tree's selected nodes in the order they were selected; the focused
// node alone when the tree keeps no selection list.
std::vector<TItemNode*> SelectedTreeNodes(TBaseTreeFrame* tree);

// Runs `act` on each node under a progress window with a stop button. A
// failure other than a silent abort asks `question(node, error text)`: Yes
// goes on with the next node, No ends the loop silently; so does the stop
// button.
void RunNodeLoop(const QString& caption, const std::vector<TItemNode*>& nodes,
                 const std::function<void(TItemNode*)>& act,
                 const std::function<QString(TItemNode*, const QString&)>& question);

// Removes the moved (or deleted) nodes from the tree, lowering their
// parents' child counts, and clears the cut and copied marks of the others;
// true when any node was moved, deleted or copied (the list then refreshes).
bool TidyBulkNodes(TBaseTreeFrame* tree, const std::vector<TItemNode*>& nodes);

// Sets the department-free flag of the node and its loaded descendants.
void SetSubtreeDeptFree(TItemNode* node, bool deptFree);

// Search and replace in the names of a list's rows, one kind of row
// (accounts or details) described by its fields and its messages.
struct TNameReplaceJob {
  TOrvaCDS* DataSet = nullptr;
  TWinControl* Grid = nullptr;  // disabled while the rows are walked
  QString KeyField, NameField, DeptFreeField, DeptField;
  int UserDept = 0;
  bool MayFree = true, MayOther = true;  // rows the user may rename
  const char* ConfirmText = nullptr;      // per row, Yes / No / Cancel
  const char* FailedText = nullptr;       // "%s": the error; Yes goes on
  const char* SkippedText = nullptr;      // the department-free and other-department counts
  // A saved new name, for the tree's caption.
  std::function<void(int key, const QString& name)> Renamed;
};

// Whether the name matches: an empty search text matches empty names;
// otherwise by the kind of match (contains, equals, starts with).
bool NameMatchesSearch(const QString& name, const TReplaceOptions& options);

// Walks the rows of the options' scope from the current row (or the first),
// renames the matching ones the user may change, and tells the skipped or
// not found at the end.
void RunNameReplace(const TNameReplaceJob& job, const TReplaceOptions& options, const QString& caption);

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
