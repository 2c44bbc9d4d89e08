// Where bands land: columns, breaks, linked bands, growing and splitting
// bands, page rules of controls, reprinted headers and bounded runs.
#include "report/ui/tests/ReportRig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every row has the group key "A", and the amounts run from 0 to n - 1.
std::vector<std::pair<QString, int>> records(int n) {
  std::vector<std::pair<QString, int>> rows;
  for (int i = 0; i < n; ++i) rows.push_back({QStringLiteral("A"), i});
  return rows;
}

// Positions are in native units, tenths of a millimetre. The defaulted equality lets whole vectors
// be compared, which checks the printing order as well.
struct Place {
  int page, column, x, y;
  bool operator==(const Place&) const = default;
};

// Log records come from the controls, so a band appears once for each logging control it prints
// and not at all when it has none.
std::vector<Place> placesOf(const ReportRig& rig, const QString& band) {
  std::vector<Place> out;
  for (const PrintRecord& r : rig.log)
    if (r.Band == band) out.push_back({r.Page, r.Column, r.X, r.Y});
  return out;
}

TEST(Layout, TwoColumnsFillLeftOrRightFirstBelowTheTitle) {
  // A4, 10 mm margins, 5 mm between columns: 92.5 mm wide columns.
  const struct {
    // The page is 2100 wide. Less two margins of 100 and a gap of 50, that leaves 1850, or 925 a
    // column, and the right column starts at 100 + 925 + 50 = 1075. Right-to-left mode swaps the
    // positions but not the numbers: column 1 is still filled first.
    TBiDiMode mode;
    int first, second;
  } cases[] = {{bdLeftToRight, 100, 1075}, {bdRightToLeft, 1075, 100}};
  for (const auto& c : cases) {
    ReportRig rig;
    rig.report->SetBiDiMode(c.mode);
    rig.report->Page()->SetColumns(2);
    rig.report->Page()->SetColumnSpace(5);
    auto ds = MakeRows(records(5));
    rig.report->SetDataSet(ds.get());
    rig.text(rig.band(rbTitle, 20));
    TBRCustomBand* detail = rig.band(rbDetail, 100);
    rig.text(detail, QString(), QStringLiteral("COLUMNNUMBER"));
    rig.run();
    EXPECT_DOUBLE_EQ(detail->Size()->NativeWidth(), 925);
    for (const PrintRecord& r : rig.log) {
      if (r.Band == detail->Name()) {
        EXPECT_EQ(r.Text, QString::number(r.Column));
      }
    }
    const QString name = detail->Name();
    // The title takes 200 units above both columns, so each starts at 300 on page 1. Two bands of
    // 1000 end at 2300; a third would end at 3300, past the bottom margin at 2870, and moves to
    // the next column. Page 2 has no title and starts at 100.
    EXPECT_EQ(placesOf(rig, name), (std::vector<Place>{{1, 1, c.first, 300},
                                                       {1, 1, c.first, 1300},
                                                       {1, 2, c.second, 300},
                                                       {1, 2, c.second, 1300},
                                                       {2, 1, c.first, 100}}))
        << c.mode;
  }
}

TEST(Layout, APageBreakStartsANewPageMarkedAsTheEndOfASubject) {
  const struct {
    bool pageBreak;
    int pages;
    // Entry p - 1 belongs to page p, as pages count from 1. A page ended by a break is marked; the
    // last page is not, because nothing prints after the last record's break.
    std::vector<bool> marks;
  } cases[] = {{true, 3, {true, true, false}}, {false, 1, {false}}};
  for (const auto& c : cases) {
    ReportRig rig;
    auto ds = MakeRows(records(3));
    rig.report->SetDataSet(ds.get());
    TBRCustomBand* detail = rig.band(rbDetail);
    detail->PageBreak = c.pageBreak;
    rig.text(detail);
    rig.run();
    ASSERT_EQ(rig.pages(), c.pages);
    for (int p = 1; p <= c.pages; ++p)
      EXPECT_EQ(rig.report->BRPrinter()->PageSubjectMark(p), c.marks[size_t(p - 1)]) << p;
  }
}

// A break due before a band of no height waits for a band that shows: a
// break after the last record ends no run on an empty page, and a band of
// no height below a band that ran past the page's end starts none. A band
// with height still takes its own page.
TEST(Layout, ABreakBeforeABandOfNoHeightLeavesNoEmptyPage) {
  const struct {
    const char* name;
    double detailMM;
    bool pageBreak;
    double summaryMM;
    const char* summaryText;
    // Bands of 400 mm take a page each, so three records already give three pages and the flat
    // summary must not add a fourth.
    int pages;
  } cases[] = {
      {"page break, summary of no height", 10, true, 0, nullptr, 3},
      {"page break, summary with height", 10, true, 10, "summary", 4},
      {"band taller than the page, summary of no height", 400, false, 0, nullptr, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRig rig;
    auto ds = MakeRows(records(3));
    rig.report->SetDataSet(ds.get());
    TBRCustomBand* detail = rig.band(rbDetail, c.detailMM);
    detail->PageBreak = c.pageBreak;
    rig.text(detail);
    TBRCustomBand* summary = rig.band(rbSummary, c.summaryMM);
    // A band without a logging control leaves no record, so the summary needs this text for its
    // page to count as filled below.
    if (c.summaryText) rig.text(summary, QString::fromLatin1(c.summaryText));
    rig.run();
    ASSERT_EQ(rig.pages(), c.pages);
    // The right number of pages could still include an empty one, so each page must have at least
    // one record.
    for (int p = 1; p <= c.pages; ++p)
      EXPECT_TRUE(std::any_of(rig.log.begin(), rig.log.end(), [p](const PrintRecord& r) { return r.Page == p; }))
          << "page " << p << " is empty";
  }
}

// Masters each on a page of their own, as the ledgers print them: a master
// band of no height that asks for a new page and shows its row on a child
// band, its lines, and a lines footer of no height with a page break after
// each master. The break after the last master leaves no page behind.
TEST(Layout, MastersOnPagesOfTheirOwnEndWithTheLastMaster) {
  // Both ways of breaking must give the same pages. One master with its lines takes 7 + 6 + 6 = 19
  // mm, so all three would fit on one page, and the page changes come from the breaks alone.
  for (const bool footerBreak : {false, true}) {
    SCOPED_TRACE(footerBreak ? "page break after each master" : "new page before each master");
    ReportRig rig;
    auto masters = MakeRows({{"A", 1}, {"A", 2}, {"A", 3}});
    // The name lets expressions tell these fields from those of the masters, which are read as
    // "Rows".
    auto lines = MakeRows({{"x", 5}, {"y", 6}}, QStringLiteral("Lines"));
    auto* master = rig.add<TBRSubDetail>(QStringLiteral("Master"), 0);
    master->SetDataSet(masters.get());
    master->ForceNewPage = true;
    master->Bands()->SetHasFooter(true);
    master->FooterBand()->Size()->SetHeight(0);
    master->SetHasChild(true);
    master->GetChildBand()->SetName(QStringLiteral("MasterRow"));
    master->GetChildBand()->Size()->SetHeight(7);
    rig.text(master->GetChildBand(), QString(), QStringLiteral("Rows.Name"));
    auto* line = rig.add<TBRSubDetail>(QStringLiteral("Line"), 6);
    // Tied to the master band, the line band runs through its two rows again for each of the three
    // masters.
    line->SetMaster(master);
    line->SetDataSet(lines.get());
    line->Bands()->SetHasFooter(true);
    line->FooterBand()->Size()->SetHeight(0);
    line->FooterBand()->PageBreak = footerBreak;
    rig.text(line, QString(), QStringLiteral("Lines.Name"));
    rig.run();
    EXPECT_EQ(rig.pages(), 3);
    // The master band and the two footers hold no logging control, so they are absent from this
    // list although they take part in the run.
    EXPECT_EQ(rig.bandsWithPages(), (QStringList{"MasterRow@1", "Line@1", "Line@1", "MasterRow@2", "Line@2", "Line@2",
                                                 "MasterRow@3", "Line@3", "Line@3"}));
  }
}

TEST(Layout, AColumnBreakStartsTheNextBandInANewColumn) {
  ReportRig rig;
  rig.report->Page()->SetColumns(2);
  auto ds = MakeRows(records(3));
  rig.report->SetDataSet(ds.get());
  TBRCustomBand* detail = rig.band(rbDetail);
  detail->ColumnBreak = true;
  rig.text(detail);
  rig.run();
  std::vector<int> columns;
  // Page and column are packed into one number, so 21 is page 2, column 1. The third record finds
  // both columns of page 1 used.
  for (const Place& p : placesOf(rig, detail->Name())) columns.push_back(p.page * 10 + p.column);
  EXPECT_EQ(columns, (std::vector<int>{11, 12, 21}));
}

TEST(Layout, ForceNewPageRightAfterTheHeaderStaysOnTheHeadersPage) {
  ReportRig rig;
  auto ds = MakeRows(records(2));
  rig.report->SetDataSet(ds.get());
  rig.text(rig.band(rbTitle));
  TBRCustomBand* detail = rig.band(rbDetail);
  // The first record has nothing but the title above it and stays; breaking there would leave a
  // page with the title alone. The second record does start a new page.
  detail->ForceNewPage = true;
  rig.text(detail);
  rig.run();
  EXPECT_EQ(rig.bandsWithPages(), (QStringList{"TitleBand1@1", "DetailBand1@1", "DetailBand1@2"}));
}

TEST(Layout, ALinkedBandMovesToTheNextPageWithItsLink) {
  for (const bool linked : {true, false}) {
    ReportRig rig;
    // The title ends at 100 + 2500 = 2600, which leaves 270 units above the bottom margin. The
    // detail's 200 fit there, but detail and summary together need 300. Linked, both move to page
    // 2; without the link the summary moves alone.
    rig.text(rig.band(rbTitle, 250));
    TBRCustomBand* detail = rig.band(rbDetail, 20);
    TBRCustomBand* summary = rig.band(rbSummary, 10);
    rig.text(detail);
    rig.text(summary);
    if (linked) detail->SetLinkBand(summary);
    rig.run();
    const QStringList expected = linked ? QStringList{"TitleBand1@1", "DetailBand1@2", "SummaryBand1@2"}
                                        : QStringList{"TitleBand1@1", "DetailBand1@1", "SummaryBand1@2"};
    EXPECT_EQ(rig.bandsWithPages(), expected);
  }
}

TEST(Layout, PageHeaderAndFooterFollowTheOptions) {
  const struct {
    // The options decide about the header of the first page and the footer of the last. With
    // neither set, page 1 still has its footer and page 2 its header.
    TBROptions options;
    QStringList expected;
  } cases[] = {
      {BROption(FirstPageHeader) | BROption(LastPageFooter),
       {"PageHeaderBand1@1", "DetailBand1@1", "PageFooterBand1@1", "PageHeaderBand1@2", "DetailBand1@2",
        "PageFooterBand1@2"}},
      {0, {"DetailBand1@1", "PageFooterBand1@1", "PageHeaderBand1@2", "DetailBand1@2"}},
  };
  for (const auto& c : cases) {
    ReportRig rig;
    rig.report->Options = c.options;
    auto ds = MakeRows(records(2));
    rig.report->SetDataSet(ds.get());
    rig.text(rig.band(rbPageHeader));
    rig.text(rig.band(rbPageFooter));
    // Two bands of 200 mm exceed the 277 mm between the margins, so each record gets its own page.
    TBRCustomBand* detail = rig.band(rbDetail, 200);
    rig.text(detail);
    rig.run();
    EXPECT_EQ(rig.bandsWithPages(), c.expected) << c.options;
  }
}

TEST(Layout, ASummaryAlignedToTheBottomSitsAboveTheFooterOrTheMargin) {
  for (const bool lastFooter : {true, false}) {
    ReportRig rig;
    rig.report->Options = lastFooter ? BROption(LastPageFooter) : 0;
    rig.text(rig.band(rbTitle, 10));
    rig.text(rig.band(rbPageFooter, 10));
    TBRCustomBand* summary = rig.band(rbSummary, 20);
    summary->AlignToBottom = true;
    rig.text(summary);
    rig.run();
    const std::vector<Place> at = placesOf(rig, summary->Name());
    ASSERT_EQ(at.size(), 1u);
    // Counted up from the page's lower edge: margin 100, footer 100 if the last page prints one,
    // then the summary's own 200. That gives 2570 with the footer and 2670 without it, so a footer
    // that does not print must not hold space.
    EXPECT_EQ(at[0].y, lastFooter ? 2970 - 100 - 100 - 200 : 2970 - 100 - 200);
  }
}

TEST(Layout, SplitBandsReprintOnlyTheControlsThatAskForItAndMovableControlsFollowGrowth) {
  ReportRig rig;
  TBRCustomBand* detail = rig.band(rbDetail, 5);
  // Lines are 50 units high. The 2770 units of page 1 hold 55 of them, or 2750, and the other 5 go
  // to page 2. The memo thus splits the band, which the other controls react to.
  auto* memo = Create<TLinesPrintable>(rig.form, &rig.log);
  memo->SetParent(detail);
  memo->Lines = 60;  // 3000: longer than the space of page 1
  memo->Size()->SetHeight(5);
  TLogPrintable* again = rig.text(detail, QStringLiteral("again"));
  again->SetReprintOnBandSplit(true);
  rig.text(detail, QStringLiteral("once"));
  TLogPrintable* after = rig.text(detail, QStringLiteral("after"));
  // Tied to the end of the memo, this control has to skip page 1, where the memo is not finished,
  // and print once on page 2.
  after->SetZpdPrintAfter(memo);
  rig.run();
  QStringList seen;
  for (const PrintRecord& r : rig.log) seen << QStringLiteral("%1@%2").arg(r.Text).arg(r.Page);
  EXPECT_EQ(seen, (QStringList{"55 lines@1", "again@1", "once@1", "5 lines@2", "again@2", "after@2"}));
}

TEST(Layout, AMovableControlPrintsBelowTheGrownPart) {
  ReportRig rig;
  TBRCustomBand* detail = rig.band(rbDetail, 10);
  auto* memo = Create<TLinesPrintable>(rig.form, &rig.log);
  memo->SetParent(detail);
  memo->Lines = 4;  // 200 native, the control is 50
  memo->Size()->SetHeight(5);
  TLogPrintable* movable = rig.text(detail, QStringLiteral("movable"));
  movable->Size()->SetTop(6);
  // The movable control shifts down by the memo's growth, 4 * 50 - 50 = 150 units. The other
  // control has the same top and keeps its place, so the two Y values differ by exactly that
  // growth.
  movable->SetZpdLayout(nlMovable);
  TLogPrintable* fixed = rig.text(detail, QStringLiteral("fixed"));
  fixed->Size()->SetTop(6);
  rig.run();
  // No control prints at -1, so one that is missing from the log fails the checks below.
  int movableY = -1, fixedY = -1;
  for (const PrintRecord& r : rig.log) {
    if (r.Text == QLatin1String("movable")) movableY = r.Y;
    if (r.Text == QLatin1String("fixed")) fixedY = r.Y;
  }
  EXPECT_EQ(fixedY, 100 + 60);
  EXPECT_EQ(movableY, 100 + 150 + 60);
}

// A page has 2770 units between its margins, less than a band of 4000 or a line of 3000. Neither
// can ever fit, so a run that kept asking for a new page would not end. The page counts also bound
// how many pages such rows may use.
TEST(Layout, RunsEndWhenARowIsTallerThanAnyPage) {
  const struct {
    const char* name;
    double bandHeightMM;
    double lineHeight;  // 0: no splitting control
    int pages;
  } cases[] = {
      {"band taller than the page", 400, 0, 3},
      {"memo line taller than any page", 10, 3000, 4},
  };
  for (const auto& c : cases) {
    ReportRig rig;
    auto ds = MakeRows(records(3));
    rig.report->SetDataSet(ds.get());
    TBRCustomBand* detail = rig.band(rbDetail, c.bandHeightMM);
    if (c.lineHeight > 0) {
      auto* memo = Create<TLinesPrintable>(rig.form, &rig.log);
      memo->SetParent(detail);
      memo->Lines = 3;
      memo->LineHeight = c.lineHeight;
    } else {
      rig.text(detail);
    }
    rig.run();
    EXPECT_EQ(rig.pages(), c.pages) << c.name;
  }
}

// A page footer control with page rules, over five pages of three records.
std::vector<int> footerPages(TZpdAppCtrls rules, bool designPreview = false, int resetAtRecord = 0,
                             TBRBandType controlBand = rbPageFooter) {
  ReportRig rig;
  auto ds = MakeRows(records(13));
  rig.report->SetDataSet(ds.get());
  rig.report->DesignPreview = designPreview;
  // Three bands of 900 and the footer's 50 make 2750 of the 2770 units, so a page takes three
  // records and 13 records need five pages. Changing either height or the number of records moves
  // the pages that the tables name.
  TBRCustomBand* detail = rig.band(rbDetail, 90);
  rig.band(rbPageFooter, 5);
  // The page footer exists in each case and is reused as the host; another band type is added
  // beside it.
  TBRCustomBand* host = controlBand == rbPageFooter ? rig.report->FindBand(rbPageFooter) : rig.band(controlBand);
  rig.text(detail);
  TLogPrintable* ruled = rig.text(host, QStringLiteral("ruled"));
  ruled->SetZpdAppCtrls(rules);
  int n = 0;
  // n counts the detail bands from 1, so a resetAtRecord of 0 never matches. The flag is written
  // for every record, which clears it again after the one that asked for the reset.
  detail->BeforePrint = [&](TBRCustomBand* b, bool&) { b->ZpdResetPageNum = ++n == resetAtRecord; };
  rig.run();
  EXPECT_EQ(rig.pages(), 5);
  std::vector<int> pages;
  for (const PrintRecord& r : rig.log)
    if (r.Text == QLatin1String("ruled")) pages.push_back(r.Page);
  return pages;
}

TEST(Layout, PageRulesChooseThePagesOfAControl) {
  const struct {
    const char* name;
    // Rules combine as a union: first and last together give pages 1 and 5. A reset takes effect
    // on the page after its record. Record 3 is on page 1, so page 2 counts as 1 and the even
    // pages are 3 and 5. Record 6 is the last on page 2, which makes page 2 the last of its
    // section, and "not last" leaves it out along with page 5.
    TZpdAppCtrls rules;
    bool designPreview;
    int resetAt;
    std::vector<int> pages;
  } cases[] = {
      {"none", 0, false, 0, {1, 2, 3, 4, 5}},
      {"odd", AppCtrl(nacOddPagesOnly), false, 0, {1, 3, 5}},
      {"even", AppCtrl(nacEvenPagesOnly), false, 0, {2, 4}},
      {"first and last", AppCtrl(nacFirstPageOnly) | AppCtrl(nacLastPageOnly), false, 0, {1, 5}},
      {"last only", AppCtrl(nacLastPageOnly), false, 0, {5}},
      {"not first", AppCtrl(nacNotInFirstPage), false, 0, {2, 3, 4, 5}},
      {"not last", AppCtrl(nacNotInLastPage), false, 0, {1, 2, 3, 4}},
      {"not last, section ends on page 2", AppCtrl(nacNotInLastPage), false, 6, {1, 3, 4}},
      {"odd, new section from page 3", AppCtrl(nacOddPagesOnly), false, 4, {1, 3, 5}},
      {"even, new section from page 2", AppCtrl(nacEvenPagesOnly), false, 3, {3, 5}},
      {"design preview ignores rules", AppCtrl(nacOddPagesOnly), true, 0, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) EXPECT_EQ(footerPages(c.rules, c.designPreview, c.resetAt), c.pages) << c.name;
}

TEST(Layout, ControlsOnTheTitleIgnoreThePageRules) {
  // On a page footer this rule would leave out page 1; on the title the control prints there all
  // the same.
  EXPECT_EQ(footerPages(AppCtrl(nacNotInFirstPage), false, 0, rbTitle), (std::vector<int>{1}));
}

TEST(Layout, ASingleRecordPageIsBothFirstAndLast) {
  ReportRig rig;
  auto ds = MakeRows(records(1));
  rig.report->SetDataSet(ds.get());
  rig.text(rig.band(rbDetail));
  TLogPrintable* ruled = rig.text(rig.band(rbPageFooter), QStringLiteral("ruled"));
  ruled->SetZpdAppCtrls(AppCtrl(nacFirstPageOnly) | AppCtrl(nacLastPageOnly));
  rig.run();
  // Both rules match the single page, yet the control must print once and not twice.
  EXPECT_EQ(rig.bands().count(QStringLiteral("PageFooterBand1 ruled")), 1);
}

TEST(Layout, HeadersAreReprintedPerPageAndColumnWhileTheirRecordsContinue) {
  const struct {
    const char* name;
    // Two bands of 120 mm fit in a column. Per page, the header stands once above the first column
    // and again on the next page; per column, it stands above each column, even on the same page.
    TReprintHeaderState state;
    int columns;
    QStringList expected;
  } cases[] = {
      {"never", rhsNever, 1, {"SH@1", "s@1", "s@1", "s@2", "s@2"}},
      {"per page", rhsPage, 1, {"SH@1", "s@1", "s@1", "SH@2", "s@2", "s@2"}},
      {"per page, two columns", rhsPage, 2, {"SH@1", "s@1", "s@1", "s@1", "s@1", "SH@2"}},
      {"per column", rhsColumn, 2, {"SH@1", "s@1", "s@1", "SH@1", "s@1", "s@1"}},
  };
  for (const auto& c : cases) {
    ReportRig rig;
    rig.report->Page()->SetColumns(c.columns);
    auto master = MakeRows(records(1));
    // Two columns hold four rows on page 1, so the per-page case needs a fifth to reach page 2.
    auto lines = MakeRows(records(c.columns == 2 && c.state == rhsPage ? 5 : 4), QStringLiteral("Lines"));
    rig.report->SetDataSet(master.get());
    // This band has no logging control and leaves no trace in the expected lists. It takes 1 mm
    // and is printed for the one master record.
    rig.band(rbDetail, 1);
    auto* sub = rig.add<TBRSubDetail>(QStringLiteral("Sub"), 120);
    sub->SetDataSet(lines.get());
    sub->SetReprintHeaderState(c.state);
    sub->Bands()->SetHasHeader(true);
    rig.text(sub, QStringLiteral("s"));
    rig.text(sub->HeaderBand(), QStringLiteral("SH"));
    rig.run();
    QStringList seen;
    for (const PrintRecord& r : rig.log) seen << QStringLiteral("%1@%2").arg(r.Text).arg(r.Page);
    QStringList expected = c.expected;
    // The table's list ends with the header on page 2; the fifth row comes after it.
    if (c.columns == 2 && c.state == rhsPage) expected << QStringLiteral("s@2");
    EXPECT_EQ(seen, expected) << c.name;
  }
}

TEST(Layout, GroupHeadersAreReprintedOnNewPagesWithoutFootersOrResets) {
  ReportRig rig;
  auto ds = MakeRows({{"A", 1}, {"A", 2}, {"A", 3}, {"B", 4}});
  rig.report->SetDataSet(ds.get());
  TBRCustomBand* detail = rig.band(rbDetail, 120);
  TLogPrintable* d = rig.text(detail, QString(), QStringLiteral("Rows.Name"));
  (void)d;
  auto* outer = rig.add<TBRGroup>(QStringLiteral("Outer"));
  outer->Expression = QStringLiteral("Rows.Grp");
  // Only the outer group asks for reprinting, but its inner group's header comes along with it on
  // page 2.
  outer->ReprintOnNewPage = true;
  auto* inner = rig.add<TBRGroup>(QStringLiteral("Inner"));
  inner->Expression = QStringLiteral("Rows.Grp");
  rig.text(outer, QStringLiteral("O"));
  rig.text(inner, QStringLiteral("I"));
  TBRCustomBand* of = rig.band(rbGroupFooter, 5);
  outer->SetFooterBand(of);
  TLogPrintable* sum = rig.text(of, QString(), QStringLiteral("SUM(Rows.Amount)"));
  // The sum grows over the records of a group and starts again for the next one: 1 + 2 + 3 = 6 for
  // A, then 4 for B and not 10.
  sum->Accumulate = true;
  sum->ResetOnGroup = true;
  rig.run();
  QStringList seen;
  for (const PrintRecord& r : rig.log) seen << QStringLiteral("%1@%2").arg(r.Text).arg(r.Page);
  // The reprint on page 2 brings no footer before it, and the sum of 6 still includes the two
  // records of page 1, so a reprinted header does not start the group anew. The second pair of
  // headers on page 2 belongs to B, whose record and footer follow on page 3.
  EXPECT_EQ(seen, (QStringList{"O@1", "I@1", "n1@1", "n2@1", "O@2", "I@2", "n3@2", "6@2", "O@2", "I@2", "n4@3",
                               "4@3"}));
}

}  // namespace

// The ledgers' masters each on a page of their own, their list's header
// above them, under the page's own bands: the first master stays with the
// header on the first page, and no page is left with only its header. A
// list whose header prints below other rows still starts on a new page.
TEST(Layout, TheFirstMasterOnAPageOfItsOwnStaysWithItsListsHeader) {
  // The first three bands are the page's own and leave the list's header at the start of the rows.
  // The detail band is a row itself, so the list then begins below other content.
  for (const TBRBandType above : {rbPageHeader, rbTitle, rbColumnHeader, rbDetail}) {
    SCOPED_TRACE(int(above));
    ReportRig rig;
    auto one = MakeRows(records(1));
    // The detail case needs one record for its band to print once; the other cases run without a
    // data set on the report.
    if (above == rbDetail) rig.report->SetDataSet(one.get());
    rig.text(rig.band(above, 10));
    auto masters = MakeRows({{"A", 1}, {"A", 2}});
    auto lines = MakeRows({{"x", 5}}, QStringLiteral("Lines"));
    auto* master = rig.add<TBRSubDetail>(QStringLiteral("Master"), 7);
    master->SetDataSet(masters.get());
    // This asks for a new page before the first master too, and its own header, printed just
    // above, must not count as a reason to break.
    master->ForceNewPage = true;
    master->Bands()->SetHasHeader(true);
    master->HeaderBand()->SetName(QStringLiteral("MasterHeader"));
    master->HeaderBand()->Size()->SetHeight(6);
    rig.text(master, QString(), QStringLiteral("Rows.Name"));
    auto* line = rig.add<TBRSubDetail>(QStringLiteral("Line"), 6);
    line->SetMaster(master);
    line->SetDataSet(lines.get());
    rig.text(line, QString(), QStringLiteral("Lines.Name"));
    rig.run();
    const QStringList bands = rig.bandsWithPages();
    const bool below = above == rbDetail;
    // Two masters take two pages. Below a detail row the list leaves page 1 to that row, which
    // makes three, and the first master is then missing from page 1.
    EXPECT_EQ(rig.pages(), below ? 3 : 2) << bands.join(' ').toStdString();
    EXPECT_EQ(bands.contains(QStringLiteral("Master@1")), !below) << bands.join(' ').toStdString();
  }
}
