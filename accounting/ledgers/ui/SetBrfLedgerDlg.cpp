/*
 * Builds the option dialogs of the set brief ledgers, for the screen report and for its print. The
 * four concrete dialogs share one content page and differ in caption, range frame and ledger kind;
 * the sort page is added once the common pages stand. Settings are loaded from the report's
 * parameters into the controls, checked, and saved back. The period choices travel through the
 * date ledger fields of the parameters, because the period controls read and write those, while
 * the set parameters keep the lasting copy. A print finally rebuilds its query from what was
 * saved.
 */
#include "accounting/ledgers/ui/SetBrfLedgerDlg.h"

#include "accounting/ledgers/ui/SetBrfLedger.h"
#include "accounting/ledgers/ui/SetBrfLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetReportDlgs_p.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TSetBrfLedgerContentFrame, TFrame, nullptr,
                   [](TClassBuilder<TSetBrfLedgerContentFrame>&) {})
VIVUR_DEFINE_CLASS(TSetBrfLedgerDlg, TReportDlg, nullptr, [](TClassBuilder<TSetBrfLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetBrfLedgerDlg, TSetBrfLedgerDlg, nullptr,
                   [](TClassBuilder<TAccSetBrfLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetBrfLedgerDlg, TSetBrfLedgerDlg, nullptr,
                   [](TClassBuilder<TDetSetBrfLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TSetBrfLedgerPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TSetBrfLedgerPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetBrfLedgerPrnDlg, TSetBrfLedgerPrnDlg, nullptr,
                   [](TClassBuilder<TAccSetBrfLedgerPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetBrfLedgerPrnDlg, TSetBrfLedgerPrnDlg, nullptr,
                   [](TClassBuilder<TDetSetBrfLedgerPrnDlg>&) {})

using namespace transmdreps;

// ---- the content page ----

void TSetBrfLedgerContentFrame::Build(bool detail, bool print) {
  // Kept for Save, which must leave alone the settings whose controls the chosen variant hides.
  print_ = print;
  SetBounds(0, 0, kWidth, kHeight);
  Set.Build(this, this, detail, "خلاصه مانده مجموعه", 10);
  Kind.Build(this, this, 50);
  Kind.cb_Kind->OnChange = [this](TObject*) { Kind.UpdateControls(); };
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 190);
  cb_Zfd = choices(this, this, "cb_Zfd", 190, 240);
  cb_OmitEmptyCols = check(this, this, "cb_OmitEmptyCols", "فقط ستونهاي داراي محتوي در گزارش ظاهر شوند", 222);
  cb_OmitEmptyRows = check(this, this, "cb_OmitEmptyRows", "فقط سطرهاي داراي محتوي در گزارش ظاهر شوند", 248);
  // These four belong to the screen only; Load, Check and Save skip the form choice by its
  // visibility.
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, cb_OmitEmptyCols, cb_OmitEmptyRows})
    c->SetVisible(!print);
  // The screen shows every period; the row appearance is the print's.
  Kind.lbl_AppCtrl->SetVisible(print);
  Kind.cb_AppCtrl->SetVisible(print);
}

void TSetBrfLedgerContentFrame::Load(TSetBrfLedgerCDSParams& p, bool reportCreated) {
  const TSetBrfLedgerParams& s = p.SetParams();
  Set.Load(s.SetKey);
  // The highest bit of the stored byte is dropped and the rest held within the known kinds: 0x80
  // becomes 0, and a value beyond dlkDayRuns becomes dlkDayRuns. The four date ledger fields must
  // be filled before Kind.Load, which takes its values from them.
  p.DateLedgerKind = std::clamp(s.GroupKind & 0x7F, 0, int(dlkDayRuns));
  p.DateLedgerDayCount = s.DayCount;
  p.DateLedgerShowDates = s.ShowDates;
  p.DateLedgerAppCtrl = s.RowsMode;
  Kind.Load(p);
  cb_OmitEmptyCols->SetChecked(s.OmitEmptyCols);
  cb_OmitEmptyRows->SetChecked(s.OmitEmptyRows);
  if (cb_Zfd->Visible()) {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    // The form can be chosen only until the report exists; Save follows the same rule and then
    // keeps the number.
    cb_Zfd->SetEnabled(!reportCreated);
    lbl_Zfd->SetEnabled(!reportCreated);
  }
}

void TSetBrfLedgerContentFrame::Check() const {
  Set.Checked();
  // An empty form list passes, as there is nothing to choose from; a missing choice is refused
  // only when forms are offered.
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
  Kind.Check();
}

void TSetBrfLedgerContentFrame::Save(TSetBrfLedgerCDSParams& p, bool reportCreated) const {
  // A key below 0 is stored as 0.
  if (cb_Zfd->Visible() && !reportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  // On the screen the row appearance control is hidden, so its value is put back after Kind.Save
  // and RowsMode below receives what the parameters held before.
  const int appearance = p.DateLedgerAppCtrl;
  Kind.Save(p);
  if (!print_)
    p.DateLedgerAppCtrl = appearance;
  // The set parameters are copied from the date ledger fields, so this has to follow Kind.Save.
  TSetBrfLedgerParams& s = p.SetParams();
  s.SetKey = Set.Key();
  s.GroupKind = uint8_t(p.DateLedgerKind);
  s.DayCount = p.DateLedgerDayCount;
  s.ShowDates = p.DateLedgerShowDates;
  s.RowsMode = p.DateLedgerAppCtrl;
  // A print does not show these two options and leaves the screen's choices as they are.
  if (!print_) {
    s.OmitEmptyCols = cb_OmitEmptyCols->Checked();
    s.OmitEmptyRows = cb_OmitEmptyRows->Checked();
  }
}

// ---- the dialogs ----

namespace {

TSetBrfLedgerCDSParams& sbldParamsOf(TComponent* reportFrame) {
  return setreportdlgs::paramsOf<TSetBrfLedgerCDSFrame>(reportFrame, &TSetBrfLedgerCDSFrame::BrfParams);
}

// The members' definition of the screen (the design's: the sort names its
// fields) or of a print (its run-time copy).
TDataSetDef* screenMembers(const TSetBrfLedgerCDSParams& p) { return SetBrfLedgerDD(p.Detail).DataDef->_DataSetDef(); }

// The sort page after the conditions, ahead of a print's setup.
template <class Dlg>
void addSortPage(Dlg* d) {
  d->ts_Sort = sheet(d, d->PageCtrl, "ts_Sort", "ترتيب");
  d->SortFrame = embed<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
  // Relies on ts_Filter, so the dialog's common pages must be built before this is called. With
  // the conditions at index 1, for example, the sort page goes to index 2.
  d->ts_Sort->SetPageIndex(d->ts_Filter->PageIndex() + 1);
  // The dialog opens on the content page, not on the page just added.
  d->PageCtrl->SetActivePage(d->ts_Content);
}

}  // namespace

void TSetBrfLedgerDlg::ParamsToControls(TComponent* reportFrame) {
  TSetBrfLedgerCDSParams& p = sbldParamsOf(reportFrame);
  setreportdlgs::load(this, p, ReportCreated, false);
  // The field list comes from the same definition that ControlsToParams passes to SetSortList, so
  // the chosen fields are looked up where they were offered.
  SortFrame->LoadFields(p.MstSort(), screenMembers(p), true, false);
}

void TSetBrfLedgerDlg::CheckParams() {
  TReportDlg::CheckParams();
  setreportdlgs::check(this);
}

void TSetBrfLedgerDlg::ControlsToParams(TComponent* reportFrame) {
  TSetBrfLedgerCDSParams& p = sbldParamsOf(reportFrame);
  p.MstSort()->SetSortList(SortFrame->GetSortList(), screenMembers(p));
  setreportdlgs::save(this, p, ReportCreated);
}

void TAccSetBrfLedgerDlg::AfterConstruction() {
  TSetBrfLedgerDlg::AfterConstruction();
  // The last argument is the ledger kind, false for accounts and true for details; it has to agree
  // with the caption and the range frame type.
  setreportdlgs::buildReportDlg<TSetBrfLedgerContentFrame, TAccDateLedgerArtRangeFrame>(this, SAccSetBrfLedgerCaption, false);
  addSortPage(this);
}

void TDetSetBrfLedgerDlg::AfterConstruction() {
  TSetBrfLedgerDlg::AfterConstruction();
  setreportdlgs::buildReportDlg<TSetBrfLedgerContentFrame, TDetDateLedgerArtRangeFrame>(this, SDetSetBrfLedgerCaption, true);
  addSortPage(this);
}

void TSetBrfLedgerPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // With a target that is no set brief ledger template, only the base class's setup is loaded.
  if (auto* t = setreportdlgs::templateOf<TSetBrfLedgerPrnTmpl>(tpl)) {
    setreportdlgs::load(this, t->BrfParams(), true, true);
    // A print sorts by the fields of its own template's definition, and ApplySetup hands the sort
    // list back to that same one.
    SortFrame->LoadFields(t->BrfParams().MstSort(), t->DynCDS->GetDataSetDef(nullptr), true, true);
  }
}

void TSetBrfLedgerPrnDlg::CheckSetup() {
  setreportdlgs::check(this);
  TZpdPrintDlg::CheckSetup();
}

void TSetBrfLedgerPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = setreportdlgs::templateOf<TSetBrfLedgerPrnTmpl>(tpl)) {
    t->BrfParams().MstSort()->SetSortList(SortFrame->GetSortList(), t->DynCDS->GetDataSetDef(nullptr));
    setreportdlgs::save(this, t->BrfParams(), true);
    // The sort order and the parameters must both be stored by now, since the query's conditions
    // and orders are made from them; an earlier call would print with the previous settings.
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccSetBrfLedgerPrnDlg::AfterConstruction() {
  TSetBrfLedgerPrnDlg::AfterConstruction();
  setreportdlgs::buildPrnDlg<TSetBrfLedgerContentFrame, TAccDateLedgerArtRangeFrame>(this, SAccSetBrfLedgerCaption, false);
  addSortPage(this);
}

void TDetSetBrfLedgerPrnDlg::AfterConstruction() {
  TSetBrfLedgerPrnDlg::AfterConstruction();
  // The common pages come first here too, because addSortPage places its page relative to them.
  setreportdlgs::buildPrnDlg<TSetBrfLedgerContentFrame, TDetDateLedgerArtRangeFrame>(this, SDetSetBrfLedgerCaption, true);
  addSortPage(this);
}
