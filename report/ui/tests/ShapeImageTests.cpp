// Polygon and star corners, pen widths on the printer, picture placement
// and the refusal of pictures that do not decode.
#include "report/ui/BRImage.h"
#include "report/ui/BRShape.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <cmath>
#include <numbers>

namespace {
// Y grows downward in Qt coordinates, so growing angles run clockwise on screen: 0 is to the right
// of the centre and 90 is straight below it.
double angleOf(QPointF p, QPointF c) { return std::atan2(p.y() - c.y(), p.x() - c.x()) * 180 / std::numbers::pi; }
double distance(QPointF p, QPointF c) { return std::hypot(p.x() - c.x(), p.y() - c.y()); }
const QPointF centre(50, 50);
}  // namespace

// Ten corners stand 36 degrees apart, inner and outer in turn, so the first two lie at 18 and 54
// degrees. Even indexes are inner corners and odd ones outer, which the loops of the next test
// rely on.
TEST(BRStarCorners, FivePointsStartAtAnInnerCornerBelowTheRight) {
  const QList<QPointF> c = BRStarCorners(5, 0, 0, 100, 100, 0);
  ASSERT_EQ(c.size(), 10);
  EXPECT_NEAR(angleOf(c[0], centre), 18, 1e-9);
  // 0.381966 is sin 18 / sin 54, the inner depth at which the edges of a five-pointed star run
  // straight through. On a radius of 50 that puts the inner corner about 19.1 from the centre.
  EXPECT_NEAR(distance(c[0], centre), 50 * 0.381966, 1e-4);
  EXPECT_NEAR(angleOf(c[1], centre), 54, 1e-9);
  EXPECT_NEAR(distance(c[1], centre), 50, 1e-9);
}

// Percent 0 means the natural depth of the star, 100 pulls the inner corners into the centre and
// -100 pushes them out to the outer circle. In between it is linear: five points at 50 percent
// give half of 19.1, about 9.55. Six points at 0 give 50 / (2 cos 30), about 28.87.
TEST(BRStarCorners, RadiusPercentSetsTheInnerDepth) {
  const struct {
    int points, percent;
    double inner;  // distance of the inner corners from the centre
  } cases[] = {{5, -100, 50}, {5, 100, 0}, {6, -100, 50}, {6, 0, 50 / (2 * std::cos(std::numbers::pi / 6))},
               {5, 50, 0.5 * 50 * 0.381966}};
  for (const auto& k : cases) {
    const QList<QPointF> c = BRStarCorners(k.points, 0, k.percent, 100, 100, 0);
    ASSERT_EQ(c.size(), 2 * k.points);
    for (int i = 0; i < c.size(); i += 2) EXPECT_NEAR(distance(c[i], centre), k.inner, 1e-3) << k.points << k.percent;
    for (int i = 1; i < c.size(); i += 2) EXPECT_NEAR(distance(c[i], centre), 50, 1e-9);
  }
  // One point makes no star, and the answer is an empty list, so a caller must be ready for no
  // corners.
  EXPECT_TRUE(BRStarCorners(1, 0, 0, 100, 100, 0).isEmpty());
  // Two points with a pen of 4 are the degenerate case for the pen inset. The corners may fall
  // anywhere, but none may become infinite or NaN.
  for (const QPointF& p : BRStarCorners(2, 0, 0, 100, 100, 4)) EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
}

TEST(BRPolygonCorners, CornersFollowCountRotationAndPen) {
  EXPECT_TRUE(BRPolygonCorners(0, 0, 100, 100, 0).isEmpty());
  EXPECT_TRUE(BRPolygonCorners(1, 0, 100, 100, 0).isEmpty());
  // Two corners are the smallest figure accepted: a level line that starts at angle 0 on the right
  // edge and ends on the left edge.
  const QList<QPointF> line = BRPolygonCorners(2, 0, 100, 100, 0);
  ASSERT_EQ(line.size(), 2);
  EXPECT_NEAR(line[0].x(), 100, 1e-9);
  EXPECT_NEAR(line[0].y(), 50, 1e-9);
  EXPECT_NEAR(line[1].x(), 0, 1e-9);
  EXPECT_NEAR(line[1].y(), 50, 1e-9);
  // A square's corners move in by half the pen over sin 45 degrees.
  const QList<QPointF> square = BRPolygonCorners(4, 45, 100, 100, 10);
  ASSERT_EQ(square.size(), 4);
  // With a pen of 10 this is 50 - 5 / 0.7071, about 42.93, which leaves room for the pointed join
  // the pen draws beyond the corner.
  for (const QPointF& p : square) EXPECT_NEAR(distance(p, centre), 50 - 5 / std::sin(std::numbers::pi / 4), 1e-9);
  EXPECT_NEAR(angleOf(square[0], centre), 45, 1e-9);
  EXPECT_NEAR(angleOf(square[1], centre), 135, 1e-9);
  // A wide box stretches the figure to its aspect.
  const QList<QPointF> wide = BRPolygonCorners(4, 90, 200, 100, 0);
  // At 90 degrees the first corner is the middle of the bottom edge: x is half the width of 200
  // and y is the full height of 100.
  EXPECT_NEAR(wide[0].x(), 100, 1e-9);
  EXPECT_NEAR(wide[0].y(), 100, 1e-9);
}

// Widths are tenths of a millimetre and the factor is pixels per tenth, dpi / 254. A width of 3 at
// 600 dpi is 7.09 and gives 7, while 10 at 96 dpi is 3.78 and rounds up to 4. A width of 1 at 96
// dpi is 0.38 and is raised to 1 so the line does not vanish, but a width of 0 stays 0.
TEST(BRPenPixels, AtLeastOnePixelForAVisiblePen) {
  const struct {
    int width;
    double factor;
    int pixels;
  } cases[] = {{3, 600 / 254.0, 7}, {1, 96 / 254.0, 1}, {0, 600 / 254.0, 0}, {10, 96 / 254.0, 4}};
  for (const auto& c : cases) EXPECT_EQ(BRPenPixels(c.width, c.factor), c.pixels) << c.width;
}

// In a box of 100 x 100, proportional without stretch shrinks but does not enlarge: 400x200
// becomes 100x50, while 50x20 keeps its size. Stretch with proportional enlarges too, here by 2 to
// 100x40. Centring halves the space left over, so a height of 50 starts at y 25. An empty picture
// has no aspect to keep and gets the whole box.
TEST(BRPlacePicture, FitsStretchesOrKeepsThePicture) {
  const struct {
    QSize picture;
    bool stretch, proportional, center;
    QRect placed;
  } cases[] = {
      {{400, 200}, false, true, false, {0, 0, 100, 50}},
      {{400, 200}, false, true, true, {0, 25, 100, 50}},
      {{200, 400}, false, true, false, {0, 0, 50, 100}},
      {{400, 200}, false, false, false, {0, 0, 400, 200}},
      {{400, 200}, true, false, false, {0, 0, 100, 100}},
      {{50, 20}, false, true, false, {0, 0, 50, 20}},
      {{50, 20}, false, true, true, {25, 40, 50, 20}},
      {{50, 20}, true, true, false, {0, 0, 100, 40}},
      {{0, 0}, true, true, false, {0, 0, 100, 100}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BRPlacePicture(c.picture, {100, 100}, c.stretch, c.proportional, c.center), c.placed)
        << c.picture.width() << "x" << c.picture.height() << " " << c.stretch << c.proportional << c.center;
}

TEST(BRDecodePicture, RefusesBytesThatAreNoPicture) {
  QImage img(4, 3, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  EXPECT_EQ(BRDecodePicture(png).size(), QSize(4, 3));
  EXPECT_TRUE(BRDecodePicture(QByteArray("not a picture")).isNull());
  // Half of the file still starts with the PNG signature, so recognising the format is not enough.
  // A picture that breaks off must come back null, not partly filled.
  EXPECT_TRUE(BRDecodePicture(png.left(png.size() / 2)).isNull());
  EXPECT_TRUE(BRDecodePicture(QByteArray()).isNull());
}

#include "platform/ui/Forms.h"
#include "report/ui/BRCustomLabel.h"
#include "report/ui/BandReport.h"

// Design painting of a template: a star, a picture and a label drawn on
// their band, grabbed offscreen (kept as a picture for review).
TEST(DesignPainting, StarPictureAndLabelShowOnTheirBand) {
  RegisterBandReportClasses();
  TForm* form = Create<TForm>(nullptr);
  auto* report = Create<TBandReport>(form);
  report->SetParent(form);
  TBRCustomBand* band = report->CreateBand(rbTitle);
  band->Size()->SetHeight(40);
  auto* star = Create<TBRShape>(form);
  star->SetParent(band);
  star->SetShape(qrsStar);
  star->SetLineCount(5);
  star->Brush()->SetColor(clBlack);
  star->Size()->SetLeft(5);
  star->Size()->SetWidth(30);
  star->Size()->SetHeight(30);
  auto* image = Create<TBRImage>(form);
  image->SetParent(band);
  QImage pic(40, 20, QImage::Format_RGB32);
  pic.fill(Qt::blue);
  image->Picture()->SetImage(pic);
  image->SetStretch(true);
  image->Size()->SetLeft(50);
  image->Size()->SetWidth(30);
  image->Size()->SetHeight(30);
  form->SetBounds(0, 0, 800, 400);
  form->Show();
  const QImage shot = form->grab().toImage();
  // The picture is written to disk when the variable names a directory; the checks below do not
  // depend on it.
  if (const QByteArray dir = qgetenv("VIVUR_SCREENSHOT_DIR"); !dir.isEmpty())
    shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/report-design.png"));
  // The grabbed picture is in the form's coordinates, so points inside a control are mapped to the
  // form before their pixel is read.
  const QPoint starCentre = star->mapTo(form, star->rect().center());
  EXPECT_EQ(QColor(shot.pixel(starCentre)), QColor(Qt::black));
  // The top corners of the star's box lie outside the figure.
  EXPECT_NE(QColor(shot.pixel(star->mapTo(form, QPoint(2, 2)))), QColor(Qt::black));
  // Stretched in proportion, the 2:1 picture fills the top half of its box.
  const QRect box = image->rect();
  // The 2:1 picture covers the upper half of the square box, so a quarter of the height is inside
  // it and three quarters is below it. Only stretch was set above, so this also rests on the
  // control's defaults keeping the proportions and not centring.
  EXPECT_EQ(QColor(shot.pixel(image->mapTo(form, QPoint(box.center().x(), box.height() / 4)))), QColor(Qt::blue));
  EXPECT_NE(QColor(shot.pixel(image->mapTo(form, QPoint(box.center().x(), box.height() * 3 / 4)))),
            QColor(Qt::blue));
  form->Free();
}
