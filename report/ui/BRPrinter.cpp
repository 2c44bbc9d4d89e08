/*
 * Runs a report's pages either to a print job or into a recorded page list, and shows, prints,
 * saves and loads recorded pages. A run goes from Ready to Busy in BeginRun, through one NewPage
 * per page, to Finished in EndRun or AbortRun; ResetPrinter makes it Ready again. NewPage closes
 * the open page and opens the next, pointing the shared canvas at the right painter, while the
 * factors and offsets turn native tenths of a millimetre into device pixels. Progress reaches the
 * preview as posted messages.
 */
#include "report/ui/BRPrinter.h"

#include "platform/print/PagePicture.h"
#include "platform/print/Printers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRPageList.h"
#include "report/ui/BRPreview.h"
#include "report/ui/BRStream.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QThread>
#include <cmath>

namespace {

// One row of a table indexed directly by TBRPaperSize, without a range check. A new size therefore
// needs its row and its name in BRPaperSizeInfo at the same position.
struct PaperRow {
  const char* name;
  int code;
};

// Display names and platform codes, in the order of TBRPaperSize.
const PaperRow kPapers[] = {
    {"Default size", 0},
    {"Letter 8.5 x 11 in", 1},
    {"Letter Small 8.5 x 11 in", 2},
    {"Tabloid 11 x 17 in", 3},
    {"Ledger 17 x 11 in", 4},
    {"Legal 8.5 x 14 in", 5},
    {"Statement 5.5 x 8.5 in", 6},
    {"Executive 7.5 x 10 in", 7},
    {"A3 297 x 420 mm", 8},
    {"A4 210 x 297 mm", 9},
    {"A4 Small 210 x 297 mm", 10},
    {"A5 148 x 210 mm", 11},
    {"B4 250 x 354 mm", 12},
    {"B5 182 x 257 mm", 13},
    {"Folio 8.5 x 13 in", 14},
    {"Quarto 215 x 275 mm", 15},
    {"10x14 in", 16},
    {"11x17 in", 17},
    {"Note 8.5 x 11 in", 18},
    {"Envelope #9 3.875 x 8.875", 19},
    {"Envelope #10 4.125 x 9.5", 20},
    {"Envelope #11 4.5 x 10.375", 21},
    {"Envelope #12 4 \u00be x 11", 22},
    {"Envelope #14 4 \u00be x 11", 23},
    {"C size sheet", 24},
    {"D size sheet", 25},
    {"E size sheet", 26},
    {"Custom Size", DMPAPER_USER},
};

// Indexed by TBRBin. Codes 1 and 14 appear twice, so the way back from a code is ambiguous;
// ReadFrom takes the first match, which makes 1 First and 14 Cassette.
const int kBinCodes[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 14};

// Guards the processEvents calls, so that a run on another thread, or without an application
// object, does not pump events.
bool onGuiThread() { return QCoreApplication::instance() && QThread::currentThread() == qApp->thread(); }

// Device pixels to native units (tenths of a millimetre).
int toNative(double pixels, int dpi) { return dpi > 0 ? int(std::nearbyint(pixels / dpi * 254)) : 0; }

}  // namespace

const TEnumInfo& BRPaperSizeInfo() {
  static const TEnumInfo e = [] {
    TEnumInfo info;
    info.TypeName = QStringLiteral("TBRPaperSize");
    info.Names = {QStringLiteral("Default"), QStringLiteral("Letter"), QStringLiteral("LetterSmall"),
                  QStringLiteral("Tabloid"), QStringLiteral("Ledger"), QStringLiteral("Legal"),
                  QStringLiteral("Statement"), QStringLiteral("Executive"), QStringLiteral("A3"),
                  QStringLiteral("A4"), QStringLiteral("A4Small"), QStringLiteral("A5"), QStringLiteral("B4"),
                  QStringLiteral("B5"), QStringLiteral("Folio"), QStringLiteral("Quarto"),
                  QStringLiteral("qr10X14"), QStringLiteral("qr11X17"), QStringLiteral("Note"),
                  QStringLiteral("Env9"), QStringLiteral("Env10"), QStringLiteral("Env11"),
                  QStringLiteral("Env12"), QStringLiteral("Env14"), QStringLiteral("CSheet"),
                  QStringLiteral("DSheet"), QStringLiteral("ESheet"), QStringLiteral("Custom")};
    return info;
  }();
  return e;
}

const TEnumInfo& BRBinInfo() {
  static const TEnumInfo e{QStringLiteral("TBRBin"),
                           {QStringLiteral("First"), QStringLiteral("Upper"), QStringLiteral("Lower"),
                            QStringLiteral("Middle"), QStringLiteral("Manual"), QStringLiteral("Envelope"),
                            QStringLiteral("EnvManual"), QStringLiteral("Auto"), QStringLiteral("Tractor"),
                            QStringLiteral("SmallFormat"), QStringLiteral("LargeFormat"),
                            QStringLiteral("LargeCapacity"), QStringLiteral("Cassette"), QStringLiteral("Last")}};
  return e;
}

const TEnumInfo& PrinterOrientationInfo() {
  static const TEnumInfo e{QStringLiteral("TPrinterOrientation"),
                           {QStringLiteral("poPortrait"), QStringLiteral("poLandscape")}};
  return e;
}

int PaperSizeCode(TBRPaperSize size) { return kPapers[int(size)].code; }
int BinCode(TBRBin bin) { return kBinCodes[int(bin)]; }
QString PaperSizeName(TBRPaperSize size) { return QString::fromUtf8(kPapers[int(size)].name); }

QSizeF PaperSizeMillimetres(TBRPaperSize size) { return PaperSizeMM(PaperSizeCode(size)); }

// ---- TPrinterSettings

void TPrinterSettings::ReadFrom(const TPrintJob& job) {
  // Fills the settings from what the job reports. A bin or paper code that the tables don't know
  // leaves First or Default. Orientation is not taken over; it is used only to turn the paper.
  const TDeviceSettings d = job.Settings();
  Copies = std::max(1, d.Copies);
  OutputBin = TBRBin::First;
  for (int b = 0; b <= int(TBRBin::Last); ++b)
    if (kBinCodes[b] == d.Bin) {
      OutputBin = TBRBin(b);
      break;
    }
  Duplex = d.Duplex != TDuplexMode::Simplex;
  Collate = d.Collate;
  PixelsPerInchX = job.DpiX();
  PixelsPerInchY = job.DpiY();
  const QPoint offset = job.PhysicalOffset();
  LeftOffset = toNative(offset.x(), PixelsPerInchX);
  TopOffset = toNative(offset.y(), PixelsPerInchY);
  QSize physical = job.PhysicalSize();
  // PaperWidth and PaperLength describe the upright sheet, and PageWidth and PageHeight swap them
  // for landscape. An A4 sheet reported as 3508 x 2480 pixels at 300 dpi is turned to 2480 x 3508
  // and gives 2100 x 2970.
  if (d.Orientation == TPageOrientation::Landscape) physical.transpose();
  PaperWidth = toNative(physical.width(), PixelsPerInchX);
  PaperLength = toNative(physical.height(), PixelsPerInchY);
  PaperSize = TBRPaperSize::Default;
  for (int p = 0; p <= int(TBRPaperSize::Custom); ++p)
    if (kPapers[p].code == d.PaperCode) PaperSize = TBRPaperSize(p);
}

void TPrinterSettings::WriteTo(TPrintJob& job) const {
  // Starts from the job's present settings, so whatever is not set below keeps its value. A
  // DeviceCopy that can be decoded replaces that base, and the fields below still go on top of it.
  TDeviceSettings d = job.Settings();
  if (!DeviceCopy.isEmpty())
    if (const std::optional<TDeviceSettings> copy = TDeviceSettings::FromBytes(DeviceCopy)) d = *copy;
  // Own measures count only for a custom size with no explicit PaperCode.
  if (PaperSize == TBRPaperSize::Custom && PaperCode < 0) {
    d.PaperWidth = PaperWidth;
    d.PaperLength = PaperLength;
  }
  // The platform's "horizontal" duplex: two-sided, short edge.
  if (Duplex) d.Duplex = TDuplexMode::ShortSide;
  // Like Duplex, set only when true; a false flag leaves the value already in d.
  if (Collate) d.Collate = true;
  // An explicit PaperCode wins over PaperSize, and Default leaves the paper of the base settings.
  if (PaperCode >= 0) d.PaperCode = PaperCode;
  else if (PaperSize != TBRPaperSize::Default) d.PaperCode = PaperSizeCode(PaperSize);
  d.Copies = std::max(1, Copies);
  d.Orientation = Orientation == poLandscape ? TPageOrientation::Landscape : TPageOrientation::Portrait;
  d.Bin = BinCode(OutputBin);
  job.Apply(d);
}

// Default and Custom have no fixed measure, so the stored one is used; other sizes come from the
// table in tenths of a millimetre, such as 2100 for A4.
int TPrinterSettings::PaperWidthValue() const {
  if (PaperSize == TBRPaperSize::Default || PaperSize == TBRPaperSize::Custom) return PaperWidth;
  return int(std::nearbyint(PaperSizeMillimetres(PaperSize).width() * 10));
}

int TPrinterSettings::PaperLengthValue() const {
  if (PaperSize == TBRPaperSize::Default || PaperSize == TBRPaperSize::Custom) return PaperLength;
  return int(std::nearbyint(PaperSizeMillimetres(PaperSize).height() * 10));
}

// ---- TBRPrinterSettings

VIVUR_DEFINE_CLASS(TBRPrinterSettings, TPersistent, nullptr, [](auto&) {})

TBRPrinterSettings::TBRPrinterSettings() {
  const QStringList names = PrinterNames();
  // indexOf gives -1 when the default printer is not listed, and max turns that into the first
  // printer. -1 remains only when there are no printers.
  PrinterIndex = names.isEmpty() ? -1 : std::max(0, int(names.indexOf(DefaultPrinterName())));
}

TBRPrinterSettings::~TBRPrinterSettings() = default;

void TBRPrinterSettings::Assign(const TPersistent* source) {
  if (const auto* s = dynamic_cast<const TBRPrinterSettings*>(source)) {
    Copies = s->Copies;
    Duplex = s->Duplex;
    Collate = s->Collate;
    Orientation = s->Orientation;
    OutputBin = s->OutputBin;
    PaperSize = s->PaperSize;
    PrinterIndex = s->PrinterIndex;
    Title = s->Title;
    FirstPage = s->FirstPage;
    LastPage = s->LastPage;
    PageParity = s->PageParity;
    DocNameSuffix = s->DocNameSuffix;
    DocNameSuffixEnabled = s->DocNameSuffixEnabled;
    PrintToFile = s->PrintToFile;
    PdfPort = s->PdfPort;
    OutputFileName = s->OutputFileName;
    DevicePrinter = s->DevicePrinter;
    DeviceDriver = s->DeviceDriver;
    // Copied without SetDeviceCopy, since the source's bytes have already passed that check.
    deviceCopy_ = s->deviceCopy_;
    return;
  }
  TPersistent::Assign(source);
}

void TBRPrinterSettings::SetDeviceCopy(const QByteArray& bytes) {
  // Only our own form of the current version is kept.
  deviceCopy_ = TDeviceSettings::FromBytes(bytes) ? bytes : QByteArray();
}

// ---- TBRPrinter

TBRPrinter::TBRPrinter() : pages_(std::make_unique<TBRPageList>()), canvas_(std::make_unique<TCanvas>()) {
  const QStringList names = PrinterNames();
  printerPresent_ = !names.isEmpty();
  // Creates the job for the default printer and reads its settings. Without printers both are left
  // out, and Job makes a job on first use.
  if (printerPresent_) SetPrinterIndex(std::max(0, int(names.indexOf(DefaultPrinterName()))));
}

// Ends a run that is still busy. The canvas lets go of the painter before the painter is
// destroyed, and both go before the job is aborted.
TBRPrinter::~TBRPrinter() {
  if (status_ == TBRPrinterStatus::Busy) {
    cancelled_ = true;
    canvas_->SetHandle(nullptr);
    pagePainter_.reset();
    if (job_ && job_->Active()) job_->Abort();
  }
}

TPrintJob& TBRPrinter::Job() {
  if (!job_) job_ = std::make_unique<TPrintJob>();
  return *job_;
}

// An index outside the current list is ignored and the old printer stays. Otherwise a new job
// replaces the old one and the settings are read from it again.
void TBRPrinter::SetPrinterIndex(int index) {
  const QStringList names = PrinterNames();
  if (names.isEmpty() || index < 0 || index >= names.size()) return;
  printerIndex_ = index;
  job_ = std::make_unique<TPrintJob>(names[index]);
  ReadPrinter();
}

void TBRPrinter::ReadPrinter() {
  // Pending events run here, so handlers can be called before settings_ is refreshed.
  if (onGuiThread()) QCoreApplication::processEvents();
  settings_.ReadFrom(Job());
}

int TBRPrinter::PageCount() const { return pageCount_; }

bool TBRPrinter::Compression() const { return pages_->Compression(); }
void TBRPrinter::SetCompression(bool on) { pages_->SetCompression(on); }

void TBRPrinter::SetPaperSize(TBRPaperSize v) { settings_.PaperSize = v; }
// Ignored unless the size is already Custom, so SetPaperSize has to come before the measures.
void TBRPrinter::SetPaperWidth(int v) {
  if (settings_.PaperSize == TBRPaperSize::Custom) settings_.PaperWidth = v;
}
void TBRPrinter::SetPaperLength(int v) {
  if (settings_.PaperSize == TBRPaperSize::Custom) settings_.PaperLength = v;
}

// Landscape swaps the upright measures: A4 becomes 2970 wide and 2100 high.
int TBRPrinter::PageWidth() const {
  return settings_.Orientation == poLandscape ? PaperLengthValue() : PaperWidthValue();
}
int TBRPrinter::PageHeight() const {
  return settings_.Orientation == poLandscape ? PaperWidthValue() : PaperLengthValue();
}

QString TBRPrinter::DocumentName() const {
  if (DocNameSuffixEnabled && !DocNameSuffix.isEmpty()) return Title + QStringLiteral("%#%") + DocNameSuffix;
  return Title;
}

// A limit of 0 or less is open. FirstPage 2, LastPage 5 and Even select pages 2 and 4.
bool TBRPrinter::PageSelected(int n) const {
  if (FirstPage > 0 && n < FirstPage) return false;
  if (LastPage > 0 && n > LastPage) return false;
  if (PageParity == TBRPageParity::Even) return n % 2 == 0;
  if (PageParity == TBRPageParity::Odd) return n % 2 == 1;
  return true;
}

// Positions lose the unprintable margin before scaling, because the painter starts at the
// printable area; widths and heights are only scaled. At 300 dpi with an offset of 42, x = 142
// gives 100 * 300 / 254, rounded to 118.
int TBRPrinter::ToDeviceX(double x) const { return int(std::nearbyint((x - leftOffset_) * xFactor_)); }
int TBRPrinter::ToDeviceY(double y) const { return int(std::nearbyint((y - topOffset_) * yFactor_)); }
int TBRPrinter::ToDeviceWidth(double w) const { return int(std::nearbyint(w * xFactor_)); }
int TBRPrinter::ToDeviceHeight(double h) const { return int(std::nearbyint(h * yFactor_)); }

// Recorded pages are kept at the store's one resolution, whatever the screen.
void TBRPrinter::FactorsFromScreen() {
  xFactor_ = yFactor_ = TPagePicture::Dpi / 254.0;
  leftOffset_ = topOffset_ = 0;
}

// 254 native units make an inch. The offsets stay in native units, since they are subtracted
// before scaling.
void TBRPrinter::FactorsFromPrinter() {
  xFactor_ = settings_.PixelsPerInchX / 254.0;
  yFactor_ = settings_.PixelsPerInchY / 254.0;
  leftOffset_ = settings_.LeftOffset;
  topOffset_ = settings_.TopOffset;
}

void TBRPrinter::Post(unsigned msg, qintptr w, qintptr l) {
  // The pointer is read once, so the test and the call use the same target. Without a preview the
  // message is dropped.
  if (TControl* target = preview_) PostMessage(target, msg, w, l);
}

// Starts a run; a finished one must go through ResetPrinter first. For a print job, the choices
// are written to the job and its settings are read back before the factors are set, so the factors
// match what the job reports.
void TBRPrinter::BeginRun() {
  if (status_ != TBRPrinterStatus::Ready) throw EBRError(QStringLiteral("چاپگر آماده نيست."));
  page_.reset();
  availablePages_ = 0;
  cancelled_ = false;
  if (destination_ == TBRDestination::Printer) {
    settings_.WriteTo(Job());
    // ReadFrom overwrites the fields restored below, so the report's choices are saved first.
    const TPrinterSettings keep = settings_;
    settings_.ReadFrom(Job());
    // The run keeps the report's choices; the printer gives resolution,
    // offsets and the physical page.
    settings_.Copies = keep.Copies;
    settings_.Duplex = keep.Duplex;
    settings_.Collate = keep.Collate;
    settings_.OutputBin = keep.OutputBin;
    settings_.Orientation = keep.Orientation;
    settings_.DeviceCopy = keep.DeviceCopy;
    settings_.PaperCode = keep.PaperCode;
    // With Default, the paper size read back from the printer stands; an explicit size is put back
    // over it.
    if (keep.PaperSize != TBRPaperSize::Default) {
      settings_.PaperSize = keep.PaperSize;
      if (keep.PaperSize == TBRPaperSize::Custom) {
        settings_.PaperWidth = keep.PaperWidth;
        settings_.PaperLength = keep.PaperLength;
      }
    }
  }
  pageCount_ = 0;
  pageNumber_ = 0;
  pageOpen_ = false;
  jobStarted_ = false;
  loadedFromFile_ = false;
  status_ = TBRPrinterStatus::Busy;
  if (destination_ == TBRDestination::Metafile) {
    pages_->SetStream(std::make_unique<TBRStream>(TBRStream::DefaultMemoryLimit));
    // The factors are needed before the first page opens, since OpenPage sizes its picture with
    // them.
    FactorsFromScreen();
  } else {
    pages_->ClearPages();
    FactorsFromPrinter();
  }
}

void TBRPrinter::ClosePage(bool endsSubject) {
  // Order matters: the canvas lets go of the painter, the painter ends so that the recording is
  // complete, and only then is the page stored. A page that was not selected for printing is just
  // dropped.
  canvas_->SetHandle(nullptr);
  if (pagePainter_) {
    pagePainter_->end();
    pagePainter_.reset();
  }
  if (destination_ == TBRDestination::Metafile && page_) pages_->AppendPage(*page_, endsSubject);
  page_.reset();
  pageOpen_ = false;
}

// Opens one of three kinds of page: a recorded one, one in the print job, or a throwaway one for a
// page outside the selection. The throwaway page lets the report draw as usual, so that page
// numbers and layout stay the same.
void TBRPrinter::OpenPage() {
  if (destination_ == TBRDestination::Metafile) {
    FactorsFromScreen();
    page_ = std::make_unique<TPagePicture>(QSize(ToDeviceWidth(PageWidth()), ToDeviceHeight(PageHeight())));
    // The frame is in hundredths of a millimetre, ten per native unit: 21000 x 29700 for upright
    // A4. LoadPages finds the paper from it.
    page_->SetFrameSize(QSize(PageWidth() * 10, PageHeight() * 10));
    pagePainter_ = std::make_unique<QPainter>(page_->Device());
    canvas_->SetHandle(pagePainter_.get());
    pagePrinted_ = false;
  } else if (PageSelected(pageNumber_)) {
    // The job begins at the first selected page, so a run that selects no page starts no job.
    if (!jobStarted_) {
      try {
        Job().Begin(DocumentName());
      } catch (const EPrintError&) {
        throw EBRError(QStringLiteral("چاپگر آماده نيست."));
      }
      jobStarted_ = true;
    } else {
      Job().NewPage();
    }
    FactorsFromPrinter();
    canvas_->SetHandle(&Job().Painter());
    pagePrinted_ = true;
  } else {
    // Not printed: drawn into a page nobody keeps.
    page_ = std::make_unique<TPagePicture>(QSize(ToDeviceWidth(PageWidth()), ToDeviceHeight(PageHeight())));
    pagePainter_ = std::make_unique<QPainter>(page_->Device());
    canvas_->SetHandle(pagePainter_.get());
    pagePrinted_ = false;
  }
  pageOpen_ = true;
}

// The finished page is stored before its message is posted, so the preview is not told of a page
// that isn't there yet. The counters rise before OpenPage, which tests the new page number against
// the selection.
void TBRPrinter::NewPage(bool endsSubject) {
  if (status_ != TBRPrinterStatus::Busy) throw EBRError(QStringLiteral("Illegal call to NewPage"));
  if (pageOpen_) {
    ClosePage(endsSubject);
    Post(WM_BR_PAGEAVAILABLE, ++availablePages_);
  }
  ++pageCount_;
  ++pageNumber_;
  OpenPage();
}

void TBRPrinter::EndRun() {
  if (status_ != TBRPrinterStatus::Busy) return;
  const bool closed = pageOpen_;
  if (pageOpen_) ClosePage(false);
  if (destination_ == TBRDestination::Printer && jobStarted_) {
    jobStarted_ = false;
    Job().End();
  }
  // Set before events are pumped, so a handler that calls EndRun or AbortRun meanwhile returns at
  // once.
  status_ = TBRPrinterStatus::Finished;
  if (onGuiThread()) QCoreApplication::processEvents();
  // The last page is counted here, and the message is posted even if the run had no page, so the
  // preview gets a final notice.
  if (closed) ++availablePages_;
  Post(WM_BR_PAGEAVAILABLE, availablePages_);
  if (destination_ == TBRDestination::Metafile) {
    // The header waits until the pages are stored; an empty run writes none.
    if (pages_->PageCount() > 0) pages_->WriteHeader();
  } else if (OnAfterPrint) {
    OnAfterPrint();
  }
}

// A print job is given up together with its open page. A recording keeps what it has: the open
// page is stored and the header written, so the pages so far can still be shown.
void TBRPrinter::AbortRun() {
  if (status_ != TBRPrinterStatus::Busy) return;
  if (destination_ == TBRDestination::Printer) {
    canvas_->SetHandle(nullptr);
    pagePainter_.reset();
    page_.reset();
    pageOpen_ = false;
    if (jobStarted_) Job().Abort();
    jobStarted_ = false;
  } else {
    if (pageOpen_) ClosePage(false);
    if (pages_->PageCount() > 0) pages_->WriteHeader();
  }
  status_ = TBRPrinterStatus::Finished;
}

// Brings the printer back to Ready from any state and drops the recorded pages. A busy run is
// cancelled first, and its canvas, painter and page are released in that order.
void TBRPrinter::ResetPrinter() {
  if (status_ == TBRPrinterStatus::Busy) {
    CancelRun();
    canvas_->SetHandle(nullptr);
    pagePainter_.reset();
    page_.reset();
    pageOpen_ = false;
    if (jobStarted_ && job_) job_->Abort();
    jobStarted_ = false;
  }
  pages_->TakeStream();
  pageCount_ = 0;
  pageNumber_ = 0;
  availablePages_ = 0;
  loadedFromFile_ = false;
  status_ = TBRPrinterStatus::Ready;
}

// Pages count from 1. Null comes back before a run and outside the range; while a run is busy,
// pages can already be fetched.
std::unique_ptr<TPagePicture> TBRPrinter::FetchPage(int n) const {
  if (status_ == TBRPrinterStatus::Ready || n < 1 || n > pageCount_) return nullptr;
  return pages_->FetchPage(n);
}

bool TBRPrinter::PageSubjectMark(int n) const { return pages_->PageSubjectMark(n); }

void TBRPrinter::PrintPages() {
  // With an open preview on a live report, the window is asked to handle printing again. Pages
  // loaded from a file are played as they are.
  if (previewWindow_ && !loadedFromFile_) {
    PostMessage(previewWindow_, WM_BR_PRINTAGAIN);
    return;
  }
  PrintRecordedPages();
}

void TBRPrinter::PrintRecordedPages() {
  // A job with an output file name can print even when no printer is installed.
  const bool toFile = job_ && !job_->Printer().outputFileName().isEmpty();
  if (status_ != TBRPrinterStatus::Finished || (!printerPresent_ && !toFile)) return;
  TPrintJob& job = Job();
  if (job.Active()) job.Abort();
  settings_.WriteTo(job);
  job.Begin(DocumentName());
  const int first = FirstPage > 0 ? FirstPage : 1;
  // Clamped to the pages there are: LastPage 20 with 8 pages ends at 8.
  const int last = LastPage > 0 ? std::min(LastPage, pageCount_.load()) : pageCount_.load();
  // Recorded pages are measured from the paper's edge; the painter starts
  // at the printable area, so the page is moved back by the offsets.
  const QPoint offset = job.PhysicalOffset();
  // With offsets of 50 pixels the rectangle starts at (-50, -50) and covers the whole sheet, so
  // content lands where it was measured.
  const QRectF paper(QPointF(-offset.x(), -offset.y()), QSizeF(job.PhysicalSize()));
  bool any = false;
  for (int n = first; n <= last; ++n) {
    if (!PageSelected(n)) continue;
    // Lets a cancel request from the user interface arrive before cancelled_ is tested.
    if (onGuiThread()) QCoreApplication::processEvents();
    if (cancelled_) {
      job.Abort();
      return;
    }
    const std::unique_ptr<TPagePicture> page = FetchPage(n);
    if (!page) continue;
    // Begin already opens the first sheet, so a new one is asked for only after a page has been
    // played. Pages that are skipped thus leave no blank sheet.
    if (any) job.NewPage();
    page->Play(job.Painter(), paper);
    any = true;
  }
  job.End();
}

void TBRPrinter::LoadPages(const QString& fileName) {
  auto fresh = std::make_unique<TBRPageList>();
  fresh->OpenFile(fileName);
  // Page 1 is read before anything changes: a damaged file leaves the
  // printer as it was.
  const std::unique_ptr<TPagePicture> first = fresh->FetchPage(1);
  // Done only after the new file has been read. A busy run is aborted here before its page list is
  // replaced.
  if (status_ != TBRPrinterStatus::Ready) ResetPrinter();
  pages_ = std::move(fresh);
  pageCount_ = pages_->PageCount();
  pageNumber_ = pageCount_;
  availablePages_ = pageCount_.load();
  FactorsFromScreen();
  // The paper from page 1 in 4 mm steps; a later row of the table wins.
  const int w = first->FrameSize().width() / 400;
  // One step is 4 mm, or 400 hundredths: upright A4 gives 21000 / 400 = 52 and 29700 / 400 = 74.
  // The table side is cut the same way, 52.5 to 52 and 74.25 to 74.
  const int l = first->FrameSize().height() / 400;
  for (int p = int(TBRPaperSize::Letter); p <= int(TBRPaperSize::ESheet); ++p) {
    const QSizeF mm = PaperSizeMillimetres(TBRPaperSize(p));
    const int pw = int(mm.width() / 4), pl = int(mm.height() / 4);
    // The sides are compared upright, then swapped for landscape. If no row matches, paper size
    // and orientation stay as they were.
    if (pw == w && pl == l) {
      settings_.PaperSize = TBRPaperSize(p);
      settings_.Orientation = poPortrait;
    } else if (pw == l && pl == w) {
      settings_.PaperSize = TBRPaperSize(p);
      settings_.Orientation = poLandscape;
    }
  }
  status_ = TBRPrinterStatus::Finished;
  // Loaded pages have no report behind them, so ExportPages and RunPrintSetup do nothing from here
  // on.
  OnExportToFilter = nullptr;
  OnPrintSetup = nullptr;
  loadedFromFile_ = true;
}

void TBRPrinter::SavePages(const QString& fileName) {
  // Only after the run has ended, because the header is written in EndRun or AbortRun.
  if (status_ != TBRPrinterStatus::Finished) return;
  pages_->SaveFile(fileName);
}

void TBRPrinter::ShowPreview() {
  // A handler takes over completely; previewWindow_ is not set on this path.
  if (OnShowPreview) {
    OnShowPreview(this, nullptr);
    return;
  }
  if (TBRPreviewInterface* ui = PreviewInterface()) previewWindow_ = ui->OpenPreview(this);
}

void TBRPrinter::ShowPreviewInFrame(TCustomForm* parentFrame) {
  if (OnShowPreview) {
    OnShowPreview(this, parentFrame);
    return;
  }
  if (TBRPreviewInterface* ui = PreviewInterface()) previewWindow_ = ui->OpenPreviewInFrame(this, parentFrame);
}

void TBRPrinter::CloseOpenPreview() {
  // The message carries this printer's address, by which the window can tell whose preview is to
  // close.
  if (previewWindow_) PostMessage(previewWindow_, WM_BR_PREVIEWCLOSED, reinterpret_cast<qintptr>(this));
}

void TBRPrinter::ExportPages(TBRExportFilter* filter) {
  if (OnExportToFilter) OnExportToFilter(filter);
}

void TBRPrinter::RunPrintSetup() {
  if (OnPrintSetup) OnPrintSetup();
}

QString TBRPrinter::StatusText() const {
  std::lock_guard g(statusLock_);
  return statusText_;
}

// The lock guards the text alone and is released before the message is posted. An unchanged text
// posts nothing, so repeated calls don't flood the preview.
void TBRPrinter::SetStatusText(const QString& text) {
  {
    std::lock_guard g(statusLock_);
    if (statusText_ == text) return;
    statusText_ = text;
  }
  Post(WM_BR_STATUSTEXT, 0);
}

void TBRPrinter::PostProgress(int percent) { Post(WM_BR_PROGRESS, percent); }
void TBRPrinter::PostGauge(int gauge, int percent) { Post(WM_BR_GAUGE, gauge, percent); }

void TBRPrinter::SetPreview(TControl* preview) { preview_ = preview; }

// Acts on a change only, so closing twice reports once. Closing the preview cancels a run still in
// progress before OnPreviewClosed is called.
void TBRPrinter::SetShowingPreview(bool on) {
  if (showingPreview_ == on) return;
  showingPreview_ = on;
  if (!on) {
    if (status_ == TBRPrinterStatus::Busy) CancelRun();
    if (OnPreviewClosed) OnPreviewClosed();
  }
}
