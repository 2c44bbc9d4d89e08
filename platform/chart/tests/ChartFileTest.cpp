// Chart files: what is saved opens back the same; a hostile or broken file
// is refused whole.
#include "platform/chart/ChartFile.h"
#include "platform/testkit/TestEnv.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Saves charts and loads them back, then feeds the loader damaged or oversized input and expects
// EChartFileError instead of a partly loaded chart. sampleChart fills many kinds of field, so one
// lost in saving or loading breaks the equality check. withChart wraps a fragment in a valid
// envelope, so that the fragment alone is the reason for a refusal. The last test covers the
// number formats used for values.
TChartData sampleChart() {
  TChartData d;
  TChartSeries& a = d.AddSeries(TSeriesKind::Bar);
  a.Title = QStringLiteral("فروش");
  a.MarksVisible = true;
  // The second point has a negative value and its own colour; the first has an invalid QColor, and
  // that must survive the round trip as well.
  a.Points = {{QStringLiteral("فروردين"), 12.5, QColor()}, {QStringLiteral("ارديبهشت"), -3, QColor(10, 20, 30)}};
  TChartSeries& b = d.AddSeries(TSeriesKind::Radar);
  b.ColorEachPoint = true;
  b.MultiBar = TMultiBar::Behind;
  // Equality is exact, so a large value must come back without losing digits.
  b.Points = {{QStringLiteral("x"), 1e12, QColor()}};
  d.Texts[ctpTitle].Lines = {QStringLiteral("شركت نمونه"), QStringLiteral("دوم")};
  d.Texts[ctpFoot].Align = TTextAlign::Left;
  d.Texts[ctpFoot].Transparent = false;
  d.Texts[ctpFoot].Color = QColor(1, 2, 3);
  d.Texts[ctpLeftAxisTitle].Font.Family = QStringLiteral("DejaVu Sans");
  d.Legend.Pos = TLegendPos::Bottom;
  d.Legend.ResizeChart = false;
  d.View3D.Orthogonal = false;
  d.View3D.Rotation = 300;
  d.View3D.TextZoom = 250;
  d.Monochrome = true;
  d.ValuesPerPage = 7;
  return d;
}

// withChart("{}") gives {"format":"VivUR chart","version":1,"chart":{},"series":[]}.
QByteArray withChart(const char* chart, const char* series = "[]") {
  return QByteArray(R"({"format":"VivUR chart","version":1,"chart":)") + chart + R"(,"series":)" + series + "}";
}

}  // namespace

TEST(ChartFile, WhatIsSavedOpensBackTheSame) {
  const TChartData d = sampleChart();
  const QString path = testkit::tempDir() + QStringLiteral("/round.tee");
  SaveChartToFile(d, path);
  EXPECT_TRUE(LoadChartFromFile(path) == d);
  // An untouched chart with no series must survive the trip too.
  EXPECT_TRUE(LoadChartFromBytes(SaveChartToBytes(TChartData())) == TChartData());
}

TEST(ChartFile, HostileOrBrokenFilesAreRefusedWhole) {
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  // The first three cases break the envelope itself and are written out; the others go through
  // withChart.
  const Case cases[] = {
      {"not JSON", "{ not json"},
      {"another format", R"({"format":"other","version":1})"},
      {"another version", R"({"format":"VivUR chart","version":2})"},
      {"unknown series kind", withChart("{}", R"([{"kind":"gantt"}])")},
      {"series kind of the wrong type", withChart("{}", R"([{"kind":3}])")},
      {"point value not a number", withChart("{}", R"([{"kind":"bar","points":[{"value":"12"}]}])")},
      {"colour by name", withChart("{}", R"([{"kind":"bar","color":"red"}])")},
      {"3-D angle out of range", withChart(R"({"view3d":{"rotation":10}})")},
      {"font size out of range", withChart(R"({"legend":{"font":{"size":100000}}})")},
      {"unknown legend position", withChart(R"({"legend":{"pos":"middle"}})")},
      {"fractional page size", withChart(R"({"valuesPerPage":1.5})")},
      {"series not a list", withChart("{}", R"({"kind":"bar"})")},
  };
  for (const Case& c : cases)
    EXPECT_THROW(LoadChartFromBytes(c.bytes), EChartFileError) << c.what;
}

TEST(ChartFile, LimitsOnSizeSeriesPointsAndTextHold) {
  TChartFileLimits small;
  // The series, point and label inputs below stay under 200 bytes, so each is stopped by its own
  // limit and not by this one.
  small.MaxBytes = 200;
  small.MaxSeries = 2;
  small.MaxPoints = 3;
  small.MaxText = 12;
  const QByteArray threeSeries = withChart("{}", R"([{"kind":"bar"},{"kind":"bar"},{"kind":"bar"}])");
  // Each series has only two points, so the limit of three must count points across the whole
  // file: 2 + 2 = 4.
  const QByteArray fourPoints =
      withChart("{}", R"([{"kind":"bar","points":[{"value":1},{"value":2}]},{"kind":"line","points":[{},{}]}])");
  // The label has 13 letters, one more than MaxText allows.
  const QByteArray longLabel = withChart("{}", R"([{"kind":"bar","points":[{"label":"abcdefghijklm"}]}])");
  EXPECT_THROW(LoadChartFromBytes(threeSeries, small), EChartFileError);
  EXPECT_THROW(LoadChartFromBytes(fourPoints, small), EChartFileError);
  EXPECT_THROW(LoadChartFromBytes(longLabel, small), EChartFileError);
  // Leading spaces are valid JSON, so size is the only reason to refuse this input.
  EXPECT_THROW(LoadChartFromBytes(QByteArray(201, ' ') + withChart("{}"), small), EChartFileError);
  // Within every limit it opens.
  const TChartData ok = LoadChartFromBytes(withChart("{}", R"([{"kind":"bar","points":[{"label":"ab","value":2}]}])"), small);
  ASSERT_EQ(ok.Series.size(), 1u);
  EXPECT_EQ(ok.Series[0].Points[0].Value, 2);
}

TEST(ChartFile, AMissingOrUnwritableFileRaises) {
  EXPECT_THROW(LoadChartFromFile(testkit::tempDir() + QStringLiteral("/none.tee")), EChartFileError);
  // Saving must raise when the directory does not exist, not create it or fail silently.
  EXPECT_THROW(SaveChartToFile(TChartData(), testkit::tempDir() + QStringLiteral("/no/such/dir/x.tee")), EChartFileError);
}

TEST(ChartValueFormat, AFormatMustShowANumber) {
  // Placeholders inside single or double quotes are literal text, so "#0" in quotes shows no
  // number and is invalid, while a quoted word followed by a bare # is valid.
  struct Case {
    const char* format;
    bool valid;
  } cases[] = {{"#,##0", true}, {"0.00", true}, {"\"ريال\" #", true}, {"abc", false},
               {"\"#0\"", false}, {"'0'", false}, {"", false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsValidChartValueFormat(QString::fromUtf8(c.format)), c.valid) << c.format;
  // A half rounds away from zero; rounding to the even neighbour would give -1,234.
  EXPECT_EQ(FormatChartValue(QStringLiteral("#,##0"), -1234.5), QStringLiteral("-1,235"));
  // A value that is not a number becomes empty text.
  EXPECT_TRUE(FormatChartValue(QStringLiteral("#,##0"), std::nan("")).isEmpty());
}
