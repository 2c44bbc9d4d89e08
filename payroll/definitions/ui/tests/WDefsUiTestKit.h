// What the payroll definitions' screen tests share: a template printed
// through the private cups-pdf queue and read back as its words (blanks
// dropped, keheh and yeh read as kaf and yeh, as the PDF's text gives
// them), a main window to dock screens in, a constants table's text and
// a widget's picture saved for the record.
#pragma once

#include "client/ui/AccCltApp.h"
#include "payroll/language/WConsts.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

namespace wdefstest {

inline QString Printed(QString text) {
  return text.normalized(QString::NormalizationForm_KC)
      .replace(QChar(0x06A9), QChar(0x0643))
      .replace(QChar(0x06CC), QChar(0x064A))
      .remove(QRegularExpression(QStringLiteral("\\s")));
}

// Prints the prepared template (which goes) into the temporary folder's
// file of that name; the words of its pages, empty when nothing was printed.
// pdfPath, when given, receives the file's path.
inline QString PrintToText(TPrnTemplate*& run, TAccCltApp* app, const QString& file, QString* pdfPath = nullptr) {
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  run->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  run->DynCDS->Host = app;
  const QString pdf = testkit::tempDir() + QLatin1Char('/') + file;
  if (pdfPath)
    *pdfPath = pdf;
  QFile::remove(pdf);
  run->Report->PrinterSettings()->PrintToFile = true;
  run->Report->PrinterSettings()->OutputFileName = pdf;
  run->Report->PreviewStandalone = true;
  RunPrnTemplate(run, PrnModePrint);
  if (run)
    run->Free();
  SetPrnPageAnalyzer({});
  return QFileInfo::exists(pdf) ? Printed(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'))) : QString();
}

// A main window of the test's own that report screens dock into, for
// the scope; the screens docked in it go with it.
struct TDockHost {
  TParentForm* Form;
  TDockHost() : Form(Create<TParentForm>(nullptr)) {
    Form->SetBounds(0, 0, 900, 560);
    Form->Show();
    TReportParams::MainWindow = Form;
  }
  ~TDockHost() {
    TReportParams::MainWindow = nullptr;
    while (!Form->Frames.empty())
      Form->Frames.back()->Free();
    Form->Free();
  }
  TDockHost(const TDockHost&) = delete;
  TDockHost& operator=(const TDockHost&) = delete;
};

// The widget's picture under VIVUR_SCREENSHOT_DIR (else the temporary
// folder); its path, empty when it could not be saved.
inline QString SavePicture(QWidget* w, const QString& file) {
  const QPixmap shot = w->grab();
  QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR");
  if (dir.isEmpty() || !QDir().mkpath(dir))
    dir = testkit::tempDir();
  const QString path = dir + QLatin1Char('/') + file;
  return !shot.isNull() && shot.save(path) ? path : QString();
}

// The XML text of a constants table holding the constants given.
inline QString ConstTable(std::initializer_list<TWConst> consts) {
  TWConsts list;
  for (const TWConst& c : consts)
    list.Add(std::make_unique<TWConst>(c));
  QString t;
  list.SaveToXMLText(t);
  return t;
}

}  // namespace wdefstest
