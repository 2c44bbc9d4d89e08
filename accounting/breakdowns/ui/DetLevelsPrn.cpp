/*
 * Prints the four reports: content pages for a range of masters, templates that compute the
 * remainders, and the dialogs that edit a template's choices. A frame creates the template for its
 * master and form, and PreparePrnTemplate copies the frame's choices into it. The dialog then
 * moves those choices to its content page with paramsToContent and back with contentToParams. Once
 * the data is open, afterOpen fills in the remainders. Subject and Grouped select the definitions,
 * kinds and titles throughout, so they have to agree between frame, template and dialog.
 */
#include "accounting/breakdowns/ui/DetLevelsPrn.h"

#include "accounting/breakdowns/ui/DetLevelsContent_p.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/WaitForm.h"

using namespace detlevels;

VIVUR_DEFINE_CLASS(TDetLevelsPrnContentFrame, TBreakdownPrnContentFrame, nullptr,
                   [](TClassBuilder<TDetLevelsPrnContentFrame>& b) {
                     b.Method("cb_DetModeChange", &TDetLevelsPrnContentFrame::cb_DetModeChange);
                   })
VIVUR_DEFINE_CLASS(TAccDetPrnContentFrame, TDetLevelsPrnContentFrame, CreatableFactory<TAccDetPrnContentFrame>(),
                   [](TClassBuilder<TAccDetPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDetPrnContentFrame, TDetLevelsPrnContentFrame, CreatableFactory<TDetDetPrnContentFrame>(),
                   [](TClassBuilder<TDetDetPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetLevelsPrnTmpl, TBreakdownPrnTmpl, nullptr, [](TClassBuilder<TDetLevelsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccDetPrnTmpl, TDetLevelsPrnTmpl, nullptr, [](TClassBuilder<TAccDetPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccTransDetPrnTmpl, TDetLevelsPrnTmpl, nullptr, [](TClassBuilder<TAccTransDetPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetDetPrnTmpl, TDetLevelsPrnTmpl, nullptr, [](TClassBuilder<TDetDetPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetTransDetPrnTmpl, TDetLevelsPrnTmpl, nullptr, [](TClassBuilder<TDetTransDetPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetLevelsPrnDlg, TBreakdownPrnDlg, nullptr, [](TClassBuilder<TDetLevelsPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDetPrnDlg, TDetLevelsPrnDlg, CreatableFactory<TAccDetPrnDlg>(), [](TClassBuilder<TAccDetPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransDetPrnDlg, TDetLevelsPrnDlg, CreatableFactory<TAccTransDetPrnDlg>(),
                   [](TClassBuilder<TAccTransDetPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDetPrnDlg, TDetLevelsPrnDlg, CreatableFactory<TDetDetPrnDlg>(), [](TClassBuilder<TDetDetPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransDetPrnDlg, TDetLevelsPrnDlg, CreatableFactory<TDetTransDetPrnDlg>(),
                   [](TClassBuilder<TDetTransDetPrnDlg>&) {})

namespace {

bool dlpIsAccount(TBreakdownSubject s) { return s == TBreakdownSubject::Account; }

// Gathers what the base template needs to know about one of the four reports. For example, a
// grouped account print gets kind 152 and definition 128, a detail print with totals gets 149 and
// 125. The facility depends on the master alone.
TBreakdownPrnTmpl::TKind kindOf(TBreakdownSubject subject, bool grouped) {
  TBreakdownPrnTmpl::TKind k;
  k.Grouped = grouped;
  k.Subject = subject;
  const bool acc = dlpIsAccount(subject);
  k.Kind = acc ? (grouped ? AccTransDetKind : AccDetKind) : (grouped ? DetTransDetKind : DetDetKind);
  k.DDId = acc ? (grouped ? AccTransDetDDId : AccDetDDId) : (grouped ? DetTransDetDDId : DetDetDDId);
  k.Facility = acc ? FacAccLevelsBreakdown : FacDetLevelsBreakdown;
  if (acc) {
    // The definitions are looked up only when these are called, so building the record does not
    // need the data modules; a module not made by then raises in familyOf. The subject is written
    // out in each branch, so the lambdas capture nothing.
    k.DataDef = [](bool g) { return DetLevelsDataDef(TBreakdownSubject::Account, g); };
    k.LinesDef = [](bool g) { return DetLevelsLinesDef(TBreakdownSubject::Account, g); };
  } else {
    k.DataDef = [](bool g) { return DetLevelsDataDef(TBreakdownSubject::Detail, g); };
    k.LinesDef = [](bool g) { return DetLevelsLinesDef(TBreakdownSubject::Detail, g); };
  }
  return k;
}

}  // namespace

// ---- the content pages ----

TBreakdownPrnContentFrame::TMasterControls TDetLevelsPrnContentFrame::placeAll(bool accounts) {
  // Kept because CheckParams places the level check differently for the two masters.
  accounts_ = accounts;
  const TMasterControls m = placeMaster(accounts);
  // The breakdown controls start at a fixed 256, below the masters' part; no form follows them, so
  // the returned height is dropped.
  PlaceLevelControls(this, 256);
  return m;
}

void TDetLevelsPrnContentFrame::cb_DetModeChange(TObject*) { accdetn::DetModeChanged(this); }

void TDetLevelsPrnContentFrame::CheckParams() const {
  // checkLevel runs once for either master, before the ticks for details and after them for
  // accounts; only the first message shown changes.
  if (!accounts_)
    checkLevel();
  CheckTicks(this);
  if (accounts_)
    checkLevel();
  accdetn::CheckDetailControls(this);
  checkRange();
}

void TDetLevelsPrnContentFrame::ControlsToParams(TDetLevelsParams& p) const {
  masterToParams(p.Mst);
  detlevels::ControlsToLevels(this, p.Lvl, p.LevelCodes, p.LevelCaption);
}

void TDetLevelsPrnContentFrame::ParamsToControls(const TDetLevelsParams& p) {
  paramsToMaster(p.Mst);
  detlevels::LevelsToControls(this, p.Lvl, p.LevelCodes);
}

void TAccDetPrnContentFrame::AfterConstruction() {
  TDetLevelsPrnContentFrame::AfterConstruction();
  // placeAll returns the shared master controls under neutral names; the fields below point at
  // those same controls and are null until this has run.
  const TMasterControls m = placeAll(true);
  edt_StAccCode = m.StCode;
  edt_EndAccCode = m.EndCode;
  cb_AccMode = m.Mode;
  edt_AccLevel = m.Level;
  cb_AccIPL = m.IPL;
  cb_HideEmptyAccs = m.HideEmpty;
}

void TDetDetPrnContentFrame::AfterConstruction() {
  TDetLevelsPrnContentFrame::AfterConstruction();
  const TMasterControls m = placeAll(false);
  edt_StCode = m.StCode;
  edt_EndCode = m.EndCode;
  cb_MstMode = m.Mode;
  edt_MstLevel = m.Level;
  cb_MstIPL = m.IPL;
  cb_HideEmptyDets = m.HideEmpty;
}

// ---- the templates ----

TDetLevelsPrnTmpl::TDetLevelsPrnTmpl(TComponent* owner, TBreakdownSubject subject, bool grouped)
    : TBreakdownPrnTmpl(owner, kindOf(subject, grouped)) {
  // Called here and not from the base constructor: makeParams is virtual and would not reach this
  // class from there. Params would also be set back to null by its own initializer, which runs
  // after the base is constructed.
  CreateParams(nullptr);
}

// Without CreateParams no choices are made, so Params stays null and PreparePrnTemplate passes
// such a template by.
TDetLevelsPrnTmpl::TDetLevelsPrnTmpl(TComponent* owner, TDataDef* dataDef, TBreakdownSubject subject, bool grouped)
    : TBreakdownPrnTmpl(owner, dataDef, kindOf(subject, grouped)) {}

std::unique_ptr<TBreakdownParams> TDetLevelsPrnTmpl::makeParams() {
  auto p = std::make_unique<TDetLevelsParams>(Kind.Subject, Grouped);
  // Params is a typed view of the record whose ownership goes to the caller with the return; it
  // must not be deleted through this pointer.
  Params = p.get();
  return p;
}

void TDetLevelsPrnTmpl::afterOpen(TClientDataSet* master, TClientDataSet* lines) {
  const bool detMaster = !dlpIsAccount(Kind.Subject);
  if (Grouped) {
    // The grouped form is handled by one call for all masters and returns before the loop and the
    // ordering below, which belong to the totals.
    nameNoDetailGroups(master, lines, 0);
    CalcGroupedPrintRemainders(WaitForm, master, lines, detMaster, true);
    return;
  }
  // The totals are computed one master at a time, with the cursor on the master in question. With
  // no masters the loop is skipped and the order below is still set.
  for (master->First(); !master->Eof(); master->Next())
    if (detMaster)
      CalcDetBreakdownRemainders(WaitForm, master, lines);
    else
      CalcAccBreakdownRemainders(WaitForm, master, lines);
  // Set once for the lines as a whole, after the last master's remainders, with the same masks the
  // report's tags use.
  SetBreakdownOrderBy(Params->ItemSort(), LinesDef, lines, Params->TransMask, Params->AccMask);
}

QString TDetLevelsPrnTmpl::reportTitle() const {
  const bool acc = dlpIsAccount(Kind.Subject);
  return u(acc ? (Grouped ? SAccTransDetPrnTitle : SAccDetPrnTitle)
               : (Grouped ? SDetTransDetPrnTitle : SDetDetPrnTitle));
}

// ---- the frames' print ----

TPrnTemplate* TDetLevelsBaseCDSFrame::CreatePrnTemplate() {
  const TDetLevelsParams& p = GetParams();
  // The two template classes have no common pointer type for the conditional, so one side is cast
  // to the base and the other converts to it.
  if (dlpIsAccount(p.Subject))
    return p.Grouped ? static_cast<TPrnTemplate*>(Create<TAccTransDetPrnTmpl>(nullptr))
                     : Create<TAccDetPrnTmpl>(nullptr);
  return p.Grouped ? static_cast<TPrnTemplate*>(Create<TDetTransDetPrnTmpl>(nullptr)) : Create<TDetDetPrnTmpl>(nullptr);
}

void TDetLevelsBaseCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another family, or one made for design only, is left as it is without a message.
  if (auto* t = dynamic_cast<TDetLevelsPrnTmpl*>(tmpl); t && t->Params)
    t->Params->AssignChoices(GetParams());
}

TZpdPrintDlg* TDetLevelsBaseCDSFrame::CreatePrnDlg() {
  const TDetLevelsParams& p = GetParams();
  if (dlpIsAccount(p.Subject))
    return p.Grouped ? static_cast<TZpdPrintDlg*>(Create<TAccTransDetPrnDlg>(nullptr))
                     : Create<TAccDetPrnDlg>(nullptr);
  return p.Grouped ? static_cast<TZpdPrintDlg*>(Create<TDetTransDetPrnDlg>(nullptr)) : Create<TDetDetPrnDlg>(nullptr);
}

// ---- the print dialogs ----

void TDetLevelsPrnDlg::build(TBreakdownSubject subject, bool grouped) {
  if (dlpIsAccount(subject)) {
    beginPages(grouped ? SAccTransDetPrnTitle : SAccDetPrnTitle, "حساب و تفصيليها");
    ContentFrame = embed<TAccDetPrnContentFrame>(this, ts_Content, "ContentFrame");
    RangeFrame = embed<TBal4RangeFrame>(this, ts_Range, "RangeFrame");
    endPages(ContentFrame, RangeFrame, grouped, false, "حسابها");
    return;
  }
  beginPages(grouped ? SDetTransDetPrnTitle : SDetDetPrnTitle, "تفصيليها");
  ContentFrame = embed<TDetDetPrnContentFrame>(this, ts_Content, "ContentFrame");
  // RangeFrame is declared as TBal4RangeFrame, so code using it sees only that part of the detail
  // master's range frame.
  RangeFrame = embed<TDBal4RangeFrame>(this, ts_Range, "RangeFrame");
  endPages(ContentFrame, RangeFrame, grouped, false, "تفصيليهاي موضوع");
}

void TAccDetPrnDlg::AfterConstruction() {
  TDetLevelsPrnDlg::AfterConstruction();
  build(TBreakdownSubject::Account, false);
}

void TAccTransDetPrnDlg::AfterConstruction() {
  TDetLevelsPrnDlg::AfterConstruction();
  build(TBreakdownSubject::Account, true);
}

void TDetDetPrnDlg::AfterConstruction() {
  TDetLevelsPrnDlg::AfterConstruction();
  build(TBreakdownSubject::Detail, false);
}

void TDetTransDetPrnDlg::AfterConstruction() {
  TDetLevelsPrnDlg::AfterConstruction();
  build(TBreakdownSubject::Detail, true);
}

void TDetLevelsPrnDlg::paramsToContent(TBreakdownParams& p) {
  // The reference cast raises std::bad_cast for another report's record; the records made by
  // makeParams are of the right type.
  ContentFrame->ParamsToControls(dynamic_cast<TDetLevelsParams&>(p));
}

void TDetLevelsPrnDlg::contentToParams(TBreakdownParams& p) {
  ContentFrame->ControlsToParams(dynamic_cast<TDetLevelsParams&>(p));
}

void TDetLevelsPrnDlg::checkContent() { ContentFrame->CheckParams(); }
