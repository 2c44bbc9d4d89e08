// The definition module of inventory sheets (InvArtsDD_DM): the templates
// of a sheet's header (dsd_InvArtsTmpl over nv_InvArts, with the voucher
// group dsd_FinArtInf and the delivery centre dsd_ICDelivTmpl), its goods
// lines (dsd_InHandTransesTmpl over nv_InvTranses, with the voucher line
// group dsd_TransInf) and its counterparty voucher lines (general
// dsd_GenOppTransTmpl, free dsd_FreeOppTransesTmpl with the definition
// dd_FreeOppTransesTmpl, read-only dsd_ReadOnlyTransTmpl). Every
// sheet-kind module merges them into its own definitions
// (InvArtKindDD_DM.h). One module for the process, made after the
// inventory base modules and the vouchers' module; its creation merges the
// groups into the templates.
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>
#include <map>

class TDataDef;
class TDataSetDef;
class TClientDataSet;
class TDDField;
class TField;

// The caption suffix of the delivery centre's address fields.
inline constexpr char SICDelivAddrCaption[] = " مرکز تحويل برگه";
inline constexpr char SICAddrCaption[] = " مرکز برگه";
// The hint of the standard-description button of a description field.
inline constexpr char SStdDescHint[] = "انتخاب شرحهاي استاندارد يا اعمال قوانين شرح";

class TVirtualField;

// The lists of the inventory module whose report values the list's own
// parameters answer: request sheets (204), request lines (205), inventory
// sheets (215), inventory lines (216), temporary-receipt sheets (454) and
// lines (455).
enum class TInvList { PreArts, PreTranses, Arts, Transes, QrtArts, QrtTranses };

// A list screen or print template of one of the lists: it answers the
// virtual fields through its list parameters (400 the text of the list's
// conditions, 401 the order of the report's lines, other numbers the
// parameters' own print variables).
class IInvListVDataSource {
 public:
  virtual ~IInvListVDataSource() = default;
  virtual TInvList InvList() const = 0;
  virtual void GetInvListVData(int contentId, QVariant& value) = 0;
};

// A virtual field of a list's definition answered by the component asked
// about, the sender or the sender's owner (a print's controls) when it is a
// screen or print of that list; any other leaves the value as it is.
void AnswerInvListVData(TInvList list, TObject* sender, TComponent* comp, TVirtualField* field, QVariant& value);

// The captions of the lists' variables 400 and 401.
inline constexpr char SInvArtListConds[] = "شرايط برگهها";
inline constexpr char SInvTransListConds[] = "شرايط رخدادها";
inline constexpr char SInvListOrder[] = "ترتيب سطرهاي گزارش";
// The print's lines in entry order, each transfer line followed by its
// counter lines in theirs (their order values count within their line).
inline constexpr char InvPrnLineOrdersTable[] = "_XOLineOrders";
inline constexpr char InvPrnLinesOrder[] =
    "IsNull(xol_Order, itr_Order), (case when itr_OppRefKey is null then 0 else 1 end), itr_Order";

class TInvArtsDD_DM : public TDataModule {
  VIVUR_CLASS(TInvArtsDD_DM)
 public:
  explicit TInvArtsDD_DM(TComponent* owner);
  ~TInvArtsDD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_InvArtsTmpl = nullptr;
  TDataSetDef* dsd_InHandTransesTmpl = nullptr;
  TDataSetDef* dsd_GenOppTransTmpl = nullptr;
  TDataSetDef* dsd_FreeOppTransesTmpl = nullptr;
  TDataSetDef* dsd_TransInf = nullptr;
  TDataDef* dd_FreeOppTransesTmpl = nullptr;
  TDataSetDef* dsd_ReadOnlyTransTmpl = nullptr;
  TDataSetDef* dsd_FinArtInf = nullptr;
  TDataSetDef* dsd_ICDelivTmpl = nullptr;
  // The batches an issue line may take from (240): those of the goods
  // with something left, the amount to take typed in; the using screen
  // sets the unit expression of ib_Unit and the condition.
  TDataSetDef* dsd_AutoBatch = nullptr;
  TDataDef* dd_AutoBatch = nullptr;
  // The inventory sheet list (215): each sheet with its voucher and the
  // voucher's users; _NFCSQ is the list parameters' to give.
  TDataSetDef* dsd_InvArtList = nullptr;
  TDataDef* dd_InvArtList = nullptr;
  // The goods-request sheet (203) with its lines; the request sheet list
  // (204) and the request line list (205), whose _OpenIPA and _NFCSQ the
  // lists' parameters give.
  TDataSetDef* dsd_InvPreArts = nullptr;
  TDataSetDef* dsd_InvPreTranses = nullptr;
  TDataDef* dd_InvPreArts = nullptr;
  TDataSetDef* dsd_InvPreArtList = nullptr;
  TDataDef* dd_InvPreArtList = nullptr;
  TDataSetDef* dsd_InvPreTransList = nullptr;
  TDataDef* dd_InvPreTransList = nullptr;
  // The inventory line list and picker (216).
  TDataSetDef* dsd_InvTransList = nullptr;
  TDataDef* dd_InvTransList = nullptr;
  // The sheet print (219): the sheets with their lines in entry order and
  // the change columns of adjustments, counts and price corrections.
  TDataSetDef* dsd_InvArtsPrn = nullptr;
  TDataSetDef* dsd_InvTransesPrn = nullptr;
  TDataDef* dd_InvArtsPrn = nullptr;
  // The specific-identification references an issue line may take from
  // (241), the amount to take typed in.
  TDataSetDef* dsd_AutoSpDetPRK = nullptr;
  TDataDef* dd_AutoSpDetPRK = nullptr;
  // The deliverable parts of a request line (458); the chooser gives the
  // derived table _DispatchInvPre.
  TDataSetDef* dsd_DispatchInvPre = nullptr;
  TDataDef* dd_DispatchInvPre = nullptr;

  void DataModuleCreate(TObject* Sender);

  // Gives a description field the standard-description button of the
  // description kind (0 a general counterparty, 1 a free one, 2 a goods
  // line, 3 a dedicated counterparty, 4 and 5 the deviation lines); the
  // button's handler asks DescKindOf.
  void SetDescKind(TDDField* descField, int kind);
  // -1 for a field without the button.
  int DescKindOf(const TDDField* descField) const;

  // ---- field events (InvArtsFieldEvents.cpp) ----
  void st_KeyValidate(TField* Sender);
  void st_CodeValidate(TField* Sender);
  void ic_KeyValidate(TField* Sender);
  void mat_KeyValidate(TField* Sender);
  void mat_CodeValidate(TField* Sender);
  // Centre codes resolved to a last-level centre of the field's side
  // (delivery centres: any side), and the buttons' pickers.
  void ic_CodeValidate(TField* Sender);
  // A request line's minor amount follows its amount (by the goods' minor
  // unit's factor, at the unit's decimals).
  void iptr_AmountValidate(TField* Sender);
  void icd_CodeValidate(TField* Sender);
  void ic_CodeEditBtnClick(TObject* Sender);
  void icd_CodeEditBtnClick(TObject* Sender);
  void ic_NameEditBtnClick(TObject* Sender);
  void icd_NameEditBtnClick(TObject* Sender);
  void st_CodeEditBtnClick(TObject* Sender);
  void mat_CodeEditBtnClick(TObject* Sender);
  // The goods by name (in the button's column) and by bar code; a typed
  // bar code resolved as it is entered.
  void mat_StrFieldEditBtnClick(TObject* Sender);
  void mat_BarCodeEditBtnClick(TObject* Sender);
  void mat_BarcodeSetText(TField* Sender, const QString& Text);
  void ipak_CodeEditBtnClick(TObject* Sender);
  void itr_TransKindValidate(TField* Sender);
  void itr_OppKindValidate(TField* Sender);
  void itr_PriceValidate(TField* Sender);
  void itr_AmountValidate(TField* Sender);
  // Centre keys of headers whose centre brings its detail, address-book
  // row and place; the delivery centre.
  void ic_KeyValidateWithAB(TField* Sender);
  void icd_KeyValidate(TField* Sender);
  // Look-ups of a key's joined columns, each with its not-found message.
  void ut_NumValidate(TField* Sender);
  void mat_FinPatKeyValidate(TField* Sender);
  void iptr_BatchKeyValidate(TField* Sender);
  // A request line's batch by its code, and the batch picker: batches with
  // a remainder in the line's warehouse, this line's own reservation aside.
  void iptr_BatchCodeValidate(TField* Sender);
  void iptr_BatchCodeEditBtnClick(TObject* Sender);
  void u_NumValidate(TField* Sender);
  void iak_KeyValidate(TField* Sender);
  void ipak_KeyValidate(TField* Sender);
  void art_DeptValidate(TField* Sender);
  void ipart_DeptValidate(TField* Sender);
  // The lines a line refers to: a request line, a price or a changed
  // reference, a return request's inventory line.
  void iptr_KeyValidate(TField* Sender);
  void itr_PriceRefKeyValidate(TField* Sender);
  void itr_DiffRefKeyValidate(TField* Sender);
  void iptr_ReturnRefKeyValidate(TField* Sender);
  void iptr_ProformaTransKeyValidate(TField* Sender);
  // Name columns: a changed name unlinks the key, to be picked again.
  void ic_NameValidate(TField* Sender);
  void icd_NameValidate(TField* Sender);
  void mat_StrFieldValidate(TField* Sender);
  // Reference columns (series/number texts that are picked, not typed):
  // an emptied one unlinks its reference, a typed one is refused silently.
  void itr_InvPreTransValidate(TField* Sender);
  void itr_InvQrtTransValidate(TField* Sender);
  void itr_PriceDiffRefValidate(TField* Sender);
  void iptr_ReturnRefValidate(TField* Sender);
  void iptr_ProformaTransValidate(TField* Sender);
  void iptr_TransKindValidate(TField* Sender);

  // ---- the lists' report values: a frame or template of the list's own
  // (IInvListVDataSource) answers; any other leaves the value as it is.
  void dd_InvPreArtListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvPreArtListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvPreTransListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvPreTransListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvArtListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvArtListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvTransListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvTransListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

  // ---- buttons ----
  // The delivery address from the address book of the header centre's
  // detail; the descriptions already used, by the document they describe.
  void iart_DelivAddrEditBtnClick(TObject* Sender);
  void ipart_DelivAddrEditBtnClick(TObject* Sender);
  void art_DescEditBtnClick(TObject* Sender);
  void ipart_DescEditBtnClick(TObject* Sender);
  void iptr_DescEditBtnClick(TObject* Sender);
  // The amount of a line by an amount formula, or with a minor unit.
  void itr_AmountEditBtnClick(TObject* Sender);
  // The reference-line picker on the typed series/number; the picked line
  // becomes the line's price or difference reference.
  void itr_PriceDiffRefEditBtnClick(TObject* Sender);
  // The request-line picker on the line's request reference.
  void itr_InvPreTransEditBtnClick(TObject* Sender);
  // The temporary-receipt line picker on the line's receipt reference.
  void itr_InvQrtTransEditBtnClick(TObject* Sender);
  // The return reference of a request line, through its editor.
  void iptr_ReturnRefEditBtnClick(TObject* Sender);
  void iptr_ProformaTransEditBtnClick(TObject* Sender);
  void itr_MinorUnitEditBtnClick(TObject* Sender);
  // The user's last choice of appending a formula's text to the goods
  // details text (kept for the session).
  bool AppendMatSpec = true;

  // ---- value-dependent handlers ----
  void itr_TransKindDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void itr_PriceMethodDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void itr_OppKindDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void itr_HasStdDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void itr_MatBatchBasedDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void iptr_MatBatchBasedDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void iptr_TransKindDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  // Set while a key validator writes the joined columns of its row.
  bool Validating() const { return validating_; }

 private:
  // The description fields of the definitions made at start-up, which
  // live as long as the process.
  std::map<const TDDField*, int> descKinds_;
  bool validating_ = false;
  bool settingReqBatch_ = false;
  // The request, list, print and auxiliary definitions' creation steps.
  void createListDefinitions();
  void centerCodeValidate(TField* Sender, const char* keySuffix, bool sided);
  void centerPick(TObject* Sender, const char* keySuffix, bool sided, bool byName);
};

class TBaseInvArtCDSFrame;
// The standard-description dialog "تعيين شرح" of a description field, with
// the editor's templates of the description kind; the choice goes into the
// field.
void PickStdDesc(TObject* sender, int kind);

// Before a voucher line's account is picked: the row that owns the line
// (a goods line, the sheet) is stored first when it is being inserted.
void PostMasterOfInsertedRow(TObject* sender);

// The sheet editor whose datasets hold the field; null for other frames.
TBaseInvArtCDSFrame* SheetEditorOf(TField* field);

inline constexpr char SInvStockNotFound[] = "انبار يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SInvCenterNotFound[] = "مركز مصرف يا تامين كالا يافت نشد (يا حذف شده است).";
inline constexpr char SInvMatNotFound[] = "كالاي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SInvStockBeforeMat[] = "پيش از تعيين كالا، بايد انبار را انتخاب نماييد.";
inline constexpr char SInvKindNotDirect[] =
    "رخدادهاي تاثير برگشت، تعديل يا اصلاح بها بر ساير رخدادها قابل درج مستقيم در برگه نيستند.";
inline constexpr char SInvKindDropsPrice[] = "تغيير نوع رخداد، منجر به حذف مبلغ رخداد ميشود. آيا تاييد ميكنيد؟";
inline constexpr char SInvUnitNotFound[] = "واحد يافت نشد (يا حذف شده است).";
inline constexpr char SInvMatFinPatNotFound[] = "الگوي عمليات مالي (انبار) كالا يافت نشد (يا حذف شده است).";
inline constexpr char SInvBatchNotFound[] = "بچ يافت نشد (يا حذف شده است).";
inline constexpr char SInvUserNotFound[] = "كاربر يافت نشد (يا حذف شده است).";
inline constexpr char SInvArtKindKeyNotFound[] = "نوع برگه يافت نشد (يا حذف شده است).";
inline constexpr char SInvPreArtKindNotFound[] = "نوع برگه درخواست يافت نشد (يا حذف شده است).";
inline constexpr char SInvDeptNotFound[] = "بخش يافت نشد (يا حذف شده است).";
inline constexpr char SInvPreTransNotFound[] = "رخداد درخواست يافت نشد (يا حذف شده است).";
inline constexpr char SInvRefTransNotFound[] = "رخداد مرجع يافت نشد (يا حذف شده است).";
inline constexpr char SInvProformaTransNotFound[] = "سطر پيشفاکتور يا قرارداد مرجع يافت نشد (يا حذف شده است).";
inline constexpr char SInvDiffRefTransNotFound[] = "رخداد مورد تغيير يافت نشد (يا حذف شده است).";
inline constexpr char SInvDelivCenterNotFound[] = "مركز تحويل مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SInvMinorUnitOfMatNotFound[] = "واحد فرعي كالا يافت نشد (يا حذف شده است)";
inline constexpr char SInvMatBeforeMinorUnit[] = "پيش از درج مقدار و واحد فرعي بايد كالا را انتخاب نماييد.";
inline constexpr char SInvAmountDropsMinor[] =
    "اصلاح مقدار رخداد منجر به حذف مقدار (و واحد) فرعي خواهد شد. آيا تاييد ميكنيد؟";

extern TInvArtsDD_DM* InvArtsDD_DM;
// Raises when the module was not made.
TInvArtsDD_DM& RequireInvArtsDD();

// Registers the module with the definition modules of the program (once).
void RegisterInvArtsDDModule();

// The named field of a sheet definition; raises when the definition lacks
// it (a definition of the module's own that is not as made).
TDDField* SheetDefField(TDataSetDef* def, const char* name);

// The account's and details' code and name fields of a voucher line
// definition made read-only: tr_AccCode, tr_AccName, tr_Det1Code to
// tr_Det5Code and tr_Det1Name to tr_Det5Name.
void MakeAccDetCodesReadOnly(TDataSetDef* def);
