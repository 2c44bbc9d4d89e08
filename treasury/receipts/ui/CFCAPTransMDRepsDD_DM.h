// The definitions of the entity reports: the operations of one receipt and
// payment entity in detail (dd_CFCAPTrans, 172), its ledger line by line
// (dd_CFCAPLedger, 173) and totalled per voucher (dd_CFCAPArtLedger, 174),
// its summary by date periods (dd_CFCAPDateLedger, 175) and its due-date
// status (dd_CFCAPDueDateLedger, 180). Each master is
// the entity with its complete information; a line belongs to the entity
// when its account and each detail the entity names begin with the
// entity's codes (TMstCFCAPParams binds that per master row). Header
// values are asked of the parameters of the showing frame or template.
//
//   TCFCAPTransMDRepsDD_DM& dm = RequireCFCAPTransMDRepsDD();
//   dm.dd_CFCAPLedger;  dm.dsd_LedgerLines;
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

inline constexpr int CFCAPTransDDId = 172, CFCAPLedgerDDId = 173, CFCAPArtLedgerDDId = 174, CFCAPDateLedgerDDId = 175,
                     CFCAPDueDateLedgerDDId = 180;

class TCFCAPTransMDRepsDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCAPTransMDRepsDD_DM)
 public:
  explicit TCFCAPTransMDRepsDD_DM(TComponent* owner);
  ~TCFCAPTransMDRepsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_CFCAPTrans = nullptr, *dd_CFCAPLedger = nullptr, *dd_CFCAPArtLedger = nullptr,
           *dd_CFCAPDateLedger = nullptr;
  TDataSetDef *dsd_APTrans = nullptr, *dsd_APLedger = nullptr, *dsd_APArtLedger = nullptr, *dsd_APDateLedger = nullptr;
  TDataSetDef *dsd_Transes = nullptr, *dsd_LedgerLines = nullptr, *dsd_ArtLedgerLines = nullptr, *dsd_Ledger = nullptr,
              *dsd_DayLedger = nullptr;
  // The due-date status: the entity, its report rows (made on the client)
  // and its sums by due class and effective due date.
  TDataDef* dd_CFCAPDueDateLedger = nullptr;
  TDataSetDef *dsd_APDueDateLedger = nullptr, *dsd_DueLedger = nullptr, *dsd_DayDueLedger = nullptr;

  void DataModuleCreate(TObject* Sender);
  // The header values of the frame's or the template's parameters.
  void dd_CFCAPGetVDataInFrame(TObject* Sender, TComponent* Comp, class TVirtualField* VField, QVariant& VData);
  void dd_CFCAPGetVDataInTmpl(TObject* Sender, TComponent* Comp, class TVirtualField* VField, QVariant& VData);
};

extern TCFCAPTransMDRepsDD_DM* CFCAPTransMDRepsDD_DM;

// The module, made on first use (after the entities' module).
TCFCAPTransMDRepsDD_DM& RequireCFCAPTransMDRepsDD(TComponent* owner = nullptr);
