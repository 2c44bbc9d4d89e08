/*
 * Holds the rules behind a chart's plain data: names and captions of series types, defaults for
 * new series, page counting, and the text of values and marks. One table indexed by the enum
 * answers the type lookups, and one palette shared by the whole program colours new series.
 * Formatting a value does not run the format check, so whoever accepts a format has to call it.
 */
#include "platform/chart/ChartData.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {

struct KindInfo {
  TSeriesKind kind;
  const char* name;
  const char* caption;
};

// Gallery order.
constexpr KindInfo kKinds[] = {
    {TSeriesKind::Line, "line", "خطي"},
    {TSeriesKind::Bar, "bar", "ستوني"},
    {TSeriesKind::HorizBar, "horizBar", "ستوني افقي"},
    {TSeriesKind::Pie, "pie", "دايره اي"},
    {TSeriesKind::Point, "point", "نقطه اي"},
    {TSeriesKind::HorizLine, "horizLine", "خطي افقي"},
    {TSeriesKind::Donut, "donut", "حلقه اي"},
    {TSeriesKind::BarJoin, "barJoin", "ستوني متصل"},
    {TSeriesKind::Volume, "volume", "حجمي"},
    {TSeriesKind::FastLine, "fastLine", "خطي سريع"},
    {TSeriesKind::Area, "area", "سطحي"},
    {TSeriesKind::Histogram, "histogram", "هيستوگرام"},
    {TSeriesKind::Bezier, "bezier", "منحني"},
    {TSeriesKind::Pyramid, "pyramid", "هرمي"},
    {TSeriesKind::Polar, "polar", "قطبي"},
    {TSeriesKind::Radar, "radar", "راداري"},
    {TSeriesKind::MyPoint, "myPoint", "نقطه اي"},
};

// Indexes the table by the enum's value, so the rows must stay in the order of TSeriesKind; a row
// out of place would give a type another's name and caption.
const KindInfo& info(TSeriesKind kind) { return kKinds[int(kind)]; }

QList<QColor>& palette() {
  static QList<QColor> colors{Qt::red,       Qt::green,       Qt::yellow, Qt::blue,     Qt::white,
                              Qt::gray,      Qt::magenta,     Qt::cyan,   Qt::darkBlue, Qt::darkRed,
                              Qt::darkGreen, Qt::darkMagenta, Qt::darkCyan};
  return colors;
}

}  // namespace

QString SeriesKindName(TSeriesKind kind) { return QString::fromLatin1(info(kind).name); }

bool SeriesKindFromName(const QString& name, TSeriesKind& kind) {
  for (const KindInfo& k : kKinds)
    if (name == QLatin1String(k.name)) {
      kind = k.kind;
      return true;
    }
  return false;
}

QString SeriesKindCaption(TSeriesKind kind) { return QString::fromUtf8(info(kind).caption); }

bool IsCircularKind(TSeriesKind kind) { return kind == TSeriesKind::Pie || kind == TSeriesKind::Donut; }
bool IsPolarKind(TSeriesKind kind) { return kind == TSeriesKind::Polar || kind == TSeriesKind::Radar; }

TChartData::TChartData() {
  Texts[ctpTitle].Font.PointSize = 12;
  Texts[ctpTitle].Font.Bold = true;
  Texts[ctpTitle].Font.Color = Qt::blue;
  Texts[ctpFoot].Font.Color = Qt::red;
  Texts[ctpLeftAxisTitle].Align = TTextAlign::Center;
}

// The returned reference points into the Series vector, so a later AddSeries may leave it
// dangling.
TChartSeries& TChartData::AddSeries(TSeriesKind kind) {
  TChartSeries s;
  s.Kind = kind;
  // The first free "Series<n>", so that names stay unique after deletions.
  for (int n = 1;; ++n) {
    const QString name = QStringLiteral("Series%1").arg(n);
    if (std::none_of(Series.begin(), Series.end(), [&](const TChartSeries& x) { return x.Name == name; })) {
      s.Name = name;
      break;
    }
  }
  const QList<QColor> colors = DefaultChartPalette();
  // The count before the push picks the colour: with the 13 built-in colours the fourteenth series
  // gets 13 % 13 = 0, red again. The test for an empty palette also prevents a modulo by zero.
  s.Color = colors.isEmpty() ? QColor(Qt::red) : colors.at(int(Series.size()) % colors.size());
  Series.push_back(std::move(s));
  return Series.back();
}

int TChartData::MaxPointCount() const {
  int n = 0;
  for (const TChartSeries& s : Series)
    if (s.Visible)
      n = std::max(n, int(s.Points.size()));
  return n;
}

int TChartData::PageCount() const {
  if (ValuesPerPage <= 0)
    return 1;
  // Rounds up: 25 points at 10 per page give (25 + 9) / 10 = 3. Without visible points the
  // division gives 0, and max keeps one page.
  return std::max(1, (MaxPointCount() + ValuesPerPage - 1) / ValuesPerPage);
}

QList<QColor> DefaultChartPalette() { return palette(); }
void SetDefaultChartPalette(const QList<QColor>& colors) { palette() = colors; }

QColor ToGrey(const QColor& c) {
  const int g = qGray(c.rgb());
  return QColor(g, g, g, c.alpha());
}

QString FormatChartValue(const QString& format, double value) {
  if (!std::isfinite(value))
    return QString();
  return FormatFloat(format.isEmpty() ? QStringLiteral("#,##0") : format, static_cast<long double>(value));
}

QString ChartMarkText(const TChartSeries& series, const TChartPoint& point, double share) {
  const QString value = FormatChartValue(series.ValueFormat, point.Value);
  // Rounded per point, so marks may not add up to 100: three equal thirds each read 33 %.
  const QString percent = QString::number(qRound(share * 100)) + QStringLiteral(" %");
  switch (series.MarksStyle) {
    case TMarksStyle::Value: return value;
    case TMarksStyle::Percent: return percent;
    case TMarksStyle::Label: return point.Label;
    case TMarksStyle::LabelPercent: return point.Label + QLatin1Char('\n') + percent;
    case TMarksStyle::LabelValue: return point.Label + QLatin1Char('\n') + value;
  }
  return value;
}

// Here quote holds the open quotation mark, or null outside quoted text. Only the same mark closes
// it, so "0" in quotes is refused, while "No" 0 passes at its last character.
bool IsValidChartValueFormat(const QString& format) {
  QChar quote;
  for (QChar c : format) {
    if (!quote.isNull()) {
      if (c == quote)
        quote = QChar();
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      quote = c;
    } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
      return true;
    }
  }
  return false;
}
