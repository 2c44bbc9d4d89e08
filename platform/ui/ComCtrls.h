// Common controls: page control with tab sheets, tree view with node
// classes and lazy expansion, string grid, progress bar, up-down buttons,
// status bar with panels, image list.
#pragma once

#include "platform/ui/Collection.h"
#include "platform/ui/Controls.h"

#include <QPixmap>
#include <QProgressBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <functional>
#include <vector>

class QTabBar;
class TPageControl;
class TImageList;

class TTabSheet : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TTabSheet)
 public:
  explicit TTabSheet(TComponent* owner);
  TPageControl* PageControl() const;
  void SetPageControl(TPageControl* pc);
  int PageIndex() const;
  void SetPageIndex(int v);
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  void SetParent(TWinControl* parent) override;
  // The sheet became the page control's active page (by the user or in code).
  TNotifyEvent OnShow;

 protected:
  void TextChanged() override;

 private:
  bool tabVisible_ = true;
  int imageIndex_ = 0;
};

class TPageControl : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TPageControl)
 public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;
  int PageCount() const;
  TTabSheet* Pages(int i) const;
  TTabSheet* ActivePage() const { return activePage_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int v);
  // Index among the visible tabs.
  int TabIndex() const;
  void SelectNextPage(bool goForward);
  // Without the tab bar (a wizard steps its pages in code) the pages fill
  // the whole control.
  bool TabsShown() const { return tabsShown_; }
  void SetTabsShown(bool v);
  QRect DisplayRect() const;
  void Notification(TComponent* c, TOperation op) override;
  void Loaded() override;
  TNotifyEvent OnChange;
  Event<void(TObject* Sender, bool& AllowChange)> OnChanging;

  // Called by sheets as they join, leave or change.
  void PagesChanged();

 protected:
  void AlignControls(TControl* control, QRect& rect) override;
  void Resized() override;
  void ApplyBiDiMode() override;

 private:
  std::vector<TTabSheet*> VisiblePages() const;
  void TabChanged(int i);
  QTabBar* tabs_;
  TTabSheet* activePage_ = nullptr;
  bool updatingTabs_ = false;
  bool tabsShown_ = true;
};

class TTreeView;
class TTreeNodes;

// A node of a tree view; screens derive their own node classes and hand
// them to the tree through OnCreateNodeClass.
class TTreeNode : public TObject, public QTreeWidgetItem {
 public:
  explicit TTreeNode(TTreeNodes* owner);
  ~TTreeNode() override;
  TTreeNodes* Owner() const { return owner_; }
  TTreeView* TreeView() const;
  QString Text() const { return text(0); }
  void SetText(const QString& s) { setText(0, s); }
  void* Data = nullptr;
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int v) { selectedIndex_ = v; }
  bool HasChildren() const;
  void SetHasChildren(bool v);
  bool Expanded() const { return isExpanded(); }
  void SetExpanded(bool v);
  void Expand(bool recurse);
  void Collapse(bool recurse);
  TTreeNode* Parent() const;
  int Count() const { return childCount(); }
  TTreeNode* Item(int i) const;
  int Index() const;
  int Level() const;
  TTreeNode* GetFirstChild() const { return Item(0); }
  TTreeNode* GetNextSibling() const;
  TTreeNode* GetPrevSibling() const;
  bool Selected() const { return isSelected(); }
  // Drawn dimmed, as a node about to be moved elsewhere.
  bool Cut() const { return cut_; }
  void SetCut(bool v);
  void Delete();
  void DeleteChildren();
  void MakeVisible();
  // Starts editing the label as the user would (F2): false when the tree is
  // read-only or OnEditing refuses.
  bool EditText();
  // Makes the node the last child of `parent` (null: the last top-level
  // node), or puts it directly before `sibling`; its subtree goes with it.
  void MoveTo(TTreeNode* parent);
  void MoveBefore(TTreeNode* sibling);

 private:
  TTreeNodes* owner_;
  int imageIndex_ = -1;
  int selectedIndex_ = -1;
  bool cut_ = false;
};

using TTreeNodeClass = std::function<TTreeNode*(TTreeNodes*)>;

class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView* owner) : owner_(owner) {}
  TTreeView* Owner() const { return owner_; }
  int Count() const;  // every node, at all levels
  TTreeNode* GetFirstNode() const;
  TTreeNode* Add(TTreeNode* sibling, const QString& s) { return AddObject(sibling, s, nullptr); }
  TTreeNode* AddObject(TTreeNode* sibling, const QString& s, void* data);
  TTreeNode* AddChild(TTreeNode* parent, const QString& s) { return AddChildObject(parent, s, nullptr); }
  TTreeNode* AddChildObject(TTreeNode* parent, const QString& s, void* data);
  TTreeNode* AddChildFirst(TTreeNode* parent, const QString& s);
  TTreeNode* Insert(TTreeNode* sibling, const QString& s);
  void Delete(TTreeNode* node);
  void Clear();
  void BeginUpdate();
  void EndUpdate();

 private:
  TTreeNode* NewNode();
  TTreeView* owner_;
};

enum TSortType { stNone, stData, stText, stBoth };

class TTreeView : public TWidgetControl<QTreeWidget, TWinControl> {
  VIVUR_CLASS(TTreeView)
 public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;
  TTreeNodes* Items() const { return items_; }
  TTreeNode* Selected() const;
  void SetSelected(TTreeNode* n);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  int Indent() const { return indentation(); }
  void SetIndent(int v) { setIndentation(v); }
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { hideSelection_ = v; }
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool v) { rowSelect_ = v; }
  bool ShowButtons() const { return showButtons_; }
  void SetShowButtons(bool v);
  bool ShowLines() const { return showLines_; }
  void SetShowLines(bool v) { showLines_ = v; }
  bool ShowRoot() const { return rootIsDecorated(); }
  void SetShowRoot(bool v) { setRootIsDecorated(v); }
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  // The selected nodes in the order the user selected them (a range comes
  // in tree order).
  int SelectionCount() const { return int(selectionOrder_.size()); }
  TTreeNode* Selections(int i) const { return selectionOrder_.at(size_t(i)); }
  TSortType SortType() const { return sortType_; }
  void SetSortType(TSortType v);
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* v);
  void AlphaSort();
  void FullExpand();
  void FullCollapse();
  void Notification(TComponent* c, TOperation op) override;
  // Sorts the children of `parent` (null: the top level) with OnCompare, or
  // by text without one.
  void SortChildren(TTreeNode* parent);
  // The node at a point of the control (client coordinates); null over
  // empty space.
  TTreeNode* GetNodeAt(int x, int y) const;
  // Whether a label is being edited.
  bool IsEditing() const { return editingNode_ != nullptr; }

  Event<void(TObject* Sender, TTreeNode* Node)> OnChange;
  Event<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)> OnChanging;
  Event<void(TObject* Sender, TTreeNode* Node, bool& AllowExpansion)> OnExpanding;
  Event<void(TObject* Sender, TTreeNode* Node)> OnExpanded;
  Event<void(TObject* Sender, TTreeNode* Node, bool& AllowCollapse)> OnCollapsing;
  Event<void(TObject* Sender, TTreeNode* Node)> OnCollapsed;
  Event<void(TObject* Sender, TTreeNode* Node1, TTreeNode* Node2, int Data, int& Compare)> OnCompare;
  Event<void(TObject* Sender, TTreeNodeClass& NodeClass)> OnCreateNodeClass;
  Event<void(TObject* Sender, TTreeNode* Node)> OnDeletion;
  // Before a label edit starts (F2, a click on the selected node,
  // EditText): AllowEdit false keeps the label as it is.
  Event<void(TObject* Sender, TTreeNode* Node, bool& AllowEdit)> OnEditing;
  // After the user changed a label: S is what the label becomes. A handler
  // that raises leaves the label as it was before the edit (the error is
  // shown).
  Event<void(TObject* Sender, TTreeNode* Node, QString& S)> OnEdited;

 protected:
  bool ColorIsBase() const override { return true; }
  bool ClickOnMouseUp() const override { return true; }
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  friend class TTreeNodes;
  friend class TTreeNode;
  void NodeExpanding(QTreeWidgetItem* item);
  void NodeCollapsing(QTreeWidgetItem* item);
  TTreeNodes* items_;
  TTreeNode* lastSelected_ = nullptr;
  std::vector<TTreeNode*> selectionOrder_;
  void SelectionChanged();
  // The node whose label the user edits, and its label before; only such
  // a change reaches OnEdited, not a label set by code.
  TTreeNode* editingNode_ = nullptr;
  QString textBeforeEdit_;
  void LabelChanged(TTreeNode* node);
  bool readOnly_ = false, hideSelection_ = true, rowSelect_ = false, showButtons_ = true, showLines_ = true;
  bool multiSelect_ = false, changing_ = false, expanding_ = false;
  TSortType sortType_ = stNone;
  TImageList* images_ = nullptr;
};

enum TGridOption {
  goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected, goRowSizing,
  goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect, goAlwaysShowEditor, goThumbTracking
};
using TGridOptions = quint32;
enum TGridDrawStateFlag { gdSelected, gdFocused, gdFixed };
using TGridDrawState = quint32;

class TStringGrid : public TWidgetControl<QTableWidget, TWinControl> {
  VIVUR_CLASS(TStringGrid)
 public:
  explicit TStringGrid(TComponent* owner);
  // Signals stop before the members their handlers use go.
  ~TStringGrid() override { QObject::disconnect(static_cast<QTableWidget*>(this), nullptr, nullptr, nullptr); }
  int ColCount() const { return columnCount(); }
  void SetColCount(int v);
  int RowCount() const { return rowCount(); }
  void SetRowCount(int v);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int v);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int v);
  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int v);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int v);
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions v);
  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& s);
  int ColWidths(int col) const { return columnWidth(col); }
  void SetColWidths(int col, int w) { setColumnWidth(col, w); }
  int RowHeights(int row) const { return rowHeight(row); }
  void SetRowHeights(int row, int h) { setRowHeight(row, h); }
  int Col() const { return currentColumn(); }
  void SetCol(int v);
  int Row() const { return currentRow(); }
  void SetRow(int v);
  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool v);
  // The painter of the cell being drawn (inside OnDrawCell and a
  // descendant's own drawing only).
  QPainter* Canvas() const { return canvas_; }
  Event<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)> OnSelectCell;
  Event<void(TObject* Sender, int ACol, int ARow, const QString& Value)> OnSetEditText;
  // Draws a cell after (DefaultDrawing) or instead of the grid's own drawing.
  Event<void(TObject* Sender, int ACol, int ARow, const QRect& Rect, TGridDrawState State)> OnDrawCell;
  // A column the user dragged by its fixed cell to another place
  // (goColMoving); the grid has moved it already.
  Event<void(TObject* Sender, int FromIndex, int ToIndex)> OnColumnMoved;

  // Repaints one cell, column or row.
  void InvalidateCell(int col, int row);
  void InvalidateCol(int col);
  void InvalidateRow(int row);
  // Moves a column with its cells and width to another index.
  void MoveColumn(int fromIndex, int toIndex);

 protected:
  // Size notices: after any change of column widths or row heights, and
  // when the user finished resizing one column or row.
  virtual void ColWidthsChanged() {}
  virtual void RowHeightsChanged() {}
  virtual void ColumnSized(int col) {}
  virtual void RowSized(int row) {}
  // After a column was dragged to another place: fires OnColumnMoved.
  virtual void ColumnMoved(int fromIndex, int toIndex);
  bool eventFilter(QObject* o, QEvent* e) override;

  bool ColorIsBase() const override { return true; }
  bool ClickOnMouseUp() const override { return true; }
  // A descendant that draws its cells itself answers true (the grid's own
  // drawing and OnDrawCell are then left out).
  virtual bool DrawOwnCell(QPainter* p, int col, int row, const QRect& rect, TGridDrawState state) { return false; }

 private:
  friend class TStringGridDelegate;
  void CheckCell(int col, int row) const;
  void StyleFixed();
  bool defaultDrawing_ = true;
  QPainter* canvas_ = nullptr;
  int fixedCols_ = 1, fixedRows_ = 1;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24;
  TGridOptions options_;
  bool syncing_ = false;
  // A resize made while a mouse button is down ends with its release.
  int sizingCol_ = -1, sizingRow_ = -1;
  bool mouseDown_ = false;
  // The column whose fixed cell was pressed with goColMoving set.
  int movingCol_ = -1;
};

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TWidgetControl<QProgressBar, TWinControl> {
  VIVUR_CLASS(TProgressBar)
 public:
  explicit TProgressBar(TComponent* owner);
  int Min() const { return minimum(); }
  void SetMin(int v) { setMinimum(v); }
  int Max() const { return maximum(); }
  void SetMax(int v) { setMaximum(v); }
  int Position() const { return value(); }
  void SetPosition(int v);
  int Step() const { return step_; }
  void SetStep(int v) { step_ = v; }
  TProgressBarOrientation Orientation() const { return orientation() == Qt::Vertical ? pbVertical : pbHorizontal; }
  void SetOrientation(TProgressBarOrientation v) { setOrientation(v == pbVertical ? Qt::Vertical : Qt::Horizontal); }
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool v) { smooth_ = v; }
  void StepIt();
  void StepBy(int delta);

 private:
  int step_ = 10;
  bool smooth_ = false;
};

// A pair of arrow buttons that step a number between Min and Max, shown in
// the control it is associated with: each click reads the number the
// control holds (typed in by the user, in any digits), steps it by
// Increment and writes it back.
class TUpDown : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TUpDown)
 public:
  explicit TUpDown(TComponent* owner);
  ~TUpDown() override;
  int Min() const { return min_; }
  void SetMin(int v) { min_ = v; }
  int Max() const { return max_; }
  void SetMax(int v) { max_ = v; }
  int Position() const { return position_; }
  void SetPosition(int v);
  int Increment() const { return increment_; }
  void SetIncrement(int v) { increment_ = v; }
  TWinControl* Associate() const { return associate_; }
  void SetAssociate(TWinControl* v);
  TNotifyEvent OnChanging;
  // The up (true) or down arrow pressed.
  void Click(bool up);
  void Notification(TComponent* c, TOperation op) override;

 private:
  int min_ = 0, max_ = 100, position_ = 0, increment_ = 1;
  TWinControl* associate_ = nullptr;
};

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
enum TStatusPanelStyle { psText, psOwnerDraw };

class TStatusPanel : public TCollectionItem {
  VIVUR_CLASS(TStatusPanel)
 public:
  explicit TStatusPanel(TCollection* c) : TCollectionItem(c) {}
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { alignment_ = v; Changed(); }
  TStatusPanelBevel Bevel() const { return bevel_; }
  void SetBevel(TStatusPanelBevel v) { bevel_ = v; Changed(); }
  TStatusPanelStyle Style() const { return style_; }
  void SetStyle(TStatusPanelStyle v) { style_ = v; Changed(); }
  QString Text() const { return text_; }
  void SetText(const QString& v) { text_ = v; Changed(); }
  int Width() const { return width_; }
  void SetWidth(int v) { width_ = v; Changed(); }

 private:
  TAlignment alignment_ = taLeftJustify;
  TStatusPanelBevel bevel_ = pbLowered;
  TStatusPanelStyle style_ = psText;
  QString text_;
  int width_ = 50;
};

class TStatusBar : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TStatusBar)
 public:
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;
  TOwnedCollection<TStatusPanel>* Panels() const { return panels_; }
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool v);
  QString SimpleText() const { return simpleText_; }
  void SetSimpleText(const QString& v);
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool v);
  // Where a panel is drawn (panels run from the reading start).
  QRect PanelRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TOwnedCollection<TStatusPanel>* panels_;
  bool simplePanel_ = false;
  QString simpleText_;
  bool sizeGrip_ = true;
};

class TImageList : public TComponent {
  VIVUR_CLASS(TImageList)
 public:
  explicit TImageList(TComponent* owner);
  int Width() const { return width_; }
  void SetWidth(int v);
  int Height() const { return height_; }
  void SetHeight(int v);
  int Count() const { return int(images_.size()); }
  // Adds an image (scaled to the list's size); answers its index.
  int Add(const QPixmap& image);
  void Delete(int index);
  void Clear();
  QPixmap Image(int index) const;
  void Draw(QPainter* canvas, int x, int y, int index, bool enabled = true) const;
  void DefineProperties(TFiler& filer) override;
  void Assign(const TPersistent* source) override;
  // Tells a user of the list after every change of its images, until the
  // user unregisters (a user goes before the list unregisters itself; a
  // list that goes first tells its users through FreeNotification).
  void RegisterChanges(const void* client, std::function<void()> changed);
  void UnRegisterChanges(const void* client);

 private:
  void Changed();
  QByteArray SaveStrip() const;
  void LoadStrip(const QByteArray& png);
  int width_ = 16, height_ = 16;
  std::vector<QPixmap> images_;
  std::vector<std::pair<const void*, std::function<void()>>> changeLinks_;
};
