// The reports that list every voucher line of a master with a running sum
// (the detailed operations of an account or a detail account, the set
// transactions): the master range object that chooses, steps, orders and
// links the masters to their lines, and the report's currency rates, with the
// foreign-amount columns of the lines in each line's own currency or
// restated in one chosen unit.
#pragma once

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransMDCalcer.h"

class TBaseMstParams;

inline constexpr char SCurrConverted[] = "مبالغ ارزي به واحد \"%s\" تبديل شدهاند";
inline constexpr char SCurrNotConverted[] = "مبالغ ارزي تبديل نشدهاند";
inline constexpr char SNoCnvRate[] = "نرخ تبديل به واحد اصلي در صفحه نرخهاي ارز براي واحد پول %s درج نشده است.";

enum TTransMDRepContent2 : int { tmcMasterCaption = 120, tmcCurrNote = 150 };

class TTransMDRepParams : public TBaseTransMDRepParams {
 public:
  // The rates are loaded from the application's currency units.
  TTransMDRepParams(TDataDef* dataDef, TDataSetDef* linesDSD, bool showWait, int imageIndex, int formIndex);
  ~TTransMDRepParams() override;

  TCnvCurrList CnvCurrList;
  QString MasterCaption, CurrNote;
  // The master range object, made by CreateMasterParams on first use.
  TBaseMstParams& MasterParams();

  virtual std::unique_ptr<TBaseMstParams> CreateMasterParams() = 0;
  // The voucher conditions of the lines.
  virtual void AddDetailFilter(QString& where);

  void StepMaster(bool forward) override;
  void SetScreenMasterWhere(TDataSetDef* masterDef) override;
  void SetPrintMasterWhere(TDataSetDef* masterDef) override;
  void SetPrintMasterOrderBy(TDataSetDef* masterDef) override;
  void SetDetailWhere(TDataSetDef* linesDef) override;
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
  void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;
  void AssignParams(const TBaseTransMDRepParams& source) override;

  // The rate as the lines' SQL reads it: fixed notation with every digit
  // that counts, so that no positive rate reads as 0; empty when the rate
  // is not above 0 or too small to write.
  static QString RateText(double rate);

 private:
  void setCurrencyColumns(TDataSetDef* linesDef);
  std::unique_ptr<TBaseMstParams> master_;
};
