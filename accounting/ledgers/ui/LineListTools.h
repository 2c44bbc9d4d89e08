// The tool bar of the read-only lists of voucher lines (the transaction
// list, the journal): editing buttons hidden, the view button and the
// grid's double-click opening the current row's voucher, the filter button
// reopening the report's dialog; and the drag of marked lines.
//
//   if (TZfdDBGrid* grid = SetUpLineListTools(this, true, "تغيير شرايط و ترتيب گزارش", view, filter))
//     dragSource_ = MakeLineDragSource(grid, this);
#pragma once

#include "platform/ui/Event.h"

#include <memory>

class TChildFrame;
class TOrvaDragDBGridObject;
class TReportCDSFrame;
class TZfdDBGrid;

// canView false hides the view button (its action stays the frame's to
// refuse). Gives the list's grid, none for the form designer's instance.
TZfdDBGrid* SetUpLineListTools(TReportCDSFrame* frame, bool canView, const char* filterHint, const TNotifyEvent& view,
                               const TNotifyEvent& filter);
// Marked rows of the grid start a drag of voucher lines (kind 101).
std::unique_ptr<TOrvaDragDBGridObject> MakeLineDragSource(TZfdDBGrid* grid, TChildFrame* frame);
