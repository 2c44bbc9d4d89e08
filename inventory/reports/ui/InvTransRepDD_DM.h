// The definition module of the inventory transaction reports
// (InvTransRepDD_DM): the goods, centre, goods-set, account-detail and
// batch reports (220-234) in their three shapes, the lines of one master,
// the lines summed by centre, goods or batch, and the date ledger with
// its day totals; and the captions of the summed shape by summing basis.
// Its creation assembles the definitions from the shared inventory groups
// and its own; its virtual fields are answered by the report screen or
// print that asks (IInvTransRepVDataSource).
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;
class TVirtualField;

// A transaction report's screen or print template: its parameters answer
// the report's virtual fields by their numbers.
class IInvTransRepVDataSource {
 public:
  virtual ~IInvTransRepVDataSource() = default;
  virtual void GetInvTransRepVData(int contentId, QVariant& value) = 0;
};

class TInvTransRepDD_DM : public TDataModule {
  VIVUR_CLASS(TInvTransRepDD_DM)
 public:
  explicit TInvTransRepDD_DM(TComponent* owner);
  ~TInvTransRepDD_DM() override;
  QStringList DfmResources() const override;

  // ---- the field groups ----
  TDataSetDef *dsd_AggFields = nullptr, *dsd_DebCreFields = nullptr, *dsd_RemFields = nullptr;
  TDataSetDef *dsd_DateLedgerFields = nullptr, *dsd_DayLedgerFields = nullptr, *dsd_CICDebCreFields = nullptr;
  TDataSetDef* dsd_InvAccDetFields = nullptr;
  // ---- the masters and details of the reports ----
  TDataSetDef *dsd_MTMats = nullptr, *dsd_MTTranses = nullptr, *dsd_MATMats = nullptr;
  TDataSetDef *dsd_MATTranses = nullptr, *dsd_MDLMats = nullptr, *dsd_MDLDateLedger = nullptr;
  TDataSetDef *dsd_MDLDayLedger = nullptr, *dsd_ICTCenters = nullptr, *dsd_ICTTranses = nullptr;
  TDataSetDef *dsd_ICATCenters = nullptr, *dsd_ICATTranses = nullptr, *dsd_ICDLCenters = nullptr;
  TDataSetDef *dsd_ICDLDateLedger = nullptr, *dsd_ICDLDayLedger = nullptr, *dsd_MSTMatSet = nullptr;
  TDataSetDef *dsd_MSTTranses = nullptr, *dsd_MSATMatSet = nullptr, *dsd_MSATTranses = nullptr;
  TDataSetDef *dsd_MSDLMatSet = nullptr, *dsd_MSDLDateLedger = nullptr, *dsd_MSDLDayLedger = nullptr;
  TDataSetDef *dsd_IADTAccDets = nullptr, *dsd_IADTTranses = nullptr, *dsd_IADATAccDets = nullptr;
  TDataSetDef *dsd_IADATTranses = nullptr, *dsd_IADDLAccDets = nullptr, *dsd_IADDLDateLedger = nullptr;
  TDataSetDef *dsd_IADDLDayLedger = nullptr, *dsd_BTBatches = nullptr, *dsd_BTTranses = nullptr;
  TDataSetDef *dsd_BATBatches = nullptr, *dsd_BATTranses = nullptr, *dsd_BDLBatches = nullptr;
  TDataSetDef *dsd_BDLDateLedger = nullptr, *dsd_BDLDayLedger = nullptr;
  // ---- the reports ----
  TDataDef *dd_MatTranses = nullptr, *dd_MatAggedTranses = nullptr, *dd_MatDateLedger = nullptr;
  TDataDef *dd_InvCenterTranses = nullptr, *dd_InvCenterAggedTranses = nullptr, *dd_InvCenterDateLedger = nullptr;
  TDataDef *dd_MatSetTranses = nullptr, *dd_MatSetAggedTranses = nullptr, *dd_MatSetDateLedger = nullptr;
  TDataDef *dd_InvAccDetTranses = nullptr, *dd_InvAccDetAggedTranses = nullptr, *dd_InvAccDetDateLedger = nullptr;
  TDataDef *dd_BatchTranses = nullptr, *dd_BatchAggedTranses = nullptr, *dd_BatchDateLedger = nullptr;
  // ---- the captions of the summed shape by summing basis ----
  TDataDef *dd_MATIC = nullptr, *dd_MATMat = nullptr, *dd_MATBatch = nullptr;
  TDataDef *dd_MSATIC = nullptr, *dd_MSATMat = nullptr, *dd_MSATBatch = nullptr;
  TDataDef *dd_ICATIC = nullptr, *dd_ICATMat = nullptr, *dd_ICATBatch = nullptr;
  TDataDef *dd_IADATIC = nullptr, *dd_IADATMat = nullptr, *dd_IADATBatch = nullptr;
  TDataDef *dd_BATIC = nullptr, *dd_BATMat = nullptr, *dd_BATBatch = nullptr;

  void DataModuleCreate(TObject* Sender);
  void dd_GetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_GetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

  // The fifteen reports, by DDId (220-234); null for another number.
  TDataDef* ReportByDDId(int ddId) const;
};

extern TInvTransRepDD_DM* InvTransRepDD_DM;
// Raises when the module was not made.
TInvTransRepDD_DM& RequireInvTransRepDD();
// Makes the module with the definition modules of the process, after the
// inventory base's shared groups.
void RegisterInvTransRepDDModule();
