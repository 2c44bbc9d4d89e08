/*
 * Runs a list of reports as one job on a shared printer object. Run lets OnAddReports fill the
 * list, copies the settings to the printer, and then creates the reports in order, handing each
 * the vertical position and page count the previous one left. Print wraps Run with a temporary
 * printer object, while the helper window turns posted messages into calls of Print and
 * PreviewClosed. The running flag and the current report tell PreviewClosed whether to cancel a
 * run or drop the printer object.
 */
#include "report/ui/BRCompositeReport.h"

#include "report/ui/BRPrinter.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TBRCompositeWinControl, TWinControl, nullptr, [](auto&) {})

TBRCompositeWinControl::TBRCompositeWinControl(TComponent* owner, TBRCompositeReport* composite)
    : TWidgetControl<QWidget, TWinControl>(owner), composite_(composite) {
  SetVisible(false);
}

void TBRCompositeWinControl::WndProc(TMessage& m) {
  if (composite_ && m.Msg == WM_BR_PRINTAGAIN) {
    composite_->Print();
    return;
  }
  if (composite_ && m.Msg == WM_BR_PREVIEWCLOSED) {
    composite_->PreviewClosed();
    return;
  }
  TWinControl::WndProc(m);
}

VIVUR_DEFINE_CLASS(TBRCompositeReport, TComponent, CreatableFactory<TBRCompositeReport>(),
                   [](TClassBuilder<TBRCompositeReport>& b) {
                     b.EventProp("OnAddReports", &TBRCompositeReport::OnAddReports);
                     b.EventProp("OnFinished", &TBRCompositeReport::OnFinished);
                     b.Field("Options", TPropKind::Set, &TBRCompositeReport::Options).Enum = &BROptionInfo();
                     b.Object("PrinterSettings", &TBRCompositeReport::PrinterSettings);
                     b.Field("ReportTitle", TPropKind::String, &TBRCompositeReport::ReportTitle);
                   })

TBRCompositeReport::TBRCompositeReport(TComponent* owner)
    : TComponent(owner), settings_(std::make_unique<TBRCompositePrinterSettings>()) {
  // Owned by the composite; freed with the window it is placed on.
  window_ = Create<TBRCompositeWinControl>(this, this);
}

TBRCompositeReport::~TBRCompositeReport() = default;

void TBRCompositeReport::newPrinter(TBRDestination destination) {
  printer_ = std::make_unique<TBRPrinter>();
  printer_->SetDestination(destination);
}

void TBRCompositeReport::Print() {
  // The present printer object is set aside and put back on success and on an exception alike;
  // putting it back destroys the temporary one.
  std::unique_ptr<TBRPrinter> aside = std::move(printer_);
  newPrinter(TBRDestination::Printer);
  auto restore = [&] { printer_ = std::move(aside); };
  try {
    Run();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void TBRCompositeReport::PreviewClosed() {
  // During a run the printer object is still in use by Run, so the current report is only
  // cancelled here and Run discards the object itself.
  if (running_) {
    if (current_) current_->Cancel();
    return;
  }
  printer_.reset();
}

void TBRCompositeReport::Run() {
  // The list is rebuilt on every run, so reports have to be added in OnAddReports; entries made
  // earlier are lost.
  Reports.clear();
  if (auto* parent = dynamic_cast<TWinControl*>(Owner())) window_->SetParent(parent);
  if (!printer_) newPrinter(TBRDestination::Metafile);
  TBRPrinter* p = printer_.get();
  // A negative index leaves the printer's own choice in place.
  if (settings_->PrinterIndex >= 0 && settings_->PrinterIndex != p->PrinterIndex())
    p->SetPrinterIndex(settings_->PrinterIndex);
  if (OnAddReports) OnAddReports(this);
  // Leaves before BeginRun, so an empty list opens no job and does not call OnFinished.
  if (Reports.empty()) return;
  p->SetPaperSize(settings_->PaperSize);
  p->SetOrientation(settings_->Orientation);
  p->SetCopies(settings_->Copies);
  p->SetCollate(settings_->Collate);
  p->SetDuplex(settings_->Duplex);
  p->SetOutputBin(settings_->OutputBin);
  p->FirstPage = settings_->FirstPage;
  p->LastPage = settings_->LastPage;
  p->PageParity = settings_->PageParity;
  p->Title = ReportTitle;
  p->SetCompression(Options & BROption(Compression));
  p->BeginRun();
  Reports.front()->SetUnits(TBRUnit::Native);
  running_ = true;
  // The first report starts below the page's end, so its first band
  // starts a new page.
  double y = Reports.front()->Page()->Native(TBRPage::Length);
  int pages = 0;
  bool cancelled = false;
  try {
    for (size_t i = 0; i < Reports.size(); ++i) {
      TCustomBandReport* r = Reports[i];
      current_ = r;
      r->UseCompositePrinter(p);
      r->CurrentY = y;
      r->PageCount = pages;
      // Tag is borrowed to mark the last report and restored on both the normal and the exception
      // path, so the caller's value survives.
      const int savedTag = r->Tag;
      const bool last = i + 1 == Reports.size();
      if (last) r->Tag = CompositeLastReportTag;
      try {
        r->CreateReport(true);
      } catch (...) {
        r->Tag = savedTag;
        r->UseCompositePrinter(nullptr);
        throw;
      }
      r->Tag = savedTag;
      r->UseCompositePrinter(nullptr);
      // Tested before OnFinished and the handover of position and pages, so a cancelled report is
      // not announced as finished and no later one starts.
      if (r->Cancelled) {
        cancelled = true;
        break;
      }
      if (OnFinished) OnFinished(r);
      y = r->CurrentY;
      pages = r->PageCount;
    }
  } catch (...) {
    running_ = false;
    current_ = nullptr;
    p->AbortRun();
    throw;
  }
  current_ = nullptr;
  // Cancelling destroys the printer object without EndRun; p must not be used after this point.
  if (cancelled) printer_.reset();
  else p->EndRun();
  running_ = false;
  // Handlers get one call per completed report and this last one with the composite as sender,
  // which also comes after a cancelled run.
  if (OnFinished) OnFinished(this);
}
