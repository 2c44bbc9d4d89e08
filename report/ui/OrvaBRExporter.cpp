/*
 * Starts an export through the base class, then marks the band report it feeds.
 */
#include "report/ui/OrvaBRExporter.h"

#include "report/ui/BandReport.h"

void TOrvaBRExporter::StartExport(int paperWidth, int paperHeight, TFont* font) {
  TBRExportFilter::StartExport(paperWidth, paperHeight, font);
  if (auto* report = dynamic_cast<TCustomBandReport*>(Report)) report->MarkOrvaExporter();
}
