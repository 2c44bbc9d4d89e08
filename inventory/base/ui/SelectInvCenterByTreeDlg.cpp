/*
 * Resolves a centre from typed text or from a choice in a tree, and checks it against leaf mode,
 * role and the user's centres. FindInvCenterByCode is the centre of the typed path: it looks the
 * text up, asks when something does not fit, and passes to SelectInvCenterByText, which runs the
 * name search or the tree dialog. ValidateInvCenterCode and SetInvCenterComboByCode add their own
 * test of groups to it. The dialog wraps a TInvCenterTreeFrame, replaces the actions of its
 * buttons and checks the choice in ReadSelection. Callers get their code and key only after a
 * choice has succeeded.
 */
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"

#include "inventory/base/ui/ICInfoDlg.h"
#include "inventory/base/ui/InvCenterListCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCenterTreeFrame.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/SelectInvCenterByNameFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/main/settings/SettingsProviders.h"

VIVUR_DEFINE_CLASS(TSelectInvCenterByTreeDlg, TBaseSelectByTreeDlg, nullptr,
                   [](TClassBuilder<TSelectInvCenterByTreeDlg>& b) {
                     b.Method("cb_SingleRoleClick", &TSelectInvCenterByTreeDlg::cb_SingleRoleClick);
                   })
VIVUR_DEFINE_CLASS(TInvCenterTreeDlgMstCDSFrame, TInvCenterTreeBaseCDSFrame, nullptr,
                   [](TClassBuilder<TInvCenterTreeDlgMstCDSFrame>&) {})

namespace {

QString icu(const char* s) { return QString::fromUtf8(s); }

bool askToPick(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// Abort raises after the message is shown, so the code after a call never runs and a refused
// choice cannot be taken as a result.
[[noreturn]] void refuseChoice(const QString& text) {
  ShowMessageDlg(text, mtError, MsgBtn(mbOK));
  Abort();
}

// Without the definitions module the caption is empty, and the messages still appear with an empty
// role name.
QString roleCaption(int role) { return InvCentersDD_DM ? InvCentersDD_DM->GetRoleCaption(role) : QString(); }

// A role outside 0 to 31 asks for nothing and is held by each centre. With roles 5 (bits 0 and 2),
// role 2 tests 4 and holds, while role 1 tests 2 and does not. Widening to 64 bits keeps the test
// for role 31 valid when roles is negative.
bool holdsRole(int roles, int role) { return role < 0 || role > 31 || (qint64(roles) & (qint64(1) << role)) != 0; }

}  // namespace

// ---- the dialog ----

TSelectInvCenterByTreeDlg::TSelectInvCenterByTreeDlg(TComponent* owner, int leafMode, int role, bool restrict,
                                                     bool allowNone)
    : TBaseSelectByTreeDlg(owner),
      LeafMode(leafMode),
      Role(role >= 0 && role <= 31 ? role : -1),
      Restrict(restrict),
      AllowNone(allowNone) {}

// Builds the check box first, then the tree and its buttons, and loads the tree through SetFilter
// last. settingUp_ drops only at the end, so that a click raised meanwhile cannot reach a tree
// that is not there yet.
void TSelectInvCenterByTreeDlg::AfterConstruction() {
  TBaseSelectByTreeDlg::AfterConstruction();
  SetPosition(poDesktopCenter);
  SetCaption(icu("انتخاب مركز مصرف يا تامين كالا و خدمات"));
  cb_SingleRole = Create<TCheckBox>(this);
  cb_SingleRole->SetName(QStringLiteral("cb_SingleRole"));
  // A line of its own above the bottom panel.
  cb_SingleRole->SetParent(this);
  cb_SingleRole->SetBounds(0, pnl_Bottom->Top() - 24, ClientWidth(), 24);
  cb_SingleRole->SetAlign(alBottom);
  cb_SingleRole->SetVisible(Role >= 0);
  // The box starts checked when a role is asked for, which matches the role given to SetFilter
  // below.
  cb_SingleRole->SetChecked(Role >= 0);
  if (Role >= 0)
    cb_SingleRole->SetCaption(FormatV(icu(SICSingleRole), roleCaption(Role)));
  cb_SingleRole->OnClick = [this](TObject* s) { cb_SingleRoleClick(s); };

  Tree = Create<TInvCenterTreeFrame>(this);
  Tree->SetParent(this);
  Tree->SetAlign(alClient);
  Tree->trv_Main->OnChange = [this](TObject* s, TTreeNode* n) { TreeFrametrv_MainChange(s, n); };
  Tree->trv_Main->OnDblClick = [this](TObject* s) { TreeFrametrv_MainDblClick(s); };
  Tree->btn_SelectByName->SetHint(icu("ارائه فهرست مراكز با جستجو"));
  Tree->btn_SelectByName->SetVisible(true);
  Tree->btn_SelectByName->OnClick = [this](TObject* s) { TreeFramebtn_SelectByNameClick(s); };
  // The transaction reports come with their own screens; until then their
  // buttons stay hidden. The centre list picks; its choice is found in the
  // tree.
  Tree->btn_SelectByList->SetHint(icu("انتخاب از فهرست مراكز"));
  Tree->btn_Edit->SetHint(icu("ريز عمليات مركز (Ctrl+F12)"));
  Tree->btn_Sync->SetHint(icu("خلاصه عمليات مركز (Shift+F12)"));
  Tree->btn_Delete->SetHint(icu("خلاصه اطلاعات مركز (Alt+F12)"));
  for (TToolButton* b : {Tree->btn_EditChildren, Tree->btn_Edit, Tree->btn_Sync})
    b->SetVisible(false);
  Tree->btn_SelectByList->OnClick = [this](TObject*) {
    QString code;
    int key = -1;
    if (!SelectInvCenterFromList(code, key, Role, LeafMode == ICPickLeaf))
      return;
    Tree->JumpToCode(code, false);
    if (Tree->trv_Main->CanFocus())
      Tree->trv_Main->SetFocus();
  };
  // Without a selected node, or on one with no positive key, the button does nothing.
  Tree->btn_Delete->OnClick = [this](TObject*) {
    if (TItemNode* n = Tree->SelectedNode(); n && n->ItemKey > 0)
      ShowInvCenterInfo(n->ItemKey);
  };
  // The jump to a code is the dialog's own; its button edits centres.
  menu_Edit = Create<TPopupMenu>(this);
  mi_Edit = Create<TMenuItem>(menu_Edit);
  mi_Edit->SetCaption(icu("اصلاح مركز"));
  mi_Edit->OnClick = [this](TObject* s) { mi_EditClick(s); };
  menu_Edit->Items()->Add(mi_Edit);
  mi_AddChild = Create<TMenuItem>(menu_Edit);
  mi_AddChild->SetCaption(icu("افزودن مركز زيرگروه"));
  mi_AddChild->OnClick = [this](TObject* s) { mi_AddChildClick(s); };
  menu_Edit->Items()->Add(mi_AddChild);
  Tree->btn_SearchCode->SetHint(icu("اصلاح مركز"));
  Tree->btn_SearchCode->SetStyle(tbsDropDown);
  Tree->btn_SearchCode->SetDropdownMenu(menu_Edit);
  Tree->btn_SearchCode->OnClick = [this](TObject* s) { mi_EditClick(s); };
  Tree->btn_SearchCode->SetVisible(true);
  Tree->btn_SearchCode->SetEnabled(true);
  Tree->SetFilter(Restrict, Role);
  settingUp_ = false;
}

TBaseTreeFrame* TSelectInvCenterByTreeDlg::TreeFrame() { return Tree; }

// An empty code leaves the selection as SetFilter left it.
void TSelectInvCenterByTreeDlg::Start(const QString& code) {
  if (!code.isEmpty())
    Tree->JumpToCode(code, true);
}

void TSelectInvCenterByTreeDlg::cb_SingleRoleClick(TObject*) {
  if (settingUp_)
    return;
  // The code is copied as text before the filter changes, and the place is found again by code, so
  // no node pointer is held across SetFilter.
  const QString code = Tree->SelectedNode() ? Tree->SelectedNode()->Code : QString();
  Tree->SetFilter(Restrict, cb_SingleRole->Checked() ? Role : -1);
  if (!code.isEmpty())
    Tree->JumpToCode(code, true);
}

// The dialog has taken the tree view's OnChange, so the event is passed on to the frame's own
// handler here.
void TSelectInvCenterByTreeDlg::TreeFrametrv_MainChange(TObject* Sender, TTreeNode* Node) {
  Tree->trv_MainChange(Sender, Node);
}

void TSelectInvCenterByTreeDlg::TreeFrametrv_MainDblClick(TObject*) { SetModalResult(mrOk); }

void TSelectInvCenterByTreeDlg::TreeFramebtn_SelectByNameClick(TObject*) {
  QString code;
  int key = -1;
  // Uses the role the caller asked for, even when the check box has been cleared to widen the
  // tree. The result only moves the tree; the user still has to confirm it there.
  if (!SelectInvCenterByName(LeafMode, code, key, Role, Restrict))
    return;
  Tree->JumpToCode(code, false);
  if (Tree->trv_Main->CanFocus())
    Tree->trv_Main->SetFocus();
}

void TSelectInvCenterByTreeDlg::mi_EditClick(TObject*) { EditInvCenterFromTree(Tree, false); }

void TSelectInvCenterByTreeDlg::mi_AddChildClick(TObject*) { EditInvCenterFromTree(Tree, true); }

// The base runs first, and its ResultKey is then used for the role check. With no real centre
// selected the result becomes key -1 and an empty code, which is accepted only with AllowNone. A
// group in leaf mode is refused with a message, a missing role with an exception.
void TSelectInvCenterByTreeDlg::ReadSelection() {
  TBaseSelectByTreeDlg::ReadSelection();
  TItemNode* n = Tree->SelectedNode();
  const bool chosen = n && n->ItemKey > 0;
  if (!chosen) {
    ResultKey = -1;
    ResultCode.clear();
    if (AllowNone)
      return;
    refuseChoice(icu(SICNotSelected));
  }
  if (LeafMode == ICPickLeaf && n->ChildDigitCount > 0)
    refuseChoice(icu(SICMustBeLeaf));
  if (Role < 0)
    return;
  QString code, name;
  int level = 0, digits = 0, roles = 0;
  // The roles are looked up by key at the moment of choosing; a failed lookup raises, so a centre
  // that is gone is not returned.
  if (!RequireInvApp().GetInvCenterInf(ResultKey, code, level, digits, name, roles))
    throw Exception(icu(SICTreeNotFound));
  if (!holdsRole(roles, Role))
    throw Exception(FormatV(icu(SICRoleMissing), code, roleCaption(Role)));
}

// ---- the centre list over the dialog's tree ----

TInvCenterTreeDlgMstCDSFrame::TInvCenterTreeDlgMstCDSFrame(TInvCenterTreeFrame* tree, TItemNode* node)
    : TInvCenterTreeBaseCDSFrame(nullptr, RequireInvApp().GetSettings()->GetFormDefNum(InvCenterTreeDlgFormKind)),
      tree_(tree),
      node_(node) {}

void TInvCenterTreeDlgMstCDSFrame::DoCreate() {
  TInvCenterTreeBaseCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  // Without a group node the list shows the root's centres.
  ShowGroup(node_ ? node_ : tree_->RootNode());
}

void EditInvCenterFromTree(TInvCenterTreeFrame* tree, bool addChild) {
  RequireInvApp().RequireRight(FacViewInvCenterTree);
  // The place is worked out before the window is made, since its group goes into the constructor;
  // if this step raises, no window has been created.
  const TNodeWindowPlace place = NodeWindowPlace(tree, addChild);
  RunNodeWindow(Create<TInvCenterTreeDlgMstCDSFrame>(tree, place.Group), addChild, place.LocateKey);
}

// ---- entry points ----

bool SelectInvCenterByTree(int leafMode, QString& code, int& key, int role, bool restrict, bool allowNone) {
  auto* dlg = Create<TSelectInvCenterByTreeDlg>(nullptr, leafMode, role, restrict, allowNone);
  // Frees the dialog on each way out, including an exception from Start or ShowModal. The code and
  // key are therefore copied out before the return, and a cancelled dialog leaves the caller's
  // values alone.
  TFreeOnExit<TSelectInvCenterByTreeDlg> guard(dlg);
  dlg->Start(code);
  if (dlg->ShowModal() != mrOk)
    return false;
  code = dlg->ChosenCode();
  key = dlg->ChosenKey();
  return true;
}

bool SelectInvCenterByText(int leafMode, QString& code, int& key, int role, bool restrict, bool allowNone) {
  // Only the exact text "//" opens the name search; "12/" goes to the tree. The name search takes
  // no allowNone, as it has no way to choose nothing.
  if (code != QStringLiteral("//"))
    return SelectInvCenterByTree(leafMode, code, key, role, restrict, allowNone);
  QString chosen;
  int chosenKey = -1;
  if (!SelectInvCenterByName(leafMode, chosen, chosenKey, role, restrict))
    return false;
  code = chosen;
  key = chosenKey;
  return true;
}

// Text ending in "/" skips the look-up and goes straight to a picker; an empty text raises. key
// and code are written only on success, but name is cleared at once, and level, childDigits and
// roles may already have changed when this aborts.
void FindInvCenterByCode(int leafMode, int& key, int& level, int& childDigits, int& roles, QString& code, QString* name,
                         int role, bool restrict) {
  if (name)
    name->clear();
  if (code.isEmpty())
    throw Exception(icu(SICNotSelected));
  TAccCltApp& a = RequireInvApp();
  QString foundName;
  int foundKey = -1;
  bool pick = code.endsWith(QLatin1Char('/'));
  if (!pick) {
    // The look-ups work on a copy, so code keeps the user's own text for the question and the
    // picker. The jump code is tried only when the whole code is not found.
    QString typed = code;
    const bool found = a.GetInvCenterInfByCode(typed, foundKey, level, childDigits, foundName, roles) ||
                       a.GetInvCenterInfByJumpCode(typed, foundKey, level, childDigits, foundName, roles);
    // The questions, in order; Yes opens the picker, No stops.
    QString question;
    // At most one question is asked. The later tests rely on the look-up having filled typed and
    // roles, so they must stay behind the test of found.
    if (!found)
      question = FormatV(icu(SICCodeMissingAsk), code);
    else if (restrict && !a.CanUseInvCenterCode(typed))
      question = FormatV(icu(SICRestrictedAsk), typed, a.GetUserText());
    else if (!holdsRole(roles, role))
      question = FormatV(icu(SICRoleAsk), typed, roleCaption(role));
    if (!question.isEmpty()) {
      if (!askToPick(question))
        Abort();
      pick = true;
    } else {
      code = typed;
    }
  }
  if (pick) {
    // Still the text as typed, not the looked-up code, so "//" reaches SelectInvCenterByText
    // intact and any other text sets where the tree opens.
    QString picked = code;
    int pickedKey = -1;
    if (!SelectInvCenterByText(leafMode, picked, pickedKey, role, restrict, false))
      Abort();
    // A picker returns only code and key, so the level, child digits, name and roles are read by
    // key, replacing what an earlier look-up left.
    if (!a.GetInvCenterInf(pickedKey, picked, level, childDigits, foundName, roles))
      throw Exception(icu(SICPickedNotFound));
    foundKey = pickedKey;
    code = picked;
  }
  key = foundKey;
  if (name)
    *name = foundName;
}

// FindInvCenterByCode hands leafMode only to the pickers, so a typed code of a group comes back
// accepted; digits above 0 catches it here. The caller's values are set after that test and stay
// unchanged when it raises.
void ValidateInvCenterCode(int leafMode, int& key, int& level, QString& code, int role, bool restrict) {
  QString typed = code, name;
  int foundKey = -1, foundLevel = 0, digits = 0, roles = 0;
  FindInvCenterByCode(leafMode, foundKey, foundLevel, digits, roles, typed, &name, role, restrict);
  if (leafMode == ICPickLeaf && digits > 0)
    throw Exception(FormatV(icu(SICCodeNotLeaf), typed, name));
  code = typed;
  key = foundKey;
  level = foundLevel;
}

void SetInvCenterComboByCode(TComboBox* combo, int& key, int& level, QString& code, int role, bool restrict) {
  QString typed = code, name;
  int foundKey = -1, foundLevel = 0, digits = 0, roles = 0;
  FindInvCenterByCode(ICPickAny, foundKey, foundLevel, digits, roles, typed, &name, role, restrict);
  // Runs before the caller's values are set, so they keep their old contents if the confirmation
  // raises. Groups have to be let through until here, hence ICPickAny above.
  if (combo)
    RequireInvApp().ConfirmInvCenterLevelChoice(combo, typed, digits > 0, name);
  code = typed;
  key = foundKey;
  level = foundLevel;
}

void RegisterInvCenterPickers() {
  // The definitions' centre fields: the mode is the leaf mode; the user's
  // centres only.
  InvPickers::Register(InvPickers::TKind::Centre, [](int mode, QString& code, int& key) {
    // Any mode other than ICPickLeaf counts as ICPickAny. Role -1 asks for no role, and with
    // allowNone false the user must choose a centre or cancel.
    return SelectInvCenterByText(mode == ICPickLeaf ? ICPickLeaf : ICPickAny, code, key, -1, true, false);
  });
  // The settings pages keep operational centres.
  RegisterSettingsPicker(QString::fromLatin1(SPickInvCenter), [](const QString& text, int& key, QString& code) {
    // The text comes in as a constant, so the picker works on a copy; key and code are set only
    // when the user has chosen.
    QString chosen = text;
    int chosenKey = -1;
    if (!SelectInvCenterByText(ICPickLeaf, chosen, chosenKey, -1, true, false))
      return false;
    key = chosenKey;
    code = chosen;
    return true;
  });
}
