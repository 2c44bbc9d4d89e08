/*
 * Builds the two screen dialogs that collect the choices for breaking one detail down by a detail
 * number. TDetDetNDlg holds the shared page building and the last check, and its two descendants
 * differ only in the flag they give to build(), totals or grouped. The pages are built in
 * AfterConstruction, so ContentFrame and RangeFrame are set by the time CheckParams reads them.
 */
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

VIVUR_DEFINE_CLASS(TDetDet_n_ContentFrame, TDetNContentFrame, CreatableFactory<TDetDet_n_ContentFrame>(),
                   [](TClassBuilder<TDetDet_n_ContentFrame>& b) {
                     b.Method("cb_MstModeChange", &TDetDet_n_ContentFrame::cb_MstModeChange);
                   })
VIVUR_DEFINE_CLASS(TDetDetNDlg, TBreakdownDlg, nullptr, [](TClassBuilder<TDetDetNDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDet_n_Dlg, TDetDetNDlg, CreatableFactory<TDetDet_n_Dlg>(), [](TClassBuilder<TDetDet_n_Dlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransDet_n_Dlg, TDetDetNDlg, CreatableFactory<TDetTransDet_n_Dlg>(),
                   [](TClassBuilder<TDetTransDet_n_Dlg>&) {})

// ---- the content page ----

void TDetDet_n_ContentFrame::AfterConstruction() {
  TDetNContentFrame::AfterConstruction();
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
  top += 30;
  cb_MstIPL = check(this, this, "cb_MstIPL", "به علاوه تفصيليهاي عملياتي سطوح قبل", top);
  // The three subject controls are handed on here, so they have to be made before this call.
  setSubject(edt_MstDetCode, cb_MstMode, cb_MstIPL, false);
  // The subject rows stand at 12, 44 and 74, so the inherited detail controls start at 110. A
  // further subject row has to advance top as well.
  placeDetail(top + 36);
}

// ---- the dialogs ----

void TDetDetNDlg::build(bool grouped) {
  beginPages(grouped ? SDetTransDetNTitle : SDetDetNTitle, "تفصيليها");
  ContentFrame = embed<TDetDet_n_ContentFrame>(this, ts_Content, "ContentFrame");
  RangeFrame = embed<TDBal4RangeFrame>(this, ts_Range, "RangeFrame");
  // endPages takes both frames, so they must be embedded first.
  endPages(ContentFrame, RangeFrame, grouped, false);
}

void TDetDet_n_Dlg::AfterConstruction() {
  TDetDetNDlg::AfterConstruction();
  build(false);
}

void TDetTransDet_n_Dlg::AfterConstruction() {
  TDetDetNDlg::AfterConstruction();
  build(true);
}

void TDetDetNDlg::CheckParams() {
  TBreakdownDlg::CheckParams();
  // The subject is looked for in the range's numbers other than n.
  TArtParams range;
  RangeFrame->SaveRange(range);
  // The combo index counts from 0 and the detail numbers from 1: index 2 means number 3. Without a
  // selection the index is -1, which max() turns into number 1.
  CheckDetDetNNumbers(range.DetLevels, std::max(0, ContentFrame->cb_DetNum->ItemIndex()) + 1);
}
