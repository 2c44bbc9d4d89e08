/*
 * Adds one check box under the base range page and turns it, together with the all-years radio
 * button, into locks on the kind lists of the embedded voucher frame. Both inputs end in
 * applyOption, which works the locks out afresh from the controls, so no separate flag has to be
 * kept in step.
 */
#include "accounting/ledgers/ui/POBArtParamsFrame.h"

#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TPOBArtParamsFrame, TBal4RangeFrame, nullptr, [](TClassBuilder<TPOBArtParamsFrame>& b) {
  b.Method("cb_ProcessInitArtsClick", &TPOBArtParamsFrame::cb_ProcessInitArtsClick);
})

void TPOBArtParamsFrame::AfterConstruction() {
  TBal4RangeFrame::AfterConstruction();
  cb_ProcessInitArts = PlaceCaptioned<TCheckBox>(this, pnl_Top, "cb_ProcessInitArts",
                                                 "پردازش ويژه اسناد افتتاحيه انجام شود", 10, NextTop + 4, 300);
  NextTop += 28;
  pnl_Top->SetBounds(0, 0, 480, NextTop);
  SetBounds(0, 0, 480, NextTop + 240);
  cb_ProcessInitArts->OnClick = [this](TObject* s) { cb_ProcessInitArtsClick(s); };
}

void TPOBArtParamsFrame::applyOption() {
  // A ticked box with a single fiscal year chosen gives false, so the opening kind is unlocked and
  // the closing kinds are enabled.
  const bool applies = cb_ProcessInitArts->Checked() && rb_AllFYs->Checked();
  SWsFrame->LockOpeningKind(applies);
  SWsFrame->EnableClosingKinds(!applies);
}

void TPOBArtParamsFrame::rb_FYClick(TObject* Sender) {
  TBal4RangeFrame::rb_FYClick(Sender);
  // Greyed but not unticked, so going back to all years makes the tick count again.
  cb_ProcessInitArts->SetEnabled(rb_AllFYs->Checked());
  applyOption();
}

void TPOBArtParamsFrame::cb_ProcessInitArtsClick(TObject*) { applyOption(); }

void TPOBArtParamsFrame::SaveRange(TArtParams& P) {
  TBal4RangeFrame::SaveRange(P);
  P.OpeningSpecial = cb_ProcessInitArts->Checked();
}

void TPOBArtParamsFrame::LoadRange(const TArtParams& P) {
  // The box first: the base's fiscal-year click applies the option, and a
  // state left from an earlier load must not unlock or clear the kinds.
  cb_ProcessInitArts->SetChecked(P.OpeningSpecial);
  TBal4RangeFrame::LoadRange(P);
  cb_ProcessInitArts->SetChecked(P.OpeningSpecial);
  applyOption();
}
