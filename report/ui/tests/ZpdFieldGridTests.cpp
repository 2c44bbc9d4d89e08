// The print field grid: line layout of a side (breaks, wrapping, words
// wider than the side, a side of no width), rows printed over pages with
// and without AutoStretch, a row split between its lines, a row taller than
// a page, and the room a mid line takes.
#include "ReportRig.h"
#include "report/ui/tests/LineRecorder.h"

#include "controls/OrvaFormatter.h"
#include "controls/ZfdTypes.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/ZpdDrawBox.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdTemplateReader.h"

#include <QFile>

namespace {

// One pixel per character.
double Chars(const QString& s) { return s.size(); }

// A title band filled by one field grid on a page 100 mm long. The band's height sets how many
// lines fit: at 5 mm a line, 30 mm hold six.
struct GridRig : ReportRig {
  TLineRecorder recorder{report};
  TZpdFieldGrid* grid = nullptr;
  TBRCustomBand* title = nullptr;
  explicit GridRig(double bandMM = 40) {
    // Right to left puts the caption side at the right edge, which the mid line test depends on.
    report->SetBiDiMode(bdRightToLeft);
    report->Page()->SetPaperSize(TBRPaperSize::Custom);
    report->Page()->SetWidth(150);
    report->Page()->SetLength(100);
    report->Page()->SetTopMargin(10);
    report->Page()->SetBottomMargin(10);
    title = band(rbTitle, bandMM);
    grid = Create<TZpdFieldGrid>(form);
    grid->SetParent(title);
    grid->Size()->SetTop(0);
    grid->Size()->SetWidth(120);
    grid->Size()->SetHeight(bandMM);
    grid->Font()->SetName(QStringLiteral("DejaVu Sans"));
    grid->Font()->SetSize(8);  // 3.53 mm a line
  }
  TZPFGField* row(const QString& caption, bool hideIfEmpty = false) {
    TZPFGField* f = grid->Fields()->Add();
    f->Caption = caption;
    f->HideCaptionIfEmpty = hideIfEmpty;
    // A fixed line spacing replaces the height of the font, so the number of lines on a page does
    // not change with the fonts installed.
    f->UserLineSpacing = true;
    f->CaptionWordWrap = true;
    f->LineSpacing = 50;  // 5 mm a line
    return f;
  }
  // Texts per page: "page:text".
  QStringList print() {
    report->SetExportFilter(&recorder);
    run();
    report->SetExportFilter(nullptr);
    QStringList out;
    for (const ExportedLine& l : recorder.Lines) out << QStringLiteral("%1:%2").arg(l.Page).arg(l.Text);
    // Emptied after each print, so a second call returns only its own texts.
    recorder.Lines.clear();
    return out;
  }
};

}  // namespace

// A bar always breaks a line. Without wrapping the rest of a long line is lost, at a word end if
// one fits. With wrapping, "caption " fills a width of 8 exactly, because the space after a word
// counts and stays with it. A word wider than the side is cut by characters, but starts on a line
// of its own: "ab ", then "cdef". A side of no width has no lines at all, while an empty text
// still has one empty line.
TEST(ZPFGFormatter, LaysOutASideByItsWidthAndWrapping) {
  struct Case {
    const char* text;
    double width;
    bool wrap;
    QStringList lines;
  } cases[] = {
      {"two|lines", 20, false, {"two", "lines"}},
      {"a long caption here", 8, false, {"a long "}},
      {"a long caption here", 8, true, {"a long ", "caption ", "here"}},
      {"abcdefghij", 4, false, {"abcd"}},
      {"abcdefghij", 4, true, {"abcd", "efgh", "ij"}},
      {"ab cdefghij", 4, true, {"ab ", "cdef", "ghij"}},
      {"well-known", 6, true, {"well-", "known"}},
      {"anything", 0, true, {}},
      {"", 10, true, {""}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(TZPFGFormatter(Chars, k.width, k.wrap).Layout(QString::fromUtf8(k.text)), k.lines) << k.text;
  // Character clusters stay whole: a base letter with its combining mark.
  const QString clustered = QStringLiteral("e\u0301e\u0301e\u0301");
  // Each cluster is two units wide. A second one would need 4 of the 3 available, and the spare
  // unit must not take a base letter without its mark.
  EXPECT_EQ(TZPFGFormatter(Chars, 3, true).Layout(clustered),
            (QStringList{QStringLiteral("e\u0301"), QStringLiteral("e\u0301"), QStringLiteral("e\u0301")}));
}

TEST(ZpdFieldGrid, TenRowsInABandForSixGoOnTheNextPageOnlyWithAutoStretch) {
  for (const bool stretch : {true, false}) {
    GridRig rig(30);  // 30 mm of band, 6 lines of 5 mm
    // The 2 mm to spare are less than a line of 5, so the band cannot stretch to a seventh row and
    // the rest has to go to another page or be left out.
    rig.report->Page()->SetLength(10 + 30 + 10 + 2);  // the band cannot grow a whole line
    for (int i = 1; i <= 10; ++i) rig.row(QStringLiteral("r%1").arg(i));
    rig.grid->SetAutoStretch(stretch);
    const QStringList out = rig.print();
    QStringList expected;
    for (int i = 1; i <= 6; ++i) expected << QStringLiteral("1:r%1").arg(i);
    if (stretch)
      for (int i = 7; i <= 10; ++i) expected << QStringLiteral("2:r%1").arg(i);
    // Without AutoStretch rows 7 to 10 are not printed at all, and there is no second page.
    EXPECT_EQ(out, expected) << stretch;
    EXPECT_EQ(rig.pages(), stretch ? 2 : 1);
  }
}

// A row may be split between its lines. The 15 mm band holds three of them, and the grid must
// remember where it stopped, so that page 2 starts with "d" and not with "a".
TEST(ZpdFieldGrid, ARowOfFiveLinesWhereThreeFitPrintsTheRestOnTheNextPage) {
  GridRig rig(15);
  rig.report->Page()->SetLength(10 + 15 + 10 + 2);
  rig.row(QStringLiteral("a|b|c|d|e"));
  rig.grid->SetAutoStretch(true);
  EXPECT_EQ(rig.print(), (QStringList{"1:a", "1:b", "1:c", "2:d", "2:e"}));
}

// Only 4 mm lie between the margins, so waiting for room would never end. The grid prints one line
// a page all the same, and each of the three comes out.
TEST(ZpdFieldGrid, ARowTallerThanAPageStillEndsOnePrintedLineAPage) {
  GridRig rig(5);
  rig.report->Page()->SetLength(10 + 4 + 10);  // a line of 5 mm never fits
  rig.row(QStringLiteral("a|b|c"));
  rig.grid->SetAutoStretch(true);
  const QStringList out = rig.print();
  EXPECT_EQ(out.size(), 3);
  EXPECT_LE(rig.pages(), 4);
}

// Neither row has a field, so both values are empty and the flag alone decides whether the caption
// prints.
TEST(ZpdFieldGrid, HiddenRowsPrintNothingAndShownOnesTheirCaptionBesideNothing) {
  GridRig rig;
  rig.row(QStringLiteral("hidden"), true);
  rig.row(QStringLiteral("shown"), false);
  EXPECT_EQ(rig.print(), (QStringList{"1:shown"}));
}

TEST(ZpdFieldGrid, AMidLineTakesRoomInTheCaptionColumnWithoutALeftFrame) {
  GridRig rig;
  rig.grid->SetCaptionColWidth(20);
  rig.grid->Frame()->SetWidth(10);  // 1 mm
  // The widths are compared with each other and not with fixed numbers, so the test holds whatever
  // padding the side has.
  const double plain = rig.grid->CaptionSideWidth();
  rig.grid->SetDrawMidLines(true);
  EXPECT_LT(rig.grid->CaptionSideWidth(), plain);
  // No left frame edge is drawn, so the room lost above can only be the mid line's.
  EXPECT_FALSE(rig.grid->Frame()->DrawLeft());
  const double withMid = rig.grid->CaptionSideWidth();
  rig.grid->Frame()->SetDrawRight(true);  // the caption side's frame edge in a right-to-left grid
  EXPECT_LT(rig.grid->CaptionSideWidth(), withMid);
}

// Compares the written template with a stored text, then reads it back and writes it again. A
// property that is lost or changed on either way shows up as a difference.
TEST(ZpdFieldGrid, ATemplateWithADrawBoxAndAFieldGridKeepsItsStoredText) {
  // Both sets of classes must be registered before the reader can create components from their
  // names.
  RegisterZpdComponentClasses();
  RegisterZpdDrawClasses();
  TForm* form = Create<TForm>(nullptr);
  form->SetName(QStringLiteral("PrnForm"));
  auto* report = Create<TBandReport>(form);
  report->SetName(QStringLiteral("Report"));
  report->SetParent(form);
  auto* title = report->CreateBand(rbTitle);
  title->SetName(QStringLiteral("TitleBand1"));
  auto* box = Create<TZpdDrawBox>(form);
  box->SetName(QStringLiteral("DrawBox1"));
  box->SetParent(title);
  box->SetDefPenWidth(2);
  auto* e = static_cast<TZpdZDElement*>(box->DrawElements()->Add());
  e->Shape = zdsBox, e->Left = 8, e->Top = 8, e->Right = 56, e->Bottom = 40, e->BrushStyle = bsSolid;
  e->BrushColor = clYellow, e->TopDelta = 2;
  auto* grid = Create<TZpdFieldGrid>(form);
  grid->SetName(QStringLiteral("FieldGrid1"));
  grid->SetParent(title);
  grid->SetAutoStretch(true);
  grid->SetDrawMidLines(true);
  grid->SetCaptionColWidth(25);
  TZPFGField* f = grid->Fields()->Add();
  // The bar breaks the caption into two lines and has to be stored like any other character.
  f->Caption = QString::fromUtf16(u"نام|مشتري");
  f->FieldName = QStringLiteral("m_Name");
  f->FieldDesc = QString::fromUtf16(u"نام");
  f->WordWrap = true;
  f->UserLineSpacing = true;
  f->LineSpacing = 45;
  f->Transparent = false;
  f->Color = clSilver;
  f->FormatDef()->Format().CommaSep = true;
  const QString text = ComponentToDfmText(form, nullptr);
  QFile file(qEnvironmentVariable("VIVUR_TEST_SRC") + "/golden/zpd_drawing_template.dfm");
  const QString golden = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  // When the stored text is missing or empty, the current output is written beside it with ".new"
  // added. The comparison below still fails, so a missing file cannot pass unnoticed.
  if (golden.isEmpty()) {
    QFile out(file.fileName() + ".new");
    if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
  }
  EXPECT_EQ(text.toStdString(), golden.toStdString());
  form->Free();
  // Read back under the template class filter.
  TForm* copy = Create<TForm>(nullptr);
  TDfmReader reader;
  // The reader creates only classes this function accepts, so the components used in the template
  // must be among them.
  reader.AllowClass = ZpdTemplateClassAllowed;
  reader.ReadRoot(text, copy);
  EXPECT_EQ(ComponentToDfmText(copy, nullptr).toStdString(), text.toStdString());
  auto* grid2 = dynamic_cast<TZpdFieldGrid*>(copy->FindComponent(QStringLiteral("FieldGrid1")));
  ASSERT_NE(grid2, nullptr);
  ASSERT_EQ(grid2->Fields()->Count(), 1);
  EXPECT_EQ(grid2->Fields()->Items(0)->LineSpacing, 45);
  EXPECT_EQ(grid2->Fields()->Items(0)->Color, clSilver);
  copy->Free();
}

// Fields are dragged as tree nodes that carry a pointer to their definition. Unsuitable nodes are
// skipped as long as one field can be used; if none can, the drop throws and leaves the grid
// unchanged.
TEST(ZpdFieldGrid, FieldsDroppedFromTheDataTreeBecomeRowsButBlobsDoNot) {
  GridRig rig;
  auto* def = Create<TDataSetDef>(rig.form);
  def->SetName(QStringLiteral("dsd_Main"));
  const auto field = [&](const char* name, TDDFieldDataType type, const QString& desc) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->Desc = desc;
    f->SetDataType(type);
    return f;
  };
  TDDField* photo = field("Photo", dftBlob, QStringLiteral("عکس"));
  TDDField* amount = field("Amount", dftCurrency, QStringLiteral("مبلغ"));
  auto* tree = Create<TTreeView>(rig.form);
  tree->SetParent(rig.form);
  tree->SetMultiSelect(true);
  TTreeNode* photoNode = tree->Items()->AddObject(nullptr, QStringLiteral("عکس"), photo);
  TTreeNode* amountNode = tree->Items()->AddObject(nullptr, QStringLiteral("مبلغ"), amount);
  // This node's data points to a plain int, which the drop must not take for a field definition.
  int stranger = 0;
  TTreeNode* strangerNode = tree->Items()->AddObject(nullptr, QStringLiteral("?"), &stranger);
  rig.grid->SetDesigning(true);
  photoNode->setSelected(true);
  strangerNode->setSelected(true);
  EXPECT_THROW(rig.grid->DragDrop(tree, 5, 5), EZpdFieldGridDrop);
  EXPECT_EQ(rig.grid->Fields()->Count(), 0);
  // The blob and the stranger are still selected, so one row shows that they were passed over and
  // did not spoil the drop.
  amountNode->setSelected(true);
  rig.grid->DragDrop(tree, 5, 5);
  ASSERT_EQ(rig.grid->Fields()->Count(), 1);
  const TZPFGField* row = rig.grid->Fields()->Items(0);
  // The node gives only the field; the data set definition is found from it.
  EXPECT_EQ(row->DataSetDef(), def);
  EXPECT_EQ(row->FieldName, "Amount");
  EXPECT_EQ(row->Caption, QStringLiteral("مبلغ"));
  // A currency field brings its thousands separator along; the test never sets it on the row.
  EXPECT_TRUE(row->FormatDef()->Format().CommaSep);
}

// A row's value prints without the separator the formatter puts after its
// direction mark: a print font draws that as a box beside the amount.
TEST(ZpdFieldGrid, ARowsValuePrintsWithoutTheDirectionMarksSeparator) {
  GridRig rig;
  auto* def = Create<TDataSetDef>(rig.form);
  TDDField* amount = def->Fields()->Add();
  amount->FieldName = QStringLiteral("Amount");
  amount->Desc = QStringLiteral("مبلغ");
  amount->SetDataType(dftFloat);
  TClientDataSet ds;
  ds.AddField<TFloatField>("Amount");
  ds.CreateDataSet();
  ds.AppendRecord({12345.0});
  // Puts the data set on its one row, from which the value is read.
  ds.First();
  def->BindToDataSet(&ds, false);
  TZPFGField* row = rig.row(QStringLiteral("مبلغ"));
  row->SetDataSetDef(def);
  row->FieldName = QStringLiteral("Amount");
  row->SetDefFieldDef(amount);
  // Latin digits make the value comparable with "12345" below.
  row->FormatDef()->Format().DigitShape = dsLatin;
  const QString value = row->ValueText();
  // This check comes first because an empty value would pass the next one too.
  EXPECT_TRUE(value.contains(QStringLiteral("12345"))) << value.toStdString();
  EXPECT_FALSE(value.contains(DirMarkTail)) << value.toStdString();
}
