// A full repaint of the column-set editor's grid for a column set of 60
// columns and 40 rows with groups, spans and lines, against the same grid
// drawing only its plain texts, in one run. Goal: within 3 times the plain
// drawing.
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/print/ui/MDEditForm.h"
#include "designer/print/ui/PceFieldsFrame.h"
#include "designer/print/ui/ZpdDefDlg.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/ZpdTemplateReader.h"
#include "ui/framework/PrnTemplate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The editor form needs a definition dialog beside it; this one answers with kind 0, empty texts
// and no frame ids, so no property pages come from it.
class TBenchDefDlg : public TBaseDefDlg {
 public:
  using TBaseDefDlg::TBaseDefDlg;
  int GetKind() const override { return 0; }
  void SetKind(int) override {}
  QString GetComponentDesc(TPersistent*) override { return QString(); }
  QString GetPartCaption(int) override { return QString(); }
  QString GetEditCaption(int) override { return QStringLiteral("Bench"); }
  void GetFrameIds(bool, int, TPersistent*, std::vector<int>& ids) override { ids.clear(); }
  const TClassInfo* GetFrameClass(bool, int, int, TPersistent*) override { return nullptr; }
  QString GetFrameCaption(int) override { return QString(); }
};

// Paints every cell of the grid into one image, the editor's drawing or
// a plain text per cell.
double paintAll(TMDEditForm* f, bool plain, int rounds) {
  TZfdStringGrid* g = f->sg_MetaData;
  int width = 0, height = 0;
  for (int c = 0; c < g->ColCount(); ++c)
    width += g->ColWidths(c);
  for (int r = 0; r < g->RowCount(); ++r)
    height += g->RowHeights(r);
  // The image is as large as the sums of all column widths and row heights, so each cell is drawn
  // in full instead of only those a window would show.
  QImage image(width, height, QImage::Format_RGB32);
  const auto start = Clock::now();
  for (int round = 0; round < rounds; ++round) {
    // The painter lives for one round and ends with it, so its setup and teardown count equally in
    // both drawings.
    QPainter p(&image);
    int y = 0;
    for (int r = 0; r < g->RowCount(); ++r) {
      int x = 0;
      for (int c = 0; c < g->ColCount(); ++c) {
        const QRect rect(x, y, g->ColWidths(c), g->RowHeights(r));
        if (plain) {
          p.fillRect(rect, Qt::white);
          // Grid row 0 and column 0 are headings, so model indexes are one lower: grid cell (c 1,
          // r 1) shows Rows 0, Cell 0. Heading cells have no model cell and take their text from
          // the grid itself.
          const TZpdRow* row = r > 0 ? f->Model()->Rows()->Items(r - 1) : nullptr;
          const QString text = row && c > 0 ? MDCellText(row->Cell(c - 1)) : g->Cells(c, r);
          p.drawText(rect, Qt::AlignVCenter | Qt::AlignRight, text);
        } else {
          f->DrawCell(&p, c, r, rect, false);
        }
        x += rect.width();
      }
      y += g->RowHeights(r);
    }
  }
  // The mean over the rounds: 10 rounds taking 50 ms together answer 5 ms.
  return ms(start, Clock::now()) / rounds;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterZpdComponentClasses();
  RegisterZpdMetaDataClasses();
  RegisterPrintCeFrames();
  // Created without an owner, like the data definition, the dialog and the editor, so main frees
  // all four itself at the end.
  auto* root = Create<TDataSetDef>(nullptr);
  auto* dd = Create<TDataDef>(nullptr);
  dd->SetDataSetDef(root);
  auto* dlg = Create<TBenchDefDlg>(nullptr, dd);
  auto* f = Create<TMDEditForm>(
      nullptr, 1, QStringLiteral("Bench"), dlg,
      [](TComponent* owner, TDataDef* d) -> TPrnTemplate* { return Create<TSimpleTemplate>(owner, d); },
      [](TPrnTemplate*) { return QStringLiteral("List"); });
  f->Prepare(QString());
  // The loop tests the model's count instead of adding a fixed number, so the columns Prepare
  // already made count towards the 60.
  while (f->Model()->Cols()->Count() < 60)
    f->btn_AppendColClick(nullptr);
  // Groups and child rows up to 40 rows: each group adds its footer.
  while (f->Model()->Rows()->Count() < 39) {
    // The detail row is looked up by name in every pass and CurRow() read back as its index, since
    // the rows added before may have shifted it.
    f->Select(f->Model()->Rows()->IndexOfBandName(QStringLiteral("DetailBand")), 0);
    TZpdRow* detail = f->Model()->Rows()->Items(f->CurRow());
    // The count at the start of the pass makes the names unique, as two rows are added per pass:
    // with 5 rows the pass names G5 and F5, and the next one, at 7, names G7 and F7.
    const int before = f->Model()->Rows()->Count();
    TZpdRow* group = f->Model()->Rows()->Add();
    // A new row gets one cell per column, because the styling loop and the painting address cells
    // by column index.
    for (int i = 0; i < f->Model()->Cols()->Count(); ++i)
      group->Cells()->Add();
    group->SetBandType(btGrp);
    group->SetBandName(QStringLiteral("G%1").arg(before));
    // Bands are linked by name: the group points at the detail band and the footer at the group,
    // so the names must be set before they are read here and below.
    group->SetRelatedBandName(detail->BandName());
    group->SetGrpFieldDesc(QStringLiteral("Field %1").arg(before));
    group->SetGrpIndentVal(2);
    f->Model()->AddGroupBand(group, f->DesignTemplate()->Report);
    TZpdRow* footer = f->Model()->Rows()->Add();
    for (int i = 0; i < f->Model()->Cols()->Count(); ++i)
      footer->Cells()->Add();
    footer->SetBandType(btGrpFtr);
    footer->SetBandName(QStringLiteral("F%1").arg(before));
    footer->SetRelatedBandName(group->BandName());
    f->Model()->AddGroupFooterBand(footer, f->DesignTemplate()->Report);
  }
  // The report's band order is built first, because the model's rows are then arranged by it.
  f->DesignTemplate()->Report->BuildBandOrder();
  f->Model()->OrderRowsByBands(f->DesignTemplate()->Report);
  // Ordering may have moved the detail row, so its index is asked for again before the child row
  // is added to it.
  f->Select(f->Model()->Rows()->IndexOfBandName(QStringLiteral("DetailBand")), 0);
  f->btn_AddChildRowClick(nullptr);
  TZpdMetaData* md = f->Model();
  md->VLine()->SetExists(true);
  md->VLine()->SetWidth(3);
  for (int r = 0; r < md->Rows()->Count(); ++r) {
    TZpdRow* row = md->Rows()->Items(r);
    row->SetHeight(8);
    row->SetTopMargin(1);
    row->Frame()->SetEdges(3);
    row->Frame()->SetWidth(2);
    for (int c = 0; c < md->Cols()->Count(); ++c) {
      TZpdCell* cell = row->Cell(c);
      cell->SetFixCap(QStringLiteral("Cell %1.%2").arg(r).arg(c));
      // Columns 0, 3, 6 and so on show a field, the others fixed text, so both kinds of content
      // are drawn in every row.
      cell->SetCellContentKind(c % 3 == 0 ? ckField : ckFixStr);
      cell->SetFieldDesc(QStringLiteral("Amount"));
      cell->SetAggOp(paoSum);
      cell->TopLine()->SetExists(c % 2 == 0);
      cell->TopLine()->SetWidth(3);
      cell->BottomLine()->SetExists(true);
      cell->BottomLine()->SetWidth(2);
      cell->SetWordWrap(c % 4 == 0);
      // Spans start at columns 0, 7, 14 up to 56. With 60 columns the last one covers 56 to 58, so
      // none runs past the edge or into the next.
      if (c % 7 == 0)
        cell->SetColSpan(3);
    }
    // Marks one column per row; the remainder keeps the index valid if there are more rows than
    // columns. With 40 rows and 60 columns, the first 40 are marked.
    md->Cols()->Items(r % md->Cols()->Count())->SetGroupIndent(true);
  }
  // The loop above wrote to the model directly, so the grid is refilled before its sizes and cells
  // are read.
  f->FillGrid();
  std::printf("grid: %d columns, %d rows\n", md->Cols()->Count(), md->Rows()->Count());
  paintAll(f, false, 1);  // warm the font caches
  paintAll(f, true, 1);
  const double full = paintAll(f, false, 10), plain = paintAll(f, true, 10);
  std::printf("editor's drawing: %.2f ms per repaint\n", full);
  std::printf("plain texts:      %.2f ms per repaint\n", plain);
  // The ratio is only printed; the exit code is 0 whether or not the goal is met.
  std::printf("ratio: %.2f (goal: within 3)\n", full / plain);
  // Freed in reverse order of creation, so each object goes before the ones it was given.
  f->Free();
  dlg->Free();
  dd->Free();
  root->Free();
  return 0;
}
