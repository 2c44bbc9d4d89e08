// The stock count sheets' definition module (TCountingInvArtsDD_DM,
// "برگه انبارگرداني"): the sheet-kind pattern (InvArtKindDD_DM.h) for the
// differences found by counting one warehouse. Lines are surpluses (kind
// 39) or shortages (38), shown in a surplus and a shortage column; the
// warehouse cannot change while the sheet has lines.
#pragma once

#include "inventory/documents/ui/InvArtKindDD_DM.h"

class TField;

inline constexpr int CountingInvArtsDDId = 210;
inline constexpr char SCountingInvArtCaption[] = "برگه انبارگرداني";
inline constexpr char SCountingInvArtHeaderCaption[] = "اطلاعات عمومي برگه انبارگرداني";

class TCountingInvArtsDD_DM : public TInvArtKindDD_DM {
  VIVUR_CLASS(TCountingInvArtsDD_DM)
 public:
  explicit TCountingInvArtsDD_DM(TComponent* owner);
  ~TCountingInvArtsDD_DM() override;
  void AfterConstruction() override;

  void st_KeyValidate(TField* Sender);
  // The surplus and shortage columns follow the line's kind and amount.
  void itr_TransKindValidate(TField* Sender);
  void itr_AmountValidate(TField* Sender);

 protected:
  void ShapeLines(TDataSetDef* lines) override;
  // A shortage takes a batch with a remainder in the line's warehouse; a
  // surplus any new batch or one with a remainder.
  void LineBatchParams(TDataSet* line, TBatchParams& p) override;
};

extern TCountingInvArtsDD_DM* CountingInvArtsDD_DM;
TCountingInvArtsDD_DM& RequireCountingInvArtsDD();
void RegisterCountingInvArtsDDModule();
