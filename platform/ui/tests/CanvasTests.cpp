/*
 * Draws through a canvas into a small white image and checks single pixels, which pins down the
 * edges a drawing call includes or leaves out. The image, painter and canvas are tied together in
 * one helper: the painter opens on the image, the canvas borrows the painter, and painting has to
 * end before the picture is read. The tests of defaults and of the font size need no image.
 */
#include "platform/ui/Graphics.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// A white image with a canvas on it.
struct Surface {
  // Members are destroyed in reverse order, so the canvas goes before its painter and the painter
  // before the image it paints on.
  QImage image{60, 40, QImage::Format_RGB32};
  QPainter painter;
  TCanvas canvas;
  Surface() {
    image.fill(Qt::white);
    painter.begin(&image);
    canvas.SetHandle(&painter);
  }
  QImage done() {
    // Nothing can be drawn through the canvas after this; the painter is closed.
    painter.end();
    return image;
  }
};

bool black(const QImage& img, int x, int y) { return img.pixelColor(x, y) == QColor(Qt::black); }

TEST(Canvas, PenAndBrushDefaults) {
  TPen pen;
  EXPECT_EQ(pen.Color(), clBlack);
  EXPECT_EQ(pen.Mode(), pmCopy);
  EXPECT_EQ(pen.Style(), psSolid);
  EXPECT_EQ(pen.Width(), 1);
  TBrush brush;
  EXPECT_EQ(brush.Color(), clWhite);
  EXPECT_EQ(brush.Style(), bsSolid);
  // Compares addresses: the property has to use the very enum description that PenStyleInfo
  // returns.
  EXPECT_EQ(TPen::StaticClassInfo().FindProp(QStringLiteral("Style"))->Enum, &PenStyleInfo());
  TCanvas c;
  EXPECT_FALSE(c.HandleAllocated());
  // A canvas without a painter raises instead of ignoring the call.
  EXPECT_THROW(c.LineTo(1, 1), EInvalidOperation);
}

TEST(Canvas, RectangleAndLinesLeaveOutTheirEndEdges) {
  Surface s;
  s.canvas.Brush()->SetStyle(bsClear);
  // The right and bottom bounds are exclusive: 10 to 20 sets pixels 10 to 19. The lines below
  // likewise stop one short, so 30 to 40 ends at 39. The clear brush leaves (15, 15) white.
  s.canvas.Rectangle(10, 10, 20, 20);
  s.canvas.MoveTo(30, 5);
  s.canvas.LineTo(40, 5);
  s.canvas.MoveTo(50, 10);
  s.canvas.LineTo(50, 20);
  const QImage img = s.done();
  const struct {
    int x, y;
    bool set;
  } cases[] = {
      {10, 10, true},  {19, 10, true},  {20, 10, false}, {19, 19, true}, {19, 20, false}, {15, 15, false},
      {30, 5, true},   {39, 5, true},   {40, 5, false},  {50, 10, true}, {50, 19, true},  {50, 20, false},
  };
  for (const auto& c : cases) EXPECT_EQ(black(img, c.x, c.y), c.set) << c.x << "," << c.y;
}

TEST(Canvas, FillRectAndFrameRectUseTheBrush) {
  Surface s;
  s.canvas.Brush()->SetColor(clRed);
  s.canvas.FillRect(QRect(0, 0, 10, 10));
  s.canvas.Brush()->SetColor(clBlue);
  // The frame is drawn in the brush's colour along the inside of the rectangle, which covers x 20
  // to 29 and y 0 to 9; (25, 5) stays white.
  s.canvas.FrameRect(QRect(20, 0, 10, 10));
  s.canvas.Brush()->SetStyle(bsClear);
  s.canvas.FillRect(QRect(40, 0, 10, 10));
  const QImage img = s.done();
  EXPECT_EQ(img.pixelColor(9, 9), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(10, 10), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(29, 9), QColor(Qt::blue));
  EXPECT_EQ(img.pixelColor(25, 5), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(45, 5), QColor(Qt::white));
}

TEST(Canvas, TextOutRightToLeftStartsAtItsLeftEdge) {
  for (int flags : {0, ETO_RTLREADING}) {
    Surface s;
    s.canvas.TextFlags = flags;
    s.canvas.Brush()->SetStyle(bsClear);
    s.canvas.Font()->SetName(QStringLiteral("DejaVu Sans"));
    const QString text = QStringLiteral("سلام 12");
    const int w = s.canvas.TextWidth(text);
    s.canvas.TextOut(5, 5, text);
    // The pen moves right by the text's width even though the text reads right to left.
    EXPECT_EQ(s.canvas.PenPos(), QPoint(5 + w, 5));
    const QImage img = s.done();
    int minX = img.width(), maxX = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) != QColor(Qt::white)) minX = std::min(minX, x), maxX = std::max(maxX, x);
    EXPECT_GE(minX, 5) << flags;
    // The glyph's own side gap may push the first ink a few pixels in from 5.
    EXPECT_LE(minX, 8) << flags;
    EXPECT_LE(maxX, 5 + w) << flags;
  }
}

TEST(Canvas, FontKeepsItsPointSizeOnAnyDevice) {
  TCanvas c;
  c.Font()->SetSize(10);
  // Size 10 is 10 * 96 / 72 = 13.33 pixels, kept as the whole number 13; turned back into points
  // that is 9.75.
  EXPECT_DOUBLE_EQ(c.PainterFont().pointSizeF(), 13 * 72.0 / 96);
}

}  // namespace
