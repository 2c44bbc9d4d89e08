// The payroll reports' tests' workbooks: a workbook prepared by openpyxl
// with one table per sheet, as a user prepares one for a report's rows and
// parameters, and its tables' rows read back by openpyxl.
#pragma once

#include "platform/testkit/SheetCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <vector>

namespace wrxl {

struct Table {
  QString name;
  QStringList columns;
  QString comment;
};

// The workbook at `path`, each table on its own sheet: its column titles
// in row 1 and one empty row. "" when it was written, else the failure.
inline QString PrepareWorkbook(const QString& path, const std::vector<Table>& tables) {
  static const char program[] = R"PY(
import json
import sys
import openpyxl
from openpyxl.utils import get_column_letter
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
first = True
for t in json.loads(sys.argv[2]):
    ws = wb.active if first else wb.create_sheet()
    first = False
    ws.append(t["columns"])
    ref = "A1:%s2" % get_column_letter(len(t["columns"]))
    table = Table(displayName=t["name"], ref=ref)
    if t["comment"]:
        table.comment = t["comment"]
    ws.add_table(table)
wb.save(sys.argv[1])
)PY";
  QJsonArray spec;
  for (const Table& t : tables)
    spec.append(QJsonObject{{QStringLiteral("name"), t.name},
                            {QStringLiteral("columns"), QJsonArray::fromStringList(t.columns)},
                            {QStringLiteral("comment"), t.comment}});
  return sheettest::RunPython(QString::fromUtf8(program),
                              {path, QString::fromUtf8(QJsonDocument(spec).toJson(QJsonDocument::Compact))});
}

// The rows below the titles of sheet `sheet` (0 the first), `columns`
// cells each joined by "|", up to the first row whose first cell is empty.
inline QStringList SheetRows(const QJsonObject& book, int sheet, int columns) {
  const QJsonObject cells =
      book.value(QStringLiteral("sheets")).toArray().at(sheet).toObject().value(QStringLiteral("cells")).toObject();
  auto cell = [&](int col, int row) {
    return cells.value(QStringLiteral("%1%2").arg(QChar(u'A' + col)).arg(row))
        .toObject()
        .value(QStringLiteral("value"))
        .toVariant()
        .toString();
  };
  QStringList rows;
  for (int r = 2; cells.contains(QStringLiteral("A%1").arg(r)); ++r) {
    QStringList row;
    for (int c = 0; c < columns; ++c)
      row << cell(c, r);
    rows << row.join(QLatin1Char('|'));
  }
  return rows;
}

}  // namespace wrxl
