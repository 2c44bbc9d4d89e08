// Several reports printed as one job on one printer object: each report
// continues on the page where the one before it ended, and only the last
// completes its last page.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Registry.h"
#include "report/ui/BandReport.h"

#include <QWidget>
#include <memory>
#include <vector>

class TBRCompositeReport;

// Receives the composite's window messages (WM_USER+2 print, WM_USER+4
// preview closed) once placed on the composite's owner.
class TBRCompositeWinControl : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TBRCompositeWinControl)
 public:
  TBRCompositeWinControl(TComponent* owner, TBRCompositeReport* composite = nullptr);
  void WndProc(TMessage& m) override;

 private:
  TBRCompositeReport* composite_;
};

class TBRCompositeReport : public TComponent {
  VIVUR_CLASS(TBRCompositeReport)
 public:
  explicit TBRCompositeReport(TComponent* owner);
  ~TBRCompositeReport() override;

  TNotifyEvent OnAddReports;
  TNotifyEvent OnFinished;
  TBROptions Options = BROption(FirstPageHeader) | BROption(LastPageFooter);
  TBRCompositePrinterSettings* PrinterSettings() const { return settings_.get(); }
  QString ReportTitle;

  std::vector<TCustomBandReport*> Reports;
  TBRPrinter* Printer() const { return printer_.get(); }
  bool Running() const { return running_; }
  TCustomBandReport* CurrentReport() const { return current_; }

  // Prints on the printer.
  void Print();
  // Runs the reports on the current printer object.
  void Run();
  void PreviewClosed();

 private:
  void newPrinter(TBRDestination destination);
  std::unique_ptr<TBRCompositePrinterSettings> settings_;
  std::unique_ptr<TBRPrinter> printer_;
  bool running_ = false;
  TCustomBandReport* current_ = nullptr;
  TBRCompositeWinControl* window_ = nullptr;
};
