// What the ledgers' period calculators share: a run's hold on its datasets.
#pragma once

#include "platform/data/ClientDataSet.h"

namespace dueledgers {

// For the length of a calculation: computed values never become pending
// changes, the rows can be written, and no control repaints. Undone on
// every path, an unposted row cancelled.
class TCalcScope {
 public:
  TCalcScope(TDataSet* masters, TDataSet* rows)
      : masters_(masters),
        rows_(rows),
        mc_(dynamic_cast<TClientDataSet*>(masters)),
        rc_(dynamic_cast<TClientDataSet*>(rows)),
        mLog_(mc_ && mc_->LogChanges()),
        rLog_(rc_ && rc_->LogChanges()),
        readOnly_(rows->ReadOnly) {
    if (mc_)
      mc_->SetLogChanges(false);
    if (rc_)
      rc_->SetLogChanges(false);
    rows_->ReadOnly = false;
    masters_->DisableControls();
    rows_->DisableControls();
  }
  ~TCalcScope() {
    if (rc_) {
      if (rc_->Active() && rc_->State() != TDataSetState::dsBrowse)
        rc_->Cancel();
      rc_->MergeChangeLog();
      rc_->SetLogChanges(rLog_);
    }
    if (mc_) {
      mc_->MergeChangeLog();
      mc_->SetLogChanges(mLog_);
    }
    rows_->ReadOnly = readOnly_;
    rows_->EnableControls();
    masters_->EnableControls();
  }
  TCalcScope(const TCalcScope&) = delete;
  TCalcScope& operator=(const TCalcScope&) = delete;

 private:
  TDataSet *masters_, *rows_;
  TClientDataSet *mc_, *rc_;
  bool mLog_, rLog_, readOnly_;
};

}  // namespace dueledgers
