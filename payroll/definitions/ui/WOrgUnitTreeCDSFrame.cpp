#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"

#include "client/NameSearch.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/WOrgUnitRules.h"
#include "payroll/definitions/ui/WOrgUnitInfoDlg.h"
#include "payroll/definitions/ui/WOrgUnitTreePrnTmpl.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/RenumTreeDlg.h"
#include "ui/framework/TreeScreenFrameImpl.h"

#include <mutex>

template class TTreeScreenFrame<TWOrgUnitTreeScreenKind>;

static void initWOrgUnitFormResources() { Q_INIT_RESOURCE(worgunits); }

VIVUR_DEFINE_CLASS(TWOrgUnitTreeBaseCDSFrame, TMasterCDSFrame, nullptr,
                   [](TClassBuilder<TWOrgUnitTreeBaseCDSFrame>& b) {
                     b.MemberField("dbg_OrgUnits", &TWOrgUnitTreeBaseCDSFrame::dbg_OrgUnits);
                     b.Method("btn_RefreshClick", &TWOrgUnitTreeBaseCDSFrame::btn_RefreshClick);
                   })
VIVUR_DEFINE_CLASS(TWOrgUnitTreeDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWOrgUnitTreeDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWOrgUnitDropDlg, TForm, CreatableFactory<TWOrgUnitDropDlg>(),
                   [](TClassBuilder<TWOrgUnitDropDlg>&) {})
VIVUR_DEFINE_CLASS(TWOrgUnitTreeCDSFrame, TWOrgUnitTreeBaseCDSFrame, nullptr,
                   [](TClassBuilder<TWOrgUnitTreeCDSFrame>& b) {
                     using F = TWOrgUnitTreeCDSFrame;
                     b.MemberField("pnl_Clt", &F::pnl_Clt);
                     PublishTreeScreenParts(b);
                     b.MemberField("mi_PrintTree", &F::mi_PrintTree);
                     b.MemberField("mi_PrintList", &F::mi_PrintList);
                     b.Method("mi_PrintClick", &F::mi_PrintClick);
                     b.Method("mi_RenumChildrenClick", &F::mi_RenumChildrenClick);
                     b.Method("menu_TreeViewPopup", &F::menu_TreeViewPopup);
                   })
VIVUR_DEFINE_CLASS(TWOrgUnitTreeDlgMstCDSFrame, TWOrgUnitTreeBaseCDSFrame, nullptr,
                   [](TClassBuilder<TWOrgUnitTreeDlgMstCDSFrame>&) {})

namespace {

// The payroll's software kind.
constexpr int kOUPayrollSW = 4;

TAccCltApp& ouScreenApp() { return WOrgUnitsApp(); }

TDataDef* ouTreeDef() {
  static std::once_flag once;
  std::call_once(once, initWOrgUnitFormResources);
  return WOrgUnitsDD().dd_WOrgUnits;
}

int ouFormDef(int kind) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetFormDefNum(kind) : -1;
}

int64_t ouPowerOfTen(int count) {
  int64_t p = 1;
  for (int i = 0; i < count; ++i)
    p *= 10;
  return p;
}

// Answers kept for the run of the program.
TWOrgUnitDropChoice& ouDropChoice() {
  static TWOrgUnitDropChoice c;
  return c;
}
TReplaceOptions& ouReplaceOptions() {
  static TReplaceOptions o;
  return o;
}

}  // namespace

// ---- the list of one group ----

TWOrgUnitTreeBaseCDSFrame::TWOrgUnitTreeBaseCDSFrame(TParentForm* mainForm, int formDef)
    : TMasterCDSFrame(mainForm, ouTreeDef(), ouScreenApp().DCOMConn(), ouScreenApp().SingleZfdCDS(), formDef, mainForm,
                      mainForm ? mainForm->MainFrame : nullptr, 3, -1, -1, -1, nullptr, false, false) {
  MstSearchField = QStringLiteral("ou_Name");
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
}

QStringList TWOrgUnitTreeBaseCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(
             QStringLiteral(":/worgunits/TWOrgUnitTreeBaseCDSFrame.dfm"));
}

void TWOrgUnitTreeBaseCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Changes need full use of payroll.
  const bool fullUse = ouScreenApp().IsSWFullUse(kOUPayrollSW);
  DynCDS->ReadOnly = !fullUse;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_CancelUpdates})
    if (b)
      b->SetEnabled(fullUse);
}

QVariant TWOrgUnitTreeBaseCDSFrame::GetReportVariable(int number) {
  switch (number) {
    case 1: return Group.Code;
    case 2: return Group.Name;
    case 3: return Group.Level + 1;
    case 4: return Group.ChildDigitCount;
    default: return QVariant();
  }
}

void TWOrgUnitTreeBaseCDSFrame::GetWOrgUnitVData(const TDataDef*, int contentId, QVariant& value) {
  value = GetReportVariable(contentId);
}

void TWOrgUnitTreeBaseCDSFrame::applyGroupFilter() {
  DynCDS->SetWhereStr(Group.Key > 0 ? QStringLiteral("(ou_ParentKey = %1)").arg(Group.Key)
                                    : QStringLiteral("(ou_ParentKey is null)"));
  DynCDS->SetOrderByStr(QStringLiteral("ou_Num"));
}

void TWOrgUnitTreeBaseCDSFrame::SetGroup(TItemNode* node) {
  Group.Key = node->ItemKey;
  Group.Code = node->Code;
  Group.Name = node->Name;
  Group.Level = node->Level;
  Group.ChildDigitCount = node->ChildDigitCount;
  groupShown_ = true;
  applyGroupFilter();
  limitUnitNumber();
}

void TWOrgUnitTreeBaseCDSFrame::ShowGroup(TItemNode* node) {
  if (DesignInstance || !node || (groupShown_ && node->ItemKey == Group.Key))
    return;
  ShowRowsOfGroup([&] { SetGroup(node); });
}

bool TWOrgUnitTreeBaseCDSFrame::LocateUnit(int key) { return DynCDS->Locate(QStringLiteral("ou_Key"), key); }

int TWOrgUnitTreeBaseCDSFrame::NextUnitNumber() {
  TWOrgUnitTreeFrame* tree = GetTreeFrame();
  if (!tree)
    return -1;
  const int64_t next = int64_t(tree->GetMaxChildNum(Group.Key)) + 1;
  return next < ouPowerOfTen(Group.ChildDigitCount) ? int(next) : -1;
}

void TWOrgUnitTreeBaseCDSFrame::DynCDSAfterOpen(TDataSet*) { limitUnitNumber(); }

void TWOrgUnitTreeBaseCDSFrame::limitUnitNumber() {
  // The number stays within the group's digits.
  TDataSetDef* def = DynCDS->GetDataSetDef(nullptr);
  if (TDDField* num = def ? def->FindField(QStringLiteral("ou_Num")) : nullptr) {
    num->RangeInf()->MaxInt = int(ouPowerOfTen(Group.ChildDigitCount) - 1);
    num->RangeInf()->RangeCtrl = drcMax;
  }
}

void TWOrgUnitTreeBaseCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  ouScreenApp().RequireRight(FacWOrgUnitInsert);
}

void TWOrgUnitTreeBaseCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  ouScreenApp().RequireRight(FacWOrgUnitEdit);
}

void TWOrgUnitTreeBaseCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  ouScreenApp().RequireRight(FacWOrgUnitDelete);
  if (ShowMessageDlg(u(SWOUDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  DeletedKey = DynCDS->GetFieldInt(QStringLiteral("ou_Key"));
}

void TWOrgUnitTreeBaseCDSFrame::DynCDSAfterInsert(TDataSet*) {
  try {
    TOrvaCDS& ds = *DynCDS;
    if (Group.Key > 0)
      ds.ForceFieldInt(QStringLiteral("ou_ParentKey"), Group.Key, true);
    if (const int num = NextUnitNumber(); num >= 0)
      ds.ForceFieldInt(QStringLiteral("ou_Num"), num, true);
    const TLevelDefaults shape = ouScreenApp().SysInf().GetOULevelDefaults(Group.Level + 1);
    ds.ForceFieldInt(QStringLiteral("ou_CDC"), shape.DigitCount, false);
    ds.ForceFieldBool(QStringLiteral("ou_DCC"), shape.DashChildrenCode, false);
    if (Group.Key > 0) {
      if (TWOrgUnitTreeFrame* tree = GetTreeFrame())
        if (const int dept = tree->GetDefDept(Group.Key); dept > 0)
          ds.ForceFieldInt(QStringLiteral("ou_DefDept"), dept, false);
      ds.ForceFieldStr(QStringLiteral("ou_Name"), Group.Name + QStringLiteral(" - "), false);
    }
    ds.ClearModified();
  } catch (...) {
    DynCDS->Cancel();
    throw;
  }
}

void TWOrgUnitTreeBaseCDSFrame::DynCDSAfterAutoApply(TOrvaCDS*, bool AfterDelete) {
  TWOrgUnitTreeFrame* tree = GetTreeFrame();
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
  tree->RefreshItemNode(groupNode, ds.GetFieldInt(QStringLiteral("ou_Key")), ds.GetFieldStr(QStringLiteral("ou_Code")),
                        ds.GetFieldStr(QStringLiteral("ou_Name")), ds.GetFieldInt(QStringLiteral("ou_CDC")),
                        ds.GetFieldInt(QStringLiteral("ou_Num")), false, 0);
}

void TWOrgUnitTreeBaseCDSFrame::btn_RefreshClick(TObject*) {
  applyGroupFilter();
  RefreshData(true);
  if (TWOrgUnitTreeFrame* tree = GetTreeFrame())
    if (TItemNode* node = tree->FindItemNode(Group.Key, Group.Level))
      tree->ReloadChildren(node);
}

void TWOrgUnitTreeBaseCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool plain = !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)));
  if (plain && key == 45 && ClickBarButton(tb_Master, btn_Insert)) {  // Ins
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

// ---- the row's dialog ----

TWOrgUnitTreeDlgFrame::TWOrgUnitTreeDlgFrame(TWOrgUnitTreeBaseCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, ouFormDef(WOrgUnitTreeDlgFormKind), nullptr, nullptr, -1) {}

void TWOrgUnitTreeDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  const bool fullUse = ouScreenApp().IsSWFullUse(kOUPayrollSW);
  for (TToolButton* b : {btn_Insert, btn_Delete})
    if (b)
      b->SetEnabled(fullUse);
}

bool TWOrgUnitTreeDlgFrame::CanClose() {
  TOrvaCDS* ds = GetMstCDS();
  const bool editing = ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
  if ((GetHostFormState() & (1u << fsModal)) && editing && GetModalResult() == mrCancel) {
    ds->Cancel();
    if (ds->AutoApply)
      ds->CancelUpdates();
  }
  return TMstDlgFrame::CanClose();
}

// ---- the drop dialog ----

void TWOrgUnitDropDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 360, 170);
  SetCaption(u("جابجايي يا كپي واحدهاي سازماني"));
  rg_OpKind = PlaceControl<TRadioGroup>(this, this, "rg_OpKind", 10, 10, 340, 76);
  rg_OpKind->SetCaption(u(" نوع عمليات "));
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->OnClick = [this](TObject* s) { rg_OpKindClick(s); };
  cb_CopyChildren =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyChildren", "واحدهاي زيرگروه نيز كپي شوند", 20, 96, 320);
  AddOkCancel(this, 360, 170, btn_OK, btn_Cancel);
}

void TWOrgUnitDropDlg::Prepare(int count, const TWOrgUnitDropChoice& choice) {
  rg_OpKind->Items()->SetString(0, Format(u("جابجا كردن %d واحد به اين گروه"), {count}));
  rg_OpKind->Items()->SetString(1, Format(u("كپي %d واحد در اين گروه"), {count}));
  rg_OpKind->SetItemIndex(choice.Copy ? 1 : 0);
  cb_CopyChildren->SetChecked(choice.WithChildren);
  rg_OpKindClick(rg_OpKind);
}

void TWOrgUnitDropDlg::rg_OpKindClick(TObject*) { cb_CopyChildren->SetEnabled(rg_OpKind->ItemIndex() == 1); }

TWOrgUnitDropChoice TWOrgUnitDropDlg::Answers() const {
  return {rg_OpKind->ItemIndex() == 1, cb_CopyChildren->Checked()};
}

bool TWOrgUnitDropDlg::Execute(int count, bool& copy, bool& withChildren) {
  return RunDialog<TWOrgUnitDropDlg>(
      [&](TWOrgUnitDropDlg* d) {
        d->Prepare(count, {copy, withChildren});
      },
      [&](TWOrgUnitDropDlg* d) {
        const TWOrgUnitDropChoice c = d->Answers();
        copy = c.Copy;
        withChildren = c.WithChildren;
      });
}

// ---- the screen ----

const TTreeScreenTexts TWOrgUnitTreeScreenKind::Texts = {
    "درخت واحدهاي سازماني",
    "احضار فهرست واحدهاي زيرگروه واحد تحت مکان نما (F11)",
    "انتقال مكاننماي فهرست به واحد فعلي درخت",
    "انتقال مكاننماي درخت به واحد فعلي فهرست",
    "جستجو در اسامي واحدهاي سازماني (Ctrl+Alt+F)",
    "جستجو و جايگزيني",
    SWOUNoChildren,
    true,
    true,
    SWOUsDeleteConfirm,
    SWOUsDeleteProgress,
    SWOUDeleteFailed,
};

int CountWOrgUnitsBelow(const QString& code) {
  return WOrgUnitsScalar(QStringLiteral("Count(ou_Key) from _WOrgUnits where ou_Code like ? escape '!'"),
                         {EscapeLikeText(code) + QLatin1Char('%')}) -
         1;
}

TWOrgUnitTreeCDSFrame::TWOrgUnitTreeCDSFrame(TParentForm* mainForm)
    : TTreeScreenFrame(mainForm, WOrgUnitTreeFormKind) {}

QStringList TWOrgUnitTreeCDSFrame::DfmResources() const {
  return TWOrgUnitTreeBaseCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/worgunits/TWOrgUnitTreeCDSFrame.dfm"));
}

void TWOrgUnitTreeCDSFrame::DoCreate() {
  TTreeScreenFrame::DoCreate();
  if (DesignInstance)
    return;
  PrintKind = WOUPrnTree;
  // Only full use of payroll edits the tree.
  if (!ouScreenApp().IsSWFullUse(kOUPayrollSW)) {
    TreeFrame->trv_Main->SetPopupMenu(nullptr);
    TreeFrame->trv_Main->SetDragMode(dmManual);
    dbg_OrgUnits->OnDragOver = nullptr;
    dbg_OrgUnits->OnDragDrop = nullptr;
  }
  // Cancel drops the row being edited or added, without a question.
  btn_CancelUpdates->OnClick = [this](TObject*) {
    if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)
      DynCDS->Cancel();
  };
  // The view button shows the current unit's summary.
  if (btn_View)
    btn_View->OnClick = [this](TObject*) {
      if (DynCDS->Active() && !DynCDS->IsEmpty())
        if (const int key = DynCDS->GetFieldInt(QStringLiteral("ou_Key")); key > 0)
          TWOrgUnitInfoDlg::ShowInfo(key);
    };
}

TPrnTemplate* TWOrgUnitTreeCDSFrame::CreatePrnTemplate() { return Create<TWOrgUnitTreePrnTmpl>(nullptr, PrintKind); }

TZpdPrintDlg* TWOrgUnitTreeCDSFrame::CreatePrnDlg() { return Create<TWOrgUnitsTreePrnDlg>(nullptr, PrintKind); }

void TWOrgUnitTreeCDSFrame::mi_PrintClick(TObject* Sender) {
  // 1 the tree (the button too), 0 the list.
  if (Sender == mi_PrintTree || Sender == btn_Print)
    PrintKind = 1;
  else if (Sender == mi_PrintList)
    PrintKind = 0;
  else
    return;
  btn_PrintClick(Sender);
}

void TWOrgUnitTreeCDSFrame::JumpAndEdit(const QString& code) {
  ProcessMessages();
  LocateCode(code);
}

// ---- move or copy ----

void TWOrgUnitTreeCDSFrame::DropOnList() {
  if (!CanDropOnList())
    return;
  const std::vector<TItemNode*> nodes = SelectedNodes();
  if (nodes.empty())
    return;
  TWOrgUnitDropChoice& choice = ouDropChoice();
  bool copy = choice.Copy, children = choice.WithChildren;
  if (!TWOrgUnitDropDlg::Execute(int(nodes.size()), copy, children))
    return;
  choice = {copy, children};
  MoveOrCopyNodes(nodes, choice);
}

void TWOrgUnitTreeCDSFrame::MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TWOrgUnitDropChoice& choice) {
  ouScreenApp().RequireRight(choice.Copy ? FacWOrgUnitCopy : FacWOrgUnitMove);
  // The first level as the target is sent as -1.
  const int target = Group.Key > 0 ? Group.Key : -1;
  const TWOrgUnitGroup group = Group;
  TWOrgUnitsDD_DM& dm = WOrgUnitsDD();
  RunNodeLoop(
      Format(u(choice.Copy ? SWOUCopyProgress : SWOUMoveProgress), {int(nodes.size())}), nodes,
      [&](TItemNode* node) {
        if (choice.Copy) {
          dm.CopyUnit(node->ItemKey, target, choice.WithChildren);
          node->Copied = true;
        } else {
          dm.MoveUnit(node->ItemKey, target);
          node->Moved = true;
        }
      },
      [&](TItemNode* node, const QString& error) {
        return Format(u(choice.Copy ? SWOUCopyFailed : SWOUMoveFailed),
                      {error, node->Code, node->Num, node->Name, group.Code, group.Name, group.ChildDigitCount});
      });
}

// ---- renumbering ----

void TWOrgUnitTreeCDSFrame::RenumChildren() {
  const std::vector<TItemNode*> nodes = SelectedNodes();
  TItemNode* node = nodes.size() == 1 ? nodes.front() : nullptr;
  if (!node || node->ChildDigitCount <= 0)
    return;
  TAccCltApp& a = ouScreenApp();
  a.RequireRight(FacWOrgUnitsRenum);
  node->Expand(false);
  if (node->Count() == 0)
    return;
  ShowGroup(node);
  int start = static_cast<TItemNode*>(node->Item(0))->Num;
  int below = 0;
  {
    TWOUBusyCursor busy;
    below = node->ItemKey > 0 ? CountWOrgUnitsBelow(node->Code) : CountWOrgUnitsBelow(QString()) + 1;
  }
  if (!ExecRenumTreeDlg(u("واحد سازماني"), u("واحدهاي سازماني"), u("واحدهاي سازماني"), node->Text(),
                        node->ChildDigitCount, node->Count(), below, start))
    return;
  {
    TWOUBusyCursor busy;
    a.RenumberChildren(WOrgUnitRules::RenumOrgUnitsReqNo, node->ItemKey, start);
  }
  btn_RefreshClick(this);
}

// ---- replacing text in names ----

void TWOrgUnitTreeCDSFrame::ReplaceInNames() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  ouScreenApp().RequireRight(FacWOrgUnitEdit);
  TNameReplaceJob job;
  job.ConfirmText = SWOUReplaceConfirm;
  job.FailedText = SWOUReplaceFailed;
  runNameReplace(job, ouReplaceOptions());
}

// ---- the pop-up menu ----

void TWOrgUnitTreeCDSFrame::menu_TreeViewPopup(TObject*) {
  TItemNode* node = TreeFrame->SelectedNode();
  const std::vector<TItemNode*> nodes = SelectedNodes();
  mi_Drop->SetEnabled(CanDropOnList());
  mi_Delete->SetEnabled(node && node->ItemKey > 0);
  mi_RenumChildren->SetEnabled(nodes.size() == 1 && nodes.front()->ChildDigitCount > 0);
}

// ---- show routine ----

TWOrgUnitTreeCDSFrame* TWOrgUnitTreeCDSFrame::OpenWOrgUnitTree(TParentForm* mainForm, const QString& code) {
  TWOrgUnitTreeCDSFrame* screen = nullptr;
  if (mainForm)
    screen = dynamic_cast<TWOrgUnitTreeCDSFrame*>(mainForm->FindFrame(&TWOrgUnitTreeCDSFrame::StaticClassInfo(), {}));
  if (screen) {
    mainForm->ShowFrame(screen);
  } else {
    ouScreenApp().RequireRight(FacWOrgUnits);
    screen = Create<TWOrgUnitTreeCDSFrame>(mainForm);
    try {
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
    // Pending paints and focus changes run before the jump.
    ProcessMessages();
    screen->LocateCode(code);
  }
  return screen;
}

// ---- the chooser's record dialog ----

TWOrgUnitTreeDlgMstCDSFrame::TWOrgUnitTreeDlgMstCDSFrame(TWOrgUnitTreeFrame* tree, TItemNode* node)
    : TWOrgUnitTreeBaseCDSFrame(nullptr, ouFormDef(WOrgUnitTreeDlgFormKind)), tree_(tree), node_(node) {}

void TWOrgUnitTreeDlgMstCDSFrame::DoCreate() {
  TWOrgUnitTreeBaseCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  if (TItemNode* group = node_ ? node_ : tree_ ? tree_->RootNode() : nullptr)
    ShowGroup(group);
}

void TWOrgUnitTreeDlgMstCDSFrame::EditUnit(TWOrgUnitTreeFrame* tree, bool add) {
  ouScreenApp().RequireRight(FacWOrgUnits);
  TItemNode* selected = tree->SelectedNode();
  if (!selected)
    selected = tree->RootNode();
  TItemNode* group = selected;
  if (add) {
    if (selected->ChildDigitCount <= 0)
      Abort();
  } else if (selected->ItemKey > 0) {
    group = static_cast<TItemNode*>(selected->Parent());
  }
  auto* list = Create<TWOrgUnitTreeDlgMstCDSFrame>(tree, group);
  TFreeOnExit<TWOrgUnitTreeDlgMstCDSFrame> guard(list);
  if (add)
    list->btn_InsertClick(list->btn_Insert);
  else if (selected->ItemKey > 0)
    list->LocateUnit(selected->ItemKey);
  list->ShowModalFrame();
}
