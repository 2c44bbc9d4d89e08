// The definition modules of the detail trees' master-detail prints: the
// two-level print (dd_DetTree of TDetMD_DD_DM: the rows of one level, and
// under each its children in dsd_DetTreeDetail) and the three-level print
// (TDetMDD_DD_DM: their children again in dsd_DetTreeSubDetail). Each
// nested definition carries the complete detail record and is tied to its
// master by det_ParentKey = det_Key. Made once at start-up after
// TDetBaseDD_DM, whose definitions they inherit.
#pragma once

#include "accounting/accounts/ui/DetBaseDD_DM.h"

class TDetMD_DD_DM : public TDetBaseDD_DM {
  VIVUR_CLASS(TDetMD_DD_DM)
 public:
  explicit TDetMD_DD_DM(TComponent* owner) : TDetMD_DD_DM(owner, true) {}
  ~TDetMD_DD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_DetTreeDetail = nullptr;

  void DataModuleCreate(TObject* Sender);

 protected:
  // `own`: the module is the process's TDetMD_DD_DM (not a derived one).
  TDetMD_DD_DM(TComponent* owner, bool own);
};

class TDetMDD_DD_DM : public TDetMD_DD_DM {
  VIVUR_CLASS(TDetMDD_DD_DM)
 public:
  explicit TDetMDD_DD_DM(TComponent* owner);
  ~TDetMDD_DD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_DetTreeSubDetail = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TDetMD_DD_DM* DetMD_DD_DM;
extern TDetMDD_DD_DM* DetMDD_DD_DM;
