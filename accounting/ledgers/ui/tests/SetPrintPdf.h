// The print of a set report's template into a PDF in the test folder, read
// back page by page with pdftotext (its layout kept).
#pragma once

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The pages of the print of t, its query prepared.
inline QStringList PrintSetReportPdf(TBaseTransMDRepPrnTmpl* t, const char* file) {
  const QString pdf = testkit::tempDir() + QLatin1Char('/') + QLatin1String(file);
  QFile::remove(pdf);
  t->PrepareQuery();
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  EXPECT_TRUE(QFileInfo::exists(pdf));
  return cupsqueue::PdfPageTexts(pdf, true);
}
