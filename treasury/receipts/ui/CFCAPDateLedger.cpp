/*
 * Fits the shared date-period summary to receipt and payment entities, for one entity on the
 * screen and for a code range in print. The frame holds the report's parameters; its dialog finds
 * them through the frame, loads its controls from them and saves back into them, while the print
 * template makes a parameter object of the same class for itself. The static entries of the frame
 * ask for the right first, then create the frame and set the entity before the report runs. From a
 * period row the user goes on to the entity's operations of those dates.
 */
#include "treasury/receipts/ui/CFCAPDateLedger.h"

#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "treasury/receipts/ui/CFCAPTransMDRepsDD_DM.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

// The base named in each registration is the one the class derives from in the header. The
// builders are empty, so these classes register nothing beyond their base.
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerCDSFrame, TDateLedgerMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TCFCAPDateLedgerCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerContentFrame, TCFCAPPeriodContentFrame, nullptr,
                   [](TClassBuilder<TCFCAPDateLedgerContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerDlg, TCFCAPPeriodReportDlg, nullptr, [](TClassBuilder<TCFCAPDateLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerPrnContentFrame, TCFCAPPrnRangeFrame, nullptr,
                   [](TClassBuilder<TCFCAPDateLedgerPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerPrnDlg, TCFCAPPeriodPrnDlg, nullptr, [](TClassBuilder<TCFCAPDateLedgerPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerPrnTmpl, TDateLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TCFCAPDateLedgerPrnTmpl>&) {})

namespace {

constexpr int CFCAPDateLedgerImage = 28;

// The dialog is handed a plain component and needs the typed parameters behind it. The cast gives
// null for a null pointer as well as for another report's frame, and both end in the exception.
TDateLedgerMDRepParams& cfcapDateParamsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TCFCAPDateLedgerCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the entity summary's dialog is not run by its report"));
  return f->DateParams();
}

// Called while the arguments of the template's base constructor are worked out, so a right refused
// by an exception leaves no template behind.
TDataSetDef* cfcapDateLedgerWithRights() {
  transmdreps::app().RequireRight(FacCFCAPDateLedger);
  transmdreps::app().RequireRight(FacPrintDateLedgers);
  return RequireCFCAPTransMDRepsDD().dsd_Ledger;
}

}  // namespace

// ---- parameters ----

TCFCAPDateLedgerParams::TCFCAPDateLedgerParams()
    : TDateLedgerMDRepParams(false, RequireCFCAPTransMDRepsDD().dd_CFCAPDateLedger,
                             RequireCFCAPTransMDRepsDD().dsd_Ledger, CFCAPDateLedgerImage, CFCAPDateLedgerFormKind) {
  // Set in the constructor, so the screen's parameters and those the print template makes carry
  // the same filter kind.
  MstFilter()->Kind = AccPacksFilterKind;
}

std::unique_ptr<TBaseMstParams> TCFCAPDateLedgerParams::CreateMstParams() {
  return std::make_unique<TMstCFCAPParams>();
}

// The constructor names dsd_Ledger for the period rows; this one gives the day totals from which
// those rows are summed.
TDataSetDef* TCFCAPDateLedgerParams::LedgerDataSetDef() const { return RequireCFCAPTransMDRepsDD().dsd_DayLedger; }

// ---- the screen ----

TCFCAPDateLedgerCDSFrame::TCFCAPDateLedgerCDSFrame()
    : TDateLedgerMDRepCDSFrame(std::make_unique<TCFCAPDateLedgerParams>()) {}

// The base comes first, so the entity's step hints and caption are put over whatever it has set.
void TCFCAPDateLedgerCDSFrame::DoCreate() {
  TDateLedgerMDRepCDSFrame::DoCreate();
  SetCFCAPStepHints(this);
  if (!DesignInstance)
    SetCaption(u(SCFCAPDateLedgerCaption));
}

// Linked after the base has applied the parameters, and again at each apply. The entity's key is
// matched with the column that holds an account's key in the account reports: entity 57 takes the
// rows whose tr_AccKey is 57.
void TCFCAPDateLedgerCDSFrame::ApplyParams() {
  TDateLedgerMDRepCDSFrame::ApplyParams();
  LinkCalculatedRowsTo(linesDef(), QStringLiteral("cfcap_Key"), QStringLiteral("tr_AccKey"));
}

TReportDlg* TCFCAPDateLedgerCDSFrame::CreateReportDlg() { return Create<TCFCAPDateLedgerDlg>(nullptr); }

TPrnTemplate* TCFCAPDateLedgerCDSFrame::CreatePrnTemplate() { return Create<TCFCAPDateLedgerPrnTmpl>(nullptr); }

TZpdPrintDlg* TCFCAPDateLedgerCDSFrame::CreatePrnDlg() { return Create<TCFCAPDateLedgerPrnDlg>(nullptr); }

// The shared frame asks for an account and a detail account; here both are worked out from the
// current entity row.
int TCFCAPDateLedgerCDSFrame::GetCurrentAccKey() { return CFCAPCurrentAccKey(DynCDS.get()); }

int TCFCAPDateLedgerCDSFrame::GetCurrentDetKey() { return CFCAPCurrentDetKey(DynCDS.get()); }

// Goes straight to TBaseTransMDRepCDSFrame, so a message handler in the date summary frame between
// them would not run for this class.
void TCFCAPDateLedgerCDSFrame::WndProc(TMessage& message) { TBaseTransMDRepCDSFrame::WndProc(message); }

void TCFCAPDateLedgerCDSFrame::ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) {
  // Without a positive entity key nothing opens. Floating is passed on, so the operations window
  // opens in the same mode as this report.
  const int key = transmdreps::currentInt(DynCDS.get(), "cfcap_Key");
  if (key > 0)
    TCFCAPTransCDSFrame::ShowForAccPack(key, &period, -1, Floating, filter);
}

QString TCFCAPDateLedgerCDSFrame::MasterName() { return CFCAPCurrentName(DynCDS.get()); }

TCFCAPDateLedgerCDSFrame* TCFCAPDateLedgerCDSFrame::ShowWithDialog(int accPackKey) {
  transmdreps::app().RequireRight(FacCFCAPDateLedger);
  return transmdreps::runFrame(
      Create<TCFCAPDateLedgerCDSFrame>(),
      [accPackKey](TCFCAPDateLedgerCDSFrame* f) {
        // A key of 0 or less, such as -1, leaves the entity to be chosen in the dialog.
        if (accPackKey > 0)
          SetCFCAPMaster(f->DateParams(), accPackKey);
      },
      true, false);
}

// For callers that need no frame back: the frame is handed to the modal run and no pointer is
// returned. The parameters passed beside it belong to that frame, so the reference is good for as
// long as the frame lives.
void TCFCAPDateLedgerCDSFrame::OpenForAccPack(int accPackKey) {
  transmdreps::app().RequireRight(FacCFCAPDateLedger);
  auto* f = Create<TCFCAPDateLedgerCDSFrame>();
  RunCFCAPReportModal(f, f->DateParams(), accPackKey);
}

TCFCAPDateLedgerCDSFrame* TCFCAPDateLedgerCDSFrame::ShowForAccPack(int accPackKey, const TArtParams* artParams,
                                                                   bool floating, const TFilterDef* linesFilter) {
  transmdreps::app().RequireRight(FacCFCAPDateLedger);
  return transmdreps::runFrame(
      Create<TCFCAPDateLedgerCDSFrame>(),
      [&](TCFCAPDateLedgerCDSFrame* frame) {
        // The key is set without a test, unlike in ShowWithDialog, so the caller must name a real
        // entity. The lambda refers to the caller's arguments and so has to run before runFrame
        // returns.
        SetCFCAPMaster(frame->DateParams(), accPackKey);
        // Null keeps the report's own voucher choice; the same holds for the lines filter below.
        if (artParams)
          frame->DateParams().ArtParams().Assign(*artParams);
        if (linesFilter)
          frame->DateParams().DetFilter()->Assign(linesFilter);
      },
      false, floating);
}

// ---- the dialog ----

void TCFCAPDateLedgerContentFrame::AfterConstruction() {
  // The controls are placed by fixed offsets: the period choices start at 44 and the form choice
  // at 176, which leaves them 132 units. A taller block of choices needs the 176 moved down.
  TCFCAPPeriodContentFrame::AfterConstruction();
  buildCode("خلاصه عمليات نهاد - كد");
  Kind.Build(this, this, 44);
  buildForm(176);
}

void TCFCAPDateLedgerContentFrame::Load(TDateLedgerMDRepParams& p, bool reportCreated) {
  loadCodeAndForm(p, reportCreated);
  Kind.Load(p);
}

// The checks return nothing, so a refusal has to leave by an exception, and this order settles
// which one the user meets first.
void TCFCAPDateLedgerContentFrame::Check() {
  checkCode();
  checkForm();
  Kind.Check();
}

void TCFCAPDateLedgerContentFrame::Save(TDateLedgerMDRepParams& p, bool reportCreated) const {
  saveCodeAndForm(p, reportCreated);
  Kind.Save(p);
}

void TCFCAPDateLedgerDlg::AfterConstruction() {
  TCFCAPPeriodReportDlg::AfterConstruction();
  // ContentFrame is null until buildPages runs this lambda. The assignment keeps the typed pointer
  // for the methods below and also returns the frame to the page builder.
  buildPages(SCFCAPDateLedgerCaption, [this](TTabSheet* sheet) {
    return ContentFrame = transmdreps::embed<TCFCAPDateLedgerContentFrame>(this, sheet, "ContentFrame");
  });
}

// Tests the controls without writing to the parameters; the saving is left to ControlsToParams.
void TCFCAPDateLedgerDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TCFCAPDateLedgerDlg::ParamsToControls(TComponent* reportFrame) {
  TDateLedgerMDRepParams& p = cfcapDateParamsOf(reportFrame);
  ContentFrame->Load(p, ReportCreated);
  loadRangeAndFilter(p);
}

// Writes through the reference into the frame's own parameters, not into a copy.
void TCFCAPDateLedgerDlg::ControlsToParams(TComponent* reportFrame) {
  TDateLedgerMDRepParams& p = cfcapDateParamsOf(reportFrame);
  ContentFrame->Save(p, ReportCreated);
  RangeFrame->SaveRange(p.ArtParams());
}

// ---- the print dialog ----

void TCFCAPDateLedgerPrnContentFrame::AfterConstruction() {
  TCFCAPPrnRangeFrame::AfterConstruction();
  // The period choices follow the range controls at a gap of 6: if the range ends at 80, they
  // start at 86.
  const int top = buildRange(false);
  Kind.Build(this, this, top + 6);
}

void TCFCAPDateLedgerPrnDlg::AfterConstruction() {
  TCFCAPPeriodPrnDlg::AfterConstruction();
  buildPages(SCFCAPDateLedgerPrnCaption, [this](TTabSheet* sheet) {
    return ContentFrame = transmdreps::embed<TCFCAPDateLedgerPrnContentFrame>(this, sheet, "ContentFrame");
  });
}

// Gives null for a template of another report, so the choices below are not tied to foreign
// parameters.
TDateLedgerMDRepPrnTmpl* TCFCAPDateLedgerPrnDlg::templateOf(IZpdPrintTarget* tpl) const {
  return dynamic_cast<TCFCAPDateLedgerPrnTmpl*>(tpl);
}

void TCFCAPDateLedgerPrnDlg::loadChoices(TDateLedgerMDRepParams& p) { ContentFrame->Kind.Load(p); }

void TCFCAPDateLedgerPrnDlg::checkChoices() { ContentFrame->Kind.Check(); }

void TCFCAPDateLedgerPrnDlg::saveChoices(TDateLedgerMDRepParams& p) { ContentFrame->Kind.Save(p); }

// ---- the print ----

TCFCAPDateLedgerPrnTmpl::TCFCAPDateLedgerPrnTmpl(TComponent* owner)
    : TDateLedgerMDRepPrnTmpl(owner, false, CFCAPDateLedgerFormKind, cfcapDateLedgerWithRights(),
                              RequireCFCAPTransMDRepsDD().dd_CFCAPDateLedger) {
  // Made here because a virtual call from the base constructor would not reach this class's
  // CreateParams.
  Params = CreateParams();
}

// For the design: asks for no right and makes no parameters here.
TCFCAPDateLedgerPrnTmpl::TCFCAPDateLedgerPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TDateLedgerMDRepPrnTmpl(owner, false, RequireCFCAPTransMDRepsDD().dsd_Ledger, dataDef) {}

// Unlike the overload without arguments, which just makes a parameter object, this one prepares
// the template around a given data definition. The line rows are named before the base goes to
// work.
void TCFCAPDateLedgerPrnTmpl::CreateParams(TDataDef* dataDef) {
  LinesDataSetDef = RequireCFCAPTransMDRepsDD().dsd_Ledger;
  transmdreps::app().CheckRight(FacCFCAPDateLedger);
  transmdreps::app().CheckRight(FacPrintDateLedgers);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TCFCAPDateLedgerPrnTmpl::CreateParams() {
  return std::make_unique<TCFCAPDateLedgerParams>();
}

// The base binds first. With a null definition or no data set there is no name to show, and the
// progress text is left unbound.
void TCFCAPDateLedgerPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (DynCDS && dataDef)
    transmdreps::bindPrint(this, "cfcap_Name");
}
