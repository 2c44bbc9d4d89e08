/*
 * Shows how a receipt and payment entity stands by due date, on the screen and in print. The work
 * has two ranges that must not be mixed up: the voucher choice, kept in ArtParams, and the
 * due-date range, kept in the report's parameters beside it. Callers enter through the frame's
 * static methods, which check the right, create the frame and fill both in before the run; a
 * voucher choice brought from another report passes through takeCallersChoice. The dialogs then
 * load, check and save the same parameters through their due-date controls.
 */
#include "treasury/receipts/ui/CFCAPDueDateLedger.h"

#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "treasury/receipts/ui/CFCAPTransMDRepsDD_DM.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

// The print template registers under the date summary's template class, not under a due-date one;
// its dialog therefore receives the general parameter type and has to cast it.
VIVUR_DEFINE_CLASS(TCFCAPDueDateLedgerCDSFrame, TDueDateLedgerCDSFrame, nullptr,
                   [](TClassBuilder<TCFCAPDueDateLedgerCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDueDateLedgerContentFrame, TCFCAPPeriodContentFrame, nullptr,
                   [](TClassBuilder<TCFCAPDueDateLedgerContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDueDateLedgerDlg, TCFCAPPeriodReportDlg, nullptr,
                   [](TClassBuilder<TCFCAPDueDateLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDueDateLedgerPrnContentFrame, TCFCAPPrnRangeFrame, nullptr,
                   [](TClassBuilder<TCFCAPDueDateLedgerPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDueDateLedgerPrnDlg, TCFCAPPeriodPrnDlg, nullptr,
                   [](TClassBuilder<TCFCAPDueDateLedgerPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDueDateLedgerPrnTmpl, TDateLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TCFCAPDueDateLedgerPrnTmpl>&) {})

namespace {

constexpr int CFCAPDueDateLedgerImage = 29;

// Gives the dialog the due-date parameters of the report that runs it. A null component fails the
// cast just as another report's frame does, and the exception stops the dialog from working on
// foreign parameters.
TDueDateLedgerParams& cfcapDueParamsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TCFCAPDueDateLedgerCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the entity due-date status dialog is not run by its report"));
  return f->DueParams();
}

// Runs as an argument of the template's base constructor, so an exception from a refused right
// prevents the template from being built. C++ does not fix the order of the arguments, so the
// others must not count on this check having run.
TDataSetDef* cfcapDueRowsWithRights() {
  transmdreps::app().RequireRight(FacCFCAPDueDateLedger);
  transmdreps::app().RequireRight(FacPrintDueDateLedgers);
  return RequireCFCAPTransMDRepsDD().dsd_DueLedger;
}

}  // namespace

// ---- parameters ----

TCFCAPDueDateLedgerParams::TCFCAPDueDateLedgerParams()
    : TDueDateLedgerParams(false, RequireCFCAPTransMDRepsDD().dd_CFCAPDueDateLedger,
                           RequireCFCAPTransMDRepsDD().dsd_DueLedger, CFCAPDueDateLedgerImage,
                           CFCAPDueDateLedgerFormKind) {
  // Both the frame and the print template make this class, so one setting here serves the two.
  MstFilter()->Kind = AccPacksFilterKind;
}

std::unique_ptr<TBaseMstParams> TCFCAPDueDateLedgerParams::CreateMstParams() {
  return std::make_unique<TMstCFCAPParams>();
}

// The day totals by due date, as against the period rows of dsd_DueLedger given to the
// constructor.
TDataSetDef* TCFCAPDueDateLedgerParams::LedgerDataSetDef() const {
  return RequireCFCAPTransMDRepsDD().dsd_DayDueLedger;
}

// ---- the screen ----

TCFCAPDueDateLedgerCDSFrame::TCFCAPDueDateLedgerCDSFrame()
    : TDueDateLedgerCDSFrame(std::make_unique<TCFCAPDueDateLedgerParams>()) {}

void TCFCAPDueDateLedgerCDSFrame::DoCreate() {
  TDueDateLedgerCDSFrame::DoCreate();
  SetCFCAPStepHints(this);
  // In a design instance the caption stays as it was.
  if (!DesignInstance)
    SetCaption(u(SCFCAPDueDateLedgerCaption));
}

// The dialog made here accepts this frame class alone: cfcapDueParamsOf casts the report back to
// it. A new frame class needs a dialog of its own.
TReportDlg* TCFCAPDueDateLedgerCDSFrame::CreateReportDlg() { return Create<TCFCAPDueDateLedgerDlg>(nullptr); }

TPrnTemplate* TCFCAPDueDateLedgerCDSFrame::CreatePrnTemplate() { return Create<TCFCAPDueDateLedgerPrnTmpl>(nullptr); }

TZpdPrintDlg* TCFCAPDueDateLedgerCDSFrame::CreatePrnDlg() { return Create<TCFCAPDueDateLedgerPrnDlg>(nullptr); }

// Account and detail come from the entity row the user stands on, since the rows here are entities
// and not accounts.
int TCFCAPDueDateLedgerCDSFrame::GetCurrentAccKey() { return CFCAPCurrentAccKey(DynCDS.get()); }

int TCFCAPDueDateLedgerCDSFrame::GetCurrentDetKey() { return CFCAPCurrentDetKey(DynCDS.get()); }

// Skips any message handling of the due-date frame in between and goes directly to
// TBaseTransMDRepCDSFrame.
void TCFCAPDueDateLedgerCDSFrame::WndProc(TMessage& message) { TBaseTransMDRepCDSFrame::WndProc(message); }

void TCFCAPDueDateLedgerCDSFrame::ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) {
  // With no entity on the current row the key is not positive and the drill-down does nothing.
  // Otherwise the period and the lines filter go along, so the list covers the row the user came
  // from.
  const int key = transmdreps::currentInt(DynCDS.get(), "cfcap_Key");
  if (key > 0)
    TCFCAPTransCDSFrame::ShowForAccPack(key, &period, -1, Floating, filter);
}

QString TCFCAPDueDateLedgerCDSFrame::MasterName() { return CFCAPCurrentName(DynCDS.get()); }

namespace {

// A caller's voucher choice keeps the report's own reading of the lines:
// the due dates are carried by the partial lines of summary lines.
void takeCallersChoice(TDueDateLedgerParams& p, const TArtParams* artParams) {
  // Without a choice from the caller the parameters stay wholly as the report set them, these two
  // flags included.
  if (!artParams)
    return;
  // The copy has to come before the two flags, as it would otherwise overwrite them. A caller
  // whose OpeningSpecial and Untotalize are both false ends with both true here, and the rest of
  // its choice is kept.
  p.ArtParams().Assign(*artParams);
  p.ArtParams().OpeningSpecial = true;
  p.ArtParams().Untotalize = true;
}

}  // namespace

TCFCAPDueDateLedgerCDSFrame* TCFCAPDueDateLedgerCDSFrame::ShowForAccPack(int accPackKey, const TArtParams* artParams) {
  transmdreps::app().RequireRight(FacCFCAPDueDateLedger);
  return transmdreps::runFrame(
      Create<TCFCAPDueDateLedgerCDSFrame>(),
      [&](TCFCAPDueDateLedgerCDSFrame* f) {
        // No positive key means the user picks the entity in the dialog; the caller's voucher
        // choice below is taken in either case.
        if (accPackKey > 0)
          SetCFCAPMaster(f->DueParams(), accPackKey);
        takeCallersChoice(f->DueParams(), artParams);
      },
      true, false);
}

// Opens the report at once for a known entity and a given range of due dates. The key is not
// tested here, so it must be a real one.
TCFCAPDueDateLedgerCDSFrame* TCFCAPDueDateLedgerCDSFrame::ShowForAccPackInRange(
    int accPackKey, const TArtParams* artParams, TDateTime stDueDate, TDateTime endDueDate,
    const TFilterDef* linesFilter, bool floating) {
  transmdreps::app().RequireRight(FacCFCAPDueDateLedger);
  return transmdreps::runFrame(
      Create<TCFCAPDueDateLedgerCDSFrame>(),
      [&](TCFCAPDueDateLedgerCDSFrame* f) {
        TDueDateLedgerParams& p = f->DueParams();
        SetCFCAPMaster(p, accPackKey);
        // The due dates are fields of the report's parameters outside ArtParams, so taking the
        // caller's voucher choice afterwards does not touch them.
        p.StDueDate = stDueDate;
        p.EndDueDate = endDueDate;
        takeCallersChoice(p, artParams);
        // Null keeps the report's own lines filter.
        if (linesFilter)
          p.DetFilter()->Assign(linesFilter);
      },
      false, floating);
}

// ---- the dialog ----

void TCFCAPDueDateLedgerContentFrame::AfterConstruction() {
  // The due-date choices take the space from 44 to 240, which is 196 units against the 132 of the
  // date summary; the offset of the form choice has to follow their height.
  TCFCAPPeriodContentFrame::AfterConstruction();
  buildCode("خلاصه عمليات نهاد - كد");
  Due.Build(this, this, 44);
  buildForm(240);
}

// What reportCreated changes is left to the code and form controls; the due-date choices load the
// same way in both cases.
void TCFCAPDueDateLedgerContentFrame::Load(TDueDateLedgerParams& p, bool reportCreated) {
  loadCodeAndForm(p, reportCreated);
  Due.Load(p);
}

// Goes down the page in the order the controls stand, so the first refusal is for the topmost
// wrong entry.
void TCFCAPDueDateLedgerContentFrame::Check() {
  checkCode();
  Due.Check();
  checkForm();
}

void TCFCAPDueDateLedgerContentFrame::Save(TDueDateLedgerParams& p, bool reportCreated) const {
  saveCodeAndForm(p, reportCreated);
  Due.Save(p);
}

void TCFCAPDueDateLedgerDlg::AfterConstruction() {
  TCFCAPPeriodReportDlg::AfterConstruction();
  // The lambda fills ContentFrame while the pages are built; CheckParams and the load and save
  // methods use the pointer without a test and so need this to have run.
  buildPages(SCFCAPDueDateLedgerCaption, [this](TTabSheet* sheet) {
    return ContentFrame = transmdreps::embed<TCFCAPDueDateLedgerContentFrame>(this, sheet, "ContentFrame");
  });
}

void TCFCAPDueDateLedgerDlg::CheckParams() {
  TReportDlg::CheckParams();
  // The contents are checked before the range, and nothing is stored until ControlsToParams.
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TCFCAPDueDateLedgerDlg::ParamsToControls(TComponent* reportFrame) {
  TDueDateLedgerParams& p = cfcapDueParamsOf(reportFrame);
  ContentFrame->Load(p, ReportCreated);
  loadRangeAndFilter(p);
}

void TCFCAPDueDateLedgerDlg::ControlsToParams(TComponent* reportFrame) {
  TDueDateLedgerParams& p = cfcapDueParamsOf(reportFrame);
  ContentFrame->Save(p, ReportCreated);
  // The range goes into ArtParams, as it limits vouchers; the due-date range was saved with the
  // contents above.
  RangeFrame->SaveRange(p.ArtParams());
}

// ---- the print dialog ----

void TCFCAPDueDateLedgerPrnContentFrame::AfterConstruction() {
  TCFCAPPrnRangeFrame::AfterConstruction();
  // Placed from the height buildRange returns and not at a fixed offset, so the due-date choices
  // move along with the range controls.
  const int top = buildRange(false);
  Due.Build(this, this, top + 6);
}

void TCFCAPDueDateLedgerPrnDlg::AfterConstruction() {
  TCFCAPPeriodPrnDlg::AfterConstruction();
  buildPages(SCFCAPDueDateLedgerPrnCaption, [this](TTabSheet* sheet) {
    return ContentFrame = transmdreps::embed<TCFCAPDueDateLedgerPrnContentFrame>(this, sheet, "ContentFrame");
  });
}

// The casts in loadChoices and saveChoices rest on this test: a template that passes it makes its
// parameters as TCFCAPDueDateLedgerParams.
TDateLedgerMDRepPrnTmpl* TCFCAPDueDateLedgerPrnDlg::templateOf(IZpdPrintTarget* tpl) const {
  return dynamic_cast<TCFCAPDueDateLedgerPrnTmpl*>(tpl);
}

// The print's parameters are the due-date status's (templateOf).
void TCFCAPDueDateLedgerPrnDlg::loadChoices(TDateLedgerMDRepParams& p) {
  // A static cast checks nothing at run time. If CreateParams of the template made another type of
  // parameters, this would read fields that are not there.
  ContentFrame->Due.Load(static_cast<TDueDateLedgerParams&>(p));
}

void TCFCAPDueDateLedgerPrnDlg::checkChoices() { ContentFrame->Due.Check(); }

void TCFCAPDueDateLedgerPrnDlg::saveChoices(TDateLedgerMDRepParams& p) {
  // Needs the same parameter type as loadChoices; the choices are written into the print's
  // parameters and not into the screen report's.
  ContentFrame->Due.Save(static_cast<TDueDateLedgerParams&>(p));
}

// ---- the print ----

TCFCAPDueDateLedgerPrnTmpl::TCFCAPDueDateLedgerPrnTmpl(TComponent* owner)
    : TDateLedgerMDRepPrnTmpl(owner, false, CFCAPDueDateLedgerFormKind, cfcapDueRowsWithRights(),
                              RequireCFCAPTransMDRepsDD().dd_CFCAPDueDateLedger) {
  // The call picks the overload without arguments. It stands in this constructor because the base
  // one cannot reach an override of this class.
  Params = CreateParams();
}

// The design needs the row definition alone, so no right is asked and Params is not filled here.
TCFCAPDueDateLedgerPrnTmpl::TCFCAPDueDateLedgerPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TDateLedgerMDRepPrnTmpl(owner, false, RequireCFCAPTransMDRepsDD().dsd_DueLedger, dataDef) {}

void TCFCAPDueDateLedgerPrnTmpl::CreateParams(TDataDef* dataDef) {
  // Named again for a template that is set up from a data definition, before the base builds on
  // it.
  LinesDataSetDef = RequireCFCAPTransMDRepsDD().dsd_DueLedger;
  transmdreps::app().CheckRight(FacCFCAPDueDateLedger);
  transmdreps::app().CheckRight(FacPrintDueDateLedgers);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

// The same class as the screen's, so print and screen share the entity filter kind and the day
// totals.
std::unique_ptr<TBaseTransMDRepParams> TCFCAPDueDateLedgerPrnTmpl::CreateParams() {
  return std::make_unique<TCFCAPDueDateLedgerParams>();
}

void TCFCAPDueDateLedgerPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  // The entity's name can be bound once the base has a data set and a definition is given; a null
  // definition ends the work after the base call.
  if (DynCDS && dataDef)
    transmdreps::bindPrint(this, "cfcap_Name");
}
