// Drawing a chart. The frame texts and the legend take their room first;
// what remains is laid out by a QChart (axes, grid lines, pies and polar
// series). The bar, line and area families are drawn here over the QChart's
// coordinates, one series after the other, so that marks, per-point colours,
// grey scale and the 3-D depth (walls, box faces, ribbons) apply to all of
// them alike. A chart shows the family of its first visible series: axis
// series, one pie (or donut), or polar series; series of another family are
// not drawn.
#include "platform/chart/ChartRender_p.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QPolarChart>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

enum class Family { None, Axis, Circular, Polar };

// A kind that is neither circular nor polar counts as an axis kind, so a new kind lands there
// unless one of the two tests knows it.
Family familyOf(TSeriesKind k) {
  if (IsCircularKind(k))
    return Family::Circular;
  if (IsPolarKind(k))
    return Family::Polar;
  return Family::Axis;
}

// These kinds stand on the base line and share the width of a category. drawAxisChart() gives them
// slots and depth rows, and their marks are centred on the slot and not on the category.
bool isBarLike(TSeriesKind k) {
  switch (k) {
    case TSeriesKind::Bar:
    case TSeriesKind::HorizBar:
    case TSeriesKind::BarJoin:
    case TSeriesKind::Histogram:
    case TSeriesKind::Volume:
    case TSeriesKind::Pyramid:
      return true;
    default:
      return false;
  }
}

// drawAxisChart() asks this of the first shown series only, and the answer swaps the axes for the
// whole chart.
bool isHorizontal(TSeriesKind k) { return k == TSeriesKind::HorizBar || k == TSeriesKind::HorizLine; }

// Carries the data and options through one drawing call. It holds references and must not be kept
// beyond that call.
struct Ctx {
  const TChartData& d;
  const TChartDrawOptions& o;
  double textZoom = 1;

  QColor col(const QColor& c) const { return d.Monochrome ? ToGrey(c) : c; }
  QFont font(const TChartFont& f) const {
    QFont q(f.Family);
    // The zoomed size is kept within 1 to 200 because QFont rejects sizes of zero or less. A size
    // of 8 with textZoom 1.5 gives 12; 40 with textZoom 7 gives 280, which is cut to 200.
    q.setPointSizeF(std::clamp(f.PointSize * textZoom, 1.0, 200.0));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    if (d.Monochrome)
      q.setStyleStrategy(QFont::NoSubpixelAntialias);
    return q;
  }
  // The colour of the point itself wins, then the palette for circular kinds or ColorEachPoint,
  // then the colour of the series. The index counts over the whole series and not the page, so a
  // point keeps its colour when the user turns pages.
  QColor pointColor(const TChartSeries& s, int i) const {
    const TChartPoint& p = s.Points[size_t(i)];
    if (p.Color.isValid())
      return col(p.Color);
    if (s.ColorEachPoint || IsCircularKind(s.Kind)) {
      const QList<QColor> pal = DefaultChartPalette();
      // The palette repeats: with 10 colours, point 12 takes entry 2.
      if (!pal.isEmpty())
        return col(pal.at(i % pal.size()));
    }
    return col(s.Color);
  }
};

int alignFlag(TTextAlign a) {
  switch (a) {
    case TTextAlign::Right:
      return Qt::AlignRight;
    case TTextAlign::Left:
      return Qt::AlignLeft;
    default:
      return Qt::AlignHCenter;
  }
}

// ---- frame texts

QRectF drawFrameText(const Ctx& c, QPainter& p, const TChartText& t, const QRectF& area, bool fromTop, QRectF& room) {
  // A text that is not drawn takes no room and returns an empty rectangle, which then serves as
  // its hit area.
  if (!t.Visible || t.Lines.isEmpty())
    return {};
  const QFont f = c.font(t.Font);
  const QFontMetricsF fm(f);
  // The extra 4 is the padding of 2 above and 2 below used when the text is drawn: two lines of
  // height 15 give 34.
  const double h = fm.height() * t.Lines.size() + 4;
  double w = 0;
  for (const QString& l : t.Lines)
    w = std::max(w, fm.horizontalAdvance(l));
  QRectF r;
  // A custom position counts from the corner of the whole chart area and leaves room alone, so
  // such a text may lie over the plot.
  if (t.CustomPos) {
    r = QRectF(area.left() + t.Left, area.top() + t.Top, w + 8, h);
  } else {
    // Takes a strip across the full width and removes it from room, so texts drawn from the same
    // side stack in the order of the calls.
    r = QRectF(room.left(), fromTop ? room.top() : room.bottom() - h, room.width(), h);
    if (fromTop)
      room.setTop(room.top() + h);
    else
      room.setBottom(room.bottom() - h);
  }
  p.save();
  p.setFont(f);
  QRectF box = r;
  if (!t.CustomPos) {
    // The box around the text only, placed by the alignment.
    box.setWidth(std::min(r.width(), w + 8));
    if (t.Align == TTextAlign::Right)
      box.moveRight(r.right());
    else if (t.Align == TTextAlign::Center)
      box.moveLeft(r.left() + (r.width() - box.width()) / 2);
  }
  if (!t.Transparent)
    p.fillRect(box, c.col(t.Color));
  p.setPen(c.col(t.Font.Color));
  p.drawText(box.adjusted(4, 2, -4, -2), alignFlag(t.Align) | Qt::AlignTop, t.Lines.join(QLatin1Char('\n')));
  p.restore();
  return box;
}

// ---- legend

struct LegendItem {
  QColor color;
  QString text;
};

// Draws the legend and, when it resizes the chart, cuts its side off room. It therefore has to run
// after the frame texts and before the plot.
QRectF drawLegend(const Ctx& c, QPainter& p, const std::vector<LegendItem>& items, const QRectF& area, QRectF& room) {
  const TChartLegend& lg = c.d.Legend;
  // An empty list must stop here: the vertical layout below dereferences the largest width, which
  // does not exist without items.
  if (!lg.Visible || items.empty())
    return {};
  const QFont f = c.font(lg.Font);
  const QFontMetricsF fm(f);
  const double itemH = std::max(fm.height(), 14.0) + 2;
  const double swatch = 12;
  const bool vertical = lg.Pos == TLegendPos::Left || lg.Pos == TLegendPos::Right;
  double w = 0, h = 0;
  std::vector<double> widths;
  for (const LegendItem& i : items)
    widths.push_back(fm.horizontalAdvance(i.text) + swatch + 12);
  if (vertical) {
    w = *std::max_element(widths.begin(), widths.end()) + 8;
    // The box never grows past the room. Entries that do not fit are cut off by the clip rectangle
    // set further down.
    h = std::min(itemH * double(items.size()) + 8, room.height());
    // A long series title may take at most half the width, so the plot keeps the other half.
    w = std::min(w, room.width() / 2);
  } else {
    for (double x : widths)
      w += x;
    w = std::min(w + 8, room.width());
    h = itemH + 8;
  }
  QRectF r;
  if (lg.CustomPos) {
    r = QRectF(area.left() + lg.Left, area.top() + lg.Top, w, h);
  } else {
    switch (lg.Pos) {
      case TLegendPos::Right:
        r = QRectF(room.right() - w, room.top() + (room.height() - h) / 2, w, h);
        break;
      case TLegendPos::Left:
        r = QRectF(room.left(), room.top() + (room.height() - h) / 2, w, h);
        break;
      case TLegendPos::Top:
        r = QRectF(room.left() + (room.width() - w) / 2, room.top(), w, h);
        break;
      case TLegendPos::Bottom:
        r = QRectF(room.left() + (room.width() - w) / 2, room.bottom() - h, w, h);
        break;
    }
    // Only a legend with ResizeChart takes space from the plot, with a gap of 4; otherwise it lies
    // over the plot.
    if (lg.ResizeChart) {
      switch (lg.Pos) {
        case TLegendPos::Right:
          room.setRight(r.left() - 4);
          break;
        case TLegendPos::Left:
          room.setLeft(r.right() + 4);
          break;
        case TLegendPos::Top:
          room.setTop(r.bottom() + 4);
          break;
        case TLegendPos::Bottom:
          room.setBottom(r.top() - 4);
          break;
      }
    } else {
      // Over the chart, inside its edge.
      r.translate(lg.Pos == TLegendPos::Right ? -8 : lg.Pos == TLegendPos::Left ? 8 : 0,
                  lg.Pos == TLegendPos::Top ? 8 : lg.Pos == TLegendPos::Bottom ? -8 : 0);
    }
  }
  p.save();
  p.setFont(f);
  if (!lg.Transparent) {
    p.setBrush(c.col(lg.Color));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(r);
  }
  p.setClipRect(r);
  // In a horizontal legend x is the right edge of the next item and moves left by its width, so
  // the first item stands rightmost.
  double x = r.right() - 4;
  const double y0 = r.top() + 4;
  for (size_t i = 0; i < items.size(); ++i) {
    const QRectF item = vertical ? QRectF(r.left() + 4, y0 + itemH * double(i), r.width() - 8, itemH)
                                 : QRectF(x - widths[i], y0, widths[i], itemH);
    x -= widths[i];
    // Right to left: the swatch first, the text to its left.
    const QRectF sw(item.right() - swatch, item.top() + (itemH - swatch) / 2, swatch, swatch);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(items[i].color);
    p.drawRect(sw);
    p.setPen(c.col(lg.Font.Color));
    p.drawText(QRectF(item.left(), item.top(), sw.left() - 4 - item.left(), itemH), Qt::AlignRight | Qt::AlignVCenter,
               items[i].text);
  }
  p.restore();
  return r;
}

// ---- axis charts

// A bare chart in the scene: no background or legend of its own (ours are
// drawn around it), no room around the plot in small samples.
template <class C>
C* newChart(const Ctx& c, QGraphicsScene& scene) {
  // addItem() hands the chart to the scene, which deletes it together with its axes and series
  // when the calling function returns.
  auto* chart = new C;
  scene.addItem(chart);
  chart->setBackgroundVisible(false);
  chart->legend()->hide();
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  if (c.o.Sample)
    chart->setMargins(QMargins(0, 0, 0, 0));
  return chart;
}

// The offset of the depth: right and up for the usual view.
QPointF depthOffset(const TChartView3D& v, const QRectF& room) {
  // A zero offset is how flat charts are told apart: the drawing functions test it with isNull()
  // and skip walls, side faces and ribbons.
  if (!v.Enabled)
    return {};
  // The length follows the shorter side of the room. For 400 x 300 and a depth of 15 percent it is
  // 300 * 0.15 * 0.6 = 27.
  const double depth = std::min(room.width(), room.height()) * std::clamp(v.DepthPercent, 0, 100) / 100.0 * 0.6;
  double dx, dy;
  if (v.Orthogonal) {
    // At 45 degrees a depth of 27 gives about (19, -19). The y is negative because painter
    // coordinates grow downwards. Angles over 90 make dx negative, and the depth leans left.
    const double a = std::clamp(v.OrthoAngle, 0, 180) * M_PI / 180.0;
    dx = depth * std::cos(a);
    dy = -depth * std::sin(a);
  } else {
    // A rotation of 345 gives 15 degrees, and 360 gives no sideways shift at all.
    const double rot = std::clamp(360 - v.Rotation, 0, 90) * M_PI / 180.0;
    const double elev = std::clamp(360 - v.Elevation, 0, 90) * M_PI / 180.0;
    // Perspective does not make lines converge; it only lengthens the offset, by a factor from 1
    // to 1.5.
    const double persp = 1 + std::clamp(v.Perspective, 0, 100) / 200.0;
    dx = depth * std::sin(rot) * persp;
    dy = -depth * std::sin(elev) * persp;
  }
  return {dx, dy};
}

// Draws the top or bottom face and one side face, chosen by the direction of d, and the front last
// so that it covers the shared edges. The front must be normalized, since its corners are taken by
// name.
void drawBox(QPainter& p, const QRectF& front, const QPointF& d, const QColor& color, const QPen& pen) {
  if (!d.isNull()) {
    const QPointF a = d.y() <= 0 ? front.topLeft() : front.bottomLeft();
    const QPointF b = d.y() <= 0 ? front.topRight() : front.bottomRight();
    p.setPen(pen);
    p.setBrush(color.lighter(125));
    p.drawPolygon(QPolygonF{a, b, b + d, a + d});
    const QPointF e = d.x() >= 0 ? front.topRight() : front.topLeft();
    const QPointF f = d.x() >= 0 ? front.bottomRight() : front.bottomLeft();
    p.setBrush(color.darker(140));
    p.drawPolygon(QPolygonF{e, f, f + d, e + d});
  }
  p.setPen(pen);
  p.setBrush(color);
  p.drawRect(front);
}

// A smooth curve through the points (Catmull-Rom turned into cubic Beziers).
QPainterPath bezierThrough(const QPolygonF& pts) {
  QPainterPath path;
  if (pts.isEmpty())
    return path;
  path.moveTo(pts[0]);
  for (int i = 0; i + 1 < pts.size(); ++i) {
    // At both ends the missing neighbour is replaced by the end point itself. For (0,0), (6,6),
    // (12,0) the first segment has control points (1,1) and (4,6), so the curve arrives level at
    // the peak.
    const QPointF p0 = pts[std::max(0, i - 1)], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min<int>(pts.size() - 1, i + 2)];
    path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
  }
  return path;
}

// Measures and draws with the font already set on the painter, so callers set it first. The box
// keeps a distance of 4 from the point.
void drawMark(const Ctx& c, QPainter& p, const QPointF& at, const QString& text, bool below) {
  const QFontMetricsF fm(p.font());
  QRectF r(0, 0, fm.horizontalAdvance(text) + 6, fm.height() + 2);
  r.moveCenter(QPointF(at.x(), below ? at.y() + r.height() / 2 + 4 : at.y() - r.height() / 2 - 4));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(c.col(QColor(255, 255, 200)));
  p.drawRect(r);
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter, text);
}

// Maps data to painter positions. This works only once domain is attached to both axes and the
// chart has its geometry and an activated layout; before that, mapToPosition() would answer for an
// older layout.
struct AxisFrame {
  QChart* chart = nullptr;
  QLineSeries* domain = nullptr;
  bool horizontal = false;
  QPointF origin;  // where the chart lies in the painter
  // A data position (category index, value) in painter coordinates.
  QPointF at(double x, double v) const {
    // A horizontal chart has its values along x, so the pair is swapped here and nowhere else in
    // the series drawing.
    const QPointF q = horizontal ? chart->mapToPosition(QPointF(v, x), domain) : chart->mapToPosition(QPointF(x, v), domain);
    return q + origin;
  }
};

// Fixed greys, so that grey scale holds whatever the chart theme's colours.
void setAxisLook(QAbstractAxis* axis) {
  axis->setLabelsBrush(QColor(Qt::black));
  axis->setLinePen(QPen(QColor(128, 128, 128), 1));
  axis->setGridLinePen(QPen(QColor(220, 220, 220), 1));
  axis->setShadesVisible(false);
}

void setAxisTitle(const Ctx& c, QAbstractAxis* axis, const TChartText& t) {
  if (!t.Visible || t.Lines.isEmpty() || c.o.Sample)
    return;
  // An axis title is a single line, so the lines of the text are joined with spaces.
  axis->setTitleText(t.Lines.join(QLatin1Char(' ')));
  axis->setTitleFont(c.font(t.Font));
  axis->setTitleBrush(c.col(t.Font.Color));
}

// Draws points first to first + count of one series. d is the depth given to this series; slot0
// and slotW say where its bar stands within the category, as fractions of the category width.
void drawAxisSeries(const Ctx& c, QPainter& p, const AxisFrame& f, const TChartSeries& s, int first, int count,
                    const QPointF& d, double slot0, double slotW) {
  const bool thin = c.o.Sample;
  const QPen edge(QColor(0, 0, 0, 160), thin ? 1 : 1);
  // A series may be shorter than the page or end before it. Then last can lie below first, and the
  // loops simply do not run.
  const int last = std::min<int>(int(s.Points.size()), first + count);
  QPolygonF line;
  // Positions restart at 0 on each page, while Points is indexed from the start of the series.
  for (int i = first; i < last; ++i)
    line << f.at(i - first, s.Points[size_t(i)].Value);
  const QColor sc = c.col(s.Color);
  const double base = 0;
  switch (s.Kind) {
    case TSeriesKind::Bar:
    case TSeriesKind::HorizBar:
    case TSeriesKind::BarJoin:
    case TSeriesKind::Histogram:
    case TSeriesKind::Pyramid:
    case TSeriesKind::Volume:
      for (int i = first; i < last; ++i) {
        const double x = i - first;
        const double v = s.Points[size_t(i)].Value;
        const QColor pc = c.pointColor(s, i);
        // Category x reaches from x - 0.5 to x + 0.5. With two bars side by side slotW is 0.35 and
        // slot0 is 0.15 or 0.5, so at x = 0 they cover -0.35 to 0 and 0 to 0.35.
        double x0 = x - 0.5 + slot0, x1 = x0 + slotW;
        // A histogram ignores the slots and fills the category, so that neighbouring bars touch.
        if (s.Kind == TSeriesKind::Histogram) {
          x0 = x - 0.5;
          x1 = x + 0.5;
        }
        // A negative value puts the second corner below the first; without normalizing, drawBox()
        // would take the wrong edges for its faces.
        const QRectF front = QRectF(f.at(x0, base), f.at(x1, v)).normalized();
        if (s.Kind == TSeriesKind::Volume) {
          p.setPen(QPen(pc, thin ? 1 : 2));
          p.drawLine(f.at((x0 + x1) / 2, base), f.at((x0 + x1) / 2, v));
        } else if (s.Kind == TSeriesKind::Pyramid) {
          const QPointF a = f.at(x0, base), b = f.at((x0 + x1) / 2, v), e = f.at(x1, base);
          // The side face comes before the front triangle, which then covers the edge they share.
          if (!d.isNull()) {
            p.setPen(edge);
            p.setBrush(pc.darker(140));
            p.drawPolygon(QPolygonF{e, b, b + d, e + d});
          }
          p.setPen(edge);
          p.setBrush(pc);
          p.drawPolygon(QPolygonF{a, b, e});
        } else {
          drawBox(p, front, d, pc, edge);
        }
      }
      // Joined only after all the bars are drawn, so that a later bar does not hide the line. It
      // runs through the middle of each slot, not of the category.
      if (s.Kind == TSeriesKind::BarJoin && line.size() > 1) {
        QPolygonF tops;
        for (int i = first; i < last; ++i)
          tops << f.at(i - first - 0.5 + slot0 + slotW / 2, s.Points[size_t(i)].Value);
        p.setPen(QPen(Qt::black, thin ? 1 : 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(tops);
      }
      break;
    case TSeriesKind::Area: {
      QPolygonF poly = line;
      if (!line.isEmpty()) {
        // Closes the shape by going from the last point down to the base line and back along it to
        // the first position. This needs at least one point, hence the test above.
        poly << f.at(last - 1 - first, base) << f.at(0, base);
        if (!d.isNull())
          for (int i = 0; i + 1 < line.size(); ++i) {
            p.setPen(edge);
            p.setBrush(sc.lighter(125));
            p.drawPolygon(QPolygonF{line[i], line[i + 1], line[i + 1] + d, line[i] + d});
          }
        p.setPen(edge);
        // The area is one polygon and can have only one colour, so with ColorEachPoint it takes
        // that of the first point on the page.
        p.setBrush(s.ColorEachPoint ? c.pointColor(s, first) : sc);
        p.drawPolygon(poly);
      }
      break;
    }
    case TSeriesKind::Line:
    case TSeriesKind::HorizLine:
    case TSeriesKind::FastLine:
    case TSeriesKind::Bezier: {
      if (!d.isNull() && s.Kind != TSeriesKind::FastLine)
        for (int i = 0; i + 1 < line.size(); ++i) {
          p.setPen(edge);
          p.setBrush(c.pointColor(s, first + i).darker(120));
          p.drawPolygon(QPolygonF{line[i], line[i + 1], line[i + 1] + d, line[i] + d});
        }
      p.setBrush(Qt::NoBrush);
      const int w = thin || s.Kind == TSeriesKind::FastLine ? 1 : 2;
      if (s.Kind == TSeriesKind::Bezier) {
        // The curve is stroked as one path and therefore has the series colour; colours of single
        // points show only in the other line kinds.
        p.setPen(QPen(sc, w));
        p.drawPath(bezierThrough(line));
      } else {
        for (int i = 0; i + 1 < line.size(); ++i) {
          p.setPen(QPen(c.pointColor(s, first + i + 1), w));
          p.drawLine(line[i], line[i + 1]);
        }
      }
      break;
    }
    case TSeriesKind::Point:
    case TSeriesKind::MyPoint:
      for (int i = 0; i < line.size(); ++i) {
        const QColor pc = c.pointColor(s, first + i);
        const double r = thin ? 2 : 4;
        // In 3-D a point gets a darker disc behind it, moved by a third of the depth.
        if (!d.isNull()) {
          p.setPen(Qt::NoPen);
          p.setBrush(pc.darker(150));
          p.drawEllipse(line[i] + d / 3, r, r);
        }
        p.setPen(edge);
        p.setBrush(pc);
        p.drawEllipse(line[i], r, r);
      }
      break;
    default:
      break;
  }
  // Marks are drawn after the shapes, so no part of their own series covers them. A later series
  // still can.
  if (s.MarksVisible && !c.o.Sample)
    for (int i = first; i < last; ++i) {
      const double v = s.Points[size_t(i)].Value;
      double x = i - first;
      if (isBarLike(s.Kind) && s.Kind != TSeriesKind::Histogram)
        x = x - 0.5 + slot0 + slotW / 2;
      // A negative value has its mark below the point, away from the bar. In a horizontal chart
      // the mark stays above, because there the sign points sideways.
      drawMark(c, p, f.at(x, v), FormatChartValue(s.ValueFormat, v), v < 0 && !f.horizontal);
    }
}

// Works in a fixed order: the value range of the page, axes and layout of a hidden QChart, walls,
// the rendered axes and grid, and last the series over them. The series need the final layout to
// find their positions, and the walls must lie under the grid.
void drawAxisChart(const Ctx& c, QPainter& p, const QRectF& room, const std::vector<const TChartSeries*>& series) {
  const TChartData& d = c.d;
  const int total = d.MaxPointCount();
  const int per = d.ValuesPerPage > 0 ? d.ValuesPerPage : std::max(total, 1);
  // With 25 points, 10 per page and page 3 of 3, first is 30 - 10 = 20 and count is 5. The clamp
  // needs PageCount() to be at least 1.
  const int first = std::clamp(c.o.Page, 1, d.PageCount()) * per - per;
  // At least one category remains, so a chart without points still gets its axes.
  const int count = std::max(1, std::min(per, total - first));
  // Starting both at 0 keeps the base line in the range, which bars and areas are drawn from.
  // Values 5 to 9 give 0 to 9.
  double lo = 0, hi = 0;
  for (const TChartSeries* s : series)
    for (int i = first; i < std::min<int>(int(s->Points.size()), first + count); ++i) {
      lo = std::min(lo, s->Points[size_t(i)].Value);
      hi = std::max(hi, s->Points[size_t(i)].Value);
    }
  // With only zeros the range would be empty and could not be mapped, so it becomes 0 to 1.
  if (hi - lo < 1e-12)
    hi = lo + 1;

  const QPointF dep = depthOffset(d.View3D, room);
  QGraphicsScene scene;
  auto* chart = newChart<QChart>(c, scene);
  // Leaves space on the sides the depth leans to: an offset of (19, -19) gives margins of 23 at
  // the top and right and 4 elsewhere. This also replaces the zero margins newChart() sets for
  // samples.
  chart->setMargins(QMargins(4 + int(std::max(0.0, -dep.x())), 4 + int(std::max(0.0, -dep.y())),
                             4 + int(std::max(0.0, dep.x())), 4 + int(std::max(0.0, dep.y()))));
  AxisFrame f;
  f.chart = chart;
  f.horizontal = isHorizontal(series.front()->Kind);
  auto* cat = new QCategoryAxis;
  cat->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
  // Categories end at i + 0.5, so starting at -0.5 centres category i on the whole number i, the
  // position AxisFrame::at() is given.
  cat->setStartValue(-0.5);
  for (int i = 0; i < count; ++i) {
    QString label;
    // The first series with a label for this position names the category; without one it shows the
    // number of the point, counted over all pages.
    for (const TChartSeries* s : series)
      if (first + i < int(s->Points.size()) && !s->Points[size_t(first + i)].Label.isEmpty()) {
        label = s->Points[size_t(first + i)].Label;
        break;
      }
    if (label.isEmpty())
      label = QString::number(first + i + 1);
    // The axis wants distinct labels: equal ones differ by invisible spaces.
    cat->append(label + QString(i, QChar(0x200B)), i + 0.5);
  }
  cat->setGridLineVisible(false);
  auto* val = new QValueAxis;
  val->setRange(lo, hi);
  // This may widen the range beyond lo and hi, so positions must come from the axes and not be
  // computed from those two.
  val->applyNiceNumbers();
  val->setLabelFormat(QStringLiteral("%.0f"));
  if (c.o.Sample) {
    cat->setLabelsVisible(false);
    val->setLabelsVisible(false);
  }
  QAbstractAxis* left = f.horizontal ? static_cast<QAbstractAxis*>(cat) : val;
  QAbstractAxis* bottom = f.horizontal ? static_cast<QAbstractAxis*>(val) : cat;
  setAxisLook(cat);
  setAxisLook(val);
  chart->addAxis(bottom, Qt::AlignBottom);
  chart->addAxis(left, Qt::AlignLeft);
  left->setVisible(d.LeftAxisVisible);
  bottom->setVisible(d.BottomAxisVisible);
  bottom->setLineVisible(d.BottomAxisLine);
  setAxisTitle(c, left, d.Texts[ctpLeftAxisTitle]);
  setAxisTitle(c, bottom, d.Texts[ctpBottomAxisTitle]);
  // Draws nothing. It exists because mapToPosition() needs a series whose domain follows the axes,
  // while the real series are not in the QChart at all.
  auto* domain = new QLineSeries;
  domain->setPen(Qt::NoPen);
  if (f.horizontal)
    domain->append({QPointF(lo, -0.5), QPointF(hi, count - 0.5)});
  else
    domain->append({QPointF(-0.5, lo), QPointF(count - 0.5, hi)});
  chart->addSeries(domain);
  domain->attachAxis(cat);
  domain->attachAxis(val);
  f.domain = domain;
  chart->setGeometry(QRectF(QPointF(0, 0), room.size()));
  // Forces the layout now. No event loop runs between here and the drawing, so without it
  // plotArea() and the mapping would not yet reflect the geometry just set.
  chart->layout()->activate();
  f.origin = room.topLeft();

  const QRectF plot = chart->plotArea().translated(room.topLeft());
  // The walls are painted before the scene, whose chart has no background, so the grid lines show
  // over them.
  if (!dep.isNull()) {
    // Back wall, floor and side wall of the box the series stand in.
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(c.col(QColor(235, 235, 235)));
    p.drawPolygon(QPolygonF{plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + dep, plot.bottomLeft() + dep});
    p.drawPolygon(QPolygonF{plot.topLeft(), plot.bottomLeft(), plot.bottomLeft() + dep, plot.topLeft() + dep});
    p.setBrush(c.col(QColor(248, 248, 248)));
    p.drawRect(plot.translated(dep));
  }
  // Source and target have the same size, so the scene is drawn unscaled. AxisFrame::at() relies
  // on this when it merely adds the origin to a chart position.
  scene.render(&p, room, QRectF(QPointF(0, 0), room.size()));

  // Bars: side by side share the category; one behind the other stand in
  // rows of the depth, the last row drawn first.
  std::vector<const TChartSeries*> bars;
  for (const TChartSeries* s : series)
    if (isBarLike(s->Kind))
      bars.push_back(s);
  // The first bar series decides the arrangement for all of them.
  const bool side = !bars.empty() && bars.front()->MultiBar == TMultiBar::Side;
  const double groupW = 0.7;
  const int nb = std::max<int>(1, int(bars.size()));
  p.save();
  // The clip covers the plot and its copy at the back, plus 40 above for marks on the tallest
  // bars.
  p.setClipRect(plot.united(plot.translated(dep)).adjusted(-2, -40, 2, 2));
  p.setFont(c.font(TChartFont{QStringLiteral("Tahoma"), 8}));
  // Painter's order: the back rows first; side by side, the bars away from
  // the depth's direction first, so that a neighbour's front hides a side face.
  const bool forward = side && dep.x() >= 0;
  for (int n = 0; n < int(series.size()); ++n) {
    const int k = forward ? n : int(series.size()) - 1 - n;
    const TChartSeries* s = series[size_t(k)];
    // For a series that is not bar-like this is the position past the end, and it goes unused
    // because only the bar branch below reads it.
    const auto bi = std::find(bars.begin(), bars.end(), s) - bars.begin();
    double slot0 = (1 - groupW) / 2, slotW = groupW;
    QPointF shift, depth = dep;
    if (isBarLike(s->Kind)) {
      if (side) {
        slotW = groupW / nb;
        slot0 = (1 - groupW) / 2 + double(bi) * slotW;
      } else {
        // Each row gets an equal part of the depth. With three bar series and an offset of (30,
        // -30) a bar is (10, -10) deep and the rows are shifted by 0, 1 and 2 times that, the
        // first series in front. Lines and areas keep the full depth and no shift.
        depth = dep / nb;
        shift = depth * double(bi);
      }
    }
    p.save();
    p.translate(shift);
    drawAxisSeries(c, p, f, *s, first, count, depth, slot0, slotW);
    p.restore();
  }
  p.restore();
}

// ---- pies


void drawCircularChart(const Ctx& c, QPainter& p, const QRectF& room, const TChartSeries& s) {
  QGraphicsScene scene;
  auto* chart = newChart<QChart>(c, scene);
  auto* pie = new QPieSeries;
  // The thickness below computes its disc with the same 0.75; changing one without the other would
  // pull the two apart.
  pie->setPieSize(0.75);
  if (s.Kind == TSeriesKind::Donut)
    pie->setHoleSize(0.35);
  double whole = 0;
  for (const TChartPoint& pt : s.Points)
    whole += std::abs(pt.Value);
  for (int i = 0; i < int(s.Points.size()); ++i) {
    const TChartPoint& pt = s.Points[size_t(i)];
    // When all values are zero the share passed to the label is 0, which avoids a division by
    // zero.
    auto* slice = pie->append(ChartMarkText(s, pt, whole > 0 ? std::abs(pt.Value) / whole : 0), std::abs(pt.Value));
    slice->setColor(c.pointColor(s, i));
    slice->setBorderColor(Qt::black);
    slice->setBorderWidth(1);
    slice->setLabelVisible(s.MarksVisible && !c.o.Sample);
  }
  chart->addSeries(pie);
  chart->setGeometry(QRectF(QPointF(0, 0), room.size()));
  chart->layout()->activate();
  const TChartView3D& v = c.d.View3D;
  // Only the plain pie gets a thickness; the filled slices stacked here would show through the
  // hole of a donut.
  if (v.Enabled && s.Kind == TSeriesKind::Pie) {
    // The pie's thickness: the slices stacked downwards in a darker shade.
    const QRectF plot = chart->plotArea().translated(room.topLeft());
    const double side = std::min(plot.width(), plot.height()) * 0.75;
    QRectF disc(0, 0, side, side);
    disc.moveCenter(plot.center());
    // A depth of 100 percent gives a third of the diameter. A disc 300 wide with depth 15 is 15
    // thick, drawn as 15 layers, the lowest first.
    const double thick = side * std::clamp(v.DepthPercent, 0, 100) / 300.0;
    double total = 0;
    for (const TChartPoint& pt : s.Points)
      total += std::abs(pt.Value);
    if (total > 0)
      for (int step = int(thick); step > 0; --step) {
        // Starts at twelve o'clock and goes clockwise through negative spans, as QPieSeries does
        // by default, so the darker layers line up with the slices above. drawPie() counts in
        // sixteenths of a degree.
        double start = 90;
        for (int i = 0; i < int(s.Points.size()); ++i) {
          const double span = std::abs(s.Points[size_t(i)].Value) / total * 360;
          p.setPen(Qt::NoPen);
          p.setBrush(c.pointColor(s, i).darker(150));
          p.drawPie(disc.translated(0, step), int(start * 16), int(-span * 16));
          start -= span;
        }
      }
  }
  // Rendered after the layers, so the real slices cover all but the visible rim.
  scene.render(&p, room, QRectF(QPointF(0, 0), room.size()));
}

// ---- polar and radar

void drawPolarChart(const Ctx& c, QPainter& p, const QRectF& room, const std::vector<const TChartSeries*>& series) {
  QGraphicsScene scene;
  auto* chart = newChart<QPolarChart>(c, scene);
  int n = 0;
  double hi = 0;
  // The longest series sets the number of steps round the circle and the largest absolute value
  // sets the radius, so all series share one scale.
  for (const TChartSeries* s : series) {
    n = std::max(n, int(s->Points.size()));
    for (const TChartPoint& pt : s->Points)
      hi = std::max(hi, std::abs(pt.Value));
  }
  n = std::max(n, 1);
  if (hi <= 0)
    hi = 1;
  // The first series chooses the angular axis for all: labels of the points for radar, degrees for
  // polar.
  const bool radar = series.front()->Kind == TSeriesKind::Radar;
  QAbstractAxis* angular;
  if (radar) {
    auto* a = new QCategoryAxis;
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    a->setStartValue(0);
    a->setRange(0, 360);
    const TChartSeries* s0 = series.front();
    for (int i = 0; i < n; ++i) {
      QString label = i < int(s0->Points.size()) ? s0->Points[size_t(i)].Label : QString();
      if (label.isEmpty())
        label = QString::number(i + 1);
      a->append(label + QString(i, QChar(0x200B)), 360.0 * i / n);
    }
    angular = a;
  } else {
    auto* a = new QValueAxis;
    a->setRange(0, 360);
    a->setTickCount(9);
    a->setLabelFormat(QStringLiteral("%.0f"));
    angular = a;
  }
  auto* radial = new QValueAxis;
  radial->setRange(0, hi);
  radial->applyNiceNumbers();
  radial->setLabelFormat(QStringLiteral("%.0f"));
  if (c.o.Sample) {
    angular->setLabelsVisible(false);
    radial->setLabelsVisible(false);
  }
  setAxisLook(angular);
  setAxisLook(radial);
  chart->addAxis(angular, QPolarChart::PolarOrientationAngular);
  chart->addAxis(radial, QPolarChart::PolarOrientationRadial);
  std::vector<QLineSeries*> lines;
  for (const TChartSeries* s : series) {
    auto* l = new QLineSeries;
    // Point i stands at 360 * i / n: four points lie at 0, 90, 180 and 270. A shorter series uses
    // the same steps and closes with one longer stretch.
    for (int i = 0; i < int(s->Points.size()); ++i)
      l->append(360.0 * i / n, std::abs(s->Points[size_t(i)].Value));
    if (!s->Points.empty())
      l->append(360.0, std::abs(s->Points.front().Value));  // closed round
    l->setPen(QPen(c.col(s->Color), c.o.Sample ? 1 : 2));
    chart->addSeries(l);
    l->attachAxis(angular);
    l->attachAxis(radial);
    if (s->Kind == TSeriesKind::Polar) {
      auto* dots = new QScatterSeries;
      for (int i = 0; i < int(s->Points.size()); ++i)
        dots->append(360.0 * i / n, std::abs(s->Points[size_t(i)].Value));
      dots->setMarkerSize(c.o.Sample ? 4 : 8);
      dots->setColor(c.col(s->Color));
      chart->addSeries(dots);
      dots->attachAxis(angular);
      dots->attachAxis(radial);
    }
    // Kept in the order of series, because the marks look up lines[k] for series[k].
    lines.push_back(l);
  }
  chart->setGeometry(QRectF(QPointF(0, 0), room.size()));
  chart->layout()->activate();
  scene.render(&p, room, QRectF(QPointF(0, 0), room.size()));
  if (c.o.Sample)
    return;
  p.save();
  p.setFont(c.font(TChartFont{QStringLiteral("Tahoma"), 8}));
  for (size_t k = 0; k < series.size(); ++k) {
    const TChartSeries* s = series[k];
    if (!s->MarksVisible)
      continue;
    for (int i = 0; i < int(s->Points.size()); ++i) {
      const double v = s->Points[size_t(i)].Value;
      // Negative values are placed by their size, like the lines, but the mark shows the value
      // with its sign.
      const QPointF at = chart->mapToPosition(QPointF(360.0 * i / n, std::abs(v)), lines[k]) + room.topLeft();
      drawMark(c, p, at, FormatChartValue(s->ValueFormat, v), false);
    }
  }
  p.restore();
}

}  // namespace

void DrawChartData(const TChartData& data, QPainter& p, const QRectF& rect, const TChartDrawOptions& options,
                   TChartDrawHits* hits) {
  Ctx c{data, options};
  // TextZoom is a percentage. A file may hold 0, which is raised to 1 here so that the factor
  // stays positive.
  if (data.View3D.ZoomText)
    c.textZoom = std::clamp(data.View3D.TextZoom, 1, 700) / 100.0;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setClipRect(rect);
  p.fillRect(rect, c.col(data.BackColor));
  // Cleared before drawing, so that parts skipped this time, such as the texts in a sample, leave
  // no areas from an earlier call.
  if (hits)
    *hits = TChartDrawHits{};

  QRectF room = rect.adjusted(4, 4, -4, -4);
  if (!options.Sample) {
    QRectF t;
    t = drawFrameText(c, p, data.Texts[ctpTitle], rect, true, room);
    if (hits)
      hits->Texts[ctpTitle] = t;
    t = drawFrameText(c, p, data.Texts[ctpSubTitle], rect, true, room);
    if (hits)
      hits->Texts[ctpSubTitle] = t;
    // The sub-foot is placed first because texts from below stack upwards: it takes the lowest
    // strip and the foot stands above it.
    t = drawFrameText(c, p, data.Texts[ctpSubFoot], rect, false, room);
    if (hits)
      hits->Texts[ctpSubFoot] = t;
    t = drawFrameText(c, p, data.Texts[ctpFoot], rect, false, room);
    if (hits)
      hits->Texts[ctpFoot] = t;
  }

  // Points into data.Series, which must stay unchanged during the call.
  std::vector<const TChartSeries*> shown;
  Family family = Family::None;
  for (const TChartSeries& s : data.Series) {
    if (!s.Visible)
      continue;
    if (family == Family::None)
      family = familyOf(s.Kind);
    if (familyOf(s.Kind) == family)
      shown.push_back(&s);
  }
  if (!options.Sample) {
    std::vector<LegendItem> items;
    if (family == Family::Circular) {
      // A circular family means at least one series was shown, so front() exists. The legend then
      // lists the points of that series instead of the series.
      const TChartSeries& s = *shown.front();
      for (int i = 0; i < int(s.Points.size()); ++i)
        items.push_back({c.pointColor(s, i), s.Points[size_t(i)].Label});
    } else {
      // Goes over all series of the chart, so hidden ones and those of another family are listed
      // as well.
      for (const TChartSeries& s : data.Series)
        items.push_back({c.col(s.Color), s.DisplayTitle()});
    }
    const QRectF lr = drawLegend(c, p, items, rect, room);
    if (hits)
      hits->Legend = lr;
  }

  const TChartView3D& v = data.View3D;
  // Applied after the texts and legend have their places, so the offsets move only the plot, in
  // flat charts too.
  room.translate(v.HorizOffset, v.VertOffset);
  // Zoom acts only in 3-D and grows the room around its centre: 200 doubles both sides. It may
  // then reach past the chart, where the clip set at the start cuts it off.
  if (v.Enabled && v.Zoom != 100) {
    const double z = std::clamp(v.Zoom, 10, 700) / 100.0;
    const QPointF centre = room.center();
    room = QRectF(0, 0, room.width() * z, room.height() * z);
    room.moveCenter(centre);
  }
  // A plot squeezed to 20 or less in either direction is left out, while texts and legend remain.
  if (room.width() > 20 && room.height() > 20) {
    switch (family) {
      case Family::Axis:
        drawAxisChart(c, p, room, shown);
        break;
      case Family::Circular:
        drawCircularChart(c, p, room, *shown.front());
        break;
      case Family::Polar:
        drawPolarChart(c, p, room, shown);
        break;
      case Family::None:
        break;
    }
  }
  p.restore();
}
