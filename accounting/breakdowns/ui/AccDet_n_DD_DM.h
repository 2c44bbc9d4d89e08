// The definitions of the account broken down by one detail number: the
// totals (dd_AccDet_n, 121: the account and under it one row per detail of
// the breakdown, summed on the server) and the grouped lines
// (dd_AccTransDet_n, 126: the account's voucher lines, grouped on the
// client). The header values are asked of the caption record of the
// showing frame or printing template.
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;
struct TA_StatusRec;

inline constexpr int AccDetNDDId = 121, AccTransDetNDDId = 126;
// Form and column-set kinds of the two reports.
inline constexpr int AccDetNKind = 145, AccTransDetNKind = 150;

// A frame or template that answers the breakdown header fields: the
// definition id it shows and its caption record.
class IBreakdownStatusHolder {
 public:
  virtual ~IBreakdownStatusHolder() = default;
  virtual int BreakdownDDId() const = 0;
  virtual const TA_StatusRec& BreakdownStatus() const = 0;
};

class TAccDet_n_DD_DM : public TDataModule {
  VIVUR_CLASS(TAccDet_n_DD_DM)
 public:
  explicit TAccDet_n_DD_DM(TComponent* owner);
  ~TAccDet_n_DD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccDet_n = nullptr;
  TDataSetDef* dsd_Acc = nullptr;
  TDataSetDef* dsd_Det = nullptr;

  void DataModuleCreate(TObject* Sender);
};

class TAccTransDet_n_DD_DM : public TDataModule {
  VIVUR_CLASS(TAccTransDet_n_DD_DM)
 public:
  explicit TAccTransDet_n_DD_DM(TComponent* owner);
  ~TAccTransDet_n_DD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccTransDet_n = nullptr;
  TDataSetDef* dsd_Acc = nullptr;
  TDataSetDef* dsd_Transes = nullptr;
  TDataSetDef* dsd_DetBrf = nullptr;

  void DataModuleCreate(TObject* Sender);
  void ad_DetCodeEditBtnClick(TObject* Sender);
};

extern TAccDet_n_DD_DM* AccDet_n_DD_DM;
extern TAccTransDet_n_DD_DM* AccTransDet_n_DD_DM;

// Registers both modules with the definition modules the program makes.
void RegisterAccDetNDDModules();
