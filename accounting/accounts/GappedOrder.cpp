#include "accounting/accounts/GappedOrder.h"

#include <cstdlib>

TGapPlace GapPlaceBefore(const std::vector<int>& numbers, int r) {
  TGapPlace place;
  const int n = int(numbers.size());
  if (r >= n) {
    place.Ok = true;
    place.Number = GapNumberAfter(n > 0 ? numbers.back() : 0);
    return place;
  }
  if (r < 0)
    r = 0;
  const int prev = r > 0 ? numbers[size_t(r - 1)] : 0, next = numbers[size_t(r)];
  if (prev == 0 && next == 0) {
    place.Ok = true;
    place.Number = GapOrderStep;
    return place;
  }
  if (std::abs(next - prev) > 1) {
    place.Ok = true;
    place.Number = int((long long)(prev) + next) / 2;
    return place;
  }
  // Room: the k-th line from r on whose number leaves room for the new line
  // and the k - 1 lines before it, 32 apart; else everything to the end.
  int passed = -1, step = GapOrderStep;
  for (int k = 1; r + k - 1 < n; ++k) {
    if ((long long)numbers[size_t(r + k - 1)] >= (long long)prev + GapOrderSmallStep * (k + 1)) {
      passed = k - 1;
      step = GapOrderSmallStep;
      break;
    }
    if (k > GapOrderMaxMoves)
      return place;
  }
  if (passed < 0)
    passed = n - r;
  place.Ok = true;
  place.Number = prev + step;
  for (int j = 0; j < passed; ++j)
    place.Moves.emplace_back(r + j, prev + (j + 2) * step);
  return place;
}
