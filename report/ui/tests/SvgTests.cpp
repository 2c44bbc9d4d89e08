/*
 * Checks the SVG markup written for report shapes and table drawings, mostly by comparing whole
 * strings, so attribute order, letter case and rounding all count. Sizes go in as tenths of a
 * millimetre and come out as millimetres with at most one decimal. Shapes are built by a helper
 * with plain defaults and appended to a small DOM document, whose new node is then read back as
 * text. Because output is appended, a fresh document is used for each shape. Stars and polygons
 * are also checked by geometry, and table drawings start from pixel rectangles at a given
 * resolution.
 */
#include "report/ui/ZpdSvgWriter.h"

#include "platform/testkit/TestEnv.h"

#include <QProcess>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

struct Svg {
  TDOMDocument doc;
  TDOMNode root;
  Svg() {
    doc.loadXML(QStringLiteral("<DIV/>"));
    root = doc.documentElement();
  }
  // Returns the text of the appended node alone, without the DIV around it. A second call on the
  // same object would add a second drawing under the root.
  QString shape(const TZpdSvgShape& s, int zoom = 100) { return AppendShapeSvg(doc, root, s, zoom).xml(); }
};

// Takes millimetres and stores tenths, so 20 becomes 200. The brush colour is set even when the
// brush is clear, which lets the plain rectangle prove that the style decides and the fill is
// "none".
TZpdSvgShape shapeOf(TBRShapeType type, double wmm, double hmm, int penWidth = 1, TPenStyle pen = psSolid,
                     TBrushStyle brush = bsClear) {
  TZpdSvgShape s;
  s.Shape = type;
  s.Width = wmm * 10;
  s.Height = hmm * 10;
  s.PenWidth = penWidth;
  s.PenStyle = pen;
  s.BrushStyle = brush;
  s.BrushColor = 0x0000FF;  // red as a TColor (BGR)
  // The name ends up as the id of the hatch pattern, which the fill refers to as url(#Shape1).
  s.Name = QStringLiteral("Shape1");
  return s;
}

TEST(Svg, LengthsAndColours) {
  // The length is x / 10 * zoom / 100, rounded to one decimal, with a trailing ".0" dropped. So 9
  // at 125 percent is 1.125 and gives "1.1", 0.5 is 0.05 and rounds up to "0.1", and 0.4 falls to
  // "0".
  const std::tuple<double, int, const char*> cases[] = {
      {200, 100, "20"}, {1, 100, "0.1"}, {198, 100, "19.8"}, {9, 125, "1.1"}, {0.5, 100, "0.1"},
      {0.4, 100, "0"},  {-5, 100, "-0.5"}, {1234, 50, "61.7"}, {0, 100, "0"}};
  for (auto [x, zoom, text] : cases) EXPECT_EQ(HtmlLength(x, zoom), QString::fromLatin1(text)) << x << " at " << zoom;
  EXPECT_EQ(HtmlColor(clBlack), "#000000");
  EXPECT_EQ(HtmlColor(0x0000FF), "#FF0000");
  // A TColor keeps red in its lowest byte, so 0x123456 has red 56, green 34 and blue 12, and the
  // bytes come out reversed.
  EXPECT_EQ(HtmlColor(0x123456), "#563412");
}

TEST(Svg, ShapesAsTheExportWritesThem) {
  struct Case {
    const char* what;
    TZpdSvgShape shape;
    const char* xml;
  };
  TZpdSvgShape polygon = shapeOf(qrsPolygon, 10, 10);
  polygon.LineCount = 4;
  TZpdSvgShape hatched = shapeOf(qrsRectangle, 20, 10, 1, psSolid, bsCross);
  // A solid brush on a line must leave no fill attribute. The pen of 3 is written as 0.3.
  TZpdSvgShape solidLine = shapeOf(qrsHorLine, 20, 10, 3, psSolid, bsSolid);
  // A dotted pen of 5 is expected with a stroke of 0.2, not 0.5, and the rectangle's inset of 0.1
  // follows the stroke as drawn.
  TZpdSvgShape thickDot = shapeOf(qrsRectangle, 20, 10, 5, psDot);
  // Without a pen there is no stroke style at all, yet the ellipse keeps its inset: rx is 9.9 and
  // not 10.
  TZpdSvgShape clear = shapeOf(qrsCircle, 20, 10, 1, psClear, bsSolid);
  const Case cases[] = {
      {"rectangle", shapeOf(qrsRectangle, 20, 10),
       "<SVG Width=\"20mm\" Height=\"10mm\" ViewBox=\"0 0 20 10\"><Rect Style=\"Stroke: #000000; Stroke-Width: 0.2\" "
       "x=\"0.1\" y=\"0.1\" Width=\"19.8\" Height=\"9.8\" fill=\"none\"/></SVG>"},
      {"polygon", polygon,
       "<SVG Width=\"10mm\" Height=\"10mm\" ViewBox=\"0 0 10 10\"><Polygon Style=\"Stroke: #000000; Stroke-Width: "
       "0.2\" stroke-miterlimit=\"100\" Points=\"9.9,5 5,9.9 0.1,5 5,0.1 \" fill=\"none\"/></SVG>"},
      {"dotted pen", thickDot,
       "<SVG Width=\"20mm\" Height=\"10mm\" ViewBox=\"0 0 20 10\"><Rect Style=\"Stroke: #000000; Stroke-Width: 0.2; "
       "Stroke-Dasharray: 0.5,0.5\" x=\"0.1\" y=\"0.1\" Width=\"19.8\" Height=\"9.8\" fill=\"none\"/></SVG>"},
      {"clear pen", clear,
       "<SVG Width=\"20mm\" Height=\"10mm\" ViewBox=\"0 0 20 10\"><Ellipse cx=\"10\" cy=\"5\" rx=\"9.9\" ry=\"4.9\" "
       "fill=\"#FF0000\"/></SVG>"},
      {"hatch", hatched,
       "<SVG Width=\"20mm\" Height=\"10mm\" ViewBox=\"0 0 20 10\"><Pattern id=\"Shape1\" Width=\"2\" Height=\"2\" "
       "PatternUnits=\"userSpaceOnUse\"><Path d=\"M1,0 l0,2 M0,1 l2,0\" Style=\"Stroke: #FF0000; Stroke-Width: "
       "0.2\"/></Pattern><Rect Style=\"Stroke: #000000; Stroke-Width: 0.2\" x=\"0.1\" y=\"0.1\" Width=\"19.8\" "
       "Height=\"9.8\" Fill=\"url(#Shape1)\"/></SVG>"},
      {"line: no fill", solidLine,
       "<SVG Width=\"20mm\" Height=\"10mm\" ViewBox=\"0 0 20 10\"><Line Style=\"Stroke: #000000; Stroke-Width: 0.3\" "
       "x1=\"0\" y1=\"5\" x2=\"20\" y2=\"5\"/></SVG>"},
  };
  for (const Case& c : cases) {
    Svg svg;
    EXPECT_EQ(svg.shape(c.shape), QString::fromLatin1(c.xml)) << c.what;
  }
}

TEST(Svg, DashArraysByPenStyle) {
  // Each tail is matched right after the width of 0.4. For psInsideFrame the tail is the closing
  // quote, which proves that the style ends there and no dash array follows.
  const std::pair<TPenStyle, const char*> cases[] = {{psDash, "; Stroke-Dasharray: 4,2.5"},
                                                     {psDashDot, "; Stroke-Dasharray: 4,1.2 0.5,1.2"},
                                                     {psDashDotDot, "; Stroke-Dasharray: 4,0.5 0.5,0.5 0.5,0.5"},
                                                     {psInsideFrame, "\""}};
  for (auto [style, tail] : cases) {
    Svg svg;
    const QString xml = svg.shape(shapeOf(qrsVertLine, 10, 10, 4, style));
    // A line keeps its own width unless it is 1.
    EXPECT_TRUE(xml.contains(QStringLiteral("Stroke-Width: 0.4") + QString::fromLatin1(tail))) << xml.toStdString();
  }
}

TEST(Svg, StarsAndPolygonsStayInsideTheirBox) {
  for (TBRShapeType type : {qrsPolygon, qrsStar})
    for (int n : {3, 5, 6})
      for (int radius : {0, 50}) {
        TZpdSvgShape s = shapeOf(type, 30, 20, 4);
        s.LineCount = n;
        s.RadiusPercent = radius;
        // Turning the figure by 15 degrees moves its corners off their usual places, so the box
        // must hold for a rotated figure as well.
        s.OffsetDegree = 15;
        Svg svg;
        AppendShapeSvg(svg.doc, svg.root, s, 100);
        // The list of points ends with a space, so empty parts are skipped; otherwise the count
        // below would be one too high.
        const QStringList points =
            svg.root.selectSingleNode(QStringLiteral("SVG/Polygon")).getAttribute(QStringLiteral("Points")).split(
                u' ', Qt::SkipEmptyParts);
        EXPECT_EQ(points.size(), type == qrsPolygon ? n : 2 * n);
        for (const QString& p : points) {
          const double x = p.section(u',', 0, 0).toDouble(), y = p.section(u',', 1, 1).toDouble();
          EXPECT_TRUE(x >= 0 && x <= 30 && y >= 0 && y <= 20) << p.toStdString();
        }
      }
}

TEST(Svg, TableDrawingsBoxesAndLines) {
  Svg svg;
  TZpdSvgDrawElement box;
  // This constructor takes the last pixel inside the rectangle, so corners 0 and 95 make a width
  // of 96.
  box.Rect = QRect(QPoint(0, 0), QPoint(95, 47));  // 96 x 48 pixels: 25.4 x 12.7 mm at 96 ppi
  box.LineWidth = 2;
  box.BrushStyle = bsFDiagonal;
  box.BrushColor = 0x00FF00;
  // With two sides drawn, the fill is inset only there. The line of 2 pixels is 0.53 mm, so the
  // fill starts at x 0.5 and ends at y 12.2, but reaches the top and right edges. The lines run
  // along the middle of their width, at 0.26 from the edge, written 0.3.
  box.Sides = TZpdSvgDrawElement::SideLeft | TZpdSvgDrawElement::SideBottom;
  TZpdSvgDrawElement top;
  top.Kind = TZpdSvgDrawElement::TopLine;
  top.Rect = QRect(QPoint(0, 0), QPoint(95, 9));
  // The offset of 10 pixels is 2.65 mm, and half the line of 1 pixel adds 0.13, which puts the
  // line at y 2.8.
  top.Offset = QPoint(0, 10);
  top.LineWidth = 1;
  top.PenStyle = psDash;
  AppendDrawingSvg(svg.doc, svg.root, 254, 127, QStringLiteral("Box1"), {box, top}, 96, 100);
  EXPECT_EQ(svg.root.xml().toStdString(),
            std::string(
                "<DIV><SVG Width=\"25.4mm\" Height=\"12.7mm\" ViewBox=\"0 0 25.4 12.7\">"
                "<Pattern id=\"Box1_0\" Width=\"2\" Height=\"2\" PatternUnits=\"userSpaceOnUse\"><Path d=\"M0,0 l2,2\" "
                "Style=\"Stroke: #00FF00; Stroke-Width: 0.2\"/></Pattern>"
                "<Path d=\"M0.5 0 L25.4 0 L25.4 12.2 L0.5 12.2 z\" Fill=\"url(#Box1_0)\"/>"
                "<Path d=\"M0.3 0.3 L0.3 12.4 M0.3 12.4 L25.1 12.4 \" "
                "Style=\"stroke-linecap: round; Stroke: #000000; Stroke-Width: 0.5\"/>"
                "<Path d=\"M0.1 2.8 L25.3 2.8 \" Style=\"Stroke: #000000; Stroke-Width: 0.3; Stroke-Dasharray: "
                "4,2.5\"/></SVG></DIV>"));
}

}  // namespace
