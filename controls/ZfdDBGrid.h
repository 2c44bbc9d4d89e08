// The data grid of list and master-detail screens: columns bound by field
// name and formatted by the shared value formatter, drawn right to left
// where the column or grid reads so, with a footer strip under the rows
// holding one cell per column (a fixed caption, an aggregate of the
// column, a free field of its own and an auxiliary value of another
// dataset definition). The dynamic dataset binds it through IZfdDefGrid,
// IZfdDefColumn and IZfdDefFooter and makes the footer's aggregate fields;
// the grid never sums anything itself.
#pragma once

#include "controls/ZfdContainers.h"
#include "controls/ZfdFooter.h"
#include "controls/ZfdLabel.h"
#include "core/ui/OrvaCDSSearch.h"
#include "platform/ui/DBGrids.h"

#include <memory>

class TZfdDBGrid;
class TZfdColumn;
class TZfdFooterDBText;

enum TZfdColumnTitleFontToUse { ctfGrid, ctfColumn, ctfTitle };
const TEnumInfo& ZfdColumnTitleFontToUseInfo();

using TZfdSizeEvent = Event<void(TObject* Sender, int AnIndex)>;
using TZfdDrawDataCellEvent = Event<void(TObject* Sender, const QRect& Rect, int DataCol, TZfdColumn* Column,
                                         TGridDrawState State, bool& DoDefault)>;
using TZfdColIsRTLEvent = Event<void(const TZfdColumn* Column, bool& IsRTL)>;

// The options the data grid starts with.
constexpr TDBGridOptions ZfdDBGridDefaultOptions = (1u << dgEditing) | (1u << dgTitles) | (1u << dgIndicator) |
                                                   (1u << dgColumnResize) | (1u << dgColLines) |
                                                   (1u << dgRowLines) | (1u << dgTabs);
// Ctrl+A selects at most this many records.
constexpr int ZfdMaxSelectAllRows = 3000;

// The second content of a footer cell, taken from another dataset
// definition.
class TZfdAuxContent : public TPersistent {
  VIVUR_CLASS(TZfdAuxContent)
 public:
  explicit TZfdAuxContent(TZfdFooterDBText* text) : text_(text) {}
  TPersistent* GetOwner() const override;
  void Assign(const TPersistent* source) override;
  // The formatted value of `field` (empty without one).
  virtual QString GetText(TField* field, TBiDiMode bidiMode);
  // The designer edits a footer cell's own content on a copy: LoadFrom
  // takes the cell's binding, operation, formats and editor data, ApplyTo
  // writes them back (the editor data last).
  void LoadFrom(const TZfdFooterDBText* text);
  void ApplyTo(TZfdFooterDBText* text) const;

  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v) { dataSetDef_ = v; }
  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& v) { fieldName_ = v; }
  QString FieldDesc() const { return fieldDesc_; }
  void SetFieldDesc(const QString& v) { fieldDesc_ = v; }
  TZfdAggOp AggOp() const { return aggOp_; }
  void SetAggOp(TZfdAggOp v) { aggOp_ = v; }
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  TZfdTextFormat& Format() { return format_; }
  const TZfdTextFormat& Format() const { return format_; }
  void UpdateText() {}  // the format setters' notice; the owning text refreshes on data changes
  // Run-time: the field definition of its field.
  TDDField* FieldDef = nullptr;

 private:
  TZfdFooterDBText* text_;
  TDataSetDef* dataSetDef_ = nullptr;
  QString fieldName_, fieldDesc_, xmlData_;
  TZfdAggOp aggOp_ = aoNone;
  TZfdTextFormat format_;
};

class TZfdFooterPanel;

// The text of a footer cell.
class TZfdFooterDBText : public TZfdDBText, public IZfdDefFooter {
  VIVUR_CLASS(TZfdFooterDBText)
 public:
  explicit TZfdFooterDBText(TComponent* owner);
  ~TZfdFooterDBText() override;
  void Assign(const TPersistent* source) override;

  bool HasFreeContent() const override { return hasFree_; }
  void SetHasFreeContent(bool v);
  bool HasAuxContent() const override { return hasAux_; }
  void SetHasAuxContent(bool v);
  TZfdAuxContent* AuxContent() const { return aux_.get(); }
  // The column whose footer cell this is (none outside a grid).
  TZfdColumn* Column() const;
  TZfdDBGrid* Grid() const;

  void UpdateText() override;

  // The footer side of the binding.
  TDataSetDef* DefDataSetDef() const override { return TZfdDBText::DefDataSetDef(); }
  void SetDefDataSetDef(TDataSetDef* d) override { TZfdDBText::SetDefDataSetDef(d); }
  QString DefFieldName() const override { return TZfdDBText::DefFieldName(); }
  void SetDefFieldName(const QString& n) override { TZfdDBText::SetDefFieldName(n); }
  QString DefXMLData() const override { return TZfdDBText::DefXMLData(); }
  TZfdAggOp DefAggOp() const override { return TZfdDBText::DefAggOp(); }
  bool FixCap() const override { return !TZfdDBText::FixCap().isEmpty(); }
  TAlignment Alignment() const override { return TZfdDBText::Alignment(); }
  void SetAlignment(TAlignment a) override { TZfdDBText::SetAlignment(a); }
  void BindFooter(TDataSource* src, const QString& field, TDDField* fieldDef) override;
  TDataSetDef* AuxDataSetDef() const override { return aux_->DataSetDef(); }
  void SetAuxDataSetDef(TDataSetDef* d) override { aux_->SetDataSetDef(d); }
  QString AuxFieldName() const override { return aux_->FieldName(); }
  void SetAuxFieldName(const QString& n) override { aux_->SetFieldName(n); }
  TZfdAggOp AuxAggOp() const override { return aux_->AggOp(); }
  QString AuxXMLData() const override { return aux_->XMLData(); }
  void BindAux(TDataSource* src, const QString& field, TDDField* fieldDef) override;
  TField* AuxField() const { return auxLink_->Field(); }

 private:
  bool hasFree_ = false, hasAux_ = false;
  TDDField* aggFieldDef_ = nullptr;  // the definition of the bound aggregate
  std::unique_ptr<TZfdAuxContent> aux_;
  std::unique_ptr<TFieldDataLink> auxLink_;
};

// The footer cell of one column.
class TZfdFooterPanel : public TZfdPanel {
  VIVUR_CLASS(TZfdFooterPanel)
 public:
  explicit TZfdFooterPanel(TComponent* owner);
  void Assign(const TPersistent* source) override;
  TZfdFooterDBText* DBText() const { return text_; }
  TZfdColumn* Column() const { return column_; }
  void SetColumn(TZfdColumn* c) { column_ = c; }

 private:
  TZfdFooterDBText* text_;
  TZfdColumn* column_ = nullptr;
};

class TZfdColumnTitle : public TColumnTitle {
  VIVUR_CLASS(TZfdColumnTitle)
 public:
  explicit TZfdColumnTitle(TZfdColumn* column);
  void Assign(const TPersistent* source) override;
  bool UseGridColor() const { return useGridColor_; }
  void SetUseGridColor(bool v);
  TZfdColumnTitleFontToUse FontToUse() const { return fontToUse_; }
  void SetFontToUse(TZfdColumnTitleFontToUse v);
  // Takes the font `FontToUse` names (the title's own stays as it is).
  void ApplyFont();

 private:
  TZfdColumn* column_;
  bool useGridColor_ = true;
  TZfdColumnTitleFontToUse fontToUse_ = ctfGrid;
};

class TZfdColumn : public TColumn, public IZfdDefColumn {
  VIVUR_CLASS(TZfdColumn)
 public:
  explicit TZfdColumn(TCollection* collection);
  ~TZfdColumn() override;
  void Assign(const TPersistent* source) override;
  TZfdDBGrid* ZfdGrid() const;
  TZfdColumnTitle* ZfdTitle() const { return static_cast<TZfdColumnTitle*>(Title()); }

  QString DesignFieldName_() const { return designFieldName_; }
  void SetDesignFieldName_(const QString& v) { designFieldName_ = v; }
  QString FieldDesc() const { return fieldDesc_; }
  void SetFieldDesc(const QString& v) { fieldDesc_ = v; }
  QString XMLData() const { return xmlData_; }
  virtual void SetXMLData(const QString& v);
  TZfdTextFormat& Format() { return format_; }
  const TZfdTextFormat& Format() const { return format_; }
  // A format setting changed: the column is drawn again.
  void UpdateText() { ColumnChanged(); }
  TZfdFooterPanel* Panel() const { return panel_; }
  void ForgetPanel() { panel_ = nullptr; }
  bool UseGridColor() const { return useGridColor_; }
  void SetUseGridColor(bool v);
  bool UseGridFont() const { return useGridFont_; }
  void SetUseGridFont(bool v);
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool v);
  TBiDiMode OwnBiDiMode() const { return bidiMode_; }
  void SetBiDiMode(TBiDiMode v);
  // The grid's while ParentBiDiMode, else its own.
  TBiDiMode BiDiMode() const;
  TZfdEnterHandling EnterHandling() const { return enterHandling_; }
  void SetEnterHandling(TZfdEnterHandling v) { enterHandling_ = v; }
  // Run-time state.
  TDDField* FieldDef() const { return fieldDef_; }
  bool EditEnabled() const { return editEnabled_; }
  void SetEditEnabled(bool v) { editEnabled_ = v; }
  // The display text of the column's field in the current (or scoped) record.
  QString DisplayText();

  // IZfdDefColumn
  QString DesignFieldName() const override { return designFieldName_; }
  void SetDesignFieldName(const QString& n) override { designFieldName_ = n; }
  QString DefXMLData() const override { return xmlData_; }
  bool UsedOnce() const override { return usedOnce_; }
  void SetUsedOnce() override { usedOnce_ = true; }
  void SetDataFieldName(const QString& n) override { SetFieldName(n); }
  void SetDefFieldDef(TDDField* f) override { fieldDef_ = f; }
  void SetPickList(const QStringList& items) override;
  void SetEllipsisButton(bool on) override { ellipsis_ = on; }
  bool EllipsisButton() const { return ellipsis_; }
  IZfdDefFooter* Footer() const override;
  void SetDefEnabled(bool on) override { editEnabled_ = on; }

 private:
  void ColumnChanged();
  QString designFieldName_, fieldDesc_, xmlData_;
  TZfdTextFormat format_;
  TZfdFooterPanel* panel_ = nullptr;
  bool useGridColor_ = true, useGridFont_ = true, parentBiDiMode_ = true;
  TBiDiMode bidiMode_ = bdRightToLeft;
  TZfdEnterHandling enterHandling_ = nehNone;
  TDDField* fieldDef_ = nullptr;
  bool editEnabled_ = true, usedOnce_ = false, ellipsis_ = false;
};

class TZfdDBGrid : public TDBGrid, public IZfdDefGrid, public IOrvaMultiSelect {
  VIVUR_CLASS(TZfdDBGrid)
 public:
  explicit TZfdDBGrid(TComponent* owner);
  ~TZfdDBGrid() override;
  void Assign(const TPersistent* source) override;

  TZfdColumn* ZfdColumns(int i) const { return static_cast<TZfdColumn*>(Columns()->Items(i)); }
  TZfdFooter* Footer() const { return footer_; }
  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v);
  QString XMLData() const { return xmlData_; }
  virtual void SetXMLData(const QString& v) { xmlData_ = v; }
  TColor GetFixedColor() const { return FixedColor(); }
  void SetFixedColor(TColor v);
  TFont* ZfdTitleFont() const { return zfdTitleFont_.get(); }
  bool ZfdTitleUseGridFont() const { return titleUseGridFont_; }
  void SetZfdTitleUseGridFont(bool v);
  bool ZfdFooterUseGridFont() const { return footerUseGridFont_; }
  void SetZfdFooterUseGridFont(bool v);
  // The font of titles that use the grid's: the grid font or ZfdTitleFont.
  TFont* GridTitleFont() const;

  // The previous count.
  int SetLinkBufferCount(int count);
  QWidget* GetInplaceEdit() const;
  // Moves a column one place towards the first or the last (false at the
  // ends), firing OnColumnMoved.
  bool MoveColumnUp(int index);
  bool MoveColumnDown(int index);
  // The brush holds a selection colour (sky blue, the highlight, the
  // button face or the gradient's end colour): the canvas brush of the cell
  // being drawn, or the colour given. Drawing hooks leave such cells alone.
  bool IsHighlightBrush() const;
  bool IsHighlightBrush(TColor brush) const;
  bool IsHighlightBrush(const QColor& brush) const;
  void LayoutFooter();
  // A column is drawn right to left (OnColIsRTL may change the answer).
  bool ColumnIsRTL(const TZfdColumn* column) const;
  // The side a data cell's text keeps to: the column's alignment, with left
  // and right swapped for numbers in a left-to-right column.
  TAlignment DataCellAlignment(const TZfdColumn* column) const;
  // Applies the grid's fonts to titles, columns and the footer.
  void ApplyFonts();

  // In-place editing. The column whose cell is being edited (none outside
  // a cell).
  TZfdColumn* EditColumn() const;
  // Remembers the editor's selection, puts the record into edit state and
  // has the editor's text reformatted after its next change.
  void BeginFormattedEdit();
  void PutCalculatorResult(const QString& persianText, const QString& latinText);
  // The editor's keys: true when the key was swallowed or handled.
  bool EditorKeyDown(QWidget* editor, QKeyEvent* e);
  // 0: the editor takes `key` (possibly changed), 1: swallowed.
  int EditorKeyPress(QWidget* editor, QChar& key, Qt::KeyboardModifiers mods);
  void EditorTextEdited(QWidget* editor);
  // The cell's value may be typed (not for ellipsis-only and check-list
  // fields, which change through their button).
  bool CanEditModify() const;
  // The column's digit shape with neutral resolved by the grid's direction.
  TZfdDigitShape ColumnDigitShape(const TZfdColumn* column) const;
  // The editor text reformatted by the edited column's data type.
  QString ReformatEditText(const QString& text, int& caret) const;
  QString EditText() const { return editText_; }
  // The edit button of the open cell editor was pressed.
  void ClickEditButton() { EditButtonClick(); }

  TNotifyEvent OnColWidthsChanged;
  TZfdSizeEvent OnColWidthChanged;
  TZfdDrawDataCellEvent OnZfdDrawDataCell;
  TZfdColIsRTLEvent OnColIsRTL;

  // IZfdDefGrid
  TDataSetDef* DefDataSetDef() const override { return dataSetDef_; }
  void SetDefDataSetDef(TDataSetDef* d) override { dataSetDef_ = d; }
  QString DefXMLData() const override { return xmlData_; }
  void BindData(TDataSource* src, const QString&) override { SetDataSource(src); }
  int DefColumnCount() const override { return Columns()->Count(); }
  IZfdDefColumn* DefColumn(int i) const override { return ZfdColumns(i); }
  // Block sums and counts follow the selected rows.
  IOrvaMultiSelect* MultiSelect() override { return this; }
  int SelectedCount() const override { return SelectedRows()->Count(); }
  TBookmark SelectedBookmark(int index) const override { return SelectedRows()->Items(index); }
  // The footer texts read their fields again (the selection changed).
  void RefreshFooterTexts();
  bool IsRightToLeft() const override { return UseRightToLeftAlignment(); }
  void SelectColumnField(IZfdDefColumn* column) override;

  // While designing, fields dragged from the designer's data tree become
  // columns (width 70, last selected first).
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;
  void SetParent(TWinControl* parent) override;
  void SetEnabled(bool v) override;
  void SetVisible(bool v) override;
  void Loaded() override;
  void Notification(TComponent* c, TOperation op) override;
  void ParentBiDiModeChanged() override;

 protected:
  // The columns go first, freeing their footer panels while the grid is
  // whole: the owned panels are freed next, after the grid has left their
  // notification lists.
  void DestroyingHook() override;
  bool CanEditColumn(int col) const override;
  QWidget* CreateCellEditor(QWidget* parent, int col) override;
  QString GetEditText(int col) override;
  void WriteEditText(int col, TField* field, const QString& text) override;
  void EditButtonClick() override;
  void DrawColumnCell(const QRect& rect, int dataCol, TColumn* column, TGridDrawState state) override;
 public:
  // In the column's format (solar dates, separators, the digits' shape),
  // as the grid's own drawing.
  void DefaultDrawColumnCell(const QRect& rect, int dataCol, TColumn* column, TGridDrawState state) override;

 protected:
  void HorzScrolled() override { LayoutFooter(); }
  void ColWidthChanged(int index, bool byUser) override;
  void ApplyFont() override;
  void ApplyColor() override;
  void ApplyBiDiMode() override;
  void Resized() override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void DefaultDrawDataCell(const QRect& rect, TZfdColumn* column, TGridDrawState state);
  void SelectAll();
  void FillPickList(TZfdColumn* column);
  void SetEditorText(QWidget* editor, const QString& text, int caret = -1);
  void ShowCalculator(QWidget* editor);
  void ShowCalendar(QWidget* editor);
  bool EditorUsable(const TZfdColumn* c) const;
  QString editText_;
  bool formatPending_ = false;
  bool persianDecimalKey_ = false;
  TZfdFooter* footer_;
  TDataSetDef* dataSetDef_ = nullptr;
  QString xmlData_;
  std::unique_ptr<TFont> zfdTitleFont_;
  bool titleUseGridFont_ = true, footerUseGridFont_ = true;
  int applyingFonts_ = 0;
};
