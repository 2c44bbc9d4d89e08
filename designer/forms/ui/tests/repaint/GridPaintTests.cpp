// The grid dots of a design form painted a part at a time: a part shows
// exactly the dots the whole form shows there, on either reading order and
// at places that cut through the grid's rows and columns.
#include "designer/forms/ui/tests/DesignerHost.h"

#include <QImage>
#include <QRegion>

namespace {

QImage Rendered(QWidget* w, const QRegion& part) {
  QImage img(w->size(), QImage::Format_ARGB32);
  img.fill(Qt::magenta);
  // The part's top left goes where it stands in the whole.
  w->render(&img, part.boundingRect().topLeft(), part);
  return img;
}

}  // namespace

TEST(DesignerGridPaint, APartShowsTheDotsTheWholeFormShowsThere) {
  const struct {
    TBiDiMode bidi;
    QRect part;
  } cases[] = {
      {bdRightToLeft, QRect(13, 9, 37, 21)},     // between the dots on every side
      {bdRightToLeft, QRect(464, 200, 16, 40)},  // the column at the right edge
      {bdRightToLeft, QRect(0, 0, 1, 1)},        // no dot at all
      {bdLeftToRight, QRect(8, 8, 1, 9)},        // one column, two rows, edges included
      {bdLeftToRight, QRect(301, 117, 50, 63)},
  };
  for (const auto& c : cases) {
    DesignerHost h(c.bidi);
    h.form()->SetClientWidth(480);
    h.form()->SetClientHeight(240);
    QApplication::processEvents();
    QWidget* w = h.form()->Widget();
    const QImage whole = Rendered(w, QRegion(w->rect()));
    const QImage part = Rendered(w, QRegion(c.part));
    int dots = 0;
    for (int y = c.part.top(); y <= c.part.bottom(); ++y)
      for (int x = c.part.left(); x <= c.part.right(); ++x) {
        ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y)) << c.bidi << " at " << x << "," << y;
        if (whole.pixelColor(x, y) == ColorToQColor(clWindowText))
          ++dots;
      }
    // The whole form has its dots where the cases expect them.
    if (c.part == QRect(0, 0, 1, 1)) {
      EXPECT_EQ(dots, 0);
    } else if (c.part == QRect(8, 8, 1, 9)) {
      EXPECT_EQ(dots, 2);
    } else {
      EXPECT_GT(dots, 0);
    }
    // Outside the part nothing was painted.
    EXPECT_EQ(part.pixelColor(c.part.right() + 1 < w->width() ? c.part.right() + 1 : c.part.left() - 1, c.part.top()),
              QColor(Qt::magenta));
  }
}
