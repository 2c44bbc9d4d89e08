// The definitions of the ledgers (books): of one account (132) and of one
// detail account (133), each in two kinds that share the id, one row per
// voucher line and one row per voucher and side (its debit lines summed,
// then its other lines). The master row carries every field of its common
// group; the lines carry the voucher and line groups and the columns the
// ledger calculator fills. The header values are asked from the parameters
// of the showing frame or printing template.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

// One ledger definition module: the master (dsd_Acc or dsd_Det) and the
// lines (dsd_Transes) of its data definition.
class TLedgerDD_DM : public TDataModule {
  VIVUR_CLASS(TLedgerDD_DM)
 public:
  explicit TLedgerDD_DM(TComponent* owner);

  TDataDef* DataDef = nullptr;
  TDataSetDef* MasterDef = nullptr;
  TDataSetDef* dsd_Transes = nullptr;

  void DataModuleCreate(TObject* Sender);
  // The code edits of designed forms: the picker's choice is written back.
  void acc_CodeEditBtnClick(TObject* Sender);
  void det_CodeEditBtnClick(TObject* Sender);
};

#define VIVUR_LEDGER_DD(Name, DD, Master)      \
  class Name : public TLedgerDD_DM {           \
    VIVUR_CLASS(Name)                          \
   public:                                     \
    explicit Name(TComponent* owner);          \
    ~Name() override;                          \
    QStringList DfmResources() const override; \
    TDataDef* DD = nullptr;                    \
    TDataSetDef* Master = nullptr;             \
  };                                           \
  extern Name* Name##Instance;

VIVUR_LEDGER_DD(TAccLedgerDD_DM, dd_AccLedger, dsd_Acc)
VIVUR_LEDGER_DD(TAccArtLedgerDD_DM, dd_AccArtLedger, dsd_Acc)
VIVUR_LEDGER_DD(TDetLedgerDD_DM, dd_DetLedger, dsd_Det)
VIVUR_LEDGER_DD(TDetArtLedgerDD_DM, dd_DetArtLedger, dsd_Det)
#undef VIVUR_LEDGER_DD

// The module of a ledger: detail or account, per voucher (kind 1) or per
// line; raises when the program has not made it.
TLedgerDD_DM& LedgerDD(bool detail, int ledgerKind);

// Registers the four modules with the definition modules the program makes.
void RegisterLedgerDDModules();
