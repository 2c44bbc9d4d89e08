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
#include "ui/framework/TreeScreenFrameImpl.h"

template class TTreeScreenFrame<TInvCenterTreeScreenKind>;

VIVUR_DEFINE_CLASS(TInvCenterTreeCDSFrame, TInvCenterTreeBaseCDSFrame, nullptr,
                   [](TClassBuilder<TInvCenterTreeCDSFrame>& b) {
                     using F = TInvCenterTreeCDSFrame;
                     b.MemberField("pnl_Clt", &F::pnl_Clt);
                     PublishTreeScreenParts(b);
                     for (auto [name, field] : {std::pair{"mi_PrintTree", &F::mi_PrintTree},
                                                {"mi_PrintList", &F::mi_PrintList},
                                                {"mi_SetDet", &F::mi_SetDet},
                                                {"mi_SetSCGs", &F::mi_SetSCGs},
                                                {"mi_SetRoles", &F::mi_SetRoles},
                                                {"mi_DetToIC", &F::mi_DetToIC}})
                       b.MemberField(name, field);
                     b.Method("mi_PrintClick", &F::mi_PrintClick);
                     b.Method("mi_SetDetClick", &F::mi_SetDetClick);
                     b.Method("mi_SetSCGsClick", &F::mi_SetSCGsClick);
                     b.Method("mi_SetRolesClick", &F::mi_SetRolesClick);
                     b.Method("mi_DetToICClick", &F::mi_DetToICClick);
                     b.Method("mi_RenumChildrenClick", &F::mi_RenumChildrenClick);
                     b.Method("menu_TreeViewPopup", &F::menu_TreeViewPopup);
                   })

namespace {

enum : int {
  IctFacTree = 440,
  IctFacEdit = 443,
  IctFacRename = 448,
  IctFacMove = 551,
  IctFacCopy = 552,
  IctFacDelete = 553,
  IctFacSetDet = 554,
  IctFacSetSCG = 633,
  IctFacSetRoles = 634,
  IctFacDetsToICs = 836,
  IctFacRenum = 846
};

// Answers kept for the run of the program.
TInvCenterDropFlags& ictDropFlags() {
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

QVariant ictScalar(const QString& sql, const QVariantList& params) {
  TAccCltApp& app = RequireInvApp();
  app.OpenReqSQL(sql, params);
  TOrvaCDS* ds = app.ReqCDS();
  return ds->IsEmpty() || ds->Fields()[0]->IsNull() ? QVariant() : ds->Fields()[0]->AsVariant();
}

bool ictConfirm(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

int ictDigitCount(int n) {
  int digits = 1;
  for (n = std::abs(n); n >= 10; n /= 10)
    ++digits;
  return digits;
}

}  // namespace

// ---- free operations ----

int CountCentersWithCodePrefix(const QString& code) {
  if (code.isEmpty())
    return ictScalar(QStringLiteral("Count(ic_Key) from _InvCenters"), {}).toInt();
  return ictScalar(QStringLiteral("Count(ic_Key) from _InvCenters where ic_Code like ? escape '!'"),
                   {EscapeLikeText(code) + QLatin1Char('%')})
      .toInt();
}

TDetsToCentersCounts CheckDetsToCenters(int detKey, int centreKey, int centreChildDigits) {
  TDetsToCentersCounts counts;
  counts.Details =
      ictScalar(QStringLiteral("Count(det_Key) from _Dets where (det_ParentKey = ?) and (det_ChildrenDigitCount = 0)"),
                {detKey})
          .toInt();
  if (counts.Details <= 0)
    throw Exception(u(SICNoDetsToCopy));
  const int maxNum =
      ictScalar(QStringLiteral("Max(det_Num) from _Dets where (det_ParentKey = ?) and (det_ChildrenDigitCount = 0)"),
                {detKey})
          .toInt();
  if (centreChildDigits < ictDigitCount(maxNum))
    throw Exception(Format(u(SICDigitsTooFew), {centreChildDigits, maxNum}));
  TAccCltApp& app = RequireInvApp();
  app.OpenReqSQL(
      QStringLiteral("ic_Code, ic_Name from _InvCenters inner join _Dets on ic_Num = det_Num where "
                     "(ic_ParentKey = ?) and (det_ParentKey = ?) and (ic_CDC > 0) and (det_ChildrenDigitCount = 0) "
                     "order by ic_Code limit 1"),
      {centreKey, detKey});
  TOrvaCDS* ds = app.ReqCDS();
  if (!ds->IsEmpty())
    throw Exception(Format(u(SICGroupOnDetNum), {ds->Fields()[0]->AsString(), ds->Fields()[1]->AsString()}));
  counts.Existing =
      ictScalar(QStringLiteral("Count(ic_Key) from _InvCenters inner join _Dets on ic_Num = det_Num where "
                               "(ic_ParentKey = ?) and (det_ParentKey = ?) and (det_ChildrenDigitCount = 0)"),
                {centreKey, detKey})
          .toInt();
  if (counts.Existing == counts.Details)
    throw Exception(u(SICAllDetsHaveCenters));
  return counts;
}

void TInvCenterTreeScreenKind::Delete(int key) {
  TAccCltApp& a = RequireInvApp();
  QString code;
  if (a.GetInvCenterCode(key, code))
    a.RequireInvCenterRight(code);
  a.DeleteInvCenter(key);
}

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
    : TTreeScreenFrame(mainForm, InvCenterTreeFormKind) {}

QStringList TInvCenterTreeCDSFrame::DfmResources() const {
  return TInvCenterTreeBaseCDSFrame::DfmResources() << InvBaseFormText("TInvCenterTreeCDSFrame");
}

void TInvCenterTreeCDSFrame::DoCreate() {
  TTreeScreenFrame::DoCreate();
  if (DesignInstance)
    return;
  // Only full use of inventory or sales edits the tree.
  TAccCltApp& a = RequireInvApp();
  if (!a.IsSWFullUse(2) && !a.IsSWFullUse(3)) {
    TreeFrame->trv_Main->SetPopupMenu(nullptr);
    TreeFrame->trv_Main->SetDragMode(dmManual);
    dbg_Centers->OnDragOver = nullptr;
    dbg_Centers->OnDragDrop = nullptr;
  }
  btn_CancelUpdates->OnClick = [this](TObject*) {
    if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)
      DynCDS->Cancel();
  };
}

TPrnTemplate* TInvCenterTreeCDSFrame::CreatePrnTemplate() { return Create<TInvCenterTreePrnTmpl>(nullptr, PrintKind); }

TZpdPrintDlg* TInvCenterTreeCDSFrame::CreatePrnDlg() { return Create<TInvCentersTreePrnDlg>(nullptr, PrintKind); }

void TInvCenterTreeCDSFrame::mi_PrintClick(TObject* Sender) {
  // 1 the tree (the button too), 0 the list.
  if (Sender == mi_PrintTree || Sender == btn_Print)
    PrintKind = 1;
  else if (Sender == mi_PrintList)
    PrintKind = 0;
  else
    return;
  btn_PrintClick(Sender);
}

void TInvCenterTreeCDSFrame::JumpAndEdit(const QString& code) {
  ProcessMessages();
  LocateCode(code);
  if (btn_EditByDlg->Visible() && btn_EditByDlg->Enabled())
    btn_EditByDlg->Click();
}

TItemNode* TInvCenterTreeCDSFrame::singleGroupNode() {
  TItemNode* node = singleSelected();
  return node && node->ItemKey > 0 && node->ChildCount > 0 ? node : nullptr;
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

void TInvCenterTreeCDSFrame::MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TInvCenterDropFlags& flags) {
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(flags.Copy ? IctFacCopy : IctFacMove);
  // The root as the target is sent as -1.
  const int target = Group.Key > 0 ? Group.Key : -1;
  const TInvTreeGroup group = Group;
  RunNodeLoop(
      Format(u(flags.Copy ? SICCopyProgress : SICMoveProgress), {int(nodes.size())}), nodes,
      [&](TItemNode* node) {
        if (flags.Copy) {
          a.CopyInvCenter(node->ItemKey, target, flags.Children, flags.Det, flags.Roles, flags.SCGs, flags.Credit);
          node->Copied = true;
        } else {
          a.ChangeInvCenterParent(node->ItemKey, target);
          node->Moved = true;
        }
      },
      [&](TItemNode* node, const QString& error) {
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
  int roles = ictLastRoles();
  if (!ExecICRolesDlg(roles))
    return;
  ictLastRoles() = roles;
  if (!ictConfirm(
          Format(u(SICSetRolesConfirm), {RequireInvCentersDD().GetRolesCaption(roles), node->Code, node->Name})))
    return;
  SetTempCursor(crHourGlass);
  a.SetInvCenterRoles(node->ItemKey, roles);
  btn_RefreshClick(this);
}

// ---- details to centres ----

void TInvCenterTreeCDSFrame::CopyDetsToCenters() {
  TItemNode* node = singleSelected();
  if (!node || node->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(IctFacDetsToICs);
  ShowMessageDlg(Format(u(SICDetToICIntro), {node->Code, node->Name}), mtInformation, MsgBtn(mbOK));
  ShowGroup(node);
  QString detCode;
  int detKey = -1;
  if (!a.SelectDet(0, -1, detCode, detKey) || detKey <= 0)
    return;
  SetTempCursor(crHourGlass);
  const TDetsToCentersCounts counts = CheckDetsToCenters(detKey, node->ItemKey, node->ChildDigitCount);
  QString code, name;
  int level = 0, digits = 0, dept = 0;
  bool free = false;
  a.GetDetInf(detKey, code, level, digits, dept, name, free);
  if (!ictConfirm(Format(u(SICDetToICConfirm), {code, name, node->Code, node->Name, counts.Details, counts.Existing,
                                                counts.Details - counts.Existing})))
    return;
  SetTempCursor(crHourGlass);
  a.MakeInvCentersFromDets(detKey, node->ItemKey);
  btn_RefreshClick(this);
}

// ---- renumbering ----

void TInvCenterTreeCDSFrame::RenumChildren() {
  TItemNode* node = singleSelected();
  if (!node || node->ChildDigitCount <= 0)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(IctFacRenum);
  node->Expand(false);
  if (node->Count() == 0)
    return;
  ShowGroup(node);
  int start = static_cast<TItemNode*>(node->Item(0))->Num;
  SetTempCursor(crHourGlass);
  const int below =
      node->Code.isEmpty() ? CountCentersWithCodePrefix(QString()) : CountCentersWithCodePrefix(node->Code) - 1;
  if (!ExecRenumTreeDlg(u("مرکز"), u("مراکز"), u("مراکز"), node->Text(), node->ChildDigitCount, node->Count(), below,
                        start))
    return;
  SetTempCursor(crHourGlass);
  a.RenumberChildren(238, node->ItemKey, start);
  btn_RefreshClick(this);
}

// ---- replacing text in names ----

void TInvCenterTreeCDSFrame::ReplaceInNames() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(IctFacEdit);
  a.RequireRight(IctFacRename);
  TNameReplaceJob job;
  job.ConfirmText = SICReplaceConfirm;
  job.FailedText = SICReplaceFailed;
  runNameReplace(job, ictReplaceOptions());
}

// ---- the pop-up menu ----

void TInvCenterTreeCDSFrame::menu_TreeViewPopup(TObject*) {
  TItemNode* node = TreeFrame->SelectedNode();
  TItemNode* single = singleSelected();
  const bool keyed = node && node->ItemKey > 0;
  const bool singleKeyed = single && single->ItemKey > 0;
  mi_Drop->SetEnabled(CanDropOnList());
  mi_Delete->SetEnabled(keyed);
  for (TMenuItem* item : {mi_SetDet, mi_SetSCGs, mi_SetRoles})
    item->SetEnabled(singleKeyed && single->ChildCount > 0);
  mi_DetToIC->SetEnabled(singleKeyed && single->ChildDigitCount > 0);
  mi_RenumChildren->SetEnabled(single && single->ChildDigitCount > 0);
}

// ---- show routine ----

TInvCenterTreeCDSFrame* OpenInvCenterTree(TParentForm* mainForm, const QString& code) {
  return OpenTreeScreen<TInvCenterTreeCDSFrame>(mainForm, IctFacTree, code);
}
