// 10,000 rows of three wrapped Persian field labels laid out and printed
// on the page store, against a bare loop that measures the same words with
// QFontMetrics and draws the same lines with QPainter at the same places,
// in the same run. Goal: the report within 2 x the bare loop.
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRDBText.h"
#include "report/ui/BRExportFilter.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPainter>
#include <QPicture>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 10000;

// The page number and report coordinates of one printed line; x and y stay in report units until
// the bare loop passes them through ToDeviceX and ToDeviceY.
struct Line {
  int page;
  double x, y;
  QString text;
};

// Keeps where each line printed, for the bare loop.
class TLineKeeper : public TBRExportFilter {
 public:
  explicit TLineKeeper(TCustomBandReport* r) : TBRExportFilter(QString()), report_(r) {}
  std::vector<Line> Lines;
  // Called during CreateReport, so PageCount is the page being filled at that moment; lines arrive
  // in print order, which lets the bare loop walk the pages in a single pass.
  void ExportText(double x, double y, TFont*, TColor, TAlignment, const QString& text) override {
    Lines.push_back({report_->PageCount, x, y, text});
  }

 private:
  TCustomBandReport* report_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterBandReportClasses();
  TClientDataSet ds;
  ds.Name = QStringLiteral("Rows");
  for (const char* f : {"A", "B", "C"}) ds.FieldDefs().Add(QString::fromLatin1(f), TFieldType::ftWideString, 200);
  ds.CreateDataSet();
  // The first text differs on every row, while the second repeats after 97 rows and the third
  // after 12, so the run mixes new texts with ones already seen.
  for (int i = 0; i < kRows; ++i)
    ds.AppendRecord({QStringLiteral("شرح سند حسابداري شماره %1 براي مشتري").arg(i),
                     QStringLiteral("پرداخت نقدي از صندوق مركزي شعبه %1 تهران").arg(i % 97),
                     QStringLiteral("مانده بدهكار حساب جاري در پايان دوره %1").arg(i % 12)});
  ds.First();

  TForm* form = Create<TForm>(nullptr);
  auto* report = Create<TBandReport>(form);
  report->SetParent(form);
  report->SetDataSet(&ds);
  TBRCustomBand* detail = report->CreateBand(rbDetail);
  detail->Size()->SetHeight(9);
  int column = 0;
  for (const char* f : {"A", "B", "C"}) {
    auto* t = Create<TBRDBText>(form);
    t->SetParent(detail);
    t->SetDataSet(&ds);
    t->SetDataField(QString::fromLatin1(f));
    t->SetBiDiMode(bdRightToLeft);
    t->Font()->SetName(QStringLiteral("DejaVu Sans"));
    t->Font()->SetSize(8);
    // The three columns start at 5, 67 and 129, and the width of 40 is narrow enough to wrap these
    // texts.
    t->Size()->SetLeft(5 + 62 * column++);
    t->Size()->SetWidth(40);
    t->Size()->SetHeight(9);
  }

  TLineKeeper keeper(report);
  QElapsedTimer t;
  // The clock starts before NewPrinter, so the report's time includes setting up the printer and
  // the keeper's copying of each line.
  t.start();
  report->NewPrinter();
  report->SetExportFilter(&keeper);
  report->CreateReport(false);
  // The keeper is a local object, so the report lets go of it as soon as the run is over.
  report->SetExportFilter(nullptr);
  const double reportSeconds = t.nsecsElapsed() / 1e9;
  TBRPrinter* printer = report->BRPrinter();
  const int pages = printer->PageCount();

  // The bare loop: every word measured once, every line drawn once.
  t.restart();
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(8);
  QFontMetrics metrics(font);
  qint64 measured = 0;
  {
    auto picture = std::make_unique<QPicture>();
    // Declared after the picture, so at the end of the block the painter is destroyed before the
    // picture it draws on.
    auto painter = std::make_unique<QPainter>(picture.get());
    painter->setFont(font);
    painter->setLayoutDirection(Qt::RightToLeft);
    int page = 1;
    for (const Line& l : keeper.Lines) {
      if (l.page != page) {
        // The old painter has to finish before its picture is replaced, since assigning the new
        // picture destroys the old one.
        painter.reset();
        picture = std::make_unique<QPicture>();
        painter = std::make_unique<QPainter>(picture.get());
        painter->setFont(font);
        painter->setLayoutDirection(Qt::RightToLeft);
        page = l.page;
      }
      // The sum is printed at the end, so the measuring has a visible result and can't be dropped
      // as unused work.
      for (const QString& word : l.text.split(QLatin1Char(' '))) measured += metrics.horizontalAdvance(word);
      // The kept x is the right edge of the line, while drawText takes the left one: with the edge
      // at device 500 and a text 120 wide, drawing starts at 380.
      painter->drawText(QPoint(printer->ToDeviceX(l.x) - metrics.horizontalAdvance(l.text), printer->ToDeviceY(l.y)),
                        l.text);
    }
  }
  const double bareSeconds = t.nsecsElapsed() / 1e9;
  std::printf("report: %d rows, %zu lines, %d pages in %.2f s\n", kRows, keeper.Lines.size(), pages, reportSeconds);
  std::printf("bare loop: %.2f s (%lld); report / bare = %.2f (goal <= 2)\n", bareSeconds,
              static_cast<long long>(measured), reportSeconds / bareSeconds);
  form->Free();
  return 0;
}
