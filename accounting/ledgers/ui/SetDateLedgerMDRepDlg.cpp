/*
 * Moves the set date ledger's choices between dialog pages and parameters, for the screen report
 * and for printing. The twins build their pages after construction through shared helpers, and
 * differ in caption, voucher range frame and detail flag. Parameters are loaded into the pages,
 * the pages are checked, and only then are they saved back. The content frame holds the set, the
 * period kind and the screen form, and the visibility of the form list tells it whether it serves
 * print.
 */
#include "accounting/ledgers/ui/SetDateLedgerMDRepDlg.h"

#include "accounting/ledgers/ui/SetDateLedgerMDRep.h"
#include "accounting/ledgers/ui/SetReportDlgs_p.h"
#include "core/ui/DynamicCDS.h"

VIVUR_DEFINE_CLASS(TSetDateLedgerMDRepContentFrame, TFrame, nullptr,
                   [](TClassBuilder<TSetDateLedgerMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TSetDateLedgerMDRepDlg, TReportDlg, nullptr, [](TClassBuilder<TSetDateLedgerMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetDateLedgerMDRepDlg, TSetDateLedgerMDRepDlg, nullptr,
                   [](TClassBuilder<TAccSetDateLedgerMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetDateLedgerMDRepDlg, TSetDateLedgerMDRepDlg, nullptr,
                   [](TClassBuilder<TDetSetDateLedgerMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TSetDateLedgerMDRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TSetDateLedgerMDRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetDateLedgerMDRepPrnDlg, TSetDateLedgerMDRepPrnDlg, nullptr,
                   [](TClassBuilder<TAccSetDateLedgerMDRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetDateLedgerMDRepPrnDlg, TSetDateLedgerMDRepPrnDlg, nullptr,
                   [](TClassBuilder<TDetSetDateLedgerMDRepPrnDlg>&) {})

using namespace transmdreps;

// ---- the content page ----

void TSetDateLedgerMDRepContentFrame::Build(bool detail, bool print) {
  SetBounds(0, 0, kWidth, kHeight);
  Set.Build(this, this, detail, "خلاصه عمليات مجموعه", 10);
  Kind.Build(this, this, 50);
  // Choosing another kind refreshes the controls that depend on it.
  Kind.cb_Kind->OnChange = [this](TObject*) { Kind.UpdateControls(); };
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 190);
  cb_Zfd = choices(this, this, "cb_Zfd", 190, 240);
  // Load, Check and Save test this visibility instead of a print flag, so showing the list in
  // print would also make them fill and check it.
  lbl_Zfd->SetVisible(!print);
  cb_Zfd->SetVisible(!print);
}

void TSetDateLedgerMDRepContentFrame::Load(TSetDateLedgerMDRepParams& p, bool reportCreated) {
  Set.Load(p.Set().MstKey);
  Kind.Load(p);
  if (cb_Zfd->Visible()) {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    // Once the report exists its form is fixed: the list is still filled to show the choice, but
    // locked, and Save skips it too.
    cb_Zfd->SetEnabled(!reportCreated);
    lbl_Zfd->SetEnabled(!reportCreated);
  }
}

void TSetDateLedgerMDRepContentFrame::Check() const {
  Set.Checked();
  // An empty list passes, since there is nothing to choose. With three forms and no selection the
  // index is -1 and the check fails.
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
  Kind.Check();
}

void TSetDateLedgerMDRepContentFrame::Save(TSetDateLedgerMDRepParams& p, bool reportCreated) const {
  // A negative key is stored as 0, so -1 never reaches the parameters. In print the hidden list
  // leaves the stored form number as it was.
  if (cb_Zfd->Visible() && !reportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  p.Set().SetSetKey(Set.Key());
  Kind.Save(p);
}

// ---- the dialogs ----

namespace {

TSetDateLedgerMDRepParams& sdlmrdParamsOf(TComponent* reportFrame) {
  return setreportdlgs::paramsOf<TSetDateLedgerMDRepCDSFrame>(reportFrame, &TSetDateLedgerMDRepCDSFrame::SetParams);
}

}  // namespace

void TSetDateLedgerMDRepDlg::ParamsToControls(TComponent* reportFrame) {
  setreportdlgs::load(this, sdlmrdParamsOf(reportFrame), ReportCreated, false);
}

void TSetDateLedgerMDRepDlg::CheckParams() {
  // The inherited check runs first here, whereas the print dialog checks its pages before the
  // inherited setup.
  TReportDlg::CheckParams();
  setreportdlgs::check(this);
}

void TSetDateLedgerMDRepDlg::ControlsToParams(TComponent* reportFrame) {
  setreportdlgs::save(this, sdlmrdParamsOf(reportFrame), ReportCreated);
}

// The pages are built here, so they exist before parameters are loaded into them.
void TAccSetDateLedgerMDRepDlg::AfterConstruction() {
  TSetDateLedgerMDRepDlg::AfterConstruction();
  setreportdlgs::buildReportDlg<TSetDateLedgerMDRepContentFrame, TAccDateLedgerArtRangeFrame>(this, SAccSetDateLedgerCaption, false);
}

void TDetSetDateLedgerMDRepDlg::AfterConstruction() {
  TSetDateLedgerMDRepDlg::AfterConstruction();
  setreportdlgs::buildReportDlg<TSetDateLedgerMDRepContentFrame, TDetDateLedgerArtRangeFrame>(this, SDetSetDateLedgerCaption, true);
}

void TSetDateLedgerMDRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // With a target that is not a set date ledger template, only the inherited setup is loaded.
  if (auto* t = setreportdlgs::templateOf<TSetDateLedgerMDRepPrnTmpl>(tpl))
    setreportdlgs::load(this, t->SetParams(), true, true);
}

void TSetDateLedgerMDRepPrnDlg::CheckSetup() {
  setreportdlgs::check(this);
  TZpdPrintDlg::CheckSetup();
}

void TSetDateLedgerMDRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = setreportdlgs::templateOf<TSetDateLedgerMDRepPrnTmpl>(tpl)) {
    setreportdlgs::save(this, t->SetParams(), true);
    // Must follow the save, because the query is prepared from the parameters just written; in the
    // other order it would still use the earlier set and period.
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccSetDateLedgerMDRepPrnDlg::AfterConstruction() {
  TSetDateLedgerMDRepPrnDlg::AfterConstruction();
  setreportdlgs::buildPrnDlg<TSetDateLedgerMDRepContentFrame, TAccDateLedgerArtRangeFrame>(this, SAccSetDateLedgerCaption, false);
}

// The detail flag must agree with the range frame type, as both describe the same twin.
void TDetSetDateLedgerMDRepPrnDlg::AfterConstruction() {
  TSetDateLedgerMDRepPrnDlg::AfterConstruction();
  setreportdlgs::buildPrnDlg<TSetDateLedgerMDRepContentFrame, TDetDateLedgerArtRangeFrame>(this, SDetSetDateLedgerCaption, true);
}
