/*
 * Keeps the lines and boxes of a drawing: paints them at a zoom, finds them under the mouse,
 * resizes, moves, stacks and scales them, and copies them through the clipboard as DFM text. The
 * collection holds the selection as plain pointers into its items, so an item takes itself out
 * when destroyed. Mouse feedback is only stored as state and a repaint asked for; the next paint
 * draws it. Cell filling looks for the nearest lines around a point and lays an edgeless box
 * between them. Right and bottom coordinates are exclusive when painted.
 */
#include "controls/ZDElements.h"

#include "platform/ui/DfmStream.h"
#include "platform/ui/DfmText.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

const char* const ZDClipboardFormat = "Orva Drawings";

// An inch is 25.4 mm, so 25.4 gives exactly ZDScreenPixelsPerInch. In the default rounding mode a
// tie goes to the even pixel, unlike ZDMulDiv, which rounds ties away from zero.
int MMToScreenPixels(double mm) { return int(std::nearbyint(mm * ZDScreenPixelsPerInch / 25.4)); }
double ScreenPixelsToMM(double pixels) { return pixels * 25.4 / ZDScreenPixelsPerInch; }

// Computes a * b / c with a 64-bit product, rounding halves away from zero. Half the divisor is
// added to the absolute value and the sign is put back last: 5 * 50 / 100 becomes (250 + 50) / 100
// = 3, and -5 gives -3. A zero divisor gives -1, which callers can't tell from a real -1.
int ZDMulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const long long num = (long long)a * b;
  const long long half = std::llabs((long long)c) / 2;
  const bool negative = (num < 0) != (c < 0);
  const long long q = (std::llabs(num) + half) / std::llabs((long long)c);
  return int(negative ? -q : q);
}

const TEnumInfo& ZDShapeInfo() {
  static const TEnumInfo info{QStringLiteral("TZDShape"),
                              {QStringLiteral("zdsBox"), QStringLiteral("zdsLeft"), QStringLiteral("zdsRight"),
                               QStringLiteral("zdsTop"), QStringLiteral("zdsBottom")}};
  return info;
}

namespace {

// Takes exclusive right and bottom sides, while QRect stores its corners inclusively, hence the -
// 1. LTRB(0, 0, 10, 5) is 10 wide and 5 high.
QRect LTRB(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

// Platform rectangles intersect when they share at least one pixel.
bool Intersects(const QRect& a, const QRect& b) {
  // QRect's right() and bottom() are the last pixels inside, so <= counts one shared column or
  // row. An empty rectangle ends before it starts and meets nothing.
  return std::max(a.left(), b.left()) <= std::min(a.right(), b.right()) &&
         std::max(a.top(), b.top()) <= std::min(a.bottom(), b.bottom());
}

// Holds a drawing's elements for the clipboard's DFM text.
class TZDClipboardHolder : public TComponent {
  // Owns its collection; Elements() lends a pointer that is good only while the holder lives.
  // ReadPayload compares the root's class name with this one, so renaming the class makes earlier
  // payloads unreadable.
  VIVUR_CLASS(TZDClipboardHolder)
 public:
  explicit TZDClipboardHolder(TComponent* owner) : TComponent(owner), elements_(std::make_unique<TZDElements>()) {}
  TZDElements* Elements() const { return elements_.get(); }

 private:
  std::unique_ptr<TZDElements> elements_;
};

}  // namespace

// The holder gets a factory, while the element and collection classes below pass nullptr: elements
// are made by the item factory given to their collection.
VIVUR_DEFINE_CLASS(TZDClipboardHolder, TComponent, CreatableFactory<TZDClipboardHolder>(),
                   [](TClassBuilder<TZDClipboardHolder>& b) {
                     b.Object("Elements", &TZDClipboardHolder::Elements, TPropKind::Collection);
                   })

// ---------------------------------------------------------------- elements

VIVUR_DEFINE_CLASS(TBaseZDElement, TCollectionItem, nullptr, [](TClassBuilder<TBaseZDElement>& b) {
  b.Field("Shape", TPropKind::Enum, &TBaseZDElement::Shape).NoDefault().Enum = &ZDShapeInfo();
  TPropInfo& pc = b.Field("PenColor", TPropKind::Color, &TBaseZDElement::PenColor).Def(clBlack);
  pc.Idents = &ColorIdents();
  b.Field("PenStyle", TPropKind::Enum, &TBaseZDElement::PenStyle).Def(psSolid).Enum = &PenStyleInfo();
  b.Field("PenWidth", TPropKind::Integer, &TBaseZDElement::PenWidth).Def(1);
  b.Field("BrushStyle", TPropKind::Enum, &TBaseZDElement::BrushStyle).Def(bsClear).Enum = &BrushStyleInfo();
  TPropInfo& bc = b.Field("BrushColor", TPropKind::Color, &TBaseZDElement::BrushColor).Def(clSilver);
  bc.Idents = &ColorIdents();
  b.Field("BoxEdges", TPropKind::Set, &TBaseZDElement::BoxEdges).Def(AllZpdFrameEdges).Enum = &ZpdFrameEdgeInfo();
})

VIVUR_DEFINE_CLASS(TZDElement, TBaseZDElement, nullptr, [](TClassBuilder<TZDElement>& b) {
  // Left and its companions are members of the base, so &TZDElement::Left has the type of a
  // pointer to a base member. The cast turns it into a pointer to a TZDElement member, which
  // matches the class being built.
  b.Field("Left", TPropKind::Integer, static_cast<int TZDElement::*>(&TZDElement::Left)).Def(0);
  b.Field("Top", TPropKind::Integer, static_cast<int TZDElement::*>(&TZDElement::Top)).Def(0);
  b.Field("Right", TPropKind::Integer, static_cast<int TZDElement::*>(&TZDElement::Right)).Def(0);
  b.Field("Bottom", TPropKind::Integer, static_cast<int TZDElement::*>(&TZDElement::Bottom)).Def(0);
  b.Field("LeftDelta", TPropKind::Integer, static_cast<int TZDElement::*>(&TZDElement::LeftDelta)).Def(0);
  b.Field("TopDelta", TPropKind::Integer, static_cast<int TZDElement::*>(&TZDElement::TopDelta)).Def(0);
  b.Field("RightDelta", TPropKind::Integer, static_cast<int TZDElement::*>(&TZDElement::RightDelta)).Def(0);
  b.Field("BottomDelta", TPropKind::Integer, static_cast<int TZDElement::*>(&TZDElement::BottomDelta)).Def(0);
})

TBaseZDElement::TBaseZDElement(TCollection* collection) : TCollectionItem(collection) {}

// Runs while the item still knows its collection, so no dangling pointer stays in the selection.
// An element outside any collection, like those ReadPayload makes, has nothing to leave.
TBaseZDElement::~TBaseZDElement() {
  if (TBaseZDElements* els = Elements()) els->Forget(this);
}

// Copies geometry, style and deltas, but neither the collection nor the selection state. A source
// that is no element goes to the base class.
void TBaseZDElement::Assign(const TPersistent* source) {
  const auto* s = dynamic_cast<const TBaseZDElement*>(source);
  if (!s) {
    TCollectionItem::Assign(source);
    return;
  }
  Shape = s->Shape;
  Left = s->Left, Top = s->Top, Right = s->Right, Bottom = s->Bottom;
  PenColor = s->PenColor, PenStyle = s->PenStyle, PenWidth = s->PenWidth;
  BrushStyle = s->BrushStyle, BrushColor = s->BrushColor, BoxEdges = s->BoxEdges;
  LeftDelta = s->LeftDelta, TopDelta = s->TopDelta, RightDelta = s->RightDelta, BottomDelta = s->BottomDelta;
}

QRect TBaseZDElement::EffRect() const { return LTRB(EffLeft(), EffTop(), EffRight(), EffBottom()); }

TBaseZDElements* TBaseZDElement::Elements() const { return dynamic_cast<TBaseZDElements*>(Collection()); }

// Swaps only the raw coordinates; each delta stays with the side it was set for.
void TBaseZDElement::Normalize() {
  if (Right < Left) std::swap(Left, Right);
  if (Bottom < Top) std::swap(Top, Bottom);
}

// The area the element covers at 100 percent, which SelectInRect tests. A line is a strip as thick
// as its pen, growing the same way DrawSide paints it: zdsRight at 50 with width 3 covers columns
// 47 to 49.
QRect TBaseZDElement::BoundsRect() const {
  const int l = EffLeft(), t = EffTop(), r = EffRight(), b = EffBottom();
  switch (Shape) {
    case zdsLeft: return LTRB(l, t, l + PenWidth, b);
    case zdsRight: return LTRB(r - PenWidth, t, r, b);
    case zdsTop: return LTRB(l, t, r, t + PenWidth);
    case zdsBottom: return LTRB(l, b - PenWidth, r, b);
    case zdsBox: break;
  }
  return LTRB(l, t, r, b);
}

// A line is hit within two pixels of its coordinate: at 10, x from 8 to 12 counts. A box is hit
// only near its border, so elements inside it stay reachable. BoxEdges plays no part, so the
// edgeless boxes of AddCellBox can still be picked at their border.
bool TBaseZDElement::HitTest(int x, int y) const {
  constexpr int tol = 2;
  const int l = EffLeft(), t = EffTop(), r = EffRight(), b = EffBottom();
  if (IsVerticalZDLine(Shape)) return std::abs(x - l) <= tol && y >= t - tol && y <= b + tol;
  if (IsHorizontalZDLine(Shape)) return std::abs(y - t) <= tol && x >= l - tol && x <= r + tol;
  const bool inHeight = y >= t - tol && y <= b + tol;
  const bool inWidth = x >= l - tol && x <= r + tol;
  return ((std::abs(x - l) <= tol || std::abs(x - r) <= tol) && inHeight) ||
         ((std::abs(y - t) <= tol || std::abs(y - b) <= tol) && inWidth);
}

namespace {

// One side as n one-pixel lines growing into the element.
void DrawSide(TCanvas* c, TZpdFrameEdge side, int l, int t, int r, int b, int n, int start = 0) {
  // The right and bottom sides are exclusive, so their lines start one pixel inside: r = 50 and n
  // = 3 draws columns 49, 48 and 47.
  for (int i = start; i < n; ++i) {
    switch (side) {
      case feLeft: c->MoveTo(l + i, t), c->LineTo(l + i, b); break;
      case feRight: c->MoveTo(r - 1 - i, t), c->LineTo(r - 1 - i, b); break;
      case feTop: c->MoveTo(l, t + i), c->LineTo(r, t + i); break;
      case feBottom: c->MoveTo(l, b - 1 - i), c->LineTo(r, b - 1 - i); break;
    }
  }
}

// Meant for line shapes only; zdsBox would fall to the default and come out as the bottom side, so
// callers handle boxes first.
TZpdFrameEdge LineSide(TZDShape s) {
  switch (s) {
    case zdsLeft: return feLeft;
    case zdsRight: return feRight;
    case zdsTop: return feTop;
    default: return feBottom;
  }
}

}  // namespace

// Thickness comes from DrawSide's repeated lines, so the pen itself stays one pixel wide. Every
// coordinate is scaled on its own from the unscaled value, so zooming never changes the element.
void TBaseZDElement::PaintZoomed(TCanvas* c, int zoom) const {
  const auto z = [zoom](int v) { return zoom == 100 ? v : ZDMulDiv(v, zoom, 100); };
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetColor(PenColor);
  c->Pen()->SetStyle(PenStyle);
  c->Pen()->SetWidth(1);
  c->Brush()->SetColor(BrushColor);
  c->Brush()->SetStyle(BrushStyle);
  // A thin pen would vanish at a small zoom: width 1 at 25 percent rounds to 0 and is raised to 1.
  const int n = std::max(1, z(PenWidth));
  const int l = z(EffLeft()), t = z(EffTop()), r = z(EffRight()), b = z(EffBottom());
  if (Shape != zdsBox) {
    DrawSide(c, LineSide(Shape), l, t, r, b, n);
    return;
  }
  // The fill starts as the whole box and gives up n pixels at each drawn edge, so the brush
  // doesn't paint over the edges. A side without an edge is filled to its limit.
  QRect fill = LTRB(l, t, r, b);
  for (TZpdFrameEdge e : {feLeft, feRight, feTop, feBottom}) {
    if (!(BoxEdges & (1u << e))) continue;
    DrawSide(c, e, l, t, r, b, n);
    switch (e) {
      case feLeft: fill.setLeft(fill.left() + n); break;
      case feRight: fill.setRight(fill.right() - n); break;
      case feTop: fill.setTop(fill.top() + n); break;
      case feBottom: fill.setBottom(fill.bottom() - n); break;
    }
  }
  // Thick edges can use up the whole box: a width of 4 with two edges of 2 leaves an empty fill.
  if (BrushStyle == bsClear || fill.isEmpty()) return;
  if (BrushStyle != bsSolid) {
    // Hatches are drawn over white, as on paper.
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clWhite);
    c->FillRect(fill);
    c->Brush()->SetStyle(BrushStyle);
    c->Brush()->SetColor(BrushColor);
  }
  c->FillRect(fill);
}

// Marks appear only at 100 percent because they are placed at unscaled coordinates, and only when
// two or more elements are selected; a single one gets grab handles instead.
void TBaseZDElement::PaintOnScreen(TCanvas* c, int zoom) const {
  PaintZoomed(c, zoom);
  const TBaseZDElements* els = Elements();
  if (zoom == 100 && els && els->IsMultiSelected(this)) PaintSelectionMarks(c);
}

// A line is marked at its two ends, a box at all four corners. The marks lie inside the effective
// bounds of a box.
void TBaseZDElement::PaintSelectionMarks(TCanvas* c) const {
  c->Pen()->SetMode(pmCopy);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clGray);
  const int l = EffLeft(), t = EffTop(), r = EffRight(), b = EffBottom();
  c->FillRect(QRect(l, t, 5, 5));
  c->FillRect(QRect(r - 5, b - 5, 5, 5));
  if (Shape == zdsBox) {
    c->FillRect(QRect(r - 5, t, 5, 5));
    c->FillRect(QRect(l, b - 5, 5, 5));
  }
}

void TBaseZDElement::PaintRubber(TCanvas* c, int zoom) const {
  const auto z = [zoom](int v) { return zoom == 100 ? v : ZDMulDiv(v, zoom, 100); };
  // This mode combines the pen with the pixels beneath, so the outline shows on light and dark
  // ground. The mode is set back to copy at the end so that later drawing on the canvas isn't
  // combined too.
  c->Pen()->SetMode(pmNotXor);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clFuchsia);
  c->Brush()->SetStyle(bsClear);
  const int n = std::max(1, z(PenWidth));
  // One pixel outside on every side, n + 1 lines wide.
  const int l = z(EffLeft()) - 1, t = z(EffTop()) - 1, r = z(EffRight()) + 1, b = z(EffBottom()) + 1;
  if (Shape != zdsBox) {
    DrawSide(c, LineSide(Shape), l, t, r, b, n + 1);
  } else {
    for (TZpdFrameEdge e : {feLeft, feRight, feTop, feBottom})
      if (BoxEdges & (1u << e)) DrawSide(c, e, l, t, r, b, n + 1);
  }
  c->Pen()->SetMode(pmCopy);
}

// Each argument is the change of one side. Returns false when nothing is left to change, so
// callers can skip the repaint. The raw coordinates take the change; the deltas stay as they are.
bool TBaseZDElement::ResizeBy(int dl, int dt, int dr, int db, QSize limits) {
  // A line changes only in length, so changes across it are dropped first and its two cross
  // coordinates are made equal again at the end.
  if (IsVerticalZDLine(Shape)) dl = dr = 0;
  if (IsHorizontalZDLine(Shape)) dt = db = 0;
  int l = EffLeft() + dl, t = EffTop() + dt, r = EffRight() + dr, b = EffBottom() + db;
  // A change that would make a side reach or pass the opposite one is dropped.
  if (dl && l >= EffRight() + dr) dl = 0;
  // Each test uses the opposite change as already corrected. For sides 10 and 50 with dl = 45 and
  // dr = 0, the left side would land on 55, so dl was dropped and the right side is compared with
  // 10.
  if (dr && r <= EffLeft() + dl) dr = 0;
  if (dt && t >= EffBottom() + db) dt = 0;
  if (db && b <= EffTop() + dt) db = 0;
  // Cuts a change so that the side ends within 0 to max: a side at 90 with d = 20 and max 99 gets
  // d = 9. A side already outside is pulled back even with d = 0, so a call without changes can
  // still return true.
  const auto keep = [](int& d, int eff, int max) {
    if (eff + d < 0) d = -eff;
    if (eff + d > max) d = max - eff;
  };
  keep(dl, EffLeft(), limits.width() - 1);
  keep(dr, EffRight(), limits.width() - 1);
  keep(dt, EffTop(), limits.height() - 1);
  keep(db, EffBottom(), limits.height() - 1);
  if (!dl && !dt && !dr && !db) return false;
  Left += dl, Top += dt, Right += dr, Bottom += db;
  if (IsVerticalZDLine(Shape)) Right = Left;
  if (IsHorizontalZDLine(Shape)) Bottom = Top;
  return true;
}

// Kinds 0 to 3 are the left, top, right and bottom handles; 4 to 7 are the corners, clockwise from
// the top left. A corner changes two sides at once.
bool TBaseZDElement::ResizeByHandle(int kind, int x, int y, int gridX, int gridY, QSize limits) {
  // Integer division cuts toward zero, so with a grid of 5 both 7 and -7 move one step. Steps
  // count from the side's present place, so a side off the grid keeps its offset. The grid must
  // not be zero.
  const auto floorTo = [](int d, int g) { return g * (d / g); };
  int dl = 0, dt = 0, dr = 0, db = 0;
  if (kind == 0 || kind == 4 || kind == 7) dl = floorTo(x - EffLeft(), gridX);
  if (kind == 2 || kind == 5 || kind == 6) dr = floorTo(x - EffRight(), gridX);
  if (kind == 1 || kind == 4 || kind == 5) dt = floorTo(y - EffTop(), gridY);
  if (kind == 3 || kind == 6 || kind == 7) db = floorTo(y - EffBottom(), gridY);
  return ResizeBy(dl, dt, dr, db, limits);
}

// Narrows the caller's step until this element stays inside: with a width of 100 and the right
// side at 95, dx = 10 becomes 4. The right and bottom limits are applied last and win when the
// element is too large to fit.
void TBaseZDElement::ClampMove(int& dx, int& dy, QSize limits) const {
  if (EffLeft() + dx < 0) dx = -EffLeft();
  if (EffRight() + dx > limits.width() - 1) dx = limits.width() - 1 - EffRight();
  if (EffTop() + dy < 0) dy = -EffTop();
  if (EffBottom() + dy > limits.height() - 1) dy = limits.height() - 1 - EffBottom();
}

// Does no limit check of its own; MoveSelected runs ClampMove over the whole selection first.
void TBaseZDElement::MoveBy(int dx, int dy) {
  Left += dx, Right += dx;
  Top += dy, Bottom += dy;
}

void TBaseZDElement::ScaleBy(int num, int den) {
  for (int* v : {&Left, &Top, &Right, &Bottom}) *v = ZDMulDiv(*v, num, den);
  PenWidth = std::max(1, ZDMulDiv(PenWidth, num, den));
  // A delta that isn't zero keeps its sign and at least one pixel: 1 scaled by 1/4 rounds to 0 and
  // is set back to 1. Otherwise a cell box could lose its distance from the line beside it.
  for (int* d : {&LeftDelta, &TopDelta, &RightDelta, &BottomDelta}) {
    if (*d == 0) continue;
    const int s = ZDMulDiv(*d, num, den);
    *d = s != 0 ? s : (*d > 0 ? 1 : -1);
  }
}

// ---------------------------------------------------------------- handles

TZDGrabHandle::TZDGrabHandle(int kind, IZDDesigner* designer, bool highlighted)
    : QWidget(nullptr), kind_(kind), designer_(designer), highlighted_(highlighted) {
  // Indexed by handle kind: four sides, then four corners, where opposite corners share a
  // diagonal. The clamp protects only this lookup; kind_ keeps the value given.
  static const Qt::CursorShape cursors[8] = {Qt::SizeHorCursor, Qt::SizeVerCursor,  Qt::SizeHorCursor,
                                             Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                             Qt::SizeFDiagCursor, Qt::SizeBDiagCursor};
  setFixedSize(5, 5);
  setCursor(cursors[std::clamp(kind, 0, 7)]);
}

QColor TZDGrabHandle::Color() const { return ColorToQColor(highlighted_ ? clSkyBlue : clBlack); }

void TZDGrabHandle::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Color()); }

// The press passes coordinates within the handle, whereas move and release pass drawing
// coordinates. Only the left button starts a resize.
void TZDGrabHandle::mousePressEvent(QMouseEvent* e) {
  if (designer_ && e->button() == Qt::LeftButton)
    designer_->HandleMouseDown(this, e->position().toPoint().x(), e->position().toPoint().y());
}

void TZDGrabHandle::mouseMoveEvent(QMouseEvent* e) {
  if (!designer_) return;
  // The handle moves along with the side being dragged, so its own coordinates shift under the
  // mouse. Going through the screen gives a position that doesn't depend on the handle.
  const QPoint p = designer_->ScreenToDrawing(mapToGlobal(e->position().toPoint()));
  designer_->HandleMouseMove(ShiftStateOf(e), p.x(), p.y());
}

void TZDGrabHandle::mouseReleaseEvent(QMouseEvent* e) {
  if (!designer_) return;
  const TMouseButton b = e->button() == Qt::RightButton ? mbRight : e->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
  const QPoint p = designer_->ScreenToDrawing(mapToGlobal(e->position().toPoint()));
  designer_->HandleMouseUp(b, ShiftStateOf(e), p.x(), p.y());
}

// ---------------------------------------------------------------- collection

VIVUR_DEFINE_CLASS(TBaseZDElements, TCollection, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TZDElements, TBaseZDElements, nullptr, [](auto&) {})

TBaseZDElements::TBaseZDElements(const TClassInfo& itemClass, ItemFactory factory, TControl* control)
    : TCollection(itemClass, std::move(factory), control), control_(control), highlight_() {}

TBaseZDElements::~TBaseZDElements() {
  // Items leave the selection as they go; that needs this object whole.
  Clear();
}

// Add() is cast statically to TBaseZDElement in several places, so the factory given here must
// make a class derived from it.
TZDElements::TZDElements(TControl* control)
    : TBaseZDElements(
          TZDElement::StaticClassInfo(), [](TCollection* c) -> TCollectionItem* { return new TZDElement(c); },
          control) {}

// Without a control there is no practical limit; half the int range leaves room to add a step to a
// coordinate without overflow.
QSize TBaseZDElements::Limits() const {
  return control_ ? QSize(control_->Width(), control_->Height()) : QSize(INT_MAX / 2, INT_MAX / 2);
}

void TBaseZDElements::Repaint() const {
  if (control_) control_->Invalidate();
}

void TBaseZDElements::SelectionChanged() const {
  if (OnSelectionChanged) OnSelectionChanged();
}

// Compares the pointer without reading through it, so it can be called from the element's
// destructor. An element that isn't selected changes nothing. Neither a repaint nor a notification
// follows; callers do that when they need it.
void TBaseZDElements::Forget(TBaseZDElement* e) {
  selection_.erase(std::remove(selection_.begin(), selection_.end(), e), selection_.end());
}

// Rounds to the nearest grid column, then keeps the result inside the control: with a grid of 8,
// 11 gives 8 and 12 gives 16. At the right border the result can be off the grid: in a width of
// 100, x = 100 snaps to 104 and is cut to 99.
int TBaseZDElements::SnapX(int x) const {
  int v = GridX * ((x + GridX / 2) / GridX);
  if (control_) v = std::min(v, control_->Width() - 1);
  return std::max(0, v);
}

int TBaseZDElements::SnapY(int y) const {
  int v = GridY * ((y + GridY / 2) / GridY);
  if (control_) v = std::min(v, control_->Height() - 1);
  return std::max(0, v);
}

// Both grid steps must be positive, since the loops advance by them. The painter's state is saved
// because pen and composition mode are changed directly on it.
void TBaseZDElements::DrawGrid(TCanvas* c) const {
  if (!control_ || !c || !c->Handle()) return;
  c->Handle()->save();
  c->Handle()->setCompositionMode(QPainter::CompositionMode_SourceOver);
  c->Handle()->setPen(ColorToQColor(clWindowText));
  for (int x = 0; x < control_->Width(); x += GridX)
    for (int y = 0; y < control_->Height(); y += GridY) c->Handle()->drawPoint(x, y);
  c->Handle()->restore();
}

// Accepts the points in any order and returns null when they are equal. A line takes the smaller
// cross coordinate: zdsTop from (30, 10) to (10, 12) gets Left 10, Right 30 and both Top and
// Bottom 10. Doesn't repaint or touch the selection.
TBaseZDElement* TBaseZDElements::AddElement(QPoint p1, QPoint p2, TZDShape shape) {
  if (p1 == p2) return nullptr;
  const QPoint a(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()));
  const QPoint z(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y()));
  auto* e = static_cast<TBaseZDElement*>(Add());
  e->Shape = shape;
  if (Defaults) {
    e->PenWidth = Defaults->PenWidth;
    e->PenStyle = Defaults->PenStyle;
    e->PenColor = Defaults->PenColor;
    e->BrushColor = Defaults->BrushColor;
    e->BrushStyle = Defaults->BrushStyle;
    e->BoxEdges = Defaults->BoxEdges;
  }
  if (shape != zdsBox) e->BrushStyle = bsClear;
  e->Left = a.x();
  e->Top = a.y();
  e->Right = IsVerticalZDLine(shape) ? a.x() : z.x();
  e->Bottom = IsHorizontalZDLine(shape) ? a.y() : z.y();
  return e;
}

// Equal points give no element, but the old selection is still cleared and the change reported.
TBaseZDElement* TBaseZDElements::AddElementAndSelect(QPoint p1, QPoint p2, TZDShape shape) {
  TBaseZDElement* e = AddElement(p1, p2, shape);
  selection_.clear();
  if (e) selection_.push_back(e);
  Repaint();
  SelectionChanged();
  return e;
}

// Searches from the last index because PaintAll draws in index order, which puts the last element
// on top.
TBaseZDElement* TBaseZDElements::ElementAt(int x, int y) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->HitTest(x, y)) return Items(i);
  return nullptr;
}

void TBaseZDElements::PaintAll(TCanvas* c, int zoom) const {
  for (int i = 0; i < Count(); ++i) Items(i)->PaintOnScreen(c, zoom);
}

void TBaseZDElements::ScaleAll(int num, int den) {
  // With a zero divisor ZDMulDiv would turn every coordinate into -1.
  if (den == 0) return;
  for (int i = 0; i < Count(); ++i) Items(i)->ScaleBy(num, den);
  Repaint();
}

void TBaseZDElements::ClearAll() {
  // Emptied before the items are destroyed, so that no selected pointer outlives its element.
  selection_.clear();
  Clear();
  ClearHighlight();
  HideGrabHandles();
  Repaint();
  SelectionChanged();
}

// ---------------------------------------------------------------- cells

TBaseZDElements::CellRect TBaseZDElements::FindCellRect(int x, int y) const {
  CellRect cell;
  // A filled box around the point is the cell itself, the topmost one first. The deltas stay
  // untouched then, and AddCellBox only recolours the box.
  for (int i = Count() - 1; i >= 0; --i) {
    TBaseZDElement* e = Items(i);
    if (e->Shape == zdsBox && e->BrushStyle != bsClear && x > e->Left && x < e->Right && y > e->Top &&
        y < e->Bottom) {
      cell.FilledBox = e;
      cell.Left = e->Left, cell.Top = e->Top, cell.Right = e->Right, cell.Bottom = e->Bottom;
      return cell;
    }
  }
  // Each side is the nearest line around the point; the delta says how far
  // that line reaches into the cell.
  const auto better = [](int& side, int& delta, int value, int d, bool greater) {
    // A negative side means none found yet. Left and top want the greatest value, right and bottom
    // the smallest. On a tie the first element found keeps its delta.
    if (side < 0 || (greater ? value > side : value < side)) side = value, delta = d;
  };
  for (int i = 0; i < Count(); ++i) {
    const TBaseZDElement* e = Items(i);
    const int l = e->EffLeft(), t = e->EffTop(), r = e->EffRight(), b = e->EffBottom(), w = e->PenWidth;
    const bool overH = x >= l && x < r;  // overlaps the point horizontally
    const bool overV = y >= t && y < b;
    if (e->Shape == zdsBox) {
      const bool contains = x > l && x < r && y > t && y < b;
      // From inside, a box offers its inner faces. With l = 10 and width 2, a drawn left edge
      // gives Left 12 and delta 2; without that edge it gives 10 and 0.
      if (contains) {
        const bool et = e->BoxEdges & (1u << feTop), eb = e->BoxEdges & (1u << feBottom);
        const bool el = e->BoxEdges & (1u << feLeft), er = e->BoxEdges & (1u << feRight);
        better(cell.Top, cell.TopDelta, t + (et ? w : 0), et ? w : 0, true);
        better(cell.Bottom, cell.BottomDelta, b - (eb ? w : 0), eb ? -w : 0, false);
        better(cell.Left, cell.LeftDelta, l + (el ? w : 0), el ? w : 0, true);
        better(cell.Right, cell.RightDelta, r - (er ? w : 0), er ? -w : 0, false);
        continue;
      }
      // A box beside the point offers its outer face, which needs no delta since its pen grows
      // away from the cell.
      if (overH && b <= y) better(cell.Top, cell.TopDelta, b, 0, true);
      if (overH && t >= y) better(cell.Bottom, cell.BottomDelta, t, 0, false);
      if (overV && r <= x) better(cell.Left, cell.LeftDelta, r, 0, true);
      if (overV && l >= x) better(cell.Right, cell.RightDelta, l, 0, false);
      continue;
    }
    if (IsHorizontalZDLine(e->Shape) && overH) {
      if (t <= y) {
        // Only a pen growing toward the point takes room from the cell: zdsTop at 20 with width 3
        // gives Top 23 and delta 3, while zdsBottom at 20 grows upward and gives 20 and 0. The
        // other three sides follow the same rule.
        if (e->Shape == zdsTop) better(cell.Top, cell.TopDelta, t + w, w, true);
        else better(cell.Top, cell.TopDelta, t, 0, true);
      } else {
        if (e->Shape == zdsBottom) better(cell.Bottom, cell.BottomDelta, t - w, -w, false);
        else better(cell.Bottom, cell.BottomDelta, t, 0, false);
      }
    }
    if (IsVerticalZDLine(e->Shape) && overV) {
      if (l <= x) {
        if (e->Shape == zdsLeft) better(cell.Left, cell.LeftDelta, l + w, w, true);
        else better(cell.Left, cell.LeftDelta, l, 0, true);
      } else {
        if (e->Shape == zdsRight) better(cell.Right, cell.RightDelta, l - w, -w, false);
        else better(cell.Right, cell.RightDelta, l, 0, false);
      }
    }
  }
  return cell;
}

void TBaseZDElements::HighlightCellAt(int x, int y) {
  const CellRect cell = FindCellRect(x, y);
  const QRect r = cell.Complete() ? LTRB(cell.Left, cell.Top, cell.Right, cell.Bottom) : QRect();
  // Mouse moves within one cell give the same rectangle and cause no repaint. An incomplete cell
  // gives a null rectangle, which removes the highlight.
  if (r == highlight_) return;
  highlight_ = r;
  Repaint();
}

void TBaseZDElements::ClearHighlight() {
  if (highlight_.isNull()) return;
  highlight_ = QRect();
  Repaint();
}

// Fills the cell around the point and returns its box, or null when no complete cell is found. The
// selection ends up empty in either case; the box isn't selected.
TBaseZDElement* TBaseZDElements::AddCellBox(int x, int y, TColor color, TBrushStyle style) {
  selection_.clear();
  ClearHighlight();
  const CellRect cell = FindCellRect(x, y);
  TBaseZDElement* box = cell.FilledBox;
  if (!box && cell.Complete()) {
    // The raw corners go on the lines' own coordinates and the deltas carry the pen widths: Left
    // 12 with delta 2 is stored as 10 and 2. Raw sides and lines therefore scale to the same
    // positions in ScaleBy.
    box = AddElement({cell.Left - cell.LeftDelta, cell.Top - cell.TopDelta},
                     {cell.Right - cell.RightDelta, cell.Bottom - cell.BottomDelta}, zdsBox);
    if (box) {
      box->BoxEdges = 0;
      box->LeftDelta = cell.LeftDelta, box->TopDelta = cell.TopDelta;
      box->RightDelta = cell.RightDelta, box->BottomDelta = cell.BottomDelta;
    }
  }
  if (box) {
    box->BrushColor = color;
    // A clear brush would leave the edgeless box invisible, and FindCellRect would no longer
    // recognise it as filled.
    box->BrushStyle = style == bsClear ? bsSolid : style;
  }
  Repaint();
  SelectionChanged();
  return box;
}

TBaseZDElement* TBaseZDElements::FillRegionAt(int x, int y, TColor color, int styleIndex) {
  // An index outside bsSolid to bsDiagCross falls back to a solid fill.
  const TBrushStyle style = styleIndex >= bsSolid && styleIndex <= bsDiagCross ? TBrushStyle(styleIndex) : bsSolid;
  return AddCellBox(x, y, color, style);
}

// ---------------------------------------------------------------- rubber

void TBaseZDElements::PaintDragLine(TCanvas* c, QPoint o, QPoint end, TZDShape shape) {
  c->Pen()->SetMode(pmNotXor);
  c->Pen()->SetStyle(psDot);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clSilver);
  c->Brush()->SetStyle(bsClear);
  if (shape == zdsBox) {
    c->Rectangle(std::min(o.x(), end.x()), std::min(o.y(), end.y()), std::max(o.x(), end.x()) + 1,
                 std::max(o.y(), end.y()) + 1);
  } else if (IsVerticalZDLine(shape)) {
    // A line preview stays on the origin's column or row, whatever the mouse does across it.
    c->MoveTo(o.x(), o.y()), c->LineTo(o.x(), end.y());
  } else {
    c->MoveTo(o.x(), o.y()), c->LineTo(end.x(), o.y());
  }
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetStyle(psSolid);
}

void TBaseZDElements::PaintCellHighlight(TCanvas* c, const QRect& r) {
  c->Pen()->SetMode(pmNotXor);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(3);
  c->Pen()->SetColor(clSilver);
  c->Brush()->SetStyle(bsClear);
  c->Rectangle(r);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetWidth(1);
}

// Stores the line for PaintFeedback rather than drawing at once. Only the end is snapped; the
// origin is used as given.
void TBaseZDElements::DrawDragLine(QPoint origin, int x, int y, TZDShape shape) {
  rubberOrigin_ = origin;
  rubberEnd_ = SnapPoint({x, y});
  rubberShape_ = shape;
  rubberDrawn_ = true;
  Repaint();
}

void TBaseZDElements::PreviewShape(QPoint start, QPoint& current, TZDShape shape, int x, int y) {
  DrawDragLine(start, x, y, shape);
  // Hands back the snapped end, so the caller can create the element from the same point the
  // preview shows.
  current = rubberEnd_;
}

void TBaseZDElements::EndDragLine() {
  if (!rubberDrawn_) return;
  rubberDrawn_ = false;
  Repaint();
}

void TBaseZDElements::PaintFeedback(TCanvas* c) const {
  if (rubberDrawn_) PaintDragLine(c, rubberOrigin_, rubberEnd_, rubberShape_);
  if (!highlight_.isNull()) PaintCellHighlight(c, highlight_);
}

// ---------------------------------------------------------------- selection

bool TBaseZDElements::IsSelected(const TBaseZDElement* e) const {
  return std::find(selection_.begin(), selection_.end(), e) != selection_.end();
}

// Ctrl toggles the element. A plain click on an element already selected keeps the whole
// selection, so that a group can be dragged by any of its members. Null leaves the selection
// alone.
void TBaseZDElements::Select(TBaseZDElement* e, TShiftState shift) {
  if (!e) return;
  if (shift & (1u << ssCtrl)) {
    if (IsSelected(e)) Forget(e);
    else selection_.push_back(e);
  } else if (!IsSelected(e)) {
    selection_.assign(1, e);
  }
  Repaint();
  SelectionChanged();
}

void TBaseZDElements::SelectInRect(const QRect& r) {
  selection_.clear();
  const QRect n = r.normalized();
  // A rectangle under 5 pixels both ways counts as a click and just clears the selection.
  // Otherwise touching an element is enough; it need not lie inside.
  if (n.width() >= 5 || n.height() >= 5)
    for (int i = 0; i < Count(); ++i)
      if (Intersects(Items(i)->BoundsRect(), n)) selection_.push_back(Items(i));
  Repaint();
  SelectionChanged();
}

void TBaseZDElements::ClearSelection() {
  selection_.clear();
  Repaint();
  SelectionChanged();
}

void TBaseZDElements::DeleteSelected() {
  // Works on a copy, because each destructor calls Forget, which would change selection_ during
  // the loop.
  std::vector<TBaseZDElement*> doomed = selection_;
  selection_.clear();
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) delete *it;
  Repaint();
  SelectionChanged();
}

void TBaseZDElements::BringToFront() {
  // Each element goes to the end in turn, so the last one selected is topmost. SendToBack walks
  // backwards to get the same order: for A then B, both leave A below B.
  for (TBaseZDElement* e : selection_) e->SetIndex(Count() - 1);
  Repaint();
  SelectionChanged();
}

void TBaseZDElements::SendToBack() {
  for (auto it = selection_.rbegin(); it != selection_.rend(); ++it) (*it)->SetIndex(0);
  Repaint();
  SelectionChanged();
}

void TBaseZDElements::MoveSelected(int dx, int dy) {
  const QSize limits = Limits();
  // The step is passed by reference and shrinks from element to element, so the group moves by one
  // common step and keeps its arrangement.
  for (TBaseZDElement* e : selection_) e->ClampMove(dx, dy, limits);
  if (dx == 0 && dy == 0) return;
  for (TBaseZDElement* e : selection_) e->MoveBy(dx, dy);
  Repaint();
}

void TBaseZDElements::DragSelected(QPoint& last, int x, int y) {
  // The step is the difference of two points, so away from the control's borders the elements move
  // by whole grid steps, provided the caller's first `last` was snapped too.
  const QPoint p = SnapPoint({x, y});
  MoveSelected(p.x() - last.x(), p.y() - last.y());
  last = p;
}

bool TBaseZDElements::IsMultiSelected(const TBaseZDElement* e) const {
  return selection_.size() >= 2 && IsSelected(e);
}

TBaseZDElement* TBaseZDElements::SingleSelected() const {
  return selection_.size() == 1 ? selection_.front() : nullptr;
}

bool TBaseZDElements::ResizeSelected(int kind, int x, int y) {
  TBaseZDElement* e = SingleSelected();
  if (!e || !e->ResizeByHandle(kind, x, y, GridX, GridY, Limits())) return false;
  Repaint();
  return true;
}

bool TBaseZDElements::ResizeSelectedBy(int dl, int dt, int dr, int db) {
  TBaseZDElement* e = SingleSelected();
  if (!e || !e->ResizeBy(dl, dt, dr, db, Limits())) return false;
  Repaint();
  return true;
}

// ---------------------------------------------------------------- handles

void TBaseZDElements::PlaceGrabHandles(IZDDesigner* designer, bool highlighted) {
  // Handles exist only for a single selected element; with none or several, those shown before are
  // hidden.
  TBaseZDElement* e = SingleSelected();
  if (!e || !designer || !control_) {
    HideGrabHandles();
    return;
  }
  const int l = e->EffLeft(), t = e->EffTop(), r = e->EffRight(), b = e->EffBottom();
  const int midY = t + (b - t) / 2, midX = l + (r - l) / 2;
  std::array<bool, 8> placed{};
  const auto place = [&](int kind, int x, int y) {
    auto& h = handles_[size_t(kind)];
    // Handles are made on first use and kept; one is replaced only when another designer asks for
    // it.
    if (!h || h->Designer() != designer) h = std::make_unique<TZDGrabHandle>(kind, designer, highlighted);
    h->ShowAt(control_->Widget()->mapToGlobal(QPoint(x, y)));
    placed[size_t(kind)] = true;
  };
  if (e->Shape == zdsBox) {
    // A handle is 5 pixels wide, so l - 2 centres it on the left column, and r - 3 on r - 1, the
    // last column inside.
    place(4, l - 2, t - 2);
    place(5, r - 3, t - 2);
    place(7, l - 2, b - 3);
    place(6, r - 3, b - 3);
  }
  // A horizontal line gets only its two ends, as ResizeBy ignores changes of its height; a
  // vertical line likewise gets top and bottom.
  if (e->Shape == zdsBox || IsHorizontalZDLine(e->Shape)) {
    place(0, l - 2, midY - 2);
    place(2, r - 2, midY - 2);
  }
  if (e->Shape == zdsBox || IsVerticalZDLine(e->Shape)) {
    place(1, midX - 2, t - 2);
    place(3, midX - 2, b - 2);
  }
  // Only the handles the shape has not are hidden: hiding and showing one
  // again would ask the drawing under it to paint, and the paint places the
  // handles.
  for (size_t kind = 0; kind < handles_.size(); ++kind)
    if (!placed[kind] && handles_[kind]) handles_[kind]->hide();
}

// Needs a designer, which PlaceGrabHandles has checked. The parent is set before the move because
// a child widget's position counts from its parent.
void TZDGrabHandle::ShowAt(QPoint screen) {
  QWidget* parent = designer_->GetParentHandle();
  // A new parent hides a widget, even the same one again.
  if (parentWidget() != parent) setParent(parent);
  move(designer_->ScreenToEditor(screen));
  show();
  if (!parent) return;
  // Raised only above a shown window that is no handle: handles raising
  // each other in turn would ask for paints without end.
  const QObjectList& siblings = parent->children();
  // Qt keeps siblings in stacking order, so only those after this handle can cover it.
  for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
    auto* w = qobject_cast<QWidget*>(siblings[i]);
    if (w && !w->isHidden() && !dynamic_cast<TZDGrabHandle*>(w)) {
      raise();
      return;
    }
  }
}

void TBaseZDElements::HideGrabHandles() {
  for (auto& h : handles_)
    if (h) h->hide();
}

// ---------------------------------------------------------------- clipboard

QByteArray TBaseZDElements::SelectionPayload() const {
  // An empty payload tells CopySelected to leave the clipboard as it is.
  if (selection_.empty()) return {};
  TZDClipboardHolder holder(nullptr);
  holder.SetName(QStringLiteral("ZDElements"));
  // Writes copies in selection order, which becomes the stacking order of the pasted elements. The
  // holder destroys them on return.
  for (const TBaseZDElement* e : selection_) holder.Elements()->Add()->Assign(e);
  TDfmWriter w;
  return w.WriteRoot(&holder, nullptr).toUtf8();
}

// Turns a payload into free elements, or into an empty list when the text can't be parsed, has
// another root class or child components, or holds too many items.
std::vector<std::unique_ptr<TZDElement>> TBaseZDElements::ReadPayload(const QByteArray& payload) {
  std::vector<std::unique_ptr<TZDElement>> out;
  if (payload.isEmpty()) return out;
  try {
    const TDfmNode node = ParseDfmText(QString::fromUtf8(payload));
    if (node.ClassName.compare(QLatin1String("TZDClipboardHolder"), Qt::CaseInsensitive) != 0 ||
        !node.Children.empty())
      return out;
    // Counted on the parsed text, before any element is created from it.
    for (const TDfmProperty& p : node.Props)
      if (p.Value.type == TDfmValue::Collection && p.Value.Items.size() > size_t(MaxPastedZDElements)) return out;
    struct StrictReader : TDfmReader {
      bool Error(const QString&) override { return false; }  // anything odd pastes nothing
    } reader;
    reader.AllowClass = [](const TClassInfo& cls) { return &cls == &TZDClipboardHolder::StaticClassInfo(); };
    TZDClipboardHolder holder(nullptr);
    reader.ReadRootNode(node, &holder);
    for (int i = 0; i < holder.Elements()->Count(); ++i) {
      // Made without a collection, so the copies outlive the local holder.
      auto e = std::make_unique<TZDElement>(nullptr);
      e->Assign(holder.Elements()->Items(i));
      out.push_back(std::move(e));
    }
  } catch (const Exception&) {
    // Drops what was read so far, so that a payload is pasted whole or not at all.
    out.clear();
  }
  return out;
}

void TBaseZDElements::CopySelected() const {
  const QByteArray payload = SelectionPayload();
  if (payload.isEmpty()) return;
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(ZDClipboardFormat), payload);
  // The clipboard takes ownership of the data object, so it isn't deleted here.
  QApplication::clipboard()->setMimeData(data);
}

void TBaseZDElements::PasteElements() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data || !data->hasFormat(QString::fromLatin1(ZDClipboardFormat))) return;
  PastePayload(data->data(QString::fromLatin1(ZDClipboardFormat)));
}

// Replaces the selection with the pasted elements, even when the payload yields none. The
// collection must hold TZDElement items or descendants, or an exception is thrown before anything
// changes.
void TBaseZDElements::PastePayload(const QByteArray& payload) {
  if (!ItemClass().InheritsFrom(&TZDElement::StaticClassInfo()))
    throw EInvalidCast(QStringLiteral("Invalid class typecast"));
  selection_.clear();
  for (const auto& pasted : ReadPayload(payload)) {
    auto* e = static_cast<TBaseZDElement*>(Add());
    e->Assign(pasted.get());
    selection_.push_back(e);
  }
  // A zero step still runs ClampMove, which pulls elements back inside: with a width of 100 and a
  // right side at 120, dx becomes -21 for the whole group.
  MoveSelected(0, 0);
  Repaint();
  SelectionChanged();
}

void RegisterZDClasses() { RegisterClasses({&TZDClipboardHolder::StaticClassInfo()}); }

