// The definition module of bank reconciliation: the data definitions of bank
// statements (dd_ExtBatches, 148) and their lines (dd_ExtTranses, 149), the
// statement lines' amount typing, the importing flag the statement importers
// hold while they fill a statement, and the unit adjustments the statement,
// reconciliation and clearing screens apply to their definitions.
//
//   TReconDD_DM& dm = RequireReconDD();
//   dm.BeginImport();   // amounts written now do not move each other
//   ...
//   dm.EndImport();
#pragma once

#include "core/DataDef.h"
#include "platform/ui/Forms.h"

class TComponent;
class TDataSetDef;
class TField;

inline constexpr int ExtBatchesDDId = 148;
inline constexpr int ExtTransesDDId = 149;

class TReconDD_DM : public TDataModule {
  VIVUR_CLASS(TReconDD_DM)
 public:
  explicit TReconDD_DM(TComponent* owner);
  ~TReconDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_ExtBatches = nullptr, *dd_ExtTranses = nullptr;
  TDataSetDef *dsd_ExtBatches = nullptr, *dsd_ExtTranses = nullptr;

  void DataModuleCreate(TObject* Sender);

  // Held by the statement importers around their loops.
  void BeginImport() { importing_ = true; }
  void EndImport() { importing_ = false; }
  bool Importing() const { return importing_; }

  // Typing into etr_Deb or etr_Cre: an empty text or one of only "+-./0"
  // moves the amount to the other side and focuses it; any other text
  // clears the other side. Off while importing; never re-entered.
  void etr_DebCreSetText(TField* Sender, const QString& Text);

  // Main currency: urMainCurrBased without a unit field; otherwise
  // urOtherCurrBased with the given unit field.
  static void SetAmountUnit(TDDField* field, bool mainCurrency, const QString& unitFieldName);
  // SetAmountUnit for the amount fields of voucher lines under
  // reconciliation (unit tr_Curr), of statement lines (eb_CurrUnit), of
  // clearing numbers (clr_CurrUnit) and of clearing lines (tr_Curr).
  static void SetTransAmountUnits(TDataSetDef* dsd, bool mainCurrency);
  static void SetExtTransAmountUnits(TDataSetDef* dsd, bool mainCurrency);
  static void SetCLRFNumAmountUnits(TDataSetDef* dsd, bool mainCurrency);
  static void SetCLRTransAmountUnits(TDataSetDef* dsd, bool mainCurrency);

 private:
  bool importing_ = false;
  bool inDebCreSetText_ = false;
};

extern TReconDD_DM* ReconDD_DM;

// The module, made on first use.
TReconDD_DM& RequireReconDD(TComponent* owner = nullptr);
