/*
 * Fills the main window's event menus with one item per event kind and passes a click on to the
 * screen registered for that menu. RebuildWTransMenus reads the kinds once through a
 * TWTransMenuMngr and has it build each menu; the items carry only menu kind and kind key. Openers
 * live in a shared map, so a screen must register before the menus are built to get items.
 */
#include "payroll/definitions/ui/WTransMenuMngr.h"

#include "client/RequestEval.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "ui/main/MainForm.h"

#include <map>

namespace {

constexpr int kWageSWKind = 4;

// A local static, so it exists even when a module registers during static initialisation.
std::map<int, TWTransMenuOpener>& openers() {
  static std::map<int, TWTransMenuOpener> m;
  return m;
}

// Takes the parent's items of the menu kind out, leaving the others in place.
void removeItems(TMenuItem* parent, int menuKind) {
  // Runs backwards because a deletion shifts later items down: after deleting item 2, the old item
  // 3 is number 2 and a forward loop would skip it.
  for (int i = parent->Count() - 1; i >= 0; --i)
    if (auto* item = dynamic_cast<TWTransMenuItem*>(parent->Items(i)); item && item->MenuKind == menuKind)
      parent->Delete(i);
}

}  // namespace

VIVUR_DEFINE_CLASS(TWTransMenuItem, TMenuItem, CreatableFactory<TWTransMenuItem>(),
                   [](TClassBuilder<TWTransMenuItem>&) {})

const char* WTransMenuParentName(int menuKind) {
  // The names stand in the order of TWTransMenuKind, which indexes them.
  static const char* const names[WTransMenuKindCount] = {"mi_WTransList",  "mi_WFixTranses",  "mi_WTransRep",
                                                         "mi_WTRAggedRep", "mi_ExpWTransInf", "mi_WOUTransRep"};
  return menuKind >= 0 && menuKind < WTransMenuKindCount ? names[menuKind] : nullptr;
}

void RegisterWTransMenuOpener(int menuKind, TWTransMenuOpener opener) {
  if (opener)
    openers()[menuKind] = std::move(opener);
  else
    openers().erase(menuKind);
}

const TWTransMenuOpener* FindWTransMenuOpener(int menuKind) {
  auto it = openers().find(menuKind);
  // Points into the map: good until this kind is erased, and unaffected by other registrations.
  return it == openers().end() ? nullptr : &it->second;
}

void TWTransMenuItem::Click() {
  TMenuItem::Click();
  // The opener is looked up on each click: its module may have gone since.
  if (const TWTransMenuOpener* open = FindWTransMenuOpener(MenuKind))
    (*open)(KindKey);
}

TWTransMenuMngr::TWTransMenuMngr(TAccCltApp& app) {
  TOrvaCDS* ds = app.ReqCDS();
  ds->Close();
  ds->CommandText = QStringLiteral("trk_Key, trk_Name, trk_Restricted from _WTransKinds order by trk_Code");
  // The dataset is the application's, so it is closed and its command cleared even when opening or
  // reading throws.
  struct Closer {
    TOrvaCDS* ds;
    ~Closer() {
      ds->Close();
      ds->CommandText.clear();
    }
  } closer{ds};
  ds->Open();
  const TUserInf& user = app.GetUserInf();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Fields are read by position, so the indexes must match the select list above.
    const int key = ds->Fields()[0]->AsInteger();
    if (ds->Fields()[2]->AsBoolean() && !user.HasAuxItem(auxWTransKinds, key))
      continue;
    kinds_.append({key, ds->Fields()[1]->AsString()});
  }
}

void TWTransMenuMngr::Build(TMenuItem* parent, int menuKind) {
  if (!parent)
    return;
  // Comes before the opener test, so items of a screen no longer registered disappear too.
  removeItems(parent, menuKind);
  if (!FindWTransMenuOpener(menuKind))
    return;
  for (const TKind& k : kinds_) {
    auto* item = new TWTransMenuItem(parent->Owner());
    item->SetCaption(k.Name);
    item->Tag = parent->Tag;
    item->MenuKind = menuKind;
    item->KindKey = k.Key;
    parent->Add(item);
  }
}

void RebuildWTransMenus(TMainForm& form) {
  TAccCltApp* app = form.App();
  const bool usable = app && app->IsLoggedIn() && app->IsSWUsable(kWageSWKind);
  if (!usable) {
    // No kinds are read here; items left from an earlier login are just taken out.
    for (int k = 0; k < WTransMenuKindCount; ++k)
      if (TMenuItem* parent = form.MenuItem(QString::fromLatin1(WTransMenuParentName(k))))
        removeItems(parent, k);
    return;
  }
  TWTransMenuMngr mngr(*app);
  for (int k = 0; k < WTransMenuKindCount; ++k)
    mngr.Build(form.MenuItem(QString::fromLatin1(WTransMenuParentName(k))), k);
}
