// The output device of a report run. The report opens it (BeginRun), asks
// for a page whenever one begins (NewPage), draws on its canvas with
// positions converted by ToDeviceX/Y (native units: tenths of a millimetre)
// and closes it (EndRun). Pages go either to the page store (recorded at 96
// pixels per inch, for preview, saving, e-mail and export) or straight to a
// printer. The store's pages can be printed, saved as a BRP file and loaded
// again.
//
// A run may be generated in a worker thread while the user-interface thread
// previews: the page store locks every access, the status text has its own
// lock, and the preview hears of progress only through posted messages
// (WM_USER progress, WM_USER+1 available pages, WM_USER+6 gauge, WM_USER+7
// status text).
#pragma once

#include "platform/print/DeviceSettings.h"
#include "platform/ui/Component.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Registry.h"
#include "report/ui/BRError.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QPainter;
class TControl;
class TPagePicture;
class TPrintJob;
class TBRPageList;
class TBRExportFilter;
class TCustomForm;

enum class TBRPaperSize {
  Default, Letter, LetterSmall, Tabloid, Ledger, Legal, Statement, Executive, A3, A4, A4Small, A5, B4, B5,
  Folio, Quarto, qr10X14, qr11X17, Note, Env9, Env10, Env11, Env12, Env14, CSheet, DSheet, ESheet, Custom
};
enum class TBRBin {
  First, Upper, Lower, Middle, Manual, Envelope, EnvManual, Auto, Tractor, SmallFormat, LargeFormat,
  LargeCapacity, Cassette, Last
};
enum TPrinterOrientation { poPortrait, poLandscape };
enum class TBRPrinterStatus { Ready, Busy, Finished };
enum class TBRDestination { Metafile, Printer };
// Page parity choice: all pages, even page numbers only, odd only.
enum class TBRPageParity { All, Even, Odd };

const TEnumInfo& BRPaperSizeInfo();
const TEnumInfo& BRBinInfo();
const TEnumInfo& PrinterOrientationInfo();

// The platform's paper code (Default 0 ... ESheet 26, Custom 256) and bin code.
int PaperSizeCode(TBRPaperSize size);
int BinCode(TBRBin bin);
// The display name ("A4 210 x 297 mm").
QString PaperSizeName(TBRPaperSize size);
// Width and length in millimetres (portrait); invalid for Default and Custom.
QSizeF PaperSizeMillimetres(TBRPaperSize size);

constexpr unsigned WM_BR_PROGRESS = 0x0400;           // WM_USER
constexpr unsigned WM_BR_PAGEAVAILABLE = 0x0400 + 1;  // available pages
constexpr unsigned WM_BR_PRINTAGAIN = 0x0400 + 2;
constexpr unsigned WM_BR_PREVIEWCLOSED = 0x0400 + 4;
constexpr unsigned WM_BR_GAUGE = 0x0400 + 6;
constexpr unsigned WM_BR_STATUSTEXT = 0x0400 + 7;

// Device settings of one printer: paper, bin, copies, orientation,
// resolution and unprintable offsets (lengths in native units).
class TPrinterSettings {
 public:
  int Copies = 1;
  bool Duplex = false;
  bool Collate = false;
  TPrinterOrientation Orientation = poPortrait;
  TBRBin OutputBin = TBRBin::Auto;
  TBRPaperSize PaperSize = TBRPaperSize::A4;
  int PaperWidth = 2100;
  int PaperLength = 2970;
  int PixelsPerInchX = 96;
  int PixelsPerInchY = 96;
  int TopOffset = 0;
  int LeftOffset = 0;
  // A device-settings copy (our bytes) applied first; empty when none.
  QByteArray DeviceCopy;
  // An explicit paper code of the printer; -1 when none.
  int PaperCode = -1;

  // Takes the printer's current settings and capabilities.
  void ReadFrom(const TPrintJob& job);
  // Writes the settings into the job before a printer run.
  void WriteTo(TPrintJob& job) const;
  // Width and length of the paper (native units, portrait).
  int PaperWidthValue() const;
  int PaperLengthValue() const;
};

class TBRPrinterSettings : public TPersistent {
  VIVUR_CLASS(TBRPrinterSettings)
 public:
  TBRPrinterSettings();
  ~TBRPrinterSettings() override;
  void Assign(const TPersistent* source) override;

  int Copies = 1;
  bool Duplex = false;
  bool Collate = false;
  TPrinterOrientation Orientation = poPortrait;
  TBRBin OutputBin = TBRBin::Auto;
  TBRPaperSize PaperSize = TBRPaperSize::Letter;
  int PrinterIndex = -1;
  QString Title;
  int FirstPage = 0;
  int LastPage = 0;
  TBRPageParity PageParity = TBRPageParity::All;
  QString DocNameSuffix;
  bool DocNameSuffixEnabled = false;
  // Print to file: the run writes OutputFileName instead of spooling.
  bool PrintToFile = false;
  // The chosen printer writes PDF files itself (a cups-pdf queue).
  bool PdfPort = false;
  QString OutputFileName;
  // The printer and driver the device settings were made for: they are
  // applied to that printer only.
  QString DevicePrinter;
  QString DeviceDriver;

  // The device settings of the current printer, as our own bytes.
  QByteArray DeviceCopy() const { return deviceCopy_; }
  void SetDeviceCopy(const QByteArray& bytes);
  void ReleaseDeviceCopy() { deviceCopy_.clear(); }

 private:
  QByteArray deviceCopy_;
};

class TBRPrinter : public TPersistent {
 public:
  TBRPrinter();
  ~TBRPrinter() override;

  // Runs.
  void BeginRun();
  void NewPage(bool endsSubject = false);
  void EndRun();
  void AbortRun();
  void CancelRun() { cancelled_ = true; }
  void ResetPrinter();

  int ToDeviceX(double x) const;
  int ToDeviceY(double y) const;
  int ToDeviceWidth(double w) const;
  int ToDeviceHeight(double h) const;
  double XFactor() const { return xFactor_; }
  double YFactor() const { return yFactor_; }
  double LeftOffset() const { return leftOffset_; }
  double TopOffset() const { return topOffset_; }

  TCanvas* PageCanvas() const { return canvas_.get(); }
  std::unique_ptr<TPagePicture> FetchPage(int n) const;
  bool PageSubjectMark(int n) const;
  // The recorded pages to the printer; with a preview window of a report
  // run, the window is asked to print the report again instead.
  void PrintPages();
  // The recorded pages to the printer, whoever shows them.
  void PrintRecordedPages();
  // Raises EFOpenError for a missing file and EBRError for a damaged one;
  // the printer is left as it was.
  void LoadPages(const QString& fileName);
  void SavePages(const QString& fileName);

  void ShowPreview();
  void ShowPreviewInFrame(TCustomForm* parentFrame);
  void CloseOpenPreview();
  void ExportPages(TBRExportFilter* filter);
  void RunPrintSetup();

  // State.
  TBRPrinterStatus Status() const { return status_; }
  TBRDestination Destination() const { return destination_; }
  void SetDestination(TBRDestination d) { destination_ = d; }
  bool PrinterPresent() const { return printerPresent_; }
  int PageCount() const;
  int PageNumber() const { return pageNumber_; }
  int AvailablePages() const { return availablePages_; }
  bool Cancelled() const { return cancelled_; }
  bool LoadedFromFile() const { return loadedFromFile_; }
  bool Compression() const;
  void SetCompression(bool on);

  // Settings the report sets before a run.
  TPrinterSettings& Settings() { return settings_; }
  const TPrinterSettings& Settings() const { return settings_; }
  void SetCopies(int v) { settings_.Copies = v; }
  void SetDuplex(bool v) { settings_.Duplex = v; }
  void SetCollate(bool v) { settings_.Collate = v; }
  void SetOutputBin(TBRBin v) { settings_.OutputBin = v; }
  void SetPaperSize(TBRPaperSize v);
  void SetPaperWidth(int v);
  void SetPaperLength(int v);
  void SetOrientation(TPrinterOrientation v) { settings_.Orientation = v; }
  void SetPaperCode(int code) { settings_.PaperCode = code; }
  void SetDeviceCopy(const QByteArray& bytes) { settings_.DeviceCopy = bytes; }
  int PrinterIndex() const { return printerIndex_; }
  void SetPrinterIndex(int index);
  int FirstPage = 0;
  int LastPage = 0;
  TBRPageParity PageParity = TBRPageParity::All;
  QString Title;
  QString DocNameSuffix;
  bool DocNameSuffixEnabled = false;
  // The job's document name: Title, or Title + "%#%" + suffix.
  QString DocumentName() const;
  // Whether page n goes to the printer (first, last page and parity).
  bool PageSelected(int n) const;

  // Paper width and length of the settings, and the page's extent
  // (width and length swapped in landscape), native units.
  int PaperWidthValue() const { return settings_.PaperWidthValue(); }
  int PaperLengthValue() const { return settings_.PaperLengthValue(); }
  int PageWidth() const;
  int PageHeight() const;

  QString StatusText() const;
  void SetStatusText(const QString& text);
  void PostProgress(int percent);
  void PostGauge(int gauge, int percent);

  // The preview control fed with page notifications, and the window that
  // shows it (gets WM_USER+2 and WM_USER+4).
  TControl* Preview() const { return preview_.load(); }
  void SetPreview(TControl* preview);
  TControl* PreviewWindow() const { return previewWindow_; }
  void SetPreviewWindow(TControl* window) { previewWindow_ = window; }
  bool ShowingPreview() const { return showingPreview_; }
  void SetShowingPreview(bool on);

  std::function<void()> OnAfterPrint;
  std::function<void()> OnPreviewClosed;
  std::function<void(TBRPrinter*, TCustomForm* parentFrame)> OnShowPreview;
  std::function<void(TBRExportFilter*)> OnExportToFilter;
  std::function<void()> OnPrintSetup;
  // The printer job (printer destination and PrintPages); tests point it at
  // a PDF file through SetOutputFile.
  TPrintJob& Job();

 private:
  void ReadPrinter();
  void FactorsFromScreen();
  void FactorsFromPrinter();
  void ClosePage(bool endsSubject);
  void OpenPage();
  void StartJob();
  void Post(unsigned msg, qintptr w, qintptr l = 0);

  TPrinterSettings settings_;
  std::unique_ptr<TPrintJob> job_;
  int printerIndex_ = -1;
  bool printerPresent_ = false;
  std::atomic<TBRPrinterStatus> status_ = TBRPrinterStatus::Ready;
  TBRDestination destination_ = TBRDestination::Metafile;
  std::atomic<int> pageCount_ = 0;
  int pageNumber_ = 0;
  std::atomic<int> availablePages_ = 0;
  std::atomic<bool> cancelled_ = false;
  double xFactor_ = 96 / 254.0, yFactor_ = 96 / 254.0;
  double leftOffset_ = 0, topOffset_ = 0;
  std::unique_ptr<TBRPageList> pages_;
  std::unique_ptr<TPagePicture> page_;
  std::unique_ptr<QPainter> pagePainter_;
  std::unique_ptr<TCanvas> canvas_;
  bool pageOpen_ = false;
  bool pagePrinted_ = false;
  bool jobStarted_ = false;
  bool loadedFromFile_ = false;
  bool showingPreview_ = false;
  std::atomic<TControl*> preview_ = nullptr;
  TControl* previewWindow_ = nullptr;
  mutable std::mutex statusLock_;
  QString statusText_;
};
