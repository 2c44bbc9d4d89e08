// The column-set build: cell geometry (spans, vertical lines, margins, top
// lines, right to left, counts), band builds (header, sub-detail and footer
// rows, line breaks, header reprinting, carried totals, group indents) and
// rows whose relations run in a circle.
#include "ReportRig.h"

#include "report/ui/ZpdBandBuild.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"

#include <QSet>

#include "report/ui/tests/LineRecorder.h"

namespace {

struct Geometry {
  double l, t, w, h;
  // The values come from divisions by ten and sums of fractions such as 20.1, so they are compared
  // with a tolerance and not bit by bit.
  bool operator==(const Geometry& o) const {
    return std::abs(l - o.l) < 1e-6 && std::abs(t - o.t) < 1e-6 && std::abs(w - o.w) < 1e-6 &&
           std::abs(h - o.h) < 1e-6;
  }
};
// Lets the test library print the four numbers when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Geometry& g) {
  return os << "(" << g.l << ", " << g.t << ", " << g.w << ", " << g.h << ")";
}
// Native sizes are in tenths of a millimetre, so 215 becomes 21.5 and the expected values can be
// written in millimetres.
Geometry GeometryOf(const TBRPrintable* c) {
  const TBRPrintableSize* s = c->Size();
  return {s->NativeValue(TBRPrintableSize::Left) / 10, s->NativeValue(TBRPrintableSize::Top) / 10,
          s->NativeValue(TBRPrintableSize::Width) / 10, s->NativeValue(TBRPrintableSize::Height) / 10};
}

// Keeps the order of the band's printables, which the tests rely on when they index the result.
// The cast also accepts classes derived from T, and the pointers remain the band's.
template <class T>
std::vector<T*> On(const TBRCustomBand* band) {
  std::vector<T*> out;
  for (TBRPrintable* p : band->Printables())
    if (auto* t = dynamic_cast<T*>(p)) out.push_back(t);
  return out;
}

// A template 100 mm wide: a sub-detail with header and footer bands, a
// page footer, and a model over it.
struct BuildRig : ReportRig {
  TBRSubDetail* sd = nullptr;
  TBRCustomBand* pageFooter = nullptr;
  TZpdMetaData* md = nullptr;
  explicit BuildRig(bool rtl = false) {
    // The paper is 120 wide with margins of 10 on both sides, which leaves the 100 mm that the
    // line break and right-to-left tests calculate with.
    report->Page()->SetPaperSize(TBRPaperSize::Custom);
    report->Page()->SetWidth(120);
    report->Page()->SetLength(200);
    report->Page()->SetLeftMargin(10);
    report->Page()->SetRightMargin(10);
    sd = add<TBRSubDetail>(QStringLiteral("SubDetail1"), 6);
    // The header and footer bands are switched on before they are named. The names matter because
    // model rows refer to their template band by name.
    sd->Bands()->SetHasHeader(true);
    sd->Bands()->SetHasFooter(true);
    sd->HeaderBand()->SetName(QStringLiteral("Hdr1"));
    sd->FooterBand()->SetName(QStringLiteral("Ftr1"));
    md = Create<TZpdMetaData>(form, false);
    md->BiDiMode = rtl ? bdRightToLeft : bdLeftToRight;
    // With the model's own line off, a vertical line can come only from a cell's setting, unless a
    // case turns the model's line on again.
    md->VLine()->SetExists(false);
  }
  // The label stands for content already in the template, so a test can see where the build moves
  // it when it needs the page footer for itself.
  void addPageFooter() {
    pageFooter = band(rbPageFooter, 8);
    pageFooter->SetName(QStringLiteral("PageFooter1"));
    auto* own = Create<TZpdLabel>(form);
    own->SetName(QStringLiteral("lblPageNo"));
    own->SetParent(pageFooter);
  }
  // Call this before row(), which gives a new row one cell for each column present at that moment.
  // Margins are zeroed so that a cell's content fills its column unless a case sets them.
  void columns(std::initializer_list<double> widths) {
    for (double w : widths) {
      TZpdCol* c = md->AppendColumn();
      c->SetWidth(w);
      c->SetLeftMargin(0);
      c->SetRightMargin(0);
    }
  }
  // Rows are appended, and their order is the order in which they print. The index a row gets here
  // also shows up in the names of moving sums, such as MS_2_1 for the third row and second column.
  TZpdRow* row(const QString& name, TZpdMetaDataBandType type, const QString& related = QString()) {
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < md->Cols()->Count(); ++i) r->Cells()->Add();
    r->SetBandName(name);
    r->SetBandType(type);
    r->SetRelatedBandName(related);
    r->SetHeight(6);
    r->SetTopMargin(0);
    r->SetColor(clWhite);
    return r;
  }
  TBRCustomBand* find(const QString& name) const { return ZpdFindBand(report, name); }
  double bandWidth() const { return find(QStringLiteral("SubDetail1"))->Size()->NativeWidth() / 10; }
};

}  // namespace

// Each case changes one cell of a 20, 30 and 40 mm row and calls the cell build directly, without
// the band build around it. The expected rectangle is that of the label; lines are counted apart
// from it.
TEST(ZpdBuildCell, GeometryOfCellsByTheirSettings) {
  struct Case {
    const char* name;
    bool rtl;
    int col;
    std::function<void(BuildRig&, TZpdRow*)> setup;
    // A negative left is a marker, not a position: it stands for the cell at the band's right edge
    // and is replaced once the band's width is known.
    Geometry content;
    int vlines;
  };
  const Case cases[] = {
      {"span 2 in the last column but one", false, 1,
       [](BuildRig& r, TZpdRow* row) {
         // The span covers columns 1 and 2, so the content starts at 20 plus the left margin of 1.
         // It is 67 wide, that is 30 + 40 less the left margin of the first column and the right
         // margin of the last.
         row->Cell(1)->SetColSpan(2);
         r.md->Cols()->Items(1)->SetLeftMargin(1);
         r.md->Cols()->Items(2)->SetRightMargin(2);
         row->Cell(1)->SetExpandCellMargins(false);
       },
       {20 + 1, 0, 30 + 40 - 3, 6}, 0},
      {"first cell never gets a vertical line", false, 0,
       [](BuildRig&, TZpdRow* row) { row->Cell(0)->SetVLineState(cvDraw); }, {0, 0, 20, 6}, 0},
      {"cvDraw draws without the model's line", false, 1,
       [](BuildRig&, TZpdRow* row) { row->Cell(1)->SetVLineState(cvDraw); }, {20.1, 0, 29.9, 6}, 1},
      {"cvHide never draws", false, 1,
       [](BuildRig& r, TZpdRow* row) {
         // The model's line is turned on here so that the cell's own state is what suppresses it.
         r.md->VLine()->SetExists(true);
         row->Cell(1)->SetVLineState(cvHide);
       },
       {20, 0, 30, 6}, 0},
      {"expanded margins keep the whole cell", false, 1,
       [](BuildRig& r, TZpdRow* row) {
         r.md->Cols()->Items(1)->SetLeftMargin(1.5);
         row->SetTopMargin(1);
       },
       {20, 0, 30, 6}, 0},
      {"unexpanded margins shrink the content", false, 1,
       [](BuildRig& r, TZpdRow* row) {
         // Same margins as in the case before, now taken off the content: 20 + 1.5 gives 21.5, 30
         // - 1.5 gives 28.5, and the top margin of 1 leaves a height of 5.
         r.md->Cols()->Items(1)->SetLeftMargin(1.5);
         row->SetTopMargin(1);
         row->Cell(1)->SetExpandCellMargins(false);
       },
       {21.5, 1, 28.5, 5}, 0},
      {"top line 5 in a row 6 high", false, 0,
       [](BuildRig&, TZpdRow* row) {
         row->Cell(0)->TopLine()->SetExists(true);
         // Line widths are in tenths of a millimetre. A width of 5 pushes the content down by 0.5
         // and leaves 5.5 of the row's 6.
         row->Cell(0)->TopLine()->SetWidth(5);
       },
       {0, 0.5, 20, 5.5}, 0},
      {"right to left: the first column at the right edge, indent on the right", true, 0,
       [](BuildRig& r, TZpdRow* row) {
         // The indent of 4 passed to the build applies to a column marked this way. The 20 mm cell
         // lies at 80 to 100 and its content at 80 to 96, so the free 4 are on the right.
         r.md->Cols()->Items(0)->SetGroupIndent(true);
         row->Cell(0)->SetExpandCellMargins(false);
       },
       {-1, 0, 20 - 4, 6}, 0},
  };
  for (const Case& k : cases) {
    BuildRig rig(k.rtl);
    rig.columns({20, 30, 40});
    TZpdRow* row = rig.row(QStringLiteral("SubDetail1"), btSubDet);
    k.setup(rig, row);
    TBRCustomBand* band = rig.find(QStringLiteral("SubDetail1"));
    const double W = rig.bandWidth();
    double x = 0;
    // The cell build reads each column's offset, which nobody has laid out yet when it is called
    // directly. The comma keeps the order: store x, then add the width, giving 0, 20 and 50.
    for (int i = 0; i < 3; ++i) rig.md->Cols()->Items(i)->XOffset = x, x += rig.md->Cols()->Items(i)->Width();
    // The build gets a variable of its own, so the checks below keep reading the band the cell was
    // meant for.
    TBRCustomBand* current = band;
    ASSERT_TRUE(ZpdBuildCell(rig.md, row, k.col, row->Cell(k.col), false, 4, 0, current)) << k.name;
    auto texts = On<TZpdLabel>(band);
    ASSERT_EQ(texts.size(), 1u) << k.name;
    Geometry expected = k.content;
    if (expected.l < 0) expected.l = W - 20;  // right to left: at the band's right edge
    EXPECT_EQ(GeometryOf(texts[0]), expected) << k.name;
    int vlines = 0;
    // Other shapes on the band, such as a top line, do not count as vertical lines.
    for (TZpdShape* s : On<TZpdShape>(band)) vlines += s->Shape() == qrsVertLine;
    EXPECT_EQ(vlines, k.vlines) << k.name;
    // A covered column builds nothing.
    ASSERT_TRUE(ZpdBuildCell(rig.md, row, 2, row->Cell(2), true, 0, 0, current));
    EXPECT_EQ(On<TZpdLabel>(band).size(), 1u) << k.name;
  }
}

// A count needs no field, so the expression is plain COUNT and the field's description stays out
// of the caption. The right-to-left marks on both sides keep the angle brackets in their places
// around the word.
TEST(ZpdBuildCell, ACountPrintsTheCountAloneWithItsCaption) {
  BuildRig rig;
  rig.columns({20});
  TZpdRow* row = rig.row(QStringLiteral("SubDetail1"), btSubDet);
  row->Cell(0)->SetCellContentKind(ckField);
  row->Cell(0)->SetAggOp(paoCount);
  row->Cell(0)->SetFieldDesc(QStringLiteral("مبلغ"));
  TBRCustomBand* band = rig.find(QStringLiteral("SubDetail1"));
  ZpdBuildCell(rig.md, row, 0, row->Cell(0), false, 0, 0, band);
  auto exprs = On<TZpdExpr>(band);
  ASSERT_EQ(exprs.size(), 1u);
  EXPECT_EQ(exprs[0]->Expression(), "COUNT");
  EXPECT_EQ(exprs[0]->ExprDesc(), QString(QChar(0x200F)) + "<" + QString::fromUtf16(u"تعداد") + ">" + QChar(0x200F));
  // The second build adds to the same band and does not replace the first expression, so the new
  // one is found at index 1.
  row->Cell(0)->SetAggOp(paoMovingSum);
  ZpdBuildCell(rig.md, row, 0, row->Cell(0), false, 0, 0, band);
  auto sums = On<TZpdExpr>(band);
  ASSERT_EQ(sums.size(), 2u);
  EXPECT_EQ(sums[1]->Expression(), "SUM(A1)");
  EXPECT_TRUE(sums[1]->UseInMovingSum());
  // The name is made of the row's and the column's index, both 0 here. Carried totals refer to the
  // sum by this name.
  EXPECT_EQ(sums[1]->MovingSumName(), "MS_0_0");
}

// Header and sub-detail rows print on a child band whose name is the template band's with "_MDC_"
// added. A footer row works the other way round: it takes the footer band itself, and the
// template's own content moves to the child.
TEST(ZpdBuildBands, HeaderSubDetailAndFooterRowsPrintOnTheirBandsAndChildren) {
  BuildRig rig;
  rig.columns({30});
  // This label is on the footer before the build, so its parent afterwards tells where template
  // content went.
  auto* ownFooter = Create<TZpdLabel>(rig.form);
  ownFooter->SetName(QStringLiteral("lblFooter"));
  ownFooter->SetParent(rig.find(QStringLiteral("Ftr1")));
  rig.row(QStringLiteral("Hdr1"), btHdr)->Cell(0)->SetFixCap(QStringLiteral("H"));
  rig.row(QStringLiteral("SubDetail1"), btSubDet)->Cell(0)->SetFixCap(QStringLiteral("D"));
  rig.row(QStringLiteral("Ftr1"), btFtr)->Cell(0)->SetFixCap(QStringLiteral("F"));
  ZpdBuildBands(rig.md, rig.report);
  TBRCustomBand* hdrChild = rig.find(QStringLiteral("Hdr1_MDC_"));
  TBRCustomBand* sdChild = rig.find(QStringLiteral("SubDetail1_MDC_"));
  TBRCustomBand* ftrChild = rig.find(QStringLiteral("Ftr1_MDC_"));
  ASSERT_TRUE(hdrChild && sdChild && ftrChild);
  // The child prints only if its band links to it, so finding it by name is not enough.
  EXPECT_EQ(rig.find(QStringLiteral("Hdr1"))->LinkBand(), hdrChild);
  EXPECT_EQ(On<TZpdLabel>(hdrChild).at(0)->FixCap(), "H");
  EXPECT_EQ(On<TZpdLabel>(sdChild).at(0)->FixCap(), "D");
  // The footer row prints on the footer band; the template's content after it.
  EXPECT_EQ(On<TZpdLabel>(rig.find(QStringLiteral("Ftr1"))).at(0)->FixCap(), "F");
  EXPECT_EQ(ownFooter->Parent(), ftrChild);
  // An empty white sub-detail band: no height, still enabled.
  EXPECT_EQ(rig.sd->Size()->NativeHeight(), 0);
  EXPECT_TRUE(rig.sd->Enabled());
}

// Of three 40 mm columns two fit in 100, and the third would reach 120. The first line then has 20
// to spare, which goes to its expandable column.
TEST(ZpdBuildBands, ColumnsThatDoNotFitBreakToAContinuationBandUnlessTheRowKeepsToOneLine) {
  for (const bool noWrap : {false, true}) {
    BuildRig rig;
    rig.report->Page()->SetWidth(120);  // band 100 wide
    rig.columns({40, 40, 40});
    rig.md->Cols()->Items(1)->SetExpandable(true);
    TZpdRow* row = rig.row(QStringLiteral("SubDetail1"), btSubDet);
    row->SetColNoWrap(noWrap);
    ASSERT_DOUBLE_EQ(rig.bandWidth(), 100);
    ZpdBuildBands(rig.md, rig.report);
    // The break is marked on the last column that fits, whether or not the row wraps. A row with
    // ColNoWrap still loses its third column from the band; it just gets no continuation.
    EXPECT_TRUE(rig.md->Cols()->Items(1)->LineBreak());
    EXPECT_DOUBLE_EQ(rig.md->Cols()->Items(1)->Width(), 60);  // took the free 20
    TBRCustomBand* mdc = rig.find(QStringLiteral("SubDetail1_MDC_"));
    TBRCustomBand* cw = rig.find(QStringLiteral("SubDetail1_MDC__CW_"));
    EXPECT_EQ(On<TZpdLabel>(mdc).size(), 2u);
    if (noWrap) {
      EXPECT_EQ(cw, nullptr);
      continue;
    }
    ASSERT_NE(cw, nullptr);
    // Column ranges are a zero-based first column and a count: the child holds columns 0 and 1,
    // the continuation starts at 2 and holds one.
    EXPECT_EQ(mdc->ColumnCount, 2);
    EXPECT_EQ(cw->FirstColumn, 2);
    EXPECT_EQ(cw->ColumnCount, 1);
    ASSERT_EQ(On<TZpdLabel>(cw).size(), 1u);
    // Positions start again at the left edge on the continuation band, although the first two
    // columns take up the full 100 before it.
    EXPECT_EQ(GeometryOf(On<TZpdLabel>(cw)[0]), (Geometry{0, 0, 40, 6}));
  }
}

// The first header reprints per column without its row asking for it. For the later headers the
// row's setting decides between once per page and never.
TEST(ZpdBuildBands, TheFirstHeaderReprintsPerColumnLaterOnesPerPageWhenAsked) {
  BuildRig rig;
  rig.columns({30});
  TBRSubDetail* sd2 = rig.add<TBRSubDetail>(QStringLiteral("SubDetail2"), 6);
  sd2->Bands()->SetHasHeader(true);
  sd2->HeaderBand()->SetName(QStringLiteral("Hdr2"));
  TBRSubDetail* sd3 = rig.add<TBRSubDetail>(QStringLiteral("SubDetail3"), 6);
  sd3->Bands()->SetHasHeader(true);
  sd3->HeaderBand()->SetName(QStringLiteral("Hdr3"));
  rig.row(QStringLiteral("Hdr1"), btHdr);
  rig.row(QStringLiteral("SubDetail1"), btSubDet);
  rig.row(QStringLiteral("Hdr2"), btHdr)->SetReprintOnNewPage(true);
  rig.row(QStringLiteral("SubDetail2"), btSubDet);
  rig.row(QStringLiteral("Hdr3"), btHdr)->SetReprintOnNewPage(false);
  rig.row(QStringLiteral("SubDetail3"), btSubDet);
  ZpdBuildBands(rig.md, rig.report);
  EXPECT_EQ(rig.sd->ReprintHeaderState(), rhsColumn);
  EXPECT_EQ(sd2->ReprintHeaderState(), rhsPage);
  EXPECT_EQ(sd3->ReprintHeaderState(), rhsNever);
}

// A moving sum in the footer has to appear again where a page ends and where the next one begins.
// The build adds a band after the header for the amount brought forward and uses the page footer
// for the amount carried on.
TEST(ZpdBuildBands, AMovingSumFooterGetsCarriedTotalBandsAtTheHeaderAndThePageFooter) {
  BuildRig rig;
  rig.addPageFooter();
  rig.columns({30, 30});
  rig.row(QStringLiteral("Hdr1"), btHdr);
  rig.row(QStringLiteral("SubDetail1"), btSubDet);
  TZpdRow* ftr = rig.row(QStringLiteral("Ftr1"), btFtr);
  // The first cell supplies only the captions, one for each of the two places; the amount comes
  // from the second cell.
  ftr->Cell(0)->SetUseForMovingSumStr(true);
  ftr->Cell(0)->SetHdrMovingSumStr(QString::fromUtf16(u"جمع منقول از صفحه قبل"));
  ftr->Cell(0)->SetFtrMovingSumStr(QString::fromUtf16(u"جمع نقل به صفحه بعد"));
  ftr->Cell(1)->SetCellContentKind(ckField);
  ftr->Cell(1)->SetAggOp(paoMovingSum);
  ZpdBuildBands(rig.md, rig.report);
  TBRCustomBand* mshdr = rig.find(QStringLiteral("Ftr1_MSHDR_"));
  TBRCustomBand* msftr = rig.find(QStringLiteral("Ftr1_MSFTR_"));
  ASSERT_TRUE(mshdr && msftr);
  // The brought-forward band hangs at the end of the header's chain: Hdr1, then its child with the
  // header row, then this band.
  EXPECT_EQ(rig.find(QStringLiteral("Hdr1_MDC_"))->LinkBand(), mshdr);
  EXPECT_TRUE(mshdr->IsSectionBand);
  // The band belongs to the sub-detail's section, which ties the carried total to the part of the
  // report it sums.
  EXPECT_EQ(mshdr->SectionOwner, rig.sd);
  EXPECT_TRUE(rig.pageFooter->IsSectionBand);
  // The page footer holds the carried totals, its child the former content.
  EXPECT_EQ(rig.form->FindComponent(QStringLiteral("lblPageNo"))->GetParentComponent(), msftr);
  const auto captions = [](TBRCustomBand* b) {
    QStringList out;
    for (TZpdLabel* l : On<TZpdLabel>(b)) out << l->FixCap();
    return out;
  };
  EXPECT_EQ(captions(mshdr), QStringList{QString::fromUtf16(u"جمع منقول از صفحه قبل")});
  // The list must hold this one caption, which also proves that the page number label is no longer
  // on the page footer.
  EXPECT_EQ(captions(rig.pageFooter), QStringList{QString::fromUtf16(u"جمع نقل به صفحه بعد")});
  ASSERT_EQ(On<TZpdExpr>(rig.pageFooter).size(), 1u);
  EXPECT_EQ(On<TZpdExpr>(rig.pageFooter)[0]->Expression(), "MS_2_1");
  EXPECT_EQ(On<TZpdExpr>(mshdr)[0]->Expression(), "MS_2_1");
  // The footer's own expression defines the sum under this name, while the carried bands use the
  // name itself as their expression. The three must agree or the carried amounts find nothing.
  EXPECT_EQ(On<TZpdExpr>(rig.find(QStringLiteral("Ftr1")))[0]->MovingSumName(), "MS_2_1");
}

// Indents add up from the outer group inwards: GrpA stands at 0, GrpB at 5, and the detail at 5 +
// 3 = 8. A group's footer lines up with its header, so it does not get the group's own indent.
TEST(ZpdBuildBands, NestedGroupsIndentTheRowsBetweenThemAndNotTheirFooters) {
  BuildRig rig(true);
  rig.columns({40});
  // Indents reach only columns marked for them, and this is the one column.
  rig.md->Cols()->Items(0)->SetGroupIndent(true);
  // This row is added first because the groups relate to it, then moved to index 2, which gives
  // the print order GrpA, GrpB, SubDetail1, GrpBFtr, GrpAFtr.
  rig.row(QStringLiteral("SubDetail1"), btSubDet);
  TZpdRow* outer = rig.row(QStringLiteral("GrpA"), btGrp, QStringLiteral("SubDetail1"));
  outer->SetGrpIndentVal(5);
  outer->SetGrpFieldName(QStringLiteral("Grp"));
  TZpdRow* inner = rig.row(QStringLiteral("GrpB"), btGrp, QStringLiteral("SubDetail1"));
  inner->SetGrpIndentVal(3);
  rig.row(QStringLiteral("GrpBFtr"), btGrpFtr, QStringLiteral("GrpB"));
  rig.row(QStringLiteral("GrpAFtr"), btGrpFtr, QStringLiteral("GrpA"));
  // Rows are in print order: a child of the sub-detail after the groups.
  rig.md->Rows()->Items(0)->SetIndex(2);
  // With margins left unexpanded the label shrinks by the indent, and the free room at its right
  // can be measured.
  for (int i = 0; i < rig.md->Rows()->Count(); ++i)
    for (int c = 0; c < rig.md->Rows()->Items(i)->Cells()->Count(); ++c)
      rig.md->Rows()->Items(i)->Cell(c)->SetExpandCellMargins(false);
  ZpdBuildBands(rig.md, rig.report);
  // Returns the room between the label and the band's right edge. A missing band or label gives
  // -1, which matches no expected margin, so the test fails there without reading through a null
  // pointer.
  const auto rightMargin = [&](const QString& band) {
    TBRCustomBand* b = rig.find(band);
    EXPECT_NE(b, nullptr) << band.toStdString();
    if (!b) return -1.0;
    const auto labels = On<TZpdLabel>(b);
    if (labels.empty()) return -1.0;
    const Geometry g = GeometryOf(labels[0]);
    return rig.bandWidth() - g.l - g.w;
  };
  EXPECT_DOUBLE_EQ(rightMargin(QStringLiteral("GrpA")), 0);
  EXPECT_DOUBLE_EQ(rightMargin(QStringLiteral("GrpB")), 5);
  EXPECT_DOUBLE_EQ(rightMargin(QStringLiteral("SubDetail1_MDC_")), 8);
  EXPECT_DOUBLE_EQ(rightMargin(QStringLiteral("GrpBFtr")), 5);
  EXPECT_DOUBLE_EQ(rightMargin(QStringLiteral("GrpAFtr")), 0);
  auto* g = dynamic_cast<TBRGroup*>(rig.find(QStringLiteral("GrpA")));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Expression, "NOUNDERLINEWARPMEH.Grp");
}

// Two children that relate to each other and a group that relates to itself never lead to a real
// band, so following their relations would not end. The build removes such rows from the model as
// well as leaving out their bands.
TEST(ZpdBuildBands, RowsInACircleOrOfNoGroupAreDropped) {
  BuildRig rig;
  rig.columns({30});
  rig.row(QStringLiteral("SubDetail1"), btSubDet);
  rig.row(QStringLiteral("ChildA"), btChild, QStringLiteral("ChildB"));
  rig.row(QStringLiteral("ChildB"), btChild, QStringLiteral("ChildA"));
  rig.row(QStringLiteral("Self"), btGrp, QStringLiteral("Self"));
  // A group footer must relate to a group. This one names the sub-detail, so it goes too, whereas
  // the child "Kept" may name it.
  rig.row(QStringLiteral("FtrOfNoGroup"), btGrpFtr, QStringLiteral("SubDetail1"));
  rig.row(QStringLiteral("Kept"), btChild, QStringLiteral("SubDetail1"));
  ZpdBuildBands(rig.md, rig.report);
  QStringList left;
  for (int i = 0; i < rig.md->Rows()->Count(); ++i) left << rig.md->Rows()->Items(i)->BandName();
  EXPECT_EQ(left, (QStringList{"SubDetail1", "Kept"}));
  EXPECT_NE(rig.find(QStringLiteral("Kept")), nullptr);
  EXPECT_EQ(rig.find(QStringLiteral("Self")), nullptr);
}

// A row that fits on no page could be pushed to the next one for ever. The test shows that the run
// ends and that every row prints once.
TEST(ZpdBuildBands, ARowTallerThanAPageLessItsCarriedTotalsStillEnds) {
  BuildRig rig;
  rig.addPageFooter();
  // 40 mm remain between the margins, less than the 45 of the body row even before the page footer
  // and the header take their share.
  rig.report->Page()->SetLength(10 + 40 + 10);
  rig.report->Page()->SetTopMargin(10);
  rig.report->Page()->SetBottomMargin(10);
  // The master's single row makes the sub-detail run once over its three lines; with more rows the
  // names would repeat.
  auto master = MakeRows({{"M", 1}});
  auto detail = MakeRows({{"a", 1}, {"b", 2}, {"c", 3}}, QStringLiteral("Lines"));
  rig.report->SetDataSet(master.get());
  rig.report->DataSetByNameHook = [&](const QString& n) { return n == QLatin1String("Lines") ? detail.get() : nullptr; };
  rig.sd->SetDataSet(detail.get());
  rig.columns({40});
  rig.row(QStringLiteral("Hdr1"), btHdr)->Cell(0)->SetFixCap(QStringLiteral("H"));
  TZpdRow* body = rig.row(QStringLiteral("SubDetail1"), btSubDet);
  body->SetHeight(45);  // more than the page holds beside header and totals
  body->Cell(0)->SetCellContentKind(ckExpr);
  body->Cell(0)->SetExpression(QStringLiteral("Lines.Name"));
  TZpdRow* ftr = rig.row(QStringLiteral("Ftr1"), btFtr);
  ftr->Cell(0)->SetCellContentKind(ckExpr);
  ftr->Cell(0)->SetExpression(QStringLiteral("SUM(Lines.Amount)"));
  // The flag on an expression cell asks for carried totals just as the moving sum kind does on a
  // field cell.
  ftr->Cell(0)->SetUseInMovingSum(true);
  ZpdBuildBands(rig.md, rig.report);
  TLineRecorder recorder{rig.report};
  rig.report->SetExportFilter(&recorder);
  rig.run();
  // The recorder is destroyed before the rig, so the report must let go of it first.
  rig.report->SetExportFilter(nullptr);
  // The lines' names are n1 to n3. Header and totals print on several pages, and the filter leaves
  // them out of the comparison.
  QStringList names;
  for (const ExportedLine& l : recorder.Lines)
    if (l.Text.startsWith('n')) names << l.Text;
  EXPECT_EQ(names, (QStringList{"n1", "n2", "n3"}));
  // An upper bound is enough here: it fails if the run adds empty pages, without fixing the exact
  // page layout.
  EXPECT_LE(rig.pages(), 8);
}
