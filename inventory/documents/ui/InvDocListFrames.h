// What the document lists of the inventory module share (the request,
// temporary-receipt and inventory sheet lists and the temporary-receipt
// line list): the keys of the marked rows in the list's row order, and the
// list's Enter and Esc.
//
//   QList<int> kinds;
//   QList<int> keys = InvListMarkedKeys(dbg_List, DynCDS.get(), "ipart_Key", "ipart_InvPreArtKindKey", &kinds);
//   if (key != 0 && onlyShift(shift, -1) && InvListFrameKey(this, key)) key = 0;
#pragma once

#include <QList>

class TDataSet;
class TPickListCDSFrame;
class TZfdDBGrid;

// The key column of every marked row, in the dataset's order; with
// `kinds`, the second column of the same rows. The current row and the
// controls are given back as they were.
QList<int> InvListMarkedKeys(TZfdDBGrid* grid, TDataSet* ds, const char* keyName, const char* kindName = nullptr,
                             QList<int>* kinds = nullptr);
// Enter clicks the picker's choose button, else the view button; Esc
// closes the list (a picker cancels) unless rows are marked. True when the
// key was taken.
bool InvListFrameKey(TPickListCDSFrame* f, unsigned short key);
