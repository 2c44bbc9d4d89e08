/*
 * Prints the breakdown by one detail number for a range of subject details. kDetDetNFamily gives
 * the shared print base the kinds, definitions and titles of both forms, and the grouped flag
 * tells which form a template or dialog stands for. Once the rows are open, afterOpen computes the
 * grouped remainders or the totals of each subject. The print methods of the screen frame are
 * defined here too, and choose template and dialog by the same flag.
 */
#include "accounting/breakdowns/ui/DetDet_nPrn.h"

#include "accounting/breakdowns/ui/AccDetNContent_p.h"
#include "accounting/breakdowns/ui/BreakdownFamilyPrn_p.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/WaitForm.h"

using namespace accdetn;

VIVUR_DEFINE_CLASS(TDetDet_n_PrnContentFrame, TDetNPrnContentFrame, CreatableFactory<TDetDet_n_PrnContentFrame>(),
                   [](TClassBuilder<TDetDet_n_PrnContentFrame>& b) {
                     b.Method("cb_MstModeChange", &TDetDet_n_PrnContentFrame::cb_MstModeChange);
                   })
VIVUR_DEFINE_CLASS(TDetDetNPrnTmpl, TBreakdownPrnTmpl, nullptr, [](TClassBuilder<TDetDetNPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetDet_n_PrnTmpl, TDetDetNPrnTmpl, nullptr, [](TClassBuilder<TDetDet_n_PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetTransDet_n_PrnTmpl, TDetDetNPrnTmpl, nullptr, [](TClassBuilder<TDetTransDet_n_PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetDetNPrnDlg, TBreakdownPrnDlg, nullptr, [](TClassBuilder<TDetDetNPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDet_n_PrnDlg, TDetDetNPrnDlg, CreatableFactory<TDetDet_n_PrnDlg>(),
                   [](TClassBuilder<TDetDet_n_PrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransDet_n_PrnDlg, TDetDetNPrnDlg, CreatableFactory<TDetTransDet_n_PrnDlg>(),
                   [](TClassBuilder<TDetTransDet_n_PrnDlg>&) {})

namespace {

// In the pairs of kinds, definition ids and titles the totals form comes first and the grouped
// form second; keep that order when an entry changes.
const TBreakdownPrnFamily kDetDetNFamily = {TBreakdownSubject::Detail,
                                            {DetDetNKind, DetTransDetNKind},
                                            {DetDetNDDId, DetTransDetNDDId},
                                            FacDetBreakdown,
                                            DetDetNDataDef,
                                            DetDetNLinesDef,
                                            {SDetDetNPrnTitle, SDetTransDetNPrnTitle},
                                            "تفصيليها",
                                            "تفصيليهاي موضوع",
                                            false,
                                            {"تفصيليهاي موضوع گزارش", "تفصيليها"},
                                            {"تفصيليهاي تفكيك شده", "ريز عمليات"}};

}  // namespace

// ---- the content page ----

void TDetDet_n_PrnContentFrame::AfterConstruction() {
  TDetNPrnContentFrame::AfterConstruction();
  // placeAll hands back the controls in a struct, and the fields below only keep pointers to them
  // under this page's own names.
  const TMasterControls m = placeAll(false);
  lbl_StCode = m.StLabel;
  edt_StCode = m.StCode;
  lbl_EndCode = m.EndLabel;
  edt_EndCode = m.EndCode;
  lbl_MstMode = m.ModeLabel;
  cb_MstMode = m.Mode;
  lbl_MstLevel = m.LevelLabel;
  edt_MstLevel = m.Level;
  cb_MstIPL = m.IPL;
  cb_HideEmptyDets = m.HideEmpty;
}

// ---- the templates ----

TDetDetNPrnTmpl::TDetDetNPrnTmpl(TComponent* owner, bool grouped)
    : TBreakdownFamilyPrnTmpl(owner, kDetDetNFamily, grouped) {}

TDetDetNPrnTmpl::TDetDetNPrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped)
    : TBreakdownFamilyPrnTmpl(owner, dataDef, kDetDetNFamily, grouped) {}

// The two forms share no step: the grouped one returns early, while the totals need one pass for
// each subject and then an order.
void TDetDetNPrnTmpl::afterOpen(TClientDataSet* master, TClientDataSet* lines) {
  TDetDetNParams& p = *Params;
  if (Grouped) {
    // Groups of lines without a detail of this number get their name before the remainders are
    // computed.
    nameNoDetailGroups(master, lines, p.Lvl.DetNum);
    CalcGroupedPrintRemainders(WaitForm, master, lines, true, true);
    return;
  }
  // The totals are computed against the current master row, so the master is walked from its first
  // subject to its last. An empty master skips the loop.
  for (master->First(); !master->Eof(); master->Next())
    CalcDetBreakdownTotals(WaitForm, p.Lvl.DetNum, master, lines);
  // The order is set once for all subjects, after the last of them has its totals.
  SetBreakdownOrderBy(p.DetSort(), LinesDef, lines, p.TransMask, p.AccMask);
}

QString TDetDetNPrnTmpl::reportTitle() const {
  // The breakdown number fills the %d of the title: DetNum 3 prints as number 3.
  return FormatV(u(Grouped ? SDetTransDetNReportTitle : SDetDetNReportTitle), Params->Lvl.DetNum);
}

// ---- the frames' print ----

TPrnTemplate* TDetDetNBaseCDSFrame::CreatePrnTemplate() {
  return CreateBreakdownPrn<TPrnTemplate, TDetDet_n_PrnTmpl, TDetTransDet_n_PrnTmpl>(GetParams().Grouped);
}

void TDetDetNBaseCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // TDetDetNPrnTmpl is the base of both templates, so one call serves whichever of them
  // CreatePrnTemplate made.
  PrepareBreakdownPrnTemplate<TDetDetNPrnTmpl>(tmpl, GetParams());
}

TZpdPrintDlg* TDetDetNBaseCDSFrame::CreatePrnDlg() {
  return CreateBreakdownPrn<TZpdPrintDlg, TDetDet_n_PrnDlg, TDetTransDet_n_PrnDlg>(GetParams().Grouped);
}

// ---- the print dialogs ----

template class TBreakdownFamilyPrnDlg<TDetDet_n_PrnContentFrame, TDBal4RangeFrame, TDetDetNParams>;

TDetDetNPrnDlg::TDetDetNPrnDlg(TComponent* owner, bool grouped) : TBreakdownFamilyPrnDlg(owner, kDetDetNFamily, grouped) {}

void TDetDetNPrnDlg::checkRangeChoices() {
  // The subjects are looked for in the range's numbers other than n.
  TArtParams range;
  // The range is saved into a local object, so this check leaves the template's own range alone.
  RangeFrame->SaveRange(range);
  // Index 0 of the combo is number 1, and no selection (-1) counts as number 1 too.
  CheckDetDetNNumbers(range.DetLevels, std::max(0, ContentFrame->cb_DetNum->ItemIndex()) + 1);
}
