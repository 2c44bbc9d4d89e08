/*
 * Builds inline SVG nodes in a DOM document, either for one printed shape or for a table drawing
 * made of many boxes and lines. Both entry points first append an SVG frame whose user unit is one
 * millimetre, then add the outlines and the brush fill to it. Geometry stays in doubles, in tenths
 * of a millimetre or in pixels, and is rounded to text when an attribute is written. Hatches are
 * referred to by id, so the names passed in need to differ between the hatched drawings of one
 * page.
 */
#include "report/ui/ZpdSvgWriter.h"

#include <QColor>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The stroke style of a pen: empty for psClear.
QString strokeStyle(TColor color, double widthTenths, TPenStyle style, int zoom) {
  // Callers leave the Style attribute out on an empty answer; SVG's initial stroke is none, so a
  // clear pen paints no outline.
  if (style == psClear) return {};
  QString s = QStringLiteral("Stroke: %1; Stroke-Width: %2").arg(HtmlColor(color), HtmlLength(widthTenths, zoom));
  switch (style) {
    // Dash lengths are plain user units, which the frame makes millimetres, so they stay the same
    // at any zoom while the stroke width is scaled.
    case psDash: s += QStringLiteral("; Stroke-Dasharray: 4,2.5"); break;
    case psDot: s += QStringLiteral("; Stroke-Dasharray: 0.5,0.5"); break;
    case psDashDot: s += QStringLiteral("; Stroke-Dasharray: 4,1.2 0.5,1.2"); break;
    case psDashDotDot: s += QStringLiteral("; Stroke-Dasharray: 4,0.5 0.5,0.5 0.5,0.5"); break;
    default: break;
  }
  return s;
}

// One tile of the hatch, 2 by 2 units; the diagonals run from corner to corner so that
// neighbouring tiles join into unbroken lines. Null for other styles, which keeps `fill` from
// making a Pattern.
const char* hatchPath(TBrushStyle style) {
  switch (style) {
    case bsHorizontal: return "M0,0 l2,0";
    case bsVertical: return "M0,0 l0,2";
    case bsFDiagonal: return "M0,0 l2,2";
    case bsBDiagonal: return "M2,0 l-2,2";
    case bsCross: return "M1,0 l0,2 M0,1 l2,0";
    case bsDiagCross: return "M0,0 l2,2 M2,0 l-2,2";
    default: return nullptr;
  }
}

// Fills `element` by the brush; a hatch adds its Pattern to `svg` before
// `before` (the element itself when null).
void fill(TDOMDocument& doc, const TDOMNode& svg, const TDOMNode& element, TBrushStyle style, TColor color,
          const QString& patternId) {
  if (style == bsSolid) {
    element.setAttribute(QStringLiteral("fill"), HtmlColor(color));
  } else if (style == bsClear) {
    // Has to be written out: an SVG shape without a fill is painted black.
    element.setAttribute(QStringLiteral("fill"), QStringLiteral("none"));
  } else if (const char* d = hatchPath(style)) {
    TDOMNode pattern = doc.createElement(QStringLiteral("Pattern"));
    pattern.setAttribute(QStringLiteral("id"), patternId);
    pattern.setAttribute(QStringLiteral("Width"), QStringLiteral("2"));
    pattern.setAttribute(QStringLiteral("Height"), QStringLiteral("2"));
    // Makes the tile size count in the drawing's units; by default it would be a fraction of the
    // filled element's box.
    pattern.setAttribute(QStringLiteral("PatternUnits"), QStringLiteral("userSpaceOnUse"));
    TDOMNode path = pattern.appendChild(doc.createElement(QStringLiteral("Path")));
    path.setAttribute(QStringLiteral("d"), QString::fromLatin1(d));
    path.setAttribute(QStringLiteral("Style"), QStringLiteral("Stroke: %1; Stroke-Width: 0.2").arg(HtmlColor(color)));
    svg.insertBefore(pattern, element);
    element.setAttribute(QStringLiteral("Fill"), QStringLiteral("url(#%1)").arg(patternId));
  }
}

// The ViewBox repeats the size in millimetres, so children can write bare numbers. A 500 by 300
// drawing at zoom 50 gets Width 25mm, Height 15mm and ViewBox 0 0 25 15.
TDOMNode svgElement(TDOMDocument& doc, const TDOMNode& parent, double w, double h, int zoom) {
  TDOMNode svg = parent.appendChild(doc.createElement(QStringLiteral("SVG")));
  const QString W = HtmlLength(w, zoom), H = HtmlLength(h, zoom);
  svg.setAttribute(QStringLiteral("Width"), W + QStringLiteral("mm"));
  svg.setAttribute(QStringLiteral("Height"), H + QStringLiteral("mm"));
  svg.setAttribute(QStringLiteral("ViewBox"), QStringLiteral("0 0 %1 %2").arg(W, H));
  return svg;
}

// Places the corners on a circle and stretches it to the box. e is the angle between two corners,
// f half the inner angle at a corner, and t is f adjusted to the box's proportions. One line or
// fewer gives no corners.
std::vector<QPointF> polygonVertices(const TZpdSvgShape& s, double w) {
  const double W = s.Width, H = s.Height;
  const int n = s.LineCount;
  std::vector<QPointF> v;
  if (n <= 1) return v;
  const double e = 2 * kPi / n, f = (kPi - e) / 2;
  double t, g;
  if (W <= H) {
    t = std::atan2(H, W * std::tan(f));
    g = H / 2;
  } else {
    t = std::atan2(W, H * std::tan(f));
    g = W / 2;
  }
  // A mitred tip reaches half the pen width / sin(t) beyond its corner, so the radius gives way by
  // that much. Four lines in a 100 by 100 box with a pen of 2 give t = 45 degrees and o = 50 -
  // 1.41 = 48.59; at offset 0 the first corner is 98.59, 50.
  const double o = g - w / 2 / std::sin(t);
  for (int k = 0; k < n; ++k) {
    const double a = s.OffsetDegree * kPi / 180 + k * e;
    v.emplace_back(W * (g + o * std::cos(a)) / (2 * g), H * (g + o * std::sin(a)) / (2 * g));
  }
  return v;
}

// Gives 2n points, c apart in angle, that alternate between inner corners (even i, factor r) and
// tips (odd i, factor 1).
std::vector<QPointF> starVertices(const TZpdSvgShape& s, double w) {
  const double W = s.Width, H = s.Height;
  const int n = s.LineCount;
  std::vector<QPointF> v;
  if (n <= 1) return v;
  const double c = kPi / n, p = s.RadiusPercent;
  // The inner radius as a share of the outer one: 0.382 for five points, 0.577 for six.
  double r = n % 2 ? 1 / (std::sin(c) / std::tan(c / 2) + std::cos(c)) : 1 / (2 * std::cos(c));
  // A positive percent draws the inner corners towards the centre, a negative one towards the
  // outer circle. For five points 50 gives 0.191, -50 gives 0.691 and 0 keeps 0.382.
  r = p < 1 ? r - (1 - r) * p / 100 : (1 - p / 100) * r;
  // q and t0 lead to t, half the angle of a tip: 18 degrees for five points at 0 percent in a
  // square box. A pen of 2 then needs u = 1 / sin(18) = 3.24 of room.
  const double q = 1 / (std::sin(c) * r);
  const double t0 = std::atan2(q - 1 / std::tan(c), 1);
  double h, t;
  if (H >= W) {
    h = H / 2;
    t = std::atan2(H, std::tan(t0) * W);
  } else {
    h = W / 2;
    t = std::atan2(W, std::tan(t0) * H);
  }
  const double u = (w / 2) / std::sin(t);
  // The half step puts one tip of an odd star on the vertical axis at offset 0. Five points have a
  // tip at 270 degrees, which is the top because y grows downwards.
  double a = s.OffsetDegree * kPi / 180 + (n % 2 ? c / 2 : 0);
  for (int i = 0; i < 2 * n; ++i, a += c) {
    const double factor = i % 2 == 0 ? r : 1;
    v.emplace_back((std::cos(a) * (h - u) * factor + h) * W / (2 * h), (std::sin(a) * (h - u) * factor + h) * H / (2 * h));
  }
  return v;
}

}  // namespace

QString HtmlLength(double tenthsOfMM, int zoom) {
  // 12 at zoom 75 is 0.9; 20 at zoom 100 is 2.0 and loses its decimal below.
  const double v = tenthsOfMM * zoom / 1000.0;
  // Half away from zero, as the number pattern rounds; a hair of tolerance
  // keeps 0.05 from becoming 0.0 through binary error.
  const double r = std::round(v * 10 + (v >= 0 ? 1e-9 : -1e-9)) / 10;
  QString s = QString::number(r, 'f', 1);
  if (s.endsWith(QStringLiteral(".0"))) s.chop(2);
  // A small negative such as -0.04 rounds to minus zero, which prints as -0.0.
  if (s == QStringLiteral("-0")) s = QStringLiteral("0");
  return s;
}

// Channels are padded to two digits: 10 becomes 0A, not A.
QString HtmlColor(TColor color) {
  const QColor c = ColorToQColor(color);
  return QStringLiteral("#%1%2%3")
      .arg(c.red(), 2, 16, QChar(u'0'))
      .arg(c.green(), 2, 16, QChar(u'0'))
      .arg(c.blue(), 2, 16, QChar(u'0'))
      .toUpper();
}

// Copies what the writer needs, so the SVG can be built without the control. The size is the
// caller's, not the shape's own; `shape` must not be null.
TZpdSvgShape SvgShapeOf(TBRShape* shape, double widthTenths, double heightTenths) {
  TZpdSvgShape s;
  s.Width = widthTenths;
  s.Height = heightTenths;
  s.Shape = shape->Shape();
  s.PenWidth = shape->Pen()->Width();
  s.PenStyle = shape->Pen()->Style();
  s.PenColor = shape->Pen()->Color();
  s.BrushStyle = shape->Brush()->Style();
  s.BrushColor = shape->Brush()->Color();
  s.LineCount = shape->LineCount();
  s.OffsetDegree = shape->OffsetDegree();
  s.RadiusPercent = shape->RadiusPercent();
  s.Name = shape->Name();
  return s;
}

TDOMNode AppendShapeSvg(TDOMDocument& doc, const TDOMNode& parent, const TZpdSvgShape& s, int zoom) {
  TDOMNode svg = svgElement(doc, parent, s.Width, s.Height, zoom);
  const double W = s.Width, H = s.Height;
  const bool outlined = s.Shape == qrsRectangle || s.Shape == qrsCircle || s.Shape == qrsDownDiagLine ||
                        s.Shape == qrsUpDiagLine || s.Shape == qrsPolygon || s.Shape == qrsStar;
  double w = s.PenWidth;
  // A pen 1 wide is drawn 2 wide, and on the listed shapes a pen that is not solid gets 2 whatever
  // its own width: a dashed pen of 5 becomes 2 on a rectangle but stays 5 on a vertical line. This
  // must precede the style and the insets, which both use w.
  if ((s.PenStyle != psSolid && outlined) || w == 1) w = 2;
  const QString style = strokeStyle(s.PenColor, w, s.PenStyle, zoom);
  auto L = [zoom](double x) { return HtmlLength(x, zoom); };
  auto add = [&](const char* name) {
    TDOMNode e = svg.appendChild(doc.createElement(QString::fromLatin1(name)));
    if (!style.isEmpty()) e.setAttribute(QStringLiteral("Style"), style);
    return e;
  };
  auto line = [&](double x1, double y1, double x2, double y2) {
    TDOMNode e = add("Line");
    e.setAttribute(QStringLiteral("x1"), L(x1));
    e.setAttribute(QStringLiteral("y1"), L(y1));
    e.setAttribute(QStringLiteral("x2"), L(x2));
    e.setAttribute(QStringLiteral("y2"), L(y2));
  };
  // Stays null for the plain lines, which have no interior for the brush.
  TDOMNode filled;
  switch (s.Shape) {
    case qrsRectangle:
      filled = add("Rect");
      // SVG centres a stroke on its path, so the figure is drawn in by half the pen. With W 100
      // and w 4 the rectangle runs from 2 to 98 and its ink from 0 to 100.
      filled.setAttribute(QStringLiteral("x"), L(w / 2));
      filled.setAttribute(QStringLiteral("y"), L(w / 2));
      filled.setAttribute(QStringLiteral("Width"), L(W - w));
      filled.setAttribute(QStringLiteral("Height"), L(H - w));
      break;
    case qrsCircle:
      filled = add("Ellipse");
      filled.setAttribute(QStringLiteral("cx"), L(W / 2));
      filled.setAttribute(QStringLiteral("cy"), L(H / 2));
      filled.setAttribute(QStringLiteral("rx"), L((W - w) / 2));
      filled.setAttribute(QStringLiteral("ry"), L((H - w) / 2));
      break;
    case qrsVertLine: line(W / 2, 0, W / 2, H); break;
    case qrsHorLine: line(0, H / 2, W, H / 2); break;
    case qrsTopAndBottom:
      line(0, w / 2, W, w / 2);
      line(0, H - w / 2, W, H - w / 2);
      break;
    case qrsRightAndLeft:
      line(w / 2, 0, w / 2, H);
      line(W - w / 2, 0, W - w / 2, H);
      break;
    case qrsDownDiagLine: line(0, 0, W, H); break;
    case qrsUpDiagLine: line(W, 0, 0, H); break;
    case qrsPolygon:
    case qrsStar: {
      filled = add("Polygon");
      // SVG's default limit of 4 would cut off tips narrower than about 29 degrees, while the
      // vertices are inset for full mitres.
      filled.setAttribute(QStringLiteral("stroke-miterlimit"), QStringLiteral("100"));
      QString points;
      for (const QPointF& p : s.Shape == qrsPolygon ? polygonVertices(s, w) : starVertices(s, w))
        points += L(p.x()) + u',' + L(p.y()) + u' ';
      filled.setAttribute(QStringLiteral("Points"), points);
      break;
    }
  }
  if (filled) fill(doc, svg, filled, s.BrushStyle, s.BrushColor, s.Name);
  return svg;
}

TDOMNode AppendDrawingSvg(TDOMDocument& doc, const TDOMNode& parent, double widthTenths, double heightTenths,
                          const QString& name, const std::vector<TZpdSvgDrawElement>& elements, double pixelsPerInch,
                          int zoom) {
  TDOMNode svg = svgElement(doc, parent, widthTenths, heightTenths, zoom);
  const double ppi = pixelsPerInch > 0 ? pixelsPerInch : 96;
  // At 96 pixels per inch, 96 pixels become 254 tenths, one inch.
  auto T = [&](double px) { return px * 254 / ppi; };  // pixels to tenths of a millimetre
  auto L = [&](double px) { return HtmlLength(T(px), zoom); };
  for (size_t i = 0; i < elements.size(); ++i) {
    const TZpdSvgDrawElement& e = elements[i];
    const double left = e.Rect.left() + e.Offset.x(), top = e.Rect.top() + e.Offset.y();
    // Built from the width because QRect::right() is one less than left + width.
    const double right = e.Rect.left() + e.Rect.width() + e.Offset.x();
    const double bottom = e.Rect.top() + e.Rect.height() + e.Offset.y();
    const double half = e.LineWidth / 2.0;
    // Centre lines of the four sides, and below them the fill's edges, which move inwards as sides
    // are drawn. From 10 to 110 with a line of 2, the strokes run at 11 and 109 and the fill from
    // 12 to 108.
    const double ll = left + half, lt = top + half, lr = right - half, lb = bottom - half;
    double fl = left, ft = top, fr = right, fb = bottom;
    QString segments;
    auto seg = [&](double x1, double y1, double x2, double y2) {
      segments += QStringLiteral("M%1 %2 L%3 %4 ").arg(L(x1), L(y1), L(x2), L(y2));
    };
    auto leftSide = [&] { seg(ll, lt, ll, lb); fl += e.LineWidth; };
    auto rightSide = [&] { seg(lr, lt, lr, lb); fr -= e.LineWidth; };
    auto topSide = [&] { seg(ll, lt, lr, lt); ft += e.LineWidth; };
    auto bottomSide = [&] { seg(ll, lb, lr, lb); fb -= e.LineWidth; };
    switch (e.Kind) {
      case TZpdSvgDrawElement::LeftLine: leftSide(); break;
      case TZpdSvgDrawElement::RightLine: rightSide(); break;
      case TZpdSvgDrawElement::TopLine: topSide(); break;
      case TZpdSvgDrawElement::BottomLine: bottomSide(); break;
      case TZpdSvgDrawElement::Box: {
        // The sides come before the fill path, since they settle fl, ft, fr and fb; an absent side
        // lets the fill reach the edge.
        if (e.Sides & TZpdSvgDrawElement::SideLeft) leftSide();
        if (e.Sides & TZpdSvgDrawElement::SideRight) rightSide();
        if (e.Sides & TZpdSvgDrawElement::SideTop) topSide();
        if (e.Sides & TZpdSvgDrawElement::SideBottom) bottomSide();
        TDOMNode path = svg.appendChild(doc.createElement(QStringLiteral("Path")));
        path.setAttribute(QStringLiteral("d"), QStringLiteral("M%1 %2 L%3 %4 L%5 %6 L%7 %8 z")
                                                   .arg(L(fl), L(ft), L(fr), L(ft), L(fr), L(fb), L(fl), L(fb)));
        // The index keeps the pattern ids of several hatched boxes in one drawing apart.
        fill(doc, svg, path, e.BrushStyle, e.BrushColor, name + u'_' + QString::number(i));
        break;
      }
      default: break;
    }
    // A box without sides and an unknown kind have nothing to stroke.
    if (segments.isEmpty()) continue;
    TDOMNode path = svg.appendChild(doc.createElement(QStringLiteral("Path")));
    path.setAttribute(QStringLiteral("d"), segments);
    // Round caps close the corners where two sides meet. Broken pens go without, as caps would
    // lengthen the dashes into their gaps.
    QString style = e.PenStyle == psSolid ? QStringLiteral("stroke-linecap: round; ") : QString();
    const QString stroke = strokeStyle(e.PenColor, T(e.LineWidth), e.PenStyle, zoom);
    if (!stroke.isEmpty()) path.setAttribute(QStringLiteral("Style"), style + stroke);
  }
  return svg;
}
