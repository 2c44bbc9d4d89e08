// The grids beside the centre and goods trees: the code tree list of
// ui/framework/CodeTreeListFrame.h with full use of inventory or sales. The
// centre grid (TInvCenterTreeBaseCDSFrame) and the goods grid
// (TMatTreeBaseCDSFrame) give their columns, facilities and new-row
// defaults.
#pragma once

#include "ui/framework/CodeTreeListFrame.h"

using TInvTreeGroup = TCodeTreeGroup;
using TInvTreeSpec = TCodeTreeListSpec;

class TInvTreeBaseCDSFrame : public TCodeTreeListFrame {
  VIVUR_CLASS(TInvTreeBaseCDSFrame)
 public:
  using TCodeTreeListFrame::TCodeTreeListFrame;
};

// The dialog of one row of the grid.
class TInvTreeDlgFrame : public TCodeTreeDlgFrame {
  VIVUR_CLASS(TInvTreeDlgFrame)
 public:
  using TCodeTreeDlgFrame::TCodeTreeDlgFrame;
};
