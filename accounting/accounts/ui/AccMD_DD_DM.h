// The definition modules of the account trees' master-detail prints: the
// two-level print (dd_AccBase of TAccMD_DD_DM: the accounts of one level,
// and under each its children in dsd_AccDetail) and the three-level print
// (TAccMDD_DD_DM: their children again in dsd_AccSubDetail). Each nested
// definition carries the complete account record and is tied to its master
// by acc_ParentKey = acc_Key. Made once at start-up after TAccBaseDD_DM,
// whose definitions they inherit.
#pragma once

#include "accounting/accounts/ui/AccBaseDD_DM.h"

class TAccMD_DD_DM : public TAccBaseDD_DM {
  VIVUR_CLASS(TAccMD_DD_DM)
 public:
  explicit TAccMD_DD_DM(TComponent* owner) : TAccMD_DD_DM(owner, true) {}
  ~TAccMD_DD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_AccDetail = nullptr;

  void DataModuleCreate(TObject* Sender);

 protected:
  // `own`: the module is the process's TAccMD_DD_DM (not a derived one).
  TAccMD_DD_DM(TComponent* owner, bool own);
};

class TAccMDD_DD_DM : public TAccMD_DD_DM {
  VIVUR_CLASS(TAccMDD_DD_DM)
 public:
  explicit TAccMDD_DD_DM(TComponent* owner);
  ~TAccMDD_DD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_AccSubDetail = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TAccMD_DD_DM* AccMD_DD_DM;
extern TAccMDD_DD_DM* AccMDD_DD_DM;
