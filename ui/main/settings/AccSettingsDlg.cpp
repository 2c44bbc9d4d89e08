/*
 * Builds and runs the settings dialog, for the system's level or one user's. SetUserMode prepares
 * it: it creates and loads the registered pages, reads the event kinds and builds the tree from
 * the page table and the definition rows. Selecting a node shows the page or definition frame of
 * its page id. Definition choices live in the tree nodes and the other settings in the pages, so
 * on closing the frames first save into their nodes. System mode runs in a child window of the
 * main window and stores on OK; user mode runs modally and ApplyUserResult stores by the result.
 */
#include "ui/main/settings/AccSettingsDlg.h"

#include "client/FormKindCaptions.h"
#include "client/RequestEval.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "platform/rtl/SysUtils.h"
#include "ui/main/AccMainFrame.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"
#include "ui/main/settings/AccFormDefSettingFrame.h"

#include <map>

namespace {

// The modules, in the order the availability of a page is asked, as bits of
// the page table.
enum : unsigned { mA = 1, mR = 2, mI = 4, mS = 8, mP = 16 };
// Bit k of a page's Modules stands for the module number k given to GetSWInf, so mI, which is 4,
// is module 2. A new module needs both a bit and a higher count.
constexpr int ModuleCount = 5;

// Sys and User rows are listed only in the mode they name; Group rows are tried in both and
// removed when nothing is left under them.
enum TRowKind { Group, Sys, User };

// Depth counts from 0 and must stay below 8, the size of the arrays in BuildSettingsTree.
struct TPageRow {
  int Depth;
  int PageId;  // 0: a group
  TRowKind Kind;
  const char* Caption;
  unsigned Modules;
};

// The tree in its order; a row's parent is the nearest row above it one
// level up. Pages 23 and 64 carry sub-pages.
constexpr TPageRow PageTable[] = {
#include "ui/main/settings/SettingsPages.inc"
};

// A group's Depth may be at most 3, as addDefNodes keeps four slots with the root in the first. An
// NFKind below 0 means the kind has no partner, and PerWTransKind turns the row into a group with
// one node for each event kind.
struct TDefRow {
  int Depth;  // 1: a group under the root
  int Kind;   // 0: a group
  int NFKind;
  bool PerWTransKind;
  const char* Caption;
};

#include "ui/main/settings/DefChoiceTree.inc"

// System pages are created in this order (the tree's differs).
constexpr int SysCreationOrder[] = {53, 42, 43, 47, 72,  49, 51, 108, 45,  46,  76,
                                    77, 82, 95, 89, 106, 94, 97, 100, 103, 110, 111};

struct TRegisteredPage {
  TSettingsPageMode Mode;
  TSettingsPageFactory Factory;
};

// The map is made on first use, so a registration during static initialization finds it ready.
std::map<int, TRegisteredPage>& registeredPages() {
  static std::map<int, TRegisteredPage> pages;
  return pages;
}

const TPageRow* findRow(int pageId) {
  for (const TPageRow& r : PageTable)
    if (r.PageId == pageId)
      return &r;
  return nullptr;
}

// Tells which nodes need the stored definition rows: page ids 1 to 4, 79 and 80.
bool isDefChoice(int pageId) {
  return (pageId >= DefFormNode && pageId <= DefPairedMDNode) || pageId == DefWTRFormNode || pageId == DefWTRMDNode;
}

// Parent before children, depth first; stops when f answers true.
bool walk(TTreeNode* node, const std::function<bool(TAccSettingNode&)>& f) {
  // The loop takes the siblings and the recursion the children, so the first node of a level must
  // be passed in. A true answer is handed up through every level and ends the whole walk; a node
  // of another class is not offered to f, but its children are.
  for (; node; node = node->GetNextSibling()) {
    if (auto* n = dynamic_cast<TAccSettingNode*>(node); n && f(*n))
      return true;
    if (walk(node->GetFirstChild(), f))
      return true;
  }
  return false;
}

}  // namespace

// Registering an id again replaces its mode and factory; an empty factory takes the page out.
void RegisterSettingsPage(int pageId, TSettingsPageMode mode, TSettingsPageFactory factory) {
  if (factory)
    registeredPages()[pageId] = {mode, std::move(factory)};
  else
    registeredPages().erase(pageId);
}

bool IsSettingsPageRegistered(int pageId) { return registeredPages().count(pageId) != 0; }

TusfBase* CreateSettingsPage(int pageId, TComponent* owner) {
  auto it = registeredPages().find(pageId);
  return it == registeredPages().end() ? nullptr : it->second.Factory(owner);
}

// ---- TAccSettingNode

void TAccSettingNode::WriteSystemChoice(TBaseSettings& settings) { writeChoice(settings, true); }

void TAccSettingNode::WriteUserChoice(TBaseSettings& settings) { writeChoice(settings, false); }

// A paired node writes two choices, each with its own number and follow flag. The level is decided
// in the two lambdas, so the cases serve both.
void TAccSettingNode::writeChoice(TBaseSettings& settings, bool system) {
  auto form = [&](int kind, int num, bool follow) {
    system ? settings.SetSysFormDef(kind, num, follow) : settings.SetUserFormDef(kind, num, follow);
  };
  auto md = [&](int kind, int num, bool follow) {
    system ? settings.SetSysMDDef(kind, num, follow) : settings.SetUserMDDef(kind, num, follow);
  };
  switch (PageId) {
    case DefFormNode: form(Kind, DefNum, FollowUpper); break;
    case DefMDNode: md(Kind, DefNum, FollowUpper); break;
    case DefPairedFormNode:
      form(Kind, DefNum, FollowUpper);
      form(NFKind, NFDefNum, NFFollowUpper);
      break;
    case DefPairedMDNode:
      md(Kind, DefNum, FollowUpper);
      md(NFKind, NFDefNum, NFFollowUpper);
      break;
    case DefWTRFormNode:
    case DefWTRMDNode: {
      // Only TSettings keeps lists by event kind; with another settings class the choice is not
      // written.
      auto* s = dynamic_cast<TSettings*>(&settings);
      if (!s)
        break;
      TWTRDDKs* list = system ? s->GetSysSettings()->WTRDDKs() : s->WTRDDKs();
      // The follow flag stands before the number here, the reverse of the calls above.
      list->SetDef(WTransKindKey, Kind, PageId == DefWTRMDNode, FollowUpper, DefNum);
      break;
    }
  }
}

// ---- TusfBase

void TusfBase::ShowForNode(const TAccSettingNode* node) {
  // Without a node the page stays as it was.
  if (node)
    SetVisible(node->PageId == GetPageId());
}

// ---- TAccSettingsDlg

TParentForm* TAccSettingsDlg::MainWindow = nullptr;

VIVUR_DEFINE_CLASS(TAccSettingsDlg, TOrvaSettingsDlg, CreatableFactory<TAccSettingsDlg>(),
                   [](TClassBuilder<TAccSettingsDlg>& b) {
                     b.Method("btn_SetDefaultsClick", &TAccSettingsDlg::btn_SetDefaultsClick);
                   })

TAccSettingsDlg::TAccSettingsDlg(TComponent* owner) : TOrvaSettingsDlg(owner) {}

void TAccSettingsDlg::AfterConstruction() {
  TOrvaSettingsDlg::AfterConstruction();
  pnl_Frame->SetCaption(QString::fromUtf8(SSettingsPanelPrompt));
  btn_SetDefaults = new TButton(this);
  btn_SetDefaults->SetName(QStringLiteral("btn_SetDefaults"));
  btn_SetDefaults->SetParent(pnl_BottomUser);
  btn_SetDefaults->SetCaption(QString::fromUtf8(SSetDefaultsCaption));
  btn_SetDefaults->SetBounds(8, 8, 180, 25);
  btn_SetDefaults->OnClick = [this](TObject* sender) { btn_SetDefaultsClick(sender); };
  AccFormDefsFrame = Create<TAccFormDefSettingFrame>(this);
  AccFormDefsFrame->SetName(QStringLiteral("AccFormDefsFrame"));
  WTRFormDefsFrame = Create<TWTRFormDefSettingFrame>(this);
  WTRFormDefsFrame->SetName(QStringLiteral("WTRFormDefsFrame"));
  // Both frames fill the same panel and start hidden; SelectNode shows the one whose types include
  // the node's.
  for (TFrame* f : {static_cast<TFrame*>(AccFormDefsFrame), static_cast<TFrame*>(WTRFormDefsFrame)}) {
    f->SetParent(pnl_Frame);
    f->SetAlign(alClient);
    f->SetVisible(false);
  }
}

// The first frame comes from the base dialog. Anything that must reach each definition frame goes
// through this list.
std::vector<TOrvaFormDefSettingFrame*> TAccSettingsDlg::defFrames() const {
  return {FormDefsFrame, AccFormDefsFrame, WTRFormDefsFrame};
}

std::unique_ptr<TFormDefItems> TAccSettingsDlg::CreateDefItems() { return std::make_unique<TAccFormDefItems>(); }

QString TAccSettingsDlg::DefItemsQuery(bool columnSets) const {
  return QString::fromLatin1(columnSets ? SMDDefsQueryAcc : SFormDefsQueryAcc);
}

void TAccSettingsDlg::ReadDefItem(TFormDefItem& item, TOrvaCDS& ds) {
  // Column 4 is the event kind in both queries, so their column order must stay the same. The cast
  // holds because CreateDefItems makes the collection.
  static_cast<TAccFormDefItem&>(item).WTransKindKey = ds.Fields()[4]->AsInteger();
}

// Only empties the rows and notes that they are unread; the queries wait until ensureDefItems is
// called for a definition node.
void TAccSettingsDlg::LoadDefItems() {
  DefItems()->Clear();
  defItemsRead_ = false;
}

void TAccSettingsDlg::ensureDefItems() {
  if (defItemsRead_)
    return;
  // The base's method is named outright because the override above only clears. The flag is set
  // afterwards, so a read that throws is tried again next time.
  TOrvaSettingsDlg::LoadDefItems();
  defItemsRead_ = true;
}

void TAccSettingsDlg::RefreshDefs() {
  // Not read yet: the first definition node reads them as they are now.
  if (!defItemsRead_)
    return;
  // Frames on show keep pointers to the rows, so they have to refill their lists after this read.
  TOrvaSettingsDlg::LoadDefItems();
  for (TOrvaFormDefSettingFrame* f : defFrames())
    f->RefreshIfVisible();
}

void TAccSettingsDlg::FormCloseQuery(TObject*, bool&) {
  // RefreshNode saves the node being edited, which would otherwise keep its old choice. The close
  // itself is not refused here.
  if (ModalResult() != mrCancel)
    for (TOrvaFormDefSettingFrame* f : defFrames())
      f->RefreshNode();
}

bool TAccSettingsDlg::IsPageAvailable(int pageId) {
  const TPageRow* row = findRow(pageId);
  TOrvaCltApp* app = OrvaCltApp();
  if (!row || !app)
    return false;
  // One usable module is enough: a page with mA and mI, which is 5, is available when module 0 or
  // module 2 is usable.
  for (int k = 0; k < ModuleCount; ++k)
    if ((row->Modules & (1u << k)) && app->RequestEval()->GetSWInf(k).IsUsable())
      return true;
  return false;
}

void TAccSettingsDlg::createPages() {
  std::vector<int> ids;
  if (UserMode()) {
    for (const TPageRow& r : PageTable)
      if (r.Kind == User)
        ids.push_back(r.PageId);
  } else {
    ids.assign(std::begin(SysCreationOrder), std::end(SysCreationOrder));
  }
  const TSettingsPageMode mode = UserMode() ? TSettingsPageMode::User : TSettingsPageMode::System;
  for (int id : ids) {
    // An id that is not registered, or is registered for the other mode, is passed over without an
    // error. Availability is asked only for the tree, so a page created here may have no node.
    auto it = registeredPages().find(id);
    if (it == registeredPages().end() || it->second.Mode != mode)
      continue;
    TusfBase* page = CreateSettingsPage(id, this);
    page->SetParent(pnl_Frame);
    page->SetAlign(alClient);
    page->SetBiDiMode(bdRightToLeft);
    page->SetVisible(false);
  }
}

std::vector<TusfBase*> TAccSettingsDlg::Pages() const {
  std::vector<TusfBase*> pages;
  // No list of pages is kept: they are found by class among the panel's controls, which also hold
  // the definition frames.
  for (int i = 0; i < pnl_Frame->ControlCount(); ++i)
    if (auto* p = dynamic_cast<TusfBase*>(pnl_Frame->Controls(i)))
      pages.push_back(p);
  return pages;
}

void TAccSettingsDlg::SetUserMode(bool userMode) {
  TOrvaSettingsDlg::SetUserMode(userMode);
  // Needs the base call before it, as it asks UserMode(). It adds pages without removing earlier
  // ones, so the mode should be set once for a dialog.
  createPages();
  AccFormDefsFrame->Init(DefItems(), userMode);
  WTRFormDefsFrame->Init(DefItems(), userMode);
  for (TusfBase* p : Pages())
    p->LoadPage();
  TWTransKinds kinds;
  LoadWTransKinds(kinds);
  BuildSettingsTree(kinds, !userMode);
}

TAccSettingNode* TAccSettingsDlg::addSettingPage(TSettingsPageMode mode, bool systemMode, TTreeNode* parent, int pageId,
                                                 const QString& caption) {
  if ((mode == TSettingsPageMode::System) != systemMode || !IsSettingsPageRegistered(pageId) ||
      !IsPageAvailable(pageId))
    return nullptr;
  // The static cast relies on trv_SettingsCreateNodeClass, which makes the tree create
  // TAccSettingNode objects.
  auto* node = static_cast<TAccSettingNode*>(AddGroupNode(parent, caption));
  node->PageId = pageId;
  return node;
}

TAccSettingNode* TAccSettingsDlg::addDefNode(TTreeNode* parent, int kind, bool columnSets, int nfKind,
                                             bool systemMode) {
  auto* node = static_cast<TAccSettingNode*>(AddGroupNode(parent, GetFormKindCaption(kind, columnSets)));
  TOrvaCltApp* app = OrvaCltApp();
  const TBaseSettings* s = app ? app->Settings : nullptr;
  // The choice of a kind at the level edited: its own, else the one that
  // holds from the levels above (shown while it follows them).
  auto read = [&](int k, bool& follow, int& num) {
    // Without settings the node keeps the values it was created with.
    if (!s)
      return;
    if (systemMode) {
      follow = !(columnSets ? s->HasSysMDDef(k) : s->HasSysFormDef(k));
      num = columnSets ? s->GetSysMDDefNum(k) : s->GetSysFormDefNum(k);
    } else {
      follow = !(columnSets ? s->HasUserMDDef(k) : s->HasUserFormDef(k));
      num = columnSets ? s->GetMDDefNum(k) : s->GetFormDefNum(k);
    }
  };
  node->Kind = kind;
  read(kind, node->FollowUpper, node->DefNum);
  // An nfKind of 0 or more makes a paired node, which the two-row frame serves; below 0 the base
  // dialog's frame does.
  if (nfKind < 0) {
    node->PageId = columnSets ? DefMDNode : DefFormNode;
  } else {
    node->PageId = columnSets ? DefPairedMDNode : DefPairedFormNode;
    node->NFKind = nfKind;
    read(nfKind, node->NFFollowUpper, node->NFDefNum);
  }
  return node;
}

void TAccSettingsDlg::addWTRDefGroup(TTreeNode* parent, int kind, bool columnSets, const TWTransKinds& wTransKinds,
                                     bool systemMode) {
  // Returns before making the group, since addDefNodes removes only the empty groups it made
  // itself.
  if (wTransKinds.empty())
    return;
  TTreeNode* group = AddGroupNode(parent, GetFormKindCaption(kind, columnSets));
  auto* s = dynamic_cast<TSettings*>(OrvaCltApp() ? OrvaCltApp()->Settings : nullptr);
  for (const TWTransKind& k : wTransKinds) {
    auto* node = static_cast<TAccSettingNode*>(AddGroupNode(group, k.Name));
    node->PageId = columnSets ? DefWTRMDNode : DefWTRFormNode;
    node->Kind = kind;
    node->WTransKindKey = k.Key;
    if (!s)
      continue;
    const int sys = s->GetSysSettings()->WTRDDKs()->GetDef(k.Key, kind, columnSets);
    const int own = systemMode ? sys : s->WTRDDKs()->GetDef(k.Key, kind, columnSets);
    // A number of 0 or less means no choice at this level. For a user with own 0 and sys 7 the
    // node follows and shows 7; with own 9 it does not follow and shows 9. At the system's level
    // there is nothing above, so no choice gives 0.
    node->FollowUpper = own <= 0;
    node->DefNum = own > 0 ? own : systemMode ? 0 : sys;
  }
}

void TAccSettingsDlg::addDefNodes(TTreeNode* root, bool columnSets, const TWTransKinds& wTransKinds, bool systemMode) {
  const TDefRow* begin = columnSets ? std::begin(MDDefRows) : std::begin(FormDefRows);
  const TDefRow* end = columnSets ? std::end(MDDefRows) : std::end(FormDefRows);
  std::vector<TTreeNode*> parents(4, nullptr);
  std::vector<TTreeNode*> groups;
  parents[0] = root;
  for (const TDefRow* r = begin; r != end; ++r) {
    // A row of depth d hangs under slot d - 1, and a group of depth d then fills slot d for the
    // rows after it. The root is in slot 0, so depths start at 1.
    TTreeNode* parent = parents[size_t(r->Depth - 1)];
    if (r->Kind == 0) {
      parents[size_t(r->Depth)] = AddGroupNode(parent, QString::fromUtf8(r->Caption));
      groups.push_back(parents[size_t(r->Depth)]);
    } else if (r->PerWTransKind) {
      addWTRDefGroup(parent, r->Kind, columnSets, wTransKinds, systemMode);
    } else {
      addDefNode(parent, r->Kind, columnSets, r->NFKind, systemMode);
    }
  }
  // A group can be empty when its rows depend on event kinds and there are none; going backwards
  // reaches inner groups before the outer ones.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it)
    if (!(*it)->HasChildren())
      (*it)->Delete();
}

void TAccSettingsDlg::BuildSettingsTree(const TWTransKinds& wTransKinds, bool systemMode) {
  // The parent of each depth while walking the table; a row not added
  // leaves its children (none of a page not added is listed) without one.
  std::vector<TTreeNode*> parents(8, nullptr);
  std::vector<bool> live(8, true);
  std::vector<TTreeNode*> removable;
  for (const TPageRow& r : PageTable) {
    if (r.Depth > 0 && !live[size_t(r.Depth - 1)]) {
      // Marking the skipped row as well carries the gap down to its own children. The slot becomes
      // live again at the next row of this depth that is added.
      live[size_t(r.Depth)] = false;
      continue;
    }
    TTreeNode* parent = r.Depth > 0 ? parents[size_t(r.Depth - 1)] : nullptr;
    TTreeNode* node = nullptr;
    if (r.Kind == Group) {
      node = AddGroupNode(parent, QString::fromUtf8(r.Caption));
      removable.push_back(node);
    } else {
      const auto mode = r.Kind == Sys ? TSettingsPageMode::System : TSettingsPageMode::User;
      node = addSettingPage(mode, systemMode, parent, r.PageId, QString::fromUtf8(r.Caption));
      // These two pages are treated like groups: they go when none of their sub-pages is listed.
      if (node && (r.PageId == 23 || r.PageId == 64))
        removable.push_back(node);
    }
    parents[size_t(r.Depth)] = node;
    live[size_t(r.Depth)] = node != nullptr;
  }
  // Deepest first, so that a group emptied by removing its last child goes too.
  for (auto it = removable.rbegin(); it != removable.rend(); ++it)
    if (!(*it)->HasChildren())
      (*it)->Delete();
  // The definition trees come after the pages, under roots of their own that stay even when empty.
  addDefNodes(AddRootNode(QString::fromUtf8(SFormDefsRootCaption)), false, wTransKinds, systemMode);
  addDefNodes(AddRootNode(QString::fromUtf8(SMDDefsRootCaption)), true, wTransKinds, systemMode);
}

void TAccSettingsDlg::LoadWTransKinds(TWTransKinds& list) {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app || !app->IsLoggedIn())
    return;
  // The dataset belongs to the application, so it is closed and its command cleared after a
  // failure as well as after success.
  TOrvaCDS* ds = app->ReqCDS();
  ds->Close();
  ds->CommandText = QString::fromLatin1(SWTransKindsQuery);
  try {
    ds->Open();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int key = ds->Fields()[0]->AsInteger();
      // Field 2 marks an event kind as restricted; such a kind is listed only for a user who has
      // been given its key, the others for everyone.
      if (ds->Fields()[2]->AsBoolean() && !app->GetUserInf().HasAuxItem(WTransKindDataKind, key))
        continue;
      list.push_back({key, ds->Fields()[1]->AsString()});
    }
  } catch (...) {
    ds->Close();
    ds->CommandText.clear();
    throw;
  }
  ds->Close();
  ds->CommandText.clear();
}

TAccSettingNode* TAccSettingsDlg::FindNode(int pageId, int kind, int wTransKindKey) const {
  TAccSettingNode* found = nullptr;
  walk(trv_Settings->Items()->GetFirstNode(), [&](TAccSettingNode& n) {
    // All three values have to match; CheckPages looks for a plain page with 0 for the other two.
    if (n.PageId != pageId || n.Kind != kind || n.WTransKindKey != wTransKindKey)
      return false;
    found = &n;
    return true;
  });
  return found;
}

void TAccSettingsDlg::SelectSettingNode(int pageId, int kind, int wTransKindKey) {
  if (pageId <= 0)
    return;
  if (TAccSettingNode* n = FindNode(pageId, kind, wTransKindKey))
    trv_Settings->SetSelected(n);
}

void TAccSettingsDlg::CheckPages() {
  // The page gets a callback that selects its node, with which it can bring itself into view. No
  // result is read, so only an exception keeps the caller from going on.
  for (TusfBase* p : Pages())
    p->CheckPage([this, p] { SelectSettingNode(p->GetPageId(), 0, 0); });
}

void TAccSettingsDlg::StorePages() {
  for (TusfBase* p : Pages())
    p->StorePage();
}

void TAccSettingsDlg::trv_SettingsChange(TObject* sender, TTreeNode* node) {
  const auto* n = dynamic_cast<TAccSettingNode*>(node);
  // The rows must be there before the base and the frames below fill their lists from them.
  if (n && isDefChoice(n->PageId))
    ensureDefItems();
  TOrvaSettingsDlg::trv_SettingsChange(sender, node);
  // Each frame gets every node, also those of other types: that is how it saves the node it leaves
  // and hides itself.
  AccFormDefsFrame->SelectNode(node);
  WTRFormDefsFrame->SelectNode(node);
  for (TusfBase* p : Pages())
    p->SetVisible(n && n->PageId == p->GetPageId());
}

void TAccSettingsDlg::trv_SettingsCreateNodeClass(TObject*, TTreeNodeClass& nodeClass) {
  nodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new TAccSettingNode(owner); };
}

void TAccSettingsDlg::btn_OKClick(TObject*) {
  // The choice being edited exists only in the controls until this brings it into the node, so it
  // must come before the storing.
  for (TOrvaFormDefSettingFrame* f : defFrames())
    f->RefreshNode();
  // A page refusing what it holds keeps the dialog open with nothing stored.
  CheckPages();
  StorePages();
  // Request 22 failing raises here: the dialog stays open with its values.
  StoreSysChoices();
  Close();
}

void TAccSettingsDlg::ApplyUserResult(TModalResult result) {
  if (result != mrOk && result != mrYes)
    return;
  StorePages();
  // Both results store the choices; the flag tells StoreUserChoices whether it was mrOk or mrYes.
  StoreUserChoices(result == mrOk);
  if (auto* app = AccCltApp())
    app->ApplyUserDept();
  // Brings what the main window shows up to date with the stored settings; a main window of
  // another class is left alone.
  if (auto* main = dynamic_cast<TMainForm*>(MainWindow)) {
    main->UpdateUserPanel();
    if (TAccMainFrame* home = main->GetAccMainFrame())
      home->RefreshInfo();
  }
}

void TAccSettingsDlg::btn_SetDefaultsClick(TObject*) {
  if (ShowMessageDlg(QString::fromUtf8(SSetDefaultsQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  TOrvaCltApp* app = OrvaCltApp();
  if (auto* s = dynamic_cast<TSettings*>(app ? app->Settings : nullptr))
    s->ResetUserSettings();
  // Cancel whatever follows: the pages still show the old values and must
  // not be stored over the defaults.
  SetModalResult(mrCancel);
  // The reset stands whatever is answered here. The question only decides whether SaveUserSettings
  // follows, and only an independent user is asked.
  if (app && app->IsIndependentUser() &&
      ShowMessageDlg(QString::fromUtf8(SSetDefaultsStoreQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) ==
          mrYes)
    app->SaveUserSettings();
}

void TAccSettingsDlg::ShowSysSettings(int pageId, int kind, int wTransKindKey) {
  TOrvaCltApp* app = OrvaCltApp();
  app->RequireRight(SysSettingsFacility);
  TAccSettingsDlg* dlg = nullptr;
  // An open dialog is used again instead of making a second one, so its unsaved values stay. The
  // cast sets dlg to null for each other form, so it is null after the loop when none matched.
  if (MainWindow)
    for (TCustomForm* f : MainWindow->ChildForms)
      if ((dlg = dynamic_cast<TAccSettingsDlg*>(f)))
        break;
  if (dlg) {
    MainWindow->ShowChildForm(dlg);
  } else {
    dlg = Create<TAccSettingsDlg>(MainWindow);
    dlg->SetUserMode(false);
    if (MainWindow)
      MainWindow->AddChildForm(dlg);
    dlg->Show();
  }
  if (pageId > 0)
    dlg->SelectSettingNode(pageId, kind, wTransKindKey);
}

TModalResult TAccSettingsDlg::EditUserSettings(int pageId, int kind, int wTransKindKey) {
  OrvaCltApp()->RequireRight(UserSettingsFacility);
  // The deleter calls Free, so the dialog is also destroyed when something below throws.
  std::unique_ptr<TAccSettingsDlg, void (*)(TAccSettingsDlg*)> dlg(Create<TAccSettingsDlg>(nullptr),
                                                                   [](TAccSettingsDlg* d) { d->Free(); });
  dlg->SetUserMode(true);
  if (pageId > 0)
    dlg->SelectSettingNode(pageId, kind, wTransKindKey);
  const TModalResult result = dlg->ShowModal();
  // Applied while the dialog still exists, because its pages and nodes hold the values to store.
  dlg->ApplyUserResult(result);
  return result;
}

void TAccSettingsDlg::ShowSettings(bool userMode, int pageId, int kind, int wTransKindKey) {
  if (userMode)
    EditUserSettings(pageId, kind, wTransKindKey);
  else
    ShowSysSettings(pageId, kind, wTransKindKey);
}

// Leaves out SetUserMode, so no pages are created and the event kinds come from the caller instead
// of a query. The dialog has no owner: the caller must free it.
TAccSettingsDlg* TAccSettingsDlg::CreateForTree(bool userMode, const TWTransKinds& wTransKinds) {
  auto* dlg = Create<TAccSettingsDlg>(nullptr);
  dlg->BuildSettingsTree(wTransKinds, !userMode);
  return dlg;
}

void RegisterSettingsCommands() {
  // A page id of -1 opens the dialog without selecting a node.
  RegisterMainCommand(QStringLiteral("mi_SystemSettings"), [] { TAccSettingsDlg::ShowSettings(false, -1, -1, -1); });
  RegisterMainCommand(QStringLiteral("mi_SystemSettingsUser"), [] { TAccSettingsDlg::ShowSettings(true, -1, -1, -1); });
}
