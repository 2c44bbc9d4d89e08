// Drawing: every series type draws something of its own, the 3-D view and
// grey scale change the picture, pages split the values, and the parts a
// double click may hit are where they were drawn.
#include "platform/chart/Chart.h"
#include "platform/testkit/ShotPath.h"
#include "platform/testkit/TestEnv.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Renders charts to images and compares them pixel for pixel, so a setting counts as working when
// it changes the picture. twoSeries supplies the data, draw renders it through a fresh chart, and
// hasColour tells a coloured picture from a grey one. The last two tests keep one chart alive
// instead, to follow its page state and to look up parts by position after painting.
TChartData twoSeries(TSeriesKind kind) {
  TChartData d;
  const char* months[] = {"فروردين", "ارديبهشت", "خرداد", "تير", "مرداد"};
  for (int k = 0; k < 2; ++k) {
    TChartSeries& s = d.AddSeries(kind);
    s.Title = k == 0 ? QStringLiteral("فروش") : QStringLiteral("خريد");
    s.Color = k == 0 ? QColor(245, 27, 53) : QColor(78, 157, 209);
    s.MarksVisible = true;
    // The first series runs -5, 15, 35, 55, 75 and the second 5, 35, 65, 95, 125, so drawing below
    // zero is covered too.
    for (int i = 0; i < 5; ++i)
      s.Points.push_back({QString::fromUtf8(months[i]), double((i + 1) * (k + 2) * 10 - 25), QColor()});
  }
  d.Texts[ctpTitle].Lines = {QStringLiteral("شركت نمونه")};
  return d;
}

// The data goes in before the page, since SetPage limits the number to the pages the data has.
QImage draw(const TChartData& d, int page = 1) {
  auto* c = Create<TChart>(nullptr);
  c->SetData(d);
  c->SetPage(page);
  QImage img = c->ToImage(QSize(640, 400));
  c->Free();
  return img;
}

// A pixel is grey when its three channels are equal. Only every second row and column is sampled,
// so a coloured line one pixel wide can be missed.
bool hasColour(const QImage& img) {
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) {
      const QRgb p = img.pixel(x, y);
      if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
        return true;
    }
  return false;
}

}  // namespace

TEST(ChartDraw, EverySeriesTypeDrawsAPictureOfItsOwn) {
  // Looked up by kind number, which requires Point to be numbered before MyPoint.
  QList<QImage> seen;
  for (int k = 0; k < KnownSeriesKindCount; ++k) {
    const auto kind = TSeriesKind(k);
    TChartData d = twoSeries(kind);
    d.View3D.Enabled = false;
    const QImage img = draw(d);
    img.save(shotPath(QStringLiteral("chart-kind-") + SeriesKindName(kind)));
    EXPECT_TRUE(hasColour(img)) << SeriesKindName(kind).toStdString();
    // The point type of no gallery place draws as the point type.
    if (kind == TSeriesKind::MyPoint) {
      EXPECT_EQ(img, seen.at(int(TSeriesKind::Point)));
      continue;
    }
    for (int j = 0; j < seen.size(); ++j)
      EXPECT_NE(img, seen[j]) << SeriesKindName(kind).toStdString() << " looks like " << SeriesKindName(TSeriesKind(j)).toStdString();
    seen << img;
  }
}

// Each variant is copied from another and changes one aspect, so a difference between the compared
// pictures can come only from that aspect.
TEST(ChartDraw, DepthRotationAndGreyScaleChangeThePicture) {
  TChartData flat = twoSeries(TSeriesKind::Bar);
  flat.View3D.Enabled = false;
  TChartData deep = flat;
  deep.View3D.Enabled = true;
  TChartData turned = deep;
  turned.View3D.Orthogonal = false;
  turned.View3D.Rotation = 320;
  turned.View3D.Elevation = 330;
  TChartData grey = deep;
  grey.Monochrome = true;
  const QImage a = draw(flat), b = draw(deep), c = draw(turned), g = draw(grey);
  g.save(shotPath(QStringLiteral("chart-bar-grey")));
  b.save(shotPath(QStringLiteral("chart-bar-3d")));
  c.save(shotPath(QStringLiteral("chart-bar-3d-turned")));
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_TRUE(hasColour(b));
  EXPECT_FALSE(hasColour(g));
}

TEST(ChartDraw, PagesSplitTheValues) {
  TChartData d = twoSeries(TSeriesKind::Bar);
  d.ValuesPerPage = 2;
  auto* c = Create<TChart>(nullptr);
  c->SetData(d);
  EXPECT_EQ(c->PageCount(), 3);
  // A page past the end stops at the last one: 9 becomes 3.
  c->SetPage(9);
  EXPECT_EQ(c->Page(), 3);
  const QImage last = c->ToImage(QSize(400, 300));
  c->SetPage(1);
  EXPECT_NE(c->ToImage(QSize(400, 300)), last);
  // Zero values per page turns paging off, leaving a single page.
  c->Edit().ValuesPerPage = 0;
  c->Changed();
  EXPECT_EQ(c->PageCount(), 1);
  EXPECT_EQ(c->Page(), 1);
  c->Free();
}

TEST(ChartDraw, ADoubleClickFindsTheTitleTheFootAndTheLegend) {
  TChartData d = twoSeries(TSeriesKind::Bar);
  d.Texts[ctpFoot].Lines = {QStringLiteral("پانويس")};
  d.Legend.Pos = TLegendPos::Left;
  auto* c = Create<TChart>(nullptr);
  c->SetData(d);
  c->resize(600, 400);
  c->show();
  // Paints at once, so the part rectangles exist before PartAt is asked.
  c->repaint();
  // In a 600 by 400 chart the points lie near the top, bottom and left edges; the centre belongs
  // to no part.
  EXPECT_EQ(c->PartAt(QPoint(300, 12)), TChartPart::Title);
  EXPECT_EQ(c->PartAt(QPoint(300, 392)), TChartPart::Foot);
  EXPECT_EQ(c->PartAt(QPoint(12, 200)), TChartPart::Legend);
  EXPECT_EQ(c->PartAt(QPoint(300, 200)), TChartPart::None);
  c->Free();
}
