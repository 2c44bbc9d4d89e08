#include "accounting/breakdowns/ui/DetAccDlg.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/breakdowns/ui/AccDet_nDlg.h"
#include "accounting/breakdowns/ui/DetAccRep.h"
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "client/ui/AccCltApp.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

using namespace transmdreps;

VIVUR_DEFINE_CLASS(TDetAccContentFrame, TFrame, CreatableFactory<TDetAccContentFrame>(),
                   [](TClassBuilder<TDetAccContentFrame>& b) {
                     b.Method("cb_DetModeChange", &TDetAccContentFrame::cb_DetModeChange);
                     b.Method("cb_AccModeChange", &TDetAccContentFrame::cb_AccModeChange);
                   })
VIVUR_DEFINE_CLASS(TDetAccBaseDlg, TReportDlg, nullptr, [](TClassBuilder<TDetAccBaseDlg>&) {})
VIVUR_DEFINE_CLASS(TDetAccDlg, TDetAccBaseDlg, CreatableFactory<TDetAccDlg>(), [](TClassBuilder<TDetAccDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransAccDlg, TDetAccBaseDlg, CreatableFactory<TDetTransAccDlg>(),
                   [](TClassBuilder<TDetTransAccDlg>&) {})

namespace {

TDetAccParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TDetAccBaseCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(u("Sys Error: the dialog belongs to a detail-by-accounts report"));
  return f->GetParams();
}

}  // namespace

// ---- the content page ----

void TDetAccContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, kWidth, kHeight);
  int top = 12;
  lbl_DetCode = label(this, this, "lbl_DetCode", "تفكيك عمليات تفصيلي - كد", top);
  edt_DetCode = codeEdit(this, this, "edt_DetCode", top, false);
  top += 32;
  cb_DetMode = choices(this, this, "cb_DetMode", top, 300);
  cb_DetMode->Items()->SetStrings(
      {u("فقط تفصيليهاي عملياتي (سطح آخر) در نظر گرفته شوند"), u("فقط تفصيليهاي يك سطح خاص درنظر گرفته شوند")});
  cb_DetMode->OnChange = [this](TObject* s) { cb_DetModeChange(s); };
  top += 30;
  cb_DetIPL = check(this, this, "cb_DetIPL", "به علاوه تفصيليهاي عملياتي سطوح قبل", top);
  top += 36;
  lbl_AccMode = label(this, this, "lbl_AccMode", "اخذ سرجمع", top);
  cb_AccMode = choices(this, this, "cb_AccMode", top, 300);
  cb_AccMode->Items()->SetStrings(
      {u("برحسب حسابهاي عملياتي"), u("برحسب حسابهاي كل"), u("برحسب حسابهاي يك سطح خاص از درخت")});
  cb_AccMode->OnChange = [this](TObject* s) { cb_AccModeChange(s); };
  top += 32;
  lbl_AccLevel = label(this, this, "lbl_AccLevel", "حسابهاي سطح ", top);
  edt_AccLevel = PlaceControl<TZfdNumEdit>(this, this, "edt_AccLevel", kWidth - 300, top, 80, 24);
  top += 30;
  cb_AccIPL = check(this, this, "cb_AccIPL", "به علاوه حسابهاي عملياتي سطوح قبل", top);
  top += 30;
  cb_NoZeroRem = check(this, this, "cb_NoZeroRem", "سطرهاي فاقد مانده در گزارش ظاهر نشوند", top);
  top += 40;
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", top);
  cb_Zfd = choices(this, this, "cb_Zfd", top, 300);
}

void TDetAccContentFrame::cb_DetModeChange(TObject*) { cb_DetIPL->SetEnabled(cb_DetMode->ItemIndex() == 1); }

void TDetAccContentFrame::cb_AccModeChange(TObject*) {
  const bool byLevel = cb_AccMode->ItemIndex() == 2;
  for (TControl* c : std::initializer_list<TControl*>{lbl_AccLevel, edt_AccLevel, cb_AccIPL})
    c->SetEnabled(byLevel);
}

void TDetAccContentFrame::CheckParams() {
  const int level = edt_AccLevel->GetAsInteger();
  if (level < 1 || level > kMaxLevel)
    fail(u(SBreakdownBadLevel));
  // Empty code, "/" picker, the not-found question and the operational
  // mode's question, in that order; the combo follows a confirmed detail.
  QString code = edt_DetCode->GetCode();
  int key = -1, detLevel = 1;
  TSelectDetByTreeDlg::ResolveDetCodeInCombo(cb_DetMode, key, code, detLevel);
  edt_DetCode->SetCode(code);
  key_ = key;
  level_ = detLevel;
  code_ = code;
  cb_DetModeChange(nullptr);
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SBreakdownNoForm));
}

int TDetAccContentFrame::ControlsToParams(TMstAccDefRec& mst, TAccLevelDefRec& lvl) const {
  mst.Mode = uint8_t(std::max(0, cb_DetMode->ItemIndex()));
  mst.WithUpperLeaves = cb_DetIPL->Checked();
  mst.Key = key_;
  mst.Level = level_;
  mst.StartCode = mst.EndCode = code_;
  lvl.Mode = uint8_t(std::max(0, cb_AccMode->ItemIndex()));
  lvl.Level = edt_AccLevel->GetAsInteger();
  lvl.WithUpperLeaves = cb_AccIPL->Checked();
  lvl.HideZeroRem = !Grouped && cb_NoZeroRem->Checked();
  return comboKey(cb_Zfd);
}

void TDetAccContentFrame::ParamsToControls(const TMstAccDefRec& mst, const TAccLevelDefRec& lvl, int kind, int zfdNum,
                                           bool reportCreated) {
  edt_DetCode->SetCode(mst.Key > 0 ? mst.StartCode : QString());
  key_ = mst.Key;
  level_ = mst.Level;
  code_ = mst.StartCode;
  cb_DetMode->SetItemIndex(std::clamp(int(mst.Mode), 0, 1));
  cb_DetIPL->SetChecked(mst.WithUpperLeaves);
  cb_AccMode->SetItemIndex(std::clamp(int(lvl.Mode), 0, 2));
  edt_AccLevel->SetAsInteger(lvl.Level);
  cb_AccIPL->SetChecked(lvl.WithUpperLeaves);
  if (Grouped) {
    cb_NoZeroRem->SetChecked(false);
    cb_NoZeroRem->SetEnabled(false);
    lbl_AccMode->SetCaption(u("گروه بندي"));
  } else {
    cb_NoZeroRem->SetChecked(lvl.HideZeroRem);
  }
  if (TAccCltApp* a = AccCltApp())
    a->FillFormDefCombo(kind, cb_Zfd, zfdNum);
  cb_Zfd->SetEnabled(!reportCreated);
  lbl_Zfd->SetEnabled(!reportCreated);
  cb_DetModeChange(nullptr);
  cb_AccModeChange(nullptr);
}

// ---- the dialogs ----

void TDetAccBaseDlg::build(bool grouped) {
  SetCaption(u(grouped ? SDetTransAccTitle : SDetAccTitle));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "تفصيلي و حسابها");
  ContentFrame = embed<TDetAccContentFrame>(this, ts_Content, "ContentFrame");
  ContentFrame->Grouped = grouped;
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده اسناد");
  RangeFrame = embed<TDBal4RangeFrame>(this, ts_Range, "RangeFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب");
  if (grouped) {
    TransFilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "TransFilterFrame");
    auto* sortPages = embed<TPageControl>(this, ts_Sort, "pc_Sort");
    AccSortFrame = embed<TSortOrderFrame>(this, sheet(this, sortPages, "ts_AccSort", "حسابها"), "AccSortFrame");
    TransSortFrame = embed<TSortOrderFrame>(this, sheet(this, sortPages, "ts_TransSort", "اسناد"), "TransSortFrame");
  } else {
    auto* filterPages = embed<TPageControl>(this, ts_Filter, "pc_Filter");
    AccFilterFrame = embed<TFilterCDSFrame>(this, sheet(this, filterPages, "ts_AccFilter", "حسابها"), "AccFilterFrame");
    TransFilterFrame =
        embed<TFilterCDSFrame>(this, sheet(this, filterPages, "ts_TransFilter", "اسناد"), "TransFilterFrame");
    AccSortFrame = embed<TSortOrderFrame>(this, ts_Sort, "AccSortFrame");
    ts_Tags = sheet(this, PageCtrl, "ts_Tags", "برچسبها");
    TagsFrame = embed<TTagsAggFrame>(this, ts_Tags, "TagsFrame");
  }
  PageCtrl->SetActivePage(ts_Content);
}

void TDetAccDlg::AfterConstruction() {
  TDetAccBaseDlg::AfterConstruction();
  build(false);
}

void TDetTransAccDlg::AfterConstruction() {
  TDetAccBaseDlg::AfterConstruction();
  build(true);
}

void TDetAccBaseDlg::ParamsToControls(TComponent* reportFrame) {
  TDetAccParams& p = paramsOf(reportFrame);
  ContentFrame->ParamsToControls(p.Mst, p.Lvl, p.FormIndex, p.ZfdNum, ReportCreated);
  RangeFrame->LoadRange(p.Art());
  TDataSetDef* lines = p.DetailDSD;
  if (p.Grouped) {
    TransFilterFrame->LoadFilterDef(lines, p.TransFilter(), false);
    if (DetTransAccDD_DM)
      AccSortFrame->LoadFields(p.AccSort(), DetTransAccDD_DM->dsd_AccBrf, true, false);
    TransSortFrame->LoadFields(p.TransSort(), lines, true, false);
  } else {
    AccFilterFrame->LoadFilterDef(lines, p.AccFilter(), false);
    if (TransListBaseDD_DM)
      TransFilterFrame->LoadFilterDef(TransListBaseDD_DM->dsd_TransList, p.TransFilter(), false);
    AccSortFrame->LoadFields(p.AccSort(), lines, true, false);
    TagsFrame->SetTagMasks(p.TransMask, p.AccMask);
  }
}

void TDetAccBaseDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->CheckParams();
  RangeFrame->ValidateRange();
}

void TDetAccBaseDlg::ControlsToParams(TComponent* reportFrame) {
  TDetAccParams& p = paramsOf(reportFrame);
  const int zfd = ContentFrame->ControlsToParams(p.Mst, p.Lvl);
  if (!ReportCreated)
    p.ZfdNum = std::max(0, zfd);
  RangeFrame->SaveRange(p.Art());
  if (p.Grouped) {
    if (DetTransAccDD_DM)
      p.AccSort()->SetSortList(AccSortFrame->GetSortList(), DetTransAccDD_DM->dsd_AccBrf);
    p.TransSort()->SetSortList(TransSortFrame->GetSortList(), p.DetailDSD);
  } else {
    p.AccSort()->SetSortList(AccSortFrame->GetSortList(), p.DetailDSD);
    TagsFrame->GetTagMasks(p.TransMask, p.AccMask);
  }
}
