// Lines added in bulk to the temporary receipt being edited: the lines of
// another temporary receipt, or the goods of a goods set; and one new line
// filled from the line above it. A copier reads its source in one
// statement on the request connection and appends one line per accepted
// row behind a stoppable wait form; a line its rules refuse is dropped and
// the user decides whether to go on. Nothing is stored until the sheet is
// saved, where the server judges every line.
//
//   TInvQrtArtCopier(editor).Execute();        // another sheet's lines
//   TInvQrtArtMatSetCopier(editor).Execute();  // a goods set
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class TBitBtn;
class TCheckBox;
class TClientDataSet;
class TComboBox;
class TDataSetDef;
class TEdit;
class TField;
class TInvPreArtListParams;
class TInvQrtArtCDSFrame;
class TLabel;
class TOrvaCDS;
class TSpeedButton;
class TWaitForm;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr char SQrtCopyLineError[] = "خطا حين افزودن سطر به برگه\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SQrtCopyReading[] = "خواندن اطلاعات از سرور";
inline constexpr char SQrtCopyAppending[] = "افزودن سطرها به برگه (تعداد = %d)";
inline constexpr char SQrtCopyIntoItself[] = "امكان فراخواني برگه در خودش وجود ندارد.";
inline constexpr char SQrtCopyNoDescField[] = "كپي شرح عمومي برگه ميسر نيست (شرح عمومي در فرم برگه تعريف نشده است).";
inline constexpr char SQrtCopyNoODescField[] =
    "كپي شرح ديگر (لاتين) برگه ميسر نيست (شرح ديگر مزبور در فرم برگه تعريف نشده است).";
inline constexpr char SQrtMatSetNotChosen[] = "مجموعه کالا انتخاب نشده است.";
inline constexpr char SQrtMatSetNoAmount[] = "تعداد مجموعه کالا تعيين نشده است.";
inline constexpr char SQrtMatSetNoKind[] = "نوع رخداد تعيين نشده است.";
inline constexpr char SQrtMatSetUnrelated[] =
    "در %d سطر مجموعه، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني نشدند.";

class TInvQrtArtBaseCopier {
 public:
  explicit TInvQrtArtBaseCopier(TInvQrtArtCDSFrame* editor);
  virtual ~TInvQrtArtBaseCopier();

  virtual QString GetSelectList() = 0;
  virtual QString GetFromClause() = 0;
  virtual QString GetWhereClause() = 0;
  virtual QString GetOrderByClause() = 0;
  virtual bool AcceptRow() { return true; }
  virtual QString GetCaption() = 0;
  virtual void BindFields();
  virtual void SetParams();
  virtual void CopyRow() = 0;
  virtual bool AskSource() { return true; }
  virtual bool Confirm() { return true; }
  virtual void Finish() {}
  // Asks for the source and confirms (either may stop silently), then
  // runs the copy.
  virtual void Execute();

  int SourceKey = 0;
  int NextOrder = 0;
  int StockKey = 0, InvCenterKey = 0;  // the header's, read at the start

 protected:
  // Appends the accepted rows; a stop or a No to the error question ends
  // the run (EAbort), keeping the lines appended so far.
  void Run();
  TField* LineField(const char* name) const;
  // The source row's column: null reads 0, empty.
  int SourceInt(const char* name) const;
  Currency SourceAmount(const char* name) const;
  QString SourceText(const char* name) const;
  QVariant SourceValue(const char* name) const;
  static QString ItemCaption(class TMenuItem* item);

  TInvQrtArtCDSFrame* Editor;  // not owned
  TClientDataSet* Lines = nullptr;
  std::unique_ptr<TOrvaCDS> SourceDS;
  TWaitForm* WaitForm = nullptr;  // only while Run works
  TField *iqtr_Order = nullptr, *iqtr_TransKind = nullptr, *iqtr_MatKey = nullptr, *iqtr_MatUnit = nullptr,
         *iqtr_StockKey = nullptr, *iqtr_InvCenterKey = nullptr, *iqtr_Amount = nullptr, *iqtr_Desc = nullptr;
};

// The lines of another temporary receipt, as new pending lines.
class TInvQrtArtCopier : public TInvQrtArtBaseCopier {
 public:
  using TInvQrtArtBaseCopier::TInvQrtArtBaseCopier;

  QString GetSelectList() override;
  QString GetFromClause() override;
  QString GetWhereClause() override;
  QString GetOrderByClause() override;
  QString GetCaption() override;
  void BindFields() override;
  void SetParams() override;
  void CopyRow() override;
  void Execute() override;

 private:
  void copyHeaderDescs();
  TField *iqtr_InvBatchKey = nullptr, *iqtr_InvPreTransKey = nullptr, *iqtr_ReturnRefKey = nullptr,
         *iqtr_MatSpec = nullptr, *iqtr_RefNum = nullptr, *iqtr_RefDate = nullptr, *iqtr_OtherNum = nullptr,
         *iqtr_OtherDate = nullptr, *iqtr_ODesc = nullptr;
};

// "تاييد فراخواني (كپي) برگه رسيد موقت": the chosen sheet and whether its
// general description comes along.
class TConfirmInvQrtArtCopyDlg : public TForm {
  VIVUR_CLASS(TConfirmInvQrtArtCopyDlg)
 public:
  explicit TConfirmInvQrtArtCopyDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_SeriesNum = nullptr, *lbl_Date = nullptr, *lbl_Desc = nullptr, *lbl_LineCount = nullptr;
  TCheckBox* cb_CopyDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(const QString& seriesNum, TDateTime date, const QString& desc, int lineCount);
};

// The goods of a goods set, each amount times the number of sets.
class TInvQrtArtMatSetCopier : public TInvQrtArtBaseCopier {
 public:
  using TInvQrtArtBaseCopier::TInvQrtArtBaseCopier;

  QString SetName;
  Currency SetAmount = Currency(1);
  QString DescTemplate;
  int TransKind = 0;
  QString TransKindCaption;
  int SkippedCount = 0;

  QString GetSelectList() override;
  QString GetFromClause() override;
  QString GetWhereClause() override;
  QString GetOrderByClause() override;
  bool AcceptRow() override;
  QString GetCaption() override;
  void SetParams() override;
  void CopyRow() override;
  bool AskSource() override;
  bool Confirm() override;
  void Finish() override;

  // The set's operational goods.
  int CountSetGoods() const;
};

// "فراخواني يک مجموعه کالا".
class TInvQrtArtMatSetImportDlg : public TForm {
  VIVUR_CLASS(TInvQrtArtMatSetImportDlg)
 public:
  explicit TInvQrtArtMatSetImportDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Set = nullptr, *lbl_TransKind = nullptr, *lbl_Stock = nullptr, *lbl_Center = nullptr,
         *lbl_Amount = nullptr, *lbl_Desc = nullptr, *lbl_DescMsg = nullptr;
  TComboBox *cb_Set = nullptr, *cb_TransKind = nullptr;
  TSpeedButton* btn_Set = nullptr;
  TZfdNumEdit *edt_StockCode = nullptr, *edt_Amount = nullptr;
  TZfdCodeEdit* edt_CenterCode = nullptr;
  TEdit* edt_Desc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(const TInvQrtArtMatSetCopier& copier);
  void Save(TInvQrtArtMatSetCopier& copier) const;
  void btn_SetClick(TObject* Sender);
  void edt_CenterCodeBtnClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  int ChosenKind() const;

 private:
  int stockKey_ = 0, centerKey_ = 0;
};

// "تاييد فراخواني يک مجموعه کالا".
class TConfirmIQAMatSetCopyDlg : public TForm {
  VIVUR_CLASS(TConfirmIQAMatSetCopyDlg)
 public:
  explicit TConfirmIQAMatSetCopyDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_SetName = nullptr, *lbl_Stock = nullptr, *lbl_Amount = nullptr, *lbl_Count = nullptr,
         *lbl_TransKind = nullptr, *lbl_Desc = nullptr, *lbl_Center = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(const TInvQrtArtMatSetCopier& copier, int count);
};

inline constexpr char SQrtPreImportNoSheet[] = "برگه درخواست انتخاب نشده است.";
inline constexpr char SQrtPreImportEmptySheet[] = "برگه درخواست انتخاب شده فاقد سطر ميباشد.";
inline constexpr char SQrtPreImportTooMany[] = "تعداد رخدادهاي انتخاب شده بيش از %d است.";

// Goods-request lines into the sheet: mode 0 the lines of one request
// sheet, mode 1 request lines chosen in the request-lines list. A line
// comes with what is left of it after its inventory lines and the open
// temporary receipt lines that take it; each refused line is counted by
// its reason and reported at the end.
class TInvQrtArtPreArtImporter : public TInvQrtArtBaseCopier {
 public:
  TInvQrtArtPreArtImporter(TInvQrtArtCDSFrame* editor, int mode) : TInvQrtArtBaseCopier(editor), Mode(mode) {}

  // The most request lines one import takes (their keys are bound, one
  // parameter each).
  static constexpr int MaxChosenLines = 5000;

  int Mode;
  QList<int> ChosenKeys;
  QString DescTemplate;
  QString SheetText;  // mode 0: the chosen request sheet's text
  int UnrelatedCount = 0, UnconfirmedCount = 0, ClosedCount = 0, NoRemainCount = 0, KindCount = 0, AcceptedCount = 0;

  QString GetSelectList() override;
  QString GetFromClause() override;
  QString GetWhereClause() override;
  QString GetOrderByClause() override;
  bool AcceptRow() override;
  QString GetCaption() override;
  void BindFields() override;
  void SetParams() override;
  void CopyRow() override;
  bool AskSource() override;
  bool Confirm() override;
  void Finish() override;

  // The report of the run: the counts above 0, then the accepted count.
  QString Report() const;

 private:
  TField *iqtr_InvPreTransKey = nullptr, *iqtr_ReturnRefKey = nullptr, *iqtr_MinorUnit = nullptr,
         *iqtr_MinorAmount = nullptr, *iqtr_MatSpec = nullptr;
};

// "فراخواني يک برگه درخواست": the request sheet, the warehouse and centre
// for request lines without their own, and the description template.
class TInvQrtArtInvPreArtImportDlg : public TForm {
  VIVUR_CLASS(TInvQrtArtInvPreArtImportDlg)
 public:
  explicit TInvQrtArtInvPreArtImportDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Sheet = nullptr, *lbl_Stock = nullptr, *lbl_Center = nullptr, *lbl_Desc = nullptr, *lbl_DescMsg = nullptr;
  TEdit *edt_Sheet = nullptr, *edt_Desc = nullptr;
  TBitBtn* btn_SelectSheet = nullptr;
  TZfdNumEdit* edt_StockCode = nullptr;
  TZfdCodeEdit* edt_CenterCode = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The chosen request sheet.
  int SheetKey = 0;

  void Start(const TInvQrtArtPreArtImporter& importer, TDateTime artDate, int dept);
  void Save(TInvQrtArtPreArtImporter& importer) const;
  void btn_SelectSheetClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // The request sheet list's filter: the fiscal year of the sheet's date,
  // the sheet's department, the header's centre, sheets with open lines.
  void PresetSheetList(TInvPreArtListParams& params) const;
  // The request sheet list as a chooser (the chosen key and its text).
  static bool (*PickSheet)(const TInvPreArtListParams& params, int& key, QString& text);

 private:
  TDateTime artDate_ = 0;
  int dept_ = 0, stockKey_ = 0, centerKey_ = 0;
  QString headerCenterCode_;
};

// The line being inserted filled from the line above it (the last line
// when it was appended); the inspection and return fields only for users
// who may set them.
class TInvQrtTransCopier {
 public:
  TInvQrtTransCopier(TClientDataSet* lines, TDataSetDef* linesDef) : lines_(lines), linesDef_(linesDef) {}
  // rowNo: the row the insert was made at (0: at the top, nothing to copy).
  void Execute(int rowNo, bool atEnd);

 private:
  TClientDataSet* lines_;
  TDataSetDef* linesDef_;
};
