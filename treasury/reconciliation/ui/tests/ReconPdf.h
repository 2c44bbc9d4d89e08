// A print template run to a PDF file, and the text pdftotext reads there,
// bare (no spaces, Latin digits, letters in one form); null without a file.
// The template is freed.
#pragma once

#include "platform/testkit/TestEnv.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/PrnTemplate.h"

#include <QFile>
#include <QFileInfo>

inline QString ReconPrintedText(TPrnTemplate* run, const char* file) {
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(file);
  QFile::remove(pdf);
  run->Report->PrinterSettings()->PrintToFile = true;
  run->Report->PrinterSettings()->OutputFileName = pdf;
  run->Report->PreviewStandalone = true;
  RunPrnTemplate(run, PrnModePrint);
  if (run)
    run->Free();
  SetPrnPageAnalyzer({});
  return QFileInfo::exists(pdf)
             ? cupsqueue::BareText(cupsqueue::PersianLetters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'))))
             : QString();
}
