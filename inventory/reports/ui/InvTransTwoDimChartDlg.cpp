/*
 * Feeds the shared two-dimensional chart dialog from a report frame of summed inventory
 * transactions. ShowFor opens the dialog over the frame's row set, and the overrides reach back to
 * that frame through ReportFrame to choose columns, label field, unit name and foot texts. The
 * frame's AggKind steers the choices: kind 0 has no chartable column and kind 4 labels its points
 * from another field.
 */
#include "inventory/reports/ui/InvTransTwoDimChartDlg.h"

#include "client/ui/OrvaCltApp.h"
#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"
#include "platform/chart/ChartData.h"
#include "platform/data/DataSet.h"

VIVUR_DEFINE_CLASS(TInvTransTwoDimChartDlg, TInvTwoDimChartDlg, nullptr, [](TClassBuilder<TInvTransTwoDimChartDlg>&) {})

TInvTransMDRepCDSFrame* TInvTransTwoDimChartDlg::frame() const {
  return dynamic_cast<TInvTransMDRepCDSFrame*>(ReportFrame);
}

bool TInvTransTwoDimChartDlg::IsChartableColumn(const QString& name) {
  TInvTransMDRepCDSFrame* f = frame();
  if (!f || f->AggKind() == 0)
    return false;
  if (name.startsWith(QLatin1String("itr_RcvInDev")) || name.startsWith(QLatin1String("itr_ExtInDev")))
    return true;
  // This test has to come before the one for Deb and Cre, which turns away every name with
  // "Amount" in it. So itr_DebSUAmount_0 is chartable while one unit is chosen and refused
  // otherwise; itr_DebPrice_0 passes either way.
  if (UsesAuxUnit() && name.contains(QLatin1String("SUAmount")))
    return true;
  if (name.contains(QLatin1String("Deb")) || name.contains(QLatin1String("Cre")))
    return !name.contains(QLatin1String("Amount"));
  return false;
}

TField* TInvTransTwoDimChartDlg::LabelField() {
  TInvTransMDRepCDSFrame* f = frame();
  TDataSet* rows = f ? f->RowsCDS() : nullptr;
  if (!rows)
    return nullptr;
  return rows->FindField(f->AggKind() == 4 ? QStringLiteral("tr_Desc") : QStringLiteral("itr_AggName"));
}

bool TInvTransTwoDimChartDlg::UsesAuxUnit() {
  TInvTransMDRepCDSFrame* f = frame();
  return f && f->GetParams().TransParams.SingleUnit && f->GetParams().TransParams.Unit > 0;
}

void TInvTransTwoDimChartDlg::GetAuxUnitName(QString& text) {
  text.clear();
  if (UsesAuxUnit() && OrvaCltApp())
    text = OrvaCltApp()->GetUnitName(frame()->GetParams().TransParams.Unit);
}

void TInvTransTwoDimChartDlg::ApplyToChart(TChartData& chart) {
  // The base fills the chart first, so the two foot texts set below replace what it put there.
  TInvTwoDimChartDlg::ApplyToChart(chart);
  TInvTransMDRepCDSFrame* f = frame();
  if (!f)
    return;
  const TInvAggedTransParams& t = f->GetParams().TransParams;
  chart.Texts[ctpSubFoot].Lines = {QStringLiteral("%1 - نحوه محاسبه: %2").arg(t.StockCaptionText, t.AggCaption)};
  chart.Texts[ctpFoot].Lines = {QStringLiteral("محدوده: %1").arg(t.DateCaption)};
}

void TInvTransTwoDimChartDlg::ShowFor(TInvTransMDRepCDSFrame* f) {
  TDataSet* rows = f->RowsCDS();
  if (!rows || !rows->Active())
    return;
  QString title = f->Caption();
  switch (f->AggKind()) {
    case 1: title += QStringLiteral(" (برحسب مركز)"); break;
    case 2: title += QStringLiteral(" (برحسب كالا)"); break;
    case 3: title += QStringLiteral(" (برحسب بچ)"); break;
    default: break;
  }
  ShowTwoDimChartDlg<TInvTransTwoDimChartDlg>(rows, f->Floating, f, true, f->GetMasterCaption(), title);
}
