/*
 * Fills the main window's menus with one entry per sheet kind read from the kind tables, and opens
 * the kind's sheet when an entry is clicked. Fixed build rows pair a menu item with its sub-menu;
 * a rebuild goes through them, adding entries while a user is logged in and only removing them
 * otherwise. The family and new flag kept in an entry let several builds share a menu item without
 * touching one another's entries. Request kinds open through two registered openers held in static
 * slots, which have to be set before a rebuild for request entries to appear.
 */
#include "inventory/documents/ui/InvMenuMngr.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <QPointer>

VIVUR_DEFINE_CLASS(TInvMenuItem, TMenuItem, CreatableFactory<TInvMenuItem>(), [](TClassBuilder<TInvMenuItem>&) {})

namespace {

// Returns a reference to the slot so that SetInvPreArtMenuOpener can assign through it; an unset
// slot is an empty function and tests false.
TInvPreArtMenuOpener& invMenuPreOpener(bool isNew) {
  static TInvPreArtMenuOpener newOpener, existingOpener;
  return isNew ? newOpener : existingOpener;
}

struct TInvMenuBuild {
  const char* Main;
  const char* Other;
  bool New;
  int Family;
};

constexpr TInvMenuBuild kInvMenuSheetBuilds[] = {
    {"mi_NewInvArts", "mi_NewInvRcvArt_Other", true, imfReceipts},
    {"mi_NewInvArts", "mi_NewInvExtArt_Other", true, imfIssues},
    {"mi_InvArts", "mi_InvRcvArt_Other", false, imfReceipts},
    {"mi_InvArts", "mi_InvExtArt_Other", false, imfIssues},
};
constexpr TInvMenuBuild kInvMenuRequestBuilds[] = {
    {"mi_NewInvPreArts", "mi_NewInvPreArt_Other", true, imfRequests},
    {"mi_InvPreArts", "mi_InvPreArt_Other", false, imfRequests},
};

template <size_t N>
void invMenuRebuild(TMainForm& form, const TInvMenuBuild (&builds)[N]) {
  TAccCltApp* app = form.App();
  const bool in = app && app->IsLoggedIn();
  for (const TInvMenuBuild& b : builds) {
    TMenuItem* mainItem = form.MenuItem(QString::fromLatin1(b.Main));
    TMenuItem* otherItem = form.MenuItem(QString::fromLatin1(b.Other));
    if (!mainItem || !otherItem)
      continue;
    // Logged out: no kinds to read, and no entry of the last session's.
    if (in)
      TInvMenuMngr::BuildKindMenus(mainItem, otherItem, b.New, b.Family);
    else
      TInvMenuMngr::RemoveKindMenus(mainItem, otherItem, b.New, b.Family);
  }
}

}  // namespace

void TInvMenuItem::Click() {
  TMenuItem::Click();
  if (Family == imfRequests) {
    // Looked up on each click: the request module may have gone since.
    if (const TInvPreArtMenuOpener& open = invMenuPreOpener(New))
      open(KindKey);
    return;
  }
  if (New)
    NewInvArt(Family, KindKey, false, 0);
  else
    SelectAndOpenInvArt(KindKey);
}

void SelectAndOpenInvArt(int kindKey) {
  TInvArtSelectParams p;
  p.SetArtKind(kindKey);
  p.StartAtLast = true;
  if (TInvArtSelectDlg::SelectInvArt(p))
    OpenInvArt(p.ArtKindClass, kindKey, 0, false, p.InvArtKey, p.AllDepts ? 0 : p.Dept);
}

TInvMenuMngr::TInvMenuMngr(TMenuItem* mainItem, TMenuItem* otherItem, bool isNew, int family)
    : mainItem_(mainItem), otherItem_(otherItem), new_(isNew), family_(family) {}

void TInvMenuMngr::RemoveKindMenus(TMenuItem* mainItem, TMenuItem* otherItem, bool isNew, int family) {
  // Runs backwards because a deletion moves the later items down: after deleting index 2, the old
  // index 3 is the new 2 and a forward loop would skip it.
  for (TMenuItem* item : {mainItem, otherItem})
    if (item)
      for (int i = item->Count() - 1; i >= 0; --i)
        if (auto* e = dynamic_cast<TInvMenuItem*>(item->Items(i)); e && e->Family == family && e->New == isNew)
          item->Delete(i);
}

void TInvMenuMngr::add(int key, const QString& name, int position) {
  TMenuItem* target = position == 0 ? mainItem_ : otherItem_;
  // A reference, so the increment below lasts to the next call and keeps code order: with mainPos_
  // 2, two kinds of position 0 land at 2 and 3 and the sub-menu item moves on to 4.
  int& at = position == 0 ? mainPos_ : otherPos_;
  auto* item = new TInvMenuItem(mainItem_->Owner());
  item->SetCaption(name);
  item->Tag = target->Tag;
  item->Family = family_;
  item->KindKey = key;
  item->New = new_;
  target->Insert(at++, item);
}

void TInvMenuMngr::BuildKindMenus(TMenuItem* mainItem, TMenuItem* otherItem, bool isNew, int family) {
  if (!mainItem || !otherItem)
    return;
  // Comes before the checks below, so a build that returns early still leaves none of the old
  // entries.
  RemoveKindMenus(mainItem, otherItem, isNew, family);
  // An entry that could only say its screen is not built is left out.
  if (family == imfRequests ? !invMenuPreOpener(isNew) : !HasInvArtFrameClass(family))
    return;
  TInvMenuMngr m(mainItem, otherItem, isNew, family);
  // Has to be read after the removal, which may have shifted the sub-menu item. If that item is
  // not inside the main one, the entries go at the end.
  m.mainPos_ = mainItem->IndexOf(otherItem);
  if (m.mainPos_ < 0)
    m.mainPos_ = mainItem->Count();
  TAccCltApp* app = AccCltApp();
  if (!app)
    return;
  const bool requests = family == imfRequests;
  // Receipt and issue kinds share one table, so the family is bound as iak_Class: the values of
  // imfReceipts and imfIssues must stay equal to the stored classes.
  TReqQuery q(*app,
              requests ? QStringLiteral("ipak_Key, ipak_Name, ipak_PositionInMenu from _InvPreArtKinds where "
                                        "ipak_PositionInMenu in (0, 1) order by ipak_Code")
                       : QStringLiteral("iak_Key, iak_Name, iak_PositionInMenu from _InvArtKinds where "
                                        "(iak_PositionInMenu in (0, 1)) and (iak_Class = ?) order by iak_Code"),
              requests ? TQueryParams{} : TQueryParams{qpInt(family)});
  for (; q.HasRow() && !q.Eof(); q.Next())
    m.add(q.Int(0), q.Text(1), q.Int(2));
}

void SetInvPreArtMenuOpener(bool isNew, TInvPreArtMenuOpener opener) { invMenuPreOpener(isNew) = std::move(opener); }

void RebuildInvKindMenus(TMainForm& form) { invMenuRebuild(form, kInvMenuSheetBuilds); }

void RebuildInvPreKindMenus(TMainForm& form) { invMenuRebuild(form, kInvMenuRequestBuilds); }

void SelectAndOpenInvArtOfPickedKind(int cls) {
  int code = 0, key = 0;
  if (SelectInvArtKindByDlg(cls, code, true, key))
    SelectAndOpenInvArt(key);
}

void RegisterInvMenuCommands(TMainForm* form) {
  // The classes whose editors this program has; the others' items wait
  // for their editors.
  for (const char* name : {"mi_InvRcv_Custom", "mi_InvExtArt_Custom", "mi_InvAdjustPrice", "mi_InvXfer",
                           "mi_InvAdjAmount", "mi_InvOpenning", "mi_InvClosing", "mi_InvCounting"})
    if (const TMainCommandRow* row = FindMainCommandRow(QString::fromLatin1(name));
        row && HasInvArtFrameClass(row->ItemKind))
      RegisterKindBySender({name}, [](int cls) { SelectAndOpenInvArtOfPickedKind(cls); });
  if (!form)
    return;
  form->MenuBuilders.push_back([form] {
    RebuildInvKindMenus(*form);
    RebuildInvPreKindMenus(*form);
  });
  // The kinds' lists rebuild the menus after each change of kinds.
  SetKindMenusRebuilder([guard = QPointer<QWidget>(static_cast<QWidget*>(form)), form](bool requests) {
    if (!guard)
      return;
    if (requests)
      RebuildInvPreKindMenus(*form);
    else
      RebuildInvKindMenus(*form);
  });
}
