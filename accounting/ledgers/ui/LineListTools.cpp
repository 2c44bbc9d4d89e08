/*
 * Turns a report frame into a read-only list of voucher lines; the grid that SetUpLineListTools
 * returns goes on to MakeLineDragSource only when it is not null.
 */
#include "accounting/ledgers/ui/LineListTools.h"

#include "controls/ZfdDBGrid.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ReportCDSFrame.h"

TZfdDBGrid* SetUpLineListTools(TReportCDSFrame* frame, bool canView, const char* filterHint, const TNotifyEvent& view,
                               const TNotifyEvent& filter) {
  TReportCDSFrame& f = *frame;
  // A frame may lack some of these buttons, hence the null test.
  for (TToolButton* b : {f.btn_Delete, f.btn_Insert, f.btn_GridEdit, f.btn_EditByDlg, f.btn_CancelUpdates,
                         f.btn_ApplyUpdates, f.btn_Options, f.sep_Options})
    if (b)
      b->SetVisible(false);
  if (f.btn_View) {
    f.btn_View->SetVisible(canView);
    f.btn_View->SetHint(QString::fromUtf8("ملاحظه سند تحت مكان نما (Enter)"));
    f.btn_View->OnClick = view;
  }
  if (f.btn_Filter) {
    f.btn_Filter->SetHint(QString::fromUtf8(filterHint));
    f.btn_Filter->OnClick = filter;
  }
  // The buttons are set by now, but a design instance gets no double-click handler.
  if (f.DesignInstance)
    return nullptr;
  TZfdDBGrid* grid = f.GetMstGrid();
  if (grid)
    grid->OnDblClick = view;
  return grid;
}

std::unique_ptr<TOrvaDragDBGridObject> MakeLineDragSource(TZfdDBGrid* grid, TChildFrame* frame) {
  // Adds multi-selection and keeps the grid's other options.
  grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
  return std::make_unique<TOrvaDragDBGridObject>(101, grid, -1, frame);
}
