// The inventory base prints against one server on both backends, in
// process and over vivur-server: the shipped print templates and column
// sets written into the database, prints made to PDF files and read back
// as Persian letters and digits.
#pragma once

#include "InvBaseFixture.h"
#include "admin/ShippedDefinitions.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/base/InvBaseServer.h"
#include "platform/db/DbConnection.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/PrnTemplate.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

class InvPrintsTest : public InvBaseTest {
 protected:
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    shipped =
        std::make_unique<TRegisteredShipped>(std::initializer_list<std::pair<const char*, TShippedDefinitionsSource>>{
            {"print designer", PrnDefShippedPrints}, {"inventory/base", InvBaseShippedDefinitions}});
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer(nullptr);
    shipped.reset();
    InvBaseTest::TearDown();
  }
  static QString letters(const QString& s) { return cupsqueue::BareText(cupsqueue::PersianLetters(s)); }
  // Prints the template to a PDF file and frees it; the file's path.
  QString toPdf(TPrnTemplate* t, const char* file) {
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QLatin1String(file);
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    if (run)
      run->Free();
    EXPECT_TRUE(QFileInfo::exists(pdf)) << file;
    return pdf;
  }
  // The PDF's pages as one text of letters and digits.
  static QString pdfLetters(const QString& pdf) {
    return letters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  }

  std::unique_ptr<TRegisteredShipped> shipped;
};
