// The stock-taking definitions module (InvCntArtsDD_DM): the sheet list
// (dd_InvCntArts over _InvCntArts) and one sheet with its lines
// (dd_InvCntArt: dsd_InvCntArt, the list's fields with key, warehouse and
// date read-only, and the lines dsd_InvCntTranses), both of definition
// 214, and the field events of the screens bound to them: key look-ups
// with their joined columns, typed codes resolved, the pickers of
// warehouses, goods, batches and price references (from the inventory
// event list), and which line fields the goods decide.
// One module for the process, made with the other definition modules
// after the inventory ones.
#pragma once

#include "platform/ui/Forms.h"

class TClientDataSet;
class TDataDef;
class TDataSetDef;
class TDDField;
class TField;

inline constexpr char SCntStockNotFound[] = "انبار يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SCntDateBeforeStart[] = "تاريخ برگه شمارش بايد بزرگتر يا مساوي تاريخ شروع سيستم اطلاعاتي باشد.";
inline constexpr char SCntMatNotFound[] = "كالاي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SCntStockBeforeMat[] = "پيش از تعيين كالا، بايد انبار را انتخاب نماييد.";
inline constexpr char SCntFinPatNotFound[] = "الگوي عمليات مالي (انبار) كالا يافت نشد (يا حذف شده است).";
inline constexpr char SCntUnitNotFound[] = "واحد يافت نشد (يا حذف شده است).";
inline constexpr char SCntBatchNotFound[] = "بچ يافت نشد (يا حذف شده است).";
inline constexpr char SCntPriceRefNotFound[] = "رخداد مرجع يافت نشد (يا حذف شده است).";
inline constexpr char SCntPriceRefNeedsMat[] = "پيش از تعيين رخداد مرجع، بايد کالا را انتخاب نماييد.";
inline constexpr char SCntCountNeedsMat[] = "پيش از درج مقدار به کمک واحد فرعي، بايد کالا را انتخاب نماييد.";

class TInvCntArtsDD_DM : public TDataModule {
  VIVUR_CLASS(TInvCntArtsDD_DM)
 public:
  explicit TInvCntArtsDD_DM(TComponent* owner);
  ~TInvCntArtsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_InvCntArts = nullptr;
  TDataSetDef* dsd_InvCntArts = nullptr;
  TDataDef* dd_InvCntArt = nullptr;
  TDataSetDef* dsd_InvCntArt = nullptr;
  TDataSetDef* dsd_InvCntTranses = nullptr;

  void DataModuleCreate(TObject* Sender);

  // Set while a key validator writes the joined columns of its row: the
  // code and name validators leave what it writes alone.
  bool Validating() const { return validating_; }

  // ---- keys: the joined columns of the new key, or its message ----
  void st_KeyValidate(TField* Sender);
  void mat_KeyValidate(TField* Sender);
  void mat_FinPatKeyValidate(TField* Sender);
  void ut_NumValidate(TField* Sender);
  void ib_KeyValidate(TField* Sender);
  void ictr_PriceRefKeyValidate(TField* Sender);

  // ---- codes typed, names cleared, dates judged ----
  void st_CodeValidate(TField* Sender);
  void mat_CodeValidate(TField* Sender);
  void mat_NameValidate(TField* Sender);
  void ib_CodeValidate(TField* Sender);
  void icart_DateValidate(TField* Sender);

  // ---- pickers ----
  void st_CodeEditBtnClick(TObject* Sender);
  void mat_CodeEditBtnClick(TObject* Sender);
  void mat_NameEditBtnClick(TObject* Sender);
  void ib_CodeEditBtnClick(TObject* Sender);
  // A count in the goods' main unit through the minor-unit dialog.
  void ictr_CountEditBtnClick(TObject* Sender);
  // The reference line of the price: a typed series/number opens the
  // picker there and is dropped; an emptied one clears the reference.
  void ictr_PriceRefValidate(TField* Sender);
  void ictr_PriceRefEditBtnClick(TObject* Sender);
  // The current line's price reference picked among the incoming lines of
  // its goods in the sheet's warehouse, from the start of the sheet date's
  // fiscal year to the sheet date, positioned on `seriesNum`; the chosen
  // line's batch (or none) goes with it. True when a line was chosen.
  bool SelectPriceRef(TDataSet* lines, const QString& seriesNum);

  // ---- which line fields the goods decide ----
  void ictr_MatBatchBasedDecideByValue(TDDField* AField, TClientDataSet* ADataSet, TField* AValue, bool AInit);
  void ictr_PriceMethodDecideByValue(TDDField* AField, TClientDataSet* ADataSet, TField* AValue, bool AInit);

 private:
  bool validating_ = false;
};

extern TInvCntArtsDD_DM* InvCntArtsDD_DM;

// The module, or a system error when it was not made.
TInvCntArtsDD_DM& RequireInvCntArtsDD();
// Adds the module to the definition modules the program makes.
void RegisterInvCntArtsDDModule();
