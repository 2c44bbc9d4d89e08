#include "accounting/balances/ui/MLBalDlg.h"

#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/balances/ui/MLBalReport.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/ui/AccCltApp.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"

VIVUR_DEFINE_CLASS(TMLBalDlg, TReportDlg, nullptr, [](TClassBuilder<TMLBalDlg>&) {})
VIVUR_DEFINE_CLASS(TMLBalPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TMLBalPrnDlg>&) {})

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr int kWidth = 480, kHeight = 330;

TDataSetDef* transList() {
  if (!TransListBaseDD_DM)
    throw Exception(QString::fromLatin1(SMLBalNoTransList));
  return TransListBaseDD_DM->dsd_TransList;
}

TMLBalParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TMLBalCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the grouped balance's dialog is not run by its report"));
  return f->GetParams();
}

TMLBalPrnTmpl* templateOf(IZpdPrintTarget* tpl) { return dynamic_cast<TMLBalPrnTmpl*>(tpl); }

TMLBalTagsPage& tagsPage() {
  static TMLBalTagsPage page;
  return page;
}

}  // namespace

// ---- the pages ----

void RegisterMLBalTagsPage(TMLBalTagsPage page) { tagsPage() = std::move(page); }

void TMLBalPages::Build(TComponent* owner, TPageControl* pc, int contentTop) {
  ts_Content = AddPage(owner, pc, "ts_Content", "محتوي");
  ContentFrame = PlaceControl<TMLBalContentFrame>(owner, ts_Content, "ContentFrame", 0, contentTop, kWidth,
                                                  kHeight - contentTop);
  ts_Range = AddPage(owner, pc, "ts_Range", "محدوده");
  RangeFrame = FillPage<TBal4RangeFrame>(owner, ts_Range, "RangeFrame");
  ts_Filter = AddPage(owner, pc, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(owner, ts_Filter, "FilterFrame");
  if (!tagsPage().Make)
    return;
  ts_Tags = AddPage(owner, pc, "ts_Tags", "برچسبها");
  TagsAggFrame = tagsPage().Make(owner, ts_Tags);
  TagsAggFrame->SetAlign(alClient);
}

void TMLBalPages::Load(TMLBalParams& p, bool print) {
  FilterFrame->LoadFilterDef(transList(), p.Filter(), print);
  ContentFrame->LoadFromParams(p.Art);
  RangeFrame->LoadRange(p.Art);
  if (TagsAggFrame)
    tagsPage().SetMasks(TagsAggFrame, p.Art.TransTagCols, p.Art.AccTagCols);
}

void TMLBalPages::Check() {
  ContentFrame->Validate();
  RangeFrame->ValidateRange();
}

void TMLBalPages::Save(TMLBalParams& p) {
  ContentFrame->SaveToParams(p.Art);
  RangeFrame->SaveRange(p.Art);
  if (TagsAggFrame)
    tagsPage().GetMasks(TagsAggFrame, p.Art.TransTagCols, p.Art.AccTagCols);
}

// ---- the report's dialog ----

void TMLBalDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(u(SMLBalTitle));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 90);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 36);
  Pages.Build(this, PageCtrl, 34);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, Pages.ts_Content, "lbl_Zfd", "فرم گزارش ", kWidth - 90, 8, 80);
  cb_Zfd = PlaceControl<TComboBox>(this, Pages.ts_Content, "cb_Zfd", 10, 6, kWidth - 110, 24);
  cb_Zfd->SetStyle(csDropDownList);
  if (btn_OK)
    btn_OK->SetBounds(kWidth - 86, kHeight + 52, 96, 28);
  if (btn_Cancel)
    btn_Cancel->SetBounds(kWidth - 190, kHeight + 52, 96, 28);
  PageCtrl->SetActivePage(Pages.ts_Content);
}

void TMLBalDlg::ParamsToControls(TComponent* reportFrame) {
  TMLBalParams& p = paramsOf(reportFrame);
  Pages.Load(p, false);
  if (TAccCltApp* a = AccCltApp())
    a->FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  // A report opened on a fixed form keeps it.
  cb_Zfd->SetEnabled(!ReportCreated);
  lbl_Zfd->SetEnabled(!ReportCreated);
}

void TMLBalDlg::CheckParams() {
  TReportDlg::CheckParams();
  Pages.Check();
  if (!ReportCreated && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(u(SMLBalNoForm));
}

void TMLBalDlg::ControlsToParams(TComponent* reportFrame) {
  TMLBalParams& p = paramsOf(reportFrame);
  Pages.Save(p);
  const int i = cb_Zfd->ItemIndex();
  if (!ReportCreated && i >= 0)
    p.ZfdNum = int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(i)));
}

// ---- the print dialog ----

void TMLBalPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(u(SMLBalPrnTitle));
  Pages.Build(this, PageCtrl, 0);
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(Pages.ts_Content);
}

void TMLBalPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  if (TMLBalPrnTmpl* t = templateOf(tpl))
    Pages.Load(t->Params(), true);
}

void TMLBalPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  Pages.Check();
}

void TMLBalPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  if (TMLBalPrnTmpl* t = templateOf(tpl))
    Pages.Save(t->Params());
}
