// The warehouses' definition module: dd_Stocks (191) over _Stocks with the
// linked detail account, the handlers of that link, and the cached list of
// every warehouse (StocksCDS, code order) that the lookups of the sheet,
// sales and goods screens read. One module for the process, made at
// start; the cache opens on first use and is reloaded after every login
// and every save of the warehouse list.
//
//   int code = 12, key = 0;
//   StocksDD_DM->ValidateStockCode(code, key);   // asks, or raises, for 0 / unknown
//   StocksDD_DM->FillStockCombo(cbx, key);       // "(12) مركزي", the key's item selected
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class TComboBox;
class TDataDef;
class TDataSetDef;
class TField;
class TOrvaCDS;

inline constexpr char SStockNotSet[] = "انبار تعيين نشده است.";
inline constexpr char SStockCodeUnknown[] = "انبار با اين کد وجود ندارد.\rانتخاب از پنجره جستجو انجام شود؟";
inline constexpr char SStockDetNotFound[] = "تفصيلي مورد نظر يافت نشد (يا حذف شده است)";

class TStocksDD_DM : public TDataModule {
  VIVUR_CLASS(TStocksDD_DM)
 public:
  explicit TStocksDD_DM(TComponent* owner);
  ~TStocksDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_Stocks = nullptr;
  TDataSetDef* dsd_Stocks = nullptr;

  // The cached list: st_Key, st_Code, st_Name in code order.
  TOrvaCDS* StocksCDS();

  // A typed code to its key: 0 raises SStockNotSet, an unknown code offers
  // the picker (No or a cancel abort silently; a choice replaces both).
  void ValidateStockCode(int& code, int& key);
  // One warehouse by key; all empty and false when not found.
  bool GetStockInfo(int key, int& code, bool& restricted, QString& name, int& detKey);
  // 0 when not found or not linked.
  int GetStockDetKey(int key);
  // Every cached warehouse as "(code) name" with its key; the key's item,
  // else the first, is selected (none for an empty list).
  void FillStockCombo(TComboBox* combo, int key);
  // "(code) name"; empty when not found.
  QString GetStockCaption(int key);
  QString GetStockName(int key);
  // 0 below 1 (the cache stays closed) and for an unknown code.
  int FindStockKey(int code);
  // Reloads the cache when it is open; nothing when it never was.
  bool RefreshStocksCache();

  // ---- handlers of dsd_Stocks ----
  void DataModuleCreate(TObject* Sender);
  void det_KeyValidate(TField* Sender);
  void det_CodeValidate(TField* Sender);
  void det_CodeEditBtnClick(TObject* Sender);
  void det_NameValidate(TField* Sender);
  void det_NameEditBtnClick(TObject* Sender);

 private:
  // The cached row of the key (the cache positioned on it).
  bool locateKey(int key);
  std::unique_ptr<TOrvaCDS> cache_;
  // While the key's handler re-reads the joined fields.
  int inKey_ = 0;
};

extern TStocksDD_DM* StocksDD_DM;
// Raises when the module was not made.
TStocksDD_DM& RequireStocksDD();
