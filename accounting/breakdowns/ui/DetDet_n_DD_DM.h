// The definitions of a detail account (the subject) broken down by the
// detail its lines carry in another detail number: the totals
// (dd_DetDet_n, 122: the subject and under it one row per detail of the
// breakdown, summed on the server) and the grouped lines
// (dd_DetTransDet_n, 127: the subject's voucher lines, grouped on the
// client). The header values are asked of the caption record of the
// showing frame or printing template (IBreakdownStatusHolder).
#pragma once

#include "accounting/breakdowns/ui/AccDet_n_DD_DM.h"
#include "core/DataDef.h"

class TCommonDD_DM;

inline constexpr int DetDetNDDId = 122, DetTransDetNDDId = 127;
// Form and column-set kinds of the two reports.
inline constexpr int DetDetNKind = 146, DetTransDetNKind = 151;

class TDetDet_n_DD_DM : public TDataModule {
  VIVUR_CLASS(TDetDet_n_DD_DM)
 public:
  explicit TDetDet_n_DD_DM(TComponent* owner);
  ~TDetDet_n_DD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetDet_n = nullptr;
  TDataSetDef* dsd_DetMst = nullptr;
  TDataSetDef* dsd_Det = nullptr;

  void DataModuleCreate(TObject* Sender);
};

class TDetTransDet_n_DD_DM : public TDataModule {
  VIVUR_CLASS(TDetTransDet_n_DD_DM)
 public:
  explicit TDetTransDet_n_DD_DM(TComponent* owner);
  ~TDetTransDet_n_DD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetTransDet_n = nullptr;
  TDataSetDef* dsd_Det = nullptr;  // the subject
  TDataSetDef* dsd_Transes = nullptr;
  TDataSetDef* dsd_DetBrf = nullptr;

  void DataModuleCreate(TObject* Sender);
  void ad_DetCodeEditBtnClick(TObject* Sender);
};

// The header-field handler of a detail breakdown definition: a field is
// answered only to a frame or template that shows that definition.
TGetVDataInCompEvent BreakdownHeaderOf(int ddId);
// Registers a detail breakdown module's class and the definitions' texts.
void PrepareDetBreakdownDD(const TClassInfo& info);
// The common definitions the detail breakdown modules merge in.
TCommonDD_DM& DetBreakdownCommonDD();
// An unchosen tag reads as NULL and takes no part in the grouping.
void SetBreakdownTagFieldNull(TDDField* f);

extern TDetDet_n_DD_DM* DetDet_n_DD_DM;
extern TDetTransDet_n_DD_DM* DetTransDet_n_DD_DM;

// Registers both modules with the definition modules the program makes.
void RegisterDetDetNDDModules();
