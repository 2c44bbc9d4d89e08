#include "accounting/ledgers/ui/SetAnalysisMDRepDlg.h"

#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/ledgers/ui/SetAnalysisMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TSetAnalysisContentFrame, TFrame, nullptr, [](TClassBuilder<TSetAnalysisContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAccSetDetContentFrame, TSetAnalysisContentFrame, nullptr, [](TClassBuilder<TAccSetDetContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccContentFrame, TSetAnalysisContentFrame, nullptr, [](TClassBuilder<TDetSetAccContentFrame>&) {})
VIVUR_DEFINE_CLASS(TSetAnalysisDlg, TReportDlg, nullptr, [](TClassBuilder<TSetAnalysisDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetDetDlg, TSetAnalysisDlg, nullptr, [](TClassBuilder<TAccSetDetDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccDlg, TSetAnalysisDlg, nullptr, [](TClassBuilder<TDetSetAccDlg>&) {})
VIVUR_DEFINE_CLASS(TSetAnalysisPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TSetAnalysisPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetDetPrnDlg, TSetAnalysisPrnDlg, nullptr, [](TClassBuilder<TAccSetDetPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccPrnDlg, TSetAnalysisPrnDlg, nullptr, [](TClassBuilder<TDetSetAccPrnDlg>&) {})

using namespace transmdreps;

// ---- the content page ----

void TSetAnalysisContentFrame::Build(bool detail, bool print) {
  SetBounds(0, 0, kWidth, kHeight);
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 10);
  cb_Zfd = choices(this, this, "cb_Zfd", 10, 240);
  lbl_Zfd->SetVisible(!print);
  cb_Zfd->SetVisible(!print);
  Set.Build(this, this, detail, "تفکيک عمليات مجموعه", 50);
  if (detail)
    return;
  lbl_Dets = label(this, this, "lbl_Dets", "ظهور به عنوان ", 90);
  clb_Dets = PlaceControl<TCheckListBox>(this, this, "clb_Dets", kWidth - 370, 90, 140, 100);
  for (int n = 1; n <= 5; ++n)
    clb_Dets->Items()->Add(u("تفصيلي %1").arg(n));
}

void TSetAnalysisContentFrame::Load(TBaseSetAnalysisParams& p, bool reportCreated) {
  if (cb_Zfd->Visible()) {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    cb_Zfd->SetEnabled(!reportCreated);
    lbl_Zfd->SetEnabled(!reportCreated);
  }
  Set.Load(p.MasterParams().MstKey);
  if (auto* a = dynamic_cast<TAccSetDetParams*>(&p); a && clb_Dets)
    for (int n = 1; n <= 5; ++n)
      clb_Dets->SetChecked(n - 1, (a->DetLevels & (1 << (n - 1))) != 0);
}

void TSetAnalysisContentFrame::Check() const {
  Set.Checked();
  if (clb_Dets) {
    bool any = false;
    for (int i = 0; i < clb_Dets->Items()->Count(); ++i)
      any = any || clb_Dets->Checked(i);
    if (!any)
      fail(u(SNoDetLevelChosen));
  }
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
}

void TSetAnalysisContentFrame::Save(TBaseSetAnalysisParams& p, bool reportCreated) const {
  if (cb_Zfd->Visible() && !reportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  p.MasterParams().SetSetKey(Set.Key());
  if (auto* a = dynamic_cast<TAccSetDetParams*>(&p); a && clb_Dets) {
    int levels = 0;
    for (int n = 1; n <= 5; ++n)
      if (clb_Dets->Checked(n - 1))
        levels |= 1 << (n - 1);
    a->DetLevels = levels;
  }
}

// ---- the dialogs ----

namespace {

TBaseSetAnalysisParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TBaseSetAnalysisCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the set analysis' dialog is not run by its report"));
  return f->SetParams();
}

TDataSetDef* transList() {
  if (!TransListBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher-line list's definitions are not created"));
  return TransListBaseDD_DM->dsd_TransList;
}

template <class Dlg, class Content, class Range>
void buildPages(Dlg* d, TPageControl* pc, bool detail, bool print) {
  d->ts_Content = sheet(d, pc, "ts_Content", "محتوي");
  d->ContentFrame = embed<Content>(d, d->ts_Content, "ContentFrame");
  d->ContentFrame->Build(detail, print);
  d->ts_Range = sheet(d, pc, "ts_Range", "محدوده");
  d->RangeFrame = embed<Range>(d, d->ts_Range, "RangeFrame");
  d->ts_Filter = sheet(d, pc, "ts_Filter", "شرايط");
  d->FilterFrame = embed<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
  d->ts_Sort = sheet(d, pc, "ts_Sort", "ترتيب");
  d->SortFrame = embed<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
}

}  // namespace

template <class Content, class Range>
void TSetAnalysisDlg::build(bool detail) {
  SetText(u(detail ? SDetSetAccCaption : SAccSetDetCaption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  buildPages<TSetAnalysisDlg, Content, Range>(this, PageCtrl, detail, false);
  PageCtrl->SetActivePage(ts_Content);
}

void TSetAnalysisDlg::ParamsToControls(TComponent* reportFrame) {
  TBaseSetAnalysisParams& p = paramsOf(reportFrame);
  FilterFrame->LoadFilterDef(transList(), p.DetFilter(), false);
  SortFrame->LoadFields(p.DetSort(), p.DetailDSD, true, false);
  ContentFrame->Load(p, ReportCreated);
  RangeFrame->LoadRange(p.ArtParams());
}

void TSetAnalysisDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TSetAnalysisDlg::ControlsToParams(TComponent* reportFrame) {
  TBaseSetAnalysisParams& p = paramsOf(reportFrame);
  p.DetSort()->SetSortList(SortFrame->GetSortList(), p.DetailDSD);
  ContentFrame->Save(p, ReportCreated);
  RangeFrame->SaveRange(p.ArtParams());
}

void TAccSetDetDlg::AfterConstruction() {
  TSetAnalysisDlg::AfterConstruction();
  build<TAccSetDetContentFrame, TPOBArtParamsFrame>(false);
}

void TDetSetAccDlg::AfterConstruction() {
  TSetAnalysisDlg::AfterConstruction();
  build<TDetSetAccContentFrame, TDetPOBArtParamsFrame>(true);
}

template <class Content, class Range>
void TSetAnalysisPrnDlg::build(bool detail) {
  SetText(u(detail ? "چاپ تفکيک تفصيليهاي يك مجموعه به حسابها" : "چاپ تفکيک حسابهاي يك مجموعه به تفصيليها"));
  buildPages<TSetAnalysisPrnDlg, Content, Range>(this, PageCtrl, detail, true);
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

namespace {

TSetAnalysisPrnTmpl* templateOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TSetAnalysisPrnTmpl*>(tpl);
  return t && t->Params && t->DynCDS ? t : nullptr;
}

}  // namespace

void TSetAnalysisPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TSetAnalysisPrnTmpl* t = templateOf(tpl);
  if (!t)
    return;
  TBaseSetAnalysisParams& p = t->SetParams();
  ContentFrame->Load(p, true);
  RangeFrame->LoadRange(p.ArtParams());
  FilterFrame->LoadFilterDef(transList(), p.DetFilter(), true);
  SortFrame->LoadFields(p.DetSort(), t->DynCDS->GetDataSetDef(t->LinesDataSetDef), true, true);
}

void TSetAnalysisPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TSetAnalysisPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  if (TSetAnalysisPrnTmpl* t = templateOf(tpl)) {
    TBaseSetAnalysisParams& p = t->SetParams();
    ContentFrame->Save(p, true);
    RangeFrame->SaveRange(p.ArtParams());
    p.DetSort()->SetSortList(SortFrame->GetSortList(), t->DynCDS->GetDataSetDef(t->LinesDataSetDef));
    t->PrepareQuery();
  }
}

void TAccSetDetPrnDlg::AfterConstruction() {
  TSetAnalysisPrnDlg::AfterConstruction();
  build<TAccSetDetContentFrame, TPOBArtParamsFrame>(false);
}

void TDetSetAccPrnDlg::AfterConstruction() {
  TSetAnalysisPrnDlg::AfterConstruction();
  build<TDetSetAccContentFrame, TDetPOBArtParamsFrame>(true);
}
