// Table-drawing elements: zoomed painting pixel by pixel, cell filling,
// hit testing, snapping, scaling, moving and resizing inside the box, the
// selection, and the "Orva Drawings" clipboard payload with its limits.
#include "controls/ZDElements.h"
#include "controls/ZfdDrawBox.h"

#include "ZfdFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>

namespace {

// The members are built in this order, and each needs the one before: the painter opens on the
// image and the canvas draws through the painter. Reordering the fields would start the painter on
// an image that does not exist yet.
struct Canvas {
  QImage image;
  QPainter painter;
  TCanvas canvas;
  // The comma expression clears the image to white before the painter opens on it. A new QImage
  // holds undefined pixels, so without the fill every colour count below would be random.
  explicit Canvas(int w = 200, int h = 150)
      : image(w, h, QImage::Format_RGB32), painter((image.fill(Qt::white), &image)), canvas(&painter) {}
  // Ends the painter before handing out the picture, so call it after the last drawing step; the
  // canvas has no active painter to draw with afterwards.
  QImage Done() {
    painter.end();
    return image;
  }
};

// The pixels of one colour, as a bounding box and a count.
struct Pixels {
  // Stays empty while no pixel matches. Its corners are inclusive, as usual with QRect: right() is
  // the last column that was hit, not one past it.
  QRect box;
  int count = 0;
};
Pixels Find(const QImage& img, QRgb rgb) {
  Pixels p;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) {
        p.box |= QRect(x, y, 1, 1);
        ++p.count;
      }
  return p;
}

// Sets the fields directly and goes round AddElement, so points are not put in order and the box
// defaults are not applied. Callers pass left before right and top before bottom themselves.
TBaseZDElement* Line(TZDElements& els, TZDShape s, int l, int t, int r, int b, int width) {
  auto* e = static_cast<TBaseZDElement*>(els.Add());
  e->Shape = s;
  e->Left = l, e->Top = t, e->Right = r, e->Bottom = b;
  e->PenWidth = width;
  return e;
}

// The draw box is created without an owner, so the destructor has to free it. The control classes
// are registered first, before Create is asked for one.
struct Box {
  TZfdDrawBox* box;
  Box(int w = 200, int h = 150) {
    RegisterZfdControls();
    box = Create<TZfdDrawBox>(nullptr);
    box->SetBounds(0, 0, w, h);
  }
  ~Box() { box->Free(); }
  TZDElements* els() const { return box->DrawElements(); }
};

}  // namespace

TEST(ZDElements, TopLineOfWidthTwoAtZoom150CoversRows60To62FromX24To143) {
  TZDElements els;
  Line(els, zdsTop, 16, 40, 96, 40, 2);
  Canvas c;
  els.Items(0)->PaintZoomed(&c.canvas, 150);
  const Pixels black = Find(c.Done(), 0x000000);
  // At 150 percent the left end 16 becomes 24 and the right end 96 becomes 144, which is
  // exclusive, so 143 is the last column. Row 40 becomes 60, and the width of 2 grows to 3 rows,
  // 60 to 62.
  EXPECT_EQ(black.box, QRect(QPoint(24, 60), QPoint(143, 62)));
  EXPECT_EQ(black.count, 120 * 3);
}

TEST(ZDElements, LinesGrowToTheSideTheirNameSays) {
  // Left and top lines start on their coordinate and grow to larger values; right and bottom lines
  // end just before it. A right line at x = 20 with width 3 therefore covers columns 17 to 19.
  // Along its length, the end coordinate is not painted: 10 to 50 gives rows 10 to 49.
  struct Case {
    TZDShape shape;
    int l, t, r, b, width;
    QRect expected;
  } cases[] = {
      {zdsLeft, 20, 10, 20, 50, 3, QRect(QPoint(20, 10), QPoint(22, 49))},
      {zdsRight, 20, 10, 20, 50, 3, QRect(QPoint(17, 10), QPoint(19, 49))},
      {zdsTop, 10, 30, 60, 30, 2, QRect(QPoint(10, 30), QPoint(59, 31))},
      {zdsBottom, 10, 30, 60, 30, 2, QRect(QPoint(10, 28), QPoint(59, 29))},
  };
  for (const Case& k : cases) {
    TZDElements els;
    Line(els, k.shape, k.l, k.t, k.r, k.b, k.width);
    Canvas c;
    els.Items(0)->PaintZoomed(&c.canvas, 100);
    EXPECT_EQ(Find(c.Done(), 0).box, k.expected) << k.shape;
    // BoundsRect has to agree with the painted pixels at 100 percent, pen width included.
    EXPECT_EQ(els.Items(0)->BoundsRect(), k.expected) << k.shape;
  }
}

TEST(ZDElements, FillingACellAddsAnEdgelessBoxThatCoversExactlyTheFreePixels) {
  Box b;
  TZDElements& els = *b.els();
  // The four lines have different widths and sides on purpose, so that each delta of the new cell
  // box can be told apart.
  Line(els, zdsTop, 16, 40, 96, 40, 2);
  Line(els, zdsBottom, 16, 80, 96, 80, 1);
  Line(els, zdsLeft, 16, 40, 16, 80, 1);
  Line(els, zdsRight, 96, 40, 96, 80, 1);
  TBaseZDElement* cell = els.AddCellBox(50, 60, clRed, bsClear);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(els.Count(), 5);
  EXPECT_EQ(cell->BoxEdges, 0u);
  EXPECT_EQ(cell->BrushStyle, bsSolid);  // clear becomes solid
  EXPECT_EQ(QRect(QPoint(cell->Left, cell->Top), QPoint(cell->Right, cell->Bottom)), QRect(QPoint(16, 40), QPoint(96, 80)));
  // Each delta steps over the pixels its line takes inside the cell. The top line covers rows 40
  // and 41, hence 2; the right line at 96 covers column 95, hence -1.
  EXPECT_EQ((std::array<int, 4>{cell->LeftDelta, cell->TopDelta, cell->RightDelta, cell->BottomDelta}),
            (std::array<int, 4>{1, 2, -1, -1}));
  Canvas c;
  els.PaintAll(&c.canvas, 100);
  const QImage img = c.Done();
  const Pixels red = Find(img, 0xFF0000);
  // Columns 17 to 94 and rows 42 to 78 are what the lines leave free: 78 by 37 pixels. The exact
  // count also shows there are no holes in the fill.
  EXPECT_EQ(red.box, QRect(QPoint(17, 42), QPoint(94, 78)));
  EXPECT_EQ(red.count, 78 * 37);
  // The lines are still whole around it.
  for (QPoint p : {QPoint(50, 40), QPoint(50, 41), QPoint(50, 79), QPoint(16, 60), QPoint(95, 60)})
    EXPECT_EQ(img.pixel(p) & 0xFFFFFF, 0u) << p.x() << "," << p.y();
  // Filling the same cell again recolours it instead of adding a box.
  EXPECT_EQ(els.AddCellBox(50, 60, clBlue, bsSolid), cell);
  EXPECT_EQ(els.Count(), 5);
  EXPECT_EQ(cell->BrushColor, clBlue);
}

// With the right and bottom lines absent the point is not enclosed. The caller gets null, and the
// unchanged count shows that no half-made element stays behind.
TEST(ZDElements, ACellWithAnOpenSideGetsNoBox) {
  Box b;
  Line(*b.els(), zdsTop, 16, 40, 96, 40, 1);
  Line(*b.els(), zdsLeft, 16, 40, 16, 80, 1);
  EXPECT_EQ(b.els()->AddCellBox(50, 60, clRed, bsSolid), nullptr);
  EXPECT_EQ(b.els()->Count(), 2);
}

TEST(ZDElements, ABoxIsHitNearItsOutlineOnly) {
  TZDElements els;
  auto* box = Line(els, zdsBox, 20, 20, 100, 80, 1);
  // The tolerance is two pixels from the box's coordinates on either side of the outline. For the
  // left side at 20, x = 22 hits and 23 misses; for the bottom at 80, y = 82 hits and 83 misses.
  struct Case {
    int x, y;
    bool hit;
  } cases[] = {{60, 50, false}, {20, 50, true}, {22, 50, true}, {23, 50, false}, {101, 50, true},
               {60, 18, true},  {60, 82, true}, {60, 83, false}, {10, 50, false}};
  for (const Case& k : cases) EXPECT_EQ(box->HitTest(k.x, k.y), k.hit) << k.x << "," << k.y;
  EXPECT_EQ(els.ElementAt(60, 50), nullptr);
  auto* line = Line(els, zdsTop, 20, 50, 100, 50, 1);
  // Row 51 is one off the line but 29 or more from the box's top and bottom, so the line is the
  // sole candidate. The next point lies on both elements.
  EXPECT_EQ(els.ElementAt(60, 51), line);
  EXPECT_EQ(els.ElementAt(20, 50), line);  // the last element wins
}

TEST(ZDElements, SnappingRoundsToTheNearestGridPointInsideTheBox) {
  Box b(100, 60);
  // The grid step is 8 and a tie goes up, so 4 gives 8 and 12 gives 16. The upper limit is the
  // last pixel, not a grid point: 200 gives 99 in the 100 wide box and 59 in the 60 high one.
  struct Case {
    int in, x, y;
  } cases[] = {{12, 16, 16}, {11, 8, 8}, {-5, 0, 0}, {200, 99, 59}, {4, 8, 8}, {3, 0, 0}};
  for (const Case& k : cases) {
    EXPECT_EQ(b.els()->SnapX(k.in), k.x) << k.in;
    EXPECT_EQ(b.els()->SnapY(k.in), k.y) << k.in;
  }
  // Despite the name this rounds towards zero: -13 gives -8, not -16. Resizing relies on it for
  // drags to the left.
  EXPECT_EQ(b.els()->GridFloorX(-13), -8);
  EXPECT_EQ(b.els()->GridFloorY(15), 8);
}

TEST(ZDElements, ScalingByAThirdKeepsSmallDeltasAndPenWidthsAlive) {
  TZDElements els;
  auto* e = Line(els, zdsBox, 30, 60, 91, 120, 1);
  e->LeftDelta = 1, e->TopDelta = -1, e->RightDelta = 0, e->BottomDelta = 3;
  els.ScaleAll(1, 3);
  // The division drops the remainder: 91 / 3 gives 30.
  EXPECT_EQ((std::array<int, 4>{e->Left, e->Top, e->Right, e->Bottom}), (std::array<int, 4>{10, 20, 30, 40}));
  EXPECT_EQ(e->PenWidth, 1);
  // A nonzero delta keeps at least one pixel and its sign, so 1 and -1 survive where plain
  // division would give 0. A zero delta stays zero, and 3 / 3 gives 1.
  EXPECT_EQ((std::array<int, 4>{e->LeftDelta, e->TopDelta, e->RightDelta, e->BottomDelta}),
            (std::array<int, 4>{1, -1, 0, 1}));
}

TEST(ZDElements, AddingOrdersThePointsAndTakesTheBoxDefaults) {
  Box b;
  b.box->SetDefPenWidth(3);
  b.box->SetDefPenColor(clNavy);
  b.box->SetDefBrushStyle(bsSolid);
  b.box->SetDefBoxEdges(1u << feTop);
  TZDElements& els = *b.els();
  // Two equal points span nothing, so no element is made and callers must expect null.
  EXPECT_EQ(els.AddElement({40, 40}, {40, 40}, zdsBox), nullptr);
  auto* box = els.AddElement({80, 70}, {16, 8}, zdsBox);
  EXPECT_EQ((std::array<int, 4>{box->Left, box->Top, box->Right, box->Bottom}), (std::array<int, 4>{16, 8, 80, 70}));
  EXPECT_EQ(box->PenWidth, 3);
  EXPECT_EQ(box->PenColor, clNavy);
  EXPECT_EQ(box->BrushStyle, bsSolid);
  EXPECT_EQ(box->BoxEdges, 1u << feTop);
  auto* v = els.AddElementAndSelect({40, 90}, {70, 10}, zdsLeft);
  // A vertical line takes its column from the first point, 40, and ignores the 70 of the second.
  // Its rows are still put in order, 10 before 90.
  EXPECT_EQ((std::array<int, 4>{v->Left, v->Top, v->Right, v->Bottom}), (std::array<int, 4>{40, 10, 40, 90}));
  EXPECT_EQ(v->BrushStyle, bsClear);  // lines never fill
  EXPECT_EQ(els.SingleSelected(), v);
}

TEST(ZDElements, MovesStayInsideTheBoxAndResizesKeepSidesApart) {
  Box b(100, 80);
  TZDElements& els = *b.els();
  auto* e = Line(els, zdsBox, 10, 10, 50, 40, 1);
  auto* h = Line(els, zdsTop, 60, 20, 90, 20, 1);
  els.Select(e, 0);
  els.Select(h, 1u << ssCtrl);
  EXPECT_TRUE(els.IsMultiSelected(e));
  // One shared offset is cut down per axis so that the group keeps its layout. h ends at 90 and
  // the last column is 99, so 30 becomes 9; e starts at row 10, so -20 becomes -10.
  els.MoveSelected(30, -20);  // h may go only 9 to the right, e only 10 up
  EXPECT_EQ(QPoint(e->Left, e->Top), QPoint(19, 0));
  EXPECT_EQ(QPoint(h->Left, h->Top), QPoint(69, 10));
  els.Select(e, 0);  // already selected: the selection stays
  EXPECT_EQ(els.Selection().size(), 2u);
  // The rectangle covers columns and rows 0 to 2, while e now starts at column 19. Catching
  // nothing clears the earlier selection.
  els.SelectInRect(QRect(0, 0, 3, 3));
  EXPECT_TRUE(els.Selection().empty());
  // After the move e ends at column 59, just left of this rectangle, so h alone is caught.
  els.SelectInRect(QRect(QPoint(60, 5), QPoint(99, 15)));
  ASSERT_EQ(els.SingleSelected(), h);
  // Handle 2 drags the right side; the change is floored to the grid.
  EXPECT_TRUE(els.ResizeSelected(2, 85, 0));  // 85 - 99 = -14 -> -8
  EXPECT_EQ(h->Right, 91);
  EXPECT_FALSE(els.ResizeSelected(1, 0, 0));  // a horizontal line has no top to move
  // 95 - 69 = 26 floors to 24, which would put the left side at 93, past the right side at 91. The
  // resize is refused and Left stays as it was.
  EXPECT_FALSE(els.ResizeSelected(0, 95, 0));  // the left side would pass the right
  EXPECT_EQ(h->Left, 69);
}

TEST(ZDElements, BringToFrontAndDeleteWorkOnTheSelection) {
  TZDElements els;
  auto* a = Line(els, zdsTop, 0, 0, 10, 0, 1);
  auto* b = Line(els, zdsTop, 0, 5, 10, 5, 1);
  Line(els, zdsTop, 0, 9, 10, 9, 1);
  int changes = 0;
  // Connected after the elements are added, so that adding them cannot count as a change.
  els.OnSelectionChanged = [&] { ++changes; };
  els.Select(a, 0);
  els.BringToFront();
  // The front is the end of the list, the same order in which ElementAt prefers the last element.
  EXPECT_EQ(a->Index(), 2);
  els.Select(b, 0);
  els.DeleteSelected();
  EXPECT_EQ(els.Count(), 2);
  EXPECT_TRUE(els.Selection().empty());
  // This is the total over both Select calls, BringToFront and DeleteSelected.
  EXPECT_EQ(changes, 4);
}

TEST(ZDElements, RubberOutlineDrawnTwiceLeavesThePageAsItWas) {
  TZDElements els;
  Line(els, zdsBox, 20, 20, 80, 60, 2);
  Canvas c;
  els.Items(0)->PaintRubber(&c.canvas);
  TBaseZDElements::PaintDragLine(&c.canvas, {10, 10}, {90, 70}, zdsBox);
  // Takes a deep copy, because the painter is still open and the second round must go on drawing
  // on the same image.
  const QImage once = c.image.copy();
  EXPECT_GT(Find(once, 0xFFFFFF).count, 0);
  EXPECT_LT(Find(once, 0xFFFFFF).count, 200 * 150);
  els.Items(0)->PaintRubber(&c.canvas);
  TBaseZDElements::PaintDragLine(&c.canvas, {10, 10}, {90, 70}, zdsBox);
  // The outline inverts what lies under it, so repeating the same calls with the same points
  // restores every pixel to white.
  EXPECT_EQ(Find(c.Done(), 0xFFFFFF).count, 200 * 150);
}

TEST(ZDElements, MillimetresUseTheFixedLogicalResolution) {
  EXPECT_EQ(MMToScreenPixels(25.4), 96);
  // 10 mm is 37.8 pixels at 96 per inch, so the result is rounded, not cut off.
  EXPECT_EQ(MMToScreenPixels(10), 38);
  EXPECT_DOUBLE_EQ(ScreenPixelsToMM(96), 25.4);
}

TEST(ZDElements, ClipboardRoundTripsTheSelectionAndPastesItSelected) {
  Box b;
  auto* e = Line(*b.els(), zdsBox, 10, 10, 50, 40, 2);
  e->BrushStyle = bsBDiagonal, e->BrushColor = clYellow, e->LeftDelta = 1;
  // This line is left unselected; the single pasted element below shows that it was not copied.
  Line(*b.els(), zdsTop, 0, 60, 50, 60, 1);
  b.els()->Select(e, 0);
  b.els()->CopySelected();
  ASSERT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("Orva Drawings"));
  Box other(30, 30);
  other.els()->PasteElements();
  ASSERT_EQ(other.els()->Count(), 1);
  auto* p = other.els()->Items(0);
  EXPECT_EQ(other.els()->SingleSelected(), p);
  EXPECT_EQ(p->BrushStyle, bsBDiagonal);
  EXPECT_EQ(p->BrushColor, clYellow);
  EXPECT_EQ(p->PenWidth, 2);
  // Limited to the smaller box by one move of the whole selection.
  EXPECT_EQ(QPoint(p->EffRight(), p->EffBottom()), QPoint(29, 29));
  // The selection is 39 by 30 from edge to edge, more than the 30 by 30 box can hold. The right
  // and bottom limits win, so it ends at 29 and sticks out at the left and top: 29 - 39 = -10 and
  // 29 - 30 = -1.
  EXPECT_EQ(QPoint(p->EffLeft(), p->EffTop()), QPoint(-10, -1));
}

TEST(ZDElements, PayloadsThatAreNotOurDrawingsPasteNothing) {
  Box b;
  const QByteArray tooMany = [] {
    QByteArray s = "object ZDElements: TZDClipboardHolder\r\n  Elements = <";
    // The loop runs up to and including the limit, which makes one item too many.
    for (int i = 0; i <= MaxPastedZDElements; ++i) s += "\r\n    item\r\n      Shape = zdsBox\r\n    end";
    return s + ">\r\nend\r\n";
  }();
  // Each payload breaks one thing: no content, no object text, another root class, an unknown
  // shape name, a nested object, and too many items. Pasting must add nothing, not even the items
  // read before the bad spot.
  const QByteArray cases[] = {
      "",
      "not dfm at all",
      "object F: TZfdForm\r\nend\r\n",
      "object ZDElements: TZDClipboardHolder\r\n  Elements = <\r\n    item\r\n      Shape = zdsNoSuch\r\n"
      "    end>\r\nend\r\n",
      "object ZDElements: TZDClipboardHolder\r\n  object X: TZfdDrawBox\r\n  end\r\nend\r\n",
      tooMany,
  };
  for (const QByteArray& payload : cases) {
    b.els()->PastePayload(payload);
    EXPECT_EQ(b.els()->Count(), 0) << payload.left(60).toStdString();
  }
  // The same wrapper with a valid item is accepted, so the payloads above fail on their content
  // and not on their layout.
  EXPECT_EQ(TBaseZDElements::ReadPayload(
                "object ZDElements: TZDClipboardHolder\r\n  Elements = <\r\n    item\r\n      Shape = zdsLeft\r\n"
                "      Left = 5\r\n    end>\r\nend\r\n")
                .size(),
            1u);
}
