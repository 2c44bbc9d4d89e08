// The report component, bands and printable base as objects: defaults,
// names, measures, links, growth, group values and alignment.
#include "report/ui/tests/ReportRig.h"

#include <gtest/gtest.h>

#include "platform/print/Printers.h"
#include "platform/ui/ExtCtrls.h"

#include <QDir>

namespace {

TEST(Report, ANewReportHasTheDocumentedDefaults) {
  ReportRig rig;
  TBandReport* r = rig.report;
  EXPECT_EQ(r->Page()->GetPaperSize(), TBRPaperSize::A4);
  EXPECT_EQ(r->Units(), TBRUnit::MM);
  for (double m : {r->Page()->GetLeftMargin(), r->Page()->GetRightMargin(), r->Page()->GetTopMargin(),
                   r->Page()->GetBottomMargin()})
    EXPECT_DOUBLE_EQ(m, 10);
  // Options is a set of bits; exactly these two are on in a new report.
  EXPECT_EQ(r->Options, BROption(FirstPageHeader) | BROption(LastPageFooter));
  EXPECT_TRUE(r->PrintIfEmpty());
  EXPECT_TRUE(r->ShowProgress);
  EXPECT_TRUE(r->SnapToGrid);
  EXPECT_EQ(r->Zoom(), 100);
  EXPECT_EQ(r->Font()->Name(), QStringLiteral("Arial"));
  EXPECT_EQ(r->Font()->Size(), 10);
  for (const char* name : {"PAGENUMBER", "COLUMNNUMBER", "REPORTTITLE"})
    EXPECT_GE(r->Functions().IndexOf(QString::fromLatin1(name)), 0) << name;
  EXPECT_FALSE(rig.form->Scaled());
}

TEST(Report, UniqueNamesTakeTheFirstFreeNumber) {
  ReportRig rig;
  rig.band(rbDetail);
  rig.band(rbDetail);
  // The two bands above hold numbers 1 and 2. Each prefix is counted by itself, so the group
  // header below starts at 1.
  EXPECT_EQ(TCustomBandReport::UniqueName(rig.form, QStringLiteral("DetailBand")), QStringLiteral("DetailBand3"));
  EXPECT_EQ(rig.band(rbGroupHeader)->Name(), QStringLiteral("GroupHeaderBand1"));
}

TEST(Report, TextIsMeasuredOnTheReportsContext) {
  ReportRig rig;
  // Empty text measures 1 and not 0, so real text has to exceed 1 to show that it was measured.
  EXPECT_EQ(rig.report->TextWidth(rig.report->Font(), QString()), 1);
  EXPECT_GT(rig.report->TextWidth(rig.report->Font(), QStringLiteral("مبلغ")), 1);
  EXPECT_GT(rig.report->TextHeight(rig.report->Font()), 0);
  EXPECT_EQ(rig.report->TextHeight(nullptr), 0);
}

TEST(Report, BandsAreLaidOutFullWidthOrColumnWide) {
  ReportRig rig;
  rig.report->Page()->SetColumns(2);
  rig.report->Page()->SetColumnSpace(5);
  // Widths are in millimetres: A4 is 210 wide, less two margins of 10 gives 190. Two columns with
  // 5 between them are (190 - 5) / 2 = 92.5 each.
  const struct {
    TBRBandType type;
    double width;
  } cases[] = {{rbTitle, 190},       {rbPageHeader, 190},  {rbSummary, 190},    {rbOverlay, 190},
               {rbPageFooter, 190},  {rbDetail, 92.5},     {rbGroupHeader, 92.5}, {rbColumnHeader, 92.5},
               {rbGroupFooter, 92.5}};
  std::vector<TBRCustomBand*> bands;
  for (const auto& c : cases) bands.push_back(rig.band(c.type));
  // Measured after all bands exist, so a band added later must not have changed an earlier one.
  for (size_t i = 0; i < bands.size(); ++i) EXPECT_DOUBLE_EQ(bands[i]->Size()->Width(), cases[i].width) << i;
}

TEST(Report, TheBandsShortcutsCreateAndFreeBands) {
  ReportRig rig;
  TBandReportBands* b = rig.report->Bands();
  b->SetHasTitle(true);
  b->SetHasDetail(true);
  EXPECT_TRUE(b->HasTitle());
  EXPECT_TRUE(b->HasDetail());
  EXPECT_FALSE(b->HasSummary());
  b->SetHasTitle(false);
  EXPECT_FALSE(b->HasTitle());
  // The title is gone from the report's list too; only the detail band is left.
  EXPECT_EQ(rig.report->BandList().size(), 1u);
}

TEST(Report, TheBandOrderFollowsTheDataLoops) {
  ReportRig rig;
  // The bands are created in a deliberately different order, so the expected list cannot come
  // about by creation order.
  TBRCustomBand* footer = rig.band(rbPageFooter);
  TBRCustomBand* summary = rig.band(rbSummary);
  TBRCustomBand* detail = rig.band(rbDetail);
  auto* group = rig.add<TBRGroup>(QStringLiteral("G"));
  TBRCustomBand* gf = rig.band(rbGroupFooter);
  // The footer is tied to its group by this link, which places it behind the detail band.
  group->SetFooterBand(gf);
  TBRCustomBand* title = rig.band(rbTitle);
  TBRCustomBand* header = rig.band(rbPageHeader);
  title->SetHasChild(true);
  TBRCustomBand* child = title->GetChildBand();
  // A child follows its parent directly, the group comes before the detail band it encloses, and
  // the page footer comes last.
  EXPECT_EQ(rig.report->BandList(),
            (std::vector<TBRCustomBand*>{header, title, child, group, detail, gf, summary, footer}));
}

TEST(Bands, ACircularLinkIsRefused) {
  ReportRig rig;
  TBRCustomBand* a = rig.band(rbDetail);
  TBRCustomBand* b = rig.band(rbSummary);
  TBRCustomBand* c = rig.band(rbTitle);
  a->SetLinkBand(c);
  b->SetLinkBand(a);
  // The links are now a to c and b to a. Linking a to b would close a ring, so the call changes
  // nothing and a keeps c.
  a->SetLinkBand(b);
  EXPECT_EQ(a->LinkBand(), c);
  auto* s1 = rig.add<TBRSubDetail>(QStringLiteral("S1"));
  auto* s2 = rig.add<TBRSubDetail>(QStringLiteral("S2"));
  s2->SetMaster(s1);
  s1->SetMaster(s2);
  // The second SetMaster is refused as well; s1 still has the report as its master, which it had
  // without being given one.
  EXPECT_EQ(s1->Master(), rig.report);
}

TEST(Bands, FreeingAChildBandGivesItsChildToTheBand) {
  ReportRig rig;
  TBRCustomBand* title = rig.band(rbTitle);
  title->SetHasChild(true);
  auto* child = static_cast<TBRChildBand*>(title->GetChildBand());
  child->SetHasChild(true);
  auto* grandChild = static_cast<TBRChildBand*>(child->GetChildBand());
  // This frees the middle band, so child must not be used after it. The grandchild moves up into
  // its place.
  title->SetHasChild(false);
  EXPECT_EQ(grandChild->ParentBand(), title);
  EXPECT_EQ(title->GetChildBand(), grandChild);
}

TEST(Bands, GrowthIsSharedByTheControlsOfABand) {
  ReportRig rig;
  TBRCustomBand* detail = rig.band(rbDetail);
  // The first three fields are the input and the expected return value of one ExpandBand call; the
  // last two are the control's expansion and the band's Expanded after it.
  struct Ask {
    double value, expansion;
    bool result;
    double expansionAfter, expandedAfter;
  };
  // A call returns false when the band had to grow and true when it was already large enough. In
  // the third, 30 on top of a share of 50 needs 80, more than the 50 reached, so the band grows to
  // 80; the fourth needs only 50 and is handed the full 80.
  const std::vector<Ask> asks = {
      {50, 0, false, 50, 50},   // the first control grows the band
      {50, 0, true, 50, 50},    // the second finds it large enough
      {30, 50, false, 80, 80},  // grows by the value on top of its share
      {50, 0, true, 80, 80},
  };
  std::vector<Ask> seen;
  auto* control = Create<TCallPrintable>(rig.form);
  control->SetParent(detail);
  TBRCustomBand* b = detail;
  // The calls are made from inside the control's printing, while its band is being printed.
  // Results are collected and compared after the run.
  control->OnPrint = [&] {
    for (const Ask& a : asks) {
      double expansion = a.expansion;
      bool expanded = false;
      const bool r = b->ExpandBand(a.value, expansion, expanded);
      seen.push_back({a.value, a.expansion, r, expansion, b->Expanded});
    }
    double e = 0;
    bool f = false;
    // More than the page can take: refused, nothing changes.
    EXPECT_FALSE(b->ExpandBand(5000, e, f));
    EXPECT_FALSE(f);
    // Takes back the growth, so that the 80 does not affect the rest of the run.
    b->Expanded = 0;
  };
  rig.run();
  // Also shows that the control printed exactly once; a second time would have doubled the
  // entries.
  ASSERT_EQ(seen.size(), asks.size());
  for (size_t i = 0; i < asks.size(); ++i) {
    EXPECT_EQ(seen[i].result, asks[i].result) << i;
    EXPECT_DOUBLE_EQ(seen[i].expansionAfter, asks[i].expansionAfter) << i;
    EXPECT_DOUBLE_EQ(seen[i].expandedAfter, asks[i].expandedAfter) << i;
  }
}

TEST(Bands, ADisabledBandNeverAsksAndReportsNotPrinted) {
  ReportRig rig;
  TBRCustomBand* detail = rig.band(rbDetail);
  detail->SetEnabled(false);
  int asked = 0;
  std::vector<bool> printed;
  detail->BeforePrint = [&](TBRCustomBand*, bool&) { ++asked; };
  detail->AfterPrint = [&](TBRCustomBand*, bool p) { printed.push_back(p); };
  rig.run();
  EXPECT_EQ(asked, 0);
  // AfterPrint is still called once, with false, although BeforePrint is never asked.
  EXPECT_EQ(printed, std::vector<bool>{false});
}

TEST(Bands, AGroupChangesWhenTheKindOfItsValueChanges) {
  ReportRig rig;
  auto ds = MakeRows({{"A", 1}, {"A", 2}, {"A", 2}});
  rig.report->SetDataSet(ds.get());
  rig.band(rbDetail);
  auto* g = rig.add<TBRGroup>(QStringLiteral("G"));
  // Row 1 gives the integer 1, rows 2 and 3 the floating-point 1.0. The numbers are equal but
  // their kinds differ, so a new group starts at row 2 and the header prints twice.
  g->Expression = QStringLiteral("IF(Rows.Amount > 1, 1.0, 1)");
  rig.text(g, QStringLiteral("header"));
  rig.run();
  EXPECT_EQ(rig.bands().count(QStringLiteral("G header")), 2);
}

TEST(Bands, GroupsOfASubDetailReadItsDataSetUnderTheColumnSetName) {
  ReportRig rig;
  auto master = MakeRows({{"M", 1}});
  auto lines = MakeRows({{"x", 1}, {"y", 2}}, QStringLiteral("Lines"));
  rig.report->SetDataSet(master.get());
  rig.band(rbDetail, 1);
  auto* sub = rig.add<TBRSubDetail>(QStringLiteral("Sub"));
  sub->SetDataSet(lines.get());
  auto* g = rig.add<TBRGroup>(QStringLiteral("G"));
  g->SetMaster(sub);
  // The prefix is not the data set's own name, which is Lines; it still has to reach the data set
  // of the group's master. Each of the two rows then starts a group, whose header prints x and y.
  g->Expression = QStringLiteral("NOUNDERLINEWARPMEH.Grp");
  rig.text(g, QString(), QStringLiteral("Lines.Grp"));
  rig.run();
  QStringList texts;
  for (const PrintRecord& r : rig.log) texts << r.Text;
  EXPECT_EQ(texts, (QStringList{"x", "y"})) << rig.bands().join(QLatin1Char(',')).toStdString();
}

TEST(Bands, OnlyBandsTheTemplateMayFillTakeDroppedFieldsWhileDesigning) {
  ReportRig rig;
  TBRCustomBand* band = rig.band(rbDetail);
  auto* button = Create<TSpeedButton>(rig.form);
  EXPECT_FALSE(band->AcceptsDrop(button)) << "not designing";
  rig.report->SetDesigning(true);
  // The band accepts the button only in the modes that include the template.
  const struct {
    TZpdBandEditMode mode;
    bool accepts;
  } cases[] = {{bemBoth, true}, {bemTemplate, true}, {bemMetaData, false}, {bemNone, false}};
  for (const auto& c : cases) {
    band->BandEditMode = c.mode;
    EXPECT_EQ(band->AcceptsDrop(button), c.accepts) << c.mode;
  }
  band->BandEditMode = bemBoth;
  EXPECT_FALSE(band->AcceptsDrop(rig.report)) << "only tool buttons and field trees";
  rig.report->SetDesigning(false);
}

TEST(Printable, AnchorsFollowTheBandsWidth) {
  ReportRig rig;
  TBRCustomBand* band = rig.band(rbDetail);
  const struct {
    TZpdAlign align;
    // Expected after the band becomes 100 wider, from left 10 and width 50: a left anchor stays, a
    // right anchor moves to 110, and anchoring both sides stretches the width to 150.
    int left, width;
  } cases[] = {{npaAnchorLeft, 10, 50}, {npaAnchorRight, 110, 50}, {npaAnchorBoth, 10, 150}};
  std::vector<TLogPrintable*> controls;
  for (const auto& c : cases) {
    TLogPrintable* p = rig.text(band);
    p->SetBounds(10, 0, 50, 20);
    p->SetZpdAlign(c.align);
    controls.push_back(p);
  }
  band->SetBounds(band->Left(), band->Top(), band->Width() + 100, band->Height());
  for (size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(controls[i]->Left(), cases[i].left) << i;
    EXPECT_EQ(controls[i]->Width(), cases[i].width) << i;
  }
}

TEST(Printable, AlignmentPlacesTheControlInTheBand) {
  ReportRig rig;
  TBRCustomBand* band = rig.band(rbDetail);
  band->Arranging = true;
  band->SetBounds(0, 0, 301, 40);
  // The band is 301 wide and the control 100. Right alignment gives 301 - 100 = 201, and the
  // centre 201 / 2 = 100.5 is cut to 100.
  const struct {
    TZpdAlign align;
    int left;
  } cases[] = {{npaCenter, 100}, {npaAlignLeft, 0}, {npaAlignRight, 201}};
  for (const auto& c : cases) {
    TLogPrintable* p = rig.text(band);
    // Starts at 37, which is none of the expected positions, so each one shows a real move.
    p->SetBounds(37, 0, 100, 20);
    p->SetZpdAlign(c.align);
    EXPECT_EQ(p->Left(), c.left) << c.align;
  }
  TLogPrintable* flipped = rig.text(band);
  flipped->SetZpdAlign(npaAnchorLeft);
  // Flipping swaps the anchored side: left becomes right.
  flipped->ChildFlipped();
  EXPECT_EQ(flipped->ZpdAlign(), npaAnchorRight);
}

TEST(Printable, PreviewOnlyControlsStayOffPaperButNotOffThePreview) {
  for (const TBRDestination destination : {TBRDestination::Metafile, TBRDestination::Printer}) {
    ReportRig rig;
    TBRCustomBand* detail = rig.band(rbDetail);
    rig.text(detail, QStringLiteral("always"));
    rig.text(detail, QStringLiteral("screen"))->SetZpdPreviewOnly(true);
    // The printer has to exist before CreateReport, so that its destination can be chosen first.
    ASSERT_TRUE(rig.report->NewPrinter());
    TBRPrinter* p = rig.report->BRPrinter();
    p->SetDestination(destination);
    if (destination == TBRDestination::Printer)
      p->Job().SetOutputFile(QDir::temp().filePath(QStringLiteral("vivur-preview-only.pdf")));
    rig.report->CreateReport(false);
    // The metafile run feeds the preview and keeps both texts; the run to the printer, sent to a
    // PDF file here, leaves out the preview-only one.
    const QStringList expected = destination == TBRDestination::Metafile
                                     ? QStringList{"DetailBand1 always", "DetailBand1 screen"}
                                     : QStringList{"DetailBand1 always"};
    EXPECT_EQ(rig.bands(), expected);
  }
}

}  // namespace
