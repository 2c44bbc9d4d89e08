// The frame a code tree's screen is made of, for accounts and details alike:
// the tree docked beside the list of one group, the dialog that edits the
// list's row, the keys and buttons that move the list along the tree and
// back, the drop of tree nodes onto the list, and the float/dock switch that
// reads the tree again. A screen names its list, tree and dialog classes and
// its kind's fields and texts in a kind class; it adds its own bulk
// commands and prints.
//
//   struct TAccTreeScreenKind {
//     using List = TAccTreeBaseCDSFrame; using Tree = TAccTreeFrame; using Dlg = TAccTreeDlgFrame;
//     static TZfdDBGrid* Grid(List* l) { return l->dbg_Accs; }  ...
//   };
//   class TAccTreeCDSFrame : public TTreeScreenFrame<TAccTreeScreenKind> { ... };
#pragma once

#include "accounting/accounts/ui/TreeScreenParts.h"

#include <vector>

class TItemNode;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSplitter;

// The texts a tree screen shows that name its kind of row.
struct TTreeScreenTexts {
  const char* Caption;
  const char* EditChildrenHint;
  const char* EditHint;
  const char* SyncHint;
  const char* SearchNameHint;
  const char* ReplaceCaption;
  const char* NoChildren;  // + on a leaf row
  bool NoChildrenIsError;  // else information
  bool EscBeforeListKeys;  // Esc opens the parent group before the list's own keys see it
};

template <class Kind>
class TTreeScreenFrame : public Kind::List {
 public:
  using List = typename Kind::List;
  using Tree = typename Kind::Tree;
  using Dlg = typename Kind::Dlg;

  TTreeScreenFrame(TParentForm* mainForm, int formKind);

  Tree* TreeFrame = nullptr;
  TSplitter* spl_Tree = nullptr;
  Dlg* DlgFrame = nullptr;
  TToolButton *btn_NextLevel = nullptr, *btn_PrevLevel = nullptr, *sep_ChangeLevel = nullptr;
  TPopupMenu *menu_Print = nullptr, *menu_TreeView = nullptr;
  TMenuItem *mi_Drop = nullptr, *mi_Delete = nullptr, *mi_CopyInf = nullptr, *mi_SetDept = nullptr,
            *mi_RenumChildren = nullptr;

  // The print kind of the last print command (0 the tree ... 5 three levels).
  int PrintKind = 0;
  // Set while names are replaced: the tree is renamed row by row instead.
  bool Replacing = false;

  Tree* GetTreeFrame() override { return TreeFrame; }
  TWinControl* GetDfmParent() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // ---- the tree and the list following each other ----
  void ListFollowTree();
  void TreeFollowList();
  void OpenChildren();
  void OpenParentGroup();
  // Jumps the tree to the code, the list following.
  void LocateCode(const QString& code);

  // ---- move or copy by dragging ----
  // The tree's selected nodes in the order they were selected.
  std::vector<TItemNode*> SelectedNodes() { return SelectedTreeNodes(TreeFrame); }
  bool CanDropOnList();
  virtual void DropOnList() = 0;
  // Takes the moved nodes out of the tree and the marks off the others.
  void ClearDragMarks(const std::vector<TItemNode*>& nodes);
  virtual void ReplaceInNames() = 0;

  // ---- handlers ----
  void btn_NextLevelClick(TObject* Sender);
  void btn_PrevLevelClick(TObject* Sender);
  // The list goes to the root and the tree is read again around the switch.
  void FloatDockClick(TObject* Sender);
  void mi_DropClick(TObject* Sender);

 protected:
  // The panel the list's tool bar, grid and designed parts stand in.
  virtual TPanel* listPanel() = 0;
  // The list's group becomes the node's parent, positioned on the node.
  void showNodeInList(TItemNode* node);
  TItemNode* singleSelected();
  // A column of the list's rows by its stem ("Code": "acc_Code").
  static QString field(const char* stem);
  // Asks the search and the replacement and renames the list's rows: `job`
  // brings the rows the user may rename and the messages, the rest is the
  // list's; the tree's captions follow row by row.
  void runNameReplace(TNameReplaceJob job, TReplaceOptions& options);
};
