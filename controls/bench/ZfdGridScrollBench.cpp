// Scrolling the designable data grid over 1,000,000 rows page by page
// (money with separators, a solar date, a code and a text column, right to
// left, a footer sum and count), against the platform grid over the same
// dataset in the same run. Goals: the cells read per page are the painted
// ones, and the time per page within twice the platform grid's.
#include "controls/ZfdControls.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QScrollBar>
#include <chrono>
#include <cstdio>

namespace {

// Averages of one run: total time, painted cells and field texts read, divided by the number of
// pages.
struct PageRun {
  double msPerPage = 0;
  double cellsPerPage = 0;
  double readsPerPage = 0;
};

// Moves the vertical scroll bar through 2,000 stops and renders the grid at each one. Painted
// cells are counted by the handler set here; `reads` is counted by the field handlers that main
// installs, so it must be the same variable they capture.
PageRun ScrollPages(TDBGrid* grid, long& reads) {
  long cells = 0;
  grid->OnDrawColumnCell = [&cells](TObject*, const QRect&, int, TColumn*, TGridDrawState) { ++cells; };
  QScrollBar* bar = grid->verticalScrollBar();
  const int pages = 2000;
  // A bar maximum of 999,990 gives a step of 499. On a short range the step is held at 1, and
  // QScrollBar clamps the values that would pass its maximum.
  const int step = std::max(1, bar->maximum() / pages);
  QPixmap canvas(grid->size());
  reads = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int p = 0; p < pages; ++p) {
    bar->setValue(p * step);
    // render() paints before it returns, so the cost of painting falls inside the timed loop
    // instead of waiting for the event loop.
    grid->render(&canvas);
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {s * 1000 / pages, double(cells) / pages, double(reads) / pages};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterZfdControls();
  const int rows = 1000000;
  TClientDataSet ds;
  ds.AddField<TCurrencyField>("Amount");
  ds.AddField<TDateTimeField>("Dt");
  ds.AddField<TWideStringField>("Code");
  ds.AddField<TWideStringField>("Title");
  auto* sum = ds.AddField<TAggregateField>("SumAmount", TFieldKind::fkAggregate);
  sum->Expression = "Sum(Amount)";
  sum->Active = true;
  auto* count = ds.AddField<TAggregateField>("CountAmount", TFieldKind::fkAggregate);
  count->Expression = "Count(Amount)";
  count->Active = true;
  ds.CreateDataSet();
  ds.DisableControls();
  // Row 1 holds amount 10, day number 45001 and code 100001; the dates repeat after 3,000 rows.
  for (int i = 1; i <= rows; ++i)
    ds.AppendRecord({i * 10, 45000.0 + i % 3000, QString::number(100000 + i), QStringLiteral("سطر %1").arg(i)});
  ds.EnableControls();
  ds.SetAggregatesActive(true);
  ds.First();
  long reads = 0;
  // The four handlers share one counter by reference. It serves both grids, because ScrollPages
  // sets it back to zero before it starts the clock.
  for (const char* name : {"Amount", "Dt", "Code", "Title"})
    ds.FieldByName(name)->OnGetText = [&reads](TField* f, QString& text, bool) {
      ++reads;
      text = f->AsString();
    };

  auto* def = Create<TDataSetDef>(nullptr);
  auto addDef = [&](const char* name, TDDFieldDataType type) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = name;
    f->SetDataType(type);
    return f;
  };
  addDef("Amount", dftCurrency);
  addDef("Dt", dftDate);
  addDef("Code", dftCode);
  addDef("Title", dftWideString);

  auto* form = Create<TForm>(nullptr);
  form->SetBiDiMode(bdRightToLeft);
  form->SetBounds(0, 0, 600, 500);
  auto* src = Create<TDataSource>(form);
  src->SetDataSet(&ds);

  // The platform grid first, alone on the form.
  auto* plain = Create<TDBGrid>(form);
  plain->SetParent(form);
  plain->SetAlign(alClient);
  plain->SetDataSource(src);
  form->Show();
  // Lets the pending show and layout events run, so that they are not counted in the first timed
  // page.
  ProcessMessages();
  const PageRun base = ScrollPages(plain, reads);
  // Freed before the second grid exists; otherwise both would be attached to the same data source
  // during the second run.
  plain->Free();

  auto* grid = Create<TZfdDBGrid>(form);
  grid->SetParent(form);
  grid->SetDataSetDef(def);
  for (const char* name : {"Amount", "Dt", "Code", "Title"}) {
    // The cast relies on a TZfdDBGrid creating TZfdColumn objects in its column collection.
    auto* c = static_cast<TZfdColumn*>(grid->Columns()->Add());
    c->SetFieldName(name);
    c->SetDefFieldDef(def->FindField(name));
    c->SetWidth(120);
  }
  grid->ZfdColumns(0)->Format().CommaSep = true;
  grid->ZfdColumns(0)->Panel()->DBText()->SetAggOp(aoSum);
  grid->ZfdColumns(1)->Panel()->DBText()->SetAggOp(aoCount);
  grid->SetDataSource(src);
  // The footers show aggregate fields of the dataset, so the grid does not have to add up a
  // million rows itself.
  grid->ZfdColumns(0)->Panel()->DBText()->BindFooter(src, "SumAmount", nullptr);
  grid->ZfdColumns(1)->Panel()->DBText()->BindFooter(src, "CountAmount", nullptr);
  ProcessMessages();
  const PageRun zfd = ScrollPages(grid, reads);

  std::printf("platform grid over %d rows: %.3f ms per page, %.1f cells painted and %.1f field texts read per page\n",
              rows, base.msPerPage, base.cellsPerPage, base.readsPerPage);
  std::printf("designable grid over %d rows: %.3f ms per page, %.1f cells painted per page\n", rows, zfd.msPerPage,
              zfd.cellsPerPage);
  // Above 1 the designable grid is the slower one: 3 ms against 2 ms gives 1.50.
  const double ratio = zfd.msPerPage / base.msPerPage;
  std::printf("time per page: %.2f times the platform grid's (goal: at most 2)\n", ratio);
  // Printed as a check on the data: the amounts 10 to 10,000,000 in steps of 10 add up to
  // 5,000,005,000,000, and there are 1,000,000 of them.
  std::printf("footer: %s / %s\n", qPrintable(grid->ZfdColumns(0)->Panel()->DBText()->Caption()),
              qPrintable(grid->ZfdColumns(1)->Panel()->DBText()->Caption()));
  // The form goes first, because the columns of its grid refer to fields of `def`, which has no
  // owner and is freed by hand.
  form->Free();
  def->Free();
  // The exit code carries the verdict, so a script can run the benchmark without reading its
  // output.
  return ratio <= 2.0 ? 0 : 1;
}
