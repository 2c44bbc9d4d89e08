// Shapes and table drawings of printed output as inline SVG for the HTML
// export. Lengths arrive in tenths of a millimetre and are written as
// millimetres at the export's zoom (x x zoom / 1000, at most one decimal,
// always with "."); colours as "#RRGGBB". Element and attribute names keep
// the letter case the HTML export has always written ("ViewBox",
// "Points"): HTML readers take them case-insensitively.
#pragma once

#include "platform/ui/Graphics.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BRShape.h"

#include <QPoint>
#include <QRect>
#include <vector>

// "0.#" of x x zoom / 1000 with "." as the decimal separator.
QString HtmlLength(double tenthsOfMM, int zoom);
QString HtmlColor(TColor color);

// What the SVG of a shape reads from it.
struct TZpdSvgShape {
  double Width = 0, Height = 0;  // tenths of a millimetre
  TBRShapeType Shape = qrsRectangle;
  int PenWidth = 1;
  TPenStyle PenStyle = psSolid;
  TColor PenColor = clBlack;
  TBrushStyle BrushStyle = bsSolid;
  TColor BrushColor = clWhite;
  int LineCount = 3, OffsetDegree = 0, RadiusPercent = 0;
  QString Name;
};
TZpdSvgShape SvgShapeOf(TBRShape* shape, double widthTenths, double heightTenths);

// One element of a table drawing, in screen pixels.
struct TZpdSvgDrawElement {
  enum TKind { Box = 0, LeftLine = 1, RightLine = 2, TopLine = 3, BottomLine = 4 };
  enum TSide { SideTop = 1, SideBottom = 2, SideLeft = 4, SideRight = 8 };
  int Kind = Box;
  QRect Rect;  // left, top, right, bottom as given (right/bottom exclusive)
  QPoint Offset;
  int LineWidth = 1;
  TColor PenColor = clBlack;
  TPenStyle PenStyle = psSolid;
  TBrushStyle BrushStyle = bsClear;
  TColor BrushColor = clWhite;
  int Sides = SideTop | SideBottom | SideLeft | SideRight;
};

// Appends the SVG of the shape to `parent`; the SVG element.
TDOMNode AppendShapeSvg(TDOMDocument& doc, const TDOMNode& parent, const TZpdSvgShape& shape, int zoom);
// Appends the SVG of a table drawing of width x height tenths of a mm
// whose elements are in pixels of a screen of `pixelsPerInch`.
TDOMNode AppendDrawingSvg(TDOMDocument& doc, const TDOMNode& parent, double widthTenths, double heightTenths,
                          const QString& name, const std::vector<TZpdSvgDrawElement>& elements, double pixelsPerInch,
                          int zoom);
