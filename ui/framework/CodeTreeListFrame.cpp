/*
 * Shows the children of one tree node in an editable grid and carries saved changes back to the
 * tree. SetGroup copies the node into Group, which then drives the filter, the number limit, the
 * defaults of new rows and the search for the node to update. Every change passes the dataset's
 * before-events, where rights and row checks refuse it by throwing; after the save AfterAutoApply
 * updates the tree. The row dialog and the two node-window functions at the end open the same list
 * modally or edit one of its rows.
 */
#include "ui/framework/CodeTreeListFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/framework/ParentForm.h"

VIVUR_DEFINE_CLASS(TCodeTreeListFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TCodeTreeListFrame>& b) {
  b.Method("btn_RefreshClick", &TCodeTreeListFrame::btn_RefreshClick);
})
VIVUR_DEFINE_CLASS(TCodeTreeDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TCodeTreeDlgFrame>&) {})

namespace {

// Throws when there is no application object, so callers use the reference without a test; the
// list's constructor already relies on this for its connection.
TOrvaCltApp& ctlApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// A facility of the spec; 0 asks nothing.
void ctlRequire(int facility) {
  if (facility)
    ctlApp().RequireRight(facility);
}

// Counted in 64 bits because ten digits already give 10000000000, more than an int holds. A count
// of 0 gives 1.
int64_t ctlPowerOfTen(int count) {
  int64_t p = 1;
  for (int i = 0; i < count; ++i)
    p *= 10;
  return p;
}

}  // namespace

TCodeTreeListFrame::TCodeTreeListFrame(TParentForm* mainForm, TDataDef* dataDef, int formDef,
                                       const TCodeTreeListSpec& spec)
    : TMasterCDSFrame(mainForm, dataDef, ctlApp().DCOMConn(), ctlApp().SingleZfdCDS(), formDef, mainForm,
                      mainForm ? mainForm->MainFrame : nullptr, 3, -1, -1, -1, nullptr, false, false),
      spec_(spec) {
  MstSearchField = col("Name");
  // These four steps are hooked onto the dataset here, while the checks before insert, edit and
  // delete come in as overrides of the base frame.
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { AfterAutoApply(s, afterDelete); };
}

void TCodeTreeListFrame::AfterConstruction() { TMasterCDSFrame::AfterConstruction(); }

// Column names are built from the spec, so one code serves every tree: the prefix "ic" and the
// stem "Key" give "ic_Key".
QString TCodeTreeListFrame::col(const char* stem) const {
  return QString::fromLatin1(spec_.Prefix) + QLatin1Char('_') + QString::fromLatin1(stem);
}

bool TCodeTreeListFrame::changes(const char* stem) const {
  // A row without a positive key is not stored yet and has no earlier value to compare. A column
  // missing from the dataset counts as unchanged.
  if (DynCDS->GetFieldInt(col("Key")) <= 0)
    return false;
  TField* f = DynCDS->FindField(col(stem));
  return f && f->OldValue() != f->Value();
}

void TCodeTreeListFrame::require(int facility) {
  TOrvaCltApp& a = ctlApp();
  if (facility && !a.HasRight(facility))
    a.RequireRight(facility);
}

bool TCodeTreeListFrame::fullUse() const {
  TOrvaCltApp& a = ctlApp();
  // Each set bit names a kind, and one kind in full use is enough: the default mask of 12 tests
  // kinds 2 and 3.
  for (int kind = 0; kind < 32; ++kind)
    if ((spec_.FullUseKinds & (1u << kind)) && a.IsSWFullUse(kind))
      return true;
  return false;
}

void TCodeTreeListFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Changes need the tree's full use.
  const bool full = fullUse();
  // The dataset itself is closed to changes as well as the buttons, so keys and grid editing are
  // held back too.
  DynCDS->ReadOnly = !full;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_CancelUpdates})
    if (b)
      b->SetEnabled(full);
}

// ---- the group ----

void TCodeTreeListFrame::applyGroupFilter() {
  // Top rows have no parent in the data, so the root's key of -1 must become a null test; a group
  // with key 7 gives "(ic_ParentKey = 7)" under the prefix "ic".
  DynCDS->SetWhereStr(Group.Key > 0 ? QStringLiteral("(%1 = %2)").arg(col("ParentKey")).arg(Group.Key)
                                    : QStringLiteral("(%1 is null)").arg(col("ParentKey")));
  DynCDS->SetOrderByStr(col("Num"));
}

void TCodeTreeListFrame::SetGroup(TItemNode* node) {
  // The values are copied and the node pointer is not kept, so Group does not depend on the node
  // living on when the tree reloads its children.
  Group.Key = node->ItemKey;
  Group.Code = node->Code;
  Group.Name = node->Name;
  Group.Level = node->Level;
  Group.ChildDigitCount = node->ChildDigitCount;
  groupShown_ = true;
  applyGroupFilter();
  // A list shown again on another group is not opened anew: its number
  // range follows the group here.
  limitNumber();
}

void TCodeTreeListFrame::ShowGroup(TItemNode* node) {
  // Group starts with key -1, the same as the root's. Without groupShown_ the first request for
  // the root would look as if it were already met.
  if (DesignInstance || !node || (groupShown_ && node->ItemKey == Group.Key))
    return;
  ShowRowsOfGroup([&] { SetGroup(node); });
}

bool TCodeTreeListFrame::LocateKey(int key) { return DynCDS->Locate(col("Key"), key); }

int TCodeTreeListFrame::ProposeNum() {
  TBaseTreeFrame* tree = TreePanel();
  if (!tree)
    return -1;
  // With two digits a highest number of 98 proposes 99, while 99 leads to 100, which is not below
  // 100, and gives -1. The sum is made in 64 bits so that adding 1 cannot overflow.
  const int64_t next = int64_t(tree->GetMaxChildNum(Group.Key)) + 1;
  return next < ctlPowerOfTen(Group.ChildDigitCount) ? int(next) : -1;
}

void TCodeTreeListFrame::GetVirtualValue(int contentId, QVariant& value) {
  switch (contentId) {
    case 1: value = Group.Code; break;
    case 2: value = Group.Name; break;
    case 3: value = Group.Level + 1; break;
    case 4: value = Group.ChildDigitCount; break;
    default: break;
  }
}

void TCodeTreeListFrame::DynCDSAfterOpen(TDataSet*) { limitNumber(); }

void TCodeTreeListFrame::limitNumber() {
  // The number stays within the group's digits.
  TDataSetDef* def = DynCDS->GetDataSetDef(nullptr);
  if (TDDField* num = def ? def->FindField(col("Num")) : nullptr) {
    // Two digits give a maximum of 99. The limit sits in the dataset's field definition, so it has
    // to be set again whenever the group changes.
    num->RangeInf()->MaxInt = int(ctlPowerOfTen(Group.ChildDigitCount) - 1);
    num->RangeInf()->RangeCtrl = drcMax;
  }
}

// ---- rights ----

void TCodeTreeListFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  ctlRequire(spec_.Insert);
}

void TCodeTreeListFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  ctlRequire(spec_.Edit);
  // A row with CDC above 0 counts as a group and needs the group facility on top of the plain one.
  if (DynCDS->GetFieldInt(col("CDC")) > 0)
    ctlRequire(spec_.EditGroup);
  checkRow();
}

void TCodeTreeListFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  ctlRequire(spec_.Delete);
  if (DynCDS->GetFieldInt(col("CDC")) > 0)
    ctlRequire(spec_.DeleteGroup);
  checkRow();
  // The question comes after the rights and the row check, so the user confirms only a delete that
  // has passed them. Any answer but yes aborts before the row is touched.
  if (ShowMessageDlg(QString::fromUtf8(spec_.DeleteQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // Kept now because the row is gone by the time AfterAutoApply has to name the node to remove.
  DeletedKey = DynCDS->GetFieldInt(col("Key"));
}

void TCodeTreeListFrame::DynCDSBeforePost(TDataSet*) {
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

void TCodeTreeListFrame::DynCDSAfterInsert(TDataSet*) {
  try {
    TOrvaCDS& ds = *DynCDS;
    // Under the root the parent stays null, which is what the root's filter looks for.
    if (Group.Key > 0)
      ds.ForceFieldInt(col("ParentKey"), Group.Key, true);
    // With no free number, or no tree to ask, the field is left without a proposal.
    if (const int num = ProposeNum(); num >= 0)
      ds.ForceFieldInt(col("Num"), num, true);
    FillNewRow();
    // The defaults are not the user's input: cleared of the mark, a new row he never touched does
    // not count as modified when its dialog closes.
    ds.ClearModified();
  } catch (...) {
    DynCDS->Cancel();
    throw;
  }
}

// ---- after each saved change the tree follows ----

void TCodeTreeListFrame::AfterAutoApply(TOrvaCDS*, bool AfterDelete) {
  // Runs before the tree is looked up, so it is called even when no tree or group node is found.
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

void TCodeTreeListFrame::btn_RefreshClick(TObject*) {
  // The filter is set before the rows are read again, and the tree's children are reloaded last.
  applyGroupFilter();
  RefreshData(true);
  if (TBaseTreeFrame* tree = TreePanel())
    if (TItemNode* node = tree->FindItemNode(Group.Key, Group.Level))
      tree->ReloadChildren(node);
}

void TCodeTreeListFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool plain = !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)));
  if (plain && key == 45 && ClickBarButton(tb_Master, btn_Insert)) {  // Insert
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

void TCodeTreeListFrame::WndProc(TMessage& message) {
  // A message number of 0 turns the answer off, so an incoming message 0 is not mistaken for the
  // question. A closed or empty list answers 0.
  if (spec_.AskKeyMessage && message.Msg == spec_.AskKeyMessage) {
    message.Result = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(col("Key")) : 0;
    return;
  }
  TMasterCDSFrame::WndProc(message);
}

// ---- the dialog ----

namespace {

int ctlFormDef(int kind) {
  TOrvaCltApp& a = ctlApp();
  return a.Settings ? a.Settings->GetFormDefNum(kind) : -1;
}

}  // namespace

TCodeTreeDlgFrame::TCodeTreeDlgFrame(TCodeTreeListFrame* list, int formKind)
    : TMstDlgFrame(list, list->ZfdCDS, ctlFormDef(formKind), nullptr, nullptr, -1), list_(list) {}

void TCodeTreeDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  const bool full = list_->fullUse();
  for (TToolButton* b : {btn_Insert, btn_Delete})
    if (b)
      b->SetEnabled(full);
}

bool TCodeTreeDlgFrame::CanClose() {
  TOrvaCDS* ds = GetMstCDS();
  const bool editing = ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
  // Must come before the base class's own check: with the edit cancelled here, no modified row is
  // left for it to post. All three conditions are needed, so a docked dialog or one closed with
  // another result keeps its edit.
  if ((GetHostFormState() & (1u << fsModal)) && editing && GetModalResult() == mrCancel) {
    ds->Cancel();
    if (ds->AutoApply)
      ds->CancelUpdates();
  }
  return TMstDlgFrame::CanClose();
}

TNodeWindowPlace NodeWindowPlace(TBaseTreeFrame* tree, bool addChild) {
  TItemNode* selected = tree->SelectedNode();
  if (!selected)
    selected = tree->RootNode();
  // With the root selected and no child to add, this starting value stands: the root as group and
  // no row to locate.
  TNodeWindowPlace place{selected, 0};
  if (addChild) {
    if (selected->ChildDigitCount <= 0)
      Abort();
  } else if (selected->ItemKey > 0) {
    place.Group = static_cast<TItemNode*>(selected->Parent());
    place.LocateKey = selected->ItemKey;
  }
  return place;
}

void RunNodeWindow(TCodeTreeListFrame* list, bool addChild, int locateKey) {
  TFreeOnExit<TCodeTreeListFrame> guard(list);
  // A new child wins over locateKey, which is then ignored. The insert begins before the window is
  // shown, so it opens on the new row; an exception here still frees the list through the guard.
  if (addChild)
    list->btn_InsertClick(list->btn_Insert);
  else if (locateKey > 0)
    list->LocateKey(locateKey);
  list->ShowModalFrame();
}
