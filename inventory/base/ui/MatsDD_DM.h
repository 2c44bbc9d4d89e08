// The goods' definition module: the goods tree dd_Mats (198) over _Mats
// with its relations to warehouses (199), minor units (200) and standard
// prices (201), the goods list and summary, the image (456) and the
// replacement goods (457); the handlers of their fields and the look-ups
// the goods screens, pickers and sheet editors call. One module for the
// process, made after TInvCommonDD_DM, whose complete goods group its
// definitions take.
//
//   if (!MatsDD_DM->MatAllowedInStock(stockKey, matKey)) ...
//   int key; QString code;
//   if (MatsDD_DM->FindMatByBarCode(QStringLiteral("626001"), key, code)) ...
#pragma once

#include "client/TreeAccess.h"
#include "platform/ui/Forms.h"

#include <memory>

class TClientDataSet;
class TDataDef;
class TDataSetDef;
class TDDField;
class TField;
class TOrvaCDS;
class TVirtualField;

inline constexpr char SMatFinPatNotFound[] = "الگوي عمليات مالي (انبار) كالا يافت نشد (يا حذف شده است).";
inline constexpr char SMatSalesFinPatNotFound[] = "الگوي عمليات مالي فروش كالا يافت نشد (يا حذف شده است).";
inline constexpr char SMatStockNotFound[] = "انبار يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SMatDetNotFound[] = "تفصيلي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SMatNotFound[] = "كالاي مورد نظر يافت نشد (يا حذف شده است)";

// A frame or print template that answers the four group fields of dd_Mats
// (content 1 code, 2 name, 3 level, 4 children digit count of the listed
// group) and the print variables it declared.
class IMatVDataSource {
 public:
  virtual ~IMatVDataSource() = default;
  virtual void GetMatVData(int contentId, QVariant& value) = 0;
};

// A goods group node: the tree-access node with the group's bar code.
class TMatTreeAccessInf : public TTreeAccessInf {
 public:
  QString BarCode;
};

// The goods groups (mat_CDC > 0) in code order, on the request dataset.
class TMatAccess : public TTreeAccess {
 public:
  explicit TMatAccess(TClientDataSet* requestDataSet) : ds_(requestDataSet) {}
  TDataSet* GetDataSet() override;
  void PrepareQuery() override;
  TTreeAccessInf* CreateInf() override;
  // The base's columns, then the bar code.
  void ReadFields(TTreeAccessInf* inf, TDataSet* dataSet) override;

 private:
  TClientDataSet* ds_;
};

class TMatsDD_DM : public TDataModule {
  VIVUR_CLASS(TMatsDD_DM)
 public:
  explicit TMatsDD_DM(TComponent* owner);
  ~TMatsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_Mats = nullptr;
  TDataSetDef* dsd_Mats = nullptr;
  TDataDef* dd_MatStock = nullptr;
  TDataSetDef* dsd_MatStock = nullptr;
  TDataSetDef* dsd_Stock = nullptr;
  TDataDef* dd_MatMinorUnits = nullptr;
  TDataSetDef* dsd_MatMinorUnits = nullptr;
  TDataSetDef* dsd_MinorUnits = nullptr;
  TDataDef* dd_MatStdPrices = nullptr;
  TDataSetDef* dsd_MatStdPrices = nullptr;
  TDataSetDef* dsd_StdPrices = nullptr;
  TDataDef* dd_MatList = nullptr;
  TDataSetDef* dsd_MatList = nullptr;
  TDataDef* dd_MatInfo = nullptr;
  TDataSetDef* dsd_MatInfo = nullptr;
  TDataSetDef* dsd_StockInfo = nullptr;
  TDataDef* dd_MatImage = nullptr;
  TDataSetDef* dsd_MatImage = nullptr;
  TDataDef* dd_MatRepl = nullptr;
  TDataSetDef* dsd_MatRepl = nullptr;

  // ---- look-ups ----
  // Whether the item or one of its groups is related to the warehouse;
  // false for a key below 1.
  bool MatAllowedInStock(int stockKey, int matKey);
  // Marked sellable; else, for goods (not a service), related through the
  // item or a group to a sellable warehouse (that one when stockKey > 0).
  bool IsMatSellable(int stockKey, int matKey);
  // The item's place in the warehouse; empty when there is none. A dataset
  // of its own, so that it runs while the request dataset is busy.
  QString GetMatStockLocation(int stockKey, int matKey);
  QString GetMatKindCaption(int kind) const;
  // "(code)  name"; empty for an unknown item.
  QString GetMatCaption(int matKey);
  QString GetMatBarCode(int matKey);
  // Exactly one item with the bar code; else key -1 and no code.
  bool FindMatByBarCode(const QString& barCode, int& key, QString& code);

  // ---- handlers ----
  void DataModuleCreate(TObject* Sender);
  void dd_MatsGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_MatsGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void mfp_KeyValidate(TField* Sender);
  void mfp_CodeValidate(TField* Sender);
  void mfp_CodeEditBtnClick(TObject* Sender);
  void msfp_KeyValidate(TField* Sender);
  void msfp_CodeValidate(TField* Sender);
  void msfp_CodeEditBtnClick(TObject* Sender);
  void mst_StockKeyValidate(TField* Sender);
  void mst_StockCodeValidate(TField* Sender);
  void mst_StockCodeBtnClick(TObject* Sender);
  void det_KeyValidate(TField* Sender);
  void det_CodeValidate(TField* Sender);
  void det_CodeEditBtnClick(TObject* Sender);
  void det_NameEditBtnClick(TObject* Sender);
  void det_NameValidate(TField* Sender);
  void mmu_ApproxDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void mat_KeyValidate(TField* Sender);
  void mat_CodeValidate(TField* Sender);
  void mat_CodeEditBtnClick(TObject* Sender);
  void mat_StrFieldValidate(TField* Sender);
  void mat_StrFieldEditBtnClick(TObject* Sender);
  void mat_BarcodeSetText(TField* Sender, const QString& Text);
  void mat_BarCodeEditBtnClick(TObject* Sender);

 private:
  // A key validation of a joined table: the joined fields re-read, the
  // message raised when the key is gone; the guard up meanwhile.
  void validateKey(TField* keyField, const char* table, const char* keyColumn, const char* message);
  std::unique_ptr<TOrvaCDS> ownCDS_;
  // Up while a key validation runs: the code, name and bar-code handlers
  // stand aside, so that the re-read joined fields do not start them again.
  bool validating_ = false;
};

extern TMatsDD_DM* MatsDD_DM;
// Raises when the module was not made.
TMatsDD_DM& RequireMatsDD();

// The placeholder dsd_MatComplete of the definition replaced by the complete
// goods group (without its joins), every field then read-only.
void AddCompleteMatFields(TDataSetDef* def);
