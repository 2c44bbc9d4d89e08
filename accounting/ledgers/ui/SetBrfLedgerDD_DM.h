// The definitions of the set brief ledgers: of an account set (145) and of a
// detail set (146). The master holds the set's members in the set's order
// (dsd_AccInf, dsd_DetInf) with the opening, period and total columns the
// screen fills; under each member hang its day totals (dsd_DayLedgerInf,
// summed on the server over the member's code prefix) and its period rows
// (dsd_LedgerInf, read empty and filled by the date ledger calculator). They
// stand on the date ledgers' module class, whose creation step expands the
// master's field group and routes the header values to the parameters.
#pragma once

#include "accounting/ledgers/ui/DateLedgerDD_DM.h"

class TAccSetBrfLedgerDD_DM : public TDateLedgerDD_DM {
  VIVUR_CLASS(TAccSetBrfLedgerDD_DM)
 public:
  explicit TAccSetBrfLedgerDD_DM(TComponent* owner);
  ~TAccSetBrfLedgerDD_DM() override;
  QStringList DfmResources() const override;
  TDataDef* dd_AccSetBrfLedger = nullptr;
  TDataSetDef* dsd_AccInf = nullptr;
};

class TDetSetBrfLedgerDD_DM : public TDateLedgerDD_DM {
  VIVUR_CLASS(TDetSetBrfLedgerDD_DM)
 public:
  explicit TDetSetBrfLedgerDD_DM(TComponent* owner);
  ~TDetSetBrfLedgerDD_DM() override;
  QStringList DfmResources() const override;
  TDataDef* dd_DetSetBrfLedger = nullptr;
  TDataSetDef* dsd_DetInf = nullptr;
};

extern TAccSetBrfLedgerDD_DM* AccSetBrfLedgerDD_DM;
extern TDetSetBrfLedgerDD_DM* DetSetBrfLedgerDD_DM;

// The module of the account or detail set brief ledger; raises when the
// program has not made it. Its dsd_Ledger is dsd_LedgerInf, its
// dsd_DayLedger dsd_DayLedgerInf.
TDateLedgerDD_DM& SetBrfLedgerDD(bool detail);

// Registers the two modules with the definition modules the program makes.
void RegisterSetBrfLedgerDDModules();
