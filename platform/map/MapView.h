// The map control: tiles of a TMapTileModel drawn round a centre point at
// one zoom, with one marker. The wheel zooms about the point under the
// mouse, dragging the map pans it, dragging the marker moves it, and a
// double click puts the marker there and shows it (it does not zoom).
// When the tiles cannot be had (no source, or every tile asked for failed)
// the control shows NoMapText instead.
//
//   auto* v = Create<TMapView>(owner);
//   v->SetTileSource(TMapTileSource::Parse(setting));
//   v->SetCenter({35.7, 51.3});
//   v->OnMarkerChange = [&](TObject*) { text = GeoPointText(v->Marker()); };
#pragma once

#include "platform/map/MapTiles.h"
#include "platform/ui/Controls.h"

#include <QWidget>

class TMapView : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TMapView)
 public:
  explicit TMapView(TComponent* owner);
  ~TMapView() override;

  void SetTileSource(const TMapTileSource& source);
  TMapTileModel* Tiles() const { return tiles_.get(); }
  bool MapUnavailable() const { return !tiles_ || tiles_->Unavailable(); }

  TGeoPoint Center() const { return center_; }
  void SetCenter(const TGeoPoint& p);
  int Zoom() const { return zoom_; }
  // Kept within MapMinZoom and MapMaxZoom.
  void SetZoom(int zoom);

  TGeoPoint Marker() const { return marker_; }
  bool MarkerVisible() const { return markerVisible_; }
  void SetMarker(const TGeoPoint& p, bool visible);

  // Where a point shows in the control, and the point under a place.
  QPointF PlaceOf(const TGeoPoint& p) const;
  TGeoPoint PointAt(const QPointF& place) const;
  // The spot of the marker's head: where a drag of the marker starts.
  QPointF MarkerHandle() const;

  QString NoMapText;
  // The marker was put or dragged by the user.
  TNotifyEvent OnMarkerChange;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  enum class TDrag { None, Map, Marker };
  void markerChanged();
  std::unique_ptr<TMapTileModel> tiles_;
  TGeoPoint center_;
  int zoom_ = 16;
  TGeoPoint marker_;
  bool markerVisible_ = false;
  TDrag drag_ = TDrag::None;
  QPointF dragFrom_;
  QPointF dragOffset_;
};
