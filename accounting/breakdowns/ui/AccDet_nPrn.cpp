/*
 * Prints the account breakdown for a range of accounts, as totals per detail or as grouped lines.
 * One constant family record holds what sets this report apart, and both the templates and the
 * dialogs hand it to shared family base classes along with a grouped flag. The frame picks its
 * template and dialog by the Grouped parameter and passes its parameters to the template. The
 * template's afterOpen then works out remainders or totals on the client data sets.
 */
#include "accounting/breakdowns/ui/AccDet_nPrn.h"

#include "accounting/breakdowns/ui/AccDetNContent_p.h"
#include "accounting/breakdowns/ui/BreakdownFamilyPrn_p.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/WaitForm.h"

using namespace accdetn;

VIVUR_DEFINE_CLASS(TAccDet_n_PrnContentFrame, TDetNPrnContentFrame, CreatableFactory<TAccDet_n_PrnContentFrame>(),
                   [](TClassBuilder<TAccDet_n_PrnContentFrame>& b) {
                     b.Method("cb_AccModeChange", &TAccDet_n_PrnContentFrame::cb_AccModeChange);
                   })
VIVUR_DEFINE_CLASS(TAccDetNPrnTmpl, TBreakdownPrnTmpl, nullptr, [](TClassBuilder<TAccDetNPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccDet_n_PrnTmpl, TAccDetNPrnTmpl, nullptr, [](TClassBuilder<TAccDet_n_PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccTransDet_n_PrnTmpl, TAccDetNPrnTmpl, nullptr, [](TClassBuilder<TAccTransDet_n_PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccDetNPrnDlg, TBreakdownPrnDlg, nullptr, [](TClassBuilder<TAccDetNPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDet_n_PrnDlg, TAccDetNPrnDlg, CreatableFactory<TAccDet_n_PrnDlg>(),
                   [](TClassBuilder<TAccDet_n_PrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransDet_n_PrnDlg, TAccDetNPrnDlg, CreatableFactory<TAccTransDet_n_PrnDlg>(),
                   [](TClassBuilder<TAccTransDet_n_PrnDlg>&) {})

namespace {

// Each pair lists the totals report first and the grouped one second, as in AccDetNKind before
// AccTransDetNKind; a new or changed pair has to keep that order.
const TBreakdownPrnFamily kAccDetNFamily = {TBreakdownSubject::Account,
                                            {AccDetNKind, AccTransDetNKind},
                                            {AccDetNDDId, AccTransDetNDDId},
                                            FacAccBreakdown,
                                            AccDetNDataDef,
                                            AccDetNLinesDef,
                                            {SAccDetNPrnTitle, SAccTransDetNPrnTitle},
                                            "حسابها و تفصيليها",
                                            "حسابها",
                                            false,
                                            {"حسابها", "حسابها"},
                                            {"تفصيليهاي هر حساب", "ريز عمليات"}};

}  // namespace

// ---- the content page ----

void TAccDet_n_PrnContentFrame::AfterConstruction() {
  TDetNPrnContentFrame::AfterConstruction();
  // placeAll creates the controls; the assignments below only make them reachable under this
  // page's own member names.
  const TMasterControls m = placeAll(true);
  lbl_StAccCode = m.StLabel;
  edt_StAccCode = m.StCode;
  lbl_EndAccCode = m.EndLabel;
  edt_EndAccCode = m.EndCode;
  lbl_AccMode = m.ModeLabel;
  cb_AccMode = m.Mode;
  lbl_AccLevel = m.LevelLabel;
  edt_AccLevel = m.Level;
  cb_AccIPL = m.IPL;
  cb_HideEmptyAccs = m.HideEmpty;
}

// ---- the templates ----

TAccDetNPrnTmpl::TAccDetNPrnTmpl(TComponent* owner, bool grouped)
    : TBreakdownFamilyPrnTmpl(owner, kAccDetNFamily, grouped) {}

// Works on a data definition the caller supplies, where the constructor above takes none; family
// and flag are passed on alike.
TAccDetNPrnTmpl::TAccDetNPrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped)
    : TBreakdownFamilyPrnTmpl(owner, dataDef, kAccDetNFamily, grouped) {}

void TAccDetNPrnTmpl::afterOpen(TClientDataSet* master, TClientDataSet* lines) {
  TAccDetNParams& p = *Params;
  if (Grouped) {
    // The grouped report needs names for the groups without detail and its remainders; it returns
    // before the per-account totals and the ordering below.
    nameNoDetailGroups(master, lines, p.Lvl.DetNum);
    CalcGroupedPrintRemainders(WaitForm, master, lines, false, true);
    return;
  }
  // The call takes the whole master set, so the cursor position tells it which account to total.
  // With no accounts the loop body is skipped.
  for (master->First(); !master->Eof(); master->Next())
    CalcAccBreakdownTotals(WaitForm, p.Lvl.DetNum, master, lines);
  // Set once after the loop, since the order applies to the lines of all accounts together.
  SetBreakdownOrderBy(p.DetSort(), LinesDef, lines, p.TransMask, p.AccMask);
}

QString TAccDetNPrnTmpl::reportTitle() const {
  // The detail number is formatted into the title, so a run with DetNum 3 is headed by detail 3.
  return FormatV(u(Grouped ? SAccTransDetNReportTitle : SAccDetNReportTitle), Params->Lvl.DetNum);
}

// ---- the frames' print ----

TPrnTemplate* TAccDetNBaseCDSFrame::CreatePrnTemplate() {
  // Grouped chooses between the two template classes; CreatePrnDlg reads the same flag, which
  // keeps dialog and template of one kind.
  return CreateBreakdownPrn<TPrnTemplate, TAccDet_n_PrnTmpl, TAccTransDet_n_PrnTmpl>(GetParams().Grouped);
}

void TAccDetNBaseCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // Names the common base of both templates, so one call serves either kind; tmpl has to derive
  // from it.
  PrepareBreakdownPrnTemplate<TAccDetNPrnTmpl>(tmpl, GetParams());
}

TZpdPrintDlg* TAccDetNBaseCDSFrame::CreatePrnDlg() {
  return CreateBreakdownPrn<TZpdPrintDlg, TAccDet_n_PrnDlg, TAccTransDet_n_PrnDlg>(GetParams().Grouped);
}

// ---- the print dialogs ----

template class TBreakdownFamilyPrnDlg<TAccDet_n_PrnContentFrame, TBal4RangeFrame, TAccDetNParams>;

TAccDetNPrnDlg::TAccDetNPrnDlg(TComponent* owner, bool grouped) : TBreakdownFamilyPrnDlg(owner, kAccDetNFamily, grouped) {}
