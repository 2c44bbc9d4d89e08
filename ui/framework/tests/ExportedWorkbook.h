// A grid's workbook export as a test reads it: the export runs with a
// temporary export folder and the opening of the file caught, and the
// first sheet's cells of the one file written are read back as openpyxl
// reads them (platform/testkit/SheetCheck.h).
//
//   const QJsonObject cells = ExportedSheetCells([&] { ExportGridToExcel(f, grid); });
#pragma once

#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DesktopServices.h"
#include "ui/framework/GridToExcel.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>
#include <functional>

// The cells by reference ("B3"); empty, with a failure, when no single
// file was written or it could not be read.
inline QJsonObject ExportedSheetCells(const std::function<void()>& exporting) {
  QStringList files;
  SetExcelExportFolder(testkit::tempDir());
  SetOpenUrlHook([&files](const QUrl& url) {
    files << url.toLocalFile();
    return true;
  });
  exporting();
  SetOpenUrlHook(nullptr);
  SetExcelExportFolder(QString());
  EXPECT_EQ(files.size(), 1);
  if (files.size() != 1)
    return {};
  const QJsonObject book = sheettest::ReadWorkbook(files[0]);
  EXPECT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  return book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject();
}
