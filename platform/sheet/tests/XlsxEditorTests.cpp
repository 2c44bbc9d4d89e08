/*
 * Tests TXlsxEditor on real files: openpyxl prepares a workbook, the editor opens, changes and
 * saves it, and the result is read back as JSON through the sheettest helpers, so the editor is
 * not judged by its own reading alone. Archive entries are compared as well, to see which parts a
 * save left as they were. Other tests cover what the editor must refuse, and that a refused row
 * leaves the file unchanged.
 */
#include "platform/sheet/XlsxEditor.h"

#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/TestEnv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// The prepared workbook: sheet "Data" with the tables "Sales" (A1:C2, a
// comment on two header cells, a date format on its first data cell, a note
// in E5 beside it) and "SalesDet2" (G1:H3, two rows); sheet "Other" with a
// value, a style and a table-less range; styles and shared strings of their own.
const char kMakeBook[] = R"PY(
import sys
from openpyxl.comments import Comment
from openpyxl.styles import Font, PatternFill
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Data"
ws.append(["XKEY", "Name", "Amount"])
ws["B1"].comment = Comment("DF=yyyy-mm-dd\nLD=1", "author")
ws["C1"].comment = Comment("Author:\nSV=#,##0", "author")
ws["A2"].number_format = "0.0"
ws["C2"].number_format = "#,##0.00"
ws["E5"] = "note beside"
ws.add_table(Table(displayName="Sales", ref="A1:C2"))
ws["G1"], ws["H1"] = "XMKEY", "Qty"
ws["G2"], ws["H2"] = 1, 5
ws["G3"], ws["H3"] = 1, 6
ws.add_table(Table(displayName="SalesDet2", ref="G1:H3"))
other = wb.create_sheet("Other")
other["A1"] = "kept"
other["A1"].font = Font(bold=True, color="FF0000")
other["B2"] = 3.5
other["B2"].fill = PatternFill("solid", fgColor="FFFF00")
wb.save(sys.argv[1])
)PY";

// The size and CRC of every entry, to see which parts changed.
const char kEntries[] = R"PY(
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps({i.filename: [i.file_size, i.CRC] for i in z.infolist()}))
)PY";

// Rewrites one entry of a workbook with the text in argv[3].
const char kReplaceEntry[] = R"PY(
import sys, zipfile
src, name, text = sys.argv[1], sys.argv[2], sys.argv[3]
with zipfile.ZipFile(src) as z:
    items = [(i, z.read(i.filename)) for i in z.infolist()]
with zipfile.ZipFile(src, "w", zipfile.ZIP_DEFLATED) as z:
    for i, data in items:
        z.writestr(i.filename, text.encode() if i.filename == name else data)
)PY";

// Gives each test a freshly written workbook at path, so a test may change or save over it without
// regard to the others. The static helpers pick sheets and cells out of the JSON that
// sheettest::ReadWorkbook returns.
class XlsxEditorTest : public ::testing::Test {
 protected:
  // The script prints nothing when it works, so any text that comes back fails the set-up. It uses
  // the name openpyxl without importing it and counts on RunPython for that.
  void SetUp() override {
    if (!sheettest::OpenpyxlReady()) return;
    path = testkit::tempDir() + QStringLiteral("/prepared.xlsx");
    ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kMakeBook), {path}), QString());
  }
  // Maps each entry name to its size and CRC. Both describe the uncompressed data, so equal pairs
  // mean equal content, however the entry was compressed. Output that is not JSON gives an empty
  // object.
  QJsonObject entries(const QString& file) {
    return QJsonDocument::fromJson(sheettest::RunPython(QString::fromUtf8(kEntries), {file}).toUtf8()).object();
  }
  static QJsonObject sheet(const QJsonObject& book, int i) {
    return book[QStringLiteral("sheets")].toArray()[i].toObject();
  }
  // A cell that is not in the sheet comes back as an empty object, whose value reads as 0 or as an
  // empty text. Tests that expect a cell to be absent therefore ask the "cells" object with
  // contains instead.
  static QJsonObject cell(const QJsonObject& sheet, const char* name) {
    return sheet[QStringLiteral("cells")].toObject()[QString::fromLatin1(name)].toObject();
  }
  // The whole file, for comparing before and after; empty when it cannot be opened.
  QByteArray fileBytes() {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString path;
};

// Stands first in each test, before path is used: without openpyxl SetUp returns early and path
// stays empty.
#define NEED_OPENPYXL() VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl")

TEST_F(XlsxEditorTest, ListsTablesWithTheirColumnsHeaderCommentsAndRows) {
  NEED_OPENPYXL();
  TXlsxEditor book;
  book.Open(path);
  ASSERT_EQ(book.Tables().size(), 2u);
  // The table is called "Sales", so this also checks that case does not matter.
  TXlsxTable* sales = book.FindTable(QStringLiteral("sales"));
  ASSERT_NE(sales, nullptr);
  EXPECT_EQ(sales->SheetName(), QStringLiteral("Data"));
  EXPECT_EQ(sales->ColumnCount(), 3);
  EXPECT_EQ(sales->ColumnName(0), QStringLiteral("XKEY"));
  EXPECT_EQ(sales->ColumnName(2), QStringLiteral("Amount"));
  EXPECT_EQ(sales->HeaderComment(0), QString());
  EXPECT_EQ(sales->HeaderComment(1), QStringLiteral("DF=yyyy-mm-dd\nLD=1"));
  // The comment's text is expected whole, its "Author:" line included.
  EXPECT_EQ(sales->HeaderComment(2), QStringLiteral("Author:\nSV=#,##0"));
  // The range A1:C2 does contain row 2, but its cells carry number formats and no values.
  EXPECT_EQ(sales->RowCount(), 0);  // one empty row is no data
  TXlsxTable* det = book.FindTable(QStringLiteral("SalesDet2"));
  ASSERT_NE(det, nullptr);
  // G1:H3 less the header row leaves rows 2 and 3.
  EXPECT_EQ(det->RowCount(), 2);
  EXPECT_EQ(SheetRangeName(det->Range()), QStringLiteral("G1:H3"));
  EXPECT_EQ(book.FindTable(QStringLiteral("Missing")), nullptr);
}

TEST_F(XlsxEditorTest, ReplacesTheRowsAndKeepsEveryPartItDidNotTouch) {
  NEED_OPENPYXL();
  const QJsonObject before = entries(path);
  {
    TXlsxEditor book;
    book.Open(path);
    TXlsxTable* sales = book.FindTable(QStringLiteral("Sales"));
    sales->ClearRows();
    // The two spaces at the end of the text must survive, which XML readers do not promise unless
    // the text is marked to keep them.
    sales->AddRow({1, QStringLiteral("واحد  "), 1250.5});
    sales->AddRow({2, QVariant(), -3});
    // These characters are markup in XML and have to be escaped to come back as text.
    sales->AddRow({3, QStringLiteral("<&>"), QVariant(true)});
    TXlsxTable* det = book.FindTable(QStringLiteral("SalesDet2"));
    det->ClearRows();
    det->AddRow({2, 7.25});
    book.Save();
  }
  const QJsonObject after = entries(path);
  // Nothing was changed in the styles, in sheet "Other" or in the workbook part, so their size and
  // CRC must be the same as before the save.
  for (const QString& part : {QStringLiteral("xl/styles.xml"), QStringLiteral("xl/worksheets/sheet2.xml"),
                              QStringLiteral("xl/workbook.xml")})
    EXPECT_EQ(after[part], before[part]) << part.toStdString();
  // Guards the loop above as well: if both maps had come back empty, the missing values would
  // compare equal there, but this line would fail.
  EXPECT_NE(after[QStringLiteral("xl/worksheets/sheet1.xml")], before[QStringLiteral("xl/worksheets/sheet1.xml")]);

  const QJsonObject book = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonObject data = sheet(book, 0);
  const QJsonArray tables = data[QStringLiteral("tables")].toArray();
  // The header in row 1 and three new rows reach row 4. The detail table shrinks instead, from two
  // rows to one, and ends in row 2.
  EXPECT_EQ(tables[0].toObject()[QStringLiteral("ref")].toString(), QStringLiteral("A1:C4"));
  EXPECT_EQ(tables[1].toObject()[QStringLiteral("ref")].toString(), QStringLiteral("G1:H2"));
  EXPECT_DOUBLE_EQ(cell(data, "A2")[QStringLiteral("value")].toDouble(), 1);
  EXPECT_EQ(cell(data, "B2")[QStringLiteral("value")].toString(), QStringLiteral("واحد  "));
  EXPECT_DOUBLE_EQ(cell(data, "C2")[QStringLiteral("value")].toDouble(), 1250.5);
  EXPECT_EQ(cell(data, "C2")[QStringLiteral("type")].toString(), QStringLiteral("n"));
  // New cells take the style of their column's first data cell.
  EXPECT_EQ(cell(data, "C3")[QStringLiteral("format")].toString(), QStringLiteral("#,##0.00"));
  EXPECT_EQ(cell(data, "A4")[QStringLiteral("format")].toString(), QStringLiteral("0.0"));
  // The second row had null for this column, and the column's first data cell was given no format,
  // so no cell is expected at all.
  EXPECT_FALSE(data[QStringLiteral("cells")].toObject().contains(QStringLiteral("B3")));
  EXPECT_EQ(cell(data, "B4")[QStringLiteral("value")].toString(), QStringLiteral("<&>"));
  EXPECT_EQ(cell(data, "C4")[QStringLiteral("type")].toString(), QStringLiteral("b"));
  EXPECT_EQ(cell(data, "E5")[QStringLiteral("value")].toString(), QStringLiteral("note beside"));
  EXPECT_DOUBLE_EQ(cell(data, "H2")[QStringLiteral("value")].toDouble(), 7.25);
  // The detail table's second row went with the clearing.
  EXPECT_FALSE(data[QStringLiteral("cells")].toObject().contains(QStringLiteral("H3")));
  const QJsonObject other = sheet(book, 1);
  EXPECT_EQ(cell(other, "A1")[QStringLiteral("value")].toString(), QStringLiteral("kept"));
  EXPECT_TRUE(cell(other, "A1")[QStringLiteral("font")].toObject()[QStringLiteral("bold")].toBool());
  EXPECT_EQ(cell(other, "B2")[QStringLiteral("fill")].toString(), QStringLiteral("FFFF00"));

  // Opened again, the tables tell what was written.
  TXlsxEditor again;
  // A new editor has to count the rows from the saved file, not from what the first one remembers.
  again.Open(path);
  EXPECT_EQ(again.FindTable(QStringLiteral("Sales"))->RowCount(), 3);
  EXPECT_EQ(again.FindTable(QStringLiteral("SalesDet2"))->RowCount(), 1);
}

// Rows of two tables side by side are merged into the same sheet rows, in
// column order, around a cell beside them; a later save goes on from the
// file the first one wrote.
TEST_F(XlsxEditorTest, TablesSideBySideShareRowsAndASecondSaveGoesOn) {
  NEED_OPENPYXL();
  {
    TXlsxEditor book;
    book.Open(path);
    TXlsxTable* sales = book.FindTable(QStringLiteral("Sales"));
    sales->ClearRows();
    // Five rows fill sheet rows 2 to 6 and so pass row 5, where E5 holds the note; the last
    // amount, 5 * 10, lands in C6.
    for (int i = 1; i <= 5; ++i) sales->AddRow({i, QStringLiteral("r%1").arg(i), i * 10});
    TXlsxTable* det = book.FindTable(QStringLiteral("SalesDet2"));
    // Without ClearRows the stored rows 2 and 3 stay and the new ones become rows 4 and 5, which
    // is why the range below ends at H5.
    det->AddRow({3, 7});  // after its two stored rows
    det->AddRow({4, QVariant()});
    book.Save();
    // The same table object is used after a save, without opening the file again. The sixth row
    // must follow the five already saved, in row 7.
    sales->AddRow({6, QStringLiteral("r6"), 60});
    book.Save();
    EXPECT_EQ(sales->RowCount(), 6);
  }
  const QJsonObject data = sheet(sheettest::ReadWorkbook(path), 0);
  const QJsonArray tables = data[QStringLiteral("tables")].toArray();
  EXPECT_EQ(tables[0].toObject()[QStringLiteral("ref")].toString(), QStringLiteral("A1:C7"));
  EXPECT_EQ(tables[1].toObject()[QStringLiteral("ref")].toString(), QStringLiteral("G1:H5"));
  struct Case {
    const char* cell;
    QVariant value;
  } cases[] = {{"A2", 1}, {"B2", "r1"}, {"C6", 50}, {"B7", "r6"}, {"C7", 60}, {"E5", "note beside"},
               {"G2", 1}, {"H3", 6},    {"G4", 3},  {"H4", 7},    {"G5", 4}};
  // Integers are compared as doubles because JSON numbers are read that way. No case expects 0 or
  // an empty text, so a missing cell cannot pass for a match.
  for (const Case& c : cases) {
    const QJsonValue v = cell(data, c.cell)[QStringLiteral("value")];
    if (c.value.typeId() == QMetaType::Int)
      EXPECT_DOUBLE_EQ(v.toDouble(), c.value.toInt()) << c.cell;
    else
      EXPECT_EQ(v.toString(), c.value.toString()) << c.cell;
  }
  EXPECT_FALSE(data[QStringLiteral("cells")].toObject().contains(QStringLiteral("H5")));
  // The new amounts keep their column's format.
  EXPECT_EQ(cell(data, "C7")[QStringLiteral("format")].toString(), QStringLiteral("#,##0.00"));
  TXlsxEditor again;
  again.Open(path);
  EXPECT_EQ(again.FindTable(QStringLiteral("Sales"))->RowCount(), 6);
  EXPECT_EQ(again.FindTable(QStringLiteral("SalesDet2"))->RowCount(), 4);
}

TEST_F(XlsxEditorTest, EmptiedTableKeepsOneEmptyRow) {
  NEED_OPENPYXL();
  TXlsxEditor book;
  book.Open(path);
  // Cleared with no row added: the range shrinks to the header and the one empty row a table must
  // keep, G1:H2, and a new editor must count that row as no data.
  book.FindTable(QStringLiteral("SalesDet2"))->ClearRows();
  const QString copy = testkit::tempDir() + QStringLiteral("/copy.xlsx");
  book.SaveAs(copy);
  const QJsonObject data = sheet(sheettest::ReadWorkbook(copy), 0);
  EXPECT_EQ(data[QStringLiteral("tables")].toArray()[1].toObject()[QStringLiteral("ref")].toString(),
            QStringLiteral("G1:H2"));
  EXPECT_FALSE(data[QStringLiteral("cells")].toObject().contains(QStringLiteral("G2")));
  TXlsxEditor again;
  again.Open(copy);
  EXPECT_EQ(again.FindTable(QStringLiteral("SalesDet2"))->RowCount(), 0);
}

// Both refusals have to come from AddRow itself, before any Save. The errors are caught by hand
// rather than with EXPECT_THROW because the message must name what is in the way.
TEST_F(XlsxEditorTest, RefusesToGrowOverFilledCellsOrAnotherTableAndLeavesTheFile) {
  NEED_OPENPYXL();
  // A value below the table, then a second table below the first.
  ASSERT_EQ(sheettest::RunPython(QStringLiteral("import sys\nwb = openpyxl.load_workbook(sys.argv[1])\n"
                                                "wb['Data']['B4'] = 'in the way'\n"
                                                "from openpyxl.worksheet.table import Table\n"
                                                "wb['Data']['G5'] = 'K'\n"
                                                "wb['Data'].add_table(Table(displayName='Below', ref='G5:G6'))\n"
                                                "wb.save(sys.argv[1])\n"),
                                 {path}),
            QString());
  const QByteArray original = fileBytes();
  TXlsxEditor book;
  book.Open(path);
  TXlsxTable* sales = book.FindTable(QStringLiteral("Sales"));
  sales->ClearRows();
  // One value for three columns is allowed; the missing ones are empty cells. These two rows take
  // sheet rows 2 and 3, so the next would need row 4, where B4 is filled.
  sales->AddRow({1});
  sales->AddRow({2});
  try {
    sales->AddRow({3});
    FAIL() << "grew over B4";
  } catch (const ESheetError& e) {
    EXPECT_TRUE(e.Message.contains(QStringLiteral("B4"))) << e.Message.toStdString();
  }
  EXPECT_EQ(fileBytes(), original);

  TXlsxEditor second;
  second.Open(path);
  TXlsxTable* det = second.FindTable(QStringLiteral("SalesDet2"));
  det->ClearRows();
  // The refused row must not use up a place. Three more rows still fit in rows 2 to 4 afterwards;
  // had this one taken row 2, the third of them would run into row 5.
  EXPECT_THROW(det->AddRow({1, 2, 3}), ESheetError);  // more values than columns
  for (int i = 0; i < 3; ++i) det->AddRow({i, i});
  try {
    // This row would need row 5, where G5 is both a filled cell and the header of the other table.
    // The message must give the table's name.
    det->AddRow({4, 4});
    FAIL() << "grew over the table Below";
  } catch (const ESheetError& e) {
    EXPECT_TRUE(e.Message.contains(QStringLiteral("Below"))) << e.Message.toStdString();
  }
  EXPECT_EQ(fileBytes(), original);
}

TEST_F(XlsxEditorTest, RefusesFilesBeyondTheLimitsOrNotWorkbooks) {
  NEED_OPENPYXL();
  // Returns the message of the ESheetError that Open raised, or an empty text when the file
  // opened. An exception of another type is not caught here and fails the test.
  const auto refused = [](const QString& file, const TXlsxLimits& limits) {
    TXlsxEditor book(limits);
    try {
      book.Open(file);
    } catch (const ESheetError& e) {
      return e.Message;
    }
    return QString();
  };
  TXlsxLimits few;
  // The two sheets and the two table parts already make four entries.
  few.MaxEntries = 3;
  EXPECT_FALSE(refused(path, few).isEmpty());
  TXlsxLimits small;
  small.MaxEntrySize = 200;
  EXPECT_FALSE(refused(path, small).isEmpty());
  TXlsxLimits shallow;
  // A sheet nests worksheet, sheetData and row, which is three levels before the first cell.
  shallow.MaxDepth = 2;
  EXPECT_FALSE(refused(path, shallow).isEmpty());
  // The same file opens with the default limits, so the refusals above come from the lowered ones.
  EXPECT_TRUE(refused(path, {}).isEmpty());

  // A table part that declares an entity is refused, not expanded.
  const QString evil = testkit::tempDir() + QStringLiteral("/evil.xlsx");
  QFile::copy(path, evil);
  ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kReplaceEntry),
                                 {evil, QStringLiteral("xl/tables/table1.xml"),
                                  QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE t [<!ENTITY x SYSTEM "
                                                 "\"file:///etc/passwd\">]><table displayName=\"&x;\" "
                                                 "ref=\"A1:C2\"><tableColumns/></table>")}),
            QString());
  // The message must name the replaced part, which shows that this part was refused and not the
  // archive as a whole. The default limits apply, so none of the lowered ones is at work.
  EXPECT_TRUE(refused(evil, {}).contains(QStringLiteral("xl/tables/table1.xml")));

  const QString text = testkit::tempDir() + QStringLiteral("/plain.xlsx");
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a zip archive");
  // Closed first so that the bytes are on disk when the editor opens the file.
  f.close();
  EXPECT_FALSE(refused(text, {}).isEmpty());
  EXPECT_FALSE(refused(testkit::tempDir() + QStringLiteral("/missing.xlsx"), {}).isEmpty());
}

TEST_F(XlsxEditorTest, ATableWithATotalsRowIsReadButNotFilled) {
  NEED_OPENPYXL();
  ASSERT_EQ(sheettest::RunPython(QStringLiteral("import sys\nwb = openpyxl.load_workbook(sys.argv[1])\n"
                                                "t = wb['Data'].tables['SalesDet2']\n"
                                                "t.totalsRowCount = 1\n"
                                                "wb.save(sys.argv[1])\n"),
                                 {path}),
            QString());
  TXlsxEditor book;
  book.Open(path);
  TXlsxTable* det = book.FindTable(QStringLiteral("SalesDet2"));
  ASSERT_NE(det, nullptr);
  // G1:H3 has its header in row 1 and now its totals in row 3, so row 2 is the one data row.
  EXPECT_EQ(det->RowCount(), 1);  // rows 2 and 3, the last one the totals
  // Both calls must refuse at once, not first at Save.
  EXPECT_THROW(det->ClearRows(), ESheetError);
  EXPECT_THROW(det->AddRow({1, 2}), ESheetError);
}

// The script turns C2 into a formula and adds a chain whose single entry points at C2. The chain
// needs its part, a content type and a relationship from the workbook, so three places in the
// archive are changed.
TEST_F(XlsxEditorTest, FormulasClearedFromATableTakeTheCalculationChainWithThem) {
  NEED_OPENPYXL();
  // openpyxl writes no calculation chain: one is added by hand.
  ASSERT_EQ(sheettest::RunPython(QStringLiteral(R"PY(
import sys, zipfile
wb = openpyxl.load_workbook(sys.argv[1])
wb['Data']['C2'] = '=A2*2'
wb.save(sys.argv[1])
with zipfile.ZipFile(sys.argv[1]) as z:
    items = [(i.filename, z.read(i.filename)) for i in z.infolist()]
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    for name, data in items:
        if name == '[Content_Types].xml':
            data = data.replace(b'</Types>', b'<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/></Types>')
        if name == 'xl/_rels/workbook.xml.rels':
            data = data.replace(b'</Relationships>', b'<Relationship Id="rIdC" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain" Target="calcChain.xml"/></Relationships>')
        z.writestr(name, data)
    z.writestr('xl/calcChain.xml', '<?xml version="1.0"?><calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><c r="C2" i="1"/></calcChain>')
)PY"),
                                 {path}),
            QString());
  // Makes sure the chain is there to begin with; otherwise its absence after the save would prove
  // nothing.
  ASSERT_TRUE(entries(path).contains(QStringLiteral("xl/calcChain.xml")));
  TXlsxEditor book;
  book.Open(path);
  TXlsxTable* sales = book.FindTable(QStringLiteral("Sales"));
  // The formula in C2 makes row 2 count as data, while the prepared workbook has no row there.
  EXPECT_EQ(sales->RowCount(), 1);
  sales->ClearRows();
  sales->AddRow({1, QStringLiteral("=A2*2"), 2});
  book.Save();
  // The formula was cleared with the row, so the chain's entry for C2 no longer has a formula to
  // point at and the part must be gone.
  EXPECT_FALSE(entries(path).contains(QStringLiteral("xl/calcChain.xml")));
  const QJsonObject data = sheet(sheettest::ReadWorkbook(path), 0);
  // A text that looks like a formula stays a text.
  EXPECT_EQ(cell(data, "B2")[QStringLiteral("value")].toString(), QStringLiteral("=A2*2"));
  EXPECT_EQ(cell(data, "B2")[QStringLiteral("type")].toString(), QStringLiteral("s"));
  EXPECT_DOUBLE_EQ(cell(data, "C2")[QStringLiteral("value")].toDouble(), 2);
}

}  // namespace
