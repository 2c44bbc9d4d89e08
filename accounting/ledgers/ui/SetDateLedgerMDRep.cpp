/*
 * Puts the date ledger on a whole set of accounts or details instead of one master, on screen and
 * in print. One implementation serves both twins: a detail flag kept in the parameters and the
 * print template picks the definitions, captions, rights and follow-up reports. An opener checks
 * the right, makes a frame and runs it with its dialog; the parameters then write the member join
 * into the day totals query. The period rows lead on to the set's operations and balances.
 */
#include "accounting/ledgers/ui/SetDateLedgerMDRep.h"

#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "accounting/ledgers/ui/SetDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDateLedgerMDRepDlg.h"
#include "accounting/ledgers/ui/SetMemberJoin.h"
#include "accounting/ledgers/ui/SetReports_p.h"
#include "accounting/ledgers/ui/SetTransMDRep.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TSetDateLedgerMDRepCDSFrame, TDateLedgerMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TSetDateLedgerMDRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccSetDateLedgerMDRepCDSFrame, TSetDateLedgerMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TAccSetDateLedgerMDRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetDateLedgerMDRepCDSFrame, TSetDateLedgerMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TDetSetDateLedgerMDRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TSetDateLedgerMDRepPrnTmpl, TDateLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TSetDateLedgerMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccSetDateLedgerMDRepPrnTmpl, TSetDateLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TAccSetDateLedgerMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetSetDateLedgerMDRepPrnTmpl, TSetDateLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TDetSetDateLedgerMDRepPrnTmpl>&) {})

using namespace transmdreps;

namespace {

constexpr int SdlmrAccSetImage = 30, SdlmrDetSetImage = 44;

// The right that opens a twin on screen is also the first of the two asked for when printing it.
int sdlmrOpenRight(bool detail) { return detail ? FacDetSetDateLedger : FacAccSetDateLedger; }

}  // namespace

// ---- parameters ----

TSetDateLedgerMDRepParams::TSetDateLedgerMDRepParams(bool detail)
    : TSetLedgerParams(detail, SetDateLedgerDefs(detail).DataDef, SetDateLedgerDefs(detail).Ledger,
                       detail ? SdlmrDetSetImage : SdlmrAccSetImage,
                       detail ? DetSetDateLedgerKind : AccSetDateLedgerKind) {
  // A set prints even without a period row; the user's option for other
  // reports is left alone.
  ForcePrintEmptyMasters();
}

// The constructor gave the base dsd_Ledger, the period rows; this gives the day totals they are
// calculated from. Mixing up the two would query the wrong definition.
TDataSetDef* TSetDateLedgerMDRepParams::LedgerDataSetDef() const { return SetDateLedgerDefs(Detail).DayLedger; }

// The qualified call skips whatever TSetLedgerParams and TDateLedgerMDRepParams do in this method,
// so a change made there does not reach the set ledgers.
void TSetDateLedgerMDRepParams::SetDetailTableSQL(TDataSetDef* dayDef) {
  // The row source of the voucher choice; the date ledger's own joins
  // belong to a master of the code trees.
  TTransMDRepParams::SetDetailTableSQL(dayDef);
  // Passes the lines filter and the voucher range as well as the twin, because the joins depend on
  // the conditions in use.
  SetSetMemberJoins(dayDef, DetFilter(), ArtParams(), Detail);
}

// ---- the report frame ----

TSetDateLedgerMDRepCDSFrame::TSetDateLedgerMDRepCDSFrame(std::unique_ptr<TSetDateLedgerMDRepParams> params)
    : TDateLedgerMDRepCDSFrame(std::move(params)) {}

void TSetDateLedgerMDRepCDSFrame::DoCreate() {
  TDateLedgerMDRepCDSFrame::DoCreate();
  const bool detail = SetParams().Detail;
  // The buttons are tested because a frame may lack them; the hints name sets, since paging here
  // goes from set to set.
  if (btn_NextPage)
    btn_NextPage->SetHint(u(detail ? "مجموعه تفصيلي بعدي (Ctrl+PgDn)" : "مجموعه حساب بعدي (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(u(detail ? "مجموعه تفصيلي قبلي (Ctrl+PgUp)" : "مجموعه حساب قبلي (Ctrl+PgUp)"));
  // Only the account twin turns this button on; the detail twin keeps whatever the inherited frame
  // set up.
  if (btn_View && !detail) {
    // The members' turnover and balances over the whole range.
    btn_View->SetVisible(true);
    btn_View->SetHint(u("گردش و مانده حسابهاي مجموعه"));
    // The parameters are read at the click and not when the frame is made, so the balances open
    // for the set, range and filter in force at that moment.
    btn_View->OnClick = [this](TObject*) {
      TSetDateLedgerMDRepParams& p = SetParams();
      ShowAccSetBal(nullptr, &p.ArtParams(), p.DetFilter(), Floating, p.Set().MstKey);
    };
  }
  if (!DesignInstance)
    SetCaption(u(detail ? SDetSetDateLedgerCaption : SAccSetDateLedgerCaption));
}

void TSetDateLedgerMDRepCDSFrame::ApplyParams() {
  // One list serves both twins: names absent from this master are passed over. MasterName later
  // reads as_Name or ds_Name from the opened data, so the master has to deliver it.
  for (const char* f : {"as_Key", "as_Name", "ds_Key", "ds_Name"}) {
    QString name = QString::fromLatin1(f);
    if (masterDef()->FindField(name))
      masterDef()->UseField(name, nullptr, QString());
  }
  TDateLedgerMDRepCDSFrame::ApplyParams();
  // Comes last, so the set is checked after the inherited clauses are in place.
  SetParams().CheckMaster();
}

TReportDlg* TSetDateLedgerMDRepCDSFrame::CreateReportDlg() {
  if (SetParams().Detail)
    return Create<TDetSetDateLedgerMDRepDlg>(nullptr);
  return Create<TAccSetDateLedgerMDRepDlg>(nullptr);
}

TPrnTemplate* TSetDateLedgerMDRepCDSFrame::CreatePrnTemplate() {
  if (SetParams().Detail)
    return Create<TDetSetDateLedgerMDRepPrnTmpl>(nullptr);
  return Create<TAccSetDateLedgerMDRepPrnTmpl>(nullptr);
}

TZpdPrintDlg* TSetDateLedgerMDRepCDSFrame::CreatePrnDlg() {
  if (SetParams().Detail)
    return Create<TDetSetDateLedgerMDRepPrnDlg>(nullptr);
  return Create<TAccSetDateLedgerMDRepPrnDlg>(nullptr);
}

// Passes on the period and filter received, not the report's own range, and adds the set key. The
// report that opens thus covers the same set but only the chosen period.
void TSetDateLedgerMDRepCDSFrame::ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) {
  TSetDateLedgerMDRepParams& p = SetParams();
  if (p.Detail)
    ShowDetSetTrans(nullptr, &period, filter, Floating, p.Set().MstKey);
  else
    ShowAccSetTrans(nullptr, &period, filter, Floating, p.Set().MstKey);
}

// Unlike the view button, which hands over the whole range, this opens the balances for one
// period, and it serves both twins.
void TSetDateLedgerMDRepCDSFrame::ShowPeriodSetBalances(const TArtParams& period, const TFilterDef* filter) {
  TSetDateLedgerMDRepParams& p = SetParams();
  if (p.Detail)
    ShowDetSetBal(nullptr, &period, filter, Floating, p.Set().MstKey);
  else
    ShowAccSetBal(nullptr, &period, filter, Floating, p.Set().MstKey);
}

// Gives an empty text while there is no data set, when it is closed or has no row, or when the
// name field is absent.
QString TSetDateLedgerMDRepCDSFrame::MasterName() {
  TDataSet* m = DynCDS.get();
  const TField* f = m && m->Active() && !m->IsEmpty()
                        ? m->FindField(QString::fromLatin1(SetParams().Detail ? "ds_Name" : "as_Name"))
                        : nullptr;
  return f ? f->AsString() : QString();
}

TAccSetDateLedgerMDRepCDSFrame::TAccSetDateLedgerMDRepCDSFrame()
    : TSetDateLedgerMDRepCDSFrame(std::make_unique<TAccSetDateLedgerMDRepParams>()) {}

TDetSetDateLedgerMDRepCDSFrame::TDetSetDateLedgerMDRepCDSFrame()
    : TSetDateLedgerMDRepCDSFrame(std::make_unique<TDetSetDateLedgerMDRepParams>()) {}

// ---- openers ----

namespace {

// The key is put in by a callback handed to runFrame. A key of 7 selects set 7, while -1, which
// the menu commands pass, or 0 leaves the set in the parameters unchanged.
TSetDateLedgerMDRepCDSFrame* showSetDateLedger(TSetDateLedgerMDRepCDSFrame* f, int setKey) {
  return runFrame(
      f,
      [setKey](TSetDateLedgerMDRepCDSFrame* frame) {
        if (setKey > 0)
          frame->SetParams().Set().SetSetKey(setKey);
      },
      true, false);
}

}  // namespace

TSetDateLedgerMDRepCDSFrame* ShowAccSetDateLedger(const TSetDateLedgerFrameMaker& make, int setKey) {
  // Asked before the frame is made, so a refusal leaves no frame to free.
  app().RequireRight(FacAccSetDateLedger);
  // An empty maker, such as the nullptr from the menu command, falls back to the standard frame.
  return showSetDateLedger(make ? make() : Create<TAccSetDateLedgerMDRepCDSFrame>(), setKey);
}

TSetDateLedgerMDRepCDSFrame* ShowDetSetDateLedger(const TSetDateLedgerFrameMaker& make, int setKey) {
  app().RequireRight(FacDetSetDateLedger);
  return showSetDateLedger(make ? make() : Create<TDetSetDateLedgerMDRepCDSFrame>(), setKey);
}

// ---- the print templates ----

namespace {

// Called within the arguments of the base constructor, so a missing right stops the template
// before its base is built.
TDataSetDef* ledgerWithRights(bool detail) {
  setreports::RequirePrintRights(sdlmrOpenRight(detail), FacPrintDateLedgers);
  return SetDateLedgerDefs(detail).Ledger;
}

}  // namespace

TSetDateLedgerMDRepPrnTmpl::TSetDateLedgerMDRepPrnTmpl(TComponent* owner, bool detail)
    : TDateLedgerMDRepPrnTmpl(owner, detail, detail ? DetSetDateLedgerKind : AccSetDateLedgerKind,
                              ledgerWithRights(detail), SetDateLedgerDefs(detail).DataDef) {
  // A virtual call in a constructor reaches this class's version and not one from a derived twin.
  // That is why CreateParams chooses by Detail, which the base constructor has already received.
  Params = CreateParams();
}

void TSetDateLedgerMDRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  LinesDataSetDef = SetDateLedgerDefs(Detail).Ledger;
  // Throws when a right is missing, so the inherited work below does not start. That call goes
  // directly to TBaseTransMDRepPrnTmpl, past the date ledger template.
  setreports::CheckPrintRights(sdlmrOpenRight(Detail), FacPrintDateLedgers);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TSetDateLedgerMDRepPrnTmpl::CreateParams() {
  if (Detail)
    return std::make_unique<TDetSetDateLedgerMDRepParams>();
  return std::make_unique<TAccSetDateLedgerMDRepParams>();
}

void TSetDateLedgerMDRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  // The binding may come without a definition or before there is data; the set's name is then not
  // bound.
  if (DynCDS && dataDef)
    bindPrint(this, Detail ? "ds_Name" : "as_Name");
}

// ---- registration ----

void RegisterSetDateLedgerReports() {
  // No maker and a key of -1: the standard frame, with no set chosen in advance.
  RegisterMainCommand(QStringLiteral("mi_AccSetDateLedger"), [] { ShowAccSetDateLedger(nullptr, -1); });
  RegisterMainCommand(QStringLiteral("mi_DetSetDateLedger"), [] { ShowDetSetDateLedger(nullptr, -1); });
}
