// The range page of the account, set, document and ledger dialogs: the
// base's five period kinds, with the special processing of opening
// vouchers for reports across all fiscal years. The option applies only
// across the years; while it does, the opening kind is checked and locked
// and the closing and profit-and-loss kinds are left out and locked.
#pragma once

#include "accounting/ledgers/ui/Bal4RangeFrame.h"

class TCheckBox;

class TPOBArtParamsFrame : public TBal4RangeFrame {
  VIVUR_CLASS(TPOBArtParamsFrame)
 public:
  using TBal4RangeFrame::TBal4RangeFrame;
  void AfterConstruction() override;

  TCheckBox* cb_ProcessInitArts = nullptr;

  void rb_FYClick(TObject* Sender) override;
  // The option is saved as ticked even while one fiscal year disables it.
  void SaveRange(TArtParams& params) override;
  void LoadRange(const TArtParams& params) override;

  void cb_ProcessInitArtsClick(TObject* Sender);

 private:
  void applyOption();
};
