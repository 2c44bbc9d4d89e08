// The definitions of the due-date ledgers: the operations of one account
// (dd_CFCAccLedger, 162), of one detail account (dd_CFCDetLedger, 163) and
// of one receipt and payment entity (dd_CFCAccPackLedger, 164) split by the
// due date of each line. Each master carries its complete information; the
// lines share one group (dsd_LedgerTranses: the complete line with the
// running columns the calculator fills) and differ by their master and by
// the joins their condition needs. Header values are asked of the
// parameters of the showing frame or template.
//
//   TCFCLedgerDD_DM& dm = RequireCFCLedgerDD();
//   dm.dd_CFCAccLedger;  dm.dsd_AccLedgerTranses;
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

inline constexpr int CFCAccLedgerDDId = 162, CFCDetLedgerDDId = 163, CFCAccPackLedgerDDId = 164;

class TCFCLedgerDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCLedgerDD_DM)
 public:
  explicit TCFCLedgerDD_DM(TComponent* owner);
  ~TCFCLedgerDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_CFCAccLedger = nullptr, *dd_CFCDetLedger = nullptr, *dd_CFCAccPackLedger = nullptr;
  TDataSetDef *dsd_Acc = nullptr, *dsd_Det = nullptr, *dsd_AccPack = nullptr;
  TDataSetDef* dsd_LedgerTranses = nullptr;
  TDataSetDef *dsd_AccLedgerTranses = nullptr, *dsd_DetLedgerTranses = nullptr, *dsd_AccPackLedgerTranses = nullptr;

  void DataModuleCreate(TObject* Sender);
  // The header values of the frame's or the template's parameters.
  void dd_CFCLedgerGetVDataInFrame(TObject* Sender, TComponent* Comp, class TVirtualField* VField, QVariant& VData);
  void dd_CFCLedgerGetVDataInTmpl(TObject* Sender, TComponent* Comp, class TVirtualField* VField, QVariant& VData);
};

extern TCFCLedgerDD_DM* CFCLedgerDD_DM;

// The module, made on first use (after the entities' module).
TCFCLedgerDD_DM& RequireCFCLedgerDD(TComponent* owner = nullptr);
