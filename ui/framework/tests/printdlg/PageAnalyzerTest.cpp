// Page fitting: a table over printer capability sets (papers, custom-size
// limits, landscape rotation) with the printing paper, margins and feed
// question each gives, one run against the test CUPS's PostScript queue,
// and the feed dialog.
#include "ui/framework/PageAnalyzer.h"

#include "platform/print/Printers.h"
#include "platform/ui/ExtCtrls.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "ModalSteps.h"

#include <gtest/gtest.h>

namespace {

// Sizes are whole tenths of a millimetre, the unit these tests put into TPaperCaps::Sizes, while
// the designed pages and the expected results are in millimetres: A4 is 2100 x 2970 here and 210 x
// 297 there.
struct Paper {
  int code, width, length;  // tenths of a millimetre
};

// The printer side of the analysis from a capability set; the feed is
// answered with `answer` (-1 cancels) and every question counted.
class StubAnalyzer : public TPageAnalyzer {
 public:
  StubAnalyzer(TCustomBandReport* r, TPaperCaps caps, int answer)
      : TPageAnalyzer(r), caps_(std::move(caps)), answer_(answer) {}
  // Mutable because AskFeed is a const override and still has to count.
  mutable int Asked = 0;
  // Public so that a test can empty the list and act out a machine without printers.
  QStringList Printers{QStringLiteral("stub")};

 protected:
  QStringList InstalledPrinters() const override { return Printers; }
  TPaperCaps ReadCaps(const QString&) const override { return caps_; }
  QString ReadPort(const QString&) const override { return QStringLiteral("stub:"); }
  // The count goes up before the cancel check, so a cancelled question is counted too. On a
  // cancel, feed keeps the value the caller gave it.
  bool AskFeed(int& feed) const override {
    ++Asked;
    if (answer_ < 0) return false;
    feed = answer_;
    return true;
  }

 private:
  TPaperCaps caps_;
  int answer_;
};

// Builds Codes and Sizes in step: the size at an index belongs to the code at the same index, so
// both must be appended together. An omitted min or max is a default QSize, which Qt makes invalid
// (-1 x -1); the rows that omit them also leave custom sizes off.
TPaperCaps caps(std::initializer_list<Paper> papers, bool custom = false, QSize min = {}, QSize max = {},
                int rotation = 90) {
  TPaperCaps c;
  for (const Paper& p : papers) {
    c.Codes << p.code;
    c.Sizes << QSize(p.width, p.length);
  }
  c.CustomSizes = custom;
  c.MinExtent = min;
  c.MaxExtent = max;
  c.LandscapeRotation = rotation;
  return c;
}

constexpr Paper kA4{9, 2100, 2970}, kA3{8, 2970, 4200}, kLetter{1, 2159, 2794};

// Owns a report created without an owner and frees it at the end of the scope. A copy would free
// the same report twice, so pass it by reference.
struct Report {
  TBandReport* r = Create<TBandReport>(nullptr);
  ~Report() { r->Free(); }
  TBRPage* page() const { return r->Page(); }
  // Margins 10 mm all round.
  void design(TBRPaperSize size, double width = 0, double length = 0, TPrinterOrientation o = poPortrait) {
    page()->SetPaperSize(size);
    page()->SetOrientation(o);
    // A named paper ignores the width and length arguments, which is why its table rows can give
    // 0, 0.
    if (size == TBRPaperSize::Custom) {
      page()->SetWidth(width);
      page()->SetLength(length);
    }
    // With 10 mm on every side, an expected margin reads as 10 plus the spare paper moved to that
    // side.
    for (int m : {TBRPage::LeftMargin, TBRPage::RightMargin, TBRPage::TopMargin, TBRPage::BottomMargin})
      page()->SetValue(m, 10);
  }
};

// The defaults describe a page that needs no fitting, so a table row writes {} for "nothing
// changes". Rows fill the members by position, so reordering them would silently change what the
// table expects.
struct Expect {
  bool alt = false;
  int code = -1;
  bool measures = false;
  double width = 0, length = 0;                    // printing paper, mm
  double left = 0, right = 0, top = 0, bottom = 0;  // printing margins, mm
  int asked = 0;
};

void check(const char* name, TBRPage* page, const StubAnalyzer& a, const Expect& e) {
  SCOPED_TRACE(name);
  EXPECT_EQ(page->FitUseAltPaper, e.alt);
  // Whenever another paper is used the page reports it as Custom, even for an A5 found under code
  // 300. The printer's own code stands in FitPrinterPaper, or -1 when the sheet is a custom size.
  if (e.alt) {
    EXPECT_EQ(page->FitAltPaper, TBRPaperSize::Custom);
    EXPECT_EQ(page->FitPrinterPaper, e.code);
  }
  EXPECT_EQ(page->FitValid, e.measures);
  // The measures are compared only where the row expects valid ones; otherwise they are left
  // unread.
  if (e.measures) {
    EXPECT_NEAR(page->GetFitValue(TBRPage::FitPaperWidth), e.width, 0.01);
    EXPECT_NEAR(page->GetFitValue(TBRPage::FitPaperLength), e.length, 0.01);
    EXPECT_NEAR(page->GetFitValue(TBRPage::FitLeftMargin), e.left, 0.01);
    EXPECT_NEAR(page->GetFitValue(TBRPage::FitRightMargin), e.right, 0.01);
    EXPECT_NEAR(page->GetFitValue(TBRPage::FitTopMargin), e.top, 0.01);
    EXPECT_NEAR(page->GetFitValue(TBRPage::FitBottomMargin), e.bottom, 0.01);
  }
  EXPECT_EQ(a.Asked, e.asked);
}

// Spare paper is paper size minus design size. For 240 x 280 on A3 (297 x 420) it is 57 mm across
// and 140 mm along. Left feed adds the 57 to the right margin, right feed to the left one, centre
// feed 28.5 to both, and the 140 goes to the bottom. In landscape the sides turn: rotation 90 puts
// the 140 on the left, rotation 270 on the right, and the feed decides how top and bottom share
// the 57.
TEST(PageAnalyzer, CapabilityTable) {
  // In the "same excess" row, 210 x 210 and 200 x 220 both exceed 200 x 200 by 20 mm when the two
  // sides are added, so list order decides. By area the second would be smaller, so a change to
  // that measure breaks this row.
  const struct Case {
    const char* name;
    TBRPaperSize size;
    double width, length;
    TPrinterOrientation orientation;
    TPaperCaps printer;
    int feed;
    Expect expect;
  } cases[] = {
      {"A4 on a printer with A4", TBRPaperSize::A4, 0, 0, poPortrait, caps({kLetter, kA4}), bfLeft, {}},
      {"A5 under another code", TBRPaperSize::A5, 0, 0, poPortrait, caps({kA4, {300, 1480, 2100}}), bfLeft,
       {true, 300}},
      {"custom 240x280 without custom sizes: A3, centre feed", TBRPaperSize::Custom, 240, 280, poPortrait,
       caps({kA4, kA3}), bfCenter,
       {true, 8, true, 297, 420, 10 + 28.5, 10 + 28.5, 10, 10 + 140, 1}},
      {"left feed widens the right margin", TBRPaperSize::Custom, 240, 280, poPortrait, caps({kA4, kA3}), bfLeft,
       {true, 8, true, 297, 420, 10, 10 + 57, 10, 10 + 140, 1}},
      {"right feed widens the left margin", TBRPaperSize::Custom, 240, 280, poPortrait, caps({kA4, kA3}), bfRight,
       {true, 8, true, 297, 420, 10 + 57, 10, 10, 10 + 140, 1}},
      {"same excess: the first listed wins", TBRPaperSize::Custom, 200, 200, poPortrait,
       caps({{301, 2100, 2100}, {302, 2000, 2200}, kA4}), bfLeft,
       {true, 301, true, 210, 210, 10, 10 + 10, 10, 10 + 10, 1}},
      {"equal width: no question, the bottom takes the extra", TBRPaperSize::Custom, 200, 250, poPortrait,
       caps({{303, 2000, 2970}}), bfLeft, {true, 303, true, 200, 297, 10, 10, 10, 10 + 47, 0}},
      {"within the custom limits: nothing changes", TBRPaperSize::Custom, 240, 280, poPortrait,
       caps({kA4}, true, {500, 500}, {5000, 5000}), bfLeft, {}},
      {"below the minimum custom extent", TBRPaperSize::Custom, 40, 60, poPortrait,
       caps({kA4}, true, {800, 1000}, {5000, 5000}), bfCenter,
       {true, -1, true, 80, 100, 10 + 20, 10 + 20, 10, 10 + 40, 1}},
      {"only the width below the minimum keeps the length", TBRPaperSize::Custom, 40, 200, poPortrait,
       caps({kA4}, true, {800, 1000}, {5000, 5000}), bfRight,
       {true, -1, true, 80, 200, 10 + 40, 10, 10, 10, 1}},
      {"A5 missing, custom sizes taken: nothing changes", TBRPaperSize::A5, 0, 0, poPortrait,
       caps({kA4}, true, {500, 500}, {5000, 5000}), bfLeft, {}},
      {"landscape, rotation 90, left feed", TBRPaperSize::Custom, 280, 240, poLandscape, caps({kA4, kA3}, false, {},
       {}, 90), bfLeft, {true, 8, true, 420, 297, 10 + 140, 10, 10, 10 + 57, 1}},
      {"landscape, rotation 90, right feed", TBRPaperSize::Custom, 280, 240, poLandscape,
       caps({kA4, kA3}, false, {}, {}, 90), bfRight, {true, 8, true, 420, 297, 10 + 140, 10, 10 + 57, 10, 1}},
      {"landscape, rotation 270, left feed", TBRPaperSize::Custom, 280, 240, poLandscape,
       caps({kA4, kA3}, false, {}, {}, 270), bfLeft, {true, 8, true, 420, 297, 10, 10 + 140, 10 + 57, 10, 1}},
      {"landscape, centre feed", TBRPaperSize::Custom, 280, 240, poLandscape, caps({kA4, kA3}, false, {}, {}, 270),
       bfCenter, {true, 8, true, 420, 297, 10, 10 + 140, 10 + 28.5, 10 + 28.5, 1}},
      {"default paper: nothing", TBRPaperSize::Default, 0, 0, poPortrait, caps({kA4}), bfLeft, {}},
  };
  for (const Case& c : cases) {
    // A fresh report for every row keeps fit values of one case out of the next. It is declared
    // before the analyzer, which holds a pointer to it, and so is destroyed after it.
    Report rep;
    rep.design(c.size, c.width, c.length, c.orientation);
    StubAnalyzer a(rep.r, c.printer, c.feed);
    // An exception fails its own row and the loop goes on, so one bad case does not hide the
    // others. The check is skipped then, as the analysis did not finish.
    try {
      a.Analyze();
    } catch (const Exception& e) {
      ADD_FAILURE() << c.name << ": " << e.message().toStdString();
      continue;
    }
    check(c.name, rep.page(), a, c.expect);
  }
}

TEST(PageAnalyzer, RefusalsAndCancel) {
  // Runs one analysis that has to be refused and compares the exact message, so a refusal for
  // another reason fails as well.
  const auto expectMessage = [](const char* name, TPaperCaps printer, double w, double l, const char* message) {
    Report rep;
    rep.design(TBRPaperSize::Custom, w, l);
    StubAnalyzer a(rep.r, std::move(printer), bfLeft);
    try {
      a.Analyze();
      ADD_FAILURE() << name << ": no refusal";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(message)) << name;
    }
  };
  expectMessage("no paper holds the sheet", caps({kA4, kA3}), 500, 600, SPaperTooBig);
  // The limit is 300 x 300 mm: the length of 280 would pass, but the width of 320 does not, and A4
  // cannot hold the sheet either.
  expectMessage("beyond the maximum custom extent", caps({kA4}, true, {500, 500}, {3000, 3000}), 320, 280,
                SPaperTooBig);
  TPaperCaps many;
  // The <= makes one paper more than MaxPrinterPapers. They are all 210 mm wide and could not hold
  // the 240 mm sheet, so without the count check the message would be SPaperTooBig instead.
  for (int i = 0; i <= MaxPrinterPapers; ++i) {
    many.Codes << 1000 + i;
    many.Sizes << QSize(2100, 2970);
  }
  expectMessage("too many papers", many, 240, 280, STooManyPapers);

  Report rep;
  rep.design(TBRPaperSize::Custom, 240, 280);
  // A3 is wider than the sheet, so the feed question comes up; the answer -1 cancels it and the
  // analysis ends with EAbort.
  StubAnalyzer cancelled(rep.r, caps({kA3}), -1);
  EXPECT_THROW(cancelled.Analyze(), EAbort);

  // No printer: nothing is fitted.
  StubAnalyzer none(rep.r, caps({kA3}), bfLeft);
  none.Printers.clear();
  none.Analyze();
  // This page has already been through the cancelled analysis, so these checks also show that
  // nothing of it remains.
  EXPECT_FALSE(rep.page()->FitUseAltPaper);
  EXPECT_FALSE(rep.page()->FitValid);
}

TEST(PageAnalyzer, ANewAnalysisStartsFromTheDesign) {
  Report rep;
  rep.design(TBRPaperSize::Custom, 240, 280);
  // A3 is the one paper offered and custom sizes are off, which forces a fit to 297 x 420.
  StubAnalyzer first(rep.r, caps({kA3}), bfLeft);
  first.Analyze();
  ASSERT_TRUE(rep.page()->FitValid);
  rep.page()->ApplyFitValues();  // as a print applies them
  EXPECT_NEAR(rep.page()->GetWidth(), 297, 0.2);
  // This printer takes custom sheets from 10 to 500 mm a side, so 240 x 280 needs no fit. An
  // analysis starting from the applied values would leave the page at 297 wide.
  StubAnalyzer second(rep.r, caps({kA4}, true, {100, 100}, {5000, 5000}), bfLeft);
  second.Analyze();
  EXPECT_NEAR(rep.page()->GetWidth(), 240, 0.2);
  EXPECT_NEAR(rep.page()->GetLength(), 280, 0.2);
  EXPECT_FALSE(rep.page()->FitValid);
  EXPECT_FALSE(rep.page()->FitUseAltPaper);
}

// The real queue's papers; only the feed question is answered here.
class QueueAnalyzer : public TPageAnalyzer {
 public:
  using TPageAnalyzer::TPageAnalyzer;
  // Counts the questions from within the const override.
  mutable int Asked = 0;

 protected:
  bool AskFeed(int& feed) const override {
    ++Asked;
    feed = bfRight;
    return true;
  }
};

TEST(PageAnalyzer, PostScriptQueueOfTheTestCups) {
  const int index = int(PrinterNames().indexOf(QStringLiteral("vivur-ps")));
  // indexOf gives -1 for a missing queue, and the test is skipped before that value can become a
  // printer index.
  if (index < 0) GTEST_SKIP() << "the test CUPS is not running";
  Report rep;
  rep.r->PrinterSettings()->PrinterIndex = index;
  rep.design(TBRPaperSize::A5);
  QueueAnalyzer a5(rep.r);
  a5.Analyze();
  EXPECT_EQ(a5.Device, QStringLiteral("vivur-ps"));
  // Tied to the test queue's own paper list: adding or removing a paper there changes this number.
  EXPECT_EQ(a5.PaperCount, 5);
  EXPECT_FALSE(rep.page()->FitUseAltPaper);

  rep.design(TBRPaperSize::Custom, 240, 280);
  // A new analyzer starts with Asked at 0, so the count of 1 belongs to the custom page alone.
  QueueAnalyzer custom(rep.r);
  custom.Analyze();
  EXPECT_EQ(custom.Asked, 1);
  EXPECT_TRUE(rep.page()->FitUseAltPaper);
  EXPECT_EQ(rep.page()->FitPrinterPaper, 8);  // A3, the one paper that holds it
  // Right feed puts the spare 297 - 240 = 57 mm on the left. The tolerance is wider than in the
  // table because the paper size comes from the queue.
  EXPECT_NEAR(rep.page()->GetFitValue(TBRPage::FitLeftMargin), 10 + 57, 0.11);
}

TEST(PageAnalyzer, FeedDialog) {
  // Starts at -1 so that a value written by the dialog can be told from one left alone.
  int feed = -1;
  {
    ModalSteps steps;
    // The step is queued before ShowBinFeedDlg, which is modal and does not return until the step
    // has closed the dialog.
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TZpdBinFeedDlg*>(f);
      ASSERT_NE(d, nullptr);
      // Centre is the dialog's starting choice. Pressing another button must release it, as the
      // feed can have one value only.
      EXPECT_TRUE(d->btn_Center->Down());
      d->btn_Right->Click();
      EXPECT_FALSE(d->btn_Center->Down());
      d->SetModalResult(mrOk);
    });
    ASSERT_TRUE(ShowBinFeedDlg(feed));
  }
  EXPECT_EQ(feed, bfRight);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    // Set back to -1, since the accepted run left bfRight here and a cancel has to leave the
    // variable as it was.
    feed = -1;
    EXPECT_FALSE(ShowBinFeedDlg(feed));
    EXPECT_EQ(feed, -1);
  }
}

}  // namespace
