#include "platform/print/Printers.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QStringList PrinterNames() { return QPrinterInfo::availablePrinterNames(); }

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

bool PrintersPresent() { return !PrinterNames().isEmpty(); }

TPrinterInfo PrinterInfo(const QString& name) {
  TPrinterInfo info;
  const QPrinterInfo qi = QPrinterInfo::printerInfo(name);
  if (qi.isNull()) return info;
  info.Name = qi.printerName();
  info.IsDefault = qi.isDefault();
  for (const QPageSize& s : qi.supportedPageSizes())
    if (const int code = PaperCodeOf(s); code && !info.PaperCodes.contains(code)) info.PaperCodes << code;
  if (qi.supportsCustomPageSizes()) info.PaperCodes << DMPAPER_USER;
  const QList<QPrinter::DuplexMode> duplex = qi.supportedDuplexModes();
  info.CanDuplex = duplex.contains(QPrinter::DuplexLongSide) || duplex.contains(QPrinter::DuplexShortSide);
  info.Resolutions = qi.supportedResolutions();
  return info;
}

TPrintJob::TPrintJob(const QString& printerName) {
  const QPrinterInfo qi = printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                : QPrinterInfo::printerInfo(printerName);
  printer_ = qi.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                         : std::make_unique<QPrinter>(qi, QPrinter::HighResolution);
}

TPrintJob::~TPrintJob() {
  if (Active()) Abort();
}

QString TPrintJob::PrinterName() const { return printer_->printerName(); }

void TPrintJob::SetOutputFile(const QString& path) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(path);
}

void TPrintJob::Apply(const TDeviceSettings& settings) { settings.ApplyTo(*printer_); }
TDeviceSettings TPrintJob::Settings() const { return TDeviceSettings::ReadFrom(*printer_); }

int TPrintJob::DpiX() const { return printer_->logicalDpiX(); }
int TPrintJob::DpiY() const { return printer_->logicalDpiY(); }

QPoint TPrintJob::PhysicalOffset() const {
  const int dpi = printer_->resolution();
  const QRect paper = printer_->pageLayout().fullRectPixels(dpi);
  const QRect page = printer_->pageLayout().paintRectPixels(dpi);
  return page.topLeft() - paper.topLeft();
}

QSize TPrintJob::PhysicalSize() const { return printer_->pageLayout().fullRectPixels(printer_->resolution()).size(); }

QRect TPrintJob::PageRect() const {
  return QRect(QPoint(0, 0), printer_->pageLayout().paintRectPixels(printer_->resolution()).size());
}

void TPrintJob::Begin(const QString& documentName) {
  if (Active()) throw EPrintError(QStringLiteral("A print job is already running"));
  printer_->setDocName(documentName);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    throw EPrintError(QStringLiteral("The printer %1 cannot start a job").arg(printer_->printerName()));
  }
}

bool TPrintJob::Active() const { return painter_ && painter_->isActive(); }

QPainter& TPrintJob::Painter() {
  if (!Active()) throw EPrintError(QStringLiteral("No print job is running"));
  return *painter_;
}

void TPrintJob::NewPage() {
  if (!Active()) throw EPrintError(QStringLiteral("No print job is running"));
  if (!printer_->newPage()) throw EPrintError(QStringLiteral("The printer refused a new page"));
}

void TPrintJob::End() {
  if (!painter_) return;
  const bool ok = painter_->end();
  painter_.reset();
  if (!ok) throw EPrintError(QStringLiteral("The print job could not be completed"));
}

void TPrintJob::Abort() {
  if (!painter_) return;
  printer_->abort();
  painter_->end();
  painter_.reset();
  // A PDF being written is not a print: leave no half file.
  if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
    QFile::remove(printer_->outputFileName());
}

QPrinter& TPrintJob::Printer() { return *printer_; }
