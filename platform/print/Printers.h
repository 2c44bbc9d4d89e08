// The printers of the machine, as CUPS lists them through Qt's print
// support, and print jobs on one of them.
//
//   TPrintJob job(PrinterNames().value(0));
//   job.Apply(settings);                  // copies, paper, duplex ...
//   job.Begin("Report");                  // raises EPrintError
//   page.Play(job.Painter(), job.PageRect());
//   job.NewPage(); ... job.End();
#pragma once

#include "platform/print/DeviceSettings.h"
#include "platform/rtl/Exception.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
class QPrinter;

VIVUR_DECLARE_EXCEPTION(EPrintError, Exception);

struct TPrinterInfo {
  QString Name;
  bool IsDefault = false;
  QList<int> PaperCodes;  // the platform codes of the papers it offers
  // Qt lists paper sources on Windows only; a job's source (Bin) still
  // reaches CUPS through QPrinter::setPaperSource.
  bool CanDuplex = false;
  bool CanCollate = true;  // the spooler collates for every queue
  QList<int> Resolutions;
};

QStringList PrinterNames();
QString DefaultPrinterName();  // empty when there is none
bool PrintersPresent();
TPrinterInfo PrinterInfo(const QString& name);

class TPrintJob {
 public:
  // A system printer (the default one for an empty name).
  explicit TPrintJob(const QString& printerName = QString());
  ~TPrintJob();
  TPrintJob(const TPrintJob&) = delete;
  TPrintJob& operator=(const TPrintJob&) = delete;

  QString PrinterName() const;
  // Writes a PDF file instead of sending the job to the printer.
  void SetOutputFile(const QString& path);

  void Apply(const TDeviceSettings& settings);
  TDeviceSettings Settings() const;

  // Device pixels per inch, the unprintable offsets at the paper's top left
  // corner and the paper's size, in device pixels, for the current paper
  // and orientation.
  int DpiX() const;
  int DpiY() const;
  QPoint PhysicalOffset() const;
  QSize PhysicalSize() const;
  // The printable area in the painter's coordinates (origin at its corner).
  QRect PageRect() const;

  // Starts the job; raises EPrintError when the printer refuses it.
  void Begin(const QString& documentName);
  bool Active() const;
  QPainter& Painter();
  void NewPage();
  void End();
  // Drops the job (the spooler gets nothing, or a cancel).
  void Abort();

  QPrinter& Printer();

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
};
