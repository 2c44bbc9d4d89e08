// Export formats of printed output. A filter class is a registered factory
// (a function that makes the filter for a file name); the library lists the
// registered ones for the save dialogs' file-type lists.
#pragma once

#include "platform/rtl/Alignment.h"
#include "platform/ui/Graphics.h"

#include <QString>
#include <memory>
#include <vector>

class TComponent;
class TBRExportFilter;

using TBRExportFilterClass = std::unique_ptr<TBRExportFilter> (*)(const QString& fileName);

template <class T>
std::unique_ptr<TBRExportFilter> CreateExportFilter(const QString& fileName) {
  return std::make_unique<T>(fileName);
}

class TBRExportFilter {
 public:
  explicit TBRExportFilter(const QString& fileName) : FileName(fileName) {}
  virtual ~TBRExportFilter() = default;

  virtual QString FilterDescription() const;
  // Without the dot.
  virtual QString FilterExtension() const { return {}; }
  virtual QString FilterName() const;
  virtual QString FilterVendor() const;
  virtual bool IsUnpaged() const { return false; }
  virtual bool UsesRecordedPages() const { return false; }
  // A filter that runs the report again (UsesRecordedPages false, before or
  // after StartExport) and converts the pages of that run itself: the run
  // records its pages, and FinishExport comes after the run has closed its
  // last page, with the run's printer as the report's printer.
  virtual bool RecordsPagesInRun() const { return false; }
  // Paper width and height in native units.
  virtual void StartExport(int paperWidth, int paperHeight, TFont* font) { Active = true; }
  virtual void EndExportPage() {}
  virtual void FinishExport() { Active = false; }
  virtual void NewExportPage() {}
  // One printed text line: its anchor (native units), font, background,
  // alignment and text.
  virtual void ExportText(double x, double y, TFont* font, TColor bgColor, TAlignment alignment,
                          const QString& text) {}

  QString FileName;
  TComponent* Report = nullptr;
  bool Active = false;
};

struct TBRExportFilterLibraryEntry {
  TBRExportFilterClass FilterClass;
  QString FilterName;
  QString Extension;
};

class TBRExportFilterLibrary {
 public:
  void AddFilter(TBRExportFilterClass filterClass);
  void RemoveFilter(TBRExportFilterClass filterClass);
  // "Saved report (*.BRP)|*.BRP", then "|name (*.ext)|*.ext" per filter.
  QString SaveDialogFilter() const;
  const std::vector<TBRExportFilterLibraryEntry>& Filters() const { return filters_; }

 private:
  std::vector<TBRExportFilterLibraryEntry> filters_;
};

// The process's library.
TBRExportFilterLibrary& ExportFilterLibrary();
