/*
 * Supplies the print side of the detail-by-accounts breakdown: the content page for a range of
 * details, the templates that finish the fetched rows, and the print dialogs. One family record
 * describes the totals and the grouped print and is passed to templates and dialogs alike. A
 * report frame picks the template or dialog by its Grouped flag and prepares the template from its
 * own parameters. Once the data is open, afterOpen works out the remainders or the totals of the
 * printed details.
 */
#include "accounting/breakdowns/ui/DetAccPrn.h"

#include "accounting/breakdowns/ui/AccDetNContent_p.h"
#include "accounting/breakdowns/ui/BreakdownFamilyPrn_p.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/WaitForm.h"

using namespace accdetn;

VIVUR_DEFINE_CLASS(TDetAccPrnContentFrame, TBreakdownPrnContentFrame, CreatableFactory<TDetAccPrnContentFrame>(),
                   [](TClassBuilder<TDetAccPrnContentFrame>& b) {
                     b.Method("cb_MstModeChange", &TDetAccPrnContentFrame::cb_MstModeChange);
                     b.Method("cb_AccModeChange", &TDetAccPrnContentFrame::cb_AccModeChange);
                   })
VIVUR_DEFINE_CLASS(TDetAccBasePrnTmpl, TBreakdownPrnTmpl, nullptr, [](TClassBuilder<TDetAccBasePrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetAccPrnTmpl, TDetAccBasePrnTmpl, nullptr, [](TClassBuilder<TDetAccPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetTransAccPrnTmpl, TDetAccBasePrnTmpl, nullptr, [](TClassBuilder<TDetTransAccPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetAccBasePrnDlg, TBreakdownPrnDlg, nullptr, [](TClassBuilder<TDetAccBasePrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetAccPrnDlg, TDetAccBasePrnDlg, CreatableFactory<TDetAccPrnDlg>(),
                   [](TClassBuilder<TDetAccPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransAccPrnDlg, TDetAccBasePrnDlg, CreatableFactory<TDetTransAccPrnDlg>(),
                   [](TClassBuilder<TDetTransAccPrnDlg>&) {})

namespace {

// Each braced pair is totals first, grouped second: kinds 147 and 154, definitions 123 and 130,
// then the titles and the names of the parts. Swapping one pair alone would mix the two prints.
const TBreakdownPrnFamily kDetAccFamily = {TBreakdownSubject::Detail,
                                           {DetAccKind, DetTransAccKind},
                                           {DetAccDDId, DetTransAccDDId},
                                           FacDetAccBreakdown,
                                           DetAccDataDef,
                                           DetAccLinesDef,
                                           {SDetAccPrnTitle, SDetTransAccPrnTitle},
                                           "تفصيلي و حسابها",
                                           "تفصيليها",
                                           true,
                                           {"تفصيليها", "تفصيليها"},
                                           {"حسابهاي هر تفصيلي", "ريز عمليات"}};

}  // namespace

// ---- the content page ----

void TDetAccPrnContentFrame::AfterConstruction() {
  TBreakdownPrnContentFrame::AfterConstruction();
  // The base places the controls for the range of details and returns them; they are copied into
  // this page's own fields so that they can be reached by name.
  const TMasterControls m = placeMaster(false);
  lbl_StCode = m.StLabel;
  edt_StCode = m.StCode;
  lbl_EndCode = m.EndLabel;
  edt_EndCode = m.EndCode;
  lbl_MstMode = m.ModeLabel;
  cb_MstMode = m.Mode;
  lbl_MstLevel = m.LevelLabel;
  edt_MstLevel = m.Level;
  cb_MstIPL = m.IPL;
  cb_HideEmptyDets = m.HideEmpty;
  // The account block starts at a fixed 256 and steps down to the level at 288, its upper levels
  // at 318 and the zero rows at 348. It does not follow the height of the block above, so a taller
  // one needs this number raised.
  int top = 256;
  lbl_AccMode = label(this, this, "lbl_AccMode", "اخذ سرجمع", top);
  cb_AccMode = choices(this, this, "cb_AccMode", top, 300);
  // The position of an item is the value stored in Lvl.Mode, and position 2 alone enables the
  // level controls, so new items may not be put in between.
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
}

void TDetAccPrnContentFrame::cb_AccModeChange(TObject*) {
  const bool byLevel = cb_AccMode->ItemIndex() == 2;
  for (TControl* c : std::initializer_list<TControl*>{lbl_AccLevel, edt_AccLevel, cb_AccIPL})
    c->SetEnabled(byLevel);
}

void TDetAccPrnContentFrame::CheckParams() const {
  checkLevel();
  // Checked whatever the account mode is, so the box must hold a level from 1 to kMaxLevel even
  // when it is disabled.
  const int level = edt_AccLevel->GetAsInteger();
  if (level < 1 || level > kMaxLevel)
    fail(u(SBreakdownBadLevel));
  checkRange();
}

void TDetAccPrnContentFrame::ControlsToParams(TMstAccDefRec& mst, TAccLevelDefRec& lvl) const {
  masterToParams(mst);
  // An empty selection (-1) is stored as mode 0 and not wrapped to 255 by the cast.
  lvl.Mode = uint8_t(std::max(0, cb_AccMode->ItemIndex()));
  lvl.Level = edt_AccLevel->GetAsInteger();
  lvl.WithUpperLeaves = cb_AccIPL->Checked();
  lvl.HideZeroRem = !Grouped && cb_NoZeroRem->Checked();
}

void TDetAccPrnContentFrame::ParamsToControls(const TMstAccDefRec& mst, const TAccLevelDefRec& lvl) {
  paramsToMaster(mst);
  cb_AccMode->SetItemIndex(std::clamp(int(lvl.Mode), 0, 2));
  edt_AccLevel->SetAsInteger(lvl.Level);
  cb_AccIPL->SetChecked(lvl.WithUpperLeaves);
  // The page serves both prints; the grouped one has no zero-remainder choice, so the box is
  // cleared and locked and the mode label speaks of grouping.
  if (Grouped) {
    cb_NoZeroRem->SetChecked(false);
    cb_NoZeroRem->SetEnabled(false);
    lbl_AccMode->SetCaption(u("گروه بندي"));
  } else {
    cb_NoZeroRem->SetChecked(lvl.HideZeroRem);
  }
  // Brings the level controls in line with the mode just loaded.
  cb_AccModeChange(nullptr);
}

// ---- the templates ----

TDetAccBasePrnTmpl::TDetAccBasePrnTmpl(TComponent* owner, bool grouped)
    : TBreakdownFamilyPrnTmpl(owner, kDetAccFamily, grouped) {}

TDetAccBasePrnTmpl::TDetAccBasePrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped)
    : TBreakdownFamilyPrnTmpl(owner, dataDef, kDetAccFamily, grouped) {}

void TDetAccBasePrnTmpl::afterOpen(TClientDataSet* master, TClientDataSet* lines) {
  TDetAccParams& p = *Params;
  if (Grouped) {
    // The grouped print gets its remainders in one call over both datasets and leaves here, so
    // neither the totals pass nor the order below applies to it.
    CalcGroupedPrintRemainders(WaitForm, master, lines, true, false);
    return;
  }
  // CalcDetAccTotals is called with the master standing on each detail in turn: three details make
  // three calls, an empty master none. The loop leaves the master at its end.
  for (master->First(); !master->Eof(); master->Next())
    CalcDetAccTotals(WaitForm, master, lines);
  // Set once after all details have their totals, in the same sequence as
  // TDetAccCDSFrame::afterOpen uses on the screen.
  SetAccBreakdownOrderBy(p.AccSort(), LinesDef, lines, p.TransMask, p.AccMask);
}

QString TDetAccBasePrnTmpl::reportTitle() const { return u(Grouped ? SDetTransAccReportTitle : SDetAccReportTitle); }

// ---- the frames' print ----

TPrnTemplate* TDetAccBaseCDSFrame::CreatePrnTemplate() {
  // The template arguments are the totals class, then the grouped class, chosen by the flag.
  return CreateBreakdownPrn<TPrnTemplate, TDetAccPrnTmpl, TDetTransAccPrnTmpl>(GetParams().Grouped);
}

void TDetAccBaseCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // Both templates descend from TDetAccBasePrnTmpl, so one preparation serves either kind.
  PrepareBreakdownPrnTemplate<TDetAccBasePrnTmpl>(tmpl, GetParams());
}

TZpdPrintDlg* TDetAccBaseCDSFrame::CreatePrnDlg() {
  return CreateBreakdownPrn<TZpdPrintDlg, TDetAccPrnDlg, TDetTransAccPrnDlg>(GetParams().Grouped);
}

// ---- the print dialogs ----

template class TBreakdownFamilyPrnDlg<TDetAccPrnContentFrame, TDBal4RangeFrame, TDetAccParams>;

// Takes the same family record as the templates, so dialog and print agree on kinds, definitions
// and titles.
TDetAccBasePrnDlg::TDetAccBasePrnDlg(TComponent* owner, bool grouped) : TBreakdownFamilyPrnDlg(owner, kDetAccFamily, grouped) {}
