/*
 * Keeps a chart's data, current page and 3-D view, and routes painting, image export and hit
 * testing through the same DrawChartData call, so what is drawn and what is hit follow one layout.
 * Data changes end in Changed and page changes in SetPage; both repaint and then notify. A pointer
 * drag writes into the view stored with the data, so it reaches OnChange like any other edit.
 */
#include "platform/chart/Chart.h"

#include "platform/chart/ChartRender_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
const TClassInfo& C() { return TControl::PropertyPool(); }
const TClassInfo& W() { return TWinControl::PropertyPool(); }
}  // namespace

VIVUR_DEFINE_CLASS(TChart, TWinControl, CreatableFactory<TChart>(), [](TClassBuilder<TChart>& b) {
  b.Publish({&C(), &W()}, {"Align", "Anchors", "Constraints", "Enabled", "Hint", "ParentShowHint", "PopupMenu",
                           "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick"});
})

TChart::TChart(TComponent* owner) : TWidgetControl<QWidget, TWinControl>(owner) {
  SetInitialSize(400, 250);
}

TChart::~TChart() = default;

// OnPageChange fires even if page 1 was already current: the new data may have another page count,
// which a listener showing "page x of y" must pick up.
void TChart::SetData(const TChartData& data) {
  data_ = data;
  page_ = 1;
  Changed();
  if (OnPageChange)
    OnPageChange(this);
}

void TChart::Changed() {
  // An edit can shrink the page count: with page 5 current and 3 pages left, the page becomes 3.
  // OnPageChange is not raised for this correction.
  page_ = std::clamp(page_, 1, PageCount());
  update();
  if (OnChange)
    OnChange(this);
}

void TChart::SetPage(int page) {
  // Clamping comes before the comparison, so asking for page 0 while on page 1 counts as no change
  // and notifies nobody.
  page = std::clamp(page, 1, PageCount());
  if (page == page_)
    return;
  page_ = page;
  update();
  if (OnPageChange)
    OnPageChange(this);
}

void TChart::Draw(QPainter& painter, const QRectF& rect) const {
  TChartDrawOptions o;
  o.Page = page_;
  DrawChartData(data_, painter, rect, o, nullptr);
}

QImage TChart::ToImage(QSize size) const {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  Draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
  return img;
}

TChartPart TChart::PartAt(QPoint pos) const {
  // Laid out afresh: the control may not have been painted at its size yet.
  QImage scratch(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&scratch);
  TChartDrawOptions o;
  o.Page = page_;
  TChartDrawHits h;
  DrawChartData(data_, p, QRectF(rect()), o, &h);
  // The order must match h.Texts, as the index of the rectangle hit picks the part. Texts are
  // tested before the legend and win where they overlap.
  static const TChartPart parts[] = {TChartPart::Title, TChartPart::SubTitle, TChartPart::Foot, TChartPart::SubFoot};
  for (int i = 0; i < 4; ++i)
    if (h.Texts[i].contains(pos))
      return parts[i];
  if (h.Legend.contains(pos))
    return TChartPart::Legend;
  return TChartPart::None;
}

void TChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TChartDrawOptions o;
  o.Page = page_;
  DrawChartData(data_, p, QRectF(rect()), o, nullptr);
}

void TChart::mousePressEvent(QMouseEvent* e) {
  if (mode_ != TChartPointerMode::Normal && e->button() == Qt::LeftButton) {
    dragging_ = true;
    dragStart_ = e->position().toPoint();
    // Each move is worked out from this snapshot and the total distance, not from the previous
    // move, so the halving below loses nothing over a long drag.
    dragView_ = data_.View3D;
    if (mode_ == TChartPointerMode::Rotate && !data_.View3D.Enabled) {
      data_.View3D.Enabled = true;
      dragView_.Enabled = true;
    }
    return;
  }
  TWidgetControl<QWidget, TWinControl>::mousePressEvent(e);
}

void TChart::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) {
    TWidgetControl<QWidget, TWinControl>::mouseMoveEvent(e);
    return;
  }
  const QPoint delta = e->position().toPoint() - dragStart_;
  TChartView3D& v = data_.View3D;
  if (mode_ == TChartPointerMode::Rotate) {
    // Turning leaves the orthogonal view, as the dialog's angles do.
    v.Orthogonal = false;
    // Two pixels change the angle by one: from 345, a drag of 40 pixels to the right gives 325,
    // and one of 200 stops at 270.
    v.Rotation = std::clamp(dragView_.Rotation - delta.x() / 2, 270, 360);
    v.Elevation = std::clamp(dragView_.Elevation - delta.y() / 2, 270, 360);
  } else {
    v.HorizOffset = dragView_.HorizOffset + delta.x();
    v.VertOffset = dragView_.VertOffset + delta.y();
  }
  Changed();
}

void TChart::mouseReleaseEvent(QMouseEvent* e) {
  if (dragging_) {
    dragging_ = false;
    return;
  }
  TWidgetControl<QWidget, TWinControl>::mouseReleaseEvent(e);
}

void TChart::mouseDoubleClickEvent(QMouseEvent* e) {
  const TChartPart part = PartAt(e->position().toPoint());
  if (OnDblClickPart)
    OnDblClickPart(this, part);
  TWidgetControl<QWidget, TWinControl>::mouseDoubleClickEvent(e);
}
