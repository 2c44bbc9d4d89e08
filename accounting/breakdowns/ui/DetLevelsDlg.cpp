/*
 * Builds the screen dialogs of the four reports from two content pages, one for an account master
 * and one for a detail master, over a shared breakdown part. Each page places its own master
 * controls, hands them to the base with setSubject and lets placeLevels add the rest below.
 * ParamsToControls fills a page, CheckParams raises on the first bad entry, and ControlsToParams
 * writes the page back. The parameter record passed in must be a TDetLevelsParams. The four dialog
 * classes differ only in the two flags they give build.
 */
#include "accounting/breakdowns/ui/DetLevelsDlg.h"

#include "accounting/breakdowns/ui/DetLevelsContent_p.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"

using namespace detlevels;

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

// The pointer form of the cast gives null for a record of another report, so a mix-up ends in a
// readable message instead of std::bad_cast.
TDetLevelsParams& levelsOf(TBreakdownParams& p) {
  auto* l = dynamic_cast<TDetLevelsParams*>(&p);
  if (!l)
    throw Exception(u("Sys Error: the page belongs to another breakdown report"));
  return *l;
}

}  // namespace

// ---- the breakdown part ----

void TDetLevelsContentFrame::placeLevels(int top, bool withForm) {
  // PlaceLevelControls returns the height below its last control, and the form goes there; without
  // a form that height is not used.
  top = PlaceLevelControls(this, top);
  if (withForm)
    placeForm(top);
}

void TDetLevelsContentFrame::cb_DetModeChange(TObject*) { accdetn::DetModeChanged(this); }

void TDetLevelsContentFrame::CheckParams() {
  // Each check raises by itself, so this order decides which message the user sees when several
  // entries are bad.
  checkSubject(false);
  CheckTicks(this);
  accdetn::CheckDetailControls(this);
  checkForm();
}

int TDetLevelsContentFrame::ControlsToParams(TBreakdownParams& p) const {
  TDetLevelsParams& l = levelsOf(p);
  // The codes and their caption are written together with Lvl: Apply splits the codes into
  // patterns and shows the caption in the status.
  detlevels::ControlsToLevels(this, l.Lvl, l.LevelCodes, l.LevelCaption);
  return subjectToParams(p.Mst);
}

void TDetLevelsContentFrame::ParamsToControls(const TBreakdownParams& p, bool reportCreated) {
  // The const_cast only lets levelsOf serve both directions; the result is bound as const, so the
  // record is not changed here.
  const TDetLevelsParams& l = levelsOf(const_cast<TBreakdownParams&>(p));
  paramsToSubject(p.Mst, p.FormIndex, p.ZfdNum, reportCreated);
  detlevels::LevelsToControls(this, l.Lvl, l.LevelCodes);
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
  // Index 1 means the general accounts here but a given level on the detail page, so a mode number
  // can't be carried from one page to the other.
  cb_AccMode->Items()->SetStrings({u("فقط حسابهاي عملياتي (سطح آخر) در نظر گرفته شوند"),
                                   u("فقط حسابهاي كل درنظر گرفته شوند"), u("فقط حسابهاي يك سطح خاص درنظر گرفته شوند")});
  top += 28;
  cb_AccIPL = check(this, this, "cb_AccIPL", "به علاوه حسابهاي عملياتي سطوح قبل", top);
  // checkSubject, subjectToParams and paramsToSubject are given no controls, so the page's own
  // must be handed over here.
  setSubject(edt_AccCode, cb_AccMode, cb_AccIPL, true);
  // From 8, the steps of 30, 28 and 30 bring the breakdown controls to 96, as on the detail page.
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
  // The grouped flag chooses both the title above and the pages that endPages adds, so the two
  // must come from the same value.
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
