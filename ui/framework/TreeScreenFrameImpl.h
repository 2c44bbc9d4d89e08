// The definitions of the code tree screen frame, included by the files that
// instantiate it for their kind.
#pragma once

#include "platform/rtl/Literal.h"
#include "ui/framework/TreeScreenFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"

namespace tree_screen {

using ::u;

// The two plus keys and the two minus keys have codes of their own, so FrameKeyDown lists them in
// pairs.
enum : quint16 {
  KeyEnter = 13,
  KeyEsc = 27,
  KeyPlus = 107,
  KeyMinus = 109,
  KeyF11 = 122,
  KeyF12 = 123,
  KeyOemPlus = 187,
  KeyOemMinus = 189
};

// Looks at Ctrl, Shift and Alt alone; other bits of the state do not matter.
inline bool isNoShift(TShiftState shift) { return !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))); }

// The form definition of the kind; none without the settings (a test's bare
// application).
inline int formDefNum(int kind) {
  TOrvaCltApp* a = OrvaCltApp();
  return a && a->Settings ? a->Settings->GetFormDefNum(kind) : -1;
}

// Throws instead of returning null, so the callers can use the result without a test.
inline TOrvaCltApp& treeScreenApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

}  // namespace tree_screen

template <class Kind>
TTreeScreenFrame<Kind>::TTreeScreenFrame(TParentForm* mainForm, int formKind)
    : List(mainForm, tree_screen::formDefNum(formKind)) {
  // Replacing is read when the event fires, so runNameReplace can silence the handler for the
  // length of its walk.
  this->DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) {
    if (!Replacing)
      this->DynCDSAfterAutoApply(s, afterDelete);
  };
}

template <class Kind>
TWinControl* TTreeScreenFrame<Kind>::GetDfmParent() {
  TPanel* panel = listPanel();
  // Without a panel the frame itself takes the designed parts.
  return panel ? static_cast<TWinControl*>(panel) : this;
}

// Builds the screen in a fixed order: the base part, the tree and its splitter, the row dialog,
// the tree's handlers, then the loaded tree and its root as the first group, and last the list's
// handlers. With DesignInstance set it stops after the base part.
template <class Kind>
void TTreeScreenFrame<Kind>::DoCreate() {
  List::DoCreate();
  if (this->DesignInstance)
    return;
  const TTreeScreenTexts& texts = Kind::Texts;
  TZfdDBGrid* grid = Kind::Grid(this);
  this->SetCaption(tree_screen::u(texts.Caption));
  // The tree beside the list; the list's toolbar and grid in their panel.
  TreeFrame = Create<Tree>(this);
  TreeFrame->SetParent(this);
  TreeFrame->SetAlign(alLeft);
  TreeFrame->SetWidth(260);
  spl_Tree = Create<TSplitter>(this);
  spl_Tree->SetParent(this);
  spl_Tree->SetAlign(alLeft);
  // Controls aligned to the left are ordered by their left edge, so the splitter is put at the
  // tree's right edge to dock after it.
  spl_Tree->SetLeft(TreeFrame->Left() + TreeFrame->Width());
  this->tb_Master->SetParent(listPanel());
  grid->SetParent(listPanel());
  // A list that makes its own row dialog lends it to the screen.
  if constexpr (requires(List * l) { l->DlgFrame; })
    DlgFrame = this->List::DlgFrame;
  // Also covers a list that has the member but left it null.
  if (!DlgFrame)
    DlgFrame = Create<Dlg>(this);

  TTreeView* tv = TreeFrame->trv_Main;
  // The drag, drop and delete commands work on several nodes through SelectedNodes, which needs
  // this.
  tv->SetMultiSelect(true);
  TreeFrame->btn_EditChildren->SetHint(tree_screen::u(texts.EditChildrenHint));
  TreeFrame->btn_Edit->SetHint(tree_screen::u(texts.EditHint));
  TreeFrame->btn_Sync->SetHint(tree_screen::u(texts.SyncHint));
  TreeFrame->btn_SearchCode->SetHint(tree_screen::u("پرش به کد موردنظر (Ctrl+Alt+G)"));
  TreeFrame->btn_SearchName->SetHint(tree_screen::u(texts.SearchNameHint));
  TreeFrame->btn_Delete->SetVisible(false);
  // Shared by the button and the double click; a node with a ChildDigitCount of 0 opens no group.
  auto editChildren = [this](TObject*) {
    TItemNode* node = TreeFrame->SelectedNode();
    if (node && node->ChildDigitCount > 0)
      this->ShowGroup(node);
  };
  TreeFrame->btn_EditChildren->OnClick = editChildren;
  tv->OnDblClick = editChildren;
  TreeFrame->btn_Edit->OnClick = [this](TObject*) { ListFollowTree(); };
  TreeFrame->btn_Sync->OnClick = [this](TObject*) { TreeFollowList(); };
  // The list is put on the node's row first, because its delete button is then clicked in the
  // node's place.
  TreeFrame->btn_Delete->OnClick = [this](TObject*) {
    ListFollowTree();
    this->ClickBarButton(this->tb_Master, this->btn_Delete);
  };

  // The root is the first group; the show routine loads the tree.
  TreeFrame->LoadTree(-1);
  // Must follow LoadTree, which provides the root node.
  this->SetGroup(TreeFrame->RootNode());

  grid->OnDblClick = [this](TObject*) { this->ClickBarButton(this->tb_Master, this->btn_EditByDlg); };
  if (tree_screen::treeScreenApp().HasAnyFullSW()) {
    tv->SetPopupMenu(menu_TreeView);
    tv->SetDragMode(dmAutomatic);
    // The cut marks set here last until OnEndDrag.
    tv->OnStartDrag = [this](TObject*, TDragObject*&) {
      for (TItemNode* n : SelectedNodes())
        n->SetCut(true);
    };
    // Fires after a drop and after a cancelled drag alike. Moved nodes leave the tree here and the
    // others lose their cut marks.
    tv->OnEndDrag = [this](TObject*, TObject*, int, int) { ClearDragMarks(SelectedNodes()); };
    grid->OnDragOver = [this](TObject*, TObject* source, int, int, TDragState, bool& accept) {
      // The source is compared first, so drags from other controls are refused without asking
      // about rights.
      accept = source == TreeFrame->trv_Main && CanDropOnList();
    };
    grid->OnDragDrop = [this](TObject*, TObject*, int, int) { DropOnList(); };
  } else {
    tv->SetPopupMenu(nullptr);
    tv->SetDragMode(dmManual);
  }
  this->btn_EditByDlg->SetVisible(true);
  // A row being added counts: «+» on an empty group (the first account of
  // a new chart) edits the new row in the dialog.
  this->btn_EditByDlg->OnClick = [this](TObject*) {
    if (this->DynCDS->Active() && (!this->DynCDS->IsEmpty() || this->DynCDS->State() == TDataSetState::dsInsert))
      DlgFrame->ShowModalFrame();
  };
  this->btn_Print->SetDropdownMenu(menu_Print);
  this->btn_FloatDock->OnClick = [this](TObject* s) { FloatDockClick(s); };
  this->mi_Replace->SetCaption(tree_screen::u(texts.ReplaceCaption));
  this->mi_Replace->SetShortCut(TShortCut(0x4000 | 'H'));  // Ctrl+H
  this->mi_Replace->SetVisible(true);
  this->mi_Replace->OnClick = [this](TObject*) { ReplaceInNames(); };
}

// ---- the tree and the list following each other ----

template <class Kind>
void TTreeScreenFrame<Kind>::showNodeInList(TItemNode* node) {
  // The root has no parent, so there is no list in which it could stand as a row.
  auto* parent = static_cast<TItemNode*>(node->Parent());
  if (!parent)
    return;
  // The group is opened before the row is sought, since the node's row is among its parent's
  // children.
  this->ShowGroup(parent);
  Kind::Locate(this, node->ItemKey);
}

template <class Kind>
void TTreeScreenFrame<Kind>::ListFollowTree() {
  TItemNode* node = TreeFrame->SelectedNode();
  if (!node || node->ItemKey <= 0)
    return;
  showNodeInList(node);
  // Pending messages run first, so CanFocus is judged on the state they leave.
  ProcessMessages();
  if (Kind::Grid(this)->CanFocus())
    Kind::Grid(this)->SetFocus();
}

template <class Kind>
void TTreeScreenFrame<Kind>::TreeFollowList() {
  if (!this->DynCDS->Active() || this->DynCDS->IsEmpty())
    return;
  TreeFrame->JumpToCode(this->DynCDS->GetFieldStr(field("Code")), false);
  if (TreeFrame->trv_Main->CanFocus())
    TreeFrame->trv_Main->SetFocus();
}

template <class Kind>
void TTreeScreenFrame<Kind>::OpenChildren() {
  auto& cds = this->DynCDS;
  // A row being edited or added is left alone: the group changes only from browse state.
  if (!cds->Active() || cds->IsEmpty() || cds->State() != TDataSetState::dsBrowse)
    return;
  if (cds->GetFieldInt(field(Kind::ChildDigitsStem)) <= 0) {
    ShowMessageDlg(tree_screen::u(Kind::Texts.NoChildren), Kind::Texts.NoChildrenIsError ? mtError : mtInformation,
                   MsgBtn(mbOK));
    return;
  }
  TreeFrame->JumpToCode(cds->GetFieldStr(field("Code")), false);
  // The row's own digit count was tested above, but the jump may have left no node or another one
  // selected, so the node is tested too.
  TItemNode* node = TreeFrame->SelectedNode();
  if (node && node->ChildDigitCount > 0)
    this->ShowGroup(node);
}

template <class Kind>
void TTreeScreenFrame<Kind>::OpenParentGroup() {
  if (!this->DynCDS->Active() || this->DynCDS->State() != TDataSetState::dsBrowse || this->Group.Key <= 0 ||
      this->Group.Code.isEmpty())
    return;
  // The group's key is compared with the node the jump reached, and the list moves only when they
  // agree. From group 12 under group 1, the list then shows the children of 1 with the cursor on
  // 12.
  const int oldGroup = this->Group.Key;
  TreeFrame->JumpToCode(this->Group.Code, false);
  TItemNode* node = TreeFrame->SelectedNode();
  if (node && node->ItemKey == oldGroup)
    showNodeInList(node);
}

template <class Kind>
void TTreeScreenFrame<Kind>::btn_NextLevelClick(TObject*) {
  // The plus keys reach this through the button as well; while the tree or another control has the
  // focus, the click changes nothing.
  if (Kind::Grid(this)->Focused())
    OpenChildren();
}

template <class Kind>
void TTreeScreenFrame<Kind>::btn_PrevLevelClick(TObject*) {
  if (Kind::Grid(this)->Focused())
    OpenParentGroup();
}

template <class Kind>
void TTreeScreenFrame<Kind>::LocateCode(const QString& code) {
  TreeFrame->JumpToCode(code, false);
  // Works from whatever node the jump left selected, and moves the focus to the grid.
  ListFollowTree();
}

template <class Kind>
void TTreeScreenFrame<Kind>::FloatDockClick(TObject* Sender) {
  // The root is shown while the tree still holds its node; ClearTree comes after.
  this->ShowGroup(TreeFrame->RootNode());
  TreeFrame->ClearTree();
  // Read again whether the switch succeeded or not.
  struct Reload {
    Tree* tree;
    ~Reload() { tree->LoadTree(-1); }
  } reload{TreeFrame};
  this->btn_FloatDockClick(Sender);
}

// Handles the screen's own keys first and returns, so the list's handler sees only what is left. A
// key set to 0 counts as used up.
template <class Kind>
void TTreeScreenFrame<Kind>::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl), alt = shift & (1u << ssAlt), sh = shift & (1u << ssShift);
  TToolBar* bar = this->tb_Master;
  TZfdDBGrid* grid = Kind::Grid(this);
  // The key is cleared only when ClickBarButton reports a click; otherwise it keeps its value for
  // the caller.
  auto click = [&](TToolBar* toolBar, TToolButton* b) {
    if (this->ClickBarButton(toolBar, b))
      key = 0;
  };
  if (tree_screen::isNoShift(shift)) {
    switch (key) {
      case tree_screen::KeyPlus:
      case tree_screen::KeyOemPlus: click(bar, btn_NextLevel); return;
      case tree_screen::KeyMinus:
      case tree_screen::KeyOemMinus: click(bar, btn_PrevLevel); return;
      case tree_screen::KeyEnter:
        // While the grid is in edit mode a plain Enter is left untouched; Shift+Enter below opens
        // the dialog in either mode.
        if (!this->btn_GridEdit->Down())
          click(bar, this->btn_EditByDlg);
        return;
      case tree_screen::KeyF11: click(TreeFrame->tb_Tree, TreeFrame->btn_EditChildren); return;
      case tree_screen::KeyF12:
        if (grid->Focused())
          TreeFrame->trv_Main->SetFocus();
        else
          grid->SetFocus();
        key = 0;
        return;
      default: break;
    }
  } else if (sh && !ctrl && !alt && key == tree_screen::KeyEnter) {
    click(bar, this->btn_EditByDlg);
    return;
  } else if (ctrl && !alt && !sh && key == 'H') {
    if (this->ClickBarMenuItem(this->mi_Replace, bar, this->btn_Jump))
      key = 0;
    return;
  } else if (ctrl && alt && !sh && (key == 'F' || key == 'G')) {
    click(TreeFrame->tb_Tree, key == 'F' ? TreeFrame->btn_SearchName : TreeFrame->btn_SearchCode);
    return;
  }
  // Worked out before the list's handler runs, because that handler may clear the key; testing the
  // key again afterwards tells whether Esc is still free.
  const bool esc = key == tree_screen::KeyEsc && tree_screen::isNoShift(shift);
  if (esc && Kind::Texts.EscBeforeListKeys) {
    click(bar, btn_PrevLevel);
    // Cleared even when the button could not be clicked, so Esc goes no further on these screens.
    key = 0;
    return;
  }
  List::FrameKeyDown(key, shift);
  // Esc opens the parent group when the list's keys left it.
  if (esc && key == tree_screen::KeyEsc)
    click(bar, btn_PrevLevel);
}

// ---- move or copy by dragging ----

template <class Kind>
TItemNode* TTreeScreenFrame<Kind>::singleSelected() {
  // Gives null for several nodes as well as for none, so the caller needs one test.
  const std::vector<TItemNode*> nodes = SelectedNodes();
  return nodes.size() == 1 ? nodes.front() : nullptr;
}

template <class Kind>
bool TTreeScreenFrame<Kind>::CanDropOnList() {
  TOrvaCltApp& a = tree_screen::treeScreenApp();
  // Either right is enough to accept the drop; DropOnList is left to tell a move from a copy.
  if (!a.HasRight(Kind::MoveFacility) && !a.HasRight(Kind::CopyFacility))
    return false;
  TItemNode* node = TreeFrame->SelectedNode();
  if (!node || node->ItemKey <= 0)
    return false;
  auto* parent = static_cast<TItemNode*>(node->Parent());
  // A node whose parent is the group on show already stands in this list: with group 7 open, a
  // child of 7 is refused and a child of 8 accepted.
  return parent && parent->ItemKey != this->Group.Key;
}

template <class Kind>
void TTreeScreenFrame<Kind>::mi_DropClick(TObject*) {
  if (!CanDropOnList())
    return;
  // Kept before the drop, so that the same nodes are tidied even if the selection changes
  // meanwhile.
  const std::vector<TItemNode*> nodes = SelectedNodes();
  try {
    DropOnList();
  } catch (...) {
    // Nodes moved before the failure still leave the tree, and the rest lose their marks, before
    // the error goes on.
    ClearDragMarks(nodes);
    throw;
  }
  ClearDragMarks(nodes);
}

template <class Kind>
void TTreeScreenFrame<Kind>::ClearDragMarks(const std::vector<TItemNode*>& nodes) {
  // The list is read again only if some node was moved, deleted or copied; clearing cut marks
  // alone costs no refresh.
  if (TidyBulkNodes(TreeFrame, nodes))
    this->btn_RefreshClick(this);
}

// ---- delete ----

template <class Kind>
void TTreeScreenFrame<Kind>::mi_DeleteClick(TObject*) {
  DeleteSelected();
}

template <class Kind>
void TTreeScreenFrame<Kind>::DeleteSelected() {
  TItemNode* first = TreeFrame->SelectedNode();
  if (!first || first->ItemKey <= 0)
    return;
  TOrvaCltApp& a = tree_screen::treeScreenApp();
  a.RequireRight(Kind::DeleteFacility);
  // Taken before ListFollowTree, which handles pending messages and moves the focus.
  const std::vector<TItemNode*> nodes = SelectedNodes();
  // Brings the focused node's row into view before the question is asked.
  ListFollowTree();
  const int total = int(nodes.size());
  // The number is that of the selected nodes; their subtrees are not counted in it.
  if (ShowMessageDlg(Format(tree_screen::u(Kind::Texts.DeleteConfirm), {total}), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  try {
    RunNodeLoop(
        Format(tree_screen::u(Kind::Texts.DeleteProgress), {total}), nodes,
        [&](TItemNode* node) {
          Kind::Delete(node->ItemKey);
          // Deletion borrows the Moved mark, by which TidyBulkNodes removes nodes. It is set after
          // the request returns, so a node that could not be deleted stays in the tree.
          node->Moved = true;
        },
        [](TItemNode* node, const QString& error) {
          return Format(tree_screen::u(Kind::Texts.DeleteFailed), {node->Code, node->Name, error});
        });
  } catch (...) {
    // The stop button and the answer No arrive here too. Stopped after 2 of 5 nodes, those 2 are
    // taken out of the tree, 3 remain, and the abort goes on.
    ClearDragMarks(nodes);
    throw;
  }
  ClearDragMarks(nodes);
}

// ---- names ----

template <class Kind>
QString TTreeScreenFrame<Kind>::field(const char* stem) {
  return QString::fromLatin1(Kind::Prefix) + QLatin1Char('_') + QString::fromLatin1(stem);
}

template <class Kind>
void TTreeScreenFrame<Kind>::runNameReplace(TNameReplaceJob job, TReplaceOptions& options) {
  const QString caption = this->mi_Replace->Caption();
  // Leaving the dialog without confirming ends here, before any row or flag is touched.
  if (!ExecuteReplaceDlg(options, caption, 0))
    return;
  job.DataSet = this->DynCDS.get();
  job.Grid = Kind::Grid(this);
  job.KeyField = field("Key");
  job.NameField = field("Name");
  // Kinds without departments leave DeptFreeField empty, which makes replaceInRow skip the
  // permission tests.
  if constexpr (Kind::HasDepts) {
    job.DeptFreeField = field("DeptFree");
    job.DeptField = field("Dept");
    job.UserDept = tree_screen::treeScreenApp().GetUserInf().Dept;
  }
  job.Renamed = [this](int key, const QString& name) {
    // The rows are children of the open group, so the group's node is looked up and its child
    // renamed by key. If the node is not found, the tree is left as it is.
    if (TItemNode* group = TreeFrame->FindItemNode(this->Group.Key, this->Group.Level))
      TreeFrame->RenameItemNode(group, key, name);
  };
  // Clears the flag on an Abort as well; otherwise the list would go on ignoring its after-apply
  // event.
  struct Restore {
    bool& flag;
    ~Restore() { flag = false; }
  } restore{Replacing};
  Replacing = true;
  RunNameReplace(job, options, caption);
}

// ---- the show routine ----

// The open screen of the class brought forward, or a new one (after the
// facility) read and shown in the main window (none: a test's); with a code
// the list moves to that item once pending events have run. A screen that
// fails to open is freed and the error goes on.
template <class Screen>
Screen* OpenTreeScreen(TParentForm* mainForm, int facility, const QString& code) {
  Screen* screen = nullptr;
  if (mainForm)
    screen = dynamic_cast<Screen*>(mainForm->FindFrame(&Screen::StaticClassInfo(), {}));
  if (screen) {
    // A screen already open is only brought forward: its data is not read again and the facility
    // is not checked again.
    mainForm->ShowFrame(screen);
  } else {
    // Checked before the screen is created, so a refusal leaves nothing to free.
    tree_screen::treeScreenApp().RequireRight(facility);
    screen = Create<Screen>(mainForm);
    try {
      // The data is opened and put on its first row before the frame is shown.
      screen->OpenData();
      screen->DynCDS->First();
      if (mainForm)
        mainForm->ShowFrame(screen);
    } catch (...) {
      screen->Free();
      throw;
    }
  }
  if (!code.isEmpty()) {
    ProcessMessages();
    // Applies to a reused screen as well as to a new one.
    screen->LocateCode(code);
  }
  return screen;
}
