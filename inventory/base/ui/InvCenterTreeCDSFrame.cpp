/*
 * Runs the bulk commands of the centre tree screen on top of the shared tree-screen templates. A
 * command takes its nodes from the tree, checks the user's right, asks for what it needs, and then
 * sends requests through the application object. The three subtree assignments share one order:
 * right, list brought to the tree's node, choice, confirmation, request, refresh. Dropping onto
 * the list instead loops over the selected nodes with the list's group as target. Drop flags, last
 * roles and replace options live in function statics, so every screen of this kind shares them.
 */
#include "inventory/base/ui/InvCenterTreeCDSFrame.h"

#include "inventory/base/ui/InvCenterTreePrn.h"

#include "client/NameSearch.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/InvTreeScreenFrameImpl.h"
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

// The template bodies come from InvTreeScreenFrameImpl.h; instantiating them here lets units that
// include only the frame's header link against them.
template class TTreeScreenFrame<TInvCenterTreeScreenKind>;
template class TInvTreeScreenFrame<TInvCenterTreeScreenKind>;

VIVUR_DEFINE_CLASS(TInvCenterTreeCDSFrame, TInvCenterTreeBaseCDSFrame, nullptr,
                   [](TClassBuilder<TInvCenterTreeCDSFrame>& b) {
                     using F = TInvCenterTreeCDSFrame;
                     b.MemberField("pnl_Clt", &F::pnl_Clt);
                     PublishInvTreeScreenParts(b);
                     // Only the first entry spells out std::pair: the list's element type is
                     // deduced from it and the other braces convert to that type, so each field
                     // added here must also be a TMenuItem pointer.
                     for (auto [name, field] : {std::pair{"mi_SetDet", &F::mi_SetDet},
                                                {"mi_SetSCGs", &F::mi_SetSCGs},
                                                {"mi_SetRoles", &F::mi_SetRoles},
                                                {"mi_DetToIC", &F::mi_DetToIC}})
                       b.MemberField(name, field);
                     b.Method("mi_SetDetClick", &F::mi_SetDetClick);
                     b.Method("mi_SetSCGsClick", &F::mi_SetSCGsClick);
                     b.Method("mi_SetRolesClick", &F::mi_SetRolesClick);
                     b.Method("mi_DetToICClick", &F::mi_DetToICClick);
                     b.Method("menu_TreeViewPopup", &F::menu_TreeViewPopup);
                   })

namespace {

// Facility numbers for the right checks. Move, copy and delete (551, 552, 553) appear again in
// TInvCenterTreeScreenKind, and the two sets must agree.
enum : int {
  IctFacTree = 440,
  IctFacEdit = 443,
  IctFacRename = 448,
  IctFacMove = 551,
  IctFacCopy = 552,
  IctFacDelete = 553,
  IctFacSetDet = 554,
  IctFacSetSCG = 633,
  IctFacSetRoles = 634
};

// Answers kept for the run of the program.
TInvCenterDropFlags& ictDropFlags() {
  // Returned by reference, so whatever the drop dialog writes is what the next drop starts from.
  static TInvCenterDropFlags f;
  return f;
}
int& ictLastRoles() {
  static int roles = 0;
  return roles;
}
TReplaceOptions& ictReplaceOptions() {
  static TReplaceOptions o;
  return o;
}

// Anything but an explicit Yes counts as a refusal.
bool ictConfirm(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

}  // namespace

// ---- free operations ----

void TInvCenterTreeScreenKind::Delete(int key) {
  // The right is held against a centre's code, while the tree knows its key, so the key is
  // translated before the check.
  TAccCltApp& a = RequireInvApp();
  QString code;
  if (a.GetInvCenterCode(key, code))
    a.RequireInvCenterRight(code);
  a.DeleteInvCenter(key);
}

void TInvCenterTreeScreenKind::MakeFromDets(int detKey, int centreKey) {
  RequireInvApp().MakeInvCentersFromDets(detKey, centreKey);
}

const TDetsCopyTexts TInvCenterTreeScreenKind::DetsTexts = {SICDetToICIntro,  SICNoDetsToCopy,       SICDigitsTooFew,
                                                            SICGroupOnDetNum, SICAllDetsHaveCenters, SICDetToICConfirm};

// ---- the screen ----

const TTreeScreenTexts TInvCenterTreeScreenKind::Texts = {
    "درخت مراكز مصرف يا تامين كالا و خدمات",
    "احضار مراكز زيرگروه مركز تحت مکان نما (F11)",
    "انتقال مكاننماي فهرست به مركز فعلي درخت",
    "انتقال مكاننماي درخت به مركز فعلي فهرست",
    "جستجو در اسامي مراكز (Ctrl+Alt+F)",
    "جستجو و جايگزيني در نام مركز",
    SICNoChildren,
    true,
    true,
    SICsDeleteConfirm,
    SICsDeleteProgress,
    SICDeleteFailed,
};

TInvCenterTreeCDSFrame::TInvCenterTreeCDSFrame(TParentForm* mainForm)
    : TInvTreeScreenFrame(mainForm, InvCenterTreeFormKind) {}

QStringList TInvCenterTreeCDSFrame::DfmResources() const {
  return TInvCenterTreeBaseCDSFrame::DfmResources() << InvBaseFormText("TInvCenterTreeCDSFrame");
}

TPrnTemplate* TInvCenterTreeCDSFrame::CreatePrnTemplate() { return Create<TInvCenterTreePrnTmpl>(nullptr, PrintKind); }

TZpdPrintDlg* TInvCenterTreeCDSFrame::CreatePrnDlg() { return Create<TInvCentersTreePrnDlg>(nullptr, PrintKind); }

void TInvCenterTreeCDSFrame::JumpAndEdit(const QString& code) {
  ProcessMessages();
  LocateCode(code);
  // Goes through the button, so the dialog opens only where the user could have clicked it
  // himself.
  if (btn_EditByDlg->Visible() && btn_EditByDlg->Enabled())
    btn_EditByDlg->Click();
}

// ---- move or copy ----

void TInvCenterTreeCDSFrame::DropOnList() {
  if (!CanDropOnList())
    return;
  const std::vector<TItemNode*> nodes = SelectedNodes();
  if (nodes.empty())
    return;
  TInvCenterDropFlags& flags = ictDropFlags();
  if (!TInvCenterDropDlg::Execute(int(nodes.size()), flags))
    return;
  MoveOrCopyNodes(nodes, flags);
}

// Sends one request per node. A copy passes on the flags for children, detail account, roles,
// calculation groups and credit; a move sends only key and target, so those flags have no effect
// on it.
void TInvCenterTreeCDSFrame::MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TInvCenterDropFlags& flags) {
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(flags.Copy ? IctFacCopy : IctFacMove);
  // The root as the target is sent as -1.
  const int target = Group.Key > 0 ? Group.Key : -1;
  // A copy, so that error messages go on naming the group the work began with even if Group
  // changes during the loop.
  const TInvTreeGroup group = Group;
  RunNodeLoop(
      Format(u(flags.Copy ? SICCopyProgress : SICMoveProgress), {int(nodes.size())}), nodes,
      [&](TItemNode* node) {
        // The node is marked only after its request returns; one that throws leaves it unmarked.
        if (flags.Copy) {
          a.CopyInvCenter(node->ItemKey, target, flags.Children, flags.Det, flags.Roles, flags.SCGs, flags.Credit);
          node->Copied = true;
        } else {
          a.ChangeInvCenterParent(node->ItemKey, target);
          node->Moved = true;
        }
      },
      [&](TItemNode* node, const QString& error) {
        // The arguments follow the placeholders of both texts, which share one order: error, code,
        // number, name, then the target's code, name and digit count.
        return Format(u(flags.Copy ? SICCopyFailed : SICMoveFailed),
                      {error, node->Code, node->Num, node->Name, group.Code, group.Name, group.ChildDigitCount});
      });
}

// ---- subtree assignments ----

void TInvCenterTreeCDSFrame::SetDetOfSubtree() {
  TItemNode* node = singleGroupNode();
  if (!node)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(IctFacSetDet);
  ListFollowTree();
  QString detCode;
  int detKey = -1;
  // Cancelling, or a key that is not positive, ends the command before anything is sent.
  if (!a.SelectDet(1, -1, detCode, detKey) || detKey <= 0)
    return;
  if (!ictConfirm(Format(u(SICSetDetConfirm), {detCode, node->Code, node->Name})))
    return;
  SetTempCursor(crHourGlass);
  a.SetInvCenterDet(node->ItemKey, detKey);
  btn_RefreshClick(this);
}

void TInvCenterTreeCDSFrame::SetSCGOfSubtree() {
  TItemNode* node = singleGroupNode();
  if (!node)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(IctFacSetSCG);
  ListFollowTree();
  QString groupCode;
  int groupKey = 0;
  if (!InvPickers::Pick(InvPickers::TKind::SalesCalcGroup, 0, groupCode, groupKey) || groupKey <= 0)
    return;
  // The picker gives the code as text, but this message formats it with %d, hence toInt: "12"
  // becomes 12.
  if (!ictConfirm(Format(u(SICSetSCGConfirm), {groupCode.toInt(), node->Code, node->Name})))
    return;
  SetTempCursor(crHourGlass);
  a.SetInvCenterSCG(node->ItemKey, groupKey);
  btn_RefreshClick(this);
}

void TInvCenterTreeCDSFrame::SetRolesOfSubtree() {
  TItemNode* node = singleGroupNode();
  if (!node)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(IctFacSetRoles);
  ListFollowTree();
  // Works on a copy, so cancelling the dialog leaves the remembered roles as they were.
  int roles = ictLastRoles();
  if (!ExecICRolesDlg(roles))
    return;
  // Stored before the confirmation, so answering No still keeps the choice for the next time the
  // dialog opens.
  ictLastRoles() = roles;
  if (!ictConfirm(
          Format(u(SICSetRolesConfirm), {RequireInvCentersDD().GetRolesCaption(roles), node->Code, node->Name})))
    return;
  SetTempCursor(crHourGlass);
  a.SetInvCenterRoles(node->ItemKey, roles);
  btn_RefreshClick(this);
}

// ---- replacing text in names ----

void TInvCenterTreeCDSFrame::ReplaceInNames() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = RequireInvApp();
  // A replacement edits the centre and renames it, so both rights are needed, and they are checked
  // before any name is touched.
  a.RequireRight(IctFacEdit);
  a.RequireRight(IctFacRename);
  TNameReplaceJob job;
  job.ConfirmText = SICReplaceConfirm;
  job.FailedText = SICReplaceFailed;
  runNameReplace(job, ictReplaceOptions());
}

// ---- the pop-up menu ----

void TInvCenterTreeCDSFrame::menu_TreeViewPopup(TObject*) {
  // Delete and drop can serve several nodes, while the other items need exactly one, hence the two
  // lookups.
  TItemNode* node = TreeFrame->SelectedNode();
  TItemNode* single = singleSelected();
  const bool keyed = node && node->ItemKey > 0;
  const bool singleKeyed = single && single->ItemKey > 0;
  mi_Drop->SetEnabled(CanDropOnList());
  mi_Delete->SetEnabled(keyed);
  // These need existing children, while the two items below need only room for them: a group with
  // 3 child digits and no children yet has the assignments greyed, but copying detail accounts and
  // renumbering enabled.
  for (TMenuItem* item : {mi_SetDet, mi_SetSCGs, mi_SetRoles})
    item->SetEnabled(singleKeyed && single->ChildCount > 0);
  mi_DetToIC->SetEnabled(singleKeyed && single->ChildDigitCount > 0);
  // No key test here, so the root, whose key is -1, can have its children renumbered too.
  mi_RenumChildren->SetEnabled(single && single->ChildDigitCount > 0);
}

// ---- show routine ----

TInvCenterTreeCDSFrame* OpenInvCenterTree(TParentForm* mainForm, const QString& code) {
  // Facility 440 is also the one the tree panel demands for itself when it is constructed.
  return OpenTreeScreen<TInvCenterTreeCDSFrame>(mainForm, IctFacTree, code);
}
