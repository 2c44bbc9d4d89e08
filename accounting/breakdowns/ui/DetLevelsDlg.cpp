#include "accounting/breakdowns/ui/DetLevelsDlg.h"

#include "accounting/breakdowns/ui/DetLevelsRep.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

using namespace transmdreps;

VIVUR_DEFINE_CLASS(TDetLevelsContentFrame, TBreakdownContentFrame, nullptr,
                   [](TClassBuilder<TDetLevelsContentFrame>& b) {
                     b.Method("cb_DetModeChange", &TDetLevelsContentFrame::cb_DetModeChange);
                   })
VIVUR_DEFINE_CLASS(TAccDetContentFrame, TDetLevelsContentFrame, CreatableFactory<TAccDetContentFrame>(),
                   [](TClassBuilder<TAccDetContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDetContentFrame, TDetLevelsContentFrame, CreatableFactory<TDetDetContentFrame>(),
                   [](TClassBuilder<TDetDetContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetLevelsDlg, TBreakdownDlg, nullptr, [](TClassBuilder<TDetLevelsDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDetDlg, TDetLevelsDlg, CreatableFactory<TAccDetDlg>(), [](TClassBuilder<TAccDetDlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransDetDlg, TDetLevelsDlg, CreatableFactory<TAccTransDetDlg>(),
                   [](TClassBuilder<TAccTransDetDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDetDlg, TDetLevelsDlg, CreatableFactory<TDetDetDlg>(), [](TClassBuilder<TDetDetDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransDetDlg, TDetLevelsDlg, CreatableFactory<TDetTransDetDlg>(),
                   [](TClassBuilder<TDetTransDetDlg>&) {})

namespace {

TDetLevelsParams& levelsOf(TBreakdownParams& p) {
  auto* l = dynamic_cast<TDetLevelsParams*>(&p);
  if (!l)
    throw Exception(u("Sys Error: the page belongs to another breakdown report"));
  return *l;
}

}  // namespace

// ---- the breakdown part ----

void TDetLevelsContentFrame::placeLevels(int top, bool withForm) {
  lbl_DetCodeList = label(this, this, "lbl_DetCodeList", "تفكيك به طبقات تفصيلي", top);
  clb_DetCodeList = PlaceControl<TCheckListBox>(this, this, "clb_DetCodeList", kWidth - 420, top, 200, 96);
  lbl_DetNum = PlaceControl<TLabel>(this, this, "lbl_DetNum", 130, top + 2, 20, 20);
  lbl_DetNum->SetCaption(u("در"));
  clb_DetNum = PlaceControl<TCheckListBox>(this, this, "clb_DetNum", 10, top, 110, 96);
  for (int n = 1; n <= 5; ++n)
    clb_DetNum->Items()->Add(FormatV(u("تفصيلي %d"), n));
  top += 104;
  lbl_DetMode = label(this, this, "lbl_DetMode", "اخذ سرجمع", top);
  cb_DetMode = choices(this, this, "cb_DetMode", top, 300);
  cb_DetMode->Items()->SetStrings({u("برحسب تفصيليهاي عملياتي"), u("برحسب تفصيليهاي يك سطح خاص از درخت")});
  cb_DetMode->OnChange = [this](TObject* s) { cb_DetModeChange(s); };
  top += 30;
  lbl_DetLevel = label(this, this, "lbl_DetLevel", "تفصيليهاي سطح ", top);
  edt_DetLevel = PlaceControl<TZfdNumEdit>(this, this, "edt_DetLevel", kWidth - 300, top, 80, 24);
  top += 28;
  cb_DetIPL = check(this, this, "cb_DetIPL", "به علاوه تفصيليهاي عملياتي سطوح قبل", top);
  top += 26;
  cb_IncludeNull = check(this, this, "cb_IncludeNull", "عمليات فاقد تفصيليهاي موضوع تفكيك در گزارش ظاهر شوند", top);
  top += 26;
  cb_NoZeroRem = check(this, this, "cb_NoZeroRem", "سطرهاي فاقد مانده در گزارش ظاهر نشوند", top);
  if (withForm)
    placeForm(top + 30);
}

void TDetLevelsContentFrame::cb_DetModeChange(TObject*) {
  const bool byLevel = cb_DetMode->ItemIndex() == 1;
  for (TControl* c : std::initializer_list<TControl*>{lbl_DetLevel, edt_DetLevel, cb_DetIPL})
    c->SetEnabled(byLevel);
}

void TDetLevelsContentFrame::CheckLevels() const {
  auto anyTicked = [](const TCheckListBox* list) {
    for (int i = 0; i < list->Items()->Count(); ++i)
      if (list->Checked(i))
        return true;
    return false;
  };
  if (!anyTicked(clb_DetCodeList))
    fail(u(SDetLevelsNoLevel));
  if (!anyTicked(clb_DetNum))
    fail(u(SDetLevelsNoDetNum));
  const bool byLevel = cb_DetMode->ItemIndex() == 1;
  const int level = edt_DetLevel->GetAsInteger();
  if (byLevel && level == 0 && !cb_IncludeNull->Checked())
    fail(u(SBreakdownLevel0NoNull));
  if (byLevel && (level < 0 || level > kMaxLevel))
    fail(u(SBreakdownBadLevel));
}

void TDetLevelsContentFrame::CheckParams() {
  checkSubject(false);
  CheckLevels();
  checkForm();
}

void TDetLevelsContentFrame::ControlsToLevels(TDetLevelsDefRec& lvl, QString& codes, QString& caption) const {
  lvl.ByLevel = cb_DetMode->ItemIndex() == 1;
  lvl.Level = edt_DetLevel->GetAsInteger();
  lvl.WithUpperLeaves = cb_DetIPL->Checked();
  lvl.WithNoDetail = cb_IncludeNull->Checked();
  lvl.HideZeroRem = !Grouped && cb_NoZeroRem->Checked();
  lvl.DetNums = 0;
  for (int n = 1; n <= 5; ++n)
    if (clb_DetNum->Checked(n - 1))
      lvl.DetNums |= 1 << (n - 1);
  ReadRootDetChecks(clb_DetCodeList, codes, caption);
}

void TDetLevelsContentFrame::LevelsToControls(const TDetLevelsDefRec& lvl, const QString& codes) {
  FillRootDetChecks(clb_DetCodeList, codes);
  for (int n = 1; n <= 5; ++n)
    clb_DetNum->SetChecked(n - 1, lvl.DetNums & (1 << (n - 1)));
  cb_DetMode->SetItemIndex(lvl.ByLevel ? 1 : 0);
  edt_DetLevel->SetAsInteger(lvl.Level);
  cb_DetIPL->SetChecked(lvl.WithUpperLeaves);
  cb_IncludeNull->SetChecked(lvl.WithNoDetail);
  if (Grouped) {
    cb_NoZeroRem->SetEnabled(false);
    lbl_DetMode->SetCaption(u("گروه بندي"));
  } else {
    cb_NoZeroRem->SetChecked(lvl.HideZeroRem);
  }
  cb_DetModeChange(nullptr);
}

int TDetLevelsContentFrame::ControlsToParams(TBreakdownParams& p) const {
  TDetLevelsParams& l = levelsOf(p);
  ControlsToLevels(l.Lvl, l.LevelCodes, l.LevelCaption);
  return subjectToParams(p.Mst);
}

void TDetLevelsContentFrame::ParamsToControls(const TBreakdownParams& p, bool reportCreated) {
  const TDetLevelsParams& l = levelsOf(const_cast<TBreakdownParams&>(p));
  paramsToSubject(p.Mst, p.FormIndex, p.ZfdNum, reportCreated);
  LevelsToControls(l.Lvl, l.LevelCodes);
}

// ---- the masters' parts ----

void TAccDetContentFrame::AfterConstruction() {
  TDetLevelsContentFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, kWidth, kHeight);
  int top = 8;
  lbl_AccCode = label(this, this, "lbl_AccCode", "تفكيك عمليات حساب - كد", top);
  edt_AccCode = codeEdit(this, this, "edt_AccCode", top, true);
  top += 30;
  lbl_AccMode = label(this, this, "lbl_AccMode", " در حين حركت در بين حسابها ", top);
  cb_AccMode = choices(this, this, "cb_AccMode", top, 300);
  cb_AccMode->Items()->SetStrings({u("فقط حسابهاي عملياتي (سطح آخر) در نظر گرفته شوند"),
                                   u("فقط حسابهاي كل درنظر گرفته شوند"), u("فقط حسابهاي يك سطح خاص درنظر گرفته شوند")});
  top += 28;
  cb_AccIPL = check(this, this, "cb_AccIPL", "به علاوه حسابهاي عملياتي سطوح قبل", top);
  setSubject(edt_AccCode, cb_AccMode, cb_AccIPL, true);
  placeLevels(top + 30, true);
}

void TDetDetContentFrame::AfterConstruction() {
  TDetLevelsContentFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, kWidth, kHeight);
  int top = 8;
  lbl_MstDetCode = label(this, this, "lbl_MstDetCode", "تفكيك عمليات تفصيلي - كد", top);
  edt_MstDetCode = codeEdit(this, this, "edt_MstDetCode", top, false);
  top += 30;
  lbl_MstMode = label(this, this, "lbl_MstMode", " در حين حركت در بين تفصيليها", top);
  cb_MstMode = choices(this, this, "cb_MstMode", top, 300);
  cb_MstMode->Items()->SetStrings(
      {u("فقط تفصيليهاي عملياتي (سطح آخر) در نظر گرفته شوند"), u("فقط تفصيليهاي يك سطح خاص درنظر گرفته شوند")});
  top += 28;
  cb_MstIPL = check(this, this, "cb_MstIPL", "به علاوه تفصيليهاي عملياتي سطوح قبل", top);
  setSubject(edt_MstDetCode, cb_MstMode, cb_MstIPL, false);
  placeLevels(top + 30, true);
}

// ---- the dialogs ----

void TDetLevelsDlg::build(bool accounts, bool grouped) {
  if (accounts) {
    beginPages(grouped ? SAccTransDetTitle : SAccDetTitle, "حساب و تفصيليها");
    ContentFrame = embed<TAccDetContentFrame>(this, ts_Content, "ContentFrame");
    RangeFrame = embed<TBal4RangeFrame>(this, ts_Range, "RangeFrame");
  } else {
    beginPages(grouped ? SDetTransDetTitle : SDetDetTitle, "تفصيليها");
    ContentFrame = embed<TDetDetContentFrame>(this, ts_Content, "ContentFrame");
    RangeFrame = embed<TDBal4RangeFrame>(this, ts_Range, "RangeFrame");
  }
  endPages(ContentFrame, RangeFrame, grouped, false, true);
}

void TAccDetDlg::AfterConstruction() {
  TDetLevelsDlg::AfterConstruction();
  build(true, false);
}

void TAccTransDetDlg::AfterConstruction() {
  TDetLevelsDlg::AfterConstruction();
  build(true, true);
}

void TDetDetDlg::AfterConstruction() {
  TDetLevelsDlg::AfterConstruction();
  build(false, false);
}

void TDetTransDetDlg::AfterConstruction() {
  TDetLevelsDlg::AfterConstruction();
  build(false, true);
}
