// The definitions of the detailed operations of one account (dd_AccBase,
// 110) and of one detail account (dd_DetTree, 111): the master record with
// every field of its common group, and under it the voucher lines with the
// common line groups, read from the lines as the chosen modules see them.
// The header values are asked from the parameters of the showing frame or
// printing template. Also the remainder fields of a master row that the
// breakdown reports fill.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

class TDataDef;
class TDataSet;
class TDataSetDef;

class TAccTransDD_DM : public TDataModule {
  VIVUR_CLASS(TAccTransDD_DM)
 public:
  explicit TAccTransDD_DM(TComponent* owner);
  ~TAccTransDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccBase = nullptr;
  TDataSetDef* dsd_AccBase = nullptr;
  TDataSetDef* dsd_Transes = nullptr;

  void DataModuleCreate(TObject* Sender);
};

class TDetTransDD_DM : public TDataModule {
  VIVUR_CLASS(TDetTransDD_DM)
 public:
  explicit TDetTransDD_DM(TComponent* owner);
  ~TDetTransDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetTree = nullptr;
  TDataSetDef* dsd_DetTree = nullptr;
  TDataSetDef* dsd_Transes = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TAccTransDD_DM* AccTransDD_DM;
extern TDetTransDD_DM* DetTransDD_DM;

// Registers both modules with the definition modules the program makes.
void RegisterLedgersDDModules();

// The remainder fields of a master row from a remainder signed towards
// credit: <p>RemDeb, <p>RemCre, <p>Rem, <p>RemKindAbr and <p>RemKind (0 none,
// 1 credit, 2 debit), <p>RemDebPositive, <p>RemCrePositive, each when the
// dataset has it, for the prefix "acc_" or "det_".
void SetAccRemFields(TDataSet* dataSet, Currency remainder);
void SetDetRemFields(TDataSet* dataSet, Currency remainder);
