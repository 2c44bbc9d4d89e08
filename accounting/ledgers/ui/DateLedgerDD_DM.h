// The definitions of the date ledgers: of one account (134) and of one
// detail account (135). Each holds the master, the period rows (dsd_Ledger,
// read empty and filled by the date ledger calculator) and the day totals
// (dsd_DayLedger: one row per date and line kind of the master, summed on
// the server). The header values are asked from the parameters of the
// showing frame or printing template.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

class TDateLedgerDD_DM : public TDataModule {
  VIVUR_CLASS(TDateLedgerDD_DM)
 public:
  explicit TDateLedgerDD_DM(TComponent* owner);

  TDataDef* DataDef = nullptr;
  TDataSetDef* MasterDef = nullptr;
  TDataSetDef* dsd_Ledger = nullptr;
  TDataSetDef* dsd_DayLedger = nullptr;

  void DataModuleCreate(TObject* Sender);
};

class TAccDateLedgerDD_DM : public TDateLedgerDD_DM {
  VIVUR_CLASS(TAccDateLedgerDD_DM)
 public:
  explicit TAccDateLedgerDD_DM(TComponent* owner);
  ~TAccDateLedgerDD_DM() override;
  QStringList DfmResources() const override;
  TDataDef* dd_AccDateLedger = nullptr;
  TDataSetDef* dsd_Acc = nullptr;
};

class TDetDateLedgerDD_DM : public TDateLedgerDD_DM {
  VIVUR_CLASS(TDetDateLedgerDD_DM)
 public:
  explicit TDetDateLedgerDD_DM(TComponent* owner);
  ~TDetDateLedgerDD_DM() override;
  QStringList DfmResources() const override;
  TDataDef* dd_DetDateLedger = nullptr;
  TDataSetDef* dsd_Det = nullptr;
};

extern TAccDateLedgerDD_DM* AccDateLedgerDD_DM;
extern TDetDateLedgerDD_DM* DetDateLedgerDD_DM;

// The module of the account or detail date ledger; raises when the
// program has not made it.
TDateLedgerDD_DM& DateLedgerDD(bool detail);

// Registers the two modules with the definition modules the program makes.
void RegisterDateLedgerDDModules();
