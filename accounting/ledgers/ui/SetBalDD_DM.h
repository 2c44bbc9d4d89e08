// The definitions of the set balances: dd_AccSetBal (184) over an account
// set and dd_DetSetBal (185) over a detail set, each the set as its master
// and under it one row per member, its turnover and remainders summed on
// the server over every line the member covers (a line once for each
// member whose code is a prefix of its code). The member join is written
// by the parameters at run time (SetMemberJoin.h); the member's government
// fields and tags are expanded at creation.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

class TSetBalDD_DM : public TDataModule {
  VIVUR_CLASS(TSetBalDD_DM)
 public:
  explicit TSetBalDD_DM(TComponent* owner);
  ~TSetBalDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccSetBal = nullptr;
  TDataSetDef* dsd_AccSet = nullptr;
  TDataSetDef* dsd_AccSetBal = nullptr;
  TDataDef* dd_DetSetBal = nullptr;
  TDataSetDef* dsd_DetSet = nullptr;
  TDataSetDef* dsd_DetSetBal = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TSetBalDD_DM* SetBalDD_DM;
// The module; an error when the program made none.
TSetBalDD_DM& SetBalDD();

void RegisterSetBalDDModule();
