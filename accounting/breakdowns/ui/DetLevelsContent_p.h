// The breakdown half of the content pages of the reports broken down by
// detail levels, shared by the screens' pages and the prints': the root
// details to break down by, the detail numbers to look in, how the
// breakdown details are taken (the controls and checks of the reports by
// one detail number), the lines without one and the rows without
// remainder. A page holds TDetLevelsControls and names Grouped.
#pragma once

#include "accounting/breakdowns/ui/AccDetNContent_p.h"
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
  top = accdetn::PlaceDetModeControls(f, top);
  f->cb_IncludeNull =
      check(f, f, "cb_IncludeNull", "عمليات فاقد تفصيليهاي موضوع تفكيك در گزارش ظاهر شوند", top);
  top += 26;
  f->cb_NoZeroRem = check(f, f, "cb_NoZeroRem", "سطرهاي فاقد مانده در گزارش ظاهر نشوند", top);
  return top + 30;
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
  accdetn::DetModeChanged(f);
}

}  // namespace detlevels
