// The export-filter base of this system: hooks through which a run feeds
// the filter with bands, printed controls and field grids instead of
// drawing on the printer canvas. Each hook is called only while the
// report's current filter is one of these.
#pragma once

#include "report/ui/BRExportFilter.h"

class TBRCustomBand;
class TBRPrintable;

class TOrvaBRExporter : public TBRExportFilter {
 public:
  using TBRExportFilter::TBRExportFilter;
  void StartExport(int paperWidth, int paperHeight, TFont* font) override;
  // A band is about to print its controls.
  virtual void ExportBand(TBRCustomBand* band) {}
  // A text, shape, image or drawing control printed (with its text).
  virtual void ExportControl(TBRPrintable* control, const QString& text) {}
  virtual void ExportFieldGrid(TBRPrintable* grid) {}
  // Values are wanted plain: Latin digits, minus signs, no direction
  // marks, separators or currency signs.
  virtual bool PlainValues() const { return false; }
  // Once at the end of an export run.
  virtual void ExportDone() {}
};
