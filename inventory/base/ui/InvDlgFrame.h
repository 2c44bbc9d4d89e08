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
  ~TInvDlgFrame() override;
  void DoCreate() override;

  // The dialog over `list`, which it frees with itself; `list` is freed
  // when the dialog cannot be made.
  template <class Dlg, class List>
  static Dlg* OnOwnList(List* list) {
    try {
      auto* dlg = new Dlg(list);
      dlg->ownedList_ = list;
      return dlg;
    } catch (...) {
      list->Free();
      throw;
    }
  }

 private:
  TMasterCDSFrame* ownedList_ = nullptr;
};
