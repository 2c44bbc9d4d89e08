// The frame a code tree's screen is made of, for accounts, details and
// locations alike:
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

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/TreeBulkCmds.h"

#include <utility>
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
  const char* NoChildren;      // + on a leaf row
  bool NoChildrenIsError;      // else information
  bool EscBeforeListKeys;      // Esc opens the parent group before the list's own keys see it
  const char* DeleteConfirm;   // "%d": the selected nodes
  const char* DeleteProgress;  // "%d": the selected nodes
  const char* DeleteFailed;    // code, name, error; Yes goes on
};

// A kind names, besides its classes and texts: Prefix, the stem of its row
// fields ("acc": acc_Code, acc_Key, acc_Name); ChildDigitsStem, the stem of
// the children digit count; HasDepts, whether rows carry a department and a
// department-free flag (renaming then skips what the user may not change).
// The definitions are in TreeScreenFrameImpl.h, instantiated by each screen.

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
  // Deletes the selected nodes with their subtrees, one request each.
  void DeleteSelected();
  virtual void ReplaceInNames() = 0;

  // ---- handlers ----
  void btn_NextLevelClick(TObject* Sender);
  void btn_PrevLevelClick(TObject* Sender);
  // The list goes to the root and the tree is read again around the switch.
  void FloatDockClick(TObject* Sender);
  void mi_DropClick(TObject* Sender);
  void mi_DeleteClick(TObject* Sender);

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

// Binds the frame's own components and handlers by their names in a
// screen's resource; the screen binds the rest.
template <class Screen>
void PublishTreeScreenParts(TClassBuilder<Screen>& b) {
  using Handler = void(TObject*);
  for (auto [name, field] : {std::pair{"btn_NextLevel", &Screen::btn_NextLevel},
                             {"btn_PrevLevel", &Screen::btn_PrevLevel},
                             {"sep_ChangeLevel", &Screen::sep_ChangeLevel}})
    b.template MemberField<TToolButton>(name, field);
  b.template MemberField<TPopupMenu>("menu_Print", &Screen::menu_Print);
  b.template MemberField<TPopupMenu>("menu_TreeView", &Screen::menu_TreeView);
  for (auto [name, field] : {std::pair{"mi_Drop", &Screen::mi_Drop},
                             {"mi_Delete", &Screen::mi_Delete},
                             {"mi_CopyInf", &Screen::mi_CopyInf},
                             {"mi_SetDept", &Screen::mi_SetDept},
                             {"mi_RenumChildren", &Screen::mi_RenumChildren}})
    b.template MemberField<TMenuItem>(name, field);
  b.template Method<Handler>("btn_NextLevelClick", &Screen::btn_NextLevelClick);
  b.template Method<Handler>("btn_PrevLevelClick", &Screen::btn_PrevLevelClick);
  b.template Method<Handler>("mi_DropClick", &Screen::mi_DropClick);
  b.template Method<Handler>("mi_DeleteClick", &Screen::mi_DeleteClick);
}
