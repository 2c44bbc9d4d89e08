// The definition modules of the classified balance prints: each keeps the
// balance definition of its side and width (Bal4BaseDD_DM.h,
// DBal4BaseDD_DM.h) as the master level and nests the level below it
// (dsd_AccDetail, dsd_DetDetail) and, in the three-level modules, the level
// below that (dsd_AccSubDetail, dsd_DetSubDetail). The nested levels carry
// the complete account (detail) record and the amounts the calculators
// write; the master gains the sums of its children's remainders and the
// mark of a master the conditions exclude. The three-level modules tie each
// nested level to the row above by its parent key.
//
//   TBal4MDD_DD_DM& m = Bal4MDDDD();   // raises before the modules are made
//   m.dsd_AccSubDetail->MasterDataSetDef() == m.dsd_AccDetail
#pragma once

#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/DBal4BaseDD_DM.h"

class TBal4MD_DD_DM : public TBal4BaseDD_DM {
  VIVUR_CLASS(TBal4MD_DD_DM)
 public:
  explicit TBal4MD_DD_DM(TComponent* owner) : TBal4MD_DD_DM(owner, true) {}
  ~TBal4MD_DD_DM() override;
  QStringList DfmResources() const override;
  TDataSetDef* dsd_AccDetail = nullptr;
  void DataModuleCreate(TObject* Sender);

 protected:
  TBal4MD_DD_DM(TComponent* owner, bool own);
  virtual TDataSetDef* subDetailDef() const { return nullptr; }
};

class TBal4MDD_DD_DM : public TBal4MD_DD_DM {
  VIVUR_CLASS(TBal4MDD_DD_DM)
 public:
  explicit TBal4MDD_DD_DM(TComponent* owner);
  ~TBal4MDD_DD_DM() override;
  QStringList DfmResources() const override;
  TDataSetDef* dsd_AccSubDetail = nullptr;

 protected:
  TDataSetDef* subDetailDef() const override { return dsd_AccSubDetail; }
};

class TBal8MD_DD_DM : public TBal8BaseDD_DM {
  VIVUR_CLASS(TBal8MD_DD_DM)
 public:
  explicit TBal8MD_DD_DM(TComponent* owner) : TBal8MD_DD_DM(owner, true) {}
  ~TBal8MD_DD_DM() override;
  QStringList DfmResources() const override;
  TDataSetDef* dsd_AccDetail = nullptr;
  void DataModuleCreate(TObject* Sender);

 protected:
  TBal8MD_DD_DM(TComponent* owner, bool own);
  virtual TDataSetDef* subDetailDef() const { return nullptr; }
};

class TBal8MDD_DD_DM : public TBal8MD_DD_DM {
  VIVUR_CLASS(TBal8MDD_DD_DM)
 public:
  explicit TBal8MDD_DD_DM(TComponent* owner);
  ~TBal8MDD_DD_DM() override;
  QStringList DfmResources() const override;
  TDataSetDef* dsd_AccSubDetail = nullptr;

 protected:
  TDataSetDef* subDetailDef() const override { return dsd_AccSubDetail; }
};

class TDBal4MD_DD_DM : public TDBal4BaseDD_DM {
  VIVUR_CLASS(TDBal4MD_DD_DM)
 public:
  explicit TDBal4MD_DD_DM(TComponent* owner) : TDBal4MD_DD_DM(owner, true) {}
  ~TDBal4MD_DD_DM() override;
  QStringList DfmResources() const override;
  TDataSetDef* dsd_DetDetail = nullptr;
  void DataModuleCreate(TObject* Sender);

 protected:
  TDBal4MD_DD_DM(TComponent* owner, bool own);
  virtual TDataSetDef* subDetailDef() const { return nullptr; }
};

class TDBal4MDD_DD_DM : public TDBal4MD_DD_DM {
  VIVUR_CLASS(TDBal4MDD_DD_DM)
 public:
  explicit TDBal4MDD_DD_DM(TComponent* owner);
  ~TDBal4MDD_DD_DM() override;
  QStringList DfmResources() const override;
  TDataSetDef* dsd_DetSubDetail = nullptr;

 protected:
  TDataSetDef* subDetailDef() const override { return dsd_DetSubDetail; }
};

class TDBal8MD_DD_DM : public TDBal8BaseDD_DM {
  VIVUR_CLASS(TDBal8MD_DD_DM)
 public:
  explicit TDBal8MD_DD_DM(TComponent* owner) : TDBal8MD_DD_DM(owner, true) {}
  ~TDBal8MD_DD_DM() override;
  QStringList DfmResources() const override;
  TDataSetDef* dsd_DetDetail = nullptr;
  void DataModuleCreate(TObject* Sender);

 protected:
  TDBal8MD_DD_DM(TComponent* owner, bool own);
  virtual TDataSetDef* subDetailDef() const { return nullptr; }
};

class TDBal8MDD_DD_DM : public TDBal8MD_DD_DM {
  VIVUR_CLASS(TDBal8MDD_DD_DM)
 public:
  explicit TDBal8MDD_DD_DM(TComponent* owner);
  ~TDBal8MDD_DD_DM() override;
  QStringList DfmResources() const override;
  TDataSetDef* dsd_DetSubDetail = nullptr;

 protected:
  TDataSetDef* subDetailDef() const override { return dsd_DetSubDetail; }
};

extern TBal4MD_DD_DM* Bal4MD_DD_DM;
extern TBal8MD_DD_DM* Bal8MD_DD_DM;
extern TBal4MDD_DD_DM* Bal4MDD_DD_DM;
extern TBal8MDD_DD_DM* Bal8MDD_DD_DM;
extern TDBal4MD_DD_DM* DBal4MD_DD_DM;
extern TDBal8MD_DD_DM* DBal8MD_DD_DM;
extern TDBal4MDD_DD_DM* DBal4MDD_DD_DM;
extern TDBal8MDD_DD_DM* DBal8MDD_DD_DM;

// The data definition of a classified print: side, width (cols8 0 or 1)
// and levels (2 or 3); raises when its module is not made.
TDataDef* BalanceMDDataDef(bool detail, int cols8, int levels);

// Registers the eight modules with the definition modules the program
// makes; after the balance definitions' own.
void RegisterBalanceMDModules();
