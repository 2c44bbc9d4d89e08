/*
 * Checks the page, band and printable measures, the frame lines, the base panel and the printer
 * settings against fixed numbers. The measures keep native tenths of a millimetre and convert them
 * to the current unit on request, while the size classes also move a real panel at 96 pixels per
 * inch times the zoom. Stored values are tested without a form file: a capturing filer collects
 * the read and write callbacks that DefineProperties hands over, and two helpers call them
 * directly. The panel tests go through the real form writer and reader instead.
 */
#include "report/ui/BRBasePanel.h"
#include "report/ui/BRFrame.h"
#include "report/ui/BRUnitBase.h"
#include "report/ui/BandReportPrinterSettings.h"

#include "platform/ui/DfmStream.h"
#include "platform/ui/DfmText.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <map>

namespace {

// Collects what an object defines, to read and write "Values" directly.
class CaptureFiler : public TFiler {
 public:
  struct Entry {
    std::function<void(const TDfmValue&)> read;
    std::function<TDfmValue()> write;
    bool hasData;
  };
  std::map<QString, Entry> props;
  // Nothing is read or written here; the callbacks are kept so that a helper can call them once
  // DefineProperties has returned. They refer to the measured object, so it must still be alive
  // then.
  void DefineProperty(const QString& name, const std::function<void(const TDfmValue&)>& read,
                      const std::function<TDfmValue()>& write, bool hasData) override {
    props[name] = {read, write, hasData};
  }
};

TDfmValue listOf(std::initializer_list<double> values) {
  TDfmValue v;
  v.type = TDfmValue::List;
  // Whole numbers become integer items and the rest floating ones, so a list such as 127,
  // 1870.6042 exercises both kinds.
  for (double d : values) v.ListItems.push_back(d == int(d) ? TDfmValue::integer(qint64(d)) : TDfmValue::floating(d));
  return v;
}

std::vector<double> written(TBRUnitBase& u, const TPersistent* ancestor = nullptr) {
  CaptureFiler f;
  // The ancestor has to be set before DefineProperties, so that it is in place both there and when
  // the write callback runs. The at() below throws if no "Values" property was defined, which
  // fails the test.
  f.Ancestor = ancestor;
  u.DefineProperties(f);
  std::vector<double> out;
  for (const TDfmValue& v : f.props.at(QStringLiteral("Values")).write().ListItems) out.push_back(v.toDouble());
  return out;
}

void readValues(TBRUnitBase& u, std::initializer_list<double> values) {
  CaptureFiler f;
  u.DefineProperties(f);
  // The list may be shorter than the object's full set of values; those left out keep what they
  // had.
  f.props.at(QStringLiteral("Values")).read(listOf(values));
}

TEST(BRPage, NewPageIsA4InMillimetres) {
  TBRPage page;
  EXPECT_EQ(page.GetPaperSize(), TBRPaperSize::A4);
  EXPECT_EQ(page.Units(), TBRUnit::MM);
  EXPECT_DOUBLE_EQ(page.GetWidth(), 210);
  EXPECT_DOUBLE_EQ(page.GetLength(), 297);
  for (int i : {TBRPage::BottomMargin, TBRPage::TopMargin, TBRPage::LeftMargin, TBRPage::RightMargin})
    EXPECT_DOUBLE_EQ(page.GetValue(i), 10) << i;
  EXPECT_DOUBLE_EQ(page.GetColumnSpace(), 0);
  EXPECT_EQ(page.Columns(), 1);
  EXPECT_TRUE(page.Ruler());
}

TEST(BRPage, OrientationSwapsTheTableSize) {
  TBRPage page;
  page.SetOrientation(poLandscape);
  EXPECT_DOUBLE_EQ(page.GetWidth(), 297);
  EXPECT_DOUBLE_EQ(page.GetLength(), 210);
  page.SetOrientation(poPortrait);
  EXPECT_DOUBLE_EQ(page.GetWidth(), 210);
  EXPECT_DOUBLE_EQ(page.GetLength(), 297);
  // The new paper is set while the page is portrait, so its length is the long side, 279.
  page.SetPaperSize(TBRPaperSize::Note);
  EXPECT_DOUBLE_EQ(page.GetLength(), 279.0);
}

TEST(BRPage, IgnoredSettings) {
  TBRPage page;
  int resized = 0, changed = 0;
  page.OnPaperResized = [&] { ++resized; };
  page.OnMeasureChanged = [&] { ++changed; };
  page.SetColumns(0);
  page.SetColumns(-3);
  page.SetWidth(100);   // not Custom
  page.SetLength(100);
  page.SetLeftMargin(10);  // unchanged
  EXPECT_EQ(page.Columns(), 1);
  EXPECT_DOUBLE_EQ(page.GetWidth(), 210);
  EXPECT_EQ(resized + changed, 0);
  // From here the width can be set. The switch to Custom and the new width together give one
  // resize, and with the margin change after them two measure changes.
  page.SetPaperSize(TBRPaperSize::Custom);
  page.SetWidth(100);
  EXPECT_DOUBLE_EQ(page.GetWidth(), 100);
  EXPECT_EQ(resized, 1);
  page.SetLeftMargin(12);
  EXPECT_EQ(changed, 2);
}

TEST(BRPage, StoredValues) {
  TBRPage page;
  // The numbers are tenths of a millimetre: 200 is a top margin of 20 mm and 130 a left margin of
  // 13 mm. The second and fourth are length and width, where -1 leaves the A4 size alone.
  readValues(page, {100, -1, 200, -1, 130, 100, 0});
  const struct {
    int index;
    double mm;
  } cases[] = {{TBRPage::BottomMargin, 10}, {TBRPage::TopMargin, 20}, {TBRPage::LeftMargin, 13},
               {TBRPage::RightMargin, 10}, {TBRPage::ColumnSpace, 0}, {TBRPage::Width, 210},
               {TBRPage::Length, 297}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(page.GetValue(c.index), c.mm) << c.index;
  // Width and length are -1 unless the paper is Custom.
  EXPECT_EQ(written(page), (std::vector<double>{100, -1, 200, -1, 130, 100, 0}));
  TBRPage ancestor;
  ancestor.Assign(&page);
  // Every value equals the ancestor's, so each of the seven is written as -1, meaning nothing to
  // store.
  EXPECT_EQ(written(page, &ancestor), std::vector<double>(7, -1));
  // Custom comes first, because only then are length and width taken and written. The -1 items
  // keep the bottom and top margins, as the last line shows with 100 and 200.
  page.SetPaperSize(TBRPaperSize::Custom);
  readValues(page, {-1, 1500, -1, 1000});
  EXPECT_DOUBLE_EQ(page.GetLength(), 150);
  EXPECT_DOUBLE_EQ(page.GetWidth(), 100);
  EXPECT_EQ(written(page), (std::vector<double>{100, 1500, 200, 1000, 130, 100, 0}));
}

TEST(BRUnitBase, ConversionsOfEveryUnit) {
  TBRPage page;
  TFont font;
  font.SetSize(10);
  // Character units depend on the size of this font: at size 10 a character is 31.496 native units
  // wide and 57.205 high, which is why the two Characters cases differ.
  page.ReportFont = &font;
  const struct {
    TBRUnit unit;
    bool horizontal;
    double native, value;
  } cases[] = {
      {TBRUnit::MM, true, 314.96, 31.496},       {TBRUnit::Inches, false, 254, 1},
      {TBRUnit::Pixels, true, 2100, 2100 * 96 / 254.0}, {TBRUnit::Characters, true, 314.96, 10},
      {TBRUnit::Characters, false, 572.0472440944882, 10}, {TBRUnit::Native, true, 42, 42},
  };
  for (const auto& c : cases) {
    // 31.496 mm is ten characters of a size 10 font to the thousandth.
    EXPECT_NEAR(page.FromNative(c.unit, c.horizontal, c.native), c.value, 1e-3) << int(c.unit);
    EXPECT_NEAR(page.ToNative(c.unit, c.horizontal, c.value), c.native, 1e-3) << int(c.unit);
  }
  page.SetUnits(TBRUnit::Characters);
  page.SetPaperSize(TBRPaperSize::Custom);
  page.SetWidth(10);
  EXPECT_NEAR(page.Native(TBRPage::Width), 314.96, 1e-3);
  // SetPixels remembers the unit in use, so RestoreUnits goes back to Characters and not to the
  // default millimetres.
  page.SetPixels();
  EXPECT_EQ(page.Units(), TBRUnit::Pixels);
  page.RestoreUnits();
  EXPECT_EQ(page.Units(), TBRUnit::Characters);
}

TEST(BRPage, PrinterFitAppliedAndRestored) {
  TBRPage page;
  page.SetFitValue(TBRPage::FitLeftMargin, 5);
  page.SetFitValue(TBRPage::FitRightMargin, 6);
  page.SetFitValue(TBRPage::FitTopMargin, 7);
  page.SetFitValue(TBRPage::FitBottomMargin, 8);
  page.SetFitValue(TBRPage::FitPaperWidth, 100);
  EXPECT_DOUBLE_EQ(page.GetFitValue(TBRPage::FitPaperWidth), 100);
  page.FitValid = true;
  page.FitUseAltPaper = true;
  page.FitAltPaper = TBRPaperSize::A5;
  // The fit margins replace the page's own and the alternative paper replaces A4. The design
  // values are kept aside, so RestoreDesignValues can bring back the paper, width and margins
  // checked below.
  page.ApplyFitValues();
  EXPECT_EQ(page.GetPaperSize(), TBRPaperSize::A5);
  EXPECT_DOUBLE_EQ(page.GetWidth(), 148);  // not Custom: the fit width is not taken
  EXPECT_DOUBLE_EQ(page.GetLeftMargin(), 5);
  EXPECT_DOUBLE_EQ(page.GetBottomMargin(), 8);
  page.RestoreDesignValues();
  EXPECT_EQ(page.GetPaperSize(), TBRPaperSize::A4);
  EXPECT_DOUBLE_EQ(page.GetWidth(), 210);
  EXPECT_DOUBLE_EQ(page.GetLeftMargin(), 10);
  EXPECT_DOUBLE_EQ(page.GetBottomMargin(), 10);
}

TEST(BRSizes, BandAndPrintableSizesMoveTheirControls) {
  auto* panel = Create<TPanel>(nullptr);
  TBRBandSize band(panel);
  band.ApplyToControl();
  EXPECT_DOUBLE_EQ(band.Height(), 10);  // a new band is 10 mm high
  // 10 mm is 37.8 pixels at 96 per inch, rounded to 38; at zoom 200 it is 75.6, rounded to 76.
  EXPECT_EQ(panel->Height(), 38);
  band.SetZoom(200);
  EXPECT_EQ(panel->Height(), 76);
  // The panel's pixels are zoomed ones: 38 at zoom 200 are 19 real pixels, and 19 * 254 / 96 gives
  // 50.27 native units.
  band.PanelHeightChanged(38);
  EXPECT_NEAR(band.NativeHeight(), 50.27, 0.01);
  readValues(band, {127, 1870.6042});
  EXPECT_DOUBLE_EQ(band.Height(), 12.7);
  EXPECT_DOUBLE_EQ(band.Width(), 187.06042);
  TBRPrintableSize size(panel);
  // Height, left, top and width, in that order: 254 is one inch, so left is 96 pixels, and 508
  // gives a width of 192. The -1 leaves top at 0.
  readValues(size, {100, 254, -1, 508});
  EXPECT_EQ(panel->BoundsRect(), QRect(96, 0, 192, 38));
  size.SetUnits(TBRUnit::Pixels);
  EXPECT_DOUBLE_EQ(size.GetLeft(), 96);
  size.SetZoom(50);
  EXPECT_EQ(panel->BoundsRect(), QRect(48, 0, 96, 19));
  // Neither the pixel unit nor the zoom changes what is stored; top is now written as its real 0,
  // not as -1.
  EXPECT_EQ(written(size), (std::vector<double>{100, 254, 0, 508}));
  panel->Free();
}

// Rows of the image with black pixels in column `x`.
int blackRows(const QImage& img, int x) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y) n += img.pixelColor(x, y) == QColor(Qt::black);
  return n;
}

TEST(BRFrame, LinesPerThicknessAndDevice) {
  // The thickness times the factor, rounded, is the number of lines: 3 * 300 / 254 is 3.54, so 4.
  // A thin line still gets one, as 1 * 96 / 254 is only 0.38; -1 also gives one line and 0 gives
  // none.
  const struct {
    int width;
    double factor;
    int lines;
  } cases[] = {{3, 300 / 254.0, 4}, {1, 96 / 254.0, 1}, {-1, 600 / 254.0, 1}, {0, 600 / 254.0, 0},
               {10, 96 / 254.0, 4}, {5, 600 / 254.0, 12}};
  for (const auto& c : cases) {
    TBRFrame frame;
    frame.SetWidth(c.width);
    frame.SetDrawTop(true);
    QImage img(60, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    TCanvas canvas(&p);
    frame.Draw(&canvas, QRect(5, 5, 40, 40), c.factor, c.factor);
    p.end();
    EXPECT_EQ(blackRows(img, 20), c.lines) << c.width << " at " << c.factor;
  }
  // All four sides, inside the rectangle, the end column and row left out.
  TBRFrame frame;
  frame.SetDrawTop(true);
  frame.SetDrawBottom(true);
  frame.SetDrawLeft(true);
  frame.SetDrawRight(true);
  EXPECT_TRUE(frame.HasLines());
  QImage img(60, 60, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  TCanvas canvas(&p);
  // The rectangle starts at 5 and is 40 wide, so its last column and row are 44; a pixel at 45
  // must stay white.
  frame.Draw(&canvas, QRect(5, 5, 40, 40), 1, 1);
  p.end();
  EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(44, 20), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(20, 44), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(45, 20), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(20, 20), QColor(Qt::white));
  EXPECT_FALSE(TBRFrame().HasLines());
}

TEST(BRBasePanel, ZpdFontSizeStoredOnlyForAnOwnFont) {
  RegisterClass(TBRBasePanel::StaticClassInfo());
  auto* panel = Create<TBRBasePanel>(nullptr);
  panel->SetName(QStringLiteral("Band1"));
  // While the panel takes its parent's font there is no size of its own to store.
  EXPECT_FALSE(TDfmWriter().WriteRoot(panel, nullptr).contains(QStringLiteral("ZpdFontSize")));
  panel->SetParentFont(false);
  panel->Font()->SetSize(14);
  const QString text = TDfmWriter().WriteRoot(panel, nullptr);
  EXPECT_TRUE(text.contains(QStringLiteral("ZpdFontSize = 14"))) << text.toStdString();
  const struct {
    int stored;
    int size;
  } cases[] = {{14, 14}, {0, 8}, {-3, 8}};
  for (const auto& c : cases) {
    auto* back = Create<TBRBasePanel>(nullptr);
    // A starting size of 8 shows whether the stored value was taken: 14 replaces it, while 0 and
    // -3 are ignored.
    back->Font()->SetSize(8);
    QString t = text;
    t.replace(QStringLiteral("ZpdFontSize = 14"), QStringLiteral("ZpdFontSize = %1").arg(c.stored));
    // The Font lines are removed so that the size can come from ZpdFontSize alone. The pattern
    // needs white space before "Font.", so the ZpdFontSize line itself survives.
    t.replace(QRegularExpression(QStringLiteral("\\s+Font\\.[^\\n]*")), QString());
    TDfmReader().ReadRoot(t, back);
    EXPECT_EQ(back->Font()->Size(), c.size) << c.stored;
    back->Free();
  }
  panel->Free();
}

TEST(BRBasePanel, ZoomPassesToNestedPanels) {
  auto* outer = Create<TBRBasePanel>(nullptr);
  auto* inner = Create<TBRBasePanel>(outer);
  inner->SetParent(outer);
  // A zoom of 0 is not kept but becomes 100, which rules out sizes scaled to nothing.
  outer->SetZoom(0);
  EXPECT_EQ(outer->Zoom(), 100);
  outer->SetZoom(150);
  EXPECT_EQ(inner->Zoom(), 150);
  outer->Free();
}

TEST(BandReportPrinterSettings, PublishedDefaults) {
  TBandReportPrinterSettings s;
  EXPECT_EQ(s.Copies, 1);
  EXPECT_FALSE(s.Duplex);
  EXPECT_EQ(s.OutputBin, TBRBin::Auto);
  const TClassInfo& ci = TBRCompositePrinterSettings::StaticClassInfo();
  QStringList names;
  for (const TPropInfo* p : ci.Props()) names << p->Name;
  // The comparison fixes the order as well as the names, so adding or moving a published property
  // fails here.
  EXPECT_EQ(names, (QStringList{"Copies", "Duplex", "FirstPage", "LastPage", "OutputBin", "Orientation", "PaperSize"}));
  EXPECT_FALSE(ci.FindProp(QStringLiteral("PaperSize"))->Default.has_value());
  TBRCompositePrinterSettings a, b;
  a.SetPaperSize(TBRPaperSize::A5);
  // Bytes that are not recognised as a device copy are dropped, so the property reads back empty.
  a.SetDeviceCopy(QByteArray("not ours"));
  EXPECT_TRUE(a.DeviceCopy().isEmpty());
  b.Assign(&a);
  EXPECT_EQ(b.GetPaperSize(), TBRPaperSize::A5);
}

}  // namespace
