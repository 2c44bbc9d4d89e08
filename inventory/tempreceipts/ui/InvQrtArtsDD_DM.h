// The temporary receipts' definition module (InvQrtArtsDD_DM): a sheet with
// its lines (dd_InvQrtArts, 453: dsd_InvQrtArts over _InvQrtArts with the
// lines dsd_InvQrtTranses), the sheet list (dd_InvQrtArtList, 454) and the
// line list (dd_InvQrtTransList, 455), and the field events every screen
// bound to them uses: key look-ups with their joined columns, typed codes
// resolved, pickers, the minor amount that follows the amount, and which
// fields a line may edit by its kind, state, return and carry-over. One
// module for the process, made with the other definition modules after the
// inventory ones.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

class TClientDataSet;
class TDataDef;
class TDataSetDef;
class TDDField;
class TField;
class TVirtualField;

inline constexpr char SQrtReturnRefNotFound[] = "رخداد مرجع يافت نشد (يا حذف شده است).";
inline constexpr char SQrtDeptNotFound[] = "بخش يافت نشد (يا حذف شده است).";
inline constexpr char SQrtCenterNotFound[] = "مركز مصرف يا تامين كالا يافت نشد (يا حذف شده است).";
inline constexpr char SQrtCenterJoinFailed[] = "مركز تامين كالا يافت نشد (يا حذف شده است).";
inline constexpr char SQrtStockNotFound[] = "انبار يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SQrtMatNotFound[] = "كالاي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SQrtUnitNotFound[] = "واحد يافت نشد (يا حذف شده است).";
inline constexpr char SQrtUserNotFound[] = "كاربر يافت نشد (يا حذف شده است).";
inline constexpr char SQrtBatchNotFound[] = "بچ يافت نشد (يا حذف شده است).";
inline constexpr char SQrtRequestLineNotFound[] = "رخداد درخواست يافت نشد (يا حذف شده است).";
inline constexpr char SQrtStockBeforeMat[] = "پيش از تعيين كالا، بايد انبار را انتخاب نماييد.";
inline constexpr char SQrtMatBeforeMinorUnit[] = "پيش از درج مقدار و واحد فرعي بايد كالا را انتخاب نماييد.";
inline constexpr char SQrtMinorUnitOfMatNotFound[] = "واحد فرعي كالا يافت نشد (يا حذف شده است)";

class TInvQrtArtsDD_DM : public TDataModule {
  VIVUR_CLASS(TInvQrtArtsDD_DM)
 public:
  explicit TInvQrtArtsDD_DM(TComponent* owner);
  ~TInvQrtArtsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_InvQrtArts = nullptr;
  TDataSetDef* dsd_InvQrtArts = nullptr;
  TDataSetDef* dsd_InvQrtTranses = nullptr;
  TDataDef* dd_InvQrtArtList = nullptr;
  TDataSetDef* dsd_InvQrtArtList = nullptr;
  TDataDef* dd_InvQrtTransList = nullptr;
  TDataSetDef* dsd_InvQrtTransList = nullptr;

  void DataModuleCreate(TObject* Sender);

  // The lists' virtual fields, answered by the list screen or print they
  // are asked for (its parameters).
  void dd_InvQrtArtListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvQrtArtListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvQrtTransListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvQrtTransListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

  // Set while a key validator writes the joined columns of its row: the
  // code and name validators leave what it writes alone.
  bool Validating() const { return validating_; }

  // ---- keys: the joined columns of the new key, or its message ----
  void st_KeyValidate(TField* Sender);
  void ic_KeyValidate(TField* Sender);
  void icd_KeyValidate(TField* Sender);
  void mat_KeyValidate(TField* Sender);
  void ut_NumValidate(TField* Sender);
  void u_NumValidate(TField* Sender);
  void iqart_DeptValidate(TField* Sender);
  void iqtr_InvBatchKeyValidate(TField* Sender);
  void iqtr_InvPreTransKeyValidate(TField* Sender);
  void iqtr_ReturnRefKeyValidate(TField* Sender);

  // ---- codes typed, names cleared, references emptied ----
  void st_CodeValidate(TField* Sender);
  void ic_CodeValidate(TField* Sender);
  void icd_CodeValidate(TField* Sender);
  void iqtr_MatCodeValidate(TField* Sender);
  void iqtr_BatchCodeValidate(TField* Sender);
  void ic_NameValidate(TField* Sender);
  void icd_NameValidate(TField* Sender);
  void iqtr_StrFieldValidate(TField* Sender);
  void iqtr_InvPreArtValidate(TField* Sender);
  void iqtr_ReturnRefValidate(TField* Sender);
  // The issue line a return gives back, in the inventory line picker.
  void iqtr_ReturnRefEditBtnClick(TObject* Sender);
  void iqtr_InvPreArtEditBtnClick(TObject* Sender);
  // A typed bar code resolves to the goods of the line's warehouse.
  void iqtr_MatBarCodeSetText(TField* Sender, const QString& Text);
  // The minor amount follows the amount by the goods' minor unit.
  void iqtr_AmountValidate(TField* Sender);
  // The line's amount by an amount formula, or with a minor unit.
  void iqtr_AmountEditBtnClick(TObject* Sender);
  void iqtr_MinorUnitEditBtnClick(TObject* Sender);
  // The user's last choice of appending a formula's text to the goods
  // details text.
  bool AppendMatSpec = false;

  // ---- buttons ----
  void st_CodeEditBtnClick(TObject* Sender);
  void ic_CodeEditBtnClick(TObject* Sender);
  void ic_NameEditBtnClick(TObject* Sender);
  void icd_CodeEditBtnClick(TObject* Sender);
  void icd_NameEditBtnClick(TObject* Sender);
  void iqtr_MatCodeEditBtnClick(TObject* Sender);
  void mat_StrFieldEditBtnClick(TObject* Sender);
  void iqtr_MatBarCodeEditBtnClick(TObject* Sender);
  void iqtr_BatchCodeEditBtnClick(TObject* Sender);
  void iqart_DescEditBtnClick(TObject* Sender);
  void iqtr_DescEditBtnClick(TObject* Sender);

  // ---- which fields a line may edit ----
  void iqtr_TransKindDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void iqtr_MatBatchBasedDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void iqtr_StateDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void iqtr_ReturnedDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void iqtr_MovedToNFYDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);

 private:
  void centerCodeValidate(TField* Sender, const char* keySuffix, bool sided);
  void centerPick(TObject* Sender, const char* keySuffix, bool sided, bool byName);
  bool validating_ = false;
};

extern TInvQrtArtsDD_DM* InvQrtArtsDD_DM;
// Raises when the module was not made.
TInvQrtArtsDD_DM& RequireInvQrtArtsDD();
// Registers the module with the definition modules of the program (once).
void RegisterInvQrtArtsDDModule();

// The minor amount of an amount in the goods' minor unit: amount / factor
// when the factor counts minor units per main unit, else amount x factor,
// at the minor unit's decimals; 0 for 0.
Currency QrtMinorAmount(const Currency& amount, bool perMainUnit, const Currency& factor, int decimals);
