#include "ui/main/settings/AccSettingsDlg.h"

#include "client/RequestEval.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "platform/rtl/SysUtils.h"
#include "ui/main/AccMainFrame.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <map>

namespace {

// The modules, in the order the availability of a page is asked, as bits of
// the page table.
enum : unsigned { mA = 1, mR = 2, mI = 4, mS = 8, mP = 16 };
constexpr int ModuleCount = 5;

enum TRowKind { Group, Sys, User };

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

// System pages are created in this order (the tree's differs).
constexpr int SysCreationOrder[] = {53, 42, 43, 47, 72,  49, 51, 108, 45,  46,  76,
                                    77, 82, 95, 89, 106, 94, 97, 100, 103, 110, 111};

struct TRegisteredPage {
  TSettingsPageMode Mode;
  TSettingsPageFactory Factory;
};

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

// Parent before children, depth first; stops when f answers true.
bool walk(TTreeNode* node, const std::function<bool(TAccSettingNode&)>& f) {
  for (; node; node = node->GetNextSibling()) {
    if (auto* n = dynamic_cast<TAccSettingNode*>(node); n && f(*n))
      return true;
    if (walk(node->GetFirstChild(), f))
      return true;
  }
  return false;
}

}  // namespace

void RegisterSettingsPage(int pageId, TSettingsPageMode mode, TSettingsPageFactory factory) {
  if (factory)
    registeredPages()[pageId] = {mode, std::move(factory)};
  else
    registeredPages().erase(pageId);
}

bool IsSettingsPageRegistered(int pageId) { return registeredPages().count(pageId) != 0; }

// ---- TusfBase

void TusfBase::ShowForNode(const TAccSettingNode* node) {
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
}

bool TAccSettingsDlg::IsPageAvailable(int pageId) {
  const TPageRow* row = findRow(pageId);
  TOrvaCltApp* app = OrvaCltApp();
  if (!row || !app)
    return false;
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
    auto it = registeredPages().find(id);
    if (it == registeredPages().end() || it->second.Mode != mode)
      continue;
    TusfBase* page = it->second.Factory(this);
    page->SetParent(pnl_Frame);
    page->SetAlign(alClient);
    page->SetBiDiMode(bdRightToLeft);
    page->SetVisible(false);
  }
}

std::vector<TusfBase*> TAccSettingsDlg::Pages() const {
  std::vector<TusfBase*> pages;
  for (int i = 0; i < pnl_Frame->ControlCount(); ++i)
    if (auto* p = dynamic_cast<TusfBase*>(pnl_Frame->Controls(i)))
      pages.push_back(p);
  return pages;
}

void TAccSettingsDlg::SetUserMode(bool userMode) {
  TOrvaSettingsDlg::SetUserMode(userMode);
  createPages();
  for (TusfBase* p : Pages())
    p->LoadPage();
  TWTransKinds kinds;
  LoadWTransKinds(kinds);
  buildSettingsTree(kinds, !userMode);
}

TAccSettingNode* TAccSettingsDlg::addSettingPage(TSettingsPageMode mode, bool systemMode, TTreeNode* parent, int pageId,
                                                 const QString& caption) {
  if ((mode == TSettingsPageMode::System) != systemMode || !IsSettingsPageRegistered(pageId) ||
      !IsPageAvailable(pageId))
    return nullptr;
  auto* node = static_cast<TAccSettingNode*>(AddGroupNode(parent, caption));
  node->PageId = pageId;
  return node;
}

void TAccSettingsDlg::buildSettingsTree(const TWTransKinds&, bool systemMode) {
  // The parent of each depth while walking the table; a row not added
  // leaves its children (none of a page not added is listed) without one.
  std::vector<TTreeNode*> parents(8, nullptr);
  std::vector<bool> live(8, true);
  std::vector<TTreeNode*> removable;
  for (const TPageRow& r : PageTable) {
    if (r.Depth > 0 && !live[size_t(r.Depth - 1)]) {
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
  AddRootNode(QString::fromUtf8(SFormDefsRootCaption));
  AddRootNode(QString::fromUtf8(SMDDefsRootCaption));
}

void TAccSettingsDlg::LoadWTransKinds(TWTransKinds& list) {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app || !app->IsLoggedIn())
    return;
  TOrvaCDS* ds = app->ReqCDS();
  ds->Close();
  ds->CommandText = QString::fromLatin1(SWTransKindsQuery);
  try {
    ds->Open();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int key = ds->Fields()[0]->AsInteger();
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

void TAccSettingsDlg::StorePages() {
  for (TusfBase* p : Pages())
    p->StorePage();
}

void TAccSettingsDlg::trv_SettingsChange(TObject* sender, TTreeNode* node) {
  TOrvaSettingsDlg::trv_SettingsChange(sender, node);
  const auto* n = dynamic_cast<TAccSettingNode*>(node);
  for (TusfBase* p : Pages())
    p->SetVisible(n && n->PageId == p->GetPageId());
}

void TAccSettingsDlg::trv_SettingsCreateNodeClass(TObject*, TTreeNodeClass& nodeClass) {
  nodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new TAccSettingNode(owner); };
}

void TAccSettingsDlg::btn_OKClick(TObject*) {
  FormDefsFrame->RefreshNode();
  StorePages();
  // Request 22 failing raises here: the dialog stays open with its values.
  StoreSysChoices();
  Close();
}

void TAccSettingsDlg::ApplyUserResult(TModalResult result) {
  if (result != mrOk && result != mrYes)
    return;
  StorePages();
  StoreUserChoices(result == mrOk);
  if (auto* app = AccCltApp())
    app->ApplyUserDept();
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
  if (app && app->IsIndependentUser() &&
      ShowMessageDlg(QString::fromUtf8(SSetDefaultsStoreQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) ==
          mrYes)
    app->SaveUserSettings();
}

void TAccSettingsDlg::ShowSysSettings(int pageId, int kind, int wTransKindKey) {
  TOrvaCltApp* app = OrvaCltApp();
  app->RequireRight(SysSettingsFacility);
  TAccSettingsDlg* dlg = nullptr;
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
  std::unique_ptr<TAccSettingsDlg, void (*)(TAccSettingsDlg*)> dlg(Create<TAccSettingsDlg>(nullptr),
                                                                   [](TAccSettingsDlg* d) { d->Free(); });
  dlg->SetUserMode(true);
  if (pageId > 0)
    dlg->SelectSettingNode(pageId, kind, wTransKindKey);
  const TModalResult result = dlg->ShowModal();
  dlg->ApplyUserResult(result);
  return result;
}

void TAccSettingsDlg::ShowSettings(bool userMode, int pageId, int kind, int wTransKindKey) {
  if (userMode)
    EditUserSettings(pageId, kind, wTransKindKey);
  else
    ShowSysSettings(pageId, kind, wTransKindKey);
}

TAccSettingsDlg* TAccSettingsDlg::CreateForTree(bool userMode, const TWTransKinds& wTransKinds) {
  auto* dlg = Create<TAccSettingsDlg>(nullptr);
  dlg->buildSettingsTree(wTransKinds, !userMode);
  return dlg;
}

void RegisterSettingsCommands() {
  RegisterMainCommand(QStringLiteral("mi_SystemSettings"), [] { TAccSettingsDlg::ShowSettings(false, -1, -1, -1); });
  RegisterMainCommand(QStringLiteral("mi_SystemSettingsUser"), [] { TAccSettingsDlg::ShowSettings(true, -1, -1, -1); });
}
