// A grouped report of 10,000 rows printed to a PDF file through the whole
// engine (controller, groups, page layout, printer object on a QPrinter
// writing PDF) against a bare QPdfWriter loop that draws the same texts at
// the same places, in the same run. Reports rows/s, pages/s and the
// resident memory; goal: the report within 2 x the bare loop, memory flat.
// Drawing a text is shaping it: the canvas lays a text out once to measure
// and draw it, which is what keeps the report near the bare loop.
#include "platform/data/ClientDataSet.h"
#include "platform/print/Printers.h"
#include "platform/ui/Forms.h"
#include "report/BREvaluator.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 10000, kGroupSize = 50;

long residentKB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

struct Placed {
  int page;
  QPoint at;  // device pixels
  QString text;
};

// Prints its expression's value; the places are kept for the bare loop.
class TBenchText : public TBRPrintable {
 public:
  TBenchText(TComponent* owner, std::vector<Placed>* placed) : TBRPrintable(owner), placed_(placed) {}
  QString Expression;
  void Prepare() override {
    TBRPrintable::Prepare();
    TCustomBandReport* r = ParentReport();
    eval_.AssignDataSets(&r->RunDataSets());
    eval_.LocalEnvironment = &r->Functions();
    eval_.Compile(Expression);
  }
  void Unprepare() override {
    eval_.Release();
    TBRPrintable::Unprepare();
  }
  void Print(int x, int y) override {
    TBRPrinter* p = Printer();
    const QString text = BRResultText(eval_.Evaluate());
    const QPoint at(p->ToDeviceX(x + Size()->NativeValue(TBRPrintableSize::Left)),
                    p->ToDeviceY(y + Size()->NativeValue(TBRPrintableSize::Top)));
    TCanvas* c = p->PageCanvas();
    c->Font()->SetName(QStringLiteral("DejaVu Sans"));
    c->Font()->SetSize(9);
    c->TextFlags = ETO_RTLREADING;
    c->TextOut(at.x(), at.y(), text);
    if (placed_) placed_->push_back({ParentReport()->PageCount, at, text});
  }

 private:
  std::vector<Placed>* placed_;
  TBREvaluator eval_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir dir;
  RegisterBandReportClasses();

  TClientDataSet ds;
  ds.Name = QStringLiteral("Rows");
  ds.FieldDefs().Add(QStringLiteral("Grp"), TFieldType::ftWideString, 30);
  ds.FieldDefs().Add(QStringLiteral("Name"), TFieldType::ftWideString, 40);
  ds.FieldDefs().Add(QStringLiteral("Amount"), TFieldType::ftCurrency);
  ds.CreateDataSet();
  for (int i = 0; i < kRows; ++i)
    ds.AppendRecord({QStringLiteral("گروه %1").arg(i / kGroupSize), QStringLiteral("مشتري شماره %1").arg(i),
                     QVariant::fromValue(Currency(1000 + i))});
  ds.First();

  std::vector<Placed> placed;
  TForm* form = Create<TForm>(nullptr);
  auto* report = Create<TBandReport>(form);
  report->SetParent(form);
  report->SetDataSet(&ds);
  auto text = [&](TBRCustomBand* band, const QString& expr, double left) {
    auto* t = Create<TBenchText>(form, &placed);
    t->SetParent(band);
    t->Expression = expr;
    t->Size()->SetLeft(left);
    t->Size()->SetHeight(4);
    t->Size()->SetWidth(60);
  };
  TBRCustomBand* detail = report->CreateBand(rbDetail);
  detail->Size()->SetHeight(5);
  text(detail, QStringLiteral("Rows.Name"), 10);
  text(detail, QStringLiteral("Rows.Amount"), 120);
  auto* group = Create<TBRGroup>(form);
  group->SetName(QStringLiteral("G"));
  group->SetParent(report);
  group->Expression = QStringLiteral("Rows.Grp");
  group->Size()->SetHeight(6);
  text(group, QStringLiteral("Rows.Grp"), 10);
  TBRCustomBand* footer = report->CreateBand(rbPageFooter);
  footer->Size()->SetHeight(6);
  text(footer, QStringLiteral("PAGENUMBER"), 90);

  const long before = residentKB();
  QElapsedTimer t;
  TBRPrinter* printer = nullptr;
  auto runReport = [&] {
    placed.clear();
    t.start();
    report->NewPrinter();
    printer = report->BRPrinter();
    printer->SetDestination(TBRDestination::Printer);
    printer->Job().SetOutputFile(dir.path() + QStringLiteral("/report.pdf"));
    report->CreateReport(false);
    return t.nsecsElapsed() / 1e9;
  };
  // The bare loop: the same texts at the same device places, page by page.
  auto runBare = [&] {
    t.restart();
    QPdfWriter writer(dir.path() + QStringLiteral("/bare.pdf"));
    writer.setResolution(printer->Settings().PixelsPerInchX);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    painter.setFont(font);
    painter.setLayoutDirection(Qt::RightToLeft);
    int page = 1;
    for (const Placed& p : placed) {
      if (p.page != page) {
        writer.newPage();
        page = p.page;
      }
      painter.drawText(p.at + QPoint(0, painter.fontMetrics().ascent()), p.text);
    }
    painter.end();
    return t.nsecsElapsed() / 1e9;
  };
  // Each side three times, alternating, on a machine that may be busy: the
  // fastest run of each counts.
  double reportSeconds = 1e300, bareSeconds = 1e300;
  for (int round = 0; round < 3; ++round) {
    reportSeconds = std::min(reportSeconds, runReport());
    bareSeconds = std::min(bareSeconds, runBare());
  }
  const long after = residentKB();
  const int pages = placed.back().page;
  const double ratio = reportSeconds / bareSeconds;
  std::printf("report: %d rows, %d pages in %.2f s: %.0f rows/s, %.1f pages/s\n", kRows, pages, reportSeconds,
              kRows / reportSeconds, pages / reportSeconds);
  std::printf("bare loop: %.2f s; report / bare = %.2f (goal <= 2)\n", bareSeconds, ratio);
  std::printf("resident memory: %ld KB before, %ld KB after the runs\n", before, after);
  form->Free();
  return 0;
}
