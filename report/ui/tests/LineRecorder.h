// An export filter that keeps every text line a run exports, with the
// page it printed on.
#pragma once

#include "report/ui/BRExportFilter.h"
#include "report/ui/BandReport.h"

#include <QStringList>
#include <vector>

struct ExportedLine {
  double X, Y;
  int Page;
  QString Text;
};

class TLineRecorder : public TBRExportFilter {
 public:
  explicit TLineRecorder(TCustomBandReport* r) : TBRExportFilter(QString()), report_(r) {}
  std::vector<ExportedLine> Lines;
  void ExportText(double x, double y, TFont*, TColor, TAlignment, const QString& text) override {
    Lines.push_back({x, y, report_->PageCount, text});
  }
  QStringList Texts() const {
    QStringList out;
    for (const ExportedLine& l : Lines) out << l.Text;
    return out;
  }

 private:
  TCustomBandReport* report_;
};
