#include "accounting/ledgers/ui/SetDueDateLedgerDlg.h"

#include "accounting/ledgers/ui/SetDueDateLedger.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/MstParams.h"
#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "ui/framework/FilterCDSFrame.h"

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
  lbl_Zfd->SetVisible(!print);
  cb_Zfd->SetVisible(!print);
}

void TSetDueDateLedgerContentFrame::Load(TSetDueDateLedgerParams& p, bool fixedForm) {
  Set.Load(p.Set().MstKey);
  Due.Load(p);
  if (cb_Zfd->Visible()) {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    cb_Zfd->SetEnabled(!fixedForm);
    lbl_Zfd->SetEnabled(!fixedForm);
  }
}

void TSetDueDateLedgerContentFrame::Check() const {
  Set.Checked();
  Due.Check();
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
}

void TSetDueDateLedgerContentFrame::Save(TSetDueDateLedgerParams& p, bool fixedForm) const {
  if (cb_Zfd->Visible() && !fixedForm)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  p.Set().SetSetKey(Set.Key());
  Due.Save(p);
}

// ---- the dialogs ----

namespace {

TSetDueDateLedgerParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TSetDueDateLedgerCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the set due-date status ledger's dialog is not run by its report"));
  return f->SetParams();
}

TDataSetDef* transList() {
  if (!TransListBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher-line list's definitions are not created"));
  return TransListBaseDD_DM->dsd_TransList;
}

template <class Dlg, class Range>
void buildPages(Dlg* d, TPageControl* pc, bool detail, bool print) {
  d->ts_Content = sheet(d, pc, "ts_Content", "محتوي");
  d->ContentFrame = embed<TSetDueDateLedgerContentFrame>(d, d->ts_Content, "ContentFrame");
  d->ContentFrame->Build(detail, print);
  d->ts_Range = sheet(d, pc, "ts_Range", "محدوده");
  d->RangeFrame = embed<Range>(d, d->ts_Range, "RangeFrame");
  d->ts_Filter = sheet(d, pc, "ts_Filter", "شرايط");
  d->FilterFrame = embed<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
}

}  // namespace

template <class Range>
void TSetDueDateLedgerDlg::build(bool detail) {
  SetText(u(detail ? SDetSetDueDateLedgerCaption : SAccSetDueDateLedgerCaption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  buildPages<TSetDueDateLedgerDlg, Range>(this, PageCtrl, detail, false);
  PageCtrl->SetActivePage(ts_Content);
}

void TSetDueDateLedgerDlg::ParamsToControls(TComponent* reportFrame) {
  TSetDueDateLedgerParams& p = paramsOf(reportFrame);
  FilterFrame->LoadFilterDef(transList(), p.DetFilter(), false);
  ContentFrame->Load(p, ReportCreated);
  RangeFrame->LoadRange(p.ArtParams());
}

void TSetDueDateLedgerDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TSetDueDateLedgerDlg::ControlsToParams(TComponent* reportFrame) {
  TSetDueDateLedgerParams& p = paramsOf(reportFrame);
  ContentFrame->Save(p, ReportCreated);
  RangeFrame->SaveRange(p.ArtParams());
}

void TAccSetDueDateLedgerDlg::AfterConstruction() {
  TSetDueDateLedgerDlg::AfterConstruction();
  build<TPOBArtParamsFrame>(false);
}

void TDetSetDueDateLedgerDlg::AfterConstruction() {
  TSetDueDateLedgerDlg::AfterConstruction();
  build<TDetPOBArtParamsFrame>(true);
}

template <class Range>
void TSetDueDateLedgerPrnDlg::build(bool detail) {
  SetText(u(detail ? SDetSetDueDateLedgerCaption : SAccSetDueDateLedgerCaption));
  buildPages<TSetDueDateLedgerPrnDlg, Range>(this, PageCtrl, detail, true);
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

namespace {

TSetDueDateLedgerPrnTmpl* templateOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TSetDueDateLedgerPrnTmpl*>(tpl);
  return t && t->Params && t->DynCDS ? t : nullptr;
}

TSetDueDateLedgerParams& setParamsOf(TSetDueDateLedgerPrnTmpl* t) {
  return static_cast<TSetDueDateLedgerParams&>(*t->Params);
}

}  // namespace

void TSetDueDateLedgerPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TSetDueDateLedgerPrnTmpl* t = templateOf(tpl);
  if (!t)
    return;
  TSetDueDateLedgerParams& p = setParamsOf(t);
  ContentFrame->Load(p, true);
  RangeFrame->LoadRange(p.ArtParams());
  FilterFrame->LoadFilterDef(transList(), p.DetFilter(), true);
}

void TSetDueDateLedgerPrnDlg::CheckSetup() {
  ContentFrame->Check();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TSetDueDateLedgerPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (TSetDueDateLedgerPrnTmpl* t = templateOf(tpl)) {
    TSetDueDateLedgerParams& p = setParamsOf(t);
    ContentFrame->Save(p, true);
    RangeFrame->SaveRange(p.ArtParams());
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccSetDueDateLedgerPrnDlg::AfterConstruction() {
  TSetDueDateLedgerPrnDlg::AfterConstruction();
  build<TPOBArtParamsFrame>(false);
}

void TDetSetDueDateLedgerPrnDlg::AfterConstruction() {
  TSetDueDateLedgerPrnDlg::AfterConstruction();
  build<TDetPOBArtParamsFrame>(true);
}
