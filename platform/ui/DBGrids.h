// The data grid: the records of a data source's dataset in rows and its
// fields in columns. The grid reads only the rows it paints, each through a
// record scope (the dataset's cursor stays put), so a dataset of any size
// costs no more than a screenful. The current row follows the dataset's
// cursor and the other way round; cells are edited in place; several rows
// may be selected, kept as bookmarks.
#pragma once

#include "platform/ui/Collection.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DB.h"

#include <QPointer>
#include <QSet>
#include <QTableView>
#include <functional>
#include <memory>

class TDBGrid;
class TDBGridModel;
class QAbstractItemDelegate;

enum TDBGridOption {
  dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
  dgRowSelect, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit, dgMultiSelect, dgTitleClick,
  dgTitleHotTrack
};
using TDBGridOptions = quint32;  // bit (1 << TDBGridOption)
constexpr TDBGridOptions DefaultDBGridOptions =
    (1u << dgEditing) | (1u << dgTitles) | (1u << dgIndicator) | (1u << dgColumnResize) | (1u << dgColLines) |
    (1u << dgRowLines) | (1u << dgTabs) | (1u << dgConfirmDelete) | (1u << dgCancelOnExit) |
    (1u << dgTitleClick) | (1u << dgTitleHotTrack);
const TEnumInfo& DBGridOptionInfo();
// How titles, the indicator and selected cells are drawn: the style's look
// (classic and themed alike here), or gradients running top to bottom from
// GradientStartColor to GradientEndColor.
enum TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };
const TEnumInfo& GridDrawingStyleInfo();


class TColumn;

class TColumnTitle : public TPersistent {
  VIVUR_CLASS(TColumnTitle)
 public:
  explicit TColumnTitle(TColumn* column);
  ~TColumnTitle() override;
  TPersistent* GetOwner() const override;
  // The field's display label until a caption is set.
  QString Caption() const;
  void SetCaption(const QString& v);
  bool IsCaptionStored() const { return captionSet_; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TFont* Font() const { return font_; }
  void Assign(const TPersistent* source) override;

 private:
  TColumn* column_;
  QString caption_;
  bool captionSet_ = false;
  TAlignment alignment_ = taLeftJustify;
  TColor color_ = clBtnFace;
  TFont* font_;
};

class TColumn : public TCollectionItem {
  VIVUR_CLASS(TColumn)
 public:
  explicit TColumn(TCollection* collection);
  ~TColumn() override;
  TDBGrid* Grid() const;
  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& v);
  // The field of the grid's dataset by FieldName (null while closed).
  TField* Field() const;
  int Width() const { return width_; }
  void SetWidth(int v);
  // The field's alignment until one is set.
  TAlignment Alignment() const;
  void SetAlignment(TAlignment v);
  bool IsAlignmentStored() const { return alignmentSet_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TFont* Font() const { return font_; }
  TColumnTitle* Title() const { return title_; }
  // Values offered by a drop-down in the cell editor.
  TStrings* PickList() const { return pickList_; }
  QString DisplayName() const override;
  void Assign(const TPersistent* source) override;

 protected:
  // Puts a title of a descendant class in place of the plain one.
  void SetTitleObject(TColumnTitle* title);

 private:
  friend class TColumnTitle;
  void Changed() { TCollectionItem::Changed(false); }
  QString fieldName_;
  int width_ = 64;
  TAlignment alignment_ = taLeftJustify;
  bool alignmentSet_ = false;
  bool visible_ = true;
  bool readOnly_ = false;
  TColor color_ = clWindow;
  TFont* font_;
  TColumnTitle* title_;
  TStrings* pickList_;
};

// The selected rows of a multi-select grid, by bookmark in selection order.
class TBookmarkList {
 public:
  explicit TBookmarkList(TDBGrid* grid) : grid_(grid) {}
  int Count() const { return int(items_.size()); }
  const TBookmark& Items(int i) const { return items_.at(size_t(i)); }
  bool Contains(const TBookmark& b) const { return set_.contains(b); }
  int IndexOf(const TBookmark& b) const;
  bool CurrentRowSelected() const;
  void SetCurrentRowSelected(bool v);
  // Selects or deselects the record with this bookmark.
  void Select(const TBookmark& b, bool v);
  void Clear();
  // Deletes the selected records from the dataset.
  void Delete();
  // Drops bookmarks of records that are gone; true when one was dropped.
  bool Refresh();

 private:
  void Changed();
  TDBGrid* grid_;
  std::vector<TBookmark> items_;
  QSet<TBookmark> set_;
};

using TDrawColumnCellEvent =
    Event<void(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)>;
using TDBGridClickEvent = Event<void(TColumn* Column)>;
using TMovedEvent = Event<void(TObject* Sender, int FromIndex, int ToIndex)>;

class TDBGrid : public TWidgetControl<QTableView, TWinControl> {
  VIVUR_CLASS(TDBGrid)
 public:
  explicit TDBGrid(TComponent* owner);
  ~TDBGrid() override;

  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* ds);
  TDataLink* DataLink() const;
  TOwnedCollection<TColumn>* Columns() const { return columns_; }
  // The grid holds a list of columns of its own rather than showing the
  // dataset's fields by default (a grid without columns shows them all).
  bool ColumnsCustomized() const { return !defaultColumns_ && columns_->Count() > 0; }
  // The columns shown become the grid's own list.
  void CustomizeColumns() { defaultColumns_ = false; }
  TDBGridOptions Options() const { return options_; }
  void SetOptions(TDBGridOptions v);
  bool HasOption(TDBGridOption o) const { return options_ & (1u << o); }
  // With dgTabs, Tab moves between the cells.
  // The cell editor keeps Enter and Esc for itself.
  unsigned DialogCode() const override {
    return (editorKey_ ? DLGC_WANTALLKEYS : 0) | (HasOption(dgTabs) ? DLGC_WANTTAB : 0);
  }
  // A cell editor's key goes through the grid's key order first (the form's
  // short cuts and dialog keys, OnKeyDown, OnKeyPress), with WidgetKeyPress's
  // result. A key the editor then leaves to the grid is not run again;
  // EditorKeyDone forgets it once the editor has used it.
  int EditorKeyOrder(QKeyEvent* e, QString& replacement);
  void EditorKeyDone(QKeyEvent* e);
  // The whole road of a cell editor's key: the grid's order, then the
  // editor's own handling (own) with the key OnKeyPress may have changed.
  void RunEditorKey(QKeyEvent* e, const std::function<void(QKeyEvent*)>& own);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool v) { defaultDrawing_ = v; }
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor v);
  TGridDrawingStyle DrawingStyle() const { return drawingStyle_; }
  void SetDrawingStyle(TGridDrawingStyle v);
  TColor GradientStartColor() const { return gradientStart_; }
  void SetGradientStartColor(TColor v);
  TColor GradientEndColor() const { return gradientEnd_; }
  void SetGradientEndColor(TColor v);
  // The colour a selected cell is drawn on: the highlight colour, or the
  // gradient's end colour under gdsGradient.
  TColor SelectionColor() const { return drawingStyle_ == gdsGradient ? gradientEnd_ : clHighlight; }
  TFont* TitleFont() const { return titleFont_; }
  TBookmarkList* SelectedRows() const { return selectedRows_.get(); }
  // The current column by collection index.
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int v);
  TField* SelectedField() const;
  bool EditorMode() const;
  void ShowEditor();
  void HideEditor();
  // The painter of the cell being drawn (valid in OnDrawColumnCell). Its
  // brush holds the cell's colour (SelectionColor for a selected cell,
  // else the column's) and its pen the text colour; the default drawing
  // fills the cell with the brush, so a handler that runs before it may
  // change the colour.
  QPainter* Canvas() const { return canvas_; }
  // The grid's own drawing of a data cell: owner drawing that only changes
  // the brush hands the cell back here. A grid whose columns format their
  // own texts draws them so.
  virtual void DefaultDrawColumnCell(const QRect& rect, int dataCol, TColumn* column, TGridDrawState state);
  // Rows the view reads from the dataset: the row of a 1-based record.
  int RowOfRecNo(int recNo) const;
  // The first column (collection index) not scrolled out at the leading
  // side; 0 when nothing is scrolled.
  int LeftCol() const;
  // The width of the indicator column (0 without dgIndicator).
  int IndicatorWidth() const;
  // The width of the lines between cells.
  int GridLineWidth() const { return 1; }

  TDrawColumnCellEvent OnDrawColumnCell;
  TDBGridClickEvent OnTitleClick;
  TDBGridClickEvent OnCellClick;
  TMovedEvent OnColumnMoved;
  TNotifyEvent OnColEnter;
  TNotifyEvent OnColExit;
  TNotifyEvent OnEditButtonClick;
  // The marked rows changed: a row marked or unmarked, the marks cleared,
  // marked rows deleted or gone from the dataset.
  TNotifyEvent OnMarksChange;

  void Notification(TComponent* c, TOperation op) override;
  void Loaded() override;

  // Called by the grid's model, delegate and link.
  void LinkActiveChanged();
  void LinkDataChanged();
  void LinkScrolled();
  void LinkRecordChanged(TField* field);
  void LinkEditingChanged();
  void LinkUpdateData();
  void PaintCell(QPainter* p, const QRect& rect, int row, int col, bool focusedCell);
  int RecNoOfRow(int row) const;
  int CurrentRow() const;
  // May the cell editor of the column show.
  virtual bool CanEditColumn(int col) const;
  // The cell editor: a line edit, or an editable combo box over the
  // column's pick list. The record goes into edit state first.
  virtual QWidget* CreateCellEditor(QWidget* parent, int col);
  // The text the cell editor starts with (the field's edit text).
  virtual QString GetEditText(int col);
  // Writes the editor's text to the column's field.
  virtual void WriteEditText(int col, TField* field, const QString& text);
  // The edit button of a cell: the grid's OnEditButtonClick.
  virtual void EditButtonClick();
  void ColumnsChanged();

 protected:
  // Draws a data cell: the default drawing (with DefaultDrawing) and then
  // OnDrawColumnCell. Descendants draw in their own way around it.
  virtual void DrawColumnCell(const QRect& rect, int dataCol, TColumn* column, TGridDrawState state);
  // Fills a data cell with the canvas brush; a selected cell still on the
  // gradient's end colour gets the whole gradient.
  void FillCellBackground(const QRect& rect, TGridDrawState state);
  // The columns scrolled sideways (LeftCol changed).
  virtual void HorzScrolled() {}
  // A column's width changed (its index); `byUser` once the user let go of
  // the column's edge.
  virtual void ColWidthChanged(int index, bool byUser) {}
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void Resized() override;
  bool ColorIsBase() const override { return true; }
  bool ClickOnMouseUp() const override { return false; }
  void DestroyingHook() override;

  // The record goes into edit state for a cell editor of the column; false
  // when the column cannot be edited or the dataset refused.
  bool BeginCellEdit(int col);

 private:
  const QKeyEvent* editorKey_ = nullptr;
  quint64 editorKeyTime_ = 0;
  friend class TColumn;
  void ApplyOptions();
  void BuildDefaultColumns();
  void SyncCurrent();
  void UpdateBufferCount();
  void MoveToRow(int row);
  void WriteEditor(QWidget* editor);
  void SectionMoved(int logical, int oldVisual, int newVisual);
  void SectionResized(int logical, int oldSize, int newSize);
  void ToggleRange(int fromRow, int toRow);
  // With dgAlwaysShowEditor the current cell's editor opens by itself.
  void ShowEditorLater();
  // Closes an open cell editor without writing it (its dataset or the grid
  // is going away).
  void DropEditor();

  std::unique_ptr<TDataLink> link_;
  TDBGridModel* model_;
  TOwnedCollection<TColumn>* columns_;
  std::unique_ptr<TBookmarkList> selectedRows_;
  TDBGridOptions options_ = DefaultDBGridOptions;
  bool readOnly_ = false;
  bool defaultDrawing_ = true;
  bool defaultColumns_ = false;
  TColor fixedColor_ = clBtnFace;
  TGridDrawingStyle drawingStyle_ = gdsThemed;
  TColor gradientStart_ = clWhite, gradientEnd_ = clBtnFace;
  TFont* titleFont_;
  int selectedIndex_ = 0;
  int syncing_ = 0;
  bool commitRefused_ = false;
  bool refusedLast_ = false;
  bool layingColumns_ = false;
  int anchorRow_ = -1;
  int resizedByUser_ = -1;
  friend class TDBGridDelegate;
  QPointer<QWidget> openEditor_;  // the cell editor last made
  bool headerPressed_ = false;
  QPainter* canvas_ = nullptr;
};
