/*
 * Lists and edits the details under one group of the projects tree; the tree at the left chooses
 * the group and a dialog edits the current row. ShowGroup settles and closes the old data,
 * SetGroup copies the node into Group, and ApplyGroupFilter turns Group into the query's condition
 * before the data opens again. Dataset events use Group to number and prefill new rows and to
 * carry saved or deleted rows into the tree. A second frame edits the supplementary record of a
 * single project. The entry points at the end check the access right before creating either frame.
 */
#include "accounting/accounts/ui/ProjectTreeCDSFrame.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetTreeFrame.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

VIVUR_DEFINE_CLASS(TProjectTreeCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TProjectTreeCDSFrame>& b) {
  b.MemberField("pnl_Det", &TProjectTreeCDSFrame::pnl_Det);
  b.MemberField("dbg_Projects", &TProjectTreeCDSFrame::dbg_Projects);
})
VIVUR_DEFINE_CLASS(TProjectTreeDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TProjectTreeDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TSingleProjectCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TSingleProjectCDSFrame>&) {})

namespace {

enum : int { FacProjects = 204, ProjectTreeImage = 43 };

int formDefNum(int kind) {
  TAccCltApp& a = RequireAccApp();
  return a.GetSettings() ? a.GetSettings()->GetFormDefNum(kind) : -1;
}

// One above the largest number with count digits: 3 gives 1000 and 0 gives 1. The result is 64-bit
// because a count of 10 already exceeds a 32-bit int.
int64_t ptcfPowerOfTen(int count) {
  int64_t p = 1;
  for (int i = 0; i < count; ++i)
    p *= 10;
  return p;
}

// The fields the frames fill whether or not a designed form shows them.
void ptcfUseFields(TDynamicCDS& ds, std::initializer_list<const char*> names) {
  if (TDataSetDef* def = ds.GetDataSetDef(nullptr))
    for (const char* name : names)
      def->UseFieldByName(QString::fromLatin1(name), true);
}

bool ptcfConfirmed(const char* text) {
  return ShowMessageDlg(u(text), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

}  // namespace

// ---- the projects tree ----

TProjectTreeCDSFrame::TProjectTreeCDSFrame(TParentForm* mainForm)
    : TMasterCDSFrame(mainForm, RequireAccApp().dd_ProjectTree, RequireAccApp().DCOMConn(),
                      RequireAccApp().SingleZfdCDS(), formDefNum(ProjectTreeFormKind), mainForm,
                      mainForm ? mainForm->MainFrame : nullptr, ProjectTreeImage, -1, -1, -1, nullptr, true, false) {
  initAccountsFormResources();
  MstSearchField = QStringLiteral("det_Name");
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
  // With AutoApply, DynCDSAfterAutoApply updates the single tree node; a batch apply reloads the
  // group's children instead, and only when no row failed.
  DynCDS->OrvaAfterApplyUpdates = [this](TOrvaCDS* s, int errorCount, TDOMDocument&) {
    if (!s->AutoApply && errorCount == 0)
      ReloadGroupNode();
  };
}

QStringList TProjectTreeCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TProjectTreeCDSFrame.dfm"));
}

void TProjectTreeCDSFrame::DoCreate() {
  // The grid is bound before the base step looks it up.
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  tb_Master->SetParent(pnl_Det);
  // A design instance stops here without a tree or dialog frame, which is why handlers test
  // TreeFrame, DlgFrame or DesignInstance.
  if (DesignInstance)
    return;
  ptcfUseFields(*DynCDS, {"det_Key", "det_ParentKey", "det_Num", "det_Name", "det_Code", "prj_Key"});
  SetCaption(u("درخت تفصيليها - شاخه پروژهها"));
  TreeFrame = Create<TFilteredDetTreeFrame>(this);
  TreeFrame->SetParent(this);
  TreeFrame->SetAlign(alLeft);
  TreeFrame->SetWidth(260);
  TreeFrame->lbl_Caption->SetCaption(u("درخت پروژه ها"));
  spl_Tree = Create<TSplitter>(this);
  spl_Tree->SetParent(this);
  spl_Tree->SetAlign(alLeft);
  spl_Tree->SetLeft(TreeFrame->Left() + TreeFrame->Width());
  spl_Tree->SetMinSize(50);
  DlgFrame = Create<TProjectTreeDlgFrame>(this);
  TreeFrame->btn_EditChildren->OnClick = [this](TObject* s) { TreeEditChildrenClick(s); };
  TreeFrame->trv_Main->OnDblClick = [this](TObject* s) { TreeEditChildrenClick(s); };
  TreeFrame->btn_Edit->OnClick = [this](TObject* s) { TreeEditClick(s); };
  TreeFrame->btn_Delete->OnClick = [this](TObject* s) { TreeDeleteClick(s); };
  TreeFrame->btn_Sync->OnClick = [this](TObject* s) { TreeSyncClick(s); };
  // The tree must be loaded before SetGroup reads its root. SetGroup only prepares the filter;
  // ShowProjectTree opens the data afterwards.
  TreeFrame->LoadForClass(DetClassProjects, -1);
  SetGroup(TreeFrame->RootNode());
  dbg_Projects->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_Refresh->OnClick = [this](TObject* s) { btn_RefreshClick(s); };
  btn_FloatDock->OnClick = [this](TObject* s) { FloatDockClick(s); };
  const bool artSW = RequireAccApp().HasAnyArtSW();
  // The dataset and the buttons follow the same right, so a user without it can still browse the
  // projects.
  DynCDS->ReadOnly = !artSW;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_CancelUpdates})
    b->SetEnabled(artSW);
}

// Does nothing when the node's group is already shown, so choosing it again neither reopens the
// data nor goes back to page 1.
void TProjectTreeCDSFrame::ShowGroup(TItemNode* node) {
  if (!node || DesignInstance || (groupShown_ && node->ItemKey == Group.Key))
    return;
  if (DynCDS->Active()) {
    // Must happen while Group still names the old group: DynCDSAfterAutoApply finds the tree node
    // of a saved row through Group.
    DynCDS->PostOrCancel();
    DynCDS->CheckUpdatePendings();
    DynCDS->Close();
  }
  DynCDS->Page = 1;
  SetGroup(node);
  OpenData();
}

// Group takes copies of the node's values instead of a pointer, so it does not depend on how long
// the node lives.
void TProjectTreeCDSFrame::SetGroup(TItemNode* node) {
  Group.Key = node->ItemKey;
  Group.Code = node->Code;
  Group.Name = node->Name;
  Group.Level = node->Level;
  Group.ChildDigitCount = node->ChildDigitCount;
  groupShown_ = true;
  ApplyGroupFilter();
}

void TProjectTreeCDSFrame::ApplyGroupFilter() {
  // Top-level details have a null parent, which an equality test cannot match in SQL, so the root
  // needs its own condition.
  QString where =
      Group.Key > 0 ? QStringLiteral("(det_ParentKey = %1)").arg(Group.Key) : QStringLiteral("(det_ParentKey is null)");
  RequireAccApp().AddDetDeptCondition(where, QString());
  DynCDS->SetWhereStr(where);
  DynCDS->SetOrderByStr(QStringLiteral("det_Num"));
}

bool TProjectTreeCDSFrame::LocateDet(int key) {
  // The second try passes the key as text, for when the integer finds no match.
  return DynCDS->Locate(QStringLiteral("det_Key"), key) ||
         DynCDS->Locate(QStringLiteral("det_Key"), QString::number(key));
}

// Proposes the number after the highest child, or -1 when it no longer fits the group's digits.
// With two digits, 41 gives 42, while 99 gives 100, which is not below 100. The sum is made in 64
// bits so that a maximum at the int limit cannot overflow.
int TProjectTreeCDSFrame::ProposeDetNum() {
  const int64_t next = int64_t(TreeFrame->GetMaxChildNum(Group.Key)) + 1;
  return next < ptcfPowerOfTen(Group.ChildDigitCount) ? int(next) : -1;
}

// Finds the node afresh by key and level; nothing happens if the tree does not hold it.
void TProjectTreeCDSFrame::ReloadGroupNode() {
  if (TreeFrame)
    if (TItemNode* node = TreeFrame->FindItemNode(Group.Key, Group.Level))
      TreeFrame->ReloadChildren(node);
}

void TProjectTreeCDSFrame::DynCDSAfterOpen(TDataSet*) {
  if (TDDField* num = DynCDS->GetDataSetDef(nullptr)->FindField(QStringLiteral("det_Num"))) {
    // The limit depends on the group, so it is set at each opening: three child digits give 1000 -
    // 1 = 999.
    num->RangeInf()->MaxInt = int(ptcfPowerOfTen(Group.ChildDigitCount) - 1);
    num->RangeInf()->RangeCtrl = drcMax;
  }
}

void TProjectTreeCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  // A new row needs a real parent, because DynCDSAfterInsert writes Group.Key to det_ParentKey.
  // Abort cancels the insert once the message has been shown.
  if (Group.Key <= 0) {
    ShowMessageDlg(u(SNoProjectAtRoot), mtWarning, MsgBtn(mbOK));
    Abort();
  }
}

void TProjectTreeCDSFrame::DynCDSAfterInsert(TDataSet*) {
  TOrvaCDS& ds = *DynCDS;
  ds.FieldByName(QStringLiteral("det_ParentKey"))->SetAsInteger(Group.Key);
  const int num = ProposeDetNum();
  // When the group's numbers are used up, det_Num is left unset rather than given a value beyond
  // the range.
  if (num >= 0)
    ds.FieldByName(QStringLiteral("det_Num"))->SetAsInteger(num);
  ds.FieldByName(QStringLiteral("det_Name"))->SetAsString(Group.Name + QStringLiteral(" - "));
  ds.FieldByName(QStringLiteral("det_Key"))->SetAsInteger(-1);
  // Clears the modified mark left by the defaults, so that only the user's own input counts as a
  // change.
  ds.ClearModified();
}

void TProjectTreeCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  if (!ptcfConfirmed(SProjectDeleteConfirm))
    Abort();
  // Kept now because the row is gone by the time DynCDSAfterAutoApply needs its key to remove the
  // tree node.
  DeletedKey = DynCDS->GetFieldInt(QStringLiteral("det_Key"));
}

void TProjectTreeCDSFrame::DynCDSAfterAutoApply(TOrvaCDS*, bool AfterDelete) {
  if (!TreeFrame)
    return;
  TItemNode* groupNode = TreeFrame->FindItemNode(Group.Key, Group.Level);
  if (!groupNode)
    return;
  if (AfterDelete) {
    TreeFrame->RemoveItemNode(groupNode, DeletedKey);
    return;
  }
  TOrvaCDS& ds = *DynCDS;
  // After a save the current row supplies the code, name and number, so one child is refreshed
  // instead of the whole group.
  TreeFrame->RefreshItemNode(groupNode, ds.GetFieldInt(QStringLiteral("det_Key")),
                             ds.GetFieldStr(QStringLiteral("det_Code")), ds.GetFieldStr(QStringLiteral("det_Name")), 0,
                             ds.GetFieldInt(QStringLiteral("det_Num")), false, DetClassProjects);
}

void TProjectTreeCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == WM_ASKDETKEY) {
    // The answer is 0 when there is no current detail, whether the data is closed or the group is
    // empty. The message ends here and does not reach the base class.
    message.Result = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("det_Key")) : 0;
    return;
  }
  TMasterCDSFrame::WndProc(message);
}

void TProjectTreeCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DlgFrame && DynCDS->Active())
    DlgFrame->ShowModalFrame();
}

void TProjectTreeCDSFrame::btn_RefreshClick(TObject*) {
  ApplyGroupFilter();
  RefreshData(true);
  // The tree loads its nodes separately from the list, so without this it would keep showing the
  // old children.
  ReloadGroupNode();
}

void TProjectTreeCDSFrame::FloatDockClick(TObject* Sender) {
  if (!DesignInstance) {
    try {
      // If another group is shown, ShowGroup settles its pending changes and returns to the root
      // before the tree is reloaded. SetGroup then takes its values from the reloaded root.
      ShowGroup(TreeFrame->RootNode());
      TreeFrame->LoadForClass(DetClassProjects, -1);
      SetGroup(TreeFrame->RootNode());
    } catch (...) {
      // The base step below will not run after a failure, so the button's state is turned back to
      // match the unchanged docking.
      btn_FloatDock->SetDown(!btn_FloatDock->Down());
      throw;
    }
  }
  btn_FloatDockClick(Sender);
}

void TProjectTreeCDSFrame::TreeEditChildrenClick(TObject*) {
  TItemNode* node = TreeFrame->SelectedNode();
  // A node without child digits cannot hold children, so a double click on a project itself is
  // ignored.
  if (node && node->ChildDigitCount > 0)
    ShowGroup(node);
}

// Opens the group above the selected project and makes its row current, because the edit and
// delete commands act on the dataset's current row. A group gives the message and false; no
// selection, a key not above 0 or a row absent from the opened data gives false silently.
bool TProjectTreeCDSFrame::showSelectedProject(const char* groupMessage) {
  TItemNode* node = TreeFrame->SelectedNode();
  if (!node || node->ItemKey <= 0)
    return false;
  if (node->ChildDigitCount != 0) {
    ShowMessageDlg(u(groupMessage), mtWarning, MsgBtn(mbOK));
    return false;
  }
  ShowGroup(static_cast<TItemNode*>(node->Parent()));
  return LocateDet(node->ItemKey);
}

void TProjectTreeCDSFrame::TreeEditClick(TObject*) {
  if (showSelectedProject(SProjectGroupNoEdit))
    ClickBarButton(tb_Master, btn_EditByDlg);
}

void TProjectTreeCDSFrame::TreeDeleteClick(TObject*) {
  if (showSelectedProject(SProjectGroupNoDelete))
    ClickBarButton(tb_Master, btn_Delete);
}

void TProjectTreeCDSFrame::TreeSyncClick(TObject*) {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    TreeFrame->JumpToCode(DynCDS->GetFieldStr(QStringLiteral("det_Code")), false);
}

// ---- the edit dialog ----

TProjectTreeDlgFrame::TProjectTreeDlgFrame(TProjectTreeCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, formDefNum(ProjectTreeDlgFormKind), nullptr, nullptr, -1) {}

QStringList TProjectTreeDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TProjectTreeDlgFrame.dfm"));
}

void TProjectTreeDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  const bool artSW = RequireAccApp().HasAnyArtSW();
  btn_Insert->SetEnabled(artSW);
  btn_Delete->SetEnabled(artSW);
}

bool TProjectTreeDlgFrame::CanClose() {
  TOrvaCDS* ds = GetMstCDS();
  const bool editing = ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
  // fsModal is a bit position within the form state, hence the shift. Only a modal dialog closed
  // with Cancel during an edit or insert discards anything.
  if ((GetHostFormState() & (1u << fsModal)) && editing && GetModalResult() == mrCancel) {
    // A cancelled dialog leaves nothing behind, neither the row's edit nor
    // the changes waiting to be applied.
    ds->Cancel();
    if (ds->AutoApply)
      ds->CancelUpdates();
  }
  return TMstDlgFrame::CanClose();
}

// ---- one project's supplementary information ----

TSingleProjectCDSFrame::TSingleProjectCDSFrame(TParentForm* mainForm, int detKey)
    : TMasterCDSFrame(mainForm, RequireAccApp().dd_Projects, RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(),
                      formDefNum(SingleProjectFormKind), mainForm, mainForm ? mainForm->MainFrame : nullptr, -1, 1, 1,
                      1, nullptr, true, false),
      DetKey(detKey) {
  initAccountsFormResources();
  DynCDS->SetWhereStr(QStringLiteral("(prj_DetKey = %1)").arg(detKey));
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
}

QStringList TSingleProjectCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(
             QStringLiteral(":/accountsforms/TSingleProjectCDSFrame.dfm"));
}

void TSingleProjectCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  ptcfUseFields(*DynCDS, {"prj_Key", "prj_DetKey", "det_Code", "det_Name"});
  SetCaption(u("اطلاعات تكميلي پروژه"));
  FloatAsDialog();
  const bool artSW = RequireAccApp().HasAnyArtSW();
  // Must be set before the data opens, because DynCDSAfterOpen chooses by it between a new record
  // and an error.
  DynCDS->ReadOnly = !artSW;
  btn_Delete->SetEnabled(artSW);
}

// A project without a supplementary record gets a new one started at once. If the dataset is
// read-only that is impossible, so it raises an exception instead of leaving an empty form.
void TSingleProjectCDSFrame::DynCDSAfterOpen(TDataSet*) {
  if (!DynCDS->IsEmpty())
    return;
  if (DynCDS->ReadOnly)
    throw Exception(u(SProjectNoAddedInf));
  DynCDS->Insert();
}

void TSingleProjectCDSFrame::DynCDSAfterInsert(TDataSet*) {
  TOrvaCDS& ds = *DynCDS;
  ds.FieldByName(QStringLiteral("prj_DetKey"))->SetAsInteger(DetKey);
  // Code and name belong to the detail, so they are read from _Dets by its key. If the lookup
  // returns fewer values, or the dataset lacks a field, that field is left as it is.
  const QVariantList values =
      LookupFreeRow(QStringLiteral("det_Code, det_Name from _Dets where det_Key = ?"), {DetKey});
  const char* const names[] = {"det_Code", "det_Name"};
  for (int i = 0; i < 2 && i < values.size(); ++i)
    if (TField* f = ds.FindField(QString::fromLatin1(names[i])))
      f->SetAsVariant(values[i]);
  ds.ClearModified();
}

void TSingleProjectCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  if (!ptcfConfirmed(SProjectAddedInfDeleteConfirm))
    Abort();
}

// ---- entry points ----

TProjectTreeCDSFrame* ShowProjectTree(TParentForm* mainForm) {
  // An already open screen is brought forward as it stands, with no new data load.
  if (mainForm && mainForm->ActivateFrameOfClass(&TProjectTreeCDSFrame::StaticClassInfo()))
    return dynamic_cast<TProjectTreeCDSFrame*>(mainForm->GetActiveFrame());
  RequireAccApp().RequireRight(FacProjects);
  auto* screen = Create<TProjectTreeCDSFrame>(mainForm);
  try {
    screen->OpenData();
    if (mainForm)
      mainForm->ShowFrame(screen);
  } catch (...) {
    // Until ShowFrame has succeeded the screen is freed here on a failure, before the exception
    // passes on.
    screen->Free();
    throw;
  }
  return screen;
}

void ShowSingleProject(int detKey) {
  RequireAccApp().RequireRight(FacProjects);
  auto* frame = Create<TSingleProjectCDSFrame>(TReportParams::MainWindow, detKey);
  // Frees the frame on every way out, including an exception while the data opens.
  struct Free {
    TSingleProjectCDSFrame* f;
    ~Free() { f->Free(); }
  } free{frame};
  frame->OpenData();
  frame->ShowModalFrame();
}
