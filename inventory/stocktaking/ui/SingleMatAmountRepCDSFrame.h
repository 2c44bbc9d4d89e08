// The stock breakdown of one goods item as a floating window: the goods
// item on top and its remainders by batch and incoming line below, read at
// once without a dialog, only shown (several rows may be marked); Esc
// closes it unless rows are marked.
//
//   ShowSingleMatAmount(matKey, stockKey, fyStart, sheetDate);
#pragma once

#include "inventory/stocktaking/ui/SingleMatAmountDD_DM.h"
#include "ui/framework/ReportCDSFrame.h"

class TZfdDBGrid;

class TSingleMatAmountRepCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TSingleMatAmountRepCDSFrame)
 public:
  TSingleMatAmountRepCDSFrame();
  void AfterConstruction() override;

  TZfdDBGrid *dbg_Mat = nullptr, *dbg_Amount = nullptr;

  TSingleMatAmountParams& SmaParams() const { return static_cast<TSingleMatAmountParams&>(*Params); }
  TOrvaCDS* AmountCDS() { return GetDetCDS(); }

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
};

// The breakdown of the goods item in the warehouse (0: every warehouse)
// between the dates, floating over the main window; on a failure nothing
// stays open.
TSingleMatAmountRepCDSFrame* ShowSingleMatAmount(int matKey, int stockKey, TDateTime startDate, TDateTime endDate);
