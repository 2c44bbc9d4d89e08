// A string grid that draws its cells itself paints on the grid's canvas.
#include "platform/ui/ComCtrls.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

namespace {

class TOwnDrawGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  int Drawn = 0, OnCanvas = 0;

 protected:
  bool DrawOwnCell(QPainter* p, int, int, const QRect& rect, TGridDrawState) override {
    ++Drawn;
    if (Canvas() == p) ++OnCanvas;
    p->fillRect(rect, Qt::red);
    return true;
  }
};

}  // namespace

TEST(GridCanvas, ADescendantsOwnDrawingHasTheCanvas) {
  auto* grid = Create<TOwnDrawGrid>(nullptr);
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->setFixedSize(200, 100);
  const QImage shot = grid->grab().toImage();
  EXPECT_GT(grid->Drawn, 0);
  EXPECT_EQ(grid->OnCanvas, grid->Drawn);
  EXPECT_EQ(grid->Canvas(), nullptr);  // only while a cell is drawn
  EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::red));
  grid->Free();
}
