// The definitions of the due-date status ledgers: of one account (176) and
// of one detail account (177). Each holds the master, the report rows
// (dsd_DueLedger, read empty and filled by the due-date calculator) and the
// grouped input (dsd_DayDueLedger: the master's lines summed by line kind and
// effective due date on the server). They stand on the date ledgers'
// module class, whose creation step expands the master's field group and
// routes the header values to the parameters of the showing frame or
// printing template.
#pragma once

#include "accounting/ledgers/ui/DateLedgerDD_DM.h"

class TAccDueDateLedgerDD_DM : public TDateLedgerDD_DM {
  VIVUR_CLASS(TAccDueDateLedgerDD_DM)
 public:
  explicit TAccDueDateLedgerDD_DM(TComponent* owner);
  ~TAccDueDateLedgerDD_DM() override;
  QStringList DfmResources() const override;
  TDataDef* dd_AccDueDateLedger = nullptr;
  TDataSetDef* dsd_AccDueDateLedger = nullptr;
};

class TDetDueDateLedgerDD_DM : public TDateLedgerDD_DM {
  VIVUR_CLASS(TDetDueDateLedgerDD_DM)
 public:
  explicit TDetDueDateLedgerDD_DM(TComponent* owner);
  ~TDetDueDateLedgerDD_DM() override;
  QStringList DfmResources() const override;
  TDataDef* dd_DetDueDateLedger = nullptr;
  TDataSetDef* dsd_DetDueDateLedger = nullptr;
};

extern TAccDueDateLedgerDD_DM* AccDueDateLedgerDD_DM;
extern TDetDueDateLedgerDD_DM* DetDueDateLedgerDD_DM;

// The module of the account or detail due-date ledger; raises when the
// program has not made it. Its dsd_Ledger is dsd_DueLedger, its
// dsd_DayLedger dsd_DayDueLedger.
TDateLedgerDD_DM& DueDateLedgerDD(bool detail);

// Registers the two modules with the definition modules the program makes.
void RegisterDueDateLedgerDDModules();
