// The definition module of receipt and payment instruments: the table as
// every instrument screen, report, picker and print reads it (dd_CFCDocs,
// 158, with its remainders of the list's scope joined as DocRemFunc), the
// captions of kinds and types, the entity code of the parameter dialogs,
// the next sheet of a cheque book, and the handlers of the instrument
// fields, bound by name.
//
//   TCFCDocsDD_DM& dm = RequireCFCDocsDD();
//   dm.GetDocKindName(CFCKindCheque);           // "چك"
//   dm.SuggestChequeNum(*dataset);              // a new issued cheque's number
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSet;
class TDataSetDef;
class TField;
class TVirtualField;

// Kinds, types and computed states of an instrument.
enum : int {
  CFCKindOther = 0,
  CFCKindCheque = 1,
  CFCKindBankCheque = 2,
  CFCKindNote = 3,
  CFCKindGuarantee = 4,
  CFCKindDraft = 5,
  CFCKindSlip = 6,
};
enum : int { CFCTypeReceivable = 0, CFCTypePayable = 1, CFCTypeCashReceipt = 2, CFCTypeCashPayment = 3 };
enum : int { CFCStateNew = 0, CFCStateHeld = 1, CFCStateOut = 2, CFCStateVoid = 3 };
// The sets of every kind, type and state.
inline constexpr int CFCAllKinds = 127, CFCAllTypes = 15, CFCAllStates = 15;

// Facilities of the instruments.
enum : int {
  FacCFCDocsView = 340,
  FacCFCDocsInsert = 341,
  FacCFCDocsEdit = 342,
  FacCFCDocsDelete = 343,
  FacCFCDocEvents = 366,
  FacCFCDocsVoid = 573,
  FacCFCStdTexts = 574,
};

inline constexpr int CFCDocsDDId = 158;

inline constexpr char SCFCAccPackUnknown[] =
    "نهاد دريافت و پرداخت با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب نهاد ميباشيد؟";
inline constexpr char SCFCKindNotInList[] =
    "\"%s\" به عنوان نوع مدرك قابل قبول نيست. \rفهرست مدارك براي درج اين نوع مدرك احضار نشده است.";
inline constexpr char SCFCChequeBookFixed[] = "اصلاح دسته چك ميسر نيست.";
inline constexpr char SCFCChequeBookClear[] =
    "مدرك، از انواع چكهاي صادره نيست اما \"دسته چك\" براي مدرك تعيين شده است. فيلد دسته چك پاك خواهد شد. آيا "
    "تاييد ميكنيد؟";
inline constexpr char SCFCSuggestOnlyNew[] =
    "پيشنهاد شماره چك فقط براي چكهاي صادره جديد (پس از تعيين دسته چك) كار ميكند.";
inline constexpr char SCFCChequeBookGone[] = "دسته چك يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SCFCChequeBookUsedUp[] = "آخرين برگ اين دسته چك قبلا مصرف شده است.";
inline constexpr char SCFCSheetSuggested[] =
    "برگه چك شماره %d از اين دسته چك قابل استفاده است. آيا درج اين شماره به عنوان شماره مدرك را تاييد ميكنيد؟";

// What an instrument list tells the handlers of its rows: the kinds it was
// opened for, and the one cheque book or bank it is limited to (0: none).
class ICFCDocsList {
 public:
  virtual ~ICFCDocsList() = default;
  virtual int ListKinds() const = 0;
  virtual int ListChequeBook() const = 0;
  virtual int ListBank(QString& code) const = 0;
};
// The list whose rows a dataset holds; a list registers its dataset while
// it lives (nullptr takes it out).
void SetCFCDocsListOf(TDataSet* dataSet, ICFCDocsList* list);
ICFCDocsList* CFCDocsListOf(TDataSet* dataSet);

// Cheque books: whether one is disabled, and the chooser (both given by
// the cheque-book screens; until then no book is disabled and the chooser
// chooses nothing). The chooser answers the chosen book's key and text.
struct TChequeBookHooks {
  std::function<bool(int key)> IsDisabled;
  std::function<bool(bool unfinishedOnly, const QString& bankCode, int& key, QString& text)> Select;
};
TChequeBookHooks& ChequeBookHooks();

class TCFCDocsDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCDocsDD_DM)
 public:
  explicit TCFCDocsDD_DM(TComponent* owner);
  ~TCFCDocsDD_DM() override;
  QStringList DfmResources() const override;
  void Loaded() override;

  TDataDef* dd_CFCDocs = nullptr;
  TDataSetDef* dsd_CFCDocs = nullptr;

  // The pick-list captions of a kind and a type ("ساير" for kind 0).
  QString GetDocKindName(int Kind) const;
  QString GetDocTypeName(int Type) const;
  QString GetDocStateName(int State) const;
  // The captions of the values of a set, joined by " + ".
  QString GetDocKindsText(int Kinds) const;
  QString GetDocTypesText(int Types) const;
  QString GetDocStatesText(int States) const;
  // A typed entity code to its key: "/" at its end opens the entity picker;
  // an unknown code asks whether to choose one. A refusal or a picker
  // closed without a choice aborts silently.
  void SelectAccPackByCode(QString& Code, int& Key);
  // The next sheet of the row's cheque book for a new row (Algorithms).
  void SuggestChequeNum(TDataSet& DataSet);

  // Field handlers of dsd_CFCDocs.
  void cfcd_KindValidate(TField* Sender);
  void cfccb_DescEditBtnClick(TObject* Sender);
  void cfcd_NumEditBtnClick(TObject* Sender);
  void cfcd_CurrAmountEditBtnClick(TObject* Sender);
  void cfcd_AboutDueToEditBtnClick(TObject* Sender);
  void det_KeyValidate(TField* Sender);
  void det_CodeValidate(TField* Sender);
  void det_CodeEditBtnClick(TObject* Sender);
  void det_NameValidate(TField* Sender);
  void det_NameEditBtnClick(TObject* Sender);
  // The list's and its print's header texts (240-247), from the asker's
  // parameters; any other asker gets nothing.
  void dd_CFCDocsGetVDataInFrame(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_CFCDocsGetVDataInTmpl(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

  // Virtual values of the list and its print: the asker's own answer.
  using TVirtualSource = std::function<bool(TComponent* asker, int contentId, QVariant& value)>;
  TVirtualSource VirtualSource;

 private:
  QString setText(const char* field, int bits) const;
  void takeChequeBook(TDataSet& ds, int key, const QString& text);
  void pickDet(TObject* sender, bool byName);
  bool inKey_ = false;
};

extern TCFCDocsDD_DM* CFCDocsDD_DM;
TCFCDocsDD_DM& RequireCFCDocsDD(TComponent* owner = nullptr);
