// The definitions of the set date ledgers: of an account set (136) and of a
// detail set (137). Each holds the set as its master, the period rows
// (dsd_Ledger, read empty and filled by the date ledger calculator) and the
// day totals of the whole set (dsd_DayLedger: a line summed once for every
// member that covers it). The member join is written by the parameters at
// run time (SetMemberJoin.h).
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

class TAccSetDateLedgerDD_DM : public TDataModule {
  VIVUR_CLASS(TAccSetDateLedgerDD_DM)
 public:
  explicit TAccSetDateLedgerDD_DM(TComponent* owner);
  ~TAccSetDateLedgerDD_DM() override;
  QStringList DfmResources() const override;
  TDataDef* dd_AccSetDateLedger = nullptr;
  TDataSetDef* dsd_AccSet = nullptr;
  TDataSetDef* dsd_Ledger = nullptr;
  TDataSetDef* dsd_DayLedger = nullptr;
  void DataModuleCreate(TObject* Sender);
};

class TDetSetDateLedgerDD_DM : public TDataModule {
  VIVUR_CLASS(TDetSetDateLedgerDD_DM)
 public:
  explicit TDetSetDateLedgerDD_DM(TComponent* owner);
  ~TDetSetDateLedgerDD_DM() override;
  QStringList DfmResources() const override;
  TDataDef* dd_DetSetDateLedger = nullptr;
  TDataSetDef* dsd_DetSet = nullptr;
  TDataSetDef* dsd_Ledger = nullptr;
  TDataSetDef* dsd_DayLedger = nullptr;
  void DataModuleCreate(TObject* Sender);
};

extern TAccSetDateLedgerDD_DM* AccSetDateLedgerDD_DM;
extern TDetSetDateLedgerDD_DM* DetSetDateLedgerDD_DM;

// The twin's definition, its period rows and its day totals; raises when
// the program has not made the module.
struct TSetDateLedgerDefs {
  TDataDef* DataDef;
  TDataSetDef* Ledger;
  TDataSetDef* DayLedger;
};
TSetDateLedgerDefs SetDateLedgerDefs(bool detail);

void RegisterSetDateLedgerDDModules();
