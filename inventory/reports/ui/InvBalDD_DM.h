// The definition module of the inventory balance report (InvBalDD_DM):
// the balances of goods, of the goods of one goods set, of centres and of
// batches (235-238), their shared change group (dsd_DebCreFields: the
// units, the 32 amount fields and their pattern fields) and the handlers
// of the user fee and price. Its creation merges the shared inventory
// groups into the four definitions; its virtual fields are answered by
// the report screen or print that asks (IInvBalVDataSource).
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;
class TDDField;
class TClientDataSet;
class TField;
class TVirtualField;

// A balance report's screen or print template: its parameters answer the
// report's virtual fields by their numbers.
class IInvBalVDataSource {
 public:
  virtual ~IInvBalVDataSource() = default;
  virtual void GetInvBalVData(int contentId, QVariant& value) = 0;
};

class TInvBalDD_DM : public TDataModule {
  VIVUR_CLASS(TInvBalDD_DM)
 public:
  explicit TInvBalDD_DM(TComponent* owner);
  ~TInvBalDD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_DebCreFields = nullptr;
  TDataSetDef *dsd_MatBal = nullptr, *dsd_MatSetBal = nullptr, *dsd_InvCenterBal = nullptr, *dsd_BatchBal = nullptr;
  TDataDef *dd_MatBal = nullptr, *dd_MatSetBal = nullptr, *dd_InvCenterBal = nullptr, *dd_BatchBal = nullptr;
  // The goods-request balances (390-392) and their shared amount group.
  TDataSetDef* dsd_InvPreFields = nullptr;
  TDataSetDef *dsd_MatPreBal = nullptr, *dsd_MatSetPreBal = nullptr, *dsd_InvCenterPreBal = nullptr;
  TDataDef *dd_MatPreBal = nullptr, *dd_MatSetPreBal = nullptr, *dd_InvCenterPreBal = nullptr;

  void DataModuleCreate(TObject* Sender);
  void dd_GetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_GetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  // The user's own unit fee values the balance, and the other way round.
  void bal_UserFeeChange(TField* Sender);
  void bal_UserPriceChange(TField* Sender);
  // The user fee and price are edited only on operational goods.
  void mat_CDCDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  // The goods picker of a goods code (the parent goods' in a condition):
  // the chosen goods' code, of any level.
  void mat_CodeEditBtnClick(TObject* Sender);

  // The report of a kind (0-3); null for another.
  TDataDef* ReportOfKind(int kind) const;
  // The kind of a report definition; -1 for another.
  int KindOfReport(const TDataDef* dd) const;
  // The request balance of a kind (0-2); null for another.
  TDataDef* PreReportOfKind(int kind) const;
  // The kind of a request balance definition; -1 for another.
  int KindOfPreReport(const TDataDef* dd) const;

  // The user price of a balance at a unit fee: kept to the main currency's
  // digits plus two (at most four), a half going to the even digit.
  static Currency UserPriceOf(Currency amount, Currency fee, int currDigits);
  // The unit fee of a user price (4 decimals); 0 for a zero amount.
  static Currency UserFeeOf(Currency amount, Currency price);
};

extern TInvBalDD_DM* InvBalDD_DM;
// Raises when the module was not made.
TInvBalDD_DM& RequireInvBalDD();
// Makes the module with the definition modules of the process, after the
// inventory base's shared groups.
void RegisterInvBalDDModule();
