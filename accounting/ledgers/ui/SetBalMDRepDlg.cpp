#include "accounting/ledgers/ui/SetBalMDRepDlg.h"

#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TBaseSetBalMDRepContentFrame, TFrame, nullptr, [](TClassBuilder<TBaseSetBalMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TSetBalDlg, TReportDlg, nullptr, [](TClassBuilder<TSetBalDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetBalDlg, TSetBalDlg, nullptr, [](TClassBuilder<TAccSetBalDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetBalDlg, TSetBalDlg, nullptr, [](TClassBuilder<TDetSetBalDlg>&) {})
VIVUR_DEFINE_CLASS(TSetBalPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TSetBalPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetBalPrnDlg, TSetBalPrnDlg, nullptr, [](TClassBuilder<TAccSetBalPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetBalPrnDlg, TSetBalPrnDlg, nullptr, [](TClassBuilder<TDetSetBalPrnDlg>&) {})

using namespace transmdreps;

// ---- the content page ----

void TBaseSetBalMDRepContentFrame::Build(bool detail, bool print) {
  SetBounds(0, 0, kWidth, kHeight);
  Set.Build(this, this, detail, "خلاصه عمليات مجموعه", 10);
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 50);
  cb_Zfd = choices(this, this, "cb_Zfd", 50, 240);
  lbl_Zfd->SetVisible(!print);
  cb_Zfd->SetVisible(!print);
  lbl_AppCtrl = label(this, this, "lbl_AppCtrl", "نحوه ظهور سطرها", 90);
  cb_AppCtrl = choices(this, this, "cb_AppCtrl", 90, 320);
  for (const char* item : {"فقط سطرهاي داراي مانده در گزارش ظاهر شوند", "فقط سطرهاي داراي گردش در گزارش ظاهر شوند"})
    cb_AppCtrl->Items()->Add(u(item));
}

void TBaseSetBalMDRepContentFrame::Load(TBaseSetBalMDRepParams& p, bool reportCreated) {
  Set.Load(p.MasterParams().MstKey);
  if (cb_Zfd->Visible()) {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    cb_Zfd->SetEnabled(!reportCreated);
    lbl_Zfd->SetEnabled(!reportCreated);
  }
  cb_AppCtrl->SetItemIndex(p.AppCtrl == sbaWithRemainder ? 0 : 1);
}

void TBaseSetBalMDRepContentFrame::Check() const {
  Set.Checked();
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
}

void TBaseSetBalMDRepContentFrame::Save(TBaseSetBalMDRepParams& p, bool reportCreated) const {
  if (cb_Zfd->Visible() && !reportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  p.MasterParams().SetSetKey(Set.Key());
  p.AppCtrl = cb_AppCtrl->ItemIndex() == 0 ? sbaWithRemainder : sbaWithTurnover;
}

// ---- the dialogs ----

namespace {

TBaseSetBalMDRepParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TBaseSetBalCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the set balance's dialog is not run by its report"));
  return f->SetParams();
}

// The voucher-line list the lines filter is written over.
TDataSetDef* transList() {
  if (!TransListBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher-line list's definitions are not created"));
  return TransListBaseDD_DM->dsd_TransList;
}

template <class Dlg, class Range>
void buildPages(Dlg* d, TPageControl* pc, bool detail, bool print) {
  d->ts_Content = sheet(d, pc, "ts_Content", "محتوي");
  d->ContentFrame = embed<TBaseSetBalMDRepContentFrame>(d, d->ts_Content, "ContentFrame");
  d->ContentFrame->Build(detail, print);
  d->ts_Range = sheet(d, pc, "ts_Range", "محدوده");
  d->RangeFrame = embed<Range>(d, d->ts_Range, "RangeFrame");
  d->ts_Filter = sheet(d, pc, "ts_Filter", "شرايط");
  d->FilterFrame = embed<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
  d->ts_Sort = sheet(d, pc, "ts_Sort", "ترتيب");
  d->SortFrame = embed<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
}

}  // namespace

template <class Range>
void TSetBalDlg::build(bool detail) {
  SetText(u(detail ? SDetSetBalCaption : SAccSetBalCaption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  buildPages<TSetBalDlg, Range>(this, PageCtrl, detail, false);
  PageCtrl->SetActivePage(ts_Content);
}

void TSetBalDlg::ParamsToControls(TComponent* reportFrame) {
  TBaseSetBalMDRepParams& p = paramsOf(reportFrame);
  FilterFrame->LoadFilterDef(transList(), p.DetFilter(), false);
  SortFrame->LoadFields(p.DetSort(), p.DetailDSD, true, false);
  ContentFrame->Load(p, ReportCreated);
  RangeFrame->LoadRange(p.ArtParams());
}

void TSetBalDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TSetBalDlg::ControlsToParams(TComponent* reportFrame) {
  TBaseSetBalMDRepParams& p = paramsOf(reportFrame);
  p.DetSort()->SetSortList(SortFrame->GetSortList(), p.DetailDSD);
  ContentFrame->Save(p, ReportCreated);
  RangeFrame->SaveRange(p.ArtParams());
}

void TAccSetBalDlg::AfterConstruction() {
  TSetBalDlg::AfterConstruction();
  build<TPOBArtParamsFrame>(false);
}

void TDetSetBalDlg::AfterConstruction() {
  TSetBalDlg::AfterConstruction();
  build<TDBal4RangeFrame>(true);
}

template <class Range>
void TSetBalPrnDlg::build(bool detail) {
  SetText(u(detail ? SDetSetBalCaption : SAccSetBalCaption));
  buildPages<TSetBalPrnDlg, Range>(this, PageCtrl, detail, true);
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

namespace {

TSetBalMDRepPrnTmpl* templateOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TSetBalMDRepPrnTmpl*>(tpl);
  return t && t->Params && t->DynCDS ? t : nullptr;
}

}  // namespace

void TSetBalPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TSetBalMDRepPrnTmpl* t = templateOf(tpl);
  if (!t)
    return;
  TBaseSetBalMDRepParams& p = t->SetParams();
  ContentFrame->Load(p, true);
  RangeFrame->LoadRange(p.ArtParams());
  FilterFrame->LoadFilterDef(transList(), p.DetFilter(), true);
  SortFrame->LoadFields(p.DetSort(), t->DynCDS->GetDataSetDef(t->LinesDataSetDef), true, true);
}

void TSetBalPrnDlg::CheckSetup() {
  ContentFrame->Check();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TSetBalPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (TSetBalMDRepPrnTmpl* t = templateOf(tpl)) {
    TBaseSetBalMDRepParams& p = t->SetParams();
    ContentFrame->Save(p, true);
    RangeFrame->SaveRange(p.ArtParams());
    p.DetSort()->SetSortList(SortFrame->GetSortList(), t->DynCDS->GetDataSetDef(t->LinesDataSetDef));
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccSetBalPrnDlg::AfterConstruction() {
  TSetBalPrnDlg::AfterConstruction();
  build<TPOBArtParamsFrame>(false);
}

void TDetSetBalPrnDlg::AfterConstruction() {
  TSetBalPrnDlg::AfterConstruction();
  build<TDBal4RangeFrame>(true);
}
