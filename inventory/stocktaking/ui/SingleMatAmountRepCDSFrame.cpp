/*
 * Builds the stock breakdown window in code and runs its report. ShowSingleMatAmount creates the
 * frame and fills its parameter object before RunReport; ApplyParams then hands that same object
 * to the master and detail definitions. DoCreate makes both grids and strips the editing controls.
 */
#include "inventory/stocktaking/ui/SingleMatAmountRepCDSFrame.h"

#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ToolBar.h"

VIVUR_DEFINE_CLASS(TSingleMatAmountRepCDSFrame, TReportCDSFrame, nullptr,
                   [](TClassBuilder<TSingleMatAmountRepCDSFrame>& b) {
                     b.MemberField("dbg_Mat", &TSingleMatAmountRepCDSFrame::dbg_Mat);
                     b.MemberField("dbg_Amount", &TSingleMatAmountRepCDSFrame::dbg_Amount);
                   })

namespace {

// The definition must not be null. A column name it doesn't know is skipped, so the grid simply
// has fewer columns.
TZfdDBGrid* smaGrid(TSingleMatAmountRepCDSFrame* owner, const char* name, TDataSetDef* def,
                    std::initializer_list<const char*> columns) {
  auto* g = Create<TZfdDBGrid>(owner);
  g->SetName(QString::fromLatin1(name));
  g->SetDataSetDef(def);
  for (const char* c : columns)
    if (def->FindField(QString::fromLatin1(c)))
      g->ZfdColumns(g->Columns()->Add()->Index())->SetDesignFieldName(QString::fromLatin1(c));
  g->SetParent(owner);
  return g;
}

}  // namespace

// SmaParams casts Params without a check, so the base must be given this parameter type.
TSingleMatAmountRepCDSFrame::TSingleMatAmountRepCDSFrame()
    : TReportCDSFrame(std::make_unique<TSingleMatAmountParams>()) {}

void TSingleMatAmountRepCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(QString::fromUtf8(SSingleMatAmountCaption));
  FloatAsDialog();
}

void TSingleMatAmountRepCDSFrame::DoCreate() {
  TSingleMatAmountDD_DM& dd = RequireSingleMatAmountDD();
  dbg_Mat = smaGrid(this, "dbg_Mat", dd.dsd_Mat, {"mat_Code", "mat_Name"});
  dbg_Mat->SetAlign(alTop);
  dbg_Mat->SetHeight(60);
  dbg_Amount = smaGrid(this, "dbg_Amount", dd.dsd_MatAmount,
                       {"sma_Order", "sma_BatchCode", "sma_BatchName", "sma_BatchDate", "sma_ExpireDate",
                        "sma_PriceRefSeriesNum", "sma_SerialNum", "sma_MatEffAmount"});
  dbg_Amount->SetAlign(alClient);
  SetBounds(0, 0, 640, 360);
  // The grids are bound before the base step looks them up.
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance keeps its bars, buttons and grid options unchanged.
  if (DesignInstance)
    return;
  // Adds one bit and keeps the other options; the marked rows it allows are what FrameKeyDown
  // counts.
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
  if (pnl_Top)
    pnl_Top->SetVisible(false);
  if (tb_Master)
    tb_Master->SetVisible(false);
  for (TToolButton* b : {btn_DetInsert, btn_DetDelete, btn_DetGridEdit, btn_DetEditByDlg, btn_DetView})
    if (b)
      b->SetVisible(false);
}

void TSingleMatAmountRepCDSFrame::ApplyParams() { SmaParams().Apply(MainDSD, DetDSD); }

void TSingleMatAmountRepCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Only a plain Esc (27) with nothing marked closes; a missing grid counts as nothing marked.
  // Other keys, and Esc over marked rows, go to the base.
  if (key == 27 && shift == 0) {
    TZfdDBGrid* grid = GetDetGrid();
    if (!grid || grid->SelectedRows()->Count() == 0) {
      // Zero tells the caller the key is used up.
      key = 0;
      btn_CloseClick(this);
      return;
    }
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

TSingleMatAmountRepCDSFrame* ShowSingleMatAmount(int matKey, int stockKey, TDateTime startDate, TDateTime endDate) {
  auto* f = Create<TSingleMatAmountRepCDSFrame>();
  try {
    TSingleMatAmountParams& p = f->SmaParams();
    p.MatKey = matKey;
    p.StockKey = stockKey;
    p.StartDate = startDate;
    p.EndDate = endDate;
    f->RunReport(false, true);
  } catch (...) {
    // The caller gets the exception instead of the pointer, so the frame must be freed here.
    f->Free();
    throw;
  }
  return f;
}
