// The column-set editor's pages of a cell: its layout (stretching,
// alignment, direction, span, inner margins), its print (colour, font,
// wrapping and spacing, lines) and its background picture.
#pragma once

#include "core/DataDef.h"
#include "designer/forms/ui/CompEdit.h"

#include <functional>
#include <memory>

class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TComboBox;
class TFontDialog;
class TLabel;
class TOpenDialog;
class TOrvaColorBox;
class TPaintBox;
class TPanel;
class TPicture;
class TZfdNumEdit;
class TZpdCell;
class TZpdCellLine;

inline constexpr char SMDAskWordWrap[] =
    "گزينه \"شكستن متن در بيش از يك سطر\" در صفحه \"چاپ\" علامتگذاري نشده است. در اين وضعيت، فقط سطر اول چاپ "
    "خواهد شد. با پاسخ مثبت به اين پرسش، گزينه پيش گفته علامتگذاري خواهد شد.";
inline constexpr char SMDAskWordWrapQuestion[] = "گزينه \"شكستن متن در بيش از يك سطر\" علامتگذاري شود؟";
inline constexpr char SMDWordWrapWarning[] = "با حذف علامت از اين گزينه، فقط سطر اول چاپ خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SMDImageField[] = "فيلد محتواي تصوير";

// The span a cell at `index` of a row of `columns` may have: at least one
// and at most the columns left from it.
int MDClampSpan(int span, int index, int columns);

class TmdceCellLayoutFrame : public TceFrame {
  VIVUR_CLASS(TmdceCellLayoutFrame)
 public:
  TmdceCellLayoutFrame(TComponent* owner, TCompEditDlg* editor);
  TCheckBox *cb_AutoStretch = nullptr, *cb_ExpandableHeight = nullptr, *cb_ReprintOnBandSplit = nullptr,
            *cb_ExpandCellMargins = nullptr;
  TComboBox *cb_Alignment = nullptr, *cb_BiDiMode = nullptr;
  TZfdNumEdit *edt_ColSpan = nullptr, *edt_RightMargin = nullptr, *edt_LeftMargin = nullptr, *edt_TopMargin = nullptr,
              *edt_BottomMargin = nullptr;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
};

class TmdceCellVisualFrame : public TceFrame {
  VIVUR_CLASS(TmdceCellVisualFrame)
 public:
  TmdceCellVisualFrame(TComponent* owner, TCompEditDlg* editor);
  ~TmdceCellVisualFrame() override;
  TCheckBox *cb_NotEnabled = nullptr, *cb_Transparent = nullptr, *cb_ParentFont = nullptr, *cb_WordWrap = nullptr,
            *cb_UserLineSpacing = nullptr;
  TPanel* pnl_Sample = nullptr;
  TOrvaColorBox* clb_Color = nullptr;
  TButton* btn_Font = nullptr;
  TZfdNumEdit* edt_LineSpacing = nullptr;
  struct TLineControls {
    TCheckBox* exists = nullptr;
    TZfdNumEdit* width = nullptr;
    TComboBox* style = nullptr;
    TOrvaColorBox* color = nullptr;
    std::vector<TControl*> dependents;
  } TopLine, BottomLine;
  TComboBox* cb_VLineState = nullptr;
  TFontDialog* dlg_Font = nullptr;
  // The row's effective font and the font being edited.
  std::unique_ptr<TFont> FRowFont, FFont;
  TColor FCellColor = 0, FRowColor = 0;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  // Asks once per editor whether to wrap the text.
  void AskWordWrap();
  void btn_FontClick(TObject* sender);
  void cb_WordWrapClick(TObject* sender);
  void ShowSample();
  // The default spacing of the shown font, in tenths of a millimetre.
  int DefaultSpacing() const;

 private:
  void enableSpacing();
  void enableLines();
  bool declined_ = false, warnArmed_ = false, loading_ = false;
};

class TmdceCellImageFrame : public TceFrame {
  VIVUR_CLASS(TmdceCellImageFrame)
 public:
  TmdceCellImageFrame(TComponent* owner, TCompEditDlg* editor);
  ~TmdceCellImageFrame() override;
  TComboBox *cb_BGImage = nullptr, *cb_DataSetDef = nullptr, *cb_FieldName = nullptr;
  TLabel *lbl_DataSetDef = nullptr, *lbl_FieldName = nullptr;
  TPanel* pnl_Image = nullptr;
  TPaintBox* ptbx_Image = nullptr;
  TButton *btn_Load = nullptr, *btn_Clear = nullptr, *btn_EditPic = nullptr;
  TCheckBox *cb_Center = nullptr, *cb_Stretch = nullptr, *cb_Proportional = nullptr;
  std::unique_ptr<TPicture> Picture;  // the page's own copy
  // The file to read (empty: cancelled) and the image editor; tests set
  // their own.
  std::function<QString()> ChooseFile;
  std::function<bool(TPicture*)> RunImageEditor;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void cb_BGImageChange(TObject* sender);
  void cb_DataSetDefChange(TObject* sender);
  void btn_LoadClick(TObject* sender);
  void btn_ClearClick(TObject* sender);
  void btn_EditPicClick(TObject* sender);
  void ptbx_ImagePaint(TObject* sender);

 private:
  TOpenDialog* openDialog_ = nullptr;
};

// What the content page tells the format page, through the editor.
class IMDFormatPage {
 public:
  virtual ~IMDFormatPage() = default;
  virtual void SetContentType(TDDFieldDataType type, bool amount, bool byUser) = 0;
  virtual void SetMovingSumCell(bool movingSum) = 0;
};

class TExprBuilderFrame;
class TExprVarsCDSFrame;
class TMemo;
class TMemoVarsCDSFrame;
class TZpdExprVars;
class TZpdMemoVars;

class TmdceCellContentFrame : public TceFrame {
  VIVUR_CLASS(TmdceCellContentFrame)
 public:
  TmdceCellContentFrame(TComponent* owner, TCompEditDlg* editor);
  ~TmdceCellContentFrame() override;

  TComboBox *cb_ContentKind = nullptr, *cb_ContentId = nullptr, *cb_VDataSetDef = nullptr, *cb_DataSetDef = nullptr,
            *cb_FieldName = nullptr, *cb_AggOp = nullptr, *cb_ExprDSD = nullptr, *cb_ResetAfterPrint = nullptr,
            *cb_OrvAppCtrl = nullptr;
  TLabel *lbl_ContentId = nullptr, *lbl_VDataSetDef = nullptr, *lbl_DataSetDef = nullptr, *lbl_FieldName = nullptr,
         *lbl_ExprDSD = nullptr;
  TCheckBox *cb_UseInMovingSum = nullptr, *cb_RemoveEmptyLines = nullptr;
  TMemo* mem_FixCap = nullptr;
  TPanel *pnl_ContentId = nullptr, *pnl_VDataSetDef = nullptr, *pnl_DataSetDef = nullptr, *pnl_FieldName = nullptr,
         *pnl_AggOp = nullptr, *pnl_ExprDSD = nullptr, *pnl_UseInMovingSum = nullptr, *pnl_Reset = nullptr,
         *pnl_Expr = nullptr, *pnl_FixCap = nullptr, *pnl_OrvAppCtrl = nullptr, *pnl_Memo = nullptr;
  TExprVarsCDSFrame* ExprVarsFrame = nullptr;
  TExprBuilderFrame* TheExprFrame = nullptr;
  TMemoVarsCDSFrame* MemoVarsFrame = nullptr;
  std::unique_ptr<TZpdExprVars> FExprVars;
  std::unique_ptr<TZpdMemoVars> FMemoVars;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void HandleShortCut(quint16& key, TShiftState shift) override;

  void cb_ContentKindChange(TObject* sender);
  void cb_FieldNameChange(TObject* sender);
  void cb_DataSetDefChange(TObject* sender);
  void cb_AggOpChange(TObject* sender);
  void cb_UseInMovingSumClick(TObject* sender);
  void cb_ContentIdChange(TObject* sender);
  void mem_FixCapChange(TObject* sender);
  void AmountClick();
  // The footer rows, where a moving sum may stand.
  bool InFooter() const;

 protected:
  void DestroyingHook() override;

 private:
  IMDFormatPage* formatPage() const;
  void askWordWrap();
  void fillFields(int kind, const QString& fieldName);
  TZpdCell* cell_ = nullptr;
  int kind_ = 0;
  bool loaded_ = false, askedWrap_ = false;
};

class TmdceCellFormatFrame : public TceFrame, public IMDFormatPage {
  VIVUR_CLASS(TmdceCellFormatFrame)
 public:
  TmdceCellFormatFrame(TComponent* owner, TCompEditDlg* editor);

  TZfdNumEdit* edt_DigitCount = nullptr;
  TCheckBox *cb_CommaSep = nullptr, *cb_OmitDecZeros = nullptr, *cb_LatinDate = nullptr,
            *cb_UsedForMovingSumStr = nullptr;
  TComboBox *cb_NumToText = nullptr, *cb_DigitShape = nullptr, *cb_NegativeNum = nullptr, *cb_CurrFormat = nullptr,
            *cb_DateFormat = nullptr;
  TEdit *edt_ZeroValue = nullptr, *edt_CustomFormat = nullptr, *edt_HdrMovingSumStr = nullptr,
        *edt_FtrMovingSumStr = nullptr;
  TLabel* lbl_CustomFormat = nullptr;
  TButton* btn_FormatBuilder = nullptr;
  TGroupBox *gb_DateFormat = nullptr, *gb_MovingSum = nullptr;
  // The format tool: the Latin box, the mode and the text; the new text
  // or empty on Cancel. Tests set their own.
  std::function<QString(bool latin, int mode, const QString& text)> RunFormatTool;

  // 0 none, 1 dates, 2 times, 3 dates and times.
  int DateMode() const { return mode_; }
  static QStringList Formats(int mode);

  void SetContentType(TDDFieldDataType type, bool amount, bool byUser) override;
  void SetMovingSumCell(bool movingSum) override;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void FillDateFormats();
  void cb_DateFormatChange(TObject* sender);
  void btn_FormatBuilderClick(TObject* sender);

 private:
  void rememberMode();
  void enableMovingSum();
  int mode_ = 0;
  bool movingSumCell_ = false;
  // Per mode: the chosen item and the custom text.
  int item_[4] = {0, 0, 0, 0};
  QString custom_[4];
};

// Registers the cell pages (once).
void RegisterMDCellCeFrames();
