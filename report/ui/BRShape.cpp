/*
 * Draws a report figure on its own widget or on the page being printed, through one shared
 * routine. Painting and printing both fill a target that holds the box, the conversion to device
 * pixels and the pen, and hand it to that routine; polygon and star corners come from two
 * functions that know nothing of devices. Printing a vertical figure also records where its
 * strokes landed, and a later request for more height lengthens those strokes. Printing must
 * therefore come before lengthening, and a new print starts that record afresh.
 */
#include "report/ui/BRShape.h"

#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/OrvaBRExporter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <functional>
#include <numbers>

const TEnumInfo& BRShapeTypeInfo() {
  // The names keep the order of the TBRShapeType constants; a new shape needs its entry at the
  // same place in both.
  static const TEnumInfo e{QStringLiteral("TBRShapeType"),
                           {"qrsRectangle", "qrsCircle", "qrsVertLine", "qrsHorLine", "qrsTopAndBottom",
                            "qrsRightAndLeft", "qrsDownDiagLine", "qrsUpDiagLine", "qrsPolygon", "qrsStar"}};
  return e;
}

namespace {
constexpr double pi = std::numbers::pi;

// How far the outline's half width pushes a corner in along the radius; a
// degenerate angle (a star collapsed to its centre) pushes nothing.
double cornerInset(double d, double phi, double radius) {
  const double s = std::sin(phi);
  // An inset that reaches the radius is dropped to 0, as it would carry the corner to or past the
  // centre. A width of 10 at 18 degrees gives 5 / 0.309, about 16.2.
  const double v = s > 1e-9 ? (d / 2) / s : 0;
  return std::isfinite(v) && v < radius ? v : 0;
}
}  // namespace

// Spaces n corners evenly on a circle, then squeezes the circle into the box. With n 4, no offset,
// no outline and a box of 200 by 100, the corners are (200, 50), (100, 100), (0, 50) and (100, 0):
// the first lies to the right and the rest follow clockwise, as y grows downward.
QList<QPointF> BRPolygonCorners(int n, int offsetDegree, double w, double h, double d) {
  QList<QPointF> out;
  if (n <= 1 || w <= 0 || h <= 0) return out;
  const double step = 2 * pi / n;
  const double e = (pi - step) / 2;
  const double phi = w <= h ? std::atan2(h, w * std::tan(e)) : std::atan2(w, h * std::tan(e));
  // Half the longer side; the scaling in the loop brings the other axis down to the box. Both
  // sides are positive by now, so 2 * r can divide.
  const double r = w <= h ? h / 2 : w / 2;
  const double rr = r - cornerInset(d, phi, r);
  double theta = offsetDegree * pi / 180;
  for (int i = 0; i < n; ++i, theta += step)
    out << QPointF(w * (r + std::cos(theta) * rr) / (2 * r), h * (r + std::sin(theta) * rr) / (2 * r));
  return out;
}

// Walks 2n corners half a step apart, taking the inner radius at even steps and the star's points
// at odd ones, and scales them into the box as the polygon does.
QList<QPointF> BRStarCorners(int n, int offsetDegree, int radiusPercent, double w, double h, double d) {
  QList<QPointF> out;
  if (n <= 1 || w <= 0 || h <= 0) return out;
  const double half = pi / n;
  // The inner radius as a share of the outer one when radiusPercent is 0: about 0.382 for 5 points
  // and 0.577 for 6.
  double k0 = n % 2 ? 1 / (std::sin(half) / std::tan(half / 2) + std::cos(half)) : 1 / (2 * std::cos(half));
  // Two points have no natural inner corner (the formula divides by zero).
  if (!std::isfinite(k0) || k0 > 1) k0 = 1;
  const double p = radiusPercent;
  // Positive percentages shrink the inner radius to nothing at 100; negative ones widen it to the
  // full radius at -100. For 5 points, 50 gives 0.191 and -50 gives 0.691.
  const double k = p <= 0 ? k0 - (1 - k0) * p / 100 : (1 - p / 100) * k0;
  // This is 90 degrees less half the angle at a point of the unstretched star: 72 degrees for 5
  // points at percentage 0, so phi is 18 in a square box. A k of 0 cannot divide and takes 90
  // degrees directly.
  const double alpha = k > 0 ? std::atan2(1 / (std::sin(half) * k) - 1 / std::tan(half), 1) : pi / 2;
  const double b = w <= h ? h / 2 : w / 2;
  const double phi = w <= h ? std::atan2(h, std::tan(alpha) * w) : std::atan2(w, std::tan(alpha) * h);
  const double outer = b - cornerInset(d, phi, b);
  // With 5 points the inner corners start at 18 degrees and the points fall at 54, 126, 198, 270
  // and 342, so one points straight up.
  double theta = offsetDegree * pi / 180 + (n % 2 ? half / 2 : 0);
  for (int i = 0; i < 2 * n; ++i, theta += half) {
    const double r = i % 2 ? 1 : k;
    out << QPointF((std::cos(theta) * outer * r + b) * w / (2 * b), (std::sin(theta) * outer * r + b) * h / (2 * b));
  }
  return out;
}

int BRPenPixels(int penWidth, double factor) {
  if (penWidth <= 0) return 0;
  // At a factor of 0.378 a width of 10 becomes 4 pixels, while a width of 1 rounds to 0 and is
  // raised to 1.
  return std::max(1, int(std::lround(penWidth * factor)));
}

VIVUR_DEFINE_CLASS(TBRShape, TBRPrintable, CreatableFactory<TBRShape>(), [](TClassBuilder<TBRShape>& b) {
  b.Enum("Shape", BRShapeTypeInfo(), &TBRShape::Shape, &TBRShape::SetShape).Def(qrsRectangle);
  b.Object("Brush", &TBRShape::Brush);
  b.Object("Pen", &TBRShape::Pen);
  b.Prop("LineCount", TPropKind::Integer, &TBRShape::LineCount, &TBRShape::SetLineCount).Def(3);
  b.Prop("OffsetDegree", TPropKind::Integer, &TBRShape::OffsetDegree, &TBRShape::SetOffsetDegree).Def(0);
  b.Prop("RadiusPercent", TPropKind::Integer, &TBRShape::RadiusPercent, &TBRShape::SetRadiusPercent).Def(0);
})

TBRShape::TBRShape(TComponent* owner)
    : TBRPrintable(owner), brush_(std::make_unique<TBrush>()), pen_(std::make_unique<TPen>()) {
  // Edits made inside the brush or pen bypass this class's setters, so these hooks ask for the
  // repaint.
  brush_->OnChange = [this] { update(); };
  pen_->OnChange = [this] { update(); };
  SetTransparent(true);
  SetBounds(Left(), Top(), 65, 65);
}

TBRShape::~TBRShape() = default;

void TBRShape::SetShape(TBRShapeType v) {
  if (v == shape_) return;
  shape_ = v;
  update();
}
// No range is enforced here: with a count of 1 or less the corner functions answer an empty list
// and no polygon or star is drawn.
void TBRShape::SetLineCount(int v) {
  if (v == lineCount_) return;
  lineCount_ = v;
  update();
}
void TBRShape::SetOffsetDegree(int v) {
  if (v == offsetDegree_) return;
  offsetDegree_ = v;
  update();
}
void TBRShape::SetRadiusPercent(int v) {
  if (v == radiusPercent_) return;
  radiusPercent_ = v;
  update();
}

namespace {

// One drawing of a shape on a device: the box in its own unit, the
// conversion to device pixels, the pen in device pixels and the inset.
struct ShapeTarget {
  double left, top, width, height;
  // Both take a position with the box's origin already added, not a bare length.
  std::function<int(double)> x, y;
  int pen;         // device pixels
  double inset;    // the box's unit
  double penSpan;  // the pen width in the box's unit
  bool screen;
};

void drawShape(TCanvas* c, const TBRShape* s, const ShapeTarget& t, QList<int>* rules) {
  const int w = t.pen;
  const double right = t.left + t.width, bottom = t.top + t.height;
  // On the widget the far edge is one past the last pixel, so strokes there step back by one: a
  // width of 65 ends at column 64.
  const int screenEnd = t.screen ? 1 : 0;
  const TBRShapeType shape = s->Shape();
  const bool line = shape == qrsVertLine || shape == qrsHorLine || shape == qrsTopAndBottom || shape == qrsRightAndLeft;
  const int restore = c->Pen()->Width();
  // Rules are built from w one-pixel strokes side by side, so the pen itself must be 1 for them.
  // Styles other than solid are held to 1 as well.
  c->Pen()->SetWidth(line || s->Pen()->Style() != psSolid ? 1 : std::max(1, w));
  const auto vline = [&](int x) {
    c->MoveTo(x, t.y(t.top));
    c->LineTo(x, t.y(bottom));
    if (rules) *rules << x;
  };
  const auto hline = [&](int y) {
    c->MoveTo(t.x(t.left), y);
    c->LineTo(t.x(right), y);
  };
  switch (shape) {
    case qrsRectangle:
      c->Rectangle(t.x(t.left + t.inset), t.y(t.top + t.inset), t.x(right - t.inset), t.y(bottom - t.inset));
      break;
    case qrsCircle:
      c->Ellipse(t.x(t.left + t.inset), t.y(t.top + t.inset), t.x(right - t.inset), t.y(bottom - t.inset));
      break;
    case qrsVertLine: {
      // Converted once and then stepped in device pixels, so rounding cannot open gaps between
      // strokes. A box 20 wide with a pen span of 4 starts at 8; a w of 0 draws nothing.
      const int x0 = t.x(t.left + (t.width - t.penSpan) / 2);
      for (int i = 0; i < w; ++i) vline(x0 + i);
      break;
    }
    case qrsHorLine: {
      const int y0 = t.y(t.top + (t.height - t.penSpan) / 2);
      for (int i = 0; i < w; ++i) hline(y0 + i);
      break;
    }
    case qrsTopAndBottom:
      // Both groups of strokes thicken inward from their edge, so the rules stay within the box.
      for (int i = 0; i < w; ++i) hline(t.y(t.top) + i), hline(t.y(bottom) - screenEnd - i);
      break;
    case qrsRightAndLeft:
      for (int i = 0; i < w; ++i) vline(t.x(t.left) + i), vline(t.x(right) - screenEnd - i);
      break;
    case qrsDownDiagLine:
      c->MoveTo(t.x(t.left), t.y(t.top));
      c->LineTo(t.x(right) - screenEnd, t.y(bottom) - screenEnd);
      break;
    case qrsUpDiagLine:
      c->MoveTo(t.x(t.left), t.y(bottom) - screenEnd);
      c->LineTo(t.x(right) - screenEnd, t.y(t.top));
      break;
    case qrsPolygon:
    case qrsStar: {
      const QList<QPointF> corners =
          shape == qrsPolygon
              ? BRPolygonCorners(s->LineCount(), s->OffsetDegree(), t.width, t.height, t.penSpan)
              : BRStarCorners(s->LineCount(), s->OffsetDegree(), s->RadiusPercent(), t.width, t.height, t.penSpan);
      QList<QPoint> points;
      for (const QPointF& p : corners) points << QPoint(t.x(t.left + p.x()), t.y(t.top + p.y()));
      if (!points.isEmpty()) c->Polygon(points);
      break;
    }
  }
  c->Pen()->SetWidth(restore);
}

}  // namespace

void TBRShape::paintEvent(QPaintEvent* e) {
  TBRPrintable::paintEvent(e);
  QPainter painter(this);
  TCanvas canvas(&painter);
  canvas.Brush()->Assign(brush_.get());
  canvas.Pen()->Assign(pen_.get());
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double pixelsPerMM = (screen ? screen->logicalDotsPerInchX() : 96.0) / 25.4;
  // The divisor 1000 is 100 for the zoom percentage times 10 for tenths of a millimetre. At 96
  // dots per inch and zoom 100 the factor is about 0.378.
  const int w = BRPenPixels(pen_->Width(), Size()->Zoom() * pixelsPerMM / 1000);
  const auto id = [](double v) { return int(std::lround(v)); };
  drawShape(&canvas, this, {0, 0, double(Width()), double(Height()), id, id, w, double(w / 2), double(w), true},
            nullptr);
}

void TBRShape::Print(int offsetX, int offsetY) {
  TCustomBandReport* r = ParentReport();
  TBRPrinter* p = Printer();
  // Cleared ahead of the early returns, so a print that draws nothing leaves no strokes for
  // PrintToHeight to lengthen.
  grown_ = 0;
  ruleXs_.clear();
  if (!r || !p || !IsPrintEnabled()) return;
  // An export run draws nothing but still hands the shape to the exporter.
  if (r->ExportIsOrva())
    if (auto* e = dynamic_cast<TOrvaBRExporter*>(r->ExportFilter())) e->ExportControl(this, QString());
  if (!r->DrawOnPrinter) return;
  TCanvas* c = p->PageCanvas();
  if (!c->Handle()) return;
  c->Brush()->Assign(brush_.get());
  c->Pen()->Assign(pen_.get());
  const TBRPrintableSize* s = Size();
  const double left = s->NativeValue(TBRPrintableSize::Left) + offsetX;
  // Kept with the offset included, so PrintToHeight can continue from the printed bottom without
  // being given the offset again.
  lineTop_ = s->NativeValue(TBRPrintableSize::Top) + offsetY;
  lineHeight_ = s->NativeValue(TBRPrintableSize::Height);
  const ShapeTarget t{left,
                      lineTop_,
                      s->NativeValue(TBRPrintableSize::Width),
                      lineHeight_,
                      [p](double v) { return p->ToDeviceX(v); },
                      [p](double v) { return p->ToDeviceY(v); },
                      BRPenPixels(pen_->Width(), p->XFactor()),
                      double(pen_->Width() / 2),
                      double(pen_->Width()),
                      false};
  QList<int> rules;
  drawShape(c, this, t, &rules);
  if (shape_ == qrsVertLine || shape_ == qrsRightAndLeft) ruleXs_ = rules;
  TBRPrintable::Print(offsetX, offsetY);
}

// Takes the total growth below the printed bottom, not a further step. After a call with 10, a
// call with 25 draws just the stretch from 10 to 25, and a repeat or a smaller value draws
// nothing. Figures without recorded vertical strokes return at once.
void TBRShape::PrintToHeight(double extra) {
  TCustomBandReport* r = ParentReport();
  TBRPrinter* p = Printer();
  if (!r || !p || !r->DrawOnPrinter || !IsPrintEnabled() || extra <= grown_ || ruleXs_.isEmpty()) return;
  TCanvas* c = p->PageCanvas();
  if (!c->Handle()) return;
  c->Pen()->Assign(pen_.get());
  const int restore = c->Pen()->Width();
  // Each recorded x is a single stroke of a rule, so the full pen width would thicken the rule as
  // it grows.
  c->Pen()->SetWidth(1);
  const int from = p->ToDeviceY(lineTop_ + lineHeight_ + grown_), to = p->ToDeviceY(lineTop_ + lineHeight_ + extra);
  for (int x : ruleXs_) {
    c->MoveTo(x, from);
    c->LineTo(x, to);
  }
  c->Pen()->SetWidth(restore);
  grown_ = extra;
}
