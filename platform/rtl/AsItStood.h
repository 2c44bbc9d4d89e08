// Calls visit for each item of a list of pointers as the list stood when
// the walk began: an item may leave the list, or add another, while it is
// visited. The few items a list usually holds are copied on the stack, so
// that a walk made on every move of a cursor costs no allocation.
//
//   ForEachAsItStood(observers_, [&](TObserver* o) { o->Changed(); });
#pragma once

#include <algorithm>
#include <array>
#include <vector>

template <class T, class F>
void ForEachAsItStood(const std::vector<T*>& list, F&& visit) {
  constexpr size_t kOnStack = 8;
  if (list.size() > kOnStack) {
    const std::vector<T*> copy = list;
    for (T* item : copy)
      visit(item);
    return;
  }
  std::array<T*, kOnStack> copy;
  const size_t n = list.size();
  std::copy(list.begin(), list.end(), copy.begin());
  for (size_t i = 0; i < n; ++i)
    visit(copy[i]);
}
