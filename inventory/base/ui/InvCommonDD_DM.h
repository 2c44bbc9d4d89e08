// The field groups every inventory, request, sales and cost definition
// copies: goods (base, financial, other and the complete group), centres,
// sheet headers, goods sets, batches, and the lines of inventory sheets,
// requests and temporary receipts, with the handlers their code fields
// name for the ellipsis of search and filter forms. One module for the
// process, made before every module that copies its groups; it resolves
// its own nesting at creation, so that a user of a group gets it whole.
//
//   dest->MergeGroup(InvCommonDD_DM->dsd_MatComplete, false);
#pragma once

#include "platform/ui/Forms.h"

class TDataSetDef;
class TDDField;
class TField;

class TInvCommonDD_DM : public TDataModule {
  VIVUR_CLASS(TInvCommonDD_DM)
 public:
  explicit TInvCommonDD_DM(TComponent* owner);
  ~TInvCommonDD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_MatBaseInf = nullptr;
  TDataSetDef* dsd_MatFinInf = nullptr;
  TDataSetDef* dsd_MatAux = nullptr;
  TDataSetDef* dsd_MatComplete = nullptr;
  TDataSetDef* dsd_InvCenterComplete = nullptr;
  TDataSetDef* dsd_InvArtBaseInf = nullptr;
  TDataSetDef* dsd_InvArtInTrans = nullptr;
  TDataSetDef* dsd_MatSetComplete = nullptr;
  TDataSetDef* dsd_InvBatchesComplete = nullptr;
  TDataSetDef* dsd_InvTransBaseInf = nullptr;
  TDataSetDef* dsd_InvTransDiffInf = nullptr;
  TDataSetDef* dsd_InvTransOppInf = nullptr;
  TDataSetDef* dsd_InvTransXferInf = nullptr;
  TDataSetDef* dsd_InvTransForCostInf = nullptr;
  TDataSetDef* dsd_InvTransAbsorbedCostInf = nullptr;
  TDataSetDef* dsd_InvTransesComplete = nullptr;
  TDataSetDef* dsd_InvPreTransesComplete = nullptr;
  TDataSetDef* dsd_InvQrtTransesComplete = nullptr;

  void DataModuleCreate(TObject* Sender);

  // ---- the search fields' ellipsis: the picker at the edit's value, the
  // chosen code written back ----
  void mat_CodeEditBtnClick(TObject* Sender);
  void ic_CodeEditBtnClick(TObject* Sender);
  void ipak_CodeEditBtnClick(TObject* Sender);
  void iak_CodeEditBtnClick(TObject* Sender);
  void ib_CodeEditBtnClick(TObject* Sender);
  void st_CodeEditBtnClick(TObject* Sender);
  void mfp_CodeEditBtnClick(TObject* Sender);
  void msfp_CodeEditBtnClick(TObject* Sender);
  void scg_CodeEditBtnClick(TObject* Sender);
  void det_CodeEditBtnClick(TObject* Sender);
  void tr_DetCodeEditBtnClick(TObject* Sender);
  void tr_AccCodeEditBtnClick(TObject* Sender);
  // The base number of the line's voucher, as the voucher definitions give it.
  void tr_ArtBaseNumCalc(TField* Field, TDDField* FieldDef);
};

extern TInvCommonDD_DM* InvCommonDD_DM;
// Raises when the module was not made.
TInvCommonDD_DM& RequireInvCommonDD();
