// What the print dialogs show of a printer and what page fitting asks of
// it, read from CUPS: the queue's state and state reasons as the platform's
// printer status flags, its device as the port, make and model as the
// driver, location, and info as the comment; the papers it offers with
// their sizes, its custom-size limits and its landscape rotation.
//
//   const TPrinterDetails d = ReadPrinterDetails(name);  // raises EPrintError
//   if (d.FilePort()) ...                                 // output is a file
//
// A device URI may carry a user and password (ipp://user:secret@host/...):
// the port shown never holds them.
#pragma once

#include "platform/print/Printers.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Bits of the status flags, in the platform's order.
enum TPrinterStatusBit {
  psbPaused, psbError, psbPendingDeletion, psbPaperJam, psbPaperOut, psbManualFeed, psbPaperProblem,
  psbOffline, psbIOActive, psbBusy, psbPrinting, psbOutputBinFull, psbNotAvailable, psbWaiting,
  psbProcessing, psbInitializing, psbWarmingUp, psbTonerLow, psbNoToner, psbPagePunt, psbUserIntervention,
  psbOutOfMemory, psbDoorOpen, psbServerUnknown, psbPowerSave
};
constexpr int PrinterStatusBitCount = 25;

// IPP printer states.
constexpr int IppPrinterIdle = 3, IppPrinterProcessing = 4, IppPrinterStopped = 5;

// The status flags of a queue in an IPP state (0: unknown) with its state
// reasons ("media-jam-error", "toner-low-warning" ...; the severity suffix
// is read, "none" is no reason).
quint32 PrinterStatusFlags(int ippState, const QStringList& reasons);

// The port shown for a device URI: "FILE:" for a file device, else the URI
// without user information.
QString PortOfDevice(const QString& deviceUri);
// Output of the device is a PDF file: the cups-pdf backend, or a port
// naming PDF files ("...*.PDF").
bool IsPdfPort(const QString& deviceUri, const QString& port);

struct TPrinterDetails {
  QString Name;
  QString DeviceUri;  // as CUPS gives it, credentials included: never shown
  QString Port;
  QString Driver;
  QString Location;
  QString Comment;
  quint32 Status = 0;
  bool PdfPort = false;
  bool FilePort() const { return Port == QLatin1String("FILE:"); }
};

// Raises EPrintError with CUPS's error code and text when the queue cannot
// be read.
TPrinterDetails ReadPrinterDetails(const QString& name);

// Papers and limits of a printer, lengths in tenths of a millimetre.
struct TPaperCaps {
  QList<int> Codes;    // platform paper codes
  QList<QSize> Sizes;  // width, length of each code (portrait)
  bool CustomSizes = false;
  QSize MinExtent, MaxExtent;  // width, length of a custom paper
  int LandscapeRotation = 90;  // 90 or 270: how landscape pages are turned
};

// Papers without a platform code (a printer's own forms) are left out: a
// queue that offers those takes custom sizes as well. Raises EPrintError
// for an unknown printer.
TPaperCaps ReadPaperCaps(const QString& name);
