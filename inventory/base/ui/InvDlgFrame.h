// The dialog of one row of an inventory base list (a warehouse, a sheet or
// request kind): it edits the list's current row, its insert and delete
// need full use of inventory, and for the designers' default form it is
// made on a list of its own that it frees.
//
//   return TInvDlgFrame::OnOwnList<TStocksSlvCDSFrame>(new TStocksCDSFrame(false));
#pragma once

#include "ui/framework/MasterCDSFrame.h"

class TInvDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TInvDlgFrame)
 public:
  using TMstDlgFrame::TMstDlgFrame;
  void DoCreate() override;
};
