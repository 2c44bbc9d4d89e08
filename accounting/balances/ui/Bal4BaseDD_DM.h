// The definition modules of the account trial balances: dd_AccBase of the
// four-column reports (113) and of the eight-column reports (118), each
// over dsd_AccBase, the accounts with the amount columns the calculators
// write on the client; and dd_RcvPayInh, the summary of receipts, payments
// and balance, whose rows are all made on the client. A header value of
// these definitions is asked from the report frame that shows it.
//
//   TDataDef* dd = Bal4BaseDD().dd_AccBase;   // raises before the modules are made
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;
class TObject;

// The summary of receipts, payments and balance has its own id: sharing
// 118 with the eight-column balance let the server judge its reads by the
// balance's facility.
inline constexpr int DDIdAccBase4 = 113, DDIdAccBase8 = 118, DDIdRcvPayInh = 590;

class TBal4BaseDD_DM : public TDataModule {
  VIVUR_CLASS(TBal4BaseDD_DM)
 public:
  explicit TBal4BaseDD_DM(TComponent* owner);
  ~TBal4BaseDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccBase = nullptr;
  TDataSetDef* dsd_AccBase = nullptr;

  void DataModuleCreate(TObject* Sender);
};

class TBal8BaseDD_DM : public TDataModule {
  VIVUR_CLASS(TBal8BaseDD_DM)
 public:
  explicit TBal8BaseDD_DM(TComponent* owner);
  ~TBal8BaseDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccBase = nullptr;
  TDataSetDef* dsd_AccBase = nullptr;
  TDataDef* dd_RcvPayInh = nullptr;
  TDataSetDef* dsd_RcvPayInh = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TBal4BaseDD_DM* Bal4BaseDD_DM;
extern TBal8BaseDD_DM* Bal8BaseDD_DM;

// The module of four (cols8 0) or eight columns; raises when not made.
TBal4BaseDD_DM& Bal4BaseDD();
TBal8BaseDD_DM& Bal8BaseDD();
TDataDef* BalanceAccBaseDef(int cols8);

// Registers the two modules with the definition modules the program makes.
void RegisterBalanceDDModules();
