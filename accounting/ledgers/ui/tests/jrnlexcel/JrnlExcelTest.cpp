// The journal's export into a prepared workbook through its print
// template, on both backends, in process and over HTTP: the rows the screen
// shows for the record and voucher choice it is given, without the blank
// row, and the report's parameters from that choice; the rights asked as
// errors.
#include "JrnlFixture.h"
#include "accounting/ledgers/ui/JrnlPrn.h"
#include "platform/rtl/Exception.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "ui/framework/XLExport.h"

#include <QJsonArray>

namespace {

// The journal by days and its parameters' table.
const char kPrepared[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
rows = wb.active
rows.title = "Rows"
rows.append(["XKEY", "tr_AccKeyEx", "tr_AccName", "bal_Deb", "bal_Cre"])
rows.add_table(Table(displayName="OrvaJrnlAggDay", ref="A1:E2"))
params = wb.create_sheet("Params")
params.append(["ID", "DESC", "VALUE"])
params.add_table(Table(displayName="OrvaJrnlAggDayP", ref="A1:C2"))
wb.save(sys.argv[1])
)PY";

}  // namespace

class JrnlExcelTest : public JrnlReportTest {};

// In the range from 2024-04-01 (1403/01/13), by days, the sums at the end:
// the screen's rows but the blank one, the opening and the in-range sums
// last; the parameters' table holds the range's first date.
TEST_P(JrnlExcelTest, TheExportTakesTheRecordAndTheVoucherChoice) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  TJrnlCDSFrame* f = open(jkAggDay, 0, 1);
  QList<int> screen;
  TDynamicCDS* shown = f->DynCDS.get();
  for (shown->First(); !shown->Eof(); shown->Next())
    if (shown->GetFieldInt(QStringLiteral("tr_AccKeyEx")) != JrnlBlankRow)
      screen << shown->GetFieldInt(QStringLiteral("tr_AccKeyEx"));
  ASSERT_GE(screen.size(), 3);
  ASSERT_EQ(screen.mid(screen.size() - 2), (QList<int>{JrnlOpeningRow, JrnlInRangeRow}));

  const QString path = testkit::tempDir() + QStringLiteral("/jrnl.xlsx");
  ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kPrepared), {path}), QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = TJrnlPrnTmpl::CreateForExcel(JrnlDataDef(jkAggDay), book.Tables(), f->GetParams().Rec,
                                          f->GetParams().ArtParams());
    EXPECT_EQ(x->ListObjectNames, QStringLiteral("OrvaJrnlAggDay;OrvaJrnlAggDayP"));
    x->XL_Export({});
    book.Save();
  }
  const QJsonObject book = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  QMap<QString, QJsonObject> cells;
  for (const QJsonValue& s : book[QStringLiteral("sheets")].toArray())
    cells[s.toObject()[QStringLiteral("title")].toString()] = s.toObject()[QStringLiteral("cells")].toObject();
  // Null past the table's last row.
  auto value = [&](const char* sheet, char column, int row) {
    const QJsonObject cell = cells.value(QString::fromLatin1(sheet))
                                 .value(QStringLiteral("%1%2").arg(QLatin1Char(column)).arg(row))
                                 .toObject();
    return cell.value(QStringLiteral("value"));
  };
  QList<int> written;
  for (int row = 2; !value("Rows", 'A', row).isUndefined() && row < 100; ++row)
    written << value("Rows", 'B', row).toInt();
  EXPECT_EQ(written, screen);
  QMap<int, QString> params;
  for (int row = 2; !value("Params", 'A', row).isUndefined() && row < 100; ++row)
    params[value("Params", 'A', row).toInt()] = value("Params", 'C', row).toString();
  EXPECT_TRUE(params.value(135).startsWith(QLatin1String("1403/01/13"))) << params.value(135).toStdString();
  EXPECT_EQ(params.value(102), f->GetParams().ArtParams().GetPeriodText());
}

// Without the print's facility the export is refused as an error.
TEST_P(JrnlExcelTest, TheExportAsksTheRightsAsErrors) {
  if (holdsEveryRight())
    GTEST_SKIP() << "in process the tests run as root, who holds every right";
  withoutFacilities({FacJrnlPrint});
  TJ_StatusRec rec;
  TArtParams art;
  rangeParams(art);
  try {
    TJrnlPrnTmpl::CreateForExcel(JrnlDataDef(jkAggDay), {}, rec, art);
    ADD_FAILURE() << "the export is refused";
  } catch (const EAbort&) {
    ADD_FAILURE() << "the export's refusal is an error";
  } catch (const Exception&) {
  }
}

VIVUR_CDSFRAME_ROADS(JrnlExcelTest);
