#include "accounting/ledgers/ui/SetBrfLedgerDlg.h"

#include "accounting/ledgers/ui/SetBrfLedger.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/FilterCDSFrame.h"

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
  print_ = print;
  SetBounds(0, 0, kWidth, kHeight);
  Set.Build(this, this, detail, "خلاصه مانده مجموعه", 10);
  Kind.Build(this, this, 50);
  Kind.cb_Kind->OnChange = [this](TObject*) { Kind.UpdateControls(); };
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 190);
  cb_Zfd = choices(this, this, "cb_Zfd", 190, 240);
  cb_OmitEmptyCols = check(this, this, "cb_OmitEmptyCols", "فقط ستونهاي داراي محتوي در گزارش ظاهر شوند", 222);
  cb_OmitEmptyRows = check(this, this, "cb_OmitEmptyRows", "فقط سطرهاي داراي محتوي در گزارش ظاهر شوند", 248);
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, cb_OmitEmptyCols, cb_OmitEmptyRows})
    c->SetVisible(!print);
  // The screen shows every period; the row appearance is the print's.
  Kind.lbl_AppCtrl->SetVisible(print);
  Kind.cb_AppCtrl->SetVisible(print);
}

void TSetBrfLedgerContentFrame::Load(TSetBrfLedgerCDSParams& p, bool reportCreated) {
  const TSetBrfLedgerParams& s = p.SetParams();
  Set.Load(s.SetKey);
  p.DateLedgerKind = std::clamp(s.GroupKind & 0x7F, 0, int(dlkDayRuns));
  p.DateLedgerDayCount = s.DayCount;
  p.DateLedgerShowDates = s.ShowDates;
  p.DateLedgerAppCtrl = s.RowsMode;
  Kind.Load(p);
  cb_OmitEmptyCols->SetChecked(s.OmitEmptyCols);
  cb_OmitEmptyRows->SetChecked(s.OmitEmptyRows);
  if (cb_Zfd->Visible()) {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    cb_Zfd->SetEnabled(!reportCreated);
    lbl_Zfd->SetEnabled(!reportCreated);
  }
}

void TSetBrfLedgerContentFrame::Check() const {
  Set.Checked();
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
  Kind.Check();
}

void TSetBrfLedgerContentFrame::Save(TSetBrfLedgerCDSParams& p, bool reportCreated) const {
  if (cb_Zfd->Visible() && !reportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  const int appearance = p.DateLedgerAppCtrl;
  Kind.Save(p);
  if (!print_)
    p.DateLedgerAppCtrl = appearance;
  TSetBrfLedgerParams& s = p.SetParams();
  s.SetKey = Set.Key();
  s.GroupKind = uint8_t(p.DateLedgerKind);
  s.DayCount = p.DateLedgerDayCount;
  s.ShowDates = p.DateLedgerShowDates;
  s.RowsMode = p.DateLedgerAppCtrl;
  if (!print_) {
    s.OmitEmptyCols = cb_OmitEmptyCols->Checked();
    s.OmitEmptyRows = cb_OmitEmptyRows->Checked();
  }
}

// ---- the dialogs ----

namespace {

TSetBrfLedgerCDSParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TSetBrfLedgerCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the set brief ledger's dialog is not run by its report"));
  return f->BrfParams();
}

TDataSetDef* transList() {
  if (!TransListBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher-line list's definitions are not created"));
  return TransListBaseDD_DM->dsd_TransList;
}

template <class Dlg, class Range>
void buildPages(Dlg* d, TPageControl* pc, bool detail, bool print) {
  d->ts_Content = sheet(d, pc, "ts_Content", "محتوي");
  d->ContentFrame = embed<TSetBrfLedgerContentFrame>(d, d->ts_Content, "ContentFrame");
  d->ContentFrame->Build(detail, print);
  d->ts_Range = sheet(d, pc, "ts_Range", "محدوده");
  d->RangeFrame = embed<Range>(d, d->ts_Range, "RangeFrame");
  d->ts_Filter = sheet(d, pc, "ts_Filter", "شرايط");
  d->FilterFrame = embed<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
}

}  // namespace

template <class Range>
void TSetBrfLedgerDlg::build(bool detail) {
  SetText(u(detail ? SDetSetBrfLedgerCaption : SAccSetBrfLedgerCaption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  buildPages<TSetBrfLedgerDlg, Range>(this, PageCtrl, detail, false);
  PageCtrl->SetActivePage(ts_Content);
}

void TSetBrfLedgerDlg::ParamsToControls(TComponent* reportFrame) {
  TSetBrfLedgerCDSParams& p = paramsOf(reportFrame);
  FilterFrame->LoadFilterDef(transList(), p.DetFilter(), false);
  ContentFrame->Load(p, ReportCreated);
  RangeFrame->LoadRange(p.ArtParams());
}

void TSetBrfLedgerDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TSetBrfLedgerDlg::ControlsToParams(TComponent* reportFrame) {
  TSetBrfLedgerCDSParams& p = paramsOf(reportFrame);
  ContentFrame->Save(p, ReportCreated);
  RangeFrame->SaveRange(p.ArtParams());
}

void TAccSetBrfLedgerDlg::AfterConstruction() {
  TSetBrfLedgerDlg::AfterConstruction();
  build<TAccDateLedgerArtRangeFrame>(false);
}

void TDetSetBrfLedgerDlg::AfterConstruction() {
  TSetBrfLedgerDlg::AfterConstruction();
  build<TDetDateLedgerArtRangeFrame>(true);
}

template <class Range>
void TSetBrfLedgerPrnDlg::build(bool detail) {
  SetText(u(detail ? SDetSetBrfLedgerCaption : SAccSetBrfLedgerCaption));
  buildPages<TSetBrfLedgerPrnDlg, Range>(this, PageCtrl, detail, true);
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

namespace {

TSetBrfLedgerPrnTmpl* templateOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TSetBrfLedgerPrnTmpl*>(tpl);
  return t && t->Params && t->DynCDS ? t : nullptr;
}

TSetBrfLedgerCDSParams& setParamsOf(TSetBrfLedgerPrnTmpl* t) {
  return static_cast<TSetBrfLedgerCDSParams&>(*t->Params);
}

}  // namespace

void TSetBrfLedgerPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TSetBrfLedgerPrnTmpl* t = templateOf(tpl);
  if (!t)
    return;
  TSetBrfLedgerCDSParams& p = setParamsOf(t);
  ContentFrame->Load(p, true);
  RangeFrame->LoadRange(p.ArtParams());
  FilterFrame->LoadFilterDef(transList(), p.DetFilter(), true);
}

void TSetBrfLedgerPrnDlg::CheckSetup() {
  ContentFrame->Check();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TSetBrfLedgerPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (TSetBrfLedgerPrnTmpl* t = templateOf(tpl)) {
    TSetBrfLedgerCDSParams& p = setParamsOf(t);
    ContentFrame->Save(p, true);
    RangeFrame->SaveRange(p.ArtParams());
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccSetBrfLedgerPrnDlg::AfterConstruction() {
  TSetBrfLedgerPrnDlg::AfterConstruction();
  build<TAccDateLedgerArtRangeFrame>(false);
}

void TDetSetBrfLedgerPrnDlg::AfterConstruction() {
  TSetBrfLedgerPrnDlg::AfterConstruction();
  build<TDetDateLedgerArtRangeFrame>(true);
}
