/*
 * Turns a typed location code into a location, by lookup or by letting the user pick one.
 * ResolveGeoLocCode adds the leaf check to FindGeoLocByCode, which falls back to PickGeoLocation,
 * and that one chooses between the name search and the tree dialog. The pick kind is passed down
 * the whole way, and each window refuses an unsuitable choice itself, in CheckRow or in
 * ReadSelection. PickGeoLocation, FindGeoLocByCode and ResolveGeoLocCode write the caller's
 * variables only once a location is settled, so a cancel leaves them unchanged.
 */
#include "office/geo/ui/GeoLocPickers.h"

#include "client/NameSearch.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocInfoDlg.h"
#include "office/geo/ui/GeoLocTreeCDSFrame.h"
#include "office/geo/ui/GeoLocTreeFrame.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/DialogRun_p.h"

#include <mutex>

static void initGeoPickResources() { Q_INIT_RESOURCE(geopickforms); }

VIVUR_DEFINE_CLASS(TSelectGeoLocByNameFrame, TSelectByNameFrame, nullptr,
                   [](TClassBuilder<TSelectGeoLocByNameFrame>& b) {
                     b.Method("btn_InfoClick", &TSelectGeoLocByNameFrame::btn_InfoClick);
                   })
VIVUR_DEFINE_CLASS(TSelectGeoLocByTreeDlg, TBaseSelectByTreeDlg, CreatableFactory<TSelectGeoLocByTreeDlg>(),
                   [](TClassBuilder<TSelectGeoLocByTreeDlg>&) {})

namespace {

enum : int { GlpFacViewGeoLocs = 25 };

TOrvaCltApp& glpApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Only the exact text counts: "//12" or "/" goes to the tree dialog.
bool isNameSearch(const QString& code) { return code == QStringLiteral("//"); }

}  // namespace

TNameSearchMemory& GeoLocSearchMemory() {
  // One object for all callers, created at the first call, so each new search window starts from
  // what the last one left.
  static TNameSearchMemory m;
  return m;
}

// The conditions are joined with "and". gl_CDC holds the number of digits of a location's
// sub-group, so 0 selects those without one.
TSqlCond GeoLocSearchWhere(const QString& name, const QString& codePattern, bool leavesOnly) {
  TSqlCond where;
  AppendAndCond(where, NameWordsCond(QStringLiteral("gl_Name"), name));
  AppendAndCond(where, CodePatternCond(QStringLiteral("gl_Code"), codePattern));
  if (leavesOnly)
    AppendAndCond(where, TSqlCond{QStringLiteral("gl_CDC = 0"), {}});
  return where;
}

TSqlCond GeoLocSearchOrder(const QString& name) {
  return NameRelevanceOrder(QStringLiteral("gl_Name"), QStringLiteral("gl_Code"), name);
}

// ---- the name search ----

TSelectGeoLocByNameFrame::TSelectGeoLocByNameFrame(int kind)
    : TSelectByNameFrame(RequireGeoLocsDD().dd_GeoLocList, GeoLocByNameFormKind), Kind(kind) {
  static std::once_flag once;
  std::call_once(once, initGeoPickResources);
  // Down goes to the rows only while they answer the texts.
  DownNeedsCurrentRows = true;
}

QStringList TSelectGeoLocByNameFrame::DfmResources() const {
  // Builds on TMasterCDSFrame's list, not on that of the direct base TSelectByNameFrame; this
  // frame's own form text follows it.
  return TMasterCDSFrame::DfmResources() << DfmResourceText(
             QStringLiteral(":/geopickforms/TSelectGeoLocByNameFrame.dfm"));
}

void TSelectGeoLocByNameFrame::AfterConstruction() {
  // The right is checked before the base class sets up the window, so a refused user never gets as
  // far as the data.
  glpApp().RequireRight(GlpFacViewGeoLocs);
  TSelectByNameFrame::AfterConstruction();
  SetCaption(QStringLiteral("جستجوي محل جغرافيايي بر اساس نام"));
  // A design instance neither takes over the remembered texts nor opens the data.
  if (DesignInstance)
    return;
  // The list opens at once with the remembered texts.
  rememberSearch();
  OpenData();
}

void TSelectGeoLocByNameFrame::DoCreate() {
  TSelectByNameFrame::DoCreate();
  if (DesignInstance)
    return;
  // The box must be set before ApplyQuery, because BuildWhere reads it. It only filters the list:
  // CheckRow refuses a location with a sub-group for GeoPickLeaf whatever the box says.
  cb_LeavesOnly->SetChecked(Kind == GeoPickLeaf);
  ApplyQuery();
  StartControl = edt_Name;
}

TSqlCond TSelectGeoLocByNameFrame::BuildWhere() {
  return GeoLocSearchWhere(edt_Name->GetText(), edt_Code->GetCleanText(), cb_LeavesOnly->Checked());
}

TSqlCond TSelectGeoLocByNameFrame::BuildOrder() { return GeoLocSearchOrder(edt_Name->GetText()); }

// An empty string accepts the row; any other text is the refusal. The gl_CDC it reads is listed in
// UsedFields for this purpose.
QString TSelectGeoLocByNameFrame::CheckRow() {
  if (SelectedKey <= 0)
    return u(SGeoLocNotSelected);
  if (Kind == GeoPickLeaf && DynCDS->FieldByName(QStringLiteral("gl_CDC"))->AsInteger() > 0)
    return u(SGeoLocMustBeLeaf);
  return QString();
}

std::unique_ptr<TNameSrchThread> TSelectGeoLocByNameFrame::NewThread(std::unique_ptr<TDynamicCDS> ds,
                                                                     std::shared_ptr<IAppServer> connection,
                                                                     std::unique_ptr<IOrvaCDSHost> host) {
  return std::make_unique<TGLNameSrchThread>(this, std::move(ds), std::move(connection), std::move(host));
}

void TSelectGeoLocByNameFrame::btn_InfoClick(TObject*) {
  // The current row is read only when no search is running and there is a row to read.
  if (Searching || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int key = DynCDS->FieldByName(QStringLiteral("gl_Key"))->AsInteger();
  if (key > 0)
    ShowGeoLocInfo(nullptr, key);
}

// ---- the tree dialog ----

void TSelectGeoLocByTreeDlg::AfterConstruction() {
  TBaseSelectByTreeDlg::AfterConstruction();
  SetPosition(poDesktopCenter);
  SetCaption(QStringLiteral("انتخاب محل جغرافيايي"));
  Tree = Create<TGeoLocTreeFrame>(this);
  Tree->SetParent(this);
  Tree->SetAlign(alClient);
  // The dialog's own handlers take these events, which is why trv_MainChange below passes the
  // change on to the tree frame's handler.
  Tree->trv_Main->OnChange = [this](TObject* s, TTreeNode* n) { trv_MainChange(s, n); };
  Tree->trv_Main->OnDblClick = [this](TObject* s) { trv_MainDblClick(s); };
  Tree->btn_SelectByName->SetHint(QStringLiteral("ارائه فهرست محلهاي هم نام"));
  Tree->btn_SelectByName->SetVisible(true);
  Tree->btn_SelectByName->OnClick = [this](TObject* s) { btn_SelectByNameClick(s); };
  // From here the frame's buttons serve other purposes than their names say: btn_Delete shows the
  // location's summary and deletes nothing.
  Tree->btn_Delete->SetHint(QStringLiteral("خلاصه اطلاعات محل جغرافيايي"));
  Tree->btn_Delete->OnClick = [this](TObject* s) { btn_InfoClick(s); };
  Tree->btn_Delete->SetEnabled(false);
  menu_Edit = Create<TPopupMenu>(this);
  mi_Edit = Create<TMenuItem>(menu_Edit);
  mi_Edit->SetCaption(QStringLiteral("اصلاح محل جغرافيايي"));
  mi_Edit->OnClick = [this](TObject* s) { mi_EditClick(s); };
  menu_Edit->Items()->Add(mi_Edit);
  mi_AddChild = Create<TMenuItem>(menu_Edit);
  mi_AddChild->SetCaption(QStringLiteral("افزودن محل زيرگروه"));
  mi_AddChild->OnClick = [this](TObject* s) { mi_AddChildClick(s); };
  menu_Edit->Items()->Add(mi_AddChild);
  // Likewise btn_SearchCode edits the selected location when clicked, and its drop-down menu
  // offers editing and adding a location below.
  Tree->btn_SearchCode->SetHint(QStringLiteral("اصلاح محل جغرافيايي"));
  Tree->btn_SearchCode->SetStyle(tbsDropDown);
  Tree->btn_SearchCode->SetDropdownMenu(menu_Edit);
  Tree->btn_SearchCode->OnClick = [this](TObject* s) { mi_EditClick(s); };
  Tree->btn_SearchCode->SetEnabled(true);
}

TBaseTreeFrame* TSelectGeoLocByTreeDlg::TreeFrame() { return Tree; }

void TSelectGeoLocByTreeDlg::Start(const QString& code) {
  // The tree must be loaded before JumpToCode can find a node in it.
  Tree->LoadTree(-1);
  // The deepest node reached, quietly (the root when none).
  if (!code.isEmpty())
    Tree->JumpToCode(code, true);
}

void TSelectGeoLocByTreeDlg::trv_MainChange(TObject* Sender, TTreeNode* Node) {
  // The frame's handler runs first, so the frame is up to date when the selected node is read for
  // the buttons.
  Tree->trv_MainChange(Sender, Node);
  TItemNode* n = Tree->SelectedNode();
  // A node with a key of 0 or less stands for no location, so there is no summary to show for it.
  Tree->btn_Delete->SetEnabled(n && n->ItemKey > 0);
  Tree->btn_SearchCode->SetEnabled(true);
}

void TSelectGeoLocByTreeDlg::trv_MainDblClick(TObject*) { SetModalResult(mrOk); }

void TSelectGeoLocByTreeDlg::btn_SelectByNameClick(TObject*) {
  QString code;
  int key = -1;
  // The name found is not accepted at once: the tree moves to it and the user still confirms
  // there. The key is not needed, as the jump goes by code.
  if (!SelectGeoLocByName(Kind, code, key))
    return;
  Tree->JumpToCode(code, false);
  if (Tree->trv_Main->CanFocus())
    Tree->trv_Main->SetFocus();
}

void TSelectGeoLocByTreeDlg::btn_InfoClick(TObject*) {
  if (TItemNode* n = Tree->SelectedNode(); n && n->ItemKey > 0)
    ShowGeoLocInfo(nullptr, n->ItemKey);
}

void TSelectGeoLocByTreeDlg::mi_EditClick(TObject*) { ShowGeoLocGroupDlg(Tree, false); }

void TSelectGeoLocByTreeDlg::mi_AddChildClick(TObject*) { ShowGeoLocGroupDlg(Tree, true); }

void TSelectGeoLocByTreeDlg::ReadSelection() {
  // The base class reads the selection first; this override then withdraws the key when the node
  // is no location.
  TBaseSelectByTreeDlg::ReadSelection();
  TItemNode* n = Tree->SelectedNode();
  if (!n || n->ItemKey <= 0)
    ResultKey = -1;
  QString refusal;
  // Without a node ResultKey is already -1, so the second test can use n without a null check. For
  // GeoPickLeaf a node with ChildDigitCount 2 is refused and one with 0 passes.
  if (ResultKey <= 0)
    refusal = u(SGeoLocNotSelected);
  else if (Kind == GeoPickLeaf && n->ChildDigitCount > 0)
    refusal = u(SGeoLocMustBeLeaf);
  if (refusal.isEmpty())
    return;
  ShowMessageDlg(refusal, mtError, MsgBtn(mbOK));
  // Abort raises a silent exception, so the caller does not go on with the refused selection after
  // the message.
  Abort();
}

// ---- entry points ----

bool SelectGeoLocByName(int kind, QString& code, int& key) {
  return RunSelectByName(Create<TSelectGeoLocByNameFrame>(kind), code, key);
}

bool SelectGeoLocByTree(TGeoLocPickDlgClass dlgClass, int kind, QString& code, int& key) {
  TSelectGeoLocByTreeDlg* dlg = CreateDialogOfClass<TSelectGeoLocByTreeDlg>(dlgClass);
  TFreeOnExit<TSelectGeoLocByTreeDlg> guard(dlg);
  // ReadSelection checks against Kind, so it is set before the dialog runs.
  dlg->Kind = kind;
  dlg->Start(code);
  if (dlg->ShowModal() != mrOk)
    return false;
  code = dlg->ResultCode;
  key = dlg->ResultKey;
  return true;
}

bool PickGeoLocation(TGeoLocPickDlgClass dlgClass, int kind, QString& code, int& key) {
  // The pickers work on copies, starting from the caller's text, so a cancelled pick cannot change
  // code or key.
  QString chosen = code;
  int chosenKey = -1;
  const bool ok = isNameSearch(code) ? SelectGeoLocByName(kind, chosen, chosenKey)
                                     : SelectGeoLocByTree(dlgClass, kind, chosen, chosenKey);
  if (!ok)
    return false;
  code = chosen;
  key = chosenKey;
  return true;
}

void FindGeoLocByCode(TGeoLocPickDlgClass dlgClass, int kind, int& key, QString& name, QString& code, int& digitCount,
                      int& level) {
  if (code.isEmpty())
    throw Exception(u(SGeoLocNotSelected));
  TGeoLocsDD_DM& dm = RequireGeoLocsDD();
  TGeoLocInf inf;
  bool found = false;
  // A trailing slash skips the lookup and goes straight to a pick: "//" to the name search, "12/"
  // to the tree dialog.
  if (!code.endsWith(QLatin1Char('/'))) {
    QString typed = code;
    // The full code is tried before the jump code, so a text that could be both is taken as a full
    // code. The lookups get a copy, which keeps the user's own text for the question below.
    found = dm.GetGeoLocInfByCode(typed, inf) || dm.GetGeoLocInfByJumpCode(typed, inf);
    // Yes falls through to the pick with the unknown code, where the tree opens at the deepest
    // node it reaches; No aborts.
    if (found)
      code = typed;
    else if (ShowMessageDlg(FormatV(u(SGeoLocCodeMissingAsk), code), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) !=
             mrYes)
      Abort();
  }
  if (!found) {
    QString picked = code;
    int pickedKey = -1;
    if (!PickGeoLocation(dlgClass, kind, picked, pickedKey))
      Abort();
    // The pick returns only key and code, so the location is read again for its name, digits and
    // level. This read can fail although the pick succeeded, for instance when the location was
    // deleted meanwhile.
    if (!dm.GetGeoLocInf(pickedKey, inf))
      throw Exception(u(SGeoLocNotFoundByKey));
    code = inf.Code;
  }
  key = inf.Key;
  name = inf.Name;
  digitCount = inf.ChildDigitCount;
  level = inf.Level;
}

void ResolveGeoLocCode(TGeoLocPickDlgClass dlgClass, int kind, int& key, QString& code, int& level) {
  QString typed = code, name;
  int foundKey = -1, digits = 0, foundLevel = 0;
  FindGeoLocByCode(dlgClass, kind, foundKey, name, typed, digits, foundLevel);
  // The pickers check the leaf rule themselves, but a typed code found by lookup never passes
  // through them. The exception comes before the assignments below, so the caller's values stay as
  // they were.
  if (kind == GeoPickLeaf && digits > 0)
    throw Exception(FormatV(u(SGeoLocNotLeaf), typed, name));
  code = typed;
  key = foundKey;
  level = foundLevel;
}
