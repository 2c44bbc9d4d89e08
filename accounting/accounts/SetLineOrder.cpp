/*
 * Picks the number of an inserted line by trying the cheapest way first: a step past the end, the
 * middle of the gap, then a scan for the shortest run of lines to renumber. Nothing is stored
 * here; the caller applies Order and Moved itself. DependentCodes is separate and compares
 * neighbours only.
 */
#include "accounting/accounts/SetLineOrder.h"

namespace SetLines {

int AppendedOrder(int last) { return last + Step; }

TSetLinePlace PlaceSetLine(const QVector<int>& orders, int row) {
  TSetLinePlace out;
  const int n = int(orders.size());
  if (row >= n) {
    out.Given = true;
    out.Order = AppendedOrder(n > 0 ? orders.last() : 0);
    out.FirstMoved = n;
    return out;
  }
  const int p = row > 0 ? orders[row - 1] : 0;
  const int next = orders[row];
  if (p == 0 && next == 0) {
    out.Given = true;
    out.Order = Step;
    out.FirstMoved = row;
    return out;
  }
  if (next - p > 1) {
    out.Given = true;
    // Between 1024 and 2048 this gives 1536; a gap of 2 still has one free number.
    out.Order = p + (next - p) / 2;
    out.FirstMoved = row;
    return out;
  }
  // No number between the two: the lines from `row` on are scanned for the
  // first one far enough above p to leave room for those passed.
  int passed = 0;
  bool toEnd = false;
  for (int k = 1;; ++k) {
    const int i = row + k - 1;
    if (i >= n) {
      toEnd = true;
      passed = n - row;
      break;
    }
    // Line k-1 of the run ends at p + 32 * k, so the first line left alone must lie 32 above that.
    // The sum is made in 64 bits so that it cannot wrap.
    if (qint64(orders[i]) >= qint64(p) + qint64(RoomStep) * (k + 1)) {
      passed = k - 1;
      break;
    }
    if (k >= MaxMoved)
      return out;
  }
  // A run that reaches the end has no upper bound and takes the wide step: {1024, 1025} with row 1
  // gives Order 2048 and Moved {3072}.
  const int step = toEnd ? Step : RoomStep;
  out.Given = true;
  out.Order = p + step;
  out.FirstMoved = row;
  out.Moved.reserve(passed);
  for (int j = 0; j < passed; ++j)
    out.Moved << p + (j + 2) * step;
  return out;
}

QVector<int> RenumberedOrders(int count) {
  QVector<int> out;
  out.reserve(count);
  for (int i = 1; i <= count; ++i)
    out << i * Step;
  return out;
}

QVector<std::pair<int, int>> DependentCodes(const QVector<QString>& sortedCodes) {
  QVector<std::pair<int, int>> out;
  for (int i = 1; i < sortedCodes.size(); ++i) {
    const QString& a = sortedCodes[i - 1];
    const QString& b = sortedCodes[i];
    const qsizetype len = std::min(a.size(), b.size());
    if (a.left(len) == b.left(len))
      out.append({i - 1, i});
  }
  return out;
}

}  // namespace SetLines
