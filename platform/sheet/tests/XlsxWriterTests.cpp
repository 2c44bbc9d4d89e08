/*
 * Checks the conversion between cell names and numbers, and the workbook writer. The name tests
 * run tables of cases that include both edges of the sheet. One writer test fills a workbook,
 * closes it and has openpyxl load the file, so the writer is not judged by its own idea of the
 * format; the other covers refused input and a path that cannot be written. The two halves count
 * differently: names use 1-based numbers, while the writer takes a 0-based row, then column, so
 * WriteNumber(2, 1, ...) lands in B3.
 */
#include "platform/sheet/SheetCellRef.h"
#include "platform/sheet/XlsxWriter.h"

#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/TestEnv.h"

#include <QFile>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Letters act as digits from 1 to 26 with no zero: 27 is 1*26 + 1, so AA, and 703 is 1*676 + 1*26
// + 1, so AAA. Columns run from 1 to 16384; 0 and 16385, just outside, give an empty name.
TEST(SheetCellRef, ColumnNamesCountWithoutAZeroDigit) {
  const struct {
    int col;
    const char* name;
  } cases[] = {{1, "A"},     {26, "Z"},     {27, "AA"},     {31, "AE"},    {52, "AZ"}, {53, "BA"},
               {702, "ZZ"},  {703, "AAA"},  {16384, "XFD"}, {0, ""},       {16385, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(SheetColumnName(c.col), QString::fromLatin1(c.name)) << c.col;
    int col = 0, row = 0;
    // An out-of-range column has no name to parse back; adding the row would leave just "7".
    if (*c.name) {
      ASSERT_TRUE(ParseSheetCell(QString::fromLatin1(c.name) + QStringLiteral("7"), col, row)) << c.name;
      EXPECT_EQ(col, c.col);
      EXPECT_EQ(row, 7);
    }
  }
}

// A range is first column, first row, last column, last row, so B2:D10 is {2, 2, 4, 10}. Swapped
// corners are put in order, dollar signs and lower case are accepted, and a single cell is a range
// whose corners coincide. XFD1048576 is the last cell, so XFE1 and A1048577 each miss by one.
TEST(SheetCellRef, ParsesCellsAndRangesWithinTheSheet) {
  const struct {
    const char* text;
    bool ok;
    TSheetRange range;
  } cases[] = {
      {"B2:D10", true, {2, 2, 4, 10}},  {"$B$2:$D$10", true, {2, 2, 4, 10}}, {"D10:B2", true, {2, 2, 4, 10}},
      {"c3", true, {3, 3, 3, 3}},       {"XFD1048576", true, {16384, 1048576, 16384, 1048576}},
      {"XFE1", false, {}},              {"A0", false, {}},                 {"A1048577", false, {}},
      {"1A", false, {}},                {"A1:", false, {}},                {"AAAA1", false, {}},
      {"A1B", false, {}},               {"", false, {}},
  };
  for (const auto& c : cases) {
    TSheetRange r;
    EXPECT_EQ(ParseSheetRange(QString::fromLatin1(c.text), r), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(r, c.range) << c.text;
      EXPECT_EQ(SheetRangeName(r), SheetRangeName(c.range));
    }
  }
}

class XlsxWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { path = testkit::tempDir() + QStringLiteral("/w.xlsx"); }
  QString path;
};

TEST_F(XlsxWriterTest, WritesTypedCellsWithTheirFormatsAsAnotherProgramReadsThem) {
  // Without openpyxl, ReadWorkbook returns an empty object, which has no "error" key either, so
  // the checks below would fail without naming the cause.
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  {
    TXlsxWriter w(path);
    w.SetAuthor(QStringLiteral("Orva VQ"));
    w.AddSheet(QStringLiteral("گزارش 12"));
    w.SetRightToLeft(true);
    TSheetFormat base;
    base.Background = 0xFFFFFF;
    w.SetColumns(0, 3, 8.43, w.Format(base));
    // Column B already got 8.43 from the call above; the later call has to win, since the width
    // read back is the one made from 20.
    w.SetColumns(1, 1, 20);
    TSheetFormat amount;
    amount.NumberFormat = QStringLiteral("#,##0.00");
    amount.ThinBorder = true;
    // The four flags are bold, italic, underline and strike, in that order, as the checks on B2
    // and C2 show.
    amount.Font = TSheetFont{QStringLiteral("DejaVu Sans"), 9, 0x000000, true, false, true, false};
    TSheetFormat text;
    text.HAlign = TSheetHAlign::Right;
    text.ReadingOrder = TSheetReadingOrder::RightToLeft;
    text.Background = 0x00FF80;
    text.Font = TSheetFont{QString(), 0, 0xC00000, false, true, false, true};
    // Equal formats are one format.
    EXPECT_EQ(w.Format(amount), w.Format(TSheetFormat(amount)));
    EXPECT_NE(w.Format(amount), w.Format(text));
    w.WriteNumber(1, 1, 1250.5, w.Format(amount));
    w.WriteString(1, 2, QStringLiteral("واحد"), w.Format(text));
    // The reader leaves out cells with neither a value nor a solid fill, so D2 is reported only
    // because this format has a background.
    w.WriteBlank(1, 3, w.Format(text));
    w.WriteNumber(2, 1, -3);
    EXPECT_FALSE(QFile::exists(path));  // nothing before Close
    w.Close();
  }
  const QJsonObject book = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  EXPECT_EQ(book[QStringLiteral("creator")].toString(), QStringLiteral("Orva VQ"));
  const QJsonObject sheet = book[QStringLiteral("sheets")].toArray()[0].toObject();
  EXPECT_EQ(sheet[QStringLiteral("title")].toString(), QStringLiteral("گزارش 12"));
  EXPECT_TRUE(sheet[QStringLiteral("rtl")].toBool());
  // The file keeps the width with the cell padding added (20 characters
  // are stored as 20.71).
  EXPECT_NEAR(sheet[QStringLiteral("widths")].toObject()[QStringLiteral("B")].toDouble(), 20.71, 0.01);
  const QJsonObject cells = sheet[QStringLiteral("cells")].toObject();
  const QJsonObject b2 = cells[QStringLiteral("B2")].toObject();
  EXPECT_DOUBLE_EQ(b2[QStringLiteral("value")].toDouble(), 1250.5);
  EXPECT_EQ(b2[QStringLiteral("type")].toString(), QStringLiteral("n"));
  EXPECT_EQ(b2[QStringLiteral("format")].toString(), QStringLiteral("#,##0.00"));
  EXPECT_EQ(b2[QStringLiteral("border")].toString(), QStringLiteral("thin"));
  const QJsonObject font = b2[QStringLiteral("font")].toObject();
  EXPECT_EQ(font[QStringLiteral("name")].toString(), QStringLiteral("DejaVu Sans"));
  EXPECT_DOUBLE_EQ(font[QStringLiteral("size")].toDouble(), 9);
  EXPECT_TRUE(font[QStringLiteral("bold")].toBool());
  EXPECT_EQ(font[QStringLiteral("underline")].toString(), QStringLiteral("single"));
  // Black is a colour of its own, not "no colour".
  EXPECT_EQ(font[QStringLiteral("color")].toString(), QStringLiteral("000000"));
  const QJsonObject c2 = cells[QStringLiteral("C2")].toObject();
  EXPECT_EQ(c2[QStringLiteral("value")].toString(), QStringLiteral("واحد"));
  EXPECT_EQ(c2[QStringLiteral("halign")].toString(), QStringLiteral("right"));
  EXPECT_EQ(c2[QStringLiteral("reading_order")].toInt(), 2);
  EXPECT_EQ(c2[QStringLiteral("fill")].toString(), QStringLiteral("00FF80"));
  EXPECT_TRUE(c2[QStringLiteral("font")].toObject()[QStringLiteral("italic")].toBool());
  EXPECT_TRUE(c2[QStringLiteral("font")].toObject()[QStringLiteral("strike")].toBool());
  EXPECT_EQ(c2[QStringLiteral("font")].toObject()[QStringLiteral("color")].toString(), QStringLiteral("C00000"));
  EXPECT_EQ(cells[QStringLiteral("D2")].toObject()[QStringLiteral("fill")].toString(), QStringLiteral("00FF80"));
  EXPECT_TRUE(cells[QStringLiteral("D2")].toObject()[QStringLiteral("value")].isNull());
  EXPECT_DOUBLE_EQ(cells[QStringLiteral("B3")].toObject()[QStringLiteral("value")].toDouble(), -3);
}

TEST_F(XlsxWriterTest, RefusesWhatTheFileCannotHoldAndReportsAFileItCannotWrite) {
  {
    TXlsxWriter w(path);
    EXPECT_THROW(w.AddSheet(QStringLiteral("a[1]")), ESheetError);
    EXPECT_THROW(w.AddSheet(QString(32, QLatin1Char('x'))), ESheetError);
    // No sheet yet: nothing to write into.
    EXPECT_THROW(w.WriteNumber(0, 0, 1), ESheetError);
    // An empty name is accepted, unlike the two above. With a sheet in place, the next throw can
    // only come from the length of the text.
    w.AddSheet(QString());
    EXPECT_THROW(w.WriteString(0, 0, QString(40000, QLatin1Char('x'))), ESheetError);
  }
  EXPECT_FALSE(QFile::exists(path));  // an unfinished writer leaves no file
  // The missing folder must go unnoticed until Close: an exception from the constructor, AddSheet
  // or WriteNumber would escape the try block and fail the test.
  TXlsxWriter w(testkit::tempDir() + QStringLiteral("/no/such/folder/w.xlsx"));
  w.AddSheet(QStringLiteral("s"));
  w.WriteNumber(0, 0, 1);
  try {
    w.Close();
    FAIL() << "a file in a missing folder was written";
  } catch (const ESheetError& e) {
    EXPECT_TRUE(e.Message.contains(QStringLiteral("w.xlsx"))) << e.Message.toStdString();
  }
}

}  // namespace
