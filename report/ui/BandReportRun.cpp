// The run operations of the report: print, background print, previews,
// print setup and export runs, and the window messages that start them.
#include "report/ui/BandReport.h"

#include "platform/print/PagePicture.h"
#include "platform/print/Printers.h"
#include "platform/ui/DB.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRController.h"
#include "report/ui/BRExportFilter.h"
#include "report/ui/BRPrintDialog.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/OrvaBRExporter.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <thread>

namespace {
// Rounds in the current floating-point mode, by default with ties to even: 2100.5 gives 2100 and
// 2101.5 gives 2102.
int brrRnd(double v) { return int(std::nearbyint(v)); }
}  // namespace

// LParam points to a string that the sender owns, so the text has to be taken while the message is
// being handled. Another message or a null LParam gives an empty string.
QString BRBackgroundErrorText(const TMessage& m) {
  return m.Msg == WM_BR_BGERROR && m.LParam ? *reinterpret_cast<const QString*>(m.LParam) : QString();
}

// ---- TBandReport

VIVUR_DEFINE_CLASS(TBandReport, TCustomBandReport, CreatableFactory<TBandReport>(), [](TClassBuilder<TBandReport>& b) {
  b.EventProp("OnNeedData", &TBandReport::OnNeedData);
  b.Set("ZpdProgressOptions", ZpdProgressOptionInfo(), &TBandReport::ZpdProgressOptions,
        &TBandReport::SetZpdProgressOptions)
      .Def(0);
  b.Prop("ZpdGuageLabel", TPropKind::String, &TBandReport::ZpdGuageLabel, &TBandReport::SetZpdGuageLabel);
})

TBandReport::TBandReport(TComponent* owner) : TCustomBandReport(owner) {
  // MasterController casts without a check, so the controller installed here must stay a
  // TBRController.
  ReplaceController(Create<TBRController>(this));
}

TBRController* TBandReport::MasterController() const { return static_cast<TBRController*>(Controller()); }
TDataSet* TBandReport::DataSet() const { return MasterController()->DataSet; }
void TBandReport::SetDataSet(TDataSet* ds) { MasterController()->DataSet = ds; }
void TBandReport::SetPrintIfEmpty(bool v) { MasterController()->PrintIfEmpty = v; }
TZpdProgressOptions TBandReport::ZpdProgressOptions() const { return MasterController()->ZpdProgressOptions; }
void TBandReport::SetZpdProgressOptions(TZpdProgressOptions v) { MasterController()->ZpdProgressOptions = v; }
QString TBandReport::ZpdGuageLabel() const { return MasterController()->ZpdGuageLabel; }
void TBandReport::SetZpdGuageLabel(const QString& v) { MasterController()->ZpdGuageLabel = v; }
void TBandReport::SetGaugeIndex(int index) { MasterController()->SetGaugeIndex(index); }
void TBandReport::SetXMLData(const QString& v) { TCustomBandReport::SetXMLData(v); }

// The bands are looked up again at each ExecuteController call, so the controller works with the
// bands the report has at that moment.
void TBandReport::AssignControllerBands() {
  TBRController* c = MasterController();
  c->DetailBand = FindBand(rbDetail);
  c->HeaderBand = FindBand(rbTitle);
  c->FooterBand = FindBand(rbSummary);
}

void TBandReport::ExecuteController() {
  AssignControllerBands();
  // Copied at the start of the run, so a handler assigned later takes effect at the next one.
  MasterController()->OnNeedData = OnNeedData;
  MasterController()->Execute();
}

// ---- printer objects

void TCustomBandReport::makePrinter() {
  // The progress control must be read before the assignment below destroys the old printer object.
  TControl* progress = printer_ ? printer_->Preview() : nullptr;
  printer_ = std::make_unique<TBRPrinter>();
  printer_->ParentComponent = this;
  printer_->SetPreview(progress);
  printer_->OnAfterPrint = [this] {
    if (AfterPrint) AfterPrint(this);
    if (AfterPrintHook) AfterPrintHook(this);
  };
  printer_->OnPreviewClosed = [this] {
    if (AfterPreview) AfterPreview(this);
    // The printer object goes once its callback has returned.
    PostMessage(this, WM_BR_PREVIEWCLOSED);
  };
}

bool TCustomBandReport::NewPrinter() {
  // Callers have to test the result before using printer_, because a refusal leaves the former
  // printer, or none, in place.
  if (!available_) return false;
  makePrinter();
  return true;
}

void TCustomBandReport::ReleasePrinter() {
  // Cancel holds the same lock while it calls CancelRun, so a background thread cannot destroy the
  // printer in the middle of that call.
  std::lock_guard g(cancelLock_);
  printer_.reset();
}

void TCustomBandReport::UseCompositePrinter(TBRPrinter* printer) { compositePrinter_ = printer; }

// Returns null when progress is off, no handler is set or the handler supplies no form. Otherwise
// the caller takes over the form and must free it when the run is done.
TForm* TCustomBandReport::obtainWaitForm(bool forBackground) {
  if (!ShowProgress || !ZpdCreateWaitForm) return nullptr;
  TForm* form = nullptr;
  ZpdCreateWaitForm(this, forBackground, form);
  if (form) form->Show();
  return form;
}

void TCustomBandReport::SetupPrinter() {
  TBRPrinter* p = BRPrinter();
  const bool toPrinter = p->Destination() == TBRDestination::Printer;
  if (toPrinter) page_->ApplyFitValues();
  // A negative stored index keeps the printer's current choice. The index is set before the device
  // settings, which are compared with the name of the printer selected here.
  if (printerSettings_->PrinterIndex >= 0 && printerSettings_->PrinterIndex != p->PrinterIndex())
    p->SetPrinterIndex(printerSettings_->PrinterIndex);
  p->SetPaperSize(page_->GetPaperSize());
  // A custom page with FitPrinterPaper 9 passes 9 when it goes to a printer, but -1 when it goes
  // to a preview.
  p->SetPaperCode(toPrinter && page_->GetPaperSize() == TBRPaperSize::Custom && page_->FitPrinterPaper >= 0
                      ? page_->FitPrinterPaper
                      : -1);
  if (p->Settings().PaperSize == TBRPaperSize::Custom) {
    int w = brrRnd(page_->Native(TBRPage::Width)), l = brrRnd(page_->Native(TBRPage::Length));
    // In landscape the two measures change places, so 2970 by 2100 is handed over as 2100 by 2970;
    // the orientation goes separately.
    if (page_->Orientation() == poLandscape) std::swap(w, l);
    p->SetPaperWidth(w);
    p->SetPaperLength(l);
  }
  p->SetOrientation(page_->Orientation());
  const TBandReportPrinterSettings& s = *printerSettings_;
  p->SetCopies(s.Copies);
  p->SetCollate(s.Collate);
  // A stored two-sided setting prints two-sided.
  p->SetDuplex(s.Duplex);
  p->SetOutputBin(s.OutputBin);
  p->FirstPage = s.FirstPage;
  p->LastPage = s.LastPage;
  p->PageParity = s.PageParity;
  p->DocNameSuffix = s.DocNameSuffix;
  p->DocNameSuffixEnabled = s.DocNameSuffixEnabled;
  // Settings made for another printer (or one stored before the owner was
  // kept) are not applied to this one.
  const QStringList names = PrinterNames();
  const QString current = names.value(p->PrinterIndex());
  // An index outside the name list gives an empty name. The isEmpty test keeps settings without a
  // stored owner from matching it.
  p->SetDeviceCopy(!s.DevicePrinter.isEmpty() && s.DevicePrinter == current ? s.DeviceCopy() : QByteArray());
  if (toPrinter && s.PrintToFile && !s.OutputFileName.isEmpty()) p->Job().SetOutputFile(s.OutputFileName);
}

// ---- runs

void TCustomBandReport::Print() {
  if (!available_) return;
  // The present printer, perhaps one with an open preview, is set aside and put back on each way
  // out, so printing does not close that preview.
  std::unique_ptr<TBRPrinter> remembered = std::move(printer_);
  makePrinter();
  if (!printer_->PrinterPresent()) {
    printer_ = std::move(remembered);
    return;
  }
  printer_->SetDestination(TBRDestination::Printer);
  TForm* wait = obtainWaitForm(false);
  printer_->SetPreview(wait);
  // The order matters: the printer of this run refers to the wait form, so it is destroyed before
  // the form is freed.
  auto restore = [&] {
    printer_ = std::move(remembered);
    if (wait) wait->Free();
  };
  try {
    CreateReport(false);
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void TCustomBandReport::PrintBackground() {
  if (!NewPrinter()) return;
  if (!printer_->PrinterPresent()) {
    printer_.reset();
    return;
  }
  printer_->SetDestination(TBRDestination::Printer);
  {
    // The old request is cleared before the thread starts, so a Cancel that comes during the new
    // run is not wiped out.
    std::lock_guard g(cancelLock_);
    cancelRequested_ = false;
  }
  TForm* wait = obtainWaitForm(true);
  printer_->SetPreview(wait);
  // Returns while the run goes on. The thread takes charge of the wait form, and printer_ stays
  // with the report.
  TBRCreateReportThread::Start(this, wait);
}

void TCustomBandReport::Preview() {
  // Handling waiting messages first lets a posted WM_BR_PREVIEWCLOSED of an earlier preview do its
  // work before the new printer exists; later it would reset the new one. The preview test below
  // therefore comes after this.
  if (onUiThread()) ProcessMessages();
  if (printer_ && printer_->ShowingPreview()) return;
  if (!NewPrinter()) return;
  TBRPrinter* p = printer_.get();
  p->SetDestination(TBRDestination::Metafile);
  p->OnPrintSetup = [this] { ShowPrintSetup(); };
  p->OnExportToFilter = [this](TBRExportFilter* f) { ExportToFilter(f); };
  p->Title = ReportTitle;
  if (OnPreview) p->OnShowPreview = [this](TBRPrinter*, TControl*) { OnPreview(this); };
  p->ShowPreview();
  // The WM_BR_PREVIEWCLOSED handler resets printer_ from inside processEvents, so the pointer is
  // tested again on each turn. Shutdown of the application ends the loop too.
  auto wait = [this] {
    while (printer_ && printer_->ShowingPreview() && !QCoreApplication::closingDown())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  };
  try {
    CreateReport(false);
  } catch (...) {
    // After a failed run the preview stays open until the user closes it, and then the exception
    // goes on to the caller.
    wait();
    throw;
  }
  if (Cancelled) {
    printer_.reset();
    return;
  }
  wait();
}

// Unlike Preview, this returns with the window still open. The printer object then lives until
// WM_BR_PREVIEWCLOSED is handled.
void TCustomBandReport::PreviewModeless() {
  if (onUiThread()) ProcessMessages();
  if (printer_ && printer_->ShowingPreview()) return;
  if (!NewPrinter()) return;
  TBRPrinter* p = printer_.get();
  p->SetDestination(TBRDestination::Metafile);
  p->OnPrintSetup = [this] { ShowPrintSetup(); };
  p->OnExportToFilter = [this](TBRExportFilter* f) { ExportToFilter(f); };
  p->Title = ReportTitle;
  if (OnPreview) p->OnShowPreview = [this](TBRPrinter*, TControl*) { OnPreview(this); };
  if (PreviewStandalone) p->ShowPreview();
  else p->ShowPreviewInFrame(PreviewParentFrame);
  CreateReport(false);
  if (Cancelled) {
    printer_.reset();
    if (PreviewClosedHook) PreviewClosedHook(this);
  }
}

void TCustomBandReport::Cancel() {
  std::lock_guard g(cancelLock_);
  // The background count is tested as well, so a background run can be cancelled even at a moment
  // when available_ is true.
  if (available_ && backgroundRuns_ == 0) return;
  cancelRequested_ = true;
  Cancelled = true;
  if (TBRPrinter* p = BRPrinter()) p->CancelRun();
}

void TCustomBandReport::SetExportFilter(TBRExportFilter* filter) {
  exportFilter_ = filter;
  // The flag describes the attached filter, so it must not outlast it.
  if (!filter) exportIsOrva_ = false;
}

// Exports either from the pages already recorded or by running the report again with the filter
// attached. The filter is detached and DrawOnPrinter set back to true after success and after an
// exception.
void TCustomBandReport::ExportToFilter(TBRExportFilter* filter) {
  if (!filter) return;
  SetExportFilter(filter);
  filter->Report = this;
  DrawOnPrinter = false;
  auto done = [&] {
    SetExportFilter(nullptr);
    DrawOnPrinter = true;
  };
  // A run of the report with the filter attached (the filter's StartExport
  // comes inside it unless it came already).
  auto runThrough = [&] {
    const bool recording = filter->RecordsPagesInRun();
    // A filter that records pages during the run needs them drawn, so drawing is switched on again
    // for it.
    DrawOnPrinter = recording;
    std::unique_ptr<TBRPrinter> kept = std::move(printer_);
    makePrinter();
    TForm* wait = obtainWaitForm(false);
    printer_->SetPreview(wait);
    auto restore = [&] {
      printer_ = std::move(kept);
      if (wait) wait->Free();
    };
    try {
      CreateReport(false);
      // A cancelled recording is not finished, since its pages would be incomplete.
      if (recording && !Cancelled) filter->FinishExport();
    } catch (...) {
      restore();
      throw;
    }
    restore();
  };
  try {
    if (filter->UsesRecordedPages()) {
      filter->StartExport(brrRnd(page_->Native(TBRPage::Width)), brrRnd(page_->Native(TBRPage::Length)), Font());
      // The settings chosen at the start may ask for a run of its own.
      if (filter->UsesRecordedPages()) filter->FinishExport();
      else runThrough();
    } else {
      runThrough();
    }
    // This must come before done(), which clears the flag. The flag is also what justifies the
    // cast without a type check.
    if (exportIsOrva_) static_cast<TOrvaBRExporter*>(filter)->ExportDone();
  } catch (...) {
    done();
    throw;
  }
  done();
}

// Tag carries the outcome: 0 after the dialog was accepted, 1 after it was cancelled. Settings
// change only on acceptance.
void TCustomBandReport::ShowPrintSetup() {
  TBRPrintDialog dialog;
  dialog.PrinterIndex = printerSettings_->PrinterIndex;
  TBRPrinter* p = BRPrinter();
  // A page range is offered only after a finished run, when the page count is final.
  if (p && p->Status() == TBRPrinterStatus::Finished) {
    dialog.MinPage = 1;
    dialog.MaxPage = p->PageCount();
    dialog.FromPage = 1;
    dialog.ToPage = p->PageCount();
  }
  dialog.Landscape = page_->Orientation() == poLandscape;
  dialog.Copies = printerSettings_->Copies;
  if (!dialog.Execute()) {
    Tag = 1;
    return;
  }
  printerSettings_->Copies = dialog.Copies;
  printerSettings_->PrinterIndex = dialog.PrinterIndex;
  page_->SetOrientation(dialog.Landscape ? poLandscape : poPortrait);
  if (dialog.PrintRange == TBRPrintDialog::PageNums) {
    printerSettings_->FirstPage = dialog.FromPage;
    printerSettings_->LastPage = dialog.ToPage;
  } else {
    printerSettings_->FirstPage = printerSettings_->LastPage = 0;
  }
  Tag = 0;
}

void TCustomBandReport::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_BR_DESIGNPICTURE:
      if (m.WParam == 1 && printer_) {
        if (const std::unique_ptr<TPagePicture> first = printer_->FetchPage(1))
          designPicture_ = first->ToImage(first->Size());
        update();
      }
      return;
    case WM_BR_PRINTAGAIN:
      Print();
      return;
    case WM_BR_PREVIEWCLOSED:
      // During a run the printer is still in use, so closing the preview only requests a cancel;
      // the printer is dropped later by the code that started the run.
      if (!available_) {
        Cancel();
        return;
      }
      if (printer_ && printer_->ShowingPreview()) printer_->SetShowingPreview(false);
      printer_.reset();
      if (PreviewClosedHook) PreviewClosedHook(this);
      return;
    case WM_BR_PREVIEWMODELESS:
      PreviewModeless();
      return;
    default:
      TBRBasePanel::WndProc(m);
  }
}

// ---- background run

void TBRCreateReportThread::Start(TCustomBandReport* report, TForm* waitForm) {
  auto& runs = report->runs_;
  // Finished threads are deleted here, at the next start, because a thread object cannot delete
  // itself from the list while it is still executing.
  runs.erase(std::remove_if(runs.begin(), runs.end(), [](const auto& r) { return r->Finished(); }), runs.end());
  runs.push_back(std::unique_ptr<TBRCreateReportThread>(new TBRCreateReportThread(report, waitForm)));
  // Counted before the thread starts, so the decrement in Execute cannot come first.
  ++report->backgroundRuns_;
  runs.back()->TThread::Start();
}

void TBRCreateReportThread::Execute() {
  // Run catches the exceptions of CreateReport itself, so the count goes down after a failed run
  // as well.
  Run();
  --report_->backgroundRuns_;
}

void TBRCreateReportThread::Run() {
  try {
    report_->CreateReport(false);
    if (report_->Cancelled) report_->ReleasePrinter();
    if (waitForm_) {
      // The form is a control of the UI thread, hence the release through Synchronize.
      TForm* form = waitForm_;
      Synchronize([form] { ReleaseControl(form); });
    }
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    TForm* form = waitForm_;
    if (form) {
      // The text lives on this thread's stack until the form has read it:
      // Synchronize returns only after the message was handled.
      const QString own = e.Message;
      Synchronize([form, &own] { form->Perform(WM_BR_BGERROR, 0, qintptr(&own)); });
    } else {
      // With no form to receive the text, it is kept for ShowException below.
      error_ = e.Message;
    }
    const QString text = error_;
    Synchronize([form, text] {
      // After an error the form is not released here. It already holds the text and is told by a
      // posted message to show it, so this thread does not wait for the user.
      if (form) PostMessage(form, WM_BR_BGERRORSHOW);
      else ShowException(Exception(text));
    });
  } catch (...) {
  }
}
