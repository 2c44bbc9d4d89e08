// Text layout and printing of the label control: wrapping, line heights,
// frame and margin insets, growth and continuation, the stored font size.
#include "platform/ui/DfmStream.h"
#include "report/ui/BRCustomLabel.h"
#include "report/ui/tests/LineRecorder.h"
#include "report/ui/tests/ReportRig.h"

#include <QRegularExpression>

namespace {

// Every character is 10 units wide.
int tenPerChar(const QString& s) { return int(s.size()) * 10; }

}  // namespace

// Ten units a character means width 30 holds three. A break keeps the space or hyphen at the end
// of its line, so "ab " fills 30 units exactly. "\r\n" is one paragraph break, while "\r\r" is two
// and leaves an empty line. A word too long for a line is cut between clusters and its rest shares
// a line with what follows, as in "g y". Width zero still takes one cluster a line, so the loop
// moves on.
TEST(BRFormatText, BreaksLinesAsReadersExpect) {
  const struct {
    const char* name;
    QString text;
    int width;
    bool wrap;
    QStringList lines;
  } cases[] = {
      {"fits", QStringLiteral("ab cd"), 50, true, {QStringLiteral("ab cd")}},
      {"after space", QStringLiteral("ab cd"), 30, true, {QStringLiteral("ab "), QStringLiteral("cd")}},
      {"after hyphen", QStringLiteral("a-b c"), 20, true, {QStringLiteral("a-"), QStringLiteral("b "), QStringLiteral("c")}},
      {"paragraphs", QStringLiteral("a\r\nb\nc\r\rd"), 100, true,
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("d")}},
      {"long word goes on across lines", QStringLiteral("x abcdefg y"), 30, true,
       {QStringLiteral("x "), QStringLiteral("abc"), QStringLiteral("def"), QStringLiteral("g y")}},
      {"clusters stay whole", QStringLiteral("\u0633\u064E\u0644\u0627\u0645"), 20, true,
       {QStringLiteral("\u0633\u064E"), QStringLiteral("\u0644\u0627"), QStringLiteral("\u0645")}},
      {"width zero still ends", QStringLiteral("ab"), 0, true, {QStringLiteral("a"), QStringLiteral("b")}},
      {"no wrap cuts the paragraph", QStringLiteral("one two three"), 80, false, {QStringLiteral("one two ")}},
      {"no wrap keeps paragraphs", QStringLiteral("one two three\nfour"), 80, false,
       {QStringLiteral("one two "), QStringLiteral("four")}},
      {"no wrap cuts a long word", QStringLiteral("abcdefgh"), 30, false, {QStringLiteral("abc")}},
      {"no wrap ends the paragraph at the cut", QStringLiteral("ab cd ef gh ij kl"), 60, false,
       {QStringLiteral("ab cd ")}},
      {"empty", QString(), 30, true, {QString()}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BRFormatText(c.text, c.width, tenPerChar, c.wrap, false), c.lines) << c.name;
  // With the last argument true the width is not applied: a 130-unit paragraph stays whole at
  // width 10, and the newline alone splits the text.
  EXPECT_EQ(BRFormatText(QStringLiteral("one two three\nx"), 10, tenPerChar, true, true),
            (QStringList{QStringLiteral("one two three"), QStringLiteral("x")}));
}

// Joining the lines without a separator must give the text back, so spaces, hyphens and zero-width
// non-joiners have to stay on the lines. The text has no paragraph break, as those are dropped.
// Its 30 characters measure 300 units, so even width 200 must break it.
TEST(BRFormatText, WrappingLosesNoCharacter) {
  const QString text = QStringLiteral("\u0645\u062D\u0627\u0633\u0628\u0627\u062A\u200C\u0647\u0627\u06CC "
                                      "\u0637\u0648\u0644\u0627\u0646\u06CC\u200C\u062A\u0631\u06CC\u0646-word x");
  for (int width : {10, 30, 70, 200})
    EXPECT_EQ(BRFormatText(text, width, tenPerChar, true, false).join(QString()), text) << width;
}

// Heights are in tenths of a millimetre: points times 1.25 times 254 / 72. The user's spacing
// replaces that when wrapping and the user flag are both on and the spacing is not zero. A
// negative font size counts like a positive one.
TEST(BRPrintLineHeight, FollowsFontOrUserSpacing) {
  const struct {
    int size;
    bool wrap, user;
    int spacing;
    double height;
  } cases[] = {
      {10, true, false, 60, 10 * 1.25 * 254 / 72.0},
      {10, true, true, 60, 60},
      {10, false, true, 60, 10 * 1.25 * 254 / 72.0},
      {10, true, true, 0, 10 * 1.25 * 254 / 72.0},
      {-10, true, false, 0, 10 * 1.25 * 254 / 72.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(BRPrintLineHeight(c.size, c.wrap, c.user, c.spacing), c.height, 1e-9);
  EXPECT_NEAR(BRPrintLineHeight(10, true, false, 0), 44.0972, 1e-4);
}

class LabelPrint : public ::testing::Test {
 protected:
  ReportRig rig;
  // Built from rig.report, so it must be declared after rig.
  TLineRecorder recorder{rig.report};
  TBRCustomBand* title = nullptr;

  TBRLabel* label(const QString& caption) {
    auto* l = Create<TBRLabel>(rig.form);
    l->SetParent(title);
    l->Font()->SetName(QStringLiteral("DejaVu Sans"));
    l->Font()->SetSize(10);
    l->Size()->SetWidth(60);
    l->Size()->SetHeight(10);
    l->SetCaption(caption);
    return l;
  }
  // The recorder is attached for the run alone, so the report does not keep a pointer to it when
  // the fixture is torn down. Lines from an earlier run are not cleared here.
  void run() {
    rig.report->SetExportFilter(&recorder);
    rig.run();
    rig.report->SetExportFilter(nullptr);
  }
  void SetUp() override { title = rig.band(rbTitle, 8); }
};

// A margin of 1 mm adds 10 native units and a drawn frame adds its width: 5 + 10 = 15. A frame
// with no side drawn adds nothing, whatever its width.
TEST_F(LabelPrint, FrameAndCellMarginsInsetTheFirstLine) {
  const struct {
    int frameWidth;
    bool frame;
    double margin;
    double inset;
  } cases[] = {{5, true, 1, 15}, {5, true, 0, 5}, {1, false, 1, 10}, {1, false, 0, 0}};
  for (const auto& c : cases) {
    TBRLabel* l = label(QStringLiteral("abc"));
    l->Frame()->SetWidth(c.frameWidth);
    for (auto set : {&TBRFrame::SetDrawLeft, &TBRFrame::SetDrawTop, &TBRFrame::SetDrawRight, &TBRFrame::SetDrawBottom})
      (l->Frame()->*set)(c.frame);
    l->SetCellLeftMargin(c.margin);
    l->SetCellTopMargin(c.margin);
    l->SetCellRightMargin(c.margin);
    l->SetCellBottomMargin(c.margin);
    // All passes share one recorder, and the size check below needs this run's line alone.
    recorder.Lines.clear();
    run();
    ASSERT_EQ(recorder.Lines.size(), 1u);
    const double left = rig.report->BandPrintX(title) + l->Size()->NativeValue(TBRPrintableSize::Left);
    const double top = rig.report->Page()->NativeValue(TBRPage::TopMargin) + l->Size()->NativeValue(TBRPrintableSize::Top);
    EXPECT_NEAR(recorder.Lines[0].X - left, c.inset, 0.5) << c.frameWidth << " " << c.margin;
    EXPECT_NEAR(recorder.Lines[0].Y - top, c.inset, 1.5) << c.frameWidth << " " << c.margin;
    // A label left on the band would print again in the next pass and break the single-line check.
    l->Free();
  }
}

TEST_F(LabelPrint, RightToLeftAlignmentAnchorsAtTheRightEdge) {
  TBRLabel* l = label(QStringLiteral("\u0633\u0644\u0627\u0645"));
  l->SetBiDiMode(bdRightToLeft);
  run();
  ASSERT_EQ(recorder.Lines.size(), 1u);
  const double right = rig.report->BandPrintX(title) + l->Size()->NativeValue(TBRPrintableSize::Left) +
                       l->Size()->NativeValue(TBRPrintableSize::Width);
  // X is the anchor of the text, which is the label's right edge here.
  EXPECT_NEAR(recorder.Lines[0].X, right, 0.5);
}

TEST_F(LabelPrint, StretchingLabelContinuesOnTheNextPageWithTheFirstLineLeft) {
  QStringList lines;
  // Eighty lines of about 44.1 units need some 3528 units, more than the 2970 of an A4 page, so
  // the label must go on to another page.
  for (int i = 1; i <= 80; ++i) lines << QStringLiteral("L%1").arg(i);
  TBRLabel* l = label(lines.join(QLatin1Char('\n')));
  l->SetAutoStretch(true);
  run();
  EXPECT_EQ(recorder.Texts(), lines);
  EXPECT_GT(recorder.Lines.back().Page, 1);
  // Y starts again at the top of a new page, so neighbours are compared within one page.
  for (size_t i = 1; i < recorder.Lines.size(); ++i)
    if (recorder.Lines[i].Page == recorder.Lines[i - 1].Page) {
      EXPECT_GT(recorder.Lines[i].Y, recorder.Lines[i - 1].Y);
    }
}

// No page has room for a line of 4000 units, so waiting for enough room would never end. Each line
// has to be printed anyway and then count as done.
TEST_F(LabelPrint, LinesTallerThanThePagePrintOnceEachAndTheRunEnds) {
  TBRLabel* l = label(QStringLiteral("A\nB\nC"));
  l->SetAutoStretch(true);
  l->SetZpdUserLineSpacing(true);
  l->SetZpdLineSpacing(4000);  // 40 cm, taller than the page
  run();
  EXPECT_EQ(recorder.Texts(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

TEST_F(LabelPrint, WithoutStretchOnlyTheLinesThatFitPrint) {
  // The label is 100 units high: two lines take about 88.2, and a third would need 132.3.
  TBRLabel* l = label(QStringLiteral("one\ntwo\nthree"));
  (void)l;
  run();
  // Two lines of 10 points fit in 10 mm.
  EXPECT_EQ(recorder.Texts(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_F(LabelPrint, OnPrintChangesTheTextForThatPrintOnly) {
  TBRLabel* l = label(QStringLiteral("before"));
  // The handler gets the text by reference. Its change reaches the printed line but not the
  // label's own text, which PrintText() returns below.
  l->OnPrint = [](TObject*, QString& v) { v = QStringLiteral("after"); };
  run();
  EXPECT_EQ(recorder.Texts(), QStringList{QStringLiteral("after")});
  EXPECT_EQ(l->PrintText(), QStringLiteral("before"));
}

TEST(BRLabelStore, FontSizeWordWrapAndLineSpacingAreStoredAsReadersNeed) {
  RegisterBandReportClasses();
  auto* l = Create<TBRLabel>(nullptr);
  l->SetName(QStringLiteral("Label1"));
  QString text = TDfmWriter().WriteRoot(l, nullptr);
  EXPECT_TRUE(text.contains(QStringLiteral("WordWrap = True"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("FontSize")));
  // The spacing is written only while the user flag and word wrap are both on, the same condition
  // under which BRPrintLineHeight uses it.
  l->SetZpdLineSpacing(60);
  EXPECT_FALSE(TDfmWriter().WriteRoot(l, nullptr).contains(QStringLiteral("ZpdLineSpacing")));
  l->SetZpdUserLineSpacing(true);
  EXPECT_TRUE(TDfmWriter().WriteRoot(l, nullptr).contains(QStringLiteral("ZpdLineSpacing = 60")));
  l->SetWordWrap(false);
  EXPECT_FALSE(TDfmWriter().WriteRoot(l, nullptr).contains(QStringLiteral("ZpdLineSpacing")));

  l->SetParentFont(false);
  l->Font()->SetSize(12);
  text = TDfmWriter().WriteRoot(l, nullptr);
  EXPECT_TRUE(text.contains(QStringLiteral("FontSize = 12"))) << text.toStdString();
  // Without the Font.* lines, FontSize is the one source of the size. The pattern needs a dot
  // after Font, so FontSize itself survives.
  text.replace(QRegularExpression(QStringLiteral("\\s+Font\\.[^\\n]*")), QString());
  auto* back = Create<TBRLabel>(nullptr);
  back->Font()->SetSize(8);
  TDfmReader().ReadRoot(text, back);
  EXPECT_EQ(back->Font()->Size(), 12);
  // No caption was set on the first label: its name served as the caption.
  EXPECT_EQ(back->Caption(), QStringLiteral("Label1"));
  back->Free();
  l->Free();
}
