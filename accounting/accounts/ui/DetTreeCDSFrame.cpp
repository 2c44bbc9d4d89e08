/*
 * Carries out the commands of the detail tree screen, and opens that screen or a bare editing list
 * over another tree. The subgroup commands share one path: take the chosen node, ask the user's
 * right, let the user set options or confirm, send one request through the application object,
 * then refresh. A drop works on the selected nodes instead and sends one request per node, with
 * the group shown in the list as its target. The chosen print kind is kept in PrintKind, which a
 * menu click sets and the print template and print dialog read.
 */
#include "accounting/accounts/ui/DetTreeCDSFrame.h"

#include "accounting/accounts/ui/AccTreeCmds.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetAuxCDSFrame.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/accounts/ui/TreeMDPrnTmpl.h"
#include "accounting/accounts/ui/TreePrnTmpl.h"
#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/RenumTreeDlg.h"

#include <QThread>

VIVUR_DEFINE_CLASS(TDetTreeDlgFrame, TTreeListDlgFrame, nullptr, [](TClassBuilder<TDetTreeDlgFrame>& b) {
  b.MemberField("btn_AddedInf", &TDetTreeDlgFrame::btn_AddedInf);
})

VIVUR_DEFINE_CLASS(TDetTreeCDSFrame, TDetTreeBaseCDSFrame, nullptr, [](TClassBuilder<TDetTreeCDSFrame>& b) {
  using F = TDetTreeCDSFrame;
  b.MemberField("pnl_Det", &F::pnl_Det);
  PublishTreeScreenParts(b);
  // The first pair is written out in full because the others take their type from it. The loop
  // therefore fits only TMenuItem pointers; a member of another type needs its own MemberField
  // call, as pnl_Det has.
  for (auto [name, field] : {std::pair{"mi_PrintTree", &F::mi_PrintTree},
                             {"mi_PrintLevel", &F::mi_PrintLevel},
                             {"mi_PrintLeaf", &F::mi_PrintLeaf},
                             {"mi_PrintG2", &F::mi_PrintG2},
                             {"mi_PrintG3", &F::mi_PrintG3},
                             {"mi_AccToDet", &F::mi_AccToDet}})
    b.MemberField(name, field);
  b.Method("mi_PrintClick", &F::mi_PrintClick);
  b.Method("mi_CopyInfClick", &F::mi_CopyInfClick);
  b.Method("mi_SetDeptClick", &F::mi_SetDeptClick);
  b.Method("mi_AccToDetClick", &F::mi_AccToDetClick);
  b.Method("mi_RenumChildrenClick", &F::mi_RenumChildrenClick);
  b.Method("menu_TreeViewPopup", &F::menu_TreeViewPopup);
})

namespace {

// Facilities of the tree screen's commands.
enum : int {
  DtcfFacDetTree = 171,
  DtcfFacEditDet = 174,
  DtcfFacRenameDet = 179,
  DtcfFacFreeDet = 182,
  DtcfFacOtherDeptDet = 192,
  // The move, copy and delete numbers also stand in TDetTreeScreenKind as MoveFacility,
  // CopyFacility and DeleteFacility. A change here has to be made there too, or the two places
  // would ask different rights.
  FacMoveDet = 279,
  FacCopyDet = 280,
  FacDeleteDets = 281,
  FacSetDetDept = 282,
  FacCopyDetInf = 283,
  FacAccsToDet = 295,
  FacRenumDets = 844
};

// Options kept for the run of the program: move with nothing ticked, unit
// and currency states copied down, the replacement's defaults.
TTreeDropOptions& dtcfDropOptions() {
  // Only the first option is given here; the rest take the defaults of the struct. The function
  // returns a reference, so a choice written through it is still there at the next drop. A caller
  // that copied the value would lose it.
  static TTreeDropOptions o{false};
  return o;
}
TTreeCopyInfOptions& dtcfCopyInfOptions() {
  static TTreeCopyInfOptions o{true, true};
  return o;
}
TReplaceOptions& dtcfReplaceOptions() {
  static TReplaceOptions o;
  return o;
}

}  // namespace

// Kinds 4 and 5 have column sets of their own and every other kind shares the plain tree set: 4
// gives DetMDPrnKind, 5 gives DetMDDPrnKind, while 0, 1 and 3 all give DetTreePrnKind.
int DetTreePrintColumnSetKind(int printKind) {
  return printKind == 4 ? DetMDPrnKind : printKind == 5 ? DetMDDPrnKind : DetTreePrnKind;
}

// ---- the dialog ----

TDetTreeDlgFrame::TDetTreeDlgFrame(TDetTreeBaseCDSFrame* list) : TTreeListDlgFrame(list, DetTreeDlgFormKind) {}

void TDetTreeDlgFrame::DoCreate() {
  TTreeListDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  // The dialog edits one row, so the list-wide buttons are hidden. Each pointer is tested first
  // because a form need not contain all of them.
  for (TToolButton* b : {btn_GridEdit, btn_View, btn_Refresh, btn_CancelUpdates, btn_ApplyUpdates, btn_Print,
                         btn_Options})
    if (b)
      b->SetVisible(false);
  // The cast gives null when the master is not a detail list. The handler keeps that pointer and
  // tests it at each click, so the button then does nothing.
  auto* list = dynamic_cast<TDetTreeBaseCDSFrame*>(MasterFrame);
  setUpDialog(u("تدوين اطلاعات تکميلي تفصيلي تحت مکان نما (Ctrl+R)"), 10, [list](TObject* s) {
    if (list)
      list->btn_AddedInfClick(s);
  });
  // Read only after setUpDialog has run, so that the published member and extra_ name the same
  // button.
  btn_AddedInf = extra_;
}

// ---- the screen ----

const TTreeScreenTexts TDetTreeScreenKind::Texts = {
    "درخت تفصيليها",
    "احضار تفصيلي هاي زيرگروه تفصيلي تحت مکان نما (F11)",
    "انتقال مكاننماي فهرست به تفصيلي فعلي درخت",
    "انتقال مكاننماي درخت به تفصيلي فعلي فهرست",
    "جستجو در اسامي تفصيليها (Ctrl+Alt+F)",
    "جستجو و جايگزيني در نام تفصيلي",
    SDetNoChildren,
    true,
    true,
    SDetsDeleteConfirm,
    SDetsDeleteProgress,
    SDetDeleteFailed,
};

TDetTreeCDSFrame::TDetTreeCDSFrame(TParentForm* mainForm) : TTreeScreenFrame(mainForm, DetTreeFormKind) {
  initAccountsFormResources();
}

QStringList TDetTreeCDSFrame::DfmResources() const {
  return TDetTreeBaseCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TDetTreeCDSFrame.dfm"));
}

void TDetTreeCDSFrame::DoCreate() {
  TTreeScreenFrame::DoCreate();
  if (DesignInstance)
    return;
  // An open list with at least one row is needed, since the key is read from the current row. On a
  // closed or empty list the click does nothing.
  btn_View->OnClick = [this](TObject*) {
    if (DynCDS->Active() && !DynCDS->IsEmpty())
      ShowDetAux(DynCDS->GetFieldInt(QStringLiteral("det_Key")));
  };
  // Cancels just the row being edited or inserted. In any other state there is nothing to cancel
  // and the click is ignored.
  btn_CancelUpdates->OnClick = [this](TObject*) {
    if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)
      DynCDS->Cancel();
  };
}

// ---- the tree and the list following each other ----

void TDetTreeCDSFrame::mi_PrintClick(TObject* Sender) {
  const std::pair<const TMenuItem*, int> items[] = {
      {mi_PrintTree, 0}, {mi_PrintLevel, 1}, {mi_PrintLeaf, 3}, {mi_PrintG2, 4}, {mi_PrintG3, 5}};
  // The kind is reset first, so a sender that is none of the five entries prints the whole tree
  // (0) and not the kind of an earlier click. It has to be set before btn_PrintClick, because
  // CreatePrnTemplate and CreatePrnDlg read it.
  PrintKind = 0;
  for (const auto& [item, kind] : items)
    if (Sender == item)
      PrintKind = kind;
  btn_PrintClick(Sender);
}

TPrnTemplate* TDetTreeCDSFrame::CreatePrnTemplate() {
  TAccCltApp& a = RequireAccApp();
  return CreateTreeListPrnTmpl(false, PrintKind, a.GetSettings()->GetMDDef(DetTreePrintColumnSetKind(PrintKind)));
}

TZpdPrintDlg* TDetTreeCDSFrame::CreatePrnDlg() { return CreateTreeListPrnDlg(false, PrintKind); }

// ---- move or copy ----

void TDetTreeCDSFrame::DropOnList() {
  // A move or copy goes straight to the server and does not wait with the list's own changes, so
  // it is refused while the list is not applying changes at once.
  if (!DynCDS->AutoApply) {
    ShowMessageDlg(u(SDetDropNeedsAutoApply), mtInformation, MsgBtn(mbOK));
    return;
  }
  const std::vector<TItemNode*> nodes = SelectedNodes();
  if (nodes.empty())
    return;
  TTreeDropOptions& options = dtcfDropOptions();
  if (!AskDetDropOptions(int(nodes.size()), options))
    return;
  TItemNode* first = TreeFrame->SelectedNode();
  // The root has key -1 and no class to compare with, so the warning is left out there. Under a
  // real group a differing class needs an explicit yes, because a move can delete the information
  // that belongs to the old class.
  if (Group.Key > 0 && first && first->Kind != Group.Kind) {
    const QString text = u(options.Copy ? SDetCopyClassWarning : SDetMoveClassWarning) +
                         Format(u(SDetClassNames), {DetClassName(first->Kind), DetClassName(Group.Kind)});
    if (ShowMessageDlg(text, mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return;
  }
  MoveOrCopyNodes(nodes, options);
}

void TDetTreeCDSFrame::MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TTreeDropOptions& options) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(options.Copy ? FacCopyDet : FacMoveDet);
  // The root as the target is sent as -1.
  const int target = Group.Key > 0 ? Group.Key : -1;
  // The first function handles one node and the second words its failure. That text ends by asking
  // whether to go on with the remaining details, so one refused detail need not stop the others.
  RunNodeLoop(
      Format(u(options.Copy ? SDetCopyProgress : SDetMoveProgress), {int(nodes.size())}), nodes,
      [&](TItemNode* node) {
        // The node is marked only after the server call has returned. When the call throws, the
        // mark is not set, so Copied and Moved stand for finished work.
        if (options.Copy) {
          a.CopyDet(node->ItemKey, target, options.CopyChildren, options.CopyDeptInf, options.CopyStdDescs);
          node->Copied = true;
        } else {
          a.ChangeDetParent(node->ItemKey, target);
          node->Moved = true;
        }
      },
      [&](TItemNode* node, const QString& error) {
        return Format(u(options.Copy ? SDetCopyFailed : SDetMoveFailed), {node->Code, node->Name, error});
      });
}

// ---- delete ----

void TDetTreeScreenKind::Delete(int key) { RequireAccApp().DeleteDet(key); }

// ---- copy of information, department ----

void TDetTreeCDSFrame::mi_CopyInfClick(TObject*) { CopyInfToChildren(); }

void TDetTreeCDSFrame::CopyInfToChildren() {
  TItemNode* node = singleSelected();
  if (!node || node->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacCopyDetInf);
  // The list is brought to the tree's group before the options are asked, so the user decides with
  // the matching details in view.
  ListFollowTree();
  TTreeCopyInfOptions& o = dtcfCopyInfOptions();
  if (!AskDetCopyInfOptions(node->Code, node->Name, o))
    return;
  SetTempCursor(crHourGlass);
  a.CopyDetInfToChildren(node->ItemKey, o.Unit, o.Curr, o.CtrlInf, o.OtherInf);
  btn_RefreshClick(this);
}

void TDetTreeCDSFrame::mi_SetDeptClick(TObject*) { SetDeptOfSubgroup(); }

void TDetTreeCDSFrame::SetDeptOfSubgroup() {
  TItemNode* node = singleSelected();
  if (!node || node->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacSetDetDept);
  ListFollowTree();
  int dept = 0;
  // The dialog starts from the node's own department-free flag, while the department starts at 0.
  // Both are sent as the dialog leaves them.
  bool deptFree = node->DeptFree;
  if (!AskDeptInf(node->Code, node->Name, dept, deptFree, true))
    return;
  SetTempCursor(crHourGlass);
  a.SetDetDeptInf(node->ItemKey, deptFree, dept);
  // The nodes in the tree are changed after the server has accepted the request. If the request
  // throws, the subtree keeps its old flags and still agrees with the stored data.
  SetSubtreeDeptFree(node, deptFree);
  btn_RefreshClick(this);
}

// ---- accounts to details ----

void TDetTreeCDSFrame::mi_AccToDetClick(TObject*) { CopyAccsToDet(); }

void TDetTreeCDSFrame::CopyAccsToDet() {
  TItemNode* node = singleSelected();
  // The target must be a real detail, not the root, and must allow children: with a child digit
  // count of 0 there is no number a copied account could get.
  if (!node || node->ItemKey <= 0 || node->ChildDigitCount <= 0)
    return;
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacAccsToDet);
  ShowMessageDlg(Format(u(SDetAccToDetIntro), {node->Code, node->Name}), mtInformation, MsgBtn(mbOK));
  ShowGroup(node);
  QString accCode;
  int accKey = -1;
  if (!a.SelectAcc(0, -1, accCode, accKey) || accKey <= 0)
    return;
  SetTempCursor(crHourGlass);
  // The copy is checked against the target's child digit count before the user confirms, and the
  // counts go into the question. Nothing is created until the answer is yes. Of what GetAccInf
  // fills in, only the code and the name are used.
  const TDetToAccCounts counts = CheckAccToDetCopy(accKey, node->ItemKey, node->ChildDigitCount);
  QString code, name;
  int level = 0, digits = 0, dept = 0;
  bool free = false;
  a.GetAccInf(accKey, code, level, digits, dept, name, free);
  if (ShowMessageDlg(AccToDetConfirmText(code, name, node->Code, node->Name, counts), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  SetTempCursor(crHourGlass);
  a.MakeDetsFromAccs(accKey, node->ItemKey);
  btn_RefreshClick(this);
}

// ---- renumbering ----

void TDetTreeCDSFrame::mi_RenumChildrenClick(TObject*) { RenumChildren(); }

void TDetTreeCDSFrame::RenumChildren() {
  TItemNode* node = singleSelected();
  if (!node || node->ChildDigitCount <= 0 || node->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacRenumDets);
  // The node is expanded before its children are counted, and the count is tested before Item(0)
  // is read, since a group without children has no first item.
  node->Expand(false);
  if (node->Count() == 0)
    return;
  ShowGroup(node);
  // The first child's present number is the proposed start: if that child has number 5, the dialog
  // opens with 5. The value left in start after the dialog is the one sent.
  int start = static_cast<TItemNode*>(node->Item(0))->Num;
  if (!ExecRenumTreeDlg(u("تفصيلي"), u("تفصيليها"), u("تفصيليهاي"), node->Text(), node->ChildDigitCount, node->Count(),
                        CountDetsUnderCode(node->Code) - 1, start))
    return;
  SetTempCursor(crHourGlass);
  a.RenumberChildren(236, node->ItemKey, start);
  btn_RefreshClick(this);
}

// ---- replacing text in names ----

void TDetTreeCDSFrame::ReplaceInNames() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(DtcfFacEditDet);
  a.RequireRight(DtcfFacRenameDet);
  TNameReplaceJob job;
  // These two rights are only looked up, not required. Without them the command still runs, and
  // the job carries a text that reports the skipped department-free details and those of other
  // departments.
  job.MayOther = a.HasRight(DtcfFacOtherDeptDet);
  job.MayFree = a.HasRight(DtcfFacFreeDet);
  job.ConfirmText = SDetReplaceConfirm;
  job.FailedText = SDetReplaceFailed;
  job.SkippedText = SDetReplaceSkipped;
  runNameReplace(job, dtcfReplaceOptions());
}

// ---- the pop-up menu ----

void TDetTreeCDSFrame::menu_TreeViewPopup(TObject*) {
  TAccCltApp& a = RequireAccApp();
  TItemNode* node = TreeFrame->SelectedNode();
  TItemNode* single = singleSelected();
  // Delete looks at the tree's current node, while the subgroup commands need singleSelected to
  // give a node. The root has no positive key, so deleting, copying information and setting a
  // department are greyed out there.
  const bool keyed = node && node->ItemKey > 0;
  const bool singleKeyed = single && single->ItemKey > 0;
  mi_Drop->SetEnabled(CanDropOnList());
  mi_Delete->SetEnabled(keyed && a.HasRight(FacDeleteDets));
  mi_CopyInf->SetEnabled(singleKeyed && single->ChildCount > 0 && a.HasRight(FacCopyDetInf));
  mi_SetDept->SetEnabled(singleKeyed && single->ChildCount > 0 && a.HasRight(FacSetDetDept));
  mi_AccToDet->SetEnabled(singleKeyed && single->ChildDigitCount > 0 && a.HasRight(FacAccsToDet));
  mi_RenumChildren->SetEnabled(single && single->ChildDigitCount > 0 && a.HasRight(FacRenumDets));
}

// ---- show routines ----

TDetTreeCDSFrame* ShowDetTree(TParentForm* mainForm) {
  if (mainForm)
    if (auto* open = dynamic_cast<TDetTreeCDSFrame*>(mainForm->FindFrame(&TDetTreeCDSFrame::StaticClassInfo(), {}))) {
      mainForm->ShowFrame(open);
      return open;
    }
  // Asked only for a new screen, as an open one has already been brought forward above. It comes
  // before the creation, so a refusal leaves no frame behind.
  RequireAccApp().RequireRight(DtcfFacDetTree);
  auto* screen = Create<TDetTreeCDSFrame>(mainForm);
  try {
    screen->OpenData();
    screen->DynCDS->First();
    if (mainForm)
      mainForm->ShowFrame(screen);
  } catch (...) {
    // When opening the data or showing the frame fails, the half-made screen is freed and the
    // caller still gets the error.
    screen->Free();
    throw;
  }
  return screen;
}

TDetTreeCDSFrame* ShowDetTreeAndLocate(TParentForm* mainForm, const QString& code) {
  TDetTreeCDSFrame* screen = ShowDetTree(mainForm);
  // The tree is read at creation; pending paints and focus changes run
  // before the jump.
  ProcessMessages();
  screen->LocateCode(code);
  return screen;
}

TDetTreeCDSFrame* ShowDetTreeAtCode(TParentForm* mainForm, const QString& code) {
  TDetTreeCDSFrame* screen = ShowDetTreeAndLocate(mainForm, code);
  // The dialog opens through the button, so a hidden or disabled button also stops it here; the
  // screen then just stays at the code.
  if (screen->btn_EditByDlg->Visible() && screen->btn_EditByDlg->Enabled())
    screen->btn_EditByDlg->Click();
  return screen;
}

// ---- editing from a picker's tree ----

namespace {

// A detail list without a screen around it: it has no main form, uses the form definition of the
// edit dialog and follows the tree it is given. It keeps only a pointer, so the tree must outlive
// it.
class TDetTreeDlgMstCDSFrame : public TDetTreeBaseCDSFrame {
 public:
  explicit TDetTreeDlgMstCDSFrame(TDetTreeFrame* tree)
      : TDetTreeBaseCDSFrame(nullptr, RequireAccApp().GetSettings()->GetFormDefNum(DetTreeDlgFormKind)), tree_(tree) {}
  TDetTreeFrame* GetTreeFrame() override { return tree_; }

 private:
  TDetTreeFrame* tree_;
};

}  // namespace

void EditDetFromTree(TBaseTreeFrame* baseTree, bool addChild) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(DtcfFacDetTree);
  auto* tree = dynamic_cast<TDetTreeFrame*>(baseTree);
  TItemNode* node = tree ? tree->SelectedNode() : nullptr;
  // Adding needs a group that allows children. Editing needs a parent, because the list shows the
  // parent's children and the detail is one of its rows; the top node therefore cannot be edited.
  if (!node || (addChild && node->ChildDigitCount <= 0) || (!addChild && !node->Parent()))
    return;
  auto* list = Create<TDetTreeDlgMstCDSFrame>(tree);
  // Frees the list on every way out, also when showing the group or the dialog throws.
  struct FreeList {
    TDetTreeDlgMstCDSFrame* f;
    ~FreeList() { f->Free(); }
  } freeList{list};
  if (addChild) {
    list->ShowGroup(node);
    list->btn_Insert->Click();
  } else {
    // The group must be shown before the row can be found: to edit detail 12 under group 7, the
    // list first shows the children of 7 and then moves to the row with key 12.
    list->ShowGroup(static_cast<TItemNode*>(node->Parent()));
    list->LocateDet(node->ItemKey);
  }
  list->ShowModalFrame();
}

void InstallDetTreeScreen() { SetEditDetFromTree(EditDetFromTree); }
