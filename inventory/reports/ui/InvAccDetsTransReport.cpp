/*
 * Fits the shared master-detail transaction frame to a single combination of account and details.
 * As on the other cards, the kind's shape selects definition, detail set and form index, and
 * SetMode applies them. There is one master, so the paging buttons are hidden and no opener takes
 * a key: the combination comes from the dialog. The report is reached through its menu command,
 * once that has been registered.
 */
#include "inventory/reports/ui/InvAccDetsTransReport.h"

#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/reports/ui/InvTransFamilyPrn.h"
#include "inventory/reports/ui/InvTransFamily_p.h"
#include "inventory/reports/ui/InvTransMDRepDlg.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "platform/data/Field.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TInvAccDetsTransCDSFrame, TInvTransMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TInvAccDetsTransCDSFrame>&) {})

TInvAccDetsTransCDSFrame::TInvAccDetsTransCDSFrame(int aggKind)
    : TInvTransMDRepCDSFrame(InvTransFamily::NewParams<TInvAccDetsTransCDSFrame, TInvAccDetsTransParams>(aggKind)) {}

// Shape 0 is the plain lines, 1 the summed lines, the rest the date ledger. DetailOfKind must
// follow the same order, because PreparePrnTemplate passes the results of both together.
TDataDef* TInvAccDetsTransCDSFrame::DataDefOfKind(int aggKind) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const int shape = InvTransFamily::Shape(aggKind);
  return shape == 0 ? dm.dd_InvAccDetTranses : shape == 1 ? dm.dd_InvAccDetAggedTranses : dm.dd_InvAccDetDateLedger;
}

TDataSetDef* TInvAccDetsTransCDSFrame::DetailDataSetDef(int aggKind) const { return DetailOfKind(aggKind); }

TDataSetDef* TInvAccDetsTransCDSFrame::DetailOfKind(int aggKind) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const int shape = InvTransFamily::Shape(aggKind);
  return shape == 0 ? dm.dsd_IADTTranses : shape == 1 ? dm.dsd_IADATTranses : dm.dsd_IADDLDateLedger;
}

TDataSetDef* TInvAccDetsTransCDSFrame::DayTotalsDSD() const { return RequireInvTransRepDD().dsd_IADDLDayLedger; }

int TInvAccDetsTransCDSFrame::FormSettingIndex(int aggKind) const { return FormIndexOfKind(aggKind); }

// Kinds 0, 1 and 4 give 421, 422 and 423, as registered below. There is no quantity-only variant
// to add, since the opener demands the monetary right.
int TInvAccDetsTransCDSFrame::FormIndexOfKind(int aggKind) { return 421 + InvTransFamily::Shape(aggKind); }

void TInvAccDetsTransCDSFrame::SetMode(int aggKind) {
  ApplyModeOf(aggKind, DataDefOfKind(aggKind), TreeImageOfKind(aggKind));
}

// The prefix is returned even when the data set is closed or has no such field; just the name
// after it is then empty.
QString TInvAccDetsTransCDSFrame::GetMasterCaption() {
  const TField* f = DynCDS && DynCDS->Active() ? DynCDS->FindField(QStringLiteral("acd_AccName")) : nullptr;
  return QStringLiteral("حساب: %1").arg(f ? f->AsString() : QString());
}

TInvTransMDRepCDSFrame* TInvAccDetsTransCDSFrame::CreateSameFrame() { return Create<TInvAccDetsTransCDSFrame>(); }

TReportDlg* TInvAccDetsTransCDSFrame::CreateReportDlg() { return Create<TInvAccDetsTransDlg>(nullptr); }

TPrnTemplate* TInvAccDetsTransCDSFrame::CreatePrnTemplate() { return Create<TInvAccDetsTransPrnTmpl>(nullptr); }

void TInvAccDetsTransCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  const int kind = AggKind();
  PrepareInvTransPrint(this, tmpl, DataDefOfKind(kind), DetailOfKind(kind));
}

TZpdPrintDlg* TInvAccDetsTransCDSFrame::CreatePrnDlg() { return Create<TInvAccDetsTransPrnDlg>(nullptr); }

void TInvAccDetsTransCDSFrame::DoCreate() {
  // The base step comes first, so that hiding the buttons and setting the caption have the last
  // word over what it sets up.
  TInvTransMDRepCDSFrame::DoCreate();
  // One combination: nothing to step to.
  if (btn_NextPage)
    btn_NextPage->SetVisible(false);
  if (btn_PrevPage)
    btn_PrevPage->SetVisible(false);
  if (!DesignInstance)
    SetCaption(QString::fromUtf8(SInvAccDetsTransCaption));
}

TInvAccDetsTransCDSFrame* NewInvAccDetsTransReport() {
  TAccCltApp& app = InvTransFamily::App();
  // Both rights are needed, the general one for monetary reports and the one for this card, and
  // they are required before a frame is created.
  app.RequireRight(FacInvMonetaryReps);
  app.RequireRight(FacInvAccDetsTrans);
  return InvTransFamily::Run<TInvAccDetsTransCDSFrame>([](TInvAccDetsTransCDSFrame* f) { f->SetMode(0); }, true, false);
}

void RegisterInvAccDetsTransFormKinds() {
  // These pairs must be kept equal to FormIndexOfKind: 423 belongs to kind 4 because its shape is
  // 2, not because the numbers follow the kinds.
  InvTransFamily::RegisterFormKinds<TInvAccDetsTransCDSFrame>({{421, 0}, {422, 1}, {423, 4}});
}

void RegisterInvAccDetsTransReports() {
  RegisterMainCommand(QStringLiteral("mi_InvAccDetsTrans"), [] { NewInvAccDetsTransReport(); });
}
