// The payroll dataset patterns module: the fixed columns of the payroll
// tables as pattern dataset definitions, which every payroll data
// definition copies before it adds the columns of the users' payroll
// fields. Personnel (_WFixInf) and wage events (_WTransInf followed by the
// event kind's key) are designed editable, with a read-only copy of each
// made at creation; main salary records, back-pay records and back-pay
// worksheet rows are designed read-only. One module for the process, made
// at start with the other definition modules; no pattern changes after it.
// A worksheet row's ml_Inserter, which its table does not hold, is read
// from the calculation log of the row's main record.
//
//   TDataSetDef* pat = WDataPatDD().dsd_WFixInfPatRO;
//   def->MergeGroup(pat, true);
//
// The handlers the patterns' columns name (lookups and choosers of detail,
// centre, department, organisation unit, users and person, the name and
// month texts) are bound by name once the module has them.
#pragma once

#include "platform/ui/Forms.h"

class TDataSetDef;

class TWDataPatDD_DM : public TDataModule {
  VIVUR_CLASS(TWDataPatDD_DM)
 public:
  explicit TWDataPatDD_DM(TComponent* owner);
  ~TWDataPatDD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_WFixInfPat = nullptr;
  TDataSetDef* dsd_WFixInfPatRO = nullptr;
  TDataSetDef* dsd_WMainInfPatRO = nullptr;
  TDataSetDef* dsd_WBPInfPatRO = nullptr;
  TDataSetDef* dsd_WBPWRInfPatRO = nullptr;
  TDataSetDef* dsd_WTransInfPat = nullptr;
  TDataSetDef* dsd_WTransInfPatRO = nullptr;

  // Merges the detail-account and address-book group into the personnel
  // pattern and makes the two read-only copies.
  void DataModuleCreate(TObject* Sender);
};

extern TWDataPatDD_DM* WDataPatDD_DM;
// Raises when the module was not made.
TWDataPatDD_DM& WDataPatDD();
// Registers the module with the definition modules the program makes.
void RegisterWDataPatDDModule();
