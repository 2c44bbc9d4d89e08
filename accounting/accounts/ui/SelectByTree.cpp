/*
 * Lets the user choose an account or detail from a tree, and turns typed codes into keys.
 * SelectAcc, SelectDet and their variants send the code "//" to the name search and any other to a
 * tree dialog, which is set up by its fields, loaded by Start and run by runTreeDlg. The shared
 * dialog gives the tree frame's buttons new duties, and subclasses supply the tree, its loading
 * and the check of the chosen node. The Resolve methods look a code up and fall back on these
 * pickers. InstallAccountPickers registers them for use elsewhere.
 */
#include "accounting/accounts/ui/SelectByTree.h"

#include "accounting/accounts/ui/AccDetRelCDSFrame.h"
#include "accounting/accounts/ui/AccGovPatsCDSFrame.h"
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "accounting/accounts/ui/DetTreeFrame.h"
#include "accounting/accounts/ui/InfoDlgs.h"
#include "accounting/accounts/ui/SelectByName.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/DialogRun_p.h"

VIVUR_DEFINE_CLASS(TSelectByTreeDlg, TBaseSelectByTreeDlg, nullptr, [](TClassBuilder<TSelectByTreeDlg>&) {})
VIVUR_DEFINE_CLASS(TSelectAccByTreeDlg, TSelectByTreeDlg, CreatableFactory<TSelectAccByTreeDlg>(),
                   [](TClassBuilder<TSelectAccByTreeDlg>&) {})
VIVUR_DEFINE_CLASS(TSelectDetByTreeDlg, TSelectByTreeDlg, CreatableFactory<TSelectDetByTreeDlg>(),
                   [](TClassBuilder<TSelectDetByTreeDlg>&) {})
VIVUR_DEFINE_CLASS(TSelectFilteredDetByTreeDlg, TSelectDetByTreeDlg, CreatableFactory<TSelectFilteredDetByTreeDlg>(),
                   [](TClassBuilder<TSelectFilteredDetByTreeDlg>&) {})

namespace {

// Slot 0 is the accounts' editor and slot 1 the details'. An empty hook means no editor is
// installed, and the edit commands are then disabled.
TEditFromTreeHook& editHook(bool acc) {
  static TEditFromTreeHook hooks[2];
  return hooks[acc ? 0 : 1];
}

QString utf8(const char* s) { return QString::fromUtf8(s); }

// The tree buttons' report duties, in the order of the quick-report kinds:
// summary of operations, information, detailed operations, ledger.
struct TButtonDuty {
  // A pointer to member, so one loop can reach the same button in whichever tree frame the dialog
  // has made.
  TToolButton* TBaseTreeFrame::*button;
  const char* accHint;
  const char* detHint;
};
// The index is the quick-report kind, so the rows must keep this order. The buttons are the tree
// frame's own with another duty: in this dialog btn_Delete opens the information report and
// deletes nothing.
const TButtonDuty kReportButtons[4] = {
    {&TBaseTreeFrame::btn_Sync, "خلاصه عمليات حساب (F7)", "خلاصه عمليات تفصيلي (F8)"},
    {&TBaseTreeFrame::btn_Delete, "خلاصه اطلاعات حساب (Alt+F7)", "خلاصه اطلاعات تفصيلي (Alt+F8)"},
    {&TBaseTreeFrame::btn_Edit, "ريز عمليات حساب (Ctrl+F7)", "ريز عمليات تفصيلي (Ctrl+F8)"},
    {&TBaseTreeFrame::btn_EditChildren, "دفتر حساب (Shift+F7)", "دفتر تفصيلي (Shift+F8)"},
};

// The dialog modally; true with its choice on OK. Freed in any case.
bool runTreeDlg(TSelectByTreeDlg* dlg, const QString& code, QString& outCode, int& key) {
  TFreeOnExit<TSelectByTreeDlg> guard(dlg);
  // Callers pass the same variable as code and outCode. That works because Start has finished with
  // code before outCode is written, and a cancelled dialog leaves the variable as it was.
  dlg->Start(code);
  if (dlg->ShowModal() != mrOk)
    return false;
  outCode = dlg->ResultCode;
  key = dlg->ResultKey;
  return true;
}

// "//" also ends in "/", so resolveCode hands it to the picker, which then searches by name; "12/"
// reaches the picker too but opens the tree.
bool isNameSearch(const QString& code) { return code == QStringLiteral("//"); }

// What a look-up tells about a code. The defaults describe nothing found: key -1, no children.
struct TCodeInf {
  int key = -1, level = 0, children = 0, dept = 0;
  QString name;
  bool deptFree = true;
};

// Steps shared by the account and detail resolution: an empty code, a
// code ending in "/" or an unknown one the user wants to pick.
template <class ByKey, class ByCode, class ByJump, class Pick>
TCodeInf resolveCode(QString& code, const char* notSelected, const char* notFound, const char* missingAsk,
                     ByKey byKey, ByCode byCode, ByJump byJump, Pick pick) {
  TCodeInf inf;
  if (code.isEmpty())
    throw Exception(utf8(notSelected));
  // The picker gives a code and key only, so the record is read again by key for the level,
  // children and name. Cancelling the picker ends in Abort, which leaves by a silent exception, so
  // callers get no result to handle.
  auto pickAndRead = [&] {
    int key = -1;
    if (!pick(code, key))
      Abort();
    if (!byKey(key, code, inf))
      throw Exception(utf8(notFound));
    // byKey takes the key by value and does not fill inf.key, unlike the look-ups by code.
    inf.key = key;
  };
  // Tested before any look-up: the slash is a request to pick, not part of a code.
  if (code.endsWith(QLatin1Char('/'))) {
    pickAndRead();
    return inf;
  }
  // The exact code wins; the jump code is tried after it fails. byJump gets code by reference and
  // so may change the caller's text.
  if (byCode(code, inf) || byJump(code, inf))
    return inf;
  // Any answer but Yes aborts silently, since the user has already seen the message.
  if (ShowMessageDlg(FormatV(utf8(missingAsk), code), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  pickAndRead();
  return inf;
}

// mode goes to the picker alone. A code found by look-up is not checked against it here, so the
// Resolve methods check the mode afterwards.
TCodeInf resolveAcc(int mode, QString& code) {
  TAccCltApp& app = RequireAccApp();
  return resolveCode(
      code, SAccNotSelected, SAccNotFoundByKey, SAccCodeMissingAsk,
      [&](int key, QString& c, TCodeInf& i) {
        return app.GetAccInf(key, c, i.level, i.children, i.dept, i.name, i.deptFree);
      },
      [&](const QString& c, TCodeInf& i) {
        return app.GetAccInfByCode(c, i.key, i.level, i.children, i.dept, i.name, i.deptFree);
      },
      [&](QString& c, TCodeInf& i) {
        return app.GetAccInfByJumpCode(c, i.key, i.level, i.children, i.dept, i.name, i.deptFree);
      },
      [&](QString& c, int& key) { return SelectAcc(mode, -1, c, key); });
}

// The details' counterpart of resolveAcc, with the same order of steps and the same lack of a mode
// check.
TCodeInf resolveDet(int mode, QString& code) {
  TAccCltApp& app = RequireAccApp();
  return resolveCode(
      code, SDetNotSelected, SDetNotFoundByKey, SDetCodeMissingAsk,
      [&](int key, QString& c, TCodeInf& i) {
        return app.GetDetInf(key, c, i.level, i.children, i.dept, i.name, i.deptFree);
      },
      [&](const QString& c, TCodeInf& i) {
        return app.GetDetInfByCode(c, i.key, i.level, i.children, i.dept, i.name, i.deptFree);
      },
      [&](QString& c, TCodeInf& i) {
        return app.GetDetInfByJumpCode(c, i.key, i.level, i.children, i.dept, i.name, i.deptFree);
      },
      [&](QString& c, int& key) { return SelectDet(mode, -1, c, key); });
}

}  // namespace

// Install the hooks before a dialog is made: its constructor steps look once whether a hook exists
// and enable the edit commands by that.
void SetEditAccFromTree(TEditFromTreeHook hook) { editHook(true) = std::move(hook); }
void SetEditDetFromTree(TEditFromTreeHook hook) { editHook(false) = std::move(hook); }

// ---- the shared dialog ----

void TSelectByTreeDlg::AfterConstruction() {
  TBaseSelectByTreeDlg::AfterConstruction();
  SetPosition(poDesktopCenter);
  // Made here and not in the constructor because MakeTree is virtual, and a call from the base
  // constructor would not reach the subclass.
  tree_ = MakeTree();
  tree_->SetParent(this);
  tree_->SetAlign(alClient);
  // These handlers are set on the frame's inner tree control, so trv_MainChange has to call the
  // frame's own handler itself.
  tree_->trv_Main->OnChange = [this](TObject* s, TTreeNode* n) { trv_MainChange(s, n); };
  tree_->trv_Main->OnDblClick = [this](TObject* s) { trv_MainDblClick(s); };
  tree_->trv_Main->OnKeyDown = [this](TObject* s, quint16& k, TShiftState sh) { trv_MainKeyDown(s, k, sh); };
  const bool acc = IsAccounts();
  for (int kind = 0; kind < 4; ++kind) {
    TToolButton* b = tree_->*kReportButtons[kind].button;
    b->SetHint(utf8(acc ? kReportButtons[kind].accHint : kReportButtons[kind].detHint));
    // Kind plus one, so that btn_ReportClick can tell a report button from a component with Tag 0.
    b->Tag = kind + 1;
    b->OnClick = [this](TObject* s) { btn_ReportClick(s); };
    // Stays disabled until trv_MainChange sees a node that has a key and a report to open.
    b->SetEnabled(false);
  }
  const QString editCaption = acc ? QStringLiteral("اصلاح حساب") : QStringLiteral("اصلاح تفصيلي");
  menu_Edit = Create<TPopupMenu>(this);
  menu_Edit->SetName(QStringLiteral("menu_Edit"));
  const auto item = [this](const char* name, const QString& caption, TNotifyEvent click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(caption);
    mi->OnClick = std::move(click);
    menu_Edit->Items()->Add(mi);
    return mi;
  };
  mi_Edit = item("mi_Edit", editCaption, [this](TObject* s) { btn_EditClick(s); });
  mi_AddChild =
      item("mi_AddChild", acc ? QStringLiteral("افزودن حساب زيرگروه") : QStringLiteral("افزودن تفصيلي زيرگروه"),
           [this](TObject* s) { mi_AddChildClick(s); });
  // btn_SearchCode becomes the edit button: a click edits, and its drop-down offers editing or
  // adding a child.
  tree_->btn_SearchCode->SetHint(editCaption);
  tree_->btn_SearchCode->SetStyle(tbsDropDown);
  tree_->btn_SearchCode->SetDropdownMenu(menu_Edit);
  tree_->btn_SearchCode->OnClick = [this](TObject* s) { btn_EditClick(s); };
  const bool canEdit = bool(editHook(acc));
  tree_->btn_SearchCode->SetEnabled(canEdit);
  mi_Edit->SetEnabled(canEdit);
  mi_AddChild->SetEnabled(canEdit);
  tree_->btn_SelectByName->SetVisible(true);
  tree_->btn_SelectByName->OnClick = [this](TObject* s) { btn_SelectByNameClick(s); };
  tree_->btn_SearchName->SetVisible(false);
}

void TSelectByTreeDlg::Start(const QString& code) {
  // The tree is loaded here and not at construction because the entry points set Mode, DeptFilter
  // and the lists after the dialog is made.
  LoadTree();
  // The deepest node reached, quietly (the root when none).
  if (!code.isEmpty())
    tree_->JumpToCode(code, true);
}

void TSelectByTreeDlg::trv_MainChange(TObject* Sender, TTreeNode* Node) {
  // The frame's own handling comes first, then the buttons are matched to the node now selected.
  tree_->trv_MainChange(Sender, Node);
  TItemNode* n = tree_->SelectedNode();
  // A node without a positive key is not an account or detail, so the reports stay disabled on it.
  const bool item = n && n->ItemKey > 0;
  const bool acc = IsAccounts();
  for (int kind = 0; kind < 4; ++kind)
    (tree_->*kReportButtons[kind].button)->SetEnabled(item && bool(acc ? AccQuickReport(kind) : DetQuickReport(kind)));
}

void TSelectByTreeDlg::trv_MainDblClick(TObject*) { SetModalResult(mrOk); }

void TSelectByTreeDlg::openReport(int kind) {
  TItemNode* n = tree_->SelectedNode();
  const TQuickReportHook& hook = IsAccounts() ? AccQuickReport(kind) : DetQuickReport(kind);
  // Checked again although the buttons follow the selection, because the keyboard comes here
  // without going through a button.
  if (n && n->ItemKey > 0 && hook)
    hook(n->ItemKey);
}

void TSelectByTreeDlg::btn_ReportClick(TObject* Sender) {
  if (auto* c = dynamic_cast<TComponent*>(Sender); c && c->Tag > 0)
    openReport(c->Tag - 1);
}

void TSelectByTreeDlg::trv_MainKeyDown(TObject*, quint16& Key, TShiftState Shift) {
  // 118 is F7 for accounts and 119 is F8 for details, as the button hints say.
  if (Key != (IsAccounts() ? 118 : 119))
    return;
  const bool alt = Shift & (1u << ssAlt), ctrl = Shift & (1u << ssCtrl), sh = Shift & (1u << ssShift);
  // A combination such as Ctrl+Shift+F7 stands for no report, so the key is left for others to
  // handle.
  if (int(alt) + int(ctrl) + int(sh) > 1)
    return;
  // Plain F7 opens kind 0, the summary; Ctrl+F7 opens kind 2, the detailed operations.
  openReport(alt ? 1 : ctrl ? 2 : sh ? 3 : 0);
  // Marks the key as used, so it is not handled further.
  Key = 0;
}

// The hook gets the tree and finds the selected node there. Its flag is false to edit that node
// and true, in mi_AddChildClick, to add a child to it.
void TSelectByTreeDlg::btn_EditClick(TObject*) {
  if (const TEditFromTreeHook& hook = editHook(IsAccounts()))
    hook(tree_, false);
}

void TSelectByTreeDlg::mi_AddChildClick(TObject*) {
  if (const TEditFromTreeHook& hook = editHook(IsAccounts()))
    hook(tree_, true);
}

void TSelectByTreeDlg::btn_SelectByNameClick(TObject*) {
  QString code;
  int key = -1;
  if (!selectByName(code, key))
    return;
  // The name search does not end the dialog: its result is sought in the tree, and the user still
  // confirms it there.
  tree_->JumpToCode(code, false);
  if (tree_->trv_Main->CanFocus())
    tree_->trv_Main->SetFocus();
}

// The base fills the result first, then this method narrows it. A node without a positive key
// turns ResultKey into -1, and CheckNode then gets null and answers that nothing is selected. A
// refusal is shown and Abort breaks off the acceptance by exception.
void TSelectByTreeDlg::ReadSelection() {
  TBaseSelectByTreeDlg::ReadSelection();
  TItemNode* n = tree_->SelectedNode();
  if (!n || n->ItemKey <= 0)
    ResultKey = -1;
  const QString refusal = CheckNode(ResultKey > 0 ? n : nullptr);
  if (refusal.isEmpty())
    return;
  ShowMessageDlg(refusal, mtInformation, MsgBtn(mbOK));
  Abort();
}

// ---- accounts ----

void TSelectAccByTreeDlg::AfterConstruction() {
  TSelectByTreeDlg::AfterConstruction();
  SetCaption(QStringLiteral("انتخاب حساب"));
}

TBaseTreeFrame* TSelectAccByTreeDlg::MakeTree() { return Create<TAccTreeFrame>(this); }

void TSelectAccByTreeDlg::LoadTree() { tree_->LoadTree(DeptFilter); }

// Returns the reason for refusal, or an empty string to accept. The rules match those of the name
// search's CheckRow, so both ways of choosing allow the same accounts for a mode.
QString TSelectAccByTreeDlg::CheckNode(TItemNode* node) {
  if (!node)
    return utf8(SAccNotSelected);
  if (Mode == 1 && !RequireAccApp().IsGeneralAcc(node->Level, node->ChildDigitCount))
    return utf8(SAccMustBeGeneral);
  if (Mode == 2 && node->ChildDigitCount > 0)
    return utf8(SAccMustBeLeaf);
  return QString();
}

bool TSelectAccByTreeDlg::selectByName(QString& code, int& key) { return SelectAccByName(Mode, DeptFilter, code, key); }

void TSelectAccByTreeDlg::ResolveAccCode(int mode, int& key, QString& code, int& level) {
  const TCodeInf inf = resolveAcc(mode, code);
  // Needed after the look-up, because a typed code may name an account of the wrong sort that no
  // picker has checked.
  if (mode == 1 && !RequireAccApp().IsGeneralAcc(inf.level, inf.children))
    throw Exception(FormatV(utf8(SAccNotGeneral), code, inf.name));
  if (mode == 2 && inf.children > 0)
    throw Exception(FormatV(utf8(SAccNotLeaf), code, inf.name));
  // key and level are written last, so an exception leaves them unchanged, though code may already
  // hold a picked or jump code.
  key = inf.key;
  level = inf.level;
}

void TSelectAccByTreeDlg::ResolveAccCodeInCombo(TComboBox* kindCombo, int& key, QString& code, int& level) {
  // Mode 0 lets any account through, as the combo and not the caller decides which sort is wanted.
  const TCodeInf inf = resolveAcc(0, code);
  TAccCltApp& app = RequireAccApp();
  if (kindCombo) {
    // The combo is adjusted to the account first and its index read afterwards, so the two checks
    // judge the setting that results. Index 0 demands an account without children and index 1 a
    // general one; without a combo any account passes.
    app.AdjustAccKindCombo(kindCombo, code, inf.level, inf.children, inf.name);
    if (kindCombo->ItemIndex() == 0 && inf.children > 0)
      throw Exception(FormatV(utf8(SAccNotLeaf), code, inf.name));
    if (kindCombo->ItemIndex() == 1 && !app.IsGeneralAcc(inf.level, inf.children))
      throw Exception(FormatV(utf8(SAccNotGeneral), code, inf.name));
  }
  key = inf.key;
  level = inf.level;
}

// ---- details ----

void TSelectDetByTreeDlg::AfterConstruction() {
  TSelectByTreeDlg::AfterConstruction();
  SetCaption(QStringLiteral("انتخاب تفصيلي"));
  tree_->btn_SelectByList->SetHint(QStringLiteral("انتخاب از فهرست تفصيليها"));
  // The list button is offered for details, whose tree dialog has a handler for it.
  tree_->btn_SelectByList->SetVisible(true);
  tree_->btn_SelectByList->OnClick = [this](TObject*) { btn_SelectByListClick(); };
}

// The detail list as a picker; its choice is found in the tree.
void TSelectDetByTreeDlg::btn_SelectByListClick() {
  QString code;
  int key = -1;
  if (!SelectDetByList(Mode == 1, code, key))
    return;
  tree_->JumpToCode(code, false);
  if (tree_->trv_Main->CanFocus())
    tree_->trv_Main->SetFocus();
}

TBaseTreeFrame* TSelectDetByTreeDlg::MakeTree() { return Create<TDetTreeFrame>(this); }

// The cast relies on MakeTree giving a TDetTreeFrame. A subclass that makes another kind of tree
// must override LoadTree as well, as TSelectFilteredDetByTreeDlg does.
void TSelectDetByTreeDlg::LoadTree() { static_cast<TDetTreeFrame*>(tree_)->LoadWithCodes(DeptFilter, CodeList); }

QString TSelectDetByTreeDlg::CheckNode(TItemNode* node) {
  if (!node)
    return utf8(SDetNotSelected);
  if (Mode == 1 && node->ChildDigitCount > 0)
    return utf8(SDetMustBeLeaf);
  // An empty list sets no limit on the choice.
  if (CodeList.isEmpty())
    return QString();
  // A code is allowed when it begins with a listed one: a list holding "12" accepts 12 and 1203
  // but refuses 13.
  for (const QString& c : CodeList)
    if (node->Code.startsWith(c))
      return QString();
  return utf8(SDetNotInList);
}

bool TSelectDetByTreeDlg::selectByName(QString& code, int& key) {
  // The name search must obey the same list as the tree, or it could offer details that CheckNode
  // then refuses.
  if (!CodeList.isEmpty())
    return SelectDetByNameInList(Mode, DeptFilter, CodeList, key, code);
  return SelectDetByNameAnyClass(Mode, DeptFilter, code, key);
}

void TSelectDetByTreeDlg::ResolveDetCode(int mode, int& key, QString& code, int& level) {
  const TCodeInf inf = resolveDet(mode, code);
  // Mode 1 demands a detail without children; the message names the code and the detail.
  if (mode == 1 && inf.children > 0)
    throw Exception(FormatV(utf8(SDetNotLeaf), code, inf.name));
  key = inf.key;
  level = inf.level;
}

void TSelectDetByTreeDlg::ResolveDetCodeInCombo(TComboBox* levelCombo, int& key, QString& code, int& level) {
  const TCodeInf inf = resolveDet(0, code);
  // Runs before key and level are written, so an exception from it leaves them as they were.
  if (levelCombo)
    RequireAccApp().ConfirmNonLeafDet(levelCombo, code, inf.children, inf.name);
  key = inf.key;
  level = inf.level;
}

// ---- one class ----

QString TSelectFilteredDetByTreeDlg::ClassCaption(int detClass) {
  static const char* const captions[] = {"انتخاب تفصيلي متفرقه", "انتخاب يکي از اشخاص", "انتخاب شرکت",
                                         "انتخاب مرکز هزينه",     "انتخاب پروژه",        "انتخاب قرارداد",
                                         "انتخاب حساب جاري بانکي", "انتخاب کالا"};
  // The class is the index into the captions, 0 to 7; any other value, such as -1 for any class,
  // gets the general caption.
  return detClass >= 0 && detClass < 8 ? utf8(captions[detClass]) : QStringLiteral("انتخاب تفصيلي");
}

void TSelectFilteredDetByTreeDlg::AfterConstruction() {
  // The base class must finish first: it makes btn_SelectByList visible, and the loop below hides
  // it again. The report keys do not depend on the buttons and keep working.
  TSelectDetByTreeDlg::AfterConstruction();
  for (int i = 0; i < tree_->tb_Tree->ButtonCount(); ++i)
    if (TToolButton* b = tree_->tb_Tree->Buttons(i); b != tree_->btn_SelectByName)
      b->SetVisible(false);
}

TBaseTreeFrame* TSelectFilteredDetByTreeDlg::MakeTree() { return Create<TFilteredDetTreeFrame>(this); }

void TSelectFilteredDetByTreeDlg::LoadTree() {
  // Set here and not at construction, because DetClass is assigned after the dialog is made.
  SetCaption(ClassCaption(DetClass));
  static_cast<TFilteredDetTreeFrame*>(tree_)->LoadForClass(DetClass, DeptFilter);
}

bool TSelectFilteredDetByTreeDlg::selectByName(QString& code, int& key) {
  return SelectDetByName(Mode, DetClass, DeptFilter, key, code);
}

// ---- entry points ----

bool SelectAccByTree(int mode, int deptFilter, QString& code, int& key) {
  auto* dlg = Create<TSelectAccByTreeDlg>(nullptr);
  dlg->Mode = mode;
  dlg->DeptFilter = deptFilter;
  return runTreeDlg(dlg, code, code, key);
}

bool SelectAcc(int mode, int deptFilter, QString& code, int& key) {
  if (isNameSearch(code))
    return SelectAccByName(mode, deptFilter, code, key);
  return SelectAccByTree(mode, deptFilter, code, key);
}

bool SelectDetByTree(int mode, int deptFilter, QString& code, int& key) {
  auto* dlg = Create<TSelectDetByTreeDlg>(nullptr);
  dlg->Mode = mode;
  dlg->DeptFilter = deptFilter;
  return runTreeDlg(dlg, code, code, key);
}

bool SelectDet(int mode, int deptFilter, QString& code, int& key) {
  if (isNameSearch(code))
    return SelectDetByNameAnyClass(mode, deptFilter, code, key);
  return SelectDetByTree(mode, deptFilter, code, key);
}

bool SelectDetInList(int mode, int deptFilter, const QStringList& codes, int& key, QString& code) {
  // The code list goes along on both ways, to the name search and to the tree.
  if (isNameSearch(code))
    return SelectDetByNameInList(mode, deptFilter, codes, key, code);
  auto* dlg = Create<TSelectDetByTreeDlg>(nullptr);
  dlg->Mode = mode;
  dlg->DeptFilter = deptFilter;
  dlg->CodeList = codes;
  return runTreeDlg(dlg, code, code, key);
}

bool SelectFilteredDet(int mode, int detClass, int deptFilter, int& key, QString& code) {
  if (isNameSearch(code))
    return SelectDetByName(mode, detClass, deptFilter, key, code);
  // DetClass must be set before runTreeDlg, whose Start loads the tree for that class.
  auto* dlg = Create<TSelectFilteredDetByTreeDlg>(nullptr);
  dlg->Mode = mode;
  dlg->DetClass = detClass;
  dlg->DeptFilter = deptFilter;
  return runTreeDlg(dlg, code, code, key);
}

void PickFilteredDetForCodeEdit(int detClass, TControl* control) {
  // A control of another type is ignored, so the caller need not check it.
  auto* edit = dynamic_cast<TZfdCodeEdit*>(control);
  if (!edit)
    return;
  // The edit's present text is the starting point, so "//" typed there opens the name search. The
  // text is replaced on OK and kept on cancel.
  QString code = edit->GetText();
  int key = -1;
  if (SelectFilteredDet(0, detClass, -1, key, code))
    edit->SetCode(code);
}

// Run once at start-up, before the screens that use the pickers. The callbacks adapt the functions
// above to the registered signatures.
void InstallAccountPickers() {
  TCodePickers pickers;
  pickers.SelectAcc = [](int mode, int dept, QString& code, int& key) { return SelectAcc(mode, dept, code, key); };
  pickers.SelectDet = [](int mode, int dept, QString& code, int& key) { return SelectDet(mode, dept, code, key); };
  pickers.SelectAccGovPat = [](int& code) {
    // The registered picker gives a code alone, so the key is dropped.
    int key = 0;
    return SelectAccGovPat(key, code);
  };
  SetCodePickers(std::move(pickers));
  InstallAccDetRel();
  InstallAccTreeScreen();
  InstallInfoDlgs();
  InstallDetTreeScreen();
  SetDetListsStaleHook([] { MarkDetListsStale(); });
  // Uses mode 0 and no department filter, so any detail of the class may be chosen, and the key is
  // dropped.
  SetFilteredDetPicker([](int kind, QString& code) {
    int key = -1;
    return SelectFilteredDet(0, kind, -1, key, code);
  });
}
