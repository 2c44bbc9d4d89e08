// The print side of the accounts: the account record with every field of
// the common complete group, as the tree prints read it (dd_AccBase, 103)
// and as the account list reads it (dd_AccList, 474). The virtual fields
// are asked from the printing template or the list's parameters.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

class TAccBaseDD_DM : public TDataModule {
  VIVUR_CLASS(TAccBaseDD_DM)
 public:
  explicit TAccBaseDD_DM(TComponent* owner);
  ~TAccBaseDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccBase = nullptr;
  TDataSetDef* dsd_AccBase = nullptr;
  TDataDef* dd_AccList = nullptr;
  TDataSetDef* dsd_AccList = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TAccBaseDD_DM* AccBaseDD_DM;
