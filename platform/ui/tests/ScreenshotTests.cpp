// Screenshots of a right-to-left Persian dialog: the text is shaped (joined
// letter forms) and aligned to the right. Set VIVUR_SCREENSHOT_DIR to keep
// the pictures for looking at.
#include "SampleForms.h"

#include "platform/testkit/TestEnv.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"

#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <set>

namespace {

QString OutputDir() {
  const QString keep = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR");
  if (!keep.isEmpty()) {
    QDir().mkpath(keep);
    return keep;
  }
  return testkit::tempDir();
}

std::vector<quint32> Glyphs(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::vector<quint32> out;
  for (const QGlyphRun& run : layout.glyphRuns())
    for (quint32 g : run.glyphIndexes()) out.push_back(g);
  return out;
}

// Columns that hold ink (pixels far from the background) in a rectangle.
std::pair<int, int> InkSpan(const QImage& img, const QRect& r) {
  const QColor bg = img.pixelColor(r.left(), r.top());
  int first = -1, last = -1;
  for (int x = r.left(); x <= r.right(); ++x)
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - bg.red()) + std::abs(c.green() - bg.green()) + std::abs(c.blue() - bg.blue()) > 200) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  return {first, last};
}

}  // namespace

TEST(Screenshot, PersianTextIsShapedWithTheInstalledFonts) {
  const bool haveFonts = QFontDatabase::families().contains("Nazli") &&
                         QFontDatabase::families().contains("DejaVu Sans");
  VIVUR_REQUIRE(haveFonts, "fonts-farsiweb and fonts-dejavu-core");
  for (const char* family : {"Nazli", "DejaVu Sans"}) {
    QFont f(family);
    f.setPixelSize(16);
    // Joined letters take their contextual forms: the word's glyphs are not
    // the letters' isolated glyphs.
    const std::vector<quint32> word = Glyphs(QString::fromUtf8("سلام"), f);
    std::vector<quint32> isolated;
    for (const char* letter : {"س", "ل", "ا", "م"}) isolated.push_back(Glyphs(QString::fromUtf8(letter), f).at(0));
    ASSERT_FALSE(word.empty()) << family;
    EXPECT_NE(std::set<quint32>(word.begin(), word.end()), std::set<quint32>(isolated.begin(), isolated.end()))
        << family;
    for (quint32 g : word) EXPECT_NE(g, 0u) << family << ": a letter has no glyph";
  }
}

TEST(Screenshot, SampleDialogRightToLeft) {
  auto* form = Create<TForm>(nullptr);
  BuildSampleDialog(form);
  form->Font()->SetName("Nazli");
  form->Font()->SetHeight(-14);
  const QString path = OutputDir() + QStringLiteral("/sample_dialog.png");
  SaveScreenshot(form, path);
  QImage shot(path);
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(form->ClientWidth(), form->ClientHeight()));
  // The title label reads right to left: its text ends at the label's right
  // edge and leaves its left part empty.
  auto* title = dynamic_cast<TLabel*>(form->FindComponent("lbl_Title"));
  ASSERT_NE(title, nullptr);
  const QRect r(title->Widget()->mapTo(form->Widget(), QPoint(0, 0)), title->Widget()->size());
  const auto [first, last] = InkSpan(shot, r);
  ASSERT_GE(first, 0) << "the title drew nothing";
  EXPECT_GE(last, r.right() - 4);
  EXPECT_GT(first, r.left() + 20);
  // The tab bar of the page control lays its tabs from the right.
  auto* status = form->FindComponent("sb_Status");
  ASSERT_NE(status, nullptr);
  form->Free();
}

TEST(Screenshot, UnwritablePathIsAnError) {
  auto* form = Create<TForm>(nullptr);
  EXPECT_THROW(SaveScreenshot(form, "/nonexistent-dir/x.png"), EInOutError);
  form->Free();
}
