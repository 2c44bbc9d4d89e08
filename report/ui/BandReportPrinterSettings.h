// The printer settings a report stores (its PrinterSettings), and the
// composite form that also stores orientation and paper size.
#pragma once

#include "report/ui/BRPrinter.h"

// The accessors pass values straight to and from the inherited fields with no range check, so
// limits have to be kept by whoever sets them. SetupPrinter reads the same fields at the start of
// a run and copies them to the printer object.
class TBandReportPrinterSettings : public TBRPrinterSettings {
  VIVUR_CLASS(TBandReportPrinterSettings)
 public:
  TBandReportPrinterSettings();
  int GetCopies() const { return Copies; }
  void SetCopies(int v) { Copies = v; }
  bool GetDuplex() const { return Duplex; }
  void SetDuplex(bool v) { Duplex = v; }
  // ShowPrintSetup stores 0 in both page numbers when no page range was chosen.
  int GetFirstPage() const { return FirstPage; }
  void SetFirstPage(int v) { FirstPage = v; }
  int GetLastPage() const { return LastPage; }
  void SetLastPage(int v) { LastPage = v; }
  TBRBin GetOutputBin() const { return OutputBin; }
  void SetOutputBin(TBRBin v) { OutputBin = v; }
};

class TBRCompositePrinterSettings : public TBandReportPrinterSettings {
  VIVUR_CLASS(TBRCompositePrinterSettings)
 public:
  TPrinterOrientation GetOrientation() const { return Orientation; }
  void SetOrientation(TPrinterOrientation v) { Orientation = v; }
  TBRPaperSize GetPaperSize() const { return PaperSize; }
  void SetPaperSize(TBRPaperSize v) { PaperSize = v; }
};
