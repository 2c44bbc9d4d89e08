// A chart on paper and on the clipboard: the page the chart prints as (a
// landscape A4 page, recorded through platform/print so that the preview
// shows exactly what the printer gets), printing it, the previewer, and a
// copy to the clipboard as a picture.
#pragma once

#include "platform/print/PagePicture.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TChart;
class TPrintJob;

// The chart's present page drawn on a landscape A4 page with a margin.
TPagePicture ChartPage(const TChart& chart);
// Prints the page on a started job (one page).
void PrintChartPage(const TChart& chart, TPrintJob& job);
// The chart at its size on screen (at least 400 x 300), as an image.
void CopyChartToClipboard(const TChart& chart);

// Print preview: the page as it prints, a printer choice and Print.
class TChartPreviewer : public QDialog {
 public:
  TChartPreviewer(const TChart& chart, QWidget* parent);
  QLabel* PagePicture() const { return page_; }
  QComboBox* Printers() const { return printers_; }
  QPushButton* PrintButton() const { return print_; }
  // Prints on the chosen printer, or into a PDF file when `pdfPath` is set;
  // a refusal is shown and the previewer stays open.
  bool Print(const QString& pdfPath = QString());

 private:
  const TChart& chart_;
  QLabel* page_;
  QComboBox* printers_;
  QPushButton* print_;
};
