/*
 * Builds the full account tree screen on top of the account list: printing, moving or copying
 * nodes, and commands that change a whole subgroup on the server. Most commands take the same
 * path: check the selected node, require the right, ask the user, call the application, then
 * refresh list and tree through btn_RefreshClick. The order matters, since a refusal or a
 * cancelled dialog must come before the server call. The show routines open the screen or reuse an
 * open one, and EditAccFromTree runs the same list as a modal dialog for a picker's tree.
 */
#include "accounting/accounts/ui/AccTreeCDSFrame.h"

#include "accounting/accounts/ui/AccAuxCDSFrame.h"
#include "accounting/accounts/ui/AccTreeCmds.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/SelectAccTagsByPatDlg.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/accounts/ui/TreeMDPrnTmpl.h"
#include "accounting/accounts/ui/TreePrnTmpl.h"
#include "client/NameSearch.h"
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
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/RenumTreeDlg.h"
#include "ui/framework/WaitForm.h"

VIVUR_DEFINE_CLASS(TAccTreeDlgFrame, TTreeListDlgFrame, nullptr, [](TClassBuilder<TAccTreeDlgFrame>& b) {
  b.MemberField("btn_DetRel", &TAccTreeDlgFrame::btn_DetRel);
})

VIVUR_DEFINE_CLASS(TAccTreeCDSFrame, TAccTreeBaseCDSFrame, nullptr, [](TClassBuilder<TAccTreeCDSFrame>& b) {
  using F = TAccTreeCDSFrame;
  b.MemberField("pnl_Acc", &F::pnl_Acc);
  PublishTreeScreenParts(b);
  // The menu items share one type, so one loop binds them; each string has to match the
  // component's name in the form resource.
  for (auto [name, field] : {std::pair{"mi_PrintTree", &F::mi_PrintTree},
                             {"mi_PrintMain", &F::mi_PrintMain},
                             {"mi_PrintLevel", &F::mi_PrintLevel},
                             {"mi_PrintLeaf", &F::mi_PrintLeaf},
                             {"mi_PrintG2", &F::mi_PrintG2},
                             {"mi_PrintG3", &F::mi_PrintG3},
                             {"mi_DetToAcc", &F::mi_DetToAcc},
                             {"mi_SetTags", &F::mi_SetTags}})
    b.MemberField(name, field);
  b.Method("mi_PrintClick", &F::mi_PrintClick);
  b.Method("mi_CopyInfClick", &F::mi_CopyInfClick);
  b.Method("mi_SetDeptClick", &F::mi_SetDeptClick);
  b.Method("mi_DetToAccClick", &F::mi_DetToAccClick);
  b.Method("mi_RenumChildrenClick", &F::mi_RenumChildrenClick);
  b.Method("mi_SetTagsClick", &F::mi_SetTagsClick);
  b.Method("menu_TreeViewPopup", &F::menu_TreeViewPopup);
})

namespace {

// Facilities of the tree screen's commands.
enum : int {
  // The values from 144 to 163 repeat those in the base list's source, which keeps its own in an
  // unnamed namespace. A change there has to be made here too.
  AtcfFacAccTree = 141,
  AtcfFacEditAcc = 144,
  AtcfFacEditGeneralAcc = 145,
  AtcfFacRenameAcc = 150,
  AtcfFacFreeAccNew = 152,
  AtcfFacFreeGeneralAccNew = 153,
  AtcfFacOtherDeptAcc = 162,
  AtcfFacOtherDeptGeneralAcc = 163,
  FacMoveAcc = 274,
  FacCopyAcc = 275,
  FacDeleteAccs = 276,
  FacSetAccDept = 277,
  FacCopyAccInf = 278,
  FacDetsToAcc = 296,
  FacRenumAccs = 843,
  FacSetAccTags = 1242
};

// Options kept for the run of the program.
TTreeDropOptions& dropOptions() {
  // Handed out by reference, so what the dialog writes into it is what the next drop starts with.
  static TTreeDropOptions o;
  return o;
}
TTreeCopyInfOptions& copyInfOptions() {
  static TTreeCopyInfOptions o;
  return o;
}
TReplaceOptions& replaceOptions() {
  static TReplaceOptions o;
  return o;
}

}  // namespace

// Kinds 4 and 5 have column sets of their own; 0 to 3, and any other number, share the tree's set.
int AccTreePrintColumnSetKind(int printKind) {
  return printKind == 4 ? AccMDPrnKind : printKind == 5 ? AccMDDPrnKind : AccTreePrnKind;
}

// ---- the dialog ----

TAccTreeDlgFrame::TAccTreeDlgFrame(TAccTreeBaseCDSFrame* list) : TTreeListDlgFrame(list, AccTreeDlgFormKind) {}

void TAccTreeDlgFrame::DoCreate() {
  TTreeListDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  btn_Jump->SetHint(u("پرش به حساب دلخواه (Ctrl+G)"));
  btn_Delete->SetHint(u("حذف حساب"));
  btn_Insert->SetHint(u("تعريف حساب جديد"));
  // Gives null when the master frame is of another type, which is why the click handler below
  // tests list before using it.
  auto* list = dynamic_cast<TAccTreeBaseCDSFrame*>(MasterFrame);
  // The dialog's button calls the list's own handler, so a new account is posted after the same
  // question wherever the command is started.
  setUpDialog(u("تعريف ارتباط حساب با تفصيليها (Ctrl+R)"), 10, [list](TObject* s) {
    if (list)
      list->btn_DetRelClick(s);
  });
  // Taken over only after setUpDialog has run. The screen reaches the button through this name
  // when it makes it visible.
  btn_DetRel = extra_;
}

// ---- the screen ----

const TTreeScreenTexts TAccTreeScreenKind::Texts = {
    "درخت حسابها",
    "احضار فهرست حسابهاي زيرگروه حساب تحت مکان نما (F11)",
    "انتقال مكاننماي فهرست به حساب فعلي درخت",
    "انتقال مكاننماي درخت به حساب فعلي فهرست",
    "جستجو در اسامي حسابها (Ctrl+Alt+F)",
    "جستجو و جايگزيني در نام حساب",
    SAccNoChildren,
    false,
    false,
    SAccsDeleteConfirm,
    SAccsDeleteProgress,
    SAccDeleteFailed,
};

TAccTreeCDSFrame::TAccTreeCDSFrame(TParentForm* mainForm) : TTreeScreenFrame(mainForm, AccTreeFormKind) {
  initAccountsFormResources();
}

QStringList TAccTreeCDSFrame::DfmResources() const {
  return TAccTreeBaseCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TAccTreeCDSFrame.dfm"));
}

// The base step comes first because the buttons, menu items and dialog used below must exist by
// then. A design instance stops before any of them is touched.
void TAccTreeCDSFrame::DoCreate() {
  TTreeScreenFrame::DoCreate();
  if (DesignInstance)
    return;
  sep_ChangeLevel->SetVisible(true);
  DlgFrame->btn_DetRel->SetVisible(true);
  for (TMenuItem* mi : {mi_DetToAcc, mi_SetDept, mi_SetTags})
    mi->SetVisible(true);
  btn_EditByDlg->SetHint(u("اصلاح حساب تحت مكان نما با محاوره (Shift+Enter)"));
  btn_View->SetHint(u("يادداشت و شرحهاي استاندارد حساب (Ctrl+Alt+F7)"));
  // Replaces the view command with the notes of the current account. A closed or empty list has no
  // current account, so the click does nothing.
  btn_View->OnClick = [this](TObject*) {
    if (DynCDS->Active() && !DynCDS->IsEmpty())
      ShowAccAux(DynCDS->GetFieldInt(QStringLiteral("acc_Key")));
  };
  btn_Insert->SetHint(u("تعريف حساب جديد (Ins)"));
  btn_Delete->SetHint(u("حذف حساب تحت مكان نما (Ctrl+Del)"));
  btn_DetRel->SetHint(u("تعريف ارتباط حساب با تفصيليها (Ctrl+R)"));
}

// ---- prints ----

void TAccTreeCDSFrame::mi_PrintClick(TObject* Sender) {
  // The position in this array is the print kind: mi_PrintLevel gives 2 and mi_PrintG2 gives 4.
  // Reordering it would pair the items with the wrong templates and column sets.
  const TMenuItem* items[] = {mi_PrintTree, mi_PrintMain, mi_PrintLevel, mi_PrintLeaf, mi_PrintG2, mi_PrintG3};
  // A sender that isn't one of the six items prints as kind 0.
  PrintKind = 0;
  for (int k = 0; k < 6; ++k)
    if (Sender == items[k])
      PrintKind = k;
  // Called last, because CreatePrnTemplate and CreatePrnDlg read PrintKind.
  btn_PrintClick(Sender);
}

TPrnTemplate* TAccTreeCDSFrame::CreatePrnTemplate() {
  TAccCltApp& a = RequireAccApp();
  return CreateTreeListPrnTmpl(true, PrintKind, a.GetSettings()->GetMDDef(AccTreePrintColumnSetKind(PrintKind)));
}

TZpdPrintDlg* TAccTreeCDSFrame::CreatePrnDlg() { return CreateTreeListPrnDlg(true, PrintKind); }

// ---- move or copy ----

void TAccTreeCDSFrame::DropOnList() {
  // The move or copy acts on the server directly, so it isn't offered while the list holds its
  // changes back from being applied at once.
  if (!DynCDS->AutoApply) {
    ShowMessageDlg(u(SAccDropNeedsAutoApply), mtInformation, MsgBtn(mbOK));
    return;
  }
  // Collected before the dialog opens, so the number it shows and the nodes then handled are the
  // same.
  const std::vector<TItemNode*> nodes = SelectedNodes();
  TTreeDropOptions& options = dropOptions();
  if (!AskAccDropOptions(int(nodes.size()), options))
    return;
  MoveOrCopyNodes(nodes, options);
}

// Takes the options ready-made and asks nothing itself, so it can also run without the dialog. The
// target is always the group shown in the list.
void TAccTreeCDSFrame::MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TTreeDropOptions& options) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(options.Copy ? FacCopyAcc : FacMoveAcc);
  // The loop gets two functions: one handles a single node, the other turns an error into a text
  // naming both the node and the target group.
  RunNodeLoop(
      Format(u(options.Copy ? SAccCopyProgress : SAccMoveProgress), {int(nodes.size())}), nodes,
      [&](TItemNode* node) {
        if (options.Copy) {
          a.CopyAcc(node->ItemKey, Group.Key, options.CopyChildren, options.CopyDeptInf, options.CopyStdDescs,
                    options.CopyDetRel);
          // Set after the server call, so a node whose copy threw stays unmarked. The same holds
          // for Moved below.
          node->Copied = true;
        } else {
          a.ChangeAccParent(node->ItemKey, Group.Key);
          node->Moved = true;
        }
      },
      [&](TItemNode* node, const QString& error) {
        return Format(u(options.Copy ? SAccCopyFailed : SAccMoveFailed),
                      {error, node->Code, node->Num, node->Name, Group.Code, Group.Name, Group.ChildDigitCount});
      });
}

// ---- delete ----

void TAccTreeScreenKind::Delete(int key) { RequireAccApp().DeleteAcc(key); }

// ---- copy of information, department ----

void TAccTreeCDSFrame::mi_CopyInfClick(TObject*) { CopyInfToChildren(); }

void TAccTreeCDSFrame::CopyInfToChildren() {
  TItemNode* node = singleSelected();
  // The root has no positive key and isn't an account, so it can't be the source.
  if (!node || node->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacCopyAccInf);
  // Brings the list to the tree's node before the question, so the user sees the accounts
  // concerned.
  ListFollowTree();
  TTreeCopyInfOptions& o = copyInfOptions();
  if (!AskAccCopyInfOptions(node->Code, node->Name, o))
    return;
  SetTempCursor(crHourGlass);
  a.CopyAccInfToChildren(node->ItemKey, o.Unit, o.Curr, o.CtrlInf, o.OtherInf, o.DetRel);
  // Reloads both sides, since the server has changed rows that the list and the tree still hold in
  // their old form.
  btn_RefreshClick(this);
}

void TAccTreeCDSFrame::mi_SetDeptClick(TObject*) { SetDeptOfSubgroup(); }

void TAccTreeCDSFrame::SetDeptOfSubgroup() {
  TItemNode* node = singleSelected();
  if (!node || node->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacSetAccDept);
  ListFollowTree();
  int dept = 0;
  // The dialog starts from the node's own flag, but the node doesn't carry its department, so that
  // starts at 0.
  bool deptFree = node->DeptFree;
  if (!AskDeptInf(node->Code, node->Name, dept, deptFree, false))
    return;
  SetTempCursor(crHourGlass);
  a.SetAccDeptInf(node->ItemKey, deptFree, dept);
  // Done only after the server has accepted the change. The refresh reloads the children of the
  // group in the list, whereas this covers the node itself and its subtree.
  SetNodeDeptFree(node, deptFree);
  btn_RefreshClick(this);
}

void TAccTreeCDSFrame::SetNodeDeptFree(TItemNode* node, bool deptFree) { SetSubtreeDeptFree(node, deptFree); }

// ---- pattern and tags ----

void TAccTreeCDSFrame::mi_SetTagsClick(TObject*) { SetPatternAndTags(); }

// Unlike most commands here it accepts several selected nodes and changes them in one request.
void TAccTreeCDSFrame::SetPatternAndTags() {
  TItemNode* first = TreeFrame->SelectedNode();
  if (!first || first->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacSetAccTags);
  int patCode = 0;
  if (!a.SelectAccGovPat(patCode))
    return;
  // The selection gives the pattern's code, while the request needs its key, so the code is looked
  // up first. A code with no row ends the command quietly.
  a.OpenReqSQL(QStringLiteral("ap_Key from _AccGovPats where ap_Code = ?"), {patCode});
  if (a.ReqCDS()->IsEmpty())
    return;
  const int patKey = a.ReqCDS()->Fields()[0]->AsInteger();
  const std::vector<TItemNode*> nodes = SelectedNodes();
  // Starts with zeros, and zero means that no value was chosen for the tag.
  TAccTagValues values{};
  if (!TSelectAccTagsByPatDlg::Execute(int(nodes.size()), patKey, values))
    return;
  TWaitForm* wait = ShowServerSaveForm(nullptr);
  // Frees the wait form on every way out, including an exception from the request. As it lives to
  // the end of the method, the form stays up during the refresh too.
  struct FreeWait {
    TWaitForm* w;
    ~FreeWait() { w->Free(); }
  } freeWait{wait};
  QStringList keys;
  for (TItemNode* n : nodes)
    keys << QString::number(n->ItemKey);
  auto doc = a.CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  // Nodes 12, 15 and 20 become "12,15,20".
  root.setAttribute(QStringLiteral("Keys"), keys.join(QLatin1Char(',')));
  root.setAttribute(QStringLiteral("PatKey"), patKey);
  // Only tags with a value are sent, as Tag1 to Tag30; tag t sits at index t - 1 of the array.
  for (int t = 1; t <= 30; ++t)
    if (values[size_t(t - 1)] != 0)
      root.setAttribute(QStringLiteral("Tag%1").arg(t), values[size_t(t - 1)]);
  a.SendRequest(326, *doc);
  btn_RefreshClick(this);
}

// ---- details to accounts ----

void TAccTreeCDSFrame::mi_DetToAccClick(TObject*) { CopyDetsToAcc(); }

void TAccTreeCDSFrame::CopyDetsToAcc() {
  TItemNode* node = singleSelected();
  // The details become children of this account, so it must allow child digits.
  if (!node || node->ItemKey <= 0 || node->ChildDigitCount <= 0)
    return;
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacDetsToAcc);
  ShowMessageDlg(Format(u(SAccDetToAccIntro), {node->Code, node->Name}), mtInformation, MsgBtn(mbOK));
  ShowGroup(node);
  QString detCode;
  int detKey = -1;
  if (!a.SelectDet(0, -1, detCode, detKey))
    return;
  SetTempCursor(crHourGlass);
  // Counted before the confirmation, so the user decides with the result in view. The node's digit
  // count goes in because it limits the codes the new children can have.
  const TDetToAccCounts counts = CheckDetToAccCopy(detKey, node->ItemKey, node->ChildDigitCount);
  QString code, name;
  int level = 0, digits = 0, dept = 0;
  bool free = false;
  // Fills all its output variables, of which only the code and the name are used for the question.
  a.GetDetInf(detKey, code, level, digits, dept, name, free);
  if (ShowMessageDlg(DetToAccConfirmText(code, name, node->Code, node->Name, counts), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Set again because the confirmation dialog came in between.
  SetTempCursor(crHourGlass);
  a.MakeAccsFromDets(detKey, node->ItemKey);
  btn_RefreshClick(this);
}

// ---- renumbering ----

void TAccTreeCDSFrame::mi_RenumChildrenClick(TObject*) { RenumChildren(); }

void TAccTreeCDSFrame::RenumChildren() {
  TItemNode* node = singleSelected();
  if (!node || node->ChildDigitCount <= 0 || node->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacRenumAccs);
  // Opens one level only, not the whole subtree, so that the children can be counted and the first
  // one read.
  node->Expand(false);
  if (node->Count() == 0)
    return;
  ShowGroup(node);
  // The first child's number is the proposal: children 10, 11, 15 suggest starting at 10. The
  // dialog may change start, and the changed value goes to the server.
  int start = static_cast<TItemNode*>(node->Item(0))->Num;
  if (!ExecRenumTreeDlg(u("حساب"), u("حسابها"), u("حسابهاي"), node->Text(), node->ChildDigitCount, node->Count(),
                        CountAccsUnderCode(node->Code) - 1, start))
    return;
  SetTempCursor(crHourGlass);
  a.RenumberChildren(235, node->ItemKey, start);
  btn_RefreshClick(this);
}

// ---- replacing text in names ----

void TAccTreeCDSFrame::ReplaceInNames() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = RequireAccApp();
  // One answer serves all rows, as they are children of the same group. The rights needed for
  // every rename are required at once, before the dialog.
  const bool general = groupIsGeneralLevel();
  a.RequireRight(AtcfFacEditAcc);
  if (general)
    a.RequireRight(AtcfFacEditGeneralAcc);
  a.RequireRight(AtcfFacRenameAcc);
  TNameReplaceJob job;
  // These are only noted and not required, so a missing one limits which rows may be changed
  // instead of refusing the whole command. Above the main level both rights of a pair are needed,
  // below it the plain one is enough.
  job.MayOther = a.HasRight(AtcfFacOtherDeptAcc) && (!general || a.HasRight(AtcfFacOtherDeptGeneralAcc));
  job.MayFree = a.HasRight(AtcfFacFreeAccNew) && (!general || a.HasRight(AtcfFacFreeGeneralAccNew));
  job.ConfirmText = SAccReplaceConfirm;
  job.FailedText = SAccReplaceFailed;
  job.SkippedText = SAccReplaceSkipped;
  runNameReplace(job, replaceOptions());
}

// ---- the pop-up menu ----

void TAccTreeCDSFrame::menu_TreeViewPopup(TObject*) {
  // The conditions mirror those of the commands themselves, which check again when run. Delete and
  // tags work on any selection with a keyed node, the others need exactly one.
  TAccCltApp& a = RequireAccApp();
  TItemNode* node = TreeFrame->SelectedNode();
  TItemNode* single = singleSelected();
  const bool keyed = node && node->ItemKey > 0;
  mi_Drop->SetEnabled(CanDropOnList());
  mi_Delete->SetEnabled(keyed && a.HasRight(FacDeleteAccs));
  // ChildCount asks for children that exist, since there must be something to copy to. The items
  // further down test ChildDigitCount, which says whether children are possible at all.
  mi_CopyInf->SetEnabled(single && single->ItemKey > 0 && single->ChildCount > 0 && a.HasRight(FacCopyAccInf));
  mi_SetDept->SetEnabled(single && single->ItemKey > 0 && single->ChildCount > 0 && a.HasRight(FacSetAccDept));
  mi_DetToAcc->SetEnabled(single && single->ItemKey > 0 && single->ChildDigitCount > 0 && a.HasRight(FacDetsToAcc));
  mi_RenumChildren->SetEnabled(single && single->ItemKey > 0 && single->ChildDigitCount > 0 &&
                               a.HasRight(FacRenumAccs));
  mi_SetTags->SetEnabled(keyed && a.HasRight(FacSetAccTags));
}

// ---- show routines ----

TAccTreeCDSFrame* ShowAccTree(TParentForm* mainForm) {
  // An open screen is brought forward as it is, with its group and position kept. The right was
  // asked when it was first opened.
  if (mainForm)
    if (auto* open = dynamic_cast<TAccTreeCDSFrame*>(mainForm->FindFrame(&TAccTreeCDSFrame::StaticClassInfo(), {}))) {
      mainForm->ShowFrame(open);
      return open;
    }
  RequireAccApp().RequireRight(AtcfFacAccTree);
  auto* screen = Create<TAccTreeCDSFrame>(mainForm);
  // The screen is loaded before it is shown. If either step fails it is freed here, as no caller
  // has received it yet.
  try {
    screen->OpenData();
    screen->DynCDS->First();
    if (mainForm)
      mainForm->ShowFrame(screen);
  } catch (...) {
    screen->Free();
    throw;
  }
  return screen;
}

TAccTreeCDSFrame* ShowAccTreeAndLocate(TParentForm* mainForm, const QString& code) {
  TAccTreeCDSFrame* screen = ShowAccTree(mainForm);
  // Lets the messages waiting after the screen is shown be handled first, so they can't move the
  // position found by LocateCode.
  ProcessMessages();
  screen->LocateCode(code);
  return screen;
}

TAccTreeCDSFrame* ShowAccTreeAtCode(TParentForm* mainForm, const QString& code) {
  TAccTreeCDSFrame* screen = ShowAccTreeAndLocate(mainForm, code);
  // The click is made only when the user could make it too, so without editing the screen just
  // stays at the account.
  if (screen->btn_EditByDlg->Visible() && screen->btn_EditByDlg->Enabled())
    screen->btn_EditByDlg->Click();
  return screen;
}

// ---- editing from a picker's tree ----

namespace {

// The account list with no main window, made to live only as long as one modal edit. It follows
// the picker's tree, so a saved change shows there at once.
class TAccTreeDlgMstCDSFrame : public TAccTreeBaseCDSFrame {
 public:
  TAccTreeDlgMstCDSFrame(TAccTreeFrame* tree)
      : TAccTreeBaseCDSFrame(nullptr, RequireAccApp().GetSettings()->GetFormDefNum(AccTreeDlgFormKind)), tree_(tree) {}
  TAccTreeFrame* GetTreeFrame() override { return tree_; }

 private:
  // Borrowed from the picker and not freed here; it must outlive the list.
  TAccTreeFrame* tree_;
};

}  // namespace

// Adds a child under the selected node or edits the node itself. A tree of another type, or no
// selection, makes it do nothing.
void EditAccFromTree(TBaseTreeFrame* baseTree, bool addChild) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(AtcfFacAccTree);
  auto* tree = dynamic_cast<TAccTreeFrame*>(baseTree);
  TItemNode* node = tree ? tree->SelectedNode() : nullptr;
  // Adding needs a node that allows child digits. Editing needs a parent, because an account is
  // edited as a row of its parent's list, and the root is in no list.
  if (!node || (addChild && node->ChildDigitCount <= 0) || (!addChild && !node->Parent()))
    return;
  auto* list = Create<TAccTreeDlgMstCDSFrame>(tree);
  // Frees the list after the modal dialog closes, or when the insert is refused by an exception.
  struct FreeList {
    TAccTreeDlgMstCDSFrame* f;
    ~FreeList() { f->Free(); }
  } freeList{list};
  if (addChild) {
    list->ShowGroup(node);
    // Goes through the button, so the new row meets the same rights and defaults as on the full
    // screen.
    list->btn_Insert->Click();
  } else {
    list->ShowGroup(static_cast<TItemNode*>(node->Parent()));
    list->LocateAcc(node->ItemKey);
  }
  list->ShowModalFrame();
}

// Has to run before a picker can offer editing through this dialog; the pickers know the function
// only by this registration.
void InstallAccTreeScreen() { SetEditAccFromTree(EditAccFromTree); }
