// The definition module of the allowed detail accounts of an account
// (dd_AccDetRel, 138): the account's row with, for each position 1 to 5 of
// a voucher line, the list of its acceptable details (dsd_AccDet1 ..
// dsd_AccDet5 on _AccDetRel, the detail's code and name joined). One module
// for the process, made with the others at start.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

class TAccDetRelDD_DM : public TDataModule {
  VIVUR_CLASS(TAccDetRelDD_DM)
 public:
  explicit TAccDetRelDD_DM(TComponent* owner);
  ~TAccDetRelDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccDetRel = nullptr;
  TDataSetDef* dsd_AccDetRel = nullptr;
  TDataSetDef* dsd_AccDet1 = nullptr;
  TDataSetDef* dsd_AccDet2 = nullptr;
  TDataSetDef* dsd_AccDet3 = nullptr;
  TDataSetDef* dsd_AccDet4 = nullptr;
  TDataSetDef* dsd_AccDet5 = nullptr;

  // The list of position level (1 to 5).
  TDataSetDef* LevelDef(int level) const;
};

extern TAccDetRelDD_DM* AccDetRelDD_DM;
