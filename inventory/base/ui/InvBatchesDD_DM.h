// The batches' definition module: dd_InvBatches (194) over _InvBatches with
// the remainder and reservation of each batch joined in (their SQL is the
// batch list's parameters', TBatchParams), and the batch look-ups the line
// editors and the batch reports use. One module for the process, made at
// start.
//
//   int code = 12, key = 0;
//   InvBatchesDD_DM->ValidateBatchCode(code, key, &params);  // asks, or aborts
//   InvBatchesDD_DM->GetAdjacentBatch(true, code, key, code); // the next one
//
// The remainders are amounts (fixed point): a batch whose lines cancel out
// has exactly no remainder.
#pragma once

#include "platform/ui/Forms.h"

class TBatchParams;
class TDataDef;
class TDataSetDef;

inline constexpr char SBatchCodeNotSet[] = "کد بچ تعيين نشده.";
inline constexpr char SBatchNotFound[] = "بچ با كد %d يافت نشد. انتخاب از فهرست بچها انجام شود؟";
inline constexpr char SBatchMismatch[] = "بچ با كد %d با شرايط تعيين شده مطابقت ندارد:";
inline constexpr char SBatchMismatchState[] = "وضعيت: %s";
inline constexpr char SBatchChooseFromList[] = "انتخاب از فهرست بچها انجام شود؟";
inline constexpr char SBatchConfirmUse[] = "آيا استفاده از اين بچ را تاييد ميكنيد؟";

class TInvBatchesDD_DM : public TDataModule {
  VIVUR_CLASS(TInvBatchesDD_DM)
 public:
  explicit TInvBatchesDD_DM(TComponent* owner);
  ~TInvBatchesDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_InvBatches = nullptr;
  TDataSetDef* dsd_InvBatches = nullptr;

  // A typed code to its key, checked against the caller's conditions:
  // 0 raises SBatchCodeNotSet; an unknown code, or one the conditions
  // refuse, offers the batch list as a picker under them. Every answer that
  // does not go on aborts silently (code and key as they were); a choice
  // replaces both.
  void ValidateBatchCode(int& code, int& key, const TBatchParams* params = nullptr);
  // Code and name of a batch; 0, empty and false when there is none.
  bool GetBatchInfo(int key, int& code, QString& name);
  bool GetBatchCode(int key, int& code, QString& name) { return GetBatchInfo(key, code, name); }
  // The batch after (next) or before code in code order; false at either end.
  bool GetAdjacentBatch(bool next, int code, int& foundKey, int& foundCode);
  bool StepBatch(bool next, int code, int& foundKey, int& foundCode) {
    return GetAdjacentBatch(next, code, foundKey, foundCode);
  }

 private:
  // Whether the batch meets the conditions.
  bool matches(int code, const TBatchParams& params);
  QString mismatchText(int code, const TBatchParams& params, const char* question) const;
  void pick(int& code, int& key, const TBatchParams* params);
};

extern TInvBatchesDD_DM* InvBatchesDD_DM;
// Raises when the module was not made.
TInvBatchesDD_DM& RequireInvBatchesDD();
