// The definitions of the set analyses: dd_AccSetDet (186), the accounts of
// an account set broken down by user-defined columns on details, and
// dd_DetSetAcc (187), the details of a detail set broken down by columns on
// accounts. The lines have no table of their own: their row source is the
// sub-select the parameters build (SetAnalysisParams.h), whose join list
// is the one of the lines definitions here; the member's government fields
// and tags are expanded over the sub-select "X" when the module is made.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

class TSetAnalysisDD_DM : public TDataModule {
  VIVUR_CLASS(TSetAnalysisDD_DM)
 public:
  explicit TSetAnalysisDD_DM(TComponent* owner);
  ~TSetAnalysisDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccSetDet = nullptr;
  TDataSetDef* dsd_AccSet = nullptr;
  TDataSetDef* dsd_AccSetDet = nullptr;
  TDataDef* dd_DetSetAcc = nullptr;
  TDataSetDef* dsd_DetSet = nullptr;
  TDataSetDef* dsd_DetSetAcc = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TSetAnalysisDD_DM* SetAnalysisDD_DM;
// The module; an error when the program made none.
TSetAnalysisDD_DM& SetAnalysisDD();

void RegisterSetAnalysisDDModule();
