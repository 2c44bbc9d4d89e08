/*
 * Shows the financial centres and their entities as a tree and lets the user filter it, search it
 * by name, jump to a code or open a report on the chosen entity. Rebuild turns the parameters into
 * an SQL condition, reads the joined rows and creates the nodes; the search and the jump then walk
 * those nodes without querying again. The frame keeps its parameters between rebuilds, and the
 * filter button updates them from the controls before rebuilding. The picker form wraps the frame
 * in a modal dialog, refuses OK unless an entity is selected, and returns its key and code.
 */
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

#include <array>

VIVUR_DEFINE_CLASS(TCFCAccPackSelectTreeFrame, TFrame, nullptr, [](TClassBuilder<TCFCAccPackSelectTreeFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPackSelectByTree, TForm, nullptr, [](TClassBuilder<TCFCAccPackSelectByTree>& b) {
  b.Method("FormCloseQuery", &TCFCAccPackSelectByTree::FormCloseQuery);
})

namespace {

// Turns a missing application object into an exception, so that callers can use the reference
// without a test.
TOrvaCltApp& app() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// A static inside the function is created on first use, so openers can be registered at any point
// of the start-up. The array is indexed by TAccPackTreeReport without a range check: a further
// report value needs a larger array.
std::array<std::function<void(int)>, 3>& reportOpeners() {
  static std::array<std::function<void(int)>, 3> openers;
  return openers;
}

// 2 to the power of the pick list's entries, less 1.
int allOf(TDataSetDef* dsd, const char* field, int fallback) {
  // Three entries give (1 << 3) - 1 = 7, one set bit for each entry. A missing data set, an
  // unknown field or an empty pick list gives the fallback.
  const TDDField* f = dsd ? dsd->FindField(QString::fromLatin1(field)) : nullptr;
  return f && f->PickList()->Count() > 0 ? (1 << f->PickList()->Count()) - 1 : fallback;
}

TZfdCheckListBox* checkList(TComponent* owner, TWinControl* parent, const char* name, TDataSetDef* dsd,
                            const char* field, int top) {
  auto* c = PlaceControl<TZfdCheckListBox>(owner, parent, name, 150, top, 250, 64);
  // The data set and the field name are set before LoadPickList, which needs them to know whose
  // entries to load.
  c->SetDataSetDef(dsd);
  c->SetFieldName(QString::fromLatin1(field));
  c->LoadPickList();
  return c;
}

TComboBox* choices(TComponent* owner, TWinControl* parent, const char* name, int top,
                   std::initializer_list<const char*> items) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, 150, top, 250, 24);
  c->SetStyle(csDropDownList);
  for (const char* i : items)
    c->Items()->Add(u(i));
  // Starts on the first item, so a drop-down list that cannot be typed into is never left blank at
  // the start.
  c->SetItemIndex(0);
  return c;
}

// The kinds are the positions in cb_SearchKind: 0 anywhere in the name, 1 the whole name, 2 the
// beginning. Reordering that list means changing these cases. The comparisons are case-sensitive,
// as is the default in Qt.
bool nameMatches(int kind, const QString& name, const QString& text) {
  switch (kind) {
    case 1: return name == text;
    case 2: return name.startsWith(text);
    default: return name.contains(text);
  }
}

}  // namespace

// A second call for the same report replaces the first opener. An empty function switches the
// report off, because openReport tests the entry before calling it.
void SetAccPackTreeReportOpener(TAccPackTreeReport report, std::function<void(int)> opener) {
  reportOpeners()[size_t(report)] = std::move(opener);
}

// ---- the parameters ----

TCFCAccPacksSelectParams::TCFCAccPacksSelectParams() {
  // The data module may not exist yet; allOf then returns the fallbacks 7, 63 and 15. Each All
  // value is kept beside the choice so that ConditionText can tell a full choice from a narrowed
  // one.
  TDataSetDef* dsd = CFCAccPacksDD_DM ? CFCAccPacksDD_DM->dsd_AccPacks : nullptr;
  AllTypes = Types = allOf(dsd, "cfcap_Type", 7);
  AllDocStates = DocStates = allOf(dsd, "cfcap_DocStates", 63);
  AllOpKinds = OpKinds = allOf(dsd, "op_Kind", 15);
}

// The All masks are not copied: they describe the pick lists and not a choice, and each object
// works out its own when constructed.
void TCFCAccPacksSelectParams::Assign(const TCFCAccPacksSelectParams& s) {
  IsUnfinChoice = s.IsUnfinChoice;
  Types = s.Types;
  DocStates = s.DocStates;
  CodeToLocate = s.CodeToLocate;
  OpKinds = s.OpKinds;
  FixedCenterKey = s.FixedCenterKey;
}

// Builds the where clause from the narrowed choices only, joined with and; with nothing narrowed
// it returns an empty string. The trailing space matters, since Rebuild appends the order by
// directly.
QString TCFCAccPacksSelectParams::ConditionText() const {
  // Every number is the program's own integer.
  QStringList parts;
  // Leaving the test out for a full choice is not the same as testing all bits: an entity whose
  // cfcap_DocStates is 0 is listed when every state is ticked, but fails any test with the &
  // operator.
  if (DocStates != AllDocStates)
    parts << QStringLiteral("cfcap_DocStates & %1 <> 0").arg(DocStates);
  // The column holds a single number, so it is raised to a bit first. Types 5 is 1 + 4 and lets
  // types 0 and 2 through; with nothing ticked the mask is 0 and no row passes.
  if (Types != AllTypes)
    parts << QStringLiteral("Power(2,cfcap_Type) & %1 <> 0").arg(Types);
  // 0 and 1 select by the flag, while 2 means both kinds and adds no condition.
  if (IsUnfinChoice != 2)
    parts << QStringLiteral("cfcap_IsUnfin = %1").arg(IsUnfinChoice == 1 ? 1 : 0);
  if (OpKinds != AllOpKinds)
    parts << QStringLiteral("Power(2,op_Kind) & %1 <> 0").arg(OpKinds);
  if (FixedCenterKey != 0)
    parts << QStringLiteral("op_Key = %1").arg(FixedCenterKey);
  return parts.isEmpty() ? QString()
                         : QStringLiteral("where ") + parts.join(QStringLiteral(" and ")) + QLatin1Char(' ');
}

QString TCFCAPTreeNode::Caption() const {
  // The right-to-left mark (U+200F) after the name keeps the code's digits from being reordered
  // into the name on display. Nodes without a code, such as the groups, show the name alone.
  return Code.isEmpty() ? Name : Name + QChar(0x200F) + QStringLiteral("  ") + Code;
}

// ---- the frame ----

TCFCAccPackSelectTreeFrame::TCFCAccPackSelectTreeFrame(TComponent* owner) : TFrame(owner) {}

TCFCAccPackSelectTreeFrame::~TCFCAccPackSelectTreeFrame() = default;

void TCFCAccPackSelectTreeFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, 440, 560);
  TDataSetDef* dsd = RequireCFCAccPacksDD().dsd_AccPacks;
  PlaceCaptioned<TLabel>(this, this, "lbl_Title", "مراكز و نهادهاي دريافت و پرداخت", 4, 4, 180);
  btn_Ledger = PlaceCaptioned<TButton>(this, this, "btn_Ledger", "دفتر نهاد", 190, 2, 70);
  btn_Operations = PlaceCaptioned<TButton>(this, this, "btn_Operations", "ريز عمليات نهاد", 264, 2, 84);
  btn_Summary = PlaceCaptioned<TButton>(this, this, "btn_Summary", "خلاصه عمليات نهاد", 352, 2, 84);
  btn_Ledger->OnClick = [this](TObject*) { openReport(aptLedger); };
  btn_Operations->OnClick = [this](TObject*) { openReport(aptOperations); };
  btn_Summary->OnClick = [this](TObject*) { openReport(aptSummary); };
  AccPacksTreeView = PlaceControl<TTreeView>(this, this, "AccPacksTreeView", 4, 28, 432, 300);
  AccPacksTreeView->SetReadOnly(true);
  // Must be set before the first node is added: addNode and the walks cast every tree node to
  // TCFCAPTreeNode without a check.
  AccPacksTreeView->OnCreateNodeClass = [](TObject*, TTreeNodeClass& cls) {
    cls = [](TTreeNodes* owner) { return new TCFCAPTreeNode(owner); };
  };
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 4, 334, 432, 222);
  ts_Search = AddPage(this, PageCtrl, "ts_Search", "جستجو");
  PlaceCaptioned<TLabel>(this, ts_Search, "lbl_Name", "جستجو در نام", 10, 10, 130);
  edt_Name = PlaceControl<TEdit>(this, ts_Search, "edt_Name", 150, 8, 250, 24);
  PlaceCaptioned<TLabel>(this, ts_Search, "lbl_SearchKind", "شيوه جستجو", 10, 40, 130);
  cb_SearchKind = choices(this, ts_Search, "cb_SearchKind", 38, {"آزاد", "دقيق", "فقط در ابتداي اسامي"});
  PlaceCaptioned<TLabel>(this, ts_Search, "lbl_SearchScope", "جستجو در", 10, 70, 130);
  cb_SearchScope =
      choices(this, ts_Search, "cb_SearchScope", 68, {"تمام درخت", "از مكاننما به بعد", "از مكاننما به قبل"});
  btn_Srch = PlaceCaptioned<TButton>(this, ts_Search, "btn_Srch", "جستجوي جديد", 150, 100, 120);
  btn_SrchAgain = PlaceCaptioned<TButton>(this, ts_Search, "btn_SrchAgain", "تکرار جستجو", 280, 100, 120);
  // There is nothing to repeat until a first search has succeeded; SearchName enables the button
  // then.
  btn_SrchAgain->SetEnabled(false);
  PlaceCaptioned<TLabel>(this, ts_Search, "lbl_Code", "پرش به کد", 10, 134, 130);
  edt_Code = PlaceControl<TEdit>(this, ts_Search, "edt_Code", 150, 132, 170, 24);
  btn_Jump = PlaceCaptioned<TButton>(this, ts_Search, "btn_Jump", "پرش", 330, 132, 70);
  ts_Conditions = AddPage(this, PageCtrl, "ts_Conditions", "شرايط");
  PlaceCaptioned<TLabel>(this, ts_Conditions, "lbl_DocsState", "وضعيت مدارك", 10, 6, 130);
  zfdcl_DocsState = checkList(this, ts_Conditions, "zfdcl_DocsState", dsd, "cfcap_DocStates", 4);
  PlaceCaptioned<TLabel>(this, ts_Conditions, "lbl_Types", "ماهيت نهاد", 10, 72, 130);
  zfdcl_Types = checkList(this, ts_Conditions, "zfdcl_Types", dsd, "cfcap_Type", 70);
  PlaceCaptioned<TLabel>(this, ts_Conditions, "lbl_OpKinds", "انواع مراكز", 10, 138, 130);
  zfdcl_OpKinds = checkList(this, ts_Conditions, "zfdcl_OpKinds", dsd, "op_Kind", 136);
  // Lower than the 64 that checkList gives: from 136 the list now ends at 176, just above the
  // combo box at 178.
  zfdcl_OpKinds->SetHeight(40);
  PlaceCaptioned<TLabel>(this, ts_Conditions, "lbl_IsUnfin", "نوع نهاد", 10, 180, 100);
  cb_AccPackIsUnfin = choices(this, ts_Conditions, "cb_AccPackIsUnfin", 178, {"مالي", "انتظامي", "مالي - انتظامي"});
  cb_AccPackIsUnfin->SetWidth(160);
  btn_Filter = PlaceCaptioned<TButton>(this, ts_Conditions, "btn_Filter", "اعمال", 320, 178, 80);
  PageCtrl->SetActivePage(ts_Search);

  btn_Srch->OnClick = [this](TObject* s) { btn_SrchClick(s); };
  btn_SrchAgain->OnClick = [this](TObject* s) { btn_SrchAgainClick(s); };
  btn_Jump->OnClick = [this](TObject* s) { btn_JumpClick(s); };
  btn_Filter->OnClick = [this](TObject* s) { btn_FilterClick(s); };
  // The default button follows the focus.
  auto makeDefault = [](TButton* b) { return [b](TObject*) { b->SetDefault(true); }; };
  // Clears both buttons, because after a successful search the repeat button is the default one
  // and not btn_Srch.
  auto dropSearch = [this](TObject*) {
    btn_Srch->SetDefault(false);
    btn_SrchAgain->SetDefault(false);
  };
  for (TWinControl* c : std::initializer_list<TWinControl*>{edt_Name, cb_SearchKind, cb_SearchScope}) {
    c->OnEnter = makeDefault(btn_Srch);
    c->OnExit = dropSearch;
  }
  // A changed text makes the earlier hit meaningless, so the user must start a new search before
  // repeating it.
  edt_Name->OnChange = [this](TObject*) {
    btn_SrchAgain->SetEnabled(false);
    btn_Srch->SetDefault(true);
  };
  edt_Code->OnEnter = makeDefault(btn_Jump);
  edt_Code->OnExit = [this](TObject*) { btn_Jump->SetDefault(false); };
  ts_Conditions->OnEnter = makeDefault(btn_Filter);
  ts_Conditions->OnExit = [this](TObject*) { btn_Filter->SetDefault(false); };
}

// Creates a node with its data and sets the text from Caption, so name and code must be filled in
// first. Kind also serves as the image index, which ties the order of TCFCAPNodeKind to the order
// of the images. Callers pass key 0 for nodes that are not entities.
TCFCAPTreeNode* TCFCAccPackSelectTreeFrame::addNode(TTreeNode* parent, TCFCAPNodeKind kind, const QString& name,
                                                    const QString& code, int key) {
  auto* n = static_cast<TCFCAPTreeNode*>(AccPacksTreeView->Items()->AddChild(parent, QString()));
  n->Kind = kind;
  n->Name = name;
  n->Code = code;
  n->AccPackKey = key;
  n->SetText(n->Caption());
  n->SetImageIndex(kind);
  n->SetSelectedIndex(kind);
  return n;
}

// Fills the tree again from the given parameters, or from the stored ones when params is null, as
// after the filter button. The controls are set from the same parameters, so they show the filter
// in force.
void TCFCAccPackSelectTreeFrame::Rebuild(const TCFCAccPacksSelectParams* params) {
  if (params)
    params_.Assign(*params);
  zfdcl_DocsState->SetCheckedBits(quint32(params_.DocStates));
  zfdcl_Types->SetCheckedBits(quint32(params_.Types));
  zfdcl_OpKinds->SetCheckedBits(quint32(params_.OpKinds));
  // A value outside 0 to 2 shows as 2, both kinds.
  cb_AccPackIsUnfin->SetItemIndex(params_.IsUnfinChoice >= 0 && params_.IsUnfinChoice <= 2 ? params_.IsUnfinChoice : 2);
  edt_Code->SetText(params_.CodeToLocate);

  TTreeNodes* items = AccPacksTreeView->Items();
  items->BeginUpdate();
  // Ends the update in a destructor, so the tree is unlocked even if the query below raises.
  struct EndUpdate {
    TTreeNodes* i;
    ~EndUpdate() { i->EndUpdate(); }
  } endUpdate{items};
  // Frees the old nodes, so root_ is replaced at once and no node pointer kept from before may be
  // used.
  items->Clear();
  root_ = addNode(nullptr, apnRoot, u("مراکز عمليات مالي"), QString(), 0);
  // The groups in their order, each by its centre kind.
  const std::pair<int, const char*> groups[] = {{OpKindBank, "بانکها"},
                                                {OpKindCashBox, "صندوقها"},
                                                {OpKindPettyCash, "تنخواهگردانها"},
                                                {OpKindOther, "ساير مراکز عمليات مالي"}};
  std::map<int, TCFCAPTreeNode*> groupOf;
  // The groups are created before any row is read, so they appear even when the filter leaves them
  // empty.
  for (const auto& [kind, name] : groups)
    groupOf[kind] = addNode(root_, apnKindGroup, u(name), QString(), 0);

  TOrvaCltApp& a = app();
  // The inner join leaves out centres that have no entity passing the filter. Sorting by centre
  // code first brings a centre's rows together, which the loop below relies on.
  a.OpenReqSQL(QStringLiteral("op_Key, cfcap_Key, cfcap_Name, cfcap_Code, op_Kind, op_Name, op_Code from _OpCenters "
                              "inner join _CFCAccPacks on op_Key = cfcap_CenterKey ") +
               params_.ConditionText() + QStringLiteral("order by op_Code, cfcap_Code"));
  TOrvaCDS* rows = a.ReqCDS();
  int lastCentre = 0;
  TCFCAPTreeNode* centre = nullptr;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const int centreKey = rows->GetFieldInt(QStringLiteral("op_Key"));
    // A new centre node is made when the key changes from the previous row. Rows with keys 4, 4, 7
    // give two centres, the first with two entities.
    if (!centre || centreKey != lastCentre) {
      auto g = groupOf.find(rows->GetFieldInt(QStringLiteral("op_Kind")));
      // An unknown kind goes to the last group, so OpKindOther must stay in the groups list;
      // otherwise the map would give a null parent.
      TCFCAPTreeNode* group = g == groupOf.end() ? groupOf[OpKindOther] : g->second;
      centre = addNode(group, apnCentre, rows->GetFieldStr(QStringLiteral("op_Name")),
                       rows->GetFieldStr(QStringLiteral("op_Code")), 0);
      lastCentre = centreKey;
    }
    addNode(centre, apnEntity, rows->GetFieldStr(QStringLiteral("cfcap_Name")),
            rows->GetFieldStr(QStringLiteral("cfcap_Code")), rows->GetFieldInt(QStringLiteral("cfcap_Key")));
  }
  // With one fixed centre the whole tree is opened; otherwise only the level of the groups is.
  root_->Expand(params_.FixedCenterKey != 0);
  if (!params_.CodeToLocate.isEmpty())
    JumpToCode(params_.CodeToLocate);
}

// Lists the nodes depth first, each parent before its children, whether expanded or not. This is
// the order that searching up or down follows; before the first Rebuild the list is empty.
std::vector<TCFCAPTreeNode*> TCFCAccPackSelectTreeFrame::nodesInOrder() const {
  std::vector<TCFCAPTreeNode*> out;
  std::function<void(TTreeNode*)> walk = [&](TTreeNode* n) {
    out.push_back(static_cast<TCFCAPTreeNode*>(n));
    for (int i = 0; i < n->Count(); ++i)
      walk(n->Item(i));
  };
  if (root_)
    walk(root_);
  return out;
}

TCFCAPTreeNode* TCFCAccPackSelectTreeFrame::selected() const {
  return static_cast<TCFCAPTreeNode*>(AccPacksTreeView->Selected());
}

// Selects the first node with exactly this code, failing that the first related centre, failing
// that the root. An empty code leaves the selection as it was.
void TCFCAccPackSelectTreeFrame::JumpToCode(const QString& code) {
  if (code.isEmpty() || !root_)
    return;
  TCFCAPTreeNode* found = nullptr;
  for (TCFCAPTreeNode* n : nodesInOrder())
    if (!n->Code.isEmpty() && n->Code == code) {
      found = n;
      break;
    }
  // A centre whose code the text begins with, or that begins with the text.
  for (TCFCAPTreeNode* n : nodesInOrder()) {
    if (found)
      break;
    // With no exact match, 1205 finds a centre 12, and 1 finds the first centre in tree order
    // whose code starts with 1.
    if (n->Kind == apnCentre && !n->Code.isEmpty() && (n->Code.startsWith(code) || code.startsWith(n->Code)))
      found = n;
  }
  if (!found)
    found = root_;
  AccPacksTreeView->SetSelected(found);
  found->MakeVisible();
}

// Looks for an entity by name, starting from a position given by the scope and by whether the
// search is repeated, and raises a message when the walk runs off either end. Groups and centres
// are passed over.
void TCFCAccPackSelectTreeFrame::SearchName(bool again) {
  const QString text = edt_Name->GetText();
  if (text.isEmpty() || !root_)
    return;
  const int scope = std::max(0, cb_SearchScope->ItemIndex());
  const int kind = std::max(0, cb_SearchKind->ItemIndex());
  const std::vector<TCFCAPTreeNode*> nodes = nodesInOrder();
  const int count = int(nodes.size());
  int at = 0;
  TCFCAPTreeNode* current = selected();
  const int currentAt = current ? int(std::find(nodes.begin(), nodes.end(), current) - nodes.begin()) : -1;
  const int step = scope == 2 ? -1 : 1;
  // A repeat starts one step past the selected node, or it would find the same hit again. With
  // node 4 selected, an upward repeat starts at 3 and a downward one at 5. A new search limited to
  // one direction includes the selected node itself.
  if (again)
    at = currentAt < 0 ? 0 : currentAt + step;
  else
    at = scope == 0 || currentAt < 0 ? 0 : currentAt;
  for (int i = at; i >= 0 && i < count; i += step)
    if (nodes[size_t(i)]->Kind == apnEntity && nameMatches(kind, nodes[size_t(i)]->Name, text)) {
      AccPacksTreeView->SetSelected(nodes[size_t(i)]);
      nodes[size_t(i)]->MakeVisible();
      if (!again) {
        btn_SrchAgain->SetEnabled(true);
        btn_SrchAgain->SetDefault(true);
      }
      return;
    }
  throw Exception(u(again ? SAccPackNoOtherName : SAccPackNameNotFound));
}

void TCFCAccPackSelectTreeFrame::CheckSelection() const {
  TCFCAPTreeNode* n = selected();
  if (!n)
    throw Exception(u(SAccPackNotChosen));
  if (n->Kind != apnEntity)
    throw Exception(u(SAccPackNotOnEntity));
}

// Unlike SelectedKey, this also gives the code of a centre, so it alone does not prove that an
// entity is selected.
QString TCFCAccPackSelectTreeFrame::SelectedCode() const {
  TCFCAPTreeNode* n = selected();
  return n ? n->Code : QString();
}

int TCFCAccPackSelectTreeFrame::SelectedKey() const {
  TCFCAPTreeNode* n = selected();
  return n && n->Kind == apnEntity ? n->AccPackKey : 0;
}

// Does nothing when the selection is not an entity or no opener is registered; calling an empty
// std::function would throw.
void TCFCAccPackSelectTreeFrame::openReport(TAccPackTreeReport report) {
  const int key = SelectedKey();
  if (key > 0 && reportOpeners()[size_t(report)])
    reportOpeners()[size_t(report)](key);
}

void TCFCAccPackSelectTreeFrame::focusTree() {
  if (AccPacksTreeView->CanFocus())
    AccPacksTreeView->SetFocus();
}

void TCFCAccPackSelectTreeFrame::btn_SrchClick(TObject*) { SearchName(false); }
void TCFCAccPackSelectTreeFrame::btn_SrchAgainClick(TObject*) { SearchName(true); }

void TCFCAccPackSelectTreeFrame::btn_JumpClick(TObject*) {
  JumpToCode(edt_Code->GetText().trimmed());
  focusTree();
}

void TCFCAccPackSelectTreeFrame::btn_FilterClick(TObject*) {
  // The controls are read before Rebuild, which overwrites them from params_. FixedCenterKey has
  // no control here and so keeps its value, and a picker limited to one centre stays limited.
  params_.DocStates = int(zfdcl_DocsState->GetCheckedBits());
  params_.Types = int(zfdcl_Types->GetCheckedBits());
  params_.OpKinds = int(zfdcl_OpKinds->GetCheckedBits());
  params_.IsUnfinChoice = std::max(0, cb_AccPackIsUnfin->ItemIndex());
  params_.CodeToLocate = edt_Code->GetText().trimmed();
  Rebuild();
  focusTree();
}

// ---- the picker ----

void TCFCAccPackSelectByTree::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 460, 620);
  SetCaption(u(SAccPackSelectTitle));
  TreeFrame = PlaceControl<TCFCAccPackSelectTreeFrame>(this, this, "TreeFrame", 10, 6, 440, 560);
  AddOkCancel(this, 460, 620, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
  // A double click accepts only an entity; on a group or centre the key is 0 and the dialog stays
  // open.
  TreeFrame->AccPacksTreeView->OnDblClick = [this](TObject*) {
    if (TreeFrame->SelectedKey() > 0)
      SetModalResult(mrOk);
  };
  // The OK button is not the default while the frame's pages have the focus.
  TreeFrame->PageCtrl->OnEnter = [this](TObject*) { btn_OK->SetDefault(false); };
  TreeFrame->PageCtrl->OnExit = [this](TObject*) { btn_OK->SetDefault(true); };
}

void TCFCAccPackSelectByTree::FormCloseQuery(TObject*, bool& CanClose) {
  // Only an OK is checked, so the dialog can be cancelled with nothing selected.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { TreeFrame->CheckSelection(); });
}

// Returns true only with an entity chosen; on cancel key and code are left untouched. The form has
// no owner, so the guard frees it on every way out, exceptions included.
bool TCFCAccPackSelectByTree::Execute(const TCFCAccPacksSelectParams& params, int& key, QString& code) {
  auto* dlg = Create<TCFCAccPackSelectByTree>(nullptr);
  struct FreeDlg {
    TForm* d;
    ~FreeDlg() { d->Free(); }
  } guard{dlg};
  dlg->TreeFrame->Rebuild(&params);
  // On show the tree has the focus.
  dlg->SetActiveControl(dlg->TreeFrame->AccPacksTreeView);
  if (dlg->ShowModal() != mrOk)
    return false;
  // Read while the form still exists, since the guard frees the tree on return.
  key = dlg->TreeFrame->SelectedKey();
  code = dlg->TreeFrame->SelectedCode();
  return key > 0;
}

// Opens the picker at the given code and replaces code only after a successful choice, so a
// cancelled dialog keeps what the caller had.
bool TCFCAccPackSelectByTree::SelectByCode(QString& code, int& key) {
  TCFCAccPacksSelectParams p;
  p.CodeToLocate = code;
  QString chosen;
  if (!Execute(p, key, chosen))
    return false;
  code = chosen;
  return true;
}
