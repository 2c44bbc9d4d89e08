/*
 * Sends mouse and wheel events to a real TMapView and checks the state it reports and the pixels
 * it paints. Each test builds a ViewFixture, a 600 by 400 control whose centre point shows at
 * (300, 200). Expected points are read with PointAt before the input, which may move the map.
 */
#include "platform/map/MapView.h"
#include "platform/map/tests/MapTestKit.h"
#include "platform/testkit/TestEnv.h"

#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using namespace maptest;

const TGeoPoint Shiraz{29.61, 52.53};

struct ViewFixture {
  // Has no owner, so the destructor must free it.
  TMapView* view = Create<TMapView>(nullptr);
  int changes = 0;
  explicit ViewFixture(const QString& source) {
    view->resize(600, 400);
    view->NoMapText = QStringLiteral("no map");
    view->SetTileSource(TMapTileSource::Parse(source));
    view->SetCenter(Shiraz);
    view->OnMarkerChange = [this](TObject*) { ++changes; };
  }
  ~ViewFixture() { view->Free(); }
  // Paints the control into an image without showing it; painting is also what asks for the tiles.
  QImage shot() { return view->grab().toImage(); }
};

QString tileFolder() {
  // Written on first use and then shared by the tests. Radius 2 leaves at least 512 pixels of
  // tiles on each side of the point, more than the 300 the view reaches.
  static const QString dir = [] {
    const QString d = testkit::tempDir() + QStringLiteral("/viewtiles");
    WriteTilesAround(d, Shiraz, 16, 2);
    WriteTilesAround(d, Shiraz, 17, 3);
    return d;
  }();
  return dir;
}

// A pixel at zoom 16 is about 2.1e-5 degrees of longitude, so the default tolerance is far below
// one pixel.
void expectNear(const TGeoPoint& a, const TGeoPoint& b, double tolerance = 1e-7) {
  EXPECT_NEAR(a.Lat, b.Lat, tolerance);
  EXPECT_NEAR(a.Lon, b.Lon, tolerance);
}

TEST(MapView, DrawsTheTilesUnderTheCentre) {
  ViewFixture f(tileFolder());
  const QImage img = f.shot();
  const QPointF w = GeoToWorld(Shiraz, 16);
  EXPECT_EQ(img.pixelColor(300, 200), TileColor(int(w.x()) / MapTileSize, int(w.y()) / MapTileSize));
  EXPECT_FALSE(f.view->MapUnavailable());
  expectNear(f.view->PointAt(QPointF(300, 200)), Shiraz);
}

TEST(MapView, DoubleClickPutsTheMarkerWithoutZooming) {
  ViewFixture f(tileFolder());
  f.shot();
  EXPECT_FALSE(f.view->MarkerVisible());
  const TGeoPoint under = f.view->PointAt(QPointF(400, 150));
  DoubleClick(f.view, QPointF(400, 150));
  EXPECT_TRUE(f.view->MarkerVisible());
  expectNear(f.view->Marker(), under);
  EXPECT_EQ(f.view->Zoom(), 16);
  expectNear(f.view->Center(), Shiraz);
  EXPECT_EQ(f.changes, 1);
  // The pin's head is drawn above the point.
  const QImage img = f.shot();
  const QPointF head = f.view->MarkerHandle();
  EXPECT_EQ(img.pixelColor(head.toPoint() + QPoint(5, 0)), QColor(220, 50, 40));
}

TEST(MapView, DraggingMovesTheMarkerOrTheMap) {
  ViewFixture f(tileFolder());
  f.view->SetMarker(Shiraz, true);
  const QPointF handle = f.view->MarkerHandle();
  // The drag holds the marker's head, not its point, so the target is not where the mouse ends:
  // the point at (300, 200) moves by the same offset, to (360, 160).
  const TGeoPoint target = f.view->PointAt(QPointF(300, 200) + QPointF(60, -40));
  Drag(f.view, handle, handle + QPointF(60, -40));
  expectNear(f.view->Marker(), target);
  expectNear(f.view->Center(), Shiraz);
  EXPECT_EQ(f.changes, 1);

  // Away from the marker a drag pans: the point that was under the mouse
  // follows it, and the marker stays on its point.
  const TGeoPoint grabbed = f.view->PointAt(QPointF(100, 300));
  Drag(f.view, QPointF(100, 300), QPointF(180, 250));
  expectNear(f.view->PointAt(QPointF(180, 250)), grabbed);
  expectNear(f.view->Marker(), target);
  EXPECT_EQ(f.changes, 1);
}

TEST(MapView, WheelZoomsAboutTheMouse) {
  ViewFixture f(tileFolder());
  // Off the centre, since zooming about the centre would then shift the point under the mouse.
  const QPointF at(450, 120);
  const TGeoPoint under = f.view->PointAt(at);
  QWheelEvent in(at, f.view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(f.view, &in);
  EXPECT_EQ(f.view->Zoom(), 17);
  expectNear(f.view->PointAt(at), under, 1e-6);
  f.view->SetZoom(40);
  EXPECT_EQ(f.view->Zoom(), MapMaxZoom);
}

TEST(MapView, WithoutTilesItSaysSoAndTakesNoClick) {
  for (const QString& source : {QString(), testkit::tempDir() + QStringLiteral("/empty")}) {
    ViewFixture f(source);
    // Must come before the checks: the folder without tiles counts as unavailable only once the
    // tiles asked for in painting have failed.
    const QImage img = f.shot();
    EXPECT_TRUE(f.view->MapUnavailable()) << source.toStdString();
    DoubleClick(f.view, QPointF(300, 200));
    EXPECT_FALSE(f.view->MarkerVisible());
    EXPECT_EQ(f.changes, 0);
    // The whole control is the plain background but for the text.
    EXPECT_EQ(img.pixelColor(5, 5), QColor(232, 230, 226));
  }
}

}  // namespace
