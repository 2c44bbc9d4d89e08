/*
 * Gives the goods-set card its data definitions, form index, caption and print and dialog objects,
 * while the shared base frame does the rest. The aggregation kind drives it: InvTransFamily::Shape
 * reduces the kind to a shape, and the shape picks the master definition, the detail definition
 * and the saved form. SetMode hands a kind's definitions to the base, and printing looks up the
 * same ones again, so screen and print agree. The opener and the two register functions at the end
 * connect the card to the main program.
 */
#include "inventory/reports/ui/MatSetTransReport.h"

#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/reports/ui/InvTransFamilyPrn.h"
#include "inventory/reports/ui/InvTransFamily_p.h"
#include "inventory/reports/ui/InvTransMDRepDlg.h"
#include "platform/data/Field.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TMatSetTransCDSFrame, TInvTransMDRepCDSFrame, nullptr, [](TClassBuilder<TMatSetTransCDSFrame>&) {})

TMatSetTransCDSFrame::TMatSetTransCDSFrame(int aggKind)
    : TInvTransMDRepCDSFrame(InvTransFamily::NewParams<TMatSetTransCDSFrame, TMatSetTransParams>(aggKind)) {}

// Shape 0 takes the plain lines and shape 1 the summed ones; any other shape falls to the date
// ledger. DetailOfKind branches the same way, and the two must stay in step, or a master would be
// paired with another shape's detail.
TDataDef* TMatSetTransCDSFrame::DataDefOfKind(int aggKind) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const int shape = InvTransFamily::Shape(aggKind);
  return shape == 0 ? dm.dd_MatSetTranses : shape == 1 ? dm.dd_MatSetAggedTranses : dm.dd_MatSetDateLedger;
}

TDataSetDef* TMatSetTransCDSFrame::DetailDataSetDef(int aggKind) const { return DetailOfKind(aggKind); }

TDataSetDef* TMatSetTransCDSFrame::DetailOfKind(int aggKind) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const int shape = InvTransFamily::Shape(aggKind);
  return shape == 0 ? dm.dsd_MSTTranses : shape == 1 ? dm.dsd_MSATTranses : dm.dsd_MSDLDateLedger;
}

TDataSetDef* TMatSetTransCDSFrame::DayTotalsDSD() const { return RequireInvTransRepDD().dsd_MSDLDayLedger; }

int TMatSetTransCDSFrame::FormSettingIndex(int aggKind) const { return FormIndexOfKind(aggKind); }

int TMatSetTransCDSFrame::FormIndexOfKind(int aggKind) {
  // A quantity-only user keeps forms of his own, without money columns.
  TAccCltApp* a = AccCltApp();
  // Without an application object the user counts as not restricted and gets the 418 group.
  const bool qtyOnly = a && a->IsNonFinInvReps();
  return (qtyOnly ? 430 : 418) + InvTransFamily::Shape(aggKind);
}

void TMatSetTransCDSFrame::SetMode(int aggKind) {
  ApplyModeOf(aggKind, DataDefOfKind(aggKind), TreeImageOfKind(aggKind));
}

QString TMatSetTransCDSFrame::GetMasterCaption() {
  // The caption is empty while the data set is missing or closed, or when it has no ms_Name field.
  const TField* f = DynCDS && DynCDS->Active() ? DynCDS->FindField(QStringLiteral("ms_Name")) : nullptr;
  return f ? f->AsString() : QString();
}

TInvTransMDRepCDSFrame* TMatSetTransCDSFrame::CreateSameFrame() { return Create<TMatSetTransCDSFrame>(); }

TReportDlg* TMatSetTransCDSFrame::CreateReportDlg() { return Create<TMatSetTransDlg>(nullptr); }

TPrnTemplate* TMatSetTransCDSFrame::CreatePrnTemplate() { return Create<TMatSetTransPrnTmpl>(nullptr); }

void TMatSetTransCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  const int kind = AggKind();
  PrepareInvTransPrint(this, tmpl, DataDefOfKind(kind), DetailOfKind(kind));
}

TZpdPrintDlg* TMatSetTransCDSFrame::CreatePrnDlg() { return Create<TMatSetTransPrnDlg>(nullptr); }

void TMatSetTransCDSFrame::DoCreate() {
  TInvTransMDRepCDSFrame::DoCreate();
  if (btn_NextPage)
    btn_NextPage->SetHint(QStringLiteral("مجموعه بعدي (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(QStringLiteral("مجموعه قبلي (Ctrl+PgUp)"));
  if (!DesignInstance)
    SetCaption(QString::fromUtf8(SMatSetTransCaption));
}

TMatSetTransCDSFrame* NewMatSetTransReport() {
  InvTransFamily::App().RequireRight(FacMatSetTrans);
  return InvTransFamily::Run<TMatSetTransCDSFrame>([](TMatSetTransCDSFrame* f) { f->SetMode(0); }, true, false);
}

void RegisterMatSetTransFormKinds() {
  // Each pair must match FormIndexOfKind: kind 4 with shape 2 gives 418 + 2 = 420, or 430 + 2 =
  // 432 for a quantity-only user.
  InvTransFamily::RegisterFormKinds<TMatSetTransCDSFrame>({{418, 0}, {419, 1}, {420, 4}, {430, 0}, {431, 1}, {432, 4}});
}

void RegisterMatSetTransReports() {
  RegisterMainCommand(QStringLiteral("mi_MatSetTrans"), [] { NewMatSetTransReport(); });
}
