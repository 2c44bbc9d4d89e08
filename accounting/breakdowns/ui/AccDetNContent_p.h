// The building blocks of the breakdowns' dialogs: their condition, order
// and tag pages, and the detail half of the content pages of the reports
// broken down by one detail number, shared by the screens' pages and the
// prints': the detail number, how its details are taken, the level, the
// lines without detail and the rows without remainder. A page class names
// the same members (cb_DetNum ... cb_NoZeroRem, Grouped).
#pragma once

#include "accounting/breakdowns/ui/BreakdownDlg.h"
#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <initializer_list>

class TBreakdownParams;
class TDataSetDef;
class TFilterCDSFrame;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;
class TTagsAggFrame;

namespace accdetn {

// The condition, order and tag pages of a dialog of the breakdowns: the
// items' conditions and the tags for the totals, the lines' order for the
// grouped report.
struct TBreakdownPages {
  TTabSheet *Filter = nullptr, *Sort = nullptr, *Tags = nullptr;
  TPageControl *FilterPages = nullptr, *SortPages = nullptr;
  TFilterCDSFrame *ItemFilter = nullptr, *TransFilter = nullptr;
  TSortOrderFrame *ItemSort = nullptr, *TransSort = nullptr;
  TTagsAggFrame* TagsFrame = nullptr;
};
// A dialog's pages by its members' names.
template <class Dlg>
TBreakdownPages PagesOf(const Dlg* d) {
  TBreakdownPages g;
  g.ItemFilter = d->ItemFilterFrame;
  g.TransFilter = d->TransFilterFrame;
  g.ItemSort = d->ItemSortFrame;
  g.TransSort = d->TransSortFrame;
  g.TagsFrame = d->TagsFrame;
  return g;
}
// The dialog's members take the pages.
template <class Dlg>
void AdoptPages(Dlg* d, const TBreakdownPages& g) {
  d->ts_Filter = g.Filter;
  d->ts_Sort = g.Sort;
  d->ts_Tags = g.Tags;
  d->ItemFilterFrame = g.ItemFilter;
  d->TransFilterFrame = g.TransFilter;
  d->ItemSortFrame = g.ItemSort;
  d->TransSortFrame = g.TransSort;
  d->TagsFrame = g.TagsFrame;
}
// The pages under `pc` for items that are accounts or details; the tags
// page (totals) after the order page. The grouped report has the items'
// conditions only when groupedItemFilter.
TBreakdownPages AddBreakdownPages(TComponent* owner, TPageControl* pc, bool grouped, bool accounts,
                                  bool groupedItemFilter = false);
// From and to the choices; `lines` is the lines' definition of the run.
void LoadBreakdownPages(const TBreakdownPages& pages, TBreakdownParams& p, TDataSetDef* lines, bool print);
void SaveBreakdownPages(const TBreakdownPages& pages, TBreakdownParams& p, TDataSetDef* lines);

using namespace transmdreps;

inline QString includeNullCaption(int n) { return FormatV(u("عمليات فاقد تفصيلي %d در گزارش ظاهر شوند"), n); }

// How the breakdown details are taken (operational or of one tree level,
// the level, the operational details of upper levels) from `top` down;
// answers the next free top.
template <class Page>
int PlaceDetModeControls(Page* f, int top) {
  f->lbl_DetMode = label(f, f, "lbl_DetMode", "اخذ سرجمع", top);
  f->cb_DetMode = choices(f, f, "cb_DetMode", top, 300);
  f->cb_DetMode->Items()->SetStrings({u("برحسب تفصيليهاي عملياتي"), u("برحسب تفصيليهاي يك سطح خاص از درخت")});
  f->cb_DetMode->OnChange = [f](TObject* s) { f->cb_DetModeChange(s); };
  top += 32;
  f->lbl_DetLevel = label(f, f, "lbl_DetLevel", "تفصيليهاي سطح ", top);
  f->edt_DetLevel = PlaceControl<TZfdNumEdit>(f, f, "edt_DetLevel", kWidth - 300, top, 80, 24);
  top += 30;
  f->cb_DetIPL = check(f, f, "cb_DetIPL", "به علاوه تفصيليهاي عملياتي سطوح قبل", top);
  top += 30;
  return top;
}

// The controls from `top` down; answers the next free top.
template <class Page>
int PlaceDetailControls(Page* f, int top) {
  f->lbl_DetNum = label(f, f, "lbl_DetNum", "تفكيك به", top);
  f->cb_DetNum = choices(f, f, "cb_DetNum", top, 120);
  for (int n = 1; n <= 5; ++n)
    f->cb_DetNum->Items()->Add(FormatV(u("تفصيلي %d"), n));
  f->cb_DetNum->OnChange = [f](TObject* s) { f->cb_DetNumChange(s); };
  top += 32;
  top = PlaceDetModeControls(f, top);
  f->cb_IncludeNull = check(f, f, "cb_IncludeNull", "", top);
  f->cb_IncludeNull->SetCaption(includeNullCaption(1));
  top += 30;
  f->cb_NoZeroRem = check(f, f, "cb_NoZeroRem", "سطرهاي فاقد مانده در گزارش ظاهر نشوند", top);
  return top + 40;
}

template <class Page>
void DetModeChanged(Page* f) {
  const bool byLevel = f->cb_DetMode->ItemIndex() == 1;
  for (TControl* c : std::initializer_list<TControl*>{f->lbl_DetLevel, f->edt_DetLevel, f->cb_DetIPL})
    c->SetEnabled(byLevel);
}

template <class Page>
void DetNumChanged(Page* f) {
  f->cb_IncludeNull->SetCaption(includeNullCaption(std::max(0, f->cb_DetNum->ItemIndex()) + 1));
}

// Rules 1 and 2 of the checks: level 0 only with the lines without detail,
// the level within 0..20.
template <class Page>
void CheckDetailControls(const Page* f) {
  const bool byLevel = f->cb_DetMode->ItemIndex() == 1;
  const int level = f->edt_DetLevel->GetAsInteger();
  if (byLevel && level == 0 && !f->cb_IncludeNull->Checked())
    fail(u(SBreakdownLevel0NoNull));
  if (byLevel && (level < 0 || level > kMaxLevel))
    fail(u(SBreakdownBadLevel));
}

template <class Page>
void DetailToControls(Page* f, const TDetNLevelDefRec& lvl) {
  f->cb_DetNum->SetItemIndex(std::clamp(lvl.DetNum, 1, 5) - 1);
  f->cb_DetMode->SetItemIndex(lvl.ByLevel ? 1 : 0);
  f->edt_DetLevel->SetAsInteger(lvl.Level);
  f->cb_DetIPL->SetChecked(lvl.WithUpperLeaves);
  f->cb_IncludeNull->SetChecked(lvl.WithNoDetail);
  if (f->Grouped) {
    f->cb_NoZeroRem->SetChecked(false);
    f->cb_NoZeroRem->SetEnabled(false);
    f->lbl_DetMode->SetCaption(u("گروهبندي"));
  } else {
    f->cb_NoZeroRem->SetChecked(lvl.HideZeroRem);
  }
  DetModeChanged(f);
  DetNumChanged(f);
}

template <class Page>
void ControlsToDetail(const Page* f, TDetNLevelDefRec& lvl) {
  lvl.DetNum = std::max(0, f->cb_DetNum->ItemIndex()) + 1;
  lvl.ByLevel = f->cb_DetMode->ItemIndex() == 1;
  lvl.Level = f->edt_DetLevel->GetAsInteger();
  lvl.WithUpperLeaves = f->cb_DetIPL->Checked();
  lvl.WithNoDetail = f->cb_IncludeNull->Checked();
  lvl.HideZeroRem = !f->Grouped && f->cb_NoZeroRem->Checked();
}

}  // namespace accdetn
