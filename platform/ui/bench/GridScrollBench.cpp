// Scrolling a data grid over 100,000 rows page by page: time per painted
// page and the field texts read per page (only the visible cells).
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QScrollBar>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int rows = 100000;
  TClientDataSet ds;
  ds.AddField<TIntegerField>("Code");
  auto* title = ds.AddField<TStringField>("Title");
  title->Size = 40;
  ds.AddField<TCurrencyField>("Amount");
  ds.CreateDataSet();
  ds.DisableControls();
  for (int i = 1; i <= rows; ++i) ds.AppendRecord({i, QStringLiteral("سطر %1").arg(i), i * 10});
  ds.EnableControls();
  ds.First();
  long reads = 0;
  // Counts the texts asked of the fields; a grid that read rows outside the view would show up as
  // a larger figure per page.
  for (int i = 0; i < ds.Fields().Count(); ++i)
    ds.Fields()[i]->OnGetText = [&reads](TField* f, QString& text, bool) {
      ++reads;
      text = f->AsString();
    };

  auto* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 600, 500);
  auto* src = Create<TDataSource>(form);
  src->SetDataSet(&ds);
  auto* grid = Create<TDBGrid>(form);
  grid->SetParent(form);
  grid->SetAlign(alClient);
  grid->SetDataSource(src);
  form->Show();
  // Lets the form lay itself out, since the bar's range and the grid's size are read next.
  ProcessMessages();

  QScrollBar* bar = grid->verticalScrollBar();
  const int pages = 2000;
  // Spreads the stops over the range: a maximum of 99,980 gives a step of 49, and the last stop is
  // 1999 * 49 = 97,951. With a range shorter than the page count the step is 1 and the bar holds
  // the later stops at its maximum.
  const int step = std::max(1, bar->maximum() / pages);
  QPixmap canvas(grid->size());
  const auto start = std::chrono::steady_clock::now();
  // Drops the reads made while the form was being shown.
  reads = 0;
  for (int p = 0; p < pages; ++p) {
    bar->setValue(p * step);
    // Paints at once into the pixmap, so successive scrolls are not merged into one repaint.
    grid->render(&canvas);
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("grid over %d rows: %d pages painted, %.3f ms per page, %.1f field texts read per page\n", rows, pages,
              s * 1000 / pages, double(reads) / pages);
  // The form owns the data source, which points to the data set on the stack; it has to go first.
  form->Free();
  return 0;
}
