// The grid export to a new workbook: the list screen of units exported with
// its button on both backends and read back by openpyxl (sheet name, titles,
// typed cells, formats, directions, colours, footers), the frame's row and
// cell hooks, a stop, the facility check; and a local grid of amounts whose
// cells must read back as the numbers the grid shows.
#include "CDSFrameFixture.h"
#include "ModalSteps.h"

#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/sheet/SheetCellRef.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/DB.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/GridToExcel.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Records the workbooks the export hands to the desktop.
struct OpenedSheets {
  QStringList files;
  // Sends exports to the test's temporary folder and catches the opening of the workbook, so no
  // spreadsheet program starts. The hook captures this object, which must therefore stay in place
  // until its destructor clears the hook. Create it before the export runs.
  OpenedSheets() {
    SetExcelExportFolder(testkit::tempDir());
    SetOpenUrlHook([this](const QUrl& url) {
      // True reports that the workbook was opened; the test of a failed opening returns false
      // instead.
      files << url.toLocalFile();
      return true;
    });
  }
  ~OpenedSheets() {
    SetOpenUrlHook(nullptr);
    SetExcelExportFolder(QString());
  }
};

QJsonObject firstSheet(const QString& file) {
  const QJsonObject book = sheettest::ReadWorkbook(file);
  EXPECT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  return book[QStringLiteral("sheets")].toArray()[0].toObject();
}

// Column and row count from 1, so column 2 with row 3 is B3. Grid column c is found at sheet
// column c + 2, because column A is not a data column.
QJsonObject cellAt(const QJsonObject& sheet, int col, int row) {
  return sheet[QStringLiteral("cells")].toObject()[SheetCellName(col, row)].toObject();
}

// A grid text without its direction mark and the tail after it.
QString unmarked(QString text) {
  for (QChar c : {QChar(31), QChar(0x200F), QChar(0x200E)})
    text.remove(c);
  return text;
}

// Masking off the alpha byte leaves six upper-case hex digits in the form openpyxl reports, so
// clYellow gives FFFF00.
QString rgbText(TColor c) { return QStringLiteral("%1").arg(ColorToQColor(c).rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

// The number a grid text shows: direction marks and separators dropped,
// Persian digits and decimal sign read, parentheses as a minus.
double shownNumber(QString text) {
  for (QChar c : {QChar(0x200F), QChar(0x200E), QChar(31), QChar(u','), QChar(0x066C)}) text.remove(c);
  for (int i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    // The ten Persian digits are consecutive code points, so the offset from the first one is the
    // digit's value.
    if (u >= 0x06F0 && u <= 0x06F9) text[i] = QChar(u'0' + (u - 0x06F0));
    if (u == u'/') text[i] = u'.';
  }
  // The sign is read before the next line strips parentheses and minus signs. For example
  // "(12,345/6789)" loses its comma, becomes 12345.6789 and is returned as -12345.6789.
  bool negative = text.startsWith(u'(') || text.startsWith(u'-');
  text.remove(QRegularExpression(QStringLiteral("[()\\-]")));
  // Text that is no number, an empty one included, gives 0, so a caller has to deal with null
  // fields before coming here.
  const double v = text.toDouble();
  return negative ? -v : v;
}

// The units list with the hooks a screen may use.
class THookedUnitsFrame : public TUnitsListFrame {
 public:
  using TUnitsListFrame::TUnitsListFrame;
  // Takes the flag that decides whether the current record is exported and the colour for its
  // cells. A test assigns it after opening the frame; left unset, both values stay as the export
  // passed them.
  std::function<void(bool&, TColor&)> Row;
  // The same for one cell, with the zero-based grid column index as first argument.
  std::function<void(int, bool&, TColor&)> Cell;
  void GridToExcelRow(bool& e, TColor& c) override {
    if (Row) Row(e, c);
  }
  void GridToExcelCell(int i, bool& e, TColor& c) override {
    if (Cell) Cell(i, e, c);
  }
};

class GridToExcelTest : public CDSFrameTest {
 protected:
  THookedUnitsFrame* openHooked() {
    return Create<THookedUnitsFrame>(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()), nullptr, 0,
                                     nullptr, nullptr, 3, 100, 500, 1000, nullptr, false, true);
  }
};

#define NEED_OPENPYXL() VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl")

TEST_P(GridToExcelTest, TheListScreenGoesToAWorkbookAsTheGridShowsIt) {
  NEED_OPENPYXL();
  insertUnits(12);
  OpenedSheets opened;
  THookedUnitsFrame* f = openHooked();
  // Brackets and the slash may not stand in a sheet name, so the title expected below is the
  // caption without them.
  f->SetCaption(QStringLiteral("گزارش [1/2]"));
  // The export walks the dataset, so it starts from a record that is neither first nor last to
  // show that the position is restored.
  f->DynCDS->SetRecNo(4);
  f->btn_Excel->Click();
  ASSERT_EQ(opened.files.size(), 1);
  EXPECT_EQ(f->DynCDS->RecNo(), 4) << "the screen keeps its record";

  const QJsonObject book = sheettest::ReadWorkbook(opened.files[0]);
  EXPECT_EQ(book[QStringLiteral("creator")].toString(), QStringLiteral("Orva VQ"));
  const QJsonObject s = book[QStringLiteral("sheets")].toArray()[0].toObject();
  EXPECT_EQ(s[QStringLiteral("title")].toString(), QStringLiteral("گزارش 12"));
  EXPECT_TRUE(s[QStringLiteral("rtl")].toBool());
  TZfdDBGrid* g = f->Grid;
  const int cols = g->Columns()->Count();
  // Titles in row 2 from column B, the records, one footer row.
  EXPECT_EQ(s[QStringLiteral("max_row")].toInt(), 2 + 12 + 1);
  // One column more than the grid has: column A, which carries the fixed colour beside the
  // records.
  EXPECT_EQ(s[QStringLiteral("max_column")].toInt(), 1 + cols);
  for (int c = 0; c < cols; ++c) {
    TZfdColumn* col = g->ZfdColumns(c);
    const QJsonObject title = cellAt(s, c + 2, 2);
    EXPECT_EQ(title[QStringLiteral("value")].toString(), col->Title()->Caption());
    EXPECT_EQ(title[QStringLiteral("fill")].toString(), rgbText(g->FixedColor()));
    EXPECT_EQ(title[QStringLiteral("border")].toString(), QStringLiteral("thin"));
    // The sheet's column width follows the grid's pixels.
    EXPECT_NEAR(s[QStringLiteral("widths")].toObject()[SheetColumnName(c + 2)].toDouble(),
                col->Width() / SheetCharPixels + 1 + 0.71, 0.01);
  }
  // The loop moves the screen's own dataset to read the expected values. Notifications are held
  // off meanwhile and must be turned on again by the matching EnableControls below.
  f->DynCDS->DisableControls();
  f->DynCDS->First();
  // Row and record advance together: row r holds record r - 2, so the 12 records fill rows 3 to
  // 14.
  for (int r = 3; r <= 14; ++r, f->DynCDS->Next()) {
    EXPECT_EQ(cellAt(s, 1, r)[QStringLiteral("fill")].toString(), rgbText(g->FixedColor())) << r;
    for (int c = 0; c < cols; ++c) {
      TZfdColumn* col = g->ZfdColumns(c);
      const QJsonObject cell = cellAt(s, c + 2, r);
      const TDDFieldDataType type = col->FieldDef()->DataType();
      // A pick list of numbers is written as the captions the grid shows.
      if (type == dftInteger && col->FieldDef()->GetEditStyle() != desPickListOnly) {
        // Type "n" means the cell holds a real number and not text that merely looks like one.
        EXPECT_EQ(cell[QStringLiteral("type")].toString(), QStringLiteral("n")) << r << " " << c;
        EXPECT_EQ(cell[QStringLiteral("value")].toDouble(), col->Field()->AsInteger()) << r << " " << c;
        EXPECT_EQ(cell[QStringLiteral("format")].toString(), QStringLiteral("0"));
        // Integers in a right-to-left column read right to left.
        EXPECT_EQ(cell[QStringLiteral("reading_order")].toInt(), 2);
      } else {
        // Without the direction mark the grid puts before a value.
        EXPECT_EQ(cell[QStringLiteral("value")].toString(), unmarked(col->DisplayText())) << r << " " << c;
        // "@" is the spreadsheet's text format, which keeps a value of digits from being taken for
        // a number.
        EXPECT_EQ(cell[QStringLiteral("format")].toString(), QStringLiteral("@"));
      }
      EXPECT_EQ(cell[QStringLiteral("fill")].toString(), rgbText(g->Color()));
      EXPECT_EQ(cell[QStringLiteral("font")].toObject()[QStringLiteral("name")].toString(), g->Font()->Name());
    }
  }
  f->DynCDS->EnableControls();
  // The footer row in the footer's colour.
  EXPECT_EQ(cellAt(s, 2, 15)[QStringLiteral("fill")].toString(), rgbText(g->Footer()->Color()));
  f->Free();
}

TEST_P(GridToExcelTest, AScreenThatVetoesEverySecondRowGetsHalfTheRowsWithoutGaps) {
  NEED_OPENPYXL();
  insertUnits(10);
  OpenedSheets opened;
  THookedUnitsFrame* f = openHooked();
  int n = 0;
  // The counter starts at 0, so the first, third, fifth, seventh and ninth records are kept.
  f->Row = [&](bool& e, TColor&) { e = n++ % 2 == 0; };
  const int nameIndex = 2;
  // Index 1 lands in sheet column 3 and index 2 in column 4, which are the columns read back
  // below.
  f->Cell = [&](int i, bool& e, TColor& c) {
    if (i == nameIndex) e = false;  // the names stay empty
    if (i == 1) c = clYellow;
  };
  f->btn_ExcelClick(nullptr);
  ASSERT_EQ(opened.files.size(), 1);
  const QJsonObject s = firstSheet(opened.files[0]);
  // The title row is row 2, then come five records and one footer row, so 8 in all. A vetoed
  // record must not leave an empty row behind.
  EXPECT_EQ(s[QStringLiteral("max_row")].toInt(), 2 + 5 + 1);
  QList<double> codes;
  for (int r = 3; r <= 7; ++r) {
    codes << cellAt(s, 3, r)[QStringLiteral("value")].toDouble();
    EXPECT_TRUE(cellAt(s, 4, r)[QStringLiteral("value")].isNull()) << r;
    EXPECT_EQ(cellAt(s, 3, r)[QStringLiteral("fill")].toString(), QStringLiteral("FFFF00")) << r;
  }
  EXPECT_EQ(codes, (QList<double>{1, 3, 5, 7, 9}));
  f->Free();
}

TEST_P(GridToExcelTest, EveryDistinctRowColourReachesItsCellsBeyondTheOldPalette) {
  NEED_OPENPYXL();
  insertUnits(45);
  OpenedSheets opened;
  THookedUnitsFrame* f = openHooked();
  int n = 0;
  // Gives each record its own colour. At the 45th the three bytes are 0x2D, 0x5A and 0x87, so none
  // overflows into the next and the colours stay distinct. Row r carries multiple r - 2, provided
  // the hook runs once per record and in order.
  f->Row = [&](bool&, TColor& c) { c = TColor(0x010203 * ++n); };
  f->btn_ExcelClick(nullptr);
  ASSERT_EQ(opened.files.size(), 1);
  const QJsonObject s = firstSheet(opened.files[0]);
  for (int r = 3; r < 3 + 45; ++r)
    EXPECT_EQ(cellAt(s, 2, r)[QStringLiteral("fill")].toString(), rgbText(TColor(0x010203 * (r - 2)))) << r;
  f->Free();
}

TEST_P(GridToExcelTest, AConfirmedStopKeepsTheRowsWrittenAndStillOpensTheWorkbook) {
  NEED_OPENPYXL();
  insertUnits(20);
  OpenedSheets opened;
  THookedUnitsFrame* f = openHooked();
  int n = 0;
  // The hook runs in the middle of the export, which makes it the place to press stop: at the
  // third record it finds the visible wait window and sets its flag.
  f->Row = [&](bool&, TColor&) {
    if (++n == 3)
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* wait = dynamic_cast<TWaitForm*>(w); wait && wait->isVisible()) wait->StopRequested = true;
  };
  ModalSteps steps;
  // Confirms the question the wait window asks before stopping.
  steps.Answer(mrYes);
  // The stop ends in EAbort, yet the workbook has been handed over by then, as the next checks
  // show.
  EXPECT_THROW(f->btn_ExcelClick(nullptr), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SWaitStopQuestion)});
  ASSERT_EQ(opened.files.size(), 1);
  const QJsonObject s = firstSheet(opened.files[0]);
  // Two rows down to the titles plus three records: the record during which the stop came is still
  // written, and no footer row follows.
  EXPECT_EQ(s[QStringLiteral("max_row")].toInt(), 2 + 3);
  EXPECT_DOUBLE_EQ(cellAt(s, 3, 5)[QStringLiteral("value")].toDouble(), 3);
  f->Free();
}

TEST_P(GridToExcelTest, AWorkbookThatCannotBeOpenedFailsWithTheSpreadsheetText) {
  insertUnits(2);
  OpenedSheets opened;
  // The desktop has no program for the workbook.
  QString written;
  // Replaces the hook that OpenedSheets installed, whose destructor still clears whichever one is
  // set. Returning false plays a desktop that could not open the file.
  SetOpenUrlHook([&](const QUrl& url) {
    written = url.toLocalFile();
    return false;
  });
  TUnitsListFrame* f = openUnits();
  try {
    f->btn_ExcelClick(nullptr);
    // Reached only when the export returns normally, which would mean that the failure was
    // swallowed.
    FAIL() << "the failure was not reported";
  } catch (const Exception& e) {
    // The reason is Persian and says where the workbook is.
    ASSERT_TRUE(QFileInfo(written).isFile());
    // The expected text is the general message with its %s replaced by the reason, which quotes
    // the path the hook received.
    EXPECT_EQ(e.Message, QString::fromUtf8(SExcelNotReachable)
                             .replace(QStringLiteral("%s"), QString::fromUtf8("هيچ برنامهاي براي باز كردن فايلهاي "
                                                                              "xlsx تعيين نشده است. فايل در \"") +
                                                                written + QString::fromUtf8("\" ذخيره شده است.")));
  }
  f->Free();
}

VIVUR_CDSFRAME_ROADS(GridToExcelTest);

class GridToExcelWithoutFacility : public GridToExcelTest {
 protected:
  // googletest constructs the fixture before it calls SetUp, so the rights are already empty when
  // the base class sets up the session.
  GridToExcelWithoutFacility() { GrantSet.clear(); }
};

TEST_P(GridToExcelWithoutFacility, NothingIsExported) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process caller may hold every right";
  insertUnits(2);
  OpenedSheets opened;
  TUnitsListFrame* f = openUnits();
  ModalSteps steps;
  steps.Answer(mrOk);
  // The refusal shows one message and then aborts, and it comes before a workbook is written: none
  // is opened and the folder holds none.
  EXPECT_THROW(f->btn_ExcelClick(nullptr), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(opened.files.isEmpty());
  EXPECT_TRUE(QDir(testkit::tempDir()).entryList({QStringLiteral("*.xlsx")}).isEmpty());
  f->Free();
}

VIVUR_CDSFRAME_ROADS(GridToExcelWithoutFacility);

// ---- a local grid of amounts, quantities and texts ----

QVariant cur(const char* text) { return QVariant::fromValue(Currency::fromString(QString::fromLatin1(text))); }

// A grid over a dataset in memory, needing no server. Sheet columns B to F hold Amount, Qty, Name,
// Rate and Kind in the order the columns are added.
struct AmountsGrid {
  // Declared first and so destroyed last, after the destructor body has freed the form whose data
  // source points to it.
  TClientDataSet ds;
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TForm* form = Create<TForm>(nullptr);
  // Owned by the form, as the grid is, so freeing the form frees both.
  TDataSource* src = Create<TDataSource>(form);
  TZfdDBGrid* grid = nullptr;
  AmountsGrid() {
    ds.AddField<TCurrencyField>("Amount");
    ds.AddField<TCurrencyField>("Qty");
    ds.AddField<TWideStringField>("Name");
    ds.AddField<TFloatField>("Rate");
    ds.AddField<TIntegerField>("Kind");
    fieldDef("Amount", dftCurrency, "مبلغ");
    // The unit-based relation is what sets a quantity apart from an amount: the test expects four
    // decimals here and two for Amount, though both are currency fields.
    fieldDef("Qty", dftCurrency, "مقدار")->SetUnitRelation(urUnitBased);
    fieldDef("Name", dftWideString, "نام");
    fieldDef("Rate", dftFloat, "نرخ");
    TDDField* kind = fieldDef("Kind", dftInteger, "نوع");
    kind->SetEditStyle(desPickListOnly);
    // Captions and stored values are paired by position, so the value 1 shows the first caption
    // and 2 the second.
    kind->PickList()->SetText(QStringLiteral("نقد\nچك"));
    kind->ValueList()->SetText(QStringLiteral("1\n2"));
    ds.CreateDataSet();
    ds.AppendRecord({cur("12.5"), cur("12.5"),
                     QStringLiteral("الف"), 1.25, 1});
    // Fractions of four digits check that nothing is rounded on the way to the sheet, and the name
    // has blanks at both ends that must survive.
    ds.AppendRecord({cur("0.0123"), cur("1.2345"),
                     QStringLiteral(" ب "), 1234.5678, 2});
    // A negative amount, two nulls and an empty text, for the sign and for cells without a value.
    ds.AppendRecord({cur("-12345.6789"), QVariant(), QString(), QVariant(), 1});
    ds.First();
    src->SetDataSet(&ds);
    form->SetBiDiMode(bdRightToLeft);
    grid = Create<TZfdDBGrid>(form);
    grid->SetParent(form);
    grid->SetDataSetDef(def);
    for (const char* name : {"Amount", "Qty", "Name", "Rate", "Kind"}) {
      auto* c = static_cast<TZfdColumn*>(grid->Columns()->Add());
      c->SetFieldName(QString::fromLatin1(name));
      c->SetDefFieldDef(def->FindField(QString::fromLatin1(name)));
    }
    grid->SetDataSource(src);
    form->SetBounds(0, 0, 600, 300);
  }
  // The form goes first because its grid still refers to the definitions in def.
  ~AmountsGrid() {
    form->Free();
    def->Free();
  }
  TDDField* fieldDef(const char* name, TDDFieldDataType type, const char* desc) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->SetDataType(type);
    f->Desc = QString::fromUtf8(desc);
    return f;
  }
};

TEST(GridToExcelAmounts, CellsReadBackAsTheNumbersAndTextsTheGridShows) {
  NEED_OPENPYXL();
  AmountsGrid a;
  TZfdDBGrid* g = a.grid;
  // The settings differ by column so that the formats can be told apart: separators on Amount, up
  // to three decimals on Rate, an explicit alignment on Name and a left-to-right Kind.
  g->ZfdColumns(0)->Format().CommaSep = true;
  g->ZfdColumns(3)->Format().DigitCount = 3;
  g->ZfdColumns(3)->Format().OmitDecZeros = true;
  g->ZfdColumns(2)->SetAlignment(taLeftJustify);
  g->ZfdColumns(4)->SetBiDiMode(bdLeftToRight);
  TZfdFooterDBText* foot = g->ZfdColumns(0)->Panel()->DBText();
  foot->SetFixCap(QStringLiteral("جمع\r۱۲۳"));
  foot->UpdateText();
  OpenedSheets opened;
  // No frame is given, so no row or cell hook takes part and there is no caption to name the
  // sheet.
  TGridToExcel x(nullptr, g);
  x.Export();
  ASSERT_EQ(opened.files.size(), 1);
  EXPECT_EQ(x.ColCount, 5);
  const QJsonObject s = firstSheet(opened.files[0]);
  // A sheet without a caption keeps its default name.
  EXPECT_EQ(s[QStringLiteral("title")].toString(), QStringLiteral("Sheet1"));
  EXPECT_EQ(cellAt(s, 2, 3)[QStringLiteral("format")].toString(), QStringLiteral("#,##0.00"));
  EXPECT_EQ(cellAt(s, 3, 3)[QStringLiteral("format")].toString(), QStringLiteral("0.0000"));
  EXPECT_EQ(cellAt(s, 5, 3)[QStringLiteral("format")].toString(), QStringLiteral("0.0##"));
  // Amounts read right to left by the sheet's direction, texts by their own.
  EXPECT_EQ(cellAt(s, 2, 3)[QStringLiteral("reading_order")].toInt(), 0);
  EXPECT_EQ(cellAt(s, 4, 3)[QStringLiteral("reading_order")].toInt(), 2);
  // The column was set to left alignment, which the right-to-left form mirrors, so the sheet has
  // to say right.
  EXPECT_EQ(cellAt(s, 4, 3)[QStringLiteral("halign")].toString(), QStringLiteral("right"));
  // A pick-list column is written as its captions.
  EXPECT_EQ(cellAt(s, 6, 3)[QStringLiteral("format")].toString(), QStringLiteral("@"));

  a.ds.First();
  for (int r = 3; r <= 5; ++r, a.ds.Next()) {
    for (int c : {0, 1, 3}) {
      // Rate is compared within half of its third decimal: 1234.5678 is stored whole while the
      // grid shows 1234.568, a difference of 0.0002. The currency columns must match almost
      // exactly.
      TZfdColumn* col = g->ZfdColumns(c);
      // Floats keep their digits; the format shows the grid's decimals.
      const double within = c == 3 ? 0.0005 : 1e-9;
      const QJsonObject cell = cellAt(s, c + 2, r);
      // A null has to give an empty cell and not a 0; shownNumber could not tell the two apart.
      if (col->Field()->IsNull()) {
        EXPECT_TRUE(cell[QStringLiteral("value")].isNull()) << r << " " << c;
        continue;
      }
      EXPECT_EQ(cell[QStringLiteral("type")].toString(), QStringLiteral("n")) << r << " " << c;
      EXPECT_NEAR(cell[QStringLiteral("value")].toDouble(), shownNumber(col->DisplayText()), within)
          << r << " " << c << " " << col->DisplayText().toStdString();
    }
    for (int c : {2, 4}) {
      const QString shown = unmarked(g->ZfdColumns(c)->DisplayText());
      const QJsonValue v = cellAt(s, c + 2, r)[QStringLiteral("value")];
      // An empty grid text is let through without looking at the cell, so a blank may be stored in
      // whatever way the writer chooses.
      EXPECT_EQ(shown.isEmpty() ? QString() : v.toString(), shown) << r << " " << c;
    }
  }
  // An amount and a quantity are written as stored and shown.
  EXPECT_DOUBLE_EQ(cellAt(s, 2, 3)[QStringLiteral("value")].toDouble(), 12.5);
  EXPECT_DOUBLE_EQ(cellAt(s, 3, 3)[QStringLiteral("value")].toDouble(), 12.5);
  EXPECT_DOUBLE_EQ(cellAt(s, 2, 5)[QStringLiteral("value")].toDouble(), -12345.6789);
  EXPECT_EQ(cellAt(s, 6, 3)[QStringLiteral("value")].toString(), QStringLiteral("نقد"));
  // Two footer lines, split at the carriage return.
  EXPECT_EQ(cellAt(s, 2, 6)[QStringLiteral("value")].toString(), QStringLiteral("جمع"));
  EXPECT_EQ(cellAt(s, 2, 7)[QStringLiteral("value")].toString(), QStringLiteral("۱۲۳"));
  // Titles in row 2, three records in rows 3 to 5 and the two footer lines in rows 6 and 7.
  EXPECT_EQ(s[QStringLiteral("max_row")].toInt(), 7);
}

TEST(GridToExcelAmounts, AnEmptyDatasetWritesTitlesAndFooterWithoutAProgressWindow) {
  NEED_OPENPYXL();
  AmountsGrid a;
  a.ds.EmptyDataSet();
  OpenedSheets opened;
  bool waited = false;
  QTimer probe;
  // With an interval of 0 the timer fires whenever events are processed, so a wait window that
  // shows itself and handles events during the export would be noticed.
  QObject::connect(&probe, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (dynamic_cast<TWaitForm*>(w) && w->isVisible()) waited = true;
  });
  probe.start(0);
  TGridToExcel x(nullptr, a.grid);
  x.Export();
  EXPECT_FALSE(waited);
  // value(0) gives an empty name when nothing was opened, where indexing would go out of range;
  // reading the workbook then reports the failure.
  const QJsonObject s = firstSheet(opened.files.value(0));
  // With no records the footer comes right after the titles, in row 3.
  EXPECT_EQ(s[QStringLiteral("max_row")].toInt(), 3);
  EXPECT_EQ(cellAt(s, 2, 2)[QStringLiteral("value")].toString(), a.grid->ZfdColumns(0)->Title()->Caption());
}

TEST(GridToExcelNames, SheetNamesAndNumberFormats) {
  // Brackets, slashes, asterisks, colons and question marks are dropped and enclosing apostrophes
  // stripped. The last caption has 34 characters and is cut to 31, the longest sheet name Excel
  // accepts. A caption of forbidden characters alone gives an empty name.
  const struct {
    const char* caption;
    const char* name;
  } names[] = {{"گزارش [1/2]", "گزارش 12"}, {"a*b:c?d\\e", "abcde"}, {"[]", ""}, {"'quoted'", "quoted"},
               {"0123456789012345678901234567890123", "0123456789012345678901234567890"}};
  for (const auto& n : names) EXPECT_EQ(ExcelSheetName(QString::fromUtf8(n.caption)), QString::fromUtf8(n.name));
  // Omitting zeros keeps the first decimal and makes the others optional: three decimals give
  // "0.0##", while a single one stays "0.0". With no decimals there is no point at all.
  const struct {
    int decimals;
    bool comma, omit;
    const char* format;
  } formats[] = {{0, false, false, "0"},      {0, true, false, "#,##0"},  {2, true, false, "#,##0.00"},
                 {3, false, true, "0.0##"},   {1, true, true, "#,##0.0"}, {4, false, false, "0.0000"}};
  for (const auto& f : formats)
    EXPECT_EQ(ExcelNumberFormat(f.decimals, f.comma, f.omit), QString::fromLatin1(f.format)) << f.format;
}

}  // namespace
