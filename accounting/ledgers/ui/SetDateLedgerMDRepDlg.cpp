#include "accounting/ledgers/ui/SetDateLedgerMDRepDlg.h"

#include "accounting/ledgers/ui/SetDateLedgerMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/FilterCDSFrame.h"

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
  Kind.cb_Kind->OnChange = [this](TObject*) { Kind.UpdateControls(); };
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 190);
  cb_Zfd = choices(this, this, "cb_Zfd", 190, 240);
  lbl_Zfd->SetVisible(!print);
  cb_Zfd->SetVisible(!print);
}

void TSetDateLedgerMDRepContentFrame::Load(TSetDateLedgerMDRepParams& p, bool reportCreated) {
  Set.Load(p.Set().MstKey);
  Kind.Load(p);
  if (cb_Zfd->Visible()) {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    cb_Zfd->SetEnabled(!reportCreated);
    lbl_Zfd->SetEnabled(!reportCreated);
  }
}

void TSetDateLedgerMDRepContentFrame::Check() const {
  Set.Checked();
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
  Kind.Check();
}

void TSetDateLedgerMDRepContentFrame::Save(TSetDateLedgerMDRepParams& p, bool reportCreated) const {
  if (cb_Zfd->Visible() && !reportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  p.Set().SetSetKey(Set.Key());
  Kind.Save(p);
}

// ---- the dialogs ----

namespace {

TSetDateLedgerMDRepParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TSetDateLedgerMDRepCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the set date ledger's dialog is not run by its report"));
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
  d->ContentFrame = embed<TSetDateLedgerMDRepContentFrame>(d, d->ts_Content, "ContentFrame");
  d->ContentFrame->Build(detail, print);
  d->ts_Range = sheet(d, pc, "ts_Range", "محدوده");
  d->RangeFrame = embed<Range>(d, d->ts_Range, "RangeFrame");
  d->ts_Filter = sheet(d, pc, "ts_Filter", "شرايط");
  d->FilterFrame = embed<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
}

}  // namespace

template <class Range>
void TSetDateLedgerMDRepDlg::build(bool detail) {
  SetText(u(detail ? SDetSetDateLedgerCaption : SAccSetDateLedgerCaption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  buildPages<TSetDateLedgerMDRepDlg, Range>(this, PageCtrl, detail, false);
  PageCtrl->SetActivePage(ts_Content);
}

void TSetDateLedgerMDRepDlg::ParamsToControls(TComponent* reportFrame) {
  TSetDateLedgerMDRepParams& p = paramsOf(reportFrame);
  FilterFrame->LoadFilterDef(transList(), p.DetFilter(), false);
  ContentFrame->Load(p, ReportCreated);
  RangeFrame->LoadRange(p.ArtParams());
}

void TSetDateLedgerMDRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TSetDateLedgerMDRepDlg::ControlsToParams(TComponent* reportFrame) {
  TSetDateLedgerMDRepParams& p = paramsOf(reportFrame);
  ContentFrame->Save(p, ReportCreated);
  RangeFrame->SaveRange(p.ArtParams());
}

void TAccSetDateLedgerMDRepDlg::AfterConstruction() {
  TSetDateLedgerMDRepDlg::AfterConstruction();
  build<TAccDateLedgerArtRangeFrame>(false);
}

void TDetSetDateLedgerMDRepDlg::AfterConstruction() {
  TSetDateLedgerMDRepDlg::AfterConstruction();
  build<TDetDateLedgerArtRangeFrame>(true);
}

template <class Range>
void TSetDateLedgerMDRepPrnDlg::build(bool detail) {
  SetText(u(detail ? SDetSetDateLedgerCaption : SAccSetDateLedgerCaption));
  buildPages<TSetDateLedgerMDRepPrnDlg, Range>(this, PageCtrl, detail, true);
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

namespace {

TSetDateLedgerMDRepPrnTmpl* templateOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TSetDateLedgerMDRepPrnTmpl*>(tpl);
  return t && t->Params && t->DynCDS ? t : nullptr;
}

TSetDateLedgerMDRepParams& setParamsOf(TSetDateLedgerMDRepPrnTmpl* t) {
  return static_cast<TSetDateLedgerMDRepParams&>(*t->Params);
}

}  // namespace

void TSetDateLedgerMDRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TSetDateLedgerMDRepPrnTmpl* t = templateOf(tpl);
  if (!t)
    return;
  TSetDateLedgerMDRepParams& p = setParamsOf(t);
  ContentFrame->Load(p, true);
  RangeFrame->LoadRange(p.ArtParams());
  FilterFrame->LoadFilterDef(transList(), p.DetFilter(), true);
}

void TSetDateLedgerMDRepPrnDlg::CheckSetup() {
  ContentFrame->Check();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TSetDateLedgerMDRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (TSetDateLedgerMDRepPrnTmpl* t = templateOf(tpl)) {
    TSetDateLedgerMDRepParams& p = setParamsOf(t);
    ContentFrame->Save(p, true);
    RangeFrame->SaveRange(p.ArtParams());
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccSetDateLedgerMDRepPrnDlg::AfterConstruction() {
  TSetDateLedgerMDRepPrnDlg::AfterConstruction();
  build<TAccDateLedgerArtRangeFrame>(false);
}

void TDetSetDateLedgerMDRepPrnDlg::AfterConstruction() {
  TSetDateLedgerMDRepPrnDlg::AfterConstruction();
  build<TDetDateLedgerArtRangeFrame>(true);
}
