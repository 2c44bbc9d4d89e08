/*
 * Adapts the base range page to three period items, one row of extra controls and the choice of a
 * first fiscal year. GetRangeKind and SetRangeKind translate between item positions and the base's
 * period kinds. cb_FY is filled in LoadRange, one item per fiscal year, and its index is what
 * SaveRange stores as FirstFY. The all-years choice and the opening option each pass a lock on to
 * the embedded voucher-parameter frame.
 */
#include "accounting/ledgers/ui/Bal8RangeFrame.h"

#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TBal8RangeFrame, TBal4RangeFrame, nullptr, [](TClassBuilder<TBal8RangeFrame>& b) {
  b.Method("cb_ProcessInitArtsClick", &TBal8RangeFrame::cb_ProcessInitArtsClick);
})
VIVUR_DEFINE_CLASS(TDBal8RangeFrame, TBal8RangeFrame, nullptr, [](TClassBuilder<TDBal8RangeFrame>& b) {
  using Handler = void (TDBal8RangeFrame::*)(TObject*);
  b.Method("rb_AccsClick", static_cast<Handler>(&TDBal8RangeFrame::rb_AccsClick));
  b.Method("btn_AccCodeClick", static_cast<Handler>(&TDBal8RangeFrame::btn_AccCodeClick));
})

namespace {

// The items of cb_RangeKind and their period kinds.
enum : int { itMonth = 0, itNumbers = 1, itDates = 2 };

}  // namespace

void TBal8RangeFrame::AfterConstruction() {
  TBal4RangeFrame::AfterConstruction();
  // Positions differ from the base's kinds: item 0 is a month here, while rkAll is 0 there, so the
  // index has to go through GetRangeKind.
  cb_RangeKind->Items()->Clear();
  for (const char* k : {"اسناد يك ماه خاص", "محدودهاي دلخواهي از اسناد", "عمليات در يك محدوده تاريخ"})
    cb_RangeKind->Items()->Add(u(k));
  cb_RangeKind->SetItemIndex(itMonth);
  lbl_FY = PlaceCaptioned<TLabel>(this, pnl_Top, "lbl_FY", "با شروع از", 400, NextTop + 6, 70);
  cb_FY = PlaceControl<TComboBox>(this, pnl_Top, "cb_FY", 240, NextTop + 2, 150, 24);
  cb_FY->SetStyle(csDropDownList);
  cb_ProcessInitArts = PlaceCaptioned<TCheckBox>(this, pnl_Top, "cb_ProcessInitArts",
                                                 "پردازش ويژه اسناد افتتاحيه انجام شود", 10, NextTop + 4, 220);
  // The new row takes 32 pixels; TDBalRangeT reads NextTop after this method to place its account
  // group below the row.
  NextTop += 32;
  pnl_Top->SetBounds(0, 0, 480, NextTop);
  SetBounds(0, 0, 480, NextTop + 240);
  cb_ProcessInitArts->OnClick = [this](TObject* s) { cb_ProcessInitArtsClick(s); };
}

void TBal8RangeFrame::rb_FYClick(TObject* Sender) {
  TBal4RangeFrame::rb_FYClick(Sender);
  const bool all = rb_AllFYs->Checked();
  lbl_FY->SetEnabled(all);
  cb_FY->SetEnabled(all);
  SWsFrame->EnableClosingKinds(!all);
}

int TBal8RangeFrame::GetRangeKind() const {
  switch (cb_RangeKind->ItemIndex()) {
    case itMonth: return rkMonth;
    case itNumbers: return rkNumbers;
    default: return rkDates;
  }
}

void TBal8RangeFrame::SetRangeKind(int kind) {
  // A kind without an item does not survive the round trip: rkUpToMonth (3) selects item 2, and
  // GetRangeKind then answers rkDates (4).
  cb_RangeKind->SetItemIndex(kind == rkNumbers ? itNumbers : kind == rkMonth ? itMonth : itDates);
  cb_RangeKindChange(nullptr);
}

TDateTime TBal8RangeFrame::GetDefaultStartDate() const {
  const TSysInf& inf = TVivURParams::App().SysInf();
  const int i = cb_FY->ItemIndex();
  // With nothing chosen, as before LoadRange has filled the list, the current fiscal year's start
  // is used.
  return i < 0 ? inf.CurFYStart : inf.GetFiscalYearStart(i);
}

// Any answer but Yes ticks the box again and leaves before the lock is touched, so the opening
// kind stays as it was.
void TBal8RangeFrame::cb_ProcessInitArtsClick(TObject*) {
  if (!cb_ProcessInitArts->Checked() && !loading_ &&
      ShowMessageDlg(u(SBal8DropInitArts), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) {
    cb_ProcessInitArts->SetChecked(true);
    return;
  }
  SWsFrame->LockOpeningKind(cb_ProcessInitArts->Checked());
}

void TBal8RangeFrame::SaveRange(TArtParams& P) {
  TBal4RangeFrame::SaveRange(P);
  P.MultiYearStart = 1;
  if (rb_AllFYs->Checked())
    P.FirstFY = cb_FY->ItemIndex();
  P.OpeningSpecial = cb_ProcessInitArts->Checked();
}

void TBal8RangeFrame::LoadRange(const TArtParams& P) {
  TBal4RangeFrame::LoadRange(P);
  const TSysInf& inf = TVivURParams::App().SysInf();
  cb_FY->Items()->Clear();
  const TDateTime last = inf.GetLastActiveDate();
  // Starting at the first fiscal year makes item i the year with index i, which
  // GetDefaultStartDate relies on.
  for (TDateTime d = inf.StartDate; d <= last; d = inf.NextFiscalYearStart(d))
    cb_FY->Items()->Add(inf.GetYearText(d));
  // A stored index outside the list, such as 5 when there are four years, falls back to the first
  // year.
  cb_FY->SetItemIndex(P.FirstFY >= 0 && P.FirstFY < cb_FY->Items()->Count() ? P.FirstFY : 0);
  loading_ = true;
  try {
    cb_ProcessInitArts->SetChecked(P.OpeningSpecial);
    // Called directly so that the lock matches the box even when SetChecked changes nothing;
    // loading_ suppresses the question.
    cb_ProcessInitArtsClick(cb_ProcessInitArts);
  } catch (...) {
    // Cleared on failure too, or later unticking by the user would go through without the
    // question.
    loading_ = false;
    throw;
  }
  loading_ = false;
}
