// What a chart holds, apart from any drawing: its series with their points,
// the four titles and two axis titles, the legend, the 3-D view, pages and
// colours. TChart (Chart.h) shows one of these; chart files (ChartFile.h)
// store one. A plain value: copying a chart's data copies everything.
//
//   TChartData d;
//   TChartSeries& s = d.AddSeries(TSeriesKind::Bar);
//   s.Points.push_back({QStringLiteral("فروردين"), 120});
//   d.Texts[ctpTitle].Lines = {QStringLiteral("شركت")};
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The gallery's sixteen types in gallery order, then the point type that
// counts as one of them without a gallery place of its own.
enum class TSeriesKind {
  Line, Bar, HorizBar, Pie, Point, HorizLine, Donut, BarJoin, Volume, FastLine, Area, Histogram, Bezier,
  Pyramid, Polar, Radar, MyPoint
};
inline constexpr int GallerySeriesKindCount = 16;
inline constexpr int KnownSeriesKindCount = 17;

// The name a chart file gives the type ("bar", "horizLine" ...).
QString SeriesKindName(TSeriesKind kind);
// False for a name that is no known type.
bool SeriesKindFromName(const QString& name, TSeriesKind& kind);
// The type's name in the gallery and the add-series list.
QString SeriesKindCaption(TSeriesKind kind);

// Pie and donut: one value per slice, no axes.
bool IsCircularKind(TSeriesKind kind);
// Polar and radar: values around a circle.
bool IsPolarKind(TSeriesKind kind);

// Several bar-like series: side by side, or one behind the other.
enum class TMultiBar { Side, Behind };

struct TChartPoint {
  QString Label;
  double Value = 0;
  QColor Color;  // invalid: the series' colour
  bool operator==(const TChartPoint&) const = default;
};

// What a mark (a pie slice's label) shows: the value, its share of the
// whole, the point's label, or the label over the share or the value.
enum class TMarksStyle { Value, Percent, Label, LabelPercent, LabelValue };

struct TChartSeries {
  QString Name;
  QString Title;
  TSeriesKind Kind = TSeriesKind::Bar;
  QColor Color;
  bool Visible = true;
  bool ColorEachPoint = false;
  bool MarksVisible = false;
  TMarksStyle MarksStyle = TMarksStyle::Value;
  // The marks' number format ("#,##0").
  QString ValueFormat = QStringLiteral("#,##0");
  TMultiBar MultiBar = TMultiBar::Side;
  std::vector<TChartPoint> Points;

  // The title, or the name when the title is empty.
  QString DisplayTitle() const { return Title.isEmpty() ? Name : Title; }
  bool operator==(const TChartSeries&) const = default;
};

struct TChartFont {
  QString Family = QStringLiteral("Tahoma");
  int PointSize = 10;
  bool Bold = false;
  bool Italic = false;
  QColor Color = Qt::black;
  bool operator==(const TChartFont&) const = default;
};

enum TChartTextPart { ctpTitle, ctpSubTitle, ctpFoot, ctpSubFoot, ctpLeftAxisTitle, ctpBottomAxisTitle };
inline constexpr int ChartTextPartCount = 6;
// The four texts around the chart (not the axis titles).
inline bool IsFrameText(TChartTextPart part) { return part <= ctpSubFoot; }

enum class TTextAlign { Right, Center, Left };

struct TChartText {
  QStringList Lines;
  bool Visible = true;
  TTextAlign Align = TTextAlign::Center;
  // A position of the user's own (top left corner, in pixels of the chart).
  bool CustomPos = false;
  int Left = 0;
  int Top = 0;
  bool Transparent = true;
  QColor Color = Qt::white;
  TChartFont Font;
  bool operator==(const TChartText&) const = default;
};

enum class TLegendPos { Right, Left, Top, Bottom };

struct TChartLegend {
  bool Visible = true;
  TLegendPos Pos = TLegendPos::Right;
  bool CustomPos = false;
  int Left = 0;
  int Top = 0;
  // Outside the plot: the legend takes room from the chart.
  bool ResizeChart = true;
  bool Transparent = false;
  QColor Color = Qt::white;
  TChartFont Font;
  bool operator==(const TChartLegend&) const = default;
};

// Angles in degrees as the chart keeps them: rotation and elevation run
// from 270 to 360 (360 faces the viewer).
struct TChartView3D {
  bool Enabled = true;
  int Zoom = 100;         // 0 .. 700 per cent
  int Rotation = 345;     // 270 .. 360
  int Elevation = 345;    // 270 .. 360
  int Perspective = 15;   // 0 .. 100
  bool Orthogonal = true;
  int OrthoAngle = 45;    // 0 .. 180
  int DepthPercent = 15;  // 0 .. 100
  bool ZoomText = false;
  int TextZoom = 100;     // 0 .. 700 per cent
  int HorizOffset = 0;    // the move mode's shift, in pixels
  int VertOffset = 0;
  bool operator==(const TChartView3D&) const = default;
};

struct TChartData {
  std::vector<TChartSeries> Series;
  TChartText Texts[ChartTextPartCount];
  TChartLegend Legend;
  TChartView3D View3D;
  bool Monochrome = false;
  QColor BackColor = Qt::white;
  bool LeftAxisVisible = true;
  bool BottomAxisVisible = true;
  bool BottomAxisLine = true;
  bool DepthAxisVisible = false;
  bool DepthAxisLine = true;
  // Values per page along the horizontal axis; 0: one page.
  int ValuesPerPage = 0;

  TChartData();
  // A series of the kind, named "Series<n>" and coloured from the palette.
  TChartSeries& AddSeries(TSeriesKind kind);
  // The largest number of points of a visible series.
  int MaxPointCount() const;
  int PageCount() const;
  bool operator==(const TChartData&) const = default;
};

// The colours new series take in turn, for every chart of the program.
QList<QColor> DefaultChartPalette();
void SetDefaultChartPalette(const QList<QColor>& colors);

// A colour as grey (the chart's monochrome drawing).
QColor ToGrey(const QColor& c);
// A value in the marks' number format (empty for a value that is no number).
QString FormatChartValue(const QString& format, double value);
// A point's mark by the series' style; share is the point's fraction of
// the series' total (0 to 1).
QString ChartMarkText(const TChartSeries& series, const TChartPoint& point, double share);
// A format with a digit placeholder ("0" or "#") outside its quoted texts.
bool IsValidChartValueFormat(const QString& format);
