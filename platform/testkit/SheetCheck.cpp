/*
 * Runs Python with openpyxl as a child process, so that tests can inspect a workbook through a
 * library independent of the writer. ReadWorkbook passes the reader script and the file's path to
 * RunPython and parses the JSON it prints; RunPython also serves programs supplied by tests.
 */
#include "platform/testkit/SheetCheck.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace sheettest {

namespace {

// Only colours stored as RGB are reported, cut to their last six digits, which drops the alpha
// pair; theme and indexed colours become null. Values JSON cannot carry, such as dates, are turned
// into text.
const char kReader[] = R"PY(
import json, sys, openpyxl

def rgb(c):
    if c is None or c.type != 'rgb' or not isinstance(c.rgb, str):
        return None
    return c.rgb[-6:].upper()

wb = openpyxl.load_workbook(sys.argv[1])
out = {"creator": wb.properties.creator, "sheets": []}
for ws in wb.worksheets:
    s = {"title": ws.title, "rtl": bool(ws.sheet_view.rightToLeft),
         "max_row": ws.max_row, "max_column": ws.max_column, "widths": {}, "cells": {}, "tables": []}
    for key, dim in ws.column_dimensions.items():
        if dim.width:
            s["widths"][key] = dim.width
    for t in ws.tables.values():
        s["tables"].append({"name": t.displayName, "ref": t.ref,
                            "columns": [c.name for c in t.tableColumns]})
    for row in ws.iter_rows():
        for c in row:
            fill = None
            if c.fill is not None and c.fill.fill_type == 'solid':
                fill = rgb(c.fill.fgColor)
            if c.value is None and fill is None:
                continue
            v = c.value
            if not isinstance(v, (int, float, str, bool)) and v is not None:
                v = str(v)
            f = c.font
            s["cells"][c.coordinate] = {
                "value": v, "type": c.data_type, "format": c.number_format,
                "halign": c.alignment.horizontal, "reading_order": int(c.alignment.readingOrder or 0),
                "font": {"name": f.name, "size": float(f.sz) if f.sz else None, "bold": bool(f.b),
                         "italic": bool(f.i), "underline": f.u, "strike": bool(f.strike),
                         "color": rgb(f.color)},
                "fill": fill,
                "border": c.border.left.style if c.border is not None else None}
    out["sheets"].append(s)
print(json.dumps(out))
)PY";

}  // namespace

bool OpenpyxlReady() {
  // Starting Python is slow, so the answer is found once per process and kept.
  static const bool ready = [] {
    if (!QFile::exists(QStringLiteral("/usr/bin/python3"))) return false;
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }();
  return ready;
}

QString RunPython(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          QStringList{QStringLiteral("-c"), QStringLiteral("import openpyxl\n") + program} + args);
  // Five minutes are allowed. On failure, standard output is dropped and the error stream follows
  // the prefix.
  if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return QStringLiteral("ERROR: ") + QString::fromUtf8(p.readAllStandardError());
  return QString::fromUtf8(p.readAllStandardOutput());
}

QJsonObject ReadWorkbook(const QString& path) {
  if (!OpenpyxlReady()) return {};
  const QString out = RunPython(QString::fromUtf8(kReader), {path});
  // The prefix cannot be mistaken for a result, because the reader's JSON starts with a brace.
  if (out.startsWith(QLatin1String("ERROR: "))) return QJsonObject{{QStringLiteral("error"), out}};
  return QJsonDocument::fromJson(out.toUtf8()).object();
}

}  // namespace sheettest
