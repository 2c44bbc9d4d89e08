// The editors of a statement import definition, all in memory: the dialog
// of one column (where it lies in a record and how it is read), the list of
// the definition's columns with their remarks, and the definition dialog
// (file kind, code page, separator, skips, quotes, amount kind, columns).
// Only the stored-instance list writes to the database.
//
//   if (TAccExTrImpDefDlg::Execute(def)) store(def);
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/LocalCDSFrame.h"

#include <memory>
#include <vector>

class TAccExTrImpDef;
class TClientDataSet;
class TDBGrid;
class TDataSource;
class TMemo;
class TAccExTrImpDefField;
class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TRadioGroup;
class TSpinEdit;

inline constexpr char SAccExTrImpDefDlgCaption[] = "تعريف يك شيوه فراخواني صورتحساب بانكي";
inline constexpr char SAccExTrImpDefNoName[] = "نام شيوه فراخواني تعيين نشده است.";
inline constexpr char SAccExTrImpDefConfirmSave[] = "تائيد ذخيره شيوه فراخواني قبل از خروج.";
inline constexpr char SAccExTrSrcIndexCell[] = "شماره فيلد = %d";
inline constexpr char SAccExTrSrcStartLenCell[] = "شروع %d به طول %d";
inline constexpr char SAccExTrNoSampleFile[] = "فايل مورد نظر خود را جهت ارائه پيش نمايش انتخاب نمائيد.";
inline constexpr char SAccExTrSampleFileMissing[] = "فايل انتخاب شده موجود نميباشد. مسير يا نام فايل را اصلاح نمائيد.";
// The preview's limits: records or lines shown, bytes of a text file read.
inline constexpr int AccExTrPreviewRows = 20;
inline constexpr int AccExTrPreviewBytes = 60000;
inline constexpr char SAccExTrSrcIndexTitle[] = "شماره فيلد مبدا";
inline constexpr char SAccExTrSrcStartLenTitle[] = "کاراکتر شروع و طول";

// A single-byte line of a text sample as the preview shows it: through
// code page 1256 for the Windows code page; for a DOS one through Iran
// System, its digits as "0" to "9" and any other byte above 0x80 as "x".
QString AccExTrPreviewLine(const QByteArray& line, int charCode);
// The lines a text preview shows: line `topSkip` (0-based) and every
// (rowSkip + 1)-th after it, at most AccExTrPreviewRows.
QStringList AccExTrSampleLines(const QStringList& lines, int topSkip, int rowSkip);

// The caption of a date order (0 to 5) as the dialogs show it.
QString AccExTrDateOrderCaption(int dateOrder);
// What the columns' list shows of a column in a definition of that file
// kind: the source cell and the remark.
QString AccExTrSourceCell(const TAccExTrImpDefField& field, int sourceKind);
QString AccExTrFieldRemark(const TAccExTrImpDefField& field);

class TAccExTrImpDefFieldDlg : public TForm {
  VIVUR_CLASS(TAccExTrImpDefFieldDlg)
 public:
  explicit TAccExTrImpDefFieldDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_DstField = nullptr, *lbl_DstFieldName = nullptr, *lbl_SrcIndex = nullptr, *lbl_SrcStart = nullptr,
         *lbl_SrcLen = nullptr, *lbl_DateOrder = nullptr, *lbl_TrueValue = nullptr;
  TSpinEdit *se_SrcIndex = nullptr, *se_SrcStart = nullptr, *se_SrcLen = nullptr;
  TGroupBox* gb_Date = nullptr;
  TComboBox* cmb_DateOrder = nullptr;
  TCheckBox *ck_FourDigitYear = nullptr, *ck_DateHasSep = nullptr, *ck_LatinDate = nullptr,
            *ck_ParanthesisNeg = nullptr;
  TEdit* edt_TrueValue = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Fills the dialog from the column and enables what fits its type and
  // the definition's file kind.
  void LoadField(const TAccExTrImpDefField& field, int sourceKind);
  // The position values of the file kind and all the others.
  void SaveField(TAccExTrImpDefField& field) const;

  static bool Execute(TAccExTrImpDefField& field, int sourceKind);

 private:
  int sourceKind_ = 0;
};

class TAccExTrImpDefFieldsFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TAccExTrImpDefFieldsFrame)
 public:
  explicit TAccExTrImpDefFieldsFrame(TComponent* owner) : TLocalCDSFrame(owner) {}
  void AfterConstruction() override;

  int SourceKind = 0;

  // One row per column of the collection, the source column's title by
  // the file kind.
  void LoadFields(TCollection* fields, int sourceKind);
  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
};

class TAccExTrImpDefDlg : public TForm {
  VIVUR_CLASS(TAccExTrImpDefDlg)
 public:
  explicit TAccExTrImpDefDlg(TComponent* owner);
  ~TAccExTrImpDefDlg() override;
  void AfterConstruction() override;

  TLabel *lbl_DefName = nullptr, *lbl_TextSep = nullptr, *lbl_TopSkip = nullptr, *lbl_BottomSkip = nullptr,
         *lbl_RowSkip = nullptr, *lbl_FilePath = nullptr;
  TEdit *edt_DefName = nullptr, *ed_FilePath = nullptr;
  TRadioGroup *rg_SourceKind = nullptr, *rg_CharCode = nullptr, *rg_TextSepKind = nullptr, *rg_AmountKind = nullptr;
  TComboBox *cmb_TextSep = nullptr, *cmb_QuotedText = nullptr;
  TSpinEdit *se_TopSkip = nullptr, *se_BottomSkip = nullptr, *se_RowSkip = nullptr;
  TCheckBox *ck_RTLText = nullptr, *ck_QuotedText = nullptr;
  TButton *sbtn_OpenFile = nullptr, *btn_FilePreview = nullptr;
  TAccExTrImpDefFieldsFrame* FieldsFrame = nullptr;
  TBitBtn *btn_Save = nullptr, *btn_Cancel = nullptr;
  // The sample: a grid for dBase and delimited files, a memo for
  // fixed-width ones; both hidden while nothing is previewed.
  TDBGrid* dbg_Preview = nullptr;
  TMemo* mem_Preview = nullptr;
  TDataSource* PreviewDSrc = nullptr;
  TClientDataSet* PreviewCDS() const { return previewCDS_.get(); }
  // The definition edited; not owned.
  TAccExTrImpDef* Def = nullptr;

  void LoadDef(TAccExTrImpDef* def);
  // The dialog's values into the definition (its columns are edited in place).
  void TakeValues();
  void CheckInput() const;
  // The enabling by file kind and the grid's source column title.
  void UpdateEnabling();
  // The columns in the shape of the chosen amount kind, the list reloaded.
  void KeepFieldsInShape();

  // The sample file previewed by the file kind; a failure empties the
  // preview and shows its message.
  void btn_FilePreviewClick(TObject* Sender);
  void ClearPreview();
  // Mapping by dropping on a column's row (0-based item): a preview grid's
  // column (1 the first) sets the source number; a memo selection (0-based
  // start) sets the start and length, and a 10-character one on the date
  // or referral date a four-digit year with separators. The row is shown
  // again.
  void DropSourceIndex(int fieldIndex, int column);
  void DropSelection(int fieldIndex, int start, int length);
  // The separator the dialog shows (a tab for TAB).
  QString ShownTextSep() const;

  void rg_SourceKindClick(TObject* Sender);
  void rg_TextSepKindClick(TObject* Sender);
  void rg_AmountKindClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);

  static bool Execute(TAccExTrImpDef* def);

 private:
  void previewDBF(const QString& path);
  void wireDragAndDrop();
  // The item of the fields grid's row under x, y; -1 off a row's source cell.
  int fieldAtSourceCell(int x, int y) const;
  void showFieldsAt(int fieldIndex);
  int dragColumn_ = 0;
  void previewText(const QString& path);
  // Reopens the preview dataset with these text columns.
  std::unique_ptr<TClientDataSet> previewCDS_;
  bool loading_ = false;
};
