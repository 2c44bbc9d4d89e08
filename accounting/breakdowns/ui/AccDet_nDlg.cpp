/*
 * Builds the dialogs that break one account down by a detail number, either as totals or as
 * grouped lines. Both concrete dialogs run the same build() from AfterConstruction and differ only
 * in the flag they pass, which picks the title and goes on to endPages. The content page places
 * the account controls itself and leaves the detail half to the inherited placeDetail.
 */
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

VIVUR_DEFINE_CLASS(TAccDet_n_ContentFrame, TDetNContentFrame, CreatableFactory<TAccDet_n_ContentFrame>(),
                   [](TClassBuilder<TAccDet_n_ContentFrame>& b) {
                     b.Method("cb_AccModeChange", &TAccDet_n_ContentFrame::cb_AccModeChange);
                   })
VIVUR_DEFINE_CLASS(TAccDetNDlg, TBreakdownDlg, nullptr, [](TClassBuilder<TAccDetNDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDet_n_Dlg, TAccDetNDlg, CreatableFactory<TAccDet_n_Dlg>(), [](TClassBuilder<TAccDet_n_Dlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransDet_n_Dlg, TAccDetNDlg, CreatableFactory<TAccTransDet_n_Dlg>(),
                   [](TClassBuilder<TAccTransDet_n_Dlg>&) {})

// ---- the content page ----

void TAccDet_n_ContentFrame::AfterConstruction() {
  TDetNContentFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, kWidth, kHeight);
  int top = 12;
  lbl_AccCode = label(this, this, "lbl_AccCode", "تفكيك عمليات حساب - كد", top);
  edt_AccCode = codeEdit(this, this, "edt_AccCode", top, true);
  top += 32;
  lbl_AccMode = label(this, this, "lbl_AccMode", " در حين حركت در بين حسابها ", top);
  cb_AccMode = choices(this, this, "cb_AccMode", top, 300);
  // The list order fixes the item indexes: 0 is the operational accounts, 1 the general accounts,
  // 2 the accounts of one given level.
  cb_AccMode->Items()->SetStrings({u("فقط حسابهاي عملياتي (سطح آخر) در نظر گرفته شوند"),
                                   u("فقط حسابهاي كل درنظر گرفته شوند"), u("فقط حسابهاي يك سطح خاص درنظر گرفته شوند")});
  top += 30;
  cb_AccIPL = check(this, this, "cb_AccIPL", "به علاوه حسابهاي عملياتي سطوح قبل", top);
  // The base class receives the account controls here, so they must already exist;
  // cb_AccModeChange later calls SubjectModeChanged without passing them again.
  setSubject(edt_AccCode, cb_AccMode, cb_AccIPL, true);
  // The detail half starts at 110: 12 for the first row, plus 32, 30 and 36.
  placeDetail(top + 36);
}

// ---- the dialogs ----

void TAccDetNDlg::build(bool grouped) {
  // Comes first because the frames below are embedded in ts_Content and ts_Range.
  beginPages(grouped ? SAccTransDetNTitle : SAccDetNTitle, "حساب و تفصيليها");
  ContentFrame = embed<TAccDet_n_ContentFrame>(this, ts_Content, "ContentFrame");
  RangeFrame = embed<TBal4RangeFrame>(this, ts_Range, "RangeFrame");
  endPages(ContentFrame, RangeFrame, grouped, false);
}

void TAccDet_n_Dlg::AfterConstruction() {
  TAccDetNDlg::AfterConstruction();
  build(false);
}

void TAccTransDet_n_Dlg::AfterConstruction() {
  TAccDetNDlg::AfterConstruction();
  build(true);
}
