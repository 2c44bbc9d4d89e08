#include "inventory/base/ui/InvTreeBaseCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/ParentForm.h"

VIVUR_DEFINE_CLASS(TInvTreeBaseCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TInvTreeBaseCDSFrame>& b) {
  b.Method("btn_RefreshClick", &TInvTreeBaseCDSFrame::btn_RefreshClick);
})
VIVUR_DEFINE_CLASS(TInvTreeDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TInvTreeDlgFrame>&) {})

namespace {

int64_t powerOfTen(int count) {
  int64_t p = 1;
  for (int i = 0; i < count; ++i)
    p *= 10;
  return p;
}

}  // namespace

TInvTreeBaseCDSFrame::TInvTreeBaseCDSFrame(TParentForm* mainForm, TDataDef* dataDef, int formDef,
                                           const TInvTreeSpec& spec)
    : TMasterCDSFrame(mainForm, dataDef, RequireInvApp().DCOMConn(), RequireInvApp().SingleZfdCDS(), formDef, mainForm,
                      mainForm ? mainForm->MainFrame : nullptr, 3, -1, -1, -1, nullptr, false, false),
      spec_(spec) {
  MstSearchField = col("Name");
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { AfterAutoApply(s, afterDelete); };
}

void TInvTreeBaseCDSFrame::AfterConstruction() { TMasterCDSFrame::AfterConstruction(); }

QString TInvTreeBaseCDSFrame::col(const char* stem) const {
  return QString::fromLatin1(spec_.Prefix) + QLatin1Char('_') + QString::fromLatin1(stem);
}

bool TInvTreeBaseCDSFrame::changes(const char* stem) const {
  if (DynCDS->GetFieldInt(col("Key")) <= 0)
    return false;
  TField* f = DynCDS->FindField(col(stem));
  return f && f->OldValue() != f->Value();
}

void TInvTreeBaseCDSFrame::require(int facility) {
  TAccCltApp& a = RequireInvApp();
  if (!a.HasRight(facility))
    a.RequireRight(facility);
}

void TInvTreeBaseCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Changes need full use of inventory or sales.
  TAccCltApp& a = RequireInvApp();
  const bool fullUse = a.IsSWFullUse(2) || a.IsSWFullUse(3);
  DynCDS->ReadOnly = !fullUse;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_CancelUpdates})
    if (b)
      b->SetEnabled(fullUse);
}

// ---- the group ----

void TInvTreeBaseCDSFrame::applyGroupFilter() {
  DynCDS->SetWhereStr(Group.Key > 0 ? QStringLiteral("(%1 = %2)").arg(col("ParentKey")).arg(Group.Key)
                                    : QStringLiteral("(%1 is null)").arg(col("ParentKey")));
  DynCDS->SetOrderByStr(col("Num"));
}

void TInvTreeBaseCDSFrame::SetGroup(TItemNode* node) {
  Group.Key = node->ItemKey;
  Group.Code = node->Code;
  Group.Name = node->Name;
  Group.Level = node->Level;
  Group.ChildDigitCount = node->ChildDigitCount;
  groupShown_ = true;
  applyGroupFilter();
}

void TInvTreeBaseCDSFrame::ShowGroup(TItemNode* node) {
  if (DesignInstance || !node || (groupShown_ && node->ItemKey == Group.Key))
    return;
  ShowRowsOfGroup([&] { SetGroup(node); });
}

bool TInvTreeBaseCDSFrame::LocateKey(int key) { return DynCDS->Locate(col("Key"), key); }

int TInvTreeBaseCDSFrame::ProposeNum() {
  TBaseTreeFrame* tree = TreePanel();
  if (!tree)
    return -1;
  const int64_t next = int64_t(tree->GetMaxChildNum(Group.Key)) + 1;
  return next < powerOfTen(Group.ChildDigitCount) ? int(next) : -1;
}

void TInvTreeBaseCDSFrame::GetVirtualValue(int contentId, QVariant& value) {
  switch (contentId) {
    case 1: value = Group.Code; break;
    case 2: value = Group.Name; break;
    case 3: value = Group.Level + 1; break;
    case 4: value = Group.ChildDigitCount; break;
    default: break;
  }
}

void TInvTreeBaseCDSFrame::DynCDSAfterOpen(TDataSet*) {
  // The number stays within the group's digits.
  if (TDDField* num = DynCDS->GetDataSetDef(nullptr)->FindField(col("Num"))) {
    num->RangeInf()->MaxInt = int(powerOfTen(Group.ChildDigitCount) - 1);
    num->RangeInf()->RangeCtrl = drcMax;
  }
}

// ---- rights ----

void TInvTreeBaseCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  RequireInvApp().RequireRight(spec_.Insert);
}

void TInvTreeBaseCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(spec_.Edit);
  if (DynCDS->GetFieldInt(col("CDC")) > 0)
    a.RequireRight(spec_.EditGroup);
  checkRow();
}

void TInvTreeBaseCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(spec_.Delete);
  if (DynCDS->GetFieldInt(col("CDC")) > 0)
    a.RequireRight(spec_.DeleteGroup);
  checkRow();
  if (ShowMessageDlg(QString::fromUtf8(spec_.DeleteQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  DeletedKey = DynCDS->GetFieldInt(col("Key"));
}

void TInvTreeBaseCDSFrame::DynCDSBeforePost(TDataSet*) {
  // A new group, and a new name of a stored row, have facilities of their
  // own, asked at post: the edit itself may have changed something else.
  if (DynCDS->GetFieldInt(col("Key")) <= 0) {
    if (DynCDS->GetFieldInt(col("CDC")) > 0)
      require(spec_.InsertGroup);
  } else {
    checkChangeRights();
    if (changes("Name"))
      require(spec_.Rename);
  }
  checkPostRow();
}

// ---- a new row ----

void TInvTreeBaseCDSFrame::DynCDSAfterInsert(TDataSet*) {
  try {
    TOrvaCDS& ds = *DynCDS;
    if (Group.Key > 0)
      ds.ForceFieldInt(col("ParentKey"), Group.Key, true);
    if (const int num = ProposeNum(); num >= 0)
      ds.ForceFieldInt(col("Num"), num, true);
    FillNewRow();
    ds.ClearModified();
  } catch (...) {
    DynCDS->Cancel();
    throw;
  }
}

// ---- after each saved change the tree follows ----

void TInvTreeBaseCDSFrame::AfterAutoApply(TOrvaCDS*, bool AfterDelete) {
  if (spec_.AfterSave)
    spec_.AfterSave();
  TBaseTreeFrame* tree = TreePanel();
  if (!tree)
    return;
  TItemNode* groupNode = tree->FindItemNode(Group.Key, Group.Level);
  if (!groupNode)
    return;
  if (AfterDelete) {
    tree->RemoveItemNode(groupNode, DeletedKey);
    return;
  }
  TOrvaCDS& ds = *DynCDS;
  tree->RefreshItemNode(groupNode, ds.GetFieldInt(col("Key")), ds.GetFieldStr(col("Code")), ds.GetFieldStr(col("Name")),
                        ds.GetFieldInt(col("CDC")), ds.GetFieldInt(col("Num")), false, 0);
}

void TInvTreeBaseCDSFrame::btn_RefreshClick(TObject*) {
  applyGroupFilter();
  RefreshData(true);
  if (TBaseTreeFrame* tree = TreePanel())
    if (TItemNode* node = tree->FindItemNode(Group.Key, Group.Level))
      tree->ReloadChildren(node);
}

void TInvTreeBaseCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool plain = !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)));
  if (plain && key == 45 && ClickBarButton(tb_Master, btn_Insert)) {  // Insert
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

void TInvTreeBaseCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == spec_.AskKeyMessage) {
    message.Result = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(col("Key")) : 0;
    return;
  }
  TMasterCDSFrame::WndProc(message);
}

// ---- the dialog ----

TInvTreeDlgFrame::TInvTreeDlgFrame(TInvTreeBaseCDSFrame* list, int formKind)
    : TMstDlgFrame(list, list->ZfdCDS, RequireInvApp().GetSettings()->GetFormDefNum(formKind), nullptr, nullptr, -1) {}

void TInvTreeDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  TAccCltApp& a = RequireInvApp();
  const bool fullUse = a.IsSWFullUse(2) || a.IsSWFullUse(3);
  for (TToolButton* b : {btn_Insert, btn_Delete})
    if (b)
      b->SetEnabled(fullUse);
}

bool TInvTreeDlgFrame::CanClose() {
  TOrvaCDS* ds = GetMstCDS();
  const bool editing = ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
  if ((GetHostFormState() & (1u << fsModal)) && editing && GetModalResult() == mrCancel) {
    ds->Cancel();
    if (ds->AutoApply)
      ds->CancelUpdates();
  }
  return TMstDlgFrame::CanClose();
}
