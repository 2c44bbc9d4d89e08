// Gapped order numbers of the lines of a set (SetLineOrder.h, in the form of
// indexes the code-set editor moves its lines by): numbers 1024 apart, so that a
// line can be put between two others without touching the rest. A new line
// at the end takes the last number + 1024 (1024 in an empty set); a line
// before line r takes the truncated midpoint of its neighbours (the first
// line's neighbour before it counts 0). When the neighbours are 1 or less
// apart, room is made by renumbering the lines from r on until one leaves
// room (step 32), or to the end of the set (step 1024); a place that would
// move 1000 lines or more is refused.
//
//   TGapPlace p = GapPlaceBefore({1024, 1025, 4096}, 1);
//   // p.Number 1056, p.Moves {{1, 1088}}
#pragma once

#include <utility>
#include <vector>

inline constexpr int GapOrderStep = 1024;
inline constexpr int GapOrderSmallStep = 32;
// Lines moved at most to make room.
inline constexpr int GapOrderMaxMoves = 999;

struct TGapPlace {
  bool Ok = false;
  int Number = 0;
  // Lines renumbered to make room: index into the numbers, new number; in
  // line order.
  std::vector<std::pair<int, int>> Moves;
};

// The number of a line put before line `r` of `numbers` (in order); r at
// or past the end appends.
TGapPlace GapPlaceBefore(const std::vector<int>& numbers, int r);
// The number of a line appended after `last` (0: an empty set).
inline int GapNumberAfter(int last) { return last + GapOrderStep; }
