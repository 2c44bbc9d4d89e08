// The exports of printed output in one run:
// - PDF: 500 recorded pages of Persian text converted by the PDF export,
//   against a bare QPdfWriter loop drawing the same texts (goal <= 1.5 x);
// - HTML: a column-set report of 10,000 rows exported to HTML, against
//   that report's recorded run (goal <= 2 x), with the sizes of the style
//   sheet and the file.
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRExpr.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdExportSupport.h"
#include "report/ui/ZpdHTMLExporter.h"
#include "report/ui/ZpdPDFExporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// 500 pages of 40 lines make 20,000 texts for each side of the PDF comparison.
constexpr int kPdfPages = 500, kLinesPerPage = 40, kHtmlRows = 10000;

// Answers the settings step itself and turns ShowFile off, so that the benchmark runs unattended.
class TBenchPDF : public TZpdPDFExporter {
 public:
  using TZpdPDFExporter::TZpdPDFExporter;
  bool ShowSettings() override {
    ShowFile = false;
    return true;
  }
};

class TBenchHTML : public TZpdHTMLExporter {
 public:
  using TZpdHTMLExporter::TZpdHTMLExporter;
  bool ShowSettings() override {
    ShowFile = false;
    return true;
  }
};

QString lineText(int page, int line) {
  return QStringLiteral("صفحه %1 سطر %2 مشتري شماره %3 مبلغ ۱۲٬۳۴۵").arg(page).arg(line).arg(page * 100 + line);
}

// Builds an in-memory table and leaves it on its first record. The fields have to be defined
// before CreateDataSet; the name Rows is what the report's expressions refer to.
std::unique_ptr<TClientDataSet> rows(int n) {
  auto ds = std::make_unique<TClientDataSet>();
  ds->Name = QStringLiteral("Rows");
  ds->FieldDefs().Add(QStringLiteral("Code"), TFieldType::ftInteger);
  ds->FieldDefs().Add(QStringLiteral("Name"), TFieldType::ftWideString, 40);
  ds->FieldDefs().Add(QStringLiteral("Amount"), TFieldType::ftCurrency);
  ds->CreateDataSet();
  for (int i = 0; i < n; ++i)
    ds->AppendRecord({i, QStringLiteral("مشتري شماره %1").arg(i), QVariant::fromValue(Currency(1000 + i))});
  ds->First();
  return ds;
}

// Records the pages before the clock starts, so the first time covers the conversion alone and the
// second the plain drawing.
void benchPdf(const QString& dir) {
  TForm* form = Create<TForm>(nullptr);
  auto* report = Create<TBandReport>(form);
  report->SetParent(form);
  report->NewPrinter();
  TBRPrinter* p = report->BRPrinter();
  p->SetDestination(TBRDestination::Metafile);
  p->BeginRun();
  for (int page = 1; page <= kPdfPages; ++page) {
    p->NewPage(false);
    // Taken anew after NewPage, and font and text flags are set again for the page.
    TCanvas& c = *p->PageCanvas();
    c.Font()->SetName(QStringLiteral("DejaVu Sans"));
    c.Font()->SetSize(9);
    c.TextFlags = ETO_RTLREADING;
    for (int line = 0; line < kLinesPerPage; ++line)
      c.TextOut(p->ToDeviceX(150), p->ToDeviceY(150 + line * 60), lineText(page, line));
  }
  p->EndRun();

  TZpdExportFeedback saved = ZpdExportFeedback();
  // Empty callbacks keep progress messages out of the measured time; the previous ones are put
  // back afterwards.
  ZpdExportFeedback() = {[](const QString&) {}, [](const QString&) {}};
  QElapsedTimer t;
  t.start();
  TBenchPDF filter(dir + QStringLiteral("/export.pdf"));
  report->ExportToFilter(&filter);
  const double exportSeconds = t.nsecsElapsed() / 1e9;
  ZpdExportFeedback() = saved;

  t.restart();
  {
    // The block is part of the measurement: the painter is destroyed before the writer, and both
    // are gone, with the file finished, when the clock is read.
    QPdfWriter writer(dir + QStringLiteral("/bare.pdf"));
    // At 96 dots per inch the 57 and 23 pixels below are about 15 mm and 6 mm. The last line sits
    // at 57 + 39 x 23 = 954, within the roughly 1123 pixels of an A4 page.
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    painter.setFont(font);
    painter.setLayoutDirection(Qt::RightToLeft);
    for (int page = 1; page <= kPdfPages; ++page) {
      // The writer starts with a page of its own, so a new one is needed from the second on.
      if (page > 1) writer.newPage();
      for (int line = 0; line < kLinesPerPage; ++line)
        painter.drawText(QPoint(57, 57 + line * 23), lineText(page, line));
    }
  }
  const double bareSeconds = t.nsecsElapsed() / 1e9;
  std::printf("PDF export: %d pages in %.2f s (%.1f pages/s); bare loop %.2f s; export / bare = %.2f (goal <= 1.5)\n",
              kPdfPages, exportSeconds, kPdfPages / exportSeconds, bareSeconds, exportSeconds / bareSeconds);
  form->Free();
}

// Runs the report once for the baseline, then exports that same report and compares the two times.
void benchHtml(const QString& dir) {
  auto ds = rows(kHtmlRows);
  TForm* form = Create<TForm>(nullptr);
  auto* report = Create<TBandReport>(form);
  report->SetParent(form);
  report->SetBiDiMode(bdRightToLeft);
  report->SetDataSet(ds.get());
  for (double w : {20.0, 80.0, 40.0}) report->AddColumnWidth(w);
  report->SetVLineSettings(true, psSolid, 1, clBlack);
  TBRCustomBand* detail = report->CreateBand(rbDetail);
  detail->Size()->SetHeight(6);
  detail->BandEditMode = bemMetaData;
  // Expression and left edge. The edges follow from the column widths above: 0, then 20, then 20 +
  // 80 = 100.
  const std::pair<const char*, double> cells[] = {{"Rows.Code", 0}, {"Rows.Name", 20}, {"Rows.Amount", 100}};
  for (auto [expression, left] : cells) {
    auto* e = Create<TBRExpr>(form);
    e->SetParent(detail);
    e->Size()->SetLeft(left);
    e->Size()->SetWidth(left == 20 ? 80 : 20);
    e->Size()->SetHeight(5);
    e->SetExpression(QString::fromLatin1(expression));
  }
  QElapsedTimer t;
  t.start();
  report->NewPrinter();
  report->CreateReport(false);
  const double runSeconds = t.nsecsElapsed() / 1e9;
  const int pages = report->BRPrinter()->PageCount();

  TZpdExportFeedback saved = ZpdExportFeedback();
  ZpdExportFeedback() = {[](const QString&) {}, [](const QString&) {}};
  // Back to the first record after the run, before the clock restarts.
  ds->First();
  t.restart();
  TBenchHTML filter(dir + QStringLiteral("/export.htm"));
  report->ExportToFilter(&filter);
  const double exportSeconds = t.nsecsElapsed() / 1e9;
  ZpdExportFeedback() = saved;
  // The style sheet is measured from its opening tag up to the closing one; if neither is found,
  // both are -1 and the size is 0.
  const qsizetype styleStart = filter.DocumentText.indexOf(QStringLiteral("<STYLE>"));
  const qsizetype styleEnd = filter.DocumentText.indexOf(QStringLiteral("</STYLE>"));
  std::printf("HTML export: %d rows (%d pages) in %.2f s; recorded run %.2f s; export / run = %.2f (goal <= 2)\n",
              kHtmlRows, pages, exportSeconds, runSeconds, exportSeconds / runSeconds);
  std::printf("HTML style sheet %lld bytes, file %lld bytes\n", (long long)(styleEnd - styleStart),
              (long long)QFileInfo(filter.FileName).size());
  // Freed while `ds` still exists, as the report holds a pointer to it.
  form->Free();
}

}  // namespace

// Goals are printed, not enforced: the exit code is 0 whatever the ratios.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterBandReportClasses();
  // Removes itself and the exported files when main returns.
  QTemporaryDir dir;
  benchPdf(dir.path());
  benchHtml(dir.path());
  return 0;
}
