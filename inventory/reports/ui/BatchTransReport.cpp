/*
 * Fits the shared master-detail transaction frame to one batch. An aggregation kind is reduced to
 * a shape, and that shape picks the data definition, the detail set and the form index, so the
 * three change together when SetMode applies a kind. The openers require the right first, then
 * hand InvTransFamily a callback that sets up the new frame. The registration functions tie form
 * numbers and the menu command to this frame.
 */
#include "inventory/reports/ui/BatchTransReport.h"

#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/reports/ui/InvTransFamilyPrn.h"
#include "inventory/reports/ui/InvTransFamily_p.h"
#include "inventory/reports/ui/InvTransMDRepDlg.h"
#include "platform/data/Field.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TBatchTransCDSFrame, TInvTransMDRepCDSFrame, nullptr, [](TClassBuilder<TBatchTransCDSFrame>&) {})

namespace {

// Works on the frame's own parameters, through a reference, and reads MstKey back after SetBatch:
// a value of zero or less means the batch was not found, and the exception ends the opening.
void btSetMaster(TBatchTransCDSFrame* f, int batchKey) {
  TMstBatchParams& m = f->BatchParams().BatchMaster();
  m.SetBatch(batchKey);
  if (m.MstKey <= 0)
    throw Exception(QString::fromUtf8(SBatchTransNotFound));
}

}  // namespace

// The parameter type named here must stay TBatchTransParams, since BatchParams() casts the stored
// object to it without a check.
TBatchTransCDSFrame::TBatchTransCDSFrame(int aggKind)
    : TInvTransMDRepCDSFrame(InvTransFamily::NewParams<TBatchTransCDSFrame, TBatchTransParams>(aggKind)) {}

// Shape 0 gives the plain lines, 1 the summed lines and any other value the date ledger.
// DetailOfKind branches the same way and must be kept in step, or the detail set would not belong
// to the definition.
TDataDef* TBatchTransCDSFrame::DataDefOfKind(int aggKind) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const int shape = InvTransFamily::Shape(aggKind);
  return shape == 0 ? dm.dd_BatchTranses : shape == 1 ? dm.dd_BatchAggedTranses : dm.dd_BatchDateLedger;
}

TDataSetDef* TBatchTransCDSFrame::DetailDataSetDef(int aggKind) const { return DetailOfKind(aggKind); }

TDataSetDef* TBatchTransCDSFrame::DetailOfKind(int aggKind) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const int shape = InvTransFamily::Shape(aggKind);
  return shape == 0 ? dm.dsd_BTTranses : shape == 1 ? dm.dsd_BATTranses : dm.dsd_BDLDateLedger;
}

TDataSetDef* TBatchTransCDSFrame::DayTotalsDSD() const { return RequireInvTransRepDD().dsd_BDLDayLedger; }

int TBatchTransCDSFrame::FormSettingIndex(int aggKind) const { return FormIndexOfKind(aggKind); }

// The result must agree with the table in RegisterBatchTransFormKinds: kind 4 stands there as 444,
// which is 442 plus shape 2, and as 447 (445 plus 2) for a quantity-only user.
int TBatchTransCDSFrame::FormIndexOfKind(int aggKind) {
  // A quantity-only user keeps forms of his own, without money columns.
  TAccCltApp* a = AccCltApp();
  const bool qtyOnly = a && a->IsNonFinInvReps();
  return (qtyOnly ? 445 : 442) + InvTransFamily::Shape(aggKind);
}

// The batch frame keeps its tree image whatever the kind.
void TBatchTransCDSFrame::SetMode(int aggKind) {
  ApplyModeOf(aggKind, DataDefOfKind(aggKind), TreeImageOfKind(aggKind));
}

// Gives an empty text while the data set is missing, closed or without the field. The null test
// has to come first in the chain.
QString TBatchTransCDSFrame::GetMasterCaption() {
  const TField* f = DynCDS && DynCDS->Active() ? DynCDS->FindField(QStringLiteral("ib_Name")) : nullptr;
  return f ? f->AsString() : QString();
}

TInvTransMDRepCDSFrame* TBatchTransCDSFrame::CreateSameFrame() { return Create<TBatchTransCDSFrame>(); }

TReportDlg* TBatchTransCDSFrame::CreateReportDlg() { return Create<TBatchTransDlg>(nullptr); }

TPrnTemplate* TBatchTransCDSFrame::CreatePrnTemplate() { return Create<TBatchTransPrnTmpl>(nullptr); }

void TBatchTransCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  const int kind = AggKind();
  PrepareInvTransPrint(this, tmpl, DataDefOfKind(kind), DetailOfKind(kind));
}

TZpdPrintDlg* TBatchTransCDSFrame::CreatePrnDlg() { return Create<TBatchTransPrnDlg>(nullptr); }

void TBatchTransCDSFrame::DoCreate() {
  TInvTransMDRepCDSFrame::DoCreate();
  if (btn_NextPage)
    btn_NextPage->SetHint(QStringLiteral("بچ بعدي (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(QStringLiteral("بچ قبلي (Ctrl+PgUp)"));
  if (!DesignInstance)
    SetCaption(QString::fromUtf8(SBatchTransCaption));
}

// ---- openers ----

TBatchTransCDSFrame* NewBatchTransReport(int batchKey) {
  InvTransFamily::App().RequireRight(FacBatchTrans);
  return InvTransFamily::Run<TBatchTransCDSFrame>(
      [&](TBatchTransCDSFrame* f) {
        f->SetMode(0);
        // A key of zero or less leaves the batch unset, for the dialog to supply; no check for an
        // unknown batch is made here.
        if (batchKey > 0)
          f->BatchParams().BatchMaster().SetBatch(batchKey);
      },
      true, false);
}

TBatchTransCDSFrame* OpenBatchTransReport(int batchKey, int aggKind, bool prePeriod, bool floating,
                                          const TFilterDef* filter, const TInvAggedTransParams* trans) {
  // The 0 stands where the centre card passes its line key: no line is asked for.
  return InvTransFamily::Open<TBatchTransCDSFrame>(
      FacBatchTrans, aggKind, [batchKey](TBatchTransCDSFrame* f) { btSetMaster(f, batchKey); }, 0, prePeriod, floating,
      filter, trans);
}

void RegisterBatchTransFormKinds() {
  InvTransFamily::RegisterFormKinds<TBatchTransCDSFrame>({{442, 0}, {443, 1}, {444, 4}, {445, 0}, {446, 1}, {447, 4}});
}

void RegisterBatchTransReports() {
  RegisterMainCommand(QStringLiteral("mi_BatchTrans"), [] { NewBatchTransReport(-1); });
}
