// The definitions of a detail account broken down by the accounts its
// lines post to: the totals (dd_DetAcc, 123: the detail and under it one
// row per account, summed on the server) and the grouped lines
// (dd_DetTransAcc, 130: the detail's voucher lines grouped by account on
// the client, with the account fields the account sort may use).
#pragma once

#include "accounting/breakdowns/ui/DetDet_n_DD_DM.h"

inline constexpr int DetAccDDId = 123, DetTransAccDDId = 130;
// Form and column-set kinds of the two reports.
inline constexpr int DetAccKind = 147, DetTransAccKind = 154;

class TDetAccDD_DM : public TDataModule {
  VIVUR_CLASS(TDetAccDD_DM)
 public:
  explicit TDetAccDD_DM(TComponent* owner);
  ~TDetAccDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetAcc = nullptr;
  TDataSetDef* dsd_Det = nullptr;
  TDataSetDef* dsd_Acc = nullptr;

  void DataModuleCreate(TObject* Sender);
};

class TDetTransAccDD_DM : public TDataModule {
  VIVUR_CLASS(TDetTransAccDD_DM)
 public:
  explicit TDetTransAccDD_DM(TComponent* owner);
  ~TDetTransAccDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetTransAcc = nullptr;
  TDataSetDef* dsd_Det = nullptr;
  TDataSetDef* dsd_Transes = nullptr;
  TDataSetDef* dsd_AccBrf = nullptr;

  void DataModuleCreate(TObject* Sender);
  void ad_AccCodeEditBtnClick(TObject* Sender);
};

extern TDetAccDD_DM* DetAccDD_DM;
extern TDetTransAccDD_DM* DetTransAccDD_DM;

// Registers both modules with the definition modules the program makes.
void RegisterDetAccDDModules();
