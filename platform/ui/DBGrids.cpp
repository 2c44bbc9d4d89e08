/*
 * Shows the records of a dataset in a Qt table view and lets the cells be edited in place. The
 * data link passes dataset events to the grid's Link methods, which refresh the model and put the
 * view's current cell on the dataset's record; a move made in the view takes the opposite road,
 * through currentChanged to MoveToRow. No cell text is cached: model and painter read the fields
 * while a record scope is open on the wanted row. The counter syncing_ marks changes the grid
 * makes itself, so they are not taken for the user's. Editor text reaches a field through
 * WriteEditor, and a refused value keeps its editor open and the view on its cell.
 */
#include "platform/ui/DBGrids.h"

#include "platform/data/DataTypes.h"
#include "platform/ui/AppStyle.h"
#include "platform/ui/StdCtrls.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QHeaderView>
#include <QLinearGradient>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <optional>

namespace {

const TEnumInfo kDgGridOptions{
    QStringLiteral("TDBGridOption"),
    {"dgEditing", "dgAlwaysShowEditor", "dgTitles", "dgIndicator", "dgColumnResize", "dgColLines", "dgRowLines",
     "dgTabs", "dgRowSelect", "dgAlwaysShowSelection", "dgConfirmDelete", "dgCancelOnExit", "dgMultiSelect",
     "dgTitleClick", "dgTitleHotTrack"}};

const TEnumInfo kDrawingStyle{QStringLiteral("TGridDrawingStyle"), {"gdsClassic", "gdsThemed", "gdsGradient"}};

// The gradient line runs straight down the left edge, so the colour changes only with height: from
// at the top, to at the bottom.
void FillGradient(QPainter* p, const QRect& rect, TColor from, TColor to) {
  QLinearGradient g(rect.topLeft(), rect.bottomLeft());
  g.setColorAt(0, ColorToQColor(from));
  g.setColorAt(1, ColorToQColor(to));
  p->fillRect(rect, g);
}

// A null dataset answers false, so callers may pass the null they hold while the link is inactive.
bool Inserting(const TDataSet* ds) { return ds && ds->State() == TDataSetState::dsInsert; }

// The edit text of a cell editor: a line edit, or a combo box for pick lists.
QString EditorText(QWidget* editor) {
  if (auto* le = qobject_cast<QLineEdit*>(editor)) return le->text();
  if (auto* cb = qobject_cast<QComboBox*>(editor)) return cb->currentText();
  return QString();
}

// A line edit keeps its own modified flag. A combo box has none, so the grid keeps one in a
// dynamic property, which CreateCellEditor raises on a text change; a property never set reads as
// false.
bool EditorModified(QWidget* editor) {
  if (auto* le = qobject_cast<QLineEdit*>(editor)) return le->isModified();
  if (auto* cb = qobject_cast<QComboBox*>(editor)) return cb->property("vivurModified").toBool();
  return false;
}

// Clearing the flag makes WriteEditor skip the editor. That serves twice: after a successful
// write, and to throw pending text away before an editor is closed.
void SetEditorUnmodified(QWidget* editor) {
  if (auto* le = qobject_cast<QLineEdit*>(editor)) le->setModified(false);
  if (auto* cb = qobject_cast<QComboBox*>(editor)) cb->setProperty("vivurModified", false);
}

}  // namespace

const TEnumInfo& DBGridOptionInfo() { return kDgGridOptions; }
const TEnumInfo& GridDrawingStyleInfo() { return kDrawingStyle; }

// ---- the grid's data link

class TGridDataLink : public TDataLink {
 public:
  explicit TGridDataLink(TDBGrid* g) : grid_(g) {}

 protected:
  void ActiveChanged() override { grid_->LinkActiveChanged(); }
  void DataSetChanged() override { grid_->LinkDataChanged(); }
  void DataSetScrolled(int) override { grid_->LinkScrolled(); }
  void RecordChanged(TField* f) override { grid_->LinkRecordChanged(f); }
  void EditingChanged() override { grid_->LinkEditingChanged(); }
  // A changed layout is handled like reopening: generated columns are built again and the marked
  // rows are cleared.
  void LayoutChanged() override { grid_->LinkActiveChanged(); }
  void UpdateData() override { grid_->LinkUpdateData(); }
  // Taking the focus sets field to null, which ends the loop and shows the caller that the request
  // was met. When no column shows the field, or the grid cannot take the focus, field is left as
  // it came.
  void FocusControl(TField*& field) override {
    for (int i = 0; field && i < grid_->Columns()->Count(); ++i) {
      if (grid_->Columns()->Items(i)->Field() == field && grid_->CanFocus()) {
        grid_->SetSelectedIndex(i);
        grid_->SetFocus();
        field = nullptr;
      }
    }
  }

 private:
  TDBGrid* grid_;
};

// ---- the model: rows of the dataset, read only for the cells asked for

class TDBGridModel : public QAbstractTableModel {
 public:
  explicit TDBGridModel(TDBGrid* g) : QAbstractTableModel(g), grid_(g) {}

  // The count comes from the last Refresh, not from the dataset, because Qt must see it change
  // only between beginResetModel and endResetModel.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : cols_;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
    TDataSet* ds = grid_->DataLink()->DataSet();
    TField* f = grid_->Columns()->Items(index.column())->Field();
    if (!f || !grid_->DataLink()->Active() || index.row() >= rows_) return QVariant();
    // The scope is held until the return, so the field is read while it is still on the asked row.
    // The current row needs none: its fields are read as they stand, with any edit in progress.
    std::optional<TDataSet::TRecordScope> scope;
    if (index.row() != grid_->CurrentRow()) scope.emplace(ds, grid_->RecNoOfRow(index.row()));
    return role == Qt::DisplayRole ? f->DisplayText() : f->Text();
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal) {
      if (section < 0 || section >= grid_->Columns()->Count()) return QVariant();
      TColumnTitle* t = grid_->Columns()->Items(section)->Title();
      switch (role) {
        case Qt::DisplayRole:
          return t->Caption();
        case Qt::TextAlignmentRole:
          return int(VisualAlignment(t->Alignment(), grid_) | Qt::AlignVCenter);
        case Qt::FontRole:
          return t->Font()->ToQFont();
        case Qt::ForegroundRole:
          return ColorToQColor(t->Font()->Color());
        default:
          return QVariant();
      }
    }
    // CurrentRow is -1 while the link is inactive and matches no section, so the dataset is
    // followed only when there is one.
    if (role != Qt::DisplayRole || section != grid_->CurrentRow()) return QVariant();
    // The indicator: the current record, being edited, being inserted.
    switch (grid_->DataLink()->DataSet()->State()) {
      case TDataSetState::dsEdit:
        return QStringLiteral("I");
      case TDataSetState::dsInsert:
        return QStringLiteral("*");
      default:
        // The marker points towards the cells, so it is mirrored in a right-to-left layout.
        return QString(QChar(grid_->layoutDirection() == Qt::RightToLeft ? 0x25C0 : 0x25B6));
    }
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Qt's edit() opens no editor on an index without this flag, so CanEditColumn decides for
    // every way of starting an edit.
    if (grid_->CanEditColumn(index.column())) f |= Qt::ItemIsEditable;
    return f;
  }

  // Takes the dataset's record count and the columns; a change of shape
  // resets the view, otherwise only the painted cells are read again.
  void Refresh() {
    // An inactive link counts as zero rows. With 5 rows shown, a dataset that now gives 6 takes
    // the reset branch; an edit that leaves 5 only announces changed data. A reset also loses the
    // view's current index, which is why ColumnsChanged and LinkDataChanged call SyncCurrent
    // afterwards.
    TDataLink* l = grid_->DataLink();
    TDataSet* ds = l->Active() ? l->DataSet() : nullptr;
    const int rows = ds ? ViewRowCount(ds) : 0;
    const int cols = grid_->Columns()->Count();
    if (rows != rows_ || cols != cols_) {
      beginResetModel();
      rows_ = rows;
      cols_ = cols;
      endResetModel();
    } else if (rows_ > 0 && cols_ > 0) {
      Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
      Q_EMIT headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    }
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, cols_ - 1));
  }

 private:
  TDBGrid* grid_;
  int rows_ = 0;
  int cols_ = 0;
};

// ---- painting and the cell editors

class TDBGridDelegate : public QStyledItemDelegate {
 public:
  explicit TDBGridDelegate(TDBGrid* g) : QStyledItemDelegate(g), grid_(g) {}

  void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
    grid_->PaintCell(p, opt.rect, index.row(), index.column(), opt.state & QStyle::State_HasFocus);
  }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    QWidget* editor = grid_->CreateCellEditor(parent, index.column());
    // Kept for DropEditor, which has to find the editor even when it does not have the focus. It
    // is null when the record could not be put into edit state, and then the view opens nothing.
    grid_->openEditor_ = editor;
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString text = grid_->GetEditText(index.column());
    if (auto* le = qobject_cast<QLineEdit*>(editor)) {
      le->setText(text);
      le->setModified(false);
    } else if (auto* cb = qobject_cast<QComboBox*>(editor)) {
      // The list opens on the cell's item: Down and Enter in it move from
      // there.
      const int item = cb->findText(text);
      // A value missing from the pick list gives -1; its text is then put into the edit part, so
      // opening the cell does not replace it with a listed item.
      if (item >= 0)
        cb->setCurrentIndex(item);
      else
        cb->setCurrentText(text);
      // Filling the box above can fire currentTextChanged and raise the flag. It is cleared last,
      // so a cell that was merely opened is not written back.
      cb->setProperty("vivurModified", false);
      // As the view does for a line editor: the text is selected, so a
      // key typed into the cell replaces it.
      if (QLineEdit* le = cb->lineEdit()) le->selectAll();
    }
  }
  // Values are written by the grid (TDBGrid::commitData), which can refuse them.
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opt, const QModelIndex&) const override {
    editor->setGeometry(opt.rect);
  }

 private:
  TDBGrid* grid_;
};

// The in-place editor: the field's valid characters only.
class TInplaceEdit : public QLineEdit {
 public:
  TInplaceEdit(QWidget* parent, TField* field, TDBGrid* grid) : QLineEdit(parent), field_(field), grid_(grid) {
    setFrame(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    grid_->RunEditorKey(e, [this](QKeyEvent* k) { Own(k); });
  }

 private:
  // Only a single printable character is checked against the field. Keys with no text or a control
  // character, such as the arrows or Backspace, go to the line edit unchecked. A rejected key is
  // accepted after the beep, since an ignored one would travel on to the parent widgets.
  void Own(QKeyEvent* e) {
    const QString t = e->text();
    if (field_ && t.size() == 1 && t.at(0).isPrint() && !field_->IsValidChar(t.at(0))) {
      Beep();
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
  TField* field_;
  TDBGrid* grid_;
};

// Titles and indicator: the style's sections, or under gdsGradient a
// gradient with the section's text over it.
class TGridHeader : public QHeaderView {
 public:
  TGridHeader(Qt::Orientation o, TDBGrid* grid) : QHeaderView(o, grid), grid_(grid) {
    // A header built by hand starts with neither setting, unlike the ones a table view makes for
    // itself. For the titles, the grid's constructor and ApplyOptions change both again.
    setSectionsClickable(true);
    setHighlightSections(true);
  }

 protected:
  void paintSection(QPainter* p, const QRect& rect, int logical) const override {
    if (grid_->DrawingStyle() != gdsGradient) {
      QHeaderView::paintSection(p, rect, logical);
      return;
    }
    p->save();
    FillGradient(p, rect, grid_->GradientStartColor(), grid_->GradientEndColor());
    p->setPen(palette().color(QPalette::Dark));
    p->drawLine(rect.bottomLeft(), rect.bottomRight());
    // The separator sits on the trailing edge, which is the left one in a right-to-left layout.
    p->drawLine(isRightToLeft() ? rect.topLeft() : rect.topRight(), isRightToLeft() ? rect.bottomLeft() : rect.bottomRight());
    const QAbstractItemModel* m = model();
    if (const QVariant font = m->headerData(logical, orientation(), Qt::FontRole); font.isValid())
      p->setFont(font.value<QFont>());
    // The model gives font, colour and alignment for titles only. An indicator section gets
    // invalid values and falls back to the painter's font, the palette's button text and centred
    // text.
    const QVariant fg = m->headerData(logical, orientation(), Qt::ForegroundRole);
    p->setPen(fg.isValid() ? fg.value<QColor>() : palette().color(QPalette::ButtonText));
    const QVariant align = m->headerData(logical, orientation(), Qt::TextAlignmentRole);
    const int flags = align.isValid() ? align.toInt() : int(Qt::AlignCenter);
    p->drawText(rect.adjusted(2, 0, -2, 0), flags | Qt::TextSingleLine,
                ShownText(m->headerData(logical, orientation(), Qt::DisplayRole).toString()));
    p->restore();
  }

 private:
  TDBGrid* grid_;
};

// The editor over a column's pick list: an editable combo box whose keys
// take the line editor's road through the grid.
class TInplacePickList : public QComboBox {
 public:
  TInplacePickList(QWidget* parent, TDBGrid* grid) : QComboBox(parent), grid_(grid) { setEditable(true); }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    grid_->RunEditorKey(e, [this](QKeyEvent* k) { QComboBox::keyPressEvent(k); });
  }

 private:
  TDBGrid* grid_;
};

// ---- TColumnTitle

VIVUR_DEFINE_CLASS(TColumnTitle, TPersistent, nullptr, [](TClassBuilder<TColumnTitle>& b) {
  b.Enum("Alignment", AlignmentInfo(), &TColumnTitle::Alignment, &TColumnTitle::SetAlignment).Def(taLeftJustify);
  b.Prop("Caption", TPropKind::String, &TColumnTitle::Caption, &TColumnTitle::SetCaption)
      .StoredIf([](const TPersistent* o) { return static_cast<const TColumnTitle*>(o)->IsCaptionStored(); });
  b.Prop("Color", TPropKind::Color, &TColumnTitle::Color, &TColumnTitle::SetColor).Def(clBtnFace).Idents =
      &ColorIdents();
  b.Object("Font", &TColumnTitle::Font);
})

TColumnTitle::TColumnTitle(TColumn* column) : column_(column), font_(new TFont) {
  // A title has no link to the grid of its own; every change is reported through its column.
  font_->OnChange = [this] { column_->Changed(); };
}

TColumnTitle::~TColumnTitle() { delete font_; }

TPersistent* TColumnTitle::GetOwner() const { return column_; }

QString TColumnTitle::Caption() const {
  // Three sources in order: a caption set by hand, the field's display label, and the bare field
  // name while no field can be found. A column on NAME in a closed dataset is therefore titled
  // NAME.
  if (captionSet_) return caption_;
  TField* f = column_->Field();
  return f ? f->DisplayLabel() : column_->FieldName();
}

void TColumnTitle::SetCaption(const QString& v) {
  caption_ = v;
  // The flag, not the text, marks a caption as set, so an empty caption stays empty instead of
  // falling back to the field's label.
  captionSet_ = true;
  column_->Changed();
}

void TColumnTitle::SetAlignment(TAlignment v) {
  alignment_ = v;
  column_->Changed();
}

void TColumnTitle::SetColor(TColor v) {
  color_ = v;
  column_->Changed();
}

void TColumnTitle::Assign(const TPersistent* source) {
  if (auto* t = dynamic_cast<const TColumnTitle*>(source)) {
    // Members are copied directly because SetCaption would mark the caption as set; copying the
    // flag as well lets the copy go on following its field's label.
    caption_ = t->caption_;
    captionSet_ = t->captionSet_;
    alignment_ = t->alignment_;
    color_ = t->color_;
    font_->Assign(t->font_);
    column_->Changed();
    return;
  }
  TPersistent::Assign(source);
}

// ---- TColumn

VIVUR_DEFINE_CLASS(TColumn, TCollectionItem, nullptr, [](TClassBuilder<TColumn>& b) {
  b.Enum("Alignment", AlignmentInfo(), &TColumn::Alignment, &TColumn::SetAlignment)
      .StoredIf([](const TPersistent* o) { return static_cast<const TColumn*>(o)->IsAlignmentStored(); });
  b.Prop("Color", TPropKind::Color, &TColumn::Color, &TColumn::SetColor).Def(clWindow).Idents = &ColorIdents();
  b.Prop("FieldName", TPropKind::String, &TColumn::FieldName, &TColumn::SetFieldName);
  b.Object("Font", &TColumn::Font);
  b.Object("PickList", &TColumn::PickList);
  b.Prop("ReadOnly", TPropKind::Boolean, &TColumn::ReadOnly, &TColumn::SetReadOnly).Def(0);
  b.Object("Title", &TColumn::Title);
  b.Prop("Visible", TPropKind::Boolean, &TColumn::Visible, &TColumn::SetVisible).Def(1);
  b.Prop("Width", TPropKind::Integer, &TColumn::Width, &TColumn::SetWidth).Def(64);
})

TColumn::TColumn(TCollection* collection)
    : TCollectionItem(collection), font_(new TFont), title_(new TColumnTitle(this)), pickList_(new TStrings) {
  font_->OnChange = [this] { Changed(); };
}

TColumn::~TColumn() {
  // The callback is cut before anything is deleted, so no font change can reach a column that is
  // half gone.
  font_->OnChange = nullptr;
  delete title_;
  delete pickList_;
  delete font_;
}

// Takes ownership of the new title. It first receives the settings of the old one, which is then
// deleted; a null pointer or the present title changes nothing.
void TColumn::SetTitleObject(TColumnTitle* title) {
  if (!title || title == title_) return;
  title->Assign(title_);
  delete title_;
  title_ = title;
}

TDBGrid* TColumn::Grid() const { return Collection() ? dynamic_cast<TDBGrid*>(Collection()->GetOwner()) : nullptr; }

// Looked up by name on every call and never stored, so no stale field pointer survives when the
// dataset is closed or its fields are rebuilt. Callers must expect null: outside a grid, with an
// inactive link or with an empty field name.
TField* TColumn::Field() const {
  TDBGrid* g = Grid();
  if (!g || !g->DataLink()->Active() || fieldName_.isEmpty()) return nullptr;
  return g->DataLink()->DataSet()->FindField(fieldName_);
}

void TColumn::SetFieldName(const QString& v) {
  fieldName_ = v;
  Changed();
}

void TColumn::SetWidth(int v) {
  // An unchanged width is not reported, because each report can lay out the whole grid again.
  if (v == width_) return;
  width_ = v;
  Changed();
}

TAlignment TColumn::Alignment() const {
  // An alignment set by hand wins over the field's own. Without a field the column is
  // left-justified.
  if (alignmentSet_) return alignment_;
  TField* f = Field();
  return f ? f->Alignment : taLeftJustify;
}

void TColumn::SetAlignment(TAlignment v) {
  alignment_ = v;
  alignmentSet_ = true;
  Changed();
}

void TColumn::SetVisible(bool v) {
  visible_ = v;
  Changed();
}

void TColumn::SetReadOnly(bool v) {
  readOnly_ = v;
  Changed();
}

void TColumn::SetColor(TColor v) {
  color_ = v;
  Changed();
}

QString TColumn::DisplayName() const { return fieldName_.isEmpty() ? TCollectionItem::DisplayName() : fieldName_; }

void TColumn::Assign(const TPersistent* source) {
  if (auto* c = dynamic_cast<const TColumn*>(source)) {
    fieldName_ = c->fieldName_;
    width_ = c->width_;
    alignment_ = c->alignment_;
    // Copied along with the value, so a column that follows its field's alignment does not become
    // a fixed one in the copy.
    alignmentSet_ = c->alignmentSet_;
    visible_ = c->visible_;
    readOnly_ = c->readOnly_;
    color_ = c->color_;
    font_->Assign(c->font_);
    // The pick list, fonts and title are copied by content; each column keeps and later deletes
    // its own objects.
    pickList_->Assign(c->pickList_);
    title_->Assign(c->title_);
    Changed();
    return;
  }
  TCollectionItem::Assign(source);
}

// ---- TBookmarkList

int TBookmarkList::IndexOf(const TBookmark& b) const {
  auto it = std::find(items_.begin(), items_.end(), b);
  return it == items_.end() ? -1 : int(it - items_.begin());
}

bool TBookmarkList::CurrentRowSelected() const {
  TDataSet* ds = grid_->DataLink()->Active() ? grid_->DataLink()->DataSet() : nullptr;
  return ds && set_.contains(ds->GetBookmark());
}

void TBookmarkList::SetCurrentRowSelected(bool v) {
  TDataSet* ds = grid_->DataLink()->Active() ? grid_->DataLink()->DataSet() : nullptr;
  if (ds) Select(ds->GetBookmark(), v);
}

void TBookmarkList::Select(const TBookmark& b, bool v) {
  // Nothing happens for an empty bookmark or one already in the wanted state, so duplicates cannot
  // arise and Changed runs only on a real change. The list keeps the order of selection, the set
  // answers membership quickly, and both must hold the same bookmarks: the erase below relies on
  // IndexOf finding its entry.
  if (b.isEmpty() || set_.contains(b) == v) return;
  if (v) {
    items_.push_back(b);
    set_.insert(b);
  } else {
    items_.erase(items_.begin() + IndexOf(b));
    set_.remove(b);
  }
  Changed();
}

void TBookmarkList::Clear() {
  if (items_.empty()) return;
  items_.clear();
  set_.clear();
  Changed();
}

void TBookmarkList::Delete() {
  TDataSet* ds = grid_->DataLink()->DataSet();
  if (!ds) return;
  ds->DisableControls();
  try {
    // Each record goes by its bookmark; one that failed stays selected.
    while (!items_.empty()) {
      // Works from the last mark backwards, and an entry leaves the list only after its delete has
      // returned. With A, B and C marked and B failing, C is gone, A and B stay marked and the
      // error goes on to the caller. A bookmark that is no longer valid is just dropped.
      const TBookmark b = items_.back();
      if (ds->BookmarkValid(b)) {
        ds->GotoBookmark(b);
        ds->Delete();
      }
      items_.pop_back();
      set_.remove(b);
    }
  } catch (...) {
    // Has to happen on this path too, or the controls would stay disabled after an error.
    ds->EnableControls();
    Changed();
    throw;
  }
  ds->EnableControls();
  Changed();
}

bool TBookmarkList::Refresh() {
  TDataSet* ds = grid_->DataLink()->DataSet();
  bool dropped = false;
  // Runs from the end so that erasing does not shift entries still to be visited. The test comes
  // before the decrement: three entries give 2, 1, 0, and an empty list never enters the loop
  // although the index is unsigned. Without a dataset every mark is dropped.
  for (size_t i = items_.size(); i-- > 0;) {
    if (!ds || !ds->BookmarkValid(items_[i])) {
      set_.remove(items_[i]);
      items_.erase(items_.begin() + long(i));
      dropped = true;
    }
  }
  if (dropped) Changed();
  return dropped;
}

void TBookmarkList::Changed() {
  grid_->viewport()->update();
  if (grid_->OnMarksChange) grid_->OnMarksChange(grid_);
}

// ---- TDBGrid

VIVUR_DEFINE_CLASS(TDBGrid, TWinControl, CreatableFactory<TDBGrid>(), [](TClassBuilder<TDBGrid>& b) {
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()},
            {"Align", "Anchors", "BiDiMode", "BorderStyle", "Color"});
  b.Object("Columns", &TDBGrid::Columns, TPropKind::Collection);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Constraints", "Ctl3D"});
  b.Ref<TDataSource>("DataSource", &TDBGrid::DataSource, &TDBGrid::SetDataSource);
  b.Prop("DefaultDrawing", TPropKind::Boolean, &TDBGrid::DefaultDrawing, &TDBGrid::SetDefaultDrawing).Def(1);
  b.Enum("DrawingStyle", kDrawingStyle, &TDBGrid::DrawingStyle, &TDBGrid::SetDrawingStyle).Def(gdsThemed);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Enabled"});
  b.Prop("FixedColor", TPropKind::Color, &TDBGrid::FixedColor, &TDBGrid::SetFixedColor).Def(clBtnFace).Idents =
      &ColorIdents();
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Font"});
  b.Prop("GradientEndColor", TPropKind::Color, &TDBGrid::GradientEndColor, &TDBGrid::SetGradientEndColor)
      .Def(clBtnFace)
      .Idents = &ColorIdents();
  b.Prop("GradientStartColor", TPropKind::Color, &TDBGrid::GradientStartColor, &TDBGrid::SetGradientStartColor)
      .Def(clWhite)
      .Idents = &ColorIdents();
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Hint"});
  b.Set("Options", kDgGridOptions, &TDBGrid::Options, &TDBGrid::SetOptions).Def(DefaultDBGridOptions);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()},
            {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
  b.Prop("ReadOnly", TPropKind::Boolean, &TDBGrid::ReadOnly, &TDBGrid::SetReadOnly).Def(0);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"ShowHint", "TabOrder", "TabStop"});
  b.Object("TitleFont", &TDBGrid::TitleFont);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Visible"});
  b.EventProp("OnCellClick", &TDBGrid::OnCellClick);
  b.EventProp("OnColEnter", &TDBGrid::OnColEnter);
  b.EventProp("OnColExit", &TDBGrid::OnColExit);
  b.EventProp("OnColumnMoved", &TDBGrid::OnColumnMoved);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"OnDblClick"});
  b.EventProp("OnDrawColumnCell", &TDBGrid::OnDrawColumnCell);
  b.EventProp("OnEditButtonClick", &TDBGrid::OnEditButtonClick);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()},
            {"OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
  b.EventProp("OnTitleClick", &TDBGrid::OnTitleClick);
  // The constructor starts the grid with the window colour and as a tab stop; the defaults
  // declared here are set to match.
  b.Republish("Color").Def(clWindow);
  b.Republish("TabStop").Def(1);
})

TDBGrid::TDBGrid(TComponent* owner)
    : TWidgetControl<QTableView, TWinControl>(owner),
      link_(std::make_unique<TGridDataLink>(this)),
      model_(new TDBGridModel(this)),
      columns_(new TOwnedCollection<TColumn>(this)),
      selectedRows_(std::make_unique<TBookmarkList>(this)),
      titleFont_(new TFont) {
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clWindow, false);
  SetInitialSize(320, 120);
  // Both headers are replaced before anything is set on them or connected to them, since the calls
  // below must reach these objects and not the view's original ones.
  setHorizontalHeader(new TGridHeader(Qt::Horizontal, this));
  setVerticalHeader(new TGridHeader(Qt::Vertical, this));
  setModel(model_);
  setItemDelegate(new TDBGridDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Row height follows the font with 4 pixels of room: a font 16 pixels high gives rows of 20.
  // UpdateBufferCount divides by this size.
  verticalHeader()->setDefaultSectionSize(QFontMetrics(font_->ToQFont()).height() + 4);
  verticalHeader()->setFixedWidth(14);
  horizontalHeader()->setHighlightSections(false);
  // Every change to a column, and to its title or font, arrives here and lays the grid out anew,
  // unless layingColumns_ holds it back.
  columns_->OnUpdate = [this](TCollectionItem*) { ColumnsChanged(); };
  titleFont_->OnChange = [this] { horizontalHeader()->setFont(titleFont_->ToQFont()); };
  // The header and the scroll bar are widgets of their own: guarded here,
  // not by the grid's event.
  QObject::connect(horizontalHeader(), &QHeaderView::sectionClicked, static_cast<QTableView*>(this), [this](int c) {
    if (HasOption(dgTitleClick) && OnTitleClick && c >= 0 && c < columns_->Count())
      RunShowingException([&] { OnTitleClick(columns_->Items(c)); });
  });
  QObject::connect(horizontalHeader(), &QHeaderView::sectionMoved, static_cast<QTableView*>(this),
                   [this](int l, int o, int n) { RunShowingException([&] { SectionMoved(l, o, n); }); });
  QObject::connect(horizontalHeader(), &QHeaderView::sectionResized, static_cast<QTableView*>(this),
                   [this](int l, int o, int n) { RunShowingException([&] { SectionResized(l, o, n); }); });
  // Mouse events go to the header's viewport rather than to the header, so the filter that watches
  // for the end of a resize sits there.
  horizontalHeader()->viewport()->installEventFilter(static_cast<QTableView*>(this));
  QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, static_cast<QTableView*>(this),
                   [this](int) { RunShowingException([&] { HorzScrolled(); }); });
  ApplyOptions();
}

TDBGrid::~TDBGrid() {
  // The headers and scroll bar outlive this body, as they belong to the Qt base. Their signals and
  // filter are cut first, so none of them can call into members already destroyed.
  QObject::disconnect(horizontalHeader(), nullptr, static_cast<QTableView*>(this), nullptr);
  QObject::disconnect(horizontalScrollBar(), nullptr, static_cast<QTableView*>(this), nullptr);
  horizontalHeader()->viewport()->removeEventFilter(static_cast<QTableView*>(this));
  columns_->OnUpdate = nullptr;
  titleFont_->OnChange = nullptr;
  // Detached while the columns still exist, because the grid's answers to the link read them.
  link_->SetDataSource(nullptr);
  delete columns_;
  delete titleFont_;
}

TDataSource* TDBGrid::DataSource() const { return link_->DataSource(); }

void TDBGrid::SetDataSource(TDataSource* ds) {
  if (ds) ds->FreeNotification(this);
  link_->SetDataSource(ds);
  // Called directly, so columns and rows follow the new source whether or not the link reports a
  // change itself.
  LinkActiveChanged();
}

TDataLink* TDBGrid::DataLink() const { return link_.get(); }

void TDBGrid::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  if (op == TOperation::opRemove && c == link_->DataSource()) SetDataSource(nullptr);
}

void TDBGrid::Loaded() {
  TWinControl::Loaded();
  ColumnsChanged();
}

void TDBGrid::SetOptions(TDBGridOptions v) {
  // Row selection and the always-visible editor exclude each other.
  if (v & (1u << dgRowSelect)) v &= ~((1u << dgEditing) | (1u << dgAlwaysShowEditor));
  // Compared after the exclusion above: asking for dgRowSelect together with dgEditing gives the
  // same set as dgRowSelect without it, and causes no second layout.
  if (v == options_) return;
  // Has to run before options_ is replaced, since it compares the old set with the new one. Marks
  // make no sense once multiple selection is off.
  if ((options_ & (1u << dgMultiSelect)) && !(v & (1u << dgMultiSelect))) selectedRows_->Clear();
  options_ = v;
  ApplyOptions();
}

// Pushes the whole option set into the view and may be called at any time. SetReadOnly uses it as
// well, because the edit triggers depend on both.
void TDBGrid::ApplyOptions() {
  horizontalHeader()->setVisible(HasOption(dgTitles));
  verticalHeader()->setVisible(HasOption(dgIndicator));
  // The view has a single switch for its lines, so either option shows both the vertical and the
  // horizontal ones.
  setShowGrid(HasOption(dgColLines) || HasOption(dgRowLines));
  setTabKeyNavigation(HasOption(dgTabs));
  setSelectionBehavior(HasOption(dgRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  horizontalHeader()->setSectionResizeMode(HasOption(dgColumnResize) ? QHeaderView::Interactive
                                                                      : QHeaderView::Fixed);
  // One option governs both resizing columns and dragging them to a new place.
  horizontalHeader()->setSectionsMovable(HasOption(dgColumnResize));
  horizontalHeader()->setSectionsClickable(HasOption(dgTitleClick));
  // Titles light up under the mouse.
  horizontalHeader()->setAttribute(Qt::WA_Hover, HasOption(dgTitleHotTrack));
  if (HasOption(dgAlwaysShowEditor)) ShowEditorLater();
  setEditTriggers(HasOption(dgEditing) && !readOnly_ ? QAbstractItemView::DoubleClicked |
                                                           QAbstractItemView::EditKeyPressed |
                                                           QAbstractItemView::AnyKeyPressed
                                                     : QAbstractItemView::NoEditTriggers);
  viewport()->update();
}

void TDBGrid::SetReadOnly(bool v) {
  readOnly_ = v;
  ApplyOptions();
}

void TDBGrid::SetFixedColor(TColor v) {
  fixedColor_ = v;
  QPalette pal = horizontalHeader()->palette();
  pal.setColor(QPalette::Button, ColorToQColor(v));
  horizontalHeader()->setPalette(pal);
  verticalHeader()->setPalette(pal);
}

void TDBGrid::SetDrawingStyle(TGridDrawingStyle v) {
  drawingStyle_ = v;
  viewport()->update();
  horizontalHeader()->viewport()->update();
  verticalHeader()->viewport()->update();
}

void TDBGrid::SetGradientStartColor(TColor v) {
  gradientStart_ = v;
  // Setting the present style again serves as the repaint of the cells and both headers.
  SetDrawingStyle(drawingStyle_);
}

void TDBGrid::SetGradientEndColor(TColor v) {
  gradientEnd_ = v;
  SetDrawingStyle(drawingStyle_);
}

void TDBGrid::SetSelectedIndex(int v) {
  if (v < 0 || v >= columns_->Count() || v == selectedIndex_) return;
  // The exit handler still sees the old column and the enter handler the new one. SyncCurrent
  // moves the view under syncing_, so currentChanged does not raise the two events again.
  if (OnColExit) OnColExit(this);
  selectedIndex_ = v;
  SyncCurrent();
  if (OnColEnter) OnColEnter(this);
}

TField* TDBGrid::SelectedField() const {
  // The index can exceed the count after columns were removed, hence the null answer.
  return selectedIndex_ < columns_->Count() ? columns_->Items(selectedIndex_)->Field() : nullptr;
}

bool TDBGrid::EditorMode() const { return state() == QAbstractItemView::EditingState; }

void TDBGrid::ShowEditor() {
  if (!EditorMode()) edit(currentIndex());
}

void TDBGrid::HideEditor() {
  // The open editor is the focused child of the viewport; its value is
  // written first, and a refused value keeps it open.
  QWidget* w = QApplication::focusWidget();
  if (!EditorMode() || !w || w->parentWidget() != viewport()) return;
  // A refused value sets commitRefused_, and the closeEditor call that follows sees the flag and
  // leaves the editor open.
  commitData(w);
  closeEditor(w, QAbstractItemDelegate::NoHint);
}

int TDBGrid::CurrentRow() const { return link_->Active() ? CurrentViewRow(link_->DataSet()) : -1; }

int TDBGrid::RecNoOfRow(int row) const { return RecNoOfViewRow(link_->DataSet(), row); }

// Records count from 1 and rows from 0, so record 4 is normally row 3. A record being inserted
// takes a row of its own: with InsertRecNo at 3, record 2 stays in row 1 while record 3 moves to
// row 3, which leaves row 2 for the new one.
int TDBGrid::RowOfRecNo(int recNo) const {
  TDataSet* ds = link_->DataSet();
  if (Inserting(ds) && recNo >= ds->InsertRecNo()) return recNo;
  return recNo - 1;
}

bool TDBGrid::CanEditColumn(int col) const {
  if (!HasOption(dgEditing) || readOnly_ || !link_->Active() || col < 0 || col >= columns_->Count()) return false;
  TColumn* c = columns_->Items(col);
  TField* f = c->Field();
  // Data fields and internal calculated ones take typing (an internal
  // calculated field keeps what is typed until the record is calculated
  // again: its validation writes the stored fields behind it).
  const bool typed = f && (f->FieldKind == TFieldKind::fkData || f->FieldKind == TFieldKind::fkInternalCalc);
  // The order matters: typed is false when there is no field, so f is followed only after that
  // test, and an inactive link has already returned above. Blob fields are not edited in a cell.
  return typed && !c->ReadOnly() && !f->ReadOnly && !f->IsBlob() && link_->DataSet()->CanModify();
}

bool TDBGrid::BeginCellEdit(int col) {
  if (!CanEditColumn(col)) return false;
  // An error from Edit is shown and answers false. The state is checked as well, so an Edit that
  // returns without reaching edit state opens no editor either.
  return RunShowingException([&] { link_->Edit(); }) && link_->Editing();
}

QString TDBGrid::GetEditText(int col) {
  TField* f = col >= 0 && col < columns_->Count() ? columns_->Items(col)->Field() : nullptr;
  return f ? f->Text() : QString();
}

// An error thrown by the field must pass through here: commitData catches it to keep the editor
// open.
void TDBGrid::WriteEditText(int, TField* field, const QString& text) { field->SetText(text); }

void TDBGrid::EditButtonClick() {
  if (OnEditButtonClick) OnEditButtonClick(this);
}

QWidget* TDBGrid::CreateCellEditor(QWidget* parent, int col) {
  // The record goes into edit state as its cell editor opens.
  if (!BeginCellEdit(col)) return nullptr;
  TColumn* c = columns_->Items(col);
  if (c->PickList()->Count() > 0) {
    auto* cb = new TInplacePickList(parent, this);
    cb->addItems(c->PickList()->ToStringList());
    // Typing and choosing an item both change the text, so either one marks the box as modified.
    QObject::connect(cb, &QComboBox::currentTextChanged, cb, [cb] { cb->setProperty("vivurModified", true); });
    return cb;
  }
  auto* ed = new TInplaceEdit(parent, c->Field(), this);
  ed->setAlignment(VisualAlignment(c->Alignment(), this) | Qt::AlignVCenter);
  // Only string fields limit the length: a Size of 20 stops typing at 20 characters, and a Size of
  // 0 allows 32767.
  if (c->Field() && (c->Field()->DataType() == TFieldType::ftString ||
                     c->Field()->DataType() == TFieldType::ftWideString))
    ed->setMaxLength(c->Field()->Size > 0 ? c->Field()->Size : 32767);
  return ed;
}

void TDBGrid::WriteEditor(QWidget* editor) {
  // Without this test, passing through a cell would put the record into edit state and write back
  // an unchanged text.
  if (!EditorModified(editor)) return;
  const QModelIndex idx = currentIndex();
  TField* f = idx.isValid() ? columns_->Items(idx.column())->Field() : nullptr;
  if (!f) return;
  if (!link_->Edit()) return;
  WriteEditText(idx.column(), f, EditorText(editor));
  // Reached only after a successful write. When the field throws, the editor stays modified and
  // the next commit tries again.
  SetEditorUnmodified(editor);
}

void TDBGrid::commitData(QWidget* editor) {
  try {
    WriteEditor(editor);
  } catch (const Exception& e) {
    // The view asks to close the editor after a commit; this flag makes closeEditor ignore that
    // one request.
    commitRefused_ = true;
    // Shown once the editor has its focus back.
    std::shared_ptr<Exception> kept(e.clone());
    QPointer<QWidget> ed = editor;
    // The error is cloned because the caught one ends with this block, and the editor is held
    // weakly because it may be gone when the timer fires. The timer belongs to the grid and dies
    // with it.
    QTimer::singleShot(0, static_cast<QTableView*>(this), [ed, kept] {
      if (ed) {
        ed->setFocus();
        if (auto* le = qobject_cast<QLineEdit*>(ed.data())) le->selectAll();
      }
      ShowException(*kept);
    });
  }
}

void TDBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (commitRefused_) {
    // The refused value stays in its editor.
    commitRefused_ = false;
    // commitRefused_ is used up by this one request, while refusedLast_ stays set so that
    // currentChanged can tell that the move has to be undone.
    refusedLast_ = true;
    return;
  }
  QTableView::closeEditor(editor, hint);
}

void TDBGrid::LinkUpdateData() {
  // Posting the record writes the open cell editor first.
  if (!EditorMode()) return;
  QWidget* ed = QApplication::focusWidget();
  // Unlike in commitData, an error is not caught here but goes on to whoever asked the link for
  // its data.
  if (ed && ed->parentWidget() == viewport()) WriteEditor(ed);
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // The grid is placing the cell to match the dataset, so there are no column events and no record
  // move; otherwise the two would chase each other.
  if (syncing_) {
    QTableView::currentChanged(current, previous);
    return;
  }
  // Cleared right before the base call, whose commit and close may set it again. With a bad value
  // in row 2 and a click on row 3, the editor stays open, the view returns to row 2 and the
  // dataset has not moved.
  refusedLast_ = false;
  QTableView::currentChanged(current, previous);  // commits an open editor
  if (refusedLast_) {
    ++syncing_;
    selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
    --syncing_;
    return;
  }
  if (!current.isValid()) return;
  if (current.column() != selectedIndex_) {
    if (OnColExit) OnColExit(this);
    selectedIndex_ = current.column();
    if (OnColEnter) OnColEnter(this);
  }
  // A move within the row leaves the record alone, so its edit is not posted just by changing
  // columns.
  if (!previous.isValid() || current.row() != previous.row()) MoveToRow(current.row());
  if (HasOption(dgAlwaysShowEditor)) ShowEditorLater();
}

void TDBGrid::ShowEditorLater() {
  // Opened once the move is done (the view is still between two cells).
  QPointer<QTableView> self = static_cast<QTableView*>(this);
  QTimer::singleShot(0, self, [this, self] {
    // Everything is tested again, because the grid may be gone, an editor open or the option
    // switched off by the time the timer fires.
    if (!self || EditorMode() || !HasOption(dgAlwaysShowEditor)) return;
    RunShowingException([&] {
      if (CanEditColumn(currentIndex().column())) edit(currentIndex());
    });
  });
}

void TDBGrid::MoveToRow(int row) {
  if (!link_->Active() || row == CurrentRow()) return;
  TDataSet* ds = link_->DataSet();
  const int recNo = RecNoOfRow(row);
  // Taken before the pending edit is ended, since that can renumber the rows. Example: a new
  // record stands in row 2 and record 4 in row 4 is clicked; after Cancel record 4 is in row 3,
  // but its bookmark still leads to it.
  const TBookmark target = ds->BookmarkAt(recNo);
  const bool ok = RunShowingException([&] {
    // Leaving a new record nobody typed into drops it; any other edit is posted.
    if (Inserting(ds) && !ds->Modified())
      ds->Cancel();
    else
      ds->CheckBrowseMode();
    if (ds->BookmarkValid(target)) ds->GotoBookmark(target);
  });
  // Puts the view back when the post failed, and also when the target ended up in another row,
  // like row 3 instead of 4 in the example above.
  if (!ok || row != CurrentRow()) SyncCurrent();
}

void TDBGrid::SyncCurrent() {
  const int row = CurrentRow();
  // The column is forced into range: a selected index of 5 with 3 columns gives column 2. A row of
  // -1, or a grid without columns, gives an invalid index and the view stays as it is.
  const QModelIndex idx = model_->index(row, std::clamp(selectedIndex_, 0, std::max(0, columns_->Count() - 1)));
  if (!idx.isValid() || idx == currentIndex()) return;
  ++syncing_;
  selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
  scrollTo(idx);
  --syncing_;
}

void TDBGrid::BuildDefaultColumns() {
  // Holds ColumnsChanged back while the set is half built. LinkActiveChanged, which calls this,
  // lays the grid out once at the end.
  layingColumns_ = true;
  columns_->BeginUpdate();
  columns_->Clear();
  TDataSet* ds = link_->DataSet();
  for (int i = 0; i < ds->Fields().Count(); ++i) {
    TField* f = ds->Fields()[i];
    if (!f->Visible) continue;
    TColumn* c = columns_->Add();
    c->SetFieldName(f->FieldName);
    // The size of an exact number is its decimals, not its width: an amount
    // takes room for a trillion with its separators and decimals.
    const int chars = IsCurrencyType(f->DataType()) ? 22 : std::clamp(f->Size > 0 ? f->Size : 10, 4, 30);
    // The character count is held between 4 and 30, with 10 for a field without a size. At 7
    // pixels a character, a string of 50 gets 30 * 7 + 8 = 218 pixels and a currency field 22 * 7
    // + 8 = 162.
    c->SetWidth(QFontMetrics(font_->ToQFont()).averageCharWidth() * chars + 8);
  }
  columns_->EndUpdate();
  layingColumns_ = false;
  // Marks the set as generated, so LinkActiveChanged may replace or clear it; a set made by hand
  // is left alone.
  defaultColumns_ = true;
}

void TDBGrid::DropEditor() {
  QWidget* w = openEditor_;
  if (!EditorMode() || !w) return;
  // Done before the focus moves: losing the focus makes an editor commit, and an unmodified one
  // writes nothing.
  SetEditorUnmodified(w);
  // An editor the view already let go of (a reset of its rows) is hidden.
  if (!w->isVisible()) return;
  // The focus goes back to the grid before the editor goes, so that no
  // focus change reaches an editor half taken down.
  if (w->hasFocus() || w->isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
  // The base version is called directly, since the grid's own may decline to close after a refused
  // value.
  QTableView::closeEditor(w, QAbstractItemDelegate::NoHint);
}

void TDBGrid::DestroyingHook() {
  // Runs while the grid is still whole, because closing an editor calls back into it.
  DropEditor();
  TWinControl::DestroyingHook();
}

void TDBGrid::LinkActiveChanged() {
  // The dataset is closed, so pending text has nowhere to go and is thrown away.
  if (!link_->Active()) DropEditor();
  if (link_->Active() && (columns_->Count() == 0 || defaultColumns_)) {
    BuildDefaultColumns();
  } else if (!link_->Active() && defaultColumns_) {
    // Generated columns go with the dataset, but defaultColumns_ stays set, so reopening builds
    // them again.
    layingColumns_ = true;
    columns_->Clear();
    layingColumns_ = false;
  }
  // The marks are bookmarks of the dataset as it was open before and say nothing about the new
  // one.
  selectedRows_->Clear();
  ColumnsChanged();
}

void TDBGrid::ColumnsChanged() {
  if (layingColumns_) return;
  // Columns a user added or changed are no longer the dataset's defaults.
  model_->Refresh();
  // Setting a width makes the header report a resize. The counter lets SectionResized ignore it,
  // as the width came from the column in the first place. The model was refreshed before, so the
  // header already has a section for each column.
  ++syncing_;
  for (int i = 0; i < columns_->Count(); ++i) {
    TColumn* c = columns_->Items(i);
    setColumnWidth(i, c->Width());
    setColumnHidden(i, !c->Visible());
  }
  --syncing_;
  UpdateBufferCount();
  SyncCurrent();
  viewport()->update();
}

void TDBGrid::LinkDataChanged() {
  model_->Refresh();
  // Records may have been deleted, so marks whose bookmark is no longer valid are dropped.
  if (HasOption(dgMultiSelect)) selectedRows_->Refresh();
  SyncCurrent();
  viewport()->update();
}

// The dataset moved to another record but its rows are the same, so the model needs no refresh.
void TDBGrid::LinkScrolled() {
  SyncCurrent();
  verticalHeader()->viewport()->update();
  viewport()->update();
}

void TDBGrid::LinkRecordChanged(TField*) {
  viewport()->update();
  verticalHeader()->viewport()->update();
}

void TDBGrid::LinkEditingChanged() {
  // A record leaving edit state closes its cell editor.
  if (!link_->Editing() && EditorMode()) {
    if (QWidget* w = QApplication::focusWidget(); w && w->parentWidget() == viewport()) {
      // The text is given up, as when an edit is cancelled: unmodified, it is not written when the
      // editor closes.
      SetEditorUnmodified(w);
      QTableView::closeEditor(w, QAbstractItemDelegate::NoHint);
    }
  }
  // The indicator's sign depends on the dataset's state, so it is repainted even when no editor
  // was open.
  verticalHeader()->viewport()->update();
}

void TDBGrid::UpdateBufferCount() {
  const int h = verticalHeader()->defaultSectionSize();
  // One row more than fits, for the one cut off at the bottom: a height of 210 with rows of 20
  // asks for 11 records. The result is never below 1.
  link_->SetBufferCount(h > 0 ? std::max(1, viewport()->height() / h + 1) : 1);
}

void TDBGrid::Resized() {
  TWinControl::Resized();
  UpdateBufferCount();
}

void TDBGrid::SectionResized(int logical, int, int newSize) {
  if (syncing_ || logical < 0 || logical >= columns_->Count()) return;
  // SetWidth reports a change, ColumnsChanged then sets the section's width again, and that would
  // come straight back here.
  ++syncing_;
  columns_->Items(logical)->SetWidth(newSize);
  --syncing_;
  ColWidthChanged(logical, false);
  // Only a resize between press and release counts as the user's. The column is remembered, and
  // eventFilter reports it once more with true when the button goes up; a click that resized
  // nothing leaves -1 and reports nothing.
  if (headerPressed_) resizedByUser_ = logical;
}

bool TDBGrid::eventFilter(QObject* watched, QEvent* e) {
  // The user lets go of a column's edge: the resize is finished.
  if (watched == horizontalHeader()->viewport()) {
    if (e->type() == QEvent::MouseButtonPress) headerPressed_ = true;
    if (e->type() == QEvent::MouseButtonRelease) {
      headerPressed_ = false;
      if (resizedByUser_ >= 0) {
        // Handled after the header has finished with the release.
        const int col = std::exchange(resizedByUser_, -1);
        const bool r = QTableView::eventFilter(watched, e);
        RunShowingException([&] { ColWidthChanged(col, true); });
        return r;
      }
    }
  }
  return QTableView::eventFilter(watched, e);
}

void TDBGrid::SectionMoved(int logical, int oldVisual, int newVisual) {
  if (syncing_) return;
  // The collection takes the new order; the header goes back to showing
  // logical order, which now is that order.
  ++syncing_;
  // With A, B, C and A dragged to the end, the header reports 0 to 2. This moves the section back
  // to 0, and SetIndex(2) below makes the collection B, C, A. Without the step back the move would
  // show twice. The counter keeps the header's own report of it from coming back here.
  horizontalHeader()->moveSection(newVisual, oldVisual);
  --syncing_;
  const int current = selectedIndex_;
  TColumn* moving = columns_->Items(logical);
  // The selected column is kept as an object over the reordering, so the selection follows it: if
  // A was selected, the index goes from 0 to 2.
  TColumn* selected = current < columns_->Count() ? columns_->Items(current) : nullptr;
  // The order is now the user's own; left set, the flag would have the next activation rebuild the
  // columns and lose it.
  defaultColumns_ = false;
  moving->SetIndex(newVisual);
  if (selected) selectedIndex_ = selected->Index();
  ColumnsChanged();
  if (OnColumnMoved) OnColumnMoved(this, oldVisual, newVisual);
}

void TDBGrid::PaintCell(QPainter* p, const QRect& rect, int row, int col, bool focusedCell) {
  if (!link_->Active() || col >= columns_->Count()) return;
  TDataSet* ds = link_->DataSet();
  const int cur = CurrentRow();
  std::optional<TDataSet::TRecordScope> scope;
  const int recNo = row == cur ? 0 : RecNoOfRow(row);
  // Stays open until the end of the method, so an OnDrawColumnCell handler also reads the fields
  // of the row being painted.
  if (row != cur) scope.emplace(ds, recNo);
  TGridDrawState state = 0;
  const bool showSel = hasFocus() || HasOption(dgAlwaysShowSelection) || EditorMode();
  // On the current record the selected cell counts as selected, or the whole row under
  // dgRowSelect. Unless dgAlwaysShowSelection is set or an editor is open, this shows only while
  // the grid has the focus. Marked rows below are shown regardless of focus.
  if (row == cur && (col == selectedIndex_ || HasOption(dgRowSelect)) && showSel) state |= 1u << gdSelected;
  if (row == cur && col == selectedIndex_ && hasFocus()) state |= 1u << gdFocused;
  if (HasOption(dgMultiSelect) && selectedRows_->Count() > 0 &&
      selectedRows_->Contains(row == cur ? ds->GetBookmark() : ds->BookmarkAt(recNo)))
    state |= 1u << gdSelected;
  Q_UNUSED(focusedCell);
  TColumn* c = columns_->Items(col);
  // The painter is lent for this one cell. DefaultDrawColumnCell and FillCellBackground do nothing
  // when it is null, so calling them outside painting has no effect.
  canvas_ = p;
  p->save();
  p->setClipRect(rect);
  const bool selected = state & (1u << gdSelected);
  // The brush carries the background colour to FillCellBackground.
  p->setBrush(ColorToQColor(selected ? SelectionColor() : c->Color()));
  // A gradient is light at the top: the text keeps its own colour there.
  p->setPen(ColorToQColor(selected && drawingStyle_ != gdsGradient ? clHighlightText : c->Font()->Color()));
  try {
    DrawColumnCell(rect, col, c, state);
  } catch (const Exception& e) {
    // A failing handler must not stop the painting of the other cells.
    qWarning().noquote() << e.Message;
  }
  p->restore();
  canvas_ = nullptr;
}

void TDBGrid::DrawColumnCell(const QRect& rect, int dataCol, TColumn* column, TGridDrawState state) {
  // The handler comes second and paints over the default cell. With DefaultDrawing off it paints
  // alone and can call DefaultDrawColumnCell itself.
  if (defaultDrawing_) DefaultDrawColumnCell(rect, dataCol, column, state);
  if (OnDrawColumnCell) OnDrawColumnCell(this, rect, dataCol, column, state);
}

int TDBGrid::LeftCol() const {
  // Columns scroll by whole items: the scroll value counts the visible
  // columns scrolled out.
  int skip = horizontalScrollBar()->value();
  // With columns A, B hidden, C and D and a scroll value of 1, A uses up the count, B is passed
  // over and C, index 2, is the answer. Index 0 is returned when no visible column is left.
  for (int i = 0; i < columns_->Count(); ++i) {
    if (isColumnHidden(i)) continue;
    if (skip-- <= 0) return i;
  }
  return 0;
}

int TDBGrid::IndicatorWidth() const { return HasOption(dgIndicator) ? verticalHeader()->width() : 0; }

void TDBGrid::DefaultDrawColumnCell(const QRect& rect, int, TColumn* column, TGridDrawState state) {
  QPainter* p = canvas_;
  if (!p) return;
  // Painted before the field is looked for, so a column without a field still gets its background.
  FillCellBackground(rect, state);
  TField* f = column->Field();
  if (!f) return;
  p->setFont(column->Font()->ToQFont());
  const Qt::Alignment h = QStyle::visualAlignment(layoutDirection(), VisualAlignment(column->Alignment(), this));
  int flags = int(h) | Qt::AlignVCenter | Qt::TextSingleLine;
  if (UseRightToLeftReading()) flags |= Qt::TextForceRightToLeft;
  p->drawText(rect.adjusted(2, 0, -2, 0), flags, ShownText(f->DisplayText()));
}

void TDBGrid::FillCellBackground(const QRect& rect, TGridDrawState state) {
  QPainter* p = canvas_;
  if (!p) return;
  // The gradient appears only while the brush has the gradient's end colour; with any other
  // colour, such as one a handler has set, the cell is filled plainly.
  if (drawingStyle_ == gdsGradient && (state & (1u << gdSelected)) &&
      p->brush().color() == ColorToQColor(gradientEnd_)) {
    FillGradient(p, rect, gradientStart_, gradientEnd_);
    return;
  }
  p->fillRect(rect, p->brush());
}

void TDBGrid::ToggleRange(int fromRow, int toRow) {
  TDataSet* ds = link_->DataSet();
  // Marks both ends and everything between, in either direction: 5 to 3 marks rows 3, 4 and 5.
  // Nothing is ever unmarked here, and a row without a positive record number is passed over.
  for (int r = std::min(fromRow, toRow); r <= std::max(fromRow, toRow); ++r) {
    const int recNo = RecNoOfRow(r);
    if (recNo > 0) selectedRows_->Select(ds->BookmarkAt(recNo), true);
  }
}

void TDBGrid::mousePressEvent(QMouseEvent* e) {
  // Cell and row are noted before the base call, which moves the current record and may scroll the
  // view. Afterwards CurrentRow is the row the press led to.
  const QModelIndex idx = indexAt(e->position().toPoint());
  const int before = CurrentRow();
  TWidgetControl::mousePressEvent(e);
  if (!idx.isValid() || !link_->Active()) return;
  if (HasOption(dgMultiSelect) && e->button() == Qt::LeftButton) {
    if (e->modifiers() & Qt::ControlModifier) {
      selectedRows_->SetCurrentRowSelected(!selectedRows_->CurrentRowSelected());
      anchorRow_ = CurrentRow();
    } else if (e->modifiers() & Qt::ShiftModifier) {
      // The anchor is not moved, so a second Shift click measures from the same row; without an
      // anchor the range starts at the row that was current before the press.
      ToggleRange(anchorRow_ >= 0 ? anchorRow_ : before, CurrentRow());
    } else {
      selectedRows_->Clear();
      anchorRow_ = CurrentRow();
    }
  }
  if (e->button() == Qt::LeftButton && OnCellClick) OnCellClick(columns_->Items(idx.column()));
}

int TDBGrid::EditorKeyOrder(QKeyEvent* e, QString& replacement) {
  // A key the editor ignores travels up to the grid as the same event. Remembering it lets
  // keyPressEvent see that the key handlers have already run. A result of 1 means the key is used
  // up, 2 that its text was replaced.
  editorKey_ = e;
  editorKeyTime_ = e->timestamp();
  const int r = WidgetKeyPress(e, replacement);
  if (r == 1) editorKey_ = nullptr;
  return r;
}

void TDBGrid::EditorKeyDone(QKeyEvent* e) {
  // An accepted key does not travel on, so it is forgotten; an ignored one stays remembered for
  // keyPressEvent.
  if (e->isAccepted() && e == editorKey_) editorKey_ = nullptr;
}

void TDBGrid::RunEditorKey(QKeyEvent* e, const std::function<void(QKeyEvent*)>& own) {
  // The editors' keys come straight from Qt, past the grid's event: a
  // handler's error ends the key here.
  const bool ran = RunShowingException([&] {
    QString replacement;
    const int order = EditorKeyOrder(e, replacement);
    if (order == 1) {
      e->accept();
      return;
    }
    if (order == 2) {
      QKeyEvent changed(e->type(), e->key(), e->modifiers(), replacement, e->isAutoRepeat(), ushort(e->count()));
      own(&changed);
      // The editor saw only the changed copy, so its answer is carried over to the real event,
      // which decides whether Qt passes the key to the parent.
      e->setAccepted(changed.isAccepted());
    } else {
      own(e);
    }
    EditorKeyDone(e);
  });
  if (!ran) {
    e->accept();
    EditorKeyDone(e);
  }
}

void TDBGrid::keyPressEvent(QKeyEvent* e) {
  QString replacement;
  // The time is compared too, because a later event can lie at the same address as an earlier one.
  const bool fromEditor = e == editorKey_ && e->timestamp() == editorKeyTime_;
  editorKey_ = nullptr;
  const int handled = fromEditor ? 0 : WidgetKeyPress(e, replacement);
  if (handled == 1) return;
  TDataSet* ds = link_->Active() ? link_->DataSet() : nullptr;
  const bool canEdit = ds && HasOption(dgEditing) && !readOnly_ && ds->CanModify();
  // Keys of the numeric pad carry an extra modifier; without removing it, Enter or Insert there
  // would fail the tests for no modifier.
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (ds && !EditorMode()) {
    if (e->key() == Qt::Key_Insert && mods == Qt::NoModifier && canEdit) {
      RunShowingException([&] { ds->Insert(); });
      return;
    }
    if (e->key() == Qt::Key_Delete && mods == Qt::ControlModifier && canEdit && !ds->IsEmpty()) {
      const bool many = HasOption(dgMultiSelect) && selectedRows_->Count() > 0;
      if (HasOption(dgConfirmDelete) &&
          !ConfirmAction(many ? QStringLiteral("Delete all selected records?") : QStringLiteral("Delete record?")))
        return;
      RunShowingException([&] {
        if (many)
          selectedRows_->Delete();
        else
          ds->Delete();
      });
      return;
    }
    if (e->key() == Qt::Key_Escape && mods == Qt::NoModifier &&
        (ds->State() == TDataSetState::dsEdit || Inserting(ds))) {
      RunShowingException([&] { ds->Cancel(); });
      return;
    }
    // A new record nobody has typed into does not lead to another one, so holding Down adds a
    // single empty record.
    if (e->key() == Qt::Key_Down && mods == Qt::NoModifier && canEdit && CurrentRow() == model_->rowCount() - 1 &&
        !(Inserting(ds) && !ds->Modified())) {
      // Down from the last row appends a record.
      RunShowingException([&] {
        // Ends the current edit first. If that fails, the error is shown and the append does not
        // happen, as both run in the same guarded call.
        ds->CheckBrowseMode();
        ds->Append();
      });
      return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_F2) && mods == Qt::NoModifier &&
        CanEditColumn(currentIndex().column())) {
      edit(currentIndex());
      return;
    }
    if (HasOption(dgMultiSelect) && (mods & Qt::ShiftModifier) &&
        (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
      const int from = CurrentRow();
      QTableView::keyPressEvent(e);
      // The base call has moved the record, so the old and the new row are both marked: Down from
      // row 4 marks 4 and 5.
      ToggleRange(from, CurrentRow());
      return;
    }
  }
  if (handled == 2) {
    QKeyEvent changed(e->type(), e->key(), e->modifiers(), replacement, e->isAutoRepeat(), ushort(e->count()));
    QTableView::keyPressEvent(&changed);
    return;
  }
  QTableView::keyPressEvent(e);
}

void TDBGrid::focusOutEvent(QFocusEvent* e) {
  TWidgetControl::focusOutEvent(e);
  viewport()->update();
  // Leaving the grid (not for its own cell editor) drops a new record
  // nobody typed into.
  QWidget* to = QApplication::focusWidget();
  // Qt has already set the new focus widget when this event arrives. It is null when the focus
  // leaves the application, which then counts as outside the grid unless the reason is a window
  // switch or a popup.
  const bool intoGrid = to && isAncestorOf(to);
  TDataSet* ds = link_->Active() ? link_->DataSet() : nullptr;
  if (!intoGrid && HasOption(dgCancelOnExit) && e->reason() != Qt::ActiveWindowFocusReason &&
      e->reason() != Qt::PopupFocusReason && Inserting(ds) && !ds->Modified())
    RunShowingException([&] { ds->Cancel(); });
}
