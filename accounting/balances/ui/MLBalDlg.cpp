/*
 * Builds the tab pages that the report dialog and the print dialog of the grouped balance share,
 * and moves their values to and from TMLBalParams. Build has to run first, because Load, Check and
 * Save use the frames it creates. Check raises on a bad entry and changes no parameters; Save then
 * writes the entries back. The tag page appears only if its functions were registered before
 * Build.
 */
#include "accounting/balances/ui/MLBalDlg.h"

#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/balances/ui/MLBalReport.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"

VIVUR_DEFINE_CLASS(TMLBalDlg, TReportDlg, nullptr, [](TClassBuilder<TMLBalDlg>&) {})
VIVUR_DEFINE_CLASS(TMLBalPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TMLBalPrnDlg>&) {})

namespace {

constexpr int kMbdWidth = 480, kMbdHeight = 330;

TDataSetDef* mbdTransList() {
  // The line conditions are edited over the voucher-line list's definition, so without its data
  // module Load raises here, before it has filled a page.
  if (!TransListBaseDD_DM)
    throw Exception(QString::fromLatin1(SMLBalNoTransList));
  return TransListBaseDD_DM->dsd_TransList;
}

TMLBalTagsPage& tagsPage() {
  // Local to the function, so a registration made during static initialization finds it already
  // constructed.
  static TMLBalTagsPage page;
  return page;
}

}  // namespace

// ---- the pages ----

void RegisterMLBalTagsPage(TMLBalTagsPage page) { tagsPage() = std::move(page); }

const TMLBalTagsPage& MLBalTagsPage() { return tagsPage(); }

void AddBalLinesPages(TComponent* owner, TPageControl* pc, TTabSheet*& ts_Filter, TFilterCDSFrame*& filterFrame,
                      TTabSheet*& ts_Tags, TFrame*& tagsFrame) {
  ts_Filter = AddPage(owner, pc, "ts_Filter", "شرايط");
  filterFrame = FillPage<TFilterCDSFrame>(owner, ts_Filter, "FilterFrame");
  // Without a maker, ts_Tags and tagsFrame keep the caller's values, null in a fresh TMLBalPages;
  // LoadBalTags and SaveBalTags test for that null.
  if (!tagsPage().Make)
    return;
  ts_Tags = AddPage(owner, pc, "ts_Tags", "برچسبها");
  tagsFrame = tagsPage().Make(owner, ts_Tags);
  tagsFrame->SetAlign(alClient);
}

void LoadBalTags(TFrame* tagsFrame, int transMask, int accMask) {
  if (tagsFrame)
    tagsPage().SetMasks(tagsFrame, transMask, accMask);
}

void SaveBalTags(TFrame* tagsFrame, int& transMask, int& accMask) {
  if (tagsFrame)
    tagsPage().GetMasks(tagsFrame, transMask, accMask);
}

void TMLBalPages::Build(TComponent* owner, TPageControl* pc, int contentTop) {
  ts_Content = AddPage(owner, pc, "ts_Content", "محتوي");
  // The frame's height shrinks by its offset: a contentTop of 40 leaves 330 - 40 = 290.
  ContentFrame = PlaceControl<TMLBalContentFrame>(owner, ts_Content, "ContentFrame", 0, contentTop, kMbdWidth,
                                                  kMbdHeight - contentTop);
  ts_Range = AddPage(owner, pc, "ts_Range", "محدوده");
  RangeFrame = FillPage<TBal4RangeFrame>(owner, ts_Range, "RangeFrame");
  AddBalLinesPages(owner, pc, ts_Filter, FilterFrame, ts_Tags, TagsAggFrame);
}

void TMLBalPages::Load(TMLBalParams& p, bool print) {
  FilterFrame->LoadFilterDef(mbdTransList(), p.Filter(), print);
  ContentFrame->LoadFromParams(p.Art);
  RangeFrame->LoadRange(p.Art);
  LoadBalTags(TagsAggFrame, p.Art.TransTagCols, p.Art.AccTagCols);
}

void TMLBalPages::Check() {
  ContentFrame->Validate();
  RangeFrame->ValidateRange();
}

void TMLBalPages::Save(TMLBalParams& p) {
  ContentFrame->SaveToParams(p.Art);
  RangeFrame->SaveRange(p.Art);
  SaveBalTags(TagsAggFrame, p.Art.TransTagCols, p.Art.AccTagCols);
}

// ---- the dialogs ----

TMLBalDlg::TMLBalDlg(TComponent* owner) : TBalPagesDlg(owner, SMLBalTitle) {}

TMLBalPrnDlg::TMLBalPrnDlg(TComponent* owner) : TBalPagesPrnDlg(owner, SMLBalPrnTitle) {}
