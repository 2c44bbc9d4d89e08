#include "accounting/breakdowns/ui/AccDet_nDlg.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/breakdowns/ui/AccDetNContent_p.h"
#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "client/ui/AccCltApp.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

using namespace transmdreps;
using namespace accdetn;

VIVUR_DEFINE_CLASS(TAccDet_n_ContentFrame, TFrame, CreatableFactory<TAccDet_n_ContentFrame>(),
                   [](TClassBuilder<TAccDet_n_ContentFrame>& b) {
                     b.Method("cb_AccModeChange", &TAccDet_n_ContentFrame::cb_AccModeChange);
                     b.Method("cb_DetModeChange", &TAccDet_n_ContentFrame::cb_DetModeChange);
                     b.Method("cb_DetNumChange", &TAccDet_n_ContentFrame::cb_DetNumChange);
                   })
VIVUR_DEFINE_CLASS(TAccDetNDlg, TReportDlg, nullptr, [](TClassBuilder<TAccDetNDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDet_n_Dlg, TAccDetNDlg, CreatableFactory<TAccDet_n_Dlg>(), [](TClassBuilder<TAccDet_n_Dlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransDet_n_Dlg, TAccDetNDlg, CreatableFactory<TAccTransDet_n_Dlg>(),
                   [](TClassBuilder<TAccTransDet_n_Dlg>&) {})

namespace {

TAccDetNParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TAccDetNBaseCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(u("Sys Error: the dialog belongs to an account breakdown report"));
  return f->GetParams();
}

}  // namespace

// ---- the content page ----

void TAccDet_n_ContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, kWidth, kHeight);
  int top = 12;
  lbl_AccCode = label(this, this, "lbl_AccCode", "تفكيك عمليات حساب - كد", top);
  edt_AccCode = codeEdit(this, this, "edt_AccCode", top, true);
  top += 32;
  lbl_AccMode = label(this, this, "lbl_AccMode", " در حين حركت در بين حسابها ", top);
  cb_AccMode = choices(this, this, "cb_AccMode", top, 300);
  cb_AccMode->Items()->SetStrings({u("فقط حسابهاي عملياتي (سطح آخر) در نظر گرفته شوند"),
                                   u("فقط حسابهاي كل درنظر گرفته شوند"), u("فقط حسابهاي يك سطح خاص درنظر گرفته شوند")});
  cb_AccMode->OnChange = [this](TObject* s) { cb_AccModeChange(s); };
  top += 30;
  cb_AccIPL = check(this, this, "cb_AccIPL", "به علاوه حسابهاي عملياتي سطوح قبل", top);
  top = PlaceDetailControls(this, top + 36);
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", top);
  cb_Zfd = choices(this, this, "cb_Zfd", top, 300);
}

void TAccDet_n_ContentFrame::cb_AccModeChange(TObject*) { cb_AccIPL->SetEnabled(cb_AccMode->ItemIndex() == 2); }

void TAccDet_n_ContentFrame::cb_DetModeChange(TObject*) { DetModeChanged(this); }

void TAccDet_n_ContentFrame::cb_DetNumChange(TObject*) { DetNumChanged(this); }

void TAccDet_n_ContentFrame::CheckParams() {
  CheckDetailControls(this);
  // Empty code, "/" picker, the not-found question and the account mode's
  // questions, in that order; the combo follows a confirmed account.
  QString code = edt_AccCode->GetCode();
  int key = -1, accLevel = 1;
  TSelectAccByTreeDlg::ResolveAccCodeInCombo(cb_AccMode, key, code, accLevel);
  edt_AccCode->SetCode(code);
  key_ = key;
  level_ = accLevel;
  code_ = code;
  cb_AccModeChange(nullptr);
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SBreakdownNoForm));
}

int TAccDet_n_ContentFrame::ControlsToParams(TMstAccDefRec& mst, TDetNLevelDefRec& lvl) const {
  mst.Mode = uint8_t(std::max(0, cb_AccMode->ItemIndex()));
  mst.WithUpperLeaves = cb_AccIPL->Checked();
  mst.Key = key_;
  mst.Level = level_;
  mst.StartCode = mst.EndCode = code_;
  ControlsToDetail(this, lvl);
  return comboKey(cb_Zfd);
}

void TAccDet_n_ContentFrame::ParamsToControls(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl, int kind,
                                              int zfdNum, bool reportCreated) {
  edt_AccCode->SetCode(mst.Key > 0 ? mst.StartCode : QString());
  key_ = mst.Key;
  level_ = mst.Level;
  code_ = mst.StartCode;
  cb_AccMode->SetItemIndex(std::clamp(int(mst.Mode), 0, 2));
  cb_AccIPL->SetChecked(mst.WithUpperLeaves);
  if (TAccCltApp* a = AccCltApp())
    a->FillFormDefCombo(kind, cb_Zfd, zfdNum);
  cb_Zfd->SetEnabled(!reportCreated);
  lbl_Zfd->SetEnabled(!reportCreated);
  cb_AccModeChange(nullptr);
  DetailToControls(this, lvl);
}

// ---- the dialogs ----

void TAccDetNDlg::build(bool grouped) {
  SetCaption(u(grouped ? SAccTransDetNTitle : SAccDetNTitle));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "حساب و تفصيليها");
  ContentFrame = embed<TAccDet_n_ContentFrame>(this, ts_Content, "ContentFrame");
  ContentFrame->Grouped = grouped;
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده اسناد");
  RangeFrame = embed<TBal4RangeFrame>(this, ts_Range, "RangeFrame");
  const TBreakdownPages g = AddBreakdownPages(this, PageCtrl, grouped);
  AdoptPages(this, g);
  PageCtrl->SetActivePage(ts_Content);
}

void TAccDet_n_Dlg::AfterConstruction() {
  TAccDetNDlg::AfterConstruction();
  build(false);
}

void TAccTransDet_n_Dlg::AfterConstruction() {
  TAccDetNDlg::AfterConstruction();
  build(true);
}

void TAccDetNDlg::ParamsToControls(TComponent* reportFrame) {
  TAccDetNParams& p = paramsOf(reportFrame);
  ContentFrame->ParamsToControls(p.Mst, p.Lvl, p.FormIndex, p.ZfdNum, ReportCreated);
  RangeFrame->LoadRange(p.Art());
  LoadBreakdownPages(PagesOf(this), p, p.DetailDSD, false);
}

void TAccDetNDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->CheckParams();
  RangeFrame->ValidateRange();
}

void TAccDetNDlg::ControlsToParams(TComponent* reportFrame) {
  TAccDetNParams& p = paramsOf(reportFrame);
  const int zfd = ContentFrame->ControlsToParams(p.Mst, p.Lvl);
  if (!ReportCreated)
    p.ZfdNum = std::max(0, zfd);
  RangeFrame->SaveRange(p.Art());
  SaveBreakdownPages(PagesOf(this), p, p.DetailDSD);
}

namespace accdetn {

TBreakdownPages AddBreakdownPages(TComponent* owner, TPageControl* pc, bool grouped) {
  TBreakdownPages g;
  g.Filter = sheet(owner, pc, "ts_Filter", "شرايط");
  g.Sort = sheet(owner, pc, "ts_Sort", "ترتيب");
  g.FilterPages = embed<TPageControl>(owner, g.Filter, "pc_Filter");
  g.SortPages = embed<TPageControl>(owner, g.Sort, "pc_Sort");
  if (!grouped)
    g.DetFilter =
        embed<TFilterCDSFrame>(owner, sheet(owner, g.FilterPages, "ts_DetFilter", "تفصيليها"), "DetFilterFrame");
  g.TransFilter =
      embed<TFilterCDSFrame>(owner, sheet(owner, g.FilterPages, "ts_TransFilter", "اسناد"), "TransFilterFrame");
  g.DetSort = embed<TSortOrderFrame>(owner, sheet(owner, g.SortPages, "ts_DetSort", "تفصيليها"), "DetSortFrame");
  if (grouped) {
    g.TransSort = embed<TSortOrderFrame>(owner, sheet(owner, g.SortPages, "ts_TransSort", "اسناد"), "TransSortFrame");
  } else {
    g.Tags = sheet(owner, pc, "ts_Tags", "برچسبها");
    g.TagsFrame = embed<TTagsAggFrame>(owner, g.Tags, "TagsFrame");
  }
  return g;
}

void LoadBreakdownPages(const TBreakdownPages& g, TAccDetNParams& p, TDataSetDef* lines, bool print) {
  if (p.Grouped) {
    g.TransFilter->LoadFilterDef(lines, p.TransFilter(), print);
    if (AccTransDet_n_DD_DM)
      g.DetSort->LoadFields(p.DetSort(), AccTransDet_n_DD_DM->dsd_DetBrf, true, print);
    g.TransSort->LoadFields(p.TransSort(), lines, true, print);
    return;
  }
  g.DetFilter->LoadFilterDef(lines, p.DetFilter(), print);
  if (TransListBaseDD_DM)
    g.TransFilter->LoadFilterDef(TransListBaseDD_DM->dsd_TransList, p.TransFilter(), print);
  g.DetSort->LoadFields(p.DetSort(), lines, true, print);
  g.TagsFrame->SetTagMasks(p.TransMask, p.AccMask);
}

void SaveBreakdownPages(const TBreakdownPages& g, TAccDetNParams& p, TDataSetDef* lines) {
  if (p.Grouped) {
    if (AccTransDet_n_DD_DM)
      p.DetSort()->SetSortList(g.DetSort->GetSortList(), AccTransDet_n_DD_DM->dsd_DetBrf);
    p.TransSort()->SetSortList(g.TransSort->GetSortList(), lines);
    return;
  }
  p.DetSort()->SetSortList(g.DetSort->GetSortList(), lines);
  g.TagsFrame->GetTagMasks(p.TransMask, p.AccMask);
}

}  // namespace accdetn
