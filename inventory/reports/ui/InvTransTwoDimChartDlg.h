// The chart of an inventory transaction report's summed rows or periods:
// their change columns by centre, goods item, batch or period, the
// quantities only when the rows are of one special unit (quantities of
// several units are not added up).
#pragma once

#include "ui/framework/ChartDlgs.h"

class TInvTransMDRepCDSFrame;

class TInvTransTwoDimChartDlg : public TInvTwoDimChartDlg {
  VIVUR_CLASS(TInvTransTwoDimChartDlg)
 public:
  using TInvTwoDimChartDlg::TInvTwoDimChartDlg;
  bool IsChartableColumn(const QString& fieldName) override;
  TField* LabelField() override;
  bool UsesAuxUnit() override;
  void GetAuxUnitName(QString& text) override;
  void ApplyToChart(TChartData& chart) override;

  // The chart of the frame's rows, titled after the frame and its kind.
  static void ShowFor(TInvTransMDRepCDSFrame* frame);

 private:
  TInvTransMDRepCDSFrame* frame() const;
};
