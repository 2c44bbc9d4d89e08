// The definitions of the reports broken down by detail levels: the lines
// of a master account (dd_AccDet 124 totals, dd_AccTransDet 128 grouped) or
// of a master detail account (dd_DetDet 125, dd_DetTransDet 129) taken to
// the details under the ticked root details. The nested definition reads
// from the sub-query the client builds at run time (its table is "sub
// query"): the totals sum its dDeb and dCre per breakdown detail, the
// grouped lines read its line columns. The header values are asked of the
// caption record of the showing frame or printing template.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

inline constexpr int AccDetDDId = 124, AccTransDetDDId = 128, DetDetDDId = 125, DetTransDetDDId = 129;
// Form and column-set kinds of the four reports.
inline constexpr int AccDetKind = 148, AccTransDetKind = 152, DetDetKind = 149, DetTransDetKind = 153;

class TAccDetDD_DM : public TDataModule {
  VIVUR_CLASS(TAccDetDD_DM)
 public:
  explicit TAccDetDD_DM(TComponent* owner);
  ~TAccDetDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccDet = nullptr;
  TDataSetDef* dsd_Acc = nullptr;
  TDataSetDef* dsd_Det = nullptr;

  void DataModuleCreate(TObject* Sender);
};

class TAccTransDetDD_DM : public TDataModule {
  VIVUR_CLASS(TAccTransDetDD_DM)
 public:
  explicit TAccTransDetDD_DM(TComponent* owner);
  ~TAccTransDetDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccTransDet = nullptr;
  TDataSetDef* dsd_Acc = nullptr;
  TDataSetDef* dsd_Transes = nullptr;
  TDataSetDef* dsd_DetBrf = nullptr;

  void DataModuleCreate(TObject* Sender);
  void ad_DetCodeEditBtnClick(TObject* Sender);
};

class TDetDetDD_DM : public TDataModule {
  VIVUR_CLASS(TDetDetDD_DM)
 public:
  explicit TDetDetDD_DM(TComponent* owner);
  ~TDetDetDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetDet = nullptr;
  TDataSetDef* dsd_DetMst = nullptr;
  TDataSetDef* dsd_Det = nullptr;

  void DataModuleCreate(TObject* Sender);
};

class TDetTransDetDD_DM : public TDataModule {
  VIVUR_CLASS(TDetTransDetDD_DM)
 public:
  explicit TDetTransDetDD_DM(TComponent* owner);
  ~TDetTransDetDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetTransDet = nullptr;
  TDataSetDef* dsd_Det = nullptr;  // the master detail
  TDataSetDef* dsd_Transes = nullptr;
  TDataSetDef* dsd_DetBrf = nullptr;

  void DataModuleCreate(TObject* Sender);
  void ad_DetCodeEditBtnClick(TObject* Sender);
};

extern TAccDetDD_DM* AccDetDD_DM;
extern TAccTransDetDD_DM* AccTransDetDD_DM;
extern TDetDetDD_DM* DetDetDD_DM;
extern TDetTransDetDD_DM* DetTransDetDD_DM;

// Registers the four modules with the definition modules the program makes.
void RegisterDetLevelsDDModules();
