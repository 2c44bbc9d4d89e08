/*
 * Lets the user pick an organisation unit from a tree, and turns typed codes into units. The
 * dialog takes over a shared tree frame and gives some of its buttons new work; each selection
 * change passes through updateButtons, and ReadSelection refuses a choice that does not fit Mode.
 * The class operations wrap one modal run and change the caller's code and key only after a
 * choice. ResolveOrgUnitCode looks a typed code up first and falls back to the choosers, and its
 * operational variant adds the leaf check for codes that never passed through the dialog.
 */
#include "payroll/definitions/ui/SelectWOrgUnitByTreeDlg.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "payroll/definitions/ui/SelectWOrgUnitByNameFrame.h"
#include "payroll/definitions/ui/WOrgUnitInfoDlg.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "payroll/definitions/ui/WOrgUnitTreeFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogRun_p.h"

VIVUR_DEFINE_CLASS(TSelectWOrgUnitByTreeDlg, TBaseSelectByTreeDlg, nullptr,
                   [](TClassBuilder<TSelectWOrgUnitByTreeDlg>&) {})

namespace {

QString sotu(const char* s) { return QString::fromUtf8(s); }

// Never returns: Abort throws once the message is closed, so ReadSelection can use the node after
// its null check without another branch.
[[noreturn]] void sotRefuse(const QString& text) {
  ShowMessageDlg(text, mtError, MsgBtn(mbOK));
  Abort();
}

}  // namespace

TSelectWOrgUnitByTreeDlg::TSelectWOrgUnitByTreeDlg(TComponent* owner, int mode)
    : TBaseSelectByTreeDlg(owner), Mode(mode) {}

void TSelectWOrgUnitByTreeDlg::AfterConstruction() {
  TBaseSelectByTreeDlg::AfterConstruction();
  SetPosition(poDesktopCenter);
  SetCaption(sotu("انتخاب واحد سازماني"));
  Tree = Create<TWOrgUnitTreeFrame>(this);
  Tree->SetParent(this);
  Tree->SetAlign(alClient);
  Tree->trv_Main->OnDblClick = [this](TObject* s) { TreeFrametrv_MainDblClick(s); };
  // This replaces the handler on the tree, so the frame's own trv_MainChange has to be called by
  // hand before the buttons follow the new node.
  Tree->trv_Main->OnChange = [this](TObject* s, TTreeNode* n) {
    Tree->trv_MainChange(s, n);
    updateButtons();
  };
  Tree->btn_SelectByName->SetVisible(true);
  Tree->btn_SelectByName->OnClick = [this](TObject* s) { TreeFramebtn_SelectByNameClick(s); };
  for (TToolButton* b : {Tree->btn_EditChildren, Tree->btn_SelectByList, Tree->btn_Edit, Tree->btn_Sync})
    b->SetVisible(false);
  // The delete button shows the unit's summary.
  Tree->btn_Delete->SetHint(sotu("خلاصه اطلاعات واحد سازمانی"));
  Tree->btn_Delete->SetVisible(true);
  Tree->btn_Delete->OnClick = [this](TObject* s) { TreeFramebtn_InfoClick(s); };
  // The code search is the dialog's own; its button edits units.
  menu_Edit = Create<TPopupMenu>(this);
  mi_Edit = Create<TMenuItem>(menu_Edit);
  mi_Edit->SetCaption(sotu("اصلاح واحد سازمانی"));
  mi_Edit->OnClick = [this](TObject* s) { mi_EditClick(s); };
  menu_Edit->Items()->Add(mi_Edit);
  mi_AddChild = Create<TMenuItem>(menu_Edit);
  mi_AddChild->SetCaption(sotu("افزودن واحد سازمانی زيرگروه"));
  mi_AddChild->OnClick = [this](TObject* s) { mi_AddChildClick(s); };
  menu_Edit->Items()->Add(mi_AddChild);
  Tree->btn_SearchCode->SetHint(sotu("اصلاح واحد سازمانی"));
  Tree->btn_SearchCode->SetStyle(tbsDropDown);
  Tree->btn_SearchCode->SetDropdownMenu(menu_Edit);
  Tree->btn_SearchCode->OnClick = [this](TObject* s) { mi_EditClick(s); };
  Tree->btn_SearchCode->SetVisible(true);
  // Loading comes after the handlers and menu items are in place: a selection change raised
  // meanwhile runs updateButtons, which uses mi_AddChild.
  Tree->LoadTree(-1);
  updateButtons();
}

TBaseTreeFrame* TSelectWOrgUnitByTreeDlg::TreeFrame() { return Tree; }

// The two tests are independent. A node with key 0 or below is no unit and has no summary to show,
// yet it can still take a new unit below it when its ChildDigitCount is above 0.
void TSelectWOrgUnitByTreeDlg::updateButtons() {
  TItemNode* n = Tree ? Tree->SelectedNode() : nullptr;
  const bool unit = n && n->ItemKey > 0;
  Tree->btn_Delete->SetEnabled(unit);
  mi_AddChild->SetEnabled(n && n->ChildDigitCount > 0);
}

void TSelectWOrgUnitByTreeDlg::Start(const QString& code) {
  if (!code.isEmpty())
    Tree->JumpToCode(code, true);
  updateButtons();
}

void TSelectWOrgUnitByTreeDlg::TreeFrametrv_MainDblClick(TObject*) { SetModalResult(mrOk); }

// The name chooser only moves the tree to the unit found; the dialog stays open and the user still
// has to confirm. The key is dropped because the tree is positioned by code.
void TSelectWOrgUnitByTreeDlg::TreeFramebtn_SelectByNameClick(TObject*) {
  QString code;
  int key = -1;
  if (!TSelectWOrgUnitByNameFrame::SelectByName(Mode, code, key))
    return;
  Tree->JumpToCode(code, false);
  if (Tree->trv_Main->CanFocus())
    Tree->trv_Main->SetFocus();
}

void TSelectWOrgUnitByTreeDlg::TreeFramebtn_InfoClick(TObject*) {
  if (TItemNode* n = Tree->SelectedNode(); n && n->ItemKey > 0)
    TWOrgUnitInfoDlg::ShowInfo(n->ItemKey);
}

void TSelectWOrgUnitByTreeDlg::mi_EditClick(TObject*) { TWOrgUnitTreeDlgMstCDSFrame::EditUnit(Tree, false); }

void TSelectWOrgUnitByTreeDlg::mi_AddChildClick(TObject*) { TWOrgUnitTreeDlgMstCDSFrame::EditUnit(Tree, true); }

void TSelectWOrgUnitByTreeDlg::ReadSelection() {
  TBaseSelectByTreeDlg::ReadSelection();
  TItemNode* n = Tree->SelectedNode();
  if (!n || n->ItemKey <= 0)
    sotRefuse(sotu(SWOUNotSelected));
  // A leaf is a unit whose ChildDigitCount is 0. With a count of 2, mode 1 refuses the unit and
  // mode 0 accepts it.
  if (Mode == WOUModeLeaf && n->ChildDigitCount > 0)
    sotRefuse(sotu(SWOUMustBeLeaf));
}

// ---- class operations ----

bool TSelectWOrgUnitByTreeDlg::SelectByTree(int mode, QString& code, int& key) {
  // The guard frees the dialog on both return paths, so the results are copied out while it still
  // exists.
  auto* dlg = Create<TSelectWOrgUnitByTreeDlg>(nullptr, mode);
  TFreeOnExit<TSelectWOrgUnitByTreeDlg> guard(dlg);
  dlg->Start(code);
  if (dlg->ShowModal() != mrOk)
    return false;
  code = dlg->ResultCode;
  key = dlg->ResultKey;
  return true;
}

bool TSelectWOrgUnitByTreeDlg::SelectOrgUnit(int mode, QString& code, int& key) {
  if (code != QStringLiteral("//"))
    return SelectByTree(mode, code, key);
  // Locals take the choice, so a cancelled chooser leaves the caller's "//" and key as they were.
  QString chosen;
  int chosenKey = -1;
  if (!TSelectWOrgUnitByNameFrame::SelectByName(mode, chosen, chosenKey))
    return false;
  code = chosen;
  key = chosenKey;
  return true;
}

TWOrgUnitInf TSelectWOrgUnitByTreeDlg::ResolveOrgUnitCode(int mode, QString& code) {
  if (code.isEmpty())
    throw Exception(sotu(SWOUNotSelected));
  TWOrgUnitsDD_DM& dm = WOrgUnitsDD();
  TWOrgUnitInf inf;
  // A trailing slash skips the lookup: "12/" goes on to the tree and "//" to the name chooser,
  // both through SelectOrgUnit below.
  const bool pick = code.endsWith(QLatin1Char('/'));
  if (!pick) {
    // The lookups get a copy, so code still holds the user's text for the question and for the
    // chooser's starting point.
    QString typed = code;
    if (dm.FindByCode(typed, inf) || dm.FindByJumpCode(typed, inf)) {
      code = inf.Code;
      return inf;
    }
    if (ShowMessageDlg(FormatV(sotu(SWOUCodeMissingAsk), code), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
  }
  QString chosen = code;
  int key = -1;
  if (!SelectOrgUnit(mode, chosen, key))
    Abort();
  // The choosers give only a code and a key; the full record is read here, which fails if the unit
  // can no longer be found.
  if (!dm.FindByKey(key, inf))
    throw Exception(sotu(SWOUNotFound));
  code = inf.Code;
  return inf;
}

TWOrgUnitInf TSelectWOrgUnitByTreeDlg::ResolveOperationalOrgUnitCode(int mode, QString& code) {
  TWOrgUnitInf inf = ResolveOrgUnitCode(mode, code);
  if (mode == WOUModeLeaf && inf.ChildDigitCount > 0)
    throw Exception(FormatV(sotu(SWOUCodeNotLeaf), inf.Code, inf.Name));
  return inf;
}
