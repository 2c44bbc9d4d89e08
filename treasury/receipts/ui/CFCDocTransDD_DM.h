// The definition module of the events of one receipt and payment
// instrument (dd_CFCDocTrans, 171): the instrument as its header
// (dsd_CFCDoc) and every voucher line that refers to it (dsd_Transes), with
// the due-dated debit and credit and the line's relation to its
// instrument. Header values are asked of the report's parameters.
//
//   TCFCDocTransDD_DM& dm = RequireCFCDocTransDD();
//   dm.dd_CFCDocTrans;                          // the report's definition
#pragma once

#include "platform/ui/Forms.h"

class TComponent;
class TDataDef;
class TDataSetDef;

inline constexpr int CFCDocTransDDId = 171;

class TCFCDocTransDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCDocTransDD_DM)
 public:
  explicit TCFCDocTransDD_DM(TComponent* owner);
  ~TCFCDocTransDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_CFCDocTrans = nullptr;
  TDataSetDef *dsd_CFCDoc = nullptr, *dsd_Transes = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TCFCDocTransDD_DM* CFCDocTransDD_DM;

// The module, made on first use.
TCFCDocTransDD_DM& RequireCFCDocTransDD(TComponent* owner = nullptr);
