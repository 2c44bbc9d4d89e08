/*
 * Draws the map with its marker and turns mouse input into changes of centre, zoom and marker. All
 * positions go through PlaceOf and PointAt, which measure in world pixels from the centre of the
 * widget at the current zoom. Painting drives the loading: paintEvent asks the model for the
 * visible tiles, and a remote tile that arrives calls update(), which paints again. Setters only
 * store and repaint, while a marker moved by the user is also reported through OnMarkerChange.
 */
#include "platform/map/MapView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
const TClassInfo& C() { return TControl::PropertyPool(); }
const TClassInfo& W() { return TWinControl::PropertyPool(); }

// The marker: a pin whose tip is the point, its head above it.
constexpr double PinHeadRise = 24, PinHeadRadius = 9, PinGrip = 13;

// The left edge meets the head at (-0.8, 0.6) of the radius, which is about 217° in Qt's
// counter-clockwise angles. Sweeping 254° clockwise over the top ends at -37°, the mirrored spot
// on the right, and closing the path leads back to the tip.
void drawPin(QPainter& p, const QPointF& tip) {
  const QPointF head = tip - QPointF(0, PinHeadRise);
  QPainterPath pin;
  pin.moveTo(tip);
  pin.lineTo(head + QPointF(-PinHeadRadius * 0.8, PinHeadRadius * 0.6));
  pin.arcTo(QRectF(head.x() - PinHeadRadius, head.y() - PinHeadRadius, 2 * PinHeadRadius, 2 * PinHeadRadius), 217,
            -254);
  pin.closeSubpath();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 20, 20), 1.5));
  p.setBrush(QColor(220, 50, 40));
  p.drawPath(pin);
  p.setBrush(QColor(120, 20, 20));
  p.drawEllipse(head, 3.0, 3.0);
}

}  // namespace

VIVUR_DEFINE_CLASS(TMapView, TWinControl, CreatableFactory<TMapView>(), [](TClassBuilder<TMapView>& b) {
  b.Publish({&C(), &W()}, {"Align", "Anchors", "Enabled", "Hint", "ShowHint", "TabOrder", "TabStop", "Visible"});
})

TMapView::TMapView(TComponent* owner) : TWidgetControl<QWidget, TWinControl>(owner) {
  SetInitialSize(400, 300);
  // Map directions are those of the earth, whatever the reading direction.
  setLayoutDirection(Qt::LeftToRight);
  setMouseTracking(false);
}

TMapView::~TMapView() = default;

void TMapView::SetTileSource(const TMapTileSource& source) {
  // Replacing the model drops the old one with its tiles and counters; answers still on their way
  // to it are ignored.
  tiles_ = std::make_unique<TMapTileModel>(source);
  tiles_->OnChange = [this] { update(); };
  update();
}

void TMapView::SetCenter(const TGeoPoint& p) {
  center_ = {std::clamp(p.Lat, -MapMaxLat, MapMaxLat), p.Lon};
  update();
}

void TMapView::SetZoom(int zoom) {
  zoom_ = std::clamp(zoom, MapMinZoom, MapMaxZoom);
  update();
}

void TMapView::SetMarker(const TGeoPoint& p, bool visible) {
  marker_ = p;
  markerVisible_ = visible;
  update();
}

QPointF TMapView::PlaceOf(const TGeoPoint& p) const {
  // The centre falls on the middle of the widget: (200, 150) at 400 by 300.
  return GeoToWorld(p, zoom_) - GeoToWorld(center_, zoom_) + QPointF(width() / 2.0, height() / 2.0);
}

TGeoPoint TMapView::PointAt(const QPointF& place) const {
  return WorldToGeo(GeoToWorld(center_, zoom_) + place - QPointF(width() / 2.0, height() / 2.0), zoom_);
}

QPointF TMapView::MarkerHandle() const { return PlaceOf(marker_) - QPointF(0, PinHeadRise); }

void TMapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(232, 230, 226));
  if (tiles_ && tiles_->Source().IsValid()) {
    const QPointF origin = GeoToWorld(center_, zoom_) - QPointF(width() / 2.0, height() / 2.0);
    // floor, not a plain cast, which rounds towards zero: an origin 10 pixels west of the world
    // must begin at column -1, not 0. Tile wraps such columns and gives a null image for rows
    // outside the world.
    const int x0 = int(std::floor(origin.x() / MapTileSize)), y0 = int(std::floor(origin.y() / MapTileSize));
    const int x1 = int(std::floor((origin.x() + width()) / MapTileSize));
    const int y1 = int(std::floor((origin.y() + height()) / MapTileSize));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const QImage tile = tiles_->Tile(zoom_, x, y);
        if (!tile.isNull())
          p.drawImage(QRectF(x * MapTileSize - origin.x(), y * MapTileSize - origin.y(), MapTileSize, MapTileSize),
                      tile);
      }
  }
  // Asked after the loop, in which folder tiles may already have failed during this same paint.
  // The refill covers what was drawn.
  if (MapUnavailable()) {
    p.fillRect(rect(), QColor(232, 230, 226));
    p.setPen(Qt::black);
    QTextOption o(Qt::AlignCenter);
    o.setWrapMode(QTextOption::WordWrap);
    o.setTextDirection(Qt::RightToLeft);
    p.drawText(QRectF(rect()).adjusted(20, 20, -20, -20), NoMapText, o);
    return;
  }
  if (markerVisible_)
    drawPin(p, PlaceOf(marker_));
}

void TMapView::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && !MapUnavailable()) {
    const QPointF pos = e->position();
    // The marker is tried before the map. The grip of 13 pixels is wider than the head's radius of
    // 9, which makes it easier to catch.
    if (markerVisible_ && QLineF(pos, MarkerHandle()).length() <= PinGrip) {
      drag_ = TDrag::Marker;
      // Keeps the distance from mouse to tip, so the pin doesn't jump when grabbed: taken at the
      // centre of its head, the offset is (0, 24).
      dragOffset_ = PlaceOf(marker_) - pos;
    } else {
      drag_ = TDrag::Map;
      dragFrom_ = pos;
    }
  }
  TWidgetControl<QWidget, TWinControl>::mousePressEvent(e);
}

void TMapView::mouseMoveEvent(QMouseEvent* e) {
  const QPointF pos = e->position();
  if (drag_ == TDrag::Marker) {
    marker_ = PointAt(pos + dragOffset_);
    update();
  } else if (drag_ == TDrag::Map) {
    // The centre moves against the mouse: 10 pixels to the right take it 10 pixels west. As it has
    // moved already, the next step must be measured from the current position.
    center_ = WorldToGeo(GeoToWorld(center_, zoom_) - (pos - dragFrom_), zoom_);
    dragFrom_ = pos;
    update();
  }
  TWidgetControl<QWidget, TWinControl>::mouseMoveEvent(e);
}

void TMapView::mouseReleaseEvent(QMouseEvent* e) {
  const TDrag was = drag_;
  drag_ = TDrag::None;
  // Reported once, on release, even if the mouse didn't move in between.
  if (was == TDrag::Marker)
    markerChanged();
  TWidgetControl<QWidget, TWinControl>::mouseReleaseEvent(e);
}

void TMapView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && !MapUnavailable()) {
    // The release that follows a double click then finds no drag and doesn't report the marker a
    // second time.
    drag_ = TDrag::None;
    SetMarker(PointAt(e->position()), true);
    markerChanged();
  }
  TWidgetControl<QWidget, TWinControl>::mouseDoubleClickEvent(e);
}

void TMapView::wheelEvent(QWheelEvent* e) {
  const int steps = e->angleDelta().y() / 120;
  const int zoom = std::clamp(zoom_ + steps, MapMinZoom, MapMaxZoom);
  if (steps == 0 || zoom == zoom_ || MapUnavailable())
    return;
  // The point under the mouse stays where it is.
  const QPointF pos = e->position();
  // Must be taken at the old zoom, before zoom_ changes. With the mouse 100 pixels right of the
  // middle, the new centre lies 100 pixels west of this point at the new zoom.
  const TGeoPoint under = PointAt(pos);
  zoom_ = zoom;
  center_ = WorldToGeo(GeoToWorld(under, zoom_) - (pos - QPointF(width() / 2.0, height() / 2.0)), zoom_);
  update();
  e->accept();
}

// Called for mouse actions only; SetMarker by itself doesn't notify, so a handler may call it
// without being called again.
void TMapView::markerChanged() {
  update();
  if (OnMarkerChange)
    OnMarkerChange(this);
}
