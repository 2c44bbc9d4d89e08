// Reading .xlsx workbooks back the way another program does: openpyxl loads
// the file and reports it as JSON, and makes the prepared workbooks that the
// workbook editor is tested on.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace sheettest {

// python3 with openpyxl is there.
bool OpenpyxlReady();

// {"creator", "sheets": [{"title", "rtl", "max_row", "max_column",
//   "widths": {"B": 12.7}, "tables": [{"name", "ref", "columns": [...]}],
//   "cells": {"B2": {"value", "type" ("n", "s", "b"), "format", "halign",
//   "reading_order", "font": {"name", "size", "bold", "italic", "underline",
//   "strike", "color"}, "fill", "border"}}}]}; colours as "RRGGBB". Cells
// without a value and without a fill are left out. An object with "error"
// when openpyxl fails; empty when it is missing.
QJsonObject ReadWorkbook(const QString& path);

// Runs a Python program (openpyxl imported as `openpyxl`) with the given
// arguments in sys.argv[1:]; its standard output, or "ERROR: ..." when it
// fails.
QString RunPython(const QString& program, const QStringList& args = {});

}  // namespace sheettest
