/*
 * Lets the user choose the set, the due-date options and the form of the ledger, on screen or
 * before printing. One content frame serves both kinds of dialog: AfterConstruction builds the
 * pages, loading copies parameters into the controls, checking rejects bad choices and saving
 * writes them back. Screen dialogs work on the report frame's parameters, print dialogs on the
 * template's. The account and detail variants differ in caption, range frame and Detail flag.
 */
#include "accounting/ledgers/ui/SetDueDateLedgerDlg.h"

#include "accounting/ledgers/ui/SetDueDateLedger.h"
#include "accounting/ledgers/ui/SetReportDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/MstParams.h"
#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"

VIVUR_DEFINE_CLASS(TSetDueDateLedgerContentFrame, TFrame, nullptr,
                   [](TClassBuilder<TSetDueDateLedgerContentFrame>&) {})
VIVUR_DEFINE_CLASS(TSetDueDateLedgerDlg, TReportDlg, nullptr, [](TClassBuilder<TSetDueDateLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetDueDateLedgerDlg, TSetDueDateLedgerDlg, nullptr,
                   [](TClassBuilder<TAccSetDueDateLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetDueDateLedgerDlg, TSetDueDateLedgerDlg, nullptr,
                   [](TClassBuilder<TDetSetDueDateLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TSetDueDateLedgerPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TSetDueDateLedgerPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetDueDateLedgerPrnDlg, TSetDueDateLedgerPrnDlg, nullptr,
                   [](TClassBuilder<TAccSetDueDateLedgerPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetDueDateLedgerPrnDlg, TSetDueDateLedgerPrnDlg, nullptr,
                   [](TClassBuilder<TDetSetDueDateLedgerPrnDlg>&) {})

using namespace transmdreps;

// ---- the content page ----

void TSetDueDateLedgerContentFrame::Build(bool detail, bool print) {
  SetBounds(0, 0, kWidth, kHeight);
  Set.Build(this, this, detail, "خلاصه وضعيت مجموعه", 10);
  Due.Build(this, this, 50);
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 240);
  cb_Zfd = choices(this, this, "cb_Zfd", 240, 240);
  // Visibility doubles as the mode flag: Load, Check and Save test it to leave the form choice
  // alone in print.
  lbl_Zfd->SetVisible(!print);
  cb_Zfd->SetVisible(!print);
}

void TSetDueDateLedgerContentFrame::Load(TSetDueDateLedgerParams& p, bool fixedForm) {
  Set.Load(p.Set().MstKey);
  Due.Load(p);
  if (cb_Zfd->Visible()) {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    // With a fixed form the list still shows the current form but cannot be changed, and Save
    // keeps ZfdNum.
    cb_Zfd->SetEnabled(!fixedForm);
    lbl_Zfd->SetEnabled(!fixedForm);
  }
}

void TSetDueDateLedgerContentFrame::Check() const {
  Set.Checked();
  Due.Check();
  // An empty list passes, since there is nothing to choose; three forms with none selected fail.
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
}

void TSetDueDateLedgerContentFrame::Save(TSetDueDateLedgerParams& p, bool fixedForm) const {
  // A negative key, meaning no usable choice, is stored as 0.
  if (cb_Zfd->Visible() && !fixedForm)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  p.Set().SetSetKey(Set.Key());
  Due.Save(p);
}

// ---- the dialogs ----

namespace {

// Returns a reference to the frame's own parameters, so saving changes the report directly, with
// no copy to hand back.
TSetDueDateLedgerParams& sddldParamsOf(TComponent* reportFrame) {
  return setreportdlgs::paramsOf<TSetDueDateLedgerCDSFrame>(reportFrame, &TSetDueDateLedgerCDSFrame::SetParams);
}

}  // namespace

void TSetDueDateLedgerDlg::ParamsToControls(TComponent* reportFrame) {
  setreportdlgs::load(this, sddldParamsOf(reportFrame), ReportCreated, false);
}

void TSetDueDateLedgerDlg::CheckParams() {
  TReportDlg::CheckParams();
  setreportdlgs::check(this);
}

void TSetDueDateLedgerDlg::ControlsToParams(TComponent* reportFrame) {
  setreportdlgs::save(this, sddldParamsOf(reportFrame), ReportCreated);
}

// The pages are added after the inherited step; the range frame type must suit the kind of set,
// here the account one.
void TAccSetDueDateLedgerDlg::AfterConstruction() {
  TSetDueDateLedgerDlg::AfterConstruction();
  setreportdlgs::buildReportDlg<TSetDueDateLedgerContentFrame, TPOBArtParamsFrame>(this, SAccSetDueDateLedgerCaption, false);
}

void TDetSetDueDateLedgerDlg::AfterConstruction() {
  TSetDueDateLedgerDlg::AfterConstruction();
  setreportdlgs::buildReportDlg<TSetDueDateLedgerContentFrame, TDetPOBArtParamsFrame>(this, SDetSetDueDateLedgerCaption, true);
}

// When tpl is not this ledger's template, the pages are not loaded.
void TSetDueDateLedgerPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  if (auto* t = setreportdlgs::templateOf<TSetDueDateLedgerPrnTmpl>(tpl))
    setreportdlgs::load(this, t->SetParams(), true, true);
}

// The pages are checked before the print setup, the reverse of CheckParams() in the screen dialog.
void TSetDueDateLedgerPrnDlg::CheckSetup() {
  setreportdlgs::check(this);
  TZpdPrintDlg::CheckSetup();
}

void TSetDueDateLedgerPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = setreportdlgs::templateOf<TSetDueDateLedgerPrnTmpl>(tpl)) {
    setreportdlgs::save(this, t->SetParams(), true);
    // Must follow the save, as the query is built from the saved parameters. A deleted set raises
    // here, before the inherited setup is applied.
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccSetDueDateLedgerPrnDlg::AfterConstruction() {
  TSetDueDateLedgerPrnDlg::AfterConstruction();
  setreportdlgs::buildPrnDlg<TSetDueDateLedgerContentFrame, TPOBArtParamsFrame>(this, SAccSetDueDateLedgerCaption, false);
}

void TDetSetDueDateLedgerPrnDlg::AfterConstruction() {
  TSetDueDateLedgerPrnDlg::AfterConstruction();
  setreportdlgs::buildPrnDlg<TSetDueDateLedgerContentFrame, TDetPOBArtParamsFrame>(this, SDetSetDueDateLedgerCaption, true);
}
