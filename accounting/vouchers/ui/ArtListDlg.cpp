/*
 * Builds three dialogs and carries parameters between them and their targets: two serve the
 * voucher list's frame, one the list's print template. Each lays out its controls in
 * AfterConstruction, fills them from the target's parameters, validates the range and writes the
 * choices back. The list and print dialogs share the pages made by addListPages. On the way back
 * the sort goes straight into the target's SortDef, while the range reaches the frame through its
 * SetParams and the template through SetRequest, followed by ApplyParams.
 */
#include "accounting/vouchers/ui/ArtListDlg.h"

#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/ArtListPrnTmpl.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TArtListDlg, TReportDlg, nullptr, [](TClassBuilder<TArtListDlg>& b) {
  b.MemberField("RangeFrame", &TArtListDlg::RangeFrame);
  b.MemberField("FilterFrame", &TArtListDlg::FilterFrame);
  b.MemberField("SortFrame", &TArtListDlg::SortFrame);
})

VIVUR_DEFINE_CLASS(TArtListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TArtListPrnDlg>&) {})

VIVUR_DEFINE_CLASS(TArtMoveListDlg, TReportDlg, nullptr,
                   [](TClassBuilder<TArtMoveListDlg>& b) { b.MemberField("RangeFrame", &TArtMoveListDlg::RangeFrame); })

namespace {

TTabSheet* page(TComponent* owner, TPageControl* pc, const char* name, const char* caption, int index) {
  auto* ts = Create<TTabSheet>(owner);
  ts->SetName(QString::fromLatin1(name));
  ts->SetPageControl(pc);
  ts->SetPageIndex(index);
  ts->SetCaption(u(caption));
  return ts;
}

template <class Frame>
Frame* fill(TComponent* owner, TWinControl* parent, const char* name) {
  auto* f = MakeControl<Frame>(owner, parent, QString::fromLatin1(name));
  f->SetAlign(alClient);
  return f;
}

// The pages of the list's dialog and of its print's: the range, the user's
// conditions, the sort order.
template <class Dlg>
void addListPages(Dlg* d) {
  // Dlg can be either dialog because both use the same member names; its PageCtrl must already
  // exist. Indexes 0 to 2 put these pages ahead of those the control already holds.
  d->ts_Range = page(d, d->PageCtrl, "ts_Range", "محدوده", 0);
  d->RangeFrame = fill<TArtListRangeFrame>(d, d->ts_Range, "RangeFrame");
  d->ts_Filter = page(d, d->PageCtrl, "ts_Filter", "شرايط", 1);
  d->FilterFrame = fill<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
  d->ts_Sort = page(d, d->PageCtrl, "ts_Sort", "ترتيب", 2);
  d->SortFrame = fill<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
  d->PageCtrl->SetActivePage(d->ts_Range);
}

// The cast is unchecked, so these dialogs may only be given a TArtListCDSFrame as their report
// frame.
TArtListCDSFrame& listOf(TComponent* reportFrame) { return *static_cast<TArtListCDSFrame*>(reportFrame); }

// The range of the dialog over the list's other parameters.
TArtListParams rangeParams(TArtListCDSFrame& f, const TArtPrnRequest& r) {
  TArtListFrameParams& p = f.ArtParams();
  // SetRequest writes into the frame's own List, so the old value is saved, the result copied out
  // and the old value put back. The frame's List thus stays as it was until SetParams receives the
  // copy, and fields the request does not set come through from the current list.
  const TArtListParams kept = p.List;
  p.SetRequest(r);
  TArtListParams chosen = p.List;
  p.List = kept;
  return chosen;
}

}  // namespace

void TArtListDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(u(SArtListTitle));
  SetClientWidth(490);
  SetClientHeight(540);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 478, 488);
  addListPages(this);
}

void TArtListDlg::ParamsToControls(TComponent* reportFrame) {
  TArtListFrameParams& p = listOf(reportFrame).ArtParams();
  RangeFrame->LoadRange(p.Request(), false, false);
  TDataSetDef* dsd = ArtBaseDD_DM->dsd_Art;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TArtListDlg::CheckParams() {
  TReportDlg::CheckParams();
  RangeFrame->ValidateRange();
}

void TArtListDlg::ControlsToParams(TComponent* reportFrame) {
  TArtListCDSFrame& f = listOf(reportFrame);
  f.ArtParams().SortDef->SetSortList(SortFrame->GetSortList(), ArtBaseDD_DM->dsd_Art);
  f.SetParams(rangeParams(f, RangeFrame->SaveRange()));
}

void TArtMoveListDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(u(SArtMoveListTitle));
  SetClientWidth(476);
  SetClientHeight(300);
  RangeFrame = PlaceControl<TArtListRangeFrame>(this, this, "RangeFrame", 8, 8, 460, 240);
  // Every kind and state is listed: their lists are not offered.
  for (const char* name : {"lbl_ArtKind", "cb_ArtKind", "lbl_ArtState", "cb_ArtState"})
    if (auto* c = dynamic_cast<TControl*>(RangeFrame->FindComponent(QString::fromLatin1(name))))
      c->SetVisible(false);
}

void TArtMoveListDlg::FrameToControls(TComponent* reportFrame) {
  TArtPrnRequest r = listOf(reportFrame).ArtParams().Request();
  // 15 sets bits 0 to 3 (1 + 2 + 4 + 8), so all four kinds and states are selected, whatever the
  // list held before.
  r.Kinds = r.States = 15;
  RangeFrame->LoadRange(r, true, false);
}

void TArtMoveListDlg::ValidateRange() { RangeFrame->ValidateRange(); }

void TArtMoveListDlg::ControlsToFrame(TComponent* reportFrame) {
  TArtListCDSFrame& f = listOf(reportFrame);
  TArtPrnRequest r = RangeFrame->SaveRange();
  // Set again after SaveRange, so the choice does not depend on what the hidden kind and state
  // lists report.
  r.Kinds = r.States = 15;
  f.ArtParams().SortDef->SetIndexList(QString());
  f.SetParams(rangeParams(f, r));
}

// ---- the print dialog ----

void TArtListPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(u(SArtListPrintTitle));
  // PageCtrl is not created here, so the base AfterConstruction has to run first to supply it.
  addListPages(this);
}

void TArtListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TArtListPrnTmpl*>(tpl);
  if (!t)
    return;
  RangeFrame->LoadRange(t->Params->Request(), false, true);
  TDataSetDef* dsd = t->DynCDS->GetDataSetDef();
  FilterFrame->LoadFilterDef(dsd, t->Params->FilterDef, true);
  SortFrame->LoadFields(t->Params->SortDef, dsd, true, true);
}

void TArtListPrnDlg::CheckSetup() {
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TArtListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TArtListPrnTmpl*>(tpl);
  if (!t)
    return;
  // SetRequest may overwrite the module along with the range. The template's own module is put
  // back, because the print right was checked for that one.
  const int sw = t->Params->List.SWKind;
  t->Params->SetRequest(RangeFrame->SaveRange());
  t->Params->List.SWKind = sw;
  t->Params->SortDef->SetSortList(SortFrame->GetSortList(), t->DynCDS->GetDataSetDef());
  // Comes last, because it builds the WHERE and ORDER BY texts from the range and sort stored just
  // above.
  t->ApplyParams();
}
