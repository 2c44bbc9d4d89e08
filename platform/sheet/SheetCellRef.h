// Cell names of a sheet: "A1" style references and "A1:C9" ranges, with
// columns and rows counted from 1 as a sheet shows them.
//
//   SheetColumnName(27) == "AA";   SheetCellName(2, 5) == "B5"
//   TSheetRange r; ParseSheetRange("B2:D10", r);  // r.Col1 == 2, r.Row2 == 10
#pragma once

#include <QString>

// The last column and row a sheet may hold.
inline constexpr int SheetMaxColumn = 16384;
inline constexpr int SheetMaxRow = 1048576;

struct TSheetRange {
  int Col1 = 0, Row1 = 0, Col2 = 0, Row2 = 0;
  bool operator==(const TSheetRange&) const = default;
  bool Contains(int col, int row) const { return col >= Col1 && col <= Col2 && row >= Row1 && row <= Row2; }
  bool Overlaps(const TSheetRange& o) const {
    return Col1 <= o.Col2 && o.Col1 <= Col2 && Row1 <= o.Row2 && o.Row1 <= Row2;
  }
};

// "A" for 1 ... "XFD" for 16384; empty out of range.
QString SheetColumnName(int col);
QString SheetCellName(int col, int row);
QString SheetRangeName(const TSheetRange& range);
// False for anything but a cell name within the sheet's bounds ("$" signs
// are allowed, as in "$B$2").
bool ParseSheetCell(const QString& text, int& col, int& row);
// A range "A1:C9" (corners in any order come back ordered) or a single cell.
bool ParseSheetRange(const QString& text, TSheetRange& range);
