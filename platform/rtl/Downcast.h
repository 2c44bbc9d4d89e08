#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

// dynamic_cast<To*>(p) for a path taken for every record. Down a deep class
// tree the cast compares class names at each step, yet its answer depends
// only on the object's class and on which part of it p points at: for those
// the last answer is kept as the distance from p to the object it found, so
// that a cast asked again for an object of that class costs no search.
template <class To, class From>
To* KeptDowncast(From* p) {
  using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
  if (!p)
    return nullptr;
  struct Answer {
    const std::type_info* type = nullptr;
    std::ptrdiff_t part = 0;
    std::ptrdiff_t distance = 0;
    bool found = false;
  };
  thread_local Answer last;
  Byte* const at = reinterpret_cast<Byte*>(p);
  const std::type_info* type = &typeid(*p);
  const std::ptrdiff_t part = static_cast<const char*>(dynamic_cast<const void*>(p)) - at;
  if (type != last.type || part != last.part) {
    To* const found = dynamic_cast<To*>(p);
    last = {type, part, found ? reinterpret_cast<Byte*>(found) - at : 0, found != nullptr};
  }
  return last.found ? reinterpret_cast<To*>(at + last.distance) : nullptr;
}
