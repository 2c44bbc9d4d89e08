#pragma once

// A dialog a test makes on its own, without an owner, freed at the end of
// the test's scope.
#include "platform/ui/Component.h"

template <typename D>
struct Owned {
  D* d = Create<D>(nullptr);
  ~Owned() { d->Free(); }
  D* operator->() const { return d; }
};
