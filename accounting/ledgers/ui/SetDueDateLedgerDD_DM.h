// The definitions of the set due-date status ledgers: of an account set
// (178) and of a detail set (179). Each holds the set as its master, the
// report rows (dsd_DueLedger, read empty and filled by the due-date
// calculator) and the grouped input of the set's members (dsd_DayDueLedger:
// a line summed once for every member that covers it). The member join is
// written by the parameters at run time (SetMemberJoin.h).
#pragma once

#include "accounting/ledgers/ui/DateLedgerDD_DM.h"

class TAccSetDueDateLedgerDD_DM : public TDateLedgerDD_DM {
  VIVUR_CLASS(TAccSetDueDateLedgerDD_DM)
 public:
  explicit TAccSetDueDateLedgerDD_DM(TComponent* owner);
  ~TAccSetDueDateLedgerDD_DM() override;
  QStringList DfmResources() const override;
  TDataDef* dd_AccSetDueDateLedger = nullptr;
  TDataSetDef* dsd_AccSetDueDateLedger = nullptr;
};

class TDetSetDueDateLedgerDD_DM : public TDateLedgerDD_DM {
  VIVUR_CLASS(TDetSetDueDateLedgerDD_DM)
 public:
  explicit TDetSetDueDateLedgerDD_DM(TComponent* owner);
  ~TDetSetDueDateLedgerDD_DM() override;
  QStringList DfmResources() const override;
  TDataDef* dd_DetSetDueDateLedger = nullptr;
  TDataSetDef* dsd_DetSetDueDateLedger = nullptr;
};

extern TAccSetDueDateLedgerDD_DM* AccSetDueDateLedgerDD_DM;
extern TDetSetDueDateLedgerDD_DM* DetSetDueDateLedgerDD_DM;

// The module of the account or detail set brief ledger; raises when the
// program has not made it. Its dsd_Ledger is dsd_DueLedger, its
// dsd_DayLedger dsd_DayDueLedger.
TDateLedgerDD_DM& SetDueDateLedgerDD(bool detail);

// Registers the two modules with the definition modules the program makes.
void RegisterSetDueDateLedgerDDModules();
