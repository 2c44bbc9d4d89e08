// The detail balance trees: the details' tree beside a detail balance list
// of kind 6 (the sub-details of the tree's chosen detail, the first-level
// details for the root). A node carries the sums of the detail window's
// last read under its code, whatever the list's conditions; the account
// trees' part (TBalTreePart) serves them on the list's detail side.
//
//   ShowDetTree(window);   // conditions dialog, read, docked, tree loaded
#pragma once

#include "accounting/balances/ui/DRep4CDSFrame.h"
#include "accounting/balances/ui/Tree4CDSFrame.h"

VIVUR_BAL_TREE_FRAME(TDTree4CDSFrame, TDRep4CDSFrame, TDBalCenterFrame)
VIVUR_BAL_TREE_FRAME(TDTree8CDSFrame, TDRep8CDSFrame, TDBalCenterFrame)

// The detail window's tree item: kind 6 of its columns, then the tree
// loaded with the chosen department (-1 for all).
void ShowDetTree(TDBalCenterFrame* window);
