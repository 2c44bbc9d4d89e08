// The definitions of the set transactions: dd_AccSetTrans (188) over an
// account set and dd_DetSetTrans (189) over a detail set, each the set as
// its master and under it every voucher line of the set's members, a line
// once for each member that covers it. The member join of the lines is
// written by the parameters at run time (SetMemberJoins.h). The header
// values are asked from the parameters of the showing frame or printing
// template.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

class TSetTransDD_DM : public TDataModule {
  VIVUR_CLASS(TSetTransDD_DM)
 public:
  explicit TSetTransDD_DM(TComponent* owner);
  ~TSetTransDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccSetTrans = nullptr;
  TDataSetDef* dsd_AccSet = nullptr;
  TDataSetDef* dsd_AccSetTranses = nullptr;
  TDataDef* dd_DetSetTrans = nullptr;
  TDataSetDef* dsd_DetSet = nullptr;
  TDataSetDef* dsd_DetSetTranses = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TSetTransDD_DM* SetTransDD_DM;
// The module; an error when the program made none.
TSetTransDD_DM& SetTransDD();

// Registers the module with the definition modules the program makes.
void RegisterSetTransDDModule();
