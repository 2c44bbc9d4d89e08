// The definition module of bank reconciliation: the data definitions of bank
// statements (dd_ExtBatches, 148) and their lines (dd_ExtTranses, 149), of
// the voucher lines under reconciliation (dd_Transes, 147), of the saved
// discrepancy statements (dd_ReconList 152, dd_ReconBrf 153, dd_ReconRep
// 154) and of the clearing worksheet (dd_CLRTranses 449, dd_CLRFNums 450);
// the statement lines' amount typing, the importing flag the statement
// importers hold while they fill a statement, and the unit adjustments the
// statement, reconciliation and clearing screens apply to their definitions.
//
//   TReconDD_DM& dm = RequireReconDD();
//   dm.BeginImport();   // amounts written now do not move each other
//   ...
//   dm.EndImport();
#pragma once

#include "core/DataDef.h"
#include "platform/ui/Forms.h"

#include <QVariant>
#include <functional>

class TComponent;
class TDataSetDef;
class TField;
class TVirtualField;

class TDataSet;
class TAccCltApp;

inline constexpr int ReconTransesDDId = 147;
inline constexpr int ExtBatchesDDId = 148;
inline constexpr int ExtTransesDDId = 149;
inline constexpr int ReconListDDId = 152;
inline constexpr int ReconBrfDDId = 153;
inline constexpr int ReconRepDDId = 154;
inline constexpr int CLRTransesDDId = 449;
inline constexpr int CLRFNumsDDId = 450;

inline constexpr char SReconMainCurrency[] = "واحد پول اصلي";

class TReconDD_DM : public TDataModule {
  VIVUR_CLASS(TReconDD_DM)
 public:
  explicit TReconDD_DM(TComponent* owner);
  ~TReconDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_Transes = nullptr, *dd_ExtBatches = nullptr, *dd_ExtTranses = nullptr, *dd_ReconList = nullptr,
           *dd_ReconBrf = nullptr, *dd_ReconRep = nullptr, *dd_CLRTranses = nullptr, *dd_CLRFNums = nullptr;
  TDataSetDef *dsd_ExtBatches = nullptr, *dsd_ExtTranses = nullptr, *dsd_Transes = nullptr, *dsd_ReconList = nullptr,
              *dsd_ReconBrf = nullptr, *dsd_ReconInf = nullptr, *dsd_ReconTransList = nullptr,
              *dsd_CLRTranses = nullptr, *dsd_CLRFNums = nullptr;

  // The saved statements' summaries take the list's fields, the voucher
  // lines those of the shared voucher-line group (the clearing worksheet's
  // with its joins), then the read-only and always-read flags.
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

  // rc_BitName's choices become the names of the clearing kinds their
  // values hold.
  static void FillClearingKindNames(TDataSetDef* dsd, TAccCltApp& app);
  // The currency's name; none: the main currency.
  void rc_CurrNameGetText(TField* Sender, QString& Text, bool DisplayText);
  // The virtual fields of a definition are answered by the parameters of
  // the screen or print template that shows it (RegisterReconVDataOwner);
  // asked by another, they stay unassigned.
  void dd_TransesGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_TransesGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_ExtTransesGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_ExtTransesGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_CLRTransesGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_CLRTransesGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_CLRFNumsGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_CLRFNumsGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_ReconListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_ReconListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_ReconBrfGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_ReconBrfGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_ReconRepGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_ReconRepGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

  // The saved statements' amounts are in their own currency, or the main one.
  void dsd_ReconListGetUnitInf(TDataSetDef* ADataSetDef, TDataSet* ADataSet, TField* AField, TUnitRelation& ARelation,
                               int& AUnitId, const QString& XMLData, int& AUnitDecDigits, QString& AUnitStr,
                               bool& Handled);

 private:
  bool importing_ = false;
  bool inDebCreSetText_ = false;
};

extern TReconDD_DM* ReconDD_DM;

// A screen or print template class of the reconciliation (by its class
// name) answering the virtual fields of its definition: the value of a
// content id from the parameters of the object found.
using TReconVDataAnswer = std::function<void(TComponent* owner, int contentId, QVariant& value)>;
void RegisterReconVDataOwner(const QString& className, TReconVDataAnswer answer);
// The owning class of each virtual-data handler, by the handler's name.
QString ReconVDataOwnerClass(const QString& handler);
// The asking control's frame or template of the class (the control or one
// of its owners) answers; none registered or found: the value stays as it
// was.
void ForwardReconVData(const QString& ownerClass, TComponent* comp, TVirtualField* field, QVariant& value);

// The module, made on first use.
TReconDD_DM& RequireReconDD(TComponent* owner = nullptr);
