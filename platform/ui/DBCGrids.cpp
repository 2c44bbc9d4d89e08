/*
 * Shows several records of one dataset at once as a grid of panels, where only the current
 * record's panel holds live controls. Notifications from the data link reach LinkChanged, which
 * sets the scroll bar, places the live panel and has RefreshPictures redo the rest. A picture is
 * made by putting a record in scope, letting the controls show it and rendering the panel to a
 * pixmap, which paintEvent later draws. Clicks, navigation keys and the scroll bar all end in
 * MoveTo, which changes the dataset's record. The link's buffer count must stay equal to rows
 * times columns.
 */
#include "platform/ui/DBCGrids.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

const TEnumInfo kDgOrientation{QStringLiteral("TDBCtrlGridOrientation"), {"goVertical", "goHorizontal"}};
const TEnumInfo kPanelBorder{QStringLiteral("TDBCtrlGridBorder"), {"gbNone", "gbRaised"}};

class TCtrlGridLink : public TDataLink {
 public:
  explicit TCtrlGridLink(TDBCtrlGrid* g) : grid_(g) {}

 protected:
  void ActiveChanged() override { grid_->LinkChanged(); }
  void DataSetChanged() override { grid_->LinkChanged(); }
  void DataSetScrolled(int) override { grid_->LinkChanged(); }
  // Left empty, since the pictures show only records other than the current one.
  void RecordChanged(TField*) override {}
  void LayoutChanged() override { grid_->LinkChanged(); }

 private:
  TDBCtrlGrid* grid_;
};

// Walks the tree depth first, so data controls inside nested containers are found too. The
// pointers are borrowed and hold only while the controls live.
void CollectDataControls(const TWinControl* parent, std::vector<TFieldLinkHolder*>& out) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (auto* h = dynamic_cast<TFieldLinkHolder*>(c)) out.push_back(h);
    if (auto* w = dynamic_cast<TWinControl*>(c)) CollectDataControls(w, out);
  }
}

}  // namespace

const TEnumInfo& DBCtrlGridOrientationInfo() { return kDgOrientation; }

VIVUR_DEFINE_CLASS(TDBCtrlGrid, TWinControl, CreatableFactory<TDBCtrlGrid>(), [](TClassBuilder<TDBCtrlGrid>& b) {
  // The inherited names are published in pieces so that they fall between the grid's own
  // properties in alphabetical order, with the events last.
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Align", "Anchors", "BiDiMode"});
  b.Prop("AllowDelete", TPropKind::Boolean, &TDBCtrlGrid::AllowDelete, &TDBCtrlGrid::SetAllowDelete).Def(1);
  b.Prop("AllowInsert", TPropKind::Boolean, &TDBCtrlGrid::AllowInsert, &TDBCtrlGrid::SetAllowInsert).Def(1);
  b.Prop("ColCount", TPropKind::Integer, &TDBCtrlGrid::ColCount, &TDBCtrlGrid::SetColCount).Def(1);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Color", "Constraints", "Ctl3D"});
  b.Ref<TDataSource>("DataSource", &TDBCtrlGrid::DataSource, &TDBCtrlGrid::SetDataSource);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Enabled", "Font", "Hint"});
  b.Enum("Orientation", kDgOrientation, &TDBCtrlGrid::Orientation, &TDBCtrlGrid::SetOrientation).Def(goVertical);
  b.Enum("PanelBorder", kPanelBorder, &TDBCtrlGrid::PanelBorder, &TDBCtrlGrid::SetPanelBorder).Def(gbRaised);
  b.Prop("PanelHeight", TPropKind::Integer, &TDBCtrlGrid::PanelHeight, &TDBCtrlGrid::SetPanelHeight);
  b.Prop("PanelWidth", TPropKind::Integer, &TDBCtrlGrid::PanelWidth, &TDBCtrlGrid::SetPanelWidth);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()},
            {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
  b.Prop("RowCount", TPropKind::Integer, &TDBCtrlGrid::RowCount, &TDBCtrlGrid::SetRowCount).Def(3);
  b.Prop("SelectedColor", TPropKind::Color, &TDBCtrlGrid::SelectedColor, &TDBCtrlGrid::SetSelectedColor)
      .Def(clWindow)
      .Idents = &ColorIdents();
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()},
            {"ShowHint", "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnEnter", "OnExit",
             "OnKeyDown", "OnKeyPress", "OnKeyUp"});
  b.EventProp("OnPaintPanel", &TDBCtrlGrid::OnPaintPanel);
})

TDBCtrlGrid::TDBCtrlGrid(TComponent* owner) : TDBCtrlGrid(owner, new TDBCtrlPanel) {}

TDBCtrlGrid::TDBCtrlGrid(TComponent* owner, TDBCtrlPanel* panel)
    : TWidgetControl<QWidget, TWinControl>(owner),
      link_(std::make_unique<TCtrlGridLink>(this)),
      panel_(panel),
      scroll_(new QScrollBar(Qt::Vertical, this)) {
  panel_->setParent(this);
  panel_->grid_ = this;
  tabStop_ = true;
  ApplyTabStop();
  setFocusPolicy(Qt::StrongFocus);
  panel_->setAutoFillBackground(true);
  // Qt emits actionTriggered for user actions, not for setValue, and at that moment sliderPosition
  // already has the new place while value does not. Positions count from 0 and records from 1, so
  // position 4 asks for record 5.
  QObject::connect(scroll_, &QScrollBar::actionTriggered, static_cast<QWidget*>(this), [this](int) {
    if (!syncing_) RunShowingException([&] { MoveTo(scroll_->sliderPosition() + 1); });
  });
  // With the initial 3 rows of 72 pixels the grid starts 216 high, and 200 plus the scroll bar
  // wide.
  SetInitialSize(panelWidth_ + scroll_->sizeHint().width(), panelHeight_ * rowCount_);
  SetSelectedColor(clWindow);
  link_->SetBufferCount(PanelCount());
  Layout();
}

TDBCtrlGrid::~TDBCtrlGrid() {
  // The scroll bar is a child widget and outlives this destructor's body, so its signal is cut off
  // before the grid's members go.
  QObject::disconnect(scroll_, nullptr, static_cast<QWidget*>(this), nullptr);
  // Detached while the panel, scroll bar and pictures are still there, because the link's
  // notifications use them.
  link_->SetDataSource(nullptr);
}

TDataSource* TDBCtrlGrid::DataSource() const { return link_->DataSource(); }

void TDBCtrlGrid::SetDataSource(TDataSource* ds) {
  // Asks to be told when the source is destroyed; Notification then lets go of it.
  if (ds) ds->FreeNotification(this);
  link_->SetDataSource(ds);
  LinkChanged();
}

void TDBCtrlGrid::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  // Going through SetDataSource also runs LinkChanged, which empties the pictures and the scroll
  // range.
  if (op == TOperation::opRemove && c == link_->DataSource()) SetDataSource(nullptr);
}

void TDBCtrlGrid::Loaded() {
  TWinControl::Loaded();
  LinkChanged();
}

void TDBCtrlGrid::SetRowCount(int v) {
  // At least one row, because PanelRect divides by this number.
  rowCount_ = std::max(1, v);
  // The buffer count changes before Layout, which makes the pictures from the records the link
  // buffers.
  link_->SetBufferCount(PanelCount());
  Layout();
}

void TDBCtrlGrid::SetColCount(int v) {
  // At least one column, because PanelRect divides by this number.
  colCount_ = std::max(1, v);
  link_->SetBufferCount(PanelCount());
  Layout();
}

void TDBCtrlGrid::SetPanelWidth(int v) {
  panelWidth_ = std::max(1, v);
  Layout();
}

void TDBCtrlGrid::SetPanelHeight(int v) {
  panelHeight_ = std::max(1, v);
  Layout();
}

void TDBCtrlGrid::SetOrientation(TDBCtrlGridOrientation v) {
  orientation_ = v;
  Layout();
}

void TDBCtrlGrid::SetSelectedColor(TColor v) {
  // This colours the live panel only; the pictures are filled with the grid's own window colour.
  selectedColor_ = v;
  QPalette pal = panel_->palette();
  pal.setColor(QPalette::Window, ColorToQColor(v));
  panel_->setPalette(pal);
}

// The index counts from the first buffered record. Without active data it is 0, so the live panel
// still has a place.
int TDBCtrlGrid::PanelIndex() const { return link_->Active() ? link_->ActiveRecord() : 0; }

void TDBCtrlGrid::SetPanelIndex(int v) {
  if (!link_->Active() || v < 0 || v >= link_->RecordCount()) return;
  // FirstRecNo counts from 1: with 5 in the first panel, panel 2 is record 7.
  MoveTo(link_->FirstRecNo() + v);
}

// A vertical grid fills row by row and a horizontal one column by column. With 3 columns, index 5
// is row 1, column 2 when vertical; with 3 rows it is row 2, column 1 when horizontal.
QRect TDBCtrlGrid::PanelRect(int index) const {
  int row, col;
  if (orientation_ == goVertical) {
    row = index / colCount_;
    col = index % colCount_;
  } else {
    row = index % rowCount_;
    col = index / rowCount_;
  }
  // Right to left, the first column stands at the right.
  const int area = orientation_ == goVertical ? ClientWidth() - scroll_->width() : ClientWidth();
  // A vertical scroll bar standing at the left pushes the panels over by its width.
  const int offset = UseRightToLeftScrollBar() && orientation_ == goVertical ? scroll_->width() : 0;
  int x = col * panelWidth_;
  // Mirrors the column: in an area 600 wide with panels of 200, column 0 lands at 400 and column 2
  // at 0.
  if (UseRightToLeftAlignment()) x = area - x - panelWidth_;
  return QRect(offset + x, row * panelHeight_, panelWidth_, panelHeight_);
}

void TDBCtrlGrid::Layout() {
  // Resized before RefreshPictures, which takes the picture size from the panel.
  panel_->resize(panelWidth_, panelHeight_);
  if (orientation_ == goVertical) {
    // The orientation is set before sizeHint is asked, since the hint depends on it.
    scroll_->setOrientation(Qt::Vertical);
    const int w = scroll_->sizeHint().width();
    scroll_->setGeometry(UseRightToLeftScrollBar() ? 0 : ClientWidth() - w, 0, w, ClientHeight());
  } else {
    scroll_->setOrientation(Qt::Horizontal);
    const int h = scroll_->sizeHint().height();
    scroll_->setGeometry(0, ClientHeight() - h, ClientWidth(), h);
  }
  panel_->move(PanelRect(PanelIndex()).topLeft());
  RefreshPictures();
}

void TDBCtrlGrid::Resized() {
  TWinControl::Resized();
  Layout();
}

std::vector<TFieldLinkHolder*> TDBCtrlGrid::DataControls() const {
  std::vector<TFieldLinkHolder*> out;
  CollectDataControls(this, out);
  return out;
}

// Calls the handlers the controls themselves gave their links. Inside a record scope the fields
// read that scope's record, so the same controls show another record.
void TDBCtrlGrid::ShowRecord(const std::vector<TFieldLinkHolder*>& controls) {
  for (TFieldLinkHolder* h : controls) {
    TFieldDataLink* l = h->DataLink();
    // A control with an edit of its own keeps showing it.
    if (l->OnDataChange && !l->Modified()) l->OnDataChange(l);
  }
}

void TDBCtrlGrid::RefreshPictures() {
  // Control handlers and OnPaintPanel run in the loop below; a call coming back from them must not
  // reset pictures_ while it is being filled.
  if (refreshing_) return;
  refreshing_ = true;
  // Starts with null pictures, so panels beyond the last record, such as the third of three with
  // two records, stay blank.
  pictures_.assign(size_t(PanelCount()), QPixmap());
  TDataSet* ds = link_->Active() ? link_->DataSet() : nullptr;
  if (ds) {
    const std::vector<TFieldLinkHolder*> controls = DataControls();
    const int active = PanelIndex();
    const int first = link_->FirstRecNo() - 1;  // the first panel's view row
    for (int i = 0; i < link_->RecordCount(); ++i) {
      if (i == active) continue;
      {
        // The scope lasts for this block only and ends before the next record is taken.
        TDataSet::TRecordScope scope(ds, RecNoOfViewRow(ds, first + i));
        ShowRecord(controls);
        QPixmap pm(panel_->size());
        pm.fill(palette().color(QPalette::Window));
        // DrawChildren leaves out the panel's own background, so the fill above shows instead of
        // SelectedColor.
        panel_->render(&pm, QPoint(), QRegion(), QWidget::DrawChildren);
        if (OnPaintPanel) {
          QPainter p(&pm);
          OnPaintPanel(this, i);
        }
        pictures_[size_t(i)] = pm;
      }
    }
    // The controls still show the last record rendered, so they are set back to the current one
    // now that no scope is open.
    ShowRecord(controls);
  }
  refreshing_ = false;
  update();
}

// Gives a null pixmap for an index out of range, and for the current panel, which has no picture.
QPixmap TDBCtrlGrid::PanelPicture(int index) const {
  return index >= 0 && index < int(pictures_.size()) ? pictures_[size_t(index)] : QPixmap();
}

void TDBCtrlGrid::LinkChanged() {
  TDataSet* ds = link_->Active() ? link_->DataSet() : nullptr;
  // Keeps the scroll bar's handler from moving the dataset during these updates. It is a counter,
  // so a nested call does not lift the guard early.
  ++syncing_;
  const int n = ds ? ViewRowCount(ds) : 0;
  // Ten records give positions 0 to 9; none gives 0 to 0.
  scroll_->setRange(0, std::max(0, n - 1));
  scroll_->setPageStep(PanelCount());
  scroll_->setValue(ds ? std::max(0, CurrentViewRow(ds)) : 0);
  --syncing_;
  // Designed, the panel shows its controls without data.
  panel_->setVisible((ds && n > 0) || HasState(csDesigning));
  panel_->move(PanelRect(PanelIndex()).topLeft());
  RefreshPictures();
}

void TDBCtrlGrid::MoveTo(int recNo) {
  TDataSet* ds = link_->Active() ? link_->DataSet() : nullptr;
  if (!ds) return;
  // With 10 records a request for 13 becomes 10. The inner max keeps the upper bound at 1 for an
  // empty dataset, as std::clamp needs bounds in order.
  recNo = std::clamp(recNo, 1, std::max(1, ds->RecordCount()));
  // When the move fails, LinkChanged puts the scroll bar back on the record that is still current.
  if (!RunShowingException([&] {
        ds->CheckBrowseMode();
        ds->SetRecNo(recNo);
      }))
    LinkChanged();
}

void TDBCtrlGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ColorToQColor(color_));
  const int active = PanelIndex();
  for (int i = 0; i < int(pictures_.size()); ++i)
    if (i != active && !pictures_[size_t(i)].isNull()) p.drawPixmap(PanelRect(i).topLeft(), pictures_[size_t(i)]);
  if (panelBorder_ == gbNone) return;
  // Edges are drawn for panels without a record too. The live panel is a child widget and paints
  // over its own place.
  for (int i = 0; i < PanelCount(); ++i) {
    const QRect r = PanelRect(i).adjusted(0, 0, -1, -1);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
}

void TDBCtrlGrid::SetPanelBorder(TDBCtrlGridBorder v) {
  // Only a repaint is needed, since the border is no part of the pictures or the layout.
  if (panelBorder_ == v) return;
  panelBorder_ = v;
  update();
}

void TDBCtrlGrid::mousePressEvent(QMouseEvent* e) {
  if (WidgetMousePress(e)) return;
  setFocus(Qt::MouseFocusReason);
  // Only buffered records are tried, so a click on a blank panel just takes the focus.
  for (int i = 0; i < link_->RecordCount(); ++i)
    if (i != PanelIndex() && PanelRect(i).contains(e->position().toPoint())) {
      SetPanelIndex(i);
      // The move can change which records the panels hold, so the loop must not go on.
      return;
    }
}

void TDBCtrlGrid::keyPressEvent(QKeyEvent* e) {
  QString replacement;
  if (WidgetKeyPress(e, replacement) == 1) return;
  TDataSet* ds = link_->Active() ? link_->DataSet() : nullptr;
  if (!ds) return;
  const int step = orientation_ == goVertical ? colCount_ : rowCount_;
  // The view row counts from 0, record numbers from 1.
  const int rec = CurrentViewRow(ds) + 1;
  switch (e->key()) {
    case Qt::Key_Down:
      // In a vertical grid of 3 columns, Down goes from record 2 to record 5, the panel below.
      MoveTo(rec + (orientation_ == goVertical ? step : 1));
      break;
    case Qt::Key_Up:
      MoveTo(rec - (orientation_ == goVertical ? step : 1));
      break;
    case Qt::Key_PageDown:
      // May ask for a record past the end; MoveTo limits it.
      MoveTo(rec + PanelCount());
      break;
    case Qt::Key_PageUp:
      MoveTo(rec - PanelCount());
      break;
    case Qt::Key_Home:
      MoveTo(1);
      break;
    case Qt::Key_End:
      MoveTo(ds->RecordCount());
      break;
    case Qt::Key_Insert:
      if (allowInsert_) RunShowingException([&] { ds->Insert(); });
      break;
    case Qt::Key_Delete:
      // Deleting needs Ctrl; a plain Delete is accepted without doing anything.
      if (allowDelete_ && (e->modifiers() & Qt::ControlModifier) && !ds->IsEmpty())
        RunShowingException([&] { ds->Delete(); });
      break;
    case Qt::Key_Escape:
      RunShowingException([&] { ds->Cancel(); });
      break;
    default:
      QWidget::keyPressEvent(e);
      // Returns without the accept below, so an unused key can go on to the parent widget.
      return;
  }
  e->accept();
}
