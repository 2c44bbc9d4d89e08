// A master-detail print template (vouchers and their lines) writing its
// report data into a workbook openpyxl prepared, on both backends and both
// roads: tables "Sales", "SalesDet2" and "SalesP" found by name, columns by
// name with their header comments' options, amounts as the screens show
// them, a stop that keeps what was written, a refused master without its
// details.
#include "CDSFrameFixture.h"
#include "ModalSteps.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/DateTime.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

namespace {

// The workbook the user prepared: each table on a sheet of its own, header
// comments with options, a text format on the master's first data cell.
const char kPrepared[] = R"PY(
import sys
from openpyxl.comments import Comment
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
arts = wb.active
arts.title = "Arts"
arts.append(["XKEY", "XMKEY", "art_Num", "art_Date", "art_Desc", "Missing"])
arts["D1"].comment = Comment("Author:\nDF=yyyy-mm-dd\nLD=1", "a")
arts.add_table(Table(displayName="Sales", ref="A1:F2"))
lines = wb.create_sheet("Lines")
lines.append(["xkey", "XMKEY", "tr_Deb", "tr_UnitAmount", "tr_Desc", "tr_DueDate", "tr_CheckMarks"])
lines["G1"].comment = Comment("SV=#,##0.00", "a")
lines.add_table(Table(displayName="salesdet2", ref="A1:G2"))
params = wb.create_sheet("Params")
params.append(["ID", "Desc", "Value"])
params["C1"].comment = Comment("DF=yyyy/mm/dd\nLD=1", "a")
params.append([1, "old", "row"])
params.add_table(Table(displayName="SalesP", ref="A1:C2"))
other = wb.create_sheet("Other")
other.append(["Other", "x"])
other.add_table(Table(displayName="Other", ref="A1:B2"))
wb.save(sys.argv[1])
)PY";

// Titles are compared exactly. A title that is not in the workbook gives an empty object, so the
// caller sees missing cells and not an error of its own.
QJsonObject sheetNamed(const QJsonObject& book, const QString& title) {
  for (const QJsonValue& s : book[QStringLiteral("sheets")].toArray())
    if (s.toObject()[QStringLiteral("title")].toString() == title) return s.toObject();
  return {};
}

// The lookups run on non-const temporaries, where Qt's operator[] puts a null under a missing key.
// A cell absent from the map therefore answers isNull(), which the checks for empty cells rely on;
// a const lookup would give Undefined, for which isNull() is false.
QJsonValue valueAt(const QJsonObject& sheet, const char* cell) {
  return sheet[QStringLiteral("cells")].toObject()[QString::fromLatin1(cell)].toObject()[QStringLiteral("value")];
}

// Reads the first table only, which is enough because each prepared sheet holds one. The range
// includes the header row: "A1:F4" means three data rows.
QString tableRef(const QJsonObject& sheet) {
  return sheet[QStringLiteral("tables")].toArray()[0].toObject()[QStringLiteral("ref")].toString();
}

// The template of the tests: it may refuse masters without lines and stop
// the export after some masters, as a user would press stop.
class TVouchersTemplate : public TMDTemplate {
 public:
  using TMDTemplate::TMDTemplate;
  // 0 never stops. With n, the stop is requested while the n-th root master is being accepted;
  // masters counts them and stays at 0 when no stop is set.
  int StopAfterMasters = 0;
  bool RefuseEmptyMasters = false;
  int masters = 0;
  // Only the root level is looked at, so a line can neither be refused nor counted here.
  void AcceptMasterRecord(int level, TComponent* dataSetDef, bool& accept) override {
    if (level != 0) return;
    auto* def = static_cast<TDataSetDef*>(dataSetDef);
    // The test goes by the voucher number, not by counting lines: 12 is the one SetUp leaves
    // without any. Giving 12 a line, or renumbering it, needs a change here too.
    if (RefuseEmptyMasters && def->BoundDataSet()->FindField(QStringLiteral("art_Num"))->AsInteger() == 12)
      accept = false;
    // The template holds no pointer to the wait form, so the form is looked up among the open
    // top-level windows. Setting the flag does not refuse the current master: accept stays as it
    // was, and that master's row is still written.
    if (StopAfterMasters && ++masters == StopAfterMasters)
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* wait = dynamic_cast<TXLWaitForm*>(w)) wait->StopRequested = true;
  }
};

// Fixture of the workbook tests. SetUp stores the vouchers, builds the definitions over them and
// lets openpyxl write the workbook at path; a test then exports into that file and checks what is
// read back from it. The expected numbers in the tests all come from the rows stored in SetUp.
class XLExportTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    // A skip or fatal failure in the base SetUp ends only that function, so it has to be asked for
    // here before conn is used.
    if (IsSkipped() || HasFatalFailure()) return;
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name) values (1, '1', 'a')"));
    // The line rows refer to the account by its key, which is read back here; the department needs
    // no such step, as voucher() writes department 1 literally.
    const int acc = conn->scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
    // Voucher 11 with two lines, 12 without, 13 with one.
    const int a11 = voucher(11, EncodeDate(2024, 3, 20), QStringLiteral("اول"));
    // The key is dropped because no line will refer to this voucher.
    voucher(12, EncodeDate(2024, 3, 21), QStringLiteral("دوم"));
    const int a13 = voucher(13, EncodeDate(2024, 3, 22), QStringLiteral("سوم"));
    insertUnits(1);
    // line() takes the unit from this member, so it must be set before the first line with a
    // quantity is stored.
    unit = conn->scalar(QStringLiteral("select max(ut_Num) from _Units")).toInt();
    // 125000 ten-thousandths are 12.5, both as amount and as quantity. The next line takes the
    // smallest steps, 123 for 0.0123 and 1 for 0.0001, and the last one 33334567 for 3333.4567
    // without a quantity.
    line(a11, acc, 1, 125000, 125000, EncodeDate(2024, 3, 20), QStringLiteral("خط يك"), 3);
    line(a11, acc, 2, 123, 1, QVariant(), QStringLiteral("خط دو"), 1);
    line(a13, acc, 1, 33334567, QVariant(), EncodeDate(2025, 3, 21), QString(), 2);

    // Owner of the definitions made below and of those a test adds; TearDown frees only this one.
    dm = Create<TComponent>(nullptr);
    dd = Create<TDataDef>(dm);
    dd->XL_BaseLOName = QStringLiteral("Sales");
    // The server's definition of vouchers and their lines.
    dd->DDId = 108;
    dd->DescZpd = QStringLiteral("فهرست اسناد");
    mst = Create<TDataSetDef>(dm);
    mst->Desc = QStringLiteral("اسناد");
    mst->DSName = QStringLiteral("ArtsDS");
    mst->TableName = QStringLiteral("_Arts");
    mst->OrderByClause = QStringLiteral("art_Num");
    // The workbook has no column for art_Key, yet the lines find their voucher through it, so it
    // is marked as used regardless of the columns.
    field(mst, "art_Key", dftInteger)->AlwaysUsed = true;
    field(mst, "art_Num", dftInteger);
    field(mst, "art_Date", dftDate);
    field(mst, "art_Desc", dftWideString);
    det = Create<TDataSetDef>(dm);
    det->Desc = QStringLiteral("سطرها");
    det->DSName = QStringLiteral("TransesDS");
    det->TableName = QStringLiteral("_Transes");
    det->OrderByClause = QStringLiteral("tr_Order");
    field(det, "tr_Key", dftInteger)->AlwaysUsed = true;
    TDDField* link = field(det, "tr_ArtKey", dftInteger);
    // Ties the lines to the voucher being written: tr_ArtKey of a line has to equal art_Key of its
    // master. Like art_Key it has no column of its own in the workbook.
    link->MasterFieldName = QStringLiteral("art_Key");
    link->AlwaysUsed = true;
    field(det, "tr_Deb", dftCurrency);
    field(det, "tr_UnitAmount", dftCurrency)->SetUnitRelation(urUnitBased);
    field(det, "tr_Desc", dftWideString);
    field(det, "tr_DueDate", dftDate);
    field(det, "tr_CheckMarks", dftInteger);
    // The lines hang below the vouchers, and the data definition is given just the root; the
    // details are reached through their master.
    det->SetMasterDataSetDef(mst);
    dd->SetDataSetDef(mst);
    // Two parameters that differ in the last argument: 9001 is shown and must reach the "SalesP"
    // table, 9002 is hidden and must not.
    dd->VirtualFields()->AddVirtualField(QStringLiteral("از تاريخ"), 9001, ducFree, dftDate, 0, false, true);
    dd->VirtualFields()->AddVirtualField(QStringLiteral("پنهان"), 9002, ducFree, dftInteger, 0, false, false);
    // Answers for 9001 only and leaves the value of other fields untouched. The date given here is
    // the one expected in cell C2 of "Params".
    dd->OnGetVDataInTmpl = [](TObject*, TComponent*, TVirtualField* f, QVariant& v) {
      if (f->ContentId == 9001) v = EncodeDate(2024, 3, 20);
    };
    if (sheettest::OpenpyxlReady()) {
      path = testkit::tempDir() + QStringLiteral("/prepared.xlsx");
      // The path arrives in the script as sys.argv[1]. An empty string back means the script ran
      // without an error; otherwise its text shows in the failure.
      ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kPrepared), {path}), QString());
    }
  }
  void TearDown() override {
    // dm is still null when SetUp returned early.
    if (dm) dm->Free();
    CDSFrameTest::TearDown();
  }
  // Returns the new row's key, taken as the highest one in the table, which holds as long as the
  // vouchers are inserted one after the other. The same number serves as art_Num and
  // art_NumInDept.
  int voucher(int num, TDateTime date, const QString& desc) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc) values (?, ?, ?, 1, ?)"),
                  {DbValue(num), DbValue(num), DbValue::fromDateTime(date), DbValue(desc)});
    return conn->scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
  }
  // Amounts and quantities in ten-thousandths, as stored.
  void line(int art, int acc, int order, qint64 deb, const QVariant& qty, const QVariant& due, const QString& desc,
            int marks) {
    // An invalid QVariant becomes a database null. Without a quantity the unit is null as well, so
    // the two are stored together or not at all.
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Unit, tr_UnitAmount, "
                                 "tr_DueDate, tr_Desc, tr_CheckMarks) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {DbValue(art), DbValue(acc), DbValue(order), DbValue(deb), qty.isValid() ? DbValue(unit) : DbValue(),
                   qty.isValid() ? DbValue(qty.toLongLong()) : DbValue(),
                   due.isValid() ? DbValue::fromDateTime(due.toDouble()) : DbValue(), DbValue(desc), DbValue(marks)});
  }
  int unit = 0;
  // Adds a field whose description is its own name and returns it, so that the caller can set the
  // link, the unit relation or AlwaysUsed on it.
  TDDField* field(TDataSetDef* def, const char* name, TDDFieldDataType type) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->SetDataType(type);
    f->Desc = QString::fromLatin1(name);
    return f;
  }
  // Runs the export into the prepared workbook and writes it back, also
  // after a stop; the stop's abort goes on.
  void exportInto(const std::function<void(TVouchersTemplate*)>& setUp = {}, const TXLDialogClass& dialog = {}) {
    TXlsxEditor book;
    book.Open(path);
    auto x = CreateForExcel<TVouchersTemplate>(dd, book.Tables());
    // The names keep the workbook's order and spelling, "salesdet2" in lower case included, and
    // list the foreign table "Other" too; which of them belong to the report is decided later.
    EXPECT_EQ(x->ListObjectNames, QStringLiteral("Sales;salesdet2;SalesP;Other"));
    // Runs after the template exists and before the export starts, the only point at which the
    // flags of TVouchersTemplate can still take effect.
    if (setUp) setUp(static_cast<TVouchersTemplate*>(x->Template));
    try {
      x->XL_Export(dialog);
    } catch (const EAbort&) {
      // The file is written before the abort goes on, so a test can expect EAbort and still read
      // the rows written so far. Other exceptions pass by without a save and leave the file as it
      // was prepared.
      book.Save();
      throw;
    }
    book.Save();
  }
  TComponent* dm = nullptr;
  TDataDef* dd = nullptr;
  TDataSetDef *mst = nullptr, *det = nullptr;
  // Stays empty when openpyxl is not there, which is why each TEST_P begins with NEED_OPENPYXL.
  QString path;
};

#define NEED_OPENPYXL() VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl")

TEST_P(XLExportTest, MastersDetailsAndParametersFillThePreparedTables) {
  NEED_OPENPYXL();
  exportInto();
  const QJsonObject book = sheettest::ReadWorkbook(path);
  // An unreadable workbook comes back with an "error" entry; going on would only compare against
  // empty values.
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();

  const QJsonObject arts = sheetNamed(book, QStringLiteral("Arts"));
  // The prepared range A1:F2 had a single blank data row; three vouchers stretch it to row 4.
  EXPECT_EQ(tableRef(arts), QStringLiteral("A1:F4"));
  // XKEY numbers the masters from 1 in the order of art_Num. The dates are Christian and dashed
  // because the header comment of art_Date says DF=yyyy-mm-dd and LD=1.
  const struct {
    const char* key;
    int xkey;
    int num;
    const char* date;
  } masters[] = {{"2", 1, 11, "2024-03-20"}, {"3", 2, 12, "2024-03-21"}, {"4", 3, 13, "2024-03-22"}};
  for (const auto& m : masters) {
    const QByteArray r(m.key);
    EXPECT_EQ(valueAt(arts, "A" + r).toInt(), m.xkey) << m.key;
    // The root has no master row: 0.
    EXPECT_EQ(valueAt(arts, "B" + r).toInt(), 0) << m.key;
    EXPECT_EQ(valueAt(arts, "C" + r).toInt(), m.num) << m.key;
    EXPECT_EQ(valueAt(arts, "D" + r).toString(), QString::fromLatin1(m.date)) << m.key;
    // A column no field answers stays empty.
    EXPECT_TRUE(valueAt(arts, "F" + r).isNull()) << m.key;
  }
  EXPECT_EQ(valueAt(arts, "E2").toString(), QStringLiteral("اول"));

  const QJsonObject lines = sheetNamed(book, QStringLiteral("Lines"));
  EXPECT_EQ(tableRef(lines), QStringLiteral("A1:G4"));
  // XKEY starts again at 1 under each master and XMKEY repeats the master's XKEY: the line of
  // voucher 13 is 1 under 3. Voucher 12 adds no row. tr_DueDate has no header comment, so its
  // dates are solar: 2024-03-20 becomes 1403/01/01.
  const struct {
    int row, xkey, xmkey;
    double deb;
    QVariant qty;
    const char* due;
    const char* marks;
  } rows[] = {{2, 1, 1, 12.5, 12.5, "1403/01/01", "3.00"},
              {3, 2, 1, 0.0123, 0.0001, nullptr, "1.00"},
              {4, 1, 3, 3333.4567, QVariant(), "1404/01/01", "2.00"}};
  for (const auto& r : rows) {
    const QByteArray n = QByteArray::number(r.row);
    EXPECT_EQ(valueAt(lines, "A" + n).toInt(), r.xkey) << r.row;
    EXPECT_EQ(valueAt(lines, "B" + n).toInt(), r.xmkey) << r.row;
    // Amounts and quantities as stored, which is as the screens show them.
    EXPECT_DOUBLE_EQ(valueAt(lines, "C" + n).toDouble(), r.deb) << r.row;
    // A null quantity has to leave the cell empty, not write 0.
    if (r.qty.isValid())
      EXPECT_DOUBLE_EQ(valueAt(lines, "D" + n).toDouble(), r.qty.toDouble()) << r.row;
    else
      EXPECT_TRUE(valueAt(lines, "D" + n).isNull()) << r.row;
    if (r.due)
      EXPECT_EQ(valueAt(lines, "F" + n).toString(), QString::fromLatin1(r.due)) << r.row;
    else
      EXPECT_TRUE(valueAt(lines, "F" + n).isNull()) << r.row;
    // A display format makes a number column a text column.
    EXPECT_EQ(valueAt(lines, "G" + n).toString(), QString::fromLatin1(r.marks)) << r.row;
  }

  const QJsonObject params = sheetNamed(book, QStringLiteral("Params"));
  EXPECT_EQ(valueAt(params, "A2").toInt(), 9001);
  EXPECT_EQ(valueAt(params, "B2").toString(), QStringLiteral("از تاريخ"));
  // The same day as in the lines' due date, but Christian here, since this column's comment has
  // LD=1.
  EXPECT_EQ(valueAt(params, "C2").toString(), QStringLiteral("2024/03/20"));
  // The old row went; the hidden field and the print-time contents are left out.
  const QJsonObject cells = params[QStringLiteral("cells")].toObject();
  // All cells are searched, because a leftover row could stand anywhere below the header.
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    EXPECT_NE(it.value().toObject()[QStringLiteral("value")].toString(), QStringLiteral("old"));
    // The sheet has columns A to C only, so a leading A is enough to pick the ID column.
    if (it.key().startsWith(u'A') && it.key() != QLatin1String("A1")) {
      const int id = it.value().toObject()[QStringLiteral("value")].toInt();
      EXPECT_TRUE(id != 9002 && id != 60007 && (id < 60100 || id > 60106)) << id;
    }
  }
  // A table of another report is left alone.
  EXPECT_EQ(valueAt(sheetNamed(book, QStringLiteral("Other")), "A1").toString(), QStringLiteral("Other"));
}

// A list the template reads in one packet is read a page at a time: every
// row arrives once, in order, whatever the pages.
TEST_P(XLExportTest, AListIsReadAPageAtATime) {
  NEED_OPENPYXL();
  // A definition of its own, without details, since TSimpleTemplate writes a single list. dm owns
  // it, so TearDown frees it with the others.
  TDataDef* list = Create<TDataDef>(dm);
  list->XL_BaseLOName = QStringLiteral("Sales");
  list->DDId = 108;
  TDataSetDef* arts = Create<TDataSetDef>(dm);
  arts->DSName = QStringLiteral("ArtsDS");
  arts->TableName = QStringLiteral("_Arts");
  arts->OrderByClause = QStringLiteral("art_Num");
  field(arts, "art_Key", dftInteger)->AlwaysUsed = true;
  field(arts, "art_Num", dftInteger);
  field(arts, "art_Desc", dftWideString);
  list->SetDataSetDef(arts);
  TXlsxEditor book;
  book.Open(path);
  auto x = CreateForExcel<TSimpleTemplate>(list, book.Tables());
  // Three vouchers in pages of two make one full page and one with a single row, so both the
  // change of page and the short last page are covered.
  x->PageRecords = 2;
  int pageChanges = 0;
  x->Template->DynCDS->OrvaAfterPageChange = [&](TOrvaCDS*, int, int) { ++pageChanges; };
  x->XL_Export({});
  book.Save();
  EXPECT_EQ(pageChanges, 1);  // three vouchers: two pages
  const QJsonObject sales = sheetNamed(sheettest::ReadWorkbook(path), QStringLiteral("Arts"));
  EXPECT_EQ(tableRef(sales), QStringLiteral("A1:F4"));
  const int nums[] = {11, 12, 13};
  // The numbering must run on across pages: voucher 13 is the first row of the second page and
  // still gets XKEY 3.
  for (int i = 0; i < 3; ++i) {
    const QByteArray r = QByteArray::number(i + 2);
    EXPECT_EQ(valueAt(sales, "A" + r).toInt(), i + 1) << i;
    EXPECT_EQ(valueAt(sales, "C" + r).toInt(), nums[i]) << i;
  }
  EXPECT_EQ(valueAt(sales, "E3").toString(), QStringLiteral("دوم"));
}

TEST_P(XLExportTest, AConfirmedStopKeepsTheRowsWrittenSoFar) {
  NEED_OPENPYXL();
  ModalSteps steps;
  // The answer has to be queued before the export starts, as the question is modal and holds the
  // call until it is answered.
  steps.Answer(mrYes);
  EXPECT_THROW(exportInto([](TVouchersTemplate* t) { t->StopAfterMasters = 2; }), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SXLStopQuestion)});
  const QJsonObject book = sheettest::ReadWorkbook(path);
  // The stop is requested while voucher 12 is accepted, so vouchers 11 and 12 have rows and 13
  // does not. The two lines both belong to 11, as 12 has none.
  EXPECT_EQ(tableRef(sheetNamed(book, QStringLiteral("Arts"))), QStringLiteral("A1:F3"));
  EXPECT_EQ(tableRef(sheetNamed(book, QStringLiteral("Lines"))), QStringLiteral("A1:G3"));
  // Stopped before the parameters: their table keeps what it had.
  EXPECT_EQ(valueAt(sheetNamed(book, QStringLiteral("Params")), "B2").toString(), QStringLiteral("old"));
}

TEST_P(XLExportTest, ARefusedMasterWritesNoRowAndNoDetails) {
  NEED_OPENPYXL();
  exportInto([](TVouchersTemplate* t) { t->RefuseEmptyMasters = true; });
  const QJsonObject book = sheettest::ReadWorkbook(path);
  const QJsonObject arts = sheetNamed(book, QStringLiteral("Arts"));
  EXPECT_EQ(tableRef(arts), QStringLiteral("A1:F3"));
  // Voucher 13 keeps its row number 3 among all masters.
  EXPECT_EQ(valueAt(arts, "A3").toInt(), 3);
  EXPECT_EQ(valueAt(arts, "C3").toInt(), 13);
  // The third line row belongs to voucher 13, and its XMKEY must be the 3 written in that master's
  // row, not 2, its position in the table.
  EXPECT_EQ(valueAt(sheetNamed(book, QStringLiteral("Lines")), "B4").toInt(), 3);
}

TEST_P(XLExportTest, TheDialogMustBeAPrintDialogAndItsCancelStopsSilently) {
  NEED_OPENPYXL();
  try {
    // The type of the form is checked at run time, so a factory for a plain form compiles and has
    // to end in the exception caught below.
    exportInto({}, [] { return Create<TForm>(nullptr); });
    FAIL() << "a plain form was taken for a print dialog";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromUtf8(SNotAZpdPrintDlg));
  }
  // The print dialog in its spreadsheet mode is cancelled; a notice about
  // the printers before it (a machine without one) is answered.
  QString caption;
  // XL_Export blocks in the dialog's modal loop, so the answer must come from a timer that fires
  // inside that loop.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* f = dynamic_cast<TCustomForm*>(QApplication::activeModalWidget());
    // Nothing modal is up yet, or it is still being shown; the next tick, 5 ms later, tries again.
    if (!f || !f->isVisible()) return;
    // The caption is kept from the print dialog alone, so a notice closed before it cannot spoil
    // the later check.
    if (dynamic_cast<TZpdPrintDlg*>(f)) caption = f->GetText();
    f->SetModalResult(dynamic_cast<TZpdPrintDlg*>(f) ? mrCancel : mrOk);
  });
  answer.start(5);
  // The cancel surfaces as EAbort, on which exportInto saves the book; the check below therefore
  // reads a saved file, not the untouched original.
  EXPECT_THROW(exportInto({}, [] { return Create<TZpdPrintDlg>(nullptr); }), EAbort);
  EXPECT_TRUE(caption.endsWith(QString::fromUtf8(SExcelModeSuffix))) << caption.toStdString();
  // Nothing was emptied.
  EXPECT_EQ(valueAt(sheetNamed(sheettest::ReadWorkbook(path), QStringLiteral("Params")), "B2").toString(),
            QStringLiteral("old"));
}

VIVUR_CDSFRAME_ROADS(XLExportTest);

// Needs neither database nor workbook, so it is a plain TEST outside the fixture.
TEST(XLExportNames, TablesAreFoundByBaseNameWithoutTrailingDigitsOrCase) {
  TComponent* owner = Create<TComponent>(nullptr);
  auto* dd = Create<TDataDef>(owner);
  dd->XL_BaseLOName = QStringLiteral("Sales");
  for (const char* n : {"sales", "SalesP", "SALESDET"}) EXPECT_TRUE(TXLTemplateExport::XL_IsLOName(dd, QString::fromLatin1(n))) << n;
  // "SalesDet2" fails although the export fills a table of that name: trailing digits have to be
  // cut off before this function is asked. "Sale" is shorter than the base name and so cannot
  // begin with it.
  for (const char* n : {"SalesDet2", "Sale", ""}) EXPECT_FALSE(TXLTemplateExport::XL_IsLOName(dd, QString::fromLatin1(n))) << n;
  // An empty base name must not count as a prefix of every name, and a null definition must give
  // false.
  dd->XL_BaseLOName.clear();
  EXPECT_FALSE(TXLTemplateExport::XL_IsLOName(dd, QStringLiteral("Sales")));
  EXPECT_FALSE(TXLTemplateExport::XL_IsLOName(nullptr, QStringLiteral("Sales")));
  owner->Free();

  TXL_LO_Col c;
  // The author line that spreadsheet programs put first is no option and must be passed over, and
  // both kinds of line end occur. The three texts of BD stay one string with their bars.
  c.ReadOptions(QStringLiteral("Author:\r\nDF=dd/mm/yyyy\nTF=hh:nn:ss\nDTF=x\nLD=1\nSV=0.0\nAC=1\nBD=بله|خير|شايد"));
  EXPECT_EQ(c.DateFormat, QStringLiteral("dd/mm/yyyy"));
  EXPECT_EQ(c.TimeFormat, QStringLiteral("hh:nn:ss"));
  EXPECT_EQ(c.DateTimeFormat, QStringLiteral("x"));
  EXPECT_TRUE(c.LatinDates);
  EXPECT_EQ(c.FormatText, QStringLiteral("0.0"));
  EXPECT_TRUE(c.AsCode);
  EXPECT_EQ(c.BoolTexts, QStringLiteral("بله|خير|شايد"));
  // A fresh object, because c already carries the options read above; with an empty comment the
  // defaults must stay, solar dates among them.
  TXL_LO_Col d;
  d.ReadOptions(QString());
  EXPECT_EQ(d.DateFormat, QStringLiteral("yyyy/mm/dd"));
  EXPECT_EQ(d.TimeFormat, QStringLiteral("hh:nn"));
  EXPECT_EQ(d.DateTimeFormat, QStringLiteral("yyyy/mm/dd - hh:nn"));
  EXPECT_FALSE(d.LatinDates);
}

}  // namespace
