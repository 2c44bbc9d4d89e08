// The dialog in which one batch of the batch list is edited: a centred
// dialog on the list's own dataset, with the form chosen under settings
// index 317, whose toolbar keeps insert, delete and save (the list disables
// insert and delete for a user without full use of inventory).
#pragma once

#include "inventory/base/ui/InvDlgFrame.h"

inline constexpr char SBatchInsertHint[] = "افزودن بچ جديد";
inline constexpr char SBatchDeleteHint[] = "حذف بچ (Ctrl+Del)";

class TInvBatchDlgFrame : public TInvDlgFrame {
  VIVUR_CLASS(TInvBatchDlgFrame)
 public:
  // On the batch list; dlgFormNum 0: the form the settings give for 317.
  explicit TInvBatchDlgFrame(TMasterCDSFrame* list, int dlgFormNum = 0);
  QStringList DfmResources() const override;
  void DoCreate() override;
};
