/*
 * Records the chart once on a landscape page and plays that recording for both the preview and the
 * printer, so the two share one layout. A print run goes through the job in order: choose the
 * output, begin, play the page, end. The clipboard copy does not use the page but renders the
 * chart straight to an image.
 */
#include "platform/chart/ChartPrint.h"

#include "platform/chart/Chart.h"
#include "platform/print/Printers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Landscape A4 at 96 pixels per inch, and its size in hundredths of a mm.
constexpr QSize kPage(1123, 794);
// Must describe the same sheet as kPage: 297 mm is 1122.5 pixels at 96 per inch and 210 mm is
// 793.7, rounded up to 1123 and 794.
constexpr QSize kPageMM(29700, 21000);
constexpr int kMargin = 48;
}  // namespace

TPagePicture ChartPage(const TChart& chart) {
  TPagePicture page(kPage);
  page.SetFrameSize(kPageMM);
  QPainter p(page.Device());
  chart.Draw(p, QRectF(kMargin, kMargin, kPage.width() - 2 * kMargin, kPage.height() - 2 * kMargin));
  return page;
}

void PrintChartPage(const TChart& chart, TPrintJob& job) {
  const TPagePicture page = ChartPage(chart);
  const QRect r = job.PageRect();
  // Fitted into the printable area with the page's proportions.
  QSizeF s = QSizeF(kPage).scaled(QSizeF(r.size()), Qt::KeepAspectRatio);
  // The scaled page starts at the top left corner of the printable area; spare room stays at the
  // right or the bottom.
  page.Play(job.Painter(), QRectF(r.topLeft(), s));
}

void CopyChartToClipboard(const TChart& chart) {
  // Each side is raised on its own: 300 x 500 becomes 400 x 500.
  const QSize size = chart.size().expandedTo(QSize(400, 300));
  QApplication::clipboard()->setImage(chart.ToImage(size));
}

// Keeps a reference, so the chart must outlive the dialog. The preview is drawn once here, whereas
// Print() draws the chart anew.
TChartPreviewer::TChartPreviewer(const TChart& chart, QWidget* parent) : QDialog(parent), chart_(chart) {
  setWindowTitle(QStringLiteral("پيش نمايش چاپ نمودار"));
  setLayoutDirection(Qt::RightToLeft);
  auto* box = new QVBoxLayout(this);
  page_ = new QLabel(this);
  page_->setPixmap(QPixmap::fromImage(ChartPage(chart).ToImage(kPage * 0.7)));
  box->addWidget(page_);
  auto* row = new QHBoxLayout;
  printers_ = new QComboBox(this);
  printers_->addItems(PrinterNames());
  printers_->setCurrentText(DefaultPrinterName());
  print_ = new QPushButton(QStringLiteral("چاپ"), this);
  print_->setEnabled(printers_->count() > 0);
  auto* close = new QPushButton(QStringLiteral("خروج"), this);
  row->addWidget(printers_, 1);
  row->addWidget(print_);
  row->addWidget(close);
  box->addLayout(row);
  QObject::connect(print_, &QPushButton::clicked, this, [this] {
    if (Print())
      accept();
  });
  QObject::connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

bool TChartPreviewer::Print(const QString& pdfPath) {
  try {
    TPrintJob job(printers_->currentText());
    if (!pdfPath.isEmpty())
      job.SetOutputFile(pdfPath);
    job.Begin(QStringLiteral("نمودار"));
    PrintChartPage(chart_, job);
    job.End();
    return true;
  } catch (const EPrintError& e) {
    QMessageBox::warning(this, windowTitle(), e.message());
    return false;
  }
}
