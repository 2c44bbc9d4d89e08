// The columns page of a data grid: the data set the grid shows and its own
// list of columns, worked on in a live copy of the grid (the preview) and
// listed row by row; each column is edited in a nested component editor.
// Nothing reaches the grid before the page is saved. The question asked
// when the data set changes under defined columns is TColDelConfirmForm.
#pragma once

#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/DataSetChangeDlg.h"

#include <memory>

class TClientDataSet;
class TComboBox;
class TDataSource;
class TDBGrid;
class TLabel;
class TPanel;
class TToolBar;
class TToolButton;
class TZfdColumn;
class TZfdDBGrid;

inline constexpr char SColumnsDeleteAsk[] = "تاييد حذف ستون تحت مكان نما.";

class TColDelConfirmForm : public TDataSetChangeDlg {
  VIVUR_CLASS(TColDelConfirmForm)
 public:
  explicit TColDelConfirmForm(TComponent* owner);
};

class TceColumnsFrame : public TceFrame {
  VIVUR_CLASS(TceColumnsFrame)
 public:
  TceColumnsFrame(TComponent* owner, TCompEditDlg* editor);
  ~TceColumnsFrame() override;

  TPanel *pnl_Content = nullptr, *pnl_Preview = nullptr;
  TLabel *lbl_DataSetDef = nullptr, *lbl_Preview = nullptr;
  TComboBox* cb_DataSetDef = nullptr;
  TZfdDBGrid* dbg_Preview = nullptr;  // the working copy of the grid
  TToolBar* tb_Columns = nullptr;
  TToolButton *btn_Add = nullptr, *btn_Modify = nullptr, *btn_Delete = nullptr, *btn_Copy = nullptr,
              *btn_MoveUp = nullptr, *btn_MoveDown = nullptr;
  TDBGrid* dbg_Cols = nullptr;
  TDataSource* ColsSrc = nullptr;
  std::unique_ptr<TClientDataSet> Cols;  // one row per preview column
  bool FUpdating = false;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  void RefreshColumnList();
  // Edits a column of the preview in a nested editor with its previous
  // and next buttons in the given states (0 hidden, 1 disabled, 2
  // enabled); the editor's modal result.
  int EditColumn(TZfdColumn* column, int prevState, int nextState);
  // A footer aggregate the content page would refuse for the column's
  // field is refused with the same message and reset to none.
  void CheckFooterAggregate(TZfdColumn* column);
  TDataSetDef* SelectedDataSetDef() const;

  void btn_AddClick(TObject* sender);
  void btn_ModifyClick(TObject* sender);
  void btn_DeleteClick(TObject* sender);
  void btn_CopyClick(TObject* sender);
  void btn_UpClick(TObject* sender);
  void btn_DownClick(TObject* sender);
  void dbg_PreviewColumnMoved(TObject* sender, int fromIndex, int toIndex);
  void dbg_PreviewColWidthChanged(TObject* sender, int index);
  void dbg_PreviewColWidthsChanged(TObject* sender);
  void cb_DataSetDefChange(TObject* sender);

 private:
  // The preview column of the list's current row (none without rows).
  TZfdColumn* currentColumn() const;
  void appendRow(TZfdColumn* column);
  void writeRow(TZfdColumn* column);
  bool customized() const;
};
