/*
 * Runs the screen that edits the organisation-unit tree, plus the modal list that a unit chooser
 * opens over its own tree. Both lists share a base that fills a new row from the current group.
 * Bulk commands start from the nodes selected in the tree: they check the right, ask the user, and
 * then send requests through the data module or the application. The drop choice and the replace
 * options live in function statics, so they outlast a single screen.
 */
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

// The template's bodies come from TreeScreenFrameImpl.h; instantiating it here gives them one home
// for this screen kind.
template class TTreeScreenFrame<TWOrgUnitTreeScreenKind>;

// Kept outside any namespace because Q_INIT_RESOURCE does not work inside one.
static void initWOrgUnitFormResources() { Q_INIT_RESOURCE(worgunits); }

VIVUR_DEFINE_CLASS(TWOrgUnitTreeBaseCDSFrame, TCodeTreeListFrame, nullptr,
                   [](TClassBuilder<TWOrgUnitTreeBaseCDSFrame>& b) {
                     b.MemberField("dbg_OrgUnits", &TWOrgUnitTreeBaseCDSFrame::dbg_OrgUnits);
                   })
VIVUR_DEFINE_CLASS(TWOrgUnitTreeDlgFrame, TCodeTreeDlgFrame, nullptr, [](TClassBuilder<TWOrgUnitTreeDlgFrame>&) {})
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
  // The list's constructor calls this function while initialising its base, so the form resources
  // are registered before any list frame exists. call_once keeps it to a single registration.
  std::call_once(once, initWOrgUnitFormResources);
  return WOrgUnitsDD().dd_WOrgUnits;
}

// Gives -1 when there is no application or its settings are not loaded.
int ouFormDef(int kind) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetFormDefNum(kind) : -1;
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

namespace {

// The entries are positional, so their order must follow TCodeTreeListSpec. The last one is a bit
// mask of software kinds: 1 shifted by 4 gives 16, the payroll bit alone.
const TCodeTreeListSpec kOUListSpec{"ou", FacWOrgUnitInsert, 0, FacWOrgUnitEdit,   0, FacWOrgUnitDelete, 0,
                                    0,    SWOUDeleteConfirm, 0, 1u << kOUPayrollSW};

}  // namespace

TWOrgUnitTreeBaseCDSFrame::TWOrgUnitTreeBaseCDSFrame(TParentForm* mainForm, int formDef)
    : TCodeTreeListFrame(mainForm, ouTreeDef(), formDef, kOUListSpec) {}

QStringList TWOrgUnitTreeBaseCDSFrame::DfmResources() const {
  return TCodeTreeListFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/worgunits/TWOrgUnitTreeBaseCDSFrame.dfm"));
}

TBaseTreeFrame* TWOrgUnitTreeBaseCDSFrame::TreePanel() { return GetTreeFrame(); }

QVariant TWOrgUnitTreeBaseCDSFrame::GetReportVariable(int number) {
  // Starts invalid, and stays so for a number that gets no value; GetWOrgUnitVData relies on this
  // to tell "no value" from a real one.
  QVariant value;
  GetVirtualValue(number, value);
  return value;
}

// Writes to value only when there is something to give, so a value the caller already holds is
// left alone.
void TWOrgUnitTreeBaseCDSFrame::GetWOrgUnitVData(const TDataDef*, int contentId, QVariant& value) {
  if (QVariant v = GetReportVariable(contentId); v.isValid())
    value = v;
}

void TWOrgUnitTreeBaseCDSFrame::FillNewRow() {
  TOrvaCDS& ds = *DynCDS;
  // The defaults are those of the new unit's own level, one below its group: under a unit of level
  // 2 they are the ones for level 3. They apply on the first level too, which is why they are set
  // before the return below.
  const TLevelDefaults shape = ouScreenApp().SysInf().GetOULevelDefaults(Group.Level + 1);
  ds.ForceFieldInt(QStringLiteral("ou_CDC"), shape.DigitCount, false);
  ds.ForceFieldBool(QStringLiteral("ou_DCC"), shape.DashChildrenCode, false);
  if (Group.Key <= 0)
    return;
  // Under a unit: its default department and its name as a prefix.
  if (TWOrgUnitTreeFrame* tree = GetTreeFrame())
    if (const int dept = tree->GetDefDept(Group.Key); dept > 0)
      ds.ForceFieldInt(QStringLiteral("ou_DefDept"), dept, false);
  // Leaves the user to type only the last part: under a unit named Finance the new name starts as
  // "Finance - ".
  ds.ForceFieldStr(QStringLiteral("ou_Name"), Group.Name + QStringLiteral(" - "), false);
}

// ---- the row's dialog ----

TWOrgUnitTreeDlgFrame::TWOrgUnitTreeDlgFrame(TWOrgUnitTreeBaseCDSFrame* list)
    : TCodeTreeDlgFrame(list, WOrgUnitTreeDlgFormKind) {}

// ---- the drop dialog ----

void TWOrgUnitDropDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 360, 170);
  SetCaption(u("جابجايي يا كپي واحدهاي سازماني"));
  rg_OpKind = PlaceControl<TRadioGroup>(this, this, "rg_OpKind", 10, 10, 340, 76);
  rg_OpKind->SetCaption(u(" نوع عمليات "));
  // Two empty entries hold the places that Prepare overwrites by index, once the number of units
  // is known.
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->OnClick = [this](TObject* s) { rg_OpKindClick(s); };
  cb_CopyChildren =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyChildren", "واحدهاي زيرگروه نيز كپي شوند", 20, 96, 320);
  AddOkCancel(this, 360, 170, btn_OK, btn_Cancel);
}

// Index 0 is the move and 1 the copy; rg_OpKindClick and Answers depend on the same order. The
// closing call sets the check box's enabled state for the initial choice, whether or not setting
// the index raised a click.
void TWOrgUnitDropDlg::Prepare(int count, const TWOrgUnitDropChoice& choice) {
  rg_OpKind->Items()->SetString(0, Format(u("جابجا كردن %d واحد به اين گروه"), {count}));
  rg_OpKind->Items()->SetString(1, Format(u("كپي %d واحد در اين گروه"), {count}));
  rg_OpKind->SetItemIndex(choice.Copy ? 1 : 0);
  cb_CopyChildren->SetChecked(choice.WithChildren);
  rg_OpKindClick(rg_OpKind);
}

void TWOrgUnitDropDlg::rg_OpKindClick(TObject*) { cb_CopyChildren->SetEnabled(rg_OpKind->ItemIndex() == 1); }

// A move still returns the tick of the disabled check box. MoveOrCopyNodes reads it only for a
// copy, so the last answer about children survives a move in between.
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

// The unit's own code matches its prefix too, hence the minus 1: with three units below 1/05 the
// query finds 4 and the result is 3. An empty code matches all units with no own row among them,
// so a caller asking for the whole tree must add the 1 back.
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
    // Takes away the tree's menu and automatic dragging, and the grid's drop handlers as well, so
    // that neither end of a drag stays active.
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
      // The key must be above 0 because ShowInfo takes 0 as a request to choose a unit by tree.
      if (DynCDS->Active() && !DynCDS->IsEmpty())
        if (const int key = DynCDS->GetFieldInt(QStringLiteral("ou_Key")); key > 0)
          TWOrgUnitInfoDlg::ShowInfo(key);
    };
}

// PrintKind is read at the moment the template or the print dialog is created, so it has to be set
// first; mi_PrintClick does so before it calls btn_PrintClick.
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
  // A reference to the kept choice. The dialog works on copies, so cancelling leaves the kept
  // answers as they were, while OK stores them before the run starts and a failing run does not
  // lose them.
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
  // A copy, so that the failure text names the group the units were dropped on even if the list
  // moves to another one during the run.
  const TCodeTreeGroup group = Group;
  TWOrgUnitsDD_DM& dm = WOrgUnitsDD();
  RunNodeLoop(
      Format(u(choice.Copy ? SWOUCopyProgress : SWOUMoveProgress), {int(nodes.size())}), nodes,
      [&](TItemNode* node) {
        // The node is marked only after its request returns; one that raises stays unmarked, and
        // its error goes into the text built below.
        if (choice.Copy) {
          dm.CopyUnit(node->ItemKey, target, choice.WithChildren);
          node->Copied = true;
        } else {
          dm.MoveUnit(node->ItemKey, target);
          node->Moved = true;
        }
      },
      [&](TItemNode* node, const QString& error) {
        // The arguments follow the placeholders of both failure texts: error, source code, number
        // and name, then the target's code, name and digit count. Changing one text's order means
        // changing all three places.
        return Format(u(choice.Copy ? SWOUCopyFailed : SWOUMoveFailed),
                      {error, node->Code, node->Num, node->Name, group.Code, group.Name, group.ChildDigitCount});
      });
}

// ---- renumbering ----

void TWOrgUnitTreeCDSFrame::RenumChildren() {
  const std::vector<TItemNode*> nodes = SelectedNodes();
  // Exactly one node must be selected, and it must allow children; otherwise the command does
  // nothing.
  TItemNode* node = nodes.size() == 1 ? nodes.front() : nullptr;
  if (!node || node->ChildDigitCount <= 0)
    return;
  TAccCltApp& a = ouScreenApp();
  a.RequireRight(FacWOrgUnitsRenum);
  // Expanded first, one level only, because Count and Item below look at the node's children in
  // the tree.
  node->Expand(false);
  if (node->Count() == 0)
    return;
  ShowGroup(node);
  // The number offered as the start is that of the first child. Children are read in number order,
  // so for 3, 4 and 7 it is 3.
  int start = static_cast<TItemNode*>(node->Item(0))->Num;
  int below = 0;
  {
    TWOUBusyCursor busy;
    // The count covers the whole subtree, not just the direct children. For the root the added 1
    // undoes the subtraction: with 40 units in all, 40 - 1 + 1 = 40.
    below = node->ItemKey > 0 ? CountWOrgUnitsBelow(node->Code) : CountWOrgUnitsBelow(QString()) + 1;
  }
  if (!ExecRenumTreeDlg(u("واحد سازماني"), u("واحدهاي سازماني"), u("واحدهاي سازماني"), node->Text(),
                        node->ChildDigitCount, node->Count(), below, start))
    return;
  {
    TWOUBusyCursor busy;
    a.RenumberChildren(WOrgUnitRules::RenumOrgUnitsReqNo, node->ItemKey, start);
  }
  // The renumbering ran on the server, so the screen must be read again to show the new codes.
  btn_RefreshClick(this);
}

// ---- replacing text in names ----

void TWOrgUnitTreeCDSFrame::ReplaceInNames() {
  // An unopened or empty list is left quietly, before the right is checked.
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
  // The root has no positive key and so cannot be deleted.
  mi_Delete->SetEnabled(node && node->ItemKey > 0);
  // The same test as at the start of RenumChildren; a group that turns out to have no children is
  // caught there after expanding.
  mi_RenumChildren->SetEnabled(nodes.size() == 1 && nodes.front()->ChildDigitCount > 0);
}

// ---- show routine ----

TWOrgUnitTreeCDSFrame* TWOrgUnitTreeCDSFrame::OpenWOrgUnitTree(TParentForm* mainForm, const QString& code) {
  return OpenTreeScreen<TWOrgUnitTreeCDSFrame>(mainForm, FacWOrgUnits, code);
}

// ---- the chooser's record dialog ----

TWOrgUnitTreeDlgMstCDSFrame::TWOrgUnitTreeDlgMstCDSFrame(TWOrgUnitTreeFrame* tree, TItemNode* node)
    : TWOrgUnitTreeBaseCDSFrame(nullptr, ouFormDef(WOrgUnitTreeDlgFormKind)), tree_(tree), node_(node) {}

void TWOrgUnitTreeDlgMstCDSFrame::DoCreate() {
  TWOrgUnitTreeBaseCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  // Without a node the tree's root is listed; without a tree as well, no group is shown.
  if (TItemNode* group = node_ ? node_ : tree_ ? tree_->RootNode() : nullptr)
    ShowGroup(group);
}

// With 1/05 selected, adding lists the children of 1/05 and starts a new row, while editing lists
// the children of 1 and moves to 1/05. With the root selected, or nothing, editing just lists the
// first level.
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
    // A unit is edited among its siblings, so the group is its parent; for a first-level unit that
    // is the root node.
    group = static_cast<TItemNode*>(selected->Parent());
  }
  auto* list = Create<TWOrgUnitTreeDlgMstCDSFrame>(tree, group);
  // Frees the list after the modal window closes, and also when inserting or locating raises.
  TFreeOnExit<TWOrgUnitTreeDlgMstCDSFrame> guard(list);
  if (add)
    list->btn_InsertClick(list->btn_Insert);
  else if (selected->ItemKey > 0)
    list->LocateUnit(selected->ItemKey);
  list->ShowModalFrame();
}
