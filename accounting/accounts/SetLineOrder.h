// Order numbers of the lines of account and detail sets. The numbers are
// gapped (1024 apart when a set is numbered afresh) so that a line can be
// put between two others by taking a number in between; when there is no
// number left there, the lines after it are moved up just far enough to
// make room, and an insertion that would move 1000 lines or more is
// refused (the user rebuilds the numbers instead).
//
//   TSetLinePlace p = PlaceSetLine({1024, 1025, 4096}, 1);
//   // p.Order == 1056, p.FirstMoved == 1, p.Moved == {1088}
//
// The same rules number the lines of both kinds of sets, in the editor and
// after the server's reorder.
#pragma once

#include <QString>
#include <QVector>

#include <utility>

namespace SetLines {

// Distance of neighbouring lines in a set numbered afresh, and the end step.
inline constexpr int Step = 1024;
// Distance of the lines moved to make room in the middle of a set.
inline constexpr int RoomStep = 32;
// Making room never moves this many lines or more.
inline constexpr int MaxMoved = 1000;
// Renumbering this many lines or more shows a progress window.
inline constexpr int ProgressCount = 100;

// The number of a line appended after a line numbered `last` (0: an empty
// set).
int AppendedOrder(int last);

struct TSetLinePlace {
  // False: no number can be given without moving MaxMoved lines or more.
  bool Given = false;
  int Order = 0;
  // The lines from index FirstMoved on take the numbers of Moved, in order.
  int FirstMoved = 0;
  QVector<int> Moved;
};

// The number of a line inserted before the line at `row` of a set whose
// lines have the numbers `orders` in their order (row == orders.size()
// appends).
TSetLinePlace PlaceSetLine(const QVector<int>& orders, int row);

// The numbers a set of `count` lines takes when renumbered in the client:
// 1024, 2048, ... by position.
QVector<int> RenumberedOrders(int count);

// Pairs of neighbouring codes of a list sorted by code where one is the
// other or begins with it (a repeated code, or a group with one of its
// members): indexes into `sortedCodes` of the earlier and the later one.
QVector<std::pair<int, int>> DependentCodes(const QVector<QString>& sortedCodes);

}  // namespace SetLines
