/*
 * Lists and edits the details directly under one tree group and keeps the tree beside the grid in
 * step. SetGroup copies the chosen node into Group, and the filter, field limits, defaults and
 * right checks then work from that copy. A new row passes the right checks, is filled with
 * defaults and is checked again when posted. After a saved change the matching tree node is
 * refreshed or removed, using the key noted before a delete. Two process-wide hooks let other code
 * open a project and learn that detail lists are stale.
 */
#include "accounting/accounts/ui/DetTreeBaseCDSFrame.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetTreeDD_DM.h"
#include "accounting/accounts/ui/DetTreeFrame.h"
#include "client/AccHU.h"
#include "client/AccRequestEval.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"

VIVUR_DEFINE_CLASS(TDetTreeBaseCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TDetTreeBaseCDSFrame>& b) {
  b.MemberField("dbg_Dets", &TDetTreeBaseCDSFrame::dbg_Dets);
  b.MemberField("btn_AddedInf", &TDetTreeBaseCDSFrame::btn_AddedInf);
  b.Method("btn_AddedInfClick", &TDetTreeBaseCDSFrame::btn_AddedInfClick);
  b.Method("btn_RefreshClick", &TDetTreeBaseCDSFrame::btn_RefreshClick);
})

namespace {

// Facilities of the detail lists.
enum : int {
  FacNewDet = 172,
  FacNewTopDet = 173,
  DtbcfFacEditDet = 174,
  DtbcfFacEditTopDet = 175,
  FacDeleteDet = 176,
  FacDeleteTopDet = 177,
  FacRenameDet = 179,
  DtbcfFacFreeDet = 182,
  DtbcfFacFreeTopDet = 183,
  FacNewUnderFreeDet = 184,
  FacBoundUnderFreeDet = 185,
  FacFreeDetDelete = 186,
  FacFreeTopDetDelete = 187,
  DtbcfFacOtherDeptDet = 192,
  DtbcfFacOtherDeptTopDet = 193,
  FacOtherDeptDetDelete = 194,
  FacOtherDeptTopDetDelete = 195
};

// A function-local static is constructed at first use, so the hook can be set or read from any
// start-up code without depending on the order of initialisation.
TShowSingleProject& showSingleProject() {
  static TShowSingleProject show;
  return show;
}

std::function<void()>& detListsStaleHook() {
  static std::function<void()> hook;
  return hook;
}

// The constructor calls this in its initialiser list, so a frame made before its definition module
// fails with a clear message instead of following a null pointer.
TDataDef* detTreeDef() {
  if (!DetTreeDD_DM)
    throw Exception(QStringLiteral("Sys Error: TDetTreeDD_DM is not made"));
  return DetTreeDD_DM->dd_DetTree;
}

// Ten to the given count, in 64 bits so that ten digits and more still fit: 3 gives 1000, and 0
// gives 1.
int64_t dtbcfPowerOfTen(int count) {
  int64_t p = 1;
  for (int i = 0; i < count; ++i)
    p *= 10;
  return p;
}

}  // namespace

void SetShowSingleProject(TShowSingleProject show) { showSingleProject() = std::move(show); }
void SetDetListsStaleHook(std::function<void()> hook) { detListsStaleHook() = std::move(hook); }

TDetTreeBaseCDSFrame::TDetTreeBaseCDSFrame(TParentForm* mainForm, int formDef)
    : TMasterCDSFrame(mainForm, detTreeDef(), RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(), formDef,
                      mainForm, mainForm ? mainForm->MainFrame : nullptr, 3, -1, -1, -1, nullptr, true, false) {
  initAccountsFormResources();
  MstSearchField = QStringLiteral("det_Name");
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
  // The hook is looked up each time updates have been applied, not once here, so one set after the
  // frame was made still runs and an unset one is skipped.
  DynCDS->OrvaAfterApplyUpdates = [](TOrvaCDS*, int, TDOMDocument&) {
    if (detListsStaleHook())
      detListsStaleHook()();
  };
}

QStringList TDetTreeBaseCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TDetTreeBaseCDSFrame.dfm"));
}

void TDetTreeBaseCDSFrame::DoCreate() {
  // The grid is bound before the base step looks for it.
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  TAccCltApp& a = RequireAccApp();
  const bool fullUse = a.HasAnyFullSW();
  // The dataset itself is closed to changes, not only the buttons below, so editing by key or in
  // the grid is stopped as well.
  DynCDS->ReadOnly = !fullUse;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_CancelUpdates})
    b->SetEnabled(fullUse);
  btn_View->SetEnabled(a.IsSWUsable(0));
  for (TToolButton* b : {btn_ApplyUpdates, btn_Options, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
  btn_AddedInf->SetVisible(true);
}

// ---- the group ----

void TDetTreeBaseCDSFrame::applyGroupFilter() {
  // Top-level details have no parent key, so the root needs "is null": key 57 gives
  // "(det_ParentKey = 57)", key 0 gives "(det_ParentKey is null)".
  QString where = Group.Key > 0 ? QStringLiteral("(det_ParentKey = %1)").arg(Group.Key)
                                : QStringLiteral("(det_ParentKey is null)");
  // The department condition has to join the text before SetWhereStr hands it to the dataset.
  RequireAccApp().AddDetDeptCondition(where, QString());
  DynCDS->SetWhereStr(where);
  DynCDS->SetOrderByStr(QStringLiteral("det_Num"));
}

// Takes the node's values and not its pointer, so a later reload of the tree nodes cannot leave
// Group dangling. The root stands for no real detail: it gets class 0 and counts as
// department-free, which lets both free and bound details be made at the top level.
void TDetTreeBaseCDSFrame::SetGroup(TItemNode* node) {
  Group.Key = node->ItemKey;
  Group.Code = node->Code;
  Group.Name = node->Name;
  Group.Level = node->Level;
  Group.ChildDigitCount = node->ChildDigitCount;
  Group.Kind = node->ItemKey > 0 ? node->Kind : 0;
  Group.DeptFree = node->ItemKey > 0 ? node->DeptFree : true;
  groupShown_ = true;
  applyGroupFilter();
}

void TDetTreeBaseCDSFrame::ShowGroup(TItemNode* node) {
  // Choosing the shown group again does nothing. The flag lets the first group through whatever
  // key Group starts with, as the root's key could otherwise look already shown.
  if (!node || DesignInstance || (groupShown_ && node->ItemKey == Group.Key))
    return;
  // The lambda holds node by reference, so it has to run before this method returns.
  ShowRowsOfGroup([&] { SetGroup(node); });
}

void TDetTreeBaseCDSFrame::DynCDSAfterOpen(TDataSet*) {
  // A department-free detail is made only under a department-free group;
  // the class is chosen for main classes alone.
  if (TField* f = DynCDS->FindField(QStringLiteral("det_DeptFree")))
    f->ReadOnly = !Group.DeptFree;
  DynCDS->EnableFieldCtrls(QStringLiteral("det_DeptFree"), Group.DeptFree, nullptr, false);
  DynCDS->EnableFieldCtrls(QStringLiteral("det_Kind"), IsTopLevel(), nullptr, false);
  if (TField* f = DynCDS->FindField(QStringLiteral("det_Kind")))
    f->ReadOnly = !IsTopLevel();
  // The number stays within the group's digits.
  if (TDDField* num = DynCDS->GetDataSetDef(nullptr)->FindField(QStringLiteral("det_Num"))) {
    // Digit counts differ between groups, so the limit is set again at each opening: three digits
    // give 1000 - 1 = 999.
    num->RangeInf()->MaxInt = int(dtbcfPowerOfTen(Group.ChildDigitCount) - 1);
    num->RangeInf()->RangeCtrl = drcMax;
  }
}

// One above the highest child number, or -1 when that no longer fits the group's digits. With two
// digits, 41 gives 42, while 99 gives 100, which is not below 100, so the result is -1. The sum is
// made in 64 bits so that the largest int cannot overflow. Gaps left by lower numbers are not
// reused.
int TDetTreeBaseCDSFrame::ProposeDetNum() {
  const int64_t next = int64_t(GetTreeFrame()->GetMaxChildNum(Group.Key)) + 1;
  return next < dtbcfPowerOfTen(Group.ChildDigitCount) ? int(next) : -1;
}

bool TDetTreeBaseCDSFrame::LocateDet(int key) { return DynCDS->Locate(QStringLiteral("det_Key"), key); }

// Does nothing when there is no tree or the group's node is not found in it.
void TDetTreeBaseCDSFrame::ReloadGroupNode() {
  if (TDetTreeFrame* tree = GetTreeFrame())
    if (TItemNode* node = tree->FindItemNode(Group.Key, Group.Level))
      tree->ReloadChildren(node);
}

// Supplies the group's values by content id; an unknown id leaves the value as it is. Id 3 is the
// level of the listed rows, one below the group's own, so a group at level 1 gives 2.
void TDetTreeBaseCDSFrame::GetVirtualValue(int contentId, QVariant& value) {
  switch (contentId) {
    case 1:
      value = Group.Code;
      break;
    case 2:
      value = Group.Name;
      break;
    case 3:
      value = Group.Level + 1;
      break;
    case 4:
      value = Group.ChildDigitCount;
      break;
    case 5:
      value = DetClassName(Group.Kind);
      break;
    default:
      break;
  }
}

// ---- rights ----

void TDetTreeBaseCDSFrame::requireDeptRights(bool deptFree, int dept, int free, int freeTop, int other, int otherTop) {
  // The two cases exclude each other: a department-free detail is judged by the free rights alone,
  // a bound one only when it belongs to another department. A detail of the user's own department
  // asks for nothing here. At the top level the second right is needed in addition to the first,
  // not instead of it.
  TAccCltApp& a = RequireAccApp();
  if (deptFree) {
    a.RequireRight(free);
    if (IsTopLevel())
      a.RequireRight(freeTop);
  } else if (dept != a.GetUserInf().Dept) {
    a.RequireRight(other);
    if (IsTopLevel())
      a.RequireRight(otherTop);
  }
}

void TDetTreeBaseCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  TAccCltApp& a = RequireAccApp();
  // Asked before the row exists, so a refusal leaves nothing to undo.
  a.RequireRight(FacNewDet);
  if (IsTopLevel())
    a.RequireRight(FacNewTopDet);
  if (Group.DeptFree)
    a.RequireRight(FacNewUnderFreeDet);
}

void TDetTreeBaseCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(DtbcfFacEditDet);
  if (IsTopLevel())
    a.RequireRight(DtbcfFacEditTopDet);
  // Judged by the row's values before the edit. DynCDSBeforePost judges the new values, so
  // changing the department needs the rights for both the old and the new one.
  requireDeptRights(DynCDS->GetFieldBool(QStringLiteral("det_DeptFree")),
                    DynCDS->GetFieldInt(QStringLiteral("det_Dept")), DtbcfFacFreeDet, DtbcfFacFreeTopDet,
                    DtbcfFacOtherDeptDet, DtbcfFacOtherDeptTopDet);
}

void TDetTreeBaseCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacDeleteDet);
  if (IsTopLevel())
    a.RequireRight(FacDeleteTopDet);
  requireDeptRights(DynCDS->GetFieldBool(QStringLiteral("det_DeptFree")), DynCDS->GetFieldInt(QStringLiteral("det_Dept")),
                    FacFreeDetDelete, FacFreeTopDetDelete, FacOtherDeptDetDelete, FacOtherDeptTopDetDelete);
  // The user is asked only after every right has been checked; any answer but Yes ends in Abort,
  // which stops the delete without an error message.
  if (ShowMessageDlg(u(SDetDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // The row is gone by the time DynCDSAfterAutoApply must remove its tree node, so the key is kept
  // here.
  DeletedKey = DynCDS->GetFieldInt(QStringLiteral("det_Key"));
}

// ---- a new detail ----

void TDetTreeBaseCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // The row is already in insert state when this event comes, so a failure, such as a refused
  // department right, must cancel it or a half-filled row would stay in the grid. The exception is
  // passed on so that the user still sees the reason.
  try {
    fillNewDetail();
  } catch (...) {
    DynCDS->Cancel();
    throw;
  }
}

void TDetTreeBaseCDSFrame::fillNewDetail() {
  TAccCltApp& a = RequireAccApp();
  TOrvaCDS& ds = *DynCDS;
  // a. Its place and number.
  if (Group.Key > 0)
    ds.ForceFieldInt(QStringLiteral("det_ParentKey"), Group.Key, true);
  // With no number left in the group the field is not filled, and the user has to choose one.
  if (const int num = ProposeDetNum(); num >= 0)
    ds.ForceFieldInt(QStringLiteral("det_Num"), num, true);
  // b. The structure of its level.
  const TLevelDefaults shape = a.SysInf().GetDetLevelDefaults(Group.Level + 1);
  ds.ForceFieldInt(QStringLiteral("det_ChildrenDigitCount"), shape.DigitCount, false);
  ds.ForceFieldBool(QStringLiteral("det_DashChildrenCode"), shape.DashChildrenCode, false);
  // c. The group's class.
  ds.ForceFieldInt(QStringLiteral("det_Kind"), Group.Kind, true);
  // d. What it takes from its group.
  TDetParentInf parent;
  if (Group.Key > 0) {
    parent = GetTreeFrame()->ReadParentInf(Group.Key);
    ds.ForceFieldStr(QStringLiteral("det_Name"), parent.NamePrefix, false);
  }
  // e. Its department.
  const int userDept = a.GetUserInf().Dept;
  bool free = false;
  int dept = userDept;
  // Under a bound group the new detail takes the group's department. SetGroup marks the root as
  // free, so this branch belongs to a real group, whose parent record was read above.
  if (!Group.DeptFree) {
    dept = parent.Dept;
    if (dept != userDept)
      a.RequireRight(DtbcfFacOtherDeptDet);
  } else if (a.HasRight(DtbcfFacFreeDet) && (a.HasRight(DtbcfFacFreeTopDet) || !IsTopLevel())) {
    free = true;
  } else {
    a.RequireRight(FacBoundUnderFreeDet);
  }
  ds.ForceFieldBool(QStringLiteral("det_DeptFree"), free, true);
  // A free detail carries no department, so the field is emptied and the two fields cannot
  // contradict each other.
  if (free)
    ds.ForceFieldClear(QStringLiteral("det_Dept"), true);
  else
    ds.ForceFieldInt(QStringLiteral("det_Dept"), dept, true);
  // f. Quantities, currencies and control as the plainest detail has them.
  ds.ForceFieldInt(QStringLiteral("det_UnitState"), 0, true);
  ds.ForceFieldInt(QStringLiteral("det_CurrState"), 0, true);
  ds.ForceFieldBool(QStringLiteral("det_HasDueDate"), false, false);
  ds.ForceFieldInt(QStringLiteral("det_TransCtrl"), 0, false);
  ds.ForceFieldBool(QStringLiteral("det_Blocked"), false, false);
  // g. Left untouched, it asks nothing.
  ds.ClearModified();
}

// ---- posting ----

void TDetTreeBaseCDSFrame::DynCDSBeforePost(TDataSet*) {
  TAccCltApp& a = RequireAccApp();
  TOrvaCDS& ds = *DynCDS;
  const bool free = ds.GetFieldBool(QStringLiteral("det_DeptFree"));
  const int dept = ds.GetFieldInt(QStringLiteral("det_Dept"));
  if (!free && dept == 0)
    throw Exception(u(SDetDeptMissing));
  if (ds.GetFieldInt(QStringLiteral("det_UnitState")) == 1 && ds.GetFieldInt(QStringLiteral("det_DefaultUnit")) == 0)
    throw Exception(u(SDetUnitMissing));
  if (ds.GetFieldInt(QStringLiteral("det_CurrState")) == 1 && ds.GetFieldInt(QStringLiteral("det_DefaultCurr")) == 0)
    throw Exception(u(SDetCurrMissing));
  // A field absent from the dataset yields an empty value instead of a null pointer access.
  auto value = [&ds](const char* name) {
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsVariant() : QVariant();
  };
  CheckAccTextSizes(true, value("det_Note"), value("det_StdDescs"));
  // Checked again although the insert and edit steps did so, because the user may since have
  // changed the department or the free mark.
  requireDeptRights(free, dept, DtbcfFacFreeDet, DtbcfFacFreeTopDet, DtbcfFacOtherDeptDet, DtbcfFacOtherDeptTopDet);
  if (Group.DeptFree && !free)
    a.RequireRight(FacBoundUnderFreeDet);
  // Only a saved row has a key above 0, so a new detail can be named without the rename right. For
  // a saved one the right is required only when the name really differs from its old value.
  if (!a.HasRight(FacRenameDet) && ds.GetFieldInt(QStringLiteral("det_Key")) > 0)
    if (TField* name = ds.FindField(QStringLiteral("det_Name")); name && name->OldValue() != name->Value())
      a.RequireRight(FacRenameDet);
}

// ---- after each saved change the tree follows ----

void TDetTreeBaseCDSFrame::DynCDSAfterAutoApply(TOrvaCDS*, bool AfterDelete) {
  TDetTreeFrame* tree = GetTreeFrame();
  if (!tree)
    return;
  TItemNode* groupNode = tree->FindItemNode(Group.Key, Group.Level);
  if (!groupNode)
    return;
  // After a delete the current row is no longer the deleted one, so only DeletedKey identifies the
  // node to remove.
  if (AfterDelete) {
    tree->RemoveItemNode(groupNode, DeletedKey);
    return;
  }
  TOrvaCDS& ds = *DynCDS;
  tree->RefreshItemNode(groupNode, ds.GetFieldInt(QStringLiteral("det_Key")), ds.GetFieldStr(QStringLiteral("det_Code")),
                        ds.GetFieldStr(QStringLiteral("det_Name")), ds.GetFieldInt(QStringLiteral("det_ChildrenDigitCount")),
                        ds.GetFieldInt(QStringLiteral("det_Num")), ds.GetFieldBool(QStringLiteral("det_DeptFree")),
                        ds.GetFieldInt(QStringLiteral("det_Kind")));
}

// ---- commands and keys ----

void TDetTreeBaseCDSFrame::btn_AddedInfClick(TObject*) {
  TOrvaCDS& ds = *DynCDS;
  if (!ds.Active() || ds.IsEmpty())
    return;
  const TUpdateStatus status = ds.UpdateStatus();
  // A row still being inserted is refused in either mode. Without AutoApply, a posted insert or
  // delete can also be waiting to be applied, so those states are refused too.
  if (ds.State() == TDataSetState::dsInsert ||
      (!ds.AutoApply && (status == TUpdateStatus::usInserted || status == TUpdateStatus::usDeleted))) {
    ShowMessageDlg(u(SDetAddedInfWhileNew), mtInformation, MsgBtn(mbOK));
    return;
  }
  // A digit count above 0 means that the detail can have children, so it is treated as a group and
  // refused before its class is looked at.
  if (ds.GetFieldInt(QStringLiteral("det_ChildrenDigitCount")) > 0) {
    ShowMessageDlg(u(SDetAddedInfGroup), mtInformation, MsgBtn(mbOK));
    return;
  }
  if (ds.GetFieldInt(QStringLiteral("det_Kind")) == DetClassProjects) {
    // With no hook set, the click on a project does nothing.
    if (showSingleProject())
      showSingleProject()(ds.GetFieldInt(QStringLiteral("det_Key")));
    return;
  }
  ShowMessageDlg(u(SDetAddedInfNone), mtInformation, MsgBtn(mbOK));
}

void TDetTreeBaseCDSFrame::btn_RefreshClick(TObject*) {
  // The filter is rebuilt first so that the refresh fetches by the current conditions; the tree
  // node is reloaded last.
  applyGroupFilter();
  RefreshData(true);
  ReloadGroupNode();
}

void TDetTreeBaseCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl);
  const bool plain = !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)));
  // The key is zeroed only when the button really took the click; otherwise it goes on to the base
  // frame. Insert counts only without Ctrl, Shift or Alt, and R only with Ctrl alone.
  if (plain && key == 45 && ClickBarButton(tb_Master, btn_Insert)) {  // Insert
    key = 0;
    return;
  }
  if (ctrl && !(shift & ((1u << ssShift) | (1u << ssAlt))) && key == 'R' && ClickBarButton(tb_Master, btn_AddedInf)) {
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

void TDetTreeBaseCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == WM_ASKDETKEY) {
    // Answers with the key of the current row, or 0 when the list is closed or empty, and does not
    // pass the message on to the base.
    message.Result = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("det_Key")) : 0;
    return;
  }
  TMasterCDSFrame::WndProc(message);
}
