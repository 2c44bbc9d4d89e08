/*
 * Builds the parameter dialogs of the two detail-by-accounts reports and moves values between
 * their content page and the report parameters. Both dialogs run the same build step with a
 * different grouped flag, which picks the title and is handed on when the pages are closed. On the
 * page, ParamsToControls fills the controls, CheckParams refuses a bad entry, and ControlsToParams
 * writes the choices back. The account level sits in the derived parameters, so both transfers go
 * through levelOf.
 */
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

#include <type_traits>

using namespace transmdreps;

VIVUR_DEFINE_CLASS(TDetAccContentFrame, TBreakdownContentFrame, CreatableFactory<TDetAccContentFrame>(),
                   [](TClassBuilder<TDetAccContentFrame>& b) {
                     b.Method("cb_DetModeChange", &TDetAccContentFrame::cb_DetModeChange);
                     b.Method("cb_AccModeChange", &TDetAccContentFrame::cb_AccModeChange);
                   })
VIVUR_DEFINE_CLASS(TDetAccBaseDlg, TBreakdownDlg, nullptr, [](TClassBuilder<TDetAccBaseDlg>&) {})
VIVUR_DEFINE_CLASS(TDetAccDlg, TDetAccBaseDlg, CreatableFactory<TDetAccDlg>(), [](TClassBuilder<TDetAccDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransAccDlg, TDetAccBaseDlg, CreatableFactory<TDetTransAccDlg>(),
                   [](TClassBuilder<TDetTransAccDlg>&) {})

namespace {

// P is deduced as const or not from the argument and the cast follows it, so one helper serves
// both reading and writing. Parameters of another breakdown give a null cast and raise the system
// error.
template <class P>
auto& levelOf(P& p) {
  auto* d = dynamic_cast<std::conditional_t<std::is_const_v<P>, const TDetAccParams, TDetAccParams>*>(&p);
  if (!d)
    throw Exception(u("Sys Error: the page belongs to a detail-by-accounts report"));
  return d->Lvl;
}

}  // namespace

// ---- the content page ----

void TDetAccContentFrame::AfterConstruction() {
  TBreakdownContentFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, kWidth, kHeight);
  // A running offset places the rows: code 12, detail mode 44, upper levels 74, account mode 110,
  // account level 142, its upper levels 172, zero rows 202, form 242.
  int top = 12;
  lbl_DetCode = label(this, this, "lbl_DetCode", "تفكيك عمليات تفصيلي - كد", top);
  edt_DetCode = codeEdit(this, this, "edt_DetCode", top, false);
  top += 32;
  cb_DetMode = choices(this, this, "cb_DetMode", top, 300);
  cb_DetMode->Items()->SetStrings(
      {u("فقط تفصيليهاي عملياتي (سطح آخر) در نظر گرفته شوند"), u("فقط تفصيليهاي يك سطح خاص درنظر گرفته شوند")});
  top += 30;
  cb_DetIPL = check(this, this, "cb_DetIPL", "به علاوه تفصيليهاي عملياتي سطوح قبل", top);
  setSubject(edt_DetCode, cb_DetMode, cb_DetIPL, false);
  top += 36;
  lbl_AccMode = label(this, this, "lbl_AccMode", "اخذ سرجمع", top);
  cb_AccMode = choices(this, this, "cb_AccMode", top, 300);
  // The item order is stored data: ItemIndex goes into Lvl.Mode unchanged, and index 2 is the
  // single-level choice that cb_AccModeChange tests.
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
  placeForm(top + 40);
}

void TDetAccContentFrame::cb_AccModeChange(TObject*) {
  const bool byLevel = cb_AccMode->ItemIndex() == 2;
  for (TControl* c : std::initializer_list<TControl*>{lbl_AccLevel, edt_AccLevel, cb_AccIPL})
    c->SetEnabled(byLevel);
}

void TDetAccContentFrame::CheckParams() {
  // The level is tested in every account mode, even while its box is disabled, so 0 is refused for
  // modes 0 and 1 too.
  const int level = edt_AccLevel->GetAsInteger();
  if (level < 1 || level > kMaxLevel)
    fail(u(SBreakdownBadLevel));
  checkSubject();
}

int TDetAccContentFrame::ControlsToParams(TBreakdownParams& p) const {
  TAccLevelDefRec& lvl = levelOf(p);
  // With nothing selected the index is -1, which the cast alone would turn into 255; the max
  // stores mode 0 instead.
  lvl.Mode = uint8_t(std::max(0, cb_AccMode->ItemIndex()));
  lvl.Level = edt_AccLevel->GetAsInteger();
  lvl.WithUpperLeaves = cb_AccIPL->Checked();
  lvl.HideZeroRem = !Grouped && cb_NoZeroRem->Checked();
  return subjectToParams(p.Mst);
}

void TDetAccContentFrame::ParamsToControls(const TBreakdownParams& p, bool reportCreated) {
  const TAccLevelDefRec& lvl = levelOf(p);
  // A stored mode above the last item is shown as that item, for example 7 as 2.
  cb_AccMode->SetItemIndex(std::clamp(int(lvl.Mode), 0, 2));
  edt_AccLevel->SetAsInteger(lvl.Level);
  cb_AccIPL->SetChecked(lvl.WithUpperLeaves);
  // Grouped lines have no zero-remainder choice, so the box is cleared and locked, and
  // ControlsToParams stores false for it.
  if (Grouped) {
    cb_NoZeroRem->SetChecked(false);
    cb_NoZeroRem->SetEnabled(false);
    lbl_AccMode->SetCaption(u("گروه بندي"));
  } else {
    cb_NoZeroRem->SetChecked(lvl.HideZeroRem);
  }
  paramsToSubject(p.Mst, p.FormIndex, p.ZfdNum, reportCreated);
  // Run by hand so that the level controls match the mode just loaded, without relying on
  // SetItemIndex to raise OnChange.
  cb_AccModeChange(nullptr);
}

// ---- the dialogs ----

void TDetAccBaseDlg::build(bool grouped) {
  // The pages have to be begun first, because the two frames are embedded in the ts_Content and
  // ts_Range sheets; endPages then takes the finished frames.
  beginPages(grouped ? SDetTransAccTitle : SDetAccTitle, "تفصيلي و حسابها");
  ContentFrame = embed<TDetAccContentFrame>(this, ts_Content, "ContentFrame");
  RangeFrame = embed<TDBal4RangeFrame>(this, ts_Range, "RangeFrame");
  endPages(ContentFrame, RangeFrame, grouped, true);
}

void TDetAccDlg::AfterConstruction() {
  TDetAccBaseDlg::AfterConstruction();
  build(false);
}

void TDetTransAccDlg::AfterConstruction() {
  TDetAccBaseDlg::AfterConstruction();
  build(true);
}
