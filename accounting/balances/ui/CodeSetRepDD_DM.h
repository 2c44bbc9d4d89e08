// The definition module of the code-set balances: one row per line of an
// account or detail code-pattern set, with the amount columns the
// code-set calculators write on the client, in four and eight columns
// (dd_AccCS4 141, dd_AccCS8 142, dd_DetCS4 143, dd_DetCS8 144). A header
// value is asked from the code-set frame or print template that shows it.
//
//   TDataDef* dd = CodeSetRepDef(true, 0);   // dd_DetCS4; raises before the module is made
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;
class TObject;

inline constexpr int DDIdAccCS4 = 141, DDIdAccCS8 = 142, DDIdDetCS4 = 143, DDIdDetCS8 = 144;

class TCodeSetRepDD_DM : public TDataModule {
  VIVUR_CLASS(TCodeSetRepDD_DM)
 public:
  explicit TCodeSetRepDD_DM(TComponent* owner);
  ~TCodeSetRepDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_AccCS4 = nullptr, *dd_AccCS8 = nullptr, *dd_DetCS4 = nullptr, *dd_DetCS8 = nullptr;
  TDataSetDef *dsd_AccCS4 = nullptr, *dsd_AccCS8 = nullptr, *dsd_DetCS4 = nullptr, *dsd_DetCS8 = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TCodeSetRepDD_DM* CodeSetRepDD_DM;

// The definition of the detail (or account) code-set report of four
// (cols8 0) or eight columns.
TDataDef* CodeSetRepDef(bool detail, int cols8);

void RegisterCodeSetRepDDModule();
