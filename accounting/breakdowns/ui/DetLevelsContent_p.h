// The breakdown half of the content pages of the reports broken down by
// detail levels, shared by the screens' pages and the prints': the root
// details to break down by, the detail numbers to look in, how the
// breakdown details are taken, the lines without one and the rows without
// remainder. A page class names the same members (clb_DetCodeList ...
// cb_NoZeroRem, Grouped).
#pragma once

#include "accounting/breakdowns/ui/BreakdownDlg.h"
#include "accounting/breakdowns/ui/DetLevelsRep.h"
#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

#include <initializer_list>

namespace detlevels {

using namespace transmdreps;

// The controls from `top` down; answers the next free top.
template <class Page>
int PlaceLevelControls(Page* f, int top) {
  f->lbl_DetCodeList = label(f, f, "lbl_DetCodeList", "تفكيك به طبقات تفصيلي", top);
  f->clb_DetCodeList = PlaceControl<TCheckListBox>(f, f, "clb_DetCodeList", kWidth - 420, top, 200, 96);
  f->lbl_DetNum = PlaceControl<TLabel>(f, f, "lbl_DetNum", 130, top + 2, 20, 20);
  f->lbl_DetNum->SetCaption(u("در"));
  f->clb_DetNum = PlaceControl<TCheckListBox>(f, f, "clb_DetNum", 10, top, 110, 96);
  for (int n = 1; n <= 5; ++n)
    f->clb_DetNum->Items()->Add(FormatV(u("تفصيلي %d"), n));
  top += 104;
  f->lbl_DetMode = label(f, f, "lbl_DetMode", "اخذ سرجمع", top);
  f->cb_DetMode = choices(f, f, "cb_DetMode", top, 300);
  f->cb_DetMode->Items()->SetStrings({u("برحسب تفصيليهاي عملياتي"), u("برحسب تفصيليهاي يك سطح خاص از درخت")});
  f->cb_DetMode->OnChange = [f](TObject* s) { f->cb_DetModeChange(s); };
  top += 30;
  f->lbl_DetLevel = label(f, f, "lbl_DetLevel", "تفصيليهاي سطح ", top);
  f->edt_DetLevel = PlaceControl<TZfdNumEdit>(f, f, "edt_DetLevel", kWidth - 300, top, 80, 24);
  top += 28;
  f->cb_DetIPL = check(f, f, "cb_DetIPL", "به علاوه تفصيليهاي عملياتي سطوح قبل", top);
  top += 26;
  f->cb_IncludeNull =
      check(f, f, "cb_IncludeNull", "عمليات فاقد تفصيليهاي موضوع تفكيك در گزارش ظاهر شوند", top);
  top += 26;
  f->cb_NoZeroRem = check(f, f, "cb_NoZeroRem", "سطرهاي فاقد مانده در گزارش ظاهر نشوند", top);
  return top + 30;
}

template <class Page>
void LevelModeChanged(Page* f) {
  const bool byLevel = f->cb_DetMode->ItemIndex() == 1;
  for (TControl* c : std::initializer_list<TControl*>{f->lbl_DetLevel, f->edt_DetLevel, f->cb_DetIPL})
    c->SetEnabled(byLevel);
}

inline bool AnyTicked(const TCheckListBox* list) {
  for (int i = 0; i < list->Items()->Count(); ++i)
    if (list->Checked(i))
      return true;
  return false;
}

// A root and a number ticked.
template <class Page>
void CheckTicks(const Page* f) {
  if (!AnyTicked(f->clb_DetCodeList))
    fail(u(SDetLevelsNoLevel));
  if (!AnyTicked(f->clb_DetNum))
    fail(u(SDetLevelsNoDetNum));
}

// Level 0 only with the lines without detail, the level within 0..20.
template <class Page>
void CheckTreeLevel(const Page* f) {
  const bool byLevel = f->cb_DetMode->ItemIndex() == 1;
  const int level = f->edt_DetLevel->GetAsInteger();
  if (byLevel && level == 0 && !f->cb_IncludeNull->Checked())
    fail(u(SBreakdownLevel0NoNull));
  if (byLevel && (level < 0 || level > kMaxLevel))
    fail(u(SBreakdownBadLevel));
}

template <class Page>
void ControlsToLevels(const Page* f, TDetLevelsDefRec& lvl, QString& codes, QString& caption) {
  lvl.ByLevel = f->cb_DetMode->ItemIndex() == 1;
  lvl.Level = f->edt_DetLevel->GetAsInteger();
  lvl.WithUpperLeaves = f->cb_DetIPL->Checked();
  lvl.WithNoDetail = f->cb_IncludeNull->Checked();
  lvl.HideZeroRem = !f->Grouped && f->cb_NoZeroRem->Checked();
  lvl.DetNums = 0;
  for (int n = 1; n <= 5; ++n)
    if (f->clb_DetNum->Checked(n - 1))
      lvl.DetNums |= 1 << (n - 1);
  ReadRootDetChecks(f->clb_DetCodeList, codes, caption);
}

template <class Page>
void LevelsToControls(Page* f, const TDetLevelsDefRec& lvl, const QString& codes) {
  FillRootDetChecks(f->clb_DetCodeList, codes);
  for (int n = 1; n <= 5; ++n)
    f->clb_DetNum->SetChecked(n - 1, lvl.DetNums & (1 << (n - 1)));
  f->cb_DetMode->SetItemIndex(lvl.ByLevel ? 1 : 0);
  f->edt_DetLevel->SetAsInteger(lvl.Level);
  f->cb_DetIPL->SetChecked(lvl.WithUpperLeaves);
  f->cb_IncludeNull->SetChecked(lvl.WithNoDetail);
  if (f->Grouped) {
    f->cb_NoZeroRem->SetEnabled(false);
    f->lbl_DetMode->SetCaption(u("گروه بندي"));
  } else {
    f->cb_NoZeroRem->SetChecked(lvl.HideZeroRem);
  }
  LevelModeChanged(f);
}

}  // namespace detlevels
