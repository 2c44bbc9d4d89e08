#include "platform/print/PrinterDetails.h"

#include "platform/print/DeviceSettings.h"

#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QUrl>
#include <cups/cups.h>
#include <cups/ppd.h>
#include <memory>

namespace {

struct ReasonRow {
  const char* reason;
  TPrinterStatusBit bit;
};

// IPP state reasons (without their severity suffix) and the flag each sets.
constexpr ReasonRow kReasons[] = {
    {"paused", psbPaused},
    {"moving-to-paused", psbPaused},
    {"media-jam", psbPaperJam},
    {"media-empty", psbPaperOut},
    {"media-needed", psbManualFeed},
    {"input-tray-missing", psbPaperProblem},
    {"media-low", psbPaperProblem},
    {"offline", psbOffline},
    {"spool-area-full", psbBusy},
    {"output-area-full", psbOutputBinFull},
    {"output-tray-missing", psbOutputBinFull},
    {"shutdown", psbNotAvailable},
    {"timed-out", psbNotAvailable},
    {"connecting-to-device", psbWaiting},
    {"cups-waiting-for-job-completed", psbWaiting},
    {"fuser-under-temp", psbWarmingUp},
    {"toner-low", psbTonerLow},
    {"marker-supply-low", psbTonerLow},
    {"developer-low", psbTonerLow},
    {"toner-empty", psbNoToner},
    {"marker-supply-empty", psbNoToner},
    {"developer-empty", psbNoToner},
    {"interpreter-resource-unavailable", psbOutOfMemory},
    {"door-open", psbDoorOpen},
    {"cover-open", psbDoorOpen},
    {"interlock-open", psbDoorOpen},
    {"sleep", psbPowerSave},
    {"standby", psbPowerSave},
    {"hibernate", psbPowerSave},
    {"cups-missing-filter", psbError},
    {"cups-insecure-filter", psbError},
};

constexpr quint32 bit(TPrinterStatusBit b) { return 1u << b; }

QString option(const cups_dest_t* dest, const char* name) {
  return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
}

struct DestDeleter {
  void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;

DestPtr namedDest(const QString& name) {
  DestPtr dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr));
  if (!dest)
    throw EPrintError(QStringLiteral("(%1) %2")
                          .arg(int(cupsLastError()))
                          .arg(QString::fromUtf8(cupsLastErrorString())));
  return dest;
}

// The rotation the queue's PPD gives landscape pages ("*LandscapeOrientation:
// Minus90" turns the other way); 90 for a driverless queue.
int landscapeRotation(const QString& name) {
  // CUPS deprecates every PPD call, the fetch of the file too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const char* file = cupsGetPPD2(CUPS_HTTP_DEFAULT, name.toUtf8().constData());
  if (!file) return 90;
  const QString path = QString::fromUtf8(file);
  int rotation = 90;
  if (ppd_file_t* ppd = ppdOpenFile(file)) {
    if (ppd->landscape < 0) rotation = 270;
    ppdClose(ppd);
  }
#pragma GCC diagnostic pop
  QFile::remove(path);
  return rotation;
}

QSize tenths(const QSizeF& mm) { return {qRound(mm.width() * 10), qRound(mm.height() * 10)}; }

}  // namespace

quint32 PrinterStatusFlags(int ippState, const QStringList& reasons) {
  quint32 flags = 0;
  if (ippState == IppPrinterStopped) flags |= bit(psbPaused);
  else if (ippState == IppPrinterProcessing) flags |= bit(psbPrinting);
  else if (ippState != IppPrinterIdle) flags |= bit(psbServerUnknown);
  for (QString r : reasons) {
    r = r.trimmed().toLower();
    if (r.isEmpty() || r == QLatin1String("none")) continue;
    for (const char* suffix : {"-error", "-warning", "-report"})
      if (r.endsWith(QLatin1String(suffix))) {
        if (qstrcmp(suffix, "-error") == 0) flags |= bit(psbError);
        r.chop(int(qstrlen(suffix)));
        break;
      }
    for (const ReasonRow& row : kReasons)
      if (r == QLatin1String(row.reason)) flags |= bit(row.bit);
  }
  return flags;
}

QString PortOfDevice(const QString& deviceUri) {
  const QUrl url(deviceUri);
  if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0) return QStringLiteral("FILE:");
  if (!url.isValid()) return {};
  return url.toString(QUrl::RemoveUserInfo);
}

bool IsPdfPort(const QString& deviceUri, const QString& port) {
  if (QUrl(deviceUri).scheme().compare(QLatin1String("cups-pdf"), Qt::CaseInsensitive) == 0) return true;
  return port.size() > 4 && port.endsWith(QLatin1String("*.PDF"), Qt::CaseInsensitive);
}

TPrinterDetails ReadPrinterDetails(const QString& name) {
  const DestPtr dest = namedDest(name);
  TPrinterDetails d;
  d.Name = name;
  d.DeviceUri = option(dest.get(), "device-uri");
  d.Port = PortOfDevice(d.DeviceUri);
  d.Driver = option(dest.get(), "printer-make-and-model");
  d.Location = option(dest.get(), "printer-location");
  d.Comment = option(dest.get(), "printer-info");
  d.Status = PrinterStatusFlags(option(dest.get(), "printer-state").toInt(),
                                option(dest.get(), "printer-state-reasons").split(QLatin1Char(',')));
  d.PdfPort = IsPdfPort(d.DeviceUri, d.Port);
  return d;
}

TPaperCaps ReadPaperCaps(const QString& name) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) throw EPrintError(QStringLiteral("Unknown printer %1").arg(name));
  TPaperCaps caps;
  for (const QPageSize& size : info.supportedPageSizes()) {
    const int code = size.windowsId();
    if (code <= 0 || code == DMPAPER_USER || caps.Codes.contains(code)) continue;
    caps.Codes << code;
    caps.Sizes << tenths(size.size(QPageSize::Millimeter));
  }
  caps.CustomSizes = info.supportsCustomPageSizes();
  if (caps.CustomSizes) {
    caps.MinExtent = tenths(info.minimumPhysicalPageSize().size(QPageSize::Millimeter));
    caps.MaxExtent = tenths(info.maximumPhysicalPageSize().size(QPageSize::Millimeter));
  }
  caps.LandscapeRotation = landscapeRotation(name);
  return caps;
}
