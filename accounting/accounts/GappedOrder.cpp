#include "accounting/accounts/GappedOrder.h"

#include "accounting/accounts/SetLineOrder.h"

#include <algorithm>

static_assert(GapOrderStep == SetLines::Step && GapOrderSmallStep == SetLines::RoomStep &&
              GapOrderMaxMoves + 1 == SetLines::MaxMoved);

// The sets' numbering, in the index form the code-set editor moves its lines
// by.
TGapPlace GapPlaceBefore(const std::vector<int>& numbers, int r) {
  const SetLines::TSetLinePlace p =
      SetLines::PlaceSetLine(QVector<int>(numbers.begin(), numbers.end()), std::max(r, 0));
  TGapPlace place;
  place.Ok = p.Given;
  place.Number = p.Order;
  for (int j = 0; j < p.Moved.size(); ++j)
    place.Moves.emplace_back(p.FirstMoved + j, p.Moved[j]);
  return place;
}
