// The column-set model: its column operations keep one cell per column in
// every row, its rows follow the bands of a template, and its stored text
// reads back to the same model.
#include "platform/ui/DfmStream.h"

#include <QRegularExpression>
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/ReportRig.h"

namespace {

// The owner frees the model, so a test must not free md itself. The owner is declared first
// because md's initializer uses it.
struct Model {
  TComponent* owner = Create<TComponent>(nullptr);
  TZpdMetaData* md = Create<TZpdMetaData>(owner, false);
  ~Model() { owner->Free(); }
  // Adds the row with as many cells as there are columns at this moment, which is none before the
  // first column. Columns added later through the model bring their own cells.
  TZpdRow* row(const QString& name, TZpdMetaDataBandType type, const QString& related = QString()) {
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < md->Cols()->Count(); ++i) r->Cells()->Add();
    r->SetBandName(name);
    r->SetBandType(type);
    r->SetRelatedBandName(related);
    return r;
  }
  // A failing ASSERT leaves this helper but not the test that called it, so the lines after the
  // call still run.
  void checkInvariant() const {
    for (int i = 0; i < md->Rows()->Count(); ++i)
      ASSERT_EQ(md->Rows()->Items(i)->Cells()->Count(), md->Cols()->Count()) << "row " << i;
  }
};

QString textOf(TComponent* c) { return TDfmWriter().WriteRoot(c, nullptr); }

}  // namespace

// Both rows start with no cells, and inserting the first column must give one to each of them.
TEST(MetaData, AModelWithoutColumnsGetsACellInEveryRowWithItsFirstColumn) {
  Model m;
  m.row(QStringLiteral("Hdr"), btHdr);
  m.row(QStringLiteral("Lines"), btSubDet);
  EXPECT_EQ(m.md->Rows()->Items(0)->Cells()->Count(), 0);
  TZpdCol* col = m.md->InsertColumn(0);
  m.checkInvariant();
  EXPECT_EQ(m.md->Rows()->Items(1)->Cells()->Count(), 1);
  EXPECT_EQ(col->Width(), 20.0);
  // The leading margin of a right-to-left model is the right one.
  EXPECT_EQ(col->RightMargin(), 0.5);
  EXPECT_EQ(col->LeftMargin(), 0.0);
  // The side of the margin is settled when a column is created, so the direction has to change
  // before the next AppendColumn.
  m.md->BiDiMode = bdLeftToRight;
  EXPECT_EQ(m.md->AppendColumn()->LeftMargin(), 0.5);
}

// Follows the captions through a copy, a move, a deletion and an insertion. A caption is the row
// digit and then the column digit, so row 1 starts as "10 11 12" and any cell that lands in the
// wrong place can be recognised.
TEST(MetaData, ColumnOperationsKeepOneCellPerColumn) {
  Model m;
  m.row(QStringLiteral("A"), btHdr);
  m.row(QStringLiteral("B"), btSubDet);
  // The widths 10, 11 and 12 differ so that a column can be told from its neighbours once it has
  // moved.
  for (int i = 0; i < 3; ++i) m.md->AppendColumn()->SetWidth(10 + i);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) m.md->Rows()->Items(r)->Cell(c)->SetFixCap(QStringLiteral("%1%2").arg(r).arg(c));
  auto caps = [&](int r) {
    QStringList out;
    for (int c = 0; c < m.md->Cols()->Count(); ++c) out << m.md->Rows()->Items(r)->Cell(c)->FixCap();
    return out.join(QLatin1Char(' '));
  };
  m.md->CopyColumn(0);
  m.checkInvariant();
  EXPECT_EQ(m.md->Cols()->Count(), 4);
  EXPECT_EQ(m.md->Cols()->Items(1)->Width(), 10.0);
  EXPECT_EQ(caps(0), QStringLiteral("00 00 01 02"));
  EXPECT_EQ(caps(1), QStringLiteral("10 10 11 12"));
  // Takes the last column to the front: row 1 goes from "10 10 11 12" to "12 10 10 11". The width
  // of 12 checked below shows that the column itself moved along with its cells.
  m.md->MoveColumn(3, 0);
  m.checkInvariant();
  EXPECT_EQ(caps(1), QStringLiteral("12 10 10 11"));
  EXPECT_EQ(m.md->Cols()->Items(0)->Width(), 12.0);
  // Removes one of the two copies of the first column, leaving "02 00 01" in row 0.
  m.md->DeleteColumn(1);
  m.checkInvariant();
  EXPECT_EQ(caps(0), QStringLiteral("02 00 01"));
  m.md->InsertColumn(1);
  m.checkInvariant();
  // The new cell has an empty caption, hence the two spaces in a row.
  EXPECT_EQ(caps(0), QStringLiteral("02  00 01"));
  EXPECT_EQ(m.md->Rows()->Items(0)->Cell(1)->ColSpan(), 1);
}

// Each case lists the spans of five cells and, for each cell, the index of the one covering it.
// With spans 1 2 2 1 1, cell 1 covers cell 2; cell 2, being covered, does not reach cell 3, which
// stays free. A span of 9 on the last cell covers nothing, as no cell follows it.
TEST(MetaData, ASpanCoversTheCellsAfterItButACoveredCellCoversNothing) {
  struct Case {
    std::vector<int> spans;
    std::vector<int> coveredBy;  // -1: not covered
  };
  const Case cases[] = {
      {{3, 1, 1, 1, 1}, {-1, 0, 0, -1, -1}},
      {{2, 3, 1, 1, 1}, {-1, 0, -1, -1, -1}},  // cell 1 is covered: its span counts for nothing
      {{1, 1, 1, 1, 9}, {-1, -1, -1, -1, -1}},
      {{1, 2, 2, 1, 1}, {-1, -1, 1, -1, -1}},
      {{5, 1, 1, 1, 1}, {-1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Model m;
    for (size_t i = 0; i < c.spans.size(); ++i) m.md->AppendColumn();
    TZpdRow* r = m.row(QStringLiteral("R"), btSubDet);
    // The row's colour differs from those of the cells, 0x10 to 0x14, so the colour shown tells
    // where it came from.
    r->SetColor(0x00FF00);
    for (size_t i = 0; i < c.spans.size(); ++i) {
      r->Cell(int(i))->SetColSpan(c.spans[i]);
      r->Cell(int(i))->SetColor(TColor(0x10 + i));
    }
    // Only cell 0 is made opaque. A cell covered by it shows 0x10, while one covered by cell 1,
    // which stays transparent, shows the row's colour and not 0x11.
    r->Cell(0)->SetTransparent(false);
    for (size_t i = 0; i < c.spans.size(); ++i) {
      TZpdCell* by = r->Cell(int(i))->CoveringCell();
      EXPECT_EQ(by ? by->Index() : -1, c.coveredBy[i]) << "cell " << i << " of spans " << c.spans[0] << c.spans[1];
      // Covered cells show the covering cell's colour, or the row's for a
      // transparent covering cell.
      const TColor want = c.coveredBy[i] < 0 ? TColor(0x10 + i)
                          : c.coveredBy[i] == 0 ? TColor(0x10)
                                                : TColor(0x00FF00);
      EXPECT_EQ(r->Cell(int(i))->ShownColor(), want) << "cell " << i;
    }
  }
}

// Upper and lower case count: neither "LINES" nor "Lines" finds the row called "lines". A miss
// gives null from FindRow and -1 from IndexOfBandName.
TEST(MetaData, FindRowComparesNamesExactly) {
  Model m;
  m.row(QStringLiteral("lines"), btSubDet);
  EXPECT_EQ(m.md->FindRow(QStringLiteral("LINES")), nullptr);
  EXPECT_NE(m.md->FindRow(QStringLiteral("lines")), nullptr);
  EXPECT_EQ(m.md->Rows()->IndexOfBandName(QStringLiteral("Lines")), -1);
}

// A and B name each other as related band, so following them without a stop would never end. Such
// a chain has no detail or header row, and a child in it keeps btChild. X ends the same way, since
// no row bears the name it points to.
TEST(MetaData, ChainsThatComeBackToARowEndThere) {
  Model m;
  m.row(QStringLiteral("Lines"), btSubDet);
  TZpdRow* a = m.row(QStringLiteral("A"), btChild, QStringLiteral("B"));
  TZpdRow* b = m.row(QStringLiteral("B"), btChild, QStringLiteral("A"));
  TZpdRow* c = m.row(QStringLiteral("C"), btChild, QStringLiteral("G"));
  TZpdRow* g = m.row(QStringLiteral("G"), btGrp, QStringLiteral("Lines"));
  TZpdRow* gf = m.row(QStringLiteral("GF"), btGrpFtr, QStringLiteral("G"));
  TZpdRow* lost = m.row(QStringLiteral("X"), btChild, QStringLiteral("Nowhere"));
  EXPECT_EQ(a->EffectiveBandType(), btChild);
  EXPECT_EQ(a->DetailRow(), nullptr);
  EXPECT_EQ(b->HeaderRow(), nullptr);
  // C is a child of the group G, so it counts as a group row, and its detail row is found by way
  // of G to Lines.
  EXPECT_EQ(c->EffectiveBandType(), btGrp);
  EXPECT_EQ(c->DetailRow(), m.md->FindRow(QStringLiteral("Lines")));
  // The footer takes two steps: GF names G, and G names Lines.
  EXPECT_EQ(gf->DetailRow(), m.md->FindRow(QStringLiteral("Lines")));
  EXPECT_EQ(g->DetailRow(), m.md->FindRow(QStringLiteral("Lines")));
  EXPECT_EQ(lost->EffectiveBandType(), btChild);
  EXPECT_EQ(lost->DetailRow(), nullptr);
}

// Syncs stored rows with a template that has changed since. Rows without an editable band go,
// missing header and footer rows are added, and bands are made for the stored group, its footer
// and its child.
TEST(MetaData, RowsFollowTheTemplatesSubDetailBandsAndTheirGroups) {
  ReportRig rig;
  auto* lines = rig.add<TBRSubDetail>(QStringLiteral("Lines"));
  lines->SetMaster(rig.report);
  auto* hdr = rig.add<TBRBand>(QStringLiteral("LinesHdr"));
  auto* ftr = rig.add<TBRBand>(QStringLiteral("LinesFtr"));
  lines->SetHeaderBand(hdr);
  lines->SetFooterBand(ftr);
  lines->SetReprintHeaderState(rhsNever);
  auto* fixed = rig.add<TBRSubDetail>(QStringLiteral("Fixed"));
  fixed->SetMaster(rig.report);
  // A band in template mode is not open to the column set, so its stored row must vanish in the
  // sync.
  fixed->BandEditMode = bemTemplate;

  TZpdMetaData* md = Create<TZpdMetaData>(rig.form, true);
  md->AppendColumn();
  md->AppendColumn();
  // Stored rows: a group over the lines with its footer, a child of the
  // group, and rows whose bands are gone.
  auto stored = [&](const QString& name, TZpdMetaDataBandType type, const QString& related) {
    // The two cells match the two columns appended above, as Rows()->Add() is used here without
    // the model's helper.
    TZpdRow* r = md->Rows()->Add();
    r->Cells()->Add();
    r->Cells()->Add();
    r->SetBandName(name);
    r->SetBandType(type);
    r->SetRelatedBandName(related);
    return r;
  };
  stored(QStringLiteral("Gone"), btSubDet, QString());
  stored(QStringLiteral("Fixed"), btSubDet, QString());
  stored(QStringLiteral("Lines"), btSubDet, QString());
  TZpdRow* grp = stored(QStringLiteral("ByName"), btGrp, QStringLiteral("Lines"));
  // The description goes into the caption of the band made for the group, and from there into
  // those of its footer and child, as checked below.
  grp->SetGrpFieldDesc(QStringLiteral("نام"));
  grp->SetResetOrderNum(true);
  stored(QStringLiteral("ByNameFtr"), btGrpFtr, QStringLiteral("ByName"));
  stored(QStringLiteral("ByNameMore"), btChild, QStringLiteral("ByName"));
  // Orphan's related row is itself dropped, so the group has to go as well, and its footer after
  // it.
  stored(QStringLiteral("Orphan"), btGrp, QStringLiteral("Gone"));
  stored(QStringLiteral("OrphanFtr"), btGrpFtr, QStringLiteral("Orphan"));

  // Of the eight stored rows, Gone, Fixed, Orphan and OrphanFtr go and four stay; LinesHdr and
  // LinesFtr are added, which makes the six counted below.
  md->SyncWithTemplate(rig.report);

  QStringList names;
  for (int i = 0; i < md->Rows()->Count(); ++i) names << md->Rows()->Items(i)->BandName();
  // The rows stand in the order of their bands in the template.
  QStringList bandOrder;
  // The expected order is read from the report's own band list, so the test does not depend on
  // where the template puts headers or new bands.
  for (TBRCustomBand* b : rig.report->BandList())
    if (names.contains(b->Name())) bandOrder << b->Name();
  EXPECT_EQ(names, bandOrder);
  EXPECT_EQ(names.size(), 6) << names.join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(names.contains(QStringLiteral("Orphan")));
  EXPECT_FALSE(names.contains(QStringLiteral("Fixed")));
  auto* group = dynamic_cast<TBRGroup*>(md->FindRow(QStringLiteral("ByName"))->Band());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Desc, QStringLiteral("گروه بر اساس نام"));
  EXPECT_EQ(group->Master(), lines);
  EXPECT_TRUE(group->ResetRowNumber);
  // This mode sets a band that comes from the column set apart from one that the template owns.
  EXPECT_EQ(group->BandEditMode, bemMetaData);
  TBRCustomBand* groupFooter = md->FindRow(QStringLiteral("ByNameFtr"))->Band();
  ASSERT_NE(groupFooter, nullptr);
  EXPECT_EQ(group->FooterBand(), groupFooter);
  EXPECT_EQ(groupFooter->Desc, QStringLiteral("پانويس گروه بر اساس نام"));
  TBRCustomBand* child = md->FindRow(QStringLiteral("ByNameMore"))->Band();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(group->GetChildBand(), child);
  EXPECT_EQ(child->Desc, QStringLiteral("فرزند - گروه بر اساس نام"));
  TZpdRow* hdrRow = md->FindRow(QStringLiteral("LinesHdr"));
  ASSERT_NE(hdrRow, nullptr);
  EXPECT_EQ(hdrRow->BandType(), btHdr);
  // Comes from rhsNever on the sub-detail, set before the sync.
  EXPECT_FALSE(hdrRow->ReprintOnNewPage());
  EXPECT_EQ(hdrRow->Height(), 6.0);
  EXPECT_EQ(hdrRow->TopMargin(), 1.0);
  // A row added by the sync gets a cell for each existing column, which keeps the rule of one cell
  // per column.
  EXPECT_EQ(hdrRow->Cells()->Count(), 2);
  // The navigation between the rows of one sub-detail.
  TZpdRow* linesRow = md->FindRow(QStringLiteral("Lines"));
  EXPECT_EQ(hdrRow->DetailRow(), linesRow);
  EXPECT_EQ(md->FindRow(QStringLiteral("LinesFtr"))->DetailRow(), linesRow);
  // Climbs from the child to its group and from there to the sub-detail.
  EXPECT_EQ(md->FindRow(QStringLiteral("ByNameMore"))->DetailBand(), lines);
  EXPECT_EQ(linesRow->HeaderRow(), hdrRow);
  EXPECT_EQ(md->FindRow(QStringLiteral("ByName"))->LastChildRow(), md->FindRow(QStringLiteral("ByNameMore")));
  EXPECT_EQ(md->FindRow(QStringLiteral("ByNameMore"))->EffectiveBandType(), btGrp);
}

// Ordering needs a row for the header band. The More row is added before the Lines row, against
// the order in which the bands were made, so that a move can be seen.
TEST(MetaData, ABandWithoutARowStopsTheOrderingWithItsName) {
  ReportRig rig;
  auto* lines = rig.add<TBRSubDetail>(QStringLiteral("Lines"));
  lines->SetMaster(rig.report);
  auto* hdr = rig.add<TBRBand>(QStringLiteral("LinesHdr"));
  lines->SetHeaderBand(hdr);
  auto* more = rig.add<TBRSubDetail>(QStringLiteral("More"));
  more->SetMaster(rig.report);
  TZpdMetaData* md = Create<TZpdMetaData>(rig.form, false);
  TZpdRow* moreRow = md->AddRowForBand(more, btSubDet);
  TZpdRow* linesRow = md->AddRowForBand(lines, btSubDet);
  (void)moreRow;
  // Without the header's row the ordering fails at the header, with the
  // words about sub-detail headers, after moving the rows before it.
  try {
    md->OrderRowsByBands(rig.report);
    FAIL() << "no error";
  } catch (const EZpdMetaDataError& e) {
    const QString want = QStringLiteral(
        "Unexpected Error - Row not Found for Band LinesHdr\rMay be the related SubDetail band of a Header or Footer "
        "is not editable in MD but the Header or Footer is editable which is elligal!");
    // The header may stand before or after Lines in the band list. If it comes first, the error
    // text is compared; otherwise the Lines row, added second, must already have moved to index 0
    // when the ordering stopped.
    const bool headerFirst = rig.report->BandList().front() == hdr ||
                             std::find(rig.report->BandList().begin(), rig.report->BandList().end(), hdr) <
                                 std::find(rig.report->BandList().begin(), rig.report->BandList().end(), lines);
    if (headerFirst)
      EXPECT_EQ(e.Message.toStdString(), want.toStdString());
    else
      EXPECT_EQ(linesRow->Index(), 0);
  }
  // With the missing row in place the same call succeeds, so a failed ordering leaves the model
  // usable.
  md->AddRowForBand(hdr, btHdr);
  EXPECT_NO_THROW(md->OrderRowsByBands(rig.report));
  auto* plain = rig.add<TBRChildBand>(QStringLiteral("Loose"));
  // Loose is neither a header nor a footer, so its message stops after the band name, without the
  // hint about sub-details.
  plain->SetParentBand(more);
  try {
    md->OrderRowsByBands(rig.report);
    FAIL() << "no error";
  } catch (const EZpdMetaDataError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Unexpected Error - Row not Found for Band Loose"));
  }
}

// Writes a model to text and reads it back twice: once from an edited text in an older form, whose
// properties must be converted, and once unchanged, where writing it again must give the same
// text.
TEST(MetaData, AStoredColumnSetReadsBackToTheSameText) {
  // The classes are registered first because reading a stored text creates components by class
  // name.
  RegisterBandReportClasses();
  RegisterZpdMetaDataClasses();
  Model m;
  m.md->SetName(QStringLiteral("MD"));
  m.md->AppendColumn()->SetExpandable(true);
  m.md->AppendColumn()->SetLineBreak(true);
  m.md->VLine()->SetExists(true);
  m.md->VLine()->SetWidth(3);
  TZpdRow* r = m.row(QStringLiteral("Lines"), btSubDet);
  // With its own font the row can have size 9 while the cell has 14, so a size read back from the
  // wrong level would be noticed.
  r->SetParentFont(false);
  r->Font()->SetSize(9);
  // The set is a bit mask with the enum value as bit position; it is stored as [feTop, feLeft].
  r->Frame()->SetEdges((1u << feTop) | (1u << feLeft));
  r->SetGrpIndentVal(2.5);
  TZpdCell* c = r->Cell(0);
  c->SetCellContentKind(ckExpr);
  c->SetExpression(QStringLiteral("A1*2"));
  // The identifier ties the A1 in the expression to the field Amount.
  TZpdExprVar* v = c->ExprVars()->Add();
  v->SetIdStr(QStringLiteral("A1"));
  v->SetFieldName(QStringLiteral("Amount"));
  c->FormatDef()->Format().CommaSep = true;
  c->SetParentFont(false);
  c->Font()->SetSize(14);
  c->SetWordWrap(true);
  c->SetZpdUserLineSpacing(true);
  c->SetZpdLineSpacing(45);
  c->BottomLine()->SetExists(true);
  TZpdCell* memo = r->Cell(1);
  memo->SetCellContentKind(ckExprMemo);
  memo->SetFixCap(QStringLiteral("مبلغ $"));
  memo->MemoVars()->Add()->SetFieldName(QStringLiteral("Amount"));
  memo->SetUseForMovingSumStr(true);
  memo->SetHdrMovingSumStr(QStringLiteral("از قبل"));

  const QString first = textOf(m.md);
  for (const char* expected : {"ZpdFontSize = 9", "ZpdFontSize = 14", "ZpdLineSpacing = 45", "HdrMovingSumStr",
                               "FtrMovingSumStr", "CellContentKind = ckExprMemo", "ContentId = 0", "BandType = btSubDet",
                               "Edges = [feTop, feLeft]", "IdStr = 'A1'", "CommaSep = True"})
    EXPECT_TRUE(first.contains(QString::fromLatin1(expected))) << expected << "\n" << first.toStdString();

  // An older text: DontPrintIfEmpty on a cell and a memo variable, a font
  // whose own size disagrees with ZpdFontSize, no moving-sum captions.
  QString older = first;
  // The contradicting height is placed after ZpdFontSize, so the size of 9 expected below must win
  // although Font.Height comes later in the text.
  older.replace(QStringLiteral("ZpdFontSize = 9"), QStringLiteral("ZpdFontSize = 9\n        Font.Height = -40"));
  // Asking for a line break straight after ckExpr keeps ckExprMemo from matching, and the captured
  // break is reused so that the text keeps its line endings.
  older.replace(QRegularExpression(QStringLiteral("(CellContentKind = ckExpr)(\\r?\\n)")),
                QStringLiteral("\\1\\2DontPrintIfEmpty = True\\2"));
  // The expression's variable names the same field but stands in the earlier cell, so the last
  // occurrence is the memo variable.
  const int memoVar = older.lastIndexOf(QStringLiteral("FieldName = 'Amount'"));
  older.insert(memoVar, QStringLiteral("DontPrintIfEmpty = True\n"));
  older.remove(QRegularExpression(QStringLiteral("\\s+UseForMovingSumStr = True\\s+HdrMovingSumStr = [^\\n]*"
                                                 "\\s+FtrMovingSumStr = [^\\n]*")));
  // These two checks guard the edits themselves: a replacement that matched nothing would leave
  // the reads below testing the wrong text.
  ASSERT_FALSE(older.contains(QStringLiteral("MovingSumStr"))) << older.toStdString();
  ASSERT_EQ(older.count(QStringLiteral("DontPrintIfEmpty")), 2) << older.toStdString();
  Model again;
  TDfmReader().ReadRoot(older, again.md);
  TZpdRow* r2 = again.md->Rows()->Items(0);
  EXPECT_EQ(r2->Font()->Size(), 9);
  EXPECT_EQ(r2->Cell(0)->Font()->Size(), 14);
  // The old property is turned into nacHideIfEmpty on reading and then reports false, which is why
  // it does not appear when the model is written again.
  EXPECT_EQ(r2->Cell(0)->OrvAppCtrl(), nacHideIfEmpty);
  EXPECT_FALSE(r2->Cell(0)->DontPrintIfEmpty());
  EXPECT_EQ(r2->Cell(1)->MemoVars()->Items(0)->OrvAppCtrl(), nacHideIfEmpty);
  // The flag stood on the memo variable, so the cell that holds it must stay unaffected.
  EXPECT_EQ(r2->Cell(1)->OrvAppCtrl(), nacAlwaysShow);
  // Captions absent from the text take these standard wordings.
  EXPECT_EQ(r2->Cell(1)->HdrMovingSumStr(), QStringLiteral("جمع منقول از صفحه قبل"));
  EXPECT_EQ(r2->Cell(1)->FtrMovingSumStr(), QStringLiteral("جمع نقل به صفحه بعد"));
  EXPECT_FALSE(textOf(again.md).contains(QStringLiteral("DontPrintIfEmpty")));

  Model third;
  TDfmReader().ReadRoot(first, third.md);
  EXPECT_EQ(textOf(third.md).toStdString(), first.toStdString());
  EXPECT_EQ(third.md->Rows()->Items(0)->Cell(0)->ExprVars()->Items(0)->IdStr(), QStringLiteral("A1"));
}

// Tells the two kinds of copying apart: AssignAppearance carries over layout such as height, page
// break, span and margin but leaves names and captions, while Assign takes the whole model.
TEST(MetaData, AssignCopiesTheModelAndAppearanceLeavesTheContent) {
  Model m;
  m.md->AppendColumn();
  TZpdRow* r = m.row(QStringLiteral("Lines"), btSubDet);
  r->SetHeight(9);
  r->SetPageBreak(true);
  r->Cell(0)->SetFixCap(QStringLiteral("x"));
  r->Cell(0)->SetColSpan(2);
  r->Cell(0)->SetCellTopMargin(1.5);
  TZpdRow* other = m.row(QStringLiteral("Other"), btHdr);
  other->AssignAppearance(r);
  EXPECT_EQ(other->Height(), 9.0);
  EXPECT_TRUE(other->PageBreak());
  EXPECT_EQ(other->BandName(), QStringLiteral("Other"));
  // Copying the appearance of a row must not bring along the caption "x" of its cell.
  EXPECT_TRUE(other->Cell(0)->FixCap().isEmpty());
  other->Cell(0)->AssignAppearance(r->Cell(0));
  EXPECT_EQ(other->Cell(0)->ColSpan(), 2);
  EXPECT_EQ(other->Cell(0)->CellTopMargin(), 1.5);
  EXPECT_TRUE(other->Cell(0)->FixCap().isEmpty());
  Model copy;
  // The copy has an owner of its own, so its rows and columns must be new objects and not those of
  // m.
  copy.md->Assign(m.md);
  EXPECT_EQ(copy.md->Rows()->Count(), 2);
  EXPECT_EQ(copy.md->Rows()->Items(0)->Cell(0)->FixCap(), QStringLiteral("x"));
  EXPECT_EQ(copy.md->Cols()->Count(), 1);
}
