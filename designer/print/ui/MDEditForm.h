// The column-set editor: a column set's columns, rows and cells as a grid
// over a live instance of its print template. Columns are appended,
// inserted, duplicated, moved and deleted; group and child rows add bands
// of their own; every part is edited in the component editor with the
// column-set dialog's pages; cells, rows and columns travel through a
// clipboard that lives as long as the program.
#pragma once

#include "designer/print/ui/ZpdDefDlg.h"
#include "platform/ui/Forms.h"

#include <functional>

class QPainter;
class TBaseDefDlg;
class TGroupBox;
class TMDDefDlg;
class TMenuItem;
class TPopupMenu;
class TPrnTemplate;
class TToolBar;
class TToolButton;
class TZfdNumEdit;
class TZfdStringGrid;
class TZpdCell;
class TZpdCol;
class TZpdMetaData;
class TZpdRow;

inline constexpr char SMDCoveredCell[] = "اين سلول در گستره افقي سلولهاي قبلي قرار گرفته و قابل اصلاح نيست.";
inline constexpr char SMDLastColumn[] = "حداقل يك ستون بايد باقي بماند!";
inline constexpr char SMDConfirmDeleteCol[] = "تاييد حذف ستون تحت مكاننما";
inline constexpr char SMDConfirmDeleteRow[] = "تاييد حذف سطر تحت مكاننما";
inline constexpr char SMDGroupFooterHasChild[] = "پانويس اين گروه داراي سطر متصل (فرزند) است حذف گروه ميسر نيست.";
inline constexpr char SMDExitUnsaved[] =
    "خروج بدون ذخيره سازي، منجربه حذف تغييرات خواهد شد. تغييرات انجام شده ذخيره شوند؟";

// The text a grid cell shows for a model cell.
QString MDCellText(const TZpdCell* cell);
// A dragged size in millimetres snapped to an even whole number, never
// below 2 mm.
double MDSnapSize(double mm);

class TMDEditForm : public TForm {
  VIVUR_CLASS(TMDEditForm)
 public:
  // Applies the stored template chain of the column set's template to a
  // fresh instance of the template class; answers the template's
  // description.
  using TTemplateReader = std::function<QString(TPrnTemplate* target)>;

  TMDEditForm(TComponent* owner, int templateNum, const QString& name, TMDDefDlg* dialog);
  TMDEditForm(TComponent* owner, int templateNum, const QString& name, TBaseDefDlg* dialog,
              TPrnTemplateFactory templateClass, TTemplateReader readTemplate);
  ~TMDEditForm() override;

  // Reads the stored text, binds the model to the template and shows the
  // window modally.
  TModalResult Execute(const QString& dfm);
  // Reads and binds without showing (Execute's first half).
  void Prepare(const QString& dfm);
  QString GetDfmText() const;
  // 1 OK, 6 previous, 7 next, 2 cancel.
  virtual int EditComponent(int pageHint, TPersistent* part, int nextState, int prevState);

  // ---- parts
  TToolBar* tb_MetaData = nullptr;
  TToolButton *btn_Save = nullptr, *btn_Preview = nullptr, *btn_Exit = nullptr, *btn_Cut = nullptr, *btn_Copy = nullptr,
              *btn_Paste = nullptr, *btn_Clear = nullptr, *btn_ModifyCell = nullptr, *btn_ModifyRow = nullptr,
              *btn_AddChildRow = nullptr, *btn_AddGroupRow = nullptr, *btn_DeleteRow = nullptr,
              *btn_MoveUpRow = nullptr, *btn_ModifyCol = nullptr, *btn_AppendCol = nullptr, *btn_InsertCol = nullptr,
              *btn_DeleteCol = nullptr, *btn_MoveColLeft = nullptr, *btn_MoveColRight = nullptr, *btn_CopyCol = nullptr,
              *btn_VLine = nullptr;
  TPopupMenu *menu_Copy = nullptr, *menu_Paste = nullptr;
  TMenuItem *mi_CopyCell = nullptr, *mi_CopyRow = nullptr, *mi_CopyCol = nullptr, *mi_ClearClipboard = nullptr,
            *mi_PasteCell = nullptr, *mi_PasteCellSpec = nullptr, *mi_PasteRow = nullptr, *mi_PasteCol = nullptr;
  TGroupBox* gb_Sizes = nullptr;
  TZfdNumEdit *edt_ColWidth = nullptr, *edt_RightMargin = nullptr, *edt_LeftMargin = nullptr, *edt_RowHeight = nullptr,
              *edt_TopMargin = nullptr, *edt_BottomMargin = nullptr;
  TZfdStringGrid* sg_MetaData = nullptr;

  TZpdMetaData* Model() const { return model_; }
  TPrnTemplate* DesignTemplate() const { return design_; }
  int PixelsPerInch() const { return ppi_; }
  bool Modified() const;
  // The model row and column of the grid's current cell (-1: none).
  int CurRow() const;
  int CurCol() const;
  void Select(int row, int col);
  // Shows the preview of a template built from the unsaved model.
  std::function<void(TPrnTemplate*)> ShowPreview;

  // ---- commands
  void btn_SaveClick(TObject* sender);
  void btn_PreviewClick(TObject* sender);
  void btn_ExitClick(TObject* sender);
  void btn_CutClick(TObject* sender);
  void btn_CopyClick(TObject* sender);
  void btn_PasteClick(TObject* sender);
  void btn_ClearClick(TObject* sender);
  void btn_ModifyCellClick(TObject* sender);
  void btn_ModifyRowClick(TObject* sender);
  void btn_AddChildRowClick(TObject* sender);
  void btn_AddGroupRowClick(TObject* sender);
  void btn_DeleteRowClick(TObject* sender);
  void btn_MoveUpRowClick(TObject* sender);
  void btn_ModifyColClick(TObject* sender);
  void btn_AppendColClick(TObject* sender);
  void btn_InsertColClick(TObject* sender);
  void btn_DeleteColClick(TObject* sender);
  void btn_MoveColClick(TObject* sender);
  void btn_CopyColClick(TObject* sender);
  void btn_VLineClick(TObject* sender);
  void mi_CopyRowClick(TObject* sender);
  void mi_CopyColClick(TObject* sender);
  void mi_ClearClipboardClick(TObject* sender);
  void mi_PasteCellSpecClick(TObject* sender);
  void mi_PasteRowClick(TObject* sender);
  void mi_PasteColClick(TObject* sender);
  // Moves the current column to another index (the grid's column drag).
  void MoveColumnTo(int to);
  // Moves a column with its cells in every row (a drag in the grid, or a
  // button through MoveColumnTo), selects it there and marks the change.
  void MoveColumn(int from, int to);
  // A border dragged to `pixels`: the column's width or the row's height.
  void ColumnDragged(int gridCol, int pixels);
  void RowDragged(int gridRow, int pixels);
  // A size edit left after a change.
  void SizeEditExit(TZfdNumEdit* edit);
  void FormCloseQuery(TObject* sender, bool& canClose);

  // ---- the grid
  void FillGrid(bool full = true);
  void UpdateSelection();
  void UpdateClipboardButtons();
  void DrawCell(QPainter* p, int gridCol, int gridRow, const QRect& rect, bool selected);
  // Pixels of a length in millimetres, and of a width in tenths.
  int MMToPixels(double mm) const;
  int TenthsToPixels(int tenths) const;

 private:
  void init(TBaseDefDlg* dialog, TPrnTemplateFactory templateClass, TTemplateReader readTemplate);
  void buildWindow();
  void setModified();
  TZpdRow* curRowItem() const;
  TZpdCol* curColItem() const;
  TZpdCell* curCellItem() const;
  bool refuseCovered(const TZpdCell* cell);
  // The clipboard cell, whole or only its look, over the current cell.
  void pasteCell(bool whole);
  QString newBandName(const char* base) const;
  void repaintCell(int row, int col);
  void repaintRow(int row);
  void repaintCol(int col);
  void applyColWidth(int col);
  void applyRowHeight(int row);
  void applyCaptionRule(TZpdCell* cell, const QString& oldDesc);
  void giveDefaultDataSet(TZpdCell* cell);
  double groupIndent(int row) const;
  void reorderRows();

  TBaseDefDlg* dialog_ = nullptr;
  TPrnTemplateFactory templateClass_;
  TTemplateReader readTemplate_;
  TPrnTemplate* design_ = nullptr;
  TZpdMetaData* model_ = nullptr;
  int ppi_ = 96;
  int templateNum_ = 0;
  QString name_;
  bool filling_ = false;
};
