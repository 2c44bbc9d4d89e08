#include "accounting/breakdowns/ui/DetDet_nDlg.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/breakdowns/ui/AccDet_nDlg.h"
#include "accounting/breakdowns/ui/DetDet_nRep.h"
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "client/ui/AccCltApp.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

using namespace transmdreps;

VIVUR_DEFINE_CLASS(TDetDet_n_ContentFrame, TFrame, CreatableFactory<TDetDet_n_ContentFrame>(),
                   [](TClassBuilder<TDetDet_n_ContentFrame>& b) {
                     b.Method("cb_MstModeChange", &TDetDet_n_ContentFrame::cb_MstModeChange);
                     b.Method("cb_DetModeChange", &TDetDet_n_ContentFrame::cb_DetModeChange);
                     b.Method("cb_DetNumChange", &TDetDet_n_ContentFrame::cb_DetNumChange);
                   })
VIVUR_DEFINE_CLASS(TDetDetNDlg, TReportDlg, nullptr, [](TClassBuilder<TDetDetNDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDet_n_Dlg, TDetDetNDlg, CreatableFactory<TDetDet_n_Dlg>(), [](TClassBuilder<TDetDet_n_Dlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransDet_n_Dlg, TDetDetNDlg, CreatableFactory<TDetTransDet_n_Dlg>(),
                   [](TClassBuilder<TDetTransDet_n_Dlg>&) {})

namespace {

QString includeNullCaption(int n) { return FormatV(u("عمليات فاقد تفصيلي %d در گزارش ظاهر شوند"), n); }

TDetDetNParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TDetDetNBaseCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(u("Sys Error: the dialog belongs to a detail breakdown report"));
  return f->GetParams();
}

}  // namespace

// ---- the content page ----

void TDetDet_n_ContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, kWidth, kHeight);
  int top = 12;
  lbl_MstDetCode = label(this, this, "lbl_MstDetCode", "تفكيك عمليات تفصيلي - كد", top);
  edt_MstDetCode = codeEdit(this, this, "edt_MstDetCode", top, false);
  top += 32;
  lbl_MstMode = label(this, this, "lbl_MstMode", " در حين حركت در بين تفصيليها", top);
  cb_MstMode = choices(this, this, "cb_MstMode", top, 300);
  cb_MstMode->Items()->SetStrings(
      {u("فقط تفصيليهاي عملياتي (سطح آخر) در نظر گرفته شوند"), u("فقط تفصيليهاي يك سطح خاص درنظر گرفته شوند")});
  cb_MstMode->OnChange = [this](TObject* s) { cb_MstModeChange(s); };
  top += 30;
  cb_MstIPL = check(this, this, "cb_MstIPL", "به علاوه تفصيليهاي عملياتي سطوح قبل", top);
  top += 36;
  lbl_DetNum = label(this, this, "lbl_DetNum", "تفكيك به", top);
  cb_DetNum = choices(this, this, "cb_DetNum", top, 120);
  for (int n = 1; n <= 5; ++n)
    cb_DetNum->Items()->Add(FormatV(u("تفصيلي %d"), n));
  cb_DetNum->OnChange = [this](TObject* s) { cb_DetNumChange(s); };
  top += 32;
  lbl_DetMode = label(this, this, "lbl_DetMode", "اخذ سرجمع", top);
  cb_DetMode = choices(this, this, "cb_DetMode", top, 300);
  cb_DetMode->Items()->SetStrings({u("برحسب تفصيليهاي عملياتي"), u("برحسب تفصيليهاي يك سطح خاص از درخت")});
  cb_DetMode->OnChange = [this](TObject* s) { cb_DetModeChange(s); };
  top += 32;
  lbl_DetLevel = label(this, this, "lbl_DetLevel", "تفصيليهاي سطح ", top);
  edt_DetLevel = PlaceControl<TZfdNumEdit>(this, this, "edt_DetLevel", kWidth - 300, top, 80, 24);
  top += 30;
  cb_DetIPL = check(this, this, "cb_DetIPL", "به علاوه تفصيليهاي عملياتي سطوح قبل", top);
  top += 30;
  cb_IncludeNull = check(this, this, "cb_IncludeNull", "", top);
  cb_IncludeNull->SetCaption(includeNullCaption(1));
  top += 30;
  cb_NoZeroRem = check(this, this, "cb_NoZeroRem", "سطرهاي فاقد مانده در گزارش ظاهر نشوند", top);
  top += 40;
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", top);
  cb_Zfd = choices(this, this, "cb_Zfd", top, 300);
}

void TDetDet_n_ContentFrame::cb_MstModeChange(TObject*) { cb_MstIPL->SetEnabled(cb_MstMode->ItemIndex() == 1); }

void TDetDet_n_ContentFrame::cb_DetModeChange(TObject*) {
  const bool byLevel = cb_DetMode->ItemIndex() == 1;
  for (TControl* c : std::initializer_list<TControl*>{lbl_DetLevel, edt_DetLevel, cb_DetIPL})
    c->SetEnabled(byLevel);
}

void TDetDet_n_ContentFrame::cb_DetNumChange(TObject*) {
  cb_IncludeNull->SetCaption(includeNullCaption(std::max(0, cb_DetNum->ItemIndex()) + 1));
}

void TDetDet_n_ContentFrame::CheckParams() {
  const bool byLevel = cb_DetMode->ItemIndex() == 1;
  const int level = edt_DetLevel->GetAsInteger();
  if (byLevel && level == 0 && !cb_IncludeNull->Checked())
    fail(u(SBreakdownLevel0NoNull));
  if (byLevel && (level < 0 || level > kMaxLevel))
    fail(u(SBreakdownBadLevel));
  // Empty code, "/" picker, the not-found question and the operational
  // mode's question, in that order; the combo follows a confirmed detail.
  QString code = edt_MstDetCode->GetCode();
  int key = -1, detLevel = 1;
  TSelectDetByTreeDlg::ResolveDetCodeInCombo(cb_MstMode, key, code, detLevel);
  edt_MstDetCode->SetCode(code);
  key_ = key;
  level_ = detLevel;
  code_ = code;
  cb_MstModeChange(nullptr);
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SBreakdownNoForm));
}

int TDetDet_n_ContentFrame::ControlsToParams(TMstAccDefRec& mst, TDetNLevelDefRec& lvl) const {
  mst.Mode = uint8_t(std::max(0, cb_MstMode->ItemIndex()));
  mst.WithUpperLeaves = cb_MstIPL->Checked();
  mst.Key = key_;
  mst.Level = level_;
  mst.StartCode = mst.EndCode = code_;
  lvl.DetNum = std::max(0, cb_DetNum->ItemIndex()) + 1;
  lvl.ByLevel = cb_DetMode->ItemIndex() == 1;
  lvl.Level = edt_DetLevel->GetAsInteger();
  lvl.WithUpperLeaves = cb_DetIPL->Checked();
  lvl.WithNoDetail = cb_IncludeNull->Checked();
  lvl.HideZeroRem = !Grouped && cb_NoZeroRem->Checked();
  return comboKey(cb_Zfd);
}

void TDetDet_n_ContentFrame::ParamsToControls(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl, int kind,
                                              int zfdNum, bool reportCreated) {
  edt_MstDetCode->SetCode(mst.Key > 0 ? mst.StartCode : QString());
  key_ = mst.Key;
  level_ = mst.Level;
  code_ = mst.StartCode;
  cb_MstMode->SetItemIndex(std::clamp(int(mst.Mode), 0, 1));
  cb_MstIPL->SetChecked(mst.WithUpperLeaves);
  cb_DetNum->SetItemIndex(std::clamp(lvl.DetNum, 1, 5) - 1);
  cb_DetMode->SetItemIndex(lvl.ByLevel ? 1 : 0);
  edt_DetLevel->SetAsInteger(lvl.Level);
  cb_DetIPL->SetChecked(lvl.WithUpperLeaves);
  cb_IncludeNull->SetChecked(lvl.WithNoDetail);
  if (Grouped) {
    cb_NoZeroRem->SetChecked(false);
    cb_NoZeroRem->SetEnabled(false);
    lbl_DetMode->SetCaption(u("گروهبندي"));
  } else {
    cb_NoZeroRem->SetChecked(lvl.HideZeroRem);
  }
  if (TAccCltApp* a = AccCltApp())
    a->FillFormDefCombo(kind, cb_Zfd, zfdNum);
  cb_Zfd->SetEnabled(!reportCreated);
  lbl_Zfd->SetEnabled(!reportCreated);
  cb_MstModeChange(nullptr);
  cb_DetModeChange(nullptr);
  cb_DetNumChange(nullptr);
}

// ---- the dialogs ----

void TDetDetNDlg::build(bool grouped) {
  SetCaption(u(grouped ? SDetTransDetNTitle : SDetDetNTitle));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "تفصيليها");
  ContentFrame = embed<TDetDet_n_ContentFrame>(this, ts_Content, "ContentFrame");
  ContentFrame->Grouped = grouped;
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده اسناد");
  RangeFrame = embed<TDBal4RangeFrame>(this, ts_Range, "RangeFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب");
  if (grouped) {
    TransFilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "TransFilterFrame");
    auto* sortPages = embed<TPageControl>(this, ts_Sort, "pc_Sort");
    DetSortFrame = embed<TSortOrderFrame>(this, sheet(this, sortPages, "ts_DetSort", "تفصيليها"), "DetSortFrame");
    TransSortFrame = embed<TSortOrderFrame>(this, sheet(this, sortPages, "ts_TransSort", "اسناد"), "TransSortFrame");
  } else {
    auto* filterPages = embed<TPageControl>(this, ts_Filter, "pc_Filter");
    DetFilterFrame =
        embed<TFilterCDSFrame>(this, sheet(this, filterPages, "ts_DetFilter", "تفصيليها"), "DetFilterFrame");
    TransFilterFrame =
        embed<TFilterCDSFrame>(this, sheet(this, filterPages, "ts_TransFilter", "اسناد"), "TransFilterFrame");
    DetSortFrame = embed<TSortOrderFrame>(this, ts_Sort, "DetSortFrame");
    ts_Tags = sheet(this, PageCtrl, "ts_Tags", "برچسبها");
    TagsFrame = embed<TTagsAggFrame>(this, ts_Tags, "TagsFrame");
  }
  PageCtrl->SetActivePage(ts_Content);
}

void TDetDet_n_Dlg::AfterConstruction() {
  TDetDetNDlg::AfterConstruction();
  build(false);
}

void TDetTransDet_n_Dlg::AfterConstruction() {
  TDetDetNDlg::AfterConstruction();
  build(true);
}

void TDetDetNDlg::ParamsToControls(TComponent* reportFrame) {
  TDetDetNParams& p = paramsOf(reportFrame);
  ContentFrame->ParamsToControls(p.Mst, p.Lvl, p.FormIndex, p.ZfdNum, ReportCreated);
  RangeFrame->LoadRange(p.Art());
  TDataSetDef* lines = p.DetailDSD;
  if (p.Grouped) {
    TransFilterFrame->LoadFilterDef(lines, p.TransFilter(), false);
    if (DetTransDet_n_DD_DM)
      DetSortFrame->LoadFields(p.DetSort(), DetTransDet_n_DD_DM->dsd_DetBrf, true, false);
    TransSortFrame->LoadFields(p.TransSort(), lines, true, false);
  } else {
    DetFilterFrame->LoadFilterDef(lines, p.DetFilter(), false);
    if (TransListBaseDD_DM)
      TransFilterFrame->LoadFilterDef(TransListBaseDD_DM->dsd_TransList, p.TransFilter(), false);
    DetSortFrame->LoadFields(p.DetSort(), lines, true, false);
    TagsFrame->SetTagMasks(p.TransMask, p.AccMask);
  }
}

void TDetDetNDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->CheckParams();
  RangeFrame->ValidateRange();
  // The subject is looked for in the range's numbers other than n.
  TArtParams range;
  RangeFrame->SaveRange(range);
  CheckDetDetNNumbers(range.DetLevels, std::max(0, ContentFrame->cb_DetNum->ItemIndex()) + 1);
}

void TDetDetNDlg::ControlsToParams(TComponent* reportFrame) {
  TDetDetNParams& p = paramsOf(reportFrame);
  const int zfd = ContentFrame->ControlsToParams(p.Mst, p.Lvl);
  if (!ReportCreated)
    p.ZfdNum = std::max(0, zfd);
  RangeFrame->SaveRange(p.Art());
  if (p.Grouped) {
    if (DetTransDet_n_DD_DM)
      p.DetSort()->SetSortList(DetSortFrame->GetSortList(), DetTransDet_n_DD_DM->dsd_DetBrf);
    p.TransSort()->SetSortList(TransSortFrame->GetSortList(), p.DetailDSD);
  } else {
    p.DetSort()->SetSortList(DetSortFrame->GetSortList(), p.DetailDSD);
    TagsFrame->GetTagMasks(p.TransMask, p.AccMask);
  }
}
