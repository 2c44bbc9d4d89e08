// The definition module of receipt categories and receipts: the two tables
// as their lists, dialogs and prints read them (dd_RctCats 159, dd_Rcts 160
// with the header texts 250 to 259), the program's cached category list
// (RctCatsCDS, refreshed after every login and after the category list
// saves), and the field handlers that tie a receipt to its category, its
// voucher and its department and a category to its column set.
//
//   RequireRctDD().FillCatsCombo(cb_Cats, key);   // every category, key chosen
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TComboBox;
class TDataDef;
class TDataSet;
class TDataSetDef;
class TDDField;
class TField;
class TOrvaCDS;
class TRctsParams;
class TVirtualField;

// Screen and print kinds: the category list, the receipt list (its print
// too) and the receipt dialog; the natures of a category, which are also
// the print kinds of its receipts.
inline constexpr int RctCatsListKind = 228;
inline constexpr int RctsListKind = 229;
inline constexpr int RctDlgKind = 230;
inline constexpr int RctKindReceipt = 231;
inline constexpr int RctKindPayment = 232;
// The group of the receipt list's saved conditions.
inline constexpr int RctsFilterKind = 13;

// Facilities of receipts.
enum : int {
  FacRctsView = 330,
  FacRctInsert = 331,
  FacRctEdit = 332,
  FacRctDelete = 333,
  FacRctCancel = 334,
  FacRctPrint = 335,
  FacRctCats = 336,
  FacRctMissing = 578,
};

inline constexpr char SRctCatGone[] = "نوع رسيد مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SRctArtGone[] = "سند مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SRctDeptGone[] = "بخش يافت نشد (يا حذف شده است).";
inline constexpr char SRctCatKindMissing[] = "ماهيت رسيدها تعيين نشده است.";
inline constexpr char SRctMDSelectTitle[] = "انتخاب مجموعه ستون چاپي";
inline constexpr char SRctMDSelectHeading[] = "فهرست مجموعه ستونهاي چاپي";

// What answers the header texts of a receipt list or of its print.
class IRctsParamsHolder {
 public:
  virtual ~IRctsParamsHolder() = default;
  virtual TRctsParams* RctsParams() const = 0;
};

class TRctDD_DM : public TDataModule {
  VIVUR_CLASS(TRctDD_DM)
 public:
  explicit TRctDD_DM(TComponent* owner);
  ~TRctDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_RctCats = nullptr, *dd_Rcts = nullptr;
  TDataSetDef *dsd_RctCats = nullptr, *dsd_Rcts = nullptr;

  // The cached categories (key, name and nature in code order), opened on first use.
  TOrvaCDS* RctCatsCDS();
  // Every cached category into the box (text the name, object the key);
  // the given key chosen, else the first; nothing chosen when empty.
  void FillCatsCombo(TComboBox* combo, int catKey);
  // Reads the cache again (a closed one for the first time) while logged
  // in; true when it is open after.
  bool RefreshCatsCache();
  // The caption of a nature (231, 232); empty for another value.
  QString GetDDKindName(int kind) const;
  // A cached category's name; empty when unknown.
  QString GetCatName(int catKey);
  // A cached category's nature; 0 when unknown.
  int GetCatDDKind(int catKey);

  // ---- handlers ----
  void DataModuleCreate(TObject* Sender);
  void art_BaseNumCalc(TField* Field, TDDField* FieldDef);
  void art_CalcNumEditBtnClick(TObject* Sender);
  void rc_ArtKeyValidate(TField* Sender);
  void rc_CatKeyValidate(TField* Sender);
  void pmd_DescEditBtnClick(TObject* Sender);
  void dd_RctsGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_RctsGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

 private:
  std::unique_ptr<TOrvaCDS> cats_;
};

extern TRctDD_DM* RctDD_DM;

// Makes the module once for the program (under owner); later calls answer
// the one made.
TRctDD_DM& RequireRctDD(TComponent* owner = nullptr);
